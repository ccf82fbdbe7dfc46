#pragma once
// KNTQ0308 "거래처 원단 출고 조회": the fabric shipped in a period from the lot lines of the
// shipment invoices, grouped by up to five levels chosen freely (queries/fabric/
// customer_shipments.h), with the rolls, kilograms and cuts, optionally the shipment sales of each
// group, and the total row "합  계"; a value list above each level column narrows the result.
//
// Decisions of this screen (besides those of the grouped screens, queries/common/grouped_screen.h):
// - The totals are exact sums; a return's kilograms count minus, also at the roll level.
// - The customer is the code the lookup left (the plain customer pair of the conditions).
#include "data/lookups/name_lookup.h"
#include "queries/common/grouped_screen.h"
#include "queries/fabric/customer_shipments.h"

class cText;

class KNTQ0308 : public queries::GroupedScreen {
    Q_OBJECT
public:
    static constexpr int kCols = queries::kShipmentFields;
    KNTQ0308();

    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    NameLookup customer;

    // The grid column (level + 1) that shows the sales of the last query; 0 when none.
    int miSaleCol = 0;
    const queries::ShipmentConditions& conditions() const { return conditions_; }

protected:
    const std::vector<queries::GroupedDimension>& catalogue() const override { return queries::fnShipmentCatalogue(); }
    int firstLevelCount() const override { return queries::kShipmentFirstLevelCount; }
    bool vietnameseCaptions() const override;
    queries::GroupedStatement fnCountStatement() const override;
    void sbTakeConditions() override;
    void sbLevelList(int level, int choice) override;
    queries::GroupedStatement fnStatement(const queries::GroupedPieces& pieces,
                                          const std::vector<queries::GroupedFilter>& filters) const override;
    queries::GroupedReading fnReading() const override;
    void sbColumnTypes() override;
    SSExport fnExportShape() const override;

private:
    queries::ShipmentConditions conditions_;
};

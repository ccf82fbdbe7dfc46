#pragma once
// KNTQ0308_1 "거래처 원단 생산 조회": the fabric knitted in a period against the day orders, grouped
// by up to six levels chosen freely (queries/production/customer_production.h), with the ordered
// and produced kilograms, rolls, defects and their rate, optionally the production sales of each
// group, and the total row "합  계"; a value list above each level column narrows the result.
//
// Decisions of this screen (besides those of the grouped screens, queries/common/grouped_screen.h):
// - The total row's kilograms are exact sums, not single-precision ones; a group whose
//   production weighs nothing has the rate 0.
// - The customer is the code the lookup left: a name neither found nor chosen is emptied and
//   takes the focus back.
#include "data/lookups/name_lookup.h"
#include "queries/common/grouped_screen.h"
#include "queries/production/customer_production.h"

class cText;

class KNTQ0308_1 : public queries::GroupedScreen {
    Q_OBJECT
public:
    static constexpr int kCols = 11;
    KNTQ0308_1();

    cText* txtCust_NAME;
    cText* TxtCust_CODE;
    NameLookup customer;

    // The grid column (level + 1) that shows the sales of the last query; 0 when none.
    int miSalesCol = 0;
    const queries::CustomerProductionConditions& conditions() const { return conditions_; }

    void fnDataSSQuery() override;

protected:
    const std::vector<queries::GroupedDimension>& catalogue() const override { return queries::fnCustomerProductionCatalogue(); }
    int firstLevelCount() const override { return queries::kCustomerProductionFirstLevelCount; }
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
    queries::CustomerProductionConditions conditions_;
};

#pragma once
// KNTQ0308_2 "외주 원단 입고 조회": the fabric that subcontract knitters delivered in a period
// (MK_PROD_IPHA), its rolls and kilograms grouped by up to six levels chosen freely
// (queries/production/subcontract_receipts.h), the total row "합  계"; a value list above each
// level column narrows the result.
//
// Decisions of this screen (besides those of the grouped screens, queries/common/grouped_screen.h):
// - The totals are exact: the rolls are not rounded at each addition, the kilograms not summed in
//   single precision.
// - Its lists are in Korean under either work language: there is no Vietnamese set.
#include "queries/common/grouped_screen.h"
#include "queries/production/subcontract_receipts.h"

class KNTQ0308_2 : public queries::GroupedScreen {
    Q_OBJECT
public:
    static constexpr int kCols = 8;
    KNTQ0308_2();

    const queries::SubcontractReceiptConditions& conditions() const { return conditions_; }

protected:
    const std::vector<queries::GroupedDimension>& catalogue() const override { return queries::fnSubcontractReceiptCatalogue(); }
    int firstLevelCount() const override { return queries::kSubcontractReceiptFirstLevelCount; }
    queries::GroupedStatement fnCountStatement() const override;
    void sbTakeConditions() override;
    void sbLevelList(int level, int choice) override;
    queries::GroupedStatement fnStatement(const queries::GroupedPieces& pieces,
                                          const std::vector<queries::GroupedFilter>& filters) const override;
    queries::GroupedReading fnReading() const override;
    SSExport fnExportShape() const override;

private:
    queries::SubcontractReceiptConditions conditions_;
};

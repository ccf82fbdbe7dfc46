#pragma once
// KNTQ0708_2 "청구현황 조회": the billing of a month or a range of months from the dong ledger
// (VND) or the dollar ledger (USD), per month, customer, style number, fabric, round and buyer,
// with "거래처계" and "청구월계" rows and the grand total in SS_SUM (billing_status.h). It only
// reads; the frame with the customer and style lookups is the status queries' own
// (status_query_frame.h).
//
// Decisions of this screen:
// - The graph starts on the first pair its menu offers (x 청구량, y 청구부가세): the grid has no
//   column for the pair a bare start would name.
// - Sums are exact (the ledger's figures summed as decimals), so SS_SUM equals the data rows.
#include "finance/status/status_query_frame.h"

class KNTQ0708_2 : public finance::StatusQueryFrame {
    Q_OBJECT
public:
    static constexpr int kCols = 11;
    enum Col { kComCode = 1, kMonth, kCustName, kStyleNo, kWsName, kStep, kAskKg, kAskMoney, kAskTax, kAskTotal, kBuyer };

    KNTQ0708_2();

    dDate* DATASK_YYMM;
    dDate* DATASK_YYMM2;
    OptionButton* OPT[3];
    OptionButton* OPTAMT[2];

    void sbForm_Default() override;
    // The currency chosen again: the grid set up with its decimals, then the query.
    void OPTAMT_Click();
    QString fnCustWhere() const override;

protected:
    QColor subtotalBack(int level) const override;
    bool fnConditionsGiven() override;
    bool fnOpenStatement() override;
    void sbShowRecords(const std::vector<QStringList>& records) override;
    void sbSS_ColumnInit(const QString& options) override;

private:
    int mDecimals = 0; // of the amounts of the statement last opened
};

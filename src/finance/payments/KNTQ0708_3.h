#pragma once
// KNTQ0708_3 "지급현황 조회": the payments to the subcontractors of a billing month, a pay period
// or a style, per month, subcontractor, pay date, style and fabric, with "지급일계", "외주처계" and
// "청구월계" rows and the grand total in SS_SUM (payment_status.h). It only reads; the frame with
// the subcontractor and style lookups is the status queries' own (status_query_frame.h).
//
// Decisions of this screen:
// - "운반비" lists the freight payments (TRUCK_FEE not 0) in the same grouping, the fee as amount
//   and VAT 0, where a bare choice listed nothing and said nothing.
// - Sums are exact (the stored figures summed as decimals), so SS_SUM equals the data rows.
#include "finance/status/status_query_frame.h"

class KNTQ0708_3 : public finance::StatusQueryFrame {
    Q_OBJECT
public:
    static constexpr int kCols = 11;
    enum Col { kSubCom = 1, kMonth, kSubName, kPayDate, kStyleNo, kWsName, kStep, kPayMoney, kPayTax, kTotal, kBuyer };

    KNTQ0708_3();

    dDate* DATYYYYMM;
    dDate* DATINCOME_DATE;
    dDate* DATINCOME_DATE2;
    OptionButton* OPT[2];

    void sbForm_Default() override;
    QString fnCustWhere() const override;

protected:
    QColor subtotalBack(int level) const override;
    bool fnConditionsGiven() override;
    bool fnOpenStatement() override;
    void sbShowRecords(const std::vector<QStringList>& records) override;
    void sbSS_ColumnInit(const QString& options) override;
};

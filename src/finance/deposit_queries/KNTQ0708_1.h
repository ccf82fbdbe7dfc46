#pragma once
// 해솔비나 월별 입금내역 조회: the subsidiary's deposits per billing month, deposit date and style,
// in dong and in dollars at the billing month's closing rate (the plain view, 12 columns) or with
// the exchange gain or loss against the deposit day's rate in dong or dollars (14 columns), with
// the day and month subtotal rows and the grand total in SS_SUM (subsidiary_deposits.h). Only reads.
//
// Its own decisions: the rate check names the first missing rate of the rows the query reads,
// the deposit day's or the billing month's last day's; the graph offers value columns 12 to 14
// where the view has them.
#include "finance/deposit_queries/deposit_query_frame.h"
#include "finance/deposit_queries/subsidiary_deposits.h"

class CheckBox;
class dDate;
class lTitle;

class KNTQ0708_1 : public finance::DepositQueryFrame {
    Q_OBJECT
public:
    KNTQ0708_1();

    dDate* DATYYYYMM;
    dDate* DATINCOME_DATE;
    CheckBox* CHK_EX_DIFF;
    QWidget* SSPan_EX;
    lTitle* lT_EX;
    OptionButton* optAmt_Gu[2]; // VND, USD

    void fnDataSSQuery() override;
    void sbForm_Default() override;
    void sbSS_ColumnInit(const QString& options) override;
    finance::SubsidiaryConditions fnConditions() const;
    // A tick or untick of 환차손익 조회: the view's grid, then the query at once.
    void CHK_EX_DIFF_Click();

protected:
    int fnColCount() const override;
    int fnPageRows() const override;
};

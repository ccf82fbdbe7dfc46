#pragma once
// 입금현황 조회: the customers' deposits per billing month, deposit date and style with the day,
// customer and month subtotal rows and the grand total in SS_SUM (deposit_status.h). Only reads.
//
// Its own decisions: the graph offers the amount columns 8 to 10 (the grid has no column 12), by
// default the deposits against the billing month.
#include "finance/deposit_queries/deposit_query_frame.h"
#include "finance/deposit_queries/deposit_status.h"

class dDate;

class KNTQ0708 : public finance::DepositQueryFrame {
    Q_OBJECT
public:
    KNTQ0708();

    dDate* DATYYYYMM;
    dDate* DATINCOME_DATE;
    dDate* DATINCOME_DATE2;
    cText* txtCust_NAME;
    QWidget* SSPan_EX;
    OptionButton* optSort_Gu[2]; // 청구월순, 입금일순

    void fnDataSSQuery() override;
    void sbForm_Default() override;
    void sbSS_ColumnInit(const QString& options) override;
    finance::DepositStatusConditions fnConditions() const;
    // Enter in the customer name box, or leaving it. True when the name was emptied for want of a
    // match and the box given the focus back.
    bool sbCustNameLookup();
    void sbCustomerFind(const QString& like);

protected:
    int fnColCount() const override { return 11; }
    int fnPageRows() const override { return 11; }
    QWidget* customerBox() const override;
};

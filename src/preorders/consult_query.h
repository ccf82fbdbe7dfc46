#pragma once
// The statements the two pre-order queries run: the pre-order list of KNTQ0108 and the selection of
// the consultation orders open on a date that KNTQ0109's list and cross tables share. Every value
// reaches the text as a quoted literal; an empty condition restricts nothing.
#include <QString>

namespace preorders {

// The conditions of the pre-order list, as the procedure KNTQ0108 takes them.
struct PreOrderConditions {
    QString from, to;    // consultation dates "YYYY/MM/DD"; "" open
    QString openOnly;    // "2": only records still pre-orders
    QString group;       // fabric group code, matched exactly
    QString consultant;  // TALK_MAN
    QString team;        // the sales team of the buyer team's person in charge
    QString buyer;
    QString division;    // buyer team code
};

// The 30 columns of the list, ordered so that each consultant's rows follow one another (by name,
// as the database compares names, then code).
QString fnPreOrderListSql(const PreOrderConditions& c);

// The conditions of the consultation-order query.
struct ConsultConditions {
    QString asOf;       // "YYYY/MM/DD"
    QString group;      // fabric group code, matched exactly
    QString team;
    QString buyer;
    QString division;
};

// " FROM MK_PRE_ORDER A" with the joins the sales-team condition needs (X the buyer team, Y its
// person in charge) and the caller's `joins`, then " WHERE" and the conditions: consulted on or
// before the date and either still a pre-order or decided on or after the date.
QString fnConsultFromWhere(const ConsultConditions& c, const QString& joins = {});

// The conditions of the consultation and pre-order status report (procedure KNTQ0910_PREORDER).
struct PreOrderReportConditions {
    QString from, to;     // consultation dates "YYYY/MM/DD"
    bool period = false;  // false: the day `from` alone; true: `from` to `to`
    bool byGroup = false; // grouped per fabric group, else per customer
    QString status;       // "0" 통지 (STATUS "1"), "1" 취소 ("3"), "2" 예비 ("2"); anything else all
    QString group;        // fabric group code, exact
    QString customer, buyer, division;
    long needles = 0;     // either needle column; 0 all
    // The customer's headquarters, division and team, three digits each: read through the style a
    // decided pre-order names (MK_JSTYLE), so a pre-order still open is kept only while all three
    // are empty.
    QString dept, part, team;
};

// The rows of the report: GRP_CODE, GRP_NAME (the customer or the fabric group the row is grouped
// under), RECEIPT_NO, COUNSEL_DATE, TALK_NAME, COM_CODE, SNAME, BUYER, FABRIC, YARN_GUBUN,
// CHIM_CNT1, CHIM_CNT2, WIDTH, YD_WEIGHT, ORDER_QTY, UNIT_PRICE1, EXPECT_DATE, DELI_DATE,
// STATUS_NAME, DECISION_DATE, STYLE_NO, CANCEL_NOTE; in group order, then by date and receipt.
QString fnPreOrderReportSql(const PreOrderReportConditions& c);

} // namespace preorders

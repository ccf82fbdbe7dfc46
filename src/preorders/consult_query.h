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

} // namespace preorders

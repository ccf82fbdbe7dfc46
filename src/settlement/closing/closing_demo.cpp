// The demo's settlement year: the mill settles its customers month by month once the month's
// movements are in, so the runs and closings are written after every area's demo writers have
// booked the year (a writer refuses a closed month, as the screens do). Month after month, in
// order, every customer with something to settle is run as the settlement statement runs it (the
// fabric run and its dong billing in one transaction), then the month is closed through the
// closing screen's own save, so each lock leaves its history row. The month just ended is
// settled but left open, the running month neither settled (its last day has no rate yet) nor
// closed.
#include <QDate>

#include "data/sql_text.h"
#include "finance/billing/deduction_demo.h"
#include "finance/billing/sample_billing_demo.h"
#include "finance/deposits/deposit_demo.h"
#include "finance/payments/payment_demo.h"
#include "finance/unbilled/unbilled_demo.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "settlement/area.h"
#include "settlement/closing/month_closing.h"
#include "settlement/closing/yarn_supply_demo.h"
#include "settlement/corrections/corrections.h"
#include "settlement/runs/style_set.h"
#include "settlement/residual/residual_demo.h"
#include "settlement/statement/statement_demo.h"
#include "settlement/statement/subcon_demo.h"

namespace settlement {

namespace {

bool settleMonth(db::DbSession& session, const QString& month, QString* error)
{
    // A customer's period may begin in the month before and end in the one after.
    const QDate first = QDate::fromString(month + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    const std::optional<QStringList> customers =
        fnMonthCustomers(session, month, first.addMonths(-1), first.addMonths(2).addDays(-1), kRunSources, error);
    if (!customers) return false;
    // the knitters: the fabric they delivered and the yarn they were sent or still hold
    std::vector<std::pair<QString, QString>> knitters;
    const QString day = QStringLiteral("yyyy/MM/dd");
    if (!session.OpenResult(QStringLiteral("SELECT SUB_COM FROM MK_PROD_IPHA WHERE IPHA_DATE BETWEEN ? AND ? UNION SELECT SUB_COM FROM MK_F2MOVE "
                                           "WHERE MOVE_DATE BETWEEN ? AND ? UNION SELECT SUB_COM FROM MK_SUBCON_YARN WHERE YYYYMM = ? AND "
                                           "JAEGO_KG <> 0 ORDER BY 1"),
                            {first.addMonths(-1).toString(day).toStdString(), first.addMonths(2).addDays(-1).toString(day).toStdString(),
                             first.addMonths(-1).toString(day).toStdString(), first.addMonths(2).addDays(-1).toString(day).toStdString(),
                             fnPreviousMonth(month).toStdString()}))
        return (*error = QStringLiteral("settlement %1: %2").arg(month, session.ErrorText()), false);
    QStringList subcons;
    for (; !session.EOF(); session.MoveNext())
        if (!session.GData(0).trimmed().isEmpty()) subcons << session.GData(0).trimmed();
    session.MClose();
    for (const QString& subcon : subcons) {
        const QString values = fnSqlStr(month) + QStringLiteral(", '', '', ") + fnSqlStr(subcon) + QStringLiteral(", '관리자'");
        const bool ok = session.BeginTrans() && session.ExecuteSql(QStringLiteral(" EXEC MAGAM_SUB_MAIN ") + values)
            && session.ExecuteSql(QStringLiteral(" EXEC MAGAM_SUB_MAIN_1 ") + values);
        if (!ok || !session.CommitTrans()) {
            *error = QStringLiteral("subcontract settlement %1 %2: %3").arg(month, subcon, session.ErrorText());
            session.RollbackTrans();
            return false;
        }
    }
    for (const QString& customer : *customers) {
        const QString values = fnSqlStr(month) + QStringLiteral(", ") + fnSqlStr(customer);
        const bool ok = session.BeginTrans()
            && session.ExecuteSql(QStringLiteral(" EXEC MAGAM_FAB_NEW  ") + values + QStringLiteral(", '', 'ADMIN'"))
            && session.ExecuteSql(QStringLiteral(" EXEC MAGAM_TRAN_DONG ") + values + QStringLiteral(", 'ADMIN'"));
        if (!ok || !session.CommitTrans()) {
            *error = QStringLiteral("settlement %1 %2: %3").arg(month, customer, session.ErrorText());
            session.RollbackTrans();
            return false;
        }
    }
    // what accounting confirms on the knitters' statements and corrects and ends on the customers'
    // before the month is closed
    if (!fnSubconStatementDemo(session, month, error)) return false;
    return fnStatementDemo(session, month, error);
}

bool closeMonth(db::DbSession& session, const QString& month, QString* error)
{
    if (!session.OpenResult(QStringLiteral("EXEC KNTQ0706 ") + fnSqlStr(month))) {
        *error = QStringLiteral("month closings: ") + session.ErrorText();
        return false;
    }
    std::vector<ClosingRow> rows;
    for (; !session.EOF(); session.MoveNext()) rows.push_back({session.GData(0), session.GData(2), true});
    session.MClose();
    QString why;
    if (!fnSaveMonthClosings(session, month, rows, QStringLiteral("ADMIN"), &why)) {
        *error = QStringLiteral("month closings %1: %2").arg(month, why);
        return false;
    }
    return true;
}

// The year settled; with `supplied`, a style and yarn a month would close below zero first
// receives the rest (the demo's customers send the yarn their fabric takes).
bool settleYear(db::DbSession& session, const QDate& today, bool supplied, QString* error)
{
    for (int m = 12; m >= 1; --m) {
        const QString month = today.addMonths(-m).toString(QStringLiteral("yyyy/MM"));
        // the month's corrections are written, its sample invoices billed, its deductions taken and its unbilled items and
        // subcontract sample invoices entered before it is settled
        if (!fnCorrectionDemo(session, month, error)) return false;
        if (!finance::fnSampleBillingDemo(session, month, error)) return false;
        if (!finance::fnDeductionDemo(session, month, error)) return false;
        if (!finance::fnUnbilledDemo(session, month, error)) return false;
        if (!fnResidualDemo(session, month, error)) return false;
        if (supplied && !fnDemoYarnTopUp(session, month, today, error)) return false;
        if (!settleMonth(session, month, error)) return false;
        if (m >= 2 && !closeMonth(session, month, error)) return false;
    }
    // the customers pay what the year billed, the mill pays its subcontractors
    return finance::fnDepositDemo(session, today, error) && finance::fnPaymentDemo(session, today, error);
}

} // namespace

bool fnClosingDemo(db::DbSession& session, QString* error)
{
    const QDate today = platform::Clock::today();
    return fnDemoYarnSupply(session, today, error) && settleYear(session, today, true, error);
}

bool fnSettleYear(db::DbSession& session, const QDate& today, QString* error) { return settleYear(session, today, false, error); }

} // namespace settlement

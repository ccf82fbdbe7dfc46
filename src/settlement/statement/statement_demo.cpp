/*
 * Works through a month in three passes: style ends, then billing rows, then yarn notes. Each pass
 * reads its whole list into memory and closes the result before it calls the writers on the same
 * session. Billing and yarn rows are picked by their position in an ordered list, so the same data
 * gives the same picks. The first failing read or write ends the run with false and a text in
 * `error`, which must not be null.
 */
#include "settlement/statement/statement_demo.h"

#include <QStringList>
#include <vector>

#include "data/money.h"
#include "db/db_session.h"
#include "settlement/statement/statement_writes.h"

namespace settlement {

namespace {

// Appends each row to `rows` as text in the order of the SELECT list, which is why the callers
// address fields by position, such as r[4].
bool readDemoRows(db::DbSession& db, const QString& sql, const std::vector<db::Value>& values, std::vector<QStringList>& rows,
              QString* error)
{
    if (!db.OpenResult(sql, values)) return (*error = db.ErrorText(), false);
    for (; !db.EOF(); db.MoveNext()) {
        QStringList r;
        for (int i = 0; i < db.FieldCount(); ++i) r << db.GData(i);
        rows.push_back(r);
    }
    db.MClose();
    return true;
}

const QString kUser = QStringLiteral("ADMIN");

} // namespace

bool fnStatementDemo(db::DbSession& session, const QString& month, QString* error)
{
    const std::vector<db::Value> m{db::Value(month.toStdString())};
    // the styles billed this month whose billing to date reached their order, or whose order is
    // over with everything shipped billed, not ended yet
    std::vector<QStringList> full;
    // A style without order lines in MK_WS_STYLE has a null order sum, so the first comparison
    // can't hold and only the IS_OVER branch can pick it.
    if (!readDemoRows(session,
                  QStringLiteral("SELECT A.COM_CODE, A.PO_NO FROM MK_MONTH_ASK A INNER JOIN MK_JSTYLE J ON J.COM_CODE = A.COM_CODE "
                                 "AND J.PO_NO = A.PO_NO WHERE A.YYYYMM = ? AND ISNULL(J.M_GUBUN, '') <> 'Y' "
                                 "AND ((SELECT SUM(B.ASK_KG) FROM MK_MONTH_ASK B WHERE B.COM_CODE = A.COM_CODE AND B.PO_NO = A.PO_NO "
                                 "AND B.YYYYMM <= A.YYYYMM) >= (SELECT SUM(ISNULL(W.ORDER_QTY, 0)) FROM MK_WS_STYLE W "
                                 "WHERE W.COM_CODE = A.COM_CODE AND W.PO_NO = A.PO_NO) "
                                 "OR (J.IS_OVER = 'Y' AND (SELECT SUM(B.ASK_KG) - SUM(B.CHULGO_KG) FROM MK_MONTH_ASK B "
                                 "WHERE B.COM_CODE = A.COM_CODE AND B.PO_NO = A.PO_NO AND B.YYYYMM <= A.YYYYMM) = 0)) "
                                 "GROUP BY A.COM_CODE, A.PO_NO ORDER BY 1, 2"),
                  m, full, error))
        return false;
    for (const QStringList& r : full)
        if (!fnSaveStyleEnd(session, r[0], r[1], true, month, kUser, error))
            return (*error = QStringLiteral("style end %1 %2: %3").arg(month, r[1], *error), false);

    std::vector<QStringList> billing;
    if (!readDemoRows(session,
                  QStringLiteral("SELECT COM_CODE, PO_NO, WS_SERL, STEP, ASK_TAX, NOTE, ASK_MONEY FROM MK_MONTH_ASK WHERE YYYYMM = ? "
                                 "ORDER BY COM_CODE, PO_NO, WS_SERL, STEP"),
                  m, billing, error))
        return false;
    for (std::size_t i = 0; i < billing.size(); ++i) {
        const QStringList& r = billing[i];
        // Rows 7, 27, 47 and so on get the note, rows 11, 61, 111 a hand VAT. No row gets both,
        // since one index ends in 7 and the other in 1. Negative amounts get no hand VAT.
        const bool note = i % 20 == 7, hand = i % 50 == 11 && !r[6].trimmed().startsWith(QLatin1Char('-'));
        if (!note && !hand) continue;
        // a hand VAT: the customer's invoice rounded down to a thousand dong
        QString tax = r[4];
        // Integer division drops the last three digits: 123456 becomes 123000 and 999 becomes 0. A
        // VAT that doesn't parse is passed on as stored.
        if (hand)
            if (const std::optional<data::Decimal> t = data::Decimal::parse(r[4]); t && t->units(0))
                tax = QString::number(*t->units(0) / 1000 * 1000);
        const BillingRowKey key{month, r[0].trimmed(), r[1].trimmed(), r[2].toInt(), r[3].toInt()};
        // The VAT and note as read follow the new ones, so the writer gets both states of the row.
        if (!fnSaveBillingRow(session, key, tax, note ? QStringLiteral("거래처 확인 완료") : r[5], r[4], r[5], kUser, error))
            return (*error = QStringLiteral("billing row %1 %2: %3").arg(month, key.po, *error), false);
    }

    std::vector<QStringList> yarn;
    if (!readDemoRows(session,
                  QStringLiteral("SELECT COM_CODE, PO_NO, YARN_CODE, NOTE FROM MK_MONTH_YARN WHERE YYYYMM = ? "
                                 "ORDER BY COM_CODE, PO_NO, YARN_CODE"),
                  m, yarn, error))
        return false;
    // Starts at index 13, so a month with 13 yarn rows or fewer gets no note.
    for (std::size_t i = 13; i < yarn.size(); i += 20) {
        const QStringList& r = yarn[i];
        if (!fnSaveYarnNote(session, month, r[0], r[1], r[2], QStringLiteral("잔량 확인"), r[3], kUser, error))
            return (*error = QStringLiteral("yarn row %1 %2: %3").arg(month, r[1].trimmed(), *error), false);
    }
    return true;
}

} // namespace settlement

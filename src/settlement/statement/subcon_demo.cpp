/*
 * Fills a demo month by reading the subcontract billing and yarn rows, choosing some by their
 * position, and saving them through fnConfirmSubconBilling and fnConfirmSubconYarn, so the demo
 * data obeys the same checks as typed data. The choices depend on row order and month number
 * alone, which makes them repeatable for the same rows. Each row is its own transaction: when one
 * fails the work stops, and the rows confirmed before it stay confirmed.
 */
#include "settlement/statement/subcon_demo.h"

#include <QStringList>
#include <vector>

#include "data/money.h"
#include "db/db_session.h"
#include "settlement/settlement_rules.h"
#include "settlement/statement/subcon_edits.h"

namespace settlement {

namespace {

using data::Decimal;

// Copies the whole result and closes it before returning, so no listing is open on the session
// when the writers start their transactions. Rows are appended to whatever `rows` already holds.
bool readSubconDemoRows(db::DbSession& db, const QString& sql, const std::vector<db::Value>& values, std::vector<QStringList>& rows,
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

// Blank or unreadable text counts as 0 here instead of stopping the demo.
Decimal demoNumber(const QString& text) { return Decimal::fromValue(QVariant(text.trimmed())).value_or(Decimal()); }

const QString kSubconDemoUser = QStringLiteral("ADMIN");

} // namespace

bool fnSubconStatementDemo(db::DbSession& session, const QString& month, QString* error)
{
    const std::vector<db::Value> m{db::Value(month.toStdString())};
    // a month has few knitters' rows: the month's number spreads the choices over the year
    const std::size_t shift = std::size_t(month.right(2).toInt());
    const std::optional<Decimal> rate = fnVatRateOf(session, month, false, error);
    if (!rate) return false;
    std::vector<QStringList> billing;
    // Takes run rows not yet confirmed, so a second call for the month picks from what the first
    // one left. The fixed order decides which rows the loop chooses.
    if (!readSubconDemoRows(session,
                  QStringLiteral("SELECT SUB_COM, PO_NO, COM_CODE, WS_SERL, UNIT_PRICE, ASK_KG, ASK_TAX, NOPAYMENT_KG, NOTE "
                                 "FROM MK_SUBCON_ASK WHERE YYYYMM = ? AND PAPER_NO = '' AND ISNULL(CONFIRM_YN, 'N') <> 'Y' "
                                 "ORDER BY SUB_COM, PO_NO, COM_CODE, WS_SERL"),
                  m, billing, error))
        return false;
    for (std::size_t i = 0; i < billing.size(); i += 2) {
        const QStringList& r = billing[i];
        // Month 05 gives shift 5, so the row at i = 6 (3 + 5 = 8, divisible by 4) gets an offset:
        // 200.00 delivered makes 10.00 offset and 190.00 claimed.
        const Decimal delivered = demoNumber(r[5]);
        // an offset on a few rows: what is settled by offset is not claimed, so nothing is left unbilled
        const Decimal offset = (i / 2 + shift) % 4 == 0 ? (delivered * Decimal::fromUnits(5, 2)).rounded(2) : Decimal();
        const Decimal claimed = delivered - offset;
        // Called for the VAT alone, so the carried and shipped quantities may stay blank; the
        // writer works out the amount itself.
        const std::optional<SubconBillingFigures> f =
            fnSubconBillingFigures(r[4], claimed.text(2), QString(), QString(), offset.text(2), *rate);
        if (!f) return (*error = QStringLiteral("subcontract billing %1 %2: no figures").arg(month, r[1].trimmed()), false);
        const QString note = (i / 2 + shift) % 3 == 0 ? QStringLiteral("납품량 확인") : r[8];
        const SubconBillingKey key{month, r[0].trimmed(), r[1].trimmed(), r[2].trimmed(), r[3].toInt()};
        // The last four values go back exactly as read, since the writer refuses a row whose
        // stored values differ from them.
        if (!fnConfirmSubconBilling(session, key, {claimed.text(2), f->tax.text(), offset.text(2), note}, {r[5], r[6], r[7], r[8]}, kSubconDemoUser,
                                    error))
            return (*error = QStringLiteral("subcontract billing %1 %2: %3").arg(month, key.po, *error), false);
    }

    std::vector<QStringList> yarn;
    if (!readSubconDemoRows(session,
                  QStringLiteral("SELECT SUB_COM, PO_NO, COM_CODE, YARN_CODE, DONEOFF_KG, JAEGO_KG, NOTE FROM MK_SUBCON_YARN "
                                 "WHERE YYYYMM = ? AND JAEGO_KG > 0 ORDER BY SUB_COM, PO_NO, COM_CODE, YARN_CODE"),
                  m, yarn, error))
        return false;
    for (std::size_t i = 0; i < yarn.size(); ++i) {
        // Takes one row in ten: in month 05 the rows at i = 8, 18, 28 and so on.
        if ((i + shift) % 10 != 3) continue;
        const QStringList& r = yarn[i];
        const Decimal stored = demoNumber(r[4]), stock = demoNumber(r[5]);
        // a count at the knitter short by two in a hundred of what it holds
        const Decimal writeOff = (stock * Decimal::fromUnits(2, 2)).rounded(2);
        // A small stock rounds to no write-off: 0.20 gives 0.004, which becomes 0.00.
        if (writeOff.isZero()) continue;
        // What is added to the adjustment is taken from the stock, so their sum stays the same, as
        // the writer's balance test requires. Adjustment 1.00 and stock 50.00 become 2.00 and
        // 49.00.
        const Decimal adjusted = stored + writeOff, left = stock - writeOff;
        const SubconYarnKey key{month, r[0].trimmed(), r[1].trimmed(), r[2].trimmed(), r[3].trimmed()};
        if (!fnConfirmSubconYarn(session, key, {adjusted.text(2), left.text(2), QStringLiteral("재고 실사 차이")}, {r[4], r[5], r[6]},
                                 kSubconDemoUser, error))
            return (*error = QStringLiteral("subcontract yarn %1 %2: %3").arg(month, key.po, *error), false);
    }
    return true;
}

} // namespace settlement

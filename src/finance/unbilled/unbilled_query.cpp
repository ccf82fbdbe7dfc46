/*
 * Works out, for one customer and cut-off date, what each order round has shipped but not been
 * billed, and hands it on as rows ready for saving. The procedure collects shipments, stored items
 * and earlier billing in one map keyed by round, adds the order terms, then sorts and computes the
 * result rows. fnUnbilledCall writes the call, fnUnbilledListing runs it, and fnUnbilledRowOf
 * picks the fields by position. The column order therefore binds these functions together and must
 * change in all of them at once. Each row also carries an image of the stored record, which
 * fnUnbilledSave compares with the table before it writes.
 */
#include "finance/unbilled/unbilled_query.h"

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

#include "data/money.h"
#include "data/sql_text.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "fabric/shipped_kg.h"
#include "finance/billing_rules.h"
#include "finance/procedure_values.h"
#include "settlement/settlement_rules.h"

namespace finance {

namespace {

using data::Decimal;
using namespace finance::procedure;
using data::Money;

using Round = std::tuple<QString, long long, long long>; // PO_NO, WS_SERL, STEP

// The sums of one round, 0 until a read fills them. The stored texts mean something only while
// stored is true.
struct Figures {
    Decimal shippedBefore, shippedMonth, billedBefore, earlierUnbilled;
    bool stored = false;
    QString storedKg, storedPrice, storedMoney, storedTax, storedNote, storedMark, storedOrderKg, storedChulgoKg;
};

// Text that does not convert counts as 0, so an empty sum does not stop the listing.
Decimal num(const QString& text)
{
    return Decimal::fromValue(QVariant(text)).value_or(Decimal());
}

void unbilledQuery(db::ProcedureContext& ctx)
{
    // The session is opened on the connection the call came in on, not on a new one.
    db::DbSession s(ctx.connection().shared_from_this());
    const QString from = QString::fromStdString(ctx.arg(0)).trimmed(), cutOff = QString::fromStdString(ctx.arg(1)).trimmed(),
                  customer = QString::fromStdString(ctx.arg(2)).trimmed();
    // "2024/03/31" gives "2024/03". Dates and months are compared as text throughout, which
    // follows the calendar only because year, month and day stand in that order with fixed widths.
    const QString month = cutOff.left(7);
    std::map<Round, Figures> rounds;
    // PO_NO is trimmed so that padded and unpadded values from different tables meet in one map
    // entry. The reads that use this put the three key columns first.
    const auto key = [&](int po, int ws, int step) { return Round{s.GData(po).trimmed(), s.GData(ws).toLongLong(), s.GData(step).toLongLong()}; };

    // what the customer's order rounds shipped up to the cut-off, before and in the month
    readRows(s,
             QStringLiteral("SELECT L.PO_NO, ISNULL(L.WS_SERL, 0), ISNULL(L.STEP, 0), SUM(CASE WHEN L.CHULHA_DATE < ? THEN %1 ELSE 0 END), "
                            "SUM(CASE WHEN L.CHULHA_DATE >= ? THEN %1 ELSE 0 END) FROM MK_CHULHA_LOT L WHERE L.COM_CODE = ? "
                            "AND L.CHULHA_DATE <= ? GROUP BY L.PO_NO, ISNULL(L.WS_SERL, 0), ISNULL(L.STEP, 0)")
                 .arg(fabric::fnSignedLineKg(QStringLiteral("L"))),
             {bound(from), bound(from), bound(customer), bound(cutOff)}, [&] {
                 // Indexing creates the round if it is new; this read and the next are the ones
                 // that decide which rounds exist.
                 Figures& f = rounds[key(0, 1, 2)];
                 f.shippedBefore = num(s.GData(3));
                 f.shippedMonth = num(s.GData(4));
             });
    // the month's unbilled items: earlier cut-off dates add up, this date's row is the one stored
    readRows(s,
             QStringLiteral("SELECT PO_NO, WS_SERL, STEP, STD_DATE, NOASK_KG, ASK_UNIT_PRICE, NO_ASK_MONEY, NO_ASK_TAX, NOTE, ASK_GUBN, "
                            "ORDER_KG, CHULGO_KG FROM MK_NO_ASK WHERE COM_CODE = ? AND YYYYMM = ? AND STD_DATE <= ?"),
             {bound(customer), bound(month), bound(cutOff)}, [&] {
                 Figures& f = rounds[key(0, 1, 2)];
                 // The query already stops at the cut-off, so a row that is not earlier is the one
                 // of this date. With 5.00 kg on 03/10 and 3.00 on 03/20, a cut-off of 03/31 sees
                 // 8.00 as earlier unbilled.
                 if (s.GData(3).trimmed() < cutOff) {
                     f.earlierUnbilled += num(s.GData(4));
                     return;
                 }
                 f.stored = true;
                 // Figures are kept as two-decimal text, the form the save compares, so 12.5 and
                 // 12.50 do not count as a change.
                 f.storedKg = num(s.GData(4)).text(2);
                 f.storedPrice = num(s.GData(5)).text(2);
                 f.storedMoney = num(s.GData(6)).text(2);
                 f.storedTax = num(s.GData(7)).text(2);
                 f.storedNote = s.GData(8).trimmed();
                 f.storedMark = s.GData(9).trimmed() == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
                 f.storedOrderKg = num(s.GData(10)).text(2);
                 f.storedChulgoKg = num(s.GData(11)).text(2);
             });

    // billed in the months before, as the dong ledger holds it
    readRows(s,
             QStringLiteral("SELECT PO_NO, WS_SERL, STEP, SUM(ASK_KG) FROM MK_MONTH_ASK WHERE COM_CODE = ? AND YYYYMM < ? "
                            "GROUP BY PO_NO, WS_SERL, STEP"),
             {bound(customer), bound(month)}, [&] {
                 // Looks up without creating: a round that was billed earlier but has neither
                 // shipments nor a stored item stays out of the listing.
                 const auto it = rounds.find(key(0, 1, 2));
                 if (it != rounds.end()) it->second.billedBefore = num(s.GData(3));
             });
    struct Terms {
        QString styleNo, vatYn, part, kind, orderQty, price;
        bool found = false;
    };
    std::map<Round, Terms> terms;
    readRows(s,
             QStringLiteral("SELECT R.PO_NO, R.WS_SERL, R.STEP, J.STYLE_NO, J.VAT_YN, D.CLASS_NAME, W.YARN_GUBUN, W.WS_NAME, R.ORDER_QTY, "
                            "R.UNIT_PRICE FROM MK_WS_STYLE R "
                            "LEFT OUTER JOIN MK_JSTYLE J ON J.COM_CODE = R.COM_CODE AND J.PO_NO = R.PO_NO "
                            "LEFT OUTER JOIN MK_WORKSHEET W ON W.PO_NO = R.PO_NO AND W.COM_CODE = R.COM_CODE AND W.WS_SERL = R.WS_SERL "
                            "LEFT OUTER JOIN TCF011 D ON D.UPMUGU_CODE = '30' AND D.BULRU_CODE = '20' AND D.CLASS_CODE = W.WS_PART "
                            "WHERE R.COM_CODE = ? AND R.PO_NO IN (SELECT DISTINCT L.PO_NO FROM MK_CHULHA_LOT L WHERE L.COM_CODE = ? "
                            "AND L.CHULHA_DATE <= ? UNION SELECT N.PO_NO FROM MK_NO_ASK N WHERE N.COM_CODE = ? AND N.YYYYMM = ?)"),
             {bound(customer), bound(customer), bound(cutOff), bound(customer), bound(month)}, [&] {
                 // The query selects by PO_NO, so it also returns rounds of the same order that
                 // have no figures; those are dropped here.
                 const auto it = rounds.find(key(0, 1, 2));
                 if (it == rounds.end()) return;
                 const auto f = [&](int c) { return s.GData(c).trimmed(); };
                 // The outer trim removes the joining blank when either the yarn kind or the
                 // fabric name is empty.
                 const QString kind = (f(6) + QLatin1Char(' ') + f(7)).trimmed();
                 terms[it->first] = {f(3), f(4), f(5), kind, num(s.GData(8)).text(2), num(s.GData(9)).text(2), true};
             });
    QString why;
    // Read once for the whole listing. A missing rate fails the call even if none of its styles
    // carries VAT.
    const std::optional<Decimal> rate = settlement::fnVatRateOf(s, month, true, &why);
    if (!rate) throw db::ProcedureError(why.toStdString());

    db::ResultSet out({"COM_CODE", "STYLE_NO", "PO_NO", "WS_KIND", "YARN_KIND", "STEP", "ORDER_KG", "UNIT_PRICE", "PREV_CHULGO_KG",
                       "PREV_ASK_KG", "MONTH_CHULGO_KG", "CHULGO_KG", "REMAIN_KG", "PREV_NOASK_KG", "NOASK_KG", "NO_ASK_MONEY",
                       "NO_ASK_TAX", "NOTE", "VAT_YN", "STORED_MONEY", "ASK_GUBN", "STORED_GUBN", "WS_SERL", "STORED_ORDER_KG",
                       "STORED_CHULGO_KG"});
    std::vector<std::pair<QString, Round>> order; // style number, round
    for (const auto& [round, f] : rounds) {
        const auto t = terms.find(round);
        if (t == terms.end()) continue; // an order round only
        order.push_back({t->second.styleNo, round});
    }
    // The map runs by PO_NO; sorting the pairs puts the style number first, then PO_NO, WS_SERL
    // and STEP.
    std::sort(order.begin(), order.end());
    for (const auto& [styleNo, round] : order) {
        const Figures& f = rounds[round];
        const Terms& t = terms[round];
        const Decimal shipped = f.shippedBefore + f.shippedMonth;
        // With 100.00 shipped, 60.00 billed and 10.00 unbilled earlier, 30.00 is proposed. If
        // 150.00 was ordered, the remaining column below gives (150 - 100) - (10 + 30) = 10.00.
        const Decimal proposed = shipped - f.billedBefore - f.earlierUnbilled;
        // A stored item is listed even when returns or later billing bring the proposal to 0 or
        // below, so that it can still be seen, changed or removed.
        if (!f.stored && !(Decimal() < proposed)) continue;
        QString kg, price, money, tax, note, mark;
        if (f.stored) {
            // Stored figures are shown as they are, not recalculated from today's price or
            // shipments.
            kg = f.storedKg, price = f.storedPrice, money = f.storedMoney, tax = f.storedTax, note = f.storedNote, mark = f.storedMark;
        } else {
            kg = proposed.text(2);
            price = t.price;
            const Money amount = fnBilledAmount(proposed, num(price)).value_or(Money{});
            const bool vat = t.vatYn.trimmed().toUpper() == QLatin1String("Y");
            money = amount.text();
            tax = vat ? fnBilledVat(amount, *rate).value_or(Money{}).text() : QStringLiteral("0.00");
            mark = QStringLiteral("0");
        }
        const Decimal remaining = (num(t.orderQty) - shipped) - (f.earlierUnbilled + num(kg));
        // The order must match the column names above. Columns 23 and 24 are empty only when
        // nothing is stored, since stored figures read at least "0.00"; fnUnbilledRowOf tells the
        // two cases apart by column 23.
        const QStringList row = {customer, t.styleNo, std::get<0>(round), t.part, t.kind, QString::number(std::get<2>(round)), t.orderQty,
                                 price, f.shippedBefore.text(2), f.billedBefore.text(2), f.shippedMonth.text(2), shipped.text(2),
                                 remaining.text(2), f.earlierUnbilled.text(2), kg, money, tax, note, t.vatYn,
                                 f.stored ? f.storedMoney : QStringLiteral("0"), mark, f.stored ? f.storedMark : QStringLiteral("0"),
                                 QString::number(std::get<1>(round)), f.stored ? f.storedOrderKg : QString(),
                                 f.stored ? f.storedChulgoKg : QString()};
        std::vector<db::Value> values;
        for (const QString& v : row) values.push_back(db::Value(v.toStdString()));
        out.appendRow(values);
    }
    ctx.addResult(std::move(out));
}

} // namespace

QString fnUnbilledCall(const QString& periodStart, const QString& cutOff, const QString& customer)
{
    // The arguments stand in the order the procedure reads them: period start, cut-off, customer.
    return QStringLiteral("EXEC KNTI0722 ") + fnSqlStr(periodStart.trimmed()) + QStringLiteral(", ") + fnSqlStr(cutOff.trimmed())
        + QStringLiteral(", ") + fnSqlStr(customer.trimmed());
}

UnbilledRow fnUnbilledRowOf(const QStringList& f)
{
    // A position beyond the end of the list reads as empty text instead of running out of range.
    const auto g = [&](int c) { return c < f.size() ? f[c].trimmed() : QString(); };
    // The values follow the order of UnbilledRow's fields. VAT in column 16 is not among them,
    // because the save works it out again from the amount; it enters only the stored image below.
    UnbilledRow row{g(2), g(22), g(5), g(1), g(6), g(11), g(14), g(7), g(15), g(17), g(20), {}};
    // a stored row gives its own kilograms, price, amount, VAT, note and mark
    if (!g(23).isEmpty()) row.stored = fnUnbilledStoredImage({g(23), g(24), g(14), g(7), g(19), g(16), g(17), g(21)});
    return row;
}

std::optional<std::vector<UnbilledRow>> fnUnbilledListing(db::DbSession& s, const QString& periodStart, const QString& cutOff,
                                                           const QString& customer, QString* error)
{
    // A failed call gives nullopt and an error text, whereas a customer with nothing to list gives
    // an empty vector and leaves error alone.
    if (!s.OpenResult(fnUnbilledCall(periodStart, cutOff, customer))) {
        *error = QStringLiteral("KNTI0722 %1 %2 %3: %4").arg(periodStart, cutOff, customer, s.ErrorText());
        return std::nullopt;
    }
    std::vector<UnbilledRow> out;
    for (; !s.EOF(); s.MoveNext()) {
        QStringList f;
        for (int c = 0; c < kUnbilledColumns; ++c) f << s.GData(c);
        out.push_back(fnUnbilledRowOf(f));
    }
    s.MClose();
    return out;
}

void sbRegisterUnbilledQuery(db::Registry& registry) { registry.addProcedure("KNTI0722", unbilledQuery); }

} // namespace finance

/*
 * Registers the deposit listings as procedures, and builds and runs the calls that reach them.
 * fnDepositListing turns the conditions into call text through fnDepositCall, opens it and copies
 * the result out as rows of text. The knitting fee and stock queries first total the customer's
 * deposits per billed item, then walk the billed items and look each one up; the transport fee
 * query finds its payments on the billed row itself. The receivables flag drops the month
 * argument, puts the month in front of each row and leaves out rows with nothing outstanding.
 * Argument order and column positions must agree between caller and query.
 */
#include "finance/deposits/deposit_queries.h"

#include <map>
#include <tuple>

#include "data/money.h"
#include "data/sql_text.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "finance/procedure_values.h"

namespace finance {

namespace {

using data::Decimal;
using namespace finance::procedure;

// Packs text rows into a result whose columns are named C0, C1 and so on. The names come from the
// count and not from the rows, so an empty listing still has its columns; the count must equal the
// length of each row.
db::ResultSet resultOf(const std::vector<QStringList>& rows, int columns)
{
    std::vector<std::string> names;
    for (int i = 0; i < columns; ++i) names.push_back(std::string(1, 'C').append(std::to_string(i)));
    db::ResultSet out(names);
    for (const QStringList& row : rows) {
        std::vector<db::Value> values;
        for (const QString& v : row) values.push_back(db::Value(v.toStdString()));
        out.appendRow(values);
    }
    return out;
}

// The deposits of one billed item up to the date.
struct Deposits {
    // Set as soon as a deposit row of the date is read, even one with zero amounts, so it tells
    // "deposited nothing" from "no deposit stored".
    bool today = false;
    Decimal money, tax, claimKg, claimMoney, claimTax; // of the date
    QString claimNote, tranYn = QStringLiteral("N"), note;
    // Sums over the dates before the one asked for; they stay apart from the date's own amounts
    // because the screens show both.
    Decimal beforeMoney, beforeTax, beforeClaimMoney, beforeClaimTax;
};

// month, PO_NO, WS_SERL, STEP, MAKE_GUBN (STEP 0 for the stock money)
using ItemKey = std::tuple<QString, QString, long long, long long, QString>;

// Gives the month condition with its placeholder, or nothing for receivables. The alias goes into
// the SQL as text, so it must be the one the statement gives its table.
QString monthFilter(bool receivables, const char* alias)
{
    return receivables ? QString() : QStringLiteral(" AND %1.YYYYMM = ?").arg(QLatin1String(alias));
}

// Values in placeholder order: customer, then month. The month is left out under the same flag as
// in monthFilter; if the two disagreed, the values would no longer line up with the placeholders.
std::vector<db::Value> params(bool receivables, const QString& customer, const QString& month)
{
    std::vector<db::Value> p{bound(customer)};
    if (!receivables) p.push_back(bound(month));
    return p;
}

// Opens the deposits (the table aliased D) of the customer, of the month unless all months are
// asked for, made up to the date.
void openDepositsUpTo(db::DbSession& s, const QString& select, bool receivables, const QString& customer, const QString& month,
                      const QString& date)
{
    // The date is added last because its condition is appended last. The select passed in must
    // therefore end in a WHERE whose only placeholder is the customer. Deposits after the date are
    // not read, so the listing shows the state as of that date.
    auto p = params(receivables, customer, month);
    p.push_back(bound(date));
    openRows(s, select + monthFilter(receivables, "D") + QStringLiteral(" AND D.INCOME_DATE <= ?"), p);
}

// KNTI0708 / KNTI0708_MISU
void knitFeeQuery(db::ProcedureContext& ctx, bool receivables)
{
    // The session works on the caller's own connection and shares its ownership, so the connection
    // must already be held by a shared pointer.
    db::DbSession s(ctx.connection().shared_from_this());
    const QString month = receivables ? QString() : argText(ctx, 0);
    // Without the month every argument moves down one place: month, customer, date, kind becomes
    // customer, date.
    const QString customer = argText(ctx, receivables ? 0 : 1), date = argText(ctx, receivables ? 1 : 2);
    const QString kind = receivables ? QString() : argText(ctx, 3);

    std::map<ItemKey, Deposits> deposits;
    openDepositsUpTo(s,
                     QStringLiteral("SELECT D.YYYYMM, D.PO_NO, D.WS_SERL, D.STEP, D.MAKE_GUBN, D.INCOME_DATE, D.INCOME_MONEY, D.INCOME_TAX, "
                                    "D.CLAIM_KG, D.CLAIM_MONEY, D.CLAIM_TAX, D.CLAIM_NOTE, D.TRAN_YN, D.NOTE FROM MK_INCOME_WS D "
                                    "WHERE D.COM_CODE = ?"),
                     receivables, customer, month, date);
    for (; !s.EOF(); s.MoveNext()) {
        // The first deposit of an item creates its entry here and later ones add to it. Text parts
        // are trimmed and numbers converted just as in the lookup below; a key built differently
        // would miss its deposits.
        Deposits& d = deposits[{s.GData(0).trimmed(), s.GData(1).trimmed(), s.GData(2).toLongLong(), s.GData(3).toLongLong(),
                                s.GData(4).trimmed()}];
        const Decimal money = storedNumber(s.GData(6), "INCOME_MONEY"), tax = storedNumber(s.GData(7), "INCOME_TAX");
        const Decimal claimMoney = storedNumber(s.GData(9), "CLAIM_MONEY"), claimTax = storedNumber(s.GData(10), "CLAIM_TAX");
        // Compared as text, so the date argument has to be written in the same form as the stored
        // column.
        if (s.GData(5).trimmed() == date) {
            d.today = true;
            d.money = money, d.tax = tax, d.claimKg = storedNumber(s.GData(8), "CLAIM_KG"), d.claimMoney = claimMoney, d.claimTax = claimTax;
            d.claimNote = s.GData(11).trimmed();
            // A blank transfer mark reads as "N", the same value an item without a deposit gets.
            d.tranYn = s.GData(12).trimmed().isEmpty() ? QStringLiteral("N") : s.GData(12).trimmed();
            d.note = s.GData(13).trimmed();
        } else {
            d.beforeMoney += money, d.beforeTax += tax, d.beforeClaimMoney += claimMoney, d.beforeClaimTax += claimTax;
        }
    }
    s.MClose();

    // The billed items decide which rows exist: the left joins keep an item whose style, worksheet
    // or buyer is missing, and a deposit with no billed item does not appear.
    openRows(s,
             QStringLiteral("SELECT A.YYYYMM, A.COM_CODE, C.SNAME, S.STYLE_NO, A.PO_NO, A.STEP, W.TG_CODE, G.TG_NAME, W.WS_NAME, R.ORDER_QTY, "
                            "A.ASK_KG, A.UNIT_PRICE, A.ASK_MONEY, A.ASK_TAX, B.BUY_NAME, A.WS_SERL, ISNULL(S.NOTE, '') AS STYLE_NOTE "
                            "FROM MK_MONTH_ASK A "
                            "LEFT OUTER JOIN MK_JSTYLE S ON S.COM_CODE = A.COM_CODE AND S.PO_NO = A.PO_NO "
                            "LEFT OUTER JOIN TSL15 C ON C.CODE = A.COM_CODE "
                            "LEFT OUTER JOIN MK_WORKSHEET W ON W.PO_NO = A.PO_NO AND W.COM_CODE = A.COM_CODE AND W.WS_SERL = A.WS_SERL "
                            "LEFT OUTER JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = W.TG_CODE "
                            "LEFT OUTER JOIN MK_WS_STYLE R ON R.PO_NO = A.PO_NO AND R.COM_CODE = A.COM_CODE AND R.WS_SERL = A.WS_SERL "
                            "AND R.STEP = A.STEP "
                            "LEFT OUTER JOIN MK_BUYER B ON B.BUY_CODE = S.BUY_CODE "
                            "WHERE A.COM_CODE = ?")
                 + monthFilter(receivables, "A") + QStringLiteral(" ORDER BY A.YYYYMM, S.STYLE_NO, A.PO_NO, A.WS_SERL, A.STEP"),
             params(receivables, customer, month));
    std::vector<QStringList> rows;
    for (; !s.EOF(); s.MoveNext()) {
        const auto f = [&](int i) { return s.GData(i).trimmed(); };
        // The kind is not stored with the billed item but derived from its style's note: exactly
        // "대납" gives 2, anything else, a missing style included, gives 1. That is why the kind is
        // filtered in this loop and not in the SQL.
        const QString rowKind = f(16) == QStringLiteral("대납") ? QStringLiteral("2") : QStringLiteral("1");
        if (!receivables && rowKind != kind) continue;
        // The derived kind is part of the key, so a deposit counts only when its MAKE_GUBN is the
        // same kind.
        const auto it = deposits.find({f(0), f(4), f(15).toLongLong(), f(5).toLongLong(), rowKind});
        const Deposits d = it == deposits.end() ? Deposits() : it->second;
        const Decimal money = storedNumber(f(12), "ASK_MONEY"), tax = storedNumber(f(13), "ASK_TAX");
        // What the date's deposit would have to be to settle the item; the deposit already made on
        // the date is not taken off. Billed 1,000,000 with 300,000 deposited earlier and a claim
        // of 50,000 on the date gives 650,000, whether or not those 650,000 are already in.
        const Decimal applyMoney = money - d.beforeMoney - d.claimMoney - d.beforeClaimMoney;
        const Decimal applyTax = tax - d.beforeTax - d.claimTax - d.beforeClaimTax;
        // A settled item is left out unless it has a deposit on the date, which must stay visible
        // to be changed. Billed 100,000 plus 10,000 tax with 110,000 deposited earlier disappears;
        // an overpaid item is not zero and stays.
        if (receivables && !d.today && (applyMoney + applyTax).isZero()) continue;
        QStringList row = {f(1), f(2), f(3), f(4), f(5), f(6), f(7), f(8), f(9), f(10), f(11), dong(money), dong(tax),
                           dong(d.money), dong(d.tax), dong(d.beforeMoney + d.beforeTax), d.claimKg.text(2), dong(d.claimMoney),
                           dong(d.claimTax), dong(d.beforeClaimMoney + d.beforeClaimTax), d.claimNote, f(14), dong(applyMoney),
                           dong(applyTax), d.tranYn, d.note, rowKind, f(15)};
        // The month goes in front, so every other column moves up by one; the screen's col() adds
        // the same one.
        if (receivables) row.prepend(f(0));
        rows.push_back(row);
    }
    s.MClose();
    // The counts are the row's 28 cells, plus the month for receivables; a cell added to the row
    // changes both.
    ctx.addResult(resultOf(rows, receivables ? 29 : 28));
}

// KNTI0708_1 / KNTI0708_1_MISU
void transportFeeQuery(db::ProcedureContext& ctx, bool receivables)
{
    db::DbSession s(ctx.connection().shared_from_this());
    const QString month = receivables ? QString() : argText(ctx, 0);
    // The date serves only the receivables test below; a month's listing shows every fee of the
    // month, whenever it was paid.
    const QString customer = argText(ctx, receivables ? 0 : 1), date = argText(ctx, receivables ? 1 : 2);
    openRows(s,
             QStringLiteral("SELECT T.YYYYMM, S.STYLE_NO, T.IO_TEXT, T.PAPER_NO, T.STD_DATE, T.ASK_AMT, T.ASK_VAT, T.PAY_AMT, T.PAY_VAT, "
                            "T.PAY_DATE, T.BOOK_NO, T.CHUL_YYMM, T.FEE_GUBUN, T.PO_NO FROM MK_TRUCK_ASK T "
                            "LEFT OUTER JOIN MK_JSTYLE S ON S.COM_CODE = T.COM_CODE AND S.PO_NO = T.PO_NO WHERE T.COM_CODE = ?")
                 + monthFilter(receivables, "T") + QStringLiteral(" ORDER BY T.YYYYMM, T.STD_DATE, T.FEE_GUBUN, T.PAPER_NO, T.BOOK_NO"),
             params(receivables, customer, month));
    std::vector<QStringList> rows;
    for (; !s.EOF(); s.MoveNext()) {
        const auto f = [&](int i) { return s.GData(i).trimmed(); };
        const Decimal fee = storedNumber(f(5), "ASK_AMT"), vat = storedNumber(f(6), "ASK_VAT"), paid = storedNumber(f(7), "PAY_AMT"),
                      paidVat = storedNumber(f(8), "PAY_VAT");
        // The payment sits on the fee row with a single pay date. A fee of 50,000 plus 5,000 paid
        // in full is listed only if its pay date is the date asked for.
        if (receivables && f(9) != date && (fee + vat - paid - paidVat).isZero()) continue;
        QStringList row = {f(1), f(2), f(3), f(4), dong(fee), dong(vat), dong(paid), dong(paidVat), f(9), f(10), f(11), f(12), f(13)};
        if (receivables) row.prepend(f(0));
        rows.push_back(row);
    }
    s.MClose();
    ctx.addResult(resultOf(rows, receivables ? 14 : 13));
}

// KNTI0708_2 / KNTI0708_2_MISU
void stockMoneyQuery(db::ProcedureContext& ctx, bool receivables)
{
    db::DbSession s(ctx.connection().shared_from_this());
    const QString month = receivables ? QString() : argText(ctx, 0);
    const QString customer = argText(ctx, receivables ? 0 : 1), date = argText(ctx, receivables ? 1 : 2);

    std::map<ItemKey, Deposits> deposits;
    openDepositsUpTo(s,
                     QStringLiteral("SELECT D.YYYYMM, D.PO_NO, D.WS_SERL, D.INCOME_DATE, D.INCOME_MONEY, D.INCOME_TAX FROM MK_INCOME_JAEGO D "
                                    "WHERE D.COM_CODE = ?"),
                     receivables, customer, month, date);
    for (; !s.EOF(); s.MoveNext()) {
        // Stock money has neither step nor kind, so both get fixed values here and again in the
        // lookup.
        Deposits& d = deposits[{s.GData(0).trimmed(), s.GData(1).trimmed(), s.GData(2).toLongLong(), 0, QString()}];
        const Decimal money = storedNumber(s.GData(4), "INCOME_MONEY"), tax = storedNumber(s.GData(5), "INCOME_TAX");
        if (s.GData(3).trimmed() == date)
            d.today = true, d.money = money, d.tax = tax;
        else
            d.beforeMoney += money, d.beforeTax += tax;
    }
    s.MClose();

    openRows(s,
             QStringLiteral("SELECT J.YYYYMM, J.COM_CODE, C.SNAME, S.STYLE_NO, W.TG_CODE, G.TG_NAME, W.WS_NAME, J.ASK_KG, J.UNIT_PRICE, "
                            "J.ASK_MONEY, J.ASK_TAX, B.BUY_NAME, J.PO_NO, J.WS_SERL FROM MK_JAEGO_ASK J "
                            "LEFT OUTER JOIN MK_JSTYLE S ON S.COM_CODE = J.COM_CODE AND S.PO_NO = J.PO_NO "
                            "LEFT OUTER JOIN TSL15 C ON C.CODE = J.COM_CODE "
                            "LEFT OUTER JOIN MK_WORKSHEET W ON W.PO_NO = J.PO_NO AND W.COM_CODE = J.COM_CODE AND W.WS_SERL = J.WS_SERL "
                            "LEFT OUTER JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = W.TG_CODE "
                            "LEFT OUTER JOIN MK_BUYER B ON B.BUY_CODE = S.BUY_CODE WHERE J.COM_CODE = ?")
                 + monthFilter(receivables, "J") + QStringLiteral(" ORDER BY J.YYYYMM, S.STYLE_NO, J.PO_NO, J.WS_SERL"),
             params(receivables, customer, month));
    std::vector<QStringList> rows;
    for (; !s.EOF(); s.MoveNext()) {
        const auto f = [&](int i) { return s.GData(i).trimmed(); };
        const auto it = deposits.find({f(0), f(12), f(13).toLongLong(), 0, QString()});
        const Deposits d = it == deposits.end() ? Deposits() : it->second;
        const Decimal money = storedNumber(f(9), "ASK_MONEY"), tax = storedNumber(f(10), "ASK_TAX");
        // Only earlier deposits are taken off, so an item settled by the date's own deposit stays
        // listed, while one settled before it drops out.
        if (receivables && !d.today && (money + tax - d.beforeMoney - d.beforeTax).isZero()) continue;
        QStringList row = {f(1), f(2), f(3), f(4), f(5), f(6), f(7), f(8), dong(money), dong(tax), dong(d.money), dong(d.tax),
                           dong(d.beforeMoney + d.beforeTax), f(11), dong(d.beforeMoney), dong(tax - d.beforeTax),
                           QStringLiteral("N"), f(12), f(13)};
        if (receivables) row.prepend(f(0));
        rows.push_back(row);
    }
    s.MClose();
    ctx.addResult(resultOf(rows, receivables ? 20 : 19));
}

// Trims before quoting, since the queries compare the date argument with trimmed column text.
QString q(const QString& s) { return fnSqlStr(s.trimmed()); }

} // namespace

void sbRegisterDepositQueries(db::Registry& registry)
{
    // The names must match those written by fnDepositCall; each pair shares one function and
    // differs only in the receivables flag.
    registry.addProcedure("KNTI0708", [](db::ProcedureContext& c) { knitFeeQuery(c, false); });
    registry.addProcedure("KNTI0708_MISU", [](db::ProcedureContext& c) { knitFeeQuery(c, true); });
    registry.addProcedure("KNTI0708_1", [](db::ProcedureContext& c) { transportFeeQuery(c, false); });
    registry.addProcedure("KNTI0708_1_MISU", [](db::ProcedureContext& c) { transportFeeQuery(c, true); });
    registry.addProcedure("KNTI0708_2", [](db::ProcedureContext& c) { stockMoneyQuery(c, false); });
    registry.addProcedure("KNTI0708_2_MISU", [](db::ProcedureContext& c) { stockMoneyQuery(c, true); });
}

// Writes the arguments in the order the query functions read them by position, so a change here
// needs the same change there.
QString fnDepositCall(const DepositConditions& c)
{
    const QString crlf = QStringLiteral("\r\n");
    switch (c.kind) {
    case DepositKind::KnitFee:
    case DepositKind::Advance:
        // Receivables pass no kind, so knitting fees and advances get the same call and the same
        // rows; the kind column of each row tells them apart.
        if (c.receivables) return QStringLiteral(" KNTI0708_MISU ") + QStringLiteral(" ") + q(c.customer) + QStringLiteral(", ") + crlf
                + QStringLiteral(" ") + q(c.date) + QStringLiteral(" ");
        return QStringLiteral(" KNTI0708 ") + q(c.month) + QStringLiteral(", ") + crlf + QStringLiteral(" ") + q(c.customer)
            + QStringLiteral(", ") + crlf + QStringLiteral(" ") + q(c.date) + QStringLiteral(", ")
            + (c.kind == DepositKind::KnitFee ? QStringLiteral("'1'") : QStringLiteral("'2'"));
    case DepositKind::TransportFee:
    case DepositKind::StockMoney: {
        const QString name = c.kind == DepositKind::TransportFee ? QStringLiteral("KNTI0708_1") : QStringLiteral("KNTI0708_2");
        if (c.receivables)
            return QStringLiteral(" ") + name + QStringLiteral("_MISU  ") + q(c.customer) + QStringLiteral(",  ") + q(c.date) + QStringLiteral(" ");
        return QStringLiteral(" ") + name + QStringLiteral(" ") + q(c.month) + QStringLiteral(", ") + crlf + QStringLiteral(" ") + q(c.customer)
            + QStringLiteral(", ") + crlf + QStringLiteral(" ") + q(c.date) + QStringLiteral(" ");
    }
    }
    // Reached only when the kind matches no case; the call text is then empty.
    return {};
}

// Nothing returned means the call failed and the reason is in error, which must not be null; an
// empty list means it ran and found no rows. On success error is left untouched.
std::optional<std::vector<QStringList>> fnDepositListing(db::DbSession& s, const DepositConditions& c, QString* error)
{
    if (!s.OpenResult(fnDepositCall(c))) {
        *error = s.ErrorText();
        return std::nullopt;
    }
    std::vector<QStringList> out;
    for (; !s.EOF(); s.MoveNext()) {
        QStringList row;
        // The width comes from the result itself, so one reader serves all the layouts, with or
        // without the month column.
        for (int i = 0; i < s.FieldCount(); ++i) row << s.GData(i);
        out.push_back(row);
    }
    s.MClose();
    return out;
}

} // namespace finance

/*
 * Serves the payable-lines query end to end: the call text, the two registered procedures it
 * names, and the reading of their result back into text rows. Both procedures share one body,
 * payableLines, which first gathers the payments into a map by line key, then reads the billing
 * lines and joins the two in memory. The rows travel by position, with KNTI0710 putting the month
 * in front, so the column order here has to agree with whatever reads them by index, as
 * fnPaymentRowsOf does.
 */
#include "finance/payments/payment_queries.h"

#include <map>
#include <tuple>

#include "data/money.h"
#include "data/sql_text.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "finance/payments/payment_rules.h"
#include "finance/payments/payments.h"
#include "finance/procedure_values.h"

namespace finance {

namespace {

using data::Decimal;
using namespace finance::procedure;

// The payments of one line up to the pay date.
struct Payments {
    // Set once a payment row dated on the pay date is read, even one whose amounts are all zero;
    // KNTI0710 uses it to keep a settled line in the list.
    bool today = false;
    Decimal money, tax, claimKg, claimMoney, claimTax, truck; // of the date
    QString claimNote;
    Decimal beforeMoney, beforeTax, beforeClaims, beforeTruck;
};

// month, SUB_COM, PO_NO, COM_CODE, WS_SERL, PAPER_NO
using LineKey = std::tuple<QString, QString, QString, QString, long long, QString>;

// KNTI0709 passes month, subcontractor and date; KNTI0710 passes just subcontractor and date, so
// its argument positions move down by one.
void payableLines(db::ProcedureContext& ctx, bool allMonths)
{
    db::DbSession s(ctx.connection().shared_from_this());
    const QString month = allMonths ? QString() : argText(ctx, 0);
    const QString subcon = argText(ctx, allMonths ? 0 : 1), date = argText(ctx, allMonths ? 1 : 2);

    QString filter;
    std::vector<db::Value> params;
    // Rebuilds the condition text and its values together for one table alias, so it has to run
    // before each of the two statements. The values stand in the order of the question marks:
    // subcontractor if given, then month. Without a billing month the limit is the first seven
    // characters of the pay date, so 2024-03-15 gives 2024-03 and that month is included.
    const auto narrow = [&](const char* alias) {
        filter.clear();
        params.clear();
        if (!subcon.isEmpty()) filter += QStringLiteral(" AND %1.SUB_COM = ?").arg(QLatin1String(alias)), params.push_back(bound(subcon));
        if (!allMonths) filter += QStringLiteral(" AND %1.YYYYMM = ?").arg(QLatin1String(alias)), params.push_back(bound(month));
        else filter += QStringLiteral(" AND %1.YYYYMM <= ?").arg(QLatin1String(alias)), params.push_back(bound(date.left(7)));
    };

    std::map<LineKey, Payments> payments;
    narrow("P");
    params.push_back(bound(date));
    openRows(s,
             QStringLiteral("SELECT P.YYYYMM, P.SUB_COM, P.PO_NO, P.COM_CODE, P.WS_SERL, P.PAPER_NO, P.PAY_DATE, P.PAY_MONEY, P.PAY_TAX, P.CLAIM_KG, "
                            "P.CLAIM_MONEY, P.CLAIM_TAX, P.CLAIM_NOTE, P.TRUCK_FEE FROM MK_PAY_WS P WHERE 1 = 1")
                 + filter + QStringLiteral(" AND P.PAY_DATE <= ?"),
             params);
    for (; !s.EOF(); s.MoveNext()) {
        // The first payment of a line creates its entry with zero figures. Text parts are trimmed
        // and the serial is compared as a number, so padding does not separate a payment from its
        // billing line.
        Payments& p = payments[{s.GData(0).trimmed(), s.GData(1).trimmed(), s.GData(2).trimmed(), s.GData(3).trimmed(), s.GData(4).toLongLong(),
                                s.GData(5).trimmed()}];
        const Decimal money = storedNumber(s.GData(7), "PAY_MONEY"), tax = storedNumber(s.GData(8), "PAY_TAX");
        const Decimal claimMoney = storedNumber(s.GData(10), "CLAIM_MONEY"), claimTax = storedNumber(s.GData(11), "CLAIM_TAX");
        const Decimal truck = storedNumber(s.GData(13), "TRUCK_FEE");
        // Figures of the pay date are assigned, not added, which relies on one payment row per
        // line and date. Rows of earlier dates go to the running sums below.
        if (s.GData(6).trimmed() == date) {
            p.today = true;
            p.money = money, p.tax = tax, p.claimKg = storedNumber(s.GData(9), "CLAIM_KG"), p.claimMoney = claimMoney, p.claimTax = claimTax;
            p.claimNote = s.GData(12).trimmed(), p.truck = truck;
        } else {
            // Earlier net and VAT stay apart because they are listed in columns of their own,
            // while a claim and its VAT are merged into one figure.
            p.beforeMoney += money, p.beforeTax += tax, p.beforeClaims += claimMoney + claimTax, p.beforeTruck += truck;
        }
    }
    s.MClose();

    // Starts the values afresh, which also drops the pay date added for the payments statement;
    // this statement has no question mark for it.
    narrow("A");
    // A run's row is a worksheet of the style; a sample invoice's row is a line of its invoice,
    // whose fabric name the line carries. A run's ordered kilograms are summed for its own
    // worksheet: joined as a sum of every worksheet, the server made the whole sum at each call.
    openRows(s,
             QStringLiteral("SELECT A.YYYYMM, A.COM_CODE, C.SNAME, S.STYLE_NO, W.TG_CODE, G.TG_NAME, "
                            "CASE WHEN A.PAPER_NO = '' THEN W.WS_NAME ELSE L.WS_NAME END AS WS_NAME, "
                            "CASE WHEN A.PAPER_NO = '' THEN (SELECT SUM(Q.ORDER_QTY) FROM MK_WS_STYLE Q WHERE Q.PO_NO = A.PO_NO "
                            "AND Q.COM_CODE = A.COM_CODE AND Q.WS_SERL = A.WS_SERL) END AS ORDER_QTY, A.ASK_KG, A.UNIT_PRICE, "
                            "A.ASK_MONEY, A.ASK_TAX, B.BUY_NAME, A.SUB_COM, K.SNAME AS SUB_NAME, A.PO_NO, A.WS_SERL, A.PAPER_NO "
                            "FROM MK_SUBCON_ASK A "
                            "LEFT OUTER JOIN MK_JSTYLE S ON S.COM_CODE = A.COM_CODE AND S.PO_NO = A.PO_NO "
                            "LEFT OUTER JOIN TSL15 C ON C.CODE = A.COM_CODE "
                            "LEFT OUTER JOIN TSL15 K ON K.CODE = A.SUB_COM "
                            "LEFT OUTER JOIN MK_WORKSHEET W ON A.PAPER_NO = '' AND W.PO_NO = A.PO_NO AND W.COM_CODE = A.COM_CODE "
                            "AND W.WS_SERL = A.WS_SERL "
                            "LEFT OUTER JOIN MK_TRAN_ASK_AFT_SUBCON L ON A.PAPER_NO <> '' AND L.COM_CODE = A.COM_CODE AND L.PAPER_NO = A.PAPER_NO "
                            "AND L.LINE_NO = A.WS_SERL "
                            "LEFT OUTER JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = W.TG_CODE "
                            "LEFT OUTER JOIN MK_BUYER B ON B.BUY_CODE = S.BUY_CODE "
                            "WHERE 1 = 1")
                 + filter + QStringLiteral(" ORDER BY A.YYYYMM, A.SUB_COM, S.STYLE_NO, A.PO_NO, A.COM_CODE, A.WS_SERL, A.PAPER_NO"),
             params);
    std::vector<QStringList> rows;
    for (; !s.EOF(); s.MoveNext()) {
        const auto f = [&](int i) { return s.GData(i).trimmed(); };
        // The key parts must follow LineKey's order, although this statement returns them at other
        // positions than the payments statement did. A line with no payments gets zero figures.
        const auto it = payments.find({f(0), f(13), f(15), f(1), f(16).toLongLong(), f(17)});
        const Payments p = it == payments.end() ? Payments() : it->second;
        const Decimal money = storedNumber(f(10), "ASK_MONEY"), tax = storedNumber(f(11), "ASK_TAX");
        PaymentCells cells;
        cells.askMoney = money, cells.askTax = tax, cells.payMoney = p.money, cells.payTax = p.tax;
        cells.payTot = p.beforeMoney + p.beforeTax, cells.claimMoney = p.claimMoney, cells.claimTax = p.claimTax;
        cells.claimTot = p.beforeClaims;
        // A line is dropped from KNTI0710 when nothing was paid on the date and nothing remains.
        // Billed 1,000,000 plus 100,000 VAT with 1,100,000 paid earlier leaves 0 and goes; had the
        // 1,100,000 been paid on the date itself, the line would stay so that the payment can
        // still be changed. A negative remainder also stays.
        if (allMonths && !p.today && fnPaymentRemainder(cells).isZero()) continue;
        QStringList row = {f(1), f(2), f(3), f(4), f(5), f(6), storedNumber(f(7), "ORDER_QTY").text(),
                           storedNumber(f(8), "ASK_KG").text(2), storedNumber(f(9), "UNIT_PRICE").text(), dong(money), dong(tax),
                           dong(p.money), dong(p.tax), dong(cells.payTot), p.claimKg.text(2), dong(p.claimMoney), dong(p.claimTax),
                           dong(p.beforeClaims), p.claimNote, f(12), dong(p.beforeMoney), dong(p.beforeTax), dong(p.truck),
                           dong(p.beforeTruck), f(13), f(14), f(15), f(16), f(17)};
        if (allMonths) row.prepend(f(0));
        rows.push_back(row);
    }
    s.MClose();
    std::vector<std::string> names;
    // The number of names has to equal the length of the rows built above, 29 values or 30 with
    // the month in front; a column added there must be counted here too.
    for (int i = 0; i < (allMonths ? 30 : 29); ++i) names.push_back("C" + std::to_string(i));
    db::ResultSet out(names);
    for (const QStringList& row : rows) {
        std::vector<db::Value> values;
        for (const QString& v : row) values.push_back(db::Value(v.toStdString()));
        out.appendRow(values);
    }
    ctx.addResult(std::move(out));
}

QString quotedTrimmed(const QString& s) { return fnSqlStr(s.trimmed()); }

} // namespace

// Ties each procedure name to its variant. The names must match those fnPaymentCall writes.
void sbRegisterPaymentProcedures(db::Registry& registry)
{
    registry.addProcedure("KNTI0709", [](db::ProcedureContext& c) { payableLines(c, false); });
    registry.addProcedure("KNTI0710", [](db::ProcedureContext& c) { payableLines(c, true); });
}

// The values are written in the order payableLines takes its arguments, so a change to one needs
// the same change in the other.
QString fnPaymentCall(const PaymentConditions& c)
{
    const QString crlf = QStringLiteral("\r\n");
    if (c.allMonths) return QStringLiteral(" KNTI0710  ") + quotedTrimmed(c.subcon) + QStringLiteral(", ") + crlf + QStringLiteral(" ") + quotedTrimmed(c.date) + QStringLiteral(" ");
    return QStringLiteral(" KNTI0709 ") + quotedTrimmed(c.month) + QStringLiteral(", ") + crlf + QStringLiteral(" ") + quotedTrimmed(c.subcon) + QStringLiteral(", ") + crlf
        + QStringLiteral(" ") + quotedTrimmed(c.date) + QStringLiteral(" ");
}

// Returns nothing and fills *error when the call could not run; an empty list means it ran and
// found no lines, and *error is then left as it was. The error pointer must not be null.
std::optional<std::vector<QStringList>> fnPaymentListing(db::DbSession& s, const PaymentConditions& c, QString* error)
{
    if (!s.OpenResult(fnPaymentCall(c))) {
        *error = s.ErrorText();
        return std::nullopt;
    }
    std::vector<QStringList> out;
    for (; !s.EOF(); s.MoveNext()) {
        QStringList row;
        for (int i = 0; i < s.FieldCount(); ++i) row << s.GData(i);
        out.push_back(row);
    }
    s.MClose();
    return out;
}

} // namespace finance

/*
 * Answers the procedure name SMP_NO_ASK in program code and turns its rows into lines for the
 * save. The handler first reads the customer's slip lines into a map, then lists the shipped
 * sample lots summed per invoice line, and pairs the two in memory. fnSampleBillingListing sends
 * the EXEC text through a session, so the handler has to be registered before it is called.
 * Columns are addressed by position throughout: the SELECT list, the row built from it and the
 * listing must change together.
 */
#include "finance/billing/sample_billing_query.h"

#include <map>
#include <tuple>

#include "data/sql_text.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "finance/billing_rules.h"
#include "finance/procedure_values.h"
#include "samples/receipts/sample_no.h"

namespace finance {

namespace {

using data::Decimal;
using data::Money;

// Arguments are trimmed here, as the key texts read back are trimmed, so padding on either side
// can't break a match.
db::Value bound(const std::string& s) { return db::Value(QString::fromStdString(s).trimmed().toStdString()); }

struct SlipLine {
    QString month;
    QString kg, money, tax, shippedKg, note;
};
// PAPER_NO, PO_NO, WS_SERL, STEP, SMP_NO, BODY_GUBUN
using SlipKey = std::tuple<QString, QString, long long, long long, QString, QString>;

void sampleBillingQuery(db::ProcedureContext& ctx)
{
    // One session serves both queries, so the slip lines are read to the end and closed before the
    // shipment query opens.
    db::DbSession s(ctx.connection().shared_from_this());
    const std::vector<db::Value> range = {bound(ctx.arg(0)), bound(ctx.arg(1)), bound(ctx.arg(2))};

    // The customer's slip lines that may bill an invoice of the range: billed in its last month at
    // the latest, so never before the first.
    std::map<SlipKey, std::vector<SlipLine>> slips;
    procedure::openRows(s,
                        QStringLiteral("SELECT PAPER_NO, PO_NO, WS_SERL, STEP, SMP_NO, BODY_GUBUN, YYYYMM, ASK_KG, ASK_MONEY, ASK_TAX, "
                                       "CHULGO_KG, ISNULL(NOTE, '') FROM MK_TRAN_ASK_AFT WHERE COM_CODE = ? AND YYYYMM >= ?"),
                        {range[2], range[0]});
    // A key can hold several lines, one for each billing month under which the same slip number
    // was used. The months stay side by side here and are chosen between per invoice below.
    for (; !s.EOF(); s.MoveNext())
        slips[{s.GData(0).trimmed(), s.GData(1).trimmed(), s.GData(2).toLongLong(), s.GData(3).toLongLong(), s.GData(4).trimmed(),
               s.GData(5).trimmed()}]
            .push_back({s.GData(6).trimmed(), s.GData(7), s.GData(8), s.GData(9), s.GData(10), s.GData(11).trimmed()});
    s.MClose();

    // The inner select adds up the lots of one invoice, order, round, sample and body part and
    // keeps the earliest shipment date: lots of 10.00 and 2.50 kg give one row of 12.50. Null
    // WS_SERL, STEP and BODY_GUBUN become 0 or '' so that such lots group together. The join to
    // MK_CHULHA_MAIN is an inner one, so lots without an invoice header drop out, while the outer
    // joins keep a line whose names or request are not found.
    const QString sql = QStringLiteral(
        "SELECT X.CHUL_YYMM, X.COM_CODE, C.SNAME, X.SMP_NO, X.BODY_GUBUN, K.CLASS_NAME, R.WS_NAME, R.TG_CODE, R.TF_CODE, "
        "R.TFS_CODE, F.TFS_NAME, X.STEP, S.BUY_CODE, S.DIV_CODE, B.BUY_NAME, D.DIVISION, X.CHULHA_DATE, X.KG, R.UNIT_PRICE, "
        "T.TEAM_NAME, X.PO_NO, X.BOOK_NO, X.PAPER_NO, M.SMP_ASK, M.ASK_PAPER_NO, M.NOTE, X.WS_SERL, S.DEPT_CODE, S.PART_CODE, "
        "S.TEAM_CODE "
        "FROM (SELECT L.CHUL_YYMM, L.BOOK_NO, L.PAPER_NO, L.COM_CODE, L.PO_NO, ISNULL(L.WS_SERL, 0) AS WS_SERL, "
        "ISNULL(L.STEP, 0) AS STEP, L.SMP_NO, ISNULL(L.BODY_GUBUN, '') AS BODY_GUBUN, MIN(L.CHULHA_DATE) AS CHULHA_DATE, "
        "SUM(L.TOT_KG) AS KG FROM MK_CHULHA_LOT L WHERE L.CHUL_YYMM >= ? AND L.CHUL_YYMM <= ? AND L.COM_CODE = ? "
        "AND L.BOOK_NO <> 'R1' AND ISNULL(L.SMP_NO, '') <> '' "
        "GROUP BY L.CHUL_YYMM, L.BOOK_NO, L.PAPER_NO, L.COM_CODE, L.PO_NO, ISNULL(L.WS_SERL, 0), ISNULL(L.STEP, 0), L.SMP_NO, "
        "ISNULL(L.BODY_GUBUN, '')) X "
        "INNER JOIN MK_CHULHA_MAIN M ON M.CHUL_YYMM = X.CHUL_YYMM AND M.BOOK_NO = X.BOOK_NO AND M.PAPER_NO = X.PAPER_NO "
        "LEFT OUTER JOIN TSL15 C ON C.CODE = X.COM_CODE "
        "LEFT OUTER JOIN SMP_REQ R ON R.SMP_NO = X.SMP_NO AND R.BODY_GUBUN = X.BODY_GUBUN AND R.SERL = X.WS_SERL "
        "LEFT OUTER JOIN SMP_MAIN S ON S.SMP_NO = X.SMP_NO "
        "LEFT OUTER JOIN MK_BUYER B ON B.BUY_CODE = S.BUY_CODE "
        "LEFT OUTER JOIN MK_DIVISION D ON D.BUY_CODE = S.BUY_CODE AND D.DIV_CODE = S.DIV_CODE "
        "LEFT OUTER JOIN MK_TEXTILE_FORMATION F ON F.TG_CODE = R.TG_CODE AND F.TF_CODE = R.TF_CODE AND F.TFS_CODE = R.TFS_CODE "
        "LEFT OUTER JOIN TSL157 T ON T.CUST_CODE = X.COM_CODE AND T.DEPT_CODE = S.DEPT_CODE AND T.PART_CODE = S.PART_CODE "
        "AND T.TEAM_CODE = S.TEAM_CODE "
        "LEFT OUTER JOIN TCF011 K ON K.UPMUGU_CODE = '30' AND K.BULRU_CODE = '20' AND K.CLASS_CODE = X.BODY_GUBUN "
        "ORDER BY X.CHUL_YYMM, X.CHULHA_DATE, X.BOOK_NO, X.PAPER_NO, X.PO_NO, X.WS_SERL, X.STEP");
    // The three values fill the placeholders in their order: first month, last month, customer.
    procedure::openRows(s, sql, range);

    std::vector<std::string> names;
    for (int i = 0; i < kSampleBillingColumns; ++i) names.push_back("C" + std::to_string(i));
    db::ResultSet out(names);
    // A field that does not convert to a number counts as zero, so a line without a request still
    // lists, with price 0.00.
    const auto number = [&](int field) { return Decimal::fromValue(QVariant(s.GData(field))).value_or(Decimal()); };
    for (; !s.EOF(); s.MoveNext()) {
        const auto f = [&](int field) { return s.GData(field).trimmed(); };
        const Decimal kg = number(17), price = number(18);
        const Money shipped = fnBilledAmount(kg, price).value_or(Money{});
        QString paper = f(24), month, billedKg = QStringLiteral("0"), billedMoney = QStringLiteral("0"), billedTax = QStringLiteral("0");
        QString slipShippedKg = QStringLiteral("0"), slipNote;
        const SlipLine* slip = nullptr;
        if (!paper.isEmpty()) {
            // The key parts must stand in the order of SlipKey, which differs from the order of
            // the SELECT.
            const auto it = slips.find({paper, f(20), f(26).toLongLong(), f(11).toLongLong(), f(3), f(4)});
            if (it != slips.end())
                for (const SlipLine& l : it->second) {
                    // Months compare as YYYYMM texts. The first line not before the shipment month
                    // is taken, and a later one replaces it only if it is of the month in the
                    // invoice's NOTE. Shipped in 202401 with lines of 202312, 202402 and 202403
                    // and NOTE 202403: the first is skipped, the second taken, the third replaces
                    // it. With no NOTE 202402 stays.
                    if (l.month < f(0)) continue;
                    if (!slip || l.month == f(25)) slip = &l;
                }
        }
        // Billed means that a slip line was found. An invoice that carries a slip number without a
        // matching line is listed as unbilled, its number blanked.
        if (slip) {
            month = slip->month;
            billedKg = slip->kg;
            billedMoney = slip->money;
            billedTax = slip->tax;
            slipShippedKg = slip->shippedKg;
            slipNote = slip->note;
        } else {
            paper.clear();
        }
        const Money money = Money::fromStored(QVariant(billedMoney), data::Currency::USD).value_or(Money{});
        const Money tax = Money::fromStored(QVariant(billedTax), data::Currency::USD).value_or(Money{});
        const QString buyer = f(15).isEmpty() ? f(14) : f(14) + QStringLiteral("(") + f(15) + QStringLiteral(")");
        // The entries must match kSampleBillingColumns in number and the header's column list in
        // order, since the result's column names C0 to C36 say nothing about their content.
        const QStringList row = {f(0), f(1), f(2), samples::fnSmpShortNo(f(3)), f(3), f(4), f(5), f(6), f(7), f(8), f(9), f(10),
                                 f(11), f(12), f(13), buyer, f(16), kg.text(2), price.text(2), shipped.text(),
                                 Decimal::fromValue(QVariant(billedKg)).value_or(Decimal()).text(2), money.text(), tax.text(),
                                 (money + tax).text(), f(19), f(20), f(21), f(22), paper, slip ? QStringLiteral("1") : QStringLiteral("0"),
                                 f(26), f(27), f(28), f(29), month,
                                 Decimal::fromValue(QVariant(slipShippedKg)).value_or(Decimal()).text(2), slipNote};
        std::vector<db::Value> values;
        for (const QString& v : row) values.push_back(db::Value(v.toStdString()));
        out.appendRow(values);
    }
    s.MClose();
    ctx.addResult(std::move(out));
}

} // namespace

QString fnSampleBillingCall(const QString& from, const QString& to, const QString& customer)
{
    return QStringLiteral("EXEC SMP_NO_ASK ") + fnSqlStr(from.trimmed()) + QStringLiteral(", ") + fnSqlStr(to.trimmed()) + QStringLiteral(", ")
        + fnSqlStr(customer.trimmed());
}

std::optional<std::vector<SampleBillingLine>> fnSampleBillingListing(db::DbSession& s, const QString& from, const QString& to,
                                                                      const QString& customer, QString* error)
{
    // The error text is written only when the call fails; an empty listing is a success with no
    // lines.
    if (!s.OpenResult(fnSampleBillingCall(from, to, customer))) {
        *error = QStringLiteral("SMP_NO_ASK %1 %2 %3: %4").arg(from, to, customer, s.ErrorText());
        return std::nullopt;
    }
    std::vector<SampleBillingLine> out;
    for (; !s.EOF(); s.MoveNext()) {
        const auto g = [&](int c) { return s.GData(c).trimmed(); };
        // Filled by position, so the order has to follow the members of SampleBillingLine. Billed
        // kg, amount and VAT (20, 21, 22) go in twice, because the save compares the figures to
        // write with those that were listed.
        out.push_back({g(0), g(1), g(3), g(4), g(5), g(7), g(8), g(9), g(10), g(12), g(13), g(14), g(17), g(18), g(20), g(21), g(22),
                       QString(), g(25), g(26), g(27), g(28), g(20), g(22), g(34), g(30), g(31), g(32), g(33), g(35), g(21), g(36)});
    }
    s.MClose();
    return out;
}

void sbRegisterSampleBillingQuery(db::Registry& registry) { registry.addProcedure("SMP_NO_ASK", sampleBillingQuery); }

} // namespace finance

/*
 * Builds the three listings of a style's statement: the month's billing by round, the month's
 * yarn, and the history by month. Rows are read as text, their figures turned into Decimals and
 * formatted back to text; billing and history also join several reads in memory, by round key or
 * by month. One `ok` flag per listing collects bad numbers, so a single unreadable figure refuses
 * the whole listing instead of giving a wrong total. std::nullopt means a failure described in
 * `error`, while an empty list means no rows were found.
 */
#include "settlement/statement/statement_queries.h"

#include <map>
#include <set>

#include "data/money.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "db/value.h"
#include "settlement/runs/procedure_call.h"
#include "settlement/runs/style_set.h"
#include "settlement/settlement_rules.h"

namespace settlement {

namespace {

using data::Decimal;

// Adds to `rows` without clearing it. The result is closed before returning because the listings
// run several queries in turn on one session.
bool readStatementRows(db::DbSession& db, const QString& sql, const std::vector<db::Value>& values, StatementRows& rows,
              QString* error)
{
    if (!db.OpenResult(sql, values)) return (*error = db.ErrorText(), false);
    const int n = db.FieldCount();
    for (; !db.EOF(); db.MoveNext()) {
        QStringList r;
        for (int i = 0; i < n; ++i) r << db.GData(i);
        rows.push_back(r);
    }
    db.MClose();
    return true;
}

// A stored figure; null or empty is 0, anything else that is no number is refused.
Decimal num(const QString& text, bool* ok)
{
    if (text.trimmed().isEmpty()) return Decimal();
    const std::optional<Decimal> d = Decimal::parse(text);
    // The flag is only ever lowered here, so a caller starts it as true and tests it once after
    // its last figure.
    if (!d) {
        *ok = false;
        return Decimal();
    }
    return *d;
}

// Kilograms leave with two decimals; prices and amounts use text(0) instead.
QString kg(const Decimal& d) { return d.text(2); }

// The unbilled kilograms of the style at the latest cut-off date of each month up to `month`,
// free items (written off) left out: month -> "WS_SERL|STEP" -> kilograms.
bool readUnbilled(db::DbSession& db, const QString& customer, const QString& po, const QString& firstMonth,
                  const QString& month, std::map<QString, std::map<QString, Decimal>>& out, QString* error)
{
    StatementRows rows;
    if (!readStatementRows(db,
                  QStringLiteral("SELECT YYYYMM, STD_DATE, WS_SERL, STEP, NOASK_KG, ASK_GUBN FROM MK_NO_ASK "
                                 "WHERE COM_CODE = ? AND PO_NO = ? AND YYYYMM BETWEEN ? AND ?"),
                  {db::trimmedValue(customer), db::trimmedValue(po), db::trimmedValue(firstMonth), db::trimmedValue(month)}, rows, error))
        return false;
    std::map<QString, QString> latest;
    // The latest date is found per month as text and over all its rows, free items included. With
    // rows on the 15th and the 31st only those of the 31st count, and if these are all free items
    // the month gets no entry.
    for (const QStringList& r : rows) latest[r[0].trimmed()] = std::max(latest[r[0].trimmed()], r[1].trimmed());
    bool ok = true;
    for (const QStringList& r : rows) {
        if (r[1].trimmed() != latest[r[0].trimmed()] || r[5].trimmed() == QLatin1String("1")) continue;
        // Several rows of one round add up. Both numbers of the key go through toInt, so padding
        // or leading zeros don't split a round; a lookup must form its key the same way.
        out[r[0].trimmed()][QString::number(r[2].toInt()) + QLatin1Char('|') + QString::number(r[3].toInt())] += num(r[4], &ok);
    }
    if (!ok) *error = po + fnWorkText(kUnbilledNotNumberText);
    return ok;
}

// Keeps the year and month of a date, as in 2024/03, the form the YYYYMM columns are compared
// with.
QString monthOf(const QString& to) { return to.trimmed().left(7); }

} // namespace

// Lists the rounds that have a billing row in the month; unbilled kilograms of any other round are
// not shown. The outer joins keep a billing row whose style, worksheet or order line is missing.
// The unnamed argument is ignored, the month comes from `to` alone.
std::optional<StatementRows> fnStatementBilling(db::DbSession& db, const QString&, const QString& to, const QString& customer,
                                                const QString& po, QString* error)
{
    const QString m = monthOf(to), p = fnPreviousMonth(m);
    StatementRows ask;
    if (!readStatementRows(db,
                  QStringLiteral("SELECT A.COM_CODE, J.STYLE_NO, A.PO_NO, D.CLASS_NAME, W.WS_NAME, A.STEP, R.ORDER_QTY, A.UNIT_PRICE, "
                                 "A.CHULGO_KG, A.ASK_KG, A.ASK_MONEY, A.NOTE, A.GUBUN, A.ASK_TAX, A.WS_SERL "
                                 "FROM MK_MONTH_ASK A "
                                 "LEFT OUTER JOIN MK_JSTYLE J ON J.COM_CODE = A.COM_CODE AND J.PO_NO = A.PO_NO "
                                 "LEFT OUTER JOIN MK_WORKSHEET W ON W.PO_NO = A.PO_NO AND W.COM_CODE = A.COM_CODE AND W.WS_SERL = A.WS_SERL "
                                 "LEFT OUTER JOIN TCF011 D ON D.UPMUGU_CODE = '30' AND D.BULRU_CODE = '20' AND D.CLASS_CODE = W.WS_PART "
                                 "LEFT OUTER JOIN MK_WS_STYLE R ON R.PO_NO = A.PO_NO AND R.COM_CODE = A.COM_CODE "
                                 "AND R.WS_SERL = A.WS_SERL AND R.STEP = A.STEP "
                                 "WHERE A.YYYYMM = ? AND A.COM_CODE = ? AND A.PO_NO = ? ORDER BY A.WS_SERL, A.STEP"),
                  {db::trimmedValue(m), db::trimmedValue(customer), db::trimmedValue(po)}, ask, error))
        return std::nullopt;
    // what the rounds shipped and billed in the months before
    StatementRows before;
    // Strictly before the month, so the month's own kilograms stay out of the earlier sums.
    if (!readStatementRows(db,
                  QStringLiteral("SELECT WS_SERL, STEP, SUM(CHULGO_KG), SUM(ASK_KG) FROM MK_MONTH_ASK "
                                 "WHERE COM_CODE = ? AND PO_NO = ? AND YYYYMM < ? GROUP BY WS_SERL, STEP"),
                  {db::trimmedValue(customer), db::trimmedValue(po), db::trimmedValue(m)}, before, error))
        return std::nullopt;
    bool ok = true;
    std::map<QString, std::pair<Decimal, Decimal>> earlier;
    for (const QStringList& r : before)
        earlier[QString::number(r[0].toInt()) + QLatin1Char('|') + QString::number(r[1].toInt())] = {num(r[2], &ok), num(r[3], &ok)};
    std::map<QString, std::map<QString, Decimal>> unbilled;
    // Reads just the two months needed: p for the kilograms carried in, m for those left at month
    // end.
    if (!readUnbilled(db, customer, po, p, m, unbilled, error)) return std::nullopt;

    StatementRows out;
    for (const QStringList& a : ask) {
        const QString round = QString::number(a[14].toInt()) + QLatin1Char('|') + QString::number(a[5].toInt());
        // The map lookups insert zero for a missing key, so a round first shipped this month shows
        // 0.00 carried and 0.00 before.
        const Decimal carried = unbilled[p][round], monthEnd = unbilled[m][round];
        const auto& [shippedBefore, billedBefore] = earlier[round];
        // Readers find these 20 fields by position, so their order and count must hold. The last
        // but one is the month's change in unbilled kilograms: 120.00 at month end with 50.00
        // carried gives 70.00.
        out.push_back({a[0].trimmed(), a[1], a[2].trimmed(), a[3], a[4], QString::number(a[5].toInt()),
                       kg(num(a[6], &ok)), num(a[7], &ok).text(0), kg(carried), kg(num(a[8], &ok)), kg(num(a[9], &ok)),
                       num(a[10], &ok).text(0), kg(monthEnd), a[11], QString::number(a[12].toInt()), num(a[13], &ok).text(0),
                       kg(shippedBefore), kg(billedBefore), kg(monthEnd - carried), QString::number(a[14].toInt())});
    }
    if (!ok) return (*error = po + fnWorkText({": 청구 자료에 숫자가 아닌 값이 있습니다.", ": dữ liệu yêu cầu thanh toán có giá trị không phải là số."}), std::nullopt);
    return out;
}

std::optional<StatementRows> fnStatementYarn(db::DbSession& db, const QString&, const QString& to, const QString& customer,
                                             const QString& po, QString* error)
{
    StatementRows rows;
    if (!readStatementRows(db,
                  QStringLiteral("SELECT A.COM_CODE, A.PO_NO, B.YARN_NAME, A.JUNWOL_KG, A.IPGO_KG, A.BANSONG_KG, A.CHULGO_KG, "
                                 "A.LOSS_KG, A.SAMPLE_KG, A.NOTE, A.DONEOFF_KG, A.MIDAL_KG, A.WOLMAL_KG, A.YARN_CODE "
                                 "FROM MK_MONTH_YARN A LEFT OUTER JOIN MK_YARN_CODE B ON B.YARN_CODE = A.YARN_CODE "
                                 "WHERE A.YYYYMM = ? AND A.COM_CODE = ? AND A.PO_NO = ? ORDER BY B.YARN_NAME, A.YARN_CODE"),
                  {db::trimmedValue(monthOf(to)), db::trimmedValue(customer), db::trimmedValue(po)}, rows, error))
        return std::nullopt;
    bool ok = true;
    StatementRows out;
    for (const QStringList& r : rows) {
        const Decimal used = num(r[6], &ok), loss = num(r[7], &ok);
        // the loss per hundred of the yarn used, none without use
        Decimal ratio;
        if (!used.isZero()) {
            const std::optional<long long> l = loss.units(2), u = used.units(2);
            // Integer arithmetic in hundredths; with positive use, adding half the divisor in the
            // sign of the loss rounds halves away from zero. A loss of 5.00 on 300.00 used is (500
            // * 20000 + 30000) / 60000 = 167, so 1.67. If either figure has no value in hundredths
            // the ratio stays 0.
            if (l && u) ratio = Decimal::fromUnits((*l * 10000 * 2 + (*l >= 0 ? *u : -*u)) / (2 * *u), 2);
        }
        // The month-end stock itself is not listed, only its sign: "0" when negative, otherwise
        // "1", which includes a null stock.
        out.push_back({r[0].trimmed(), r[1].trimmed(), r[2], kg(num(r[3], &ok)), kg(num(r[4], &ok)), kg(num(r[5], &ok)), kg(used),
                       kg(loss), kg(ratio), kg(num(r[8], &ok)), r[9], kg(num(r[10], &ok)), kg(num(r[11], &ok)),
                       num(r[12], &ok).sign() < 0 ? QStringLiteral("0") : QStringLiteral("1"), r[13].trimmed()});
    }
    if (!ok) return (*error = po + fnWorkText(kYarnLedgerNotNumberText), std::nullopt);
    return out;
}

// A month gets a row as soon as the yarn, the billing or the unbilled kilograms know it; whatever
// the other sources lack stays zero.
std::optional<StatementRows> fnStatementHistory(db::DbSession& db, const QString&, const QString& to, const QString& customer,
                                                const QString& po, QString* error)
{
    const QString m = monthOf(to);
    StatementRows yarn, ask, style;
    // The chain stops at the first read that fails, so `error` keeps the text of that one.
    if (!readStatementRows(db,
                  QStringLiteral("SELECT YYYYMM, SUM(IPGO_KG), SUM(BANSONG_KG), SUM(CHULGO_KG), SUM(LOSS_KG), SUM(SAMPLE_KG), "
                                 "SUM(WOLMAL_KG) FROM MK_MONTH_YARN WHERE COM_CODE = ? AND PO_NO = ? AND YYYYMM <= ? GROUP BY YYYYMM"),
                  {db::trimmedValue(customer), db::trimmedValue(po), db::trimmedValue(m)}, yarn, error)
        || !readStatementRows(db,
                     QStringLiteral("SELECT A.YYYYMM, A.WS_SERL, A.STEP, W.WS_PART, A.CHULGO_KG, A.ASK_KG, A.ASK_MONEY "
                                    "FROM MK_MONTH_ASK A LEFT OUTER JOIN MK_WORKSHEET W ON W.PO_NO = A.PO_NO "
                                    "AND W.COM_CODE = A.COM_CODE AND W.WS_SERL = A.WS_SERL "
                                    "WHERE A.COM_CODE = ? AND A.PO_NO = ? AND A.YYYYMM <= ?"),
                     {db::trimmedValue(customer), db::trimmedValue(po), db::trimmedValue(m)}, ask, error)
        || !readStatementRows(db, QStringLiteral("SELECT STYLE_NO FROM MK_JSTYLE WHERE COM_CODE = ? AND PO_NO = ?"),
                     {db::trimmedValue(customer), db::trimmedValue(po)}, style, error))
        return std::nullopt;
    // the part of each worksheet: body "01", sleeve "02", trims everything else
    auto group = [](const QString& part) {
        // The number is also the place of the part's block in the finished row: body, trims,
        // sleeve. A null part counts as trims.
        const QString p = part.trimmed();
        return p == QLatin1String("01") ? 0 : p == QLatin1String("02") ? 2 : 1;
    };
    std::map<QString, int> partOf; // WS_SERL -> group
    StatementRows parts;
    if (!readStatementRows(db, QStringLiteral("SELECT WS_SERL, WS_PART FROM MK_WORKSHEET WHERE COM_CODE = ? AND PO_NO = ?"),
                  {db::trimmedValue(customer), db::trimmedValue(po)}, parts, error))
        return std::nullopt;
    // The unbilled rows carry only WS_SERL and no part, so this map is needed to place them.
    for (const QStringList& r : parts) partOf[QString::number(r[0].toInt())] = group(r[1]);
    std::map<QString, std::map<QString, Decimal>> unbilled;
    // As text this lower bound sorts before any real month, so the read reaches back to the
    // style's first one.
    if (!readUnbilled(db, customer, po, QStringLiteral("0000/00"), m, unbilled, error)) return std::nullopt;

    struct Month {
        Decimal in, back, used, stock;
        Decimal fabric[3][4]; // per part: shipped, billed, amount, unbilled
    };
    std::map<QString, Month> months;
    bool ok = true;
    for (const QStringList& r : yarn) {
        Month& x = months[r[0].trimmed()];
        x.in = num(r[1], &ok);
        x.back = num(r[2], &ok);
        // Use here is shipped plus loss plus sample, which the yarn listing shows apart: 300.00,
        // 10.00 and 5.00 give 315.00. Plain assignment is enough, as the query returns one row per
        // month.
        x.used = num(r[3], &ok) + num(r[4], &ok) + num(r[5], &ok);
        x.stock = num(r[6], &ok);
    }
    for (const QStringList& r : ask) {
        // Billing comes as one row per round, so the rounds of the same part must be added up
        // within the month.
        Decimal* f = months[r[0].trimmed()].fabric[group(r[3])];
        f[0] += num(r[4], &ok);
        f[1] += num(r[5], &ok);
        f[2] += num(r[6], &ok);
    }
    for (const auto& [month, rounds] : unbilled)
        for (const auto& [round, kgs] : rounds) {
            // The text before the bar is the WS_SERL. A round whose worksheet is gone falls to
            // trims, as its billing row does through its null part, so both stay in the same
            // block.
            const auto part = partOf.find(round.section(QLatin1Char('|'), 0, 0));
            months[month].fabric[part == partOf.end() ? 1 : part->second][3] += kgs;
        }
    // Tested after the last figure and before any row is built, so no partial history leaves.
    if (!ok) return (*error = po + fnWorkText(kMonthlyNotNumberText), std::nullopt);
    const QString styleNo = style.empty() ? QString() : style.front()[0];
    StatementRows out;
    // The map keeps the months in ascending order. Six leading fields, three parts of four figures
    // and the stock make 19 fields.
    for (const auto& [month, x] : months) {
        QStringList row{month, customer.trimmed(), styleNo, kg(x.in), kg(x.back), kg(x.used)};
        for (const auto& f : x.fabric) row << kg(f[0]) << kg(f[1]) << f[2].text(0) << kg(f[3]);
        row << kg(x.stock);
        out.push_back(row);
    }
    return out;
}

void sbRegisterStatementQueries(db::Registry& registry)
{
    // Each count equals the number of fields its function puts in a row; a field added there has
    // to be counted here too.
    sbRegisterListing(registry, "KNTQ0703_1", 20, fnStatementBilling);
    sbRegisterListing(registry, "KNTQ0703_2", 15, fnStatementYarn);
    sbRegisterListing(registry, "KNTQ0703_3", 19, fnStatementHistory);
}

} // namespace settlement

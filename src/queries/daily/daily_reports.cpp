// The kinds of the daily report, each its figures' statement and its columns; the frame
// (daily_report_frame.h) groups, orders and totals them.
#include "queries/daily/daily_report_frame.h"
#include "queries/daily/daily_reports_fabric.h"
#include "queries/daily/daily_reports_yarn.h"

#include <map>
#include <tuple>

#include "db/connection.h"
#include "db/registry.h"
#include "db/db_session.h"
#include "db/result_set.h"
#include "fabric/shipped_kg.h"
#include "settlement/settlement_rules.h"

namespace queries {
namespace {

using data::Decimal;

std::vector<db::Value> texts(std::initializer_list<QString> values)
{
    std::vector<db::Value> out;
    for (const QString& v : values) out.emplace_back(v.toStdString());
    return out;
}

// RPT_ORD, from the quantity log of the rounds (MK_WS_CHANGE): a round's first log row is its
// first quantity (작지), a later rise on the day an addition (추가), a later fall a cancellation
// (캔슬, positive); the month's net before the day the sum of every change from its first day.
// The amounts are each row's kilograms times its own dollar price.
DailyReportFigures orderFigures(const DailyReportCall& call)
{
    const QString first = QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM MK_WS_CHANGE E WHERE E.PO_NO = X.PO_NO AND E.COM_CODE = X.COM_CODE"
                                         " AND E.WS_SERL = X.WS_SERL AND E.STEP = X.STEP AND E.INS_DATE < X.INS_DATE) THEN 0 ELSE 1 END");
    const QString jak = QStringLiteral("CASE WHEN L.CHANGE_DATE = ? AND L.FIRST_LOG = 1 THEN L.DIFF_YARN ELSE 0 END");
    const QString add = QStringLiteral("CASE WHEN L.CHANGE_DATE = ? AND L.FIRST_LOG = 0 AND L.DIFF_YARN > 0 THEN L.DIFF_YARN ELSE 0 END");
    const QString cut = QStringLiteral("CASE WHEN L.CHANGE_DATE = ? AND L.FIRST_LOG = 0 AND L.DIFF_YARN < 0 THEN -L.DIFF_YARN ELSE 0 END");
    const QString prev = QStringLiteral("CASE WHEN L.CHANGE_DATE < ? THEN L.DIFF_YARN ELSE 0 END");
    const QString price = QStringLiteral(" * ISNULL(L.UNIT_PRICE, 0)");
    DailyReportFigures f;
    f.sql = QStringLiteral("SELECT L.COM_CODE, L.PO_NO, L.WS_SERL, ") + jak + QStringLiteral(" AS F0, ") + add + QStringLiteral(" AS F1, ") + cut
        + QStringLiteral(" AS F2, ") + prev + QStringLiteral(" AS F3, (") + jak + QStringLiteral(")") + price + QStringLiteral(" AS F4, (") + add
        + QStringLiteral(")") + price + QStringLiteral(" AS F5, (") + cut + QStringLiteral(")") + price + QStringLiteral(" AS F6, (") + prev
        + QStringLiteral(")") + price + QStringLiteral(" AS F7 FROM (SELECT X.PO_NO, X.COM_CODE, X.WS_SERL, X.CHANGE_DATE, X.DIFF_YARN, X.UNIT_PRICE, ")
        + first + QStringLiteral(" AS FIRST_LOG FROM MK_WS_CHANGE X WHERE X.CHANGE_DATE >= ? AND X.CHANGE_DATE <= ?) L");
    const QString& d = call.day;
    f.params = texts({d, d, d, d, d, d, d, d, call.monthFirst, d});
    return f;
}

std::vector<Decimal> orderColumns(const std::vector<Decimal>& s)
{
    const Decimal day = s[0] + s[1] - s[2];
    const Decimal dayAmount = s[4] + s[5] - s[6];
    return {s[3], s[0], s[1], s[2], day, s[3] + day, s[7], s[4], s[5], s[6], dayAmount, s[7] + dayAmount};
}

// RPT_MISU_2, every item of the receivables (KNTQ08_RECEIVABLE, level 6) as of the day and as of the
// day before, the VAT apart (two calls), so that each figure is the receivables' own:
//  0 전일미수금 outstanding at the end of the day before (VAT in), 2 청구금 and 4 청구부가세 billed in
//  the day's month, 6 입금 and 8 입금부가세 deposited and claimed up to the day less up to the day
//  before, 10 미수금 outstanding at the end of the day;
// the odd columns the dollar ledger's part (MK_MONTH_ASK_US): 1 and 11 its amounts of the months up
// to the day before's and the day's month less the deposits on its rounds up to that day, each
// deposit's dong converted at the rate of its day (EX_RATE.VND_2) and rounded once to the cent;
// 3 and 5 billed in the month; 7 and 9 the day's deposits so converted.
using Bucket = std::tuple<QString, QString, QString>; // customer, style, fabric group
using Buckets = std::map<Bucket, std::vector<Decimal>>;

Decimal number(const db::ResultSet& rs, std::size_t r, int c) { return Decimal::parse(rs.text(r, c)).value_or(Decimal(0)); }

std::vector<Decimal>& bucketOf(Buckets& b, const QString& customer, const QString& po, const QString& group, int width)
{
    std::vector<Decimal>& f = b[{customer.trimmed(), po.trimmed(), group.trimmed()}];
    f.resize(std::size_t(width), Decimal(0));
    return f;
}

// One item of the receivables: its month, billed and deposited-and-claimed amounts without VAT
// and their VAT, and what is outstanding (VAT in).
struct Receivable {
    QString month;
    Decimal billed, paid, billedTax, paidTax, outstanding;
};

// The receivables' items as of `day` (`itemKind` "" every item, "1" the knitting fees), each
// handed to `add`; one call of the procedure with the VAT apart.
void receivablesAt(db::Connection& c, const DailyReportCall& call, const QString& day, const QString& itemKind, int width, Buckets& out,
                   const std::function<void(std::vector<Decimal>&, const Receivable&)>& add)
{
    std::vector<db::Value> args = texts({day, call.customer, QString(), QString(), QString(), QString(), QString(), itemKind, QString(),
                                         QString(), QString(), QString(), QStringLiteral("6"), QStringLiteral("2"), QString()});
    // Called as the registry holds it: the values go to it as values, never as SQL text.
    const db::Procedure* receivables = db::Registry::instance().procedure("KNTQ08_RECEIVABLE");
    if (!receivables) throw db::ProcedureError("KNTQ08_RECEIVABLE is not installed");
    db::ProcedureContext ctx(c, args);
    (*receivables)(ctx);
    if (ctx.results().empty()) return;
    const db::ResultSet& rs = ctx.results().back();
    for (std::size_t r = 0; r < rs.rowCount(); ++r)
        add(bucketOf(out, rs.text(r, 0), rs.text(r, 8), rs.text(r, 10), width),
            {rs.text(r, 12).trimmed(), number(rs, r, 19), number(rs, r, 20) + number(rs, r, 21), number(rs, r, 27),
             number(rs, r, 28) + number(rs, r, 29), number(rs, r, 22) + number(rs, r, 30)});
}

// Where the dollar ledger's figures go (-1: not wanted).
struct DollarSlots {
    int before = -1, billed = -1, billedTax = -1, paid = -1, paidTax = -1, after = -1;
    int billedFromJanuary = -1; // the months of the day's year up to its month, money only
};

// The dollar ledger (MK_MONTH_ASK_US) of the months up to the day's, its rounds' fabric group by
// the worksheet, less the deposits and claims on its rounds, each deposit's dong at its day's rate
// (EX_RATE.VND_2) rounded once to the cent; a deposit without its day's rate refuses the report.
void dollarLedger(db::Connection& c, const DailyReportCall& call, Buckets& b, int width, const DollarSlots& to)
{
    const QString month = call.day.left(7), monthBefore = call.dayBefore.left(7), january = call.day.left(4) + QStringLiteral("/01");
    const auto put = [](std::vector<Decimal>& f, int slot, const Decimal& v) {
        if (slot >= 0) f[std::size_t(slot)] = f[std::size_t(slot)] + v;
    };
    std::vector<db::Value> params = texts({month});
    QString customer;
    if (!call.customer.isEmpty()) {
        customer = QStringLiteral(" AND A.COM_CODE = ?");
        params.emplace_back(call.customer.toStdString());
    }
    const std::vector<db::ResultSet> ledger = c.run(
        (QStringLiteral("SELECT A.COM_CODE, A.PO_NO, ISNULL(WS.TG_CODE, ''), A.YYYYMM, ISNULL(A.ASK_MONEY, 0), ISNULL(A.ASK_TAX, 0) FROM MK_MONTH_ASK_US A "
                        "LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = A.PO_NO AND WS.COM_CODE = A.COM_CODE AND WS.WS_SERL = A.WS_SERL WHERE A.YYYYMM <= ?")
         + customer)
            .toStdString(),
        params);
    if (!ledger.empty())
        for (std::size_t r = 0; r < ledger.back().rowCount(); ++r) {
            const db::ResultSet& rs = ledger.back();
            std::vector<Decimal>& f = bucketOf(b, rs.text(r, 0), rs.text(r, 1), rs.text(r, 2), width);
            const QString m = rs.text(r, 3).trimmed();
            const Decimal money = number(rs, r, 4), tax = number(rs, r, 5);
            put(f, to.after, money + tax);
            if (m <= monthBefore) put(f, to.before, money + tax);
            if (m == month) put(f, to.billed, money), put(f, to.billedTax, tax);
            if (m >= january) put(f, to.billedFromJanuary, money);
        }
    // The deposits and claims on the ledger's rounds up to the day, each once (a round may have a
    // ledger row of several kinds) and at its day's rate.
    params.insert(params.begin() + 1, db::Value(call.day.toStdString()));
    const std::vector<db::ResultSet> paid = c.run(
        (QStringLiteral("SELECT D.COM_CODE, D.PO_NO, ISNULL(WS.TG_CODE, ''), D.INCOME_DATE, ISNULL(D.INCOME_MONEY, 0) + ISNULL(D.CLAIM_MONEY, 0), "
                        "ISNULL(D.INCOME_TAX, 0) + ISNULL(D.CLAIM_TAX, 0), R.VND_2 FROM MK_INCOME_WS D "
                        "LEFT JOIN EX_RATE R ON R.STD_DATE = D.INCOME_DATE "
                        "LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = D.PO_NO AND WS.COM_CODE = D.COM_CODE AND WS.WS_SERL = D.WS_SERL "
                        "WHERE D.YYYYMM <= ? AND D.INCOME_DATE <= ? AND EXISTS (SELECT 1 FROM MK_MONTH_ASK_US A WHERE A.YYYYMM = D.YYYYMM "
                        "AND A.PO_NO = D.PO_NO AND A.COM_CODE = D.COM_CODE AND A.WS_SERL = D.WS_SERL AND A.STEP = D.STEP)")
         + QString(customer).replace(QStringLiteral("A.COM_CODE"), QStringLiteral("D.COM_CODE")))
            .toStdString(),
        params);
    if (!paid.empty())
        for (std::size_t r = 0; r < paid.back().rowCount(); ++r) {
            const db::ResultSet& rs = paid.back();
            const QString on = rs.text(r, 3).trimmed();
            const auto rate = Decimal::parse(rs.text(r, 6));
            const auto dollars = [&](const Decimal& dong) {
                const auto m = rate ? data::Money::quotient(dong, *rate, data::Currency::USD) : std::nullopt;
                if (!m) throw db::ProcedureError((on + QStringLiteral("일 입금 환율정보가 없습니다")).toStdString());
                return m->value();
            };
            const Decimal money = dollars(number(rs, r, 4)), tax = dollars(number(rs, r, 5));
            std::vector<Decimal>& f = bucketOf(b, rs.text(r, 0), rs.text(r, 1), rs.text(r, 2), width);
            put(f, to.after, -(money + tax));
            if (on <= call.dayBefore) put(f, to.before, -(money + tax));
            if (on == call.day) put(f, to.paid, money), put(f, to.paidTax, tax);
        }
}

std::vector<DailyFigureRow> rowsOf(const Buckets& b)
{
    std::vector<DailyFigureRow> out;
    for (const auto& [key, f] : b) out.push_back({std::get<0>(key), std::get<1>(key), std::get<2>(key), f});
    return out;
}

std::vector<DailyFigureRow> allReceivables(db::Connection& c, const DailyReportCall& call)
{
    Buckets b;
    const QString month = call.day.left(7);
    const QString all;
    receivablesAt(c, call, call.day, all, 12, b, [&](std::vector<Decimal>& f, const Receivable& r) {
        if (r.month == month) f[2] += r.billed, f[4] += r.billedTax;
        f[6] += r.paid, f[8] += r.paidTax;
        f[10] += r.outstanding;
    });
    receivablesAt(c, call, call.dayBefore, all, 12, b, [&](std::vector<Decimal>& f, const Receivable& r) {
        f[6] -= r.paid, f[8] -= r.paidTax;
        f[0] += r.outstanding;
    });
    dollarLedger(c, call, b, 12, {.before = 1, .billed = 3, .billedTax = 5, .paid = 7, .paidTax = 9, .after = 11});
    return rowsOf(b);
}

// RPT_MISU_1, the knitting fees: 0 shipped in the day's month up to the day (signed kilograms of
// the lot lines), 1 and 2 their amounts: dong at the round's VND_PRICE, else its dollar price at
// the customer's basis rate of the latest rate day on or before the day (settlement_rules.h), and
// dollars at its dollar price; 3 to 5 billed in the month (kilograms and dong of MK_MONTH_ASK,
// dollars of the dollar ledger), 6 to 8 the same from January; 9 outstanding at the end of the day
// before (item "1" of the receivables, VAT in) and 10 the dollar ledger's; 11 deposited and claimed
// on the day (VAT in) and 12 the same in dollars at the day's rate.
std::vector<DailyFigureRow> knittingFees(db::Connection& c, const DailyReportCall& call)
{
    Buckets b;
    const QString month = call.day.left(7), january = call.day.left(4) + QStringLiteral("/01"), fees = QStringLiteral("1");
    constexpr int w = 13;
    receivablesAt(c, call, call.dayBefore, fees, w, b, [&](std::vector<Decimal>& f, const Receivable& r) {
        f[9] += r.outstanding;
        f[11] -= r.paid + r.paidTax;
    });
    receivablesAt(c, call, call.day, fees, w, b, [&](std::vector<Decimal>& f, const Receivable& r) { f[11] += r.paid + r.paidTax; });
    dollarLedger(c, call, b, w, {.before = 10, .billed = 5, .paid = 12, .paidTax = 12, .billedFromJanuary = 8});

    std::vector<db::Value> params = texts({january, month});
    QString customer;
    if (!call.customer.isEmpty()) {
        customer = QStringLiteral(" AND A.COM_CODE = ?");
        params.emplace_back(call.customer.toStdString());
    }
    const std::vector<db::ResultSet> billed = c.run(
        (QStringLiteral("SELECT A.COM_CODE, A.PO_NO, ISNULL(WS.TG_CODE, ''), A.YYYYMM, ISNULL(A.ASK_KG, 0), ISNULL(A.ASK_MONEY, 0) FROM MK_MONTH_ASK A "
                        "LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = A.PO_NO AND WS.COM_CODE = A.COM_CODE AND WS.WS_SERL = A.WS_SERL "
                        "WHERE A.YYYYMM >= ? AND A.YYYYMM <= ?")
         + customer)
            .toStdString(),
        params);
    if (!billed.empty())
        for (std::size_t r = 0; r < billed.back().rowCount(); ++r) {
            const db::ResultSet& rs = billed.back();
            std::vector<Decimal>& f = bucketOf(b, rs.text(r, 0), rs.text(r, 1), rs.text(r, 2), w);
            const Decimal kg = number(rs, r, 4), dong = number(rs, r, 5);
            f[6] = f[6] + kg, f[7] = f[7] + dong;
            if (rs.text(r, 3).trimmed() == month) f[3] = f[3] + kg, f[4] = f[4] + dong;
        }

    // The month's shipments up to the day, per round with its prices.
    std::vector<db::Value> shipParams = texts({call.monthFirst, call.day});
    if (!call.customer.isEmpty()) shipParams.emplace_back(call.customer.toStdString());
    const std::vector<db::ResultSet> shipped = c.run(
        (QStringLiteral("SELECT L.COM_CODE, L.PO_NO, ISNULL(WS.TG_CODE, ''), SUM(") + fabric::fnSignedLineKg(QStringLiteral("L"))
         + QStringLiteral("), ISNULL(R.VND_PRICE, 0), ISNULL(R.UNIT_PRICE, 0) FROM MK_CHULHA_LOT L "
                          "LEFT JOIN MK_WS_STYLE R ON R.PO_NO = L.PO_NO AND R.COM_CODE = L.COM_CODE AND R.WS_SERL = L.WS_SERL AND R.STEP = L.STEP "
                          "LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = L.PO_NO AND WS.COM_CODE = L.COM_CODE AND WS.WS_SERL = L.WS_SERL "
                          "WHERE L.CHULHA_DATE >= ? AND L.CHULHA_DATE <= ?")
         + QString(customer).replace(QStringLiteral("A.COM_CODE"), QStringLiteral("L.COM_CODE"))
         + QStringLiteral(" GROUP BY L.COM_CODE, L.PO_NO, L.WS_SERL, L.STEP, WS.TG_CODE, R.VND_PRICE, R.UNIT_PRICE"))
            .toStdString(),
        shipParams);
    const auto rateOf = fnDailyRateOf(c, call.day);
    if (!shipped.empty())
        for (std::size_t r = 0; r < shipped.back().rowCount(); ++r) {
            const db::ResultSet& rs = shipped.back();
            const QString who = rs.text(r, 0).trimmed();
            std::vector<Decimal>& f = bucketOf(b, who, rs.text(r, 1), rs.text(r, 2), w);
            const Decimal kg = number(rs, r, 3), vnd = number(rs, r, 4), usd = number(rs, r, 5);
            f[0] = f[0] + kg;
            f[1] = f[1] + kg * (vnd.sign() > 0 ? vnd : usd * rateOf(who));
            f[2] = f[2] + kg * usd;
        }
    return rowsOf(b);
}

std::vector<Decimal> asTheyAre(const std::vector<Decimal>& s) { return s; }

} // namespace

const std::vector<DailyReportKind>& fnDailyReportKinds()
{
    static const std::vector<DailyReportKind> kinds = [] {
        std::vector<DailyReportKind> k;
        k.push_back({.name = "RPT_ORD", .baseCount = 8, .decimals = std::vector<int>(12, 2), .figures = orderFigures, .derive = orderColumns});
        k.push_back({.name = "RPT_MISU_2",
                     .baseCount = 12,
                     .decimals = std::vector<int>{0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2},
                     .figures = nullptr,
                     .rows = allReceivables,
                     .derive = asTheyAre});
        k.push_back({.name = "RPT_MISU_1",
                     .baseCount = 13,
                     .decimals = std::vector<int>{2, 0, 2, 2, 0, 2, 2, 0, 2, 0, 2, 0, 2},
                     .figures = nullptr,
                     .rows = knittingFees,
                     .derive = asTheyAre});
        k.push_back(fnDailyProductionKind());
        k.push_back(fnDailyShipmentKind());
        sbAddYarnReportKinds(k);
        return k;
    }();
    return kinds;
}

} // namespace queries

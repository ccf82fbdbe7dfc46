// The kinds of the daily report, each its figures' statement and its columns; the frame
// (daily_report_frame.h) groups, orders and totals them.
#include "queries/daily/daily_report_frame.h"

#include <map>
#include <tuple>

#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"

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
// day before, with and without VAT, so that each figure is the receivables' own:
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

void receivablesAt(db::Connection& c, const DailyReportCall& call, const QString& day, bool vat, Buckets& out,
                   const std::function<void(std::vector<Decimal>&, const QString& month, const Decimal& billed, const Decimal& paid,
                                            const Decimal& outstanding)>& add)
{
    std::vector<db::Value> args = texts({day, call.customer, QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                                         QString(), QString(), QString(), QStringLiteral("6"), vat ? QStringLiteral("1") : QStringLiteral("0"),
                                         QString()});
    // Called as the registry holds it: the values go to it as values, never as SQL text.
    const db::Procedure* receivables = db::Registry::instance().procedure("KNTQ08_RECEIVABLE");
    if (!receivables) throw db::ProcedureError("KNTQ08_RECEIVABLE is not installed");
    db::ProcedureContext ctx(c, args);
    (*receivables)(ctx);
    if (ctx.results().empty()) return;
    const db::ResultSet& rs = ctx.results().back();
    for (std::size_t r = 0; r < rs.rowCount(); ++r) {
        std::vector<Decimal>& f = out[{rs.text(r, 0).trimmed(), rs.text(r, 8).trimmed(), rs.text(r, 10).trimmed()}];
        f.resize(12, Decimal(0));
        add(f, rs.text(r, 12).trimmed(), number(rs, r, 19), number(rs, r, 20) + number(rs, r, 21), number(rs, r, 22));
    }
}

std::vector<DailyFigureRow> allReceivables(db::Connection& c, const DailyReportCall& call)
{
    Buckets b;
    const QString month = call.day.left(7);
    receivablesAt(c, call, call.day, false, b, [&](std::vector<Decimal>& f, const QString& m, const Decimal& billed, const Decimal& paid, const Decimal&) {
        if (m == month) f[2] = f[2] + billed, f[4] = f[4] - billed;
        f[6] = f[6] + paid;
        f[8] = f[8] - paid;
    });
    receivablesAt(c, call, call.day, true, b, [&](std::vector<Decimal>& f, const QString& m, const Decimal& billed, const Decimal& paid, const Decimal& out) {
        if (m == month) f[4] = f[4] + billed;
        f[8] = f[8] + paid;
        f[10] = f[10] + out;
    });
    receivablesAt(c, call, call.dayBefore, false, b, [&](std::vector<Decimal>& f, const QString&, const Decimal&, const Decimal& paid, const Decimal&) {
        f[6] = f[6] - paid;
        f[8] = f[8] + paid;
    });
    receivablesAt(c, call, call.dayBefore, true, b, [&](std::vector<Decimal>& f, const QString&, const Decimal&, const Decimal& paid, const Decimal& out) {
        f[8] = f[8] - paid;
        f[0] = f[0] + out;
    });

    // The dollar ledger of the months up to the day's, its rounds' fabric group by the worksheet.
    std::vector<db::Value> params = texts({month});
    QString customer;
    if (!call.customer.isEmpty()) {
        customer = QStringLiteral(" AND A.COM_CODE = ?");
        params.emplace_back(call.customer.toStdString());
    }
    const auto bucket = [&](const db::ResultSet& rs, std::size_t r) -> std::vector<Decimal>& {
        std::vector<Decimal>& f = b[{rs.text(r, 0).trimmed(), rs.text(r, 1).trimmed(), rs.text(r, 2).trimmed()}];
        f.resize(12, Decimal(0));
        return f;
    };
    const QString monthBefore = call.dayBefore.left(7);
    const std::vector<db::ResultSet> ledger = c.run(
        (QStringLiteral("SELECT A.COM_CODE, A.PO_NO, ISNULL(WS.TG_CODE, ''), A.YYYYMM, ISNULL(A.ASK_MONEY, 0), ISNULL(A.ASK_TAX, 0) FROM MK_MONTH_ASK_US A "
                        "LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = A.PO_NO AND WS.COM_CODE = A.COM_CODE AND WS.WS_SERL = A.WS_SERL WHERE A.YYYYMM <= ?")
         + customer)
            .toStdString(),
        params);
    if (!ledger.empty())
        for (std::size_t r = 0; r < ledger.back().rowCount(); ++r) {
            const db::ResultSet& rs = ledger.back();
            std::vector<Decimal>& f = bucket(rs, r);
            const QString m = rs.text(r, 3).trimmed();
            const Decimal money = number(rs, r, 4), tax = number(rs, r, 5);
            f[11] = f[11] + money + tax;
            if (m <= monthBefore) f[1] = f[1] + money + tax;
            if (m == month) f[3] = f[3] + money, f[5] = f[5] + tax;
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
            std::vector<Decimal>& f = bucket(rs, r);
            f[11] = f[11] - money - tax;
            if (on <= call.dayBefore) f[1] = f[1] - money - tax;
            if (on == call.day) f[7] = f[7] + money, f[9] = f[9] + tax;
        }

    std::vector<DailyFigureRow> out;
    for (auto& [key, f] : b) out.push_back({std::get<0>(key), std::get<1>(key), std::get<2>(key), f});
    return out;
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
        return k;
    }();
    return kinds;
}

} // namespace queries

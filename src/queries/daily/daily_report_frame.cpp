/*
 * Turns a daily report call of five text arguments into result rows. The arguments are checked and
 * completed with derived days, the kind supplies base figures, and one grouped statement sums them
 * per customer or fabric group. Figures come either as a SQL text with parameters or as C++ rows,
 * which pass through a temporary table so that the same grouping reads both. The kind's derive
 * function then makes the shown columns from the sums, and a total row closes the result.
 */
#include "queries/daily/daily_report_frame.h"

#include <QDate>
#include <map>

#include "app/language.h"
#include "data/dates.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "settlement/settlement_rules.h"

namespace queries {

// The checks run in order and the first to fail sets the message. A caller tells failure by the
// non-empty error, since the returned call is then merely empty.
DailyReportCall fnDailyReportCall(const std::vector<db::Value>& args, QString* error)
{
    auto arg = [&](std::size_t i) {
        return i < args.size() ? QString::fromStdString(db::valueToText(args[i])).trimmed() : QString();
    };
    const QString day = arg(0);
    QString why;
    if (args.size() != 5)
        why = fnWorkText({"일일보고서는 기준일자, 양식, 진행구분, 집계구분, 거래처 다섯 값으로 조회합니다.",
                          "Báo cáo hằng ngày được tra cứu với năm giá trị: ngày chuẩn, mẫu, loại tiến độ, loại tổng hợp, khách hàng."});
    else if (!data::fnIsStrictDate(day))
        why = fnWorkText({"기준일자가 날짜(YYYY/MM/DD)가 아닙니다: ", "Ngày chuẩn không phải là ngày (YYYY/MM/DD): "}) + day;
    else if (arg(1) != QLatin1String("1"))
        why = fnWorkText({"일일보고서의 양식은 '1'뿐입니다: ", "Mẫu của báo cáo hằng ngày chỉ có '1': "}) + arg(1);
    else if (arg(2) != QLatin1String("1") && arg(2) != QLatin1String("2") && arg(2) != QLatin1String("3"))
        why = fnWorkText({"진행구분은 '1', '2', '3' 중 하나입니다: ", "Loại tiến độ là một trong '1', '2', '3': "}) + arg(2);
    else if (arg(3) != QLatin1String("1") && arg(3) != QLatin1String("2"))
        why = fnWorkText({"집계구분은 '1'(거래처 별) 또는 '2'(품목별)입니다: ", "Loại tổng hợp là '1' (theo khách hàng) hoặc '2' (theo mặt hàng): "}) + arg(3);
    if (!why.isEmpty()) {
        if (error) *error = why;
        return {};
    }
    const QDate d = data::fnReadDate(day);
    DailyReportCall call;
    call.day = day;
    // For 1 May 2024 this is that same day while the day before is 30 April, so the two can fall
    // in different months.
    call.monthFirst = data::fnDateText(QDate(d.year(), d.month(), 1));
    call.dayBefore = data::fnDateText(d.addDays(-1));
    call.progress = arg(2);
    call.perCustomer = arg(3) == QLatin1String("1");
    call.customer = arg(4);
    return call;
}

// Copies of the returned function share one session and one cache, so a customer's basis and rate
// are looked up once. A failure throws and is not cached, so a later call tries again. The
// connection must already be owned by a shared_ptr for shared_from_this to work.
std::function<data::Decimal(const QString&)> fnDailyRateOf(db::Connection& c, const QString& day)
{
    auto session = std::make_shared<db::DbSession>(c.shared_from_this());
    auto rates = std::make_shared<std::map<QString, data::Decimal>>();
    return [session, rates, day](const QString& who) {
        const auto it = rates->find(who);
        if (it != rates->end()) return it->second;
        QString error;
        const std::optional<QString> basis = settlement::fnCustomerRateBasis(*session, who, &error);
        const std::optional<data::Decimal> rate = basis ? settlement::fnDongRateOn(*session, day, *basis, &error) : std::nullopt;
        if (!rate) throw db::ProcedureError(error.toStdString());
        return (*rates)[who] = *rate;
    };
}

// For 30 and 120 this gives 30 * 100 / 120 = 25; where no quotient can be formed the result is 0.
data::Decimal fnDailyPercent(const data::Decimal& a, const data::Decimal& b)
{
    const auto q = data::Money::quotient(a * data::Decimal(100), b, data::Currency::USD);
    return q ? q->value() : data::Decimal(0);
}

namespace {

const char* const kWorkTable = "#KNT_DR_FIG";
const char* const kDropWorkTable = "DROP TABLE IF EXISTS #KNT_DR_FIG";

// The C++ rows into the work table, read by the frame as a kind's figures.
DailyReportFigures workTable(db::Connection& c, const DailyReportKind& kind, const std::vector<DailyFigureRow>& rows)
{
    QString columns, marks;
    for (int i = 0; i < kind.baseCount; ++i) {
        columns += QStringLiteral(", F%1 DECIMAL(18,4)").arg(i);
        marks += QStringLiteral(", ?");
    }
    // Clears a table left on this connection by an earlier run, since CREATE TABLE would fail on
    // an existing name.
    c.run(kDropWorkTable);
    c.run((QStringLiteral("CREATE TABLE ") + QLatin1String(kWorkTable)
           + QStringLiteral(" (COM_CODE VARCHAR(4), PO_NO VARCHAR(10), WS_SERL INT, TG_CODE VARCHAR(5)") + columns + QStringLiteral(")"))
              .toStdString());
    // WS_SERL is a constant 0 because these rows carry their own fabric group and are not joined
    // to a worksheet.
    const std::string insert = (QStringLiteral("INSERT INTO ") + QLatin1String(kWorkTable) + QStringLiteral(" VALUES (?, ?, 0, ?") + marks
                                + QStringLiteral(")"))
                                   .toStdString();
    std::vector<db::BatchItem> batches;
    for (const DailyFigureRow& r : rows) {
        std::vector<db::Value> v{r.customer.toStdString(), r.po.toStdString(), r.group.toStdString()};
        // A row with fewer figures than baseCount is padded with 0, so the values match the marks.
        for (int i = 0; i < kind.baseCount; ++i)
            v.emplace_back((std::size_t(i) < r.figures.size() ? r.figures[std::size_t(i)] : data::Decimal(0)).text().toStdString());
        batches.push_back({insert, std::move(v)});
    }
    if (!batches.empty()) c.runEach(batches);
    return {QStringLiteral("SELECT * FROM ") + QLatin1String(kWorkTable), {}};
}

db::ResultSet groupedRows(db::Connection& c, const DailyReportKind& kind, const DailyReportCall& call, const DailyReportFigures& f,
                          bool groupOnRows);

} // namespace

db::ResultSet fnDailyReportRows(db::Connection& c, const DailyReportKind& kind, const DailyReportCall& call)
{
    if (!kind.rows) return groupedRows(c, kind, call, kind.figures(call), false);
    const DailyReportFigures f = workTable(c, kind, kind.rows(c, call));
    try {
        // The sums are copied into their own ResultSet before the work table is dropped, so the
        // rows outlive it.
        db::ResultSet out = groupedRows(c, kind, call, f, true);
        c.run(kDropWorkTable);
        return out;
    } catch (...) {
        c.run(kDropWorkTable);
        throw;
    }
}

namespace {

// The figures per group, ordered, with the total row; `groupOnRows`: the fabric group is the
// rows' TG_CODE, not their worksheet's.
db::ResultSet groupedRows(db::Connection& c, const DailyReportKind& kind, const DailyReportCall& call, const DailyReportFigures& f,
                          bool groupOnRows)
{
    QString sums;
    // F0 is summed as S0 and stands in field 1, after the group's name; the reading loop below
    // relies on this order.
    for (int i = 0; i < kind.baseCount; ++i) sums += QStringLiteral(", ROUND(SUM(F.F%1), 4) AS S%1").arg(i);
    QString sql;
    // The inner join leaves out figures whose customer and PO number have no MK_JSTYLE row; the
    // left joins keep figures without a matching name, under an empty one.
    if (call.perCustomer)
        sql = QStringLiteral("SELECT ISNULL(C.SNAME, '') AS GNAME") + sums + QStringLiteral(" FROM (") + f.sql
            + QStringLiteral(") F INNER JOIN MK_JSTYLE J ON J.COM_CODE = F.COM_CODE AND J.PO_NO = F.PO_NO"
                             " LEFT JOIN TSL15 C ON C.CODE = F.COM_CODE");
    else if (groupOnRows)
        sql = QStringLiteral("SELECT ISNULL(TG.TG_NAME, '') AS GNAME") + sums + QStringLiteral(" FROM (") + f.sql
            + QStringLiteral(") F INNER JOIN MK_JSTYLE J ON J.COM_CODE = F.COM_CODE AND J.PO_NO = F.PO_NO"
                             " LEFT JOIN MK_TEXTILE_GROUP TG ON TG.TG_CODE = F.TG_CODE");
    else
        sql = QStringLiteral("SELECT ISNULL(TG.TG_NAME, '') AS GNAME") + sums + QStringLiteral(" FROM (") + f.sql
            + QStringLiteral(") F INNER JOIN MK_JSTYLE J ON J.COM_CODE = F.COM_CODE AND J.PO_NO = F.PO_NO"
                             " LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = F.PO_NO AND WS.COM_CODE = F.COM_CODE AND WS.WS_SERL = F.WS_SERL"
                             " LEFT JOIN MK_TEXTILE_GROUP TG ON TG.TG_CODE = WS.TG_CODE");
    // The figures' own parameters come first because their statement stands in FROM, ahead of the
    // customer's mark in WHERE.
    std::vector<db::Value> params = f.params;
    sql += QStringLiteral(" WHERE 1 = 1");
    // A null IS_OVER counts as in progress; progress 3 adds no condition and takes both.
    if (call.progress == QLatin1String("1"))
        sql += QStringLiteral(" AND ISNULL(J.IS_OVER, '') <> 'Y'");
    else if (call.progress == QLatin1String("2"))
        sql += QStringLiteral(" AND J.IS_OVER = 'Y'");
    if (!call.customer.isEmpty()) {
        sql += QStringLiteral(" AND F.COM_CODE = ?");
        params.emplace_back(call.customer.toStdString());
    }
    // The code is part of the grouping, so two customers or fabric groups of the same name stay
    // separate rows.
    if (call.perCustomer)
        sql += QStringLiteral(" GROUP BY F.COM_CODE, C.SNAME, C.ORDER_POINT"
                              " ORDER BY ISNULL(C.ORDER_POINT, 0) DESC, ISNULL(C.SNAME, ''), F.COM_CODE");
    else
        sql += QStringLiteral(" GROUP BY ISNULL(%1.TG_CODE, ''), TG.TG_NAME, TG.SORT_SEQ"
                              " ORDER BY ISNULL(TG.SORT_SEQ, 0), ISNULL(TG.TG_NAME, ''), ISNULL(%1.TG_CODE, '')")
                   .arg(groupOnRows ? QStringLiteral("F") : QStringLiteral("WS"));

    std::vector<db::ResultSet> results = c.run(sql.toStdString(), params);
    std::vector<std::string> names{"GNAME"};
    for (std::size_t i = 0; i < kind.decimals.size(); ++i) names.push_back("C" + std::to_string(i + 2));
    names.push_back("SORT1");
    names.push_back("SORT2");
    db::ResultSet out(names);
    if (results.empty()) return out;
    const db::ResultSet& rs = results.back();

    std::vector<data::Decimal> total(static_cast<std::size_t>(kind.baseCount), data::Decimal(0));
    auto addRow = [&](const QString& name, const std::vector<data::Decimal>& base, long long sort1, int sort2) {
        // Columns are derived from base sums for the total row too. With a percentage column, 30
        // of 120 and 50 of 80 total 80 of 200, which is 40, not 25 plus 62.5.
        const std::vector<data::Decimal> cols = kind.derive(base);
        std::vector<db::Value> row{db::Value(name.toStdString())};
        for (std::size_t i = 0; i < kind.decimals.size(); ++i) {
            const data::Decimal v = i < cols.size() ? cols[i] : data::Decimal(0);
            row.emplace_back(v.rounded(kind.decimals[i]).text(kind.decimals[i]).toStdString());
        }
        row.emplace_back(static_cast<std::int64_t>(sort1));
        row.emplace_back(static_cast<std::int64_t>(sort2));
        out.appendRow(row);
    };
    // Three groups get SORT1 1, 2, 3 with SORT2 0; the total then gets 4 and 1, which places it
    // last.
    long long position = 0;
    for (std::size_t r = 0; r < rs.rowCount(); ++r) {
        std::vector<data::Decimal> base;
        bool any = false;
        for (int i = 0; i < kind.baseCount; ++i) {
            const data::Decimal v = data::Decimal::parse(rs.text(r, i + 1)).value_or(data::Decimal(0));
            any = any || !v.isZero();
            base.push_back(v);
        }
        // Each figure is tested by itself, so 5 and -5 keep a group although they cancel out; a
        // skipped group uses up no position.
        if (!any) continue;
        for (int i = 0; i < kind.baseCount; ++i) total[i] = total[i] + base[i];
        addRow(rs.text(r, 0), base, ++position, 0);
    }
    // No group with a figure: no rows at all, so that the screen says there are none.
    if (position > 0) addRow(QStringLiteral("합  계"), total, position + 1, 1);
    return out;
}

} // namespace

void registerDailyReportProcedures(db::Registry& registry)
{
    // The handler holds a reference to its kind, so the list behind fnDailyReportKinds must live
    // as long as the registered procedures.
    for (const DailyReportKind& kind : fnDailyReportKinds())
        registry.addProcedure(kind.name, [&kind](db::ProcedureContext& ctx) {
            QString error;
            const DailyReportCall call = fnDailyReportCall(ctx.args(), &error);
            if (!error.isEmpty()) throw db::ProcedureError(error.toStdString());
            ctx.addResult(fnDailyReportRows(ctx.connection(), kind, call));
        });
}

} // namespace queries

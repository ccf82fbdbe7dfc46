// The defect queries at the mill's volume: KNTQ0510's statement for every grouping over the last
// month (target 1 s) and over the year (target 3 s), and the procedure KNTQ0502 over the last
// month (target 1 s). KNTQ0510 by check date (regular work) is also timed beside plain SQL
// written by hand for the same rows (side_by_side.h: medians of alternating rounds, their ratio;
// target 1.5 and under 1 s over the year). On the bench-volume database named by
// KNT_BENCH_VOLUME_DB (knt-admin bench-volume); without it on a few weeks of the same generators
// in a temporary file.
#include <benchmark/benchmark.h>

#include <QStringList>

#include <optional>

#include "db/connection.h"
#include "db/db_session.h"
#include "fabric/area.h"
#include "fabric/defects/defect_sum.h"
#include "platform/clock.h"
#include "side_by_side.h"
#include "volume_session.h"

namespace defects_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_defects", 30); }

QString daysAgo(int days) { return platform::Clock::today().addDays(-days).toString(QStringLiteral("yyyy/MM/dd")); }

// Arguments: the grouping (-1 to 10), the days of the period (30 or 365).
void BM_DefectSum(benchmark::State& state)
{
    db::DbSession& db = volume();
    fabric::DefectSumConditions c;
    c.from = daysAgo(int(state.range(1)));
    c.to = daysAgo(0);
    c.grouping = int(state.range(0));
    c.scope = QStringLiteral("1");
    std::vector<db::Value> params;
    const QString sql = fabric::fnDefectSumSql(c, db.connection()->isServer(), &params);
    const fabric::DefectSumReadSettings settings(*db.connection());
    int rows = 0;
    for (auto _ : state) {
        if (!db.OpenResult(sql, params)) {
            state.SkipWithError(db.ErrorText().toStdString().c_str());
            return;
        }
        rows = db.RecordCount();
        db.MClose();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_DefectSum)->ArgsProduct({benchmark::CreateDenseRange(-1, 10, 1), {30, 365}})->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_DefectDaily(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString call = QStringLiteral("EXEC KNTQ0502 '%1', '%2', '', '', '', '', '', '', 0, '', '', '', ''").arg(daysAgo(30), daysAgo(0));
    int rows = 0;
    for (auto _ : state) {
        if (!db.OpenResult(call)) {
            state.SkipWithError(db.ErrorText().toStdString().c_str());
            return;
        }
        rows = db.RecordCount();
        db.MClose();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_DefectDaily)->Unit(benchmark::kMillisecond)->Iterations(3);

// Regular work ("본작업") by check date over the last `days` days.
fabric::DefectSumConditions regularWorkByDate(int days)
{
    fabric::DefectSumConditions c;
    c.from = daysAgo(days);
    c.to = daysAgo(0);
    c.grouping = 0;
    c.scope = QStringLiteral("1");
    return c;
}

// KNTQ0510 by check date over the last `days` days, regular work ("본작업"), as the screen sends it
// beside the plain join of each inspection to its roll, order and style, summed per day.
void BM_DefectSumByDateSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const fabric::DefectSumConditions c = regularWorkByDate(int(state.range(0)));
    std::vector<db::Value> params;
    const QString sent = fabric::fnDefectSumSql(c, db.connection()->isServer(), &params);
    QString sums;
    for (const char* column : {"A.BF_OTHER", "A.BY_IP", "A.BP_YARN", "A.BF_FLO", "A.BF_ND", "A.BF_HN + A.BF_BG", "A.BF_ODP", "A.BF_CJ",
                               "A.BY_IY + A.BY_YB + A.BF_YKD + A.BF_TGMURA + A.BF_TAPEMURA", "A.BY_SSTS + A.BY_OTHER", "A.BY_MGG",
                               "A.BY_SSBS", "A.BY_SP", "A.BP_REPEAT + A.BP_CUT + A.BP_OTHER", "A.BP_OL", "A.BP_MS", "A.G_HN", "A.G_SJ",
                               "A.G_CJ", "A.G_SS", "A.G_MG", "A.G_YD", "A.G_BS", "A.G_SP", "A.G_SB", "A.G_OL"})
        sums += QStringLiteral(", SUM(%1)").arg(QLatin1String(column));
    // The defect columns are NOT NULL (default 0); every inspection of regular work met its roll.
    // Each backend's best form written by hand: a server joins the inspections to their rolls,
    // orders and styles (hashing, in parallel); on SQLite, which keeps the inspections' sums per
    // line and day (kept_defect_sums.h), the regular orders (grouped, so that it keeps them a table
    // of their own) and their lines' sums by the sums' key.
    const QString head = QStringLiteral(
        "SELECT A.CHECK_DATE, '', '', 0, '', COUNT(*), ISNULL(SUM(B.WEIGHT), 0), SUM(A.BAD_TOT), "
        "CASE WHEN ISNULL(SUM(B.WEIGHT), 0) <> 0 THEN SUM(A.BAD_TOT) * 100.0 / SUM(B.WEIGHT) ELSE 0 END") + sums + QStringLiteral(", '' ");
    // A server meets each inspection's roll by the rolls' upper-cased key (its index of its own):
    // the same rolls as the case-blind equality of the keys, which costs it a hash or probe under
    // its ICU collation per inspection.
    const QString roll = QStringLiteral("JOIN MK_DAYMAKE B ON UPPER(RTRIM(B.ROLL_NUM)) COLLATE BINARY = UPPER(RTRIM(A.ROLL_NUM)) COLLATE BINARY "
                                        "AND B.JOB_DATE = A.JOB_DATE AND B.MACH_CODE = A.MACH_CODE "
                                        "AND B.ORD_SERL = A.ORD_SERL AND B.DAY_GUBUN = A.DAY_GUBUN AND B.LOT_NO = A.LOT_NO ");
    const QString tail = QStringLiteral("WHERE A.CHECK_DATE BETWEEN ? AND ? GROUP BY A.CHECK_DATE ORDER BY 1");
    QString kept = QStringLiteral("SELECT S.CHECK_DATE, '', '', 0, '', SUM(S.CHECKS), SUM(S.WEIGHT) / 100.0, SUM(S.BAD_TOT) / 100.0, "
                                  "CASE WHEN SUM(S.WEIGHT) <> 0 THEN SUM(S.BAD_TOT) * 100.0 / SUM(S.WEIGHT) ELSE 0 END");
    for (const char* column : {"BF_OTHER", "BY_IP", "BP_YARN", "BF_FLO", "BF_ND", "BF_HN", "BF_ODP", "BF_CJ", "BF_YKD", "BY_SSTS", "BY_MGG",
                               "BY_SSBS", "BY_SP", "BP_OTHER", "BP_OL", "BP_MS"})
        kept += QStringLiteral(", SUM(S.%1) / 100.0").arg(QLatin1String(column));
    for (const char* column : {"G_HN", "G_SJ", "G_CJ", "G_SS", "G_MG", "G_YD", "G_BS", "G_SP", "G_SB", "G_OL"})
        kept += QStringLiteral(", SUM(S.%1)").arg(QLatin1String(column));
    kept += QStringLiteral(", '' FROM (SELECT C.ORDER_DATE, C.MACH_CODE, C.ORD_SERL, C.DAY_GUBUN FROM MK_DAY_ORDER C "
                           "JOIN MK_JSTYLE Z ON Z.COM_CODE = C.COM_CODE AND Z.PO_NO = C.PO_NO WHERE Z.STYLE_NO <> N'샘플' "
                           "GROUP BY C.ORDER_DATE, C.MACH_CODE, C.ORD_SERL, C.DAY_GUBUN) K "
                           "JOIN MK_CHECK_SUM S ON S.JOB_DATE = K.ORDER_DATE AND S.MACH_CODE = K.MACH_CODE AND S.ORD_SERL = K.ORD_SERL "
                           "AND S.DAY_GUBUN = K.DAY_GUBUN AND S.HAS_ROLL = 1 "
                           "WHERE S.CHECK_DATE BETWEEN ? AND ? GROUP BY S.CHECK_DATE ORDER BY 1");
    // Both backends keep the sums; KNT_BENCH_BY_INSPECTIONS=1 sums the inspections by hand instead
    // (the best plain SQL on a server before it kept them).
    const QString byHand = db.connection()->isServer() && qEnvironmentVariableIntValue("KNT_BENCH_BY_INSPECTIONS")
        ? head + QStringLiteral("FROM MK_CHECK A ") + roll
              + QStringLiteral("JOIN MK_DAY_ORDER C ON C.ORDER_DATE = B.JOB_DATE AND C.MACH_CODE = B.MACH_CODE "
                               "AND C.ORD_SERL = B.ORD_SERL AND C.DAY_GUBUN = B.DAY_GUBUN "
                               "JOIN MK_JSTYLE Z ON Z.COM_CODE = C.COM_CODE AND Z.PO_NO = C.PO_NO AND Z.STYLE_NO <> N'샘플' ")
              + tail
        : kept;
    const std::vector<db::Value> handParams{c.from.toStdString(), c.to.toStdString()};
    // Both under the screen's settings: the same server for both forms.
    const fabric::DefectSumReadSettings settings(*db.connection());
    fnSideBySide(state, [&] { return fnSideQuery(db, sent, params); }, [&] { return fnSideQuery(db, byHand, handParams); });
}
BENCHMARK(BM_DefectSumByDateSideBySide)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The report's columns after its grouping value, summed by hand from the sums kept per line and
// day (S): its kilograms are hundredths, its rolls the checks of lines that met their roll.
QString keptSumsColumns()
{
    QString out = QStringLiteral(", '', '', 0, '', SUM(CASE WHEN S.HAS_ROLL = 1 THEN S.CHECKS ELSE 0 END), "
                                 "ISNULL(SUM(S.WEIGHT), 0) / 100.0, ISNULL(SUM(S.BAD_TOT), 0) / 100.0, CASE WHEN ISNULL(SUM(S.WEIGHT), 0) <> 0 "
                                 "THEN ISNULL(SUM(S.BAD_TOT), 0) * 100.0 / SUM(S.WEIGHT) ELSE 0 END");
    for (const fabric::DefectSumCause& d : fabric::fnDefectSumCauses()) out += QStringLiteral(", SUM(S.%1) / 100.0").arg(QLatin1String(d.name));
    for (const char* n : fabric::fnCountColumns()) out += QStringLiteral(", SUM(S.%1)").arg(QLatin1String(n));
    return out + QStringLiteral(", ''");
}

// KNTQ0510 by check date over the last `days` days with the scope open ("전체": every inspection,
// those without a roll or order too), as the screen sends it, beside plain SQL over the same
// table, the sums kept per line and day, summed per day; both under the screen's read settings.
void BM_DefectSumOpenScopeSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    fabric::DefectSumConditions c = regularWorkByDate(int(state.range(0)));
    c.scope.clear();
    std::vector<db::Value> params;
    const QString sent = fabric::fnDefectSumSql(c, db.connection()->isServer(), &params);
    const QString byHand = QStringLiteral("SELECT S.CHECK_DATE") + keptSumsColumns()
        + QStringLiteral(" FROM MK_CHECK_SUM S WHERE S.CHECK_DATE BETWEEN ? AND ? GROUP BY S.CHECK_DATE ORDER BY 1");
    const std::vector<db::Value> handParams{c.from.toStdString(), c.to.toStdString()};
    const fabric::DefectSumReadSettings settings(*db.connection(), c);
    fnSideBySide(state, [&] { return fnSideQuery(db, sent, params); }, [&] { return fnSideQuery(db, byHand, handParams); });
}
BENCHMARK(BM_DefectSumOpenScopeSideBySide)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// One round of `sql`, the statement of `c`, under the screen's read settings for `c`.
SideRound screenRound(db::DbSession& db, const fabric::DefectSumConditions& c, const QString& sql, const std::vector<db::Value>& params)
{
    const fabric::DefectSumReadSettings settings(*db.connection(), c);
    return fnSideQuery(db, sql, params);
}

// KNTQ0510 with both scopes over the last `days` days grouped by a value of the order (1 customer,
// 2 style, 3 fabric group, 4 factory, 9 fabric name), as the screen sends it under its settings,
// beside plain SQL over the sums kept per line and day that joins only what the grouping reads,
// under the same settings; both backends.
void BM_DefectSumBothScopesSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    fabric::DefectSumConditions c = regularWorkByDate(int(state.range(1)));
    c.scope.clear();
    c.grouping = int(state.range(0));
    std::vector<db::Value> params;
    const QString sent = fabric::fnDefectSumSql(c, db.connection()->isServer(), &params);
    const QString order = QStringLiteral(" LEFT JOIN MK_DAY_ORDER C ON S.HAS_ROLL = 1 AND C.ORDER_DATE = S.JOB_DATE AND C.MACH_CODE = S.MACH_CODE "
                                         "AND C.ORD_SERL = S.ORD_SERL AND C.DAY_GUBUN = S.DAY_GUBUN");
    const QString worksheet = QStringLiteral(" LEFT JOIN MK_WORKSHEET Y ON Y.COM_CODE = C.COM_CODE AND Y.PO_NO = C.PO_NO AND Y.WS_SERL = C.WS_SERL");
    QString value, groupBy, orderBy = QStringLiteral("1"), joins;
    switch (c.grouping) {
    case 1:
        value = groupBy = QStringLiteral("A.SNAME");
        joins = order + QStringLiteral(" LEFT JOIN TSL15 A ON A.CODE = C.COM_CODE");
        break;
    case 2:
        value = groupBy = QStringLiteral("Z.STYLE_NO");
        joins = order + QStringLiteral(" LEFT JOIN MK_JSTYLE Z ON Z.COM_CODE = C.COM_CODE AND Z.PO_NO = C.PO_NO");
        break;
    case 3:
        value = QStringLiteral("D.TG_NAME");
        groupBy = QStringLiteral("D.TG_NAME, D.SORT_SEQ");
        orderBy = QStringLiteral("D.SORT_SEQ");
        joins = order + worksheet + QStringLiteral(" LEFT JOIN MK_TEXTILE_GROUP D ON D.TG_CODE = Y.TG_CODE");
        break;
    case 4:
        value = groupBy = QStringLiteral("F.FT_NAME");
        joins = QStringLiteral(" LEFT JOIN MK_MACHINE E ON S.HAS_ROLL = 1 AND E.MACH_CODE = S.MACH_CODE LEFT JOIN MK_FACTORY F ON F.FT_CODE = E.FT_CODE");
        break;
    default: {
        const QString tg = QStringLiteral("ISNULL(Y.TG_CODE, Y1.TG_CODE)"), tf = QStringLiteral("ISNULL(Y.TF_CODE, Y1.TF_CODE)");
        value = groupBy = QStringLiteral("ISNULL(Y.YARN_GUBUN, ISNULL(Y1.YARN_GUBUN, '')) + ' ' + ISNULL(G.TFS_NAME, '') + "
                                         "CASE WHEN ISNULL(G.TFS_NAME, '') = '' THEN '' ELSE ' ' END + ISNULL(H.TF_NAME, '')");
        joins = order + worksheet
            + QStringLiteral(" LEFT JOIN SMP_REQ Y1 ON Y1.SMP_NO = C.SMP_NO AND Y1.BODY_GUBUN = C.BODY_GUBUN AND Y1.SERL = C.WS_SERL"
                             " LEFT JOIN MK_TEXTILE_FORMATION G ON G.TG_CODE = %1 AND G.TF_CODE = %2 AND G.TFS_CODE = ISNULL(Y.TFS_CODE, Y1.TFS_CODE)"
                             " LEFT JOIN MK_FORMATION H ON H.TG_CODE = %1 AND H.TF_CODE = %2")
                  .arg(tg, tf);
    }
    }
    const QString byHand = QStringLiteral("SELECT ") + value + keptSumsColumns() + QStringLiteral(" FROM MK_CHECK_SUM S") + joins
        + QStringLiteral(" WHERE S.CHECK_DATE BETWEEN ? AND ? GROUP BY ") + groupBy + QStringLiteral(" ORDER BY ") + orderBy;
    const std::vector<db::Value> handParams{c.from.toStdString(), c.to.toStdString()};
    fnSideBySide(state, [&] { return screenRound(db, c, sent, params); }, [&] { return screenRound(db, c, byHand, handParams); });
}
BENCHMARK(BM_DefectSumBothScopesSideBySide)
    ->ArgsProduct({{1, 2, 3, 4, 9}, {30, 365}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// The statement of `c` as the screen sends it, under the screen's read settings for it, beside the
// same statement under the one-scope settings (`former`) or the session's own.
void settingsSideBySide(benchmark::State& state, const fabric::DefectSumConditions& c, bool former)
{
    db::DbSession& db = volume();
    std::vector<db::Value> params;
    const QString sent = fabric::fnDefectSumSql(c, db.connection()->isServer(), &params);
    fnSideBySide(
        state, [&] { return screenRound(db, c, sent, params); },
        [&] {
            std::optional<fabric::DefectSumReadSettings> settings;
            if (former) settings.emplace(*db.connection());
            return fnSideQuery(db, sent, params);
        });
}

// Both scopes over the last `days` days, every grouping: the statement under the screen's read
// settings for it beside the same statement under the settings of one scope (on SQLite both sides
// are the same read).
void BM_DefectSumOpenScopeSettingsSideBySide(benchmark::State& state)
{
    fabric::DefectSumConditions c = regularWorkByDate(int(state.range(1)));
    c.scope.clear();
    c.grouping = int(state.range(0));
    settingsSideBySide(state, c, true);
}
BENCHMARK(BM_DefectSumOpenScopeSettingsSideBySide)
    ->ArgsProduct({benchmark::CreateDenseRange(-1, 10, 1), {30, 365}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// The statement as the screen sends it beside the same statement meeting each inspection's roll by
// the case-blind equality of the two keys, as it did before the rolls' normal-form key (the
// server's own cost of its collation; on SQLite both sides are the same statement).
void BM_DefectSumRollKeySideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const fabric::DefectSumConditions c = regularWorkByDate(int(state.range(0)));
    std::vector<db::Value> params;
    const QString sent = fabric::fnDefectSumSql(c, db.connection()->isServer(), &params);
    QString former = sent;
    former.replace(QStringLiteral("UPPER(RTRIM(B.ROLL_NUM)) COLLATE BINARY = UPPER(RTRIM(A.ROLL_NUM)) COLLATE BINARY"),
                   QStringLiteral("A.ROLL_NUM = B.ROLL_NUM"));
    fnSideBySide(state, [&] { return fnSideQuery(db, sent, params); }, [&] { return fnSideQuery(db, former, params); });
}
BENCHMARK(BM_DefectSumRollKeySideBySide)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The statement as the screen sends it, every grouping, regular work over the last `days` days:
// under the screen's read settings beside the same statement under the session's own (on
// SQLite both sides are the same read).
void BM_DefectSumReadSettingsSideBySide(benchmark::State& state)
{
    fabric::DefectSumConditions c = regularWorkByDate(int(state.range(1)));
    c.grouping = int(state.range(0));
    settingsSideBySide(state, c, false);
}
BENCHMARK(BM_DefectSumReadSettingsSideBySide)
    ->ArgsProduct({benchmark::CreateDenseRange(-1, 10, 1), {30, 365}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// The statement as the screen sends it (over the sums kept per line and day) beside the same
// conditions summed from the inspections one by one, as before the sums were kept: every grouping
// but the roll's (which reads the inspections either way), regular work and both scopes, over the
// last `days` days, both under the screen's settings for the conditions; their rows must be the
// same.
void BM_DefectSumKeptSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const bool server = db.connection()->isServer();
    fabric::DefectSumConditions c = regularWorkByDate(int(state.range(2)));
    c.grouping = int(state.range(0));
    c.scope = state.range(1) ? QStringLiteral("1") : QString();
    std::vector<db::Value> params, eachParams;
    const QString sent = fabric::fnDefectSumSql(c, server, &params);
    fabric::DefectSumConditions inspections = c;
    inspections.fromInspections = true;
    const QString each = fabric::fnDefectSumSql(inspections, server, &eachParams);
    fnSideBySide(state, [&] { return screenRound(db, c, sent, params); }, [&] { return screenRound(db, c, each, eachParams); });
}
BENCHMARK(BM_DefectSumKeptSideBySide)
    ->ArgsProduct({benchmark::CreateDenseRange(-1, 9, 1), {1, 0}, {30, 365}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

} // namespace defects_bench

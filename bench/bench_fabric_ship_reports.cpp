// The fabric panel's shipment reports on the bench-volume year: KNTQ0404_AMT_COM of the busiest
// shipment day (target 3 s), KNTQ08C4_20_COM_1 of the last shipment day (target 5 s) and KNTQ0303
// of the busiest shipped style over the whole period (target 2 s), each to PDF; the style's source
// (KNTQ0940_STYLE_SHIP) over the whole period and over its last half year, each beside the same rows
// by hand (side_by_side.h, target 1.5), the day's sales and the management's source of the last
// day (per customer and per combination) and half a year before, each beside the same rows by
// hand. KNT_BENCH_VOLUME_DB names the database, else a few days of the generators in a temporary
// file.
#include <benchmark/benchmark.h>

#include <QDate>

#include "db/db_session.h"
#include "report_to_pdf.h"
#include "reports/fabric/ship_reports.h"
#include "reports/production/control/production_control.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace fabric_ship_reports_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_fabric_ship_reports", 3); }

QStringList first(const QString& sql)
{
    db::DbSession& db = volume();
    QStringList out;
    if (db.OpenResult(sql) && !db.EOF())
        for (int i = 0; i < 2; ++i) out << db.GData(i).trimmed();
    db.MClose();
    return out;
}

QString busiestDay()
{
    static const QString d = first(QStringLiteral("SELECT CHULHA_DATE, COUNT(*) FROM MK_CHULHA_LOT GROUP BY CHULHA_DATE ORDER BY 2 DESC, 1 DESC")).value(0);
    return d;
}

QString lastDay()
{
    static const QString d = first(QStringLiteral("SELECT MAX(CHULHA_DATE), 0 FROM MK_CHULHA_LOT")).value(0);
    return d;
}

// (customer, PO) of the style with the most lot lines
QStringList busiestStyle()
{
    static const QStringList s = first(QStringLiteral("SELECT COM_CODE, PO_NO FROM MK_CHULHA_LOT GROUP BY COM_CODE, PO_NO ORDER BY COUNT(*) DESC, 1, 2"));
    return s;
}

QString halfYearBefore()
{
    return QDate::fromString(lastDay(), QStringLiteral("yyyy/MM/dd")).addMonths(-6).toString(QStringLiteral("yyyy/MM/dd"));
}

QString quotedList(const QStringList& values)
{
    QStringList quoted;
    for (const QString& v : values) quoted << QLatin1Char('\'') + v + QLatin1Char('\'');
    return quoted.join(QStringLiteral(", "));
}

// The same rows as KNTQ0940_STYLE_SHIP of one style, written out over the lot lines.
QString styleByHand(const QString& from, const QString& to, const QString& com, const QString& po)
{
    const QString r1 = QStringLiteral("RTRIM(L.BOOK_NO) = 'R1'");
    return QStringLiteral("SELECT L.PO_NO AS MPO_NO, L.COM_CODE, L.PO_NO, ISNULL(Z.STYLE_NO, '') AS STYLE_NO, ISNULL(L.WS_SERL, 0) AS WS_SERL, "
                          "ISNULL(L.NAME_NO, 0) AS NAME_NO, L.CHULHA_DATE, L.BOOK_NO, L.PAPER_NO, ISNULL(RTRIM(L.CHULHA_COM), '') AS CHULHA_COM, "
                          "ISNULL(T.SNAME, '') AS SHIP_NAME, ISNULL(RTRIM(L.IPT_CODE), '') AS IPT_CODE, ISNULL(I.IPT_NAME, '') AS IPT_NAME, "
                          "SUM(CASE WHEN %1 THEN 0 ELSE L.TOT_ROLLS END), SUM(CASE WHEN %1 THEN 0 ELSE L.TOT_KG END), "
                          "SUM(CASE WHEN %1 THEN ABS(L.TOT_ROLLS) ELSE 0 END), SUM(CASE WHEN %1 THEN ABS(L.TOT_KG) ELSE 0 END), "
                          "SUM(CASE WHEN %1 THEN -ABS(L.TOT_KG) ELSE L.TOT_KG END) "
                          "FROM MK_CHULHA_LOT L LEFT JOIN MK_JSTYLE Z ON Z.PO_NO = L.PO_NO AND Z.COM_CODE = L.COM_CODE "
                          "LEFT JOIN TSL15 T ON T.CODE = ISNULL(RTRIM(L.CHULHA_COM), '') LEFT JOIN MK_INSPECT I ON I.IPT_CODE = ISNULL(RTRIM(L.IPT_CODE), '') "
                          "WHERE L.CHULHA_DATE >= '%2' AND L.CHULHA_DATE <= '%3' AND L.COM_CODE = '%4' AND L.PO_NO = '%5' "
                          "GROUP BY L.PO_NO, L.COM_CODE, Z.STYLE_NO, L.WS_SERL, L.NAME_NO, L.CHULHA_DATE, L.CHUL_YYMM, L.BOOK_NO, L.PAPER_NO, "
                          "ISNULL(RTRIM(L.CHULHA_COM), ''), T.SNAME, ISNULL(RTRIM(L.IPT_CODE), ''), I.IPT_NAME "
                          "ORDER BY L.PO_NO, 5, 6, L.CHULHA_DATE, L.BOOK_NO, L.PAPER_NO, 10, 12")
        .arg(r1, from, to, com, po);
}

void styleSideBySide(benchmark::State& state, const QString& from)
{
    const QStringList s = busiestStyle();
    const QString program = QStringLiteral("EXEC KNTQ0940_STYLE_SHIP ") + quotedList({from, lastDay(), s.value(0), s.value(1), "", "", "", ""});
    fnSideBySide(state, [&] { return fnSideQuery(volume(), program); }, [&] { return fnSideQuery(volume(), styleByHand(from, lastDay(), s.value(0), s.value(1))); });
}

void BM_StyleWholePeriodBesideByHand(benchmark::State& state) { styleSideBySide(state, QStringLiteral("2000/01/01")); }
BENCHMARK(BM_StyleWholePeriodBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_StyleHalfYearBesideByHand(benchmark::State& state) { styleSideBySide(state, halfYearBefore()); }
BENCHMARK(BM_StyleHalfYearBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The same rows as KNTQ0940_SHIP_SALES of a day (every condition open), written out over the lot
// lines: each line's dong at its round's dong price, rounded once (the volume's rounds are priced
// in dong), a line without a price counting its kilograms.
QString salesByHand(const QString& day)
{
    const QString kg = QStringLiteral("CASE WHEN RTRIM(L.BOOK_NO) = 'R1' THEN -ABS(ISNULL(L.TOT_KG, 0)) ELSE ISNULL(L.TOT_KG, 0) END");
    const QString rolls = QStringLiteral("CASE WHEN RTRIM(L.BOOK_NO) = 'R1' THEN -ABS(ISNULL(L.TOT_ROLLS, 0)) ELSE ISNULL(L.TOT_ROLLS, 0) END");
    const QString tg = QStringLiteral("COALESCE(NULLIF(RTRIM(L.TG_CODE), ''), WS.TG_CODE, '')");
    const QStringList keys = {"L.COM_CODE", "ISNULL(CU.SNAME, '')", "L.PO_NO", "ISNULL(Z.STYLE_NO, '')", "ISNULL(RTRIM(L.IPT_CODE), '')",
                              "ISNULL(I.IPT_NAME, '')", tg, "ISNULL(G.TG_NAME, '')", "ISNULL(X.TEAM_CODE, '')", "ISNULL(TM.TEAM_NAME, '')"};
    QStringList named, outer;
    for (int i = 0; i < keys.size(); ++i) {
        named << keys[i] + QStringLiteral(" AS K%1").arg(i + 1);
        outer << QStringLiteral("K%1").arg(i + 1);
    }
    // one inner row per invoice of a row's key, so that the outer count is the invoices
    return QStringLiteral("SELECT ") + outer.join(QStringLiteral(", "))
        + QStringLiteral(", COUNT(*), SUM(R), SUM(KG), SUM(AMT), MAX(NP) FROM (SELECT ") + named.join(QStringLiteral(", ")) + QStringLiteral(", SUM(")
        + rolls + QStringLiteral(") AS R, SUM(") + kg + QStringLiteral(") AS KG, SUM(CASE WHEN ISNULL(R.VND_PRICE, 0) > 0 THEN ROUND((") + kg
        + QStringLiteral(") * R.VND_PRICE, 0) ELSE ") + kg
        + QStringLiteral(" END) AS AMT, MAX(CASE WHEN ISNULL(R.VND_PRICE, 0) > 0 THEN '' ELSE '단가없음' END) AS NP "
                         "FROM MK_CHULHA_LOT L LEFT JOIN MK_WS_STYLE R ON R.PO_NO = L.PO_NO AND R.COM_CODE = L.COM_CODE AND R.WS_SERL = L.WS_SERL "
                         "AND R.STEP = L.STEP LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = L.PO_NO AND WS.COM_CODE = L.COM_CODE AND WS.WS_SERL = L.WS_SERL "
                         "LEFT JOIN MK_JSTYLE Z ON Z.PO_NO = L.PO_NO AND Z.COM_CODE = L.COM_CODE "
                         "LEFT JOIN MK_DIVISION W ON W.BUY_CODE = Z.BUY_CODE AND W.DIV_CODE = Z.DIV_CODE "
                         "LEFT JOIN TCFUSER X ON X.EMP_CODE = COALESCE(Z.EMP_CODE, W.EMP_CODE) LEFT JOIN TSL15 CU ON CU.CODE = L.COM_CODE "
                         "LEFT JOIN MK_INSPECT I ON I.IPT_CODE = ISNULL(RTRIM(L.IPT_CODE), '') LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = ")
        + tg + QStringLiteral(" LEFT JOIN THU02 TM ON TM.TEAM_CODE = X.TEAM_CODE WHERE L.CHULHA_DATE = '") + day + QStringLiteral("' GROUP BY ")
        + keys.join(QStringLiteral(", ")) + QStringLiteral(", L.CHUL_YYMM, L.BOOK_NO, L.PAPER_NO) D GROUP BY ") + outer.join(QStringLiteral(", "))
        + QStringLiteral(" ORDER BY K1, K3, K5, K7, K9");
}

void BM_SalesOfTheBusiestDayBesideByHand(benchmark::State& state)
{
    const QString program = QStringLiteral("EXEC KNTQ0940_SHIP_SALES ") + quotedList({busiestDay(), "", "", "", "", "", "", "", "3", "1", "", "", ""});
    fnSideBySide(state, [&] { return fnSideQuery(volume(), program); }, [&] { return fnSideQuery(volume(), salesByHand(busiestDay())); });
}
BENCHMARK(BM_SalesOfTheBusiestDayBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// Every customer (level "1") or, with `perCombination`, every combination (level "5", no detail:
// a row per combination with its worksheet's needle count), in kilograms.
QStringList controlPositions(const QString& day, bool perCombination = false)
{
    return {day, "", "", "", "", "", "0", "", perCombination ? "" : "1", "1", "1", "", "", "", "1", perCombination ? "5" : "1",
            "", "", "", "", "", ""};
}

// The same rows as KNTQ0940_SHIP_CONTROL by hand: the order balance's work tables and the
// knitters' deliveries as the procedure makes them, then one SELECT in place of its C++ summing:
// per combination its allocated, knitted, shipped on the day and to date and its stock (the same
// stock statement), the remainders never below 0 (the ratio by the rows' rule below), then per
// customer (whose row names no worksheet, so its needle count is 0) or per combination with its
// worksheet's needle count. The customer, PO and item group are empty, so the production
// control's positions are the management's as they stand. The stock to the hundredth the
// kilograms are kept in, as the program's exact sums give it: a sum of doubles leaves a residue
// (2.3e-13 where the stock is gone).
queries::RequirementLogQuery controlByHand(const QStringList& values, bool perCombination)
{
    const reports::ProductionControlSql sql = reports::fnProductionControlSql(values, true);
    const reports::ShipControlStock stock = reports::fnShipControlStockSql(values);
    queries::RequirementLogQuery q = sql.combos;
    q.params.insert(q.params.end(), stock.params.begin(), stock.params.end());
    const QString combos = QStringLiteral(
                               "SELECT COM_CODE, MAX(SNAME) AS SNAME, MAX(DEPT_CODE) AS DEPT_CODE, MAX(DEPT_NAME) AS DEPT_NAME, "
                               "MAX(PART_CODE) AS PART_CODE, MAX(PART_NAME) AS PART_NAME, MAX(UNIT_TEAM) AS UNIT_TEAM, "
                               "MAX(UNIT_TEAM_NAME) AS UNIT_TEAM_NAME, PO_NO, MAX(STYLE_NO) AS STYLE_NO, WS_SERL, MAX(WS_NAME) AS WS_NAME, NAME_NO, "
                               "SUM(ORDER_KG) AS O, SUM(SHIP_KG) AS S, SUM(MADE_KG) AS M, SUM(DAY_MADE_KG) AS D, SUM(DAY_SHIP_KG) AS DS FROM (")
        + sql.combos.sql + QStringLiteral(") R GROUP BY COM_CODE, PO_NO, WS_SERL, NAME_NO) C LEFT JOIN (") + stock.sql
        + QStringLiteral(") K ON K.COM_CODE = C.COM_CODE AND K.PO_NO = C.PO_NO AND K.WS_SERL = C.WS_SERL AND K.NAME_NO = C.NAME_NO");
    const QString remains = QStringLiteral("CASE WHEN C.O > C.M THEN C.O - C.M ELSE 0 END");
    const QString toShip = QStringLiteral("CASE WHEN C.O > C.S THEN C.O - C.S ELSE 0 END");
    if (perCombination)
        q.sql = QStringLiteral("SELECT '' AS TEAM_NAME, '' AS GRP_KEY, '' AS GRP_NAME, C.COM_CODE, C.SNAME, C.DEPT_CODE, C.DEPT_NAME, C.PART_CODE, "
                               "C.PART_NAME, C.UNIT_TEAM, C.UNIT_TEAM_NAME, C.PO_NO, C.STYLE_NO, C.WS_SERL, C.WS_NAME, C.NAME_NO, C.O, C.D, C.M, ")
            + remains
            + QStringLiteral(", C.S, 0, '', C.O, C.M, C.DS, ") + toShip
            + QStringLiteral(", ROUND(ISNULL(K.STOCK_KG, 0), 2), ISNULL(W.CHIM_CNT, 0) FROM (") + combos
            + QStringLiteral(" LEFT JOIN MK_WORKSHEET W ON W.COM_CODE = C.COM_CODE AND W.PO_NO = C.PO_NO AND W.WS_SERL = C.WS_SERL "
                             "ORDER BY C.COM_CODE, C.DEPT_CODE, C.PART_CODE, C.UNIT_TEAM, C.PO_NO, C.WS_SERL, C.NAME_NO");
    else
        q.sql = QStringLiteral("SELECT '' AS TEAM_NAME, '' AS GRP_KEY, '' AS GRP_NAME, C.COM_CODE, MAX(C.SNAME), '', '', '', '', '', '', '', '', 0, '', 0, "
                               "SUM(C.O), SUM(C.D), SUM(C.M), SUM(")
            + remains + QStringLiteral("), SUM(C.S), 0, '', SUM(C.O), SUM(C.M), SUM(C.DS), SUM(")
            + toShip + QStringLiteral("), ROUND(SUM(ISNULL(K.STOCK_KG, 0)), 2), 0 FROM (") + combos
            + QStringLiteral(" GROUP BY C.COM_CODE ORDER BY C.COM_CODE");
    return q;
}

// The rows as read, the ratio written as the program writes it: knitted over allocated, each to
// two decimals, in a double to one decimal (a half such as 6279.65 may fall either way of the
// server's ROUND).
db::ResultSet controlRows(const db::ResultSet& rs)
{
    db::ResultSet out(rs.columnNames());
    const auto kg = [](const QString& v) { return QString::number(v.toDouble(), 'f', 2).toDouble(); };
    for (std::size_t r = 0; r < rs.rowCount(); ++r) {
        std::vector<db::Value> row;
        for (int c = 0; c < rs.columnCount(); ++c) row.push_back(rs.value(r, c));
        const double order = kg(rs.text(r, 16)), made = kg(rs.text(r, 18));
        row[21] = (order > 0 ? QString::number(made * 100.0 / order, 'f', 1) : QStringLiteral("0.0")).toStdString();
        out.appendRow(row);
    }
    return out;
}

void controlSideBySide(benchmark::State& state, const QString& day, bool perCombination = false)
{
    const QStringList values = controlPositions(day, perCombination);
    const queries::RequirementLogQuery q = controlByHand(values, perCombination);
    const QString program = QStringLiteral("EXEC KNTQ0940_SHIP_CONTROL ") + quotedList(values);
    // compared as sets: the codes' order is the server's collation by hand
    fnSideBySide(state, [&] { return fnSideQuery(volume(), program); }, [&] { return fnSideSteps(volume(), q, controlRows); }, false);
}

void BM_ShipControlOfTheLastDayBesideByHand(benchmark::State& state) { controlSideBySide(state, lastDay()); }
BENCHMARK(BM_ShipControlOfTheLastDayBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_ShipControlHalfAYearBeforeBesideByHand(benchmark::State& state) { controlSideBySide(state, halfYearBefore()); }
BENCHMARK(BM_ShipControlHalfAYearBeforeBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_ControlPerCombinationOfTheLastDayBesideByHand(benchmark::State& state) { controlSideBySide(state, lastDay(), true); }
BENCHMARK(BM_ControlPerCombinationOfTheLastDayBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_SalesOfTheBusiestDayToPdf(benchmark::State& state)
{
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ0404_AMT_COM"), {busiestDay(), "", "", "", "", "", "", "", "3", "1", "", "", ""});
}
BENCHMARK(BM_SalesOfTheBusiestDayToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ControlOfTheLastDayToPdf(benchmark::State& state)
{
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08C4_20_COM_1"),
                       controlPositions(lastDay()));
}
BENCHMARK(BM_ControlOfTheLastDayToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_BusiestStyleWholePeriodToPdf(benchmark::State& state)
{
    const QStringList s = busiestStyle();
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ0303"), {"2000/01/01", lastDay(), s.value(0), s.value(1), "", "", ""});
}
BENCHMARK(BM_BusiestStyleWholePeriodToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

} // namespace fabric_ship_reports_bench

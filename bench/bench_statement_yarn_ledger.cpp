// The receipts-and-disbursements panel's yarn in/out/stock statement at the mill's volume:
// KNTQ08H1_CUST_NEW of every customer for the year's last month read, laid out and written as PDF
// (target 5 s), and so KNTQ08HV_4_COM_DET_NEW_SJ_DET_06 (the statement by yarn kind, per style);
// and its source KNTQ0950_YARN_LEDGER for the customer with the most yarn rows
// among those settled by the calendar month, over the last 3, 6 and 12 settled months, beside
// plain SQL of the same rows (side_by_side.h; target 1.5x, linear in the months): the stored
// months chained (the first month's carried, the moves summed, the last month-end) with the
// period's yarn issued less the floor's returns. On the bench-volume database named by
// KNT_BENCH_VOLUME_DB.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QElapsedTimer>

#include "data/sql_text.h"
#include "db/db_session.h"
#include "report_to_pdf.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"
#include "yarn/period_moves.h"

namespace statement_yarn_ledger_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_statement_yarn_ledger", 40); }

QString firstText(const QString& sql)
{
    db::DbSession& db = volume();
    QString out;
    if (db.OpenResult(sql) && !db.EOF()) out = db.GData(0).trimmed();
    db.MClose();
    return out;
}

// The last month of the year's production ("YYYY/MM").
const QString& lastMonth()
{
    static const QString month = firstText(QStringLiteral("SELECT MAX(JOB_DATE) FROM MK_DAYMAKE")).left(7);
    return month;
}

// The customer settled by the calendar month with the most yarn rows, and its last settled month.
const std::pair<QString, QString>& ledgerCustomer()
{
    static const std::pair<QString, QString> out = [] {
        const QString c = firstText(QStringLiteral(
            "SELECT Y.COM_CODE FROM MK_MONTH_YARN Y LEFT JOIN TSL151 T ON T.CUST_CODE = Y.COM_CODE "
            "WHERE T.CUST_CODE IS NULL OR COALESCE(T.MAGAM_FGU, '0') = '1' "
            "GROUP BY Y.COM_CODE ORDER BY COUNT(*) DESC, Y.COM_CODE"));
        db::DbSession& db = volume();
        QString month;
        if (db.OpenResult(QStringLiteral("SELECT MAX(YYYYMM) FROM MK_MONTH_YARN WHERE COM_CODE = ?"), {db::Value(c.toStdString())}) && !db.EOF())
            month = db.GData(0).trimmed();
        db.MClose();
        return std::pair{c, month};
    }();
    return out;
}

const QStringList kColumns = {"COM_CODE", "PO_NO", "YARN_CODE", "STYLE_NO", "YARN_NAME", "JUNWOL_KG", "IPGO_KG", "CHULGO_KG",
                              "LOSS_KG",  "SAMPLE_KG", "DONEOFF_KG", "JAEGO_KG", "TUIP_KG"};

// The named columns of a statement's rows, timed from the send to the last row.
SideRound ledgerRows(const QString& sql, const std::vector<db::Value>& params = {})
{
    db::DbSession& db = volume();
    SideRound out;
    QElapsedTimer t;
    t.start();
    if (!(params.empty() ? db.OpenResult(sql) : db.OpenResult(sql, params))) {
        out.error = db.ErrorText();
        return out;
    }
    QList<int> at;
    for (const QString& c : kColumns)
        for (int k = 0; k < db.FieldCount(); ++k)
            if (db.FieldName(k).compare(c, Qt::CaseInsensitive) == 0) at << k;
    std::vector<QStringList> raw;
    for (; !db.EOF(); db.MoveNext()) {
        QStringList row;
        for (int k : at) row << db.GData(k);
        raw.push_back(row);
    }
    out.ms = double(t.nsecsElapsed()) / 1e6;
    db.MClose();
    out.rows = fnSideRows(raw);
    return out;
}

void BM_YarnLedgerSourceSideBySide(benchmark::State& state)
{
    const auto& [customer, last] = ledgerCustomer();
    const QDate lastFirst = QDate::fromString(last + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    const QString first = lastFirst.addMonths(-int(state.range(0)) + 1).toString(QStringLiteral("yyyy/MM"));
    const QString toDay = lastFirst.addMonths(1).addDays(-1).toString(QStringLiteral("yyyy/MM/dd"));
    state.SetLabel((customer + QLatin1Char(' ') + first + QStringLiteral("..") + last).toStdString());
    QStringList values{fnSqlStr(first), fnSqlStr(last), fnSqlStr(QString()), fnSqlStr(QString()), fnSqlStr(customer)};
    for (int i = 0; i < 15; ++i) values << fnSqlStr(QString());
    const QString call = QStringLiteral("EXEC KNTQ0950_YARN_LEDGER ") + values.join(QStringLiteral(", "));
    // by hand: the stored months chained and the period's issues less the floor's returns
    const QString moves = yarn::fnYarnMovesSql(yarn::YarnMoveSide::Issue, QStringLiteral(" AND A.COM_CODE = ?"));
    const QString byHand =
        QStringLiteral("SELECT U.COM_CODE, U.PO_NO, U.YARN_CODE, Z.STYLE_NO, SY.YARN_NAME, SUM(U.J) AS JUNWOL_KG, SUM(U.I) AS IPGO_KG, "
                       "SUM(U.C) AS CHULGO_KG, SUM(U.L) AS LOSS_KG, SUM(U.S) AS SAMPLE_KG, SUM(U.D) AS DONEOFF_KG, SUM(U.W) AS JAEGO_KG, "
                       "SUM(U.T) AS TUIP_KG FROM ("
                       "SELECT COM_CODE, PO_NO, YARN_CODE, CASE WHEN YYYYMM = ? THEN JUNWOL_KG ELSE 0 END AS J, "
                       "IPGO_KG + BANSONG_KG + MIDAL_KG AS I, CHULGO_KG AS C, LOSS_KG AS L, SAMPLE_KG AS S, DONEOFF_KG AS D, "
                       "CASE WHEN YYYYMM = ? THEN WOLMAL_KG ELSE 0 END AS W, 0 AS T FROM MK_MONTH_YARN "
                       "WHERE COM_CODE = ? AND YYYYMM >= ? AND YYYYMM <= ? "
                       "UNION ALL SELECT M.COM_CODE, M.PO_NO, M.YARN_CODE, 0, 0, 0, 0, 0, 0, 0, "
                       "CASE WHEN M.KIND = '3' THEN -M.YARN_KG ELSE M.YARN_KG END FROM (")
        + moves
        + QStringLiteral(") M) U INNER JOIN MK_JSTYLE Z ON Z.COM_CODE = U.COM_CODE AND Z.PO_NO = U.PO_NO "
                         "INNER JOIN MK_YARN_CODE SY ON SY.YARN_CODE = U.YARN_CODE "
                         "GROUP BY U.COM_CODE, U.PO_NO, U.YARN_CODE, Z.STYLE_NO, SY.YARN_NAME "
                         "HAVING SUM(U.J) <> 0 OR SUM(U.I) <> 0 OR SUM(U.C) <> 0 OR SUM(U.L) <> 0 OR SUM(U.S) <> 0 OR SUM(U.D) <> 0 "
                         "OR SUM(U.W) <> 0 OR SUM(U.T) <> 0");
    const auto text = [](const QString& v) { return db::Value(v.toStdString()); };
    std::vector<db::Value> params{text(first), text(last), text(customer), text(first), text(last)};
    for (int part = 0; part < yarn::fnYarnMovesParts(yarn::YarnMoveSide::Issue); ++part)
        params.insert(params.end(), {text(first + QStringLiteral("/01")), text(toDay), text(customer)});
    fnSideBySide(state, [&] { return ledgerRows(call); }, [&] { return ledgerRows(byHand, params); }, false);
}
BENCHMARK(BM_YarnLedgerSourceSideBySide)->Arg(3)->Arg(6)->Arg(12)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The button's defaults: every customer, all work, grouped per customer, the year's last month.
void BM_YarnInOutStockPdf(benchmark::State& state)
{
    state.SetLabel(lastMonth().toStdString());
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08H1_CUST_NEW"), {lastMonth(), "", "", "", "", "", "", "", "", "", "", "0", "", ""});
}
BENCHMARK(BM_YarnInOutStockPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The statement by yarn kind at the level "S/#" (a group per style, its yarns): every customer,
// the year's last month, as the button sends it (7 "6", 9 "1", the level "6" last).
void BM_YarnKindStatementPdf(benchmark::State& state)
{
    state.SetLabel(lastMonth().toStdString());
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08HV_4_COM_DET_NEW_SJ_DET_06"),
                       {lastMonth(), "", "", "", "", "", "6", "", "1", "", "", "", "", "", "", "6"});
}
BENCHMARK(BM_YarnKindStatementPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace statement_yarn_ledger_bench

// The order mapping's full load at the mill's volume: the style with the most worksheets of the
// bench-volume database (KNT_BENCH_VOLUME_DB, see volume_session.h), its subsidiary order in a
// stand-in (one fabric colour per combination, one yarn per style yarn, every partner), read over
// the direct connection as the screen reads it: the style's number, the connection opened, the
// order-number look-up, and per tab the mill's rows and the subsidiary's candidates (target 1 s).
// The grids' filling is not part of it. On SQLite the stand-in is a file made beside the volume;
// on a server it is the volume database's own schema linkscm (made when missing; run it on a
// copy of the volume, as it writes the style's order there), reached over a second connection to
// that server as the screen's direct connection reaches a subsidiary's PostgreSQL database.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include "db/connection.h"
#include "db/pg_link.h"
#include "platform/settings.h"
#include "scm/mapping/order_mapping.h"
#include "scm/scm_connection.h"
#include "scm/scm_gateway.h"
#include "volume_session.h"

namespace knti0229_1_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_knti0229_1", 30); }

struct Style {
    QString com, po, styleNo;
    int worksheets = 0;
};

const Style& busiest()
{
    static const Style style = [] {
        db::DbSession& db = volume();
        Style s;
        db.OpenResult(QStringLiteral("SELECT TOP 1 W.COM_CODE, W.PO_NO, Z.STYLE_NO, COUNT(*) FROM MK_WORKSHEET W INNER JOIN MK_JSTYLE Z "
                                     "ON Z.PO_NO = W.PO_NO AND Z.COM_CODE = W.COM_CODE GROUP BY W.COM_CODE, W.PO_NO, Z.STYLE_NO "
                                     "ORDER BY COUNT(*) DESC, W.PO_NO"));
        s = {db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).trimmed(), db.GData(3).toInt()};
        db.MClose();
        return s;
    }();
    return style;
}

bool onServer() { return db::isServerUri(qEnvironmentVariable("KNT_BENCH_VOLUME_DB").toStdString()); }

// The style's order in the subsidiary's tables through `scm`, whose names reach them under `prefix`.
void fillStandIn(db::DbSession& scm, const QString& prefix)
{
    db::DbSession& mill = volume();
    const Style& s = busiest();
    const std::string jakno = "JBENCH";
    const auto t = [&](const char* table) { return prefix + QLatin1String(table); };
    scm.BeginTrans();
    // A copy the benchmark ran on before holds the order already: made again alike.
    scm.ExecuteSql(QStringLiteral("DELETE FROM %1 WHERE JAKNO = ?").arg(t("PDORDEROUT")), {jakno});
    scm.ExecuteSql(QStringLiteral("DELETE FROM %1 WHERE JAKNO = ?").arg(t("PDORDERIN")), {jakno});
    scm.ExecuteSql(QStringLiteral("DELETE FROM %1 WHERE JAKNO = ?").arg(t("PDORDER")), {jakno});
    scm.ExecuteSql(QStringLiteral("DELETE FROM %1 WHERE GCODE = 'G0003'").arg(t("BSSITE")));
    scm.ExecuteSql(QStringLiteral("INSERT INTO %1 (JAKNO, PONO, STYLENO, GJNM, SITE) VALUES (?, 'HVBENCH', ?, ?, ?)").arg(t("PDORDER")),
                   {jakno, s.styleNo.toStdString(), scm::fnScmDirectProcess().toStdString(), scm::fnScmDirectSite().toStdString()});
    mill.OpenResult(QStringLiteral("SELECT P.WS_SERL, P.NAME_NO, W.WS_NAME FROM MK_WS_PATTERN P INNER JOIN MK_WORKSHEET W ON W.PO_NO = P.PO_NO "
                                   "AND W.COM_CODE = P.COM_CODE AND W.WS_SERL = P.WS_SERL WHERE P.COM_CODE = ? AND P.PO_NO = ?"),
                    {s.com.toStdString(), s.po.toStdString()});
    std::vector<std::array<QString, 3>> patterns;
    for (; !mill.EOF(); mill.MoveNext()) patterns.push_back({mill.GData(0).trimmed(), mill.GData(1).trimmed(), mill.GData(2).trimmed()});
    mill.MClose();
    int n = 0;
    for (const auto& p : patterns)
        scm.ExecuteSql(QStringLiteral("INSERT INTO %1 (PDOUTNO, JAKNO, FABNO, FABRIC, COLOR, OGCODE) VALUES (?, ?, ?, ?, ?, 'G0003')").arg(t("PDORDEROUT")),
                       {"BENCH" + std::to_string(++n), jakno, ("F" + p[0]).toStdString(), p[2].toStdString(), ("K" + p[1]).toStdString()});
    scm.ExecuteSql(QStringLiteral("INSERT INTO %1 (GCODE, SITE) VALUES ('G0003', 'SUBSIDIARY')").arg(t("BSSITE")));
    mill.OpenResult(QStringLiteral("SELECT YARN_CODE FROM MK_SYARN WHERE COM_CODE = ? AND PO_NO = ?"), {s.com.toStdString(), s.po.toStdString()});
    QStringList yarns;
    for (; !mill.EOF(); mill.MoveNext()) yarns << mill.GData(0).trimmed();
    mill.MClose();
    for (const QString& y : yarns) {
        scm.ExecuteSql(QStringLiteral("DELETE FROM %1 WHERE YARN = ?").arg(t("BSYARN")), {("BBENCH" + y).toStdString()});
        scm.ExecuteSql(QStringLiteral("INSERT INTO %1 (YARN, YCODE, YNAME) VALUES (?, ?, ?)").arg(t("BSYARN")),
                       {("BBENCH" + y).toStdString(), ("Y" + y).toStdString(), y.toStdString()});
        scm.ExecuteSql(QStringLiteral("INSERT INTO %1 (PDINNO, JAKNO, FABRIC, COLOR) VALUES (?, ?, ?, 'NATURAL')").arg(t("PDORDERIN")),
                       {("IBENCH" + y).toStdString(), jakno, ("BBENCH" + y).toStdString()});
    }
    if (!scm.CommitTrans()) {
        std::fprintf(stderr, "bench_knti0229_1: the stand-in's order: %s\n", qPrintable(scm.ErrorText()));
        std::exit(1);
    }
}

// The direct connection's settings that reach the stand-in: its file, or the volume's server.
void useStandIn()
{
    static const bool done = [] {
        using platform::Settings;
        if (!onServer()) {
            static QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("linkscm.db"));
            std::string error;
            auto c = db::Connection::open(file.toStdString(), &error);
            scm::fnScmCreateStandIn(*c);
            db::DbSession scm(c);
            fillStandIn(scm, QString());
            Settings::setOverride(QStringLiteral("scm/direct/address"), QString());
            Settings::setOverride(QStringLiteral("scm/direct/catalogue"), file);
            return true;
        }
        db::DbSession& mill = volume();
        if (!mill.OpenResult(QStringLiteral("SELECT COUNT(*) FROM HSVINA.LINKSCM.dbo.PDORDER"))) scm::fnScmCreateStandIn(*mill.connection());
        mill.MClose();
        fillStandIn(mill, QStringLiteral("HSVINA.LINKSCM.dbo."));
        // The server, database and user of the volume's URI, as the direct connection's five settings.
        const QUrl uri(qEnvironmentVariable("KNT_BENCH_VOLUME_DB"));
        const QUrlQuery query(uri);
        const QString host = query.hasQueryItem(QStringLiteral("host")) ? query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded)
                                                                        : (uri.host().isEmpty() ? QStringLiteral("localhost") : uri.host());
        const int port = query.hasQueryItem(QStringLiteral("port")) ? query.queryItemValue(QStringLiteral("port")).toInt() : uri.port(5432);
        Settings::setOverride(QStringLiteral("scm/direct/address"), host);
        Settings::setOverride(QStringLiteral("scm/direct/port"), port);
        Settings::setOverride(QStringLiteral("scm/direct/catalogue"), uri.path().mid(1));
        static QTemporaryDir system;
        qputenv("KNT_SYSTEM_DIR", system.path().toUtf8());
        QString error;
        if (!scm::fnScmDirectLoginWrite(uri.userName(), uri.password(), &error)) {
            std::fprintf(stderr, "bench_knti0229_1: %s\n", qPrintable(error));
            std::exit(1);
        }
        return true;
    }();
    (void)done;
}

void BM_FullLoadOfTheBusiestStyle(benchmark::State& state)
{
    const Style& s = busiest();
    useStandIn();
    db::DbSession& mill = volume();
    int millRows = 0, scmRows = 0;
    for (auto _ : state) {
        millRows = scmRows = 0;
        QString error, styleNo, pono;
        scm::fnMapStyleNo(mill, s.com, s.po, &styleNo, &error);
        auto direct = scm::fnScmDirectConnect(&error);
        if (!direct) return state.SkipWithError(error.toStdString().c_str());
        db::DbSession scmSide(direct);
        bool found = false;
        scm::fnScmDirectOrderNumber(scmSide, styleNo, &pono, &found, &error);
        if (!found) return state.SkipWithError("no order of the style");
        for (int tab = 0; tab < scm::kMappingTabs; ++tab) {
            std::vector<QStringList> rows;
            scm::fnMapMillRows(mill, tab, s.com, s.po, &rows, &error);
            millRows += int(rows.size());
            scm::fnScmDirectCandidates(scmSide, tab, styleNo, pono, &rows, &error);
            scmRows += int(rows.size());
        }
    }
    state.counters["worksheets"] = s.worksheets;
    state.counters["mill_rows"] = millRows;
    state.counters["scm_rows"] = scmRows;
}
BENCHMARK(BM_FullLoadOfTheBusiestStyle)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

} // namespace knti0229_1_bench

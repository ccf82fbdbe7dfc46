// The transfer reconciliation on the busiest production day of the bench-volume database
// (KNT_BENCH_VOLUME_DB, a copy: its styles get mapped): that customer's styles mapped and the day
// transferred once into the stand-in (on SQLite the file KNT_BENCH_SCM_DB, made when missing; on a
// server the schema linkscm, made when missing), then the three tabs' statements, as the screen's
// query runs them; and the same three tabs read apart, as a gateway without four-part names has
// them: the mill's side on the mill's connection, the day over the direct connection (opened once
// per query, as the screen does), joined in the client, checked to give the statements' rows.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

#include <cstdio>

#include "areas/area_list.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/pg_link.h"
#include "db/schema.h"
#include "scm/reconciliation/scm_reconcile.h"
#include "scm/scm_connection.h"
#include "scm/scm_gateway.h"
#include "scm/transfer/scm_transfer.h"

namespace scm_reconcile_bench {

namespace {

struct Day {
    std::shared_ptr<db::Connection> c;
    QString date, customer;
    scm::ScmDirectSettings direct; // the stand-in, reached as the subsidiary's own database
};

// Prepares the database on the first call and returns the same Day afterwards. Google Benchmark
// may call a benchmark function several times while it settles the iteration count, and the static
// keeps the mapping, the transfer and the row check from running again. Each caller asks for it
// before its timing loop, so none of this is timed. A failure that leaves nothing to measure ends
// the process.
Day& busiestDay()
{
    static Day day = [] {
        installAreas();
        const QString mill = qEnvironmentVariable("KNT_BENCH_VOLUME_DB"), standIn = qEnvironmentVariable("KNT_BENCH_SCM_DB");
        const bool server = db::isServerUri(mill.toStdString());
        if (mill.isEmpty() || (standIn.isEmpty() && !server)) {
            std::fprintf(stderr, "bench_scm_reconcile: set KNT_BENCH_VOLUME_DB (a copy: its styles get mapped) and KNT_BENCH_SCM_DB\n");
            std::exit(1);
        }
        std::string error;
        bool fresh = !server && !QFileInfo::exists(standIn);
        if (fresh) {
            auto s = db::Connection::open(standIn.toStdString(), &error);
            s->execNative("PRAGMA journal_mode=WAL");
            scm::fnScmCreateStandIn(*s);
        }
        Day d;
        d.c = server ? db::Connection::openServer(mill.toStdString(), {}, &error)
                     : db::Connection::open(mill.toStdString(), &error, {{"LINKSCM", standIn.toStdString()}}, {}, true);
        if (!d.c) {
            std::fprintf(stderr, "bench_scm_reconcile: %s\n", error.c_str());
            std::exit(1);
        }
        db::applySchema(*d.c);
        db::DbSession s(d.c);
        if (server && !s.OpenResult(QStringLiteral("SELECT COUNT(*) FROM HSVINA.LINKSCM.dbo.PDORDER"))) {
            scm::fnScmCreateStandIn(*d.c);
            fresh = true;
        }
        s.MClose();
        // The day and customer with the most receipt lines, returns, rolls and shipment lines together.
        s.OpenResult(QStringLiteral("SELECT TOP 1 D, C, COUNT(*) FROM (SELECT A.IPHA_DATE AS D, A.COM_CODE AS C FROM MK_YARN_IPHA_MAIN A "
                                    "INNER JOIN MK_YARN_IPHA B ON A.IPHA_NO = B.IPHA_NO AND A.IPHA_DATE = B.IPHA_DATE "
                                    "UNION ALL SELECT BANSONG_DATE, COM_CODE FROM MK_BANSONG "
                                    "UNION ALL SELECT CHULHA_DATE, COM_CODE FROM MK_CHULHA_LOT "
                                    "UNION ALL SELECT JOB_DATE, COM_CODE FROM MAKE_VIEW_NAME_NO_KG_LOT) X GROUP BY D, C ORDER BY COUNT(*) DESC, D DESC"));
        // Each receipt line, return, roll and shipment line counted as one row: 3 receipt lines, 2
        // returns, 5 rolls and 1 shipment line give 11. On equal counts the later date wins.
        d.date = s.GData(0).trimmed();
        d.customer = s.GData(1).trimmed();
        s.MClose();
        if (fresh) {
            const std::vector<db::Value> com{d.customer.toStdString()};
            // The order matters for MK_SYARN: missing yarn rows are inserted first, so that the
            // update after it gives them their codes too, and NOT EXISTS keeps a yarn already
            // there from being entered twice. The codes are built from the mill's own keys: order
            // 1234 of customer A01 gets PONO HVA011234, and its worksheet 2 gets FABNO F1234-2.
            const QStringList mapping = {
                "UPDATE MK_JSTYLE SET PONO = 'HV' + COM_CODE + PO_NO WHERE COM_CODE = ?",
                "INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) SELECT DISTINCT A.PO_NO, A.COM_CODE, B.YARN_CODE FROM MK_YARN_IPHA_MAIN A "
                "INNER JOIN MK_YARN_IPHA B ON A.IPHA_NO = B.IPHA_NO AND A.IPHA_DATE = B.IPHA_DATE WHERE A.COM_CODE = ? AND NOT EXISTS "
                "(SELECT 1 FROM MK_SYARN C WHERE C.PO_NO = A.PO_NO AND C.COM_CODE = A.COM_CODE AND C.YARN_CODE = B.YARN_CODE)",
                "UPDATE MK_SYARN SET VINA_CODE = 'Y' + YARN_CODE, VINA_COLOR = 'NATURAL' WHERE COM_CODE = ?",
                "UPDATE MK_WORKSHEET SET FABNO = 'F' + PO_NO + '-' + CONVERT(VARCHAR(4), WS_SERL) WHERE COM_CODE = ?",
                "UPDATE MK_WS_PATTERN SET VINA_COLOR = 'K' + CONVERT(VARCHAR(4), NAME_NO) WHERE COM_CODE = ?",
                "UPDATE TSL15 SET VINA_CODE = 'G' + CODE WHERE CODE IN (SELECT L.CHULHA_COM FROM MK_CHULHA_LOT L WHERE L.COM_CODE = ?) "
                "OR CODE IN (SELECT COM_CODE FROM MK_JSTYLE WHERE COM_CODE = ?)",
            };
            // The customer is bound once per question mark. Only the TSL15 statement has two, so
            // it gets the value twice; a new statement with three would need this choice widened.
            for (const QString& sql : mapping)
                if (!s.ExecuteSql(sql, sql.count('?') == 2 ? std::vector<db::Value>{com[0], com[0]} : com)) {
                    std::fprintf(stderr, "bench_scm_reconcile: %s\n", qPrintable(s.ErrorText()));
                    std::exit(1);
                }
            QString why;
            // Follows the mapping because the orders are made from the mapped styles. From here a
            // failure is printed and the set-up goes on, unlike a failed mapping statement, which
            // ends the run.
            if (!scm::fnScmStandInOrdersOfMappings(s, &why)) std::fprintf(stderr, "bench_scm_reconcile: %s\n", qPrintable(why));
            // An empty answer means the kind was transferred; otherwise the text is the reason,
            // printed beside the kind.
            for (const char* kind : {"IPHA", "BANSONG", "PROD", "CHULHA"}) {
                const QString r = scm::fnScmTransfer(s, QLatin1String(kind), d.date, d.customer, QStringLiteral("ADMIN"));
                if (!r.isEmpty()) std::fprintf(stderr, "bench_scm_reconcile: %s %s\n", kind, qPrintable(r));
            }
        }
        // An untimed read of each tab, so the row counts printed below show how much work the
        // timings stand for. Tabs 0, 1 and 2 are yarn, production and shipment.
        int rows[3] = {};
        for (int t = 0; t < 3; ++t) {
            std::vector<QStringList> out;
            QString why;
            if (!scm::fnReconRead(s, t, {d.date, d.customer, {}}, &out, &why)) std::fprintf(stderr, "bench_scm_reconcile: %s\n", qPrintable(why));
            rows[t] = int(out.size());
        }
        std::fprintf(stderr, "bench_scm_reconcile: %s of customer %s: %d yarn, %d production, %d shipment rows\n", qPrintable(d.date),
                     qPrintable(d.customer), rows[0], rows[1], rows[2]);
        if (server) {
            const QUrl url(mill);
            const QUrlQuery q(url);
            d.direct.address = q.hasQueryItem("host") ? q.queryItemValue("host") : url.host();
            d.direct.port = q.hasQueryItem("port") ? q.queryItemValue("port").toInt() : url.port(5432);
            // The URL's path begins with a slash, which is cut off: /mill gives mill.
            d.direct.catalogue = url.path().mid(1);
            d.direct.user = url.userName();
        } else {
            d.direct.catalogue = standIn;
        }
        QString why;
        // This connection serves only the check below and isn't stored in `d`; readApart opens its
        // own.
        auto direct = scm::fnScmDirectConnect(d.direct, &why);
        if (!direct) {
            std::fprintf(stderr, "bench_scm_reconcile: the direct connection: %s\n", qPrintable(why));
            std::exit(1);
        }
        db::DbSession subsidiary(direct);
        for (int t = 0; t < 3; ++t) {
            std::vector<QStringList> statement, apart;
            scm::fnReconRead(s, t, {d.date, d.customer, {}}, &statement, &why);
            // The rows must agree in content and in order, since the vectors are compared element
            // by element. A mismatch prints both lists and exits, so no time is reported for a
            // reading that gives another answer.
            if (!scm::fnReconReadApart(s, subsidiary, t, {d.date, d.customer, {}}, &apart, &why) || apart != statement) {
                std::fprintf(stderr, "bench_scm_reconcile: tab %d read apart differs from the statement (%s)\n", t, qPrintable(why));
                for (const QStringList& r : statement) std::fprintf(stderr, "  statement %s\n", qPrintable(r.join('|')));
                for (const QStringList& r : apart) std::fprintf(stderr, "  apart     %s\n", qPrintable(r.join('|')));
                std::exit(1);
            }
        }
        return d;
    }();
    return day;
}

// One iteration is all three tabs read one after the other through the mill's connection, so the
// time is for the three together.
void BM_ReconcileBusiestDay(benchmark::State& state)
{
    Day& d = busiestDay();
    db::DbSession s(d.c);
    for (auto _ : state) {
        for (int t = 0; t < scm::kReconTabs; ++t) {
            std::vector<QStringList> rows;
            QString why;
            if (!scm::fnReconRead(s, t, {d.date, d.customer, {}}, &rows, &why)) state.SkipWithError(qPrintable(why));
            benchmark::DoNotOptimize(rows);
        }
    }
}
// Wall time is used because waiting for a database server doesn't show in this process's CPU time.
BENCHMARK(BM_ReconcileBusiestDay)->Unit(benchmark::kMillisecond)->UseRealTime();

// Read apart: with `open`, the direct connection is opened and released within each query, as
// the screen does; without, one held connection (like with like beside the statements, whose SCM
// connection the screen opens once).
void readApart(benchmark::State& state, bool open)
{
    Day& d = busiestDay();
    db::DbSession mill(d.c);
    QString why;
    // The held connection is opened before the loop, which keeps its cost out of the timing.
    std::shared_ptr<db::Connection> held = open ? nullptr : scm::fnScmDirectConnect(d.direct, &why);
    for (auto _ : state) {
        // With `open`, one connection serves the three tabs of an iteration and is released at the
        // iteration's end, so both opening and closing are timed. Otherwise this copies only the
        // shared pointer.
        auto direct = open ? scm::fnScmDirectConnect(d.direct, &why) : held;
        if (!direct) state.SkipWithError(qPrintable(why));
        db::DbSession subsidiary(direct);
        for (int t = 0; t < scm::kReconTabs; ++t) {
            std::vector<QStringList> rows;
            if (!scm::fnReconReadApart(mill, subsidiary, t, {d.date, d.customer, {}}, &rows, &why)) state.SkipWithError(qPrintable(why));
            benchmark::DoNotOptimize(rows);
        }
    }
}
// The two variants differ only in the connection, so the gap between their times is what
// connecting costs per round of three tabs.
void BM_ReconcileBusiestDayApart(benchmark::State& state) { readApart(state, true); }
void BM_ReconcileBusiestDayApartHeld(benchmark::State& state) { readApart(state, false); }
BENCHMARK(BM_ReconcileBusiestDayApart)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReconcileBusiestDayApartHeld)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace scm_reconcile_bench

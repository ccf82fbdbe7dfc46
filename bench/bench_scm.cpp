// The daily transfer to the subsidiary at the mill's volume: the busiest customer-day of the year
// (the most receipt, return, roll and shipment lines of one customer on one date), its four kinds
// queued and delivered as the screen's four procedures and the delivery do (target 2 s for all
// four together), then the same day run again (each document replaced alike). On the bench-volume
// database named by KNT_BENCH_VOLUME_DB (an SQLite file or a PostgreSQL URI; work on a copy: the
// day's styles are mapped, the subsidiary's stand-in is made in it and the runs are logged). On
// SQLite the stand-in is a file beside it attached as LINKSCM, on a server the schema linkscm.
// The same customer, day and mappings on either, so the two backends do the same work.
#include <benchmark/benchmark.h>

#include <QFile>

#include <cstdio>
#include <memory>

#include "app/globals.h"
#include "areas/area_list.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/pg_link.h"
#include "db/schema.h"
#include "scm/area.h"
#include "scm/scm_gateway.h"
#include "scm/transfer/scm_transfer.h"

namespace scm_bench {

namespace {

struct Day {
    QString customer, date;
    long long lines = 0;
};

db::DbSession* gDb = nullptr;
Day gDay;

bool fail(const char* what, const QString& why)
{
    std::fprintf(stderr, "bench_scm: %s: %s\n", what, qPrintable(why));
    return false;
}

// The customer-day with the most lines of the four kinds (ties: the lowest customer, then date).
bool busiestDay(db::DbSession& db, Day* day)
{
    if (!db.OpenResult(QStringLiteral(
            "SELECT TOP 1 X.COM_CODE, X.D, SUM(X.N) AS LINES FROM ("
            "SELECT A.COM_CODE, A.IPHA_DATE AS D, COUNT(*) AS N FROM MK_YARN_IPHA_MAIN A INNER JOIN MK_YARN_IPHA B "
            "ON A.IPHA_NO = B.IPHA_NO AND A.IPHA_DATE = B.IPHA_DATE GROUP BY A.COM_CODE, A.IPHA_DATE "
            "UNION ALL SELECT A.COM_CODE, A.BANSONG_DATE, COUNT(*) FROM MK_BANSONG A INNER JOIN MK_BANSONG_SUB B "
            "ON A.PAPER_NO = B.PAPER_NO AND A.BANSONG_DATE = B.BANSONG_DATE GROUP BY A.COM_CODE, A.BANSONG_DATE "
            "UNION ALL SELECT COM_CODE, JOB_DATE, COUNT(*) FROM MAKE_VIEW_NAME_NO_KG_LOT GROUP BY COM_CODE, JOB_DATE "
            "UNION ALL SELECT COM_CODE, CHULHA_DATE, COUNT(*) FROM MK_CHULHA_LOT GROUP BY COM_CODE, CHULHA_DATE) X "
            "GROUP BY X.COM_CODE, X.D ORDER BY LINES DESC, X.COM_CODE, X.D")))
        return fail("the busiest day", db.ErrorText());
    if (db.EOF()) return (db.MClose(), fail("the busiest day", QStringLiteral("the database holds no documents")));
    *day = {db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).toLongLong()};
    db.MClose();
    return true;
}

// The day's styles of the customer mapped as the demo maps them, and the subsidiary's orders of them.
bool mapDay(db::DbSession& db, const Day& day, QString* error)
{
    const std::string com = day.customer.toStdString(), date = day.date.toStdString();
    if (!db.BeginTrans()) return (*error = db.ErrorText(), false);
    const bool ok =
        db.ExecuteSql(QStringLiteral("CREATE TABLE #SCM_MAPPED (PO_NO VARCHAR(10), COM_CODE VARCHAR(4))"))
        && db.ExecuteSql(QStringLiteral("INSERT INTO #SCM_MAPPED (PO_NO, COM_CODE) SELECT DISTINCT PO_NO, COM_CODE FROM ("
                                        "SELECT PO_NO, COM_CODE FROM MK_YARN_IPHA_MAIN WHERE COM_CODE = ? AND IPHA_DATE = ? "
                                        "UNION SELECT PO_NO, COM_CODE FROM MK_BANSONG WHERE COM_CODE = ? AND BANSONG_DATE = ? "
                                        "UNION SELECT PO_NO, COM_CODE FROM MAKE_VIEW_NAME_NO_KG_LOT WHERE COM_CODE = ? AND JOB_DATE = ? "
                                        "UNION SELECT PO_NO, COM_CODE FROM MK_CHULHA_LOT WHERE COM_CODE = ? AND CHULHA_DATE = ?) S"),
                         {com, date, com, date, com, date, com, date})
        && scm::fnScmMapMarkedStyles(db, error);
    if (!ok) {
        if (error->isEmpty()) *error = db.ErrorText();
        db.RollbackTrans();
        return false;
    }
    return db.CommitTrans() || (*error = db.ErrorText(), false);
}

bool setUp()
{
    static bool ready = [] {
        const QString path = qEnvironmentVariable("KNT_BENCH_VOLUME_DB");
        if (path.isEmpty()) return fail("KNT_BENCH_VOLUME_DB", QStringLiteral("names no database"));
        installAreas();
        gsUserCode = QStringLiteral("BENCH");
        std::string why;
        const bool server = db::isServerUri(path.toStdString());
        std::shared_ptr<db::Connection> c;
        if (server) {
            c = db::Connection::openServer(path.toStdString(), {}, &why);
        } else {
            // The stand-in commits apart from the mill's file, as the subsidiary's database does.
            const QString standIn = path + QStringLiteral(".linkscm");
            QFile::remove(standIn);
            auto s = db::Connection::open(standIn.toStdString(), &why);
            if (!s) return fail("the stand-in", QString::fromStdString(why));
            s->execNative("PRAGMA journal_mode=WAL");
            scm::fnScmCreateStandIn(*s);
            c = db::Connection::open(path.toStdString(), &why, {{scm::kScmDatabase, standIn.toStdString()}}, {}, false);
        }
        if (!c) return fail("the volume database", QString::fromStdString(why));
        db::applySchema(*c);
        if (server) scm::fnScmCreateStandIn(*c);
        gDb = new db::DbSession(c);
        if (!busiestDay(*gDb, &gDay)) return false;
        QString error;
        if (!mapDay(*gDb, gDay, &error)) return fail("mapping the day's styles", error);
        // The shipment copies the invoices queued for the subsidiary go over first, as the demo
        // has them, so the runs below deliver the day's own documents.
        data::OutboxDelivery before;
        for (const scm::ScmKind& kind : scm::fnScmKinds()) {
            data::OutboxDelivery d;
            if (!data::fnOutboxDeliverKind(*gDb, QLatin1String(scm::kScmTarget), QLatin1String(kind.kind), &d, &error))
                return fail("the pending copies", error);
            before.delivered += d.delivered;
            before.failed += d.failed;
        }
        std::fprintf(stderr, "bench_scm: customer %s, %s: %lld lines; %d pending copies delivered before, %d failed\n",
                     qPrintable(gDay.customer), qPrintable(gDay.date), gDay.lines, before.delivered, before.failed);
        return true;
    }();
    return ready;
}

// The four kinds of the day, each queued and delivered; documents and kilograms as counters.
void runDay(benchmark::State& state)
{
    int documents = 0, delivered = 0;
    double kg = 0;
    for (const scm::ScmKind& kind : scm::fnScmKinds()) {
        scm::TransferResult r;
        const QString why = scm::fnScmTransfer(*gDb, QLatin1String(kind.kind), gDay.date, gDay.customer, QStringLiteral("BENCH"), &r);
        if (!why.isEmpty()) return state.SkipWithError(qPrintable(QLatin1String(kind.kind) + QStringLiteral(": ") + why));
        documents += r.documents;
        delivered += r.delivered;
        kg += r.kg;
    }
    state.counters["documents"] = documents;
    state.counters["delivered"] = delivered;
    state.counters["kg"] = kg;
}

void BM_BusiestDayFirstRun(benchmark::State& state)
{
    if (!setUp()) return state.SkipWithError("no volume database");
    for (auto _ : state) runDay(state);
    state.counters["lines"] = double(gDay.lines);
}
BENCHMARK(BM_BusiestDayFirstRun)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BusiestDayRerun(benchmark::State& state)
{
    if (!setUp()) return state.SkipWithError("no volume database");
    for (auto _ : state) runDay(state);
}
BENCHMARK(BM_BusiestDayRerun)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace scm_bench

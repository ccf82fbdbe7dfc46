// The demo's year under the program's shell, for the benchmarks of what a clerk meets on it: a
// database as the tests make one (in memory, or a new database on the cluster that
// KNT_TEST_BACKEND=postgres and KNT_TEST_PG_FILE name: scripts/pg-cluster start FILE), the demo
// user signed on, the areas' demo loaded once per program (untimed, its time on stderr).
#pragma once

#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>

#include "app/demo_data.h"
#include "app/screen_registry.h"
#include "app/shell_harness.h"
#include "areas/area_list.h"
#include "db/db_session.h"

inline ShellHarness& fnBenchDemoShell(const char* bench)
{
    static ShellHarness* harness = [bench] {
        installAreas();
        auto* h = new ShellHarness(QString::fromLatin1(kDemoUser));
        QElapsedTimer t;
        t.start();
        QString error;
        if (!fnDemoDataLoad(h->session(), &error)) {
            std::fprintf(stderr, "%s: the demo: %s\n", bench, qPrintable(error));
            std::exit(1);
        }
        std::fprintf(stderr, "%s: the demo's year loaded in %lld ms\n", bench, t.elapsed());
        return h;
    }();
    return *harness;
}

// The first value of a statement on the demo's year ("" without a row).
inline QString fnBenchDemoOne(db::DbSession& s, const QString& sql)
{
    QString v;
    if (s.OpenResult(sql) && !s.EOF()) v = s.GData(0);
    s.MClose();
    return v;
}

// What the volume benchmarks of a report's source share: the last day a table holds, the source's
// call with the panel's values written in, and one statement timed from the send to its last row
// (the median of the iterations and the rows as counters, median_ms and rows).
#pragma once

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QStringList>

#include <vector>

#include "db/db_session.h"
#include "side_by_side.h"

// The first value of the first row of `sql` (a MAX of a day column), '' where there is none.
inline QString fnBenchLastDay(db::DbSession& db, const QString& sql)
{
    QString out;
    if (db.OpenResult(sql) && !db.EOF()) out = db.GData(0);
    db.MClose();
    return out;
}

// "EXEC procedure 'v1', 'v2', …", each value quoted (a quote in it doubled).
inline QString fnBenchExec(const QString& procedure, const QStringList& values)
{
    QStringList quoted;
    for (const QString& v : values) quoted << QLatin1Char('\'') + QString(v).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    return QStringLiteral("EXEC ") + procedure + QLatin1Char(' ') + quoted.join(QStringLiteral(", "));
}

// `sql` run once per iteration and read to the end, each timed as the iteration's own.
inline void fnBenchStatement(benchmark::State& state, db::DbSession& db, const QString& sql)
{
    std::vector<double> ms;
    int rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        if (!db.OpenResult(sql)) state.SkipWithError(qPrintable(db.ErrorText()));
        rows = db.RecordCount();
        db.MClose();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        state.SetIterationTime(ms.back() / 1000);
    }
    state.counters["median_ms"] = fnSideMedian(ms);
    state.counters["rows"] = rows;
}

// A shipped report read, laid out and written as PDF once per iteration, with the steps' times and
// the page count as counters (read_ms, layout_ms, pdf_ms, pages).
#pragma once

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>

#include "db/db_session.h"
#include "report/report.h"
#include "report/report_renderer.h"

inline void fnBenchReportToPdf(benchmark::State& state, db::DbSession& db, const QString& id, const QStringList& values)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        try {
            auto r = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/") + id + QStringLiteral(".RPT"));
            int position = 0;
            for (const QString& v : values) r->addParameterValue(++position, v);
            QElapsedTimer t;
            t.start();
            r->refresh(db.connection());
            state.counters["read_ms"] = double(t.restart());
            const report::ReportRenderer renderer(*r);
            state.counters["pages"] = double(renderer.pageCount());
            state.counters["layout_ms"] = double(t.restart());
            renderer.writePdf(dir.filePath(id.toLower() + QStringLiteral(".pdf")));
            state.counters["pdf_ms"] = double(t.elapsed());
        } catch (const report::ReportError& e) {
            state.SkipWithError(qPrintable(e.message()));
        }
    }
}

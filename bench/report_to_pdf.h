// A shipped report read, laid out and written as PDF once per iteration, with the steps' times of
// the last iteration, the median of the whole iterations (the report opened, read, laid out and
// written) and the page and row counts as counters (read_ms, layout_ms, pdf_ms, median_ms, pages,
// rows).
#pragma once

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

#include "db/db_session.h"
#include "report/report.h"
#include "report/report_layout.h"
#include "report/report_renderer.h"

inline void fnBenchReportToPdf(benchmark::State& state, db::DbSession& db, const QString& id, const QStringList& values)
{
    QTemporaryDir dir;
    std::vector<double> whole;
    for (auto _ : state) {
        try {
            QElapsedTimer all;
            all.start();
            auto r = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/") + id + QStringLiteral(".RPT"));
            int position = 0;
            for (const QString& v : values) r->addParameterValue(++position, v);
            QElapsedTimer t;
            t.start();
            r->refresh(db.connection());
            state.counters["read_ms"] = double(t.restart());
            state.counters["rows"] = double(r->data().rows.size());
            const report::ReportRenderer renderer(*r);
            state.counters["pages"] = double(renderer.pageCount());
            state.counters["layout_ms"] = double(t.restart());
            renderer.writePdf(dir.filePath(id.toLower() + QStringLiteral(".pdf")));
            state.counters["pdf_ms"] = double(t.elapsed());
            whole.push_back(double(all.nsecsElapsed()) / 1e6);
        } catch (const report::ReportError& e) {
            state.SkipWithError(qPrintable(e.message()));
            return;
        }
    }
    if (whole.empty()) return;
    std::sort(whole.begin(), whole.end());
    const std::size_t n = whole.size();
    state.counters["median_ms"] = n % 2 ? whole[n / 2] : (whole[n / 2 - 1] + whole[n / 2]) / 2;
}

// The same report read once, then laid out and written as PDF once per iteration: the steps after
// the rows arrive, apart from the source's time (layout_ms and pdf_ms, medians of the iterations,
// and their sum after_read_ms).
inline void fnBenchReportPagesAfterRead(benchmark::State& state, db::DbSession& db, const QString& id, const QStringList& values)
{
    QTemporaryDir dir;
    std::shared_ptr<report::Report> r;
    try {
        r = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/") + id + QStringLiteral(".RPT"));
        int position = 0;
        for (const QString& v : values) r->addParameterValue(++position, v);
        r->refresh(db.connection());
    } catch (const report::ReportError& e) {
        state.SkipWithError(qPrintable(e.message()));
        return;
    }
    std::vector<double> layouts, pdfs, sums;
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    };
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const report::ReportLayout layout(*r);
        layouts.push_back(double(t.nsecsElapsed()) / 1e6);
        state.counters["pages"] = double(layout.pages().size());
        t.restart();
        report::ReportRenderer(*r).writePdf(dir.filePath(id.toLower() + QStringLiteral(".pdf")));
        pdfs.push_back(double(t.nsecsElapsed()) / 1e6);
        sums.push_back(layouts.back() + pdfs.back());
    }
    if (sums.empty()) return;
    state.counters["layout_ms"] = median(layouts);
    state.counters["pdf_ms"] = median(pdfs);
    state.counters["after_read_ms"] = median(sums);
}

#pragma once
// The main of a benchmark that builds widgets: an application on the off-screen platform unless
// another is asked for. Under KNT_BENCH_AGREE=1 (side_by_side.h: each pair's ways run once, their
// rows compared) the program fails when a benchmark stopped, naming it with its reason, when one
// compared no two ways, or when none ran.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>

class AgreementReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            ++ran;
            const auto agreed = r.counters.find("agreed");
            if (r.error_occurred)
                failed.push_back(r.benchmark_name() + ": " + r.error_message);
            else if (agreed == r.counters.end() || agreed->second.value < 1)
                failed.push_back(r.benchmark_name() + ": compares no two ways (side_by_side.h)");
        }
    }
    int ran = 0;
    std::vector<std::string> failed;
};

inline int runWidgetBenchmarks(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIntValue("KNT_BENCH_AGREE") == 0) {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    AgreementReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const std::string& f : reporter.failed) std::fprintf(stderr, "FAILED %s\n", f.c_str());
    if (reporter.ran == 0) std::fprintf(stderr, "FAILED: no benchmark ran\n");
    return reporter.failed.empty() && reporter.ran > 0 ? 0 : 1;
}

// A grouped report of 10,000, 20,000 and 40,000 rows: reading the rows, laying the pages out and
// writing the PDF. The time per row should stay the same as the rows grow. Also the reading of
// a variant of the shipped receivables family, its bases resolved from the folder (under 5 ms).
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "db/db_session.h"
#include "db/schema.h"
#include "report/report.h"
#include "report/report_format.h"
#include "report/report_layout.h"
#include "report/report_renderer.h"
#include "widgets_main.h"

namespace {

const char* kReport = R"RPT(knt-report 2
paper A4
margins 12 12 12 12
font "Noto Sans CJK KR" 8
group LOT_NO
source
  SELECT LOT_NO, ROLL_NO, MACHINE, KG, YARD, GRADE FROM BENCH_ROLL ORDER BY LOT_NO, ROLL_NO
end source
section pageheader height 10
  label 0 0 186 7 "PACKING LIST" font 14 bold align center
  field 0 7 186 3 "{#PAGE} & ' / ' & {#PAGES}" font 6 align right
end section
section groupheader 1 height 6 repeat
  field 0 0 186 6 "'LOT ' & {LOT_NO} & ' (' & count({ROLL_NO}) & ' rolls)'" bold fill #eef3f8
end section
section detail height 4.5
  field 0 0 12 4.5 "runningcount({ROLL_NO}, 1)" align center border 0.1
  field 12 0 40 4.5 "{ROLL_NO}" border 0.1
  field 52 0 20 4.5 "{MACHINE}" align center border 0.1
  field 72 0 30 4.5 "{KG}" format "#,##0.0" align right border 0.1
  field 102 0 30 4.5 "{YARD}" format "#,##0.0" align right border 0.1
  field 132 0 14 4.5 "{GRADE}" align center border 0.1
  field 146 0 40 4.5 "runningsum({KG}, 1)" format "#,##0.0" align right border 0.1
end section
section groupfooter 1 height 5
  field 72 0 30 5 "sum({KG})" format "#,##0.0" bold align right
  field 102 0 30 5 "sum({YARD})" format "#,##0.0" bold align right
end section
section summary height 6
  field 72 0 30 6 "sum({KG})" format "#,##0.0" bold align right
end section
end report
)RPT";

std::shared_ptr<db::Connection> database(int rows)
{
    std::string error;
    auto connection = db::Connection::open(":memory:", &error);
    db::DbSession s(connection);
    s.ExecuteSql("CREATE TABLE BENCH_ROLL (LOT_NO VARCHAR(12), ROLL_NO VARCHAR(12), MACHINE VARCHAR(6), KG DECIMAL(8,1), YARD DECIMAL(8,1), GRADE VARCHAR(2))");
    s.BeginTrans();
    for (int first = 0; first < rows; first += 500) {
        QStringList values;
        for (int i = first; i < std::min(rows, first + 500); ++i)
            values << QStringLiteral("('L%1', 'R%2', 'M%3', %4, %5, '%6')")
                          .arg(i / 25)
                          .arg(100000 + i)
                          .arg(i % 12)
                          .arg(18 + (i % 7) * 0.7, 0, 'f', 1)
                          .arg(50 + (i % 9) * 1.5, 0, 'f', 1)
                          .arg(i % 17 == 0 ? "B" : "A");
        if (!s.ExecuteSql(QStringLiteral("INSERT INTO BENCH_ROLL VALUES ") + values.join(QStringLiteral(", "))))
            qFatal("%s", qPrintable(s.ErrorText()));
    }
    s.CommitTrans();
    return connection;
}

void GroupedReportToPdf(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    auto connection = database(rows);
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        report::Report r(report::parseReport(QString::fromUtf8(kReport)));
        r.refresh(connection); // reads the rows and lays the pages out
        const report::ReportRenderer renderer(r);
        renderer.writePdf(dir.filePath("bench.pdf"));
        pages = renderer.pageCount();
    }
    state.counters["pages"] = pages;
    state.counters["us_per_row"] = benchmark::Counter(static_cast<double>(rows) * state.iterations(),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(GroupedReportToPdf)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(1);

// KNTQ08HB_3_MISU_SUB_6: a variant of KNTQ08HB_3_MISU_6, itself a variant of KNTQ08HB_3_MISU_1,
// each file read from the reports folder as the program opens it.
void ResolveVariant(benchmark::State& state)
{
    const QString path = QStringLiteral(KNT_SOURCE_DIR "/reports/KNTQ08HB_3_MISU_SUB_6.RPT");
    for (auto _ : state) benchmark::DoNotOptimize(report::loadReportFile(path));
}

BENCHMARK(ResolveVariant)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}

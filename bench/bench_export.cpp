// Exporting a navigator grid of 100,000 rows x 20 columns to a workbook, against writing the same
// cells with libxlsxwriter directly; and one step of the find box over 100,000 rows.
#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include "controls/boxes/combo_box.h"
#include "controls/grid/grid.h"
#include "gridtools/excel_export.h"
#include "gridtools/find_box.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_columns.h"
#include "platform/scripted_dialogs.h"
#include "widgets_main.h"

namespace {

constexpr int kRows = 100000;
constexpr int kCols = 20;

// Odd columns text, even columns numbers with two decimals.
QString cellText(int row, int col)
{
    return col % 2 ? QStringLiteral("원사-%1 코튼").arg((row * 7919 + col) % 100000)
                   : QString::number((row * 37 + col) % 100000 * 1.25, 'f', 2);
}

double cellNumber(int row, int col) { return (row * 37 + col) % 100000 * 1.25; }

// A navigator grid as a query screen has it after its query, with a totals row.
struct NavGrid {
    NavGrid()
    {
        sbSSNav_CreateControls(&panel, true);
        nav.HasSum = true;
        nav.SumRows = 1;
        nav.ColCount = kCols;
        sbSSNav_Bind(&panel, nav, 0);
        sbSSNav_InitButtons(nav);
        for (int c = 0; c <= kCols; ++c)
            sbSSNav_SetColumn(nav, c, c == 0 ? QStringLiteral("NO") : QStringLiteral("항목 %1").arg(c), 8,
                              c % 2 || c == 0 ? kNavKindStatic : 132, c % 2 ? 0 : 1, 2, 0, false, true, false, false);
        sbSSNav_ApplyColumns(nav);
        sbSSNav_ApplyHeaders(nav);
        int r = 0;
        nav.SS->FillRows(1, -1, [&](std::vector<QString>& fields) {
            if (++r > kRows)
                return false;
            fields.resize(kCols);
            for (int c = 0; c < kCols; ++c)
                fields[std::size_t(c)] = cellText(r, c + 1);
            return true;
        });
        nav.SS_SUM->SetText(0, 1, QStringLiteral("합계"));
        nav.SS_SUM->SetText(2, 1, QStringLiteral("123456.75"));
    }
    QWidget panel;
    GridNavInfo nav;
};

void BM_ExportNavigatorGrid(benchmark::State& state)
{
    NavGrid grid;
    QTemporaryDir dir;
    gsExcelDir = dir.path() + QLatin1Char('/');
    int run = 0;
    auto exportOnce = [&] {
        const QString file = dir.filePath(QStringLiteral("grid%1.xlsx").arg(++run));
        platform::ScopedScriptedDialogs dialogs;
        dialogs.answerSave(file);
        dialogs.answerWindow([](QDialog&) {}, QDialog::Accepted); // the box that reports the saving
        fnSSExportExcel(grid.nav, QStringLiteral("시험"), true);
        return QFileInfo(file).size();
    };
    exportOnce(); // the first run also grows the heap; both sides are measured warm
    for (auto _ : state)
        benchmark::DoNotOptimize(exportOnce());
}

// The same cells with one text and one number format, as plainly as libxlsxwriter allows.
void BM_BareLibxlsxwriter(benchmark::State& state)
{
    std::vector<QByteArray> texts(std::size_t(kRows + 1) * kCols);
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; c += 2)
            texts[std::size_t(r) * kCols + std::size_t(c - 1)] = cellText(r, c).toUtf8();
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("bare.xlsx")));
    auto write = [&] {
        lxw_workbook* wb = workbook_new(path.constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, "Sheet1");
        lxw_format* text = workbook_add_format(wb);
        format_set_border(text, LXW_BORDER_THIN);
        lxw_format* number = workbook_add_format(wb);
        format_set_num_format(number, "#,##0.00");
        format_set_align(number, LXW_ALIGN_RIGHT);
        format_set_border(number, LXW_BORDER_THIN);
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kCols; ++c) {
                if (c % 2)
                    worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c - 1),
                                           texts[std::size_t(r) * kCols + std::size_t(c - 1)].constData(), text);
                else
                    worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c - 1), cellNumber(r, c), number);
            }
        return workbook_close(wb);
    };
    write();
    for (auto _ : state)
        benchmark::DoNotOptimize(write());
}

// One press of the find button: the next hit is the last cell, or there is none (the rows below
// and, wrapping around, the rows above are searched). Digits are compared with what the number
// cells show; Latin letters ignore case.
void BM_FindStep(benchmark::State& state, const QString& text)
{
    NavGrid grid;
    fpSpread& ss = *grid.nav.SS;
    ss.SetText(kCols - 1, kRows, QStringLiteral("마지막 칸"));
    ss.resize(800, 400);
    FrmSSFind& find = FrmSSFind::instance();
    find.sbSet_SSFind_Init(&ss);
    find.cboSSFind->setEditText(text);
    for (auto _ : state) {
        platform::ScopedScriptedDialogs dialogs;
        dialogs.answerWindow([](QDialog&) {}, QDialog::Accepted);
        ss.SetActiveCell(1, 1);
        find.sbSSFind_Next();
        benchmark::DoNotOptimize(ss.ActiveRow());
    }
    find.sbSet_SSFind_Close();
}

} // namespace

BENCHMARK(BM_ExportNavigatorGrid)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_BareLibxlsxwriter)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_FindStep, hit_in_the_last_row, QStringLiteral("마지막"))->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_FindStep, no_hit, QStringLiteral("없는 글자"))->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_FindStep, digits_no_hit, QStringLiteral("7777777"))->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_FindStep, latin_no_hit, QStringLiteral("Cotton-Z"))->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }

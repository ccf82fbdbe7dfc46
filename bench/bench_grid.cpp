// Filling and scrolling a large grid: 100,000 rows of 20 columns (10 text, 10 numbers), through
// the grid's own API and, for comparison, into a plain Qt item model with the same data.
#include <QApplication>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <benchmark/benchmark.h>

#include "controls/grid/grid.h"
#include "widgets_main.h"

namespace {

constexpr int kRows = 100000;
constexpr int kCols = 20;

// A pool of cell texts, so that the runs measure the filling and not the making of strings.
const std::vector<QString>& pool()
{
    static const std::vector<QString> texts = [] {
        std::vector<QString> t;
        for (int i = 0; i < 997; ++i)
            t.push_back(i % 2 ? QString("원사-%1 코튼").arg(i * 7919 % 100000) : QString::number(i * 12.25, 'f', 2));
        return t;
    }();
    return texts;
}

const QString& cellText(int row, int col)
{
    const auto& p = pool();
    const std::size_t i = std::size_t(row * kCols + col) % p.size();
    // odd columns hold numbers, even columns text
    return p[col % 2 ? (i & ~std::size_t(1)) : (i | 1) % p.size()];
}

void setUpColumns(Spread& grid)
{
    grid.setMaxCols(kCols);
    for (int c = 1; c <= kCols; c += 2) {
        grid.Col = c;
        grid.Row = -1;
        grid.setCellType(ss::CellTypeFloat);
        grid.setTypeFloatSeparator(true);
        grid.setTypeFloatMax(99999999);
    }
}

void BM_FillBySetText(benchmark::State& state)
{
    for (auto _ : state) {
        fpSpread grid;
        setUpColumns(grid);
        grid.setReDraw(false);
        grid.setMaxRows(kRows);
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kCols; ++c)
                grid.SetText(c, r, cellText(r, c - 1));
        grid.setReDraw(true);
        benchmark::DoNotOptimize(grid.DataRowCnt());
    }
}

// The same with the redraw left on, as a screen that forgets to switch it off fills a grid.
void BM_FillBySetTextRedrawOn(benchmark::State& state)
{
    for (auto _ : state) {
        fpSpread grid;
        setUpColumns(grid);
        grid.setMaxRows(kRows);
        grid.resize(1200, 800);
        grid.show();
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kCols; ++c)
                grid.SetText(c, r, cellText(r, c - 1));
        benchmark::DoNotOptimize(grid.DataRowCnt());
    }
}

void BM_FillBulk(benchmark::State& state)
{
    for (auto _ : state) {
        fpSpread grid;
        setUpColumns(grid);
        int r = 0;
        grid.FillRows(1, -1, [&](std::vector<QString>& fields) {
            if (++r > kRows)
                return false;
            fields.resize(kCols);
            for (int c = 0; c < kCols; ++c)
                fields[std::size_t(c)] = cellText(r, c);
            return true;
        });
        benchmark::DoNotOptimize(grid.MaxRows());
    }
}

void BM_FillQStandardItemModel(benchmark::State& state)
{
    for (auto _ : state) {
        QStandardItemModel model(kRows, kCols);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c)
                model.setItem(r, c, new QStandardItem(cellText(r + 1, c)));
        benchmark::DoNotOptimize(model.rowCount());
    }
}

// Scrolling to a random place of the full grid and drawing it, as the user's scroll does.
void BM_ScrollAndPaint(benchmark::State& state)
{
    fpSpread grid;
    setUpColumns(grid);
    grid.setMaxRows(kRows);
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c)
            grid.SetText(c, r, cellText(r, c - 1));
    grid.resize(1200, 800);
    grid.show();
    QCoreApplication::processEvents();
    QPixmap canvas(grid.size());
    for (auto _ : state) {
        grid.setTopRow(int(QRandomGenerator::global()->bounded(kRows)) + 1);
        grid.render(&canvas);
    }
}

// Selecting a block of rows far down the grid.
void BM_SelectBlock(benchmark::State& state)
{
    fpSpread grid;
    setUpColumns(grid);
    grid.setMaxRows(kRows);
    grid.resize(1200, 800);
    grid.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const int top = int(QRandomGenerator::global()->bounded(kRows - 100)) + 1;
        grid.Col = 1;
        grid.Col2 = kCols;
        grid.Row = top;
        grid.Row2 = top + 50;
        grid.BlockMode = true;
        grid.setAction(ss::ActionSelectBlock);
        grid.BlockMode = false;
        benchmark::DoNotOptimize(grid.SelBlockRow2());
    }
}

} // namespace

BENCHMARK(BM_FillBySetText)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FillBySetTextRedrawOn)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FillBulk)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FillQStandardItemModel)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScrollAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectBlock)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }

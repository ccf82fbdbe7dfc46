// Filling and scrolling a large grid: 100,000 rows of 20 columns (10 text, 10 numbers), the
// number columns typed as numbers and given numbers as a result set gives them (plain digits).
// The grid is filled as the screens fill it (FillRows under sbSS_FillFromResult, SetText per
// cell with the redraw off), and for comparison the same texts go into a bare table model
// (a vector of texts) and into a QStandardItemModel; every side has its view on the screen, with
// the grid's cell size (so that each draws as many cells), and lays it out before the clock stops.
#include <QApplication>
#include <QHeaderView>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QTableView>
#include <benchmark/benchmark.h>

#include "controls/grid/grid.h"
#include "widgets_main.h"

namespace grid_bench {

namespace {

constexpr int kRows = 100000;
constexpr int kCols = 20;

bool isNumberColumn(int col) { return col % 2 == 1; } // grid columns 1, 3, 5, ...

// Pools of cell texts, so that the runs measure the filling and not the making of strings.
const QString& cellText(int row, int col)
{
    static const std::vector<QString> numbers = [] {
        std::vector<QString> t;
        for (int i = 0; i < 997; ++i)
            t.push_back(QString::number(i * 12.25 - 1000, 'f', i % 3 ? 2 : 0));
        return t;
    }();
    static const std::vector<QString> texts = [] {
        std::vector<QString> t;
        for (int i = 0; i < 997; ++i)
            t.push_back(QString("원사-%1 코튼").arg(i * 7919 % 100000));
        return t;
    }();
    const auto& pool = isNumberColumn(col) ? numbers : texts;
    return pool[std::size_t(row * kCols + col) % pool.size()];
}

// The table views get the grid's cell size, so that every side draws as many cells.
void shapeLikeTheGrid(QTableView& view)
{
    view.horizontalHeader()->setDefaultSectionSize(controls::colUnitsToPixels(controls::kDefaultColWidth));
    view.verticalHeader()->setDefaultSectionSize(controls::rowUnitsToPixels(controls::kDefaultRowHeight));
}

void showView(QWidget& w)
{
    w.resize(1200, 800);
    w.show();
    QCoreApplication::processEvents();
}

void setUpColumns(Spread& grid)
{
    grid.setMaxCols(kCols);
    for (int c = 1; c <= kCols; ++c) {
        if (!isNumberColumn(c))
            continue;
        grid.Col = c;
        grid.Row = -1;
        grid.setCellType(ss::CellTypeFloat);
        grid.setTypeFloatSeparator(true);
        grid.setTypeFloatMax(99999999);
        grid.setTypeFloatMin(-99999999);
    }
}

// Fails the run when the grid refused cells: the comparison is only fair when it keeps them all.
void checkKept(benchmark::State& state, Spread& grid)
{
    for (int r : {1, kRows / 2, kRows})
        for (int c = 1; c <= kCols; ++c)
            if (grid.GetText(c, r).isEmpty()) {
                state.SkipWithError("the grid refused a cell of the benchmark's data");
                return;
            }
}

void BM_GridFillRows(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = std::make_unique<fpSpread>();
        setUpColumns(*grid);
        showView(*grid);
        state.ResumeTiming();
        int r = 0;
        grid->FillRows(1, -1, [&](std::vector<QString>& fields) {
            if (++r > kRows)
                return false;
            fields.resize(kCols);
            for (int c = 0; c < kCols; ++c)
                fields[std::size_t(c)] = cellText(r, c + 1);
            return true;
        });
        QCoreApplication::processEvents();
        state.PauseTiming();
        checkKept(state, *grid);
        grid.reset();
        state.ResumeTiming();
    }
}

void BM_GridSetText(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = std::make_unique<fpSpread>();
        setUpColumns(*grid);
        showView(*grid);
        state.ResumeTiming();
        grid->setReDraw(false);
        grid->setMaxRows(kRows);
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kCols; ++c)
                grid->SetText(c, r, cellText(r, c));
        grid->setReDraw(true);
        QCoreApplication::processEvents();
        state.PauseTiming();
        checkKept(state, *grid);
        grid.reset();
        state.ResumeTiming();
    }
}

// The same with the redraw left on, as a screen that forgets to switch it off fills a grid.
void BM_GridSetTextRedrawOn(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = std::make_unique<fpSpread>();
        setUpColumns(*grid);
        grid->setMaxRows(kRows);
        showView(*grid);
        state.ResumeTiming();
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kCols; ++c)
                grid->SetText(c, r, cellText(r, c));
        QCoreApplication::processEvents();
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}

// The least a table model can do: keep the texts it is given.
class BareModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kCols; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return rows_[std::size_t(index.row())][std::size_t(index.column())];
    }
    void fill(int rows)
    {
        beginResetModel();
        rows_.assign(std::size_t(rows), std::vector<QString>(kCols));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < kCols; ++c)
                rows_[std::size_t(r)][std::size_t(c)] = cellText(r + 1, c + 1);
        endResetModel();
    }

private:
    std::vector<std::vector<QString>> rows_;
};

void BM_BareModel(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto view = std::make_unique<QTableView>();
        auto model = std::make_unique<BareModel>();
        shapeLikeTheGrid(*view);
        view->setModel(model.get());
        showView(*view);
        state.ResumeTiming();
        model->fill(kRows);
        QCoreApplication::processEvents();
        state.PauseTiming();
        view.reset();
        model.reset();
        state.ResumeTiming();
    }
}

// Filled before the view is given it: with a view attached every setItem repaints, and the
// fill takes minutes. The view, already on the screen, then lays out the full model.
void BM_QStandardItemModel(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto view = std::make_unique<QTableView>();
        shapeLikeTheGrid(*view);
        showView(*view);
        state.ResumeTiming();
        auto model = std::make_unique<QStandardItemModel>(kRows, kCols);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c)
                model->setItem(r, c, new QStandardItem(cellText(r + 1, c + 1)));
        view->setModel(model.get());
        QCoreApplication::processEvents();
        state.PauseTiming();
        view.reset();
        model.reset();
        state.ResumeTiming();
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
            grid.SetText(c, r, cellText(r, c));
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

BENCHMARK(BM_GridFillRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GridSetText)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GridSetTextRedrawOn)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BareModel)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_QStandardItemModel)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScrollAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectBlock)->Unit(benchmark::kMicrosecond);

} // namespace grid_bench

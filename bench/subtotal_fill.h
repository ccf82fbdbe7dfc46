// A query screen's grid filled with its subtotal rows, as the screen fills it after its query:
// the table of subtotals worked out, written into the grid, the navigator reset. Shared by the
// benchmarks of the screens whose lists carry subtotals.
#pragma once

#include <benchmark/benchmark.h>

#include "controls/grid/grid.h"
#include "gridtools/subtotals.h"

#include <vector>

// Fills `screen`'s grid from `rows` at each round of `state`; the grid's rows are the counter.
template <class Screen>
void sbBenchSubtotalFill(benchmark::State& state, Screen& screen, const gridtools::SubtotalShape& shape,
                         const std::vector<QStringList>& rows)
{
    int filled = 0;
    for (auto _ : state) {
        const gridtools::SubtotalTable table = gridtools::fnSubtotalTable(rows, shape);
        gridtools::sbSubtotalFill(*screen.SS, shape, table);
        screen.sbSS_MOVE_Init();
        filled = screen.SS->MaxRows();
    }
    state.counters["rows"] = filled;
}

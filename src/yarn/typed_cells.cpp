#include "yarn/typed_cells.h"

#include "controls/grid/spread.h"
#include "controls/typed_number.h"

namespace yarn {

bool fnTypedCellReads(Spread& grid, int col, int row)
{
    const QString text = grid.GetText(col, row).trimmed();
    // The scale only bounds the decimals; what a cell shows has no more than its column keeps.
    return text.isEmpty() || fnEntryNumber(text, 10).has_value();
}

} // namespace yarn

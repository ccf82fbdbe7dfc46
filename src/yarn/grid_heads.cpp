/*
 * Sizes a grid to a table of heads and sets each column's title, width and visibility.
 */
#include "yarn/grid_heads.h"

#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"

namespace yarn {

void sbGridHeads(Spread& ss, std::span<const GridHead> heads)
{
    const int n = static_cast<int>(heads.size());
    ss.setMaxCols(n);
    // Grid columns count from 1, the table from 0; titles go into row 0.
    for (int c = 1; c <= n; ++c) {
        const GridHead& h = heads[static_cast<std::size_t>(c - 1)];
        ss.SetText(c, 0, QString::fromUtf8(h.header));
        if (h.width > 0) ss.setColWidth(c, h.width);
        sbSSColHidden(ss, c, h.width == 0);
    }
}

} // namespace yarn

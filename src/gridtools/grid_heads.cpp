/*
 * Sets up fixed grids and the total boxes under them: one function shapes a grid's columns from a
 * table of records, the other two make number boxes that the user cannot type into and hand them
 * back for the screen to fill.
 */
#include "gridtools/grid_heads.h"

#include <QGridLayout>
#include <QLabel>

#include "controls/boxes/float_box.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"

namespace gridtools {

void sbGridHeads(Spread& ss, std::span<const GridHead> heads)
{
    const int n = static_cast<int>(heads.size());
    // The table decides the column count, so its order is the column order: record 0 becomes
    // column 1.
    ss.setMaxCols(n);
    for (int c = 1; c <= n; ++c) {
        const GridHead& h = heads[static_cast<std::size_t>(c - 1)];
        ss.SetText(c, 0, QString::fromUtf8(h.header));
        // A width of 0 is not set but leads to hiding below; a record with a width and `hidden`
        // gets its width first and is then hidden. `decimals` counts only where `digits` is above
        // 0.
        if (h.width > 0) ss.setColWidth(c, h.width);
        if (h.digits > 0) sbSSCellFloatType(ss, c, {}, h.digits, h.decimals);
        if (h.centred) sbSSBlockAlign(ss, c, c, 0, 0);
        sbSSColHidden(ss, c, h.width == 0 || h.hidden);
    }
}

void sbGridWithTotals(QWidget* panel, Spread* ss, QWidget* strip, cFloat*& box, cFloat*& kg)
{
    box = new cFloat(panel);
    box->setObjectName(QStringLiteral("TXTY_BOX"));
    kg = new cFloat(panel);
    kg->setObjectName(QStringLiteral("TXTY_KG"));
    kg->setMaskDecimalPlaces(2);
    kg->setMaskDecimalFixed(true);
    kg->setMaxDigits(12);
    box->setMaxDigits(12);
    // The sums of the grid: a number typed over one would stand until the next key in the grid.
    box->setLocked(true);
    kg->setLocked(true);
    // The panel must not have a layout yet, as Qt does not replace one. Column 0 takes the spare
    // width, which pushes the totals to the right under the grid.
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->addWidget(ss, 0, 0, 1, 4);
    grid->addWidget(strip, 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("합  계"), panel), 1, 1);
    grid->addWidget(box, 1, 2);
    grid->addWidget(kg, 1, 3);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 1);
}

StockTotals fnStockTotals(QWidget* parent, const char* stockName)
{
    const StockTotals t{controls::fnNumberBox(parent, QLatin1String(stockName), 8),
                        controls::fnNumberBox(parent, QStringLiteral("TXTBOX_SUM"), 8),
                        controls::fnNumberBox(parent, QStringLiteral("TXTKG_SUM"), 12, 2)};
    for (cFloat* f : {t.stock, t.boxes, t.kg}) {
        f->setEnabled(false);
        f->setFixedWidth(110);
    }
    return t;
}

} // namespace gridtools

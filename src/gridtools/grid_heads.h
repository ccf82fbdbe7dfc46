#pragma once
// The column heads of fixed grids, laid out from one table per screen, and the box and kilogram
// totals under the store's grids.
#include <span>

#include <QColor>
#include <QString>

class QWidget;
class Spread;
class cFloat;

namespace gridtools {

struct GridHead {
    const char* header;
    double width;         // 0: a hidden column the screen still reads
    bool hidden = false;  // hidden though it keeps a width (shown again at that width)
    bool centred = false; // header and every row centred; else the cell type's own alignment
    int digits = 0;       // above 0: a number cell of that many integer digits, with `decimals`
    int decimals = 0;
};

// Grid columns 1..n: header, width, cell type, centring, and hidden where the width is 0 or the
// column says so. Each column says all of it in its own record, so that a column added in the
// middle cannot shift another's settings.
void sbGridHeads(Spread& ss, std::span<const GridHead> heads);


// The lower panel of the correction lists: the grid with its navigator strip beside it and the
// box and kilogram totals ("합  계") below; the totals are made into `box` and `kg`.
void sbGridWithTotals(QWidget* panel, Spread* ss, QWidget* strip, cFloat*& box, cFloat*& kg);

// The three locked totals under a stock grid whose boxes are taken: boxes in stock (named
// `stockName`), boxes taken (TXTBOX_SUM) and their kilograms (TXTKG_SUM), each 110 pixels wide.
struct StockTotals {
    cFloat* stock;
    cFloat* boxes;
    cFloat* kg;
};
StockTotals fnStockTotals(QWidget* parent, const char* stockName);

} // namespace gridtools

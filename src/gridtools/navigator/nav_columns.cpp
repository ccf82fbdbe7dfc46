#include "gridtools/navigator/nav_columns.h"

#include <limits>
#include <stdexcept>

#include "controls/grid/grid.h"
#include "gridtools/redraw_off.h"

namespace {

const QColor kLockedBack(255, 255, 192);

bool isNumberKind(int kind) { return QString::number(kind).startsWith(QLatin1String("13")); }

int decimalsOf(int kind) { return kind >= 131 && kind <= 136 ? kind - 130 : 0; }

// Steps 2 to 5 of a column: type, alignment, lock and colour, merge, left border. The totals
// grid gets number cells without a maximum and other kinds without their wrap settings.
void applyColumn(const GridNavInfo& nav, Spread& grid, int i, bool totals)
{
    const auto c = std::size_t(i);
    const int kind = nav.DefKind[c];
    if (isNumberKind(kind)) {
        grid.setCellType(ss::CellTypeNumber);
        grid.setTypeNumberShowSep(true);
        grid.setTypeNumberDecimal(QStringLiteral("."));
        if (!totals) {
            grid.setTypeNumberMax(999999999999.0);
        } else {
            // A total adds up every row of the query and passes the rows' bound; refused by its
            // cell it would leave the totals line empty where the sum belongs.
            grid.setTypeNumberMax(std::numeric_limits<double>::max());
            grid.setTypeNumberMin(std::numeric_limits<double>::lowest());
        }
        grid.setTypeNumberDecPlaces(decimalsOf(kind));
    } else {
        grid.setCellType(kind);
        if (!totals && kind == kNavKindEdit)
            grid.setTypeEditMultiLine(nav.DefWrap[c]);
        if (!totals && kind == kNavKindStatic)
            grid.setTypeTextWordWrap(nav.DefWrap[c]);
    }
    grid.setTypeHAlign(nav.DefHAlign[c]);
    grid.setTypeVAlign(nav.DefVAlign[c]);
    grid.setLock(nav.DefLock[c]);
    if (nav.LockColor)
        grid.setBackColor(nav.DefLock[c] ? kLockedBack : QColor(Qt::white));
    grid.setColMerge(nav.DefMerge[c]);
    grid.SetCellBorder(i, -1, i, -1, ss::BorderLeft, Qt::black,
                       nav.DefBorder[c] ? ss::BorderStyleSolid : ss::BorderStyleDefault);
}

QString headerText(const GridNavInfo& nav, int col, int row)
{
    return nav.DefHeader[std::size_t(col)][row];
}

// Whether any header row of the column holds the text.
bool columnHolds(const GridNavInfo& nav, int col, const QString& text)
{
    return col >= 0 && col <= nav.ColCount && nav.DefHeader[std::size_t(col)].contains(text);
}

} // namespace

void sbSSNav_SetColumn(GridNavInfo& nav, int col, const QString& header, double width, int kind, int hAlign,
                       int vAlign, int merge, bool hidden, bool locked, bool border, bool wrap)
{
    const auto c = std::size_t(col);
    QStringList& rows = nav.DefHeader.at(c);
    if (header.contains(QLatin1Char('|')) && nav.HeaderRows > 1) {
        const QStringList parts = header.split(QLatin1Char('|'));
        if (parts.size() < nav.HeaderRows)
            throw std::out_of_range("Subscript out of range");
        for (int r = 0; r < nav.HeaderRows; ++r)
            rows[r] = parts[r];
    } else {
        for (QString& r : rows)
            r = header;
    }
    nav.DefWidth.at(c) = width;
    nav.DefKind.at(c) = kind;
    nav.DefHAlign.at(c) = hAlign;
    nav.DefVAlign.at(c) = vAlign;
    nav.DefMerge.at(c) = merge;
    nav.DefHidden.at(c) = hidden;
    nav.DefLock.at(c) = locked;
    nav.DefBorder.at(c) = border;
    nav.DefWrap.at(c) = wrap;
}

void sbSSNav_ApplyColumns(GridNavInfo& nav)
{
    fpSpread& ss = *nav.SS;
    Spread* sum = nav.HasSum ? nav.SS_SUM : nullptr;
    RedrawOff off{&ss, sum};
    ss.Row = -1;
    if (sum)
        sum->Row = -1;
    for (int i = 1; i <= nav.ColCount; ++i) {
        ss.Col = i;
        ss.setColHidden(nav.DefHidden[std::size_t(i)]);
        applyColumn(nav, ss, i, false);
        ss.setTypeEditMultiLine(true);
        if (!sum)
            continue;
        sum->Col = i;
        sum->setColHidden(nav.DefHidden[std::size_t(i)]);
        if (!nav.DefHidden[std::size_t(i)])
            applyColumn(nav, *sum, i, true);
    }
}

void sbSSNav_ApplyHeaders(GridNavInfo& nav)
{
    fpSpread& ss = *nav.SS;
    RedrawOff off{&ss};
    const int rows = nav.HeaderRows;
    for (int c = 0; c <= nav.ColCount; ++c)
        for (int r = 0; r < rows; ++r)
            ss.SetText(c, ss::SpreadHeader + r, headerText(nav, c, r));
    nav.RowHeight = kNavRowHeight;
    if (rows == 1) {
        ss.setRowHeight(ss::SpreadHeader, kNavHeaderHeight);
        return;
    }
    for (int r = 0; r < rows; ++r)
        ss.setRowHeight(ss::SpreadHeader + r, kNavRowHeight);

    // Across: runs of equal texts in every header row but the last.
    for (int r = 0; r < rows - 1; ++r) {
        int first = 1;
        while (first <= nav.ColCount) {
            const QString text = headerText(nav, first, r);
            int last = first;
            while (last < nav.ColCount && headerText(nav, last + 1, r) == text)
                ++last;
            if (last > first && !text.isEmpty())
                ss.AddCellSpan(first, ss::SpreadHeader + r, last - first + 1, 1);
            first = last + 1;
        }
    }
    // Down: runs of equal texts in a column, unless a neighbouring column repeats the text.
    for (int c = 0; c <= nav.ColCount; ++c) {
        int first = 0;
        while (first < rows) {
            const QString text = headerText(nav, c, first);
            int last = first;
            while (last + 1 < rows && headerText(nav, c, last + 1) == text)
                ++last;
            if (last > first && !text.isEmpty() && !columnHolds(nav, c - 1, text) && !columnHolds(nav, c + 1, text))
                ss.AddCellSpan(c, ss::SpreadHeader + first, 1, last - first + 1);
            first = last + 1;
        }
    }
}

// The graph window's points: collected from the grid, summed by label, sorted, and listed with
// their shares in the side grid.
#include <QDateTime>
#include <QHash>
#include <QRandomGenerator>
#include <cmath>

#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "modules/graph/graph_window.h"
#include "gridtools/input_helpers.h"
#include "gridtools/number_text.h"
#include "gridtools/redraw_off.h"
#include "gridtools/subtotals.h"

namespace {

// The closing character shared by words such as 합계 and 소계; a row with a cell ending in it is taken
// as a total.
const QString kSubtotalMark = QStringLiteral("계");

// Whether the column's merge mode draws the cell as one with the cell above.
bool mergedWithAbove(Spread& grid, int col, int row)
{
    // A cell counts as merged when it repeats a non-empty text from the row above. The check moves
    // grid.Col, so a caller must set it again before using the current cell.
    if (row <= 1 || col < 1)
        return false;
    grid.Col = col;
    const int mode = grid.ColMerge();
    if (mode == ss::MergeNone)
        return false;
    const QString text = grid.GetText(col, row);
    if (text.isEmpty() || text != grid.GetText(col, row - 1))
        return false;
    // Restricted merging also depends on the nearest merging column to the left: if that one
    // starts a new group in this row, this cell does too, even with an equal text. The recursion
    // carries the rule on leftwards.
    if (mode == ss::MergeRestricted)
        for (int c = col - 1; c >= 1; --c) {
            grid.Col = c;
            if (grid.ColMerge() != ss::MergeNone)
                return mergedWithAbove(grid, c, row);
        }
    return true;
}

// The label column is tried first; the other columns follow because the mark may stand in an outer
// group's column.
bool isSubtotalRow(Spread& grid, int row, int xCol)
{
    if (grid.GetText(xCol, row).trimmed().endsWith(kSubtotalMark))
        return true;
    for (int c = 1; c <= grid.MaxCols(); ++c)
        if (grid.GetText(c, row).trimmed().endsWith(kSubtotalMark))
            return true;
    return false;
}

} // namespace

// Tells whether a cell is the top of its vertical group, whether formed by an explicit span or by
// column merging. Only the row is compared, so a span across columns does not exclude a cell.
bool FrmSSGraph::fnSS_IsSpanAnchor(Spread& grid, int col, int row)
{
    int anchorRow = row;
    if (grid.GetCellSpan(col, row, nullptr, &anchorRow) != ss::SpanNo && anchorRow != row)
        return false;
    return !mergedWithAbove(grid, col, row);
}

// Sorts by label without regard to case. The folded keys, labels and values are swapped together,
// because a value belongs to its label only by position.
void FrmSSGraph::fnGraph_SortPairs(QStringList& labels, std::vector<double>& values)
{
    QStringList keys;
    for (const QString& l : labels)
        keys << l.toCaseFolded();
    for (qsizetype i = 0; i < labels.size(); ++i)
        for (qsizetype j = i + 1; j < labels.size(); ++j)
            if (keys[i].compare(keys[j]) > 0) {
                keys.swapItemsAt(i, j);
                labels.swapItemsAt(i, j);
                std::swap(values[std::size_t(i)], values[std::size_t(j)]);
            }
}

// Adds up the Y column by label, in order of first appearance, so rows A 10, B 5 and A 20 give A
// 30 and B 5. Totals, non-numeric cells and repeated figures are skipped. It then resets the
// ratios, colours and extremes, which fillSideGrid works out.
void FrmSSGraph::collect(Spread& grid, int xCol, int yCol, bool sort)
{
    masLabel.clear();
    madValue.clear();
    QHash<QString, qsizetype> position;
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        bool numeric = false;
        fnNumberValue(grid.GetText(yCol, r), &numeric);
        // a figure repeated beside each line of its group counts once, as in the grid's totals
        if (!numeric || !fnSS_IsSpanAnchor(grid, yCol, r) || isSubtotalRow(grid, r, xCol) ||
            gridtools::fnSubtotalRepeats(grid, yCol, r))
            continue;
        const QString label = grid.GetText(xCol, r);
        // The checks above may have moved the current cell, so column and row are set again before
        // Value() is read.
        grid.Col = yCol;
        grid.Row = r;
        const double value = fnNumberValue(grid.Value());
        const auto found = position.constFind(label);
        if (found != position.constEnd()) {
            madValue[std::size_t(*found)] += value;
        } else {
            position.insert(label, masLabel.size());
            masLabel << label;
            madValue.push_back(value);
        }
    }
    // Columns titled with 업체 or 거래처 keep the order of the grid even when sorting is asked for.
    if (sort && !msXText.contains(QStringLiteral("업체")) && !msXText.contains(QStringLiteral("거래처")))
        fnGraph_SortPairs(masLabel, madValue);

    mdTotal = 0;
    for (double v : madValue)
        mdTotal += v;
    madRatio.assign(madValue.size(), 0);
    malColor.assign(madValue.size(), QColor());
    // The extremes start at 0 rather than at the first value, so the axis includes zero: values
    // from 5 to 9 give a range of 0 to 9.
    mdMax = mdMin = mdCount = 0;
    miLabelLenMax = 0;
}

// Rows count from 1 and points from 0, so callers pass the point's index plus one.
void FrmSSGraph::paintColourCell(int row, const QColor& colour)
{
    SS_TXT->Col = 1;
    SS_TXT->Row = row;
    SS_TXT->setBackColor(colour);
}

// Lists the points and, in the same pass, works out the colours, ratios, extremes and longest
// label that the chart needs. It must therefore run after collect and before sbGraph_Build.
void FrmSSGraph::fillSideGrid()
{
    fpSpread& grid = *SS_TXT;
    grid.setRowHeight(ss::SpreadHeader, 21.077);
    const double widths[] = {4, 2.5, 10.62, 6, 9};
    for (int c = 0; c <= 4; ++c)
        grid.setColWidth(c, widths[c]);
    {
        RedrawOff off{&grid};
        grid.SetText(0, ss::SpreadHeader, QStringLiteral("NO"));
        grid.SetText(1, ss::SpreadHeader, msXText);
        grid.SetText(2, ss::SpreadHeader, QString());
        grid.SetText(3, ss::SpreadHeader, QStringLiteral("비율(%)"));
        grid.SetText(4, ss::SpreadHeader, msYText);
        grid.AddCellSpan(1, ss::SpreadHeader, 2, 1);
        grid.setMaxRows(0);
        grid.setMaxRows(int(masLabel.size()));
        grid.setRowHeight(-1, 10.22);

        QRandomGenerator random{quint32(QDateTime::currentMSecsSinceEpoch())};
        for (qsizetype i = 0; i < masLabel.size(); ++i) {
            const int row = int(i) + 1;
            const auto n = std::size_t(i);
            const double r1 = random.generateDouble(), r2 = random.generateDouble(), r3 = random.generateDouble();
            // Red and green fall within 50 to 249 and blue within 0 to 99, so a point is never
            // white or black, the colours that mark grouped and left-out points of a pie.
            malColor[n] = QColor(int(r1 * 200) + 50, int(r2 * 200) + 50, int(r3 * 100));
            grid.SetText(2, row, masLabel[i]);
            const double value = madValue[n];
            mdMax = std::max(mdMax, value);
            mdMin = std::min(mdMin, value);
            miLabelLenMax = std::max(miLabelLenMax, fnCodePageLen(masLabel[i]));
            madRatio[n] = mdTotal == 0 ? 0 : value / mdTotal * 100;
            grid.SetText(3, row, fnNumberText(madRatio[n], 2, false) + QLatin1Char('%'));
            grid.Col = 3;
            grid.Row = row;
            grid.setForeColor(madRatio[n] < 0 ? QColor(255, 0, 0) : QColor(0, 0, 0));
            grid.SetText(4, row, fnNumberText(value, 2));
        }
        lblSS_SUM[0]->setCaption(fnNumberText(double(masLabel.size()), 0) + QStringLiteral(" 건"));
        lblSS_SUM[1]->setCaption(fnNumberText(mdTotal, 2));
        lblSS_SUM[1]->setStyleSheet(mdTotal < 0 ? QStringLiteral("color: rgb(255,0,0); font-weight: bold;")
                                                : QStringLiteral("color: rgb(0,0,100); font-weight: bold;"));
    }
    mdCount = double(masLabel.size());
}

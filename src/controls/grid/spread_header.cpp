/*
 * Draws the grid's column header, row header and corner, and turns mouse actions on them into
 * clicks, double clicks and column resizes reported to the Spread. Heights, texts and settings are
 * read from the grid model at each paint. In the column header, groupOf decides which header cells
 * count as one, and painting, caption widths and single clicks go by that grouping. A press
 * records its place, the resize signal gathers columns while the button is down, and the release
 * reports either a resize or a click. Header rows count from 0; column 0 belongs to the row header
 * and the corner.
 */
#include "controls/grid/spread_header.h"

#include <utility>

#include <algorithm>
#include <set>

#include <QMouseEvent>
#include <QPainter>

#include "controls/grid/grid_model.h"
#include "controls/grid/spread.h"
#include "controls/grid/spread_view.h"

namespace controls {

namespace {

const QColor kHeaderBack(236, 236, 236);
const QColor kHeaderLine(160, 160, 160);

struct HeaderLook {
    QColor back = kHeaderBack;
    QColor fore = Qt::black;
    int hAlign = ss::HAlignCenter;
};

HeaderLook headerLook(const GridModel& m, int col, int k)
{
    HeaderLook look;
    if (auto v = m.headerAttr(col, k, Attr::BackColor))
        look.back = QColor::fromRgb(*v);
    if (auto v = m.headerAttr(col, k, Attr::ForeColor))
        look.fore = QColor::fromRgb(*v);
    if (auto v = m.headerAttr(col, k, Attr::HAlign))
        look.hAlign = int(*v);
    return look;
}

// A negative height in the model stands for the default row height; 0 is taken as given.
int headerRowPx(const GridModel& m, int k)
{
    const double h = m.header(k).height;
    return rowUnitsToPixels(h < 0 ? kDefaultRowHeight : h);
}

// Adds up the heights of the header rows above k, so k equal to the number of header rows gives
// the total height.
int headerTop(const GridModel& m, int k)
{
    int y = 0;
    for (int i = 0; i < k; ++i)
        y += headerRowPx(m, i);
    return y;
}

} // namespace

// Tries widths from the widest word upward in steps of 2 pixels and takes the first at which the
// wrapped text fits the height. With a widest word of 40 and a single line of 90, it tries 40, 42,
// 44; a fit at 44 returns 49. If none fits, the single-line width is the answer.
int fnCaptionWidth(const QFont& font, int height, const QString& text, int knownWidth)
{
    if (text.isEmpty())
        return 0;
    const QFontMetrics fm(font);
    const int inset = 4 + 1; // the text's two-pixel inset on both sides, and the cell's line
    // Matches the one pixel paintHeaderCell leaves above and below the text; the two must change
    // together.
    const int room = height - 2;
    // The width is tested as well, because word wrap does not break a word wider than w, which
    // then sticks out.
    auto fits = [&](int w) {
        const QRect b = fm.boundingRect(QRect(0, 0, w, 100000), Qt::AlignHCenter | Qt::TextWordWrap, text);
        return b.width() <= w && b.height() <= room;
    };
    // The known width includes the inset, so 5 pixels or less leave nothing to test.
    if (knownWidth > inset && fits(knownWidth - inset))
        return knownWidth;
    const int oneLine = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignHCenter | Qt::TextWordWrap, text).width();
    int widestWord = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widestWord = std::max(widestWord, fm.horizontalAdvance(word));
    for (int w = std::max(widestWord, 1); w < oneLine; w += 2)
        if (fits(w))
            return w + inset;
    return oneLine + inset;
}

void paintHeaderCell(QPainter& p, const QRect& r, const QString& text, const QColor& back, const QColor& fore,
                     int hAlign, const QFont& font, const QColor& lineColor)
{
    // A cell draws just its right and bottom lines; the neighbours to the left and above supply
    // the others.
    p.fillRect(r, back);
    p.setPen(lineColor);
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    if (text.isEmpty())
        return;
    // The clip keeps a text too large for the cell out of its neighbours; restore drops clip, font
    // and text colour again.
    p.save();
    p.setClipRect(r);
    p.setFont(font);
    p.setPen(fore);
    const int h = hAlign == ss::HAlignLeft ? Qt::AlignLeft : hAlign == ss::HAlignRight ? Qt::AlignRight : Qt::AlignHCenter;
    p.drawText(r.adjusted(2, 1, -2, -1), h | Qt::AlignVCenter | Qt::TextWordWrap, text);
    p.restore();
}

SpreadHeader::SpreadHeader(Spread* spread, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), spread_(spread)
{
    setSectionsClickable(false); // clicks are reported by header row, not as column selections
    setHighlightSections(false);
    setMinimumSectionSize(0);
    // Resizes made by the program arrive here too, and pressed_ tells them apart. The first index
    // replaces the -1 mark outright, since std::min would keep -1. Resizing column 5 and then 3 in
    // one drag leaves 3 and 5.
    connect(this, &QHeaderView::sectionResized, this, [this](int index, int, int) {
        if (!pressed_)
            return;
        resizedFirst_ = resizedFirst_ < 0 ? index : std::min(resizedFirst_, index);
        resizedLast_ = std::max(resizedLast_, index);
    });
}

// A caption spanning several header rows is measured once, at its top row, against the full height
// of its group.
int SpreadHeader::captionWidth(int col) const
{
    const GridModel& m = spread_->model();
    int widest = 0;
    for (int k = 0; k < m.headerRows(); ++k) {
        const CellSpan g = groupOf(col, k);
        if (g.cols != 1 || g.row != k)
            continue;
        widest = std::max(widest, fnCaptionWidth(font(), rowTop(g.row + g.rows) - rowTop(g.row), GridModel::text(m.header(k), col)));
    }
    return widest;
}

int SpreadHeader::rowHeightPx(int k) const { return headerRowPx(spread_->model(), k); }

int SpreadHeader::totalHeight() const { return headerTop(spread_->model(), spread_->model().headerRows()); }

int SpreadHeader::rowTop(int k) const { return headerTop(spread_->model(), k); }

// The repaint is asked for separately, since setting a height already in force brings none.
void SpreadHeader::updateHeight()
{
    setFixedHeight(totalHeight());
    viewport()->update();
}

// Compares y with the bottom edge of each row in turn. With rows of 18 and 20 pixels, y 17 gives
// row 0 and y 18 row 1. A y below the last row still gives the last row, and without header rows
// the result is -1.
int SpreadHeader::headerRowAt(int y) const
{
    const int n = spread_->model().headerRows();
    int top = 0;
    for (int k = 0; k < n; ++k) {
        top += rowHeightPx(k);
        if (y < top)
            return k;
    }
    return n - 1;
}

// A stored span takes precedence; otherwise a run of equal texts grows left and right from col.
// Each column of a run yields the same group, which paintEvent needs to draw it once. The
// recursion in joins climbs one header row at a time and ends at row 0.
CellSpan SpreadHeader::groupOf(int col, int k) const
{
    const GridModel& m = spread_->model();
    for (const CellSpan& s : m.headerSpans())
        if (s.contains(col, k))
            return s;
    CellSpan g{col, k, 1, 1};
    // headerMerge_ may be shorter than the header; a row without an entry does not merge.
    const int mode = k < int(spread_->headerMerge_.size()) ? spread_->headerMerge_[std::size_t(k)] : ss::MergeNone;
    const QString& t = GridModel::text(m.header(k), col);
    if (mode == ss::MergeNone || t.isEmpty() || col == 0)
        return g;
    // Restricted: a run may not cross a boundary of the header row above.
    auto joins = [&](int a, int b) {
        if (GridModel::text(m.header(k), b) != t)
            return false;
        // A neighbour held by a stored span stays with that span, even when its text is equal.
        for (const CellSpan& s : m.headerSpans())
            if (s.contains(b, k))
                return false;
        // If the row above has one group over columns 1 to 2 and another over 3 to 4, equal texts
        // in columns 1 to 4 here form two runs.
        if (mode == ss::MergeRestricted && k > 0) {
            const CellSpan ga = groupOf(a, k - 1), gb = groupOf(b, k - 1);
            return ga.col == gb.col && ga.row == gb.row;
        }
        return true;
    };
    int a = col, b = col;
    while (a > 1 && joins(a, a - 1))
        --a;
    while (b < m.maxCols() && joins(b, b + 1))
        ++b;
    g.col = a;
    g.cols = b - a + 1;
    return g;
}

// Hidden columns add no width. The height runs from the top of the first row to the top of the row
// after the last.
QRect SpreadHeader::groupRect(const CellSpan& g) const
{
    int left = -1, right = -1;
    for (int c = g.col; c < g.col + g.cols && c < count(); ++c) {
        if (isSectionHidden(c))
            continue;
        const int x = sectionViewportPosition(c);
        if (left < 0)
            left = x;
        right = x + sectionSize(c);
    }
    if (left < 0)
        return {};
    const int top = rowTop(g.row);
    return QRect(left, top, right - left, rowTop(g.row + g.rows) - top);
}

void SpreadHeader::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    const GridModel& m = spread_->model();
    // visualIndexAt gives -1 where no section lies, as right of the last column; the range then
    // falls back to the first or last section.
    int first = visualIndexAt(0);
    int last = visualIndexAt(viewport()->width() - 1);
    if (first < 0)
        first = 0;
    if (last < 0)
        last = count() - 1;
    // Keyed by the group's first column and row: the loop meets a wide or tall group once per
    // cell, and the first meeting draws it.
    std::set<std::pair<int, int>> painted;
    for (int k = 0; k < m.headerRows(); ++k) {
        for (int v = first; v <= last; ++v) {
            const int c = logicalIndex(v);
            if (c <= 0 || isSectionHidden(c))
                continue;
            const CellSpan g = groupOf(c, k);
            if (!painted.insert({g.col, g.row}).second)
                continue;
            const QRect r = groupRect(g);
            if (r.isEmpty())
                continue;
            const HeaderLook look = headerLook(m, g.col, g.row);
            const QString& caption = GridModel::text(m.header(g.row), g.col);
            // A caption is never cut: the last column under it grows by what it lacks.
            if (const int needed = fnCaptionWidth(font(), r.height(), caption, r.width()); needed > r.width()) {
                // This last is a logical column and hides the outer visual index. A group 90
                // pixels wide that needs 104, whose last shown column has 40, asks for 54 there;
                // this pass still draws in the old rectangle.
                int last = g.col + g.cols - 1;
                while (last > g.col && isSectionHidden(last))
                    --last;
                spread_->widenToShow(last, sectionSize(last) + needed - r.width());
            }
            paintHeaderCell(p, r, caption, look.back, look.fore, look.hAlign, font(), kHeaderLine);
        }
    }
}

// The marks are set before the base handler runs, so that a resize it starts counts as the user's.
void SpreadHeader::mousePressEvent(QMouseEvent* e)
{
    pressed_ = true;
    resizedFirst_ = resizedLast_ = -1;
    pressCol_ = logicalIndexAt(e->position().toPoint());
    pressRow_ = headerRowAt(e->position().toPoint().y());
    QHeaderView::mousePressEvent(e);
}

// The base handler runs while pressed_ is still true, so a last size change made in it is recorded
// too.
void SpreadHeader::mouseReleaseEvent(QMouseEvent* e)
{
    QHeaderView::mouseReleaseEvent(e);
    pressed_ = false;
    if (resizedFirst_ >= 0) {
        // Copied and reset before the call, so that the marks are clear should the Spread resize
        // columns in answer.
        const int first = resizedFirst_, last = resizedLast_;
        resizedFirst_ = resizedLast_ = -1;
        spread_->columnsResizedByUser(this, first, last);
        return;
    }
    const QPoint pos = e->position().toPoint();
    const int col = logicalIndexAt(pos), row = headerRowAt(pos.y());
    // A double-click's second press comes as the double-click, not as a press: the release after
    // it is no click of its own (the first release gave the one click of a double-click).
    const bool clicked = col >= 0 && col == pressCol_ && row == pressRow_;
    pressCol_ = -1;
    if (e->button() == Qt::LeftButton && clicked)
        spread_->headerClicked(groupOf(col, row).col, row, false);
}

void SpreadHeader::mouseDoubleClickEvent(QMouseEvent* e)
{
    QHeaderView::mouseDoubleClickEvent(e);
    const QPoint pos = e->position().toPoint();
    const int col = logicalIndexAt(pos);
    if (col >= 0)
        spread_->headerClicked(col, headerRowAt(pos.y()), true);
}

SpreadRowHeader::SpreadRowHeader(Spread* spread, QWidget* parent)
    : QHeaderView(Qt::Vertical, parent), spread_(spread)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setMinimumSectionSize(0);
}

// Sections count from 0 and model rows from 1, so section 4 shows row 5. A label wins over the
// state letter, and the letter over the number; the red of a "D" row applies to whichever text is
// shown.
void SpreadRowHeader::paintSection(QPainter* p, const QRect& rect, int logicalIndex) const
{
    const GridModel& m = spread_->model();
    if (logicalIndex < 0 || logicalIndex >= m.maxRows())
        return;
    const QString& state = GridModel::text(m.row(logicalIndex + 1), 0);
    const QString& label = m.rowLabel(logicalIndex + 1);
    const QString text = !label.isEmpty() ? label : state.isEmpty() ? QString::number(logicalIndex + 1) : state;
    const QColor fore = state == QLatin1String("D") ? QColor(192, 0, 0) : QColor(Qt::black);
    const QColor back = spread_->rowHeaderBack_.isValid() ? spread_->rowHeaderBack_ : kHeaderBack;
    paintHeaderCell(*p, rect, text, back, fore, ss::HAlignCenter, font(), kHeaderLine);
}

void SpreadRowHeader::mouseReleaseEvent(QMouseEvent* e)
{
    QHeaderView::mouseReleaseEvent(e);
    const int row = logicalIndexAt(e->position().toPoint());
    // Taken and cleared at each release, whatever the button, so one double-click suppresses at
    // most one click.
    const bool afterDoubleClick = std::exchange(doubleClicked_, false);
    if (e->button() == Qt::LeftButton && row >= 0 && !afterDoubleClick)
        fire(spread_->Click, 0, row + 1);
}

void SpreadRowHeader::mouseDoubleClickEvent(QMouseEvent* e)
{
    doubleClicked_ = true;
    QHeaderView::mouseDoubleClickEvent(e);
    const int row = logicalIndexAt(e->position().toPoint());
    if (row >= 0)
        fire(spread_->DblClick, 0, row + 1);
}

SpreadCorner::SpreadCorner(Spread* spread, QWidget* parent) : QWidget(parent), spread_(spread) {}

void SpreadCorner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const GridModel& m = spread_->model();
    const int n = m.headerRows();
    // Texts "No", "No", "Qty" give one cell over rows 0 and 1 and another for row 2. A span
    // starting at row k can make the cell taller, up to the last header row. end is at least k +
    // 1, so the loop advances.
    for (int k = 0; k < n;) {
        // equal texts down column 0 are one cell, as the column headers' spans are
        const QString& t = GridModel::text(m.header(k), 0);
        int end = k + 1;
        while (end < n && GridModel::text(m.header(end), 0) == t)
            ++end;
        for (const CellSpan& s : m.headerSpans())
            if (s.col == 0 && s.row == k)
                end = std::max(end, std::min(n, s.row + s.rows));
        const int top = headerTop(m, k);
        const QRect r(0, top, width(), headerTop(m, end) - top);
        const HeaderLook look = headerLook(m, 0, k);
        paintHeaderCell(p, r, t, look.back, look.fore, look.hAlign, font(), kHeaderLine);
        k = end;
    }
}

void SpreadCorner::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        fire(spread_->Click, 0, 0);
}

} // namespace controls

/*
 * Shows one grid model through the main table view and, while columns are frozen, a second view
 * laid over its left edge that shares the model and the selection. Changes of size, width, height
 * or span go into the model first, and a sync step then copies them to the views. Scrolling, focus
 * and header drags come back from the views as signals; syncing_ keeps the program's own row
 * sizing from being stored as a user's resize. The views count rows from 0 and the grid from 1,
 * while columns need no shift because model column 0 is the row header. The frozen view's place is
 * summed from the main view's column widths, so those have to be set before it is laid out.
 */
#include "controls/grid/spread.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include "controls/grid/grid_format.h"
#include "controls/grid/spread_delegate.h"
#include "controls/grid/spread_header.h"
#include "controls/grid/spread_view.h"
#include "controls/twips.h"

using controls::GridModel;
using controls::fire;
using controls::SpreadView;

namespace {

// FarPoint's own defaults for a grid the screen has not sized.
constexpr int kDefaultMaxRows = 500;
constexpr int kDefaultMaxCols = 500;

// Rows and header rows in one order: header rows first (negative positions), then data rows.
int rowPosition(int code, int headerRows)
{
    if (code >= 1)
        return code;
    if (code == 0)
        return -headerRows;
    if (code >= ss::SpreadHeader && code < ss::SpreadHeader + headerRows)
        return code - ss::SpreadHeader - headerRows;
    // A code that names no row still gets a place in the order: below SpreadHeader it sorts before
    // the first header row, otherwise into the gap at 0 between headers and data.
    return code < ss::SpreadHeader ? -headerRows - 1 : 0;
}

// Tells of a widget's moves, resizes and showings: the column header's, whose place follows the
// grid's size and the row header's width.
class PlaceWatch : public QObject {
public:
    // The watched widget is the QObject parent, so the filter is deleted with it and nobody has to
    // keep the pointer.
    PlaceWatch(QWidget* watched, std::function<void()> moved) : QObject(watched), moved_(std::move(moved))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show) moved_();
        // The event is only observed: passing it to the base lets the watched widget handle it as
        // usual.
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> moved_;
};

} // namespace

Spread::Spread(QWidget* parent) : QWidget(parent)
{
    model_ = new GridModel(this);
    model_->isEditable = [this](int col, int row) { return isEditable(col, row); };
    view_ = new SpreadView(this, model_, false, this);
    selection_ = new controls::GridSelectionModel(model_, this);
    view_->setSelectionModel(selection_);
    // The corner has to exist before syncHeaderGeometry runs below, which updates it without a
    // null check.
    corner_ = new controls::SpreadCorner(this, view_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_);
    setFocusProxy(view_);

    model_->setMaxCols(kDefaultMaxCols);
    model_->setMaxRows(kDefaultMaxRows);
    headerMerge_.assign(1, ss::MergeNone);
    // Column 0 holds the row-header texts, which the vertical header shows; as an ordinary table
    // column it would appear twice. syncColumn(0) sizes that header instead.
    view_->setColumnHidden(0, true);
    syncColumn(0);
    syncHeaderGeometry();
    syncEditTriggers();
    view_->setTabKeyNavigation(processTab_);
    moveActive(1, 1);

    // The scroll bars are connected after the first moveActive, so that move raises no scroll
    // event. A sideways move runs scrolled() before SideScroll, so TopLeftChange reaches the
    // screen first.
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { scrolled(); });
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        scrolled();
        fire(SideScroll);
    });
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &Spread::columnsMoved);
    connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this, &Spread::columnsMoved);
    new PlaceWatch(view_->horizontalHeader(), [this] { emit columnsMoved(); });
    // A height the user drags is stored in the row. While syncing_ is set the change came from the
    // grid itself, and storing it would give a row that follows the default height a fixed one of
    // its own.
    connect(view_->verticalHeader(), &QHeaderView::sectionResized, this, [this](int index, int, int size) {
        if (syncing_ || index >= model_->maxRows())
            return;
        model_->row(index + 1).height = controls::pixelsToRowUnits(size);
        if (frozenView_)
            frozenView_->setRowHeight(index, size);
    });
}

// The views go first, while this is still a grid: their focus and editors report to it.
Spread::~Spread()
{
    // Open editors are dropped, not committed, so closing the grid writes no half-typed text into
    // the model.
    for (SpreadView* v : {frozenView_, view_})
        if (v)
            v->delegate()->cancelEdit();
    // The frozen view is a child of the main view, so it is deleted first and its pointer cleared;
    // deleting the main view first would take it along and leave the pointer dangling.
    delete frozenView_;
    frozenView_ = nullptr;
    delete view_;
    view_ = nullptr;
}

// ---- size ----

int Spread::MaxRows() const { return model_->maxRows(); }

const controls::RowImage* Spread::RowImage(int row) const
{
    if (row < 1 || row > model_->maxRows()) return nullptr;
    controls::GridRow& r = model_->row(row);
    // keepRowImage may have left just a field count and the differing fields, so the image is put
    // in order from the row before it is read. The pointer returned belongs to the row; null means
    // no image or no such row.
    GridModel::fixTextImage(r);
    return r.extra ? r.extra->image.get() : nullptr;
}

// The row's texts must already be in place, since each field is compared with them. Field k stands
// against text[k + 1], because text[0] is the row header.
void Spread::keepRowImage(int row, std::vector<QString> read)
{
    if (row < 1 || row > model_->maxRows()) return;
    controls::GridRow& r = model_->row(row);
    // A read of no fields is kept as an empty image object. A field count of 0 could not say this,
    // as setRowImage writes 0 when there is no count to go by.
    if (read.empty()) {
        setRowImage(row, std::make_shared<const controls::RowImage>());
        return;
    }
    std::vector<std::pair<int, QString>> own;
    // With fields A, B, C read and A, X stored in columns 1 and 2, field 0 matches and is skipped;
    // field 1 differs and field 2 has no stored text, so own becomes (1, B) and (2, C).
    for (std::size_t k = 0; k < read.size(); ++k)
        if (k + 1 >= r.text.size() || read[k] != r.text[k + 1]) own.emplace_back(int(k), std::move(read[k]));
    if (!r.extra) r.extra = std::make_unique<controls::RowExtra>();
    r.extra->image.reset();
    r.extra->textImage = int(read.size());
    r.extra->imageOwn = std::move(own);
}

void Spread::setRowImage(int row, std::shared_ptr<const controls::RowImage> image)
{
    if (row < 1 || row > model_->maxRows()) return;
    controls::GridRow& r = model_->row(row);
    // Clearing the image of a row that has no extra data returns at once, so no extra record is
    // allocated just to hold nothing.
    if (!r.extra) {
        if (!image) return;
        r.extra = std::make_unique<controls::RowExtra>();
    }
    r.extra->image = std::move(image);
    // A full image replaces the compact form of keepRowImage; the count and the kept fields are
    // emptied so that the two forms never describe the row at once.
    r.extra->textImage = 0;
    r.extra->imageOwn = {};
}

void Spread::setMaxRows(int rows)
{
    // An edit in progress is stored while its row still exists; after the model shrinks there may
    // be no cell to take it.
    commitEditors();
    model_->setMaxRows(rows);
    // Every row gone: so are the user's edits of them.
    if (rows <= 0) markEditsSaved();
    syncSpans();
    moveActive(activeCol_, activeRow_);
}

int Spread::MaxCols() const { return model_->maxCols(); }

void Spread::SetRowLabel(int row, const QString& label) { model_->setRowLabel(row, label); }
QString Spread::RowLabel(int row) const { return model_->rowLabel(row); }

void Spread::setMaxCols(int cols)
{
    commitEditors();
    const int old = model_->maxCols();
    model_->setMaxCols(cols);
    // Only columns that were added need their width and visibility sent to the views: going from 5
    // to 8 syncs 6, 7 and 8, and shrinking runs no step. The bound is read back from the model,
    // not taken from the argument.
    for (int c = old + 1; c <= model_->maxCols(); ++c)
        syncColumn(c);
    syncSpans();
    // The frozen view depends on MaxCols too: it goes when fewer columns are left than are frozen
    // and comes back when there are enough again.
    syncFrozen();
    moveActive(activeCol_, activeRow_);
}

int Spread::DataRowCnt() const
{
    // Reading from the bottom up ends at the first row with data, so a full grid answers at once
    // and an empty one costs a pass over every row.
    for (int r = model_->maxRows(); r >= 1; --r)
        if (model_->rowHasData(model_->row(r)))
            return r;
    return 0;
}

int Spread::DataColCnt() const
{
    int last = 0;
    for (int r = 1; r <= model_->maxRows(); ++r) {
        const auto& text = model_->row(r).text;
        // Each row is searched only to the right of the best column so far. Once a row has given
        // 4, later rows look at column 5 and beyond, and a row with nothing there costs little.
        // Column 0 never counts, as last starts at 0.
        for (int c = std::min(int(text.size()) - 1, model_->maxCols()); c > last; --c)
            if (!text[std::size_t(c)].isEmpty()) {
                last = c;
                break;
            }
    }
    return last;
}

int Spread::ColHeaderRows() const { return model_->headerRows(); }

void Spread::setColHeaderRows(int rows)
{
    model_->setHeaderRows(rows);
    // RowMerge and setRowMerge index this list with any header row the model accepts, so its
    // length follows the model's count, not the argument.
    headerMerge_.resize(std::size_t(model_->headerRows()), ss::MergeNone);
    syncHeaderGeometry();
}

void Spread::CopyContentsOf(Spread& other)
{
    // The other grid's open edit is stored first, so that the copy includes what is being typed
    // there.
    other.commitEditors();
    model_->copyFrom(*other.model_);
    defaultRowHeight_ = other.defaultRowHeight_;
    headerMerge_ = other.headerMerge_;
    syncHeaderGeometry();
    syncSpans();
}

// ---- addressing ----

std::optional<int> Spread::headerIndex(int rowCode) const
{
    // Row 0 and SpreadHeader are two names for header row 0. A data row or an unknown code gives
    // no index, which callers use to tell header rows from the rest.
    if (rowCode == 0)
        return 0;
    if (rowCode >= ss::SpreadHeader && rowCode < ss::SpreadHeader + model_->headerRows())
        return rowCode - ss::SpreadHeader;
    return std::nullopt;
}

bool Spread::cellIsData(int col, int row) const
{
    // Column 0 passes, since row headers are stored per data row; header rows do not.
    return col >= 0 && col <= model_->maxCols() && row >= 1 && row <= model_->maxRows();
}

// Turns the cursor into clipped ranges. A fresh Target has c2 below c1 and r2 below r1, so an
// address outside the grid leaves empty ranges and loops over them do nothing, with no error to
// handle.
Spread::Target Spread::target() const
{
    Target t;
    const int maxR = model_->maxRows(), maxC = model_->maxCols(), n = model_->headerRows();
    if (!BlockMode) {
        if (Col == -1) {
            t.allCols = true;
            t.c1 = 1;
            t.c2 = maxC;
        } else if (Col >= 0 && Col <= maxC) {
            t.c1 = t.c2 = Col;
        }
        if (Row == -1) {
            t.allRows = true;
            t.r1 = 1;
            t.r2 = maxR;
        } else if (auto k = headerIndex(Row)) {
            // A header row fills only the headers list; the data-row range stays empty, so a write
            // to a header touches no data cell.
            t.headers.push_back(*k);
        } else if (Row >= 1 && Row <= maxR) {
            t.r1 = t.r2 = Row;
        }
        return t;
    }

    // Columns: -1, or a block from the first column to -1, is every column.
    int a = Col, b = Col2;
    // With ten columns, 3 to -1 gives 3..10 as plain cells, while 1 to -1 gives 1..10 as a setting
    // of every column. Starting at 0 also takes in the row header.
    if (a == -1 || b == -1) {
        if (a == -1 || a <= 1) {
            t.allCols = true;
            t.c1 = a == 0 ? 0 : 1;
        } else {
            t.c1 = a;
        }
        t.c2 = maxC;
    } else {
        // Block ends may come in either order: 5 to 2 is read as 2..5. A block wholly past the
        // end, such as 12 to 15 of ten columns, becomes 12..10 and so is empty.
        if (a > b)
            std::swap(a, b);
        t.c1 = std::max(a, 0);
        t.c2 = std::min(b, maxC);
    }

    // Rows in one order with the header rows before the data rows.
    int pa = Row == -1 ? rowPosition(0, n) : rowPosition(Row, n);
    // An open end is put one past the last row, so it sorts after every data row and is clipped
    // back to MaxRows below.
    int pb = Row2 == -1 ? maxR + 1 : rowPosition(Row2, n);
    if (Row == -1 || (Row2 == -1 && pa <= 1)) {
        t.allRows = true;
        t.r1 = 1;
        t.r2 = maxR;
        // Starting at -1 means all data rows and no header. Starting at a header row takes that
        // header and those after it: with two header rows, row 0 adds both and SpreadHeader + 1
        // only the second.
        if (Row != -1)
            for (int k = 0; k < n; ++k)
                if (k - n >= pa)
                    t.headers.push_back(k);
        return t;
    }
    if (pa > pb)
        std::swap(pa, pb);
    for (int k = 0; k < n; ++k)
        if (k - n >= pa && k - n <= pb)
            t.headers.push_back(k);
    // Clipping leaves the data part of a mixed block: with two header rows, 0 to 5 gives both
    // headers and rows 1..5. A block of row 0 alone has both ends at -2, so r2 stays below r1 and
    // no data row is touched.
    t.r1 = std::max(pa, 1);
    t.r2 = std::min(pb, maxR);
    return t;
}

// ---- views ----

QWidget* Spread::cellView() const { return view_; }

QModelIndex Spread::modelIndex(int col, int row) const { return model_->index(row - 1, col); }

void Spread::syncColumn(int col)
{
    const controls::GridColumn& c = model_->column(col);
    if (col == 0) {
        auto* vh = view_->verticalHeader();
        vh->setFixedWidth(controls::colUnitsToPixels(c.width));
        // Three things can hide the row header: the column's own flag, a width of 0, and
        // DisplayRowHeaders.
        vh->setVisible(!c.hidden && c.width > 0 && rowHeadersShown_);
        return;
    }
    const int px = controls::colUnitsToPixels(c.width);
    view_->setColumnWidth(col, px);
    view_->setColumnHidden(col, c.hidden);
    if (frozenView_) {
        frozenView_->setColumnWidth(col, px);
        // The frozen view holds the same columns as the main one, so each column past the frozen
        // count has to stay hidden there.
        frozenView_->setColumnHidden(col, c.hidden || col > colsFrozen_);
        syncFrozenGeometry();
    }
}

// Brings one row's height and visibility from the model to both views; a negative height stands
// for the grid's default.
void Spread::syncRowVisuals(int row)
{
    const controls::GridRow& r = model_->row(row);
    const int px = controls::rowUnitsToPixels(r.height < 0 ? defaultRowHeight_ : r.height);
    // Hiding a row makes the header report a new size of 0. Without the flag the sectionResized
    // handler would store that as the row's height, and the row would come back with no height.
    syncing_ = true;
    for (SpreadView* v : {view_, frozenView_}) {
        if (!v)
            continue;
        // A hidden row measures 0 in the view, so hidden rows are left out of the comparison. A
        // row about to be shown again still measures 0 here and gets its height before it appears.
        if (v->rowHeight(row - 1) != px && !r.hidden)
            v->setRowHeight(row - 1, px);
        if (v->isRowHidden(row - 1) != r.hidden)
            v->setRowHidden(row - 1, r.hidden);
    }
    syncing_ = false;
}

void Spread::syncAllRowVisuals()
{
    const int px = controls::rowUnitsToPixels(defaultRowHeight_);
    for (int row = 1; row <= model_->maxRows(); ++row) {
        const controls::GridRow& r = model_->row(row);
        // Rows that already stand at the default height and are visible are skipped, which keeps a
        // pass over thousands of ordinary rows cheap.
        if (r.height >= 0 || r.hidden || view_->rowHeight(row - 1) != px || view_->isRowHidden(row - 1))
            syncRowVisuals(row);
    }
}

void Spread::syncSpans()
{
    // Re-adding every span costs in proportion to the spans held, so a fill that adds one span
    // per subtotal row with redraw off would grow with their square: the views catch up once,
    // when redraw comes back.
    if (!redraw_) {
        spansStale_ = true;
        return;
    }
    spansStale_ = false;
    for (SpreadView* v : {view_, frozenView_}) {
        if (!v)
            continue;
        // Spans are rebuilt from nothing, because a span removed from the model would otherwise
        // remain in the view. One-by-one entries are left out, as they join no cells.
        v->clearSpans();
        for (const controls::CellSpan& s : model_->dataSpans())
            if (s.cols > 1 || s.rows > 1)
                v->setSpan(s.row - 1, s.col, s.rows, s.cols);
    }
}

void Spread::syncHeaderGeometry()
{
    for (SpreadView* v : {view_, frozenView_}) {
        if (!v)
            continue;
        v->columnHeader()->updateHeight();
        v->horizontalHeader()->setVisible(colHeadersShown_);
    }
    corner_->update();
    syncFrozenGeometry();
}

void Spread::syncEditTriggers()
{
    using V = QAbstractItemView;
    // Normal and read-only modes select single cells; every other mode selects whole rows.
    const bool rows = opMode_ != ss::OpModeNormal && opMode_ != ss::OpModeReadOnly;
    for (SpreadView* v : {view_, frozenView_}) {
        if (!v)
            continue;
        v->setSelectionBehavior(rows ? V::SelectRows : V::SelectItems);
        // Multi-select mode toggles rows one by one, row and single-select modes allow one at a
        // time, and the remaining modes allow a dragged or extended block.
        v->setSelectionMode(opMode_ == ss::OpModeMultiSelect ? V::MultiSelection
                            : opMode_ == ss::OpModeRow || opMode_ == ss::OpModeSingleSelect ? V::SingleSelection
                                                                                            : V::ExtendedSelection);
        v->setEditTriggers(opMode_ == ss::OpModeNormal
                               ? V::DoubleClicked | V::EditKeyPressed | V::AnyKeyPressed // a click on the current cell: the view's own
                               : V::NoEditTriggers);
        v->horizontalHeader()->setSectionResizeMode(userResize_ & ss::UserResizeColumns ? QHeaderView::Interactive
                                                                                       : QHeaderView::Fixed);
        v->verticalHeader()->setSectionResizeMode(userResize_ & ss::UserResizeRows ? QHeaderView::Interactive
                                                                                  : QHeaderView::Fixed);
    }
}

void Spread::setTabStop(bool on)
{
    // Only the Tab bit changes, so the view goes on taking focus by click whichever way this is
    // set.
    tabStop_ = on;
    // The frozen columns' view lies over the grid's own and is never a stop of its own (syncFrozen).
    if (view_) view_->setFocusPolicy(Qt::FocusPolicy(on ? view_->focusPolicy() | Qt::TabFocus : view_->focusPolicy() & ~Qt::TabFocus));
}

void Spread::syncFrozen()
{
    // No frozen columns, or more than the grid has, means no second view. The count in colsFrozen_
    // is kept, so freezing 5 of 3 columns takes effect once MaxCols reaches 5.
    if (colsFrozen_ <= 0 || colsFrozen_ > model_->maxCols()) {
        delete frozenView_;
        frozenView_ = nullptr;
        return;
    }
    if (!frozenView_) {
        frozenView_ = new SpreadView(this, model_, true, view_);
        // Sharing the selection model gives both views one current cell and one selection; with a
        // model of its own the frozen part would keep a separate one.
        frozenView_->setSelectionModel(selection_);
        frozenView_->setTabKeyNavigation(processTab_);
        // One grid is one Tab stop: the frozen columns take clicks, but Tab from the grid goes on
        // to the next box instead of into this second view of the same cells.
        frozenView_->setFocusPolicy(Qt::FocusPolicy(frozenView_->focusPolicy() & ~Qt::TabFocus));
        // Each view's vertical scroll bar moves the other view. valueChanged comes only when a
        // value differs, so the exchange ends once both stand on the same row.
        connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, frozenView_,
                [frozen = frozenView_](int top) { frozen->showTopIndex(top); });
        connect(frozenView_->verticalScrollBar(), &QScrollBar::valueChanged, view_,
                [view = view_](int top) { view->showTopIndex(top); });
        syncEditTriggers();
        syncSpans();
        // The default size goes in before the rows are synced, because syncAllRowVisuals judges by
        // the main view and skips rows that already have the default height there.
        frozenView_->verticalHeader()->setDefaultSectionSize(controls::rowUnitsToPixels(defaultRowHeight_));
        syncAllRowVisuals();
        frozenView_->setFont(view_->font());
        frozenView_->show();
    }
    // This part runs for an existing view as well, since the number of frozen columns or of all
    // columns may have changed.
    frozenView_->setColumnHidden(0, true);
    for (int c = 1; c <= model_->maxCols(); ++c) {
        frozenView_->setColumnWidth(c, view_->columnWidth(c));
        frozenView_->setColumnHidden(c, c > colsFrozen_ || model_->column(c).hidden);
    }
    frozenView_->columnHeader()->updateHeight();
    syncFrozenGeometry();
}

void Spread::syncFrozenGeometry()
{
    if (!frozenView_)
        return;
    // The overlay is as wide as its visible columns: two of 80 and 60 pixels make 140. With a
    // frame of 1 and a row header of 40 it starts at 41, exactly over the same columns of the main
    // view.
    int width = 0;
    for (int c = 1; c <= colsFrozen_; ++c)
        if (!view_->isColumnHidden(c))
            width += view_->columnWidth(c);
    const int frame = view_->frameWidth();
    const int left = frame + (view_->verticalHeader()->isHidden() ? 0 : view_->verticalHeader()->width());
    const int headerHeight = view_->horizontalHeader()->isHidden() ? 0 : view_->horizontalHeader()->height();
    frozenView_->setGeometry(left, frame, width, view_->viewport()->height() + headerHeight);
    frozenView_->showTopIndex(view_->verticalScrollBar()->value());
    // The overlay is lifted above the main view's cells, then the corner above the overlay; in the
    // other order the overlay could cover the corner.
    frozenView_->raise();
    if (corner_->isVisible())
        corner_->raise();
    emit columnsMoved();
}

void Spread::scrolled()
{
    if (holdScrolled_ > 0 || !view_)
        return;
    const int top = TopRow(), left = LeftCol();
    // Movement within the same top row and left column is not a change and raises nothing.
    if (top == oldTop_ && left == oldLeft_)
        return;
    // The new position is stored before the event is raised, so a handler that scrolls again is
    // compared with where the grid stands now and the same move is not reported twice.
    const int oldTop = std::exchange(oldTop_, top), oldLeft = std::exchange(oldLeft_, left);
    fire(TopLeftChange, oldLeft, oldTop, left, top);
}

void Spread::focusEntered()
{
    // Focus passing between the cells, the frozen view and an editor stays inside the grid; the
    // flag lets GotFocus come only on the first entry.
    if (focusInside_)
        return;
    focusInside_ = true;
    fire(GotFocus);
    currentCellChanged(activeCol_, activeRow_); // a grid in permanent edit mode edits its cell again
}

void Spread::focusMaybeLeft()
{
    // While focus is moving, the next widget may not be known yet, so the question waits until
    // control is back in the event loop. No focus widget at all counts as having left. The timer
    // is bound to this grid and lapses if the grid is deleted first.
    QTimer::singleShot(0, this, [this] {
        QWidget* f = QApplication::focusWidget();
        if (!focusInside_ || (f && isAncestorOf(f)))
            return;
        focusInside_ = false;
        fire(LostFocus);
    });
}

// ---- columns and rows ----

double Spread::ColWidth(int col) const
{
    return col >= 0 && col <= model_->maxCols() ? model_->column(col).width : 0;
}

void Spread::setColWidth(int col, double units)
{
    units = std::max(0.0, units);
    // -1 covers the data columns only; the row header's width has to be set through column 0.
    if (col == -1) {
        for (int c = 1; c <= model_->maxCols(); ++c)
            setColWidth(c, units);
        return;
    }
    if (col < 0 || col > model_->maxCols())
        return;
    model_->column(col).width = units;
    syncColumn(col);
}

void Spread::widenToShow(int col, int pixels)
{
    if (col < 1 || col > model_->maxCols())
        return;
    const controls::GridColumn& c = model_->column(col);
    if (c.hidden || c.width <= 0 || controls::colUnitsToPixels(c.width) >= pixels)
        return;
    // The first request starts the timer and later ones join the same batch, so this test has to
    // come before the list is added to.
    if (widenings_.empty())
        QTimer::singleShot(0, this, [this] { applyWidenings(); });
    for (auto& [pendingCol, pendingPixels] : widenings_)
        if (pendingCol == col) {
            // Repeated requests for a column merge into the largest: 70 and then 90 pixels leave
            // one entry of 90.
            pendingPixels = std::max(pendingPixels, pixels);
            return;
        }
    widenings_.emplace_back(col, pixels);
}

void Spread::applyWidenings()
{
    // The list is emptied before any handler runs, so a request made meanwhile starts a new timer
    // instead of being added to a batch already under way.
    const auto pending = std::exchange(widenings_, {});
    int first = 0, last = 0;
    for (const auto& [col, pixels] : pending) {
        if (col > model_->maxCols())
            continue;
        controls::GridColumn& c = model_->column(col);
        // The conditions are tested again because the column may have been hidden, widened or set
        // to width 0 since the request was queued.
        if (c.hidden || c.width <= 0 || controls::colUnitsToPixels(c.width) >= pixels)
            continue;
        c.width = controls::pixelsToColUnits(pixels);
        // The width needed is remembered with the column, and MinColWidth later reports it as the
        // least that shows the painted contents whole.
        c.shownPixels = std::max(c.shownPixels, pixels);
        syncColumn(col);
        first = first == 0 ? col : std::min(first, col);
        last = std::max(last, col);
    }
    if (first > 0) {
        // One event covers the whole batch: widening columns 5 and 2 reports 2 to 5, although 3
        // and 4 kept their widths.
        fire(ColWidthChange, first, last);
        fire(ColumnsWidened);
    }
}

double Spread::MinColWidth(int col) const
{
    if (col < 1 || col > model_->maxCols())
        return 0;
    const auto* header = static_cast<const controls::SpreadHeader*>(view_->horizontalHeader());
    const int caption = colHeadersShown_ ? header->captionWidth(col) : 0;
    return controls::pixelsToColUnits(std::max(caption, model_->column(col).shownPixels));
}

double Spread::RowHeight(int row) const
{
    // Header rows are tried first. One without a height of its own uses the fixed standard height,
    // not the default that setRowHeight(-1) sets for data rows.
    if (auto k = headerIndex(row)) {
        const double h = model_->header(*k).height;
        return h < 0 ? controls::kDefaultRowHeight : h;
    }
    if (row == -1)
        return defaultRowHeight_;
    if (row < 1 || row > model_->maxRows())
        return 0;
    const double h = model_->row(row).height;
    return h < 0 ? defaultRowHeight_ : h;
}

void Spread::setRowHeight(int row, double units)
{
    units = std::max(0.0, units);
    if (auto k = headerIndex(row)) {
        model_->header(*k).height = units;
        syncHeaderGeometry();
        return;
    }
    if (row == -1) {
        // A new default also wipes the heights of single rows: each goes back to -1, meaning it
        // follows the default.
        defaultRowHeight_ = units;
        // Changing the header's default size resizes its sections, and without the flag each
        // reported size would be stored as that row's own height.
        syncing_ = true;
        for (SpreadView* v : {view_, frozenView_})
            if (v)
                v->verticalHeader()->setDefaultSectionSize(controls::rowUnitsToPixels(units));
        syncing_ = false;
        for (int r = 1; r <= model_->maxRows(); ++r)
            model_->row(r).height = -1;
        syncAllRowVisuals();
        return;
    }
    if (row < 1 || row > model_->maxRows())
        return;
    model_->row(row).height = units;
    syncRowVisuals(row);
}

bool Spread::ColHidden() const
{
    return Col >= 0 && Col <= model_->maxCols() && model_->column(Col).hidden;
}

void Spread::setColHidden(bool on)
{
    // Only Col counts here, not Col2 or BlockMode. -1 means columns 1 to MaxCols and leaves the
    // row header as it is; column 0 hides the row header when named itself.
    const int first = Col == -1 ? 1 : Col, last = Col == -1 ? model_->maxCols() : Col;
    for (int c = std::max(first, 0); c <= std::min(last, model_->maxCols()); ++c) {
        model_->column(c).hidden = on;
        syncColumn(c);
    }
}

bool Spread::RowHidden() const
{
    return Row >= 1 && Row <= model_->maxRows() && model_->row(Row).hidden;
}

void Spread::setRowHidden(bool on)
{
    // -1 means every data row. Header rows cannot be hidden this way, since the loop never starts
    // below 1.
    const int first = Row == -1 ? 1 : Row, last = Row == -1 ? model_->maxRows() : Row;
    for (int r = std::max(first, 1); r <= std::min(last, model_->maxRows()); ++r) {
        model_->row(r).hidden = on;
        syncRowVisuals(r);
    }
}

double Spread::MaxTextColWidth(int col) const
{
    if (col < 0 || col > model_->maxCols())
        return 0;
    int widest = 0;
    const QFont base = view_->font();
    for (int k = 0; k < model_->headerRows(); ++k)
        widest = std::max(widest, QFontMetrics(base).horizontalAdvance(GridModel::text(model_->header(k), col)));
    QFontMetrics plain(base);
    for (int r = 1; r <= model_->maxRows(); ++r) {
        const QString text = model_->displayText(col, r);
        if (text.isEmpty())
            continue;
        // Most of the cost is in building font metrics, so cells without a font setting share one
        // object and only the others have their look worked out.
        const bool ownFont = model_->attr(col, r, controls::Attr::Font) != 0;
        const int w = ownFont ? QFontMetrics(controls::cellLook(*model_, col, r, base).font).horizontalAdvance(text)
                              : plain.horizontalAdvance(text);
        widest = std::max(widest, w);
    }
    // The 6 pixels are the same allowance MaxTextRowHeight takes off a column's width, so both
    // methods agree on the room a text has.
    return controls::pixelsToColUnits(widest + 6);
}

namespace {

// A text's height laid out in a cell: the same font, width, flags and text always give the same
// height, and a grid of thousands of rows repeats its names and styles row after row, so each is
// laid out once (laying out is most of a row-height fit).
struct TextBox {
    QFont font;
    int width;
    int flags;
    QString text;
    // Equality and qHash read the same four fields. A further property that affects the layout has
    // to go into both, or texts of different height would share one entry.
    bool operator==(const TextBox& o) const { return width == o.width && flags == o.flags && text == o.text && font == o.font; }
};
size_t qHash(const TextBox& b, size_t seed = 0) { return qHashMulti(seed, b.font, b.width, b.flags, b.text); }

int textHeight(const QFont& font, int width, int flags, const QString& text)
{
    // the screens' grids live on the one GUI thread
    static QHash<TextBox, int> heights;
    TextBox key{font, width, flags, text};
    if (const auto it = heights.constFind(key); it != heights.constEnd())
        return *it;
    // The cache is emptied as a whole at 100000 entries, which bounds its memory; the cost is that
    // texts still in use are laid out once more.
    if (heights.size() >= 100000)
        heights.clear();
    // The rectangle is far taller than any cell, so only the width limits the layout and the
    // height returned is what the wrapped text needs.
    const int h = QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), flags, text).height();
    heights.insert(std::move(key), h);
    return h;
}

} // namespace

double Spread::MaxTextRowHeight(int row) const
{
    if (row < 1 || row > model_->maxRows())
        return 0;
    // The grid's standard row is made for one line of its own font, whatever that line's box
    // measures on this workstation (a Hangul line laid out in a fallback font measures taller
    // than the Latin one the row was sized by): a text needs the standard row and whatever it
    // lays out beyond its first line in the grid's font (more lines, a larger font). Measured
    // absolutely, every fitted one-line row would grow, and a fitted list would show fewer rows
    // than an unfitted one.
    const int standard = controls::rowUnitsToPixels(defaultRowHeight_);
    int highest = 0;
    for (int c = 1; c <= model_->maxCols(); ++c) {
        const QString text = model_->displayText(c, row);
        if (text.isEmpty() || model_->column(c).hidden)
            continue;
        const controls::CellLook look = controls::cellLook(*model_, c, row, view_->font());
        // Very narrow columns would give a width of zero or less after the allowance, so at least
        // one pixel is kept for the layout.
        const int width = std::max(1, controls::colUnitsToPixels(model_->column(c).width) - 6);
        const int flags = controls::textFlags(look);
        const QString first = text.section(QLatin1Char('\n'), 0, 0);
        // The reference line is measured almost without a width limit, so it cannot wrap. An empty
        // first line is measured as a space, which still has a line's height.
        const int line = textHeight(view_->font(), 100000, flags, first.isEmpty() ? QStringLiteral(" ") : first);
        // With a standard row of 20 pixels and a first line of 17, a text wrapped to 51 pixels
        // needs 20 + 51 - 17 = 54, while a plain one-line text comes out at exactly 20.
        highest = std::max(highest, standard + textHeight(look.font, width, flags, text) - line);
    }
    // No visible column has text in this row, so it is fitted to 4 pixels, not to the standard
    // height.
    if (highest == 0)
        return controls::pixelsToRowUnits(4);
    // the standard row itself, not its pixels read back, which round a hair above it
    return highest <= standard ? defaultRowHeight_ : controls::pixelsToRowUnits(highest);
}

int Spread::ColMerge() const { return Col >= 1 && Col <= model_->maxCols() ? model_->column(Col).merge : 0; }

void Spread::setColMerge(int mode)
{
    const int first = Col == -1 ? 1 : Col, last = Col == -1 ? model_->maxCols() : Col;
    for (int c = std::max(first, 1); c <= std::min(last, model_->maxCols()); ++c)
        model_->column(c).merge = mode;
    // Merging is a matter of drawing and the cells keep their texts, so a repaint is enough; the
    // frozen view needs its own.
    view_->viewport()->update();
    if (frozenView_)
        frozenView_->viewport()->update();
}

int Spread::RowMerge() const
{
    const auto k = headerIndex(Row);
    return k ? headerMerge_[std::size_t(*k)] : ss::MergeNone;
}

void Spread::setRowMerge(int mode)
{
    // Here -1 stands for all header rows. A data row has no merge setting, so naming one changes
    // nothing and RowMerge reads it as MergeNone.
    if (Row == -1) {
        std::fill(headerMerge_.begin(), headerMerge_.end(), mode);
    } else if (auto k = headerIndex(Row)) {
        headerMerge_[std::size_t(*k)] = mode;
    }
    syncHeaderGeometry();
}

int Spread::ColsFrozen() const { return colsFrozen_; }

void Spread::setColsFrozen(int cols)
{
    colsFrozen_ = std::max(0, cols);
    syncFrozen();
}

// ---- view settings ----

int Spread::TopRow() const
{
    const int r = view_->rowAt(0);
    // rowAt gives -1 when no row lies at the top edge, as in an empty grid; that reads as row 1.
    return r < 0 ? 1 : r + 1;
}

void Spread::setTopRow(int row)
{
    // Without rows the clamp below would have its upper limit under its lower one, which
    // std::clamp does not allow.
    if (model_->maxRows() == 0)
        return;
    row = std::clamp(row, 1, model_->maxRows());
    view_->doItemsLayout(); // scroll ranges follow row changes only later otherwise
    // scrollTo needs a cell, so the present left column is passed to keep the sideways position.
    view_->scrollTo(model_->index(row - 1, std::clamp(LeftCol(), 1, std::max(1, model_->maxCols()))),
                    QAbstractItemView::PositionAtTop);
}

int Spread::LeftCol() const
{
    const int frozenWidth = frozenView_ ? frozenView_->width() : 0;
    // The first column to the right of the frozen view counts as the left one, because those
    // before it are covered. When none is found there, the first unfrozen column is the answer.
    const int c = view_->columnAt(frozenWidth);
    return c < 1 ? std::max(1, colsFrozen_ + 1) : c;
}

void Spread::setLeftCol(int col)
{
    if (col < 1 || col > model_->maxCols())
        return;
    const int frozenWidth = frozenView_ ? frozenView_->width() : 0;
    view_->doItemsLayout();
    // The column is brought to the frozen view's right edge: one that starts at 200 with 140
    // frozen pixels gives a scroll value of 60. The layout just before matters because a scroll
    // bar cuts values to its current range.
    view_->horizontalScrollBar()->setValue(
        std::max(0, view_->horizontalHeader()->sectionPosition(col) - frozenWidth));
}

int Spread::ScrollLeft() const { return view_->horizontalScrollBar()->value(); }

void Spread::setScrollLeft(int pixels)
{
    view_->doItemsLayout();
    view_->horizontalScrollBar()->setValue(pixels);
}

void Spread::setReDraw(bool on)
{
    // Calls do not nest: however often redraw was switched off, switching it on once brings it
    // back.
    if (on == redraw_)
        return;
    redraw_ = on;
    model_->setNotify(on);
    view_->setUpdatesEnabled(on);
    if (frozenView_)
        frozenView_->setUpdatesEnabled(on);
    if (on) {
        // Spans put off while redraw was off are caught up before the refresh and the repaint, so
        // the cells are first painted already joined.
        if (spansStale_)
            syncSpans();
        model_->refreshAll();
        view_->viewport()->update();
        view_->verticalHeader()->viewport()->update();
        if (frozenView_)
            frozenView_->viewport()->update();
    }
}

void Spread::setScrollBars(int bars)
{
    scrollBars_ = bars;
    view_->setHorizontalScrollBarPolicy(bars & ss::ScrollBarsHorizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(bars & ss::ScrollBarsVertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void Spread::setProtect(bool on)
{
    protect_ = on;
    view_->viewport()->update();
}

void Spread::setOperationMode(int mode)
{
    // The open edit is stored under the old mode, before the selection and the edit triggers
    // change.
    commitEditors();
    opMode_ = mode;
    selection_->clearSelection();
    syncEditTriggers();
    moveActive(activeCol_, activeRow_);
}

void Spread::setProcessTab(bool on)
{
    processTab_ = on;
    for (SpreadView* v : {view_, frozenView_})
        if (v)
            v->setTabKeyNavigation(on);
}

void Spread::setUserResize(int what)
{
    userResize_ = what;
    syncEditTriggers();
}

bool Spread::DisplayRowHeaders() const { return rowHeadersShown_; }

void Spread::setDisplayRowHeaders(bool on)
{
    rowHeadersShown_ = on;
    syncColumn(0);
    // Showing or hiding the row header shifts the cells sideways, and syncColumn(0) returns before
    // it reaches the frozen view, so the overlay is placed again here.
    syncFrozenGeometry();
}

bool Spread::DisplayColHeaders() const { return colHeadersShown_; }

void Spread::setDisplayColHeaders(bool on)
{
    colHeadersShown_ = on;
    syncHeaderGeometry();
}

void Spread::setSelBackColor(const QColor& c)
{
    selBack_ = c;
    view_->viewport()->update();
}

void Spread::setRowHeaderBackColor(const QColor& c)
{
    rowHeaderBack_ = c;
    for (controls::SpreadView* v : {view_, frozenView_})
        if (v) v->verticalHeader()->viewport()->update();
}

void Spread::setGridColor(const QColor& c)
{
    gridColor_ = c;
    view_->viewport()->update();
}

void Spread::setTextTipColors(const QColor& back, const QColor& fore)
{
    // Starting from the present tooltip palette keeps its other colours; the result applies to
    // every tooltip of the program, not just this grid's.
    QPalette pal = QToolTip::palette();
    pal.setColor(QPalette::ToolTipBase, back);
    pal.setColor(QPalette::ToolTipText, fore);
    QToolTip::setPalette(pal);
}

Spread::TextTipArgs Spread::fnTextTipFor(int col, int row, const QString& text, bool cutOff) const
{
    TextTipArgs tip;
    tip.col = col;
    tip.row = row;
    tip.tipText = text;
    // The grid's own answer is to show a tip only for a text that is cut off. The handler runs
    // last and gets the tip by reference, so whatever it sets stands.
    tip.showTip = cutOff;
    if (TextTipFetch) TextTipFetch(tip);
    return tip;
}

int Spread::Width() const { return controls::pixelsToTwips(width()); }

QRect Spread::ColumnRect(int col) const
{
    if (!view_ || col < 1 || col > model_->maxCols())
        return {};
    // A frozen column stands in the frozen view, which lies over the first columns of the other.
    const bool frozen = frozenView_ && col <= colsFrozen_;
    const SpreadView* v = frozen ? frozenView_ : view_;
    const QHeaderView* h = v->horizontalHeader();
    const QWidget* cells = view_->viewport();
    // With the column header hidden, the rectangle sits at the top edge of the cells with height
    // 0, so its left edge and width can still be used.
    const int top = h->isHidden() ? cells->mapTo(this, QPoint(0, 0)).y() : h->mapTo(this, QPoint(0, 0)).y();
    const int height = h->isHidden() ? 0 : h->height();
    // The header position already includes the scrolling, so it may lie left of the visible part;
    // the clamps below cut it.
    const int left = h->viewport()->mapTo(this, QPoint(h->sectionViewportPosition(col), 0)).x();
    int shownLeft = cells->mapTo(this, QPoint(0, 0)).x();
    const int shownRight = shownLeft + cells->width();
    // Cells under the frozen view are not visible, so an unfrozen column is cut at the overlay's
    // right edge.
    if (frozenView_ && !frozen)
        shownLeft += frozenView_->width();
    const int x = std::clamp(left, shownLeft, shownRight);
    // Both edges are clamped to the same limits: with cells shown from 180 to 600, a column at 150
    // that is 80 wide gives 180 to 230, a width of 50. One wholly outside gets two equal edges and
    // so width 0.
    const int right = v->isColumnHidden(col) ? x : std::clamp(left + h->sectionSize(col), shownLeft, shownRight);
    return {x, top, right - x, height};
}

#include "controls/grid/spread_view.h"

#include <QApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QToolTip>
#include <limits>

#include "controls/grid/grid_format.h"
#include "controls/grid/grid_model.h"
#include "controls/grid/spread.h"
#include "controls/grid/spread_delegate.h"
#include "controls/grid/spread_header.h"
#include "controls/twips.h"
#include "platform/dialogs.h"

namespace controls {

GridSelectionModel::GridSelectionModel(GridModel* model, Spread* spread)
    : QItemSelectionModel(model, spread), spread_(spread)
{
}

void GridSelectionModel::setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command)
{
    if (spread_->programMove_ == 0 && index.isValid() && index != currentIndex()) {
        if (spread_->dragging_)
            return; // a block being dragged out keeps its anchor as the active cell
        if (index == spread_->approved_)
            spread_->approved_ = QModelIndex();
        else if (!spread_->approveMove(index.column(), index.row() + 1))
            return;
    }
    QItemSelectionModel::setCurrentIndex(index, command);
}

namespace {

// The application's style but for the pause before a tool tip, which the grid may set.
class TipDelayStyle : public QProxyStyle {
public:
    explicit TipDelayStyle(const Spread* spread) : spread_(spread) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* data) const override
    {
        if (hint == QStyle::SH_ToolTip_WakeUpDelay && spread_->TextTipDelay() > 0) return spread_->TextTipDelay();
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

private:
    const Spread* spread_;
};

} // namespace

SpreadView::SpreadView(Spread* spread, GridModel* model, bool frozen, QWidget* parent)
    : QTableView(parent), spread_(spread), model_(model), frozen_(frozen)
{
    header_ = new SpreadHeader(spread, this);
    setHorizontalHeader(header_);
    setVerticalHeader(new SpreadRowHeader(spread, this));
    delegate_ = new SpreadDelegate(spread, this);
    setItemDelegate(delegate_);
    setModel(model);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setMouseTracking(true);
    // the pause before a tip is the style's: the viewport asks its own, which keeps the grid's
    auto* tipStyle = new TipDelayStyle(spread);
    tipStyle->setParent(this);
    viewport()->setStyle(tipStyle);
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(rowUnitsToPixels(kDefaultRowHeight));
    horizontalHeader()->setDefaultSectionSize(colUnitsToPixels(kDefaultColWidth));
    if (frozen) {
        setFrameShape(QFrame::NoFrame);
        verticalHeader()->hide();
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

bool SpreadView::mergedWithAbove(int col, int row) const
{
    if (row <= 1 || row > model_->maxRows() || col < 1 || col > model_->maxCols())
        return false;
    const int mode = model_->column(col).merge;
    if (mode == ss::MergeNone)
        return false;
    const QString& t = GridModel::text(model_->row(row), col);
    if (t.isEmpty() || t != GridModel::text(model_->row(row - 1), col))
        return false;
    if (mode == ss::MergeRestricted) {
        // a restricted column merges only inside the runs of the merged column before it
        for (int c = col - 1; c >= 1; --c)
            if (model_->column(c).merge != ss::MergeNone)
                return mergedWithAbove(c, row);
    }
    return true;
}

bool SpreadView::startEditing(const QModelIndex& index)
{
    return QTableView::edit(index, AllEditTriggers, nullptr);
}

void SpreadView::moveFromEditor(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex t = navigationTarget(qtKey, modifiers);
    if (!t.isValid() || t == currentIndex() || !spread_->approveMove(t.column(), t.row() + 1))
        return;
    spread_->approved_ = t;
    selectionModel()->setCurrentIndex(t, QItemSelectionModel::ClearAndSelect);
    spread_->approved_ = QModelIndex();
}

void SpreadView::moveToEditableFromEditor(bool forward)
{
    setFocus();
    const QModelIndex from = currentIndex();
    const int cols = spread_->MaxCols(), rows = spread_->MaxRows();
    int c = from.isValid() ? from.column() : 0;
    int r = from.isValid() ? from.row() + 1 : 1;
    while (r >= 1 && r <= rows) {
        c += forward ? 1 : -1;
        if (c > cols) {
            c = 0; // the next row, from its first column on
            ++r;
            continue;
        }
        if (c < 1) {
            c = cols + 1;
            --r;
            continue;
        }
        if (model_->column(c).hidden || !spread_->isEditable(c, r))
            continue;
        if (!spread_->approveMove(c, r))
            return; // the screen keeps the cursor where it is
        const QModelIndex t = model_->index(r - 1, c);
        spread_->approved_ = t;
        selectionModel()->setCurrentIndex(t, QItemSelectionModel::ClearAndSelect);
        spread_->approved_ = QModelIndex();
        scrollTo(t);
        return;
    }
    QAbstractScrollArea::focusNextPrevChild(forward);
}

QModelIndex SpreadView::navigationTarget(int qtKey, Qt::KeyboardModifiers modifiers)
{
    CursorAction action;
    switch (qtKey) {
    case Qt::Key_Up: action = MoveUp; break;
    case Qt::Key_Down: action = MoveDown; break;
    case Qt::Key_Left: action = MoveLeft; break;
    case Qt::Key_Right: action = MoveRight; break;
    case Qt::Key_Home: action = MoveHome; break;
    case Qt::Key_End: action = MoveEnd; break;
    case Qt::Key_PageUp: action = MovePageUp; break;
    case Qt::Key_PageDown: action = MovePageDown; break;
    case Qt::Key_Tab:
        if (!tabKeyNavigation())
            return {};
        action = MoveNext;
        break;
    case Qt::Key_Backtab:
        if (!tabKeyNavigation())
            return {};
        action = MovePrevious;
        break;
    default: return {};
    }
    return moveCursor(action, modifiers);
}

bool SpreadView::focusInEditor(const QWidget* editor)
{
    const QWidget* f = QApplication::focusWidget();
    return f && (f == editor || editor->isAncestorOf(f));
}

void SpreadView::keyPressEvent(QKeyEvent* e)
{
    const platform::KeyDelivery key;
    clickEdit_.stop(); // a key after a click on the current cell edits by itself
    if (QWidget* editor = delegate_->editor()) {
        if (forwarding_ || focusInEditor(editor)) {
            e->ignore(); // a key the editor passed up goes on to the screen
            return;
        }
        forwarding_ = true; // typing goes on in the open editor
        QCoreApplication::sendEvent(editor, e);
        forwarding_ = false;
        return;
    }
    if (spread_->handleKeyDown(e)) {
        e->accept();
        return;
    }
    const QModelIndex target = navigationTarget(e->key(), e->modifiers());
    if (target.isValid() && target != currentIndex()) {
        if (!spread_->approveMove(target.column(), target.row() + 1)) {
            e->accept();
            return;
        }
        spread_->approved_ = target;
    }
    spread_->reportedKey_ = e;
    QTableView::keyPressEvent(e);
    spread_->reportedKey_ = nullptr;
    spread_->approved_ = QModelIndex();
}

void SpreadView::keyReleaseEvent(QKeyEvent* e)
{
    const platform::KeyDelivery key;
    if (QWidget* editor = delegate_->editor(); editor && focusInEditor(editor)) {
        e->ignore(); // reported by the editor already
        return;
    }
    spread_->handleKeyUp(e);
    QTableView::keyReleaseEvent(e);
    if ((e->modifiers() & Qt::ShiftModifier) && navigationTarget(e->key(), e->modifiers()).isValid())
        spread_->selectionFinished();
}

void SpreadView::inputMethodEvent(QInputMethodEvent* e)
{
    spread_->reportedKey_ = nullptr;
    QTableView::inputMethodEvent(e);
}

QVariant SpreadView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled) {
        const QModelIndex current = currentIndex();
        if (current.isValid() && SpreadDelegate::typedPastInputMethod(model_->cellType(current.column(), current.row() + 1)))
            return false;
    }
    return QTableView::inputMethodQuery(query);
}

void SpreadView::reportMouse(const std::function<void(int, int, int, int)>& handler, QMouseEvent* e)
{
    if (!handler)
        return;
    const int button = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2
                     : e->button() == Qt::MiddleButton ? 4 : 0;
    const auto m = e->modifiers();
    const int shift = (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
    const QPoint p = viewport()->mapTo(spread_, e->position().toPoint());
    handler(button, shift, pixelsToTwips(p.x()), pixelsToTwips(p.y()));
}

void SpreadView::mousePressEvent(QMouseEvent* e)
{
    reportMouse(spread_->MouseDown, e);
    const QModelIndex idx = indexAt(e->position().toPoint());
    dragged_ = false;
    clickEdit_.stop();
    pressedCurrent_ = idx.isValid() && idx == currentIndex() && selectionModel()->isSelected(idx);
    if (idx.isValid() && idx != currentIndex()) {
        if (!spread_->approveMove(idx.column(), idx.row() + 1)) {
            e->accept();
            pressed_ = QModelIndex();
            return;
        }
        spread_->approved_ = idx;
    }
    pressed_ = idx;
    QTableView::mousePressEvent(e);
    spread_->approved_ = QModelIndex();
}

void SpreadView::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() & Qt::LeftButton) {
        dragged_ = dragged_ || indexAt(e->position().toPoint()) != pressed_;
        spread_->dragging_ = true;
        QTableView::mouseMoveEvent(e);
        spread_->dragging_ = false;
    } else {
        QTableView::mouseMoveEvent(e);
    }
    reportMouse(spread_->MouseMove, e);
}

void SpreadView::mouseReleaseEvent(QMouseEvent* e)
{
    QTableView::mouseReleaseEvent(e);
    reportMouse(spread_->MouseUp, e);
    const QModelIndex idx = indexAt(e->position().toPoint());
    if (e->button() == Qt::LeftButton && idx.isValid() && idx == pressed_ && !dragged_) {
        const int col = idx.column(), row = idx.row() + 1;
        const int type = model_->cellType(col, row).type;
        if (type == ss::CellTypeCheckBox)
            spread_->userToggle(col, row);
        else if (type == ss::CellTypeButton)
            spread_->userButton(col, row);
        else if (type == ss::CellTypeComboBox && e->position().x() >= visualRect(idx).right() - 14)
            startEditing(idx);
        else if (pressedCurrent_ && idx == currentIndex() && !delegate_->editor()
                 && editTriggers().testFlag(DoubleClicked)) {
            clickEditIndex_ = idx;
            clickEdit_.start(QApplication::doubleClickInterval(), this);
        }
        fire(spread_->Click, col, row);
    }
    if (e->button() == Qt::LeftButton)
        spread_->selectionFinished();
    pressed_ = QModelIndex();
    dragged_ = false;
}

void SpreadView::mouseDoubleClickEvent(QMouseEvent* e)
{
    clickEdit_.stop();
    const QModelIndex idx = indexAt(e->position().toPoint());
    if (idx.isValid()) {
        const QModelIndex before = currentIndex();
        fire(spread_->DblClick, idx.column(), idx.row() + 1);
        // A screen that moved the cursor on the double-click has sent the clerk elsewhere: the
        // cell clicked is not opened for typing behind that move.
        if (currentIndex() != before) {
            e->accept();
            return;
        }
    }
    QTableView::mouseDoubleClickEvent(e);
}

void SpreadView::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != clickEdit_.timerId()) {
        QTableView::timerEvent(e);
        return;
    }
    clickEdit_.stop();
    if (clickEditIndex_.isValid() && clickEditIndex_ == currentIndex() && !delegate_->editor())
        startEditing(clickEditIndex_);
    clickEditIndex_ = QModelIndex();
}

bool SpreadView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    delegate_->setStartEmpty(trigger == AnyKeyPressed);
    const bool opened = QTableView::edit(index, trigger, event);
    if (!opened)
        delegate_->setStartEmpty(false);
    return opened;
}

void SpreadView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    delegate_->editorClosed(editor);
    QTableView::closeEditor(editor, hint);
}

void SpreadView::paintEvent(QPaintEvent* e)
{
    QTableView::paintEvent(e);
    QPainter p(viewport());
    paintMergedTexts(p, e->rect());
    if (frozen_) {
        p.setPen(QPen(QColor(96, 96, 96), 2));
        p.drawLine(viewport()->width() - 1, 0, viewport()->width() - 1, viewport()->height());
    }
}

// Texts of merged runs are drawn once over the visible part of the run.
void SpreadView::paintMergedTexts(QPainter& p, const QRect& dirty)
{
    const int firstRow = rowAt(0);
    if (firstRow < 0)
        return;
    int lastRow = rowAt(viewport()->height() - 1);
    if (lastRow < 0)
        lastRow = model_->rowCount() - 1;
    const int firstCol = std::max(1, columnAt(0));
    int lastCol = columnAt(viewport()->width() - 1);
    if (lastCol < 0)
        lastCol = model_->maxCols();
    for (int c = firstCol; c <= lastCol; ++c) {
        if (isColumnHidden(c) || model_->column(c).merge == ss::MergeNone)
            continue;
        for (int r = firstRow + 1; r <= lastRow + 1; ++r) {
            const bool below = r < model_->maxRows() && mergedWithAbove(c, r + 1);
            if (!below && !mergedWithAbove(c, r))
                continue;
            const int start = r;
            while (r <= lastRow && mergedWithAbove(c, r + 1))
                ++r;
            const QRect rect = visualRect(model_->index(start - 1, c)).united(visualRect(model_->index(r - 1, c)));
            if (!rect.intersects(dirty))
                continue;
            const CellLook look = cellLook(*model_, c, start, font());
            QRect textRect = rect;
            if (look.type->type == ss::CellTypeComboBox)
                textRect.adjust(0, 0, -14, 0);
            drawCellText(p, textRect, cellfmt::display(spread_->liveStored(c, start), *look.type), look);
        }
    }
}

bool SpreadView::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::ToolTip && spread_->textTip_) {
        auto* he = static_cast<QHelpEvent*>(e);
        const QModelIndex idx = indexAt(he->pos());
        if (idx.isValid()) {
            const int col = idx.column(), row = idx.row() + 1;
            const CellLook look = cellLook(*model_, col, row, font());
            const QString text = cellfmt::display(spread_->liveStored(col, row), *look.type);
            Spread::TextTipArgs tip = spread_->fnTextTipFor(col, row, text, QFontMetrics(look.font).horizontalAdvance(text) > visualRect(idx).width() - 6);
            if (tip.showTip && !tip.tipText.isEmpty()) {
                // a width wraps the text within it, as rich text does
                const QString shown = tip.tipWidth > 0
                    ? QStringLiteral("<table width=\"%1\"><tr><td>%2</td></tr></table>")
                          .arg(twipsToPixels(tip.tipWidth))
                          .arg(tip.tipText.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")))
                    : tip.tipText;
                QToolTip::showText(he->globalPos(), shown, viewport(), visualRect(idx));
                return true;
            }
        }
        QToolTip::hideText();
        // No text tip here: the hover goes on to the grid, whose own balloon (the totals grid's
        // query information) shows in its place.
        e->ignore();
        return false;
    }
    return QTableView::viewportEvent(e);
}

void SpreadView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Whether the cell takes input-method input goes with the cell; Qt asks again only here.
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
    if (!current.isValid())
        return;
    const bool frozenColumn = spread_->frozenView_ && current.column() <= spread_->colsFrozen_;
    if (frozenColumn != frozen_)
        return;
    SpreadView* other = frozen_ ? spread_->view_ : spread_->frozenView_;
    if (other && other->hasFocus())
        setFocus();
    spread_->currentCellChanged(current.column(), current.row() + 1);
}

// Qt's vertical range ends where the last row stands at the bottom. The grid lets the program put
// any row at the top, the last one too, with empty room below it; such a top row stays when the
// view is laid out again, and the range then reaches it.
void SpreadView::updateGeometries()
{
    QScrollBar* bar = verticalScrollBar();
    const int top = bar->value();
    ++spread_->holdScrolled_; // Qt pulls the top row back before it is put back: no event for that
    fullPagesEnd_ = std::numeric_limits<int>::max();
    QTableView::updateGeometries();
    fullPagesEnd_ = bar->maximum();
    if (verticalScrollMode() == ScrollPerItem) {
        const int shown = verticalHeader()->count() - verticalHeader()->hiddenSectionCount();
        const int keep = std::min(top, shown - 1);
        if (keep > bar->maximum())
            showTopIndex(keep);
    }
    --spread_->holdScrolled_;
    spread_->scrolled();
    if (frozen_)
        return;
    if (spread_->corner_) {
        const bool shown = !verticalHeader()->isHidden() && !horizontalHeader()->isHidden();
        spread_->corner_->setVisible(shown);
        if (shown) {
            spread_->corner_->setGeometry(verticalHeader()->x(), horizontalHeader()->y(), verticalHeader()->width(),
                                          horizontalHeader()->height());
            spread_->corner_->raise();
        }
    }
    spread_->syncFrozenGeometry();
}

QModelIndex SpreadView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (frozen_) // the frozen view shows only its columns; moves are the whole grid's
        return spread_->view_->moveCursor(action, modifiers);
    return QTableView::moveCursor(action, modifiers);
}

void SpreadView::reachTopIndex(int index)
{
    if (index > verticalScrollBar()->maximum())
        verticalScrollBar()->setMaximum(index);
}

// Qt aligns the last row with the bottom when the bar stands at the end of its range; past the
// full pages a bar value always means that row at the top.
void SpreadView::alignTopIndex()
{
    const int value = verticalScrollBar()->value();
    if (verticalScrollMode() != ScrollPerItem || value <= fullPagesEnd_)
        return;
    const int old = verticalHeader()->offset();
    verticalHeader()->setOffsetToSectionPosition(value);
    if (verticalHeader()->offset() != old)
        viewport()->update();
}

void SpreadView::showTopIndex(int index)
{
    reachTopIndex(index);
    verticalScrollBar()->setValue(index);
    alignTopIndex();
}

void SpreadView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (dy)
        alignTopIndex();
}

void SpreadView::doItemsLayout()
{
    QTableView::doItemsLayout();
    alignTopIndex();
}

// Cells under the frozen columns are scrolled out from under them.
void SpreadView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (frozen_) {
        spread_->view_->scrollTo(index, hint);
        return;
    }
    if (hint == PositionAtTop && index.isValid() && verticalScrollMode() == ScrollPerItem) {
        int shownAbove = index.row();
        if (verticalHeader()->hiddenSectionCount() > 0)
            for (int r = 0; r < index.row(); ++r)
                shownAbove -= isRowHidden(r) ? 1 : 0;
        reachTopIndex(shownAbove);
    }
    const int frozenWidth = spread_->frozenView_ ? spread_->frozenView_->viewport()->width() : 0;
    if (frozenWidth == 0 || !index.isValid()) {
        QTableView::scrollTo(index, hint);
        return;
    }
    const int keepLeft = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    if (index.column() <= spread_->colsFrozen_) {
        horizontalScrollBar()->setValue(keepLeft);
        return;
    }
    const QRect r = visualRect(index);
    if (r.left() < frozenWidth)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (frozenWidth - r.left()));
}

void SpreadView::focusInEvent(QFocusEvent* e)
{
    QTableView::focusInEvent(e);
    spread_->focusEntered();
}

void SpreadView::focusOutEvent(QFocusEvent* e)
{
    // A click on the current cell that still waits to open its editor is dropped once the focus
    // goes elsewhere: opened later, the editor would take the focus back from where the user went
    // (another grid, a question the click raised) and with it the keys typed there.
    clickEdit_.stop();
    QTableView::focusOutEvent(e);
    spread_->focusMaybeLeft();
}

} // namespace controls

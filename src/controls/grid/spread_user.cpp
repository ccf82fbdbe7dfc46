// What the user does in the grid: moving, editing, ticking, keys, clicks on headers, the clipboard.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTimer>

#include "controls/grid/grid_format.h"
#include "controls/keycodes.h"
#include "controls/grid/spread.h"
#include "controls/user_edit.h"
#include "controls/grid/spread_delegate.h"
#include "controls/grid/spread_header.h"
#include "controls/grid/spread_view.h"

using controls::GridModel;
using controls::fire;
namespace cellfmt = controls::cellfmt;

// False lets handleKeyDown carry on with Enter, Space and the clipboard keys; true ends the key
// there, after the KeyDown and KeyPress handlers have run.
bool Spread::gridKey(int, int) { return false; }

// An edit counts as unsaved while some row has non-blank text in column 0. The flag spares the
// scan over the rows when nothing was marked, and a scan that finds no such text clears it, so the
// next call returns at once.
bool Spread::HasUnsavedEdits() const
{
    if (!letterEdits_)
        return false;
    for (int r = 1; r <= MaxRows(); ++r)
        if (!GetText(0, r).trimmed().isEmpty())
            return true;
    // Only this account forgets: the letterless one (HasUserEdits) still holds the user's edits.
    letterEdits_ = false;
    return false;
}
void Spread::userChangedRow(int) {}
// True makes enterKey stop in the last row, after the typed text is committed but before the
// cursor moves.
bool Spread::enterOnLastRow() { return false; }

bool Spread::isLockedCell(int col, int row) const
{
    // The Lock attribute counts only while protection is on; without it a cell marked as locked
    // can still be edited.
    return protect_ && model_->attr(col, row, controls::Attr::Lock) != 0;
}

bool Spread::isEditable(int col, int row) const
{
    // cellIsData stands before the lock and type lookups, so the model is not asked about a cell
    // outside the data. Column 0 is refused as well.
    if (opMode_ != ss::OpModeNormal || col < 1 || !cellIsData(col, row) || isLockedCell(col, row))
        return false;
    return model_->cellType(col, row).isTextEditable();
}

void Spread::commitEditors()
{
    for (controls::SpreadView* v : {view_, frozenView_})
        if (v)
            v->delegate()->commitAndClose();
}

// Stops at the first view whose editor will not commit. Callers take false as a reason to leave
// the cursor where it is.
bool Spread::commitTyped()
{
    for (controls::SpreadView* v : {view_, frozenView_})
        if (v && !v->delegate()->commitTyped())
            return false;
    return true;
}

bool Spread::EditMode() const { return editorOn(activeCol_, activeRow_) != nullptr; }

void Spread::setEditMode(bool on)
{
    if (!on) {
        commitEditors();
        return;
    }
    // Frozen columns are edited in their own view, so the editor has to open there. Model rows
    // count from 0 but columns are used as they stand: column 2, row 5 is index(4, 2).
    const bool frozenColumn = frozenView_ && activeCol_ <= colsFrozen_;
    (frozenColumn ? frozenView_ : view_)->startEditing(model_->index(activeRow_ - 1, activeCol_));
}

// Asks the handlers whether the cursor may leave, and on approval makes the new cell the active
// one. The selection in the view is not touched here: the caller moves it afterwards.
bool Spread::approveMove(int col, int row)
{
    if (col == activeCol_ && row == activeRow_)
        return true;
    if (!commitTyped()) // the edit ends (and Change comes) before the cell is left
        return false;
    // A LeaveCell or LeaveRow handler may move the cursor itself. That nested move raises
    // moveGeneration_, and the outer one then gives up instead of overwriting the cell the handler
    // chose.
    const std::uint64_t generation = moveGeneration_;
    bool cancel = false;
    fire(LeaveCell, activeCol_, activeRow_, col, row, cancel);
    if (cancel || generation != moveGeneration_)
        return false;
    if (row != activeRow_) {
        // Tells LeaveRow whether each column from 1 on has text in the row being left; the loop
        // ends at the first empty one. It stays true when the active row lies outside the grid.
        bool allData = true;
        if (activeRow_ >= 1 && activeRow_ <= MaxRows())
            for (int c = 1; c <= MaxCols() && allData; ++c)
                allData = !GridModel::text(model_->row(activeRow_), c).isEmpty();
        fire(LeaveRow, activeRow_, activeRow_ == MaxRows(), rowChanged_, allData, row, row == MaxRows(), cancel);
        if (cancel || generation != moveGeneration_)
            return false;
        // Cleared only once LeaveRow has let the cursor go; after a cancel the row still counts as
        // changed.
        rowChanged_ = false;
    }
    activeCol_ = col;
    activeRow_ = row;
    ++moveGeneration_;
    return true;
}

void Spread::userMoveTo(int col, int row)
{
    if (approveMove(col, row))
        showCurrent(col, row, true);
}

void Spread::currentCellChanged(int col, int row)
{
    // With editPermanent_ on, reaching an editable cell opens its editor. The opening waits for
    // the event loop, so the active cell, the focus and the editor state are checked again when
    // the timer fires.
    if (!editPermanent_ || !isEditable(col, row))
        return;
    // Only while the grid has the focus: an editor opened in a grid of a screen behind would take
    // the focus, and with it the front, from the screen the user is looking at.
    QTimer::singleShot(0, this, [this, col, row] {
        const QWidget* focus = QApplication::focusWidget();
        if (focus && isAncestorOf(focus) && activeCol_ == col && activeRow_ == row && !EditMode()) {
            const bool frozenColumn = frozenView_ && activeCol_ <= colsFrozen_;
            (frozenColumn ? frozenView_ : view_)->delegate()->setOpenedByReach(true);
            setEditMode(true);
            (frozenColumn ? frozenView_ : view_)->delegate()->setOpenedByReach(false);
        }
    });
}

void Spread::userCommit(int col, int row, const QString& text)
{
    if (!cellIsData(col, row))
        return;
    if (controls::fnFindControlChar(text) >= 0) {
        controls::refuseInput(this, controls::Refusal::ControlChar);
        return;
    }
    // No result means the cell's type refuses the text. That, like text equal to what is stored,
    // ends without a Change event or a changed row.
    const auto stored = cellfmt::normalize(text, model_->cellType(col, row));
    controls::GridRow& gr = model_->row(row);
    if (!stored || GridModel::text(gr, col) == *stored)
        return;
    model_->setText(gr, col, *stored);
    // The neighbouring rows are refreshed too, since a merged run depends on equal text in
    // adjoining rows. The range is kept inside the grid: a change in row 1 of 10 refreshes rows 1
    // to 2.
    model_->cellsChanged(col, std::max(1, row - 1), col, std::min(MaxRows(), row + 1));
    // The edit is recorded before Change fires, so a handler that asks about changes or moves to
    // another row already finds it noted.
    rowChanged_ = true;
    noteUserEdit();
    userChangedRow(row);
    fire(Change, col, row);
}

void Spread::userToggle(int col, int row)
{
    if (opMode_ != ss::OpModeNormal || isLockedCell(col, row))
        return;
    // Only "1" counts as ticked. An empty cell becomes "1" and reports 1; the next toggle stores
    // an empty string and reports 0.
    const bool ticked = GridModel::text(model_->row(row), col) != QLatin1String("1");
    writeCell(col, row, ticked ? QStringLiteral("1") : QString(), false);
    rowChanged_ = true;
    noteUserEdit();
    userChangedRow(row);
    fire(ButtonClicked, col, row, ticked ? 1 : 0);
}

void Spread::userButton(int col, int row)
{
    if (opMode_ == ss::OpModeNormal && !isLockedCell(col, row))
        fire(ButtonClicked, col, row, 0);
}

void Spread::userComboClosed(int col, int row, bool changed) { fire(ComboCloseUp, col, row, changed ? 1 : 0); }

void Spread::editorTextChanged(int col, int row) { fire(EditChange, col, row); }

// KeyDown first (a handler may swallow the key), then KeyPress for a character, then the
// grid's own keys.
bool Spread::handleKeyDown(QKeyEvent* e)
{
    // The substitute key sent further down can come back here through the focus widget; it must
    // not raise the key events a second time.
    if (replaying_)
        return false;
    const int code = controls::vbKeyCode(*e), shift = controls::vbShiftState(*e);
    if (code != 0) {
        int key = code;
        // A handler swallows the key by setting it to 0. Another nonzero value changes nothing, as
        // the rest goes by code and the event itself.
        fire(KeyDown, key, shift);
        if (key == 0) {
            controls::dropFormKeyPress(this);
            return true;
        }
    }
    const QString text = e->text();
    if (!text.isEmpty()) {
        const QChar ch = text[0];
        int screenAscii = ch.unicode();
        if (controls::takeFormKeyPress(this, screenAscii) && screenAscii == 0)
            return true;
    }
    if (!text.isEmpty() && KeyPress) {
        const QChar ch = text[0];
        // Other control characters raise no KeyPress: Ctrl+C, for instance, arrives as character 3
        // and goes on to the clipboard keys below.
        if (ch.isPrint() || ch == QLatin1Char('\r') || ch == QLatin1Char('\b') || ch.unicode() == 27) {
            int ascii = ch.unicode();
            KeyPress(ascii);
            if (ascii == 0)
                return true;
            // A handler that turns 97 into 65 gets "A" typed instead of "a". The substitute goes
            // to whatever has the focus, which may be an open editor, and the original key ends
            // here.
            if (ascii != ch.unicode()) {
                QKeyEvent replaced(QEvent::KeyPress, 0, e->modifiers(), QString(QChar(ascii)));
                replaying_ = true;
                if (QWidget* target = QApplication::focusWidget())
                    QCoreApplication::sendEvent(target, &replaced);
                replaying_ = false;
                return true;
            }
        }
    }
    if (gridKey(code, shift))
        return true;
    // Read after the handlers have run, since they may have opened or closed the editor. While one
    // is open, Space and the clipboard keys are left to it.
    const bool editing = editorOn(activeCol_, activeRow_) != nullptr;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: enterKey(); return true;
    case Qt::Key_Space:
        if (!editing && cellIsData(activeCol_, activeRow_)
            && model_->cellType(activeCol_, activeRow_).type == ss::CellTypeCheckBox) {
            userToggle(activeCol_, activeRow_);
            return true;
        }
        break;
    default: break;
    }
    if (!editing && (e->modifiers() & Qt::ControlModifier)) {
        switch (e->key()) {
        case Qt::Key_C: copySelection(false); return true;
        case Qt::Key_X: copySelection(true); return true;
        case Qt::Key_V: paste(); return true;
        default: break;
        }
    }
    return false;
}

void Spread::handleKeyUp(QKeyEvent* e)
{
    if (replaying_ || e->isAutoRepeat())
        return;
    int code = controls::vbKeyCode(*e);
    if (code != 0)
        fire(KeyUp, code, controls::vbShiftState(*e));
}

void Spread::enterKey()
{
    // The typed text is committed first, so enterOnLastRow finds it already stored; refused text
    // keeps the cursor in place.
    if (!commitTyped())
        return;
    if (activeRow_ == MaxRows() && enterOnLastRow())
        return;
    int col = activeCol_, row = activeRow_;
    switch (enterAction_) {
    case ss::EnterActionUp: --row; break;
    case ss::EnterActionDown: ++row; break;
    case ss::EnterActionLeft: --col; break;
    case ss::EnterActionRight: ++col; break;
    case ss::EnterActionNext:
        // In a grid of 5 columns, Enter in column 5 of row 2 goes to column 1 of row 3. From the
        // last cell the row becomes MaxRows() + 1, and the range check below drops the move.
        if (++col > MaxCols()) {
            col = 1;
            ++row;
        }
        break;
    default: return;
    }
    if (row >= 1 && row <= MaxRows() && col >= 1 && col <= MaxCols())
        userMoveTo(col, row);
}

void Spread::headerClicked(int col, int headerRow, bool doubleClick)
{
    const int row = headerRow == 0 ? 0 : ss::SpreadHeader + headerRow;
    if (doubleClick) {
        fire(DblClick, col, row);
        return;
    }
    fire(Click, col, row);
    if (userColAction_ == ss::UserColActionSort && col >= 1) {
        // One sort order is shared by all columns: after an ascending sort by column 2, a click on
        // column 3 sorts descending.
        headerSortOrder_ = headerSortOrder_ == ss::SortOrderAscending ? ss::SortOrderDescending : ss::SortOrderAscending;
        SortByColumn(col, headerSortOrder_);
    }
}

void Spread::columnsResizedByUser(const controls::SpreadHeader* header, int first, int last)
{
    for (int c = first; c <= last; ++c) {
        // A hidden section has size 0 in Qt; storing that would lose the column's own width.
        if (c < 1 || c > MaxCols() || header->isSectionHidden(c))
            continue;
        model_->column(c).width = controls::pixelsToColUnits(header->sectionSize(c));
        syncColumn(c);
    }
    fire(ColWidthChange, first, last);
}

void Spread::copySelection(bool cut)
{
    const int r1 = SelBlockRow(), r2 = SelBlockRow2();
    if (r1 < 1)
        return;
    // A block without a valid column range covers whole rows: the start is raised to 1 and an end
    // below 1 becomes the last column.
    const int c1 = std::max(SelBlockCol(), 1), c2 = SelBlockCol2() < 1 ? MaxCols() : SelBlockCol2();
    QStringList lines;
    for (int r = r1; r <= r2; ++r) {
        QStringList cells;
        for (int c = c1; c <= c2; ++c)
            cells << GetText(c, r);
        lines << cells.join(QLatin1Char('\t'));
    }
    // Cells are parted by tabs and each line ends with a newline, so a block of two by two gives
    // "a\tb\nc\td\n". paste() takes the last newline off again.
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    if (!cut)
        return;
    // Cells that cannot be edited are copied but keep their content. Each one cleared goes through
    // userCommit and so raises its own Change.
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            if (isEditable(c, r))
                userCommit(c, r, QString());
}

// A paste lands from the active cell on; what falls outside the grid, on locked cells or is
// refused by a cell's type is dropped.
void Spread::paste()
{
    if (opMode_ != ss::OpModeNormal)
        return;
    QString text = QApplication::clipboard()->text();
    if (controls::fnFindControlChar(text) >= 0) {
        controls::refuseInput(this, controls::Refusal::ControlChar);
        return;
    }
    // Without this, "a\n" would split into "a" and an empty line, and that empty line would blank
    // the cell below.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int r = activeRow_ + i;
        if (r > MaxRows())
            break;
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList cells = line.split(QLatin1Char('\t'));
        for (int j = 0; j < cells.size(); ++j) {
            const int c = activeCol_ + j;
            if (c > MaxCols())
                break;
            const int type = model_->cellType(c, r).type;
            if (type == ss::CellTypeCheckBox && !isLockedCell(c, r)) {
                // A tick box is toggled only where the pasted state differs from the stored one,
                // so ButtonClicked fires just for boxes that change.
                if (cellfmt::isTicked(cells[j]) != (GridModel::text(model_->row(r), c) == QLatin1String("1")))
                    userToggle(c, r);
            } else if (isEditable(c, r)) {
                userCommit(c, r, cells[j]);
            }
        }
    }
}

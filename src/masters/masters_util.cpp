/*
 * Gives the master screens their shared steps: building labelled input controls, showing a query
 * in a grid, and refusing bad input before a save. The grid functions share one convention: column
 * 0 of a row holds a letter, "I", "U" or "D", when the row has a change waiting to be saved. The
 * refusal checks show their own message, stop at the first bad value and return true, so a caller
 * only has to give up the save.
 */
#include "masters/masters_util.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "app/language.h"
#include "app/screen.h"
#include "controls/grid/cell_helpers.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "data/binding/form_save.h"
#include "db/db_session.h"
#include "platform/dialogs.h"

namespace masters {

namespace {

const QString kInputTitle = QStringLiteral("자료에러");

// Blanks around the letter are ignored, but its case counts. A row with any other text in column 0
// is treated as unchanged.
bool flagged(Spread& grid, int row)
{
    const QString letter = grid.GetText(0, row).trimmed();
    return letter == QLatin1String("I") || letter == QLatin1String("U") || letter == QLatin1String("D");
}

} // namespace

int fnInnerWidth(const QWidget* w) { return controls::pixelsToTwips(w->contentsRect().width()); }
int fnInnerHeight(const QWidget* w) { return controls::pixelsToTwips(w->contentsRect().height()); }

// Each pair takes two layout columns, so pair 1 has its title in column 2 and its control in
// column 3. `span` widens the control alone; a span of 2 already covers the title column of the
// next pair. With a null control only the title is placed. The title becomes a child of the
// layout's widget, so the layout must be installed on one first.
lTitle* sbFormRow(QGridLayout* layout, int row, int pair, const QString& caption, QWidget* control, int span)
{
    auto* title = new lTitle(layout->parentWidget());
    title->setCaption(caption);
    title->setMinimumWidth(96);
    layout->addWidget(title, row, pair * 2);
    if (control) layout->addWidget(control, row, pair * 2 + 1, 1, span);
    return title;
}

cText* fnTextBox(QWidget* parent, const QString& name, int length)
{
    auto* box = new cText(parent);
    box->setObjectName(name);
    box->setMaxLength(length);
    return box;
}

cText* fnConditionText(QWidget* parent, const char* name, bool hidden)
{
    cText* box = fnTextBox(parent, QString::fromLatin1(name), 0);
    box->setVisible(!hidden);
    return box;
}

ComboBox* fnConditionCombo(QWidget* parent, const char* name, bool editable, bool hidden)
{
    auto* box = new ComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(editable);
    box->setVisible(!hidden);
    return box;
}

dDate* fnConditionDate(QWidget* parent, const char* name)
{
    auto* box = new dDate(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFixedWidth(110);
    return box;
}

// The box starts at 0 and takes 0 as its minimum. Decimal places are fixed only when there are
// some.
cFloat* fnNumberBox(QWidget* parent, const QString& name, int digits, int decimals)
{
    auto* box = new cFloat(parent);
    box->setObjectName(name);
    box->setMaxDigits(digits);
    box->setMaskDecimalPlaces(decimals);
    box->setMaskDecimalFixed(decimals > 0);
    box->setMinValue(0);
    box->setValue(0);
    return box;
}

// The holder becomes the parent of both widgets, so they are destroyed with it. The first keeps
// its given width and the second takes up the rest.
QWidget* fnPairBox(QWidget* parent, QWidget* first, QWidget* second, int firstWidth)
{
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    first->setParent(holder);
    second->setParent(holder);
    first->setFixedWidth(firstWidth);
    layout->addWidget(first);
    layout->addWidget(second, 1);
    return holder;
}

// A failed query returns before the grid is touched, so the old rows stay and the caller can still
// read the session's error. An empty result clears the grid.
GridRows fnGridRows(db::DbSession& db, Spread& grid, const std::vector<GridColumnInfo>& columns, const QString& sql)
{
    if (!db.OpenResult(sql, 1, 3)) return GridRows::Failed;
    // Taken before the rows are read and the result is closed, because the return value still
    // depends on it afterwards.
    const bool found = !db.EOF();
    if (found) {
        grid.setReDraw(false);
        sbSS_FillFromResult(db, grid, columns);
        grid.setReDraw(true);
    } else {
        sbSSClear(grid, 1, grid.MaxRows(), 1);
    }
    db.MClose();
    return found ? GridRows::Found : GridRows::None;
}

// On failure the screen is unloaded and `mode` keeps its value, so a caller must stop when it gets
// Failed back.
GridRows fnShowGridRows(Screen& screen, QString& mode, db::DbSession& db, Spread& grid,
                        const std::vector<GridColumnInfo>& columns, const QString& sql)
{
    const GridRows rows = fnGridRows(db, grid, columns, sql);
    if (rows == GridRows::Failed)
        screen.Unload();
    else
        mode = rows == GridRows::Found ? gsModeQuery : gsModeInsert;
    return rows;
}

int fnActiveRow(Spread& grid)
{
    // Returns 0 for an empty grid, and must do so before the clamp, which is undefined when the
    // upper bound lies below the lower. With 5 rows, an active row of 9 becomes 5 and one of 0
    // becomes 1.
    if (grid.MaxRows() < 1) return 0;
    return std::clamp(grid.ActiveRow(), 1, grid.MaxRows());
}

void sbNewRowCursor(Spread& grid, int col, int row)
{
    grid.SetActiveCell(col, row);
    grid.setFocus(Qt::OtherFocusReason);
}

bool fnGridHasLetters(Spread& grid)
{
    for (int r = 1; r <= grid.MaxRows(); ++r)
        if (flagged(grid, r)) return true;
    return false;
}

void sbSSColUnlockNew(Spread& grid, int col)
{
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        // Skips a row only if it is not new and its cell is filled. The skipped cells keep the
        // lock they have; nothing is locked here.
        if (grid.GetText(0, r).trimmed() != QLatin1String("I") && !grid.GetText(col, r).trimmed().isEmpty())
            continue;
        // With block mode off, Col and Row address a single cell, so the lock and the colour
        // change for that cell only.
        grid.BlockMode = false;
        grid.Col = col;
        grid.Row = r;
        grid.setLock(false);
        grid.setBackColor(QColor(255, 255, 255));
    }
}

bool fnRefuseCode(const QString& code)
{
    if (!code.contains(QLatin1Char('\''))) return false;
    platform::Dialogs::current().msgBox(fnWorkText({"코드에는 작은따옴표(')를 쓸 수 없습니다: ", "Mã không được chứa dấu nháy đơn ('): "}) + code.trimmed(),
                                        platform::MB_EXCLAMATION, kInputTitle);
    return true;
}

// Rows marked "D" are checked too, unlike in fnRefuseNegative. Entry i of `columns` describes grid
// column i + 1, as column 0 holds the row letter.
bool fnRefuseGridCodes(Spread& grid, const std::vector<GridColumnInfo>& columns)
{
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        if (!flagged(grid, r)) continue;
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (fnHasFlag(columns[i].Flags, FLD_KEY) && fnRefuseCode(grid.GetText(int(i) + 1, r))) return true;
    }
    return false;
}

bool fnRefuseNegative(Spread& grid, const std::vector<int>& cols)
{
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        // A row about to be deleted may keep a negative number, since its values are not going to
        // be stored.
        if (!flagged(grid, r) || grid.GetText(0, r).trimmed() == QLatin1String("D")) continue;
        for (int c : cols) {
            if (fnSSGetValue(grid, c, r) >= 0) continue;
            // Row 0 holds the captions, so the message names the column as the user sees it.
            const QString header = grid.GetText(c, 0).trimmed();
            platform::Dialogs::current().msgBox(
                fnWorkText({"%1 은(는) 0 이상이어야 합니다. (%2라인)", "%1 phải từ 0 trở lên. (dòng %2)"}).arg(header).arg(r), platform::MB_EXCLAMATION,
                kInputTitle);
            return true;
        }
    }
    return false;
}

} // namespace masters

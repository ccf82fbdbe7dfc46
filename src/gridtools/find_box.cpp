/*
 * Builds the program's one find box and runs its searches. Opening it ties it to a grid, reads the
 * column titles and takes the active cell's text as the text to find. A search starts at the
 * grid's active cell and makes the hit the new active cell, so the grid itself keeps the position
 * between searches. The find button, Enter in the search field and the repeat timer all lead to
 * sbSSFind_Next. Closing stops the timer and lets go of the grid and its titles.
 */
#include "gridtools/find_box.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolButton>

#include "app/globals.h"
#include "app/shell/main_window.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "gridtools/input_helpers.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/progress_box.h"

namespace {

// Milliseconds of the held find button: the wait before the first repeat, then the pause between
// repeats.
constexpr int kRepeatFirst = 450;
constexpr int kRepeatNext = 200;

// Holds the box without owning it: the main window deletes it as its child, and the QPointer then
// turns null, so that instance() never returns a deleted box.
QPointer<FrmSSFind>& theBox()
{
    static QPointer<FrmSSFind> box;
    return box;
}

// The arrow of the take-the-cell button: grey normally, blue under the pointer.
QIcon arrowIcon()
{
    QIcon icon;
    const std::pair<QIcon::Mode, QColor> looks[] = {{QIcon::Normal, QColor(110, 120, 135)},
                                                    {QIcon::Active, QColor(30, 90, 200)}};
    for (const auto& [mode, colour] : looks) {
        QPixmap pm(18, 18);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath arrow;
        arrow.moveTo(3, 7);
        arrow.lineTo(10, 7);
        arrow.lineTo(10, 3);
        arrow.lineTo(16, 9);
        arrow.lineTo(10, 15);
        arrow.lineTo(10, 11);
        arrow.lineTo(3, 11);
        arrow.closeSubpath();
        p.fillPath(arrow, colour);
        icon.addPixmap(pm, mode);
    }
    return icon;
}

Label* caption(const QString& text, QWidget* parent)
{
    auto* l = new Label(parent);
    l->setCaption(text);
    return l;
}

} // namespace

FrmSSFind& FrmSSFind::instance()
{
    if (!theBox())
        theBox() = new FrmSSFind(gfrmMain);
    return *theBox();
}

FrmSSFind::FrmSSFind(QWidget* owner) : QDialog(owner, Qt::Tool)
{
    setWindowTitle(QStringLiteral(" FindBox..."));
    setModal(false);
    lblSSFind[0] = caption(QStringLiteral("______"), this);
    lblSSFind[1] = caption(QStringLiteral("0"), this);
    for (Label* l : lblSSFind)
        l->setStyleSheet(QStringLiteral("color: rgb(0,0,160); font-weight: bold;"));
    txtSSFind = new TextBox(this);
    txtSSFind->setReadOnly(true);
    cboSSFind = new ComboBox(this);
    cboSSFind->setEditable(true);
    // sbSSFind_Next keeps the history itself; with another policy Qt would also add the typed text
    // on Enter.
    cboSSFind->setInsertPolicy(QComboBox::NoInsert);
    chkSSFind[0] = new CheckBox(this);
    chkSSFind[0]->setCaption(QStringLiteral("전체 내용이 일치하는 문자열 찾기"));
    chkSSFind[1] = new CheckBox(this);
    chkSSFind[1]->setCaption(QStringLiteral("현재 컬럼에서 찾기"));
    cmdSSFind = new QToolButton(this);
    cmdSSFind->setIcon(arrowIcon());
    // Qt's common style draws the icon in its Active mode under the pointer only on an auto-raise
    // button, so the blue arrow depends on this.
    cmdSSFind->setAutoRaise(true);
    cmdSSFind->setToolTip(QStringLiteral("현재 셀 가져오기"));
    cmdNEXT = new NavButton(this);
    cmdNEXT->setCaption(QStringLiteral("찾기"));
    cmdCLOSE = new NavButton(this);
    cmdCLOSE->setCaption(QStringLiteral("닫기"));
    timNEXT = new QTimer(this);
    timNEXT->setInterval(kRepeatFirst);

    auto* grid = new QGridLayout(this);
    grid->addWidget(caption(QStringLiteral("위치 :"), this), 0, 0);
    auto* where = new QHBoxLayout;
    where->addWidget(lblSSFind[0]);
    where->addSpacing(12);
    where->addWidget(lblSSFind[1]);
    where->addStretch();
    where->addWidget(cmdSSFind);
    grid->addLayout(where, 0, 1, 1, 2);
    grid->addWidget(caption(QStringLiteral("내용 :"), this), 1, 0);
    grid->addWidget(txtSSFind, 1, 1, 1, 2);
    grid->addWidget(caption(QStringLiteral("찾기 :"), this), 2, 0);
    grid->addWidget(cboSSFind, 2, 1);
    grid->addWidget(cmdNEXT, 2, 2);
    auto* checks = new QVBoxLayout;
    checks->addWidget(chkSSFind[0]);
    checks->addWidget(chkSSFind[1]);
    grid->addLayout(checks, 3, 1);
    grid->addWidget(cmdCLOSE, 3, 2, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    resize(400, 170);

    // A left press only starts the timer; a press released within the first 450 ms runs no timed
    // search and leaves it to Click. Held for a second, the button searches at about 450, 650 and
    // 850 ms.
    cmdNEXT->MouseDown = [this](int Button, int, int, int) {
        if (Button != vbLeftButton)
            return;
        timNEXT->setInterval(kRepeatFirst);
        timNEXT->start();
    };
    cmdNEXT->MouseUp = [this](int, int, int, int) { stopRepeat(); };
    // a press takes the focus, so that anything taking it away ends a repeat
    cmdNEXT->setFocusPolicy(Qt::StrongFocus);
    cmdNEXT->LostFocus = [this] { stopRepeat(); };
    cmdNEXT->Click = [this] { sbSSFind_Next(); };
    connect(timNEXT, &QTimer::timeout, this, [this] {
        // The first tick shortens the interval; setting it on a running timer restarts the count,
        // so it is done once and not at every tick.
        if (timNEXT->interval() != kRepeatNext)
            timNEXT->setInterval(kRepeatNext);
        sbSSFind_Next();
    });
    cmdCLOSE->Click = [this] { sbSet_SSFind_Close(); };
    cboSSFind->KeyPress = [this](int& KeyAscii) {
        if (KeyAscii == 13) {
            // KeyAscii is a reference: the 0 goes back to the caller in place of the Enter.
            KeyAscii = 0;
            sbSSFind_Next();
        }
    };
    connect(cmdSSFind, &QToolButton::clicked, this, [this] {
        if (grid_)
            sbSSFind_TakeCell();
    });
    // The box searches a grid of the screen in front: another screen coming to the front would
    // leave it over that screen naming and searching a grid no longer seen, so it closes.
    if (auto* main = qobject_cast<KNTMAIN*>(owner); main && main->mdiArea)
        connect(main->mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
            // Qt sends a null sub-window when the area has just lost its active one; that leaves
            // the box open, as does the activation of the sub-window that holds the grid.
            if (sub && isVisible() && !(grid_ && sub->isAncestorOf(grid_)))
                sbSet_SSFind_Close();
        });
}

void FrmSSFind::keyPressEvent(QKeyEvent* e)
{
    // QDialog would answer Esc with reject(), which in this class closes the box.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Qt's close event comes through here. The base reject() is not called, so the box sends no
// rejected or finished signal.
void FrmSSFind::reject() { sbSet_SSFind_Close(); }

void FrmSSFind::stopRepeat()
{
    timNEXT->stop();
    timNEXT->setInterval(kRepeatFirst);
}

void FrmSSFind::sbSet_SSFind_Init(Spread* grid)
{
    // A visible box closes whichever grid is passed; opening it for another grid takes a second
    // call.
    if (isVisible()) {
        sbSet_SSFind_Close();
        return;
    }
    grid_ = grid;
    // With a null grid the box stays hidden, holding neither a grid nor titles.
    titles_.clear();
    if (!grid)
        return;
    // the screen of the grid closing takes the box with it
    disconnect(gridGone_);
    gridGone_ = connect(grid, &QObject::destroyed, this, [this] { sbSet_SSFind_Close(); });
    // The lowest header row gives the titles: with two header rows this is SpreadHeader + 1.
    const int headerRow = ss::SpreadHeader + grid->ColHeaderRows() - 1;
    titles_ << QString(); // columns count from 1
    for (int c = 1; c <= grid->MaxCols(); ++c)
        titles_ << grid->GetText(c, headerRow);
    show();
    raise();
    // in front with the keys: the clerk types the text to find at once, not into the screen behind
    activateWindow();
    sbSSFind_TakeCell();
}

// Also runs from the grid's destroyed signal, when the Spread part of the object is already gone,
// so nothing here may call into the grid.
void FrmSSFind::sbSet_SSFind_Close()
{
    stopRepeat();
    hide();
    disconnect(gridGone_);
    grid_ = nullptr;
    titles_.clear();
}

void FrmSSFind::sbSSFind_TakeCell()
{
    if (!grid_)
        return;
    sbSSFind_ShowCell(grid_->ActiveCol(), grid_->ActiveRow());
    cboSSFind->setEditText(grid_->GetText(grid_->ActiveCol(), grid_->ActiveRow()));
    // Focus and placing are for a shown box only, which is why sbSet_SSFind_Init calls show()
    // before it takes the cell.
    if (isVisible()) {
        cboSSFind->setFocus();
        // the cell's text selected, as a box taking the focus selects it: typed at once, the text
        // to find replaces it, where added behind it the search would look for both together
        if (QLineEdit* edit = cboSSFind->lineEdit())
            edit->selectAll();
        sbForm_PlaceOver(this, cmdNEXT);
    }
}

void FrmSSFind::sbSSFind_ShowCell(int col, int row)
{
    if (!grid_)
        return;
    grid_->Col = col;
    grid_->Row = row;
    txtSSFind->setText(grid_->Text());
    // The titles were read at opening: 8 columns give 9 entries, of which 1 to 8 are used. A
    // column outside them shows an empty title.
    lblSSFind[0]->setCaption(col >= 1 && col < titles_.size() ? titles_[col] : QString());
    lblSSFind[1]->setCaption(QString::number(row));
    // Acts on the Col and Row set above. The next search starts from this cell, because
    // sbSSFind_Next reads the active cell anew.
    grid_->setAction(ss::ActionActiveCell);
}

// Moves the grid's Col and Row while it looks, though it is const; sbSSFind_ShowCell sets both
// again before it reads the cell.
std::pair<int, int> FrmSSFind::searchColumns(int firstCol, int lastCol, int start, int end, const QString& text,
                                             int flags) const
{
    std::vector<int> cols;
    for (int c = firstCol; c <= lastCol; ++c) {
        grid_->Col = c;
        if (!grid_->ColHidden())
            cols.push_back(c);
    }
    // the leftmost column wins with its first hit; a hit in a hidden row is passed over
    const auto [col, row] = grid_->SearchCols(cols, start, end, text, flags, [this](int, int r) {
        grid_->Row = r;
        return !grid_->RowHidden();
    });
    // The callers test only the column; the row is forced to 0 so that a miss is (0, 0) whatever
    // row came back with it.
    return {col, col == 0 ? 0 : row};
}

void FrmSSFind::sbSSFind_Next()
{
    // Only the emptiness test trims: blanks around the text are part of what is searched.
    const QString text = cboSSFind->currentText();
    if (!grid_ || text.trimmed().isEmpty())
        return;
    // A text not yet in the list, letter case aside, is added and the list widened to fit it. The
    // edit text is then set again, as adding an item may change the current one.
    if (fnCombo_FindText(cboSSFind, text, 2) == -1) {
        fnCombo_FindText(cboSSFind, text, 3);
        fnCombo_FindText(cboSSFind, text, 9);
        cboSSFind->setEditText(text);
    }
    const int flags = chkSSFind[0]->Value() == 1 ? ss::SearchWhole : ss::SearchPartial;
    const bool columnMode = chkSSFind[1]->Value() == 1;
    const int a = grid_->ActiveCol(), r = grid_->ActiveRow();
    const int c = grid_->MaxCols(), n = grid_->MaxRows();
    // Column mode narrows both ends to the active column; otherwise the later passes cover columns
    // 1 to the last.
    const int first = columnMode ? a : 1, last = columnMode ? a : c;

    // Up to three passes, each run only if the one before found nothing. The start row is left out
    // and the end row included. With the active cell at column 3, row 5 of a grid of 8 columns and
    // 20 rows, they cover columns 4 to 8 of row 5 (start 4, end 5), then rows 6 to 20, then rows 1
    // to 5. Column mode skips the first pass, which looks to the right in the same row.
    std::pair<int, int> hit{0, 0};
    if (!columnMode)
        hit = searchColumns(a + 1, c, r - 1, r, text, flags);
    if (hit.first == 0)
        hit = searchColumns(first, last, r, n, text, flags);
    // This wrap-around includes the active row, so a text held by the active cell alone is found
    // there again and does not count as missing.
    if (hit.first == 0)
        hit = searchColumns(first, last, 0, r, text, flags);
    if (hit.first != 0) {
        sbSSFind_ShowCell(hit.first, hit.second);
        return;
    }
    // the box takes the focus from the find button, which ends a repeat
    stopRepeat();
    fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QStringLiteral("찾을 수 없습니다."),
                  QStringLiteral("지정한 문자열을 찾을 수 없습니다."), 0, 1, 0);
}

// The grid driven by mouse and keyboard: the events a screen's handlers see, in their order.
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyleHints>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

#include "grid_test_util.h"

#include "controls/boxes/combo_box.h"
#include "controls/form_boxes.h"
#include "controls/grid/spread_view.h"
#include "controls/user_edit.h"
#include "dialogs_in_front.h"
#include "platform/scripted_dialogs.h"

using namespace gridtest;

namespace {

struct GridUser : ::testing::Test {
    fpSpread grid;
    EventLog log;
    void SetUp() override
    {
        grid.setMaxCols(4);
        grid.setMaxRows(6);
        log.attach(grid);
        showGrid(grid);
    }
    QTableView* table() { return qobject_cast<QTableView*>(grid.cellView()); }
    // Column 2 a number column of `decimals` places up to `max`.
    // Column 2 of the grid "grid" made of `cellType`, left addressed for its further settings.
    void typedColumn(int cellType)
    {
        grid.setObjectName("grid");
        grid.Col = 2;
        grid.Row = -1;
        grid.setCellType(cellType);
    }
    void numberColumn(int decimals, double max)
    {
        typedColumn(ss::CellTypeFloat);
        grid.setTypeFloatDecimalPlaces(decimals);
        grid.setTypeFloatMax(max);
    }
    void clickHeader(int col, int headerRow)
    {
        QHeaderView* h = table()->horizontalHeader();
        const int rowPx = controls::rowUnitsToPixels(grid.RowHeight(ss::SpreadHeader));
        const QPoint p(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, rowPx * headerRow + rowPx / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
    }
};

TEST_F(GridUser, TypingEditsTheCellLiveAndEnterCommitsWithOneChange)
{
    int editChanges = 0;
    QString seenWhileTyping;
    grid.EditChange = [&](int c, int r) {
        ++editChanges;
        seenWhileTyping = grid.GetText(c, r);
    };
    grid.SetText(2, 3, "old");
    grid.SetActiveCell(2, 3);
    type(grid, "new");
    EXPECT_EQ(editChanges, 3);
    EXPECT_EQ(seenWhileTyping, "new"); // typing replaces the text, and reads back at once
    EXPECT_TRUE(log.lines.empty());
    key(grid, Qt::Key_Return);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Change 2,3"}));
    EXPECT_EQ(grid.GetText(2, 3), "new");
    EXPECT_FALSE(grid.EditMode());
}

// A click on the cell already current and typing straight away: the first key starts the edit
// and is kept (it used to be swallowed while the click waited to tell itself from a double-click,
// "L2612A" stored as "2612A"); a click left alone still opens the editor on the cell's text.
TEST_F(GridUser, TypingRightAfterAClickOnTheCurrentCellKeepsTheFirstKey)
{
    QStyleHints* hints = QGuiApplication::styleHints();
    const int interval = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(60);
    grid.SetActiveCell(2, 3);
    clickCell(grid, 2, 3);
    type(grid, "L");
    QTest::qWait(120); // longer than a double-click
    type(grid, "2612A");
    key(grid, Qt::Key_Return);
    EXPECT_EQ(grid.GetText(2, 3), "L2612A");

    grid.SetText(2, 4, "old");
    grid.SetActiveCell(2, 4);
    clickCell(grid, 2, 4);
    // The bound guards a hang only: the click's timer fires after 60 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid.EditMode(); }, 30000)) << "a lone click opens the editor";
    key(grid, Qt::Key_End);
    type(grid, "er");
    key(grid, Qt::Key_Return);
    EXPECT_EQ(grid.GetText(2, 4), "older");
    hints->setMouseDoubleClickInterval(interval);
}

TEST_F(GridUser, EscapeDropsTheEdit)
{
    grid.SetText(1, 1, "keep");
    grid.SetActiveCell(1, 1);
    type(grid, "gone");
    key(grid, Qt::Key_Escape);
    EXPECT_EQ(grid.GetText(1, 1), "keep");
    EXPECT_TRUE(log.lines.empty());
}

// What read the cell at each key reads it once more as Esc gives it back its text, so that a
// figure recomputed from the dropped text follows the cell back; an editor left untyped says nothing.
TEST_F(GridUser, EscapeRaisesTheEditChangeOfTheTextGivenBack)
{
    QStringList seen;
    grid.EditChange = [&](int c, int r) { seen << grid.GetText(c, r) + (grid.EditMode() ? "" : " (closed)"); };
    grid.SetText(1, 1, "keep");
    grid.SetActiveCell(1, 1);
    type(grid, "ab");
    key(grid, Qt::Key_Escape);
    EXPECT_EQ(seen, QStringList({"a", "ab", "keep (closed)"}));
    EXPECT_FALSE(grid.EditMode());

    seen.clear();
    grid.SetActiveCell(1, 2);
    grid.setEditMode(true);
    ASSERT_TRUE(grid.EditMode());
    key(grid, Qt::Key_Escape);
    EXPECT_EQ(seen, QStringList());
}

TEST_F(GridUser, AClickOnAnotherRowReportsLeavingBeforeTheClick)
{
    grid.SetActiveCell(1, 1);
    clickCell(grid, 3, 4);
    clickCell(grid, 2, 4);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"LeaveCell 1,1>3,4", "LeaveRow 1>4", "Click 3,4",
                                                   "LeaveCell 3,4>2,4", "Click 2,4"}));
    EXPECT_EQ(grid.ActiveCol(), 2);
    EXPECT_EQ(grid.ActiveRow(), 4);
}

TEST_F(GridUser, AnEditIsCommittedBeforeTheCellIsLeft)
{
    grid.SetActiveCell(2, 2);
    type(grid, "x");
    clickCell(grid, 2, 5);
    ASSERT_GE(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0], "Change 2,2");
    EXPECT_EQ(log.lines[1], "LeaveCell 2,2>2,5");
    EXPECT_EQ(log.lines[2], "LeaveRow 2>5 changed");
}

TEST_F(GridUser, LeaveCellMayCancelOrRedirectTheMove)
{
    grid.SetActiveCell(1, 1);
    grid.LeaveCell = [&](int, int, int newCol, int, bool& cancel) { cancel = newCol == 4; };
    clickCell(grid, 4, 1);
    EXPECT_EQ(grid.ActiveCol(), 1);
    key(grid, Qt::Key_Right);
    EXPECT_EQ(grid.ActiveCol(), 2);

    // a handler that moves the active cell itself wins, and is not called again for its own move
    int calls = 0;
    grid.LeaveCell = [&](int, int row, int newCol, int, bool&) {
        ++calls;
        if (newCol != 3)
            grid.SetActiveCell(1, row);
    };
    clickCell(grid, 4, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(grid.ActiveCol(), 1);
    key(grid, Qt::Key_Down);
    EXPECT_EQ(grid.ActiveCol(), 1);
    EXPECT_EQ(grid.ActiveRow(), 1);
}

TEST_F(GridUser, CheckBoxesTickByClickAndSpaceUnlessLocked)
{
    grid.Col = 3;
    grid.Row = -1;
    grid.setCellType(ss::CellTypeCheckBox);
    clickCell(grid, 3, 2);
    EXPECT_EQ(grid.GetText(3, 2), "1");
    key(grid, Qt::Key_Space);
    EXPECT_EQ(grid.GetText(3, 2), "0");
    grid.Row = 2;
    grid.setLock(true);
    clickCell(grid, 3, 2);
    EXPECT_EQ(grid.GetText(3, 2), "0");
    const std::vector<std::string> ticks{"ButtonClicked 3,2,1", "ButtonClicked 3,2,0"};
    std::vector<std::string> seen;
    for (const auto& l : log.lines)
        if (l.rfind("ButtonClicked", 0) == 0)
            seen.push_back(l);
    EXPECT_EQ(seen, ticks);
    EXPECT_FALSE(log.has("Change 3,2")); // a tick is reported by ButtonClicked alone
}

TEST_F(GridUser, KeyDownSeesKeysFirstAndMaySwallowThem)
{
    std::vector<int> codes;
    grid.KeyDown = [&](int& code, int) {
        codes.push_back(code);
        if (code == vbKeyA)
            code = 0;
    };
    int keyUps = 0;
    grid.KeyUp = [&](int&, int) { ++keyUps; };
    grid.SetActiveCell(1, 1);
    type(grid, "ab");
    key(grid, Qt::Key_Return);
    EXPECT_EQ(codes, (std::vector<int>{vbKeyA, vbKeyB, vbKeyReturn}));
    EXPECT_EQ(grid.GetText(1, 1), "b");
    EXPECT_EQ(keyUps, 3);
}

TEST_F(GridUser, KeyPressMayReplaceTheTypedCharacter)
{
    grid.KeyPress = [](int& ascii) {
        if (ascii >= 'a' && ascii <= 'z')
            ascii -= 32;
    };
    grid.SetActiveCell(1, 1);
    type(grid, "ab");
    key(grid, Qt::Key_Return);
    EXPECT_EQ(grid.GetText(1, 1), "AB");
}

TEST_F(GridUser, DraggingOutABlockKeepsTheActiveCellAndReportsTheBlock)
{
    grid.SetActiveCell(1, 1);
    QWidget* vp = viewOf(grid)->viewport();
    QTest::mousePress(vp, Qt::LeftButton, {}, cellCenter(grid, 1, 1));
    QMouseEvent move(QEvent::MouseMove, cellCenter(grid, 3, 4), vp->mapToGlobal(cellCenter(grid, 3, 4)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vp, &move);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, cellCenter(grid, 3, 4));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"BlockSelected 1,1,3,4"}));
    EXPECT_EQ(grid.ActiveCol(), 1);
    EXPECT_EQ(grid.SelBlockRow2(), 4);
    EXPECT_EQ(grid.SelBlockCol2(), 3);
}

TEST_F(GridUser, ExtendedSelectionReportsBlocksOfWholeRows)
{
    grid.setOperationMode(ss::OpModeExtendedSelect);
    clickCell(grid, 2, 2);
    clickCell(grid, 2, 4, Qt::ShiftModifier);
    EXPECT_TRUE(log.has("BlockSelected -1,2,-1,4"));
    for (int r : {1, 2, 3, 4, 5}) {
        grid.Row = r;
        EXPECT_EQ(grid.SelModeSelected(), r >= 2 && r <= 4) << r;
    }
    type(grid, "x"); // no editing in the selection modes
    EXPECT_EQ(grid.GetText(2, 4), "");
}

TEST_F(GridUser, ChoosingInAListCellRaisesChangeAndComboCloseUp)
{
    grid.Col = 2;
    grid.Row = -1;
    grid.setCellType(ss::CellTypeComboBox);
    grid.setTypeComboBoxList("면\t폴리\t");
    grid.SetActiveCell(2, 3);
    key(grid, Qt::Key_F2);
    auto* combo = grid.findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(1);
    emit combo->activated(1); // the user picks the second item in the list
    EXPECT_EQ(grid.GetText(2, 3), "폴리");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Change 2,3", "ComboCloseUp 2,3,1"}));
}

// A list cell the user may type into (a brand): typing starts the edit without the list popping
// up, so the keys after the first reach the text ("ACOTEX" became "A" and a jump in the list).
TEST_F(GridUser, TypingIntoAnEditableListCellKeepsEveryKey)
{
    grid.Col = 2;
    grid.Row = -1;
    grid.setCellType(ss::CellTypeComboBox);
    grid.setTypeComboBoxList("FAR EASTERN\tFORMOSA\tHUVIS\t");
    grid.setTypeComboBoxEditable(true);
    grid.SetActiveCell(2, 3);
    type(grid, "A");
    QCoreApplication::processEvents(); // where the list would have popped up
    auto* combo = grid.findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->view()->isVisible());
    for (QChar c : QStringLiteral("COTEX")) // to wherever the keyboard focus is now
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    key(grid, Qt::Key_Return);
    EXPECT_EQ(grid.GetText(2, 3), "ACOTEX");

    // Opened by a click or F2 the list pops up; a letter typed then goes to the text all the same.
    grid.SetActiveCell(2, 4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the first editor gone
    key(grid, Qt::Key_F2);
    combo = grid.findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }, 30000));
    for (QChar c : QStringLiteral("HUV"))
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    EXPECT_FALSE(combo->view()->isVisible());
    key(grid, Qt::Key_Return);
    EXPECT_EQ(grid.GetText(2, 4), "HUV"); // every key kept, and nothing written behind them from the list
}

// Wherever a clerk types into a list, the text stays as typed: neither a list box made editable
// (again, or by a form's condition box) nor a grid list cell, opened by typing or by F2 with its
// pop-up, writes the rest of an item that begins with the typed text behind it ("CO" stood as
// "COMBED", "ni" as "NIKE") and Enter or leaving the box keeps what was typed.
TEST_F(GridUser, TextTypedIntoAnEditableListStaysAsTyped)
{
    const QStringList items = {"COMBED", "COTTON", "NIKE"};
    struct Case {
        const char* where;
        const char* typed;
        Qt::Key leaveBy; // Enter, or Tab to the next box
    };
    const Case boxes[] = {
        {"box", "CO", Qt::Key_Return}, {"box", "ni", Qt::Key_Tab},     {"box made editable again", "COM", Qt::Key_Return},
        {"condition box", "CO", Qt::Key_Tab}, {"condition box", "ni", Qt::Key_Return},
    };
    for (const Case& c : boxes) {
        SCOPED_TRACE(std::string(c.where) + " \"" + c.typed + "\"");
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        ComboBox* box = nullptr;
        if (std::string(c.where) == "condition box") {
            box = controls::fnConditionCombo(&form, "cboCOND", true);
        } else {
            box = new ComboBox(&form);
            box->setEditable(true);
            if (std::string(c.where) == "box made editable again") {
                box->setEditable(false);
                box->setEditable(true);
            }
        }
        for (const QString& item : items) box->AddItem(item);
        auto* next = new ComboBox(&form);
        layout->addWidget(box);
        layout->addWidget(next);
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        box->setFocus();
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(box->Text(), QString(c.typed));
        QTest::keyClick(box, c.leaveBy);
        if (c.leaveBy == Qt::Key_Tab) next->setFocus(); // the box left
        QCoreApplication::processEvents();
        EXPECT_EQ(box->Text(), QString(c.typed));
    }

    QApplication::setActiveWindow(&grid); // back from the forms
    grid.setFocus();
    grid.Col = 2;
    grid.Row = -1;
    grid.setCellType(ss::CellTypeComboBox);
    grid.setTypeComboBoxList(items.join('\t') + '\t');
    grid.setTypeComboBoxEditable(true);
    struct CellCase {
        bool openedByF2; // else by the first key typed
        const char* typed;
        int row;
    };
    const CellCase cells[] = {{false, "CO", 1}, {false, "ni", 2}, {true, "CO", 3}, {true, "COM", 4}};
    for (const CellCase& c : cells) {
        SCOPED_TRACE(std::string(c.openedByF2 ? "cell by F2 \"" : "cell by typing \"") + c.typed + "\"");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the editor before gone
        grid.SetActiveCell(2, c.row);
        if (c.openedByF2) {
            key(grid, Qt::Key_F2);
            auto* combo = grid.findChild<QComboBox*>();
            ASSERT_NE(combo, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }, 30000));
        } else {
            type(grid, QString(QChar::fromLatin1(c.typed[0])));
            QCoreApplication::processEvents();
        }
        for (const char* k = c.openedByF2 ? c.typed : c.typed + 1; *k; ++k)
            QTest::keyClick(QApplication::focusWidget(), *k);
        key(grid, Qt::Key_Return);
        EXPECT_EQ(grid.GetText(2, c.row), QString(c.typed));
    }
}

TEST_F(GridUser, HeaderClicksReportTheHeaderRowTheyHit)
{
    grid.setColHeaderRows(2);
    clickHeader(2, 0);
    clickHeader(3, 1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Click 2,0", "Click 3,-999"}));
}

// A double-click on a column header or a row number is one click and one double-click, as on a
// cell: a second click after the double-click sorted a list twice (its order back as before) and
// took a query's sort memory a step further than the clerk's one click.
TEST_F(GridUser, ADoubleClickOnAHeaderClicksOnce)
{
    QHeaderView* rows = table()->verticalHeader();
    const struct {
        const char* where;
        QWidget* target;
        QPoint at;
        std::vector<std::string> events;
    } cases[] = {
        {"a column header", table()->horizontalHeader()->viewport(),
         QPoint(table()->horizontalHeader()->sectionViewportPosition(2) + table()->horizontalHeader()->sectionSize(2) / 2,
                controls::rowUnitsToPixels(grid.RowHeight(ss::SpreadHeader)) / 2),
         {"Click 2,0", "DblClick 2,0"}},
        {"a row number", rows->viewport(),
         QPoint(rows->width() / 2, rows->sectionViewportPosition(2) + rows->sectionSize(2) / 2),
         {"Click 0,3", "DblClick 0,3"}},
    };
    for (const auto& c : cases) {
        log.lines.clear();
        // As the window system hands a double-click: press, release, the double-click, release.
        QTest::mousePress(c.target, Qt::LeftButton, {}, c.at);
        QTest::mouseRelease(c.target, Qt::LeftButton, {}, c.at);
        QMouseEvent twice(QEvent::MouseButtonDblClick, c.at, c.target->mapToGlobal(c.at), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(c.target, &twice);
        QTest::mouseRelease(c.target, Qt::LeftButton, {}, c.at);
        std::vector<std::string> got;
        for (const auto& l : log.lines)
            if (l.rfind("Click", 0) == 0 || l.rfind("DblClick", 0) == 0) got.push_back(l);
        EXPECT_EQ(got, c.events) << c.where;
    }
}

TEST_F(GridUser, AHeaderClickSortsWhenTheGridIsToldTo)
{
    const char* values[] = {"c", "a", "f", "b", "e", "d"};
    for (int r = 1; r <= 6; ++r)
        grid.SetText(2, r, values[r - 1]);
    clickHeader(2, 0);
    EXPECT_EQ(grid.GetText(2, 1), "c"); // by default a header click only reports
    grid.setUserColAction(ss::UserColActionSort);
    clickHeader(2, 0);
    EXPECT_EQ(grid.GetText(2, 1), "a");
    clickHeader(2, 0);
    EXPECT_EQ(grid.GetText(2, 1), "f");
}

TEST_F(GridUser, ScrollingRaisesTopLeftChange)
{
    grid.setMaxRows(200);
    std::vector<int> tops;
    grid.TopLeftChange = [&](int, int oldTop, int, int newTop) {
        tops.push_back(oldTop);
        tops.push_back(newTop);
    };
    grid.setTopRow(50);
    EXPECT_EQ(grid.TopRow(), 50);
    EXPECT_EQ(tops, (std::vector<int>{1, 50}));
}

TEST_F(GridUser, AnyRowCanStandAtTheTopTheLastOneToo)
{
    grid.setMaxRows(200);
    grid.setColsFrozen(1);
    grid.Row = 10;
    grid.setRowHidden(true);
    std::vector<int> tops;
    grid.TopLeftChange = [&](int, int oldTop, int, int newTop) {
        tops.push_back(oldTop);
        tops.push_back(newTop);
    };
    QCoreApplication::processEvents();
    QScrollBar* bar = table()->verticalScrollBar();
    const int fullPagesEnd = bar->maximum();
    ASSERT_LT(fullPagesEnd, 185); // the rows below stand at the top only with room left below them
    controls::SpreadView* frozen = nullptr;
    for (auto* v : grid.findChildren<controls::SpreadView*>())
        if (v->isFrozenView())
            frozen = v;
    ASSERT_NE(frozen, nullptr);

    for (int row : {195, 200, 190}) {
        grid.setTopRow(row);
        EXPECT_EQ(grid.TopRow(), row);
        EXPECT_EQ(frozen->rowAt(0), row - 1) << row; // the frozen columns show the same rows
        EXPECT_EQ(table()->visualRect(grid.modelIndex(2, row)).top(), 0) << row;
    }
    EXPECT_EQ(tops, (std::vector<int>{1, 195, 195, 200, 200, 190}));

    tops.clear();
    grid.resize(600, 300); // laid out again: the top row stays, and no scrolling is reported
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.TopRow(), 190);
    EXPECT_TRUE(tops.empty());

    grid.setTopRow(1); // back in the full pages, the next layout gives the user Qt's range again
    grid.resize(640, 360);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->maximum(), fullPagesEnd);
}

TEST_F(GridUser, ARowCanStandAtTheTopWhenAllRowsFit)
{
    grid.setTopRow(4);
    EXPECT_EQ(grid.TopRow(), 4);
    grid.setTopRow(1);
    EXPECT_EQ(grid.TopRow(), 1);
}

TEST_F(GridUser, APasteStopsAtTheGridsEdgesAndAtLockedCells)
{
    grid.Col = 4;
    grid.Row = 6;
    grid.setLock(true);
    grid.SetActiveCell(3, 5);
    QApplication::clipboard()->setText("a\tb\tc\nd\te\tf\ng\th\ti\n");
    grid.setAction(ss::ActionClipboardPaste);
    EXPECT_EQ(grid.GetText(3, 5), "a");
    EXPECT_EQ(grid.GetText(4, 5), "b");
    EXPECT_EQ(grid.GetText(3, 6), "d");
    EXPECT_EQ(grid.GetText(4, 6), ""); // locked
    EXPECT_EQ(grid.MaxRows(), 6);
    EXPECT_EQ(grid.MaxCols(), 4);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Change 3,5", "Change 4,5", "Change 3,6"}));
}

TEST_F(GridUser, EnterMovesAsTheGridIsSetAndANumberCellTakesOnlyNumbers)
{
    grid.Col = 1;
    grid.Row = -1;
    grid.setCellType(ss::CellTypeFloat);
    grid.setTypeFloatDecimalPlaces(1);
    grid.setEditEnterAction(ss::EnterActionDown);
    grid.SetActiveCell(1, 1);
    type(grid, "12x.3");
    key(grid, Qt::Key_Return);
    EXPECT_EQ(grid.GetText(1, 1), "12.3");
    EXPECT_EQ(grid.ActiveRow(), 2);
}

QStringList gGridRefusals;
void noteGridRefusal(QWidget* control, controls::Refusal what, const QString& typed, const QString&)
{
    gGridRefusals << QStringLiteral("%1 %2 %3").arg(control->objectName()).arg(int(what)).arg(typed);
}

// Where the comma is the decimal mark "20,5" is twenty and a half: a number cell left with a comma
// that is no thousands separator keeps its editor, its text as typed (selected, for typing over)
// and the focus, the move does not happen and the refusal is told, whether it is left by Enter,
// Tab, a click on another cell or an operation about to read it; thousands typed as such are read.
TEST_F(GridUser, ANumberCellLeftWithACommaThatIsNoThousandsSeparatorIsRefused)
{
    controls::setRefusalHandler(noteGridRefusal);
    numberColumn(2, 99999999);
    grid.setTypeFloatSeparator(true);
    grid.setEditEnterAction(ss::EnterActionDown);
    enum Leave { Enter, Tab, Click, Operation };
    const struct {
        const char* typed;
        const char* stored; // nullptr: refused
    } cases[] = {{"20,5", nullptr},  {"1396,79", nullptr}, {"0,8", nullptr},         {",5", nullptr},   {"1,23,456", nullptr},
                 {"1,2345", nullptr}, {"20.5", "20.50"},   {"1,234", "1234.00"}, {"12,345.67", "12345.67"},
                 {"-", "7.00"}}; // a lone sign is no entry: the cell keeps what it held, as before
    for (const Leave how : {Enter, Tab, Click, Operation}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + " left by " + std::to_string(int(how)));
            gGridRefusals.clear();
            grid.SetText(2, 3, "7");
            grid.SetActiveCell(2, 3);
            type(grid, c.typed);
            if (!c.stored) {
                EXPECT_EQ(grid.GetText(2, 3), "7.00") << "read meanwhile, the cell holds what it held";
            }
            bool committed = true; // what the operation's check answers
            switch (how) {
            case Enter: key(grid, Qt::Key_Return); break;
            case Tab: key(grid, Qt::Key_Tab); break;
            case Click: clickCell(grid, 3, 5); break;
            case Operation: committed = grid.commitTyped(); break;
            }
            QCoreApplication::processEvents();
            if (c.stored) {
                EXPECT_TRUE(committed);
                grid.commitEditors();
                grid.Col = 2;
                grid.Row = 3;
                EXPECT_EQ(grid.Value(), c.stored);
                EXPECT_TRUE(gGridRefusals.isEmpty());
                continue;
            }
            if (how == Operation) {
                EXPECT_FALSE(committed);
            }
            EXPECT_EQ(gGridRefusals, QStringList{"grid 2 " + QString::fromLatin1(c.typed)});
            EXPECT_EQ(grid.ActiveCol(), 2);
            EXPECT_EQ(grid.ActiveRow(), 3);
            EXPECT_TRUE(grid.EditMode()) << "the edit goes on";
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->text(), QString::fromLatin1(c.typed));
            EXPECT_EQ(editor->selectedText(), QString::fromLatin1(c.typed)) << "selected for typing over";
            key(grid, Qt::Key_Escape);
            EXPECT_EQ(grid.GetText(2, 3), "7.00") << "the cell holds what it held";
        }
    }
    controls::setRefusalHandler(nullptr);
}

// A number with more decimals than its cell takes is refused by the key that leaves the cell before
// the screen's KeyDown acts on that key: the entry screens add a line below on Enter (or Tab, or
// the arrow down) in the last line's weight, and the line added closed the cell with "0.001" shown
// as "0.00", no word said. Refused, the cell keeps its editor and what was typed, no line is added;
// a number the cell takes is kept and the line comes.
TEST_F(GridUser, ANumberRefusedBeforeTheScreenActsOnTheKeyLeavingIt)
{
    controls::setRefusalHandler(noteGridRefusal);
    numberColumn(2, 99999999);
    grid.setEditEnterAction(ss::EnterActionDown);
    const struct {
        Qt::Key key;
        const char* typed;
        const char* stored; // nullptr: refused
    } cases[] = {{Qt::Key_Return, "0.001", nullptr}, {Qt::Key_Tab, "0.001", nullptr},
                 {Qt::Key_Down, "1.234", nullptr},   {Qt::Key_Return, "0.01", "0.01"},
                 {Qt::Key_Tab, "0.01", "0.01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " left by key " + std::to_string(int(c.key)));
        gGridRefusals.clear();
        grid.setMaxRows(6);
        grid.KeyDown = [this](int& code, int) {
            if ((code == vbKeyReturn || code == vbKeyTab || code == vbKeyDown) && grid.ActiveRow() == grid.MaxRows())
                grid.setMaxRows(grid.MaxRows() + 1);
        };
        grid.SetText(2, 6, "7");
        grid.SetActiveCell(2, 6);
        type(grid, c.typed);
        key(grid, c.key);
        QCoreApplication::processEvents();
        grid.KeyDown = nullptr;
        if (c.stored) {
            EXPECT_TRUE(gGridRefusals.isEmpty());
            EXPECT_EQ(grid.MaxRows(), 7);
            EXPECT_EQ(grid.GetValue(2, 6), c.stored);
            continue;
        }
        EXPECT_EQ(gGridRefusals, QStringList{"grid 4 " + QString::fromLatin1(c.typed)});
        EXPECT_EQ(grid.MaxRows(), 6) << "no line added below a refused number";
        EXPECT_EQ(std::pair(grid.ActiveCol(), grid.ActiveRow()), std::pair(2, 6));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << "the edit goes on";
        EXPECT_EQ(editor->text(), QString::fromLatin1(c.typed));
        key(grid, Qt::Key_Escape);
        EXPECT_EQ(grid.GetText(2, 6), "7.00") << "the cell holds what it held";
    }
    controls::setRefusalHandler(nullptr);
}

// A key a number cell refuses as it is typed is told why once the key is over (never by a box
// inside it), and the cell keeps what it held: a minus where the cell takes no negatives, a
// letter, a comma that would run the digits together. Every digit is kept: 0.001 in a cell of one
// decimal stays as typed (for leaving to refuse), and so does a number past the range.
TEST_F(GridUser, AKeyANumberCellRefusesIsToldWhy)
{
    controls::setRefusalHandler(noteGridRefusal);
    numberColumn(1, 9999);
    grid.setTypeFloatMin(0);
    const struct {
        const char* typed;
        const char* kept;
        QStringList told;
    } cases[] = {
        {"0.001", "0.001", {}},
        {"-5", "5", {"grid 3 -"}},
        {"12.5", "12.5", {}},
        {"24.", "24.", {}},
        {".", ".", {}},
        {"99999", "99999", {}},
        {"5x", "5", {"grid 6 5x"}},
        {"20,5", "205", {"grid 2 20,"}}, // no thousands separator here: the comma would run the digits together
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        gGridRefusals.clear();
        grid.SetText(2, 3, "");
        grid.SetActiveCell(2, 3);
        type(grid, c.typed);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(gGridRefusals.isEmpty()) << "nothing told inside the key";
        QCoreApplication::processEvents();
        EXPECT_EQ(editor->text(), QString::fromLatin1(c.kept));
        EXPECT_EQ(gGridRefusals, c.told);
        key(grid, Qt::Key_Escape);
    }
    controls::setRefusalHandler(nullptr);
}

// The refusal's message box as the clerk meets it: a window in front that takes the focus from
// the cell while it stands, then goes, and the window behind it is active again.
class RefusalBoxInFront : public testsupport::DialogsInFront {
public:
    explicit RefusalBoxInFront(platform::Dialogs& inner) : DialogsInFront(inner) {}
    QStringList boxes;

protected:
    void boxOpening(const QString& text, int, const QString& title) override
    {
        boxes << title + "|" + text;
        QWidget* behind = QApplication::activeWindow();
        QWidget box(nullptr, Qt::Dialog);
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        box.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        box.hide();
        if (behind) {
            behind->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(behind));
        }
    }
};

void showRefusalBox(QWidget*, controls::Refusal what, const QString& typed, const QString& detail)
{
    platform::Dialogs::current().msgBox(controls::fnRefusalMessage({}, what, typed, detail), platform::MB_EXCLAMATION,
                                        controls::fnRefusalTitle({}, what));
}

// A key a cell refuses as it is typed is told by a box; once the box is answered the clerk is
// still editing the cell, its text and caret as they were, and the next keys go on from there, as
// in a box outside the grid. The box's taking of the focus closed the editor with what was typed
// ("24"), and the next key began a new edit over it: "8" stood in the cell, the "24" gone.
TEST_F(GridUser, AKeyRefusedWithABoxLeavesTheCellInEditAsItWas)
{
    platform::ScopedScriptedDialogs scripted;
    scripted.setAnswerOkBoxes(true);
    RefusalBoxInFront inFront(scripted);
    controls::setRefusalHandler(showRefusalBox);
    const struct {
        const char* what;
        int decimals;
        const char* before;
        bool caretHome; // the caret put back at the start before the refused key
        const char* refused;
        const char* after;
        controls::Refusal told;
        const char* edited;
        int caret;
    } cases[] = {
        {"a point in a whole number", 0, "24", false, ".", "8", controls::Refusal::Decimals, "248", 3},
        {"a second point", 2, "1.2", false, ".", "3", controls::Refusal::Key, "1.23", 4},
        {"a minus where no negatives are taken", 2, "24", true, "-", "1", controls::Refusal::Negative, "124", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        numberColumn(c.decimals, 99999999);
        grid.setTypeFloatMin(0);
        inFront.boxes.clear();
        grid.SetText(2, 3, "7");
        const QString held = grid.GetValue(2, 3);
        grid.SetActiveCell(2, 3);
        type(grid, c.before);
        if (c.caretHome)
            key(grid, Qt::Key_Home);
        type(grid, c.refused);
        QCoreApplication::processEvents();
        ASSERT_EQ(inFront.boxes.size(), 1) << "the refused key is told";
        EXPECT_TRUE(inFront.boxes[0].startsWith(controls::fnRefusalTitle({}, c.told) + "|"))
            << inFront.boxes[0].toStdString();
        type(grid, c.after);
        QCoreApplication::processEvents();
        EXPECT_TRUE(grid.EditMode()) << "the edit goes on";
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << "the cell's editor has the focus";
        EXPECT_EQ(editor->text(), QString::fromLatin1(c.edited));
        EXPECT_EQ(editor->cursorPosition(), c.caret);
        key(grid, Qt::Key_Escape);
        EXPECT_EQ(grid.GetValue(2, 3), held) << "one edit, nothing committed by the box";
    }
    EXPECT_TRUE(scripted.clean()) << scripted.problems().toStdString();
    controls::setRefusalHandler(nullptr);
}

// A value the cell does not take is refused with its reason as the cell is left (Enter, or an
// operation about to read it), the editor open with the text as typed; the cell keeps what it
// held. Never another value in its place: not 0.0 for 0.001, not the old date for 2027/02/30.
TEST_F(GridUser, ACellLeftWithAValueItDoesNotTakeIsRefusedWithItsReason)
{
    controls::setRefusalHandler(noteGridRefusal);
    numberColumn(1, 999);
    grid.setTypeFloatMin(-999);
    grid.Col = 3;
    grid.Row = -1;
    grid.setCellType(ss::CellTypeDate);
    grid.setEditEnterAction(ss::EnterActionDown);
    const struct {
        int col;
        const char* held;
        const char* typed;
        const char* told; // "" where the value is taken
        const char* stored;
    } cases[] = {
        {2, "4.5", "0.001", "grid 4 0.001", "4.5"},
        {2, "4.5", "1000", "grid 5 1000", "4.5"},
        {2, "4.5", "-1000", "grid 5 -1000", "4.5"},
        {2, "4.5", "0.5", "", "0.5"},
        {3, "2027/01/02", "20270230", "grid 1 20270230", "2027/01/02"},
        {3, "2027/01/02", "2027/13/01", "grid 1 2027/13/01", "2027/01/02"},
        {3, "2027/01/02", "202701", "grid 1 202701", "2027/01/02"},
        {3, "2027/01/02", "20270131", "", "2027/01/31"},
    };
    for (const bool byOperation : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (byOperation ? " read by an operation" : " left by Enter"));
            gGridRefusals.clear();
            grid.SetText(c.col, 3, c.held);
            grid.SetActiveCell(c.col, 3);
            type(grid, c.typed);
            bool committed = true;
            if (byOperation)
                committed = grid.commitTyped();
            else
                key(grid, Qt::Key_Return);
            QCoreApplication::processEvents();
            if (!*c.told) {
                EXPECT_TRUE(committed);
                EXPECT_TRUE(gGridRefusals.isEmpty());
                grid.commitEditors();
                EXPECT_EQ(grid.GetText(c.col, 3), QString::fromLatin1(c.stored));
                continue;
            }
            EXPECT_FALSE(byOperation && committed);
            EXPECT_EQ(gGridRefusals, QStringList{QString::fromLatin1(c.told)});
            EXPECT_TRUE(grid.EditMode()) << "the edit goes on";
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->text(), QString::fromLatin1(c.typed));
            key(grid, Qt::Key_Escape);
            EXPECT_EQ(grid.GetText(c.col, 3), QString::fromLatin1(c.stored)) << "the cell holds what it held";
        }
    controls::setRefusalHandler(nullptr);
}

TEST_F(GridUser, FrozenColumnsStayAndTakeClicks)
{
    grid.setMaxCols(20);
    grid.setColsFrozen(2);
    QCoreApplication::processEvents();
    auto views = grid.findChildren<controls::SpreadView*>();
    controls::SpreadView* frozen = nullptr;
    for (auto* v : views)
        if (v->isFrozenView())
            frozen = v;
    ASSERT_NE(frozen, nullptr);
    EXPECT_EQ(frozen->width(), table()->columnWidth(1) + table()->columnWidth(2));
    grid.setLeftCol(10);
    EXPECT_EQ(grid.LeftCol(), 10);
    QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, frozen->visualRect(grid.modelIndex(1, 3)).center());
    EXPECT_EQ(grid.ActiveCol(), 1);
    EXPECT_EQ(grid.ActiveRow(), 3);
    EXPECT_TRUE(log.has("Click 1,3"));
}

// Tab from a grid with frozen columns goes on to the next box: the frozen columns' view over the
// grid is no stop of its own (it was one, a Tab that moved the focus nowhere the clerk could see).
TEST_F(GridUser, AGridWithFrozenColumnsIsOneTabStop)
{
    const auto stops = [&] {
        int n = 0;
        for (QWidget* w : grid.findChildren<QWidget*>())
            n += (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisibleTo(&grid);
        return n;
    };
    grid.setMaxCols(20);
    grid.setColsFrozen(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(stops(), 1);
    grid.setTabStop(false);
    EXPECT_EQ(stops(), 0);
    grid.setTabStop(true);
    EXPECT_EQ(stops(), 1);
    grid.setColsFrozen(0);
    grid.setColsFrozen(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(stops(), 1);
}

// Tab out of a cell being typed into, on a grid that leaves Tab to the screen: on to the next cell
// the clerk can type into (a locked or hidden column passed over, the next row after the row's
// last), Shift+Tab back; past the last one the screen's next box. A value typed after the Tab
// never overwrites the one typed before it.
TEST(GridTabFromEditor, GoesOnToTheNextEditableCell)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* g = new fpSpread;
    auto* after = new QLineEdit;
    layout->addWidget(g);
    layout->addWidget(after);
    g->setMaxCols(4);
    g->setMaxRows(2);
    g->Col = 2;
    g->Row = -1;
    g->setLock(true);
    g->Col = 4;
    g->setColHidden(true);
    showGrid(form);
    g->setFocus();
    QCoreApplication::processEvents();
    const auto at = [&] { return std::pair(g->ActiveCol(), g->ActiveRow()); };

    g->SetActiveCell(1, 1);
    type(*g, "300000");
    key(*g, Qt::Key_Tab);
    EXPECT_EQ(at(), std::pair(3, 1)) << "the locked column is passed over";
    type(*g, "30000");
    key(*g, Qt::Key_Tab);
    EXPECT_EQ(at(), std::pair(1, 2)) << "the hidden column is passed over, on to the next row";
    EXPECT_EQ(g->GetText(1, 1), "300000");
    EXPECT_EQ(g->GetText(3, 1), "30000");
    type(*g, "7");
    key(*g, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(at(), std::pair(3, 1));
    EXPECT_EQ(g->GetText(1, 2), "7");
    g->SetActiveCell(3, 2);
    type(*g, "8");
    key(*g, Qt::Key_Tab);
    EXPECT_EQ(g->GetText(3, 2), "8");
    EXPECT_EQ(QApplication::focusWidget(), after) << "past the last editable cell: the next box";
}

// A screen that counts the function keys that reach it.
struct KeyCountingScreen : QWidget {
    int f5 = 0;
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_F5)
            ++f5;
    }
};

TEST(GridKeys, KeysTheGridDoesNotUseGoOnToTheScreenOnce)
{
    KeyCountingScreen screen;
    auto* grid = new fpSpread(&screen);
    grid->setMaxCols(3);
    grid->setMaxRows(3);
    int keyDowns = 0;
    grid->KeyDown = [&](int& code, int) { keyDowns += code == vbKeyF5; };
    showGrid(screen);
    grid->setFocus();
    grid->SetActiveCell(1, 1);
    key(*grid, Qt::Key_F5);
    type(*grid, "a"); // now an editor is open
    ASSERT_TRUE(grid->EditMode());
    key(*grid, Qt::Key_F5);
    EXPECT_EQ(screen.f5, 2);
    EXPECT_EQ(keyDowns, 2);
    EXPECT_TRUE(grid->EditMode());
}

// A key typed in a cell whose KeyDown opens a pop-up (a finder): the pop-up takes the focus, which
// closes the cell's editor while the key is still being delivered to it. The editor must outlive
// the key; the choice written meanwhile stays.
TEST(GridKeys, AnEditorClosedByThePopUpOfItsOwnKeyOutlivesTheKey)
{
    QWidget form;
    auto* grid = new fpSpread(&form);
    grid->setMaxCols(3);
    grid->setMaxRows(2);
    int finders = 0;
    grid->KeyDown = [&](int& code, int) {
        if (code != vbKeyF9) return;
        ++finders;
        // What a modal finder does to the grid: its window takes the focus (the editor commits and
        // is released), its own event loop runs the deletions posted meanwhile, and the choice
        // is written into the cell.
        const QPointer<QWidget> editor = QApplication::focusWidget();
        grid->commitEditors();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Qt is still inside the delivery of this key to the editor: gone now, it would be used
        // after its deletion when the handler returns.
        EXPECT_TRUE(editor) << "the editor was deleted under its own key";
        grid->SetText(1, 1, QStringLiteral("0001"));
    };
    showGrid(form);
    grid->setFocus();
    grid->SetActiveCell(1, 1);
    type(*grid, "x");
    ASSERT_TRUE(grid->EditMode());
    key(*grid, Qt::Key_F9);
    EXPECT_EQ(finders, 1);
    EXPECT_EQ(grid->GetText(1, 1), "0001");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    key(*grid, Qt::Key_Right);
    EXPECT_EQ(grid->ActiveCol(), 2) << "the grid goes on taking keys";
}

// A label read by a scanner is typed key by key: a code or number cell takes the keys past the
// input method, so a Hangul keyboard layout cannot compose the label's letters into syllables.
TEST(GridKeys, CodeAndNumberCellsAreTypedPastTheInputMethod)
{
    struct Case {
        int charSet;
        bool inputMethod;
        QString typed;
    };
    for (const Case& c : {Case{ss::CharSetAscii, true, "7"}, Case{ss::CharSetAlpha, true, "A"},
                          Case{ss::CharSetAlphanumeric, false, "7"}, Case{ss::CharSetNumeric, false, "7"}}) {
        QWidget form;
        auto* grid = new fpSpread(&form);
        grid->setMaxCols(1);
        grid->setMaxRows(1);
        grid->Col = 1;
        grid->Row = -1;
        grid->setCellType(ss::CellTypeEdit);
        grid->setTypeEditCharSet(c.charSet);
        showGrid(form);
        grid->setFocus();
        grid->SetActiveCell(1, 1);
        // What the input method asks the focused widget before it composes: the grid itself takes
        // the key that opens the editor (a line edit or a table view would answer by being
        // editable, whatever the attribute says).
        const auto asked = [] {
            QInputMethodQueryEvent query(Qt::ImEnabled);
            QCoreApplication::sendEvent(QGuiApplication::focusObject(), &query);
            return query.value(Qt::ImEnabled).toBool();
        };
        EXPECT_EQ(asked(), c.inputMethod) << c.charSet << " the grid";
        type(*grid, c.typed);
        ASSERT_TRUE(grid->EditMode()) << c.charSet;
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << c.charSet;
        EXPECT_EQ(editor->testAttribute(Qt::WA_InputMethodEnabled), c.inputMethod) << c.charSet;
        EXPECT_EQ(asked(), c.inputMethod) << c.charSet << " the editor";
        EXPECT_EQ(editor->text(), c.typed) << c.charSet;
    }
}

// The ways an edit starts, on cells the user may not change and on an open one. A click on the
// current cell opens its editor only once no double-click can follow; a click into the grid below
// meanwhile must drop that edit (it opened later in the grid the user had left, and its editor took
// the focus back, with the keys meant for the grid below).
TEST(GridEditStart, LockedCellsOpenNoEditorAndALateClickEditStaysInItsGrid)
{
    enum class Way { Click, ClickThenLowerGrid, DoubleClick, F2, Key };
    enum class Lock { None, Cell, Grid, ReadOnly };
    struct Case {
        const char* name;
        Way way;
        Lock lock;
        bool opens;
    };
    const Case cases[] = {
        {"open cell, double click", Way::DoubleClick, Lock::None, true},
        {"open cell, F2", Way::F2, Lock::None, true},
        {"open cell, a key", Way::Key, Lock::None, true},
        {"open cell, click, then the grid below", Way::ClickThenLowerGrid, Lock::None, false},
        {"locked grid, two clicks", Way::Click, Lock::Grid, false},
        {"locked grid, click, then the grid below", Way::ClickThenLowerGrid, Lock::Grid, false},
        {"locked grid, double click", Way::DoubleClick, Lock::Grid, false},
        {"locked grid, F2", Way::F2, Lock::Grid, false},
        {"locked grid, a key", Way::Key, Lock::Grid, false},
        {"locked cell, two clicks", Way::Click, Lock::Cell, false},
        {"locked cell, a key", Way::Key, Lock::Cell, false},
        {"read-only grid, two clicks", Way::Click, Lock::ReadOnly, false},
    };
    QStyleHints* hints = QGuiApplication::styleHints();
    const int interval = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(40);
    const auto pastTheTimer = [] { QTest::qWait(100); };
    for (const Case& c : cases) {
        QWidget screen;
        auto* layout = new QVBoxLayout(&screen);
        auto* upper = new fpSpread;
        auto* lower = new fpSpread;
        layout->addWidget(upper);
        layout->addWidget(lower);
        for (fpSpread* g : {upper, lower}) {
            g->setMaxCols(3);
            g->setMaxRows(3);
        }
        upper->SetText(2, 2, "old");
        upper->Col = c.lock == Lock::Grid ? -1 : 2;
        upper->Row = c.lock == Lock::Cell ? 2 : -1;
        if (c.lock == Lock::ReadOnly)
            upper->setOperationMode(ss::OpModeReadOnly);
        else if (c.lock != Lock::None)
            upper->setLock(true);
        showGrid(screen);
        upper->setFocus();
        upper->SetActiveCell(2, 2);
        switch (c.way) {
        case Way::Click:
            clickCell(*upper, 2, 2);
            pastTheTimer();
            clickCell(*upper, 2, 2);
            pastTheTimer();
            break;
        case Way::ClickThenLowerGrid:
            clickCell(*upper, 2, 2);
            clickCell(*lower, 3, 3);
            pastTheTimer();
            break;
        case Way::DoubleClick:
            // as the window system reports one: a click, then a press that is also a double click
            clickCell(*upper, 2, 2);
            QTest::mousePress(viewOf(*upper)->viewport(), Qt::LeftButton, {}, cellCenter(*upper, 2, 2));
            QTest::mouseDClick(viewOf(*upper)->viewport(), Qt::LeftButton, {}, cellCenter(*upper, 2, 2));
            QTest::mouseRelease(viewOf(*upper)->viewport(), Qt::LeftButton, {}, cellCenter(*upper, 2, 2));
            pastTheTimer();
            break;
        case Way::F2: key(*upper, Qt::Key_F2); break;
        case Way::Key: type(*upper, "x"); break;
        }
        EXPECT_EQ(upper->EditMode(), c.opens) << c.name;
        if (c.opens)
            continue;
        // typed where the focus is, as the keyboard does
        for (const char ch : {'z', 'z'})
            QTest::keyClick(QApplication::focusWidget(), ch);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(upper->GetText(2, 2), "old") << c.name;
        if (c.way == Way::ClickThenLowerGrid) {
            EXPECT_EQ(lower->GetText(3, 3), "zz") << c.name << ": the keys reach the grid below";
        }
    }
    hints->setMouseDoubleClickInterval(interval);
}

TEST_F(GridUser, ATextTipShowsWhatTheScreenMakesOfIt)
{
    grid.setTextTip(true);
    grid.setColWidth(1, 4);
    grid.SetText(1, 1, "a text far wider than its narrow column");
    grid.SetText(2, 1, "ab");
    QWidget* vp = viewOf(grid)->viewport();
    const auto tipOver = [&](int col) {
        const QPoint p = cellCenter(grid, col, 1);
        QHelpEvent e(QEvent::ToolTip, p, vp->mapToGlobal(p));
        QCoreApplication::sendEvent(vp, &e);
        return QToolTip::text().toStdString();
    };
    // the decision, by the cell and whether it is cut off: the grid alone, then with a screen's say
    // (column 2 always, wrapped to a width; column 1 never)
    const auto shown = [&](int col, bool cutOff) { return grid.fnTextTipFor(col, 1, grid.GetText(col, 1), cutOff).showTip; };
    EXPECT_TRUE(shown(1, true));
    EXPECT_FALSE(shown(2, false));
    // over the cells: the cut-off text as it stands
    EXPECT_EQ(tipOver(1), "a text far wider than its narrow column");
    grid.TextTipFetch = [](fpSpread::TextTipArgs& tip) {
        if (tip.col == 2) {
            tip.showTip = true;
            tip.tipWidth = 3000;
            tip.tipText += " <b>";
        } else {
            tip.showTip = false;
        }
    };
    EXPECT_FALSE(shown(1, true));
    EXPECT_TRUE(shown(2, false));
    EXPECT_EQ(tipOver(2), "<table width=\"200\"><tr><td>ab &lt;b&gt;</td></tr></table>");
    QToolTip::hideText();
    // the pause before a tip is the style's answer over the cells
    EXPECT_NE(vp->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, vp), 200);
    grid.setTextTipDelay(200);
    EXPECT_EQ(vp->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, vp), 200);
}

} // namespace

namespace {
// A code cell takes the mill's numbers whole, typed key by key: a roll added by hand
// ("1-27010101"), a style with its marks, small letters given the cell's case.
TEST_F(GridUser, ACodeCellTakesTheMillsNumbersKeyByKey)
{
    controls::setRefusalHandler(noteGridRefusal);
    typedColumn(ss::CellTypeEdit);
    grid.setTypeEditLen(20);
    grid.setTypeEditCharCase(ss::CaseUpper);
    grid.setTypeEditCharSet(ss::CharSetCode);
    grid.setEditEnterAction(ss::EnterActionDown);
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"1-27010101", "1-27010101"}, {"lg27-2373/r", "LG27-2373/R"}, {"a1/2(b).3", "A1/2(B).3"}, {"K 12_#3", "K 12_#3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        gGridRefusals.clear();
        grid.SetText(2, 3, "");
        grid.SetActiveCell(2, 3);
        type(grid, c.typed);
        QCoreApplication::processEvents();
        EXPECT_EQ(gGridRefusals, QStringList());
        key(grid, Qt::Key_Return);
        EXPECT_EQ(grid.GetText(2, 3), QString::fromLatin1(c.stored));
    }
    controls::setRefusalHandler(nullptr);
}

// A date cell takes digits and its separators: a letter is refused and told, and so is a digit past
// the whole date, the text standing as it was.
TEST_F(GridUser, ADateCellToldWhyAKeyIsRefused)
{
    controls::setRefusalHandler(noteGridRefusal);
    typedColumn(ss::CellTypeDate);
    const struct {
        const char* typed;
        const char* kept;
        QStringList told;
    } cases[] = {{"2027x", "2027", {"grid 6 2027x"}}, {"2027/01/019", "2027/01/01", {"grid 7 2027/01/019"}}, {"2027-01-31", "2027-01-31", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        gGridRefusals.clear();
        grid.SetText(2, 3, "");
        grid.SetActiveCell(2, 3);
        type(grid, c.typed);
        QCoreApplication::processEvents();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), QString::fromLatin1(c.kept));
        EXPECT_EQ(gGridRefusals, c.told);
        key(grid, Qt::Key_Escape);
    }
    controls::setRefusalHandler(nullptr);
}
} // namespace

// The find box searching a grid: order of the search, wrap-around, column mode, hidden cells,
// the history and the repeating find button.
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "gridtools/find_box.h"
#include "gridtools/navigator/nav_widgets.h"
#include "grid_test_support.h"

namespace {

class FindBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.setMaxCols(6);
        grid.setMaxRows(1000);
        for (int c = 1; c <= 6; ++c)
            grid.SetText(c, ss::SpreadHeader, QString("열%1").arg(c));
        grid.resize(700, 400);
        grid.show();
        grid.SetActiveCell(3, 10);
    }
    void TearDown() override
    {
        find().sbSet_SSFind_Close();
        find().chkSSFind[0]->setValue(0);
        find().chkSSFind[1]->setValue(0);
    }
    static FrmSSFind& find() { return FrmSSFind::instance(); }
    void search(const QString& text)
    {
        find().cboSSFind->setEditText(text);
        find().sbSSFind_Next();
    }
    QPair<int, int> active() const { return {grid.ActiveCol(), grid.ActiveRow()}; }

    fpSpread grid;
    platform::ScopedScriptedDialogs dialogs;
};

TEST_F(FindBox, OpensOnTheActiveCellAndClosesOnASecondCall)
{
    grid.SetText(3, 10, "현재 셀");
    find().sbSet_SSFind_Init(&grid);
    ASSERT_TRUE(find().isVisible());
    EXPECT_EQ(find().windowTitle(), " FindBox...");
    EXPECT_EQ(find().cboSSFind->currentText(), "현재 셀");
    EXPECT_EQ(find().txtSSFind->text(), "현재 셀");
    EXPECT_EQ(find().lblSSFind[0]->text(), "열3");
    EXPECT_EQ(find().lblSSFind[1]->text(), "10");
    find().sbSet_SSFind_Init(&grid);
    EXPECT_FALSE(find().isVisible());
    EXPECT_EQ(find().grid(), nullptr);
}

// The cell taken into the search box is a start the clerk types over: a text typed at once replaces
// it, on opening and after the arrow takes the cell again.
TEST_F(FindBox, TextTypedAtOnceReplacesTheTakenCell)
{
    grid.SetText(3, 10, "2026/12/18");
    grid.SetText(4, 12, "BUYER");
    const std::vector<std::pair<const char*, std::function<void()>>> takes = {
        {"opening", [&] { find().sbSet_SSFind_Init(&grid); }},
        {"the arrow", [&] {
             grid.SetActiveCell(4, 12);
             find().cmdSSFind->click();
         }},
    };
    for (const auto& [what, take] : takes) {
        take();
        QLineEdit* edit = find().cboSSFind->lineEdit();
        ASSERT_NE(edit, nullptr);
        QTest::keyClicks(edit, "NIKE");
        EXPECT_EQ(find().cboSSFind->currentText(), QStringLiteral("NIKE")) << what;
    }
}

// The search box looks for what was typed: a searched text of its list that begins with the typed
// one is not written on behind it.
TEST_F(FindBox, TheTypedTextIsSearchedNotAnEarlierOneItBegins)
{
    grid.SetText(4, 15, "NI-CO");
    grid.SetText(4, 20, "NIKE");
    find().sbSet_SSFind_Init(&grid);
    search("NIKE");
    ASSERT_EQ(active(), qMakePair(4, 20));
    grid.SetActiveCell(3, 10);
    QLineEdit* edit = find().cboSSFind->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->clear();
    QTest::keyClicks(edit, "ni");
    EXPECT_EQ(find().cboSSFind->currentText(), QStringLiteral("ni"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(active(), qMakePair(4, 15));
}

TEST_F(FindBox, TitlesComeFromTheLowerHeaderRow)
{
    grid.setColHeaderRows(2);
    grid.SetText(2, ss::SpreadHeader, "위");
    grid.SetText(2, ss::SpreadHeader + 1, "아래");
    find().sbSet_SSFind_Init(&grid);
    EXPECT_EQ(find().columnTitles().value(2), "아래");
}

TEST_F(FindBox, RestOfTheRowThenBelowThenWrapAround)
{
    grid.SetText(5, 10, "abc");
    grid.SetText(1, 50, "xabcx");
    find().sbSet_SSFind_Init(&grid);
    search("ABC");
    EXPECT_EQ(active(), qMakePair(5, 10));
    search("ABC");
    EXPECT_EQ(active(), qMakePair(1, 50));
    search("ABC"); // past the last hit it starts over from the top, the first column first
    EXPECT_EQ(active(), qMakePair(1, 50));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(FindBox, TheLeftmostColumnWithAHitWins)
{
    grid.SetText(1, 900, "찾기");
    grid.SetText(2, 11, "찾기");
    find().sbSet_SSFind_Init(&grid);
    search("찾기");
    EXPECT_EQ(active(), qMakePair(1, 900));
}

TEST_F(FindBox, ColumnModeWrapsOntoTheActiveCell)
{
    grid.SetText(3, 10, "only");
    grid.SetText(4, 10, "only");
    find().sbSet_SSFind_Init(&grid);
    find().chkSSFind[1]->setValue(1);
    search("only");
    EXPECT_EQ(active(), qMakePair(3, 10));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(FindBox, WholeTextMatchesTheWholeCell)
{
    grid.SetText(4, 20, "abcd");
    grid.SetText(4, 30, "ABC");
    find().sbSet_SSFind_Init(&grid);
    find().chkSSFind[0]->setValue(1);
    search("abc");
    EXPECT_EQ(active(), qMakePair(4, 30));
}

TEST_F(FindBox, HiddenColumnsAndRowsArePassedOver)
{
    grid.SetText(2, 20, "z");
    grid.SetText(4, 15, "z");
    grid.SetText(4, 40, "z");
    grid.Col = 2;
    grid.setColHidden(true);
    grid.Row = 15;
    grid.setRowHidden(true);
    find().sbSet_SSFind_Init(&grid);
    // column 4's first hit lies in a hidden row, so column 4 yields nothing below row 10
    answerBox(dialogs, 0);
    search("z");
    EXPECT_EQ(active(), qMakePair(3, 10));
    EXPECT_EQ(dialogs.shown().size(), 1);
}

TEST_F(FindBox, NoHitShowsTheBoxAndKeepsTheCell)
{
    find().sbSet_SSFind_Init(&grid);
    std::vector<BoxSeen> seen;
    answerBox(dialogs, 1, &seen);
    search("없는 글자");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "찾을 수 없습니다.");
    EXPECT_EQ(seen[0].lines, QStringList{"지정한 문자열을 찾을 수 없습니다."});
    EXPECT_EQ(active(), qMakePair(3, 10));
    search("   "); // a blank text does nothing
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(FindBox, HistoryKeepsEachTextOnceIgnoringCase)
{
    grid.SetText(1, 100, "Unique");
    find().sbSet_SSFind_Init(&grid);
    const int before = find().cboSSFind->count();
    search("Unique");
    search("uNIQUE");
    EXPECT_EQ(find().cboSSFind->count(), before + 1);
}

TEST_F(FindBox, AHitInViewDoesNotScrollTheGrid)
{
    for (int r = 1; r <= 1000; ++r)
        grid.SetText(3, r, r % 13 == 0 ? "스판 40D" : "면사");
    grid.setTopRow(77);
    grid.SetActiveCell(3, 79);
    find().sbSet_SSFind_Init(&grid);
    search("스판");
    EXPECT_EQ(active(), qMakePair(3, 91));
    EXPECT_EQ(grid.TopRow(), 77);
}

TEST_F(FindBox, HoldingTheFindButtonRepeats)
{
    for (int r = 11; r <= 1000; ++r)
        grid.SetText(3, r, "x");
    find().sbSet_SSFind_Init(&grid);
    find().cboSSFind->setEditText("x");
    // The real clock: a find at each tick (the first after 450 ms, then every 200 ms), however
    // many the machine's pace allowed.
    QSignalSpy ticks(find().timNEXT, &QTimer::timeout);
    QTest::mousePress(find().cmdNEXT, Qt::LeftButton);
    EXPECT_TRUE(find().timNEXT->isActive());
    EXPECT_EQ(find().timNEXT->interval(), 450);
    EXPECT_EQ(grid.ActiveRow(), 10) << "the press alone finds nothing yet";
    // A bound for a hang only: three ticks take some 0.9 s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 3; }, 30000)) << "the held button repeats";
    EXPECT_EQ(find().timNEXT->interval(), 200);
    QTest::mouseRelease(find().cmdNEXT, Qt::LeftButton); // and one more on the click
    EXPECT_FALSE(find().timNEXT->isActive());
    EXPECT_EQ(find().timNEXT->interval(), 450);
    EXPECT_EQ(grid.ActiveRow(), 10 + ticks.count() + 1) << "the next hit at each tick and at the click";
}

// The box is shut by its own close button alone: Esc, typed in the search text, leaves it open on
// its grid, and the window's own close lets go of the grid as the close button does.
TEST_F(FindBox, OnlyClosingShutsTheBoxAndLetsGoOfTheGrid)
{
    const struct {
        const char* how;
        bool byEsc;
        bool shownAfter;
    } cases[] = {
        {"Esc in the search text", true, true},
        {"the window's close", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        find().sbSet_SSFind_Init(&grid);
        ASSERT_TRUE(find().isVisible());
        if (c.byEsc)
            QTest::keyClick(find().cboSSFind->lineEdit(), Qt::Key_Escape);
        else
            find().close();
        EXPECT_EQ(find().isVisible(), c.shownAfter);
        EXPECT_EQ(find().grid() != nullptr, c.shownAfter);
        find().sbSet_SSFind_Close();
    }
}

TEST_F(FindBox, TheFindButtonLosingTheFocusEndsARepeat)
{
    grid.SetText(3, 500, "x");
    find().sbSet_SSFind_Init(&grid);
    find().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&find()));
    find().cboSSFind->setEditText("x");
    QTest::mousePress(find().cmdNEXT, Qt::LeftButton);
    ASSERT_TRUE(find().timNEXT->isActive());
    find().cboSSFind->setFocus();
    EXPECT_FALSE(find().timNEXT->isActive());
    EXPECT_EQ(find().timNEXT->interval(), 450);
    QTest::mouseRelease(find().cmdNEXT, Qt::LeftButton);
}

TEST_F(FindBox, NumbersAreFoundAsTheyAreShown)
{
    grid.Col = 5;
    grid.Row = -1;
    grid.setCellType(ss::CellTypeNumber);
    grid.setTypeNumberShowSep(true);
    grid.setTypeNumberDecPlaces(2);
    grid.SetText(5, 300, "1234.5");
    find().sbSet_SSFind_Init(&grid);
    search("1,234.50");
    EXPECT_EQ(active(), qMakePair(5, 300));
}

TEST_F(FindBox, LargeGridsFindTheLeftmostColumnAndPassHiddenRows)
{
    grid.setMaxCols(20);
    grid.setMaxRows(30000);
    grid.SetText(18, 29000, "원사 목표");
    grid.SetText(12, 25000, "원사 목표");
    grid.SetText(7, 20000, "원사 목표");
    grid.Row = 20000;
    grid.setRowHidden(true);
    find().sbSet_SSFind_Init(&grid);
    search("목표");
    EXPECT_EQ(active(), qMakePair(12, 25000));
    search("목표");
    EXPECT_EQ(active(), qMakePair(18, 29000));
}

} // namespace

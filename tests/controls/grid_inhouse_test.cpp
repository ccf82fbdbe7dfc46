// The in-house entry grid: its row-state letters, its add and delete buttons, its own operations.
#include <QToolButton>

#include "grid_test_util.h"

using namespace gridtest;

namespace {

// A result set as the data session hands it over.
struct FakeSession {
    std::vector<std::vector<QString>> rows;
    std::size_t current = 0;
    int FieldCount() const { return rows.empty() ? 0 : int(rows.front().size()); }
    bool EOF() const { return current >= rows.size(); }
    QString GData(int field) const { return rows[current][std::size_t(field)]; }
    void MoveNext() { ++current; }
};

struct InHouseGrid : ::testing::Test {
    sSpread grid;
    int added = 0;
    int deleted = 0;
    void SetUp() override
    {
        grid.setMaxCols(4);
        grid.setMaxRows(3);
        grid.RowAdded = [this] { ++added; };
        grid.RowDeleted = [this] { ++deleted; };
        showGrid(grid);
    }
    QToolButton* button(const QString& text)
    {
        for (auto* b : grid.findChildren<QToolButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    QStringList letters()
    {
        QStringList out;
        for (int r = 1; r <= grid.MaxRows(); ++r)
            out << grid.GetText(0, r);
        return out;
    }
};

TEST_F(InHouseGrid, TheAddButtonAppendsAnActiveRowMarkedI)
{
    int activeSeen = 0;
    grid.RowAdded = [&] { activeSeen = grid.ActiveRow(); };
    grid.Col = 1;
    grid.Row = -1;
    grid.setLock(true); // the new row's cursor goes to the first column the user may type in
    QTest::mouseClick(button("행 추가"), Qt::LeftButton);
    EXPECT_EQ(grid.MaxRows(), 4);
    EXPECT_EQ(activeSeen, 4);
    EXPECT_EQ(grid.ActiveCol(), 2);
    EXPECT_EQ(letters(), (QStringList{"", "", "", "I"}));
}

TEST_F(InHouseGrid, EnterOnTheLastRowAddsARowUnlessSwitchedOff)
{
    grid.SetActiveCell(2, 2);
    key(grid, Qt::Key_Return);
    EXPECT_EQ(grid.ActiveRow(), 3);
    key(grid, Qt::Key_Return);
    EXPECT_EQ(grid.MaxRows(), 4);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(grid.GetText(0, 4), "I");
    grid.setEnterMaxRowsAdd(false);
    key(grid, Qt::Key_Return);
    EXPECT_EQ(grid.MaxRows(), 4);
    EXPECT_EQ(added, 1);
}

TEST_F(InHouseGrid, TheUsersChangesMarkRowsUAndTheProgramsMarkNothing)
{
    grid.Col = 4;
    grid.Row = -1;
    grid.setCellType(ss::CellTypeCheckBox);
    grid.AddRow();
    grid.SetActiveCell(1, 1);
    type(grid, "x");
    key(grid, Qt::Key_Tab);
    grid.SetText(1, 2, "program");
    clickCell(grid, 4, 3); // a tick is a change too
    grid.SetActiveCell(1, 4);
    type(grid, "y");
    key(grid, Qt::Key_Tab);
    EXPECT_EQ(letters(), (QStringList{"U", "", "U", "I"}));
}

// Enter in a name cell looks the typed text up and writes the name found over it, the editor
// still open: the row is the user's change whenever his typing and the name written differ from
// what the cell held, as it would be had the typing been committed as it stood.
TEST_F(InHouseGrid, AWriteOverTypingNotYetCommittedMarksTheRowAsTheUsers)
{
    struct Case {
        const char* typed;  // nothing: Enter on the cell as it stands
        const char* found;  // what the handler of Enter writes into the cell
        const char* letter; // the row's letter afterwards
    };
    const Case cases[] = {
        {"Thu", "Nguyen Thi Thu", "U"}, // another name found: the user's change
        {"zz", "", "U"},                // nothing found: the text emptied
        {"old", "old", ""},             // the name the cell held found again
        {"", "new", ""},                // no typing: the program's write marks nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        grid.SetText(0, 1, QString());
        grid.SetText(1, 1, "old");
        grid.KeyDown = [&](int& code, int) {
            if (code == vbKeyReturn) grid.SetText(1, 1, QString::fromLatin1(c.found));
        };
        grid.SetActiveCell(1, 1);
        grid.setEditMode(true);
        if (*c.typed) {
            QTest::keySequence(keyTarget(grid), QKeySequence(QKeySequence::SelectAll));
            type(grid, c.typed);
        }
        key(grid, Qt::Key_Return);
        grid.KeyDown = nullptr;
        EXPECT_EQ(grid.GetText(1, 1), QString::fromLatin1(c.found));
        EXPECT_EQ(grid.GetText(0, 1), QString::fromLatin1(c.letter));
    }
}

TEST_F(InHouseGrid, TheDeleteButtonMarksTheSelectedRowsD)
{
    grid.setMaxRows(5);
    grid.Col = 1;
    grid.Row = 2;
    grid.Col2 = 2;
    grid.Row2 = 4;
    grid.BlockMode = true;
    grid.setAction(ss::ActionSelectBlock);
    grid.BlockMode = false;
    grid.SetText(0, 3, "I");
    QTest::mouseClick(button("행 삭제"), Qt::LeftButton);
    EXPECT_EQ(letters(), (QStringList{"", "D", "D", "D", ""}));
    EXPECT_EQ(deleted, 1);
    grid.SetActiveCell(1, 2);
    type(grid, "z");
    key(grid, Qt::Key_Return);
    EXPECT_EQ(grid.GetText(0, 2), "D"); // a marked row stays marked
}

TEST_F(InHouseGrid, WithoutRightsTheButtonsAndKeysAddAndMarkNothing)
{
    grid.setInsButton_Enabled(false);
    grid.setDelButton_Enabled(false);
    grid.setEnterMaxRowsAdd(false);
    grid.setInsertRowsAdd(false);
    QTest::mouseClick(button("행 추가"), Qt::LeftButton);
    QTest::mouseClick(button("행 삭제"), Qt::LeftButton);
    grid.SetActiveCell(1, 3);
    key(grid, Qt::Key_Return);
    key(grid, Qt::Key_Insert);
    EXPECT_EQ(grid.MaxRows(), 3);
    EXPECT_EQ(letters(), (QStringList{"", "", ""}));
    EXPECT_EQ(added + deleted, 0);
}

TEST_F(InHouseGrid, InsertAddsARowAboveTheActiveRowAndF9AsksForTheFinder)
{
    grid.SetText(1, 2, "second");
    grid.SetActiveCell(3, 2);
    key(grid, Qt::Key_Insert);
    EXPECT_EQ(grid.MaxRows(), 4);
    EXPECT_EQ(grid.GetText(1, 3), "second");
    EXPECT_EQ(letters(), (QStringList{"", "I", "", ""}));
    EXPECT_EQ(added, 1);
    int findCol = 0;
    grid.FindRequest = [&] { findCol = grid.ActiveCol(); };
    key(grid, Qt::Key_F9);
    EXPECT_EQ(findCol, 3);
}

TEST_F(InHouseGrid, AFillWritesTheResultAndBlanksTheLetters)
{
    grid.SetText(0, 1, "U");
    grid.sbSSCellFloat(2, 5, 1, QString());
    FakeSession rs{{{"가", "1234.56", "a"}, {"나", "7", "b"}}};
    EXPECT_EQ(grid.sbDataSSFill2(rs), 2);
    EXPECT_EQ(grid.MaxRows(), 2);
    EXPECT_EQ(grid.GetText(1, 2), "나");
    EXPECT_EQ(grid.GetText(2, 1), "1,234.6");
    EXPECT_EQ(letters(), (QStringList{"", ""}));
    EXPECT_TRUE(rs.EOF());
}

TEST_F(InHouseGrid, ScreenClearEmptiesFromTheFirstColumn)
{
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            grid.SetText(c, r, "x");
    grid.SetText(0, 2, "U");
    grid.sbSSCellColCor(3, 2, 255, 0, 0);
    grid.sbScreenClear(2, 2);
    EXPECT_EQ(grid.GetText(1, 2), "x");
    EXPECT_EQ(grid.GetText(2, 2), "");
    EXPECT_EQ(grid.GetText(4, 1), "");
    EXPECT_EQ(grid.GetText(4, 3), "x");
    EXPECT_EQ(letters(), (QStringList{"", "", ""}));
    grid.Col = 3;
    grid.Row = 2;
    EXPECT_EQ(grid.BackColor(), QColor(Qt::white));
}

TEST_F(InHouseGrid, ItsOwnColumnOperations)
{
    grid.sbSSCellFloat(1, 3, 2, QStringLiteral("$"));
    grid.SetText(1, 1, "-999");
    grid.SetText(1, 2, "999.01"); // three digits are the bounds -999 and 999, whatever the decimals
    EXPECT_EQ(grid.GetText(1, 1), "-$999.00");
    EXPECT_EQ(grid.GetText(1, 2), "");
    grid.sbSSCellLength(2, 0);
    grid.SetText(2, 1, QString(300, QLatin1Char('a')));
    EXPECT_EQ(grid.GetText(2, 1).size(), 300); // 0: no limit
    grid.sbSSCellLength(2, 4);
    grid.SetText(2, 1, "abcdef");
    EXPECT_EQ(grid.GetText(2, 1), "abcd");
    grid.sbSSCellCheck(3);
    grid.Col = 3;
    grid.Row = 3;
    EXPECT_EQ(grid.CellType(), ss::CellTypeCheckBox);
    grid.sbSSCellHidden(4);
    grid.Col = 4;
    EXPECT_TRUE(grid.ColHidden());
    grid.sbSSCellHidden(4, false);
    EXPECT_FALSE(grid.ColHidden());
    grid.sbSSCellColCor(1, -1, 255, 255, 128);
    grid.setMaxRows(9);
    grid.Col = 1;
    grid.Row = 9;
    EXPECT_EQ(grid.BackColor(), QColor(255, 255, 128)); // row -1 colours the column, new rows too
    grid.SetFieldProperty(0, 1);
    EXPECT_EQ(grid.FieldProperty(0), 1);
    grid.setSSLock(true);
    EXPECT_TRUE(grid.Lock());
}

} // namespace

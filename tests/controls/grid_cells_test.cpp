// Cell content and settings through the grid's cursor, as screens write them.
#include <functional>

#include "grid_test_util.h"

using namespace gridtest;

namespace {

struct GridCells : ::testing::Test {
    fpSpread grid;
    void SetUp() override
    {
        grid.setMaxCols(5);
        grid.setMaxRows(10);
    }
    // Row -1 addresses the whole column. The cursor is left there afterwards, so a test that goes
    // on to read or write one cell through the cursor must set Row again.
    void columnType(int col, const std::function<void()>& settings)
    {
        grid.Col = col;
        grid.Row = -1;
        settings();
    }
};

// One row of the table below: a cell type with its settings, the text written to the cell, and
// what Text and Value must then return. Two empty strings mean that the write was refused.
struct TypeCase {
    const char* name;
    std::function<void(Spread&)> type; // applied to column 1
    const char* written;
    const char* text;  // Text afterwards ("" before the write)
    const char* value; // Value afterwards
};

// Text is what the cell shows and Value the same content without separators or currency sign. A
// float has two decimals unless told otherwise, so "1234.5" shows as "1,234.50" with Value
// "1234.50", and "-1,234.567" is rounded to -1234.57. A limit itself is still accepted: with a
// maximum of 999, "999" is stored and "1000" refused.
const TypeCase kTypeCases[] = {
    {"float with separators", [](Spread& g) { g.setCellType(ss::CellTypeFloat); g.setTypeFloatSeparator(true); },
     "1234.5", "1,234.50", "1234.50"},
    {"float read with separators", [](Spread& g) { g.setCellType(ss::CellTypeFloat); g.setTypeFloatSeparator(true); },
     "-1,234.567", "-1,234.57", "-1234.57"},
    {"float refuses letters", [](Spread& g) { g.setCellType(ss::CellTypeFloat); }, "12a", "", ""},
    {"float refuses beyond its maximum",
     [](Spread& g) { g.setCellType(ss::CellTypeFloat); g.setTypeFloatMax(999); g.setTypeFloatMin(-999); }, "1000", "",
     ""},
    {"float takes its maximum",
     [](Spread& g) { g.setCellType(ss::CellTypeFloat); g.setTypeFloatMax(999); g.setTypeFloatMin(-999); }, "999",
     "999.00", "999.00"},
    {"float with a currency sign",
     [](Spread& g) {
         g.setCellType(ss::CellTypeFloat);
         g.setTypeFloatMoney(true);
         g.setTypeFloatCurrencyChar(0x20A9); // won sign
         g.setTypeFloatSeparator(true);
         g.setTypeFloatDecimalPlaces(0);
     },
     "1500000", "\u20A91,500,000", "1500000"},
    {"integer rounds", [](Spread& g) { g.setCellType(ss::CellTypeInteger); }, "12.5", "13", "13"},
    {"number without decimals",
     [](Spread& g) { g.setCellType(ss::CellTypeNumber); g.setTypeNumberDecPlaces(0); g.setTypeNumberShowSep(true); },
     "99999", "99,999", "99999"},
    {"check box ticked", [](Spread& g) { g.setCellType(ss::CellTypeCheckBox); }, "1", "1", "1"},
    {"check box from True", [](Spread& g) { g.setCellType(ss::CellTypeCheckBox); }, "True", "1", "1"},
    {"check box unticked", [](Spread& g) { g.setCellType(ss::CellTypeCheckBox); }, "0", "0", "0"},
    {"date from digits", [](Spread& g) { g.setCellType(ss::CellTypeDate); }, "20240131", "2024/01/31", "2024/01/31"},
    {"date from dashes", [](Spread& g) { g.setCellType(ss::CellTypeDate); }, "2024-1-5", "2024/01/05", "2024/01/05"},
    {"date refuses 30 February", [](Spread& g) { g.setCellType(ss::CellTypeDate); }, "2024/02/30", "", ""},
    {"date refuses before its minimum", [](Spread& g) { g.setCellType(ss::CellTypeDate); }, "1899/12/31", "", ""},
    {"edit cut to its length", [](Spread& g) { g.setCellType(ss::CellTypeEdit); g.setTypeEditLen(3); }, "ABCDE",
     "ABC", "ABC"},
    {"edit in capitals", [](Spread& g) { g.setCellType(ss::CellTypeEdit); g.setTypeEditCharCase(ss::CaseUpper); },
     "ab", "AB", "AB"},
    {"Hangul text", [](Spread& g) { g.setCellType(ss::CellTypeEdit); }, "원사 입고", "원사 입고", "원사 입고"},
};

TEST_F(GridCells, EachCellTypeStoresShowsAndRefusesAsItsType)
{
    for (const TypeCase& c : kTypeCases) {
        SCOPED_TRACE(c.name);
        // Each case gets a grid of its own, so that settings such as limits or separators cannot
        // carry over into the next one.
        fpSpread g;
        g.setMaxCols(2);
        g.setMaxRows(2);
        g.Col = 1;
        g.Row = -1;
        c.type(g);
        g.SetText(1, 1, QString::fromUtf8(c.written));
        // Text and Value read at the cursor, which still stands on the whole column, so it is
        // moved to the written cell first.
        g.Col = 1;
        g.Row = 1;
        EXPECT_EQ(g.Text(), QString::fromUtf8(c.text));
        EXPECT_EQ(g.Value(), QString::fromUtf8(c.value));
    }
}

TEST_F(GridCells, ARefusedTextLeavesTheCellAsItWas)
{
    // "5" is stored as "5.00"; the refused "five" must then neither clear the cell nor replace
    // that text.
    columnType(2, [&] { grid.setCellType(ss::CellTypeFloat); });
    grid.SetText(2, 3, "5");
    grid.SetText(2, 3, "five");
    EXPECT_EQ(grid.GetText(2, 3), "5.00");
    EXPECT_EQ(grid.GetText(3, 3), ""); // the neighbour is untouched
}

TEST_F(GridCells, AddressesOutsideTheGridAreIgnored)
{
    // With 5 columns and 10 rows, column 6 and row 11 are the first addresses past the edge. Both
    // ways of writing are tried, by address and through the cursor.
    grid.SetText(6, 1, "x");
    grid.SetText(1, 11, "x");
    grid.SetText(-3, 2, "x");
    grid.Col = 9;
    grid.Row = 99;
    grid.setText("x");
    grid.setBackColor(Qt::red);
    EXPECT_EQ(grid.Text(), "");
    EXPECT_EQ(grid.DataRowCnt(), 0);
    EXPECT_EQ(grid.DataColCnt(), 0);
    // Column 6 exists from here on, so text that had been kept for it instead of dropped would now
    // become readable.
    grid.setMaxCols(7); // columns added later do not turn up with the ignored text
    EXPECT_EQ(grid.GetText(6, 1), "");
}

TEST_F(GridCells, BlockTextFillsEveryCellOfTheBlockOnly)
{
    // Both ends of a block belong to it: columns 2 to 3 and rows 4 to 5 make four cells, and the
    // loop below checks that the other 46 stay empty.
    grid.Col = 2;
    grid.Col2 = 3;
    grid.Row = 4;
    grid.Row2 = 5;
    grid.BlockMode = true;
    grid.setText("b");
    grid.BlockMode = false;
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 5; ++c)
            EXPECT_EQ(grid.GetText(c, r), (c >= 2 && c <= 3 && r >= 4 && r <= 5) ? "b" : "") << c << "," << r;
}

TEST_F(GridCells, HeaderRowsAreRowZeroAndSpreadHeaderOnwards)
{
    // With two header rows, row 0 and SpreadHeader are both the top one, and the next is
    // SpreadHeader + 1, which is -999.
    grid.setColHeaderRows(2);
    grid.SetText(1, 0, "top");
    grid.SetText(1, ss::SpreadHeader + 1, "bottom");
    EXPECT_EQ(grid.GetText(1, ss::SpreadHeader), "top");
    EXPECT_EQ(grid.GetText(1, -999), "bottom");
    EXPECT_EQ(grid.DataRowCnt(), 0); // header text is no data
    // Going back to one header row takes the second away together with its text, so its address
    // reads as empty.
    grid.setColHeaderRows(1);
    EXPECT_EQ(grid.GetText(1, -999), "");
}

TEST_F(GridCells, ColumnSettingsHoldForRowsAddedLaterButBlockSettingsDoNot)
{
    grid.Col = 1;
    grid.Row = -1;
    grid.setLock(true); // the whole column
    grid.Col = 2;
    grid.Col2 = 2;
    grid.Row = 1;
    grid.Row2 = 10; // the rows there are now
    grid.BlockMode = true;
    grid.setLock(true);
    grid.BlockMode = false;
    // Rows 11 and 12 are new. Row 12 takes the lock of column 1, which was set for the column
    // itself, but not that of column 2, which was set only on the ten cells there at the time.
    grid.setMaxRows(12);
    grid.Row = 12;
    grid.Col = 1;
    EXPECT_TRUE(grid.Lock());
    grid.Col = 2;
    EXPECT_FALSE(grid.Lock());
    grid.Row = 10;
    EXPECT_TRUE(grid.Lock());
}

TEST_F(GridCells, TheSettingMadeLastWins)
{
    grid.Col = 3;
    grid.Row = -1;
    grid.setBackColor(QColor(255, 255, 200)); // column
    grid.Col = 3;
    grid.Row = 4;
    grid.setBackColor(QColor(255, 0, 0)); // cell
    // Column -1 addresses the whole row. Reading there gives the row's own setting, so the red of
    // its cell in column 3 does not show.
    grid.Col = -1;
    grid.Row = 4;
    EXPECT_EQ(grid.BackColor(), QColor(Qt::white)); // the row has no colour of its own yet
    grid.setBackColor(QColor(0, 0, 255)); // row, after the cell
    grid.Col = 3;
    grid.Row = 4;
    EXPECT_EQ(grid.BackColor(), QColor(0, 0, 255));
    // What counts is the order of the writes, not how narrow their target is: the row's blue
    // replaced the cell's red, and now the column's green replaces the blue where the two cross.
    grid.Row = -1;
    grid.setBackColor(QColor(0, 255, 0)); // column again, last
    grid.Row = 4;
    EXPECT_EQ(grid.BackColor(), QColor(0, 255, 0));
    grid.Col = 2;
    EXPECT_EQ(grid.BackColor(), QColor(0, 0, 255)); // the rest of the row keeps the row's colour
}

TEST_F(GridCells, TicksWrittenByTheProgramRaiseButtonClickedOnlyWhenTheyChange)
{
    columnType(4, [&] { grid.setCellType(ss::CellTypeCheckBox); });
    std::vector<std::string> seen;
    grid.ButtonClicked = [&](int c, int r, int down) {
        // raised before the write returns, with the new state already in the cell
        seen.push_back(std::to_string(c) + "," + std::to_string(r) + "," + std::to_string(down) + " "
                       + grid.GetText(c, r).toStdString());
    };
    grid.SetText(4, 2, "1");
    grid.SetText(4, 2, "1"); // no change
    grid.Col = 4;
    grid.Row = 2;
    grid.setValue("0");
    // An empty check box counts as unticked, so going from "0" to "" is no change and raises
    // nothing.
    grid.setText(""); // already unticked
    grid.Col = 4;
    grid.Col2 = 4;
    grid.Row = 1;
    grid.Row2 = 3;
    grid.BlockMode = true;
    grid.setText("1"); // a block write ticks silently
    grid.BlockMode = false;
    // Five writes, two events: the first tick and the untick. The repeated "1", the empty text and
    // the block write add none, though the block write does tick its cells, as the last check
    // shows.
    EXPECT_EQ(seen, (std::vector<std::string>{"4,2,1 1", "4,2,0 0"}));
    EXPECT_EQ(grid.GetText(4, 3), "1");
}

TEST_F(GridCells, ComboListsAndTheSelectedItem)
{
    grid.Col = 2;
    grid.Row = -1;
    grid.setCellType(ss::CellTypeComboBox);
    // Tabs separate the items, and the list is given back as written, with its closing tab.
    grid.setTypeComboBoxList("면\t폴리\t나일론\t");
    EXPECT_EQ(grid.TypeComboBoxList(), "면\t폴리\t나일론\t");
    grid.Row = 3;
    // Items count from 0, so 1 picks the second. Text and selection follow each other in both
    // directions, and a text that is not in the list gives -1.
    grid.setTypeComboBoxCurSel(1);
    EXPECT_EQ(grid.Text(), "폴리");
    grid.setText("나일론");
    EXPECT_EQ(grid.TypeComboBoxCurSel(), 2);
    grid.setText("없는 값");
    EXPECT_EQ(grid.TypeComboBoxCurSel(), -1);
}

TEST_F(GridCells, LockStopsTheUserOnlyWhileTheSheetIsProtected)
{
    grid.SetText(1, 1, "x");
    grid.Col = 1;
    grid.Row = 1;
    grid.setLock(true);
    const QModelIndex idx = grid.modelIndex(1, 1);
    // The model's flags are asked because the view consults them before it opens an editor, so
    // this is the user's side of the lock.
    auto editable = [&] { return bool(viewOf(grid)->model()->flags(idx) & Qt::ItemIsEditable); };
    EXPECT_FALSE(editable());
    grid.setProtect(false);
    EXPECT_TRUE(editable());
    grid.setProtect(true);
    grid.setLock(false);
    EXPECT_TRUE(editable());
    // The cell is unlocked by now, so it is the read-only mode alone that keeps the user out.
    grid.setOperationMode(ss::OpModeReadOnly);
    EXPECT_FALSE(editable());
    grid.SetText(1, 1, "program"); // locks never stop the program
    EXPECT_EQ(grid.GetText(1, 1), "program");
}

TEST_F(GridCells, DataRowAndColumnCountsFollowTheText)
{
    grid.SetText(3, 7, "x");
    // This letter stands in a lower row than the text in row 7, so a count that included column 0
    // would give 9.
    grid.SetText(0, 9, "U"); // a row-state letter is no data
    EXPECT_EQ(grid.DataRowCnt(), 7);
    EXPECT_EQ(grid.DataColCnt(), 3);
}

TEST_F(GridCells, FontAndAlignmentSettings)
{
    grid.Col = 2;
    grid.Row = 2;
    grid.setFontBold(true);
    grid.setFontSize(12);
    grid.setTypeHAlign(ss::HAlignRight);
    EXPECT_TRUE(grid.FontBold());
    EXPECT_DOUBLE_EQ(grid.FontSize(), 12);
    EXPECT_EQ(grid.TypeHAlign(), ss::HAlignRight);
    // One row further down in the same column: settings made on a single cell must not spread to
    // its neighbours.
    grid.Row = 3;
    EXPECT_FALSE(grid.FontBold());
    EXPECT_EQ(grid.TypeHAlign(), ss::HAlignLeft);
}

TEST_F(GridCells, OnlyEditAndStaticTextCellsBreakTheirText)
{
    struct Case {
        const char* name;
        int type;
        bool multiLine;
        bool wordWrap;
        bool wraps;
    };
    // Each type listens to one switch: an edit cell wraps with multi-line editing, static text
    // with word wrap, and the number types with neither. The cases therefore also turn on the
    // switch that must have no effect.
    const Case cases[] = {
        {"edit with multi-line editing", ss::CellTypeEdit, true, false, true},
        {"edit on one line", ss::CellTypeEdit, false, true, false},
        {"static text with word wrap", ss::CellTypeStaticText, false, true, true},
        {"static text with multi-line editing only", ss::CellTypeStaticText, true, false, false},
        {"number with both", ss::CellTypeNumber, true, true, false},
        {"float with both", ss::CellTypeFloat, true, true, false},
    };
    // A column this narrow cannot hold the long text on one line, so a cell that breaks its text
    // must need a higher row.
    grid.setColWidth(1, 4);
    for (const Case& c : cases) {
        columnType(1, [&] {
            grid.setCellType(c.type);
            grid.setTypeEditMultiLine(c.multiLine);
            grid.setTypeTextWordWrap(c.wordWrap);
        });
        grid.SetText(1, 1, "1");
        // Measured with the case's own type and settings, so any growth after the longer text
        // comes from wrapping and not from the type.
        const double oneLine = grid.MaxTextRowHeight(1);
        grid.SetText(1, 1, "1234567 7654321");
        EXPECT_EQ(grid.MaxTextRowHeight(1) > oneLine, c.wraps) << c.name;
    }
}

TEST_F(GridCells, ARowHeightFollowsTheColumnsWidthAndFontEachTime)
{
    // The same words measured again after the width or the font changed: a height kept from the
    // first measure would leave the row too low or too high.
    columnType(1, [&] {
        grid.setCellType(ss::CellTypeStaticText);
        grid.setTypeTextWordWrap(true);
    });
    const QString words = QStringLiteral("1234567 7654321 원 단 명");
    grid.SetText(1, 1, words);
    grid.SetText(1, 2, words);
    grid.setColWidth(1, 4);
    const double narrow = grid.MaxTextRowHeight(1);
    grid.setColWidth(1, 40);
    const double wide = grid.MaxTextRowHeight(1);
    EXPECT_LT(wide, narrow) << "one line in a wide column";
    EXPECT_LE(wide, grid.RowHeight(-1)) << "one line of the grid's font fits its standard row";
    grid.setColWidth(1, 4);
    // Row 2 is measured here for the first time, back at the narrow width, and must agree with
    // what row 1 gave before the column was widened.
    EXPECT_EQ(grid.MaxTextRowHeight(2), narrow) << "another row of the same text";
    // The cursor stands on one cell, so only row 2 gets the doubled font. Both rows hold the same
    // words in the same column, so a height remembered by text and width alone would give one of
    // them the wrong value.
    grid.Col = 1;
    grid.Row = 2;
    grid.setFontSize(grid.FontSize() * 2);
    EXPECT_GT(grid.MaxTextRowHeight(2), narrow) << "a larger font";
    EXPECT_EQ(grid.MaxTextRowHeight(1), narrow) << "the row of the plain font";
}

} // namespace

// Combo and grid fills from result sets.
#include "grid_fixture.h"

#include "controls/boxes/combo_box.h"
#include "data/binding/fills.h"

namespace {

// Fills combos and grids from queries and open results, then reads the widgets back cell by cell.
// The fixture supplies the connection, the in-house grid with its column descriptors and the
// record of message boxes. Combo fills take the statement themselves, whereas the grid fills read
// a result that the caller has already opened on a session. The two grid kinds differ on an empty
// result and in locking, so each has its own tests.
class Fills : public datatest::GridTest {};

// Gives the whole list in order, so one comparison covers the count, the order and the repeated
// entries.
QStringList items(const ComboBox& box)
{
    QStringList out;
    for (int i = 0; i < box.ListCount(); ++i)
        out << box.List(i);
    return out;
}

TEST_F(Fills, ComboFills)
{
    ComboBox box, codes, names;
    sbCombo_Fill(box, "SELECT SNAME FROM TSL15 WHERE SELL_COM = 'Y' ORDER BY CODE", "");
    // The last argument becomes the first entry, blank here. Two customers share a name and both
    // are kept, so the position in the list tells them apart and the text does not.
    EXPECT_EQ(items(box), QStringList({"", "해솔섬유", "O'Neil 50%_off", "해솔섬유"}));
    EXPECT_EQ(box.ListIndex(), -1);
    sbCombo_Fill(box, "SELECT SNAME FROM TSL15 WHERE 1 = 0", "출고일자");
    EXPECT_EQ(items(box), QStringList({"출고일자"}));
    sbCombo_Fill(box, "SELECT NOPE FROM NOWHERE", "");
    EXPECT_EQ(items(box), QStringList({""})) << "a query that cannot run leaves the first entry only";

    sbCombo_FillPair(codes, names, "SELECT CODE, SNAME FROM TSL15 WHERE CODE <= '0002' ORDER BY CODE");
    EXPECT_EQ(items(codes), QStringList({"0001", "0002"}));
    EXPECT_EQ(items(names), QStringList({"해솔섬유", "O'Neil 50%_off"}));
    EXPECT_EQ(codes.ListIndex(), -1);
    EXPECT_EQ(names.ListIndex(), -1);
    sbCombo_FillPair(codes, names, "SELECT broken");
    // Both combos held two entries from the fill before. A failing statement empties them, so no
    // old codes stay on offer, and the pair has no first entry to keep.
    EXPECT_EQ(codes.ListCount(), 0);
    EXPECT_EQ(names.ListCount(), 0);
}

TEST_F(Fills, GroupingLevelsAndSelectText)
{
    ComboBox empty, two;
    sbCombo_FillGubun(empty);
    EXPECT_EQ(empty.Text(), "S/#세부");
    two.AddItem("x");
    two.AddItem("y");
    // The same call gives another chosen level here than for the empty combo, so what the combo
    // held beforehand matters.
    sbCombo_FillGubun(two);
    EXPECT_EQ(two.ListCount(), 8);
    EXPECT_EQ(two.Text(), "사업부");

    ComboBox box;
    for (const char* item : {"A  ", " B", "C", "A"})
        box.AddItem(item);
    int clicks = 0;
    box.Click = [&] { ++clicks; };
    // Item 0 is "A" with two blanks and item 3 is exactly "A"; the first is taken.
    sbCombo_SelectText(box, "A");
    EXPECT_EQ(box.ListIndex(), 0) << "trailing blanks of the item do not count; the first match wins";
    // The list has " B" character for character and it is still not found: the item loses its
    // leading blank before the comparison and the given text does not.
    sbCombo_SelectText(box, " B");
    EXPECT_EQ(box.ListIndex(), -1) << "the given text is not trimmed";
    // Looking for an item moves ListIndex, and each move raises Click, so a handler on such a
    // combo must bear several calls for one selection.
    EXPECT_GE(clicks, 4) << "each item tried is chosen in turn";
    ComboBox none;
    sbCombo_SelectText(none, "A");
    EXPECT_EQ(none.ListIndex(), -1);
}

TEST_F(Fills, GridComboLists)
{
    fpSpread g;
    g.setMaxCols(3);
    g.setMaxRows(2);
    QString sql = "SELECT CODE, SNAME FROM TSL15 WHERE SELL_COM = 'Y' ORDER BY CODE";
    db::DbSession s(conn());
    // The string goes in as a statement and comes back as the list, with a tab after each item,
    // the last included. Of the two fields selected, the first makes the list.
    sbSSComboList(g, 1, sql, &s);
    EXPECT_EQ(sql, "0001\t0002\t0004\t");
    g.Col = 1;
    // Reading row 2 shows that the list was given to the column and not to its first row alone.
    g.Row = 2;
    EXPECT_EQ(g.TypeComboBoxList(), "0001\t0002\t0004\t");

    QString first = "SELECT CODE, SNAME FROM TSL15 WHERE CODE = '0003'", second;
    // The column given takes the first field's list and the column after it the second's, so 2
    // fills columns 2 and 3.
    sbSSComboList2(g, 2, first, second, &s);
    EXPECT_EQ(first, "0003\t");
    EXPECT_EQ(second, "베트남 해솔\t");
    g.Col = 3;
    EXPECT_EQ(g.TypeComboBoxList(), "베트남 해솔\t");

    QString none = "SELECT CODE FROM TSL15 WHERE 1 = 0";
    sbSSComboList(g, 1, none, &s);
    EXPECT_EQ(none, "");
    QString given = "가\t나\t";
    // Without a session nothing is run, and the text is taken as a finished list.
    sbSSComboList(g, 1, given);
    g.Col = 1;
    EXPECT_EQ(g.TypeComboBoxList(), "가\t나\t");
}

// A list whose statement cannot run is told in the error box: an empty list alone reads as the
// database having nothing to offer.
TEST_F(Fills, AListThatCannotBeReadIsTold)
{
    db::DbSession s(conn());
    fpSpread g;
    g.setMaxCols(3);
    g.setMaxRows(1);
    ComboBox box, codes, names;
    const struct {
        const char* fill;
        std::function<void()> run;
    } cases[] = {
        {"combo", [&] { sbCombo_Fill(box, "SELECT NOPE FROM NOWHERE", ""); }},
        {"combo with values", [&] { sbCombo_Fill(box, "SELECT NOPE FROM NOWHERE WHERE CODE = ?", {db::textValue("1")}, ""); }},
        {"code and name combos", [&] { sbCombo_FillPair(codes, names, "SELECT broken"); }},
        {"grid column list",
         [&] {
             QString sql = "SELECT NOPE FROM NOWHERE";
             sbSSComboList(g, 1, sql, &s);
         }},
        {"grid column pair lists",
         [&] {
             QString sql = "SELECT NOPE FROM NOWHERE", second;
             sbSSComboList2(g, 1, sql, second, &s);
         }},
    };
    // The count is taken anew for each case. Exactly one more box is expected, so a fill that
    // feeds two lists from one statement must not tell the failure twice.
    for (const auto& c : cases) {
        const int before = boxes().size();
        c.run();
        EXPECT_EQ(boxes().size(), before + 1) << c.fill;
    }
}

TEST_F(Fills, SpreadsheetGridFill)
{
    fpSpread g;
    g.setMaxCols(3);
    g.setMaxRows(10);
    // Ten rows of old text and "U" marks make anything the fill leaves behind visible.
    for (int r = 1; r <= 10; ++r) {
        g.SetText(1, r, "old");
        g.SetText(0, r, "U");
    }
    sbSSCellComboType(g, 2);
    sbSSCellComboType(g, 3);
    g.Col = 2;
    g.Col2 = 3;
    g.Row = 1;
    // Row2 of -1 carries the block down to the last row, so the list reaches all rows of both
    // combo columns.
    g.Row2 = -1;
    g.BlockMode = true;
    g.setTypeComboBoxList("0001\t0002\t0004\t");
    g.BlockMode = false;

    db::DbSession s(conn());
    // The second field is 'x', which is in no list, while the third holds a real code. When both
    // columns show the same choice, column 2 must have taken it from column 3.
    ASSERT_TRUE(s.OpenResult("SELECT CODE, 'x', CODE FROM TSL15 WHERE SELL_COM = 'Y' ORDER BY CODE"));
    sbSS_FillFromResult(s, g, {});
    EXPECT_EQ(g.MaxRows(), 3);
    // A caller that wants the records again has to open the result again.
    EXPECT_TRUE(s.EOF()) << "the result is left at its end";
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(g.GetText(0, r), "") << "row-state letters are cleared";
        g.Col = 3;
        g.Row = r;
        const int choice = g.TypeComboBoxCurSel();
        g.Col = 2;
        EXPECT_EQ(g.TypeComboBoxCurSel(), choice) << "the combo takes the choice of the column after it";
    }
    EXPECT_EQ(g.GetText(1, 2), "0002");

    ASSERT_TRUE(s.OpenResult("SELECT CODE, SNAME, CODE FROM TSL15 WHERE 1 = 0"));
    g.SetText(0, 1, "I");
    sbSS_FillFromResult(s, g, {});
    // The row count stays at 3 but the texts and the row-state letter are cleared, so a row that
    // exists is no sign that a record was found.
    EXPECT_EQ(g.MaxRows(), 3) << "no records: the spreadsheet grid keeps its rows";
    EXPECT_EQ(g.GetText(1, 1), "");
    EXPECT_EQ(g.GetText(0, 1), "");
}

TEST_F(Fills, SecondFillShowsTheListItemOfACode)
{
    fpSpread g;
    g.setMaxCols(2);
    // The grid starts with one row and the fill makes four. The added rows have the combo list
    // too, since the block was set down to -1.
    g.setMaxRows(1);
    sbSSCellComboType(g, 2);
    g.Col = 2;
    g.Col2 = 2;
    g.Row = 1;
    g.Row2 = -1;
    g.BlockMode = true;
    g.setTypeComboBoxList("01 면사\t02 혼방사\t");
    g.BlockMode = false;
    db::DbSession s(conn());
    // '01' begins an item and shows it whole. '혼방' occurs inside "02 혼방사" and shows the text from
    // there on. '99' is in no item and stays as it is, and NULL gives an empty cell.
    ASSERT_TRUE(s.OpenResult("SELECT 'a', '01' UNION ALL SELECT 'b', '혼방' UNION ALL SELECT 'c', '99' "
                             "UNION ALL SELECT 'd', NULL"));
    sbSS_FillFromResult2(s, g, {});
    EXPECT_EQ(g.GetText(2, 1), "01 면사");
    EXPECT_EQ(g.GetText(2, 2), "혼방사") << "from the occurrence on";
    EXPECT_EQ(g.GetText(2, 3), "99");
    EXPECT_EQ(g.GetText(2, 4), "");

    // A combo cell of its own, in a column whose first row is a text cell, shows its item too.
    fpSpread h;
    h.setMaxCols(2);
    h.setMaxRows(2);
    h.Col = 2;
    h.Col2 = 2;
    // The block covers row 2 alone, so the cell type has to be looked up for each cell and not
    // taken from the column's first row.
    h.Row = 2;
    h.Row2 = 2;
    h.BlockMode = true;
    h.setCellType(ss::CellTypeComboBox);
    h.setTypeComboBoxList("01 면사\t02 혼방사\t");
    h.BlockMode = false;
    ASSERT_TRUE(s.OpenResult("SELECT 'a', '02' UNION ALL SELECT 'b', '02'"));
    sbSS_FillFromResult2(s, h, {});
    EXPECT_EQ(h.GetText(2, 1), "02") << "a text cell keeps its field";
    EXPECT_EQ(h.GetText(2, 2), "02 혼방사") << "the combo cell of row 2 alone";
}

TEST_F(Fills, InHouseGridFillsItselfAndLocksByFlags)
{
    // A changed row with old text stands in the grid first, so the fill has something to replace
    // and a mark to clear.
    row("U", "9", "stale");
    ASSERT_TRUE(exec("INSERT INTO TST151 (CUST_CODE, SEQ, PAY_TERM, USE_YN) VALUES ('0001', 1, 'a', '1'), "
                     "('0001', 2, 'b', '0')"));
    db::DbSession s(conn());
    ASSERT_TRUE(s.OpenResult("SELECT SEQ, PAY_TERM, USE_YN, AMOUNT, 'n' FROM TST151 ORDER BY SEQ"));
    sbSS_FillFromResult(s, grid, columns);
    EXPECT_EQ(grid.MaxRows(), 2);
    EXPECT_EQ(grid.GetText(2, 2), "b");
    EXPECT_EQ(grid.GetText(0, 1), "");
    grid.BlockMode = false;
    grid.Col = 1;
    grid.Row = 1;
    EXPECT_TRUE(grid.Lock()) << "the key column is locked over the data rows";
    grid.Col = 2;
    EXPECT_FALSE(grid.Lock());

    ASSERT_TRUE(s.OpenResult("SELECT SEQ FROM TST151 WHERE 1 = 0"));
    sbSS_FillFromResult(s, grid, columns);
    // The spreadsheet grid above kept its three rows on an empty result; this one falls back to a
    // single blank row.
    EXPECT_EQ(grid.MaxRows(), 1) << "the in-house grid keeps one empty row";
    EXPECT_EQ(grid.GetText(2, 1), "");
}

TEST_F(Fills, InHouseGridWithoutDescriptorsFillsByPositionWithoutABox)
{
    // A grid that shows its result as it comes (no column set-up of its own): the fields by
    // position, nothing locked, and no message over it.
    sSpread bare;
    bare.setMaxCols(3);
    bare.setMaxRows(1);
    db::DbSession s(conn());
    ASSERT_TRUE(s.OpenResult("SELECT 'a', 'b', 'c' UNION ALL SELECT 'd', 'e', 'f'"));
    // An empty descriptor list means that the grid has no set-up, which is allowed and silent. A
    // list that is there but too short is told in a box, as the next test shows.
    sbSS_FillFromResult(s, bare, {});
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(bare.MaxRows(), 2);
    EXPECT_EQ(bare.GetText(3, 2), "f");
    bare.BlockMode = false;
    bare.Col = 1;
    bare.Row = 1;
    EXPECT_FALSE(bare.Lock());
}

TEST_F(Fills, InHouseGridWithColumnsBeyondItsDescriptorsToldInTheWorkLanguage)
{
    // A column set-up shorter than the grid is the program's own fault: the clerk reads the
    // standard processing-error text, never the program's English words for it.
    sSpread grid3;
    grid3.setMaxCols(3);
    grid3.setMaxRows(1);
    // One descriptor stands against three grid columns, so columns 2 and 3 have none.
    std::vector<GridColumnInfo> one{columns.front()};
    db::DbSession s(conn());
    ASSERT_TRUE(s.OpenResult("SELECT 'a', 'b', 'c'"));
    sbSS_FillFromResult(s, grid3, one);
    ASSERT_EQ(boxes().size(), 1);
    // The box text is title, bar, message, so checking its end leaves the title open.
    EXPECT_TRUE(boxes().front().endsWith("|" + gsMsg(24))) << boxes().front().toStdString();
    EXPECT_EQ(grid3.GetText(3, 1), "c") << "the rows are shown all the same";
}

TEST_F(Fills, RowFromResultWritesTrimmedFields)
{
    row("", "", "");
    db::DbSession s(conn());
    ASSERT_TRUE(s.OpenResult("SELECT '  7 ', ' 조건 '"));
    // The 1 after the grid is the row written. Each field loses the blanks at both ends, so '  7 '
    // arrives as "7".
    sbSS_RowFromResult(s, grid, 1, {{1, "SEQ", 1, ""}, {2, "PAY_TERM", 2, ""}});
    EXPECT_EQ(grid.GetText(1, 1), "7");
    EXPECT_EQ(grid.GetText(2, 1), "조건");
}

} // namespace

// The shared cell routines on both grid kinds, with the colours and locks the screens rely on.
#include <stdexcept>

#include "grid_test_util.h"

using namespace gridtest;

namespace {

// Each kind of lock paints its own shade. The last three colours differ only in their blue part
// (232, 200, 210), so a wrong shade shows that another lock routine did the painting.
const QColor kWhite(255, 255, 255);
const QColor kLockedRow(255, 255, 232);
const QColor kLockedCol(255, 255, 200);
const QColor kLockedData(255, 255, 210);

// Wraps either grid kind, sized on construction, so that the same probes run on both. The probes
// move the grid's own Col and Row; a test that relies on the cursor must set it again after
// calling them.
template <class Grid>
struct Sized : Grid {
    Sized(int cols, int rows)
    {
        this->setMaxCols(cols);
        this->setMaxRows(rows);
    }
    // Col and Row name a single cell only while BlockMode is off. A block left on by the routine
    // under test would make the read speak for the block, so it is switched off first.
    QColor colour(int col, int row)
    {
        this->Col = col;
        this->Row = row;
        this->BlockMode = false;
        return this->BackColor();
    }
    bool locked(int col, int row)
    {
        this->Col = col;
        this->Row = row;
        this->BlockMode = false;
        return this->Lock();
    }
};

} // namespace

TEST(GridHelpers, CellColorAddressesCellsRowsColumnsOrEverything)
{
    // `col` and `row` are the arguments passed on, where 0 stands for all. `coloured` lists cells
    // that must have taken the colour, `plain` neighbours that must still be white.
    struct Case {
        int col, row;
        std::vector<std::pair<int, int>> coloured, plain;
    };
    // {0, 5} paints row 5 across, so (1,5) and (4,5) take the colour while (1,4) and (4,6) stay
    // white. {3, 0} paints column 3 from row 1 to row 6.
    const Case cases[] = {
        {0, 0, {{1, 1}, {4, 6}, {2, 3}}, {}},
        {0, 5, {{1, 5}, {4, 5}}, {{1, 4}, {4, 6}}},
        {3, 0, {{3, 1}, {3, 6}}, {{2, 1}, {4, 6}}},
        {2, 3, {{2, 3}}, {{2, 2}, {3, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.col << "," << c.row);
        // A new grid for each case, so that colour left by an earlier one can neither satisfy nor
        // spoil a check.
        Sized<fpSpread> g(4, 6);
        sbSSCellColor(g, c.col, c.row, 1, 2, 3);
        for (auto [col, row] : c.coloured)
            EXPECT_EQ(g.colour(col, row), QColor(1, 2, 3)) << col << "," << row;
        for (auto [col, row] : c.plain)
            EXPECT_EQ(g.colour(col, row), kWhite) << col << "," << row;
    }
    Sized<sSpread> own(4, 6); // the in-house grid: row -1 is the whole column
    sbSSCellColor(own, 1, -1, 255, 255, 128);
    EXPECT_EQ(own.colour(1, 6), QColor(255, 255, 128));
    EXPECT_EQ(own.colour(2, 6), kWhite);
}

TEST(GridHelpers, LocksColourAndLockUnlessToldToColourOnly)
{
    // The lock and the colour are expected separately, because some calls paint without locking.
    // `col` and `row` name the one cell probed after `apply` has run.
    struct Case {
        const char* name;
        std::function<void(Spread&)> apply;
        int col, row;
        bool locked;
        QColor colour;
    };
    // A false flag or a colour of the caller's own paints the cells and leaves them open. The
    // unlock cases lock the column first, so that white and open prove something was undone.
    const Case cases[] = {
        {"row lock", [](Spread& g) { sbSSRowLock(g, 2); }, 4, 2, true, kLockedRow},
        {"row lock, flag false", [](Spread& g) { sbSSRowLock(g, 2, false); }, 1, 2, false, kLockedRow},
        {"cell lock", [](Spread& g) { sbSSCellLock(g, 3, 4); }, 3, 4, true, kLockedRow},
        {"column lock", [](Spread& g) { sbSSColLock(g, 2); }, 2, 6, true, kLockedCol},
        {"column lock with a colour", [](Spread& g) { sbSSColLock(g, 2, QColor(9, 9, 9)); }, 2, 6, false,
         QColor(9, 9, 9)},
        {"data lock", [](Spread& g) { sbSSColLockData(g, 1); }, 1, 3, true, kLockedData},
        {"data lock, flag 0", [](Spread& g) { sbSSColLockData(g, 1, false); }, 1, 3, false, kLockedData},
        {"unlock", [](Spread& g) { sbSSColLock(g, 4); sbSSColUnlock(g, 4); }, 4, 1, false, kWhite},
        {"unlock 2", [](Spread& g) { sbSSColLock(g, 4); sbSSColUnlock2(g, 4); }, 4, 6, false, kWhite},
    };
    for (const Case& c : cases) {
        for (bool inHouse : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (inHouse ? " (in-house)" : ""));
            std::unique_ptr<Spread> owner = inHouse ? std::unique_ptr<Spread>(new Sized<sSpread>(4, 6))
                                                    : std::unique_ptr<Spread>(new Sized<fpSpread>(4, 6));
            Spread& g = *owner;
            // The data lock cuts the grid after its last row with text. Text down to row 6 keeps
            // every probed row in existence.
            for (int r = 1; r <= 6; ++r)
                g.SetText(1, r, "data");
            c.apply(g);
            g.Col = c.col;
            g.Row = c.row;
            g.BlockMode = false;
            EXPECT_EQ(g.Lock(), c.locked);
            EXPECT_EQ(g.BackColor(), c.colour);
        }
    }
}

TEST(GridHelpers, DataLockCutsTheGridToItsDataRows)
{
    // The only text stands in column 2 while column 1 is locked: the last data row is found across
    // the columns, not in the locked one alone. Twenty rows become five, and a grid without any
    // text is left with none.
    Sized<fpSpread> g(3, 20);
    g.SetText(2, 5, "last");
    sbSSColLockData(g, 1);
    EXPECT_EQ(g.MaxRows(), 5);
    g.setMaxRows(6); // a row added afterwards stays open for typing
    EXPECT_FALSE(g.locked(1, 6));
    EXPECT_TRUE(g.locked(1, 5));
    Sized<fpSpread> empty(3, 20);
    sbSSColLockData(empty, 1);
    EXPECT_EQ(empty.MaxRows(), 0);
}

TEST(GridHelpers, ClearEmptiesEachKindItsOwnWay)
{
    Sized<fpSpread> fp(4, 8);
    Sized<sSpread> own(4, 8);
    for (Spread* g : {static_cast<Spread*>(&fp), static_cast<Spread*>(&own)}) {
        for (int r = 1; r <= 8; ++r) {
            g->SetText(1, r, "a");
            g->SetText(3, r, "c");
            g->SetText(0, r, "U");
        }
        // Gives the clear a lock and a colour to remove. Column 3 is then probed at row 5, the
        // last row cleared, and at row 6, the first one kept.
        sbSSColLock(*g, 3);
    }
    Sized<fpSpread> all(2, 3);
    all.SetText(2, 3, "z");
    sbSSClear(all, 1, -1); // -1: to the last row
    EXPECT_EQ(all.GetText(2, 3), "");
    sbSSClear(fp, 2, 5);
    EXPECT_EQ(fp.MaxRows(), 8);
    EXPECT_EQ(fp.GetText(1, 1), "a");
    EXPECT_EQ(fp.GetText(3, 5), "");
    EXPECT_EQ(fp.GetText(3, 6), "c");
    EXPECT_EQ(fp.GetText(0, 1), "U"); // from column 2 only
    EXPECT_FALSE(fp.locked(3, 5));
    EXPECT_EQ(fp.colour(3, 5), kWhite);
    EXPECT_TRUE(fp.locked(3, 6));
    EXPECT_TRUE(fp.ProcessTab());

    // The in-house grid drops its rows to one instead of keeping the count. The row's letter goes
    // although the clear starts at column 2, while the text in column 1 stays.
    sbSSClear(own, 2, 5);
    EXPECT_EQ(own.MaxRows(), 1);
    EXPECT_EQ(own.GetText(0, 1), "");
    EXPECT_EQ(own.GetText(1, 1), "a");
    EXPECT_EQ(own.GetText(3, 1), "");
    // The fourth argument is the number of rows the in-house grid has afterwards; without it, one
    // remains.
    sbSSClear(own, 1, 1, 20);
    EXPECT_EQ(own.MaxRows(), 20);
}

TEST(GridHelpers, ClearAllBlanksOnlyTheLetters)
{
    Sized<fpSpread> g(2, 3);
    g.SetText(0, 2, "D");
    g.SetText(1, 2, "kept");
    sbSSClearAll(g);
    EXPECT_EQ(g.GetText(0, 2), "");
    EXPECT_EQ(g.GetText(1, 2), "kept");
}

TEST(GridHelpers, ColumnTypesOnEachKind)
{
    Sized<fpSpread> fp(5, 3);
    Sized<sSpread> own(5, 3);
    for (Spread* g : {static_cast<Spread*>(&fp), static_cast<Spread*>(&own)}) {
        sbSSCellCheckType(*g, 1);
        sbSSCellComboType(*g, 2);
        sbSSCellDateType(*g, 3);
        // Three whole digits give the bounds -999 and 999; the two decimals do not widen them.
        sbSSCellFloatType(*g, 4, QString(), 3, 2);
        sbSSCellMaskType(*g, 5, "999-99");
        // The last row is probed, to show that the type reached the whole column.
        g->Row = 3;
        g->BlockMode = false;
        const int types[] = {ss::CellTypeCheckBox, ss::CellTypeComboBox, ss::CellTypeDate, ss::CellTypeFloat,
                             ss::CellTypePic};
        for (int c = 1; c <= 5; ++c) {
            g->Col = c;
            EXPECT_EQ(g->CellType(), types[c - 1]) << c;
        }
        g->Col = 2;
        EXPECT_TRUE(g->TypeComboBoxEditable());
        g->Col = 4;
        EXPECT_DOUBLE_EQ(g->TypeFloatMin(), -999);
        EXPECT_DOUBLE_EQ(g->TypeFloatMax(), 999);
        EXPECT_EQ(g->TypeHAlign(), ss::HAlignRight);
        g->SetText(3, 1, "2024/12/31");
        EXPECT_EQ(g->GetText(3, 1), "2024/12/31");
        g->SetText(3, 2, "2101/01/01"); // beyond the last date the column takes
        EXPECT_EQ(g->GetText(3, 2), "");
    }
}

TEST(GridHelpers, EditTypeLengthZeroAndTheHeaderCell)
{
    Sized<fpSpread> fp(2, 3);
    Sized<sSpread> own(2, 3);
    sbSSCellEditType(fp, 1, 0);
    sbSSCellEditType(own, 1, 0);
    for (Spread* g : {static_cast<Spread*>(&fp), static_cast<Spread*>(&own)}) {
        g->Col = 1;
        g->Row = 2;
        g->BlockMode = false;
    }
    // A length of 0 becomes 100 on one kind and stays 0 on the other, so the two must not be given
    // a common default.
    EXPECT_EQ(fp.TypeEditLen(), 100);
    EXPECT_EQ(own.TypeEditLen(), 0);
    fp.Row = 0;
    EXPECT_EQ(fp.TypeHAlign(), ss::HAlignLeft); // the header cell is part of the block
    // Column 2 was given no type, and its header is still centred. The left alignment in column 1
    // therefore came from the call.
    fp.Col = 2;
    EXPECT_EQ(fp.TypeHAlign(), ss::HAlignCenter);
}

TEST(GridHelpers, ButtonTypeOnEitherKind)
{
    Sized<sSpread> own(2, 3);
    sbSSCellButtonType(own, 2, "삭제");
    own.Col = 2;
    own.Row = 3;
    EXPECT_EQ(own.CellType(), ss::CellTypeButton);
    EXPECT_EQ(own.TypeButtonText(), "삭제");
}

TEST(GridHelpers, HideAndShowAColumnWithItsSavedWidth)
{
    Sized<fpSpread> g(3, 2);
    struct Case {
        double width;
        int saved;
    };
    // The saved width is a whole number, and a half goes to the even neighbour: 8.5 gives 8, but
    // 9.5 gives 10. Showing the column restores the saved number, so 8.5 comes back as 8.
    for (const Case c : {Case{8.5, 8}, Case{9.5, 10}, Case{7.4, 7}}) {
        g.setColWidth(2, c.width);
        int saved = 0;
        // Hiding writes the width into `saved`, and showing reads it from there. The same variable
        // must therefore be kept between the two calls.
        sbSSColHide(g, 2, -1, saved);
        EXPECT_EQ(saved, c.saved) << c.width;
        g.Col = 2;
        EXPECT_TRUE(g.ColHidden());
        sbSSColHide(g, 2, 1, saved, QString("보임")); // anything but -1 shows
        EXPECT_FALSE(g.ColHidden());
        EXPECT_DOUBLE_EQ(g.ColWidth(2), c.saved);
        EXPECT_EQ(g.GetText(2, 0), "보임");
    }
    sbSSColHidden(g, 3);
    g.Col = 3;
    EXPECT_TRUE(g.ColHidden());
    sbSSColHidden(g, 3, false);
    EXPECT_FALSE(g.ColHidden());
}

TEST(GridHelpers, BlockAlignWithRowZeroTakesTheHeadersAndZeroCentres)
{
    Sized<fpSpread> g(4, 3);
    sbSSBlockAlign(g, 2, 3, 0, ss::HAlignRight);
    sbSSBlockAlign(g, 4, 4, 2, 0);
    g.BlockMode = false;
    // The probes just outside each block guard its edges: (1,1) lies beside the first, (4,1) and
    // (4,0) above the second, which covers row 2 alone.
    const struct {
        int col, row, align;
    } probes[] = {{2, 0, ss::HAlignRight}, {3, 3, ss::HAlignRight}, {1, 1, ss::HAlignLeft},
                  {4, 2, ss::HAlignCenter}, {4, 1, ss::HAlignLeft},  {4, 0, ss::HAlignCenter}};
    for (auto p : probes) {
        g.Col = p.col;
        g.Row = p.row;
        EXPECT_EQ(g.TypeHAlign(), p.align) << p.col << "," << p.row;
    }
}

TEST(GridHelpers, TextAndValueAccessors)
{
    Sized<fpSpread> g(2, 2);
    sbSSSetText(g, 1, 1, "  코드 ");
    sbSSSetText2(g, 1, 2, "  코드 ");
    EXPECT_EQ(fnSSGetText(g, 1, 1), "코드");
    EXPECT_EQ(fnSSGetText2(g, 1, 2), "  코드 ");
    EXPECT_EQ(g.Col, 1); // the cursor stays on the cell read
    EXPECT_EQ(g.Row, 2);
    // An empty cell counts as 0, but text that is no number throws, so a caller reading a text
    // column has to be ready for the exception.
    EXPECT_DOUBLE_EQ(fnSSGetValue(g, 2, 1), 0);
    EXPECT_THROW(fnSSGetValue(g, 1, 1), std::invalid_argument);
    sbSSCellFloatType(g, 2, QString(), 8, 2);
    g.SetText(2, 1, "1,234.5");
    EXPECT_DOUBLE_EQ(fnSSGetValue(g, 2, 1), 1234.5);
    g.SetText(1, 2, " 12,345.50 "); // a formatted subtotal in a text cell
    EXPECT_DOUBLE_EQ(fnSSGetValue(g, 1, 2), 12345.5);
    // The closing space goes on writing, as the untrimmed read shows. The ideographic space and
    // the line break are kept.
    sbSSSetText(g, 1, 2, "\u3000메모\r\n "); // only blanks are trimmed
    EXPECT_EQ(fnSSGetText2(g, 1, 2), "\u3000메모\r\n");
}

TEST(GridHelpers, FitColWidthScalesVisibleColumnsOnly)
{
    Sized<fpSpread> g(4, 2);
    g.resize(600, 200); // 9000 twips
    g.setColWidth(0, 5);
    g.setColWidth(1, 10);
    g.setColWidth(2, 30);
    g.setColWidth(3, 20);
    g.setColWidth(4, 7);
    g.Col = 3;
    g.setColHidden(true);
    sbSSFitColWidth(g);
    // The room is 594 * 0.124999 - 5 - 2, about 67.25 units. The visible widths add up to 10 + 30
    // + 7 = 47, so column 1 gets 10/47 of it, about 14.31, and column 2 about 42.93. Hidden column
    // 3 neither counts nor changes.
    const double room = (9000 - (3 + 3) * 15) / 15.0 * 0.124999 - 5 - 2;
    EXPECT_NEAR(g.ColWidth(1), 10 / 47.0 * room, 1e-4);
    EXPECT_NEAR(g.ColWidth(2), 30 / 47.0 * room, 1e-4);
    EXPECT_DOUBLE_EQ(g.ColWidth(3), 20);
    EXPECT_NEAR(g.ColWidth(1) + g.ColWidth(2) + g.ColWidth(4), room, 1e-3);

    // With every width 0 there is no total to share the room by. The columns must stay at 0, not
    // take on the result of a division by zero.
    Sized<fpSpread> zero(2, 2);
    zero.setColWidth(1, 0);
    zero.setColWidth(2, 0);
    sbSSFitColWidth(zero);
    EXPECT_DOUBLE_EQ(zero.ColWidth(1), 0);
    EXPECT_DOUBLE_EQ(zero.ColWidth(2), 0);
}

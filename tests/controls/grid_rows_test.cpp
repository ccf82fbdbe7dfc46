// Rows, ranges, spans, merges, search, sort and the bulk fill.
#include <cmath>
#include <random>
#include <functional>
#include <utility>

#include "grid_test_util.h"

#include "controls/grid/spread_view.h"

using namespace gridtest;

namespace {

// Checks the grid's row and column operations through its public calls: inserting and deleting
// rows, copying, clearing, searching, sorting, spans, merges and the bulk fill. Each test starts
// from a new grid of 4 columns and 6 rows whose column 1 holds "r1" to "r6", so reading that
// column back shows where each row went. Calls take the column before the row, both counted from
// 1, with 0 for the row header column. Property setters act on the cell addressed by the grid's
// Col and Row fields, which keep their values between calls; Row -1 addresses a whole column.
struct GridRows : ::testing::Test {
    fpSpread grid;
    void SetUp() override
    {
        grid.setMaxCols(4);
        grid.setMaxRows(6);
        for (int r = 1; r <= 6; ++r)
            grid.SetText(1, r, QString("r%1").arg(r));
    }
    // Reads as far as the current MaxRows, so comparing the list checks the number of rows along
    // with their texts and order.
    QStringList column(int col)
    {
        QStringList out;
        for (int r = 1; r <= grid.MaxRows(); ++r)
            out << grid.GetText(col, r);
        return out;
    }
};

TEST_F(GridRows, InsertAndDeleteKeepTheRowCount)
{
    // Marks row 3 red before the insert. Two rows put in before row 2 push it down to row 5, where
    // the colour is looked for.
    grid.Col = 2;
    grid.Row = 3;
    grid.setBackColor(Qt::red);
    grid.InsertRows(2, 2);
    EXPECT_EQ(grid.MaxRows(), 6);
    // The row count is fixed, so the two new rows push r5 and r6 off the end for good; they do not
    // come back with the delete below.
    EXPECT_EQ(column(1), (QStringList{"r1", "", "", "r2", "r3", "r4"}));
    grid.Row = 5;
    EXPECT_EQ(grid.BackColor(), QColor(Qt::red)); // settings move with their row
    // Takes out r1 and the two empty rows. What remains moves up and three empty rows fill the
    // end.
    grid.DeleteRows(1, 3);
    EXPECT_EQ(grid.MaxRows(), 6);
    EXPECT_EQ(column(1), (QStringList{"r2", "r3", "r4", "", "", ""}));
    // Only rows 5 and 6 exist from there on, so a count of 10 must be cut to 2 and must not lower
    // the row count.
    grid.DeleteRows(5, 10); // more than there are
    EXPECT_EQ(grid.MaxRows(), 6);
}

TEST_F(GridRows, RaisingAndLoweringMaxRows)
{
    // Lowering the count discards r3 to r6. Raising it again gives empty rows, not the old texts.
    grid.setMaxRows(2);
    grid.setMaxRows(4);
    EXPECT_EQ(column(1), (QStringList{"r1", "r2", "", ""}));
    // With no rows left the active row still reads 1, so code that uses it as an index must check
    // the row count first.
    grid.setMaxRows(0);
    EXPECT_EQ(grid.DataRowCnt(), 0);
    EXPECT_EQ(grid.ActiveRow(), 1);
}

TEST_F(GridRows, CopyRangeCopiesHeaderRowsIntoDataRows)
{
    grid.setColHeaderRows(2);
    for (int c = 1; c <= 4; ++c) {
        // (c + 1) / 2 gives columns 1 and 2 the text g1 and columns 3 and 4 the text g2, like a
        // group heading over pairs of columns.
        grid.SetText(c, ss::SpreadHeader, QString("g%1").arg((c + 1) / 2));
        grid.SetText(c, ss::SpreadHeader + 1, QString("h%1").arg(c));
    }
    // Room is made before the insert: 6 rows plus 2 new ones need 8, otherwise r5 and r6 would be
    // pushed off the end.
    grid.setMaxRows(8);
    grid.InsertRows(1, 2);
    // as the export does: the row after the last header row does not exist and copies nothing
    grid.CopyRange(1, ss::SpreadHeader, grid.MaxCols(), ss::SpreadHeader + 2, 1, 1);
    EXPECT_EQ(grid.GetText(1, 1), "g1");
    EXPECT_EQ(grid.GetText(4, 1), "g2");
    EXPECT_EQ(grid.GetText(3, 2), "h3");
    // The third source row would land here. As it does not exist, r1, moved down from row 1, must
    // survive rather than be blanked.
    EXPECT_EQ(grid.GetText(1, 3), "r1");
}

TEST_F(GridRows, ClearRangeEmptiesTextAndOptionallySettings)
{
    grid.Col = 1;
    grid.Row = 2;
    grid.setBackColor(Qt::red);
    // The last argument true clears the text alone. Col and Row still address column 1, row 2, so
    // the colour read below is that of a cleared cell.
    grid.ClearRange(1, 1, 1, 2, true);
    EXPECT_EQ(grid.GetText(1, 2), "");
    EXPECT_EQ(grid.BackColor(), QColor(Qt::red));
    grid.ClearRange(1, 2, 1, 2, false);
    // With false the settings go too, and the cell is back to the default white.
    EXPECT_EQ(grid.BackColor(), QColor(Qt::white));
    EXPECT_EQ(grid.GetText(1, 3), "r3");
}

TEST_F(GridRows, SearchColLooksAfterTheStartRowIgnoringCase)
{
    grid.SetText(2, 2, "Cotton 30s");
    grid.SetText(2, 5, "COTTON");
    // The start row itself is not searched, so 0 begins at row 1; an end row of -1 means down to
    // the last row.
    EXPECT_EQ(grid.SearchCol(2, 0, -1, "cotton", ss::SearchPartial), 2);
    // Starting at 2 passes over the hit in row 2 and finds the one in row 5.
    EXPECT_EQ(grid.SearchCol(2, 2, 6, "cotton", ss::SearchPartial), 5);
    // A whole match must equal the full cell text, so "Cotton 30s" in row 2 does not count.
    EXPECT_EQ(grid.SearchCol(2, 0, 6, "cotton", ss::SearchWhole), 5);
    EXPECT_EQ(grid.SearchCol(2, 5, 6, "cotton", ss::SearchPartial), -1);
    // The end row 4 stops before "COTTON" in row 5, and row 2 matches only in part.
    EXPECT_EQ(grid.SearchCol(2, 0, 4, "COTTON", ss::SearchWhole), -1);
}

// Number cells are searched as they show, with separators, fixed decimals, signs and the
// currency sign; a check box shows "1" or "0".
TEST_F(GridRows, SearchColComparesNumbersAsTheyShow)
{
    // Sets the type and format of a whole column. The columns differ only in the money flag, so
    // "$" must be found in column 3 and not in column 2.
    auto numberColumn = [&](int col, int type, bool money) {
        grid.Col = col;
        grid.Row = -1;
        grid.setCellType(type);
        grid.setTypeFloatSeparator(true);
        grid.setTypeFloatDecimalPlaces(2);
        grid.setTypeFloatMoney(money);
    };
    numberColumn(2, ss::CellTypeNumber, false);
    numberColumn(3, ss::CellTypeNumber, true);
    grid.SetText(2, 2, "1234.5");
    grid.SetText(2, 4, "-5");
    // Shows as 1,234,567.13 at two decimals. That is why "567.13" is expected to hit although the
    // stored text ends in .125.
    grid.SetText(2, 5, "1234567.125");
    grid.SetText(3, 3, "12");
    grid.Col = 4;
    grid.Row = -1;
    grid.setCellType(ss::CellTypeCheckBox);
    // Only row 6 is ticked. The untouched cells above show "0", so a search for "0" stops at row 1
    // and one for "1" at row 6.
    grid.SetText(4, 6, "1");
    // row is the first row expected to match, or -1 for none. In the last case "0" hits row 2
    // through the padded zero of 1,234.50, which the text as written lacks.
    struct Case {
        int col;
        const char* text;
        int flags;
        int row;
    } cases[] = {
        {2, "1,234", ss::SearchPartial, 2},     {2, "1234", ss::SearchPartial, -1},
        {2, "234.50", ss::SearchPartial, 2},    {2, "1,234.50", ss::SearchWhole, 2},
        {2, "1234.5", ss::SearchWhole, -1},     {2, "-5.00", ss::SearchWhole, 4},
        {2, "567.13", ss::SearchPartial, 5},    {2, "1,234,567", ss::SearchPartial, 5},
        {2, "$", ss::SearchPartial, -1},        {3, "$12.00", ss::SearchWhole, 3},
        {3, ",", ss::SearchPartial, -1},        {4, "0", ss::SearchWhole, 1},
        {4, "1", ss::SearchWhole, 6},           {2, "0", ss::SearchPartial, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.SearchCol(c.col, 0, -1, c.text, c.flags), c.row) << c.col << " " << c.text;
}

// The column search skips formatting number cells whose stored digits cannot show the text; over
// random numbers of every number type and notation it must find what comparing every shown
// text finds.
TEST_F(GridRows, SearchColFindsWhatTheShownTextsHold)
{
    // One entry per column. The entries vary type, decimals, separator and currency, including a
    // comma as decimal mark with a point as separator, and a space as separator.
    struct Notation {
        int type;
        int decimals;
        bool separator;
        bool money;
        char16_t currency, decimal, sep;
    } notations[] = {
        {ss::CellTypeFloat, 2, true, false, u'$', u'.', u','},  {ss::CellTypeFloat, 0, false, false, u'$', u'.', u','},
        {ss::CellTypeFloat, 3, true, true, u'₫', u',', u'.'},   {ss::CellTypeInteger, 0, true, false, u'$', u'.', u','},
        {ss::CellTypeCurrency, 2, true, true, u'원', u'.', u','}, {ss::CellTypePercent, 1, false, false, u'$', u'.', u','},
        {ss::CellTypeNumber, 4, true, false, u'$', u'.', u' '},
    };
    const int cols = int(std::size(notations)), rows = 120;
    grid.setMaxCols(cols);
    grid.setMaxRows(rows);
    for (int c = 1; c <= cols; ++c) {
        const Notation& n = notations[c - 1];
        grid.Col = c;
        grid.Row = -1;
        grid.setCellType(n.type);
        grid.setTypeFloatDecimalPlaces(n.decimals);
        grid.setTypeFloatSeparator(n.separator);
        grid.setTypeFloatMoney(n.money);
        grid.setTypeFloatCurrencyChar(n.currency);
        grid.setTypeFloatDecimalChar(n.decimal);
        grid.setTypeFloatSepChar(n.sep);
    }
    // A fixed seed, so a failing number or text turns up again when the same build is run again.
    std::mt19937 random(20261217);
    for (int c = 1; c <= cols; ++c)
        for (int r = 1; r <= rows; ++r) {
            // A power of ten from 1 to 10,000,000,000, so the numbers run from no thousands
            // separator to several.
            const double magnitude = std::pow(10.0, int(random() % 11));
            // The first factor is -1, 0 or 1, so about a third of the cells are zero. Otherwise a
            // draw of 12345 with magnitude 10000 gives 1234.5 or -1234.5.
            const double v = (int(random() % 3) - 1) * double(random() % 100000) / 100000.0 * magnitude;
            // Written with 0 to 5 decimals whatever the column shows, so that showing it may have
            // to round or pad.
            grid.SetText(c, r, QString::number(v, 'f', int(random() % 6)));
        }
    // Fixed texts for what formatting can add or drop: zeros, separators, signs, the percent sign
    // and currency marks. The random samples below might miss some of them.
    std::vector<QString> texts = {"0", "00", "1,0", "-", "%", "₫", "원", ".", " ", "12", "999"};
    for (int k = 0; k < 150; ++k) {
        const QString shown = grid.GetText(1 + int(random() % cols), 1 + int(random() % rows));
        // An empty cell has no position to draw; without this guard the remainder would divide by
        // zero.
        const int from = shown.isEmpty() ? 0 : int(random() % shown.size());
        // One sample in three is a whole shown text, so whole matches get real hits. The rest are
        // pieces of up to 5 characters, shorter where the text ends first.
        texts.push_back(k % 3 == 0 ? shown : shown.mid(from, 1 + int(random() % 5)));
    }
    for (const QString& text : texts) {
        if (text.isEmpty())
            continue;
        for (int flags : {ss::SearchPartial, ss::SearchWhole})
            for (int c = 1; c <= cols; ++c) {
                int expected = -1;
                // The plain answer to compare with: read each shown text from the top and stop at
                // the first match.
                for (int r = 1; r <= rows && expected == -1; ++r) {
                    const QString cell = grid.GetText(c, r);
                    if (flags == ss::SearchWhole ? cell.compare(text, Qt::CaseInsensitive) == 0
                                                 : cell.contains(text, Qt::CaseInsensitive))
                        expected = r;
                }
                ASSERT_EQ(grid.SearchCol(c, 0, -1, text, flags), expected) << "column " << c << " text " << text.toStdString();
            }
    }
}

// A stored text that is not in the column's stored form (the column's type changed after it was
// written) is still compared as it shows.
TEST_F(GridRows, SearchColFormatsTextsStoredUnderAnotherType)
{
    // Written while the column is still a plain text column, so the number type set afterwards
    // meets a text it did not store itself.
    grid.SetText(2, 3, "1234.5");
    grid.Col = 2;
    grid.Row = -1;
    grid.setCellType(ss::CellTypeNumber);
    grid.setTypeFloatSeparator(true);
    grid.setTypeFloatDecimalPlaces(2);
    ASSERT_EQ(grid.GetText(2, 3), "1,234.50");
    // The stored "1234.5" has no "4.50" in it; the match exists only in the formatted text.
    EXPECT_EQ(grid.SearchCol(2, 0, -1, "4.50", ss::SearchPartial), 3);
}

// The cell being edited shows what is typed, not what was stored.
TEST_F(GridRows, SearchColReadsTheOpenEditor)
{
    grid.SetText(2, 3, "old");
    // The grid must be shown and have the focus first, since typed keys go to the focused widget.
    showGrid(grid);
    grid.SetActiveCell(2, 3);
    type(grid, "new");
    ASSERT_TRUE(grid.EditMode());
    EXPECT_EQ(grid.SearchCol(2, 0, -1, "new", ss::SearchWhole), 3);
    EXPECT_EQ(grid.SearchCol(2, 0, -1, "old", ss::SearchWhole), -1);
}

// Several columns at once: the leftmost column with a taken first hit wins; a column whose first
// hit is refused yields nothing even when it has later hits.
TEST_F(GridRows, SearchColsTakesTheLeftmostColumnWithATakenHit)
{
    grid.SetText(2, 5, "x");
    grid.SetText(3, 2, "x");
    grid.SetText(3, 6, "x");
    grid.SetText(4, 1, "x");
    // The caller's say on a hit: row 2 is refused. Column 3 has its first hit there, so it drops
    // out in spite of its second hit in row 6.
    auto notRow2 = [](int, int row) { return row != 2; };
    // Column 2 wins with row 5 although column 4 has a hit higher up, in row 1: the column decides
    // before the row.
    EXPECT_EQ(grid.SearchCols({2, 3, 4}, 0, -1, "x", ss::SearchPartial, notRow2), std::make_pair(2, 5));
    EXPECT_EQ(grid.SearchCols({3, 4}, 0, -1, "x", ss::SearchPartial, notRow2), std::make_pair(4, 1));
    EXPECT_EQ(grid.SearchCols({3}, 0, -1, "x", ss::SearchPartial, notRow2), std::make_pair(0, -1));
    // Starting after row 2 leaves column 3 with row 6 and column 2 with row 5, both past the end
    // row 4. No hit is answered as column 0, row -1.
    EXPECT_EQ(grid.SearchCols({3, 2}, 2, 4, "x", ss::SearchPartial, notRow2), std::make_pair(0, -1));
    // Column 9 does not exist in a grid of 4 columns and is passed over.
    EXPECT_EQ(grid.SearchCols({9, 2}, 0, -1, "X", ss::SearchWhole, notRow2), std::make_pair(2, 5));
}

TEST_F(GridRows, SortOrdersNumbersByValueAndMovesWholeRows)
{
    grid.Col = 3;
    grid.Row = -1;
    grid.setCellType(ss::CellTypeFloat);
    // By value the order is empty, -1, 9, 9.5, 10, 100. As texts "10" and "100" would come before
    // "9", so the result tells the two ways apart.
    const char* values[] = {"10", "9", "", "100", "9.5", "-1"};
    for (int r = 1; r <= 6; ++r) {
        grid.SetText(3, r, values[r - 1]);
        grid.SetText(0, r, r == 2 ? "D" : "");
    }
    grid.SortByColumn(3, ss::SortOrderAscending);
    EXPECT_EQ(column(1), (QStringList{"r3", "r6", "r2", "r5", "r1", "r4"}));
    EXPECT_EQ(grid.GetText(0, 3), "D"); // the row-state letter went along
    // Descending is the exact reverse here, which puts the empty cell last.
    grid.SortByColumn(3, ss::SortOrderDescending);
    EXPECT_EQ(column(1), (QStringList{"r4", "r1", "r5", "r2", "r6", "r3"}));
}

TEST_F(GridRows, SortingABlockOfColumnsLeavesTheOtherColumns)
{
    const char* keys[] = {"b", "a", "d", "c", "f", "e"};
    for (int r = 1; r <= 6; ++r) {
        grid.SetText(2, r, keys[r - 1]);
        grid.SetText(0, r, r == 1 ? "U" : "");
    }
    // The block is columns 2 to 4 of rows 1 to 4. Keys f and e in rows 5 and 6 stay put, and the
    // row header, outside the block, keeps its "U" in row 1.
    EXPECT_TRUE(grid.Sort(2, 1, 4, 4, ss::SortByRow, {2}, {ss::SortOrderAscending}));
    EXPECT_EQ(column(2), (QStringList{"a", "b", "c", "d", "f", "e"}));
    EXPECT_EQ(column(1), (QStringList{"r1", "r2", "r3", "r4", "r5", "r6"}));
    EXPECT_EQ(grid.GetText(0, 1), "U");
}

TEST_F(GridRows, SpansAnswerTheirAnchorAndFollowDeletedRows)
{
    grid.AddCellSpan(2, 3, 2, 2);
    int ac = 0, ar = 0, nc = 0, nr = 0;
    // Column 3, row 4 is the far corner of the 2 by 2 span; asking there must give back the anchor
    // and the size.
    EXPECT_EQ(grid.GetCellSpan(3, 4, &ac, &ar, &nc, &nr), ss::SpanYes);
    EXPECT_EQ(std::make_tuple(ac, ar, nc, nr), std::make_tuple(2, 3, 2, 2));
    EXPECT_EQ(grid.GetCellSpan(2, 3), ss::SpanAnchor);
    EXPECT_EQ(grid.GetCellSpan(1, 3), ss::SpanNo);
    // Deleting a row above moves the anchor from row 3 to row 2.
    grid.DeleteRows(1, 1);
    EXPECT_EQ(grid.GetCellSpan(2, 2), ss::SpanAnchor);
    // Deletes the anchor's own row. The span's second row moves up into its place but must not
    // become a new anchor.
    grid.DeleteRows(2, 1);
    EXPECT_EQ(grid.GetCellSpan(2, 2), ss::SpanNo); // the anchor went
    grid.setColHeaderRows(2);
    grid.AddCellSpan(1, ss::SpreadHeader, 1, 2);
    // Asks at the second header row. The anchor comes back as row 0, the number by which the first
    // header row is reported, not as the constant it was added with.
    EXPECT_EQ(grid.GetCellSpan(1, -999, &ac, &ar), ss::SpanYes);
    EXPECT_EQ(ar, 0);
}

// The views show the spans added while redraw was off once it comes back, and a span added later
// beside them, or over one of them, as the grid holds it.
TEST_F(GridRows, SpansAddedWithRedrawOffReachTheViewsWhenItComesBack)
{
    // A frozen column brings a second view over the same cells, and the loop below checks that
    // both views received the spans.
    grid.setColsFrozen(1);
    grid.setReDraw(false);
    grid.AddCellSpan(1, 1, 3, 1);
    grid.AddCellSpan(1, 3, 2, 1);
    auto* view = static_cast<controls::SpreadView*>(grid.cellView());
    grid.setReDraw(true);
    // Gives columns, then rows. The view counts rows from 0, hence row - 1, while its column 0 is
    // the row header, so columns need no shift.
    auto spanOf = [](QTableView* v, int row, int col) { return std::make_pair(v->columnSpan(row - 1, col), v->rowSpan(row - 1, col)); };
    for (auto* v : grid.findChildren<controls::SpreadView*>()) {
        EXPECT_EQ(spanOf(v, 1, 1), std::make_pair(3, 1));
        EXPECT_EQ(spanOf(v, 3, 1), std::make_pair(2, 1));
    }
    grid.AddCellSpan(2, 5, 2, 2);
    // Has the same anchor as the earlier span of 2 columns and must replace it, while the spans of
    // rows 1 and 5 stay.
    grid.AddCellSpan(1, 3, 4, 1); // over the one of row 3
    EXPECT_EQ(spanOf(view, 5, 2), std::make_pair(2, 2));
    EXPECT_EQ(spanOf(view, 3, 1), std::make_pair(4, 1));
    EXPECT_EQ(spanOf(view, 1, 1), std::make_pair(3, 1));
}

TEST_F(GridRows, MergedColumnsJoinEqualNeighboursWithinTheColumnBefore)
{
    const char* groups[] = {"A", "A", "A", "B", "B", ""};
    const char* items[] = {"x", "x", "y", "y", "y", ""};
    for (int r = 1; r <= 6; ++r) {
        grid.SetText(2, r, groups[r - 1]);
        grid.SetText(3, r, items[r - 1]);
    }
    grid.Col = 2;
    grid.setColMerge(ss::MergeAlways);
    grid.Col = 3;
    // Restricted merging also needs the column before to be merged at that row. Rows 3 and 4 both
    // hold y, but the group changes from A to B between them.
    grid.setColMerge(ss::MergeRestricted);
    auto* view = static_cast<controls::SpreadView*>(grid.cellView());
    std::vector<bool> group, item;
    // Starts at row 2 because the first row has nothing above it to merge with.
    for (int r = 2; r <= 6; ++r) {
        group.push_back(view->mergedWithAbove(2, r));
        item.push_back(view->mergedWithAbove(3, r));
    }
    EXPECT_EQ(group, (std::vector<bool>{true, true, false, true, false}));
    EXPECT_EQ(item, (std::vector<bool>{true, false, false, true, false})); // y of A and y of B stay apart
}

TEST_F(GridRows, TheBulkFillWritesRowsByColumnTypeAndSetsTheRowCount)
{
    grid.Col = 2;
    grid.Row = -1;
    grid.setCellType(ss::CellTypeFloat);
    grid.setTypeFloatDecimalPlaces(1);
    grid.SetText(0, 1, "U");
    const std::vector<std::vector<QString>> records = {{"a", "1.25"}, {"b", "x"}, {"c", "3"}};
    std::size_t i = 0;
    // The callback hands over one record per call and ends the fill by returning false; a limit of
    // -1 sets no other end. The fill then cuts the grid from 6 rows to the 3 written.
    const int written = grid.FillRows(1, -1, [&](std::vector<QString>& f) {
        if (i == records.size())
            return false;
        f = records[i++];
        return true;
    });
    EXPECT_EQ(written, 3);
    EXPECT_EQ(grid.MaxRows(), 3);
    // 1.25 kept to one decimal rounds its half up.
    EXPECT_EQ(grid.GetText(2, 1), "1.3");
    EXPECT_EQ(grid.GetText(2, 2), ""); // refused by the number column
    EXPECT_EQ(grid.GetText(1, 3), "c");
    // The "U" set before the fill is gone: filling a row also clears its row header.
    EXPECT_EQ(grid.GetText(0, 1), "");
}

// A row filled with its image keeps what it was given, whatever its cells store or become since:
// a number the column writes in its own form, a field past the last column, a cell edited, moved,
// sorted or cut off by fewer columns, a row filled again.
TEST_F(GridRows, ARowFilledWithItsImageKeepsTheFieldsAsGivenWhateverItsCellsBecome)
{
    grid.Col = 2;
    grid.Row = -1;
    grid.setCellType(ss::CellTypeFloat);
    grid.setTypeFloatDecimalPlaces(2);
    // Five fields for four columns: the fifth has no cell, so only the image can show that it was
    // kept.
    const std::vector<std::vector<QString>> records = {{"a", "20", "x", "p", "extra"}, {"b", "", "y", "q", "e2"},
                                                       {"a", "20", "x", "p", "extra"}};
    // Each call reads its records from the start. The final true asks the fill to keep an image of
    // every row.
    auto fill = [&](const std::vector<std::vector<QString>>& rows) {
        std::size_t i = 0;
        return grid.FillRows(
            1, -1,
            [&](std::vector<QString>& f) {
                if (i == rows.size()) return false;
                f = rows[i++];
                return true;
            },
            true);
    };
    ASSERT_EQ(fill(records), 3);
    // Joins the fields as given with bars, so an empty field shows as two bars together. A row
    // without an image gives a null pointer, shown as (none).
    auto image = [&](int row) {
        const controls::RowImage* i = grid.RowImage(row);
        return i ? QStringList(i->read.begin(), i->read.end()).join('|') : QStringLiteral("(none)");
    };
    EXPECT_EQ(grid.GetText(2, 1), "20.00");
    EXPECT_EQ(image(1), "a|20|x|p|extra");
    EXPECT_EQ(image(2), "b||y|q|e2");
    grid.SetText(1, 2, "changed");
    grid.SetText(0, 2, "U"); // the row header is no field
    EXPECT_EQ(image(2), "b||y|q|e2");
    EXPECT_EQ(grid.GetText(1, 2), "changed");
    // The block begins at column 0, so whole rows move and their images with them. "changed" sorts
    // above both "a" rows, taking row 2 to the top.
    grid.Sort(0, 1, 4, 3, ss::SortByRow, {1}, {ss::SortOrderDescending}); // whole rows
    EXPECT_EQ(grid.GetText(1, 1), "changed");
    EXPECT_EQ(image(1), "b||y|q|e2");
    EXPECT_EQ(image(2), "a|20|x|p|extra");
    grid.setMaxCols(2);
    // Four bars mean five fields: the images stay complete with only two columns left.
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(image(r).count('|'), 4) << r;
    EXPECT_EQ(image(3), "a|20|x|p|extra");
    grid.setMaxCols(4);
    EXPECT_EQ(fill({{"n", "1.5"}}), 1);
    EXPECT_EQ(image(1), "n|1.5");
    // A row filled again without images keeps the image it had.
    std::size_t once = 0;
    // Fills one row without asking for images. The cell now reads "z" while the image still holds
    // the earlier record.
    grid.FillRows(1, 1, [&](std::vector<QString>& f) {
        f = {"z", "2", "w"};
        return once++ == 0;
    });
    EXPECT_EQ(grid.GetText(1, 1), "z");
    EXPECT_EQ(image(1), "n|1.5");
}

TEST_F(GridRows, TheBulkFillGrowsPastTheRowCountAndStopsAtItsLimit)
{
    int n = 0;
    // The source never ends, so the limit alone stops the fill: 2000 rows from row 5 end at row
    // 2004.
    grid.FillRows(5, 2000, [&](std::vector<QString>& f) {
        f = {QString::number(++n)};
        return true;
    });
    EXPECT_EQ(grid.MaxRows(), 2004);
    EXPECT_EQ(grid.GetText(1, 4), "r4");
    EXPECT_EQ(grid.GetText(1, 2004), "2000");
}

TEST_F(GridRows, TheBulkFillFromBeyondTheLastRowLeavesTheRowsBetweenEmpty)
{
    int n = 0;
    grid.FillRows(10, -1, [&](std::vector<QString>& f) {
        f = {QString::number(++n)};
        // The fourth call has already put "4" into the record when it returns false, and that
        // record must be dropped. Three rows from row 10 end at row 12.
        return n <= 3;
    });
    EXPECT_EQ(grid.MaxRows(), 12);
    EXPECT_EQ(grid.GetText(1, 6), "r6");
    EXPECT_EQ(grid.GetText(1, 7), "");
    EXPECT_EQ(grid.GetText(1, 9), "");
    EXPECT_EQ(grid.GetText(1, 10), "1");
    EXPECT_EQ(grid.GetText(1, 12), "3");
}

// The bulk fill takes a short way for the types that store texts as written; whatever the type,
// a filled cell must hold what writing that cell on its own stores.
TEST(GridBulkFill, StoresWhatASingleWriteStoresForEveryCellType)
{
    // set applies one cell type to the column that Col and Row address at that moment.
    struct TypeCase {
        const char* name;
        std::function<void(Spread&)> set;
    };
    const TypeCase types[] = {
        {"edit", [](Spread&) {}},
        {"edit upper case", [](Spread& g) { g.setTypeEditCharCase(ss::CaseUpper); }},
        {"edit lower case", [](Spread& g) { g.setTypeEditCharCase(ss::CaseLower); }},
        {"edit of 3 characters", [](Spread& g) { g.setTypeEditLen(3); }},
        {"static text", [](Spread& g) { g.setCellType(ss::CellTypeStaticText); }},
        {"combo box", [](Spread& g) { g.setCellType(ss::CellTypeComboBox); }},
        {"picture mask", [](Spread& g) { g.setCellType(ss::CellTypePic); }},
        {"button", [](Spread& g) { g.setCellType(ss::CellTypeButton); }},
        {"check box", [](Spread& g) { g.setCellType(ss::CellTypeCheckBox); }},
        {"date", [](Spread& g) { g.setCellType(ss::CellTypeDate); }},
        {"float", [](Spread& g) { g.setCellType(ss::CellTypeFloat); }},
        {"float from 0 to 100",
         [](Spread& g) {
             g.setCellType(ss::CellTypeFloat);
             g.setTypeFloatMin(0);
             g.setTypeFloatMax(100);
         }},
        {"integer", [](Spread& g) { g.setCellType(ss::CellTypeInteger); }},
    };
    // Texts on which types may differ: blanks around a number, a negative zero, separators, dates
    // with and without slashes, leading zeros, and values just outside 0 to 100.
    const std::vector<QString> inputs = {"",     "abc Def", " 12.5 ",   "-0",     "1",    "True", "20240131",
                                         "2024/01/31", "1,234.5", "-1234.5", "100", "100.01", "-0.01", "007"};
    const int cols = int(inputs.size());
    for (const TypeCase& t : types) {
        // A new grid for each type, so no setting carries over. Each input gets a column of its
        // own.
        fpSpread g;
        g.setMaxCols(cols);
        for (int c = 1; c <= cols; ++c) {
            g.Col = c;
            g.Row = -1;
            t.set(g);
        }
        bool given = false;
        g.FillRows(1, -1, [&](std::vector<QString>& f) {
            f = inputs;
            // exchange returns the old flag, so the first call delivers the record and the second
            // ends the fill.
            return !std::exchange(given, true);
        });
        // The fill left a single row. Row 2 is added to take the same inputs through single
        // writes, for comparison column by column.
        g.setMaxRows(2);
        for (int c = 1; c <= cols; ++c)
            g.SetText(c, 2, inputs[std::size_t(c - 1)]);
        auto stored = [&g](int c, int r) { // Value: the stored text, unformatted
            g.Col = c;
            g.Row = r;
            return g.Value().toStdString();
        };
        for (int c = 1; c <= cols; ++c)
            EXPECT_EQ(stored(c, 1), stored(c, 2)) << t.name << ": \"" << inputs[std::size_t(c - 1)].toStdString() << '"';
    }
}

} // namespace

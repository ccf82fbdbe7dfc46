// Column definitions, header spans, the width modes and the two pop-ups of the navigator.
#include <stdexcept>

#include <QMenu>
#include <QWidgetAction>

#include "modules/graph/graph_window.h"
#include "nav_fixture.h"

using controls::Tag;

namespace {

// A grid with its navigator record, without a screen: enough for definitions and widths.
struct Bench {
    // The order matters: the controls must exist on the panel before sbSSNav_Bind ties them to the
    // record, and nav.SS can be used only after that. The record points at the panel's controls,
    // so a Bench has to stay alive as long as its grids are used.
    explicit Bench(int cols, int headerRows = 1, bool hasSum = true)
    {
        sbSSNav_CreateControls(&panel, hasSum);
        nav.HasSum = hasSum;
        nav.SumRows = 1;
        nav.HeaderRows = headerRows;
        nav.ColCount = cols;
        nav.LockColor = true;
        sbSSNav_Bind(&panel, nav, 0);
        sbSSNav_InitButtons(nav);
        nav.SS->setDisplayRowHeaders(false);
    }
    // Defining a column again replaces its earlier definition. Nothing reaches the grid until
    // sbSSNav_ApplyColumns, sbSSNav_ApplyHeaders or a width mode is run. The last argument, text
    // wrapping, is fixed to off here, so a test that needs it calls sbSSNav_SetColumn itself.
    void define(int col, const QString& header, double width, int kind = 5, bool hidden = false, bool locked = true)
    {
        sbSSNav_SetColumn(nav, col, header, width, kind, 0, 2, 0, hidden, locked, false, false);
    }
    QWidget panel;
    GridNavInfo nav;
};

// Chooses the menu entry with this text in the next pop-up, noting the menu's entries.
struct MenuPick {
    // The chooser is shared by all pop-ups and captures this object, so the pick must be in place
    // before the menu opens, and the destructor must take the chooser out again. Without a text it
    // notes the entries and chooses nothing, as if the menu were dismissed.
    explicit MenuPick(const QString& choose = {})
    {
        PopupMenu::setChooser([this, choose](QMenu& menu) -> QAction* {
            QAction* pick = nullptr;
            for (QAction* a : menu.actions()) {
                // A title is a widget action whose visible text sits in a label, not in the
                // action, so it is read from there. The cast relies on that widget being a QLabel.
                const auto* title = qobject_cast<QWidgetAction*>(a);
                entries << (a->isSeparator() ? QStringLiteral("-")
                            : title         ? static_cast<QLabel*>(title->defaultWidget())->text()
                                            : a->text());
                enabled << a->isEnabled();
                checked << a->isChecked();
                if (!choose.isEmpty() && a->text() == choose)
                    pick = a;
            }
            return pick;
        });
    }
    ~MenuPick() { PopupMenu::setChooser({}); }
    QStringList entries;
    QList<bool> enabled, checked;
};

} // namespace

TEST(NavColumns, KindsBecomeCellTypes)
{
    Bench b(4);
    b.define(1, "a", 4, 134);
    b.define(2, "b", 4, 13);
    b.define(3, "c", 4, 5);
    b.define(4, "d", 4, 137);
    sbSSNav_ApplyColumns(b.nav);
    fpSpread& ss = *b.nav.SS;
    ss.setMaxRows(1);
    struct Expect {
        int col;
        int type;
        int decimals;
    };
    // Kind 134 becomes a number with 4 decimals, 13 and 137 numbers with none, and 5 static text.
    // The -1 skips the number checks, which mean nothing for a text cell.
    for (const Expect& e : {Expect{1, ss::CellTypeNumber, 4}, {2, ss::CellTypeNumber, 0}, {3, ss::CellTypeStaticText, -1},
                            {4, ss::CellTypeNumber, 0}}) {
        ss.Col = e.col;
        ss.Row = 1;
        EXPECT_EQ(ss.CellType(), e.type) << e.col;
        if (e.decimals >= 0) {
            EXPECT_EQ(ss.TypeNumberDecPlaces(), e.decimals) << e.col;
            EXPECT_TRUE(ss.TypeNumberShowSep());
        }
    }
    ss.SetText(1, 1, "1234.5");
    EXPECT_EQ(ss.GetText(1, 1), "1,234.5000");
}

TEST(NavColumns, LockedColumnsAreLightYellowWhenAsked)
{
    for (bool lockColor : {true, false}) {
        Bench b(2);
        b.nav.LockColor = lockColor;
        b.define(1, "locked", 4, 5, false, true);
        b.define(2, "open", 4, 5, false, false);
        fpSpread& ss = *b.nav.SS;
        ss.setMaxRows(3);
        // Col and Row of -1 address the whole sheet. The odd colour has to be set before the
        // columns are applied: without LockColor it must survive, with it both columns must be
        // repainted, the open one white. The lock itself follows the definition in both cases.
        ss.Col = -1;
        ss.Row = -1;
        ss.setBackColor(QColor(10, 20, 30));
        sbSSNav_ApplyColumns(b.nav);
        ss.Row = 2;
        ss.Col = 1;
        EXPECT_EQ(ss.BackColor(), lockColor ? QColor(255, 255, 192) : QColor(10, 20, 30));
        EXPECT_TRUE(ss.Lock());
        ss.Col = 2;
        EXPECT_EQ(ss.BackColor(), lockColor ? QColor(Qt::white) : QColor(10, 20, 30));
        EXPECT_FALSE(ss.Lock());
    }
}

TEST(NavColumns, HiddenColumnOfTheTotalsGridKeepsItsType)
{
    Bench b(2);
    // Both columns have the same kind, so being hidden is the only difference. The hidden one
    // keeps the edit type in the totals grid, while the shown one becomes a number with 4
    // decimals.
    b.define(1, "hidden", 4, 134, true);
    b.define(2, "shown", 4, 134);
    sbSSNav_ApplyColumns(b.nav);
    fpSpread& sum = *b.nav.SS_SUM;
    sum.Row = 1;
    sum.Col = 1;
    EXPECT_TRUE(sum.ColHidden());
    EXPECT_EQ(sum.CellType(), ss::CellTypeEdit);
    sum.Col = 2;
    EXPECT_EQ(sum.CellType(), ss::CellTypeNumber);
    EXPECT_EQ(sum.TypeNumberDecPlaces(), 4);
}

// The totals grid adds up a whole query: its figures pass the bound of the rows' cells (a year of
// amounts in dong passes a hundred thousand million), and a total refused by its cell left the
// totals line empty where the sum belongs.
TEST(NavColumns, TotalsTakeSumsPastTheRowsBound)
{
    Bench b(1);
    // Kind 132 shows two decimals, so 12.345 is rounded to 12.35 and a sum ending in .5 gains a
    // zero.
    b.define(1, "금액", 10, 132);
    sbSSNav_ApplyColumns(b.nav);
    fpSpread& sum = *b.nav.SS_SUM;
    sum.setMaxRows(1);
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"150000000000", "150,000,000,000.00"},
                 {"2345678901234.5", "2,345,678,901,234.50"},
                 {"-150000000000", "-150,000,000,000.00"},
                 {"12.345", "12.35"}};
    for (const auto& c : cases) {
        sum.SetText(1, 1, QString::fromLatin1(c.typed));
        EXPECT_EQ(sum.GetText(1, 1), QString::fromLatin1(c.shown)) << c.typed;
    }
}

TEST(NavColumns, HeaderTextsSplitOnlyWithSeveralHeaderRows)
{
    Bench one(1, 1);
    one.define(1, "불 량|이합", 4);
    // With a single header row the bar is ordinary text and stays in the header.
    EXPECT_EQ(one.nav.DefHeader[1], QStringList{"불 량|이합"});
    Bench two(1, 2);
    two.define(1, "불 량|이합", 4);
    EXPECT_EQ(two.nav.DefHeader[1], (QStringList{"불 량", "이합"}));
    two.define(1, "검단실", 4);
    // A text without a bar is repeated for every header row, which is what lets
    // sbSSNav_ApplyHeaders join the rows into one tall cell.
    EXPECT_EQ(two.nav.DefHeader[1], (QStringList{"검단실", "검단실"}));
    Bench three(1, 3);
    // Otherwise the parts must match the header rows: two parts for three rows throw instead of
    // leaving a row blank.
    EXPECT_THROW(three.define(1, "a|b", 4), std::out_of_range);
}

TEST(NavColumns, EqualHeaderTextsAreSpanned)
{
    Bench b(6, 2);
    b.define(0, "NO", 4);
    b.define(1, "A|a1", 4);
    b.define(2, "A|a2", 4);
    b.define(3, "B|b1", 4);
    b.define(4, "B|b2", 4);
    b.define(5, "검단실", 4); // both rows, neighbours differ: one tall cell
    // The lower part of column 6 equals the lower text of column 5. That is enough to stop column
    // 5 from becoming one tall cell.
    b.define(6, "비고|검단실", 4); // repeats the text: column 5 keeps two cells... as the rule says
    sbSSNav_ApplyHeaders(b.nav);
    fpSpread& ss = *b.nav.SS;
    int cols = 0, rows = 0;
    // Columns 1 and 2 share "A" in the first header row, so column 1 anchors a span two wide. The
    // counts are overwritten by each call that receives them, so they are checked straight after
    // it.
    EXPECT_EQ(ss.GetCellSpan(1, ss::SpreadHeader, nullptr, nullptr, &cols, &rows), ss::SpanAnchor);
    EXPECT_EQ(cols, 2);
    EXPECT_EQ(ss.GetCellSpan(3, ss::SpreadHeader, nullptr, nullptr, &cols, &rows), ss::SpanAnchor);
    EXPECT_EQ(cols, 2);
    EXPECT_EQ(ss.GetCellSpan(1, ss::SpreadHeader + 1), ss::SpanNo); // the last row is never spanned across
    EXPECT_EQ(ss.GetCellSpan(5, ss::SpreadHeader), ss::SpanNo);    // its neighbour holds the text
    EXPECT_EQ(ss.GetCellSpan(0, ss::SpreadHeader, nullptr, nullptr, &cols, &rows), ss::SpanAnchor);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(ss.GetText(2, ss::SpreadHeader + 1), "a2");
    EXPECT_DOUBLE_EQ(ss.RowHeight(ss::SpreadHeader), kNavRowHeight);

    // Applying the headers again works the spans out afresh, so column 5 now joins its two rows
    // although the first pass left them apart.
    b.define(6, "비고", 4); // no neighbour repeats it now
    sbSSNav_ApplyHeaders(b.nav);
    EXPECT_EQ(ss.GetCellSpan(5, ss::SpreadHeader, nullptr, nullptr, &cols, &rows), ss::SpanAnchor);
    EXPECT_EQ(rows, 2);
}

TEST(NavColumns, OneHeaderRowIsTall)
{
    Bench b(1);
    b.define(1, "a", 4);
    sbSSNav_ApplyHeaders(b.nav);
    // A single header row gets the tall header height; with two rows, as in the test above, the
    // first gets only the normal row height.
    EXPECT_DOUBLE_EQ(b.nav.SS->RowHeight(ss::SpreadHeader), kNavHeaderHeight);
}

TEST(NavWidths, SheetModeSharesTheRoomByStandardWidths)
{
    Bench b(3);
    b.define(1, "a", 4);
    b.define(2, "b", 6);
    b.define(3, "c", 10);
    // 40 units of room: (width - 6 * 15) / 15 * 0.124999 = 40
    const int width = int(std::ceil(40 / 0.124999 * 15)) + 6 * 15;
    // The division cuts to whole pixels: 4801 + 90 = 4891 twips become 326 pixels, which leaves
    // 320 * 0.124999 = 39.99968 units of room. Hence the comparisons with a tolerance of 0.01.
    b.nav.SS->resize(width / 15, 200);
    // The tag of this button holds the width mode: 1 fits the sheet, 2 the text, 3 takes the
    // standard widths, 4 leaves the widths alone. The standard widths here add up to 4 + 6 + 10 =
    // 20, so 40 units of room double each of them.
    controls::setTag(b.nav.cmdSS_MOVE_REF, "1");
    sbSSNav_ColWidthMode(b.nav, 3);
    EXPECT_NEAR(b.nav.SS->ColWidth(1), 8, 0.01);
    EXPECT_NEAR(b.nav.SS->ColWidth(2), 12, 0.01);
    EXPECT_NEAR(b.nav.SS->ColWidth(3), 20, 0.01);
    EXPECT_NEAR(b.nav.SS_SUM->ColWidth(3), 20, 0.01); // the totals grid takes the widths
}

TEST(NavWidths, TextAndStandardModesAndNoChange)
{
    Bench b(2);
    b.define(1, "a", 7);
    b.define(2, "b", 9);
    fpSpread& ss = *b.nav.SS;
    ss.setMaxRows(2);
    ss.SetText(1, 1, "짧음");
    ss.SetText(2, 1, "꽤 길고 긴 내용이 들어 있는 칸");
    // This text is longer than the one in column 1 of the rows, so the totals grid decides that
    // column's width, while column 2 follows its own rows. Both get half a unit of margin.
    b.nav.SS_SUM->SetText(1, 1, "합계가 더 긴 글자입니다");
    b.nav.RowHeightMode = 1;
    // A height other than the standard one, so the check below shows that the width mode sets the
    // row heights as well.
    ss.setRowHeight(2, 30);

    controls::setTag(b.nav.cmdSS_MOVE_REF, "2");
    sbSSNav_ColWidthMode(b.nav, 2);
    EXPECT_DOUBLE_EQ(ss.ColWidth(1), b.nav.SS_SUM->MaxTextColWidth(1) + 0.5); // the totals text is wider
    EXPECT_DOUBLE_EQ(ss.ColWidth(2), ss.MaxTextColWidth(2) + 0.5);
    EXPECT_DOUBLE_EQ(ss.RowHeight(2), kNavRowHeight); // row heights by RowHeightMode 1

    controls::setTag(b.nav.cmdSS_MOVE_REF, "3");
    sbSSNav_ColWidthMode(b.nav, 2);
    EXPECT_DOUBLE_EQ(ss.ColWidth(1), 7);
    EXPECT_DOUBLE_EQ(ss.ColWidth(2), 9);

    ss.setColWidth(1, 3);
    ss.setRowHeight(ss::SpreadHeader, 40);
    ss.setLeftCol(2);
    // Mode 4 keeps the width of 3 set by hand, but the call still restores the header height and
    // scrolls back to the first column.
    controls::setTag(b.nav.cmdSS_MOVE_REF, "4");
    sbSSNav_ColWidthMode(b.nav, 2);
    EXPECT_DOUBLE_EQ(ss.ColWidth(1), 3);
    EXPECT_DOUBLE_EQ(ss.RowHeight(ss::SpreadHeader), kNavHeaderHeight);
    EXPECT_EQ(ss.LeftCol(), 1);
}

TEST(NavWidths, RowsAsHighAsTheirTextGrowOnlyForEditAndWrappedStaticCells)
{
    Bench b(5);
    b.define(1, "static", 4);
    sbSSNav_SetColumn(b.nav, 2, "wrapped", 4, kNavKindStatic, 0, 2, 0, false, true, false, true);
    b.define(3, "edit", 4, kNavKindEdit, false, false);
    b.define(4, "number", 4, kNavKindNumber);
    b.define(5, "decimals", 4, 132);
    sbSSNav_ApplyColumns(b.nav);
    fpSpread& ss = *b.nav.SS;
    ss.setMaxRows(6);
    const QString longText = "가나다라 마바사아 자차카타";
    // Each long text stands alone in its row, on the diagonal, so the height of row n shows the
    // effect of column n only. Row 6 holds a short text and gives the height of one line.
    for (int c = 1; c <= 3; ++c)
        ss.SetText(c, c, longText);
    ss.SetText(4, 4, "123456789012");
    ss.SetText(5, 5, "1234567890.25");
    ss.SetText(1, 6, "짧음");
    b.nav.RowHeightMode = 2;
    controls::setTag(b.nav.cmdSS_MOVE_REF, "3"); // standard widths: the columns stay narrow
    sbSSNav_ColWidthMode(b.nav, 1);

    const double oneLine = ss.RowHeight(6);
    struct Expect {
        int row;
        bool taller;
    };
    // Numbers never make a row taller, even when they are wider than their column; static text
    // does so only when it wraps, and an edit cell without being asked.
    for (const Expect& e : {Expect{1, false}, {2, true}, {3, true}, {4, false}, {5, false}})
        EXPECT_EQ(ss.RowHeight(e.row) > oneLine, e.taller) << "row " << e.row;
}

TEST(NavWidths, WidthMenuOffersTheModes)
{
    Bench b(2);
    controls::setTag(b.nav.cmdSS_MOVE_REF, "");
    {
        MenuPick pick("기준 크기로 정렬");
        // The answer says whether the mode changed, not whether the menu was used. The title and a
        // separator take entries 0 and 1, so mode m stands at entry m + 1.
        EXPECT_TRUE(fnSSNav_WidthMenu(b.nav, false));
        EXPECT_EQ(pick.entries, (QStringList{"   [ 정렬 방법 지정 ]   ", "-", "시트 크기에 맞게 정렬", "글자 크기에 맞게 정렬",
                                             "기준 크기로 정렬", "정렬 안함"}));
        EXPECT_FALSE(pick.enabled[3]); // text fit only in query mode
        EXPECT_TRUE(pick.checked[2]);  // an empty tag is mode 1
    }
    EXPECT_EQ(Tag(b.nav.cmdSS_MOVE_REF), "3");
    // The tip names the chosen mode, so it has to be renewed together with the tag.
    EXPECT_TRUE(b.nav.Tips[6]->TipText().startsWith("기준 크기로 정렬\r\n좌클릭 : 새로고침 실행"));
    {
        MenuPick pick("기준 크기로 정렬"); // the current mode changes nothing
        EXPECT_FALSE(fnSSNav_WidthMenu(b.nav, true));
        EXPECT_TRUE(pick.enabled[3]);
    }
    MenuPick none;
    // A dismissed menu answers false and leaves the tag as it was.
    EXPECT_FALSE(fnSSNav_WidthMenu(b.nav, true));
    EXPECT_EQ(Tag(b.nav.cmdSS_MOVE_REF), "3");
}

TEST(NavWidths, GraphMenuListsTheShownPairs)
{
    Bench b(14);
    for (int c = 1; c <= 14; ++c)
        b.nav.SS->SetText(c, ss::SpreadHeader, QString("H%1").arg(c));
    b.nav.SS->Col = 4;
    b.nav.SS->setColHidden(true);
    {
        MenuPick pick("X: (5) H5  Y: (13) H13");
        EXPECT_TRUE(fnSSNav_GraphMenu(b.nav, 2, 5, 12, 14, "", ""));
        // Column 4 is hidden, so X runs over 2, 3 and 5 and Y over 12 to 14: 9 pairs and 2
        // separators between the X groups, after the title and its separator.
        ASSERT_EQ(pick.entries.size(), 2 + 11);
        EXPECT_EQ(pick.entries[2], "X: (2) H2  Y: (12) H12");
        EXPECT_EQ(pick.entries[5], "-");
        EXPECT_EQ(pick.entries[9], "-");
        EXPECT_NE(pick.entries.last(), "-");
        EXPECT_TRUE(pick.checked[2]);
    }
    // The number in brackets is the position in the menu below the title, separators included:
    // three pairs and a separator for X 2, the same for X 3, then Y 12 at 9 and Y 13 at 10.
    EXPECT_EQ(Tag(b.nav.cmdSS_MOVE_GRP), "[10]5,13");

    b.nav.SS->Col = 5;
    b.nav.SS->setColHidden(true);
    // Both columns lie outside the ranges offered below. Even though nothing is chosen, the call
    // pulls them back to the nearest end: 9 becomes 5 and 30 becomes 14, while the 7 stays. Column
    // 5 is taken although it is hidden.
    controls::setTag(b.nav.cmdSS_MOVE_GRP, "[7]9,30");
    {
        MenuPick pick;
        EXPECT_FALSE(fnSSNav_GraphMenu(b.nav, 2, 5, 12, 14, "kg", ""));
        EXPECT_EQ(pick.entries.size(), 2 + 2 * 3 + 1);
        EXPECT_NE(pick.entries.last(), "-"); // no separator after the last shown X column
        EXPECT_EQ(pick.entries[2], "X: (2) H2 kg  Y: (12) H12");
    }
    EXPECT_EQ(Tag(b.nav.cmdSS_MOVE_GRP), "[7]5,14");
}

TEST(NavWidths, GraphTagParts)
{
    // The parts are the menu position, the X column and the Y column, in the form
    // fnSSNav_GraphMenu writes. An empty tag reads as zeros.
    const GraphChoice g = fnSSNav_GraphTag("[3]12,40");
    EXPECT_EQ(g.n, 3);
    EXPECT_EQ(g.x, 12);
    EXPECT_EQ(g.y, 40);
    const GraphChoice none = fnSSNav_GraphTag("");
    EXPECT_EQ(none.n + none.x + none.y, 0);
}

using NavTools = NavSuite;

TEST_F(NavTools, WidthButtonRunsTheColumnSetUpAndItsMenuItsChoice)
{
    screen->fill(20);
    // The list is emptied after the fill so that only set-ups started by the button are counted.
    screen->columnInits.clear();
    nav().cmdSS_MOVE_REF->click();
    EXPECT_EQ(screen->columnInits, QStringList{"001"});
    EXPECT_TRUE(nav().cmdSS_MOVE_REF->isEnabled());
    MenuPick pick("글자 크기에 맞게 정렬");
    // The menu opens on the press of the right button, so no release is needed, and the pick must
    // already be waiting. A changed mode runs the column set-up again at once, which makes the
    // second entry.
    QTest::mousePress(nav().cmdSS_MOVE_REF, Qt::RightButton);
    EXPECT_EQ(Tag(nav().cmdSS_MOVE_REF), "2");
    EXPECT_EQ(screen->columnInits.size(), 2);
}

// A column set-up that fails under the width button leaves neither the hourglass nor the button
// switched off.
TEST(NavWidths, AFailingColumnSetUpLeavesNoHourglass)
{
    Bench b(2);
    GridNavHooks hooks;
    // The state during the set-up can be seen only from inside the hook, so the hourglass and the
    // disabled button are checked here, before the throw.
    hooks.columnInit = [&](const QString&) {
        EXPECT_NE(QApplication::overrideCursor(), nullptr) << "the set-up runs under the hourglass";
        EXPECT_FALSE(b.nav.cmdSS_MOVE_REF->isEnabled());
        throw std::runtime_error("the set-up failed");
    };
    // The exception must reach the caller and not be swallowed; the checks after it then show that
    // the clean-up ran on the way out.
    EXPECT_THROW(sbSSNav_WidthClick(b.nav, hooks), std::runtime_error);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(b.nav.cmdSS_MOVE_REF->isEnabled());
}

TEST_F(NavTools, ToolButtonsOutsideQueryModeOnlyFocusTheGrid)
{
    // Scripted dialogs stand in for real ones, so a box opened by mistake would be noted in
    // shown() and fail the test. The screen is not filled here, which keeps it out of query mode.
    platform::ScopedScriptedDialogs dialogs;
    nav().cmdSS_MOVE_XLS->click();
    nav().cmdSS_MOVE_FND->click();
    nav().cmdSS_MOVE_GRP->click();
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_FALSE(FrmSSFind::instance().isVisible());
    EXPECT_FALSE(FrmSSGraph::instance().isVisible());
    EXPECT_EQ(Tag(nav().cmdSS_MOVE_GRP), "[1]2,5"); // the screen's default went in
}

TEST_F(NavTools, GraphAndFindButtonsOpenTheirWindowsInQueryMode)
{
    screen->fill(30);
    nav().cmdSS_MOVE_GRP->click();
    FrmSSGraph& graph = FrmSSGraph::instance();
    EXPECT_TRUE(graph.isVisible());
    EXPECT_EQ(graph.windowTitle(), "Graph [시험 현황]");
    EXPECT_EQ(graph.msXText, "거래처");
    EXPECT_EQ(graph.msYText, "중량(kg)");
    // The graph window is a single shared instance, so it is closed here; left open, it would
    // break tests that expect it hidden. The find window is closed by its second press.
    graph.sbSet_SSGraph_Close();

    nav().cmdSS_MOVE_FND->click();
    EXPECT_TRUE(FrmSSFind::instance().isVisible());
    nav().cmdSS_MOVE_FND->click(); // a second press closes it
    EXPECT_FALSE(FrmSSFind::instance().isVisible());
}

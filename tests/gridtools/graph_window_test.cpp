// The graph window built from grid selections: the points it collects, each chart kind, paging,
// the crosshair readout, colours, printing and saving.
#include <QPrinter>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QtCharts>

#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "modules/graph/graph_view.h"
#include "modules/graph/graph_window.h"
#include "gridtools/excel_export.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/subtotals.h"
#include "platform/clock.h"
#include "grid_test_support.h"

namespace {

// Drives the one shared graph window from grids filled in memory and checks what a user would see:
// points, side list, chart series, scroll buttons, readout, dialogs and files. Most tests start
// with open() or openPoints(), which fill the fixture's grid and hand it to sbDisp_SS_Graph_Init;
// a test then changes options or calls the window's handlers directly and reads its state back.
// The window outlives each test, so options changed in one are still set in the next. SetUp
// therefore picks the chart kind again, and TearDown closes the window while the fixture's grid
// still exists. Dialog answers must be queued before the call that opens the dialog.
class Graph : public ::testing::Test {
protected:
    // Chart kind 1 is the bar chart, the kind expected by tests that choose none. Without this
    // choice a test would inherit the line or pie left by the one before it.
    void SetUp() override
    {
        sbMessages_Init({});
        g().optType[1]->setValue(true);
        g().chkViewAuto->setValue(1);
    }
    void TearDown() override { g().sbSet_SSGraph_Close(); }
    static FrmSSGraph& g() { return FrmSSGraph::instance(); }

    // Rows of (label, value) under the headers, drawn with sorting on.
    void open(const QString& xHeader, const QString& yHeader, const std::vector<QStringList>& rows, bool sort = true)
    {
        // The note column exists so that a row can carry a subtotal word outside its label and
        // value. Rows given with two texts have none there.
        fillGrid(grid, {xHeader, yHeader, "비고"}, rows);
        g().sbDisp_SS_Graph_Init(&grid, 1, 2, "시험", "", "", sort);
    }
    void openPoints(int n)
    {
        // The labels are padded to four digits, P0001, P0002 and so on, so that sorting them as
        // text keeps the numeric order. Point i then has the value i and stands at position i.
        std::vector<QStringList> rows;
        for (int i = 1; i <= n; ++i)
            rows.push_back({QString("P%1").arg(i, 4, 10, QChar('0')), QString::number(i)});
        open("품목", "수량", rows);
    }
    QString sideText(int col, int row) { return g().SS_TXT->GetText(col, row); }
    // BackColor() reads the cell addressed by Col and Row, so both are set first. The side list's
    // current address stays on that cell afterwards, which matters to a caller that reads another
    // property next.
    QColor sideBack(int col, int row)
    {
        g().SS_TXT->Col = col;
        g().SS_TXT->Row = row;
        return g().SS_TXT->BackColor();
    }

    fpSpread grid;
    platform::ScopedScriptedDialogs dialogs;
};

// Labels are added up by exact case but sorted without regard to it: A is 1234.5 + 10 = 1244.5,
// while a stays a point of its own with 1. An empty value, a lone minus sign and plain text give
// no point. Rows with a subtotal word are left out, in G's case because the word stands in the
// note column, spaces inside it included. The total is 1244.5 + 1 + 1234.5 - 12 = 2468.
TEST_F(Graph, CollectsNumbersSumsEqualLabelsAndSkipsSubtotals)
{
    open("품목", "중량",
         {{"A", "1,234.50"}, {"B", "1234.5"}, {"소계", "99"}, {"C", "-12"}, {"D", ""}, {"E", "-"}, {"F", "abc"},
          {"a", "1"}, {"A", "10"}, {"G", "5", "총    계"}, {"합계", "2500"}});
    EXPECT_EQ(g().masLabel, (QStringList{"A", "a", "B", "C"})); // sorted ignoring case, A before a as first seen
    EXPECT_EQ(g().madValue, (std::vector<double>{1244.5, 1, 1234.5, -12}));
    EXPECT_DOUBLE_EQ(g().mdTotal, 2468);
    EXPECT_DOUBLE_EQ(g().mdMax, 1244.5);
    EXPECT_DOUBLE_EQ(g().mdMin, -12);
    EXPECT_EQ(sideText(2, 1), "A");
    EXPECT_EQ(sideText(4, 1), "1,244.50");
    // The share is -12 / 2468 = -0.486 %, rounded to two decimals; a negative share is written in
    // red.
    EXPECT_EQ(sideText(3, 4), "-0.49%");
    g().SS_TXT->Col = 3;
    g().SS_TXT->Row = 4;
    EXPECT_EQ(g().SS_TXT->ForeColor(), QColor(255, 0, 0));
    EXPECT_EQ(g().lblSS_SUM[0]->text(), "4 건");
    EXPECT_EQ(g().lblSS_SUM[1]->text(), "2,468.00");
}

TEST_F(Graph, ASubtotalInTheFirstRowIsSkippedToo)
{
    open("품목", "중량", {{"A", "5", "소계"}, {"B", "7"}});
    EXPECT_EQ(g().masLabel, QStringList{"B"});
}

TEST_F(Graph, MergedValueCellsCountOnce)
{
    fillGrid(grid, {"품목", "중량"}, {{"A", "10"}, {"B", "20"}, {"C", "20"}, {"D", "30"}});
    // The span starts at column 2, row 2 and covers one column and two rows, so C's value cell
    // lies under B's. C is dropped as a point although its own cell still holds 20.
    grid.AddCellSpan(2, 2, 1, 2);
    g().sbDisp_SS_Graph_Init(&grid, 1, 2, "t", "", "", false);
    EXPECT_EQ(g().masLabel, (QStringList{"A", "B", "D"}));
    EXPECT_TRUE(FrmSSGraph::fnSS_IsSpanAnchor(grid, 2, 2));
    EXPECT_FALSE(FrmSSGraph::fnSS_IsSpanAnchor(grid, 2, 3));
}

// The graph must agree with the subtotal table on which figures count. Counted per run, A gives 10
// + 5 + 10 = 25, since lot L1 comes back after B; counted per lot anywhere it gives 10 + 5 = 15;
// with every row counted it gives 10 + 10 + 5 + 10 = 35. B gives 7, 7 and 14.
TEST_F(Graph, FiguresTheTotalsCountOnceCountOnce)
{
    // label, lot, weight: the weight of a lot stands beside each of its lines
    const std::vector<QStringList> lines = {{"A", "L1", "10"}, {"A", "L1", "10"}, {"A", "L2", "5"}, {"B", "L3", "7"},
                                            {"B", "L3", "7"},  {"A", "L1", "10"}};
    const struct {
        const char* name;
        std::vector<int> onceKeys;
        bool anywhere;
        QList<double> points; // A, B
    } cases[] = {
        {"once per run of a lot", {0, 1}, false, {25, 7}},
        {"once per lot wherever it stands", {1}, true, {15, 7}},
        {"every row counted", {}, false, {35, 14}},
    };
    for (const auto& t : cases) {
        gridtools::SubtotalShape levels;
        // Fields in the shape are counted from 0 and grid columns from 1, so the weight is field 2
        // here and column 3 in the call that opens the graph.
        levels.levels = {{.keys = {0}, .label = "계", .labelField = 1}};
        levels.measures = {{.field = 2, .decimals = 2, .onceKeys = t.onceKeys, .onceAnywhere = t.anywhere}};
        levels.width = 3;
        const gridtools::SubtotalTable table = gridtools::fnSubtotalTable(lines, levels);
        fpSpread ss;
        ss.setMaxCols(3);
        gridtools::sbSubtotalFill(ss, levels, table);
        g().sbDisp_SS_Graph_Init(&ss, 1, 3, "t", "", "", true);
        ASSERT_EQ(g().masLabel, (QStringList{"A", "B"})) << t.name;
        EXPECT_EQ(QList<double>(g().madValue.begin(), g().madValue.end()), t.points) << t.name;
        // The points must add up to the grand total of the same table: 32, 22 and 49 in the three
        // cases.
        EXPECT_EQ(g().mdTotal, table.grand.value(2).toDouble()) << t.name;
        // The grid is local to the loop body, so the window is closed before that grid is
        // destroyed at the end of the pass.
        g().sbSet_SSGraph_Close();
    }
}

// The customer header keeps the grid's order even though sorting is asked for. The same rows under
// an item header are sorted, unless the caller passes false.
TEST_F(Graph, CustomerColumnsKeepTheGridOrder)
{
    const std::vector<QStringList> rows{{"다", "1"}, {"가", "2"}, {"나", "3"}};
    open("거래처명", "금액", rows);
    EXPECT_EQ(g().masLabel, (QStringList{"다", "가", "나"}));
    open("품목", "금액", rows);
    EXPECT_EQ(g().masLabel, (QStringList{"가", "나", "다"}));
    open("품목", "금액", rows, false);
    EXPECT_EQ(g().masLabel, (QStringList{"다", "가", "나"}));
}

// Each value must move with its label. The sort is not stable: exchanging position by position
// turns c b B a into b c B a, then a c B b, then a B c b and at last a B b c. So B ends before b
// although it came after it, and since the two compare equal they are not exchanged again.
TEST_F(Graph, ExchangeSortOrdersLabelsIgnoringCase)
{
    QStringList labels{"c", "b", "B", "a"};
    std::vector<double> values{3, 2, 20, 1};
    FrmSSGraph::fnGraph_SortPairs(labels, values);
    EXPECT_EQ(labels, (QStringList{"a", "B", "b", "c"}));
    EXPECT_EQ(values, (std::vector<double>{1, 20, 2, 3}));
}

// 5 and -5 add up to 0, which cannot serve as a divisor, so each share is shown as zero.
TEST_F(Graph, ZeroTotalGivesZeroRatios)
{
    open("품목", "중량", {{"A", "5"}, {"B", "-5"}});
    EXPECT_EQ(sideText(3, 1), "0.00%");
    EXPECT_EQ(sideText(3, 2), "0.00%");
}

// The chart title is made from the two headers, with the unit in brackets dropped from the value
// header. A Y text equal to the header is used as it stands, while a different one is put behind
// the header, as in the last case.
TEST_F(Graph, TitlesAndAxisTexts)
{
    fillGrid(grid, {"거래처", "수량(kg)"}, {{"A", "1"}});
    g().sbDisp_SS_Graph_Init(&grid, 1, 2, "원사 현황", "", "", true);
    EXPECT_EQ(g().windowTitle(), "Graph [원사 현황]");
    EXPECT_EQ(g().chart()->title(), "거래처 별 수량");
    g().sbDisp_SS_Graph_Init(&grid, 1, 2, "t", "업체", "수량(kg)", true);
    EXPECT_EQ(g().msXText, "업체");
    EXPECT_EQ(g().msYText, "수량(kg)");
    g().sbDisp_SS_Graph_Init(&grid, 1, 2, "t", "", "합", true);
    EXPECT_EQ(g().msYText, "수량(kg) 합");
}

TEST_F(Graph, LongLabelsTurnTheAxisLabels)
{
    open("품목", "수량", {{"가나", "1"}, {"AB", "2"}});
    // The pointer is fetched once and read again after the second open(), so the test also relies
    // on the window keeping the same axis object when it redraws.
    auto* axis = qobject_cast<QCategoryAxis*>(g().chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->labelsAngle(), 0);
    open("품목", "수량", {{"가나A", "1"}, {"AB", "2"}});
    EXPECT_EQ(axis->labelsAngle(), -90);
}

// The values add up to 100, so each value is also its percentage. As a pie, C with 0.5 % goes into
// the white others slice and D with 0 gets no slice and a black cell, which leaves three slices
// from four points.
TEST_F(Graph, BarsLinesAndPiesFromTheSameSelection)
{
    open("품목", "수량", {{"A", "60"}, {"B", "39.5"}, {"C", "0.5"}, {"D", "0"}});
    EXPECT_EQ(g().fnGraph_Kind(), kGraphBar);
    EXPECT_EQ(g().shownPointCount(), 4);
    // The chart's colours and the side list must agree; row r of the list belongs to malColor[r -
    // 1].
    EXPECT_EQ(g().shownPointColors(), g().malColor);
    EXPECT_EQ(sideBack(1, 2), g().malColor[1]);
    EXPECT_EQ(g().valueLabelTexts(), (QStringList{"60.00", "39.50", "0.50", "0.00"}));

    g().optType[0]->setValue(true);
    EXPECT_EQ(g().fnGraph_Kind(), kGraphLine);
    EXPECT_EQ(g().shownPointCount(), 4);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(sideBack(1, r), g().mlLineColor);
    EXPECT_EQ(g().chkViewValue->Value(), 0); // the line's defaults
    EXPECT_EQ(g().chkView3D->Value(), 0);
    EXPECT_EQ(g().chkViewCross->Value(), 1);

    g().optType[2]->setValue(true);
    EXPECT_EQ(g().fnGraph_Kind(), kGraphPie);
    EXPECT_EQ(g().shownPointCount(), 3); // 60, 39.5 and the others group
    const std::vector<QColor> colours = g().shownPointColors();
    EXPECT_EQ(colours.back(), QColor(Qt::white));
    EXPECT_EQ(sideBack(1, 3), QColor(Qt::white));
    EXPECT_EQ(sideBack(1, 4), QColor(Qt::black));
    EXPECT_FALSE(g().lblRemPie->isHidden());
    EXPECT_EQ(g().lblRemPie->text(),
              "※ [주] : 비율이 1% 이하인 값은 기타로 표시, 0 이거나 0 보다 작은값은 표시 않됨");
    EXPECT_EQ(g().cboValueType->Text(), "X값 Y값");
    EXPECT_FALSE(g().chkViewCross->isEnabled());
    // Value labels show again here although the line chart had switched them off, so choosing the
    // pie turned them back on.
    EXPECT_EQ(g().valueLabelTexts(), (QStringList{"A 60.00", "B 39.50", "기타 0.50"}));
}

// The bars are drawn without an outline, in the 3D view as flat: the old chart switched the bars'
// outlines off, and its 3D bars took their depth from their shaded sides alone.
TEST_F(Graph, BarsHaveNoOutlineInEitherView)
{
    open("품목", "수량", {{"A", "60"}, {"B", "39.5"}});
    for (const int view3D : {1, 0}) {
        g().chkView3D->setValue(view3D);
        int bars = 0;
        // Each bar is an area series of its own, so two points must give two of them. The count
        // also keeps the test from passing when no area series is found and no outline is checked.
        for (QAbstractSeries* s : g().findChild<QChartView*>()->chart()->series())
            if (auto* area = qobject_cast<QAreaSeries*>(s)) {
                ++bars;
                EXPECT_EQ(area->pen().style(), Qt::NoPen) << "3D " << view3D;
            }
        EXPECT_EQ(bars, 2) << "3D " << view3D;
    }
}

// The Y axis's labels, each tick's value in the axis's own format, read from the chart shown.
QStringList yAxisLabels(FrmSSGraph& window)
{
    QStringList out;
    for (QAbstractAxis* a : window.findChild<QChartView*>()->chart()->axes(Qt::Vertical)) {
        auto* axis = qobject_cast<QValueAxis*>(a);
        if (!axis || axis->tickType() != QValueAxis::TicksDynamic) continue;
        // Number of steps from the anchor to the first tick not below the minimum. With a minimum
        // of -12, an anchor of 0 and an interval of 500, -0.024 rounds up to 0, so the first label
        // is 0. The small subtraction keeps rounding error from skipping a tick that lies on the
        // minimum.
        const double first = std::ceil((axis->min() - axis->tickAnchor()) / axis->tickInterval() - 1e-9);
        // Adding the interval again and again gathers rounding error, so the upper bound has a
        // tolerance that keeps a tick lying on the maximum. Values next to zero are printed as
        // exactly 0 so that no label reads as minus zero.
        for (double v = axis->tickAnchor() + first * axis->tickInterval(); v <= axis->max() + 1e-9; v += axis->tickInterval())
            out << QString::asprintf(axis->labelFormat().toLatin1().constData(), std::abs(v) < 1e-12 ? 0.0 : v);
    }
    return out;
}

// Whatever the range of the values, the Y axis's labels are all different, in order, from a
// handful of round steps: an all-zero selection or a small range no longer reads "0 0 1 1 1".
TEST_F(Graph, TheYAxisLabelsAreRoundStepsAllDifferent)
{
    const struct {
        const char* what;
        std::vector<QStringList> rows;
        QStringList labels;
    } cases[] = {
        {"all zero", {{"A", "0"}, {"B", "0"}}, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        {"up to three", {{"A", "3"}, {"B", "1"}}, {"0", "1", "2", "3"}},
        {"thousands with a negative", {{"A", "1244.5"}, {"B", "-12"}}, {"0", "500", "1000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open("품목", "수량", c.rows);
        const QStringList labels = yAxisLabels(g());
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
    }
}

// The total is -100, so A has a share of 120 % and B one of -20 %. The sign of the share decides,
// not that of the value: the negative A is drawn and the positive B is left out. With no others
// slice, the note mentions the left-out values alone.
TEST_F(Graph, PieOfANegativeTotal)
{
    g().optType[2]->setValue(true);
    open("품목", "수량", {{"A", "-120"}, {"B", "20"}});
    EXPECT_EQ(g().shownPointCount(), 1);
    EXPECT_EQ(sideText(3, 1), "120.00%");
    EXPECT_EQ(sideBack(1, 2), QColor(Qt::black));
    EXPECT_EQ(g().lblRemPie->text(), "※ [주] : 0 이거나 0 보다 작은값은 표시 않됨");
}

// The limit is inclusive: 1 of 100 already counts as others. No value is zero or below, so the
// note lacks its second half.
TEST_F(Graph, AShareOfExactlyOnePercentGoesToTheOthers)
{
    g().optType[2]->setValue(true);
    open("품목", "수량", {{"A", "99"}, {"B", "1"}});
    EXPECT_EQ(sideBack(1, 2), QColor(Qt::white));
    EXPECT_EQ(g().lblRemPie->text(), "※ [주] : 비율이 1% 이하인 값은 기타로 표시");
}

TEST_F(Graph, ValueLabelStylesAndFormats)
{
    open("품목", "수량", {{"A", "75"}, {"B", "25"}});
    // The first list picks the number format, here one decimal, and the second the parts of the
    // label. Entry 6 gives name, share and total, entry 1 the share alone.
    g().cboValueRatio->setListIndex(1);
    g().cboValueType->setListIndex(6);
    EXPECT_EQ(g().valueLabelTexts(), (QStringList{"A 75.0% 100.0", "B 25.0% 100.0"}));
    g().cboValueType->setListIndex(1);
    EXPECT_EQ(g().valueLabelTexts(), (QStringList{"75.0%", "25.0%"}));
    g().chkViewValue->setValue(0);
    EXPECT_TRUE(g().valueLabelTexts().isEmpty());
    EXPECT_FALSE(g().cboValueType->isEnabled());
    g().chkViewValue->setValue(1);
    // Closing the window does not reset these lists, so they are set back for the tests that
    // follow.
    g().cboValueRatio->setListIndex(2);
    g().cboValueType->setListIndex(0);
}

// Scroll positions count from 0 and the labels from 1. With 40 points and 15 on a page the last
// start is 40 - 15 = 25, shown as 26.
TEST_F(Graph, PagesOfFifteenPoints)
{
    openPoints(40);
    EXPECT_EQ(g().pageSize(), 15);
    EXPECT_EQ(g().sclScroll->maximum(), 25);
    EXPECT_EQ(g().lblScroll[1]->text(), "26");
    EXPECT_EQ(g().shownPointCount(), 15);
    g().sclScroll->setValue(20);
    // Button 4 goes a page forward: 20 + 15 = 35 is cut to 25. Button 1 goes a page back, and from
    // 10 it stops at 0. Buttons 0 and 5 jump to the start and the end.
    g().sbGraph_ScrollStep(4);
    EXPECT_EQ(g().sclScroll->Value(), 25);
    EXPECT_EQ(g().miScrollLast, 25);
    EXPECT_EQ(g().lblScroll[0]->text(), "26");
    g().cmdScroll_MouseUp();
    g().sclScroll->setValue(10);
    g().sbGraph_ScrollStep(1);
    EXPECT_EQ(g().sclScroll->Value(), 0);
    g().cmdScroll_MouseUp();
    g().sbGraph_ScrollStep(5);
    EXPECT_EQ(g().sclScroll->Value(), 25);
    EXPECT_FALSE(g().tmeScroll->isActive()); // the ends never repeat
    g().sbGraph_ScrollStep(0);
    EXPECT_EQ(g().sclScroll->Value(), 0);
}

// With fewer points than a page holds, the page shrinks to the 10 points and there is nothing to
// scroll, so buttons 1 to 5 must not start the repeat timer.
TEST_F(Graph, FewPointsLimitThePageSize)
{
    openPoints(10);
    EXPECT_EQ(g().pageSize(), 10);
    EXPECT_EQ(g().sclScroll->maximum(), 0);
    for (int i = 1; i <= 5; ++i) {
        g().sbGraph_ScrollStep(i);
        EXPECT_FALSE(g().tmeScroll->isActive()) << i;
    }
    g().sbGraph_ScrollStep(7);
    EXPECT_EQ(g().pageSize(), 10);
    // Button 6 takes one point off the page. Nine steps lead from 10 to 1 and the other three must
    // leave it there. The release after each step ends the repeat that a press may have started.
    for (int i = 0; i < 12; ++i) {
        g().sbGraph_ScrollStep(6);
        g().cmdScroll_MouseUp();
    }
    EXPECT_EQ(g().pageSize(), 1);
    EXPECT_EQ(g().shownPointCount(), 1);
    g().cmdScroll_Click(9);
    // Button 9 goes back to the usual 15, here cut to the 10 points there are.
    EXPECT_EQ(g().pageSize(), 10); // at most the number of points
}

// Button 8 asks for all 2000 points but gets 1000, so the scroll range is 2000 - 1000 = 1000 and
// the rest stays reachable.
TEST_F(Graph, AllPointsAreAtMostAThousand)
{
    openPoints(2000);
    g().cmdScroll_Click(8);
    EXPECT_EQ(g().pageSize(), 1000);
    EXPECT_EQ(g().sclScroll->maximum(), 1000);
}

// "All points" and "draw again" act on the click of the mouse, after the release has given the
// chart the focus: the release may not take the press away from the button.
TEST_F(Graph, AllAndAgainTakeAMouseClick)
{
    openPoints(40);
    g().show();
    g().activateWindow();
    // A widget has the focus only in the active window, so the focus check below depends on this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g()));
    const struct {
        int button;
        int pageSize;
    } clicks[] = {{8, 40}, {9, 15}};
    for (const auto& c : clicks) {
        QTest::mouseClick(g().cmdScroll[std::size_t(c.button)], Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(g().pageSize(), c.pageSize) << c.button;
        EXPECT_TRUE(g().chtGraph->hasFocus()) << c.button;
    }
}

// The press itself moves one point at once and starts the timer with a long first wait of 450 ms;
// the first tick shortens it to 60. The pressed button's number is kept in the scroll bar's tag,
// and releasing clears the tag and restores the long wait. The timer handler is called by hand, so
// the test does not depend on real time.
TEST_F(Graph, HeldButtonsRepeat)
{
    openPoints(100);
    g().cmdScroll_MouseDown(3, vbLeftButton);
    EXPECT_EQ(g().sclScroll->Value(), 1);
    EXPECT_TRUE(g().tmeScroll->isActive());
    EXPECT_EQ(g().tmeScroll->interval(), 450);
    EXPECT_EQ(controls::Tag(g().sclScroll), "3");
    g().tmeScroll_Timer();
    EXPECT_EQ(g().tmeScroll->interval(), 60);
    EXPECT_EQ(g().sclScroll->Value(), 2);
    g().cmdScroll_MouseUp();
    EXPECT_FALSE(g().tmeScroll->isActive());
    EXPECT_EQ(g().tmeScroll->interval(), 450);
    EXPECT_EQ(controls::Tag(g().sclScroll), "");
}

// For a pie the scroll bar holds the start angle, 0 to 359 degrees, so button 4 turns it by 45 and
// button 1 turns it back. Buttons 6 to 8 change the number of points on a page, which has no
// meaning here, and are disabled.
TEST_F(Graph, PieTurnsInsteadOfPaging)
{
    g().optType[2]->setValue(true);
    openPoints(40);
    EXPECT_EQ(g().sclScroll->maximum(), 359);
    EXPECT_EQ(g().lblScroll[2]->text(), "");
    for (int i : {6, 7, 8})
        EXPECT_FALSE(g().cmdScroll[std::size_t(i)]->isEnabled());
    g().sbGraph_ScrollStep(4);
    EXPECT_EQ(g().sclScroll->Value(), 45);
    auto* pie = qobject_cast<QPieSeries*>(g().chart()->series().value(0));
    ASSERT_NE(pie, nullptr);
    EXPECT_DOUBLE_EQ(pie->pieStartAngle(), 45);
    g().sbGraph_ScrollStep(1);
    EXPECT_EQ(g().sclScroll->Value(), 0);
    g().cmdScroll_MouseUp();
}

// The first call marks row 2 so that the second shows the old mark being removed. X is padded to
// the width of the Y text, 3 to the five characters of 1,234, which lines the two up. A point
// number past the end, 99, is taken as the last row, 5.
TEST_F(Graph, CrosshairReadsThePointAndHighlightsItsRow)
{
    open("품목", "수량", {{"A", "10"}, {"B", "20"}, {"C", "1234.4"}, {"D", "5"}, {"E", "7"}});
    g().sbGraph_CrossText("2", "100");
    g().sbGraph_CrossText("3", "1,234");
    EXPECT_EQ(g().lblViewCross[0]->text(), "X:     3 (C)");
    EXPECT_EQ(g().lblViewCross[1]->text(), "Y: 1,234 (1,234.40)");
    EXPECT_EQ(sideBack(2, 3), QColor(255, 192, 192));
    EXPECT_EQ(sideBack(4, 3), QColor(255, 192, 192));
    EXPECT_EQ(sideBack(2, 2), QColor(Qt::white));
    EXPECT_EQ(g().mvCrossRow, 3);
    g().sbGraph_CrossText("99", "1");
    EXPECT_EQ(g().mvCrossRow, 5);
    g().sbGraph_CrossShow(false);
    EXPECT_EQ(sideBack(2, 5), QColor(Qt::white));
}

TEST_F(Graph, PointerOverThePlotMapsToAPoint)
{
    open("품목", "수량", {{"A", "10"}, {"B", "20"}, {"C", "30"}});
    g().chtGraph->resize(600, 400);
    g().show();
    // The chart needs its layout before chart values can be turned into positions.
    QCoreApplication::processEvents();
    QChart* chart = g().chart();
    // Points stand at 0, 1, 2 on the X axis, so 1 is B, read out as number 2. The position is
    // taken from chart values to the chart, on to the scene and then to the view, whose
    // coordinates the mouse handler expects.
    const QPointF at = chart->mapToPosition(QPointF(1, 5), chart->series().value(0));
    const QPoint view = g().chtGraph->mapFromScene(chart->mapToScene(at));
    g().chtGraph_MouseMove(view.x(), view.y());
    EXPECT_TRUE(g().fmeViewCross->isVisible());
    EXPECT_TRUE(g().lblViewCross[0]->text().startsWith("X: 2 (B)")) << g().lblViewCross[0]->text().toStdString();
    g().chtGraph_Click();
    EXPECT_EQ(g().SS_TXT->TopRow(), 1);
}

// What a double click recolours depends on the chart kind. In a bar chart it is the clicked row's
// point, row 2 being malColor[1]. In a line chart it is the whole line, so a click in row 1 also
// changes row 3. In a pie a row of the others slice is refused with a message, here C with 0.5 %.
TEST_F(Graph, DoubleClickingAColourCellRecolours)
{
    open("품목", "수량", {{"A", "60"}, {"B", "39.5"}, {"C", "0.5"}});
    dialogs.answerColor(QColor(10, 20, 30));
    g().SS_TXT_DblClick(1, 2);
    EXPECT_EQ(g().malColor[1], QColor(10, 20, 30));
    EXPECT_EQ(g().shownPointColors()[1], QColor(10, 20, 30));
    EXPECT_EQ(sideBack(1, 2), QColor(10, 20, 30));

    g().optType[2]->setValue(true);
    std::vector<BoxSeen> seen;
    answerBox(dialogs, 1, &seen);
    g().SS_TXT_DblClick(1, 3);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "색지정을 할 수 없습니다.");
    EXPECT_EQ(seen[0].lines,
              (QStringList{"그래프에서 기타로 표시되는 영역의 색은 백색이며,", "다른색으로 지정을 할 수 없습니다."}));

    g().optType[0]->setValue(true);
    dialogs.answerColor(QColor(200, 0, 0));
    g().SS_TXT_DblClick(1, 1);
    EXPECT_EQ(g().mlLineColor, QColor(200, 0, 0));
    EXPECT_EQ(sideBack(1, 3), QColor(200, 0, 0));
    dialogs.answerColor(std::nullopt); // cancelled: nothing changes
    g().SS_TXT_DblClick(1, 1);
    EXPECT_EQ(g().mlLineColor, QColor(200, 0, 0));
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    // The line colour belongs to the shared window and would otherwise carry over into later
    // tests.
    g().mlLineColor = QColor(255, 255, 0);
}

TEST_F(Graph, SavesAPictureAndAsksBeforeReplacing)
{
    QTemporaryDir dir;
    open("품목", "수량", {{"A", "60"}, {"B", "40"}});
    const QString file = dir.filePath("chart.jpg");
    std::vector<BoxSeen> seen;
    dialogs.answerSave(file);
    answerBox(dialogs, 1, &seen);
    g().cmdSaveJPG_Click();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "자료가 저장되었습니다.");
    EXPECT_EQ(seen[0].lines.last(), "경로 : " + file);
    QImage picture(file);
    EXPECT_EQ(picture.size(), g().chtGraph->size());
    EXPECT_EQ(dialogs.shown()[0].filter, "Excel File (*.jpg)");

    // The file's time of writing shows whether it was touched: after the answer No it must be the
    // same as before.
    const QDateTime written = QFileInfo(file).lastModified();
    dialogs.answerSave(file);
    answerBox(dialogs, kAnswerNo);
    g().cmdSaveJPG_Click();
    EXPECT_EQ(QFileInfo(file).lastModified(), written);
    EXPECT_EQ(g().msSaveDir, dir.path() + "/");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The picture's first folder and its name from the chart's title, and a picture that cannot be
// written: a title holding a path's separators named a folder that is not there, and the refused
// write ended without a word.
TEST_F(Graph, APictureIsNamedWithoutSeparatorsAndANotWrittenOneIsTold)
{
    QTemporaryDir dir;
    struct Case {
        QString x, y;    // the headers the chart's title is made of
        QString offered; // the name the dialog offers after the date
    };
    const Case cases[] = {
        {"단가(원/kg)", "수량", " 단가(원kg) 별 수량.jpg"},
        {"품목", "C:\\<합>|계", " 품목 별 C합계.jpg"},
        {"품목?", "수량", " 품목? 별 수량.jpg"},
    };
    const QString today = platform::Clock::today().toString("yyyyMMdd");
    for (const Case& c : cases) {
        // The window remembers the last folder used. Clearing it makes the dialog start from the
        // first save folder, which the expected path is built on.
        g().msSaveDir.clear();
        open(c.x, c.y, {{"A", "60"}, {"B", "40"}});
        // The dialog is cancelled, so nothing is written and the offered name alone is checked.
        dialogs.answerSave(std::nullopt);
        g().cmdSaveJPG_Click();
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_EQ(dialogs.shown().last().dir, fnFirstSaveFolder() + today + c.offered) << c.x.toStdString();
    }
    std::vector<BoxSeen> seen;
    // The parent folder does not exist, so the write must fail, and the message has to name the
    // full path that was tried.
    dialogs.answerSave(dir.filePath("없는 폴더/chart.jpg"));
    answerBox(dialogs, 1, &seen);
    g().cmdSaveJPG_Click();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "저장을 실패하였습니다.");
    EXPECT_EQ(seen[0].lines.last(), "경로 : " + dir.filePath("없는 폴더/chart.jpg"));
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(Graph, PrintsLandscape)
{
    QTemporaryDir dir;
    open("품목", "수량", {{"A", "60"}, {"B", "40"}});
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("chart.pdf"));
    g().printChart(printer);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    // A size above 1000 bytes shows that a page was really written and not just an empty file.
    EXPECT_GT(QFileInfo(dir.filePath("chart.pdf")).size(), 1000);
}

TEST_F(Graph, ReopeningRestoresTheSizeAndClosingKeepsTheOptions)
{
    open("품목", "수량", {{"A", "1"}});
    g().resize(700, 500);
    g().optType[0]->setValue(true);
    g().close();
    EXPECT_FALSE(g().isVisible());
    EXPECT_TRUE(g().masLabel.isEmpty());
    open("품목", "수량", {{"A", "1"}});
    // Sizes are in twips, 15 to a pixel. Dividing and multiplying by 15 in whole numbers cuts to
    // full pixels: 9945 / 15 is 663 and gives 9945 again.
    EXPECT_EQ(controls::twipsWidth(&g()), 15000 / 15 * 15);
    EXPECT_EQ(controls::twipsHeight(&g()), 9945 / 15 * 15);
    EXPECT_EQ(g().fnGraph_Kind(), kGraphLine);
    // The close button stands 45 from the option bar's right end at top 60, the editor's button
    // 15 to its left.
    const int barWidth = g().picOption->ScaleWidth();
    EXPECT_EQ(controls::twipsTop(g().cmdClose), 60);
    EXPECT_EQ(barWidth - controls::twipsLeft(g().cmdClose) - controls::twipsWidth(g().cmdClose), 45);
    EXPECT_EQ(controls::twipsTop(g().cmdShowEdit), 60);
    EXPECT_EQ(controls::twipsLeft(g().cmdClose) - controls::twipsLeft(g().cmdShowEdit) - controls::twipsWidth(g().cmdShowEdit), 15);
}

TEST_F(Graph, F1OnTheCloseButtonShowsTheEditor)
{
    open("품목", "수량", {{"A", "1"}});
    EXPECT_TRUE(g().cmdShowEdit->isHidden());
    g().cmdCLOSE_KeyDown(vbKeyF1);
    EXPECT_FALSE(g().cmdShowEdit->isHidden());
    // The answer is queued first because the click opens the dialog, and the new title size is
    // read straight after it.
    dialogs.answerWindow([](QDialog& d) { d.findChild<QSpinBox*>("titleSize")->setValue(20); });
    g().cmdShowEdit_Click();
    EXPECT_EQ(g().chart()->titleFont().pointSize(), 20);
    g().cmdCLOSE_KeyDown(vbKeyF1);
    EXPECT_TRUE(g().cmdShowEdit->isHidden());
}

} // namespace

// The query frame on KNTQ0210: the layout at the twips of the screen's design and when shrunk,
// gbQueryBusy held only while a query runs, and a result past 32,767 rows filled whole with the
// navigator counting it; the wait panel of the yarn screens.
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QLabel>
#include <QScrollBar>
#include <iostream>

#include "app/globals.h"
#include "pointer_at_boxes.h"
#include "app/shell/main_window.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/spread.h"
#include "db/registry.h"
#include "controls/twips.h"
#include "queries/yarn/issues/KNTQ0210.h"
#include "queries/yarn/issues/floor_return_list.h"
#include "queries/yarn/issues/floor_return_fixture.h"
#include "queries/yarn/issues/issue_list.h"
#include "queries/yarn/issues/issue_return_history.h"
#include "queries/yarn/receipts/receipt_list.h"

namespace {

using queries::QueryFrameShape;
using queries::TwipsRect;

TEST(QueryFrameLayout, FollowsTheScreensInnerSize)
{
    QueryFrameShape plain; // KNTQ0210's frame
    plain.gridLeft = 120;
    QueryFrameShape totals = plain; // a frame with the totals grid under its grid
    totals.panelHeight = 2235;
    totals.gridLeft = 90;
    totals.totals = true;
    totals.navFootHeight = 1380;
    const struct {
        const char* what;
        const QueryFrameShape* shape;
        int width, height;
        TwipsRect panel2, grid, navigator, totals;
        int foot, scroll;
    } cases[] = {
        {"the designed size", &plain, 15240, 9300, {45, 1620, 15150, 7590}, {120, 270, 14970, 7230}, {14710, 270, 350, 7230}, {},
         5730, 5360},
        {"with totals", &totals, 15270, 9300, {45, 2325, 15180, 6885}, {90, 270, 15000, 6195}, {14740, 270, 350, 6195},
         {90, 6455, 15000, 330}, 4815, 4325},
        {"shrunk below the panels", &plain, 3000, 1200, {45, 1620, 2910, -510}, {120, 270, 2730, -870}, {2470, 270, 350, -870}, {},
         -2370, -2740},
    };
    for (const auto& c : cases) {
        const queries::QueryFrameLayout l = queries::fnQueryFrameLayout(*c.shape, c.width, c.height);
        EXPECT_EQ(l.panel1, (TwipsRect{45, 45, c.width - 90, c.shape->panelHeight})) << c.what;
        EXPECT_EQ(l.panel2, c.panel2) << c.what;
        EXPECT_EQ(l.grid, c.grid) << c.what;
        EXPECT_EQ(l.navigator, c.navigator) << c.what;
        EXPECT_EQ(l.totals, c.totals) << c.what;
        EXPECT_EQ(l.navFootTop, c.foot) << c.what;
        EXPECT_EQ(l.navScrollHeight, c.scroll) << c.what;
    }
}

class QueryFrameRuns : public queriestest::FloorReturns {};

TEST_F(QueryFrameRuns, HoldsTheBusyFlagOnlyWhileItQueries)
{
    auto* s = open<KNTQ0210>("KNTQ0210");
    ASSERT_NE(s, nullptr);
    s->cFromDate->setText("2031/03/01");
    s->cToDate->setText("2031/03/31");
    // The procedure as the query finds it, noting the flag, then the real one.
    std::optional<bool> during;
    db::Registry::instance().addProcedure("KNTQ0210", [&](db::ProcedureContext& ctx) {
        during = gbQueryBusy;
        ctx.addQuery("SELECT 'R9', '', '', '', '', '', 1, 1, '', '2031/03/09', 'BOX', ''");
    });
    EXPECT_FALSE(gbQueryBusy);
    s->Data_Query();
    queries::registerFloorReturnProcedures(db::Registry::instance());
    EXPECT_EQ(during, std::optional<bool>(true));
    EXPECT_FALSE(gbQueryBusy);
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS->GetText(1, 1), "R9");
}

TEST_F(QueryFrameRuns, CountsPastTheSixteenBitRowCounter)
{
    ASSERT_TRUE(exec("CREATE TABLE DIGITS (N INT)"));
    ASSERT_TRUE(exec("INSERT INTO DIGITS (N) VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9)"));
    ASSERT_TRUE(exec("INSERT INTO MK_JANSA (PAPER_NO, IPGO_DATE, PO_NO, COM_CODE) VALUES ('RW', '2031/04/10', '3103000001', '0002')"));
    // 40,000 boxes of one document, each of a lot of its own: a row each.
    ASSERT_TRUE(exec("INSERT INTO MK_JANSA_CONTENT (BARCODE, PAPER_NO, IPGO_DATE, YARN_CODE, LOT_NO, IPGO_COM, CG_CODE, BL_CODE, "
                     "JANSA_YN, MACH_CODE, YARN_KG) SELECT 'W' + CAST(A.N * 10000 + B.N * 1000 + C.N * 100 + D.N * 10 + E.N AS VARCHAR(10)), "
                     "'RW', '2031/04/10', '10001', CAST(A.N * 10000 + B.N * 1000 + C.N * 100 + D.N * 10 + E.N AS VARCHAR(10)), "
                     "'0201', '01', 'A-01', 'N', 'M01', 1 FROM DIGITS A, DIGITS B, DIGITS C, DIGITS D, DIGITS E WHERE A.N < 4"));
    auto* s = open<KNTQ0210>("KNTQ0210");
    ASSERT_NE(s, nullptr);
    s->cFromDate->setText("2031/04/01");
    s->cToDate->setText("2031/04/30");
    QElapsedTimer t;
    t.start();
    s->Data_Query();
    const qint64 ms = t.elapsed();
    EXPECT_EQ(s->SS->MaxRows(), 40000);
    EXPECT_EQ(s->bar.lblSS_COUNT[0]->text(), "40000");
    EXPECT_EQ(s->SS->GetText(1, 40000), "RW");
    EXPECT_TRUE(s->bar.sclSS_MOVE->isEnabled());
    s->bar.sclSS_MOVE->setValue(s->bar.sclSS_MOVE->maximum());
    EXPECT_EQ(s->SS->TopRow(), 40000 - 25);
    EXPECT_EQ(s->bar.lblSS_COUNT[1]->text(), "39975");
    // The time is printed only: the grid's fill has its figure in bench/bench_grid.cpp (BM_GridFillRows).
    std::cout << "40,000 rows queried and filled in " << ms << " ms\n";
    // The reset leaves no count of the last query under the empty row.
    s->Data_Insert();
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->bar.lblSS_COUNT[0]->text(), "1");
    EXPECT_EQ(s->bar.lblSS_COUNT[1]->text(), "1");
    EXPECT_FALSE(s->bar.sclSS_MOVE->isEnabled());
}

// Counts the paint events of the widget it watches.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(int& paints) : paints_(paints) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++paints_;
        return false;
    }

private:
    int& paints_;
};

// The yarn screens whose query shows the hourglass and the wait panel: the panel by its name,
// hidden until a query sends its statement, shown and painted when it does, hidden again after
// it; at the place of the design, or centred in the screen on every resize (KNTQ0211).
// Each yarn query screen opened at its designed inner size stands its condition panel and its grid
// where its design puts them.
TEST_F(QueryFrameRuns, TheConditionPanelAndTheGridStandAtTheDesignedPlaces)
{
    const struct {
        const char* screen;
        int innerWidth, panelHeight, gridLeft;
    } cases[] = {
        {"KNTQ0210", 15240, 1530, 120},
        {"KNTQ0211", 15270, 2235, 90},
        {"KNTQ0201_2", 15240, 2040, 90},
        {"KNTQ0210_2", 15240, 1995, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        auto* s = open<queries::QueryFrame>(c.screen);
        ASSERT_NE(s, nullptr);
        QWidget* window = s->subWindow() ? qobject_cast<QWidget*>(s->subWindow()) : static_cast<QWidget*>(s);
        window->resize(window->size() - s->size() + QSize(controls::twipsToPixels(c.innerWidth), controls::twipsToPixels(9300)));
        QApplication::processEvents();
        auto* panel = s->findChild<QWidget*>(QStringLiteral("xPanel1"));
        auto* grid = s->findChild<QWidget*>(QStringLiteral("SS"));
        ASSERT_TRUE(panel && grid);
        EXPECT_EQ(controls::twipsHeight(panel), c.panelHeight);
        EXPECT_EQ(controls::twipsTop(grid), 270);
        EXPECT_EQ(controls::twipsLeft(grid), c.gridLeft);
        s->Data_Exit();
    }
}

TEST_F(QueryFrameRuns, TheWaitPanelShowsWhileTheStatementRuns)
{
    const struct {
        const char* screen;
        const char* panel;
        bool centred;
        void (*procedures)(db::Registry&);
    } cases[] = {
        {"KNTQ0211", "xPanel3", true, queries::registerIssueListProcedures},
        {"KNTQ0201_2", "xPanel3", false, queries::registerReceiptListProcedures},
        {"KNTQ0210_2", "xPanel4", false, queries::registerIssueReturnProcedures},
    };
    gfrmMain->resize(1440, 900);
    gfrmMain->show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        auto* s = open<queries::QueryFrame>(c.screen);
        ASSERT_NE(s, nullptr);
        auto* panel = s->findChild<QWidget*>(QLatin1String(c.panel));
        ASSERT_NE(panel, nullptr) << "the screen has its wait panel";
        EXPECT_FALSE(panel->isVisibleTo(s));
        QStringList texts;
        for (const QLabel* l : panel->findChildren<QLabel*>()) texts << l->text();
        EXPECT_TRUE(texts.contains("조회중입니다.") && texts.contains("잠시만 기다려 주십시오.")) << texts.join('|').toStdString();
        // the procedure as the query finds it, noting the panel (shown and painted) and the
        // pointer, no rows
        int paints = 0;
        PaintCounter counter(paints);
        panel->installEventFilter(&counter);
        std::optional<bool> shown, hourglass, painted;
        db::Registry::instance().addProcedure(c.screen, [&](db::ProcedureContext& ctx) {
            shown = panel->isVisibleTo(s);
            painted = paints > 0;
            hourglass = pointertest::hourglassShown();
            ctx.addQuery("SELECT '' AS A WHERE 1 = 0");
        });
        s->Data_Query();
        c.procedures(db::Registry::instance());
        EXPECT_EQ(shown, std::optional<bool>(true));
        EXPECT_EQ(painted, std::optional<bool>(true)) << "painted before the statement, not only asked to be";
        EXPECT_EQ(hourglass, std::optional<bool>(true));
        panel->removeEventFilter(&counter);
        EXPECT_FALSE(panel->isVisibleTo(s));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        QWidget* window = s->subWindow() ? qobject_cast<QWidget*>(s->subWindow()) : static_cast<QWidget*>(s);
        for (const QSize size : {QSize(1100, 700), QSize(800, 560)}) {
            window->resize(size);
            QApplication::processEvents();
            const int w = controls::pixelsToTwips(s->width()) - 90, h = controls::pixelsToTwips(s->height()) - 90;
            const QPoint twips = c.centred ? QPoint((w - 5640) / 2, (h - 2760) / 2) : QPoint(4800, 3270);
            EXPECT_EQ(panel->pos(), QPoint(controls::twipsToPixels(twips.x()), controls::twipsToPixels(twips.y()))) << size.width();
            EXPECT_EQ(panel->size(), QSize(controls::twipsToPixels(5640), controls::twipsToPixels(2760)));
        }
        s->Data_Exit();
    }
}

} // namespace

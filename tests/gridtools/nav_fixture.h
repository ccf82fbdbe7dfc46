/*
 * Builds a query screen around a grid navigator and runs it in the shell's main window for the
 * tests. The constructor makes the controls, Form_Load binds them to SSNav, sets up the columns
 * and connects the hooks, and fill() then plays a query. NavSuite lets a derived suite change the
 * settings in configure() before it loads the screen, because rowHeightMode, fixedPageRows and
 * followSheet are read only in Form_Load. mode and panelHeight are read through the hooks at each
 * call, so a test may change them later.
 */
#pragma once
// A query screen with a navigator, set up as the screen contract says, inside the main window of a
// running shell: six columns, a totals grid, the page size from the grid's height.
#include <QApplication>
#include <QPointer>
#include <QTest>

#include "app/globals.h"
#include "app/shell/main_window.h"
#include "app/screen.h"
#include "controls/boxes/float_box.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "gridtools/ss_scroll.h"
#include "grid_test_support.h"

class NavTestScreen : public Screen {
public:
    NavTestScreen() : Screen(QStringLiteral("KNTQTEST"))
    {
        setCaption(QStringLiteral("시험 현황"));
        panel = new xPanel(this);
        sbSSNav_CreateControls(panel, true);
    }

    GridNavInfo SSNav;
    GridNavHooks hooks;
    // Compared with "조회" by the queryMode hook. It starts as "추가", and fill() switches it, so the
    // go-to box stays shut before a query.
    QString mode = QStringLiteral("추가");
    xPanel* panel;
    // In twips. It decides how many rows fit: 3743 gives a page of 11 rows.
    int panelHeight = 6000;
    int stretchCol = 3;
    int rowHeightMode = 0;
    // Used with rowHeightMode -1: 7 makes a page of 7 rows, and a page step from row 20 then goes
    // to 26, keeping one row in view.
    int fixedPageRows = 0;
    bool followSheet = true;
    bool resetOnExit = false; // Data_Exit releases the navigator before the unload, as some screens do
    QStringList columnInits; // option texts of every run of the column set-up

    void Form_Load() override
    {
        SSNav.HasSum = true;
        SSNav.SumRows = 1;
        SSNav.HeaderRows = 1;
        SSNav.ColCount = 6;
        SSNav.LockColor = true;
        SSNav.RowHeightMode = rowHeightMode;
        SSNav.FixedPageRows = fixedPageRows;
        sbSSNav_Bind(panel, SSNav, 0);
        sbSSNav_InitButtons(SSNav);
        place();
        sbSSNav_ColumnInit(QStringLiteral("111"));
        sbSSNav_ClearRows(SSNav, 1);
        // The hooks capture this, so they must not be called once the screen is gone.
        hooks.queryMode = [this] { return mode == QStringLiteral("조회"); };
        hooks.columnInit = [this](const QString& o) { sbSSNav_ColumnInit(o); };
        hooks.panelHeight = [this] { return panelHeight; };
        hooks.caption = [this] { return Caption(); };
        hooks.graphX1 = 2;
        hooks.graphX2 = 3;
        hooks.graphY1 = 4;
        hooks.graphY2 = 5;
        hooks.graphDefault = QStringLiteral("[1]2,5");
        hooks.followSheet = followSheet;
        sbSSNav_Connect(SSNav, hooks);
    }

    // A held button leaves its step name, such as PDN, in the bar's Tag, and this repeats that
    // step. After the release the Tag is empty, and an empty step goes to the first row.
    void sbSS_MOVE_AUTO() override { sbSSNav_Move(SSNav, controls::Tag(SSNav.sclSS_MOVE)); }

    void Data_Exit() override
    {
        if (resetOnExit)
            sbSSNav_Reset(SSNav);
    }

    void place()
    {
        controls::setTwips(panel, 0, 0, 15000, panelHeight);
        // The width is 14490: the panel's 15000 less the 345 strip and two margins of 90, plus one
        // pixel of 15 twips. The height of 3000 is provisional, as sbSSNav_Layout fits the grid to
        // panelHeight.
        controls::setTwips(SSNav.SS, 90, 90, 15000 - 345 - 180 + 15, 3000);
        controls::setTwips(SSNav.picSS_BACK, 0, 0, 345, 3000);
        sbSSNav_ArrangeStrip(SSNav);
    }

    // Each character of options switches one part on: column settings, headers, then widths with
    // layout and refresh. Form_Load passes "111" for all three, fill() passes "001" for the last.
    // The string needs at least three characters, since at() does not check the length.
    void sbSSNav_ColumnInit(const QString& options)
    {
        columnInits << options;
        auto& n = SSNav;
        sbSSNav_SetColumn(n, 0, QStringLiteral("NO"), 4, 5, 2, 2, 0, false, true, false, false);
        sbSSNav_SetColumn(n, 1, QStringLiteral("코드"), 4, 5, 2, 2, 2, false, true, false, false);
        sbSSNav_SetColumn(n, 2, QStringLiteral("거래처"), 6, 5, 0, 2, 2, false, true, false, true);
        sbSSNav_SetColumn(n, 3, QStringLiteral("품목"), 10, 1, 0, 2, 0, false, false, false, false);
        sbSSNav_SetColumn(n, 4, QStringLiteral("수량"), 5, 13, 1, 2, 0, false, true, true, false);
        sbSSNav_SetColumn(n, 5, QStringLiteral("중량(kg)"), 6, 132, 1, 2, 0, false, true, false, false);
        sbSSNav_SetColumn(n, 6, QStringLiteral("비고"), 8, 5, 0, 2, 0, false, true, false, false);
        if (options.at(0) == QLatin1Char('1'))
            sbSSNav_ApplyColumns(n);
        if (options.at(1) == QLatin1Char('1'))
            sbSSNav_ApplyHeaders(n);
        if (options.at(2) == QLatin1Char('1')) {
            sbSSNav_ColWidthMode(n, stretchCol);
            sbSSNav_Layout(n, panelHeight);
            sbSSNav_Refresh(n);
        }
    }

    // The query: `rows` rows, totals in the totals grid, the mode "조회".
    void fill(int rows)
    {
        sbSSNav_ClearRows(SSNav, 0);
        sbSSNav_Disable(SSNav);
        fpSpread& ss = *SSNav.SS;
        int r = 0;
        ss.FillRows(1, rows, [&](std::vector<QString>& f) {
            ++r;
            // Six fields for columns 1 to 6. Row 8 gives C1, 거래처3, 품목 8, 8, 10.00 and an empty
            // remark.
            f = {QStringLiteral("C%1").arg(r % 7), QStringLiteral("거래처%1").arg(r % 5), QStringLiteral("품목 %1").arg(r),
                 QString::number(r % 50), QString::number(r * 1.25, 'f', 2), QString()};
            return true;
        });
        // Must follow FillRows: the refresh turns the navigator on only when the rows exceed one
        // page.
        sbSSNav_ColumnInit(QStringLiteral("001"));
        mode = QStringLiteral("조회");
        // SetText takes the column, then the row. The totals are fixed texts, not sums of the
        // rows.
        SSNav.SS_SUM->SetText(0, 1, QStringLiteral("합계"));
        SSNav.SS_SUM->SetText(4, 1, QStringLiteral("1234"));
        SSNav.SS_SUM->SetText(5, 1, QStringLiteral("98765.5"));
    }
};

// The test screen loaded and in front in the shell's main window.
class NavSuite : public ShellSuite {
protected:
    static void SetUpTestSuite()
    {
        ShellSuite::SetUpTestSuite();
        shell()->grant(QStringLiteral("KNTQTEST"));
    }
    void SetUp() override
    {
        gfrmMain->resize(1200, 800);
        gfrmMain->show();
        screen = new NavTestScreen;
        configure(*screen);
        gfrmMain->loadScreen(screen);
        screen->SetFocus();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // Stopped first, so that a repeat a test left running cannot step a screen that is
        // closing.
        gfrmMain->timSS_MOVE->stop();
        if (screen)
            screen->Unload();
        QApplication::processEvents();
    }
    // Settings before the screen loads.
    virtual void configure(NavTestScreen&) {}

    GridNavInfo& nav() { return screen->SSNav; }
    int top() { return screen->SSNav.SS->TopRow(); }
    // One step from `from`: the grid's top row, the count box and the bar all show `expected`.
    void expectStep(const char* tag, int from, int expected)
    {
        nav().SS->setTopRow(from);
        // A failure here leaves only this function; the caller's loop goes on with its next case.
        ASSERT_EQ(top(), from) << tag;
        sbSSNav_Move(nav(), QString::fromLatin1(tag));
        EXPECT_EQ(top(), expected) << tag << " from " << from;
        EXPECT_EQ(nav().txtSS_MOVE_NOW->text(), QString::number(expected)) << tag;
        EXPECT_EQ(nav().sclSS_MOVE->Value(), fnSSNav_BarValue(nav(), expected)) << tag;
        // The bar and the grid update each other, so a flag left set would show that a step did
        // not finish its updates.
        EXPECT_FALSE(nav().BarBusy || nav().SheetBusy) << tag;
        gfrmMain->timSS_MOVE->stop();
    }

    QPointer<NavTestScreen> screen; // gone once a test closes it
};

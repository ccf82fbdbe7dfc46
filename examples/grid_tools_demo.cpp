// The grid tools at work inside the main window: a query screen with the navigator strip, the
// totals grid and a year of yarn receipts, the find box, the progress box and the graph window.
//
//   knt-grid-tools-demo [--screenshot <folder>]
//
// With --screenshot the program writes nav.png, find.png, graph_bar.png, graph_pie.png,
// graph_line.png, wait.png and confirm.png into the folder and ends.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>

#include "app/globals.h"
#include "app/shell/main_window.h"
#include "app/screen.h"
#include "app/shell_harness.h"
#include "controls/controls.h"
#include "controls/grid/grid.h"
#include "gridtools/ss_scroll.h"
#include "modules/graph/graph_view.h"
#include "modules/graph/graph_window.h"

namespace {

// Drives one query screen in a real main window with generated rows, with no database read. main
// sets up the shell, loads the screen and calls Data_Query; it then stays in the event loop or, on
// request, lets takeScreenshots walk through the tool windows and quit. The screen owns one
// GridNavInfo, which the sbSSNav_ functions work on. Form_Load has to bind the grids to it before
// Data_Query, which dereferences them. Resizing lays out the same state again.
const char* const kCustomers[] = {"대한섬유", "한국니트", "미래텍스", "동양방적", "서울패브릭", "경기염직"};
const char* const kItems[] = {"면 30수 코마사", "폴리 75D/72F", "레이온 40수", "스판 40D", "나일론 70D", "모달 50수"};

// A query screen of the kind that carries the navigator: conditions above, the grid below.
class YarnLogScreen : public Screen {
public:
    YarnLogScreen() : Screen(QStringLiteral("KNTQDEMO"))
    {
        setCaption(QStringLiteral("원사 입고 현황"));
        conditions = new xPanel(this);
        auto* title = new lTitle(conditions);
        title->setCaption(QStringLiteral("입고일자"));
        controls::setTwips(title, 135, 150, 1200, 300);
        from = new dDate(conditions);
        from->setText(QStringLiteral("2024/01/01"));
        controls::setTwips(from, 1365, 150, 1400, 300);
        to = new dDate(conditions);
        to->setText(QStringLiteral("2024/12/31"));
        controls::setTwips(to, 2850, 150, 1400, 300);
        gridPanel = new xPanel(this);
        sbSSNav_CreateControls(gridPanel, true);
    }

    GridNavInfo SSNav;
    GridNavHooks hooks;
    QString mode = QStringLiteral("추가");
    xPanel* conditions;
    xPanel* gridPanel;
    dDate* from;
    dDate* to;

    void Form_Load() override
    {
        sbSSNav_Init();
        // The lambdas read the screen's state when they are called: queryMode turns true once
        // Data_Query changes mode. They capture this, so they may only be called while the screen
        // lives.
        hooks.queryMode = [this] { return mode == QStringLiteral("조회"); };
        hooks.columnInit = [this](const QString& options) { sbSSNav_ColumnInit(options); };
        hooks.panelHeight = [this] { return controls::twipsHeight(gridPanel); };
        hooks.caption = [this] { return Caption(); };
        hooks.graphX1 = 2;
        hooks.graphX2 = 3;
        hooks.graphY1 = 6;
        hooks.graphY2 = 8;
        hooks.graphDefault = QStringLiteral("[1]2,7");
        sbSSNav_Connect(SSNav, hooks);
    }

    void sbSS_MOVE_AUTO() override { sbSSNav_Move(SSNav, controls::Tag(SSNav.sclSS_MOVE)); }

    // Fills the grid and totals from formulas on the row number, so every run shows the same
    // figures. Row 2 gets 10 + 74 % 41 = 43 boxes, 43 * 22.5 + 0.5 = 968 kg and an amount of 968 *
    // 3150 = 3049200.
    void Data_Query() override
    {
        sbSSNav_ClearRows(SSNav, 0);
        sbSSNav_Disable(SSNav);
        const int rows = 365;
        fpSpread& ss = *SSNav.SS;
        // Redrawing is held off while seven cells are written in each of 365 rows; it has to be
        // switched on again after the loop.
        ss.setReDraw(false);
        ss.setMaxRows(rows);
        double box = 0, kg = 0, amount = 0;
        for (int r = 1; r <= rows; ++r) {
            const QDate day = QDate(2024, 1, 1).addDays(r - 1);
            // Without r / 11 each customer would always get the same item, as both indexes repeat
            // every six rows. Rows 2 and 8 both give customer 2 with item 4, but row 14 gives
            // customer 2 with item (70 + 1) % 6 = 5.
            const int c = (r * 7) % 6, i = (r * 5 + r / 11) % 6;
            const int boxes = 10 + (r * 37) % 41;
            const double weight = boxes * 22.5 + (r % 7) * 0.25;
            ss.SetText(1, r, day.toString(QStringLiteral("yyyy/MM/dd")));
            ss.SetText(2, r, QString::fromUtf8(kCustomers[c]));
            ss.SetText(3, r, QString::fromUtf8(kItems[i]));
            ss.SetText(4, r, QStringLiteral("L%1-%2").arg(day.toString(QStringLiteral("yyMM"))).arg(r % 97, 3, 10, QLatin1Char('0')));
            ss.SetText(5, r, QString::number(boxes));
            ss.SetText(6, r, QString::number(weight, 'f', 2));
            ss.SetText(7, r, QString::number(weight * 3150, 'f', 0));
            box += boxes;
            kg += weight;
            amount += weight * 3150;
        }
        ss.setReDraw(true);
        // Column settings and headers were applied by sbSSNav_Init; with the rows in place only
        // widths and layout are worked out again.
        sbSSNav_ColumnInit(QStringLiteral("001"));
        mode = QStringLiteral("조회");
        fpSpread& sum = *SSNav.SS_SUM;
        sum.SetText(0, 1, QStringLiteral("합계"));
        // The default number format keeps six significant digits, enough for at most 365 * 50 =
        // 18250 boxes. The amount needs the fixed format, since a single row can already reach
        // seven digits.
        sum.SetText(5, 1, QString::number(box));
        sum.SetText(6, 1, QString::number(kg, 'f', 2));
        sum.SetText(7, 1, QString::number(amount, 'f', 0));
        SSNav.Tips[0]->setTipText(QStringLiteral("조회시간 : 2024/12/31 17:30:00\r\n조회건수 : 365 건\r\n소요시간 : 0.12 초"));
    }

    // The order matters: sbSSNav_Setup binds the grids that the column, clearing and placing steps
    // then work on.
    void sbSSNav_Init()
    {
        sbSSNav_Setup(true);
        sbSSNav_ColumnInit(QStringLiteral("111"));
        sbSSNav_ClearRows(SSNav, 1);
        place();
    }

    void sbSSNav_Setup(bool on)
    {
        if (!on) {
            sbSSNav_Reset(SSNav);
            return;
        }
        SSNav.HasSum = true;
        SSNav.SumRows = 1;
        SSNav.HeaderRows = 1;
        // Counts columns 1 to 7; column 0, the row number, comes on top. A new column also needs
        // its entry in sbSSNav_ColumnInit and its cell in Data_Query.
        SSNav.ColCount = 7;
        SSNav.LockColor = true;
        SSNav.RowHeightMode = 0;
        sbSSNav_Bind(gridPanel, SSNav, 0);
        sbSSNav_InitButtons(SSNav);
    }

    // Defines the columns again on each call, then does the steps marked '1' in options: first
    // character column settings, second headers, third widths, layout and refresh. "111" does all,
    // "001" the last group only. All three characters are read, so a shorter string is not
    // allowed.
    void sbSSNav_ColumnInit(const QString& options)
    {
        auto& n = SSNav;
        sbSSNav_SetColumn(n, 0, QStringLiteral("NO"), 4, 5, 2, 2, 0, false, true, false, false);
        sbSSNav_SetColumn(n, 1, QStringLiteral("입고일자"), 8, 5, 2, 2, 2, false, true, false, false);
        sbSSNav_SetColumn(n, 2, QStringLiteral("거래처"), 8, 5, 0, 2, 0, false, true, false, false);
        sbSSNav_SetColumn(n, 3, QStringLiteral("품목"), 12, 5, 0, 2, 0, false, true, false, false);
        sbSSNav_SetColumn(n, 4, QStringLiteral("LOT NO"), 9, 5, 2, 2, 0, false, true, false, false);
        sbSSNav_SetColumn(n, 5, QStringLiteral("수량(BOX)"), 7, 13, 1, 2, 0, false, true, true, false);
        sbSSNav_SetColumn(n, 6, QStringLiteral("중량(kg)"), 9, 132, 1, 2, 0, false, true, false, false);
        sbSSNav_SetColumn(n, 7, QStringLiteral("금액"), 11, 13, 1, 2, 0, false, true, false, false);
        if (options.at(0) == QLatin1Char('1'))
            sbSSNav_ApplyColumns(n);
        if (options.at(1) == QLatin1Char('1'))
            sbSSNav_ApplyHeaders(n);
        if (options.at(2) == QLatin1Char('1')) {
            sbSSNav_ColWidthMode(n, 3);
            sbSSNav_Layout(n, controls::twipsHeight(gridPanel));
            sbSSNav_Refresh(n);
        }
    }

    void place()
    {
        // The lower limits keep the sizes below positive while the screen is still small or has no
        // size: at 6000 by 4000 twips the grid panel comes to 5910 by 3265.
        const int w = std::max(6000, controls::twipsWidth(this)), h = std::max(4000, controls::twipsHeight(this));
        controls::setTwips(conditions, 45, 45, w - 90, 600);
        controls::setTwips(gridPanel, 45, 690, w - 90, h - 735);
        // Takes its width from gridPanel, which must therefore be sized first.
        controls::setTwips(SSNav.SS, 90, 90, controls::twipsWidth(gridPanel) - 345 - 180 + 15, 3000);
        sbSSNav_ArrangeStrip(SSNav);
    }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        Screen::resizeEvent(e);
        // A resize can arrive before Form_Load has bound the grid.
        if (!SSNav.SS)
            return;
        place();
        if (controls::Tag(SSNav.cmdSS_MOVE_REF) == QLatin1String("1")) {
            sbSSNav_ColumnInit(QStringLiteral("001"));
        } else {
            sbSSNav_Layout(SSNav, controls::twipsHeight(gridPanel));
            sbSSNav_Refresh(SSNav);
        }
    }
};

// Keeps handling events for the given time, so that pending paints and timers run before a picture
// is taken; a plain sleep would block them.
void settle(int ms = 300)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void shoot(const QString& folder, const QString& name, QWidget* window = nullptr)
{
    settle();
    // Without a window the whole primary screen is taken, which also catches boxes that lie over
    // the main window as windows of their own.
    const QPixmap picture = window ? window->grab() : QGuiApplication::primaryScreen()->grabWindow(0);
    picture.save(QDir(folder).filePath(name));
}

void takeScreenshots(const QString& folder, YarnLogScreen* screen)
{
    QDir().mkpath(folder);
    GridNavInfo& nav = screen->SSNav;
    sbSSNav_Move(nav, QString::fromLatin1(kStepPageDown));
    sbSSNav_Move(nav, QString::fromLatin1(kStepPageDown));
    sbSSNav_AutoStop(nav); // as when the button is let go
    shoot(folder, QStringLiteral("nav.png"), gfrmMain);

    // Column 3 holds the items, where the text searched for below occurs ("스판 40D").
    nav.SS->SetActiveCell(3, nav.SS->TopRow() + 2);
    FrmSSFind& find = FrmSSFind::instance();
    find.sbSet_SSFind_Init(nav.SS);
    find.move(gfrmMain->geometry().center() + QPoint(120, 20));
    find.cboSSFind->setEditText(QStringLiteral("스판"));
    find.sbSSFind_Next();
    shoot(folder, QStringLiteral("find.png"));
    find.sbSet_SSFind_Close();

    FrmSSGraph& graph = FrmSSGraph::instance();
    // Customers (column 2) against weight (column 6); the later call takes the dates in column 1
    // instead.
    sbSSGraph_Show(nav.SS, 2, 6, screen->Caption(), QString(), QString(), true);
    shoot(folder, QStringLiteral("graph_bar.png"), &graph);
    graph.optType[2]->setValue(true);
    shoot(folder, QStringLiteral("graph_pie.png"), &graph);
    sbSSGraph_Show(nav.SS, 1, 6, screen->Caption(), QString(), QString(), true);
    graph.optType[0]->setValue(true);
    // Calls the handler directly with the middle of the chart, so the picture does not depend on
    // where the real pointer is.
    graph.chtGraph_MouseMove(graph.chtGraph->width() / 2, graph.chtGraph->height() / 2);
    shoot(folder, QStringLiteral("graph_line.png"), &graph);
    graph.sbSet_SSGraph_Close();

    fnProgressBox(kBoxOpen, kBoxPercent, kBoxInformation, QStringLiteral("조회중입니다."),
                  QStringLiteral("데이타베이스에서 데이타를 조회하고 있습니다."), 42.5f, 0, 0);
    shoot(folder, QStringLiteral("wait.png"));
    fnProgressBox(kBoxClose, 0, 0, QString(), QString());

    // a confirmation answers once it has been drawn
    QTimer::singleShot(600, [folder] {
        shoot(folder, QStringLiteral("confirm.png"));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<FrmMsgScr*>(w); box && box->isVisible())
                box->cmdCLOSE_Click(3);
    });
    // The timer above is armed first because this call waits for an answer, which only the timer's
    // click gives.
    fnProgressBox(kBoxOpen, kBoxYesNo, kBoxQuestion, QStringLiteral("초기화를 확인합니다."),
                  QStringLiteral("입력된 조회조건 및 조회된 데이타를 모두\r\n초기화 하시겠습니까?\r\n초기화를 원하시면 예 버튼을 누르십시오."),
                  0, 2, 0);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    controls::installDefaultFont(app);
    ShellHarness shell(QStringLiteral("DEMO"));
    // The same id as the one YarnLogScreen passes to Screen, granted before the screen is loaded.
    shell.grant(QStringLiteral("KNTQDEMO"));
    gfrmMain->resize(1280, 860);
    gfrmMain->show();
    auto* screen = new YarnLogScreen;
    gfrmMain->loadScreen(screen);
    screen->SetFocus();
    screen->Data_Query();

    const QStringList args = app.arguments();
    // A --screenshot with no folder after it is ignored, and the window stays open as in a normal
    // run.
    if (const qsizetype i = args.indexOf(QStringLiteral("--screenshot")); i >= 0 && i + 1 < args.size()) {
        // Capturing locals by reference holds here because main stays inside app.exec() while the
        // timer fires.
        QTimer::singleShot(500, [&] {
            takeScreenshots(args[i + 1], screen);
            app.quit();
        });
    }
    return app.exec();
}

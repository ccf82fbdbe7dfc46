// The graph window: its controls, layout, opening and closing, and the option handlers.
#include "modules/graph/graph_window.h"
#include "gridtools/navigator/graph_module.h"

#include <QCloseEvent>
#include <QGraphicsLineItem>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QChart>

#include "app/globals.h"
#include "app/shell/main_window.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "modules/graph/graph_view.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_icons.h"
#include "gridtools/navigator/nav_widgets.h"

using namespace controls;

namespace {

// Sizes in twips, 15 to a pixel at 96 dpi: the window opens at 1000 by 663 pixels. Below kMinWidth
// or kMinHeight Form_Resize keeps the last layout.
constexpr int kWindowWidth = 15000;
constexpr int kWindowHeight = 9945;
constexpr int kMinWidth = 10200;
constexpr int kMinHeight = 6600;
constexpr int kSidePanelWidth = 4365;
constexpr int kBarHeight = 390;
constexpr int kSumBarHeight = 300;
constexpr int kButton = 330;

// A QPointer turns null when the window is destroyed, for instance with its owner gfrmMain, so
// instance() then makes a new one instead of returning a dead pointer.
QPointer<FrmSSGraph>& theWindow()
{
    static QPointer<FrmSSGraph> w;
    return w;
}

// Creates a control and sets its caption if T has setCaption; for other types the requires test
// drops the call at compile time and the caption is ignored.
template <class T>
T* make(QWidget* parent, const QString& caption = {})
{
    auto* w = new T(parent);
    if constexpr (requires { w->setCaption(caption); })
        if (!caption.isEmpty())
            w->setCaption(caption);
    return w;
}

QFrame* separator(QWidget* parent, int left)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    setTwips(line, left, 60, 30, 270);
    return line;
}

NavButton* toolButton(QWidget* parent, const QString& tip, const QString& text = {})
{
    auto* b = new NavButton(parent);
    b->setToolTip(tip);
    if (!text.isEmpty())
        b->setCaption(text);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

} // namespace

void kntGraphShow(Spread* grid, int xCol, int yCol, const QString& title, const QString& xText, const QString& yText, bool sort)
{
    FrmSSGraph::instance().sbDisp_SS_Graph_Init(grid, xCol, yCol, title, xText, yText, sort);
}

// One window serves all grids: it is made on first use, hidden rather than destroyed on closing,
// and refilled by each kntGraphShow.
FrmSSGraph& FrmSSGraph::instance()
{
    if (!theWindow())
        theWindow() = new FrmSSGraph(gfrmMain);
    return *theWindow();
}

// The panels are built first, because resizeEvent lays them all out and the option handlers reach
// into chart, lists and scroll bar. The starting options, bars with automatic settings, are set
// last for the same reason.
FrmSSGraph::FrmSSGraph(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setWindowTitle(QStringLiteral("Graph"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(236, 240, 246));
    setPalette(pal);
    mlLineColor = QColor(255, 255, 0);
    buildSidePanel();
    buildChartPanel();
    buildOptionBar();
    buildScrollPanel();
    sbGraph_ComboInit();
    tmeScroll = new QTimer(this);
    tmeScroll->setInterval(450);
    connect(tmeScroll, &QTimer::timeout, this, [this] { tmeScroll_Timer(); });
    resizeTwips(this, kWindowWidth, kWindowHeight);
    optType[1]->setValue(true);
    chkViewAuto->setValue(1);
}

void FrmSSGraph::buildSidePanel()
{
    xPanel2 = new xPanel(this);
    setTwips(xPanel2, 45, 45, kSidePanelWidth, 6000);
    auto* caption = make<Label>(xPanel2, QStringLiteral("항목별 비율"));
    setTwips(caption, 90, 30, 2400, 225);
    cmdSS_Reload = toolButton(xPanel2, QStringLiteral(" 새로 고침 "));
    cmdSS_Reload->setIcon(fnSSNav_Icon(QStringLiteral("REF")));
    setTwips(cmdSS_Reload, kSidePanelWidth - 90 - kButton, 15, kButton, 240);
    cmdSS_Reload->Click = [this] { cmdSS_Reload_Click(); };

    SS_TXT = new fpSpread(xPanel2);
    SS_TXT->setFont(QFont(QStringLiteral("굴림체"), 8));
    SS_TXT->setMaxCols(4);
    SS_TXT->setMaxRows(0);
    SS_TXT->setScrollBars(ss::ScrollBarsVertical);
    SS_TXT->setOperationMode(ss::OpModeReadOnly);
    SS_TXT->setUserResize(ss::UserResizeColumns);
    // Row -1 addresses whole columns, so the format also holds for rows added later; the grid has
    // none yet.
    SS_TXT->Row = -1;
    for (int c = 1; c <= 4; ++c) {
        SS_TXT->Col = c;
        SS_TXT->setCellType(ss::CellTypeStaticText);
        SS_TXT->setTypeVAlign(ss::VAlignCenter);
        SS_TXT->setTypeHAlign(c >= 3 ? ss::HAlignRight : ss::HAlignLeft);
    }
    SS_TXT->DblClick = [this](int col, int row) { SS_TXT_DblClick(col, row); };
    SS_TXT->MouseMove = [this](int, int, int, int) {
        if (crossShowing())
            sbGraph_CrossShow(false);
    };
    setTwips(SS_TXT, 90, 270, kSidePanelWidth - 180, 4000);

    picSS_SUM = new PictureBox(xPanel2);
    picSS_SUM->setFrameShape(QFrame::StyledPanel);
    for (int i = 0; i < 2; ++i) {
        lblSS_SUM[std::size_t(i)] = make<Label>(picSS_SUM, i == 0 ? QStringLiteral("0 건") : QStringLiteral("0"));
        lblSS_SUM[std::size_t(i)]->setStyleSheet(QStringLiteral("color: rgb(0,0,100); font-weight: bold;"));
    }
    lblSS_SUM[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void FrmSSGraph::buildChartPanel()
{
    xPanel1 = new xPanel(this);
    auto* caption = make<Label>(xPanel1, QStringLiteral("그래프"));
    setTwips(caption, 90, 15, 2400, 225);
    chtGraph = new GraphView(xPanel1);
    chart_ = new QChart;
    chart_->legend()->hide();
    chart_->setBackgroundRoundness(0);
    chart_->setMargins(QMargins(8, 4, 8, 8));
    chart_->setBackgroundBrush(QColor(224, 224, 224));
    QFont titleFont(QStringLiteral("굴림체"), 11);
    titleFont.setBold(true);
    chart_->setTitleFont(titleFont);
    chart_->setTitleBrush(QColor(0, 0, 255));
    chtGraph->setChart(chart_);
    createAxes();
    chtGraph->MouseMove = [this](int x, int y) { chtGraph_MouseMove(x, y); };
    chtGraph->Click = [this] { chtGraph_Click(); };
    chtGraph->MouseLeave = [this] {
        if (crossShowing())
            sbGraph_CrossShow(false);
    };
    // The value labels and the start line depend on the plot area, so they are placed again
    // whenever it moves or changes size.
    connect(chart_, &QChart::plotAreaChanged, this, [this] {
        placeValueLabels();
        placeStartLine();
    });

    const QPen crossPen(QColor(40, 40, 40), 1, Qt::DashLine);
    // The lines are items of the scene and not of the chart, so they take scene coordinates; the
    // high Z value keeps them above the chart.
    lneX_ = chtGraph->scene()->addLine(QLineF(), crossPen);
    lneY_ = chtGraph->scene()->addLine(QLineF(), crossPen);
    lneStart_ = chtGraph->scene()->addLine(QLineF(), QPen(QColor(60, 60, 60), 1));
    for (QGraphicsLineItem* l : {lneX_, lneY_, lneStart_}) {
        l->setZValue(100);
        l->hide();
    }
    // The readout is a child widget of the view and is placed in the view's pixels. Its first
    // captions hold no point, which chtGraph_Click tests for, and the monospace font lets
    // sbGraph_CrossText align numbers with blanks.
    fmeViewCross = new QFrame(chtGraph);
    fmeViewCross->setStyleSheet(QStringLiteral("QFrame { background: rgb(255,255,225); border: 1px solid gray; }"));
    for (int i = 0; i < 2; ++i) {
        auto* l = make<Label>(fmeViewCross, i == 0 ? QStringLiteral("X: ()") : QStringLiteral("Y: ()"));
        l->setStyleSheet(QStringLiteral("border: none; font-family: monospace;"));
        l->move(4, 2 + 16 * i);
        l->adjustSize();
        lblViewCross[std::size_t(i)] = l;
    }
    fmeViewCross->hide();

    lblRemPie = make<Label>(xPanel1, QStringLiteral("※주) 0보다 작은 값은 생략"));
    lblRemPie->setStyleSheet(QStringLiteral("color: rgb(160,0,0);"));
    lblRemPie->hide();
}

void FrmSSGraph::buildOptionBar()
{
    picOption = new PictureBox(this);
    picOption->setFrameShape(QFrame::StyledPanel);
    chkView3D = make<CheckBox>(picOption, QStringLiteral("입체"));
    chkView3D->setToolTip(QStringLiteral(" 입체(3D) 모양의 그래프 보기 "));
    setTwips(chkView3D, 90, 60, 750, 270);
    separator(picOption, 870);
    chkViewValue = make<CheckBox>(picOption, QStringLiteral("값"));
    chkViewValue->setToolTip(QStringLiteral(" X축 항목의 그래프별 값 보기 "));
    setTwips(chkViewValue, 960, 60, 600, 270);
    cboValueType = make<ComboBox>(picOption);
    setTwips(cboValueType, 1560, 45, 1800, 300);
    cboValueRatio = make<ComboBox>(picOption);
    setTwips(cboValueRatio, 3405, 45, 1000, 300);
    separator(picOption, 4470);
    chkViewCross = make<CheckBox>(picOption, QStringLiteral("십자선"));
    chkViewCross->setToolTip(QStringLiteral(" 그래프 X, Y 라인 보기 "));
    setTwips(chkViewCross, 4560, 60, 1000, 270);
    separator(picOption, 5600);
    // The order fixes the index: fnGraph_Kind reads button 0 as line, 1 as bar and 2 as pie.
    const char* const kinds[] = {"선형", "막대", "원형"};
    const char* const tips[] = {" 선형(Line) 타입 그래프 보기 ", " 막대(Bar) 타입 그래프 보기 ", " 원형(Pie) 타입 그래프 보기 "};
    for (int i = 0; i < 3; ++i) {
        auto* o = make<OptionButton>(picOption, QString::fromUtf8(kinds[i]));
        o->setToolTip(QString::fromUtf8(tips[i]));
        setTwips(o, 5700 + 800 * i, 60, 780, 270);
        o->Click = [this, i] { optType_Click(i); };
        optType[std::size_t(i)] = o;
    }
    separator(picOption, 8130);
    chkViewAuto = make<CheckBox>(picOption, QStringLiteral("자동"));
    chkViewAuto->setToolTip(QStringLiteral(" 그래프 타입별 자동 설정하기 "));
    setTwips(chkViewAuto, 8220, 60, 750, 270);
    separator(picOption, 9000);
    cmdClose = toolButton(picOption, QString(), QStringLiteral("닫기"));
    cmdShowEdit = toolButton(picOption, QStringLiteral(" 그래프 고급 설정 "), QStringLiteral("설정"));
    // Stays hidden until F1 is pressed on the close button. The two event filters catch that key
    // and the loss of focus that hides this button again.
    cmdShowEdit->hide();
    cmdClose->installEventFilter(this);
    cmdShowEdit->installEventFilter(this);

    chkView3D->Click = [this] { chkView3D_Click(); };
    chkViewValue->Click = [this] { chkViewValue_Click(); };
    cboValueType->Click = [this] { cboValueType_Click(); };
    cboValueRatio->Click = [this] { cboValueRatio_Click(); };
    chkViewCross->Click = [this] { chkViewCross_Click(); };
    chkViewAuto->Click = [this] { chkViewAuto_Click(); };
    cmdClose->Click = [this] { sbSet_SSGraph_Close(); };
    cmdShowEdit->Click = [this] { cmdShowEdit_Click(); };
}

void FrmSSGraph::buildScrollPanel()
{
    picScroll = new PictureBox(this);
    picScroll->setFrameShape(QFrame::StyledPanel);
    cmdSaveJPG = toolButton(picScroll, QStringLiteral(" 그림파일로 저장하기 "));
    cmdSaveJPG->setCaption(QStringLiteral("JPG"));
    cmdPrint = toolButton(picScroll, QStringLiteral(" 프린트로 출력하기 "), QStringLiteral("인쇄"));
    setTwips(cmdSaveJPG, 45, 45, 600, 300);
    setTwips(cmdPrint, 660, 45, 600, 300);
    cmdSaveJPG->Click = [this] { cmdSaveJPG_Click(); };
    cmdPrint->Click = [this] { cmdPrint_Click(); };
    fmeScroll = new QFrame(picScroll);
    const char* const labelTips[] = {" 현제 페이지 ", " 총 페이지 수 ", " 한 화면 표시 그래프 개수 "};
    for (int i = 0; i < 3; ++i) {
        auto* l = make<Label>(i < 2 ? static_cast<QWidget*>(picScroll) : fmeScroll);
        l->setToolTip(QString::fromUtf8(labelTips[i]));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        lblScroll[std::size_t(i)] = l;
    }
    setTwips(lblScroll[0], 1290, 45, 600, 300);
    setTwips(lblScroll[1], 1905, 45, 600, 300);

    const char* const tips[] = {" 페이지 처음으로 이동 ",   " 왼쪽으로 한페이지 이동 ", " 왼쪽으로 한칸 이동 ",
                                " 오른쪽으로 한칸 이동 ",   " 오른쪽으로 한페이지 이동 ", " 페이지 끝으로 이동 ",
                                " 오른쪽 크기 축소 ",       " 오른쪽 크기 확대 ",       " 그래프 모두 보기 ",
                                " 그래프 다시 그리기 "};
    const char* const faces[] = {"|◀", "◀◀", "◀", "▶", "▶▶", "▶|", "−", "+", "全", "↻"};
    sclScroll = new NavScrollBar(Qt::Horizontal, picScroll);
    sclScroll->setMinimum(0);
    sclScroll->setMaximum(0);
    sclScroll->Change = [this] { sclScroll_Change(); };
    sclScroll->Scroll = [this] {
        sclScroll_Change();
        chtGraph->setFocus();
    };
    // The index is the number that sbGraph_ScrollStep and cmdScroll_Click choose by, so tips,
    // faces and cases have to stay in step. The press works buttons 0 to 7 and the click 8 and 9;
    // each handler ignores the other's numbers.
    for (int i = 0; i < 10; ++i) {
        QWidget* parent = i < 3 ? static_cast<QWidget*>(picScroll) : fmeScroll;
        auto* b = toolButton(parent, QString::fromUtf8(tips[i]), QString::fromUtf8(faces[i]));
        b->MouseDown = [this, i](int Button, int, int, int) { cmdScroll_MouseDown(i, Button); };
        b->MouseUp = [this](int, int, int, int) { cmdScroll_MouseUp(); };
        b->Click = [this, i] { cmdScroll_Click(i); };
        cmdScroll[std::size_t(i)] = b;
    }
    for (int i = 0; i < 3; ++i)
        setTwips(cmdScroll[std::size_t(i)], 2550 + kButton * i, 45, kButton, 300);
    // Seven buttons and the page size label, which follows button 5, take 330 each and make the
    // frame 2640 wide.
    int x = 0;
    for (int i = 3; i < 10; ++i) {
        setTwips(cmdScroll[std::size_t(i)], x, 0, kButton, 300);
        x += kButton;
        if (i == 5) {
            setTwips(lblScroll[2], x, 0, kButton, 300);
            x += kButton;
        }
    }
    resizeTwips(fmeScroll, x, 300);
    // Form_Resize lets the bar run under button 2 on the left and 255 twips into the frame on the
    // right, so it has to lie beneath them, or it would cover those buttons.
    sclScroll->lower();
}

// Positions in the lists have a meaning: sbGraph_AutoOptions picks value types 0 and 4 by number,
// and in the second list the index is the number of decimals, so 2 is 0.00.
void FrmSSGraph::sbGraph_ComboInit()
{
    for (const char* entry : {"Y값", "Y비율", "Y비율 Y합계", "X값", "X값 Y값", "X값 Y비율", "X값 Y비율 Y합계"})
        cboValueType->AddItem(QString::fromUtf8(entry));
    for (const char* entry : {"0", "0.0", "0.00", "0.000", "0.0000"})
        cboValueRatio->AddItem(QString::fromLatin1(entry));
    cboValueType->setListIndex(0);
    cboValueRatio->setListIndex(2);
}

void FrmSSGraph::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Form_Resize();
}

void FrmSSGraph::Form_Resize()
{
    const int width = twipsWidth(this), height = twipsHeight(this);
    if (width < kMinWidth || height < kMinHeight)
        return;
    setTwips(xPanel2, 45, 45, kSidePanelWidth, height - 90);
    // The grid's height comes from fnSSNav_FitHeight, which is given the panel's height and that
    // of the sum bar. The sum bar then hangs directly below the grid, overlapping it by 15 so that
    // the borders meet.
    const int gridHeight = fnSSNav_FitHeight(SS_TXT, height - 90, kSumBarHeight);
    if (twipsHeight(SS_TXT) != gridHeight)
        resizeTwips(SS_TXT, twipsWidth(SS_TXT), gridHeight);
    setTwips(picSS_SUM, twipsLeft(SS_TXT), twipsTop(SS_TXT) + gridHeight - 15, twipsWidth(SS_TXT), kSumBarHeight);
    setTwips(lblSS_SUM[0], 60, 30, 1500, 225);
    setTwips(lblSS_SUM[1], 1500, 30, twipsWidth(SS_TXT) - 1590, 225);

    // At 15000 by 9945 the chart panel is 10515 wide and 9060 high; its left edge, 4455, is the
    // side panel's 45 + 4365 and another 45. The scroll panel starts 15 above the chart panel's
    // bottom, at 9090, and the option bar at 9510.
    const int chartPanelWidth = width - kSidePanelWidth - 120;
    const int chartPanelHeight = height - kBarHeight - kBarHeight - 105;
    setTwips(xPanel1, 4455, 45, chartPanelWidth, chartPanelHeight);
    setTwips(picScroll, 4455, 45 + chartPanelHeight - 15, chartPanelWidth, kBarHeight);
    const int inner = picScroll->ScaleWidth();
    moveTwips(fmeScroll, inner - 45 - twipsWidth(fmeScroll), 45);
    const int barLeft = twipsLeft(cmdScroll[2]);
    setTwips(sclScroll, barLeft, 45, inner - barLeft - twipsWidth(fmeScroll) + 210, 300);

    setTwips(picOption, 4455, height - 45 - kBarHeight, chartPanelWidth, kBarHeight);
    setTwips(cmdClose, picOption->ScaleWidth() - 45 - 900, 60, 900, 300);
    setTwips(cmdShowEdit, twipsLeft(cmdClose) - 15 - 900, 60, 900, 300);

    placePieNote();
    // The lines and the box were placed for the old size, so they go until the pointer moves
    // again.
    if (crossShowing())
        sbGraph_CrossShow(false);
}

// The order counts: collect and fillSideGrid prepare the points, then the chart is cleared, built
// and paged, and only then is the window shown. A null grid returns before anything changes.
void FrmSSGraph::sbDisp_SS_Graph_Init(Spread* grid, int xCol, int yCol, const QString& title, const QString& xText,
                                      const QString& yText, bool sort)
{
    if (!grid)
        return;
    // With several header rows the text comes from the last one: for 3 rows that is SpreadHeader +
    // 2.
    const int headerRow = grid->ColHeaderRows() > 1 ? ss::SpreadHeader + grid->ColHeaderRows() - 1 : ss::SpreadHeader;
    const QString xHeader = grid->GetText(xCol, headerRow);
    const QString yHeader = grid->GetText(yCol, headerRow);
    msXText = xText.isEmpty() ? xHeader : xText;
    // A Y text that differs from the header is put after it, so header "A" and text "B" give "A
    // B"; an empty or equal one leaves the header alone.
    if (yText.isEmpty() || yText == yHeader)
        msYText = yText.isEmpty() ? yHeader : yText;
    else
        msYText = yHeader + QLatin1Char(' ') + yText;

    collect(*grid, xCol, yCol, sort);
    fillSideGrid();

    setWindowTitle(QStringLiteral("Graph [") + title + QLatin1Char(']'));
    QString yTitle = QString(msYText).remove(QStringLiteral("\r\n"));
    // The title loses the unit and all that follows it: "중량(kg)" becomes "중량". msYText itself
    // keeps them.
    if (msYText.contains(QLatin1String("(kg)")))
        yTitle = yTitle.left(yTitle.indexOf(QLatin1String("(kg)")));
    chart_->setTitle(msXText + QStringLiteral(" 별 ") + yTitle);

    sbGraph_Clear();
    sbGraph_Build(fnGraph_Kind());
    sbGraph_SetPageSize(15);
    // sbGraph_SetPageSize returns early when the page already has the wanted size, but the new
    // grid may have another number of points. With pages of 15, going from 40 points to 100 has to
    // move the maximum from 25 to 85.
    sbGraph_ScrollRange(fnGraph_Kind(), pageSize_);
    sbGraph_ScrollLabels();

    // Puts the readout back to holding no point, so a click before the pointer moves does not use
    // one from the last grid.
    lblViewCross[0]->setText(QStringLiteral("X: ()"));
    lblViewCross[1]->setText(QStringLiteral("Y: ()"));
    for (Label* l : lblViewCross)
        l->adjustSize();
    fmeViewCross->resize(lblViewCross[0]->width() + 6, 36);

    // A minimised or maximised window is restored first, so that the size and place set next take
    // hold.
    if (isMinimized() || isMaximized())
        showNormal();
    resizeTwips(this, kWindowWidth, kWindowHeight);
    // Called directly, because Qt sends no resize event when the size stays the same and holds it
    // back while the window is hidden.
    Form_Resize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    // in front with the keys, as a window shown is: a key pressed at once would otherwise act on
    // the screen behind it (Enter on its navigator button, Tab through its conditions)
    activateWindow();
}

// Drops the data but keeps window, chart and options for the next call. With masLabel empty, the
// size checks of the other methods find 0 points.
void FrmSSGraph::sbSet_SSGraph_Close()
{
    masLabel.clear();
    madValue.clear();
    madRatio.clear();
    malColor.clear();
    cmdShowEdit->hide();
    hide();
}

void FrmSSGraph::closeEvent(QCloseEvent* e)
{
    // the window is kept with its options until the program ends
    e->ignore();
    sbSet_SSGraph_Close();
}

// Only watches: events go on to the base class, so the buttons still get their keys and focus
// changes. Keys other than F1 are passed on as 0.
bool FrmSSGraph::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cmdClose && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        cmdCLOSE_KeyDown(key->key() == Qt::Key_F1 ? vbKeyF1 : 0);
    } else if (watched == cmdShowEdit && event->type() == QEvent::FocusOut) {
        cmdShowEdit->hide();
    }
    return QWidget::eventFilter(watched, event);
}

// F1 on the close button shows or hides the settings button. Showing it also gives it the focus,
// without which no FocusOut would come to hide it again.
void FrmSSGraph::cmdCLOSE_KeyDown(int keyCode)
{
    if (keyCode == vbKeyF1)
        cmdShowEdit->setVisible(cmdShowEdit->isHidden());
    if (!cmdShowEdit->isHidden())
        cmdShowEdit->setFocus();
}

int FrmSSGraph::fnGraph_Kind() const
{
    if (optType[0]->Value())
        return kGraphLine;
    if (optType[1]->Value())
        return kGraphBar;
    if (optType[2]->Value())
        return kGraphPie;
    return kGraphLine;
}

// The box is asked isHidden, because a child widget counts as not visible whenever its window is
// hidden, even if nobody has hidden the child itself.
bool FrmSSGraph::crossShowing() const { return lneX_->isVisible() || !fmeViewCross->isHidden(); }

// ---- options ----

void FrmSSGraph::chkView3D_Click()
{
    sbGraph_View3D(chkView3D->Value() == 1);
    placeStartLine();
    // The focus goes back to the chart only in a window that is showing, since options are also
    // set while it is hidden, as the constructor does.
    if (isVisible())
        chtGraph->setFocus();
}

void FrmSSGraph::chkViewValue_Click()
{
    sbGraph_ViewValue(chkViewValue->Value() == 1);
    if (isVisible())
        chtGraph->setFocus();
}

void FrmSSGraph::cboValueType_Click()
{
    if (crossShowing())
        sbGraph_CrossShow(false);
    sbGraph_ValueStyle();
    if (isVisible())
        chtGraph->setFocus();
}

void FrmSSGraph::cboValueRatio_Click()
{
    if (crossShowing())
        sbGraph_CrossShow(false);
    sbGraph_ValueFormat();
    if (isVisible())
        chtGraph->setFocus();
}

void FrmSSGraph::chkViewAuto_Click()
{
    if (crossShowing())
        sbGraph_CrossShow(false);
    // Switching the option on applies the settings for the present kind; switching it off leaves
    // the others as they stand.
    if (chkViewAuto->Value() == 1)
        sbGraph_AutoOptions(true);
    if (isVisible())
        chtGraph->setFocus();
}

void FrmSSGraph::chkViewCross_Click()
{
    // Only switching off acts here. Once switched on, the crosshair appears with the next pointer
    // move, in chtGraph_MouseMove.
    if (chkViewCross->Value() != 1 && crossShowing())
        sbGraph_CrossShow(false);
    if (isVisible())
        chtGraph->setFocus();
}

// Sets the options that suit the kind: a line gets the crosshair but no values; bars get 3D,
// values and crosshair; a pie gets 3D and values of type 4, and no crosshair, which
// chtGraph_MouseMove refuses for a pie anyway.
void FrmSSGraph::sbGraph_AutoOptions(bool on)
{
    if (!on)
        return;
    switch (fnGraph_Kind()) {
    case kGraphLine:
        chkView3D->setValue(0);
        chkViewValue->setValue(0);
        chkViewCross->setValue(1);
        break;
    case kGraphBar:
        chkView3D->setValue(1);
        cboValueType->setListIndex(0);
        chkViewValue->setValue(1);
        chkViewCross->setValue(1);
        break;
    default:
        chkView3D->setValue(1);
        cboValueType->setListIndex(4);
        chkViewValue->setValue(1);
        chkViewCross->setValue(0);
        break;
    }
}

// The index is not needed, as fnGraph_Kind reads the buttons. The automatic options are applied
// before the crosshair is dealt with, so for a pie the crosshair ends up hidden and its box
// disabled whatever they have set.
void FrmSSGraph::optType_Click(int)
{
    const int kind = fnGraph_Kind();
    sbGraph_Clear();
    sbGraph_Build(kind);
    sbGraph_AutoOptions(chkViewAuto->Value() == 1);
    if (kind == kGraphPie) {
        sbGraph_CrossShow(false);
        chkViewCross->setEnabled(false);
        sbGraph_ScrollRange(kind, 0);
    } else {
        chkViewCross->setEnabled(true);
        // A pie leaves the bar at 0 to 359 and three buttons disabled, so coming back from one
        // needs the range set again for points.
        sbGraph_ScrollRange(kind, pageSize_);
    }
    placeStartLine();
    sbGraph_ScrollLabels();
    if (isVisible())
        chtGraph->setFocus();
}

// Puts the column widths back after the user has dragged them; column 0 is the row header, and row
// -1 means all rows. Redraw is off meanwhile, so the grid does not repaint at each step.
void FrmSSGraph::cmdSS_Reload_Click()
{
    SS_TXT->setReDraw(false);
    SS_TXT->setRowHeight(ss::SpreadHeader, 21.077);
    const double widths[] = {4, 2.5, 10.62, 6, 9};
    for (int c = 0; c <= 4; ++c)
        SS_TXT->setColWidth(c, widths[c]);
    SS_TXT->setRowHeight(-1, 10.22);
    SS_TXT->setReDraw(true);
    if (isVisible())
        SS_TXT->setFocus();
}

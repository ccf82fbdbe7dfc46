/*
 * Builds a query screen with a condition panel on top and a navigated grid below, and runs its
 * query from the first question to the filled rows. The constructor makes the panels and ribbons,
 * then Form_Load opens the session, prepares the grid and sets the defaults; until the grid
 * exists, resizing and new columns have no effect on it. Data_Query passes through the
 * unsaved-input question and fnDataQuery to fnDataSSQuery, which reads the records and hands them
 * to sbShowRecords. The shared state is mode, which is "조회" only after records have been shown and
 * which the navigator's hook reads. Ribbon presses and window resizes meet in sbResize, which
 * derives the grid panel's place from the condition panel.
 */
#include "queries/common/nav_query_frame.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>
#include <exception>

#include "app/globals.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "db/db_session.h"
#include "gridtools/input_helpers.h"
#include "gridtools/navigator/cond_panel.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_columns.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/navigator/nav_widths.h"
#include "gridtools/progress_box.h"
#include "gridtools/tooltip.h"

namespace queries {

namespace {

// The first two are the values mode takes here, compared as text. kListed means the grid holds a
// query's rows: the queryMode hook, the requery question and the reset question all test for it.
const QString kAdd = QStringLiteral("추가");
const QString kListed = QStringLiteral("조회");
const QString kNone = QStringLiteral("없음");
const QString kTipTitle = QStringLiteral("조회정보");
// The ribbons: 225 x 240 twips, 45 below the screen's top.
constexpr int kRibbonWidth = 225;
constexpr int kRibbonHeight = 240;
// Where the condition frame lies inside xPanel1, in twips. sbFrameTailToPanel adds the same two
// numbers to turn frame positions into panel positions.
constexpr int kFrameLeft = 135;
constexpr int kFrameTop = 330;
constexpr int kGridLeft = 90;
constexpr int kNavGridTop = 270;

// One step of the layout: a size the window cannot take (a negative one, say, in a window shrunk
// below its panels) skips that step and the next ones still run.
// A ribbon's state set by the frame, which is no press.
void setPressed(QToolButton* b, bool on)
{
    // Without the blocker setChecked would emit toggled, and the handler connected in the
    // constructor would take the frame's own change for a press.
    const QSignalBlocker quiet(b);
    b->setChecked(on);
}

// Only std::exception is swallowed; anything else passes on. What the step did before it threw
// stays done, and a return inside the step ends that step alone.
template <class Step>
void quietly(Step&& step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

} // namespace

NavQueryFrame::NavQueryFrame(const QString& id, const QString& caption, NavQuerySettings settings)
    : Screen(id), mode(kAdd), infoText(kNone), settings_(std::move(settings))
{
    setCaption(caption);
    setOfferedButtons(settings_.buttons);
    controls::resizeTwips(this, 15270, 9000);
    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    controls::setTwips(xPanel1, 45, 45, 15135, settings_.panelHeight);
    fmeTOP_BACK = new QWidget(xPanel1);
    fmeTOP_BACK->setObjectName(QStringLiteral("fmeTOP_BACK"));
    controls::setTwips(fmeTOP_BACK, kFrameLeft, kFrameTop, settings_.frameWidth, settings_.frameHeight);
    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    sbSSNav_CreateControls(xPanel2, true);

    // The ribbons stand on the screen above both panels, so that a folded panel can be unfolded.
    optTOP_UpDown[0] = fnPanelToggle(this, QStringLiteral("▼"), QStringLiteral("조회조건 보이기"), QStringLiteral("optTOP_UpDown_0"));
    optTOP_UpDown[1] = fnPanelToggle(this, QStringLiteral("▲"), QStringLiteral("조회조건 숨기기"), QStringLiteral("optTOP_UpDown_1"));
    optTOP_UpDown1[0] = fnPanelToggle(this, QStringLiteral("↔"), QStringLiteral("가운데 정렬"), QStringLiteral("optTOP_UpDown1_0"));
    optTOP_UpDown1[1] = fnPanelToggle(this, QStringLiteral("⇤"), QStringLiteral("왼쪽 정렬"), QStringLiteral("optTOP_UpDown1_1"));
    for (int i = 0; i < 2; ++i) {
        // named by what they do, for the accessibility bus (their glyphs say nothing)
        optTOP_UpDown[i]->setAccessibleName(optTOP_UpDown[i]->toolTip());
        optTOP_UpDown1[i]->setAccessibleName(optTOP_UpDown1[i]->toolTip());
        controls::resizeTwips(optTOP_UpDown[i], kRibbonWidth, kRibbonHeight);
        controls::resizeTwips(optTOP_UpDown1[i], kRibbonWidth, kRibbonHeight);
        // A press acts (a click, or the toggle of the accessibility bus); releasing the pressed
        // one keeps it pressed and changes nothing.
        for (auto [b, pair] : {std::pair{optTOP_UpDown[i], 0}, {optTOP_UpDown1[i], 1}})
            connect(b, &QToolButton::toggled, this, [this, b, pair, i](bool on) {
                // The button is already unchecked when this runs, so it is checked again with
                // signals blocked. Each pair thus behaves like radio buttons: one goes off only
                // when the frame sets the state for a press of the other.
                if (!on) {
                    setPressed(b, true);
                    return;
                }
                fnTrapped([&] { pair == 0 ? optTOP_UpDown_Click(i) : optTOP_UpDown1_Click(i); });
            });
    }
    // The same state that optTOP_UpDown_Click(0) leaves: the panel is unfolded, so its "show"
    // ribbon is pressed and disabled.
    setPressed(optTOP_UpDown[0], true);
    optTOP_UpDown[0]->setEnabled(false);
    setPressed(optTOP_UpDown1[1], true);
}

// The body runs before the QWidget base deletes the child widgets, so the navigator is reset while
// its controls still exist.
NavQueryFrame::~NavQueryFrame() { sbSSNav_Reset(SSNav); }

// The name is read as Latin-1 and the text as UTF-8, so Korean belongs in the text only. Positions
// are twips inside fmeTOP_BACK, as in the other box helpers below.
void NavQueryFrame::sbCaption(const char* name, const char* text, int left, int top, int width)
{
    auto* t = new lTitle(fmeTOP_BACK);
    t->setObjectName(QString::fromLatin1(name));
    t->setCaption(QString::fromUtf8(text));
    controls::setTwips(t, left, top, width, 300);
}

cText* NavQueryFrame::fnText(const char* name, int left, int top, int width, bool finder)
{
    auto* t = new cText(fmeTOP_BACK);
    t->setObjectName(QString::fromLatin1(name));
    t->setIsdicbtn(finder);
    controls::setTwips(t, left, top, width, 300);
    return t;
}

// The gap lies only before the "~"; the second box starts right where the label's 195 twips end.
// With left 1000, width 1200 and gap 50 the label stands at 2250 and the second box at 2445.
std::pair<dDate*, dDate*> NavQueryFrame::fnPeriodBoxes(const char* from, const char* to, int left, int top, int width, int gap)
{
    auto* first = new dDate(fmeTOP_BACK);
    first->setObjectName(QString::fromLatin1(from));
    controls::setTwips(first, left, top, width, 300);
    auto* term = new Label(fmeTOP_BACK);
    term->setObjectName(QStringLiteral("Lbl_Term"));
    term->setText(QStringLiteral("~"));
    const int termLeft = left + width + gap;
    controls::setTwips(term, termLeft, top, 195, 300);
    auto* last = new dDate(fmeTOP_BACK);
    last->setObjectName(QString::fromLatin1(to));
    controls::setTwips(last, termLeft + 195, top, width, 300);
    return {first, last};
}

// The explicit setVisible(false) keeps the box hidden when its parent is shown, and it is also the
// mark by which sbFrameTailToPanel keeps it hidden after a move.
cText* NavQueryFrame::fnHidden(const char* name)
{
    auto* t = new cText(fmeTOP_BACK);
    t->setObjectName(QString::fromLatin1(name));
    t->setVisible(false);
    return t;
}

// Moves the frame's children from index firstChild on, in order of creation, to xPanel1, where
// they no longer follow the frame when it is centred. A child at 150, 60 goes to 285, 390; a given
// top replaces the vertical position of all of them.
void NavQueryFrame::sbFrameTailToPanel(int firstChild, std::optional<int> top)
{
    // A copy of the list, because setParent takes each child out of the frame's own list while the
    // loop runs.
    const QObjectList made = fmeTOP_BACK->children();
    for (int i = firstChild; i < made.size(); ++i)
        if (auto* w = qobject_cast<QWidget*>(made[i])) {
            const int left = controls::twipsLeft(w) + kFrameLeft;
            const int at = top ? *top : controls::twipsTop(w) + kFrameTop;
            // Read before setParent, which hides the widget by itself. Both attributes are needed:
            // a child that was never shown also counts as hidden in Qt, and only the explicit flag
            // tells that somebody hid it on purpose.
            const bool hidden = w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden);
            w->setParent(xPanel1);
            controls::moveTwips(w, left, at);
            w->setVisible(!hidden);
        }
}

ComboBox* NavQueryFrame::fnCombo(const char* name, int left, int top, int width)
{
    auto* c = new ComboBox(fmeTOP_BACK);
    c->setObjectName(QString::fromLatin1(name));
    controls::setTwips(c, left, top, width, 300);
    return c;
}

ComboBox* NavQueryFrame::fnHiddenCombo(const char* name)
{
    auto* c = new ComboBox(fmeTOP_BACK);
    c->setObjectName(QString::fromLatin1(name));
    c->setVisible(false);
    return c;
}

cFloat* NavQueryFrame::fnFloat(const char* name, int left, int top, int width)
{
    auto* f = new cFloat(fmeTOP_BACK);
    f->setObjectName(QString::fromLatin1(name));
    controls::setTwips(f, left, top, width, 300);
    return f;
}

int NavQueryFrame::fnPanelStep() const { return fnPanel_HeightStep(settings_.panelHeight); }

// The order matters: the session comes first for the steps that may read from it, and the
// navigator is bound before the layout, which moves SSNav.SS. The navigator step alone runs under
// quietly, so a std::exception from it opens no box.
void NavQueryFrame::Form_Load()
{
    // Screen::Load has counted the screen open; each step's error is shown and the next runs.
    fnTrapped([&] { db_ = NewSession(); });
    fnTrapped([&] { sbForm_ListInit(); });
    quietly([&] { sbSSNav_Init(); });
    fnTrapped([&] { sbForm_LayoutInit(); });
    fnTrapped([&] { sbForm_Default(); });
    fnTrapped([&] { sbLookup_Bind(); });
}

// The settings go into SSNav before it is bound, and the hooks are filled before sbSSNav_Connect
// receives them. A new setting or hook belongs ahead of the call that uses it.
void NavQueryFrame::sbSSNav_Init()
{
    SSNav.HasSum = true;
    SSNav.SumRows = settings_.sumRows;
    SSNav.HeaderRows = settings_.headerRows;
    SSNav.ColCount = settings_.lastColumn();
    SSNav.LockColor = settings_.lockTint;
    SSNav.RowHeightMode = settings_.rowHeightMode;
    SSNav.FixedPageRows = settings_.pageRows;
    sbSSNav_Bind(xPanel2, SSNav, 0);
    sbSSNav_InitButtons(SSNav);
    // The hooks capture this and read the state when called, so they see the current mode, caption
    // and panel height and not those of loading time.
    hooks_.queryMode = [this] { return mode == kListed; };
    hooks_.columnInit = [this](const QString& flags) { sbSS_ColumnInit(flags); };
    hooks_.panelHeight = [this] { return controls::twipsHeight(xPanel2); };
    hooks_.caption = [this] { return Caption(); };
    hooks_.graphX1 = settings_.graphX1;
    hooks_.graphX2 = settings_.graphX2;
    hooks_.graphY1 = settings_.graphY1;
    hooks_.graphY2 = settings_.graphY2;
    hooks_.graphDefault = settings_.graphDefault;
    hooks_.followSheet = settings_.followSheet;
    hooks_.graphYs = settings_.graphYs;
    sbSSNav_Connect(SSNav, hooks_);
    sbSS_ColumnInit(QStringLiteral("111"));
    sbSSNav_ClearRows(SSNav, 1);
    if (!settings_.sumCaption.isEmpty()) SSNav.SS_SUM->SetText(0, 1, settings_.sumCaption);
}

// The span owns nothing: the caller's column array must live as long as the frame uses it. Before
// the grid exists the columns are only stored, and sbSSNav_Init applies them later. Without
// rebuild SSNav.ColCount and the rows stay as they are, so a set with another last column needs
// rebuild.
void NavQueryFrame::sbSetColumns(std::span<const NavColumn> columns, bool rebuild)
{
    settings_.columns = columns;
    if (!SSNav.SS) return;
    if (!rebuild) {
        sbSS_ColumnInit(QStringLiteral("010"));
        return;
    }
    SSNav.ColCount = settings_.lastColumn();
    sbSSNav_InitButtons(SSNav);
    sbSS_ColumnInit(QStringLiteral("111"));
    sbSSNav_ClearRows(SSNav, 1);
    if (!settings_.sumCaption.isEmpty()) SSNav.SS_SUM->SetText(0, 1, settings_.sumCaption);
}

// Each position of flags switches one application on with "1": 0 the columns, 1 the headers, 2 the
// widths. A missing position counts as off, so "01" applies the headers alone. The definitions of
// all columns are handed to the navigator again whatever the flags say.
void NavQueryFrame::sbSS_ColumnInit(const QString& flags)
{
    const QString f = flags.trimmed();
    const auto on = [&f](int i) { return i < f.size() && f[i] == QLatin1Char('1'); };
    // The bound is inclusive, so settings_.columns must hold lastColumn() + 1 entries.
    for (int c = 0; c <= settings_.lastColumn(); ++c) {
        const NavColumn& d = settings_.columns[std::size_t(c)];
        sbSSNav_SetColumn(SSNav, c, QString::fromUtf8(d.caption), d.width, d.kind, d.hAlign, d.vAlign, d.merge, d.hidden, d.locked, false,
                          d.wrap);
    }
    if (on(0)) sbSSNav_ApplyColumns(SSNav);
    if (on(1)) sbSSNav_ApplyHeaders(SSNav);
    if (on(2)) sbSSNav_ApplyWidths(SSNav, settings_.fillColumn, controls::twipsHeight(xPanel2));
}

void NavQueryFrame::sbForm_LayoutInit()
{
    // Only a window without a parent is centred; an embedded one is placed by its parent. The
    // display's own origin is added because the available area need not start at 0: with x 0, a
    // width of 1920 and a window of 1000 the left edge is 460.
    if (QScreen* display = QGuiApplication::primaryScreen(); display && !parentWidget()) {
        const QRect d = display->availableGeometry();
        move(d.x() + (d.width() - width()) / 2, d.y() + (d.height() - height()) / 2);
    }
    controls::moveTwips(xPanel1, 45, 45);
    controls::moveTwips(xPanel2, 45, controls::twipsTop(xPanel2));
    controls::moveTwips(fmeTOP_BACK, controls::twipsLeft(fmeTOP_BACK), kFrameTop);
    for (QToolButton* b : {optTOP_UpDown[0], optTOP_UpDown[1], optTOP_UpDown1[0], optTOP_UpDown1[1]})
        controls::moveTwips(b, controls::twipsLeft(b), 45);
    controls::moveTwips(SSNav.SS, kGridLeft, kNavGridTop);
    sbSSNav_ArrangeStrip(SSNav);
    sbResize();
}

void NavQueryFrame::resizeEvent(QResizeEvent* e)
{
    Screen::resizeEvent(e);
    sbResize();
}

// The steps build on each other: panel widths, the condition panel's height into t, the ribbons,
// the grid panel, then the grid. On a window 9000 high with a condition panel of 1200, t is 1290
// and the grid panel gets 9000 - 1290 - 45 = 7665. Folded, t stays 45 and the grid panel gets
// 8910.
void NavQueryFrame::sbResize()
{
    // Resize events can arrive before Form_Load has bound the grid.
    if (!SSNav.SS) return;
    const int w = controls::twipsWidth(this) - 90;
    int t = 45;
    quietly([&] {
        if (controls::twipsWidth(xPanel1) != w) {
            controls::resizeTwips(xPanel1, w, controls::twipsHeight(xPanel1));
            controls::resizeTwips(xPanel2, w, controls::twipsHeight(xPanel2));
        }
    });
    quietly([&] {
        if (optTOP_UpDown[0]->isChecked()) {
            sbForm_CondPanelPlace();
            t = controls::twipsHeight(xPanel1) + 90;
        }
    });
    quietly([&] {
        // On a panel 15180 wide the "hide" ribbon stands at 14850, "show" at 14625 and both
        // alignment ribbons at 14400. Those two share one place because sbForm_CondPanelPlace
        // shows only one of them.
        const int x = controls::twipsWidth(xPanel1) - kRibbonWidth - 105;
        if (controls::twipsLeft(optTOP_UpDown[1]) != x) {
            controls::moveTwips(optTOP_UpDown[1], x, 45);
            controls::moveTwips(optTOP_UpDown[0], x - kRibbonWidth, 45);
            controls::moveTwips(optTOP_UpDown1[0], x - 2 * kRibbonWidth, 45);
            controls::moveTwips(optTOP_UpDown1[1], x - 2 * kRibbonWidth, 45);
        }
        // The ribbons are siblings of the panels, so they must be on top to stay visible and
        // clickable where a panel lies under them.
        for (QToolButton* b : {optTOP_UpDown[0], optTOP_UpDown[1], optTOP_UpDown1[0], optTOP_UpDown1[1]}) b->raise();
    });
    quietly([&] {
        if (controls::twipsTop(xPanel2) != t) controls::moveTwips(xPanel2, 45, t);
        const int h = controls::twipsHeight(this) - t - 45;
        // Leaves this step before a negative height reaches the resize; quietly catches it and the
        // grid step still runs. The panel has already been moved to t by then.
        if (h < 0) throw std::range_error("height");
        controls::resizeTwips(xPanel2, controls::twipsWidth(xPanel2), h);
    });
    quietly([&] {
        const int gw = controls::twipsWidth(xPanel2) - 510;
        if (gw < 0) throw std::range_error("width");
        if (controls::twipsWidth(SSNav.SS) != gw) controls::resizeTwips(SSNav.SS, gw, controls::twipsHeight(SSNav.SS));
        sbSSNav_ArrangeStrip(SSNav);
    });
    quietly([&] {
        // With this Tag at "1" the column widths are applied anew in place of the plain layout and
        // refresh. The return leaves only the lambda.
        if (controls::Tag(SSNav.cmdSS_MOVE_REF) == QLatin1String("1")) {
            sbSS_ColumnInit(QStringLiteral("001"));
            return;
        }
        sbSSNav_Layout(SSNav, controls::twipsHeight(xPanel2));
        sbSSNav_Refresh(SSNav);
    });
}

// Index 0 unfolds the condition panel and 1 folds it. The "show" ribbon is enabled only while
// folded and the other three only while unfolded. The panel's height is changed before sbResize,
// which reads both that height and the pressed state of ribbon 0.
void NavQueryFrame::optTOP_UpDown_Click(int index)
{
    if (!optTOP_UpDown[index]->isChecked()) return;
    const bool show = index != 1;
    optTOP_UpDown[0]->setEnabled(index != 0);
    setPressed(optTOP_UpDown[0], show);
    setPressed(optTOP_UpDown[1], !show);
    for (QToolButton* b : {optTOP_UpDown[1], optTOP_UpDown1[0], optTOP_UpDown1[1]}) b->setEnabled(!optTOP_UpDown[0]->isEnabled());
    sbPanel_HeightToggle(xPanel1, fmeTOP_BACK, settings_.unfoldedHeight > 0 ? settings_.unfoldedHeight : settings_.panelHeight, show);
    sbResize();
}

void NavQueryFrame::optTOP_UpDown1_Click(int index)
{
    // Both alignment ribbons are disabled while the panel is folded and while
    // sbForm_CondPanelPlace is at work, so a press arriving then is dropped.
    if (!optTOP_UpDown1[0]->isEnabled() && !optTOP_UpDown1[1]->isEnabled()) return;
    if (!optTOP_UpDown1[index]->isChecked()) return;
    gbCondFrameCenter = index == 0;
    sbForm_CondPanelPlace();
    if (SSNav.SS) SSNav.SS->setFocus();
}

void NavQueryFrame::sbForm_CondPanelPlace()
{
    for (QToolButton* b : optTOP_UpDown1) b->setEnabled(false);
    // A frame of 12000 in a panel of 15180 is centred at 1590. The panel's width must be current,
    // which is why sbResize sets the widths before it comes here.
    const int left = gbCondFrameCenter ? (controls::twipsWidth(xPanel1) - controls::twipsWidth(fmeTOP_BACK)) / 2 : kFrameLeft;
    controls::moveTwips(fmeTOP_BACK, left, kFrameTop);
    setPressed(optTOP_UpDown1[0], gbCondFrameCenter);
    setPressed(optTOP_UpDown1[1], !gbCondFrameCenter);
    // The ribbon shown offers the other placement.
    optTOP_UpDown1[0]->setVisible(!gbCondFrameCenter);
    optTOP_UpDown1[1]->setVisible(gbCondFrameCenter);
    // Enables both without looking at the fold state; the callers here come only while the panel
    // is unfolded.
    for (QToolButton* b : optTOP_UpDown1) b->setEnabled(true);
}

// A Tag equal to queryTag asks for one query on activation. Clearing it afterwards keeps the next
// activation from querying again; with no queryTag set, Tag is left alone.
void NavQueryFrame::Form_Activate()
{
    if (!sbForm_Activate()) return;
    if (settings_.queryTag.isEmpty()) return;
    if (Tag == settings_.queryTag) Data_Query();
    Tag.clear();
}

void NavQueryFrame::sbSS_MOVE_AUTO() { sbSSNav_Move(SSNav, controls::Tag(SSNav.sclSS_MOVE)); }

void NavQueryFrame::sbForm_Default()
{
    mode = kAdd;
    fnForm_CondText2(this);
    sbScreenDefaults();
    sbSSNav_Disable(SSNav);
    infoText = kNone;
    sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, infoText, kTipTitle, ToolTip::kIconInformation);
    // Last, so that the defaults written above are in place when the input is marked clean.
    sbForm_MarkClean();
}

void NavQueryFrame::fnQueryAfterAsking(const std::function<void()>& step)
{
    // Taken before the question, whose answer may change what counts as unsaved. The flag holds
    // only while step runs, so a user who has just answered is not asked about the requery as
    // well.
    const bool typed = fnHasUnsavedInput();
    if (!fnConfirmUnsaved()) return;
    requeryAsked_ = typed;
    step();
    requeryAsked_ = false;
}

void NavQueryFrame::Data_Insert()
{
    // Over typed input the unsaved-input question, whose answer to let it go resets at once; else
    // the reset question over listed rows.
    if (fnHasUnsavedInput()) {
        if (!fnConfirmUnsaved()) return;
        fnTrapped([&] {
            sbSSNav_ClearRows(SSNav, 1);
            sbForm_Default();
        });
        // The reset question below is skipped here, since the user has already agreed to let the
        // input go.
        return;
    }
    fnTrapped([&] {
        // only Yes empties the listed rows: the box closed without an answer keeps them, as No
        if (!mode.isEmpty() && mode != kAdd && !fnAskReset(true))
            return;
        sbSSNav_ClearRows(SSNav, 1);
        sbForm_Default();
    });
}

void NavQueryFrame::Data_Query()
{
    fnQueryAfterAsking([this] {
        gbQueryBusy = true;
        fnTrapped([&] { fnDataQuery(QStringLiteral("V")); });
        gbQueryBusy = false;
    });
}

void NavQueryFrame::fnDataQuery(const QString&) { fnTrapped([&] { fnDataSSQuery(); }); }

// The checks run from the date to the all-data question, and each return among them comes before
// the grid is cleared, so a refused query keeps the old rows and mode. From the wait box on, every
// way out has to close that box and the result.
void NavQueryFrame::fnDataSSQuery()
{
    const dDate* day = findChild<dDate*>(settings_.dateBox);
    const QString date = day ? day->Text().trimmed() : QString();
    if (!fnSSNav_QueryStart(date, false, settings_.dateBoxLeadsPointer)) return;
    if (!fnConditionsReady()) return;
    // Asks only over listed rows, and not when fnQueryAfterAsking has already put a question for
    // this run.
    if (settings_.askRequery && mode == kListed && !fnRequeryAsked() && !fnSSNav_QueryStart(date, true)) return;
    // Names that do not count as a condition, in upper case: the date box, checked above, and the
    // navigator's own boxes. A screen with only its date filled therefore still gets the all-data
    // question, where only No stops the query.
    QStringList skipped = {settings_.dateBox.toUpper(), QStringLiteral("TXTSS_MOVE_GO"), QStringLiteral("TXTSS_MOVE_MAX"),
                           QStringLiteral("TXTSS_MOVE_NOW")};
    for (const QString& box : settings_.notConditions) skipped << box.toUpper();
    if (settings_.askAllData && !fnForm_CondText(this, skipped)
        && fnProgressBox(kBoxOpen, kBoxYesNo, kBoxQuestion, QStringLiteral("조회 확인"),
                         QStringLiteral("입력된 조회조건이 없습니다.\r\n모든 데이타를 조회 하시겠습니까?"), 0, 1)
               == kAnswerNo)
        return;
    // Started after the questions, so the time reported leaves out how long the user took to
    // answer.
    QElapsedTimer ticks;
    ticks.start();
    fnProgressBox(kBoxOpen, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."),
                  QStringLiteral("데이타베이스에서 데이타를 조회하고 있습니다."), 0, 0, kPointerHourglass);
    fpSpread& ss = *SSNav.SS;
    try {
        sbSSNav_ClearRows(SSNav, 0);
        sbSSNav_Disable(SSNav);
        const std::vector<db::Value> values = fnStatementValues();
        const bool opened = values.empty() ? db_->OpenResult(fnStatement(), 1, 3) : db_->OpenResult(fnStatement(), values);
        // Set whether or not the statement opened: the old rows are gone, and until the new ones
        // are shown the hook must not report a listed grid.
        mode = kAdd;
        if (!opened) {
            // The wait box goes before the error box opens, and the error text is read before
            // MClose.
            fnProgressBox(kBoxClose, 0, 0, {}, {});
            // The user reads why; the grid stays emptied.
            sbErrorBox(db_->ErrorText());
            db_->MClose();
            return;
        }
        std::vector<QStringList> records;
        // The count only sizes the vector; the loop ends at EOF. It is raised to 0 before the cast
        // because -1 as std::size_t would be a huge reservation that throws.
        records.reserve(std::size_t(std::max(0, db_->RecordCount())));
        const int fields = db_->FieldCount();
        for (db_->MoveFirst(); !db_->EOF(); db_->MoveNext()) {
            QStringList f;
            f.reserve(fields);
            for (int k = 0; k < fields; ++k) f << db_->GData(k);
            records.push_back(std::move(f));
        }
        if (!records.empty()) {
            fnProgressBox(kBoxUpdate, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."),
                          QStringLiteral("조회된 데이타를 화면에 표시중입니다."));
            ss.setReDraw(false);
            sbShowRecords(records);
            // The widths are applied while drawing is still off, so the rows and their final
            // widths appear together.
            sbSS_ColumnInit(QStringLiteral("001"));
            ss.setReDraw(true);
            // Set only after sbShowRecords and the widths have succeeded; an exception from either
            // leaves the mode at "추가".
            mode = kListed;
        }
        fnProgressBox(kBoxClose, 0, 0, {}, {});
        if (mode != kListed) {
            sbSSNav_ClearRows(SSNav, 1);
            infoText = kNone;
            fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QStringLiteral("조회된 데이타가 없습니다."),
                          QStringLiteral("조회조건을 다시한번 확인하여 주십시오."), 0, 1);
        } else {
            infoText = fnQueryInfoText(settings_.infoLine + date, qsizetype(records.size()), ss.MaxRows(), ticks.elapsed());
            // Cuts the first line with its break: in "A\r\nB" the break is at 1, and the text from
            // position 3 is "B".
            if (!settings_.infoDayLine) infoText = infoText.mid(infoText.indexOf(QStringLiteral("\r\n")) + 2);
        }
        sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, infoText, kTipTitle, ToolTip::kIconInformation);
        db_->MClose();
        ss.setFocus();
    } catch (...) {
        // What was written stays; the mode stays "추가" and the balloon keeps its text.
        fnProgressBox(kBoxClose, 0, 0, {}, {});
        if (!db_->MClose()) db_->MClose();
        // The exception may have come while drawing was off, and the grid would then stay frozen.
        ss.setReDraw(true);
        mode = kAdd;
        // Passed on to the fnTrapped in fnDataQuery once the wait box, the result and the drawing
        // are back in order.
        throw;
    }
}

} // namespace queries

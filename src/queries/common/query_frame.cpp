/*
 * Builds the common body of a query screen: a condition panel on top and, below it, a result panel
 * with the grid and whatever the shape asks for beside it, such as a second grid, a totals grid, a
 * record strip or a wait panel. One function without side effects turns the shape and the inner
 * size into places in twips, and sbLayout applies them at load and on every resize. fnDataQuery
 * hands over to fnDataSSQuery under the busy flag. fnOpenQuery leaves its result open on the
 * shared session db_, and sbFillGridFromResult or fnResultRows reads and closes it. A running wait
 * display registers with the frame, so that a failed query can take it down before the error
 * appears.
 */
#include "queries/common/query_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/focus.h"
#include "controls/form_boxes.h"

#include <QFrame>
#include <QResizeEvent>

#include "app/globals.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/buttons.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "gridtools/excel_export.h"
#include "gridtools/progress_box.h"

namespace queries {
namespace {

// In twips, inside xPanel2. The grid and the strip start here and the totals are placed from it;
// the 405 and 360 taken off in fnQueryFrameLayout already contain these 270, so a change here must
// be made there too.
constexpr int kGridTop = 270;
constexpr int kNavWidth = 350;
constexpr int kNavScrollTop = 1080;
constexpr int kExcelHeight = 300;

// gbQueryBusy for the life of a query, as it was before (a query may run inside another's lookup).
class QueryBusy {
public:
    // Remembers the flag instead of assuming false: an inner query finds true and puts true back,
    // so the outer query still counts as busy until its own guard ends.
    QueryBusy() : was_(gbQueryBusy) { gbQueryBusy = true; }
    ~QueryBusy() { gbQueryBusy = was_; }
    QueryBusy(const QueryBusy&) = delete;
    QueryBusy& operator=(const QueryBusy&) = delete;

private:
    bool was_;
};

// A size a control would refuse (negative) leaves it as it is; the later steps still apply.
void place(QWidget* w, const TwipsRect& r)
{
    // In a window too small for its fixed parts the computed heights go below zero; the widget
    // then keeps its last valid place until the window grows again.
    if (!w || r.width < 0 || r.height < 0) return;
    controls::setTwips(w, r.left, r.top, r.width, r.height);
}

} // namespace

// Works in twips, each place relative to the widget's own parent: the panels and the wait panel to
// the screen, the rest to xPanel2. Nothing is clamped, so a small inner size gives negative sizes,
// which place() skips.
QueryFrameLayout fnQueryFrameLayout(const QueryFrameShape& shape, int innerWidth, int innerHeight)
{
    const int w = innerWidth - 90, h = innerHeight - 90;
    QueryFrameLayout l;
    l.panel1 = {45, 45, w, shape.panelHeight};
    // With a panelHeight of 2130 the second panel starts at 45 + 2130 + 45 = 2220; at an inner
    // height of 9300, h is 9210 and the panel gets 9210 - 2220 = 6990.
    const int top2 = l.panel1.top + l.panel1.height + 45;
    l.panel2 = {45, top2, w, h - top2};
    // 405 is the 270 above the grid, the 45 between the grids and 90 left at the bottom; 360 is
    // the same without the gap. A panel of 6990 with a second grid of 675 gives a first grid of
    // 5910, the second at 270 + 5910 + 45 = 6225, ending at 6900. A second grid takes precedence:
    // the totals' height is then not subtracted.
    const int gridHeight = shape.secondGridHeight > 0 ? l.panel2.height - 405 - shape.secondGridHeight
                                                     : l.panel2.height - 360 - (shape.totals ? shape.totalsHeight : 0);
    l.grid = {shape.gridLeft, kGridTop, l.panel2.width - shape.gridWidthMargin, gridHeight};
    if (shape.secondGridHeight > 0)
        l.secondGrid = {shape.gridLeft, l.grid.top + l.grid.height + 45, l.grid.width, shape.secondGridHeight};
    if (shape.navigator) {
        // The strip lies over the grid's own vertical bar, at its right edge.
        l.navigator = {l.grid.width - kNavWidth + 90, kGridTop, kNavWidth, l.grid.height};
        l.navFootTop = l.navigator.height - shape.navFootHeight;
        l.navScrollHeight = l.navigator.height - 2 * kNavScrollTop + kExcelHeight - 10;
    }
    // Starts 10 twips above the grid's bottom edge, so the two overlap slightly and no gap shows
    // between them.
    if (shape.totals) l.totals = {shape.gridLeft, l.grid.height + kGridTop - 10, l.grid.width, shape.totalsHeight};
    if (!shape.waitPanel.isEmpty()) {
        l.wait = shape.waitPlace;
        // Centred on the size less the 90 twips of margin, and recomputed at each layout; without
        // waitCentred the panel stays at waitPlace whatever the window's size.
        if (shape.waitCentred) {
            l.wait.left = (w - l.wait.width) / 2;
            l.wait.top = (h - l.wait.height) / 2;
        }
    }
    return l;
}

// The panel must not have a layout yet, since Qt refuses a second one. The buttons belong to the
// panel, and the returned vector keeps the order of `options`, so callers may pick them by index.
std::vector<OptionButton*> fnOptionRow(QWidget* panel, const std::vector<std::pair<QString, QString>>& options, int margin)
{
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(margin, 0, margin, 0);
    // A panel that is a label without text would keep an empty label's size and squeeze the
    // options into a strip a few pixels wide: the layout sets its size instead.
    row->setSizeConstraint(QLayout::SetMinimumSize);
    std::vector<OptionButton*> buttons;
    for (const auto& [name, caption] : options) {
        auto* o = new OptionButton(panel);
        o->setObjectName(name);
        o->setCaption(caption);
        row->addWidget(o);
        buttons.push_back(o);
    }
    return buttons;
}

// The name is compared trimmed and in capitals. A name without a branch gets the plain defaults,
// and a branch sets only what differs from them.
QueryFrameShape fnQueryFrameSettings(const QString& screen)
{
    QueryFrameShape s;
    const QString n = screen.trimmed().toUpper();
    if (n == QStringLiteral("KNTQ0113")) {
        // Conditions above, the grid with its navigator, the information frame under it.
        s.panelHeight = 1080;
        s.gridWidthMargin = 225;
        s.navFootHeight = 1380;
        s.totals = true;
        // The busy panel in the middle of the screen while the procedure runs.
        s.waitPanel = QStringLiteral("xPanel3");
        s.waitFirmName = false; // its two lines alone
        s.waitCentred = true;
    } else if (n == QStringLiteral("KNTQ0118")) {
        // Five captioned grids whose columns are fitted on every activation, not on resize.
        s.navigator = false;
        s.gridWidthMargin = 225;
        s.fitColumns = false;
    } else if (n == QStringLiteral("KNTQ0304")) {
        s.navigator = false;
        s.secondGridHeight = 1500;
    } else if (n == QStringLiteral("KNTQ0305")) {
        s.navigator = false;
        s.panelHeight = 2130;
        s.secondGridHeight = 675;
    } else if (n == QStringLiteral("KNTQ0306")) {
        // The production log: the knitting operation status screens open it with their conditions.
        s.navigator = false;
        s.listsAtReset = true;
        s.drillDownOpeners = {QStringLiteral("KNTI0115"), QStringLiteral("KNTQ0115")};
    } else if (n == QStringLiteral("KNTQ0308_1") || n == QStringLiteral("KNTQ0308_2") || n == QStringLiteral("KNTQ0308")) {
        // The grouped screens: twenty empty rows, their own column widths, the mode word.
        s.navigator = false;
        s.emptyRows = 20;
        s.fitColumns = false;
        s.modeWord = true;
    }
    return s;
}

// Creates only the parts the shape asks for; the later methods test the pointers, not the shape,
// to learn whether a part exists. Everything is a Qt child of the screen or of one of its panels
// and is deleted with it.
QueryFrame::QueryFrame(const QString& name, const QString& caption, QueryFrameShape shape)
    : Screen(name), shape_(std::move(shape))
{
    setCaption(caption);
    // Find, the four moves, Save, Delete and Print stay off while the screen is in front.
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_EXIT});
    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    SS = new fpSpread(xPanel2);
    SS->setObjectName(QStringLiteral("SS"));
    if (shape_.secondGridHeight > 0) {
        SS1 = new fpSpread(xPanel2);
        SS1->setObjectName(QStringLiteral("SS1"));
    }
    if (shape_.drillDownOpeners.size()) setDrillDownOpeners(shape_.drillDownOpeners);
    if (shape_.totals) {
        SS_SUM = new fpSpread(xPanel2);
        SS_SUM->setObjectName(QStringLiteral("SS_SUM"));
        fmeSUM = new QFrame(xPanel2);
        fmeSUM->setObjectName(QStringLiteral("fmeSUM"));
    }
    if (shape_.navigator) {
        picSS_BACK = fnRecordNavStrip(SS, bar, xPanel2);
        picSS_BACK->setObjectName(QStringLiteral("picSS_BACK"));
        // The strip lies on top of the grid as its sibling in xPanel2, so it has to be in front to
        // be seen and clicked.
        picSS_BACK->raise();
        bar.cmdSS_EXCEL->Click = [this] { sbExportExcel(); };
    }
    if (!shape_.waitPanel.isEmpty()) {
        waitPanel = new xPanel(this);
        waitPanel->setObjectName(shape_.waitPanel);
        waitPanel->setAutoFillBackground(true);
        auto* lines = new QVBoxLayout(waitPanel);
        auto* busy = new QLabel(QStringLiteral("조회중입니다."), waitPanel);
        auto* please = new QLabel(QStringLiteral("잠시만 기다려 주십시오."), waitPanel);
        please->setStyleSheet(QStringLiteral("color: blue"));
        std::vector<QLabel*> shown{busy, please};
        if (shape_.waitFirmName) {
            auto* firm = new QLabel(QStringLiteral("Haesol"), waitPanel);
            firm->setStyleSheet(QStringLiteral("color: rgb(0, 128, 128)"));
            shown.push_back(firm);
        }
        for (QLabel* l : shown) {
            l->setAlignment(Qt::AlignCenter);
            lines->addWidget(l);
        }
        place(waitPanel, shape_.waitPlace);
        waitPanel->hide();
    }
    // The designed inner size; the layout follows every resize.
    resize(controls::twipsToPixels(15240), controls::twipsToPixels(9300));
}

QueryFrame::~QueryFrame() = default;

// The session comes first, so that the lists and defaults can query through it. The lists are
// filled before the defaults in both cases: with listsAtReset under the same trap as the defaults
// and again at each Data_Insert, otherwise this once.
void QueryFrame::Form_Load()
{
    db_ = NewSession();
    sbSS_Reset();
    if (!shape_.listsAtReset) sbCombo_Init();
    fnTrapped([this] {
        if (shape_.listsAtReset) sbCombo_Init();
        sbForm_Default();
    });
    // Needed although resizeEvent lays out too: Qt holds back the resize event of a widget not yet
    // shown, so the constructor's resize alone does not guarantee placed children here.
    sbLayout();
}

void QueryFrame::Form_Activate()
{
    // A false result stops the activation altogether: neither the screen's own hook nor the query
    // for an opener runs. The hook goes first, so that query sees what it has set up.
    if (!sbForm_Activate()) return;
    if (shape_.onActivate) fnTrapped([this] { shape_.onActivate(); });
    fnDrillDownQuery();
}

// Returns false whether the query worked or not, so the result tells a caller nothing about
// success. The guard stands outside the trap, so the busy flag lasts until the trapped call has
// come back.
bool QueryFrame::fnDataQuery(const QString& kind)
{
    Q_UNUSED(kind); // every move repeats the query with the conditions shown
    QueryBusy busy;
    fnTrapped([this] { fnDataSSQuery(); });
    return false;
}

void QueryFrame::Data_Insert()
{
    // The navigator follows the emptied grid: left as it was, it went on counting the last
    // query's rows under one empty row.
    sbSS_Reset();
    fnTrapped([this] {
        if (shape_.listsAtReset) sbCombo_Init();
        sbForm_Default();
    });
    fnForm_CheckAuth();
    // Written last, so that it replaces whatever the steps before it left in msMode.
    if (shape_.modeWord) msMode = QStringLiteral("추가");
}

void QueryFrame::Data_Print()
{
    if (shape_.print) shape_.print();
}

void QueryFrame::sbSS_Reset()
{
    for (fpSpread* g : {SS, SS1}) {
        if (!g) continue;
        // Down to zero first: going straight from many rows to emptyRows would keep the first rows
        // with their old contents.
        g->setMaxRows(0);
        g->setMaxRows(shape_.emptyRows);
    }
    sbSS_MOVE_Init();
}

void QueryFrame::sbSS_MOVE_Init()
{
    // The leading :: picks the free function of the same name; without it the name would mean this
    // member, which takes no arguments. Screens without a strip skip the call, as `bar` was then
    // not filled.
    if (picSS_BACK) ::sbSS_MOVE_Init(SS, bar);
}

bool QueryFrame::sbExportExcel()
{
    SSExport e;
    e.name = shape_.exportName;
    return fnSSExportButton(*SS, e);
}

// On true the result is open on db_ and the caller must read it to the end through a method that
// closes it. On false the user has already seen the error, so the caller only returns.
bool QueryFrame::fnOpenQuery(const QString& statement)
{
    // Covers a query that comes before Form_Load has made the session.
    if (!db_) db_ = NewSession();
    if (db_->OpenResult(statement, 1, 3)) return true;
    // The screen stays with its conditions and its grid; the user reads why and may query again.
    if (wait_) wait_->end();
    sbErrorBox(db_->ErrorText());
    return false;
}

// Registers with the frame before anything is shown, so that fnOpenQuery can end the display
// early. The frame must outlive this object, which keeps a plain pointer to it.
QueryFrame::QueryWait::QueryWait(QueryFrame& frame) : frame_(&frame)
{
    frame.wait_ = this;
    sbMousePointer_Wait(); // over the wait box too
    if (frame.shape_.waitBox)
        fnProgressBox(kBoxOpen, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."),
                      QStringLiteral("데이타베이스에서 데이타를 조회하고 있습니다."), 0, 0, kPointerHourglass);
    panel_.emplace(frame.waitPanel);
}

void QueryFrame::QueryWait::end()
{
    // An empty frame_ marks a wait already ended, so the owner may call end() again after
    // fnOpenQuery has done so, and the box is not closed twice.
    if (!frame_) return;
    if (frame_->shape_.waitBox) fnProgressBox(kBoxClose, 0, 0, {}, {});
    panel_.reset();
    // Clears only its own registration: if a later wait has taken the place, that one stays
    // reachable for fnOpenQuery.
    if (frame_->wait_ == this) frame_->wait_ = nullptr;
    frame_ = nullptr;
}

// Needs an open result on db_ and closes it. Fields go to columns by position, so the statement
// must select them in the grid's column order.
void QueryFrame::sbFillGridFromResult()
{
    SS->setReDraw(false);
    SS->setMaxRows(0);
    const int cols = SS->MaxCols();
    int written = 0;
    if (!db_->EOF()) {
        db_->MoveFirst();
        // RecordCount only says how many rows to expect; the callback's EOF test ends the fill
        // early if fewer arrive.
        written = SS->FillRows(1, db_->RecordCount(), [this, cols](std::vector<QString>& fields) {
            if (db_->EOF()) return false;
            fields.resize(std::size_t(cols));
            for (int c = 0; c < cols; ++c) fields[std::size_t(c)] = db_->GData(c);
            db_->MoveNext();
            return true;
        });
    }
    // An empty result leaves the same blank rows as a reset instead of a grid with none.
    if (written == 0) SS->setMaxRows(shape_.emptyRows);
    db_->MClose();
    SS->setReDraw(true);
    // After the fill, since the strip has to start from the new rows and not from those of the
    // last query.
    sbSS_MOVE_Init();
}

void QueryFrame::sbQueryOnTag(const QString& opener)
{
    if (Tag != opener) return;
    // Cleared before the query, so that one opening gives one query: a further call, even one made
    // while the query runs, no longer finds the opener's tag.
    Tag.clear();
    Data_Query();
}

// Copies the result into memory and closes it, also when it is empty, so that the session is free
// for another statement while the rows are worked on.
std::vector<QStringList> QueryFrame::fnResultRows(int fields)
{
    std::vector<QStringList> rows;
    if (!db_->EOF()) {
        db_->MoveFirst();
        // A negative count turned into size_t would become a huge number and make reserve throw,
        // hence the floor of 0.
        rows.reserve(std::size_t(std::max(0, db_->RecordCount())));
        // A row may be shorter than asked for: with 8 fields wanted and 5 in the result each list
        // has 5 entries, so callers must check the size before using a later index.
        const int n = std::min(db_->FieldCount(), fields);
        for (; !db_->EOF(); db_->MoveNext()) {
            QStringList r;
            r.reserve(n);
            for (int i = 0; i < n; ++i) r << db_->GData(i);
            rows.push_back(std::move(r));
        }
    }
    db_->MClose();
    return rows;
}

void QueryFrame::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    sbLayout();
}

void QueryFrame::sbLayout()
{
    const QueryFrameLayout l =
        fnQueryFrameLayout(shape_, controls::pixelsToTwips(width()), controls::pixelsToTwips(height()));
    place(xPanel1, l.panel1);
    place(xPanel2, l.panel2);
    TwipsRect grid = l.grid;
    if (picSS_BACK) {
        // The strip's buttons are wider than the 350 twips they had as pictures: it grows to the
        // left, its right edge where the layout puts it. The grid ends where the strip begins, so
        // that its last column is not drawn under the strip.
        TwipsRect nav = l.navigator;
        const int need = controls::pixelsToTwips(picSS_BACK->minimumSizeHint().width());
        // With a strip of 350 at 14665 and 500 needed, left becomes 14515 and the right edge stays
        // at 15015; a grid starting at 90 is then 14425 wide.
        if (need > nav.width) {
            nav.left -= need - nav.width;
            nav.width = need;
        }
        place(picSS_BACK, nav);
        grid.width = nav.left - grid.left;
    }
    place(SS, grid);
    if (SS1) place(SS1, l.secondGrid);
    if (SS_SUM) {
        // As wide as the grid, so that each total stands under the column it totals.
        TwipsRect totals = l.totals;
        totals.width = grid.width;
        place(SS_SUM, totals);
        // Undoes the 10 twips of overlap, so the frame begins exactly at the grid's bottom edge.
        if (fmeSUM) controls::moveTwips(fmeSUM, l.totals.left, l.totals.top + 10);
    }
    if (waitPanel) place(waitPanel, l.wait);
    // The columns are fitted only after every part has its final place, because the fit depends on
    // the grid's width. A grid without columns yet is passed over, as a resize may come before the
    // screen has set them up.
    if (!shape_.fitColumns) return;
    if (SS->MaxCols() > 0) sbSSFitColWidth(*SS);
    if (SS1 && SS1->MaxCols() > 0) sbSSFitColWidth(*SS1);
    if (SS_SUM && SS_SUM->MaxCols() > 0) sbSSFitColWidth(*SS_SUM);
}

cText* QueryFrame::conditionText(const char* name, bool hidden) { return controls::fnConditionText(xPanel1, name, hidden); }

ComboBox* QueryFrame::conditionCombo(const char* name, bool editable, bool hidden)
{
    return controls::fnConditionCombo(xPanel1, name, editable, hidden);
}

dDate* QueryFrame::conditionDate(const char* name) { return controls::fnConditionDate(xPanel1, name); }

// `team` is the common beginning of the two team combos' names: "CBOTEAM" gives "CBOTEAM_NAME" and
// "CBOTEAM_CODE". Each name box is visible and its code box hidden, so code that changes one must
// keep the other in step.
void QueryFrame::sbYarnSetBoxes(YarnSetBoxes& b, const char* team)
{
    b.txtCust_NAME = conditionText("txtCust_NAME");
    b.TxtCust_CODE = conditionText("TxtCust_CODE", true);
    b.TXTSTYLE_NO = conditionText("TXTSTYLE_NO");
    b.TXTPO_NO = conditionText("TXTPO_NO", true);
    b.CBOYARN_GROUP_NAME = conditionCombo("CBOYARN_GROUP_NAME", true);
    b.CBOYARN_GROUP_NAME1 = conditionCombo("CBOYARN_GROUP_NAME1", false, true);
    b.CBOTHICK = conditionCombo("CBOTHICK", true);
    b.CBOTHICK1 = conditionCombo("CBOTHICK1", false, true);
    const QByteArray teamName = QByteArray(team) + "_NAME", teamCode = QByteArray(team) + "_CODE";
    b.cboTEAM_NAME = conditionCombo(teamName.constData(), false);
    b.cboTEAM_CODE = conditionCombo(teamCode.constData(), false, true);
    b.TXTBUY_NAME = conditionText("TXTBUY_NAME");
    b.TXTBUY_CODE = conditionText("TXTBUY_CODE", true);
    b.txtDIV_NAME = conditionText("txtDIV_NAME");
    b.txtDIV_CODE = conditionText("txtDIV_CODE", true);
    for (cText* box : {b.txtCust_NAME, b.TXTSTYLE_NO, b.TXTBUY_NAME, b.txtDIV_NAME}) box->setIsdicbtn(true);
}

// look.scope must be a panel without a layout, because fnOptionRow installs one in it.
void QueryFrame::sbProductionSetBoxes(ProductionSetBoxes& b, const ProductionSetLook& look)
{
    b.NOWDate = conditionDate("NOWDate");
    b.txtCust_NAME = conditionText("txtCust_NAME");
    b.CBOsTEAM_NAME = conditionCombo("CBOsTEAM_NAME");
    const auto kinds = fnOptionRow(look.scope, {{"OPTALL", "전체"}, {"OPTHAE", "본작업"}, {"OPTSMP", "샘플"}}, look.scopeMargin);
    // The indexes follow the order of the list above; an option inserted there shifts them.
    b.OPTALL = kinds[0];
    b.OPTHAE = kinds[1];
    b.OPTSMP = kinds[2];
    b.CBOTG_NAME = conditionCombo("CBOTG_NAME", look.groupTyped);
    b.TXTBUY_NAME = conditionText("TXTBUY_NAME");
    b.TXTSTYLE_NO = conditionText("TXTSTYLE_NO");
    b.TXTTF_NAME = conditionText("TXTTF_NAME");
    b.TXTTFS_NAME = conditionText("TXTTFS_NAME");
    b.TXTYARN_GUBUN = conditionText("TXTYARN_GUBUN");
    b.TxtCust_CODE = conditionText("TxtCust_CODE", true);
    b.CBOsTEAM_CODE = conditionCombo("CBOsTEAM_CODE", false, true);
    b.CBOTG_CODE = conditionCombo("CBOTG_CODE", look.groupCodeTyped, true);
    b.TXTBUY_CODE = conditionText("TXTBUY_CODE", true);
    b.TXTPO_NO = conditionText("TXTPO_NO", true);
    b.TXTTF_CODE = conditionText("TXTTF_CODE", true);
    b.TXTTFS_CODE = conditionText("TXTTFS_CODE", true);
    // TXTYARN_GUBUN is the one visible text box left out here.
    for (cText* box : {b.txtCust_NAME, b.TXTBUY_NAME, b.TXTSTYLE_NO, b.TXTTF_NAME, b.TXTTFS_NAME}) box->setIsdicbtn(true);
}

void QueryFrame::sbTabChain(std::initializer_list<QWidget*> chain)
{
    controls::fnTabChain(chain);
}

void QueryFrame::sbPeriodToday(dDate* from, dDate* to)
{
    // Read once for both boxes, so that a midnight between two readings cannot give a period of
    // two different days.
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    from->setText(today);
    to->setText(today);
}

// All three labels must exist. The record count is passed in, as the result may already be closed
// by then; 12 records read "조회레코드수 : 12 건". The period is shown as given, without a check of its
// order or form.
void QueryFrame::sbResultCaptions(const std::array<Label*, 3>& labels, const QString& from, const QString& to, qint64 records)
{
    labels[0]->setCaption(QStringLiteral("조회기간 : ") + from + QStringLiteral(" ~ ") + to);
    // Case matters in Qt's format: MM is the month, mm the minutes, and HH the hour from 00 to 23.
    labels[1]->setCaption(QStringLiteral("조회일시 : ") + platform::Clock::now().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
    labels[2]->setCaption(QStringLiteral("조회레코드수 : ") + QString::number(records) + QStringLiteral(" 건"));
}

QWidget* QueryFrame::fnPeriodBox(dDate* from, dDate* to)
{
    return controls::fnPeriodBox(xPanel1, from, to);
}

} // namespace queries

/*
 * Shows, saves, deletes and copies the machine schedule of one day on three grids, one to a tab.
 * fnDataSSQuery fills the grids and keeps a text of the rows as read in mRead; fnGridRows compares
 * the grid with it to mark new and changed rows, and Data_Save and Data_del pass those rows to
 * production::fnSaveSchedule. GridDate is the date the grids were read for, and saving and
 * deleting go by it rather than by the date box. restoring_ is raised while the code itself sets
 * the date, so that NOWDate_Change starts no query. Form_Load comes first: it opens the session
 * and prepares the grids the others use.
 */
#include "production/schedule/KNTI0301.h"

#include <QApplication>
#include <QGridLayout>
#include <QVBoxLayout>

#include "app/globals.h"
#include "app/messages.h"
#include "app/rights.h"
#include "app/shell/error_box.h"
#include "app/shell/form_title.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/buttons.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid_types.h"
#include "controls/grid/spread.h"
#include "controls/labels.h"
#include "controls/tab_control.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "data/date_window.h"
#include "data/feedback.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/progress_box.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "production/schedule/schedule_query.h"

namespace {

// An entry's place in its array fixes its column: index 26 of kSSHeads is column 27, which
// fnGridRows reads as the weight. fnDataSSQuery also writes the query's fields in this order, so
// an entry put in the middle shifts the columns behind it and needs the query, the locks and
// fnGridRows changed with it.
struct Head {
    const char* caption;
    double width; // 0: hidden
};

// The lower header row of each grid, from column 1.
const Head kSSHeads[] = {
    {"순번", 3.5},    {"호기코드", 0},  {"호기", 4},     {"거래처코드", 0}, {"거래처", 7},   {"STYLE NO", 9},  {"WS_NAME", 0},
    {"BUYER", 10},    {"TF_CODE", 0},   {"조직", 9},     {"사종", 8},       {"침수", 4},     {"콤보코드", 0},  {"콤보명", 7},
    {"LOT", 7},       {"거래처코드", 0}, {"거래처", 7},   {"STYLE NO", 9},   {"WS_NAME", 0},  {"BUYER", 10},    {"TG_CODE", 0},
    {"조직", 9},      {"사종", 8},      {"침수", 4},     {"NAME_NO", 0},    {"콤보명", 7},   {"중량", 6},      {"LOT", 7},
    {"교체내용", 14}, {"작업자코드", 0}, {"작업자", 0},   {"P_PO_NO", 0},    {"P_WS_SERL", 0}, {"C_PO_NO", 0},  {"C_WS_SERL", 0},
    {"영업확인", 0},  {"영업확인", 6},  {"생산확인", 0}, {"생산확인", 6},   {"총괄확인", 0}, {"총괄확인", 6},
};
// Where two neighbours share a caption, as 39 and 40 do, the hidden first one is what fnGridRows
// passes to the save; the visible second one is locked and is for reading only.
const Head kSS1Heads[] = {
    {"순번", 3.5},     {"호기코드", 0},   {"호기", 4},       {"STYLE_NO", 0},   {"COM_CODE", 0},   {"WS_NAME", 0},
    {"NAME_NO", 0},    {"침수", 4},       {"TF_CODE", 0},    {"조직", 9},       {"사종", 8},       {"거래처코드", 0},
    {"거래처", 7},     {"FILE NO", 9},    {"부서", 0},       {"BUYER", 10},     {"TG_CODE", 0},    {"조직", 9},
    {"사종", 8},       {"중량", 6},       {"침수", 4},       {"루프장F", 5},    {"루프장T", 5},    {"루프장B", 5},
    {"루프장SP", 5},   {"교체 내용", 12}, {"완료시간", 0},   {"EMP_CODE", 0},   {"작업자", 6},     {"작업계획", 6},
    {"SERL", 0},       {"BODY_GUBUN", 0}, {"SMP_NO1", 0},    {"BODY_GUBUN1", 0}, {"PO_NO1", 0},    {"WS_SERL1", 0},
    {"PO_NO2", 0},     {"접수번호", 0},   {"영업확인", 0},   {"영업확인", 6},   {"생산확인", 0},   {"생산확인", 6},
    {"총괄확인", 0},   {"총괄확인", 6},
};
// Both languages stand here because sbForm_Default writes the captions, while sbGridsInit takes
// just the widths.
struct StopHead {
    const char* korean;
    const char* vietnamese;
    double width;
};
// The loops run to kSS2Cols and index this array with c - 1, so the constant must not exceed the
// number of entries.
const StopHead kSS2Heads[] = {
    {"순번", "STT", 4},
    {"호기코드", "호기코드", 0},
    {"호기", "So may", 6},
    {"구분", "ca", 6},
    {"정지시간(분)", "Thoi gian dung may (phut)", 10},
    {"정지코드", "정지코드", 0},
    {"정지사유", "Ly do dung may", 14},
    {"내   용", "Noi dung", 40},
    {"MANAGER", "MANAGER", 0},
    {"작업자", "Nguoi thuc hien", 10},
};

// Read from the global at each call and not stored, so a reset of the form takes the language set
// at that moment. A value other than "1" gives Korean.
bool vietnamese() { return gsWorkGubn == QLatin1String("1"); }

} // namespace

// Creates the controls and ties the handlers without touching the database: mDb is set in
// Form_Load, and the option and date handlers return at once until the screen is loaded.
KNTI0301::KNTI0301() : Screen(QStringLiteral("KNTI0301"))
{
    setCaption(QStringLiteral("작업스케줄 등록"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_DELETE, BTN_EXIT});
    auto* xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    lTitle1 = new lTitle(xPanel1);
    lTitle1->setObjectName(QStringLiteral("lTitle1"));
    NOWDate = new dDate(xPanel1);
    NOWDate->setObjectName(QStringLiteral("NOWDate"));
    lTitle2 = new lTitle(xPanel1);
    lTitle2->setObjectName(QStringLiteral("lTitle2"));
    CBOFT_NAME = new ComboBox(xPanel1);
    CBOFT_NAME->setObjectName(QStringLiteral("CBOFT_NAME"));
    // Holds the codes in the same order as the names the user sees. The name box's Click copies
    // its index here and fnDepartment reads the code from here, so the two lists must keep the
    // same order.
    CBOFT_CODE = new ComboBox(xPanel1);
    CBOFT_CODE->setObjectName(QStringLiteral("CBOFT_CODE"));
    CBOFT_CODE->setVisible(false);
    Option1 = new OptionButton(xPanel1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setCaption(QStringLiteral("1부"));
    Option2 = new OptionButton(xPanel1);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setCaption(QStringLiteral("2부"));
    Check1 = new CheckBox(xPanel1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setCaption(QStringLiteral("스타일전체조회"));
    BTNCOPY = new btnButton(xPanel1);
    BTNCOPY->setObjectName(QStringLiteral("BTNCOPY"));
    BTNCOPY->setCaption(QStringLiteral("스케줄 복사"));
    controls::setTwips(lTitle1, 120, 105, 900, 330);
    controls::setTwips(NOWDate, 1050, 105, 1500, 330);
    controls::setTwips(lTitle2, 2700, 105, 1500, 330);
    controls::setTwips(CBOFT_NAME, 4230, 105, 1700, 330);
    controls::setTwips(Option1, 6000, 105, 800, 330);
    controls::setTwips(Option2, 6850, 105, 800, 330);
    controls::setTwips(Check1, 7750, 105, 1800, 330);
    controls::setTwips(BTNCOPY, 9700, 90, 1500, 360);

    SSTab1 = new SSTab(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setTabs(3);
    SSTab1->setTabCaption(0, QStringLiteral("1. 본작업 스케줄"));
    SSTab1->setTabCaption(1, QStringLiteral("2. 샘플 작업 스케줄"));
    SS = new fpSpread(SSTab1->page(0));
    SS->setObjectName(QStringLiteral("SS"));
    SS1 = new fpSpread(SSTab1->page(1));
    SS1->setObjectName(QStringLiteral("SS1"));
    SS2 = new fpSpread(SSTab1->page(2));
    SS2->setObjectName(QStringLiteral("SS2"));
    // The columns follow each grid's own size: the window's resize comes before the tab pages'
    // layouts give the grids their new width, and a page behind is laid out only when it comes
    // to the front.
    for (int t = 0; t < 3; ++t) sbSSFitColWidthOnResize(*grid(t));
    // The third page is left out because its grid shares the page with the stop total and needs
    // the grid layout below.
    for (int t = 0; t < 2; ++t) {
        auto* l = new QVBoxLayout(SSTab1->page(t));
        l->setContentsMargins(4, 4, 4, 4);
        l->addWidget(grid(t));
    }
    auto* stopPage = new QGridLayout(SSTab1->page(2));
    stopPage->setContentsMargins(4, 4, 4, 4);
    stopPage->addWidget(SS2, 0, 0, 1, 3);
    lTitle12 = new lTitle(SSTab1->page(2));
    lTitle12->setObjectName(QStringLiteral("lTitle12"));
    lTitle12->setCaption(QStringLiteral("정지시간계"));
    TXTTOT_STOP = new cFloat(SSTab1->page(2));
    TXTTOT_STOP->setObjectName(QStringLiteral("TXTTOT_STOP"));
    TXTTOT_STOP->setText(QStringLiteral("0"));
    TXTTOT_STOP->setReadOnly(true);
    stopPage->addWidget(lTitle12, 1, 1);
    stopPage->addWidget(TXTTOT_STOP, 1, 2);
    // The empty first column takes the spare width, which keeps the total and its title at the
    // right under the grid.
    stopPage->setColumnStretch(0, 1);

    // Created after the tab control and with the same parent, so it is stacked above the grids
    // when fnDataSSQuery shows it.
    xPanel3 = new xPanel(this);
    xPanel3->setObjectName(QStringLiteral("xPanel3"));
    auto* wait = new QVBoxLayout(xPanel3);
    wait->addWidget(new QLabel(QStringLiteral("조회중입니다."), xPanel3));
    wait->addWidget(new QLabel(QStringLiteral("잠시만 기다려 주십시오."), xPanel3));
    xPanel3->setAutoFillBackground(true);
    xPanel3->hide();

    CBOFT_NAME->Click = [this] { CBOFT_CODE->setListIndex(CBOFT_NAME->ListIndex()); };
    for (OptionButton* o : {Option1, Option2})
        o->Click = [this] {
            // sbForm_Default sets Option1 from code while restoring_ is up; without this test that
            // could start a query in the middle of a reset.
            if (!isLoaded() || restoring_) return;
            fnTrapped([&] { Data_Query(); });
        };
    BTNCOPY->Click = [this] { fnTrapped([&] { BTNCOPY_Click(); }); };
    NOWDate->DateChanged = [this] { fnTrapped([&] { NOWDate_Change(); }); };
    watchInput(SS);
    watchInput(SS1);
    watchInput(SS2);
    setTabOrder(NOWDate, CBOFT_NAME);
    setTabOrder(CBOFT_NAME, BTNCOPY);
    setTabOrder(BTNCOPY, SSTab1);
}

// A number other than 0 and 1 gives SS2, so callers keep to 0, 1 and 2.
fpSpread* KNTI0301::grid(int tab) const { return tab == 0 ? SS : tab == 1 ? SS1 : SS2; }

// The letter under which fnSaveSchedule is told which of the three schedules the rows belong to.
// Reading uses the tab number itself, so the two must be kept in step.
QString KNTI0301::kindOf(int tab) { return tab == 0 ? QStringLiteral("R") : tab == 1 ? QStringLiteral("S") : QStringLiteral("J"); }

// Empty for the first entry of the list, the one sbForm_Default selects.
QString KNTI0301::fnDepartment() const { return CBOFT_CODE->Text().trimmed(); }

// The order matters. The session must exist before the stop reasons are read, the combos must be
// filled before sbForm_Default selects their first entry, and the grids need their header rows
// before it lays the grouped captions over them.
void KNTI0301::Form_Load()
{
    mDb = NewSession();
    mDb2 = NewSession();
    SortDirection = 0;
    // The UNION adds an empty pair, and ordering by the code puts it first. Index 0 is therefore
    // "no department chosen", on which the default of the form relies.
    sbCombo_FillPair(*CBOFT_CODE, *CBOFT_NAME,
                     QStringLiteral("SELECT '' AS FT_CODE, '' AS FT_NAME UNION SELECT RTRIM(FT_CODE), RTRIM(FT_NAME) FROM MK_FACTORY "
                                    "WHERE INSIDE_BIT = 'Y' ORDER BY 1"));
    sbGridsInit();
    sbForm_Default();
    sbFinderDefs_Init();
    sbStopReasonList_Load();
    GridDate = NOWDate->Text().trimmed();
}

void KNTI0301::Form_Activate()
{
    if (!sbForm_Activate()) return;
    // Machines, style numbers and lots are codes: typed past the input method, the Hangul key
    // giving it back for a note or a name.
    sbIME_English(this);
}

// Sizes are worked out in twips, with lower bounds so that a very small window gives no negative
// size. With h = 9000 the tab control starts at 695 and is 8215 high, ending at 8910, 90 above the
// bottom edge.
void KNTI0301::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    const int w = controls::pixelsToTwips(width());
    const int h = controls::pixelsToTwips(height());
    // The constructor keeps the top panel in a local variable only, so it is reached here as the
    // parent of its title.
    QWidget* top = lTitle1->parentWidget();
    controls::setTwips(top, 45, 45, std::max(600, w - 90), 560);
    controls::setTwips(SSTab1, 45, 45 + 560 + 90, std::max(600, w - 90), std::max(900, h - 90 - 560 - 90 - 45));
    controls::setTwips(xPanel3, std::max(0, w / 2 - 1800), std::max(0, h / 2 - 500), 3600, 1000);
}

void KNTI0301::sbGridsInit()
{
    // Writes a caption into both header rows. sbForm_Default later covers parts of the upper row
    // with group captions, and the lower row keeps the column's own. The extra columns behind the
    // captions are hidden and carry values that are not for the user.
    auto heads = [](fpSpread& g, const auto& list, int cols, int extra) {
        g.setMaxCols(cols + extra);
        int c = 1;
        for (const auto& h : list) {
            g.SetText(c, ss::SpreadHeader + 1, QString::fromUtf8(h.caption));
            g.SetText(c, 0, QString::fromUtf8(h.caption));
            if (h.width > 0) g.setColWidth(c, h.width);
            else sbSSColHidden(g, c, true);
            ++c;
        }
        for (int e = cols + 1; e <= cols + extra; ++e) sbSSColHidden(g, e, true);
    };
    SS->setColHeaderRows(2);
    SS1->setColHeaderRows(2);
    heads(*SS, kSSHeads, kSSCols, 1);
    heads(*SS1, kSS1Heads, kSS1Cols, 1);
    SS2->setColHeaderRows(1);
    SS2->setMaxCols(kSS2Cols + 2);
    for (int c = 1; c <= kSS2Cols; ++c) {
        if (kSS2Heads[c - 1].width > 0) SS2->setColWidth(c, kSS2Heads[c - 1].width);
        else sbSSColHidden(*SS2, c, true);
    }
    // The shift as read is kept apart from column 4, which the user can change. fnGridRows passes
    // both, so the save gets the old shift beside the new one.
    sbSSColHidden(*SS2, kSS2Stamp, true);
    sbSSColHidden(*SS2, kSS2ReadShift, true);

    // Locked columns: what the lookups bring.
    for (int c : {4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 20, 21, 22, 23, 25, 26, 27, 28, 37, 39, 41}) sbSSColLock(*SS, c);
    // The serial and the machine code form the key under which mRead holds the row. Typed over,
    // the key would no longer be found and the row would count as changed.
    for (int c : {1, 2}) sbSSColLock(*SS, c);
    for (int c : {4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20, 40, 42, 44}) sbSSColLock(*SS1, c);
    for (int c : {1, 2}) sbSSColLock(*SS1, c);
    sbSSColLock(*SS2, 1);
    sbSSCellFloatType(*SS1, 21, {}, 5, 0);
    for (int c = 22; c <= 25; ++c) sbSSCellFloatType(*SS1, c, {}, 5, 1);
    // Row -1 addresses the whole column, so rows added later get the list too. The three words
    // must stay equal to those fnGridRows compares with, or the state is passed on empty.
    SS1->Col = 30;
    SS1->Row = -1;
    SS1->setCellType(ss::CellTypeComboBox);
    SS1->setTypeComboBoxList(QStringLiteral("준비\t가동\t완료"));
    // The same holds for these two words: fnGridRows turns them into D and N and anything else
    // into an empty shift.
    SS2->Col = 4;
    SS2->Row = -1;
    SS2->setCellType(ss::CellTypeComboBox);
    SS2->setTypeComboBoxList(QStringLiteral("주간\t야간"));
    sbSSCellFloatType(*SS2, 5, {}, 4, 0);
    sbSSCellComboType(*SS2, 6);
    sbSSCellComboType(*SS2, 7);

    // Tab goes from cell to cell, as the clerks fill a row.
    for (int t = 0; t < 3; ++t) grid(t)->setProcessTab(true);
    sbGridEvents(*SS, 0);
    sbGridEvents(*SS1, 1);
    sbGridEvents(*SS2, 2);
}

void KNTI0301::sbStopReasonList_Load()
{
    // The language decides which name column is read. Column 6 must already be a combo cell, which
    // is why Form_Load calls this after sbGridsInit.
    QString sql = QStringLiteral(" SELECT CLASS_CODE, ") + (vietnamese() ? QStringLiteral("CLASS_NAME1") : QStringLiteral("CLASS_NAME"))
        + QStringLiteral(" FROM TCF011 WHERE UPMUGU_CODE = '30'  AND BULRU_CODE = '30' ORDER BY CLASS_CODE");
    QString names;
    sbSSComboList2(*SS2, 6, sql, names, mDb);
}

// Puts the form back to its starting state, at load and again from Data_Insert, so each step has
// to bear being repeated.
void KNTI0301::sbForm_Default()
{
    // Held up until the date, option and combos are set, so that their handlers do not query with
    // half of the defaults in place.
    restoring_ = true;
    // The day comes from the database clock, so the workstation's own clock does not decide which
    // schedule is opened.
    NOWDate->setText(data::fnDatabaseTodayText());
    Option1->setValue(true);
    CBOFT_CODE->setListIndex(0);
    CBOFT_NAME->setListIndex(0);
    Check1->setValue(1);
    restoring_ = false;
    for (int t = 0; t < 3; ++t) {
        fpSpread& g = *grid(t);
        g.setMaxRows(0);
        // Going through 0 rows throws away the old cells together with their marks; the single row
        // added after it is blank and ready for typing. mRead is emptied with them, or new rows
        // could be compared with rows no longer shown.
        g.setMaxRows(1);
        mRead[t].clear();
    }
    lTitle1->setCaption(vietnamese() ? QStringLiteral("Ngay") : QStringLiteral("일자"));
    lTitle2->setCaption(vietnamese() ? QStringLiteral("Nhom san xuat") : QStringLiteral("생 산 과"));
    SSTab1->setTabCaption(2, vietnamese() ? QStringLiteral("3. Thoi gian dung va sua chua theo tung may")
                                          : QStringLiteral("3. 호기별 정비 및 정지시간"));
    for (int c = 1; c <= kSS2Cols; ++c)
        SS2->SetText(c, 0, QString::fromUtf8(vietnamese() ? kSS2Heads[c - 1].vietnamese : kSS2Heads[c - 1].korean));
    // The grouped heads over both header rows: before and after the change, and the single heads.
    auto span = [](fpSpread& g, int from, int to, const QString& caption) {
        // The method runs more than once, so an earlier span is taken away before it is set again.
        // From 4 to 15 gives 15 - 4 + 1 = 12 columns in the upper header row.
        g.RemoveCellSpan(from, 0);
        g.AddCellSpan(from, 0, to - from + 1, 1);
        g.SetText(from, 0, caption);
    };
    // For a column outside the groups: both header rows become one cell, showing the caption
    // sbGridsInit wrote into the upper row.
    auto tall = [](fpSpread& g, int col) {
        g.RemoveCellSpan(col, 0);
        g.AddCellSpan(col, 0, 1, 2);
    };
    // The groups cover columns 4 to 35 without a gap, and the tall heads take 1 to 3 and 36 to 41.
    // A column added to kSSHeads has to be placed in one or the other.
    span(*SS, 4, 15, QStringLiteral("교          체          전"));
    span(*SS, 16, 31, QStringLiteral("교          체          후"));
    span(*SS, 32, 33, QStringLiteral("교체전"));
    span(*SS, 34, 35, QStringLiteral("교체후"));
    for (int c : {1, 2, 3, 36, 37, 38, 39, 40, 41}) tall(*SS, c);
    span(*SS1, 4, 11, QStringLiteral("교  체  전"));
    span(*SS1, 12, 29, QStringLiteral("교          체          후"));
    // Columns 30 and 37 are groups of one column: the upper caption is replaced, no span is
    // needed, and the lower row keeps its own caption.
    SS1->SetText(30, 0, QStringLiteral(" 작업 계획"));
    span(*SS1, 33, 36, QStringLiteral("교체전"));
    SS1->SetText(37, 0, QStringLiteral("교체후"));
    for (int c : {1, 2, 3, 31, 32, 38, 39, 40, 41, 42, 43, 44}) tall(*SS1, c);
    // The blank rows now belong to the default date, and rows typed without a query are saved
    // under it.
    GridDate = NOWDate->Text().trimmed();
}

void KNTI0301::Data_Insert()
{
    // After a query Mode is 조회 and the reset has to be confirmed: with unsaved input through
    // fnConfirmUnsaved, otherwise through the box, where an answer other than 3 leaves the form as
    // it is.
    if (!Mode.isEmpty() && Mode != QStringLiteral("추가")) {
        if (fnHasUnsavedInput()) {
            if (!fnConfirmUnsaved()) return;
        } else if (fnProgressBox(0, 3, 2, QStringLiteral("초기화를 확인합니다."),
                                 QStringLiteral("입력된 조회조건 및 조회된 데이타를 모두\r\n초기화 하시겠습니까?\r\n"
                                                "초기화를 원하시면 예 버튼을 누르십시오."),
                                 0, 1, 0)
                   != 3) {
            return;
        }
    }
    sbForm_Default();
    // Comes after the defaults, so that the values just set by code are not taken for input of the
    // user.
    sbMarkSaved();
    fnForm_CheckAuth();
    Mode = QStringLiteral("추가");
}

void KNTI0301::fnDataQuery(const QString&) { fnTrapped([&] { fnDataSSQuery(); }); }

// Works in two passes, reading into memory and then filling. A negative onlyTab takes all three
// tabs; 0, 1 or 2 replaces just that grid, so that saving one tab leaves what was typed in the
// others alone.
void KNTI0301::fnDataSSQuery(int onlyTab)
{
    const QString date = NOWDate->Text().trimmed();
    const QString department = fnDepartment();
    data::PanelWait wait(xPanel3);
    const auto done = [&] { wait.end(); };
    double total = 0;
    // Every tab's rows are read before any grid is filled: a tab that fails to be read leaves all
    // three grids showing the date read before, under which a save writes them, never one tab of
    // the new date beside the others of the old one.
    std::vector<std::pair<int, std::vector<QStringList>>> tabs;
    for (int t = 0; t < 3; ++t) {
        if (onlyTab >= 0 && t != onlyTab) continue;
        std::vector<db::Value> params;
        const QString sql = production::fnScheduleQuerySql(t, date, department, vietnamese(), params);
        if (!mDb->OpenResult(sql, params)) {
            // The wait panel is ended before the message opens, so that it does not stay over the
            // screen while the box waits for an answer.
            done();
            // The date box goes back with the grids: a save writes them under the date they show.
            if (!GridDate.isEmpty()) {
                // The former value is put back, not false: Data_Save and Data_del call with the
                // flag already up and still have to set the date box afterwards. Lowered here,
                // that would start another query.
                const bool was = restoring_;
                restoring_ = true;
                NOWDate->setText(GridDate);
                restoring_ = was;
            }
            platform::Dialogs::current().msgBox(gsMsg(20) + QStringLiteral("\n") + mDb->ErrorText(), platform::MB_EXCLAMATION,
                                                gsMsgTitle());
            return;
        }
        // The rows are copied out and the result closed because the next tab's query runs on the
        // same session.
        std::vector<QStringList> rows;
        const int fields = mDb->FieldCount();
        for (; !mDb->EOF(); mDb->MoveNext()) {
            QStringList row;
            for (int f = 0; f < fields; ++f) row << mDb->GData(f);
            rows.push_back(row);
        }
        mDb->MClose();
        tabs.emplace_back(t, std::move(rows));
    }
    for (const auto& [t, rows] : tabs) {
        fpSpread& g = *grid(t);
        g.setReDraw(false);
        g.setMaxRows(0);
        mRead[t].clear();
        int row = 0;
        for (const QStringList& d : rows) {
            ++row;
            g.setMaxRows(row);
            if (t < 2) {
                // Field f goes to column f + 1, so the order of the SELECT is the order of the
                // columns. A field behind the last caption lands in the hidden extra column.
                for (int f = 0; f < d.size(); ++f) g.SetText(f + 1, row, d[f].trimmed());
            } else {
                // Serial, machine, name; the shift; minutes, reason code and name, content, worker; stamp.
                g.SetText(1, row, d.value(0).trimmed());
                g.SetText(2, row, d.value(1).trimmed());
                g.SetText(3, row, d.value(2).trimmed());
                const QString shift = d.value(3).trimmed();
                g.SetText(4, row, shift == QLatin1String("D") ? QStringLiteral("주간") : QStringLiteral("야간"));
                // The stop grid is filled field by field because the shift is shown as a word.
                // Fields 4 to 9 go to columns 5 to 10, while the stamp and the raw shift go to
                // hidden columns.
                for (int f = 4; f <= 9; ++f) g.SetText(f + 1, row, d.value(f).trimmed());
                g.SetText(kSS2Stamp, row, d.value(10).trimmed());
                g.SetText(kSS2ReadShift, row, shift);
                // Text that is empty or not a number converts to 0, so a stop without minutes adds
                // nothing to the total.
                total += d.value(4).toDouble();
            }
            // Column 0 carries the row's mark, and fnGridRows takes a "D" there as a delete. A row
            // just read must start without one.
            g.SetText(0, row, QString());
            sbFitRow(g, row);
        }
        // An empty day still offers one blank row to type in. It is not entered in mRead, as the
        // loop below runs to the rows read.
        if (row == 0) g.setMaxRows(1);
        // The text is taken back from the filled grid, not from the query's fields, because a cell
        // may format what it is given. Grid text is later compared with grid text, so formatting
        // alone does not mark a row as changed. Serial 3 on machine A01 has the key "A01|3".
        for (int r = 1; r <= row; ++r)
            mRead[t][g.GetText(2, r).trimmed() + QLatin1Char('|') + g.GetText(1, r).trimmed()] =
                fnRowText(g, r, t == 0 ? kSSCols : t == 1 ? kSS1Cols : kSS2Cols);
        g.setReDraw(true);
        g.markEditsSaved();
    }
    // The total is summed from the stop tab alone. When only another tab is read it is still 0
    // here and must not overwrite the one shown.
    if (onlyTab < 0 || onlyTab == 2) TXTTOT_STOP->setText(QString::number(total, 'f', 0));
    done();
    // Set only after the grids are filled. A failed read returns earlier and leaves the old date
    // with the old rows.
    GridDate = date;
    Mode = QStringLiteral("조회");
}

// A measured height of 0 or less leaves the row as it is. A text that needs 9 still gets 12, one
// that needs 30 gets 30.
void KNTI0301::sbFitRow(fpSpread& g, int row)
{
    const double h = g.MaxTextRowHeight(row);
    if (h > 0) g.setRowHeight(row, std::max(h, 12.0));
}

// Joins the trimmed cells with a control character that is not normally typed, so "1","23" and
// "12","3" give different texts. Blanks added around a value do not count as a change. The hidden
// columns behind cols are left out.
QString KNTI0301::fnRowText(const fpSpread& g, int row, int cols) const
{
    QStringList cells;
    for (int c = 1; c <= cols; ++c) cells << g.GetText(c, row).trimmed();
    return cells.join(QChar(0x1f));
}

// Turns each grid row into a ScheduleRow and decides its mark by comparing with mRead. Unchanged
// and blank rows are returned as well, with an empty mark, so the result has one entry per grid
// row in the same order.
std::vector<production::ScheduleRow> KNTI0301::fnGridRows(int tab) const
{
    const fpSpread& g = *grid(tab);
    const int cols = tab == 0 ? kSSCols : tab == 1 ? kSS1Cols : kSS2Cols;
    std::vector<production::ScheduleRow> rows;
    for (int r = 1; r <= g.MaxRows(); ++r) {
        const auto t = [&](int c) { return g.GetText(c, r).trimmed(); };
        production::ScheduleRow row;
        // Text that is empty or not a number gives 0, which together with a machine code means a
        // new row.
        row.serial = t(1).toInt();
        row.machCode = t(2);
        const QString key = row.machCode + QLatin1Char('|') + t(1);
        // The delete mark is tested first and wins over a change in the same row. After it, serial
        // 0 with a machine is an insert, and a serial above 0 is an update if its text differs
        // from mRead or is not found there. A row with neither serial nor machine stays unmarked.
        if (g.GetText(0, r).trimmed() == QLatin1String("D")) row.mark = QStringLiteral("D");
        else if (row.serial == 0 && !row.machCode.isEmpty()) row.mark = QStringLiteral("I");
        else if (row.serial > 0) {
            const auto it = mRead[tab].find(key);
            if (it == mRead[tab].end() || it->second != fnRowText(g, r, cols)) row.mark = QStringLiteral("U");
        }
        if (tab == 0) {
            row.comCode1 = t(4);
            row.chimSu1 = t(12);
            row.nameNo1 = t(13);
            row.lotNo1 = t(15);
            row.comCode2 = t(16);
            row.styleNo2 = t(18);
            row.chimSu2 = t(24);
            row.nameNo2 = t(25);
            row.weight = t(27);
            row.lotNo2 = t(28);
            row.note2 = t(29);
            row.manager = t(30);
            row.poNo1 = t(32);
            row.wsSerl1 = t(33);
            row.poNo2 = t(34);
            row.wsSerl2 = t(35);
            // The codes of the confirming employees come from the hidden columns 36, 38 and 40.
            // Their visible neighbours are not passed on, like the other columns the lookups fill.
            row.empSales = t(36);
            row.empProd = t(38);
            row.empMaster = t(40);
            row.readStamp = t(kSSStamp);
        } else if (tab == 1) {
            row.comCode1 = t(5);
            row.nameNo1 = t(7);
            row.chimSu1 = t(8);
            row.comCode2 = t(12);
            row.weight = t(20);
            row.chimSu2 = t(21);
            row.llF = t(22);
            row.llT = t(23);
            row.llB = t(24);
            row.llSp = t(25);
            row.note2 = t(26);
            row.commitTime = t(27);
            row.manager = t(28);
            // The word in the list becomes a digit: 준비 gives "0", 가동 "1" and 완료 "2". A row where
            // no state was chosen passes an empty text, which is not the same as "0".
            const QString state = t(30);
            row.ingGubun = state == QStringLiteral("준비") ? QStringLiteral("0")
                : state == QStringLiteral("가동")        ? QStringLiteral("1")
                : state == QStringLiteral("완료")        ? QStringLiteral("2")
                                                         : QString();
            row.smpSerl = t(31);
            row.smpBodyGubun = t(32);
            row.smpNo1 = t(33);
            row.bodyGubun1 = t(34);
            row.poNo1 = t(35);
            row.wsSerl1 = t(36);
            row.poNo2 = t(37);
            row.smpOriginal = t(38);
            row.empSales = t(39);
            row.empProd = t(41);
            row.empMaster = t(43);
            row.readStamp = t(kSS1Stamp);
        } else {
            row.shift = t(4) == QStringLiteral("주간") ? QStringLiteral("D") : t(4) == QStringLiteral("야간") ? QStringLiteral("N") : QString();
            row.stopTime = t(5);
            // Unlike the cells around it this one is not trimmed, so blanks in the code reach the
            // save, although fnRowText ignores them when it looks for a change.
            row.stopCode = g.GetText(6, r);
            row.note3 = t(8);
            row.manager = t(9);
            row.readStamp = t(kSS2Stamp);
            row.readShift = t(kSS2ReadShift);
        }
        rows.push_back(row);
    }
    return rows;
}

// Saves the tab in front and no other, under the date its rows were read for. When the save is
// refused the grid is left as typed, so the user can correct it and save again.
void KNTI0301::Data_Save()
{
    fnTrapped([&] {
        auto& dialogs = platform::Dialogs::current();
        const int tab = SSTab1->Tab();
        fpSpread& g = *grid(tab);
        // A cell still being edited has not yet given its text to the grid. Without this the last
        // value typed would be missing from the rows.
        g.commitEditors();
        const QString date = GridDate.isEmpty() ? NOWDate->Text().trimmed() : GridDate;
        if (!fnCheckDateWindow(date, 30, 2, gsMsgSaveWord())) return;
        if (dialogs.msgBox(gsMsgSaveAsk(), platform::MB_YESNO | platform::MB_QUESTION, QStringLiteral("저장 확인")) != platform::ID_YES)
            return;
        std::vector<production::ScheduleRow> rows = fnGridRows(tab);
        production::ScheduleSaveOptions options;
        // Called back from within fnSaveSchedule when a LOT has to be asked for. It refers to
        // locals of this method, so options must not outlive the call.
        options.askLot = [&](int) {
            return dialogs.msgBox(QStringLiteral("새로운 스케줄의 LOT NO가 입력되지 않았습니다.     \r\n") + gsMsgSaveAsk(),
                                  platform::MB_YESNO | platform::MB_QUESTION, QStringLiteral("LOT 확인"))
                == platform::ID_YES;
        };
        production::ScheduleMessage m;
        if (!production::fnSaveSchedule(*mDb, date, kindOf(tab), rows, gsUserCode, options, &m)) {
            // A message without a title of its own (the scratch list's) is the old plain box.
            if (!m.text.isEmpty())
                dialogs.msgBox(m.text, m.information ? platform::MB_INFORMATION : m.title.isEmpty() ? platform::MB_OK : platform::MB_EXCLAMATION,
                               m.title);
            return;
        }
        dialogs.msgBox(gsMsgSaved(), platform::MB_OK, gsMsgSavedTitle());
        // The saved tab is read again for the saved date, which fnDataSSQuery takes from the date
        // box. The box is therefore set to that date, then given back what it showed, with
        // restoring_ up over both changes.
        const QString shown = NOWDate->Text().trimmed();
        restoring_ = true;
        NOWDate->setText(date);
        fnDataSSQuery(tab);
        NOWDate->setText(shown);
        restoring_ = false;
        // Just one tab was saved and read again. The form counts as saved only if the other two
        // grids hold no typed rows either; otherwise the warning about unsaved input must remain.
        if (!SS->HasUnsavedEdits() && !SS1->HasUnsavedEdits() && !SS2->HasUnsavedEdits()) sbMarkSaved();
    });
}

// Clears the whole tab in front for its date, not a chosen row: every row gets the mark "D" and
// then goes through the same fnSaveSchedule as a save.
void KNTI0301::Data_del()
{
    fnTrapped([&] {
        auto& dialogs = platform::Dialogs::current();
        const int tab = SSTab1->Tab();
        fpSpread& g = *grid(tab);
        g.commitEditors();
        const QString date = GridDate.isEmpty() ? NOWDate->Text().trimmed() : GridDate;
        if (!fnCheckDateWindow(date, 30, 1, QStringLiteral("삭제"))) return;
        if (dialogs.msgBox(gsMsg(1), platform::MB_YESNO, QStringLiteral("삭제")) != platform::ID_YES) return;
        // The former marks are kept in row order, marks[r - 1] for row r, so that a refused delete
        // can put them back.
        QStringList marks;
        for (int r = 1; r <= g.MaxRows(); ++r) {
            marks << g.GetText(0, r);
            g.SetText(0, r, QStringLiteral("D"));
        }
        std::vector<production::ScheduleRow> rows = fnGridRows(tab);
        production::ScheduleMessage m;
        production::ScheduleSaveOptions options;
        options.applyToOrders = false;
        if (!production::fnSaveSchedule(*mDb, date, kindOf(tab), rows, gsUserCode, options, &m)) {
            // A refused delete gives the rows their marks back: the next save must not delete them all.
            for (int r = 1; r <= g.MaxRows() && r <= marks.size(); ++r) g.SetText(0, r, marks[r - 1]);
            if (!m.text.isEmpty())
                dialogs.msgBox(m.text, m.information ? platform::MB_INFORMATION : m.title.isEmpty() ? platform::MB_OK : platform::MB_EXCLAMATION,
                               m.title);
            return;
        }
        dialogs.msgBox(gsMsg(2), platform::MB_OK, gsMsgSavedTitle());
        // The tab is read again for the day it was deleted from, as after a save, whatever the
        // date box holds half-typed.
        const QString shown = NOWDate->Text().trimmed();
        restoring_ = true;
        NOWDate->setText(date);
        fnDataSSQuery(tab);
        NOWDate->setText(shown);
        restoring_ = false;
    });
}

void KNTI0301::NOWDate_Change()
{
    // Changes made by the code itself, or before the screen is loaded, are not the user's choice
    // of a day.
    if (restoring_ || !isLoaded()) return;
    const QString date = NOWDate->Text().trimmed();
    // Fewer than 10 characters is a date still being typed. The date already shown is passed over
    // as well, so that typing it again does not drop unsaved rows.
    if (date.size() != 10 || date == GridDate) return;
    if (fnHasUnsavedInput()) {
        // The rows belong to the date they were read for: they are saved under it, dropped, or the date goes back.
        const QString chosen = date;
        // The box goes back before the question is asked, so date and grids agree while it is open
        // and also if the user cancels. The chosen date is set again only after a yes.
        restoring_ = true;
        NOWDate->setText(GridDate);
        restoring_ = false;
        if (!fnConfirmUnsaved()) return;
        restoring_ = true;
        NOWDate->setText(chosen);
        restoring_ = false;
    }
    fnDataSSQuery();
}

// Copies an earlier schedule to the date in the box by a stored procedure, after checking the
// user's right, the source date and that no later schedule exists.
void KNTI0301::BTNCOPY_Click()
{
    auto& dialogs = platform::Dialogs::current();
    const QString title = QStringLiteral("스케줄 복사");
    const QString error = QStringLiteral("오류가 발생했습니다. 관리자에게 문의하십시오.     ");
    if (!fnForm_AuthInit(*this, 2)) return;
    const QString date = NOWDate->Text().trimmed();
    QString source, last, why;
    if (!production::fnCopySourceDates(*mDb, date, &source, &last, &why)) {
        dialogs.msgBox(error + QStringLiteral("\n") + why, platform::MB_CRITICAL, title);
        return;
    }
    // Dates written year first with fixed width compare as text in calendar order: "2024/03/09" is
    // less than "2024/03/10". A last schedule on the very date asked for does not stop the copy
    // here.
    if (!last.isEmpty() && date < last) {
        dialogs.msgBox(QStringLiteral("복사하려는 일자보다 이후일자의 스케줄이 존재하므로, 복사할 수 없습니다.     \r\n복사를 하려면 ") + last
                           + QStringLiteral(" 일자의 스케줄을 삭제하십시오.     "),
                       platform::MB_EXCLAMATION, title);
        return;
    }
    if (source.isEmpty()) {
        dialogs.msgBox(QStringLiteral("복사할 스케줄이 없습니다.     "), platform::MB_EXCLAMATION, title);
        return;
    }
    if (dialogs.msgBox(source + QStringLiteral(" 일자의 전체 스케줄을 ") + date + QStringLiteral(" 일자로 복사하시겠습니까?     "),
                       platform::MB_YESNO | platform::MB_QUESTION, title)
        != platform::ID_YES)
        return;
    bool ok = mDb->BeginTrans();
    QString reason = ok ? QString() : mDb->ErrorText();
    if (ok) {
        // Only the target date and the user are passed on. The source date found above serves the
        // question to the user, and the procedure is not told it.
        ok = mDb->ExecuteSql(QStringLiteral(" EXEC KNTI0301_1 ") + fnSqlStr(date) + QStringLiteral(", ") + fnSqlStr(gsUserCode.trimmed()));
        if (!ok) reason = mDb->ErrorText();
        // A failed commit counts as a failed copy. The error text is fetched before the rollback,
        // since a further call on the session may replace it.
        if (ok && !mDb->CommitTrans()) {
            ok = false;
            reason = mDb->ErrorText();
        }
        if (!ok) mDb->RollbackTrans();
    }
    if (ok) dialogs.msgBox(QStringLiteral("복사하였습니다.     "), platform::MB_INFORMATION, title);
    else dialogs.msgBox(error + QStringLiteral("\n") + reason, platform::MB_CRITICAL, title);
}

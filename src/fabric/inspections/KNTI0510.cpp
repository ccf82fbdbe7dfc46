/*
 * Runs the screen on which inspectors record the faults of fabric rolls, one grid line per roll,
 * with weights in kg and counts by cause. The constructor builds the condition boxes and their
 * lookups; Form_Load then binds the grid, fills the rooms and ends in Data_Insert, which leaves
 * one empty line. A query fills the grid and ties a row image to each stored line; the letters I,
 * U and D in column 0 then tell the save what became of a line. mMode separates a listed grid
 * ("조회") from a fresh one ("추가"), and mListedDate, mReadDate and mRollsRead hold what the last
 * list was read for, so that save and delete can be checked against it. A save or delete that
 * succeeds goes back through the query.
 */
#include "fabric/inspections/KNTI0510.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QToolButton>

#include "app/globals.h"
#include "app/language.h"
#include "app/messages.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/control_events.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "data/binding/fills.h"
#include "data/date_window.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/lookups/name_lookup.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "fabric/inspections/inspection_query.h"
#include "fabric/inspections/inspection_save.h"
#include "gridtools/input_helpers.h"
#include "gridtools/navigator/cond_panel.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_columns.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/navigator/nav_widths.h"
#include "gridtools/number_text.h"
#include "gridtools/progress_box.h"
#include "gridtools/tooltip.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"

namespace {

const QString kTipTitle = QStringLiteral("조회정보");
// Shared by the name lookup, the test whether a chosen customer still stands, and the finder, so
// that all of them accept the same customers.
const QString kCustomerFilter = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
constexpr double kSecondHeaderHeight = 26.187;

// An icon of 0 gives a box with the OK button alone, which is how the roll number errors are
// shown.
void message(const QString& text, const QString& title, int icon = platform::MB_INFORMATION)
{
    platform::Dialogs::current().msgBox(text, platform::MB_OK | icon, title);
}

// One column of the inspection grid in both languages.
struct InspectionColumn {
    const char* korean;
    const char* vietnamese;
    int kind;
    double width;
    // Passed on to sbSSNav_SetColumn as it stands, like the kind and the width.
    int align; // 0 left, 1 right, 2 centre
    bool hidden;
    // The lock can differ by language: in the table only LOT NO does, locked in Korean and open in
    // Vietnamese.
    bool lockedKorean;
    bool lockedVietnamese;
};

// N2 is the kind of the kg columns and N0 of the piece counts, matching the two and zero decimals
// sbSS_SumTotal writes under them.
constexpr int S = kNavKindStatic, E = kNavKindEdit, N0 = kNavKindNumber, N2 = 132;

// Columns 0 to 9, then the causes (heading row 2) under their groups, then the note.
const InspectionColumn kHead[] = {
    {"NO", "NO", S, 4, 2, false, true, true},
    {"단번", "cuon so", E, 6, 2, false, false, false},
    {"JOB_DATE", "JOB_DATE", S, 10, 2, true, true, true},
    {"MACH_CODE", "MACH_CODE", S, 4, 2, true, true, true},
    {"ORD_SERL", "ORD_SERL", S, 4, 0, true, true, true},
    {"DAY_GUBUN", "DAY_GUBUN", S, 4, 2, true, true, true},
    {"LOT NO", "LOT NO", S, 5, 0, false, true, false},
    {"컷트수", "컷트수", S, 4, 0, true, true, true},
    {"검단량", "so luong vai kiem", N2, 4, 1, false, true, true},
    {"불량(kg)", "Hang loi(kg)", N2, 4, 1, false, true, true},
};
// Read by position: entry 0 belongs to column kFirstDefect, the last to kLastCount, with Korean at
// [0] and Vietnamese at [1]. The kg causes come first and the count causes after them, so a name
// such as 사절 stands here twice. An entry added or moved shifts every later heading against its
// data.
const char* const kDefectCauses[][2] = {
    {"속실불량", "Kim trong"},  {"이합", "Chi doi"},         {"혼사", "Lon soi"},          {"꽃먹음", "Kim moc"},
    {"나들라인", "Duong kim"},  {"하네/빵구", "Hane/Lung lo"}, {"사절", "Soc ngang"},        {"침절", "Gay kim"},
    {"요꼬단", "Von ngang"},    {"세/태사", "Chi manh/Chi tho"}, {"멍거지", "Bong gon"},     {"비사", "Chi khac mau"},
    {"Span짤림", "Dut Span"},   {"Span뒤집힘", "Lat Span"},    {"기름오염", "Dau"},           {"정비", "Sua may"},
    {"빵구", "Lung lo"},        {"사절", "Soc ngang"},         {"침절", "Gay kim"},           {"세/태사", "Chi manh/Chi tho"},
    {"멍거지", "Bong gon"},     {"요꼬단", "Von ngang"},       {"비사", "Chi khac mau"},      {"Span짤림", "Dut Span"},
    {"Span뒤집힘", "Lat Span"}, {"기름오염", "Dau"},
};

// A number cell's text as the totals read it: empty or a lone "." counts 0.
double cellNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QLatin1String(".")) return 0;
    // Text such as "1.25" gives 1.25; the two cases above never reach the number reader.
    return fnNumberValue(t);
}

// A cell as the writer takes it: a lone "." is nothing typed.
QString cellValue(const QString& text)
{
    const QString t = text.trimmed();
    return t == QLatin1String(".") ? QString() : t;
}

} // namespace

// Builds the widgets and wires their handlers only. The database sessions and the grid behind
// SSNav come in Form_Load, so nothing here may touch SSNav.SS.
KNTI0510::KNTI0510() : Screen(QStringLiteral("KNTI0510"))
{
    setCaption(QStringLiteral("원단 불량 등록"));
    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    fmeTOP_BACK = new QWidget(xPanel1);
    fmeTOP_BACK->setObjectName(QStringLiteral("fmeTOP_BACK"));
    auto* grid = new QGridLayout(fmeTOP_BACK);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    const auto text = [&](const char* name, int width) {
        auto* box = new cText(fmeTOP_BACK);
        box->setObjectName(QString::fromLatin1(name));
        // A width of 0 leaves the minimum alone, as for the hidden code boxes.
        if (width) box->setMinimumWidth(width);
        return box;
    };
    // The label type is left open so that lTitle and SSPanel both come back as their own type and
    // fit their members.
    const auto title = [&](auto* label, const char* name, int row, int col) {
        label->setObjectName(QString::fromLatin1(name));
        grid->addWidget(label, row, col);
        return label;
    };
    // Created in the order Tab goes round them.
    lTitle6 = title(new lTitle(fmeTOP_BACK), "lTitle6", 0, 0);
    DATCheck_Date = new dDate(fmeTOP_BACK);
    DATCheck_Date->setObjectName(QStringLiteral("DATCheck_Date"));
    grid->addWidget(DATCheck_Date, 0, 1);
    SSPanel3 = title(new SSPanel(fmeTOP_BACK), "SSPanel3", 0, 2);
    // The rooms live in two boxes kept on the same index: this hidden one holds the codes that the
    // query, the save and the team condition read, cboIPT1 the names the inspector sees.
    cboIPT = new ComboBox(fmeTOP_BACK);
    cboIPT->setObjectName(QStringLiteral("cboIPT"));
    cboIPT->setVisible(false);
    cboIPT1 = new ComboBox(fmeTOP_BACK);
    cboIPT1->setObjectName(QStringLiteral("cboIPT1"));
    cboIPT1->setMinimumWidth(110);
    grid->addWidget(cboIPT1, 0, 3);
    Check1 = new CheckBox(fmeTOP_BACK);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setCaption(QStringLiteral("전체보기"));
    grid->addWidget(Check1, 0, 4);
    SSPanel26 = title(new SSPanel(fmeTOP_BACK), "SSPanel26", 0, 5);
    TxtChecker = text("TxtChecker", 60);
    TxtChecker->setMaxLength(8);
    grid->addWidget(TxtChecker, 0, 6);
    TxtEmp_KName = text("TxtEmp_KName", 120);
    TxtEmp_KName->setIsdicbtn(true);
    grid->addWidget(TxtEmp_KName, 0, 7);
    Chk_lang = new CheckBox(fmeTOP_BACK);
    Chk_lang->setObjectName(QStringLiteral("Chk_lang"));
    Chk_lang->setCaption(QStringLiteral("Vietnam"));
    grid->addWidget(Chk_lang, 0, 8);
    lTitle13 = title(new lTitle(fmeTOP_BACK), "lTitle13", 1, 0);
    // The hidden box holds the code that queries use; the visible name beside it is only the way
    // to it. TXTPO_NO and TXTSTYLE_NO work as the same kind of pair.
    TxtCust_CODE = text("TxtCust_CODE", 0);
    TxtCust_CODE->setVisible(false);
    txtCust_NAME = text("txtCust_NAME", 150);
    txtCust_NAME->setIsdicbtn(true);
    grid->addWidget(txtCust_NAME, 1, 1, 1, 3);
    lTitle1 = title(new lTitle(fmeTOP_BACK), "lTitle1", 1, 4);
    TXTPO_NO = text("TXTPO_NO", 0);
    TXTPO_NO->setVisible(false);
    TXTSTYLE_NO = text("TXTSTYLE_NO", 150);
    TXTSTYLE_NO->setIsdicbtn(true);
    grid->addWidget(TXTSTYLE_NO, 1, 5, 1, 3);
    lTitle11 = title(new lTitle(fmeTOP_BACK), "lTitle11", 1, 8);
    TxtRollnum = text("TxtRollnum", 120);
    TxtRollnum->setMaxLength(20);
    grid->addWidget(TxtRollnum, 1, 9);
    grid->setColumnStretch(10, 1);
    // Showing or hiding the condition panel runs the layout again, since the grid panel moves up
    // into the room set free.
    toggles = new CondPanelToggles(xPanel1, fmeTOP_BACK, [this] { sbForm_Position(); });

    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    sbSSNav_CreateControls(xPanel2, true);
    resize(1100, 640);
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_DELETE, BTN_EXIT});

    // Each box copies its index to the other. The comparison ends the exchange: once both stand on
    // the same entry, neither writes again.
    const auto sameRoom = [](ComboBox* from, ComboBox* to) {
        if (to->ListIndex() != from->ListIndex()) to->setListIndex(from->ListIndex());
    };
    cboIPT->Click = [this, sameRoom] { sameRoom(cboIPT, cboIPT1); };
    cboIPT1->Click = [this, sameRoom] { sameRoom(cboIPT1, cboIPT); };
    // "111" relays everything: columns, headings and widths.
    Chk_lang->Click = [this] { fnTrapped([&] { sbSS_HeaderLang(QStringLiteral("111")); }); };

    const auto customerFinder = [this](const QString& filter) {
        fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), filter,
                   QStringLiteral("A"), TxtCust_CODE, QStringLiteral("거래처코드"), 10, QStringLiteral("거래처명"), 27,
                   txtCust_NAME, true, QStringLiteral("E"), QStringLiteral("N"), 0);
    };
    txtCust_NAME->FindRequest = [customerFinder] { fnTrapped([&] { customerFinder(kCustomerFilter); }); };
    // Enter is swallowed only when the lookup put the focus back into this box; otherwise it keeps
    // its usual effect.
    txtCust_NAME->KeyDown = [this, customerFinder](int& key, int) {
        if (key == vbKeyF9) fnTrapped([&] { customerFinder(kCustomerFilter); });
        if (key == vbKeyReturn) fnTrapped([&] { if (sbCustomer_Lookup()) key = 0; });
    };
    // No key is to be swallowed here, so the result is not used.
    txtCust_NAME->LostFocus = [this] { fnTrapped([&] { sbCustomer_Lookup(); }); };
    // As with the style below, an edited name drops its code at once, so a query cannot run with
    // the code of a customer no longer shown.
    sbNameEmptiesCode(txtCust_NAME, TxtCust_CODE);
    // The styles are the customer's: another customer empties the style.
    sbStyleFollowsCustomer(TxtCust_CODE, TXTSTYLE_NO, TXTPO_NO);

    TxtEmp_KName->FindRequest = [this] { fnTrapped([&] { sbChecker_Find({}); }); };
    TxtEmp_KName->KeyDown = [this](int& key, int) {
        // A changed name never keeps an old code.
        if (key != vbKeyTab && key != vbKeyShift) TxtChecker->setText({});
        if (key == vbKeyF9) fnTrapped([&] { sbChecker_Find({}); });
        // The code was emptied above for this very key, so a code present after sbChecker_Enter
        // can only come from this search.
        if (key == vbKeyReturn) {
            fnTrapped([&] { sbChecker_Enter(); });
            // A name found nowhere whose finder closed without a choice: the Enter is spent, so the
            // focus stays with the name and leaving the box does not open the finder again.
            if (TxtChecker->Text().trimmed().isEmpty() && !TxtEmp_KName->Text().trimmed().isEmpty() && TxtEmp_KName->hasFocus()) {
                controls::spendKey(key);
            }
        }
    };
    TxtEmp_KName->LostFocus = [this] { fnTrapped([&] { sbChecker_LostFocus(); }); };
    TxtChecker->KeyDown = [this](int& key, int) {
        if (key == vbKeyReturn) fnTrapped([&] { sbCheckerCode_Enter(); });
    };

    TXTSTYLE_NO->FindRequest = [this] { fnTrapped([&] { sbStyle_Find({}); }); };
    // An edit of the style empties its order number at once; a key that changes no text (an arrow,
    // F9, Enter, Tab, Shift) leaves it, as leaving the box does: of two open styles of one number,
    // looked up again, the first would take the place of the one chosen in the finder.
    sbNameEmptiesCode(TXTSTYLE_NO, TXTPO_NO);
    TXTSTYLE_NO->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) fnTrapped([&] { sbStyle_Find({}); });
        if (key == vbKeyReturn) fnTrapped([&] { if (sbStyle_Enter()) key = 0; });
    };
    TXTSTYLE_NO->LostFocus = [this] { fnTrapped([&] { sbStyle_Enter(); }); };
}

// Data_Exit resets the navigator too, so the reset can run twice for one screen and has to bear
// that.
KNTI0510::~KNTI0510() { sbSSNav_Reset(SSNav); }

// ---- load, layout, reset ----

void KNTI0510::Form_Load()
{
    // Opened before anything else, since the roll lookup, query, save and delete all go through
    // mDbMain.
    mDbMain = NewSession();
    mDbAux = NewSession();
    // Set before Data_Insert runs at the end, so that opening the screen asks no question about
    // resetting it.
    mMode = QStringLiteral("추가");
    SSNav.HasSum = true;
    SSNav.SumRows = 1;
    // Two heading rows: the group above, the cause below. The "group|cause" texts of
    // sbSS_HeaderLang and the row height set there count on this.
    SSNav.HeaderRows = 2;
    SSNav.ColCount = kCols;
    SSNav.LockColor = true;
    SSNav.RowHeightMode = -1;
    SSNav.FixedPageRows = 11;
    sbSSNav_Bind(xPanel2, SSNav, 0);
    sbSSNav_StepTips(SSNav);
    sbSSNav_InitButtons(SSNav);
    // The hooks read the mode, the caption and the panel height at the moment they are called, so
    // later changes are seen without connecting again.
    mHooks.queryMode = [this] { return mMode == QStringLiteral("조회"); };
    mHooks.columnInit = [this](const QString& options) { sbSS_HeaderLang(options); };
    mHooks.panelHeight = [this] { return controls::twipsHeight(xPanel2); };
    mHooks.caption = [this] { return Caption(); };
    mHooks.graphX1 = kColJob;
    mHooks.graphX2 = kColShift;
    mHooks.graphY1 = 12;
    mHooks.graphY2 = 14;
    mHooks.graphDefault = QStringLiteral("[1]2,12");
    sbSSNav_Connect(SSNav, mHooks);
    // The label candidates are all hidden columns: the menu says so instead of offering nothing.
    SSNav.cmdSS_MOVE_GRP->MouseDown = [this](int button, int, int, int) {
        // Only the right button opens the graph menu. The handler is assigned after
        // sbSSNav_Connect and is therefore the one in force.
        if (button != vbRightButton) return;
        bool shown = false;
        // One visible column between graphX1 and graphX2 is enough to offer the menu. The test
        // goes through the grid's current Col, so it leaves that pointing at graphX2.
        for (int c = mHooks.graphX1; c <= mHooks.graphX2; ++c) {
            SSNav.SS->Col = c;
            shown = shown || !SSNav.SS->ColHidden();
        }
        if (!shown) {
            message(fnWorkText({"그래프로 볼 수 있는 항목(열) 쌍이 없습니다.", "Không có cặp mục (cột) nào để xem dạng biểu đồ."}), Caption());
            return;
        }
        if (fnSSNav_GraphMenu(SSNav, mHooks.graphX1, mHooks.graphX2, mHooks.graphY1, mHooks.graphY2, {}, {}))
            sbSSNav_GraphClick(SSNav, mHooks);
    };
    fpSpread& ss = *SSNav.SS;
    ss.setMaxCols(kCols);
    // Tab goes from field to field of the line, as the inspectors type a roll's causes.
    ss.setProcessTab(true);
    // The totals sheet has the same columns as the grid, because totals and widths are written to
    // both by the same column number.
    SSNav.SS_SUM->setMaxCols(kCols);
    SSNav.SS_SUM->setTabStop(false);
    fnTrapped([&] { sbSS_HeaderLang(QStringLiteral("111")); });
    sbSSNav_ClearRows(SSNav, 1);
    // The program fills these cells: sbSS_RollLookup from the production record, and SS_KeyUp the
    // bad weight from its causes. The lock follows the layout, which sets column locks from the
    // table.
    for (int c : {kColMach, kColLot, kColWeight, kColBad}) sbSSColLock(ss, c);
    ss.KeyDown = [this](int& key, int shift) { fnTrapped([&] { SS_KeyDown(key, shift); }); };
    ss.KeyUp = [this](int& key, int shift) { fnTrapped([&] { SS_KeyUp(key, shift); }); };
    // Typing in a heading marks nothing; only real lines carry a state letter.
    ss.EditChange = [this](int col, int row) {
        if (col > 0 && row > 0) sbSS_MarkLine(row);
    };
    ss.Click = [this](int col, int row) { fnTrapped([&] { SS_Click(col, row); }); };
    sbForm_Position();
    sbForm_Default();
    fnTrapped([&] {
        // Column one of the SELECT goes to the code box and column two to the name box, row for
        // row. The codes up to '04' are the four rooms fnTeamCondition knows.
        sbCombo_FillPair(*cboIPT, *cboIPT1,
                         QStringLiteral("SELECT RTRIM(IPT_CODE), RTRIM(IPT_NAME) FROM MK_INSPECT WHERE IPT_CODE <= '04' ORDER BY IPT_CODE"));
        // With no room read, the boxes stay without a selection instead of being set to an index
        // they lack.
        if (cboIPT->ListCount() > 0) cboIPT->setListIndex(0);
    });
    // Runs after the rooms are filled: sbForm_Default clears the room, and Data_Insert then
    // selects the first one again.
    Data_Insert();
}

void KNTI0510::Form_Activate() { sbForm_Activate(); }

void KNTI0510::Data_Exit()
{
    // The first call only starts the closing. The navigator is reset on the later pass, made while
    // the screen unloads, so until then the grid keeps working.
    if (!isUnloading() && isLoaded()) {
        Screen::Data_Exit(); // closes the screen, which runs this again
        return;
    }
    sbSSNav_Reset(SSNav);
    Screen::Data_Exit();
}

void KNTI0510::sbSS_MOVE_AUTO() { sbSSNav_Move(SSNav, controls::Tag(SSNav.sclSS_MOVE)); }

// Sets captions and column definitions in the chosen language, then applies as much as the three
// flags ask: the first the columns with their input rules, the second the headings, the third the
// widths. "111" does all, "101" leaves out the headings after a resize, and "001" only refits the
// widths after a query.
void KNTI0510::sbSS_HeaderLang(const QString& options)
{
    const bool vn = Chk_lang->Value() == 1;
    const QString opt = options.trimmed();
    SSPanel3->setCaption(vn ? QStringLiteral("KCS") : QStringLiteral("검단실"));
    QFont f = SSPanel26->font();
    // The Vietnamese caption is much longer than 검단사, so it gets the smaller type.
    f.setPointSizeF(vn ? 7.8 : 9);
    SSPanel26->setFont(f);
    SSPanel26->setCaption(vn ? QStringLiteral("nguoi kiem vai") : QStringLiteral("검단사"));
    lTitle6->setCaption(vn ? QStringLiteral("ngay kiem vai") : QStringLiteral("검단일자"));
    lTitle13->setCaption(vn ? QStringLiteral("khach hang") : QStringLiteral("거래처명"));
    lTitle1->setCaption(vn ? QStringLiteral("Style") : QStringLiteral("STYLE NO"));
    lTitle11->setCaption(vn ? QStringLiteral("cuon so") : QStringLiteral("단번"));

    // Indexes kHead directly, so the table needs exactly one entry for each column from 0 to
    // kColBad.
    for (int c = 0; c <= kColBad; ++c) {
        const InspectionColumn& d = kHead[c];
        sbSSNav_SetColumn(SSNav, c, QString::fromUtf8(vn ? d.vietnamese : d.korean), d.width, d.kind, d.align, 2, 0, d.hidden,
                          vn ? d.lockedVietnamese : d.lockedKorean, false, false);
    }
    const QString kgGroup = vn ? QStringLiteral("Hang loi (Kg)") : QStringLiteral("불 량 (Kg)");
    const QString eaGroup = vn ? QStringLiteral("Chinh pham (EA)") : QStringLiteral("정 단 (EA)");
    // The text before the bar is the group and the text after it the cause: the first column in
    // Korean becomes "불 량 (Kg)|속실불량". Columns up to kLastDefect are kg, the later ones piece
    // counts.
    for (int c = kFirstDefect; c <= kLastCount; ++c) {
        const QString cause = QString::fromUtf8(kDefectCauses[c - kFirstDefect][vn ? 1 : 0]);
        const bool kg = c <= kLastDefect;
        sbSSNav_SetColumn(SSNav, c, (kg ? kgGroup : eaGroup) + QLatin1Char('|') + cause, 3, kg ? N2 : N0, 1, 2, 0, false, false,
                          false, false);
    }
    sbSSNav_SetColumn(SSNav, kColNote, QStringLiteral("비고"), 4, E, 0, 2, 0, false, false, false, false);

    fpSpread& ss = *SSNav.SS;
    if (opt.size() > 0 && opt.at(0) == QLatin1Char('1')) {
        sbSSNav_ApplyColumns(SSNav);
        // The totals are the program's: no cell of them is typed into.
        fpSpread& totals = *SSNav.SS_SUM;
        // In the grid -1 stands for all columns or all rows, so this one lock covers the whole
        // totals sheet.
        totals.Col = -1;
        totals.Row = -1;
        totals.setLock(true);
        // Row -1 makes the rules hold for the whole column. A roll number takes at most 20
        // characters, as in TxtRollnum, and is turned to upper case while typed, so it matches
        // stored numbers.
        ss.Col = kColRoll;
        ss.Row = -1;
        ss.setTypeEditLen(20);
        ss.setTypeEditCharCase(ss::CaseUpper);
        ss.setTypeEditCharSet(ss::CharSetCode);
        // Row is still -1 from above, so the limit of 100 characters holds for every note.
        ss.Col = kColNote;
        ss.setTypeEditLen(100);
    }
    if (opt.size() > 1 && opt.at(1) == QLatin1Char('1')) sbSSNav_ApplyHeaders(SSNav);
    // The order matters: sbSSNav_ApplyWidths shares out the sheet and would undo the widening, so
    // sbSS_FitLabels comes after it.
    if (opt.size() > 2 && opt.at(2) == QLatin1Char('1')) {
        sbSSNav_ApplyWidths(SSNav, kColShift, controls::twipsHeight(xPanel2));
        sbSS_FitLabels();
    }
    // Set whatever the flags say, so that no partial relayout leaves the cause row at another
    // height.
    ss.setRowHeight(ss::SpreadHeader + 1, kSecondHeaderHeight);
}

void KNTI0510::sbSS_FitLabels()
{
    // The sheet fit gives the roll number and the lot the share of their standard widths, which
    // leaves a 13-character label cut at both ends: the inspector reads the roll whole or not at
    // all. Both columns take at least the room of their widest text; the grid scrolls sideways.
    fpSpread& ss = *SSNav.SS;
    for (int c : {kColRoll, kColLot}) {
        // Measured over the texts now in the column, so this has to run again when rows or lot
        // numbers arrive, as the query and the roll lookup do.
        const double need = ss.MaxTextColWidth(c);
        // Columns are only widened here; one that already has room keeps its share.
        if (ss.ColWidth(c) >= need) continue;
        ss.setColWidth(c, need);
        // The totals column gets the same width, or the sums would no longer stand under their
        // columns.
        SSNav.SS_SUM->setColWidth(c, need);
    }
}

void KNTI0510::sbForm_Position()
{
    // A resize can arrive before Form_Load has bound the grid; there is nothing to lay out then.
    if (!SSNav.SS) return;
    // The lower bounds keep the sizes computed below positive in a very small window: a height of
    // 4000 twips with the conditions hidden still leaves 4000 - 45 - 45 = 3910 for the grid panel.
    const int w = std::max(6000, controls::twipsWidth(this)), h = std::max(4000, controls::twipsHeight(this));
    // The shown condition panel takes 45 twips above and 45 below: at a height of 1200 the grid
    // panel starts at 1290, with the conditions hidden at 45.
    const int top = toggles->shown() ? controls::twipsHeight(xPanel1) + 90 : 45;
    controls::setTwips(xPanel1, 45, 45, w - 90, controls::twipsHeight(xPanel1));
    controls::setTwips(xPanel2, 45, top, w - 90, h - top - 45);
    controls::setTwips(SSNav.SS, 90, 270, controls::twipsWidth(xPanel2) - 510, 3000);
    sbSSNav_ArrangeStrip(SSNav);
    // The grid's place depends on the strip, so this comes last; the widths are then shared out
    // anew by "101".
    sbSSNav_Resized(SSNav, controls::twipsHeight(xPanel2), [this] { sbSS_HeaderLang(QStringLiteral("101")); });
}

void KNTI0510::resizeEvent(QResizeEvent* e)
{
    Screen::resizeEvent(e);
    fnTrapped([&] { sbForm_Position(); });
}

void KNTI0510::sbForm_Default()
{
    mMode = QStringLiteral("추가");
    // Without a listed date the next save has no earlier date to hold the typed one against.
    mListedDate.clear();
    DATCheck_Date->setText(data::fnDatabaseTodayText());
    // Codes and names are emptied together, so no hidden code outlives the name it belonged to.
    for (cText* box : {TxtChecker, TxtEmp_KName, TxtCust_CODE, txtCust_NAME, TXTPO_NO, TXTSTYLE_NO, TxtRollnum}) box->setText({});
    cboIPT->setListIndex(-1);
    cboIPT1->setListIndex(-1);
    sbSSNav_Disable(SSNav);
    sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, QStringLiteral("없음"), kTipTitle, ToolTip::kIconInformation);
    // Changing the box relays the grid out in that language (its Click).
    Chk_lang->setValue(gsWorkGubn == QLatin1String("1") ? 1 : 0);
    // Has to stay last: the defaults set above are what counts as untouched input.
    sbForm_MarkClean();
}

void KNTI0510::Data_Insert()
{
    // Asks only when rows were listed; in "추가" mode, as at load, the reset goes straight on.
    if (!fnConfirmResetOnce(*this, mMode != QStringLiteral("추가") && !mMode.isEmpty(), false)) return;
    sbSSNav_ClearRows(SSNav, 1);
    sbForm_Default();
    DATCheck_Date->setText(data::fnDatabaseTodayText());
    // sbForm_Default left both room boxes without a selection; a new entry starts in the first
    // room.
    if (cboIPT->ListCount() > 0) cboIPT->setListIndex(0);
    gRowCount = 0;
    sbMarkSaved();
}

// ---- lookups ----

bool KNTI0510::sbCustomer_Lookup()
{
    const QString name = txtCust_NAME->Text().trimmed();
    if (name.isEmpty()) {
        TxtCust_CODE->setText({});
        return false;
    }
    // A customer left as chosen (its own name still shown) stands: looked up by its name, one
    // chosen in the finder among equal names would give way to the first of them.
    if (fnPairStands(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                     kCustomerFilter))
        return false;
    fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), 2,
                 kCustomerFilter);
    // The finder opens only if the lookup gave no code, narrowed to names that begin with the
    // text: "AB" becomes SNAME LIKE 'AB%'. fnSqlLikeText has to stay around the name, as it goes
    // into the SQL as text.
    if (TxtCust_CODE->Text().trimmed().isEmpty())
        fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                   kCustomerFilter + QStringLiteral(" AND SNAME LIKE '") + fnSqlLikeText(name) + QStringLiteral("%'"),
                   QStringLiteral("A"), TxtCust_CODE, QStringLiteral("거래처코드"), 10, QStringLiteral("거래처명"), 27,
                   txtCust_NAME, true, QStringLiteral("E"), QStringLiteral("N"), 0);
    // Still no code means the finder closed without a choice, and a name without a code is not
    // left standing.
    if (TxtCust_CODE->Text().trimmed().isEmpty()) {
        txtCust_NAME->setText({});
        // sbCheck_Query ends by moving the focus to the grid, which can fire this box's LostFocus.
        // While it runs the focus is not pulled back, or it would leave the grid again.
        if (!gbQueryBusy) {
            txtCust_NAME->setFocus();
            return true;
        }
    }
    return false;
}

// Gives the finder's extra condition for the chosen room: room "02" yields " and team_code =
// '2053'". It begins with " and", so it can only follow another condition. No room, or one not in
// the table, gives an empty text and so no limit by team.
QString KNTI0510::fnTeamCondition() const
{
    static const std::pair<const char*, const char*> teams[] = {{"01", "2051"}, {"02", "2053"}, {"03", "2055"}, {"04", "2057"}};
    const QString room = cboIPT->Text().trimmed();
    for (const auto& [code, team] : teams)
        if (room == QLatin1String(code)) return QStringLiteral(" and team_code = '%1'").arg(QLatin1String(team));
    return {};
}

// The argument is a whole condition and not a name. With " EMP_KNAME LIKE '%A%' " and room "01"
// the filter asks for that name, use_ox = '0' and team_code = '2051'; empty, it leaves only the
// last two.
void KNTI0510::sbChecker_Find(const QString& like)
{
    const QString filter = like.isEmpty() ? QStringLiteral(" use_ox = '0' ") + fnTeamCondition()
                                          : like + QStringLiteral(" AND  use_ox = '0' ") + fnTeamCondition();
    fnCodeFind(QStringLiteral("검단사 찾기 "), QStringLiteral("tcfuser"), QStringLiteral("EMP_code"), QStringLiteral("EMP_Kname"),
               filter, QStringLiteral("A"), TxtChecker, QStringLiteral("검단사코드"), 10, QStringLiteral("검단사명"), 27, TxtEmp_KName,
               false, QStringLiteral("E"), QStringLiteral("N"), 0);
}

// Looks the name up directly first, without regard to the room; the room narrows only the finder.
// Enter searches for the text anywhere in a name, while leaving the box looks for names beginning
// with it.
void KNTI0510::sbChecker_Enter()
{
    const QString name = TxtEmp_KName->Text().trimmed();
    fnCodeToName(*TxtChecker, *TxtEmp_KName, QStringLiteral("tcfuser"), QStringLiteral("emp_code"), QStringLiteral("emp_kname"), 2);
    // An empty name holds every name: the finder offers the whole team of the room.
    if (TxtChecker->Text().trimmed().isEmpty())
        sbChecker_Find(QStringLiteral(" EMP_KNAME LIKE '%") + fnSqlLikeText(name) + QStringLiteral("%' "));
}

void KNTI0510::sbChecker_LostFocus()
{
    const QString name = TxtEmp_KName->Text().trimmed();
    // A code already present stands, so passing through the box does not search again.
    if (name.isEmpty() || !TxtChecker->Text().trimmed().isEmpty()) return;
    fnCodeToName(*TxtChecker, *TxtEmp_KName, QStringLiteral("tcfuser"), QStringLiteral("emp_code"), QStringLiteral("emp_kname"), 2);
    // If this finder closes without a choice, the name stays without a code, and sbCheck_Save
    // refuses to store under it.
    if (TxtChecker->Text().trimmed().isEmpty())
        sbChecker_Find(QStringLiteral(" EMP_KNAME LIKE '") + fnSqlLikeText(name) + QStringLiteral("%' "));
}

void KNTI0510::sbCheckerCode_Enter()
{
    fnCodeToName(*TxtChecker, *TxtEmp_KName, QStringLiteral("TCFUSER"), QStringLiteral("emp_code"), QStringLiteral("emp_Fname"), 1);
}

void KNTI0510::sbStyle_Find(const QString& like)
{
    // The same two conditions stand in sbStyle_Enter; they have to change together, or the direct
    // lookup would accept styles the finder does not offer.
    QString filter = QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed()) + QStringLiteral(" AND IS_OVER = 'N'");
    if (!like.isEmpty()) filter += QStringLiteral(" AND STYLE_NO LIKE '") + fnSqlLikeText(like) + QStringLiteral("%'");
    fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), filter,
               QStringLiteral("A"), TXTPO_NO, QStringLiteral("PO 코드 "), 0, QStringLiteral("STYLE 코드"), 30, TXTSTYLE_NO, true,
               QStringLiteral("N"), QStringLiteral("N"), 1);
}

// Works like sbCustomer_Lookup: lookup, then finder, then the name emptied, with true when the
// focus went back to the box.
bool KNTI0510::sbStyle_Enter()
{
    const QString name = TXTSTYLE_NO->Text().trimmed();
    // An order number already there belongs to a style chosen before and is not looked up again.
    if (name.isEmpty() || !TXTPO_NO->Text().trimmed().isEmpty()) return false;
    fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), 2,
                 QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed()) + QStringLiteral(" AND IS_OVER = 'N'"));
    if (TXTPO_NO->Text().trimmed().isEmpty()) sbStyle_Find(name);
    if (TXTPO_NO->Text().trimmed().isEmpty()) {
        TXTSTYLE_NO->setText({});
        if (!gbQueryBusy) {
            TXTSTYLE_NO->setFocus();
            return true;
        }
    }
    return false;
}

// ---- the grid ----

void KNTI0510::sbSS_RollLookup(int row)
{
    fpSpread& ss = *SSNav.SS;
    const QString roll = ss.GetText(kColRoll, row).trimmed();
    if (roll.isEmpty()) return;
    // The selected columns must keep the order of the grid columns from kColJob to kColBad: the
    // loop below takes each field by its distance from kColJob.
    if (!mDbMain->OpenResult(QStringLiteral(" SELECT JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, CUT_CNT, WEIGHT, BAD_KG FROM MK_DAYMAKE "
                                            " WHERE ROLL_NUM = ?"),
                             {db::Value(roll.toStdString())})) {
        sbErrorBox(mDbMain->ErrorText());
        return;
    }
    const bool found = !mDbMain->EOF();
    // A roll not found empties these cells, so the data of the roll typed before does not stay
    // beside the new number.
    for (int c = kColJob; c <= kColBad; ++c) ss.SetText(c, row, found ? mDbMain->GData(c - kColJob).trimmed() : QString());
    mDbMain->MClose();
    // The lot number just written can be wider than its column.
    sbSS_FitLabels();
    if (!found) {
        // The typed number stays in its cell to be corrected, and this method leaves the state
        // letter as it was.
        message(roll + QStringLiteral(" 는 생산되지 않은 단번입니다."), QStringLiteral("단번오류"), 0);
        return;
    }
    // A scanned label in a line that was empty: the line becomes new.
    sbSS_MarkLine(row);
}

void KNTI0510::sbSS_MarkLine(int row)
{
    fpSpread& ss = *SSNav.SS;
    const QString state = ss.GetText(0, row).trimmed();
    // A new line stays new however often it is edited, and an edit does not lift a delete mark.
    if (state == QLatin1String("I") || state == QLatin1String("D")) return;
    // Only lines the query listed have a row image: with one an edit is a change (U), without one
    // the line is new (I).
    ss.SetText(0, row, ss.RowImage(row) ? QStringLiteral("U") : QStringLiteral("I"));
}

// Expects the row to exist already; both callers raise MaxRows first. The cursor goes to the roll
// number, where an entry begins.
void KNTI0510::sbAddLine(int row)
{
    fpSpread& ss = *SSNav.SS;
    ss.SetText(0, row, QStringLiteral("I"));
    ss.noteUserEdit();
    ss.SetActiveCell(kColRoll, row);
    sbSSNav_Refresh(SSNav);
}

void KNTI0510::SS_KeyDown(int& key, int)
{
    fpSpread& ss = *SSNav.SS;
    const int col = ss.ActiveCol(), row = ss.ActiveRow();
    // Tested before the other Enter case, since Enter in the roll cell always means the lookup.
    // The cursor then jumps over the cells just filled to the first cause.
    if (key == vbKeyReturn && col == kColRoll && row >= 1) {
        // Closes the open editor first; otherwise the lookup would read the cell as it was before
        // typing.
        ss.commitEditors();
        sbSS_RollLookup(row);
        ss.SetActiveCell(kFirstDefect, row);
        key = 0;
        return;
    }
    // Delete empties the whole cell and marks the line. On a locked cell it does nothing, but the
    // key is spent all the same.
    if (key == vbKeyDelete && row >= 1 && col >= 1) {
        // Lock() answers for the cell that Col and Row point to, so both are set first.
        ss.Col = col;
        ss.Row = row;
        if (!ss.Lock()) {
            ss.SetText(col, row, {});
            sbSS_MarkLine(row);
            ss.noteUserEdit();
        }
        key = 0;
        return;
    }
    // Enter in the last cell of the last line adds a line below, so rolls can be entered one after
    // another.
    if (key == vbKeyReturn && row == ss.MaxRows() && col == ss.MaxCols()) {
        ss.commitEditors();
        ss.setMaxRows(ss.MaxRows() + 1);
        sbAddLine(ss.MaxRows());
        key = 0;
        return;
    }
    if (key == vbKeyInsert && row >= 1) {
        ss.commitEditors();
        // The sheet grows before the insert: inserting moves the lines down, and without the extra
        // row the last would be pushed off the end.
        ss.setMaxRows(ss.MaxRows() + 1);
        ss.InsertRows(row, 1);
        sbAddLine(row);
        key = 0;
    }
}

// Runs after every key release, so the sums also follow a cell emptied in SS_KeyDown.
void KNTI0510::SS_KeyUp(int&, int)
{
    fpSpread& ss = *SSNav.SS;
    const int col = ss.ActiveCol(), row = ss.ActiveRow();
    // Recomputed only while the cursor is in a kg cause: causes of 1.5, 0.25 and a lone "." make a
    // bad weight of 1.75. This replaces the weight sbSS_RollLookup brought from production.
    if (row >= 1 && col >= kFirstDefect && col <= kLastDefect) {
        double total = 0;
        for (int c = kFirstDefect; c <= kLastDefect; ++c) total += cellNumber(ss.GetText(c, row));
        ss.SetText(kColBad, row, fnNumberText(total, 2, false));
    }
    sbSS_SumTotal();
}

// Adds up every line whatever its state letter, so one marked D still counts until it is saved and
// listed again.
void KNTI0510::sbSS_SumTotal()
{
    fpSpread& ss = *SSNav.SS;
    for (int c = kColWeight; c <= kLastCount; ++c) {
        double total = 0;
        for (int r = 1; r <= ss.MaxRows(); ++r) total += cellNumber(ss.GetText(c, r));
        SSNav.SS_SUM->SetText(c, 1, fnNumberText(total, c <= kLastDefect ? 2 : 0));
    }
}

void KNTI0510::SS_Click(int col, int row)
{
    fpSpread& ss = *SSNav.SS;
    // Row 0 and rows below -1 are headings, since the second heading row has a negative number of
    // its own. Column 0 has no heading to sort by.
    if (row == 0 || row < -1) {
        if (col < 1) return;
        // Every heading click turns the direction, also one with too few lines to move: the
        // inspector's next click sorts the other way whatever the grid held at this one.
        mSortOrder = mSortOrder == 0 ? 1 : 0;
        // The last line is left out of the sort, so with two lines only one would remain to be
        // sorted; three is the first count at which anything can move.
        if (ss.MaxRows() < 3) return;
        // Whole lines with their state letters; the last line stays where it is.
        ss.Sort(0, 1, ss.MaxCols(), ss.MaxRows() - 1, ss::SortByRow, {col},
                {mSortOrder == 1 ? ss::SortOrderDescending : ss::SortOrderAscending});
        return;
    }
    // A click on the line number sets or lifts the delete mark, only in a listed grid and only on
    // a stored line. A line typed in has no row image and cannot be marked.
    if (col != 0 || row < 1 || mMode != QStringLiteral("조회") || !ss.RowImage(row)) return;
    // Unmarked again, the line shows the number the grid gives it, wherever it stands.
    ss.SetText(0, row, ss.GetText(0, row).trimmed() == QLatin1String("D") ? QString() : QStringLiteral("D"));
    ss.noteUserEdit();
}

// ---- query ----

void KNTI0510::Data_Query() { fnDataQuery(QStringLiteral("V")); }

// The check date a save or delete works under is a day: else the clerk is told so, with the focus in
// the date box.
bool KNTI0510::fnCheckDateGiven()
{
    if (fnIsValidDate(DATCheck_Date->Text().trimmed())) return true;
    message(QStringLiteral("검단일이 제대로 입력되지 않았습니다.."), QStringLiteral("검단일자 불명확"));
    DATCheck_Date->setFocus();
    return false;
}

bool KNTI0510::fnDateTyped()
{
    // A date half-typed in the box: the box refuses it itself as the focus leaves (its message, the
    // last whole date back), and the operation stops there instead of saying it a second time.
    if (!DATCheck_Date->hasFocus() || DATCheck_Date->Text().trimmed().isEmpty() || DATCheck_Date->IsDate()) return true;
    SSNav.SS->setFocus();
    return false;
}

// False comes back on every path; whether rows were listed shows in mMode and not in the result.
bool KNTI0510::fnDataQuery(const QString&)
{
    if (!fnDateTyped()) return false;
    // One of the two must narrow the query: a style's order number may stand in for the date.
    if (DATCheck_Date->Text().trimmed().isEmpty() && TXTPO_NO->Text().trimmed().isEmpty()) {
        message(QStringLiteral("검단일 또는 스타일번호가 제대로 입력되지 않았습니다.."), QStringLiteral("검단일자, 스타일번호 불명확"));
        DATCheck_Date->setFocus();
        return false;
    }
    // A check date that is no day is told first: a query that cannot run asks nothing about
    // the lines typed.
    if (!fnSSNav_QueryStart(DATCheck_Date->Text(), false)) return false;
    // Over typed input the unsaved-input question is the query's one question: let go, the rows
    // are listed again without asking whether to.
    const bool typed = fnHasUnsavedInput();
    if (!fnConfirmUnsaved()) return false;
    // Raised only around the query itself, so that the lookups' lost-focus handlers leave the
    // focus alone meanwhile. Lowering it counts on fnTrapped coming back after a failure as well.
    gbQueryBusy = true;
    fnTrapped([&] { sbCheck_Query(!typed); });
    gbQueryBusy = false;
    return false;
}

void KNTI0510::sbCheck_Query(bool askAgain)
{
    const QString date = DATCheck_Date->Text().trimmed();
    // The question whether to list again comes only from a grid already showing rows, and only if
    // the caller wants it.
    if (!fnSSNav_QueryStart(date, askAgain && mMode == QStringLiteral("조회"))) return;
    QElapsedTimer ticks;
    ticks.start();
    // This waiting box has to be closed on every way out, the failed read included.
    fnProgressBox(kBoxOpen, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."),
                  QStringLiteral("데이타베이스에서 데이타를 조회하고 있습니다."), 0, 0, kPointerHourglass);
    fpSpread& ss = *SSNav.SS;

    // Taken before the grid reads, so that a change made in between is one the delete refuses.
    auto images = fabric::fnInspectionImages(*mDbMain, date);
    std::vector<db::Value> params;
    // With Check1 ticked the room is left empty, so the query is not tied to the room chosen in
    // cboIPT.
    const QString sql = fabric::fnInspectionQuerySql({date, TXTPO_NO->Text(), TxtCust_CODE->Text(), TxtChecker->Text(),
                                                      Check1->Value() == 1 ? QString() : cboIPT->Text(), TxtRollnum->Text()},
                                                     &params);
    // A list that cannot be read leaves the lines listed before, their states and the mode as
    // they were: emptied first, the grid showed one bare line under "조회" that no query had listed.
    if (!mDbMain->OpenResult(sql, params)) {
        fnProgressBox(kBoxClose, 0, 0, {}, {});
        sbErrorBox(mDbMain->ErrorText());
        return;
    }
    sbSSNav_ClearRows(SSNav, 0);
    sbSSNav_Disable(SSNav);
    // Forgotten before the new values are set: if the images could not be read, mReadDate stays
    // empty and a later delete goes without them.
    mReadDate.clear();
    mRollsRead.clear();
    mListedDate.clear();
    if (images) {
        mReadDate = date;
        mRollsRead = std::move(*images);
    }
    // The mode falls back here and becomes "조회" only once rows stand in the grid, so an empty
    // result leaves the screen ready for entry.
    mMode = QStringLiteral("추가");
    int records = 0;
    if (mDbMain->EOF()) {
        mDbMain->MClose();
        sbSSNav_ClearRows(SSNav, 1);
        ss.SetText(0, 1, QStringLiteral("I"));
        ss.SetActiveCell(kColRoll, 1);
    } else {
        fnProgressBox(kBoxUpdate, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."),
                      QStringLiteral("조회된 데이타를 화면에 표시중입니다."));
        // Drawing is held while the rows, their images and the widths are set, and let go before
        // the sums are written.
        ss.setReDraw(false);
        std::vector<std::shared_ptr<const controls::RowImage>> keys;
        // Called once per row; false ends the filling. The fields count from 0 and the grid
        // columns from 1, so column c goes to fields[c - 1].
        records = ss.FillRows(1, mDbMain->RecordCount(), [&](std::vector<QString>& fields) {
            if (mDbMain->EOF()) return false;
            fields.assign(kCols, QString());
            for (int c = 1; c <= kCols; ++c) {
                QString v = mDbMain->GData(c - 1).trimmed();
                if (c >= kColCut && c <= kLastCount) {
                    bool ok = false;
                    const double n = fnNumberValue(v, &ok);
                    // Zeros are shown as empty cells: "0.00" disappears and "0.50" stays. Text
                    // that is no number is kept as read.
                    if (ok && n == 0) v.clear();
                }
                fields[std::size_t(c - 1)] = v;
            }
            // The query returns two fields beyond the grid's columns, the check date and the stamp
            // of the row as read. They are kept in the row image, and the save sends them back
            // with the line.
            auto key = std::make_shared<controls::RowImage>();
            key->read = {mDbMain->GData(kCols).trimmed(), mDbMain->GData(kCols + 1).trimmed()};
            keys.push_back(std::move(key));
            mDbMain->MoveNext();
            return true;
        });
        mDbMain->MClose();
        // Image r - 1 belongs to grid row r; this holds because both were added in the same pass
        // and nothing has sorted the rows yet.
        for (int r = 1; r <= records; ++r) ss.setRowImage(r, keys[std::size_t(r - 1)]);
        gRowCount = records;
        // Refits the widths now that the texts are there to be measured.
        sbSS_HeaderLang(QStringLiteral("001"));
        mMode = QStringLiteral("조회");
        mListedDate = date;
        ss.setReDraw(true);
        sbSS_SumTotal();
    }
    fnProgressBox(kBoxClose, 0, 0, {}, {});
    QString tip = QStringLiteral("없음");
    if (mMode != QStringLiteral("조회")) {
        gRowCount = 0;
        fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QStringLiteral("조회된 데이타가 없습니다."),
                      QStringLiteral("조회조건을 다시한번 확인하여 주십시오."));
    } else {
        // records is what the query gave and MaxRows what the grid holds; the time runs from
        // before the rolls' images were read.
        tip = fnQueryInfoText(QStringLiteral("기준일자 : ") + date, records, ss.MaxRows(), ticks.elapsed());
    }
    sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, tip, kTipTitle, ToolTip::kIconInformation);
    // Marks the listed or emptied grid as saved, so the fills above do not count as typed input.
    sbMarkSaved();
    ss.setFocus();
}

// ---- save and delete ----

void KNTI0510::Data_Save()
{
    if (!fnDateTyped()) return;
    // The rows listed for one check date are not saved under another typed since: their new lines
    // would be stored under it and the date window asked of it, not of the day they were listed for.
    if (mMode == QStringLiteral("조회") && !fnListedUnder(mListedDate, DATCheck_Date->Text(), DATCheck_Date, lTitle6->Caption()))
        return;
    const QString date = DATCheck_Date->Text().trimmed();
    // Comes before the date window, which lets an empty date pass without a word.
    if (!fnCheckDateGiven()) return;
    if (!fnCheckDateWindow(date, 0, 1, gsMsgSaveWord())) return;
    fnTrapped([&] { sbCheck_Save(); });
}

void KNTI0510::sbCheck_Save()
{
    // The code is tested and not the name: a name typed but never resolved is refused as well.
    if (TxtChecker->Text().trimmed().isEmpty()) {
        message(QStringLiteral("검단사가 제대로 입력되지 않았습니다.."), QStringLiteral("검단사 불명확"));
        TxtEmp_KName->setFocus();
        return;
    }
    fpSpread& ss = *SSNav.SS;
    // Takes in the cell still being typed; without it the last entry would be missing from the
    // save.
    ss.commitEditors();
    if (fnProgressBox(kBoxOpen, kBoxYesNo, kBoxQuestion, QStringLiteral("저장 확인"), gsMsgSaveAsk()) != kAnswerYes) return;
    fabric::InspectionInput in;
    in.checkDate = DATCheck_Date->Text().trimmed();
    in.checker = TxtChecker->Text().trimmed();
    in.iptCode = cboIPT->Text().trimmed();
    in.user = gsUserCode;
    // All lines are handed over, unchanged ones too, each with its state letter.
    for (int r = 1; r <= ss.MaxRows(); ++r) {
        fabric::InspectionRow row;
        row.state = ss.GetText(0, r).trimmed();
        row.rollNum = ss.GetText(kColRoll, r);
        row.jobDate = ss.GetText(kColJob, r);
        row.machCode = ss.GetText(kColMach, r);
        row.ordSerl = ss.GetText(kColSerl, r);
        row.dayGubun = ss.GetText(kColShift, r);
        row.lotNo = ss.GetText(kColLot, r);
        // Only listed lines carry the date and stamp they were read with; a new line leaves both
        // unset.
        if (const controls::RowImage* key = ss.RowImage(r); key && key->read.size() == 2) {
            row.checkDate = key->read[0];
            row.readStamp = key->read[1];
        }
        // Causes go over by position, kg first and counts after, with no names attached, so the
        // column order here has to agree with the writer's.
        for (int c = kFirstDefect; c <= kLastDefect; ++c) row.defects << cellValue(ss.GetText(c, r));
        for (int c = kFirstCount; c <= kLastCount; ++c) row.counts << cellValue(ss.GetText(c, r));
        row.note = ss.GetText(kColNote, r);
        in.rows.push_back(std::move(row));
    }
    const fabric::InspectionOutcome out = fabric::fnSaveInspections(*mDbMain, in);
    // On a refusal the grid, its state letters and the mode stay as they are, so the clerk can
    // correct the line and save again.
    if (!out.ok()) {
        message(out.text, out.title, out.title == QStringLiteral("단번오류") ? 0 : platform::MB_EXCLAMATION);
        return;
    }
    fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QStringLiteral("저장 확인"),
                  out.saved == 0 ? QStringLiteral("저장할 자료가 없습니다.     ")
                                 : QString::number(out.saved) + QStringLiteral("건의 자료를 저장하였습니다.     "));
    sbMarkSaved();
    // Nothing stored from a fresh grid: its lines stay for further typing. A listed grid is read
    // again even when nothing was stored.
    if (out.saved == 0 && mMode != QStringLiteral("조회")) return;
    // The save lists its lines again as stored ones, unasked: a "다시 조회" question answered No
    // would leave the lines just stored marked as new or changed, to be stored a second time.
    gbQueryBusy = true;
    fnTrapped([&] { sbCheck_Query(false); });
    gbQueryBusy = false;
}

// Deletes the one roll named in the condition box, and only after a query has listed rows. Lines
// marked D in the grid are another matter: they go through the save.
void KNTI0510::Data_del()
{
    if (!fnDateTyped()) return;
    // As the save: the date window passes over an empty check date without a word, so the
    // delete would end with nothing said.
    if (!fnCheckDateGiven()) return;
    if (!fnCheckDateWindow(DATCheck_Date->Text().trimmed(), 0, 1, QStringLiteral("삭제"))) return;
    if (TxtRollnum->Text().trimmed().isEmpty()) {
        message(QStringLiteral("단번 입력 후 삭제 하시기 바랍니다."), QStringLiteral("삭제 오류"));
        // The clerk types the roll where the refusal points.
        TxtRollnum->setFocus();
        return;
    }
    if (mMode != QStringLiteral("조회")) {
        message(QStringLiteral("삭제할 데이터가 없습니다."), QStringLiteral("자료 오류"));
        return;
    }
    // All refusals come before this point, so the confirmation is asked only for a delete that can
    // be tried.
    fnTrapped([&] { sbCheck_Delete(); });
}

void KNTI0510::sbCheck_Delete()
{
    const QString date = DATCheck_Date->Text().trimmed(), roll = TxtRollnum->Text().trimmed();
    if (date.isEmpty()) {
        message(QStringLiteral("검단일이 제대로 입력되지 않았습니다.."), QStringLiteral("검단일자 불명확"));
        DATCheck_Date->setFocus();
        return;
    }
    if (fnProgressBox(kBoxOpen, kBoxYesNo, kBoxQuestion, QStringLiteral("삭제 확인"), gsMsg(1)) != kAnswerYes) return;
    // The images go along only if they were read for the very date now in the box. With another
    // date typed since, they would describe other rows, and the delete gets none.
    const fabric::InspectionOutcome out =
        fabric::fnDeleteInspection(*mDbMain, date, roll, true, date == mReadDate ? &mRollsRead : nullptr);
    if (!out.ok()) {
        message(out.text, out.title, out.title == QStringLiteral("단번오류") ? 0 : platform::MB_EXCLAMATION);
        return;
    }
    // A count of 0 is no failure: the clerk is told that the roll has no data for that date. Both
    // texts are filled in one step, so the Vietnamese sentence can name the date before the roll.
    fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QStringLiteral("삭제 확인"),
                  out.saved > 0 ? gsMsg(2) : fnWorkText({"%1 의 %2 검단 자료가 없습니다.", "Không có dữ liệu kiểm vải ngày %2 của %1."}).arg(roll, date));
    // Unlike the save, this takes the full query path, so lines typed but not yet saved are asked
    // about before the grid is emptied.
    Data_Query();
}

/*
 * Shows worksheet rows that match the search boxes in a read-only grid, with a totals row below
 * them. Most filters are a code box beside a name box: a lookup on the name fills the code, and
 * the query reads the code. Form_Load has to run before a query, since it opens the session and
 * builds the columns that the fill uses. The query passes the box texts by position to a stored
 * procedure. A click on the header sorts the rows, and a double click either opens the worksheet
 * in KNTI0200 or previews its report, depending on the column.
 */
#include "orders/worksheets/KNTQ0111.h"

#include <algorithm>

#include <QDate>
#include <QGridLayout>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/shell/main_window.h"
#include "app/printing/report_run.h"
#include "app/screen_registry.h"
#include "app/shell/status_bar.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/binding/fills.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "orders/worksheets/KNTI0200.h"
#include "orders/worksheets/knti0200_pages.h"
#include "orders/worksheets/knti0200_round_page.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

namespace {

// Must match the column table in sbSS_ColumnInit: with fewer entries there, the rest of the array
// would be zero-filled and hold null names.
constexpr int kCols = 29;
const QColor kTotalsColor(255, 255, 200);

// The date as text with slashes, used for the default period and as a report parameter.
QString today() { return platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")); }

} // namespace

// Only builds the boxes and their handlers; the session and the grid columns come in Form_Load.
// The conditions handed to sbLookup_Bind are functions, so they read the boxes when a search runs
// and not when the screen is built.
KNTQ0111::KNTQ0111() : Screen(QStringLiteral("KNTQ0111"))
{
    setCaption(QStringLiteral("본작업 작업지시서 조회"));
    auto* xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    const auto box = [&](const char* name, int length) {
        auto* b = new cText(xPanel1);
        b->setObjectName(QLatin1String(name));
        b->setMaxLength(length);
        return b;
    };
    FromDate = new dDate(xPanel1);
    FromDate->setObjectName(QStringLiteral("FromDate"));
    ToDate = new dDate(xPanel1);
    ToDate->setObjectName(QStringLiteral("ToDate"));
    TxtTeam_CODE = box("TxtTeam_CODE", 10), TxtTeam_NAME = box("TxtTeam_NAME", 30);
    TXTTALK_MAN = box("TXTTALK_MAN", 8), TXTTALK_NAME = box("TXTTALK_NAME", 30);
    TxtCust_CODE = box("TxtCust_CODE", 4), txtCust_NAME = box("txtCust_NAME", 20);
    TXTSTYLE_NO = box("TXTSTYLE_NO", 50);
    TXTBUY_CODE = box("TXTBUY_CODE", 5), TXTBUY_NAME = box("TXTBUY_NAME", 20);
    TXTDIV_CODE = box("TXTDIV_CODE", 3), TXTDIV_NAME = box("TXTDIV_NAME", 20);
    TxtCHARGE_CODE = box("TxtCHARGE_CODE", 30), TxtCHARGE_MAN = box("TxtCHARGE_MAN", 30);
    cboTG_Gubun = new ComboBox(xPanel1);
    cboTG_Gubun->setObjectName(QStringLiteral("cboTG_Gubun"));
    cboTG_Gubun1 = new ComboBox(xPanel1);
    cboTG_Gubun1->setObjectName(QStringLiteral("cboTG_Gubun1"));
    TXTTF_CODE = box("TXTTF_CODE", 2), TXTTF_NAME = box("TXTTF_NAME", 20);
    TXTTFS_CODE = box("TXTTFS_CODE", 3), TXTTFS_NAME = box("TXTTFS_NAME", 30);
    TXTYARN_GUBUN = box("TXTYARN_GUBUN", 30);
    TxtCombo = box("TxtCombo", 50);
    // These codes change only through a lookup or a reset, so nobody can type one that disagrees
    // with its name. TXTTALK_MAN is left out because its own KeyDown resolves a typed code.
    for (cText* code : {TxtTeam_CODE, TxtCust_CODE, TXTBUY_CODE, TXTDIV_CODE, TxtCHARGE_CODE, TXTTF_CODE, TXTTFS_CODE})
        code->setLocked(true);
    for (cText* name : {TxtTeam_NAME, TXTTALK_NAME, txtCust_NAME, TXTBUY_NAME, TXTDIV_NAME, TxtCHARGE_MAN, TXTTF_NAME,
                        TXTTFS_NAME})
        name->setIsdicbtn(true);

    auto* grid = new QGridLayout(xPanel1);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(4);
    auto* dates = new QWidget(xPanel1);
    auto* dateRow = new QHBoxLayout(dates);
    dateRow->setContentsMargins(0, 0, 0, 0);
    dateRow->addWidget(FromDate);
    dateRow->addWidget(new QLabel(QStringLiteral("~"), dates));
    dateRow->addWidget(ToDate);
    using controls::fnPairBox;
    using controls::sbFormRow;
    sbFormRow(grid, 0, 0, QStringLiteral("조 회 기 간"), dates);
    sbFormRow(grid, 0, 1, QStringLiteral("영업팀"), fnPairBox(xPanel1, TxtTeam_CODE, TxtTeam_NAME, 50));
    sbFormRow(grid, 0, 2, QStringLiteral("담  당  자"), fnPairBox(xPanel1, TXTTALK_MAN, TXTTALK_NAME, 60));
    sbFormRow(grid, 0, 3, QStringLiteral("거래처명"), fnPairBox(xPanel1, TxtCust_CODE, txtCust_NAME, 50));
    sbFormRow(grid, 1, 0, QStringLiteral("스타일"), TXTSTYLE_NO);
    sbFormRow(grid, 1, 1, QStringLiteral("바이어"), fnPairBox(xPanel1, TXTBUY_CODE, TXTBUY_NAME, 50));
    sbFormRow(grid, 1, 2, QStringLiteral("DIVISION"), fnPairBox(xPanel1, TXTDIV_CODE, TXTDIV_NAME, 40));
    sbFormRow(grid, 1, 3, QStringLiteral("거래처담당자"), fnPairBox(xPanel1, TxtCHARGE_CODE, TxtCHARGE_MAN, 0));
    sbFormRow(grid, 2, 0, QStringLiteral("원단분류"), fnPairBox(xPanel1, cboTG_Gubun, cboTG_Gubun1, 60));
    sbFormRow(grid, 2, 1, QStringLiteral("중  분  류"), fnPairBox(xPanel1, TXTTF_CODE, TXTTF_NAME, 30));
    sbFormRow(grid, 2, 2, QStringLiteral("소  분  류"), fnPairBox(xPanel1, TXTTFS_CODE, TXTTFS_NAME, 36));
    sbFormRow(grid, 2, 3, QStringLiteral("사종 및 조직"), TXTYARN_GUBUN);
    sbFormRow(grid, 3, 0, QStringLiteral("콤 보"), TxtCombo);
    // A person at the customer has no separate code: this pair reads CUST_EMP for both boxes, and
    // the query sends the name box. The code box only tells the lookup whether something was
    // found.
    TxtCHARGE_CODE->setVisible(false);

    auto* xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    auto* listLayout = new QVBoxLayout(xPanel2);
    // The grid stands 21 px narrower and 24 px lower than its panel, as on the old form.
    listLayout->setContentsMargins(10, 12, 11, 12);
    SS = new fpSpread(xPanel2);
    SS->setObjectName(QStringLiteral("SS"));
    sbSSFitColWidthOnResize(*SS);
    listLayout->addWidget(SS);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(3, 3, 3, 6);
    whole->setSpacing(3);
    whole->addWidget(xPanel1);
    whole->addWidget(xPanel2, 1);
    resize(1100, 620);

    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_EXIT});
    SS->Click = [this](int col, int r) { fnTrapped([&] { SS_Click(col, r); }); };
    SS->DblClick = [this](int col, int r) { fnTrapped([&] { SS_DblClick(col, r); }); };
    // The two lists hold the codes and the names of the same groups in the same order, so an equal
    // index means the same group. Filling or sorting one of them alone would pair a name with
    // another group's code, and the query reads cboTG_Gubun.
    cboTG_Gubun->Click = [this] { cboTG_Gubun1->setListIndex(cboTG_Gubun->ListIndex()); };
    cboTG_Gubun1->Click = [this] { cboTG_Gubun->setListIndex(cboTG_Gubun1->ListIndex()); };

    const QString c9 = QStringLiteral("거래처코드");
    // F9 and the find button list only customers with TRANS_GUBUN = 'Y', while Enter also accepts
    // one without it as long as SELL_COM is 'Y'.
    sbLookup_Bind({TxtCust_CODE, txtCust_NAME, "TSL15", "CODE", "SNAME", "거래처 찾기 ", c9, "거래처명",
                   [] { return QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'"); }, false, false,
                   [] { return QStringLiteral("SELL_COM = 'Y' "); }});
    // F9 and the find button list the buyers whose names begin with what is typed; Enter looks the
    // name up among all buyers, its finder then narrowed the same way.
    sbLookup_Bind({TXTBUY_CODE, TXTBUY_NAME, "MK_BUYER", "BUY_CODE", "BUY_NAME", "바이어 찾기", "바이어 코드", "바이어명",
                   [this] {
                       return QStringLiteral("BUY_NAME LIKE '") + fnSqlLikeText(TXTBUY_NAME->Text().trimmed())
                           + QStringLiteral("%'");
                   },
                   false, false, [] { return QString(); }, {}, 9, 27, {}, {}, "바이어 찾기 ", "바이어 명"});
    // Divisions are searched under the buyer code standing in its box at that moment, so the buyer
    // has to be chosen first.
    sbLookup_Bind({TXTDIV_CODE, TXTDIV_NAME, "MK_DIVISION", "DIV_CODE", "DIVISION", "바이어 팀 찾기", "팀 코드", "팀 명",
                   [this] { return QStringLiteral("BUY_CODE = ") + fnSqlStr(TXTBUY_CODE->Text().trimmed()); }});
    sbLookup_Bind({TxtTeam_CODE, TxtTeam_NAME, "THU02", "TEAM_CODE", "TEAM_NAME", "영업팀 찾기 ", "영업팀코드", "영업팀명",
                   [] { return QStringLiteral(" buseo_level = '3' AND TEAM_CODE LIKE '202%' "); }});
    sbLookup_Bind({TXTTALK_MAN, TXTTALK_NAME, "TCFUSER", "EMP_CODE", "EMP_KNAME", "담당자 찾기 ", "담당자코드", "담당자명",
                   [] { return QStringLiteral(" USE_OX = '0' AND TEAM_CODE LIKE '202%' "); }, true, true, {}, {}, 9, 27, {},
                   {}, {}, {}, false, false, false, true, false, QStringLiteral("E"), QStringLiteral("H")});
    // The one code box typed into: Enter shows the name of the code, and empties the name of a code
    // found nowhere (an empty code too), so the name never stands beside another person's code.
    TXTTALK_MAN->KeyDown = [this](int& key, int) {
        // Mode 1 goes from code to name, where sbLookup_Enter uses mode 2 for name to code. The
        // condition repeats the one bound to TXTTALK_NAME; if they differed, a person could be
        // found by code but not by name.
        if (key == vbKeyReturn)
            fnCodeToName(*TXTTALK_MAN, *TXTTALK_NAME, QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"),
                         QStringLiteral("EMP_KNAME"), 1, QStringLiteral(" USE_OX = '0' AND TEAM_CODE LIKE '202%' "));
    };
    // Offers the names recorded on the customer's styles that were entered in the chosen period,
    // so both the customer and the dates narrow the list.
    sbLookup_Bind({TxtCHARGE_CODE, TxtCHARGE_MAN, "MK_JSTYLE", "CUST_EMP", "CUST_EMP", "거래처 담당자 찾기", "담당자명",
                   "담당자명",
                   [this] {
                       // Style 111 turns INS_DATE into yyyy/mm/dd text, whose text order is also
                       // date order. The time is cut off, so a style entered at 17:30 on the last
                       // day still counts. The three values go into one arg() call, which replaces
                       // in a single pass, so a "%2" typed in a box is not taken for a
                       // placeholder.
                       return QStringLiteral("COM_CODE = %1 AND CONVERT(CHAR(10), INS_DATE, 111) BETWEEN %2 AND %3")
                           .arg(fnSqlStr(TxtCust_CODE->Text().trimmed()), fnSqlStr(FromDate->Text()),
                                fnSqlStr(ToDate->Text()));
                   },
                   true, false, {}, [this] {
                       // Returning false stops F9, the find button and Enter before anything is
                       // searched.
                       if (!TxtCust_CODE->Text().trimmed().isEmpty()) return true;
                       platform::Dialogs::current().msgBox(QStringLiteral("담당자 조회시 거래처를 입력해야 합니다"));
                       return false;
                   },
                   0, 30, {}, {}, {}, {}, false, false, false, false, true, QStringLiteral("H")});
    sbLookup_Bind({TXTTF_CODE, TXTTF_NAME, "MK_FORMATION", "TF_CODE", "TF_NAME", "중분류 찾기 ", "중분류 코드", "중분류 명",
                   [this] { return QStringLiteral("TG_CODE = ") + fnSqlStr(cboTG_Gubun->Text().trimmed()); }, false,
                   true, {}, {}, 9, 27, "중분류 찾기", {}, {}, {}, true, false, false, true});
    sbLookup_Bind({TXTTFS_CODE, TXTTFS_NAME, "MK_TEXTILE_FORMATION", "TFS_CODE", "TFS_NAME", "소분류 찾기 ",
                   "소분류 코드", "소분류 명",
                   [this] {
                       // A minor class is looked up by the group and the middle class together, so
                       // both have to be chosen before it.
                       return QStringLiteral("TG_CODE = %1 AND TF_CODE = %2")
                           .arg(fnSqlStr(cboTG_Gubun->Text().trimmed()), fnSqlStr(TXTTF_CODE->Text().trimmed()));
                   },
                   false, true, {}, {}, 9, 27, "소분류 찾기", "소분류", {}, {}, true, false, true, true, false});
}

// Gives one name box its three ways to search: the find button, F9 and Enter. Each handler keeps
// its own copy of the pair, so a later change to mPairs would not reach them. KeyDown is assigned,
// not added to, so a name box can serve one pair only.
void KNTQ0111::sbLookup_Bind(LookupPair pair)
{
    mPairs.push_back(pair);
    cText* name = pair.name;
    name->FindRequest = [pair] {
        // An empty ready function means the pair has no precondition.
        if (!pair.ready || pair.ready())
            sbLookup_Find(pair, pair.condition(), pair.requestTitle.isEmpty() ? pair.title : pair.requestTitle, pair.nameHeader,
                          pair.requestStays, pair.inputMode);
    };
    sbNameEmptiesCode(name, pair.code);
    name->KeyDown = [pair](int& key, int) {
        if (key == vbKeyF9) {
            if (!pair.ready || pair.ready())
                sbLookup_Find(pair, pair.condition(), pair.title, pair.keyNameHeader.isEmpty() ? pair.nameHeader : pair.keyNameHeader,
                              pair.keyStays, pair.inputMode);
        } else if (key == vbKeyReturn) {
            // The key is passed by address so that the lookup can swallow the Enter by setting it
            // to 0.
            sbLookup_Enter(pair, &key);
        } else if (pair.clearCodeOnKey) {
            // Reached by keys other than F9 and Enter: the code goes as soon as the user starts on
            // the name, so an old code cannot stay beside a new name.
            pair.code->setText({});
        }
    };
    // Leaving looks a name up that has no code, and one edited away from its code's own name: the
    // query reads the code, which must not go on naming what the box no longer shows.
    if (pair.onLeave)
        name->LostFocus = [pair] {
            // A blank name is no filter and needs no lookup. Otherwise the pair is tested with the
            // same condition Enter uses, since a stricter one would reject a pair that Enter had
            // just accepted. No key is passed on, because there is no key press to swallow here.
            if (pair.name->Text().trimmed().isEmpty()) return;
            if (pair.code->Text().trimmed().isEmpty()
                || !fnPairStands(*pair.code, *pair.name, pair.table, pair.codeCol, pair.nameCol,
                                 pair.enterCondition ? pair.enterCondition() : pair.condition()))
                sbLookup_Enter(pair);
        };
}

// Opens the finder, which writes the choice into both boxes of the pair. sbLookup_Enter reads the
// code box right after this returns, so the finder must be finished by then.
void KNTQ0111::sbLookup_Find(const LookupPair& p, const QString& condition, const QString& title, const QString& nameHeader,
                             bool stays, const QString& inputMode)
{
    fnCodeFind(title, p.table, p.codeCol, p.nameCol, condition, QStringLiteral("A"), p.code, p.codeHeader, p.codeWidth,
               nameHeader, p.nameWidth, p.name, stays, inputMode, QStringLiteral("N"), 0);
}

// Resolves a name in steps: first a direct lookup, then a finder narrowed to names that begin with
// the typed text, and last the name is emptied unless the pair keeps it. The key is null when the
// call comes from leaving the box.
void KNTQ0111::sbLookup_Enter(const LookupPair& p, int* key)
{
    // Taken before the lookup, so that the finder is narrowed by what the user typed even if the
    // lookup changes the box.
    const QString typed = p.name->Text().trimmed();
    if (typed.isEmpty() && !p.enterOnBlank) {
        if (p.table != QLatin1String("TSL15")) p.code->setText({});
        return;
    }
    // Checked after the blank test, so Enter on an unused filter does not bring up a message about
    // a missing precondition.
    if (p.ready && !p.ready()) return;
    const QString condition = p.enterCondition ? p.enterCondition() : p.condition();
    fnCodeToName(*p.code, *p.name, p.table, p.codeCol, p.nameCol, 2, condition, true);
    // The code box is the only sign of success: if it is filled after the call, the name counts as
    // found and no finder opens.
    if (!p.code->Text().trimmed().isEmpty()) return;
    // The AND is added only when there is a condition before it. The buyer's Enter condition is
    // empty, so typing ABC gives BUY_NAME LIKE 'ABC%'; a customer gives SELL_COM = 'Y' AND SNAME
    // LIKE 'ABC%'.
    QString narrowed = condition;
    narrowed += (narrowed.trimmed().isEmpty() ? QString() : QStringLiteral(" AND ")) + p.nameCol + QStringLiteral(" LIKE '")
        + fnSqlLikeText(typed) + QStringLiteral("%'");
    // The title, name header and input mode meant for Enter fall back to the general ones when the
    // pair leaves them empty.
    sbLookup_Find(p, narrowed, p.enterTitle.isEmpty() ? p.title : p.enterTitle,
                  p.enterNameHeader.isEmpty() ? p.nameHeader : p.enterNameHeader, p.enterStays,
                  p.enterInputMode.isEmpty() ? p.inputMode : p.enterInputMode);
    if (!p.code->Text().trimmed().isEmpty()) {
        if (key && !p.enterStays) *key = 0; // the choice moved the focus on already
        return;
    }
    // Without keepTyped, a name that found no code is removed. Apart from TxtCHARGE_MAN the query
    // reads codes, so such a name would look like a filter that is not applied.
    if (p.keepTyped) return;
    p.name->setText({});
    p.name->setFocus();
    // The emptied box keeps the focus: a typed name's Enter is held there by the box itself
    // (a name found nowhere), a blank one's here.
    if (key && typed.isEmpty()) *key = 0;
}

// The defaults come last because they deselect both group lists, which must be filled by then, and
// because the query relies on the columns built before them.
void KNTQ0111::Form_Load()
{
    mDb = NewSession();
    // The ORDER BY applies to the whole UNION, so the added '전체' row is sorted together with the
    // groups. Its code is empty, so choosing it sends the same blank group filter as choosing
    // nothing.
    sbCombo_FillPair(*cboTG_Gubun, *cboTG_Gubun1,
                     QStringLiteral("SELECT '' AS TG_CODE, '전체' AS TG_NAME, '' AS SORT_SEQ \r\n UNION \r\n"
                                    "select rtrim(tg_code), rtrim(tg_name), SORT_SEQ from mk_textile_group order by "
                                    "SORT_SEQ, TG_CODE ")); // groups of one display order by code
    sbSS_ColumnInit();
    sbForm_Default();
}

void KNTQ0111::Form_Activate() { sbForm_Activate(); }

// Builds the grid and mColumns from one table, so that result fields and grid columns stay in
// step. The order matters beyond this method: the totals, the double click and the report read
// columns 1, 2, 9, 10, 16, 20 and 21 by number, so a column inserted before one of them shifts
// those numbers.
void KNTQ0111::sbSS_ColumnInit()
{
    const QString c = QStringLiteral("C"), f = QStringLiteral("F");
    const int d = FLD_DISPLAY;
    int n = 0;
    SS->setMaxCols(0);
    SS->setMaxRows(1);
    struct Col {
        const char *name, *header;
        double width;
        int decimals; // -1 a text cell
    };
    // The customer, person in charge, combination and weight keep the grid's default width (8).
    const Col cols[kCols] = {
        {"COM_CODE", "com_code", 0, -1},  {"SNAME", "거래처", 8, -1},     {"EMP_CODE", "EMP_CODE", 0, -1},
        {"EMP_KNAME", "담당자", 8, -1},   {"CUST_EMP", "거래처 담당", 7.75, -1}, {"BUY_CODE", "buy_code", 0, -1},
        {"DIV_CODE", "div_code", 0, -1},  {"BUY_NAME", "바이어", 8.08, -1},  {"PO_NO", "po_no", 0, -1},
        {"STYLE_NO", "스타일", 12.83, -1}, {"WS_PART", "ws_part", 0, -1},   {"WS_NAME", "구분", 14, -1},
        {"TG_CODE", "TG_CODE", 0, -1},    {"TG_NAME", "품목", 7.25, -1},    {"YARN_GUBUN", "사종", 13.5, -1},
        {"WS_SERL", "ws_serl", 0, -1},    {"STRUCTURE", "조직", 14.08, -1}, {"NAME_NO", "name_no", 0, -1},
        {"GUBUN_NAME", "콤보", 8, -1},    {"ORDER_KG", "오더량", 8.75, 2},  {"TOTAL_KG", "오더누계", 8.5, 2},
        {"CHIM_CNT", "침수", 5.75, 0},    {"WIDTHS", "폭", 6.12, -1},       {"M2_WEIGHT", "중량(g/㎡)", 8, -1},
        {"LL_STD", "루프장기준", 8, -1}, {"LL_F", "LL_F", 4.62, 1},     {"LL_B", "LL_B", 4.62, 1},
        {"LL_T", "LL_T", 4.62, 1},        {"LL_SP", "LL_SP", 4.62, 1},
    };
    // The column description takes whole widths, so 12.83 is passed as 13 and 7.75 as 8; the loop
    // below then sets the exact width on the grid. A decimals value of -1 makes a text column,
    // while 0 is still a number, shown without decimals.
    for (const Col& col : cols)
        sbSS_AddColumn(mColumns, *SS, QLatin1String(col.name), QString::fromUtf8(col.header),
                       col.decimals < 0 ? c : f, {}, int(col.width + 0.5), col.decimals < 0 ? 0 : 8,
                       qMax(0, col.decimals), d, n);
    SS->setMaxCols(kCols);
    for (int col = 1; col <= kCols; ++col) {
        // A width of 0 marks a column as hidden. Its cells are still filled, and the double click
        // and the report read the customer, PO number and serial from them.
        if (cols[col - 1].width == 0) sbSSColHidden(*SS, col);
        else SS->setColWidth(col, cols[col - 1].width);
    }
    // Locks the whole grid as one block, with Row2 = -1 reaching to the last row. BlockMode has to
    // go off again, or later cell settings would apply to the block too.
    SS->Col = 1;
    SS->Col2 = kCols;
    SS->Row = 1;
    SS->Row2 = -1;
    SS->BlockMode = true;
    SS->setLock(true);
    SS->BlockMode = false;
    sbSS_Empty();
}

void KNTQ0111::sbSS_Empty()
{
    // Going through 0 rows discards the old contents; setting 1 row directly would keep the first
    // row's text.
    SS->setMaxRows(0);
    SS->setMaxRows(1);
}

void KNTQ0111::sbForm_Default()
{
    FromDate->setText(today());
    ToDate->setText(today());
    for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTTALK_NAME, TXTTALK_MAN, TxtCHARGE_CODE, TxtCHARGE_MAN, TXTTF_CODE,
                     TXTTF_NAME, TXTTFS_CODE, TXTTFS_NAME, TXTYARN_GUBUN, TxtCombo, TXTSTYLE_NO})
        b->setText({});
    // Index -1 leaves nothing selected, not even the '전체' entry, and the query then sends a blank
    // group.
    cboTG_Gubun->setListIndex(-1);
    cboTG_Gubun1->setListIndex(-1);
}

// Nothing is added to the database here: the insert button clears the list and resets the search.
void KNTQ0111::Data_Insert()
{
    sbSS_Empty();
    sbForm_Default();
    fnForm_CheckAuth();
}

void KNTQ0111::Data_Query()
{
    const data::WaitCursor wait;
    fnDataSSQuery();
}

// The order of this list is the order of the procedure's parameters. The values are passed without
// names, so moving, adding or dropping a box here means the same change in the procedure.
QStringList KNTQ0111::fnConditions() const
{
    QStringList values;
    for (const QWidget* w : std::initializer_list<const QWidget*>{FromDate, ToDate, TxtTeam_CODE, TXTTALK_MAN,
                                                                  TxtCust_CODE, TXTSTYLE_NO, TXTBUY_CODE, TXTDIV_CODE,
                                                                  TxtCHARGE_MAN, cboTG_Gubun, TXTTF_CODE, TXTTFS_CODE,
                                                                  TXTYARN_GUBUN, TxtCombo}) {
        // The cast in the else branch is unchecked: a box added to the list must be a ComboBox or
        // derive from LineBox.
        if (auto* combo = qobject_cast<const ComboBox*>(w)) values << combo->Text().trimmed();
        else values << static_cast<const controls::LineBox*>(w)->Text().trimmed();
    }
    return values;
}

// Runs the search, adds up the two weights, fills the grid and appends the totals row.
void KNTQ0111::fnDataSSQuery()
{
    if (!mDb) return;
    QStringList quoted;
    for (const QString& v : fnConditions()) quoted << fnSqlStr(v);
    // A failed query returns before the grid is touched, so the rows of the previous search stay
    // on view.
    if (!mDb->OpenResult(QStringLiteral("EXEC KNTQ0110 ") + quoted.join(QStringLiteral(", ")), 1, 3)) {
        sbErrorBox(mDb->ErrorText());
        return;
    }
    double order = 0, total = 0;
    // Painting is off until the end of the method. A return added in between would have to switch
    // it on again, or the grid would stay frozen.
    SS->setReDraw(false);
    sbSS_Empty();
    if (!mDb->EOF()) {
        // The result is read twice, first for the sums and then for the fill, hence the second
        // MoveFirst. The sums come from the result, not from the formatted cells.
        for (mDb->MoveFirst(); !mDb->EOF(); mDb->MoveNext()) {
            // Result fields count from 0 and grid columns from 1: fields 19 and 20 are ORDER_KG
            // and TOTAL_KG, whose sums go under columns 20 and 21.
            order += mDb->GData(19).toDouble();
            total += mDb->GData(20).toDouble();
        }
        mDb->MoveFirst();
        sbSS_FillFromResult(*mDb, *SS, mColumns);
        // A text of several lines (a name or a structure stored with a line break) shows whole.
        for (int r = 1; r <= SS->MaxRows(); ++r) SS->setRowHeight(r, std::max(SS->RowHeight(r), SS->MaxTextRowHeight(r)));
    }
    mDb->MClose();
    // The totals get a row of their own below the data. An empty result leaves the one blank row
    // from sbSS_Empty, so the totals then stand in row 2 and read 0.00.
    const int last = SS->MaxRows() + 1;
    SS->setMaxRows(last);
    SS->SetText(2, last, QStringLiteral("합계"));
    SS->SetText(20, last, QString::number(order, 'f', 2));
    SS->SetText(21, last, QString::number(total, 'f', 2));
    SS->BlockMode = true;
    SS->Col = 1;
    SS->Col2 = kCols;
    SS->Row = last;
    SS->Row2 = last;
    SS->setBackColor(kTotalsColor);
    SS->BlockMode = false;
    SS->setReDraw(true);
}

// Sorts on clicks in the header row only; a click on a data row does nothing.
void KNTQ0111::SS_Click(int col, int row)
{
    if (row != 0 && row != -999) return;
    // One toggle serves every column: after an ascending sort by the style, a click on the
    // customer header sorts descending.
    mSortToggle = (mSortToggle + 1) % 2;
    // The corner over the row numbers turns the order too: it sorts by the row numbers, which
    // leaves the rows as they stand. The totals row is the last one and stays there.
    if (col < 1 || SS->MaxRows() < 3) return;
    // The range ends one row before the last: with 5 rows, rows 1 to 4 are sorted. Fewer than 3
    // rows means a single data row and the totals, which need no sorting.
    SS->Sort(1, 1, kCols, SS->MaxRows() - 1, ss::SortByRow, {col},
             {mSortToggle == 0 ? ss::SortOrderAscending : ss::SortOrderDescending});
}

// The header and the totals row are ignored. Columns 1 to 10, up to the style, open the worksheet;
// the columns from 11 on preview the report.
void KNTQ0111::SS_DblClick(int col, int row)
{
    if (row <= 0 || row >= SS->MaxRows()) return;
    const QString cust = SS->GetText(1, row);
    const QString po = SS->GetText(9, row);
    const QString style = SS->GetText(10, row);
    const QString serial = SS->GetText(16, row);
    if (col >= 11) {
        Data_Print(col, row);
        return;
    }
    // The cast is unchecked and relies on this name loading a KNTI0200. Null means that the screen
    // did not open.
    auto* target = static_cast<KNTI0200*>(fnScreenLoad(QStringLiteral("KNTI0200")));
    if (!target) return;
    auto& rounds = static_cast<orders::RoundPage&>(target->page(kRoundPage));
    auto& sheet = static_cast<orders::WorksheetPage&>(target->page(kWorksheetPage));
    // The round page and the worksheet page have their own customer and style boxes, so both get
    // the values; the PO number and serial go to the worksheet page only.
    rounds.TxtCust_CODE20->setText(cust);
    sheet.TxtCust_CODE->setText(cust);
    sheet.TXTSTYLE_NO->setText(style);
    rounds.TXTSTYLE_NO20->setText(style);
    sheet.TXTPO_NO->setText(po);
    sheet.TXTWS_SERL->setText(serial);
    // The boxes and the Tag are set before the page is shown and focused, so that anything that
    // runs on activation already finds the keys and the calling screen.
    target->Tag = Name();
    target->setCurrentPage(kWorksheetPage);
    target->SetFocus();
}

// Parameters go in by position: customer, PO number, today's date and then four blanks, seven in
// all. The user name is left empty when there is no main window to read it from.
ReportRequest KNTQ0111::fnReportRequest(int row) const
{
    ReportRequest request{QStringLiteral("KNTQ0111")};
    request.formula(QStringLiteral("GUSER_NAME"), gfrmMain ? gfrmMain->StsBar->PanelText(3) : QString())
        .formula(QStringLiteral("STYLE"), SS->GetText(10, row).trimmed());
    request.parameter(SS->GetText(1, row).trimmed()).parameter(SS->GetText(9, row).trimmed()).parameter(today());
    for (int i = 0; i < 4; ++i) request.parameter({});
    return request;
}

// Previews the report for one row. The customer and PO number must both be filled, which also
// catches the blank row that stands in the grid when a search finds nothing.
void KNTQ0111::Data_Print(int col, int row)
{
    Q_UNUSED(col);
    const QString cust = SS->GetText(1, row).trimmed();
    const QString po = SS->GetText(9, row).trimmed();
    auto& dialogs = platform::Dialogs::current();
    if (cust.isEmpty()) {
        dialogs.msgBox(QStringLiteral("거래처를 선택하여주십시오."), platform::MB_OK, QStringLiteral("거래처 누락"));
        return;
    }
    if (po.isEmpty()) {
        dialogs.msgBox(QStringLiteral("스타일을 선택하여 주십시오."), platform::MB_OK, QStringLiteral("스타일누락"));
        return;
    }
    // Set only after the checks, so the message boxes do not appear under a wait cursor.
    const data::WaitCursor wait;
    fnReport_Preview(fnReportRequest(row), 150);
}

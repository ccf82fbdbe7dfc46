#include "production/rolls/KNTI0302.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "app/globals.h"
#include "app/messages.h"
#include "app/shell/error_box.h"
#include "app/shell/form_title.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/focus.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/grid/grid_types.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/order_date.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/input_helpers.h"
#include "gridtools/number_text.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "production/orders/order_lookups.h"
#include "production/rolls/roll_lists.h"
#include "production/rolls/roll_rules.h"
#include "production/rolls/roll_save.h"

using production::RollAction;

namespace {

// The roll grid's columns.
enum Col {
    // Column 0, the row header, is in use as well: it holds the row's state. cGubun and cIpt are
    // codes whose names stand in cGubunName and cIptName, and SS_Change keeps each pair in step.
    // cRollNum and cOldGubun keep what is stored beside what can be edited. cStamp has to stay
    // last, because it also serves as the column count and as the end of the range to clear.
    cSeq = 1, cGubun, cGubunName, cFt, cMach, cStyle, cCom, cWsName, cNameNo, cCombo, cSerl, cWeight, cBad, cLot, cRpm, cCount,
    cRolls, cWorkId, cWorker, cDelete, cMove, cRollNum, cOldWeight, cPo, cWsSerl, cSmp, cBody, cOldGubun, cIpt, cIptName,
    cChk, cInsDate, cInsCode, cChulha, cStamp
};
// The order-line list's columns.
// lShift: the line's shift, hidden; a roll proposed for the line takes it.
enum ListCol { lFt = 1, lMach, lMachName, lCom, lStyle, lWsName, lNameNo, lSerl, lCaption, lCombo, lPo, lWsSerl, lSmp, lBody, lShift };

const QColor kLockedColor(255, 255, 191);

void box(const QString& text, const QString& title = {}, int flags = platform::MB_OK)
{
    platform::Dialogs::current().msgBox(text, flags, title);
}

// Trimmed, so that the comparisons below take a cell of blanks for an empty one.
QString text(Spread& g, int col, int row) { return g.GetText(col, row).trimmed(); }

// "D", "N" or "" (both) for the shift combo's text.
QString shiftLetter(const QString& shift)
{
    if (shift == QStringLiteral("주간")) return QStringLiteral("D");
    if (shift == QStringLiteral("야간")) return QStringLiteral("N");
    return {};
}

QString unsavedText()
{
    return QStringLiteral("추가 또는 수정작업이 존재합니다.     \r\n저장하지 않고 다른 호기정보를 조회하시겠습니까?     ");
}

} // namespace

// Only controls and handlers are set up here; mDb gets its session in Form_Load, so nothing in the
// constructor may run a statement. The panels of the date box and of both grids are not kept as
// members: resizeEvent reaches them through parentWidget(), which ties those controls to being
// direct children of their panels.
KNTI0302::KNTI0302() : Screen(QStringLiteral("KNTI0302"))
{
    setCaption(QStringLiteral("호기별 절수.LOT.작업자 수정 등록"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT});

    auto* SSPanel2 = new xPanel(this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    auto label = [](QWidget* parent, const char* caption) {
        auto* l = new lTitle(parent);
        l->setText(QString::fromUtf8(caption));
        return l;
    };
    auto* lDate = label(SSPanel2, "생산일자");
    NOWDate = new dDate(SSPanel2);
    NOWDate->setObjectName(QStringLiteral("NOWDate"));
    auto* lFt = label(SSPanel2, "생산과");
    CBOFT_CODE = new ComboBox(SSPanel2);
    CBOFT_CODE->setObjectName(QStringLiteral("CBOFT_CODE"));
    CBOFT_NAME = new ComboBox(SSPanel2);
    CBOFT_NAME->setObjectName(QStringLiteral("CBOFT_NAME"));
    auto* lDn = label(SSPanel2, "주/야");
    CBODN = new ComboBox(SSPanel2);
    CBODN->setObjectName(QStringLiteral("CBODN"));
    controls::setTwips(lDate, 120, 90, 1000, 330);
    controls::setTwips(NOWDate, 1140, 90, 1400, 330);
    controls::setTwips(lFt, 2700, 90, 900, 330);
    controls::setTwips(CBOFT_CODE, 3620, 90, 700, 330);
    controls::setTwips(CBOFT_NAME, 4340, 90, 1800, 330);
    controls::setTwips(lDn, 6300, 90, 800, 330);
    controls::setTwips(CBODN, 7120, 90, 1200, 330);

    auto* xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    auto* t1 = label(xPanel1, "1. 호기별 작지명");
    SS1 = new fpSpread(xPanel1);
    SS1->setObjectName(QStringLiteral("SS1"));
    auto* l1 = new QVBoxLayout(xPanel1);
    l1->setContentsMargins(3, 3, 3, 3);
    l1->addWidget(t1);
    l1->addWidget(SS1, 1);

    auto* xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    auto* t2 = label(xPanel2, "2. 호기별 생산내역");
    lTitle16 = label(xPanel2, "작업자");
    lTitle16->setObjectName(QStringLiteral("lTitle16"));
    TXTWORK_NAME = new cText(xPanel2);
    TXTWORK_NAME->setObjectName(QStringLiteral("TXTWORK_NAME"));
    TXTWORK_NAME->setIsdicbtn(true);
    TXTWORK_ID = new cText(xPanel2);
    TXTWORK_ID->setObjectName(QStringLiteral("TXTWORK_ID"));
    // Hidden, but not spare: it holds the code of the worker named beside it, and Data_Save stamps
    // a shift worker on the rolls only when this code is filled.
    TXTWORK_ID->hide();
    auto* lDay = label(xPanel2, "주간생산량");
    lblDMAKE = new QLabel(QStringLiteral("0.00"), xPanel2);
    lblDMAKE->setObjectName(QStringLiteral("lblDMAKE"));
    auto* lNight = label(xPanel2, "야간생산량");
    lblNMAKE = new QLabel(QStringLiteral("0.00"), xPanel2);
    lblNMAKE->setObjectName(QStringLiteral("lblNMAKE"));
    for (QLabel* l : {lblDMAKE, lblNMAKE}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(90);
    }
    SS = new fpSpread(xPanel2);
    SS->setObjectName(QStringLiteral("SS"));
    auto* head = new QHBoxLayout;
    head->addWidget(t2);
    head->addStretch(1);
    head->addWidget(lTitle16);
    head->addWidget(TXTWORK_NAME);
    head->addWidget(TXTWORK_ID);
    head->addSpacing(12);
    head->addWidget(lDay);
    head->addWidget(lblDMAKE);
    head->addWidget(lNight);
    head->addWidget(lblNMAKE);
    auto* l2 = new QVBoxLayout(xPanel2);
    l2->setContentsMargins(3, 3, 3, 3);
    l2->addLayout(head);
    l2->addWidget(SS, 1);
    // The columns follow each grid's own size: the window's resize comes before the panels'
    // layouts give the grids their new width.
    sbSSFitColWidthOnResize(*SS1);
    sbSSFitColWidthOnResize(*SS);

    xPanel3 = new xPanel(this);
    xPanel3->setObjectName(QStringLiteral("xPanel3"));
    auto* l3 = new QVBoxLayout(xPanel3);
    l3->addWidget(new QLabel(QStringLiteral("조회중입니다."), xPanel3));
    l3->addWidget(new QLabel(QStringLiteral("잠시만 기다려 주십시오."), xPanel3));
    l3->addWidget(new QLabel(QStringLiteral("Haesol"), xPanel3));
    xPanel3->setAutoFillBackground(true);
    xPanel3->hide();

    controls::fnTabChain({NOWDate, CBOFT_NAME, CBODN, SS1, TXTWORK_NAME, SS});

    // Code and name belong together by their position in the two lists, so each box passes its
    // index to the other.
    CBOFT_CODE->Click = [this] { CBOFT_NAME->setListIndex(CBOFT_CODE->ListIndex()); };
    CBOFT_NAME->Click = [this] { CBOFT_CODE->setListIndex(CBOFT_NAME->ListIndex()); };
    CBODN->Click = [this] { fnTrapped([&] { CBODN_Click(); }); };
    SS1->Click = [this](int col, int row) { fnTrapped([&] { sbRollGrid_Load(col, row); }); };
    SS->Change = [this](int col, int row) { fnTrapped([&] { SS_Change(col, row); }); };
    SS->ButtonClicked = [this](int col, int row, int down) { fnTrapped([&] { SS_ButtonClicked(col, row, down); }); };
    SS->Click = [this](int col, int row) { fnTrapped([&] { SS_Click(col, row); }); };
    SS->DblClick = [this](int col, int row) { fnTrapped([&] { SS_DblClick(col, row); }); };
    SS->KeyDown = [this](int& key, int shift) { fnTrapped([&] { SS_KeyDown(key, shift); }); };
    sbNameEmptiesCode(TXTWORK_NAME, TXTWORK_ID);
    TXTWORK_NAME->KeyDown = [this](int& key, int shift) { fnTrapped([&] { TXTWORK_NAME_KeyDown(key, shift); }); };
    TXTWORK_NAME->FindRequest = [this] { fnTrapped([&] { TXTWORK_NAME_FindRequest(); }); };
}

// The order counts: the session comes first, then the combo lists, then the columns of both grids,
// and Data_Insert last, because it selects the first items of those lists and clears the grids up
// to their last columns.
void KNTI0302::Form_Load()
{
    mDb = NewSession();
    sbCombo_FillPair(*CBOFT_CODE, *CBOFT_NAME,
                     QStringLiteral("SELECT FT_CODE, FT_NAME FROM MK_FACTORY WHERE INSIDE_BIT = 'Y' ORDER BY FT_CODE"));
    // Index 0 stands for both shifts: shiftLetter turns it into an empty text. Data_Insert relies
    // on this place when it resets the box.
    for (const char* s : {"전체", "주간", "야간"}) CBODN->AddItem(QString::fromUtf8(s));

    // The order-line list: 14 columns and the line's shift, whole rows, read only; the machine and
    // the caption shown.
    SS1->setMaxCols(lShift);
    SS1->setMaxRows(1);
    // The titles lie in the order of ListCol, and fnDataSSQuery puts field 0 of its statement into
    // column 1, field 1 into column 2 and so on. A column added to one of the three has to be
    // added at the same place in the others.
    const char* listHeads[] = {"FT_CODE", "MACH_CODE", "호기", "COM_CODE", "STYLE_NO", "WS_NAME", "NAME_NO",
                               "SERL",    "작지명",    "콤보명", "PO_NO", "WS_SERL", "SMP_NO", "BODY_GUBUN", "DAY_GUBUN"};
    for (int c = lFt; c <= lShift; ++c) {
        SS1->SetText(c, 0, QString::fromUtf8(listHeads[c - 1]));
        SS1->Col = c;
        // The hidden columns are working data: the proposals, the move check and the save read the
        // order line's keys from them.
        SS1->setColHidden(c != lMachName && c != lCaption);
    }
    SS1->setColWidth(lMachName, 6);
    SS1->setColWidth(lCaption, 30);
    SS1->setOperationMode(ss::OpModeSingleSelect);
    SS1->setTypeEditMultiLine(true);
    sbSSColLock(*SS1, lMachName, QColor(234, 221, 255));

    // The roll grid: 34 columns and the stamp the save compares.
    SS->setMaxCols(cStamp);
    SS->setMaxRows(1);
    struct Head {
        int col;
        const char* text;
        bool shown;
        double width;
    };
    // Each entry names its own column, so their order here is free. A column of Col without an
    // entry would get no title, width or hidden flag.
    const Head heads[] = {
        {cSeq, "단번", true, 4},        {cGubun, "GUBUN", false, 3},      {cGubunName, "주야", true, 4},
        {cFt, "FT_CODE", false, 3},     {cMach, "MACH_CODE", false, 3},   {cStyle, "STYLE NO", true, 12},
        {cCom, "COM_CODE", false, 3},   {cWsName, "WS_NAME", false, 3},   {cNameNo, "NAME_NO", false, 3},
        {cCombo, "콤보명", true, 12},    {cSerl, "SERL", false, 3},        {cWeight, "중량", true, 7},
        {cBad, "불량", true, 5},         {cLot, "LOT NO", true, 10},       {cRpm, "RPM", true, 6},
        {cCount, "COUNT", true, 6},     {cRolls, "통합", true, 4},         {cWorkId, "WORK_ID", true, 6},
        {cWorker, "작업자", true, 8},     {cDelete, "삭제", true, 4},        {cMove, "작지변경", true, 5},
        {cRollNum, "단번", false, 3},    {cOldWeight, "원중량", false, 3},  {cPo, "PO_NO", false, 3},
        {cWsSerl, "WS_SERL", false, 3}, {cSmp, "SMP_NO", false, 3},       {cBody, "BODY_GUBUN", false, 3},
        {cOldGubun, "DAY_GUBUN", false, 3}, {cIpt, "IPT_CODE", false, 3}, {cIptName, "검단실", true, 8},
        {cChk, "CHK_STATUS", false, 3}, {cInsDate, "INS_DATE", false, 3}, {cInsCode, "INS_SCODE", false, 3},
        {cChulha, "CHULHA_STATUS", false, 3}, {cStamp, "STAMP", false, 3},
    };
    for (const Head& h : heads) {
        SS->SetText(h.col, 0, QString::fromUtf8(h.text));
        SS->setColWidth(h.col, h.width);
        SS->Col = h.col;
        SS->setColHidden(!h.shown);
    }
    sbSSCellComboType(*SS, cGubun);
    sbSSCellComboType(*SS, cGubunName);
    SS->Col = cGubun;
    // Row -1 addresses the whole column, so rows added later have the settings too.
    SS->Row = -1;
    // This list and the next must keep the same order, since SS_Change copies the chosen position,
    // not the text: position 0 is D and 주, position 1 is N and 야.
    SS->setTypeComboBoxList(QStringLiteral("D\tN\t"));
    SS->Col = cGubunName;
    SS->setTypeComboBoxList(QStringLiteral("주\t야\t"));
    sbSSCellFloatType(*SS, cWeight, {}, 4, 2);
    sbSSCellFloatType(*SS, cBad, {}, 4, 1);
    sbSSCellEditType(*SS, cLot, 30);
    sbSSCellFloatType(*SS, cRpm, {}, 5, 2);
    sbSSCellEditType(*SS, cCount, 10);
    sbSSCellEditType(*SS, cWorkId, 8);
    sbSSCellEditType(*SS, cWorker, 30);
    sbSSCellCheckType(*SS, cDelete);
    sbSSCellCheckType(*SS, cMove);
    sbSSCellFloatType(*SS, cOldWeight, {}, 4, 2);
    sbSSCellComboType(*SS, cIpt);
    sbSSCellComboType(*SS, cIptName);
    QString codes = QStringLiteral("SELECT IPT_CODE, IPT_NAME FROM MK_INSPECT WHERE USE_YN = 'Y' ORDER BY IPT_CODE"), names;
    sbSSComboList2(*SS, cIpt, codes, names, mDb);
    for (int c : {cSeq, cStyle, cCombo, cBad, cRolls}) sbSSColLock(*SS, c, kLockedColor);
    for (int c : {cSeq, cStyle, cCombo, cBad, cRolls}) {
        SS->Col = c;
        SS->Row = -1;
        SS->setLock(true);
    }
    sbSSColLock(*SS, cWorkId, kLockedColor);
    // Protection is what makes the cell locks count, both those set above and those
    // sbRollGrid_Load puts on merged rolls.
    SS->setProtect(true);
    // A roll's weight, lot, speed and counter are typed across: Tab goes on to the next cell.
    SS->setProcessTab(true);

    Data_Insert();
    // Weights, lots, speeds and counters are figures and codes: typed past the input method, the
    // Hangul key giving it back for a worker's name.
    sbIME_English(this);
}

void KNTI0302::Form_Activate()
{
    // gfrmMain is tested first because the status line is written only when there is a main
    // window.
    if (gfrmMain) data::sbStatusLine(fnScreenShownText(Caption(), QStringLiteral(" 화면입니다!")));
    sbForm_Activate();
}

// Works in twips. The list keeps a fixed width and the roll panel takes the rest: a window 15000
// wide leaves it 15000 - 4200 - 45 - 90 - 45 = 10620, starting at 4335 and ending 45 before the
// right edge. The lower limit of 600 keeps a small window from giving a panel a zero or negative
// size.
void KNTI0302::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    QWidget* conditions = NOWDate->parentWidget();
    QWidget* list = SS1->parentWidget();
    QWidget* rolls = SS->parentWidget();
    const int w = controls::pixelsToTwips(width()), h = controls::pixelsToTwips(height());
    controls::setTwips(conditions, 45, 45, w - 90, 510);
    const int top = 45 + 510 + 90, listWidth = 4200;
    controls::setTwips(list, 45, top, listWidth, std::max(600, h - top - 90));
    controls::setTwips(rolls, 45 + listWidth + 90, top, std::max(600, w - listWidth - 45 - 90 - 45), std::max(600, h - top - 90));
    controls::setTwips(xPanel3, w / 2 - 1500, h / 2 - 600, 3000, 1200);
}

// The answer rests on the grid's own edit flag, not on the marks in column 0. Loads and saves
// reset it with markEditsSaved, and a row added by code reports itself with noteUserEdit.
bool KNTI0302::fnRowsTyped() const { return SS->HasUnsavedEdits(); }

// True when there is nothing to lose or the user agrees to lose it. It clears nothing itself, so a
// caller that goes on without clearing the grid or calling markEditsSaved would have the question
// asked again at the next step.
bool KNTI0302::fnDropTyped()
{
    if (!fnRowsTyped()) return true;
    return platform::Dialogs::current().msgBox(unsavedText(), platform::MB_YESNO | platform::MB_QUESTION,
                                               QStringLiteral("저장 확인"))
        == platform::ID_YES;
}

// One empty row; the cells' own settings (a merged roll's lock) go, the columns' stay.
static void clearToOneRow(Spread& grid, int lastCol)
{
    // Clearing starts at column 0, so the state marks go with the cells, and at row 1, so the
    // titles stay. It comes before the row count is cut, while the old rows are still in range.
    grid.ClearRange(0, 1, lastCol, grid.MaxRows(), false);
    grid.setMaxRows(1);
    grid.SetText(0, 1, {});
}

// Leaves the roll grid as if nothing had been loaded: one empty row, no unsaved edits and no
// loaded date. Callers for whom typed rolls matter ask through fnDropTyped beforehand.
void KNTI0302::sbRollGridClear()
{
    clearToOneRow(*SS, cStamp);
    SS->markEditsSaved();
    rollsDate_.clear();
}

// Brings the screen to its starting state, for Form_Load as well. If the user chooses to keep
// typed rolls, nothing is touched, because the question comes before the first change.
void KNTI0302::Data_Insert()
{
    if (!fnDropTyped()) return;
    clearToOneRow(*SS1, lShift);
    sbRollGridClear();
    if (CBOFT_CODE->ListCount() > 0) {
        CBOFT_CODE->setListIndex(0);
        CBOFT_NAME->setListIndex(0);
    }
    // While resetting_ is set, CBODN_Click only notes the index and sets the caption. Without it
    // the reset would go on to query the list. The handler is called directly so that the caption
    // is right whether or not setting the index raises a click.
    resetting_ = true;
    CBODN->setListIndex(0);
    CBODN_Click();
    resetting_ = false;
    lblDMAKE->setText(QStringLiteral("0.00"));
    lblNMAKE->setText(QStringLiteral("0.00"));
    NOWDate->setText(data::fnDatabaseTodayText());
    TXTWORK_ID->setText({});
    TXTWORK_NAME->setText({});
    xPanel3->hide();
}

// With both shifts chosen the label and the box go away, since one worker's name would otherwise
// stand for day and night rolls alike.
void KNTI0302::sbShiftCaption()
{
    const QString shift = CBODN->Text();
    const bool one = shift == QStringLiteral("주간") || shift == QStringLiteral("야간");
    lTitle16->setText(shift == QStringLiteral("주간") ? QStringLiteral("주간작업자") : QStringLiteral("야간작업자"));
    lTitle16->setVisible(one);
    TXTWORK_NAME->setVisible(one);
}

void KNTI0302::CBODN_Click()
{
    if (resetting_) {
        listedShift_ = CBODN->ListIndex();
        sbShiftCaption();
        return;
    }
    // The list query empties the roll grid: typed rolls are asked about first. Kept, they stay
    // under the shift they were read for: the list shows that shift's lines, and the shift worker
    // box is that shift's, whose worker the save stamps on every roll shown.
    if (!fnDropTyped()) {
        // Putting the old index back may raise another click; resetting_ keeps that one from
        // asking or querying again.
        resetting_ = true;
        CBODN->setListIndex(listedShift_);
        resetting_ = false;
        return;
    }
    listedShift_ = CBODN->ListIndex();
    sbShiftCaption();
    // The user has just agreed to drop the edits. fnDataSSQuery asks the same question, and with
    // the flag reset it finds nothing to ask about.
    SS->markEditsSaved();
    fnDataSSQuery();
    // The line in focus in the list as read again: the place of the one before may be past its end.
    sbRollGrid_Load(1, std::max(1, SS1->ActiveRow()), false);
}

// Fills the order-line list for the date, department and shift. The conditions and the question
// come before anything is cleared, so a query that is refused leaves the screen as it was. After
// that both grids are emptied before the statement runs, so a failed statement shows empty grids
// and not lines of other conditions.
void KNTI0302::fnDataSSQuery()
{
    const QString date = NOWDate->Text().trimmed();
    if (date.isEmpty()) return box(QStringLiteral("생산일을 입력하십시오."), QStringLiteral("생산일 누락"));
    if (CBOFT_CODE->Text().trimmed().isEmpty())
        return box(QStringLiteral("생산과를 선택하여 주십시오."), QStringLiteral("생산반 누락"));
    if (CBODN->Text().trimmed().isEmpty()) return box(QStringLiteral("주/야간을 선택하여 주십시오."), QStringLiteral("주/야간 누락"));
    if (!fnDropTyped()) return;
    lblDMAKE->setText(QStringLiteral("0.00"));
    lblNMAKE->setText(QStringLiteral("0.00"));
    clearToOneRow(*SS1, lShift);
    sbRollGridClear();
    data::PanelWait wait(xPanel3);

    std::vector<db::Value> params;
    const QString sql = production::fnRollOrderListSql(date, CBOFT_CODE->Text(), shiftLetter(CBODN->Text()), params);
    const bool opened = mDb->OpenResult(sql, params);
    if (!opened) {
        // The waiting panel is ended by hand before the box opens; otherwise it would still be up
        // while the user reads the error.
        wait.end();
        sbErrorBox(mDb->ErrorText());
        return;
    }
    if (!mDb->EOF()) {
        SS1->setReDraw(false);
        SS1->setMaxRows(mDb->RecordCount());
        for (int r = 1; !mDb->EOF(); mDb->MoveNext(), ++r) {
            for (int c = 0; c < lShift; ++c) SS1->SetText(c + 1, r, mDb->GData(c).trimmed());
            // The caption can run over several lines of text: the row grows to fit it but is never
            // lower than 28.5.
            SS1->setRowHeight(r, std::max(28.5, SS1->MaxTextRowHeight(r)));
            if (text(*SS1, lStyle, r).contains(QStringLiteral("샘플"))) sbSSCellColor(*SS1, lCaption, r, 242, 242, 242);
        }
        SS1->setReDraw(true);
    }
    mDb->MClose();
    wait.end();
    SS1->setFocus();
}

// Loads the rolls of the machine on list row `row`. The statement gets the date, department, shift
// and machine but no serial, so rolls of the machine's other order lines appear as well. `ask` is
// false where the caller has already asked about typed rolls or has just saved them. The column
// argument is not used.
void KNTI0302::sbRollGrid_Load(int, int row, bool ask)
{
    if (row <= 0 || row > SS1->MaxRows()) return;
    // One row without a department is the empty row of a cleared list, not an order line.
    if (SS1->MaxRows() == 1 && text(*SS1, lFt, 1).isEmpty()) return;
    if (ask && !fnDropTyped()) {
        // The rolls stay, and so does the line they were loaded for.
        if (loadedRow_ >= 1 && loadedRow_ <= SS1->MaxRows()) SS1->SetActiveCell(lMachName, loadedRow_);
        return;
    }
    // Remembered for two uses: a later click the user takes back returns the list to this row, and
    // Data_Save loads it again after a save.
    loadedRow_ = row;
    double day = 0, night = 0;
    data::PanelWait wait(xPanel3);
    SS1->SetActiveCell(lMachName, row);
    SS1->Row = row;
    SS1->setSelModeSelected(true);

    std::vector<db::Value> params;
    const QString sql = production::fnRollGridSql(NOWDate->Text(), CBOFT_CODE->Text(), shiftLetter(CBODN->Text()),
                                                  text(*SS1, lMach, row), params);
    const bool opened = mDb->OpenResult(sql, params);
    if (!opened) {
        wait.end();
        sbErrorBox(mDb->ErrorText());
        return;
    }
    SS->setReDraw(false);
    sbRollGridClear();
    // Set only now, because sbRollGridClear empties it. Data_Save compares it with the date on
    // screen.
    rollsDate_ = NOWDate->Text().trimmed();
    if (!mDb->EOF()) {
        const int count = mDb->RecordCount();
        SS->setMaxRows(count);
        // Field n of the select list into its grid column.
        const int into[] = {cSeq,     cGubun, cGubunName, cFt,  cMach,   cStyle,  cCom, cWsName,    cNameNo, cCombo,
                            cSerl,    cWeight, cBad,      cLot, cRpm,    cCount,  cRolls, cWorkId, cWorker, cPo,
                            cWsSerl,  cSmp,    cBody,     cIpt, cChk,    cInsDate, cInsCode, cChulha, cStamp};
        for (int r = 1; !mDb->EOF(); mDb->MoveNext(), ++r) {
            // The fields go in by position, so the array above has to follow the statement's
            // select list. cSeq receives the whole roll number here and is cut short just below.
            for (int f = 0; f < int(std::size(into)); ++f) SS->SetText(into[f], r, mDb->GData(f).trimmed());
            const QString number = mDb->GData(0).trimmed();
            // The grid shows the last two characters, a number ending in 07 as 07, while cRollNum
            // keeps the whole one. An empty cRollNum is how the other handlers know a roll that is
            // not stored yet.
            SS->SetText(cSeq, r, number.right(2));
            SS->SetText(cRollNum, r, number);
            // Keeps the shift as read, since cGubun can be changed before the save and the save is
            // given both.
            SS->SetText(cOldGubun, r, mDb->GData(1).trimmed());
            SS->SetText(cOldWeight, r, mDb->GData(11).trimmed());
            (mDb->GData(1).trimmed() == QLatin1String("D") ? day : night) += fnNumberValue(mDb->GData(11));
            SS->setRowHeight(r, 11.3);
            // The statement delivers only the room's code; handling it as a change selects the
            // matching name. The state in column 0 is emptied afterwards, so a loaded roll starts
            // out unmarked.
            SS_Change(cIpt, r);
            SS->SetText(0, r, {});
            if (text(*SS, cChk, r) == QLatin1String("M")) {
                // A merged roll takes no edit: every cell of its row locked.
                SS->Col = 1;
                SS->Row = r;
                SS->Col2 = cStamp;
                SS->Row2 = r;
                // In block mode the lock and the colour apply to the range from Col, Row to Col2,
                // Row2. It is switched off at once, or the next cell settings would reach the
                // whole row as well.
                SS->BlockMode = true;
                SS->setLock(true);
                SS->setBackColor(QColor(255, 255, 232));
                SS->BlockMode = false;
            }
        }
    } else {
        // No roll yet: a proposed first roll of the clicked line.
        SS->SetText(0, 1, QStringLiteral("I"));
        SS->SetText(cSeq, 1, QStringLiteral("01"));
        sbProposeShift(1, row);
        const std::pair<int, int> from[] = {{cFt, lFt},     {cMach, lMach},   {cStyle, lStyle}, {cCom, lCom},  {cWsName, lWsName},
                                            {cNameNo, lNameNo}, {cCombo, lCombo}, {cSerl, lSerl}, {cPo, lPo}, {cWsSerl, lWsSerl},
                                            {cSmp, lSmp},   {cBody, lBody}};
        // The proposal needs the hidden keys of the order line, not only the shown texts: the save
        // reads the roll's order line from the roll row itself.
        for (auto [to, f] : from) SS->SetText(to, 1, text(*SS1, f, row));
        SS->SetText(cRolls, 1, QStringLiteral("1"));
    }
    SS->markEditsSaved();
    SS->setReDraw(true);
    mDb->MClose();
    // These totals are of the rolls as read, with any shift but D counted as night. Typing a
    // weight does not change them until the rolls are loaded again.
    lblDMAKE->setText(fnNumberText(day, 2));
    lblNMAKE->setText(fnNumberText(night, 2));
    // The shift worker does not carry over: left filled, it would be stamped at the next save on
    // the rolls just loaded.
    TXTWORK_ID->setText({});
    TXTWORK_NAME->setText({});
    SS->setFocus();
}

// True when the action must not go on; the message is then shown or scheduled already, so callers
// only undo and return. A roll without a stored number is never refused. For the others the state
// in the row's hidden columns goes through fnRollStatus and fnRollRule. The cBad value is handed
// over for a delete only, so it has no say in other actions.
bool KNTI0302::fnRefused(int row, int action)
{
    if (row < 1 || text(*SS, cRollNum, row).isEmpty()) return false;
    const production::RollStatus status = production::fnRollStatus(text(*SS, cChk, row), {}, text(*SS, cChulha, row),
                                                                   action == int(RollAction::Delete) ? text(*SS, cBad, row) : QString());
    const production::RollRefusal refusal = production::fnRollRule(status, RollAction(action));
    if (refusal == production::RollRefusal::None) return false;
    QString title;
    const QString message = production::fnRollRefusalText(refusal, &title);
    sbRefusalBox(message, title);
    return true;
}

// A refusal met in a key or a cell's change of the grid waits until it is handled: a box opened
// inside the cell editor's key handling would run its own event loop under the editor's filter.
void KNTI0302::sbRefusalBox(const QString& message, const QString& title)
{
    if (!deferBoxes_) return box(message, title);
    // The texts are captured by copy, because this call has returned by the time the box opens.
    sbAfterTheKey(this, [message, title] { box(message, title); });
}

// A proposed roll is knitted on its list line's shift: day and night lines of one serial may be
// other customers' orders, so "D" on a night line would put the roll on the day's order.
void KNTI0302::sbProposeShift(int row, int line)
{
    const bool night = text(*SS1, lShift, line) == QLatin1String("N");
    SS->SetText(cGubun, row, night ? QStringLiteral("N") : QStringLiteral("D"));
    SS->SetText(cGubunName, row, night ? QStringLiteral("야") : QStringLiteral("주"));
}

void KNTI0302::sbSetState(int row)
{
    if (text(*SS, 0, row) != QLatin1String("I")) SS->SetText(0, row, QStringLiteral("U"));
}

// Runs in a fixed order: a refused or unknown choice is put back and left by return, then the
// partner column follows, then the row is marked. The code column therefore changes only with an
// accepted choice, and a refused one does not bring the roll into the save.
void KNTI0302::SS_Change(int col, int row)
{
    if (row < 1) return;
    // A cell is committed as often by a key (Tab, Enter) as by the mouse.
    const QScopedValueRollback<bool> later(deferBoxes_, true);
    if (col == cGubunName || col == cIptName) {
        if (fnRefused(row, int(RollAction::Combo))) {
            // Back to the choice its code column still holds.
            const int codeCol = col == cGubunName ? cGubun : cIpt;
            SS->Col = codeCol;
            SS->Row = row;
            const int index = SS->TypeComboBoxCurSel();
            SS->Col = col;
            SS->setTypeComboBoxCurSel(index);
            return;
        }
    }
    // A shift or room name typed that names none of the list's items is not taken: the cell shows
    // again the item its code still holds. Taken, the code would follow the name to no item and
    // the roll would lose its stored shift or room, a roll the save then no longer writes.
    if (col == cGubunName || col == cIptName) {
        SS->Col = col;
        SS->Row = row;
        if (SS->TypeComboBoxCurSel() < 0) {
            SS->Col = col == cGubunName ? cGubun : cIpt;
            const int index = SS->TypeComboBoxCurSel();
            SS->Col = col;
            SS->setTypeComboBoxCurSel(index);
            // With no code selected either, there is no earlier name to return to, and the cell is
            // emptied.
            if (index < 0) SS->SetText(col, row, {});
            return;
        }
    }
    auto follow = [&](int from, int to) {
        SS->Col = from;
        SS->Row = row;
        const int index = SS->TypeComboBoxCurSel();
        SS->Col = to;
        SS->setTypeComboBoxCurSel(index);
    };
    if (col == cGubun) follow(cGubun, cGubunName);
    if (col == cGubunName) follow(cGubunName, cGubun);
    if (col == cIpt) follow(cIpt, cIptName);
    if (col == cIptName) follow(cIptName, cIpt);
    if (col == cWorker) {
        // Returning here skips both the lookup and the mark, so the attempt does not put the roll
        // into the save.
        if (fnRefused(row, int(RollAction::Worker))) return;
        fnSSCodeToName(*SS, cWorkId, cWorker, row, QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"),
                       QStringLiteral("EMP_KNAME"), 2, production::fnWorkerCondition());
    }
    // The ticks are left out, because SS_ButtonClicked marks the row after checks of its own, and
    // so are the hidden columns to their right. cIptName is the one typed column beyond them. cIpt
    // does not mark the row, which lets the load pass codes through this handler.
    if (col < cDelete || col == cIptName) sbSetState(row);
}

// Judges a tick in the delete or move box and takes it back when it cannot stand. Removing a tick
// needs no check; the row keeps the state it was given, so it is still part of the next save.
void KNTI0302::SS_ButtonClicked(int col, int row, int buttonDown)
{
    if (row < 1 || (col != cDelete && col != cMove)) return;
    auto untick = [&] { SS->SetText(col, row, QStringLiteral("0")); };
    if (buttonDown == 0) return;
    // A roll that is not stored yet has nothing to delete or move.
    if (text(*SS, cRollNum, row).isEmpty()) return untick();
    if (col == cDelete) {
        if (fnRefused(row, int(RollAction::Delete))) {
            // The grid reports the click of a tick after its ButtonClicked; a tick by a key has none.
            deleteRefused_ = true;
            // The zero timer fires once the events at hand are through. The flag thus covers the
            // click belonging to this tick and then lapses, so a later click on the cell shows its
            // message again.
            QTimer::singleShot(0, this, [this] { deleteRefused_ = false; });
            return untick();
        }
        sbSetState(row);
        return;
    }
    if (fnRefused(row, int(RollAction::Move))) return untick();
    // The target is the list's active line, the same one Data_Save hands over as moveToSerl and
    // moveToLine.
    const int line = SS1->ActiveRow();
    if (line < 1) return untick();
    // A line that agrees with the roll in all nine values is the one the roll is already on, so
    // the tick would move nothing and is taken back.
    const std::pair<int, int> same[] = {{cFt, lFt},       {cMach, lMach},     {cCom, lCom}, {cStyle, lStyle}, {cWsName, lWsName},
                                        {cNameNo, lNameNo}, {cSerl, lSerl}, {cPo, lPo},   {cWsSerl, lWsSerl}};
    bool differs = false;
    for (auto [g, l] : same) differs = differs || text(*SS, g, row) != text(*SS1, l, line);
    if (!differs) return untick();
    std::vector<db::Value> params;
    const QString where = data::fnOrderDateBound(QStringLiteral("ORDER_DATE"), NOWDate->Text().trimmed(), params);
    // The shift looked up is the roll's own, not the list line's, so a night roll cannot be ticked
    // for a serial that has only a day order. The values follow those of the date condition, in
    // the order of the question marks.
    params.insert(params.end(), {text(*SS1, lMach, line).toStdString(), text(*SS1, lPo, line).toStdString(),
                                 text(*SS1, lCom, line).toStdString(), text(*SS1, lWsSerl, line).toStdString(),
                                 text(*SS, cGubun, row).toStdString(), static_cast<std::int64_t>(text(*SS1, lSerl, line).toLongLong())});
    if (!mDb->OpenResult(QStringLiteral("SELECT 1 FROM MK_DAY_ORDER WHERE ") + where
                             + QStringLiteral(" AND MACH_CODE = ? AND PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND DAY_GUBUN = ? "
                                              "AND ORD_SERL = ?"),
                         params)) {
        // Not known to exist, the line cannot take the roll: the tick goes as for a line without order.
        untick();
        sbErrorBox(mDb->ErrorText());
        return;
    }
    const bool found = !mDb->EOF();
    mDb->MClose();
    if (!found) return untick();
    sbSetState(row);
}

// Lot and worker cells open their finders at a click, and the finders make their own checks. For
// the shift and room cells only a shipped roll is told here; other refusals come when the choice
// is made.
void KNTI0302::SS_Click(int col, int row)
{
    if (row < 1) return;
    // One row without a roll number is the empty row of a cleared grid.
    if (SS->MaxRows() == 1 && text(*SS, cSeq, 1).isEmpty()) return;
    if (col == cLot) return sbLotFind(col, row);
    if (col == cWorker) return sbWorkerFind(col, row);
    if ((col == cGubunName || col == cIptName) && text(*SS, cChulha, row) == QLatin1String("Y")) {
        box(production::fnRollRefusalText(production::RollRefusal::ShippedEdit));
        return;
    }
    // exchange reads and clears the flag in one step: the click of a tick just refused stays
    // silent, since fnRefused has already told the reason.
    if (col == cDelete && !std::exchange(deleteRefused_, false)) SS_DblClick(col, row);
}

// Passes no cBad value, so a refusal that rests on it is told by the tick and not by this message.
void KNTI0302::SS_DblClick(int col, int row)
{
    if (col != cDelete || row < 1 || text(*SS, cRollNum, row).isEmpty()) return;
    // Message only: the mark itself is judged where it is ticked.
    const production::RollStatus status = production::fnRollStatus(text(*SS, cChk, row), {}, text(*SS, cChulha, row), {});
    const production::RollRefusal refusal = production::fnRollRule(status, RollAction::Delete);
    if (refusal != production::RollRefusal::None) sbRefusalBox(production::fnRollRefusalText(refusal));
}

// Decides key by key whether the active cell may be edited. A refused key that would change the
// cell is swallowed by setting keyCode to 0. Return and F9 open the finders in the lot and worker
// cells, and in the room cell Return on the last row adds a roll.
void KNTI0302::SS_KeyDown(int& keyCode, int shift)
{
    // A function key the shell ran as an operation (F5's save, F2's query) was not pressed in the
    // cell: the grid it leaves behind is read again, and its active row is none the clerk touched.
    if (fnKeyRunsOperation(keyCode, shift)) return;
    const int col = SS->ActiveCol(), row = SS->ActiveRow();
    if (row < 1) return;
    const QScopedValueRollback<bool> later(deferBoxes_, true);
    // Covers the digits of the main keys and of the number pad. Backspace (8) and Delete (46)
    // count too, because they change a figure just as a digit does.
    const bool digit = (keyCode >= 48 && keyCode <= 57) || (keyCode >= 96 && keyCode <= 105) || keyCode == 8 || keyCode == 46;
    const bool find = keyCode == vbKeyF9 || keyCode == vbKeyReturn;
    // A key that only moves (Tab, arrows, paging, Enter, Escape, function and modifier keys) is
    // refused with the message too, but still moves on: the user is never held in the cell.
    const bool moves = keyCode == 9 || keyCode == 13 || keyCode == 27 || (keyCode >= 16 && keyCode <= 18)
        || (keyCode >= 33 && keyCode <= 40) || (keyCode >= 112 && keyCode <= 123);
    auto refuse = [&](RollAction action) {
        // Noted before the check and written back after a refusal, so the cell goes on showing
        // what it held.
        const QString noted = SS->GetText(col, row);
        if (!fnRefused(row, int(action))) return false;
        SS->SetText(col, row, noted);
        if (!moves) keyCode = 0;
        return true;
    };
    switch (col) {
    case cLot:
        if (refuse(RollAction::Typed)) return;
        if (find) {
            keyCode = 0;
            sbLotFind(col, row);
        }
        return;
    case cWorker:
        // sbWorkerFind checks the rule itself; checking here as well would show the same refusal
        // twice.
        if (find) {
            keyCode = 0;
            sbWorkerFind(col, row);
        } else if (refuse(RollAction::Worker)) {
            return;
        }
        return;
    case cIptName:
        // This is the last shown column, so rolls can be typed one after another from the
        // keyboard. On an earlier row Return is left to the grid.
        if (keyCode == vbKeyReturn && row == SS->MaxRows()) {
            keyCode = 0;
            sbRollGrid_AddRow();
        }
        return;
    case cRpm:
    case cCount:
        if (refuse(RollAction::Typed)) return;
        // The row is marked while the figure is still being typed, not only when the cell is left.
        // Keys that only move leave it unmarked.
        if (digit) sbSetState(row);
        return;
    case cWeight:
        if (refuse(RollAction::Weight)) return;
        if (digit) sbSetState(row);
        return;
    case cDelete:
        SS_DblClick(col, row);
        return;
    default:
        return;
    }
}

// Adds a row below the last one. The order's keys come from the list's active line, the lot, speed
// and counter from the roll above, and the weight is left for the user to type. Nothing is added
// without an order line, or while the last row has no number, as in a cleared grid.
void KNTI0302::sbRollGrid_AddRow()
{
    const int line = SS1->ActiveRow();
    if (line < 1 || text(*SS1, lFt, line).isEmpty()) return;
    const int last = SS->MaxRows();
    if (last >= 1 && text(*SS, cSeq, last).isEmpty()) return;
    // The proposal goes by the highest number shown, not by the last row's: with 01, 05 and 03 in
    // the grid the next is 06. Texts that are no number are passed over.
    int highest = 0;
    for (int r = 1; r <= last; ++r) {
        bool ok = false;
        const int n = text(*SS, cSeq, r).toInt(&ok);
        if (ok) highest = std::max(highest, n);
    }
    // A proposal: the save numbers the roll over every stored roll of the machine and day. Two
    // digits, as the roll numbers end: after 99 comes 00.
    const int row = last + 1;
    SS->setMaxRows(row);
    SS->SetText(cSeq, row, QStringLiteral("%1").arg((highest + 1) % 100, 2, 10, QLatin1Char('0')));
    SS->SetText(0, row, QStringLiteral("I"));
    sbProposeShift(row, line);
    const std::pair<int, int> from[] = {{cFt, lFt},         {cMach, lMach},   {cStyle, lStyle}, {cCom, lCom},
                                        {cWsName, lWsName}, {cNameNo, lNameNo}, {cCombo, lCombo}, {cSerl, lSerl},
                                        {cPo, lPo},         {cWsSerl, lWsSerl}, {cSmp, lSmp},     {cBody, lBody}};
    for (auto [to, f] : from) SS->SetText(to, row, text(*SS1, f, line));
    for (int c : {cLot, cRpm, cCount}) SS->SetText(c, row, text(*SS, c, last));
    SS->SetText(cRolls, row, QStringLiteral("1"));
    // Unlike the first roll proposed by a load, an added row counts as unsaved work, so leaving it
    // brings up the question.
    SS->noteUserEdit();
    SS->SetActiveCell(cWeight, row);
}

// Searches the lots already produced for the roll's pattern up to the date on screen, beginning
// with the text typed. A single hit goes straight into the cell; none, several, or an empty cell
// opens the finder on the same tables and condition.
void KNTI0302::sbLotFind(int /*col*/, int row)
{
    if (fnRefused(row, int(RollAction::Typed))) return;
    // The lot typed is committed first (its Change marks the roll): the lot found for it is
    // often the very text typed, which, written over the typing, would leave the roll unmarked
    // and the save would pass it over.
    SS->commitEditors();
    // Read after the commit, so this is the text as typed. The comparison at the end then tells
    // whether a different lot was chosen.
    const QString old = text(*SS, cLot, row);
    if (text(*SS, cCom, row).isEmpty() || text(*SS, cStyle, row).isEmpty()) return;
    bool nameOk = false;
    const int nameNo = text(*SS, cNameNo, row).toInt(&nameOk);
    const QString table = QStringLiteral(
        "MK_WS_PATTERN_SUB C LEFT OUTER JOIN MK_DAY_ORDER B ON B.COM_CODE = C.COM_CODE AND B.PO_NO = C.PO_NO "
        "AND B.WS_SERL = C.WS_SERL AND B.NAME_NO = C.NAME_NO INNER JOIN MK_DAYMAKE_MAIN A ON ")
        + data::fnOrderDateJoin(QStringLiteral("B.ORDER_DATE"), QStringLiteral("A.JOB_DATE"))
        + QStringLiteral(" AND B.MACH_CODE = A.MACH_CODE AND B.DAY_GUBUN = A.DAY_GUBUN AND B.ORD_SERL = A.ORD_SERL");
    // The condition is built as text and not with bound values, because the finder takes it as
    // text too. Every cell value therefore has to pass through fnSqlStr or fnSqlLikeText. NAME_NO
    // is compared as a number, and a cell that holds none becomes -1 so that the statement stays
    // valid.
    const QString filter = QStringLiteral("C.COM_CODE = ") + fnSqlStr(text(*SS, cCom, row)) + QStringLiteral(" AND C.PO_NO = ")
        + fnSqlStr(text(*SS, cPo, row)) + QStringLiteral(" AND C.WS_SERL = ") + fnSqlStr(text(*SS, cWsSerl, row))
        + QStringLiteral(" AND C.NAME_NO = ") + QString::number(nameOk ? nameNo : -1)
        + QStringLiteral(" AND A.LOT_NO <> N'상계처리' AND A.JOB_DATE <= ") + fnSqlStr(NOWDate->Text().trimmed())
        + QStringLiteral(" AND A.LOT_NO LIKE '") + fnSqlLikeText(old) + QStringLiteral("%'");
    bool done = false;
    if (!old.isEmpty() && mDb->OpenResult(QStringLiteral("SELECT DISTINCT A.LOT_NO FROM ") + table + QStringLiteral(" WHERE ") + filter)) {
        if (mDb->RecordCount() == 1) {
            SS->SetText(cLot, row, mDb->GData(0).trimmed());
            done = true;
        }
        mDb->MClose();
    }
    if (!done)
        fnCodeFind_Dic(*SS, QStringLiteral("LOT NO 찾기"), table, QStringLiteral("A.LOT_NO"), QStringLiteral("A.LOT_NO"), filter,
                       QStringLiteral("A"), cLot, row, QStringLiteral("LOT NO"), 30, QStringLiteral("LOT NO"), 0, cLot, true,
                       QStringLiteral("E"), QStringLiteral("N"), 0);
    // A finder closed without a choice wrote nothing: the lot stays as it was.
    if (text(*SS, cLot, row) != old) sbSetState(row);
}

// Looks for workers whose name contains the text typed. One hit is written at once; with several
// the finder opens on those names. The old code and name are kept from the start, so that closing
// the finder can bring them back.
void KNTI0302::sbWorkerFind(int, int row)
{
    if (fnRefused(row, int(RollAction::Worker))) return;
    const QString oldCode = text(*SS, cWorkId, row), oldName = text(*SS, cWorker, row);
    QString filter = production::fnWorkerCondition();
    const QString typed = oldName;
    bool done = false;
    if (!typed.isEmpty()) {
        const QString contains = QStringLiteral(" AND EMP_KNAME LIKE '%") + fnSqlLikeText(typed) + QStringLiteral("%'");
        if (mDb->OpenResult(QStringLiteral("SELECT DISTINCT LTRIM(RTRIM(EMP_CODE)), LTRIM(RTRIM(EMP_KNAME)) FROM TCFUSER WHERE ")
                            + filter + contains + QStringLiteral(" ORDER BY 2"))) {
            if (mDb->RecordCount() == 1) {
                SS->SetText(cWorkId, row, mDb->GData(0));
                SS->SetText(cWorker, row, mDb->GData(1));
                done = true;
            }
            mDb->MClose();
        }
        // The typed part may be a name the user is still changing: the finder offers all of them
        // when nobody's name holds it.
        if (!done && mDb->OpenResult(QStringLiteral("SELECT COUNT(*) FROM TCFUSER WHERE ") + filter + contains)) {
            if (mDb->GData(0).toInt() > 0) filter += contains;
            mDb->MClose();
        }
    }
    if (!done)
        fnCodeFind_Dic(*SS, QStringLiteral("작업자 찾기"), QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"),
                       QStringLiteral("EMP_KNAME"), filter, QStringLiteral("A"), cWorkId, row, QStringLiteral("작업자 코드"), 10,
                       QStringLiteral("작업자 명"), 20, cWorker, true, QStringLiteral("E"), QStringLiteral("N"), 0);
    // Closed without a choice: the worker stays.
    if (text(*SS, cWorkId, row).isEmpty() && !oldCode.isEmpty()) {
        SS->SetText(cWorkId, row, oldCode);
        SS->SetText(cWorker, row, oldName);
    }
    // A name that led to no code is no worker: it is emptied, so that no row shows a name without
    // its code.
    if (text(*SS, cWorkId, row).isEmpty()) SS->SetText(cWorker, row, {});
    // Only a different code marks the roll; choosing the same worker again does not add it to the
    // save.
    if (text(*SS, cWorkId, row) != oldCode) sbSetState(row);
}

void KNTI0302::TXTWORK_NAME_KeyDown(int& keyCode, int)
{
    if (keyCode == vbKeyF9) return TXTWORK_NAME_FindRequest();
    if (keyCode != vbKeyReturn) {
        // The name is being changed, so the code found for the earlier one must go: the save would
        // otherwise stamp that worker's code beside the new name.
        TXTWORK_ID->setText({});
        return;
    }
    const QString name = TXTWORK_NAME->Text().trimmed();
    TXTWORK_ID->setText({});
    // The whole name has to match here. Of several workers with one name the lowest code is taken;
    // the finder opens only when nobody matches, listing the names that begin with the text.
    if (!name.isEmpty() && mDb->OpenResult(QStringLiteral("SELECT LTRIM(RTRIM(EMP_CODE)), LTRIM(RTRIM(EMP_KNAME)) FROM TCFUSER WHERE ")
                                           + production::fnWorkerCondition() + QStringLiteral(" AND LTRIM(RTRIM(EMP_KNAME)) = ")
                                           + fnSqlStr(name) + QStringLiteral(" ORDER BY EMP_CODE"))) {
        if (!mDb->EOF()) {
            TXTWORK_ID->setText(mDb->GData(0));
            TXTWORK_NAME->setText(mDb->GData(1));
        }
        mDb->MClose();
    }
    if (TXTWORK_ID->Text().trimmed().isEmpty()) {
        fnCodeFind(QStringLiteral("작업자 찾기 "), QStringLiteral("TCFUSER"), QStringLiteral("ltrim(rtrim(EMP_code))"),
                   QStringLiteral("ltrim(rtrim(EMP_Kname))"),
                   production::fnWorkerCondition() + QStringLiteral("\r\n AND EMP_KNAME LIKE '") + fnSqlLikeText(name)
                       + QStringLiteral("%' "),
                   QStringLiteral("A"), TXTWORK_ID, QStringLiteral("작업자코드"), 10, QStringLiteral("작업자명"), 27, TXTWORK_NAME,
                   false, QStringLiteral("E"), QStringLiteral("N"), 0);
    }
    // Return has been used up by the search and is not passed on.
    keyCode = 0;
}

// Offers every worker the condition allows, whatever is typed in the box.
void KNTI0302::TXTWORK_NAME_FindRequest()
{
    fnCodeFind(QStringLiteral("작업자 찾기 "), QStringLiteral("TCFUSER"), QStringLiteral("ltrim(rtrim(EMP_code))"),
               QStringLiteral("ltrim(rtrim(EMP_Kname))"), production::fnWorkerCondition(), QStringLiteral("A"), TXTWORK_ID,
               QStringLiteral("작업자코드"), 10, QStringLiteral("작업자명"), 27, TXTWORK_NAME, false, QStringLiteral("E"),
               QStringLiteral("N"), 0);
}

// Checks come before questions and questions before writing, so the user is not asked to confirm a
// save that the checks here would turn down. Each early return leaves the roll grid and its marks
// in place for another try.
void KNTI0302::Data_Save()
{
    // An open editor may hold text the grid does not have yet. Committing it runs SS_Change, which
    // marks the row; without that the last cell typed could be missed.
    SS->commitEditors();
    const int line = SS1->ActiveRow();
    production::RollSaveInput input;
    input.jobDate = NOWDate->Text().trimmed();
    // The active list line is the target for rolls ticked to move. Its five values stand in the
    // same order as row.line further down, which the two have to keep; without an active line the
    // target stays empty.
    input.moveToSerl = line >= 1 ? text(*SS1, lSerl, line) : QString();
    if (line >= 1)
        input.moveToLine = {text(*SS1, lCom, line), text(*SS1, lPo, line), text(*SS1, lWsSerl, line), text(*SS1, lNameNo, line),
                            text(*SS1, lSmp, line)};
    input.user = gsUserCode.trimmed();
    input.ip = platform::localIpv4();
    // The date window first: nothing is stamped, checked or asked on a day that cannot be saved
    // (a date that is none is named by the checks below).
    if (fnIsValidDate(input.jobDate) && !production::fnRollDateWindowOpen(input)) return;
    // The window has been dealt with above, so the later calls that receive this input find it
    // switched off.
    input.dateWindow = false;
    // The rolls and the lines are those of the day they were loaded for: saved under a date typed
    // since, the new ones would go to another day and the stored ones be looked for there.
    if (!fnListedUnder(rollsDate_, input.jobDate, NOWDate, QStringLiteral("생산일자"))) return;
    const QString worker = TXTWORK_ID->Text().trimmed();
    std::vector<production::RollRow> rows;
    int complete = 0, incomplete = 0;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        if (text(*SS, cSeq, r).isEmpty()) continue;
        // The shift worker goes onto every roll whose worker the rules let change.
        if (!worker.isEmpty() && text(*SS, cWorkId, r) != worker && text(*SS, cChk, r) != QLatin1String("M")) {
            SS->SetText(cWorkId, r, worker);
            SS->SetText(cWorker, r, TXTWORK_NAME->Text().trimmed());
            // The stamp makes even an untouched roll a changed one, so it is gathered below. A
            // roll that already has this worker is left alone.
            sbSetState(r);
        }
        const QString state = text(*SS, 0, r);
        if (state != QLatin1String("I") && state != QLatin1String("U")) continue;
        production::RollRow row;
        row.row = r;
        row.state = state;
        row.deleteMark = text(*SS, cDelete, r) == QLatin1String("1");
        row.moveMark = text(*SS, cMove, r) == QLatin1String("1");
        row.dayGubun = text(*SS, cGubun, r);
        row.machCode = text(*SS, cMach, r);
        row.ordSerl = text(*SS, cSerl, r);
        row.weight = text(*SS, cWeight, r);
        row.lotNo = text(*SS, cLot, r);
        row.rpm = text(*SS, cRpm, r);
        row.thisCount = text(*SS, cCount, r);
        row.workId = text(*SS, cWorkId, r);
        // Number and shift as stored go along with the editable ones, so a changed shift can be
        // told: dayGubun N beside storedDayGubun D is a day roll put on the night.
        row.storedRollNum = text(*SS, cRollNum, r);
        row.storedDayGubun = text(*SS, cOldGubun, r);
        row.iptCode = text(*SS, cIpt, r);
        row.readStamp = text(*SS, cStamp, r);
        row.line = {text(*SS, cCom, r), text(*SS, cPo, r), text(*SS, cWsSerl, r), text(*SS, cNameNo, r), text(*SS, cSmp, r)};
        // Deleting a stored roll needs no values, so its row counts as complete even with an empty
        // weight. One such row and one that fnRollRowComplete turns down give 1 complete and 1
        // incomplete: the save goes on, after a question about the second.
        if ((row.deleteMark && !row.storedRollNum.isEmpty()) || production::fnRollRowComplete(row))
            ++complete;
        else
            ++incomplete;
        // Incomplete rows are handed over as well; the question below tells the user that they
        // will not be saved.
        rows.push_back(row);
    }
    // Also reached when no row is marked at all; rows is then empty.
    if (complete == 0) {
        box(production::fnRollIncompleteText(rows), gsMsgSaveWord(), platform::MB_EXCLAMATION);
        return;
    }
    // Every value and the order line each roll goes to, before any question.
    QString error;
    if (!production::fnCheckRolls(*mDb, input, rows, &error)) {
        box(error, gsMsgSaveWord(), platform::MB_EXCLAMATION);
        return;
    }
    auto& dialogs = platform::Dialogs::current();
    if (incomplete > 0
        && dialogs.msgBox(QStringLiteral("입력하신 자료중에서 중량, LOT NO, RPM 등이\r\n누락된 항목이 존재합니다. \r\n그냥 저장하실 경우 "
                                         "누락된 항목에 대하여는 저장되지 않습니다. \r\n계속 하시겠습니까?"),
                          platform::MB_YESNO | platform::MB_CRITICAL, QStringLiteral("필수항목 누락"))
               != platform::ID_YES)
        return;
    if (dialogs.msgBox(gsMsgSaveAsk(), platform::MB_YESNO | platform::MB_QUESTION, QStringLiteral("저장 확인")) != platform::ID_YES)
        return;

    sbMousePointer_Wait();
    production::RollSaveResult result;
    const bool saved = production::fnSaveRolls(*mDb, input, rows, &result, &error);
    // The pointer is set back before either outcome opens its box.
    sbMousePointer_Default();
    if (!saved) {
        // A deleted roll's copy or delete that failed is told as a delete that did not happen.
        if (!error.isEmpty()) box((result.deleteFailed ? gsMsg(3) : gsMsgNotSaved()) + QStringLiteral("\r\n\r\n") + error, gsMsgSaveFailTitle());
        return;
    }
    SS->markEditsSaved();
    box(gsMsgSaved(), gsMsgSavedTitle());
    // Cleared before loading, so that no old row stays if the load returns early.
    sbRollGridClear();
    // Reading the rolls again brings in the numbers the save gave to new ones and their present
    // stamps; the old stamps would no longer match at the next save. The line loaded before is
    // preferred to the active one, so the user returns to the same machine.
    sbRollGrid_Load(1, loadedRow_ >= 1 ? loadedRow_ : line, false);
}

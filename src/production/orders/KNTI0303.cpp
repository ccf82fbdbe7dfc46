/*
 * Runs a screen on which the lines of one date and department are listed in a grid, corrected and
 * written back. KNTI0303_1 fills the grid, and the hidden columns carry each line's key, codes and
 * stamp from the query through to the save. Typing, recalculated targets and the finders all end
 * in sbMark, whose "U" in the row header is what Data_Save collects by. mListedDate ties the lines
 * to the date they were queried for, and is empty while nothing is listed. A successful save
 * queries again, so the next one starts from fresh stamps.
 */
#include "production/orders/KNTI0303.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "app/globals.h"
#include "app/messages.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/focus.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/grid/grid_types.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "data/binding/fills.h"
#include "data/date_window.h"
#include "data/lookups/finders.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/number_text.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "production/orders/machine_order.h"
#include "production/orders/order_lookups.h"
#include "production/orders/shop_floor.h"
#include "production/orders/work_time.h"
#include "data/feedback.h"

namespace {

const QColor kLocked(252, 255, 196);
// The fixed part of the state search's WHERE clause. sbCodeNameFind appends " AND " and the typed
// name to it, so it must stay a complete condition and cannot be empty.
const QString kStateCondition = QStringLiteral("UPMUGU_CODE = '30' AND BULRU_CODE = '23'");

using platform::fnMsgBox;

// One entry heads one grid column, in the order of the Col enum: column c takes kHeads[c - 1], so
// cLot (13) takes entry 12, "LOT NO". A column added or moved here has to change at the same place
// in Col and in the result of KNTI0303_1, because the query fills cells by position.
struct Head {
    const char *top, *second;
    double width; // 0: hidden, -1: the grid's default
};
// Columns 1 to 32: header rows one and two ("" in row two: the caption spans both rows).
const Head kHeads[] = {
    {"호기", "", 3.37},        {"작지명", "", 31.75},   {"주야", "", 2.62},       {"침수", "", 5},
    {"RPM", "목표", 5},        {"RPM", "가동", 5},      {"카운트", "", 5},        {"절", "중량", 5.5},
    {"절", "수", 5.5},         {"가동", "율", 4.5},     {"가동", "시간", 4.5},    {"목표량", "", 6.5},
    {"LOT NO", "", 7.5},       {"WORK_ID", "", 0},      {"작업자", "", 7.5},      {"MACH_SATAUS", "", 0},
    {"정비/정지", "", -1},     {"비고", "", 9},         {"MACH_CODE", "", 0},     {"STYLE_NO", "", 0},
    {"COM_CODE", "", 0},       {"WS_NAME", "", 0},      {"NAME_NO", "", 0},       {"GUBUN", "", 0},
    {"SERL", "", 0},           {"ORDER_DATE", "", 0},   {"THIS_COUNT", "", 0},    {"PO_NO", "", 0},
    {"WS_SERL", "", 0},        {"SMP_NO", "", 0},       {"BODY_GUBUN", "", 0},    {"STAMP", "", 0},
};

} // namespace

KNTI0303::KNTI0303() : Screen(QStringLiteral("KNTI0303"))
{
    setCaption(QStringLiteral("호기별 현장 작업지시 수정 등록"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT});
    auto* xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    auto* xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    NOWDate = new dDate(xPanel1);
    NOWDate->setObjectName(QStringLiteral("NOWDate"));
    NOWDate->setFixedWidth(110);
    CBOFT_CODE = new ComboBox(xPanel1);
    CBOFT_CODE->setObjectName(QStringLiteral("CBOFT_CODE"));
    CBOFT_CODE->setVisible(false);
    CBOFT_NAME = new ComboBox(xPanel1);
    CBOFT_NAME->setObjectName(QStringLiteral("CBOFT_NAME"));
    BTNPRINT = new CommandButton(xPanel1);
    BTNPRINT->setObjectName(QStringLiteral("BTNPRINT"));
    BTNPRINT->setCaption(QStringLiteral("호기별 작업일지 출력"));
    BTNPRINT1 = new CommandButton(xPanel1);
    BTNPRINT1->setObjectName(QStringLiteral("BTNPRINT1"));
    BTNPRINT1->setCaption(QStringLiteral("일일 생산량 체크표 출력"));
    // The two prints have no action on this screen.
    BTNPRINT->setEnabled(false);
    BTNPRINT1->setEnabled(false);
    auto* form = new QGridLayout(xPanel1);
    form->setContentsMargins(8, 6, 8, 6);
    controls::sbFormRow(form, 0, 0, QStringLiteral("일    자"), NOWDate);
    controls::sbFormRow(form, 0, 1, QStringLiteral("생  산  과"), CBOFT_NAME);
    form->addWidget(BTNPRINT, 0, 5);
    form->addWidget(BTNPRINT1, 0, 6);
    form->setColumnStretch(4, 1);

    SS = new fpSpread(xPanel2);
    SS->setObjectName(QStringLiteral("SS"));
    auto* g = new QVBoxLayout(xPanel2);
    // The grid 180 twips narrower and 360 shorter than its panel, the panel's frame included, as
    // the old screen laid it out.
    g->setContentsMargins(5, 5, 5, 17);
    g->addWidget(SS);
    // This notice belongs to no layout: resizeEvent centres it by hand. Being created after the
    // two other panels it lies above them, and its filled background keeps the grid from showing
    // through.
    xPanel3 = new xPanel(this);
    xPanel3->setObjectName(QStringLiteral("xPanel3"));
    auto* wait = new QVBoxLayout(xPanel3);
    wait->addWidget(new QLabel(QStringLiteral("잠시만 기다려 주십시오."), xPanel3));
    wait->addWidget(new QLabel(QStringLiteral("조회중입니다."), xPanel3));
    xPanel3->setAutoFillBackground(true);
    xPanel3->hide();
    auto* whole = new QVBoxLayout(this);
    // Both panels 45 twips in from the left and 90 narrower than the screen; the grid's panel
    // ends 90 twips above the bottom.
    whole->setContentsMargins(3, 3, 3, 6);
    whole->addWidget(xPanel1);
    whole->addWidget(xPanel2, 1);
    resize(1180, 640);
    controls::fnTabChain({NOWDate, CBOFT_NAME, SS});

    // Both lists come from one query in one order, so equal indexes mean the same department. The
    // query reads the hidden code list, which therefore has to follow the name the user picks.
    CBOFT_NAME->Click = [this] { CBOFT_CODE->setListIndex(CBOFT_NAME->ListIndex()); };
    CBOFT_CODE->Click = [this] { CBOFT_NAME->setListIndex(CBOFT_CODE->ListIndex()); };
    SS->Change = [this](int col, int row) {
        if (row < 1) return;
        // A name typed over no longer stands for its code; the save looks the name up.
        if (col == cWorkName) SS->SetText(cWorkId, row, {});
        // The same holds for the state: its old code must not stay beside a new name.
        if (col == cStatusName) SS->SetText(cStatus, row, {});
        sbMark(row);
    };
    SS->KeyUp = [this](int& key, int) {
        const int col = SS->ActiveCol(), row = SS->ActiveRow();
        // The setting just typed counts first: Enter on the last line leaves it for the next column
        // only after its targets follow it.
        if (row >= 1 && (col == cTgtRpm || col == cUnitCount || col == cRollKg || col == cChgRate || col == cWorkTime))
            fnTrapped([&] { sbOrderRow_Recalc(row); });
        if (key == vbKeyReturn && row == SS->MaxRows() && col < cBodyGubun && row >= 1) SS->SetActiveCell(col + 1, 1);
    };
    // F9 and Enter open the finder of the lot, worker or state cell. In those columns the key is
    // then set to 0, so that it is used up here; in other columns it passes on untouched.
    SS->KeyDown = [this](int& key, int) {
        const int col = SS->ActiveCol(), row = SS->ActiveRow();
        if (row < 1 || fnGridEmpty()) return;
        if (key == vbKeyF9 || key == vbKeyReturn) {
            // What is being typed into the cell is what the look-up looks for.
            if (col == cLot || col == cWorkName || col == cStatusName) SS->commitEditors();
            if (col == cLot) fnTrapped([&] { sbLotFind(row); });
            if (col == cWorkName) fnTrapped([&] { sbWorkerFind(row); });
            if (col == cStatusName) fnTrapped([&] { sbMachStatusFind(row); });
            if (col == cLot || col == cWorkName || col == cStatusName) key = 0;
        } else if (key == vbKeyDelete && col == cStatusName) {
            // Delete clears code and name together. If only the name went, the hidden code would
            // still be sent by the save.
            SS->SetText(cStatus, row, {});
            SS->SetText(cStatusName, row, {});
            sbMark(row);
            key = 0;
        }
    };
    // A double click looks up only a cell that already holds text; an empty one is searched with
    // F9 or Enter.
    SS->DblClick = [this](int col, int row) {
        if (row < 1 || fnGridEmpty() || SS->GetText(col, row).trimmed().isEmpty()) return;
        if (col == cLot) fnTrapped([&] { sbLotFind(row); });
        if (col == cWorkName) fnTrapped([&] { sbWorkerFind(row); });
        if (col == cStatusName) fnTrapped([&] { sbMachStatusFind(row); });
    };
    SS->Click = [this](int col, int row) {
        // Either of the two header rows sorts. The direction flips on each click whichever column
        // is hit: the flag starts false, so the first click passes 2, the second 1, and a click on
        // another column then passes 2 again.
        if ((row == 0 || row == ss::SpreadHeader + 1) && col >= 1) {
            mSortDescending = !mSortDescending;
            // Whole lines move, their marks with them.
            SS->SortByColumn(col, mSortDescending ? 2 : 1);
        }
    };
}

void KNTI0303::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    // A resize can arrive before Form_Load has given the grid its columns; there is nothing to fit
    // until then.
    if (SS->MaxCols() > 0) sbSSFitColWidth(*SS);
    xPanel3->move((width() - xPanel3->width()) / 2, (height() - xPanel3->height()) / 2);
}

void KNTI0303::Form_Load()
{
    mDb = NewSession();
    sbCombo_FillPair(*CBOFT_CODE, *CBOFT_NAME,
                     QStringLiteral("SELECT RTRIM(FT_CODE), RTRIM(FT_NAME) FROM MK_FACTORY WHERE INSIDE_BIT = 'Y' ORDER BY FT_CODE"));
    sbLotDic_Init();
    const int n = int(std::size(kHeads));
    SS->setMaxCols(n);
    SS->setColHeaderRows(2);
    for (int c = 1; c <= n; ++c) {
        const Head& h = kHeads[c - 1];
        SS->SetText(c, 0, QString::fromUtf8(h.top));
        const QString second = QString::fromUtf8(h.second);
        SS->SetText(c, ss::SpreadHeader + 1, second);
        // A caption without a second line takes both header rows: the span starts at row 0 and is
        // one column wide and two rows high.
        if (second.isEmpty()) SS->AddCellSpan(c, 0, 1, 2);
        // Three cases of width: above 0 it is set, at 0 the column is hidden, and at -1 neither
        // happens, so column 17 stays visible at the grid's own width.
        if (h.width > 0) SS->setColWidth(c, h.width);
        sbSSColHidden(*SS, c, h.width == 0);
    }
    // These captions continue over the column to their right: 5 and 6 share "RPM", 8 and 9 "절", 10
    // and 11 "가동". The second header row tells the two apart.
    for (int c : {cTgtRpm, cRollKg, cChgRate}) SS->AddCellSpan(c, 0, 2, 1);
    const struct {
        int col, decimals;
    } numbers[] = {{cChimSu, 0}, {cTgtRpm, 1}, {cRpm, 1}, {cUnitCount, 0}, {cRollKg, 2}, {cRollCnt, 2},
                   {cChgRate, 0}, {cWorkTime, 0}, {cOrderKg, 2}};
    for (const auto& num : numbers) sbSSCellFloatType(*SS, num.col, {}, 8, num.decimals);
    sbSSCellEditType(*SS, cLot, 20);
    sbSSCellEditType(*SS, cWorkName, 20);
    sbSSCellEditType(*SS, cNote, 100);
    // display-only: locked, on this screen's pale yellow (a colour alone would only paint them)
    for (int c : {cMach, cCaption, cShiftName, cRollCnt, cOrderKg}) sbSSColLockShade(*SS, c, kLocked);
    SS->setProcessTab(true);
    sbSSFitColWidthOnResize(*SS);
    sbSS_ColumnInit();
    Data_Insert();
}

// Describes the columns of the lot finder's first stage. Only LOT_NO has a target, the grid's
// cLot; the others have target 0 and just help the user to choose. The two sums name an expression
// besides their caption field because they are totals over the stock rows.
void KNTI0303::sbLotDic_Init()
{
    mLotDefs.clear();
    int n = 0;
    const auto def = [&](const char* expr, const char* kind, const char* caption, int width, int decimals, int target,
                         const QString& second = {}) {
        sbDic_AddDef2(mLotDefs, QLatin1String(expr), QLatin1String(kind), QString::fromUtf8(caption), width, decimals, n, target, 0,
                      second, target != 0);
    };
    def("B.YARN_GROUP_NAME", "C", "원사구분", 8, 0, 0);
    def("B.YARN_NAME", "C", "원사명", 25, 0, 0);
    def("A.LOT_NO", "C", "LOT_NO", 15, 0, cLot);
    def("A.BRAND", "C", "브랜드", 15, 0, 0);
    def("YARN_KG", "F", "중량", 10, 2, 0, QStringLiteral("SUM(A.STOCK_KG)"));
    def("BOX_CNT", "F", "박스", 8, 0, 0, QStringLiteral("SUM(A.BOX_CNT)"));
}

// Brings the grid back to one blank line. Going through 0 rows drops the old cells and their "U"
// marks, and the listed date goes with them. Emptying is no typing, so the edits are declared
// saved at the end.
void KNTI0303::sbSS_ColumnInit()
{
    mListedDate.clear();
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    SS->markEditsSaved();
}

// An emptied grid still has one line, so the row count alone does not tell. It counts as empty
// when that single line has no machine name.
bool KNTI0303::fnGridEmpty() const { return SS->MaxRows() <= 1 && SS->GetText(cMach, 1).trimmed().isEmpty(); }

void KNTI0303::sbForm_Default()
{
    NOWDate->setText(data::fnDatabaseTodayText());
    if (CBOFT_NAME->ListCount() > 0) {
        CBOFT_NAME->setListIndex(0);
        CBOFT_CODE->setListIndex(0);
    }
}

void KNTI0303::Data_Insert()
{
    // Form_Load calls this too, to set up the first state; the question is asked only once the
    // screen is loaded.
    if (isLoaded() && !fnConfirmUnsaved()) return;
    sbSS_ColumnInit();
    sbForm_Default();
    fnForm_CheckAuth();
}

void KNTI0303::Data_Query()
{
    if (!fnConfirmUnsaved()) return;
    fnDataSSQuery();
}

// Queries without asking about unsaved input: Data_Query asks first, and Data_Save comes here when
// its lines are already written.
void KNTI0303::fnDataSSQuery()
{
    const QString date = NOWDate->Text().trimmed();
    data::PanelWait wait(xPanel3);
    const bool opened = mDb->OpenResult(QStringLiteral("EXEC KNTI0303_1 ") + fnSqlStr(date) + QStringLiteral(", ")
                                        + fnSqlStr(CBOFT_CODE->Text().trimmed()));
    if (!opened) {
        // The wait notice is taken down before the message box. The grid has not been touched yet,
        // so after a failed query the earlier lines, their marks and their date are still there.
        wait.end();
        fnMsgBox(mDb->ErrorText(), platform::MB_EXCLAMATION, gsMsgTitle());
        return;
    }
    SS->setReDraw(false);
    sbSS_ColumnInit();
    if (!mDb->EOF()) {
        // Takes at most 32 fields, as many as the grid has columns, and fewer when the procedure
        // returns fewer. Field 0 goes to column 1, which makes field 31 the stamp in cStamp.
        const int fields = std::min(mDb->FieldCount(), int(cStamp));
        SS->FillRows(1, 1 << 30, [&](std::vector<QString>& row) {
            if (mDb->EOF()) return false;
            row.resize(fields);
            for (int f = 0; f < fields; ++f) row[f] = mDb->GData(f);
            mDb->MoveNext();
            return true;
        });
    }
    mDb->MClose();
    // Set only when lines came, and to the date that was sent to the procedure, not to what the
    // box may hold later. sbSS_ColumnInit has just emptied it, so this has to come after that
    // call.
    if (!fnGridEmpty()) mListedDate = date;
    SS->markEditsSaved();
    SS->setReDraw(true);
    wait.end();
    SS->setFocus();
}

// Row 0 is the header and is never marked. The "U" selects the line for Data_Save, while
// noteUserEdit makes the screen as a whole count as having unsaved input; both are needed.
void KNTI0303::sbMark(int row)
{
    if (row < 1) return;
    SS->SetText(0, row, QStringLiteral("U"));
    SS->noteUserEdit();
}

// Works out count, rolls and kilograms from the line's five settings. The first setting that is no
// number ends it, as does a zero in any but the work time; the targets shown before then stay and
// this call adds no mark.
void KNTI0303::sbOrderRow_Recalc(int row)
{
    if (fnGridEmpty()) return;
    const auto value = [&](int col, bool* ok) { return fnNumberValue(SS->GetText(col, row).trimmed(), ok); };
    bool ok = false;
    const double rollKg = value(cRollKg, &ok);
    if (!ok || rollKg == 0) return;
    const double unit = value(cUnitCount, &ok);
    if (!ok || unit == 0) return;
    const double minutes = value(cWorkTime, &ok);
    if (!ok) return;
    const double rate = value(cChgRate, &ok);
    if (!ok || rate == 0) return;
    const double rpm = value(cTgtRpm, &ok);
    if (!ok || rpm == 0) return;
    const std::optional<production::OrderTargets> t = production::fnOrderTargets(rpm, minutes, rate, unit, rollKg);
    if (!t) return;
    // The count goes to the hidden column 27, which the save reads as thisCount. Rolls and
    // kilograms are written with two decimals, so 3.456 is shown, and later saved, as 3.46.
    SS->SetText(cThisCount, row, QString::number(t->count));
    SS->SetText(cRollCnt, row, QString::number(t->rolls, 'f', 2));
    SS->SetText(cOrderKg, row, QString::number(t->kilograms, 'f', 2));
    sbMark(row);
}

// Shared by the worker and state look-ups. With a name typed it first searches for names
// containing it: exactly one match is taken without a dialog. With none, with several, or when the
// search cannot be opened, the finder opens with the same filter; with nothing typed it lists all
// that meets `condition`.
void KNTI0303::sbCodeNameFind(int row, int codeCol, int nameCol, const QString& table, const QString& codeField,
                              const QString& nameField, const QString& condition, const QString& title,
                              const QString& codeHeader, const QString& nameHeader, const QString& orderField)
{
    const QString code = SS->GetText(codeCol, row), name = SS->GetText(nameCol, row);
    const QString typed = name.trimmed();
    QString filter = condition;
    if (!typed.isEmpty()) {
        filter += QStringLiteral(" AND ") + nameField + QStringLiteral(" LIKE '%") + fnSqlLikeText(typed) + QStringLiteral("%'");
        db::DbSession q(gobjConnHolder->Connection());
        if (q.OpenResult(QStringLiteral("SELECT ") + codeField + QStringLiteral(", ") + nameField + QStringLiteral(" FROM ") + table
                         + QStringLiteral(" WHERE ") + filter + QStringLiteral(" ORDER BY ") + orderField)
            && q.RecordCount() == 1) {
            const QString foundCode = q.GData(0).trimmed(), foundName = q.GData(1).trimmed();
            SS->SetText(codeCol, row, foundCode);
            SS->SetText(nameCol, row, foundName);
            // Confirming what the line already held is no change, so the line is marked only when
            // code or name differs.
            if (foundCode != code.trimmed() || foundName != typed) sbMark(row);
            return;
        }
    }
    // The code is emptied first so that a code found afterwards can only come from a choice. The
    // values read at the top are what a closed finder puts back.
    SS->SetText(codeCol, row, {});
    const bool closed = fnCodeFind_Dic(*SS, title, table, codeField, nameField, filter, QStringLiteral("A"), codeCol, row,
                                       codeHeader, 10, nameHeader, 20, nameCol, true);
    if (closed || SS->GetText(codeCol, row).trimmed().isEmpty()) {
        // Closed without a choice: the line stays as it was.
        SS->SetText(codeCol, row, code);
        SS->SetText(nameCol, row, name);
        return;
    }
    if (SS->GetText(codeCol, row).trimmed() != code.trimmed() || SS->GetText(nameCol, row).trimmed() != typed) sbMark(row);
}

void KNTI0303::sbWorkerFind(int row)
{
    sbCodeNameFind(row, cWorkId, cWorkName, QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"), QStringLiteral("EMP_KNAME"),
                   production::fnWorkerCondition(), QStringLiteral("작업자 검색"), QStringLiteral("작업자코드"),
                   QStringLiteral("작업자명"), QStringLiteral("EMP_KNAME"));
}

// Acts only on a name without a code, which is what typing over a name leaves behind. It does not
// mark the line, as Data_Save calls it for marked lines only. When the finder is closed without a
// choice the code stays empty and the line goes on to the save's check like that.
void KNTI0303::sbWorkerAtSave(int row)
{
    const QString typed = SS->GetText(cWorkName, row).trimmed();
    if (typed.isEmpty() || !SS->GetText(cWorkId, row).trimmed().isEmpty()) return;
    if (const auto found = production::fnWorkerByName(*mDb, typed)) {
        SS->SetText(cWorkId, row, found->first);
        SS->SetText(cWorkName, row, found->second);
        return;
    }
    // A part of a name may belong to several workers: the user picks one. With none holding it
    // the save refuses the name as it is.
    const QString filter = production::fnWorkerCondition() + QStringLiteral(" AND EMP_KNAME LIKE '%") + fnSqlLikeText(typed)
        + QStringLiteral("%'");
    if (!mDb->OpenResult(QStringLiteral("SELECT COUNT(*) FROM TCFUSER WHERE ") + filter)) {
        sbErrorBox(mDb->ErrorText());
        return;
    }
    const bool any = mDb->GData(0).toInt() > 0;
    mDb->MClose();
    if (!any) return;
    fnCodeFind_Dic(*SS, QStringLiteral("작업자 검색"), QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"), QStringLiteral("EMP_KNAME"),
                   filter, QStringLiteral("A"), cWorkId, row, QStringLiteral("작업자코드"), 10, QStringLiteral("작업자명"), 20, cWorkName,
                   true);
}

void KNTI0303::sbMachStatusFind(int row)
{
    sbCodeNameFind(row, cStatus, cStatusName, QStringLiteral("TCF011"), QStringLiteral("CLASS_CODE"), QStringLiteral("CLASS_NAME"),
                   kStateCondition, QStringLiteral("호기상태 검색"), QStringLiteral("상태코드"), QStringLiteral("호기상태"),
                   QStringLiteral("CLASS_CODE"));
}

// Two stages: the finder puts a lot into the cell, then fnPickLot gets that lot with the order's
// scope and the date, and its answer replaces it. Closing the first finder empties the cell. The
// comparison with the earlier lot at the end covers both ways, so a line whose lot was emptied is
// marked as well.
void KNTI0303::sbLotFind(int row)
{
    const QString before = SS->GetText(cLot, row).trimmed();
    const production::LotScope scope{SS->GetText(cComCode, row), SS->GetText(cPoNo, row), SS->GetText(cWsSerl, row),
                                     SS->GetText(cNameNo, row), false, {}};
    const bool closed = fnCodeFindMulti_Dic(mLotDefs, *SS, QStringLiteral("LOT NO 찾기"), QStringLiteral("MK_WS_PATTERN_SUB"),
                                            QStringLiteral("FROM ") + production::fnLotFinderFrom(scope), QStringLiteral("A"), row, 1, true,
                                            QStringLiteral("E"), 0, QStringLiteral(" "));
    if (closed) {
        SS->SetText(cLot, row, {});
    } else {
        const QString stageOne = SS->GetText(cLot, row).trimmed();
        SS->SetText(cLot, row, production::fnPickLot(scope, NOWDate->Text().trimmed(), stageOne));
    }
    if (SS->GetText(cLot, row).trimmed() != before) sbMark(row);
}

void KNTI0303::Data_Save()
{
    // Text still in an open cell editor is brought into the grid first; otherwise the loop below
    // would miss the last thing typed, and perhaps the line's mark.
    SS->commitEditors();
    // The window is asked of the day the lines belong to: a date typed after the query would let
    // another day's lines pass under it.
    if (!fnListedUnder(mListedDate, NOWDate->Text(), NOWDate, QStringLiteral("일자"))) return;
    if (!fnCheckDateWindow(NOWDate->Text().trimmed(), 1, 1, QStringLiteral("수정"))) return;
    std::vector<production::ShopFloorLine> lines;
    bool lotless = false;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        if (SS->GetText(0, r).trimmed() != QLatin1String("U")) continue;
        // Must run before the cells are copied below, because it may fill in the worker's code and
        // full name.
        sbWorkerAtSave(r);
        const auto t = [&](int c) { return SS->GetText(c, r); };
        production::ShopFloorLine l;
        l.row = r;
        l.orderDate = t(cDate);
        l.machCode = t(cMachCode);
        l.dayGubun = t(cShift);
        l.ordSerl = t(cSerl);
        l.chimSu = t(cChimSu);
        l.tgtRpm = t(cTgtRpm);
        l.rpm = t(cRpm);
        l.thisCount = t(cThisCount);
        l.unitCount = t(cUnitCount);
        l.rollKg = t(cRollKg);
        l.rollCnt = t(cRollCnt);
        l.chgRate = t(cChgRate);
        l.workTime = t(cWorkTime);
        l.orderKg = t(cOrderKg);
        l.lotNo = t(cLot);
        l.note = t(cNote);
        l.workId = t(cWorkId);
        l.workerName = t(cWorkName);
        l.machStatus = t(cStatus);
        l.machStatusName = t(cStatusName);
        // The stamp as it was listed goes along with the line, so that a change made elsewhere
        // since the query can be noticed.
        l.readStamp = t(cStamp);
        lotless = lotless || l.lotNo.trimmed().isEmpty();
        lines.push_back(l);
    }
    // Every line checked before the question: a refusal after a Yes would ask for nothing.
    production::OrderMessage refused;
    if (!production::fnCheckShopFloorLines(*mDb, lines, &refused)) {
        fnMsgBox(refused.text, platform::MB_EXCLAMATION, refused.title);
        return;
    }
    if (lotless
        && fnMsgBox(QStringLiteral("LOT NO가 입력되지 않은 데이타가 있습니다.     \n") + gsMsgSaveAsk(),
               platform::MB_YESNO | platform::MB_QUESTION, QStringLiteral("LOT NO 확인"))
            != platform::ID_YES)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    production::OrderMessage message;
    const bool saved = production::fnSaveShopFloorLines(*mDb, lines, &message);
    QApplication::restoreOverrideCursor();
    if (!saved) {
        // A failed write is told in a plain box, as the old screen told it; a check's refusal warns.
        fnMsgBox(message.text, message.failed ? platform::MB_OK : platform::MB_EXCLAMATION, message.title);
        return;
    }
    fnMsgBox(gsMsgSaved(), platform::MB_OK, gsMsgSavedTitle());
    // The marks are settled before the new query, which replaces the lines and reads the new
    // stamps. Without it a second save would send the stamps from before this one.
    sbMarkSaved();
    fnDataSSQuery();
}

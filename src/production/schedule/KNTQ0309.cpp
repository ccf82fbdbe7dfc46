/*
 * Lists machine stoppages for a period, department, machine, stop reason and worker, with a
 * closing row of summed stop minutes. The boxes the user sees hold names, each paired with a
 * hidden box or combo for the code; the query reads the two dates and those codes, so the lookups
 * and combo clicks must keep each pair in step. The view chosen decides the headings, the
 * statement and whether a stop reason can be picked, so a change of view first rebuilds the
 * columns and then queries. Form_Load has to run before any query, as it opens the session the
 * query uses.
 */
#include "production/schedule/KNTQ0309.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/globals.h"
#include "app/language.h"
#include "app/messages.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "data/binding/fills.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/lookups/name_lookup.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/excel_export.h"
#include "gridtools/input_helpers.h"
#include "gridtools/navigator/nav_info.h"
#include "gridtools/number_text.h"
#include "gridtools/progress_box.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "production/schedule/maintenance_query.h"

namespace {

// Both texts are UTF-8 and are turned into QString at the point of use, where the work language
// picks one of them.
struct HeadText {
    const char* korean;
    const char* vietnamese;
};
// Columns 1 to 4 by view (by day; by department and latest), then 5 to 9 for all.
const HeadText kByDay[] = {{"일자", "Ngay"}, {"품목", "Mat hang"}, {"생산과", "Nhom san xuat"}, {"호기", "So may"}};
// The same four captions as by day, with department and machine first. The order has to match the
// fields the statement returns for these views, because values are placed by position.
const HeadText kByDepartment[] = {{"생산과", "Nhom san xuat"}, {"호기", "So may"}, {"일자", "Ngay"}, {"품목", "Mat hang"}};
// These five follow the four of the view, which makes nine, the number of columns, of widths and
// of fields read for a row.
const HeadText kCommon[] = {{"주야구분", "ca ngay ca dem"},
                           {"정지사유", "Ly do dung may"},
                           {"정지시간(분)", "Thoi gian dung may (phut)"},
                           {"내용", "Noi dung"},
                           {"작업자 ", "Nguoi thuc hien "}};
// Widths belong to the position, not to the caption: column 1 is 10.33 wide whether it shows the
// day or the department.
const double kWidths[] = {10.33, 9.58, 8, 8, 12.25, 23.37, 9, 43, 17.37};
// Used for both the exact name lookup and the pick list, so the two find workers in the same set.
// Further conditions are appended to it with AND.
const QString kWorkerCondition = QStringLiteral(" 1 = 1 AND USE_OX = 0  AND TEAM_CODE BETWEEN '3010' AND '3031'");

} // namespace

// Builds the controls first and attaches the handlers last, so the values set while building, such
// as the first view, start no query.
KNTQ0309::KNTQ0309() : Screen(QStringLiteral("KNTQ0309"))
{
    setCaption(QStringLiteral("정비 내역 조회"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_EXIT});
    auto* xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    auto* xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    // Hands the widget back so that it can be named in the middle of a layout call, as the "~"
    // label is.
    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    cFromDate = new dDate(xPanel1);
    named(cFromDate, "cFromDate");
    cFromDate->setFixedWidth(120);
    cToDate = new dDate(xPanel1);
    named(cToDate, "cToDate");
    cToDate->setFixedWidth(120);
    CBOTEAM_NAME = new ComboBox(xPanel1);
    named(CBOTEAM_NAME, "CBOTEAM_NAME");
    CBOTEAM_CODE = new ComboBox(xPanel1);
    named(CBOTEAM_CODE, "CBOTEAM_CODE");
    CBOTEAM_CODE->setVisible(false);
    TXTMACH_NAME = new cText(xPanel1);
    named(TXTMACH_NAME, "TXTMACH_NAME");
    TXTMACH_NAME->setIsdicbtn(true);
    TXTMACH_CODE = new cText(xPanel1);
    named(TXTMACH_CODE, "TXTMACH_CODE");
    TXTMACH_CODE->setVisible(false);
    cbo_mstopNAME = new ComboBox(xPanel1);
    named(cbo_mstopNAME, "cbo_mstopNAME");
    cbo_mstopCODE = new ComboBox(xPanel1);
    named(cbo_mstopCODE, "cbo_mstopCODE");
    cbo_mstopCODE->setVisible(false);
    TXTWORK_NAME = new cText(xPanel1);
    named(TXTWORK_NAME, "TXTWORK_NAME");
    TXTWORK_NAME->setIsdicbtn(true);
    TXTMANAGER = new cText(xPanel1);
    named(TXTMANAGER, "TXTMANAGER");
    TXTMANAGER->setVisible(false);
    TXTMANAGER->setEnabled(false);
    TXTMANAGER->setMaxLength(8);
    const char* views[] = {"일자별", "과별", "최종정비"};
    auto* frame = new QFrame(xPanel1);
    auto* frameLayout = new QHBoxLayout(frame);
    // The position of a button is the number View() returns, so the captions must stay in the
    // order of the views.
    for (int i = 0; i < 3; ++i) {
        OPTSTYLE[i] = new OptionButton(frame);
        OPTSTYLE[i]->setObjectName(QStringLiteral("OPTSTYLE_%1").arg(i));
        OPTSTYLE[i]->setCaption(QString::fromUtf8(views[i]));
        frameLayout->addWidget(OPTSTYLE[i]);
    }
    OPTSTYLE[0]->setValue(true);
    CMD_EXCEL = new btnButton(xPanel1);
    named(CMD_EXCEL, "CMD_EXCEL");
    CMD_EXCEL->setCaption(QStringLiteral("엑셀보내기"));
    for (int i = 0; i < 5; ++i) {
        lTitles[i] = new lTitle(xPanel1);
        lTitles[i]->setObjectName(QStringLiteral("lTitle%1").arg(i + 1));
    }
    auto* form = new QGridLayout(xPanel1);
    auto* period = new QHBoxLayout;
    period->addWidget(cFromDate);
    period->addWidget(named(new QLabel(QStringLiteral("~"), xPanel1), "Label1"));
    period->addWidget(cToDate);
    // the two dates and the "~" between them read as one period, not spread over the column
    period->addStretch(1);
    form->addWidget(lTitles[0], 0, 0);
    form->addLayout(period, 0, 1);
    form->addWidget(lTitles[1], 0, 2);
    form->addWidget(CBOTEAM_NAME, 0, 3);
    form->addWidget(lTitles[2], 0, 4);
    form->addWidget(TXTMACH_NAME, 0, 5);
    form->addWidget(lTitles[3], 1, 0);
    form->addWidget(cbo_mstopNAME, 1, 1);
    form->addWidget(lTitles[4], 1, 2);
    form->addWidget(TXTWORK_NAME, 1, 3);
    form->addWidget(frame, 1, 4, 1, 2);
    form->addWidget(CMD_EXCEL, 1, 6);
    SS = new fpSpread(xPanel2);
    SS->setObjectName(QStringLiteral("SS"));
    auto* grid = new QVBoxLayout(xPanel2);
    grid->addWidget(SS);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 3, 3, 3);
    outer->addWidget(xPanel1);
    outer->addWidget(xPanel2, 1);
    sbSSFitColWidthOnResize(*SS);

    // Name and code combos are filled as pairs in the same order, so the same index in both means
    // the same entry. The hidden code combo is the one the query and the machine lookup read.
    CBOTEAM_NAME->Click = [this] { CBOTEAM_CODE->setListIndex(CBOTEAM_NAME->ListIndex()); };
    cbo_mstopNAME->Click = [this] { cbo_mstopCODE->setListIndex(cbo_mstopNAME->ListIndex()); };
    cbo_mstopCODE->Click = [this] { cbo_mstopNAME->setListIndex(cbo_mstopCODE->ListIndex()); };
    for (OptionButton* o : OPTSTYLE)
        o->Click = [this] {
            // Before Form_Load there is no session to query with, so a view set that early only
            // changes the button.
            if (!isLoaded()) return;
            fnTrapped([&] {
                // The columns come before the query: the new view returns its first four fields in
                // another order, and the rows would otherwise stand under the old headings.
                sbSS_ColumnInit();
                Data_Query();
            });
        };
    SS->Click = [this](int col, int row) {
        // Row 0 is the heading and column 0 the row numbers, so only a click on a column heading
        // sorts. The order flips between 1 and 2 from that of the first sort key.
        if (row < 1 && col >= 1) SS->SortByColumn(col, SS->SortKeyOrder(1) == 1 ? 2 : 1);
    };
    CMD_EXCEL->Click = [this] { fnTrapped([&] { CMD_EXCEL_Click(); }); };
    // An edit of the name empties the code, so the code of an earlier worker does not stay behind
    // a new name. The lookup on leaving the box relies on this to see that a name is still
    // unresolved.
    sbNameEmptiesCode(TXTWORK_NAME, TXTMANAGER);
    TXTWORK_NAME->FindRequest = [this] { fnTrapped([&] { sbWorkerLookup(true); }); };
    TXTWORK_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) fnTrapped([&] { sbWorkerLookup(true); });
        else if (key == vbKeyReturn) fnTrapped([&] { sbWorkerLookup(false); });
    };
    TXTWORK_NAME->LostFocus = [this] {
        // Looks up only a name without a code. After an Enter that found the worker the code is
        // there, and leaving the box does not search again.
        if (TXTMANAGER->Text().trimmed().isEmpty() && !TXTWORK_NAME->Text().trimmed().isEmpty())
            fnTrapped([&] { sbWorkerLookup(false); });
    };
    sbNameEmptiesCode(TXTMACH_NAME, TXTMACH_CODE);
    TXTMACH_NAME->FindRequest = [this] { fnTrapped([&] { sbMachineLookup(true); }); };
    TXTMACH_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) fnTrapped([&] { sbMachineLookup(true); });
        // an Enter answered in the emptied box does not move the focus on
        else if (key == vbKeyReturn) fnTrapped([&] { if (sbMachineLookup(false)) key = 0; });
    };
    // A machine typed and left is looked up as Enter does: its edit emptied the code the query
    // reads, which would list every machine under the name shown.
    sbLeaveLooksUpAsEnter(TXTMACH_NAME, TXTMACH_CODE, [this] { fnTrapped([&] { sbMachineLookup(false); }); });
}

// The number is also cast to MaintenanceView in the query, so the two must keep the same order.
// With no button on, the view by day applies.
int KNTQ0309::View() const
{
    for (int i = 0; i < 3; ++i)
        if (OPTSTYLE[i]->Value()) return i;
    return 0;
}

void KNTQ0309::Form_Load()
{
    mDb = NewSession();
    sbSS_ColumnInit();
    sbCombo_FillPair(*CBOTEAM_CODE, *CBOTEAM_NAME,
                     QStringLiteral("SELECT RTRIM(FT_CODE), RTRIM(FT_NAME) FROM MK_FACTORY WHERE INSIDE_BIT = 'Y' ORDER BY FT_CODE"));
    // The union puts an entry for all reasons beside the codes. For Vietnamese the names come from
    // CLASS_NAME1, otherwise from CLASS_NAME.
    sbCombo_FillPair(*cbo_mstopCODE, *cbo_mstopNAME,
                     QStringLiteral("SELECT '' AS CLASS_CODE, ") + (fnIsVietnamese(gsWorkGubn) ? QStringLiteral("'Toan bo'") : QStringLiteral("'전체'"))
                         + QStringLiteral(" AS CLASS_NAME UNION SELECT CLASS_CODE, ")
                         + (fnIsVietnamese(gsWorkGubn) ? QStringLiteral("CLASS_NAME1") : QStringLiteral("CLASS_NAME"))
                         + QStringLiteral(" FROM TCF011 WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '30' ORDER BY 1"));
    // Runs after the combos are filled, so that they start with no entry chosen.
    sbForm_Default();
}

// Puts the conditions back to their start, with today as both ends of the period. The view is left
// as it is.
void KNTQ0309::sbForm_Default()
{
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    cFromDate->setText(today);
    cToDate->setText(today);
    const HeadText labels[] = {{"조회기간", "Thoi gian tim kiem"},
                              {"생산과 ", "Nhom san xuat"},
                              {"호기 ", "So may"},
                              {"정지사유", "Ly do dung may"},
                              {"작업자", "Nguoi thuc hien"}};
    for (int i = 0; i < 5; ++i) lTitles[i]->setCaption(QString::fromUtf8(fnIsVietnamese(gsWorkGubn) ? labels[i].vietnamese : labels[i].korean));
    CBOTEAM_CODE->setListIndex(-1);
    CBOTEAM_NAME->setListIndex(-1);
    // In the latest view sbSS_ColumnInit has set the stop reason to its first entry and disabled
    // the combos. Clearing them here would leave an empty choice the user could not change.
    if (View() != 2) {
        cbo_mstopCODE->setListIndex(-1);
        cbo_mstopNAME->setListIndex(-1);
    }
    for (cText* t : {TXTMACH_NAME, TXTMACH_CODE, TXTWORK_NAME, TXTMANAGER}) t->setText(QString());
}

void KNTQ0309::sbSS_ColumnInit()
{
    // Going through zero rows drops the old contents; the single row left is blank.
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    SS->setMaxCols(9);
    SS->setColHeaderRows(1);
    const HeadText* first = View() == 0 ? kByDay : kByDepartment;
    for (int c = 1; c <= 9; ++c) {
        // Columns 1 to 4 come from the view's captions and 5 to 9 from the common ones: column 7
        // takes kCommon[2], the stop minutes.
        const HeadText& cap = c <= 4 ? first[c - 1] : kCommon[c - 5];
        SS->SetText(c, 0, QString::fromUtf8(fnIsVietnamese(gsWorkGubn) ? cap.vietnamese : cap.korean));
        SS->setColWidth(c, kWidths[c - 1]);
    }
    sbSSCellFloatType(*SS, 7, {}, 9, 0);
    for (int c = 1; c <= 9; ++c) sbSSColLock(*SS, c, QColor(Qt::white));
    SS->setProtect(true);
    // A column and row of -1 address the whole grid, so the lock set next covers every cell.
    SS->Col = -1;
    SS->Row = -1;
    SS->setLock(true);
    const bool latest = View() == 2;
    // Enabled again on leaving the latest view; the first entry stays selected until the user
    // picks another.
    cbo_mstopCODE->setEnabled(!latest);
    cbo_mstopNAME->setEnabled(!latest);
    if (latest) {
        cbo_mstopCODE->setListIndex(0);
        cbo_mstopNAME->setListIndex(0);
    }
    sbSSFitColWidth(*SS);
}

// Adds no record: it blanks the grid and resets the conditions for a new search.
void KNTQ0309::Data_Insert()
{
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    sbForm_Default();
    fnForm_CheckAuth();
}

// The kind is not used, so the first, previous, next and last commands run the same query as the
// query button.
void KNTQ0309::fnDataQuery(const QString&) { fnTrapped([&] { fnDataSSQuery(); }); }

void KNTQ0309::fnDataSSQuery()
{
    const QString from = cFromDate->Text().trimmed(), to = cToDate->Text().trimmed();
    // Checked before anything is read, so a bad date leaves the rows and Total of the last query
    // standing. Both dates must be valid in the latest view too.
    if (!fnIsValidDate(from) || !fnIsValidDate(to)) {
        // A box with its OK button: a wait box would stay over the screen, closed by nothing.
        fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QStringLiteral("조회일자 확인"),
                      fnBadDayText(QString()));
        return;
    }
    const auto view = static_cast<production::MaintenanceView>(View());
    // Filled by position with strings throughout, so two values swapped here would still compile:
    // from, to, department, machine, stop reason, worker.
    production::MaintenanceConditions c{from, to, CBOTEAM_CODE->Text(), TXTMACH_CODE->Text(),
                                        view == production::MaintenanceView::Latest ? QString() : cbo_mstopCODE->Text(),
                                        TXTMANAGER->Text()};
    std::vector<db::Value> params;
    // Fills params along with the text; the two belong together and go to OpenResult as a pair.
    const QString sql = production::fnMaintenanceSql(view, c, params);
    if (!mDb->OpenResult(sql, params)) {
        fnProgressBox(1, 0, 0, {}, {});
        // Told, the grid as it was: without a word the rows of the last query would read as the
        // answer to these conditions.
        sbErrorBox(mDb->ErrorText());
        return;
    }
    // Reached only with an open result, and there is no early return before the redraw is switched
    // on again.
    SS->setReDraw(false);
    SS->setMaxRows(0);
    Total = 0;
    int row = 0;
    for (; !mDb->EOF(); mDb->MoveNext()) {
        ++row;
        SS->setMaxRows(row);
        // Field f goes to column f + 1, so the statement must return its nine fields in the order
        // of the headings.
        for (int f = 0; f < 9; ++f) SS->SetText(f + 1, row, mDb->GData(f).trimmed());
        // Field 6 is column 7, the minutes. Each value passes through fnNearest before it is
        // added, so Total sums the converted values and not the raw ones.
        Total += fnNearest(mDb->GData(6).toDouble());
    }
    mDb->MClose();
    // Without records one blank row is kept above the total. Three records put the total in row 4;
    // none puts it in row 2, with 0.
    if (row == 0) SS->setMaxRows(++row);
    SS->setMaxRows(row + 1);
    SS->SetText(1, row + 1, QStringLiteral("정지시간 계:"));
    SS->SetText(7, row + 1, QString::number(Total));
    SS->setReDraw(true);
    // After the blank row is added, row is 1 both for no record and for a single one, so the first
    // cell tells them apart.
    data::sbStatusLine(row > 1 || !SS->GetText(1, 1).trimmed().isEmpty() ? gsMsg(19) : gsMsg(18));
}

// Exports the grid as last filled and sorted; conditions changed since then have no effect until
// the next query.
void KNTQ0309::CMD_EXCEL_Click()
{
    // The button's own boxes: the not-saved one under "저장오류" like the cancelled name, not
    // the navigator's two-line boxes.
    SSExport e;
    e.name = QStringLiteral(" 정비 내역 조회"); // named after the day, as the clerks file them
    e.notSavedTitle = QStringLiteral("저장오류");
    fnSSExportButton(*SS, e);
}

// With finder set, the pick list opens at once. Otherwise the typed name is looked up first, and
// the list opens only when that yields no code.
void KNTQ0309::sbWorkerLookup(bool finder)
{
    const QString name = TXTWORK_NAME->Text().trimmed();
    if (!finder) {
        if (name.isEmpty()) {
            // Blanks alone are no name: both boxes are emptied.
            TXTMANAGER->setText(QString());
            TXTWORK_NAME->setText(QString());
            return;
        }
        // Emptied first, so that a code found after the call can only come from this lookup and
        // not from an earlier one.
        TXTMANAGER->setText(QString());
        fnCodeToName(*TXTMANAGER, *TXTWORK_NAME, QStringLiteral("TCFUSER"), QStringLiteral("ltrim(rtrim(emp_code))"),
                     QStringLiteral("ltrim(rtrim(EMP_KNAME))"), 2, kWorkerCondition);
        if (!TXTMANAGER->Text().trimmed().isEmpty()) return;
    }
    QString condition = kWorkerCondition;
    // Lists names that begin with the typed text: AB gives LIKE 'AB%'. The text becomes part of
    // the statement and is not bound, so it has to pass through fnSqlLikeText.
    if (!finder) condition += QStringLiteral("\r\n AND EMP_KNAME LIKE '") + fnSqlLikeText(name) + QStringLiteral("%' ");
    fnCodeFind(QStringLiteral("생산자 찾기 "), QStringLiteral("TCFUSER"), QStringLiteral("ltrim(rtrim(EMP_code))"),
               QStringLiteral("ltrim(rtrim(EMP_KNAME))"), condition, QStringLiteral("A"), TXTMANAGER, QStringLiteral("생산자코드"), 9,
               QStringLiteral("생산자명"), 27, TXTWORK_NAME, false, QStringLiteral("E"), QStringLiteral("N"));
    // Only a name looked up and found nowhere goes; the finder asked for by F9 or the button,
    // closed without a choice, leaves what was typed.
    if (!finder && TXTMANAGER->Text().trimmed().isEmpty()) TXTWORK_NAME->setText(QString());
}

bool KNTQ0309::sbMachineLookup(bool finder)
{
    const QString department = CBOTEAM_CODE->Text().trimmed();
    const QString name = TXTMACH_NAME->Text().trimmed();
    // A chosen department narrows both the lookup and the list to its machines. Without one, 1 = 1
    // keeps the condition valid for the AND added later.
    const QString inDept = department.isEmpty() ? QStringLiteral(" 1 = 1") : QStringLiteral(" FT_CODE = ") + fnSqlStr(department);
    if (!finder) {
        if (name.isEmpty()) {
            TXTMACH_CODE->setText(QString());
            TXTMACH_NAME->setText(QString());
            TXTMACH_NAME->setFocus();
            return true;
        }
        TXTMACH_CODE->setText(QString());
        fnCodeToName(*TXTMACH_CODE, *TXTMACH_NAME, QStringLiteral("MK_MACHINE"), QStringLiteral("MACH_CODE"),
                     QStringLiteral("MACH_NAME"), 2, inDept);
        // Found directly: false lets the Enter key keep its normal effect and move on.
        if (!TXTMACH_CODE->Text().trimmed().isEmpty()) return false;
    }
    QString condition = inDept;
    // Unlike the worker's name, the text may stand anywhere in the machine name: 3 finds both 13
    // and 30.
    if (!finder) condition += QStringLiteral(" AND MACH_NAME LIKE '%") + fnSqlLikeText(name) + QStringLiteral("%'");
    fnCodeFind(QStringLiteral("호기코드 찾기 "), QStringLiteral("MK_MACHINE"), QStringLiteral("MACH_CODE"), QStringLiteral("MACH_NAME"),
               condition, QStringLiteral("A"), TXTMACH_CODE, QStringLiteral("호기코드"), 9,
               finder ? QStringLiteral("호기 명") : QStringLiteral("호기명"), 27, TXTMACH_NAME, true, QStringLiteral("E"),
               QStringLiteral("N"));
    // The finder returns false even when closed without a choice, leaving the typed name. Only a
    // typed name that ends without a code goes on to be cleared.
    if (finder || !TXTMACH_CODE->Text().trimmed().isEmpty()) return false;
    TXTMACH_NAME->setText(QString());
    TXTMACH_NAME->setFocus();
    return true;
}

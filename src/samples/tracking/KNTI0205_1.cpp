/*
 * Shows sample receipts as five grids, one per tracking stage, and saves the typed values of the
 * stage in front. One statement returns five result sets, which fnDataSSQuery pours into the grids
 * by position, so the column tables here and the statement's select lists must agree. Column 0 of
 * a row carries its mark: typing or a chosen worker sets "I", and fnOtherPagesMayGo reads the
 * marks to tell whether a save will write. Form_Load must run before the other actions, as it
 * opens the session and builds the columns. The mode is "추가" on an emptied screen and "조회" after a
 * query, and it decides what the find button and the reset question do.
 */
#include "samples/tracking/KNTI0205_1.h"

#include <cmath>
#include <optional>

#include <QVBoxLayout>

#include "app/language.h"
#include "app/shell/error_box.h"
#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid_model.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "controls/tab_control.h"
#include "controls/boxes/text_box.h"
#include "data/binding/descriptors.h"
#include "data/binding/statement_parts.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/find_box.h"
#include "gridtools/navigator/nav_icons.h"
#include "gridtools/progress_box.h"
#include "platform/dialogs.h"

using samples::kStageCount;
using samples::kStageWorkerNameCol;

namespace {

// One grid column. sbSS_ColumnInit hides a column by its use 'h', not by its missing header, so
// the two have to be set together; sbSS_StageReset takes the cell type and the lock from the use
// alone.
struct Col {
    const char* field;
    const char* header; // nullptr: hidden
    char kind;          // 'C' text, 'F' number
    double width;
    int length, decimals;
    char use; // 'c' common, 'e' edited, 'r' read-only, 'l' locked, 'h' hidden, 'm' edited on several lines
};

// The twenty columns that open every stage's grid. Their number and order are relied on elsewhere:
// GYD is column 18, the last visible one ORDER_KG is 19, the hidden SERL is 20, and a stage's own
// columns start at 21. Adding or moving one shifts the literal 18 and 19 below, the worker column
// numbers in kStageWorkerNameCol and the positions the query is read by.
const std::vector<Col> kSampleCommonColumns = {
    {"RECEIPT_DATE", "접수일자", 'C', 8, 10, 0, 'c'}, {"SMP_NO", nullptr, 'C', 0, 31, 0, 'h'},
    {"COM_CODE", nullptr, 'C', 0, 4, 0, 'h'},        {"COM_NAME", "업체명", 'C', 7, 50, 0, 'c'},
    {"BUY_CODE", nullptr, 'C', 0, 5, 0, 'h'},        {"DIV_CODE", nullptr, 'C', 0, 5, 0, 'h'},
    {"BUYER", "BUYER", 'C', 10, 30, 0, 'c'},         {"STYLE_NO", "FILE_NO(STYLE NO)", 'C', 10, 30, 0, 'c'},
    {"SMP_NO1", "접수번호", 'C', 7, 9, 0, 'c'},      {"TG_CODE", nullptr, 'C', 0, 5, 0, 'h'},
    {"TG_NAME", "원단구분", 'C', 8, 15, 0, 'c'},     {"BODY_GUBUN", nullptr, 'C', 0, 3, 0, 'h'},
    {"BODY", "구분", 'C', 5, 15, 0, 'c'},            {"YARN", "사종", 'C', 15, 100, 0, 'c'},
    {"TF_CODE", nullptr, 'C', 0, 2, 0, 'h'},         {"TFS_CODE", nullptr, 'C', 0, 5, 0, 'h'},
    {"WONDAN", "조직", 'C', 15, 100, 0, 'c'},        {"GYD", "중량", 'C', 7, 15, 0, 'c'},
    {"ORDER_KG", "오더량", 'F', 5, 8, 2, 'l'},       {"SERL", nullptr, 'C', 0, 3, 0, 'h'},
};

// The columns of each stage, following the common ones. In every stage the hidden worker code
// stands directly before EMP_KNAME, because sbSS_WorkerFind takes the code column as the name
// column minus one. In the first stage WORKER_ORD is 20 + 7 = 27 and EMP_KNAME is 28.
const std::vector<Col> kStageCols[kStageCount] = {
    {{"LL_STD", "루프장기준", 'C', 7, 10, 0, 'e'}, // wide enough for its heading
     {"LL_F", "루프장 F", 'F', 5, 4, 1, 'e'},
     {"LL_T", "루프장 T", 'F', 5, 4, 1, 'e'},
     {"LL_B", "루프장 B", 'F', 5, 4, 1, 'e'},
     {"LL_SP", "루프장 SP", 'F', 5, 4, 1, 'e'},
     {"CHK_WEIGHT", "중량", 'F', 5, 5, 0, 'e'},
     {"WORKER_ORD", nullptr, 'C', 0, 8, 0, 'h'},
     {"EMP_KNAME", "양식2", 'C', 5, 30, 0, 'e'},
     {"CHK_ETC", "비고", 'C', 15, 100, 0, 'm'}},
    {{"YARN_CODE", nullptr, 'C', 0, 5, 0, 'h'},
     {"YARN_NAME", "사종", 'C', 10, 50, 0, 'r'},
     {"YARN_CODE_RATE", "비율", 'F', 5, 4, 1, 'l'},
     {"LOT_NO", "LOT NO", 'C', 7, 30, 0, 'r'},
     {"IPHA_DATE", "입고일자", 'C', 7, 10, 0, 'r'},
     {"BOX_CNT", "박스수", 'F', 5, 5, 0, 'l'},
     {"YARN_KG", "중량", 'F', 5, 10, 2, 'l'},
     {"WORKER_YARN", nullptr, 'C', 0, 8, 0, 'h'},
     {"EMP_KNAME", "확인", 'C', 6, 30, 0, 'm'}},
    {{"SC_DATE", "스케쥴\n등록일", 'C', 8, 10, 0, 'r'},
     {"MACH_CODE", nullptr, 'C', 0, 4, 0, 'h'},
     {"MACH_NAME", "호기", 'C', 4, 10, 0, 'r'},
     {"CHIM_SU2", "침수", 'F', 4, 5, 0, 'l'},
     {"LL_F", "루프장 F", 'F', 5, 4, 1, 'l'},
     {"LL_T", "루프장 T", 'F', 5, 4, 1, 'l'},
     {"LL_B", "루프장 B", 'F', 5, 4, 1, 'l'},
     {"LL_SP", "루프장 SP", 'F', 5, 4, 1, 'l'},
     {"LOT_NO", "LOT NO", 'C', 7, 30, 0, 'r'},
     {"MAKE_KG", "생산량", 'F', 6, 10, 2, 'l'},
     {"WORKER_PROD", nullptr, 'C', 0, 8, 0, 'h'},
     {"EMP_KNAME", "양식3,\n4,6,7,8", 'C', 6, 30, 0, 'm'}},
    {{"CHULHA_DATE", "출고일자", 'C', 8, 10, 0, 'r'},
     {"LOT_NO", "LOT NO", 'C', 7, 30, 0, 'r'},
     {"CHUL_ROLL", "출고절수", 'F', 6, 6, 0, 'l'},
     {"CHUL_KG", "출고량", 'F', 6, 10, 2, 'l'},
     {"WORKER_CHUL", nullptr, 'C', 0, 8, 0, 'h'},
     {"EMP_KNAME", "양식5", 'C', 6, 30, 0, 'm'}},
    {{"FINISH_DATE", "가공지\n수령일자", 'C', 8, 10, 0, 'e'},
     {"FINISH_WIDTH", "폭", 'F', 5, 5, 0, 'e'},
     {"FINISH_WEIGHT", "중량", 'F', 5, 5, 0, 'e'},
     {"WORKER_FINISH", nullptr, 'C', 0, 8, 0, 'h'},
     {"EMP_KNAME", "양식9-10", 'C', 7, 30, 0, 'e'},
     {"FINISH_ETC", "비고", 'C', 6, 100, 0, 'e'}},
};

const char* kPages[kStageCount] = {"1. 분석", "2. 원사", "3. 생산", "4. 출고", "5. 정리"};

// Joins the common and the stage's columns in grid order. The list counts from 0 and the grid from
// 1, so grid column c is entry c - 1.
std::vector<Col> columnsOf(int stage)
{
    std::vector<Col> all = kSampleCommonColumns;
    all.insert(all.end(), kStageCols[stage].begin(), kStageCols[stage].end());
    return all;
}

// Selects whole columns, from row 1 down, for the property calls that follow. It leaves BlockMode
// on: the caller has to switch it off once the properties are set, or later settings would still
// go to the block.
void block(Spread& g, int col, int col2)
{
    g.Col = col;
    g.Col2 = col2;
    g.Row = 1;
    g.Row2 = -1;
    g.BlockMode = true;
}

} // namespace

// Builds the condition panel, the tab and its five grids, then wires the events. The grids have no
// columns of their own yet; Form_Load adds them.
KNTI0205_1::KNTI0205_1() : Screen(QStringLiteral("KNTI0205_1"))
{
    setCaption(QStringLiteral("샘플작업관리"));
    auto* xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    cond.build(xPanel1, false);
    cmdSS_FND = new CommandButton(xPanel1);
    cmdSS_FND->setObjectName(QStringLiteral("cmdSS_FND"));
    // A face without a caption, as the grids' own find buttons have; its name tells it to the
    // accessibility tools and the tip to the clerk.
    cmdSS_FND->setIcon(fnSSNav_Icon(QStringLiteral("FND")));
    cmdSS_FND->setAccessibleName(QStringLiteral("찾기"));
    cmdSS_FND->setToolTip(QStringLiteral("찾기"));
    cond.layout->addWidget(cmdSS_FND, 0, 8);
    auto* xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    // Sizes in twips: the tab 225 narrower and 360 lower than its panel, each grid 315 narrower
    // and 810 lower than the tab (the tab's own bar and frame included).
    using controls::twipsToPixels;
    auto* tabLayout = new QVBoxLayout(xPanel2);
    const int frame = xPanel2->frameWidth(); // the layout's margins lie inside the panel's frame
    tabLayout->setContentsMargins(twipsToPixels(105) - frame, twipsToPixels(180) - frame, twipsToPixels(120) - frame,
                                  twipsToPixels(180) - frame);
    SSTab1 = new SSTab(xPanel2);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setTabs(kStageCount);
    for (int i = 0; i < kStageCount; ++i) {
        SSTab1->setTabCaption(i, QString::fromUtf8(kPages[i]));
        auto* page = new QVBoxLayout(SSTab1->page(i));
        page->setContentsMargins(twipsToPixels(150), twipsToPixels(165), twipsToPixels(150), twipsToPixels(165));
        SS[i] = new Spread(SSTab1->page(i));
        SS[i]->setObjectName(QStringLiteral("SS_%1").arg(i));
        page->addWidget(SS[i]);
        // The columns follow the grid's own size: the window's resize comes before its layout
        // gives the grid its new width.
        sbSSFitColWidthOnResize(*SS[i]);
    }
    tabLayout->addWidget(SSTab1);
    // The two panels 45 twips from the edges and from each other.
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(twipsToPixels(45), twipsToPixels(45), twipsToPixels(45), twipsToPixels(45));
    whole->setSpacing(twipsToPixels(45));
    whole->addWidget(xPanel1);
    whole->addWidget(xPanel2, 1);
    resize(1150, 640);

    setOfferedButtons({0, 2, 3, 4, 5, 6, 7, 10});
    // The find box works on listed rows, so it opens only after a query; before that the button
    // just puts the focus in the grid in front.
    cmdSS_FND->Click = [this] {
        fnTrapped([&] {
            Spread* grid = SS[SSTab1->Tab()];
            if (mode == QStringLiteral("조회"))
                FrmSSFind::instance().sbSet_SSFind_Init(grid);
            else
                grid->setFocus();
        });
    };
    // Besides refitting the columns, a page change moves an open find box to the new grid: it is
    // hidden and the button's own handler run again, which hands it the grid now in front.
    SSTab1->Click = [this](int) {
        fnTrapped([&] {
            // A grid laid out while its page was hidden takes the page's width when it shows.
            Spread* grid = SS[SSTab1->Tab()];
            if (grid->MaxCols() > 0) sbSSFitColWidth(*grid);
            if (FrmSSFind::instance().isVisible()) {
                FrmSSFind::instance().hide();
                cmdSS_FND->Click();
            }
        });
    };
    for (int i = 0; i < kStageCount; ++i) {
        Spread* g = SS[i];
        // Typing in a data row marks it "I" in column 0. A mark already there is kept, and row 0,
        // the heading, is never marked.
        g->Change = [g](int, int row) {
            if (row >= 1 && g->GetText(0, row).trimmed().isEmpty()) g->SetText(0, row, QStringLiteral("I"));
        };
        // Enter and F9 in the worker name column start the worker search at once. The flag is set
        // first because moving off the cell would otherwise run the same search a second time from
        // LeaveCell.
        g->KeyDown = [this, g, i](int& key, int) {
            if (key != vbKeyReturn && key != vbKeyF9) return;
            leaveSkip_ = true;
            if (g->ActiveCol() == kStageWorkerNameCol[i]) fnTrapped([&] { sbSS_WorkerFind(i, g->ActiveRow()); });
        };
        // Leaving the worker name column by any other way searches too, even when nothing was
        // typed. leaveSkip_ is one flag for all five grids and swallows exactly one LeaveCell, the
        // next to arrive from whichever grid.
        g->LeaveCell = [this, i](int col, int row, int, int, bool&) {
            if (leaveSkip_) {
                leaveSkip_ = false;
                return;
            }
            if (col != kStageWorkerNameCol[i] || row < 1) return;
            // Set before the search, since the search may open a dialog and write cells, and a
            // LeaveCell raised meanwhile must not start another one.
            leaveSkip_ = true;
            fnTrapped([&] { sbSS_WorkerFind(i, row); });
        };
    }
}

// The order matters: sbForm_Default formats the grids column by column, so sbSS_ColumnInit has to
// have created those columns.
void KNTI0205_1::Form_Load()
{
    mDb = NewSession();
    sbSS_ColumnInit();
    cond.fillStatus();
    sbForm_Default();
}

void KNTI0205_1::Form_Activate()
{
    if (!sbForm_Activate()) return;
}

// Defines the columns of the five grids from the tables; n is the running column count and ends as
// the grid's width in columns. Cell types and locks are not settled here but in sbSS_StageReset,
// which runs again at every reset and query.
void KNTI0205_1::sbSS_ColumnInit()
{
    for (int i = 0; i < kStageCount; ++i) {
        Spread& g = *SS[i];
        std::vector<GridColumnInfo> columns;
        int n = 0;
        g.setMaxCols(0);
        g.setMaxRows(1);
        for (const Col& c : columnsOf(i))
            sbSS_AddColumn(columns, g, QLatin1String(c.field), c.header ? QString::fromUtf8(c.header) : QString(),
                           QString(QLatin1Char(c.kind)), {}, int(c.width), c.length, c.decimals,
                           QLatin1String(c.field) == QLatin1String("COM_CODE") ? FLD_KEY : 0, n);
        g.setMaxCols(n);
        g.setColsFrozen(1);
        g.setProcessTab(true); // Tab goes from cell to cell inside the grid
        sbSSFitColWidth(g);
        g.setRowHeight(0, 24);
        for (int c = 1; c <= n; ++c)
            if (columnsOf(i)[c - 1].use == 'h') sbSSColHidden(g, c);
        // GYD, the weight text, gets a fixed width in the first and third stages, after the
        // general fit so that the fit does not override it here.
        if (i == 0 || i == 2) g.setColWidth(18, 6);
    }
}

// Empties the grids to one blank row and sets every column's format again from its use letter.
void KNTI0205_1::sbSS_StageReset()
{
    for (int i = 0; i < kStageCount; ++i) {
        Spread& g = *SS[i];
        // Going through 0 rows drops the old rows with their contents and marks; setting 1
        // directly would keep the first one.
        g.setMaxRows(0);
        g.setMaxRows(1);
        const std::vector<Col> cols = columnsOf(i);
        for (int c = 1; c <= int(cols.size()); ++c) {
            block(g, c, c);
            const char use = cols[c - 1].use;
            // Columns 1 to 19 are the visible receipt part: repeated values merge there, and the
            // yellow ground below sets them off from the stage's own columns. SERL, column 20, is
            // hidden and takes no part.
            if (c <= 19) g.setColMerge(ss::MergeRestricted);
            // Common, read-only and hidden columns become static text, which cannot be typed into.
            // A use of 'l' keeps the cell type the column was defined with, so numbers stay number
            // cells, and is locked instead.
            if (use == 'c' || use == 'r' || use == 'h') {
                g.setCellType(ss::CellTypeStaticText);
                g.setTypeTextWordWrap(true);
            }
            if (use == 'l') g.setLock(true);
            if (use == 'm') {
                g.setCellType(ss::CellTypeEdit);
                g.setTypeEditLen(cols[c - 1].length);
                g.setTypeEditMultiLine(true);
            }
            if (use == 'e' || use == 'm') g.setLock(false);
            if (c <= 19) g.setBackColor(QColor(255, 255, 128));
            g.BlockMode = false;
        }
    }
}

// Brings the screen to its empty starting state. The edits are marked saved after the reset, so
// that the blank rows do not raise the unsaved-input question.
void KNTI0205_1::sbForm_Default()
{
    cond.defaults(1);
    sbSS_StageReset();
    for (Spread* g : SS) g->markEditsSaved();
    mode = QStringLiteral("추가");
}

void KNTI0205_1::Data_Insert()
{
    // One question: the unsaved-input question over typed input (its Yes or No already says the
    // screen may be emptied), else the reset question over a shown query.
    if (!fnConfirmResetOnce(*this, !mode.isEmpty() && mode != QStringLiteral("추가"))) return;
    sbForm_Default();
    fnForm_CheckAuth();
}

// Asks about unsaved input and then queries. The question stands here and not in fnDataSSQuery,
// because Data_Save calls that one directly after its own questions.
void KNTI0205_1::Data_Query()
{
    if (!fnConfirmUnsaved()) return;
    fnDataSSQuery();
}

// Builds the call of KNTI0205_1 with its eleven values. They are passed by position, so the order
// must stay: the two dates, customer, TALK_MAN, status, style number, the two fixed '1' values,
// team, buyer and division.
QString KNTI0205_1::fnQueryText() const
{
    const auto t = [](const QString& s) { return fnSqlStr(s.trimmed()); };
    return QStringLiteral(" EXEC KNTI0205_1 \r\n ") + t(cond.FromDate->Text()) + QStringLiteral(", ")
        + t(cond.ToDate->Text()) + QStringLiteral(", \r\n ") + t(cond.TxtCust_CODE->Text()) + QStringLiteral(", \r\n ")
        + t(cond.TXTTALK_MAN->Text()) + QStringLiteral(", \r\n ") + t(cond.CBOSMP_STATUS->Text())
        + QStringLiteral(", \r\n ") + t(cond.TXTSTYLE_NO->Text()) + QStringLiteral(", \r\n '1', \r\n '1', \r\n ")
        + t(cond.TxtTeam_CODE->Text()) + QStringLiteral(", ") + t(cond.TXTBUY_CODE->Text()) + QStringLiteral(", ")
        + t(cond.txtDIV_CODE->Text()) + QStringLiteral(" \r\n");
}

// Runs the query and refills all five grids, whichever page is in front. Returns false with the
// grids untouched when there is no session, which is not told, or when the read fails, which is
// told in a box.
bool KNTI0205_1::fnDataSSQuery()
{
    if (!mDb) return false;
    // Held in an optional so that the wait cursor can be ended early, before the error box asks
    // for a click, and not only at the function's end.
    std::optional<data::WaitCursor> wait(std::in_place);
    fnProgressBox(0, 0, 1, QStringLiteral("조회중입니다."), QStringLiteral("데이타베이스에서 데이타를 조회하고 있습니다."));
    // The grids are emptied only once the read has answered: a read that fails leaves the rows
    // the last query listed, and the screen as it was.
    if (!mDb->OpenResult(fnQueryText(), 1, 4)) {
        fnProgressBox(1, 0, 0, {}, {});
        wait.reset();
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    sbSS_StageReset();
    fnProgressBox(2, 0, 0, {}, QStringLiteral("조회된 데이타를 화면에 표시중입니다."));
    for (int i = 0; i < kStageCount; ++i) {
        Spread& g = *SS[i];
        g.setReDraw(false);
        g.setMaxRows(0);
        const int cols = g.MaxCols();
        // A stage without rows still shows one blank row, as after a reset.
        if (mDb->EOF()) {
            g.setMaxRows(1);
        } else {
            // Each row keeps what it read, for the save's comparison with the stored rows.
            g.FillRows(
                1, mDb->RecordCount(),
                [&](std::vector<QString>& fields) {
                    if (mDb->EOF()) return false;
                    fields.resize(cols);
                    // Values go in by position alone: result column 0 fills the grid's first
                    // column, RECEIPT_DATE, and column 20 the first one of the stage. A changed
                    // select list would put values under wrong headings without any error.
                    for (int c = 0; c < cols; ++c) fields[c] = mDb->GData(c);
                    mDb->MoveNext();
                    return true;
                },
                true);
        }
        sbSSFitColWidth(g);
        // Each row as tall as its tallest text (a wrapped name, a remark on several lines).
        // Each row as tall as its tallest text: lines of a wrapped text estimated from its width
        // in character units (a full-width character counts twice), so a year of rows fills at once.
        const double normal = g.RowHeight(1);
        // The widths are read once per grid, not once per cell, to keep a long list quick. Index 0
        // is unused, so that the index is the grid's column number.
        std::vector<double> widths(cols + 1);
        for (int c = 1; c <= cols; ++c) widths[c] = g.ColWidth(c);
        for (int r = 1; r <= g.MaxRows(); ++r) {
            int lines = 1;
            for (int c = 1; c <= cols; ++c) {
                if (widths[c] <= 0) continue;
                const QString t = g.GetText(c, r);
                if (t.size() < widths[c] / 2) continue;
                int cellLines = 0;
                for (const QString& part : t.split(QLatin1Char('\n'))) {
                    double units = 0;
                    // Twenty Hangul syllables count 20 x 1.9 = 38 units; in a column 15 wide, 38 /
                    // 14.5 rounds up to 3 lines, and the row becomes three times the normal
                    // height. An empty line between two others still counts as one.
                    for (QChar ch : part) units += ch.unicode() < 0x2E80 ? 0.95 : 1.9;
                    cellLines += qMax(1, int(std::ceil(units / qMax(1.0, widths[c] - 0.5))));
                }
                lines = qMax(lines, cellLines);
            }
            if (lines > 1) g.setRowHeight(r, normal * lines);
        }
        g.setReDraw(true);
        // The values just filled in are the starting point: only what is typed from here on counts
        // as unsaved.
        g.markEditsSaved();
        // Moves to the next stage's result set, also when this one was empty, so that grid and set
        // stay in step. After the fifth there is none to move to and the result is closed.
        if (i + 1 < kStageCount) mDb->NextResult();
    }
    mDb->MClose();
    wait.reset();
    mode = QStringLiteral("조회");
    fnProgressBox(1, 0, 0, {}, {});
    return true;
}

// Finds the worker for a row from the name typed in it. A name part that fits exactly one user in
// use fills in code and full name without asking; with no name, no match, several matches or a
// failed read, the search dialog opens. The stored key is the hidden code, so code and name are
// always written together.
void KNTI0205_1::sbSS_WorkerFind(int stage, int row)
{
    Spread& g = *SS[stage];
    const int nameCol = kStageWorkerNameCol[stage];
    const int codeCol = nameCol - 1;
    if (row < 1 || row > g.MaxRows()) return;
    const QString beforeCode = g.GetText(codeCol, row);
    const QString beforeName = g.GetText(nameCol, row);
    const QString name = beforeName.trimmed();
    // This local condition hides the screen's condition panel of the same name within the method.
    // The dialog gets it too, so it lists the same narrowed choice the direct search looked
    // through.
    QString cond = QStringLiteral("USE_OX = '0'");
    if (!name.isEmpty()) {
        cond += QStringLiteral(" AND EMP_KNAME LIKE '%") + fnSqlLikeText(name) + QStringLiteral("%'");
        if (mDb->OpenResult(QStringLiteral("SELECT EMP_CODE, EMP_KNAME FROM TCFUSER WHERE ") + cond
                            + QStringLiteral(" ORDER BY EMP_CODE"))) {
            const bool one = !mDb->EOF() && mDb->RecordCount() < 2;
            if (one) {
                const QString code = mDb->GData(0), full = mDb->GData(1);
                mDb->MClose();
                g.SetText(codeCol, row, code);
                g.SetText(nameCol, row, full);
                // Only a real change marks the row. Merely passing through the column finds the
                // same worker again and must not turn the row into one to be saved.
                if (code != beforeCode || full != beforeName) g.SetText(0, row, QStringLiteral("I"));
                return;
            }
            mDb->MClose();
        }
    }
    const bool closed = fnCodeFind_Dic(g, QStringLiteral("담당자 검색"), QStringLiteral("TCFUSER"), QStringLiteral("EMP_CODE"),
                                       QStringLiteral("EMP_KNAME"), cond, QStringLiteral("A"), codeCol, row,
                                       QStringLiteral("담당자코드"), 10, QStringLiteral("담당자명"), 25, nameCol, true);
    if (closed) {
        // No choice: the row keeps the worker it had.
        g.SetText(codeCol, row, beforeCode);
        g.SetText(nameCol, row, beforeName);
        return;
    }
    // A choice that leaves the code blank clears the name as well, so no name stands without its
    // code; such a row gets no mark here.
    if (g.GetText(codeCol, row).trimmed().isEmpty())
        g.SetText(nameCol, row, QString());
    else
        g.SetText(0, row, QStringLiteral("I"));
}

// Asks before a save whose following query would wipe input typed on other pages. True means the
// save may go on: nothing is marked on this page, no other page holds unsaved input, or the clerk
// pressed OK. Saving "3. 생산" with input left on the first two pages names "1. 분석, 2. 원사" in the
// question.
bool KNTI0205_1::fnOtherPagesMayGo(int stage)
{
    // Only a save that writes rows queries again, and that query refills every page.
    bool writes = false;
    for (int row = 1; row <= SS[stage]->MaxRows() && !writes; ++row) {
        const QString mark = SS[stage]->GetText(0, row).trimmed();
        writes = mark == QLatin1String("I") || mark == QLatin1String("U");
    }
    if (!writes) return true;
    QStringList typed;
    for (int i = 0; i < kStageCount; ++i)
        if (i != stage && SS[i]->HasUnsavedEdits()) typed << SSTab1->TabCaption(i);
    if (typed.isEmpty()) return true;
    const QString text =
        fnWorkText({"다른 페이지(%1)에 저장하지 않은 입력 내용이 있습니다.\n이 페이지를 저장하고 다시 조회하면 그 내용은 "
                    "지워집니다.\n\n%2: 이 페이지만 저장  /  %3: 화면으로 돌아감",
                    "Trang khác (%1) có dữ liệu đã nhập nhưng chưa lưu.\nLưu trang này và tìm lại sẽ bỏ dữ liệu đó.\n\n"
                    "%2: chỉ lưu trang này  /  %3: ở lại màn hình"})
            .arg(typed.join(QStringLiteral(", ")), platform::msgBoxButtonCaption(platform::ID_OK),
                 platform::msgBoxButtonCaption(platform::ID_CANCEL));
    return platform::Dialogs::current().msgBox(text, platform::MB_OKCANCEL | platform::MB_QUESTION,
                                               fnWorkText({"입력 내용 확인", "Dữ liệu chưa lưu"}))
        == platform::ID_OK;
}

// Saves the page in front only. After a refusal or a failure it returns without querying, so the
// typed input stays on screen for another try; after a save the grids are read again.
void KNTI0205_1::Data_Save()
{
    const int stage = SSTab1->Tab();
    Spread& g = *SS[stage];
    // Text still in an open cell editor has to reach its cell first; otherwise that row might
    // carry no mark yet when the marks are looked at next.
    g.commitEditors();
    if (!fnOtherPagesMayGo(stage)) return;
    // The save runs in a lambda so that the wait cursor ends with it, before any of the message
    // boxes below.
    const samples::StageSaveResult r = [&] {
        const data::WaitCursor wait;
        return samples::fnSaveTrackingStage(*mDb, stage, g);
    }();
    auto& dialogs = platform::Dialogs::current();
    if (r.changedRow > 0) {
        data::sbRefuseChangedRow(data::fnRowWhere(r.changedRow));
        return;
    }
    if (!r.ok) {
        dialogs.msgBox(QStringLiteral("저장중 에러가발생하였습니다.     \r\n") + r.error, platform::MB_EXCLAMATION,
                       gsMsgSaveFailTitle());
        return;
    }
    // Rows no longer found in the database count as a result too: with 0 saved and 1 unmatched the
    // message still appears and the query runs, which takes the vanished row off the screen.
    if (r.saved == 0 && r.unmatched == 0) {
        dialogs.msgBox(QStringLiteral("저장할 내용이 없습니다.     "), platform::MB_INFORMATION, gsMsgSavedTitle());
        return;
    }
    QString text = QStringLiteral("저장하였습니다.     \r\n") + QString(30, QLatin1Char('-'))
        + QStringLiteral("     \r\n[수정] .......... ") + QString::number(r.saved) + QStringLiteral(" 건");
    if (r.unmatched > 0)
        text += fnWorkText({"\r\n[없음] .......... %1 건 (다른 곳에서 삭제된 자료)",
                            "\r\n[Không còn] .......... %1 dòng (dữ liệu đã bị xóa ở nơi khác)"})
                    .arg(r.unmatched);
    dialogs.msgBox(text, platform::MB_INFORMATION, gsMsgSavedTitle());
    // Comes before the query so that the input just stored does not still count as unsaved should
    // that read fail and leave the old rows standing.
    sbMarkSaved();
    fnDataSSQuery();
}

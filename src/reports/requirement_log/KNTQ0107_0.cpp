/*
 * Shows the daily notice log in a grid, lets the memo of its line rows be edited, saves changed
 * memos and previews a report for a double-clicked row. A query turns the condition boxes into a
 * statement, its records into `rows_`, and `rows_` into the grid. From then on grid row n stands
 * for `rows_[n - 1]`, which saving and printing rely on. Typed memos live only in the grid until a
 * save succeeds; fnGridRows lays them over a copy of `rows_` for both uses.
 */
#include "reports/requirement_log/KNTQ0107_0.h"

#include "app/language.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "app/globals.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/shell/main_window.h"
#include "app/shell/status_bar.h"
#include "app/messages.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/grid/grid_types.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "gridtools/progress_box.h"
#include "controls/form_boxes.h"
#include "data/binding/grid_rows.h"
#include "orders/round_memo.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "queries/common/conditions.h"
#include "queries/fabric/fabric_conditions.h"
#include "gridtools/grid_heads.h"

using namespace reports::notice;

namespace {

// One head per column, in the order of the column constants; moving an entry puts a title over
// another column's data. The key columns, such as PO_NO and WS_SERL, have width 0.
const gridtools::GridHead kHeads[] = {
    {"COM_CODE", 0}, {"거래처", 5},   {"STYLE NO", 7.87}, {"원 단 명", 22.75}, {"PO_NO", 0},   {"차수", 2.12},  {"납기일", 7.87},
    {"NAME_NO", 0},  {"콤 보 명", 9}, {"오더량", 7.5},    {"금일출고", 6.62},  {"출고누계", 7.87}, {"잔량", 7.62}, {"출고처", 8},
    {"전달사항", 14.58}, {"CNT", 0},  {"SUB_COM", 0},     {"OUT_COM", 0},      {"WS_SERL", 0},
};
// Stops the build when a column is added to the heads or to the constants alone.
static_assert(std::size(kHeads) == std::size_t(kColumns));

queries::QueryFrameShape frameShape()
{
    queries::QueryFrameShape s;
    s.panelHeight = 1000;
    s.navigator = false;
    s.modeWord = true;
    // the fabric groups read again by every reset, as at load
    s.listsAtReset = true;
    return s;
}

QString trimmed(const cText* b) { return b->Text().trimmed(); }

} // namespace

namespace reports {

// Sets the types and locks that hold for whole columns; Row = -1 addresses every row of a column.
// sbNoticeLogShow then overrides them for single rows, so this has to run first.
void sbNoticeLogGrid(fpSpread& ss)
{
    gridtools::sbGridHeads(ss, kHeads);
    ss.setColHeaderRows(1);
    for (int c = kOrder; c <= kBalance; ++c) {
        sbSSCellFloatType(ss, c, {}, 8, 2);
        ss.Col = c;
        ss.Row = -1;
        ss.setTypeFloatMin(-99999999.9);
        ss.setTypeFloatMax(99999999.9);
    }
    ss.Col = kMemo;
    ss.Row = -1;
    ss.setCellType(ss::CellTypeEdit);
    ss.setTypeEditMultiLine(true);
    ss.setTypeTextWordWrap(true);
    // Leaves the memo and customer columns unlocked. The memo is locked again row by row wherever
    // a row is not a line.
    for (int c = 1; c <= kColumns; ++c)
        if (c != kMemo && c != kCustomer) sbSSColLock(ss, c, std::nullopt);
}

// Replaces the grid's content with `rows`, one grid row each. An empty list leaves a single blank
// row. Both ways out turn drawing back on and mark the edits as saved, so that filling the grid
// does not count as typing.
void sbNoticeLogShow(fpSpread& ss, const std::vector<NoticeLogRow>& rows)
{
    // shown, not drawing: drawn once, when every row stands
    ss.setReDraw(false);
    ss.setMaxRows(0);
    if (rows.empty()) {
        ss.setMaxRows(1);
        ss.setReDraw(true);
        ss.markEditsSaved();
        return;
    }
    ss.setMaxRows(int(rows.size()));
    // The height of an ordinary row, read before any row is stretched, and used below as the least
    // height.
    const double plain = ss.RowHeight(1);
    // a block at a time, or formatting cell by cell
    const auto block = [&](int from, int to, int row) {
        // Selects the cells and leaves BlockMode on, so that the settings that follow reach the
        // whole block. The caller must turn it off again, or the next single-cell setting would
        // hit the block too.
        ss.Col = from;
        ss.Col2 = to;
        ss.Row = ss.Row2 = row;
        ss.BlockMode = true;
    };
    const auto back = [&](int row, int from, const QColor& c) {
        block(from, kColumns, row);
        ss.setBackColor(c);
        ss.BlockMode = false;
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const NoticeLogRow& r = rows[i];
        const int row = int(i) + 1;
        // The quantity columns are float cells by default. These rows carry text there, so the
        // cell type has to change before the text is written.
        if (r.kind == NoticeLogRow::Cuts) {
            block(kOrder, kBalance, row);
            ss.setCellType(ss::CellTypeStaticText);
            ss.BlockMode = false;
        }
        for (int c = 1; c < kShipTo; ++c) ss.SetText(c, row, r.cell(c));
        // Measured between the two writing loops on purpose: the ship-to and the memo are not in
        // the row yet, so a long memo does not stretch a single line. The memo gets its room from
        // the round row below.
        if (r.kind == NoticeLogRow::Line) ss.setRowHeight(row, std::max(plain, ss.MaxTextRowHeight(row)));
        for (int c = kShipTo; c <= kColumns; ++c) ss.SetText(c, row, r.cell(c));
        switch (r.kind) {
        case NoticeLogRow::Line:
            break;
        case NoticeLogRow::Cuts:
            block(kCombo, kBalance, row);
            ss.setTypeHAlign(ss::HAlignRight);
            ss.setFontBold(true);
            ss.setForeColor(QColor(100, 100, 150));
            ss.BlockMode = false;
            break;
        case NoticeLogRow::Round:
            // A round row stands directly under its lines, and `memoRows` says how many of them
            // share one memo. At row 8 with 3, the memo cell spans rows 5 to 7. A single line
            // needs no span; its row grows to fit the memo instead.
            if (r.memoRows > 1) ss.AddCellSpan(kMemo, row - r.memoRows, 1, r.memoRows);
            else if (r.memoRows == 1) ss.setRowHeight(row - 1, std::max(plain, ss.MaxTextRowHeight(row - 1)));
            back(row, kCombo, QColor(235, 235, 235));
            break;
        // Each higher level of subtotal is shaded darker and from a column further left: 235 for a
        // round, 225 for a style, 215 from the first column for the total.
        case NoticeLogRow::Style:
            back(row, kStyle, QColor(225, 225, 225));
            break;
        case NoticeLogRow::Total:
            back(row, 1, QColor(215, 215, 215));
            break;
        }
        // Only line rows take a memo; on subtotal and cuts rows the cell is locked, as there is no
        // round to save it to.
        if (r.kind != NoticeLogRow::Line) sbSSCellLock(ss, kMemo, row);
    }
    ss.setReDraw(true);
    ss.markEditsSaved();
}

} // namespace reports

// Creates the boxes first, then the layout, the grid and the lookups, as each later step takes
// pointers to the earlier controls. Names are what the user types; the matching code boxes are
// what the query reads.
KNTQ0107_0::KNTQ0107_0() : QueryFrame(QStringLiteral("KNTQ0107_0"), QStringLiteral("일일(S/#) 소요량 통보일지 조회"), frameShape())
{
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT});
    NOWDate = conditionDate("NOWDate");
    txtCust_NAME = conditionText("txtCust_NAME");
    TXTSTYLE_NO = conditionText("TXTSTYLE_NO");
    TxtOut_Name = conditionText("TxtOut_Name");
    txtCHIM_CNT = controls::fnNumberBox(xPanel1, QStringLiteral("txtCHIM_CNT"), 3);
    CBOTG_NAME = conditionCombo("CBOTG_NAME");
    CBOGUBUN = conditionCombo("CBOGUBUN");
    TXTBUY_NAME = conditionText("TXTBUY_NAME");
    txtDIV_NAME = conditionText("txtDIV_NAME");
    auto* options = new QWidget(xPanel1);
    options->setObjectName(QStringLiteral("SSPanel1"));
    const auto opts = queries::fnOptionRow(options, {{QStringLiteral("OPTK"), QStringLiteral("수량(Kg)")}, {QStringLiteral("OPTS"), QStringLiteral("금액(\\)")}}, 4);
    OPTK = opts[0];
    OPTS = opts[1];
    TxtCust_CODE = conditionText("TxtCust_CODE", true);
    TXTPO_NO = conditionText("TXTPO_NO", true);
    TxtOut_Com = conditionText("TxtOut_Com", true);
    CBOTG_CODE = conditionCombo("CBOTG_CODE", false, true);
    TXTBUY_CODE = conditionText("TXTBUY_CODE", true);
    txtDIV_CODE = conditionText("txtDIV_CODE", true);
    for (cText* b : {txtCust_NAME, TXTSTYLE_NO, TxtOut_Name, TXTBUY_NAME, txtDIV_NAME}) b->setIsdicbtn(true);

    auto* form = new QGridLayout(xPanel1);
    form->setContentsMargins(12, 8, 12, 8);
    controls::sbFormRow(form, 0, 0, QStringLiteral("일   자"), NOWDate);
    controls::sbFormRow(form, 0, 1, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    controls::sbFormRow(form, 0, 3, QStringLiteral("출고처"), TxtOut_Name);
    controls::sbFormRow(form, 0, 4, QStringLiteral("침  수"), txtCHIM_CNT);
    controls::sbFormRow(form, 1, 0, QStringLiteral("원단분류"), CBOTG_NAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("진행구분"), CBOGUBUN);
    controls::sbFormRow(form, 1, 2, QStringLiteral("바이어"), TXTBUY_NAME);
    controls::sbFormRow(form, 1, 3, QStringLiteral("DIVISION"), txtDIV_NAME);
    form->addWidget(options, 1, 8, 1, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{TxtCust_CODE, TXTPO_NO, TxtOut_Com, CBOTG_CODE, TXTBUY_CODE, txtDIV_CODE})
        form->addWidget(w, 2, 0);
    // The code boxes are left out of the chain, since the lookups fill them.
    sbTabChain({NOWDate, txtCust_NAME, TXTSTYLE_NO, TxtOut_Name, txtCHIM_CNT, CBOTG_NAME, CBOGUBUN, TXTBUY_NAME, txtDIV_NAME, OPTK, OPTS});

    reports::sbNoticeLogGrid(*SS);
    watchInput(SS);

    customer = queries::fnCustomerLookup(TxtCust_CODE, txtCust_NAME);
    sbNameLookup(customer);
    shipTo = queries::fnShipToLookup(TxtOut_Com, TxtOut_Name);
    sbNameLookup(shipTo);
    buyer = queries::fnBuyerLookup(TXTBUY_CODE, TXTBUY_NAME);
    buyer.codeHeader = QStringLiteral("바이어코드");
    sbNameLookup(buyer);
    // Takes the buyer's code box as well, because a division belongs to a buyer.
    division = queries::fnDivisionLookup(txtDIV_CODE, txtDIV_NAME, TXTBUY_CODE);
    division.title = division.narrowTitle = QStringLiteral("바이어 팀 찾기");
    division.codeHeader = QStringLiteral("팀 코드");
    division.nameHeader = QStringLiteral("팀 명");
    sbNameLookup(division);
    // F9 without a customer offers every customer's styles, as Enter does
    const queries::StylePair pair{.customerCode = TxtCust_CODE,
                                  .customerName = txtCust_NAME,
                                  .style = TXTSTYLE_NO,
                                  .po = TXTPO_NO,
                                  .day = NOWDate,
                                  .progress = CBOGUBUN,
                                  .group = CBOTG_CODE,
                                  .customerFirst = false,
                                  .narrowContains = false};
    style = queries::fnStyleLookup(pair);
    queries::sbStylePair(pair);
    queries::sbComboPairFollows(CBOTG_NAME, CBOTG_CODE);
}

void KNTQ0107_0::Form_Load()
{
    QueryFrame::Form_Load();
    SS->DblClick = [this](int col, int row) { fnTrapped([&] { SS_DblClick(col, row); }); };
}

void KNTQ0107_0::sbCombo_Init()
{
    // One statement fills both lists, so equal positions mean the same fabric group. The empty
    // code sorts first, which makes position 0 the entry for all groups. That entry is selected
    // from the table itself, so an empty table gives empty lists.
    sbCombo_FillPair(*CBOTG_CODE, *CBOTG_NAME,
                     QStringLiteral("SELECT '' AS TG_CODE, '전품목' AS TG_NAME FROM MK_TEXTILE_GROUP \r\n UNION \r\n"
                                    "SELECT LTRIM(RTRIM(TG_CODE)) AS TG_CODE, LTRIM(RTRIM(TG_NAME)) AS TG_NAME FROM MK_TEXTILE_GROUP ORDER BY TG_CODE"));
    // The order is part of the query: fnConditions passes the position on, 0 for 전체 up to 3 for
    // 보류.
    CBOGUBUN->Clear();
    for (const char* item : {"전체", "진행", "미진행", "보류"}) CBOGUBUN->AddItem(QString::fromUtf8(item));
}

void KNTQ0107_0::sbForm_Default()
{
    NOWDate->setText(platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")));
    // the customer first: its change empties the style pair
    for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTPO_NO, TxtOut_Com, TxtOut_Name, TXTBUY_CODE, TXTBUY_NAME, txtDIV_CODE, txtDIV_NAME}) {
        b->setText({});
        b->setModified(false);
    }
    txtCHIM_CNT->setText(QStringLiteral("0"));
    // Guards against lists without entries. Code and name are both set so that they stay on the
    // same group.
    if (CBOTG_CODE->ListCount() > 0) {
        CBOTG_CODE->setListIndex(0);
        CBOTG_NAME->setListIndex(0);
    }
    CBOGUBUN->setListIndex(0);
    OPTK->setValue(true);
}

// Reads the codes rather than the names, so a name without a resolved code does not narrow the
// query. With no progress chosen the list gives -1, which becomes 0, the entry for all. An empty
// needle count also becomes 0.
reports::NoticeLogConditions KNTQ0107_0::fnConditions() const
{
    reports::NoticeLogConditions c;
    c.day = NOWDate->Text().trimmed();
    c.customer = trimmed(TxtCust_CODE);
    c.fabricGroup = CBOTG_CODE->Text().trimmed();
    c.progress = std::max(0, CBOGUBUN->ListIndex());
    c.po = trimmed(TXTPO_NO);
    c.buyer = trimmed(TXTBUY_CODE);
    c.division = trimmed(txtDIV_CODE);
    c.needles = txtCHIM_CNT->Text().trimmed().isEmpty() ? 0 : txtCHIM_CNT->Value();
    c.shipTo = trimmed(TxtOut_Com);
    c.amounts = !OPTK->Value();
    return c;
}

// Unsaved memos are asked about before anything changes. Names are then resolved into codes ahead
// of the base query, since the conditions see only the codes.
void KNTQ0107_0::Data_Query()
{
    if (!fnConfirmUnsaved()) return;
    // the style is not looked up here: a style typed and not looked up leaves its PO empty
    for (const NameLookup* l : {&customer, &shipTo, &division, &buyer}) fnResolveName(*l);
    QueryFrame::Data_Query();
}

void KNTQ0107_0::fnDataSSQuery()
{
    if (trimmed(TxtCust_CODE).isEmpty()) {
        const int answer = platform::Dialogs::current().msgBox(QStringLiteral("전거래처로 조회하시겠습니까?"), platform::MB_YESNO,
                                                               QStringLiteral("전거래처"));
        // Cleared whatever the answer: without a code the typed name would not filter anything,
        // yet would look as if it did. On No the old log stays.
        txtCust_NAME->setText({});
        if (answer != platform::ID_YES) return;
    }
    // A statement that does not open leaves `rows_` and the grid as they were, still matching each
    // other.
    if (!fnOpenQuery(reports::fnNoticeLogStatement(fnConditions()))) return;
    const std::vector<QStringList> records = fnResultRows(kRecordFields);
    QStringList errors;
    rows_ = reports::fnNoticeLogFill(records, OPTK->Value() ? -1 : 2, &errors);
    // A figure that is no number is reported in its own box, and the log is shown all the same.
    for (const QString& e : errors) sbErrorBox(fnWorkText({"숫자가 아닙니다: ", "Không phải là số: "}) + e);
    reports::sbNoticeLogShow(*SS, rows_);
    msMode = QStringLiteral("조회");
}

// A copy of `rows_` with the memo texts now in the grid. Grid columns count from 1 and `cells`
// from 0, hence kMemo - 1. The bound on MaxRows keeps it from reading rows the grid does not have.
std::vector<reports::NoticeLogRow> KNTQ0107_0::fnGridRows() const
{
    std::vector<reports::NoticeLogRow> rows = rows_;
    for (std::size_t i = 0; i < rows.size() && int(i) < SS->MaxRows(); ++i) rows[i].cells[kMemo - 1] = SS->GetText(kMemo, int(i) + 1);
    return rows;
}

void KNTQ0107_0::Data_Insert()
{
    // One question: the unsaved-memo question over a typed memo (its Yes or No already says the
    // log may be emptied), else the reset question over a shown log.
    if (!fnConfirmResetOnce(*this, !msMode.isEmpty() && msMode != QStringLiteral("추가"))) return;
    // Emptied together with the grid, so a double click on the blank row finds no record behind
    // it.
    rows_.clear();
    QueryFrame::Data_Insert();
    SS->markEditsSaved();
}

// Sends only memos that differ from what was read. Any refusal or failure returns before `rows_`
// is touched, so the typed texts still count as changed and can be saved again.
void KNTQ0107_0::Data_Save()
{
    // Takes over the text of a cell still being edited; without it the last memo typed would be
    // missing from the rows read next.
    SS->commitEditors();
    const std::vector<reports::NoticeLogRow> grid = fnGridRows();
    std::vector<orders::RoundMemo> memos;
    for (const orders::RoundMemo& m : reports::fnNoticeLogMemos(grid))
        if (m.changed()) memos.push_back(m);
    // Checked over the whole list before writing, so one memo that is too long stops the save with
    // nothing written.
    const QString tooLong = orders::fnRoundMemoSizeRefusal(*session(), memos);
    if (!tooLong.isEmpty()) {
        platform::Dialogs::current().msgBox(tooLong, platform::MB_EXCLAMATION, gsMsgSaveFailTitle());
        return;
    }
    const orders::RoundMemoWrite saved = orders::fnSaveRoundMemos(*session(), memos);
    if (saved.outcome != orders::RoundMemoWrite::Saved) {
        const QString why = saved.outcome == orders::RoundMemoWrite::Failed ? gsMsgNotSaved() : orders::fnRoundMemoRefusalText(saved);
        platform::Dialogs::current().msgBox(why, platform::MB_OK, gsMsgSaveFailTitle());
        return;
    }
    // what was saved is now what the query read: a second save sends nothing again
    for (std::size_t i = 0; i < rows_.size() && i < grid.size(); ++i) {
        rows_[i].cells[kMemo - 1] = grid[i].cell(kMemo);
        // `memoRead` is the text later edits are compared with. It is held trimmed, and only line
        // rows have it renewed.
        if (rows_[i].kind == reports::NoticeLogRow::Line) rows_[i].memoRead = grid[i].cell(kMemo).trimmed();
    }
    sbMarkSaved();
    platform::Dialogs::current().msgBox(gsMsgSaved(), platform::MB_OK, gsMsgSavedTitle());
}

// The column decides which report is asked for, and some give none. Clicks on the heading (row 0)
// or on the blank row of an empty log do nothing.
void KNTQ0107_0::SS_DblClick(int col, int row)
{
    if (row < 1 || row > int(rows_.size())) return;
    SS->SetActiveCell(col, row);
    const reports::NoticeLogPrintValues v{NOWDate->Text(), TXTSTYLE_NO->Text(), gsUserName,
                                          gfrmMain ? gfrmMain->StsBar->PanelText(3) : QString()};
    QString error;
    // Takes the row from fnGridRows, not `rows_`, so a memo typed but not yet saved reaches the
    // print.
    const auto request = reports::fnNoticeLogPrint(col, fnGridRows()[std::size_t(row - 1)], v, &error);
    if (!error.isEmpty()) sbErrorBox(error);
    if (request) {
        sbMousePointer_Wait();
        fnReport_Preview(*request, 0);
    }
    // Outside the condition, so the pointer is put back whether or not a report was shown.
    sbMousePointer_Default();
}

/*
 * Registers yarn that comes back from the knitting floor, line by line against the document it was
 * issued on. The upper grid SS shows the issue lines and the lower grid SS1 the returns; the two
 * are linked by comparing their leading columns, not by a stored row number. A new return starts
 * from an issue picked in Data_Find1, a stored one is opened by Data_Query. SS1_Fill copies an
 * issue line's keys down, SS1_CountCheck carries the returned boxes and weight back up. msMode
 * records whether a stored document is open, which Data_Save and Data_del go by.
 */
#include "yarn/KNTI0218.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/function_keys.h"
#include "app/globals.h"
#include "app/messages.h"
#include "controls/date_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread_inhouse.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/text_box.h"
#include "data/date_window.h"
#include "data/finders.h"
#include "data/form_save.h"
#include "data/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "masters/masters_util.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "yarn/floor_return.h"
#include "yarn/grid_heads.h"

namespace {

// The order is that of the line query in sbLoadIssue, whose field c - 1 goes into column c.
// Columns of width 0 carry keys for the save.
const yarn::GridHead kIssueColumns[] = {
    {"송장번호", 12}, {"원사코드", 0}, {"원사명", 16}, {"원사투입일", 12}, {"입고처코드", 0}, {"입고처", 12}, {"BRAND", 12},
    {"LOT NO", 12},  {"투입BOX", 8},  {"BOX 수", 8},  {"총중량(kg)", 10}, {"창고코드", 0},  {"블럭코드", 0}, {"BLOCK", 10},
    {"잔사여부", 4},  {"PO_NO", 0},    {"거래처", 0},  {"YARN_CODE", 0},  {"방직명코드", 0},
};
// The first 14 columns stand where they do in the issue grid, which lets SS1_Fill and
// sameIssueLine use one column number for both. Column 15 there becomes four columns here (box and
// weight, then the pair again), so the keys that follow sit three places further right.
const yarn::GridHead kReturnColumns[] = {
    {"송장번호", 0}, {"원사코드", 0}, {"원사명", 33}, {"원사투입일", 0}, {"입고처코드", 0}, {"입고처", 15}, {"BRAND", 15},
    {"LOT NO", 15}, {"투입BOX", 0},  {"BOX 수", 0},  {"총중량(Kg)", 0}, {"창고코드", 0},  {"블럭코드", 0}, {"BLOCK", 12},
    {"BOX수", 12},  {"BOX 중량(kg)", 15}, {"BOX 수", 0}, {"BOX 중량(kg)", 0}, {"PO_NO", 0}, {"거래처", 0}, {"원사코드", 0},
    {"방직명코드", 0}, {"JANSA_YN", 0},
};

void info(const QString& text, const QString& title) { platform::Dialogs::current().msgBox(text, platform::MB_OK, title); }

// First field of the first row, trimmed. A failed query and one without rows both give an empty
// text, so the caller cannot tell them apart. The result is closed either way, leaving the session
// free.
QString one(db::DbSession& s, const QString& sql, const std::vector<db::Value>& p = {})
{
    QString v;
    if (s.OpenResult(sql, p) && !s.EOF()) v = s.GData(0).trimmed();
    s.MClose();
    return v;
}

} // namespace

KNTI0218::KNTI0218() : Screen(QStringLiteral("KNTI0218"))
{
    setCaption(QStringLiteral("현장원사 반입 등록"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_DELETE, BTN_EXIT});
    auto* head = new xPanel(this);
    auto* upper = new xPanel(this);
    auto* lower = new xPanel(this);
    const auto text = [head](const char* name) { return masters::fnTextBox(head, QString::fromLatin1(name), 0); };
    TXTPAPER_NO = text("TXTPAPER_NO");
    DATIPGO_DATE = new dDate(head);
    DATIPGO_DATE->setObjectName(QStringLiteral("DATIPGO_DATE"));
    TXTPO_NO = text("TXTPO_NO");
    TXTSTYLE_NO = text("TXTSTYLE_NO");
    TxtCust_CODE = text("TxtCust_CODE");
    txtCust_NAME = text("txtCust_NAME");
    txtWS_NAME = text("txtWS_NAME");
    TXTWS_SERL = text("TXTWS_SERL");
    TXTNAME_NO = text("TXTNAME_NO");
    TXTGUBUN_NAME = text("TXTGUBUN_NAME");
    TXTMACH_CODE = text("TXTMACH_CODE");
    TXTMACH_NAME = text("TXTMACH_NAME");
    TXTREQ_MAN = text("TXTREQ_MAN");
    TXTGOT_MAN = text("TXTGOT_MAN");
    txtNOTE = text("txtNOTE");
    TXTSMP_NO = text("TXTSMP_NO");
    TXTBODY_GUBUN = text("TXTBODY_GUBUN");
    txtISSUE_PAPER = text("txtISSUE_PAPER");
    txtISSUE_DATE = text("txtISSUE_DATE");
    // Out of sight but needed: the first five hold keys that go into the saved header, the last
    // two receive the pick of the document finder.
    for (cText* hidden : {TXTPO_NO, TXTWS_SERL, TXTNAME_NO, TXTSMP_NO, TXTBODY_GUBUN, txtISSUE_PAPER, txtISSUE_DATE})
        hidden->setVisible(false);
    // These are filled from a loaded document and not typed.
    for (cText* off : {TXTPAPER_NO, txtWS_NAME, TXTGUBUN_NAME, TxtCust_CODE, txtCust_NAME}) off->setEnabled(false);
    TXTSTYLE_NO->setIsdicbtn(true);
    TXTMACH_NAME->setIsdicbtn(true);
    auto* form = new QGridLayout(head);
    form->setContentsMargins(12, 8, 12, 8);
    masters::sbFormRow(form, 0, 0, QStringLiteral("송장번호"), TXTPAPER_NO);
    masters::sbFormRow(form, 0, 1, QStringLiteral("반입일자"), DATIPGO_DATE);
    masters::sbFormRow(form, 0, 2, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    masters::sbFormRow(form, 0, 3, QStringLiteral("거래처명"), masters::fnPairBox(head, TxtCust_CODE, txtCust_NAME, 60));
    masters::sbFormRow(form, 1, 0, QStringLiteral("원단명"), txtWS_NAME);
    masters::sbFormRow(form, 1, 1, QStringLiteral("콤보명"), TXTGUBUN_NAME);
    masters::sbFormRow(form, 1, 2, QStringLiteral("호      기"), masters::fnPairBox(head, TXTMACH_CODE, TXTMACH_NAME, 60));
    masters::sbFormRow(form, 1, 3, QStringLiteral("반입요청자"), TXTREQ_MAN);
    masters::sbFormRow(form, 2, 0, QStringLiteral("창고인수자"), TXTGOT_MAN);
    masters::sbFormRow(form, 2, 1, QStringLiteral("비      고"), txtNOTE);
    // All seven can share one cell, since none of them is visible.
    for (cText* hidden : {TXTPO_NO, TXTWS_SERL, TXTNAME_NO, TXTSMP_NO, TXTBODY_GUBUN, txtISSUE_PAPER, txtISSUE_DATE})
        form->addWidget(hidden, 3, 0);

    SS = new sSpread(upper);
    SS->setObjectName(QStringLiteral("SS"));
    SS1 = new sSpread(lower);
    SS1->setObjectName(QStringLiteral("SS1"));
    // Both panels get the same build: a caption over a grid that takes the spare height.
    for (auto [panel, grid, caption] : {std::tuple{upper, SS, "투입 내역"}, std::tuple{lower, SS1, "반입 내역"}}) {
        auto* l = new QVBoxLayout(panel);
        l->setContentsMargins(12, 6, 12, 6);
        l->addWidget(new QLabel(QString::fromUtf8(caption), panel));
        l->addWidget(grid, 1);
    }
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(head);
    outer->addWidget(upper, 2);
    outer->addWidget(lower, 3);

    yarn::sbGridHeads(*SS, kIssueColumns);
    SS->setColHeaderRows(1);
    for (int c = 1; c <= kIssueCols; ++c) {
        if (c == kTuip || c == kBoxSum) sbSSCellFloatType(*SS, c, {}, 8, 0);
        if (c == kKgSum) sbSSCellFloatType(*SS, c, {}, 8, 2);
        if (c == kResidual) sbSSCellCheckType(*SS, c);
        // Locks up to the block name only, so the residual tick in the issue grid stays open to
        // the user.
        if (c <= kBlName) sbSSColLock(*SS, c, QColor(255, 255, 192));
    }
    yarn::sbGridHeads(*SS1, kReturnColumns);
    SS1->setColHeaderRows(1);
    for (int c = 1; c <= kReturnCols; ++c) {
        if (c == kBox || c == kOldBox) sbSSCellFloatType(*SS1, c, {}, 10, 0);
        if (c == kKg || c == kOldKg) sbSSCellFloatType(*SS1, c, {}, 10, 2);
        // Leaves block name, box count and box weight open for typing; the columns before them
        // come from the issue line.
        if (c <= 13) sbSSColLock(*SS1, c, QColor(255, 255, 192));
    }
    SS->Click = [this](int, int row) { SS_Click(row); };
    // A click offers the active row for filling; SS1_Fill itself leaves a row that already has its
    // issue keys alone.
    SS1->Click = [this](int, int) { SS1_Fill(SS1->ActiveRow()); };
    SS1->KeyDown = [this](int& key, int) {
        if (key != vbKeyReturn) return;
        const int row = SS1->ActiveRow();
        // The fill has to precede the block lookup: it writes the issue line's own block into the
        // row and would undo a block chosen before it.
        SS1_Fill(row);
        if (SS1->ActiveCol() == kBlName) SS1_BlockLookup(row);
        // Enter in the weight of the last row opens the next one and moves to its block, so
        // several returns can be keyed in without the mouse.
        if (row == SS1->MaxRows() && SS1->ActiveCol() == kKg) {
            SS1->setMaxRows(row + 1);
            SS1->SetActiveCell(kBlName, row + 1);
        }
    };
    // Checked on each key release, so a count that is too high is caught while the user is still
    // in the cell.
    SS1->KeyUp = [this](int&, int) { SS1_CountCheck(); };
    TXTSTYLE_NO->FindRequest = [this] { Data_Find1(); };
    TXTSTYLE_NO->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9 || key == vbKeyReturn) Data_Find1();
    };
    const auto machine = [this] {
        fnCodeFind(QStringLiteral("호기 찾기 "), QStringLiteral("MK_MACHINE"), QStringLiteral("MACH_CODE"), QStringLiteral("MACH_NAME"),
                   QStringLiteral("USE_YN = 'Y'"), QStringLiteral("A"), TXTMACH_CODE, QStringLiteral("호기코드"), 9,
                   QStringLiteral("호기명"), 27, TXTMACH_NAME, true);
    };
    TXTMACH_NAME->FindRequest = machine;
    TXTMACH_NAME->KeyDown = [machine](int& key, int) {
        if (key == vbKeyF9) machine();
    };
    TXTMACH_CODE->KeyDown = [this](int& key, int) {
        if (key == vbKeyReturn)
            fnCodeToName(*TXTMACH_CODE, *TXTMACH_NAME, QStringLiteral("MK_MACHINE"), QStringLiteral("MACH_CODE"), QStringLiteral("MACH_NAME"), 1);
    };
}

void KNTI0218::Form_Load() { Data_Insert(); }

// Puts the screen into the state for a new return. The date has to be enabled again because
// fnDataQuery locks it, and the mode set back, or the next save would be taken as a change to the
// document opened before.
void KNTI0218::Data_Insert()
{
    for (cText* b : {TXTPAPER_NO, TXTPO_NO, TXTSTYLE_NO, TxtCust_CODE, txtCust_NAME, txtWS_NAME, TXTWS_SERL, TXTNAME_NO, TXTGUBUN_NAME,
                     TXTMACH_CODE, TXTMACH_NAME, TXTREQ_MAN, TXTGOT_MAN, txtNOTE, TXTSMP_NO, TXTBODY_GUBUN})
        b->setText({});
    DATIPGO_DATE->setEnabled(true);
    DATIPGO_DATE->setText(platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")));
    for (sSpread* g : {SS, SS1}) {
        g->setMaxRows(0);
        g->setMaxRows(1);
    }
    msMode = gsModeInsert;
}

void KNTI0218::Data_Find1()
{
    // The issue documents of the customer (when chosen) of the last two months before the return date.
    const QDate date = QDate::fromString(DATIPGO_DATE->Text().trimmed(), QStringLiteral("yyyy/MM/dd"));
    // Dates are compared as yyyy/MM/dd text, which sorts in calendar order.
    QString where = QStringLiteral("OUT_DATE <= ") + fnSqlStr(DATIPGO_DATE->Text().trimmed());
    // A date that cannot be read only drops the lower bound. addMonths stays within the month, so
    // a return on 30 April reaches back to the last day of February.
    if (date.isValid()) where += QStringLiteral(" AND OUT_DATE >= ") + fnSqlStr(date.addMonths(-2).toString(QStringLiteral("yyyy/MM/dd")));
    if (!TxtCust_CODE->Text().trimmed().isEmpty()) where += QStringLiteral(" AND COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed());
    // Emptied beforehand, so that any text after the finder closes means a document was picked.
    txtISSUE_PAPER->setText({});
    fnCodeFind(QStringLiteral("투입 송장 찾기"), QStringLiteral("MK_INPUT_PAPER"), QStringLiteral("PAPER_NO"), QStringLiteral("OUT_DATE"),
               where, QStringLiteral("A"), txtISSUE_PAPER, QStringLiteral("송장번호"), 14, QStringLiteral("투입일자"), 12, txtISSUE_DATE, true);
    if (!txtISSUE_PAPER->Text().trimmed().isEmpty()) sbLoadIssue(txtISSUE_PAPER->Text().trimmed(), txtISSUE_DATE->Text().trimmed());
}

// Loads an issue document, found by number and issue date together, as the basis of a new return.
// A header that is not found leaves the form untouched. The joins are LEFT joins, so a document
// still loads when its style, worksheet or machine has no master row.
void KNTI0218::sbLoadIssue(const QString& paperNo, const QString& outDate)
{
    db::DbSession s(gobjConnHolder->Connection());
    const std::vector<db::Value> key{paperNo.toStdString(), outDate.toStdString()};
    if (!s.OpenResult(QStringLiteral(
                          "SELECT H.PO_NO, J.STYLE_NO, H.COM_CODE, C.SNAME, W.WS_NAME, H.WS_SERL, H.NAME_NO, P.GUBUN_NAME, H.MACH_CODE, "
                          "M.MACH_NAME, ISNULL(H.SMP_NO, ''), ISNULL(H.BODY_GUBUN, '') FROM MK_INPUT_PAPER H "
                          "LEFT JOIN MK_JSTYLE J ON J.PO_NO = H.PO_NO AND J.COM_CODE = H.COM_CODE LEFT JOIN TSL15 C ON C.CODE = H.COM_CODE "
                          "LEFT JOIN MK_WORKSHEET W ON W.PO_NO = H.PO_NO AND W.COM_CODE = H.COM_CODE AND W.WS_SERL = H.WS_SERL "
                          "LEFT JOIN MK_WS_PATTERN P ON P.PO_NO = H.PO_NO AND P.COM_CODE = H.COM_CODE AND P.WS_SERL = H.WS_SERL "
                          "AND P.NAME_NO = H.NAME_NO LEFT JOIN MK_MACHINE M ON M.MACH_CODE = H.MACH_CODE "
                          "WHERE H.PAPER_NO = ? AND H.OUT_DATE = ?"),
                      key)
        || s.EOF()) {
        s.MClose();
        return;
    }
    cText* boxes[] = {TXTPO_NO, TXTSTYLE_NO, TxtCust_CODE, txtCust_NAME, txtWS_NAME, TXTWS_SERL, TXTNAME_NO, TXTGUBUN_NAME, TXTMACH_CODE,
                      TXTMACH_NAME, TXTSMP_NO, TXTBODY_GUBUN};
    // Box i takes field i, so the array above and the SELECT list have to change together.
    for (int i = 0; i < 12; ++i) boxes[i]->setText(s.GData(i).trimmed());
    // The same session runs the line query next, so the header's result is closed first.
    s.MClose();
    // One row per issue line, its boxes summed over the blocks it was issued from.
    if (!s.OpenResult(QStringLiteral(
                          "SELECT L.PAPER_NO, L.YARN_CODE, Y.YARN_NAME, L.OUT_DATE, L.IPGO_COM, T.SNAME, L.BRAND, L.LOT_NO, SUM(L.BOX_CNT), "
                          "0, 0, MIN(L.CG_CODE), MIN(L.BL_CODE), MIN(B.BL_NAME), 0, L.PO_NO, L.COM_CODE, L.YARN_CODE, MIN(L.PASS_COM) "
                          "FROM MK_YI_CONTENT L LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = L.YARN_CODE LEFT JOIN TSL15 T ON T.CODE = L.IPGO_COM "
                          "LEFT JOIN MK_BLOCK B ON B.CG_CODE = L.CG_CODE AND B.BL_CODE = L.BL_CODE WHERE L.PAPER_NO = ? AND L.OUT_DATE = ? "
                          "GROUP BY L.PAPER_NO, L.YARN_CODE, Y.YARN_NAME, L.OUT_DATE, L.IPGO_COM, T.SNAME, L.BRAND, L.LOT_NO, L.PO_NO, "
                          "L.COM_CODE ORDER BY L.YARN_CODE, L.LOT_NO"),
                      key))
        return;
    SS->setMaxRows(0);
    // A document without lines still shows one blank row.
    SS->setMaxRows(std::max(1, s.RecordCount()));
    // The query delivers 0 for the returned boxes, the returned weight and the residual tick;
    // SS1_CountCheck fills the first two and the user sets the third.
    for (int r = 1; !s.EOF(); s.MoveNext(), ++r)
        for (int c = 1; c <= kIssueCols; ++c) SS->SetText(c, r, s.GData(c - 1).trimmed());
    s.MClose();
    // Return lines entered against the previous issue no longer have a matching line above, so the
    // lower grid starts over.
    SS1->setMaxRows(0);
    SS1->setMaxRows(1);
}

// Two rows belong together when all columns from the document number to the lot agree. The block
// is not compared, so yarn put back into another block still finds its issue line. Two blank rows
// would also count as equal, which is why callers test the return row's document number first.
bool KNTI0218::sameIssueLine(int issueRow, int returnRow) const
{
    for (int c = 1; c <= kLot; ++c)
        if (SS->GetText(c, issueRow).trimmed() != SS1->GetText(c, returnRow).trimmed()) return false;
    return true;
}

// Narrows the lower grid to the returns of one issue line plus rows not yet filled. The others are
// only hidden: they are still counted and saved. If rows 1 to 3 all belong to other lines, they
// vanish and a blank row 4 is added for entry.
void KNTI0218::SS_Click(int row)
{
    if (row < 1) return;
    int shown = 0;
    for (int r = SS1->MaxRows(); r >= 1; --r) {
        const bool show = SS1->GetText(kPaper, r).trimmed().isEmpty() || sameIssueLine(row, r);
        SS1->Row = r;
        SS1->setRowHidden(!show);
        shown += show;
    }
    if (shown == 0) SS1->setMaxRows(SS1->MaxRows() + 1);
}

// Gives a blank return row the keys of the active issue line. A row that already has a document
// number is skipped, so clicking or pressing Enter again never overwrites what was typed, and a
// blank issue row is not copied.
void KNTI0218::SS1_Fill(int row)
{
    const int from = SS->ActiveRow();
    if (row < 1 || from < 1 || !SS1->GetText(kPaper, row).trimmed().isEmpty() || SS->GetText(kPaper, from).trimmed().isEmpty()) return;
    for (int c = 1; c <= kBlName; ++c) SS1->SetText(c, row, SS->GetText(c, from).trimmed());
    // Issue columns 16 to 19 land in 19 to 22 here; the residual column between the two copied
    // ranges is left out, as the save reads it from the issue grid.
    for (int c = kPoNo; c <= kPassCom; ++c) SS1->SetText(c + 3, row, SS->GetText(c, from).trimmed());
}

// Settles the block a return goes to. A typed name that leads to exactly one block is taken
// without asking, anything else opens the finder. The blocks of the other rows, hidden ones
// included, go into both conditions.
void KNTI0218::SS1_BlockLookup(int row)
{
    QStringList used;
    for (int r = 1; r <= SS1->MaxRows(); ++r)
        if (r != row) used << SS1->GetText(kBlName, r);
    const QString typed = SS1->GetText(kBlName, row).trimmed();
    db::DbSession s(gobjConnHolder->Connection());
    if (!typed.isEmpty() && s.OpenResult(QStringLiteral("SELECT CG_CODE, BL_CODE, RTRIM(BL_NAME) FROM MK_BLOCK WHERE ")
                                         + yarn::fnReturnBlockWhere(typed, used, true))) {
        if (s.RecordCount() == 1 && !s.GData(0).trimmed().isEmpty()) {
            // Relies on warehouse code, block code and block name being neighbouring columns in
            // the order of the SELECT list.
            for (int c = 0; c < 3; ++c) SS1->SetText(kCg + c, row, s.GData(c).trimmed());
            s.MClose();
            return;
        }
        s.MClose();
    }
    // With the name erased, the codes of the former block go too, so they cannot survive a finder
    // closed without a pick.
    if (typed.isEmpty()) {
        SS1->SetText(kCg, row, {});
        SS1->SetText(kBl, row, {});
    }
    fnCodeFind_Dic(*SS1, QStringLiteral("자료찾기"), QStringLiteral("MK_BLOCK"), QStringLiteral("BL_CODE"), QStringLiteral("RTRIM(BL_NAME)"),
                   yarn::fnReturnBlockWhere(typed, used, false), QStringLiteral("A"), kBl, row, QStringLiteral("블럭코드"), 10,
                   QStringLiteral("BLOCK"), 12, kBlName, true);
    // The finder returns only block code and name, so the warehouse code is looked up from the
    // pair. Without a match it becomes empty.
    const QString cg = one(s, QStringLiteral("SELECT CG_CODE FROM MK_BLOCK WHERE BL_CODE = ? AND RTRIM(BL_NAME) = ?"),
                           {SS1->GetText(kBl, row).trimmed().toStdString(), SS1->GetText(kBlName, row).trimmed().toStdString()});
    SS1->SetText(kCg, row, cg);
}

// Compares the boxes returned on the active issue line with those issued, and shows the sums in
// the upper grid. True also means there was nothing to check: no issue line, or the cursor outside
// box count and weight.
bool KNTI0218::SS1_CountCheck()
{
    const int issue = SS->ActiveRow();
    if (issue < 1 || SS->GetText(kPaper, issue).trimmed().isEmpty() || (SS1->ActiveCol() != kBox && SS1->ActiveCol() != kKg)) return true;
    double boxes = 0, kg = 0;
    for (int r = 1; r <= SS1->MaxRows(); ++r) {
        if (SS1->GetText(kPaper, r).trimmed().isEmpty() || !sameIssueLine(issue, r)) continue;
        boxes += fnSSGetValue(*SS1, kBox, r);
        // The weight is per box. Returns of 2 boxes at 20.5 kg and 1 box at 18 kg make 3 boxes and
        // 59.00 kg.
        kg += fnSSGetValue(*SS1, kBox, r) * fnSSGetValue(*SS1, kKg, r);
    }
    // Returning all boxes is allowed: with 10 issued, 10 pass and 11 are refused.
    if (fnSSGetValue(*SS, kTuip, issue) < boxes) {
        info(QStringLiteral("입고한 BOX 보다 잔사 BOX가 많을수 없습니다. "), QStringLiteral("BOX 수초과"));
        // Empties the cell just typed in and returns before the sums are written, so the upper
        // grid keeps the figures of the last accepted count.
        SS1->SetText(SS1->ActiveCol(), SS1->ActiveRow(), {});
        SS1->setFocus();
        return false;
    }
    SS->SetText(kKgSum, issue, QString::number(kg, 'f', 2));
    SS->SetText(kBoxSum, issue, QString::number(qint64(boxes)));
    return true;
}

// Gathers header and return lines, asks for confirmation and lets fnSaveFloorReturn store them.
// Rows hidden by SS_Click are included. Any failure or refusal leaves the form as it is.
void KNTI0218::Data_Save()
{
    auto& dialogs = platform::Dialogs::current();
    if (!fnCheckDateWindow(DATIPGO_DATE->Text().trimmed(), 0, 0, gsMsgSaveWord())) return;
    // Filled by position, so the order has to follow the fields of FloorReturnHeader.
    yarn::FloorReturnHeader h{TXTPAPER_NO->Text(), DATIPGO_DATE->Text(), TXTPO_NO->Text(), TxtCust_CODE->Text(), TXTWS_SERL->Text(),
                              TXTNAME_NO->Text(), TXTMACH_CODE->Text(), TXTSMP_NO->Text(), TXTBODY_GUBUN->Text(), TXTREQ_MAN->Text(),
                              TXTGOT_MAN->Text(), txtNOTE->Text()};
    std::vector<yarn::ReturnLine> lines;
    for (int r = 1; r <= SS1->MaxRows(); ++r) {
        const auto t = [&](int c) { return SS1->GetText(c, r).trimmed(); };
        // No document number means the row was never filled from an issue line, such as the blank
        // row kept for entry.
        if (t(kPaper).isEmpty()) continue;
        yarn::ReturnLine l;
        l.yiPaperNo = t(kPaper);
        l.outDate = t(kOutDate);
        // The separate key column is preferred; the yarn code in the leading columns stands in
        // when it is blank.
        l.yarnCode = t(kRYarnCode).isEmpty() ? t(kYarnCode) : t(kRYarnCode);
        l.ipgoCom = t(kIpgoCom);
        l.passCom = t(kRPassCom);
        l.brand = t(kBrand);
        l.lotNo = t(kLot);
        l.poNo = t(kRPoNo);
        l.comCode = t(kRComCode);
        l.cgCode = t(kCg);
        l.blCode = t(kBl);
        l.box = t(kBox);
        l.kg = t(kKg);
        // Read from the grid's second weight column, which SS1_Fill does not write, so a line
        // added by hand has it blank.
        l.storedKg = t(kOldKg);
        l.storedResidual = t(kOldResidual) == QLatin1String("Y");
        // The line's own issue line: the one in its block first.
        int issue = 0;
        for (int i = 1; i <= SS->MaxRows() && !issue; ++i)
            if (sameIssueLine(i, r) && SS->GetText(kBl, i).trimmed() == l.blCode) issue = i;
        // Yarn issued from one block and returned to another has no row in its own block; then the
        // first row with the same keys is taken. A found row ends either loop.
        for (int i = 1; i <= SS->MaxRows() && !issue; ++i)
            if (sameIssueLine(i, r)) issue = i;
        // The tick belongs to the issue line and reads "1" when set. A return without an issue
        // line in the grid keeps the flag it was stored with.
        l.residual = issue ? SS->GetText(kResidual, issue).trimmed() == QLatin1String("1") : l.storedResidual;
        lines.push_back(l);
    }
    // Decides both the wording of the question and whether the save is told that the document
    // already exists.
    const bool stored = msMode == gsModeQuery;
    if (dialogs.msgBox(stored ? QStringLiteral("자료를 수정하시겠습니까?") : QStringLiteral("자료를 입력하시겠습니까?"), platform::MB_YESNO,
                       QStringLiteral("자료입력"))
        != platform::ID_YES) {
        // Only a declined change gets the notice; declining a new entry ends without one.
        if (stored) dialogs.msgBox(gsMsgNotSaved(), platform::MB_EXCLAMATION, QStringLiteral("저장 오류"));
        return;
    }
    db::DbSession s(gobjConnHolder->Connection());
    QString paper;
    const yarn::Outcome o = yarn::fnSaveFloorReturn(s, h, lines, stored, platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")),
                                                    gsUserCode, &paper);
    if (!o.ok) {
        dialogs.msgBox(o.text, platform::MB_OK, o.title);
        // Adds the general notice that nothing was saved, unless the outcome's title already says
        // so.
        if (o.title != QLatin1String("저장 오류")) dialogs.msgBox(gsMsgNotSaved(), platform::MB_EXCLAMATION, QStringLiteral("저장 오류"));
        return;
    }
    dialogs.msgBox(gsMsgSaved(), platform::MB_OK, gsMsgSavedTitle());
    Data_Insert();
}

// Lists the stored returns of exactly the date in the box. The finder's target boxes are those
// Data_Find1 uses, so here they hold a return's number and date, not an issue's.
void KNTI0218::Data_Query()
{
    txtISSUE_PAPER->setText({});
    QString where = QStringLiteral("IPGO_DATE = ") + fnSqlStr(DATIPGO_DATE->Text().trimmed());
    fnCodeFind(QStringLiteral("자료찾기"), QStringLiteral("MK_JANSA"), QStringLiteral("PAPER_NO"), QStringLiteral("IPGO_DATE"), where,
               QStringLiteral("A"), txtISSUE_PAPER, QStringLiteral("송장번호"), 14, QStringLiteral("반입일자"), 12, txtISSUE_DATE, true);
    if (!txtISSUE_PAPER->Text().trimmed().isEmpty()) fnDataQuery(txtISSUE_PAPER->Text().trimmed(), txtISSUE_DATE->Text().trimmed());
}

// Opens a stored return: header, then mode, then both grids. If the header is not found, form and
// mode stay as they were.
void KNTI0218::fnDataQuery(const QString& paperNo, const QString& date)
{
    db::DbSession s(gobjConnHolder->Connection());
    const std::vector<db::Value> key{paperNo.toStdString(), date.toStdString()};
    if (!s.OpenResult(QStringLiteral(
                          "SELECT H.PAPER_NO, H.IPGO_DATE, H.PO_NO, J.STYLE_NO, H.COM_CODE, C.SNAME, W.WS_NAME, H.NAME_NO, P.GUBUN_NAME, "
                          "H.MACH_CODE, M.MACH_NAME, H.REQ_MAN, H.GOT_MAN, H.NOTE, H.WS_SERL, ISNULL(H.SMP_NO, ''), "
                          "ISNULL(H.BODY_GUBUN, '') FROM MK_JANSA H LEFT JOIN MK_JSTYLE J ON J.PO_NO = H.PO_NO AND J.COM_CODE = H.COM_CODE "
                          "LEFT JOIN TSL15 C ON C.CODE = H.COM_CODE LEFT JOIN MK_WORKSHEET W ON W.PO_NO = H.PO_NO AND W.COM_CODE = H.COM_CODE "
                          "AND W.WS_SERL = H.WS_SERL LEFT JOIN MK_WS_PATTERN P ON P.PO_NO = H.PO_NO AND P.COM_CODE = H.COM_CODE "
                          "AND P.WS_SERL = H.WS_SERL AND P.NAME_NO = H.NAME_NO LEFT JOIN MK_MACHINE M ON M.MACH_CODE = H.MACH_CODE "
                          "WHERE H.PAPER_NO = ? AND H.IPGO_DATE = ?"),
                      key)
        || s.EOF()) {
        s.MClose();
        return;
    }
    // The sample keys come with the header, so a later save never writes those of an earlier pick.
    cText* boxes[] = {TXTPAPER_NO, nullptr, TXTPO_NO, TXTSTYLE_NO, TxtCust_CODE, txtCust_NAME, txtWS_NAME, TXTNAME_NO, TXTGUBUN_NAME,
                      TXTMACH_CODE, TXTMACH_NAME, TXTREQ_MAN, TXTGOT_MAN, txtNOTE, TXTWS_SERL, TXTSMP_NO, TXTBODY_GUBUN};
    for (int i = 0; i < 17; ++i)
        if (boxes[i]) boxes[i]->setText(s.GData(i).trimmed());
    DATIPGO_DATE->setText(s.GData(1).trimmed());
    // The date is part of the key the document is found by. Locked, it keeps a later change or
    // deletion on the document that was opened.
    DATIPGO_DATE->setEnabled(false);
    s.MClose();
    msMode = gsModeQuery;
    // The int() casts give both tuples the same type, which the braced list needs to loop over
    // them.
    for (auto [grid, sql, cols] : {std::tuple{SS, yarn::fnFloorReturnIssueLinesSql(), int(kIssueCols)},
                                   std::tuple{SS1, yarn::fnFloorReturnLinesSql(), int(kReturnCols)}}) {
        if (!s.OpenResult(sql, key)) return;
        grid->setMaxRows(0);
        grid->setMaxRows(std::max(1, s.RecordCount()));
        // Stops at the shorter of grid and result, so columns the query does not deliver stay
        // blank.
        for (int r = 1; !s.EOF(); s.MoveNext(), ++r)
            for (int c = 1; c <= cols && c <= s.FieldCount(); ++c) grid->SetText(c, r, s.GData(c - 1).trimmed());
        s.MClose();
    }
    // The active row is set first, because SS1_Fill and SS1_CountCheck take their issue line from
    // it; the call below then shows the returns of that line.
    SS->SetActiveCell(1, 1);
    SS_Click(1);
}

// Works only on a document opened by fnDataQuery. The date window is checked before the user is
// asked, so a refused date never gets as far as the question.
void KNTI0218::Data_del()
{
    auto& dialogs = platform::Dialogs::current();
    if (msMode != gsModeQuery) {
        dialogs.msgBox(QStringLiteral("삭제할 자료가 없습니다."), platform::MB_EXCLAMATION, QStringLiteral("자료삭제"));
        return;
    }
    if (!fnCheckDateWindow(DATIPGO_DATE->Text().trimmed(), 0, 0, QStringLiteral("삭제"))) return;
    if (dialogs.msgBox(gsMsg(1), platform::MB_OKCANCEL | platform::MB_QUESTION, QStringLiteral("자료삭제")) != platform::ID_OK) return;
    db::DbSession s(gobjConnHolder->Connection());
    const yarn::Outcome o = yarn::fnDeleteFloorReturn(s, TXTPAPER_NO->Text().trimmed(), DATIPGO_DATE->Text().trimmed());
    // The outcome brings its own text and title, for success and failure alike.
    dialogs.msgBox(o.text, platform::MB_OK, o.title);
}

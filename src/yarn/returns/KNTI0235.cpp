/*
 * Lists the yarn returns of a period, lets the user retype the box count of a line, and hands the
 * changed and cancelled lines to the save in one call. The lookups on customer and style settle a
 * code, fnDataSSQuery fills the grid by those codes, sbEdited turns a typed count into a weight
 * and a mark, and Data_Save collects the marked rows and lists again. The grid is the working
 * copy: column 0 and the delete column decide what is saved, and the keys and old figures are read
 * back from the same row.
 */
#include "yarn/returns/KNTI0235.h"

#include <optional>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/messages.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/feedback.h"
#include "data/date_window.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/progress_box.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "gridtools/grid_heads.h"
#include "yarn/returns/return_correction.h"
#include "yarn/typed_cells.h"

namespace {

constexpr bool kHid0235 = true; // a hidden column, at the width it is set up with
// Heads go by position, so the order here must stay that of the column numbers and of the query's
// fields. Hidden and zero-width columns still hold values, such as the codes and the old figures
// that Data_Save reads back from the row.
const gridtools::GridHead kColumnsI0235[] = {
    {"COM_CODE", 10.83, kHid0235}, {"거래처", 6},   {"STYLE NO", 12},  {"사종", 15},       {"YARN_CODE", 7.75, kHid0235},
    {"원단", 17},        {"LOT NO", 6},      {"BRAND", 8},      {"CG_CODE", 5.5, kHid0235}, {"BL_CODE", 5.5, kHid0235},
    {"BLOCK", 5},        {"IPGO_COM", 5.75, kHid0235}, {"BANSONG_COM", 5.75, kHid0235}, {"반품처", 6}, {"송장번호", 7},
    {"반품일자", 9},     {"BOX중량 (kg)", 6}, {"OUT_CNT", 7, kHid0235}, {"OUT_KG", 7, kHid0235},   {" 반품 BOX", 5},
    {"총중량(kg)", 9},   {"삭제", 2.62},     {"IPGO_COM", 0},   {"PO NO", 0},       {"SERL", 0},
};

const QString kInsertMode = QStringLiteral("추가");
// Set once a query has returned at least one line; Data_Insert tests it to know whether there are
// lines on screen to ask about.
const QString kQueryMode = QStringLiteral("조회");

// The day comes from the database rather than from the workstation, whose clock may differ.
QString today() { return data::fnDatabaseTodayText(); }

} // namespace

// Builds the condition panel and the grid panel, then sets up the columns, and last hangs the
// handlers on the boxes. The handlers outlive this constructor, so the local lambdas they use are
// captured by value; a capture by reference would dangle once it returns.
KNTI0235::KNTI0235() : Screen(QStringLiteral("KNTI0235"))
{
    setCaption(QStringLiteral("원사 반품 수정.취소 등록"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT});
    auto* top = new xPanel(this);
    top->setObjectName(QStringLiteral("xPanel1"));
    auto* bottom = new xPanel(this);
    bottom->setObjectName(QStringLiteral("xPanel2"));
    cFromDate = new dDate(top);
    cFromDate->setObjectName(QStringLiteral("cFromDate"));
    cToDate = new dDate(top);
    cToDate->setObjectName(QStringLiteral("cToDate"));
    for (dDate* d : {cFromDate, cToDate}) d->setFixedWidth(110);
    TxtCust_CODE = controls::fnTextBox(top, QStringLiteral("TxtCust_CODE"), 0);
    TxtCust_CODE->setFixedWidth(60);
    txtCust_NAME = controls::fnTextBox(top, QStringLiteral("txtCust_NAME"), 0);
    TXTPO_NO = controls::fnTextBox(top, QStringLiteral("TXTPO_NO"), 0);
    TXTPO_NO->setFixedWidth(100);
    TXTSTYLE_NO = controls::fnTextBox(top, QStringLiteral("TXTSTYLE_NO"), 0);
    for (cText* b : {txtCust_NAME, TXTSTYLE_NO}) b->setIsdicbtn(true);
    auto* period = new QWidget(top);
    auto* periodRow = new QHBoxLayout(period);
    periodRow->setContentsMargins(0, 0, 0, 0);
    periodRow->addWidget(cFromDate);
    periodRow->addWidget(new QLabel(QStringLiteral("~"), period));
    periodRow->addWidget(cToDate);
    periodRow->addStretch(1);
    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 8, 12, 8);
    controls::sbFormRow(form, 0, 0, QStringLiteral("조 회 기 간"), period);
    controls::sbFormRow(form, 0, 1, QStringLiteral("거래처명"), controls::fnPairBox(top, TxtCust_CODE, txtCust_NAME, 60));
    controls::sbFormRow(form, 0, 2, QStringLiteral("STYLE NO"), controls::fnPairBox(top, TXTPO_NO, TXTSTYLE_NO, 100));

    SS = new fpSpread(bottom);
    SS->setObjectName(QStringLiteral("SS"));
    sbSSFitColWidthOnResize(*SS);
    TXTY_BOX = controls::fnNumberBox(bottom, QStringLiteral("TXTY_BOX"), 8);
    TXTY_KG = controls::fnNumberBox(bottom, QStringLiteral("TXTY_KG"), 12, 2);
    // The totals are shown and not typed: the query, sbSS_SumNew and the reset write them.
    for (cFloat* f : {TXTY_BOX, TXTY_KG}) {
        f->setEnabled(false);
        f->setFixedWidth(110);
    }
    auto* grid = new QGridLayout(bottom);
    grid->setContentsMargins(12, 8, 12, 8);
    // The strip's buttons and labels are kept in members because sbSS_MoveStatus needs them again
    // after each change of the number of rows.
    picSS_BACK = fnRecordNavStrip(SS, kPage, cmdSS_MOVE, lblSS_COUNT, bottom);
    grid->addWidget(SS, 0, 0, 1, 3);
    grid->addWidget(picSS_BACK, 0, 3);
    grid->addWidget(TXTY_BOX, 1, 1);
    grid->addWidget(TXTY_KG, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(top);
    outer->addWidget(bottom, 1);

    // Catches a head added or dropped without its column number. It compares the count alone, so
    // two heads swapped still compile.
    static_assert(std::size(kColumnsI0235) == kCols);
    gridtools::sbGridHeads(*SS, kColumnsI0235);
    SS->setColHeaderRows(1);
    // The new count is the one column left out of the lock. The weight and the delete box of a row
    // follow from that count in sbEdited.
    for (int c = 1; c <= kCols; ++c) {
        if (c == kBoxKg || c == kOutKg || c == kNewKg) sbSSCellFloatType(*SS, c, {}, 8, 2);
        if (c == kOutCnt || c == kNewCnt) sbSSCellFloatType(*SS, c, {}, 8, 0);
        if (c == kDelete) sbSSCellCheckType(*SS, c);
        if (c != kNewCnt) sbSSColLockShade(*SS, c, QColor(252, 255, 196));
    }
    // Column 0, the row's head, holds the mark "U" by which Data_Save picks a changed line. Rows
    // below 1 are the heading and carry no mark.
    SS->Change = [this](int, int row) {
        if (row >= 1) SS->SetText(0, row, QStringLiteral("U"));
    };
    // Runs while the count is being typed, so weight and totals keep up with it; text that does
    // not yet read as a value is left alone until it does.
    SS->EditChange = [this](int col, int row) {
        if (col == kNewCnt && row >= 1 && yarn::fnTypedCellReads(*SS, col, row)) sbEdited(row);
    };

    // The two finders of the conditions.
    const auto custFinder = [this](const QString& condition) {
        fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), condition,
                   QStringLiteral("A"), TxtCust_CODE, QStringLiteral("거래처코드"), 9, QStringLiteral("거래처명"), 27, txtCust_NAME, true,
                   QStringLiteral("E"), QStringLiteral("N"));
    };
    // One filter serves the button, F9 and the lookup of a typed name, so they offer the same
    // customers.
    const QString custFilter = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
    txtCust_NAME->FindRequest = [=] { custFinder(custFilter); };
    sbNameEmptiesCode(txtCust_NAME, TxtCust_CODE);
    // Enter, and leaving a name typed without its code (the query reads the codes alone, so a name
    // left unlooked-up would list every customer or style under it).
    const auto custEnter = [=, this] {
        const QString typed = txtCust_NAME->Text().trimmed();
        // An emptied name must take its code with it, or the query would go on filtering by a
        // customer no longer shown.
        if (typed.isEmpty()) {
            TxtCust_CODE->setText({});
            return;
        }
        // First the name is looked up as typed. If that settles no code, the finder opens on names
        // beginning with it: "AB" adds the condition SNAME LIKE 'AB%'. The text was copied
        // beforehand because the lookup is handed the name box itself.
        fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), 2,
                     custFilter);
        if (TxtCust_CODE->Text().trimmed().isEmpty())
            custFinder(custFilter + QStringLiteral(" AND SNAME LIKE '") + fnSqlLikeText(typed) + QStringLiteral("%'"));
        // The finder closed without a choice: the name is cleared too, so no name stands without a
        // code, and the cursor goes back for another try.
        if (TxtCust_CODE->Text().trimmed().isEmpty()) {
            txtCust_NAME->setText({});
            txtCust_NAME->setFocus();
        }
    };
    txtCust_NAME->KeyDown = [=](int& key, int) {
        // The key is passed by reference; setting it to 0 uses F9 up here so that it is not
        // handled a second time.
        if (key == vbKeyF9) {
            key = 0;
            custFinder(custFilter);
        } else if (key == vbKeyReturn) {
            custEnter();
        }
    };
    txtCust_NAME->LostFocus = [this, custEnter] {
        // A name whose code is settled is not looked up again. After a failed lookup the name is
        // empty, so leaving the box a second time passes without opening the finder again.
        if (TxtCust_CODE->Text().trimmed().isEmpty() && !txtCust_NAME->Text().trimmed().isEmpty()) custEnter();
    };
    // A function rather than a fixed text, because the customer code can change between two uses
    // and must be read at the moment of the lookup.
    const auto styleFilter = [this] {
        return QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed()) + QStringLiteral(" AND IS_OVER = 'N'");
    };
    // The code a style settles is its PO number, which goes to TXTPO_NO. The header argument
    // changes just the heading of that column in the finder.
    const auto styleFinder = [this](const QString& condition, const QString& header) {
        fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                   condition, QStringLiteral("A"), TXTPO_NO, header, 9, QStringLiteral("STYLE NO"), 27, TXTSTYLE_NO, true,
                   QStringLiteral("N"), QStringLiteral("N"));
    };
    TXTSTYLE_NO->FindRequest = [=] { styleFinder(styleFilter(), QStringLiteral("PO NO ")); };
    sbNameEmptiesCode(TXTSTYLE_NO, TXTPO_NO);
    // Same steps as for the customer: an exact lookup, then the finder on the beginning of the
    // name, then clearing the box if no PO number was settled.
    const auto styleEnter = [=, this] {
        const QString typed = TXTSTYLE_NO->Text().trimmed();
        if (typed.isEmpty()) {
            TXTPO_NO->setText({});
            return;
        }
        fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), 2,
                     styleFilter());
        if (TXTPO_NO->Text().trimmed().isEmpty())
            styleFinder(styleFilter() + QStringLiteral(" AND STYLE_NO LIKE '") + fnSqlLikeText(typed) + QStringLiteral("%' "),
                        QStringLiteral("STYLE 코드 "));
        if (TXTPO_NO->Text().trimmed().isEmpty()) {
            TXTSTYLE_NO->setText({});
            TXTSTYLE_NO->setFocus();
        }
    };
    TXTSTYLE_NO->KeyDown = [=](int& key, int) {
        if (key == vbKeyF9) {
            key = 0;
            styleFinder(styleFilter(), QStringLiteral("PO NO "));
        } else if (key == vbKeyReturn) {
            styleEnter();
        }
    };
    // "샘플" left as typed is the query's own word for the sample styles, not a style to look up.
    TXTSTYLE_NO->LostFocus = [this, styleEnter] {
        const QString typed = TXTSTYLE_NO->Text().trimmed();
        if (TXTPO_NO->Text().trimmed().isEmpty() && !typed.isEmpty() && typed != QStringLiteral("샘플")) styleEnter();
    };
}

void KNTI0235::Form_Load() { sbForm_Default(); }

// The starting state: today to today, no conditions, zero totals and one blank row. Going through
// 0 rows drops the old cells with their marks; setting 1 directly could keep the first row's
// contents.
void KNTI0235::sbForm_Default()
{
    cFromDate->setText(today());
    cToDate->setText(today());
    for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTPO_NO, TXTSTYLE_NO}) b->setText({});
    TXTY_BOX->setValue(0);
    TXTY_KG->setValue(0);
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    sbSS_MoveStatus(SS, cmdSS_MOVE, lblSS_COUNT, kPage);
}

void KNTI0235::Data_Query()
{
    // A new query replaces the lines: corrections typed and not saved are saved or let go first.
    if (!fnConfirmUnsaved()) return;
    fnDataSSQuery();
}

// Fills the grid without asking about unsaved input. Data_Query asks before calling it, while
// Data_Save calls it when no lines are listed or when they have just been saved.
void KNTI0235::fnDataSSQuery()
{
    if (cFromDate->Text().trimmed().isEmpty() || cToDate->Text().trimmed().isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("조회기간을 입력하여주십시오."), platform::MB_OK, QStringLiteral("조회기간 누락"));
        return;
    }
    // The hourglass from the statement to the last row written; the normal pointer before a message.
    std::optional<data::WaitCursor> wait(std::in_place);
    std::vector<db::Value> p;
    // The style name itself is not a condition; it goes in as a yes or no for the sample word, and
    // an ordinary style is found by its PO number. The call also fills p with the values bound to
    // the statement.
    const QString sql = yarn::fnReturnListSql({cFromDate->Text(), cToDate->Text(), TxtCust_CODE->Text(), TXTPO_NO->Text(),
                                               TXTSTYLE_NO->Text().trimmed() == QStringLiteral("샘플")},
                                              &p);
    db::DbSession s(gobjConnHolder->Connection());
    if (!s.OpenResult(sql, p)) {
        wait.reset();
        sbErrorBox(s.ErrorText());
        return;
    }
    const int n = s.RecordCount();
    // Cleared after the statement has succeeded, so a failed query leaves the former lines in
    // place. At least one row remains, and Data_Save recognises the empty list by that single row
    // without a customer code.
    SS->setMaxRows(0);
    SS->setMaxRows(qMax(1, n));
    // Weights are added as whole hundredths, since sums of binary fractions drift: 22.68 and 45.36
    // become 2268 + 4536 = 6804, shown as 68.04.
    qint64 boxes = 0, cents = 0;
    for (int r = 1; !s.EOF(); s.MoveNext(), ++r) {
        // The codes as stored, blanks and all: the save finds the line and its boxes by them.
        for (int c = 1; c <= kCols; ++c) SS->SetText(c, r, s.GData(c - 1));
        boxes += s.GData(kNewCnt - 1).toLongLong();
        cents += qRound64(s.GData(kNewKg - 1).toDouble() * 100);
    }
    s.MClose();
    if (n > 0) msMode = kQueryMode;
    TXTY_BOX->setValue(double(boxes));
    TXTY_KG->setValue(double(cents) / 100);
    sbSS_MoveStatus(SS, cmdSS_MOVE, lblSS_COUNT, kPage);
    SS->setFocus();
}

// Works out a row after its new count was typed. With 22.68 kg a box and a count of 3, 2268 * 3 =
// 6804 hundredths, written as "68.04". The mark, the delete box and the totals then follow from
// the count.
void KNTI0235::sbEdited(int row)
{
    SS->SetText(0, row, QStringLiteral("U"));
    const double count = fnSSGetValue(*SS, kNewCnt, row);
    const qint64 cents = qRound64(fnSSGetValue(*SS, kBoxKg, row) * 100) * qint64(count);
    SS->SetText(kNewKg, row, QString::number(double(cents) / 100, 'f', 2));
    if (qint64(count) != 0) {
        // A weight equal to the old one means the line is back as it was read, so its mark is
        // taken off and the save passes over it. The delete box is cleared in case a 0 had been
        // typed before.
        SS->SetText(0, row, cents == qRound64(fnSSGetValue(*SS, kOutKg, row) * 100) ? QString() : QStringLiteral("U"));
        SS->SetText(kDelete, row, QStringLiteral("0"));
    } else {
        // A count of 0 cancels the line. It needs no "U", because Data_Save takes a ticked row
        // whatever its mark.
        SS->SetText(kDelete, row, QStringLiteral("1"));
        SS->SetText(0, row, {});
    }
    sbSS_SumNew();
}

// Adds up all rows afresh instead of adjusting by the difference, so retyping a count digit by
// digit cannot leave the totals out of step.
void KNTI0235::sbSS_SumNew()
{
    qint64 boxes = 0, cents = 0;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        boxes += qint64(fnSSGetValue(*SS, kNewCnt, r));
        cents += qRound64(fnSSGetValue(*SS, kNewKg, r) * 100);
    }
    TXTY_BOX->setValue(double(boxes));
    TXTY_KG->setValue(double(cents) / 100);
}

void KNTI0235::Data_Insert()
{
    // Corrections typed and not saved are saved or let go first; lines as read, the reset's own question.
    if (!fnConfirmResetOnce(*this, msMode == kQueryMode)) return;
    sbForm_Default();
    fnForm_CheckAuth();
    msMode = kInsertMode;
}

void KNTI0235::Data_Save()
{
    auto& dialogs = platform::Dialogs::current();
    // With no line listed there is nothing to save, so the button runs the query instead.
    if (SS->MaxRows() == 1 && SS->GetText(kComCode, 1).trimmed().isEmpty()) {
        fnDataSSQuery();
        return;
    }
    std::vector<yarn::ReturnChange> changes;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        // Two readings of a cell: t trims, for figures, dates and flags; code keeps the blanks,
        // for codes that must match the stored ones exactly.
        const auto t = [&](int c) { return SS->GetText(c, r).trimmed(); };
        const auto code = [&](int c) { return SS->GetText(c, r); };
        // Stands ahead of the skip below, so the dates of unchanged lines are tested too, and one
        // that fails ends the save before anything is written.
        if (!fnCheckDateWindow(t(kDate), 0, 0, QStringLiteral("수정.취소"))) return;
        const bool cancel = t(kDelete) == QLatin1String("1");
        if (SS->GetText(0, r) != QLatin1String("U") && !cancel) continue;
        // The values go in by position; their order must match the fields of ReturnChange.
        yarn::ReturnChange c{code(kComCode), code(kPoNo), t(kWsSerl), code(kYarnCode), code(kLot), code(kCg), code(kBl),
                             code(kIpgoCom), code(kPassCom), t(kPaperNo), t(kDate)};
        c.boxKg = fnSSGetValue(*SS, kBoxKg, r);
        c.oldCnt = qint64(fnSSGetValue(*SS, kOutCnt, r));
        c.oldKg = fnSSGetValue(*SS, kOutKg, r);
        // The count stays text, without its thousands commas: "1,200" goes on as "1200".
        c.newCnt = QString(t(kNewCnt)).remove(QLatin1Char(','));
        c.cancel = cancel;
        changes.push_back(c);
    }
    // The typed values are tested before the question and before a session is opened, so a refusal
    // costs no database work.
    if (const yarn::SubconOutcome o = yarn::fnReturnChangeRefusal(changes); !o.ok) {
        dialogs.msgBox(o.message, platform::MB_OK, o.title);
        return;
    }
    if (dialogs.msgBox(gsMsg(10), platform::MB_YESNO, QStringLiteral("자료저장")) != platform::ID_YES) return;
    db::DbSession s(gobjConnHolder->Connection());
    const yarn::SubconOutcome o = yarn::fnReturnCorrectionSave(s, changes, gsUserCode);
    if (!o.ok) {
        // A plain outcome is shown as an ordinary message, any other failure with the critical
        // icon. Either way the rows and marks stay for another try.
        dialogs.msgBox(o.message, platform::MB_OK | (o.plain ? 0 : platform::MB_CRITICAL), o.title);
        return;
    }
    // The screen is marked saved before the lines are read again; the new list then brings the
    // stored counts as the old figures for the next correction.
    sbMarkSaved();
    dialogs.msgBox(QStringLiteral("자료저장을 완료하였습니다. "), platform::MB_OK, QStringLiteral("저장완료"));
    fnDataSSQuery();
}

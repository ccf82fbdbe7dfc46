/*
 * Lists stored floor returns for a period, customer and style, and lets the user correct a line's
 * box count or mark the line for deletion. fnDataSSQuery fills the grid, whose row-header cell
 * (column 0) carries the row state: "U" marks a changed line. The grid's handlers keep that state,
 * the weight and the totals in step with the typing. Data_Save turns the rows into edits, has them
 * checked, asks once, writes them and queries again, so the grid then shows what is stored. An
 * empty list is one blank row, and saving on it runs the query instead.
 */
#include "yarn/floor_returns/KNTI0234.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/messages.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/date_window.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "db/db_session.h"
#include "gridtools/grid_heads.h"
#include "gridtools/navigator/record_nav.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "yarn/floor_returns/floor_return_correction.h"
#include "yarn/name_lookup.h"
#include "yarn/typed_cells.h"

namespace {

// An entry's place is its column number: the first heads column 1. Entries of width 0 take no room
// on screen but carry keys and old values that Data_Save reads back from the row. The array has no
// stated size, so its length is what was really listed and can be checked against kCols.
const gridtools::GridHead kColumns[] = {
    {"COM_CODE", 0}, {"거래처", 8},   {"STYLE NO", 14}, {"SERL", 0},      {"사종", 18},      {"MACH_CODE", 0},  {"반입호기", 4},
    {"LOT NO", 7},   {"BRAND", 7},   {"CG_CODE", 0},   {"BL_CODE", 0},   {"BLOCK", 7},      {"IPGO_COM", 0},   {"입고처", 8},
    {"송장번호", 10}, {"반입일자", 8.08}, {"BOX중량 (kg)", 6}, {"SUNYUM", 0}, {"OUT_CNT", 0},    {"OUT_KG", 0},     {" 반입 BOX", 5},
    {"총중량(Kg)", 9}, {"삭제", 2.62},  {"PASS_COM", 0},  {"PO_NO", 0},     {"WS_SERL", 0},    {"SMP_NO", 0},     {"BODY_GUBUN", 0},
};


} // namespace

KNTI0234::KNTI0234() : Screen(QStringLiteral("KNTI0234"))
{
    setCaption(QStringLiteral("자체 현장원사 반입 수정.취소 등록"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT});
    auto* top = new xPanel(this);
    auto* bottom = new xPanel(this);
    const auto date = [top](const char* name) {
        auto* d = new dDate(top);
        d->setObjectName(QString::fromLatin1(name));
        d->setFixedWidth(110);
        return d;
    };
    cFromDate = date("cFromDate");
    cToDate = date("cToDate");
    txtCust_NAME = controls::fnTextBox(top, QStringLiteral("txtCust_NAME"), 0);
    TxtCust_CODE = controls::fnTextBox(top, QStringLiteral("TxtCust_CODE"), 0);
    TXTSTYLE_NO = controls::fnTextBox(top, QStringLiteral("TXTSTYLE_NO"), 0);
    TXTPO_NO = controls::fnTextBox(top, QStringLiteral("TXTPO_NO"), 0);
    // The hidden customer code, not the visible name, is what the query filters on; the name box
    // only leads to it through the lookups.
    TxtCust_CODE->setVisible(false);
    TXTPO_NO->setVisible(false);
    txtCust_NAME->setIsdicbtn(true);
    TXTSTYLE_NO->setIsdicbtn(true);
    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 8, 12, 8);
    controls::sbFormRow(form, 0, 0, QStringLiteral("조 회 기 간"),
                       controls::fnPeriodBox(top, cFromDate, cToDate));
    controls::sbFormRow(form, 0, 1, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    form->addWidget(TxtCust_CODE, 1, 0);
    form->addWidget(TXTPO_NO, 1, 1);

    SS = new fpSpread(bottom);
    SS->setObjectName(QStringLiteral("SS"));
    sbSSFitColWidthOnResize(*SS);
    QWidget* strip = fnRecordNavStrip(SS, kPage, cmdSS_MOVE, lblSS_COUNT, bottom);
    gridtools::sbGridWithTotals(bottom, SS, strip, TXTY_BOX, TXTY_KG);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(top);
    outer->addWidget(bottom, 1);

    // Stops the build when a column is added to the enum or to the headings alone, which would
    // shift every heading after it.
    static_assert(std::size(kColumns) == kCols);
    gridtools::sbGridHeads(*SS, kColumns);
    SS->setColHeaderRows(1);
    for (int c = 1; c <= kCols; ++c) {
        if (c == kBoxKg || c == kNewKg || c == kOutKg) sbSSCellFloatType(*SS, c, {}, 8, 2);
        if (c == kNewCnt || c == kOutCnt) sbSSCellFloatType(*SS, c, {}, 8, 0);
        if (c == kCancel) sbSSCellCheckType(*SS, c);
        // Only the new count and the delete mark are the user's; the mark is shaded with the rest.
        if (c != kNewCnt && c != kCancel) sbSSColLockShade(*SS, c, QColor(252, 255, 196));
        if (c == kCancel) sbSSColLock(*SS, c, QColor(252, 255, 196));
    }
    // The row guard keeps the heading row out: only data rows carry a state.
    SS->Change = [this](int, int row) {
        if (row >= 1) SS->SetText(0, row, QStringLiteral("U"));
    };
    // A tick of the delete mark changes its line as a typed count does, though it is no edit.
    SS->ButtonClicked = [this](int col, int row, int) {
        if (row >= 1 && col == kCancel) SS->SetText(0, row, QStringLiteral("U"));
    };
    // Runs during typing, so weight and totals follow at once. Cell contents that fnTypedCellReads
    // does not accept leave the last computed weight standing.
    SS->EditChange = [this](int col, int row) {
        if (row >= 1 && col == kNewCnt && yarn::fnTypedCellReads(*SS, col, row)) SS_CountTyped(row);
    };

    // The customers that sell and trade, and their open styles; a style typed and not found offers
    // those containing it. Only Enter looks a text up: a style typed and left filters as typed.
    // Its style finders show the style numbers alone.
    yarn::sbCustomerStyleLookups(TxtCust_CODE, txtCust_NAME, TXTPO_NO, TXTSTYLE_NO, {}, true, false,
                                 {.codeWidth = 0, .narrowCodeHeader = QStringLiteral("STYLE 코드 "), .narrowNameWidth = 28});
}

void KNTI0234::Form_Load()
{
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    sbForm_Default();
}

// Used on load and on reset: both dates become today, so a query right after it covers one day,
// and the filters and totals are emptied.
void KNTI0234::sbForm_Default()
{
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    cFromDate->setText(today);
    cToDate->setText(today);
    for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTPO_NO}) b->setText({});
    // Going through zero rows discards the old lines, row 1 included; the one row added back is
    // the blank one that Data_Save recognises as an empty list.
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    TXTY_BOX->setText(QStringLiteral("0"));
    TXTY_KG->setText(QStringLiteral("0.00"));
    sbSS_MoveStatus();
}

// The leading :: picks the free function; without it the name would resolve to this member, which
// takes no arguments.
void KNTI0234::sbSS_MoveStatus() { ::sbSS_MoveStatus(SS, cmdSS_MOVE, lblSS_COUNT, kPage); }

void KNTI0234::fnDataSSQuery()
{
    auto& dialogs = platform::Dialogs::current();
    if (cFromDate->Text().trimmed().isEmpty() || cToDate->Text().trimmed().isEmpty()) {
        dialogs.msgBox(QStringLiteral("조회기간을 입력하여주십시오."), platform::MB_OK, QStringLiteral("조회기간 누락"));
        return;
    }
    // The style goes in as the text of its box, so it filters without having been looked up.
    const yarn::FloorReturnList q =
        yarn::fnFloorReturnListQuery(cFromDate->Text(), cToDate->Text(), TxtCust_CODE->Text(), TXTSTYLE_NO->Text());
    db::DbSession s(gobjConnHolder->Connection());
    bool opened = false;
    {
        // The hourglass while the statement runs and the grid fills; the normal pointer again
        // before any message.
        const data::WaitCursor wait;
        opened = s.OpenResult(q.sql, q.params);
        if (opened) {
            // Drawing is held only inside the successful branch and is turned on again there, so a
            // failed query never leaves the grid frozen.
            SS->setReDraw(false);
            SS->setMaxRows(0);
            const int n = s.RecordCount();
            // With no records one blank row stays, and the loop below does not run.
            SS->setMaxRows(n == 0 ? 1 : n);
            for (int r = 1; !s.EOF(); s.MoveNext(), ++r) {
                // Result fields count from 0 and columns from 1, so column 1 takes field 0 and
                // column 22 takes field 21.
                for (int c = 1; c <= 22; ++c) SS->SetText(c, r, s.GData(c - 1));
                SS->SetText(kCancel, r, QStringLiteral("0"));
                // The delete mark is a column the result does not have, so from here the offset is
                // two: column 24 takes field 22. A field added to the statement must keep both
                // ranges in line.
                for (int c = kPassCom; c <= kBody; ++c) SS->SetText(c, r, s.GData(c - 2));
            }
            s.MClose();
            SS->setReDraw(true);
        }
    }
    // After a failed query the earlier lines and totals stay on screen, as nothing was cleared
    // before the statement opened.
    if (!opened) {
        dialogs.msgBox(s.ErrorText(), platform::MB_EXCLAMATION, gsMsgTitle());
        return;
    }
    SS->setTopRow(1);
    sbSS_TotalCalc();
    sbSS_MoveStatus();
}

// Works out the line from its count: weight first, then mark and row state, and the totals last
// because they are summed from the cells written here.
void KNTI0234::SS_CountTyped(int row)
{
    const double count = fnSSGetValue(*SS, kNewCnt, row);
    const double kg = fnSSGetValue(*SS, kBoxKg, row) * count;
    SS->SetText(kNewKg, row, QString::number(kg, 'f', 2));
    if (count != 0) {
        // The mark first: clearing a tick raises the click handler, which marks the line, and the
        // row state must be the weight's alone.
        SS->SetText(kCancel, row, QStringLiteral("0"));
        // The stored weight decides whether the line changed. With boxes of 25.00 and 100.00
        // stored, a count of 4 gives 100.00 and clears the state, while 3 gives 75.00 and sets
        // "U". The 0.004 tolerance absorbs floating-point noise yet stays below the 0.01 step of
        // the weights.
        SS->SetText(0, row, std::abs(fnSSGetValue(*SS, kOutKg, row) - kg) > 0.004 ? QStringLiteral("U") : QString());
    } else {
        // A count of 0 counts as a deletion; the product above has already made the weight 0.00,
        // so the line drops out of the totals.
        SS->SetText(kCancel, row, QStringLiteral("1"));
        SS->SetText(0, row, QString());
    }
    sbSS_TotalCalc();
}

// Sums the cells afresh rather than adjusting the old totals, so it can be called after a query or
// any edit. A blank row adds nothing.
void KNTI0234::sbSS_TotalCalc()
{
    qint64 boxes = 0;
    double kg = 0;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        boxes += qint64(fnSSGetValue(*SS, kNewCnt, r));
        kg += fnSSGetValue(*SS, kNewKg, r);
    }
    TXTY_BOX->setText(QString::number(boxes));
    TXTY_KG->setText(QString::number(kg, 'f', 2));
}

void KNTI0234::Data_Insert()
{
    // The reset drops the lines: corrections typed and not saved are saved or let go first.
    if (!fnConfirmUnsaved()) return;
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    sbForm_Default();
    fnForm_CheckAuth();
}

void KNTI0234::Data_Save()
{
    auto& dialogs = platform::Dialogs::current();
    // A single row with neither customer code nor document number means nothing is loaded, so
    // there is nothing to save.
    if (SS->MaxRows() == 1 && SS->GetText(kComCode, 1).trimmed().isEmpty() && SS->GetText(kPaper, 1).trimmed().isEmpty()) {
        fnDataSSQuery();
        return;
    }
    std::vector<yarn::FloorReturnEdit> edits;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        const auto t = [&](int c) { return SS->GetText(c, r).trimmed(); };
        // Each row is checked, changed or not, and the first date that fails ends the save before
        // anything is written.
        if (!fnCheckDateWindow(t(kDate), 0, 0, QStringLiteral("수정.취소"))) return;
        // Keys and old values go along with the new count so the writer can find the stored line.
        // The new count is passed as text, the stored count as a number; the last two values are
        // the delete mark and the "U" state.
        yarn::FloorReturnEdit e{t(kComCode), t(kPoNo),  t(kYarnCode), t(kMach),   t(kLot),    t(kBrand),
                                t(kCg),      t(kBl),    t(kIpgoCom),  t(kPaper),  t(kDate),   QString::number(fnSSGetValue(*SS, kBoxKg, r), 'f', 2),
                                t(kSunyum),  t(kPassCom), t(kWsSerl), t(kSmpNo),  SS->GetText(kBody, r),
                                qint64(fnSSGetValue(*SS, kOutCnt, r)), t(kNewCnt), t(kCancel) == QLatin1String("1"),
                                SS->GetText(0, r) == QLatin1String("U")};
        edits.push_back(e);
    }
    // Judges all the lines together before the question is asked, so a refusal leaves both the
    // grid and the stored data untouched.
    if (const yarn::Outcome refusal = yarn::fnFloorReturnEditsRefusal(edits); !refusal.ok) {
        dialogs.msgBox(refusal.text, platform::MB_OK, refusal.title);
        return;
    }
    if (dialogs.msgBox(gsMsgSaveAsk(), platform::MB_YESNO, QStringLiteral("자료저장")) != platform::ID_YES) return;
    db::DbSession s(gobjConnHolder->Connection());
    const yarn::Outcome o = yarn::fnSaveFloorReturnEdits(s, edits);
    if (!o.ok) {
        // The outcome's title picks the icon: only this exact text shows as critical, so it must
        // match the title the writer returns.
        dialogs.msgBox(o.text, o.title == QStringLiteral("저장에러") ? platform::MB_CRITICAL : platform::MB_OK, o.title);
        return;
    }
    dialogs.msgBox(o.text, platform::MB_OK, o.title);
    // Reading again replaces the typed values and row states with the stored ones, which become
    // the base for the next comparison.
    fnDataSSQuery();
}

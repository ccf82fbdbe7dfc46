/*
 * Lists what one customer has been shipped but not billed for at a cut-off date, lets the user
 * correct the rows and saves them. A query checks the conditions, derives the settlement month and
 * its first day from the cut-off date, fills the grid with a totals row at its end and disables
 * the condition boxes. An edit goes through the changed handler into sbRow_Recalc and on to
 * sbTotalRow_Recalc. Saving hands the rows, together with the values first read, to fnUnbilledSave
 * under the queried conditions and then lists again. Insert empties the grid and enables the
 * condition boxes for a new query.
 */
#include "finance/unbilled/KNTI0722.h"

#include <QResizeEvent>

#include "app/globals.h"
#include "app/messages.h"
#include "app/printing/report_run.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/focus.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/grid/grid_model.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/dates.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/money.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "finance/billing_rules.h"
#include "finance/unbilled/unbilled_query.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"

namespace {

using controls::setTwips;
using data::Decimal;
using data::Money;

const QColor kReadOnly(255, 255, 217);
const QColor kTotals(220, 200, 255);
const QString kCustomers = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");

struct Head {
    const char* text;
    double width; // 0: hidden
    // False locks the column and gives it kReadOnly; the five true entries are price, unbilled
    // quantity, amount, reason and the free-of-charge mark.
    bool entry;
};
// Entry c - 1 describes grid column c, so the order must follow enum Col. The static_assert in the
// constructor compares the counts alone; two swapped entries would still compile and put a caption
// over the wrong data.
const Head kHeads[] = {
    {"COM_CODE", 0, false},       {"STYLE_NO", 12, false},       {"PO_NO", 0, false},         {"구분", 6, false},
    {"사종 및 조직", 16, false},   {"차", 3, false},              {"오더량", 8, false},         {"단가", 6, true},
    {"전월 출고누계", 9, false},   {"전월 청구누계", 9, false},   {"당월 출고수량", 9, false},  {"총 출고수량", 9, false},
    {"청구잔량", 8, false},        {"전일미청구 누계", 9, false}, {"미청구 수량", 8, true},     {"미청구 금액", 9, true},
    {"미청구 부가세", 8, false},   {"미청구 사유", 16, true},     {"VAT_YN", 0, false},        {"미청구금액", 0, false},
    {"무상구분", 5, true},         {"", 0, false},                {"WS_SERL", 0, false},
};

// An empty cell reads as zero, while text that is no number gives no value. sbRow_Recalc depends
// on the difference: an unreadable price must not be multiplied as if it were 0.
std::optional<Decimal> value(Spread& grid, int col, int row)
{
    const QString t = grid.GetText(col, row).trimmed();
    if (t.isEmpty()) return Decimal();
    return Decimal::parse(t);
}
// For sums and differences, where an unreadable cell counts as 0.
Decimal valueOr0(Spread& grid, int col, int row) { return value(grid, col, row).value_or(Decimal()); }

} // namespace

KNTI0722::KNTI0722() : Screen(QStringLiteral("KNTI0722"))
{
    setCaption(QStringLiteral("미청구 등록"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_PRINT, BTN_EXIT});
    setStyleSheet(QStringLiteral("KNTI0722 { background: rgb(224, 224, 224); }"));
    controls::resizeTwips(this, 15240, 9300);

    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    setTwips(xPanel1, 45, 45, 15150, 1050);
    const auto caption = [this](const QString& text, int left) {
        auto* l = new lTitle(xPanel1);
        l->setCaption(text);
        setTwips(l, left, 435, 1215, 300);
    };
    caption(QStringLiteral("거래처명"), 195);
    txtCust_NAME = new cText(xPanel1);
    txtCust_NAME->setObjectName(QStringLiteral("txtCust_NAME"));
    txtCust_NAME->setIsdicbtn(true);
    setTwips(txtCust_NAME, 1455, 435, 1425, 300);
    TxtCust_CODE = new cText(xPanel1);
    TxtCust_CODE->setObjectName(QStringLiteral("TxtCust_CODE"));
    // The query, the save and the report take the customer from this hidden code box; the visible
    // box holds just the name.
    TxtCust_CODE->setVisible(false);
    caption(QStringLiteral("미청구일자"), 3450);
    DatStd_Date = new dDate(xPanel1);
    DatStd_Date->setObjectName(QStringLiteral("DatStd_Date"));
    setTwips(DatStd_Date, 4680, 435, 1440, 300);
    caption(QStringLiteral("정 산 월"), 6600);
    DATMONTH = new dDate(xPanel1);
    DATMONTH->setObjectName(QStringLiteral("DATMONTH"));
    DATMONTH->setDateKind(QStringLiteral("m"));
    setTwips(DATMONTH, 7845, 435, 1140, 300);
    // The month is not typed: sbMonth_FromStdDate derives it from the cut-off date.
    DATMONTH->setEnabled(false);
    FROMDATE = new cText(xPanel1);
    FROMDATE->setObjectName(QStringLiteral("FROMDATE"));
    FROMDATE->setVisible(false);

    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    setTwips(xPanel2, 45, 1140, 15150, 8070);
    SS = new fpSpread(xPanel2);
    SS->setObjectName(QStringLiteral("SS"));
    setTwips(SS, 90, 90, 14970, 7890);
    SS->setMaxCols(kCols);
    SS->setColHeaderRows(1);
    static_assert(std::size(kHeads) == kCols);
    for (int c = 1; c <= kCols; ++c) {
        SS->SetText(c, 0, QString::fromUtf8(kHeads[c - 1].text));
        if (kHeads[c - 1].width > 0) SS->setColWidth(c, kHeads[c - 1].width);
        sbSSColHidden(*SS, c, kHeads[c - 1].width == 0);
        if (c == kStep || c == kOrderKg) sbSSCellFloatType(*SS, c, {}, 10, 0);
        // Columns 8 to 17 get two decimals by their position in the enum, so a column added
        // between kPrice and kTax takes this cell type too, and joins the totals loops of
        // fnDataSSQuery.
        if ((c >= kPrice && c <= kTax) || c == kStoredAmount) sbSSCellFloatType(*SS, c, {}, 10, 2);
        if (c == kNote) sbSSCellEditType(*SS, c, 100);
        if (c == kMark) {
            sbSSCellCheckType(*SS, c);
            // the box reads what ticking it means
            SS->Col = c, SS->Col2 = c, SS->Row = 1, SS->Row2 = -1;
            SS->BlockMode = true;
            SS->setTypeCheckText(QStringLiteral("무상"));
            SS->BlockMode = false;
        }
        if (!kHeads[c - 1].entry) {
            // locked, in this screen's own colour
            sbSSColLock(*SS, c);
            sbSSColLock(*SS, c, kReadOnly);
        }
    }
    SS->setRowHeight(0, 24); // the captions of two words on two lines

    // a row the user changed carries "U", so that a query, Insert or closing asks first
    const auto changed = [this](int col, int row) {
        // Ignores what the query itself writes, the header row 0 and the totals row, which lies
        // just past fnDataRows. Without the last test a write to the totals row would be
        // recalculated and marked as a data row.
        if (filling_ || row < 1 || row > fnDataRows()) return;
        // The reason and the free-of-charge mark enter no calculation, so they just mark the row.
        if (col == kPrice || col == kNoAskKg || col == kAmount) sbRow_Recalc(row, col);
        if (col >= kPrice && col <= kMark) SS->SetText(0, row, QStringLiteral("U"));
    };
    SS->EditChange = changed;
    SS->Change = changed;
    SS->ButtonClicked = [changed](int col, int row, int) { changed(col, row); };

    DatStd_Date->DateChanged = [this] {
        // A half-typed date or a missing customer leaves the month as it was; the customer box's
        // LostFocus catches up once a name is there.
        if (data::fnIsStrictDate(DatStd_Date->Text().trimmed()) && !txtCust_NAME->Text().trimmed().isEmpty()) sbMonth_FromStdDate();
    };
    DATMONTH->DateChanged = [this] { sbPeriod_SetStart(); };
    TxtCust_CODE->Change = [this] { sbPeriod_SetStart(); };
    txtCust_NAME->FindRequest = [this] { sbCustomerFind({}); };
    sbNameEmptiesCode(txtCust_NAME, TxtCust_CODE);
    txtCust_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) sbCustomerFind({});
        // Zeroing the key consumes the Enter, so it does not also act on the box that was just
        // emptied and given the focus back.
        if (key == vbKeyReturn && sbCustomerEnter()) key = 0;
    };
    txtCust_NAME->LostFocus = [this] {
        // A listing disables this box; losing the focus in that state must start no lookup.
        if (!txtCust_NAME->isEnabled()) return;
        if (!txtCust_NAME->Text().trimmed().isEmpty() && TxtCust_CODE->Text().trimmed().isEmpty()) sbCustomerEnter();
        // The name is tested again because sbCustomerEnter may just have emptied it.
        if (!txtCust_NAME->Text().trimmed().isEmpty() && !DatStd_Date->Text().trimmed().isEmpty()) sbMonth_FromStdDate();
    };
    controls::fnTabChain({txtCust_NAME, DatStd_Date, SS});
}

// Tries the typed name as an exact match first and opens the finder when that leaves the code
// empty. If the finder ends without a choice too, the name is emptied, so no name stays on the
// screen without its code. An empty name clears the code and lets the Enter go on.
bool KNTI0722::sbCustomerEnter()
{
    const QString name = txtCust_NAME->Text().trimmed();
    if (name.isEmpty()) {
        TxtCust_CODE->setText({});
        return false;
    }
    fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), 2, kCustomers);
    if (TxtCust_CODE->Text().trimmed().isEmpty()) sbCustomerFind(name);
    if (TxtCust_CODE->Text().trimmed().isEmpty()) {
        txtCust_NAME->setText({});
        txtCust_NAME->setFocus();
        return true;
    }
    return false;
}

void KNTI0722::sbCustomerFind(const QString& like)
{
    // With typed text the finder offers the customers whose name begins with it; without, all that
    // kCustomers admits.
    const QString condition =
        like.isEmpty() ? kCustomers : kCustomers + QStringLiteral(" AND SNAME LIKE '") + fnSqlLikeText(like) + QStringLiteral("%'");
    fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("sname"), condition,
               QStringLiteral("A"), TxtCust_CODE, QStringLiteral("거래처코드"), 9, QStringLiteral("거래처명"), 27, txtCust_NAME, true,
               QStringLiteral("E"), QStringLiteral("N"));
}

void KNTI0722::Form_Load()
{
    NewSession();
    sbGridEmpty();
    sbForm_Default();
}

void KNTI0722::sbGridEmpty()
{
    // Going through 0 drops the old rows with their contents; the one blank row left counts as no
    // data in fnDataRows.
    SS->setMaxRows(0);
    SS->setMaxRows(1);
}

void KNTI0722::sbForm_Default()
{
    DATMONTH->setText(data::fnDatabaseToday().toString(QStringLiteral("yyyy/MM")));
    // Enabling this box also tells Data_Save that the queried conditions no longer apply. The
    // customer's name and code are left as they are.
    txtCust_NAME->setEnabled(true);
    DatStd_Date->setEnabled(true);
    DatStd_Date->setText(data::fnDatabaseTodayText());
    sbGridEmpty();
    sbPeriod_SetStart();
}

void KNTI0722::sbPeriod_SetStart()
{
    const QString month = DATMONTH->Text().trimmed();
    // Month 2024/03 gives 2024/03/01. Without a customer or a month the former start date stays.
    if (!TxtCust_CODE->Text().trimmed().isEmpty() && !month.isEmpty()) FROMDATE->setText(month + QStringLiteral("/01"));
}

void KNTI0722::sbMonth_FromStdDate()
{
    // The first seven characters of yyyy/MM/dd are the month: 2024/03/15 gives 2024/03, and the
    // period then starts on 2024/03/01.
    DATMONTH->setText(DatStd_Date->Text().trimmed().left(7));
    sbPeriod_SetStart();
}

int KNTI0722::fnDataRows() const
{
    // after a listing the last row is the totals row
    const int rows = SS->MaxRows();
    // Three listed rows make MaxRows 4 and the result 3; the single blank row of an empty grid
    // gives 0.
    return rows >= 2 || !SS->GetText(kPoNo, 1).trimmed().isEmpty() ? rows - 1 : 0;
}

void KNTI0722::Data_Insert()
{
    if (!fnConfirmUnsaved()) return;
    sbGridEmpty();
    sbForm_Default();
    fnForm_CheckAuth();
    sbMarkSaved();
}

void KNTI0722::Data_Query()
{
    if (!fnConfirmUnsaved()) return;
    fnDataQuery(QStringLiteral("V"));
}

// The kind is ignored: the query button and the four record-moving buttons give the same listing.
// The customer is tested by code, since a name alone selects nothing.
void KNTI0722::fnDataQuery(const QString&)
{
    auto& dialogs = platform::Dialogs::current();
    if (DatStd_Date->Text().trimmed().isEmpty()) {
        dialogs.msgBox(QStringLiteral("미청구일자를 선택하여 주십시오."), platform::MB_OK, QStringLiteral("미청구일자 누락"));
        DatStd_Date->setFocus();
        return;
    }
    if (TxtCust_CODE->Text().trimmed().isEmpty()) {
        dialogs.msgBox(QStringLiteral("거래처를 선택하여 주십시오."), platform::MB_OK, QStringLiteral("거래처 누락"));
        txtCust_NAME->setFocus();
        return;
    }
    fnDataSSQuery();
}

void KNTI0722::fnDataSSQuery()
{
    auto& dialogs = platform::Dialogs::current();
    const QString cutOff = DatStd_Date->Text().trimmed(), customer = TxtCust_CODE->Text().trimmed();
    // Checked before the month is cut out of the text by position, which needs a complete date.
    if (!data::fnIsStrictDate(cutOff)) {
        dialogs.msgBox(fnWorkText(finance::kCheckUnbilledDateText), platform::MB_OK, QStringLiteral("일자 오류"));
        DatStd_Date->setFocus();
        return;
    }
    // Has to run before FROMDATE is read, so that the period start belongs to this cut-off date
    // and not to an earlier one.
    sbMonth_FromStdDate();
    const QString from = FROMDATE->Text().trimmed();
    db::DbSession s(gobjConnHolder->Connection());
    // The grid has not been touched yet at this point, so a failed query keeps the former rows and
    // the former queried conditions together.
    if (!s.OpenResult(finance::fnUnbilledCall(from, cutOff, customer))) {
        // the user's conditions stay; the reason is shown
        dialogs.msgBox(s.ErrorText(), platform::MB_EXCLAMATION, gsMsgTitle());
        return;
    }
    SS->setReDraw(false); // shown, not drawing, while it fills
    SS->setMaxRows(0);
    if (s.EOF()) {
        SS->setMaxRows(1);
    } else {
        const int n = s.RecordCount();
        // One row more than the records, for the totals.
        SS->setMaxRows(n + 1);
        // Indexed by grid column, which starts at 1; element 0 stays unused.
        Decimal sums[kCols + 1];
        filling_ = true;
        for (int r = 1; !s.EOF(); s.MoveNext(), ++r) {
            std::vector<QString> fields;
            // Reads the full record, while the grid shows its first kCols fields. The cells are
            // written before the vector is moved into the row image, as it is empty afterwards.
            for (int c = 0; c < finance::kUnbilledColumns; ++c) fields.push_back(s.GData(c));
            for (int c = 0; c < kCols; ++c) SS->SetText(c + 1, r, fields[std::size_t(c)]);
            // the row as listed, the stored row's columns past the grid's too: what the save compares
            SS->keepRowImage(r, std::move(fields));
            SS->setRowHeight(r, std::max(SS->RowHeight(r), SS->MaxTextRowHeight(r)));
            // Grid column c is record field c - 1. The unit price is left out, because a sum of
            // prices means nothing.
            for (int c = kOrderKg; c <= kTax; ++c)
                if (c != kPrice) sums[c] += Decimal::parse(s.GData(c - 1)).value_or(Decimal());
        }
        filling_ = false;
        const int total = n + 1;
        SS->SetText(kComCode, total, QStringLiteral("합 계"));
        SS->SetText(kStyleNo, total, QStringLiteral("합 계"));
        for (int c = kOrderKg; c <= kTax; ++c)
            if (c != kPrice) SS->SetText(c, total, sums[c].text(c == kOrderKg ? 0 : 2));
        // Turns the totals row's reason and tick box into plain text, so that it offers neither an
        // entry nor a box to tick.
        for (int c : {int(kNote), int(kMark)}) {
            SS->Col = c;
            SS->Row = total;
            SS->setCellType(ss::CellTypeStaticText);
        }
        sbSSRowLock(*SS, total);
        for (int c = 1; c <= kCols; ++c) sbSSCellColor(*SS, c, total, kTotals.red(), kTotals.green(), kTotals.blue());
    }
    s.MClose();
    SS->setReDraw(true);
    SS->setTopRow(1);
    // The conditions stay closed until Insert, so the rows on the screen cannot drift from the
    // date and customer they were listed for.
    txtCust_NAME->setEnabled(false);
    DatStd_Date->setEnabled(false);
    queriedFrom_ = from, queriedCutOff_ = cutOff, queriedCustomer_ = customer;
    sbMarkSaved();
}

// The column that was edited decides what is derived: a new price or quantity replaces the amount,
// a typed amount is kept. Remaining quantity, VAT and totals follow in both cases.
void KNTI0722::sbRow_Recalc(int row, int col)
{
    const std::optional<Decimal> price = value(*SS, kPrice, row), kg = value(*SS, kNoAskKg, row);
    if (col != kAmount) {
        // An empty price or quantity counts as 0; one that is no number makes the amount 0.00.
        const std::optional<Money> amount = price && kg ? finance::fnBilledAmount(*kg, *price) : std::nullopt;
        SS->SetText(kAmount, row, amount ? amount->text() : QStringLiteral("0.00"));
    }
    // Ordered less shipped, less the earlier and the present unbilled quantity: 1000 ordered, 600
    // shipped, 50 earlier and 30 now leave 320.00.
    const Decimal remaining = (valueOr0(*SS, kOrderKg, row) - valueOr0(*SS, kChulgo, row))
        - (valueOr0(*SS, kPrevNoAsk, row) + kg.value_or(Decimal()));
    SS->SetText(kRemain, row, remaining.text(2));
    // the VAT follows the amount, at the rate read now; an amount that is no number gives none
    db::DbSession s(gobjConnHolder->Connection());
    QString why;
    // Reads the amount back from the cell, so it must come after the amount has been written
    // above.
    const std::optional<QString> tax = finance::fnUnbilledVat(s, DATMONTH->Text().trimmed(), SS->GetText(kVatYn, row),
                                                              SS->GetText(kAmount, row), &why);
    SS->SetText(kTax, row, tax.value_or(QStringLiteral("0.00")));
    sbTotalRow_Recalc();
}

void KNTI0722::sbTotalRow_Recalc()
{
    const int rows = fnDataRows();
    // Goes on only when a totals row follows the data rows; on an empty grid the sums would
    // overwrite the blank row.
    if (rows < 1 || SS->MaxRows() != rows + 1) return;
    // These are the totals an edit can move; the others keep the sums of the listing.
    for (int c : {int(kRemain), int(kNoAskKg), int(kAmount), int(kTax)}) {
        Decimal sum;
        for (int r = 1; r <= rows; ++r) sum += valueOr0(*SS, c, r);
        SS->SetText(c, rows + 1, sum.text(2));
    }
}

std::vector<finance::UnbilledRow> KNTI0722::fnRows() const
{
    std::vector<finance::UnbilledRow> out;
    for (int r = 1; r <= fnDataRows(); ++r) {
        const auto t = [&](int c) { return SS->GetText(c, r).trimmed(); };
        finance::UnbilledRow row{t(kPoNo), t(kWsSerl), t(kStep), t(kStyleNo), t(kOrderKg), t(kChulgo), t(kNoAskKg), t(kPrice), t(kAmount), t(kNote),
                                 t(kMark), {}};
        // The stored part comes from the record as it was read, not from the cells, which the user
        // may have changed since. A row without an image goes out with its stored part empty.
        if (const controls::RowImage* image = SS->RowImage(r))
            row.stored = finance::fnUnbilledRowOf(QStringList(image->read.begin(), image->read.end())).stored;
        out.push_back(row);
    }
    return out;
}

bool KNTI0722::fnBusinessRule()
{
    auto& dialogs = platform::Dialogs::current();
    if (txtCust_NAME->Text().trimmed().isEmpty()) {
        dialogs.msgBox(QStringLiteral("거래처가 누락되었습니다. "), platform::MB_OK, QStringLiteral("거래처 누락"));
        txtCust_NAME->setFocus();
        return false;
    }
    if (DatStd_Date->Text().trimmed().isEmpty()) {
        dialogs.msgBox(QStringLiteral("미청구일자가 누락되었습니다. "), platform::MB_OK, QStringLiteral("일자 누락"));
        DatStd_Date->setFocus();
        return false;
    }
    return true;
}

void KNTI0722::Data_Save()
{
    if (!fnBusinessRule()) return;
    // the rows are saved under the conditions they were listed for
    const bool listed = !queriedCutOff_.isEmpty() && !txtCust_NAME->isEnabled();
    // With a listing on the screen the remembered date and customer count; without one the boxes
    // do.
    const QString cutOff = listed ? queriedCutOff_ : DatStd_Date->Text().trimmed();
    const QString customer = listed ? queriedCustomer_ : TxtCust_CODE->Text().trimmed();
    db::DbSession s(gobjConnHolder->Connection());
    const finance::UnbilledOutcome o = finance::fnUnbilledSave(s, cutOff, customer, fnRows(), gsUserCode);
    platform::Dialogs::current().msgBox(o.text, platform::MB_OK, o.title);
    // Any other outcome shows its message and leaves the typed values in the grid for another try.
    if (o.kind == finance::UnbilledOutcome::Saved) {
        sbMarkSaved();
        fnDataSSQuery();
    }
}

void KNTI0722::Data_Print()
{
    auto& dialogs = platform::Dialogs::current();
    if (DATMONTH->Text().trimmed().isEmpty()) {
        dialogs.msgBox(QStringLiteral("정산 년월을 선택하십시오."), platform::MB_OK, QStringLiteral("정산년월누락"));
        return;
    }
    if (TxtCust_CODE->Text().trimmed().isEmpty()) {
        dialogs.msgBox(QStringLiteral("거래처를 선택하십시오."), platform::MB_OK, QStringLiteral("거래처 누락"));
        return;
    }
    // Brings FROMDATE in line with the month before fnReportRequest reads it.
    sbPeriod_SetStart();
    fnReport_Preview(fnReportRequest());
}

ReportRequest KNTI0722::fnReportRequest() const
{
    ReportRequest request{QStringLiteral("KNTR0722")};
    // Parameters are added in sequence: period start, cut-off date, customer code.
    request.parameter(FROMDATE->Text().trimmed()).parameter(DatStd_Date->Text().trimmed()).parameter(TxtCust_CODE->Text().trimmed());
    return request;
}

void KNTI0722::resizeEvent(QResizeEvent* e)
{
    Screen::resizeEvent(e);
    const int w = controls::twipsWidth(this), h = controls::twipsHeight(this);
    // Below this size the widths and heights computed here could turn negative, so the last layout
    // stays.
    if (w < 3000 || h < 3000) return;
    setTwips(xPanel1, 45, 45, w - 90, 1050);
    // A height of 9300 gives the panel 9300 - 1140 - 90 = 8070 and the grid 8070 - 180 = 7890, the
    // same figures the constructor sets.
    setTwips(xPanel2, 45, 1140, w - 90, h - 1140 - 90);
    const int gridW = controls::twipsWidth(xPanel2) - 180, gridH = controls::twipsHeight(xPanel2) - 90 - 90;
    setTwips(SS, 90, 90, gridW, gridH);
    sbSSFitColWidth(*SS);
}

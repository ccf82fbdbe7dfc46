/*
 * Lists a customer's sample shipments for a range of months in a grid and bills them in US dollars
 * under the month the range ends in. A query fills the grid and keeps a hidden copy of the stored
 * quantity and VAT beside the editable ones. A tick or an edit recomputes the amount, the VAT and
 * the totals, and marks the row by comparing it with that copy. Saving passes the lines to
 * fnSampleBillingSave once the month is found open, then lists them again. The last row of a
 * listing is the totals row, so row loops go through lineCount.
 */
#include "finance/billing/KNTI0725.h"

#include <optional>

#include <QResizeEvent>

#include "app/globals.h"
#include "app/messages.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/focus.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/lookups/name_lookup.h"
#include "data/money.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "finance/billing/sample_billing_query.h"
#include "finance/billing_rules.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "settlement/settlement_rules.h"

namespace {

using controls::setTwips;
using data::Decimal;
using data::Money;

const QColor kLocked(255, 255, 191);
const QColor kTotals(220, 200, 255);
const QString kTradingCustomers = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");

struct Head {
    const char* text;
    double width; // 0: hidden
};
// The position in this table is the column number less one, and the order follows the listing's
// result fields, so moving an entry means changing the column constants and the field mapping in
// fnDataSSQuery too. Hidden columns still carry the keys and stored values the save needs.
const Head kHeads[] = {
    {"출고년월", 0}, {"COM_CODE", 0}, {"거래처", 0}, {"접수번호", 8}, {"접수번호1", 0}, {"BODY_GUBUN", 0}, {"구분", 0}, {"원단명", 20},
    {"TG_CODE", 0}, {"TF_CODE", 0}, {"TFS_CODE", 0}, {"원단조직", 0}, {"차수", 3}, {"BUY_CODE", 0}, {"DIV_CODE", 0}, {"BUYER", 13},
    {"출고일자", 9}, {"출고량", 7}, {"단가", 6}, {"출고금액", 8}, {"청구량", 7}, {"청구금액", 8}, {"부가세", 6}, {"청구금액계", 8},
    {"계산", 2}, {"비  고", 16}, {"팀", 7}, {"PO_NO", 0}, {"CHUL_BOOK_NO", 0}, {"CHUL_PAPER_NO", 0}, {"ASK_PAPER_NO", 0},
    {"ASK_KG1", 0}, {"ASK_VAT1", 0}, {"청구", 2}, {"WS_SERL", 0}, {"DEPT_CODE", 0}, {"PART_CODE", 0}, {"TEAM_CODE", 0},
    {"ASK_MONTH", 0}, {"CHULGO_KG1", 0}, {"ASK_MONEY1", 0}, {"NOTE1", 0},
};

// A number cell's exact value; empty is 0, anything unreadable nullopt.
std::optional<Decimal> value(Spread& grid, int col, int row)
{
    const QString t = grid.GetText(col, row).trimmed();
    if (t.isEmpty()) return Decimal();
    return Decimal::parse(t);
}
Decimal valueOr0(Spread& grid, int col, int row) { return value(grid, col, row).value_or(Decimal()); }

// Digits grouped by threes before the point ("1234567.50" -> "1,234,567.50").
QString grouped(const QString& plain)
{
    // Works on text, so no digit is lost to a floating type. The commas go in from the right:
    // "1234567" gets one at 4, then one at 1. A leading minus is left out of the count, so "-123"
    // stays as it is and does not become "-,123".
    const int point = plain.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? plain : plain.left(point);
    const QString rest = point < 0 ? QString() : plain.mid(point);
    const int first = whole.startsWith(QLatin1Char('-')) ? 1 : 0;
    for (int i = whole.size() - 3; i > first; i -= 3) whole.insert(i, QLatin1Char(','));
    return whole + rest;
}

} // namespace

// Builds the controls and ties their events together; nothing is read from the database here.
// Form_Load fills in the months and the grid's first row.
KNTI0725::KNTI0725() : Screen(QStringLiteral("KNTI0725"))
{
    setCaption(QStringLiteral("샘플 청구 등록"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT});
    setStyleSheet(QStringLiteral("KNTI0725 { background: rgb(224, 224, 224); }"));
    controls::resizeTwips(this, 15240, 9300);

    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    setTwips(xPanel1, 45, 45, 15135, 750);
    const auto caption = [](QWidget* parent, const QString& text, int left, int top, int width, int height) {
        auto* l = new lTitle(parent);
        l->setCaption(text);
        setTwips(l, left, top, width, height);
        return l;
    };
    const auto month = [this](const char* name, int left, int width) {
        auto* d = new dDate(xPanel1);
        d->setObjectName(QString::fromLatin1(name));
        d->setDateKind(QStringLiteral("m"));
        setTwips(d, left, 315, width, 300);
        return d;
    };
    caption(xPanel1, QStringLiteral("출고기간"), 135, 315, 1215, 300);
    datFROM_MON = month("datFROM_MON", 1395, 1170);
    auto* tilde = new Label(xPanel1);
    tilde->setCaption(QStringLiteral("~"));
    tilde->setAlignment(Qt::AlignCenter);
    setTwips(tilde, 2610, 315, 210, 300);
    datTO_MON = month("datTO_MON", 2835, 1170);
    caption(xPanel1, QStringLiteral("거래처명"), 4320, 315, 1215, 300);
    txtCust_NAME = new cText(xPanel1);
    txtCust_NAME->setObjectName(QStringLiteral("txtCust_NAME"));
    txtCust_NAME->setIsdicbtn(true);
    setTwips(txtCust_NAME, 5580, 315, 1770, 300);
    TxtCust_CODE = new cText(xPanel1);
    TxtCust_CODE->setObjectName(QStringLiteral("TxtCust_CODE"));
    TxtCust_CODE->setVisible(false);
    caption(xPanel1, QStringLiteral("청구년월"), 7560, 315, 1215, 300);
    datASK_MON = month("datASK_MON", 8820, 1440);
    // The billing month is not typed: it follows the end of the shipping range through DateChanged
    // below, so the closing check, the VAT rate and the save read the same month.
    datASK_MON->setEnabled(false);
    auto* noteCaption = caption(xPanel1, QStringLiteral("비  고"), 12195, 315, 1215, 300);
    noteCaption->setVisible(false);
    TXTNOTE = new cText(xPanel1);
    TXTNOTE->setObjectName(QStringLiteral("TXTNOTE"));
    setTwips(TXTNOTE, 13455, 315, 1245, 300);
    TXTNOTE->setVisible(false);
    TXTNOTE->setEnabled(false);

    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    setTwips(xPanel2, 45, 855, 15135, 8295);
    caption(xPanel2, QStringLiteral("청구건수"), 9720, 340, 1215, 315);
    lblASK_CNT = new Label(xPanel2);
    lblASK_CNT->setObjectName(QStringLiteral("lblASK_CNT"));
    lblASK_CNT->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTwips(lblASK_CNT, 11070, 400, 1140, 240);
    caption(xPanel2, QStringLiteral("청구금액"), 12465, 340, 1215, 315);
    lblASK_MONEY = new Label(xPanel2);
    lblASK_MONEY->setObjectName(QStringLiteral("lblASK_MONEY"));
    lblASK_MONEY->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTwips(lblASK_MONEY, 13815, 400, 1140, 240);

    SS = new fpSpread(xPanel2);
    SS->setObjectName(QStringLiteral("SS"));
    setTwips(SS, 90, 765, 14655, 7440);
    // The strip sets the record buttons and the count label, so it has to be made before
    // sbSS_MoveStatus uses them and before the tab chain takes the buttons in.
    picSS_BACK = fnRecordNavStrip(SS, kPage, cmdSS_MOVE, lblSS_COUNT, xPanel2);
    picSS_BACK->setObjectName(QStringLiteral("picSS_BACK"));
    setTwips(picSS_BACK, 90 + 14655, 765, 350, 7440);

    SS->setMaxCols(kCols);
    SS->setColHeaderRows(1);
    // Stops the build when a column is added to the constants but not to the headings, which would
    // otherwise make the loop below read past the table.
    static_assert(std::size(kHeads) == kCols);
    for (int c = 1; c <= kCols; ++c) {
        SS->SetText(c, 0, QString::fromUtf8(kHeads[c - 1].text));
        if (kHeads[c - 1].width > 0) SS->setColWidth(c, kHeads[c - 1].width);
        sbSSColHidden(*SS, c, kHeads[c - 1].width == 0);
        // The shipped amount is shown whole. The unit price and the VAT billed so far keep two
        // decimals: the grid holds a number at the decimals it shows, and both are read back (the
        // billed amount, the VAT restored on unticking), so whole cells would change what is saved.
        if (c == kChulAmt) sbSSCellFloatType(*SS, c, {}, 8, 0);
        else if (c == kChulgoKg || (c >= kPrice && c <= kAskTotal) || c == kAskKg1 || c == kAskVat1) sbSSCellFloatType(*SS, c, {}, 8, 2);
        if (c == kCalc) sbSSCellCheckType(*SS, c);
        if (c == kNote) sbSSCellEditType(*SS, c, 100);
        // Four columns stay open to typing: billed quantity, VAT, the tick and the note. The rest
        // are listed or computed.
        if (c != kAskKg && c != kAskTax && c != kCalc && c != kNote) {
            // locked, in this screen's own colour
            sbSSColLock(*SS, c);
            sbSSColLock(*SS, c, kLocked);
        }
    }
    SS->setColsFrozen(13);

    datTO_MON->DateChanged = [this] { datASK_MON->setText(datTO_MON->Text()); };
    // The row test keeps the header, the totals row and the blank row of an empty grid out of the
    // calculation.
    SS->ButtonClicked = [this](int col, int row, int) {
        if (col == kCalc && row >= 1 && row <= lineCount()) sbSS_Ticked(row);
    };
    SS->EditChange = [this](int col, int row) {
        if (row < 1 || row > lineCount()) return;
        // The amount is worked out again for a quantity but not for a typed VAT, because
        // sbSS_AmountCalc also computes the VAT and would overwrite what was just typed.
        if (col == kAskKg) sbSS_AmountCalc(row);
        if (col == kAskKg || col == kAskTax) {
            sbSS_TotalCalc();
            sbSS_RowState(row);
        }
    };
    // A change reported when the edit ends runs the same steps as one reported while typing. They
    // compute from the cells' present values, so running them twice gives the same result.
    SS->Change = SS->EditChange;
    txtCust_NAME->FindRequest = [this] { sbCustomerFind({}); };
    sbNameEmptiesCode(txtCust_NAME, TxtCust_CODE);
    // The name looked up among the trading customers; no match offers those whose name begins with
    // it, and still none empties the box with the focus in it. True when it was emptied.
    const auto byName = fnOnceAtATime([this] {
        const QString name = txtCust_NAME->Text().trimmed();
        if (name.isEmpty()) {
            TxtCust_CODE->setText({});
            return false;
        }
        // An exact match is tried first and the finder opens when the code is still empty. The
        // code box is tested again afterwards, because the finder may be closed without a choice.
        fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), 2, kTradingCustomers);
        if (TxtCust_CODE->Text().trimmed().isEmpty()) sbCustomerFind(name);
        bool emptied = false;
        if (TxtCust_CODE->Text().trimmed().isEmpty()) {
            txtCust_NAME->setText({});
            txtCust_NAME->setFocus();
            emptied = true;
        }
        return emptied;
    });
    txtCust_NAME->KeyDown = [this, byName](int& key, int) {
        if (key == vbKeyF9) sbCustomerFind({});
        if (key != vbKeyReturn) return;
        if (byName()) key = 0; // answered in the emptied box: the focus does not move on
    };
    // A name typed and left is looked up as Enter does: its edit emptied the customer's code, so a
    // name left unlooked-up would show a customer the query and the save do not read.
    sbLeaveLooksUpAsEnter(txtCust_NAME, TxtCust_CODE, [byName] { byName(); });
    // After the customer come the navigator's buttons, then the grid, as the old screen had them.
    std::vector<QWidget*> chain{datFROM_MON, datTO_MON, txtCust_NAME};
    // The buttons go in before the grid, since the order of this vector is the order the Tab key
    // follows.
    chain.insert(chain.end(), cmdSS_MOVE.begin(), cmdSS_MOVE.end());
    chain.push_back(SS);
    controls::fnTabChain(chain);
}

// An empty text offers the trading customers without a name filter. Otherwise the text becomes a
// prefix test, so "AB" adds AND SNAME LIKE 'AB%'. The condition is joined as SQL text, not bound,
// which is why the typed name passes through fnSqlLikeText first.
void KNTI0725::sbCustomerFind(const QString& like)
{
    const QString condition = like.isEmpty() ? kTradingCustomers : kTradingCustomers + QStringLiteral(" AND SNAME LIKE '") + fnSqlLikeText(like) + QStringLiteral("%'");
    fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), condition,
               QStringLiteral("A"), TxtCust_CODE, QStringLiteral("거래처코드"), 10, QStringLiteral("거래처명"), 27, txtCust_NAME, true,
               QStringLiteral("E"), QStringLiteral("N"));
}

void KNTI0725::Form_Load()
{
    NewSession();
    sbSS_ColumnInit();
    sbForm_Default();
}

void KNTI0725::sbSS_ColumnInit()
{
    // Going through zero rows drops the old cells; the one blank row that follows is what
    // lineCount reads as no lines.
    SS->setMaxRows(0);
    SS->setMaxRows(1);
}

void KNTI0725::sbForm_Default()
{
    // The month comes from the database's clock, so a workstation with a wrong date still opens on
    // the same month as the others.
    const QString month = data::fnDatabaseToday().toString(QStringLiteral("yyyy/MM"));
    datFROM_MON->setText(month);
    datTO_MON->setText(month);
    datASK_MON->setText(month);
    lblASK_CNT->setText(QStringLiteral("0"));
    lblASK_MONEY->setText(QStringLiteral("0.00"));
    sbSS_MoveStatus();
}

// The leading :: is needed: without it the name finds this member, which takes no arguments, and
// the call does not compile.
void KNTI0725::sbSS_MoveStatus() { ::sbSS_MoveStatus(SS, cmdSS_MOVE, lblSS_COUNT, kPage); }

// Three listed lines make four rows and give 3. A grid with one blank row gives 0, because its
// customer code is empty.
int KNTI0725::lineCount() const
{
    // after a listing the last row is the totals row
    const int rows = SS->MaxRows();
    return rows >= 2 || !SS->GetText(kComCode, 1).trimmed().isEmpty() ? rows - 1 : 0;
}

void KNTI0725::Data_Insert()
{
    if (!fnConfirmUnsaved()) return;
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    sbForm_Default();
    fnForm_CheckAuth();
    TxtCust_CODE->setText({});
    txtCust_NAME->setText({});
    txtCust_NAME->setEnabled(true);
    // With no listing there is no month the lines belong to, so the one remembered from the last
    // query must not stay for Data_Save to compare.
    mListedAskMonth.clear();
    sbMarkSaved();
}

void KNTI0725::Data_Query()
{
    if (!fnConfirmUnsaved()) return;
    fnDataQuery(QStringLiteral("V"));
}

// The argument is ignored: Data_Query and the query after a save lead to the same listing. The
// question about unsaved changes is asked in Data_Query, so a call here goes ahead without it.
void KNTI0725::fnDataQuery(const QString&) { fnDataSSQuery(); }

// Gives three answers: open, closed, or nullopt when the closing could not be read. In the last
// case the reason has already been shown, so callers just return. The closing is looked up for the
// customer as well as the month.
std::optional<bool> KNTI0725::fnAskMonthOpen()
{
    db::DbSession s(gobjConnHolder->Connection());
    QString why;
    const std::optional<bool> closed = settlement::fnIsMonthClosedFor(s, datASK_MON->Text().trimmed(), TxtCust_CODE->Text().trimmed(), &why);
    if (!closed) {
        platform::Dialogs::current().msgBox(why, platform::MB_EXCLAMATION, gsMsgTitle());
        return std::nullopt;
    }
    return !*closed;
}

// Checks the inputs, then the month's closing, then reads, and touches the grid's rows after the
// read has succeeded. A failed read therefore leaves the lines listed before in place, with the
// month they were listed for.
void KNTI0725::fnDataSSQuery()
{
    auto& dialogs = platform::Dialogs::current();
    const QString from = datFROM_MON->Text().trimmed(), to = datTO_MON->Text().trimmed(), customer = TxtCust_CODE->Text().trimmed();
    if (from.isEmpty() || to.isEmpty()) {
        dialogs.msgBox(QStringLiteral("출고기간을 입력하여 주십시오."), platform::MB_OK, QStringLiteral("출고년월 누락"));
        return;
    }
    if (customer.isEmpty()) {
        dialogs.msgBox(QStringLiteral("거래처를 입력하여 주십시오."), platform::MB_OK, QStringLiteral("거래처 누락"));
        return;
    }
    const QString month = datASK_MON->Text().trimmed();
    // a closing that cannot be read is told as such: the month is then neither open nor closed, and
    // the lines listed stay as they were
    const std::optional<bool> open = fnAskMonthOpen();
    if (!open) return;
    // A closed month is still listed so that it can be looked at, but the grid is disabled. An
    // open month enables it again, which is needed after a closed one was shown.
    if (*open) {
        SS->setEnabled(true);
    } else {
        SS->setEnabled(false);
        dialogs.msgBox(QStringLiteral("입력한 거래처는 ") + month.left(4) + QStringLiteral("년 ") + month.mid(5, 2)
                           + QStringLiteral("월의 정산 확정 처리가 되었으므로,      \n등록 및 수정을 할 수 없습니다.     "),
                       platform::MB_EXCLAMATION, QStringLiteral("조회 확인"));
    }
    lblASK_CNT->setText(QStringLiteral("0"));
    lblASK_MONEY->setText(QStringLiteral("0.00"));
    // the hourglass while the invoices are read and listed; the boxes show without it
    std::optional<data::WaitCursor> wait(std::in_place);
    db::DbSession s(gobjConnHolder->Connection());
    if (!s.OpenResult(finance::fnSampleBillingCall(from, to, customer))) {
        wait.reset();
        dialogs.msgBox(s.ErrorText(), platform::MB_EXCLAMATION, gsMsgTitle());
        return;
    }
    SS->setReDraw(false);
    SS->setMaxRows(0);
    // An empty result leaves one blank row and no totals row, the state Data_Insert also sets.
    if (s.EOF()) {
        SS->setMaxRows(1);
    } else {
        const int n = s.RecordCount();
        SS->setMaxRows(n + 1);
        Decimal sums[6];
        // These are result field numbers, counted from 0; the grid column is one higher, so field
        // 17 is the shipped quantity in column 18. The first and the other five are written to the
        // totals row separately because the unit price column lies between them.
        const int summed[6] = {17, 19, 20, 21, 22, 23};
        for (int r = 1; !s.EOF(); s.MoveNext(), ++r) {
            // Fields 0 to 23 fill columns 1 to 24. Columns 25 and 26, the tick and the note, are
            // set by the screen, so from field 24 on the shift is three: field 24 goes to column
            // 27.
            for (int c = 0; c <= 23; ++c) SS->SetText(c + 1, r, s.GData(c));
            for (int i = 0; i < 6; ++i) sums[i] += Decimal::parse(s.GData(summed[i])).value_or(Decimal());
            SS->SetText(kCalc, r, QStringLiteral("0"));
            SS->SetText(kNote, r, QString());
            for (int c = 24; c <= 28; ++c) SS->SetText(c + 3, r, s.GData(c));
            // The stored quantity and VAT come from the same fields as the editable cells, so a
            // freshly listed row compares equal in sbSS_RowState until it is changed.
            SS->SetText(kAskKg1, r, s.GData(20));
            SS->SetText(kAskVat1, r, s.GData(22));
            SS->SetText(kBilled, r, s.GData(29).trimmed() == QLatin1String("1") ? QStringLiteral("V") : QString());
            for (int c = 30; c <= 34; ++c) SS->SetText(c + 5, r, s.GData(c));
            // the slip line's other written columns as listed, which its save compares
            SS->SetText(kChulgoKg1, r, s.GData(35));
            SS->SetText(kAskMoney1, r, s.GData(21));
            SS->SetText(kNote1, r, s.GData(36));
        }
        const int total = n + 1;
        // The label goes centred into the customer's column, which is hidden: the totals row is
        // known by its colour, and its buyer cell stays empty.
        SS->SetText(kCustName, total, QStringLiteral("합계"));
        sbSSBlockAlign(*SS, kCustName, kCustName, total, 0);
        SS->SetText(kChulgoKg, total, sums[0].text(2));
        for (int i = 1; i < 6; ++i) SS->SetText(kChulAmt + i - 1, total, sums[i].text(2));
        // Unit prices do not add up to anything, so their total stays empty.
        SS->SetText(kPrice, total, QString());
        // The totals row gets a plain text cell in place of the check box, so there is nothing to
        // tick on it.
        SS->Col = kCalc;
        SS->Row = total;
        SS->setCellType(ss::CellTypeStaticText);
        sbSSRowLock(*SS, total);
        for (int c = 1; c <= kCols; ++c) sbSSCellColor(*SS, c, total, kTotals.red(), kTotals.green(), kTotals.blue());
    }
    s.MClose();
    SS->setReDraw(true);
    SS->setTopRow(1);
    // The customer is fixed while its lines are listed: the closing check before a save reads the
    // customer box, and it must mean the customer of these lines. Data_Insert opens the box again.
    txtCust_NAME->setEnabled(false);
    // Takes the month read at the start of the query, the one the closing was checked for.
    mListedAskMonth = month;
    sbMarkSaved();
    sbSS_MoveStatus();
}

// Ticking bills the whole shipment: with 120.00 shipped and 0 billed so far, the billed quantity
// becomes 120.00, and unticking puts it back to 0.00. The row's amount has to be worked out before
// the totals and the mark, which read the cells it writes.
void KNTI0725::sbSS_Ticked(int row)
{
    if (SS->GetText(kCalc, row).trimmed() == QLatin1String("1")) {
        SS->SetText(kAskKg, row, valueOr0(*SS, kChulgoKg, row).text(2));
    } else {
        SS->SetText(kAskKg, row, valueOr0(*SS, kAskKg1, row).text(2));
        SS->SetText(kAskTax, row, valueOr0(*SS, kAskVat1, row).text(2));
    }
    sbSS_AmountCalc(row);
    sbSS_TotalCalc();
    sbSS_RowState(row);
}

void KNTI0725::sbSS_AmountCalc(int row)
{
    const std::optional<Decimal> kg = value(*SS, kAskKg, row), price = value(*SS, kPrice, row);
    const std::optional<Money> amount = kg && price ? finance::fnBilledAmount(*kg, *price) : std::nullopt;
    // With an unreadable quantity or price, or an amount that cannot be formed, the row keeps the
    // figures it had.
    if (!amount) return;
    SS->SetText(kAskMoney, row, amount->text());
    // The VAT has to be written first because the total reads it back from its cell: an amount of
    // 100.00 with a VAT of 10.00 gives 110.00.
    sbSS_VatCalc(row);
    const Money tax = Money::of(valueOr0(*SS, kAskTax, row), data::Currency::USD).value_or(Money{});
    SS->SetText(kAskTotal, row, (*amount + tax).text());
}

// The rate is looked up for the billing month, not the shipping month of the line. When there is
// no rate the VAT cell keeps its value, so the total is then formed with the VAT already there.
void KNTI0725::sbSS_VatCalc(int row)
{
    db::DbSession s(gobjConnHolder->Connection());
    QString why;
    const std::optional<Decimal> rate = settlement::fnVatRateOf(s, datASK_MON->Text().trimmed(), false, &why);
    const std::optional<Money> amount = Money::of(valueOr0(*SS, kAskMoney, row), data::Currency::USD);
    if (!rate || !amount) {
        // typed key by key: the box after the key event, once
        if (!rate) mRateBox.show(this, [why] { platform::Dialogs::current().msgBox(why, platform::MB_EXCLAMATION, gsMsgTitle()); });
        return;
    }
    if (const std::optional<Money> tax = finance::fnBilledVat(*amount, *rate)) SS->SetText(kAskTax, row, tax->text());
}

// Adds up four adjacent columns, from the billed quantity to the billed total, over the lines
// alone. A line counts as billed when one of the four is not zero, so a shipment not billed yet
// adds nothing to the count. The amount label shows the fourth sum, VAT included.
void KNTI0725::sbSS_TotalCalc()
{
    const int lines = lineCount();
    Decimal sums[4];
    int count = 0;
    for (int r = 1; r <= lines; ++r) {
        bool any = false;
        for (int i = 0; i < 4; ++i) {
            const Decimal v = valueOr0(*SS, kAskKg + i, r);
            sums[i] += v;
            any = any || !v.isZero();
        }
        if (any) ++count;
    }
    // The totals row is written just when it exists; on an empty grid the same position would be
    // the blank row.
    if (lines >= 1 && SS->MaxRows() == lines + 1)
        for (int i = 0; i < 4; ++i) SS->SetText(kAskKg + i, lines + 1, sums[i].text(2));
    lblASK_MONEY->setText(grouped(sums[3].text(2)));
    lblASK_CNT->setText(grouped(QString::number(count)));
}

// Compares quantity and VAT with the stored pair and puts the mark in the row header. Stored 0 and
// 0 with 50 now gives "I", stored 50 and 5 with both now 0 gives "D", and 50 changed to 40 gives
// "U". Equality is tested first, or an unbilled line left at zero would be marked "D".
void KNTI0725::sbSS_RowState(int row)
{
    const Decimal k = valueOr0(*SS, kAskKg, row), t = valueOr0(*SS, kAskTax, row);
    const Decimal k1 = valueOr0(*SS, kAskKg1, row), t1 = valueOr0(*SS, kAskVat1, row);
    QString mark;
    if (k == k1 && t == t1) mark = QString();
    else if (k.isZero() && t.isZero()) mark = QStringLiteral("D");
    else if (k1.isZero() && t1.isZero()) mark = QStringLiteral("I");
    else mark = QStringLiteral("U");
    SS->SetText(0, row, mark);
}

// The braces fill SampleBillingLine by position and the values are all text, so two swapped
// columns would still compile. Keep this order the same as the struct's members. The totals row is
// left out by lineCount.
std::vector<finance::SampleBillingLine> KNTI0725::fnLines() const
{
    std::vector<finance::SampleBillingLine> out;
    for (int r = 1; r <= lineCount(); ++r) {
        const auto t = [&](int c) { return SS->GetText(c, r).trimmed(); };
        out.push_back({t(kChulYymm), t(kComCode), t(kReceipt), t(kSmpNo), t(kBody), t(kWsName), t(kTg), t(kTf), t(kTfs), t(kStep),
                       t(kBuyCode), t(kDivCode), t(kChulgoKg), t(kPrice), t(kAskKg), t(kAskMoney), t(kAskTax), t(kNote), t(kPoNo),
                       t(kBook), t(kPaper), t(kAskPaper), t(kAskKg1), t(kAskVat1), t(kAskMonth), t(kWsSerl), t(kDept), t(kPart),
                       t(kTeamCode), t(kChulgoKg1), t(kAskMoney1), t(kNote1)});
    }
    return out;
}

void KNTI0725::Data_Save()
{
    auto& dialogs = platform::Dialogs::current();
    // The lines listed are billed, at the VAT rate of their month, under the month they were
    // listed for: billed under another, they would be another month's billing.
    if (!fnListedUnder(mListedAskMonth, datASK_MON->Text(), datTO_MON, QStringLiteral("출고기간"))) return;
    // The closing is read again here, since the month may have been closed by someone else after
    // the lines were listed.
    const std::optional<bool> open = fnAskMonthOpen();
    if (!open) return;
    if (!*open) {
        dialogs.msgBox(QStringLiteral("정산 확정 처리가 된 청구년월을 입력하였습니다.     "), platform::MB_EXCLAMATION,
                       QStringLiteral("저장 오류"));
        return;
    }
    db::DbSession s(gobjConnHolder->Connection());
    const finance::SampleBillingOutcome o =
        finance::fnSampleBillingSave(s, datASK_MON->Text(), fnLines(), TXTNOTE->Text(), gsUserCode);
    using K = finance::SampleBillingOutcome;
    const int icon = o.kind == K::Saved || o.kind == K::Nothing ? platform::MB_INFORMATION
        : o.kind == K::ClosedMonth                             ? platform::MB_EXCLAMATION
                                                               : platform::MB_OK;
    dialogs.msgBox(o.text, icon, o.title);
    if (o.kind == K::Saved) {
        // Marked as saved before listing again, because the query can return early on an error and
        // the stored lines would then still count as unsaved.
        sbMarkSaved();
        // Listing again refreshes the hidden stored values, against which the next edits are
        // compared. For the other outcomes the grid stays as typed, so the user can correct it and
        // save again.
        fnDataQuery(QStringLiteral("Y"));
    }
}

void KNTI0725::resizeEvent(QResizeEvent* e)
{
    Screen::resizeEvent(e);
    const int w = controls::twipsWidth(this), h = controls::twipsHeight(this);
    // Below this size the widths and heights worked out further down could become too small or
    // negative, so the last layout is kept.
    if (w < 3000 || h < 3000) return;
    setTwips(xPanel1, 45, 45, w - 90, 750);
    setTwips(xPanel2, 45, 855, w - 90, h - 855 - 90);
    // The 225 twips are the grid's left margin of 90 plus 135 on the right, and 350 is the record
    // strip. A panel 15150 wide gives a grid of 14575, and the strip starts at 14665, right at its
    // edge.
    const int gridW = controls::twipsWidth(xPanel2) - 225 - 350, gridH = controls::twipsHeight(xPanel2) - 945;
    setTwips(SS, 90, 765, gridW, gridH);
    setTwips(picSS_BACK, 90 + gridW, 765, 350, gridH);
    sbSSFitColWidth(*SS);
}

/*
 * Runs the monthly settlement statement of one customer and style: the boxes choose month,
 * customer and style, three stored procedure listings fill the grids, and buttons start the
 * settlement runs or store a row. The customer and month together give the hidden from and to
 * dates, which in turn decide which styles can be looked up, so those must be settled before a
 * style is searched or queried. fnDataQuery picks the style and hands over to fnDataSSQuery, which
 * fills the grids and remembers the month, customer and raw rows they came from. Row saves write
 * under that remembered key, not under what the boxes hold later. Successful runs with a style
 * chosen and row saves from the grid buttons end in a fresh query, so the screen shows stored
 * figures again.
 */
#include "settlement/statement/KNTI0701.h"

#include <iterator>
#include <vector>

#include <QApplication>
#include <QDate>

#include "app/globals.h"
#include "app/messages.h"
#include "app/shell/error_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/focus.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "controls/user_edit.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/money.h"
#include "data/settlement_period.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "controls/form_boxes.h"
#include "data/feedback.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "settlement/runs/style_set.h"
#include "settlement/statement/statement_queries.h"
#include "settlement/statement/statement_writes.h"
#include "settlement/statement_grid.h"

namespace {

using controls::setTwips;
using settlement::StatementColumn;
using settlement::StatementGridShape;
using settlement::TotalKind;

// Limits the customer finder and the name-to-code lookup to the same customers. Both must use the
// same condition, or a name picked in the finder would fail the pair check in sbCustNameEnter.
const QString kCustFilter = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
const QColor kSampleCol(253, 254, 192);

QString trimmed(const controls::LineBox* box) { return box->Text().trimmed(); }

platform::Dialogs& dialogs() { return platform::Dialogs::current(); }

// Takes the title before the icon, the other way round from msgBox, so that most callers can leave
// the icon out. Swapping the order in one place only would mix up the arguments.
void box(const QString& text, const QString& title, int icon = platform::MB_OK)
{
    dialogs().msgBox(text, icon, title);
}

// Each entry stands for a grid column in order, and its first number is the field of the listing
// row shown there. The orders differ: the 13th column (부가세) shows field 15 and the 16th (비고) shows
// field 13. That is why the save and change code reads value(15) for the VAT and value(13) for the
// note. The entry with -1 and no formula is the button column. A field moved in the listing has to
// be changed both here and at those reads.
const StatementGridShape& billingShape()
{
    using T = TotalKind;
    static const StatementGridShape s{{{0, {}, T::Label}, {1, {}, T::Label}, {2, {}, T::Label}, {3}, {4}, {5}, {6, {}, T::Sum, 0},
                                       {7}, {8, {}, T::Sum}, {9, {}, T::Sum}, {10, {}, T::Sum}, {11, {}, T::Sum}, {15, {}, T::Sum},
                                       {18, {}, T::Sum}, {12, {}, T::Sum}, {13}, {14}, {-1}, {16, {}, T::Unwritten},
                                       {17, {}, T::Unwritten}, {19, {}, T::Unwritten}},
                                      14,
                                      KNTI0701::kSsButton};
    return s;
}

// Columns with -1 and a formula are worked out from several listing fields instead of being copied
// from one. The field numbers inside the formulas are listing fields, not grid columns: total
// received, the 8th column, is built from fields 3, 4, 5 and 12, which stand in columns 4 to 7.
// Field 10 is the note and field 14 the yarn code, the positions fnSaveYarnRow reads.
const StatementGridShape& yarnStatementShape()
{
    using T = TotalKind;
    using settlement::fnFieldFormula;
    static const StatementGridShape s{{{0, {}, T::Label}, {1, {}, T::Label}, {2, {}, T::Label}, {3, {}, T::Sum}, {4, {}, T::Sum},
                                       {5, {}, T::Sum}, {12, {}, T::Sum}, {-1, fnFieldFormula({3, 4, 5, 12}), T::Sum},
                                       {6, {}, T::Sum}, {7, {}, T::Sum}, {8}, {9, {}, T::Sum},
                                       {-1, fnFieldFormula({6, 7, 9}), T::Sum}, {11, {}, T::Sum},
                                       {-1, fnFieldFormula({3, 4, 5, 12}, {6, 7, 9, 11}), T::Sum}, {10}, {-1},
                                       {11, {}, T::Unwritten}, {14, {}, T::Unwritten}},
                                      13,
                                      KNTI0701::kYButton};
    return s;
}

// The seventh column, the yarn stock, takes field 18 out of sequence and is marked Last instead of
// Sum, because a balance at month end cannot be added up over months. The loop then appends fields
// 6 to 17, which gives 7 + 12 = 19 columns, the same number as the headings set for SS2.
const StatementGridShape& historyShape()
{
    using T = TotalKind;
    static const StatementGridShape s = [] {
        StatementGridShape h{{{0, {}, T::Label}, {1}, {2}, {3, {}, T::Sum}, {4, {}, T::Sum}, {5, {}, T::Sum}, {18, {}, T::Last}}};
        for (int f = 6; f <= 17; ++f) h.columns.push_back({f, {}, T::Sum});
        return h;
    }();
    return s;
}

} // namespace

// Builds the widgets first, then the grid headings, and connects the events last. Texts and
// captions set while building therefore run none of the handlers below.
KNTI0701::KNTI0701() : Screen(QStringLiteral("KNTI0701"))
{
    setCaption(QStringLiteral("정산내역서 등록"));
    // Query, Top, Previous, Next, Bottom, Insert (reset) and Exit
    setOfferedButtons({0, 2, 3, 4, 5, 6, 10});

    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    QWidget* p = xPanel1;
    const auto title = [&](const char* name, const QString& caption, int l, int t, int w) {
        auto* x = new lTitle(p);
        x->setObjectName(QLatin1String(name));
        x->setCaption(caption);
        setTwips(x, l, t, w, 315);
        return x;
    };
    const auto text = [&](const char* name, int length, int l, int t, int w) {
        cText* b = controls::fnTextBox(p, QLatin1String(name), length);
        setTwips(b, l, t, w, 315);
        return b;
    };
    const auto button = [&](const char* name, const QString& caption, int l, int t, int w) {
        auto* b = new btnButton(p);
        b->setObjectName(QLatin1String(name));
        b->setCaption(caption);
        setTwips(b, l, t, w, 375);
        return b;
    };
    title("lTitle1", QStringLiteral("정 산 월"), 120, 120, 1095);
    DATMONTH = new dDate(p);
    DATMONTH->setObjectName(QStringLiteral("DATMONTH"));
    DATMONTH->setDateKind(QStringLiteral("m"));
    setTwips(DATMONTH, 1230, 120, 1200, 315);
    title("lTitle13", QStringLiteral("거래처명"), 2580, 120, 1095);
    TxtCust_CODE = text("TxtCust_CODE", 4, 3690, 120, 600);
    txtCust_NAME = text("txtCust_NAME", 40, 4305, 120, 2400);
    title("lTitle3", QStringLiteral("STYLE NO"), 6855, 120, 1095);
    TXTPO_NO = text("TXTPO_NO", 10, 7965, 120, 1200);
    TXTSTYLE_NO = text("TXTSTYLE_NO", 50, 9180, 120, 2400);
    FROMDATE = text("FROMDATE", 10, 120, 480, 1200);
    TODATE = text("TODATE", 10, 1335, 480, 1200);
    // These two boxes are never shown; they hold the settlement period as yyyy/MM/dd text.
    // fnSettlePeriod writes them, and the style filter and the queries read them back.
    FROMDATE->setVisible(false);
    TODATE->setVisible(false);
    // The PO number is the real key of a style here, but the user types the style name. The PO box
    // is filled by the lookups, by the finder or by fnDataQuery, so it is also left out of the tab
    // chain.
    TXTPO_NO->setEnabled(false);
    CHKM_STYLE = new CheckBox(p);
    CHKM_STYLE->setObjectName(QStringLiteral("CHKM_STYLE"));
    CHKM_STYLE->setCaption(QStringLiteral("스타일 종료"));
    setTwips(CHKM_STYLE, 11700, 120, 1400, 315);
    BTNPROCESS = button("BTNPROCESS", QStringLiteral("정산실행"), 120, 525, 1300);
    BTNPRO_VND = button("BTNPRO_VND", QStringLiteral("정산(VND)"), 1500, 525, 1300);
    btnYarn_subul = button("btnYarn_subul", QStringLiteral("원사수불처리"), 2880, 525, 1500);
    // Stays hidden until sbCustomerChanged finds a customer whose rate field calls for it.
    BTNPRO_VND->setVisible(false);
    for (cText* finder : {txtCust_NAME, TXTSTYLE_NO}) finder->setIsdicbtn(true);
    txtCust_NAME->setIme(cText::kImeHangul);
    xPanel1->setFixedHeight(controls::twipsToPixels(1020));

    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    const auto caption = [&](const char* name, const QString& c, int top) {
        auto* l = new Label(xPanel2);
        l->setObjectName(QLatin1String(name));
        l->setCaption(c);
        setTwips(l, 90, top, 4000, 300);
    };
    caption("Label1", QStringLiteral("1. 당월 청구 집계"), 255);
    caption("Label2_0", QStringLiteral("2. 당월 수불 집계"), 2835);
    caption("Label3", QStringLiteral("3. 월별 수불 청구 내역"), 5160);
    const auto grid = [&](const char* name, int top, int height) {
        auto* g = new fpSpread(xPanel2);
        g->setObjectName(QLatin1String(name));
        setTwips(g, 90, top, 14955, height);
        return g;
    };
    SS = grid("SS", 555, 2220);
    SS1 = grid("SS1", 3135, 1980);
    SS2 = grid("SS2", 5460, 2745);

    // A small popup inside the grid panel, opened by a click on a carried or shipped cell and
    // closed by its own button, which also empties the two figures.
    SSPanel1 = new xPanel(xPanel2);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setAutoFillBackground(true);
    setTwips(SSPanel1, 5000, 900, 3300, 1500);
    const auto popup = [&](const char* name, const QString& c, int l, int t) {
        auto* x = new Label(SSPanel1);
        x->setObjectName(QLatin1String(name));
        x->setCaption(c);
        setTwips(x, l, t, 1400, 300);
        return x;
    };
    popup("lTitle2", QStringLiteral("전월출고계"), 150, 150);
    popup("lTitle4", QStringLiteral("전월청구계"), 150, 525);
    lblCHULGO = popup("lblCHULGO", QString(), 1650, 150);
    lblASK = popup("lblASK", QString(), 1650, 525);
    BTNCLOSE = new btnButton(SSPanel1);
    BTNCLOSE->setObjectName(QStringLiteral("BTNCLOSE"));
    BTNCLOSE->setCaption(QStringLiteral("확     인"));
    setTwips(BTNCLOSE, 1100, 975, 1100, 375);

    // A child of the form itself and not of a panel, so that raise() can bring it in front of all
    // the grids while a query or run is going on.
    xPanel3 = new xPanel(this);
    xPanel3->setObjectName(QStringLiteral("xPanel3"));
    xPanel3->setAutoFillBackground(true);
    setTwips(xPanel3, 5000, 3000, 3600, 1200);
    lblProgress = new Label(xPanel3);
    lblProgress->setObjectName(QStringLiteral("Label2_3"));
    lblProgress->setCaption(QStringLiteral("조회중입니다."));
    setTwips(lblProgress, 150, 150, 3300, 300);
    auto* wait = new Label(xPanel3);
    wait->setObjectName(QStringLiteral("Label2_1"));
    wait->setCaption(QStringLiteral("잠시만 기다려 주십시오."));
    setTwips(wait, 150, 525, 3300, 300);
    auto* firm = new Label(xPanel3);
    firm->setObjectName(QStringLiteral("Label2_2"));
    firm->setCaption(QStringLiteral("Haesol"));
    setTwips(firm, 150, 825, 3300, 300);
    xPanel3->hide();

    const std::vector<QWidget*> order{DATMONTH, TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, CHKM_STYLE, BTNPROCESS, BTNPRO_VND,
                                      btnYarn_subul, SS, SS1, SS2};
    controls::fnTabChain(order);
    resize(controls::twipsToPixels(15300), controls::twipsToPixels(9600));
    sbGridsInit();

    DATMONTH->DateChanged = [this] {
        // Set while sbForm_Default writes today's month. Without it the reset would read closing
        // terms for the customer still in the box, just before that box is emptied.
        if (mbSettingMonth) return;
        const QString m = trimmed(DATMONTH).left(7);
        // a text that is no month keeps the period it had
        if (!QDate::fromString(m + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd")).isValid()) return;
        fnSettlePeriod();
    };
    TxtCust_CODE->Change = [this] { fnTrapped([&] { sbCustomerChanged(); }); };
    txtCust_NAME->FindRequest = [this] { fnTrapped([&] { sbCustFind(); }); };
    sbNameEmptiesCode(txtCust_NAME, TxtCust_CODE);
    // The key comes in by reference, and setting it to 0 swallows it. Enter is swallowed only when
    // no customer was found and the focus was put back on the name; otherwise it goes on to its
    // normal handling.
    txtCust_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) fnTrapped([&] { sbCustFind(); });
        else if (key == vbKeyReturn) fnTrapped([&] { if (sbCustNameEnter()) key = 0; });
    };
    txtCust_NAME->LostFocus = [this] { fnTrapped([&] { sbCustNameEnter(); }); };
    TXTPO_NO->Change = [this] {
        // sbStyleKey fills this box from the name. Without the busy flag that change would start
        // the opposite lookup, code to name, in the middle of the first one.
        if (trimmed(TXTPO_NO).isEmpty() || mbStyleKeyBusy) return;
        fnTrapped([&] { fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"),
                                     QStringLiteral("STYLE_NO"), 1, fnSettleStyleFilter(), true); });
    };
    TXTSTYLE_NO->FindRequest = [this] {
        fnTrapped([&] {
            sbStyleFind();
            // The finder can change the style without passing through sbStyleKey, so the
            // end-of-style tick has to be read again here.
            if (!trimmed(TxtCust_CODE).isEmpty() && !trimmed(TXTPO_NO).isEmpty()) fnStyleSettleClosed();
        });
    };
    sbNameEmptiesCode(TXTSTYLE_NO, TXTPO_NO);
    TXTSTYLE_NO->KeyDown = [this](int& key, int) { fnTrapped([&] { if (sbStyleKey(key)) key = 0; }); };
    TXTSTYLE_NO->LostFocus = [this] {
        // A PO number already present means the style is resolved, so leaving the box runs no
        // second lookup. With none, leaving the box acts like Enter.
        if (trimmed(TXTPO_NO).isEmpty()) fnTrapped([&] { sbStyleKey(vbKeyReturn); });
    };
    CHKM_STYLE->Click = [this] { fnTrapped([&] { sbStyleEndClicked(); }); };
    BTNPROCESS->Click = [this] { fnTrapped([&] { sbRun(0); }); };
    BTNPRO_VND->Click = [this] { fnTrapped([&] { sbRun(1); }); };
    btnYarn_subul->Click = [this] { fnTrapped([&] { sbRun(2); }); };
    BTNCLOSE->Click = [this] {
        SSPanel1->hide();
        lblCHULGO->setCaption(QString());
        lblASK->setCaption(QString());
    };
    SS->ButtonClicked = [this](int, int row, int) { fnTrapped([&] { sbBillingSave(row); }); };
    SS1->ButtonClicked = [this](int, int row, int) { fnTrapped([&] { sbYarnSave(row); }); };
    SS->Click = [this](int col, int row) {
        // The last row holds the totals and has no earlier figures of its own, so it opens no
        // popup.
        if ((col != kSsCarried && col != kSsShipped) || row < 1 || row >= SS->MaxRows()) return;
        // Formats with English grouping and two decimals, for example 1234.5 as 1,234.50. A cell
        // that is no number gives an empty caption.
        const auto shown = [&](int c) {
            const std::optional<data::Decimal> d = data::Decimal::parse(SS->GetText(c, row));
            return d ? QLocale(QLocale::English).toString(d->text(2).toDouble(), 'f', 2) : QString();
        };
        lblASK->setCaption(shown(kSsBilledBefore));
        lblCHULGO->setCaption(shown(kSsShippedBefore));
        SSPanel1->show();
        SSPanel1->raise();
    };
    // A typed VAT or note marks its row, so a re-read asks before dropping it.
    SS->Change = [this](int col, int row) {
        if ((col != kSsTax && col != kSsNote) || row < 1 || row > int(mListedBilling.size())) return;
        const QStringList& l = mListedBilling[std::size_t(row - 1)];
        // The VAT is compared as a parsed number rather than as text, so formatting alone need not
        // count as a change. Two texts that are both no number compare equal, as two empty
        // optionals do. Typing the old value back clears the mark again.
        const bool same = data::Decimal::parse(SS->GetText(kSsTax, row)) == data::Decimal::parse(l.value(15))
            && SS->GetText(kSsNote, row).trimmed() == l.value(13).trimmed();
        SS->SetText(0, row, same ? QString() : QStringLiteral("U"));
    };
    SS1->Change = [this](int col, int row) {
        if (col != kYNote || row < 1 || row > int(mListedYarn.size())) return;
        const bool same = SS1->GetText(kYNote, row).trimmed() == mListedYarn[std::size_t(row - 1)].value(10).trimmed();
        SS1->SetText(0, row, same ? QString() : QStringLiteral("U"));
    };
    SS->KeyUp = [this](int&, int) {
        // The handler uses the active cell, because the key event carries no row or column. The
        // total row is left out, since it is the target of the sums and not an input to them.
        const int c = SS->ActiveCol(), r = SS->ActiveRow();
        if ((c == kSsPrice || c == kSsBilled || c == kSsTax || c == kSsUnbilled) && r >= 1 && r < SS->MaxRows()) sbBillingRecompute(r);
    };
    SS1->KeyUp = [this](int&, int) {
        const int c = SS1->ActiveCol(), r = SS1->ActiveRow();
        if ((c == kYSample || c == kYAdjust) && r >= 1 && r < SS1->MaxRows()) sbYarnRecompute(r);
    };
}

// Headings are given in grid column order and must match the shapes at the top of the file entry
// by entry. Columns of width 0 are hidden but still carry data: keys for the rows, and the earlier
// shipped and billed sums that the popup and the order check read.
void KNTI0701::sbGridsInit()
{
    settlement::sbStatementHeads(*SS, {{"COM_CODE", 0}, {"STYLE_NO", 0}, {"PO_NO", 0}, {"구분", 5.12}, {"사종 및 조직", 31.5}, {"차수", 2.25},
                  {"오더량", 7.12}, {"단가", 3.87}, {"   전월   미청구", -1}, {"출고량", -1}, {"청구량", -1}, {"청구금액", -1},
                  {"부가세", 6.87}, {"   당월   미청구", -1}, {"   월말   미청구", -1}, {"비고", -1}, {"GUBUN", 0}, {"확정", 3.62},
                  {"전월출고계", 0}, {"청구계", 0}, {"WS_SERL", 0}});
    settlement::sbStatementNumberCols(*SS, {kSsOrder}, 0);
    settlement::sbStatementNumberCols(*SS, {kSsPrice, kSsCarried, kSsShipped, kSsBilled, kSsAmount, kSsTax, kSsUnbilled, kSsMonthEnd}, 2);
    sbSSCellEditType(*SS, kSsNote, 100);
    sbSSCellButtonType(*SS, kSsButton, QStringLiteral("저장"), QColor(224, 224, 192));
    // Column 8, the price, and columns 13 and 16, VAT and note, are among those left out of this
    // list. The first feeds sbBillingRecompute, and the other two are what a row save stores.
    for (int c : {3, 4, 5, 6, 7, 9, 11, 12, 14, 15}) sbSSColLockShade(*SS, c, settlement::kStatementLocked);

    settlement::sbStatementHeads(*SS1, {{"COM_CODE", 0}, {"PO_NO", 0}, {"사 종", 9.33}, {"전월재고", 8.08}, {"당월입고", 8.33}, {"당월반송", 7.75},
                   {"중량미달", 7}, {"총입고량", 8.25}, {"원단출고", 8.33}, {"LOSS량", 6.12}, {"%", 4}, {"샘플출고", 6.87},
                   {"총소모량", 8.33}, {"재고조정", 7.12}, {"당월재고", 8.33}, {"비고", 14.58}, {"원사마감", 3.62},
                   {"DONEOFF_KG", 0}, {"YARN_CODE", 0}});
    settlement::sbStatementNumberCols(*SS1, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18}, 2);
    sbSSCellEditType(*SS1, kYNote, 100);
    sbSSCellButtonType(*SS1, kYButton, QStringLiteral("저장"), QColor(215, 215, 174));
    // the yarn kind is open to typing, painted as the locked columns
    sbSSColLockShade(*SS1, 3, settlement::kStatementLocked1, false);
    for (int c : {4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15}) sbSSColLockShade(*SS1, c, settlement::kStatementLocked1);
    sbSSColLockShade(*SS1, kYSample, kSampleCol);

    // SS2 has two heading rows. The first three headings span both rows, while the upper row from
    // column 4 on carries four group titles, each over four columns. The lower texts start at
    // index 0 for column 4, so column 19 takes index 15, the last one.
    SS2->setColHeaderRows(2);
    settlement::sbStatementHeads(*SS2, {{"월구분", 6.25}, {"COM_CODE", 0}, {"STYLE_NO", 0}, {"(원 사)", 6.7}, {"", 6.7}, {"", 6.7}, {"", 6.7},
                   {"(원 단 - BODY)", 6.7}, {"", 6.7}, {"", 6.7}, {"", 7.37}, {"(원 단 - 부속)", 6.7}, {"", 6.7}, {"", 6.7},
                   {"", 7.37}, {"(원 단 - SLEEVE)", 6.7}, {"", 6.7}, {"", 6.7}, {"", 7.37}});
    const char* lower[] = {"입고량", "반송량", "총소모량", "재고량", "출고량", "청구량", "청구금액", "미청구량", "출고량", "청구량",
                           "청구금액", "미청구량", "출고량", "청구량", "청구금액", "미청구량"};
    for (int c = 4; c <= 19; ++c) SS2->SetText(c, ss::SpreadHeader + 1, QString::fromUtf8(lower[c - 4]));
    for (int c = 1; c <= 3; ++c) SS2->AddCellSpan(c, 0, 1, 2);
    for (int c : {4, 8, 12, 16}) SS2->AddCellSpan(c, 0, 4, 1);
    settlement::sbStatementNumberCols(*SS2, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 2);
    for (int c = 1; c <= 19; ++c) sbSSColLockShade(*SS2, c, QColor(Qt::white));
    settlement::sbStatementGridsFinish(*SS, *SS1, *SS2);
}

// The top panel keeps its height, the second panel takes the rest, and of the grids only SS2 grows
// with the window. With a form of 9600 twips and a top panel of 1020, leaving pixel rounding
// aside: h is 9510, top is 1110, the second panel gets 8310 and SS2, starting at 5460, gets 2760.
// The std::max floors keep sizes positive in a very small window.
void KNTI0701::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    // Errors of the layout are passed over: a window too small keeps what fits.
    const int h = controls::pixelsToTwips(height()) - 90, w = controls::pixelsToTwips(width()) - 90;
    setTwips(xPanel1, 45, 45, w, controls::twipsHeight(xPanel1));
    const int top = controls::twipsHeight(xPanel1) + 90;
    setTwips(xPanel2, 45, top, w, std::max(900, h - top - 90));
    const int gw = std::max(600, controls::twipsWidth(xPanel2) - 180);
    controls::resizeTwips(SS2, gw, std::max(600, controls::twipsHeight(xPanel2) - controls::twipsTop(SS2) - 90));
    controls::resizeTwips(SS, gw, controls::twipsHeight(SS));
    controls::resizeTwips(SS1, gw, controls::twipsHeight(SS1));
    xPanel3->move((width() - xPanel3->width()) / 2, (height() - xPanel3->height()) / 2);
}

void KNTI0701::Form_Load()
{
    NewSession();
    sbForm_Default();
}

// Brings the screen back to an empty state for both loading and the reset button. The remembered
// key and the listed rows are emptied together with the grids, so a row save finds nothing to
// write afterwards. sbMarkSaved comes last, since the changes made above are not input by the
// user.
void KNTI0701::sbForm_Default()
{
    mbSettingMonth = true;
    DATMONTH->setText(data::fnDatabaseToday().toString(QStringLiteral("yyyy/MM")));
    mbSettingMonth = false;
    SSPanel1->hide();
    lblCHULGO->setCaption(QString());
    lblASK->setCaption(QString());
    for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTPO_NO, FROMDATE, TODATE}) b->setText(QString());
    for (fpSpread* g : {SS, SS1, SS2}) {
        // Going to 0 rows first drops the old contents; the single row added after it leaves an
        // empty line in the grid. Setting 1 directly could keep the first old row.
        g->setMaxRows(0);
        g->setMaxRows(1);
        g->setEnabled(true);
    }
    BTNPROCESS->setEnabled(true);
    mbNoStyleEvent = false;
    mGridMonth.clear();
    mGridCustomer.clear();
    mGridPo.clear();
    mListedBilling.clear();
    mListedYarn.clear();
    sbMarkSaved();
}

void KNTI0701::Data_Insert()
{
    if (!fnConfirmUnsaved()) return;
    sbForm_Default();
    fnForm_CheckAuth();
}

// Always returns false, so a bool method can report an error and leave in one statement. The wait
// panel and the hourglass are taken away before the box opens, because the box waits for the user.
bool KNTI0701::sbTellFailure(const QString& error)
{
    // a statement of the screen that cannot be opened ends the run; the screen stays for another try
    sbProgress(QString(), false);
    sbMousePointer_Default();
    box(error, gsMsgTitle(), platform::MB_EXCLAMATION);
    return false;
}

void KNTI0701::sbProgress(const QString& text, bool shown)
{
    if (shown) {
        lblProgress->setCaption(text);
        xPanel3->show();
        xPanel3->raise();
    } else {
        xPanel3->hide();
    }
    // drawn before the call that blocks
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Works out the from and to dates from the chosen month and the customer's closing terms. It needs
// both, and so is called when either changes. With one missing, or a month such as 2024/13, it
// returns early and the dates stay as they were; the same holds when the terms cannot be read.
void KNTI0701::fnSettlePeriod()
{
    const QString c = trimmed(TxtCust_CODE), m = trimmed(DATMONTH).left(7);
    if (c.isEmpty() || m.isEmpty()) return;
    const QDate first = QDate::fromString(m + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    if (!first.isValid()) return;
    data::ClosingTerms terms;
    db::DbSession s(gobjConnHolder->Connection());
    if (!data::fnReadClosingTerms(s, c, terms)) {
        sbTellFailure(s.ErrorText());
        return;
    }
    const data::SettlementPeriod period = data::fnSettlementPeriod(first.year(), first.month(), terms);
    FROMDATE->setText(period.from.toString(QStringLiteral("yyyy/MM/dd")));
    TODATE->setText(period.to.toString(QStringLiteral("yyyy/MM/dd")));
}

// Runs on a change of the code box, whether typed or set by a lookup or finder. The period is
// settled first, as style lookups depend on it, then the name is filled in and the dong run button
// shown or hidden.
void KNTI0701::sbCustomerChanged()
{
    fnSettlePeriod();
    fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), 1, {}, true);
    db::DbSession s(gobjConnHolder->Connection());
    if (!s.OpenResult(QStringLiteral("SELECT A.EX_RATE FROM TSL151 A WHERE A.CUST_CODE = ?"), {db::Value(TxtCust_CODE->Text().toStdString())})) {
        sbTellFailure(s.ErrorText());
        return;
    }
    // A customer without a row in TSL151 counts as an empty basis, which hides the button.
    const QString basis = s.EOF() ? QString() : s.GData(0);
    s.MClose();
    // trailing blanks only, as the basis is compared
    QString b = basis;
    while (b.endsWith(QLatin1Char(' '))) b.chop(1);
    BTNPRO_VND->setVisible(b == QLatin1String("0"));
}

void KNTI0701::sbCustFind(const QString& extra)
{
    fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("sname"),
               kCustFilter + extra, QStringLiteral("A"), TxtCust_CODE, QStringLiteral("거래처코드"), 10, QStringLiteral("거래처명"), 27,
               txtCust_NAME, true, QStringLiteral("E"), QStringLiteral("N"));
}

// Resolves a typed customer name to its code, in steps from cheap to costly: keep a pair that
// already matches, look the name up, then open the finder on names that start with the text.
// Typing ABC gives the condition SNAME LIKE 'ABC%'. Returns true only when nothing was found, in
// which case the name is emptied and the focus comes back to it.
bool KNTI0701::sbCustNameEnter()
{
    const QString name = trimmed(txtCust_NAME);
    if (name.isEmpty()) {
        TxtCust_CODE->setText(QString());
        return false;
    }
    // Leaving the box runs this method too, also after Enter has already resolved the name. This
    // check stops the lookup and the finder from coming up a second time.
    if (fnPairStands(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), kCustFilter))
        return false;
    fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"), 2, kCustFilter, true);
    if (trimmed(TxtCust_CODE).isEmpty()) sbCustFind(QStringLiteral(" AND SNAME LIKE ") + (QLatin1Char('\'') + fnSqlLikeText(name) + QStringLiteral("%'")));
    if (trimmed(TxtCust_CODE).isEmpty()) {
        txtCust_NAME->setText(QString());
        txtCust_NAME->setFocus();
        return true;
    }
    return false;
}

// Builds the condition shared by the style lookups and the finder: the chosen customer, and only
// PO numbers in the settlement set of the month. For two styles it ends in PO_NO IN ('P1','P2').
// It reads the database on each call, so the list follows the month, customer and dates now in the
// boxes.
QString KNTI0701::fnSettleStyleFilter()
{
    const QString c = trimmed(TxtCust_CODE);
    const QDate from = QDate::fromString(trimmed(FROMDATE), QStringLiteral("yyyy/MM/dd")),
                to = QDate::fromString(trimmed(TODATE), QStringLiteral("yyyy/MM/dd"));
    QString error;
    db::DbSession s(gobjConnHolder->Connection());
    const std::optional<QStringList> set =
        settlement::fnMonthStyleSet(s, trimmed(DATMONTH).left(7), c, from, to, settlement::kLookupSources, &error);
    QStringList quoted;
    for (const QString& po : set.value_or(QStringList())) quoted << fnSqlStr(po);
    // An IN list with nothing between the brackets is not valid SQL, so one placeholder entry is
    // put in when there are no styles.
    if (quoted.isEmpty()) quoted << QStringLiteral("''");
    return QStringLiteral("COM_CODE = %1 AND PO_NO IN (%2)").arg(fnSqlStr(c), quoted.join(QLatin1Char(',')));
}

void KNTI0701::sbStyleFind(const QString& extra)
{
    fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
               fnSettleStyleFilter() + extra, QStringLiteral("A"), TXTPO_NO, QStringLiteral("PO 코드 "), 0,
               QStringLiteral("STYLE 코드"), 30, TXTSTYLE_NO, true, QStringLiteral("E"), QStringLiteral("N"));
}

// Handles F9 and Enter in the style box, and also the loss of focus, which passes Enter. Unlike
// the customer name, a style matches anywhere in the text: 12 searches for '%12%'. Returns true if
// the key should be swallowed because the focus went back to the box.
bool KNTI0701::sbStyleKey(int key)
{
    bool kept = false;
    mbStyleKeyBusy = true;
    if (key == vbKeyF9) {
        sbStyleFind();
    } else if (key == vbKeyReturn) {
        const QString style = trimmed(TXTSTYLE_NO);
        if (style.isEmpty()) {
            TXTPO_NO->setText(QString());
        } else {
            fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), 2,
                         fnSettleStyleFilter(), true);
            if (trimmed(TXTPO_NO).isEmpty())
                sbStyleFind(QStringLiteral(" AND STYLE_NO LIKE ") + (QStringLiteral("'%") + fnSqlLikeText(style) + QStringLiteral("%'")));
            if (trimmed(TXTPO_NO).isEmpty()) {
                TXTSTYLE_NO->setText(QString());
                // While a query is running the focus is not pulled back to this box; the style is
                // still emptied.
                kept = !gbQueryBusy;
                if (kept) TXTSTYLE_NO->setFocus();
            }
        }
    }
    mbStyleKeyBusy = false;
    if (!trimmed(TxtCust_CODE).isEmpty() && !trimmed(TXTPO_NO).isEmpty()) fnStyleSettleClosed();
    return kept;
}

// Reads the stored end mark of the current style into the tick box, and keeps an image of the
// stored record for the next save. The key is kept with the image, as customer|PO, so that
// sbStyleEndClicked can tell whether the image belongs to the style now shown. Both are emptied
// first: if the image cannot be read, none is left over from another style.
void KNTI0701::fnStyleSettleClosed()
{
    QString error;
    db::DbSession s(gobjConnHolder->Connection());
    // Taken before the box is set: the click's save refuses a change another workstation made since.
    mStyleEndOf.clear();
    mStyleEndRead.clear();
    if (const std::optional<QString> image = data::fnReadImage(s, settlement::fnStyleEndImage(trimmed(TxtCust_CODE), trimmed(TXTPO_NO)))) {
        mStyleEndOf = trimmed(TxtCust_CODE) + QLatin1Char('|') + trimmed(TXTPO_NO);
        mStyleEndRead.take(*image);
    }
    const std::optional<bool> ended = settlement::fnStyleEnded(s, trimmed(TxtCust_CODE), trimmed(TXTPO_NO), &error);
    if (!ended) {
        sbTellFailure(error);
        return;
    }
    // Setting the value would otherwise count as a click and ask the user whether to end the
    // style.
    mbNoStyleEvent = true;
    CHKM_STYLE->setValue(*ended ? 1 : 0);
    mbNoStyleEvent = false;
}

// Chooses the style to show and then fills the grids. F and L take the first and last style of the
// month's set, N and P the neighbours of the current one, and V the current one if it belongs to
// the set. A style that is not found empties the style boxes and ends in a message.
void KNTI0701::fnDataQuery(const QString& mode)
{
    const QString m = trimmed(DATMONTH).left(7), c = trimmed(TxtCust_CODE), current = trimmed(TXTPO_NO);
    // box() returns nothing, so a void method may return its call; this shows the message and
    // leaves.
    if (m.isEmpty()) return box(QStringLiteral("정산년월을 선택하여 주십시오."), QStringLiteral("정산년월 누락"));
    if (c.isEmpty()) return box(QStringLiteral("거래처를 선택하여 주십시오."), QStringLiteral("거래처 누락"));
    // another style, or the same again: typed values of the grids are asked about first
    if (!fnConfirmUnsaved()) return;
    for (fpSpread* g : {SS, SS1, SS2}) {
        g->setMaxRows(0);
        g->setMaxRows(1);
    }
    mListedBilling.clear();
    mListedYarn.clear();
    // the panel and the hourglass until the grids are filled, gone before any box and however
    // the query ends
    lblProgress->setCaption(QStringLiteral("조회중입니다."));
    data::PanelWait wait(xPanel3);
    const QDate from = QDate::fromString(trimmed(FROMDATE), QStringLiteral("yyyy/MM/dd")),
                to = QDate::fromString(trimmed(TODATE), QStringLiteral("yyyy/MM/dd"));
    QString error;
    db::DbSession s(gobjConnHolder->Connection());
    const std::optional<QStringList> set = settlement::fnMonthStyleSet(
        s, m, c, from, to, mode == QLatin1String("V") ? settlement::kViewSources : settlement::kNavigationSources, &error);
    if (!set) {
        wait.end();
        sbTellFailure(error);
        return;
    }
    QString found;
    if (mode == QLatin1String("F") && !set->isEmpty()) found = set->first();
    else if (mode == QLatin1String("L") && !set->isEmpty()) found = set->last();
    else if (mode == QLatin1String("V") && set->contains(current)) found = current;
    else if (mode == QLatin1String("N")) {
        for (const QString& po : *set)
            if (po > current) {
                found = po;
                break;
            }
    } else if (mode == QLatin1String("P")) {
        for (const QString& po : *set)
            if (po < current) found = po;
    }
    if (found.isEmpty()) {
        TXTSTYLE_NO->setText(QString());
        TXTPO_NO->setText(QString());
    } else {
        // Setting the PO number also fills in the style name, through the Change handler of that
        // box.
        TXTPO_NO->setText(found);
    }
    if (!trimmed(TxtCust_CODE).isEmpty() && !trimmed(TXTPO_NO).isEmpty()) fnStyleSettleClosed();
    if (trimmed(TXTPO_NO).isEmpty()) {
        wait.end();
        box(QStringLiteral("정산할 스타일 정보가 없습니다.     "), QStringLiteral("정산정보 확인"), platform::MB_OK | platform::MB_INFORMATION);
        if (!gbQueryBusy) TXTSTYLE_NO->setFocus();
        return;
    }
    fnDataSSQuery();
}

// Reads the three listings for the boxes' current values and shows them. On a failure it returns
// false with the remembered key unchanged. fnDataQuery has emptied the grids and the listed rows
// beforehand and still holds the wait panel, which sbTellFailure hides before its box.
bool KNTI0701::fnDataSSQuery()
{
    const QString m = trimmed(DATMONTH).left(7), c = trimmed(TxtCust_CODE), po = trimmed(TXTPO_NO);
    // The comma operator shows the box and then yields false, so the check fits in one statement.
    if (m.isEmpty()) return (box(QStringLiteral("정산년월을 선택하여 주십시오."), QStringLiteral("정산년월 누락")), false);
    if (c.isEmpty()) return (box(QStringLiteral("거래처를 선택하여 주십시오."), QStringLiteral("거래처 누락")), false);
    if (po.isEmpty()) return (box(QStringLiteral("스타일을 선택하여 주십시오."), QStringLiteral("스타일 누락")), false);
    const QString from = trimmed(FROMDATE), to = trimmed(TODATE);
    // Ties each grid to its procedure, its column shape and the list that keeps its raw rows. SS2
    // has no such list because nothing in it is saved.
    struct Fill {
        fpSpread* grid;
        const char* procedure;
        const StatementGridShape& shape;
        std::vector<QStringList>* listed;
    };
    const Fill fills[] = {{SS, "KNTQ0703_1", billingShape(), &mListedBilling},
                          {SS1, "KNTQ0703_2", yarnStatementShape(), &mListedYarn},
                          {SS2, "KNTQ0703_3", historyShape(), nullptr}};
    // All three listings read before any grid shows one: a listing that cannot be read leaves the
    // grids as emptied for the query, never one holding the month chosen while a row's save still
    // writes under the month listed before.
    db::DbSession s(gobjConnHolder->Connection());
    std::vector<std::vector<QStringList>> read(std::size(fills));
    for (std::size_t i = 0; i < std::size(fills); ++i)
        if (!settlement::fnReadStatementListing(s,
                                                // the billing call with a leading blank, the other two without, as the
                                                // old statement sent them (a server trace reads them so)
                                                QStringLiteral("%1EXEC %2 %3, %4, \r\n %5, %6 \r\n")
                                                    .arg(i == 0 ? QStringLiteral(" ") : QString(), QLatin1String(fills[i].procedure),
                                                         fnSqlStr(from), fnSqlStr(to), fnSqlStr(c), fnSqlStr(po)),
                                                read[i]))
            return sbTellFailure(s.ErrorText());
    for (fpSpread* g : {SS, SS1, SS2}) g->setReDraw(false);
    for (std::size_t i = 0; i < std::size(fills); ++i) {
        settlement::fnFillStatementGrid(*fills[i].grid, fills[i].shape, read[i]);
        // The rows are moved out only after the grid has been filled from them. These copies are
        // the reference for what was changed, and the source of the keys when a row is saved.
        if (fills[i].listed) *fills[i].listed = std::move(read[i]);
    }
    for (fpSpread* g : {SS, SS1}) sbSSBlockAlign(*g, 1, 3, g->MaxRows(), 2);
    for (fpSpread* g : {SS, SS1, SS2}) g->setReDraw(true);
    // the rows belong to what they were listed for, whatever the boxes hold later
    mGridMonth = m;
    mGridCustomer = c;
    mGridPo = po;
    sbMarkSaved();
    return true;
}

// Asks the database whether a run is allowed. A failed check and a refusal both give false, each
// after its own box; an empty refusal text means the run may go on.
bool KNTI0701::fnBusinessRule()
{
    settlement::RunRefusal refusal;
    QString error;
    db::DbSession s(gobjConnHolder->Connection());
    if (!settlement::fnSettlementRunCheck(s, trimmed(DATMONTH).left(7), trimmed(TxtCust_CODE), trimmed(TXTPO_NO), refusal, &error))
        return sbTellFailure(error);
    if (!refusal.text.isEmpty()) return (box(refusal.text, refusal.title), false);
    return true;
}

// kind is 0 for the settlement, 1 for the one by dong price and 2 for the yarn ledger; it indexes
// the questions directly, so no other value may be passed. The checks and questions come before
// the progress panel, which has to be down again before any result box.
void KNTI0701::sbRun(int kind)
{
    if (!fnBusinessRule()) return;
    static const char* questions[] = {"정산을 실행하시겠습니까?", "베트남 동화정산을 실행하시겠습니까?", "원사수불처리를 실행하시겠습니까?"};
    if (dialogs().msgBox(QString::fromUtf8(questions[kind]), platform::MB_YESNO, kind == 2 ? QStringLiteral("원사수불") : QStringLiteral("정산실행"))
        != platform::ID_YES)
        return;
    // the grids are read again after the run
    if (!trimmed(TXTPO_NO).isEmpty() && !fnConfirmUnsaved()) return;
    sbProgress(kind == 2 ? QStringLiteral("처리중입니다.") : QStringLiteral("정산중입니다."), true);
    const settlement::StatementRun run = kind == 0   ? settlement::StatementRun::Settlement
                                         : kind == 1 ? settlement::StatementRun::SettlementByDongPrice
                                                     : settlement::StatementRun::YarnLedger;
    int step = 0;
    QString error;
    db::DbSession s(gobjConnHolder->Connection());
    const bool done = settlement::fnRunStatement(s, run, trimmed(DATMONTH).left(7), trimmed(TxtCust_CODE), trimmed(TXTPO_NO),
                                                 gsUserCode, &step, &error);
    sbProgress(QString(), false);
    if (!done) {
        // A run reports the step it reached. For the two settlements step 1 gets the message that
        // the run did not start, and later steps the one about an error while saving.
        if (kind == 2) box(QStringLiteral("수불처리가 실행되지 않았습니다. "), QStringLiteral("실행 실패"));
        else if (step == 1) box(QStringLiteral("정산이 실행되지 않았습니다. "), QStringLiteral("실행 실패"));
        else box(QStringLiteral(" 저장중 에러가발생하여 실행하지 못했습니다. "), QStringLiteral("저장실패"));
        return;
    }
    box(kind == 2 ? QStringLiteral("수불처리가 완료되었습니다. ") : QStringLiteral("실행이 완료되었습니다. "), QStringLiteral("실행완료"));
    if (!trimmed(TXTPO_NO).isEmpty()) {
        // The user has already answered for unsaved values before the run. Marking the screen as
        // saved keeps the query from asking the same thing again.
        sbMarkSaved();
        Data_Query();
    }
}

// Stores the end mark when the user clicks the tick box. The box has already changed by the time
// this runs, so its value is the wanted state, and every way out without saving must put the
// opposite back.
void KNTI0701::sbStyleEndClicked()
{
    if (mbNoStyleEvent) return;
    const QString c = trimmed(TxtCust_CODE), po = trimmed(TXTPO_NO);
    if (po.isEmpty() || c.isEmpty()) return;
    const bool ended = CHKM_STYLE->Value() == 1;
    // The flag makes a click raised by setValue return at the top of this method, so undoing the
    // tick does not ask again.
    const auto restore = [&](bool value) {
        mbNoStyleEvent = true;
        CHKM_STYLE->setValue(value ? 1 : 0);
        mbNoStyleEvent = false;
    };
    // A click that took the focus from a box refusing what was typed there (a month the calendar
    // does not have) does not act: that refusal is the clerk's one box, and the tick goes back.
    if (controls::fnRefusalPending()) {
        restore(!ended);
        return;
    }
    if (dialogs().msgBox(ended ? QStringLiteral("선택하신 STYLE을 정산 종료 시키시겠습니까?") : QStringLiteral("선택하신 STYLE을 정산 진행상태로 하시겠습니까?"),
                         platform::MB_YESNO, ended ? QStringLiteral("정산 종료") : QStringLiteral("정산 진행"))
        != platform::ID_YES) {
        restore(!ended);
        return;
    }
    QString error;
    db::DbSession s(gobjConnHolder->Connection());
    // The image is passed on only if it was read for exactly this customer and style, for example
    // K001|P100. Otherwise a null pointer goes along, because an image of another style would be
    // compared with the wrong record.
    const bool asRead = mStyleEndOf == c + QLatin1Char('|') + po;
    if (settlement::fnSaveStyleEnd(s, c, po, ended, trimmed(DATMONTH), gsUserCode, &error, asRead ? &mStyleEndRead : nullptr)) {
        box(gsMsgSaved(), QStringLiteral("저장 완료"));
        // What this save left stands as read for the next click.
        if (asRead)
            if (const std::optional<QString> image = data::fnReadImage(s, settlement::fnStyleEndImage(c, po))) mStyleEndRead.take(*image);
    } else {
        box(error == data::fnChangedByOtherText() ? error : QStringLiteral(" 자료 저장에 실패하였습니다."), QStringLiteral("저장 실패"));
        // the box shows what is stored, not the click that failed
        fnStyleSettleClosed();
    }
}

// Stores the VAT and note of one billing row. Returns true also when there is nothing to store,
// such as the total row or a row without a company code, so that loops over rows can go on. False
// means that the save failed and the user has been told. With quiet set the error detail is left
// out of the message.
bool KNTI0701::fnSaveBillingRow(int row, bool quiet)
{
    if (row < 1 || row > int(mListedBilling.size())) return true;
    const QStringList& listed = mListedBilling[std::size_t(row - 1)];
    if (listed.value(0).trimmed().isEmpty()) return true;
    // The month and customer are those the grid was listed for, and the rest comes from the raw
    // row: PO number, serial and sequence. Changing the boxes after the query therefore cannot
    // send a row to another month.
    const settlement::BillingRowKey key{mGridMonth, mGridCustomer, listed.value(2).trimmed(), listed.value(19).toInt(),
                                        listed.value(5).toInt()};
    QString error;
    db::DbSession s(gobjConnHolder->Connection());
    // The listed VAT and note go along with the new ones. Other figures in the row, including
    // those sbBillingRecompute changes, are not passed and live on the screen only.
    if (!settlement::fnSaveBillingRow(s, key, SS->GetText(kSsTax, row), SS->GetText(kSsNote, row).trimmed(), listed.value(15),
                                      listed.value(13), gsUserCode, &error)) {
        box(QStringLiteral("저장중 오류가발생하였습니다. 저장되지 않았습니다. ") + (quiet ? QString() : QStringLiteral("\n") + error),
            QStringLiteral("저장실패"));
        return false;
    }
    // stored: the row's listed copy is what it holds now, and the row is no longer changed
    mListedBilling[std::size_t(row - 1)][15] = SS->GetText(kSsTax, row);
    mListedBilling[std::size_t(row - 1)][13] = SS->GetText(kSsNote, row);
    SS->SetText(0, row, QString());
    return true;
}

// Stores the note of one yarn row, with the same return rule as fnSaveBillingRow. The key is the
// listed month and customer plus PO number and yarn code, fields 1 and 14 of the raw row. Sample
// and adjustment figures typed in the grid are not passed.
bool KNTI0701::fnSaveYarnRow(int row, bool)
{
    if (row < 1 || row > int(mListedYarn.size())) return true;
    const QStringList& listed = mListedYarn[std::size_t(row - 1)];
    if (listed.value(0).trimmed().isEmpty()) return true;
    QString error;
    db::DbSession s(gobjConnHolder->Connection());
    if (!settlement::fnSaveYarnNote(s, mGridMonth, mGridCustomer, listed.value(1).trimmed(), listed.value(14).trimmed(),
                                    SS1->GetText(kYNote, row).trimmed(), listed.value(10), gsUserCode, &error)) {
        box(QStringLiteral("저장중 에러가 발생하였습니다. 저장되지 않았습니다. \n") + error, QStringLiteral("저장실패"));
        return false;
    }
    // The listed copy follows the stored note, so sbSaveUnsaved no longer sees this row as changed
    // and a further save compares with the right old text.
    mListedYarn[std::size_t(row - 1)][10] = SS1->GetText(kYNote, row);
    SS1->SetText(0, row, QString());
    return true;
}

void KNTI0701::sbBillingSave(int row)
{
    // Shuts out the total row at the bottom and the empty row that a cleared grid shows.
    if (row < 1 || row >= SS->MaxRows() || SS->GetText(kSsCom, row).trimmed().isEmpty()) return;
    // The earlier billed quantity counts along with this month's. The question is put only when
    // the order is exceeded, and answering no leaves the typed values in the grid unsaved.
    if (settlement::fnBilledPastOrder(SS->GetText(kSsBilledBefore, row), SS->GetText(kSsBilled, row), SS->GetText(kSsOrder, row))
        && dialogs().msgBox(QStringLiteral("오더량보다 청구량이 더 큽니다. 확정하시겠습니까?"), platform::MB_YESNO, QStringLiteral("청구량 초과"))
            != platform::ID_YES)
        return;
    if (!fnSaveBillingRow(row, false)) return;
    box(gsMsgSaved(), QStringLiteral("저장완료"));
    // this row is stored; other rows' typed values are asked about before the grids are read again
    Data_Query();
}

void KNTI0701::sbYarnSave(int row)
{
    if (row < 1 || row >= SS1->MaxRows() || SS1->GetText(kYCom, row).trimmed().isEmpty()) return;
    if (!fnSaveYarnRow(row, false)) return;
    box(QStringLiteral("저장을 완료 하였습니다. "), QStringLiteral("저장완료"));
    Data_Query();
}

// Compares each row with its listing again instead of relying on the U marks. The first failed
// save ends the method before sbMarkSaved, so the remaining input still counts as unsaved; rows
// stored before it stay stored.
void KNTI0701::sbSaveUnsaved()
{
    // Yes to the unsaved-input question: every row whose VAT or note differs from its listing
    for (int r = 1; r <= int(mListedBilling.size()); ++r) {
        const QStringList& l = mListedBilling[std::size_t(r - 1)];
        const auto tax = data::Decimal::parse(SS->GetText(kSsTax, r)), listedTax = data::Decimal::parse(l.value(15));
        if (tax == listedTax && SS->GetText(kSsNote, r).trimmed() == l.value(13).trimmed()) continue;
        if (!fnSaveBillingRow(r, true)) return;
    }
    for (int r = 1; r <= int(mListedYarn.size()); ++r)
        if (SS1->GetText(kYNote, r).trimmed() != mListedYarn[std::size_t(r - 1)].value(10).trimmed() && !fnSaveYarnRow(r, true)) return;
    sbMarkSaved();
}

// Refreshes the figures that depend on a typed cell of a billing row. A price of 2.50 and a billed
// quantity of 100 give an amount of 250.00; 10 carried and 5 unbilled give a month end of 15.00. A
// cell that is no number counts as zero, and so does an amount that Money cannot hold.
void KNTI0701::sbBillingRecompute(int row)
{
    using data::Decimal;
    const auto num = [&](int c) { return Decimal::parse(SS->GetText(c, row)).value_or(Decimal()); };
    SS->SetText(kSsAmount, row, data::Money::of(num(kSsPrice) * num(kSsBilled), data::Currency::VND).value_or(data::Money{0, data::Currency::VND}).value().text(2));
    SS->SetText(kSsMonthEnd, row, (num(kSsCarried) + num(kSsUnbilled)).text(2));
    const int total = SS->MaxRows();
    for (int c : {kSsTax, kSsMonthEnd}) {
        Decimal sum;
        // The sum stops one row before the last, as the last row holds the total itself and would
        // otherwise be counted again on each key.
        for (int r = 1; r < total; ++r) sum += Decimal::parse(SS->GetText(c, r)).value_or(Decimal());
        SS->SetText(c, total, sum.text(2));
    }
}

// Works out use and closing stock of a yarn row after a typed sample or adjustment. With 100
// received, 50 shipped, 2 loss, 1 sample and 5 adjustment, use is 53.00 and stock 42.00. The
// adjustment lowers the stock without counting as use, so a negative one raises it.
void KNTI0701::sbYarnRecompute(int row)
{
    using data::Decimal;
    const auto num = [&](int c) { return Decimal::parse(SS1->GetText(c, row)).value_or(Decimal()); };
    const Decimal used = num(kYShipped) + num(kYLoss) + num(kYSample);
    SS1->SetText(kYUsed, row, used.text(2));
    SS1->SetText(kYStock, row, (num(kYIn) - used - num(kYAdjust)).text(2));
}

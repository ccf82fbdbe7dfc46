/*
 * Keeps the customer deductions of a month: the boxes hold one deduction, the grid lists the
 * month's rows of MK_DEDUCT. A query that finds rows sets mode to 조회, and a click then copies a
 * row into the boxes and reads its stored figures into mPicked under mPickedKey. Save and delete
 * check the boxes by the rules, take those figures, or a fresh read for another deduction, as what
 * they compare with, then ask and write. Billing month, customer, style and worksheet depend on
 * each other in that order, so a change rechecks or empties what lies below it.
 */
#include "finance/billing/KNTI0727.h"

#include <QElapsedTimer>
#include <QResizeEvent>

#include "app/globals.h"
#include "app/messages.h"
#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "data/binding/descriptors.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/money.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "finance/billing_rules.h"
#include "gridtools/input_helpers.h"
#include "gridtools/navigator/cond_panel.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_columns.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/navigator/nav_widths.h"
#include "gridtools/progress_box.h"
#include "gridtools/tooltip.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"

namespace {

using controls::setTwips;
using data::Decimal;
using data::Money;
using finance::DeductionOutcome;

const QString kTipTitle = QStringLiteral("조회정보");
// Shared by the billed-customer condition and by the wider finder that opens when a typed name
// resolves to nothing.
const QString kTrading = QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'");
const QString kNotSavedKo = QStringLiteral("자료가 저장되지 않았습니다.");

QString trimmed(const controls::LineBox* b) { return b->Text().trimmed(); }

// A writer's text in the work language: its not-saved message is the standard one.
QString shown(const QString& text)
{
    // Only the leading sentence is exchanged; what the writer added after it, such as a reason, is
    // kept. A text that starts otherwise passes through unchanged.
    if (text.startsWith(kNotSavedKo)) return gsMsgNotSaved() + text.mid(kNotSavedKo.size());
    return text;
}

} // namespace

KNTI0727::KNTI0727() : Screen(QStringLiteral("KNTI0727"))
{
    setCaption(QStringLiteral("공제금 관리 등록"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_DELETE, BTN_EXIT});
    controls::resizeTwips(this, 15270, 9000);

    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    fmeTOP_BACK = new QWidget(xPanel1);
    fmeTOP_BACK->setObjectName(QStringLiteral("fmeTOP_BACK"));
    fmeTOP_BACK->setFixedSize(controls::twipsToPixels(14880), controls::twipsToPixels(1620));
    fmeTOP_BACK->setAutoFillBackground(true);
    QPalette back = fmeTOP_BACK->palette();
    back.setColor(QPalette::Window, QColor(224, 224, 224));
    fmeTOP_BACK->setPalette(back);

    const auto caption = [this](const char* text, int left, int top) {
        auto* t = new lTitle(fmeTOP_BACK);
        t->setCaption(QString::fromUtf8(text));
        setTwips(t, left, top, 1215, 300);
    };
    const auto month = [this](const char* name, int left, int top) {
        auto* d = new dDate(fmeTOP_BACK);
        d->setObjectName(QString::fromLatin1(name));
        d->setDateKind(QStringLiteral("m"));
        d->setMaxLength(8);
        setTwips(d, left, top, 1140, 300);
        return d;
    };
    // A width of 0 makes a hidden box. Such boxes carry the keys behind the shown names (customer
    // code, PO_NO, WS_SERL, STEP), which fnEntry and the conditions read, so they must exist
    // although nobody sees them.
    const auto box = [this](const char* name, int left, int top, int width, bool finder) {
        auto* t = new cText(fmeTOP_BACK);
        t->setObjectName(QString::fromLatin1(name));
        t->setIsdicbtn(finder);
        if (width > 0)
            setTwips(t, left, top, width, 300);
        else
            t->setVisible(false);
        return t;
    };
    // The three settings go together: two fixed decimals, thousand separators and a range of
    // -99999999.99 to 99999999.99. Negative figures are accepted, so a month's quantities can
    // cancel out.
    const auto number = [this](const char* name, int left, int top, int width) {
        auto* f = new cFloat(fmeTOP_BACK);
        f->setObjectName(QString::fromLatin1(name));
        f->setMaskDecimalPlaces(2);
        f->setMaskDecimalFixed(true);
        f->setMaskShowThousandSep(true);
        f->setMaxDigits(8);
        f->setMinValue(-99999999.99);
        f->setMaxValue(99999999.99);
        f->setText(QStringLiteral("0.00"));
        setTwips(f, left, top, width, 300);
        return f;
    };
    const int r1 = 45, r2 = 480, r3 = 900, r4 = 1290;
    caption("공제년월", 0, r1);
    TXTYYYYMM = month("TXTYYYYMM", 1260, r1);
    caption("청구년월", 2700, r1);
    TXTASK_YYYYMM = month("TXTASK_YYYYMM", 3990, r1);
    caption("업체명", 5490, r1);
    txtCust_NAME = box("txtCust_NAME", 6750, r1, 1845, true);
    TxtCust_CODE = box("TxtCust_CODE", 0, 0, 0, false);
    caption("STYLE NO", 0, r2);
    TXTSTYLE_NO = box("TXTSTYLE_NO", 1260, r2, 3885, true);
    TXTPO_NO = box("TXTPO_NO", 0, 0, 0, false);
    caption("원단명", 5490, r2);
    TXTWS_NAME = box("TXTWS_NAME", 6750, r2, 7920, true);
    TXTWs_Serl = box("TXTWs_Serl", 0, 0, 0, false);
    TXTStep = box("TXTStep", 0, 0, 0, false);
    caption("공제수량", 0, r3);
    Flt_Qty = number("Flt_Qty", 1260, r3, 1095);
    caption("단   가", 2700, r3);
    FltU_Price = number("FltU_Price", 3960, r3, 1095);
    caption("공제금액", 5490, r3);
    Flt_Amt = number("Flt_Amt", 6750, r3, 1815);
    caption("부가세", 9360, r3);
    Flt_Tax = number("Flt_Tax", 10620, r3, 1815);
    // Each unit stands 45 twips to the right of its box: 6750 + 1815 + 45 = 8610 for the amount,
    // 10620 + 1815 + 45 = 12480 for the VAT. Moving or widening either box means changing these
    // sums too.
    for (const int left : {6750 + 1815 + 45, 10620 + 1815 + 45}) {
        auto* usd = new Label(fmeTOP_BACK);
        usd->setCaption(QStringLiteral("USD"));
        setTwips(usd, left, r3, 450, 300);
    }
    // Both figures are results, filled by sbAmount_Recalc, a row pick or a save, and fnEntry does
    // not pass them on; typing here would have no effect on what is stored.
    Flt_Amt->setEnabled(false);
    Flt_Tax->setEnabled(false);
    caption("비  고", 0, r4);
    txtREMARK = box("txtREMARK", 1260, r4, 13410, false);
    txtREMARK->setMaxLength(200);
    for (cText* display : {TXTSTYLE_NO, TXTWS_NAME}) controls::setBackColor(display, QColor(255, 255, 0));
    // The worksheet can only be picked, never typed: its name is useless without the WS_SERL and
    // STEP that the finder writes into the hidden boxes along with it.
    TXTWS_NAME->setLocked(true);
    // opened or closed, the panel lays the screen out as a resize does: the grid fills its panel
    toggles = new CondPanelToggles(xPanel1, fmeTOP_BACK, [this] { sbSSNav_Resized(SSNav, mHooks, this, xPanel1, xPanel2, 300); });

    // The toggles above already capture this panel through the screen. Their callback reads the
    // member when it runs, so it is enough that the panel exists before the first toggle.
    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    sbSSNav_CreateControls(xPanel2, true);

    // The two arrays run in parallel, so a box added to one needs its caption at the same place in
    // the other. Eight boxes give seven tab links, which is why the last one is skipped in the
    // loop.
    QWidget* order[] = {TXTYYYYMM, TXTASK_YYYYMM, txtCust_NAME, TXTSTYLE_NO, TXTWS_NAME, Flt_Qty, FltU_Price, txtREMARK};
    const char* names[] = {"공제년월", "청구년월", "업체명", "STYLE NO", "원단명", "공제수량", "단가", "비고"};
    for (std::size_t i = 0; i < std::size(order); ++i) {
        order[i]->setAccessibleName(QString::fromUtf8(names[i])); // the caption beside it, for screen readers
        if (i + 1 < std::size(order)) setTabOrder(order[i], order[i + 1]);
    }
    Flt_Amt->setAccessibleName(QStringLiteral("공제금액"));
    Flt_Tax->setAccessibleName(QStringLiteral("부가세"));
    // a deduction's typed figures are what a pick, New or closing would lose; months, customer and
    // style typed to list are conditions too and lose nothing
    for (QWidget* w : std::initializer_list<QWidget*>{Flt_Qty, FltU_Price, txtREMARK}) watchInput(w);

    // The amounts are worked out on key up, when the box already holds the typed digit; on key
    // down they would lag one key behind.
    Flt_Qty->KeyUp = [this](int&, int) { sbAmount_Recalc(); };
    FltU_Price->KeyUp = [this](int&, int) { sbAmount_Recalc(); };

    // A lookup pair whose parent changed is checked again under it.
    const auto worksheetGone = [this] {
        // Name, serial and step describe one billed round and are emptied together. A serial left
        // behind would point at a worksheet of the previous style.
        TXTWS_NAME->setText({});
        TXTWs_Serl->setText({});
        TXTStep->setText({});
    };
    TXTPO_NO->Change = worksheetGone;
    // The checks cascade: another customer rechecks the style, and a style that no longer stands
    // loses its PO_NO, whose own Change empties the worksheet. Closed styles are admitted here, so
    // that an older deduction keeps its style.
    TxtCust_CODE->Change = [this] {
        sbChildPairsRecheck({{TXTPO_NO, TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                              [this] { return fnStyleCondition(false); }}});
    };
    TXTASK_YYYYMM->DateChanged = [this] {
        // The customer is rechecked before the style because the style's condition contains the
        // customer code. The conditions are passed as functions, so each is built from the boxes
        // as they are at that moment.
        sbChildPairsRecheck({{TxtCust_CODE, txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                              [this] { return fnCustomerCondition(); }},
                             {TXTPO_NO, TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                              [this] { return fnStyleCondition(false); }}});
        // the round must be billed in the billing month, too
        if (trimmed(TXTStep).isEmpty() || !mDb) return;
        // Billed means at least one row of MK_MONTH_ASK_US for this month, customer, PO_NO, serial
        // and step. A count that cannot be read is treated as not billed, so the worksheet is
        // emptied and has to be picked again.
        const bool billed = mDb->OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_MONTH_ASK_US WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? "
                                                           "AND WS_SERL = ? AND STEP = ?"),
                                            {db::Value(trimmed(TXTASK_YYYYMM).toStdString()), db::Value(trimmed(TxtCust_CODE).toStdString()),
                                             db::Value(trimmed(TXTPO_NO).toStdString()), db::Value(std::int64_t(trimmed(TXTWs_Serl).toLongLong())),
                                             db::Value(std::int64_t(trimmed(TXTStep).toLongLong()))})
            && !mDb->EOF() && mDb->GData(0).toLongLong() > 0;
        mDb->MClose();
        if (!billed) {
            TXTWS_NAME->setText({});
            TXTWs_Serl->setText({});
            TXTStep->setText({});
        }
    };

    txtCust_NAME->FindRequest = [this] { sbCustomer_Find(); };
    sbNameEmptiesCode(txtCust_NAME, TxtCust_CODE);
    // Return is swallowed only when the name was rejected, so the focus set back on the box is not
    // moved on by the same key. An accepted or empty name lets the key do its usual work.
    txtCust_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) sbCustomer_Find();
        if (key == vbKeyReturn) fnTrapped([&] { if (sbCustomer_Enter()) key = 0; });
    };
    // Leaving the box resolves the name as Return does. When Return has already resolved it, the
    // pair check in sbCustomer_Enter ends this second call without another lookup.
    txtCust_NAME->LostFocus = [this] { fnTrapped([&] { sbCustomer_Enter(); }); };
    TXTSTYLE_NO->FindRequest = [this] { sbStyle_Find(); };
    sbNameEmptiesCode(TXTSTYLE_NO, TXTPO_NO);
    TXTSTYLE_NO->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) sbStyle_Find();
        if (key == vbKeyReturn) fnTrapped([&] { if (sbStyle_Enter()) key = 0; });
    };
    TXTSTYLE_NO->LostFocus = [this] { fnTrapped([&] { sbStyle_Enter(); }); };
    TXTWS_NAME->FindRequest = [this] { sbWorksheet_Find(); };
    TXTWS_NAME->KeyDown = [this](int& key, int) {
        if (key != vbKeyF9 && key != vbKeyReturn) return;
        key = 0; // the finder's choice moves on by itself
        sbWorksheet_Find();
    };
}

// The grid's controls live in xPanel2 while SSNav keeps pointers to them, so SSNav is reset first.
// The panel is deleted here because Qt would otherwise delete it in the base destructor, after the
// members and hooks of this class are gone.
KNTI0727::~KNTI0727()
{
    sbSSNav_Reset(SSNav);
    delete xPanel2;
}

// The order matters: the session comes first because the defaults and the box handlers read
// through it, the SSNav settings precede the binding, and the hooks are filled before
// sbSSNav_Connect receives them.
void KNTI0727::Form_Load()
{
    mDb = NewSession();
    SSNav.HasSum = true;
    SSNav.SumRows = 1;
    SSNav.HeaderRows = 1;
    SSNav.ColCount = kCols;
    SSNav.LockColor = false;
    sbSSNav_Bind(xPanel2, SSNav, 0);
    sbSSNav_InitButtons(SSNav);
    // The mode is 조회 only while the grid holds the rows of a query; an empty result, a failed read
    // and a new entry all leave it at 추가.
    mHooks.queryMode = [this] { return mode == QStringLiteral("조회"); };
    mHooks.columnInit = [this](const QString& options) { sbSS_ColumnInit(options); };
    mHooks.panelHeight = [this] { return controls::twipsHeight(xPanel2); };
    mHooks.caption = [this] { return Caption(); };
    mHooks.graphX1 = kBuyer;
    mHooks.graphX2 = kWsName;
    mHooks.graphY1 = kAskKg;
    mHooks.graphY2 = kAmount;
    mHooks.graphDefault = QStringLiteral("[1]3,10");
    sbSSNav_Connect(SSNav, mHooks);
    sbSS_ColumnInit(QStringLiteral("111"));
    sbSSNav_ClearRows(SSNav, 1);
    // The column is ignored: a click anywhere in a row picks the whole deduction.
    SSNav.SS->Click = [this](int, int row) { fnTrapped([&] { sbSS_RowPick(row); }); };
    sbPlace();
    sbForm_Default();
}

void KNTI0727::Form_Activate() { sbForm_Activate(); }

void KNTI0727::sbSS_MOVE_AUTO() { sbSSNav_Move(SSNav, controls::Tag(SSNav.sclSS_MOVE)); }

// The options are three flags, for columns, headers and widths in that order. Loading passes 111,
// and a query passes 001 because new rows need only the widths again. A shorter string would be
// read past its end.
void KNTI0727::sbSS_ColumnInit(const QString& options)
{
    struct Def {
        const char* header;
        double width;
        int kind, align;
        bool hidden;
    };
    const int text = kNavKindStatic, left = 0, right = 1, centre = 2;
    // The index in this table is the grid column, with entry 0 for the row number. Entries 1 to 15
    // follow the field order of the SELECT in fnDataSSQuery, so a column is added or moved in both
    // places. Hidden columns carry the keys that a row pick copies into the boxes.
    static const Def defs[kCols + 1] = {
        {"NO", 4, text, centre, false},        {"기준년월", 8, text, centre, true}, {"청구년월", 8, text, centre, true},
        {"BUYER", 10, text, left, false},      {"거래처코드", 5, text, left, true}, {"거래처명", 8, text, left, false},
        {"STYLE_NO", 20, text, left, false},   {"PO_NO", 10, text, left, true},     {"원단명", 30, text, left, false},
        {"차수", 4, kNavKindNumber, centre, true}, {"공제수량", 8, 132, right, false}, {"단가", 4, 132, right, false},
        {"공제금액", 8, 132, right, false},    {"부가세", 8, 132, right, false},    {"비고", 50, text, left, false},
        {"WS_SERL", 4, text, left, true},
    };
    for (int c = 0; c <= kCols; ++c) {
        const Def& d = defs[c];
        sbSSNav_SetColumn(SSNav, c, QString::fromUtf8(d.header), d.width, d.kind, d.align, 2, 0, d.hidden, true, false, false);
    }
    if (options.at(0) == QLatin1Char('1')) sbSSNav_ApplyColumns(SSNav);
    if (options.at(1) == QLatin1Char('1')) sbSSNav_ApplyHeaders(SSNav);
    if (options.at(2) == QLatin1Char('1')) sbSSNav_ApplyWidths(SSNav, kNote, controls::twipsHeight(xPanel2));
}

void KNTI0727::sbPlace() { sbSSNav_PlacePanels(SSNav, this, xPanel1, xPanel2, 300); }

void KNTI0727::resizeEvent(QResizeEvent* e)
{
    Screen::resizeEvent(e);
    sbSSNav_Resized(SSNav, mHooks, this, xPanel1, xPanel2, 300);
}

// Puts the screen into the state of a new entry. The grid's rows are not cleared here; Data_Insert
// and Form_Load do that before calling it.
void KNTI0727::sbForm_Default()
{
    mode = QStringLiteral("추가");
    // The date comes from the database, so workstations with different clocks propose the same
    // months.
    const QDate today = data::fnDatabaseToday();
    for (controls::LineBox* b : std::initializer_list<controls::LineBox*>{txtCust_NAME, TxtCust_CODE, TXTSTYLE_NO, TXTPO_NO, TXTWS_NAME,
                                                                        TXTWs_Serl, TXTStep, txtREMARK})
        b->setText({});
    for (cFloat* f : {Flt_Qty, FltU_Price, Flt_Amt, Flt_Tax}) f->setText(QStringLiteral("0.00"));
    TXTYYYYMM->setText(today.toString(QStringLiteral("yyyy/MM")));
    // The billing month proposed is the one before the deduction month. Going back by addMonths
    // holds at month ends and over the year: 2024/03/31 becomes 2024/02/29 and shows 2024/02, and
    // a day in 2024/01 shows 2023/12.
    TXTASK_YYYYMM->setText(today.addMonths(-1).toString(QStringLiteral("yyyy/MM")));
    // Without a picked key, the next save or deletion reads the stored figures itself instead of
    // comparing with those of the deduction shown before.
    mPickedKey.reset();
    mPicked.reset();
    sbSSNav_Disable(SSNav);
    sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, QStringLiteral("없음"), kTipTitle, ToolTip::kIconInformation);
    // Comes last, after the boxes have been filled, so that the defaults are not asked about as
    // unsaved input.
    sbForm_MarkClean();
}

void KNTI0727::Data_Insert()
{
    // The question comes before anything is cleared; a refusal leaves both grid and boxes as they
    // were.
    if (!fnConfirmUnsaved()) return;
    sbSSNav_ClearRows(SSNav, 1);
    sbForm_Default();
}

// The values are given by position, so their order must follow the members of DeductionEntry. The
// six key parts are trimmed, which lets sameDeduction compare them as plain text; the figures and
// the note go in as typed.
finance::DeductionEntry KNTI0727::fnEntry() const
{
    return {trimmed(TXTYYYYMM), trimmed(TXTASK_YYYYMM), trimmed(TxtCust_CODE), trimmed(TXTPO_NO), trimmed(TXTWs_Serl), trimmed(TXTStep),
            Flt_Qty->Text(), FltU_Price->Text(), txtREMARK->Text()};
}

// Limits the choice to trading customers with at least one row billed in the billing month now in
// the box, so the text must be built anew for each lookup.
QString KNTI0727::fnCustomerCondition() const
{
    return kTrading + QStringLiteral(" AND CODE IN (SELECT DISTINCT COM_CODE FROM MK_MONTH_ASK_US WHERE YYYYMM = %1)")
                          .arg(fnSqlStr(trimmed(TXTASK_YYYYMM)));
}

// openOnly adds IS_OVER = 'N' for the finder opened by hand. Typed styles and rechecks pass false,
// so a style closed in the meantime is still accepted.
QString KNTI0727::fnStyleCondition(bool openOnly) const
{
    const QString customer = fnSqlStr(trimmed(TxtCust_CODE));
    // The three values go in with one arg call, which fills both places of %1 and does not look
    // for markers inside the inserted texts. Chained calls would misread a customer code that
    // contains a percent sign and a digit.
    return QStringLiteral("COM_CODE = %1%2 AND PO_NO IN (SELECT DISTINCT PO_NO FROM MK_MONTH_ASK_US WHERE YYYYMM = %3 AND COM_CODE = %1)")
        .arg(customer, openOnly ? QStringLiteral(" AND IS_OVER = 'N'") : QString(), fnSqlStr(trimmed(TXTASK_YYYYMM)));
}

void KNTI0727::sbCustomer_Find()
{
    fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("code"), QStringLiteral("sname"), fnCustomerCondition(),
               QStringLiteral("A"), TxtCust_CODE, QStringLiteral("거래처코드"), 10, QStringLiteral("거래처명"), 27, txtCust_NAME, true,
               QStringLiteral("N"), QStringLiteral("N"));
}

// Turns the typed name into a code: the pair as it stands, then a direct lookup, then a finder.
// Returns true only when all three fail and the focus was set back on the name, which tells the
// key handler to swallow Return.
bool KNTI0727::sbCustomer_Enter()
{
    const QString name = trimmed(txtCust_NAME);
    if (name.isEmpty()) {
        TxtCust_CODE->setText({});
        return false;
    }
    // the customer as chosen stands: a finder's choice among equal names is not looked up again
    if (fnPairStands(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), fnCustomerCondition()))
        return false;
    // The old code goes first, because an empty code is the only sign that the lookup found
    // nothing; a code left over from the previous customer would pass for a hit.
    TxtCust_CODE->setText({});
    fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), 2, fnCustomerCondition(), true);
    // The second try is wider than the first: it offers trading customers whose name begins with
    // the typed text, whether or not they were billed in the billing month.
    if (trimmed(TxtCust_CODE).isEmpty())
        fnCodeFind(QStringLiteral("거래처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("code"), QStringLiteral("sname"),
                   kTrading + QStringLiteral(" AND SNAME LIKE '") + fnSqlLikeText(name) + QStringLiteral("%'"), QStringLiteral("A"),
                   TxtCust_CODE, QStringLiteral("거래처코드"), 10, QStringLiteral("거래처명"), 27, txtCust_NAME, true, QStringLiteral("E"),
                   QStringLiteral("N"));
    // Still no code after the finder means nothing was chosen. The name is emptied too, so a name
    // never stands without its code.
    if (trimmed(TxtCust_CODE).isEmpty()) {
        txtCust_NAME->setText({});
        txtCust_NAME->setFocus();
        return true;
    }
    return false;
}

void KNTI0727::sbStyle_Find()
{
    fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
               fnStyleCondition(true), QStringLiteral("A"), TXTPO_NO, QStringLiteral("PO_NO "), 0, QStringLiteral("STYLE NO"), 30, TXTSTYLE_NO,
               true, QStringLiteral("N"), QStringLiteral("N"));
}

// Works as sbCustomer_Enter does, with PO_NO as the code behind the style. Emptying PO_NO also
// drops the worksheet, so the early return for a standing pair is what keeps a picked worksheet
// when the box is merely left.
bool KNTI0727::sbStyle_Enter()
{
    const QString style = trimmed(TXTSTYLE_NO);
    if (style.isEmpty()) {
        TXTPO_NO->setText({});
        return false;
    }
    if (fnPairStands(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), fnStyleCondition(false)))
        return false;
    TXTPO_NO->setText({});
    fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), 2, fnStyleCondition(false), true);
    // The finder looks for the typed text anywhere in the style number, so 12 offers A-123 as well
    // as 1200, within the customer's styles billed in the billing month.
    if (trimmed(TXTPO_NO).isEmpty())
        fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                   fnStyleCondition(false) + QStringLiteral(" AND STYLE_NO LIKE '%") + fnSqlLikeText(style) + QStringLiteral("%'"),
                   QStringLiteral("A"), TXTPO_NO, QStringLiteral("PO_NO"), 0, QStringLiteral("STYLE NO"), 30, TXTSTYLE_NO, true,
                   QStringLiteral("N"), QStringLiteral("N"));
    if (trimmed(TXTPO_NO).isEmpty()) {
        TXTSTYLE_NO->setText({});
        TXTSTYLE_NO->setFocus();
        return true;
    }
    return false;
}

// Offers the billed rounds of the chosen style, customer and billing month. One choice fills five
// boxes at once, and serial and step come from the billing row itself, so the three conditions
// have to be filled for the list to hold anything.
void KNTI0727::sbWorksheet_Find()
{
    std::vector<LookupColumnDef> defs;
    int n = 0;
    // The fields are read from the joined tables by their aliases Z, Y and A, which must match
    // those in the FROM text below.
    sbDic_AddDef(defs, QStringLiteral("Z.STYLE_NO"), QStringLiteral("C"), QStringLiteral("STYLE NO"), 0, 0, n, TXTSTYLE_NO, 1, {}, true);
    sbDic_AddDef(defs, QStringLiteral("Y.WS_NAME"), QStringLiteral("C"), QStringLiteral("원단명"), 60, 0, n, TXTWS_NAME, 2, {}, true);
    sbDic_AddDef(defs, QStringLiteral("A.PO_NO"), QStringLiteral("C"), QStringLiteral("PO_NO"), 0, 0, n, TXTPO_NO, 0, {}, true);
    sbDic_AddDef(defs, QStringLiteral("A.WS_SERL"), QStringLiteral("C"), QStringLiteral("WS_SERL"), 0, 0, n, TXTWs_Serl, 0, {}, true);
    sbDic_AddDef(defs, QStringLiteral("A.STEP"), QStringLiteral("C"), QStringLiteral("차수"), 0, 0, n, TXTStep, 0, {}, true);
    QString from = QStringLiteral(
                       " FROM MK_MONTH_ASK_US A LEFT OUTER JOIN MK_JSTYLE Z ON A.COM_CODE = Z.COM_CODE AND A.PO_NO = Z.PO_NO"
                       " LEFT OUTER JOIN MK_WORKSHEET Y ON A.COM_CODE = Y.COM_CODE AND A.PO_NO = Y.PO_NO AND A.WS_SERL = Y.WS_SERL"
                       " WHERE A.PO_NO = %1 AND A.COM_CODE = %2 AND A.YYYYMM = %3")
                       .arg(fnSqlStr(trimmed(TXTPO_NO)), fnSqlStr(trimmed(TxtCust_CODE)), fnSqlStr(trimmed(TXTASK_YYYYMM)));
    // Added after arg has run: with a serial of 12 the pattern begins with %12, which arg would
    // take for a place marker. The match is on contained digits, so serial 2 also keeps 12 and 20.
    if (!trimmed(TXTWs_Serl).isEmpty())
        from += QStringLiteral(" AND CAST(A.WS_SERL AS VARCHAR(10)) LIKE '%") + fnSqlLikeText(trimmed(TXTWs_Serl)) + QStringLiteral("%'");
    fnCodeFindMulti(defs, QStringLiteral("자료찾기"), QStringLiteral("MK_MONTH_ASK_US"), from, QStringLiteral("A"), 0, false, QStringLiteral("E"), 0);
}

// Shows what the entry in the boxes would amount to, without storing anything. An entry that
// yields no amounts shows 0.00, while a failed read leaves the last figures in place and reports
// the error.
void KNTI0727::sbAmount_Recalc()
{
    // The boxes can raise key events only after the constructor, but the session exists only from
    // Form_Load on.
    if (!mDb) return;
    QString error;
    const std::optional<finance::DeductionAmounts> a = finance::fnDeductionAmounts(*mDb, fnEntry(), &error);
    if (!error.isEmpty()) {
        // typed key by key: the box after the key event, once
        mReadBox.show(this, [error] { sbErrorBox(error); });
        return;
    }
    Flt_Amt->setText(a ? a->amount.text() : QStringLiteral("0.00"));
    Flt_Tax->setText(a ? a->tax.text() : QStringLiteral("0.00"));
}

void KNTI0727::fnDataQuery(const QString&)
{
    fnTrapped([&] { fnDataSSQuery(); });
}

void KNTI0727::fnDataSSQuery()
{
    const QString month = trimmed(TXTYYYYMM);
    // Checked before the grid is cleared, so a mistyped month does not cost the user the rows
    // already listed.
    if (!fnIsValidYearMonth(month)) {
        fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QStringLiteral("공제년월 확인하십시오."),
                      QStringLiteral("공제년월이 입력되지 않았거나, 잘못 입력되었습니다.\r\n확인하여 다시 입력하여 주십시오.\r\n\r\n"
                                     "※ 형식 : YYYY/MM (예:2000/01)"));
        return;
    }
    QElapsedTimer ticks;
    ticks.start();
    // This box stays up until it is closed, so each way out below closes it before showing a
    // message of its own.
    fnProgressBox(kBoxOpen, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."), QStringLiteral("데이타베이스에서 데이타를 조회하고 있습니다."), 0, 0,
                  kPointerHourglass);
    sbSSNav_ClearRows(SSNav, 0);
    sbSSNav_Disable(SSNav);
    const QString customer = trimmed(TxtCust_CODE);
    // The outer joins keep a deduction in the list, and in the totals, even when its customer,
    // style, buyer or worksheet has no row. The customer is bound twice, once to tell whether one
    // was chosen and once to match it.
    const bool opened = mDb->OpenResult(
        QStringLiteral("SELECT A.YYYYMM, A.ASK_YYMM, D.BUY_NAME, A.COM_CODE, B.SNAME, C.STYLE_NO, A.PO_NO, E.WS_NAME, A.STEP, A.ASK_KG, "
                       "A.ASK_UNIT_PRICE, A.ASK_MONEY, A.ASK_TAX, A.NOTE, A.WS_SERL\n"
                       "  FROM MK_DEDUCT A LEFT OUTER JOIN TSL15 B ON A.COM_CODE = B.CODE\n"
                       "  LEFT OUTER JOIN MK_JSTYLE C ON A.COM_CODE = C.COM_CODE AND A.PO_NO = C.PO_NO\n"
                       "  LEFT OUTER JOIN MK_BUYER D ON C.BUY_CODE = D.BUY_CODE\n"
                       "  LEFT OUTER JOIN MK_WORKSHEET E ON A.COM_CODE = E.COM_CODE AND A.PO_NO = E.PO_NO AND A.WS_SERL = E.WS_SERL\n"
                       " WHERE A.YYYYMM = ? AND (? = '' OR A.COM_CODE = ?)\n"
                       " ORDER BY A.COM_CODE, C.STYLE_NO, E.WS_NAME, A.STEP, A.ASK_YYMM, A.WS_SERL"),
        {db::Value(month.toStdString()), db::Value(customer.toStdString()), db::Value(customer.toStdString())});
    // Set before the result is looked at: the old rows are gone, so a failed or empty query must
    // not leave the mode at 조회, where a click would pick from the grid.
    mode = QStringLiteral("추가");
    if (!opened) {
        fnProgressBox(kBoxClose, 0, 0, {}, {});
        // an empty grid without a word would read as a month without deductions
        sbErrorBox(mDb->ErrorText());
        return;
    }
    fpSpread& ss = *SSNav.SS;
    const int count = mDb->RecordCount();
    Decimal kg;
    Money amount{0, data::Currency::USD}, tax{0, data::Currency::USD};
    if (count > 0) {
        fnProgressBox(kBoxUpdate, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."), QStringLiteral("조회된 데이타를 화면에 표시중입니다."));
        // Redrawing is off while the rows are filled in and has to be switched on again before
        // this branch ends.
        ss.setReDraw(false);
        ss.setMaxRows(count);
        int r = 0;
        for (mDb->MoveFirst(); !mDb->EOF(); mDb->MoveNext()) {
            ++r;
            // Field k goes to column k + 1, so ASK_KG, field 9, lands in column 10. The totals
            // below read fields 9, 11 and 12 by position as well; a field inserted in the SELECT
            // shifts them all.
            for (int k = 0; k < mDb->FieldCount(); ++k) ss.SetText(k + 1, r, mDb->GData(k));
            // the totals are exact: cents and hundredths added as integers
            kg += Decimal::fromValue(QVariant(mDb->GData(9))).value_or(Decimal());
            amount = amount + Money::fromStored(QVariant(mDb->GData(11)), data::Currency::USD).value_or(Money{0, data::Currency::USD});
            tax = tax + Money::fromStored(QVariant(mDb->GData(12)), data::Currency::USD).value_or(Money{0, data::Currency::USD});
        }
        sbSS_ColumnInit(QStringLiteral("001"));
        mode = QStringLiteral("조회");
        ss.setReDraw(true);
        // The totals have a grid of their own, so no row of the list is a totals row and a row
        // pick needs no test for one.
        fpSpread& sum = *SSNav.SS_SUM;
        sum.SetText(kAskKg, 1, kg.text(2));
        // The price shown is the average over the month, not a sum. The total quantity can be zero
        // although rows are listed, for example 10.00 and -10.00; the cell is then left blank
        // instead of dividing by zero.
        sum.SetText(kPrice, 1, kg.isZero() ? QString() : finance::fnAveragePrice(amount, kg).text(2));
        sum.SetText(kAmount, 1, amount.text());
        sum.SetText(kTax, 1, tax.text());
    }
    fnProgressBox(kBoxClose, 0, 0, {}, {});
    QString tip = QStringLiteral("없음");
    // The mode was set to 조회 only if rows were filled in, so it stands here for a result that is
    // not empty.
    if (mode != QStringLiteral("조회")) {
        sbSSNav_ClearRows(SSNav, 1);
        fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QStringLiteral("조회된 데이타가 없습니다."), QStringLiteral("조회조건을 다시한번 확인하여 주십시오."));
    } else {
        tip = fnQueryInfoText(QStringLiteral("조회년월 : ") + month, count, ss.MaxRows(), ticks.elapsed());
    }
    sbToolTip_Set(SSNav.Tips[0].get(), SSNav.SS_SUM, 1, false, tip, kTipTitle, ToolTip::kIconInformation);
    mDb->MClose();
    ss.setFocus();
}

// Copies a listed deduction into the boxes and remembers its stored figures. Clicks outside the
// rows, on a blank row or without a query's list end before the question about unsaved input, so
// they never ask.
void KNTI0727::sbSS_RowPick(int row)
{
    fpSpread& ss = *SSNav.SS;
    if (mode != QStringLiteral("조회") || row < 1 || row > ss.MaxRows()) return;
    if (ss.GetText(kMonth, row).trimmed().isEmpty()) return;
    // picking another deduction drops what was typed into the boxes
    if (!fnConfirmUnsaved()) return;
    ss.Row = row;
    const auto cell = [&](int col) { return ss.GetText(col, row).trimmed(); };
    // The grid's text may carry thousand separators, which are removed before reading: 1,234.5
    // becomes 1234.50. A cell that is no number gives 0.00.
    const auto number = [&](int col) { return Decimal::fromValue(QVariant(cell(col).remove(QLatin1Char(',')))).value_or(Decimal()).text(2); };
    // The order is that of the dependencies: months, customer, style, worksheet. Changing the
    // billing month, customer code or PO_NO rechecks or empties what depends on it, so a serial or
    // step written earlier could be lost again.
    TXTYYYYMM->setText(cell(kMonth));
    TXTASK_YYYYMM->setText(cell(kAskMonth));
    TxtCust_CODE->setText(cell(kComCode));
    txtCust_NAME->setText(cell(kCustName));
    TXTSTYLE_NO->setText(cell(kStyleNo));
    TXTPO_NO->setText(cell(kPoNo));
    TXTWS_NAME->setText(cell(kWsName));
    TXTWs_Serl->setText(cell(kWsSerl));
    TXTStep->setText(cell(kStep).remove(QLatin1Char(',')));
    Flt_Qty->setText(number(kAskKg));
    FltU_Price->setText(number(kPrice));
    Flt_Amt->setText(number(kAmount));
    Flt_Tax->setText(number(kTax));
    txtREMARK->setText(cell(kNote));
    // the deduction as stored now is what a save or deletion of it compares with
    QString error;
    // The key is taken from the boxes after they are filled, so it is equal to what fnEntry gives
    // later as long as no key part is changed. The figures are read from the table because the
    // listed row may have been changed or deleted since the query.
    mPickedKey = fnEntry();
    mPicked = finance::fnDeductionStored(*mDb, *mPickedKey, &error);
    if (!error.isEmpty()) {
        // Without a key, mPicked is not used, and the next save or deletion tries the read again.
        mPickedKey.reset();
        sbErrorBox(error);
    }
    sbForm_MarkClean();
}

namespace {

// Compares the six key parts only. Quantity, price and note are what the user edits: a quantity
// changed from 10 to 12 is still the same deduction, but another month or step makes it a
// different one.
bool sameDeduction(const finance::DeductionEntry& a, const finance::DeductionEntry& b)
{
    return a.month == b.month && a.askMonth == b.askMonth && a.comCode == b.comCode && a.poNo == b.poNo && a.wsSerl == b.wsSerl
        && a.step == b.step;
}

} // namespace

// Gives the figures a write has to compare with, empty when the deduction is not stored. Returns
// false only after a failed read, already reported, and the caller must then stop.
bool KNTI0727::fnAsRead(std::optional<finance::DeductionFigures>* asRead)
{
    const finance::DeductionEntry e = fnEntry();
    // For a picked deduction these are the figures from the time of the pick, not of now, so a
    // change made by someone else in between shows up as a difference when writing.
    if (mPickedKey && sameDeduction(*mPickedKey, e)) {
        *asRead = mPicked;
        return true;
    }
    QString error;
    *asRead = finance::fnDeductionStored(*mDb, e, &error);
    if (error.isEmpty()) return true;
    platform::Dialogs::current().msgBox(gsMsgNotSaved() + QStringLiteral("\n") + error, platform::MB_OK | platform::MB_EXCLAMATION, gsMsgSaveFailTitle());
    return false;
}

void KNTI0727::sbShowOutcome(const DeductionOutcome& o)
{
    int flags = platform::MB_OK;
    // Tests the writer's own text, before shown exchanges its first sentence. The exclamation mark
    // is dropped for a failure that begins with these words.
    if (o.kind == DeductionOutcome::Failed && !o.text.startsWith(QStringLiteral(" 저장중"))) flags |= platform::MB_EXCLAMATION;
    if (o.kind == DeductionOutcome::Refused || (o.kind == DeductionOutcome::BadInput && o.rule == 0 && o.title == gsMsgSaveFailTitle()))
        flags |= platform::MB_EXCLAMATION;
    platform::Dialogs::current().msgBox(shown(o.text), flags, o.title);
    using F = finance::DeductionFocus;
    QWidget* focus = nullptr;
    switch (o.focus) {
    case F::Month: focus = TXTYYYYMM; break;
    case F::AskMonth: focus = TXTASK_YYYYMM; break;
    case F::CustomerName: focus = txtCust_NAME; break;
    case F::StyleNo: focus = TXTSTYLE_NO; break;
    case F::Quantity: focus = Flt_Qty; break;
    case F::UnitPrice: focus = FltU_Price; break;
    case F::None: break;
    }
    // The focus moves after the message box, to the box the outcome names; an outcome without one
    // leaves it where it is.
    if (focus) focus->setFocus();
}

void KNTI0727::Data_Save()
{
    fnTrapped([&] {
        // The entry is read once, and the rules, the comparison, the write and the remembered key
        // all use this copy, so they cannot differ.
        const finance::DeductionEntry e = fnEntry();
        const DeductionOutcome rules = finance::fnDeductionRules(*mDb, e);
        if (rules.kind != DeductionOutcome::Done) return sbShowOutcome(rules);
        std::optional<finance::DeductionFigures> asRead;
        if (!fnAsRead(&asRead)) return;
        // Figures found mean the deduction exists and the question speaks of changing it; none
        // found means a first save. The same word is used in the success message.
        const QString word = asRead ? QStringLiteral("수정") : gsMsgSaveWord();
        if (fnProgressBox(kBoxOpen, kBoxYesNo, kBoxQuestion, QStringLiteral("데이터 ") + word, QStringLiteral("데이타를 ") + word + QStringLiteral(" 하시겠습니까?"))
            != kAnswerYes)
            return;
        sbMousePointer_Wait();
        // The figures as read go along with the entry, so the writer can tell whether the stored
        // deduction is still the one the user saw.
        const DeductionOutcome o = finance::fnDeductionSave(*mDb, e, asRead, gsUserCode);
        sbMousePointer_Default();
        // From here on o.stored is read without a test, so an outcome of Done must carry the
        // stored figures.
        if (o.kind != DeductionOutcome::Done) return sbShowOutcome(o);
        // what the save stored, computed from the months, customer and style it stored
        Flt_Amt->setText(o.stored->amount.text());
        Flt_Tax->setText(o.stored->tax.text());
        // The saved entry becomes the picked one. A second save then compares with what this one
        // stored, not with the figures from before it.
        mPickedKey = e;
        mPicked = o.stored;
        sbMarkSaved();
        fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, word + QStringLiteral("하였습니다."),
                      QStringLiteral("데이타를 성공적으로 ") + word + QStringLiteral("하였습니다."));
        // Only a listed grid is queried again; during a new entry there is no list to bring up to
        // date. The query takes the month and customer from the boxes, so it lists those of the
        // deduction just saved.
        if (mode == QStringLiteral("조회")) Data_Query();
    });
}

// Follows the same steps as Data_Save, but ends early when nothing is stored under the key: there
// is nothing to delete, and asRead may be dereferenced below.
void KNTI0727::Data_del()
{
    fnTrapped([&] {
        const finance::DeductionEntry e = fnEntry();
        const DeductionOutcome rules = finance::fnDeductionRules(*mDb, e);
        if (rules.kind != DeductionOutcome::Done) return sbShowOutcome(rules);
        std::optional<finance::DeductionFigures> asRead;
        if (!fnAsRead(&asRead)) return;
        if (!asRead) {
            fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QStringLiteral("데이타가 없습니다."), QStringLiteral("삭제하고자 하는 기준일의 데이타가 없습니다."));
            return;
        }
        if (fnProgressBox(kBoxOpen, kBoxYesNo, kBoxQuestion, QStringLiteral("데이터 삭제"), QStringLiteral("데이타를 삭제 하시겠습니까?")) != kAnswerYes)
            return;
        sbMousePointer_Wait();
        const DeductionOutcome o = finance::fnDeductionDelete(*mDb, e, *asRead, gsUserCode);
        sbMousePointer_Default();
        // The row can disappear between the read and the deletion. That is reported as
        // information, apart from the failures that go to sbShowOutcome, and the remembered
        // figures stay.
        if (o.kind == DeductionOutcome::NotStored) {
            fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, o.title, o.text);
            return;
        }
        if (o.kind != DeductionOutcome::Done) return sbShowOutcome(o);
        // The boxes keep their text after a deletion. With the key forgotten, saving them again
        // reads the table anew instead of comparing with a row that is gone.
        mPickedKey.reset();
        mPicked.reset();
        sbMarkSaved();
        fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, o.title, o.text);
        if (mode == QStringLiteral("조회")) Data_Query();
    });
}

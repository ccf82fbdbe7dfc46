/*
 * Runs the screen that moves recorded yarn boxes or fabric rolls from one style to another; yarn_
 * chooses between the two forms throughout. The user picks a source, the query lists its records
 * in the grid, ticks choose the rows, and the save hands them with the target to the yarn or
 * fabric writer. Names are shown while codes sit in hidden boxes beside them, and queries and
 * saves work from the codes. mListedSource remembers the source the grid was listed under, so that
 * ticked rows are not saved under a different one. A successful save marks the screen saved and
 * lists again.
 */
#include "settlement/corrections/correction_frame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/globals.h"
#include "app/messages.h"
#include "app/rights.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "controls/form_boxes.h"
#include "masters/plant/machine_code.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "settlement/corrections/corrections.h"
#include "yarn/conversions/conv_lookups.h"
#include "yarn/name_lookup.h"

namespace settlement {

namespace {

// The two captions also hold the button's state: BTNSELECT_Click compares the caption with
// kSelectAll to decide whether to tick or clear.
const QString kSelectAll = QStringLiteral("전체선택");
const QString kClearAll = QStringLiteral("전체해제");
// the totals line of the grid panel, in twips
constexpr int kTotalsTop = 90;
constexpr int kLineHeight = 315;
// 90 + 315 + 90 = 495 twips, the height the totals line takes from the panel before the grid
// starts; resizeEvent counts on it too.
constexpr int kGridTop = kTotalsTop + kLineHeight + 90;

// Returns the box's answer so that a check can be written as "return ok(...), false": the message
// is shown and the comma passes on false.
int ok(const QString& title, const QString& text) { return platform::Dialogs::current().msgBox(text, platform::MB_OK, title); }

// The combos built with visible = false carry the codes of the visible one next to them, row for
// row.
ComboBox* combo(QWidget* parent, const char* name, bool visible = true)
{
    auto* c = new ComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(false);
    c->setMinimumWidth(150);
    c->setVisible(visible);
    return c;
}

// A name combo and its hidden code combo held on one index.
void pair(ComboBox* name, ComboBox* code, const std::function<void()>& after = {})
{
    // Works one way only, from name to code. `after` runs once the code has followed, so it sees
    // the new code. A combo that must also follow its code gets a second handler where it is
    // built.
    name->Click = [name, code, after] {
        code->setListIndex(name->ListIndex());
        if (after) after();
    };
}

// Adding the two boxes to the row's layout makes them children of the new widget, so the pair is
// placed, shown and deleted as one.
QWidget* span(QWidget* parent, QWidget* a, QWidget* b)
{
    auto* w = new QWidget(parent);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(a);
    row->addWidget(new QLabel(QStringLiteral("~"), w));
    row->addWidget(b);
    return w;
}

// Used for source and target customers alike, so both offer only selling customers in trade.
yarn::NameLookup customerLookup(cText* code, cText* name)
{
    return {code, name, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), QStringLiteral("거래처 찾기 "), {},
            [] { return QStringLiteral("SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'"); }, QStringLiteral("거래처코드"),
            QStringLiteral("거래처명"), 9, 27};
}

// The condition is a function because the customer is chosen after the lookup is set up: it is
// built from the box's text when called. The callers pass `contains` as true on the fabric screen
// and false on the yarn screen.
yarn::NameLookup styleLookup(cText* po, cText* style, std::function<QString()> condition, bool contains)
{
    yarn::NameLookup l{po, style, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                       QStringLiteral("STYLE 코드 찾기"), {}, std::move(condition), QStringLiteral("PO 코드 "),
                       QStringLiteral("STYLE 코드"), 0, 30};
    l.inputMode = QStringLiteral("N");
    l.contains = contains;
    return l;
}

} // namespace

// Two decimals without a zero before the point: 0.5 gives ".50", 0 gives ".00", -0.25 gives "-.25"
// and 12 gives "12.00". 10.5 keeps its zero, since only a text starting with "0." or "-0." is cut.
QString fnHashFormat2(double value)
{
    QString t = QString::number(value, 'f', 2);
    if (t.startsWith(QLatin1String("0."))) t.remove(0, 1);
    else if (t.startsWith(QLatin1String("-0."))) t.remove(1, 1);
    return t;
}

// The source panel must be built before the target panel: sbBuildTarget hangs a handler on
// DATNOWDate, and the constructor's end hangs one on BTNSAVE, both of which sbBuildSource creates.
// Handlers that name target boxes read the members when they run, so they may be set before those
// boxes exist.
CorrectionFrame::CorrectionFrame(const QString& name, const QString& caption, bool yarn) : Screen(name), yarn_(yarn)
{
    setCaption(caption);
    source_ = new xPanel(this);
    source_->setObjectName(QStringLiteral("SSPanel2"));
    sbBuildSource(source_);

    list_ = new xPanel(this);
    list_->setObjectName(QStringLiteral("xPanel2"));
    TXTBOX_CNT = controls::fnTextBox(list_, QStringLiteral("TXTBOX_CNT"), 10);
    TXTYARN_KG = controls::fnTextBox(list_, QStringLiteral("TXTYARN_KG"), 12);
    // The totals are for display; sbSS_SumChecked writes them from the ticked rows and Data_Insert
    // empties them.
    for (cText* t : {TXTBOX_CNT, TXTYARN_KG}) {
        t->setLocked(true);
        t->setAlignment(Qt::AlignRight);
    }
    // the totals line over the grid; the button stands at the panel's right (placed on resize)
    const auto title = [&](const QString& caption, int left, int width) {
        auto* t = new lTitle(list_);
        t->setCaption(caption);
        controls::setTwips(t, left, kTotalsTop, width, kLineHeight);
    };
    title(QStringLiteral("절수"), 90, 900);
    controls::setTwips(TXTBOX_CNT, 1005, kTotalsTop, 1200, kLineHeight);
    title(QStringLiteral("중량(Kg)"), 2325, 1100);
    controls::setTwips(TXTYARN_KG, 3440, kTotalsTop, 1500, kLineHeight);
    BTNSELECT = new btnButton(list_);
    BTNSELECT->setObjectName(QStringLiteral("BTNSELECT"));
    BTNSELECT->setCaption(kSelectAll);
    // Starting 38 above the line and being 75 taller centres the button on the 315 twip line. The
    // left of 5000 is only the smallest value; resizeEvent moves the button to the right.
    controls::setTwips(BTNSELECT, 5000, kTotalsTop - 38, 1515, 390);
    SS = new sSpread(list_);
    SS->setObjectName(QStringLiteral("SS"));
    sbSSFitColWidthOnResize(*SS);

    target_ = new xPanel(this);
    target_->setObjectName(QStringLiteral("xPanel1"));
    sbBuildTarget(target_);

    resize(controls::twipsToPixels(16500), controls::twipsToPixels(9750));
    setOfferedButtons({0, 6, 10});

    SS->Click = [this](int col, int row) { fnTrapped([&] { SS_Click(col, row); }); };
    // Only the rows of the block matter, because a selection ticks whole records whatever columns
    // it covers.
    SS->BlockSelected = [this](int, int row, int, int row2) { fnTrapped([&] { SS_BlockSelected(row, row2); }); };
    BTNSELECT->Click = [this] { fnTrapped([&] { BTNSELECT_Click(); }); };
    BTNSAVE->Click = [this] { fnTrapped([&] { BTNSAVE_Click(); }); };
}

// Lays out the source: period, customer, style, worksheet and combination for both screens, then
// paper, machine, yarn and lot for yarn alone. Members built in the yarn branch must not be used
// on the fabric screen without asking yarn_ or testing the pointer.
void CorrectionFrame::sbBuildSource(xPanel* panel)
{
    auto* form = new QGridLayout(panel);
    form->setContentsMargins(8, 6, 8, 6);
    form->setHorizontalSpacing(6);
    DATNOWDate = new dDate(panel);
    DATNOWDate->setObjectName(QStringLiteral("DATNOWDate"));
    DATNOWDate2 = new dDate(panel);
    DATNOWDate2->setObjectName(QStringLiteral("DATNOWDate2"));
    TxtCust_CODE = controls::fnTextBox(panel, QStringLiteral("TxtCust_CODE"), 4);
    txtCust_NAME = controls::fnTextBox(panel, QStringLiteral("txtCust_NAME"), 0);
    TXTPO_NO = controls::fnTextBox(panel, QStringLiteral("TXTPO_NO"), 10);
    TXTSTYLE_NO = controls::fnTextBox(panel, QStringLiteral("TXTSTYLE_NO"), 30);
    // The lookups put the codes here. The checks, queries and saves read these hidden boxes, so a
    // name without its code counts as not chosen.
    for (cText* code : {TxtCust_CODE, TXTPO_NO}) code->setVisible(false);
    for (cText* n : {txtCust_NAME, TXTSTYLE_NO}) {
        n->setIsdicbtn(true);
        n->setMinimumWidth(170);
    }
    CBOWS_NAME = combo(panel, "CBOWS_NAME");
    CBOWS_SERL = combo(panel, "CBOWS_SERL", false);
    CBOGUBUN_NAME = combo(panel, "CBOGUBUN_NAME");
    CBONAME_NO = combo(panel, "CBONAME_NO", false);
    BTNSAVE = new btnButton(panel);
    BTNSAVE->setObjectName(QStringLiteral("BTNSAVE"));
    BTNSAVE->setCaption(QStringLiteral("저    장"));

    yarn::sbNameLookup(customerLookup(TxtCust_CODE, txtCust_NAME));
    // Offers the styles of the customer chosen at that moment that are not marked over. With no
    // customer the condition compares with an empty code.
    yarn::sbNameLookup(styleLookup(
        TXTPO_NO, TXTSTYLE_NO,
        [this] { return QStringLiteral("COM_CODE = %1 AND IS_OVER = 'N'").arg(fnSqlStr(TxtCust_CODE->Text().trimmed())); }, !yarn_));
    // The yarn target belongs to the source customer, so its style and code are emptied along with
    // the source style. The fabric target has a customer of its own and keeps its style.
    sbStyleFollowsCustomer(TxtCust_CODE, TXTSTYLE_NO, TXTPO_NO, [this] {
        if (yarn_)
            for (cText* b : {TXTSTYLE_NO10, TXTPO_NO10}) b->setText({});
    });
    // On the fabric screen a new worksheet drops the chosen combination code, which belonged to
    // the worksheet before it. The yarn screen leaves the combination as it is here.
    pair(CBOWS_NAME, CBOWS_SERL, [this] {
        if (!yarn_) CBONAME_NO->setListIndex(-1);
    });
    pair(CBOGUBUN_NAME, CBONAME_NO);
    // The way back from code to name, so that a combination code set by the program also moves the
    // visible name.
    CBONAME_NO->Click = [this] { CBOGUBUN_NAME->setListIndex(CBONAME_NO->ListIndex()); };
    // Each list is read again when its combo gets the focus, so it fits the customer and style as
    // they are then. If one of them is missing, the user gets the message and the old list stays.
    CBOWS_NAME->GotFocus = [this] {
        if (fnSourceReady(false)) sbWsCombo_Fill(false);
    };
    // A combination belongs to a worksheet, so here the worksheet must be chosen too.
    CBOGUBUN_NAME->GotFocus = [this] {
        if (fnSourceReady(true)) sbNameCombo_Fill(false);
    };

    controls::sbFormRow(form, 0, 0, yarn_ ? QStringLiteral("투입일자") : QStringLiteral("조회기간"), span(panel, DATNOWDate, DATNOWDate2));
    controls::sbFormRow(form, 1, 0, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    controls::sbFormRow(form, 1, 2, QStringLiteral("원 단 명"), CBOWS_NAME);
    controls::sbFormRow(form, 1, 3, QStringLiteral("콤 보 명"), CBOGUBUN_NAME);
    if (yarn_) {
        TXTPAPER_NO1 = controls::fnTextBox(panel, QStringLiteral("TXTPAPER_NO1"), 12);
        TXTLOT_NO1 = controls::fnTextBox(panel, QStringLiteral("TXTLOT_NO1"), 30);
        CBOMACH_NAME = combo(panel, "CBOMACH_NAME");
        CBOMACH_CODE = combo(panel, "CBOMACH_CODE", false);
        CBOYARN_NAME = combo(panel, "CBOYARN_NAME");
        CBOYARN_CODE = combo(panel, "CBOYARN_CODE", false);
        pair(CBOMACH_NAME, CBOMACH_CODE);
        pair(CBOYARN_NAME, CBOYARN_CODE);
        CBOYARN_NAME->GotFocus = [this] {
            if (fnSourceReady(false)) sbYarnCombo_Fill(false);
        };
        // Refills the yarns as soon as the style code changes and skips fnSourceReady, so emptying
        // the style brings up no message about a missing one.
        TXTPO_NO->Change = [this] { sbYarnCombo_Fill(false); };
        controls::sbFormRow(form, 2, 0, QStringLiteral("송장번호"), TXTPAPER_NO1);
        controls::sbFormRow(form, 2, 1, QStringLiteral("투입호기"), CBOMACH_NAME);
        controls::sbFormRow(form, 2, 2, QStringLiteral("원    사"), CBOYARN_NAME);
        controls::sbFormRow(form, 2, 3, QStringLiteral("LOT NO"), TXTLOT_NO1);
    }
    // On the fabric screen the machine and yarn combos are never built, hence the test of each
    // pointer. The hidden boxes share one cell of a spare row, which does no harm as none of them
    // shows.
    for (QWidget* hidden : std::initializer_list<QWidget*>{TxtCust_CODE, TXTPO_NO, CBOWS_SERL, CBONAME_NO, CBOMACH_CODE, CBOYARN_CODE})
        if (hidden) form->addWidget(hidden, 3, 0), hidden->setVisible(false);
    form->addWidget(BTNSAVE, 0, 8, 3, 1);
    form->setColumnStretch(8, 1);
}

// Lays out the style the records move to. The fabric screen adds a customer, so rolls can go to
// another customer's style; the yarn screen adds the new input date and yarn and stays with the
// source customer.
void CorrectionFrame::sbBuildTarget(xPanel* panel)
{
    auto* box = new QVBoxLayout(panel);
    box->setContentsMargins(8, 4, 8, 6);
    auto* head = new QLabel(QStringLiteral("변경 스타일"), panel);
    head->setObjectName(QStringLiteral("lblTarget"));
    box->addWidget(head);
    auto* form = new QGridLayout;
    form->setHorizontalSpacing(6);
    box->addLayout(form);
    TXTPO_NO10 = controls::fnTextBox(panel, QStringLiteral("TXTPO_NO10"), 10);
    TXTSTYLE_NO10 = controls::fnTextBox(panel, QStringLiteral("TXTSTYLE_NO10"), 30);
    TXTSTYLE_NO10->setIsdicbtn(true);
    TXTSTYLE_NO10->setMinimumWidth(170);
    CBOWS_NAME10 = combo(panel, "CBOWS_NAME10");
    CBOWS_SERL10 = combo(panel, "CBOWS_SERL10", false);
    CBOGUBUN_NAME10 = combo(panel, "CBOGUBUN_NAME10");
    CBONAME_NO10 = combo(panel, "CBONAME_NO10", false);
    // Unlike on the source side, both screens drop the combination when the target worksheet
    // changes, so a code of the former worksheet cannot be saved with the new one.
    pair(CBOWS_NAME10, CBOWS_SERL10, [this] { CBONAME_NO10->setListIndex(-1); });
    pair(CBOGUBUN_NAME10, CBONAME_NO10);
    CBONAME_NO10->Click = [this] { CBOGUBUN_NAME10->setListIndex(CBONAME_NO10->ListIndex()); };
    CBOWS_NAME10->GotFocus = [this] {
        if (fnTargetReady(false)) sbWsCombo_Fill(true);
    };
    CBOGUBUN_NAME10->GotFocus = [this] {
        if (fnTargetReady(true)) sbNameCombo_Fill(true);
    };
    // Counts the columns of the first row: on the fabric screen the customer takes column 0 and
    // the style moves to 1; on the yarn screen the style starts at 0.
    int col = 0;
    if (!yarn_) {
        TxtCust_CODE10 = controls::fnTextBox(panel, QStringLiteral("TxtCust_CODE10"), 4);
        txtCust_NAME10 = controls::fnTextBox(panel, QStringLiteral("txtCust_NAME10"), 0);
        txtCust_NAME10->setIsdicbtn(true);
        txtCust_NAME10->setMinimumWidth(170);
        yarn::sbNameLookup(customerLookup(TxtCust_CODE10, txtCust_NAME10));
        sbStyleFollowsCustomer(TxtCust_CODE10, TXTSTYLE_NO10, TXTPO_NO10);
        controls::sbFormRow(form, 0, col++, QStringLiteral("거래처명"), txtCust_NAME10);
    }
    // The yarn screen offers only styles registered by the period start; a typed style found
    // by its beginning is offered without that bound.
    const auto openStyles = [this] { return QStringLiteral("COM_CODE = %1 AND IS_OVER = 'N'").arg(fnSqlStr(targetCustomer())); };
    yarn::NameLookup style = styleLookup(
        TXTPO_NO10, TXTSTYLE_NO10,
        [this, openStyles] {
            QString c = openStyles();
            // Style 111 turns the registration time into year/month/day text, which sorts like the
            // date and has no time of day, so a style registered during the start day itself is
            // still offered.
            if (yarn_)
                c += QStringLiteral(" AND CONVERT(VARCHAR(10), INS_DATE, 111) <= %1").arg(fnSqlStr(DATNOWDate->Text().trimmed()));
            return c;
        },
        !yarn_);
    style.narrowCondition = openStyles;
    yarn::sbNameLookup(style);
    controls::sbFormRow(form, 0, col++, QStringLiteral("STYLE NO"), TXTSTYLE_NO10);
    controls::sbFormRow(form, 0, col++, QStringLiteral("원 단 명"), CBOWS_NAME10);
    controls::sbFormRow(form, 0, col++, QStringLiteral("콤 보 명"), CBOGUBUN_NAME10);
    if (yarn_) {
        DATChange_Date = new dDate(panel);
        DATChange_Date->setObjectName(QStringLiteral("DATChange_Date"));
        CBOYARN_NAME10 = combo(panel, "CBOYARN_NAME10");
        CBOYARN_CODE10 = combo(panel, "CBOYARN_CODE10", false);
        pair(CBOYARN_NAME10, CBOYARN_CODE10);
        CBOYARN_NAME10->GotFocus = [this] {
            if (fnTargetReady(false)) sbYarnCombo_Fill(true);
        };
        // the combination list depends on the new input date
        DATChange_Date->DateChanged = [this] {
            // The list is refilled only if it has been filled before. Without that test, setting
            // the date on a screen with no target yet would put up the messages of fnTargetReady.
            if (CBOGUBUN_NAME10->ListCount() > 0 && fnTargetReady(true)) sbNameCombo_Fill(true);
        };
        controls::sbFormRow(form, 1, 0, QStringLiteral("투입일자"), DATChange_Date);
        controls::sbFormRow(form, 1, 1, QStringLiteral("원    사"), CBOYARN_NAME10);
    } else {
        // The fabric screen has no new date of its own: the start of the source period is the date
        // sbNameCombo_Fill holds the target combinations against, so a change there refreshes the
        // target list.
        DATNOWDate->DateChanged = [this] {
            if (CBOGUBUN_NAME10->ListCount() > 0 && fnTargetReady(true)) sbNameCombo_Fill(true);
        };
    }
    // Null on one screen or the other: the target customer is built for fabric only, the target
    // yarn code for yarn only.
    for (QWidget* hidden : std::initializer_list<QWidget*>{TxtCust_CODE10, TXTPO_NO10, CBOWS_SERL10, CBONAME_NO10, CBOYARN_CODE10})
        if (hidden) form->addWidget(hidden, 2, 0), hidden->setVisible(false);
    form->setColumnStretch(8, 1);
}

// Code that needs the target's customer goes through here, because TxtCust_CODE10 is not built on
// the yarn screen.
QString CorrectionFrame::targetCustomer() const
{
    return (yarn_ ? TxtCust_CODE : TxtCust_CODE10)->Text().trimmed();
}

void CorrectionFrame::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    // The three panels stacked at 45 as wide as the form less 90, 90 apart; the grid panel takes
    // the height the others leave (never less than a few rows: a small window keeps what fits).
    const int w = controls::pixelsToTwips(width()) - 90, h = controls::pixelsToTwips(height());
    // The outer panels take the height their contents ask for, so the rows the yarn screen adds
    // make the grid panel smaller and need no numbers of their own here.
    const int sourceHeight = controls::pixelsToTwips(source_->sizeHint().height());
    const int targetHeight = controls::pixelsToTwips(target_->sizeHint().height());
    controls::setTwips(source_, 45, 45, w, sourceHeight);
    const int listTop = 45 + sourceHeight + 90;
    // At a height of 9750 with both outer panels 1500 high, the list starts at 45 + 1500 + 90 =
    // 1635 and gets 9750 - 1635 - 90 - 1500 - 90 = 6435; the target then ends at 9660, 90 above
    // the bottom. The floor is 495 + 1200 = 1695, below which the target panel runs past the
    // form's edge instead.
    const int listHeight = std::max(kGridTop + 1200, h - listTop - 90 - targetHeight - 90);
    controls::setTwips(list_, 45, listTop, w, listHeight);
    controls::setTwips(target_, 45, listTop + listHeight + 90, w, targetHeight);
    // the grid 180 narrower than its panel, ending 90 above the panel's bottom
    controls::setTwips(SS, 90, kGridTop, std::max(600, w - 180), listHeight - kGridTop - 90);
    // At a form width of 16500, w is 16410 and the button stands at 16410 - 90 - 1515 = 14805. It
    // never goes left of 5000, because the weight box ends at 3440 + 1500 = 4940.
    controls::moveTwips(BTNSELECT, std::max(5000, w - 90 - 1515), controls::twipsTop(BTNSELECT));
}

// One-based position of CHK in the column tables of sbSS_ColumnInit; it must be changed together
// with them.
int CorrectionFrame::chkCol() const { return yarn_ ? 15 : 13; }
// The column that identifies a record: BARCODE for yarn, ROLL_NUM for fabric. A row whose key is
// blank counts as empty and is neither ticked by a click nor saved.
int CorrectionFrame::keyCol() const { return yarn_ ? 14 : 6; }

// Saving and listing get a session each. The columns must be set up before Data_Insert, which
// clears the grid and marks it as saved, so the screen opens with nothing pending.
void CorrectionFrame::Form_Load()
{
    mSave = NewSession();
    mQuery = NewSession();
    // The machines do not depend on customer or style, so they are read once here and not on focus
    // like the other lists.
    if (yarn_)
        sbCombo_FillPair(*CBOMACH_CODE, *CBOMACH_NAME,
                         QStringLiteral(" SELECT RTRIM(MACH_CODE), MACH_NAME FROM MK_MACHINE \r\n WHERE USE_YN = 'Y' \r\n ORDER BY ")
                             + fnMachineOrderSql(QStringLiteral("MACH_NAME"), QStringLiteral("MACH_CODE")));
    sbSS_ColumnInit();
    // the rows chosen are what the save corrects (the grid keeps no row letters)
    watchInput(SS);
    Data_Insert();
}

// Defines the grid from a table of columns. Their order is a contract: chkCol, keyCol, the weight
// column in sbSS_SumChecked and the column numbers in sbSave all count positions in these tables,
// so inserting or moving a column means changing those as well.
void CorrectionFrame::sbSS_ColumnInit()
{
    struct Col {
        const char* field;
        const char* header;
        const char* kind;
        int width, length, decimals;
    };
    // Positions used elsewhere: 2 PAPER_NO, 11 WEIGHT, 14 BARCODE, 15 CHK.
    static const Col yarnCols[] = {
        {"OUT_DATE", "투입일자", "C", 9, 10, 0}, {"PAPER_NO", "송장번호", "C", 9, 12, 0},  {"STYLE_NO", "STYLE_NO", "C", 10, 30, 0},
        {"MACH_NAME", "호기명", "C", 7, 3, 0},   {"WS_NAME", "원단명", "C", 25, 100, 0},   {"GUBUN_NAME", "콤보명", "C", 16, 50, 0},
        {"IPGO_COM", "IPGO_COM", "C", 10, 4, 0}, {"SNAME", "입고처", "C", 9, 30, 0},       {"LOT_NO", "LOT_NO", "C", 8, 30, 0},
        {"BRAND", "BRAND", "C", 8, 30, 0},       {"WEIGHT", "중량", "F", 8, 6, 2},         {"CG_CODE", "창고", "C", 8, 2, 0},
        {"BL_CODE", "블럭", "C", 8, 8, 0},       {"BARCODE", "BARCODE", "C", 16, 16, 0},   {"CHK", "V", "H", 2, 0, 0},
        {"PO_NO", "PO_NO", "C", 5, 10, 0},       {"WS_SERL", "WS_SERL", "C", 5, 3, 0},
    };
    // Positions used elsewhere: 6 ROLL_NUM, 10 WEIGHT, 13 CHK.
    static const Col fabricCols[] = {
        {"JOB_DATE", "작업일자", "C", 9, 10, 0}, {"MACH_NAME", "호기명", "C", 7, 4, 0},   {"STYLE_NO", "STYLE_NO", "C", 10, 30, 0},
        {"WS_NAME", "원단명", "C", 25, 50, 0},   {"GUBUN_NAME", "콤보명", "C", 16, 50, 0}, {"ROLL_NUM", "단번", "C", 10, 13, 0},
        {"LOT_NO", "LOT_NO", "C", 6, 30, 0},     {"RPM", "RPM", "F", 5, 3, 1},             {"THIS_COUNT", "COUNT", "F", 6, 5, 0},
        {"WEIGHT", "중량", "F", 6, 5, 1},        {"BAD_KG", "불량", "F", 6, 5, 1},         {"EMP_KNAME", "작업자", "C", 7, 8, 0},
        {"CHK", "V", "H", 2, 0, 0},              {"PO_NO", "PO_NO", "C", 10, 10, 0},      {"WS_SERL", "WS_SERL", "C", 10, 3, 0},
    };
    SS->setMaxRows(1);
    mColumns.clear();
    int n = 0;
    const Col* cols = yarn_ ? yarnCols : fabricCols;
    // Must equal the number of entries in the chosen table: more would read past its end, fewer
    // would drop the last columns.
    const int count = yarn_ ? 17 : 15;
    for (int i = 0; i < count; ++i) {
        const Col& c = cols[i];
        sbSS_AddColumn(mColumns, *SS, QStringLiteral("A.") + QLatin1String(c.field), QString::fromUtf8(c.header),
                       QLatin1String(c.kind), {}, c.width, c.length, c.decimals, FLD_DISPLAY, n);
    }
    SS->setMaxCols(count);
    SS->setToolBarVisible(false);
    SS->setOperationMode(ss::OpModeExtendedSelect);
    // The tick column is locked as well: ticks change through the click, block and button
    // handlers, which also bring the totals up to date.
    for (int c = 1; c <= count; ++c) sbSSColLock(*SS, c);
    sbSSClear(*SS, 1, 1);
    sbSSBlockAlign(*SS, 1, 5, 0, 0);
    for (int c : yarn_ ? QList<int>{3, 4, 6, 7, 16, 17} : QList<int>{14, 15}) sbSSColHidden(*SS, c);
}

// Empties the screen for a new entry. If fnConfirmUnsaved says no, nothing is touched.
void CorrectionFrame::Data_Insert()
{
    if (!fnConfirmUnsaved()) return;
    // Without a listed source fnListedSourceStands has nothing to compare, which fits a grid
    // without records.
    mListedSource.clear();
    for (cText* b : {txtCust_NAME, TxtCust_CODE, TXTSTYLE_NO, TXTPO_NO}) b->setText({});
    // The yarn screen's target is a style of the same customer: it goes with the source.
    if (yarn_)
        for (cText* b : {TXTSTYLE_NO10, TXTPO_NO10}) b->setText({});
    sbSSClear(*SS, 0, 1);
    // Comes after the clearing, so that emptying the grid is not itself taken for unsaved work.
    SS->markEditsSaved();
    TXTBOX_CNT->setText({});
    TXTYARN_KG->setText({});
    BTNSELECT->setCaption(kSelectAll);
    // The day comes from the database, so the default period does not depend on the workstation's
    // clock.
    const QString today = data::fnDatabaseTodayText();
    DATNOWDate->setText(today);
    DATNOWDate2->setText(today);
    for (ComboBox* c : {CBOGUBUN_NAME, CBONAME_NO, CBOWS_NAME, CBOWS_SERL}) c->Clear();
    mode = QStringLiteral("추가");
}

void CorrectionFrame::Data_Query()
{
    fnTrapped([&] { fnDataSSQuery(); });
}

// Stops at the first missing item, in the order the user fills them: customer, style, then
// worksheet where asked for. One message is shown at a time.
bool CorrectionFrame::fnSourceReady(bool needWorksheet)
{
    if (TxtCust_CODE->Text().trimmed().isEmpty()) return ok(QStringLiteral("거래처 누락"), QStringLiteral("거래처를 선택하십시오.")), false;
    if (TXTPO_NO->Text().trimmed().isEmpty()) return ok(QStringLiteral("STYLE NO 누락"), QStringLiteral("STYLE NO를 선택하십시오.")), false;
    if (needWorksheet && CBOWS_SERL->Text().trimmed().isEmpty())
        return ok(QStringLiteral("원단명 누락"), QStringLiteral("원단명을 선택하십시오.")), false;
    return true;
}

// The same checks for the target; on the yarn screen the customer tested is the source's, through
// targetCustomer.
bool CorrectionFrame::fnTargetReady(bool needWorksheet)
{
    if (targetCustomer().isEmpty()) return ok(QStringLiteral("거래처 누락"), QStringLiteral("거래처를 선택하십시오.")), false;
    if (TXTPO_NO10->Text().trimmed().isEmpty()) return ok(QStringLiteral("STYLE NO 누락"), QStringLiteral("STYLE NO를 선택하십시오.")), false;
    if (needWorksheet && CBOWS_SERL10->Text().trimmed().isEmpty())
        return ok(QStringLiteral("원단명 누락"), QStringLiteral("원단명을 선택하십시오.")), false;
    return true;
}

// Fills the worksheets of one side. The select gives the code first and the name second, in the
// order the two combos are passed.
void CorrectionFrame::sbWsCombo_Fill(bool target)
{
    const QString com = target ? targetCustomer() : TxtCust_CODE->Text().trimmed();
    const QString po = (target ? TXTPO_NO10 : TXTPO_NO)->Text().trimmed();
    // each list's head as its old screen sent it: the fabric screen's two alike, the yarn screen's
    // target with the code's alias and its source without
    const QString head = !yarn_ ? QStringLiteral(" SELECT  WS_SERL AS WS_SERL, RTRIM(WS_NAME) AS WS_NAME \r\n")
                         : target ? QStringLiteral(" SELECT WS_SERL AS WS_SERL, RTRIM(WS_NAME) AS WS_NAME \r\n")
                                  : QStringLiteral(" SELECT WS_SERL, RTRIM(WS_NAME) AS WS_NAME \r\n");
    sbCombo_FillPair(target ? *CBOWS_SERL10 : *CBOWS_SERL, target ? *CBOWS_NAME10 : *CBOWS_NAME,
                     head
                         + QStringLiteral(" FROM MK_WORKSHEET \r\n WHERE 1 = 1 \r\n"
                                    " AND COM_CODE = %1 \r\n AND PO_NO = %2 \r\n ORDER BY WS_NAME \r\n")
                         .arg(fnSqlStr(com), fnSqlStr(po)));
}

void CorrectionFrame::sbNameCombo_Fill(bool target)
{
    const QString com = target ? targetCustomer() : TxtCust_CODE->Text().trimmed();
    const QString po = (target ? TXTPO_NO10 : TXTPO_NO)->Text().trimmed();
    const QString ws = (target ? CBOWS_SERL10 : CBOWS_SERL)->Text().trimmed();
    QString sql;
    if (!target) {
        // The source may be any combination of the worksheet; the limit by order date applies to
        // the target alone.
        sql = QStringLiteral(" SELECT DISTINCT NAME_NO, RTRIM(GUBUN_NAME) AS GUBUN_NAME \r\n FROM MK_WS_PATTERN \r\n WHERE 1 = 1 \r\n"
                             " AND COM_CODE = %1 \r\n AND PO_NO = %2 \r\n AND WS_SERL = %3 \r\n ORDER BY NAME_NO \r\n")
                  .arg(fnSqlStr(com), fnSqlStr(po), fnSqlStr(ws));
    } else {
        // only combinations with an order round logged by the date the moved records take
        const QString date = (yarn_ ? DATChange_Date : DATNOWDate)->Text().trimmed();
        // The join yields a row for each order round of a combination, which DISTINCT folds into
        // one. The round's time is cut to its day before comparing, so a round logged in the
        // afternoon of the chosen day still counts.
        sql = QStringLiteral(" SELECT DISTINCT A.NAME_NO, RTRIM(A.GUBUN_NAME) AS GUBUN_NAME \r\n FROM MK_WS_PATTERN A \r\n"
                             " INNER JOIN MK_WS_CHANGE_SUB B \r\n ON A.COM_CODE = B.COM_CODE AND A.PO_NO = B.PO_NO \r\n"
                             "  AND A.WS_SERL = B.WS_SERL  AND A.NAME_NO = B.NAME_NO \r\n WHERE 1 = 1 \r\n AND A.COM_CODE = %1 \r\n"
                             " AND A.PO_NO = %2 \r\n AND A.WS_SERL = %3 \r\n AND CONVERT(VARCHAR(10), B.INS_DATE, 111) <= %4 \r\n"
                             " ORDER BY A.NAME_NO \r\n")
                  .arg(fnSqlStr(com), fnSqlStr(po), fnSqlStr(ws), fnSqlStr(date));
    }
    sbCombo_FillPair(target ? *CBONAME_NO10 : *CBONAME_NO, target ? *CBOGUBUN_NAME10 : *CBOGUBUN_NAME, sql);
}

// Called from the yarn screen's handlers only, as the yarn combos exist nowhere else. The customer
// is the source's for both sides.
void CorrectionFrame::sbYarnCombo_Fill(bool target)
{
    const QString po = (target ? TXTPO_NO10 : TXTPO_NO)->Text().trimmed();
    // Each list asked as the old screens asked it: the target's with the name's alias and its
    // conditions unprefixed (no column of the yarn master shares their names), by code.
    const QString sql = target
        ? QStringLiteral(" SELECT RTRIM(A.YARN_CODE) AS YARN_CODE, B.YARN_NAME AS YARN_NAME \r\n"
                         " FROM MK_SYARN A INNER JOIN MK_YARN_CODE B ON A.YARN_CODE = B.YARN_CODE \r\n WHERE 1 = 1 \r\n"
                         " AND COM_CODE = %1 \r\n AND PO_NO = %2 \r\n ORDER BY YARN_CODE \r\n")
        : QStringLiteral(" SELECT RTRIM(A.YARN_CODE) AS YARN_CODE, B.YARN_NAME \r\n"
                         " FROM MK_SYARN A INNER JOIN MK_YARN_CODE B ON A.YARN_CODE = B.YARN_CODE \r\n WHERE 1 = 1 \r\n"
                         " AND A.COM_CODE = %1 \r\n AND A.PO_NO = %2 \r\n ORDER BY YARN_NAME \r\n");
    // Both values go in with a single arg call, so a percent mark and digit inside the first is
    // not taken for the place of the second.
    sbCombo_FillPair(target ? *CBOYARN_CODE10 : *CBOYARN_CODE, target ? *CBOYARN_NAME10 : *CBOYARN_NAME,
                     sql.arg(fnSqlStr(TxtCust_CODE->Text().trimmed()), fnSqlStr(po)));
}

// Checks the source, asks about unsaved ticks, then runs the listing procedure. Returns false when
// an item is missing, the user keeps the ticks or the query fails; an empty result is a success
// with a cleared grid.
bool CorrectionFrame::fnDataSSQuery()
{
    // An entry fails when its value is blank. "x" stands for a check that is met or does not
    // apply, and the choice on yarn_ also keeps the fabric screen from reading combos it never
    // built. The two dates share one entry, so either being blank gives the same message.
    const struct {
        QString value;
        const char* title;
        const char* text;
    } checks[] = {
        {DATNOWDate->Text().trimmed().isEmpty() || DATNOWDate2->Text().trimmed().isEmpty() ? QString() : QStringLiteral("x"),
         "조회일자 누락", "조회일자를 입력하십시오."},
        {TxtCust_CODE->Text(), "거래처 누락", "거래처를 입력하십시오."},
        {TXTPO_NO->Text(), "스타일 누락", "스타일을 입력하십시오."},
        {yarn_ ? CBOWS_NAME->Text() : CBOWS_SERL->Text(), "원단명 누락", "원단명을 입력하십시오."},
        {CBONAME_NO->Text(), "콤보 누락", "콤보를 입력하십시오."},
        {yarn_ ? CBOYARN_CODE->Text() : QStringLiteral("x"), "원사명 누락", "원사명을 입력하십시오."},
        {yarn_ ? CBOMACH_CODE->Text() : QStringLiteral("x"), "투입호기 누락", "투입호기를 입력하십시오."},
    };
    for (const auto& c : checks)
        if (c.value.trimmed().isEmpty()) return ok(QString::fromUtf8(c.title), QString::fromUtf8(c.text)), false;
    // The list read again drops the rows chosen: asked first, as the reset and closing do.
    if (!fnConfirmUnsaved()) return false;
    // The procedures take their arguments by position, so this order must match their parameters:
    // six shared values, then four for yarn.
    QStringList values{DATNOWDate->Text(), DATNOWDate2->Text(), TxtCust_CODE->Text(), TXTPO_NO->Text(), CBOWS_SERL->Text(),
                       CBONAME_NO->Text()};
    // Paper and lot number have no check above and may go in blank; yarn and machine may not.
    if (yarn_) values << CBOYARN_CODE->Text() << CBOMACH_CODE->Text() << TXTPAPER_NO1->Text() << TXTLOT_NO1->Text();
    QStringList quoted;
    for (const QString& v : values) quoted << fnSqlStr(v.trimmed());
    const QString sql = (yarn_ ? QStringLiteral(" EXEC KNTI0242 ") : QStringLiteral(" EXEC KNTI0241 ")) + quoted.join(QStringLiteral(", "));
    // A failed query returns before anything is cleared, so the old rows and the source they were
    // listed under stay together.
    if (!mQuery->OpenResult(sql)) {
        sbErrorBox(mQuery->ErrorText());
        return false;
    }
    mListedSource.clear();
    if (mQuery->EOF()) {
        sbSSClear(*SS, 1, 1);
    } else {
        sbSS_FillFromResult(*mQuery, *SS, mColumns);
        if (yarn_) mode = QStringLiteral("조회");
        // Recorded only when rows were listed. It is taken from the boxes as they stand now, the
        // same ones the query was built from.
        mListedSource = fnSourceNow();
    }
    mQuery->MClose();
    // Filling is not an edit by the user: from here on only ticks count as unsaved.
    SS->markEditsSaved();
    return true;
}

void CorrectionFrame::SS_Click(int, int row)
{
    if (row < 1 || row > SS->MaxRows() || SS->GetText(keyCol(), row).trimmed().isEmpty()) return;
    // Only an exact "0" turns into "1"; other text, a blank included, turns into "0". The listing
    // therefore has to supply "0" for rows not chosen.
    SS->SetText(chkCol(), row, SS->GetText(chkCol(), row).trimmed() == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0"));
    // SetText is the program's write; this records the tick as the user's edit, since chosen rows
    // are what the save works on.
    SS->noteUserEdit();
    sbSS_SumChecked();
}

void CorrectionFrame::SS_BlockSelected(int firstRow, int lastRow)
{
    if (firstRow < 1 && lastRow < 1) return;
    // A block dragged upward comes with its rows reversed, hence the min and max. A block only
    // ever ticks; rows are cleared by a click or the button.
    yarn::sbTickRows(*SS, chkCol(), keyCol(), std::min(firstRow, lastRow), std::max(firstRow, lastRow), true);
    sbSS_SumChecked();
}

void CorrectionFrame::BTNSELECT_Click()
{
    // The caption says what the next press does: it ticks all rows while it reads kSelectAll, then
    // changes so that the next press clears them.
    const bool on = BTNSELECT->Caption() == kSelectAll;
    yarn::sbTickRows(*SS, chkCol(), keyCol(), 1, SS->MaxRows(), on);
    BTNSELECT->setCaption(on ? kClearAll : kSelectAll);
    sbSS_SumChecked();
}

void CorrectionFrame::sbSS_SumChecked()
{
    // Counts the whole grid anew instead of adding or subtracting one row, so clicks, blocks and
    // the button can share it. Column 11 or 10 is WEIGHT.
    const yarn::TickTotals t = yarn::fnTickTotals(*SS, chkCol(), yarn_ ? 11 : 10, keyCol());
    TXTBOX_CNT->setText(QString::number(t.boxes));
    TXTYARN_KG->setText(fnHashFormat2(t.kg));
}

// Takes the codes as values, since those decide what is listed, and the visible box and caption
// for telling the user which item changed. The order must stay fixed, because fnListedSourceStands
// pairs entries by position.
std::vector<CorrectionFrame::ListedSource> CorrectionFrame::fnSourceNow() const
{
    const QString period = yarn_ ? QStringLiteral("투입일자") : QStringLiteral("조회기간");
    std::vector<ListedSource> now{{DATNOWDate, period, DATNOWDate->Text().trimmed()},
                                  {DATNOWDate2, period, DATNOWDate2->Text().trimmed()},
                                  {txtCust_NAME, QStringLiteral("거래처명"), TxtCust_CODE->Text().trimmed()},
                                  {TXTSTYLE_NO, QStringLiteral("STYLE NO"), TXTPO_NO->Text().trimmed()},
                                  {CBOWS_NAME, QStringLiteral("원단명"), CBOWS_SERL->Text().trimmed()},
                                  {CBOGUBUN_NAME, QStringLiteral("콤보명"), CBONAME_NO->Text().trimmed()}};
    if (yarn_) {
        now.push_back({CBOMACH_NAME, QStringLiteral("투입호기"), CBOMACH_CODE->Text().trimmed()});
        now.push_back({CBOYARN_NAME, QStringLiteral("원사"), CBOYARN_CODE->Text().trimmed()});
    }
    return now;
}

bool CorrectionFrame::fnListedSourceStands()
{
    // The rows chosen were listed under one source: corrected from another chosen since, each
    // would be refused as moved by another user, and the period's month would be asked of
    // another day than the rows were listed for.
    const std::vector<ListedSource> now = fnSourceNow();
    // Stops at the first item that differs, so the user is told of one at a time.
    for (std::size_t k = 0; k < mListedSource.size() && k < now.size(); ++k)
        if (!fnListedUnder(mListedSource[k].value, now[k].value, now[k].box, now[k].caption)) return false;
    return true;
}

// The right to save comes first, then the match with the listed source, and only then the yarn
// question, so the user is not asked to confirm a save that cannot go ahead.
void CorrectionFrame::BTNSAVE_Click()
{
    if (!fnForm_AuthInit(*this, 2)) return;
    if (!fnListedSourceStands()) return;
    if (yarn_
        && platform::Dialogs::current().msgBox(QStringLiteral("투입내역 변경시 원사 스타일 전환도 함께 처리됩니다.\r\n계속 하시겠습니까?"),
                                               platform::MB_YESNO)
               != platform::ID_YES)
        return;
    sbSave();
}

// Collects the ticked rows, passes them to the writer of this screen and reports its Outcome. The
// screen does not test the target or an empty choice itself; when the writer returns not ok, its
// title and text are shown and the ticks stay.
void CorrectionFrame::sbSave()
{
    QStringList chosen;
    QList<ListedIssueBox> boxes;
    for (int r = 1; r <= SS->MaxRows(); ++r) {
        if (SS->GetText(keyCol(), r).trimmed().isEmpty() || SS->GetText(chkCol(), r).trimmed() != QLatin1String("1")) continue;
        chosen << SS->GetText(keyCol(), r).trimmed();
        // A yarn box is passed as paper number and barcode, columns 2 and 14, while a roll needs
        // its number alone.
        if (yarn_) boxes.push_back({SS->GetText(2, r).trimmed(), SS->GetText(14, r).trimmed()});
    }
    yarn::Outcome o;
    if (yarn_) {
        YarnCorrection c;
        c.periodFrom = DATNOWDate->Text();
        c.newDate = DATChange_Date->Text();
        c.machCode = CBOMACH_CODE->Text();
        c.from = {TxtCust_CODE->Text(), TXTPO_NO->Text(), CBOWS_SERL->Text(), CBONAME_NO->Text(), CBOYARN_CODE->Text()};
        // the target worksheet is checked by its name, as the list shows it
        c.to = {TxtCust_CODE->Text(), TXTPO_NO10->Text(), CBOWS_NAME10->Text().trimmed().isEmpty() ? QString() : CBOWS_SERL10->Text(),
                CBONAME_NO10->Text(), CBOYARN_CODE10->Text()};
        c.user = gsUserCode;
        c.boxes = boxes;
        o = fnYarnCorrectionSave(*mSave, c);
        // The document's number and date are read from the correction itself after the save, and
        // only when it succeeded, so a refused save leaves the last ones in place.
        if (o.ok) paperNo_ = c.doc.paperNo, changeDate_ = c.doc.date;
    } else {
        FabricCorrection c;
        c.periodFrom = DATNOWDate->Text();
        c.from = {TxtCust_CODE->Text(), TXTPO_NO->Text(), CBOWS_SERL->Text(), CBONAME_NO->Text()};
        c.to = {TxtCust_CODE10->Text(), TXTPO_NO10->Text(), CBOWS_SERL10->Text(), CBONAME_NO10->Text()};
        c.user = gsUserCode;
        c.rolls = chosen;
        o = fnFabricCorrectionSave(*mSave, c);
        if (o.ok) paperNo_ = c.doc.paperNo, changeDate_ = c.doc.date;
    }
    if (!o.ok) {
        ok(o.title, o.text);
        // Matches the writer's title word for word to send the user to the date box. If that title
        // is reworded there, the message still shows but the focus no longer moves.
        if (yarn_ && o.title == QStringLiteral("투입일자 선택")) DATChange_Date->setFocus();
        return;
    }
    // Must come before Data_Query: that asks about unsaved ticks, and without this the user would
    // be asked about rows just saved.
    sbMarkSaved();
    ok(QStringLiteral("저장 완료"), gsMsgSaved());
    Data_Query();
}

} // namespace settlement

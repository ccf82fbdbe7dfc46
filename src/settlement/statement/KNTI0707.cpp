/*
 * Runs the subcontractor settlement screen: the user picks a month, a subcontractor and a style,
 * and three grids show the billing, the yarn balance and the month-by-month history. The visible
 * name boxes resolve to hidden code boxes, and the PO box's change handler derives customer and
 * style from it. fnDataQuery picks a style from the settled set and fnDataSSQuery fills the grids,
 * keeping a listed copy of each editable row. Typing recomputes figures and marks rows by
 * comparison with those copies, and a confirmation writes one row and then lists again. The two
 * runs need a month and a subcontractor first.
 */
#include "settlement/statement/KNTI0707.h"
#include "controls/boxes/box_text.h"

#include <iterator>
#include <vector>
#include <QApplication>
#include <QDate>

#include "app/globals.h"
#include "app/messages.h"
#include "app/rights.h"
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
#include "data/feedback.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/settlement_period.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "controls/form_boxes.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "settlement/settlement_rules.h"
#include "settlement/statement/subcon_edits.h"
#include "settlement/statement/subcon_queries.h"
#include "settlement/statement_grid.h"

namespace {

using controls::setTwips;
using data::Decimal;
using settlement::StatementGridShape;
using settlement::TotalKind;

// Stands in for a table name in the finder, the name lookup and the pair check. The aliases A and
// B are part of the contract: those calls name their columns A.SUBCON_COM and B.SNAME, so renaming
// an alias here breaks each of them.
const QString kSubTable = QStringLiteral("MK_WS_STYLE_SUB A INNER JOIN TSL15 B ON A.SUBCON_COM = B.CODE ");

using controls::trimmedText;

platform::Dialogs& statementDialogs() { return platform::Dialogs::current(); }

void okBox(const QString& text, const QString& title, int icon = platform::MB_OK) { statementDialogs().msgBox(text, icon, title); }

// Maps the fields of a billing listing row to the columns of SS, in column order; -1 is a column
// with no field behind it, here the button. Field and column numbers differ: column 12 (offset)
// comes from field 16 and column 14 (note) from field 12. fnBillingRowEdited and
// fnConfirmBillingRow index the listed copy by field, so a change of field order must be made
// there too.
const StatementGridShape& billingStatementShape()
{
    using T = TotalKind;
    // A fourth value of 0 goes with the amount and the tax, the money columns that sbGridsInit
    // also sets to no decimals.
    static const StatementGridShape s{{{0, {}, T::Label}, {1}, {2}, {3}, {4, {}, T::Sum}, {5}, {6, {}, T::Sum}, {7, {}, T::Sum},
                                       {8, {}, T::Sum}, {9, {}, T::Sum, 0}, {10, {}, T::Sum, 0}, {16, {}, T::Sum}, {11, {}, T::Sum},
                                       {12}, {13}, {-1}, {14}, {15}, {17}, {18}},
                                      13,
                                      KNTI0707::kButton};
    return s;
}

// Maps the yarn listing to SS1. Three columns have no field and are calculated: total received is
// 4+5+6, total used is 7+8+10, and stock is the first sum less the second and less the adjustment
// in field 12. With 100 carried, 50 received, 5 returned, 120 into fabric, 3 loss, 2 samples and
// an adjustment of 10, the stock is 155 - 125 - 10 = 20. Field 12 appears twice, the second time
// as the unwritten last column.
const StatementGridShape& yarnShape()
{
    using T = TotalKind;
    using settlement::fnFieldFormula;
    static const StatementGridShape s{{{0, {}, T::Label}, {1, {}, T::Label}, {2, {}, T::Label}, {3, {}, T::Label}, {4, {}, T::Sum},
                                       {5, {}, T::Sum}, {6, {}, T::Sum}, {-1, fnFieldFormula({4, 5, 6}), T::Sum}, {7, {}, T::Sum},
                                       {8, {}, T::Sum}, {9}, {10, {}, T::Sum}, {-1, fnFieldFormula({7, 8, 10}), T::Sum},
                                       {12, {}, T::Sum}, {-1, fnFieldFormula({4, 5, 6}, {7, 8, 10, 12}), T::Sum}, {11}, {-1},
                                       {12, {}, T::Unwritten}},
                                      -1,
                                      KNTI0707::kYButton};
    return s;
}

// Maps the history listing to SS2: seven columns for the month, the keys and the yarn, then three
// groups of four for the fabric parts. Field 18, the yarn stock, sits in column 7 ahead of fields
// 6 to 17.
const StatementGridShape& historyStatementShape()
{
    using T = TotalKind;
    static const StatementGridShape s = [] {
        StatementGridShape h{{{0, {}, T::Label}, {1}, {2}, {3, {}, T::Sum}, {4, {}, T::Sum}, {5, {}, T::Sum}, {18, {}, T::Last}}};
        // The third of every four fields is an amount and takes no decimals: fields 8, 12 and 16
        // give (f - 6) % 4 == 2 and land in columns 10, 14 and 18, the same columns sbGridsInit
        // sets to 0 decimals.
        for (int f = 6; f <= 17; ++f) h.columns.push_back({f, {}, T::Sum, (f - 6) % 4 == 2 ? 0 : 2});
        return h;
    }();
    return s;
}

// Compares two cell texts as numbers, so a difference in writing alone is no edit. A blank counts
// as 0, so an empty cell equals a listed "0". When either text is no number, the trimmed texts are
// compared instead.
bool sameNumber(const QString& a, const QString& b)
{
    const auto x = Decimal::parse(a.trimmed().isEmpty() ? QStringLiteral("0") : a),
               y = Decimal::parse(b.trimmed().isEmpty() ? QStringLiteral("0") : b);
    return x && y ? *x == *y : a.trimmed() == b.trimmed();
}

} // namespace

// Builds the controls in code and wires their events. The handlers run through fnTrapped, apart
// from plain display steps such as closing the panel.
KNTI0707::KNTI0707() : Screen(QStringLiteral("KNTI0707"))
{
    setCaption(QStringLiteral("외주 정산내역서 등록"));
    // Query, Top, Previous, Next, Bottom, Insert (reset) and Exit
    setOfferedButtons({0, 2, 3, 4, 5, 6, 10});

    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    QWidget* p = xPanel1;
    const auto title = [&](QWidget* parent, const char* name, const QString& caption, int l, int t, int w) {
        auto* x = new lTitle(parent);
        x->setObjectName(QLatin1String(name));
        x->setCaption(caption);
        setTwips(x, l, t, w, 315);
        return x;
    };
    const auto text = [&](QWidget* parent, const char* name, int length, int l, int t, int w) {
        cText* b = controls::fnTextBox(parent, QLatin1String(name), length);
        setTwips(b, l, t, w, 315);
        return b;
    };
    const auto button = [&](QWidget* parent, const char* name, const QString& caption, int l, int t) {
        auto* b = new btnButton(parent);
        b->setObjectName(QLatin1String(name));
        b->setCaption(caption);
        setTwips(b, l, t, 1515, 390);
        return b;
    };
    title(p, "lTitle1", QStringLiteral("정 산 월"), 120, 405, 1095);
    DATMONTH = new dDate(p);
    DATMONTH->setObjectName(QStringLiteral("DATMONTH"));
    DATMONTH->setDateKind(QStringLiteral("m"));
    setTwips(DATMONTH, 1230, 405, 1200, 315);
    title(p, "lTitle2", QStringLiteral("외 주 처"), 2580, 405, 1095);
    TxtSub_Name = text(p, "TxtSub_Name", 40, 3690, 405, 2400);
    TxtSub_Com = text(p, "TxtSub_Com", 4, 6105, 405, 600);
    title(p, "lTitle3", QStringLiteral("STYLE NO"), 6240, 405, 1095);
    TXTSTYLE_NO = text(p, "TXTSTYLE_NO", 50, 7350, 405, 2400);
    TXTPO_NO = text(p, "TXTPO_NO", 10, 9765, 405, 1200);
    lTitle* custTitle = title(p, "lTitle13", QStringLiteral("거래처명"), 120, 45, 1095);
    TxtCust_CODE = text(p, "TxtCust_CODE", 4, 1230, 45, 600);
    txtCust_NAME = text(p, "txtCust_NAME", 40, 1845, 45, 2400);
    FROMDATE = text(p, "FROMDATE", 10, 4260, 45, 1200);
    TODATE = text(p, "TODATE", 10, 5475, 45, 1200);
    DATE_CNT = text(p, "DATE_CNT", 3, 6690, 45, 600);
    // These boxes are never shown but hold working state: the codes the queries are keyed by and
    // the settlement period. Handlers read and write them as they do the visible boxes, and a
    // change in a code box raises its Change event.
    for (QWidget* hidden : std::initializer_list<QWidget*>{TxtSub_Com, TXTPO_NO, custTitle, TxtCust_CODE, txtCust_NAME, FROMDATE,
                                                            TODATE, DATE_CNT})
        hidden->setVisible(false);
    btnYarn_subul = button(p, "btnYarn_subul", QStringLiteral("원사수불처리"), 11715, 367);
    BTNPROCESS = button(p, "BTNPROCESS", QStringLiteral("정산실행"), 13275, 367);
    for (cText* finder : {TxtSub_Name, TXTSTYLE_NO}) finder->setIsdicbtn(true);
    TxtSub_Name->setIme(cText::kImeHangul);
    xPanel1->setFixedHeight(controls::twipsToPixels(930));

    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    const auto caption = [&](const char* name, const QString& c, int top) {
        auto* l = new Label(xPanel2);
        l->setObjectName(QLatin1String(name));
        l->setCaption(c);
        setTwips(l, 90, top, 4000, 300);
    };
    caption("Label1", QStringLiteral("1. 당월 청구 집계"), 210);
    caption("Label2", QStringLiteral("2. 당월 수불 집계"), 1965);
    caption("Label3", QStringLiteral("3. 월별 수불 청구 내역"), 3915);
    const auto grid = [&](const char* name, int top, int height) {
        auto* g = new fpSpread(xPanel2);
        g->setObjectName(QLatin1String(name));
        setTwips(g, 90, top, 14775, height);
        return g;
    };
    SS = grid("SS", 510, 1455);
    SS1 = grid("SS1", 2220, 1665);
    SS2 = grid("SS2", 4170, 3825);

    SSPanel1 = new xPanel(xPanel2);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    // The panel lies over the grids, and a Qt child widget does not paint its own background by
    // default, so without this the grid would show through.
    SSPanel1->setAutoFillBackground(true);
    setTwips(SSPanel1, 5460, 1200, 3855, 1635);
    SSPanel2 = new xPanel(SSPanel1);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    setTwips(SSPanel2, 60, 60, 3735, 1515);
    title(SSPanel2, "lTitle4", QStringLiteral("전월출고계"), 150, 150, 1400);
    TXTCHULGO = text(SSPanel2, "TXTCHULGO", 20, 1620, 150, 1950);
    title(SSPanel2, "lTitle5", QStringLiteral("전월청구계"), 150, 540, 1400);
    TXTASK = text(SSPanel2, "TXTASK", 20, 1620, 540, 1950);
    for (cText* b : {TXTCHULGO, TXTASK}) b->setEnabled(false);
    BTNCLOSE = button(SSPanel2, "BTNCLOSE", QStringLiteral("확     인"), 1110, 990);

    const std::vector<QWidget*> order{DATMONTH, TxtSub_Name, TXTSTYLE_NO, btnYarn_subul, BTNPROCESS, SS, SS1, SS2};
    controls::fnTabChain(order);
    resize(controls::twipsToPixels(15135), controls::twipsToPixels(9465));
    sbGridsInit();

    // The period depends on the month and on the subcontractor's closing terms, so a change of
    // either forms it again.
    DATMONTH->DateChanged = [this] { fnTrapped([&] { fnSettlePeriod(); }); };
    TxtSub_Com->Change = [this] { fnTrapped([&] { fnSettlePeriod(); }); };
    TxtCust_CODE->Change = [this] { fnTrapped([&] { fnSettlePeriod(); }); };
    TxtSub_Name->FindRequest = [this] { fnTrapped([&] { sbSubFind(); }); };
    sbNameEmptiesCode(TxtSub_Name, TxtSub_Com);
    TxtSub_Name->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) fnTrapped([&] { sbSubFind(); });
        else if (key == vbKeyReturn) fnTrapped([&] { if (sbSubNameEnter()) key = 0; });
    };
    // a name typed and left without Enter is looked up too, so the code never names another knitter
    TxtSub_Name->LostFocus = [this] {
        if (!mbSubBusy) fnTrapped([&] { sbSubNameEnter(); });
    };
    TXTSTYLE_NO->FindRequest = [this] { fnTrapped([&] { sbStyleFind(); }); };
    sbNameEmptiesCode(TXTSTYLE_NO, TXTPO_NO);
    TXTSTYLE_NO->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) fnTrapped([&] { sbStyleFind(); });
        else if (key == vbKeyReturn) fnTrapped([&] { if (sbStyleEnter()) key = 0; });
    };
    // Leaving the box does the same lookup as Enter. The busy flag keeps out the focus loss caused
    // by the finder or by the lookup itself, which would otherwise start a second lookup inside
    // the first.
    TXTSTYLE_NO->LostFocus = [this] {
        if (mbStyleBusy) return;
        // a style the PO box already stands for is not looked up again
        if (!trimmedText(TXTSTYLE_NO).isEmpty()
            && fnPairStands(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO")))
            return;
        fnTrapped([&] { sbStyleEnter(); });
    };
    // The PO number is the real key of a style. The finder, the lookup by style name and the
    // record moves all write this box, and this one handler brings customer and style into line
    // with it.
    TXTPO_NO->Change = [this] { fnTrapped([&] { sbPoChanged(); }); };
    BTNPROCESS->Click = [this] { fnTrapped([&] { sbRun(true); }); };
    btnYarn_subul->Click = [this] { fnTrapped([&] { sbRun(false); }); };
    BTNCLOSE->Click = [this] {
        SSPanel1->hide();
        TXTCHULGO->setText(QString());
        TXTASK->setText(QString());
    };
    SS->ButtonClicked = [this](int, int row, int) { fnTrapped([&] { sbBillingConfirm(row); }); };
    SS1->ButtonClicked = [this](int, int row, int) { fnTrapped([&] { sbYarnConfirm(row); }); };
    SS->Click = [this](int col, int row) { sbPanelShow(col, row); };
    // A change raised while no editor is open is the cell's text going back as its edit is dropped
    // (Esc): the row's figures go back with it.
    SS->EditChange = [this](int col, int row) {
        if (!fnFiguresBack(SS, mBillingBeforeEdit, row)) fnTrapped([&] { sbBillingRecompute(col, row); });
    };
    // Change means the cell was committed, so the kept figures are dropped before the
    // recomputation; otherwise a later event on the row could put outdated figures back.
    SS->Change = [this](int col, int row) {
        mBillingBeforeEdit = {};
        fnTrapped([&] { sbBillingRecompute(col, row); });
    };
    SS1->EditChange = [this](int col, int row) {
        if (!fnFiguresBack(SS1, mYarnBeforeEdit, row)) fnTrapped([&] { sbYarnRecompute(col, row); });
    };
    SS1->Change = [this](int col, int row) {
        mYarnBeforeEdit = {};
        fnTrapped([&] { sbYarnRecompute(col, row); });
    };
}

// Gives the shape of the yarn grid to code outside this source, since yarnShape itself is local to
// it.
const StatementGridShape& KNTI0707::fnYarnGridShape() { return yarnShape(); }

// Sets heads, number formats, locks and buttons once. The column positions must agree with the
// shapes above, because the listings are filled by position. In SS only the billed quantity, the
// tax, the offset and the note are left open for typing among the columns with a width.
void KNTI0707::sbGridsInit()
{
    settlement::sbStatementHeads(*SS, {{"BUYER", 11}, {"STYLE_NO", 0}, {"COM_CODE", 0}, {"사종 및 조직", 28.5}, {"오더량", 7.12}, {"단가", 4.5},
                  {"전월 미청구", 7.5}, {"출고수량", 7.5}, {"청구수량", 7.5}, {"청구금액", 7.5}, {"부가세", 6.87}, {"상계처리", 7.5},
                  {"월말 미청구", 7.5}, {"비  고", 7.5}, {"GUBUN", 0}, {"확정", 4.12}, {"전월출고계", 0}, {"청구계", 0},
                  {"PO_NO", 0}, {"WS_SERL", 0}});
    settlement::sbStatementNumberCols(*SS, {5, kCarried, kShipped, kAskKg, kOffset, kMonthEnd, kShippedBefore, kClaimedBefore}, 2);
    settlement::sbStatementNumberCols(*SS, {kPrice, kAmount, kTax}, 0);
    sbSSCellEditType(*SS, kNote, 100);
    sbSSCellButtonType(*SS, kButton, QStringLiteral("확정"), QColor(224, 224, 192));
    for (int c : {1, 2, 3, 4, 5, 6, 7, 8, 10, 13}) sbSSColLockShade(*SS, c, settlement::kStatementLocked);

    settlement::sbStatementHeads(*SS1, {{"COM_CODE", 0}, {"PO_NO", 0}, {"YARN_CODE", 0}, {"사 종", 8.83}, {"전월재고", 8.55}, {"당월입고", 8.5},
                   {"당월반송", 8.5}, {"총입고량", 8.5}, {"원단출고", 8.5}, {"LOSS량", 6.87}, {"%", 2.5}, {"샘플출고", 7.62},
                   {"총소모량", 9}, {"재고조정", 8.58}, {"당월재고", 9}, {"비고", 15.25}, {"원사마감", 4.5}, {"DONEOFF_KG", 0}});
    settlement::sbStatementNumberCols(*SS1, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18}, 2);
    sbSSCellEditType(*SS1, kYNote, 100);
    sbSSCellButtonType(*SS1, kYButton, QStringLiteral("확정"), QColor(215, 215, 174));
    for (int c : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 15}) sbSSColLockShade(*SS1, c, settlement::kStatementLocked1);
    sbSSColLockShade(*SS1, kYSample, settlement::kStatementLocked);
    // the yarn name takes the locked colour but stays open to typing; nothing typed there is read
    sbSSColLockShade(*SS1, 4, settlement::kStatementLocked1, false);

    // The upper header row names the group, the lower one the figure. The month spans both rows
    // and each group title spans its four columns, starting at 4, 8, 12 and 16.
    SS2->setColHeaderRows(2);
    settlement::sbStatementHeads(*SS2, {{"월구분", 6.7}, {"COM_CODE", 0}, {"STYLE_NO", 0}, {"(원    사)", 6.7}, {"", 6.7}, {"", 6.7}, {"", 6.7},
                   {"(원   단-BODY)", 6.7}, {"", 6.7}, {"", 6.7}, {"", 6.7}, {"(원   단-부속)", 6.7}, {"", 6.7}, {"", 6.7},
                   {"", 6.7}, {"(원   단-SLEEVE)", 6.7}, {"", 6.7}, {"", 6.7}, {"", 6.7}});
    const char* lower[] = {"COM_CODE", "PO_NO", "입고량", "반송량", "총소모량", "재고량", "출고수량", "청구수량", "청구금액", "미청구수량",
                           "출고수량", "청구수량", "청구금액", "미청구수량", "출고수량", "청구수량", "청구금액", "미청구수량"};
    // The lower captions start at column 2, hence c - 2: column 4 takes entry 2 and column 19
    // takes entry 17, the last one.
    for (int c = 2; c <= 19; ++c) SS2->SetText(c, ss::SpreadHeader + 1, QString::fromUtf8(lower[c - 2]));
    SS2->AddCellSpan(1, 0, 1, 2);
    for (int c : {4, 8, 12, 16}) SS2->AddCellSpan(c, 0, 4, 1);
    settlement::sbStatementNumberCols(*SS2, {4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 16, 17, 19}, 2);
    settlement::sbStatementNumberCols(*SS2, {10, 14, 18}, 0);
    // display only: nothing typed there is read, so the whole grid refuses typing
    for (int c = 1; c <= 19; ++c) sbSSColLockShade(*SS2, c, QColor(Qt::white));
    settlement::sbStatementGridsFinish(*SS, *SS1, *SS2);
}

// Gives spare height to the history grid only; the two upper grids keep their height and change
// just in width. At the starting size of 9465 twips the lower panel begins near 1020 and is about
// 8265 high, which leaves SS2 about 8265 - 4170 - 90 = 4005. The minimums keep sizes positive in a
// very small window.
void KNTI0707::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    // a step that does not fit is passed over: a window too small keeps what fits
    const int h = controls::pixelsToTwips(height()), w = controls::pixelsToTwips(width()) - 90;
    setTwips(xPanel1, 45, 45, w, controls::twipsHeight(xPanel1));
    const int top = controls::twipsHeight(xPanel1) + 90;
    setTwips(xPanel2, 45, top, w, std::max(900, h - 180 - top));
    const int gw = std::max(600, controls::twipsWidth(xPanel2) - 180);
    controls::resizeTwips(SS2, gw, std::max(600, controls::twipsHeight(xPanel2) - controls::twipsTop(SS2) - 90));
    controls::resizeTwips(SS, gw, controls::twipsHeight(SS));
    controls::resizeTwips(SS1, gw, controls::twipsHeight(SS1));
}

// Opens both sessions before the defaults are set, because writing the month box raises the change
// event that forms the period, and that step returns without doing anything while its session is
// missing.
void KNTI0707::Form_Load()
{
    mobjDb = NewSession();
    mobjDbPeriod = NewSession();
    sbForm_DicInit();
    sbForm_Default();
}

// Lists the columns the style finder offers and the box each one fills. The prefix in E.SNAME is
// the alias given to TSL15 in the FROM clause of sbStyleFind, so the two must change together.
void KNTI0707::sbForm_DicInit()
{
    mDic.clear();
    int n = 0;
    sbDic_AddDef(mDic, QStringLiteral("STYLE_NO"), QStringLiteral("C"), QStringLiteral("STYLE NO"), 30, 0, n, TXTSTYLE_NO, 1, {}, true);
    sbDic_AddDef(mDic, QStringLiteral("PO_NO"), QStringLiteral("C"), QStringLiteral("PO NO"), 0, 0, n, TXTPO_NO, 2, {}, true);
    sbDic_AddDef(mDic, QStringLiteral("COM_CODE"), QStringLiteral("C"), QStringLiteral("거래처코드"), 10, 0, n, TxtCust_CODE, 3, {}, true);
    sbDic_AddDef(mDic, QStringLiteral("E.SNAME"), QStringLiteral("C"), QStringLiteral("거래처명"), 15, 0, n, txtCust_NAME, 4, {}, true);
}

// Returns the screen to its empty state with the database's current month, not the workstation's.
// The customer boxes are not in the list: they are emptied by sbPoChanged when the PO box changes.
void KNTI0707::sbForm_Default()
{
    DATMONTH->setText(data::fnDatabaseToday().toString(QStringLiteral("yyyy/MM")));
    SSPanel1->hide();
    TXTCHULGO->setText(QString());
    TXTASK->setText(QString());
    // The period boxes come last on purpose: setting the month above, while the old subcontractor
    // still stands, can form a period again, and clearing them at the end removes it.
    for (cText* b : {TXTSTYLE_NO, TXTPO_NO, TxtSub_Name, TxtSub_Com, FROMDATE, TODATE, DATE_CNT}) b->setText(QString());
    for (fpSpread* g : {SS, SS1, SS2}) {
        g->setMaxRows(0);
        // One blank row remains on view. With the listed copies emptied below it has no
        // counterpart there, so recomputation, edit checks and confirmation pass it over.
        g->setMaxRows(1);
        g->setEnabled(true);
    }
    mGridMonth.clear();
    mGridSub.clear();
    mListedBilling.clear();
    mListedYarn.clear();
    sbMarkSaved();
}

void KNTI0707::Data_Insert()
{
    if (!fnConfirmUnsaved()) return;
    sbForm_Default();
    fnForm_CheckAuth();
}

// Shows the error and always returns false, so a bool method can report and leave in one
// statement.
bool KNTI0707::sbTellFailure(const QString& error)
{
    // a statement of the screen that cannot be opened ends the step; no transaction is open then,
    // and the screen stays for another try
    okBox(error, gsMsgTitle(), platform::MB_EXCLAMATION);
    return false;
}

// Forms the settlement period from the month and the subcontractor's closing terms and writes it
// to the hidden boxes. A missing subcontractor, a text that is no month such as 2024/13, or terms
// that give no valid period leave the earlier dates as they were.
void KNTI0707::fnSettlePeriod()
{
    const QString sub = trimmedText(TxtSub_Com), m = trimmedText(DATMONTH).left(7);
    if (sub.isEmpty() || m.isEmpty() || !mobjDbPeriod) return;
    const QDate first = QDate::fromString(m + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    if (m.size() != 7 || !first.isValid()) return;
    data::ClosingTerms terms;
    // a session of its own: the period is formed inside change events raised while a query is open
    db::DbSession& s = *mobjDbPeriod;
    if (!data::fnReadClosingTerms(s, sub, terms)) {
        sbTellFailure(s.ErrorText());
        return;
    }
    const data::SettlementPeriod period = data::fnSettlementPeriod(first.year(), first.month(), terms);
    if (!period.from.isValid() || !period.to.isValid()) return;
    FROMDATE->setText(period.from.toString(QStringLiteral("yyyy/MM/dd")));
    TODATE->setText(period.to.toString(QStringLiteral("yyyy/MM/dd")));
    // Both end days count, hence the + 1: 2024/01/26 to 2024/02/25 is 30 days apart and gives 31.
    DATE_CNT->setText(QString::number(period.from.daysTo(period.to) + 1));
}

// Builds the quoted PO list that the style lookups place inside PO_NO IN (...), so only styles of
// this month and subcontractor can be chosen. When the set is empty or cannot be read, one blank
// literal is returned, because IN () without an element is a syntax error. After a failure the
// user has already seen the message.
QString KNTI0707::fnStyleSetList()
{
    const QDate from = QDate::fromString(trimmedText(FROMDATE), QStringLiteral("yyyy/MM/dd")),
                to = QDate::fromString(trimmedText(TODATE), QStringLiteral("yyyy/MM/dd"));
    QString error;
    db::DbSession& s = *mobjDb;
    const std::optional<QStringList> set = settlement::fnSubconStyleSet(s, trimmedText(DATMONTH).left(7), trimmedText(TxtSub_Com), from,
                                                                        to, &error, settlement::UnbilledColumn::Summed);
    if (!set) {
        sbTellFailure(error);
        return QStringLiteral("''");
    }
    QStringList quoted;
    for (const QString& po : *set) quoted << fnSqlStr(po);
    return quoted.isEmpty() ? QStringLiteral("''") : quoted.join(QLatin1Char(','));
}

// Opens the subcontractor finder, narrowed by the condition if one is given. The busy flag is put
// back to what it was, not simply cleared, so a caller that had set it keeps its protection.
void KNTI0707::sbSubFind(const QString& condition)
{
    // the finder takes the focus: leaving the box for it is no lookup of its own
    const bool wasBusy = mbSubBusy;
    mbSubBusy = true;
    fnCodeFind(QStringLiteral("외주처 찾기 "), kSubTable, QStringLiteral("A.SUBCON_COM"), QStringLiteral("B.sname"), condition,
               QStringLiteral("A"), TxtSub_Com, QStringLiteral("외주처코드"), 9, QStringLiteral("외주처명"), 27, TxtSub_Name, true,
               QStringLiteral("E"), QStringLiteral("N"));
    mbSubBusy = wasBusy;
}

// Turns the typed name into a code in stages: keep the pair if code and name already agree, then
// look the name up, then offer the finder with names beginning with the text. If no code results,
// the name is emptied. Returns true only when the focus was also put back, which tells the key
// handler to swallow Enter.
bool KNTI0707::sbSubNameEnter()
{
    if (mbSubBusy) return false;
    // Taken before the lookup, so the finder is narrowed by what the user typed whatever the
    // lookup leaves in the box.
    const QString name = trimmedText(TxtSub_Name);
    if (name.isEmpty()) {
        TxtSub_Com->setText(QString());
        return false;
    }
    if (fnPairStands(*TxtSub_Com, *TxtSub_Name, kSubTable, QStringLiteral("A.SUBCON_COM"), QStringLiteral("B.SNAME"))) return false;
    fnCodeToName(*TxtSub_Com, *TxtSub_Name, kSubTable, QStringLiteral("A.SUBCON_COM"), QStringLiteral("B.sname"), 2, {}, true);
    if (trimmedText(TxtSub_Com).isEmpty())
        sbSubFind(QStringLiteral(" B.SNAME LIKE '") + fnSqlLikeText(name) + QStringLiteral("%'"));
    if (trimmedText(TxtSub_Com).isEmpty()) {
        TxtSub_Name->setText(QString());
        // While a query is running the focus is left alone, and the result is then false even
        // though the name was emptied.
        if (!gbQueryBusy) {
            TxtSub_Name->setFocus();
            return true;
        }
    }
    return false;
}

// Offers the styles of the settled set for choice. The customer code is emptied first, so a
// cancelled search does not leave the customer of an earlier style. The flag is cleared
// unconditionally at the end, which sbStyleEnter has to allow for.
void KNTI0707::sbStyleFind()
{
    mbStyleBusy = true;
    TxtCust_CODE->setText(QString());
    fnCodeFindMulti(mDic, QStringLiteral("자료찾기"), QStringLiteral("MK_JSTYLE"),
                    QStringLiteral(" FROM MK_JSTYLE \n LEFT OUTER JOIN TSL15 E ON MK_JSTYLE.COM_CODE = E.CODE \n WHERE PO_NO IN (")
                        + fnStyleSetList() + QStringLiteral(")"),
                    QStringLiteral("A"), 1, false, QStringLiteral("E"), 0);
    mbStyleBusy = false;
}

// Resolves a typed style to its PO within the settled set, then reads the customer for that pair;
// a style not found goes to the finder. An empty style empties the PO. Returns true when the style
// was emptied and the focus put back.
bool KNTI0707::sbStyleEnter()
{
    const QString style = trimmedText(TXTSTYLE_NO);
    if (style.isEmpty()) {
        TXTPO_NO->setText(QString());
        return false;
    }
    mbStyleBusy = true;
    TxtCust_CODE->setText(QString());
    fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), 2,
                 QStringLiteral(" PO_NO IN (") + fnStyleSetList() + QStringLiteral(")"), true);
    if (!trimmedText(TXTPO_NO).isEmpty()) {
        db::DbSession& s = *mobjDb;
        if (!s.OpenResult(QStringLiteral("SELECT COM_CODE FROM MK_JSTYLE WHERE PO_NO = ? AND STYLE_NO = ?"),
                          {db::Value(trimmedText(TXTPO_NO).toStdString()), db::Value(trimmedText(TXTSTYLE_NO).toStdString())})) {
            // The flag is released before the message and the early return; left set, it would
            // switch off the lookup on leaving the box.
            mbStyleBusy = false;
            sbTellFailure(s.ErrorText());
            return false;
        }
        // No row gives an empty customer code, not an error.
        const QString customer = s.EOF() ? QString() : s.GData(0).trimmed();
        s.MClose();
        TxtCust_CODE->setText(customer);
    } else {
        sbStyleFind();
        // sbStyleFind has just cleared the flag, but the steps below still change the text and the
        // focus, so it is set again until they are done.
        mbStyleBusy = true;
    }
    bool kept = false;
    if (trimmedText(TXTPO_NO).isEmpty()) {
        TXTSTYLE_NO->setText(QString());
        kept = !gbQueryBusy;
        if (kept) TXTSTYLE_NO->setFocus();
    }
    mbStyleBusy = false;
    return kept;
}

// Derives everything else from the PO: first the customer, then the customer's name, then the
// style, which is looked up under that customer. The style is emptied at the start, so it stays
// blank when the PO is empty or has no customer.
void KNTI0707::sbPoChanged()
{
    TXTSTYLE_NO->setText(QString());
    if (trimmedText(TXTPO_NO).isEmpty()) {
        TxtCust_CODE->setText(QString());
        txtCust_NAME->setText(QString());
        return;
    }
    fnCodeToName(*TXTPO_NO, *TxtCust_CODE, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("COM_CODE"), 1, {}, true);
    if (trimmedText(TxtCust_CODE).isEmpty()) {
        txtCust_NAME->setText(QString());
        return;
    }
    fnCodeToName(*TxtCust_CODE, *txtCust_NAME, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"), 1, {}, true);
    fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), 1,
                 QStringLiteral("COM_CODE = ") + fnSqlStr(trimmedText(TxtCust_CODE)), true);
}

// Picks a style from the settled set by the kind of move and shows it: F first, L last, V the
// current one, N next, P previous. The month and the subcontractor are required. Only when a PO
// results are the grids read.
void KNTI0707::fnDataQuery(const QString& kind)
{
    const QString m = trimmedText(DATMONTH).left(7), sub = trimmedText(TxtSub_Com), current = trimmedText(TXTPO_NO);
    if (m.isEmpty()) return okBox(QStringLiteral("정산년월을 선택하여 주십시오."), QStringLiteral("정산년월 누락"));
    if (sub.isEmpty()) {
        okBox(QStringLiteral("외주처를 선택하여 주십시오."), QStringLiteral("외주처 누락"));
        if (!gbQueryBusy) TxtSub_Name->setFocus();
        return;
    }
    // the grids are read again: typed values are asked about first
    if (!fnConfirmUnsaved()) return;
    const QDate from = QDate::fromString(trimmedText(FROMDATE), QStringLiteral("yyyy/MM/dd")),
                to = QDate::fromString(trimmedText(TODATE), QStringLiteral("yyyy/MM/dd"));
    QString error;
    db::DbSession& s = *mobjDb;
    const std::optional<QStringList> set = settlement::fnSubconStyleSet(s, m, sub, from, to, &error);
    if (!set) {
        sbTellFailure(error);
        return;
    }
    // With the set A100, A200, A300 and A200 current, N takes the first entry greater than it,
    // A300, and P keeps the last smaller one, A100; both rely on the set being in ascending order.
    // N on A300, P on A100, or V on a style outside the set finds nothing, and the PO box is
    // emptied.
    QString found;
    if (kind == QLatin1String("F") && !set->isEmpty()) found = set->first();
    else if (kind == QLatin1String("L") && !set->isEmpty()) found = set->last();
    else if (kind == QLatin1String("V") && set->contains(current)) found = current;
    else if (kind == QLatin1String("N")) {
        for (const QString& po : *set)
            if (po > current) {
                found = po;
                break;
            }
    } else if (kind == QLatin1String("P")) {
        for (const QString& po : *set)
            if (po < current) found = po;
    }
    // Writing the PO box raises its Change event, which refreshes customer and style. When it is
    // already empty and stays so, no change would be raised, so the handler is called directly to
    // clear a style typed without a PO.
    if (found != current) TXTPO_NO->setText(found);
    else if (found.isEmpty()) sbPoChanged();
    if (!trimmedText(TXTPO_NO).isEmpty()) fnDataSSQuery();
}

// Reads the three listings for the month, subcontractor, customer and style in the boxes and fills
// the grids. Returns false, with a message shown, when a key is missing or something cannot be
// read; the grids, their keys and the VAT rate then stay as they were.
bool KNTI0707::fnDataSSQuery()
{
    const QString m = trimmedText(DATMONTH).left(7), sub = trimmedText(TxtSub_Com), c = trimmedText(TxtCust_CODE), po = trimmedText(TXTPO_NO);
    const auto refuse = [&](const QString& text, const QString& title, QWidget* focus) {
        okBox(text, title);
        if (!gbQueryBusy) focus->setFocus();
        return false;
    };
    if (m.isEmpty()) return refuse(QStringLiteral("정산년월을 선택하여 주십시오."), QStringLiteral("정산년월 누락"), DATMONTH);
    if (sub.isEmpty()) return refuse(QStringLiteral("외주처를 선택하여 주십시오."), QStringLiteral("외주처 누락"), TxtSub_Name);
    if (po.isEmpty()) return refuse(QStringLiteral("스타일을 선택하여 주십시오."), QStringLiteral("스타일 누락"), TXTSTYLE_NO);
    // One listing: its statement, its grid, its column shape and where to keep the listed copy.
    // The shape can be held by reference because the shape functions return static objects. The
    // history has no copy, as nothing in it is edited.
    struct Fill {
        fpSpread* grid;
        QString sql;
        const StatementGridShape& shape;
        std::vector<QStringList>* listed;
    };
    const QString values = QStringLiteral("%1, \r\n %2, %3, \r\n %4").arg(fnSqlStr(m), fnSqlStr(sub), fnSqlStr(c), fnSqlStr(po));
    // the two listings name the style on the knitter's line, as the old statements did
    const QString listingValues = QStringLiteral("%1, \r\n %2, %3, %4").arg(fnSqlStr(m), fnSqlStr(sub), fnSqlStr(c), fnSqlStr(po));
    const Fill fills[] = {
        {SS, QStringLiteral(" EXEC MAGAM_SUB ") + values + QStringLiteral(", ") + fnSqlStr(gsUserCode) + QStringLiteral(" \r\n"),
         billingStatementShape(), &mListedBilling},
        {SS1, QStringLiteral("EXEC KNTQ0713_2 ") + listingValues + QStringLiteral(" \r\n"), yarnShape(), &mListedYarn},
        {SS2, QStringLiteral("EXEC KNTQ0713_3 ") + listingValues + QStringLiteral(" \r\n"), historyStatementShape(), nullptr},
    };
    QString error;
    db::DbSession& s = *mobjDb;
    // the rate the run bills the month at, for the recomputation while typing
    const std::optional<Decimal> rate = settlement::fnVatRateOf(s, m, false, &error);
    if (!rate) return sbTellFailure(error);
    // All three listings read before any grid shows one: a listing that cannot be read leaves
    // every grid with the rows of the month and knitter they were listed for, so a confirmation
    // never writes one month's figures under another's.
    std::vector<std::vector<QStringList>> read(std::size(fills));
    for (std::size_t i = 0; i < std::size(fills); ++i)
        if (!settlement::fnReadStatementListing(s, fills[i].sql, read[i])) return sbTellFailure(s.ErrorText());
    // Recomputation is switched off while the cells are filled, since it would overwrite listed
    // figures with calculated ones and mark rows as edited.
    mbFilling = true;
    for (fpSpread* g : {SS, SS1, SS2}) g->setReDraw(false);
    for (std::size_t i = 0; i < std::size(fills); ++i) {
        settlement::fnFillStatementGrid(*fills[i].grid, fills[i].shape, read[i]);
        // The copy is moved out only after the grid has been filled from it. Row r of the grid
        // then matches entry r - 1 of the copy.
        if (fills[i].listed) *fills[i].listed = std::move(read[i]);
    }
    for (fpSpread* g : {SS, SS1, SS2}) g->setReDraw(true);
    mbFilling = false;
    // the rows belong to what they were listed for, whatever the boxes hold later
    mGridMonth = m;
    mGridSub = sub;
    mVatRate = *rate;
    sbMarkSaved();
    return true;
}

// Runs the settlement (true) or only the yarn ledger (false) after a question. The customer and
// the PO are passed as they stand, even when empty. Unsaved input is asked about only when a PO is
// chosen, because only then are the grids listed again afterwards.
void KNTI0707::sbRun(bool withBilling)
{
    const QString m = trimmedText(DATMONTH).left(7), sub = trimmedText(TxtSub_Com);
    if (m.isEmpty()) return okBox(QStringLiteral("정산년월을 선택하십시오."), QStringLiteral("정산년월 누락"));
    if (sub.isEmpty()) return okBox(QStringLiteral("외주처를 선택하십시오."), QStringLiteral("외주처 누락"));
    if (statementDialogs().msgBox(withBilling ? QStringLiteral("정산을 실행하시겠습니까?") : QStringLiteral("원사수불처리를 실행하시겠습니까?"),
                         platform::MB_YESNO, withBilling ? QStringLiteral("정산실행") : QStringLiteral("원사수불"))
        != platform::ID_YES)
        return;
    // the grids are read again after the run
    if (!trimmedText(TXTPO_NO).isEmpty() && !fnConfirmUnsaved()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    bool done = false;
    {
        db::DbSession& s = *mobjDb;
        done = settlement::fnRunSubconStatement(s, withBilling, m, trimmedText(TxtCust_CODE), trimmedText(TXTPO_NO), sub, gsUserName, &error);
    }
    // The wait cursor is an application-wide override, so it is taken back before either message
    // is shown.
    QApplication::restoreOverrideCursor();
    if (!done) {
        okBox(withBilling ? QStringLiteral("정산이 실행되지 않았습니다. ") : QStringLiteral("원사수불처리가 실행되지 않았습니다. "),
            QStringLiteral("실행 실패"));
        return;
    }
    okBox(QStringLiteral("실행이 완료되었습니다. "), QStringLiteral("실행완료"));
    if (!trimmedText(TXTPO_NO).isEmpty()) {
        sbMarkSaved();
        fnDataSSQuery();
    }
}

// Shows U in the row header while the row differs from its listing. The mark follows the
// comparison, so typing the old value back removes it.
void KNTI0707::sbMarkRow(fpSpread* grid, int row)
{
    const bool edited = grid == SS ? fnBillingRowEdited(row) : fnYarnRowEdited(row);
    grid->SetText(0, row, edited ? QStringLiteral("U") : QString());
}

// Compares the four values a confirmation writes with their listed fields. The calculated amount
// and unbilled quantity are left out. A listed tax of 1000 against an emptied cell is an edit,
// since blank counts as 0; rows outside the listing, such as the total row, never are.
bool KNTI0707::fnBillingRowEdited(int row) const
{
    if (row < 1 || row > int(mListedBilling.size())) return false;
    const QStringList& l = mListedBilling[std::size_t(row - 1)];
    return !sameNumber(SS->GetText(kAskKg, row), l.value(8)) || !sameNumber(SS->GetText(kTax, row), l.value(10))
        || !sameNumber(SS->GetText(kOffset, row), l.value(16)) || SS->GetText(kNote, row).trimmed() != l.value(12).trimmed();
}

// Only the adjustment and the note count as edits here; used and stock are calculated, and stock
// follows the adjustment.
bool KNTI0707::fnYarnRowEdited(int row) const
{
    if (row < 1 || row > int(mListedYarn.size())) return false;
    const QStringList& l = mListedYarn[std::size_t(row - 1)];
    return !sameNumber(SS1->GetText(kYAdjust, row), l.value(12)) || SS1->GetText(kYNote, row).trimmed() != l.value(11).trimmed();
}

// Updates the calculated cells of a row on each keystroke and on commit. A change of price, billed
// quantity or offset gives a new amount, tax and month-end quantity. A change of the tax itself
// recalculates nothing, so a typed tax stands until one of those inputs changes again.
void KNTI0707::sbBillingRecompute(int col, int row)
{
    // the total row and an empty grid recompute nothing
    if (mbFilling || row < 1 || row > int(mListedBilling.size())) return;
    sbKeepFiguresBeforeEdit(SS, mBillingBeforeEdit, row, {kAmount, kTax, kMonthEnd});
    if (col == kPrice || col == kAskKg || col == kOffset) {
        const std::optional<settlement::SubconBillingFigures> f =
            settlement::fnSubconBillingFigures(SS->GetText(kPrice, row), SS->GetText(kAskKg, row), SS->GetText(kCarried, row),
                                               SS->GetText(kShipped, row), SS->GetText(kOffset, row), mVatRate);
        // Without a result the previous figures stay in the row, but the row is still marked
        // below.
        if (f) {
            SS->SetText(kAmount, row, f->amount.text());
            SS->SetText(kTax, row, f->tax.text());
            SS->SetText(kMonthEnd, row, f->unbilled.text(2));
        }
    } else if (col == kAmount) {
        if (const std::optional<data::Money> tax = settlement::fnSubconTaxOf(SS->GetText(kAmount, row), mVatRate))
            SS->SetText(kTax, row, tax->text());
    }
    sbMarkRow(SS, row);
}

// Recalculates total used and stock when the adjustment or the sample quantity changes; a change
// in another cell, such as the note, only refreshes the row mark.
void KNTI0707::sbYarnRecompute(int col, int row)
{
    if (mbFilling || row < 1 || row > int(mListedYarn.size())) return;
    sbKeepFiguresBeforeEdit(SS1, mYarnBeforeEdit, row, {kYUsed, kYStock});
    if (col == kYAdjust || col == kYSample) {
        const std::optional<settlement::SubconYarnFigures> f =
            settlement::fnSubconYarnFigures(SS1->GetText(kYIn, row), SS1->GetText(kYFabric, row), SS1->GetText(kYLoss, row),
                                            SS1->GetText(kYSample, row), SS1->GetText(kYAdjust, row));
        if (f) {
            SS1->SetText(kYUsed, row, f->consumed.text(2));
            SS1->SetText(kYStock, row, f->stock.text(2));
        }
    }
    sbMarkRow(SS1, row);
}

// Remembers the calculated cells as they were before the first key of an edit, so fnFiguresBack
// can restore them. It must run before the new figures are written. Later keys in the same row
// find kept.row set and store nothing; otherwise half-typed figures would replace the originals.
void KNTI0707::sbKeepFiguresBeforeEdit(fpSpread* grid, FiguresBeforeEdit& kept, int row, std::initializer_list<int> cols)
{
    if (!grid->EditMode() || kept.row == row) return; // a committed cell, or kept at the edit's first key
    kept.row = row;
    kept.cells.clear();
    for (int c : cols) kept.cells.emplace_back(c, grid->GetText(c, row));
}

// Undoes the recalculation of a dropped edit. It acts only when no editor is open and figures are
// kept for this very row; row 0 means none are kept. Returns true when it restored them, and the
// caller then skips the recomputation.
bool KNTI0707::fnFiguresBack(fpSpread* grid, FiguresBeforeEdit& kept, int row)
{
    if (grid->EditMode() || kept.row == 0 || kept.row != row) return false;
    for (const auto& [c, text] : kept.cells) grid->SetText(c, kept.row, text);
    // Marked after the cells are restored, so the comparison sees the old values again.
    sbMarkRow(grid, kept.row);
    kept = {};
    return true;
}

// Writes one billing row and reports a failure itself. The key comes from the listed copy and the
// month and subcontractor of the listing, not from the boxes. The row must lie within the listed
// rows, which the callers check. The quiet form, used when several rows are saved, leaves the
// database error text out of the message.
bool KNTI0707::fnConfirmBillingRow(int row, bool quiet)
{
    QStringList& l = mListedBilling[std::size_t(row - 1)];
    const settlement::SubconBillingKey key{mGridMonth, mGridSub, l.value(17).trimmed(), l.value(2).trimmed(), l.value(18).toInt()};
    const settlement::SubconBillingValues typed{SS->GetText(kAskKg, row), SS->GetText(kTax, row), SS->GetText(kOffset, row),
                                                SS->GetText(kNote, row).trimmed()};
    QString error;
    bool done = false;
    {
        db::DbSession& s = *mobjDb;
        done = settlement::fnConfirmSubconBilling(s, key, typed, {l.value(8), l.value(10), l.value(16), l.value(12)}, gsUserCode, &error);
    }
    if (!done) {
        // This message already explains itself, so it is shown alone, without the general
        // save-failure text.
        if (error == settlement::fnSubconNoRunRowMessage()) okBox(error, gsMsgSaveFailTitle());
        else
            okBox(QStringLiteral("저장중 오류가발생하였습니다. 저장되지 않았습니다. ") + (quiet ? QString() : QStringLiteral("\n") + error),
                gsMsgSaveFailTitle());
        return false;
    }
    // stored: the row's listed copy is what it holds now
    l[8] = typed.askKg;
    l[10] = typed.askTax;
    l[16] = typed.offsetKg;
    l[12] = typed.note;
    sbMarkRow(SS, row);
    return true;
}

// Writes the adjustment, stock and note of one yarn row, keyed by the listed PO, company and yarn
// codes. The same rules as for a billing row apply to the range, the quiet form and the messages.
bool KNTI0707::fnConfirmYarnRow(int row, bool quiet)
{
    QStringList& l = mListedYarn[std::size_t(row - 1)];
    const settlement::SubconYarnKey key{mGridMonth, mGridSub, l.value(1).trimmed(), l.value(0).trimmed(), l.value(2).trimmed()};
    const settlement::SubconYarnValues typed{SS1->GetText(kYAdjust, row), SS1->GetText(kYStock, row), SS1->GetText(kYNote, row).trimmed()};
    // the stock as listed: carried + received + returned - used - loss - samples - the stored adjustment
    const std::optional<Decimal> listedStock = settlement::fnFieldFormula({4, 5, 6}, {7, 8, 10, 12})(l);
    QString error;
    bool done = false;
    {
        db::DbSession& s = *mobjDb;
        done = settlement::fnConfirmSubconYarn(s, key, typed, {l.value(12), listedStock ? listedStock->text(2) : QString(), l.value(11)},
                                               gsUserCode, &error);
    }
    if (!done) {
        if (error == settlement::fnSubconNoRunRowMessage()) okBox(error, gsMsgSaveFailTitle());
        else
            okBox(QStringLiteral("저장중 에러가 발생하였습니다. 저장되지 않았습니다. ") + (quiet ? QString() : QStringLiteral("\n") + error),
                gsMsgSaveFailTitle());
        return false;
    }
    // Field 12 also feeds the listed stock above. If 10 is replaced by 15 in a row with 155 in and
    // 125 used, the listed stock becomes 15 instead of 20, the value just stored.
    l[12] = typed.doneoffKg;
    l[11] = typed.note;
    sbMarkRow(SS1, row);
    return true;
}

// Handles the confirm button of a billing row: check the row, check the right to save, write, then
// list again. Listing again goes through fnDataQuery, which asks about typed values still waiting
// in other rows.
void KNTI0707::sbBillingConfirm(int row)
{
    // the total row, an empty grid and a row without a buyer have no confirmation
    if (row < 1 || row >= SS->MaxRows() || row > int(mListedBilling.size()) || SS->GetText(kBuyer, row).trimmed().isEmpty()) return;
    if (!fnForm_AuthInit(*this, 2)) return;
    // Closes an open editor first, so the text still being typed reaches the cell before
    // fnConfirmBillingRow reads it.
    SS->commitEditors();
    if (!fnConfirmBillingRow(row, false)) return;
    okBox(QStringLiteral("저장하였습니다. "), gsMsgSavedTitle());
    Data_Query();
}

// The yarn counterpart of sbBillingConfirm, with the same order of steps; the last grid row is the
// total and is refused.
void KNTI0707::sbYarnConfirm(int row)
{
    if (row < 1 || row >= SS1->MaxRows() || row > int(mListedYarn.size()) || SS1->GetText(kYCom, row).trimmed().isEmpty()) return;
    if (!fnForm_AuthInit(*this, 2)) return;
    SS1->commitEditors();
    if (!fnConfirmYarnRow(row, false)) return;
    okBox(QStringLiteral("저장을 완료 하였습니다. "), gsMsgSavedTitle());
    Data_Query();
}

// Stops at the first row that fails, without marking the screen saved. Rows written before it
// already have their listed copy renewed, so another try does not write them again.
void KNTI0707::sbSaveUnsaved()
{
    // Yes to the unsaved-input question: every row whose typed values differ from its listing
    if (!fnForm_AuthInit(*this, 2)) return;
    for (int r = 1; r <= int(mListedBilling.size()); ++r)
        if (fnBillingRowEdited(r) && !fnConfirmBillingRow(r, true)) return;
    for (int r = 1; r <= int(mListedYarn.size()); ++r)
        if (fnYarnRowEdited(r) && !fnConfirmYarnRow(r, true)) return;
    sbMarkSaved();
}

// Shows the shipped and billed totals before this month for the clicked row, taken from two
// zero-width columns. Only the carried and shipped columns open the panel, and the header and the
// total row do not.
void KNTI0707::sbPanelShow(int col, int row)
{
    if ((col != kCarried && col != kShipped) || row < 1 || row >= SS->MaxRows() || row > int(mListedBilling.size())) return;
    TXTASK->setText(SS->GetText(kClaimedBefore, row).trimmed());
    TXTCHULGO->setText(SS->GetText(kShippedBefore, row).trimmed());
    SSPanel1->show();
    SSPanel1->raise();
}

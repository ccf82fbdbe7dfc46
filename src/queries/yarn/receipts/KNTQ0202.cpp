/*
 * Shows the yarn returned in a period, with subtotal rows and a grand total, from the procedure
 * KNTQ0202. The constructor builds the condition boxes and both grids on the query frame and ties
 * each visible name to its code box. A query checks the period, sends the conditions as an EXEC
 * statement, copies the result into memory, then fills the grid, the totals row and the captions
 * from that copy. fnSumShape is the shared description of levels and figures, used both to fill
 * the totals and to empty them. The style box has its own path: the query reads the confirmed
 * TXTPO_NO, not the number typed.
 */
#include "queries/yarn/receipts/KNTQ0202.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>

#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid_types.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/lookups/name_lookup.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/subtotals.h"
#include "controls/form_boxes.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "data/period_question.h"
#include "gridtools/grid_heads.h"

namespace {

// The grid's one declaration: a figure's digits and decimals beside its caption (the boxes whole,
// the kilograms two places), each figure summed by the levels and the totals.
const gridtools::GridHead kColumns[] = {
    {"반송일자", 10},
    {"거래처", controls::kDefaultColWidth},
    {"STYLE NO", 17.37},
    {"원사명", 21.5},
    {"LOT NO", 8.58},
    {"입고처", 11},
    {"반송처", 10.08},
    {"BRAND", 7.75},
    {.header = "BOX수", .width = 10.25, .digits = 8, .decimals = 0},
    {.header = "BOX중량", .width = 11.75, .digits = 10, .decimals = 2},
};
// The totals grid's last two columns stand under the grid's last two: a grid column c is the
// totals' c + kSumShiftQ0202.
const gridtools::GridHead kSumColumns[] = {
    {"입고일자", 9},
    {"거래처", controls::kDefaultColWidth},
    {"STYLE NO", 16.12},
    {"원사명", 19.12},
    {"LOT NO", 9},
    {"입고처", 9},
    {"방직처", 9},
    {"BRAND", 9},
    {.header = "BOX 수", .width = 6, .digits = 8, .decimals = 0},
    {.header = "BOX (kg)", .width = 10.25, .digits = 8, .decimals = 0},
    {.header = "중량 (kg)", .width = 11.83, .digits = 10, .decimals = 2},
};
// With ten grid columns and eleven totals columns the shift is 1. Fields count from 0 and grid
// columns from 1, so field 8 (the boxes) is written to totals column 8 + 1 + 1 = 10, and field 9
// (the kilograms) to column 11.
constexpr int kSumShiftQ0202 = KNTQ0202::kSumCols - KNTQ0202::kCols;

// Used for both the totals row and the information frame laid over its left part, so the two read
// as one band.
const QColor kSumBack(254, 240, 197);
const QColor kSumFore(0, 0, 100);
const QColor kShapeFill(255, 250, 230);

// Passed to the QueryFrame base before any member of this class is set, so it must not depend on
// the screen's own state. The wait panel named here is the one the constructor later keeps as
// xPanel3.
queries::QueryFrameShape frameShape()
{
    queries::QueryFrameShape s;
    s.panelHeight = 1950;
    s.totals = true;
    s.exportName = QStringLiteral(" 원사반품내역");
    s.waitPanel = QStringLiteral("xPanel3");
    s.waitCentred = true;
    return s;
}

// A plain widget does not paint its Window colour by itself; without autoFillBackground the
// palette change would not show.
void fill(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

KNTQ0202::KNTQ0202() : QueryFrame(QStringLiteral("KNTQ0202"), QStringLiteral("원사 반품 내역 조회"), frameShape())
{
    QWidget* top = xPanel1;
    cFromDate = conditionDate("cFromDate");
    cToDate = conditionDate("cToDate");
    CBOCG_NAME = conditionCombo("CBOCG_NAME", false);
    CBOCG_CODE = conditionCombo("CBOCG_CODE", false, true);
    // CBOTHICK, cboTEAM_NAME, the customer boxes and the other shared ones are not assigned in
    // this constructor, so this call has to come before the tab chain and the form rows that use
    // them.
    sbYarnSetBoxes(*this);
    TXTLOT_NO = conditionText("TXTLOT_NO");
    TXTLOT_NO1 = conditionText("TXTLOT_NO1", true);
    TXTBRAND = conditionText("TXTBRAND");
    TXTBRAND1 = conditionText("TXTBRAND1", true);
    // The screen's own boxes between the shared ones, in the panel's order.
    sbTabChain({CBOTHICK, TXTLOT_NO, TXTBRAND, cboTEAM_NAME});

    auto* levels = new SSPanel(top);
    levels->setObjectName(QStringLiteral("SSPanel1"));
    auto* levelRow = new QHBoxLayout(levels);
    levelRow->setContentsMargins(4, 2, 4, 2);
    cmdSUM = new CommandButton(levels);
    cmdSUM->setObjectName(QStringLiteral("cmdSUM"));
    cmdSUM->setCaption(QStringLiteral("소계표시"));
    levelRow->addWidget(cmdSUM);
    // The order is fixed: index 0 is the style, 1 the customer, 2 the day. fnSumShape reads chkSUM
    // by the same indexes, so a caption moved here alone would switch the wrong level.
    const char* captions[] = {"계 (스타일)", "소계 (업체)", "일계 (입고일자)"};
    for (std::size_t i = 0; i < chkSUM.size(); ++i) {
        chkSUM[i] = new CheckBox(levels);
        chkSUM[i]->setObjectName(QStringLiteral("chkSUM_%1").arg(i));
        chkSUM[i]->setCaption(QString::fromUtf8(captions[i]));
        chkSUM[i]->setValue(1);
        levelRow->addWidget(chkSUM[i]);
    }
    levelRow->addStretch(1);
    cmdSUM->Click = [this] { cmdSUM_Click(); };

    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 8, 12, 8);
    auto* period = fnPeriodBox(cFromDate, cToDate);
    controls::sbFormRow(form, 0, 0, QStringLiteral("조회기간"), period);
    controls::sbFormRow(form, 0, 1, QStringLiteral("창 고 명"), CBOCG_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(form, 0, 3, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    controls::sbFormRow(form, 1, 0, QStringLiteral("사    종"), CBOYARN_GROUP_NAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("번    수"), CBOTHICK);
    controls::sbFormRow(form, 1, 2, QStringLiteral("LOT NO"), TXTLOT_NO);
    controls::sbFormRow(form, 1, 3, QStringLiteral("BRAND"), TXTBRAND);
    controls::sbFormRow(form, 2, 0, QStringLiteral("영업팀"), cboTEAM_NAME);
    controls::sbFormRow(form, 2, 1, QStringLiteral("바이어"), TXTBUY_NAME);
    controls::sbFormRow(form, 2, 2, QStringLiteral("DIVISION"), txtDIV_NAME);
    form->addWidget(levels, 3, 0, 1, 6);
    // These boxes have no caption and share the one cell (4, 0), so they would cover each other if
    // shown. Several hold the codes that the query sends in place of the names displayed.
    for (QWidget* w : std::initializer_list<QWidget*>{CBOCG_CODE, TxtCust_CODE, TXTPO_NO, CBOYARN_GROUP_NAME1, CBOTHICK1, TXTLOT_NO1,
                                                      TXTBRAND1, cboTEAM_CODE, TXTBUY_CODE, txtDIV_CODE})
        form->addWidget(w, 4, 0);

    // Reading the rows and picking the summed fields both index by kCols, so a head added or
    // removed without changing kCols stops the build here.
    static_assert(std::size(kColumns) == kCols);
    gridtools::sbGridHeads(*SS, kColumns);
    SS->setColHeaderRows(1);
    SS->Row = -1;
    for (int c = 1; c <= kCols; ++c) {
        SS->Col = c;
        if (c == 1 || c == 2) SS->setTypeHAlign(ss::HAlignCenter);
    }
    for (int c = 1; c <= kCols; ++c) sbSSColLock(*SS, c, std::nullopt);

    static_assert(std::size(kSumColumns) == kSumCols);
    gridtools::sbGridHeads(*SS_SUM, kSumColumns);
    SS_SUM->setMaxRows(1);
    SS_SUM->setDisplayColHeaders(false);
    SS_SUM->setDisplayRowHeaders(true);
    // Column 0 is the row heading. The column heads of this grid are off, so this heading is what
    // names the row.
    SS_SUM->SetText(0, 1, QStringLiteral("합계"));
    // Row, Col, Row2 and Col2 mark out the block before BlockMode goes on, and the two colours
    // then apply to the whole row. The mode is switched off again so that later settings do not
    // hit the block.
    SS_SUM->Row = 1;
    SS_SUM->Col = 1;
    SS_SUM->Row2 = 1;
    SS_SUM->Col2 = kSumCols;
    SS_SUM->BlockMode = true;
    SS_SUM->setBackColor(kSumBack);
    SS_SUM->setForeColor(kSumFore);
    SS_SUM->BlockMode = false;
    for (int c = 1; c <= kSumCols; ++c) sbSSColLock(*SS_SUM, c, std::nullopt);

    auto* info = new QHBoxLayout(fmeSUM);
    info->setContentsMargins(2, 2, 2, 2);
    // Each caption gets a frame of its own, because sbForm_Default colours the frames, not the
    // labels. Qt's parent chain from fmeSUM deletes them.
    for (std::size_t i = 0; i < lblSUM.size(); ++i) {
        shpSUM[i] = new QFrame(fmeSUM);
        shpSUM[i]->setObjectName(QStringLiteral("shpSUM_%1").arg(i));
        auto* in = new QHBoxLayout(shpSUM[i]);
        in->setContentsMargins(6, 0, 6, 0);
        lblSUM[i] = new Label(shpSUM[i]);
        lblSUM[i]->setObjectName(QStringLiteral("lblSUM_%1").arg(i));
        in->addWidget(lblSUM[i]);
        info->addWidget(shpSUM[i]);
    }

    // The panel belongs to the frame; this is a second pointer to it. It has to be set before
    // sbForm_Default runs, which hides the panel through it.
    xPanel3 = waitPanel;

    // The lists, the customer, buyer and division pairs (the division following its buyer).
    queries::sbComboPairFollows(CBOCG_NAME, CBOCG_CODE);
    queries::sbComboPairFollows(cboTEAM_NAME, cboTEAM_CODE);
    sbNameLookup(queries::fnCustomerLookup(TxtCust_CODE, txtCust_NAME));
    queries::sbBuyerDivisionPairs(TXTBUY_CODE, TXTBUY_NAME, txtDIV_CODE, txtDIV_NAME, 9);
    // The yarn groups are listed each time the box takes the focus, which is why sbCombo_Init
    // fills only warehouses and sales teams.
    CBOYARN_GROUP_NAME->GotFocus = [this] { queries::sbYarnGroupList(CBOYARN_GROUP_NAME, CBOYARN_GROUP_NAME1, this); };
    queries::sbThickFollowsGroup(CBOYARN_GROUP_NAME, CBOTHICK, CBOTHICK1);
    // Holds the boxes, not their values, so fnProcedureText sees what stands in them when the
    // query starts. Customer, buyer, division, team and warehouse point to the code boxes; yarn
    // group and thickness point to the visible boxes themselves.
    conditions_ = {.customer = TxtCust_CODE,
                   .buyer = TXTBUY_CODE,
                   .division = txtDIV_CODE,
                   .team = cboTEAM_CODE,
                   .warehouse = CBOCG_CODE,
                   .yarnGroup = CBOYARN_GROUP_NAME,
                   .thick = CBOTHICK};
    TXTSTYLE_NO->FindRequest = [this] { TXTSTYLE_NO_FindRequest(); };
    TXTSTYLE_NO->KeyDown = [this](int& key, int) { sbStyle_KeyDown(key); };
    // A number typed and left is looked up as Enter does: any key dropped the confirmed one the
    // query reads, which would list every style under the number shown.
    sbLeaveLooksUpAsEnter(TXTSTYLE_NO, TXTPO_NO, [this] {
        // sbStyle_KeyDown takes the key by reference and may set it to 0, so it needs a variable
        // rather than the constant.
        int enter = vbKeyReturn;
        sbStyle_KeyDown(enter);
    });
}

// Code and name lists are filled from one statement per pair, so both lists come from the same
// rows and the pairing set up in the constructor can hold.
void KNTQ0202::sbCombo_Init()
{
    sbCombo_FillPair(*CBOCG_CODE, *CBOCG_NAME, queries::fnWarehouseStatement());
    sbCombo_FillPair(*cboTEAM_CODE, *cboTEAM_NAME, queries::fnSalesTeamStatement());
}

void KNTQ0202::sbForm_Default()
{
    sbPeriodToday(cFromDate, cToDate);
    for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTPO_NO}) b->setText({});
    for (ComboBox* c : {CBOCG_CODE, CBOCG_NAME}) c->setListIndex(-1);
    for (cText* b : {TXTLOT_NO, TXTLOT_NO1}) b->setText({});
    // These lose their text as well as their selection, since the visible boxes are themselves the
    // conditions.
    for (ComboBox* c : {CBOYARN_GROUP_NAME, CBOYARN_GROUP_NAME1, CBOTHICK, CBOTHICK1}) {
        c->setListIndex(-1);
        c->setText({});
    }
    for (cText* b : {TXTBRAND, TXTBRAND1}) b->setText({});
    for (ComboBox* c : {cboTEAM_CODE, cboTEAM_NAME}) c->setListIndex(-1);
    for (cText* b : {TXTBUY_CODE, TXTBUY_NAME, txtDIV_CODE, txtDIV_NAME}) b->setText({});
    // Uses the same cell formula as fnDataSSQuery, so the cells emptied are the ones a query
    // writes, and the heading in column 0 stays.
    for (const gridtools::SubtotalMeasure& m : fnSumShape().measures) SS_SUM->SetText(m.field + 1 + kSumShiftQ0202, 1, {});
    for (Label* l : lblSUM) l->setCaption({});
    fill(fmeSUM, kSumBack);
    for (QWidget* s : shpSUM) fill(s, kShapeFill);
    xPanel3->hide();
}

// The twelve values are passed by position, so their order must match the procedure's parameters.
// An empty box keeps its place in the list, otherwise every later value would move up one. The
// fourth value is TXTPO_NO: a style number typed but not confirmed is not sent.
QString KNTQ0202::fnProcedureText() const
{
    const queries::TakenConditions c = queries::fnTakenConditions(conditions_);
    const QString values[] = {cFromDate->Text(), cToDate->Text(), c.customer,       TXTPO_NO->Text(), c.warehouse, c.yarnGroup,
                              c.thick,           TXTLOT_NO->Text(), TXTBRAND->Text(), c.team,          c.buyer,     c.division};
    QStringList quoted;
    for (const QString& v : values) quoted << fnSqlStr(v.trimmed());
    return QStringLiteral("EXEC KNTQ0202\r\n") + quoted.join(QStringLiteral(","));
}

void KNTQ0202::fnDataSSQuery()
{
    if (!data::fnPeriodWhole(cFromDate->Text(), cToDate->Text())) return;
    if (!data::fnLongPeriodAccepted(cFromDate->Text(), cToDate->Text())) return;
    // Created after both period checks, so a refused period never starts the wait. As a local
    // object it ends on every way out, including a query that fails to open.
    QueryWait wait(*this);
    if (!fnOpenQuery(fnProcedureText())) return;
    std::vector<QStringList> rows;
    db::DbSession& db = *session();
    const int cols = db.FieldCount();
    for (; !db.EOF(); db.MoveNext()) {
        QStringList r;
        // Stops at the smaller count: columns beyond the tenth are ignored, and no field is asked
        // for that the result lacks.
        for (int c = 0; c < std::min(cols, kCols); ++c) r << db.GData(c);
        rows.push_back(std::move(r));
    }
    // The rows are already copied, so the result can be closed before the slower work on the grid.
    db.MClose();
    // One shape serves the table, the fill and the grand totals below, so a box ticked meanwhile
    // cannot make them disagree.
    const gridtools::SubtotalShape shape = fnSumShape();
    const gridtools::SubtotalTable table = gridtools::fnSubtotalTable(rows, shape);
    gridtools::sbSubtotalFill(*SS, shape, table);
    sbSS_MOVE_Init();
    // The grand totals; an empty result empties them (the last query's under an empty grid would
    // mislead).
    for (const gridtools::SubtotalMeasure& m : shape.measures)
        SS_SUM->SetText(m.field + 1 + kSumShiftQ0202, 1, rows.empty() ? QString() : table.grand.value(m.field));
    // Counts the rows the procedure returned; subtotal rows are not included.
    sbResultCaptions(lblSUM, cFromDate->Text().trimmed(), cToDate->Text().trimmed(), qint64(rows.size()));
    SS->setFocus();
}

// Levels run from the innermost to the outermost, and their keys are fields counted from 0: 2 is
// the style, 1 the customer, 0 the day. Each label stands in its own key's column, and
// repeatFields names the outer columns shown again on that row, so a style subtotal still tells
// its day and customer.
gridtools::SubtotalShape KNTQ0202::fnSumShape() const
{
    gridtools::SubtotalShape shape;
    // Style, customer and day, as ticked; boxes whole, kilograms with two decimals.
    shape.levels = {
        {.keys = {2}, .on = chkSUM[0]->Value() == 1, .label = QStringLiteral("계"), .labelField = 2, .repeatFields = {0, 1},
         .back = QColor(240, 240, 240)},
        {.keys = {1}, .on = chkSUM[1]->Value() == 1, .label = QStringLiteral("업체계"), .labelField = 1, .repeatFields = {0},
         .back = QColor(220, 220, 220)},
        {.keys = {0}, .on = chkSUM[2]->Value() == 1, .label = QStringLiteral("일계"), .labelField = 0, .back = QColor(210, 210, 210)},
    };
    // The figures are picked by their digits in kColumns, so a new figure column is summed without
    // a change here. Now these are field 8 with no decimals, marked whole, and field 9 with two.
    for (int f = 0; f < kCols; ++f)
        if (kColumns[f].digits > 0)
            shape.measures.push_back({.field = f, .whole = kColumns[f].decimals == 0, .decimals = kColumns[f].decimals});
    shape.width = kCols;
    return shape;
}

// The first box decides for all three: ticks 1, 0, 1 become 0, 0, 0, while 0, 1, 1 become 1, 1, 1.
// Nothing is refilled here; fnSumShape reads the boxes at the next query.
void KNTQ0202::cmdSUM_Click()
{
    const int v = chkSUM[0]->Value() == 1 ? 0 : 1;
    for (CheckBox* c : chkSUM) c->setValue(v);
    SS->setFocus();
}

// The customer is part of the filter even when its box is empty. For customer C01 and the typed
// number 12, with only `beginning` set, it reads COM_CODE = 'C01' AND STYLE_NO LIKE '12%'. The
// typed text goes through fnSqlLikeText because it stands inside a LIKE pattern.
QString KNTQ0202::fnStyleFilter(bool openOnly, bool beginning) const
{
    QString f = QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed());
    if (openOnly) f += QStringLiteral(" AND IS_OVER = 'N'");
    if (beginning) f += QStringLiteral(" AND STYLE_NO LIKE '") + fnSqlLikeText(TXTSTYLE_NO->Text().trimmed()) + QStringLiteral("%'");
    return f;
}

// Offers the customer's open styles whatever is typed. The Enter path differs: it searches closed
// styles too and narrows by the typed beginning.
void KNTQ0202::TXTSTYLE_NO_FindRequest()
{
    fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
               fnStyleFilter(true, false), QStringLiteral("A"), TXTPO_NO, QStringLiteral("PO 코드 "), 0, QStringLiteral("STYLE 코드"), 30,
               TXTSTYLE_NO, true, QStringLiteral("E"), QStringLiteral("N"));
}

// Enter tries the exact number first, then opens the finder on numbers that begin with it, and
// last empties the box if no code came back. Setting key to 0 tells the caller that the key has
// been dealt with.
void KNTQ0202::sbStyle_KeyDown(int& key)
{
    // Done before the key is looked at, so any key drops the confirmed code; otherwise an edited
    // number could be queried under the code of the old one.
    TXTPO_NO->setText({});
    if (key == vbKeyF9) {
        key = 0;
        TXTSTYLE_NO_FindRequest();
        return;
    }
    // Enter in an empty box passes through with the code already emptied, which leaves the query
    // without a style condition.
    if (key != vbKeyReturn || TXTSTYLE_NO->Text().trimmed().isEmpty()) return;
    fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), 2,
                 fnStyleFilter(false, false), true);
    if (TXTPO_NO->Text().isEmpty())
        fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                   fnStyleFilter(false, true), QStringLiteral("A"), TXTPO_NO, QStringLiteral("PO 코드 "), 0, QStringLiteral("STYLE 코드"),
                   30, TXTSTYLE_NO, true, QStringLiteral("E"), QStringLiteral("N"));
    // While gbQueryBusy is set, an empty code is not taken as "not found", and the typed number
    // stays in the box.
    if (TXTPO_NO->Text().trimmed().isEmpty() && !gbQueryBusy) {
        TXTSTYLE_NO->setText({});
        TXTSTYLE_NO->setFocus();
        key = 0; // answered in the emptied box: the focus does not move on
    }
}

void KNTQ0202::resizeEvent(QResizeEvent* event)
{
    // The base goes first so that the sizes read below are those after its own handling. A totals
    // row 1000 pixels wide gives an information frame of 620; the height check keeps the reduced
    // height from reaching zero or less.
    QueryFrame::resizeEvent(event);
    // The information frame over the left part of the totals row, clear of its three number
    // columns.
    if (SS_SUM->width() > 0 && SS_SUM->height() > 2)
        fmeSUM->resize(SS_SUM->width() * 62 / 100, SS_SUM->height() - controls::twipsToPixels(20));
}

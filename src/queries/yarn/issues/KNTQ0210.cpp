/*
 * Lets the user set conditions, sends them as one EXEC of the stored procedure KNTQ0210 and fills
 * a grid from the result. The constructor makes the boxes, lays them out, shapes the grid and
 * wires the lookups; sbForm_Default then gives the starting values. fnDataSSQuery checks the
 * period, takes its statement from fnProcedureText and fills the grid once the query has opened.
 * The document and style boxes each have a companion that a successful lookup fills. For the style
 * it is the companion, TXTPO_NO, that the query sends, so a number that was typed but not
 * confirmed does not narrow the result.
 */
#include "queries/yarn/issues/KNTQ0210.h"

#include <QGridLayout>
#include <QLabel>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/lookups/name_lookup.h"
#include "data/sql_text.h"
#include "controls/form_boxes.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "gridtools/grid_heads.h"
#include "gridtools/input_helpers.h"

namespace {

// Entry c - 1 describes grid column c, so the order here is the order on the screen. A nonzero
// digits marks a figure column, and the constructor leaves the alignment of those alone.
const gridtools::GridHead kColumnsQ0210[] = {
    {"송장번호", 10.83},
    {"거래처", 11.5},
    {"STYLE NO", 11.58},
    {"원사명", 25.12},
    {"LOT NO", 10.25},
    {"입고처", 9.83},
    {.header = "BOX", .width = 4.62, .digits = 8, .decimals = 0},
    {.header = "중량(Kg)", .width = 8.08, .digits = 8, .decimals = 2},
    {"호기", 4.25},
    {"일자", controls::kDefaultColWidth}, // the grid's own default width
    {"구분", 4.0},
    {"BLOCK", 6.75},
};

// Sets the measures that differ for this screen; fields not named here keep the defaults of
// QueryFrameShape.
queries::QueryFrameShape frameShapeQ0210()
{
    queries::QueryFrameShape s;
    s.panelHeight = 1530;
    s.gridLeft = 120;
    s.navFootHeight = 1500;
    s.exportName = QStringLiteral(" 현장반입목록");
    return s;
}

} // namespace

// The boxes have to exist before the rest of the body runs: the layout, the tab chains,
// conditions_ and the handlers all take their pointers.
KNTQ0210::KNTQ0210() : QueryFrame(QStringLiteral("KNTQ0210"), QStringLiteral("현장 반입 목록 조회"), frameShapeQ0210())
{
    QWidget* top = xPanel1;
    cFromDate = conditionDate("cFromDate");
    cToDate = conditionDate("cToDate");
    CBOCG_NAME = conditionCombo("CBOCG_NAME", false);
    CBOCG_CODE = conditionCombo("CBOCG_CODE", false, true);
    sbYarnSetBoxes(*this, "CBOTEAM");
    TXTPAPER_NO = conditionText("TXTPAPER_NO");
    TXTPAPER_NO1 = conditionText("TXTPAPER_NO1", true);
    TXTLOT_NO = conditionText("TXTLOT_NO");
    TXTBRAND = conditionText("TXTBRAND");
    TXTBRAND1 = conditionText("TXTBRAND1", true);
    // The procedure takes no warehouse: the box stands empty and out of the way.
    CBOCG_NAME->setEnabled(false);
    TXTPAPER_NO->setIsdicbtn(true);
    // The screen's own boxes between the shared ones, in the panel's order.
    sbTabChain({TXTSTYLE_NO, TXTPAPER_NO, CBOYARN_GROUP_NAME});
    sbTabChain({CBOTHICK, TXTLOT_NO, TXTBRAND, cboTEAM_NAME});

    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 8, 12, 8);
    auto* period = fnPeriodBox(cFromDate, cToDate);
    controls::sbFormRow(form, 0, 0, QStringLiteral("조 회 기 간"), period);
    controls::sbFormRow(form, 0, 1, QStringLiteral("창 고 명"), CBOCG_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(form, 0, 3, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    controls::sbFormRow(form, 1, 0, QStringLiteral("송장 번호"), TXTPAPER_NO);
    controls::sbFormRow(form, 1, 1, QStringLiteral("사    종"), CBOYARN_GROUP_NAME);
    controls::sbFormRow(form, 1, 2, QStringLiteral("번    수"), CBOTHICK);
    controls::sbFormRow(form, 1, 3, QStringLiteral("LOT NO"), TXTLOT_NO);
    controls::sbFormRow(form, 1, 4, QStringLiteral("BRAND"), TXTBRAND);
    controls::sbFormRow(form, 2, 0, QStringLiteral("영업팀"), CBOTEAM_NAME);
    controls::sbFormRow(form, 2, 1, QStringLiteral("바이어"), TXTBUY_NAME);
    controls::sbFormRow(form, 2, 2, QStringLiteral("DIVISION"), txtDIV_NAME);
    // The companions and the unused warehouse code share one layout cell, so they take no place
    // among the labelled rows.
    for (QWidget* w : std::initializer_list<QWidget*>{CBOCG_CODE, TxtCust_CODE, TXTPO_NO, TXTPAPER_NO1, CBOYARN_GROUP_NAME1, CBOTHICK1,
                                                      TXTBRAND1, CBOTEAM_CODE, TXTBUY_CODE, txtDIV_CODE})
        form->addWidget(w, 3, 0);

    // The loops below run to kCols and index this table, so a column added in one place but not
    // the other must stop the build.
    static_assert(std::size(kColumnsQ0210) == kCols);
    gridtools::sbGridHeads(*SS, kColumnsQ0210);
    SS->setColHeaderRows(1);
    // The figures keep their number cells' alignment; the style and the yarn name left, the rest centred.
    SS->Row = -1;
    // Grid columns count from 1 and the table from 0: c = 7 reads entry 6, BOX, whose 8 digits
    // leave it untouched, while c = 1 has no digits and is centred. The numbers 3 and 4 are fixed
    // positions and must move with the style and yarn name columns.
    for (int c = 1; c <= kCols; ++c) {
        SS->Col = c;
        if (c == 3 || c == 4) SS->setTypeHAlign(ss::HAlignLeft);
        else if (kColumnsQ0210[c - 1].digits == 0) SS->setTypeHAlign(ss::HAlignCenter);
    }
    for (int c = 1; c <= kCols; ++c) sbSSColLock(*SS, c, std::nullopt);

    // Customer, buyer and division (the division following its buyer), the sales team, the
    // yarn lists.
    sbNameLookup(queries::fnCustomerLookup(TxtCust_CODE, txtCust_NAME));
    queries::sbCustomerChangeLookups(TxtCust_CODE, txtCust_NAME, true);
    queries::sbBuyerDivisionPairs(TXTBUY_CODE, TXTBUY_NAME, txtDIV_CODE, txtDIV_NAME, 10);
    queries::sbComboPairFollows(CBOTEAM_NAME, CBOTEAM_CODE);
    // The yarn group list is asked for when the box gets the focus, not while the form is being
    // built.
    CBOYARN_GROUP_NAME->GotFocus = [this] { queries::sbYarnGroupList(CBOYARN_GROUP_NAME, CBOYARN_GROUP_NAME1, this); };
    queries::sbThickFollowsGroup(CBOYARN_GROUP_NAME, CBOTHICK, CBOTHICK1);
    // Holds the boxes rather than their texts, so fnProcedureText reads what they contain at the
    // moment of the query. The yarn group and the count are taken from the visible combos, the
    // others from the code companions.
    conditions_ = {.customer = TxtCust_CODE,
                   .buyer = TXTBUY_CODE,
                   .division = txtDIV_CODE,
                   .team = CBOTEAM_CODE,
                   .yarnGroup = CBOYARN_GROUP_NAME,
                   .thick = CBOTHICK};

    TXTPAPER_NO->FindRequest = [this] { TXTPAPER_NO_FindRequest(); };
    TXTPAPER_NO->KeyDown = [this](int& key, int) { sbPaper_KeyDown(key); };
    TXTSTYLE_NO->FindRequest = [this] { TXTSTYLE_NO_FindRequest(); };
    TXTSTYLE_NO->KeyDown = [this](int& key, int) { sbStyle_KeyDown(key); };
    // A number typed and left is looked up as Enter does: any key dropped the confirmed one the
    // query reads, which would list every style under the number shown.
    sbLeaveLooksUpAsEnter(TXTSTYLE_NO, TXTPO_NO, [this] {
        // sbStyle_KeyDown takes the key by reference and may set it to 0, so it needs a variable.
        // The changed value is dropped here, as there is no key press to swallow.
        int enter = vbKeyReturn;
        sbStyle_KeyDown(enter);
    });
}

void KNTQ0210::sbCombo_Init() { sbCombo_FillPair(*CBOTEAM_CODE, *CBOTEAM_NAME, queries::fnSalesTeamStatement()); }

void KNTQ0210::sbForm_Default()
{
    sbPeriodToday(cFromDate, cToDate);
    // The customer's change lookup shows its name.
    TxtCust_CODE->setText(QStringLiteral("0002"));
    for (cText* b : {TXTSTYLE_NO, TXTPO_NO, TXTPAPER_NO, TXTPAPER_NO1}) b->setText({});
    // Index -1 chooses no entry. The yarn group and count boxes get their text emptied as well, so
    // that nothing typed there stays behind as a condition.
    for (ComboBox* c : {CBOYARN_GROUP_NAME, CBOYARN_GROUP_NAME1, CBOTHICK, CBOTHICK1}) c->setListIndex(-1);
    CBOYARN_GROUP_NAME->setText({});
    CBOTHICK->setText({});
    for (cText* b : {TXTLOT_NO, TXTBRAND, TXTBRAND1}) b->setText({});
    for (ComboBox* c : {CBOTEAM_CODE, CBOTEAM_NAME}) c->setListIndex(-1);
    for (cText* b : {TXTBUY_CODE, TXTBUY_NAME, txtDIV_CODE, txtDIV_NAME}) b->setText({});
}

QString KNTQ0210::fnProcedureText() const
{
    const queries::TakenConditions c = queries::fnTakenConditions(conditions_);
    // The procedure takes its arguments by position, so this order is fixed. The style goes in as
    // the confirmed TXTPO_NO, whereas the document number, lot and brand go in as they stand in
    // their visible boxes.
    const QString values[] = {cFromDate->Text(), cToDate->Text(), c.customer, TXTPO_NO->Text(), TXTPAPER_NO->Text(),
                              TXTLOT_NO->Text(), c.team,          c.buyer,    c.division,       c.yarnGroup,
                              c.thick,           TXTBRAND->Text()};
    QString sql = QStringLiteral("EXEC KNTQ0210\r\n");
    // kCols is the number of grid columns and here also bounds the arguments; both are 12. If
    // either number changes, this loop needs a bound of its own, or it would drop values or read
    // past the array.
    for (int i = 0; i < kCols; ++i) {
        sql += fnSqlStr(values[i].trimmed());
        if (i + 1 < kCols) sql += QStringLiteral(",");
        // Breaks the line after the 2nd, 4th and 6th value, which leaves the dates, then customer
        // and style, then document and lot on lines of their own. The last value gets no comma.
        if (i == 1 || i == 3 || i == 5) sql += QStringLiteral("\r\n");
    }
    return sql;
}

void KNTQ0210::fnDataSSQuery()
{
    // Both days whole dates, as the sister queries ask: the procedure compares the days as text,
    // so a half-typed day ("2031/3") would choose another span than the boxes seem to say.
    if (!fnIsValidDate(cFromDate->Text()) || !fnIsValidDate(cToDate->Text())) {
        platform::Dialogs::current().msgBox(QStringLiteral("기간을 입력후 조회하여 주십시오"), platform::MB_OK,
                                            QStringLiteral("기간누락"));
        return;
    }
    // A false return ends the query here, before the grid is filled from a result that did not
    // open.
    if (!fnOpenQuery(fnProcedureText())) return;
    sbFillGridFromResult();
}

QString KNTQ0210::fnPaperFilter() const
{
    // The constant condition lets each optional piece below start with AND, and keeps the filter
    // valid when all of the boxes are empty.
    QString f = QStringLiteral("1 = 1\r\n");
    const QString from = cFromDate->Text().trimmed(), to = cToDate->Text().trimmed();
    // The period counts only when both days are filled; with one of them empty the documents of
    // all days are offered.
    if (!from.isEmpty() && !to.isEmpty())
        f += QStringLiteral(" AND IPGO_DATE BETWEEN ") + fnSqlStr(from) + QStringLiteral(" AND ") + fnSqlStr(to) + QStringLiteral("\r\n");
    const QString customer = TxtCust_CODE->Text().trimmed();
    if (!customer.isEmpty()) f += QStringLiteral(" AND COM_CODE = ") + fnSqlStr(customer) + QStringLiteral("\r\n");
    // Compares the PO number with a column called STYLE_NO, which is right because kPaperTable
    // gives the header's PO_NO that name.
    const QString po = TXTPO_NO->Text().trimmed();
    if (!po.isEmpty()) f += QStringLiteral(" AND STYLE_NO = ") + fnSqlStr(po) + QStringLiteral("\r\n");
    return f;
}

QString KNTQ0210::fnStyleFilter(bool containing) const
{
    // The managed styles and those ended by the period's first day, as the yarn stock query
    // (KNTQ0213) and the issue corrections offer them: the lookups of one office agree.
    QString inner = QStringLiteral("SELECT PO_NO FROM MK_JSTYLE WHERE COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed())
        + QStringLiteral(" AND (IS_OVER = 'N' OR OVER_DATE <= ") + fnSqlStr(cFromDate->Text().trimmed()) + QStringLiteral(")");
    // Finds the typed text anywhere in the style number: "12" also offers "A-123". The condition
    // stands inside the subselect, so the outer filter remains a single test on PO_NO.
    if (containing)
        inner += QStringLiteral(" AND STYLE_NO LIKE '%") + fnSqlLikeText(TXTSTYLE_NO->Text().trimmed()) + QStringLiteral("%'");
    return QStringLiteral("PO_NO IN (") + inner + QStringLiteral(")");
}

namespace {

// The return documents: the header's customer and PO stand for the columns the filter names.
const QString kPaperTable = QStringLiteral(
    "(SELECT DISTINCT B.PAPER_NO, B.IPGO_DATE, A.COM_CODE, A.PO_NO AS STYLE_NO FROM MK_JANSA_CONTENT B "
    "JOIN MK_JANSA A ON A.PAPER_NO = B.PAPER_NO AND A.IPGO_DATE = B.IPGO_DATE) P");

} // namespace

void KNTQ0210::TXTPAPER_NO_FindRequest()
{
    // Code and name are both PAPER_NO, so a choice puts the same number in the visible box and in
    // TXTPAPER_NO1. A filled companion is how sbPaper_KeyDown knows that the number was found.
    fnCodeFind(QStringLiteral("송장번호 찾기"), kPaperTable, QStringLiteral("PAPER_NO"), QStringLiteral("PAPER_NO"), fnPaperFilter(),
               QStringLiteral("A"), TXTPAPER_NO, QStringLiteral("송장번호 "), 30, QStringLiteral("송장번호"), 0, TXTPAPER_NO1, true,
               QStringLiteral("N"), QStringLiteral("C"));
}

void KNTQ0210::TXTSTYLE_NO_FindRequest()
{
    // The style number goes to the visible box and its PO_NO, in a column of width 0, to TXTPO_NO.
    fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("STYLE_NO"), QStringLiteral("PO_NO"),
               fnStyleFilter(false), QStringLiteral("A"), TXTSTYLE_NO, QStringLiteral("STYLE 코드 "), 30,
               QStringLiteral("STYLE 코드"), 0, TXTPO_NO, true, QStringLiteral("N"), QStringLiteral("C"));
}

void KNTQ0210::sbPaper_KeyDown(int& key)
{
    // Any key may change the number, so the confirmation goes first and has to be earned again by
    // F9 or Enter. The query is not affected, since it sends the visible box.
    TXTPAPER_NO1->setText({});
    if (key == vbKeyF9) {
        key = 0;
        TXTPAPER_NO_FindRequest();
        return;
    }
    if (key != vbKeyReturn || TXTPAPER_NO->Text().trimmed().isEmpty()) return;
    fnCodeToName(*TXTPAPER_NO, *TXTPAPER_NO1, kPaperTable, QStringLiteral("PAPER_NO"), QStringLiteral("PAPER_NO"), 1,
                 fnPaperFilter(), true);
    // The companion was emptied above, so if it is still empty the exact lookup matched nothing
    // and the finder opens, over the whole filter and not narrowed to the typed number.
    if (TXTPAPER_NO1->Text().isEmpty()) TXTPAPER_NO_FindRequest();
    // Still empty means that nothing was chosen in the finder either; a number without a match is
    // not left standing.
    if (TXTPAPER_NO1->Text().trimmed().isEmpty()) {
        TXTPAPER_NO->setText({});
        TXTPAPER_NO->setFocus();
        key = 0; // answered in the emptied box: the focus does not move on
    }
}

void KNTQ0210::sbStyle_KeyDown(int& key)
{
    // Unlike the document's companion this one is read by the query, so after any key the style is
    // no condition until F9, Enter or leaving the box confirms it again.
    TXTPO_NO->setText({});
    if (key == vbKeyF9) {
        key = 0;
        TXTSTYLE_NO_FindRequest();
        return;
    }
    if (key != vbKeyReturn || TXTSTYLE_NO->Text().trimmed().isEmpty()) return;
    fnCodeToName(*TXTSTYLE_NO, *TXTPO_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("STYLE_NO"), QStringLiteral("PO_NO"), 1,
                 fnStyleFilter(false), true);
    // No style has exactly this number, so the finder opens on those that contain the typed text.
    // F9 above offers the customer's list without that narrowing.
    if (TXTPO_NO->Text().isEmpty())
        fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("STYLE_NO"), QStringLiteral("PO_NO"),
                   fnStyleFilter(true), QStringLiteral("A"), TXTSTYLE_NO, QStringLiteral("STYLE 코드 "), 30,
                   QStringLiteral("STYLE 코드"), 0, TXTPO_NO, true, QStringLiteral("N"), QStringLiteral("C"));
    if (TXTPO_NO->Text().trimmed().isEmpty()) {
        TXTSTYLE_NO->setText({});
        TXTSTYLE_NO->setFocus();
        key = 0; // answered in the emptied box: the focus does not move on
    }
}

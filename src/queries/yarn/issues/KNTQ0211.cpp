/*
 * Shows the yarn put into machines over a period, with subtotals by style, customer and day and
 * one grand total row under the grid. The constructor builds the condition panel, both grids and
 * the handlers; sbCombo_Init fills the choices. Most conditions have a visible box and a hidden
 * partner, and the key handlers empty a partner on each key and refill it only by a lookup.
 * fnDataSSQuery checks the period, sends the conditions through fnProcedureText and hands the rows
 * to the subtotal tools. For style, paper and lot the query reads the partner alone, so a number
 * that is shown but not confirmed does not narrow the result.
 */
#include "queries/yarn/issues/KNTQ0211.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QTableView>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/lookups/name_lookup.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/grid_heads.h"
#include "gridtools/subtotals.h"
#include "masters/plant/machine_code.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "app/globals.h"
#include "app/shell/form_title.h"

namespace {

// Widths in the grid's units; "콤보명" has the grid's default width.
const gridtools::GridHead kColumnsQ0211[] = {
    {"투입일자", 8.83}, {"거래처", 7.62}, {"STYLE NO", 17.5}, {"호기", 4.87}, {"콤보명", 9},   {"원사명", 19.5}, {"LOT NO", 6.75},
    {"입고처", 7.12},   {"BRAND", 7.37},  {"BOX수", 5.62},    {"BOX중량", 8.33}, {"BLOCK", 6.12}, {"등록자", 8.08},
};
// The totals grid: its second and third columns stand under "BOX수" and "BOX중량".
const gridtools::GridHead kTotals[] = {{"", 88.62}, {"BOX수", 5.62}, {"BOX중량", 8.33}, {"", 6.12}, {"", 8.25}};

// Places of the two summed fields in a procedure row, counted from 0. Grid columns count from 1,
// so field 9 is column 10 ("BOX수") and field 10 is column 11 ("BOX중량"). The cell formats, the
// subtotal measures and the grand totals all go by these two, so they must move with
// kColumnsQ0211.
constexpr int kBoxField = 9, kKgField = 10;

// The settings QueryFrame needs before the constructor body runs. It is a free function because it
// is called in the base initializer, when no member of KNTQ0211 exists yet.
queries::QueryFrameShape frameShapeQ0211()
{
    queries::QueryFrameShape s;
    s.panelHeight = 2235;
    s.gridLeft = 90;
    s.navFootHeight = 1380;
    s.totals = true;
    s.exportName = QStringLiteral(" 원사투입내역");
    // The constructor takes the base's wait panel into the member xPanel3; the name here and that
    // member belong together.
    s.waitPanel = QStringLiteral("xPanel3");
    s.waitFirmName = false; // its two lines alone
    s.waitCentred = true;
    return s;
}

// Blank or unreadable text gives an invalid date, which fnDataSSQuery treats as a missing period.
QDate dateOf(const QString& text) { return QDate::fromString(text.trimmed(), QStringLiteral("yyyy/MM/dd")); }

} // namespace

// Creates the boxes first, because the layout, the tab order, conditions_ and the handlers below
// all use their pointers. No list is filled from the database here; that is left to sbCombo_Init
// and to the handlers.
KNTQ0211::KNTQ0211() : QueryFrame(QStringLiteral("KNTQ0211"), QStringLiteral("원사 투입 내역 조회"), frameShapeQ0211())
{
    xPanel3 = waitPanel;
    QWidget* top = xPanel1;
    // The visible boxes in their tab order, then the hidden partners.
    cFromDate = conditionDate("cFromDate");
    cToDate = conditionDate("cToDate");
    txtCust_NAME = conditionText("txtCust_NAME");
    CBOTEAM_NAME = conditionCombo("CBOTEAM_NAME", true);
    CBOMACH_NAME = conditionCombo("CBOMACH_NAME", true);
    CBOTG_NAME = conditionCombo("CBOTG_NAME", true);
    CBOsTEAM_NAME = conditionCombo("CBOsTEAM_NAME", false);
    TXTPAPER_NO = conditionText("TXTPAPER_NO");
    TXTLOT_NO = conditionText("TXTLOT_NO");
    CBOCG_NAME = conditionCombo("CBOCG_NAME", false);
    CBOLINE_NAME = conditionCombo("CBOLINE_NAME", true);
    CBOYARN_GROUP_NAME = conditionCombo("CBOYARN_GROUP_NAME", true);
    CBOTHICK = conditionCombo("CBOTHICK", true);
    TXTCOLOR = conditionText("TXTCOLOR");
    TXTBRAND = conditionText("TXTBRAND");
    TXTSTYLE_NO = conditionText("TXTSTYLE_NO");
    TXTBUY_NAME = conditionText("TXTBUY_NAME");
    txtDIV_NAME = conditionText("txtDIV_NAME");
    TxtCust_CODE = conditionText("TxtCust_CODE", true);
    CBOTEAM_CODE = conditionCombo("CBOTEAM_CODE", false, true);
    CBOMACH_CODE = conditionCombo("CBOMACH_CODE", false, true);
    CBOTG_CODE = conditionCombo("CBOTG_CODE", false, true);
    CBOsTEAM_CODE = conditionCombo("CBOsTEAM_CODE", false, true);
    TXTPAPER_NO1 = conditionText("TXTPAPER_NO1", true);
    TXTLOT_NO1 = conditionText("TXTLOT_NO1", true);
    CBOCG_CODE = conditionCombo("CBOCG_CODE", false, true);
    CBOYARN_GROUP_NAME1 = conditionCombo("CBOYARN_GROUP_NAME1", false, true);
    CBOTHICK1 = conditionCombo("CBOTHICK1", false, true);
    TXTPO_NO = conditionText("TXTPO_NO", true);
    TXTBUY_CODE = conditionText("TXTBUY_CODE", true);
    txtDIV_CODE = conditionText("txtDIV_CODE", true);
    for (cText* b : {txtCust_NAME, TXTPAPER_NO, TXTLOT_NO, TXTSTYLE_NO, TXTBUY_NAME, txtDIV_NAME}) b->setIsdicbtn(true);

    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 8, 12, 8);
    auto* period = fnPeriodBox(cFromDate, cToDate);
    controls::sbFormRow(form, 0, 0, QStringLiteral("조 회 기 간"), period);
    controls::sbFormRow(form, 0, 1, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("생  산  과"), CBOTEAM_NAME);
    controls::sbFormRow(form, 0, 3, QStringLiteral("호    기"), CBOMACH_NAME);
    controls::sbFormRow(form, 1, 0, QStringLiteral("원 단 분 류"), CBOTG_NAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("영업팀"), CBOsTEAM_NAME);
    controls::sbFormRow(form, 1, 2, QStringLiteral("송장번호"), TXTPAPER_NO);
    controls::sbFormRow(form, 1, 3, QStringLiteral("LOT NO"), TXTLOT_NO);
    controls::sbFormRow(form, 1, 4, QStringLiteral("창 고 명"), CBOCG_NAME);
    controls::sbFormRow(form, 2, 0, QStringLiteral("선염구분"), CBOLINE_NAME);
    controls::sbFormRow(form, 2, 1, QStringLiteral("사    종"), CBOYARN_GROUP_NAME);
    controls::sbFormRow(form, 2, 2, QStringLiteral("번    수"), CBOTHICK);
    controls::sbFormRow(form, 2, 3, QStringLiteral("COLOR"), TXTCOLOR);
    controls::sbFormRow(form, 2, 4, QStringLiteral("BRAND"), TXTBRAND);
    controls::sbFormRow(form, 3, 0, QStringLiteral("STYLE NO"), TXTSTYLE_NO, 3);
    controls::sbFormRow(form, 3, 2, QStringLiteral("바이어"), TXTBUY_NAME);
    controls::sbFormRow(form, 3, 3, QStringLiteral("DIVISION"), txtDIV_NAME);
    // The sum levels and the query's information, from left to right.
    auto* levels = new QWidget(top);
    // The three check boxes stand in the order fnSubtotalShape reads them: 0 style, 1 customer, 2
    // day. The captions array must keep that order and have an entry for each element of chkSUM.
    auto* levelRow = new QHBoxLayout(levels);
    levelRow->setContentsMargins(0, 0, 0, 0);
    const char* captions[] = {"계 (스타일)", "소계 (업체)", "일계 (입고일자)"};
    for (std::size_t i = 0; i < chkSUM.size(); ++i) {
        chkSUM[i] = new CheckBox(levels);
        chkSUM[i]->setObjectName(QStringLiteral("chkSUM_%1").arg(i));
        chkSUM[i]->setCaption(QString::fromUtf8(captions[i]));
        chkSUM[i]->setValue(1);
        // Focus by click alone keeps the check boxes out of the Tab round of the condition boxes.
        chkSUM[i]->setFocusPolicy(Qt::ClickFocus);
        levelRow->addWidget(chkSUM[i]);
    }
    levelRow->addStretch(1);
    form->addWidget(levels, 4, 0, 1, 10);
    // The hidden partners share one cell under the visible rows. A grid layout gives hidden
    // widgets no room, so they neither overlap nor leave a gap.
    for (QWidget* w : std::initializer_list<QWidget*>{TxtCust_CODE, CBOTEAM_CODE, CBOMACH_CODE, CBOTG_CODE, CBOsTEAM_CODE, TXTPAPER_NO1,
                                                      TXTLOT_NO1, CBOCG_CODE, CBOYARN_GROUP_NAME1, CBOTHICK1, TXTPO_NO, TXTBUY_CODE,
                                                      txtDIV_CODE})
        form->addWidget(w, 5, 0);
    // The visible boxes in the order Tab walks them. The loop links neighbours, so the 18 boxes
    // take 17 calls; a new condition box has to be entered here at its place, or Tab will not
    // reach it in the order seen on the panel.
    const std::initializer_list<QWidget*> tabs = {cFromDate,  cToDate,  txtCust_NAME, CBOTEAM_NAME,       CBOMACH_NAME, CBOTG_NAME,
                                                  CBOsTEAM_NAME, TXTPAPER_NO, TXTLOT_NO, CBOCG_NAME, CBOLINE_NAME, CBOYARN_GROUP_NAME,
                                                  CBOTHICK,   TXTCOLOR, TXTBRAND,     TXTSTYLE_NO,        TXTBUY_NAME,  txtDIV_NAME};
    for (auto it = tabs.begin(); it + 1 != tabs.end(); ++it) QWidget::setTabOrder(*it, *(it + 1));

    // A heading added or removed without changing kCols stops the build here. fnDataSSQuery also
    // reads kCols fields per row by position, so the headings, the count and the procedure's
    // columns have to change together.
    static_assert(std::size(kColumnsQ0211) == kCols);
    gridtools::sbGridHeads(*SS, kColumnsQ0211);
    SS->setColHeaderRows(1);
    // The field numbers count from 0 and the grid's columns from 1, hence the + 1. Boxes are shown
    // whole, kilograms with two decimals, as in the measures of fnSubtotalShape.
    sbSSCellFloatType(*SS, kBoxField + 1, {}, 8, 0);
    sbSSCellFloatType(*SS, kKgField + 1, {}, 8, 2);
    // Row -1 addresses whole columns, so the alignment set in the loop holds for rows that arrive
    // later. The two number columns are passed over and keep the alignment of their cell type.
    SS->Row = -1;
    for (int c = 1; c <= kCols; ++c) {
        SS->Col = c;
        if (c == 1 || c == 2 || c == 4 || c == 13) SS->setTypeHAlign(ss::HAlignCenter);
        else if (c != kBoxField + 1 && c != kKgField + 1) SS->setTypeHAlign(ss::HAlignLeft);
    }
    for (int c = 1; c <= kCols; ++c) sbSSColLock(*SS, c, std::nullopt);

    gridtools::sbGridHeads(*SS_SUM, kTotals);
    // One row under the grid, read by its row header; the grid's own headers name its columns.
    SS_SUM->setDisplayColHeaders(false);
    // The totals grid has one fixed row. fnDataSSQuery writes the box total into its column 2 and
    // the kilogram total into column 3, so the order of kTotals matters there.
    SS_SUM->setMaxRows(1);
    SS_SUM->SetRowLabel(1, QStringLiteral("합계"));
    sbSSCellFloatType(*SS_SUM, 2, {}, 8, 0);
    sbSSCellFloatType(*SS_SUM, 3, {}, 8, 2);
    sbSSCellFloatType(*SS_SUM, 5, {}, 8, 2);
    for (int c = 1; c <= 5; ++c) sbSSColLock(*SS_SUM, c, std::nullopt);
    // Row to Row2 and Col to Col2 mark the block, and while BlockMode is on the colours go to all
    // five cells at once. It is switched off again so that later settings reach a single cell.
    SS_SUM->Row = SS_SUM->Row2 = 1;
    SS_SUM->Col = 1;
    SS_SUM->Col2 = 5;
    SS_SUM->BlockMode = true;
    SS_SUM->setBackColor(QColor(254, 240, 197));
    SS_SUM->setForeColor(QColor(0, 0, 100));
    SS_SUM->BlockMode = false;
    // The period, the time and the count stand in the info frame over the totals, beside them.
    fmeSUM->setAutoFillBackground(true);
    // The selector by object name keeps the background to the frame itself; a bare property would
    // be handed down to the labels inside. The frame has to be opaque, since it lies over the
    // first cell of the totals.
    fmeSUM->setStyleSheet(QStringLiteral("QFrame#fmeSUM { background-color: rgb(254, 240, 197); }"));
    auto* info = new QHBoxLayout(fmeSUM);
    info->setContentsMargins(6, 0, 6, 0);
    // One caption for each element of lblSUM. These are the texts before the first query;
    // fnDataSSQuery passes the same labels to sbResultCaptions with the period and the record
    // count.
    const char* infos[] = {"조회기간 :", "조회일시 :", "조회레코드수 :"};
    for (std::size_t i = 0; i < lblSUM.size(); ++i) {
        lblSUM[i] = new Label(fmeSUM);
        lblSUM[i]->setObjectName(QStringLiteral("lblSUM_%1").arg(i));
        lblSUM[i]->setCaption(QString::fromUtf8(infos[i]));
        info->addWidget(lblSUM[i], 1);
    }
    // Whatever moves "BOX수" (the fit to the grid's width, a column widened to its text, the
    // grid laid out once shown) moves the info frame with it.
    QObject::connect(SS_SUM, &Spread::columnsMoved, this, [this] { sbInfoFrame_Place(); });

    // Customer, buyer and division (the division following its buyer).
    sbNameLookup(queries::fnCustomerLookup(TxtCust_CODE, txtCust_NAME));
    queries::sbBuyerDivisionPairs(TXTBUY_CODE, TXTBUY_NAME, txtDIV_CODE, txtDIV_NAME, 9);
    // The combo pairs: a choice in either moves the other; a department's refills its machines.
    CBOTEAM_NAME->Click = [this] {
        // The code combo has to move before the refill: sbCombo_FillMachine reads CBOTEAM_CODE,
        // and in the other order it would list the machines of the department chosen before.
        CBOTEAM_CODE->setListIndex(CBOTEAM_NAME->ListIndex());
        sbCombo_FillMachine();
    };
    CBOTEAM_CODE->Click = [this] {
        CBOTEAM_NAME->setListIndex(CBOTEAM_CODE->ListIndex());
        sbCombo_FillMachine();
    };
    queries::sbComboPairFollows(CBOMACH_NAME, CBOMACH_CODE, true);
    queries::sbComboPairFollows(CBOTG_NAME, CBOTG_CODE, true);
    queries::sbComboPairFollows(CBOsTEAM_NAME, CBOsTEAM_CODE);
    queries::sbComboPairFollows(CBOCG_NAME, CBOCG_CODE, true);
    // The yarn groups depend on the dyeing kind, so a choice there refills them, and so does
    // entering the yarn group box. Both ways go through sbCombo_FillYarnGroup, which also empties
    // the choice.
    CBOLINE_NAME->Click = [this] { sbCombo_FillYarnGroup(); };
    CBOYARN_GROUP_NAME->GotFocus = [this] { sbCombo_FillYarnGroup(); };
    queries::sbThickFollowsGroup(CBOYARN_GROUP_NAME, CBOTHICK, CBOTHICK1);
    // Holds the boxes, not their values. fnProcedureText reads them through fnTakenConditions when
    // the query runs, so setting this once is enough. Yarn group and thickness are taken from
    // their visible combos, the others from the hidden code boxes.
    conditions_ = {.customer = TxtCust_CODE,
                   .buyer = TXTBUY_CODE,
                   .division = txtDIV_CODE,
                   .team = CBOsTEAM_CODE,
                   .warehouse = CBOCG_CODE,
                   .yarnGroup = CBOYARN_GROUP_NAME,
                   .thick = CBOTHICK};

    // For paper, lot and style, FindRequest opens the finder directly, while KeyDown first drops
    // the confirmed number and then acts on F9 and Enter.
    TXTLOT_NO->FindRequest = [this] { TXTLOT_NO_FindRequest(); };
    TXTLOT_NO->KeyDown = [this](int& key, int) { sbLot_KeyDown(key); };
    TXTPAPER_NO->FindRequest = [this] { TXTPAPER_NO_FindRequest(); };
    TXTPAPER_NO->KeyDown = [this](int& key, int) { sbPaper_KeyDown(key); };
    TXTSTYLE_NO->FindRequest = [this] { TXTSTYLE_NO_FindRequest(); };
    TXTSTYLE_NO->KeyDown = [this](int& key, int) { sbStyle_KeyDown(key); };
    // A number typed and left is looked up as Enter does: any key dropped the confirmed one the
    // query reads, which would list every style, paper or lot under the number shown.
    sbLeaveLooksUpAsEnter(TXTPAPER_NO, TXTPAPER_NO1, [this] {
        // The key handler takes its key by reference and may set it to 0, so it needs a variable.
        // The outcome is not looked at here, as no real key is waiting to be swallowed.
        int enter = vbKeyReturn;
        sbPaper_KeyDown(enter);
    });
    sbLeaveLooksUpAsEnter(TXTLOT_NO, TXTLOT_NO1, [this] {
        int enter = vbKeyReturn;
        sbLot_KeyDown(enter);
    });
    sbLeaveLooksUpAsEnter(TXTSTYLE_NO, TXTPO_NO, [this] {
        int enter = vbKeyReturn;
        sbStyle_KeyDown(enter);
    });
}

void KNTQ0211::resizeEvent(QResizeEvent* event)
{
    // The base handles the new size first, so that the info frame is then placed by the positions
    // the totals grid has afterwards.
    QueryFrame::resizeEvent(event);
    sbInfoFrame_Place();
}

// The info frame lies over the totals' first column, which holds no total: from its left edge
// (the row header "합계" stays seen) to where "BOX수" begins, and from the top the frame sets
// (10 twips below the totals') to above their bottom edge.
void KNTQ0211::sbInfoFrame_Place()
{
    // Where the columns begin, as the grid lays them out (not clipped to what its cells show).
    const auto* view = qobject_cast<const QTableView*>(SS_SUM->cellView());
    // The last pixel row of the totals grid, which the frame leaves free. With the grid at y 500
    // and 24 high, bottom is 523; a frame starting at 501 becomes 22 high and ends on row 522.
    const int bottom = SS_SUM->y() + SS_SUM->height() - 1;
    // Without a table view or a second column there is no edge to measure, and with bottom at or
    // above the frame's top no height is left; the frame then stays where it was.
    if (!view || SS_SUM->MaxCols() < 2 || bottom <= fmeSUM->y()) return;
    // Turns a column's place in the scrolled viewport into a place in SS_SUM, then adds SS_SUM's
    // own x. The result is in the coordinates of SS_SUM's parent, so the frame has to be a child
    // of that same parent.
    const auto at = [&](int column) { return view->viewport()->mapTo(SS_SUM, QPoint(view->columnViewportPosition(column), 0)).x() + SS_SUM->x(); };
    const int left = at(1), right = at(2);
    fmeSUM->setGeometry(left, fmeSUM->y(), std::max(0, right - left), bottom - fmeSUM->y());
    // The frame and the totals grid overlap, so the frame has to be on top to be seen.
    fmeSUM->raise();
}

// Fills the lists that depend on no other condition. Each statement returns code and name
// together, so one index means the same item in both combos of a pair; the handlers that copy
// ListIndex rely on this. The lists end with nothing chosen.
void KNTQ0211::sbCombo_Init()
{
    sbCombo_FillPair(*CBOTEAM_CODE, *CBOTEAM_NAME,
                     QStringLiteral(" SELECT RTRIM(FT_CODE), RTRIM(FT_NAME2) FROM MK_FACTORY  where inside_bit = 'Y'  ORDER BY FT_CODE"));
    sbCombo_FillPair(*CBOTG_CODE, *CBOTG_NAME,
                     QStringLiteral(" SELECT RTRIM(TG_CODE), RTRIM(TG_NAME) FROM MK_TEXTILE_GROUP ORDER BY SORT_SEQ, TG_CODE "));
    // sbCombo_FillYarnGroup compares these texts literally, and fnProcedureText sends the chosen
    // one to the procedure. Rewording an item therefore means changing the comparison and what the
    // procedure accepts as well.
    CBOLINE_NAME->Clear();
    for (const char* item : {"전체", "R/W", "선염", "MELANGE", "SP"}) CBOLINE_NAME->AddItem(QString::fromUtf8(item));
    CBOLINE_NAME->setListIndex(-1);
    // The ORDER BY after the UNION sorts the joined result, the added "전체" row included, not only
    // the second SELECT.
    sbCombo_FillPair(*CBOCG_CODE, *CBOCG_NAME,
                     QStringLiteral("SELECT '' AS CG_CODE, N'전체' AS CG_NAME FROM MK_CHANGGO  UNION \r\n"
                                    "select rtrim(CG_code) AS CG_CODE, rtrim(CG_name) AS CG_NAME from mk_CHANGGO order by CG_code"));
    sbCombo_FillPair(*CBOsTEAM_CODE, *CBOsTEAM_NAME, queries::fnSalesTeamStatement(QStringLiteral("전체")));
    for (ComboBox* c : {CBOTEAM_CODE, CBOTEAM_NAME, CBOTG_CODE, CBOTG_NAME, CBOCG_CODE, CBOCG_NAME, CBOsTEAM_CODE, CBOsTEAM_NAME})
        c->setListIndex(-1);
}

// Lists the machines of the department in CBOTEAM_CODE. With no department the pattern becomes
// '%%', which matches every FT_CODE that is not null. The machine chosen before is dropped, since
// it may not belong to the new list.
void KNTQ0211::sbCombo_FillMachine()
{
    sbCombo_FillPair(*CBOMACH_CODE, *CBOMACH_NAME,
                     QStringLiteral(" SELECT RTRIM(MACH_CODE), LTRIM(RTRIM(MACH_NAME)) FROM MK_MACHINE \r\n WHERE FT_CODE LIKE '%")
                         + fnSqlLikeText(CBOTEAM_CODE->Text().trimmed()) + QStringLiteral("%' \r\n ORDER BY ")
                         + fnMachineOrderSql(QStringLiteral("MACH_NAME"), QStringLiteral("MACH_CODE")));
    for (ComboBox* c : {CBOMACH_CODE, CBOMACH_NAME}) c->setListIndex(-1);
}

// Offers the yarn group names of the chosen dyeing kind: "선염", for example, adds YARN_GRADE = '2'.
// "전체" and an empty box match no branch and so list the groups of all grades. Both combos are
// emptied afterwards, so a group picked under another kind cannot stay behind.
void KNTQ0211::sbCombo_FillYarnGroup()
{
    // The name is selected twice because sbCombo_FillPair wants a code and a name column. With
    // DISTINCT, SQL Server sorts only by selected expressions, which is why the ORDER BY repeats
    // RTRIM(YARN_GROUP_NAME) exactly.
    QString sql = QStringLiteral(
        " SELECT DISTINCT RTRIM(YARN_GROUP_NAME), RTRIM(YARN_GROUP_NAME) FROM MK_YARN_CODE \r\n WHERE 1 = 1 \r\n");
    const QString line = CBOLINE_NAME->Text().trimmed();
    if (line == QLatin1String("R/W")) sql += QStringLiteral(" AND YARN_GRADE IN ('1') \r\n");
    else if (line == QStringLiteral("선염")) sql += QStringLiteral(" AND YARN_GRADE = '2' \r\n");
    else if (line == QLatin1String("MELANGE")) sql += QStringLiteral(" AND YARN_GRADE = '3' \r\n");
    else if (line == QLatin1String("SP")) sql += QStringLiteral(" AND YARN_GRADE = '4' \r\n");
    sql += QStringLiteral(" ORDER BY RTRIM(YARN_GROUP_NAME) \r\n");
    sbCombo_FillPair(*CBOYARN_GROUP_NAME1, *CBOYARN_GROUP_NAME, sql);
    for (ComboBox* c : {CBOYARN_GROUP_NAME, CBOYARN_GROUP_NAME1}) {
        c->setListIndex(-1);
        c->setText({});
    }
    sbIME_English(this);
}

// Sets the period to today and empties the conditions. Visible boxes and hidden partners are
// cleared together, because a code left in a partner would narrow the next query with nothing to
// show for it. The ticks of the subtotal levels are not touched.
void KNTQ0211::sbForm_Default()
{
    sbPeriodToday(cFromDate, cToDate);
    for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTPO_NO}) b->setText({});
    for (ComboBox* c : {CBOTEAM_NAME, CBOTEAM_CODE, CBOMACH_NAME, CBOMACH_CODE, CBOTG_NAME, CBOTG_CODE}) {
        c->setListIndex(-1);
        c->setText({});
    }
    for (cText* b : {TXTPAPER_NO, TXTPAPER_NO1, TXTLOT_NO, TXTLOT_NO1}) b->setText({});
    for (ComboBox* c : {CBOLINE_NAME, CBOYARN_GROUP_NAME, CBOYARN_GROUP_NAME1, CBOTHICK, CBOTHICK1}) {
        c->setListIndex(-1);
        c->setText({});
    }
    TXTCOLOR->setText({});
    for (ComboBox* c : {CBOCG_CODE, CBOCG_NAME, CBOsTEAM_CODE, CBOsTEAM_NAME}) c->setListIndex(-1);
    for (cText* b : {TXTBUY_CODE, TXTBUY_NAME, txtDIV_CODE, txtDIV_NAME, TXTBRAND}) b->setText({});
}

// Builds the EXEC statement with unnamed arguments, so the order of values is the order of the
// procedure's parameters and must not change on one side alone. An empty box is still sent as a
// quoted text to hold its place. Every value passes fnSqlStr, which makes it a literal.
QString KNTQ0211::fnProcedureText() const
{
    const queries::TakenConditions c = queries::fnTakenConditions(conditions_);
    const QString values[kValues] = {cFromDate->Text(),    cToDate->Text(),        c.customer,         CBOTEAM_CODE->Text(),
                                     CBOMACH_CODE->Text(), CBOTG_CODE->Text(),     TXTPO_NO->Text(),   TXTPAPER_NO1->Text(),
                                     TXTLOT_NO1->Text(),   CBOLINE_NAME->Text(),   c.yarnGroup,        c.thick,
                                     TXTCOLOR->Text(),     c.warehouse,            c.team,             c.buyer,
                                     c.division,           TXTBRAND->Text()};
    QString sql = QStringLiteral(" EXEC KNTQ0211\r\n");
    for (int i = 0; i < kValues; ++i) {
        sql += fnSqlStr(values[i].trimmed());
        if (i + 1 < kValues) sql += QStringLiteral(" , ");
        // These line breaks only lay out the statement's text; they have no effect on the
        // arguments.
        if (i >= 4 && i <= 15) sql += QStringLiteral("\r\n");
    }
    return sql + QLatin1Char(' ');
}

// Describes the subtotals from the innermost level to the outermost: style (field 2), customer
// (field 1), day (field 0). Each level puts its label into its own key field and names the outer
// fields to repeat, so a style total has "계" in field 2 and repeats day and customer. The check
// boxes are read at each call, so a changed tick counts from the next query.
gridtools::SubtotalShape KNTQ0211::fnSubtotalShape() const
{
    gridtools::SubtotalShape shape;
    shape.levels = {
        {.keys = {2}, .on = chkSUM[0]->Value() == 1, .label = QStringLiteral("계"), .labelField = 2, .repeatFields = {0, 1},
         .back = QColor(240, 240, 240)},
        {.keys = {1}, .on = chkSUM[1]->Value() == 1, .label = QStringLiteral("업체계"), .labelField = 1, .repeatFields = {0},
         .back = QColor(220, 220, 220)},
        {.keys = {0}, .on = chkSUM[2]->Value() == 1, .label = QStringLiteral("일계"), .labelField = 0, .back = QColor(210, 210, 210)},
    };
    shape.measures = {{.field = kBoxField, .whole = true}, {.field = kKgField, .decimals = 2}};
    shape.width = kCols;
    return shape;
}

// Runs the query: check the period, ask about a long one, open, copy the rows, close, then fill
// the grid, the totals and the captions. A return before the fill leaves both grids untouched by
// this method.
void KNTQ0211::fnDataSSQuery()
{
    const QString from = cFromDate->Text().trimmed(), to = cToDate->Text().trimmed();
    if (!dateOf(from).isValid() || !dateOf(to).isValid()) {
        platform::Dialogs::current().msgBox(QStringLiteral("기간을 입력후 조회하여 주십시오"), platform::MB_OK,
                                            QStringLiteral("기간누락"));
        return;
    }
    // The span is taken without its sign, so a period entered backwards is measured too. A
    // difference of 90 days runs unasked, one of 91 asks first, and any answer but Yes gives up
    // the query.
    if (std::abs(dateOf(from).daysTo(dateOf(to))) > 90
        && platform::Dialogs::current().msgBox(QStringLiteral("세달 이상의 기간을 조회하면 서버에 무리를 줄수 있으며,     \r\n"
                                                              "오래걸리거나, 오류가 발생할 수 있습니다.     \r\n\r\n"
                                                              "계속 하시겠습니까?     "),
                                               platform::MB_YESNO | platform::MB_QUESTION, QStringLiteral("조회 확인"))
               != platform::ID_YES)
        return;
    QueryWait wait(*this);
    if (!fnOpenQuery(fnProcedureText())) return;
    db::DbSession& db = *session();
    std::vector<QStringList> rows;
    if (!db.EOF()) {
        db.MoveFirst();
        // RecordCount may be below zero; cast unchecked it would become a huge size and the
        // reserve would throw. The number only saves regrowing, as the loop itself runs to EOF.
        rows.reserve(std::size_t(std::max(0, db.RecordCount())));
        for (; !db.EOF(); db.MoveNext()) {
            QStringList r;
            r.reserve(kCols);
            // Fields are taken by position: field 0 goes under the first heading, field 12 under
            // the last.
            for (int i = 0; i < kCols; ++i) r << db.GData(i);
            rows.push_back(std::move(r));
        }
    }
    // The rows are copied by now, so the result set is closed before the slower work on the grid.
    db.MClose();
    // One shape serves both the reckoning and the filling. Building it twice could let the two
    // disagree on which levels are on.
    const gridtools::SubtotalShape shape = fnSubtotalShape();
    const gridtools::SubtotalTable table = gridtools::fnSubtotalTable(rows, shape);
    gridtools::sbSubtotalFill(*SS, shape, table);
    sbSS_MOVE_Init();
    // Under an empty grid no totals: those of the last query would stand for rows no longer shown.
    SS_SUM->SetText(2, 1, rows.empty() ? QString() : table.grand.value(kBoxField));
    SS_SUM->SetText(3, 1, rows.empty() ? QString() : table.grand.value(kKgField));
    sbResultCaptions(lblSUM, from, to, table.records);
    SS->setFocus();
}

// Narrows the paper and lot finders to what the other conditions leave. The column names stand
// without a table, so MK_YI_CONTENT and MK_INPUT_PAPER both need OUT_DATE, COM_CODE, PO_NO and
// MACH_CODE. The paper number is added for lots alone: in the paper finder it would leave only the
// paper already confirmed.
QString KNTQ0211::fnLookupFilter(bool lot) const
{
    // A condition that holds for every row, so that each later part can begin with AND.
    // sbLot_KeyDown and sbPaper_KeyDown cut off exactly this text, 8 characters with the line
    // break, to put their own start before the rest; a change here has to be made there too.
    QString f = QStringLiteral(" 1 = 1\r\n");
    const QString from = cFromDate->Text().trimmed(), to = cToDate->Text().trimmed();
    // The period counts only when both dates are filled; with one of them blank the finder is not
    // narrowed by date.
    if (!from.isEmpty() && !to.isEmpty())
        f += QStringLiteral(" AND OUT_DATE BETWEEN ") + fnSqlStr(from) + QStringLiteral(" AND ") + fnSqlStr(to) + QStringLiteral(" \r\n");
    const auto equal = [&f](const char* column, const QString& v) {
        if (!v.trimmed().isEmpty())
            f += QStringLiteral(" AND ") + QLatin1String(column) + QStringLiteral(" = ") + fnSqlStr(v.trimmed()) + QStringLiteral(" \r\n");
    };
    equal("COM_CODE", TxtCust_CODE->Text());
    equal("PO_NO", TXTPO_NO->Text());
    equal("MACH_CODE", CBOMACH_CODE->Text());
    if (lot) equal("PAPER_NO", TXTPAPER_NO1->Text());
    return f;
}

// Code and name are both LOT_NO: the pick fills the visible box and the hidden TXTLOT_NO1 with the
// same number, and the second one is what the query sends.
void KNTQ0211::TXTLOT_NO_FindRequest()
{
    fnCodeFind(QStringLiteral("LOT NO 찾기"), QStringLiteral("MK_YI_CONTENT"), QStringLiteral("LOT_NO"), QStringLiteral("LOT_NO"),
               fnLookupFilter(true), QStringLiteral("A"), TXTLOT_NO, QStringLiteral("LOT_NO"), 30, QStringLiteral("LOT_NO"), 0,
               TXTLOT_NO1, true, QStringLiteral("N"), QStringLiteral("C"));
}

void KNTQ0211::TXTPAPER_NO_FindRequest()
{
    fnCodeFind(QStringLiteral("송장번호 찾기"), QStringLiteral("MK_INPUT_PAPER"), QStringLiteral("PAPER_NO"), QStringLiteral("PAPER_NO"),
               fnLookupFilter(false), QStringLiteral("A"), TXTPAPER_NO, QStringLiteral("송장번호 "), 30, QStringLiteral("송장번호"), 0,
               TXTPAPER_NO1, true, QStringLiteral("N"), QStringLiteral("C"));
}

// Confirms a typed lot in steps. Any key first empties TXTLOT_NO1, so an edited number never keeps
// an older confirmation. F9 opens the finder. Enter tries an exact match, then a finder of the
// lots containing the text, and if neither gives a lot both boxes end empty. An empty box passes
// Enter on untouched.
void KNTQ0211::sbLot_KeyDown(int& key)
{
    TXTLOT_NO1->setText({});
    if (key == vbKeyF9) {
        key = 0;
        TXTLOT_NO_FindRequest();
        return;
    }
    // Kept before the lookup, so that the second finder searches for what was typed whatever
    // fnCodeToName leaves in the box.
    const QString typed = TXTLOT_NO->Text().trimmed();
    if (key != vbKeyReturn || typed.isEmpty()) return;
    fnCodeToName(*TXTLOT_NO, *TXTLOT_NO1, QStringLiteral("MK_YI_CONTENT"), QStringLiteral("LOT_NO"), QStringLiteral("LOT_NO"), 1,
                 fnLookupFilter(true), true);
    if (TXTLOT_NO1->Text().isEmpty())
        fnCodeFind(QStringLiteral("LOT NO 찾기"), QStringLiteral("MK_YI_CONTENT"), QStringLiteral("LOT_NO"), QStringLiteral("LOT_NO"),
                   QStringLiteral(" 1 = 1 AND LOT_NO LIKE '%") + fnSqlLikeText(typed) + QStringLiteral("%' \r\n")
                       + fnLookupFilter(true).mid(QStringLiteral(" 1 = 1\r\n").size()),
                   QStringLiteral("A"), TXTLOT_NO, QStringLiteral("LOT "), 30, QStringLiteral("LOT"), 0, TXTLOT_NO1, true,
                   QStringLiteral("N"), QStringLiteral("C"));
    if (TXTLOT_NO1->Text().trimmed().isEmpty()) {
        TXTLOT_NO->setText({});
        TXTLOT_NO->setFocus();
        key = 0; // answered in the emptied box: the focus does not move on
    }
}

// Works as sbLot_KeyDown does, on MK_INPUT_PAPER. Its filter is asked without the paper number,
// and the length cut off in the second finder is that of the same leading text.
void KNTQ0211::sbPaper_KeyDown(int& key)
{
    TXTPAPER_NO1->setText({});
    if (key == vbKeyF9) {
        key = 0;
        TXTPAPER_NO_FindRequest();
        return;
    }
    const QString typed = TXTPAPER_NO->Text().trimmed();
    if (key != vbKeyReturn || typed.isEmpty()) return;
    fnCodeToName(*TXTPAPER_NO, *TXTPAPER_NO1, QStringLiteral("MK_INPUT_PAPER"), QStringLiteral("PAPER_NO"), QStringLiteral("PAPER_NO"), 1,
                 fnLookupFilter(false), true);
    if (TXTPAPER_NO1->Text().isEmpty())
        fnCodeFind(QStringLiteral("송장번호 찾기"), QStringLiteral("MK_INPUT_PAPER"), QStringLiteral("PAPER_NO"), QStringLiteral("PAPER_NO"),
                   QStringLiteral(" 1 = 1 AND PAPER_NO LIKE '%") + fnSqlLikeText(typed) + QStringLiteral("%' \r\n")
                       + fnLookupFilter(false).mid(QStringLiteral(" 1 = 1\r\n").size()),
                   QStringLiteral("A"), TXTPAPER_NO, QStringLiteral("송장번호 "), 30, QStringLiteral("송장번호"), 0, TXTPAPER_NO1, true,
                   QStringLiteral("N"), QStringLiteral("C"));
    if (TXTPAPER_NO1->Text().trimmed().isEmpty()) {
        TXTPAPER_NO->setText({});
        TXTPAPER_NO->setFocus();
        key = 0; // answered in the emptied box: the focus does not move on
    }
}

namespace {

// The styles of the customer offered through a worksheet of the fabric group, open or closed by
// the period's first day; `column` of them ("STYLE_NO" or "PO_NO").
QString styleSet(const QString& column, const QString& customer, const QString& group, const QString& from, const QString& beginning)
{
    // The WHERE on B.TG_CODE undoes the outer join: a style without a worksheet has a null there,
    // which no LIKE matches, not even '%%' for a blank group. A null `beginning` leaves the prefix
    // condition out; an empty text that is not null would add LIKE '%'.
    return QStringLiteral("SELECT DISTINCT A.") + column + QStringLiteral(" FROM MK_JSTYLE A \r\n"
                                                                          " LEFT OUTER JOIN MK_WORKSHEET B ON A.COM_CODE = B.COM_CODE \r\n"
                                                                          " AND A.PO_NO = B.PO_NO \r\n WHERE A.COM_CODE = ")
        + fnSqlStr(customer)
        + (beginning.isNull() ? QStringLiteral(" \r\n")
                              : QStringLiteral("   AND A.STYLE_NO LIKE '") + fnSqlLikeText(beginning) + QStringLiteral("%' \r\n"))
        + QStringLiteral(" AND B.TG_CODE LIKE '%") + fnSqlLikeText(group) + QStringLiteral("%' \r\n AND (A.IS_OVER = 'N' OR A.OVER_DATE <= ")
        + fnSqlStr(from) + QStringLiteral(") \r\n");
}

} // namespace

// For the finder opened by F9 or the button. The added '샘플' row lets the sample styles through
// even when no worksheet leads to them.
QString KNTQ0211::fnStyleFilter() const
{
    return QStringLiteral(" STYLE_NO IN (")
        + styleSet(QStringLiteral("STYLE_NO"), TxtCust_CODE->Text().trimmed(), CBOTG_CODE->Text().trimmed(), cFromDate->Text().trimmed(), {})
        + QStringLiteral(" UNION SELECT '샘플' AS STYLE_NO  ) \r\n");
}

// The same set keyed by PO_NO, for the exact match that Enter makes in sbStyle_KeyDown.
QString KNTQ0211::fnPoFilter() const
{
    return QStringLiteral(" PO_NO IN (")
        + styleSet(QStringLiteral("PO_NO"), TxtCust_CODE->Text().trimmed(), CBOTG_CODE->Text().trimmed(), cFromDate->Text().trimmed(), {})
        + QStringLiteral(" UNION SELECT '샘플' AS STYLE_NO ) ");
}

// For the finder that follows a failed exact match: styles beginning with the typed text. The
// second half adds the customer's sample entries, but only if "샘플" itself begins with that text:
// "샘" brings them in, "A1" does not.
QString KNTQ0211::fnStylePrefixFilter() const
{
    const QString customer = TxtCust_CODE->Text().trimmed(), typed = TXTSTYLE_NO->Text().trimmed();
    return QStringLiteral(" PO_NO IN (")
        + styleSet(QStringLiteral("PO_NO"), customer, CBOTG_CODE->Text().trimmed(), cFromDate->Text().trimmed(), typed)
        + QStringLiteral(" UNION SELECT PO_NO FROM MK_JSTYLE \r\n WHERE COM_CODE = ") + fnSqlStr(customer)
        + QStringLiteral(" AND STYLE_NO IN ('샘플') \r\n AND STYLE_NO LIKE '") + fnSqlLikeText(typed) + QStringLiteral("%' )\r\n");
}

// The code picked goes to the hidden TXTPO_NO and the name to the visible TXTSTYLE_NO. The query
// sends the PO_NO, so the style number serves only for display and search.
void KNTQ0211::TXTSTYLE_NO_FindRequest()
{
    fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
               fnStyleFilter(), QStringLiteral("A"), TXTPO_NO, QStringLiteral("PO 코드 "), 0, QStringLiteral("STYLE 코드"), 30, TXTSTYLE_NO,
               true, QStringLiteral("E"), QStringLiteral("N"));
}

// Goes through the same steps as the paper and lot handlers, but the confirmed value is a PO_NO
// and not a copy of the text shown. As TXTPO_NO is emptied first, the exact match can only go by
// the style number.
void KNTQ0211::sbStyle_KeyDown(int& key)
{
    TXTPO_NO->setText({});
    if (key == vbKeyF9) {
        key = 0;
        TXTSTYLE_NO_FindRequest();
        return;
    }
    if (key != vbKeyReturn || TXTSTYLE_NO->Text().trimmed().isEmpty()) return;
    fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), 2,
                 fnPoFilter(), true);
    if (TXTPO_NO->Text().isEmpty())
        fnCodeFind(QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"),
                   fnStylePrefixFilter(), QStringLiteral("A"), TXTPO_NO, QStringLiteral("PO 코드 "), 0, QStringLiteral("STYLE 코드"), 30,
                   TXTSTYLE_NO, true, QStringLiteral("E"), QStringLiteral("N"));
    if (TXTPO_NO->Text().trimmed().isEmpty()) {
        TXTSTYLE_NO->setText({});
        // While gbQueryBusy is set the box is still emptied, but the focus is not pulled back and
        // the key is passed on unchanged.
        if (!gbQueryBusy) {
            TXTSTYLE_NO->setFocus();
            key = 0; // answered in the emptied box: the focus does not move on
        }
    }
}

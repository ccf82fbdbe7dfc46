/*
 * Shows one day's production log and passes a double-clicked line on to another screen. A query
 * first settles the names typed by the user, then gathers the boxes into a conditions record,
 * builds the procedure call from it, reads the records and has them arranged into lines for SS. A
 * double-click takes the opposite way: the line's cells and the date become a hand-over record, if
 * the line allows one. One constant, kProductionLogFields, sets the width for reading, writing and
 * handing over.
 */
#include "queries/production/KNTQ0306.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/labels.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/grid/grid_types.h"
#include "data/binding/fills.h"
#include "data/dates.h"
#include "db/db_session.h"
#include "controls/form_boxes.h"
#include "platform/clock.h"
#include "queries/common/conditions.h"
#include "queries/production/daily_screens.h"
#include "gridtools/grid_heads.h"

namespace {

// Columns 1, 12 and 13 have width 0 and take no room, but a double-click still reads their cells,
// so they must keep their places.
const gridtools::GridHead kColumnsQ0306[] = {
    {" ", 0},          {"거래처", 8},   {"STYLE NO", 12}, {"원단명 및 사종", 22}, {"콤 보 명", 9}, {"원단분류", 8}, {"가동호기", 12},
    {"절수", 5},       {"생산량", 9},   {"합계", 9},      {"월계", 10},          {"COM_CODE", 0}, {"PO_NO", 0},
};
// A head added or dropped without changing the field count stops the build here, before records
// and columns can drift apart.
static_assert(std::size(kColumnsQ0306) == queries::kProductionLogFields);


cFloat* numberBox(QWidget* parent, const char* name)
{
    auto* b = new cFloat(parent);
    b->setObjectName(QLatin1String(name));
    b->setMaskDecimalPlaces(0);
    b->setMaskShowThousandSep(true);
    b->setMaxDigits(6);
    return b;
}

} // namespace

KNTQ0306::KNTQ0306() : QueryFrame(QStringLiteral("KNTQ0306"), QStringLiteral("일 생산 일지 조회"), queries::fnQueryFrameSettings("KNTQ0306"))
{
    QWidget* top = xPanel1;
    auto* scope = new QWidget(top);
    // The openers write a fabric-group code as text: the hidden code list takes any text.
    sbProductionSetBoxes(*this, {scope, 0, false, true});
    TXTMACH_INCH = numberBox(top, "TXTMACH_INCH");
    txtCHIM_CNT = numberBox(top, "txtCHIM_CNT");
    TXTDIV_NAME = conditionText("TXTDIV_NAME");
    TxtCombo = conditionText("TxtCombo");
    TXTDIV_CODE = conditionText("TXTDIV_CODE", true);
    TXTDIV_NAME->setIsdicbtn(true);
    sbTabChain({NOWDate, txtCust_NAME, TXTMACH_INCH, txtCHIM_CNT, CBOTG_NAME, OPTALL, OPTHAE, OPTSMP, CBOsTEAM_NAME, TXTBUY_NAME,
                TXTDIV_NAME, TXTSTYLE_NO, TxtCombo, TXTTF_NAME, TXTTFS_NAME, TXTYARN_GUBUN});

    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 6, 12, 6);
    controls::sbFormRow(form, 0, 0, QStringLiteral("생 산 일"), NOWDate);
    controls::sbFormRow(form, 0, 1, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("인치"), TXTMACH_INCH);
    controls::sbFormRow(form, 0, 3, QStringLiteral("침수"), txtCHIM_CNT);
    controls::sbFormRow(form, 0, 4, QStringLiteral("원단분류"), CBOTG_NAME);
    form->addWidget(scope, 0, 10, 1, 2);
    controls::sbFormRow(form, 1, 0, QStringLiteral("영업팀"), CBOsTEAM_NAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("바이어"), TXTBUY_NAME);
    controls::sbFormRow(form, 1, 2, QStringLiteral("DIVISION"), TXTDIV_NAME);
    controls::sbFormRow(form, 1, 3, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    controls::sbFormRow(form, 2, 0, QStringLiteral("콤  보"), TxtCombo);
    controls::sbFormRow(form, 2, 1, QStringLiteral("조직분류"), TXTTF_NAME);
    controls::sbFormRow(form, 2, 2, QStringLiteral("조직소분류"), TXTTFS_NAME);
    controls::sbFormRow(form, 2, 3, QStringLiteral("사종 분류"), TXTYARN_GUBUN);
    for (QWidget* w : std::initializer_list<QWidget*>{TxtCust_CODE, CBOsTEAM_CODE, CBOTG_CODE, TXTBUY_CODE, TXTDIV_CODE, TXTPO_NO,
                                                       TXTTF_CODE, TXTTFS_CODE})
        form->addWidget(w, 3, 0);

    gridtools::sbGridHeads(*SS, kColumnsQ0306);
    SS->setColHeaderRows(1);
    // The customer in column 2 merges equal neighbours freely; the restricted columns merge within
    // the runs of the column before, so equal styles of two customers stay apart. Machines, cuts
    // and production in columns 7 to 9 belong to their own line and do not merge.
    const struct {
        int col, merge, align;
    } design[] = {
        {1, ss::MergeRestricted, ss::HAlignCenter}, {2, ss::MergeAlways, ss::HAlignCenter}, {3, ss::MergeRestricted, ss::HAlignLeft},
        {4, ss::MergeRestricted, ss::HAlignLeft},   {5, ss::MergeRestricted, ss::HAlignLeft}, {6, ss::MergeRestricted, ss::HAlignLeft},
        {7, ss::MergeNone, ss::HAlignLeft},         {8, ss::MergeNone, ss::HAlignRight},      {9, ss::MergeNone, ss::HAlignRight},
        {10, ss::MergeRestricted, ss::HAlignRight}, {11, ss::MergeRestricted, ss::HAlignRight},
    };
    for (const auto& d : design) {
        SS->Row = -1;
        SS->Col = d.col;
        SS->setColMerge(d.merge);
        SS->setTypeHAlign(d.align);
    }
    // the cuts are a number cell of whole numbers, as the design has it
    sbSSCellFloatType(*SS, 8, {}, 8, 0);
    // The grids only show: no cell takes an edit, so a double-click reaches the grid itself.
    SS->setOperationMode(ss::OpModeReadOnly);
    SS->DblClick = [this](int col, int row) { sbSS_DblClick(col, row); };

    queries::sbComboPairFollows(CBOTG_NAME, CBOTG_CODE, true);
    queries::sbComboPairFollows(CBOsTEAM_NAME, CBOsTEAM_CODE);
    boxes = queries::fnNamedProductionBoxes(*this);
    boxState = queries::sbDailyBoxes(QStringLiteral("KNTQ0306"), boxes);
    // A code written as text (by an opener) chooses the fabric group whose code it is, or none.
    auto selecting = std::make_shared<bool>(false);
    // Selecting an entry can change the box's text and raise Change again; the flag makes that
    // nested call return at once. It sits in a shared pointer because the handler outlives the
    // constructor.
    CBOTG_CODE->Change = [this, selecting] {
        if (*selecting) return;
        *selecting = true;
        sbCombo_SelectText(*CBOTG_CODE, CBOTG_CODE->Text());
        *selecting = false;
    };
}

void KNTQ0306::sbCombo_Init()
{
    // SORT_SEQ is fetched for the ordering alone: after a UNION, SQL sorts by columns of the
    // select list.
    sbCombo_FillPair(*CBOTG_CODE, *CBOTG_NAME,
                     QStringLiteral("SELECT '' AS TG_CODE, '전품목' AS TG_NAME, '' AS SORT_SEQ \r\n UNION \r\n"
                                    "SELECT LTRIM(RTRIM(TG_CODE)) AS TG_CODE, LTRIM(RTRIM(TG_NAME)) AS TG_NAME, SORT_SEQ FROM "
                                    "MK_TEXTILE_GROUP ORDER BY SORT_SEQ, TG_CODE"));
    // The sales teams once: the reset keeps the team chosen.
    if (CBOsTEAM_CODE->ListCount() == 0) sbCombo_FillPair(*CBOsTEAM_CODE, *CBOsTEAM_NAME, queries::fnSalesTeamStatement());
}

// Returns to today and to all work kinds with the fabric group unselected. The sales team is left
// out on purpose, matching sbCombo_Init, which does not refill its list.
void KNTQ0306::sbForm_Default()
{
    NOWDate->setText(data::fnDateText(platform::Clock::today()));
    OPTALL->setValue(true);
    for (ComboBox* c : {CBOTG_CODE, CBOTG_NAME}) c->setListIndex(-1);
    TXTBUY_CODE->setText({});
    TxtCust_CODE->setText({});
    txtCHIM_CNT->setText({});
    TxtCombo->setText({});
    for (cText* b : {TXTDIV_CODE, TXTDIV_NAME}) b->setText({});
    TXTMACH_INCH->setText({});
    for (cText* b : {TXTYARN_GUBUN, TXTTF_CODE, TXTTFS_CODE, TXTPO_NO, TXTSTYLE_NO}) b->setText({});
    // The edited marks are cleared after the last text is written, so the reset's own writes do
    // not pass for typing.
    for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTBUY_CODE, TXTBUY_NAME, TXTDIV_CODE, TXTDIV_NAME, TXTSTYLE_NO, TXTPO_NO,
                     TXTTF_CODE, TXTTF_NAME, TXTTFS_CODE, TXTTFS_NAME, TXTYARN_GUBUN, TxtCombo})
        b->setModified(false);
}

// Takes codes where a name and a code box stand side by side, so the names must be settled
// beforehand. The scope is 0 for OPTALL, 1 for OPTHAE and 2 otherwise.
queries::ProductionLogConditions KNTQ0306::fnConditions() const
{
    queries::ProductionLogConditions c;
    c.date = NOWDate->Text();
    c.scope = OPTALL->Value() ? 0 : OPTHAE->Value() ? 1 : 2;
    c.fabricGroup = CBOTG_CODE->Text();
    c.needles = txtCHIM_CNT->Text();
    c.customer = TxtCust_CODE->Text();
    c.po = TXTPO_NO->Text();
    c.team = CBOsTEAM_CODE->Text();
    c.buyer = TXTBUY_CODE->Text();
    c.division = TXTDIV_CODE->Text();
    c.structure = TXTTF_CODE->Text();
    c.subStructure = TXTTFS_CODE->Text();
    c.yarnKind = TXTYARN_GUBUN->Text();
    c.combination = TxtCombo->Text();
    c.inch = TXTMACH_INCH->Text();
    return c;
}

void KNTQ0306::fnDataSSQuery()
{
    // Must precede fnConditions: a name just typed may not have its code yet, and the call would
    // go out with the earlier one.
    queries::sbResolveEditedNames(boxes);
    if (!fnOpenQuery(queries::fnProductionLogCallText(fnConditions()))) return;
    const std::vector<QStringList> rows = queries::fnReadRows(*session(), queries::kProductionLogFields);
    queries::sbWriteDailyRows(*SS, queries::fnProductionLogRows(rows), queries::kProductionLogFields, queries::DailyGrid::Log);
}

// A row outside the data, such as the header, leaves the cell list empty. Cells are gathered from
// column 1 on, so column 12, COM_CODE, is element 11. Without a hand-over record nothing opens.
void KNTQ0306::sbSS_DblClick(int, int row)
{
    QStringList cells;
    if (row >= 1 && row <= SS->MaxRows())
        for (int c = 1; c <= queries::kProductionLogFields; ++c) cells << SS->GetText(c, row);
    const std::optional<queries::LogHandOver> h = queries::fnLogHandOver(NOWDate->Text(), row, cells);
    if (h) queries::sbLogHandOver(*h);
}

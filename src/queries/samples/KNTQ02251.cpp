#include "queries/samples/KNTQ02251.h"
#include "controls/boxes/box_text.h"

#include <algorithm>
#include <tuple>

#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "gridtools/navigator/nav_columns.h"
#include "gridtools/navigator/nav_screen.h"
#include "queries/common/conditions.h"
#include "queries/common/production_conditions.h"
#include "queries/samples/parent_first.h"
#include "queries/samples/sample_grids.h"

namespace {

using queries::NavColumn;
constexpr int SQ02251 = kNavKindStatic;

// caption, width, kind, alignment (0 left, 1 right, 2 centre), merge, hidden, locked, wrap
constexpr NavColumn kColumns[] = {
    {"NO", 4, SQ02251, 0, 0, false, true, false},
    {"송장번호", 9.75, SQ02251, 2, 1, true, true, true},
    {"거래처", 7, SQ02251, 2, 1, false, true, true},
    {"STYLE NO", 19.5, SQ02251, 0, 2, false, true, true},
    {"일자", 9, SQ02251, 2, 2, false, true, true},
    {"원단명", 22.12, SQ02251, 0, 2, false, true, true},
    {"콤보명", 8, SQ02251, 2, 2, false, true, true},
    {"LOT NO", 8, SQ02251, 0, 2, false, true, true},
    {"검단실", 8, SQ02251, 2, 2, false, true, true},
    {"샘플접수번호", 12.5, SQ02251, 2, 2, false, true, true},
    {"편직처", 7, SQ02251, 2, 2, true, true, true},
    {"절수", 4.37, kNavKindNumber, 1, 2, false, true, false},
    {"중량", 7.37, 132, 1, 2, false, true, false},
};
static_assert(std::size(kColumns) == KNTQ02251::kCols + 1);

// Rows 1 and 2 in the frame that centres; row 3 below it in the panel, always at the left.
constexpr int kPanelHeight = 1545;
constexpr int kFrameHeight = 810;
constexpr int kRow3Top = 330 + kFrameHeight + 45;

queries::NavQuerySettings fabricUseSettings()
{
    queries::NavQuerySettings s;
    s.panelHeight = kPanelHeight;
    s.frameHeight = kFrameHeight;
    s.columns = kColumns;
    s.pageRows = 11;
    s.fillColumn = 4;
    // The navigator screens' fixed graph columns, 2-5 against 12-14, kept to the columns this
    // grid has: customer, style, day and fabric against the kilograms.
    s.graphX1 = 2;
    s.graphX2 = 5;
    s.graphY1 = 12;
    s.graphY2 = 12;
    s.graphDefault = QStringLiteral("[1]2,12");
    s.buttons = {BTN_QUERY, BTN_INSERT, BTN_EXIT};
    s.notConditions = {QStringLiteral("NOWDate1")};
    return s;
}

constexpr const int (&kCaptionLeft)[4] = queries::kSampleCaptionLeft;
constexpr const int (&kBoxLeft)[4] = queries::kSampleBoxLeft;
constexpr int kRowTopQ02251[] = {45, 450};
constexpr int kBoxWidth = queries::kSampleBoxWidth;

using controls::trimmedText;

} // namespace

KNTQ02251::KNTQ02251() : NavQueryFrame(QStringLiteral("KNTQ02251"), QStringLiteral("본작업 원단 샘플 사용 내역 조회"), fabricUseSettings())
{
    // Made in the tab order, row by row.
    sbCaption("lTitle1", "일  자", kCaptionLeft[0], kRowTopQ02251[0]);
    std::tie(NOWDate, NOWDate1) = fnPeriodBoxes("NOWDate", "NOWDate1", kBoxLeft[0], kRowTopQ02251[0], 1140);
    sbCaption("lTitle2", "원단분류", kCaptionLeft[1], kRowTopQ02251[0]);
    CBOTG_NAME = fnCombo("CBOTG_NAME", kBoxLeft[1], kRowTopQ02251[0], kBoxWidth);
    sbCaption("lTitle3", "영업팀", kCaptionLeft[2], kRowTopQ02251[0]);
    cboTEAM_NAME = fnCombo("cboTEAM_NAME", kBoxLeft[2], kRowTopQ02251[0], kBoxWidth);
    sbCaption("lTitle4", "침  수", kCaptionLeft[3], kRowTopQ02251[0]);
    txtCHIM_CNT = fnFloat("txtCHIM_CNT", kBoxLeft[3], kRowTopQ02251[0], 1000);

    sbCaption("lTitle5", "거래처명", kCaptionLeft[0], kRowTopQ02251[1]);
    txtCust_NAME = fnText("txtCust_NAME", kBoxLeft[0], kRowTopQ02251[1], kBoxWidth, true);
    sbCaption("lTitle6", "바이어", kCaptionLeft[1], kRowTopQ02251[1]);
    TXTBUY_NAME = fnText("TXTBUY_NAME", kBoxLeft[1], kRowTopQ02251[1], kBoxWidth, true);
    sbCaption("lTitle7", "DIVISION", kCaptionLeft[2], kRowTopQ02251[1]);
    txtDIV_NAME = fnText("txtDIV_NAME", kBoxLeft[2], kRowTopQ02251[1], kBoxWidth, true);
    sbCaption("lTitle8", "STYLE NO", kCaptionLeft[3], kRowTopQ02251[1]);
    TXTSTYLE_NO = fnText("TXTSTYLE_NO", kBoxLeft[3], kRowTopQ02251[1], kBoxWidth, true);

    // Row 3: made in the frame like the others, then moved under it into the panel.
    const int row3 = int(fmeTOP_BACK->children().size());
    sbCaption("lTitle9", "조직분류", kCaptionLeft[0], 0);
    TXTTF_NAME = fnText("TXTTF_NAME", kBoxLeft[0], 0, kBoxWidth, true);
    sbCaption("lTitle10", "조직소분류", kCaptionLeft[1], 0);
    TXTTFS_NAME = fnText("TXTTFS_NAME", kBoxLeft[1], 0, kBoxWidth, true);
    sbCaption("lTitle11", "사종 분류", kCaptionLeft[2], 0);
    TXTYARN_GUBUN = fnText("TXTYARN_GUBUN", kBoxLeft[2], 0, kBoxWidth, false);
    sbCaption("lTitle12", "검단실", kCaptionLeft[3], 0);
    cboIPT_NAME = fnCombo("cboIPT_NAME", kBoxLeft[3], 0, kBoxWidth);
    sbFrameTailToPanel(row3, kRow3Top);

    CBOTG_CODE = fnHiddenCombo("CBOTG_CODE");
    cboTEAM_CODE = fnHiddenCombo("cboTEAM_CODE");
    cboIPT_CODE = fnHiddenCombo("cboIPT_CODE");
    TxtCust_CODE = fnHidden("TxtCust_CODE");
    TXTBUY_CODE = fnHidden("TXTBUY_CODE");
    txtDIV_CODE = fnHidden("txtDIV_CODE");
    TXTPO_NO = fnHidden("TXTPO_NO");
    TXTTF_CODE = fnHidden("TXTTF_CODE");
    TXTTFS_CODE = fnHidden("TXTTFS_CODE");

    queries::sbComboPairFollows(CBOTG_NAME, CBOTG_CODE, true);
    queries::sbComboPairFollows(cboTEAM_NAME, cboTEAM_CODE);
    queries::sbComboPairFollows(cboIPT_NAME, cboIPT_CODE);
}

void KNTQ02251::sbForm_ListInit()
{
    sbCombo_FillPair(*cboTEAM_CODE, *cboTEAM_NAME, queries::fnSalesTeamStatement());
    // The blank row sorts as a group of order 0; the union keeps it once, and an empty table
    // leaves both lists empty.
    sbCombo_FillPair(*CBOTG_CODE, *CBOTG_NAME,
                     QStringLiteral(" SELECT '' AS TG_CODE, '' AS TG_NAME, 0 AS SORT_SEQ FROM MK_TEXTILE_GROUP\r\n UNION \r\n"
                                    " SELECT RTRIM(LTRIM(TG_CODE)) AS TG_CODE, RTRIM(LTRIM(TG_NAME)) AS TG_NAME, ISNULL(SORT_SEQ, 0) AS SORT_SEQ"
                                    " FROM MK_TEXTILE_GROUP ORDER BY SORT_SEQ, TG_CODE"));
    // Every room, in use or not.
    sbCombo_FillPair(*cboIPT_CODE, *cboIPT_NAME,
                     QStringLiteral(" SELECT '' AS IPT_CODE, '' AS IPT_NAME\r\n UNION \r\n"
                                    " SELECT RTRIM(LTRIM(IPT_CODE)) AS IPT_CODE, RTRIM(LTRIM(IPT_NAME)) AS IPT_NAME FROM MK_INSPECT ORDER BY IPT_CODE"));
}

void KNTQ02251::sbLookup_Bind()
{
    sbNameLookup(queries::fnCustomerLookup(TxtCust_CODE, txtCust_NAME));
    queries::sbBuyerDivisionPairs(TXTBUY_CODE, TXTBUY_NAME, txtDIV_CODE, txtDIV_NAME, 9);
    queries::sbParentFirst({txtDIV_NAME, [this] { return !trimmedText(TXTBUY_CODE).isEmpty(); }, TXTBUY_NAME,
                            QStringLiteral("BUYER를 먼저 선택 하십시오."), QStringLiteral("BUYER 누락")});
    // The customer's styles with a worksheet of the fabric group chosen; refused before a customer.
    queries::StylePair style{.customerCode = TxtCust_CODE, .customerName = txtCust_NAME, .style = TXTSTYLE_NO, .po = TXTPO_NO};
    style.narrowCodeHeader = QStringLiteral("PO 코드 "); // Enter's finder heads its hidden PO column as the find button's
    style.where = queries::fnSampleStyleWhere(TxtCust_CODE, CBOTG_CODE);
    style.title = QStringLiteral("STYLE NO 찾기");
    style.inputMode = QStringLiteral("N");
    queries::sbStylePair(style);
    {
        // a number is typed only under a customer: the first key typed without one is refused
        const queries::StyleUnderCustomer under{TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTPO_NO};
        const auto keyDown = TXTSTYLE_NO->KeyDown;
        TXTSTYLE_NO->KeyDown = [keyDown, under](int& key, int shift) {
            // Tab only moves through the panel
            if (key != vbKeyTab && queries::fnIsTypingKey(key) && !queries::fnStyle_CheckCustomer(under)) {
                key = 0;
                return;
            }
            if (keyDown) keyDown(key, shift);
        };
    }
    queries::sbSampleStructureBoxes(Name(), {.groupName = CBOTG_NAME,
                                             .groupCode = CBOTG_CODE,
                                             .tfCode = TXTTF_CODE,
                                             .tfName = TXTTF_NAME,
                                             .tfsCode = TXTTFS_CODE,
                                             .tfsName = TXTTFS_NAME});
    // the structure refused before the fabric group, the sub-structure before the structure
    queries::sbParentFirst({TXTTF_NAME, [this] { return !CBOTG_CODE->Text().trimmed().isEmpty(); }, CBOTG_NAME,
                            QStringLiteral("원단분류를 먼저 선택 하십시오."), QStringLiteral("원단분류 누락")});
    queries::sbParentFirst({TXTTFS_NAME, [this] { return !trimmedText(TXTTF_CODE).isEmpty(); }, TXTTF_NAME,
                            QStringLiteral("조직분류를 먼저 선택 하십시오."), QStringLiteral("조직분류 누락")});
}

queries::FabricSampleUseConditions KNTQ02251::fnConditions() const
{
    queries::FabricSampleUseConditions c;
    c.from = NOWDate->Text().trimmed();
    c.to = NOWDate1->Text().trimmed();
    c.group = CBOTG_CODE->Text();
    c.room = cboIPT_CODE->Text();
    c.customer = TxtCust_CODE->Text();
    c.buyer = TXTBUY_CODE->Text();
    c.team = txtDIV_CODE->Text();
    c.styleText = TXTSTYLE_NO->Text();
    c.po = TXTPO_NO->Text();
    c.structure = TXTTF_CODE->Text();
    c.subStructure = TXTTFS_CODE->Text();
    c.yarnKind = TXTYARN_GUBUN->Text();
    c.salesTeam = cboTEAM_CODE->Text();
    c.needles = queries::fnSampleNeedles(txtCHIM_CNT);
    return c;
}

bool KNTQ02251::fnConditionsReady()
{
    // The last day is checked as the first one was.
    return fnSSNav_QueryStart(NOWDate1->Text(), false);
}

QString KNTQ02251::fnStatement() const { return queries::fnFabricSampleUseStatement(fnConditions()); }

void KNTQ02251::sbShowRecords(const std::vector<QStringList>& records) { sbFillGrids(*SSNav.SS, *SSNav.SS_SUM, records); }

void KNTQ02251::sbFillGrids(fpSpread& ss, fpSpread& sum, const std::vector<QStringList>& records)
{
    // The keys after the shown fields only break the groups or count them once.
    queries::sbSampleGridFill(ss, sum, queries::fnFabricSampleUseSubtotals(), records, queries::kFuShown, {queries::kFuRolls, queries::kFuKg});
}

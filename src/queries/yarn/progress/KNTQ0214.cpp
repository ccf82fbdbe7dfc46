/*
 * Lays out the condition boxes of a yarn lot inquiry, turns them into a statement with its values,
 * and fills the grid with the rows and their subtotals. The constructor makes the boxes, with
 * hidden partners that hold the codes behind the shown names; fnConditions reads both kinds into
 * one structure, from which fnYarnProgressQuery builds the text and the values. The order of the
 * columns here, of the selected fields and of the kYp field numbers is one agreement: a change to
 * one has to be made in all.
 */
#include "queries/yarn/progress/KNTQ0214.h"
#include "controls/boxes/box_text.h"

#include <algorithm>
#include <tuple>

#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "data/sql_text.h"
#include "gridtools/navigator/nav_columns.h"
#include "platform/dialogs.h"

namespace {

using queries::NavColumn;
constexpr int S = kNavKindStatic;

// caption, width, kind, alignment (0 left, 1 right, 2 centre), merge (1 always, 2 restricted),
// hidden, locked, wrap
constexpr NavColumn kColumnsQ0214[] = {
    {"NO", 4, S, 2, 0, false, true, false},
    {"COM_CODE", 4, S, 2, 2, true, true, false},
    {"거래처", 4, S, 2, 2, false, true, true},
    {"YARN_CODE", 6, S, 0, 2, true, true, false},
    {"원사명", 13, S, 0, 1, false, true, true},
    {"S/#", 10, S, 0, 2, false, true, true},
    {"오더량", 10, 132, 1, 2, false, true, false},
    {"LOT NO", 5, S, 0, 1, false, true, true},
    {"창고코드", 3.5, S, 2, 0, true, true, true},
    {"창고", 5, S, 2, 0, false, true, false},
    {"블럭코드", 7, S, 0, 0, true, true, true},
    {"블럭", 5, S, 2, 0, false, true, false},
    {"BOX 수", 5, kNavKindNumber, 1, 0, false, true, false},
    {"중량", 5, 132, 1, 0, false, true, false},
    {"출고진행", 5, S, 2, 0, false, true, true},
    {"수불진행", 5, S, 2, 0, false, true, true},
};
// NO has no field in the records, so the sheet has one column more than the shown fields. The PO,
// yarn code and status selected after those serve the subtotals and get no column.
static_assert(std::size(kColumnsQ0214) == KNTQ0214::kCols + 1);

queries::NavQuerySettings progressSettings()
{
    queries::NavQuerySettings s;
    s.panelHeight = 1590;
    s.frameHeight = 1215;
    s.columns = kColumnsQ0214;
    // Column numbers in these settings count NO as 0: 5 is S/#, 2 is 거래처, and 6, 12 and 13 are
    // 오더량, BOX 수 and 중량. A column put in before them shifts them all.
    s.fillColumn = 5;
    s.graphX1 = 2;
    s.graphX2 = 5;
    s.graphY1 = 6;
    s.graphY2 = 13;
    s.graphYs = {6, 12, 13};
    s.graphDefault = QStringLiteral("[1]2,13");
    s.buttons = {BTN_QUERY, BTN_INSERT, BTN_EXIT};
    // Given by name because these settings go to the base constructor before any box exists; it
    // must stay the name the constructor gives the first date box.
    s.dateBox = QStringLiteral("DATNOWDate");
    // The lot is required, so there is never a query of everything to ask about.
    s.askAllData = false;
    s.followSheet = false;
    return s;
}

// The four condition columns: captions and boxes.
constexpr int kCaptionLeft[] = {0, 3510, 7110, 11700};
constexpr int kBoxLeft[] = {1260, 4770, 8370, 12960};
constexpr int kRowTop[] = {45, 450, 855};

const char* const kGradeNames[] = {"R/W", "선염", "멜란지", "SP"};

using controls::trimmedText;

} // namespace

KNTQ0214::KNTQ0214() : NavQueryFrame(QStringLiteral("KNTQ0214"), QStringLiteral("원사 진행/완료 구분 조회"), progressSettings())
{
    // Made in the tab order (the one Enter follows); the two dates last.
    sbCaption("lTitle13", "거래처명", kCaptionLeft[0], kRowTop[1]);
    txtCust_NAME = fnText("txtCust_NAME", kBoxLeft[0], kRowTop[1], 2145, true);
    sbCaption("lTitle8", "원사구분", kCaptionLeft[1], kRowTop[1]);
    CBOYNAME = fnCombo("CBOYNAME", kBoxLeft[1], kRowTop[1], 2235);
    sbCaption("lTitle9", "사종/혼합율", kCaptionLeft[2], kRowTop[1]);
    txtYARN_GROUP_NAME = fnText("txtYARN_GROUP_NAME", kBoxLeft[2], kRowTop[1], 1590, true);
    // Starts 30 after the group box (8370 + 1590 + 30 = 9990). The colour box below is 3210 wide,
    // which is 1590 + 30 + 1590, so it spans both.
    txtYARN_RATIO = fnText("txtYARN_RATIO", 9990, kRowTop[1], 1590, true);
    sbCaption("lTitle2", "번    수", kCaptionLeft[3], kRowTop[1]);
    CBOTHICK = fnCombo("CBOTHICK", kBoxLeft[3], kRowTop[1], 1950);
    sbCaption("lTitle5", "바이어", kCaptionLeft[0], kRowTop[2]);
    TXTBUY_NAME = fnText("TXTBUY_NAME", kBoxLeft[0], kRowTop[2], 2130, true);
    sbCaption("lTitle10", "DIVISION", kCaptionLeft[1], kRowTop[2]);
    txtDIV_NAME = fnText("txtDIV_NAME", kBoxLeft[1], kRowTop[2], 2220, true);
    sbCaption("lTitle11", "COLOR", kCaptionLeft[2], kRowTop[2]);
    TXTCOLOR = fnText("TXTCOLOR", kBoxLeft[2], kRowTop[2], 3210, false);
    sbCaption("lTitle7", "LOT NO", kCaptionLeft[3], kRowTop[2]);
    TXTLOT_NO = fnText("TXTLOT_NO", kBoxLeft[3], kRowTop[2], 1920, false);
    sbCaption("lTitle1", "조회일자", kCaptionLeft[0], kRowTop[0]);
    std::tie(DATNOWDate, DATNOWDate2) = fnPeriodBoxes("DATNOWDate", "DATNOWDate2", kBoxLeft[0], kRowTop[0], 1500, 60);

    TxtCust_CODE = fnHidden("TxtCust_CODE");
    CBOYCODE = fnHiddenCombo("CBOYCODE");
    txtYARN_GROUP_CODE = fnHidden("txtYARN_GROUP_CODE");
    txtYARN_RATIO1 = fnHidden("txtYARN_RATIO1");
    CBOTHICK1 = fnHiddenCombo("CBOTHICK1");
    TXTBUY_CODE = fnHidden("TXTBUY_CODE");
    txtDIV_CODE = fnHidden("txtDIV_CODE");

    // fnConditions reads the grade from CBOYCODE alone, so the hidden list has to stand on the row
    // picked in CBOYNAME.
    queries::sbComboPairFollows(CBOYNAME, CBOYCODE);
    CBOTHICK->GotFocus = [this] { fnTrapped([&] { CBOTHICK_GotFocus(); }); };
}

void KNTQ0214::sbForm_ListInit()
{
    // R/W is grade 1, 선염 2, 멜란지 3, SP 4; the empty row stands for every grade.
    CBOYNAME->Clear();
    CBOYCODE->Clear();
    CBOYNAME->AddItem(QString());
    CBOYCODE->AddItem(QString());
    // Both lists grow in step, so one index means one grade in each: i = 2 puts 멜란지 and "3" at
    // index 3, after the empty row at 0.
    for (int i = 0; i < 4; ++i) {
        CBOYNAME->AddItem(QString::fromUtf8(kGradeNames[i]));
        CBOYCODE->AddItem(QString::number(i + 1));
    }
}

void KNTQ0214::sbLookup_Bind()
{
    queries::sbCustomerBuyerPairs({TxtCust_CODE, txtCust_NAME, TXTBUY_CODE, TXTBUY_NAME, txtDIV_CODE, txtDIV_NAME});
    const queries::YarnGroupPair yarn = fnYarnPair();
    queries::sbYarnGroupPair(yarn);
    queries::sbMixRatioPair(yarn);
}

// Shared by the lookups and the thickness list, so both narrow by the same grade. The pair's
// thickness members carry the mix ratio boxes, not CBOTHICK.
queries::YarnGroupPair KNTQ0214::fnYarnPair() const
{
    return {.gradeName = CBOYNAME,
            .gradeCode = CBOYCODE,
            .grade = queries::GradeBy::Name,
            .group = txtYARN_GROUP_NAME,
            .groupCode = txtYARN_GROUP_CODE,
            .thick = txtYARN_RATIO,
            .thickCode = txtYARN_RATIO1,
            .groupSearchField = QStringLiteral("C")};
}

// Rebuilds the list on each focus because it depends on the group and grade of that moment.
// Without a group it sends the focus to the group box and leaves the lists as they were. The grade
// condition must never be empty text, as AND follows it directly.
void KNTQ0214::CBOTHICK_GotFocus()
{
    const QString group = trimmedText(txtYARN_GROUP_NAME);
    if (group.isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("사종을 선택하여주십시오."), platform::MB_OK, QStringLiteral("사종누락"));
        txtYARN_GROUP_NAME->setFocus();
        return;
    }
    // The group as shown (confirmed or not) and the grade chosen at this moment.
    const QString sql = QStringLiteral(" SELECT DISTINCT RTRIM(THICK), RTRIM(THICK) FROM MK_YARN_CODE \r\n WHERE")
        + queries::fnYarnGradeWhere(fnYarnPair()) + QStringLiteral(" AND YARN_GROUP_NAME = ") + fnSqlStr(group)
        + QStringLiteral(" \r\n ORDER BY RTRIM(THICK) \r\n");
    sbCombo_FillPair(*CBOTHICK, *CBOTHICK1, sql);
    CBOTHICK->setListIndex(-1);
    CBOTHICK1->setListIndex(-1);
}

bool KNTQ0214::fnConditionsReady()
{
    // A lot of blanks passes here: the statement then matches it as typed.
    if (!TXTLOT_NO->Text().isEmpty()) return true;
    platform::Dialogs::current().msgBox(QStringLiteral("LOT NO 를 입력 하세요."), platform::MB_OK, QStringLiteral("LOT NO 누락"));
    return false;
}

// Customer, buyer, division and grade come from the hidden codes, so a name without its code
// narrows nothing; group, ratio, thickness and colour are taken as shown.
queries::YarnProgressConditions KNTQ0214::fnConditions() const
{
    queries::YarnProgressConditions c;
    c.from = DATNOWDate->Text().trimmed();
    c.to = DATNOWDate2->Text();
    c.lot = TXTLOT_NO->Text();
    c.customer = trimmedText(TxtCust_CODE);
    c.grade = CBOYCODE->Text().trimmed();
    c.group = trimmedText(txtYARN_GROUP_NAME);
    c.ratio = trimmedText(txtYARN_RATIO);
    c.thick = CBOTHICK->Text().trimmed();
    c.buyer = trimmedText(TXTBUY_CODE);
    c.division = trimmedText(txtDIV_CODE);
    c.colour = trimmedText(TXTCOLOR);
    return c;
}

// Text and values come from two separate readings of the boxes. The number of question marks
// depends on which conditions are filled, so the boxes must not change between this call and
// fnStatementValues.
QString KNTQ0214::fnStatement() const { return queries::fnYarnProgressQuery(fnConditions()).sql; }

std::vector<db::Value> KNTQ0214::fnStatementValues() const { return queries::fnYarnProgressQuery(fnConditions()).params; }

void KNTQ0214::sbShowRecords(const std::vector<QStringList>& records)
{
    // The statement repeats a requirement on each warehouse block of its stock, so the shape
    // counts it once per customer, PO, yarn and status: 500 needed, with 20 and 30 kg in two
    // blocks, totals 500 and 50, not 1000 and 50.
    const gridtools::SubtotalShape shape = queries::fnYarnProgressSubtotals();
    const gridtools::SubtotalTable table = gridtools::fnSubtotalTable(records, shape);
    fpSpread& ss = *SSNav.SS;
    gridtools::sbSubtotalFill(ss, shape, table);
    // Sheet rows count from 1, table rows from 0. Only level 0, the records themselves, grows with
    // wrapped text, and never below kNavRowHeight; subtotal rows keep their height.
    for (int r = 1; r <= ss.MaxRows(); ++r)
        if (table.rows[std::size_t(r - 1)].level == 0) ss.setRowHeight(r, std::max(kNavRowHeight, ss.MaxTextRowHeight(r)));
    fpSpread& sum = *SSNav.SS_SUM;
    for (int field : {queries::kYpNeed, queries::kYpBoxes, queries::kYpKg}) sum.SetText(field + 1, 1, table.grand.value(field));
}

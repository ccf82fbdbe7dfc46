/*
 * Lays out the condition boxes of the sample shipment screen, turns them into one query and fills
 * the navigator grid with the result. The constructor makes the boxes, sbForm_ListInit fills the
 * fabric group pair and sbLookup_Bind ties the visible name boxes to hidden code boxes.
 * fnStatement reads the boxes through fnConditions, so customer, buyer, contact, style and
 * structures reach the query by their codes and not by the names shown. The records go through
 * sbShowRecords to sbFillGrids, which adds the subtotal rows. A double click reads the first four
 * data columns of a row to open its invoice.
 */
#include "queries/samples/KNTQ02252.h"

#include <algorithm>
#include <tuple>

#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "fabric/invoices/invoice_open.h"
#include "gridtools/navigator/nav_columns.h"
#include "gridtools/navigator/nav_screen.h"
#include "queries/common/conditions.h"
#include "queries/common/production_conditions.h"
#include "queries/samples/parent_first.h"
#include "queries/samples/sample_grids.h"

namespace {

using queries::NavColumn;
constexpr int S = kNavKindStatic;

// caption, width, kind, alignment (0 left, 1 right, 2 centre), merge, hidden, locked, wrap
constexpr NavColumn kColumnsQ02252[] = {
    {"NO", 4, S, 0, 0, false, true, false},
    {"CHUL_YYMM", 8.75, S, 0, 0, true, true, true},
    {"BOOK_NO", 8, S, 0, 0, true, true, true},
    {"PAPER_NO", 8, S, 0, 0, true, true, true},
    {"일자", 6, S, 0, 1, false, true, true},
    {"거래처명", 8, S, 0, 1, false, true, true},
    {"BUY_NAME", 8, S, 0, 1, true, true, true},
    {"STYLE NO", 15, S, 0, 1, false, true, true},
    {"담당자", 6, S, 0, 1, false, true, true},
    {"출고처", 6, S, 0, 1, false, true, true},
    {"원단명", 15, S, 0, 1, false, true, true},
    {"절수", 3, kNavKindNumber, 1, 0, false, true, false},
    {"중량(Kg)", 6, 132, 1, 0, false, true, false},
    {"폭", 4, S, 0, 0, false, true, true},
    {"가공중량", 7, S, 0, 0, false, true, true},
    {"침수", 4, S, 1, 0, false, true, true},
    {"편부장", 10, S, 0, 0, false, true, true},
    {"원사입고유무", 8, S, 2, 0, false, true, true},
    {"원사사용S/#", 12, S, 0, 0, false, true, true},
    {"원사명", 15, S, 0, 0, false, true, true},
    {"사용량(Kg)", 6, 132, 1, 0, false, true, false},
};
// kCols leaves out the leading "NO" column, so the table holds 21 entries for a kCols of 20.
// Positions elsewhere count "NO" as 0: "중량(Kg)" is column 12, and the double click reads columns 1
// to 4. A column put in before them shifts the graph settings and those reads, which this check
// does not notice.
static_assert(std::size(kColumnsQ02252) == KNTQ02252::kCols + 1);

queries::NavQuerySettings shipmentSettings()
{
    queries::NavQuerySettings s;
    s.panelHeight = 1935;
    s.frameHeight = 1620;
    s.columns = kColumnsQ02252;
    s.pageRows = 20;
    s.fillColumn = 4;
    // "일자" and "거래처명" against "중량(Kg)", "폭" and "가공중량"; first the hidden book number
    // against the kilograms.
    s.graphX1 = 2;
    s.graphX2 = 5;
    s.graphY1 = 12;
    s.graphY2 = 14;
    s.graphDefault = QStringLiteral("[1]2,12");
    s.buttons = {BTN_QUERY, BTN_INSERT, BTN_EXIT};
    s.notConditions = {QStringLiteral("NOWDate1")};
    return s;
}

// The shared four condition columns; this screen's rows.
constexpr const int (&kCaptionLeftQ02252)[4] = queries::kSampleCaptionLeft;
// Bound as references to arrays of exactly four, so a change in the number of shared columns stops
// the build here.
constexpr const int (&kBoxLeftQ02252)[4] = queries::kSampleBoxLeft;
// The rows stand 405 twips apart. The receipt panel in the last one is 300 high and ends at 1560,
// within the frameHeight of 1620; a fifth row at 1665 would start below it.
constexpr int kRowTop[] = {45, 450, 855, 1260};
constexpr int kBoxWidthQ02252 = queries::kSampleBoxWidth;

QString trimmed(const controls::LineBox* b) { return b->Text().trimmed(); }

} // namespace

// The class gives its box pointers no initial value, so each one has to be made here before the
// lookups are bound or fnConditions reads them.
KNTQ02252::KNTQ02252() : NavQueryFrame(QStringLiteral("KNTQ02252"), QStringLiteral("샘플 원단 출고 내역 조회"), shipmentSettings())
{
    // Made in the tab order, row by row.
    sbCaption("lTitle1", "일  자", kCaptionLeftQ02252[0], kRowTop[0]);
    std::tie(NOWDate, NOWDate1) = fnPeriodBoxes("NOWDate", "NOWDate1", kBoxLeftQ02252[0], kRowTop[0], 1500, 60);

    sbCaption("lTitle2", "거래처명", kCaptionLeftQ02252[0], kRowTop[1]);
    txtCust_NAME = fnText("txtCust_NAME", kBoxLeftQ02252[0], kRowTop[1], kBoxWidthQ02252, true);
    sbCaption("lTitle3", "STYLE NO", kCaptionLeftQ02252[1], kRowTop[1]);
    TXTSTYLE_NO = fnText("TXTSTYLE_NO", kBoxLeftQ02252[1], kRowTop[1], kBoxWidthQ02252, true);
    sbCaption("lTitle4", "바이어", kCaptionLeftQ02252[2], kRowTop[1]);
    TXTBUY_NAME = fnText("TXTBUY_NAME", kBoxLeftQ02252[2], kRowTop[1], kBoxWidthQ02252, true);
    sbCaption("lTitle5", "담당자", kCaptionLeftQ02252[3], kRowTop[1]);
    txtDIV_NAME = fnText("txtDIV_NAME", kBoxLeftQ02252[3], kRowTop[1], kBoxWidthQ02252, true);

    sbCaption("lTitle6", "원단분류", kCaptionLeftQ02252[0], kRowTop[2]);
    CBOTG_NAME = fnCombo("CBOTG_NAME", kBoxLeftQ02252[0], kRowTop[2], 1575);
    // The two combos together are as wide as one text box: 1575 for the name, a gap of 30, then
    // 690 for the code make 2295, which is kBoxWidthQ02252.
    CBOTG_CODE = fnCombo("CBOTG_CODE", kBoxLeftQ02252[0] + 1605, kRowTop[2], 690);
    sbCaption("lTitle7", "조직분류", kCaptionLeftQ02252[1], kRowTop[2]);
    TXTTF_NAME = fnText("TXTTF_NAME", kBoxLeftQ02252[1], kRowTop[2], kBoxWidthQ02252, true);
    sbCaption("lTitle8", "조직소분류", kCaptionLeftQ02252[2], kRowTop[2]);
    TXTTFS_NAME = fnText("TXTTFS_NAME", kBoxLeftQ02252[2], kRowTop[2], kBoxWidthQ02252, true);
    sbCaption("lTitle9", "사종 분류", kCaptionLeftQ02252[3], kRowTop[2]);
    TXTYARN_GUBUN = fnText("TXTYARN_GUBUN", kBoxLeftQ02252[3], kRowTop[2], kBoxWidthQ02252, false);

    sbCaption("lTitle10", "침  수", kCaptionLeftQ02252[0], kRowTop[3]);
    txtCHIM_CNT = fnFloat("txtCHIM_CNT", kBoxLeftQ02252[0], kRowTop[3], 1000);
    sbCaption("lTitle11", "입고유무", kCaptionLeftQ02252[1], kRowTop[3]);
    auto* receipt = new QWidget(fmeTOP_BACK);
    receipt->setObjectName(QStringLiteral("SSPanel4"));
    // At 3000 the panel is wider than a box and runs from 4950 to 7950, past the third caption's
    // left edge at 7380. That works because this row has nothing in its third column.
    controls::setTwips(receipt, kBoxLeftQ02252[1], kRowTop[3], 3000, 300);
    const char* const options[] = {"전체", "입고", "미입고"};
    for (int i = 0; i < 3; ++i) {
        OPTR[i] = new OptionButton(receipt);
        OPTR[i]->setObjectName(QStringLiteral("OPTR_%1").arg(i));
        OPTR[i]->setText(QString::fromUtf8(options[i]));
        // The options start at 60, 1020 and 1980; the last ends at 2910, inside the panel's 3000.
        controls::setTwips(OPTR[i], 60 + i * 960, 0, 930, 300);
    }
    // "전체" is chosen from the start, so until the user picks another option fnConditions reports 0
    // for the receipt.
    OPTR[0]->setValue(true);

    // These boxes hold the codes behind the names, and the order number behind the style. The
    // lookups bound in sbLookup_Bind work on them and fnConditions reads them, so a new name
    // condition needs its hidden partner here as well.
    TxtCust_CODE = fnHidden("TxtCust_CODE");
    TXTPO_NO = fnHidden("TXTPO_NO");
    TXTBUY_CODE = fnHidden("TXTBUY_CODE");
    txtDIV_CODE = fnHidden("txtDIV_CODE");
    TXTTF_CODE = fnHidden("TXTTF_CODE");
    TXTTFS_CODE = fnHidden("TXTTFS_CODE");

    queries::sbComboPairFollows(CBOTG_NAME, CBOTG_CODE, true);
}

void KNTQ02252::Form_Load()
{
    NavQueryFrame::Form_Load();
    // Set after the frame's own load, so this handler is the one that stays even if the load
    // assigns another. It captures the screen itself, so it must not be called once the screen is
    // gone.
    SSNav.SS->DblClick = [this](int col, int row) { fnTrapped([&] { SS_DblClick(col, row); }); };
}

void KNTQ02252::sbForm_ListInit()
{
    // A blank row first (a group of the table, so an empty table leaves both lists empty), then
    // every group by its code.
    const QString sql = QStringLiteral(" SELECT '' AS TG_CODE, '' AS TG_NAME FROM MK_TEXTILE_GROUP\r\n UNION \r\n"
                                       " SELECT RTRIM(LTRIM(TG_CODE)) AS TG_CODE, RTRIM(LTRIM(TG_NAME)) AS TG_NAME FROM MK_TEXTILE_GROUP "
                                       "ORDER BY TG_CODE");
    // The first SELECT yields a blank row for each group in the table, and UNION removes
    // duplicates, so the lists get just one. The query names the code before the name, the order
    // in which the two combos are passed.
    sbCombo_FillPair(*CBOTG_CODE, *CBOTG_NAME, sql);
}

// The order matters here. Handlers are plain members that a later assignment replaces, so the
// wrappers for the customer change and the parent checks come after the lookups whose handlers
// they have to keep.
void KNTQ02252::sbLookup_Bind()
{
    sbNameLookup(queries::fnCustomerLookup(TxtCust_CODE, txtCust_NAME));
    sbNameLookup(queries::fnBuyerLookup(TXTBUY_CODE, TXTBUY_NAME));
    // The customer's contacts as its styles name them.
    queries::sbSampleContactLookup(txtDIV_CODE, txtDIV_NAME, TxtCust_CODE);
    // The customer's styles (none without a customer) with a worksheet of the fabric group
    // chosen; both finders show the style numbers, not the PO codes.
    queries::StylePair style{.customerCode = TxtCust_CODE, .customerName = txtCust_NAME, .style = TXTSTYLE_NO, .po = TXTPO_NO};
    style.narrowCodeHeader = QStringLiteral("PO 코드 "); // Enter's finder heads its hidden PO column as the find button's
    style.customerFirst = false;
    // This hands over a function and not a finished text: customer and fabric group are read each
    // time it is called, so a later change in either box counts without binding again.
    style.where = queries::fnSampleStyleWhere(TxtCust_CODE, CBOTG_CODE);
    queries::sbStylePair(style);
    // A contact left under another customer stays only when that customer's styles name him too.
    const std::vector<ChildPair> contact{{txtDIV_CODE, txtDIV_NAME, QStringLiteral("MK_JSTYLE"), QStringLiteral("CUST_EMP"),
                                          QStringLiteral("CUST_EMP"),
                                          [this] { return QStringLiteral("COM_CODE = ") + fnSqlStr(trimmed(TxtCust_CODE)); }}};
    const auto customerChange = TxtCust_CODE->Change;
    // The handler already on the customer code runs first, if there is one, and the contact is
    // checked after it. Assigning the recheck alone would lose whatever the lookups had attached
    // to this box.
    TxtCust_CODE->Change = [customerChange, contact] {
        if (customerChange) customerChange();
        sbChildPairsRecheck(contact);
    };
    // The structure under the fabric group, the sub-structure under both; each refused before its
    // parent, re-checked when the parent changes.
    structureState_ = queries::sbSampleStructureBoxes(Name(), {.groupName = CBOTG_NAME,
                                                               .groupCode = CBOTG_CODE,
                                                               .tfCode = TXTTF_CODE,
                                                               .tfName = TXTTF_NAME,
                                                               .tfsCode = TXTTFS_CODE,
                                                               .tfsName = TXTTFS_NAME});
    // The fabric group is tested by its name and the structure below by its code, so a structure
    // name typed but not yet resolved to a code does not open the sub-structure box.
    queries::sbParentFirst({TXTTF_NAME, [this] { return !CBOTG_NAME->Text().trimmed().isEmpty(); }, CBOTG_NAME,
                            QStringLiteral("원단분류를 먼저 선택 하십시오."), QStringLiteral("원단분류 누락")});
    queries::sbParentFirst({TXTTFS_NAME, [this] { return !trimmed(TXTTF_CODE).isEmpty(); }, TXTTF_NAME,
                            QStringLiteral("조직분류를 먼저 선택 하십시오."), QStringLiteral("조직분류 누락")});
}

queries::SampleShipmentConditions KNTQ02252::fnConditions() const
{
    queries::SampleShipmentConditions c;
    c.from = NOWDate->Text().trimmed();
    c.to = NOWDate1->Text().trimmed();
    c.customer = TxtCust_CODE->Text();
    c.po = TXTPO_NO->Text();
    c.buyer = TXTBUY_CODE->Text();
    c.contact = txtDIV_CODE->Text();
    c.group = CBOTG_CODE->Text();
    c.subStructure = TXTTFS_CODE->Text();
    c.yarnKind = TXTYARN_GUBUN->Text();
    c.structure = TXTTF_CODE->Text();
    c.needles = queries::fnSampleNeedles(txtCHIM_CNT);
    // "전체" is not read: 1 stands for "입고", 2 for "미입고", and 0 results when neither is chosen.
    c.received = OPTR[1]->Value() ? 1 : OPTR[2]->Value() ? 2 : 0;
    return c;
}

bool KNTQ02252::fnConditionsReady()
{
    // The last day is checked as the first one was.
    return fnSSNav_QueryStart(NOWDate1->Text(), false);
}

QString KNTQ02252::fnStatement() const { return queries::fnSampleShipmentStatement(fnConditions()); }

void KNTQ02252::sbShowRecords(const std::vector<QStringList>& records) { sbFillGrids(*SSNav.SS, *SSNav.SS_SUM, records); }

// Both grids are passed in and the method is static, so it can run without a screen. The three
// summed fields are numbered as in the rows that fnSampleShipmentRows returns, not as grid
// columns; sbSampleGridFill adds the one for the "NO" column.
void KNTQ02252::sbFillGrids(fpSpread& ss, fpSpread& sum, const std::vector<QStringList>& records)
{
    // The keys after the shown fields only break the groups or count them once.
    queries::sbSampleGridFill(ss, sum, queries::fnSampleShipmentSubtotals(), queries::fnSampleShipmentRows(records), queries::kSsShown,
                              {queries::kSsRolls, queries::kSsKg, queries::kSsYarnKg});
}

void KNTQ02252::SS_DblClick(int col, int row)
{
    fpSpread& ss = *SSNav.SS;
    // Data rows count from 1, so this turns away the header, row 0, and a row number past the end,
    // as when the grid is empty.
    if (row < 1 || row > ss.MaxRows()) return;
    // The row is made active by its first data column whichever cell was clicked. The invoice's
    // key comes from the hidden columns CHUL_YYMM, BOOK_NO and PAPER_NO, followed by the shown
    // day.
    ss.SetActiveCell(1, row);
    (void)col;
    // A subtotal row carries the key of its group's last invoice; its label leaves the date alone.
    fabric::fnInvoiceOpen(Name(), {ss.GetText(1, row), ss.GetText(2, row), ss.GetText(3, row), ss.GetText(4, row)});
}

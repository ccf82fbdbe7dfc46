/*
 * Queries yarn receipts and returns over a period through the procedure KNTQ0203 and shows them
 * with subtotals, and lists the blocks of a clicked row in a second grid, SS1. The condition boxes
 * feed fnProcedureText; fnDataSSQuery runs it and copies the rows out, and sbFillRows adds the
 * totals and fills SS. The layout option decides both the column order and a value sent to the
 * procedure, so the columns must be rebuilt before a new query. Column positions are shared
 * knowledge: the column tables, the subtotal shape and sbBlockList all count on the same seventeen
 * fields. The finders narrow one another through the condition boxes.
 */
#include "queries/yarn/receipts/KNTQ0203.h"
#include "controls/boxes/box_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <span>

#include "app/messages.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/excel_export.h"
#include "gridtools/number_text.h"
#include "gridtools/subtotals.h"
#include "controls/form_boxes.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

using queries::YarnAttr;

namespace {

constexpr int kGridTop = 270;
// The customers the exact name lookup takes, and so the code's change lookup too: a customer
// found by its name must keep the name the code then looks up.
constexpr const char* kSellingCustomer = "SELL_COM = 'Y'";

// One grid column: the field, its caption, width, length and flags and, for a quantity, the
// pattern the run writes it in and its totals are shown by. The quantities are texts (a zero
// count as nothing), right-aligned. The grid's one declaration: the first six columns by the
// option (style first, or yarn first), then the receipt and the return.
struct ColumnQ0203 {
    // The field and caption go to sbSS_AddColumn; cells are filled by position, so the place of an
    // entry in its table matters more than its name.
    const char* field;
    const char* header;
    int width, length;
    int flags = 0;
    // Also the mark of a quantity: a column with a pattern is right-aligned by sbSS_ColumnInit,
    // summed by fnTotalsShape and formatted by sbFillRows. With null it is plain text in all
    // three.
    const char* pattern = nullptr;
    int decimals = 0;
};
// Box counts are grouped in thousands without decimals, so 1234 reads 1,234.
constexpr const char* kBoxesQ0203 = "#,###";
// Weights always carry two decimals, so 1234.5 reads 1,234.50.
constexpr const char* kKgQ0203 = "#,###.00";
// The six leading fields must stand in the order the procedure returns them when its layout value
// is 1. Field 2, counted from 0, is the subtotal's group: the style here, the yarn name in the
// other table.
constexpr ColumnQ0203 kByStyleQ0203[] = {
    {"COM_CODE", "거래처코드", 8, 4, FLD_KEY | FLD_HIDDEN}, {"COM_NAME", "거래처", 8, 25},
    {"STYLE_NO", "스타일", 20, 25},                         {"YARN_CODE", "원사코드", 8, 5, FLD_HIDDEN},
    {"YARN_NAME", "원사명", 28, 30},                        {"LOT_NO", "LOT_NO", 12, 30},
};
// Only the style and the yarn name change places against the table above. Customer code, yarn code
// and lot stay in grid columns 1, 4 and 6, which lets sbBlockList read a row without asking which
// option is set.
constexpr ColumnQ0203 kByYarnQ0203[] = {
    {"COM_CODE", "거래처코드", 8, 4, FLD_KEY | FLD_HIDDEN}, {"COM_NAME", "거래처", 8, 25},
    {"YARN_NAME", "원사명", 40, 25},                        {"YARN_CODE", "원사코드", 8, 5, FLD_HIDDEN},
    {"STYLE_NO", "스타일", 20, 30, FLD_HIDDEN},             {"LOT_NO", "LOT_NO", 20, 30},
};
// Follows either leading table, so its first entry is grid column 7 and its last is 17. The hidden
// last column is the value sbBlockList compares with PO_NO, so it must stay although it is not
// shown.
constexpr ColumnQ0203 kMovesQ0203[] = {
    {"IPGO_COM", "입고처코드", 5, 4, FLD_HIDDEN},
    {"IPGO_NAME", "입고처", 8, 30},
    {"IPGO_DATE", "입고일", 8, 10},
    {"IPGO_BOX", "BOX", 6, 0, 0, kBoxesQ0203},
    {"IPGO_KG", "입고중량", 8, 0, 0, kKgQ0203, 2},
    {"BANSONG_COM", "반송처코드", 5, 4, FLD_HIDDEN},
    {"BANSONG_NAME", "반송처", 8, 30},
    {"BANSONG_DATE", "반송일", 8, 10},
    {"BANSONG_BOX", "BOX", 6, 0, 0, kBoxesQ0203},
    {"BANSONG_KG", "반송중량", 8, 0, 0, kKgQ0203, 2},
    {"STYLE_NO", "스타일", 10, 30, FLD_HIDDEN},
};
// Both options lead with as many columns, so the quantities stand in the same fields either way.
constexpr int kLeadQ0203 = int(std::size(kByStyleQ0203));
// Two leading tables of different lengths would shift the quantities, and the totals would then
// add the wrong fields under one of the options.
static_assert(std::size(kByYarnQ0203) == kLeadQ0203);
// 6 + 11 = 17. fnDataSSQuery reads exactly kCols fields from each record, so a column added to a
// table needs the constant raised and the procedure's result to match.
static_assert(kLeadQ0203 + std::size(kMovesQ0203) == KNTQ0203::kCols);
// Written into column 5 of a subtotal row and compared there by sbBlockList to tell such a row
// from data. Both uses must share this constant, inner spaces included.
const QString kSubtotal = QStringLiteral("소    계");
const QString kCustomerTotal = QStringLiteral("누    계");
const QString kGrandTotal = QStringLiteral("총    계");
// Typed as a style number, this word means samples: Data_Find then shows the sample style box, and
// the textile group no longer narrows the style finder.
const QString kSample = QStringLiteral("샘플");

// Gives the query frame its measures in twips and the choices this screen makes. It runs while the
// base class is being constructed, so it can use constants but no member of the screen.
queries::QueryFrameShape frameShapeQ0203()
{
    queries::QueryFrameShape s;
    s.panelHeight = 2130;
    s.gridLeft = 45;
    // SS ends 315 twips before SS1's right edge (SS1 beside it at SS.width + 135).
    s.gridWidthMargin = 315 + KNTQ0203::kBlockWidth;
    // The export name set below is read back through shape() by sbExportExcel.
    s.navigator = false;
    s.exportName = QStringLiteral(" 원사 입고 반품 내역");
    return s;
}

using controls::trimmedText;

} // namespace

// Builds the boxes first, then the form, the block grid, the columns and finder lists, and last
// the lookups and handlers. The order matters: the columns depend on the layout option, and the
// finder lists and lookups take pointers to boxes that must already exist.
KNTQ0203::KNTQ0203() : QueryFrame(QStringLiteral("KNTQ0203"), QStringLiteral("원사 입고.반품 내역 조회"), frameShapeQ0203())
{
    QWidget* top = xPanel1;
    cFromDate = conditionDate("cFromDate");
    cToDate = conditionDate("cToDate");
    txtCust_NAME = conditionText("txtCust_NAME");
    TxtCust_CODE = conditionText("TxtCust_CODE", true);
    TXTSTYLE_NO = conditionText("TXTSTYLE_NO");
    TXTPO_NO = conditionText("TXTPO_NO", true);
    cboTG_Gubun1 = conditionCombo("cboTG_Gubun1");
    cboTG_Gubun = conditionCombo("cboTG_Gubun", false, true);
    TXTCM = conditionText("TXTCM");
    TXTNUM = conditionText("TXTNUM");
    TxtSmp_Style = conditionText("TxtSmp_Style");
    CBOYNAME = conditionCombo("CBOYNAME");
    CBOYCODE = conditionCombo("CBOYCODE", false, true);
    TXTCOLOR = conditionText("TXTCOLOR");
    TXTMI = conditionText("TXTMI");
    TXTETC = conditionText("TXTETC");
    cboTEAM_NAME = conditionCombo("cboTEAM_NAME");
    cboTEAM_CODE = conditionCombo("cboTEAM_CODE", false, true);
    TXTBUY_NAME = conditionText("TXTBUY_NAME");
    TXTBUY_CODE = conditionText("TXTBUY_CODE", true);
    txtDIV_NAME = conditionText("txtDIV_NAME");
    txtDIV_CODE = conditionText("txtDIV_CODE", true);
    TXTLOT_NO = conditionText("TXTLOT_NO");
    TXTCHARGE_MAN = conditionText("TXTCHARGE_MAN");
    TXTCHARGE_CODE = conditionText("TXTCHARGE_CODE", true);
    for (cText* b : {txtCust_NAME, TXTSTYLE_NO, TXTCM, TXTNUM, TxtSmp_Style, TXTCOLOR, TXTMI, TXTETC, TXTBUY_NAME, txtDIV_NAME,
                     TXTCHARGE_MAN})
        b->setIsdicbtn(true);

    auto* layouts = new QWidget(top);
    layouts->setObjectName(QStringLiteral("fraSTYLE"));
    auto* layoutRow = new QHBoxLayout(layouts);
    layoutRow->setContentsMargins(0, 0, 0, 0);
    const char* layoutCaptions[] = {"스타일별", "사종별"};
    for (int i = 0; i < 2; ++i) {
        OPTSTYLE[i] = new OptionButton(layouts);
        OPTSTYLE[i]->setObjectName(QStringLiteral("OPTSTYLE_%1").arg(i));
        OPTSTYLE[i]->setText(QString::fromUtf8(layoutCaptions[i]));
        layoutRow->addWidget(OPTSTYLE[i]);
    }
    auto* works = new QWidget(top);
    works->setObjectName(QStringLiteral("picOPTR"));
    auto* workRow = new QHBoxLayout(works);
    workRow->setContentsMargins(0, 0, 0, 0);
    const char* workCaptions[] = {"본작업", "샘플", "전체"};
    for (int i = 0; i < 3; ++i) {
        OPTR[i] = new OptionButton(works);
        OPTR[i]->setObjectName(QStringLiteral("OPTR_%1").arg(i));
        OPTR[i]->setText(QString::fromUtf8(workCaptions[i]));
        workRow->addWidget(OPTR[i]);
    }
    // Set before sbSS_ColumnInit, which reads this option to choose the column order. The Click
    // handlers are assigned further down, so setting the default here cannot start a query through
    // them.
    OPTSTYLE[0]->setValue(true);
    OPTR[0]->setValue(true);
    CMD_EXCEL = new CommandButton(top);
    CMD_EXCEL->setObjectName(QStringLiteral("CMD_EXCEL"));
    CMD_EXCEL->setText(QStringLiteral("엑셀보내기"));

    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 8, 12, 8);
    auto* period = fnPeriodBox(cFromDate, cToDate);
    controls::sbFormRow(form, 0, 0, QStringLiteral("조 회 기 간"), period);
    controls::sbFormRow(form, 0, 1, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    controls::sbFormRow(form, 1, 0, QStringLiteral("원단분류"), cboTG_Gubun1);
    controls::sbFormRow(form, 1, 1, QStringLiteral("사      종"), TXTCM);
    controls::sbFormRow(form, 1, 2, QStringLiteral("번      수"), TXTNUM);
    lTitle28 = controls::sbFormRow(form, 1, 3, QStringLiteral("샘플스타일"), TxtSmp_Style);
    lTitle28->setObjectName(QStringLiteral("lTitle28"));
    controls::sbFormRow(form, 2, 0, QStringLiteral("선염구분"), CBOYNAME);
    controls::sbFormRow(form, 2, 1, QStringLiteral("COLOR"), TXTCOLOR);
    controls::sbFormRow(form, 2, 2, QStringLiteral("MILANGE"), TXTMI);
    controls::sbFormRow(form, 2, 3, QStringLiteral("기타명칭"), TXTETC);
    controls::sbFormRow(form, 3, 0, QStringLiteral("영업팀"), cboTEAM_NAME);
    controls::sbFormRow(form, 3, 1, QStringLiteral("바이어"), TXTBUY_NAME);
    controls::sbFormRow(form, 3, 2, QStringLiteral("DIVISION"), txtDIV_NAME);
    controls::sbFormRow(form, 3, 3, QStringLiteral("LOT NO"), TXTLOT_NO);
    form->addWidget(layouts, 4, 0, 1, 2);
    controls::sbFormRow(form, 4, 1, QStringLiteral("거래처담당자"), TXTCHARGE_MAN);
    form->addWidget(works, 4, 4, 1, 2);
    form->addWidget(CMD_EXCEL, 4, 7);
    // The code boxes share one cell, since the user works with the names beside them in the form.
    // They hold what fnProcedureText and the finders read.
    for (QWidget* w : std::initializer_list<QWidget*>{TxtCust_CODE, TXTPO_NO, cboTG_Gubun, CBOYCODE, cboTEAM_CODE, TXTBUY_CODE,
                                                      txtDIV_CODE, TXTCHARGE_CODE})
        form->addWidget(w, 5, 0);
    // Shown again only by Data_Find, once the style number reads as the sample word.
    lTitle28->setVisible(false);
    TxtSmp_Style->setVisible(false);

    // The block list beside the main grid: one column, filled by sbBlockList for the row clicked
    // and placed by sbLayoutBlocks whenever the screen is resized.
    SS1 = new fpSpread(xPanel2);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->setMaxCols(1);
    SS1->setMaxRows(1);
    SS1->SetText(1, 0, QStringLiteral("BLOCK"));
    sbSSColLock(*SS1, 1, std::nullopt);

    // Runs after SS1 exists, because it fits the column widths of both grids.
    sbSS_ColumnInit();
    sbDic_Init();
    setDrillDownOpeners({QStringLiteral("KNTQ0107_1")});

    // Customer, buyer and division (the division following its buyer), the contact under the
    // customer, the three lists.
    NameLookup customer = queries::fnCustomerLookup(TxtCust_CODE, txtCust_NAME);
    // The same condition goes to the code's change lookup below. If only one were changed, a
    // customer could be found by name and then not be found by its code.
    customer.enterCondition = [] { return QString::fromLatin1(kSellingCustomer); };
    sbNameLookup(customer);
    queries::sbCustomerChangeLookups(TxtCust_CODE, txtCust_NAME, false, QString::fromLatin1(kSellingCustomer));
    queries::sbBuyerDivisionPairs(TXTBUY_CODE, TXTBUY_NAME, txtDIV_CODE, txtDIV_NAME, 9);
    // The condition is passed as a function, so each lookup reads the customer and period as they
    // stand at that moment and not as they were when the screen was built.
    queries::sbContactLookup({TXTCHARGE_CODE, TXTCHARGE_MAN, TxtCust_CODE, [this] { return fnContactCondition(); }});
    queries::sbComboPairFollows(cboTEAM_NAME, cboTEAM_CODE, true);
    queries::sbComboPairFollows(cboTG_Gubun1, cboTG_Gubun, true);
    queries::sbComboPairFollows(CBOYNAME, CBOYCODE, true);

    // The boxes fnYarnFindWhere may draw on for milange, colour and other name. Customer and PO
    // number are among them so that those finders can be held to the yarns of the chosen style.
    yarnBoxes_ = {TXTCM, TXTNUM, TXTMI, TXTCOLOR, TXTETC, TxtCust_CODE, TXTPO_NO};
    queries::sbYarnAttrFinders({{TXTCM, YarnAttr::Kind}, {TXTNUM, YarnAttr::Count}, {TXTMI, YarnAttr::Milange}, {TXTCOLOR, YarnAttr::Colour},
                                {TXTETC, YarnAttr::Other}},
                               [this](YarnAttr a) { sbYarnFind(a); });
    // The finder button and the keys F9 and Enter all end in Data_Find, so the sample boxes are
    // shown or hidden the same way whichever was used.
    TXTSTYLE_NO->FindRequest = [this] { Data_Find(); };
    TXTSTYLE_NO->KeyDown = [this](int& key, int) { sbStyle_KeyDown(key); };
    // A number edited names another style or none: F2 from the box must not read the one found before.
    sbNameEmptiesCode(TXTSTYLE_NO, TXTPO_NO);
    TxtSmp_Style->FindRequest = [this] { Data_Find_SMP(); };
    TxtSmp_Style->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9 || key == vbKeyReturn) {
            if (key == vbKeyF9) key = 0;
            Data_Find_SMP();
        }
    };
    for (int i = 0; i < 2; ++i)
        OPTSTYLE[i]->Click = [this] {
            // Columns first, query second: rows are filled by position, and the layout value sent
            // to the procedure has already changed with the option.
            sbSS_ColumnInit();
            Data_Query();
        };
    SS->Click = [this](int, int row) { sbBlockList(row); };
    CMD_EXCEL->Click = [this] { sbExportExcel(); };
}

// Declares the columns of each finder list and the box a chosen value goes to. The field names
// must be columns of the statement the finder runs; PO_NO and STYLE_NO, for example, are the two
// that fnStyleFindWhere selects.
void KNTQ0203::sbDic_Init()
{
    // Counts the columns within one list, hence the reset to 0 before each list begins.
    int n = 0;
    const auto def = [&n](std::vector<LookupColumnDef>& list, const char* field, const char* caption, int width, QWidget* target,
                          int sort, bool key) {
        sbDic_AddDef(list, QString::fromLatin1(field), QStringLiteral("C"), QString::fromUtf8(caption), width, 0, n, target, sort, {},
                     key);
    };
    n = 0;
    def(mDicStyle, "PO_NO", "PO_NO", 0, TXTPO_NO, 0, true);
    def(mDicStyle, "STYLE_NO", "STYLE_NO", 30, TXTSTYLE_NO, 1, true);
    n = 0;
    def(mDicCM, "YARN_GROUP_NAME", "사  종", 30, TXTCM, 1, true);
    n = 0;
    def(mDicNUM, "THICK", "번  수", 30, TXTNUM, 1, true);
    n = 0;
    def(mDicMI, "MILANGE", "MILANGE", 30, TXTMI, 1, true);
    n = 0;
    // The receipt number has no target box: it is shown to help the choice, and only the style
    // number is taken over.
    def(mDicSmp, "SMP_NO", "접수번호", 30, nullptr, 1, false);
    def(mDicSmp, "STYLE_NO", "FILE_NO", 30, TxtSmp_Style, 2, true);
    n = 0;
    def(mDicColor, "COLOR", "칼라", 30, TXTCOLOR, 1, true);
    n = 0;
    def(mDicEtc, "ETC", "기타명칭", 30, TXTETC, 1, true);
}

// Rebuilds the main grid's columns for the chosen layout and leaves one blank row. Called once by
// the constructor and again on each change of the layout option.
void KNTQ0203::sbSS_ColumnInit()
{
    // Going down to no rows first discards the rows filled under the former column order; their
    // values would otherwise stand under the wrong captions.
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    mColumns.clear();
    int n = 0;
    const auto add = [&](const ColumnQ0203& c) {
        sbSS_AddColumn(mColumns, *SS, QString::fromLatin1(c.field), QString::fromUtf8(c.header), QStringLiteral("C"), {}, c.width,
                       c.length, c.decimals, c.flags, n);
    };
    for (const ColumnQ0203& c : OPTSTYLE[0]->Value() ? std::span(kByStyleQ0203) : std::span(kByYarnQ0203)) add(c);
    for (const ColumnQ0203& c : kMovesQ0203) add(c);
    SS->setMaxCols(n);
    SS->setMaxRows(1);
    sbSSClear(*SS, 0, 1);
    // Row -1 addresses the whole column, so the alignment also holds for rows added later by a
    // query.
    SS->Row = -1;
    for (std::size_t c = 0; c < std::size(kMovesQ0203); ++c) {
        if (!kMovesQ0203[c].pattern) continue;
        // Grid columns count from 1 and the table from 0, hence the + 1. The box count at index 3
        // gives 6 + 3 + 1 = 10; the four quantities are columns 10, 11, 15 and 16.
        SS->Col = kLeadQ0203 + int(c) + 1;
        SS->setTypeHAlign(ss::HAlignRight);
    }
    for (int c = 1; c <= kCols; ++c) sbSSColLock(*SS, c, std::nullopt);
    sbSSFitColWidth(*SS);
    sbSSFitColWidth(*SS1);
}

void KNTQ0203::sbCombo_Init()
{
    // The empty pair joined in front lets the user go back to no textile group, which the finders
    // read as no condition.
    sbCombo_FillPair(*cboTG_Gubun, *cboTG_Gubun1,
                     QStringLiteral(" SELECT '' AS tg_code, '' AS tg_name, 0 AS SORT_SEQ \r\n UNION \r\n"
                                    "select rtrim(tg_code), rtrim(tg_name), SORT_SEQ from mk_textile_group order by SORT_SEQ, TG_CODE"));
    sbCombo_FillPair(*cboTEAM_CODE, *cboTEAM_NAME, queries::fnSalesTeamStatement());
    sbCombo_FillPair(*CBOYCODE, *CBOYNAME,
                     queries::fnYarnGradeStatement());
    for (ComboBox* c : {CBOYCODE, CBOYNAME}) c->setListIndex(-1);
}

void KNTQ0203::sbForm_Default()
{
    sbPeriodToday(cFromDate, cToDate);
    // The code's change lookup shows its name.
    TxtCust_CODE->setText(QStringLiteral("0002"));
    // The customer's code and name are left out on purpose: emptying them here would undo the
    // default customer set just above.
    for (cText* b : {TXTSTYLE_NO, TXTPO_NO, TXTCM, TXTNUM, TXTMI, TXTBUY_CODE, TXTBUY_NAME, txtDIV_CODE, txtDIV_NAME, TXTCHARGE_CODE,
                     TXTCHARGE_MAN})
        b->setText({});
    for (ComboBox* c : {cboTG_Gubun, cboTG_Gubun1, CBOYCODE, CBOYNAME, cboTEAM_CODE, cboTEAM_NAME}) c->setListIndex(-1);
}

// When the frame's own activation reports false, nothing more is done. The opener name is the one
// given to setDrillDownOpeners in the constructor; keep the two equal.
void KNTQ0203::Form_Activate()
{
    if (!sbForm_Activate()) return;
    sbQueryOnTag(QStringLiteral("KNTQ0107_1"));
}

// The sample style is not among the boxes sbForm_Default empties, so it is cleared here. Hiding
// alone would not do: fnProcedureText sends its text whether or not the box is visible.
void KNTQ0203::Data_Insert()
{
    QueryFrame::Data_Insert();
    lTitle28->setVisible(false);
    TxtSmp_Style->setText({});
    TxtSmp_Style->setVisible(false);
}

// The eighteen values are passed by position, so their order is the procedure's parameter order
// and an empty box must still send its place. The style goes as the PO number found for it, not as
// the text typed. The textile group is not sent; it serves the finders.
QString KNTQ0203::fnProcedureText() const
{
    // Main work gives 1, samples 2, and all works an empty text. The layout by yarn over all works
    // therefore ends the statement with 2 and an empty value.
    const QString work = OPTR[0]->Value() ? QStringLiteral("1") : OPTR[1]->Value() ? QStringLiteral("2") : QString();
    const QString values[] = {cFromDate->Text(),  cToDate->Text(),    TxtCust_CODE->Text(), TXTPO_NO->Text(),
                              CBOYCODE->Text(),   TXTCM->Text(),      TXTNUM->Text(),       TXTCOLOR->Text(),
                              TXTLOT_NO->Text(),  TxtSmp_Style->Text(), cboTEAM_CODE->Text(), TXTBUY_CODE->Text(),
                              txtDIV_CODE->Text(), TXTMI->Text(),     TXTETC->Text(),       TXTCHARGE_CODE->Text(),
                              OPTSTYLE[0]->Value() ? QStringLiteral("1") : QStringLiteral("2"), work};
    QStringList quoted;
    // Every value is trimmed and passed through fnSqlStr, as several come from boxes the user
    // types in freely.
    for (const QString& v : values) quoted << fnSqlStr(v.trimmed());
    return QStringLiteral(" EXEC KNTQ0203\r\n") + quoted.join(QStringLiteral(", ")) + QStringLiteral("\r\n");
}

void KNTQ0203::resizeEvent(QResizeEvent* event)
{
    // The frame goes first, because sbLayoutBlocks derives the place of SS1 from the size SS has
    // after it.
    QueryFrame::resizeEvent(event);
    sbLayoutBlocks();
}

// Keeps SS1 to the right of SS and as high as it.
void KNTQ0203::sbLayoutBlocks()
{
    const int ssWidth = controls::pixelsToTwips(SS->width()), ssHeight = controls::pixelsToTwips(SS->height());
    if (ssWidth < 0 || ssHeight < 0) return;
    // 45 is the left edge of SS, the gridLeft of frameShapeQ0203, and 90 the gap between the
    // grids. An SS 10000 twips wide puts SS1 at 10135. A change to gridLeft must be repeated here.
    controls::setTwips(SS1, ssWidth + 45 + 90, kGridTop, kBlockWidth, ssHeight);
    sbSSFitColWidth(*SS1);
}

// Opens the finder list of the attribute asked for. The condition is built at this moment, so it
// reflects what the other yarn boxes hold now.
void KNTQ0203::sbYarnFind(YarnAttr asked)
{
    switch (asked) {
    case YarnAttr::Kind:
        fnCodeFindMulti(mDicCM, QStringLiteral("자료찾기"), QStringLiteral("A"), fnYarnFindWhere(asked), QStringLiteral("A"), 0, false,
                        QStringLiteral("E"), 1);
        break;
    case YarnAttr::Count:
        fnCodeFindMulti(mDicNUM, QStringLiteral("자료찾기"), QStringLiteral("A"), fnYarnFindWhere(asked), QStringLiteral("A"), 0, true,
                        QStringLiteral("E"), 0);
        break;
    case YarnAttr::Milange:
        fnCodeFindMulti(mDicMI, QStringLiteral("자료찾기"), QStringLiteral("A"), fnYarnFindWhere(asked), QStringLiteral("A"), 0, true,
                        QStringLiteral("E"), 1);
        break;
    case YarnAttr::Colour:
        fnCodeFindMulti(mDicColor, QStringLiteral("자료찾기"), QStringLiteral("A"), fnYarnFindWhere(asked), QStringLiteral("A"), 0, true,
                        QStringLiteral("E"), 1);
        break;
    case YarnAttr::Other:
        fnCodeFindMulti(mDicEtc, QStringLiteral("자료찾기"), QStringLiteral("A"), fnYarnFindWhere(asked), QStringLiteral("A"), 0, true,
                        QStringLiteral("E"), 1);
        break;
    }
}

QString KNTQ0203::fnYarnFindWhere(YarnAttr asked) const
{
    // The yarn kind lists every kind and the count the counts of its kind; milange, colour and
    // other name each the values beginning with the kind and with what its own box holds, of the
    // count and (through the style yarns) of the customer and style: the other two of the three
    // narrow none of them, so a colour typed leaves the milange's list whole.
    switch (asked) {
    case YarnAttr::Kind: return queries::fnYarnFindWhere({}, asked, {});
    // Only the kind box is handed over, so neither customer nor style can narrow the counts
    // offered.
    case YarnAttr::Count: return queries::fnYarnFindWhere({.kind = TXTCM}, asked, {YarnAttr::Kind});
    case YarnAttr::Milange:
    case YarnAttr::Colour:
    case YarnAttr::Other: return queries::fnYarnFindWhere(yarnBoxes_, asked, {YarnAttr::Count}, {YarnAttr::Kind, asked});
    }
    return {};
}

// Builds the finder's FROM part as a derived table, with a condition added only for a box that is
// filled. The style text matches anywhere in the number: 12 finds both 120 and A12.
QString KNTQ0203::fnStyleFindWhere() const
{
    QString where = QStringLiteral(" WHERE 1 = 1");
    const QString customer = trimmedText(TxtCust_CODE), group = cboTG_Gubun->Text().trimmed(), style = trimmedText(TXTSTYLE_NO);
    if (!customer.isEmpty()) where += QStringLiteral(" AND J.COM_CODE = ") + fnSqlStr(customer);
    // The group sits on a left-joined table, so once it is set, styles without a worksheet drop
    // out: their group is null and equals nothing. For the sample word the condition is left out
    // altogether.
    if (style != kSample && !group.isEmpty()) where += QStringLiteral(" AND B.TG_CODE = ") + fnSqlStr(group);
    if (!style.isEmpty()) where += QStringLiteral(" AND J.STYLE_NO LIKE '%") + fnSqlLikeText(style) + QStringLiteral("%'");
    // A style once, however many worksheets it has.
    return QStringLiteral(" FROM (SELECT DISTINCT J.PO_NO, J.STYLE_NO FROM MK_JSTYLE J"
                          " LEFT JOIN TSL15 A ON A.CODE = J.COM_CODE"
                          " LEFT JOIN MK_WORKSHEET B ON B.PO_NO = J.PO_NO AND B.COM_CODE = J.COM_CODE"
                          " LEFT JOIN MK_TEXTILE_GROUP C ON C.TG_CODE = B.TG_CODE"
                          " LEFT JOIN MK_BUYER D ON D.BUY_CODE = J.BUY_CODE"
                          " LEFT JOIN MK_DIVISION E ON E.BUY_CODE = J.BUY_CODE AND E.DIV_CODE = J.DIV_CODE")
        + where + QStringLiteral(") MK_JSTYLE");
}

// Looks the typed style up among the customer's styles, opens the finder, then adjusts the sample
// boxes to the style number that results.
void KNTQ0203::Data_Find()
{
    const QString customer = trimmedText(TxtCust_CODE), group = cboTG_Gubun->Text().trimmed(), style = trimmedText(TXTSTYLE_NO);
    // Counts the conditions by the same rules as fnStyleFindWhere, the sample exception included.
    // Only whether there is one matters: customer and group together give 2, and the finder is
    // still passed 1.
    const int narrowing = (customer.isEmpty() ? 0 : 1) + (style != kSample && !group.isEmpty() ? 1 : 0);
    // With a customer chosen only its styles are looked up: a style number of another customer
    // would join the one customer with the other's style.
    fnCodeToName(*TXTPO_NO, *TXTSTYLE_NO, QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"), QStringLiteral("STYLE_NO"), 2,
                 customer.isEmpty() ? QString() : QStringLiteral("COM_CODE = ") + fnSqlStr(customer), true);
    fnCodeFindMulti(mDicStyle, QStringLiteral("자료찾기"), QStringLiteral("MK_JSTYLE"), fnStyleFindWhere(), QStringLiteral("A"), 0, true,
                    QStringLiteral("E"), narrowing > 0 ? 1 : 0);
    // The box is read afresh, since the lookup and the finder may have changed it after the text
    // above was taken. Leaving samples also empties the sample style, which would otherwise stay
    // in the query unseen.
    const bool sample = trimmedText(TXTSTYLE_NO) == kSample;
    lTitle28->setVisible(sample);
    if (!sample) TxtSmp_Style->setText({});
    TxtSmp_Style->setVisible(sample);
}

// F9 is used up by setting the key to 0. Enter keeps its code, so whatever handles the key
// afterwards still receives it.
void KNTQ0203::sbStyle_KeyDown(int& key)
{
    if (key == vbKeyF9) {
        key = 0;
        Data_Find();
    } else if (key == vbKeyReturn) {
        Data_Find();
    }
}

// The counterpart of fnStyleFindWhere for samples. The request table is joined inwards, so a
// sample without any request is not offered, even with no group chosen.
QString KNTQ0203::fnSampleFindWhere() const
{
    QString where = QStringLiteral(" WHERE 1 = 1");
    const QString customer = trimmedText(TxtCust_CODE), group = cboTG_Gubun->Text().trimmed(), style = trimmedText(TxtSmp_Style);
    if (!customer.isEmpty()) where += QStringLiteral(" AND S.COM_CODE = ") + fnSqlStr(customer);
    if (!group.isEmpty()) where += QStringLiteral(" AND A.TG_CODE = ") + fnSqlStr(group);
    if (!style.isEmpty()) where += QStringLiteral(" AND S.STYLE_NO LIKE '%") + fnSqlLikeText(style) + QStringLiteral("%'");
    // A sample once, however many requests it has.
    return QStringLiteral(" FROM (SELECT DISTINCT S.SMP_NO, S.STYLE_NO FROM SMP_MAIN S JOIN SMP_REQ A ON A.SMP_NO = S.SMP_NO"
                          " LEFT JOIN MK_TEXTILE_GROUP C ON C.TG_CODE = A.TG_CODE"
                          " LEFT JOIN MK_BUYER D ON D.BUY_CODE = S.BUY_CODE"
                          " LEFT JOIN MK_DIVISION E ON E.BUY_CODE = S.BUY_CODE AND E.DIV_CODE = S.DIV_CODE")
        + where + QStringLiteral(") SMP_MAIN");
}

void KNTQ0203::Data_Find_SMP()
{
    const QString customer = trimmedText(TxtCust_CODE), group = cboTG_Gubun->Text().trimmed();
    const int narrowing = (customer.isEmpty() ? 0 : 1) + (group.isEmpty() ? 0 : 1);
    fnCodeFindMulti(mDicSmp, QStringLiteral("자료찾기"), QStringLiteral("SMP_MAIN"), fnSampleFindWhere(), QStringLiteral("A"), 1, true,
                    QStringLiteral("E"), narrowing > 0 ? 1 : 0);
}

// Limits the contacts to the chosen customer and to PO numbers with receipts in the period, both
// end dates included. With no customer the comparison remains, against an empty code.
QString KNTQ0203::fnContactCondition() const
{
    return QStringLiteral("COM_CODE = ") + fnSqlStr(trimmedText(TxtCust_CODE))
        + QStringLiteral(" AND PO_NO IN (SELECT PO_NO FROM MK_YARN_IPHA_MAIN WHERE IPHA_DATE BETWEEN ") + fnSqlStr(cFromDate->Text())
        + QStringLiteral(" AND ") + fnSqlStr(cToDate->Text()) + QStringLiteral(")");
}

// Selects the block names of the receipt lines behind one grid row. A missing PO number or source
// is stored as null but reaches this method as an empty text, so both columns are coalesced to
// compare equal.
QString KNTQ0203::fnBlockListStatement(const QString& po, const QString& customer, const QString& yarn, const QString& source,
                                       const QString& lot, const QString& date)
{
    return QStringLiteral("SELECT RTRIM(B.BL_NAME) FROM MK_YARN_IPHA A"
                          " JOIN MK_YARN_IPHA_MAIN A1 ON A1.IPHA_DATE = A.IPHA_DATE AND A1.IPHA_NO = A.IPHA_NO"
                          " LEFT JOIN MK_BLOCK B ON B.CG_CODE = A.CG_CODE AND B.BL_CODE = A.BL_CODE"
                          " WHERE COALESCE(A1.PO_NO, '') = ")
        + fnSqlStr(po) + QStringLiteral(" AND A1.COM_CODE = ") + fnSqlStr(customer) + QStringLiteral(" AND A.YARN_CODE = ")
        + fnSqlStr(yarn) + QStringLiteral(" AND COALESCE(A.IPGO_COM, '') = ") + fnSqlStr(source) + QStringLiteral(" AND A.LOT_NO = ")
        + fnSqlStr(lot) + QStringLiteral(" AND A.IPHA_DATE = ") + fnSqlStr(date)
        // the receipt lines in the order of their key, the same on both backends and after an edit
        + QStringLiteral(" ORDER BY A.IPHA_NO, A.WS_SERL, A.CG_CODE, A.BL_CODE");
}

// Fills SS1 with the blocks of the clicked row. Header clicks and total rows are turned away
// first, as they do not stand for one receipt.
void KNTQ0203::sbBlockList(int row)
{
    if (row < 1 || row > SS->MaxRows()) return;
    const auto cell = [this, row](int c) { return SS->GetText(c, row).trimmed(); };
    // The grand total carries its label in column 2 and leaves the customer code empty, while the
    // other totals repeat the code and need the next check.
    if (cell(1).isEmpty()) return;                             // the grand total, an empty row
    // A subtotal has its label in column 5; a customer total has its label in column 3, which
    // leaves column 5 empty.
    if (cell(5).isEmpty() || cell(5) == kSubtotal) return;     // subtotal and customer total rows
    // All six arguments are texts, so a swapped pair would still compile. They are PO number,
    // customer, yarn, source, lot and receipt date, from columns that hold under both layouts.
    const QString sql = fnBlockListStatement(cell(17), cell(1), cell(4), cell(7), cell(6), cell(9));
    // A list that cannot be read is told, and SS1 keeps the blocks it showed.
    if (!fnOpenQuery(sql)) return;
    db::DbSession& db = *session();
    // Drops the former row's blocks before the new ones arrive; when nothing is found, one blank
    // row remains.
    SS1->setMaxRows(0);
    if (db.EOF()) {
        SS1->setMaxRows(1);
    } else {
        // Rows are sized from the record count, and the loop also stops at the end of the records,
        // so a count that is too high leaves blank rows but reads nothing past the end.
        const int n = int(db.RecordCount());
        SS1->setMaxRows(n);
        db.MoveFirst();
        for (int i = 1; i <= n && !db.EOF(); ++i, db.MoveNext()) SS1->SetText(1, i, db.GData(0));
    }
    db.MClose();
}

// Exports the main grid with its headers; the block list in SS1 is not part of it.
bool KNTQ0203::sbExportExcel()
{
    SSExport e;
    e.name = shape().exportName;
    e.withHeaders = true;
    e.noName = gsMsgSaveCancelled();
    return fnSSExportButton(*SS, e);
}

void KNTQ0203::fnDataSSQuery()
{
    // A query that cannot be opened returns before the grid is touched. One that finds nothing
    // goes on with an empty list, so sbFillRows replaces the former result.
    if (!fnOpenQuery(fnProcedureText())) return;
    db::DbSession& db = *session();
    std::vector<QStringList> rows;
    if (!db.EOF()) {
        db.MoveFirst();
        // Counted wide: a year of receipt lines passes 32,767 rows.
        const long long count = db.RecordCount();
        // A negative count is raised to 0 first: -1 turned into an unsigned size would ask for an
        // impossible amount of memory.
        rows.reserve(std::size_t(std::max(0LL, count)));
        for (; !db.EOF(); db.MoveNext()) {
            QStringList f;
            f.reserve(kCols);
            for (int c = 0; c < kCols; ++c) f << db.GData(c);
            rows.push_back(std::move(f));
        }
    }
    // The rows are copied out by now, so the result is closed before the slower work of totalling
    // and filling begins.
    db.MClose();
    sbFillRows(std::move(rows));
}

// Describes the total rows to the subtotal tools. Fields count from 0 here, one less than the grid
// column: labelField 4 is column 5.
gridtools::SubtotalShape KNTQ0203::fnTotalsShape()
{
    // A subtotal per customer and group value (value 2), a total per customer, the grand total;
    // the customer's change closes the open group first (the customer level holds the group's).
    gridtools::SubtotalShape shape;
    const QColor black(0, 0, 0);
    // Levels run from inner to outer. Customer 0002 with two rows of style A and one of B gives A,
    // A, subtotal, B, subtotal, customer total. The customer is part of the inner key so that one
    // style under two customers is not merged. Colour ends at field 15, the return weight; field
    // 16 is hidden.
    shape.levels = {
        {.keys = {0, 2}, .label = kSubtotal, .labelField = 4, .repeatFields = {0, 1, 2}, .back = QColor(230, 230, 230), .fore = black,
         .colourFrom = 2, .paintTo = 15, .centre = false},
        {.keys = {0}, .label = kCustomerTotal, .labelField = 2, .repeatFields = {0, 1}, .back = QColor(220, 220, 220), .fore = black,
         .colourFrom = 1, .paintTo = 15, .centre = false},
    };
    shape.grandRow = gridtools::SubtotalLevel{
        .label = kGrandTotal, .labelField = 1, .back = QColor(210, 210, 210), .fore = black, .colourFrom = 0, .paintTo = 15, .centre = false};
    // Sums of the values as received, shown as the data rows show them.
    for (std::size_t c = 0; c < std::size(kMovesQ0203); ++c)
        if (kMovesQ0203[c].pattern)
            shape.measures.push_back({.field = kLeadQ0203 + int(c),
                                     .decimals = kMovesQ0203[c].decimals,
                                     .pattern = QString::fromLatin1(kMovesQ0203[c].pattern)});
    // The sums above fall on fields 9, 10, 14 and 15, the six leading columns plus the table
    // index. The width covers the hidden fields too.
    shape.width = kCols;
    return shape;
}

// Turns the raw records into data and total rows and puts them in the grid. Summing must come
// before formatting, since a text such as 1,234.50 is no longer a plain number.
void KNTQ0203::sbFillRows(std::vector<QStringList> rows)
{
    // Built once and kept: it depends on the returns table and fixed positions, not on the layout
    // option, as both layouts put the group value in field 2.
    static const gridtools::SubtotalShape shape = fnTotalsShape();
    gridtools::SubtotalTable table = gridtools::fnSubtotalTable(rows, shape);
    rows.clear();
    // The data rows' quantities as the office reads them; the sums were taken from the values.
    for (gridtools::SubtotalTableRow& r : table.rows) {
        // Level 0 marks a data row. Total rows already carry their sums in the pattern and must
        // not be formatted a second time.
        if (r.level != 0) continue;
        for (const gridtools::SubtotalMeasure& m : shape.measures) r.fields[m.field] = fnFormatPatternText(r.fields[m.field], m.pattern);
    }
    gridtools::sbSubtotalFill(*SS, shape, table); // shown, not drawing, while it fills
}

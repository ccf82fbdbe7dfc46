/*
 * Runs a query screen: a panel of conditions, a grid of yarn use rows with subtotals, and a jump
 * from a row to its invoice. The constructor builds the boxes and hangs the finders on them;
 * finders leave codes in hidden boxes, and fnConditions gathers those codes and the typed texts
 * for the statement. fnDataSSQuery checks the dates, opens the statement and hands the records to
 * sbFillGrid. The order option ties the parts together, as it sets two column captions and also
 * goes into the statement, so a change of it empties the grid and queries again.
 */
#include "queries/samples/KNTQ02250.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/form_boxes.h"
#include "controls/keycodes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "fabric/invoices/invoice_open.h"
#include "gridtools/excel_export.h"
#include "gridtools/navigator/nav_screen.h"
#include "gridtools/number_text.h"
#include "gridtools/progress_box.h"
#include "gridtools/subtotals.h"
#include "queries/samples/sample_grids.h"

using queries::YarnAttr;

namespace {

const QString kStyleHeader = QStringLiteral("STYLE NO");
const QString kReceiptHeader = QStringLiteral("샘플 접수번호");

queries::QueryFrameShape frameShape()
{
    queries::QueryFrameShape s;
    s.panelHeight = 1740;
    s.gridLeft = 90;
    s.gridWidthMargin = 225;
    s.navigator = false;
    s.exportName = QStringLiteral(" 본작업 원사 샘플 사용 내역 조회");
    s.waitBox = true;
    return s;
}

// header, width (0 hidden), alignment
struct Column {
    const char* header;
    double width;
    int align;
};
// Entry c - 1 describes grid column c. The order has to match the fields of the filled rows, and
// SS_DblClick reads columns 1 to 4 by number. The first three have width 0 and so are hidden, but
// they still hold their texts. A missing entry would compile as width 0 and leave its column
// hidden.
constexpr Column kColumnsQ02250[KNTQ02250::kCols] = {
    {"CHUL_YYMM", 0, ss::HAlignLeft},   {"BOOK_NO", 0, ss::HAlignLeft},        {"PAPER_NO", 0, ss::HAlignLeft},
    {"일자", 9.75, ss::HAlignCenter},   {"거래처", 14.83, ss::HAlignCenter},   {"BUYER", 11.83, ss::HAlignCenter},
    {"STYLE NO", 13.83, ss::HAlignCenter}, {"샘플 접수번호", 14, ss::HAlignCenter}, {"담당자", 8.5, ss::HAlignCenter},
    {"원사명", 16.5, ss::HAlignLeft},   {"중량", 11.33, ss::HAlignRight},      {"원단명", 20.62, ss::HAlignLeft},
    {"절수", 6.12, ss::HAlignRight},    {"사용량(KG)", 10, ss::HAlignRight},
};

} // namespace

// The order of the steps matters: the boxes must exist before the layout and the lookups take
// their pointers, and an order option must be set before sbSS_ColumnInit reads it. The Click
// handlers come near the end, so setting the default options above cannot start a query.
KNTQ02250::KNTQ02250() : QueryFrame(QStringLiteral("KNTQ02250"), QStringLiteral("본작업 원사 샘플 사용 내역 조회"), frameShape())
{
    QWidget* top = xPanel1;
    cFromDate = conditionDate("cFromDate");
    cToDate = conditionDate("cToDate");
    txtCust_NAME = conditionText("txtCust_NAME");
    TxtCust_CODE = conditionText("TxtCust_CODE", true);
    TXTSTYLE_NO = conditionText("TXTSTYLE_NO");
    TXTPO_NO = conditionText("TXTPO_NO", true);
    TXTCM = conditionText("TXTCM");
    TXTNUM = conditionText("TXTNUM");
    TXTCOLOR = conditionText("TXTCOLOR");
    TXTMI = conditionText("TXTMI");
    CBOYNAME = conditionCombo("CBOYNAME");
    CBOYCODE = conditionCombo("CBOYCODE", false, true);
    TXTETC = conditionText("TXTETC");
    TXTLOT_NO = conditionText("TXTLOT_NO");
    TXTBUY_NAME = conditionText("TXTBUY_NAME");
    TXTBUY_CODE = conditionText("TXTBUY_CODE", true);
    txtDIV_NAME = conditionText("txtDIV_NAME");
    txtDIV_CODE = conditionText("txtDIV_CODE", true);
    for (cText* b : {txtCust_NAME, TXTSTYLE_NO, TXTCM, TXTNUM, TXTCOLOR, TXTMI, TXTETC, TXTBUY_NAME, txtDIV_NAME}) b->setIsdicbtn(true);

    // Fills the caller's array from index 0, one button per caption, without knowing the array's
    // size: OPTR has room for 3 and OPTSTYLE for 2, so a further caption needs a larger array in
    // the header. Names are built from the index, so the second button of OPTR is "OPTR_1".
    const auto options = [top](const char* frame, OptionButton** buttons, std::initializer_list<const char*> captions, const char* name) {
        auto* box = new QWidget(top);
        box->setObjectName(QString::fromLatin1(frame));
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        int i = 0;
        for (const char* c : captions) {
            buttons[i] = new OptionButton(box);
            buttons[i]->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
            buttons[i]->setText(QString::fromUtf8(c));
            row->addWidget(buttons[i]);
            ++i;
        }
        return box;
    };
    QWidget* works = options("picOPTR", OPTR, {"본작업", "샘플", "전체"}, "OPTR");
    QWidget* orders = options("fraSTYLE", OPTSTYLE, {"스타일별", "샘플 접수번호별"}, "OPTSTYLE");
    OPTR[1]->setValue(true);
    OPTSTYLE[0]->setValue(true);
    CMD_EXCEL = new CommandButton(top);
    CMD_EXCEL->setObjectName(QStringLiteral("CMD_EXCEL"));
    CMD_EXCEL->setText(QStringLiteral("엑셀보내기"));

    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 8, 12, 8);
    controls::sbFormRow(form, 0, 0, QStringLiteral("조회기간"), fnPeriodBox(cFromDate, cToDate));
    controls::sbFormRow(form, 0, 1, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    controls::sbFormRow(form, 1, 0, QStringLiteral("사  종"), TXTCM);
    controls::sbFormRow(form, 1, 1, QStringLiteral("번  수"), TXTNUM);
    controls::sbFormRow(form, 1, 2, QStringLiteral("COLOR"), TXTCOLOR);
    controls::sbFormRow(form, 1, 3, QStringLiteral("MELANGE"), TXTMI);
    controls::sbFormRow(form, 2, 0, QStringLiteral("선염구분"), CBOYNAME);
    controls::sbFormRow(form, 2, 1, QStringLiteral("기타명칭"), TXTETC);
    controls::sbFormRow(form, 2, 2, QStringLiteral("LOT NO"), TXTLOT_NO);
    form->addWidget(works, 2, 6, 1, 2);
    form->addWidget(orders, 3, 0, 1, 2);
    controls::sbFormRow(form, 3, 1, QStringLiteral("바이어"), TXTBUY_NAME);
    controls::sbFormRow(form, 3, 2, QStringLiteral("담당자"), txtDIV_NAME);
    form->addWidget(CMD_EXCEL, 3, 7);
    // The code boxes share one cell because the user does not work in them; they are also left out
    // of the tab chain below.
    for (QWidget* w : std::initializer_list<QWidget*>{TxtCust_CODE, TXTPO_NO, CBOYCODE, TXTBUY_CODE, txtDIV_CODE}) form->addWidget(w, 4, 0);
    sbTabChain({cFromDate, cToDate, txtCust_NAME, TXTSTYLE_NO, TXTCM, TXTNUM, TXTCOLOR, TXTMI, CBOYNAME, TXTETC, TXTLOT_NO, TXTBUY_NAME,
                txtDIV_NAME, CMD_EXCEL});

    SS->setMaxCols(kCols);
    for (int c = 1; c <= kCols; ++c) {
        const Column& k = kColumnsQ02250[c - 1];
        SS->SetText(c, 0, QString::fromUtf8(k.header));
        // A width of 0 is not set as a width; it only makes the next line hide the column.
        if (k.width > 0) SS->setColWidth(c, k.width);
        sbSSColHidden(*SS, c, k.width <= 0);
        SS->Col = c;
        SS->Row = -1;
        SS->setTypeHAlign(k.align);
        sbSSColLock(*SS, c, std::nullopt);
    }
    sbSS_ColumnInit();
    sbYarnDic_Init();

    // The customer, buyer and the customer's contacts as its styles name them; the customer's
    // styles, refused before a customer.
    sbNameLookup(queries::fnCustomerLookup(TxtCust_CODE, txtCust_NAME));
    sbNameLookup(queries::fnBuyerLookup(TXTBUY_CODE, TXTBUY_NAME));
    queries::sbSampleContactLookup(txtDIV_CODE, txtDIV_NAME, TxtCust_CODE);
    queries::StylePair style{.customerCode = TxtCust_CODE, .customerName = txtCust_NAME, .style = TXTSTYLE_NO, .po = TXTPO_NO};
    style.narrowCodeHeader = QStringLiteral("PO 코드 "); // Enter's finder heads its hidden PO column as the find button's
    // This screen has no fabric group to narrow the styles by, hence the null pointer.
    style.where = queries::fnSampleStyleWhere(TxtCust_CODE, nullptr);
    queries::sbStylePair(style);
    {
        // the style box answers Enter alone: its finder opens from the button only
        const auto keyDown = TXTSTYLE_NO->KeyDown;
        // This must follow sbStylePair, because it wraps the handler found on the box at that
        // moment. The old handler is captured by value; reading it through the box would make the
        // new one call itself. F9 ends here and other keys go on to the old handler.
        TXTSTYLE_NO->KeyDown = [keyDown](int& key, int shift) {
            if (key == vbKeyF9) return;
            if (keyDown) keyDown(key, shift);
        };
    }
    queries::sbComboPairFollows(CBOYNAME, CBOYCODE, true);

    // The boxes are matched by position, with melange before colour, unlike the order on the
    // panel. All are cText pointers, so two swapped entries would still compile.
    yarnBoxes_ = {TXTCM, TXTNUM, TXTMI, TXTCOLOR, TXTETC, TxtCust_CODE, TXTPO_NO};
    queries::sbYarnAttrFinders({{TXTCM, YarnAttr::Kind}, {TXTNUM, YarnAttr::Count}, {TXTMI, YarnAttr::Milange}, {TXTCOLOR, YarnAttr::Colour},
                                {TXTETC, YarnAttr::Other}},
                               [this](YarnAttr a) { fnTrapped([&] { sbYarnFind(a); }); });
    for (OptionButton* o : OPTSTYLE)
        o->Click = [this] {
            // The grid is emptied before the query runs. If a wrong date stops the query, no rows
            // in the old order are left standing under the new captions.
            sbSS_ColumnInit();
            Data_Query();
        };
    CMD_EXCEL->Click = [this] { sbExportExcel(); };
    SS->DblClick = [this](int col, int row) { fnTrapped([&] { SS_DblClick(col, row); }); };
}

// Each yarn box gets a finder list of a single column, with the box itself as the target. That is
// why the counter n can start at 0 on every call.
void KNTQ02250::sbYarnDic_Init()
{
    const auto def = [](std::vector<LookupColumnDef>& list, const char* field, const char* caption, QWidget* target) {
        int n = 0;
        sbDic_AddDef(list, QString::fromLatin1(field), QStringLiteral("C"), QString::fromUtf8(caption), 30, 0, n, target, 1, {}, true);
    };
    def(mDicCM, "YARN_GROUP_NAME", "사  종", TXTCM);
    def(mDicNUM, "THICK", "번  수", TXTNUM);
    def(mDicMI, "MILANGE", "MELANGE", TXTMI);
    def(mDicColor, "COLOR", "칼라", TXTCOLOR);
    def(mDicEtc, "ETC", "기타명칭", TXTETC);
}

// The narrowing is not the same in both directions. With a melange and a colour filled in, the
// colour finder is narrowed by the melange, but the melange finder ignores the colour. The count
// is given the kind box alone, so customer and style cannot reach it.
QString KNTQ02250::fnYarnFindWhere(YarnAttr asked) const
{
    switch (asked) {
    case YarnAttr::Kind: return queries::fnYarnFindWhere({}, asked, {});
    case YarnAttr::Count: return queries::fnYarnFindWhere({.kind = TXTCM}, asked, {YarnAttr::Kind});
    case YarnAttr::Colour: return queries::fnYarnFindWhere(yarnBoxes_, asked, {YarnAttr::Milange, YarnAttr::Other});
    case YarnAttr::Milange: return queries::fnYarnFindWhere(yarnBoxes_, asked, {YarnAttr::Other});
    case YarnAttr::Other: return queries::fnYarnFindWhere(yarnBoxes_, asked, {YarnAttr::Milange});
    }
    return {};
}

// The condition text is built at the moment of asking, so it follows what the boxes hold now. The
// column list and the condition must belong to the same attribute, as the list decides which box
// takes the choice.
void KNTQ02250::sbYarnFind(YarnAttr asked)
{
    std::vector<LookupColumnDef>* defs = nullptr;
    switch (asked) {
    case YarnAttr::Kind: defs = &mDicCM; break;
    case YarnAttr::Count: defs = &mDicNUM; break;
    case YarnAttr::Milange: defs = &mDicMI; break;
    case YarnAttr::Colour: defs = &mDicColor; break;
    case YarnAttr::Other: defs = &mDicEtc; break;
    }
    // The kind's choice moves the focus on; the others keep it in their box.
    fnCodeFindMulti(*defs, QStringLiteral("자료찾기"), QStringLiteral("A"), fnYarnFindWhere(asked), QStringLiteral("A"), 0,
                    asked != YarnAttr::Kind, QStringLiteral("H"), 0);
}

void KNTQ02250::sbSS_ColumnInit()
{
    // Going through 0 rows drops the old contents; setting 1 directly would keep the first row's
    // texts.
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    const bool byStyle = OPTSTYLE[0]->Value();
    // Only the captions change places here. The same option reaches the statement as byStyle,
    // while sbFillGrid is not told of it, so the records must already arrive in the matching
    // column order.
    SS->SetText(7, 0, byStyle ? kStyleHeader : kReceiptHeader);
    SS->SetText(8, 0, byStyle ? kReceiptHeader : kStyleHeader);
    sbSSFitColWidth(*SS);
}

void KNTQ02250::sbCombo_Init()
{
    sbCombo_FillPair(*CBOYCODE, *CBOYNAME,
                     queries::fnYarnGradeStatement());
    // No grade is chosen after the fill, so the first entry does not become a condition unnoticed.
    for (ComboBox* c : {CBOYCODE, CBOYNAME}) c->setListIndex(-1);
}

void KNTQ02250::sbForm_Default()
{
    sbPeriodToday(cFromDate, cToDate);
    // Codes are emptied together with their names. The statement takes customer, style, buyer and
    // contact from the hidden codes, so a code left behind would go on narrowing the query under
    // an empty name box. The order option is not reset, and the captions therefore stay right.
    for (cText* b : {txtCust_NAME, TxtCust_CODE, TXTSTYLE_NO, TXTPO_NO, TXTCM, TXTNUM, TXTCOLOR}) b->setText({});
    for (ComboBox* c : {CBOYNAME, CBOYCODE}) c->setListIndex(-1);
    for (cText* b : {TXTMI, TXTETC, TXTLOT_NO, TXTBUY_CODE, TXTBUY_NAME, txtDIV_CODE, txtDIV_NAME}) b->setText({});
}

void KNTQ02250::Data_Query()
{
    // An empty list means the grades were not loaded or none were found, so the load is tried
    // again before the query. Resetting the index in sbCombo_Init loses nothing here, since an
    // empty list has no choice.
    if (CBOYNAME->count() == 0) fnTrapped([this] { sbCombo_Init(); });
    QueryFrame::Data_Query();
}

queries::YarnSampleUseConditions KNTQ02250::fnConditions() const
{
    queries::YarnSampleUseConditions c;
    c.from = cFromDate->Text();
    c.to = cToDate->Text();
    c.byStyle = OPTSTYLE[0]->Value();
    c.customer = TxtCust_CODE->Text();
    c.po = TXTPO_NO->Text();
    c.kind = TXTCM->Text();
    c.count = TXTNUM->Text();
    c.colour = TXTCOLOR->Text();
    c.melange = TXTMI->Text();
    c.other = TXTETC->Text();
    c.lot = TXTLOT_NO->Text();
    c.buyer = TXTBUY_CODE->Text();
    c.contact = txtDIV_CODE->Text();
    // The code counts only when a list entry is selected; otherwise an empty code is sent. The
    // name goes along as the box shows it.
    c.gradeCode = CBOYCODE->ListIndex() >= 0 ? CBOYCODE->Text() : QString();
    c.gradeName = CBOYNAME->Text();
    return c;
}

void KNTQ02250::fnDataSSQuery()
{
    // Each date as the navigator screens check theirs: the first wrong one is told.
    if (!fnSSNav_QueryStart(cFromDate->Text(), false) || !fnSSNav_QueryStart(cToDate->Text(), false)) return;
    // The wait box and the hourglass go however the query ends, before the box of a statement
    // that cannot be opened and a failure thrown on the way too.
    QueryWait wait(*this);
    if (!fnOpenQuery(queries::fnYarnSampleUseStatement(fnConditions()))) return;
    // kYuLotKey is an index counted from 0, so one more gives the number of fields: an index of 15
    // would ask for 16. A field added behind it would not be read until this count grows.
    const std::vector<QStringList> records = fnResultRows(queries::kYuLotKey + 1);
    fnProgressBox(kBoxUpdate, kBoxWait, kBoxInformation, QStringLiteral("조회중입니다."), QStringLiteral("조회된 데이타를 화면에 표시중입니다."));
    sbFillGrid(*SS, records);
}

void KNTQ02250::sbFillGrid(fpSpread& ss, const std::vector<QStringList>& records)
{
    // Drawing stays off while the rows are replaced, and both ways out below turn it on again.
    ss.setReDraw(false);
    if (records.empty()) {
        ss.setMaxRows(0);
        ss.setMaxRows(1);
        ss.setReDraw(true);
        return;
    }
    static const gridtools::SubtotalShape shape = queries::fnYarnSampleUseSubtotals();
    // Subtotals are made from the full records, before the loop cuts each row to its shown fields.
    // Cutting first would take away the fields behind kYuShown, among them any key the groups
    // need.
    gridtools::SubtotalTable table = gridtools::fnSubtotalTable(queries::fnYarnSampleUseRows(records), shape);
    for (gridtools::SubtotalTableRow& r : table.rows) {
        r.fields = r.fields.mid(0, queries::kYuShown);
        // Level 0 marks the records' own rows; level rows skip the formatting below. It comes
        // after the adding up, so the sums work on plain numbers: 1234.5 becomes "1,234.50" only
        // for display.
        if (r.level != 0) continue;
        for (int f : {queries::kYuYarnKg, queries::kYuKg}) r.fields[f] = fnFormatPatternText(r.fields[f], QStringLiteral("#,##0.00"));
    }
    ss.setMaxRows(0);
    gridtools::sbSubtotalFill(ss, shape, table);
    ss.setReDraw(true);
}

// Exports the grid as it stands, without a new query, so the captions are those last set by
// sbSS_ColumnInit. The result of fnSSExportButton is passed on.
bool KNTQ02250::sbExportExcel()
{
    SSExport e;
    e.name = shape().exportName;
    e.withHeaders = true;
    e.notSavedTitle = QStringLiteral("저장오류");
    return fnSSExportButton(*SS, e);
}

void KNTQ02250::SS_DblClick(int col, int row)
{
    (void)col; // any column of the row
    // Row 0 is the header. An empty grid still has its blank row 1, which passes this check and
    // hands over empty texts.
    if (row < 1 || row > SS->MaxRows()) return;
    SS->SetActiveCell(1, row);
    // A level row carries no invoice: the screen opens reset with the row's day where it has one.
    fabric::fnInvoiceOpen(Name(), {SS->GetText(1, row), SS->GetText(2, row), SS->GetText(3, row), SS->GetText(4, row)});
}

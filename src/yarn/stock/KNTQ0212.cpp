/*
 * Fills a block list and a box list from the statements of stock_queries.h. A query runs
 * fnDataSSQuery, which reads the blocks, adds the total row, makes the first row active and ends
 * in FNDATASSQUERY1; a click in the block list enters FNDATASSQUERY1 directly. That method takes
 * the block from the active row of SS and the conditions from fnConditions, so the boxes shown
 * follow what both hold at that moment. Form_Load fills the lists before sbForm_Default takes the
 * choice off them, and Data_Insert repeats the reset without reloading the lists.
 */
#include "yarn/stock/KNTQ0212.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/form_boxes.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/binding/fills.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/grid_heads.h"
#include "gridtools/stock_subtotals.h"
#include "platform/dialogs.h"
#include "yarn/name_lookup.h"
#include "yarn/stock/stock_settings.h"

namespace {

// The heads stand in the order of the fields of the block query, since fnDataSSQuery puts field c
// into column c + 1. The two codes have width 0 but must stay in columns 1 and 2, where
// FNDATASSQUERY1 reads the key of the chosen block.
const gridtools::GridHead kBlocks[] = {{"CG_CODE", 0}, {"BL_CODE", 0}, {"블럭명", 8.58}, {"BOX수", 5.5}, {"중량계", 9.08}};
// Eleven heads for the eleven fields FNDATASSQUERY1 reads per box. A column added here also needs
// a field in the query and a change of each 11 in the loops and in the colourRow call.
const gridtools::GridHead kBoxes[] = {
    {"거래처", 6.62}, {"STYLE NO", 17}, {"원사명", 20.87}, {"LOT NO", 11.25}, {"입고처", 6.12}, {"BRAND", 9.75},
    {"중량(Kg)", 8},  {"해솔", 3.62, true}, {"잔사", 3.75}, {"장기", 3.37, true}, {"입고일", 9.75},
};

// Returns nothing, so a caller that returns nothing either can tell the error and leave in one
// statement, "return failed(...)".
void failed(const QString& error)
{
    platform::Dialogs::current().msgBox(QStringLiteral("조회중 에러가 발생하여 실행하지 못했습니다.     \r\n\r\n") + error,
                                        platform::MB_EXCLAMATION, QStringLiteral("조회실패"));
}

// The corners of the block (Row, Col, Row2, Col2) are set first, then BlockMode makes the colour
// apply to the whole block instead of one cell. It is switched off again so that later settings on
// the grid do not hit this row.
void colourRow(fpSpread& ss, int row, int cols, const QColor& c)
{
    ss.Row = ss.Row2 = row;
    ss.Col = 1;
    ss.Col2 = cols;
    ss.BlockMode = true;
    ss.setBackColor(c);
    ss.BlockMode = false;
}

} // namespace

// Creates the boxes, lays them out, shapes the grids and wires the events, in that order, because
// the layout and the handlers need the boxes to exist. The combo lists stay empty until Form_Load.
KNTQ0212::KNTQ0212() : Screen(QStringLiteral("KNTQ0212"))
{
    setCaption(QStringLiteral("원사 창고 재고 조회"));
    setOfferedButtons({BTN_QUERY, BTN_INSERT, BTN_EXIT});
    auto* top = new xPanel(this);
    top->setObjectName(QStringLiteral("xPanel1"));
    auto* bottom = new xPanel(this);
    bottom->setObjectName(QStringLiteral("xPanel2"));
    // A visible box gets the find button; a hidden one holds a code the user never types, so it
    // goes without.
    const auto text = [top](const char* name, bool hidden = false) {
        cText* b = controls::fnConditionText(top, name, hidden);
        if (!hidden) b->setIsdicbtn(true);
        return b;
    };
    const auto combo = [top](const char* name, bool hidden = false) { return controls::fnConditionCombo(top, name, false, hidden); };
    CBOCG_NAME = combo("CBOCG_NAME");
    CBOCG_CODE = combo("CBOCG_CODE", true);
    txtCust_NAME = text("txtCust_NAME");
    TxtCust_CODE = text("TxtCust_CODE", true);
    TXTSTYLE_NO = text("TXTSTYLE_NO");
    TXTPO_NO = text("TXTPO_NO", true);
    CBOTEAM_NAME = combo("CBOTEAM_NAME");
    CBOTEAM_CODE = combo("CBOTEAM_CODE", true);
    TXTBUY_NAME = text("TXTBUY_NAME");
    TXTBUY_CODE = text("TXTBUY_CODE", true);
    TXTDIV_NAME = text("TXTDIV_NAME");
    TXTDIV_CODE = text("TXTDIV_CODE", true);
    auto* form = new QGridLayout(top);
    form->setContentsMargins(12, 8, 12, 8);
    controls::sbFormRow(form, 0, 0, QStringLiteral("창 고 명"), CBOCG_NAME);
    controls::sbFormRow(form, 0, 1, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("STYLE NO"), TXTSTYLE_NO);
    controls::sbFormRow(form, 1, 0, QStringLiteral("영업팀"), CBOTEAM_NAME);
    controls::sbFormRow(form, 1, 1, QStringLiteral("바이어"), TXTBUY_NAME);
    controls::sbFormRow(form, 1, 2, QStringLiteral("DIVISION"), TXTDIV_NAME);
    // The code boxes share one cell: hidden widgets take no room in a Qt layout, so they neither
    // overlap nor widen the form.
    for (QWidget* w : std::initializer_list<QWidget*>{CBOCG_CODE, TxtCust_CODE, TXTPO_NO, CBOTEAM_CODE, TXTBUY_CODE, TXTDIV_CODE})
        form->addWidget(w, 2, 0);

    SS = new fpSpread(bottom);
    SS->setObjectName(QStringLiteral("SS"));
    SS1 = new fpSpread(bottom);
    SS1->setObjectName(QStringLiteral("SS1"));
    const auto number = [bottom](const char* name, const char* zero) {
        auto* l = new QLabel(QString::fromLatin1(zero), bottom);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(70);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        return l;
    };
    CRW_BOX = number("CRW_BOX", "0");
    CRW_KG = number("CRW_KG", "0.00");
    CJAN_BOX = number("CJAN_BOX", "0");
    CJAN_KG = number("CJAN_KG", "0.00");
    CSUN_BOX = number("CSUN_BOX", "0");
    CSUN_KG = number("CSUN_KG", "0.00");
    auto* kinds = new QHBoxLayout;
    kinds->addStretch(1);
    // The captions hold Korean text as UTF-8 and need fromUtf8. The fromLatin1 used for the plain
    // object names would turn each Korean syllable into three wrong characters.
    const std::tuple<const char*, QLabel*, QLabel*> line[] = {
        {"R  /  W", CRW_BOX, CRW_KG}, {"멜란지", CJAN_BOX, CJAN_KG}, {"선    염", CSUN_BOX, CSUN_KG}};
    for (const auto& [caption, boxes, kg] : line) {
        kinds->addWidget(new QLabel(QString::fromUtf8(caption), bottom));
        kinds->addWidget(boxes);
        kinds->addWidget(new QLabel(QStringLiteral("box"), bottom));
        kinds->addWidget(kg);
        kinds->addWidget(new QLabel(QStringLiteral("Kg"), bottom));
        kinds->addSpacing(12);
    }
    auto* grids = new QGridLayout(bottom);
    // The block list ends 90 twips above the panel's bottom, the box list 90 short of its right
    // edge and 450 above its bottom, the kind line between (the panel's frame included), as the
    // old screen sized them.
    grids->setContentsMargins(12, 8, 5, 5);
    grids->addWidget(new QLabel(QStringLiteral("1. 창고 블럭"), bottom), 0, 0);
    grids->addWidget(new QLabel(QStringLiteral("2. 창고 세부내용"), bottom), 0, 1);
    // The block list spans rows 1 and 2, so it runs down beside both the box list and the kind
    // line. With its width fixed below, a wider window gives the gain to the box list alone.
    grids->addWidget(SS, 1, 0, 2, 1);
    grids->addWidget(SS1, 1, 1);
    grids->addLayout(kinds, 2, 1);
    grids->setColumnStretch(1, 1);
    grids->setRowStretch(1, 1);
    SS->setFixedWidth(280);
    auto* outer = new QVBoxLayout(this);
    // Both panels 45 twips in from the left and 90 narrower than the screen, the conditions 45
    // from the top, the grids' panel 45 under them and ending 90 above the bottom, as the old
    // screen laid them out.
    outer->setContentsMargins(3, 3, 3, 6);
    outer->setSpacing(3);
    outer->addWidget(top);
    outer->addWidget(bottom, 1);
    resize(1150, 620);

    // Neither grid numbers its rows: the blocks and the boxes are read by their names.
    for (fpSpread* g : {SS, SS1}) g->setDisplayRowHeaders(false);
    gridtools::sbGridHeads(*SS, kBlocks);
    SS->setColHeaderRows(1);
    sbSSCellFloatType(*SS, 4, {}, 8, 0);
    sbSSCellFloatType(*SS, 5, {}, 8, 2);
    gridtools::sbGridHeads(*SS1, kBoxes);
    SS1->setColHeaderRows(1);
    sbSSCellFloatType(*SS1, 7, {}, 8, 2);
    for (int c = 1; c <= 5; ++c) sbSSColLock(*SS, c, std::nullopt);
    for (int c = 1; c <= 11; ++c) sbSSColLock(*SS1, c, std::nullopt);
    // The boxes' widths are proportions: the grid's own resize (the layout's, after the screen's)
    // spreads them over its width.
    sbSSFitColWidthOnResize(*SS1);

    // Code and name lists are filled as pairs from one statement, so the same index means the same
    // entry in both. Sorting or filtering one of them alone would pair a name with a foreign code.
    CBOCG_NAME->Click = [this] { CBOCG_CODE->setListIndex(CBOCG_NAME->ListIndex()); };
    CBOCG_CODE->Click = [this] { CBOCG_NAME->setListIndex(CBOCG_CODE->ListIndex()); };
    CBOTEAM_NAME->Click = [this] { CBOTEAM_CODE->setListIndex(CBOTEAM_NAME->ListIndex()); };
    // The clicked column and row are ignored; FNDATASSQUERY1 asks the grid for its active row,
    // which lets fnDataSSQuery call it as well without a click.
    SS->Click = [this](int, int) { FNDATASSQUERY1(); };
    yarn::sbNameLookup({.code = TxtCust_CODE,
                        .name = txtCust_NAME,
                        .table = QStringLiteral("TSL15"),
                        .codeCol = QStringLiteral("CODE"),
                        .nameCol = QStringLiteral("SNAME"),
                        .title = QStringLiteral("거래처 찾기 "),
                        .condition = [] { return QStringLiteral("IPGO_COM = 'Y' AND TRANS_GUBUN = 'Y'"); },
                        .codeHeader = QStringLiteral("거래처코드"),
                        .nameHeader = QStringLiteral("거래처명"),
                        .codeWidth = 9,
                        .nameWidth = 27});
    // The condition is a function, not a text, so the customer code is read when the condition is
    // asked for. A text built here would keep the customer box as it was at construction.
    yarn::sbNameLookup({.code = TXTPO_NO,
                        .name = TXTSTYLE_NO,
                        .table = QStringLiteral("MK_JSTYLE"),
                        .codeCol = QStringLiteral("PO_NO"),
                        .nameCol = QStringLiteral("STYLE_NO"),
                        .title = QStringLiteral("STYLE 코드 찾기"),
                        .condition = [this] { return QStringLiteral("COM_CODE = ") + fnSqlStr(TxtCust_CODE->Text().trimmed()) + QStringLiteral(" AND IS_OVER = 'N'"); },
                        .codeHeader = QStringLiteral("PO 코드 "),
                        .nameHeader = QStringLiteral("STYLE 코드"),
                        .codeWidth = 0,
                        .nameWidth = 30,
                        .contains = true,
                        .narrowCodeHeader = QStringLiteral("PO_NO 코드 ")});
    NameLookup buyer = yarn::fnBuyerLookup(TXTBUY_CODE, TXTBUY_NAME);
    // A buyer typed and not found offers the names beginning with it under headings of its own.
    buyer.narrowTitle = QStringLiteral("바이어 찾기 ");
    buyer.narrowNameHeader = QStringLiteral("바이어 명");
    yarn::sbNameLookup(buyer);
    yarn::sbNameLookup(yarn::fnBuyerTeamLookup(TXTDIV_CODE, TXTDIV_NAME, TXTBUY_CODE));
}

void KNTQ0212::Form_Load()
{
    sbClearGrid(SS);
    sbClearGrid(SS1);
    // UNION drops duplicates, so the row with the empty code comes out once however many
    // warehouses are stored: three warehouses give four rows. Sorting by the code puts it first.
    sbCombo_FillPair(*CBOCG_CODE, *CBOCG_NAME,
                     // "전체" is one of the warehouses' rows, as every warehouse list of the store offers it:
                     // with no warehouse stored there is nothing to choose.
                     QStringLiteral("SELECT '' AS CG_CODE, N'전체' AS CG_NAME FROM MK_CHANGGO UNION SELECT RTRIM(CG_CODE), "
                                    "RTRIM(CG_NAME) FROM MK_CHANGGO ORDER BY 1"));
    // The blank row has no table behind it and is there even when no team matches; choosing it
    // takes the team condition off again. The prefix stands inside a LIKE pattern, hence
    // fnSqlLikeText rather than fnSqlStr.
    sbCombo_FillPair(*CBOTEAM_CODE, *CBOTEAM_NAME,
                     QStringLiteral("SELECT '' AS TEAM_CODE, '' AS TEAM_NAME UNION SELECT TEAM_CODE, TEAM_NAME FROM THU02 "
                                    "WHERE BUSEO_LEVEL = '3' AND TEAM_CODE LIKE '")
                         + fnSqlLikeText(yarn::fnSalesTeamPrefix()) + QStringLiteral("%' ORDER BY 2, 1"));
    sbForm_Default();
}

// Going through zero rows drops the old contents; the one row set after it comes back blank. The
// grid is thus never without a row, which FNDATASSQUERY1 relies on when it falls back to row 1.
void KNTQ0212::sbClearGrid(fpSpread* grid)
{
    grid->setMaxRows(0);
    grid->setMaxRows(1);
}

// Resets the conditions and the kind line but not the grids; Data_Insert clears those itself.
void KNTQ0212::sbForm_Default()
{
    TxtCust_CODE->setText(yarn::fnStockDefaultCustomer());
    for (cText* b : {txtCust_NAME, TXTSTYLE_NO, TXTPO_NO, TXTBUY_NAME, TXTBUY_CODE, TXTDIV_NAME, TXTDIV_CODE}) b->setText({});
    for (ComboBox* c : {CBOCG_NAME, CBOCG_CODE, CBOTEAM_NAME, CBOTEAM_CODE}) c->setListIndex(-1);
    for (QLabel* l : {CRW_BOX, CJAN_BOX, CSUN_BOX}) l->setText(QStringLiteral("0"));
    for (QLabel* l : {CRW_KG, CJAN_KG, CSUN_KG}) l->setText(QStringLiteral("0.00"));
}

void KNTQ0212::Data_Insert()
{
    sbClearGrid(SS);
    sbClearGrid(SS1);
    sbForm_Default();
    fnForm_CheckAuth();
}

// The values are matched to the members of BlockConditions by position, so their order here must
// follow that type. Only code boxes are read: a name typed without its code being set does not
// narrow the result.
yarn::BlockConditions KNTQ0212::fnConditions() const
{
    return {CBOCG_CODE->Text(), TxtCust_CODE->Text(), TXTPO_NO->Text(), CBOTEAM_CODE->Text(), TXTBUY_CODE->Text(), TXTDIV_CODE->Text()};
}

// Reads the blocks, then hands over to FNDATASSQUERY1 for the boxes of the first one. A failed
// read returns before the grid is touched, so the earlier list stays.
void KNTQ0212::fnDataSSQuery()
{
    const yarn::StockQuery q = yarn::fnBlockListQuery(fnConditions());
    db::DbSession s(gobjConnHolder->Connection());
    if (!s.OpenResult(q.sql, q.params)) return failed(s.ErrorText());
    SS->setReDraw(false);
    const int n = s.RecordCount();
    SS->setMaxRows(0);
    // Without a block the grid keeps its one empty row above the total row.
    const int total = std::max(n, 1) + 1;
    // Three blocks give four rows with the total in row 4; no block gives two rows, row 1 blank
    // and the total with 0 and 0.00 in row 2.
    SS->setMaxRows(total);
    double boxes = 0, kg = 0;
    for (int r = 1; !s.EOF(); s.MoveNext(), ++r) {
        // Fields count from 0 and grid columns from 1. Fields 3 and 4, the boxes and kilograms
        // added up below, therefore land in columns 4 and 5.
        for (int c = 0; c < 5; ++c) SS->SetText(c + 1, r, s.GData(c));
        boxes += s.GData(3).toDouble();
        kg += s.GData(4).toDouble();
    }
    SS->SetText(3, total, QStringLiteral("합계"));
    SS->SetText(4, total, QString::number(boxes, 'f', 0));
    SS->SetText(5, total, QString::number(kg, 'f', 2));
    colourRow(*SS, total, 5, QColor(235, 210, 235));
    SS->setReDraw(true);
    // Column 3 is the first one with a width. The active row must be set before the call below,
    // which takes its block from it.
    SS->SetActiveCell(3, 1);
    FNDATASSQUERY1();
}

// Lists the boxes of the active block and splits them by kind. It runs after each successful block
// query and on each click in the block list.
void KNTQ0212::FNDATASSQUERY1()
{
    // The lower bound of 1 covers a grid that reports no active row. On the total row, or the
    // blank row of an empty result, columns 1 and 2 hold no text and both keys go out empty.
    const int row = std::max(1, SS->ActiveRow());
    const QString cg = SS->GetText(1, row).trimmed(), bl = SS->GetText(2, row).trimmed();
    const yarn::BlockConditions c = fnConditions();
    db::DbSession s(gobjConnHolder->Connection());
    const yarn::StockQuery detail = yarn::fnBlockDetailQuery(c, cg, bl);
    if (!s.OpenResult(detail.sql, detail.params)) return failed(s.ErrorText());
    std::vector<QStringList> rows;
    for (; !s.EOF(); s.MoveNext()) {
        QStringList r;
        for (int i = 0; i < 11; ++i) r << s.GData(i);
        rows.push_back(std::move(r));
    }
    s.MClose();
    // The kind line is read before either is shown: a read that fails is told and the box list
    // and the kind line both stay the block's shown before, never one block's boxes beside
    // another's kinds.
    const yarn::StockQuery kinds = yarn::fnBlockKindQuery(c, cg, bl);
    if (!s.OpenResult(kinds.sql, kinds.params)) return failed(s.ErrorText());
    // The zeros stay when the statement returns no row and are then shown as 0 and 0.00.
    double figures[6] = {0, 0, 0, 0, 0, 0};
    if (!s.EOF())
        for (int i = 0; i < 6; ++i) figures[i] = s.GData(i).toDouble();
    s.MClose();
    const auto out = gridtools::fnStyleSubtotalRows(rows);
    SS1->setReDraw(false);
    SS1->setMaxRows(0);
    // Subtotal rows are part of out, so the row count comes from it and not from rows. An empty
    // result keeps one blank row.
    SS1->setMaxRows(out.empty() ? 1 : int(out.size()));
    for (std::size_t i = 0; i < out.size(); ++i) {
        // QStringList::value gives an empty text beyond the end of the list, so a subtotal row may
        // carry fewer than eleven fields.
        for (int col = 1; col <= 11; ++col) SS1->SetText(col, int(i) + 1, out[i].fields.value(col - 1));
        if (out[i].level) colourRow(*SS1, int(i) + 1, 11, QColor(210, 235, 235));
    }
    SS1->setReDraw(true);
    const QLocale en(QLocale::English);
    QLabel* const boxes[] = {CRW_BOX, CRW_KG, CJAN_BOX, CJAN_KG, CSUN_BOX, CSUN_KG};
    // Boxes stand at the even places and kilograms at the odd ones, in the order of the query's
    // six fields. The English locale groups by thousands: 1234 at place 0 shows as 1,234 and
    // 1234.5 at place 1 as 1,234.50.
    for (int i = 0; i < 6; ++i) boxes[i]->setText(en.toString(figures[i], 'f', i % 2 ? 2 : 0));
}

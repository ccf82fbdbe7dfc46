#include "yarn/conversions/box_picker.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/float_box.h"
#include "controls/form_boxes.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "data/date_window.h"
#include "data/feedback.h"
#include "data/binding/fills.h"
#include "data/lookups/lookups.h"
#include "db/db_session.h"
#include "gridtools/grid_heads.h"
#include "platform/dialogs.h"
#include "yarn/conversions/conv_lookups.h"
#include "yarn/conversions/conv_target.h"

namespace yarn {
namespace {

const QString kSelectAll = QStringLiteral("전체선택");
const QString kClearAll = QStringLiteral("전체해제");

constexpr gridtools::GridHead kBlockHeads[] = {{"CG_CODE", 0}, {"BL_CODE", 0}, {"BLOCK", 8}, {"BOX수", 5}, {"중량계", 8}};

constexpr gridtools::GridHead kWideHeads[] = {
    {"BARCODE", 0},   {"CG_CODE", 0},   {"BL_CODE", 0},   {"BLOCK", 0},     {"거래처코드", 0}, {"거래처명", 7},
    {"STYLE_NO", 12}, {"원사코드", 0},  {"원사명", 15},   {"원단명", 15},   {"LOT_NO", 6},     {"입고처코드", 0},
    {"입고처명", 9},  {"BRAND", 9},     {"중량(Kg)", 7},  {"해솔", 4},      {"잔사", 4},       {"장기", 4},
    {"입고일", 10},   {"V", 3},         {"샘플구분", 0},  {"입하 NO", 0},   {"GUBUN", 0},      {"LOG_CNT", 0},
    {"방직처", 0},    {"샘플접수번호", 0}, {"PO_NO", 0},  {"WS_SERL", 0},   {"BODY_GUBUN", 0}, {"IPHA_NO", 0}};

constexpr gridtools::GridHead kNarrowHeads[] = {
    {"BARCODE", 0},   {"CG_CODE", 0},  {"BL_CODE", 0},  {"BLOCK", 0},    {"거래처코드", 0}, {"거래처명", 7},  {"STYLE_NO", 12},
    {"원사코드", 0},  {"원사명", 15},  {"원단명", 15},  {"LOT_NO", 6},   {"입고처코드", 0}, {"입고처명", 9},  {"BRAND", 9},
    {"중량(Kg)", 7},  {"해솔", 4},     {"잔사", 4},     {"장기", 4},     {"입고일", 10},    {"V", 3},         {"샘플구분", 0},
    {"입하 NO", 10, true}, {"방직명", 10, true}, {"PO_NO", 10, true}, {"WS_SERL", 10, true}};

void sbGridClear(sSpread& grid)
{
    grid.setMaxRows(0);
    grid.setMaxRows(1);
}

// Fills the grid from the open result: field i into column i + 1; no row leaves one blank row.
int fnFillFromResult(db::DbSession& db, Spread& grid)
{
    const int cols = grid.MaxCols();
    grid.setReDraw(false);
    grid.setMaxRows(0);
    int rows = 0;
    if (!db.EOF())
        rows = grid.FillRows(1, db.RecordCount(), [&](std::vector<QString>& fields) {
            if (db.EOF()) return false;
            fields.assign(std::size_t(cols), QString());
            for (int i = 0; i < cols && i < db.FieldCount(); ++i) fields[std::size_t(i)] = db.GData(i);
            db.MoveNext();
            return true;
        });
    if (grid.MaxRows() == 0) grid.setMaxRows(1);
    grid.setReDraw(true);
    db.MClose();
    return rows;
}

} // namespace

BoxPickerScreen::BoxPickerScreen(const QString& name, const QString& caption, bool wide, bool needCustomer)
    : Screen(name), wide_(wide), needCustomer_(needCustomer), poCol_(wide ? 27 : 24), wsCol_(wide ? 28 : 25)
{
    setCaption(caption);
    auto* left = new xPanel(this);
    left->setObjectName(QStringLiteral("xPanel1"));
    SSPanel2 = new xPanel(this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    auto* lower = new xPanel(this);
    lower->setObjectName(QStringLiteral("xPanel2"));

    const auto combo = [](QWidget* parent, const char* name, bool shown) {
        auto* c = new ComboBox(parent);
        c->setObjectName(QLatin1String(name));
        c->setVisible(shown);
        return c;
    };
    CBOCG_NAME = combo(left, "CBOCG_NAME", true);
    CBOCG_CODE = combo(left, "CBOCG_CODE", false);
    txtCust_NAME = controls::fnTextBox(left, QStringLiteral("txtCust_NAME"), 30);
    txtCust_NAME->setIsdicbtn(true);
    TxtCust_CODE = controls::fnTextBox(left, QStringLiteral("TxtCust_CODE"), 4);
    TxtCust_CODE->setVisible(false);
    SS = new sSpread(left);
    SS->setObjectName(QStringLiteral("SS"));
    sbSSFitColWidthOnResize(*SS);
    auto* leftForm = new QGridLayout(left);
    leftForm->setContentsMargins(6, 6, 6, 6);
    // The customer conversion spaces its warehouse label wider than the internal and cart screens.
    controls::sbFormRow(leftForm, 0, 0, wide ? QStringLiteral("창      고") : QStringLiteral("창    고"), CBOCG_NAME);
    controls::sbFormRow(leftForm, 1, 0, QStringLiteral("거래처명"), txtCust_NAME);
    leftForm->addWidget(SS, 2, 0, 1, 2);
    leftForm->setRowStretch(2, 1);

    targetForm = new QGridLayout(SSPanel2);
    targetForm->setContentsMargins(8, 6, 8, 6);

    CBOSTYLE_NO = combo(lower, "CBOSTYLE_NO", true);
    CBOSTYLE_NO->setMinimumWidth(160);
    CBOPO_NO = combo(lower, "CBOPO_NO", false);
    TXTLOT_NO = controls::fnTextBox(lower, QStringLiteral("TXTLOT_NO"), 30);
    BTNSELECT = new btnButton(lower);
    BTNSELECT->setObjectName(QStringLiteral("BTNSELECT"));
    BTNSELECT->setCaption(kSelectAll);
    TXTBOX_CNT = controls::fnNumberBox(lower, QStringLiteral("TXTBOX_CNT"), 7, 0);
    TXTYARN_KG = controls::fnNumberBox(lower, QStringLiteral("TXTYARN_KG"), 9, 2);
    for (cFloat* total : {TXTBOX_CNT, TXTYARN_KG}) {
        total->setLocked(true);
        total->setMaskShowThousandSep(true);
        // The internal conversion and the cart move show their totals as plain figures, which Tab
        // passes by; the customer conversion's are boxes in the Tab order.
        if (!wide) {
            total->setFocusPolicy(Qt::NoFocus);
            total->setFrame(false);
        }
    }
    SS1 = new sSpread(lower);
    SS1->setObjectName(QStringLiteral("SS1"));
    sbSSFitColWidthOnResize(*SS1);
    auto* lowerForm = new QGridLayout(lower);
    lowerForm->setContentsMargins(6, 6, 6, 6);
    controls::sbFormRow(lowerForm, 0, 0, QStringLiteral("STYLE NO"), CBOSTYLE_NO);
    controls::sbFormRow(lowerForm, 0, 1, QStringLiteral("LOT NO"), TXTLOT_NO);
    controls::sbFormRow(lowerForm, 0, 3, QStringLiteral("BOX 수"), TXTBOX_CNT);
    // The customer conversion's total boxes; the internal conversion's and the cart move's labels.
    controls::sbFormRow(lowerForm, 0, 4, wide ? QStringLiteral("중량(Kg)") : QStringLiteral("중량 (㎏)"), TXTYARN_KG);
    lowerForm->addWidget(BTNSELECT, 0, 10);
    lowerForm->setColumnStretch(5, 1);
    lowerForm->addWidget(SS1, 1, 0, 1, 11);
    lowerForm->setRowStretch(1, 1);

    auto* right = new QVBoxLayout;
    right->setSpacing(3);
    right->addWidget(SSPanel2);
    right->addWidget(lower, 1);
    auto* whole = new QHBoxLayout(this);
    whole->setContentsMargins(3, 3, 3, 3);
    whole->setSpacing(3);
    whole->addWidget(left);
    whole->addLayout(right, 1);
    left->setFixedWidth(230);

    gridtools::sbGridHeads(*SS, kBlockHeads);
    if (wide)
        gridtools::sbGridHeads(*SS1, kWideHeads);
    else
        gridtools::sbGridHeads(*SS1, kNarrowHeads);
    for (sSpread* grid : {SS, SS1}) {
        grid->setToolBarVisible(false);
        grid->setMaxRows(1);
        for (int c = 1; c <= grid->MaxCols(); ++c) sbSSColLock(*grid, c);
    }
    SS->setOperationMode(ss::OpModeSingleSelect);
    SS1->setOperationMode(ss::OpModeExtendedSelect);
    sbSSCellFloatType(*SS, 4, {}, 5, 0);
    sbSSCellFloatType(*SS, 5, {}, 6, 2);
    sbSSCellFloatType(*SS1, kKg, {}, 6, 2);
    sbSSCellCheckType(*SS1, kTick);
    for (int c = 1; c <= SS1->MaxCols(); ++c) sbSSColLock(*SS1, c);
    sbSSBlockAlign(*SS, 1, 3, 0, 0);
    sbSSBlockAlign(*SS1, 1, 19, 0, 0);
    // The fabric name keeps to the cell's start under its centred heading, as the old box grids set it.
    sbSSBlockAlign(*SS1, 10, 10, 0, 3);

    CBOCG_NAME->Click = [this] { CBOCG_CODE->setListIndex(CBOCG_NAME->ListIndex()); };
    // The internal conversion and the cart move list a warehouse's blocks as soon as it is chosen,
    // and again when the customer narrowing them is erased; the customer conversion lists them only
    // for its customer.
    CBOCG_CODE->Click = [this] {
        CBOCG_NAME->setListIndex(CBOCG_CODE->ListIndex());
        if (!needCustomer_ && !CBOCG_CODE->Text().trimmed().isEmpty()) fnTrapped([&] { sbBlockList_Query(); });
    };
    sbNameEmptiesCode(txtCust_NAME, TxtCust_CODE);
    TxtCust_CODE->Change = [this] {
        if (!needCustomer_ && TxtCust_CODE->Text().trimmed().isEmpty() && !CBOCG_CODE->Text().trimmed().isEmpty())
            fnTrapped([&] { sbBlockList_Query(); });
    };
    txtCust_NAME->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) fnTrapped([&] { sbCustomerFind(); });
        if (key == vbKeyReturn) fnTrapped([&] { sbCustomerEnter(); });
    };
    txtCust_NAME->FindRequest = [this] { fnTrapped([&] { sbCustomerFind(); }); };
    SS->Click = [this](int, int) { fnTrapped([&] { SS_Click(); }); };
    CBOSTYLE_NO->Click = [this] { fnTrapped([&] { CBOSTYLE_NO_Click(); }); };
    CBOPO_NO->Click = [this] { CBOPO_NO->setListIndex(CBOSTYLE_NO->ListIndex()); };
    TXTLOT_NO->KeyDown = [this](int& key, int) {
        if (key == vbKeyReturn && !TXTLOT_NO->Text().trimmed().isEmpty()) fnTrapped([&] { CBOSTYLE_NO_Click(); });
    };
    SS1->Click = [this](int col, int row) { SS1_Click(col, row); };
    SS1->BlockSelected = [this](int, int row, int, int row2) { SS1_BlockSelected(row, row2); };
    BTNSELECT->Click = [this] { BTNSELECT_Click(); };
    resize(1150, 640);
    setOfferedButtons({6, 10});
}

void BoxPickerScreen::Form_Load()
{
    mSave = NewSession();
    mQuery = NewSession();
    // the boxes ticked are what the save converts (the grid keeps no row letters)
    watchInput(SS1);
    sbCombo_FillPair(*CBOCG_CODE, *CBOCG_NAME, fnWarehouseListSql());
}

void BoxPickerScreen::Form_Activate()
{
    if (!sbForm_Activate()) return;
    fnTrapped([&] { sbReset(); });
}

void BoxPickerScreen::Data_Insert()
{
    // F3 drops the boxes ticked: they are saved or let go first.
    if (!fnConfirmUnsaved()) return;
    sbReset();
}

void BoxPickerScreen::sbReset()
{
    CBOCG_NAME->setListIndex(-1);
    CBOCG_CODE->setListIndex(-1);
    TxtCust_CODE->setText({});
    txtCust_NAME->setText({});
    sbGridClear(*SS);
    sbGridClear(*SS1);
    if (!resetKeepsLot_) TXTLOT_NO->setText({});
    boxesLot_ = TXTLOT_NO->Text();
    sbTotalsNone();
    BTNSELECT->setCaption(kSelectAll);
    CBOPO_NO->Clear();
    CBOSTYLE_NO->Clear();
    sbTargetClear();
    mode = QStringLiteral("추가");
    sbMarkSaved();
}

void BoxPickerScreen::sbCustomerEnter()
{
    if (txtCust_NAME->Text().trimmed().isEmpty()) {
        TxtCust_CODE->setText({});
        return;
    }
    const QString before = TxtCust_CODE->Text().trimmed();
    if (fnPairLookupEnter(*TxtCust_CODE, *txtCust_NAME,
                          {QStringLiteral("거래처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                           kConvCustomerCondition, fnConvCustomerLikeCondition(txtCust_NAME->Text()),
                           QStringLiteral("거래처코드"), QStringLiteral("거래처명"), customerCodeWidth_})
        && fnCustomerLists() && fnCustomerChanged(before))
        sbBlockList_Query();
}

bool BoxPickerScreen::fnCustomerChanged(const QString& before) const
{
    // On the internal conversion only another customer lists the blocks anew: the same one
    // confirmed again (Enter, or the clerk passing through its box) keeps the block chosen, its
    // boxes and the target named for them.
    return !internalLists_ || TxtCust_CODE->Text().trimmed() != before;
}

bool BoxPickerScreen::fnCustomerLists() const
{
    // The internal conversion and the cart move list a customer's blocks within the warehouse
    // chosen; before one is chosen a customer lists nothing (the block names tell no warehouse).
    return !(internalLists_ || cartOrder_) || !CBOCG_CODE->Text().trimmed().isEmpty();
}

void BoxPickerScreen::sbCustomerFind()
{
    const QString before = TxtCust_CODE->Text().trimmed();
    sbPairLookupFind(*TxtCust_CODE, *txtCust_NAME,
                     {QStringLiteral("거래처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("sname"),
                      kConvCustomerCondition, {}, QStringLiteral("거래처코드"), QStringLiteral("거래처명"), customerCodeWidth_});
    if (fnCustomerLists() && fnCustomerChanged(before)) sbBlockList_Query();
}

void BoxPickerScreen::sbTotalsNone()
{
    // The customer conversion empties its totals; the others show nothing ticked as 0 and 0.00.
    TXTBOX_CNT->setText(wide_ ? QString() : QStringLiteral("0"));
    TXTYARN_KG->setText(wide_ ? QString() : QStringLiteral("0.00"));
}

void BoxPickerScreen::sbBoxesClear(bool styles)
{
    sbGridClear(*SS1);
    sbTotalsNone();
    BTNSELECT->setCaption(kSelectAll);
    if (!styles) return;
    CBOPO_NO->Clear();
    CBOSTYLE_NO->Clear();
}

// Each list below runs under the hourglass, from the emptied boxes to the last row read; any
// message comes after it, with the normal pointer.
bool BoxPickerScreen::fnTicksMayGo()
{
    if (puttingBack_) return false;
    // Ticks all taken back leave nothing to lose.
    if (!SS1->HasUserEdits() || fnTickedBoxes().isEmpty() || fnConfirmUnsaved()) return true;
    puttingBack_ = true;
    CBOCG_CODE->setListIndex(listedCg_);
    CBOCG_NAME->setListIndex(listedCg_);
    txtCust_NAME->setText(listedCustName_);
    TxtCust_CODE->setText(listedCust_);
    if (boxesRow_ >= 1 && boxesRow_ <= SS->MaxRows()) SS->SetActiveCell(1, boxesRow_);
    CBOSTYLE_NO->setListIndex(boxesStyle_);
    CBOPO_NO->setListIndex(boxesStyle_);
    // A lot confirmed over the ticks would otherwise stand above boxes of another lot.
    TXTLOT_NO->setText(boxesLot_);
    puttingBack_ = false;
    return false;
}

void BoxPickerScreen::sbBlockList_Query()
{
    if (!fnTicksMayGo()) return;
    listedCg_ = CBOCG_CODE->ListIndex();
    listedCust_ = TxtCust_CODE->Text();
    listedCustName_ = txtCust_NAME->Text();
    boxesRow_ = 1;
    boxesStyle_ = -1;
    boxesLot_ = TXTLOT_NO->Text();
    const BoundSql q = fnStockBlockListSql(CBOCG_CODE->Text(), TxtCust_CODE->Text(), cartOrder_);
    QString error;
    {
        const data::WaitCursor wait;
        sbBoxesClear(true);
        if (!mQuery->OpenResult(q.sql, q.params)) {
            error = mQuery->ErrorText();
        } else {
            const int rows = fnFillFromResult(*mQuery, *SS);
            mode = rows > 0 ? QStringLiteral("조회") : QStringLiteral("추가");
            if (rows > 0) {
                SS->SetActiveCell(1, 1);
                // The first block's boxes as a click on it lists them: on the customer conversion
                // only under a customer's name (its finder closed without one lists the blocks alone).
                if (!needCustomer_ || !txtCust_NAME->Text().trimmed().isEmpty()) {
                    sbBoxesListed(false);
                    error = fnBoxQuery(false);
                }
            }
        }
    }
    if (!error.isEmpty()) sbErrorBox(error);
}

void BoxPickerScreen::SS_Click()
{
    if (needCustomer_ && txtCust_NAME->Text().trimmed().isEmpty()) return;
    if (!fnTicksMayGo()) return;
    const int row = SS->ActiveRow();
    boxesRow_ = row;
    boxesStyle_ = -1;
    boxesLot_ = TXTLOT_NO->Text();
    QString error;
    {
        const data::WaitCursor wait;
        sbBoxesClear(true);
        if (row >= 1 && !SS->GetText(1, row).trimmed().isEmpty()) {
            sbBoxesListed(true);
            sbCombo_FillPair(*CBOPO_NO, *CBOSTYLE_NO,
                             fnStockStyleListSql(SS->GetText(1, row), SS->GetText(2, row), TxtCust_CODE->Text()));
            error = fnBoxQuery(false);
        }
    }
    if (!error.isEmpty()) {
        sbErrorBox(error);
        return;
    }
    // The boxes listed are what the clerk ticks next (the internal conversion and the cart move).
    if ((internalLists_ || cartOrder_) && row >= 1 && !SS->GetText(1, row).trimmed().isEmpty()) SS1->setFocus();
}

void BoxPickerScreen::CBOSTYLE_NO_Click()
{
    if (puttingBack_) return;
    if (needCustomer_ && txtCust_NAME->Text().trimmed().isEmpty()) {
        CBOPO_NO->setListIndex(CBOSTYLE_NO->ListIndex());
        return;
    }
    // The internal conversion: with no warehouse chosen, or no block listed, a style or a lot
    // lists nothing and leaves the target and the totals as they are.
    if (internalLists_
        && (CBOCG_CODE->Text().trimmed().isEmpty() || (SS->MaxRows() == 1 && SS->GetText(1, 1).trimmed().isEmpty()))) {
        CBOPO_NO->setListIndex(CBOSTYLE_NO->ListIndex());
        return;
    }
    if (!fnTicksMayGo()) return;
    CBOPO_NO->setListIndex(CBOSTYLE_NO->ListIndex());
    boxesStyle_ = CBOSTYLE_NO->ListIndex();
    boxesLot_ = TXTLOT_NO->Text();
    QString error;
    {
        const data::WaitCursor wait;
        sbBoxesClear(false);
        sbBoxesListed(true);
        error = fnBoxQuery(true);
    }
    if (!error.isEmpty()) {
        sbErrorBox(error);
        return;
    }
    // With no block in the active row nothing was listed, and the cursor stays where it was.
    const int row = SS->ActiveRow();
    if (row >= 1 && !SS->GetText(1, row).trimmed().isEmpty()) SS1->setFocus();
}

QString BoxPickerScreen::fnBoxQuery(bool withStyle)
{
    const int row = SS->ActiveRow();
    if (row < 1 || SS->GetText(1, row).trimmed().isEmpty()) return {};
    BoxListConditions c{SS->GetText(1, row), SS->GetText(2, row), TxtCust_CODE->Text(), {}, {}, cartOrder_};
    if (withStyle) c.poNo = CBOPO_NO->Text();
    if (withStyle || internalLists_) c.lotNo = TXTLOT_NO->Text();
    const BoundSql q = fnBlockBoxListSql(c, wide_);
    if (!mQuery->OpenResult(q.sql, q.params)) return mQuery->ErrorText();
    mode = fnFillFromResult(*mQuery, *SS1) > 0 ? QStringLiteral("조회") : QStringLiteral("추가");
    return {};
}

void BoxPickerScreen::SS1_Click(int, int row)
{
    if (row < 1 || row > SS1->MaxRows() || SS1->GetText(kBarcode, row).trimmed().isEmpty()) return;
    SS1->SetText(kTick, row, SS1->GetText(kTick, row).trimmed() == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0"));
    SS1->noteUserEdit();
    sbTickedTotals_Show();
}

void BoxPickerScreen::SS1_BlockSelected(int firstRow, int lastRow)
{
    if (firstRow < 1 && lastRow < 1) return;
    sbTickRows(*SS1, kTick, kBarcode, std::min(firstRow, lastRow), std::max(firstRow, lastRow), true);
    sbTickedTotals_Show();
}

void BoxPickerScreen::BTNSELECT_Click()
{
    const bool on = BTNSELECT->Caption() == kSelectAll;
    sbTickRows(*SS1, kTick, kBarcode, 1, SS1->MaxRows(), on);
    BTNSELECT->setCaption(on ? kClearAll : kSelectAll);
    sbTickedTotals_Show();
}

void BoxPickerScreen::sbTickedTotals_Show()
{
    const TickTotals t = fnTickTotals(*SS1, kTick, kKg, kBarcode);
    TXTBOX_CNT->setText(QString::number(t.boxes));
    TXTYARN_KG->setText(QString::number(t.kg, 'f', 2));
}

QList<ListedBox> BoxPickerScreen::fnTickedBoxes()
{
    QList<ListedBox> out;
    for (int r = 1; r <= SS1->MaxRows(); ++r) {
        if (SS1->GetText(kBarcode, r).trimmed().isEmpty() || SS1->GetText(kTick, r).trimmed() != QLatin1String("1")) continue;
        out.push_back({SS1->GetText(kBarcode, r).trimmed(),
                       {SS1->GetText(kComCode, r).trimmed(), SS1->GetText(poCol_, r).trimmed(),
                        SS1->GetText(kYarnCode, r).trimmed(), SS1->GetText(wsCol_, r).trimmed(),
                        wide_ ? SS1->GetText(29, r).trimmed() : QString()}});
    }
    return out;
}

QStringList BoxPickerScreen::fnTickedBarcodes()
{
    QStringList out;
    for (const ListedBox& b : fnTickedBoxes()) out << b.barcode;
    return out;
}

void BoxPickerScreen::sbRefuseSave(const QString& title, const QString& text, QWidget* focus)
{
    platform::Dialogs::current().msgBox(text + gsMsgNotSaved(), platform::MB_OK, title);
    if (focus) focus->setFocus();
}

bool BoxPickerScreen::fnSaveDateOk(QWidget* dateBox, const QString& date)
{
    if (date.isEmpty()) {
        sbRefuseSave(QStringLiteral("일자 누락"), QStringLiteral("일자가 입력되지 않았습니다. "), dateBox);
        return false;
    }
    return fnCheckDateWindow(date, 0, 0, gsMsgSaveWord());
}

} // namespace yarn

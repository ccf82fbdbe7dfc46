#include "yarn/conversions/conv_list_screen.h"

#include <optional>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/shell/error_box.h"
#include "app/language.h"
#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/form_boxes.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/resize_watch.h"
#include "controls/twips.h"
#include "controls/boxes/text_box.h"
#include "data/database_clock.h"
#include "data/feedback.h"
#include "data/date_window.h"
#include "db/db_session.h"
#include "gridtools/grid_heads.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "data/lookups/name_lookup.h"
#include "yarn/conversions/conv_lookups.h"

namespace yarn {
namespace {

const QString kSelectAllCaption = QStringLiteral("전체선택");
const QString kClearAllCaption = QStringLiteral("전체선택해제");

constexpr gridtools::GridHead kCommonHeads[22] = {
    {"BARCODE", 0}, {"ipgo_date", 0}, {"CG CODE", 0}, {"창고명", 0},     {"BLOCK CODE", 0}, {"BLOCK", 0},
    {"COM_CODE", 0}, {"거래처", 6},   {"STYLE NO", 13}, {"원단명", 20},  {"SERL", 0},       {"원사명", 20},
    {"LOT NO", 7.25}, {"IPGO_COM", 0}, {"입고처", 8},   {"BRAND", 10},   {"중량(KG)", 6.62}, {"해솔", 3.87},
    {"잔사", 3.87},  {"장기", 3.75},  {"입고일자", 9}, {"V", 2.62}};
// Places in kCommonHeads of the target customer's and the target yarn's codes.
constexpr int kCommonTargetCustomer = 6, kCommonTargetYarn = 10;
constexpr const char* kCustomerTail[] = {"샘플구분", "IPHA_NO",   "구분",        "LOG CNT",      "PASS_COM", "c_smp_no", "p_po_no",
                                         "p_ws_serl", "p_yarn_code", "c_body_gubun", "c_po_no", "c_ws_serl", "p_ipha_no"};
// The internal list's tail as its old grid headed it, the sample flag and the receipt number
// hidden at the widths it gave them.
constexpr gridtools::GridHead kInternalTail[] = {
    {"샘플구분", 6.5, true}, {"IPHA_NO", 5.87, true}, {"방직명", 0},     {"P_COM_CODE", 0}, {"p_po_no", 0}, {"p_ws_serl", 0},
    {"P_YARN_CODE", 0},      {"SMP_NO", 0},          {"BODY_GUBUN", 0}, {"C_PO_NO", 0},    {"C_WS_SERL", 0}};

// Where a control of the condition panel stands, in twips: by its cell of the panel's form
// (row, column), its left, top and width (0: as wide as it asks).
struct ConditionPlace {
    int row, col, left, top, width;
};

// The internal list's three rows: period, before-side customer and style; the new date and the
// target's customer and style; the fabric (or sample receipt), the yarn, the lot and select-all.
constexpr ConditionPlace kInternalPlaces[] = {
    {0, 0, 135, 315, 0},    {0, 1, 1860, 315, 0},    {0, 2, 6045, 315, 0},    {0, 3, 7560, 315, 2115},
    {0, 4, 10125, 315, 0},  {0, 5, 11910, 315, 2115}, {0, 6, 10125, 1320, 0}, {0, 7, 11850, 1320, 1815},
    {0, 8, 135, 900, 0},    {0, 9, 1860, 900, 1635},  {1, 0, 6045, 915, 0},   {1, 1, 7560, 915, 2115},
    {1, 2, 10125, 915, 0},  {1, 3, 11850, 915, 2115}, {1, 4, 135, 1305, 0},   {1, 5, 1860, 1305, 3735},
    {1, 6, 6045, 1305, 0},  {1, 7, 7560, 1305, 2145}, {1, 9, 13770, 1290, 1455}};
// The rule between the internal list's conditions (first row) and its new date and target.
constexpr int kInternalLineTop = 750;
// The customer list's two rows: period, customer and before-side style; the target's style,
// fabric (or sample receipt), yarn and select-all.
constexpr ConditionPlace kCustomerPlaces[] = {
    {0, 0, 135, 315, 0},   {0, 1, 1860, 315, 0},    {0, 2, 6000, 315, 0},    {0, 3, 7260, 315, 1965},
    {0, 4, 9645, 315, 0},  {0, 5, 11370, 315, 2115}, {1, 0, 135, 705, 0},     {1, 1, 1860, 705, 1635},
    {1, 2, 3945, 705, 0},  {1, 3, 5670, 705, 3585},  {1, 4, 9645, 705, 0},    {1, 5, 11370, 705, 2145},
    {1, 9, 13590, 660, 1455}};

// Takes the controls out of the panel's form and sets each at its place, 300 twips high; a
// caption reaches to just before the control of its pair.
template <std::size_t N>
void sbPlaceConditions(QWidget* panel, QGridLayout* form, const ConditionPlace (&places)[N], int height)
{
    using controls::setTwips;
    const auto placeOf = [&](int row, int col) -> const ConditionPlace* {
        for (const ConditionPlace& p : places)
            if (p.row == row && p.col == col) return &p;
        return nullptr;
    };
    std::vector<std::pair<QWidget*, const ConditionPlace*>> found;
    for (int i = 0; i < form->count(); ++i) {
        int row = 0, col = 0, rows = 0, cols = 0;
        form->getItemPosition(i, &row, &col, &rows, &cols);
        if (QWidget* w = form->itemAt(i)->widget()) found.emplace_back(w, placeOf(row, col));
    }
    for (const auto& [w, p] : found) form->removeWidget(w);
    delete form;
    for (const auto& [w, p] : found) {
        if (!p) continue;
        int width = p->width;
        if (qobject_cast<QLabel*>(w)) {
            const ConditionPlace* control = placeOf(p->row, p->col + 1);
            width = control ? control->left - p->left - 45 : 1215;
        }
        w->setMinimumWidth(0);
        if (width == 0) width = controls::pixelsToTwips(w->sizeHint().width());
        setTwips(w, p->left, p->top, width, 300);
    }
    panel->setFixedHeight(controls::twipsToPixels(height));
}

} // namespace

ConvListScreen::ConvListScreen(const QString& name, const QString& caption, bool internal)
    : Screen(name), internal_(internal), targetPoCol_(internal ? 32 : 33)
{
    setCaption(caption);
    auto* top = new xPanel(this);
    top->setObjectName(QStringLiteral("xPanel1"));
    auto* form = new QGridLayout(top);
    form->setContentsMargins(8, 6, 8, 6);
    const auto date = [top](const char* name) {
        auto* d = new dDate(top);
        d->setObjectName(QLatin1String(name));
        d->setFixedWidth(110);
        return d;
    };
    cFromDate = date("cFromDate");
    cToDate = date("cToDate");
    txtCust_NAME = controls::fnTextBox(top, QStringLiteral("txtCust_NAME"), 30);
    TxtCust_CODE = controls::fnTextBox(top, QStringLiteral("TxtCust_CODE"), 4);
    TXTSTYLE_NO = controls::fnTextBox(top, QStringLiteral("TXTSTYLE_NO"), 30);
    TXTPO_NO = controls::fnTextBox(top, QStringLiteral("TXTPO_NO"), 10);
    for (cText* b : {txtCust_NAME, TXTSTYLE_NO}) b->setIsdicbtn(true);
    for (cText* b : {TxtCust_CODE, TXTPO_NO}) b->setVisible(false);
    // The period's end at 3945 twips, the old lists' place (the pair stands at 1860).
    controls::sbFormRow(form, 0, 0, QStringLiteral("전 환 기 간"),
                       controls::fnPeriodBox(top, cFromDate, cToDate, controls::twipsToPixels(3945 - 1860)));
    controls::sbFormRow(form, 0, 1, QStringLiteral("거래처명"), txtCust_NAME);
    controls::sbFormRow(form, 0, 2, QStringLiteral("변경전 STYLE NO"), TXTSTYLE_NO);
    if (internal) {
        TXTLOT_NO = controls::fnTextBox(top, QStringLiteral("TXTLOT_NO"), 30);
        controls::sbFormRow(form, 0, 3, QStringLiteral("LOT NO"), TXTLOT_NO);
        txtChg_Date = date("txtChg_Date");
        controls::sbFormRow(form, 0, 4, QStringLiteral("변경후 전환일자"), txtChg_Date);
    }
    ConvTargetOptions options;
    options.ownCustomer = internal;
    options.styleCaption = QStringLiteral("변경후 STYLE NO");
    options.customerCaption = QStringLiteral("변경후 거래처명");
    // The customer screen's target style finder lists the style numbers alone; the internal
    // screen's shows the order number beside them.
    if (!internal) options.styleFinderCodeWidth = 0;
    // The internal screen heads that column "PO_NO" under F9 and hides it once a typed style was
    // found nowhere.
    if (internal) {
        options.styleFinderCodeHeader = QStringLiteral("PO_NO");
        options.styleTypedCodeWidth = 0;
    }
    options.yarnsAfterAnyFinderClose = true;
    // The internal list offers the styles beginning with a number found nowhere, on both sides.
    options.styleBeginsWith = internal;
    target = std::make_unique<ConvTargetPanel>(top, form, 1, options, [this] { return TxtCust_CODE->Text(); });
    if (internal) {
        target->TXTCOM_NAME->setObjectName(QStringLiteral("txtCust_NAME_C"));
        // The full sample number the sample finder writes holds up to 100 characters here.
        target->TXTSMP_NO1->setMaxLength(100);
    }
    target->TXTSTYLE_NO->setObjectName(QStringLiteral("TXTSTYLE_NO_C"));
    target->TXTPO_NO->setObjectName(QStringLiteral("TXTPO_NO_C"));
    BTNSELECT_ALL = new btnButton(top);
    BTNSELECT_ALL->setObjectName(QStringLiteral("BTNSELECT_ALL"));
    BTNSELECT_ALL->setCaption(kSelectAllCaption);
    form->addWidget(BTNSELECT_ALL, 1, 9);
    if (internal)
        sbPlaceConditions(top, form, kInternalPlaces, 1740);
    else
        sbPlaceConditions(top, form, kCustomerPlaces, 1170);
    // The sample receipt box shares the fabric list's place, a little to its left and above it.
    if (internal) {
        controls::moveTwips(target->TXTSMP_NO, 1845, 1305);
        // A rule across the panel parts the conditions of the listing from the new conversion
        // date and target below it, 45 twips in from either end of the panel.
        auto* line = new QFrame(top);
        line->setObjectName(QStringLiteral("Line1"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        const auto placeLine = [top, line] {
            controls::setTwips(line, 45, kInternalLineTop, controls::pixelsToTwips(top->width()) - 90, 30);
        };
        placeLine();
        new ResizeWatch(top, placeLine);
    }
    else
        controls::moveTwips(target->TXTSMP_NO, 5670, 690);

    auto* bottom = new xPanel(this);
    bottom->setObjectName(QStringLiteral("xPanel2"));
    SS = new fpSpread(bottom);
    SS->setObjectName(QStringLiteral("SS"));
    sbSSFitColWidthOnResize(*SS);
    auto* pager = new QVBoxLayout;
    const char* captions[6] = {"|<", "<<", "<", ">", ">>", ">|"};
    for (int i = 0; i < 6; ++i) {
        cmdSS_MOVE[std::size_t(i)] = new btnButton(bottom);
        cmdSS_MOVE[std::size_t(i)]->setObjectName(QStringLiteral("cmdSS_MOVE_%1").arg(i));
        cmdSS_MOVE[std::size_t(i)]->setCaption(QLatin1String(captions[i]));
        cmdSS_MOVE[std::size_t(i)]->setFixedWidth(34);
        cmdSS_MOVE[std::size_t(i)]->Click = [this, i] { sbSSPage_Move(i); };
    }
    for (int i = 0; i < 2; ++i) {
        lblSS_COUNT[std::size_t(i)] = new QLabel(bottom);
        lblSS_COUNT[std::size_t(i)]->setObjectName(QStringLiteral("lblSS_COUNT_%1").arg(i));
        lblSS_COUNT[std::size_t(i)]->setAlignment(Qt::AlignCenter);
    }
    for (int i = 0; i < 3; ++i) pager->addWidget(cmdSS_MOVE[std::size_t(i)]);
    pager->addWidget(lblSS_COUNT[1]);
    pager->addStretch(1);
    pager->addWidget(lblSS_COUNT[0]);
    for (int i = 3; i < 6; ++i) pager->addWidget(cmdSS_MOVE[std::size_t(i)]);
    TXTY_BOX = controls::fnNumberBox(bottom, QStringLiteral("TXTY_BOX"), 7, 0);
    TXTY_KG = controls::fnNumberBox(bottom, QStringLiteral("TXTY_KG"), 10, 2);
    for (cFloat* total : {TXTY_BOX, TXTY_KG}) {
        total->setLocked(true);
        total->setMaskShowThousandSep(true);
    }
    // The count and the kilograms under the grid at 9720 and 10635 twips from the panel's left.
    auto* totals = new QHBoxLayout;
    totals->setSpacing(0);
    // The grid 90 twips in from the panel's edge and 270 down it, the totals 45 under the grid, as
    // the old screens placed them (the panel's frame counted in).
    const int frame = bottom->frameWidth();
    const int side = controls::twipsToPixels(90) - frame;
    totals->addSpacing(controls::twipsToPixels(9720) - side - frame); // less the margin and frame
    TXTY_BOX->setFixedWidth(controls::twipsToPixels(855));
    TXTY_KG->setFixedWidth(controls::twipsToPixels(990));
    totals->addWidget(TXTY_BOX);
    totals->addSpacing(controls::twipsToPixels(10635 - 9720 - 855));
    totals->addWidget(TXTY_KG);
    totals->addStretch(1);
    auto* grid = new QGridLayout(bottom);
    grid->setContentsMargins(side, controls::twipsToPixels(270) - frame, side, side);
    grid->setVerticalSpacing(controls::twipsToPixels(45));
    grid->addWidget(SS, 0, 0);
    grid->addLayout(pager, 0, 1);
    grid->addLayout(totals, 1, 0);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);

    auto* whole = new QVBoxLayout(this);
    // Both panels 45 twips in from the left and 90 narrower than the screen, the conditions 45
    // from the top, the grid's panel 45 under them and ending 90 above the bottom, as the old
    // screens laid them out.
    whole->setContentsMargins(3, 3, 3, 6);
    whole->setSpacing(3);
    whole->addWidget(top);
    whole->addWidget(bottom, 1);

    // The internal list's Tab (and Enter) round: the conditions and the target row by row, the
    // grid and its totals, then the sample receipt, select-all and the lot last.
    if (internal) {
        const QList<QWidget*> round = {cFromDate, cToDate, txtCust_NAME, TXTSTYLE_NO, txtChg_Date, target->TXTCOM_NAME,
                                       target->TXTSTYLE_NO, target->CBOWSNAME, target->CBOSNAME, SS, TXTY_BOX,
                                       TXTY_KG, target->TXTSMP_NO, BTNSELECT_ALL, TXTLOT_NO};
        for (int i = 1; i < round.size(); ++i) QWidget::setTabOrder(round[i - 1], round[i]);
    }

    std::vector<gridtools::GridHead> heads(std::begin(kCommonHeads), std::end(kCommonHeads));
    if (internal) {
        // The internal list's hidden target customer and yarn code keep the widths its old grid gave them.
        heads[kCommonTargetCustomer] = {"COM_CODE", 8.5, true};
        heads[kCommonTargetYarn] = {"SERL", 5.37, true};
        heads.insert(heads.end(), std::begin(kInternalTail), std::end(kInternalTail));
    }
    else
        for (const char* h : kCustomerTail) heads.push_back({h, 0});
    gridtools::sbGridHeads(*SS, heads);
    SS->setMaxRows(1);
    sbSSCellFloatType(*SS, kKg, {}, 8, 2);
    sbSSCellCheckType(*SS, kTick);
    for (int c = 1; c <= SS->MaxCols(); ++c)
        if (c != kTick) sbSSColLock(*SS, c);
    // The internal list was drawn in a shade of its own over the warehouse to the tick columns.
    if (internal)
        for (int c = 3; c <= kTick; ++c) sbSSColLock(*SS, c, QColor(252, 255, 196));

    // Leaving the box confirms its text as Enter does.
    const auto lookupKey = [](cText* box, const std::function<void()>& enter, const std::function<void()>& find) {
        box->KeyDown = [find](int& key, int) {
            if (key == vbKeyF9) fnTrapped(find);
        };
        box->FindRequest = [find] { fnTrapped(find); };
        yarn::sbEnterAndLeaving(box, enter);
    };
    lookupKey(
        txtCust_NAME, [this] { sbCustomerEnter(); },
        [this] {
            sbPairLookupFind(*TxtCust_CODE, *txtCust_NAME,
                             {QStringLiteral("거래처 찾기 "), QStringLiteral("TSL15"), QStringLiteral("CODE"),
                              QStringLiteral("sname"), kConvCustomerCondition, {}, QStringLiteral("거래처코드"),
                              QStringLiteral("거래처명"), 10, 27});
        });
    lookupKey(
        TXTSTYLE_NO, [this] { sbStyleEnter(); },
        [this] {
            sbPairLookupFind(*TXTPO_NO, *TXTSTYLE_NO,
                             {QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"),
                              QStringLiteral("STYLE_NO"), fnConvStyleCondition(TxtCust_CODE->Text()), {}, QStringLiteral("PO NO"),
                              QStringLiteral("STYLE 코드"), 8, 27, QStringLiteral("N")});
        });
    TXTSTYLE_NO->Change = [this] {
        if (TXTSTYLE_NO->hasFocus()) TXTPO_NO->setText({});
    };
    sbStyleFollowsCustomer(TxtCust_CODE, TXTSTYLE_NO, TXTPO_NO, [this] {
        TXTSTYLE_NO->setIme(TxtCust_CODE->Text().trimmed() == kOwnAccount ? cText::kImeHangul : cText::kImeAlphanumeric);
        sbCustomerChanged();
    });
    BTNSELECT_ALL->Click = [this] { BTNSELECT_ALL_Click(); };
    SS->ButtonClicked = [this](int col, int row, int) { SS_ButtonClicked(col, row); };
    SS->TopLeftChange = [this](int, int, int, int) { sbSSPage_Refresh(); };
    resize(1150, 640);
    setOfferedButtons({0, 6, 7, 8, 10});
}

ConvListScreen::~ConvListScreen() = default;

void ConvListScreen::Form_Load()
{
    mDb = NewSession();
    // the conversions ticked are what the save and the delete act on (the grid keeps no row letters)
    watchInput(SS);
    Data_Insert();
}

void ConvListScreen::Data_Insert()
{
    if (!fnConfirmUnsaved()) return;
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    cFromDate->setText(today);
    cToDate->setText(today);
    // the new conversion date a document takes: the database's today, as the date window reads it
    if (txtChg_Date) txtChg_Date->setText(data::fnDatabaseTodayText());
    // The internal list's lot stays: a cart is often one lot, and the next listing narrows by it again.
    for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTPO_NO}) b->setText({});
    target->sbClear();
    sbRows_Clear();
    // A reset sets the toolbar by the rights once more, as coming to the front does.
    fnForm_CheckAuth();
}

void ConvListScreen::sbRows_Clear()
{
    TXTY_BOX->setText(QStringLiteral("0"));
    TXTY_KG->setText(QStringLiteral("0.00"));
    BTNSELECT_ALL->setCaption(kSelectAllCaption);
    SS->setMaxRows(0);
    SS->setMaxRows(1);
    sbSSPage_Refresh();
    listedCustomer_ = TxtCust_CODE->Text().trimmed();
}

void ConvListScreen::Data_Query()
{
    // Ticked conversions are what the save and the delete would act on: a new query asks first.
    if (!fnConfirmUnsaved()) return;
    fnDataSSQuery();
}

void ConvListScreen::sbCustomerChanged()
{
    // The customer list's target is a style of the customer in the box: it goes with the customer.
    if (!internal_) target->sbClear();
    sbRows_Clear();
}

bool ConvListScreen::fnListedForCustomer(const QList<ListedConv>& convs) const
{
    if (convs.isEmpty() || listedCustomer_ == TxtCust_CODE->Text().trimmed()) return true;
    platform::Dialogs::current().msgBox(fnWorkText({"선택한 전환은 다른 거래처로 조회된 자료입니다. 다시 조회하여 주십시오.\n",
                                                    "Các chuyển đổi đã chọn được tra cứu cho khách hàng khác. Vui lòng tra cứu lại.\n"})
                                            + gsMsgNotSaved(),
                                        platform::MB_OK, fnWorkText({"거래처 확인", "Kiểm tra khách hàng"}));
    txtCust_NAME->setFocus();
    return false;
}

void ConvListScreen::sbCustomerEnter()
{
    if (txtCust_NAME->Text().trimmed().isEmpty()) {
        TxtCust_CODE->setText({});
        return;
    }
    fnPairLookupEnter(*TxtCust_CODE, *txtCust_NAME,
                      {QStringLiteral("거래처 찾기 "), QStringLiteral("tsl15"), QStringLiteral("code"), QStringLiteral("sname"),
                       kConvCustomerCondition, fnConvCustomerLikeCondition(txtCust_NAME->Text()),
                       QStringLiteral("거래처코드"), QStringLiteral("거래처명"), 10, 27});
}

void ConvListScreen::sbStyleEnter()
{
    if (TXTSTYLE_NO->Text().trimmed().isEmpty()) {
        TXTPO_NO->setText({});
        return;
    }
    fnPairLookupEnter(*TXTPO_NO, *TXTSTYLE_NO,
                      {QStringLiteral("STYLE 코드 찾기"), QStringLiteral("MK_JSTYLE"), QStringLiteral("PO_NO"),
                       QStringLiteral("STYLE_NO"), fnConvStyleCondition(TxtCust_CODE->Text()),
                       fnConvStyleLikeCondition(TxtCust_CODE->Text(), TXTSTYLE_NO->Text(), internal_),
                       // the internal screen keeps the order number's heading; the customer screen heads both columns alike
                       internal_ ? QStringLiteral("PO NO") : QStringLiteral("STYLE 코드"), QStringLiteral("STYLE 코드"), 8, 27,
                       QStringLiteral("N")});
}

bool ConvListScreen::fnDataSSQuery()
{
    auto& dialogs = platform::Dialogs::current();
    if (cFromDate->Text().trimmed().isEmpty() || cToDate->Text().trimmed().isEmpty()) {
        dialogs.msgBox(QStringLiteral("조회기간을 입력하여주십시오."), platform::MB_OK, QStringLiteral("조회기간 누락"));
        return false;
    }
    if (!internal_ && TxtCust_CODE->Text().trimmed().isEmpty()) {
        dialogs.msgBox(QStringLiteral("거래처를 입력하여주십시오."), platform::MB_OK, QStringLiteral("거래처 누락"));
        return false;
    }
    // The hourglass from the statement to the last row written; the normal pointer before a message.
    std::optional<data::WaitCursor> wait(std::in_place);
    const BoundSql q = fnListSql();
    if (!mDb->OpenResult(q.sql, q.params)) {
        wait.reset();
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    const int cols = SS->MaxCols();
    qint64 cents = 0;
    int boxes = 0;
    SS->setReDraw(false);
    SS->setMaxRows(0);
    if (!mDb->EOF())
        SS->FillRows(1, mDb->RecordCount(), [&](std::vector<QString>& fields) {
            if (mDb->EOF()) return false;
            fields.assign(std::size_t(cols), QString());
            for (int i = 0; i < cols && i < mDb->FieldCount(); ++i) fields[std::size_t(i)] = mDb->GData(i);
            ++boxes;
            cents += qRound64(mDb->GData(kKg - 1).toDouble() * 100);
            mDb->MoveNext();
            return true;
        });
    if (SS->MaxRows() == 0) SS->setMaxRows(1);
    // A new list starts at its first row, wherever the pager had put the rows listed before.
    SS->setTopRow(1);
    SS->setReDraw(true);
    mDb->MClose();
    listedCustomer_ = TxtCust_CODE->Text().trimmed();
    TXTY_BOX->setText(QString::number(boxes));
    TXTY_KG->setText(QString::number(double(cents) / 100, 'f', 2));
    sbSSPage_Refresh();
    // The rows listed are ticked next: the focus goes to the grid.
    SS->setFocus();
    return true;
}

void ConvListScreen::BTNSELECT_ALL_Click()
{
    // The rows are ticked and counted under the hourglass, as the query lists them.
    const data::WaitCursor wait;
    selecting_ = true;
    const bool on = BTNSELECT_ALL->Caption().trimmed() == kSelectAllCaption;
    sbTickRows(*SS, kTick, kBarcode, 1, SS->MaxRows(), on);
    BTNSELECT_ALL->setCaption(on ? kClearAllCaption : kSelectAllCaption);
    selecting_ = false;
    sbTickedTotals_Show();
}

void ConvListScreen::SS_ButtonClicked(int col, int)
{
    if (col == kTick && !selecting_) sbTickedTotals_Show();
}

void ConvListScreen::sbTickedTotals_Show()
{
    const TickTotals t = fnTickTotals(*SS, kTick, kKg, kBarcode);
    TXTY_BOX->setText(QString::number(t.boxes));
    TXTY_KG->setText(QString::number(t.kg, 'f', 2));
}

void ConvListScreen::sbSSPage_Move(int button)
{
    SS->setTopRow(fnPagerTop(button, SS->TopRow(), SS->MaxRows(), kPageRows));
    SS->setFocus();
    sbSSPage_Refresh();
}

void ConvListScreen::sbSSPage_Refresh()
{
    const PagerState p = fnPagerState(SS->MaxRows(), SS->TopRow(), kPageRows);
    lblSS_COUNT[0]->setText(QString::number(SS->MaxRows()));
    lblSS_COUNT[1]->setText(QString::number(SS->TopRow()));
    for (int i = 0; i < 6; ++i) cmdSS_MOVE[std::size_t(i)]->setEnabled(i < 3 ? p.up : p.down);
}

QList<ListedConv> ConvListScreen::fnTickedConvs() const
{
    QList<ListedConv> out;
    for (int r = 1; r <= SS->MaxRows(); ++r)
        if (!SS->GetText(kBarcode, r).trimmed().isEmpty() && SS->GetText(kTick, r).trimmed() == QLatin1String("1"))
            out.push_back({SS->GetText(kBarcode, r).trimmed(), SS->GetText(kChangeDate, r).trimmed(),
                           SS->GetText(targetPoCol_, r).trimmed()});
    return out;
}

void ConvListScreen::sbShowOutcome(const Outcome& o, bool cancel)
{
    auto& dialogs = platform::Dialogs::current();
    if (!o.ok) {
        dialogs.msgBox(o.text, platform::MB_OK, o.title);
        return;
    }
    sbMarkSaved();
    // The customer list reports a cancel in words of its own; the internal list reports it as
    // a save, as it does a change.
    if (cancel && !internal_)
        dialogs.msgBox(QStringLiteral(" 자료를 취소하였습니다. "), platform::MB_OK, QStringLiteral("취소 완료"));
    else
        dialogs.msgBox(gsMsgSaved(), platform::MB_OK, QStringLiteral("저장 완료"));
    fnDataSSQuery();
}

bool ConvListScreen::fnDatesOpen(const QList<ListedConv>& convs) const
{
    // Each conversion's date must lie in the entry window, as for any change of stock.
    for (const ListedConv& c : convs)
        if (!fnCheckDateWindow(c.changeDate, 0, 0, QStringLiteral("수정.취소"))) return false;
    return true;
}

void ConvListScreen::Data_Save()
{
    fnTrapped([&] {
        const QList<ListedConv> convs = fnTickedConvs();
        if (!fnListedForCustomer(convs) || !fnDatesOpen(convs)) return;
        // The new conversion date lies in the entry window too (an empty one the modify refuses).
        if (txtChg_Date && !txtChg_Date->Text().trimmed().isEmpty()
            && !fnCheckDateWindow(txtChg_Date->Text().trimmed(), 0, 0, gsMsgSaveWord()))
            return;
        const Outcome o = fnModify(convs);
        sbShowOutcome(o, false);
        if (o.ok) {
            // Listed under the target just written, the target is done with: the next modify
            // starts from an empty one, never re-pointing more rows at it by a stray key.
            target->sbClear();
            return;
        }
        // A refused target sends the clerk to the box that lacks its value: the new date first,
        // then the customer (the list's own on the customer list), the style, the yarn.
        QWidget* missing = txtChg_Date && txtChg_Date->Text().trimmed().isEmpty() ? txtChg_Date : target->fnMissingBox();
        if (!missing && !internal_ && TxtCust_CODE->Text().trimmed().isEmpty()) missing = txtCust_NAME;
        if (missing) missing->setFocus();
    });
}

void ConvListScreen::Data_del()
{
    fnTrapped([&] {
        const QList<ListedConv> convs = fnTickedConvs();
        if (!fnListedForCustomer(convs) || !fnDatesOpen(convs)) return;
        sbShowOutcome(fnCancel(convs), true);
    });
}

} // namespace yarn

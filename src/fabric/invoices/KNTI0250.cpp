#include "fabric/invoices/KNTI0250.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimer>

#include <QApplication>
#include <cmath>

#include "app/globals.h"
#include "app/language.h"
#include "app/messages.h"
#include "app/rights.h"
#include "app/shell/form_title.h"
#include "controls/focus.h"
#include "controls/form_boxes.h"
#include "controls/keycodes.h"
#include "db/db_session.h"
#include "platform/system.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "data/binding/form_binding.h"
#include "data/binding/form_save.h"
#include "fabric/invoices/invoice_numbers.h"
#include "fabric/invoices/roll_grid.h"
#include "fabric/invoices/shipment_lists.h"
#include "platform/dialogs.h"

namespace {

// The panels' grids leave this much of their panel free (210 and 600 twips).
constexpr int kGridMarginWidth = 14;
constexpr int kGridMarginHeight = 40;
constexpr int kBarHeight = 28;

// A handler that runs the one already there first.
void chain(std::function<void()>& slot, std::function<void()> after)
{
    slot = [before = slot, after = std::move(after)] {
        if (before) before();
        after();
    };
}

template <class T>
T* captioned(QWidget* parent, const char* name, const char* text)
{
    auto* label = new T(parent);
    label->setObjectName(QLatin1String(name));
    label->setCaption(QString::fromUtf8(text));
    return label;
}

bool filled(const QString& text) { return !text.trimmed().isEmpty(); }

// The columns of the scanning grid and the truck-list grid: caption and width (0 hidden).
struct PanelColumn {
    const char* caption;
    double width;
};
const PanelColumn kScanColumns[] = {
    {"단번", 10.83}, {"중량", 6.87},     {"확인", 3.75},   {"단번", 0},     {"거래처", 7.0},    {"STYLE NO", 12.25}, {"샘플 File No", 13.83},
    {"원단명", 22.12}, {"콤보", 12.08}, {"LOT", 8.83},    {"COM_CODE", 0}, {"PO_NO", 0},       {"WS_SERL", 0},      {"NAME_NO", 0},
    {"MACH_CODE", 0}, {"TG", 0},        {"TF", 0},        {"TFS", 0},      {"REMARK", 0},
};
const PanelColumn kTruckColumns[] = {
    {"ROLL NO.", 14.58}, {"중량", 6.87},  {"확인", 3.75},   {"거래처", 7.0}, {"STYLE NO", 12.25}, {"샘플 File No", 13.83},
    {"원단명", 22.12},   {"콤보", 12.08}, {"LOT", 8.83},    {"COM_CODE", 0}, {"PO_NO", 0},        {"WS_SERL", 0},
    {"NAME_NO", 0},      {"MACH_CODE", 0}, {"TG", 0},       {"TF", 0},       {"TFS", 0},          {"REMARK", 0},
};

} // namespace

KNTI0250::KNTI0250() : KNTI0225(QStringLiteral("KNTI0250"), QStringLiteral("원단 출고 등록-BarCode"))
{
    mShipperInputMode = QStringLiteral("H"); // shipper names through the input method
    const auto button = [](QWidget* parent, const char* name, const char* caption) {
        auto* b = new btnButton(parent);
        b->setObjectName(QLatin1String(name));
        b->setCaption(QString::fromUtf8(caption));
        return b;
    };
    const auto text = [](QWidget* parent, const char* name, int length) {
        auto* b = new cText(parent);
        b->setObjectName(QLatin1String(name));
        b->setMaxLength(length);
        return b;
    };
    const auto number = [](QWidget* parent, const char* name, int decimals) {
        auto* b = new cFloat(parent);
        b->setObjectName(QLatin1String(name));
        b->setMaxDigits(8);
        b->setMaskDecimalPlaces(decimals);
        b->setMaskDecimalFixed(decimals > 0);
        b->setEnabled(false);
        return b;
    };

    // The header: the barcode buttons where the hand screen has none, the fabric class hidden.
    BT_BarCode = button(SSPanel2, "BT_BarCode", "Bar Code 등록");
    BT_BarCode_Del = button(SSPanel2, "BT_BarCode_Del", "초기화");
    Txt_TF = text(SSPanel2, "Txt_TF", 3);
    Txt_TFS = text(SSPanel2, "Txt_TFS", 3);
    Txt_TF->setVisible(false);
    Txt_TFS->setVisible(false);
    controls::sbFormRow(static_cast<QGridLayout*>(SSPanel2->layout()), 6, 3, QString(),
                       controls::fnPairBox(SSPanel2, BT_BarCode, BT_BarCode_Del, 110));
    controls::fnTabChain({btnFIND_STYLE, BT_BarCode, BT_BarCode_Del, SS});
    Timer1_250 = new QTimer(this);
    Timer1_250->setObjectName(QStringLiteral("Timer1_250"));

    // No SP loop length: the box and its caption go.
    if (QLayout* loops = FltLoop_SP->parentWidget()->layout()) {
        const int at = loops->indexOf(FltLoop_SP);
        if (at > 0)
            if (QWidget* label = loops->itemAt(at - 1)->widget()) label->setVisible(false);
    }
    FltLoop_SP->setVisible(false);

    // The scanning panel, and the truck-list panel exactly over it: a bar of boxes and buttons
    // over a grid.
    const auto panel = [this](const char* name, Spread*& grid, const char* gridName) {
        auto* frame = new QFrame(SSPanel1);
        frame->setObjectName(QLatin1String(name));
        frame->setFrameShape(QFrame::Panel);
        frame->setFrameShadow(QFrame::Raised);
        frame->setAutoFillBackground(true);
        frame->setVisible(false);
        grid = new Spread(frame);
        grid->setObjectName(QLatin1String(gridName));
        auto* bar = new QWidget(frame);
        bar->setObjectName(QLatin1String(name) + QStringLiteral("_Bar"));
        return std::pair{frame, bar};
    };
    const auto lay = [](QWidget* bar, std::initializer_list<QWidget*> left, std::initializer_list<QWidget*> right) {
        auto* l = new QHBoxLayout(bar);
        l->setContentsMargins(0, 0, 0, 0);
        for (QWidget* w : left) l->addWidget(w);
        l->addStretch();
        for (QWidget* w : right) l->addWidget(w);
    };
    QWidget* scanBar;
    std::tie(SS_SUB, scanBar) = panel("SS_SUB", FS_SUB, "FS_SUB");
    lTitle20 = captioned<lTitle>(scanBar, "lTitle20", "합    계");
    TXT_SUBKG = number(scanBar, "TXT_SUBKG", 2);
    Label8 = captioned<Label>(scanBar, "Label8", "Kg");
    TXT_SUBRO = number(scanBar, "TXT_SUBRO", 0);
    Label7 = captioned<Label>(scanBar, "Label7", "절");
    btnButton3 = button(scanBar, "btnButton3", "출고 차량 확인");
    BT_BarCode_OK = button(scanBar, "BT_BarCode_OK", "확    인");
    BT_BarCode_NO = button(scanBar, "BT_BarCode_NO", "취    소");
    lay(scanBar, {lTitle20, TXT_SUBKG, Label8, TXT_SUBRO, Label7}, {btnButton3, BT_BarCode_OK, BT_BarCode_NO});
    QWidget* truckBar;
    std::tie(SS_SUB_SUB, truckBar) = panel("SS_SUB_SUB", FS_SUB_SUB, "FS_SUB_SUB");
    lTitle21 = captioned<lTitle>(truckBar, "lTitle21", "일    자");
    DATECHK_DATE = new dDate(truckBar);
    DATECHK_DATE->setObjectName(QStringLiteral("DATECHK_DATE"));
    lTitle22 = captioned<lTitle>(truckBar, "lTitle22", "CAR NO.");
    TXTTRUCK_NO = text(truckBar, "TXTTRUCK_NO", 20);
    btnButton4 = button(truckBar, "btnButton4", "확    인");
    btnButton5 = button(truckBar, "btnButton5", "취    소");
    lay(truckBar, {lTitle21, DATECHK_DATE, lTitle22, TXTTRUCK_NO}, {btnButton4, btnButton5});
    // The panel's totals are written "###0.00" and "###0", without thousands separators.
    TXT_SUBKG->setMaskShowThousandSep(false);
    TXT_SUBRO->setMaskShowThousandSep(false);
    for (QWidget* w : std::initializer_list<QWidget*>{lTitle20, TXT_SUBKG, TXT_SUBRO, lTitle21, lTitle22}) w->setFixedWidth(90);
    DATECHK_DATE->setFixedWidth(120);
    TXTTRUCK_NO->setFixedWidth(160);
    sbPanelGrids_Init();
    SS->installEventFilter(this);

    // The roll grid takes no typing: a click on a line's memo opens the memo panel, nothing else.
    SS->Change = nullptr;
    SS->DblClick = nullptr;
    SS->EditChange = nullptr;
    SS->LeaveCell = nullptr;
    SS->KeyDown = nullptr;
    SS->KeyPress = nullptr;
    SS->KeyUp = nullptr;
    SS->Click = [this](int col, int row) {
        if (row == 17 && col >= 2 && col % 2 == 0) sbLineMemo_Open();
    };
    btn->Click = nullptr;

    // Shipment or return empties the invoice's number: the rolls a refused save left held under
    // it go back first, as when a new room renumbers the invoice (the save claims them again under
    // the number it is given).
    for (OptionButton* kind : {OPTCHULGO, OPTBANIP})
        kind->Click = [this, preset = kind->Click] {
            sbHeldRolls_Release();
            if (preset) preset();
        };

    // The barcode button rule and the numbering on the room's choice.
    for (cText* box : {TXTGUBUN_NAME, TXTBOOK_NO, TXTPAPER_NO}) chain(box->Change, [this] { sbBarCode_Rule(); });
    chain(CBOIPT_NAME->Change, [this] { sbBarCode_Rule(); });
    CBOIPT_NAME->Click = [this] { CBOIPT_NAME_Click(); };

    // The panels' buttons and the scanning inside them.
    BT_BarCode->Click = [this] { BT_BarCode_Click(); };
    BT_BarCode_OK->Click = [this] { BT_BarCode_OK_Click(); };
    BT_BarCode_NO->Click = [this] { BT_BarCode_NO_Click(); };
    BT_BarCode_Del->Click = [this] { BT_BarCode_Del_Click(); };
    btnButton3->Click = [this] { btnButton3_Click(); };
    btnButton4->Click = [this] { btnButton4_Click(); };
    btnButton5->Click = [this] { btnButton5_Click(); };
    FS_SUB->KeyDown = [this](int& key, int) {
        if (FS_SUB->ActiveCol() != 1) return;
        if (key == vbKeyReturn) {
            key = 0;
            sbScan_Entry();
        } else if (key == vbKeyInsert) {
            sbScan_AddRow();
        }
    };
    FS_SUB->ButtonClicked = [this](int col, int row, int) {
        if (col == 3) FS_SUB_ButtonClicked(row);
    };
    // The cursor stays in the entry column, or goes to the tick.
    FS_SUB->LeaveCell = [this](int col, int row, int newCol, int, bool&) {
        if (newCol > 0 && newCol != 3 && newCol != col) FS_SUB->SetActiveCell(1, row);
    };
    FS_SUB_SUB->ButtonClicked = [this](int col, int row, int) {
        if (col == 3) FS_SUB_SUB_ButtonClicked(row);
    };
    TXTTRUCK_NO->KeyDown = [this](int& key, int) {
        if (key == vbKeyReturn) TXTTRUCK_NO_Enter();
    };
    btnFIND_STYLE->Click = [this] { btnFIND_STYLE_Click(); };
    QObject::connect(Timer1_250, &QTimer::timeout, this, [this] { Timer1_250_Timer(); });
}

void KNTI0250::sbPanelGrids_Init()
{
    const auto columns = [](Spread* grid, const PanelColumn* first, std::size_t count) {
        grid->setMaxCols(int(count));
        grid->setMaxRows(1);
        for (std::size_t i = 0; i < count; ++i) {
            const int col = int(i) + 1;
            grid->SetText(col, 0, QString::fromUtf8(first[i].caption));
            if (first[i].width > 0) grid->setColWidth(col, first[i].width);
            else sbSSColHidden(*grid, col, true);
        }
    };
    columns(FS_SUB, kScanColumns, std::size(kScanColumns));
    columns(FS_SUB_SUB, kTruckColumns, std::size(kTruckColumns));
    // Only the scan column and the ticks take input: a roll number scanned, or typed by hand as the
    // roll correction numbers the rolls it adds ("1-27010101").
    for (Spread* grid : {FS_SUB, FS_SUB_SUB}) {
        grid->Col = -1;
        grid->Row = -1;
        grid->setLock(true);
        grid->Col = 3;
        grid->setCellType(ss::CellTypeCheckBox);
        grid->setTypeCheckCenter(true);
        grid->setLock(false);
        grid->Col = 2;
        grid->setTypeHAlign(ss::HAlignRight);
    }
    FS_SUB->Col = 1;
    FS_SUB->Row = -1;
    FS_SUB->setCellType(ss::CellTypeEdit);
    FS_SUB->setTypeEditCharSet(ss::CharSetCode);
    FS_SUB->setTypeEditLen(20);
    FS_SUB->setLock(false);
    // A grid hidden while the screen is resized fits its columns when it is shown.
    sbSSFitColWidthOnResize(*FS_SUB);
    sbSSFitColWidthOnResize(*FS_SUB_SUB);
}

void KNTI0250::Form_Load()
{
    KNTI0225::Form_Load();
    msQueryFlag = QStringLiteral("0");
    Timer1_250->setInterval(1000);
    miIdleLimit = 499;
    miIdleCount = 500;
    mIdle = fabric::IdleWatch(miIdleLimit);
    Timer1_250->start();
    sbPanels_Layout();
}

void KNTI0250::sbForm_DicInit()
{
    const std::pair<std::vector<LookupColumnDef>*, const std::vector<fabric::FinderColumnDef>*> lists[] = {
        {&mDicOrderLine, &fabric::fnDicOrderLine()},
        {&mDicSampleReq, &fabric::fnDicSampleReq()},
        {&mDicInvoice, &fabric::fnDicInvoiceBarcode()},
        {&mDicAlloc, &fabric::fnDicAllocation()},
    };
    for (const auto& [dic, list] : lists) *dic = fabric::fnDicBuild(*list, this);
}

void KNTI0250::sbForm_FieldInit()
{
    KNTI0225::sbForm_FieldInit();
    std::erase_if(mLine, [this](const FieldControlInfo& f) { return f.Ctrl == FltLoop_SP; });
}

void KNTI0250::sbNewInvoice()
{
    sbHeldRolls_Release();
    KNTI0225::sbNewInvoice();
    SS_SUB->setVisible(false);
    Txt_TF->setText(QString());
    Txt_TFS->setText(QString());
    BT_BarCode->setEnabled(false);
}

void KNTI0250::sbSetMode(const QString& newMode)
{
    // Read or saved, the invoice has its key: only a new one is numbered by the room.
    msQueryFlag = newMode == gsModeInsert ? QStringLiteral("0") : QStringLiteral("1");
    KNTI0225::sbSetMode(newMode);
}

// ---- The roll grid ----

void KNTI0250::sbRollGrid_Layout()
{
    SS->setReDraw(false);
    for (int i = 1; i <= SS->MaxCols(); ++i) {
        const bool roll = i % 2 == 1;
        SS->SetText(i, 0, roll ? QStringLiteral("단번") : QStringLiteral("중량"));
        if (roll) SS->setColWidth(i, 15.0);
        SS->setColHidden(false);
        // The whole column: the rolls come only from the scanning panel, the memo (row 17) only
        // through its panel.
        SS->Col = i;
        SS->Row = -1;
        SS->setCellType(ss::CellTypeEdit);
        SS->setTypeEditCharSet(roll ? ss::CharSetCode : ss::CharSetNumeric);
        SS->setTypeHAlign(roll ? ss::HAlignLeft : ss::HAlignRight);
        SS->setLock(true);
        SS->Row = 17;
        SS->setTypeHAlign(ss::HAlignLeft);
        sbSSCellColor(*SS, i, 16, 255, 255, 215);
        sbSSCellColor(*SS, i, 17, 233, 243, 243);
    }
    SS->setReDraw(true);
}

void KNTI0250::sbRollGrid_Reset()
{
    SS->setReDraw(false);
    SS->setMaxCols(6);
    SS->ClearRange(1, 1, SS->MaxCols(), SS->MaxRows(), true);
    sbRollGrid_Layout();
}

// ---- Book and number ----

void KNTI0250::sbBarCode_Rule()
{
    BT_BarCode->setEnabled(filled(TXTGUBUN_NAME->Text()) && filled(TXTBOOK_NO->Text()) && filled(TXTPAPER_NO->Text())
                           && filled(CBOIPT_NAME->Text()));
}

void KNTI0250::CBOIPT_NAME_Click()
{
    CBOIPT_CODE->setListIndex(CBOIPT_NAME->ListIndex());
    if (msQueryFlag == QLatin1String("0") && CBOIPT_NAME->ListIndex() >= 0) {
        // A new number: the rolls held under the one it replaces go back.
        sbHeldRolls_Release();
        TXTBOOK_NO->setText(QString());
        TXTPAPER_NO->setText(QString());
        if (OPTBANIP->Value()) sbPaperNo_Return();
        else sbPaperNo_Shipment();
    }
    sbBarCode_Rule();
}

void KNTI0250::sbPaperNo_Shipment()
{
    if (!filled(DATCHULHA_DATE->Text()) || filled(TXTPAPER_NO->Text()) || mode != gsModeInsert) return;
    if (!fnSampleStyle() && !filled(cboTG_Gubun->Text())) {
        sbPaperNo_Refused(QStringLiteral("원단 분류가 존재 하지 않습니다."), true);
        return;
    }
    const QString book = fabric::fnInvoiceBook(false, TXTSTYLE_NO->Text(), cboTG_Gubun->Text(), CBOIPT_CODE->Text());
    TXTBOOK_NO->setText(book);
    sbPaperNo_Take(book);
}

void KNTI0250::sbPaperNo_Return()
{
    if (!filled(DATCHULHA_DATE->Text())) return;
    if (!filled(cboTG_Gubun->Text())) {
        sbPaperNo_Refused(QStringLiteral("원단 분류가 존재 하지 않습니다."), true);
        return;
    }
    TXTBOOK_NO->setText(fabric::kReturnBook);
    if (mode != gsModeInsert || filled(TXTPAPER_NO->Text())) return;
    sbPaperNo_Take(fabric::kReturnBook);
}

void KNTI0250::sbPaperNo_Take(const QString& book)
{
    // A clerk who may not save takes no number: the register hands its numbers out for good, and
    // an invoice he cannot save would only leave a gap in the book. The rights box has said why;
    // the room goes back, so that no roll is scanned under no number.
    if (!fnRightGate(ScreenRight::Save)) {
        sbPaperNo_TakeBack();
        return;
    }
    QString error;
    const QString number = fabric::fnTakeInvoiceNumber(*mDb2, TXTCHUL_YYMM->Text(), book, &error);
    if (number.isEmpty()) {
        sbPaperNo_Refused(QStringLiteral("송장번호를 가져오지 못했습니다.") + (error.isEmpty() ? QString() : QStringLiteral("\r\n") + error),
                          false);
        return;
    }
    TXTPAPER_NO->setText(number);
}

void KNTI0250::sbPaperNo_TakeBack()
{
    // The room is taken back: without a number no roll may be reserved under it.
    CBOIPT_NAME->setListIndex(-1);
    CBOIPT_CODE->setListIndex(-1);
    if (!OPTBANIP->Value()) TXTBOOK_NO->setText(QString());
    TXTPAPER_NO->setText(QString());
}

void KNTI0250::sbPaperNo_Refused(const QString& reason, bool reset)
{
    sbPaperNo_TakeBack();
    platform::Dialogs::current().msgBox(reset ? reason + QStringLiteral("\r\n화면 초기화 합니다.           ") : reason,
                                        platform::MB_OK | platform::MB_EXCLAMATION, QStringLiteral("Warning"));
    if (reset) Data_Insert();
}

// ---- The panels ----

void KNTI0250::sbScanPanel_Show(bool show)
{
    if (show) {
        SSPanel2->setEnabled(false);
        sbToolBar_SetEnabled(0, 10, false);
        TXT_SUBKG->setText(QStringLiteral("0.00"));
        TXT_SUBRO->setText(QStringLiteral("0"));
        sbSSColHidden(*FS_SUB, 7, !fnSampleStyle());
        sbPanels_Layout();
        SS_SUB->raise();
        SS_SUB->setVisible(true);
        FS_SUB->setFocus();
        return;
    }
    SS_SUB_SUB->setVisible(false);
    SS_SUB->setVisible(false);
    SSPanel2->setEnabled(true);
    // The toolbar as the user's rights give it; closing is always there.
    fnForm_CheckAuth();
    sbToolBar_SetEnabled(10, 10, true);
}

void KNTI0250::sbPanels_Layout()
{
    SS_SUB->setGeometry(SS->geometry());
    const QRect grid(kGridMarginWidth / 2, kBarHeight + 4, std::max(0, SS_SUB->width() - kGridMarginWidth),
                     std::max(0, SS_SUB->height() - kGridMarginHeight));
    FS_SUB->setGeometry(grid);
    SS_SUB_SUB->setGeometry(SS_SUB->geometry());
    FS_SUB_SUB->setGeometry(grid);
    for (QFrame* panel : {SS_SUB, SS_SUB_SUB})
        if (QWidget* bar = panel->findChild<QWidget*>(panel->objectName() + QStringLiteral("_Bar"), Qt::FindDirectChildrenOnly))
            bar->setGeometry(kGridMarginWidth / 2, 2, grid.width(), kBarHeight);
    sbSSFitColWidth(*FS_SUB);
    sbSSFitColWidth(*FS_SUB_SUB);
}

bool KNTI0250::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == SS && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) sbPanels_Layout();
    return KNTI0225::eventFilter(watched, event);
}

// ---- Closing ----

void KNTI0250::closeEvent(QCloseEvent* event)
{
    // Refused before the question over typed input: the panel's confirm or cancel comes first.
    if (!SS_SUB->isHidden() && !isUnloading()) {
        event->ignore();
        return;
    }
    KNTI0225::closeEvent(event);
}

void KNTI0250::Form_Unload(int& Cancel)
{
    if (!SS_SUB->isHidden()) {
        Cancel = 1;
        return;
    }
    sbHeldRolls_Release();
}

void KNTI0250::sbHeldRolls_Release()
{
    // A save the date window or a required box refused keeps the rolls held, so that the clerk can
    // put the invoice right and save; once the screen leaves the invoice nobody would give them
    // back, and every other workstation would be refused them as registered for shipment.
    if (mDb && fnInvoiceKey().valid()) DEL_CHKNUM();
}

void KNTI0250::Data_Exit()
{
    if (isLoaded() && !isUnloading() && !SS_SUB->isHidden()) {
        platform::Dialogs::current().msgBox(fnWorkText({"Bar Code 등록 화면이 열려 있습니다.\r\n확인 또는 취소로 먼저 닫아 주십시오.",
                                                        "Bảng quét mã vạch đang mở.\r\nHãy bấm Xác nhận hoặc Hủy trước khi đóng màn hình."}),
                                            platform::MB_OK | platform::MB_INFORMATION, Caption());

        return;
    }
    KNTI0225::Data_Exit();
}

// ---- Scanning ----

namespace {

constexpr int kScanCols = 19;
const QString kOne = QStringLiteral("1");

// The roll query's field shown in a column of the scan grid (field 14, the machine name, is not).
int scanColumnOf(int field) { return field <= fabric::kScanMachCode ? field + 2 : field + 1; }

} // namespace

fabric::InvoiceKey KNTI0250::fnInvoiceKey() const
{
    // The number as the save will store it: a short one typed ("12") is padded to six digits, so
    // the rolls reserved now are the ones the save finds under its key.
    QString paper = TXTPAPER_NO->Text().trimmed();
    if (!paper.isEmpty() && TXTPAPER_NO->Text().size() <= 6) paper = QStringLiteral("000000").append(paper).right(6);
    return {TXTCHUL_YYMM->Text().trimmed(), TXTBOOK_NO->Text().trimmed(), paper};
}

void KNTI0250::sbScan_Msg(const QString& text)
{
    ++mBusy;
    platform::Dialogs::current().msgBox(text, platform::MB_OK);
    --mBusy;
}

QStringList KNTI0250::fnPanelRolls() const
{
    QStringList rolls;
    for (int r = 1; r <= FS_SUB->MaxRows(); ++r) rolls << FS_SUB->GetText(1, r).trimmed();
    return rolls;
}

void KNTI0250::BT_BarCode_Click()
{
    const QString first = SS->GetText(1, 1).trimmed();
    if (!first.isEmpty() && first.size() < 13) {
        sbScan_Msg(QStringLiteral(" Bar Code 로 등록된 자료가 아닙니다. \r\n\r\n          "));
        BT_BarCode->setEnabled(false);
        return;
    }
    sbScanPanel_Show(true);
    sbIME_English(FS_SUB);
    FS_SUB->ClearRange(1, 1, kScanCols, FS_SUB->MaxRows(), false);
    FS_SUB->setMaxRows(1);
    // The invoice's saved rolls, reserved again through their ticks.
    const fabric::InvoiceKey key = fnInvoiceKey();
    db::DbSession& db = *mDb;
    const QString sql = QStringLiteral(
        "SELECT GG.ROLL_NUM, GG.CHULHA_KG, ISNULL(B.SNAME, ''), ISNULL(Z.STYLE_NO, ''), ISNULL(G.SMP_NO, ''), "
        "COALESCE(Y.WS_NAME, Y1.WS_NAME, ''), ISNULL(C.GUBUN_NAME, ''), ISNULL(G.LOT_NO, ''), G.COM_CODE, G.PO_NO, G.WS_SERL, "
        "G.NAME_NO, COALESCE(Y.TG_CODE, Y1.TG_CODE, ''), COALESCE(Y.TF_CODE, Y1.TF_CODE, ''), "
        "COALESCE(Y.TFS_CODE, Y1.TFS_CODE, ''), ISNULL(GG.REMARK, '') "
        "FROM MK_CHULHA_SUB GG JOIN MK_CHULHA_LOT G ON GG.CHUL_YYMM = G.CHUL_YYMM AND GG.BOOK_NO = G.BOOK_NO "
        "AND GG.PAPER_NO = G.PAPER_NO AND GG.LINE_NUM = G.LINE_NUM "
        "LEFT JOIN MK_JSTYLE Z ON G.PO_NO = Z.PO_NO AND G.COM_CODE = Z.COM_CODE "
        "LEFT JOIN MK_WORKSHEET Y ON G.PO_NO = Y.PO_NO AND G.COM_CODE = Y.COM_CODE AND G.WS_SERL = Y.WS_SERL "
        "LEFT JOIN SMP_REQ Y1 ON G.SMP_NO = Y1.SMP_NO AND G.BODY_GUBUN = Y1.BODY_GUBUN AND G.WS_SERL = Y1.SERL "
        "LEFT JOIN TSL15 B ON G.COM_CODE = B.CODE "
        "LEFT JOIN MK_WS_PATTERN C ON G.PO_NO = C.PO_NO AND G.COM_CODE = C.COM_CODE AND G.WS_SERL = C.WS_SERL "
        "AND G.NAME_NO = C.NAME_NO "
        "WHERE GG.CHUL_YYMM = ? AND GG.BOOK_NO = ? AND GG.PAPER_NO = ? AND GG.ROLL_NUM > '' ORDER BY GG.LINE_NUM, GG.Y_NO");
    std::vector<QStringList> rows;
    if (db.OpenResult(sql, {key.yymm.toStdString(), key.book.toStdString(), key.paper.toStdString()})) {
        for (; !db.EOF(); db.MoveNext()) {
            QStringList row;
            for (int i = 0; i < db.FieldCount(); ++i) row << db.GData(i).trimmed();
            rows.push_back(row);
        }
        db.MClose();
    } else {
        // The invoice's saved rolls unknown, the panel does not stay open: confirmed over an empty
        // scan grid it would save the invoice without them.
        sbScan_Msg(db.ErrorText());
        sbScanPanel_Show(false);
        return;
    }
    int r = 0;
    for (const QStringList& f : rows) {
        ++r;
        FS_SUB->setMaxRows(r);
        FS_SUB->SetActiveCell(1, r);
        const QString texts[kScanCols] = {f[0], QString::number(f[1].toDouble(), 'f', 2), QString(), f[0], f[2], f[3], f[4], f[5], f[6], f[7],
                                          f[8], f[9], f[10], f[11], f[0], f[12], f[13], f[14], f[15]};
        for (int c = 1; c <= kScanCols; ++c)
            if (c != 3) FS_SUB->SetText(c, r, texts[c - 1]);
        FS_SUB->SetText(3, r, kOne);
    }
    if (r > 0) {
        FS_SUB->setMaxRows(r + 1);
        FS_SUB->SetActiveCell(1, r + 1);
    } else {
        FS_SUB->SetActiveCell(1, 1);
    }
    sbScan_Totals();
    FS_SUB->setFocus();
}

void KNTI0250::sbScan_Refuse(int row, const QString& message)
{
    sbScan_Msg(message);
    FS_SUB->SetText(1, row, QString());
    FS_SUB->SetActiveCell(1, row);
    FS_SUB->setFocus();
}

void KNTI0250::sbScan_Entry()
{
    const int r = std::max(1, FS_SUB->ActiveRow());
    const QString t = FS_SUB->GetText(1, r);
    // A taken row's number is locked; Enter on it checks nothing again.
    if (!FS_SUB->GetText(4, r).isEmpty() && FS_SUB->GetText(4, r) == t) return;
    QStringList earlier;
    for (int i = 1; i < FS_SUB->MaxRows(); ++i)
        if (i != r) earlier << FS_SUB->GetText(1, i);
    std::optional<fabric::ScanRoll> roll;
    if (!earlier.contains(t) && !t.trimmed().isEmpty()) {
        QString error;
        if (!fabric::fnScanRollQuery(*mDb, t, &roll, &error)) {
            sbScan_Refuse(r, error);
            return;
        }
    }
    fabric::ScanLine line;
    line.shipment = !OPTBANIP->Value();
    line.styleNo = TXTSTYLE_NO->Text();
    // The box's value, not its text: the text is grouped ("2,280"), which no roll's count equals.
    line.needles = QString::number(qRound64(TxtChim_Cnt->Value()));
    line.tg = cboTG_Gubun->Text();
    line.tf = Txt_TF->Text();
    line.tfs = Txt_TFS->Text();
    line.loopF = FltLoop_F->Value();
    line.loopB = FltLoop_B->Value();
    line.loopT = FltLoop_T->Value();
    line.lot = cboLOT_NO->isHidden() ? TXTLOT_NO->Text() : cboLOT_NO->Text();
    const fabric::ScanRefusal refusal = fabric::fnScanCheck(line, t, earlier, roll);
    if (refusal != fabric::ScanRefusal::None) {
        sbScan_Refuse(r, fabric::fnScanMessage(refusal, t));
        return;
    }
    FS_SUB->SetActiveCell(1, r);
    for (int f = 0; f < fabric::kScanFieldCount && f <= fabric::kScanRemark; ++f) {
        if (f == fabric::kScanTick || f == fabric::kScanMachName) continue;
        FS_SUB->SetText(scanColumnOf(f), r, roll->field(f));
    }
    FS_SUB->SetText(3, r, kOne);
    FS_SUB->SetActiveCell(1, r);
    if (r == FS_SUB->MaxRows()) sbScan_AddRow();
    FS_SUB->setFocus();
}

void KNTI0250::sbScan_AddRow()
{
    if (FS_SUB->ActiveRow() != FS_SUB->MaxRows()) return;
    FS_SUB->setMaxRows(FS_SUB->MaxRows() + 1);
    FS_SUB->SetActiveCell(1, FS_SUB->MaxRows());
}

void KNTI0250::sbScan_Untick(int row)
{
    mTicking = true;
    FS_SUB->SetText(3, row, QStringLiteral("0"));
    mTicking = false;
}

void KNTI0250::FS_SUB_ButtonClicked(int row)
{
    if (mTicking || row < 1) return;
    const QString entry = FS_SUB->GetText(1, row), roll = FS_SUB->GetText(4, row);
    const bool accepted = !roll.isEmpty() && roll == entry;
    if (FS_SUB->GetText(3, row) != kOne) {
        if (accepted && !fabric::fnReleaseRoll(*mDb, fnInvoiceKey(), roll)) {
            // Still reserved: the tick comes back so the screen shows what the database holds.
            mTicking = true;
            FS_SUB->SetText(3, row, kOne);
            mTicking = false;
            sbScan_Msg(mDb->ErrorText());
        }
        sbScan_Totals();
        return;
    }
    if (!accepted) {
        sbScan_Untick(row);
        sbScan_Msg(QStringLiteral("확인된 단번이 없습니다. 단번을 먼저 입력하세요.\r\n\r\nChua co ma cuon"));
        return;
    }
    QString error;
    switch (fabric::fnClaimRoll(*mDb, fnInvoiceKey(), roll, gsUserCode, &error)) {
    case fabric::Claim::Claimed:
        // Taken: the number stays as it is until the roll is taken off.
        FS_SUB->Col = 1;
        FS_SUB->Row = row;
        FS_SUB->setLock(true);
        break;
    case fabric::Claim::Taken:
        sbScan_Untick(row);
        sbScan_Msg(fabric::fnScanMessage(fabric::ScanRefusal::Reserved, roll));
        break;
    case fabric::Claim::Failed:
        sbScan_Untick(row);
        sbScan_Msg(error);
        break;
    }
    sbScan_Totals();
}

void KNTI0250::sbScan_Totals()
{
    double kg = 0;
    int rolls = 0;
    for (int r = 1; r <= FS_SUB->MaxRows(); ++r)
        if (FS_SUB->GetText(3, r) == kOne) {
            ++rolls;
            kg += FS_SUB->GetText(2, r).trimmed().toDouble();
        }
    TXT_SUBKG->setText(QString::number(kg, 'f', 2));
    TXT_SUBRO->setText(QString::number(rolls));
}

void KNTI0250::BT_BarCode_OK_Click()
{
    // The rows before the entry row in roll order; the check of every row comes before anything moves.
    if (FS_SUB->MaxRows() > 2)
        FS_SUB->Sort(1, 1, kScanCols, FS_SUB->MaxRows() - 1, ss::SortByRow, {1}, {ss::SortOrderAscending});
    std::vector<fabric::PanelRow> rows;
    for (int r = 1; r <= FS_SUB->MaxRows(); ++r)
        rows.push_back({FS_SUB->GetText(1, r), FS_SUB->GetText(2, r), FS_SUB->GetText(3, r), FS_SUB->GetText(4, r)});
    const fabric::MoveResult move = fabric::fnMoveRolls(rows, !OPTBANIP->Value());
    if (move.badRow > 0) {
        sbScan_Msg(QStringLiteral("단번 ") + rows[size_t(move.badRow - 1)].entry + QStringLiteral("의 상태를 확인 하시기 바랍니다."));
        FS_SUB->SetActiveCell(1, move.badRow);
        return;
    }
    if (!move.dropped.isEmpty()) {
        // The rolls past the 45th go back at once: their reservations and their truck marks.
        for (const QString& roll : move.dropped) {
            fabric::fnReleaseRoll(*mDb, fnInvoiceKey(), roll);
            fabric::fnTruckMark(*mDb, msChkDate, msTruckNo, roll, false, gsUserCode);
        }
        sbScan_Msg(QStringLiteral("최대 45절 까지 등록 가능 합니다. \r\n\r\nKhong the khai bao them          "));
    }
    sbRollGrid_Reset();
    for (const fabric::GridPlacement& p : move.placed) {
        SS->SetText(p.col, p.row, p.roll);
        SS->SetText(p.col + 1, p.row, p.kg);
    }
    SS_SUB_SUB->setVisible(false);
    SS_SUB->setVisible(false);
    FS_SUB->ClearRange(1, 1, kScanCols, FS_SUB->MaxRows(), false);
    FS_SUB->setMaxRows(1);
    sbPanelGrids_Init();
    SSPanel2->setEnabled(true);
    fnForm_CheckAuth();
    sbToolBar_SetEnabled(10, 10, true);
    SS->setFocus();
    sbSS_Sum();
    if (fnCheckActionAuth(objectName(), 2)) {
        ++mBusy;
        Data_Save();
        --mBusy;
    }
}

void KNTI0250::sbScanPanel_Release()
{
    // A truck list still open gives its ticks back.
    if (!SS_SUB_SUB->isHidden()) btnButton5_Click();
    FS_SUB->ClearRange(1, 1, kScanCols, FS_SUB->MaxRows(), false);
    FS_SUB->setMaxRows(1);
    sbPanelGrids_Init();
    sbScanPanel_Show(false);
}

void KNTI0250::BT_BarCode_NO_Click()
{
    DEL_CHKNUM();
    sbScanPanel_Release();
}

bool KNTI0250::DEL_CHKNUM() { return fnReleaseHeld(fnInvoiceKey()); }

bool KNTI0250::fnReleaseHeld(const fabric::InvoiceKey& invoice)
{
    QString error;
    if (fabric::fnReleaseInvoice(*mDb, invoice, fnPanelRolls(), msChkDate, msTruckNo, gsUserCode, &error)) return true;
    ++mBusy;
    platform::Dialogs::current().msgBox(gsMsgNotSaved() + QStringLiteral("\r\n") + error, platform::MB_OK, gsMsgSaveFailTitle());
    --mBusy;
    return false;
}

bool KNTI0250::DEL_CHKNUM_1()
{
    QString error;
    if (fabric::fnReleaseAll(*mDb, &error)) return true;
    ++mBusy;
    platform::Dialogs::current().msgBox(gsMsgNotSaved() + QStringLiteral("\r\n") + error, platform::MB_OK, QStringLiteral("초기화 실패"));
    --mBusy;
    return false;
}

void KNTI0250::BT_BarCode_Del_Click()
{
    if (fabric::fnMayResetReservations(gsUserCode)) {
        DEL_CHKNUM_1();
        return;
    }
    ++mBusy;
    platform::Dialogs::current().msgBox(QStringLiteral("초기화 권한이 없습니다. "), platform::MB_OK, QStringLiteral("권한 오류"));
    --mBusy;
}

// ---- Truck lists ----

void KNTI0250::btnButton3_Click()
{
    sbSSColHidden(*FS_SUB_SUB, 6, !fnSampleStyle());
    SS_SUB_SUB->raise();
    SS_SUB_SUB->setVisible(true);
    DATECHK_DATE->setText(DATCHULHA_DATE->Text());
    TXTTRUCK_NO->setText(QString());
    FS_SUB_SUB->ClearRange(1, 1, FS_SUB_SUB->MaxCols(), FS_SUB_SUB->MaxRows(), true);
    FS_SUB_SUB->setMaxRows(1);
    TXTTRUCK_NO->setFocus();
}

void KNTI0250::TXTTRUCK_NO_Enter()
{
    std::vector<QStringList> rows;
    QString error;
    const bool read = fabric::fnTruckListQuery(*mDb, DATECHK_DATE->Text(), TXTTRUCK_NO->Text(), &rows, &error);
    mTicking = true;
    FS_SUB_SUB->ClearRange(1, 1, FS_SUB_SUB->MaxCols(), FS_SUB_SUB->MaxRows(), true);
    FS_SUB_SUB->setMaxRows(std::max<int>(1, int(rows.size())));
    for (int r = 0; r < int(rows.size()); ++r) {
        const QStringList& f = rows[size_t(r)];
        for (int c = 1; c <= FS_SUB_SUB->MaxCols(); ++c) {
            const int field = c <= 14 ? c - 1 : c; // field 14, the machine name, is not shown
            FS_SUB_SUB->SetText(c, r + 1, f.value(field));
        }
    }
    mTicking = false;
    // A list that cannot be read says why: its empty grid alone would read as a truck with no
    // free roll left.
    if (!read) sbErrorBox(error);
}

void KNTI0250::sbTruck_Untick(int row)
{
    mTicking = true;
    FS_SUB_SUB->SetText(3, row, QStringLiteral("0"));
    mTicking = false;
}

void KNTI0250::FS_SUB_SUB_ButtonClicked(int row)
{
    if (mTicking || row < 1) return;
    const QString roll = FS_SUB_SUB->GetText(1, row).trimmed();
    const bool take = FS_SUB_SUB->GetText(3, row) == kOne;
    if (roll.isEmpty()) {
        if (take) sbTruck_Untick(row);
        return;
    }
    if (take) {
        int ticked = 0;
        for (int r = 1; r <= FS_SUB_SUB->MaxRows(); ++r) ticked += FS_SUB_SUB->GetText(3, r) == kOne;
        if (ticked > fabric::kTruckTickLimit) {
            // The clerk reads the limit beside the tick he set; it goes once he has read it.
            sbScan_Msg(QStringLiteral("더이상 등록 불가능 합니다. \r\n\r\n") + QStringLiteral("Khong the khai bao them").leftJustified(27));
            sbTruck_Untick(row);
            return;
        }
    }
    switch (fabric::fnTruckMark(*mDb, DATECHK_DATE->Text(), TXTTRUCK_NO->Text(), roll, take, gsUserCode)) {
    case fabric::TruckMark::Done: break;
    case fabric::TruckMark::Taken:
        sbTruck_Untick(row);
        sbScan_Msg(fabric::fnScanMessage(fabric::ScanRefusal::Reserved, roll));
        break;
    case fabric::TruckMark::Failed:
        // The row stays as the database holds it.
        mTicking = true;
        FS_SUB_SUB->SetText(3, row, take ? QStringLiteral("0") : kOne);
        mTicking = false;
        sbScan_Msg(mDb->ErrorText());
        break;
    }
}

void KNTI0250::btnButton4_Click()
{
    for (int r = 1; r <= FS_SUB_SUB->MaxRows(); ++r) {
        if (FS_SUB_SUB->GetText(3, r) != kOne) continue;
        // Into the entry row at the end, a row added first when the last one is filled: wherever
        // the clerk last clicked, the list's rolls follow the scanned ones and an entry row stays.
        int at = std::max(1, FS_SUB->MaxRows());
        if (!FS_SUB->GetText(1, at).isEmpty()) FS_SUB->setMaxRows(++at);
        const QString roll = FS_SUB_SUB->GetText(1, r);
        FS_SUB->SetActiveCell(1, at);
        FS_SUB->SetText(1, at, roll);
        sbScan_Entry();
        // A roll the check refused is not on the panel: its list row is free again.
        if (FS_SUB->GetText(4, at) != roll)
            fabric::fnTruckMark(*mDb, DATECHK_DATE->Text(), TXTTRUCK_NO->Text(), roll, false, gsUserCode);
    }
    msTruckNo = TXTTRUCK_NO->Text().trimmed();
    msChkDate = DATECHK_DATE->Text().trimmed();
    SS_SUB_SUB->setVisible(false);
    FS_SUB->setFocus();
}

void KNTI0250::UP_CHK_NUM()
{
    for (int r = 1; r <= FS_SUB_SUB->MaxRows(); ++r)
        if (FS_SUB_SUB->GetText(3, r) == kOne) FS_SUB_SUB->SetText(3, r, QStringLiteral("0"));
}

void KNTI0250::btnButton5_Click()
{
    UP_CHK_NUM();
    mTicking = true;
    FS_SUB_SUB->ClearRange(1, 1, FS_SUB_SUB->MaxCols(), FS_SUB_SUB->MaxRows(), true);
    FS_SUB_SUB->setMaxRows(1);
    mTicking = false;
    SS_SUB_SUB->setVisible(false);
}

// ---- Totals of the roll grid ----

void KNTI0250::sbSS_Totals(int lastWeightCol, bool fromQuery)
{
    const auto counts = [](const QString& text) { return !text.trimmed().isEmpty() && text.trimmed().toDouble() != 0; };
    double total = 0;
    int rolls = 0;
    for (int k = 2; k <= lastWeightCol && k <= SS->MaxCols(); k += 2) {
        double sum = 0;
        for (int r = 1; r <= fabric::kGridRollRows; ++r) {
            const QString t = SS->GetText(k, r);
            if (fromQuery ? !t.trimmed().isEmpty() : counts(t)) sum += t.trimmed().toDouble();
            rolls += counts(t);
        }
        // "####.00", as the hand-entry grid writes its line totals: ".00", ".50", "-60.00".
        if (!fromQuery || sum != 0) SS->SetText(k, 16, fabric::fnLineTotalText(std::llround(sum * 100)));
        total += sum;
    }
    total = std::round(total * 100) / 100;
    TXTTOT_KG->setText(QString::number(total, 'f', 2));
    TXTROLLS->setText(QString::number(total < 0 ? -rolls : rolls));
}

void KNTI0250::sbSS_Sum() { sbSS_Totals(6, false); }

void KNTI0250::sbSS_SumQuery() { sbSS_Totals(SS->MaxCols(), true); }

// ---- Idle watch ----

void KNTI0250::Timer1_250_Timer()
{
    const bool waiting = mBusy > 0 || QApplication::activeModalWidget() != nullptr;
    if (!mIdle.tick(mLastInput ? mLastInput() : platform::lastInputTick(), waiting)) return;
    // Nobody is there to read a message: a release that fails is left to the next one.
    if (!fabric::fnReleaseInvoice(*mDb, fnInvoiceKey(), fnPanelRolls(), msChkDate, msTruckNo, gsUserCode)) return;
    if (!SS_SUB->isHidden()) sbScanPanel_Release();
}

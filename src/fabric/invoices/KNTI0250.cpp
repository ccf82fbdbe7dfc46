#include "fabric/invoices/KNTI0250.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimer>

#include "app/globals.h"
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
#include "fabric/invoices/shipment_lists.h"
#include "masters/masters_util.h"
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
    masters::sbFormRow(static_cast<QGridLayout*>(SSPanel2->layout()), 6, 3, QString(),
                       masters::fnPairBox(SSPanel2, BT_BarCode, BT_BarCode_Del, 110));
    QWidget::setTabOrder(btnFIND_STYLE, BT_BarCode);
    QWidget::setTabOrder(BT_BarCode, BT_BarCode_Del);
    QWidget::setTabOrder(BT_BarCode_Del, SS);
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

    // The barcode button rule and the numbering on the room's choice.
    for (cText* box : {TXTGUBUN_NAME, TXTBOOK_NO, TXTPAPER_NO}) chain(box->Change, [this] { sbBarCode_Rule(); });
    chain(CBOIPT_NAME->Change, [this] { sbBarCode_Rule(); });
    CBOIPT_NAME->Click = [this] { CBOIPT_NAME_Click(); };

    // Opening and putting away the panels; the scanning itself works inside them.
    BT_BarCode->Click = [this] { sbScanPanel_Show(true); };
    BT_BarCode_NO->Click = [this] { sbScanPanel_Show(false); };
    btnButton3->Click = [this] {
        sbSSColHidden(*FS_SUB_SUB, 6, !fnSampleStyle());
        SS_SUB_SUB->raise();
        SS_SUB_SUB->setVisible(true);
        DATECHK_DATE->setText(DATCHULHA_DATE->Text());
        TXTTRUCK_NO->setText(QString());
        FS_SUB_SUB->ClearRange(1, 1, FS_SUB_SUB->MaxCols(), FS_SUB_SUB->MaxRows(), true);
        FS_SUB_SUB->setMaxRows(1);
        TXTTRUCK_NO->setFocus();
    };
    btnButton5->Click = [this] { SS_SUB_SUB->setVisible(false); };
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
        SS->setTypeEditCharSet(roll ? ss::CharSetAlphanumeric : ss::CharSetNumeric);
        SS->setTypeHAlign(roll ? ss::HAlignLeft : ss::HAlignRight);
        SS->setLock(true);
        SS->Row = 17;
        SS->setTypeHAlign(ss::HAlignLeft);
        sbSSCellColor(*SS, i, 16, 255, 255, 215);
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
    QString error;
    const QString number = fabric::fnTakeInvoiceNumber(*mDb2, TXTCHUL_YYMM->Text(), book, &error);
    if (number.isEmpty()) {
        sbPaperNo_Refused(QStringLiteral("송장번호를 가져오지 못했습니다.") + (error.isEmpty() ? QString() : QStringLiteral("\r\n") + error),
                          false);
        return;
    }
    TXTPAPER_NO->setText(number);
}

void KNTI0250::sbPaperNo_Refused(const QString& reason, bool reset)
{
    // The room is taken back: without a number no roll may be reserved under it.
    CBOIPT_NAME->setListIndex(-1);
    CBOIPT_CODE->setListIndex(-1);
    if (!OPTBANIP->Value()) TXTBOOK_NO->setText(QString());
    TXTPAPER_NO->setText(QString());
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
    if (!SS_SUB->isHidden()) Cancel = 1;
}

void KNTI0250::Data_Exit()
{
    if (isLoaded() && !isUnloading() && !SS_SUB->isHidden()) {
        const bool vn = gsWorkGubn == QLatin1String("1");
        platform::Dialogs::current().msgBox(
            vn ? QStringLiteral("Bang quet ma vach dang mo.\r\nHay bam Xac nhan hoac Huy truoc khi dong man hinh.")
               : QStringLiteral("Bar Code 등록 화면이 열려 있습니다.\r\n확인 또는 취소로 먼저 닫아 주십시오."),
            platform::MB_OK | platform::MB_INFORMATION, Caption());
        return;
    }
    KNTI0225::Data_Exit();
}

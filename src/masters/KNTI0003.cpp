#include "masters/KNTI0003.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "app/error_box.h"
#include "app/function_keys.h"
#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/cell_helpers.h"
#include "controls/float_box.h"
#include "controls/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/text_box.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "data/feedback.h"
#include "data/fills.h"
#include "data/finders.h"
#include "data/form_binding.h"
#include "data/form_save.h"
#include "data/grid_save.h"
#include "data/lookups.h"
#include "data/select_list.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "masters/masters_util.h"
#include "platform/dialogs.h"

namespace {

const QString kWarehouses = QStringLiteral("MK_CHANGGO");
const QString kBlocks = QStringLiteral("MK_BLOCK");

// The designed width of the warehouse panel and height of the block form, in twips.
constexpr int kWarehousePanelWidth = 6300;
constexpr int kFormPanelHeight = 2400;

cText* textBox(QWidget* parent, const char* name, int length)
{
    auto* box = new cText(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(length);
    box->setIme(cText::kImeHangul);
    return box;
}

} // namespace

KNTI0003::KNTI0003() : Screen(QStringLiteral("KNTI0003"))
{
    setCaption(QStringLiteral("창고.블럭코드 등록"));

    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    btnSAVE = new btnButton(xPanel2);
    btnSAVE->setObjectName(QStringLiteral("btnSAVE"));
    btnSAVE->setCaption(QStringLiteral("창고 코드 저장"));
    controls::setTwips(btnSAVE, 90, 150, 2400, 450);
    SS = new sSpread(xPanel2);
    SS->setObjectName(QStringLiteral("SS"));

    xPanel3 = new xPanel(this);
    xPanel3->setObjectName(QStringLiteral("xPanel3"));
    txtCG_Code = textBox(xPanel3, "txtCG_Code", 2);
    txtCG_Code->setIme(cText::kImeAlphanumeric);
    txtCG_Code->setIsdicbtn(true);
    txtCG_Name = textBox(xPanel3, "txtCG_Name", 20);
    txtCG_Name->setEnabled(false);
    txtBL_Code = textBox(xPanel3, "txtBL_Code", 8);
    txtBL_Name = textBox(xPanel3, "txtBL_Name", 12);
    txtMAX_LIMIT = new cFloat(xPanel3);
    txtMAX_LIMIT->setObjectName(QStringLiteral("txtMAX_LIMIT"));
    txtMAX_LIMIT->setMaxDigits(10);
    txtMAX_LIMIT->setMinValue(0);
    txtMAX_LIMIT->setText(QStringLiteral("0"));
    txtNote = textBox(xPanel3, "txtNote", 50);

    auto* warehouse = new QWidget(xPanel3);
    auto* pair = new QHBoxLayout(warehouse);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(2);
    txtCG_Code->setParent(warehouse);
    txtCG_Name->setParent(warehouse);
    txtCG_Code->setFixedWidth(84);
    pair->addWidget(txtCG_Code);
    pair->addWidget(txtCG_Name, 1);
    auto* form = new QGridLayout(xPanel3);
    form->setContentsMargins(6, 6, 6, 6);
    form->setHorizontalSpacing(4);
    form->setVerticalSpacing(3);
    masters::sbFormRow(form, 0, 0, QStringLiteral("창      고"), warehouse, 3)->setObjectName("lTitle7");
    masters::sbFormRow(form, 1, 0, QStringLiteral("블럭코드"), txtBL_Code)->setObjectName("SSPanel6");
    masters::sbFormRow(form, 1, 1, QStringLiteral("블럭명칭"), txtBL_Name)->setObjectName("lTitle17");
    masters::sbFormRow(form, 2, 0, QStringLiteral("저장한계"), txtMAX_LIMIT)->setObjectName("lTitle1");
    masters::sbFormRow(form, 3, 0, QStringLiteral("비      고"), txtNote, 3)->setObjectName("lTitle10");
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    form->setRowStretch(4, 1);

    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    SS1 = new sSpread(xPanel1);
    SS1->setObjectName(QStringLiteral("SS1"));

    SS->Click = [this](int Col, int Row) { fnTrapped([&] { SS_Click(Col, Row); }); };
    SS1->Click = [this](int Col, int Row) { fnTrapped([&] { SS1_Click(Col, Row); }); };
    SS1->KeyUp = [this](int&, int) { fnTrapped([&] { SS1_Click(1, SS1->ActiveRow()); }); };
    btnSAVE->Click = [this] { fnTrapped([&] { Data_Save1(); }); };
    txtCG_Code->FindRequest = [this] { fnTrapped([&] { sbFindWarehouse(); }); };
    txtCG_Code->KeyDown = [this](int& KeyCode, int) {
        if (KeyCode == vbKeyF9) fnTrapped([&] { sbFindWarehouse(); });
    };
    txtCG_Code->LostFocus = [this] { fnTrapped([&] { txtCG_Code_LostFocus(); }); };
    txtBL_Code->LostFocus = [this] { fnTrapped([&] { txtBL_Code_LostFocus(); }); };

    // Query, find, the moves and Print are switched off; Insert, Save, Delete and Exit remain.
    setOfferedButtons({BTN_INSERT, BTN_SAVE, BTN_DELETE});
    setAuthGrids({SS});
}

void KNTI0003::Form_Load()
{
    mDb = NewSession();
    mDb1 = NewSession();
    sbForm_FieldInit();
    fnTrapped([this] { sbSS_ColumnInit(); });
    msMode = gsModeInsert;
    Data_Insert();
}

void KNTI0003::sbForm_FieldInit()
{
    int n = 0;
    sbForm_AddField(mFields, txtCG_Code, QStringLiteral("CG_CODE"), FLD_KEY, n);
    sbForm_AddField(mFields, txtCG_Name, QStringLiteral("a.CG_Name"), FLD_DISPLAY, n);
    sbForm_AddField(mFields, txtBL_Code, QStringLiteral("BL_Code"), FLD_KEY, n);
    sbForm_AddField(mFields, txtBL_Name, QStringLiteral("BL_Name"), 0, n);
    sbForm_AddField(mFields, txtMAX_LIMIT, QStringLiteral("MAX_LIMIT"), 0, n);
    sbForm_AddField(mFields, txtNote, QStringLiteral("Note"), 0, n);
    controls::setBackColor(txtCG_Name, QColor(255, 255, 192));
}

void KNTI0003::sbSS_ColumnInit()
{
    const QString text = QStringLiteral("C");
    int n = 0;
    SS->setMaxCols(0);
    SS->setMaxRows(1);
    sbSS_AddColumn(mColumns, *SS, "CG_CODE", "창고코드", text, {}, 4, 2, 0, FLD_KEY, n);
    sbSS_AddColumn(mColumns, *SS, "CG_NAME", "창고명", text, {}, 13, 20, 0, 0, n);
    sbSS_AddColumn(mColumns, *SS, "CG_PLACE", "위치설명", text, {}, 8, 50, 0, 0, n);
    sbSS_AddColumn(mColumns, *SS, "USE_YN", "사용", text, {}, 3, 1, 0, 0, n);
    sbSS_AddColumn(mColumns, *SS, "USE_YN1", "사용", QStringLiteral("H"), {}, 3, 1, 0, FLD_DISPLAY, n,
                   QStringLiteral(" CASE USE_YN WHEN 'Y' THEN 1 ELSE 0 END "));
    SS->setMaxCols(n);

    n = 0;
    SS1->setMaxCols(0);
    const int display = FLD_DISPLAY;
    sbSS_AddColumn(mColumns1, *SS1, "CG_CODE", "창고코드", text, {}, 8, 2, 0, display, n);
    sbSS_AddColumn(mColumns1, *SS1, "A.CG_NAME", "창고명", text, {}, 15, 20, 0, display, n);
    sbSS_AddColumn(mColumns1, *SS1, "BL_CODE", "블럭코드", text, {}, 12, 8, 0, display, n);
    sbSS_AddColumn(mColumns1, *SS1, "BL_NAME", "블럭명칭", text, {}, 12, 12, 0, display, n);
    sbSS_AddColumn(mColumns1, *SS1, "MAX_LIMIT", "저장한계", QStringLiteral("F"), {}, 12, 4, 0, display, n);
    sbSS_AddColumn(mColumns1, *SS1, "NOTE", "비고", text, {}, 31, 50, 0, display, n);
    SS1->setMaxCols(n);

    sbSSClear(*SS, 1, SS->MaxRows(), 1);
    sbSSClear(*SS1, 1, SS1->MaxRows(), 1);
    sbSSColLock(*SS, 5);
    sbSSBlockAlign(*SS, 1, 1, 0, 0);
    sbSSBlockAlign(*SS1, 1, 5, 0, 0);
    sbSSColHidden(*SS, 4);
    sbSSColHidden(*SS1, 1);
    SS1->setOperationMode(ss::OpModeRow); // a list: one block chosen at a time
    SS1->setToolBarVisible(false);
    for (Spread* grid : {static_cast<Spread*>(SS), static_cast<Spread*>(SS1)}) grid->setSelBackColor(QColor(255, 255, 0));
    SS->setEditModePermanent(true);
    SS->setEditModeReplace(true);
}

bool KNTI0003::fnForm_CheckAuth()
{
    const bool refused = Screen::fnForm_CheckAuth();
    btnSAVE->setEnabled(gbBtnEnabled[BTN_SAVE]);
    return refused;
}

void KNTI0003::Form_Activate()
{
    if (!sbForm_Activate()) return;
    Data_Query();
}

int KNTI0003::fnDataQuery(const QString&)
{
    fnTrapped([this] { fnDataSSQuery(); });
    return 0;
}

bool KNTI0003::fnDataSSQuery()
{
    const QString sql = fnSelectList_Columns(kWarehouses, mColumns) + QStringLiteral("  from ") + kWarehouses
        + QLatin1Char('\n');
    if (!mDb->OpenResult(sql, 1, 3)) {
        Unload();
        return false;
    }
    if (mDb->EOF()) {
        sbSSClear(*SS, 1, SS->MaxRows(), 1);
        sbSSColUnlock(*SS, 1);
        msMode = gsModeInsert;
    } else {
        SS->setReDraw(false);
        sbSS_FillFromResult(*mDb, *SS, mColumns);
        SS->setReDraw(true);
        msMode = gsModeQuery;
    }
    sbSSColLock(*SS, 5); // the use box changes by the screen's toggle only
    mDb->MClose();
    return true;
}

bool KNTI0003::FNDATASSQUERY1()
{
    const QString code = SS->GetText(1, masters::fnActiveRow(*SS)).trimmed();
    data::WaitCursor wait;
    const QString sql = fnSelectList_Columns(kBlocks, mColumns1) + QStringLiteral("  from ") + kBlocks
        + QStringLiteral("\n LEFT OUTER JOIN MK_CHANGGO A ON A.CG_CODE = MK_BLOCK.CG_CODE")
        + QStringLiteral("\n WHERE MK_BLOCK.CG_CODE = ") + fnSqlStr(code);
    if (!mDb1->OpenResult(sql, 1, 3)) {
        Unload();
        return false;
    }
    if (mDb1->EOF()) {
        sbSSClear(*SS1, 1, SS1->MaxRows(), 1);
        msMode = gsModeInsert;
    } else {
        SS1->setReDraw(false);
        sbSS_FillFromResult(*mDb1, *SS1, mColumns1);
        SS1->setReDraw(true);
        msMode = gsModeQuery;
    }
    mDb1->MClose();
    return true;
}

bool KNTI0003::fnDataQuery1(const QString&)
{
    const int row = masters::fnActiveRow(*SS1);
    const QString warehouse = SS1->GetText(1, row).trimmed();
    const QString block = SS1->GetText(3, row).trimmed();
    data::WaitCursor wait;
    const QString sql = fnSelectList_Fields(kBlocks, mFields) + QStringLiteral("  from ") + kBlocks
        + QStringLiteral("\n LEFT OUTER JOIN MK_CHANGGO a ON a.CG_CODE = MK_BLOCK.CG_CODE")
        + QStringLiteral("\n WHERE MK_BLOCK.BL_CODE = ") + fnSqlStr(block)
        + QStringLiteral("\n   AND MK_BLOCK.CG_CODE = ") + fnSqlStr(warehouse)
        + QStringLiteral("\n ORDER BY MK_BLOCK.BL_CODE");
    if (!mDb->OpenResult(sql, 1, 3)) {
        Unload();
        return false;
    }
    sbForm_FillFromResult(*mDb, mFields);
    mDb->MClose();
    return true;
}

void KNTI0003::sbChooseWarehouse()
{
    sbForm_Clear(mFields);
    if (!FNDATASSQUERY1()) return;
    SS1_Click(1, 1);
}

void KNTI0003::SS_Click(int Col, int Row)
{
    if (Row < 1) return;
    SS->SetActiveCell(Col, Row);
    if (Col != 5) {
        sbChooseWarehouse();
        return;
    }
    // The use flag: the hidden column follows the box, and a stored row counts as changed.
    const bool ticked = SS->GetText(5, Row) != QLatin1String("1");
    SS->SetText(5, Row, ticked ? QStringLiteral("1") : QStringLiteral("0"));
    SS->SetText(4, Row, ticked ? QStringLiteral("Y") : QStringLiteral("N"));
    if (SS->GetText(0, Row).trimmed().isEmpty()) SS->SetText(0, Row, QStringLiteral("U"));
}

void KNTI0003::SS1_Click(int, int Row)
{
    if (Row < 1) return;
    SS1->SetActiveCell(1, Row);
    txtBL_Code->setText(SS1->GetText(3, Row).trimmed());
    fnDataQuery1(QStringLiteral("Y"));
}

void KNTI0003::sbFindWarehouse()
{
    fnCodeFind(QStringLiteral("창고코드 찾기 "), QStringLiteral("mk_CHANGGO"), QStringLiteral("CG_code"),
               QStringLiteral("CG_name"), {}, QStringLiteral("A"), txtCG_Code, QStringLiteral("창고코드"), 10,
               QStringLiteral("창고명"), 30, txtCG_Name, false, QStringLiteral("N"), QStringLiteral("C"), 0);
}

void KNTI0003::txtCG_Code_LostFocus()
{
    fnCodeToName(*txtCG_Code, *txtCG_Name, QStringLiteral("mk_CHANGGO"), QStringLiteral("CG_code"),
                 QStringLiteral("CG_name"), 1);
}

void KNTI0003::txtBL_Code_LostFocus()
{
    const QString block = txtBL_Code->Text().trimmed();
    if (block.isEmpty()) return;
    platform::Dialogs& dialogs = platform::Dialogs::current();
    const QString warehouse = txtCG_Code->Text().trimmed();
    if (warehouse.isEmpty()) {
        dialogs.msgBox(QStringLiteral("창고를 선택한 후 입력하십시오."), platform::MB_OK, QStringLiteral("창고누락"));
        txtBL_Code->setText(QString());
        return;
    }
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM MK_BLOCK WHERE BL_CODE = ") + fnSqlStr(block)
        + QStringLiteral(" AND CG_CODE = ") + fnSqlStr(warehouse);
    if (mDb->OpenResult(sql, 1, 3) && mDb->GData(0) != QLatin1String("0")) {
        dialogs.msgBox(QStringLiteral("입력하신 코드 -> ") + block + QStringLiteral("는 이미 존재하고 있습니다. \r\n")
                           + QStringLiteral("다시 입력하시기 바랍니다. "),
                       platform::MB_INFORMATION, QStringLiteral("코드 중복 메시지"));
        txtBL_Code->setText(QString());
    }
    mDb->MClose();
}

QString KNTI0003::fnFormMode() const { return txtBL_Code->isEnabled() ? gsModeInsert : gsModeQuery; }

void KNTI0003::Data_Insert()
{
    fnTrapped([this] {
        sbForm_Clear(mFields);
        msMode = gsModeInsert;
        masters::sbSSColUnlockNew(*SS, 1);
        fnForm_CheckAuth();
    });
}

void KNTI0003::Data_Save()
{
    if (txtCG_Name->Text().isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("창고 코드를 선택하신 후 입력하시기 바랍니다."),
                                            platform::MB_EXCLAMATION, QStringLiteral("창고 코드입력"));
        return;
    }
    if (masters::fnRefuseCode(txtCG_Code->Text()) || masters::fnRefuseCode(txtBL_Code->Text())) return;
    if (!fnSaveInTrans(*mDb, [&] { return fnFormSave(fnFormMode(), kBlocks, mFields, *mDb, 1, 0); }))
        return;
    sbChooseWarehouse();
}

void KNTI0003::Data_del()
{
    platform::Dialogs& dialogs = platform::Dialogs::current();
    if (fnFormMode() != gsModeQuery) {
        dialogs.msgBox(QStringLiteral("삭제할 자료가 없습니다."), platform::MB_EXCLAMATION, QStringLiteral("자료삭제"));
        return;
    }
    mDb->BeginTrans();
    // The stock rows name the block by its codes: deleting it would leave them without a place.
    const QString stock = QStringLiteral("SELECT COUNT(*) FROM MK_BLOCKSTATUS WHERE CG_CODE = ")
        + fnSqlStr(txtCG_Code->Text().trimmed()) + QStringLiteral(" AND BL_CODE = ")
        + fnSqlStr(txtBL_Code->Text().trimmed());
    const int boxes = mDb->OpenResult(stock, 1, 3) ? mDb->GData(0).toInt() : 0;
    mDb->MClose();
    if (boxes > 0) {
        mDb->RollbackTrans();
        dialogs.msgBox(QStringLiteral("블럭에 재고가 남아 있어 삭제할 수 없습니다. (%1 박스)").arg(boxes),
                       platform::MB_EXCLAMATION, QStringLiteral("자료삭제"));
        return;
    }
    if (fnFormSave(gsModeDelete, kBlocks, mFields, *mDb, 1, 0)) {
        mDb->RollbackTrans();
        return;
    }
    mDb->CommitTrans();
    msMode = gsModeInsert;
    dialogs.msgBox(gsMsg(2), platform::MB_OK, QStringLiteral("자료삭제"));
    Data_Insert();
    sbChooseWarehouse();
}

void KNTI0003::Data_Save1()
{
    if (masters::fnRefuseGridCodes(*SS, mColumns)) return;
    if (!fnSaveInTrans(*mDb, [&] { return fnGridOnlySave(kWarehouses, mColumns, *SS, *mDb, 1, 0); }))
        return;
    Data_Query();
}

void KNTI0003::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    fnTrapped([this] {
        const int innerW = masters::fnInnerWidth(this);
        const int innerH = masters::fnInnerHeight(this);
        const int left = kWarehousePanelWidth + 90;
        const int w = innerW - 45 - left;
        controls::setTwips(xPanel2, 45, 45, kWarehousePanelWidth, innerH - 90);
        controls::setTwips(SS, 90, 765, kWarehousePanelWidth - 180, innerH - 90 - 990);
        controls::setTwips(xPanel3, left, 45, w, kFormPanelHeight);
        const int listTop = 45 + kFormPanelHeight + 90;
        const int listH = innerH - 45 - listTop;
        controls::setTwips(xPanel1, left, listTop, w, listH);
        controls::setTwips(SS1, 90, 270, w - 180, listH - 360);
        sbSSFitColWidth(*SS);
        sbSSFitColWidth(*SS1);
    });
}

#include "masters/plant/code_detail_frame.h"

#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/messages.h"
#include "controls/buttons.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "controls/twips.h"
#include "data/binding/form_binding.h"
#include "data/binding/form_save.h"
#include "data/binding/grid_save.h"
#include "data/binding/select_list.h"
#include "db/db_session.h"
#include "platform/dialogs.h"

CodeDetailFrame::CodeDetailFrame(const QString& name, const QString& caption, const CodeDetailShape& shape)
    : Screen(name), mShape(shape)
{
    setCaption(caption);

    xPanel2 = new xPanel(this);
    xPanel2->setObjectName(QStringLiteral("xPanel2"));
    btnSAVE = new btnButton(xPanel2);
    btnSAVE->setObjectName(QStringLiteral("btnSAVE"));
    btnSAVE->setCaption(mShape.saveCaption);
    controls::setTwips(btnSAVE, 90, 150, 2400, 450);
    SS = new sSpread(xPanel2);
    SS->setObjectName(QStringLiteral("SS"));

    xPanel3 = new xPanel(this);
    xPanel3->setObjectName(QStringLiteral("xPanel3"));

    SS->Click = [this](int Col, int Row) { fnTrapped([&] { SS_Click(Col, Row); }); };
    btnSAVE->Click = [this] { fnTrapped([&] { Data_Save1(); }); };

    // Query, find, the moves and Print are switched off; Insert, Save, Delete and Exit remain.
    setOfferedButtons({BTN_INSERT, BTN_SAVE, BTN_DELETE});
    setAuthGrids({SS});
}

void CodeDetailFrame::sbList_Create(cText* keyBox, int keyCol)
{
    mKeyBox = keyBox;
    miKeyCol = keyCol;
    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));
    SS1 = new sSpread(xPanel1);
    SS1->setObjectName(QStringLiteral("SS1"));
    // The list shows a record on every row it lands on, so Tab and Enter from the form never
    // enter it: the form's tab order ends on its last box. A click or the arrow keys in it do.
    SS1->setTabStop(false);
    SS1->Click = [this](int Col, int Row) { fnTrapped([&] { SS1_Click(Col, Row); }); };
    SS1->KeyUp = [this](int& KeyCode, int) {
        // Only a key that moved to another row shows another record.
        if (SS1->ActiveRow() != miShownRow) fnTrapped([&] { SS1_Click(1, SS1->ActiveRow()); });
        (void)KeyCode;
    };
}

void CodeDetailFrame::Form_Load()
{
    mDb = NewSession();
    mDb1 = NewSession();
    sbForm_FieldInit();
    watchInput(xPanel3);
    fnTrapped([this] { sbSS_ColumnInit(); });
    msMode = gsModeInsert;
    Data_Insert();
}

bool CodeDetailFrame::fnForm_CheckAuth()
{
    const bool refused = Screen::fnForm_CheckAuth();
    btnSAVE->setEnabled(gbBtnEnabled[BTN_SAVE]);
    return refused;
}

void CodeDetailFrame::Form_Activate()
{
    if (!sbForm_Activate()) return;
    // Codes typed and not yet saved stay as typed; the grid is read again after their save.
    if (!SS->HasUnsavedEdits()) Data_Query();
}

void CodeDetailFrame::sbSaveUnsaved()
{
    if (SS->HasUnsavedEdits()) Data_Save1();
    if (!SS->HasUnsavedEdits() && fnFormEdited()) Data_Save();
}

void CodeDetailFrame::fnDataQuery(const QString&)
{
    fnTrapped([this] { fnDataSSQuery(); });
}

bool CodeDetailFrame::fnShowRecord(const QString& sql)
{
    if (!mDb->OpenResult(sql, 1, 3)) {
        sbErrorBox(mDb->ErrorText());
        return false;
    }
    sbForm_FillFromResult(*mDb, mFields);
    mDb->MClose();
    return true;
}

bool CodeDetailFrame::fnDataSSQuery()
{
    const QString sql = fnSelectList_Columns(mShape.gridTable, mColumns) + QStringLiteral("  from ")
        + mShape.gridTable + QStringLiteral("\n ORDER BY ") + mShape.gridTable + QLatin1Char('.') + mShape.gridKey;
    const data::GridRows rows = data::fnShowGridRows(msMode, *mDb, *SS, mColumns, sql);
    if (rows == data::GridRows::Failed) return false;
    if (rows == data::GridRows::None) {
        sbSSColUnlock(*SS, 1);
        sbSS_OpenColumns();
    }
    sbSS_Queried();
    return true;
}

void CodeDetailFrame::SS1_Click(int, int Row)
{
    if (Row < 1) return;
    if (fnFormEdited() && !fnConfirmUnsaved()) {
        // The form keeps what was typed; the list goes back to the record the form came from.
        if (miShownRow >= 1 && miShownRow <= SS1->MaxRows()) SS1->SetActiveCell(miKeyCol, miShownRow);
        return;
    }
    miShownRow = Row;
    // On the record's key column, which the list shows: an active cell left in a hidden column
    // (KNTI0003's warehouse code) took no arrow key, and the list could not be gone through.
    SS1->SetActiveCell(miKeyCol, Row);
    mKeyBox->setText(SS1->GetText(miKeyCol, Row).trimmed());
    fnDataQuery1(QStringLiteral("Y"));
}

QString CodeDetailFrame::fnFormMode() const { return mKeyBox->isEnabled() ? gsModeInsert : gsModeQuery; }

void CodeDetailFrame::Data_Insert()
{
    if (fnFormEdited() && !fnConfirmUnsaved()) return;
    fnTrapped([this] {
        sbForm_Clear(mFields);
        msMode = gsModeInsert;
        data::sbSSColUnlockNew(*SS, 1);
        sbSS_OpenColumns();
        fnForm_CheckAuth();
        sbSetDefaults();
    });
}

void CodeDetailFrame::Data_del()
{
    platform::Dialogs& dialogs = platform::Dialogs::current();
    if (fnFormMode() != gsModeQuery) {
        dialogs.msgBox(QStringLiteral("삭제할 자료가 없습니다."), platform::MB_EXCLAMATION, QStringLiteral("자료삭제"));
        return;
    }
    // The delete refuses a record other rows still name (data/code_references.h).
    if (!fnSaveInTrans(*mDb, [&] { return fnFormSave(gsModeDelete, mShape.formTable, mFields, *mDb, 1, 0); }))
        return;
    msMode = gsModeInsert;
    // What was typed into the form went with the record: the form empties for the next one
    // without the unsaved-input question, whose Save would write the record just deleted. The
    // code grid's own unsaved lines stay as typed.
    sbForm_MarkClean();
    dialogs.msgBox(gsMsg(2), platform::MB_OK, QStringLiteral("자료삭제"));
    Data_Insert();
    sbDeleted();
}

void CodeDetailFrame::Data_Save1()
{
    if (!fnRightGate(ScreenRight::Save)) return;
    if (data::fnRefuseGridCodes(*SS, mColumns)) return;
    if (!fnSaveInTrans(*mDb, [&] { return fnGridOnlySave(mShape.gridTable, mColumns, *SS, *mDb, 1, 0); }))
        return;
    Data_Query();
}

void CodeDetailFrame::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    fnTrapped([this] {
        const int innerW = controls::fnInnerWidth(this);
        const int innerH = controls::fnInnerHeight(this);
        const int left = mShape.panelWidth + 90;
        const int w = innerW - mShape.rightMargin - left;
        const int panelH = innerH - mShape.panelShortfall;
        controls::setTwips(xPanel2, 45, 45, mShape.panelWidth, panelH);
        controls::setTwips(SS, 90, 765, mShape.panelWidth - 180, panelH - mShape.gridShortfall);
        controls::setTwips(xPanel3, left, 45, w, mShape.formHeight);
        const int listTop = 45 + mShape.formHeight + 90;
        const int listH = innerH - 45 - listTop;
        controls::setTwips(xPanel1, left, listTop, w, listH);
        controls::setTwips(SS1, 90, 270, w - 180, listH - 360);
        // The code grid keeps its designed widths in its panel of fixed width; the list is spread
        // over the width the screen leaves it.
        sbSSFitColWidth(*SS1);
    });
}

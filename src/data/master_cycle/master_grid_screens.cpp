#include "data/master_cycle/master_grid_screens.h"

#include "app/messages.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "controls/boxes/line_box.h"
#include "data/binding/bound_controls.h"
#include "data/binding/form_binding.h"
#include "data/binding/form_save.h"
#include "data/binding/grid_save.h"
#include "platform/dialogs.h"

namespace {

void deletedBox() { platform::Dialogs::current().msgBox(gsMsg(2), platform::MB_OK, QStringLiteral("자료삭제")); }

} // namespace

// ---- Header and grid ----

HeaderGridScreen::HeaderGridScreen(const QString& name, const QString& table, QWidget* parent)
    : MasterScreen(name, table, parent)
{
}

bool HeaderGridScreen::fnDataQuery(const QString& kind)
{
    if (!mGrid)
        return MasterScreen::fnDataQuery(kind);
    return fnDataQueryWithGrid(kind); // the rows set the mode
}

void HeaderGridScreen::Data_Save()
{
    if (!mGrid || !fnBusinessRule() || fnRefuseLookups() || fnRefuseChangedKey())
        return;
    if (!fnSaveInTrans(*mDb, [&] {
            return fnBeforeWrite()
                || fnGridSave(P.gridTable, mFields, mColumns, *mGrid, *mDb, P.gridConfirm, 0, 0, NewRowKey::Refused)
                || fnSaveDetails();
        }))
        return;
    sbMarkSaved();
    Data_Query();
}

void HeaderGridScreen::Data_del()
{
    if (!mGrid)
        return;
    if (msMode != gsModeQuery) {
        platform::Dialogs::current().msgBox(QStringLiteral("삭제할 자료가 없습니다."), platform::MB_EXCLAMATION,
                                            QStringLiteral("자료삭제"));
        return;
    }
    if (fnRefuseChangedKey() || !fnDeleteRule())
        return;
    // The marks stand for this delete only: whatever the answer, the rows get their own letters back.
    QStringList letters;
    for (int row = 1; row <= mGrid->MaxRows(); ++row) {
        letters << mGrid->GetText(0, row);
        mGrid->SetText(0, row, QStringLiteral("D"));
    }
    const bool deleted =
        fnSaveInTrans(*mDb, [&] { return fnGridSave(P.gridTable, mFields, mColumns, *mGrid, *mDb, 2, 0, 0); });
    if (!deleted) {
        for (int row = 1; row <= mGrid->MaxRows() && row <= letters.size(); ++row)
            mGrid->SetText(0, row, letters[row - 1]);
        return;
    }
    sbMarkSaved();
    sbAfterDelete();
}

void HeaderGridScreen::sbAfterDelete()
{
    msMode = gsModeInsert;
    deletedBox();
    fnDataSSQuery();
}

void HeaderGridScreen::sbRowsDeleted()
{
    if (!mGrid)
        return;
    // The rows go from the table at once: the grid's delete asks the delete right as the
    // toolbar's Delete does. Refused, the rows it marked are kept as rows to write as shown (the
    // save writes a new row and a changed one alike), never deleted by a later save.
    if (!fnRightGate(ScreenRight::Delete)) {
        for (int row = 1; row <= mGrid->MaxRows(); ++row)
            if (mGrid->GetText(0, row) == QLatin1String("D")) mGrid->SetText(0, row, QStringLiteral("U"));
        mGrid->setFocus();
        return;
    }
    const bool saved =
        fnSaveInTrans(*mDb, [&] { return fnGridSave(P.gridTable, mFields, mColumns, *mGrid, *mDb, 1, 0, 0, NewRowKey::Refused); });
    if (saved) {
        sbMarkSaved();
        deletedBox();
        fnDataSSQuery();
    }
    mGrid->setFocus();
}

// ---- List and record ----

ListRecordScreen::ListRecordScreen(const QString& name, const QString& table, QWidget* parent)
    : RegistrationScreen(name, table, parent)
{
}

void ListRecordScreen::Data_Query() { fnReadList(); }

bool ListRecordScreen::fnReadList()
{
    if (!fnConfirmLeave())
        return false;
    fnDataSSQuery();
    // The list's rows say nothing about the record in the form.
    msMode = msQueriedKey.isEmpty() ? gsModeInsert : gsModeQuery;
    return true;
}

// The number is proposed only once the clerk has let the typing go: proposed over a record he
// stays with, it would turn that record into a new one, and its save would store a copy.
void ListRecordScreen::sbCustomerLookedUp()
{
    if (fnReadList())
        sbNextNumber();
}

void ListRecordScreen::Data_Save()
{
    if (!fnBusinessRule() || fnRefuseLookups() || fnRefuseChangedKey())
        return;
    if (!fnSaveInTrans(*mDb, [&] {
            return fnBeforeWrite() || fnFormSave(msMode, P.table, mFields, *mDb, 1, 0) || fnSaveDetails();
        }))
        return;
    sbMarkSaved();
    fnDataSSQuery();
    fnDataQuery(QStringLiteral("V"));
    // Records are entered one after the other: the reset question follows every save, its Yes
    // clearing the form for the next record (the next code proposed), its No keeping the saved
    // one shown.
    Data_Insert();
}

// The hand-over stays this screen's current customer, so every activation finds it set. Handed over
// as the boxes show it (the clerk back from another window), the list is read again and the record
// shown or typed stays as it is: a number proposed there would turn the shown record into a new
// one, and its save would store a copy of it. Another customer handed over begins a new record of
// that customer with the boxes emptied, never the record of the customer before under the new one.
void ListRecordScreen::Form_Activate()
{
    const QString handed = gsCustCode.trimmed();
    const bool keeps = P.handOver == CustomerHandOver::Keep && P.custCodeBox;
    if (!keeps || handed.isEmpty() || handed != P.custCodeBox->Text().trimmed()) {
        mbOtherCustomer = keeps && !handed.isEmpty();
        RegistrationScreen::Form_Activate();
        mbOtherCustomer = false;
        return;
    }
    if (!sbForm_Activate())
        return;
    const QString mode = msMode;
    if (fnDataSSQuery())
        msMode = mode;
}

void ListRecordScreen::sbHandOverTaken()
{
    if (!mbOtherCustomer) {
        sbNextNumber();
        return;
    }
    const QString code = P.custCodeBox->Text();
    const QString name = P.custNameBox ? P.custNameBox->Text() : QString();
    sbForm_Clear(mFields);
    P.custCodeBox->setText(code);
    if (P.custNameBox)
        P.custNameBox->setText(name);
    msQueriedKey.clear();
    sbMarkSaved();
    sbSetDefaults();
}

void ListRecordScreen::Data_SSInsert() { msMode = gsModeInsert; }

bool ListRecordScreen::fnCanChooseRow() const { return !P.custCodeBox || !P.custCodeBox->Text().trimmed().isEmpty(); }

void ListRecordScreen::sbListClick(int row)
{
    if (!mGrid || row < 1 || row > mGrid->MaxRows() || !fnCanChooseRow())
        return;
    const FieldControlInfo* key = navigationKey();
    const QString code = mGrid->GetText(miListKeyCol, row).trimmed();
    if (!key || code.isEmpty() || !fnConfirmLeave())
        return;
    // The row chosen stands on its code, where the arrow keys then walk the list.
    if (mGrid->ActiveRow() != row || mGrid->ActiveCol() != miListKeyCol)
        mGrid->SetActiveCell(miListKeyCol, row);
    data::sbControlSetText(key->Ctrl, code);
    fnDataQuery(QStringLiteral("V"));
}

void ListRecordScreen::Find_SSData(const std::vector<RowMatchKey>& pairs)
{
    if (mGrid)
        sbSS_RowToForm(pairs, mFields, *mGrid);
}

void ListRecordScreen::sbClearView()
{
    Data_SSInsert();
    sbForm_Clear(mFields); // the list stays: it is the parent key's
}

void ListRecordScreen::sbAfterDelete()
{
    // The clerk is told over the record he deleted; the list is read again after the box.
    deletedBox();
    fnDataSSQuery();
    // The record is gone: the reset follows without its question (nothing shown is left to
    // keep), the customer put back and the next code proposed for the next record.
    msMode = gsModeInsert;
    sbMarkSaved();
    Data_Insert();
}

// ---- Grid only ----

GridOnlyScreen::GridOnlyScreen(const QString& name, const QString& table, QWidget* parent)
    : MasterScreen(name, table, parent)
{
    P.gridTable = table;
}

bool GridOnlyScreen::fnDataQuery(const QString&)
{
    if (!fnConfirmLeave())
        return false;
    return fnDataSSQuery();
}

void GridOnlyScreen::sbClearView()
{
    if (mGrid)
        sbSSClear(*mGrid, 1, mGrid->MaxRows(), 1);
}

void GridOnlyScreen::Data_Save()
{
    if (!mGrid || !fnBusinessRule())
        return;
    if (!fnSaveInTrans(*mDb, [&] {
            return fnBeforeWrite() || fnGridOnlySave(P.gridTable, mColumns, *mGrid, *mDb, P.gridConfirm, 0)
                || fnSaveDetails();
        }))
        return;
    sbMarkSaved();
    Data_Query();
}

/*
 * Runs the checks and the transaction behind saving and deleting one record. Each check that fails
 * leaves before the database is written, and the screen's state changes only after fnSaveInTrans
 * succeeds.
 */
#include "data/master_cycle/registration_screen.h"

#include "app/messages.h"
#include "data/binding/form_save.h"
#include "platform/dialogs.h"

RegistrationScreen::RegistrationScreen(const QString& name, const QString& table, QWidget* parent)
    : MasterScreen(name, table, parent)
{
}

void RegistrationScreen::Data_Save()
{
    if (!fnBusinessRule() || fnRefuseLookups() || fnRefuseChangedKey())
        return;
    // A step returning true ends the chain, so fnSaveDetails runs only once fnFormSave has
    // returned false.
    if (!fnSaveInTrans(*mDb, [&] {
            return fnBeforeWrite() || fnFormSave(msMode, P.table, mFields, *mDb, 1, 0) || fnSaveDetails();
        }))
        return;
    sbMarkSaved();
    Data_Query();
}

void RegistrationScreen::Data_del()
{
    if (msMode != gsModeQuery) {
        platform::Dialogs::current().msgBox(QStringLiteral("삭제할 자료가 없습니다."), platform::MB_EXCLAMATION,
                                            QStringLiteral("자료삭제"));
        return;
    }
    if (fnRefuseChangedKey() || !fnDeleteRule())
        return;
    if (!fnSaveInTrans(*mDb, [&] { return fnFormSave(gsModeDelete, P.table, mFields, *mDb, 1, 0); }))
        return;
    sbMarkSaved();
    // Leaving query mode first lets sbAfterDelete tell by msMode whether Data_Next found a record
    // or Data_Bottom is needed.
    msMode = gsModeInsert;
    msQueriedKey.clear();
    sbAfterDelete();
}

void RegistrationScreen::sbAfterDelete()
{
    if (P.deleteFollowUp == DeleteFollowUp::NextOrLast) {
        Data_Next();
        if (msMode != gsModeQuery)
            Data_Bottom();
        return;
    }
    platform::Dialogs::current().msgBox(gsMsg(2), platform::MB_OK, QStringLiteral("자료삭제"));
    Data_Next();
}

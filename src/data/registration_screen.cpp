/*
 * Runs the life of one record on a screen: load, query, move, insert, save and delete. Moves and
 * queries share one path that builds a select from the key control's text, runs it on the screen's
 * session and fills the controls. The mode string ties the steps together: a successful fill sets
 * it to query, which a delete requires, and clearing or deleting sets it back to insert. Form_Load
 * has to run first, since it opens the session and binds the fields.
 */
#include "data/registration_screen.h"

#include "app/form_title.h"
#include "app/messages.h"
#include "data/bound_controls.h"
#include "data/feedback.h"
#include "data/form_binding.h"
#include "data/form_save.h"
#include "data/select_list.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/dialogs.h"

RegistrationScreen::RegistrationScreen(const QString& name, const QString& table, QWidget* parent)
    : Screen(name, parent), msTable(table), msMode(gsModeInsert)
{
}

void RegistrationScreen::Form_Load()
{
    mDb = NewSession();
    miFieldCnt = 0;
    sbForm_FieldInit();
    // The mode is still insert from the constructor, so the reset question is not asked on
    // loading.
    Data_Insert();
}

const FieldControlInfo* RegistrationScreen::navigationKey() const
{
    // An index outside the bound fields falls back to the first key field; with no key field
    // either, the result is null and the query text empty.
    if (miNavKey >= 0 && std::size_t(miNavKey) < mFields.size())
        return &mFields[std::size_t(miNavKey)];
    for (const FieldControlInfo& f : mFields)
        if (fnHasFlag(f.Flags, FLD_KEY))
            return &f;
    return nullptr;
}

QString RegistrationScreen::fnQueryText(const QString& kind) const
{
    const FieldControlInfo* key = navigationKey();
    if (!key)
        return {};
    const QString column = msTable + QLatin1Char('.') + key->FieldName;
    const QString typed = data::fnControlText(key->Ctrl).trimmed();
    const QString scope = fnScope().trimmed();
    // The scope goes into both the subselect and the outer where. Without it inside, min or max
    // could pick a key outside the scope and the outer condition would then find nothing.
    const QString within = scope.isEmpty() ? QString() : QStringLiteral(" and ") + scope;
    // The key to go to: the first or last of the table, or the nearest beside the typed one.
    auto nearest = [&](const char* aggregate, const QString& beside) {
        // The 1 = 1 lets both optional parts start with " and ". With table T, key K and A10
        // typed, "N" asks for T.K = (select min(T.K) from T where 1 = 1 and T.K > A10).
        return column + QStringLiteral(" = (select ") + QLatin1String(aggregate) + QLatin1Char('(') + column
            + QStringLiteral(") from ") + msTable + QStringLiteral(" where 1 = 1") + beside + within + QLatin1Char(')');
    };
    QString condition;
    if (kind == QLatin1String("F"))
        condition = nearest("min", {});
    else if (kind == QLatin1String("L"))
        condition = nearest("max", {});
    else if (kind == QLatin1String("N"))
        condition = nearest("min", QStringLiteral(" and ") + column + QStringLiteral(" > ") + fnSqlStr(typed));
    else if (kind == QLatin1String("P"))
        condition = nearest("max", QStringLiteral(" and ") + column + QStringLiteral(" < ") + fnSqlStr(typed));
    else
        condition = column + QStringLiteral(" like '") + fnSqlLikeText(typed) + QStringLiteral("%'");
    return fnSelectList_Fields(msTable, mFields) + QStringLiteral("\n  from ") + msTable + QLatin1Char('\n')
        + fnJoins() + QStringLiteral(" where ") + condition + within + QStringLiteral(" order by ") + column;
}

bool RegistrationScreen::fnDataQuery(const QString& kind)
{
    if (!fnConfirmUnsaved())
        return false;
    if (!mDb->OpenResult(fnQueryText(kind), 1, 3)) {
        data::sbStatusLine(gsMsg(20));
        return false;
    }
    if (fnNavigateStatus(*mDb, msMode, kind))
        return false;
    sbForm_FillFromResult(*mDb, mFields);
    mDb->MClose();
    msMode = gsModeQuery;
    return true;
}

void RegistrationScreen::Data_Insert()
{
    if (msMode == gsModeQuery && !fnConfirmReset())
        return;
    if (!fnConfirmUnsaved())
        return;
    // Clearing comes before the defaults, which it would otherwise wipe, and the mode is set
    // between them so that sbSetDefaults already sees insert.
    sbForm_Clear(mFields);
    msMode = gsModeInsert;
    sbSetDefaults();
    if (const FieldControlInfo* key = navigationKey(); key && key->Ctrl)
        key->Ctrl->setFocus();
}

void RegistrationScreen::Data_Save()
{
    if (!fnBusinessRule())
        return;
    // The lambda returns true on failure, as fnSaveDetails does, so the details are skipped once
    // the header has failed.
    if (!fnSaveInTrans(*mDb, [&] { return fnFormSave(msMode, msTable, mFields, *mDb, 1, 0) || fnSaveDetails(); }))
        return;
    // Must precede the query, which starts by asking about unsaved input.
    sbMarkSaved();
    Data_Query();
}

void RegistrationScreen::Data_del()
{
    platform::Dialogs& dialogs = platform::Dialogs::current();
    if (msMode != gsModeQuery) {
        dialogs.msgBox(QStringLiteral("삭제할 자료가 없습니다."), platform::MB_EXCLAMATION, QStringLiteral("자료삭제"));
        return;
    }
    if (!fnDeleteRule())
        return;
    if (!fnSaveInTrans(*mDb, [&] { return fnFormSave(gsModeDelete, msTable, mFields, *mDb, 1, 0); }))
        return;
    msMode = gsModeInsert;
    dialogs.msgBox(gsMsg(2), platform::MB_OK, QStringLiteral("자료삭제"));
    // The key control still holds the deleted key, so the move finds the nearest key above it.
    Data_Next();
}

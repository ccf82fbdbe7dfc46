/*
 * Each step answers with an Outcome, so a writer's callback can return a refusal from closedMonth
 * or unchangedSince as it stands, and inTransaction then undoes whatever the callback had written.
 * Database errors and trapped exceptions come back as text for the screen.
 */
#include "yarn/store_steps.h"

#include <exception>

#include "app/messages.h"
#include "app/shell/error_box.h"
#include "db/db_session.h"
#include "yarn/receipts/receipt_save.h"

namespace yarn::steps {

bool readRow(db::DbSession& db, const QString& sql, const std::vector<db::Value>& params, Row* row)
{
    row->clear();
    if (!db.OpenResult(sql, params)) return false;
    // Names are stored in capitals, so a lookup in small letters finds nothing.
    if (!db.EOF())
        for (int i = 0; i < db.FieldCount(); ++i) row->insert(db.FieldName(i).toUpper(), db.GData(i));
    db.MClose();
    return true;
}

Outcome inTransaction(db::DbSession& db, const std::function<Outcome()>& write)
{
    const QString failTitle = QStringLiteral("저장실패");
    if (!db.BeginTrans()) return {false, failTitle, gsMsgNotSaved() + QLatin1Char('\n') + db.ErrorText()};
    Outcome outcome;
    try {
        outcome = write();
    } catch (const std::exception& e) {
        outcome = {false, gsMsgTitle(), fnTrappedText(e) + QLatin1Char('\n') + gsMsgNotSaved()};
    }
    if (!outcome.ok) {
        db.RollbackTrans();
        return outcome;
    }
    if (!db.CommitTrans()) {
        // Taken before the rollback, so the message keeps the commit's own error whatever the
        // rollback does to ErrorText.
        const QString error = db.ErrorText();
        db.RollbackTrans();
        return {false, failTitle, gsMsgNotSaved() + QLatin1Char('\n') + error};
    }
    return outcome;
}

Outcome closedMonth(db::DbSession& db, const QString& date, const QStringList& customers)
{
    // An empty text means no month is closed.
    if (const QString closed = fnMonthsClosedRefusal(db, date, customers); !closed.isEmpty())
        return {false, QStringLiteral("에러"), closed + QLatin1Char('\n') + gsMsgNotSaved()};
    return {true, {}, {}};
}

Outcome unchangedSince(db::DbSession& db, const std::vector<data::ImageQuery>& queries, const data::KeptImage& kept)
{
    switch (data::fnCheckImage(db, queries, kept)) {
    case data::ImageCheck::Same: return {true, {}, {}};
    case data::ImageCheck::Changed: return {false, QStringLiteral("저장실패"), data::fnChangedElsewhereText()};
    // A check that could not be read refuses the save as well, with the database's error instead
    // of the changed-elsewhere text.
    case data::ImageCheck::Failed: break;
    }
    return {false, QStringLiteral("저장실패"), gsMsgNotSaved() + QLatin1Char('\n') + db.ErrorText()};
}

} // namespace yarn::steps

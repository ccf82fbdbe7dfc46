/*
 * Tries the conditional update first and counts rows under the key only when it touched none, so a
 * successful write costs one statement.
 */
#include "orders/guarded_write.h"

#include "db/db_session.h"

namespace orders {

WriteOutcome fnGuardedUpdate(db::DbSession& db, const QString& update, const std::vector<db::Value>& params, const QString& table,
                             const QString& keySql, const std::vector<db::Value>& key, QString* error)
{
    if (!db.ExecuteSql(update, params)) {
        if (error) *error = db.ErrorText();
        return WriteOutcome::Failed;
    }
    if (db.RowsAffected() > 0) return WriteOutcome::Saved;
    // `keySql` should leave out the values read: a row found by key alone then means the update's
    // condition no longer matched.
    if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") + keySql, key)) {
        if (error) *error = db.ErrorText();
        return WriteOutcome::Failed;
    }
    const bool stored = db.GData(0).toInt() > 0;
    db.MClose();
    return stored ? WriteOutcome::Changed : WriteOutcome::Missing;
}

} // namespace orders

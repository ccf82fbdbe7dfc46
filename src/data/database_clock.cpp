/*
 * Each function here ends in databaseNowOf, which asks a connection for its time and falls back to
 * this workstation's clock; the overloads differ only in whose connection they pass.
 */
#include "data/database_clock.h"

#include "data/feedback.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "platform/clock.h"

namespace data {

namespace {
QDateTime databaseNowOf(const std::shared_ptr<db::Connection>& c)
{
    if (!c) return platform::Clock::now();
    try {
        return c->databaseNow();
    } catch (const db::DbError&) {
        // Only DbError is absorbed; another exception type reaches the caller.
        return platform::Clock::now();
    }
}
} // namespace

QDateTime fnDatabaseNow() { return databaseNowOf(fnSharedConnection()); }

QDate fnDatabaseToday() { return fnDatabaseNow().date(); }

QDateTime fnDatabaseNow(db::DbSession& db) { return databaseNowOf(db.connection()); }

QDate fnDatabaseToday(db::DbSession& db) { return fnDatabaseNow(db).date(); }

QString fnDatabaseTodayText() { return fnDatabaseToday().toString(QStringLiteral("yyyy/MM/dd")); }

} // namespace data

/*
 * Hands one open SQLite connection to five registration helpers in turn and keeps no state of its
 * own.
 */
#include "db/sql/sqlite_functions.h"

#include "db/sql/sqlfunc_util.h"

namespace db::sql {

void installSqlFunctions(sqlite3* db)
{
    fn::registerConversionFunctions(db);
    fn::registerTextFunctions(db);
    fn::registerNumberFunctions(db);
    fn::registerDateFunctions(db);
    fn::registerLikeAndCollation(db);
}

} // namespace db::sql

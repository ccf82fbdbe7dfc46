#pragma once
// What the finance procedures do with their arguments and the rows they read: an argument's text,
// a value bound to a statement, a stored amount read strictly, and every row of a statement.
#include <QString>
#include <functional>
#include <vector>

#include "data/money.h"
#include "db/value.h"

namespace db {
class DbSession;
class ProcedureContext;
}

namespace finance::procedure {

// Argument `i` of the call, trimmed.
QString argText(const db::ProcedureContext& ctx, std::size_t i);
// `s` trimmed, as a bound value.
db::Value bound(const QString& s);
// Whole dong as plain digits (an amount finer than a dong is rounded half away from zero).
QString dong(const data::Decimal& d);
// A stored amount or quantity ("" is 0); a value that is no number fails the procedure, naming
// the column `what`, rather than count as 0.
data::Decimal storedNumber(const QString& text, const char* what);
// Opens `sql` on `s`; a failed statement fails the procedure.
void openRows(db::DbSession& s, const QString& sql, const std::vector<db::Value>& values);
// Reads every row of `sql`, calling `row` on each; a failed statement fails the procedure.
void readRows(db::DbSession& s, const QString& sql, const std::vector<db::Value>& values, const std::function<void()>& row);

} // namespace finance::procedure

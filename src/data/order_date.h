#pragma once
// The date of a machine-order line as it is stored: the writers write "YYYY/MM/DD", rows of older
// writers carry "YYYY-MM-DD". Every statement that finds order lines of a date, or joins rolls and
// schedule rows to their line, matches both forms through these routines, and no other way.
#include <QString>
#include <vector>

#include "db/value.h"

namespace data {

// "YYYY-MM-DD" of a date text "YYYY/MM/DD" (characters 1-4, 6-7, 9-10).
QString fnOrderDateDashed(const QString& date);
// "(column = 'YYYY/MM/DD' OR column = 'YYYY-MM-DD')", the date trimmed and quoted.
QString fnOrderDateIn(const QString& column, const QString& date);
// The same with two bound values, appended to `params`: "(column = ? OR column = ?)".
QString fnOrderDateBound(const QString& column, const QString& date, std::vector<db::Value>& params);
// An order line's date column against a slashed date column of another row (a roll's JOB_DATE,
// a schedule row's SC_DATE): "(orderColumn = other OR orderColumn = REPLACE(other, '/', '-'))".
QString fnOrderDateJoin(const QString& orderColumn, const QString& slashedColumn);
// The same match read from the order line's side, for a statement that starts from the lines and
// finds their rolls by the slashed column's index: "(slashed IN (orderColumn, REPLACE(orderColumn,
// '-', '/')))".
QString fnOrderDateProbe(const QString& slashedColumn, const QString& orderColumn);

} // namespace data

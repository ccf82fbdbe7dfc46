#pragma once
// The date of a machine-order line as it is stored: "YYYY/MM/DD". Rows of older writers carried
// "YYYY-MM-DD"; the schema upgrade wrote those with slashes once, and rolls the floor's system
// writes with dashes are given slashes as they are stored (production/rolls/schema.cpp). So a roll
// or schedule row joins its line on plain equality of the dates, which both backends look up by
// the date's index. A line of a date is still found under either form (a dashed line the upgrade
// had to leave beside its slashed twin stays visible there), through these routines.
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
// A period of order lines, from and to as date texts "YYYY/MM/DD", both forms each bound, appended
// to `params`: "(column BETWEEN ? AND ? OR column BETWEEN ? AND ?)" within one year, where a
// slashed date never falls between two dashed ones nor a dashed between slashed. As text "-" sorts
// before "/" and both before the digits, so a range of one form over a year end holds whole years
// of the other ("2026/05/01" lies between "2026-12-04" and "2027-01-02"): there each form's period
// is its first year's days, its last year's, and the whole years between, if any, held to the form
// by its fifth character ("(column BETWEEN ... OR ...)", two to six ranges). Every range is one of
// the column's index, none reads a year of the other form, and a "YYYYMMDD" lies in none.
QString fnOrderDateRangeBound(const QString& column, const QString& from, const QString& to, std::vector<db::Value>& params);
// The same period of the slashed form only, for a reader that counts a line once by its slashed
// date (a dashed line the upgrade left stands beside its slashed twin, whose rolls it shares).
QString fnSlashedDateRangeBound(const QString& column, const QString& from, const QString& to, std::vector<db::Value>& params);
// An order line's date column against a slashed date column of another row (a roll's JOB_DATE,
// a schedule row's SC_DATE): "orderColumn = other".
QString fnOrderDateJoin(const QString& orderColumn, const QString& slashedColumn);
// The same match read from the order line's side, for a statement that starts from the lines and
// finds their rolls by the slashed column's index: "slashed = orderColumn".
QString fnOrderDateProbe(const QString& slashedColumn, const QString& orderColumn);

} // namespace data

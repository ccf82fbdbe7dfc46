#pragma once
// The need and issue progress of a day order on the issue screen (KNTI0211): the statements of
// its combination grid and its yarn grid, and the server functions they call, registered for
// both backends:
//  - FNMNEED_QTY_TOT_ALL_COMBO(po, com, ws, kind, name, date, '1', ''): kilograms the combination
//    needs as of the date (the rule of the yarn grid's need, summed over the combination's yarns);
//    `kind` and the last two values select nothing.
//  - FNTUBANIP_TOT_CHK_COMBO(po, com, ws, name, from, to, '1', '', ''): kilograms issued to the
//    combination (issue lines under its headers) dated from `from` through `to`, both included.
//  - FN_STATUS_CHK(com, po, ws, name, step, date): one row per round of the worksheet (every
//    round for step 0) with COM_CODE, PO_NO, WS_SERL, NAME_NO, STEP and the STATUS that
//    FN_STATUS_CHK1 gives the combination in that round as of the date ('' when none).
#include <QString>

#include "yarn/issues/issue_save.h"

namespace db {
class Registry;
class DbSession;
}

namespace yarn {

void registerIssueFunctions(db::Registry& registry);

// The combination grid's statement for the day order and issue date: one row, seven columns
// (name, combination, need, issued before the day, on the day, to date, issued less need). A day
// order stored with a dashed date counts as well. Empty when the worksheet serial or the
// combination is not a whole number.
QString fnIssueComboSql(const IssueOrder& order, const QString& date);
// The yarn grid's statement: a row per yarn of the combination, eight columns (name, share,
// need, net issued to date, used by production, floor stock, net issued on the day, net issued
// less need). Floor returns and production are read only where `db` holds their tables.
QString fnIssueYarnSql(db::DbSession& db, const IssueOrder& order, const QString& date);

// The need of the first bullet per combination and yarn as a derived table: PO_NO, COM_CODE,
// WS_SERL, NAME_NO, YARN_CODE, NEED_KG; its two `?` are the date. `narrow` (alias A for the
// allocation change) is added to the WHERE clause as it stands, before the status test, its
// values bound between the two dates, so that a caller groups only the combinations it shows and
// the status is looked up only for them.
// `open` (alias A, no values), when given, is a condition under which the caller knows the round
// is not cancelled on the day, so that the status is looked up only for the other rounds.
// `shown` (alias A, no values), when given, is a condition that a row `open` does not hold for must
// meet to count, tested on the allocation change itself before the status: a server then neither
// looks up the status of a row the caller drops nor joins it to its yarns first.
QString fnIssueNeedByYarnSql(const QString& narrow = {}, const QString& open = {}, const QString& shown = {});

// The yarn issued to each combination as a derived table (the rule of FNTUBANIP_TOT_CHK_COMBO, set
// by set): PO_NO, COM_CODE, WS_SERL (as the issue header stores it, text), NAME_NO, ISSUE_KG up to
// the day, DAY_ISSUE_KG on it; its two `?` are the day, the day. `narrow` (alias A for the issue
// header) is added to the WHERE clause as it stands, its values bound after the days.
QString fnIssuedByComboSql(const QString& narrow = {});
// The same per yarn of the combination (YARN_CODE after NAME_NO), for the reports that print the
// yarn lines under each combination.
QString fnIssuedByYarnSql(const QString& narrow = {});

// True when the database holds the table (so that a statement can leave out what is not there),
// and when that cannot be read: the statement reading it then fails, and is told.
bool fnIssueTableExists(db::DbSession& db, const QString& table);

} // namespace yarn

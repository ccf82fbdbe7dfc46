#pragma once
// The work-time rule of the order lines: one rule behind CALC_WORK_TIME_ORDER, CALC_WORK_TIME_ROLL
// (a date, machine and shift) and CALC_WORK_TIME_DAY_FT (a production department's machines, both
// shifts), and the targets the machine-order screen computes while the user types.
//
// A shift has its minutes (660 day, 780 night; settings production/dayMinutes, nightMinutes). Its
// stoppages are the machine's 'J' rows of MK_NEW_SCHEDULE of that date and shift (PO_NO1); the
// shift's minutes less their STOP_TIME, never below 0, are shared over the shift's order lines in
// proportion to their WORK_TIME (equally when none has one), in whole minutes, the rest going to the
// line of the highest serial. Then each line's targets: counter THIS_COUNT = TGT_RPM x WORK_TIME x
// CHG_RATE / 100 (whole), rolls ROLL_CNT = counter / UNITCOUNT (2 decimals), weight ORDER_KG = rolls x
// ROLL_KG (2 decimals, from the unrounded rolls). A line lacking one of these inputs keeps its targets.
#include <QString>
#include <optional>
#include <vector>

namespace db {
class DbSession;
class Registry;
}

namespace production {

struct OrderTargets {
    long long count = 0; // THIS_COUNT
    double rolls = 0;    // ROLL_CNT, 2 decimals
    double kilograms = 0; // ORDER_KG, 2 decimals
};

// The targets of a line (0 minutes give 0 targets); none when an input is missing: a target RPM
// below 0, minutes below 0, no
// efficiency, no counter per roll or no cut weight (0 or less).
std::optional<OrderTargets> fnOrderTargets(double targetRpm, double workMinutes, double efficiency, double unitCount,
                                           double rollKg);

// The minutes of a shift ("D" or "N").
int fnShiftMinutes(const QString& shift);

// `total` minutes shared over lines of the given weights (in serial order): whole minutes in
// proportion to the weights (equally when they are all 0), the rest to the last line.
std::vector<int> fnShareMinutes(int total, const std::vector<double>& weights);

// Applies the rule to the lines of one date, machine and shift, on `db` inside the caller's
// transaction. False with the reason in `error` when a statement fails.
bool fnCalcWorkTime(db::DbSession& db, const QString& date, const QString& machine, const QString& shift, QString* error);
// The same for every machine of a production department with lines on the date, both shifts.
bool fnCalcWorkTimeDepartment(db::DbSession& db, const QString& date, const QString& department, QString* error);

// CALC_WORK_TIME_ORDER and CALC_WORK_TIME_ROLL (date, machine, shift), CALC_WORK_TIME_DAY_FT
// (date, '', department): the rule above; a failure fails the statement that ran them.
void fnRegisterWorkTimeProcedures(db::Registry& registry);

} // namespace production

#pragma once
// The knitting load plan of a base date: the procedure KNTI0115 (base date, customer, machine
// type, buyer, inch, needle count, user), one result of 41 fields per order line, which both status
// screens show (status_grid.h) and the entry screen saves (status_store.h).
//
// Lines:
// - received (kind "1"): a worksheet of a style, of the type's fabric groups (TG_CODE1 of
//   MK_TEXTILE_GROUP; a blank type takes every group), its MACH_INCH and CHIM_CNT equal to the
//   inch and needle count when given (not 0), its customer and buyer when given, with the mill's
//   own allocations ("0001") in rounds received on or before the date whose combination is open
//   on it (FN_STATUS_CHK1 neither "Y" nor "C"). Ordered kg: those allocations.
// - expected (kind "2"): open pre-orders (STATUS "2", consulted on or before the date) of the same
//   groups, inch (MACH_INCH), needle count (CHIM_CNT1), customer and buyer. Ordered kg: ORDER_QTY.
// Per line: knitted kg = the weights of the rolls of its order lines knitted up to the date;
// remaining = ordered - knitted, not below 0; kg a day, machines knitting and work minutes = the
// sums over its order lines of the date (ORDER_KG, distinct machines, WORK_TIME); loop length and
// note = those of the latest saved snapshot on or before the date with the same customer, style,
// fabric, needle count and kind.
// Per query: the machine count = the machines in use of the type's groups and the inch; the
// machines held of a needle count = HAVE_CNT_QV of MK_GAMA's latest snapshot on or before the
// date over the type (its code or its groups) and the inch.
// The plan: from the day after the date, each day takes the kg a day while the remaining lasts,
// a day off of the factory calendar (TPD16) takes 0 (a year not stored has no day off); DAY+1..7
// are the first seven days, WEEK+1..8 the sums of days 1-7, 8-14, ... 50-56.
// Rows by kind, needle count (as a number), buyer name and style.
#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "db/value.h"

namespace db {
class Registry;
}

namespace production {

inline constexpr int kPlanDays = 7;
inline constexpr int kPlanWeeks = 8;
using PlanFigures = std::array<double, kPlanDays + kPlanWeeks>;

// The plan of `remaining` kg at `perDay` kg a day from the day after `base`; `dayOff` tells the
// calendar's days off.
PlanFigures fnPlanFigures(double remaining, double perDay, const QDate& base,
                          const std::function<bool(const QDate&)>& dayOff);

// The plan's main statement: the allocations of the received lines with their round's status on
// the date (bound values into `params`), one row an allocation.
QString fnLoadPlanReceivedSql(const QString& date, const QString& com, const QString& type, const QString& buyer, double inch,
                              double needle, std::vector<db::Value>& params);

// The refusal of a base date that is no real "YYYY/MM/DD" date.
inline const char* const kBaseDateMessage = "기준일자를 확인하십시오.";

void fnRegisterStatusProcedures(db::Registry& registry);

} // namespace production

#pragma once
// The figures of "일 과별 가동 생산 수량 현황" (the KNTQ0304_NEW and KNTQ0304_MAN reports): a server
// procedure in C++ (both backends, every value bound)
//
//   EXEC KNTQ0930_WORK grouping, date, customer, PO, section, item, work kind, shift, department,
//                      worker, period
//
// From the production figures (production/rolls/production_facts.h), grouping "FT" per section,
// machine and shift, "MAN" per section and worker (the rolls' MANAGER; rolls without a worker left out). Period "D" the
// day, "M" the month up to the day, "Y" the year up to the day; with a worker given, "D" lists the
// worker's days of the month up to the day, "M" the months of the year, "Y" every year up to the
// day's. Per row:
//  - LINE_CNT the order lines run, WORK_MIN their minutes (MK_DAY_ORDER.WORK_TIME, each line once);
//  - TGT_KG the lines' targets (each line once per row), MAKE_KG knitted, BAD_KG the defect kg; a
//    machine's lines of the period (by their order date) that knitted nothing count with their
//    target and minutes, all of it short;
//  - SHORT_KG per line its target less what the row knitted on it, never below 0, summed;
//  - BAD_RATE the defect kg over the knitted kg in per cent, two decimals (0 when nothing knitted).
// Columns FT_CODE, FT_NAME, MACH_CODE, MACH_NAME, EMP_CODE, EMP_NAME, DAY_GUBUN and SHIFT_NAME (a
// machine's rows), PERIOD (the day, "YYYY/MM" or "YYYY" of a worker's own rows, whatever their
// section; else the date), and the figures; ordered by section, machine or worker, then shift or
// period. A date that is no real date fails the call.
#include <QString>

#include "db/result_set.h"

namespace db {
class Registry;
class Connection;
} // namespace db

namespace reports {

struct WorkFiguresInput {
    QString grouping; // "FT" or "MAN"
    QString date, customer, poNo, section, item, workKind, shift, department, worker;
    QString period; // "D", "M", "Y"
};

db::ResultSet fnWorkFigures(db::Connection& c, const WorkFiguresInput& in);

void sbRegisterWorkFigures(db::Registry& registry);

} // namespace reports

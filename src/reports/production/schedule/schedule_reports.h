#pragma once
// The sources of the work schedule reports of the production panel, server procedures in C++
// (both backends, every value bound), each taking its report's positions in order (a position the
// button does not send is "") and, after them, what the report file adds of its own:
//
//   EXEC KNTQ0930_SCHEDULE_DAY date, work kind, section, department
//     The date's rows of the work schedule (MK_NEW_SCHEDULE) per machine of the section, else of
//     the department, else of every machine: work kind "1" the changeovers ("R") and stoppages
//     ("J"), "2" the sample runs ("S"), "" all three. A row each, BLOCK 1 changeover, 2 sample
//     run, 3 stoppage, by section, block, machine name and serial: the fabric before and after
//     (worksheet names), lots and needles, the four sign-offs; a sample run's request, lot and
//     kilograms; a stoppage's code name, shift, minutes and note.
//
//   EXEC KNTQ0930_STOP_TIME date, period, kind, section, item, by item, department
//     The stoppages ("J") per machine and stop code over the date's day ("0"), month ("1") or
//     year ("2"): kind "0" the maintenance (code "00"), "1" the other stops, "2" both; of the
//     section, the item group (the machine's), the department. GRP_KEY/GRP_NAME the machine's
//     item group under "1", else its section. SHIFT_MIN on the machine's first row only: the
//     minutes of the shifts (day 660, night 780: production/orders/work_time.h) that hold the
//     machine's stoppages shown, so that a sum over any group is that group's; RUN_RATE the
//     shift minutes less the stopped over the shift minutes, in per cent to one decimal, on the
//     same row (a report forms a group's from the sums).
//
//   EXEC KNTQ0930_ADJUSTMENT date, group, section, work kind, customer, PO, by item ("0"),
//        period, machines ("0" every machine in use, else those that knitted), kind, measure
//     Per machine over the day, month or year of the date (position 10 is not read; the file
//     gives its measure "RPM", "QTY", "PRICE" or "BOTH" as the 11th value), from the production
//     figures (production/rolls/production_facts.h) of the group, section, work kind, customer
//     and PO: the cuts (rolls) and knitted kilograms, the kilograms per cut (two decimals) against
//     the lines' cut weight, the rolls' running R.P.M against the lines' target R.P.M (averages,
//     one decimal); unless "RPM", the standard: per machine, day and shift with production the
//     fabric's MK_TEXTILE_INFO day or night target (its group, structure, sub-structure, yarn and
//     needles), a day without one the group's STD_QTY once; the gap (knitted less standard) and
//     the ratio (knitted over standard, per cent, one decimal, 0 without a standard); the knitting
//     amount, each line's kilograms at its style's first round's prices by the amounts rule
//     (settlement::fnOrderAmount, whole dong; a price in dollars alone counts nothing), against
//     the group's STD_AMT per machine and day with production, gap and ratio likewise.
//     Machines "0": every machine in use of the section (and item group), an idle one with
//     nothing. GRP_KEY/GRP_NAME the machine's item group when by item, else its section.
//
//   EXEC KNTQ0930_ORDER_BALANCE base date, date, scope, work kind, group, section, customer, PO,
//        needles, status, sort
//     Over the order balance of the date (reports/orders/order_balance.h: main-work rounds open
//     at the date, of the scope, group, customer, PO and needle count), per order combination:
//     the allocated kilograms, knitted before the base date and from it to the date (the
//     production figures of the period; the two make the balance's knitted), the remainder (never
//     below 0) and the machines with a line of it on the date. STATE "4" every round on hold
//     ("H"), "2" no line of it on a machine yet, "3" lines but nothing knitted, else "1"; a status
//     position other than "" keeps that state only. Status "5" gives instead the pre-orders open on
//     the date (MK_PRE_ORDER of the open status consulted on or before it, of the group, customer
//     and needle count; none for a section), a row each: its number as PO_NO, its style, fabric
//     and needles, its quantity as ordered and remaining, STATE "5". A section
//     keeps the combinations with a line on its machines. Sorted by customer and style ("1"), the
//     machines knitting it ("2", SORT_KEY their names), or the needle count ("3").
//
//   EXEC KNTQ0930_ORDER_PROGRESS date, group, section, work kind, customer, PO, "1" by item,
//        (8, 9 not read), period, stoppages
//     Per machine of the section (and group) over the date's day ("D"), the days of its month
//     ("M") or the months of its year ("Y"; the file gives the period as the 10th value, "1" as
//     the 11th when the stoppages join): the lines knitted (customer, style, fabric, combination)
//     with their target and knitted kilograms by the production figures; each combination's
//     remainder of the order balance at the date, the machine's daily target of it (its lines'
//     targets on the last day it knitted it) and the day the remainder runs out at that target,
//     counted in working days after the date (the days off of TPD16 skipped; none when no
//     target). With the stoppages, the machine's stop minutes and codes of each day or month on
//     the unit's first row (a unit with stoppages only has a row without a line). GRP_KEY/GRP_NAME
//     the line's fabric group by item, else the machine's section.
//
//   EXEC KNTQ0930_INVOICE_PROGRESS date, section, machine, customer, PO, work kind
//     The section's machines (or the one machine) with main-work ("1"), sample ("2") or all lines
//     on the date: per machine and line combination its lot lines shipped up to the date (date,
//     book and paper number, ship-to, kilograms signed by the shipment rule, fabric/shipped_kg.h:
//     a return minus), or one row without an invoice; ORDER_KG and REMAIN_KG (the order balance
//     at the date: allocated less shipped, never below 0) on each row of the combination.
#include <QStringList>
#include <functional>

namespace db {
class Registry;
}

namespace reports {

// The first and last day ("YYYY/MM/DD") of the day, month or year ("0", "1", "2") of `date`.
std::pair<QString, QString> fnSchedulePeriod(const QString& date, const QString& period);

// The day `remainder` runs out at `daily` a day, counted in working days after `date` (days for
// which `dayOff` is true skipped); "" for no remainder or no daily figure.
QString fnRunOutDay(const QString& date, double remainder, double daily, const std::function<bool(const QString&)>& dayOff);

void sbRegisterScheduleReports(db::Registry& registry);

} // namespace reports

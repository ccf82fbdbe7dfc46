#pragma once
// The sources of the summary panel's daily order-intake reports, server procedures in C++ (both
// backends, every value bound):
//
//   EXEC KNTQ08_ORDER_DAY from, to, <the twelve summary conditions>
//     The order office's intake of the period (orders::fnOrderIntakeSql): a row per kind, day,
//     round and combination: KIND ("1" received, "2" notified, "3" added, "4" cancelled),
//     MOVE_DATE, the scope columns (reports/summary/summary_sources.h), WS_SERL, NAME_NO, STEP,
//     ORDER_KG, USD_AMT, VND_AMT. The amounts are the settlement area's rule
//     (settlement::fnOrderAmount) formed once per row at the round's prices, the dollar rate the
//     customer's basis on or before the period's end; a row without a price has 0 for both. The
//     work kind reads the style (orders/work_kind.h), the scope the knitters of the
//     combination's allocations (of the round's, for a log row).
//
//   EXEC KNTQ08C4_ORDER_DAY form, figures, <the positions of btnKNTQ08C4_1>
//     Those rows of the base date shaped into the report's lines. The form is the file's:
//       "A" every kind, kilograms and amounts (seventeen positions);
//       "M" every kind, one measure by the figures ("2" amounts, else kilograms; seventeen);
//       "K" kilograms and amounts of the kind the figures name ("4" received, "1" notified, "2"
//           added, "3" cancelled; any other text every kind; seventeen);
//       "R" the rounds received, one measure ("2" amounts; twelve positions);
//       "D" one of notified, added, cancelled by the figures, "1"-"3" kilograms, "4"-"6"
//           amounts (twelve).
//     Seventeen positions: 8 "" a line per round under each line, 9 the grouping ("1" the
//     customer, "2" the item class, "" the sales team), 10 "" the sales team above, 14 the level
//     (1 customers, 2 headquarters, 3 divisions, 4 teams, 5 and 6 styles), 15-17 the units; twelve:
//     8 the grouping, 9 "" the sales team above, a line per round. Each position read by its last
//     value. Columns SALE_GROUP, GROUP_CODE, GROUP_NAME, LINE_CODE, LINE_NAME, ORDER_LINE,
//     DELI_DATE, WS_SERL, STEP (0 without the rounds), K1-K4 and KN (kilograms of the four kinds and the net intake, received + added
//     - cancelled), A1-A4 and AN (the dollars alike), F1-F5 (the one measure's five), FIG (the one
//     measure over the kinds read: the one kind of forms "R" and "D"); each line's
//     figures the exact sums of its rows.
//
//       "C" the rounds received and cancelled, kilograms and amounts (the net: received - cancelled).
//
//   EXEC KNTQ08C4_ALL_DAY <the sixteen positions of BTNKNTQ08C4>
//     Form "C" of the invoice panel's order receipts and cancellations: 7 the grouping, 8 "" the
//     sales team above, 12 the level, 13-15 the units; 16 "1" from the month's first day to the
//     date, else the date alone.
//
//   EXEC KNTQ08C4_2_DAY figures01, figures, <the seventeen positions>
//     The single-measure level family, one file for two panels: figures01 "1" the billing
//     instruction of the invoice panel (KNTQ08C4_2_BILLING's lines as they stand, its six
//     figures), "0" this intake (form "M") in the same columns: ORDER_KG received, SHIP_MONTH_KG
//     notified, SHIP_KG added, CARRIED_KG cancelled, TO_BILL_KG the net intake, ASK_KG empty.
#include <QStringList>

#include "db/result_set.h"

namespace db {
class Connection;
class Registry;
}

namespace reports {

// The rows for the 14 values.
db::ResultSet fnOrderDayRows(db::Connection& c, const QStringList& values);
// The report lines for the form, the figures and the positions, from `from` (empty: the base date)
// to the base date; throws db::DbError for a form it lacks.
db::ResultSet fnOrderDayLines(db::Connection& c, const QString& form, const QString& figures, const QStringList& positions,
                              const QString& from = {});

void sbRegisterOrderIntakeReport(db::Registry& registry);

} // namespace reports

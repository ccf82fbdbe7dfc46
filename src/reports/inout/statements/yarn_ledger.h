#pragma once
// The yarn ledger of the receipts-and-disbursements panel's statements, KNTQ0950_YARN_LEDGER: the
// settlement's yarn ledger of any period (settlement/runs/yarn_days.h, not a second rule), per
// customer, style and yarn, with the style's organisation and the yarn's attributes.
//
// Values: 1 from, 2 to, then the sixteen statement conditions (statement_conditions.h), then two
// of the reports' own: 19 the grouping ("" the customer, "1" the customer's headquarters and
// division, a style without them under its customer; "2" the same with a division's styles by
// buyer; "3" the sales team; "S" the style; "K", "T", "U", "C" the yarn's kind, count, 구분 or
// colour, each group's lines by customer, style and yarn; "H" the customer's headquarters, "M" its
// headquarters, division and team, a style without them under its customer) and 20 the level
// ("G" one line per group, "P" one per group and style, else the lines of each style and yarn).
// The period: a day "YYYY/MM/DD" as `to` with an empty `from` (or as `from` with an empty `to`)
// is the first of its month to that day; a month "YYYY/MM" the whole month; a month as `from`
// starts on its first day.
//
// Columns: GRP_CODE, GRP_NAME, the group's GRP_LOSS_RATIO and the whole's TOT_LOSS_RATIO; the
// customer (COM_CODE, COM_NAME), its headquarters, division and team on the style (DEPT_CODE,
// DEPT_NAME, PART_CODE, PART_NAME, CUST_TEAM, CUST_TEAM_NAME), the style chain's sales team, buyer and
// division (SALE_TEAM, SALE_TEAM_NAME, BUY_CODE, BUY_NAME, DIV_CODE, DIV_NAME), the style's fabric
// group (TG_CODE, TG_NAME: its first worksheet's), PO_NO, STYLE_NO, the yarn (YARN_CODE, YARN_NAME,
// YARN_GRADE, YARN_KIND, YARN_COUNT, YARN_GUBUN, MIX_RATIO, COLOR); and the kilograms, two decimals:
//   JUNWOL_KG 전월재고 the balance at the end of the day before the period,
//   IPGO_KG   원사입고 received less returned to the supplier and short in weight,
//   CHULGO_KG 원사출고 the shipped fabric's yarn,
//   LOSS_KG   LOSS량 the use's loss and the write-off loss lines, LOSS_RATIO its percent of 출고,
//   SAMPLE_KG 샘플 sample yarn shipped, DONEOFF_KG 처리 processing slips,
//   USE_KG    사용량 출고 + loss + samples + processed,
//   JAEGO_KG  원사원단재고 carried + received - used (the ledger's balance at the period's end),
//   TUIP_KG   투입 issued to knitting less yarn back from the floor in the period (yarn/period_moves.h).
// A group's loss ratio is its loss sum over its 출고 sum (empty without 출고).
//
// KNTQ0950_REAL_LEDGER (the day "YYYY/MM/DD", the sixteen conditions, the grouping as above): the
// ledger's lines from the first of the day's month to the day, each beside the physical stock of
// the day (fabric/stock/physical_stock.h) and with the lines only counted: the same columns, then
// REAL_YARN_KG, REAL_FAC_KG, REAL_FAB_KG (each empty where that kind of place was not counted that
// day), their sum REAL_KG and DIFF_KG, REAL_KG less JAEGO_KG (both empty on a line not counted).
// KNTQ0950_YARN_DAY (the day "YYYY/MM/DD", the sixteen conditions, the grouping and the level as
// above): the ledger's lines of the first of the day's month to the day, each with the day's own
// DAY_IPGO_KG, DAY_CHULGO_KG and DAY_USE_KG after the columns (the ledger of the day alone, matched
// by group, customer, style and yarn); JAEGO_KG is the balance at the end of the day.
#include <QDate>
#include <QString>

namespace db {
class Registry;
}

namespace reports {

void sbRegisterYarnLedger(db::Registry& registry);

} // namespace reports

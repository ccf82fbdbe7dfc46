#pragma once
// KNTQ08HV_4_NEW_SJ_EXCEL, the statement behind the in/out/stock workbook by yarn kind: sixteen
// values (1 the period's last day "YYYY/MM/DD", its month from its first day; 2 scope, 3 work kind,
// 4 customer, 5 style's PO, 6 headquarters, 7 "6", 8 progress, 9 "1", 10 to 13 empty, 14 division,
// 15 team, 16 the level number "1" to "6"), over the yarn ledger of that month
// (KNTQ0950_YARN_LEDGER, yarn_ledger.h). One row per the level's keys, in key order:
//   "1" the yarn class and customer; "2" the class and yarn kind; "3" and the count; "4" and the
//   구분 (the yarn's MILANGE); "5" and the mix ratio and colour; "6" and the buyer and style number;
// read by position: 0 the yarn class (the grade's name R/W, 선염, 멜란지, SP), 1 사종, 2 번수, 3 구분,
// 4 혼합율, 5 칼라, 6 바이어, 7 STYLE NO (those the level does not key empty), 8 the class's number,
// 9 업체 (level "1"), 10 to 18 전월재고량, 원사입고량, 원사출고량, LOSS% (of 출고, percent), LOSS량,
// 샘플, 처리, 사용량, 원사원단재고 as plain digits with two decimals, 19 to 29 the keys of the row's
// first line (customer, PO_NO, yarn, grade, headquarters, division, team, sales team, buyer, buyer
// division, fabric group), 30 the named customer's name ("" for all).
namespace db {
class Registry;
}

namespace reports {

void sbRegisterStockExcel(db::Registry& registry);

} // namespace reports

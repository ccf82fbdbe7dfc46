#pragma once
// The yarn in stock by yarn kind for the summary panel's yarn stock reports, a server procedure
// in C++ (both backends):
//
//   EXEC KNTQ08_YARN_STOCK <the thirteen positions of btnKNTQ08C4_8_1>
//     The yarn book stock at the end of the date (1) as the materials panel's daily yarn stock
//     reads it (the procedure KNTQ0920_STOCK, yarn/stock/stock_day.h: work kind 3, customer 4,
//     sales team 7, dyeing class 13 its conditions); scope "2" (subcontract) holds none of it,
//     the stock being the mill's own. Summed a row per dyeing class (YARN_GRADE "1" RW, "2" 선염,
//     "3" MG, "4" SP), yarn group, thickness, yarn, customer and sales team: YARN_GRADE,
//     GRADE_NAME, YARN_GROUP, THICK, YARN_CODE, YARN_NAME, COM_CODE, COM_NAME, SALE_TEAM, SALE_TEAM_NAME,
//     BOX_CNT, YARN_KG; ordered so. Keys with nothing left in the book are left out.

namespace db {
class Registry;
}

namespace reports {

void sbRegisterYarnStockReport(db::Registry& registry);

} // namespace reports

#pragma once
// KNTQ0950_REAL_STOCK (the day "YYYY/MM/DD", then the sixteen statement conditions,
// statement_conditions.h): the physical stock of the day (fabric/stock/physical_stock.h) per
// customer, style and yarn the conditions keep: COM_CODE, COM_NAME, PO_NO, STYLE_NO, YARN_CODE,
// YARN_NAME, the warehouse's count REAL_YARN_KG, the floors' REAL_FAC_KG, the rooms' fabric in
// yarn REAL_FAB_KG (each empty where that kind of place was not counted that day) and their sum
// REAL_KG; in the order of customer, style and yarn. A day that is no date is refused.
namespace db {
class Registry;
}

namespace reports {

void sbRegisterRealStock(db::Registry& registry);

} // namespace reports

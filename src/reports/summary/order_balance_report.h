#pragma once
// The order balance of a base date for the summary panel's order-balance reports, a server
// procedure in C++ (both backends):
//
//   EXEC KNTQ08_ORDER_BALANCE date, item class, grouping
//     The load plan's received lines of the date (production/status/load_plan.h, the procedure
//     KNTI0115 over every machine type: the mill's own open allocations received by the date,
//     less what was knitted up to it, not below 0), those of the item class when given (the
//     worksheet's TG_CODE), summed into a line per item class and grouping: "1" the needle count,
//     "2" the structure, "3" the customer and style. Columns TG_CODE, TG_NAME, LINE_CODE,
//     LINE_NAME, CHIM_CNT, TF_CODE, COM_CODE, PO_NO (the style), ORDER_KG, MAKE_KG, REMAIN_KG,
//     DAY_KG (the day's planned kg), WORK_DAYS (remaining / kg a day, 0 with no kg a day),
//     MACH_CNT (machines knitting that day), HAVE_CNT (machines held of the needle count, as the
//     plan counts them; 0 on other groupings). Ordered by the item class's sort order, then the line.
//     An unknown grouping is refused.

namespace db {
class Registry;
}

namespace reports {

void sbRegisterOrderBalanceReport(db::Registry& registry);

} // namespace reports

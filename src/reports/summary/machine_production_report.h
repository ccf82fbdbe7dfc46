#pragma once
// The summary panel's equipment production source, a server procedure in C++ (both backends,
// every value bound):
//
//   EXEC KNTQ08_MACH_PROD date, customer, production department, item class, work kind, grouping
//     A row per machine with order lines on the date (MK_DAY_ORDER under either stored date form,
//     data/order_date.h; of the department's machines, every department when none is given) and
//     item class and needle count it knitted (the worksheet's, or the sample request's item class;
//     a knitting machine on no machine list under no department): FT_CODE,
//     FT_NAME (the machine's department), TG_CODE, TG_NAME, CHIM_SU, MACH_CODE, MACH_NAME, DAY_KG,
//     NIGHT_KG (the production figures of the date, production/rolls/production_facts.h, shift "D"
//     and "N"), FAB_KG (both shifts), ROLL_CNT, USD_AMT (the settlement area's amounts rule,
//     settlement::fnOrderAmount, at the worksheet's first round, the dollar rate the customer's basis
//     on or before the date; a line without a price 0), ORDER_KG and REMAIN_KG 0. A machine whose
//     lines knitted nothing that day has a row of zeros. The customer, item class and work kind
//     ("1" main work, "2" samples, "" both) narrow the lines and their rolls.
//     Grouping "1" orders the rows by department, then machine; "2" by item class (its sort
//     order), needle count, machine; "3" as "2", and after the machines of each item class and
//     needle count one row with MACH_CODE '' carrying that day's order intake (ORDER_KG, the
//     received rounds of KNTQ08_ORDER_DAY, kind "1", of the customer, item class and work kind, by
//     the worksheet's needle count) and the mill's remaining balance (REMAIN_KG, KNTQ08_ORDER_BALANCE
//     by needle count, of the item class). Another grouping or a date that is no real day is refused.
namespace db {
class Registry;
}

namespace reports {

void sbRegisterMachineProductionReport(db::Registry& registry);

} // namespace reports

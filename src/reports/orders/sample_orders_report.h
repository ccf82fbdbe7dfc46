#pragma once
// The source of the sample work orders of a period, KNTQ0112, a server procedure in C++ (both
// backends):
//
//   EXEC KNTQ0910_SAMPLE_ORDERS from, to, customer, consultant, status, file number,
//        by customer, team option, sales team, buyer, buyer team
//
// the eleven positions of the sample work order button. The rows are those of the sample list
// KNTQ0112_1 (samples/tracking/procedures.cpp) for positions 1-6, its two fixed "1", 9-11 and five
// empty values, one per sample fabric, under names: the sample's team (its customer's unit of
// TSL157, the code when it has no name) and the group (the customer when "by customer" is "1",
// else the receipt date). Ordered by team when the team option is empty, then by group, then as
// the list orders them (receipt date, number, body part, serial).

namespace db {
class Registry;
}

namespace reports {

void sbRegisterSampleOrdersReport(db::Registry& registry);

} // namespace reports

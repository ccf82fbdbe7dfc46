#pragma once
// The procedures behind the daily style requirement log's prints, C++ on both backends, every
// value bound:
//  - KNTR0107_1 (the log as printed, 16 values): day, customer, fabric group, progress (the list
//    index as text, or "", "진행", "미진행" as the report panels send it), PO, needle count, the order
//    switch ("1" per customer, else per sales team first), the team option (unread here), team,
//    buyer, division, yarn kind, sub-structure, structure, contact, ship-to. The rows of
//    KNTQ0107_4 in kilograms, with the order quantity and the balance on a ship line's first row
//    only (0 on its other lot rows), so that a report sums each once; then TEAM_NAME (the style
//    chain's), and GROUP_CODE and GROUP_NAME, the outermost group: the customer's code and name,
//    or the team's name twice when ordered per team.
//  - KNTQ0107_1_HEAD, KNTQ0107_1_SHIP, KNTQ0107_1_PROD (the notice of one ship line, 7 values: PO,
//    customer, combination, worksheet, round, knitter, ship-to, the three numbers whole): the ship
//    line with its style, worksheet, combination and round, its order quantity, shipped and
//    balance (one row, none when the line has no allocation); its lot lines, each signed as the
//    shipment rule signs it (a return minus); and per lot shipped on the line, what was knitted of
//    it for the combination by that knitter. A number that is no whole number is refused.
namespace db {
class Registry;
}

namespace queries {

void registerStyleLogPrintProcedures(db::Registry& registry);

} // namespace queries

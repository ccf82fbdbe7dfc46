#pragma once
// The yarn on the mill's floors at the end of a day, written once for every report that shows it:
// per section and customer, style, worksheet, yarn and lot,
//   issued to the section's machines up to the day (the issue lines, by the line's machine)
//   - came back from them (the floor returns, by the return's machine, else the line's)
//   - knitted (the combination's rolls up to the day, as the production figures read them, times
//     the yarn's share in MK_WS_PATTERN_SUB, a sample's in SMP_PATTERN_SUB; the rolls' lot),
// beside the latest floor count of the item on or before the day (MK_REAL_FAC, the mill's place
// "0001" and the section; full boxes and remnant together) and its date.
#include <QString>
#include <string>
#include <vector>

#include "db/value.h"

namespace production {

struct FloorYarnStatement {
    QString sql;
    std::vector<db::Value> params;
};

// Columns: FT_CODE, COM_CODE, PO_NO, WS_SERL (text), YARN_CODE, LOT_NO, ISSUED_KG, BACK_KG, KNIT_KG,
// STOCK_KG, COUNT_KG (0 without a count), COUNT_DATE ('' without one); texts '' for none. `date`
// "YYYY/MM/DD"; `section` narrows to one section's machines (empty: every section). Every value
// bound.
FloorYarnStatement fnFloorYarnSql(const std::string& date, const std::string& section = {});

} // namespace production

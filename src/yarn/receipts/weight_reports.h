#pragma once
// The weight check's report sources: the check sheet and the short lines of a style
// (KNTQ0920_WEIGHT) and the short lines of a day or a period with their organisation
// (KNTQ0920_SHORT). A line's average shortfall and its shortfall (the average times its boxes)
// are the weight check screen's own (fnShortTotals), so the reports print what the screen shows.
#include <QString>

namespace db {
class Registry;
}

namespace yarn {

// KNTQ0920_WEIGHT date, customer, PO, receipt source, kind: the received lines of the style up to
// the date ("U": of the representative style's members), "C" every line with its sample boxes (a
// line not yet weighed once, without boxes), "S"/"U" one row per line whose shortfall is below 0.
// KNTQ0920_SHORT the eighteen values of the day and period reports: the lines received on the
// day (4 "1") or in the period (4 "2") whose shortfall is below 0, a row per line and warehouse.
void registerWeightReportProcedures(db::Registry& registry);

} // namespace yarn

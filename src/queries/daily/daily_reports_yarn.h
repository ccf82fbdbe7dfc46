#pragma once
// The daily report's yarn kinds (daily_reports_yarn.cpp), added to the list of kinds in their
// places of the screen's list.
#include <vector>

#include "queries/daily/daily_report_frame.h"

namespace queries {

// RPT_YARN and RPT_SUBUL.
void sbAddYarnReportKinds(std::vector<DailyReportKind>& kinds);

} // namespace queries

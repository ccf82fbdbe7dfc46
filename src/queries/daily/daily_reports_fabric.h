#pragma once
// The production (RPT_MAKE) and shipment (RPT_CHUL) kinds of the daily report, on the frame of
// daily_report_frame.h.
#include "queries/daily/daily_report_frame.h"

namespace queries {

DailyReportKind fnDailyProductionKind();
DailyReportKind fnDailyShipmentKind();

} // namespace queries

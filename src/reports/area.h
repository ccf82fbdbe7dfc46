#pragma once
// The report panels of the mill's subsystems, as an area (app/area.h): a sub-folder per panel and,
// in common/, what several panels share, first the panel frame (common/report_panel.h)
// (docs/areas/reports.md). No family area includes anything of this folder.
#include "app/area.h"

const app::Area& fnReportsArea();

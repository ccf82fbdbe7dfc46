#pragma once
// The report panels of the mill's subsystems, as an area (app/area.h): a sub-folder per panel and,
// in common/, what several panels share, first the panel frame (common/report_panel.h) that the
// deposit and payment panels of finance stand on too (docs/areas/reports.md). No family area
// includes anything of this folder but that frame.
#include "app/area.h"

const app::Area& fnReportsArea();

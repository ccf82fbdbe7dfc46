#pragma once
// The one list of the program's areas. The client, knt-admin and every test program call
// installAreas() first; a new area is one line in area_list.cpp.
#include "app/area.h"

const std::vector<const app::Area*>& fnAreaList();
// fnAreasInstall(fnAreaList()).
void installAreas();

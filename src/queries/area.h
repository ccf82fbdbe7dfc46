#pragma once
// The query screens of the yarn, order, production and fabric families as an area (app/area.h):
// the frame and condition pairs every query screen shares (common/), and a folder per family
// (yarn/ the floor-return list KNTQ0210 and the receipt list KNTQ0201_2 with their procedures). It reads the other areas' tables
// and writes nothing (docs/areas/queries.md).
#include "app/area.h"

const app::Area& fnQueriesArea();

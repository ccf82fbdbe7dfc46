#pragma once
// The query screens of the yarn, order, production and fabric families as an area (app/area.h):
// the frames and condition pairs every query screen shares (common/: the query frame, the
// navigator query frame), and a folder per family (yarn/ the floor-return list KNTQ0210, the
// yarn issue list KNTQ0211 and the yarn receipt list KNTQ0201_2 with their procedures, the daily
// yarn requirement logs KNTQ0107_3 and KNTQ0107_1, the supplier-return query KNTQ0202 and the
// older receipt query KNTQ0201 with its report). It reads the other areas' tables and writes nothing (docs/areas/queries.md).
#include "app/area.h"

const app::Area& fnQueriesArea();

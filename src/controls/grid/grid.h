#pragma once
// The grids of the screens and the routines that format them: include this one header.
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid_types.h"
#include "controls/keycodes.h"
#include "controls/grid/spread.h"
#include "controls/grid/spread_inhouse.h"

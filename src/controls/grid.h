#pragma once
// The grids of the screens and the routines that format them: include this one header.
#include "controls/cell_helpers.h"
#include "controls/grid_types.h"
#include "controls/keycodes.h"
#include "controls/spread.h"
#include "controls/spread_inhouse.h"

#pragma once
// The grid tools and common pop-ups that screens attach to their grids: the navigator panel with
// its column definitions, width modes and pop-ups, the progress and message box, the find box, the
// Excel export, the graph window, pop-up menus and balloon tooltips, and the input helpers of the
// query screens. Include this one header.
#include "gridtools/excel_export.h"
#include "gridtools/find_box.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/input_helpers.h"
#include "gridtools/navigator/nav_columns.h"
#include "gridtools/navigator/nav_screen.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/navigator/nav_widths.h"
#include "gridtools/popup_menu.h"
#include "gridtools/progress_box.h"
#include "gridtools/tooltip.h"

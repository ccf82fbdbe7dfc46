#pragma once
// The grid tools and common pop-ups that screens attach to their grids: the navigator panel with
// its column definitions, width modes and pop-ups, the progress and message box, the find box, the
// Excel export, the graph window, pop-up menus and balloon tooltips, and the input helpers of the
// query screens. Include this one header.
#include "grid/excel_export.h"
#include "grid/find_box.h"
#include "grid/graph_view.h"
#include "grid/graph_window.h"
#include "grid/grid_nav.h"
#include "grid/input_helpers.h"
#include "grid/nav_columns.h"
#include "grid/nav_screen.h"
#include "grid/nav_widgets.h"
#include "grid/nav_widths.h"
#include "grid/popup_menu.h"
#include "grid/progress_box.h"
#include "grid/tooltip.h"

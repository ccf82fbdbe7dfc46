#pragma once
// Boxes that stand at a grid's columns: totals under them, value lists over their header cells,
// choosers above them. Each keeps its column's left edge and width (in its own parent's pixels)
// whenever the columns move on the screen (the grid resized or scrolled sideways, a width changed)
// or the box's parent is resized or moved. A column out of sight leaves its box 0 wide.
#include <utility>
#include <vector>

class QWidget;
class Spread;

// `overHeader`: the boxes lie over the header cells, the header's top and height too (their
// parent holds the grid); otherwise their own top and height stay as their screen set them.
void sbSSKeepAtColumns(Spread& grid, std::vector<std::pair<int, QWidget*>> boxes, bool overHeader = false);

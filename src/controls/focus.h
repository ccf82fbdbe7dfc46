#pragma once
#include <vector>

class QWidget;

namespace controls {

// One synthesised Tab key press, as Enter outside the grids and a finder's choice need: it goes
// to `from`, or to the widget that has the focus when `from` is null, and moves the focus to the
// next control in tab order (disabled and hidden controls are passed over). The controls only
// report Enter through KeyDown; the screen's key handling decides to call this.
void sendTab(QWidget* from = nullptr);

// The Tab stops `w` stands for in a Tab order: itself when it takes the focus by Tab, else those
// of its children in their own order (a grid: the view of its cells, then its row buttons).
std::vector<QWidget*> fnTabStops(QWidget* w);

// Tab goes through `chain` in the order listed, each control by its stops (fnTabStops). A grid is
// no stop of its own: an order naming the grid itself is one Qt passes over, leaving it as it was.
void fnTabChain(const std::vector<QWidget*>& chain);

} // namespace controls

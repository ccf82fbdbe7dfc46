#pragma once

class QWidget;

namespace controls {

// One synthesised Tab key press, as Enter outside the grids and a finder's choice need: it goes
// to `from`, or to the widget that has the focus when `from` is null, and moves the focus to the
// next control in tab order (disabled and hidden controls are passed over). The controls only
// report Enter through KeyDown; the screen's key handling decides to call this.
void sendTab(QWidget* from = nullptr);

} // namespace controls

#pragma once
// The small record navigator of the modify/cancel screens: six buttons beside a grid that move its
// first shown row (0 top, 1 page up, 2 one up, 3 one down, 4 page down, 5 bottom) and two labels
// (0 the row count, 1 the first shown row), with a page size each screen passes. Separate from the
// navigator panel of the query screens (grid_nav.h).
#include <array>

class QAbstractButton;
class QLabel;
class QWidget;
class Spread;

using RecordNavButtons = std::array<QAbstractButton*, 6>;
using RecordNavLabels = std::array<QLabel*, 2>;

// The first shown row after button `index` (another index: `topRow`).
int fnRecordNavTopRow(int index, int topRow, int maxRows, int page);

struct RecordNavState {
    bool up = false;   // buttons 0 to 2
    bool down = false; // buttons 3 to 5
};
RecordNavState fnRecordNavState(int topRow, int maxRows, int page);

// Moves the grid by the button's rule, gives it the focus and refreshes the status.
void sbSS_MoveTopRow(Spread* grid, int index, const RecordNavButtons& buttons, const RecordNavLabels& labels, int page);
// Shows the row count and first shown row and enables the buttons.
void sbSS_MoveStatus(Spread* grid, const RecordNavButtons& buttons, const RecordNavLabels& labels, int page);

// Builds the navigator column `picSS_BACK` beside `grid` (the upward buttons, the first shown row,
// the row count, the downward buttons) into `buttons` and `labels`, wires the buttons and the
// grid's scrolling to the moves and the status, and shows the status once.
QWidget* fnRecordNavStrip(Spread* grid, int page, RecordNavButtons& buttons, RecordNavLabels& labels, QWidget* parent);

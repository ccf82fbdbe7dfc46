#pragma once
// The small record navigator of the modify/cancel screens: six buttons beside a grid that move its
// first shown row (0 top, 1 page up, 2 one up, 3 one down, 4 page down, 5 bottom) and two labels
// (0 the row count, 1 the first shown row), with a page size each screen passes. Separate from the
// navigator panel of the query screens (grid_nav.h).
#include <QtGlobal>
#include <array>

class QAbstractButton;
class QLabel;
class QString;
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

// The record scroll bar of the query screens (picSS_BACK beside their grid): the Excel button on
// top, the top-row label, first and page up, the bar, page down and last, the row-count label. The
// bar's value is the grid's top row itself, from 1 to the row count less 25, so a grid of any
// size is paged (no offset kept within 16 bits). Buttons 2 and 3 do not exist.
class QPushButton;
class QScrollBar;
class btnButton;

inline constexpr int kRecordBarPage = 26;

struct RecordNavBar {
    btnButton* cmdSS_EXCEL = nullptr;
    QScrollBar* sclSS_MOVE = nullptr;
    RecordNavButtons cmdSS_MOVE{};
    RecordNavLabels lblSS_COUNT{}; // 0 the row count, 1 the top row
};

// The bar's value after button `index` (0 first, 1 page up, 4 page down, 5 last) from `value`,
// within [`minimum`, `maximum`]; another index keeps `value`.
int fnRecordBarStep(int index, int value, int minimum, int maximum);

// A count label's tooltip: `lead`, the number with thousands separators and one blank.
QString fnRecordCountTip(const QString& lead, qint64 n);

// Builds the strip beside `grid` into `bar`: the buttons move the bar and give the grid the focus,
// the bar moves the grid and the top-row label, and the grid's own scrolling moves the bar where
// the bar's range reaches (beyond the last page the bar and label stay). Set up once for the grid.
QWidget* fnRecordNavStrip(Spread* grid, RecordNavBar& bar, QWidget* parent);

// Sets the bar up for the grid's present rows, back at row 1: enabled from 26 rows, the row count
// and its tooltip. Each query and each reset of the grid ends with it.
void sbSS_MOVE_Init(Spread* grid, const RecordNavBar& bar);

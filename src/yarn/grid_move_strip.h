#pragma once
// The navigator strip beside a yarn screen's grid: six buttons `cmdSS_MOVE` (first rows, page up,
// one row up, one row down, page down, last rows) and two labels `lblSS_COUNT` (row count, top
// row), with a page size of the screen's own.
#include <QWidget>
#include <array>

class CommandButton;
class QLabel;
class Spread;

namespace yarn {

// The top row a button gives: `index` 0..5 as above, for a grid of `maxRows` rows showing `page`.
int fnMoveTopRow(int index, int topRow, int maxRows, int page);

// Which buttons are enabled for that top row: none with a page or fewer of rows; else the upward
// three when the top row is below the first, the downward three while a page below it is filled.
std::array<bool, 6> fnMoveButtonsOn(int topRow, int maxRows, int page);

class GridMoveStrip : public QWidget {
    Q_OBJECT
public:
    GridMoveStrip(Spread& grid, int page, QWidget* parent);

    std::array<CommandButton*, 6> cmdSS_MOVE{};
    std::array<QLabel*, 2> lblSS_COUNT{};

    void sbSS_Move(int index);
    void sbSS_MoveState();

private:
    Spread& grid_;
    int page_;
};

} // namespace yarn

/*
 * Works out where each button takes the grid and keeps the buttons and labels in step with it. A
 * click passes the grid's current rows through fnMoveTopRow and sets the result, while a scroll
 * reported by the grid arrives through TopLeftChange. Both end in sbSS_MoveState, which rereads
 * the grid, so the strip stores no position.
 */
#include "yarn/grid_move_strip.h"

#include <QLabel>
#include <QVBoxLayout>

#include "controls/buttons.h"
#include "controls/grid/spread.h"

namespace yarn {

int fnMoveTopRow(int index, int topRow, int maxRows, int page)
{
    // Top row that puts the final row at the page's bottom: 100 rows with a page of 20 give 81.
    // The floor of 1 covers a grid shorter than its page.
    const int last = std::max(1, maxRows + 1 - page);
    switch (index) {
    case 0: return 1;
    case 1: return std::max(1, topRow - page);
    case 2: return std::max(1, topRow - 1);
    case 3: return maxRows >= topRow + page + 1 ? topRow + 1 : last;
    // With those numbers, top row 60 goes to 80, but 70 would overshoot to 90 and stops at 81.
    case 4: return maxRows >= topRow + 2 * page ? topRow + page : last;
    default: return last;
    }
}

std::array<bool, 6> fnMoveButtonsOn(int topRow, int maxRows, int page)
{
    if (maxRows <= page) return {};
    const bool up = topRow > 1;
    const bool down = maxRows >= topRow + page;
    return {up, up, up, down, down, down};
}

GridMoveStrip::GridMoveStrip(Spread& grid, int page, QWidget* parent) : QWidget(parent), grid_(grid), page_(page)
{
    setObjectName(QStringLiteral("picSS_BACK"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    const char* captions[6] = {"▲▲▲", "▲▲", "▲", "▼", "▼▼", "▼▼▼"};
    for (int i = 0; i < 6; ++i) {
        cmdSS_MOVE[i] = new CommandButton(this);
        cmdSS_MOVE[i]->setObjectName(QStringLiteral("cmdSS_MOVE_%1").arg(i));
        cmdSS_MOVE[i]->setCaption(QString::fromUtf8(captions[i]));
        cmdSS_MOVE[i]->setFixedWidth(40);
        // Captures i by value, since the loop variable is gone when a click comes.
        cmdSS_MOVE[i]->Click = [this, i] { sbSS_Move(i); };
    }
    for (int i = 0; i < 2; ++i) {
        lblSS_COUNT[i] = new QLabel(this);
        lblSS_COUNT[i]->setObjectName(QStringLiteral("lblSS_COUNT_%1").arg(i));
        lblSS_COUNT[i]->setAlignment(Qt::AlignCenter);
    }
    for (int i = 0; i < 3; ++i) column->addWidget(cmdSS_MOVE[i]);
    column->addWidget(lblSS_COUNT[1]);
    column->addStretch(1);
    column->addWidget(lblSS_COUNT[0]);
    for (int i = 3; i < 6; ++i) column->addWidget(cmdSS_MOVE[i]);
    // The constructor fills no label; that waits for the first sbSS_MoveState.
    grid_.TopLeftChange = [this](int, int, int, int) { sbSS_MoveState(); };
}

void GridMoveStrip::sbSS_Move(int index)
{
    grid_.setTopRow(fnMoveTopRow(index, grid_.TopRow(), grid_.MaxRows(), page_));
    grid_.setFocus();
    sbSS_MoveState();
}

void GridMoveStrip::sbSS_MoveState()
{
    lblSS_COUNT[0]->setText(QString::number(grid_.MaxRows()));
    lblSS_COUNT[1]->setText(QString::number(grid_.TopRow()));
    const auto on = fnMoveButtonsOn(grid_.TopRow(), grid_.MaxRows(), page_);
    for (int i = 0; i < 6; ++i) cmdSS_MOVE[i]->setEnabled(on[i]);
}

} // namespace yarn

/*
 * Works out which row a grid should show at its top after one of six arrow buttons is pressed, and
 * keeps those buttons and two counters in step with the grid. fnRecordNavStrip builds the widgets
 * and wires each click to sbSS_MoveTopRow, which computes the row, scrolls and ends in
 * sbSS_MoveStatus. The buttons start disabled, so a caller runs sbSS_MoveStatus once the grid has
 * its rows.
 */
#include "gridtools/record_nav.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/grid/spread.h"

int fnRecordNavTopRow(int index, int topRow, int maxRows, int page)
{
    // The top row that puts the last row at the bottom of the page: 100 rows at 20 a page give 81.
    // With fewer rows than a page it falls to 0 or less, which sbSS_MoveTopRow refuses.
    const int last = maxRows + 1 - page;
    switch (index) {
    case 0:
        return 1;
    case 1:
        return topRow - page >= 1 ? topRow - page : 1;
    case 2:
        return topRow > 1 ? topRow - 1 : topRow;
    case 3:
        // With 100 rows and a page of 20, row 79 steps to 80, while 80 and 81 both give 81, so the
        // step cannot pass the end.
        return maxRows >= topRow + page + 1 ? topRow + 1 : last;
    case 4:
        return maxRows >= topRow + 2 * page ? topRow + page : last;
    case 5:
        return last;
    default:
        return topRow;
    }
}

RecordNavState fnRecordNavState(int topRow, int maxRows, int page)
{
    if (maxRows <= page) return {};
    return {topRow > 1, maxRows >= topRow + page};
}

void sbSS_MoveTopRow(Spread* grid, int index, const RecordNavButtons& buttons, const RecordNavLabels& labels, int page)
{
    if (!grid) return;
    const int top = fnRecordNavTopRow(index, grid->TopRow(), grid->MaxRows(), page);
    // A grid shorter than a page has no row to move to.
    if (top >= 1 && top != grid->TopRow()) grid->setTopRow(top);
    // A click can leave the focus on the arrow button; the grid takes it back so that the keys
    // reach it again.
    grid->setFocus();
    sbSS_MoveStatus(grid, buttons, labels, page);
}

void sbSS_MoveStatus(Spread* grid, const RecordNavButtons& buttons, const RecordNavLabels& labels, int page)
{
    const RecordNavState s = grid ? fnRecordNavState(grid->TopRow(), grid->MaxRows(), page) : RecordNavState{};
    for (int i = 0; i < 6; ++i)
        if (buttons[std::size_t(i)]) buttons[std::size_t(i)]->setEnabled(i < 3 ? s.up : s.down);
    if (!grid) return;
    if (labels[0]) labels[0]->setText(QString::number(grid->MaxRows()));
    if (labels[1]) labels[1]->setText(QString::number(grid->TopRow()));
}

RecordNavStrip fnRecordNavStrip(Spread* grid, int page, QWidget* parent)
{
    RecordNavStrip n;
    n.grid = grid;
    n.page = page;
    n.picSS_BACK = new QWidget(parent);
    n.picSS_BACK->setObjectName(QStringLiteral("picSS_BACK"));
    n.fmeSS_MOVE = new QFrame(n.picSS_BACK);
    n.fmeSS_MOVE->setObjectName(QStringLiteral("fmeSS_MOVE"));
    const char* arrows[] = {"⤒", "▲▲", "▲", "▼", "▼▼", "⤓"};
    for (std::size_t i = 0; i < 6; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(arrows[i]), i < 3 ? n.picSS_BACK : n.fmeSS_MOVE);
        b->setObjectName(QStringLiteral("cmdSS_MOVE_%1").arg(i));
        b->setFixedWidth(34);
        b->setEnabled(false);
        n.cmdSS_MOVE[i] = b;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        n.lblSS_COUNT[i] = new QLabel(QStringLiteral("1"), i == 0 ? static_cast<QWidget*>(n.fmeSS_MOVE) : n.picSS_BACK);
        n.lblSS_COUNT[i]->setObjectName(QStringLiteral("lblSS_COUNT_%1").arg(i));
        n.lblSS_COUNT[i]->setAlignment(Qt::AlignCenter);
    }
    for (std::size_t i = 0; i < 6; ++i) {
        // Copied only now, in a loop of its own, because the copy must already hold all six
        // buttons and both counters; n itself is gone once the function returns.
        const RecordNavStrip copy = n;
        QObject::connect(n.cmdSS_MOVE[i], &QAbstractButton::clicked, n.picSS_BACK, [copy, i] {
            sbSS_MoveTopRow(copy.grid, int(i), copy.cmdSS_MOVE, copy.lblSS_COUNT, copy.page);
        });
    }
    auto* bottom = new QVBoxLayout(n.fmeSS_MOVE);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(n.lblSS_COUNT[0]);
    for (std::size_t i = 3; i < 6; ++i) bottom->addWidget(n.cmdSS_MOVE[i]);
    auto* strip = new QVBoxLayout(n.picSS_BACK);
    strip->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < 3; ++i) strip->addWidget(n.cmdSS_MOVE[i]);
    strip->addWidget(n.lblSS_COUNT[1]);
    strip->addStretch(1);
    strip->addWidget(n.fmeSS_MOVE);
    return n;
}

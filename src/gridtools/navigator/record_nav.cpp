#include "gridtools/navigator/record_nav.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/grid/spread.h"

int fnRecordNavTopRow(int index, int topRow, int maxRows, int page)
{
    const int last = maxRows + 1 - page;
    switch (index) {
    case 0:
        return 1;
    case 1:
        return topRow - page >= 1 ? topRow - page : 1;
    case 2:
        return topRow > 1 ? topRow - 1 : topRow;
    case 3:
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

QWidget* fnRecordNavStrip(Spread* grid, int page, RecordNavButtons& buttons, RecordNavLabels& labels, QWidget* parent)
{
    auto* strip = new QWidget(parent);
    strip->setObjectName(QStringLiteral("picSS_BACK"));
    auto* column = new QVBoxLayout(strip);
    column->setContentsMargins(0, 0, 0, 0);
    // ⏫ and ⏬ have no glyph in the fonts the workstations have.
    const char* arrows[] = {"⤒", "▲▲", "▲", "▼", "▼▼", "⤓"};
    for (std::size_t i = 0; i < 6; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(arrows[i]), strip);
        b->setObjectName(QStringLiteral("cmdSS_MOVE_%1").arg(i));
        b->setFixedWidth(34);
        buttons[i] = b;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        labels[i] = new QLabel(QStringLiteral("1"), strip);
        labels[i]->setObjectName(QStringLiteral("lblSS_COUNT_%1").arg(i));
        labels[i]->setAlignment(Qt::AlignCenter);
    }
    for (std::size_t i = 0; i < 3; ++i) column->addWidget(buttons[i]);
    column->addWidget(labels[1]);
    column->addStretch(1);
    column->addWidget(labels[0]);
    for (std::size_t i = 3; i < 6; ++i) column->addWidget(buttons[i]);
    const RecordNavButtons b = buttons;
    const RecordNavLabels l = labels;
    for (int i = 0; i < 6; ++i)
        QObject::connect(b[std::size_t(i)], &QAbstractButton::clicked, strip, [grid, i, b, l, page] { sbSS_MoveTopRow(grid, i, b, l, page); });
    if (grid) grid->TopLeftChange = [grid, b, l, page](int, int, int, int) { sbSS_MoveStatus(grid, b, l, page); };
    sbSS_MoveStatus(grid, b, l, page);
    return strip;
}

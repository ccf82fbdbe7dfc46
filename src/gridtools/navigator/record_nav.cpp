/*
 * Moves the top row of a record grid from a strip of controls, in two forms. In the first, six
 * buttons work out a new top row and set it on the grid, whose TopLeftChange refreshes the buttons
 * and counts. In the second, the scroll bar is in the middle: the buttons only set its value, its
 * valueChanged scrolls the grid, and the grid's TopLeftChange sets the bar. The bar's range comes
 * from sbSS_MOVE_Init, which has to run again when the row count changes.
 */
#include "gridtools/navigator/record_nav.h"

#include <QAbstractButton>
#include <QPalette>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/buttons.h"
#include "controls/grid/spread.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_icons.h"
#include "gridtools/number_text.h"

int fnRecordNavTopRow(int index, int topRow, int maxRows, int page)
{
    // The top row that puts the last row at the foot of the page: 100 rows and a page of 20 give
    // 81. On a grid shorter than the page it falls below 1, which the caller must catch.
    const int last = maxRows + 1 - page;
    switch (index) {
    case 0:
        return 1;
    case 1:
        return topRow - page >= 1 ? topRow - page : 1;
    case 2:
        return topRow > 1 ? topRow - 1 : topRow;
    case 3:
        // With 100 rows and a page of 20, row 79 passes the test (100 >= 100) and goes to 80; row
        // 80 fails it and goes to the end, 81.
        return maxRows >= topRow + page + 1 ? topRow + 1 : last;
    case 4:
        // A whole page must remain below the new top row: row 60 goes to 80, while row 61 stops at
        // 81.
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
    // Down ends at the same last row: with 100 rows and a page of 20, top row 80 still has a step
    // left and 81 has none.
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
    // Without a grid the buttons are all disabled and the counts keep their text.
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
    // From the top: the top row's number over the buttons that move up; at the foot the buttons
    // that move down over the row count, so each count stands at the end of the grid it tells of.
    column->addWidget(labels[1]);
    for (std::size_t i = 0; i < 3; ++i) column->addWidget(buttons[i]);
    column->addStretch(1);
    for (std::size_t i = 3; i < 6; ++i) column->addWidget(buttons[i]);
    column->addWidget(labels[0]);
    // The handlers run after this call has returned, so they hold copies of the pointers, not the
    // caller's references. The grid has one TopLeftChange, and setting it replaces the handler it
    // had.
    const RecordNavButtons b = buttons;
    const RecordNavLabels l = labels;
    for (int i = 0; i < 6; ++i)
        QObject::connect(b[std::size_t(i)], &QAbstractButton::clicked, strip, [grid, i, b, l, page] { sbSS_MoveTopRow(grid, i, b, l, page); });
    if (grid) grid->TopLeftChange = [grid, b, l, page](int, int, int, int) { sbSS_MoveStatus(grid, b, l, page); };
    sbSS_MoveStatus(grid, b, l, page);
    return strip;
}

// Gives the bar's new value for a button: 0 first, 1 a page back, 4 a page on, 5 last; another
// index keeps the value. The result is clamped to the range, so `minimum` must not exceed
// `maximum`.
int fnRecordBarStep(int index, int value, int minimum, int maximum)
{
    // 64 bits: a page step at the end of the range never wraps
    qint64 v = value;
    if (index == 0) v = minimum;
    else if (index == 1) v = qint64(value) - kRecordBarPage;
    else if (index == 4) v = qint64(value) + kRecordBarPage;
    else if (index == 5) v = maximum;
    return int(std::clamp<qint64>(v, minimum, maximum));
}

QString fnRecordCountTip(const QString& lead, qint64 n)
{
    // The pattern ends in 0, so a count of 0 still shows a digit; 12345 reads "12,345".
    return lead + fnFormatPattern(double(n), QStringLiteral("###,###,##0")) + QLatin1Char(' ');
}

namespace {

void showTopRow(const RecordNavBar& bar, int top)
{
    if (QLabel* l = bar.lblSS_COUNT[1]) {
        l->setText(QString::number(top));
        l->setToolTip(fnRecordCountTip(QStringLiteral(" 현재 레코드 : "), top));
    }
}

} // namespace

QWidget* fnRecordNavStrip(Spread* grid, RecordNavBar& bar, QWidget* parent)
{
    auto* strip = new QWidget(parent);
    strip->setObjectName(QStringLiteral("picSS_BACK"));
    strip->setAutoFillBackground(true);
    QPalette grey = strip->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    strip->setPalette(grey);
    bar.cmdSS_EXCEL = new btnButton(strip);
    bar.cmdSS_EXCEL->setObjectName(QStringLiteral("cmdSS_EXCEL"));
    bar.cmdSS_EXCEL->setIcon(fnSSNav_Icon(QStringLiteral("XLS")));
    bar.cmdSS_EXCEL->setToolTip(QStringLiteral(" 엑셀로 내보내기 "));
    bar.sclSS_MOVE = new QScrollBar(Qt::Vertical, strip);
    bar.sclSS_MOVE->setObjectName(QStringLiteral("sclSS_MOVE"));
    // The numbers are those of the six-button strip; the single steps 2 and 3 are left to the
    // scroll bar's own arrows.
    static const struct {
        std::size_t index;
        const char* face;
        const char* tip;
    } moves[] = {{0, kStepTop, " 맨 위로 "}, {1, kStepPageUp, " 한 페이지 위로 "}, {4, kStepPageDown, " 한 페이지 아래로 "},
                 {5, kStepEnd, " 맨 아래로 "}};
    // Slots 2 and 3 stay null, so a loop over the array must test each pointer.
    bar.cmdSS_MOVE = {};
    for (const auto& m : moves) {
        // pictures without captions, as the grid navigator's buttons
        auto* b = new QPushButton(fnSSNav_Icon(QString::fromLatin1(m.face)), QString(), strip);
        b->setObjectName(QStringLiteral("cmdSS_MOVE_%1").arg(m.index));
        b->setToolTip(QString::fromUtf8(m.tip));
        b->setFixedWidth(34);
        bar.cmdSS_MOVE[m.index] = b;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        auto* l = new QLabel(QStringLiteral("1"), strip);
        l->setObjectName(QStringLiteral("lblSS_COUNT_%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        QPalette white = l->palette();
        white.setColor(QPalette::Window, Qt::white);
        l->setPalette(white);
        l->setFrameShape(QFrame::Box);
        bar.lblSS_COUNT[i] = l;
    }
    auto* column = new QVBoxLayout(strip);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(bar.cmdSS_EXCEL);
    column->addWidget(bar.lblSS_COUNT[1]);
    column->addWidget(bar.cmdSS_MOVE[0]);
    column->addWidget(bar.cmdSS_MOVE[1]);
    column->addWidget(bar.sclSS_MOVE, 1, Qt::AlignHCenter);
    column->addWidget(bar.cmdSS_MOVE[4]);
    column->addWidget(bar.cmdSS_MOVE[5]);
    column->addWidget(bar.lblSS_COUNT[0]);

    const RecordNavBar b = bar;
    for (std::size_t i : {0u, 1u, 4u, 5u})
        QObject::connect(b.cmdSS_MOVE[i], &QAbstractButton::clicked, strip, [grid, b, i] {
            QScrollBar* s = b.sclSS_MOVE;
            // Only the bar is set here; its valueChanged scrolls the grid and updates the label,
            // and does not fire when the value stays the same.
            s->setValue(fnRecordBarStep(int(i), s->value(), s->minimum(), s->maximum()));
            if (grid) grid->setFocus();
        });
    // Dragging the thumb moves the grid as it goes (tracking is on).
    QObject::connect(b.sclSS_MOVE, &QScrollBar::valueChanged, strip, [grid, b](int top) {
        // The comparison with TopRow breaks the circle: when the grid scrolled first, it already
        // stands at this row and is not set again.
        if (grid && top >= 1 && top <= grid->MaxRows() && top != grid->TopRow()) grid->setTopRow(top);
        showTopRow(b, top);
    });
    if (grid)
        grid->TopLeftChange = [b](int, int, int, int newTop) {
            QScrollBar* s = b.sclSS_MOVE;
            // A top row past the bar's maximum is left out, because setValue would clamp it and
            // valueChanged could then pull the grid back.
            if (s->isEnabled() && newTop >= s->minimum() && newTop <= s->maximum()) s->setValue(newTop);
        };
    sbSS_MOVE_Init(grid, b);
    return strip;
}

void sbSS_MOVE_Init(Spread* grid, const RecordNavBar& bar)
{
    const int rows = grid ? grid->MaxRows() : 0;
    const bool moves = rows >= kRecordBarPage;
    if (QScrollBar* s = bar.sclSS_MOVE) {
        // Signals are held back while range and value change, or valueChanged could scroll the
        // grid half-way through. The grid's top row and the label are therefore set directly
        // below.
        const QSignalBlocker quiet(s);
        s->setPageStep(kRecordBarPage);
        s->setSingleStep(1);
        // The values are top rows, so the range ends where the last page is still full; exactly
        // one page of rows gives 1 to 1.
        s->setRange(1, moves ? rows - kRecordBarPage + 1 : 1);
        s->setValue(1);
        s->setEnabled(moves);
    }
    for (QAbstractButton* b : bar.cmdSS_MOVE)
        if (b) b->setEnabled(moves);
    if (grid && rows > 0 && grid->TopRow() != 1) grid->setTopRow(1);
    if (QLabel* l = bar.lblSS_COUNT[0]) {
        l->setText(QString::number(rows));
        l->setToolTip(fnRecordCountTip(QStringLiteral(" 전체 레코드 : "), rows));
    }
    showTopRow(bar, 1);
}

// The modify/cancel screens' record navigator: moves by button and the buttons' state, for the
// pages of 26, 28 and 30 rows; and the query screens' record scroll bar.
#include <QAbstractButton>
#include <QLayout>
#include <algorithm>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

#include "controls/grid/spread.h"
#include "gridtools/navigator/record_nav.h"

namespace {

TEST(RecordNav, MovesAndStateForBothPages)
{
    for (int p : {26, 28, 30}) {
        // P rows or fewer: nothing to move.
        for (int rows : {1, p}) {
            const auto s = fnRecordNavState(1, rows, p);
            EXPECT_FALSE(s.up || s.down) << p << " " << rows;
        }
        // P + 1 rows at the top: down only; page down shows row 2, then up only.
        auto s = fnRecordNavState(1, p + 1, p);
        EXPECT_FALSE(s.up);
        EXPECT_TRUE(s.down);
        EXPECT_EQ(fnRecordNavTopRow(4, 1, p + 1, p), 2);
        s = fnRecordNavState(2, p + 1, p);
        EXPECT_TRUE(s.up);
        EXPECT_FALSE(s.down);
        // 45 and 100 rows: each button's move.
        for (int rows : {45, 100}) {
            const int last = rows + 1 - p;
            const struct {
                int index, top, expected;
            } cases[] = {
                {0, 10, 1}, {1, 10, 1}, {1, p + 5, 5}, {2, 1, 1}, {2, 7, 6}, {3, 1, 2}, {3, last, last},
                {4, 1, rows >= 1 + 2 * p ? 1 + p : last}, {4, last - 1, last}, {5, 1, last}, {9, 7, 7},
            };
            for (const auto& c : cases)
                EXPECT_EQ(fnRecordNavTopRow(c.index, c.top, rows, p), c.expected) << p << " " << rows << " " << c.index << " " << c.top;
            s = fnRecordNavState(last, rows, p);
            EXPECT_TRUE(s.up);
            EXPECT_FALSE(s.down);
        }
    }
}

TEST(RecordNav, DrivesTheGridAndItsControls)
{
    Spread grid;
    grid.setMaxRows(27);
    std::array<QPushButton, 6> b;
    std::array<QLabel, 2> l;
    RecordNavButtons buttons;
    RecordNavLabels labels;
    for (int i = 0; i < 6; ++i) buttons[std::size_t(i)] = &b[std::size_t(i)];
    for (int i = 0; i < 2; ++i) labels[std::size_t(i)] = &l[std::size_t(i)];
    sbSS_MoveStatus(&grid, buttons, labels, 26);
    EXPECT_EQ(l[0].text(), "27");
    EXPECT_EQ(l[1].text(), "1");
    EXPECT_FALSE(b[0].isEnabled());
    EXPECT_TRUE(b[5].isEnabled());
    sbSS_MoveTopRow(&grid, 4, buttons, labels, 26);
    EXPECT_EQ(grid.TopRow(), 2);
    EXPECT_EQ(l[1].text(), "2");
    EXPECT_TRUE(b[0].isEnabled());
    EXPECT_FALSE(b[3].isEnabled());
    // A grid reset to one blank row.
    grid.setMaxRows(1);
    grid.setTopRow(1);
    sbSS_MoveStatus(&grid, buttons, labels, 26);
    EXPECT_EQ(l[0].text(), "1");
    EXPECT_EQ(l[1].text(), "1");
    for (auto& x : b) EXPECT_FALSE(x.isEnabled());
}

TEST(RecordNav, StripBesideAGrid)
{
    QWidget screen;
    Spread grid(&screen);
    grid.setMaxRows(100);
    RecordNavButtons buttons{};
    RecordNavLabels labels{};
    QWidget* strip = fnRecordNavStrip(&grid, 30, buttons, labels, &screen);
    EXPECT_EQ(strip->objectName(), "picSS_BACK");
    // Top to bottom: the top row's number, the three up buttons, then the three down buttons and
    // the row count at the foot.
    const QWidget* order[] = {labels[1], buttons[0], buttons[1], buttons[2], buttons[3], buttons[4], buttons[5], labels[0]};
    std::vector<int> places;
    for (const QWidget* w : order) places.push_back(strip->layout()->indexOf(w));
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end())) << ::testing::PrintToString(places);
    EXPECT_EQ(labels[0]->text(), "100");
    EXPECT_FALSE(buttons[0]->isEnabled());
    buttons[4]->click();
    EXPECT_EQ(grid.TopRow(), 31);
    EXPECT_EQ(labels[1]->text(), "31");
    EXPECT_TRUE(buttons[0]->isEnabled());
    buttons[5]->click();
    EXPECT_EQ(grid.TopRow(), 71);
    EXPECT_FALSE(buttons[3]->isEnabled());
    // Scrolling the grid itself refreshes the strip.
    grid.setTopRow(5);
    EXPECT_EQ(labels[1]->text(), "5");
    EXPECT_TRUE(buttons[3]->isEnabled());
}

// The strip drives its grid by its own buttons: 100 rows, pages of 28.
TEST(RecordNav, StripMovesItsGrid)
{
    QWidget parent;
    Spread grid(&parent);
    RecordNavButtons buttons{};
    RecordNavLabels labels{};
    fnRecordNavStrip(&grid, 28, buttons, labels, &parent);
    grid.setMaxRows(28);
    sbSS_MoveStatus(&grid, buttons, labels, 28);
    for (QAbstractButton* b : buttons) EXPECT_FALSE(b->isEnabled());
    grid.setMaxRows(100);
    sbSS_MoveStatus(&grid, buttons, labels, 28);
    EXPECT_EQ(labels[0]->text(), "100");
    EXPECT_TRUE(buttons[5]->isEnabled());
    buttons[5]->click();
    EXPECT_EQ(grid.TopRow(), 73);
    EXPECT_EQ(labels[1]->text(), "73");
    EXPECT_FALSE(buttons[3]->isEnabled());
    EXPECT_TRUE(buttons[0]->isEnabled());
    buttons[1]->click();
    EXPECT_EQ(grid.TopRow(), 45);
    grid.setTopRow(72);
    buttons[3]->click(); // one down from above row 71 shows the last page
    EXPECT_EQ(grid.TopRow(), 73);
    buttons[0]->click();
    EXPECT_EQ(grid.TopRow(), 1);
    EXPECT_FALSE(buttons[2]->isEnabled());
}

// The query screens' record scroll bar: its range by row count, the page moves at the ends, the
// grid's own scrolling, the reset, and a grid past 32,767 rows.
struct BarFixture {
    QWidget screen;
    Spread grid{&screen};
    RecordNavBar bar;
    BarFixture() { fnRecordNavStrip(&grid, bar, &screen); }
    void rows(int n)
    {
        grid.setMaxRows(n);
        sbSS_MOVE_Init(&grid, bar);
    }
    bool movesOn() const
    {
        for (std::size_t i : {0u, 1u, 4u, 5u})
            if (!bar.cmdSS_MOVE[i]->isEnabled()) return false;
        return bar.sclSS_MOVE->isEnabled();
    }
    void click(std::size_t i) { bar.cmdSS_MOVE[i]->click(); }
    QString top() const { return bar.lblSS_COUNT[1]->text(); }
};

TEST(RecordBar, RangeFollowsTheRowCount)
{
    const struct {
        int rows;
        bool moves;
        int lastTop; // top row after "last"
    } cases[] = {{0, false, 1}, {1, false, 1}, {25, false, 1}, {26, true, 1}, {27, true, 2}, {60, true, 35}};
    for (const auto& c : cases) {
        BarFixture f;
        f.rows(c.rows);
        EXPECT_EQ(f.movesOn(), c.moves) << c.rows;
        EXPECT_EQ(f.bar.lblSS_COUNT[0]->text(), QString::number(c.rows)) << c.rows;
        EXPECT_EQ(f.top(), "1") << c.rows;
        f.click(5);
        EXPECT_EQ(f.bar.sclSS_MOVE->value(), c.lastTop) << c.rows;
        EXPECT_EQ(f.top(), QString::number(c.lastTop)) << c.rows;
        if (c.rows > 0) { EXPECT_EQ(f.grid.TopRow(), c.lastTop) << c.rows; }
    }
    for (std::size_t i : {2u, 3u}) EXPECT_EQ(BarFixture().bar.cmdSS_MOVE[i], nullptr);
}

// The bar's five buttons are pictures without captions, each named by its tooltip.
TEST(RecordBar, ButtonsArePictures)
{
    BarFixture f;
    std::vector<QAbstractButton*> buttons{f.bar.cmdSS_EXCEL};
    for (std::size_t i : {0u, 1u, 4u, 5u}) buttons.push_back(f.bar.cmdSS_MOVE[i]);
    for (QAbstractButton* b : buttons) {
        EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString() << " " << b->text().toStdString();
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
        EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
    }
}

TEST(RecordBar, PagesStopAtTheEnds)
{
    BarFixture f;
    f.rows(60);
    f.grid.setTopRow(20);
    EXPECT_EQ(f.top(), "20");
    f.click(4);
    EXPECT_EQ(f.grid.TopRow(), 35);
    f.click(4);
    EXPECT_EQ(f.grid.TopRow(), 35);
    EXPECT_EQ(f.top(), "35");
    f.grid.setTopRow(10);
    f.click(1);
    EXPECT_EQ(f.grid.TopRow(), 1);
    EXPECT_EQ(f.top(), "1");
    EXPECT_EQ(f.bar.lblSS_COUNT[1]->toolTip(), " 현재 레코드 : 1 ");
}

TEST(RecordBar, FollowsTheGridsOwnScrolling)
{
    BarFixture f;
    f.rows(100);
    // the wheel over the grid moves its top row, which the bar and label follow
    f.grid.setTopRow(40);
    EXPECT_EQ(f.bar.sclSS_MOVE->value(), 40);
    EXPECT_EQ(f.top(), "40");
    // past the bar's last page the bar and the label stay where they were
    f.grid.setTopRow(90);
    EXPECT_EQ(f.bar.sclSS_MOVE->value(), 40);
    EXPECT_EQ(f.top(), "40");
    // dragging the thumb moves the grid
    f.bar.sclSS_MOVE->setValue(70);
    EXPECT_EQ(f.grid.TopRow(), 70);
    EXPECT_EQ(f.top(), "70");
}

TEST(RecordBar, ResetShowsTheEmptiedGrid)
{
    BarFixture f;
    f.rows(300);
    f.click(5);
    f.grid.setMaxRows(0);
    f.rows(1);
    EXPECT_EQ(f.bar.lblSS_COUNT[0]->text(), "1");
    EXPECT_EQ(f.top(), "1");
    EXPECT_EQ(f.bar.lblSS_COUNT[0]->toolTip(), " 전체 레코드 : 1 ");
    EXPECT_FALSE(f.movesOn());
}

TEST(RecordBar, CountsPastSixteenBits)
{
    BarFixture f;
    f.rows(40000);
    EXPECT_TRUE(f.movesOn());
    EXPECT_EQ(f.bar.lblSS_COUNT[0]->text(), "40000");
    EXPECT_EQ(f.bar.lblSS_COUNT[0]->toolTip(), " 전체 레코드 : 40,000 ");
    f.click(5);
    EXPECT_EQ(f.grid.TopRow(), 39975);
    EXPECT_EQ(f.top(), "39975");
    EXPECT_EQ(f.bar.lblSS_COUNT[1]->toolTip(), " 현재 레코드 : 39,975 ");
    f.click(1);
    EXPECT_EQ(f.grid.TopRow(), 39949);
    f.grid.setTopRow(33000);
    EXPECT_EQ(f.top(), "33000");
    f.click(0);
    EXPECT_EQ(f.grid.TopRow(), 1);
    EXPECT_EQ(fnRecordBarStep(4, std::numeric_limits<int>::max() - 3, 1, std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max());
}

} // namespace

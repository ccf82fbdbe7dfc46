// Boxes kept at a grid's columns: under a column, or over its header cell, through width changes,
// a grid resized and sideways scrolling, with frozen columns standing still and the columns that
// scroll under them or out of sight leaving their boxes 0 wide.
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "controls/grid/column_widgets.h"
#include "controls/grid/spread_view.h"
#include "grid_test_util.h"

namespace {

// A form with a six-column grid above a strip of boxes, plus a second set of boxes over the header
// cells. The tests change the grid, let the events run and ask offTheirColumns which boxes are out
// of place. All widgets are children of the form and go with it.
struct ColumnWidgets : ::testing::Test {
    QWidget form;
    fpSpread* grid = nullptr;
    QWidget* strip = nullptr;
    // Both lists count from 0 while columns count from 1, so the box of column c is at c - 1.
    std::vector<QLineEdit*> under; // one a column, under the grid
    std::vector<QLineEdit*> over;  // one a column, over its header cell
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&form);
        grid = new fpSpread(&form);
        grid->setMaxCols(6);
        grid->setMaxRows(3);
        for (int c = 1; c <= 6; ++c) grid->setColWidth(c, 10);
        layout->addWidget(grid, 1);
        strip = new QWidget(&form);
        strip->setFixedHeight(24);
        layout->addWidget(strip);
        std::vector<std::pair<int, QWidget*>> below, above;
        for (int c = 1; c <= 6; ++c) {
            under.push_back(new QLineEdit(strip));
            // Only left edge and width should later follow the column; the top of 2 and the height
            // of 20 set here must survive and are checked again in offTheirColumns.
            under.back()->setGeometry(0, 2, 10, 20);
            below.emplace_back(c, under.back());
            // A child of the form rather than of the grid, so its position can be compared with
            // the header cell directly in the form's coordinates.
            over.push_back(new QLineEdit(&form));
            above.emplace_back(c, over.back());
        }
        sbSSKeepAtColumns(*grid, below);
        // The last argument asks for places over the header cells; the call before it leaves it
        // out for the boxes under the columns.
        sbSSKeepAtColumns(*grid, above, true);
        gridtest::showGrid(form);
    }
    // Where column c's cell part stands in the form (frozen view's for the frozen columns), cut to
    // what the cells show.
    QRect shownColumn(int c) const
    {
        const QList<QTableView*> views = grid->findChildren<QTableView*>();
        const auto* main = qobject_cast<const QTableView*>(grid->cellView());
        const QTableView* v = main;
        // Any table view other than the main one is taken as the view of the frozen columns, and
        // it answers only for columns within the frozen count.
        for (const QTableView* t : views)
            if (t != main && c <= grid->ColsFrozen()) v = t;
        const QHeaderView* h = v->horizontalHeader();
        const QWidget* cells = main->viewport();
        int shownLeft = cells->mapTo(&form, QPoint(0, 0)).x();
        const int shownRight = shownLeft + cells->width();
        // A scrolling column can be seen only to the right of the frozen view, so the visible
        // range starts further in by that view's width.
        if (v == main && grid->ColsFrozen() > 0)
            for (const QTableView* t : views)
                if (t != main) shownLeft += t->width();
        const int left = h->viewport()->mapTo(&form, QPoint(h->sectionViewportPosition(c), 0)).x();
        // Both edges are cut to the visible range. With a range of 100 to 300, a column 50 wide at
        // 280 gives 20, and one starting at 320 gives 300 for both edges and so a width of 0.
        const int x = std::clamp(left, shownLeft, shownRight), right = std::clamp(left + h->sectionSize(c), shownLeft, shownRight);
        return QRect(x, h->mapTo(&form, QPoint(0, 0)).y(), right - x, h->height());
    }
    // Names each misplaced box with its left edge and width, so a failed comparison with the empty
    // list prints which columns went wrong.
    QStringList offTheirColumns() const
    {
        QStringList off;
        for (int c = 1; c <= 6; ++c) {
            const QRect col = shownColumn(c);
            // The boxes have different parents, the strip and the form, so every position is
            // brought into the form's coordinates before comparing.
            const QRect u(under[std::size_t(c - 1)]->mapTo(&form, QPoint(0, 0)), under[std::size_t(c - 1)]->size());
            const QRect o(over[std::size_t(c - 1)]->mapTo(&form, QPoint(0, 0)), over[std::size_t(c - 1)]->size());
            if (u.x() != col.x() || u.width() != col.width() || u.y() != strip->mapTo(&form, QPoint(0, 2)).y() || u.height() != 20)
                off << QString("under %1: %2+%3").arg(c).arg(u.x()).arg(u.width());
            // A box over the header must match the cell's whole rectangle, including top and
            // height.
            if (o != col) off << QString("over %1: %2+%3").arg(c).arg(o.x()).arg(o.width());
        }
        return off;
    }
};

TEST_F(ColumnWidgets, FollowTheirColumns)
{
    EXPECT_EQ(offTheirColumns(), QStringList()) << "at first";
    grid->setColWidth(2, 25);
    QCoreApplication::processEvents();
    EXPECT_EQ(offTheirColumns(), QStringList()) << "a column widened";
    // Makes the form too narrow for all six columns, without which there would be nothing to
    // scroll.
    form.resize(300, 300);
    QCoreApplication::processEvents();
    auto* table = qobject_cast<QTableView*>(grid->cellView());
    grid->setLeftCol(4);
    QCoreApplication::processEvents();
    // If the grid had not really scrolled, the placement check after it would only repeat the
    // earlier one.
    ASSERT_GT(table->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(offTheirColumns(), QStringList()) << "scrolled";
    EXPECT_EQ(under[0]->width(), 0) << "column 1 is out of sight";

    grid->setColsFrozen(1);
    // With column 1 frozen and column 5 as the first scrolling one, columns 2 to 4 lie beneath the
    // frozen view, and their boxes must shrink to nothing while that of column 1 keeps its width.
    grid->setLeftCol(5);
    QCoreApplication::processEvents();
    EXPECT_EQ(offTheirColumns(), QStringList()) << "frozen and scrolled";
    EXPECT_GT(under[0]->width(), 0) << "the frozen column stays in sight";
    EXPECT_EQ(under[1]->width(), 0) << "column 2 scrolled under the frozen one";
    grid->Col = 3;
    grid->setColHidden(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(under[2]->width(), 0) << "a hidden column";
    EXPECT_EQ(offTheirColumns(), QStringList()) << "a column hidden";
}

} // namespace

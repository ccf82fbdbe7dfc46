// How each grid takes the clerk's choosing and typing: whole rows or cells, the colour a chosen row or
// block stands in, and whether a cell reached is open for typing with what is typed replacing it.
#include <QColor>
#include <gtest/gtest.h>

#include "app/screen.h"
#include "app/screen_registry.h"
#include "areas/demo_screens_fixture.h"
#include "controls/grid/grid_types.h"
#include "controls/grid/spread.h"

namespace grid_selection_test {

struct GridCase {
    const char* screen;
    const char* grid;
    int mode;       // the operation mode, -1 where any
    QColor chosen;  // the selection colour, invalid where the grid's own
    bool kept;      // a cell reached stays open for typing
    bool replaced;  // what is typed replaces the cell's content
};

class GridSelection : public DemoScreensTest {};

TEST_F(GridSelection, EachGridChoosesAndTakesTypingAsItsScreenNeeds)
{
    const QColor lightYellow(255, 255, 192);
    const QColor yellow(255, 255, 0);
    const GridCase cases[] = {
        // the staff list and the division list choose one whole row, nothing typed
        {"KNTI01076", "SS", ss::OpModeSingleSelect, {}, false, false},
        {"KNTI01077", "SS", ss::OpModeSingleSelect, {}, true, true},
        {"KNTI01077", "ss1", ss::OpModeNormal, {}, true, true},
        // the lot grid of a yarn receipt is typed over in place
        {"KNTI0207", "SS1", ss::OpModeNormal, lightYellow, true, true},
        // the combination and yarn needs of an issue are lists of one row chosen at a time
        {"KNTI0211", "SS1", ss::OpModeSingleSelect, {}, false, false},
        {"KNTI0211", "SS2", ss::OpModeSingleSelect, {}, false, false},
        // both grids of a floor return replace a cell with what is typed and show a block in light yellow
        {"KNTI0218", "SS", ss::OpModeNormal, lightYellow, false, true},
        {"KNTI0218", "SS1", ss::OpModeNormal, lightYellow, false, true},
        // the machine order list marks its chosen row in light yellow
        {"KNTI0210", "SS", -1, lightYellow, false, false},
        // the internal conversion's blocks one row at a time, its boxes in ranges, both marked in light yellow
        {"KNTI0214", "SS", ss::OpModeSingleSelect, lightYellow, false, false},
        {"KNTI0214", "SS1", ss::OpModeExtendedSelect, lightYellow, false, false},
        // and the screens that had it already
        {"KNTI0003", "SS", -1, yellow, true, true},
        {"KNTI0227", "SS", ss::OpModeSingleSelect, yellow, false, false},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.screen), QLatin1String(c.grid)).toStdString());
        Screen* screen = fnScreenLoad(QLatin1String(c.screen));
        ASSERT_NE(screen, nullptr);
        settle();
        auto* g = screen->findChild<Spread*>(QLatin1String(c.grid));
        ASSERT_NE(g, nullptr);
        if (c.mode >= 0) {
            EXPECT_EQ(g->OperationMode(), c.mode);
        }
        EXPECT_EQ(g->SelBackColor(), c.chosen);
        EXPECT_EQ(g->EditModePermanent(), c.kept);
        EXPECT_EQ(g->EditModeReplace(), c.replaced);
        gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
        settle();
        if (Screen* still = fnScreenInstance(QLatin1String(c.screen))) still->close();
        settle();
    }
}

} // namespace grid_selection_test

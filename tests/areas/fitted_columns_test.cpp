// Every screen whose grids share their width out among their columns, opened from the menu as the
// main window opens a screen (loaded, then shown maximised, then brought to the front): the shown
// columns of each such grid fill its width at once, not only after a query, a page change or the
// next resize of the window. A grid on a tab page behind is brought to the front first.
#include <QTabWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/screen.h"
#include "app/screen_registry.h"
#include "controls/grid/spread.h"
#include "controls/grid_test_util.h"
#include "demo_screens_fixture.h"

namespace {

using FittedColumns = DemoScreensTest;

// The tab page holding `w` brought to the front, where it stands on one.
void sbPageToFront(QWidget* w)
{
    for (QWidget* page = w; page && page->parentWidget(); page = page->parentWidget())
        for (QWidget* up = page->parentWidget(); up; up = up->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
                if (const int at = tabs->indexOf(page); at >= 0) tabs->setCurrentIndex(at);
                break;
            }
}

TEST_F(FittedColumns, EachGridFillsItsWidthWhenTheScreenOpens)
{
    // The grids narrower than 300 pixels are left out: the fit keeps a fixed allowance beside the
    // columns, more than a tenth of so small a grid.
    const struct {
        const char* screen;
        std::vector<const char*> grids;
    } cases[] = {
        {"KNTI0101", {"SS"}},
        {"KNTI0005", {"SS2", "SS1", "SS"}},
        {"KNTI0002", {"SS1"}},
        {"KNTI0003", {"SS1"}},
        {"KNTI0201", {"SS"}},
        {"KNTI0011", {"SS"}},
        {"KNTI0112", {"SS"}},
        {"KNTQ0102", {"SS"}},
        {"KNTI01075", {"SS"}},
        {"KNTI01077", {"ss1"}},
        {"KNTI0006", {"SS"}},
        {"KNTI0007", {"SS"}},
        {"KNTI0010", {"SS"}},
        {"KNTI0200", {"SS20", "SS21"}},
        {"KNTI02041", {"SS"}},
        {"KNTQ0111", {"SS"}},
        {"KNTQ0112", {"SS"}},
        {"KNTI0205_1", {"SS_0", "SS_1", "SS_2", "SS_3", "SS_4"}},
        {"KNTI0207", {"SS", "SS1", "SS2"}},
        {"KNTI0218", {"SS", "SS1"}},
        {"KNTI0221", {"SS"}},
        {"KNTI0222", {"SS"}},
        {"KNTI0234", {"SS"}},
        {"KNTI02281", {"SS", "SS1"}},
        {"KNTI0209", {"SS"}},
        {"KNTI0211", {"SS3", "SS1", "SS2"}},
        {"KNTI0223", {"SS", "SS2"}},
        {"KNTI0232", {"SS"}},
        {"KNTI0233", {"SS"}},
        {"KNTI0237", {"SS"}},
        {"KNTI0230", {"SS"}},
        {"KNTI0014", {"SS"}},
        {"KNTI0208", {"SS"}},
        {"KNTI0235", {"SS"}},
        {"KNTI0236", {"SS"}},
        {"KNTQ0213", {"SS"}},
        {"KNTQ0212", {"SS1"}},
        {"KNTQ0204", {"SS", "SS_SUM"}},
        {"KNTI0215", {"SS1"}},
        {"KNTI0214", {"SS1"}},
        {"KNTI0215_1", {"SS"}},
        {"KNTI0214_1", {"SS"}},
        {"KNTI0216", {"SS1"}},
        {"KNTI0210", {"SS"}},
        {"KNTI0303", {"SS"}},
        {"KNTQ0309", {"SS"}},
        {"KNTQ0307", {"SS"}},
        {"KNTI0226", {"SS"}},
        {"KNTI0231", {"SS"}},
        {"KNTI0238", {"SS"}},
        {"KNTQ0510", {"SS"}},
        {"KNTQ0502", {"SS"}},
        {"KNTI0241", {"SS"}},
        {"KNTI0242", {"SS"}},
        {"KNTQ0241", {"SS"}},
        {"KNTQ0242", {"SS"}},
        {"KNTI0701", {"SS", "SS1", "SS2"}},
        {"KNTI0707", {"SS", "SS1", "SS2"}},
        {"KNTI0720", {"SS"}},
        {"KNTI0726", {"SS"}},
        {"KNTI0725", {"SS"}},
        {"KNTI0722", {"SS"}},
        {"KNTI0723", {"SS1"}},
        {"KNTI0709A", {"SS"}},
        {"KNTI0710A", {"SS"}},
        {"KNTQ0902_1", {"SS", "SS1", "SS2"}},
        {"KNTI0229_1", {"SS", "SSA", "SS1", "SS1A", "SS2", "SS2A", "SS3", "SS3A"}},
        {"KNTQ0203", {"SS"}},
        {"KNTQ0210", {"SS"}},
        {"KNTQ0210_2", {"SS"}},
        {"KNTQ0211", {"SS", "SS_SUM"}},
        {"KNTQ0202", {"SS", "SS_SUM"}},
        {"KNTQ0201", {"SS"}},
        {"KNTQ0201_2", {"SS", "SS_SUM"}},
        {"KNTQ0113", {"SS"}},
        {"KNTQ0305", {"SS", "SS1"}},
        {"KNTQ02250", {"SS"}},
        {"KNTQ0118", {"SS01", "SS02", "SS03", "SS04", "SS05"}},
        {"KNTQ0304", {"SS", "SS1"}},
        {"KNTQ0306", {"SS"}},
        {"KNTQ0103", {"SS"}},
        {"KNTQ03051", {"SS", "SS1"}},
        {"KNTQ0107_0", {"SS"}},
        {"KNTI0301", {"SS", "SS1", "SS2"}},
        {"KNTI0302", {"SS1", "SS"}},
    };
    gfrmMain->resize(1600, 1000);
    settle();
    for (const auto& c : cases) {
        const QString id = QLatin1String(c.screen);
        Screen* screen = fnScreenLoad(id);
        ASSERT_NE(screen, nullptr) << c.screen;
        screen->SetFocus();
        settle();
        for (const char* name : c.grids) {
            SCOPED_TRACE(std::string(c.screen) + " " + name);
            auto* grid = screen->findChild<Spread*>(QLatin1String(name));
            ASSERT_NE(grid, nullptr);
            if (!grid->isVisible()) {
                sbPageToFront(grid);
                settle();
            }
            ASSERT_TRUE(grid->isVisible());
            gridtest::expectColumnsFillWidth(*grid);
        }
        screen->close();
        settle();
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(FittedColumns, EachGridStillFillsItsWidthAfterTheReset)
{
    // The toolbar's reset sets the grid up again: its columns keep filling the grid's width.
    const struct {
        const char* screen;
        const char* grid;
    } cases[] = {
        {"KNTQ0242", "SS"},
        {"KNTQ0241", "SS"},
    };
    gfrmMain->resize(1600, 1000);
    settle();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.grid);
        Screen* screen = fnScreenLoad(QLatin1String(c.screen));
        ASSERT_NE(screen, nullptr);
        screen->SetFocus();
        settle();
        screen->Data_Insert();
        settle();
        auto* grid = screen->findChild<Spread*>(QLatin1String(c.grid));
        ASSERT_NE(grid, nullptr);
        gridtest::expectColumnsFillWidth(*grid);
        screen->close();
        settle();
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

} // namespace

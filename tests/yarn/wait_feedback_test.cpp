// The yarn screens' queries and loads under the hourglass: from the emptied grid to the last row
// written (seen at every change of the grid), the normal pointer again after them.
#include <functional>

#include "controls/grid/spread.h"
#include "masters/masters_fixture.h"
#include "yarn/issues/KNTI0211.h"
#include "yarn/pointer_watch.h"
#include "yarn/processing/KNTI0230.h"
#include "yarn/returns/KNTI0208.h"
#include "yarn/subcontract/KNTI0209.h"
#include "yarn/subcontract/KNTI0223.h"

namespace {

class WaitFeedback : public masterstest::MastersTest {};

TEST_F(WaitFeedback, QueriesFillTheirGridsUnderTheHourglass)
{
    const struct {
        const char* screen;
        std::function<void(Screen*)> run; // none: the toolbar's query
        const char* grid = "SS";
    } cases[] = {
        {"KNTI0222", {}},
        {"KNTI0208", [](Screen* s) { static_cast<KNTI0208*>(s)->sbSS_StockQuery(); }},
        {"KNTI0235", {}},
        {"KNTI0211",
         [](Screen* s) {
             auto* q = static_cast<KNTI0211*>(s);
             q->SS->SetText(1, 1, "M001"); // a day order's machine: the click loads its four grids
             q->sbOrderClick(1);
         },
         "SS1"},
        {"KNTI0221", {}},
        {"KNTI0209", [](Screen* s) { static_cast<KNTI0209*>(s)->sbStockQuery(); }},
        {"KNTI0232", {}},
        {"KNTI0233", {}},
        {"KNTQ0218", {}},
        {"KNTI0223", {}},
        {"KNTI0214_1", {}},
        {"KNTI0216_1", {}},
        {"KNTI0230", [](Screen* s) { static_cast<KNTI0230*>(s)->sbStockQuery(); }},
        {"KNTI0014", {}},
        {"KNTI0237", {}},
        {"KNTI0236", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Screen* s = open<Screen>(c.screen);
        ASSERT_NE(s, nullptr);
        auto* grid = s->findChild<Spread*>(QString::fromLatin1(c.grid));
        ASSERT_NE(grid, nullptr);
        {
            yarntest::PointerWhileFilled watch(*grid);
            if (c.run)
                c.run(s);
            else
                press(BTN_QUERY);
            EXPECT_EQ(watch.waited(), std::optional<bool>(true));
        }
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        s->Data_Exit();
    }
}

} // namespace

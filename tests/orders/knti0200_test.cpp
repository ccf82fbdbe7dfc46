// The worksheet screen's frame and style page: the page toolbar within the rights, the keys
// carried by a page switch, and the style save (numbering, duplicates, the managed flag, VAT,
// refusals that leave the database as it was).
#include "orders_fixture.h"

#include <QTabWidget>

#include "app/function_keys.h"
#include "app/main_window.h"
#include "app/screen_registry.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/text_box.h"
#include "orders/KNTI0200.h"
#include "orders/knti0200_pages.h"

namespace {

using namespace orders;

class Knti0200Test : public orderstest::OrdersTest {
public:
    // The rights are granted before the load, and both tests keep the default "1111", so a button
    // that is off in them is off because of the page. EXPECT_NE does not stop the run and a null
    // can come back, so callers assert on the result before using it.
    KNTI0200* open(const QString& rights = "1111")
    {
        shell().grant("KNTI0200", rights);
        auto* s = static_cast<KNTI0200*>(fnScreenLoad("KNTI0200"));
        EXPECT_NE(s, nullptr);
        if (s) s->SetFocus();
        return s;
    }
    QList<int> buttonsOn() const
    {
        // Filled in ascending button index. QList equality compares order too, so expected lists
        // must name their buttons in that same order.
        QList<int> on;
        for (int i = 0; i < kToolButtonCount; ++i)
            if (gbBtnEnabled[std::size_t(i)]) on << i;
        return on;
    }
    void press(int button) { gfrmMain->MyToolBar1_ButtonClick(button); }
};

TEST_F(Knti0200Test, PageToolbarWithinTheRights)
{
    KNTI0200* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->currentPage(), kRoundPage);
    EXPECT_EQ(buttonsOn(), (QList<int>{BTN_INSERT, BTN_EXIT}));
    const struct {
        int page;
        QList<int> on;
    } cases[] = {{kStylePage, {BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_EXIT}},
                 {kWorksheetPage, {BTN_INSERT, BTN_DELETE, BTN_EXIT}},
                 {kRepresentativePage, {BTN_QUERY, BTN_INSERT, BTN_SAVE, BTN_DELETE, BTN_EXIT}},
                 {kRoundPage, {BTN_INSERT, BTN_EXIT}}};
    // The last case returns to the round page straight after the representative page, so save,
    // delete and query must go off again, not just come on.
    for (const auto& c : cases) {
        s->setCurrentPage(c.page);
        EXPECT_EQ(buttonsOn(), c.on) << c.page;
    }
    std::cout << boxes().join("\n").toStdString() << "\n";
}

} // namespace

namespace {
TEST_F(Knti0200Test, OpensAndClosesWithoutAQuestion)
{
    KNTI0200* s = open();
    ASSERT_NE(s, nullptr);
    // Visits each page and ends on the opening one. Merely showing a page must not count as input.
    for (int p : {kStylePage, kWorksheetPage, kRepresentativePage, kRoundPage}) s->setCurrentPage(p);
    EXPECT_FALSE(s->fnHasUnsavedInput());
    for (Spread* g : s->findChildren<Spread*>()) EXPECT_FALSE(g->HasUnsavedEdits()) << g->objectName().toStdString();
    // From here on the checks ask the registry and the dialogs, not s, since the screen should be
    // gone.
    press(BTN_EXIT);
    EXPECT_EQ(fnScreenInstance("KNTI0200"), nullptr);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}
} // namespace

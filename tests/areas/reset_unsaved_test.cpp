// The toolbar's reset (F3): on the entry screens, over rows or boxes the clerk typed or ticked
// and has not saved, it asks the unsaved-input question first, and "stay" keeps them as they
// are; and it leaves the conditions it does not reset as the clerk set them.
#include <QApplication>
#include <gtest/gtest.h>
#include "app/screen.h"
#include "app/screen_registry.h"
#include "areas/demo_screens_fixture.h"
#include "controls/buttons.h"
#include "controls/boxes/line_box.h"
#include "controls/grid/spread.h"
#include "controls/user_edit.h"
#include "platform/scripted_dialogs.h"

namespace reset_unsaved_test {

class ResetOverTypedRows : public DemoScreensTest {
protected:
    void SetUp() override
    {
        DemoScreensTest::SetUp();
        QApplication::setActiveWindow(gfrmMain);
    }
};

TEST_F(ResetOverTypedRows, TheResetAsksAndStayKeepsTheRows)
{
    const struct {
        const char* screen;
        const char* grid; // the grid the clerk typed into (a row marked, as a typed cell marks it)
        const char* box;  // or the box typed into
    } cases[] = {
        {"KNTI0005", "SS", nullptr},  {"KNTI0201", nullptr, "TXTYARN"}, {"KNTI0006", "SS", nullptr},
        {"KNTI0007", "SS", nullptr},  {"KNTI0224", "SS", nullptr},      {"KNTI0218", "SS1", nullptr},
        {"KNTI0214", "SS1", nullptr}, {"KNTI0215", "SS1", nullptr},     {"KNTI0216", "SS1", nullptr},
        {"KNTI02281", "SS1", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Screen* s = fnScreenLoad(QLatin1String(c.screen));
        ASSERT_NE(s, nullptr);
        auto* grid = c.grid ? s->findChild<Spread*>(QLatin1String(c.grid)) : nullptr;
        auto* box = c.box ? s->findChild<controls::LineBox*>(QLatin1String(c.box)) : nullptr;
        ASSERT_TRUE(grid || box);
        if (grid) {
            grid->SetText(0, 1, QStringLiteral("U"));
            grid->noteUserEdit();
        } else {
            box->setText(QStringLiteral("x"));
            controls::setUserEdited(box, true); // as typing leaves it
        }
        EXPECT_TRUE(s->fnHasUnsavedInput());
        const qsizetype before = dialogs.shown().size();
        dialogs.answerMessage(platform::ID_CANCEL);
        s->Data_Insert();
        QStringList titles;
        for (qsizetype i = before; i < dialogs.shown().size(); ++i) titles << dialogs.shown()[i].title;
        EXPECT_EQ(titles, QStringList{QStringLiteral("입력 내용 확인")});
        if (grid) {
            EXPECT_EQ(grid->GetText(0, 1), QStringLiteral("U"));
        }
        if (box) {
            EXPECT_EQ(box->Text(), QStringLiteral("x"));
        }
        EXPECT_TRUE(s->fnHasUnsavedInput());
        s->sbMarkSaved();
        s->Unload();
    }
}

// A header check box the clerk ticks is saved with the document (the shipment's billed freight):
// the tick is unsaved input as a box typed into is, and the reset asks before it drops it.
TEST_F(ResetOverTypedRows, AHeaderTickIsAskedAbout)
{
    const struct {
        const char* screen;
        const char* box;
    } cases[] = {
        {"KNTI0209", "chkFEE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Screen* s = fnScreenLoad(QLatin1String(c.screen));
        ASSERT_NE(s, nullptr);
        auto* box = s->findChild<CheckBox*>(QLatin1String(c.box));
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(s->fnHasUnsavedInput());
        box->click();
        EXPECT_TRUE(s->fnHasUnsavedInput());
        dialogs.answerMessage(platform::ID_CANCEL);
        const qsizetype before = dialogs.shown().size();
        s->Data_Insert();
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(dialogs.shown().back().title, QStringLiteral("입력 내용 확인"));
        EXPECT_EQ(box->Value(), 1);
        s->sbMarkSaved();
        s->Unload();
    }
}

// What the reset leaves as the clerk set it: the subtotal levels of the subcontract shipment
// list (ticked on opening only), the lot of the internal conversion list and of the customer
// conversion.
TEST_F(ResetOverTypedRows, TheResetKeepsWhatTheClerkChose)
{
    const struct {
        const char* screen;
        const char* control;
        const char* set; // "0" unticks a check box; other text goes into a box
    } cases[] = {
        {"KNTQ0218", "chkSUM_0", "0"},
        {"KNTQ0218", "chkSUM_2", "0"},
        {"KNTI0214_1", "TXTLOT_NO", "L-7"},
        {"KNTI0215", "TXTLOT_NO", "L-7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.control);
        Screen* s = fnScreenLoad(QLatin1String(c.screen));
        ASSERT_NE(s, nullptr);
        auto* tick = s->findChild<CheckBox*>(QLatin1String(c.control));
        auto* box = s->findChild<controls::LineBox*>(QLatin1String(c.control));
        ASSERT_TRUE(tick || box);
        if (tick) {
            EXPECT_EQ(tick->Value(), 1) << "ticked on opening";
            tick->setValue(0);
        } else {
            box->setText(QLatin1String(c.set));
        }
        s->Data_Insert();
        if (tick) {
            EXPECT_EQ(tick->Value(), 0);
        }
        if (box) {
            EXPECT_EQ(box->Text(), QLatin1String(c.set));
        }
        s->sbMarkSaved();
        s->Unload();
    }
}

} // namespace reset_unsaved_test

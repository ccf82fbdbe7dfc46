// The toolbar's reset (F3) of the entry screens drops what the grids hold: over rows the clerk
// typed or ticked and has not saved, it asks the unsaved-input question first, and "stay" keeps
// the rows as they are.
#include <QApplication>
#include <gtest/gtest.h>
#include "app/screen.h"
#include "app/screen_registry.h"
#include "areas/demo_screens_fixture.h"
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
        if (grid) EXPECT_EQ(grid->GetText(0, 1), QStringLiteral("U"));
        if (box) EXPECT_EQ(box->Text(), QStringLiteral("x"));
        EXPECT_TRUE(s->fnHasUnsavedInput());
        s->sbMarkSaved();
        s->Unload();
    }
}

} // namespace reset_unsaved_test

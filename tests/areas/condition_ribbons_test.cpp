// The four ribbons at the top right of a navigator screen's condition panel, on every screen that
// builds them: their tips tell what they do, and folding the panel away gives its room to the grid
// (the totals row staying right under it), unfolding takes the room back; placing the conditions
// hands the focus to the grid (the deposit entries keep it where it was).
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/screen.h"
#include "app/screen_registry.h"
#include "app/shell/function_keys.h"
#include "app/shell/main_window.h"
#include "controls/grid/spread.h"
#include "demo_screens_fixture.h"

namespace {

class ConditionRibbonsTest : public DemoScreensTest {};

TEST_F(ConditionRibbonsTest, TheRibbonsCarryTheirTipsFoldTheGridsRoomAndHandItTheFocus)
{
    // each screen, and whether choosing a placement hands the focus to its grid
    const std::pair<const char*, bool> screens[] = {
        {"KNTQ0117", true},   {"KNTI0727", true},  {"KNTQ0708_2", true}, {"KNTQ0708_3", true},
        {"KNTI0216_1", true}, {"KNTQ0708", true},  {"KNTQ0708_1", true}, {"KNTI0510", true},
        {"KNTQ0115", true},   {"KNTI0115", true},  {"KNTI0708", false},  {"KNTI0705", false},
    };
    const QStringList tips = {" 조건 입력창 열기 ", " 조건 입력창 닫기 ", " 조건 입력창 가운데 정렬 ", " 조건 입력창 왼쪽 정렬 "};
    int seen = 0;
    for (const auto& [id, focusesGrid] : screens) {
        SCOPED_TRACE(id);
        if (!isScreenRegistered(QLatin1String(id))) continue;
        Screen* screen = fnScreenLoad(QLatin1String(id));
        ASSERT_NE(screen, nullptr);
        screen->SetFocus();
        settle();
        QStringList shownTips;
        QToolButton* fold[2] = {};
        for (int i = 0; i < 4; ++i) {
            const QString name = i < 2 ? QStringLiteral("optTOP_UpDown_%1").arg(i) : QStringLiteral("optTOP_UpDown1_%1").arg(i - 2);
            auto* b = screen->findChild<QToolButton*>(name);
            ASSERT_NE(b, nullptr) << name.toStdString();
            shownTips << b->toolTip();
            if (i < 2) fold[i] = b;
        }
        EXPECT_EQ(shownTips.join('|').toStdString(), tips.join('|').toStdString());
        auto* grid = screen->findChild<Spread*>(QStringLiteral("SS"));
        auto* sum = screen->findChild<Spread*>(QStringLiteral("SS_SUM"));
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(sum, nullptr);
        // the first fold and unfold bring the panel to the height it keeps from then on
        fold[1]->click();
        fold[0]->click();
        settle();
        const int tall = grid->height(), gap = sum->y() - (grid->y() + grid->height());
        fold[1]->click();
        settle();
        EXPECT_GT(grid->height(), tall) << "folded";
        EXPECT_EQ(sum->y() - (grid->y() + grid->height()), gap) << "folded";
        fold[0]->click();
        settle();
        EXPECT_EQ(grid->height(), tall) << "unfolded";
        EXPECT_EQ(sum->y() - (grid->y() + grid->height()), gap) << "unfolded";
        // a placement chosen (each of the two, so the shared choice ends as it began)
        for (int turn = 0; turn < 2; ++turn) {
            auto* place = screen->findChild<QToolButton*>(QStringLiteral("optTOP_UpDown1_0"));
            if (place->isHidden()) place = screen->findChild<QToolButton*>(QStringLiteral("optTOP_UpDown1_1"));
            QWidget* before = screen->findChild<QWidget*>(QStringLiteral("fmeTOP_BACK"));
            before->setFocus();
            place->click();
            settle();
            EXPECT_EQ(grid->hasFocus(), focusesGrid) << "placed, turn " << turn;
            if (!focusesGrid) {
                EXPECT_TRUE(before->hasFocus()) << "placed, turn " << turn;
            }
        }
        ++seen;
        gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
        settle();
    }
    EXPECT_GT(seen, 0);
}

} // namespace

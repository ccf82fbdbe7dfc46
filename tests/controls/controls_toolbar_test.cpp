#include "controls/toolbar.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QtTest>
#include <gtest/gtest.h>

namespace {

class MainToolbar : public ::testing::Test {
protected:
    void SetUp() override
    {
        toolbar = new xToolbar;
        for (int i = 0; i < xToolbar::kButtonCount; ++i)
            toolbar->setButton(i, QStringLiteral("B%1").arg(i));
        window.addToolBar(toolbar);
        toolbar->ButtonClick = [this](int index) { clicked.push_back(index); };
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QMainWindow window;
    xToolbar* toolbar = nullptr;
    std::vector<int> clicked;
};

TEST_F(MainToolbar, ButtonClickReportsTheIndexFromZero)
{
    for (int i : {0, 7, 10}) {
        ASSERT_NE(toolbar->button(i), nullptr);
        QTest::mouseClick(toolbar->button(i), Qt::LeftButton);
    }
    EXPECT_EQ(clicked, (std::vector<int>{0, 7, 10}));
    EXPECT_EQ(toolbar->ButtonCaption(7), "B7");
}

TEST_F(MainToolbar, DisabledButtonNeitherReadsEnabledNorClicks)
{
    for (int i = 0; i < xToolbar::kButtonCount; ++i)
        EXPECT_TRUE(toolbar->BtnEnabled(i)) << i;
    toolbar->setBtnEnabled(8, false);
    EXPECT_FALSE(toolbar->BtnEnabled(8));
    EXPECT_TRUE(toolbar->BtnEnabled(7));
    QTest::mouseClick(toolbar->button(8), Qt::LeftButton);
    EXPECT_TRUE(clicked.empty());
    toolbar->setBtnEnabled(8, true);
    QTest::mouseClick(toolbar->button(8), Qt::LeftButton);
    EXPECT_EQ(clicked, std::vector<int>{8});
}

TEST_F(MainToolbar, IndexesOutsideTheButtonsAreHarmless)
{
    for (int index : {-1, 11, 9999}) {
        toolbar->setBtnEnabled(index, true);
        EXPECT_FALSE(toolbar->BtnEnabled(index)) << index;
        EXPECT_EQ(toolbar->button(index), nullptr) << index;
    }
}

} // namespace

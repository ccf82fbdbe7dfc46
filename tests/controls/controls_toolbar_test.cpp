/*
 * Drives a toolbar inside a shown main window with mouse events and compares its painted pixels
 * with the style's own drawing. The fixture captions the buttons, sends each reported click into a
 * list of indexes and waits until the window is exposed, so a test starts with a visible bar and
 * an empty list. The tests then click buttons, switch one off and on, probe indexes beyond both
 * ends, or grab the bar as an image.
 */
#include "controls/toolbar.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolBar>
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
        // The window becomes the bar's parent here and deletes it with itself, so the fixture
        // holds a plain pointer and frees nothing.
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
    // The same click is made twice, first on the disabled button and then after it is enabled
    // again. Only the second may be recorded, which also shows that the first was stopped by the
    // button's state and not by a missed target.
    QTest::mouseClick(toolbar->button(8), Qt::LeftButton);
    EXPECT_TRUE(clicked.empty());
    toolbar->setBtnEnabled(8, true);
    QTest::mouseClick(toolbar->button(8), Qt::LeftButton);
    EXPECT_EQ(clicked, std::vector<int>{8});
}

TEST_F(MainToolbar, IndexesOutsideTheButtonsAreHarmless)
{
    // -1 lies just below the first button and 11 just past the last one, 10. Even after being set
    // to true, such an index must read as disabled.
    for (int index : {-1, 11, 9999}) {
        toolbar->setBtnEnabled(index, true);
        EXPECT_FALSE(toolbar->BtnEnabled(index)) << index;
        EXPECT_EQ(toolbar->button(index), nullptr) << index;
    }
}

// The main window's bar draws the style's bevel from a narrow strip stretched over it: each
// column must come out as the style draws it over the whole width, and a new height is drawn
// afresh.
TEST_F(MainToolbar, TheBevelIsTheStylesOwnAtEveryHeight)
{
    window.resize(1200, 300);
    // 0 keeps the height the layout gave the bar; 30 then makes it that much taller, so a strip
    // kept from the first pass would show up as wrong pixels.
    for (int height : {0, 30}) {
        if (height) toolbar->setFixedHeight(toolbar->height() + height);
        QCoreApplication::processEvents();
        const QImage shot = toolbar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage drawn(toolbar->size(), QImage::Format_RGB32);
        drawn.fill(toolbar->palette().window().color());
        {
            // The painter lives in its own block so that it has finished with the image before the
            // pixels are read.
            QPainter p(&drawn);
            QStyleOptionToolBar option;
            option.initFrom(toolbar);
            option.rect = toolbar->rect();
            option.toolBarArea = Qt::TopToolBarArea;
            option.positionOfLine = QStyleOptionToolBar::OnlyOne;
            option.positionWithinLine = QStyleOptionToolBar::OnlyOne;
            option.state |= QStyle::State_Horizontal;
            option.features = QStyleOptionToolBar::None;
            toolbar->style()->drawControl(QStyle::CE_ToolBar, &option, &p, toolbar);
        }
        ASSERT_EQ(shot.size(), drawn.size());
        // Right of the last button the bar shows nothing but its bevel.
        const int from = toolbar->button(10)->geometry().right() + 8;
        // Without a bare stretch right of the buttons the loops below would compare little or
        // nothing and still pass.
        ASSERT_LT(from, shot.width() - 8);
        for (int y = 0; y < shot.height(); ++y)
            for (int x = from; x < shot.width(); x += 7)
                ASSERT_EQ(shot.pixel(x, y), drawn.pixel(x, y)) << "height " << shot.height() << " at " << x << "," << y;
    }
}

} // namespace

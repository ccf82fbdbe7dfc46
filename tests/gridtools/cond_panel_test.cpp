// The shared condition panel: the frame 330 twips under the panel's top, under the row of toggles,
// and the panel as high as the frame's lower edge plus 135, whatever the frame's height (within a
// pixel: the toggles' row is a pixel taller under the program's style).
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include "controls/labels.h"
#include "controls/twips.h"
#include "gridtools/navigator/cond_panel.h"
#include "gridtools/navigator/grid_nav.h"

namespace {

TEST(CondPanel, TheFrameStandsAt330AndThePanelEnds135UnderIt)
{
    for (const int frameHeight : {360, 480, 840, 1620}) {
        SCOPED_TRACE(frameHeight);
        xPanel panel;
        controls::resizeTwips(&panel, 15135, 300);
        auto* frame = new QWidget(&panel);
        frame->setFixedSize(controls::twipsToPixels(14880), controls::twipsToPixels(frameHeight));
        CondPanelToggles toggles(&panel, frame, [] {});
        panel.show();
        EXPECT_NEAR(controls::twipsTop(frame), 330, controls::kTwipsPerPixel);
        EXPECT_NEAR(controls::twipsHeight(&panel), 330 + frameHeight + 135, controls::kTwipsPerPixel);
    }
}

// The placement chosen on one screen is taken by another screen open beside it at its next resize
// with the conditions shown: the frame centred there too, its toggle offering the left again.
TEST(CondPanel, APlacementChosenElsewhereIsTakenAtTheNextResize)
{
    const bool before = gbCondFrameCenter;
    gbCondFrameCenter = false;
    struct Screen {
        QWidget window;
        xPanel* panel = new xPanel(&window);
        QWidget* frame = new QWidget(panel);
        CondPanelToggles toggles{panel, frame, [] {}};
    } a, b;
    for (Screen* s : {&a, &b}) {
        s->frame->setFixedSize(200, 30);
        s->window.resize(600, 400);
        s->window.show();
    }
    a.toggles.optTOP_UpDown1_Click(0);
    EXPECT_TRUE(gbCondFrameCenter);
    b.window.resize(700, 400);
    b.panel->resize(690, b.panel->height());
    EXPECT_TRUE(b.toggles.optTOP_UpDown1[0]->isHidden()) << "the centring toggle gives way";
    EXPECT_FALSE(b.toggles.optTOP_UpDown1[1]->isHidden()) << "the left-placing toggle offered";
    EXPECT_TRUE(b.toggles.optTOP_UpDown1[0]->isChecked());
    gbCondFrameCenter = before;
}

} // namespace

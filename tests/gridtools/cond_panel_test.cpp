// The shared condition panel: the frame 330 twips under the panel's top, under the row of toggles,
// and the panel as high as the frame's lower edge plus 135, whatever the frame's height (within a
// pixel: the toggles' row is a pixel taller under the program's style).
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include "controls/labels.h"
#include "controls/twips.h"
#include "gridtools/navigator/cond_panel.h"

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

} // namespace

// What the two rate registers share through their frame: the fold and unfold of the input panel,
// the centred input frame as one choice for every screen of the frame, the tab order through the
// input boxes, and the toolbar they offer.
#include "settlement/settlement_fixture.h"

#include <QTest>
#include <QToolButton>

#include "app/shell/function_keys.h"
#include "app/shell/main_window.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/labels.h"
#include "controls/boxes/text_box.h"
#include "gridtools/navigator/grid_nav.h"
#include "settlement/rates/KNTI0709.h"
#include "settlement/rates/KNTI0710.h"

namespace {

using namespace settlementtest;

// The main window is shown at a fixed size first, because these tests read positions, heights and
// the focus chain, which need a real layout.
class RegisterFrame : public SettlementTest {
public:
    void SetUp() override
    {
        gfrmMain->resize(1440, 900);
        gfrmMain->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    }
};

TEST_F(RegisterFrame, FoldingAndUnfoldingBringsBackTheWholeInputFrame)
{
    // Both screens are driven through the frame class alone, so a screen that stops deriving from
    // it fails at the null check.
    for (const QString id : {"KNTI0709", "KNTI0710"}) {
        auto* s = open<RateRegisterFrame>(id);
        ASSERT_NE(s, nullptr);
        const int panelHeight = s->xPanel1->height(), gridTop = s->xPanel2->y();
        // In optTOP_UpDown, 1 folds and 0 unfolds; in optTOP_UpDown1, 0 centres the input frame
        // and 1 puts it back to the left. Centring is disabled while the panel is folded.
        s->optTOP_UpDown[1]->click();
        EXPECT_TRUE(s->xPanel1->isHidden()) << id.toStdString();
        EXPECT_LT(s->xPanel2->y(), gridTop) << "the grid takes the room";
        EXPECT_FALSE(s->optTOP_UpDown1[0]->isEnabled());
        EXPECT_TRUE(s->optTOP_UpDown[0]->isEnabled());
        EXPECT_FALSE(s->optTOP_UpDown[0]->isHidden()) << "the unfold ribbon stays reachable";
        s->optTOP_UpDown[0]->click();
        EXPECT_FALSE(s->xPanel1->isHidden());
        EXPECT_FALSE(s->fmeTOP_BACK->isHidden());
        EXPECT_EQ(s->xPanel1->height(), panelHeight);
        EXPECT_EQ(s->xPanel2->y(), gridTop);
        // The remark row, the lowest, lies inside the unfolded panel.
        const int remarkBottom = s->txtREMARK->mapTo(s->xPanel1, QPoint(0, s->txtREMARK->height())).y();
        EXPECT_LE(remarkBottom, s->xPanel1->height()) << id.toStdString();
        EXPECT_FALSE(s->txtREMARK->isHidden());
        s->close();
    }
}

TEST_F(RegisterFrame, CentredOnOneScreenOpensCentredOnTheOther)
{
    // The choice is a global that outlives a screen. The test needs it off at the start and its
    // last click turns it off again for the tests that follow.
    ASSERT_FALSE(gbCondFrameCenter);
    auto* rates = open<KNTI0709>("KNTI0709");
    ASSERT_NE(rates, nullptr);
    // 135 twips at 15 to the pixel give 9 pixels, the left position expected again at the end.
    EXPECT_EQ(rates->fmeTOP_BACK->x(), 135 / 15);
    rates->optTOP_UpDown1[0]->click();
    EXPECT_TRUE(gbCondFrameCenter);
    EXPECT_TRUE(rates->optTOP_UpDown1[0]->isHidden());
    EXPECT_FALSE(rates->optTOP_UpDown1[1]->isHidden()) << "the ribbon shown offers the other choice";
    auto* vat = open<KNTI0710>("KNTI0710");
    ASSERT_NE(vat, nullptr);
    // Whole division drops half a pixel: 1000 less 501 gives 249, not 249.5. Hence the tolerance
    // of one pixel below.
    const int centred = (vat->xPanel1->width() - vat->fmeTOP_BACK->width()) / 2;
    EXPECT_NEAR(vat->fmeTOP_BACK->x(), centred, 1);
    vat->optTOP_UpDown1[1]->click();
    EXPECT_FALSE(gbCondFrameCenter);
    EXPECT_EQ(vat->fmeTOP_BACK->x(), 9);
}

TEST_F(RegisterFrame, TabGoesThroughTheInputBoxesAsTheyRead)
{
    auto* s = open<KNTI0709>("KNTI0709");
    ASSERT_NE(s, nullptr);
    // The first box is only the starting point, so the loop compares from the second on.
    QList<QWidget*> expected{s->txtSTD_DATE, s->txtUSD, s->txtKRW};
    for (cFloat* b : s->txtVND) expected << b;
    expected << s->txtREMARK << s->txtFM_DATE << s->txtTO_DATE;
    QWidget* w = s->txtSTD_DATE;
    for (int i = 1; i < expected.size(); ++i) {
        // One step is taken unconditionally to leave the current box; then widgets that Tab would
        // pass over are skipped, those without the tab bit in their focus policy and those hidden
        // within the screen.
        w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(s)) w = w->nextInFocusChain();
        EXPECT_EQ(w, expected[i]) << i << " " << w->objectName().toStdString();
    }
}

TEST_F(RegisterFrame, ToolbarOffersQueryInsertSaveDeleteAndExit)
{
    auto* s = open<KNTI0710>("KNTI0710");
    ASSERT_NE(s, nullptr);
    // The indexes of the enabled buttons are gathered and compared as a whole, so one button too
    // many fails as surely as one missing.
    QList<int> on;
    for (int i = 0; i < kToolButtonCount; ++i)
        if (gbBtnEnabled[std::size_t(i)]) on << i;
    EXPECT_EQ(on, (QList<int>{0, 6, 7, 8, 10}));
}

} // namespace

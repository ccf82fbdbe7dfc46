// The master screens on the demo data, opened through their menu entries as the demo user does.
// With KNT_SCREENSHOT_DIR set, each screen is also saved there as a picture, in the state the
// steps below leave it, to look at the layout and the Hangul.
#include "masters_fixture.h"

#include <QLabel>

#include "app/demo_data.h"
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/tree_view.h"
#include "masters/plant/KNTI0002.h"
#include "masters/plant/KNTI0003.h"
#include "masters/materials/KNTI0005.h"
#include "masters/codes/KNTI0101.h"
#include "masters/plant/KNTI0201.h"

namespace {

using namespace masterstest;

class DemoScreensTest : public MastersTest {
public:
    // The demo's year ends on its day: the clock stands there for each case of the fixture.
    demoday::DemoDayClock demoDay_;

    void SetUp() override
    {
        shell_.reset();
        shell_ = std::make_unique<ShellHarness>(QString::fromLatin1(kDemoUser));
        QString error;
        ASSERT_TRUE(fnDemoDataCopy(shell_->session(), &error)) << error.toStdString();
        gfrmMain->resize(1440, 900);
        gfrmMain->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    }
    // Opens the entry of the first menu array ("MnuSub01") or another, as a click does.
    template <class T>
    T* fromMenu(const QString& entries, int index, const QString& id)
    {
        gfrmMain->MnuSub_Click(entries, index);
        QCoreApplication::processEvents();
        auto* screen = qobject_cast<T*>(fnScreenInstance(id));
        EXPECT_NE(screen, nullptr) << id.toStdString();
        if (screen) {
            EXPECT_EQ(gfrmMain->SpnTitle->text(), screen->Caption());
        }
        return screen;
    }
    static void keep(const QString& name)
    {
        const QString dir = qEnvironmentVariable("KNT_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        gfrmMain->grab().save(dir + '/' + name + ".png");
    }
};

TEST_F(DemoScreensTest, EveryMenuEntryOpensItsScreenOnTheDemoData)
{
    auto* codes = fromMenu<KNTI0101>("MnuSub01", 0, "KNTI0101");
    ASSERT_NE(codes, nullptr);
    EXPECT_GT(codes->TrvBulru->NodeCount(), 20);
    codes->TrvBulru->SelectNode("B30");
    codes->TrvBulru_Click();
    EXPECT_EQ(codes->SS->MaxRows(), 5) << "the stop reasons";
    keep("KNTI0101");

    auto* fabric = fromMenu<KNTI0005>("MnuSub01", 10, "KNTI0005");
    ASSERT_NE(fabric, nullptr);
    EXPECT_EQ(fabric->SS2->MaxRows(), 6);
    keep("KNTI0005");

    auto* machines = fromMenu<KNTI0002>("MnuSub01", 4, "KNTI0002");
    ASSERT_NE(machines, nullptr);
    EXPECT_EQ(machines->SS->MaxRows(), 6);
    machines->SS_Click(2, 1);
    EXPECT_EQ(machines->SS1->MaxRows(), 36) << "a mill's department";
    machines->SS1_Click(1, 3);
    EXPECT_FALSE(machines->txtEmp_Name->Text().isEmpty());
    keep("KNTI0002");

    auto* stores = fromMenu<KNTI0003>("MnuSub01", 6, "KNTI0003");
    ASSERT_NE(stores, nullptr);
    EXPECT_EQ(stores->SS->MaxRows(), 5);
    stores->SS_Click(2, 1);
    EXPECT_EQ(stores->SS1->MaxRows(), 36);
    EXPECT_EQ(stores->SS1->GetText(5, 1), "12,000") << "the floor zone at the door";
    keep("KNTI0003");

    auto* targets = fromMenu<KNTI0201>("MnuSub04", 2, "KNTI0201");
    ASSERT_NE(targets, nullptr);
    targets->cboTG_Gubun1->setText("싱글저지");
    press(BTN_QUERY);
    EXPECT_EQ(targets->SS->MaxRows(), 18) << "three standards for each of the six sub-structures";
    targets->SS_Click(5, 1);
    EXPECT_EQ(targets->ModeText(), "조회");
    EXPECT_EQ(targets->txtTOT_ORDER_KG->Text(), "612.00");
    keep("KNTI0201");
}

} // namespace

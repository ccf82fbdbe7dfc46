// The customers' terms, history, buyer, unit and brand screens on the demo data, opened as the
// demo user opens them: from the menu, or from the customer master's buttons. With
// KNT_SCREENSHOT_DIR set, each is saved there as a picture.
#include "customers_fixture.h"

#include "app/demo_data.h"
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "app/shell/main_window.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "customers/buyers_and_brands/KNTI0006.h"
#include "customers/terms/KNTI0007.h"
#include "customers/buyers_and_brands/KNTI0010.h"
#include "customers/partners/KNTI01071.h"
#include "customers/terms/KNTI01072.h"
#include "customers/terms/KNTI01073.h"
#include "customers/terms/KNTI01074.h"
#include "customers/terms/KNTI01075.h"
#include "customers/terms/KNTI01076.h"
#include "customers/terms/KNTI01077.h"

namespace {

using masterstest::MastersTest;

// Runs the screens inside a real shell filled with a copy of the demo data, so the cases check
// what a user would see rather than rows they inserted. `SetUp` replaces the shell the base
// fixture holds; the cases then reach a screen through `fromMenu` or a button of the customer
// master, check a few cells and hand the window to `keep`.
class CustomersDemo : public MastersTest {
public:
    // The demo's year ends on its day: the clock stands there for each case of the fixture.
    demoday::DemoDayClock demoDay_;

    void SetUp() override
    {
        // The old shell is destroyed first. Assigning the new one directly would build it while
        // the old one still existed, and both would share the global main window pointer.
        shell_.reset();
        shell_ = std::make_unique<ShellHarness>(QString::fromLatin1(kDemoUser));
        QString error;
        ASSERT_TRUE(fnDemoDataCopy(shell_->session(), &error)) << error.toStdString();
        gfrmMain->resize(1440, 900);
        gfrmMain->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    }
    // Returns null when the screen did not open or is of another type. `ASSERT` cannot be used in
    // a function that returns a value, so the failure is only recorded here and callers check the
    // pointer before using it.
    template <class T>
    T* fromMenu(int index, const QString& id)
    {
        gfrmMain->MnuSub_Click("MnuSub01", index);
        QCoreApplication::processEvents();
        auto* screen = qobject_cast<T*>(fnScreenInstance(id));
        EXPECT_NE(screen, nullptr) << id.toStdString();
        return screen;
    }
    // Does nothing when the variable is unset or empty. The rounds of event processing let pending
    // layout and painting finish before the grab. With the variable set to `shots`, KNTI0010 goes
    // to `shots/i16_KNTI0010.png`; the folder must exist already.
    static void keep(const QString& name)
    {
        const QString dir = qEnvironmentVariable("KNT_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        gfrmMain->grab().save(dir + "/i16_" + name + ".png");
    }
};

// The customer is queried once in the master, and the six sub screens must then take over code
// 0009 by themselves. The button index does not follow the screen numbers: index 1 opens KNTI01074
// and index 3 opens KNTI01075.
TEST_F(CustomersDemo, SubScreensOpenFromTheCustomerMasterOnItsCustomer)
{
    auto* master = fromMenu<KNTI01071>(2, "KNTI01071");
    ASSERT_NE(master, nullptr);
    master->TxtCode->setText("0009");
    master->Data_Query();
    master->PanSub[0]->click();
    QCoreApplication::processEvents();
    auto* terms = qobject_cast<KNTI01072*>(fnScreenInstance("KNTI01072"));
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(terms->TxtCust_CODE->Text(), "0009");
    EXPECT_EQ(terms->ModeText(), "조회");
    EXPECT_FALSE(terms->TxtBank_Name->Text().isEmpty());
    keep("KNTI01072");

    // The sub screen just opened has the focus, so the master is made current again before its
    // next button is clicked, as a user would have to do.
    master->SetFocus();
    QCoreApplication::processEvents();
    master->PanSub[2]->click();
    QCoreApplication::processEvents();
    auto* history = qobject_cast<KNTI01073*>(fnScreenInstance("KNTI01073"));
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->TxtCust_CODE->Text(), "0009");
    EXPECT_EQ(history->SS->GetText(1, 2), "2015/10");
    keep("KNTI01073");

    master->SetFocus();
    QCoreApplication::processEvents();
    master->PanSub[3]->click();
    QCoreApplication::processEvents();
    auto* headquarters = qobject_cast<KNTI01075*>(fnScreenInstance("KNTI01075"));
    ASSERT_NE(headquarters, nullptr);
    EXPECT_EQ(headquarters->TxtCust_Code->Text(), "0009");
    EXPECT_FALSE(headquarters->SS->GetText(2, 1).isEmpty());
    // This screen is in add mode although its list already has a filled first row, unlike the
    // terms screen above, which opens in query mode.
    EXPECT_EQ(headquarters->ModeText(), "추가");
    keep("KNTI01075");

    master->SetFocus();
    QCoreApplication::processEvents();
    master->PanSub[5]->click();
    QCoreApplication::processEvents();
    auto* staff = qobject_cast<KNTI01076*>(fnScreenInstance("KNTI01076"));
    ASSERT_NE(staff, nullptr);
    EXPECT_EQ(staff->TxtCust_Code->Text(), "0009");
    EXPECT_FALSE(staff->SS->GetText(2, 1).isEmpty());
    EXPECT_FALSE(staff->SS->GetText(4, 1).isEmpty()) << "the headquarters' name";
    keep("KNTI01076");

    master->SetFocus();
    QCoreApplication::processEvents();
    master->PanSub[1]->click();
    QCoreApplication::processEvents();
    auto* representative = qobject_cast<KNTI01074*>(fnScreenInstance("KNTI01074"));
    ASSERT_NE(representative, nullptr);
    EXPECT_EQ(representative->txtcust_code->Text(), "0009");
    EXPECT_EQ(representative->ModeText(), "조회");
    EXPECT_FALSE(representative->txtlhak_name->Text().isEmpty()) << "the education's name";
    keep("KNTI01074");

    master->SetFocus();
    QCoreApplication::processEvents();
    master->PanSub[4]->click();
    QCoreApplication::processEvents();
    auto* divisions = qobject_cast<KNTI01077*>(fnScreenInstance("KNTI01077"));
    ASSERT_NE(divisions, nullptr);
    EXPECT_EQ(divisions->TxtCust_Code->Text(), "0009");
    // This check has to stop the case, because the click below picks the division in row 1 and
    // would have no teams to load without one.
    ASSERT_FALSE(divisions->SS->GetText(4, 1).isEmpty()) << "the customer's divisions";
    // The teams grid `ss1` is checked after a division has been clicked in `SS`.
    divisions->SS_Click(1);
    EXPECT_FALSE(divisions->ss1->GetText(2, 1).isEmpty()) << "the division's teams";
    keep("KNTI01077");
}

TEST_F(CustomersDemo, MastersOfTheMenuOpenOnTheDemoData)
{
    auto* buyers = fromMenu<KNTI0006>(12, "KNTI0006");
    ASSERT_NE(buyers, nullptr);
    EXPECT_EQ(buyers->SS1->GetText(2, 1), "ADIDAS");
    EXPECT_EQ(buyers->SS->GetText(4, 2), "ORIGINALS");
    EXPECT_FALSE(buyers->SS->GetText(6, 1).isEmpty()) << "the staff member in charge";
    keep("KNTI0006");

    auto* units = fromMenu<KNTI0007>(18, "KNTI0007");
    ASSERT_NE(units, nullptr);
    // The order matters: setting the text only fills the box, `sbCustomerChosen` then acts on that
    // customer, and the click on the first buyer comes last, before the units in `SS` are checked.
    units->TxtCust_CODE->setText("0009");
    units->sbCustomerChosen();
    units->SS1_Click(2, 1);
    EXPECT_EQ(units->SS1->GetText(2, 1), "ADIDAS");
    EXPECT_EQ(units->SS->GetText(6, 1), "니트사업부");
    keep("KNTI0007");

    auto* brands = fromMenu<KNTI0010>(19, "KNTI0010");
    ASSERT_NE(brands, nullptr);
    // No query is called here: opening the screen is enough to list the brands.
    EXPECT_EQ(brands->SS->GetText(1, 1), "FAR EASTERN");
    keep("KNTI0010");
}

} // namespace

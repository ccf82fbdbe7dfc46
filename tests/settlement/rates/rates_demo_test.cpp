// The two rate registers on the demo data, opened from the menu as the demo user opens them: the
// dong captions of the demo codes, a month of the demo year listed with its averages, the VAT
// months, and the customer terms' choice of a rate basis. With KNT_SCREENSHOT_DIR set, each screen
// is saved there as a picture.
#include "app/demo_day.h"
#include "settlement/settlement_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include "app/demo_data.h"
#include "app/demo_image.h"
#include "app/shell/main_window.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "customers/terms/KNTI01072.h"
#include "data/binding/descriptors.h"
#include "settlement/rates/KNTI0709.h"
#include "settlement/rates/KNTI0710.h"

namespace {

using namespace settlementtest;

// Each test gets its own shell, demo data and a visible main window, and TearDown takes the shell
// down before it lets the clock go.
class RatesDemo : public ::testing::Test {
public:
    void SetUp() override
    {
        // The clock is set before the shell and the data copy, so code there that asks for today
        // gets the demo day.
        platform::Clock::set(demoday::demoDay());
        dialogs.setAnswerOkBoxes(true);
        shell_ = std::make_unique<ShellHarness>(QString::fromLatin1(kDemoUser));
        QString error;
        ASSERT_TRUE(fnDemoDataCopy(shell_->session(), &error)) << error.toStdString();
        gfrmMain->resize(1440, 900);
        gfrmMain->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));
    }
    void TearDown() override
    {
        shell_.reset();
        platform::Clock::reset();
    }
    // The index picks the entry of the menu and the id finds the screen it opened. The result is
    // null when no such screen is open or it is of another class than T. An ASSERT cannot be used
    // in a function that returns a value, so callers check the pointer themselves.
    template <class T>
    T* fromMenu(int index, const QString& id)
    {
        gfrmMain->MnuSub_Click("MnuSub11", index);
        QCoreApplication::processEvents();
        auto* screen = qobject_cast<T*>(fnScreenInstance(id));
        EXPECT_NE(screen, nullptr) << id.toStdString();
        return screen;
    }
    // Does nothing unless the folder variable is set and not empty. The rounds of event processing
    // let pending layout and paint work finish, so that the picture shows the screen as it stands
    // after the last step.
    static void keep(const QString& name)
    {
        const QString dir = qEnvironmentVariable("KNT_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        gfrmMain->grab().save(dir + "/i57_" + name + ".png");
    }

    // Declared before the shell, so it is constructed first and destroyed last: scripted dialogs
    // are in place as long as a shell exists.
    platform::ScopedScriptedDialogs dialogs;

private:
    std::unique_ptr<ShellHarness> shell_;
};

TEST_F(RatesDemo, BothRegistersShowTheDemoYear)
{
    auto* rates = fromMenu<KNTI0709>(9, "KNTI0709");
    ASSERT_NE(rates, nullptr);
    EXPECT_EQ(rates->Caption(), "환율 관리 등록");
    const QStringList captions{"베트남동", "VND(해솔청구)", "VND(해솔입금)", "베트남동", "베트남동", "베트남동"};
    EXPECT_EQ(rates->captions, captions);
    // The six dong columns are grid columns 4 to 9, the same numbers the customer terms keep as
    // their basis.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(rates->SSNav.SS->GetText(4 + i, ss::SpreadHeader), captions[i]);
    // Both ends count: 13 days from 2025/12/19 to the year's end and 352 days up to 2026/12/18
    // make 365 rows, one a day, the latest last.
    rates->txtFM_DATE->setText("2025/12/19");
    rates->txtTO_DATE->setText("2026/12/18");
    QElapsedTimer t;
    t.start();
    rates->Data_Query();
    const qint64 ms = t.elapsed();
    EXPECT_EQ(rates->SSNav.SS->MaxRows(), 365) << "a year of days up to today";
    EXPECT_EQ(rates->SSNav.SS->GetText(1, 365), "2026/12/18");
    EXPECT_FALSE(rates->SSNav.SS_SUM->GetText(2, 1).isEmpty());
    std::cout << "[ year of rates listed in " << ms << " ms ]" << std::endl; // its figure: bench_settlement's
    rates->txtFM_DATE->setText("2026/01/01");
    rates->txtTO_DATE->setText("2026/01/31");
    rates->Data_Query();
    EXPECT_EQ(rates->SSNav.SS->MaxRows(), 31);
    // Rows count from 1 in date order, so row 3 of January is the 3rd, and the click brings its
    // date into the input box.
    rates->SS_Click(1, 3);
    EXPECT_EQ(rates->txtSTD_DATE->Text(), "2026/01/03");
    keep("KNTI0709");

    auto* vat = fromMenu<KNTI0710>(10, "KNTI0710");
    ASSERT_NE(vat, nullptr);
    // Only the lower bound is typed; the upper one keeps the value the screen opened with. A year
    // that begins and ends inside December touches 13 months.
    vat->txtFM_DATE->setText("2025/01");
    vat->Data_Query();
    EXPECT_EQ(vat->SSNav.SS->MaxRows(), 13) << "the months of the demo year";
    keep("KNTI0710");
}

TEST_F(RatesDemo, CustomerTermsOfferNoneAndTheSixDongRates)
{
    auto* terms = qobject_cast<KNTI01072*>(fnScreenLoad("KNTI01072"));
    ASSERT_NE(terms, nullptr);
    QStringList items;
    // Caption and number are joined because four of the captions are the same: only the item's
    // number tells which rate column is meant.
    for (int i = 0; i < terms->CBOEx_Rate->ListCount(); ++i)
        items << terms->CBOEx_Rate->List(i) + "=" + QString::number(terms->CBOEx_Rate->ItemData(i));
    EXPECT_EQ(items, (QStringList{"없음=999", "베트남동=4", "VND(해솔청구)=5", "VND(해솔입금)=6", "베트남동=7", "베트남동=8",
                                  "베트남동=9"}));
    db::DbSession s(gobjConnHolder->Connection());
    ASSERT_TRUE(s.OpenResult("SELECT DISTINCT EX_RATE FROM TSL151 ORDER BY EX_RATE"));
    QStringList bases;
    for (; !s.EOF(); s.MoveNext()) bases << s.GData(0);
    EXPECT_EQ(bases, (QStringList{"4", "5", "999"}));
    // The table keeps the item's number, not its place in the list: 5 is the third entry of the
    // combo, VND(해솔청구).
    ASSERT_TRUE(s.OpenResult("SELECT EX_RATE FROM TSL151 WHERE CUST_CODE = '0003'"));
    EXPECT_EQ(s.GData(0), "5") << "the subsidiary is billed at its own rate";
}

} // namespace

// The three pre-order screens on the demo year, opened from the orders menu as the demo user opens
// them, each query's rows and time (printed; their figures are bench_preorders' BM_Demo...). With
// KNT_SCREENSHOT_DIR set, each screen is saved there as a picture.
#include "preorders_fixture.h"

#include <QElapsedTimer>
#include <iostream>

#include "app/demo_data.h"
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "app/shell/main_window.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/grid.h"
#include "controls/boxes/text_box.h"
#include "preorders/KNTI0206.h"
#include "preorders/KNTQ0108.h"
#include "preorders/KNTQ0109.h"
#include "preorders/nav_grid.h"

namespace {

using namespace masterstest;

class PreordersDemo : public MastersTest {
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
    template <class T>
    T* fromMenu(int index, const QString& id)
    {
        gfrmMain->MnuSub_Click("MnuSub02", index);
        QCoreApplication::processEvents();
        auto* screen = qobject_cast<T*>(fnScreenInstance(id));
        EXPECT_NE(screen, nullptr) << id.toStdString();
        return screen;
    }
    // Milliseconds a query of the screen in front takes.
    qint64 timed(const std::function<void()>& query)
    {
        QElapsedTimer t;
        t.start();
        query();
        return t.elapsed();
    }
    static void keep(const QString& name)
    {
        const QString dir = qEnvironmentVariable("KNT_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        gfrmMain->grab().save(dir + "/s21_" + name + ".png");
    }
};

TEST_F(PreordersDemo, TheThreeScreensOnTheDemoYear)
{
    const QDate today = platform::Clock::today();
    auto* list = fromMenu<KNTQ0108>(22, "KNTQ0108");
    ASSERT_NE(list, nullptr);
    list->cFromDate->setText(today.addYears(-1).toString("yyyy/MM/dd"));
    const qint64 listMs = timed([&] { press(BTN_QUERY); });
    const int listRows = list->Grid->SS().MaxRows();
    EXPECT_GT(listRows, 1000) << "the pre-orders of a year";
    std::cout << "KNTQ0108 over the year: " << listRows << " rows in " << listMs << " ms\n";
    keep("KNTQ0108");

    auto* consult = fromMenu<KNTQ0109>(21, "KNTQ0109");
    ASSERT_NE(consult, nullptr);
    const qint64 kindsMs = timed([&] { press(BTN_QUERY); });
    EXPECT_GT(consult->Grid->SS().MaxRows(), 10);
    keep("KNTQ0109_list");
    std::cout << "KNTQ0109 list: " << consult->Grid->SS().MaxRows() << " rows in " << kindsMs << " ms\n";
    const struct {
        OptionButton* option;
        bool group;
        const char* name;
    } modes[] = {{consult->OPTPCHIM, false, "KNTQ0109_needles"},
                 {consult->OPTJCHIM, true, "KNTQ0109_structures"},
                 {consult->OPTJOJIK, true, "KNTQ0109_items"}};
    consult->cboTG_Gubun1->setListIndex(0);
    for (const auto& m : modes) {
        m.option->setValue(true);
        m.option->Click();
        const qint64 ms = timed([&] { press(BTN_QUERY); });
        EXPECT_GT(consult->Grid->SS().MaxRows(), 2) << m.name;
        std::cout << m.name << ": " << consult->Grid->SS().MaxRows() << " rows, " << consult->Grid->ColCount()
                  << " columns in " << ms << " ms\n";
        keep(m.name);
    }

    // The list's drill-down: the entry screen on a pre-order that became a demo style.
    const QString receipt = one("SELECT MIN(RECEIPT_NO) FROM MK_PRE_ORDER WHERE PO_NO IS NOT NULL");
    list->SetFocus();
    QCoreApplication::processEvents();
    Spread& ss = list->Grid->SS();
    int row = 0;
    for (int r = 1; r <= ss.MaxRows() && !row; ++r)
        if (ss.GetText(30, r) == receipt)
            row = r;
    ASSERT_GT(row, 0);
    list->SS_DblClick(1, row);
    QCoreApplication::processEvents();
    auto* entry = qobject_cast<KNTI0206*>(fnScreenInstance("KNTI0206"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->TXTRECEIPT_NO->Text(), receipt);
    EXPECT_FALSE(entry->TXTSTYLE_NO->Text().isEmpty());
    EXPECT_FALSE(entry->TXTBUY_NAME->isEnabled()) << "a style's worksheet gives the buyer";
    keep("KNTI0206");
}

} // namespace

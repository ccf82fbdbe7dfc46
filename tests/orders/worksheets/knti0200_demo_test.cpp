// The worksheet screen on the demo data, opened from its menu entry by the demo's sales user. With
// KNT_SCREENSHOT_DIR set, the style page is saved there as a picture.
#include "orders/orders_fixture.h"

#include <QTest>

#include "app/demo_data.h"
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "app/shell/main_window.h"
#include "app/screen_registry.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/grid/grid.h"
#include "controls/boxes/text_box.h"
#include "orders/worksheets/KNTI0200.h"
#include "orders/worksheets/knti0200_pages.h"
#include "orders/worksheet_rules.h"

namespace {

using namespace orders;
using orderstest::OrdersTest;

// One screen instance is carried through three pages in order, and later steps rest on earlier
// ones: the worksheet page is filled from row 1 of the style list queried first.
TEST_F(OrdersTest, WorksheetScreenOnTheDemoData)
{
    platform::Clock::set(demoday::demoDay()); // the demo's year ends on its day
    restartAs(QString::fromLatin1(kDemoUser));
    QString error;
    // Asserted, not merely expected, since each later check reads the rows copied here.
    ASSERT_TRUE(fnDemoDataCopy(shell().session(), &error)) << error.toStdString();
    gfrmMain->resize(1440, 900);
    gfrmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gfrmMain));

    gfrmMain->MnuSub_Click("MnuSub02", 6);
    QCoreApplication::processEvents();
    // The cast gives null both when the menu opened nothing and when another class is registered
    // under the name, so the assert below covers both.
    auto* s = qobject_cast<KNTI0200*>(fnScreenInstance("KNTI0200"));
    ASSERT_NE(s, nullptr);
    s->setCurrentPage(kStylePage);
    // An unchecked cast: the page constant and the page type must be changed together.
    auto& style = static_cast<StylePage&>(s->page(kStylePage));
    style.TxtCust_CODE10->setText("0001");
    gfrmMain->MyToolBar1_ButtonClick(BTN_QUERY);
    EXPECT_GT(style.SS12->MaxRows(), 3) << "the customer's managed styles";
    EXPECT_EQ(s->context().mode, "조회");
    EXPECT_FALSE(style.SS12->GetText(kSBuyCode + 1, 1).isEmpty()) << "the buyer's name";
    // Arguments are column, then row. The click on the first style is what fills the yarn grid
    // checked next.
    style.SS12->Click(2, 1);
    EXPECT_FALSE(style.ss10->GetText(6, 1).isEmpty()) << "the style's yarns with their names";
    // boxes() hands back the messages since its last call, so this covers the steps so far and the
    // later check covers the rest.
    EXPECT_TRUE(boxes().isEmpty());

    const QString dir = qEnvironmentVariable("KNT_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        // Lets pending layout and paint events run before the window is grabbed.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        gfrmMain->grab().save(dir + "/KNTI0200.png");
    }

    // The clicked style's first worksheet on the worksheet page.
    style.TXTSTYLE_NO10->setText(style.SS12->GetText(kSStyleNo, 1));
    style.TXTPO_NO10->setText(style.SS12->GetText(kSPoNo, 1));
    // Both boxes must be filled before this switch: no query key is pressed, so the page change
    // alone has to load the worksheet.
    s->setCurrentPage(kWorksheetPage);
    auto& ws = static_cast<WorksheetPage&>(s->page(kWorksheetPage));
    EXPECT_EQ(ws.TXTWS_SERL->Text(), "1");
    EXPECT_FALSE(ws.SS->GetText(kFirstComboCol, 2).isEmpty()) << "its combinations";
    EXPECT_EQ(ws.SS->GetText(kFirstComboCol, ws.SS->MaxRows()), "100") << "shares totalling 100";
    EXPECT_EQ(ws.CBOWS_PARTNAME->Text(), "몸판") << "the body's part, as its name says";
    EXPECT_TRUE(ws.TXTWS_NAME->Text().endsWith("(몸판)")) << ws.TXTWS_NAME->Text().toStdString();
    EXPECT_FALSE(ws.TXTTF_NAME->Text().isEmpty()) << "the middle class's name";
    if (!dir.isEmpty()) {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        gfrmMain->grab().save(dir + "/KNTI0200_worksheet.png");
    }

    // A representative style of the demo with its members.
    const QString rep = one("SELECT TOP 1 M.COM_CODE + '|' + J.STYLE_NO FROM MK_MSTYLE M JOIN MK_JSTYLE J "
                            "ON J.COM_CODE = M.COM_CODE AND J.PO_NO = M.MPO_NO ORDER BY M.MPO_NO DESC");
    s->setCurrentPage(kRepresentativePage);
    auto& reps = static_cast<RepresentativePage&>(s->page(kRepresentativePage));
    // The query joined both keys with a bar, so "0001|TS-1" would split into customer 0001 and
    // style TS-1.
    reps.TxtCUST_Code90->setText(rep.section('|', 0, 0));
    reps.TXTMSTYLE_NO90->setText(rep.section('|', 1));
    // Called by hand as if focus left the box, after both keys are set, to bring up the members.
    reps.TXTMSTYLE_NO90->LostFocus();
    EXPECT_FALSE(reps.SS90->GetText(6, 1).isEmpty()) << rep.toStdString();
    if (!dir.isEmpty()) {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        gfrmMain->grab().save(dir + "/KNTI0200_representative.png");
    }
    EXPECT_TRUE(boxes().isEmpty());
    // After the exit the screen is no longer registered, so s and the page references must not be
    // used below.
    gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
    EXPECT_EQ(fnScreenInstance("KNTI0200"), nullptr);
}

} // namespace

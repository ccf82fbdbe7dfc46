// The worksheet query over the demo's year with every condition empty: every combination listed
// (the time printed; its figure is bench_volume's KNTQ0110), and the demo's sheets and style
// changes that the other two screens read.
#include "orders/orders_fixture.h"

#include <QElapsedTimer>

#include "app/demo_data.h"
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "app/screen_registry.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/grid.h"
#include "orders/worksheets/KNTQ0111.h"

namespace {

using orderstest::OrdersTest;

TEST_F(OrdersTest, WorksheetQueryOverTheDemoYear)
{
    const demoday::DemoDayClock demoDay; // the demo's year ends on its day
    db::DbSession session(gobjConnHolder->Connection());
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(session, &error)) << error.toStdString();
    EXPECT_GT(one("SELECT COUNT(*) FROM MK_SUBCON_SHEET").toInt(), 0);
    EXPECT_GT(one("SELECT COUNT(*) FROM MK_YARN_SUB").toInt(), 0);
    EXPECT_GT(one("SELECT COUNT(*) FROM MK_STYLE_CHANGE WHERE C_STYLE_NO = P_STYLE_NO + '-R'").toInt(), 0);

    shell().grant("KNTQ0111", "1111");
    auto* s = static_cast<KNTQ0111*>(fnScreenLoad("KNTQ0111"));
    ASSERT_NE(s, nullptr);
    s->FromDate->setText("");
    s->ToDate->setText("");
    QElapsedTimer timer;
    timer.start();
    s->Data_Query();
    const qint64 ms = timer.elapsed();
    const int rows = s->SS->MaxRows() - 1;
    std::cout << "worksheet query, demo year, no condition: " << rows << " rows in " << ms << " ms\n";
    EXPECT_EQ(QString::number(rows), one("SELECT COUNT(*) FROM MK_WS_PATTERN"));
}

} // namespace

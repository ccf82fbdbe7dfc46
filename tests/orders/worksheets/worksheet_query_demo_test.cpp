// The worksheet query over the demo's year with every condition empty: how long the procedure
// and the grid fill take, and the demo's sheets and style changes that the other two screens read.
#include "orders/orders_fixture.h"

#include <QElapsedTimer>

#include "app/demo_data.h"
#include "app/demo_image.h"
#include "app/screen_registry.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/grid.h"
#include "orders/worksheets/KNTQ0111.h"

namespace {

using orderstest::OrdersTest;

TEST_F(OrdersTest, WorksheetQueryOverTheDemoYear)
{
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
    // Under a second on a quiet machine (about 0.3 s here, 0.8 s on PostgreSQL); the bound leaves room
    // for a loaded test machine and still catches a query that scans per row (80 s before).
    EXPECT_LT(ms, 4000);
}

} // namespace

// The demo's year of orders: its volume, shares that total 100 per combination, style numbers
// unique per customer and a memo on about one open round in ten. The year is the image the other
// demo tests of this day copy (what a load writes: DemoImage checks that); the load's own time is
// bench_demo's figure.
#include "orders_fixture.h"

#include "app/demo_day.h"
#include "app/demo_image.h"

namespace {

using orderstest::OrdersTest;

TEST_F(OrdersTest, DemoYearOfOrders)
{
    const demoday::DemoDayClock demoDay; // the demo's year ends on its day
    db::DbSession session(gobjConnHolder->Connection());
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(session, &error)) << error.toStdString();

    const int styles = one("SELECT COUNT(*) FROM MK_JSTYLE").toInt();
    const int sheets = one("SELECT COUNT(*) FROM MK_WORKSHEET").toInt();
    EXPECT_GE(styles, 1400);
    EXPECT_LE(styles, 1700);
    EXPECT_GE(sheets, 2800);
    EXPECT_LE(sheets, 3600);
    std::cout << styles << " styles, " << sheets << " worksheets\n";

    EXPECT_EQ(one("SELECT COUNT(*) FROM (SELECT P.PO_NO FROM MK_WS_PATTERN P JOIN MK_WS_PATTERN_SUB S "
                  "ON S.PO_NO = P.PO_NO AND S.COM_CODE = P.COM_CODE AND S.WS_SERL = P.WS_SERL AND S.NAME_NO = P.NAME_NO "
                  "GROUP BY P.PO_NO, P.COM_CODE, P.WS_SERL, P.NAME_NO "
                  "HAVING SUM(S.YARN_CODE_RATE) < 99.999 OR SUM(S.YARN_CODE_RATE) > 100.001) X"),
              "0")
        << "every combination's shares total 100";
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_PATTERN P WHERE NOT EXISTS (SELECT * FROM MK_WS_PATTERN_SUB S "
                  "WHERE S.PO_NO = P.PO_NO AND S.COM_CODE = P.COM_CODE AND S.WS_SERL = P.WS_SERL AND S.NAME_NO = P.NAME_NO)"),
              "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_PATTERN_SUB S WHERE NOT EXISTS (SELECT * FROM MK_YARN Y "
                  "WHERE Y.PO_NO = S.PO_NO AND Y.COM_CODE = S.COM_CODE AND Y.WS_SERL = S.WS_SERL AND Y.YARN_CODE = S.YARN_CODE)"),
              "0")
        << "shares only for the worksheet's yarns";
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN Y WHERE NOT EXISTS (SELECT * FROM MK_YARN_CODE C WHERE C.YARN_CODE = Y.YARN_CODE)"),
              "0")
        << "yarns of the yarn catalogue";
    EXPECT_EQ(one("SELECT COUNT(*) FROM (SELECT COM_CODE, STYLE_NO FROM MK_JSTYLE GROUP BY COM_CODE, STYLE_NO "
                  "HAVING COUNT(*) > 1) X"),
              "0")
        << "a customer's style numbers are unique";
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_JSTYLE WHERE COM_CODE = '0003' AND VAT_YN <> 'N'"), "0");
    EXPECT_GT(one("SELECT COUNT(*) FROM MK_MSTYLE_SUB").toInt(), 0);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SYARN S WHERE NOT EXISTS (SELECT * FROM MK_YARN Y "
                  "WHERE Y.PO_NO = S.PO_NO AND Y.COM_CODE = S.COM_CODE AND Y.YARN_CODE = S.YARN_CODE)"),
              "0");
    // About one open round in ten carries a memo for the logs, some with a quote.
    const int open = one("SELECT COUNT(*) FROM MK_WS_STYLE WHERE COALESCE(STATUS, 'N') NOT IN ('Y', 'C')").toInt();
    const int memos = one("SELECT COUNT(*) FROM MK_WS_STYLE WHERE COALESCE(SOYO_MEMO, '') <> ''").toInt();
    EXPECT_GE(memos * 12, open) << memos << " of " << open;
    EXPECT_LE(memos * 8, open) << memos << " of " << open;
    EXPECT_GT(one("SELECT COUNT(*) FROM MK_WS_STYLE WHERE SOYO_MEMO LIKE '%''%'").toInt(), 0);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_STYLE WHERE COALESCE(SOYO_MEMO, '') <> '' AND STATUS IN ('Y', 'C')"), "0");
}

} // namespace

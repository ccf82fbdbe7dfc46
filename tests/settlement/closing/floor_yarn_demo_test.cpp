// The demo year's floors: the yarn a lot has on a section's floor (issued to its machines, less
// what came back and what the rolls of that lot knitted) is never well below zero, on the year's
// last day nor on a day in its middle, as the floor yarn reports read it. A roll names one lot,
// that of the yarn it was issued for, so the other yarns of its combination are knitted under a
// lot none of them was issued in, and a roll a correction moved to another style's line keeps the
// lot of the yarn it was knitted from: those lines, nothing issued, are the floor's own and not held.
#include "app/demo_day.h"
#include <gtest/gtest.h>

#include "app/demo_data.h"
#include "app/demo_image.h"
#include "app/shell_harness.h"
#include "data/demo_last_day.h"
#include "data/order_date.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "production/floor_stock/floor_yarn.h"

namespace {

class FloorYarnDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString();
    }
    // the day the other demo tests take, so that they share one load
    demoday::DemoDayClock day;
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell{kDemoUser};
};

TEST_F(FloorYarnDemo, NoLotIsBelowZeroOnAnyFloor)
{
    db::DbSession& s = shell.session();
    for (const char* date : {"2026/12/18", "2026/06/30"}) {
        SCOPED_TRACE(date);
        const production::FloorYarnStatement floor = production::fnFloorYarnSql(date);
        ASSERT_TRUE(s.OpenResult(QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN F.ISSUED_KG > 0 AND F.STOCK_KG < -1 THEN 1 ELSE 0 END) FROM (") + floor.sql
                                     + QStringLiteral(") F"),
                                 floor.params))
            << s.ErrorText().toStdString();
        const int lots = s.GData(0).toInt(), below = s.GData(1).toInt();
        s.MClose();
        EXPECT_GT(lots, 0);
        EXPECT_EQ(below, 0) << below << " of " << lots << " issued floor lots below -1 kg";
        // a few of them by name, for the reader of a failure
        ASSERT_TRUE(s.OpenResult(QStringLiteral("SELECT F.FT_CODE, F.COM_CODE, F.PO_NO, F.WS_SERL, F.YARN_CODE, F.LOT_NO, F.ISSUED_KG, "
                                                "F.BACK_KG, F.KNIT_KG, F.STOCK_KG FROM (")
                                     + floor.sql + QStringLiteral(") F WHERE F.ISSUED_KG > 0 AND F.STOCK_KG < -1 ORDER BY F.STOCK_KG"),
                                 floor.params));
        for (int shown = 0; !s.EOF() && shown < 5; s.MoveNext(), ++shown) {
            QStringList line;
            for (int i = 0; i < 10; ++i) line << s.GData(i).trimmed();
            ADD_FAILURE() << line.join(QLatin1Char(' ')).toStdString();
        }
        s.MClose();
    }
}

// The last day's floor: the mill's own company and its largest customer with a sales organisation
// draw yarn for their styles, and the rolls knitted of that yarn on the day weigh no more than it.
TEST_F(FloorYarnDemo, TheLastDaysCustomersDrawYarnAndKnitNoMoreThanTheyDrew)
{
    db::DbSession& s = shell.session();
    const std::string today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")).toStdString();
    for (const QString& com : data::fnLastDayDemoCustomers()) {
        SCOPED_TRACE(com.toStdString());
        ASSERT_TRUE(s.OpenResult(QStringLiteral("SELECT COUNT(*), ISNULL(SUM(L.BOX_KG), 0) FROM MK_CHULGO_LOG L JOIN MK_INPUT_PAPER H "
                                                "ON H.PAPER_NO = L.PAPER_NO AND H.OUT_DATE = L.CHULGO_DATE WHERE L.OUT_GUBUN = '0' "
                                                "AND L.CHULGO_DATE = ? AND L.COM_CODE = ?"),
                                 {today, com.toStdString()}))
            << s.ErrorText().toStdString();
        const int boxes = s.GData(0).toInt();
        const double drawn = s.GData(1).toDouble();
        s.MClose();
        EXPECT_GT(boxes, 0) << "no yarn drawn on the last day";
        // the rolls of the day's lines of the styles it drew yarn for
        ASSERT_TRUE(s.OpenResult(QStringLiteral("SELECT COUNT(*), ISNULL(SUM(R.WEIGHT), 0) FROM MK_DAYMAKE R JOIN MK_DAY_ORDER O "
                                                "ON O.ORDER_DATE = R.JOB_DATE AND O.MACH_CODE = R.MACH_CODE AND O.DAY_GUBUN = R.DAY_GUBUN AND O.ORD_SERL = R.ORD_SERL "
                                                "WHERE R.JOB_DATE = ? AND O.COM_CODE = ? AND O.PO_NO IN "
                                                "(SELECT L.PO_NO FROM MK_CHULGO_LOG L WHERE L.OUT_GUBUN = '0' AND L.CHULGO_DATE = ? "
                                                "AND L.COM_CODE = ?)"),
                                 {today, com.toStdString(), today, com.toStdString()}))
            << s.ErrorText().toStdString();
        const int rolls = s.GData(0).toInt();
        const double knitted = s.GData(1).toDouble();
        s.MClose();
        EXPECT_GT(rolls, 0) << "nothing knitted of the yarn drawn";
        EXPECT_LE(knitted, drawn + 0.005);
    }
}

// A style's yarn on the floor at the end of every month of the year, all its yarns together and
// each yarn on its own: what was issued to the style less what came back less what its rolls weigh
// (of a yarn, the roll's weight by the yarn's share of the line's combination), a roll under its
// line's style. The mill issues, then knits: no month of a style, nor of any of its yarns, ends
// well below zero, whichever writer put the rolls there (the day's import, the floor office's
// corrections, a correction after shipment moving rolls to another style's combination).
TEST_F(FloorYarnDemo, NoStyleKnitsMoreThanItsFloorWasIssued)
{
    db::DbSession& s = shell.session();
    const struct {
        const char* what;
        QString key; // the ledger's grouping beside the month
    } levels[] = {{"style months", QStringLiteral("G.COM_CODE, G.PO_NO")}, {"style yarn months", QStringLiteral("G.COM_CODE, G.PO_NO, G.YARN_CODE")}};
    for (const auto& level : levels) {
        SCOPED_TRACE(level.what);
        const QString ledger =
            QStringLiteral("SELECT ") + level.key
            + QStringLiteral(", M.YM, SUM(G.KG) AS KG FROM ("
                             "SELECT A.COM_CODE, A.PO_NO, B.YARN_CODE, SUBSTRING(A.OUT_DATE, 1, 7) AS YM, B.WEIGHT AS KG FROM MK_INPUT_PAPER A "
                             "INNER JOIN MK_YI_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.OUT_DATE = A.OUT_DATE WHERE ISNULL(A.SMP_NO, '') = '' "
                             "UNION ALL SELECT A.COM_CODE, A.PO_NO, B.YARN_CODE, SUBSTRING(A.IPGO_DATE, 1, 7), 0 - B.YARN_KG FROM MK_JANSA A "
                             "INNER JOIN MK_JANSA_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.IPGO_DATE = A.IPGO_DATE WHERE ISNULL(A.SMP_NO, '') = '' "
                             "UNION ALL SELECT O.COM_CODE, O.PO_NO, W.YARN_CODE, SUBSTRING(D.JOB_DATE, 1, 7), 0 - D.WEIGHT * W.YARN_CODE_RATE / 100 "
                             "FROM MK_DAYMAKE D INNER JOIN MK_DAY_ORDER O ON ")
            + data::fnOrderDateJoin(QStringLiteral("O.ORDER_DATE"), QStringLiteral("D.JOB_DATE"))
            + QStringLiteral(" AND O.MACH_CODE = D.MACH_CODE AND O.DAY_GUBUN = D.DAY_GUBUN AND O.ORD_SERL = D.ORD_SERL "
                             "INNER JOIN MK_WS_PATTERN_SUB W ON W.COM_CODE = O.COM_CODE AND W.PO_NO = O.PO_NO AND W.WS_SERL = O.WS_SERL "
                             "AND W.NAME_NO = O.NAME_NO WHERE ISNULL(O.SMP_NO, '') = '') G "
                             "INNER JOIN (SELECT DISTINCT SUBSTRING(JOB_DATE, 1, 7) AS YM FROM MK_DAYMAKE) M ON G.YM <= M.YM "
                             "GROUP BY ")
            + level.key + QStringLiteral(", M.YM");
        ASSERT_TRUE(s.OpenResult(QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN L.KG < -1 THEN 1 ELSE 0 END) FROM (") + ledger + QStringLiteral(") L")))
            << s.ErrorText().toStdString();
        const int months = s.GData(0).toInt(), below = s.GData(1).toInt();
        s.MClose();
        EXPECT_GT(months, 0);
        EXPECT_EQ(below, 0) << below << " of " << months << ' ' << level.what << " below -1 kg";
        ASSERT_TRUE(s.OpenResult(QStringLiteral("SELECT * FROM (") + ledger + QStringLiteral(") L WHERE L.KG < -1 ORDER BY L.KG")));
        for (int shown = 0; !s.EOF() && shown < 5; s.MoveNext(), ++shown) {
            std::string row;
            for (int i = 0; i < s.FieldCount(); ++i) row += s.GData(i).trimmed().toStdString() + ' ';
            ADD_FAILURE() << row;
        }
        s.MClose();
    }
}

} // namespace

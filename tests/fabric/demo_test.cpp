// The fabric demo over the production demo's rolls: what it made, and the area's checks find
// nothing on it.
#include <gtest/gtest.h>

#include "app/area_checks.h"
#include "app/demo_data.h"
#include "app/shell_harness.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"

namespace {

double number(db::DbSession& s, const QString& sql)
{
    EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString();
    const double v = s.GData(0).toDouble();
    s.MClose();
    return v;
}

TEST(FabricDemo, InspectsShipsAndReturnsTheRollsWithNothingForTheChecks)
{
    platform::Clock::set(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell(kDemoUser);
    QString error;
    ASSERT_TRUE(fnDemoDataLoad(shell.session(), &error)) << error.toStdString();
    db::DbSession& s = shell.session();

    const double rolls = number(s, "SELECT COUNT(*) FROM MK_DAYMAKE WHERE CHK_STATUS <> 'M'");
    ASSERT_GT(rolls, 1000);
    const double inspected = number(s, "SELECT COUNT(*) FROM MK_DAYMAKE WHERE CHK_STATUS = 'Y'") / rolls;
    EXPECT_GT(inspected, 0.94);
    EXPECT_LT(inspected, 0.99);
    const double defects = number(s, "SELECT COUNT(*) FROM MK_CHECK WHERE BAD_TOT > 0") / number(s, "SELECT COUNT(*) FROM MK_CHECK");
    EXPECT_GT(defects, 0.10);
    EXPECT_LT(defects, 0.20);
    const double shipped = (number(s, "SELECT COUNT(*) FROM MK_DAYMAKE WHERE CHULHA_STATUS = 'Y'")
                            + number(s, "SELECT COUNT(*) FROM MK_CHULHA_SUB WHERE LEN(RTRIM(ROLL_NUM)) < 13"))
        / rolls;
    EXPECT_GT(shipped, 0.8);
    EXPECT_LE(number(s, "SELECT MAX(C) FROM (SELECT COUNT(*) AS C FROM MK_CHULHA_SUB GROUP BY CHUL_YYMM, BOOK_NO, PAPER_NO) X"), 45);
    const double invoices = number(s, "SELECT COUNT(*) FROM MK_CHULHA_MAIN WHERE BOOK_NO <> 'R1'");
    const double byHand = number(s, "SELECT COUNT(DISTINCT CHUL_YYMM + BOOK_NO + PAPER_NO) FROM MK_CHULHA_SUB WHERE LEN(RTRIM(ROLL_NUM)) < 13");
    EXPECT_GT(byHand / invoices, 0.05);
    EXPECT_LT(byHand / invoices, 0.15);
    EXPECT_GT(number(s, "SELECT COUNT(*) FROM MK_CHULHA_MAIN WHERE BOOK_NO = 'R1'"), 0);
    EXPECT_GT(number(s, "SELECT COUNT(*) FROM MK_SMP_JUNG"), 0);
    EXPECT_EQ(number(s, "SELECT COUNT(*) FROM MK_MAGAM_JUNG WHERE GUBN = 'R'"), 0) << "the closed months closed again";
    // Sample use: a slip on Tuesdays and Fridays, a lot moved to a sample receipt of the same customer.
    const double days = number(s, "SELECT COUNT(DISTINCT JOB_DATE) FROM MK_DAYMAKE");
    const double slips = number(s, "SELECT COUNT(*) FROM MK_FAB_CONV");
    EXPECT_GT(slips, days / 7 * 1.5);
    EXPECT_LE(slips, days / 7 * 2 + 2);
    EXPECT_EQ(number(s, "SELECT COUNT(*) FROM MK_FAB_CONV C LEFT JOIN SMP_MAIN Z ON Z.SMP_NO = C.SMP_NO "
                        "WHERE Z.COM_CODE IS NULL OR Z.COM_CODE <> C.P_COM_CODE OR C.COM_CODE <> C.P_COM_CODE"),
              0);

    std::vector<app::AreaFinding> found;
    EXPECT_EQ(app::fnRunAreaChecks(s, "fabric", &found, &error), 0) << error.toStdString();
    for (const app::AreaFinding& f : found)
        ADD_FAILURE() << f.check.toStdString() << " " << f.finding.kind.toStdString() << " " << f.finding.key.toStdString();
    platform::Clock::reset();
}

} // namespace

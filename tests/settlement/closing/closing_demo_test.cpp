// The demo's settlement year: every past month settled in order, all but the last two closed
// through the closing save, and nothing for the settlement checks.
#include "app/demo_day.h"
#include <gtest/gtest.h>

#include "app/area_checks.h"
#include "app/demo_data.h"
#include "app/demo_image.h"
#include "app/shell_harness.h"
#include "data/order_date.h"
#include "data/qstring_print.h"
#include "db/db_session.h"
#include "fabric/shipped_kg.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"

namespace {

QStringList column(db::DbSession& s, const QString& sql)
{
    EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString();
    QStringList out;
    for (; !s.EOF(); s.MoveNext()) out << s.GData(0).trimmed();
    s.MClose();
    return out;
}

TEST(SettlementDemo, SettlesAndClosesTheYearWithNothingForTheChecks)
{
    platform::Clock::set(demoday::demoDay());
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell(kDemoUser);
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString();
    db::DbSession& s = shell.session();

    // the months settled: the shipments of each, from the year's first month (the partner firm
    // closes by the calendar month and ships in the year's last days of December)
    const QStringList billed = column(s, "SELECT DISTINCT YYYYMM FROM MK_MONTH_ASK_US ORDER BY 1");
    EXPECT_EQ(billed.value(0), "2025/12");
    EXPECT_EQ(billed.value(billed.size() - 1), "2026/11") << "the running month is not settled";
    EXPECT_EQ(column(s, "SELECT DISTINCT YYYYMM FROM MK_MONTH_ASK_US EXCEPT SELECT DISTINCT YYYYMM FROM MK_MONTH_ASK"), QStringList());
    EXPECT_GT(column(s, "SELECT COUNT(DISTINCT COM_CODE) FROM MK_MONTH_ASK_US WHERE YYYYMM = '2026/06'").value(0).toInt(), 15);
    EXPECT_GT(column(s, "SELECT COUNT(*) FROM MK_MONTH_YARN WHERE YYYYMM = '2026/11' AND JUNWOL_KG <> 0").value(0).toInt(), 100)
        << "the yarn balances carry from month to month";
    // the VAT of the months at the reduced rate
    EXPECT_EQ(column(s, "SELECT DISTINCT J.VAT_RATE FROM MK_MONTH_ASK_US A INNER JOIN VAT_RATE J ON J.YYYYMM = A.YYYYMM "
                        "WHERE A.ASK_TAX <> 0 ORDER BY 1"),
              QStringList({"0.08", "0.1"}));

    // closed through the save, with history, all months but the last two
    EXPECT_EQ(column(s, "SELECT MAX(YYYYMM) FROM MK_MAGAM_JUNG WHERE GUBN = 'Y'"), QStringList({"2026/10"}));
    EXPECT_EQ(column(s, "SELECT COUNT(*) FROM MK_MAGAM_JUNG J WHERE NOT EXISTS (SELECT 1 FROM MK_MAGAM_HIS H "
                        "WHERE H.YYYYMM = J.YYYYMM AND H.COM_CODE = J.COM_CODE)"),
              QStringList({"0"}));

    // residual yarn written off in the months after its styles ended, a few notes changed; offsets
    // made, one a month changed and one cancelled
    EXPECT_GT(column(s, "SELECT COUNT(*) FROM MK_JANSA_OFF").value(0).toInt(), 5);
    EXPECT_GT(column(s, "SELECT COUNT(*) FROM MK_JANSA_OFF WHERE NOTE IS NOT NULL").value(0).toInt(), 0);
    EXPECT_GT(column(s, "SELECT COUNT(DISTINCT CHANGE_DATE) FROM MK_SETOFF").value(0).toInt(), 6);
    EXPECT_EQ(column(s, "SELECT COUNT(*) FROM MK_YARN_IPHA WHERE LOT_NO = '상계처리'").value(0).toInt(),
              2 * column(s, "SELECT COUNT(*) FROM MK_SETOFF").value(0).toInt());
    // the subsidiary writes off and offsets too: its forms of both have rows in the months it did
    EXPECT_GT(column(s, "SELECT COUNT(*) FROM MK_JANSA_OFF WHERE COM_CODE = '0003'").value(0).toInt(), 0);
    EXPECT_GT(column(s, "SELECT COUNT(DISTINCT CHANGE_DATE) FROM MK_SETOFF WHERE COM_CODE = '0003'").value(0).toInt(), 1);
    // on the last day the customer 0001 and most customers with an organisation (those with a round
    // still open) pay knitting fees, and the knitters given work in the month are paid
    const QString lastDay = demoday::demoDay().date().toString(QStringLiteral("yyyy/MM/dd"));
    const QStringList paying = column(s, "SELECT DISTINCT COM_CODE FROM MK_INCOME_WS WHERE INCOME_DATE = '" + lastDay + "' AND (COM_CODE = '0001' "
                                         "OR COM_CODE IN (SELECT CUST_CODE FROM TSL157)) ORDER BY 1");
    EXPECT_EQ(paying.value(0), "0001") << paying.join(' ');
    EXPECT_GT(2 * paying.size(), column(s, "SELECT COUNT(DISTINCT CUST_CODE) FROM TSL157").value(0).toInt()) << paying.join(' ');
    EXPECT_GT(column(s, "SELECT COUNT(DISTINCT SUB_COM) FROM MK_PAY_WS WHERE PAY_DATE = '" + lastDay + "'").value(0).toInt(), 1);
    // the knitters' statements confirmed through their writers: half the billing rows, a write-off on some yarn rows
    const int runRows = column(s, "SELECT COUNT(*) FROM MK_SUBCON_ASK WHERE PAPER_NO = ''").value(0).toInt();
    const int confirmed = column(s, "SELECT COUNT(*) FROM MK_SUBCON_ASK WHERE PAPER_NO = '' AND CONFIRM_YN = 'Y'").value(0).toInt();
    EXPECT_GT(runRows, 0);
    EXPECT_GE(confirmed * 2, runRows) << confirmed << " of " << runRows;
    EXPECT_LT(confirmed, runRows);
    EXPECT_GT(column(s, "SELECT COUNT(*) FROM MK_SUBCON_ASK WHERE CONFIRM_YN = 'Y' AND NOPAYMENT_KG > 0").value(0).toInt(), 0);
    EXPECT_GT(column(s, "SELECT COUNT(*) FROM MK_SUBCON_YARN WHERE DONEOFF_KG > 0").value(0).toInt(), 0);

    // The post-shipment yarn corrections the correction screens and reports are judged on: fifty
    // or more over the year (lines of five boxes still on the floor gave some thirty), each of
    // two to five boxes; the floor tests (floor_yarn_demo_test.cpp) hold them to what the floor held.
    EXPECT_GE(column(s, "SELECT COUNT(*) FROM MK_STUIP_CONV").value(0).toInt(), 50);
    EXPECT_EQ(column(s, "SELECT COUNT(*) FROM MK_STUIP_CONV WHERE TOT_BOX < 2 OR TOT_BOX > 5"), QStringList({"0"}));
    EXPECT_GE(column(s, "SELECT COUNT(DISTINCT SUBSTRING(CHANGE_DATE, 1, 7)) FROM MK_STUIP_CONV").value(0).toInt(), 11)
        << "corrections in (nearly) every settled month";

    // The fabric corrections move rolls still in the mill: no worksheet ships more than it knitted
    // and received (a shipped roll moved to another customer's line left its invoice behind).
    EXPECT_GT(column(s, "SELECT COUNT(*) FROM MK_SMAKE_CONV").value(0).toInt(), 5);
    const QString made = QStringLiteral("SELECT O.COM_CODE, O.PO_NO, O.WS_SERL, R.WEIGHT AS KG FROM MK_DAYMAKE R INNER JOIN MK_DAY_ORDER O ON ")
                         + data::fnOrderDateJoin(QStringLiteral("O.ORDER_DATE"), QStringLiteral("R.JOB_DATE"))
                         + QStringLiteral(" AND O.MACH_CODE = R.MACH_CODE AND O.DAY_GUBUN = R.DAY_GUBUN AND O.ORD_SERL = R.ORD_SERL "
                                          "WHERE ISNULL(O.SMP_NO, '') = '' "
                                          "UNION ALL SELECT COM_CODE, PO_NO, WS_SERL, TOT_KG FROM MK_PROD_IPHA WHERE ISNULL(SMP_NO, '') = ''");
    EXPECT_EQ(column(s, QStringLiteral("SELECT S.PO_NO FROM (SELECT L.COM_CODE, L.PO_NO, L.WS_SERL, SUM(")
                            + fabric::fnSignedLineKg(QStringLiteral("L"))
                            + QStringLiteral(") AS KG FROM MK_CHULHA_LOT L WHERE ISNULL(L.SMP_NO, '') = '' GROUP BY L.COM_CODE, L.PO_NO, "
                                             "L.WS_SERL) S LEFT JOIN (SELECT A.COM_CODE, A.PO_NO, A.WS_SERL, SUM(A.KG) AS KG FROM (")
                            + made
                            + QStringLiteral(") A GROUP BY A.COM_CODE, A.PO_NO, A.WS_SERL) M ON M.COM_CODE = S.COM_CODE AND M.PO_NO = S.PO_NO "
                                             "AND M.WS_SERL = S.WS_SERL WHERE S.KG > ISNULL(M.KG, 0) + 0.005 ORDER BY 1")),
              QStringList());

    std::vector<app::AreaFinding> found;
    EXPECT_EQ(app::fnRunAreaChecks(s, "settlement", &found, &error), 0) << error.toStdString();
    for (const app::AreaFinding& f : found)
        ADD_FAILURE() << f.check.toStdString() << " " << f.finding.kind.toStdString() << " " << f.finding.key.toStdString() << " "
                      << f.finding.detail.toStdString();
    platform::Clock::reset();
}

} // namespace

// The fabric demo over the production demo's rolls: what it made, and the area's checks find
// nothing on it.
#include "app/demo_day.h"
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "app/area_checks.h"
#include "app/demo_data.h"
#include "app/demo_image.h"
#include "app/shell_harness.h"
#include "db/db_session.h"
#include "fabric/area.h"
#include "fabric/stock/fabric_moves.h"
#include "fabric/stock/fabric_stock.h"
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

QString text(db::DbSession& s, const QString& sql)
{
    EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString();
    const QString v = s.GData(0).trimmed();
    s.MClose();
    return v;
}

TEST(FabricDemo, InspectsShipsAndReturnsTheRollsWithNothingForTheChecks)
{
    platform::Clock::set(demoday::demoDay());
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell(kDemoUser);
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString();
    db::DbSession& s = shell.session();
    // The rolls of the main work: the sample invoices the billing demo ships by hand are its own.
    const QString kMainWork = QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM MK_CHULHA_LOT L WHERE L.CHUL_YYMM = MK_CHULHA_SUB.CHUL_YYMM AND L.BOOK_NO = MK_CHULHA_SUB.BOOK_NO AND L.PAPER_NO = MK_CHULHA_SUB.PAPER_NO AND L.SMP_NO <> '')");

    const double rolls = number(s, "SELECT COUNT(*) FROM MK_DAYMAKE WHERE CHK_STATUS <> 'M'");
    ASSERT_GT(rolls, 1000);
    const double inspected = number(s, "SELECT COUNT(*) FROM MK_DAYMAKE WHERE CHK_STATUS = 'Y'") / rolls;
    EXPECT_GT(inspected, 0.94);
    EXPECT_LT(inspected, 0.99);
    const double defects = number(s, "SELECT COUNT(*) FROM MK_CHECK WHERE BAD_TOT > 0") / number(s, "SELECT COUNT(*) FROM MK_CHECK");
    EXPECT_GT(defects, 0.10);
    EXPECT_LT(defects, 0.20);
    const double shipped = (number(s, "SELECT COUNT(*) FROM MK_DAYMAKE WHERE CHULHA_STATUS = 'Y'")
                            + number(s, "SELECT COUNT(*) FROM MK_CHULHA_SUB WHERE LEN(RTRIM(ROLL_NUM)) < 13" + kMainWork))
        / rolls;
    EXPECT_GT(shipped, 0.8);
    // Of the rolls made two weeks or more before today, about 95 % left within those two weeks
    // (scanned, or typed by hand by machine code); none left without its inspection.
    const double settled = number(s, "SELECT COUNT(*) FROM MK_DAYMAKE WHERE CHK_STATUS <> 'M' AND JOB_DATE <= '2026/11/30'");
    const double left = (number(s, "SELECT COUNT(*) FROM MK_DAYMAKE R WHERE R.JOB_DATE <= '2026/11/30' AND EXISTS (SELECT 1 "
                                   "FROM MK_CHULHA_SUB S WHERE S.ROLL_NUM = R.ROLL_NUM AND S.BOOK_NO <> 'R1')")
                         + number(s, "SELECT COUNT(*) FROM MK_CHULHA_SUB WHERE LEN(RTRIM(ROLL_NUM)) < 13" + kMainWork))
        / settled;
    EXPECT_GT(left, 0.92);
    EXPECT_LT(left, 0.98);
    EXPECT_EQ(number(s, "SELECT COUNT(*) FROM MK_DAYMAKE R WHERE R.CHK_STATUS <> 'Y' AND EXISTS (SELECT 1 FROM MK_CHULHA_SUB S "
                        "WHERE S.ROLL_NUM = R.ROLL_NUM)"),
              0)
        << "only inspected rolls are shipped";
    EXPECT_LE(number(s, "SELECT MAX(C) FROM (SELECT COUNT(*) AS C FROM MK_CHULHA_SUB GROUP BY CHUL_YYMM, BOOK_NO, PAPER_NO) X"), 45);
    const double invoices = number(s, "SELECT COUNT(*) FROM MK_CHULHA_MAIN WHERE BOOK_NO <> 'R1'")
        - number(s, "SELECT COUNT(DISTINCT CHUL_YYMM + BOOK_NO + PAPER_NO) FROM MK_CHULHA_LOT WHERE SMP_NO <> ''");
    const double byHand = number(s, "SELECT COUNT(DISTINCT CHUL_YYMM + BOOK_NO + PAPER_NO) FROM MK_CHULHA_SUB WHERE LEN(RTRIM(ROLL_NUM)) < 13" + kMainWork);
    EXPECT_GT(byHand / invoices, 0.05);
    EXPECT_LT(byHand / invoices, 0.15);
    EXPECT_GT(number(s, "SELECT COUNT(*) FROM MK_CHULHA_MAIN WHERE BOOK_NO = 'R1'"), 0);
    // On its last day the mill's own company and its largest customer with a sales organisation each
    // send back a roll of their latest scanned invoice.
    const QString lastDay = demoday::demoDay().date().toString(QStringLiteral("yyyy/MM/dd"));
    EXPECT_EQ(number(s, "SELECT COUNT(DISTINCT L.COM_CODE) FROM MK_CHULHA_LOT L WHERE L.CHULHA_DATE = '" + lastDay + "' "
                        "AND L.TOT_KG < 0 AND L.COM_CODE IN ('0001', '0009')"),
              2);
    // ... and the mill's own company's documents of that day are of its one style in work: the yarn
    // that comes in, the yarn back from the floor, the roll sent back and the round received; and
    // a round received before the day is raised on it.
    EXPECT_EQ(text(s, "SELECT CAST(COUNT(DISTINCT X.PO_NO) AS VARCHAR(10)) + '/' + CAST(COUNT(*) AS VARCHAR(10)) FROM ("
                      "SELECT PO_NO FROM MK_YARN_IPHA_MAIN WHERE COM_CODE = '0001' AND IPHA_DATE = '" + lastDay + "' "
                      "UNION ALL SELECT PO_NO FROM MK_JANSA WHERE COM_CODE = '0001' AND IPGO_DATE = '" + lastDay + "' "
                      "UNION ALL SELECT PO_NO FROM MK_CHULHA_LOT WHERE COM_CODE = '0001' AND CHULHA_DATE = '" + lastDay + "' AND TOT_KG < 0 "
                      "UNION ALL SELECT DISTINCT PO_NO FROM MK_WS_STYLE WHERE COM_CODE = '0001' AND ORDER_DATE = '" + lastDay + "') X"),
              "1/4")
        << "distinct styles / documents";
    EXPECT_GT(number(s, "SELECT COUNT(*) FROM MK_WS_CHANGE C JOIN MK_WS_STYLE R ON R.PO_NO = C.PO_NO AND R.COM_CODE = C.COM_CODE "
                        "AND R.WS_SERL = C.WS_SERL AND R.STEP = C.STEP WHERE C.CHANGE_DATE = '" + lastDay + "' AND C.DIFF_YARN > 0 "
                        "AND R.ORDER_DATE < C.CHANGE_DATE"),
              0);
    EXPECT_GT(number(s, "SELECT COUNT(*) FROM MK_SMP_JUNG"), 0);
    EXPECT_EQ(number(s, "SELECT COUNT(*) FROM MK_MAGAM_JUNG WHERE GUBN = 'R'"), 0) << "the closed months closed again";
    // Processing slips: sales and B-grade sales, month-end stock adjustments, corrected lines.
    EXPECT_GT(number(s, "SELECT COUNT(*) FROM MK_FAB_SALE WHERE ISNULL(NOTE, '') = ''"), 20);
    EXPECT_GT(number(s, "SELECT COUNT(*) FROM MK_FAB_SALE WHERE SALE_CODE = '03'"), 0);
    EXPECT_GT(number(s, "SELECT COUNT(*) FROM MK_FAB_SALE WHERE NOTE = '재고조정'"), 3);
    EXPECT_GT(number(s, "SELECT COUNT(*) FROM MK_FAB_SALE_DET WHERE UP_DATE IS NOT NULL"), 0);
    // A third of the scanned invoices came from truck lists, every list row taken; no reservation left.
    const double trucked = number(s, "SELECT COUNT(DISTINCT S.CHUL_YYMM + S.BOOK_NO + S.PAPER_NO) FROM MK_CHULHA_SUB S "
                                     "JOIN MK_CHK_ROLLNUM T ON T.ROLL_NUM = S.ROLL_NUM WHERE S.BOOK_NO <> 'R1'");
    EXPECT_GT(trucked / (invoices - byHand), 0.25);
    EXPECT_LT(trucked / (invoices - byHand), 0.42);
    EXPECT_EQ(number(s, "SELECT COUNT(*) FROM MK_CHK_ROLLNUM WHERE CHULHA_CHK <> 'Y'"), 0);
    EXPECT_EQ(number(s, "SELECT COUNT(*) FROM MK_CHULHA_CHKNUM"), 0);
    // Month-end counts of the rooms, and subcontract receipts of the yarn shipped to the knitters:
    // every main-work lot a lot shipped to its knitter for the style, none heavier than that yarn.
    EXPECT_GT(number(s, "SELECT COUNT(DISTINCT STD_DATE) FROM MK_REAL_FAB"), 3);
    EXPECT_GT(number(s, "SELECT COUNT(*) FROM MK_PROD_IPHA WHERE SMP_NO = ''"), 0);
    EXPECT_EQ(number(s, "SELECT COUNT(*) FROM MK_PROD_IPHA P WHERE P.SMP_NO = '' AND P.TOT_KG >= (SELECT SUM(B.YARN_KG) "
                        "FROM MK_F2MOVE A JOIN MK_F2MOVE_SUB B ON B.PAPER_NO = A.PAPER_NO AND B.MOVE_DATE = A.MOVE_DATE "
                        "WHERE A.COM_CODE = P.COM_CODE AND A.PO_NO = P.PO_NO AND A.SUB_COM = P.SUB_COM AND B.LOT_NO = P.LOT_NO)"),
              0);
    EXPECT_GT(number(s, "SELECT COUNT(*) FROM MK_PROD_IPHA WHERE SMP_NO <> '' AND PROD_PAPER_NO LIKE 'SP%'"), 1);
    // Sample use: a slip on Tuesdays and Fridays, a lot moved to a sample receipt of the same customer.
    // The weeks are the calendar's over the year of production, not its working days by seven.
    const QDate first = QDate::fromString(text(s, "SELECT MIN(JOB_DATE) FROM MK_DAYMAKE"), "yyyy/MM/dd");
    const QDate last = QDate::fromString(text(s, "SELECT MAX(JOB_DATE) FROM MK_DAYMAKE"), "yyyy/MM/dd");
    ASSERT_TRUE(first.isValid() && last.isValid());
    int slipDays = 0;
    for (QDate d = first; d <= last; d = d.addDays(1))
        if (d.dayOfWeek() == Qt::Tuesday || d.dayOfWeek() == Qt::Friday) ++slipDays;
    const double slips = number(s, "SELECT COUNT(*) FROM MK_FAB_CONV");
    EXPECT_GT(slips, slipDays * 0.75);
    EXPECT_LE(slips, slipDays + 2);
    EXPECT_EQ(number(s, "SELECT COUNT(*) FROM MK_FAB_CONV C LEFT JOIN SMP_MAIN Z ON Z.SMP_NO = C.SMP_NO "
                        "WHERE Z.COM_CODE IS NULL OR Z.COM_CODE <> C.P_COM_CODE OR C.COM_CODE <> C.P_COM_CODE"),
              0);

    // A mill sells and writes off only fabric it holds: no key of the fabric stock below zero on
    // the demo's last day (hand-typed invoices, rolls without a label and returns included).
    ASSERT_TRUE(s.OpenResult(QStringLiteral("SELECT COUNT(*), MIN(F.STOCK_KG) FROM (") + fabric::fnFabricStockSql()
                                 + QStringLiteral(") F WHERE F.STOCK_KG < -0.005"),
                             fabric::fnFabricStockParams(QStringLiteral("2026/12/18"))))
        << s.ErrorText().toStdString();
    EXPECT_EQ(s.GData(0).toInt(), 0) << "fabric stock keys below zero, the lowest " << s.GData(1).toStdString() << " kg";
    s.MClose();

    // The last month-end count stands against the rooms' book: only the rows counted a roll off
    // differ, by that roll alone.
    const QString counted = text(s, "SELECT MAX(STD_DATE) FROM MK_REAL_FAB");
    ASSERT_TRUE(s.OpenResult(QStringLiteral("EXEC KNTQ0940_FABRIC_STOCK '%1', '3', '', '', '', '', '', '1', '', '', '', '', '', '', '1', '', '', '', "
                                            "'DIFF', '3'")
                                 .arg(counted)))
        << s.ErrorText().toStdString();
    const auto field = [&](const char* name) {
        for (int k = 0; k < s.FieldCount(); ++k)
            if (s.FieldName(k).compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return k;
        ADD_FAILURE() << "no column " << name;
        return 0;
    };
    int off = 0;
    for (; !s.EOF(); s.MoveNext(), ++off)
        EXPECT_TRUE(std::abs(s.GData(field("D_ROLLS")).toDouble()) == 1 && s.GData(field("D_KG")).toDouble() == 0)
            << s.GData(field("PO_NO")).toStdString() << " " << s.GData(field("LOT_NO")).toStdString();
    s.MClose();
    EXPECT_GT(off, 0) << "the count of " << counted.toStdString() << " has rows a roll off";

    // The moves of the demo's last month to the day feed every side of the fabric in/out/stock
    // statements, and each row adds up from the stock before it to the stock after.
    ASSERT_TRUE(s.OpenResult(QStringLiteral("SELECT * FROM (") + fabric::fnFabricMovesSql() + QStringLiteral(") M"),
                             fabric::fnFabricMovesParams(QStringLiteral("2026/12/01"), QStringLiteral("2026/12/18"))))
        << s.ErrorText().toStdString();
    std::map<QString, double> sides;
    int unbalanced = 0;
    for (; !s.EOF(); s.MoveNext()) {
        const auto kg = [&](const char* side) { return s.GData(field((std::string(side) + "_KG").c_str())).toDouble(); };
        for (const char* side : {"CARRIED", "MADE", "RECEIVED", "SHIPPED", "PROCESSED", "SAMPLE", "STOCK"}) sides[side] += std::abs(kg(side));
        if (std::abs(kg("CARRIED") + kg("MADE") + kg("RECEIVED") - kg("SHIPPED") - kg("PROCESSED") - kg("STOCK")) > 0.005) ++unbalanced;
    }
    s.MClose();
    for (const auto& [side, kg] : sides) EXPECT_GT(kg, 0) << "no " << side.toStdString() << " in the demo's last month";
    EXPECT_EQ(sides.size(), 7u);
    EXPECT_EQ(unbalanced, 0);

    std::vector<app::AreaFinding> found;
    EXPECT_EQ(app::fnRunAreaChecks(s, "fabric", &found, &error), 0) << error.toStdString();
    for (const app::AreaFinding& f : found)
        ADD_FAILURE() << f.check.toStdString() << " " << f.finding.kind.toStdString() << " " << f.finding.key.toStdString();
    platform::Clock::reset();
}

// bench-volume runs the knitters' deliveries a month at a time, and a month's shipments deliver
// into the next month on days that month's own run delivers too: the runs number on from what
// the knitter already has that day, so no run is refused over a number another month's run took.
TEST(FabricDemo, KnittersDeliveriesRunMonthByMonth)
{
    platform::Clock::set(demoday::demoDay());
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell(kDemoUser);
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString();
    db::DbSession& s = shell.session();
    const QString kReceipts = QStringLiteral("SELECT COUNT(*) FROM MK_PROD_IPHA WHERE SMP_NO = ''");
    ASSERT_GT(number(s, kReceipts), 0);
    ASSERT_TRUE(s.ExecuteSql(QStringLiteral("DELETE FROM MK_PROD_IPHA WHERE SMP_NO = ''"))) << s.ErrorText().toStdString();
    const QString first = text(s, "SELECT MIN(MOVE_DATE) FROM MK_F2MOVE");
    ASSERT_FALSE(first.isEmpty());
    for (QDate month = QDate::fromString(first.left(7) + "/01", "yyyy/MM/dd"); month <= QDate(2026, 12, 18); month = month.addMonths(1)) {
        const QString from = month.toString("yyyy/MM/dd"), to = month.addMonths(1).addDays(-1).toString("yyyy/MM/dd");
        ASSERT_TRUE(fabric::fnWithClosedMonthsOpen(s, &error, [&] { return fabric::fnReceiptFlow(s, from, to, QString::fromLatin1(kDemoSuperuser), &error); }))
            << from.toStdString() << ": " << error.toStdString();
    }
    EXPECT_GT(number(s, kReceipts), 0);
    EXPECT_EQ(number(s, "SELECT COUNT(*) FROM (SELECT SUB_COM, PROD_PAPER_NO, COUNT(DISTINCT COM_CODE + PO_NO) AS C "
                        "FROM MK_PROD_IPHA WHERE SMP_NO = '' GROUP BY SUB_COM, PROD_PAPER_NO, IPHA_DATE) X WHERE C > 1"),
              0)
        << "an invoice number names one receipt";
    platform::Clock::reset();
}

} // namespace

// The invoice panel's fabric shipments and returns on the demo: on the day of the most returns the
// report's shipped and returned kilograms and rolls are that day's invoice lines', and it prints.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "app/demo_data.h"
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "app/shell_harness.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/scripted_dialogs.h"
#include "report/report.h"
#include "report/report_data.h"
#include "report/report_renderer.h"

namespace {

// Finds the demo day with the most return lines, adds up that day's invoice lines straight from
// the table, and compares the sums with the columns the report fetches for the same day. The table
// and the report are read through one session, after the demo data has been copied into it. At the
// end the report is paged and written to a PDF.
TEST(FabricInvoiceDemo, TheDaysShipmentsAndReturnsAreItsInvoices)
{
    const demoday::DemoDayClock demoDay; // the demo's year ends on its day
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell(kDemoUser);
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString();
    db::DbSession& s = shell.session();
    // Gives the first column of the first row, or an empty string when there is no row, and closes
    // the result before the next query uses the session.
    const auto one = [&](const QString& sql) {
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString();
        const QString v = s.EOF() ? QString() : s.GData(0);
        s.MClose();
        return v;
    };
    // Days with equally many returns go by the earlier date, so the choice does not vary from run
    // to run.
    const QString day =
        one(QStringLiteral("SELECT TOP 1 CHULHA_DATE FROM MK_CHULHA_LOT WHERE RTRIM(BOOK_NO) = 'R1' GROUP BY CHULHA_DATE ORDER BY COUNT(*) DESC, CHULHA_DATE"));
    ASSERT_FALSE(day.isEmpty()) << "the demo has returns";
    // the invoice lines of the day, a return's by its size whatever its sign
    const QString lines = QStringLiteral(" FROM MK_CHULHA_LOT WHERE CHULHA_DATE = ") + fnSqlStr(day);
    const double shippedKg = one(QStringLiteral("SELECT SUM(TOT_KG)") + lines + QStringLiteral(" AND RTRIM(BOOK_NO) <> 'R1'")).toDouble();
    // With ABS, return lines of -20 and 5 kg count as 25, not -15.
    const double returnedKg = one(QStringLiteral("SELECT SUM(ABS(TOT_KG))") + lines + QStringLiteral(" AND RTRIM(BOOK_NO) = 'R1'")).toDouble();
    const double returnedRolls = one(QStringLiteral("SELECT SUM(ABS(TOT_ROLLS))") + lines + QStringLiteral(" AND RTRIM(BOOK_NO) = 'R1'")).toDouble();
    ASSERT_GT(returnedKg, 0);

    auto r = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/KNTQ08A2_ALL_NEW_1.RPT"));
    ASSERT_TRUE(r);
    r->addParameterValue(1, day);
    r->refresh(s.connection());
    const auto& rows = r->data();
    // A column that is not found fails the test without stopping it, so the index is tested again
    // before a row is read: -1 cast to size_t would lie far past the row's end.
    const auto sum = [&](const char* name) {
        const int c = rows.column(QLatin1String(name));
        EXPECT_GE(c, 0) << name;
        double total = 0;
        for (const auto& row : rows.rows)
            if (c >= 0) total += db::valueToQString(row[std::size_t(c)]).toDouble();
        return total;
    };
    const double out = sum("OUT_KG"), back = sum("RET_KG"), backRolls = sum("RET_ROLLS"), net = sum("NET_KG");
    EXPECT_NEAR(out, shippedKg, 0.005) << day.toStdString() << ": shipped";
    EXPECT_NEAR(back, returnedKg, 0.005) << day.toStdString() << ": returned";
    EXPECT_NEAR(backRolls, returnedRolls, 0.005);
    // Returns come off the shipments: 100 kg out and 20 kg back must show as 80.
    EXPECT_NEAR(net, shippedKg - returnedKg, 0.005);
    QTemporaryDir dir;
    const report::ReportRenderer renderer(*r);
    EXPECT_GE(renderer.pageCount(), 1);
    renderer.writePdf(dir.filePath(QStringLiteral("kntq08a2_all_new_1.pdf")));
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("kntq08a2_all_new_1.pdf"))).size(), 0);
}

} // namespace

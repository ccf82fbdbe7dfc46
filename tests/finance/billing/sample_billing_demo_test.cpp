// The demo's sample billing: most sample invoices of the settled months billed through the save,
// some corrected, the closed months' slips settled with them, and nothing for the finance checks.
#include "app/demo_day.h"
#include <gtest/gtest.h>

#include "app/area_checks.h"
#include "app/demo_data.h"
#include "app/demo_image.h"
#include "app/shell_harness.h"
#include "data/qstring_print.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"

namespace {

// Returns the first column of the first row as a number. A query that fails to open is recorded as
// a non-fatal failure carrying the session's error text, so the test goes on to its remaining
// counts.
int count(db::DbSession& s, const QString& sql)
{
    EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString();
    const int n = s.GData(0).toInt();
    s.MClose();
    return n;
}

TEST(SampleBillingDemo, BillsMostSampleInvoicesWithNothingForTheChecks)
{
    platform::Clock::set(demoday::demoDay());
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell(kDemoUser);
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString();
    db::DbSession& s = shell.session();

    // Begins at FROM so that one condition serves both counts, the second adding only the SMP_ASK
    // test. Months compare correctly as text because they are zero-padded. EXISTS counts an
    // invoice once however many of its lots carry a sample number.
    const QString samples = QStringLiteral("FROM MK_CHULHA_MAIN M WHERE M.CHUL_YYMM >= '2025/12' AND M.CHUL_YYMM <= '2026/11' AND EXISTS "
                                           "(SELECT 1 FROM MK_CHULHA_LOT L WHERE L.CHUL_YYMM = M.CHUL_YYMM AND L.BOOK_NO = M.BOOK_NO AND "
                                           "L.PAPER_NO = M.PAPER_NO AND L.SMP_NO <> '' AND L.BOOK_NO <> 'R1')");
    const int invoices = count(s, "SELECT COUNT(*) " + samples);
    const int billed = count(s, "SELECT COUNT(*) " + samples + " AND M.SMP_ASK = 'Y'");
    // Must stop the test: with 0 invoices both bounds below would hold as 0 >= 0 and 0 <= 0.
    ASSERT_GT(invoices, 10);
    // Multiplying instead of dividing keeps the share exact in integers: of 20 invoices, 14 to 18
    // may be billed (1400 >= 1400, 1800 <= 1800).
    EXPECT_GE(billed * 100, invoices * 70) << billed << " of " << invoices;
    EXPECT_LE(billed * 100, invoices * 90) << billed << " of " << invoices;
    EXPECT_GT(count(s, "SELECT COUNT(*) FROM MK_TRAN_ASK_AFT WHERE ASK_KG < CHULGO_KG"), 0) << "some lines corrected";
    EXPECT_EQ(count(s, "SELECT COUNT(*) FROM MK_TRAN_MST"), count(s, "SELECT COUNT(*) FROM MK_TRAN_ASK_AFT"));
    EXPECT_GT(count(s, "SELECT COUNT(*) FROM MK_MONTH_ASK_US WHERE MAKE_GUBN = 'S'"), 0);

    std::vector<app::AreaFinding> found;
    EXPECT_EQ(app::fnRunAreaChecks(s, "finance", &found, &error), 0) << error.toStdString();
    // Each finding becomes its own failure, so the log names the check, kind and key and not just
    // a non-zero result.
    for (const app::AreaFinding& f : found)
        ADD_FAILURE() << f.check.toStdString() << ": " << f.finding.kind.toStdString() << " " << f.finding.key.toStdString();
    // Emptied so that the second loop cannot report a finance finding again.
    found.clear();
    EXPECT_EQ(app::fnRunAreaChecks(s, "settlement", &found, &error), 0) << error.toStdString();
    for (const app::AreaFinding& f : found)
        ADD_FAILURE() << f.check.toStdString() << ": " << f.finding.kind.toStdString() << " " << f.finding.key.toStdString();
    platform::Clock::reset();
}

} // namespace

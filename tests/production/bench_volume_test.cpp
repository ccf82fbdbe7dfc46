// knt-admin bench-volume: what its generators write passes the ledger checks, as the demo does.
#include <gtest/gtest.h>

#include "app/area_checks.h"
#include "app/demo_data.h"
#include "app/shell_harness.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "production/bench_volume.h"

namespace {

// The yarn family over a working week (Monday to Saturday: receipts, issues, a subcontract
// shipment and its re-receipt, supplier returns, processing slips): every moved box lies on the
// document of its move, so neither the stock check nor the document check finds anything.
TEST(VolumeYarn, MovesComeWithTheirDocuments)
{
    platform::Clock::set(QDateTime(QDate(2026, 12, 19), QTime(9, 0))); // a Saturday
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell;
    db::DbSession& db = shell.session();
    QString error;
    ASSERT_TRUE(fnBaseRowsLoad(db, &error)) << error.toStdString();
    const production::VolumeSpan span{QDate(2026, 12, 14), QDate(2026, 12, 19)};
    bool ran = false;
    for (const production::VolumeGenerator& g : production::fnVolumeGenerators())
        if (QLatin1String(g.family) == QLatin1String("yarn")) {
            ASSERT_TRUE(g.run(db, span, &error)) << error.toStdString();
            ran = true;
        }
    ASSERT_TRUE(ran) << "the volume has a yarn family";
    ASSERT_TRUE(db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '0'")));
    EXPECT_GT(db.GData(0).toInt(), 500) << "the week issued boxes";
    db.MClose();
    for (const char* area : {"yarn", "data"}) {
        std::vector<app::AreaFinding> found;
        EXPECT_EQ(app::fnRunAreaChecks(db, QLatin1String(area), &found, &error), 0) << area << ": " << error.toStdString();
        QStringList shown;
        for (const app::AreaFinding& f : found)
            if (shown.size() < 5) shown << f.check + QStringLiteral(": ") + f.finding.kind + QLatin1Char(' ') + f.finding.key;
        EXPECT_TRUE(found.empty()) << area << ": " << found.size() << " finding(s), " << shown.join(QStringLiteral("; ")).toStdString();
    }
    platform::Clock::reset();
}

} // namespace

// knt-admin bench-volume: what its generators write passes the ledger checks, as the demo does.
#include <gtest/gtest.h>

#include "app/area_checks.h"
#include "app/demo_data.h"
#include "app/shell_harness.h"
#include "areas/mill_volume.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "production/volume.h"
#include "production/schedule/schedule_volume.h"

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
    const areas::VolumeSpan span{QDate(2026, 12, 14), QDate(2026, 12, 19)};
    bool ran = false;
    for (const areas::VolumeGenerator& g : areas::fnVolumeGenerators())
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

// The schedule family over three days of ten machines' orders (the combinations move on 12/26,
// a Saturday): the maintenance of every machine in use on the first working day of the span, a
// changeover wherever a machine's day order moved, the Saturday's stops on every seventeenth
// machine, machine states on every 25th line of a day; what it writes passes the ledger checks.
TEST(VolumeSchedule, ThroughTheWriters)
{
    platform::Clock::set(QDateTime(QDate(2026, 12, 28), QTime(9, 0)));
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell;
    db::DbSession& db = shell.session();
    QString error;
    ASSERT_TRUE(fnBaseRowsLoad(db, &error)) << error.toStdString();
    // the masters' worksheets come with the yarn family's demo rows
    for (const areas::VolumeGenerator& g : areas::fnVolumeGenerators())
        if (QLatin1String(g.family) == QLatin1String("yarn")) {
            ASSERT_TRUE(g.run(db, {QDate(2026, 12, 24), QDate(2026, 12, 24)}, &error)) << error.toStdString();
        }
    for (const QDate& d : {QDate(2026, 12, 24), QDate(2026, 12, 26)})
        ASSERT_TRUE(production::fnVolumeDayOrders(db, d, 10, &error)) << error.toStdString();
    ASSERT_TRUE(production::fnScheduleVolume(db, QDate(2026, 12, 24), QDate(2026, 12, 26), &error)) << error.toStdString();
    const auto count = [&](const char* sql) {
        EXPECT_TRUE(db.OpenResult(QString::fromUtf8(sql))) << db.ErrorText().toStdString();
        const int n = db.GData(0).toInt();
        db.MClose();
        return n;
    };
    const int inUse = count("SELECT COUNT(*) FROM MK_MACHINE WHERE USE_YN = 'Y'");
    struct Case {
        const char* what;
        const char* sql;
        int expected;
    };
    const Case cases[] = {
        {"maintenance of every machine in use", "SELECT COUNT(*) FROM MK_NEW_SCHEDULE WHERE SC_DATE = '2026/12/24' AND JOB_GUBUN = 'J' AND STOP_CODE = '00'", inUse},
        {"no other day's maintenance", "SELECT COUNT(*) FROM MK_NEW_SCHEDULE WHERE SC_DATE <> '2026/12/24' AND STOP_CODE = '00'", 0},
        {"Saturday's stops, every seventeenth machine", "SELECT COUNT(*) FROM MK_NEW_SCHEDULE WHERE SC_DATE = '2026/12/26' AND STOP_CODE = '01'",
         (inUse - QDate(2026, 12, 26).weekNumber() % 17 + 16) / 17},
        {"changeovers where the day orders moved",
         "SELECT COUNT(*) FROM MK_NEW_SCHEDULE S JOIN MK_DAY_ORDER A ON A.ORDER_DATE = '2026/12/24' AND A.MACH_CODE = S.MACH_CODE "
         "AND A.DAY_GUBUN = 'D' AND A.COM_CODE = S.COM_CODE1 AND A.PO_NO = S.PO_NO1 JOIN MK_DAY_ORDER B ON B.ORDER_DATE = '2026/12/26' "
         "AND B.MACH_CODE = S.MACH_CODE AND B.DAY_GUBUN = 'D' AND B.COM_CODE = S.COM_CODE2 AND B.PO_NO = S.PO_NO2 "
         "WHERE S.SC_DATE = '2026/12/26' AND S.JOB_GUBUN = 'R'",
         count("SELECT COUNT(*) FROM MK_NEW_SCHEDULE WHERE JOB_GUBUN = 'R'")},
        {"machine states, every 25th line of each day", "SELECT COUNT(*) FROM MK_DAY_ORDER WHERE ISNULL(MACH_STATUS, '') <> ''", 2},
    };
    EXPECT_GT(count("SELECT COUNT(*) FROM MK_NEW_SCHEDULE WHERE JOB_GUBUN = 'R'"), 0) << "the combinations moved on 12/26";
    for (const Case& c : cases) EXPECT_EQ(count(c.sql), c.expected) << c.what;
    for (const char* area : {"production", "data"}) {
        std::vector<app::AreaFinding> found;
        EXPECT_EQ(app::fnRunAreaChecks(db, QLatin1String(area), &found, &error), 0) << area << ": " << error.toStdString();
        EXPECT_TRUE(found.empty()) << area << ": " << found.size() << " finding(s)";
    }
    platform::Clock::reset();
}

} // namespace

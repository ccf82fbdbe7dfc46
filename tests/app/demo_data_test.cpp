// The demo data set: what the demo user sees through the shell.
#include <gtest/gtest.h>

#include "app/company_info.h"
#include "app/demo_data.h"
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/rights.h"
#include "app/screen.h"
#include "app/shell_harness.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"

namespace {

QString scalar(db::DbSession& rs, const QString& sql)
{
    return rs.OpenResult(sql) ? rs.GData(0) : QStringLiteral("(failed: %1)").arg(rs.ErrorText());
}

// The year is the image the other demo tests of its day copy (what a load writes: DemoImage
// checks that), so the calendar's figures are those of that day's year.
TEST(DemoDataTest, LoadsABelievableDataSet)
{
    const demoday::DemoDayClock demoDay; // the demo's year ends on its day
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell(kDemoUser);
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString();
    db::DbSession& rs = shell.session();
    const QDate today = platform::Clock::now().date();
    QDate sunday(today.year(), 6, 1);
    while (sunday.dayOfWeek() != Qt::Sunday) sunday = sunday.addDays(1);
    const QString day = QStringLiteral("SELECT HUIL_GU FROM TPD16 WHERE JAKUP_DATE = '%1'");

    sbCompanyInfo_Load();
    EXPECT_EQ(gsSName, "해솔섬유");
    EXPECT_EQ(gsSaupName, "베트남 해솔섬유");
    EXPECT_EQ(scalar(rs, "SELECT COUNT(*) FROM TCFUSER WHERE USE_OX = '1' AND EMP_CODE NOT LIKE 'E%'"), "3")
        << "the program's users; the rest is staff";
    EXPECT_EQ(scalar(rs, "SELECT COUNT(*) FROM TCFUSER WHERE USE_OX = '1' AND EMP_CODE LIKE 'E%'"), "2")
        << "staff who left stay for the names on old records";
    EXPECT_EQ(scalar(rs, "SELECT CLASS_NAME1 FROM TCF011 WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '30' AND CLASS_CODE = '00'"),
              "Bao tri");
    EXPECT_EQ(scalar(rs, QStringLiteral("SELECT COUNT(*) FROM TPD16 WHERE LEFT(JAKUP_DATE, 4) = '%1'").arg(today.year())),
              QString::number(today.daysInYear()));
    EXPECT_EQ(scalar(rs, day.arg(sunday.toString("yyyy/MM/dd"))), "1") << "a Sunday";
    EXPECT_EQ(scalar(rs, day.arg(sunday.addDays(1).toString("yyyy/MM/dd"))), "0");
    EXPECT_EQ(scalar(rs, "SELECT COUNT(*) FROM TCFZIP WHERE ZIPCODE LIKE '___-___' AND SIDO = 'Dong Nai'"), "4")
        << "post codes as the masked boxes show them";

    // Every built screen is granted to the demo user; an id no area registers has no right row.
    const Screen codes("KNTI0101"), customers("KNTQ0102"), none("KNTI9999");
    EXPECT_TRUE(fnForm_AuthInit(codes, 0));
    EXPECT_TRUE(gbBtnEnabled[BTN_SAVE] && gbBtnEnabled[BTN_DELETE]);
    EXPECT_TRUE(fnForm_AuthInit(customers, 0));
    EXPECT_FALSE(gbBtnEnabled[BTN_SAVE] || gbBtnEnabled[BTN_DELETE]);
    EXPECT_TRUE(gbBtnEnabled[BTN_QUERY] && gbBtnEnabled[BTN_PRINT]);
    dialogs.setAnswerOkBoxes(true);
    EXPECT_FALSE(fnForm_AuthInit(none, 0));

    EXPECT_FALSE(fnDemoDataLoad(shell.session(), &error)) << "a second load collides and keeps nothing";
    EXPECT_EQ(scalar(rs, "SELECT COUNT(*) FROM TCF03"), "1");
}

// The parts of the demo a clerk opens a screen or a report on hold enough rows to work with: the
// processing slips' lines (each of a style the mill knits), and the work schedule's stoppages
// (each of a machine; a changeover's stop on its day).
TEST(DemoDataTest, ItsThinPartsHoldEnoughRowsToWorkWith)
{
    platform::Clock::set(demoday::demoDay());
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell(kDemoUser);
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString();
    db::DbSession& rs = shell.session();
    const struct {
        const char* what;
        const char* sql;
        int atLeast;
    } parts[] = {
        {"processing slip lines", "SELECT COUNT(*) FROM MK_FAB_SALE_DET", 50},
        {"processing slips", "SELECT COUNT(*) FROM MK_FAB_SALE", 30},
        {"stoppages of the work schedule", "SELECT COUNT(*) FROM MK_NEW_SCHEDULE WHERE JOB_GUBUN = 'J'", 500},
        {"changeovers of the work schedule", "SELECT COUNT(*) FROM MK_NEW_SCHEDULE WHERE JOB_GUBUN = 'R'", 100},
        // a billing of the month before not due yet on the demo's last day: the normal receivables
        {"customers paid in the second month after their billing", "SELECT COUNT(*) FROM TSL151 WHERE GEUL_DGU = '2'", 10},
    };
    for (const auto& part : parts)
        EXPECT_GE(scalar(rs, QString::fromLatin1(part.sql)).toInt(), part.atLeast) << part.what;
    const struct {
        const char* what;
        const char* sql;
    } strays[] = {
        {"slip lines of no style", "SELECT COUNT(*) FROM MK_FAB_SALE_DET D WHERE NOT EXISTS (SELECT 1 FROM MK_JSTYLE J "
                                   "WHERE J.COM_CODE = D.COM_CODE AND J.PO_NO = D.PO_NO)"},
        {"stoppages of no machine", "SELECT COUNT(*) FROM MK_NEW_SCHEDULE S WHERE S.JOB_GUBUN = 'J' AND NOT EXISTS "
                                    "(SELECT 1 FROM MK_MACHINE M WHERE M.MACH_CODE = S.MACH_CODE)"},
        {"stops of a changeover without its changeover",
         "SELECT COUNT(*) FROM MK_NEW_SCHEDULE S WHERE S.JOB_GUBUN = 'J' AND S.NOTE3 LIKE '스타일 교체%' AND NOT EXISTS "
         "(SELECT 1 FROM MK_NEW_SCHEDULE C WHERE C.JOB_GUBUN = 'R' AND C.SC_DATE = S.SC_DATE AND C.MACH_CODE = S.MACH_CODE)"},
        // the receipt search and its names find a receipt line by the code of its work kind (a
        // conversion's transfer line keeps the kind of the box that made it)
        {"receipt lines of a work kind their list lacks",
         "SELECT COUNT(*) FROM MK_YARN_IPHA L WHERE L.ORDER_GUBUN IS NOT NULL AND ISNULL(L.TRANS_YN, 'N') <> 'Y' AND NOT EXISTS (SELECT 1 FROM TCF011 C "
         "WHERE C.UPMUGU_CODE = '30' AND C.BULRU_CODE = '15' AND C.CLASS_CODE = L.ORDER_GUBUN)"},
    };
    for (const auto& stray : strays) EXPECT_EQ(scalar(rs, QString::fromLatin1(stray.sql)), "0") << stray.what;
    platform::Clock::reset();
}

} // namespace

// The day's deposits on the demo: the knitting fees of the latest deposit day printed to PDF, its
// total the day's deposits the deposit status (KNTQ0708) lists.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "app/demo_data.h"
#include "app/demo_image.h"
#include "app/globals.h"
#include "app/shell_harness.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "finance/deposit_queries/deposit_status.h"
#include "platform/scripted_dialogs.h"
#include "report/report.h"
#include "report/report_layout.h"
#include "report/report_renderer.h"

namespace {

TEST(DepositDayDemo, TheDaysKnittingFeesAreTheDepositStatusOfTheDay)
{
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell(kDemoUser);
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString();
    db::DbSession& s = shell.session();
    ASSERT_TRUE(s.OpenResult(QStringLiteral("SELECT MAX(INCOME_DATE) FROM MK_INCOME_WS")));
    const QString day = s.GData(0).trimmed();
    s.MClose();
    ASSERT_FALSE(day.isEmpty()) << "the demo has deposits";

    finance::DepositStatusConditions c;
    c.dateFrom = c.dateTo = day;
    const auto rows = finance::fnDepositStatusRows(s, c, &error);
    ASSERT_TRUE(rows) << error.toStdString();
    finance::DepositStatusSums grand;
    finance::fnDepositStatusLines(*rows, false, &grand);
    ASSERT_GT(grand.money, 0);

    // every customer, the knitting fees, without VAT, in dong
    auto r = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/KNTQ08HB_3_1.RPT"));
    ASSERT_TRUE(r);
    const QStringList values = {day, "3", "", "", "", "", "", "1", "1", "1", "", "", "", "", "1", "", "1", "0", "", "", ""};
    for (int i = 0; i < values.size(); ++i) r->addParameterValue(i + 1, values[i]);
    r->addParameterValue(18, QStringLiteral("1"));
    r->refresh(gobjConnHolder->Connection());
    const QString pages = report::describePages(*r, r->layout());
    const QString total = QLocale(QLocale::English).toString(double(grand.money), 'f', 2);
    const qsizetype at = pages.lastIndexOf(QStringLiteral("합      계"));
    ASSERT_GE(at, 0);
    EXPECT_TRUE(pages.mid(at).contains('"' + total + '"')) << total.toStdString() << "\n" << pages.mid(at).toStdString();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("KNTQ08HB_3_1.pdf"));
    report::ReportRenderer(*r).writePdf(pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

} // namespace

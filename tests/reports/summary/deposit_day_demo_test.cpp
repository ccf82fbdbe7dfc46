// The deposits on the demo against the deposit status (KNTQ0708): the knitting fees of the latest
// deposit day printed to PDF, its total the day's deposits the status lists; and the invoice
// panel's deposits as paid over that month to the day, their knitting fees the status's month; and
// the demo's deposits of every kind on most of its working days.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "app/demo_data.h"
#include "app/demo_day.h"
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

// The latest day the demo has deposits on.
QString fnLatestDepositDay(db::DbSession& s)
{
    if (!s.OpenResult(QStringLiteral("SELECT MAX(INCOME_DATE) FROM MK_INCOME_WS"))) return {};
    const QString day = s.GData(0).trimmed();
    s.MClose();
    return day;
}

// The deposits without VAT the deposit status sums from `from` to `to`.
long long fnStatusMoney(db::DbSession& s, const QString& from, const QString& to)
{
    finance::DepositStatusConditions c;
    c.dateFrom = from;
    c.dateTo = to;
    QString error;
    const auto rows = finance::fnDepositStatusRows(s, c, &error);
    EXPECT_TRUE(rows) << error.toStdString();
    if (!rows) return -1;
    finance::DepositStatusSums grand;
    finance::fnDepositStatusLines(*rows, false, &grand);
    return grand.money;
}

// The pages' grand total line holds the amount, as the report prints it (with `places` decimals).
void expectGrandTotal(const report::Report& r, long long money, int places)
{
    const QString pages = report::describePages(r, r.layout());
    const QString total = QLocale(QLocale::English).toString(double(money), 'f', places);
    const qsizetype at = pages.lastIndexOf(QStringLiteral("합      계"));
    ASSERT_GE(at, 0);
    EXPECT_TRUE(pages.mid(at).contains('"' + total + '"')) << total.toStdString() << "\n" << pages.mid(at).toStdString();
}

// The demo year copied in, its latest deposit day found.
class DepositDayDemo : public ::testing::Test {
protected:
    // The demo's year ends on its day: the clock stands there for each case of the fixture.
    demoday::DemoDayClock demoDay_;

    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString();
        day = fnLatestDepositDay(shell.session());
        ASSERT_FALSE(day.isEmpty()) << "the demo has deposits";
    }
    // the report file with its positions, read
    std::shared_ptr<report::Report> opened(const char* id, const QStringList& values)
    {
        auto r = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/") + id + QStringLiteral(".RPT"));
        if (!r) return nullptr;
        for (int i = 0; i < values.size(); ++i) r->addParameterValue(i + 1, values[i]);
        r->refresh(gobjConnHolder->Connection());
        return r;
    }
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell{kDemoUser};
    QString day;
};

TEST_F(DepositDayDemo, TheDaysKnittingFeesAreTheDepositStatusOfTheDay)
{
    const long long money = fnStatusMoney(shell.session(), day, day);
    ASSERT_GT(money, 0);

    // every customer, the knitting fees, without VAT, in dong
    // position 18 the level digit
    auto r = opened("KNTQ08HB_3_1", {day, "3", "", "", "", "", "", "1", "1", "1", "", "", "", "", "1", "", "1", "1", "", "", ""});
    ASSERT_TRUE(r);
    expectGrandTotal(*r, money, 2);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("KNTQ08HB_3_1.pdf"));
    report::ReportRenderer(*r).writePdf(pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

TEST_F(DepositDayDemo, TheInvoicePanelsMonthOfDepositsHasTheDepositStatusKnittingFees)
{
    const long long money = fnStatusMoney(shell.session(), day.left(8) + QStringLiteral("01"), day);
    ASSERT_GT(money, 0);

    // every customer and work kind, a line per customer, the month to the day (16 "1"); the knitting
    // fees' column is the status's deposits, the other kinds standing beside it
    auto r = opened("KNTQ08H8_NEW_1_MON", {day, "3", "", "", "", "", "", "1", "1", "", "", "", "1", "", "", "1"});
    ASSERT_TRUE(r);
    expectGrandTotal(*r, money, 0);
}

TEST_F(DepositDayDemo, MostWorkingDaysHaveDepositsOfEveryKind)
{
    // the working days of the factory calendar from the first knitting-fee deposit to the latest
    const QString span = QStringLiteral("FROM TPD16 W WHERE W.HUIL_GU = '0' AND W.JAKUP_DATE >= (SELECT MIN(INCOME_DATE) FROM MK_INCOME_WS) "
                                        "AND W.JAKUP_DATE <= '%1'")
                             .arg(day);
    const auto count = [&](const QString& sql) {
        db::DbSession& s = shell.session();
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString();
        const int n = s.GData(0).toInt();
        s.MClose();
        return n;
    };
    const int days = count(QStringLiteral("SELECT COUNT(*) ") + span);
    ASSERT_GT(days, 150) << "most of a year";
    const struct {
        const char* kind;
        const char* paid; // the rows of a kind paid on W's day
        int tenths;       // the working days with some, in tenths at least
    } kinds[] = {
        {"knitting fees and advances", "SELECT 1 FROM MK_INCOME_WS D WHERE D.INCOME_DATE = W.JAKUP_DATE", 5},
        {"transport fees", "SELECT 1 FROM MK_TRUCK_ASK D WHERE D.PAY_DATE = W.JAKUP_DATE", 8},
        {"stock money", "SELECT 1 FROM MK_INCOME_JAEGO D WHERE D.INCOME_DATE = W.JAKUP_DATE", 8},
    };
    for (const auto& k : kinds) {
        const int with = count(QStringLiteral("SELECT COUNT(*) ") + span + QStringLiteral(" AND EXISTS (%1)").arg(QLatin1String(k.paid)));
        EXPECT_GE(with * 10, days * k.tenths) << k.kind << ": " << with << " of " << days << " working days";
    }
}

} // namespace

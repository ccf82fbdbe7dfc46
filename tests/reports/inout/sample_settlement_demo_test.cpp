// The sample settlement of the demo's busiest sample customer over its last billed month: the
// figures it prints are those of the billing screen's slips of that month, line for line in sum.
#include <QElapsedTimer>
#include <iostream>

#include <gtest/gtest.h>

#include "app/demo_data.h"
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "app/shell_harness.h"
#include "data/money.h"
#include "db/db_session.h"
#include "finance/billing/sample_billing_query.h"
#include "platform/scripted_dialogs.h"
#include "report/report.h"
#include "report/report_layout.h"
#include "report/report_renderer.h"

namespace {

using data::Decimal;

QString one(db::DbSession& s, const QString& sql)
{
    EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString();
    const QString v = s.EOF() ? QString() : s.GData(0).trimmed();
    s.MClose();
    return v;
}

TEST(SampleSettlementDemo, TheStatementPrintsTheBillingScreensSlipsOfTheMonth)
{
    const demoday::DemoDayClock demoDay; // the demo's year ends on its day
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell(kDemoUser);
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString();
    db::DbSession& s = shell.session();
    const QString customer = one(s, "SELECT MIN(COM_CODE) FROM MK_TRAN_ASK_AFT A WHERE ISNULL(SMP_NO, '') <> '' GROUP BY COM_CODE "
                                 "HAVING COUNT(*) = (SELECT MAX(N) FROM (SELECT COUNT(*) AS N FROM MK_TRAN_ASK_AFT "
                                 "WHERE ISNULL(SMP_NO, '') <> '' GROUP BY COM_CODE) X) ORDER BY 1");
    ASSERT_FALSE(customer.isEmpty());
    const QString month = one(s, "SELECT SUBSTRING(MAX(TRAN_DATE), 1, 7) FROM MK_TRAN_ASK_AFT WHERE ISNULL(SMP_NO, '') <> '' AND COM_CODE = '" +
                              customer + "'");

    // the billing screen's listing of the year up to the month, the lines its slips of the month hold
    ASSERT_TRUE(s.OpenResult(finance::fnSampleBillingCall(month.left(4) + QStringLiteral("/01"), month, customer)));
    Decimal kg, amount, vat;
    int lines = 0;
    for (; !s.EOF(); s.MoveNext()) {
        if (s.GData(29).trimmed() != QLatin1String("1") || s.GData(34).trimmed() != month) continue;
        ++lines;
        kg += Decimal::parse(s.GData(20)).value_or(Decimal());
        amount += Decimal::parse(s.GData(21)).value_or(Decimal());
        vat += Decimal::parse(s.GData(22)).value_or(Decimal());
    }
    s.MClose();
    ASSERT_GT(lines, 0);

    auto r = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/KNTQ0230_NEW.RPT"));
    ASSERT_TRUE(r);
    int position = 0;
    for (const QString& v : {customer, month, QStringLiteral("1"), QStringLiteral("1"), QString(), QString(), QString(), QStringLiteral("6"),
                             QString(), QString(), QString()})
        r->addParameterValue(++position, v);
    QElapsedTimer timer;
    timer.start();
    r->refresh(s.connection());
    const QString pages = report::describePages(*r, r->layout());
    const QString pdf = qEnvironmentVariable("KNT_REPORT_PREVIEW_DIR");
    if (!pdf.isEmpty()) report::ReportRenderer(*r).writePdf(pdf + QStringLiteral("/KNTQ0230_NEW_demo.pdf"));
    std::cout << "sample settlement of " << customer.toStdString() << " " << month.toStdString() << ": " << lines << " slip lines, "
              << timer.elapsed() << " ms\n";
    // the grand total line: kilograms, amount, VAT and their sum
    // as the report's "#,##0.00" writes it
    const auto shown = [](const Decimal& d) {
        QString t = d.text(2);
        for (int i = int(t.indexOf('.')) - 3; i > (t.startsWith('-') ? 1 : 0); i -= 3) t.insert(i, ',');
        return t;
    };
    const QString total = shown(kg) + QStringLiteral("|") + shown(amount) + QStringLiteral("|") + shown(vat) + QStringLiteral("|") +
                          shown(amount + vat);
    QStringList found;
    for (const Decimal& d : {kg, amount, vat, amount + vat})
        if (pages.contains('"' + shown(d) + '"')) found << shown(d);
    EXPECT_EQ(found.join('|'), total) << pages.toStdString();
}

} // namespace

// The daily report's yarn kinds over the fixture's yarn, figures worked by hand.
#include "daily_yarn_fixture.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "queries/daily/daily_report_frame.h"
#include "settlement/runs/fabric_run.h"

namespace {

class DailyYarnReports : public dailytest::DailyYarnData {
protected:
    void SetUp() override
    {
        DailyYarnData::SetUp();
        queries::registerDailyReportProcedures(db::Registry::instance());
    }
    static QString yarnCall(const char* name, const QString& day, const QString& progress, const QString& grouping, const QString& customer)
    {
        return QStringLiteral("EXEC %1 %2").arg(QLatin1String(name), queriestest::quoted({day, "1", progress, grouping, customer}).join(", "));
    }
};

// name | 전일재고 입고 출고 로스 샘플 잔사 사용 재고 | SORT1 | SORT2; each row's 재고 = 전일 + 입고 - 출고 -
// 로스 - 샘플 - 잔사 - 사용.
TEST_F(DailyYarnReports, YarnBalancesPerGroupingProgressAndCustomer)
{
    const QString oneil = "O'NEIL|40.00|0.00|0.00|0.00|0.00|2.00|0.00|38.00|1|0";
    const QString total = "합  계|350.00|50.00|6.00|3.00|1.50|2.00|100.00|287.50|3|1";
    const struct {
        const char* what;
        QString progress, grouping, customer;
        QStringList rows;
    } cases[] = {
        {"per customer, all styles: the month before's balance plus March to the day before",
         "3",
         "1",
         "",
         {oneil, "AAA|310.00|50.00|6.00|3.00|1.50|0.00|100.00|249.50|2|0", total}},
        {"styles in progress: the closed P2's carried yarn left out",
         "1",
         "1",
         "",
         {oneil, "AAA|300.00|50.00|6.00|3.00|1.50|0.00|100.00|239.50|2|0",
          "합  계|340.00|50.00|6.00|3.00|1.50|2.00|100.00|277.50|3|1"}},
        {"closed styles only", "2", "1", "", {"AAA|10.00|0.00|0.00|0.00|0.00|0.00|0.00|10.00|1|0", "합  계|10.00|0.00|0.00|0.00|0.00|0.00|0.00|10.00|2|1"}},
        {"per fabric group of the style's first worksheet",
         "3",
         "2",
         "",
         {"RIB|10.00|0.00|0.00|0.00|0.00|0.00|0.00|10.00|1|0", "JERSEY|340.00|50.00|6.00|3.00|1.50|2.00|100.00|277.50|2|0", total}},
        {"one customer", "3", "1", "0005", {oneil, "합  계|40.00|0.00|0.00|0.00|0.00|2.00|0.00|38.00|2|1"}},
        {"a customer code with a quote is a value, not SQL", "3", "1", "0' OR ''='", {}},
    };
    for (const auto& c : cases) {
        QString error;
        const QStringList rows = dailytest::reportRows(yarnCall("RPT_SUBUL", "2031/03/10", c.progress, c.grouping, c.customer), &error);
        EXPECT_EQ(rows, c.rows) << c.what << " " << error.toStdString();
        EXPECT_TRUE(error.isEmpty()) << c.what << " " << error.toStdString();
        for (const QString& row : rows) {
            const QStringList f = row.split('|');
            EXPECT_NEAR(f[1].toDouble() + f[2].toDouble() - f[3].toDouble() - f[4].toDouble() - f[5].toDouble() - f[6].toDouble()
                            - f[7].toDouble(),
                        f[8].toDouble(), 0.001)
                << c.what << " " << row.toStdString();
        }
    }
    // The month's first day starts from February's month-end.
    EXPECT_EQ(dailytest::reportRows(yarnCall("RPT_SUBUL", "2031/03/01", "3", "1", "0005")),
              (QStringList{"O'NEIL|40.00|0.00|0.00|0.00|0.00|0.00|0.00|40.00|1|0", "합  계|40.00|0.00|0.00|0.00|0.00|0.00|0.00|40.00|2|1"}));
}

// Once March is settled, the report of its last day ends where the stored ledger does.
TEST_F(DailyYarnReports, YarnBalancesOfASettledMonthsLastDayAreItsLedger)
{
    {
        db::DbSession s(gobjConnHolder->Connection());
        for (const char* customer : {"0002", "0005"}) {
            QString error;
            ASSERT_TRUE(settlement::fnRunFabricMonth(s, "2031/03", customer, "", "TESTER", false, &error)) << error.toStdString();
        }
    }
    QStringList stored;
    for (const QString& row : dailytest::reportRows("SELECT C.SNAME, SUM(Y.WOLMAL_KG) FROM MK_MONTH_YARN Y INNER JOIN TSL15 C ON C.CODE = Y.COM_CODE "
                                                    "WHERE Y.YYYYMM = '2031/03' GROUP BY C.SNAME, C.ORDER_POINT ORDER BY C.ORDER_POINT DESC"))
        stored << row.section('|', 0, 0) + '|' + QString::number(row.section('|', 1).toDouble(), 'f', 2);
    ASSERT_EQ(stored, (QStringList{"O'NEIL|38.00", "AAA|228.90"}));
    QStringList reported;
    for (const QString& row : dailytest::reportRows(yarnCall("RPT_SUBUL", "2031/03/31", "3", "1", "")))
        reported << row.section('|', 0, 0) + '|' + row.section('|', 8, 8);
    EXPECT_EQ(reported, (QStringList{"O'NEIL|38.00", "AAA|228.90", "합  계|266.90"}));
}

} // namespace

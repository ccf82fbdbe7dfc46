// The daily report's procedures over the small set of orders of the fixture, figures worked by hand.
#include "daily_report_fixture.h"
#include "db/registry.h"
#include "number_refusal.h"
#include "queries/daily/daily_report_frame.h"

namespace {

// The receivables tests further down use a separate fixture class, so billing, deposit and
// shipment rows are not loaded for the tests of this one.
class DailyReportProcedures : public dailytest::DailyReportData {
protected:
    void SetUp() override
    {
        DailyReportData::SetUp();
        // The tests reach the procedures through EXEC text, so they must be registered before the
        // first statement is sent.
        queries::registerDailyReportProcedures(db::Registry::instance());
    }
};

// Progress is '1' for styles in progress, '2' for closed ones and '3' for both; a style whose
// IS_OVER is NULL, such as P3, counts as in progress. Grouping is '1' per customer or '2' per
// fabric group. An empty customer selects all customers.
QString call(const char* name, const QString& day, const QString& form, const QString& progress, const QString& grouping,
             const QString& customer)
{
    // The procedures take their values by position, so the order of this list is part of the
    // contract: day, form, progress, grouping, customer.
    return QStringLiteral("EXEC %1 %2").arg(QLatin1String(name), queriestest::quoted({day, form, progress, grouping, customer}).join(", "));
}

// AAA traced for all styles: before the day 300 kg of round 2 plus the 40 kg raise of round 3 give
// 340 kg, at $2.00 each $680. On the day 500 kg at $2.50 and P2's 80 kg at $4.50 give 580 kg and
// $1,610. With 100 raised and 50 cut the day comes to 630 kg and the month to 970 kg. The cut of
// 03/11 lies after the day and stays out.
TEST_F(DailyReportProcedures, OrdersPerGroupingProgressAndCustomer)
{
    // name | 전일작지 작지 추가 캔슬 일수주 누계 | the same in dollars | SORT1 | SORT2
    const QString oneil = "O'NEIL|70.00|30.00|0.00|0.00|30.00|100.00|87.50|94.50|0.00|0.00|94.50|182.00|1|0";
    // SORT1 numbers the rows of the result itself, so AAA is 2 behind O'NEIL but 1 when it stands
    // alone. The total row takes the next number and is marked by SORT2 = 1.
    const struct {
        const char* what;
        QString progress, grouping, customer;
        QStringList rows;
    } cases[] = {
        {"per customer, all styles: the higher ORDER_POINT first",
         "3",
         "1",
         "",
         {oneil, "AAA|340.00|580.00|100.00|50.00|630.00|970.00|680.00|1610.00|250.00|125.00|1735.00|2415.00|2|0",
          "합  계|410.00|610.00|100.00|50.00|660.00|1070.00|767.50|1704.50|250.00|125.00|1829.50|2597.00|3|1"}},
        {"per customer, styles in progress: the closed P2 left out",
         "1",
         "1",
         "",
         {oneil, "AAA|340.00|500.00|100.00|50.00|550.00|890.00|680.00|1250.00|250.00|125.00|1375.00|2055.00|2|0",
          "합  계|410.00|530.00|100.00|50.00|580.00|990.00|767.50|1344.50|250.00|125.00|1469.50|2237.00|3|1"}},
        {"per customer, closed styles only",
         "2",
         "1",
         "",
         {"AAA|0.00|80.00|0.00|0.00|80.00|80.00|0.00|360.00|0.00|0.00|360.00|360.00|1|0",
          "합  계|0.00|80.00|0.00|0.00|80.00|80.00|0.00|360.00|0.00|0.00|360.00|360.00|2|1"}},
        {"per fabric group of the worksheet, by SORT_SEQ",
         "3",
         "2",
         "",
         {"RIB|0.00|110.00|0.00|0.00|110.00|110.00|0.00|454.50|0.00|0.00|454.50|454.50|1|0",
          "JERSEY|410.00|500.00|100.00|50.00|550.00|960.00|767.50|1250.00|250.00|125.00|1375.00|2142.50|2|0",
          "합  계|410.00|610.00|100.00|50.00|660.00|1070.00|767.50|1704.50|250.00|125.00|1829.50|2597.00|3|1"}},
        {"one customer per fabric group: a style's worksheets apart",
         "1",
         "2",
         "0005",
         {"RIB|0.00|30.00|0.00|0.00|30.00|30.00|0.00|94.50|0.00|0.00|94.50|94.50|1|0",
          "JERSEY|70.00|0.00|0.00|0.00|0.00|70.00|87.50|0.00|0.00|0.00|0.00|87.50|2|0",
          "합  계|70.00|30.00|0.00|0.00|30.00|100.00|87.50|94.50|0.00|0.00|94.50|182.00|3|1"}},
        {"a customer without a figure in the month: no rows, no total", "3", "1", "0009", {}},
        {"a customer code with a quote is a value, not SQL", "3", "1", "0' OR ''='", {}},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_EQ(dailytest::reportRows(call("RPT_ORD", "2031/03/10", "1", c.progress, c.grouping, c.customer), &error), c.rows)
            << c.what << " " << error.toStdString();
        // A failed statement also yields an empty list, so for the cases that expect no rows only
        // this check tells a refusal from a report without figures.
        EXPECT_TRUE(error.isEmpty()) << c.what << " " << error.toStdString();
    }
}

// The month's columns start again on its first day. Round 3 was first logged at 200 kg in
// February, so on 03/02 only the raise of 40 kg at $2.00 appears, as an addition of $80.00 and not
// as a new order.
TEST_F(DailyReportProcedures, OrdersOnTheMonthsFirstDayHaveNoDayBefore)
{
    // 03/01: nothing logged on it, nothing earlier in March; February's rows are another month.
    EXPECT_EQ(dailytest::reportRows(call("RPT_ORD", "2031/03/01", "1", "3", "1", "")), QStringList{});
    // 03/02: P1 round 3's raise is the day's addition; its first row (February) stays out.
    EXPECT_EQ(dailytest::reportRows(call("RPT_ORD", "2031/03/02", "1", "3", "1", "0002")),
              (QStringList{"AAA|0.00|0.00|40.00|0.00|40.00|40.00|0.00|0.00|80.00|0.00|80.00|80.00|1|0",
                           "합  계|0.00|0.00|40.00|0.00|40.00|40.00|0.00|0.00|80.00|0.00|80.00|80.00|2|1"}));
}

TEST_F(DailyReportProcedures, BadValuesRefused)
{
    // Each case spoils one value and keeps the others valid, so the message can only come from
    // that value. 2031/02/30 has the right shape but is not a calendar day, while 2031-03-10 is a
    // real day in the wrong shape.
    const struct {
        const char* what;
        QString day, form, progress, grouping;
        const char* message;
    } cases[] = {
        {"empty date", "", "1", "1", "1", "기준일자"},
        {"no such day", "2031/02/30", "1", "1", "1", "기준일자"},
        {"dashes", "2031-03-10", "1", "1", "1", "기준일자"},
        {"another form", "2031/03/10", "2", "1", "1", "양식"},
        {"progress 4", "2031/03/10", "1", "4", "1", "진행구분"},
        {"grouping 3", "2031/03/10", "1", "1", "3", "집계구분"},
    };
    // The kinds come from the report's own list, so a kind added there is held to the same checks
    // without a change here.
    for (const auto& c : cases)
        for (const auto& kind : queries::fnDailyReportKinds()) {
            QString error;
            EXPECT_EQ(dailytest::reportRows(call(kind.name, c.day, c.form, c.progress, c.grouping, ""), &error), QStringList{})
                << c.what;
            // Only the name of the refused value is looked for here; the next test compares the
            // whole sentences.
            EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << c.what << " " << kind.name << ": " << error.toStdString();
        }
}

// The procedures' own refusals of their values, whole, in each work language.
TEST_F(DailyReportProcedures, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    // The first statement is written out because call() passes five values every time and could
    // not produce a wrong count. In the other cases the refused value itself ends the message,
    // after the colon.
    const struct {
        const char* what;
        QString sql;
        const char* korean;
        const char* vietnamese;
    } cases[] = {
        {"four values", "EXEC RPT_ORD '2031/03/10', '1', '1', '1'", "일일보고서는 기준일자, 양식, 진행구분, 집계구분, 거래처 다섯 값으로 조회합니다.",
         "Báo cáo hằng ngày được tra cứu với năm giá trị: ngày chuẩn, mẫu, loại tiến độ, loại tổng hợp, khách hàng."},
        {"no such day", call("RPT_ORD", "2031/02/30", "1", "1", "1", ""), "기준일자가 날짜(YYYY/MM/DD)가 아닙니다: 2031/02/30",
         "Ngày chuẩn không phải là ngày (YYYY/MM/DD): 2031/02/30"},
        {"another form", call("RPT_ORD", "2031/03/10", "2", "1", "1", ""), "일일보고서의 양식은 '1'뿐입니다: 2",
         "Mẫu của báo cáo hằng ngày chỉ có '1': 2"},
        {"progress 4", call("RPT_ORD", "2031/03/10", "1", "4", "1", ""), "진행구분은 '1', '2', '3' 중 하나입니다: 4",
         "Loại tiến độ là một trong '1', '2', '3': 4"},
        {"grouping 3", call("RPT_ORD", "2031/03/10", "1", "1", "3", ""), "집계구분은 '1'(거래처 별) 또는 '2'(품목별)입니다: 3",
         "Loại tổng hợp là '1' (theo khách hàng) hoặc '2' (theo mặt hàng): 3"},
    };
    // The statement runs inside the callback, not once beforehand, because the wording of the
    // refusal depends on the work language in force when it is raised.
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            QString error;
            EXPECT_EQ(dailytest::reportRows(c.sql, &error), QStringList{});
            EXPECT_EQ(error, QString::fromUtf8(expected));
        });
}

} // namespace

namespace {

// outstanding() reaches the same balances through another procedure, so the report's totals are
// checked against a second source as well as against the figures worked by hand.
class DailyReceivables : public dailytest::DailyReceivablesData {
protected:
    void SetUp() override
    {
        DailyReceivablesData::SetUp();
        queries::registerDailyReportProcedures(db::Registry::instance());
    }
    // The receivables' outstanding total as of `day` (KNTQ08_RECEIVABLE per customer, VAT in).
    QString outstanding(const QString& day)
    {
        long long sum = 0;
        // Field 22 is added up over the customers' rows. A failed query would give no rows and
        // hence "0", which cannot match the non-zero totals it is compared with.
        for (const QString& row : dailytest::reportRows(
                 QStringLiteral("EXEC KNTQ08_RECEIVABLE '%1', '', '', '', '', '', '', '', '', '', '', '', '1', '1', ''").arg(day)))
            sum += row.split('|').value(22).toDouble();
        // The sum is kept as an integer because the fixture's dong amounts are whole, and it
        // prints without decimals as the report's dong fields do, so the two can be compared as
        // text.
        return QString::number(sum);
    }
};

// For 03/10 the month's billing is already inside the day before's balance and must not be added
// again. AAA: 1,100,000 - 660,000 for P1's February, 550,000 for its March and 150,000 for P2 make
// 1,140,000; less the day's 105,000 + 10,500 leaves 1,024,500.
TEST_F(DailyReceivables, AllReceivablesPerGroupingProgressAndDay)
{
    // name | 전일미수 VND USD | 청구 VND USD | 청구부가세 VND USD | 입금 VND USD | 입금부가세 VND USD | 미수 VND USD | SORT1 | SORT2
    const QString total = "합  계|1470000|45.10|800000|20.00|80000|2.00|405000|4.20|40500|0.42|1024500|40.48|3|1";
    // Dong deposits reduce the dollar balance only where the round has a dollar ledger. P1: 49.50
    // + 22.00 - 660,000 / 25,000 = 45.10, then 115,500 / 25,000 = 4.62 off leaves 40.48. O'NEIL's
    // deposit shows 0.00 dollars, and P2's deposit of 03/09 needs no rate although that day has
    // none.
    const struct {
        const char* what;
        QString day, progress, grouping, customer;
        QStringList rows;
    } cases[] = {
        {"per customer, all styles: the day's deposits and claims, the dollars at the day's rate",
         "2031/03/10",
         "3",
         "1",
         "",
         {"O'NEIL|330000|0.00|300000|0.00|30000|0.00|300000|0.00|30000|0.00|0|0.00|1|0",
          "AAA|1140000|45.10|500000|20.00|50000|2.00|105000|4.20|10500|0.42|1024500|40.48|2|0", total}},
        {"per customer, styles in progress: the closed P2 left out",
         "2031/03/10",
         "1",
         "1",
         "0002",
         {"AAA|990000|45.10|500000|20.00|50000|2.00|105000|4.20|10500|0.42|874500|40.48|1|0",
          "합  계|990000|45.10|500000|20.00|50000|2.00|105000|4.20|10500|0.42|874500|40.48|2|1"}},
        {"per fabric group of the billed worksheet",
         "2031/03/10",
         "3",
         "2",
         "",
         {"RIB|480000|0.00|300000|0.00|30000|0.00|300000|0.00|30000|0.00|150000|0.00|1|0",
          "JERSEY|990000|45.10|500000|20.00|50000|2.00|105000|4.20|10500|0.42|874500|40.48|2|0", total}},
        {"the month's first day: its billing outstanding at its end, not the day before",
         "2031/03/01",
         "3",
         "1",
         "",
         {"O'NEIL|0|0.00|300000|0.00|30000|0.00|0|0.00|0|0.00|330000|0.00|1|0",
          "AAA|1300000|49.50|500000|20.00|50000|2.00|0|0.00|0|0.00|1850000|71.50|2|0",
          "합  계|1300000|49.50|800000|20.00|80000|2.00|0|0.00|0|0.00|2180000|71.50|3|1"}},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_EQ(dailytest::reportRows(call("RPT_MISU_2", c.day, "1", c.progress, c.grouping, c.customer), &error), c.rows)
            << c.what << " " << error.toStdString();
        EXPECT_TRUE(error.isEmpty()) << c.what << " " << error.toStdString();
    }
    // The outstanding totals are the receivables' own at the day and the day before.
    const QStringList last = total.split('|');
    // Field 11 is the dong balance at the end of the day and field 1 that of the day before.
    EXPECT_EQ(last[11], outstanding("2031/03/10"));
    EXPECT_EQ(last[1], outstanding("2031/03/09"));
}

// The rate is looked up for the deposit's exact day: the rate of 03/05 remains in the table but
// does not stand in for 03/10.
TEST_F(DailyReceivables, ADollarDepositWithoutItsDaysRateIsRefused)
{
    ASSERT_TRUE(exec("DELETE FROM EX_RATE WHERE STD_DATE = '2031/03/10'"));
    QString error;
    // One missing rate refuses the whole report rather than leaving out a row. The call for 03/09
    // then has to give two rows, AAA and the total.
    EXPECT_EQ(dailytest::reportRows(call("RPT_MISU_2", "2031/03/10", "1", "3", "1", ""), &error), QStringList{});
    EXPECT_TRUE(error.contains("2031/03/10일 입금 환율정보가 없습니다")) << error.toStdString();
    // a day before that deposit needs no rate of it
    EXPECT_EQ(dailytest::reportRows(call("RPT_MISU_2", "2031/03/09", "1", "3", "1", "0002"), &error).size(), 2);
}

// AAA ships 100 + 40 - 10 kg at $2.50 and 20 kg at $2.00, $365.00 in all. In dong that is 325 x
// 24,500 = 7,962,500 plus 20 x 50,000, or 8,962,500. O'NEIL's dong price of 0 counts as none, so
// its $90.00 is converted at 24,000. Billed amounts exclude VAT; balances and deposits include it.
TEST_F(DailyReceivables, KnittingFeesPerProgressAndTheirRate)
{
    // name | 출고량누계 VND USD | 청구량 VND USD | 청구량누계 VND USD | 전일미수 VND USD | 입금 VND USD | SORT1 | SORT2
    const struct {
        const char* what;
        QString progress, grouping;
        QStringList rows;
    } cases[] = {
        {"per customer, all styles: dong at the round's dong price, else at the customer's basis rate",
         "3",
         "1",
         {"O'NEIL|30.00|2160000|90.00|30.00|300000|0.00|30.00|300000|0.00|330000|0.00|330000|0.00|1|0",
          "AAA|150.00|8962500|365.00|50.00|500000|20.00|160.00|1700000|65.00|1140000|45.10|115500|4.62|2|0",
          "합  계|180.00|11122500|455.00|80.00|800000|20.00|190.00|2000000|65.00|1470000|45.10|445500|4.62|3|1"}},
        {"closed styles: only February's billing and what is still owed",
         "2",
         "1",
         {"AAA|0.00|0|0.00|0.00|0|0.00|10.00|200000|0.00|150000|0.00|0|0.00|1|0",
          "합  계|0.00|0|0.00|0.00|0|0.00|10.00|200000|0.00|150000|0.00|0|0.00|2|1"}},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_EQ(dailytest::reportRows(call("RPT_MISU_1", "2031/03/10", "1", c.progress, c.grouping, ""), &error), c.rows)
            << c.what << " " << error.toStdString();
        EXPECT_TRUE(error.isEmpty()) << c.what << " " << error.toStdString();
    }
    // The outstanding of the day before is the receivables' own (all items here are knitting fees).
    EXPECT_EQ("1470000", outstanding("2031/03/09"));
    // No rate on or before the day for a dollar price: refused, naming the day and the column.
    ASSERT_TRUE(exec("DELETE FROM EX_RATE WHERE STD_DATE = '2031/03/08'"));
    QString error;
    // The rate rows left, 03/05 and 03/10, were entered with VND_2 only, so they do not serve as a
    // basis rate. Asking for AAA alone settles which column the message names, since O'NEIL's
    // basis is VND.
    EXPECT_EQ(dailytest::reportRows(call("RPT_MISU_1", "2031/03/10", "1", "3", "1", "0002"), &error), QStringList{});
    EXPECT_TRUE(error.contains("2031/03/10 이전의 환율(VND_1)이 등록되지 않았습니다.")) << error.toStdString();
}

} // namespace

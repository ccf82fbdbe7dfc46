// The deposit status and the subsidiary's monthly deposits: conditions, break placement, note
// filters, the rate check and the conversion rule, on the finance fixture's database.
#include "finance/deposit_queries/deposit_query_rules.h"
#include "finance/deposit_queries/deposit_status.h"
#include "finance/deposit_queries/subsidiary_deposits.h"
#include "finance/deposit_queries/deposit_query_fixture.h"

namespace {

using finance::DepositNote;
using finance::DepositStatusConditions;
using finance::DepositStatusLine;
using finance::DepositStatusSums;
using finance::ExchangeFigures;
using finance::SubsidiaryConditions;
using finance::SubsidiaryResult;
using finance::SubsidiaryRow;
using finance::fnDepositStatusLabel;
using finance::fnDepositStatusLines;
using finance::fnDepositStatusRefusal;
using finance::fnDollarCents;
using finance::fnExchangeFigures;
using finance::fnSubsidiaryRateCheck;
using finance::fnSubsidiaryRefusal;
using financetest::DepositQueryTest;

// The lines as "D:key" for subtotals and "customer/date" for data rows.
QStringList shape(const std::vector<DepositStatusLine>& lines, bool byDate)
{
    QStringList out;
    for (const auto& l : lines) {
        if (l.kind == DepositStatusLine::Data) out << l.fields.value(0) + QLatin1Char('/') + l.fields.value(byDate ? 1 : 3);
        else out << fnDepositStatusLabel(l.kind) + QLatin1Char(':') + l.key + QLatin1Char('=') + QString::number(l.total);
    }
    return out;
}

} // namespace

TEST(DepositQueryRules, ConditionsRefusedOrAccepted)
{
    struct Case {
        DepositStatusConditions c;
        const char* message;
    } cases[] = {
        {{}, "청구년월, 입금일자, 스타일중 하나는 입력해야 합니다."},
        {{.dateTo = "2008/03/05"}, "청구년월, 입금일자, 스타일중 하나는 입력해야 합니다."}, // the end date alone does not count
        {{.month = "2008/13"}, "청구년월을 확인하십시오."},
        {{.month = "200802"}, "청구년월을 확인하십시오."},
        {{.dateFrom = "2008/02/30"}, "입금일자를 확인하십시오."},
        {{.month = "2008/02", .dateTo = "2008/3/5"}, "입금일자를 확인하십시오."},
        {{.month = "2008/02"}, ""},
        {{.dateFrom = "2008/03/05"}, ""},
        {{.poNo = "P1"}, ""},
    };
    for (const Case& k : cases) EXPECT_EQ(fnDepositStatusRefusal(k.c), QString::fromUtf8(k.message)) << k.message;

    struct SubCase {
        SubsidiaryConditions c;
        const char* message;
    } subCases[] = {
        {{.month = ""}, "청구년월, 스타일중 하나는 입력해야 합니다."},
        {{.month = "", .date = "2008/03/05"}, "청구년월, 스타일중 하나는 입력해야 합니다."},
        {{.month = "2008/00"}, "청구년월을 확인하십시오."},
        {{.month = "2008/02", .date = "2008/03/32"}, "입금일자를 확인하십시오."},
        {{.month = "", .poNo = "V1"}, ""},
    };
    for (const SubCase& k : subCases) EXPECT_EQ(fnSubsidiaryRefusal(k.c), QString::fromUtf8(k.message)) << k.message;
}

TEST(DepositQueryRules, ExchangeWorkedExample)
{
    // 1,000,000 and VAT 100,000 dong billed at 23,000, deposited at 23,500
    const ExchangeFigures vnd = fnExchangeFigures(1000000, 100000, "23000", "23500", false);
    EXPECT_TRUE(vnd.ok);
    EXPECT_EQ((std::vector<long long>{vnd.baseMoney, vnd.baseTax, vnd.baseTotal, vnd.money, vnd.tax, vnd.total, vnd.diff()}),
              (std::vector<long long>{1000000, 100000, 1100000, 1021739, 102174, 1123913, 23913}));
    const ExchangeFigures usd = fnExchangeFigures(1000000, 100000, "23000", "23500", true);
    EXPECT_EQ((std::vector<long long>{usd.baseMoney, usd.baseTax, usd.baseTotal, usd.money, usd.tax, usd.total, usd.diff()}),
              (std::vector<long long>{4255, 426, 4681, 4348, 435, 4783, 102}));
    EXPECT_EQ(fnDollarCents(1000000, "23000"), 4348);
    EXPECT_EQ(fnDollarCents(100000, "23000"), 435);
    // halves go away from zero; a rate of 0, none or a negative one is no rate
    EXPECT_EQ(fnDollarCents(1, "200"), 1);    // 0.005
    EXPECT_EQ(fnDollarCents(-1, "200"), -1);  // a refund
    for (const char* bad : {"0", "", "-23000", "abc"}) EXPECT_EQ(fnDollarCents(1000, bad), std::nullopt) << bad;
    EXPECT_FALSE(fnExchangeFigures(1000, 100, "0", "23500", false).ok);
    // a gain exactly when the deposit-day rate is above the billing rate, in both units
    EXPECT_LT(fnExchangeFigures(1000000, 0, "23500", "23000", false).diff(), 0);
    EXPECT_LT(fnExchangeFigures(1000000, 0, "23500", "23000", true).diff(), 0);
    EXPECT_EQ(fnExchangeFigures(1000000, 0, "23500", "23500", true).diff(), 0);
}

TEST_F(DepositQueryTest, StatusBreaksByBillingMonth)
{
    // two customers on one date in one month, a second date, then another month
    deposit("2008/02", "P1", "0001", 1, "1", "2008/03/05", 1000, 100);
    deposit("2008/02", "P3", "0002", 1, "1", "2008/03/05", 2000, 200);
    deposit("2008/02", "P1", "0001", 2, "1", "2008/03/06", 300, 30);
    deposit("2008/03", "P1", "0001", 1, "1", "2008/03/06", 400, 0);
    DepositStatusSums grand;
    const auto lines = fnDepositStatusLines(status({.dateFrom = "2008/03/01", .dateTo = "2008/03/31"}), false, &grand);
    EXPECT_EQ(shape(lines, false),
              (QStringList{"0001/2008/03/05", "일계:2008/03/05=1100", "0001/2008/03/06", "일계:2008/03/06=330",
                           "거래처계:Alpha=1430", "0002/2008/03/05", "일계:2008/03/05=2200", "거래처계:Beta=2200",
                           "월계:2008/02=3630", "0001/2008/03/06", "일계:2008/03/06=400", "거래처계:Alpha=400",
                           "월계:2008/03=400"}));
    EXPECT_EQ(grand.money, 3700);
    EXPECT_EQ(grand.tax, 330);
    EXPECT_EQ(grand.total, 4030);
}

TEST_F(DepositQueryTest, StatusBreaksByDepositDate)
{
    deposit("2008/02", "P1", "0001", 1, "1", "2008/03/05", 1000, 100);
    deposit("2008/01", "P1", "0001", 1, "1", "2008/03/05", 500, 50);
    deposit("2008/02", "P1", "0001", 1, "1", "2008/03/06", 300, 30);
    const auto lines = fnDepositStatusLines(status({.dateFrom = "2008/03/05", .dateTo = "2008/03/06", .byDate = true}), true, nullptr);
    // a new month closes its 월계; a new date closes 월계, 거래처계, 일계
    EXPECT_EQ(shape(lines, true),
              (QStringList{"0001/2008/03/05", "월계:2008/01=550", "0001/2008/03/05", "월계:2008/02=1100",
                           "거래처계:Alpha=1650", "일계:2008/03/05=1650", "0001/2008/03/06", "월계:2008/02=330",
                           "거래처계:Alpha=330", "일계:2008/03/06=330"}));
}

TEST_F(DepositQueryTest, StatusOneRowSumsKindsAndNamesItsBuyer)
{
    // both kinds of one round on one day are one row
    deposit("2008/02", "P1", "0001", 1, "1", "2008/03/05", 1000, 100);
    deposit("2008/02", "P1", "0001", 1, "2", "2008/03/05", 7, 0);
    const auto rows = status({.month = "2008/02"});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].mid(4), (QStringList{"ST-100", "Jersey", "1", "1007", "100", "1107", "Nike (Golf) "}));
    EXPECT_EQ(fnDepositStatusLines(rows, false, nullptr).size(), 4u); // the row and its three subtotals
}

TEST_F(DepositQueryTest, StatusNoteFiltersAndPeriods)
{
    deposit("2008/02", "P1", "0001", 1, "1", "2008/03/05", 1, 0); // no note
    deposit("2008/02", "P2", "0001", 1, "1", "2008/03/06", 2, 0); // 대납
    deposit("2008/02", "P3", "0002", 1, "1", "2008/03/06", 4, 0); // another note
    deposit("2008/02", "PX", "0002", 1, "1", "2008/03/14", 8, 0); // no style row: counts as a fee
    const auto sum = [this](const DepositStatusConditions& c) {
        long long s = 0;
        for (const auto& r : status(c)) s += r.value(7).toLongLong();
        return s;
    };
    struct Case {
        DepositStatusConditions c;
        long long total;
    } cases[] = {
        {{.month = "2008/02"}, 15},
        {{.month = "2008/02", .note = DepositNote::KnitFee}, 13},
        {{.month = "2008/02", .note = DepositNote::Other}, 2},
        {{.month = "2008/02", .dateTo = "2008/03/06"}, 7},               // an empty start date reads from the beginning
        {{.month = "2008/02", .dateFrom = "2008/03/06"}, 6},             // one day
        {{.month = "2008/02", .dateFrom = "2008/03/06", .dateTo = "2008/03/14"}, 14},
        {{.month = "2008/02", .customer = "0002"}, 12},
        {{.poNo = "P2"}, 2},
        {{.month = "2008/02", .customer = "0001' OR '1' = '1"}, 0},      // a value is a value
    };
    for (const Case& k : cases) EXPECT_EQ(sum(k.c), k.total) << k.c.dateFrom.toStdString() << k.c.dateTo.toStdString();
}

TEST_F(DepositQueryTest, SubsidiaryExchangeAndPlainViews)
{
    deposit("2008/02", "V1", "0003", 1, "1", "2008/03/05", 1000000, 100000);
    struct Case {
        bool exchange, usd;
        std::vector<long long> values;
    } cases[] = {
        {false, false, {1000000, 100000, 4348, 435, 0, 0, 0}},
        {true, false, {1000000, 100000, 1100000, 1021739, 102174, 1123913, 23913}},
        {true, true, {4255, 426, 4681, 4348, 435, 4783, 102}},
    };
    for (const Case& k : cases) {
        const SubsidiaryConditions c{.month = "2008/02", .exchange = k.exchange, .usd = k.usd};
        const auto rows = subsidiary(c);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(fnSubsidiaryRateCheck(rows, c), QString());
        EXPECT_EQ(rows[0].exDate(), QStringLiteral("2008/02/29"));
        const SubsidiaryResult r = fnSubsidiaryLines(rows, c);
        ASSERT_EQ(r.lines.size(), 3u); // the row, 일계, 월계
        for (const auto& l : r.lines) EXPECT_EQ(std::vector<long long>(l.values, l.values + 7), k.values) << k.exchange << k.usd;
        EXPECT_EQ(std::vector<long long>(r.total, r.total + 7), k.values);
        EXPECT_EQ(r.lines[1].kind, DepositStatusLine::Day);
        EXPECT_EQ(r.lines[2].kind, DepositStatusLine::Month);
    }
}

TEST_F(DepositQueryTest, SubsidiarySubtotalsAreSumsOfRows)
{
    // three rows of 345 dong, each 0.015 dollars at 23,000: each row shows 0.02, and the total is
    // their sum 0.06, not the 0.05 of the summed quotients
    deposit("2008/02", "V1", "0003", 1, "1", "2008/03/05", 300, 0);
    deposit("2008/02", "V1", "0003", 2, "1", "2008/03/05", 45, 0); // one row with the line above
    deposit("2008/02", "V1", "0003", 1, "1", "2008/03/06", 345, 0);
    deposit("2008/02", "V2", "0003", 1, "1", "2008/03/06", 345, 0);
    const SubsidiaryConditions c{.month = "2008/02", .exchange = true, .usd = true};
    const auto rows = subsidiary(c);
    ASSERT_EQ(rows.size(), 3u);
    const SubsidiaryResult r = fnSubsidiaryLines(rows, c);
    long long sums[7] = {};
    for (const auto& l : r.lines) {
        if (l.kind != DepositStatusLine::Data) continue;
        for (int i = 0; i < 7; ++i) sums[i] += l.values[i];
        EXPECT_EQ(l.values[6], l.values[5] - l.values[2]);
    }
    for (int i = 0; i < 7; ++i) EXPECT_EQ(r.total[i], sums[i]) << i;
    EXPECT_EQ(r.total[3], 6);
    const auto& month = r.lines.back();
    EXPECT_EQ(month.kind, DepositStatusLine::Month);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(month.values[i], sums[i]) << i;
}

TEST_F(DepositQueryTest, SubsidiaryRateCheckNamesTheMissingDate)
{
    deposit("2008/02", "V1", "0003", 1, "1", "2008/03/05", 1000, 0);
    deposit("2008/02", "V2", "0003", 1, "1", "2008/03/07", 1000, 0); // no rate row that day
    const SubsidiaryConditions month{.month = "2008/02"};
    EXPECT_EQ(fnSubsidiaryRateCheck(subsidiary(month), month),
              QStringLiteral("2008/03/07일 입금 환율정보가 없습니다\n환율정보 등록후 다시 조회하십시요!"));
    // the check reads the rows the query reads: the style, the note and the date narrow it
    for (const SubsidiaryConditions& c : {SubsidiaryConditions{.month = "", .poNo = "V1"},
                                          SubsidiaryConditions{.month = "2008/02", .note = DepositNote::KnitFee},
                                          SubsidiaryConditions{.month = "2008/02", .date = "2008/03/05", .exchange = true}})
        EXPECT_EQ(fnSubsidiaryRateCheck(subsidiary(c), c), QString()) << c.poNo.toStdString();
    const SubsidiaryConditions style{.month = "", .poNo = "V2"};
    EXPECT_NE(fnSubsidiaryRateCheck(subsidiary(style), style), QString()); // a style and no month still checks
    // a rate of 0 is missing too
    EXPECT_TRUE(exec("UPDATE EX_RATE SET VND_2 = 0 WHERE STD_DATE = '2008/03/05'"));
    const SubsidiaryConditions day{.month = "2008/02", .date = "2008/03/05"};
    EXPECT_EQ(fnSubsidiaryRateCheck(subsidiary(day), day).left(10), QStringLiteral("2008/03/05"));
    EXPECT_TRUE(exec("UPDATE EX_RATE SET VND_2 = 23500 WHERE STD_DATE = '2008/03/05'"));
    // the billing month's last day without VND_1, or with 0
    for (const char* rate : {"NULL", "0"}) {
        EXPECT_TRUE(exec(QStringLiteral("UPDATE EX_RATE SET VND_1 = %1 WHERE STD_DATE = '2008/02/29'").arg(QLatin1String(rate))));
        for (bool exchange : {false, true}) {
            const SubsidiaryConditions c{.month = "2008/02", .date = "2008/03/05", .exchange = exchange};
            EXPECT_EQ(fnSubsidiaryRateCheck(subsidiary(c), c),
                      QStringLiteral("2008/02/29일 청구 환율정보가 없습니다\n환율정보 등록후 다시 조회하십시요!"))
                << rate << exchange;
        }
    }
    // another customer's plain view bills at VND
    EXPECT_TRUE(exec("UPDATE EX_RATE SET VND_1 = 23000, VND = NULL WHERE STD_DATE = '2008/02/29'"));
    SubsidiaryRow other;
    other.month = "2008/02";
    other.customer = "0001";
    other.vnd1 = "23000";
    other.vnd2 = "23500";
    EXPECT_EQ(fnSubsidiaryRateCheck({other}, {.month = "2008/02"}).left(10), QStringLiteral("2008/02/29"));
    EXPECT_EQ(fnSubsidiaryRateCheck({other}, {.month = "2008/02", .exchange = true}), QString());
}

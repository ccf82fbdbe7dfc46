// The settlement month a customer's closing terms give, the server function that reads them, and
// the code numbering of the customer organisation.
#include "masters/masters_fixture.h"

#include "data/numbering.h"
#include "data/settlement_period.h"

namespace {

using data::ClosingTerms;

class CustomerTerms : public masterstest::MastersTest {};

TEST(SettlementPeriod, OfAMonthByTheClosingTerms)
{
    struct Case {
        const char* type;
        int startDay;
        int year, month;
        const char *from, *to;
    };
    const Case cases[] = {
        {"1", 15, 2024, 3, "2024/03/01", "2024/03/31"},  // current month: the calendar month
        {"0", 15, 2024, 3, "2024/02/15", "2024/03/14"},  // from the 15th: ends on the 14th
        {"", 15, 2024, 3, "2024/02/15", "2024/03/14"},   // an empty type reads as "0"
        {"0", 1, 2024, 3, "2024/02/01", "2024/02/29"},   // from the 1st: the month before, whole
        {"0", 1, 2024, 1, "2023/12/01", "2023/12/31"},   // and across the year
        {"0", 0, 2024, 3, "2024/03/01", "2024/03/31"},   // no start day: the calendar month
        {"0", 26, 2024, 1, "2023/12/26", "2024/01/25"},  // across the year
        {"0", 31, 2024, 3, "2024/02/29", "2024/03/30"},  // a start past February's end: its last day
        {"0", 31, 2024, 4, "2024/03/31", "2024/04/29"},  // and the next period follows without a gap
        {"0", 30, 2023, 3, "2023/02/28", "2023/03/29"},
        {"0", 15, 2024, 13, "", ""},                     // no such month
    };
    for (const Case& c : cases) {
        const data::SettlementPeriod p = data::fnSettlementPeriod(c.year, c.month, {c.type, c.startDay});
        const QString what = QString("type %1 day %2 month %3/%4").arg(c.type).arg(c.startDay).arg(c.year).arg(c.month);
        EXPECT_EQ(p.from.toString("yyyy/MM/dd"), c.from) << what.toStdString();
        EXPECT_EQ(p.to.toString("yyyy/MM/dd"), c.to) << what.toStdString();
    }
}

TEST(SettlementPeriod, ClosingDateOfADate)
{
    struct Case {
        const char* type;
        int startDay;
        const char *date, *closing;
    };
    const Case cases[] = {
        {"1", 15, "2024/03/20", "2024/03/31"},
        {"0", 15, "2024/03/14", "2024/03/14"}, // the last day of the March period
        {"0", 15, "2024/03/15", "2024/04/14"}, // the first day of the April period
        {"0", 15, "2024/12/20", "2025/01/14"},
        {"0", 1, "2024/03/01", "2024/04/01"}, // settled in April, closing on its first day
        {"0", 1, "2024/02/29", "2024/03/01"},
        {"0", 1, "2024/12/31", "2025/01/01"},
        {"0", 31, "2024/02/29", "2024/03/30"},
        {"0", 31, "2024/02/28", "2024/02/28"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(data::fnSettlementClosingDate(QDate::fromString(c.date, "yyyy/MM/dd"), {c.type, c.startDay})
                      .toString("yyyy/MM/dd"),
                  c.closing)
            << c.type << " " << c.startDay << " " << c.date;
}

TEST_F(CustomerTerms, ServerClosingDateFollowsTheCustomersOwnTerms)
{
    ASSERT_TRUE(exec("INSERT INTO TSL151 (CUST_CODE, MAGAM_FGU, MAGAM_FD) VALUES ('0101', '0', 15)"));
    ASSERT_TRUE(exec("INSERT INTO TSL151 (CUST_CODE, MAGAM_FGU, MAGAM_FD) VALUES ('0102', '1', 15)"));
    ASSERT_TRUE(exec("INSERT INTO TSL151 (CUST_CODE, MAGAM_FGU, MAGAM_FD) VALUES ('0103', NULL, 21)"));
    ASSERT_TRUE(exec("INSERT INTO TSL151 (CUST_CODE, MAGAM_FGU, MAGAM_FD) VALUES ('0104', '0', 1)"));
    EXPECT_EQ(one("SELECT DBO.MAGAM_DATE('2024/03/20', '0101')"), "2024/04/14");
    EXPECT_EQ(one("SELECT LEFT(DBO.MAGAM_DATE('2024/03/10', '0101'), 7)"), "2024/03");
    EXPECT_EQ(one("SELECT DBO.MAGAM_DATE('2024/03/20', '0102')"), "2024/03/31");
    EXPECT_EQ(one("SELECT DBO.MAGAM_DATE('2024/03/25', '0103')"), "2024/04/20") << "an empty type reads as 0";
    EXPECT_EQ(one("SELECT DBO.MAGAM_DATE('2024/03/20', '9999')"), "2024/03/31") << "no terms: the calendar month";
    // closing on the 1st: February is settled as March, and closes on March's first day
    EXPECT_EQ(one("SELECT DBO.MAGAM_DATE('2024/02/15', '0104')"), "2024/03/01");
    EXPECT_EQ(one("SELECT DBO.MAGAM_DATE('2024/02/29', '0104')"), "2024/03/01");
    EXPECT_EQ(one("SELECT DBO.MAGAM_DATE('2024/03/01', '0104')"), "2024/04/01");
    EXPECT_EQ(one("SELECT DBO.MAGAM_YYYYMM('2024/12/31', '0104')"), "2025/01");
    EXPECT_EQ(one("SELECT DBO.MAGAM_DATE('2024/03/20', 'x'' or ''1''=''1')"), "2024/03/31");
}

TEST_F(CustomerTerms, DefaultsTheScreensRelyOnButNeverWrite)
{
    ASSERT_TRUE(exec("INSERT INTO TSL151 (CUST_CODE) VALUES ('0101')"));
    ASSERT_TRUE(exec("INSERT INTO TSL153 (CUST_CODE) VALUES ('0101')"));
    ASSERT_TRUE(exec("INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE) VALUES ('0101', '001', '001', '001')"));
    EXPECT_EQ(one("SELECT BANK_BULRU FROM TSL151"), "01");
    EXPECT_EQ(rows("SELECT LHAK_BULRU, GWAN_BULRU FROM TSL153"), QStringList{"32|04"});
    EXPECT_EQ(one("SELECT USE_YN FROM TSL157"), "Y");
}

TEST(CodeNumbering, NextCodeNeverWraps)
{
    struct Case {
        const char* highest;
        int width;
        const char* next;
    };
    const Case cases[] = {
        {"", 3, "001"},   {"009", 3, "010"}, {"099", 3, "100"}, {"998", 3, "999"}, {"999", 3, ""},
        {"", 4, "0001"},  {"0009", 4, "0010"}, {"9999", 4, ""},   {" 12 ", 3, "013"}, {"A01", 3, ""},
        {"-5", 3, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(fnNextCode(c.highest, c.width), c.next) << c.highest << "/" << c.width;
}

TEST_F(CustomerTerms, NextCodeOfATableReadsTheHighestAndRefusesAFullRange)
{
    db::DbSession s(gobjConnHolder->Connection());
    const QString where = "CUST_CODE = '0101'";
    EXPECT_EQ(fnNextCodeOf(s, "TSL154", "DEPT_CODE", where, 3, "사업본부"), "001");
    ASSERT_TRUE(exec("INSERT INTO TSL154 (CUST_CODE, DEPT_CODE) VALUES ('0101', '009'), ('0102', '500')"));
    EXPECT_EQ(fnNextCodeOf(s, "TSL154", "DEPT_CODE", where, 3, "사업본부"), "010");
    ASSERT_TRUE(exec("INSERT INTO TSL154 (CUST_CODE, DEPT_CODE) VALUES ('0101', '999')"));
    EXPECT_EQ(fnNextCodeOf(s, "TSL154", "DEPT_CODE", where, 3, "사업본부"), "");
    EXPECT_EQ(boxes(), QStringList{"번호 오류|사업본부 번호를 모두 사용하였습니다.     (999)"});
}

} // namespace

// Functions and operators of the source dialect, evaluated by the database after translation. The
// clock stands at 2026-12-05 14:30:15.250 (see SqlDb).
#include "translator_support.h"

namespace db::sql::testing {
namespace {

struct Case {
    const char* expression;
    const char* expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.expression; }

class Expression : public SqlDb, public ::testing::WithParamInterface<Case> {};

// What the server does not give as the source database does yet: a point in time moved by days
// with `+`.
TEST_P(Expression, HasTheSourceDatabasesValue)
{
    EXPECT_EQ(value(GetParam().expression), GetParam().expected) << GetParam().expression;
}

INSTANTIATE_TEST_SUITE_P(Plus, Expression, ::testing::Values(
    Case{"'AB' + 'CD'", "ABCD"},
    Case{"1 + 2", "3"},
    Case{"1.5 + 2", "3.5"},
    Case{"NULL + 'x'", "NULL"},
    Case{"'x' + NULL", "NULL"},
    Case{"'12' + 3", "15"},
    Case{"3 + ' 12 '", "15"},
    Case{"'1.5' + 1", "2.5"},
    Case{"'' + 5", "5"},
    Case{"CONVERT(VARCHAR(3), 7) + '(' + 'KG' + ')'", "7(KG)"},
    Case{"-1 + -2", "-3"},
    Case{"2 * 3 + 4", "10"},
    Case{"2 * (3 + 4)", "14"},
    Case{"10 - 2 - 3", "5"},
    Case{"10 - (2 - 3)", "11"},
    Case{"GETDATE() + 1", "2026-12-06 14:30:15.250"},
    Case{"1 + GETDATE()", "2026-12-06 14:30:15.250"},
    Case{"GETDATE() + 0.5", "2026-12-06 02:30:15.250"},
    Case{"CONVERT(DATETIME, '2026/12/01') + 2 + 1", "2026-12-04 00:00:00.000"},
    Case{"DATEADD(DAY, 1, '2026/12/30') + 2", "2027-01-02 00:00:00.000"},
    Case{"'D' + CONVERT(VARCHAR(10), GETDATE() + 1, 111)", "D2026/12/06"},
    Case{"ISNULL(NULL, 'a') + 'b'", "ab"}));

INSTANTIATE_TEST_SUITE_P(Convert, Expression, ::testing::Values(
    Case{"GETDATE()", "2026-12-05 14:30:15.250"},
    Case{"CURRENT_TIMESTAMP", "2026-12-05 14:30:15.250"},
    Case{"CONVERT(CHAR(10), GETDATE(), 111)", "2026/12/05"},
    Case{"CONVERT(CHAR(7), GETDATE(), 111)", "2026/12"},
    Case{"CONVERT(VARCHAR(10), GETDATE(), 23)", "2026-12-05"},
    Case{"CONVERT(VARCHAR(10), GETDATE(), 102)", "2026.12.05"},
    Case{"CONVERT(VARCHAR(8), GETDATE(), 108)", "14:30:15"},
    Case{"CONVERT(VARCHAR(8), GETDATE(), 112)", "20261205"},
    Case{"convert(varchar(6), getdate(), 112 )", "202612"},
    Case{"CONVERT(VARCHAR(19), GETDATE(), 120)", "2026-12-05 14:30:15"},
    Case{"CONVERT(VARCHAR(23), GETDATE(), 121)", "2026-12-05 14:30:15.250"},
    Case{"CONVERT(VARCHAR(25), GETDATE(), 126)", "2026-12-05T14:30:15.250"},
    Case{"CONVERT(VARCHAR(25), '2026-01-02 03:04:05.000', 126)", "2026-01-02T03:04:05"},
    Case{"CONVERT(VARCHAR(10), '2026/01/31', 111)", "2026/01/31"},
    Case{"CONVERT(VARCHAR(10), '2026-01-31 10:00:00.000', 112)", "20260131"},
    Case{"CONVERT(CHAR(12), 'AB')", "AB          "},
    Case{"CONVERT(VARCHAR(3), 'ABCDE')", "ABC"},
    Case{"CONVERT(VARCHAR(2), N'한글날')", "한글"},
    Case{"CONVERT(VARCHAR, 'not a date', 111)", "not a date"},
    Case{"CONVERT(VARCHAR(3), 180)", "180"},
    Case{"CONVERT(VARCHAR(2), 180)", "*"},
    Case{"CONVERT(CHAR(5), 12.5)", "12.5 "},
    Case{"LTRIM(RTRIM(CONVERT(CHAR(10), 12.0)))", "12"},
    Case{"CONVERT(INT, '42')", "42"},
    Case{"CONVERT(INT, ' 42 ')", "42"},
    Case{"CONVERT(INT, '')", "0"},
    Case{"CONVERT(INT, 12.9)", "12"},
    Case{"CONVERT(INT, -12.9)", "-12"},
    Case{"CONVERT(DECIMAL(10,2), 2.675)", "2.68"},
    Case{"CONVERT(DECIMAL(10, 2), '1.005')", "1.01"},
    Case{"CONVERT(DECIMAL(5,0), 2.5)", "3"},
    Case{"CONVERT(NUMERIC(10,1), -0.25)", "-0.3"},
    Case{"CONVERT(DECIMAL(10,2), 7)", "7"},
    Case{"CONVERT(NUMERIC(10,2), 7) / 2", "3.5"},
    Case{"CAST('10' AS NUMERIC(10,2)) / 4", "2.5"},
    Case{"CONVERT(FLOAT, '1.25')", "1.25"},
    Case{"CONVERT(MONEY, 1.23456)", "1.2346"},
    Case{"CONVERT(DATETIME, '2026/03/01')", "2026-03-01 00:00:00.000"},
    Case{"CONVERT(DATETIME, '20260301')", "2026-03-01 00:00:00.000"},
    Case{"CONVERT(DATETIME, '2026-03-01 08:09:10')", "2026-03-01 08:09:10.000"},
    Case{"CONVERT(DATETIME, '')", "1900-01-01 00:00:00.000"},
    Case{"CONVERT(VARCHAR(10), CONVERT(DATETIME, '20260301'), 111)", "2026/03/01"},
    Case{"CAST('12' AS INT) + 1", "13"},
    Case{"CAST(3.14159 AS DECIMAL(6,3))", "3.142"},
    Case{"CAST(42 AS VARCHAR(10)) + 'x'", "42x"},
    Case{"CAST('2026/02/03' AS DATETIME)", "2026-02-03 00:00:00.000"},
    Case{"CAST(NULL AS VARCHAR(10))", "NULL"},
    Case{"ISNULL(NULL, 0)", "0"},
    Case{"ISNULL('a', 'b')", "a"},
    Case{"ISNULL(SUM(ISNULL(NULL, 0)), 0)", "0"},
    Case{"NULLIF(1, 1)", "NULL"},
    Case{"COALESCE(NULL, NULL, 'z')", "z"}));

INSTANTIATE_TEST_SUITE_P(Text, Expression, ::testing::Values(
    Case{"LEN('AB  ')", "2"},
    Case{"LEN('  AB')", "4"},
    Case{"LEN(N'한글 ')", "2"},
    Case{"LEN('')", "0"},
    Case{"LEN(NULL)", "NULL"},
    Case{"LEN(12345)", "5"},
    Case{"DATALENGTH('AB  ')", "4"},
    Case{"DATALENGTH(N'한글')", "4"},
    Case{"DATALENGTH(N'가a')", "3"},
    Case{"DATALENGTH(5)", "4"},
    Case{"DATALENGTH(3000000000)", "8"},
    Case{"DATALENGTH(2.5)", "8"},
    Case{"DATALENGTH(NULL)", "NULL"},
    Case{"CHARINDEX('b', 'abcb')", "2"},
    Case{"CHARINDEX('B', 'abcb', 3)", "4"},
    Case{"CHARINDEX('z', 'abc')", "0"},
    Case{"CHARINDEX('글', N'한글')", "2"},
    Case{"SUBSTRING('abcdef', 2, 3)", "bcd"},
    Case{"SUBSTRING('abcdef', 0, 2)", "a"},
    Case{"SUBSTRING('abcdef', -1, 3)", "a"},
    Case{"SUBSTRING('abc', 5, 2)", ""},
    Case{"SUBSTRING(N'가나다라', 2, 2)", "나다"},
    Case{"SUBSTRING(CONVERT(CHAR(10), GETDATE(), 112), 1, 6) + '%'", "202612%"},
    Case{"LEFT('2026/12/05', 7)", "2026/12"},
    Case{"LEFT('ab', 5)", "ab"},
    Case{"RIGHT('2026-12-05', 2)", "05"},
    Case{"RIGHT(N'가나다', 2)", "나다"},
    Case{"LEFT('2026-12-05', 4) + '/' + SUBSTRING('2026-12-05', 6, 2) + '/' + RIGHT('2026-12-05', 2)", "2026/12/05"},
    Case{"'[' + LTRIM('  a  ') + ']'", "[a  ]"},
    Case{"'[' + RTRIM('  a  ') + ']'", "[  a]"},
    Case{"REPLACE('12.00', '.00', '')", "12"},
    Case{"REPLACE('aXbxc', 'x', '-')", "a-b-c"},
    Case{"REPLACE(N'한글한글', N'글', 'A')", "한A한A"},
    Case{"UPPER('abc') + LOWER('DEF')", "ABCdef"},
    Case{"UPPER(N'việt')", "VIỆT"},
    Case{"'[' + SPACE(3) + ']'", "[   ]"},
    Case{"REPLICATE('ab', 3)", "ababab"},
    Case{"REPLICATE('0', 4 - LEN('7')) + '7'", "0007"},
    Case{"STR(123.456, 8, 2)", "  123.46"},
    Case{"STR(5)", "         5"},
    Case{"STR(123456, 3)", "***"},
    Case{"CHAR(65) + NCHAR(66)", "AB"},
    Case{"ASCII('A')", "65"},
    Case{"ISNUMERIC('12.5')", "1"},
    Case{"ISNUMERIC('12a')", "0"},
    Case{"ISNUMERIC(NULL)", "0"}));

INSTANTIATE_TEST_SUITE_P(Numbers, Expression, ::testing::Values(
    Case{"ABS(-3)", "3"},
    Case{"ROUND(2.675, 2)", "2.68"},
    Case{"ROUND(-2.5, 0)", "-3"},
    Case{"ROUND(1234, -2)", "1200"},
    Case{"ROUND(1250, -2)", "1300"},
    Case{"ROUND(-1250, -2)", "-1300"},
    Case{"ROUND(2.678, 2, 1)", "2.67"},
    Case{"ROUND(NULL, 2)", "NULL"},
    Case{"FLOOR(2.7)", "2"},
    Case{"FLOOR(-2.2)", "-3"},
    Case{"CEILING(2.2)", "3"},
    Case{"CEILING(5)", "5"},
    Case{"7 / 2", "3"},
    Case{"7.0 / 2", "3.5"},
    Case{"SIGN(-4)", "-1"}));

INSTANTIATE_TEST_SUITE_P(Dates, Expression, ::testing::Values(
    Case{"CONVERT(VARCHAR(10), DATEADD(D, -1, DATEADD(M, 1, '2026/02' + '/01')), 111)", "2026/02/28"},
    Case{"DATEADD(DD, 1, '2026/12/31')", "2027-01-01 00:00:00.000"},
    Case{"DATEADD(MONTH, 1, '2026-01-31')", "2026-02-28 00:00:00.000"},
    Case{"DATEADD(MM, -1, '2024/03/31')", "2024-02-29 00:00:00.000"},
    Case{"DATEADD(YEAR, 1, '2024-02-29')", "2025-02-28 00:00:00.000"},
    Case{"DATEADD(Q, 1, '2026/11/30')", "2027-02-28 00:00:00.000"},
    Case{"DATEADD(WK, 2, '2026/12/05')", "2026-12-19 00:00:00.000"},
    Case{"DATEADD(HH, 10, GETDATE())", "2026-12-06 00:30:15.250"},
    Case{"DATEADD(MI, -31, '2026-12-05 00:30:00')", "2026-12-04 23:59:00.000"},
    Case{"DATEADD(SS, 45, GETDATE())", "2026-12-05 14:31:00.250"},
    Case{"DATEADD(D, 1, 20261231)", "2027-01-01 00:00:00.000"},
    Case{"DATEADD(D, 1, NULL)", "NULL"},
    Case{"DATEDIFF(DAY, '2026/12/31 23:59', '2027/01/01 00:01')", "1"},
    Case{"DATEDIFF(YEAR, '2026-12-31', '2027-01-01')", "1"},
    Case{"DATEDIFF(MONTH, '2026/01/31', '2026/02/01')", "1"},
    Case{"DATEDIFF(M, '2026/03/15', '2026/01/20')", "-2"},
    Case{"DATEDIFF(QQ, '2026/03/31', '2026/04/01')", "1"},
    Case{"DATEDIFF(WEEK, '2026/12/05', '2026/12/06')", "1"},
    Case{"DATEDIFF(WEEK, '2026/12/06', '2026/12/12')", "0"},
    Case{"DATEDIFF(HOUR, '2026-12-05 10:59:59', '2026-12-05 11:00:00')", "1"},
    Case{"DATEDIFF(MINUTE, '2026-12-05 10:00:59', '2026-12-05 10:01:00')", "1"},
    Case{"DATEDIFF(SECOND, '2026-12-05 10:00:00.900', '2026-12-05 10:00:01.100')", "1"},
    Case{"DATEDIFF(D, '2026/12/01', GETDATE())", "4"},
    Case{"DATEPART(YEAR, GETDATE())", "2026"},
    Case{"DATEPART(QUARTER, '2026/05/01')", "2"},
    Case{"DATEPART(DW, '2026/12/05')", "7"},
    Case{"DATEPART(WEEKDAY, '2026/12/06')", "1"},
    Case{"DATEPART(DY, '2026/02/01')", "32"},
    Case{"DATEPART(WK, '2026/01/03')", "1"},
    Case{"DATEPART(WK, '2026/01/04')", "2"},
    Case{"DATEPART(HH, GETDATE())", "14"},
    Case{"DATEPART(MS, GETDATE())", "250"},
    Case{"YEAR('2026/12/05')", "2026"},
    Case{"MONTH(GETDATE())", "12"},
    Case{"DAY('2026-12-05 10:00:00.000')", "5"},
    Case{"YEAR(0)", "1900"}));

TEST_F(SqlDb, ClockMovesBetweenStatements)
{
    EXPECT_EQ(value("CONVERT(CHAR(10), GETDATE(), 111)"), "2026/12/05");
    platform::Clock::set(QDateTime(QDate(2027, 1, 2), QTime(8, 0)));
    EXPECT_EQ(value("CONVERT(CHAR(10), GETDATE(), 111)"), "2027/01/02");
}

// Errors the source database raises at run time are errors of the database here, never wrong values.
TEST_F(SqlDb, RunTimeConversionErrors)
{
    for (const char* expression : {"'abc' + 1", "CONVERT(INT, 'x1')", "CONVERT(INT, '12.5')", "CONVERT(DATETIME, '2026/13/01')",
                                   "CONVERT(DECIMAL(10,2), 'abc')", "SUBSTRING('abc', 1, -1)", "LEFT('abc', -1)",
                                   "DATEADD(D, 1, 'tomorrow')", "CONVERT(VARCHAR(2), 123.5)", "ROUND('x', 1)"})
        EXPECT_NE(runError(std::string("SELECT ") + expression), "") << expression;
}

TEST_F(SqlDb, UserFunctionsKeepTheirNameWithoutOwner)
{
    if (onServer()) {
        connection->execNative("CREATE FUNCTION magam_date(text, text) RETURNS text LANGUAGE sql AS $$ SELECT $1 || '!' $$");
    } else {
        sqlite3_create_function_v2(
            db, "MAGAM_DATE", 2, SQLITE_UTF8, nullptr,
            [](sqlite3_context* ctx, int, sqlite3_value** argv) {
                std::string s = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
                sqlite3_result_text(ctx, (s + "!").c_str(), -1, SQLITE_TRANSIENT);
            },
            nullptr, nullptr, nullptr);
    }
    EXPECT_EQ(value("LEFT(DBO.MAGAM_DATE('2026/12/05', '0001'), 7)"), "2026/12");
    EXPECT_EQ(value("dbo.magam_date('a', 'b')"), "a!");
}

TEST_F(SqlDb, IdentityAndRowCount)
{
    run("CREATE TABLE T (ID INT IDENTITY(1,1) PRIMARY KEY, V VARCHAR(10)) INSERT INTO T (V) VALUES ('a') INSERT INTO T (V) VALUES ('b')");
    EXPECT_EQ(value("SCOPE_IDENTITY()"), "2");
    EXPECT_EQ(value("@@IDENTITY"), "2");
    run("UPDATE T SET V = 'c'");
    EXPECT_EQ(value("@@ROWCOUNT"), "2");
}

} // namespace
} // namespace db::sql::testing

// Functions and operators of the source dialect, evaluated by the database after translation. The
// clock stands at 2026-12-05 14:30:15.250 (see SqlDb).
#include "translator_support.h"

namespace db::sql::testing {
namespace {

// The expected value is the text form of the result, and NULL is written as the word NULL.
struct ExpressionCase {
    const char* expression;
    const char* expected;
};

// Names a failing case by its expression instead of the bytes of the struct.
void PrintTo(const ExpressionCase& c, std::ostream* os) { *os << c.expression; }

// SqlDb is already a GoogleTest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base. Each case gets a fixture object of its own.
class Expression : public SqlDb, public ::testing::WithParamInterface<ExpressionCase> {};

// What the server does not give as the source database does yet: a point in time moved by days
// with `+`.
TEST_P(Expression, HasTheSourceDatabasesValue)
{
    // Texts are compared, so the form of a number counts as well as its value:
    // CONVERT(DECIMAL(10,2), 7) must give "7", not "7.00".
    EXPECT_EQ(value(GetParam().expression), GetParam().expected) << GetParam().expression;
}

// The meaning of + depends on its operands. Two texts are joined, a number on either side makes it
// an addition ('12' + 3 is 15, and '' counts as 0), and NULL wins over both. A point in time plus
// a number moves by days, so 0.5 is twelve hours: 14:30:15.250 becomes 02:30:15.250 on the next
// day. The sum is a point in time again, which CONVERT(DATETIME, '2026/12/01') + 2 + 1 needs to
// reach December 4.
INSTANTIATE_TEST_SUITE_P(Plus, Expression, ::testing::Values(
    ExpressionCase{"'AB' + 'CD'", "ABCD"},
    ExpressionCase{"1 + 2", "3"},
    ExpressionCase{"1.5 + 2", "3.5"},
    ExpressionCase{"NULL + 'x'", "NULL"},
    ExpressionCase{"'x' + NULL", "NULL"},
    ExpressionCase{"'12' + 3", "15"},
    ExpressionCase{"3 + ' 12 '", "15"},
    ExpressionCase{"'1.5' + 1", "2.5"},
    ExpressionCase{"'' + 5", "5"},
    ExpressionCase{"CONVERT(VARCHAR(3), 7) + '(' + 'KG' + ')'", "7(KG)"},
    ExpressionCase{"-1 + -2", "-3"},
    ExpressionCase{"2 * 3 + 4", "10"},
    ExpressionCase{"2 * (3 + 4)", "14"},
    ExpressionCase{"10 - 2 - 3", "5"},
    ExpressionCase{"10 - (2 - 3)", "11"},
    ExpressionCase{"GETDATE() + 1", "2026-12-06 14:30:15.250"},
    ExpressionCase{"1 + GETDATE()", "2026-12-06 14:30:15.250"},
    ExpressionCase{"GETDATE() + 0.5", "2026-12-06 02:30:15.250"},
    ExpressionCase{"CONVERT(DATETIME, '2026/12/01') + 2 + 1", "2026-12-04 00:00:00.000"},
    ExpressionCase{"DATEADD(DAY, 1, '2026/12/30') + 2", "2027-01-02 00:00:00.000"},
    ExpressionCase{"'D' + CONVERT(VARCHAR(10), GETDATE() + 1, 111)", "D2026/12/06"},
    ExpressionCase{"ISNULL(NULL, 'a') + 'b'", "ab"}));

// The length in the type cuts the styled text, so style 111 in CHAR(7) leaves "2026/12". Text that
// is too long is cut and an integer that is too long becomes "*", while CHAR pads with blanks.
// Lengths count characters, not bytes, as the Korean case shows. Decimals round half away from
// zero on their decimal digits: 2.675 must give 2.68 although the nearest double lies slightly
// below it. A decimal stays a decimal even when it prints as a whole number, so NUMERIC 7 / 2 is
// 3.5. An empty text converts to 0 or to 1900-01-01.
INSTANTIATE_TEST_SUITE_P(Convert, Expression, ::testing::Values(
    ExpressionCase{"GETDATE()", "2026-12-05 14:30:15.250"},
    ExpressionCase{"CURRENT_TIMESTAMP", "2026-12-05 14:30:15.250"},
    ExpressionCase{"CONVERT(CHAR(10), GETDATE(), 111)", "2026/12/05"},
    ExpressionCase{"CONVERT(CHAR(7), GETDATE(), 111)", "2026/12"},
    ExpressionCase{"CONVERT(VARCHAR(10), GETDATE(), 23)", "2026-12-05"},
    ExpressionCase{"CONVERT(VARCHAR(10), GETDATE(), 102)", "2026.12.05"},
    ExpressionCase{"CONVERT(VARCHAR(8), GETDATE(), 108)", "14:30:15"},
    ExpressionCase{"CONVERT(VARCHAR(8), GETDATE(), 112)", "20261205"},
    ExpressionCase{"convert(varchar(6), getdate(), 112 )", "202612"},
    ExpressionCase{"CONVERT(VARCHAR(19), GETDATE(), 120)", "2026-12-05 14:30:15"},
    ExpressionCase{"CONVERT(VARCHAR(23), GETDATE(), 121)", "2026-12-05 14:30:15.250"},
    ExpressionCase{"CONVERT(VARCHAR(25), GETDATE(), 126)", "2026-12-05T14:30:15.250"},
    ExpressionCase{"CONVERT(VARCHAR(25), '2026-01-02 03:04:05.000', 126)", "2026-01-02T03:04:05"},
    ExpressionCase{"CONVERT(VARCHAR(10), '2026/01/31', 111)", "2026/01/31"},
    ExpressionCase{"CONVERT(VARCHAR(10), '2026-01-31 10:00:00.000', 112)", "20260131"},
    ExpressionCase{"CONVERT(CHAR(12), 'AB')", "AB          "},
    ExpressionCase{"CONVERT(VARCHAR(3), 'ABCDE')", "ABC"},
    ExpressionCase{"CONVERT(VARCHAR(2), N'한글날')", "한글"},
    ExpressionCase{"CONVERT(VARCHAR, 'not a date', 111)", "not a date"},
    ExpressionCase{"CONVERT(VARCHAR(3), 180)", "180"},
    ExpressionCase{"CONVERT(VARCHAR(2), 180)", "*"},
    ExpressionCase{"CONVERT(CHAR(5), 12.5)", "12.5 "},
    ExpressionCase{"LTRIM(RTRIM(CONVERT(CHAR(10), 12.0)))", "12"},
    ExpressionCase{"CONVERT(INT, '42')", "42"},
    ExpressionCase{"CONVERT(INT, ' 42 ')", "42"},
    ExpressionCase{"CONVERT(INT, '')", "0"},
    ExpressionCase{"CONVERT(INT, 12.9)", "12"},
    ExpressionCase{"CONVERT(INT, -12.9)", "-12"},
    ExpressionCase{"CONVERT(DECIMAL(10,2), 2.675)", "2.68"},
    ExpressionCase{"CONVERT(DECIMAL(10, 2), '1.005')", "1.01"},
    ExpressionCase{"CONVERT(DECIMAL(5,0), 2.5)", "3"},
    ExpressionCase{"CONVERT(NUMERIC(10,1), -0.25)", "-0.3"},
    ExpressionCase{"CONVERT(DECIMAL(10,2), 7)", "7"},
    ExpressionCase{"CONVERT(NUMERIC(10,2), 7) / 2", "3.5"},
    ExpressionCase{"CAST('10' AS NUMERIC(10,2)) / 4", "2.5"},
    ExpressionCase{"CONVERT(FLOAT, '1.25')", "1.25"},
    ExpressionCase{"CONVERT(MONEY, 1.23456)", "1.2346"},
    ExpressionCase{"CONVERT(DATETIME, '2026/03/01')", "2026-03-01 00:00:00.000"},
    ExpressionCase{"CONVERT(DATETIME, '20260301')", "2026-03-01 00:00:00.000"},
    ExpressionCase{"CONVERT(DATETIME, '2026-03-01 08:09:10')", "2026-03-01 08:09:10.000"},
    ExpressionCase{"CONVERT(DATETIME, '')", "1900-01-01 00:00:00.000"},
    ExpressionCase{"CONVERT(VARCHAR(10), CONVERT(DATETIME, '20260301'), 111)", "2026/03/01"},
    ExpressionCase{"CAST('12' AS INT) + 1", "13"},
    ExpressionCase{"CAST(3.14159 AS DECIMAL(6,3))", "3.142"},
    ExpressionCase{"CAST(42 AS VARCHAR(10)) + 'x'", "42x"},
    ExpressionCase{"CAST('2026/02/03' AS DATETIME)", "2026-02-03 00:00:00.000"},
    ExpressionCase{"CAST(NULL AS VARCHAR(10))", "NULL"},
    ExpressionCase{"ISNULL(NULL, 0)", "0"},
    ExpressionCase{"ISNULL('a', 'b')", "a"},
    ExpressionCase{"ISNULL(SUM(ISNULL(NULL, 0)), 0)", "0"},
    ExpressionCase{"NULLIF(1, 1)", "NULL"},
    ExpressionCase{"COALESCE(NULL, NULL, 'z')", "z"}));

// LEN ignores trailing blanks but not leading ones; DATALENGTH counts them, with two bytes for a
// Korean character and one for a Latin letter. SUBSTRING applies its length from the given start
// even before the text: start -1 with length 3 covers positions -1, 0 and 1, so only "a" is left.
// CHARINDEX and REPLACE ignore case, and CHARINDEX with a start still counts from the beginning of
// the text. STR pads on the left, to ten characters by default, and fills the width with stars
// when the number does not fit.
INSTANTIATE_TEST_SUITE_P(Text, Expression, ::testing::Values(
    ExpressionCase{"LEN('AB  ')", "2"},
    ExpressionCase{"LEN('  AB')", "4"},
    ExpressionCase{"LEN(N'한글 ')", "2"},
    ExpressionCase{"LEN('')", "0"},
    ExpressionCase{"LEN(NULL)", "NULL"},
    ExpressionCase{"LEN(12345)", "5"},
    ExpressionCase{"DATALENGTH('AB  ')", "4"},
    ExpressionCase{"DATALENGTH(N'한글')", "4"},
    ExpressionCase{"DATALENGTH(N'가a')", "3"},
    ExpressionCase{"DATALENGTH(5)", "4"},
    ExpressionCase{"DATALENGTH(3000000000)", "8"},
    ExpressionCase{"DATALENGTH(2.5)", "8"},
    ExpressionCase{"DATALENGTH(NULL)", "NULL"},
    ExpressionCase{"CHARINDEX('b', 'abcb')", "2"},
    ExpressionCase{"CHARINDEX('B', 'abcb', 3)", "4"},
    ExpressionCase{"CHARINDEX('z', 'abc')", "0"},
    ExpressionCase{"CHARINDEX('글', N'한글')", "2"},
    ExpressionCase{"SUBSTRING('abcdef', 2, 3)", "bcd"},
    ExpressionCase{"SUBSTRING('abcdef', 0, 2)", "a"},
    ExpressionCase{"SUBSTRING('abcdef', -1, 3)", "a"},
    ExpressionCase{"SUBSTRING('abc', 5, 2)", ""},
    ExpressionCase{"SUBSTRING(N'가나다라', 2, 2)", "나다"},
    ExpressionCase{"SUBSTRING(CONVERT(CHAR(10), GETDATE(), 112), 1, 6) + '%'", "202612%"},
    ExpressionCase{"LEFT('2026/12/05', 7)", "2026/12"},
    ExpressionCase{"LEFT('ab', 5)", "ab"},
    ExpressionCase{"RIGHT('2026-12-05', 2)", "05"},
    ExpressionCase{"RIGHT(N'가나다', 2)", "나다"},
    ExpressionCase{"LEFT('2026-12-05', 4) + '/' + SUBSTRING('2026-12-05', 6, 2) + '/' + RIGHT('2026-12-05', 2)", "2026/12/05"},
    ExpressionCase{"'[' + LTRIM('  a  ') + ']'", "[a  ]"},
    // blanks only, or nothing, trim to an empty text, never to NULL
    ExpressionCase{"'[' + LTRIM('   ') + ']'", "[]"},
    ExpressionCase{"'[' + LTRIM(RTRIM('')) + ']'", "[]"},
    ExpressionCase{"'[' + RTRIM('  a  ') + ']'", "[  a]"},
    ExpressionCase{"REPLACE('12.00', '.00', '')", "12"},
    ExpressionCase{"REPLACE('aXbxc', 'x', '-')", "a-b-c"},
    ExpressionCase{"REPLACE(N'한글한글', N'글', 'A')", "한A한A"},
    ExpressionCase{"UPPER('abc') + LOWER('DEF')", "ABCdef"},
    ExpressionCase{"UPPER(N'việt')", "VIỆT"},
    ExpressionCase{"'[' + SPACE(3) + ']'", "[   ]"},
    ExpressionCase{"REPLICATE('ab', 3)", "ababab"},
    ExpressionCase{"REPLICATE('0', 4 - LEN('7')) + '7'", "0007"},
    ExpressionCase{"STR(123.456, 8, 2)", "  123.46"},
    ExpressionCase{"STR(5)", "         5"},
    ExpressionCase{"STR(123456, 3)", "***"},
    ExpressionCase{"CHAR(65) + NCHAR(66)", "AB"},
    ExpressionCase{"ASCII('A')", "65"},
    ExpressionCase{"ISNUMERIC('12.5')", "1"},
    ExpressionCase{"ISNUMERIC('12a')", "0"},
    ExpressionCase{"ISNUMERIC(NULL)", "0"}));

// ROUND goes half away from zero, so -2.5 gives -3. A negative place rounds left of the point,
// 1250 to 1300, and a third argument other than 0 cuts instead of rounding, 2.678 to 2.67. Two
// integers divide to an integer, so 7 / 2 is 3, while 7.0 / 2 keeps its fraction.
INSTANTIATE_TEST_SUITE_P(Numbers, Expression, ::testing::Values(
    ExpressionCase{"ABS(-3)", "3"},
    ExpressionCase{"ROUND(2.675, 2)", "2.68"},
    ExpressionCase{"ROUND(-2.5, 0)", "-3"},
    ExpressionCase{"ROUND(1234, -2)", "1200"},
    ExpressionCase{"ROUND(1250, -2)", "1300"},
    ExpressionCase{"ROUND(-1250, -2)", "-1300"},
    ExpressionCase{"ROUND(2.678, 2, 1)", "2.67"},
    ExpressionCase{"ROUND(NULL, 2)", "NULL"},
    ExpressionCase{"FLOOR(2.7)", "2"},
    ExpressionCase{"FLOOR(-2.2)", "-3"},
    ExpressionCase{"CEILING(2.2)", "3"},
    ExpressionCase{"CEILING(5)", "5"},
    ExpressionCase{"7 / 2", "3"},
    ExpressionCase{"7.0 / 2", "3.5"},
    ExpressionCase{"SIGN(-4)", "-1"}));

// DATEDIFF counts the boundaries crossed, not the time elapsed: two minutes across midnight are
// one day, and 0.2 seconds across a full second are one second. Weeks start on Sunday, so Saturday
// 2026/12/05 to the day after is one week and the following Sunday to Saturday is none. DATEADD by
// months, quarters or years falls back to the last day of a shorter month, January 31 to February
// 28. The number 20261231 is read as a date by its digits, whereas 0 in YEAR(0) is the day
// numbered zero, in 1900.
INSTANTIATE_TEST_SUITE_P(Dates, Expression, ::testing::Values(
    ExpressionCase{"CONVERT(VARCHAR(10), DATEADD(D, -1, DATEADD(M, 1, '2026/02' + '/01')), 111)", "2026/02/28"},
    ExpressionCase{"DATEADD(DD, 1, '2026/12/31')", "2027-01-01 00:00:00.000"},
    ExpressionCase{"DATEADD(MONTH, 1, '2026-01-31')", "2026-02-28 00:00:00.000"},
    ExpressionCase{"DATEADD(MM, -1, '2024/03/31')", "2024-02-29 00:00:00.000"},
    ExpressionCase{"DATEADD(YEAR, 1, '2024-02-29')", "2025-02-28 00:00:00.000"},
    ExpressionCase{"DATEADD(Q, 1, '2026/11/30')", "2027-02-28 00:00:00.000"},
    ExpressionCase{"DATEADD(WK, 2, '2026/12/05')", "2026-12-19 00:00:00.000"},
    ExpressionCase{"DATEADD(HH, 10, GETDATE())", "2026-12-06 00:30:15.250"},
    ExpressionCase{"DATEADD(MI, -31, '2026-12-05 00:30:00')", "2026-12-04 23:59:00.000"},
    ExpressionCase{"DATEADD(SS, 45, GETDATE())", "2026-12-05 14:31:00.250"},
    ExpressionCase{"DATEADD(D, 1, 20261231)", "2027-01-01 00:00:00.000"},
    ExpressionCase{"DATEADD(D, 1, NULL)", "NULL"},
    ExpressionCase{"DATEDIFF(DAY, '2026/12/31 23:59', '2027/01/01 00:01')", "1"},
    ExpressionCase{"DATEDIFF(YEAR, '2026-12-31', '2027-01-01')", "1"},
    ExpressionCase{"DATEDIFF(MONTH, '2026/01/31', '2026/02/01')", "1"},
    ExpressionCase{"DATEDIFF(M, '2026/03/15', '2026/01/20')", "-2"},
    ExpressionCase{"DATEDIFF(QQ, '2026/03/31', '2026/04/01')", "1"},
    ExpressionCase{"DATEDIFF(WEEK, '2026/12/05', '2026/12/06')", "1"},
    ExpressionCase{"DATEDIFF(WEEK, '2026/12/06', '2026/12/12')", "0"},
    ExpressionCase{"DATEDIFF(HOUR, '2026-12-05 10:59:59', '2026-12-05 11:00:00')", "1"},
    ExpressionCase{"DATEDIFF(MINUTE, '2026-12-05 10:00:59', '2026-12-05 10:01:00')", "1"},
    ExpressionCase{"DATEDIFF(SECOND, '2026-12-05 10:00:00.900', '2026-12-05 10:00:01.100')", "1"},
    ExpressionCase{"DATEDIFF(D, '2026/12/01', GETDATE())", "4"},
    ExpressionCase{"DATEPART(YEAR, GETDATE())", "2026"},
    ExpressionCase{"DATEPART(QUARTER, '2026/05/01')", "2"},
    ExpressionCase{"DATEPART(DW, '2026/12/05')", "7"},
    ExpressionCase{"DATEPART(WEEKDAY, '2026/12/06')", "1"},
    ExpressionCase{"DATEPART(DY, '2026/02/01')", "32"},
    ExpressionCase{"DATEPART(WK, '2026/01/03')", "1"},
    ExpressionCase{"DATEPART(WK, '2026/01/04')", "2"},
    ExpressionCase{"DATEPART(HH, GETDATE())", "14"},
    ExpressionCase{"DATEPART(MS, GETDATE())", "250"},
    ExpressionCase{"YEAR('2026/12/05')", "2026"},
    ExpressionCase{"MONTH(GETDATE())", "12"},
    ExpressionCase{"DAY('2026-12-05 10:00:00.000')", "5"},
    ExpressionCase{"YEAR(0)", "1900"}));

TEST_F(SqlDb, ClockMovesBetweenStatements)
{
    EXPECT_EQ(value("CONVERT(CHAR(10), GETDATE(), 111)"), "2026/12/05");
    // Moves the clock on the connection that has already evaluated GETDATE(). A value kept from
    // the first statement would still show 2026/12/05 below.
    platform::Clock::set(QDateTime(QDate(2027, 1, 2), QTime(8, 0)));
    EXPECT_EQ(value("CONVERT(CHAR(10), GETDATE(), 111)"), "2027/01/02");
}

// Errors the source database raises at run time are errors of the database here, never wrong values.
TEST_F(SqlDb, RunTimeConversionErrors)
{
    // Several of these differ little from expressions that work. The number 12.9 converts to INT
    // but the text '12.5' does not, and the integer 180 in VARCHAR(2) becomes "*" while the
    // decimal 123.5 is an error. Only the presence of an error is checked, not its wording.
    for (const char* expression : {"'abc' + 1", "CONVERT(INT, 'x1')", "CONVERT(INT, '12.5')", "CONVERT(DATETIME, '2026/13/01')",
                                   "CONVERT(DECIMAL(10,2), 'abc')", "SUBSTRING('abc', 1, -1)", "LEFT('abc', -1)",
                                   "DATEADD(D, 1, 'tomorrow')", "CONVERT(VARCHAR(2), 123.5)", "ROUND('x', 1)"})
        EXPECT_NE(runError(std::string("SELECT ") + expression), "") << expression;
}

TEST_F(SqlDb, UserFunctionsKeepTheirNameWithoutOwner)
{
    // Both back ends get a function of the same behaviour, the first argument with "!" appended,
    // so the expectations below hold for either.
    if (onServer()) {
        connection->execNative("CREATE FUNCTION magam_date(text, text) RETURNS text LANGUAGE sql AS $$ SELECT $1 || '!' $$");
    } else {
        // SQLite matches function names without regard to case, so this one registration serves
        // both spellings used below. The 2 is the number of arguments; a call with another count
        // would not find the function.
        sqlite3_create_function_v2(
            db, "MAGAM_DATE", 2, SQLITE_UTF8, nullptr,
            [](sqlite3_context* ctx, int, sqlite3_value** argv) {
                std::string s = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
                // SQLITE_TRANSIENT makes SQLite copy the text at once. That is needed because the
                // joined string is a temporary, gone at the end of this statement.
                sqlite3_result_text(ctx, (s + "!").c_str(), -1, SQLITE_TRANSIENT);
            },
            nullptr, nullptr, nullptr);
    }
    // The function returns "2026/12/05!" and LEFT keeps seven characters, which also shows that
    // the owner is dropped inside another call. The next line covers the lower-case spelling.
    EXPECT_EQ(value("LEFT(DBO.MAGAM_DATE('2026/12/05', '0001'), 7)"), "2026/12");
    EXPECT_EQ(value("dbo.magam_date('a', 'b')"), "a!");
}

TEST_F(SqlDb, IdentityAndRowCount)
{
    // The two inserts leave out ID, so the column numbers them 1 and 2, and both identity
    // functions must report 2, the latest one.
    run("CREATE TABLE T (ID INT IDENTITY(1,1) PRIMARY KEY, V VARCHAR(10)) INSERT INTO T (V) VALUES ('a') INSERT INTO T (V) VALUES ('b')");
    EXPECT_EQ(value("SCOPE_IDENTITY()"), "2");
    EXPECT_EQ(value("@@IDENTITY"), "2");
    run("UPDATE T SET V = 'c'");
    // The UPDATE has no WHERE and touches both rows. The count is asked for directly afterwards,
    // as it belongs to the statement before.
    EXPECT_EQ(value("@@ROWCOUNT"), "2");
}

} // namespace
} // namespace db::sql::testing

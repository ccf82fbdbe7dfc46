// Text the translator cannot run fails as a whole, with a message that names the construct and
// where it stands.
#include "translator_support.h"

namespace db::sql::testing {
namespace {

struct Case {
    const char* source;
    const char* message; // expected part of the message, position included
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.source; }

class Rejected : public ::testing::TestWithParam<Case> {};

TEST_P(Rejected, NamesTheConstructAndItsPosition)
{
    try {
        translate(GetParam().source);
        FAIL() << "translated: " << GetParam().source;
    } catch (const TranslateError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Lexical, Rejected, ::testing::Values(
    Case{"SELECT 'abc FROM T", "unterminated text literal at line 1, column 8"},
    Case{"SELECT N'abc", "unterminated text literal at line 1, column 8"},
    Case{"SELECT 1 /* note", "unterminated comment at line 1, column 10"},
    Case{"SELECT 1 /* a /* b */", "unterminated comment"},
    Case{"SELECT [PO_NO FROM T", "unterminated bracketed name at line 1, column 8"},
    Case{"SELECT \"PO_NO FROM T", "unterminated quoted name"},
    Case{"SELECT 1 $ 2", "unexpected character '$' at line 1, column 10"},
    Case{"SELECT 1 ? 2", "unexpected '?' at line 1, column 10"},
    Case{"SELECT 0x1F", "binary literal"}));

INSTANTIATE_TEST_SUITE_P(Structure, Rejected, ::testing::Values(
    Case{"SELECT (1 + 2 FROM T", "unbalanced parentheses: '(' is not closed at line 1, column 8"},
    Case{"SELECT ISNULL(A, 0 FROM T)", "expected ')' near 'FROM' at line 1, column 20"},
    Case{"SELECT ISNULL((A, 0) FROM T", "'(' is not closed at line 1, column 14"},
    Case{"SELECT A FROM T WHERE (A = 1", "'(' is not closed at line 1, column 23"},
    Case{"SELECT A) FROM T", "unbalanced parentheses: ')' has no matching '(' at line 1, column 9"},
    Case{"SELECT A FROM T\n WHERE A = 1)", "')' has no matching '(' at line 2, column 13"},
    Case{"SELECT CASE WHEN A = 1 THEN 2 FROM T", "CASE without END"},
    Case{"SELECT A FROM", "expected a name at the end of the text"},
    Case{"SELECT A FROM T WHERE", "expected an expression at the end of the text"},
    Case{"SELECT A, FROM T", "expected an expression near 'FROM'"},
    Case{"SELECT A FROM T JOIN U", "expected ON"},
    Case{"INSERT INTO T", "expected VALUES or SELECT"},
    Case{"UPDATE T SET A", "expected '=' in SET"},
    Case{"SELECT DATEADD(XX, 1, A)", "expected a date part"},
    Case{"SELECT TOP PO_NO FROM T", "expected a number after TOP"}));

INSTANTIATE_TEST_SUITE_P(Unsupported, Rejected, ::testing::Values(
    Case{"MERGE INTO T USING U ON 1 = 1", "MERGE is not supported at line 1, column 1"},
    Case{"SELECT * FROM T CROSS APPLY F(T.A)", "CROSS APPLY is not supported"},
    Case{"SELECT TOP 10 PERCENT A FROM T", "TOP ... PERCENT is not supported"},
    Case{"SELECT TOP 1 WITH TIES A FROM T ORDER BY A", "WITH TIES"},
    Case{"SELECT A FROM T FOR XML AUTO", "FOR XML is not supported"},
    Case{"SELECT A FROM T OPTION (MAXDOP 1)", "OPTION"},
    Case{"SELECT A FROM T GROUP BY A WITH ROLLUP", "ROLLUP"},
    Case{"SELECT STUFF(A, 1, 1, '') FROM T", "function STUFF is not supported"},
    Case{"SELECT DATENAME(MONTH, A) FROM T", "DATENAME"},
    Case{"SELECT CONVERT(UNIQUEIDENTIFIER, A) FROM T", "conversion to UNIQUEIDENTIFIER"},
    Case{"SELECT A FROM T WHERE A > ALL (SELECT B FROM U)", "ALL (subquery)"},
    Case{"SELECT A FROM INFORMATION_SCHEMA.TABLES", "INFORMATION_SCHEMA.TABLES is not supported"},
    Case{"SELECT A FROM sys.objects", "sys.objects"},
    Case{"INSERT INTO T EXEC P", "INSERT ... EXEC"},
    Case{"UPDATE T SET A = 1 OUTPUT inserted.A", "OUTPUT"},
    Case{"CREATE PROCEDURE P AS SELECT 1", "CREATE PROCEDURE"},
    Case{"SELECT * FROM OPENQUERY(S, 'x')", "OPENQUERY"},
    Case{"SELECT A INTO #X FROM T UNION SELECT (SELECT B INTO #Y FROM U)", "INTO inside another statement"},
    Case{"SELECT * FROM (SELECT A FROM T) X(B)", "column names after a derived table"}));

TEST(TranslatorLimits, DeepNestingFailsCleanly)
{
    std::string deep = "SELECT " + std::string(5000, '(') + "1" + std::string(5000, ')');
    EXPECT_THROW(translate(deep), TranslateError);
    std::string minus = "SELECT " + std::string(5000, '-') + "1";
    EXPECT_THROW(translate(minus), TranslateError);
    std::string nots = "SELECT 1 WHERE " + [] {
        std::string s;
        for (int k = 0; k < 5000; ++k) s += "NOT ";
        return s;
    }() + "1 = 1";
    EXPECT_THROW(translate(nots), TranslateError);
}

// A long flat condition stays flat: SQLite's parser has a bounded stack.
TEST_F(SqlDb, LongConditionsRun)
{
    std::string sql = "SELECT COUNT(*) FROM (SELECT 1 AS A) X WHERE 1 = 1";
    for (int k = 0; k < 500; ++k) sql += " AND A = 1 OR A = " + std::to_string(k + 2);
    std::string concat = "SELECT 'x'";
    for (int k = 0; k < 500; ++k) concat += " + 'y' + CONVERT(VARCHAR(3), " + std::to_string(k) + ")";
    EXPECT_EQ(run(sql), (Rows{"1"}));
    EXPECT_EQ(run(concat).size(), 1u);
}

} // namespace
} // namespace db::sql::testing

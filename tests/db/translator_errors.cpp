// Text the translator cannot run fails as a whole, with a message that names the construct and
// where it stands.
#include "translator_support.h"

namespace db::sql::testing {
namespace {

// A case pairs a text that must not translate with a fragment of the expected error. The fragment
// is searched for inside the message, so a case may pin the construct alone, as "unterminated
// comment" does, or the line and column as well.
struct RejectionCase {
    const char* source;
    const char* message; // expected part of the message, position included
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// RejectionCase. Without it a failing case would be shown as the raw bytes of two pointers instead
// of the SQL text.
void PrintTo(const RejectionCase& c, std::ostream* os) { *os << c.source; }

// Translation alone needs no database, so these cases run without the SqlDb fixture.
class Rejected : public ::testing::TestWithParam<RejectionCase> {};

TEST_P(Rejected, NamesTheConstructAndItsPosition)
{
    try {
        // A normal return falls through to FAIL, so accepting the text fails the case. An
        // exception of another type is not caught below, and GoogleTest reports it as a failure
        // too.
        translate(GetParam().source);
        FAIL() << "translated: " << GetParam().source;
    } catch (const TranslateError& e) {
        // The whole message is printed on a mismatch, because the bare comparison with npos would
        // not show what the translator said.
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Lexical, Rejected, ::testing::Values(
    RejectionCase{"SELECT 'abc FROM T", "unterminated text literal at line 1, column 8"},
    RejectionCase{"SELECT N'abc", "unterminated text literal at line 1, column 8"},
    RejectionCase{"SELECT 1 /* note", "unterminated comment at line 1, column 10"},
    RejectionCase{"SELECT 1 /* a /* b */", "unterminated comment"},
    RejectionCase{"SELECT [PO_NO FROM T", "unterminated bracketed name at line 1, column 8"},
    RejectionCase{"SELECT \"PO_NO FROM T", "unterminated quoted name"},
    RejectionCase{"SELECT 1 $ 2", "unexpected character '$' at line 1, column 10"},
    RejectionCase{"SELECT 1 ? 2", "unexpected '?' at line 1, column 10"},
    RejectionCase{"SELECT 0x1F", "binary literal"}));

// An unclosed parenthesis is reported where it opens and a surplus one where it stands. In
// "ISNULL((A, 0) FROM T" the only ')' closes the inner '(' at column 15, so the error names the
// outer one at column 14. In "ISNULL(A, 0 FROM T)" the parentheses do balance, so the complaint is
// about FROM at column 20 instead. The case with a line break shows that the column starts again
// on each line.
INSTANTIATE_TEST_SUITE_P(Structure, Rejected, ::testing::Values(
    RejectionCase{"SELECT (1 + 2 FROM T", "unbalanced parentheses: '(' is not closed at line 1, column 8"},
    RejectionCase{"SELECT ISNULL(A, 0 FROM T)", "expected ')' near 'FROM' at line 1, column 20"},
    RejectionCase{"SELECT ISNULL((A, 0) FROM T", "'(' is not closed at line 1, column 14"},
    RejectionCase{"SELECT A FROM T WHERE (A = 1", "'(' is not closed at line 1, column 23"},
    RejectionCase{"SELECT A) FROM T", "unbalanced parentheses: ')' has no matching '(' at line 1, column 9"},
    RejectionCase{"SELECT A FROM T\n WHERE A = 1)", "')' has no matching '(' at line 2, column 13"},
    RejectionCase{"SELECT CASE WHEN A = 1 THEN 2 FROM T", "CASE without END"},
    RejectionCase{"SELECT A FROM", "expected a name at the end of the text"},
    RejectionCase{"SELECT A FROM T WHERE", "expected an expression at the end of the text"},
    RejectionCase{"SELECT A, FROM T", "expected an expression near 'FROM'"},
    RejectionCase{"SELECT A FROM T JOIN U", "expected ON"},
    RejectionCase{"INSERT INTO T", "expected VALUES or SELECT"},
    RejectionCase{"UPDATE T SET A", "expected '=' in SET"},
    RejectionCase{"SELECT DATEADD(XX, 1, A)", "expected a date part"},
    RejectionCase{"SELECT TOP PO_NO FROM T", "expected a number after TOP"}));

// For UPDATE and DELETE the target may be an alias, and it is refused when it stands for a derived
// table or a function's rows, whether that source comes first in FROM or in a later JOIN. The
// position is that of the target after the verb, column 8 for "UPDATE A", not that of the alias in
// FROM.
INSTANTIATE_TEST_SUITE_P(Unsupported, Rejected, ::testing::Values(
    RejectionCase{"MERGE INTO T USING U ON 1 = 1", "MERGE is not supported at line 1, column 1"},
    RejectionCase{"SELECT * FROM T CROSS APPLY F(T.A)", "CROSS APPLY is not supported"},
    RejectionCase{"SELECT TOP 10 PERCENT A FROM T", "TOP ... PERCENT is not supported"},
    RejectionCase{"SELECT TOP 1 WITH TIES A FROM T ORDER BY A", "WITH TIES"},
    RejectionCase{"SELECT A FROM T FOR XML AUTO", "FOR XML is not supported"},
    RejectionCase{"SELECT A FROM T OPTION (MAXDOP 1)", "OPTION"},
    RejectionCase{"SELECT A FROM T GROUP BY A WITH ROLLUP", "ROLLUP"},
    RejectionCase{"SELECT STUFF(A, 1, 1, '') FROM T", "function STUFF is not supported"},
    RejectionCase{"SELECT DATENAME(MONTH, A) FROM T", "DATENAME"},
    RejectionCase{"SELECT CONVERT(UNIQUEIDENTIFIER, A) FROM T", "conversion to UNIQUEIDENTIFIER"},
    RejectionCase{"SELECT A FROM T WHERE A > ALL (SELECT B FROM U)", "ALL (subquery)"},
    RejectionCase{"SELECT A FROM INFORMATION_SCHEMA.TABLES", "INFORMATION_SCHEMA.TABLES is not supported"},
    RejectionCase{"SELECT A FROM sys.objects", "sys.objects"},
    RejectionCase{"INSERT INTO T EXEC P", "INSERT ... EXEC"},
    RejectionCase{"UPDATE T SET A = 1 OUTPUT inserted.A", "OUTPUT"},
    RejectionCase{"CREATE PROCEDURE P AS SELECT 1", "CREATE PROCEDURE"},
    RejectionCase{"SELECT * FROM OPENQUERY(S, 'x')", "OPENQUERY"},
    RejectionCase{"SELECT A INTO #X FROM T UNION SELECT (SELECT B INTO #Y FROM U)", "INTO inside another statement"},
    RejectionCase{"SELECT * FROM (SELECT A FROM T) X(B)", "column names after a derived table"},
    RejectionCase{"UPDATE A SET A.Q = 1 FROM (SELECT Q FROM T) A", "UPDATE of A, a derived table or a function's rows, is not supported at line 1, column 8"},
    RejectionCase{"UPDATE A SET Q = B.K FROM U B JOIN (SELECT Q FROM T) A ON A.Q = B.K", "UPDATE of A, a derived"},
    RejectionCase{"UPDATE F SET Q = 1 FROM dbo.FN(1) F", "UPDATE of F, a derived"},
    RejectionCase{"DELETE A FROM (SELECT Q FROM T) A", "DELETE of A, a derived table or a function's rows, is not supported"},
    RejectionCase{"DELETE A FROM T X JOIN (SELECT Q FROM U) A ON A.Q = X.Q", "DELETE of A, a derived"}));

// A generated batch of many statements costs each statement its own size, not the batch's.
TEST(TranslatorLimits, LongBatchesTakeMemoryByTheirStatements)
{
    std::string batch;
    // The counter makes each statement different, so the last step can be recognised by its value.
    // The statements are parted by a line break only, with no semicolon.
    for (int k = 0; k < 20000; ++k) batch += "INSERT INTO T (A, B) VALUES (" + std::to_string(k) + ", 'x')\n";
    const Batch b = translate(batch);
    // This has to be an ASSERT: with fewer steps the index 19999 below would read past the end of
    // the vector.
    ASSERT_EQ(b.steps.size(), 20000u);
    EXPECT_EQ(b.steps[19999].sql, "INSERT INTO T (A, B) VALUES (19999, 'x')");
    std::size_t reserved = 0;
    // Capacity is summed rather than size, since an oversized buffer does not show in the length
    // of the text. The batch is 808,890 bytes, so the steps together may hold about 2.4 MB; a
    // buffer of batch size for each step would come to some 16 GB.
    for (const Step& s : b.steps) reserved += s.sql.capacity();
    EXPECT_LT(reserved, 3 * batch.size());
}

TEST(TranslatorLimits, DeepNestingFailsCleanly)
{
    // The parentheses balance, so only the depth can make this text fail. Recursion without a
    // bound could exhaust the stack and end the test process, which no EXPECT_THROW can catch.
    std::string deep = "SELECT " + std::string(5000, '(') + "1" + std::string(5000, ')');
    EXPECT_THROW(translate(deep), TranslateError);
    std::string minus = "SELECT " + std::string(5000, '-') + "1";
    EXPECT_THROW(translate(minus), TranslateError);
    // The blank after each NOT keeps the words apart; run together they would read as one long
    // name.
    std::string nots = "SELECT 1 WHERE " + [] {
        std::string s;
        for (int k = 0; k < 5000; ++k) s += "NOT ";
        return s;
    }() + "1 = 1";
    EXPECT_THROW(translate(nots), TranslateError);
}

// Builds the long inputs below. The count must not be negative, because the cast to size_t would
// turn it into a huge reservation; zero gives an empty text.
std::string repeated(std::string_view piece, int times)
{
    std::string s;
    s.reserve(piece.size() * std::size_t(times));
    for (int k = 0; k < times; ++k) s += piece;
    return s;
}

// Nesting beyond SQLite's own limit is refused with its reason, whatever builds it; 500 levels
// still translate.
TEST(TranslatorLimits, NestingDeeperThanTheLimitIsRefused)
{
    // Depth comes from two kinds of text. Parentheses, calls, subqueries and CASE nest visibly,
    // while chains nest without any bracket: 1 - 1 - 1 means ((1 - 1) - 1), so each further
    // operator, COLLATE or JOIN puts the earlier ones a level deeper. The last entry has exactly
    // 1000 CASEs and must still be refused, so levels are counted beyond one for each CASE.
    const std::vector<std::string> tooDeep = {
        "SELECT " + repeated("(", 40000) + "1" + repeated(")", 40000),
        "SELECT " + repeated("ABS(", 2000) + "1" + repeated(")", 2000),
        "SELECT 1 WHERE " + repeated("(A = 1 OR ", 2000) + "A = 2" + repeated(")", 2000),
        "SELECT 1 WHERE A IN " + repeated("(SELECT A FROM T WHERE A IN ", 1500) + "(1)" + repeated(")", 1500),
        "SELECT 1" + repeated(" - 1", 40000),
        "SELECT 1" + repeated(" * 2", 40000),
        "SELECT 1 WHERE A" + repeated(" = 1", 40000),
        "SELECT A" + repeated(" COLLATE NOCASE", 40000) + " FROM T",
        "SELECT 1 FROM T" + repeated(" JOIN T ON 1 = 1", 40000),
        "SELECT " + repeated("CASE WHEN 1 = 1 THEN ", 1000) + "1" + repeated(" END", 1000),
    };
    for (const std::string& sql : tooDeep) {
        // EXPECT_THROW cannot look at the message, hence the explicit try. ADD_FAILURE does not
        // leave the test, so the remaining shapes are still checked after one of them translates.
        try {
            translate(sql);
            // Some of these texts are hundreds of thousands of characters long, so only the
            // beginning is printed.
            ADD_FAILURE() << "translated: " << sql.substr(0, 60);
        } catch (const TranslateError& e) {
            // The reason is checked, not just the exception type; a text refused as a plain syntax
            // error does not count.
            EXPECT_NE(std::string(e.what()).find("nested too deeply (more than 1000 levels)"), std::string::npos)
                << e.what();
        }
    }
    // These fix how much a construct may cost against the limit of 1000. With 500 pairs of
    // parentheses, two levels a pair still fit, while three would make 1500 and be refused. The
    // 300 subqueries leave room for three levels each.
    const std::vector<std::string> deepEnough = {
        "SELECT " + repeated("(", 500) + "1" + repeated(")", 500),
        "SELECT " + repeated("ABS(", 500) + "1" + repeated(")", 500),
        "SELECT 1 WHERE " + repeated("(A = 1 OR ", 500) + "A = 2" + repeated(")", 500),
        "SELECT 1 WHERE A IN " + repeated("(SELECT A FROM T WHERE A IN ", 300) + "(1)" + repeated(")", 300),
        "SELECT 1" + repeated(" - 1", 500),
    };
    for (const std::string& sql : deepEnough) EXPECT_NO_THROW(translate(sql)) << sql.substr(0, 60);
}

// Conditions generated from long lists run however many terms they have (SQLite refuses a tree
// deeper than 1000): AND and OR chains stay shallow, and + is one call per hundred terms. The
// 40,000 terms that once crashed the generator translate; SQLite is slow to plan that many.
TEST_F(SqlDb, LongListsOfConditionsRun)
{
    // A list of 3000 terms compares A with 0 to 2999, so 2999 meets only the very last term, and
    // -1 and 5000 meet none. The OR chain of equalities therefore counts one row and the AND chain
    // of inequalities the other two; a lost last term would change both counts.
    run("CREATE TABLE T (A INT) INSERT INTO T VALUES (-1) INSERT INTO T VALUES (2999) INSERT INTO T VALUES (5000)");
    // Builds a flat chain without parentheses: OR, = and 3 give "A = 0 OR A = 1 OR A = 2".
    auto list = [](const char* op, const char* comparison, int terms) {
        std::string s = std::string("A ") + comparison + " 0";
        for (int k = 1; k < terms; ++k) s += std::string(" ") + op + " A " + comparison + " " + std::to_string(k);
        return s;
    };
    EXPECT_EQ(run("SELECT COUNT(*) FROM T WHERE " + list("OR", "=", 3000)), (Rows{"1"}));
    EXPECT_EQ(run("SELECT COUNT(*) FROM T WHERE " + list("AND", "<>", 3000)), (Rows{"2"}));
    // AND binds tighter than OR, as written: only A = 0 meets the last term.
    EXPECT_EQ(run("SELECT COUNT(*) FROM T WHERE " + list("OR", "=", 3000) + " AND A = 0"), (Rows{"0"}));
    // A chain of + must work at a length where the chains of - and * above are refused, so the two
    // may not share one way of building the tree.
    EXPECT_EQ(run("SELECT 0" + repeated(" + 1", 3000)), (Rows{"3000"}));
    // This one is translated but not run. Finding the last term, 39999, in the output shows that
    // nothing was dropped from the end of the list.
    const Batch big = translate("SELECT A FROM T WHERE " + list("OR", "=", 40000));
    EXPECT_NE(big.steps.at(0).sql.find("A = 39999)"), std::string::npos);
}

// A long flat condition stays flat: SQLite's parser has a bounded stack.
TEST_F(SqlDb, LongConditionsRun)
{
    std::string sql = "SELECT COUNT(*) FROM (SELECT 1 AS A) X WHERE 1 = 1";
    // Each round closes one AND group and opens the next: 1 = 1 AND A = 1 OR A = 2 AND A = 1 OR A
    // = 3 and so on. With A = 1 the first group is true, so the single row is counted.
    for (int k = 0; k < 500; ++k) sql += " AND A = 1 OR A = " + std::to_string(k + 2);
    std::string concat = "SELECT 'x'";
    // The numbers stop at 499 and so fit VARCHAR(3); an integer that is too long would turn into
    // "*". The chain has 1001 terms, and the check below looks only at the number of rows.
    for (int k = 0; k < 500; ++k) concat += " + 'y' + CONVERT(VARCHAR(3), " + std::to_string(k) + ")";
    EXPECT_EQ(run(sql), (Rows{"1"}));
    EXPECT_EQ(run(concat).size(), 1u);
}

} // namespace
} // namespace db::sql::testing

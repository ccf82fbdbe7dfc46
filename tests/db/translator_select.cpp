// Queries that need no change or only a local one: joins, grouping, compound selects, TOP,
// names, literals and hints. Each case runs on real rows and compares the result.
#include "translator_support.h"

namespace db::sql::testing {
namespace {

// Each test hands text of the source dialect to run(), which translates it, executes it on the
// test's own database and returns the last result as lines of text to compare with the expected
// rows. SetUp fills two small tables afresh for each test and each parameter, so a case that
// deletes or inserts cannot disturb another. Single queries are listed as parameters of two
// suites, one general and one for TOP; what needs several statements, such as temporary tables or
// names resolved to an attached database, has a test body of its own.
class SelectTest : public SqlDb {
protected:
    void SetUp() override
    {
        // The base goes first: it opens the database and chooses the dialect in `options`, and the
        // run() below needs both.
        SqlDb::SetUp();
        // The rows are chosen for their gaps: P4's COM_CODE '0009' has no row in TSL15, code
        // '0003' has no name, P3 has no price and 'st-b' is in lower case. The expected rows below
        // depend on these values, so a change here moves many results. The statements follow one
        // another without semicolons, which makes this batch a test of statement splitting as
        // well.
        run("CREATE TABLE dbo.TSL15 (CODE VARCHAR(4) NOT NULL PRIMARY KEY, SNAME NVARCHAR(40) NULL, SORT_SEQ INT)\n"
            "CREATE TABLE MK_JSTYLE (PO_NO VARCHAR(20) NOT NULL, COM_CODE VARCHAR(4) NOT NULL, STYLE_NO NVARCHAR(40),"
            " QTY INT, PRICE DECIMAL(12,2), CONSTRAINT PK_MK_JSTYLE PRIMARY KEY CLUSTERED (PO_NO, COM_CODE))\n"
            "INSERT INTO TSL15 (CODE, SNAME, SORT_SEQ) VALUES ('0001', N'해솔섬유', 3), ('0002', 'Alpha', 1), ('0003', NULL, 2)\n"
            "INSERT INTO MK_JSTYLE VALUES ('P1', '0001', 'ST-A', 10, 1.5), ('P2', '0001', 'st-b', 20, 2.25),"
            " ('P3', '0002', 'ST-C', 5, NULL), ('P4', '0009', 'ST-D', 7, 4)");
    }
};

struct QueryCase {
    const char* source;
    // Compared in order as well as in content, so a query that can give several rows should fix
    // their order.
    Rows expected;
};

// GoogleTest finds this by argument-dependent lookup and shows the query as the parameter; without
// it the struct would be printed as raw bytes.
void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.source; }

class PassThrough : public SelectTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(PassThrough, GivesTheSourceDatabasesRows)
{
    EXPECT_EQ(run(GetParam().source), GetParam().expected) << GetParam().source;
}

// Figures to check by hand: AVG(PRICE) skips P3's NULL, so (1.5 + 2.25 + 4) / 3 gives
// 2.58333333333333; QTY / 3 for P4 is 7 / 3 between integers and stays 2, while PRICE / 3 keeps
// its fraction. HAVING SUM(QTY) > 6 keeps 30 and 7 and drops code '0002' with 5. The comparisons
// of text ignore case and trailing blanks: 'st-a  ' finds 'ST-A', and <> 'ST-B' leaves out 'st-b'.
INSTANTIATE_TEST_SUITE_P(Queries, PassThrough, ::testing::Values(
    QueryCase{"SELECT CODE, SNAME FROM TSL15 ORDER BY CODE", {"0001|해솔섬유", "0002|Alpha", "0003|NULL"}},
    QueryCase{"select a.po_no, b.sname from mk_jstyle a inner join tsl15 b on a.com_code = b.code order by 1",
         {"P1|해솔섬유", "P2|해솔섬유", "P3|Alpha"}},
    QueryCase{"SELECT A.PO_NO, B.SNAME FROM MK_JSTYLE A LEFT OUTER JOIN TSL15 B ON A.COM_CODE = B.CODE ORDER BY A.PO_NO",
         {"P1|해솔섬유", "P2|해솔섬유", "P3|Alpha", "P4|NULL"}},
    QueryCase{"SELECT COM_CODE, COUNT(*) AS CNT, SUM(QTY) QTY FROM MK_JSTYLE GROUP BY COM_CODE HAVING SUM(QTY) > 6 ORDER BY COM_CODE",
         {"0001|2|30", "0009|1|7"}},
    QueryCase{"SELECT PO_NO FROM MK_JSTYLE WHERE COM_CODE IN (SELECT CODE FROM TSL15 WHERE SNAME LIKE 'al%') ", {"P3"}},
    QueryCase{"SELECT PO_NO FROM MK_JSTYLE A WHERE NOT EXISTS (SELECT 1 FROM TSL15 B WHERE B.CODE = A.COM_CODE)", {"P4"}},
    QueryCase{"SELECT PO_NO FROM MK_JSTYLE WHERE QTY BETWEEN 6 AND 10 ORDER BY PO_NO", {"P1", "P4"}},
    QueryCase{"SELECT PO_NO, CASE WHEN QTY > 9 THEN 'BIG' WHEN QTY > 5 THEN 'MID' ELSE 'SMALL' END FROM MK_JSTYLE ORDER BY PO_NO",
         {"P1|BIG", "P2|BIG", "P3|SMALL", "P4|MID"}},
    QueryCase{"SELECT CASE COM_CODE WHEN '0001' THEN 'A' ELSE 'B' END AS K, COUNT(*) FROM MK_JSTYLE GROUP BY CASE COM_CODE WHEN '0001' THEN 'A' ELSE 'B' END",
         {"A|2", "B|2"}},
    QueryCase{"SELECT [PO_NO] AS [주문 번호], QTY AS \"Qty\", STYLE_NO 'Style' FROM [dbo].[MK_JSTYLE] WHERE PO_NO = 'P1'", {"P1|10|ST-A"}},
    QueryCase{"SELECT TOTAL = QTY * 2, 'K' = PO_NO FROM MK_JSTYLE WHERE PO_NO = 'P2'", {"40|P2"}},
    QueryCase{"SELECT CODE FROM TSL15 UNION ALL SELECT COM_CODE FROM MK_JSTYLE WHERE PO_NO = 'P1' ORDER BY CODE",
         {"0001", "0001", "0002", "0003"}},
    QueryCase{"SELECT CODE FROM TSL15 UNION SELECT COM_CODE FROM MK_JSTYLE ORDER BY CODE DESC", {"0009", "0003", "0002", "0001"}},
    QueryCase{"SELECT X.CNT FROM (SELECT COUNT(*) AS CNT FROM MK_JSTYLE WHERE COM_CODE = '0001') X", {"2"}},
    QueryCase{"SELECT A.PO_NO, (SELECT SNAME FROM TSL15 WHERE CODE = A.COM_CODE) FROM MK_JSTYLE A WHERE A.PO_NO = 'P3'", {"P3|Alpha"}},
    QueryCase{"SELECT COUNT(DISTINCT COM_CODE), MAX(PO_NO), MIN(QTY), AVG(PRICE) FROM MK_JSTYLE", {"3|P4|5|2.58333333333333"}},
    QueryCase{"SELECT PO_NO FROM MK_JSTYLE WITH (NOLOCK) WHERE COM_CODE = N'0002'", {"P3"}},
    QueryCase{"SELECT A.PO_NO FROM MK_JSTYLE A (NOLOCK), TSL15 B WITH (NOLOCK, READUNCOMMITTED) WHERE A.COM_CODE = B.CODE AND B.CODE = '0002'", {"P3"}},
    QueryCase{"SELECT A.* FROM TSL15 A WHERE CODE = '0002'", {"0002|Alpha|1"}},
    QueryCase{"SELECT PO_NO FROM MK_JSTYLE WHERE STYLE_NO = 'st-a  ' ", {"P1"}},
    QueryCase{"SELECT PO_NO FROM MK_JSTYLE WHERE STYLE_NO <> 'ST-B' AND (QTY >= 7 OR PRICE IS NULL) ORDER BY PO_NO", {"P1", "P3", "P4"}},
    QueryCase{"SELECT PO_NO FROM MK_JSTYLE WHERE PRICE IS NOT NULL AND NOT QTY < 10 ORDER BY PO_NO", {"P1", "P2"}},
    QueryCase{"SELECT -QTY, QTY % 3, QTY / 3, PRICE / 3 FROM MK_JSTYLE WHERE PO_NO = 'P4'", {"-7|1|2|1.33333333333333"}},
    QueryCase{"SELECT CODE FROM TSL15 WHERE SNAME LIKE '[a-c]%' OR SNAME LIKE '해_섬유'", {"0001", "0002"}},
    QueryCase{"SELECT 'It''s', N'한글', 1.5, .5, 10 -- a comment\n /* and /* a nested */ one */", {"It's|한글|1.5|0.5|10"}}));

class Top : public SelectTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(Top, LimitsTheRightQuery)
{
    EXPECT_EQ(run(GetParam().source), GetParam().expected) << GetParam().source;
}

// By quantity the rows run P2 (20), P1 (10), P4 (7), P3 (5), so TOP 2 descending gives P2 and P1,
// and the ascending subquery gives P3. In the last case the limit takes one code from TSL15 and
// the second member still adds its four rows, five in all; a limit on the whole compound would
// leave one.
INSTANTIATE_TEST_SUITE_P(Forms, Top, ::testing::Values(
    QueryCase{"SELECT TOP 2 PO_NO FROM MK_JSTYLE ORDER BY QTY DESC", {"P2", "P1"}},
    QueryCase{"SELECT TOP (1) PO_NO FROM MK_JSTYLE ORDER BY PO_NO", {"P1"}},
    QueryCase{"SELECT DISTINCT TOP 2 COM_CODE FROM MK_JSTYLE ORDER BY COM_CODE", {"0001", "0002"}},
    QueryCase{"SELECT PO_NO FROM MK_JSTYLE WHERE PO_NO IN (SELECT TOP 1 PO_NO FROM MK_JSTYLE ORDER BY QTY)", {"P3"}},
    // TOP belongs to its own member of a compound, not to the whole of it.
    QueryCase{"SELECT TOP 1 CODE FROM TSL15 ORDER BY CODE", {"0001"}},
    QueryCase{"SELECT * FROM (SELECT TOP 1 CODE FROM TSL15 ORDER BY CODE DESC) X UNION ALL SELECT CODE FROM TSL15 WHERE CODE = '0001'",
         {"0003", "0001"}},
    QueryCase{"SELECT TOP 1 CODE FROM TSL15 UNION ALL SELECT COM_CODE FROM MK_JSTYLE", {"0001", "0001", "0001", "0002", "0009"}}));

TEST_F(SelectTest, TopInDeleteAndInsertSubqueries)
{
    // Descending order picks P4 and P3 for deletion. Without the order inside the subquery, other
    // rows could go and the next line would not find P1 and P2.
    run("DELETE FROM MK_JSTYLE WHERE PO_NO IN (SELECT TOP 2 PO_NO FROM MK_JSTYLE ORDER BY PO_NO DESC)");
    EXPECT_EQ(run("SELECT PO_NO FROM MK_JSTYLE ORDER BY 1"), (Rows{"P1", "P2"}));
    // P1 comes first of the two rows left, so its style ST-A is copied. The + must join text here:
    // 'X' and '0001' make 'X0001', and arithmetic would leave the lookup below without a row.
    run("INSERT INTO TSL15 (CODE, SNAME) SELECT TOP 1 'X' + COM_CODE, STYLE_NO FROM MK_JSTYLE ORDER BY PO_NO");
    EXPECT_EQ(run("SELECT SNAME FROM TSL15 WHERE CODE = 'X0001'"), (Rows{"ST-A"}));
}

// A '' unioned with numbers is 0 in the source database and sorts first; a blank row heading
// a code list must stay first.
TEST_F(SelectTest, EmptyTextInACompoundSortsFirst)
{
    // The literal member's three '' come back as NULL, also in the text columns, and its row
    // stands before SORT_SEQ 1, 2 and 3.
    EXPECT_EQ(run("SELECT '' AS CODE, '' AS SNAME, '' AS SORT_SEQ UNION select rtrim(code), rtrim(sname), SORT_SEQ from tsl15 "
                  "order by SORT_SEQ"),
              (Rows{"NULL|NULL|NULL", "0002|Alpha|1", "0003|NULL|2", "0001|해솔섬유|3"}));
    // Only the empty literal changes; the non-empty one beside it keeps its text.
    EXPECT_EQ(run("SELECT '' AS CODE, '전체' AS NAME UNION SELECT CODE, SNAME FROM TSL15 WHERE CODE < '0003' ORDER BY CODE"),
              (Rows{"NULL|전체", "0001|해솔섬유", "0002|Alpha"}));
    // Outside a compound '' stays ''; an INSERT keeps the value it is given.
    EXPECT_EQ(run("SELECT '' AS X"), (Rows{""}));
    // This is a compound too, but its '' must reach the table as empty text: the row of 'Z1' would
    // read NULL if the rule for plain compounds applied.
    run("INSERT INTO TSL15 (CODE, SNAME) SELECT 'Z1', '' UNION SELECT 'Z2', 'n'");
    EXPECT_EQ(run("SELECT SNAME FROM TSL15 WHERE CODE = 'Z1'"), (Rows{""}));
}

// Rows present on one side only, on both, and NULL keys (which never match).
TEST_F(SelectTest, FullAndRightOuterJoins)
{
    // 'b' is on both sides, 'a' only in L, 'c' only in R, and each side has one NULL key. The two
    // NULL rows must stay separate in an outer join.
    run("CREATE TABLE L (K VARCHAR(2), V INT) CREATE TABLE R (K VARCHAR(2), W INT)"
        " INSERT INTO L VALUES ('a', 1), ('b', 2), (NULL, 3) INSERT INTO R VALUES ('b', 20), ('c', 30), (NULL, 40)");
    // Rows without a left side have no L.V; the 99 puts them after 1, 2 and 3, and R.W then orders
    // the two of them.
    EXPECT_EQ(run("SELECT L.K, L.V, R.K, R.W FROM L FULL OUTER JOIN R ON L.K = R.K ORDER BY ISNULL(L.V, 99), R.W"),
              (Rows{"a|1|NULL|NULL", "b|2|b|20", "NULL|3|NULL|NULL", "NULL|NULL|c|30", "NULL|NULL|NULL|40"}));
    // The rows found only in L, 'a' and its NULL key, drop out; the NULL key of R stays with its
    // 40.
    EXPECT_EQ(run("SELECT ISNULL(L.K, R.K), R.W FROM L RIGHT OUTER JOIN R ON L.K = R.K ORDER BY R.W"),
              (Rows{"b|20", "c|30", "NULL|40"}));
    // A full join in the middle of a chain of joins, as the transfer checks write it.
    EXPECT_EQ(run("SELECT A.K, Z.SNAME, B.W FROM L A INNER JOIN TSL15 Z ON Z.CODE = '0002' "
                  "FULL OUTER JOIN (SELECT K, SUM(W) AS W FROM R GROUP BY K) B ON A.K = B.K "
                  "WHERE ISNULL(A.K, B.K) IS NOT NULL ORDER BY ISNULL(A.K, B.K)"),
              (Rows{"a|Alpha|NULL", "b|Alpha|20", "NULL|NULL|30"}));
}

TEST_F(SelectTest, TemporaryTables)
{
    // INTO creates the table from the columns selected. Later run() calls still see it because
    // they share one connection.
    run("SELECT PO_NO, QTY INTO #T FROM MK_JSTYLE WHERE COM_CODE = '0001'");
    EXPECT_EQ(run("SELECT #T.PO_NO, QTY FROM #T ORDER BY 1"), (Rows{"P1|10", "P2|20"}));
    run("INSERT INTO #T (PO_NO, QTY) VALUES ('P9', 1)");
    EXPECT_EQ(run("SELECT COUNT(*) FROM #T"), (Rows{"3"}));
    run("DROP TABLE #T");
    run("CREATE TABLE #W (A VARCHAR(3)) INSERT INTO #W VALUES ('abc')");
    // Text in a temporary table compares without regard to case, as in a permanent one, and comes
    // back as it was stored.
    EXPECT_EQ(run("SELECT A FROM #W WHERE A = 'ABC'"), (Rows{"abc"}));
}

TEST_F(SelectTest, LinkedServerNamesGoToAttachedDatabases)
{
    attach("scm");
    // The resolver maps a database name to the attached name; nullopt means that it is unknown,
    // which ends in a translation error.
    options.resolveDatabase = [](const std::string&, const std::string& d) -> std::optional<std::string> {
        return d == "LINKSCM" ? std::optional<std::string>("scm") : std::nullopt;
    };
    run("CREATE TABLE LINKSCM.dbo.PDORDER (PONO VARCHAR(10), JAKNO VARCHAR(10)) INSERT INTO LINKSCM..PDORDER VALUES ('P1', 'J1')");
    std::vector<std::string> asked;
    // This second resolver also records what it is asked. It is installed after the table has been
    // created, so that the list holds only the queries below.
    options.resolveDatabase = [&](const std::string& server, const std::string& database) -> std::optional<std::string> {
        asked.push_back(server + "/" + database);
        if (database == "LINKSCM") return "scm";
        return std::nullopt;
    };
    EXPECT_EQ(run("SELECT C.JAKNO FROM HSVINA.LINKSCM.dbo.PDORDER C WHERE C.PONO = 'P1'"), (Rows{"J1"}));
    EXPECT_EQ(run("SELECT PDORDER.JAKNO FROM LINKSCM..PDORDER"), (Rows{"J1"}));
    EXPECT_EQ(run("SELECT JAKNO FROM LINKSCM.dbo.PDORDER"), (Rows{"J1"}));
    // One question for each query, in order; the server part is empty where the name has none. The
    // check stands before the next line because that translation asks about OTHER and would
    // lengthen the list.
    EXPECT_EQ(asked, (std::vector<std::string>{"HSVINA/LINKSCM", "/LINKSCM", "/LINKSCM"}));
    EXPECT_NE(translateError("SELECT * FROM OTHER.dbo.PDORDER").find("OTHER.dbo.PDORDER"), std::string::npos);
    // With no resolver set, the name cannot be placed either, and the error must again quote it in
    // full.
    options.resolveDatabase = nullptr;
    EXPECT_NE(translateError("SELECT * FROM HSVINA.LINKSCM.dbo.PDORDER").find("HSVINA.LINKSCM.dbo.PDORDER"), std::string::npos);
}

} // namespace
} // namespace db::sql::testing

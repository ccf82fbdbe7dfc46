// The screens' dialect through DbSession on whichever backend the run uses (SQLite, or the
// PostgreSQL cluster): the same statements give the same values on both.
#include <gtest/gtest.h>

#include "db/db_session.h"
#include "db/test_database.h"
#include "platform/clock.h"

using db::DbSession;

namespace {

// Runs queries in the screens' dialect against a small ITEM table and compares the first value of
// each result, as text, with one expected value that does not depend on the backend. The fixture
// fixes the clock and fills three rows chosen for their mixed case, nulls and a real percent sign.
// Most checks go through one(), which opens a session of its own on the shared connection, so what
// a test writes through its own session is seen there. The tests that write build on their earlier
// statements, so their order matters.
class DialectOnBothBackends : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        conn = database.open(&error);
        ASSERT_TRUE(conn) << error;
        // GETDATE() must give a known moment for the case that prints it; the 250 milliseconds do
        // not show in the expected 14:30:15.
        platform::Clock::set(QDateTime(QDate(2026, 12, 5), QTime(14, 30, 15, 250)));
        DbSession s(conn);
        ASSERT_TRUE(s.ExecuteSql("CREATE TABLE ITEM (CODE VARCHAR(6) NOT NULL PRIMARY KEY, NAME NVARCHAR(20), "
                                 "QTY DECIMAL(10,2), CNT INT, IN_DATE VARCHAR(10))"))
            << s.ErrorText().toStdString();
        // Keys differ in case so that comparisons must ignore it, 'blue%' holds a percent sign for
        // LIKE to find as a plain character, and 'c03' has nulls to sort and to replace.
        ASSERT_TRUE(s.ExecuteSql("INSERT INTO ITEM VALUES ('a01', N'원사 Red', 12.5, 3, '2026/01/31'), "
                                 "('B02', 'blue%', 0, 10, '2026/02/28'), ('c03', NULL, NULL, NULL, '')"));
    }
    // The clock is set through a static call, so without the reset the fixed time would carry over
    // into later tests of the program.
    void TearDown() override { platform::Clock::reset(); }
    // Gives the first column of the first row; further columns are run but not compared. An error
    // or an empty result comes back as text, so it shows up in the failed comparison with its
    // reason.
    QString one(const QString& sql)
    {
        DbSession s(conn);
        if (!s.OpenResult(sql)) return "ERROR: " + s.ErrorText();
        return s.EOF() ? QStringLiteral("<none>") : s.GData(0);
    }
    db::TestDatabase database;
    std::shared_ptr<db::Connection> conn;
};

TEST_F(DialectOnBothBackends, ExpressionsGiveTheSameValues)
{
    // Some results traced: in '원사 Red' the R is the fourth character, so CHARINDEX gives 4, and
    // LEN gives 6 because the added blanks do not count. CNT + '5' adds 3 and 5 rather than
    // joining text. A null sorts lowest, so ordering by CNT puts 'c03' first. One month after
    // January 31 is cut back to February 28. ROUND(2.675, 2) must be 2.68, although the nearest
    // binary double lies just below 2.675 and would round to 2.67.
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT CODE + '-' + NAME FROM ITEM WHERE CODE = 'A01'", "a01-원사 Red"},
        {"SELECT CNT + '5' FROM ITEM WHERE CODE = 'a01'", "8"},
        {"SELECT QTY + CNT FROM ITEM WHERE CODE = 'a01'", "15.5"},
        {"SELECT ISNULL(NAME, 'none') + '/' + ISNULL(CONVERT(VARCHAR(10), QTY), '') FROM ITEM WHERE CODE = 'c03'", "none/"},
        {"SELECT COUNT(*) FROM ITEM WHERE CODE = 'A01  '", "1"},
        {"SELECT COUNT(*) FROM ITEM WHERE NAME LIKE '원사%'", "1"},
        {"SELECT COUNT(*) FROM ITEM WHERE NAME LIKE 'BLUE[%]'", "1"},
        {"SELECT COUNT(*) FROM ITEM WHERE CODE LIKE '[ab]0%'", "2"},
        {"SELECT COUNT(*) FROM ITEM WHERE CODE NOT LIKE '[^c]%'", "1"},
        {"SELECT TOP 1 CODE FROM ITEM ORDER BY CNT DESC", "B02"},
        {"SELECT TOP 1 CODE FROM ITEM ORDER BY CNT", "c03"},
        {"SELECT TOP 1 CODE FROM ITEM ORDER BY QTY DESC, CODE", "a01"},
        {"SELECT COUNT(*) FROM ITEM WHERE CHARINDEX('RED', NAME) = 4 AND ISNUMERIC(CNT) = 1", "1"},
        {"SELECT REPLACE(NAME, 'red', 'Blue') FROM ITEM WHERE CODE = 'a01'", "원사 Blue"},
        {"SELECT CONVERT(VARCHAR(8), CONVERT(DATETIME, IN_DATE), 112) FROM ITEM WHERE CODE = 'a01'", "20260131"},
        {"SELECT CONVERT(VARCHAR(10), DATEADD(MONTH, 1, IN_DATE), 111) FROM ITEM WHERE CODE = 'a01'", "2026/02/28"},
        {"SELECT DATEDIFF(DAY, '2026/01/31', IN_DATE) FROM ITEM WHERE CODE = 'B02'", "28"},
        {"SELECT CONVERT(VARCHAR(10), GETDATE(), 111) + ' ' + CONVERT(VARCHAR(8), GETDATE(), 108)", "2026/12/05 14:30:15"},
        {"SELECT LEN(NAME + '   '), LEFT(CODE, 2), SUBSTRING(CODE, 2, 5) FROM ITEM WHERE CODE = 'a01'", "6"},
        {"SELECT ROUND(2.675, 2)", "2.68"},
        {"SELECT CONVERT(INT, '42') * 2", "84"},
        {"SELECT CAST(QTY AS DECIMAL(10,0)) FROM ITEM WHERE CODE = 'a01'", "13"},
        {"SELECT MAX(CODE) FROM ITEM", "c03"},
        {"SELECT CASE WHEN EXISTS (SELECT 1 FROM ITEM WHERE CNT > 5) THEN 'Y' ELSE 'N' END", "Y"},
    };
    for (const auto& [sql, expected] : cases) EXPECT_EQ(one(sql).toStdString(), expected) << sql;
}

TEST_F(DialectOnBothBackends, WritesRowCountsAndResultNames)
{
    DbSession s(conn);
    // Matches 'a01' and 'B02' despite case and the trailing blank; their CNT goes from 3 to 4 and
    // from 10 to 11.
    ASSERT_TRUE(s.ExecuteSql("UPDATE ITEM SET CNT = ISNULL(CNT, 0) + 1 WHERE CODE IN ('A01', 'b02 ')"));
    // Read straight after the UPDATE, before another statement can replace the count. one() uses a
    // different session, so the count has to belong to the connection.
    EXPECT_EQ(one("SELECT @@ROWCOUNT").toStdString(), "2");
    // The table is joined to itself and the target is named by its alias: only the row 'c03'
    // changes, taking its NAME from 'B02'.
    ASSERT_TRUE(s.ExecuteSql("UPDATE A SET A.NAME = B.NAME FROM ITEM A JOIN ITEM B ON B.CODE = 'B02' WHERE A.CODE = 'c03'"))
        << s.ErrorText().toStdString();
    EXPECT_EQ(one("SELECT NAME FROM ITEM WHERE CODE = 'C03'"), "blue%");
    ASSERT_TRUE(s.OpenResult("SELECT CODE, NAME AS Item_Name, COUNT(*) OVER (PARTITION BY CNT) FROM ITEM ORDER BY CODE"));
    EXPECT_EQ(s.FieldName(0).toStdString(), "CODE");
    EXPECT_EQ(s.FieldName(1).toStdString(), "Item_Name") << "names as the query wrote them";
    // Two statements divided only by a line break; the result opened is that of the second. The 2
    // relies on the UPDATE above: CNT is now 4 and 11, where before it only 'B02' was over 3, and
    // the null of 'c03' does not count.
    ASSERT_TRUE(s.OpenResult("SELECT CODE INTO #PICK FROM ITEM WHERE CNT > 3\nSELECT COUNT(*) FROM #PICK"))
        << s.ErrorText().toStdString();
    EXPECT_EQ(s.GData(0).toStdString(), "2");
}

// Stored text keeps its trailing blanks, as the source database keeps them, but no comparison sees
// them: not a key, a join of two columns, a grouping or a search. Joining, cutting and measuring
// the text do see them.
TEST_F(DialectOnBothBackends, StoredTrailingBlanksCountOnlyWhereTheTextIsUsed)
{
    DbSession s(conn);
    EXPECT_FALSE(s.ExecuteSql("INSERT INTO ITEM (CODE) VALUES ('A01 ')")) << "the key holds 'a01' already";
    // Both values are stored with blanks at the end, two in CODE and one in NAME, for the cases
    // below to compare and to measure.
    ASSERT_TRUE(s.ExecuteSql("INSERT INTO ITEM (CODE, NAME) VALUES ('d04  ', 'HCM ')")) << s.ErrorText().toStdString();
    ASSERT_TRUE(s.ExecuteSql("CREATE TABLE LOT (LOT_NO INT NOT NULL PRIMARY KEY, CODE VARCHAR(6))"));
    // CODE is not a key here, so two spellings of 'a01' can stand side by side; 'x' has no partner
    // in ITEM.
    ASSERT_TRUE(s.ExecuteSql("INSERT INTO LOT VALUES (1, 'D04'), (2, 'a01   '), (3, 'A01'), (4, 'x')"));
    // Lots 1, 2 and 3 find an item, so the join and the IN search both count 3. Grouping the four
    // lots also leaves 3, as lots 2 and 3 fall together. 'HCM ' has LEN 3 but DATALENGTH 4, and
    // its last two characters are "M ", which RIGHT and SUBSTRING both return with the blank.
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT '[' + NAME + ']' FROM ITEM WHERE CODE = 'd04'", "[HCM ]"},
        {"SELECT NAME + 'Q1' FROM ITEM WHERE NAME = 'hcm'", "HCM Q1"},
        {"SELECT COUNT(*) FROM ITEM A JOIN LOT B ON A.CODE = B.CODE", "3"},
        {"SELECT COUNT(*) FROM LOT B WHERE EXISTS (SELECT 1 FROM ITEM A WHERE A.CODE = B.CODE AND A.CODE = 'D04')", "1"},
        {"SELECT COUNT(*) FROM (SELECT CODE FROM LOT GROUP BY CODE) G", "3"},
        {"SELECT COUNT(DISTINCT CODE) FROM LOT", "3"},
        {"SELECT COUNT(*) FROM LOT WHERE CODE IN (SELECT CODE FROM ITEM)", "3"},
        {"SELECT LEN(NAME), DATALENGTH(NAME) FROM ITEM WHERE CODE = 'D04'", "3"},
        {"SELECT DATALENGTH(NAME) FROM ITEM WHERE CODE = 'D04'", "4"},
        {"SELECT LEFT(NAME, 4) + '|' + RIGHT(NAME, 2) + '|' + SUBSTRING(NAME, 3, 2) + '|' FROM ITEM WHERE CODE = 'D04'",
         "HCM |M |M |"},
        {"SELECT MAX(B.LOT_NO) FROM LOT B JOIN ITEM A ON B.CODE = A.CODE WHERE A.CODE = 'a01'", "3"},
    };
    for (const auto& [sql, expected] : cases) EXPECT_EQ(one(sql).toStdString(), expected) << sql;
    // The search text differs from the stored key in case and in blanks, so the value read back
    // can only have come from the row.
    ASSERT_TRUE(s.OpenResult("SELECT CODE FROM ITEM WHERE CODE = 'D04'"));
    EXPECT_EQ(s.GData(0).toStdString(), "d04  ") << "the stored value is read as written";
}

} // namespace

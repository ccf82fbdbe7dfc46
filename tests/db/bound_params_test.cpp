// Values bound to `?` placeholders: they reach the database as values whatever they hold, every
// step of a batch takes the values at its own places, one prepared statement serves every row,
// and the rows a write touched are read from the write itself.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "db/db_session.h"
#include "db/test_database.h"
#include "db/value.h"

using db::DbSession;
using db::Value;

namespace {

class BoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        conn = database.open(&error);
        ASSERT_TRUE(conn) << error;
        DbSession s(conn);
        ASSERT_TRUE(s.ExecuteSql("CREATE TABLE T (CODE VARCHAR(4) NOT NULL PRIMARY KEY, NAME NVARCHAR(40), QTY DECIMAL(10,2))"));
        ASSERT_TRUE(s.ExecuteSql("INSERT INTO T VALUES ('A1', '가나', 665)"));
    }
    QStringList rows()
    {
        DbSession s(conn);
        EXPECT_TRUE(s.OpenResult("SELECT CODE, ISNULL(NAME, '<null>'), QTY FROM T ORDER BY CODE"));
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) out << s.GData(0) + "|" + s.GData(1) + "|" + s.GData(2);
        return out;
    }
    static int preparedStatements(sqlite3* db)
    {
        int n = 0;
        for (sqlite3_stmt* st = sqlite3_next_stmt(db, nullptr); st; st = sqlite3_next_stmt(db, st)) ++n;
        return n;
    }
    db::TestDatabase database; // in memory, or on the test cluster
    std::shared_ptr<db::Connection> conn;
};

TEST_F(BoundTest, ValuesReachTheTableAsTheyAre)
{
    DbSession s(conn);
    const std::string hostile = "x'); DELETE FROM T; --";
    ASSERT_TRUE(s.ExecuteSql("INSERT INTO T (CODE, NAME, QTY) VALUES (?, ?, ?)",
                             {Value(std::string("B2")), Value(hostile), Value(280.5)}))
        << s.ErrorText().toStdString();
    ASSERT_TRUE(s.ExecuteSql("INSERT INTO T (CODE, NAME, QTY) VALUES (?, ?, ?)",
                             {Value(std::string("C3")), Value(), Value(std::int64_t{7})}));
    EXPECT_EQ(rows(), QStringList({"A1|가나|665", "B2|x'); DELETE FROM T; --|280.5", "C3|<null>|7"}));

    // A comparison with a bound text follows the column's collation, as a literal does.
    ASSERT_TRUE(s.OpenResult("SELECT NAME FROM T WHERE CODE = ?", {Value(std::string("a1  "))}));
    EXPECT_EQ(s.GData(0), "가나");
}

TEST_F(BoundTest, EveryStepOfABatchTakesTheValuesAtItsPlaces)
{
    DbSession s(conn);
    const QString upsert = "IF EXISTS (SELECT * FROM T WHERE CODE = ?) UPDATE T SET NAME = ? WHERE CODE = ?\n"
                           "ELSE INSERT INTO T (CODE, NAME) VALUES (?, ISNULL(?, '-'))";
    auto run = [&](const std::string& code, const Value& name) {
        return s.ExecuteSql(upsert, {Value(code), name, Value(code), Value(code), name});
    };
    ASSERT_TRUE(run("A1", Value(std::string("다라")))) << s.ErrorText().toStdString();
    ASSERT_TRUE(run("D4", Value()));
    EXPECT_EQ(rows(), QStringList({"A1|다라|665", "D4|-|"}));

    ASSERT_TRUE(s.OpenResult("SELECT CODE + ? + CONVERT(VARCHAR(10), ?) FROM T WHERE QTY > ?",
                             {Value(std::string("-")), Value(std::int64_t{12}), Value(600.0)}));
    EXPECT_EQ(s.GData(0), "A1-12");
}

TEST_F(BoundTest, TheNumberOfValuesMustMatchThePlaceholders)
{
    DbSession s(conn);
    EXPECT_FALSE(s.ExecuteSql("UPDATE T SET NAME = ? WHERE CODE = ?", {Value(std::string("x"))}));
    EXPECT_TRUE(s.ErrorText().contains("2 parameters")) << s.ErrorText().toStdString();
    EXPECT_FALSE(s.ExecuteSql("UPDATE T SET NAME = 'x'", {Value(std::string("x"))}));
    EXPECT_EQ(rows(), QStringList({"A1|가나|665"}));
}

TEST_F(BoundTest, OnePreparedStatementServesEveryRow)
{
    if (conn->isServer()) GTEST_SKIP() << "the server is sent the values as literals";
    DbSession s(conn);
    ASSERT_TRUE(s.ExecuteSql("INSERT INTO T (CODE, QTY) VALUES (?, ?)", {Value(std::string("R0")), Value(0.0)}));
    const int prepared = preparedStatements(conn->handle());
    for (int i = 1; i < 50; ++i)
        ASSERT_TRUE(s.ExecuteSql("INSERT INTO T (CODE, QTY) VALUES (?, ?)",
                                 {Value(std::to_string(100 + i)), Value(static_cast<double>(i))}));
    EXPECT_EQ(preparedStatements(conn->handle()), prepared);
    EXPECT_EQ(rows().size(), 51);
}

TEST_F(BoundTest, RowsAffectedComesFromTheWriteItself)
{
    DbSession s(conn);
    ASSERT_TRUE(s.ExecuteSql("INSERT INTO T (CODE) VALUES ('B2'), ('C3')"));
    EXPECT_EQ(s.RowsAffected(), 2);
    ASSERT_TRUE(s.ExecuteSql("UPDATE T SET QTY = ? WHERE CODE <> ?", {Value(1.0), Value(std::string("A1"))}));
    EXPECT_EQ(s.RowsAffected(), 2);
    ASSERT_TRUE(s.ExecuteSql("UPDATE T SET QTY = 1 WHERE CODE = ?", {Value(std::string("ZZ"))}));
    EXPECT_EQ(s.RowsAffected(), 0);
    ASSERT_TRUE(s.ExecuteSql("DELETE FROM T WHERE CODE = 'B2'"));
    EXPECT_EQ(s.RowsAffected(), 1);
    ASSERT_TRUE(s.ExecuteSql("CREATE INDEX IX_T_NAME ON T (NAME)"));
    EXPECT_EQ(s.RowsAffected(), 0) << "a statement that writes no row reports none, not the last write's";
    EXPECT_FALSE(s.ExecuteSql("UPDATE NOWHERE SET X = 1"));
    EXPECT_EQ(s.RowsAffected(), 0);
}

} // namespace

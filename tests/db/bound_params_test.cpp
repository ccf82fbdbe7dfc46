// Values bound to `?` placeholders: they reach the database as values whatever they hold, every
// step of a batch takes the values at its own places, one prepared statement serves every row,
// and the rows a write touched are read from the write itself; a list of statements run together
// keeps its order and fails as one.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "db/db_session.h"
#include "db/pg_link.h"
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
        // QTY has room for the ten digits of the largest whole number a place is bound with.
        ASSERT_TRUE(s.ExecuteSql("CREATE TABLE T (CODE VARCHAR(4) NOT NULL PRIMARY KEY, NAME NVARCHAR(40), QTY DECIMAL(12,2))"));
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
    int preparedStatements()
    {
        if (conn->isServer()) {
            std::vector<db::ResultSet> rs;
            conn->server()->query("SELECT count(*) FROM pg_prepared_statements", &rs);
            return static_cast<int>(std::get<std::int64_t>(rs.at(0).value(0, 0)));
        }
        int n = 0;
        for (sqlite3_stmt* st = sqlite3_next_stmt(conn->handle(), nullptr); st;
             st = sqlite3_next_stmt(conn->handle(), st))
            ++n;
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

// A NUL inside a value was stored cut on a server and whole on SQLite: refused on both, before
// any statement, in a single statement and in a list. Decomposed text is stored composed, so a
// lot typed both ways is one lot on both backends.
TEST_F(BoundTest, ANulIsRefusedAndTextIsStoredComposed)
{
    DbSession s(conn);
    const std::string withNul("a\0b", 3);
    EXPECT_FALSE(s.ExecuteSql("INSERT INTO T (CODE, NAME) VALUES (?, ?)", {Value(std::string("N1")), Value(withNul)}));
    EXPECT_TRUE(s.ErrorText().contains("NUL")) << s.ErrorText().toStdString();
    EXPECT_EQ(s.ExecuteEach({{"INSERT INTO T (CODE, NAME) VALUES (?, ?)", {Value(std::string("N2")), Value(std::string("x"))}},
                             {"INSERT INTO T (CODE, NAME) VALUES (?, ?)", {Value(std::string("N3")), Value(withNul)}}}),
              1);
    EXPECT_EQ(rows(), QStringList({"A1|가나|665"})) << "nothing of the refused statements was written";

    const QString composed = QString::fromUtf8("한글é"), decomposed = composed.normalized(QString::NormalizationForm_D);
    ASSERT_NE(composed, decomposed);
    ASSERT_TRUE(s.ExecuteSql("INSERT INTO T (CODE, NAME) VALUES ('C1', ?)", {Value(decomposed.toStdString())}));
    ASSERT_TRUE(s.ExecuteSql("INSERT INTO T (CODE, NAME) VALUES ('C2', N'" + decomposed + "')"));
    ASSERT_TRUE(s.OpenResult("SELECT COUNT(*), COUNT(DISTINCT NAME) FROM T WHERE NAME = ?", {Value(composed.toStdString())}));
    EXPECT_EQ(s.GData(0) + "|" + s.GData(1), "2|1") << "both typed forms are one composed text";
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
    DbSession s(conn);
    ASSERT_TRUE(s.ExecuteSql("INSERT INTO T (CODE, QTY) VALUES (?, ?)", {Value(std::string("R0")), Value(0.5)}));
    const int prepared = preparedStatements();
    for (int i = 1; i < 50; ++i)
        ASSERT_TRUE(s.ExecuteSql("INSERT INTO T (CODE, QTY) VALUES (?, ?)",
                                 {Value(std::to_string(100 + i)), Value(static_cast<double>(i) + 0.5)}));
    EXPECT_EQ(preparedStatements(), prepared);
    EXPECT_EQ(rows().size(), 51);
}

// On the server a value's type is part of the prepared statement: the same place holding a whole
// number, a real, a text or nothing is read as the literal of each would be.
TEST_F(BoundTest, ThePlaceOfOneValueTakesEveryKind)
{
    DbSession s(conn);
    const QString insert = "INSERT INTO T (CODE, NAME, QTY) VALUES (?, ?, ?)";
    const std::vector<std::vector<Value>> rowsToInsert = {
        {Value(std::string("B1")), Value(std::int64_t{12}), Value(std::int64_t{3000000000})},
        {Value(std::string("B2")), Value(std::string("가")), Value(-2.25)},
        {Value(std::string("B3")), Value(), Value(std::string("7.5"))},
        {Value(std::string("B4")), Value(2.5), Value()},
    };
    for (const auto& values : rowsToInsert) ASSERT_TRUE(s.ExecuteSql(insert, values)) << s.ErrorText().toStdString();
    EXPECT_EQ(rows(), QStringList({"A1|가나|665", "B1|12|3000000000", "B2|가|-2.25", "B3|<null>|7.5", "B4|2.5|"}));
    for (const Value& limit : {Value(std::int64_t{7}), Value(7.0), Value(std::string("7"))}) {
        ASSERT_TRUE(s.OpenResult("SELECT COUNT(*) FROM T WHERE QTY > ?", {limit}));
        EXPECT_EQ(s.GData(0), "3") << db::valueToText(limit);
    }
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

// A query prepared on the server before the columns of its table changed still answers
// afterwards, with the new columns, inside a transaction and outside one, whichever connection
// changed them.
TEST_F(BoundTest, AQueryStillRunsAfterItsTableChanged)
{
    if (!conn->isServer()) GTEST_SKIP() << "the server's prepared queries";
    std::string error;
    const auto other = database.open(&error);
    ASSERT_TRUE(other) << error;
    DbSession s(conn);
    DbSession elsewhere(other);
    const QString query = "SELECT * FROM T WHERE CODE = ?";
    const std::vector<Value> code{Value(std::string("A1"))};
    ASSERT_TRUE(s.OpenResult(query, code));
    EXPECT_EQ(s.FieldCount(), 3);
    ASSERT_TRUE(elsewhere.ExecuteSql("ALTER TABLE T ADD EXTRA INT"));
    ASSERT_TRUE(s.OpenResult(query, code)) << s.ErrorText().toStdString();
    EXPECT_EQ(s.FieldCount(), 4);
    ASSERT_TRUE(elsewhere.ExecuteSql("ALTER TABLE T ADD MORE INT"));
    ASSERT_TRUE(s.BeginTrans());
    ASSERT_TRUE(s.OpenResult(query, code)) << s.ErrorText().toStdString();
    EXPECT_EQ(s.FieldCount(), 5);
    ASSERT_TRUE(s.ExecuteSql("ALTER TABLE T ADD LAST INT"));
    ASSERT_TRUE(s.OpenResult(query + "; SELECT 1", code)) << s.ErrorText().toStdString();
    EXPECT_EQ(s.FieldCount(), 6);
    ASSERT_TRUE(s.CommitTrans());
}

// Generated text of several statements still runs on the server, as one text, inside a
// transaction and outside one. Its failure inside a transaction spoils it: the commit fails
// (the server would answer it with a rollback and no error) and nothing of it is kept.
TEST_F(BoundTest, GeneratedTextOfSeveralStatementsRunsOnTheServer)
{
    if (!conn->isServer()) GTEST_SKIP() << "SQLite runs one statement per text";
    for (const bool inTransaction : {false, true}) {
        if (inTransaction) conn->beginTransaction();
        const auto results = conn->runGenerated("UPDATE \"t\" SET \"qty\" = 1; SELECT count(*) FROM \"t\"");
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].text(0, 0), "1");
        EXPECT_EQ(conn->rowsAffected(), 1);
        EXPECT_THROW(conn->runGenerated("UPDATE \"t\" SET \"qty\" = 2; SELECT * FROM \"nowhere\""), db::DbError);
        if (inTransaction) {
            EXPECT_THROW(conn->commitTransaction(), db::DbError);
            EXPECT_FALSE(conn->inTransaction());
        }
        EXPECT_EQ(rows(), QStringList({"A1|가나|1"})) << inTransaction;
    }
}

// A list of statements runs in order, each seeing the writes before it, and gives the rows each
// touched; a failure names its statement and leaves nothing of the list, inside a transaction
// (which stays usable) and outside one. A list with a step of several parts (an IF) runs so too.
TEST_F(BoundTest, AListOfStatementsRunsInOrderAndFailsAsOne)
{
    using List = std::vector<std::pair<QString, std::vector<Value>>>;
    const Value b2(std::string("B2"));
    const List good = {
        {"INSERT INTO T (CODE, QTY) VALUES (?, ?)", {b2, Value(1.5)}},
        {"UPDATE T SET NAME = ? WHERE CODE = ?", {Value(std::string("나")), b2}},
        {"DELETE FROM T WHERE CODE = ?", {Value(std::string("Z9"))}},
        {"UPDATE T SET QTY = QTY + 1 WHERE EXISTS (SELECT * FROM T WHERE CODE = ?)", {b2}},
        {"SELECT * FROM T", {}},
        {"UPDATE T SET QTY = QTY * ? WHERE QTY > 0", {Value(std::int64_t{2})}},
    };
    const List failing = {
        {"INSERT INTO T (CODE) VALUES (?)", {Value(std::string("C3"))}},
        {"UPDATE T SET NAME = ? WHERE CODE = 'A1'", {Value(std::string("바뀜"))}},
        {"INSERT INTO T (CODE) VALUES (?)", {Value(std::string("A1"))}},
        {"INSERT INTO T (CODE) VALUES (?)", {Value(std::string("D4"))}},
    };
    const List failingWithIf = [&] {
        List l = failing;
        l[1].first = "IF EXISTS (SELECT * FROM T WHERE CODE = 'A1') " + failing[1].first;
        return l;
    }();
    for (const bool inTransaction : {true, false}) {
        for (const List* list : {&failing, &failingWithIf}) {
            const std::string what = (inTransaction ? "in a transaction, " : "alone, ") +
                std::string(list == &failing ? "plain" : "with an IF");
            DbSession s(conn);
            ASSERT_TRUE(s.ExecuteSql("DELETE FROM T WHERE CODE <> 'A1'"));
            ASSERT_TRUE(s.ExecuteSql("UPDATE T SET QTY = 665"));
            if (inTransaction) {
                ASSERT_TRUE(s.BeginTrans());
            }
            std::vector<long long> touched;
            EXPECT_EQ(s.ExecuteEach(good, &touched), -1) << s.ErrorText().toStdString();
            EXPECT_EQ(touched, (std::vector<long long>{1, 1, 0, 2, 0, 2})) << what;
            EXPECT_EQ(s.RowsAffected(), 2) << what;

            EXPECT_EQ(s.ExecuteEach(*list, &touched), 2) << what;
            EXPECT_EQ(touched, (std::vector<long long>{1, 1, 0, 0})) << what;
            EXPECT_FALSE(s.ErrorText().isEmpty()) << what;
            EXPECT_EQ(rows(), QStringList({"A1|가나|1332", "B2|나|5"})) << what;
            ASSERT_TRUE(s.ExecuteSql("UPDATE T SET NAME = 'ok' WHERE CODE = 'B2'")) << s.ErrorText().toStdString();
            if (inTransaction) {
                ASSERT_TRUE(s.CommitTrans());
            }
            EXPECT_EQ(rows(), QStringList({"A1|가나|1332", "B2|ok|5"})) << what;
        }
    }
}

// A long list goes in several parts: a failure in a later part still names its statement and
// leaves nothing of the parts before it.
TEST_F(BoundTest, ALongListFailsAsOneWhereverItFails)
{
    DbSession s(conn);
    std::vector<std::pair<QString, std::vector<Value>>> list;
    for (int i = 0; i < 700; ++i) {
        std::string code = std::to_string(i);
        code.insert(code.begin(), 'N');
        list.push_back({"INSERT INTO T (CODE, QTY) VALUES (?, ?)", {Value(code), Value(1.5)}});
    }
    for (const int duplicate : {650, 420, -1}) {
        auto statements = list;
        if (duplicate >= 0) statements[std::size_t(duplicate)].second[0] = Value(std::string("A1"));
        ASSERT_TRUE(s.BeginTrans());
        std::vector<long long> touched;
        EXPECT_EQ(s.ExecuteEach(statements, &touched), duplicate);
        EXPECT_EQ(std::count(touched.begin(), touched.end(), 1), duplicate >= 0 ? duplicate : 700);
        ASSERT_TRUE(s.OpenResult("SELECT COUNT(*) FROM T"));
        EXPECT_EQ(s.GData(0), duplicate >= 0 ? "1" : "701") << duplicate;
        ASSERT_TRUE(s.RollbackTrans());
    }
}

} // namespace

// A server's answer read row by row as it arrives: a large result comes whole and equal, cell by
// cell, by every way a statement is sent (one text, prepared in a pipeline, under a savepoint of
// its own); a statement the server stops after it has sent rows hands back none of them, fails with
// the server's message and leaves the connection (and an open transaction) usable; a text of
// several statements gives each its own set.
#include <gtest/gtest.h>

#include <cmath>

#include "db/connection.h"
#include "db/pg_link.h"
#include "db/pg_statement.h"
#include "db/test_database.h"
#include "db/value.h"

using db::Value;

namespace {

constexpr int kRows = 20000;

// Each kind of column the reading tells apart, with NULLs at different rows in each.
const char* kManyRows =
    "SELECT n, CASE WHEN n % 7 <> 0 THEN n END AS i, CASE WHEN n % 11 <> 0 THEN n * 1.5::float8 END AS r, "
    "(n / 8.0)::real AS f, CASE WHEN n % 13 <> 0 THEN n % 3 = 0 END AS b, "
    "CASE WHEN n % 5 <> 0 THEN '가' || n END AS t, (n * 0.25)::numeric AS d "
    "FROM generate_series(1, %LIMIT%) n ORDER BY n";

class ServerAnswerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!db::testsOnServer()) GTEST_SKIP() << "the server's answers";
        std::string error;
        conn = database.open(&error);
        ASSERT_TRUE(conn) << error;
        conn->execNative("CREATE TABLE kept (code text)");
    }
    // The statement as the connection sends it: with a value it is prepared and goes in a
    // pipeline, without one it goes as one text.
    db::ServerStatement statement(std::string text, bool prepared)
    {
        const std::string limit = prepared ? "$1" : std::to_string(kRows);
        text.replace(text.find("%LIMIT%"), 7, limit);
        std::vector<Value> values;
        if (prepared) values.push_back(Value(std::int64_t{kRows}));
        return db::serverStatement(text, values, 0);
    }
    std::int64_t kept()
    {
        std::vector<db::ResultSet> rs;
        conn->server()->query("SELECT count(*) FROM kept", &rs);
        return std::get<std::int64_t>(rs.at(0).value(0, 0));
    }
    db::TestDatabase database;
    std::shared_ptr<db::Connection> conn;
};

struct Way {
    const char* what;
    bool prepared;
    bool underSavepoint; // inside a transaction
};
const Way kWays[] = {
    {"one text", false, false},
    {"prepared", true, false},
    {"one text under a savepoint", false, true},
    {"prepared under a savepoint", true, true},
};

TEST_F(ServerAnswerTest, ALargeResultComesWholeAndEqualByEveryWay)
{
    db::PgLink& link = *conn->server();
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.what);
        if (way.underSavepoint) conn->beginTransaction();
        std::vector<db::ResultSet> results;
        link.run(statement(kManyRows, way.prepared), &results, nullptr, way.underSavepoint);
        if (way.underSavepoint) conn->rollbackTransaction();
        ASSERT_EQ(results.size(), 1u);
        const db::ResultSet& rs = results[0];
        ASSERT_EQ(rs.rowCount(), std::size_t(kRows));
        ASSERT_EQ(rs.columnNames(), (std::vector<std::string>{"N", "I", "R", "F", "B", "T", "D"}));
        int wrong = 0;
        for (int n = 1; n <= kRows && wrong < 5; ++n) {
            const std::size_t row = std::size_t(n - 1);
            const auto expect = [&](int col, const Value& v) {
                if (rs.value(row, col) == v) return;
                ++wrong;
                ADD_FAILURE() << "row " << n << " column " << rs.columnName(col) << ": " << db::valueToText(rs.value(row, col))
                              << " instead of " << db::valueToText(v);
            };
            expect(0, Value(std::int64_t{n}));
            expect(1, n % 7 ? Value(std::int64_t{n}) : Value());
            expect(2, n % 11 ? Value(n * 1.5) : Value());
            expect(3, Value(n / 8.0));
            expect(4, n % 13 ? Value(std::int64_t{n % 3 == 0}) : Value());
            expect(5, n % 5 ? Value("가" + std::to_string(n)) : Value());
            expect(6, Value(n * 0.25));
        }
    }
    EXPECT_FALSE(conn->inTransaction());
}

// The server stops at its 5,000th row, after it has sent thousands of rows before it.
TEST_F(ServerAnswerTest, AStatementThatFailsAfterSendingRowsHandsBackNone)
{
    const std::string failing =
        "SELECT n, 1 / (n - 5000) AS q, 'row ' || n AS t FROM generate_series(1, %LIMIT% / 2) n";
    db::PgLink& link = *conn->server();
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.what);
        if (way.underSavepoint) {
            conn->beginTransaction();
            conn->execNative("INSERT INTO kept VALUES ('before')");
        }
        std::vector<db::ResultSet> results;
        try {
            link.run(statement(failing, way.prepared), &results, nullptr, way.underSavepoint);
            ADD_FAILURE() << "the statement did not fail";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.message(), "division by zero");
        }
        EXPECT_TRUE(results.empty()) << results.size() << " sets, the first of " << results[0].rowCount() << " rows";
        if (way.underSavepoint) {
            // The statement alone was undone: the transaction goes on with what it wrote before.
            ASSERT_TRUE(conn->inTransaction());
            EXPECT_EQ(kept(), 1);
            conn->execNative("INSERT INTO kept VALUES ('after')");
            EXPECT_EQ(kept(), 2);
            conn->rollbackTransaction();
        }
        EXPECT_FALSE(conn->inTransaction());
        EXPECT_EQ(kept(), 0);
        // The connection answers the next statement, prepared or not, with its own rows only.
        link.run(statement(kManyRows, way.prepared), &results, nullptr, false);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].rowCount(), std::size_t(kRows));
        EXPECT_EQ(results[0].columnCount(), 7);
    }
}

// A text of several statements: each query its own whole set, the writes between them counted;
// when a later one fails after sending rows, none of its rows come back and, under a savepoint,
// nothing of the text stays.
TEST_F(ServerAnswerTest, ATextOfSeveralStatementsGivesEachItsOwnSet)
{
    db::PgLink& link = *conn->server();
    const std::string several = "SELECT n FROM generate_series(1, 3000) n ORDER BY n; INSERT INTO kept VALUES ('a'), ('b'); "
                                "SELECT code, length(code) AS l FROM kept ORDER BY code";
    for (const bool underSavepoint : {false, true}) {
        SCOPED_TRACE(underSavepoint ? "under a savepoint" : "alone");
        if (underSavepoint) conn->beginTransaction();
        std::vector<db::ResultSet> results;
        link.run(db::serverStatement(several, {}, 0), &results, nullptr, underSavepoint);
        ASSERT_EQ(results.size(), 2u);
        ASSERT_EQ(results[0].rowCount(), 3000u);
        EXPECT_EQ(results[0].value(2999, 0), Value(std::int64_t{3000}));
        ASSERT_EQ(results[1].rowCount(), 2u);
        EXPECT_EQ(results[1].columnNames(), (std::vector<std::string>{"CODE", "L"}));
        EXPECT_EQ(results[1].text(1, 0), "b");
        EXPECT_EQ(results[1].value(1, 1), Value(std::int64_t{1}));
        EXPECT_EQ(link.lastRowCount(), 2);

        results.clear();
        const std::string failing = "INSERT INTO kept VALUES ('c'); SELECT n FROM generate_series(1, 3000) n ORDER BY n; "
                                    "SELECT n, 1 / (n - 5000) FROM generate_series(1, 10000) n";
        EXPECT_THROW(link.run(db::serverStatement(failing, {}, 0), &results, nullptr, underSavepoint), db::DbError);
        for (const db::ResultSet& rs : results) EXPECT_EQ(rs.rowCount(), 3000u) << "only whole sets";
        if (underSavepoint) {
            ASSERT_TRUE(conn->inTransaction());
            EXPECT_EQ(kept(), 2) << "the failed text is undone, the transaction's earlier writes stay";
            conn->rollbackTransaction();
            EXPECT_EQ(kept(), 0);
        } else {
            EXPECT_EQ(kept(), 2) << "one text is one transaction";
        }
        conn->execNative("DELETE FROM kept");
    }
}

} // namespace

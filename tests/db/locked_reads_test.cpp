// The rows a writer compares before it writes them (DbSession::OpenLocked): another session's
// change, held open while the writer reads and committed in that instant, is read as committed,
// for every shape of query a compare may take; a change held past the lock wait fails the read
// (on SQLite the writer's begin) with the one text of a lock not had.
#include <gtest/gtest.h>

#include "db/db_session.h"
#include "db/test_database.h"

using db::DbSession;

namespace {

class LockedReadsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ours = database.open(&error);
        theirs = database.open(&error);
        ASSERT_TRUE(ours && theirs) << error;
        DbSession s(ours);
        for (const char* sql : {"CREATE TABLE T (K INT NOT NULL PRIMARY KEY, V VARCHAR(4))",
                                "CREATE TABLE U (K INT NOT NULL PRIMARY KEY, W VARCHAR(4))",
                                "INSERT INTO T VALUES (1, 'a'), (2, 'b')", "INSERT INTO U VALUES (1, 'x'), (3, 'y')"})
            ASSERT_TRUE(s.ExecuteSql(sql)) << s.ErrorText().toStdString();
    }
    // The rows `sql` gives read locked inside a transaction of ours begun in the instant: "|"
    // between fields, ";" between rows; or the session's error.
    QString lockedRows(const QString& sql, const std::vector<db::Value>& params)
    {
        DbSession s(ours);
        if (!s.BeginTrans()) return s.ErrorText();
        QStringList rows;
        if (!s.OpenLocked(sql, params)) {
            const QString why = s.ErrorText();
            s.RollbackTrans();
            return why;
        }
        for (; !s.EOF(); s.MoveNext()) {
            QStringList fields;
            for (int i = 0; i < s.FieldCount(); ++i) fields << s.GData(i);
            rows << fields.join('|');
        }
        s.MClose();
        EXPECT_TRUE(s.CommitTrans()) << s.ErrorText().toStdString();
        return rows.join(';');
    }
    db::TestDatabase database{true};
    std::shared_ptr<db::Connection> ours, theirs;
};

TEST_F(LockedReadsTest, AChangeCommittedWhileTheReadWaitsIsRead)
{
    const std::string changeT = "UPDATE T SET V = 'z' WHERE K = 1";
    const std::string changeU = "UPDATE U SET W = 'w' WHERE K = 1";
    const struct {
        const char* shape;
        std::string theirs;
        QString sql;
        std::vector<db::Value> params;
        QString rows;
    } cases[] = {
        {"one row by key", changeT, "SELECT V FROM T WHERE K = ?", {std::int64_t(1)}, "z"},
        {"rows in order", changeT, "SELECT K, V FROM T WHERE K >= ? ORDER BY K", {std::int64_t(1)}, "1|z;2|b"},
        {"a row deleted", "DELETE FROM T WHERE K = 1", "SELECT K, V FROM T ORDER BY K", {}, "2|b"},
        {"aggregates", changeT, "SELECT COUNT(*), MAX(V) FROM T WHERE K = ?", {std::int64_t(1)}, "1|z"},
        {"DISTINCT", changeT, "SELECT DISTINCT V FROM T WHERE K <= ?", {std::int64_t(1)}, "z"},
        {"grouped, a value in the select list", changeT, "SELECT ?, V, COUNT(*) FROM T GROUP BY V ORDER BY V",
         {std::string("g")}, "g|b|1;g|z|1"},
        {"a join", changeT, "SELECT T.V, U.W FROM T INNER JOIN U ON U.K = T.K", {}, "z|x"},
        {"the kept side of an outer join", changeU, "SELECT U.W, ISNULL(T.V, '-') FROM U LEFT JOIN T ON T.K = U.K ORDER BY U.K",
         {}, "w|a;y|-"},
        {"a union", changeU, "SELECT V FROM T WHERE K = ? UNION ALL SELECT W FROM U WHERE K = ?",
         {std::int64_t(1), std::int64_t(1)}, "a;w"},
        {"a subquery in the condition", changeT, "SELECT V FROM T WHERE K IN (SELECT K FROM U) AND V <> ?",
         {std::string("-")}, "z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        DbSession reset(ours);
        for (const char* sql : {"DELETE FROM T", "DELETE FROM U", "INSERT INTO T VALUES (1, 'a'), (2, 'b')",
                                "INSERT INTO U VALUES (1, 'x'), (3, 'y')"})
            ASSERT_TRUE(reset.ExecuteSql(sql));
        QString rows;
        EXPECT_EQ(db::holdChangeDuring(*theirs, *ours, {c.theirs}, [&] { rows = lockedRows(c.sql, c.params); }), "");
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(LockedReadsTest, AChangeHeldPastTheLockWaitFailsTheReadAsALockNotHad)
{
    QString rows;
    EXPECT_EQ(db::holdChangeDuring(*theirs, *ours, {"UPDATE T SET V = 'z' WHERE K = 1"},
                                   [&] { rows = lockedRows("SELECT V FROM T WHERE K = ?", {std::int64_t(1)}); },
                                   db::HeldChange::OutwaitsTheWriter),
              "");
    EXPECT_EQ(rows, QString::fromLatin1(db::kBusyText.data(), qsizetype(db::kBusyText.size())));
    EXPECT_FALSE(ours->inTransaction());
    EXPECT_EQ(lockedRows("SELECT V FROM T WHERE K = ?", {std::int64_t(1)}), "a") << "their change rolled back";
}

} // namespace

// The server restarts (here: the workstation's server session is ended from outside, as a
// restart ends every session): the next statement outside a transaction connects again, and a
// transaction the restart cut fails as a whole, after which the workstation works on. A statement
// the connection prepares is planned with its values on every run, as connected and after the
// connection was made again: the server's generic plan (taken by default from the sixth run when
// its estimate looks no worse) knows no value, and for a customer or a period that holds few or
// most of the rows it estimated the wrong size and repeated whole sums once per row; seen in the
// server's own count of the statement's plans.
#include <gtest/gtest.h>

#include "db/db_session.h"
#include "db/test_database.h"

using db::DbSession;

namespace {

class Reconnect : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!db::testsOnServer()) GTEST_SKIP() << "a server connection only";
        std::string error;
        ours = database.open(&error);
        admin = database.open(&error);
        ASSERT_TRUE(ours && admin) << error;
        DbSession s(ours);
        ASSERT_TRUE(s.ExecuteSql("CREATE TABLE T (CODE VARCHAR(4) NOT NULL PRIMARY KEY)"));
    }
    // Ends our server session, as a restart of the server does.
    void cut()
    {
        DbSession s(ours), a(admin);
        ASSERT_TRUE(s.OpenResult("SELECT pg_backend_pid()"));
        const QString pid = s.GData(0);
        s.MClose();
        ASSERT_TRUE(a.OpenResult("SELECT pg_terminate_backend(" + pid + ")")) << a.ErrorText().toStdString();
    }
    QString count()
    {
        DbSession a(admin);
        EXPECT_TRUE(a.OpenResult("SELECT COUNT(*) FROM T"));
        return a.GData(0);
    }
    db::TestDatabase database;
    std::shared_ptr<db::Connection> ours, admin;
};

TEST_F(Reconnect, TheNextStatementOutsideATransactionConnectsAgain)
{
    DbSession s(ours);
    for (int round = 0; round < 2; ++round) {
        cut();
        EXPECT_TRUE(s.ExecuteSql("INSERT INTO T VALUES ('R" + QString::number(round) + "')")) << s.ErrorText().toStdString();
        ASSERT_TRUE(s.OpenResult("SELECT COUNT(*) FROM T WHERE CODE = ?", {db::Value(std::string("R0"))}))
            << "a prepared statement of the old session is made again";
        EXPECT_EQ(s.GData(0), "1");
    }
    EXPECT_EQ(count(), "2");
}

TEST_F(Reconnect, ATransactionCutByTheRestartFailsWhole)
{
    DbSession s(ours);
    ASSERT_TRUE(s.BeginTrans());
    ASSERT_TRUE(s.ExecuteSql("INSERT INTO T VALUES ('A')"));
    cut();
    EXPECT_FALSE(s.ExecuteSql("INSERT INTO T VALUES ('B')"));
    EXPECT_FALSE(s.CommitTrans());
    s.RollbackTrans();
    EXPECT_EQ(count(), "0") << "nothing of the cut transaction stays";
    ASSERT_TRUE(s.BeginTrans()) << s.ErrorText().toStdString();
    ASSERT_TRUE(s.ExecuteSql("INSERT INTO T VALUES ('C')")) << s.ErrorText().toStdString();
    ASSERT_TRUE(s.CommitTrans()) << s.ErrorText().toStdString();
    EXPECT_EQ(count(), "1");
}

// A save begun after the restart, nothing of it sent yet: the begin connects again as a statement
// outside a transaction does (the link is known lost only when something is sent on it), and
// the save stores; before, the first save after a restart failed with the server's words.
TEST_F(Reconnect, ATransactionBegunAfterTheRestartConnectsAgain)
{
    DbSession s(ours);
    for (int round = 0; round < 2; ++round) {
        cut();
        ASSERT_TRUE(s.BeginTrans()) << s.ErrorText().toStdString();
        ASSERT_TRUE(s.ExecuteSql("INSERT INTO T VALUES ('B" + QString::number(round) + "')")) << s.ErrorText().toStdString();
        ASSERT_TRUE(s.CommitTrans()) << s.ErrorText().toStdString();
    }
    EXPECT_EQ(count(), "2");
}

// A transaction the restart cut midway reads as the program's refusal of a lost link (its text in
// the work language, app/key_refusal.h), its statements and its commit alike, nothing stored.
TEST_F(Reconnect, ATransactionCutMidwayReadsAsTheInstalledRefusal)
{
    db::setTroubleRefusal([](db::ServerTrouble t) { return t == db::ServerTrouble::Lost ? QStringLiteral("lost; nothing stored") : QString(); });
    DbSession s(ours);
    ASSERT_TRUE(s.BeginTrans());
    ASSERT_TRUE(s.ExecuteSql("INSERT INTO T VALUES ('A')"));
    cut();
    EXPECT_FALSE(s.ExecuteSql("INSERT INTO T VALUES ('B')"));
    EXPECT_EQ(s.ErrorText(), "lost; nothing stored");
    EXPECT_EQ(s.Trouble(), db::ServerTrouble::Lost);
    EXPECT_FALSE(s.CommitTrans());
    EXPECT_EQ(s.ErrorText(), "lost; nothing stored");
    s.RollbackTrans();
    db::setTroubleRefusal({});
    EXPECT_EQ(count(), "0");
}

// Many statements sent together in a transaction the restart cut: one failure saying the
// connection was lost and nothing was stored, not a line of libpq's for every answer still on its
// way; nothing stays, and the next transaction works.
TEST_F(Reconnect, StatementsSentTogetherInACutTransactionFailWithOneMessage)
{
    DbSession s(ours);
    ASSERT_TRUE(s.BeginTrans());
    ASSERT_TRUE(s.ExecuteSql("INSERT INTO T VALUES ('A')"));
    cut();
    std::vector<std::pair<QString, std::vector<db::Value>>> inserts;
    for (int i = 0; i < 600; ++i) inserts.push_back({"INSERT INTO T VALUES (?)", {db::Value(std::to_string(1000 + i))}});
    testing::internal::CaptureStderr();
    std::vector<long long> touched;
    EXPECT_GE(s.ExecuteEach(inserts, &touched), 0) << "the list failed";
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(s.ErrorText().contains("the connection to the server was lost")) << s.ErrorText().toStdString();
    EXPECT_EQ(said.find("arrived from server"), std::string::npos) << said;
    EXPECT_EQ(said.find("terminating connection"), std::string::npos) << "said once, by the failure: " << said;
    s.RollbackTrans();
    EXPECT_EQ(count(), "0");
    ASSERT_TRUE(s.BeginTrans()) << s.ErrorText().toStdString();
    ASSERT_TRUE(s.ExecuteEach(inserts, &touched) < 0) << s.ErrorText().toStdString();
    ASSERT_TRUE(s.CommitTrans()) << s.ErrorText().toStdString();
    EXPECT_EQ(count(), "600");
}

TEST_F(Reconnect, APreparedStatementIsPlannedWithItsValuesOnEveryRun)
{
    // one customer with nearly every row, the others with one each
    ours->execNative("CREATE TABLE plan_rows (code varchar(4) NOT NULL, n int NOT NULL); "
                     "INSERT INTO plan_rows SELECT CASE WHEN n % 100 = 0 THEN 'B' || (n / 100) ELSE 'A' END, n "
                     "FROM generate_series(1, 5000) n; CREATE INDEX ix_plan_rows ON plan_rows (code); ANALYZE plan_rows");
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "after the connection was made again" : "as connected");
        if (again) cut();
        DbSession s(ours);
        for (int run = 0; run < 8; ++run) {
            const std::string code = run % 2 ? "A" : "B" + std::to_string(run + 1);
            ASSERT_TRUE(s.OpenResult("SELECT COUNT(*), SUM(N) FROM PLAN_ROWS WHERE CODE = ?", {db::Value(code)})) << s.ErrorText().toStdString();
            EXPECT_EQ(s.GData(0), run % 2 ? QStringLiteral("4950") : QStringLiteral("1"));
            s.MClose();
        }
        ASSERT_TRUE(s.OpenResult("SELECT generic_plans, custom_plans FROM pg_prepared_statements WHERE statement LIKE '%plan_rows%' "
                                 "AND statement NOT LIKE '%pg_prepared_statements%'"))
            << s.ErrorText().toStdString();
        ASSERT_FALSE(s.EOF()) << "the statement was not prepared";
        EXPECT_EQ(s.GData(0).toStdString() + " generic, " + s.GData(1).toStdString() + " custom", "0 generic, 8 custom");
    }
}

} // namespace

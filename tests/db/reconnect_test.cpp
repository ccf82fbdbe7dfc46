// The server restarts (here: the workstation's server session is ended from outside, as a
// restart ends every session): the next statement outside a transaction connects again, and a
// transaction the restart cut fails as a whole, after which the workstation works on.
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

} // namespace

// A statement the connection prepares on the server is planned with its values on every run: the
// server's generic plan (taken by default from the sixth run when its estimate looks no worse)
// knows no value, and for a customer or a period that holds few or most of the rows it estimated
// the wrong size and repeated whole sums once per row. Seen in the server's own record of the
// statement, here and after the connection was made again.
#include <gtest/gtest.h>

#include "db/db_session.h"
#include "db/test_database.h"

using db::DbSession;

namespace {

class ServerPlans : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!db::testsOnServer()) GTEST_SKIP() << "a server connection only";
        std::string error;
        ours = database.open(&error);
        admin = database.open(&error);
        ASSERT_TRUE(ours && admin) << error;
        // one customer with nearly every row, the others with one each
        ours->execNative("CREATE TABLE plan_rows (code varchar(4) NOT NULL, n int NOT NULL); "
                         "INSERT INTO plan_rows SELECT CASE WHEN n % 100 = 0 THEN 'B' || (n / 100) ELSE 'A' END, n "
                         "FROM generate_series(1, 5000) n; CREATE INDEX ix_plan_rows ON plan_rows (code); ANALYZE plan_rows");
    }
    // The server's count of generic and custom plans of the statement over PLAN_ROWS.
    std::pair<std::string, std::string> plans()
    {
        DbSession s(ours);
        EXPECT_TRUE(s.OpenResult("SELECT generic_plans, custom_plans FROM pg_prepared_statements WHERE statement LIKE '%plan_rows%' "
                                 "AND statement NOT LIKE '%pg_prepared_statements%'"))
            << s.ErrorText().toStdString();
        EXPECT_FALSE(s.EOF()) << "the statement was not prepared";
        return {s.GData(0).toStdString(), s.GData(1).toStdString()};
    }
    void cut()
    {
        DbSession s(ours), a(admin);
        ASSERT_TRUE(s.OpenResult("SELECT pg_backend_pid()"));
        const QString pid = s.GData(0);
        s.MClose();
        ASSERT_TRUE(a.OpenResult("SELECT pg_terminate_backend(" + pid + ")")) << a.ErrorText().toStdString();
    }
    db::TestDatabase database;
    std::shared_ptr<db::Connection> ours, admin;
};

TEST_F(ServerPlans, APreparedStatementIsPlannedWithItsValuesOnEveryRun)
{
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "after the connection was made again" : "as connected");
        if (again) {
            cut();
            DbSession s(ours);
            // the first statement after the cut connects again (and may fail for the cut itself)
            if (!s.OpenResult("SELECT 1")) ASSERT_TRUE(s.OpenResult("SELECT 1")) << s.ErrorText().toStdString();
        }
        DbSession s(ours);
        for (int run = 0; run < 8; ++run) {
            const std::string code = run % 2 ? "A" : "B" + std::to_string(run + 1);
            ASSERT_TRUE(s.OpenResult("SELECT COUNT(*), SUM(N) FROM PLAN_ROWS WHERE CODE = ?", {db::Value(code)})) << s.ErrorText().toStdString();
            EXPECT_EQ(s.GData(0), run % 2 ? QStringLiteral("4950") : QStringLiteral("1"));
            s.MClose();
        }
        EXPECT_EQ(plans(), std::make_pair(std::string("0"), std::string("8"))) << "generic and custom plans";
    }
}

} // namespace

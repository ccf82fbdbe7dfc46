// Two workstations on one database file. A batch that reads before it writes, run outside a
// transaction while the other holds the write lock for a moment, waits for the lock and
// succeeds, as a single statement does.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "db/db_session.h"

using db::DbSession;

namespace {

class TwoWorkstations : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("shared.db").toStdString();
        std::string error;
        ours = db::Connection::open(path, &error);
        ASSERT_TRUE(ours) << error;
        DbSession s(ours);
        ASSERT_TRUE(s.ExecuteSql("CREATE TABLE T (CODE VARCHAR(4) NOT NULL PRIMARY KEY, QTY INT)"));
        ASSERT_TRUE(s.ExecuteSql("INSERT INTO T VALUES ('A', 1)"));
    }

    // Another workstation takes the write lock, writes, and commits after `hold`; the future is
    // ready once it holds the lock.
    std::future<void> otherWriterHolds(std::chrono::milliseconds hold)
    {
        auto holding = std::make_shared<std::promise<void>>();
        std::future<void> locked = holding->get_future();
        other = std::thread([this, hold, holding] {
            std::string error;
            auto theirs = db::Connection::open(path, &error);
            theirs->beginTransaction();
            theirs->run("INSERT INTO T VALUES ('Z', 9)");
            holding->set_value();
            std::this_thread::sleep_for(hold);
            theirs->commitTransaction();
        });
        return locked;
    }

    void TearDown() override
    {
        if (other.joinable()) other.join();
    }

    QTemporaryDir dir;
    std::string path;
    std::shared_ptr<db::Connection> ours;
    std::thread other;
};

class ConcurrentWriters : public TwoWorkstations, public ::testing::WithParamInterface<const char*> {};

TEST_P(ConcurrentWriters, ABatchThatReadsBeforeItWritesWaitsForTheLock)
{
    DbSession s(ours);
    // A first read, so that the batch finds the database as it was before the other writer began.
    ASSERT_TRUE(s.OpenResult("SELECT COUNT(*) FROM T"));
    otherWriterHolds(std::chrono::milliseconds(400)).wait();
    QElapsedTimer waited;
    waited.start();
    EXPECT_TRUE(s.ExecuteSql(QString::fromUtf8(GetParam()))) << s.ErrorText().toStdString();
    EXPECT_GE(waited.elapsed(), 300) << "the batch ran while the other writer held the lock";
    EXPECT_FALSE(ours->inTransaction());
    other.join();
    ASSERT_TRUE(s.OpenResult("SELECT COUNT(*), SUM(QTY) FROM T"));
    EXPECT_EQ(s.GData(0), "3") << "both writers' rows are there";
}

INSTANTIATE_TEST_SUITE_P(Batches, ConcurrentWriters,
                         ::testing::Values("IF NOT EXISTS (SELECT * FROM T WHERE CODE = 'B') INSERT INTO T VALUES ('B', 2)",
                                           "SELECT COUNT(*) FROM T\nINSERT INTO T VALUES ('B', 2)",
                                           "UPDATE T SET QTY = QTY + 1 WHERE CODE = 'A'\n"
                                           "INSERT INTO T SELECT 'B', MAX(QTY) FROM T"));

// A batch that only reads never waits for a writer.
TEST_F(TwoWorkstations, AReadingBatchDoesNotWait)
{
    otherWriterHolds(std::chrono::milliseconds(1500)).wait();
    DbSession s(ours);
    QElapsedTimer waited;
    waited.start();
    ASSERT_TRUE(s.OpenResult("IF EXISTS (SELECT * FROM T) SELECT COUNT(*) FROM T ELSE SELECT 0"));
    EXPECT_LT(waited.elapsed(), 1000);
    EXPECT_EQ(s.GData(0), "1");
}

} // namespace

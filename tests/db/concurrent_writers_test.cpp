// Two workstations on one database file. A batch that reads before it writes, run outside a
// transaction while the other holds the write lock, waits for the lock and succeeds, as a single
// statement does. What waited for what is read off the order the two sides did things in, never
// off a clock: on a busy machine a sleep proves nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <sqlite3.h>
#include <string>
#include <thread>
#include <vector>

#include <QTemporaryDir>

#include "db/db_session.h"

using db::DbSession;

namespace {

// What each side did, in the order it was done.
class Events {
public:
    void add(const std::string& what)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            seen_.push_back(what);
        }
        changed_.notify_all();
    }
    // Until one of `any` has happened. The bound only keeps a case gone wrong from hanging the
    // program; the case then fails on the order it finds.
    void awaitAny(const std::vector<std::string>& any)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait_for(lock, std::chrono::minutes(2), [&] {
            for (const std::string& e : seen_)
                for (const std::string& a : any)
                    if (e == a) return true;
            return false;
        });
    }
    std::vector<std::string> seen()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return seen_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> seen_;
};

// Our connection's wait for a lock another holds, noted the first time it meets one. `waits`:
// keep asking as the program's own busy time-out does (the bound is a hang guard, far past any
// lock the other side holds here), else give up at once.
struct LockWatch {
    Events* events;
    bool waits;
    static int busy(void* self, int tries)
    {
        auto* w = static_cast<LockWatch*>(self);
        if (tries == 0) w->events->add("ours waits for the lock");
        if (!w->waits) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return tries < 120000;
    }
};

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

    // Another workstation takes the write lock and writes; it commits once one of `releaseAfter`
    // has happened (or the case is over). The future is ready once it holds the lock.
    std::future<void> otherWriterHolds(std::vector<std::string> releaseAfter)
    {
        releaseAfter.push_back("ours is done");
        auto holding = std::make_shared<std::promise<void>>();
        std::future<void> locked = holding->get_future();
        other = std::thread([this, releaseAfter, holding] {
            std::string error;
            auto theirs = db::Connection::open(path, &error);
            theirs->beginTransaction();
            theirs->run("INSERT INTO T VALUES ('Z', 9)");
            events.add("theirs holds the lock");
            holding->set_value();
            events.awaitAny(releaseAfter);
            events.add("theirs commits");
            theirs->commitTransaction();
        });
        return locked;
    }

    // Our connection notes each wait for a lock in `events`.
    void watchOurLockWaits(bool waits)
    {
        watch = {&events, waits};
        sqlite3_busy_handler(ours->handle(), &LockWatch::busy, &watch);
    }

    void TearDown() override
    {
        events.add("ours is done"); // a case that stopped early lets the other side go
        if (other.joinable()) other.join();
    }

    QTemporaryDir dir;
    std::string path;
    std::shared_ptr<db::Connection> ours;
    std::thread other;
    Events events;
    LockWatch watch{};
};

class ConcurrentWriters : public TwoWorkstations, public ::testing::WithParamInterface<const char*> {};

TEST_P(ConcurrentWriters, ABatchThatReadsBeforeItWritesWaitsForTheLock)
{
    DbSession s(ours);
    // A first read, so that the batch finds the database as it was before the other writer began.
    ASSERT_TRUE(s.OpenResult("SELECT COUNT(*) FROM T"));
    watchOurLockWaits(true);
    // The other side keeps the lock until our batch has met it (or, gone wrong, returned).
    otherWriterHolds({"ours waits for the lock", "ours returned"}).wait();
    EXPECT_TRUE(s.ExecuteSql(QString::fromUtf8(GetParam()))) << s.ErrorText().toStdString();
    events.add("ours returned");
    EXPECT_FALSE(ours->inTransaction());
    other.join();
    const std::vector<std::string> order{"theirs holds the lock", "ours waits for the lock", "theirs commits", "ours returned"};
    EXPECT_EQ(events.seen(), order) << "the batch waited while the other writer held the lock, and ran after it let go";
    ASSERT_TRUE(s.OpenResult("SELECT COUNT(*), SUM(QTY) FROM T"));
    EXPECT_EQ(s.GData(0), "3") << "both writers' rows are there";
}

INSTANTIATE_TEST_SUITE_P(Batches, ConcurrentWriters,
                         ::testing::Values("IF NOT EXISTS (SELECT * FROM T WHERE CODE = 'B') INSERT INTO T VALUES ('B', 2)",
                                           "SELECT COUNT(*) FROM T\nINSERT INTO T VALUES ('B', 2)",
                                           "UPDATE T SET QTY = QTY + 1 WHERE CODE = 'A'\n"
                                           "INSERT INTO T SELECT 'B', MAX(QTY) FROM T"));

// A batch that only reads never waits for a writer: it runs while the other still holds the lock
// (which it keeps until the read has returned) and sees the rows as they were before.
TEST_F(TwoWorkstations, AReadingBatchDoesNotWait)
{
    watchOurLockWaits(false);
    otherWriterHolds({"ours returned"}).wait();
    DbSession s(ours);
    ASSERT_TRUE(s.OpenResult("IF EXISTS (SELECT * FROM T) SELECT COUNT(*) FROM T ELSE SELECT 0")) << s.ErrorText().toStdString();
    EXPECT_EQ(s.GData(0), "1");
    s.MClose();
    events.add("ours returned");
    other.join();
    const std::vector<std::string> order{"theirs holds the lock", "ours returned", "theirs commits"};
    EXPECT_EQ(events.seen(), order);
}

} // namespace

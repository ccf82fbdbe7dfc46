// Reads of one moment on several connections (db/snapshot_reads.h): on a server each read runs on
// a connection of its own, all of them on the caller's snapshot, so that a row another
// workstation commits while they run is in none of them; in a transaction that has written, and
// on an embedded database, the reads run on the caller's connection, where what it wrote is seen.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "db/db_session.h"
#include "db/snapshot_reads.h"
#include "db/test_database.h"

using db::DbSession;

namespace {

class SnapshotReadsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ours = database.open(&error);
        ASSERT_TRUE(ours) << error;
        DbSession s(ours);
        ASSERT_TRUE(s.ExecuteSql("CREATE TABLE T (CODE VARCHAR(4) NOT NULL PRIMARY KEY, QTY INT)"));
        ASSERT_TRUE(s.ExecuteSql("INSERT INTO T VALUES ('A', 1)"));
    }
    static QString count(db::Connection& on)
    {
        DbSession s(on.shared_from_this());
        if (!s.OpenResult("SELECT COUNT(*) FROM T")) throw std::runtime_error(s.ErrorText().toStdString());
        return s.GData(0);
    }
    db::TestDatabase database{true};
    std::shared_ptr<db::Connection> ours;
};

TEST_F(SnapshotReadsTest, EveryReadSeesTheMomentTheReadsBegan)
{
    if (!db::testsOnServer()) GTEST_SKIP() << "an embedded database is read on one connection";
    std::string error;
    std::shared_ptr<db::Connection> other = database.open(&error);
    ASSERT_TRUE(other) << error;
    db::SnapshotReads reads(*ours, 3);
    ASSERT_EQ(reads.more().size(), 3u);
    EXPECT_FALSE(ours->inTransaction()) << "the caller's own read transaction ends once its snapshot is taken up";
    // another workstation commits a row after the snapshot
    DbSession theirs(other);
    ASSERT_TRUE(theirs.ExecuteSql("INSERT INTO T VALUES ('B', 2)"));
    std::mutex m;
    std::set<const db::Connection*> used;
    std::vector<QString> seen(4);
    std::vector<std::function<void(db::Connection&)>> each;
    for (std::size_t i = 0; i < seen.size(); ++i)
        each.push_back([&, i](db::Connection& on) {
            seen[i] = count(on);
            std::lock_guard<std::mutex> lock(m);
            used.insert(&on);
        });
    reads.run(each);
    EXPECT_EQ(seen, (std::vector<QString>{"1", "1", "1", "1"})) << "a read saw the row committed after the snapshot";
    EXPECT_FALSE(used.count(ours.get())) << "a read ran on the caller's connection, which takes new snapshots";
    EXPECT_EQ(count(*ours), "2");
}

TEST_F(SnapshotReadsTest, ReadsRunOnTheCallersConnectionWhereNoneCanBeShared)
{
    // a transaction that has written: its row is in no snapshot another connection can take
    DbSession s(ours);
    ASSERT_TRUE(s.BeginTrans());
    ASSERT_TRUE(s.ExecuteSql("INSERT INTO T VALUES ('C', 3)"));
    {
        db::SnapshotReads reads(*ours, 2);
        EXPECT_TRUE(reads.more().empty());
        QString seen;
        const db::Connection* on = nullptr;
        reads.run({[&](db::Connection& c) { seen = count(c), on = &c; }});
        EXPECT_EQ(seen, "2") << "the read did not see the transaction's own row";
        EXPECT_EQ(on, ours.get());
    }
    EXPECT_TRUE(ours->inTransaction()) << "the caller's transaction stays open";
    ASSERT_TRUE(s.RollbackTrans());
    // a transaction that has only read shares its snapshot on a server
    ASSERT_TRUE(s.BeginTrans());
    EXPECT_EQ(count(*ours), "1");
    {
        db::SnapshotReads reads(*ours, 1);
        EXPECT_EQ(reads.more().size(), db::testsOnServer() ? 1u : 0u);
    }
    EXPECT_TRUE(ours->inTransaction());
    ASSERT_TRUE(s.RollbackTrans());
}

TEST_F(SnapshotReadsTest, AFailingReadLetsTheOthersEndAndIsThrownAfter)
{
    db::SnapshotReads reads(*ours, 2);
    std::atomic<int> ended{0};
    const auto good = [&](db::Connection& c) {
        count(c);
        ++ended;
    };
    const auto bad = [](db::Connection& c) {
        DbSession s(c.shared_from_this());
        if (!s.OpenResult("SELECT NOPE FROM T")) throw std::runtime_error("no such column");
    };
    EXPECT_THROW(reads.run({good, bad, good}), std::runtime_error);
    EXPECT_EQ(ended, 2);
    // the connections work on after it
    EXPECT_EQ(count(*ours), "1");
    for (const auto& c : reads.more()) EXPECT_NO_THROW(count(*c));
}

} // namespace

// Several workstations saving at once on one database: every committed row stays, and numbers
// taken as the highest plus one inside the save's transaction stay unique.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <optional>
#include <set>
#include <thread>

#include "db/connection.h"
#include "db/db_session.h"
#include "db/test_database.h"

using db::DbSession;

namespace {

class ConcurrentSaves : public ::testing::Test {
protected:
    std::shared_ptr<db::Connection> open()
    {
        std::string error;
        auto c = db::testsOnServer() ? database.open(&error) : db::Connection::open(dir.filePath("shared.db").toStdString(), &error);
        EXPECT_TRUE(c) << error;
        return c;
    }
    QTemporaryDir dir;
    db::TestDatabase database;
};

TEST_F(ConcurrentSaves, NumbersStayUniqueAndNoCommittedRowIsLost)
{
    {
        DbSession s(open());
        ASSERT_TRUE(s.ExecuteSql("CREATE TABLE DOC (DOC_NO INT NOT NULL PRIMARY KEY, WRITER VARCHAR(4), QTY DECIMAL(10,2))"))
            << s.ErrorText().toStdString();
    }
    constexpr int kWriters = 4, kSaves = 25;
    std::vector<std::shared_ptr<db::Connection>> connections;
    for (int w = 0; w < kWriters; ++w) connections.push_back(open());
    std::atomic<int> committed{0}, failed{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&, w] {
            DbSession s(connections[w]);
            for (int k = 0; k < kSaves; ++k) {
                // The screens' numbering: the highest number plus one, read inside the save.
                bool ok = s.BeginTrans() && s.OpenResult("SELECT ISNULL(MAX(DOC_NO), 0) + 1 FROM DOC");
                const QString next = ok ? s.GData(0) : QString();
                ok = ok && s.ExecuteSql("INSERT INTO DOC (DOC_NO, WRITER, QTY) VALUES (" + next + ", 'W" + QString::number(w) +
                                        "', " + QString::number(k) + ".5)");
                if (ok && s.CommitTrans()) {
                    ++committed;
                } else {
                    s.RollbackTrans();
                    ++failed;
                }
            }
        });
    }
    for (std::thread& t : writers) t.join();
    EXPECT_EQ(committed + failed, kWriters * kSaves);
    EXPECT_EQ(failed, 0) << "saves wait for each other's turn within the lock wait";
    DbSession s(open());
    ASSERT_TRUE(s.OpenResult("SELECT COUNT(*), COUNT(DISTINCT DOC_NO), MIN(DOC_NO), MAX(DOC_NO) FROM DOC"));
    EXPECT_EQ(s.GData(0).toInt(), committed.load()) << "no committed row is lost";
    EXPECT_EQ(s.GData(1).toInt(), committed.load()) << "no number is taken twice";
    EXPECT_EQ(s.GData(2), "1");
    EXPECT_EQ(s.GData(3).toInt(), committed.load());
}

// A statement that fails inside a save (here the key refusing a number taken twice): run as one
// that may fail, it fails alone and the save's transaction goes on, as on SQLite, the caller
// deciding to commit or roll back. Not so marked, on a server it spoils the transaction: what
// follows it fails, the commit fails and nothing of the save is kept; the caller that rolls back
// keeps nothing either way.
TEST_F(ConcurrentSaves, AFailedStatementLeavesTheSaveUsable)
{
    struct Case {
        const char* what;
        bool mayFail, commit;
        bool goesOnOnServer;
    };
    const Case cases[] = {
        {"marked, committed", true, true, true},
        {"marked, rolled back", true, false, true},
        {"unmarked, committed", false, true, false},
        {"unmarked, rolled back", false, false, false},
    };
    auto ours = open();
    DbSession s(ours);
    ASSERT_TRUE(s.ExecuteSql("CREATE TABLE DOC (DOC_NO INT NOT NULL PRIMARY KEY)"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(s.ExecuteSql("DELETE FROM DOC"));
        ASSERT_TRUE(s.ExecuteSql("INSERT INTO DOC (DOC_NO) VALUES (1)"));
        ASSERT_TRUE(s.BeginTrans()) << s.ErrorText().toStdString();
        ASSERT_TRUE(s.ExecuteSql("INSERT INTO DOC (DOC_NO) VALUES (3)"));
        {
            std::optional<db::Connection::MayFail> mark;
            if (c.mayFail) mark.emplace(*ours);
            EXPECT_FALSE(s.ExecuteSql("INSERT INTO DOC (DOC_NO) VALUES (1)"));
        }
        const bool goesOn = !db::testsOnServer() || c.goesOnOnServer;
        EXPECT_EQ(s.ExecuteSql("INSERT INTO DOC (DOC_NO) VALUES (2)"), goesOn) << s.ErrorText().toStdString();
        EXPECT_TRUE(ours->inTransaction()) << "the caller can still roll back";
        if (c.commit)
            EXPECT_EQ(s.CommitTrans(), goesOn) << s.ErrorText().toStdString();
        else
            ASSERT_TRUE(s.RollbackTrans());
        EXPECT_FALSE(ours->inTransaction());
        ASSERT_TRUE(s.OpenResult("SELECT COUNT(*) FROM DOC"));
        EXPECT_EQ(s.GData(0), c.commit && goesOn ? "3" : "1");
    }
}

} // namespace

// Several workstations saving at once on one database: every committed row stays, and numbers
// taken as the highest plus one inside the save's transaction stay unique.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <set>
#include <thread>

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

// A statement that fails inside a save (here the key refusing a number taken twice) fails alone:
// the save's transaction goes on, as on SQLite, and the caller decides to commit or roll back.
TEST_F(ConcurrentSaves, AFailedStatementLeavesTheSaveUsable)
{
    auto ours = open();
    DbSession s(ours);
    ASSERT_TRUE(s.ExecuteSql("CREATE TABLE DOC (DOC_NO INT NOT NULL PRIMARY KEY)"));
    ASSERT_TRUE(s.ExecuteSql("INSERT INTO DOC (DOC_NO) VALUES (1)"));
    ASSERT_TRUE(s.BeginTrans()) << s.ErrorText().toStdString();
    EXPECT_FALSE(s.ExecuteSql("INSERT INTO DOC (DOC_NO) VALUES (1)"));
    EXPECT_TRUE(s.ExecuteSql("INSERT INTO DOC (DOC_NO) VALUES (2)")) << s.ErrorText().toStdString();
    ASSERT_TRUE(s.CommitTrans()) << s.ErrorText().toStdString();
    ASSERT_TRUE(s.OpenResult("SELECT COUNT(*) FROM DOC"));
    EXPECT_EQ(s.GData(0), "2");
}

} // namespace

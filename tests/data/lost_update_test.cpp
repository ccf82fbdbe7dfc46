// Two workstations on one database (a file on SQLite, the cluster's database on PostgreSQL), each
// with its own connection: a form or grid save of a row the other changed or deleted since it was
// read is refused and writes nothing; a save of a row as read, or as this screen's own last save
// left it, goes through. And the comparison itself under real concurrency: writers that each read,
// compare and write lose no update.
#include "grid_fixture.h"

#include <atomic>
#include <functional>
#include <thread>

#include "app/messages.h"
#include "controls/boxes/float_box.h"
#include "data/binding/fills.h"
#include "data/binding/form_binding.h"
#include "data/binding/form_save.h"
#include "data/binding/grid_save.h"
#include "data/binding/select_list.h"
#include "data/row_image.h"

namespace {

const QString kChanged = QStringLiteral("저장실패|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오.");

// One workstation's form over TST151 (key 0001/1): its controls, fields and own connection.
struct FormScreen {
    cText code, memo;
    TextBox seq;
    cFloat amount;
    std::vector<FieldControlInfo> fields;
    db::DbSession db;

    explicit FormScreen(std::shared_ptr<db::Connection> c) : db(std::move(c))
    {
        int n = 0;
        sbForm_AddField(fields, &code, "CUST_CODE", FLD_KEY, n);
        sbForm_AddField(fields, &seq, "SEQ", FLD_KEY, n);
        sbForm_AddField(fields, &memo, "MEMO", 0, n);
        sbForm_AddField(fields, &amount, "AMOUNT", 0, n);
    }
    void read()
    {
        ASSERT_TRUE(db.OpenResult(fnSelectList_Fields("TST151", fields)
                                  + " FROM TST151 WHERE CUST_CODE = '0001' AND SEQ = 1"))
            << db.ErrorText().toStdString();
        sbForm_FillFromResult(db, fields);
        db.MClose();
    }
    // A save as a registration screen runs it; `commit` false rolls the written save back as a
    // later failure of the same save would. True when the driver refused or failed.
    bool save(const QString& mode, int clearOnDelete = 0, bool commit = true)
    {
        EXPECT_TRUE(db.BeginTrans()) << db.ErrorText().toStdString();
        const bool failed = fnFormSave(mode, "TST151", fields, db, 0, clearOnDelete);
        if (failed || !commit)
            db.RollbackTrans();
        else
            EXPECT_TRUE(db.CommitTrans()) << db.ErrorText().toStdString();
        return failed;
    }
};

class LostUpdate : public datatest::GridTest {
protected:
    LostUpdate()
    {
        shell_.reset();
        shell_ = std::make_unique<ShellHarness>(QStringLiteral("TESTER"), QString(), true);
    }
    void SetUp() override
    {
        GridTest::SetUp();
        for (int seq : {1, 2, 3})
            ASSERT_TRUE(exec(QString("INSERT INTO TST151 (CUST_CODE, SEQ, PAY_TERM, MEMO, AMOUNT) VALUES "
                                     "('0001', %1, 'old', 'old', 100)")
                                 .arg(seq)));
    }
    std::shared_ptr<db::Connection> other() { return shell_->openWorkstation(); }
    QString stored(int seq = 1)
    {
        db::DbSession s(conn());
        EXPECT_TRUE(s.OpenResult(QString("SELECT ISNULL(MEMO, 'NULL'), ISNULL(PAY_TERM, 'NULL'), CONVERT(VARCHAR(20), "
                                         "CAST(AMOUNT AS INT)) FROM TST151 WHERE CUST_CODE = '0001' AND SEQ = %1")
                                     .arg(seq)));
        return s.EOF() ? QString("none") : s.GData(0) + "|" + s.GData(1) + "|" + s.GData(2);
    }
    QString lastBox() const { return boxes().isEmpty() ? QString() : boxes().last(); }
    void fillGrid()
    {
        db::DbSession s(conn());
        ASSERT_TRUE(s.OpenResult(fnSelectList_Columns("TST151", columns) +
                                 " FROM TST151 LEFT JOIN TSL15 a ON a.CODE = TST151.CUST_CODE "
                                 "WHERE CUST_CODE = '0001' ORDER BY SEQ"))
            << s.ErrorText().toStdString();
        sbSS_FillFromResult(s, grid, columns);
    }
    // True when the driver refused or failed.
    bool saveGrid(db::DbSession& db)
    {
        EXPECT_TRUE(db.BeginTrans());
        const bool failed = fnGridSave("TST151", fields, columns, grid, db, 0);
        if (failed)
            db.RollbackTrans();
        else
            EXPECT_TRUE(db.CommitTrans());
        return failed;
    }
};

// What the other workstation did after both read the record, and what this one then saves.
TEST_F(LostUpdate, AFormSaveOfARecordChangedElsewhereIsRefused)
{
    struct Case {
        const char* name;
        const char* otherWrites; // run on the other workstation's connection after both read
        QString mode;
        int clearOnDelete;
        bool refused;
        const char* after; // MEMO|PAY_TERM|AMOUNT of row 1, or "none"
    };
    const std::vector<Case> cases = {
        {"memo changed, update", "UPDATE TST151 SET MEMO = 'theirs' WHERE SEQ = 1", gsModeQuery, 0, true, "theirs|old|100"},
        {"amount changed, update of the memo", "UPDATE TST151 SET AMOUNT = 150 WHERE SEQ = 1", gsModeQuery, 0, true,
         "old|old|150"},
        {"memo changed, delete", "UPDATE TST151 SET MEMO = 'theirs' WHERE SEQ = 1", gsModeDelete, 0, true, "theirs|old|100"},
        {"memo changed, clear", "UPDATE TST151 SET MEMO = 'theirs' WHERE SEQ = 1", gsModeDelete, 1, true, "theirs|old|100"},
        {"deleted, update", "DELETE FROM TST151 WHERE SEQ = 1", gsModeQuery, 0, true, "none"},
        {"a column the form does not show changed", "UPDATE TST151 SET PAY_TERM = 'theirs' WHERE SEQ = 1", gsModeQuery, 0,
         false, "mine|theirs|100"},
        {"another record changed", "UPDATE TST151 SET MEMO = 'theirs' WHERE SEQ = 2", gsModeQuery, 0, false,
         "mine|old|100"},
        {"nothing changed, delete", "", gsModeDelete, 0, false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(exec("UPDATE TST151 SET MEMO = 'old', PAY_TERM = 'old', AMOUNT = 100"));
        if (stored() == "none") {
            ASSERT_TRUE(exec("INSERT INTO TST151 (CUST_CODE, SEQ, PAY_TERM, MEMO, AMOUNT) VALUES ('0001', 1, 'old', 'old', 100)"));
        }
        FormScreen mine(conn()), theirs(other());
        mine.read();
        theirs.read();
        if (*c.otherWrites) {
            ASSERT_TRUE(theirs.db.ExecuteSql(c.otherWrites)) << theirs.db.ErrorText().toStdString();
        }
        mine.memo.setText("mine");
        EXPECT_EQ(mine.save(c.mode, c.clearOnDelete), c.refused);
        if (c.refused) {
            EXPECT_EQ(lastBox(), kChanged);
        }
        EXPECT_EQ(stored(), c.after);
    }
}

TEST_F(LostUpdate, TheScreensOwnSavesNeedNoNewRead)
{
    FormScreen mine(conn()), theirs(other());
    mine.read();
    mine.memo.setText("first");
    ASSERT_FALSE(mine.save(gsModeQuery));
    mine.memo.setText("second");
    EXPECT_FALSE(mine.save(gsModeQuery)) << "its own last save is what it holds";
    mine.memo.setText("rolled back");
    EXPECT_FALSE(mine.save(gsModeQuery, 0, false));
    EXPECT_EQ(stored(), "second|old|100");
    mine.memo.setText("third");
    EXPECT_FALSE(mine.save(gsModeQuery)) << "a save rolled back after its write leaves the row as it was";
    EXPECT_EQ(stored(), "third|old|100");

    theirs.read();
    mine.memo.setText("fourth");
    ASSERT_FALSE(mine.save(gsModeQuery));
    theirs.amount.setValue(999);
    EXPECT_TRUE(theirs.save(gsModeQuery)) << "the other read before the fourth save";
    EXPECT_EQ(lastBox(), kChanged);
    theirs.read();
    theirs.amount.setValue(999);
    EXPECT_FALSE(theirs.save(gsModeQuery)) << "read again, it saves";
    EXPECT_EQ(stored(), "fourth|old|999");
}

// The grid saves: a filled row marked "U" or "D" is compared with the stored row; rows added or
// not filled from the table are not.
TEST_F(LostUpdate, AGridRowChangedElsewhereIsRefusedAndNothingIsWritten)
{
    struct Case {
        const char* name;
        const char* otherWrites;
        QString letter; // row 2's
        bool refused;
        const char* row2; // PAY_TERM of row 2 afterwards ("none": deleted)
    };
    const std::vector<Case> cases = {
        {"updated row changed", "UPDATE TST151 SET AMOUNT = 7 WHERE SEQ = 2", "U", true, "old"},
        {"deleted row changed", "UPDATE TST151 SET PAY_TERM = 'theirs' WHERE SEQ = 2", "D", true, "theirs"},
        {"updated row deleted", "DELETE FROM TST151 WHERE SEQ = 2", "U", true, "none"},
        {"another row changed", "UPDATE TST151 SET AMOUNT = 7 WHERE SEQ = 3", "U", false, "mine"},
        {"nothing changed, delete", "", "D", false, "none"},
    };
    db::DbSession mineDb(conn()), theirsDb(other());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(exec("DELETE FROM TST151"));
        for (int seq : {1, 2, 3})
            ASSERT_TRUE(exec(QString("INSERT INTO TST151 (CUST_CODE, SEQ, PAY_TERM, MEMO, AMOUNT) VALUES "
                                     "('0001', %1, 'old', 'old', 100)")
                                 .arg(seq)));
        fillGrid();
        if (*c.otherWrites) {
            ASSERT_TRUE(theirsDb.ExecuteSql(c.otherWrites)) << theirsDb.ErrorText().toStdString();
        }
        grid.SetText(2, 1, "row 1");
        grid.SetText(0, 1, "U");
        grid.SetText(2, 2, "mine");
        grid.SetText(0, 2, c.letter);
        EXPECT_EQ(saveGrid(mineDb), c.refused);
        if (c.refused) {
            EXPECT_EQ(lastBox(), kChanged + " (2라인)");
            EXPECT_EQ(stored(1).section('|', 1, 1), "old") << "nothing of the save stays";
        } else {
            EXPECT_EQ(stored(1).section('|', 1, 1), "row 1");
        }
        const QString row2 = stored(2);
        EXPECT_EQ(row2 == "none" ? row2 : row2.section('|', 1, 1), c.row2);
    }

    // Saved twice without a new fill: the second save finds what the first left.
    fillGrid();
    grid.SetText(2, 1, "first");
    grid.SetText(0, 1, "U");
    ASSERT_FALSE(saveGrid(mineDb));
    grid.SetText(2, 1, "second");
    grid.SetText(0, 1, "U");
    EXPECT_FALSE(saveGrid(mineDb));
    EXPECT_EQ(stored(1).section('|', 1, 1), "second");
}

// Another session (outside the program's turn of writers, as psql writes) holds its change of the
// row open while the save compares it, and commits while the save waits for the row's lock: the
// save then reads the change and is refused, the other's change kept. On SQLite the save waits for
// the database's write lock at its begin, and the same follows.
TEST_F(LostUpdate, AChangeCommittedInTheInstantOfTheSaveIsRefused)
{
    const struct {
        const char* name;
        const char* theirs;
        bool grid;
        QString action; // the form's mode, or row 1's letter
        const char* after; // MEMO|PAY_TERM|AMOUNT of row 1, or "none"
    } cases[] = {
        {"form update, the memo changed", "UPDATE TST151 SET MEMO = 'theirs' WHERE SEQ = 1", false, gsModeQuery,
         "theirs|old|100"},
        {"form delete, the amount changed", "UPDATE TST151 SET AMOUNT = 150 WHERE SEQ = 1", false, gsModeDelete,
         "old|old|150"},
        {"form update, the row deleted", "DELETE FROM TST151 WHERE SEQ = 1", false, gsModeQuery, "none"},
        {"grid update, the amount changed", "UPDATE TST151 SET AMOUNT = 7 WHERE SEQ = 1", true, "U", "old|old|7"},
        {"grid delete, the term changed", "UPDATE TST151 SET PAY_TERM = 'theirs' WHERE SEQ = 1", true, "D", "old|theirs|100"},
    };
    db::DbSession mineDb(conn());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(exec("DELETE FROM TST151"));
        ASSERT_TRUE(exec("INSERT INTO TST151 (CUST_CODE, SEQ, PAY_TERM, MEMO, AMOUNT) VALUES ('0001', 1, 'old', 'old', 100)"));
        FormScreen form(conn());
        bool refused = false;
        if (c.grid) {
            fillGrid();
            grid.SetText(2, 1, "mine");
            grid.SetText(0, 1, c.action);
            ASSERT_TRUE(shell_->execElsewhereDuring({c.theirs}, [&] { refused = saveGrid(mineDb); }));
        } else {
            form.read();
            form.memo.setText("mine");
            ASSERT_TRUE(shell_->execElsewhereDuring({c.theirs}, [&] { refused = form.save(c.action); }));
        }
        EXPECT_TRUE(refused);
        EXPECT_EQ(lastBox(), c.grid ? kChanged + " (1라인)" : kChanged);
        EXPECT_EQ(stored(), c.after);
    }
}

// Writers on their own connections and threads, each reading the amount, comparing and adding
// one: every committed addition is in the stored amount, and every refused one was retried.
TEST_F(LostUpdate, ConcurrentWritersLoseNoUpdate)
{
    constexpr int kWriters = 3, kAdds = 10;
    std::vector<std::shared_ptr<db::Connection>> connections;
    for (int w = 0; w < kWriters; ++w) connections.push_back(other());
    const std::vector<data::ImageQuery> row{
        {"SELECT AMOUNT, MEMO FROM TST151 WHERE CUST_CODE = ? AND SEQ = ?", {std::string("0001"), std::int64_t(1)}}};
    std::atomic<int> committed{0}, refused{0}, failed{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            db::DbSession s(connections[std::size_t(w)]);
            for (int done = 0, tries = 0; done < kAdds && tries < 20 * kAdds; ++tries) {
                data::KeptImage kept;
                const std::optional<QString> image = data::fnReadImage(s, row);
                if (!image || !s.OpenResult("SELECT AMOUNT FROM TST151 WHERE CUST_CODE = '0001' AND SEQ = 1")) {
                    ++failed;
                    continue;
                }
                kept.take(*image);
                const double amount = s.GData(0).toDouble();
                s.MClose();
                std::this_thread::yield(); // the screen's time between reading and saving
                if (!s.BeginTrans()) {
                    ++failed;
                    continue;
                }
                const data::ImageCheck check = data::fnCheckImage(s, row, kept);
                if (check != data::ImageCheck::Same) {
                    s.RollbackTrans();
                    ++(check == data::ImageCheck::Changed ? refused : failed);
                    continue;
                }
                if (s.ExecuteSql("UPDATE TST151 SET AMOUNT = ? WHERE CUST_CODE = '0001' AND SEQ = 1", {amount + 1})
                    && s.CommitTrans()) {
                    ++committed;
                    ++done;
                } else {
                    s.RollbackTrans();
                    ++failed;
                }
            }
        });
    for (std::thread& t : writers) t.join();
    EXPECT_EQ(failed.load(), 0);
    EXPECT_EQ(committed.load(), kWriters * kAdds);
    EXPECT_EQ(stored(), QString("old|old|%1").arg(100 + kWriters * kAdds)) << refused.load() << " refused and retried";
}

} // namespace

// The transfer outbox: a copy queued again replaces its own; delivery books each copy through its
// receiver and marks it sent, a rerun changing nothing; a receiver that fails keeps its kind's
// copies pending with the error; a copy delivered but not marked (a crash between the receiver's
// commit and ours) is delivered again to one document; the check compares both sides.
#include "data_fixture.h"

#include "data/outbox.h"

namespace {

// A receiver of target "TT" in a table of the same database: each copy row as one row of text.
bool gReceiverFails = false;

bool testReachable(db::DbSession& db)
{
    const bool ok = db.OpenResult("SELECT COUNT(*) FROM TST_RECEIVER WHERE 1 = 0");
    db.MClose();
    return ok;
}
bool testPrepare(db::DbSession& db)
{
    return testReachable(db)
        || db.ExecuteSql("CREATE TABLE TST_RECEIVER (XFER_KEY VARCHAR(40) NOT NULL, ROW_NO INT NOT NULL, TABLE_NAME VARCHAR(40), "
                         "VAL NVARCHAR(100), CONSTRAINT PK_TST_RECEIVER PRIMARY KEY (XFER_KEY, ROW_NO))");
}
bool testWrite(db::DbSession& db, const data::OutboxCopy& copy, QString* error)
{
    if (gReceiverFails) return (*error = "receiver refused", false);
    bool ok = db.ExecuteSql("DELETE FROM TST_RECEIVER WHERE XFER_KEY = ?", {copy.key.toStdString()});
    for (std::size_t i = 0; ok && i < copy.rows.size(); ++i)
        ok = db.ExecuteSql("INSERT INTO TST_RECEIVER (XFER_KEY, ROW_NO, TABLE_NAME, VAL) VALUES (?, ?, ?, ?)",
                           {copy.key.toStdString(), static_cast<std::int64_t>(i + 1), copy.rows[i].table.toStdString(),
                            copy.rows[i].values.at(0).second.value_or("").toStdString()});
    if (!ok) *error = db.ErrorText();
    return ok;
}
bool testRead(db::DbSession& db, const QString& key, std::vector<data::OutboxRow>* rows, QString* error)
{
    if (!db.OpenResult("SELECT TABLE_NAME, VAL FROM TST_RECEIVER WHERE XFER_KEY = ? ORDER BY ROW_NO", {key.toStdString()}))
        return (*error = db.ErrorText(), false);
    for (; !db.EOF(); db.MoveNext()) rows->push_back({db.GData(0).trimmed(), {{"VAL", db.GData(1).trimmed()}}});
    db.MClose();
    return true;
}
bool testKeys(db::DbSession& db, QStringList* keys, QString* error)
{
    if (!db.OpenResult("SELECT DISTINCT XFER_KEY FROM TST_RECEIVER")) return (*error = db.ErrorText(), false);
    for (; !db.EOF(); db.MoveNext()) *keys << db.GData(0).trimmed();
    db.MClose();
    return true;
}

class Outbox : public datatest::DataTest {
public:
    void SetUp() override
    {
        DataTest::SetUp();
        gReceiverFails = false;
        data::fnOutboxRegisterReceiver("TT", "DOC", {testReachable, testPrepare, testWrite, testRead, testKeys});
    }
    data::OutboxCopy copy(const QString& target, const QString& key, const QStringList& values)
    {
        data::OutboxCopy c{target, "DOC", key, {}};
        for (const QString& v : values) c.rows.push_back({"LINE", {{"VAL", v}}});
        return c;
    }
    // Queued inside a transaction, as a writer queues it.
    void queue(const data::OutboxCopy& c)
    {
        db::DbSession s(conn());
        ASSERT_TRUE(s.BeginTrans());
        QString error;
        ASSERT_TRUE(data::fnOutboxQueue(s, c, "TESTER", &error)) << error.toStdString();
        ASSERT_TRUE(s.CommitTrans());
    }
    data::OutboxDelivery deliver(const QString& target = {})
    {
        db::DbSession s(conn());
        data::OutboxDelivery d;
        QString error;
        EXPECT_TRUE(data::fnOutboxDeliver(s, target, &d, &error)) << error.toStdString();
        return d;
    }
    QStringList findings()
    {
        db::DbSession s(conn());
        std::vector<app::CheckFinding> out;
        QString error;
        EXPECT_TRUE(data::fnCheckOutbox(s, &out, &error)) << error.toStdString();
        QStringList texts;
        for (const auto& f : out) texts << f.kind + ": " + f.key;
        return texts;
    }
    QString received(const QString& key)
    {
        db::DbSession s(conn());
        QStringList out;
        if (s.OpenResult("SELECT VAL FROM TST_RECEIVER WHERE XFER_KEY = ? ORDER BY ROW_NO", {key.toStdString()}))
            for (; !s.EOF(); s.MoveNext()) out << s.GData(0).trimmed();
        return out.join(',');
    }
    QString state(const QString& target, const QString& key)
    {
        return one("SELECT STATE FROM MK_OUTBOX WHERE TARGET = '" + target + "' AND XFER_KEY = '" + key + "'").trimmed();
    }
};

TEST_F(Outbox, DeliveredOnceReplacedAndKeptWhenTheReceiverFails)
{
    queue(copy("TT", "K1", {"a", "b"}));
    queue(copy("TT", "K1", {"a", "b", "c"})); // queued again: its copy replaced
    queue(copy("XX", "K9", {"z"}));           // a target nobody receives
    EXPECT_EQ(count("MK_OUTBOX_ROW", "XFER_KEY = 'K1'"), 3);
    EXPECT_TRUE(findings().isEmpty()) << "the receiver's table does not exist yet";

    data::OutboxDelivery d = deliver();
    EXPECT_EQ(d.delivered, 1);
    EXPECT_EQ(d.unreachable, 1);
    EXPECT_EQ(received("K1"), "a,b,c");
    EXPECT_EQ(state("TT", "K1"), "S");
    EXPECT_EQ(state("XX", "K9"), "P");
    d = deliver(); // a rerun changes nothing
    EXPECT_EQ(d.delivered, 0);
    EXPECT_EQ(received("K1"), "a,b,c");
    EXPECT_TRUE(findings().isEmpty()) << findings().join(";").toStdString();

    // A save again: the receiver's document replaced, not doubled.
    queue(copy("TT", "K1", {"d"}));
    EXPECT_EQ(state("TT", "K1"), "P");
    deliver("TT");
    EXPECT_EQ(received("K1"), "d");

    // The receiver refuses: the kind's copies stay pending with the error, nothing booked.
    queue(copy("TT", "K2", {"e"}));
    queue(copy("TT", "K3", {"f"}));
    gReceiverFails = true;
    d = deliver();
    EXPECT_EQ(d.failed, 2);
    EXPECT_EQ(state("TT", "K2") + state("TT", "K3"), "PP");
    EXPECT_EQ(one("SELECT ERROR_TEXT FROM MK_OUTBOX WHERE XFER_KEY = 'K2'"), "receiver refused");
    EXPECT_EQ(received("K2"), "");
    gReceiverFails = false;
    d = deliver();
    EXPECT_EQ(d.delivered, 2);
    EXPECT_EQ(received("K2") + received("K3"), "ef");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_OUTBOX WHERE ERROR_TEXT IS NOT NULL AND TARGET = 'TT'"), "0");
}

// The receiver's side commits apart: a copy booked there but still pending here is delivered again
// to one document; the check sees what differs.
TEST_F(Outbox, CrashBetweenTheTwoCommitsAndTheCheck)
{
    queue(copy("TT", "K1", {"a"}));
    deliver();
    queue(copy("TT", "K1", {"b"}));
    ASSERT_TRUE(exec("DELETE FROM TST_RECEIVER"));
    ASSERT_TRUE(exec("INSERT INTO TST_RECEIVER (XFER_KEY, ROW_NO, TABLE_NAME, VAL) VALUES ('K1', 1, 'LINE', 'b')"));
    EXPECT_EQ(deliver().delivered, 1);
    EXPECT_EQ(received("K1"), "b");
    EXPECT_EQ(count("TST_RECEIVER"), 1);
    EXPECT_TRUE(findings().isEmpty());

    // Changed on the receiver's side; a document no copy holds; a copy waiting since yesterday.
    ASSERT_TRUE(exec("UPDATE TST_RECEIVER SET VAL = 'x' WHERE XFER_KEY = 'K1'"));
    ASSERT_TRUE(exec("INSERT INTO TST_RECEIVER (XFER_KEY, ROW_NO, TABLE_NAME, VAL) VALUES ('K7', 1, 'LINE', 'q')"));
    queue(copy("TT", "K4", {"c"}));
    queue(copy("XX", "K5", {"c"}));
    ASSERT_TRUE(exec("UPDATE MK_OUTBOX SET INS_DATE = DATEADD(DD, -2, GETDATE()) WHERE XFER_KEY IN ('K4', 'K5')"));
    EXPECT_EQ(findings(), QStringList({"copy pending over a day: TT DOC K4", "sent copy unlike the receiver's: TT DOC K1",
                                       "receiver document no copy holds: TT DOC K7"}));
}

} // namespace

// The transfer outbox: a copy queued again replaces its own; delivery books each copy through its
// receiver and marks it sent, a rerun changing nothing; a receiver that fails keeps its kind's
// copies pending with the error; a copy delivered but not marked (a crash between the receiver's
// commit and ours) is delivered again to one document; the check compares both sides. A delivery
// killed as one of its two files commits (the receiver's in a file of its own, as an attached
// database is) leaves nothing that one more delivery does not mend.
#include "data_fixture.h"

#include <csignal>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <sqlite3.h>

#include "data/outbox.h"
#include "db/test_database.h"

namespace {

// A receiver of target "TT" in a table of the same database (or of the database attached under
// the name the table carries): each copy row as one row of text.
bool gReceiverFails = false;
QString gReceiverTable = QStringLiteral("TST_RECEIVER");

bool testReachable(db::DbSession& db)
{
    const bool ok = db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE 1 = 0").arg(gReceiverTable));
    db.MClose();
    return ok;
}
bool testPrepare(db::DbSession& db)
{
    return testReachable(db)
        || db.ExecuteSql(QStringLiteral("CREATE TABLE %1 (XFER_KEY VARCHAR(40) NOT NULL, ROW_NO INT NOT NULL, TABLE_NAME VARCHAR(40), "
                                        "VAL NVARCHAR(100), CONSTRAINT PK_TST_RECEIVER PRIMARY KEY (XFER_KEY, ROW_NO))")
                             .arg(gReceiverTable));
}
bool testWrite(db::DbSession& db, const data::OutboxCopy& copy, QString* error)
{
    if (gReceiverFails) return (*error = "receiver refused", false);
    bool ok = db.ExecuteSql(QStringLiteral("DELETE FROM %1 WHERE XFER_KEY = ?").arg(gReceiverTable), {copy.key.toStdString()});
    for (std::size_t i = 0; ok && i < copy.rows.size(); ++i)
        ok = db.ExecuteSql(QStringLiteral("INSERT INTO %1 (XFER_KEY, ROW_NO, TABLE_NAME, VAL) VALUES (?, ?, ?, ?)").arg(gReceiverTable),
                           {copy.key.toStdString(), static_cast<std::int64_t>(i + 1), copy.rows[i].table.toStdString(),
                            copy.rows[i].values.at(0).second.value_or("").toStdString()});
    if (!ok) *error = db.ErrorText();
    return ok;
}
bool testRead(db::DbSession& db, const QString& key, std::vector<data::OutboxRow>* rows, QString* error)
{
    if (!db.OpenResult(QStringLiteral("SELECT TABLE_NAME, VAL FROM %1 WHERE XFER_KEY = ? ORDER BY ROW_NO").arg(gReceiverTable),
                       {key.toStdString()}))
        return (*error = db.ErrorText(), false);
    for (; !db.EOF(); db.MoveNext()) rows->push_back({db.GData(0).trimmed(), {{"VAL", db.GData(1).trimmed()}}});
    db.MClose();
    return true;
}
bool testKeys(db::DbSession& db, QStringList* keys, QString* error)
{
    if (!db.OpenResult(QStringLiteral("SELECT DISTINCT XFER_KEY FROM %1").arg(gReceiverTable))) return (*error = db.ErrorText(), false);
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
        gReceiverTable = QStringLiteral("TST_RECEIVER");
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

// A receiver out of reach: the delivery says who its copies wait for; the check says it had
// nothing to compare while nothing went there, and that it could not run once copies did (finding
// nothing would pass for agreeing), naming the receiver; reached again, it compares.
TEST_F(Outbox, ReceiverOutOfReachSaysWhatWasNotCompared)
{
    const auto check = [&](QString* error) {
        db::DbSession s(conn());
        std::vector<app::CheckFinding> out;
        QStringList notes, texts;
        const bool ran = data::fnCheckOutbox(s, &out, error) && data::fnCheckOutboxNotes(s, &notes, error);
        for (const auto& f : out) texts << f.kind + ": " + f.key;
        for (const QString& n : notes)
            if (n.contains("TT")) texts << n; // the areas' own receivers are out of reach here too
        return ran ? texts : QStringList{"could not run"};
    };
    // Its table in a database not attached (on a server a schema that is not there): it can be
    // neither read nor made.
    const QString away = QStringLiteral("AWAY.DBO.TST_RECEIVER");
    gReceiverTable = away;
    queue(copy("TT", "K1", {"a"}));
    queue(copy("TT", "K2", {"b"}));
    data::OutboxDelivery d = deliver("TT");
    EXPECT_EQ(d.unreachable, 2);
    EXPECT_EQ(d.waiting, (std::map<std::pair<QString, QString>, int>{{{"TT", "DOC"}, 2}}));
    QString error;
    EXPECT_EQ(check(&error), QStringList{"nothing handed over to TT, nothing to compare"}) << error.toStdString();

    gReceiverTable = QStringLiteral("TST_RECEIVER");
    d = deliver("TT");
    EXPECT_EQ(d.delivered, 2);
    EXPECT_TRUE(d.waiting.empty());
    EXPECT_EQ(check(&error), QStringList()) << error.toStdString();

    gReceiverTable = away;
    EXPECT_EQ(check(&error), QStringList{"could not run"});
    EXPECT_EQ(error, "the receiving database cannot be reached: TT DOC (2 copy(ies) delivered there)");

    gReceiverTable = QStringLiteral("TST_RECEIVER");
    ASSERT_TRUE(exec("UPDATE TST_RECEIVER SET VAL = 'x' WHERE XFER_KEY = 'K2'"));
    EXPECT_EQ(check(&error), QStringList{"sent copy unlike the receiver's: TT DOC K2"}) << error.toStdString();
}

// ---- A delivery killed as one of its two files commits ----

// The child's settings: the mill's file, the receiver's file (attached as RCVKILL), and the file
// whose log the child is killed at as it first writes to it, after the delivery began.
const char* kOutboxKillMill = "KNT_OUTBOX_KILL_MILL";
const char* kOutboxKillReceiver = "KNT_OUTBOX_KILL_RECEIVER";
const char* kOutboxKillAt = "KNT_OUTBOX_KILL_AT";
const QString kOutboxKillTable = QStringLiteral("RCVKILL.DBO.TST_RECEIVER");

// SQLite's own files, but the first write into the chosen write-ahead log, once armed, kills the
// process: in WAL mode each file's commit is its log's write, so that is the moment between the
// files' commits (the files before it committed, it and those after not).
struct OutboxKillFile {
    sqlite3_file base;
    sqlite3_file* real;
    bool fatal;
};
sqlite3_vfs* gOutboxKillReal = nullptr;
sqlite3_vfs gOutboxKillVfs;
sqlite3_io_methods gOutboxKillMethods;
std::string gOutboxKillLog; // the name the fatal log's path ends with
bool gOutboxKillArmed = false;

sqlite3_file* outboxKillReal(sqlite3_file* f) { return reinterpret_cast<OutboxKillFile*>(f)->real; }

int outboxKillOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
{
    auto* file = reinterpret_cast<OutboxKillFile*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->real->pMethods = nullptr;
    const int rc = gOutboxKillReal->xOpen(gOutboxKillReal, name, file->real, flags, outFlags);
    file->base.pMethods = file->real->pMethods ? &gOutboxKillMethods : nullptr;
    file->fatal = (flags & SQLITE_OPEN_WAL) && name && std::string(name).ends_with(gOutboxKillLog);
    return rc;
}

// Makes the killing files the default for every database opened from here on.
void outboxKillInstall(const QString& fileName)
{
    gOutboxKillLog = "/" + fileName.toStdString() + "-wal";
    gOutboxKillReal = sqlite3_vfs_find(nullptr);
    gOutboxKillVfs = *gOutboxKillReal;
    gOutboxKillVfs.zName = "outbox-kill";
    gOutboxKillVfs.szOsFile = int(sizeof(OutboxKillFile)) + gOutboxKillReal->szOsFile;
    gOutboxKillVfs.xOpen = outboxKillOpen;
    sqlite3_io_methods& m = gOutboxKillMethods;
    m.iVersion = 3;
    m.xClose = [](sqlite3_file* f) { return outboxKillReal(f)->pMethods->xClose(outboxKillReal(f)); };
    m.xRead = [](sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return outboxKillReal(f)->pMethods->xRead(outboxKillReal(f), p, n, at); };
    m.xWrite = [](sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
        if (gOutboxKillArmed && reinterpret_cast<OutboxKillFile*>(f)->fatal) ::raise(SIGKILL);
        return outboxKillReal(f)->pMethods->xWrite(outboxKillReal(f), p, n, at);
    };
    m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return outboxKillReal(f)->pMethods->xTruncate(outboxKillReal(f), size); };
    m.xSync = [](sqlite3_file* f, int flags) { return outboxKillReal(f)->pMethods->xSync(outboxKillReal(f), flags); };
    m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return outboxKillReal(f)->pMethods->xFileSize(outboxKillReal(f), size); };
    m.xLock = [](sqlite3_file* f, int lock) { return outboxKillReal(f)->pMethods->xLock(outboxKillReal(f), lock); };
    m.xUnlock = [](sqlite3_file* f, int lock) { return outboxKillReal(f)->pMethods->xUnlock(outboxKillReal(f), lock); };
    m.xCheckReservedLock = [](sqlite3_file* f, int* out) { return outboxKillReal(f)->pMethods->xCheckReservedLock(outboxKillReal(f), out); };
    m.xFileControl = [](sqlite3_file* f, int op, void* arg) { return outboxKillReal(f)->pMethods->xFileControl(outboxKillReal(f), op, arg); };
    m.xSectorSize = [](sqlite3_file* f) { return outboxKillReal(f)->pMethods->xSectorSize(outboxKillReal(f)); };
    m.xDeviceCharacteristics = [](sqlite3_file* f) { return outboxKillReal(f)->pMethods->xDeviceCharacteristics(outboxKillReal(f)); };
    m.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return outboxKillReal(f)->pMethods->xShmMap(outboxKillReal(f), page, size, extend, out);
    };
    m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) { return outboxKillReal(f)->pMethods->xShmLock(outboxKillReal(f), offset, n, flags); };
    m.xShmBarrier = [](sqlite3_file* f) { outboxKillReal(f)->pMethods->xShmBarrier(outboxKillReal(f)); };
    m.xShmUnmap = [](sqlite3_file* f, int remove) { return outboxKillReal(f)->pMethods->xShmUnmap(outboxKillReal(f), remove); };
    m.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return outboxKillReal(f)->pMethods->xFetch(outboxKillReal(f), at, n, out); };
    m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* p) { return outboxKillReal(f)->pMethods->xUnfetch(outboxKillReal(f), at, p); };
    sqlite3_vfs_register(&gOutboxKillVfs, 1);
}

void outboxKillReceiver()
{
    gReceiverFails = false;
    gReceiverTable = kOutboxKillTable;
    data::fnOutboxRegisterReceiver("TT", "DOC", {testReachable, testPrepare, testWrite, testRead, testKeys});
}

// The child: delivers, and is killed at its chosen write; "not killed" when it never came.
TEST(OutboxKillChild, DeliversUntilKilled)
{
    const QString mill = qEnvironmentVariable(kOutboxKillMill);
    if (mill.isEmpty()) GTEST_SKIP() << "run by OutboxKilled only";
    outboxKillInstall(qEnvironmentVariable(kOutboxKillAt));
    std::string error;
    const auto connection = db::Connection::open(mill.toStdString(), &error, {{"RCVKILL", qEnvironmentVariable(kOutboxKillReceiver).toStdString()}});
    ASSERT_TRUE(connection) << error;
    outboxKillReceiver();
    db::DbSession s(connection);
    data::OutboxDelivery d;
    QString why;
    gOutboxKillArmed = true;
    ASSERT_TRUE(data::fnOutboxDeliver(s, "TT", &d, &why)) << why.toStdString();
    gOutboxKillArmed = false;
    std::fputs("not killed\n", stdout);
}

// The mill's file and the receiver's, both in WAL mode (each commits on its own), and copies of
// three documents: one the receiver holds in an older form, one new, one withdrawn. A delivery
// killed as either file commits, then one more delivery: the check finds nothing, and the receiver
// holds each document once, as queued.
TEST(OutboxKilled, BetweenTheFilesCommitsTheNextDeliveryMendsIt)
{
    if (db::testsOnServer()) GTEST_SKIP() << "one server database commits as one; the kill loop of knt-admin deliver covers it";
    for (const char* at : {"receiver.db", "shared.db"}) {
        SCOPED_TRACE(at);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString receiverFile = dir.filePath("receiver.db");
        {
            std::string error;
            auto receiver = db::Connection::open(receiverFile.toStdString(), &error);
            ASSERT_TRUE(receiver) << error;
            receiver->execNative("PRAGMA journal_mode=WAL");
        }
        db::TestDatabase database(true, db::TestDatabase::Contents::Schema);
        ASSERT_TRUE(database.error().empty()) << database.error();
        std::string error;
        const auto connection = database.open(&error, {{"RCVKILL", receiverFile.toStdString()}});
        ASSERT_TRUE(connection) << error;
        db::applyTestSchema(*connection);
        outboxKillReceiver();
        db::DbSession s(connection);
        std::string mode;
        sqlite3_exec(
            connection->handle(), "PRAGMA journal_mode",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0] ? values[0] : "";
                return 0;
            },
            &mode, nullptr);
        ASSERT_EQ(mode, "wal") << "each file commits on its own only in WAL mode";
        ASSERT_TRUE(testPrepare(s)) << s.ErrorText().toStdString();
        const auto queue = [&](const QString& key, const QStringList& values) {
            data::OutboxCopy c{"TT", "DOC", key, {}};
            for (const QString& value : values) c.rows.push_back({"LINE", {{"VAL", value}}});
            QString why;
            ASSERT_TRUE(s.BeginTrans());
            ASSERT_TRUE(data::fnOutboxQueue(s, c, "TESTER", &why)) << why.toStdString();
            ASSERT_TRUE(s.CommitTrans());
        };
        const auto deliver = [&] {
            data::OutboxDelivery d;
            QString why;
            EXPECT_TRUE(data::fnOutboxDeliver(s, "TT", &d, &why)) << why.toStdString();
            EXPECT_EQ(d.failed, 0) << d.error.toStdString();
        };
        queue("K1", {"a", "b"});
        queue("K3", {"x"});
        deliver();
        queue("K1", {"c"});
        queue("K2", {"d", "e"});
        queue("K3", {});

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kOutboxKillMill, QString::fromStdString(database.name()));
        env.insert(kOutboxKillReceiver, receiverFile);
        env.insert(kOutboxKillAt, at);
        // The child runs its one case whole, whichever shard of the program this is.
        for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_OUTPUT"}) env.remove(name);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=OutboxKillChild.*"});
        ASSERT_TRUE(child.waitForFinished(30000));
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << "the child was not killed: " << child.readAllStandardOutput().toStdString()
                                                           << child.readAllStandardError().toStdString();

        deliver();
        std::vector<app::CheckFinding> findings;
        QString why;
        ASSERT_TRUE(data::fnCheckOutbox(s, &findings, &why)) << why.toStdString();
        for (const app::CheckFinding& f : findings) ADD_FAILURE() << f.kind.toStdString() << ": " << f.key.toStdString();
        QStringList held;
        ASSERT_TRUE(s.OpenResult(QStringLiteral("SELECT XFER_KEY, ROW_NO, VAL FROM %1 ORDER BY XFER_KEY, ROW_NO").arg(kOutboxKillTable)));
        for (; !s.EOF(); s.MoveNext()) held << s.GData(0).trimmed() + ":" + s.GData(1).trimmed() + ":" + s.GData(2).trimmed();
        s.MClose();
        EXPECT_EQ(held, QStringList({"K1:1:c", "K2:1:d", "K2:2:e"}));
        EXPECT_EQ(s.OpenResult("SELECT COUNT(*) FROM MK_OUTBOX WHERE STATE <> 'S'") ? s.GData(0) : s.ErrorText(), "0");
        s.MClose();
    }
}

} // namespace

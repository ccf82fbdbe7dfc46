// DbSession and the connection under it: results read at once, several sessions on one
// connection, one shared transaction level, failures that leave the connection usable, and
// procedures and functions written in C++.
#include <gtest/gtest.h>

#include <cstring>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include "db/db_session.h"
#include "db/pg_link.h"
#include "db/registry.h"
#include "db/schema.h"
#include "db/test_database.h"
#include "db/value.h"
#include "platform/clock.h"

using db::DbSession;

namespace {

// Runs DbSession, ResultSet, Connection, Registry and ConnectionHolder against a live database,
// which is embedded or on a server as db::testsOnServer() tells. Tests on this fixture start from
// a new table T of three rows; count() reads it back through a session of its own, so a check
// leaves the result of the session under test alone. Sessions opened on one connection share its
// transaction, so a test can begin in one session and write or end in another. The remaining tests
// open their own databases or need none. Procedures and functions are put into the shared Registry
// first and then called by name in SQL.
class SessionTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so no test runs on a missing connection
    // or a half-filled table.
    void SetUp() override
    {
        std::string error;
        conn = database.open(&error);
        ASSERT_TRUE(conn) << error;
        DbSession s(conn);
        ASSERT_TRUE(s.ExecuteSql("CREATE TABLE T (CODE VARCHAR(4) NOT NULL PRIMARY KEY, NAME VARCHAR(20), QTY DECIMAL(10,2))"))
            << s.ErrorText().toStdString();
        ASSERT_TRUE(s.ExecuteSql("INSERT INTO T VALUES ('A1', '가나', 665)"));
        // B2 has no name and C3 no quantity, so both a text and a number column hold a NULL; A1
        // holds a whole number in a column with two decimals, and C3 a quote that is doubled only
        // in the SQL.
        ASSERT_TRUE(s.ExecuteSql("INSERT INTO T VALUES ('B2', NULL, 280.5)"));
        ASSERT_TRUE(s.ExecuteSql("INSERT INTO T VALUES ('C3', 'x''y', NULL)"));
    }
    // The condition is pasted into the statement as it stands, so it must be complete SQL; the
    // default counts the whole table. EXPECT is used because ASSERT needs a function returning
    // void. After a failed query the cell reads empty and the count comes out as 0.
    int count(const QString& where = "1=1")
    {
        DbSession s(conn);
        EXPECT_TRUE(s.OpenResult("SELECT COUNT(*) FROM T WHERE " + where)) << s.ErrorText().toStdString();
        return s.GData(0).toInt();
    }
    db::TestDatabase database;
    // Declared after the database so that it is destroyed first: the fixture lets go of its
    // connection before the database under it goes away.
    std::shared_ptr<db::Connection> conn;
};

TEST_F(SessionTest, ReadsRowsFieldsAndCountsAtOnce)
{
    DbSession s(conn);
    ASSERT_TRUE(s.OpenResult("SELECT CODE, NAME, QTY FROM T ORDER BY CODE", 1, 3));
    EXPECT_EQ(s.RecordCount(), 3);
    EXPECT_EQ(s.FieldCount(), 3);
    EXPECT_EQ(s.FieldName(1), "NAME");
    QStringList rows;
    // The loop leaves the cursor past the last row, which the reads after it rely on. Text and
    // number NULLs both come out as empty text, and 665 and 280.5 show no padding to two decimals.
    for (; !s.EOF(); s.MoveNext()) rows << s.GData(0) + "|" + s.GData(1) + "|" + s.GData(2);
    EXPECT_EQ(rows, QStringList({"A1|가나|665", "B2||280.5", "C3|x'y|"}));
    EXPECT_TRUE(s.EOF());
    EXPECT_EQ(s.GData(0), "") << "past the end reads empty, never crashes";
    // The rows are still held after the cursor ran off the end, so going back needs no second
    // query.
    s.MoveFirst();
    EXPECT_EQ(s.GData(0), "A1");
    EXPECT_EQ(s.GData(7), "") << "a field that is not there reads empty";
    // Column 2 of A1 is 665. GData gives the same empty text for NULL and for an empty string;
    // Fields keeps them apart.
    EXPECT_TRUE(db::isNull(s.Fields(2)) == false);
    EXPECT_TRUE(s.MClose());
    EXPECT_TRUE(s.EOF());
    EXPECT_EQ(s.RecordCount(), 0);
}

TEST(ResultSetTest, EmptyAndLongTextsInAnyOrder)
{
    // Texts are packed into blocks; an empty first text, a text longer than a block and short
    // texts after it must each read back as stored.
    const std::string longText(200000, 'x');
    db::ResultSet rs({"A", "B", "C"});
    rs.appendRow({db::Value(std::string()), db::Value(longText), db::Value(std::string("가"))});
    rs.appendRow({db::Value(std::string("b")), db::Value(), db::Value(std::string(70000, 'y'))});
    EXPECT_EQ(rs.text(0, 0), "");
    // An empty text and a NULL both have no characters, so the NULL mark has to be kept
    // separately; cell (1, 1) below is the opposite case.
    EXPECT_FALSE(rs.isNull(0, 0));
    EXPECT_EQ(rs.text(0, 1).size(), 200000);
    EXPECT_EQ(rs.text(0, 2), "가");
    EXPECT_EQ(rs.text(1, 0), "b");
    EXPECT_TRUE(rs.isNull(1, 1));
    EXPECT_EQ(rs.text(1, 2).size(), 70000);
}

// A server writes numbers as text. Kept as that text or read as the number, a cell must give the
// same text and the same value as the number appended as a number would.
TEST(ResultSetTest, NumbersAsTheServerWroteThemReadAsNumbersAppended)
{
    // The spellings differ from what the number itself would print: 12.50 must give the text of
    // the double 12.5, and 9007199254740993 is one above 2^53, which strtod rounds to
    // 9007199254740992. The signed zero, the exponents, NaN and the infinities take the same path.
    const char* reals[] = {"1.25", "-0.5", "100", "0.001", "33333.3333333333", "0.30000000000000004", "123456789012345",
                           "1234567890123456", "1e+20", "1.5e-07", "-0", "0", "12.50", "NaN", "Infinity", "-Infinity",
                           "9007199254740993", "0.1"};
    db::ResultSet server({"N"}), typed({"N"});
    for (const char* r : reals) {
        server.appendRealText(r, std::strlen(r));
        typed.appendRealCell(std::strtod(r, nullptr));
    }
    for (std::size_t k = 0; k < std::size(reals); ++k) {
        EXPECT_EQ(server.text(k, 0), typed.text(k, 0)) << reals[k];
        // NaN is not equal to itself, so the values are compared as text; the index on the next
        // line then checks that both cells hold the same kind of value.
        EXPECT_EQ(db::valueToText(server.value(k, 0)), db::valueToText(typed.value(k, 0))) << reals[k];
        EXPECT_EQ(server.value(k, 0).index(), typed.value(k, 0).index()) << reals[k];
    }
    // Past the 32-bit range and at both ends of the 64-bit one, where a detour through double
    // would lose digits.
    const char* integers[] = {"0", "-7", "2147483648", "-9223372036854775808", "9223372036854775807"};
    db::ResultSet serverInts({"I"});
    for (const char* i : integers) serverInts.appendIntegerText(i, std::strlen(i));
    for (std::size_t k = 0; k < std::size(integers); ++k) {
        EXPECT_EQ(serverInts.text(k, 0).toStdString(), integers[k]);
        EXPECT_EQ(serverInts.value(k, 0), db::Value(std::int64_t(std::strtoll(integers[k], nullptr, 10))));
    }
}

TEST_F(SessionTest, AKeptQuerySeesAColumnAddedSinceItRan)
{
    DbSession s(conn);
    // The loop below sends this very text again after the table has changed, so anything
    // remembered about the statement from this run would show up as three fields instead of four.
    ASSERT_TRUE(s.OpenResult("SELECT * FROM T WHERE CODE = 'A1'"));
    EXPECT_EQ(s.FieldCount(), 3);
    s.MClose();
    ASSERT_TRUE(s.ExecuteSql("ALTER TABLE T ADD NOTE VARCHAR(10)")) << s.ErrorText().toStdString();
    ASSERT_TRUE(s.ExecuteSql("UPDATE T SET NOTE = 'n' WHERE CODE = 'A1'"));
    // The second condition matches no row: the new column must be counted even when there is no
    // row to take the fields from.
    for (const char* where : {"CODE = 'A1'", "CODE = 'none'"}) {
        ASSERT_TRUE(s.OpenResult(QString("SELECT * FROM T WHERE ") + where)) << s.ErrorText().toStdString();
        EXPECT_EQ(s.FieldCount(), 4) << where;
        s.MClose();
    }
}

TEST_F(SessionTest, EmptyTextReadsAsEmpty)
{
    DbSession s(conn);
    ASSERT_TRUE(s.OpenResult("SELECT '', 'x'"));
    EXPECT_EQ(s.GData(0), "");
    // An empty first cell alone would also be read from a result without rows; the second cell
    // shows that the row is there.
    EXPECT_EQ(s.GData(1), "x");
}

TEST_F(SessionTest, EmptyResultIsSuccessWithEof)
{
    DbSession s(conn);
    ASSERT_TRUE(s.OpenResult("SELECT * FROM T WHERE CODE = 'none'"));
    EXPECT_TRUE(s.EOF());
    EXPECT_EQ(s.RecordCount(), 0);
    // The columns are known without any row, so a caller can still lay out an empty list.
    EXPECT_EQ(s.FieldCount(), 3);
}

TEST_F(SessionTest, SessionsKeepTheirOwnResultsWhileOthersWrite)
{
    DbSession reader(conn), writer(conn);
    ASSERT_TRUE(reader.OpenResult("SELECT CODE FROM T ORDER BY CODE"));
    // The reader's three rows were taken when it opened its result, so a delete over the same
    // connection changes neither its count nor its next row. The last check shows that the delete
    // did happen.
    ASSERT_TRUE(writer.ExecuteSql("DELETE FROM T"));
    EXPECT_EQ(reader.RecordCount(), 3);
    reader.MoveNext();
    EXPECT_EQ(reader.GData(0), "B2");
    EXPECT_EQ(count(), 0);
}

TEST_F(SessionTest, OneTransactionLevelSharedByAllSessions)
{
    DbSession a(conn), b(conn), c(conn);
    a.BeginTrans();
    b.BeginTrans(); // opens no second level
    // The insert goes through b although a began first; with the three rows of the fixture this
    // makes the 4 that c reads.
    ASSERT_TRUE(b.ExecuteSql("INSERT INTO T (CODE) VALUES ('D4')"));
    ASSERT_TRUE(c.OpenResult("SELECT COUNT(*) FROM T"));
    EXPECT_EQ(c.GData(0), "4") << "reads inside the transaction see its writes";
    a.RollbackTrans(); // one rollback ends it for everybody
    // BeginTrans was called twice and RollbackTrans once, and still nothing is left open: calls
    // are not counted, so the first end closes the transaction.
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(count(), 3);

    a.BeginTrans();
    ASSERT_TRUE(b.ExecuteSql("UPDATE T SET NAME = 'z' WHERE CODE = 'B2'"));
    // Session c neither began the transaction nor wrote in it, yet its commit makes b's update
    // stay.
    c.CommitTrans();
    EXPECT_EQ(count("NAME = 'z'"), 1);
}

TEST_F(SessionTest, FailureKeepsTheConnectionUsableAndTheTransactionOpen)
{
    struct Case {
        const char* sql;
        const char* errorPart;
    };
    const Case cases[] = {
        {"SELECT * FROM NO_SUCH_TABLE", "NO_SUCH_TABLE"},
        {"SELECT 'unterminated FROM T", ""},
        {"SELECT NO_SUCH_FN(1)", "NO_SUCH_FN"},
        {"INSERT INTO T (CODE) VALUES ('A1')", "UNIQUE"},
        {"EXEC NO_SUCH_PROC 'a'", "NO_SUCH_PROC"},
    };
    DbSession s(conn);
    s.BeginTrans();
    ASSERT_TRUE(s.ExecuteSql("INSERT INTO T (CODE) VALUES ('E5')"));
    // a caller that goes on after a failure inside its transaction says so (on a server each
    // statement then has a savepoint of its own)
    const db::Connection::MayFail goesOn(*conn);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // Each statement goes through both calls. The second one also shows that the failure just
        // before it did not leave the connection refusing further work.
        EXPECT_FALSE(s.ExecuteSql(c.sql));
        EXPECT_FALSE(s.ErrorText().isEmpty());
        EXPECT_TRUE(s.ErrorText().contains(c.errorPart, Qt::CaseInsensitive)) << s.ErrorText().toStdString();
        EXPECT_FALSE(s.OpenResult(c.sql));
        EXPECT_TRUE(s.EOF());
        EXPECT_TRUE(conn->inTransaction()) << "the caller can still roll back";
    }
    s.RollbackTrans();
    // The insert of E5 succeeded before the failures, so a count of 3 shows that the rollback
    // still reached it.
    EXPECT_EQ(count(), 3);
    ASSERT_TRUE(s.OpenResult("SELECT CODE FROM T WHERE NAME = 'x''y'"));
    EXPECT_EQ(s.GData(0), "C3");
}

TEST_F(SessionTest, FailedBatchUndoesOnlyItsOwnWrites)
{
    DbSession s(conn);
    // The two inserts are parted by a line break only. The second repeats the key A1 and fails,
    // which must also take back F6, already inserted.
    EXPECT_FALSE(s.ExecuteSql("INSERT INTO T (CODE) VALUES ('F6')\nINSERT INTO T (CODE) VALUES ('A1')"));
    EXPECT_EQ(count(), 3) << "outside a transaction a failed batch leaves nothing behind";

    s.BeginTrans();
    ASSERT_TRUE(s.ExecuteSql("INSERT INTO T (CODE) VALUES ('G7')"));
    // The same failure inside an open transaction undoes H8 but not G7, which an earlier call
    // inserted: 3 rows and G7 make 4.
    EXPECT_FALSE(s.ExecuteSql("INSERT INTO T (CODE) VALUES ('H8'); INSERT INTO T (CODE) VALUES ('A1')"));
    EXPECT_EQ(count(), 4) << "the earlier statement of the transaction stays";
    s.CommitTrans();
    EXPECT_EQ(count("CODE = 'G7'"), 1);
    EXPECT_EQ(count("CODE = 'H8'"), 0);
}

TEST_F(SessionTest, ProceduresRunInTheCallersTransactionAndReturnSeveralResults)
{
    // The procedure below holds this by reference and fills it on every call, so it may be called
    // only while this test runs.
    std::vector<db::Value> seen;
    db::Registry::instance().addProcedure("TEST_TWO_RESULTS", [&](db::ProcedureContext& ctx) {
        seen = ctx.args();
        // The session is opened on the connection the call came in on, so the insert joins
        // whatever transaction the caller has open; a connection of its own would write outside
        // it.
        DbSession s(ctx.connection().shared_from_this());
        if (!s.ExecuteSql("INSERT INTO T (CODE, NAME) VALUES ('P1', '" + QString::fromStdString(ctx.arg(0)) + "')"))
            throw db::ProcedureError(s.ErrorText().toStdString());
        // Results reach the caller in the order they are added: this query is the first, and the
        // set built below is what NextResult moves on to.
        ctx.addQuery("SELECT CODE FROM T WHERE CODE = 'P1'");
        db::ResultSet second({"N"});
        second.appendRow({db::Value(std::int64_t(7))});
        second.appendRow({db::Value(std::int64_t(8))});
        ctx.addResult(std::move(second));
    });
    DbSession s(conn);
    s.BeginTrans();
    // The name is found with the dbo prefix although it was registered without it, and the three
    // arguments arrive as a text, a negative number and a NULL.
    ASSERT_TRUE(s.OpenResult("EXEC dbo.TEST_TWO_RESULTS 'p', -3, NULL")) << s.ErrorText().toStdString();
    // ASSERT, because the lines below index into the vector and must not run when arguments are
    // missing.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(db::valueToText(seen[0]), "p");
    EXPECT_EQ(db::valueToText(seen[1]), "-3");
    EXPECT_TRUE(db::isNull(seen[2]));
    EXPECT_EQ(s.GData(0), "P1");
    ASSERT_TRUE(s.NextResult());
    EXPECT_EQ(s.RecordCount(), 2);
    EXPECT_EQ(s.GData(0), "7");
    // Asking for a result past the last one gives false and also leaves the second result, so the
    // session stands at the end rather than on its old rows.
    EXPECT_FALSE(s.NextResult());
    EXPECT_TRUE(s.EOF());
    s.RollbackTrans();
    EXPECT_EQ(count("CODE = 'P1'"), 0) << "the procedure's write belonged to the caller's transaction";

    // Without the word EXEC, as the deposit and payment screens send it.
    ASSERT_TRUE(s.OpenResult("TEST_TWO_RESULTS 'q'")) << s.ErrorText().toStdString();
    // No transaction is open this time, so the row the procedure wrote stays without a commit.
    EXPECT_EQ(count("CODE = 'P1'"), 1);
}

TEST_F(SessionTest, ProcedureThatThrowsFailsAndLeavesNothing)
{
    db::Registry::instance().addProcedure("TEST_THROWS", [](db::ProcedureContext& ctx) {
        DbSession s(ctx.connection().shared_from_this());
        // Empties the table before the throw, so that the count of 3 at the end can only come from
        // the delete having been undone, although the caller opened no transaction.
        s.ExecuteSql("DELETE FROM T");
        throw db::ProcedureError("재고가 부족합니다");
    });
    DbSession s(conn);
    EXPECT_FALSE(s.ExecuteSql("EXEC TEST_THROWS"));
    // The text given to ProcedureError reaches the caller unchanged, with nothing put before or
    // after it.
    EXPECT_EQ(s.ErrorText(), "재고가 부족합니다");
    EXPECT_EQ(count(), 3);
}

TEST_F(SessionTest, ANulNeverReachesTheDatabaseAndErrorTextsStayWhole)
{
    DbSession s(conn);
    // The text before the NUL is 29 characters long, which puts the NUL at position 30, counted
    // from one, as the error message below gives it.
    const QString withNul = QStringLiteral("DELETE FROM T WHERE NAME = 'a") + QChar(u'\0') + QStringLiteral("' OR 1 = 1");
    EXPECT_FALSE(s.ExecuteSql(withNul)) << "cut at the NUL it would delete every row";
    EXPECT_EQ(s.ErrorText().toStdString(), "The statement holds a NUL character (at position 30) and was not run.");
    EXPECT_EQ(count(), 3);

    db::Registry::instance().addProcedure("TEST_NUL_ERROR", [](db::ProcedureContext&) {
        // The length is given because a string built from the bare literal would end at the NUL,
        // after 8 of its 19 characters.
        throw db::DbError(std::string("value 'a\0b' refused", 19));
    });
    EXPECT_FALSE(s.ExecuteSql("EXEC TEST_NUL_ERROR"));
    // The doubled backslash stands for two visible characters, a backslash and a zero, in the
    // place of the NUL.
    EXPECT_EQ(s.ErrorText().toStdString(), "value 'a\\0b' refused") << "the whole text, its NUL shown";
}

TEST_F(SessionTest, ScalarAndTableFunctions)
{
    // The function is given twice, as C++ code and as a definition for the server, and both must
    // compute the same: the first 7 characters of the date, a slash and the code. A change to one
    // needs the same change to the other.
    db::Registry::instance().addScalar(
        "TEST_MONTH_OF", 2,
        [](db::Connection&, const std::vector<db::Value>& a) {
            return db::Value(db::valueToText(a[0]).substr(0, 7) + "/" + db::valueToText(a[1]));
        },
        "CREATE OR REPLACE FUNCTION test_month_of(d text, c text) RETURNS text LANGUAGE sql AS $$ SELECT left(d, 7) || '/' || c $$");
    db::Registry::instance().addTable("TEST_CODES", [](db::Connection& c, const std::vector<db::Value>& a) {
        // The query runs on the connection that was passed in. For 'B' it gives B2 and C3, and the
        // outer condition then drops C3, which leaves the 1 expected below.
        std::vector<db::ResultSet> rs = c.run("SELECT CODE, NAME FROM T WHERE CODE >= '" + db::valueToText(a[0]) + "'");
        return std::move(rs.front());
    });
    // The fixture opened this connection before the two functions were registered, so they have to
    // be installed on it now.
    conn->installRegisteredFunctions();
    DbSession s(conn);
    // The function gives 2026/12/0001 and LEFT keeps 7 characters of it. The call is nested in
    // another function and carries a prefix in capitals, and both have to be understood.
    ASSERT_TRUE(s.OpenResult("SELECT LEFT(DBO.TEST_MONTH_OF('2026/12/17', '0001'), 7)")) << s.ErrorText().toStdString();
    EXPECT_EQ(s.GData(0), "2026/12");
    ASSERT_TRUE(s.OpenResult("SELECT COUNT(*) FROM dbo.TEST_CODES('B') X WHERE X.CODE <> 'C3'"))
        << s.ErrorText().toStdString();
    EXPECT_EQ(s.GData(0), "1");
}

TEST_F(SessionTest, ConditionalBatch)
{
    DbSession s(conn);
    // One text covers both branches: the first run finds A1 and updates it, the second, after the
    // delete, inserts it. The statements are parted by line breaks alone, and the final SELECT
    // must be the result the session opens on.
    const QString upsert = "SET NOCOUNT ON\n"
                           "IF EXISTS (SELECT * FROM T WHERE CODE = 'A1')\n"
                           "BEGIN UPDATE T SET NAME = 'upd' WHERE CODE = 'A1' END\n"
                           "ELSE BEGIN INSERT INTO T (CODE, NAME) VALUES ('A1', 'ins') END\n"
                           "SELECT NAME FROM T WHERE CODE = 'A1'";
    ASSERT_TRUE(s.OpenResult(upsert)) << s.ErrorText().toStdString();
    EXPECT_EQ(s.GData(0), "upd");
    ASSERT_TRUE(s.ExecuteSql("DELETE FROM T WHERE CODE = 'A1'"));
    ASSERT_TRUE(s.OpenResult(upsert));
    EXPECT_EQ(s.GData(0), "ins");
}

// Reals read as a decimal column shows them: 15 significant digits, never an exponent.
TEST(ValueText, RealsReadAsPlainDigits)
{
    // 0.1 + 0.2 is stored as 0.30000000000000004 and rounds to 0.3 at 15 digits. Negative zero
    // loses its sign, small values are written out with their zeros, and 1e15 keeps all its 16
    // digits.
    const std::pair<double, const char*> cases[] = {
        {665.0, "665"},          {280.5, "280.5"},        {0.1 + 0.2, "0.3"},
        {-0.0, "0"},             {0.0000393, "0.0000393"}, {-1.5e-7, "-0.00000015"},
        {1e15, "1000000000000000"}, {123456789012.25, "123456789012.25"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(db::realToText(value), text) << value;
}

// Another workstation holds the database past the lock wait: the transaction does not begin and
// the session says so, instead of letting the writes that follow stand on their own.
TEST(TransactionTest, ABeginThatCannotGetTheLockFails)
{
    QTemporaryDir dir;
    db::TestDatabase database;
    const std::string path = db::testsOnServer() ? database.name() : dir.filePath("locked.db").toStdString();
    std::string error;
    // Called twice to get two separate connections to one database. On a server the path is not
    // used, since the test database opens its own connections.
    auto open = [&] { return db::testsOnServer() ? database.open(&error) : db::Connection::open(path, &error); };
    auto ours = open();
    auto theirs = open();
    ASSERT_TRUE(ours && theirs) << error;
    DbSession s(ours);
    ASSERT_TRUE(s.ExecuteSql("CREATE TABLE T (CODE VARCHAR(4))"));
    // Shortens the wait for a lock to 20 milliseconds on our side, so the failing begin below
    // returns soon. Each backend has its own setting for it.
    if (ours->isServer()) ours->execNative("SET lock_timeout = '20ms'");
    else sqlite3_busy_timeout(ours->handle(), 20);
    // Takes the lock and keeps it until the rollback below, without writing anything.
    theirs->beginTransaction();
    EXPECT_FALSE(s.BeginTrans());
    EXPECT_EQ(s.ErrorText(), "database is locked") << "one message for a lock held elsewhere, on either backend";
    // The connection must not count itself as inside a transaction after a failed begin, or the
    // next BeginTrans would open nothing and later writes would have no transaction around them.
    EXPECT_FALSE(ours->inTransaction());
    theirs->rollbackTransaction();
    // The same session succeeds once the lock is free, so the failed attempt left nothing that
    // stands in its way.
    EXPECT_TRUE(s.BeginTrans()) << s.ErrorText().toStdString();
    EXPECT_TRUE(s.RollbackTrans());
}

TEST(ConnectionHolderTest, MissingDatabaseIsNotCreated)
{
    QTemporaryDir dir;
    db::ConnectionHolder holder;
    holder.Database = dir.filePath("nothere.db");
    EXPECT_FALSE(holder.Connect());
    EXPECT_FALSE(holder.ErrorText().isEmpty());
    // SQLite creates a missing file when it opens one by default; here that would turn a mistyped
    // path into an empty database.
    EXPECT_FALSE(QFile::exists(holder.Database));
}

TEST(ConnectionHolderTest, ThreePartNamesReachAttachedDatabases)
{
    QTemporaryDir dir;
    {
        std::string error;
        auto other = db::Connection::open(dir.filePath("scm.db").toStdString(), &error);
        ASSERT_TRUE(other) << error;
        other->execNative("CREATE TABLE ITEM (ID TEXT); INSERT INTO ITEM VALUES ('x')");
        // Opened only so that the main file exists, since the holder refuses a missing one. Both
        // connections close at the end of this block, before the holder opens the files.
        auto mine = db::Connection::open(dir.filePath("KNTDB.db").toStdString(), &error);
        ASSERT_TRUE(mine) << error;
    }
    db::ConnectionHolder holder;
    holder.Database = dir.filePath("KNTDB.db");
    holder.Attached = {{"SCMDB", dir.filePath("scm.db").toStdString()}};
    ASSERT_TRUE(holder.Connect()) << holder.ErrorText().toStdString();
    DbSession s(holder.Connection());
    // SCMLINK is set up nowhere in this test: the database part alone picks the attachment, and
    // the server part before it is passed over.
    ASSERT_TRUE(s.OpenResult("SELECT ID FROM SCMLINK.SCMDB.dbo.ITEM")) << s.ErrorText().toStdString();
    EXPECT_EQ(s.GData(0), "x");
    // The schema may be left empty between the two dots.
    ASSERT_TRUE(s.OpenResult("SELECT COUNT(*) FROM SCMDB..ITEM"));
    EXPECT_EQ(s.GData(0), "1");
    EXPECT_FALSE(s.OpenResult("SELECT * FROM OTHERDB.dbo.ITEM"));
    EXPECT_TRUE(s.ErrorText().contains("OTHERDB", Qt::CaseInsensitive)) << s.ErrorText().toStdString();
}

// An attachment out of reach (its file moved away, or a file that is no database) stops only the
// statements that name it, which say which attachment and why; the main database and the other
// attachments open, and the missing file is not made.
TEST(ConnectionHolderTest, AnAttachmentOutOfReachStopsOnlyWhatNamesIt)
{
    QTemporaryDir dir;
    {
        std::string error;
        auto other = db::Connection::open(dir.filePath("scm.db").toStdString(), &error);
        ASSERT_TRUE(other) << error;
        other->execNative("CREATE TABLE ITEM (ID TEXT); INSERT INTO ITEM VALUES ('x')");
        // The connection is a temporary and closes with this statement; what remains is the file.
        ASSERT_TRUE(db::Connection::open(dir.filePath("KNTDB.db").toStdString(), &error)) << error;
    }
    QFile junk(dir.filePath("junk.db"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The bytes lack the header of a SQLite file, so the file exists but is no database.
    junk.write(QByteArray(4096, 'z'));
    junk.close();
    db::ConnectionHolder holder;
    holder.Database = dir.filePath("KNTDB.db");
    // The usable attachment stands between the two bad ones, so a failure on the first must not
    // end the work on the rest.
    holder.Attached = {{"QV_DATA", dir.filePath("QV_DATA.db").toStdString()},
                       {"SCMDB", dir.filePath("scm.db").toStdString()},
                       {"JUNK", dir.filePath("junk.db").toStdString()}};
    ASSERT_TRUE(holder.Connect()) << holder.ErrorText().toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("QV_DATA.db"))) << "the missing file was made";
    DbSession s(holder.Connection());
    ASSERT_TRUE(s.OpenResult("SELECT COUNT(*) FROM SCMDB..ITEM")) << s.ErrorText().toStdString();
    EXPECT_EQ(s.GData(0), "1");
    ASSERT_TRUE(s.OpenResult("SELECT 1")) << s.ErrorText().toStdString();
    struct Case {
        const char* sql;
        const char* says;
    };
    // For the missing file the message gives the reason as well; for the junk file the test fixes
    // only the beginning and leaves the reason open.
    for (const Case& c : {Case{"SELECT * FROM QV_DATA.dbo.STOCK", "attachment QV_DATA left out: no file "},
                          Case{"SELECT * FROM JUNK.dbo.ITEM", "attachment JUNK left out: "}}) {
        EXPECT_FALSE(s.OpenResult(c.sql)) << c.sql;
        EXPECT_TRUE(s.ErrorText().contains(c.says)) << s.ErrorText().toStdString();
    }
    EXPECT_EQ(holder.Connection()->unattached().size(), 2u);
}

// A statement reading another database the connection does not hold (on SQLite no file attached
// under its name, on the server no schema of it or no such table in it) fails as that trouble, so
// the clerk reads why in the work language rather than the translator's or the server's words; a
// table of our own that is missing stays the database's own failure.
TEST(ConnectionHolderTest, AnotherDatabaseNotAtHandIsItsOwnTrouble)
{
    std::string error;
    db::TestDatabase database;
    auto conn = database.open(&error);
    ASSERT_TRUE(conn) << error;
    DbSession s(conn);
    ASSERT_TRUE(s.ExecuteSql("CREATE TABLE OURS (CODE VARCHAR(4))")) << s.ErrorText().toStdString();
    // The join shows that one absent database decides the outcome even when the other table
    // exists. A missing temporary table counts as our own, like NOT_OURS, and gives no trouble.
    const struct {
        const char* sql;
        db::ServerTrouble trouble;
    } cases[] = {
        {"SELECT * FROM NOWHERE_DB.dbo.STOCK", db::ServerTrouble::DatabaseAbsent},
        {"SELECT S.CODE FROM NOWHERE_DB.dbo.STOCK S JOIN OURS O ON O.CODE = S.CODE", db::ServerTrouble::DatabaseAbsent},
        {"SELECT * FROM NOT_OURS", db::ServerTrouble::None},
        {"SELECT * FROM #NOT_MADE", db::ServerTrouble::None},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(s.OpenResult(c.sql)) << c.sql;
        EXPECT_EQ(s.Trouble(), c.trouble) << c.sql << ": " << s.ErrorText().toStdString();
        EXPECT_TRUE(s.OpenResult("SELECT COUNT(*) FROM OURS")) << "the connection stays usable after " << c.sql;
    }
}

// The configuration's server field names a host or a socket folder, each with its port or not.
// On the server the holder reaches the test database through its socket folder and the port of
// the socket there, and misses it under another port.
TEST(ConnectionHolderTest, TheServerFieldCarriesItsPort)
{
    // A colon and a comma both part off a port, after a host as after a folder. What follows must
    // be a number: in /run/pg:main it is not, so the whole text stays the folder.
    const struct {
        const char* server;
        const char* info;
    } cases[] = {
        {"db.example", "host='db.example' dbname='KNTDB'"},
        {"db.example:5433", "host='db.example' port='5433' dbname='KNTDB'"},
        {"db.example,5433", "host='db.example' port='5433' dbname='KNTDB'"},
        {"/run/pg", "host='/run/pg' dbname='KNTDB'"},
        {"/run/pg:5433", "host='/run/pg' port='5433' dbname='KNTDB'"},
        {"/run/pg,5433", "host='/run/pg' port='5433' dbname='KNTDB'"},
        {"/run/pg:main", "host='/run/pg:main' dbname='KNTDB'"},
    };
    for (const auto& c : cases) EXPECT_EQ(db::serverConnInfo(c.server, {}, {}, "KNTDB"), c.info) << c.server;
    if (!db::testsOnServer()) return;

    db::TestDatabase database;
    ASSERT_FALSE(database.name().empty()) << database.error();
    const QUrl uri(QString::fromStdString(database.name()));
    const QString folder = QUrlQuery(uri).queryItemValue("host", QUrl::FullyDecoded);
    // PostgreSQL names its socket .s.PGSQL.5432, with the port after the last dot. The leading dot
    // hides it and it is no regular file, so the listing needs both filters.
    const QStringList sockets = QDir(folder).entryList({".s.PGSQL.*"}, QDir::System | QDir::Hidden);
    ASSERT_FALSE(sockets.isEmpty()) << folder.toStdString();
    const QString port = sockets.first().section('.', -1);
    for (const bool right : {true, false}) {
        db::ConnectionHolder holder;
        holder.Server = folder + ":" + (right ? port : QString::number(port.toInt() + 1));
        holder.LoginId = uri.userName();
        // The path of the URI begins with a slash, which is not part of the database name.
        holder.Database = uri.path().mid(1);
        EXPECT_EQ(holder.Connect(), right) << holder.Server.toStdString() << ": " << holder.ErrorText().toStdString();
    }
}

TEST(SchemaTest, AppliesOnceAndComparesTextAsTheScreensExpect)
{
    std::string error;
    db::TestDatabase database;
    auto conn = database.open(&error);
    ASSERT_TRUE(conn) << error;
    db::applySchema(*conn);
    db::applySchema(*conn); // a second run adds nothing and fails on nothing
    DbSession s(conn);
    ASSERT_TRUE(s.ExecuteSql("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) "
                             "VALUES ('30', '04', 'ab', '현금')"));
    ASSERT_TRUE(s.OpenResult("SELECT CLASS_NAME FROM TCF011 WHERE CLASS_CODE = 'AB  '"));
    EXPECT_EQ(s.GData(0), "현금") << "case and trailing blanks do not count";
    ASSERT_TRUE(s.OpenResult("SELECT CHARACTER_MAXIMUM_LENGTH FROM INFORMATION_SCHEMA.COLUMNS "
                             "WHERE TABLE_NAME = 'TCF011' AND COLUMN_NAME = 'CLASS_NAME'"))
        << s.ErrorText().toStdString();
    // This is the width the schema gives CLASS_NAME, so it has to change together with the schema.
    EXPECT_EQ(s.GData(0), "28");
}

TEST(SchemaTest, GetDateFollowsTheClock)
{
    // Set before the query runs, so GETDATE() has one known answer instead of the time of the test
    // run.
    platform::Clock::set(QDateTime(QDate(2026, 12, 17), QTime(9, 30, 5)));
    std::string error;
    db::TestDatabase database;
    auto conn = database.open(&error);
    ASSERT_TRUE(conn) << error;
    DbSession s(conn);
    // Style 111 writes 2026/12/17 and style 112 writes 20261217, of which varchar(6) keeps the
    // year and month. The second call is in small letters to show that case does not matter.
    ASSERT_TRUE(s.OpenResult("SELECT CONVERT(VARCHAR(10), GETDATE(), 111), convert(varchar(6), getdate(), 112)"));
    EXPECT_EQ(s.GData(0), "2026/12/17");
    EXPECT_EQ(s.GData(1), "202612");
    platform::Clock::reset();
}

} // namespace

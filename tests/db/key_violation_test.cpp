// A write refused by a stored key: recognised from either backend's error (SQLite's extended
// code and message, the server's SQLSTATE and error fields), named by table and columns, and
// shown through the session as the installed refusal, never as the driver's text; every other
// failure keeps its own text.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "db/db_session.h"
#include "db/key_violation.h"
#include "db/test_database.h"

namespace {

// Checks how a refused write is classified and reported, using one compact spelling of a violation
// throughout. The first test feeds hand-written backend errors straight to the two readers and
// needs no database. The fixture's tests provoke real refusals on a seeded database and look at
// both what the session recorded and the text it shows. This helper gives "-" for an error that is
// no key violation and "()" for one whose table and columns were not told; otherwise it gives a
// form such as "MK_FAB_SALE(PAPER_NO) UX_MK_FAB_SALE_PAPER", the constraint name coming last so
// that callers can compare just the front.
std::string named(const db::KeyViolation& v)
{
    if (!v.known()) return "-";
    std::string columns;
    for (const std::string& c : v.columns) columns += (columns.empty() ? "" : ",") + c;
    return v.table + "(" + columns + ")" + (v.constraint.empty() ? "" : " " + v.constraint);
}

// The error code decides before the wording does: the trigger row carries a perfectly good "UNIQUE
// constraint failed" message and still must give "-". Once the code says key violation, unreadable
// details only empty the column list, as the detail in another language shows with "TSL15()
// PK_TSL15".
TEST(KeyViolation, ReadFromEitherBackendsError)
{
    const struct {
        const char* name;
        // Zero can mark the server rows because it is SQLITE_OK, which no failed statement
        // reports.
        int sqliteCode;           // 0: a server's error
        const char* message;      // SQLite's message, or the server's detail
        const char* state;        // the server's SQLSTATE
        const char* table;        // the server's table field
        const char* constraint;   // the server's constraint field
        std::string expected;
    } cases[] = {
        {"SQLite, a table's key of two columns", SQLITE_CONSTRAINT_PRIMARYKEY,
         "UNIQUE constraint failed: MK_SCONVERSION_LOG.BARCODE, MK_SCONVERSION_LOG.CHANGE_DATE", nullptr, nullptr, nullptr,
         "MK_SCONVERSION_LOG(BARCODE,CHANGE_DATE)"},
        {"SQLite, a unique index", SQLITE_CONSTRAINT_UNIQUE, "UNIQUE constraint failed: MK_YARN_CODE.YARN_NAME", nullptr, nullptr,
         nullptr, "MK_YARN_CODE(YARN_NAME)"},
        {"SQLite, a table of an attached database", SQLITE_CONSTRAINT_PRIMARYKEY, "UNIQUE constraint failed: SCM.T.CODE", nullptr,
         nullptr, nullptr, "T(CODE)"},
        {"SQLite, lower-case names", SQLITE_CONSTRAINT_UNIQUE, "UNIQUE constraint failed: tsl15.code", nullptr, nullptr, nullptr,
         "TSL15(CODE)"},
        {"SQLite, a key over expressions", SQLITE_CONSTRAINT_UNIQUE, "UNIQUE constraint failed: index 'ux_name'", nullptr, nullptr,
         nullptr, "() UX_NAME"},
        {"SQLite, a NOT NULL column", SQLITE_CONSTRAINT_NOTNULL, "NOT NULL constraint failed: T.CODE", nullptr, nullptr, nullptr,
         "-"},
        {"SQLite, a trigger's refusal", SQLITE_CONSTRAINT_TRIGGER, "UNIQUE constraint failed: T.CODE", nullptr, nullptr, nullptr,
         "-"},
        {"SQLite, a locked database", SQLITE_BUSY, "database is locked", nullptr, nullptr, nullptr, "-"},
        {"server, a table's key of two columns", 0, "Key (barcode, change_date)=(20310301001-0006, 2031/03/14) already exists.",
         "23505", "mk_sconversion_log", "pk_mk_sconversion_log", "MK_SCONVERSION_LOG(BARCODE,CHANGE_DATE) PK_MK_SCONVERSION_LOG"},
        {"server, a unique index", 0, "Key (paper_no)=(2612170001) already exists.", "23505", "mk_fab_sale",
         "ux_mk_fab_sale_paper", "MK_FAB_SALE(PAPER_NO) UX_MK_FAB_SALE_PAPER"},
        {"server, a key over an expression", 0, "Key (upper(yarn_name::text))=(COTTON 30) already exists.", "23505",
         "mk_yarn_code", "ux_mk_yarn_code_name", "MK_YARN_CODE(UPPER(YARN_NAME::TEXT)) UX_MK_YARN_CODE_NAME"},
        {"server, a detail in another language", 0, "Schlüssel »(code)=(0101)« existiert bereits.", "23505", "tsl15",
         "pk_tsl15", "TSL15() PK_TSL15"},
        {"server, no fields but the state", 0, nullptr, "23505", nullptr, nullptr, "()"},
        {"server, a foreign key", 0, "Key (com_code)=(0999) is not present in table \"tsl15\".", "23503", "mk_jstyle",
         "fk_mk_jstyle", "-"},
        {"server, a lock not had", 0, nullptr, "55P03", nullptr, nullptr, "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The message field does double duty: it is SQLite's whole message in one branch and the
        // server's detail, passed last, in the other. Null fields are handed on as they are, so
        // the readers must accept them.
        const db::KeyViolation v = c.sqliteCode ? db::sqliteKeyViolation(c.sqliteCode, c.message)
                                                : db::serverKeyViolation(c.state, c.table, c.constraint, c.message);
        EXPECT_EQ(named(v), c.expected);
    }
}

// Three tables with keys of the kinds the schema has: a code, a log of a box and a day, and a
// document whose number is unique besides its key of date and number.
class KeyRefusalTest : public ::testing::Test {
protected:
    // Seeds one row in each table, the rows the later writes collide with. The refusal is
    // installed last, so a failure while seeding still prints the backend's own text.
    void SetUp() override
    {
        std::string error;
        conn = database.open(&error);
        ASSERT_TRUE(conn) << error;
        db::DbSession s(conn);
        for (const char* sql :
             {"CREATE TABLE K_CODE (CODE VARCHAR(4) NOT NULL, NAME VARCHAR(20), CONSTRAINT PK_K_CODE PRIMARY KEY (CODE))",
              "CREATE TABLE K_LOG (BARCODE VARCHAR(16) NOT NULL, CHANGE_DATE VARCHAR(10) NOT NULL, KG DECIMAL(10,2), "
              "CONSTRAINT PK_K_LOG PRIMARY KEY (BARCODE, CHANGE_DATE))",
              "CREATE TABLE K_SLIP (SLIP_DATE VARCHAR(10) NOT NULL, PAPER_NO VARCHAR(10) NOT NULL, "
              "CONSTRAINT PK_K_SLIP PRIMARY KEY (SLIP_DATE, PAPER_NO))",
              "CREATE UNIQUE INDEX UX_K_SLIP_PAPER ON K_SLIP (PAPER_NO)",
              "INSERT INTO K_CODE VALUES ('0101', 'ALPHA')", "INSERT INTO K_LOG VALUES ('B-1', '2031/03/14', 20.5)",
              "INSERT INTO K_SLIP VALUES ('2031/03/14', '3103140001')"})
            ASSERT_TRUE(s.ExecuteSql(sql)) << sql << ": " << s.ErrorText().toStdString();
        db::setKeyRefusal([](const db::KeyViolation& v) { return QStringLiteral("refused: ") + QString::fromStdString(named(v)); });
    }
    // The refusal is set through a free function, not on the connection, so it would outlive the
    // fixture and change the texts other tests see. An empty function removes it, and doing so
    // twice is harmless.
    void TearDown() override { db::setKeyRefusal({}); }
    // A snapshot of the three tables in one string, compared before and after a refused write. It
    // opens its own session on the shared connection, so it leaves the error state of the session
    // under test alone. EXPECT is used because gtest's ASSERT macros cannot return from a function
    // that gives a value.
    QString rows()
    {
        db::DbSession s(conn);
        QStringList out;
        for (const char* sql : {"SELECT CODE, NAME FROM K_CODE", "SELECT BARCODE, CHANGE_DATE, KG FROM K_LOG",
                                "SELECT SLIP_DATE, PAPER_NO FROM K_SLIP ORDER BY PAPER_NO"}) {
            EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString();
            for (; !s.EOF(); s.MoveNext()) out << s.GData(0) + "|" + s.GData(1) + "|" + s.GData(2);
        }
        return out.join(' ');
    }
    db::TestDatabase database;
    // Declared after the database so that this reference is released first when the fixture is
    // destroyed.
    std::shared_ptr<db::Connection> conn;
};

TEST_F(KeyRefusalTest, AWriteMeetingAStoredKeyReadsAsTheRefusalOnEitherBackend)
{
    const QString before = rows();
    const struct {
        const char* name;
        const char* sql;
        bool inTransaction;
        std::string key; // table and columns as the refusal names them
    } cases[] = {
        {"a code typed twice", "INSERT INTO K_CODE VALUES ('0101', 'BETA')", false, "K_CODE(CODE)"},
        {"a code in a save's transaction", "INSERT INTO K_CODE (CODE, NAME) VALUES ('0101', 'BETA')", true, "K_CODE(CODE)"},
        {"a box's second log row of a day", "INSERT INTO K_LOG (BARCODE, CHANGE_DATE, KG) SELECT 'B-1', '2031/03/14', 1", true,
         "K_LOG(BARCODE,CHANGE_DATE)"},
        {"a number taken on another day", "INSERT INTO K_SLIP VALUES ('2031/03/15', '3103140001')", true, "K_SLIP(PAPER_NO)"},
        {"a key given by an update", "UPDATE K_LOG SET CHANGE_DATE = '2031/03/14' WHERE BARCODE = 'B-9'; "
                                     "INSERT INTO K_LOG VALUES ('B-1', '2031/03/13', 2); "
                                     "UPDATE K_LOG SET CHANGE_DATE = '2031/03/14' WHERE CHANGE_DATE = '2031/03/13'",
         true, "K_LOG(BARCODE,CHANGE_DATE)"},
    };
    // The last case needs its transaction: its first update matches no row, the insert of
    // 2031/03/13 succeeds, and only the final update moves that row onto the stored key ('B-1',
    // '2031/03/14'). The rollback then has a real row to take away. The slip case passes the
    // primary key, since its date differs, and is stopped by the index on PAPER_NO alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db::DbSession s(conn);
        if (c.inTransaction) { ASSERT_TRUE(s.BeginTrans()); }
        EXPECT_FALSE(s.ExecuteSql(c.sql));
        // Only the front is compared, because a server error also names the constraint, as in
        // "K_CODE(CODE) PK_K_CODE", while SQLite's message for the same key does not.
        EXPECT_EQ(named(s.KeyViolated()).substr(0, c.key.size()), c.key);
        EXPECT_TRUE(s.ErrorText().startsWith("refused: " + QString::fromStdString(c.key))) << s.ErrorText().toStdString();
        // "UNIQUE" covers SQLite's wording and, ignoring case, the server's "unique constraint";
        // "duplicate" is the server's too.
        EXPECT_FALSE(s.ErrorText().contains("UNIQUE", Qt::CaseInsensitive) || s.ErrorText().contains("duplicate"));
        // Must come before rows(), which reads through the same connection: a PostgreSQL
        // transaction with a failed statement refuses further ones until it is rolled back.
        if (c.inTransaction) s.RollbackTrans();
        EXPECT_EQ(rows(), before);
    }
    // Statements sent together (at once on a server): the one that met the key is named.
    db::DbSession s(conn);
    ASSERT_TRUE(s.BeginTrans());
    // The result is the zero-based position of the statement that failed. Here 0 is a valid new
    // code and 1 repeats the seeded box and day, so 1 is expected; a negative result would mean
    // that all were stored.
    EXPECT_EQ(s.ExecuteEach({{"INSERT INTO K_CODE VALUES (?, ?)", {db::Value(std::string("0102")), db::Value(std::string("B"))}},
                             {"INSERT INTO K_LOG VALUES (?, ?, 1)", {db::Value(std::string("B-1")), db::Value(std::string("2031/03/14"))}}}),
              1);
    EXPECT_TRUE(s.ErrorText().startsWith("refused: K_LOG(BARCODE,CHANGE_DATE)")) << s.ErrorText().toStdString();
    s.RollbackTrans();
    EXPECT_EQ(rows(), before);
}

TEST_F(KeyRefusalTest, OtherFailuresAndAProgramWithoutARefusalKeepTheirText)
{
    db::DbSession s(conn);
    // Leaving out CODE breaks NOT NULL, which is a constraint failure but not a key violation, so
    // the installed refusal must not be used.
    EXPECT_FALSE(s.ExecuteSql("INSERT INTO K_CODE (NAME) VALUES ('NO CODE')"));
    EXPECT_FALSE(s.KeyViolated().known());
    EXPECT_FALSE(s.ErrorText().startsWith("refused")) << s.ErrorText().toStdString();
    EXPECT_TRUE(s.ExecuteSql("SELECT 1"));
    EXPECT_FALSE(s.KeyViolated().known()) << "a success forgets the last refusal";

    db::setKeyRefusal({});
    EXPECT_FALSE(s.ExecuteSql("INSERT INTO K_CODE VALUES ('0101', 'BETA')"));
    // The violation is still recorded with no refusal installed; only the shown text falls back to
    // the backend's. Twelve is the length of "K_CODE(CODE)", which cuts off a server's constraint
    // name.
    EXPECT_EQ(named(s.KeyViolated()).substr(0, 12), "K_CODE(CODE)");
    EXPECT_FALSE(s.ErrorText().isEmpty());
    EXPECT_FALSE(s.ErrorText().startsWith("refused"));
}

} // namespace

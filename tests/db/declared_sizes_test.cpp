// Every value an INSERT or UPDATE stores as it stands is checked against its column's declared
// size before the statement runs, on both backends alike: a text longer than its column and a
// number too large for its DECIMAL are refused and nothing is written.
#include <gtest/gtest.h>

#include "db/db_session.h"
#include "db/declared_sizes.h"
#include "db/sql/information_schema.h"
#include "db/test_database.h"

using db::DbSession;
using db::Value;

namespace {

// Builds a table T holding one row, then sends INSERTs and UPDATEs to it through DbSession, with
// the values either bound or written into the text. Each outcome is read from three places: the
// returned success, the error text, and a one-line summary of the table taken before or after.
// Work that changes rows is mostly wrapped in a transaction and rolled back, so the starting row
// serves one case after another. The last test needs no database and calls the size functions
// directly.
class DeclaredSizes : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        conn = database.open(&error);
        ASSERT_TRUE(conn) << error;
        // The catalogue view the schema gives every SQLite database (a server has its own).
        if (!conn->isServer()) conn->execNative(db::sql::informationSchemaColumnsViewSql());
        // WIDE and N are left null in the starting row; row() reads it as "1|old|1".
        DbSession s(conn);
        ASSERT_TRUE(s.ExecuteSql("CREATE TABLE T (CODE VARCHAR(4) NOT NULL PRIMARY KEY, NAME VARCHAR(20), "
                                 "WIDE NVARCHAR(3), QTY DECIMAL(10,2), N INT)"))
            << s.ErrorText().toStdString();
        ASSERT_TRUE(s.ExecuteSql("INSERT INTO T (CODE, NAME, QTY) VALUES ('A1', 'old', 1)"));
    }
    // Folds the table into one string: the count shows a row added or lost, and while there is one
    // row each MAX is simply that row's value. It opens its own session on the shared connection,
    // so it would also see changes not yet rolled back; call it after the rollback.
    QString row()
    {
        DbSession s(conn);
        EXPECT_TRUE(s.OpenResult("SELECT COUNT(*), MAX(NAME), MAX(QTY) FROM T")) << s.ErrorText().toStdString();
        return s.GData(0) + "|" + s.GData(1) + "|" + s.GData(2);
    }
    // Declared before conn, so it is destroyed after it: the fixture lets go of its connection
    // first.
    db::TestDatabase database;
    std::shared_ptr<db::Connection> conn;
};

TEST_F(DeclaredSizes, ValuesThatDoNotFitTheirColumnAreRefusedBeforeAnyStatement)
{
    // One field holds both expectations: an empty refusal means the statement must succeed and
    // leave no error text, any other value is the exact message to expect.
    struct Case {
        const char* what;
        QString sql;
        std::vector<Value> params;
        QString refusal; // "" when it is stored
    };
    // Lengths are counted in characters, not bytes: the twenty Korean characters take 60 bytes in
    // UTF-8 and still fit VARCHAR(20). Trailing blanks are left out, so "A1" with four blanks fits
    // VARCHAR(4). DECIMAL(10,2) leaves eight digits before the point, and the test is made after
    // rounding to two places: 99999999.999 becomes 100000000.00, nine digits, and is refused,
    // though the message shows the number as it was given.
    const Case cases[] = {
        {"a key one place too long", "INSERT INTO T (CODE) VALUES (?)", {std::string("ABCDE")},
         "The value for T.CODE does not fit the column (at most 4 characters, 5 given) and was not stored."},
        {"twenty thousand characters into twenty places", "UPDATE T SET NAME = ? WHERE CODE = 'A1'",
         {std::string(20000, 'x')},
         "The value for T.NAME does not fit the column (at most 20 characters, 20000 given) and was not stored."},
        {"twenty Korean characters fit", "UPDATE T SET NAME = ? WHERE CODE = 'A1'",
         {std::string("가나다라마바사아자차카타파하가나다라마바")}, ""},
        {"twenty-one do not", "UPDATE T SET NAME = ? WHERE CODE = 'A1'",
         {std::string("가나다라마바사아자차카타파하가나다라마바사")},
         "The value for T.NAME does not fit the column (at most 20 characters, 21 given) and was not stored."},
        {"blanks past the end are padding", "UPDATE T SET CODE = ? WHERE CODE = 'A1'", {std::string("A1    ")}, ""},
        {"an NVARCHAR counts characters", "UPDATE T SET WIDE = ? WHERE CODE = 'A1'", {std::string("가나다")}, ""},
        {"a literal of the text is checked too", "UPDATE T SET NAME = 'abcdefghijklmnopqrstu' WHERE CODE = 'A1'", {},
         "The value for T.NAME does not fit the column (at most 20 characters, 21 given) and was not stored."},
        {"the largest DECIMAL(10,2)", "UPDATE T SET QTY = ? WHERE CODE = 'A1'", {99999999.99}, ""},
        {"a number past DECIMAL(10,2)", "UPDATE T SET QTY = ? WHERE CODE = 'A1'", {99999999999.99},
         "The value for T.QTY does not fit the column (DECIMAL(10,2) cannot hold 99999999999.99) and was not stored."},
        {"one that rounds past it", "UPDATE T SET QTY = ? WHERE CODE = 'A1'", {99999999.999},
         "The value for T.QTY does not fit the column (DECIMAL(10,2) cannot hold 99999999.999) and was not stored."},
        {"a number as text", "INSERT INTO T (CODE, QTY) VALUES ('B2', ?)", {std::string("-123456789")},
         "The value for T.QTY does not fit the column (DECIMAL(10,2) cannot hold -123456789) and was not stored."},
        {"a negative literal", "UPDATE T SET QTY = -100000000 WHERE CODE = 'A1'", {},
         "The value for T.QTY does not fit the column (DECIMAL(10,2) cannot hold -100000000) and was not stored."},
        {"a null fits anything", "UPDATE T SET NAME = ?, QTY = ? WHERE CODE = 'A1'", {Value(), Value()}, ""},
        // the statement's words in any case
        {"in small letters", "update t set name = ? where code = 'A1'", {std::string(21, 'x')},
         "The value for T.NAME does not fit the column (at most 20 characters, 21 given) and was not stored."},
        {"in mixed letters", "iNsErT INTO T (CODE) VALUES (?)", {std::string("ABCDE")},
         "The value for T.CODE does not fit the column (at most 4 characters, 5 given) and was not stored."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString before = row();
        DbSession s(conn);
        // The fitting values really are written, so each case runs in a transaction that can be
        // undone.
        ASSERT_TRUE(s.BeginTrans());
        const bool ran = s.ExecuteSql(c.sql, c.params);
        EXPECT_EQ(ran, c.refusal.isEmpty());
        // Read before the rollback, while the text still belongs to the statement under test.
        EXPECT_EQ(s.ErrorText(), c.refusal);
        // Takes back the cases that were stored as well, so that the next one again finds the row
        // by CODE = 'A1' with its first values.
        s.RollbackTrans();
        EXPECT_EQ(row(), before);
    }
}

// A list of statements run together (the grid saves on a server) stops at the one that does
// not fit, and nothing of the list stays.
TEST_F(DeclaredSizes, AListStopsAtTheValueThatDoesNotFit)
{
    DbSession s(conn);
    ASSERT_TRUE(s.BeginTrans());
    // The first statement fits and the second does not, as 21 letters go into NAME's twenty
    // places. The result 1 is the place of the failing statement, counted from 0.
    const int failed = s.ExecuteEach({{"INSERT INTO T (CODE, NAME) VALUES (?, ?)", {std::string("B2"), std::string("ok")}},
                                      {"UPDATE T SET NAME = ? WHERE CODE = ?", {std::string(21, 'y'), std::string("A1")}}});
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(s.ErrorText().contains("T.NAME does not fit")) << s.ErrorText().toStdString();
    // The caller ends the transaction; if the row 'B2' of the first statement stayed, the count
    // below would be 2.
    s.RollbackTrans();
    EXPECT_EQ(row(), "1|old|1");
}

// A table made again with other sizes is read again.
TEST_F(DeclaredSizes, ATableMadeAgainIsReadAgain)
{
    // The same thirty letters are tried against both tables: refused by VARCHAR(20), taken by
    // VARCHAR(40). Sizes remembered from the first table would refuse the second try too.
    DbSession s(conn);
    ASSERT_FALSE(s.ExecuteSql("UPDATE T SET NAME = ? WHERE CODE = 'A1'", {std::string(30, 'z')}));
    ASSERT_TRUE(s.ExecuteSql("DROP TABLE T"));
    ASSERT_TRUE(s.ExecuteSql("CREATE TABLE T (CODE VARCHAR(4) NOT NULL PRIMARY KEY, NAME VARCHAR(40), QTY DECIMAL(10,2))"));
    // DROP TABLE took the starting row with it, so the key 'A1' is free again.
    EXPECT_TRUE(s.ExecuteSql("INSERT INTO T (CODE, NAME) VALUES ('A1', ?)", {std::string(30, 'z')}))
        << s.ErrorText().toStdString();
}

TEST(DeclaredSize, TheCatalogueTypesThatHaveASize)
{
    // The arguments after the type name are the character length, the precision and the scale, as
    // the calls below use them.
    EXPECT_EQ(db::declaredSize("varchar", 30, 0, 0).kind, db::DeclaredSize::Text);
    EXPECT_TRUE(db::declaredSize("nvarchar", 30, 0, 0).wide);
    EXPECT_EQ(db::declaredSize("character varying", 30, 0, 0).kind, db::DeclaredSize::Text);
    EXPECT_EQ(db::declaredSize("varchar", -1, 0, 0).kind, db::DeclaredSize::None) << "(MAX)";
    EXPECT_EQ(db::declaredSize("text", 2147483647, 0, 0).kind, db::DeclaredSize::None);
    EXPECT_EQ(db::declaredSize("numeric", 0, 12, 3).scale, 3);
    // An INT comes with a precision of 10 but has no declared size, so the precision alone must
    // not make it one.
    EXPECT_EQ(db::declaredSize("int", 0, 10, 0).kind, db::DeclaredSize::None);
    // Here 1 + 2 + 2 = 5, where the UTF-8 bytes would be 1 + 3 + 4 = 8.
    EXPECT_EQ(db::codePageLength("a가\xF0\x9F\x98\x80"), 5) << "ASCII one place, any other two";
    // Two Korean characters take four code page places yet fit a VARCHAR of 2: the refusal goes by
    // characters, not by codePageLength.
    EXPECT_EQ(db::sizeRefusal(db::declaredSize("varchar", 2, 0, 0), Value(std::string("가나"))), "");
}

} // namespace

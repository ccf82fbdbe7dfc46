// Bringing a database up to the declared schema: an older layout gets what was added since and
// keeps every row, a failed upgrade changes nothing, a newer or an empty database is refused at
// start, and a current one is opened without the write lock. On an SQLite file, and with
// KNT_TEST_BACKEND=postgres on a new database of the test cluster.
#include <gtest/gtest.h>

#include <functional>

#include <QFile>
#include <QTemporaryDir>

#include "db/connection.h"
#include "db/db_session.h"
#include "db/pg_link.h"
#include "db/registry.h"
#include "db/schema.h"
#include "db/test_database.h"

using db::DbSession;
using db::SchemaObject;
using db::SchemaPart;

namespace {

// The first layout of a small area, and the second one that adds to it.
SchemaPart layout1()
{
    return {"stock",
            1,
            {{"ST_ITEM", "CREATE TABLE ST_ITEM (ITEM_CODE VARCHAR(5) NOT NULL PRIMARY KEY, ITEM_NAME NVARCHAR(30), "
                         "QTY DECIMAL(10,2))"},
             {"IX_ST_ITEM_NAME", "CREATE INDEX IX_ST_ITEM_NAME ON ST_ITEM (ITEM_NAME)"},
             {"V_ST_ITEM", "CREATE VIEW V_ST_ITEM AS SELECT ITEM_CODE, QTY FROM ST_ITEM"},
             {"V_ST_ITEM_HELD", "CREATE VIEW V_ST_ITEM_HELD AS SELECT ITEM_CODE FROM V_ST_ITEM WHERE QTY > 0"}}};
}

SchemaPart layout2()
{
    return {"stock",
            2,
            {{"ST_ITEM", "CREATE TABLE ST_ITEM (ITEM_CODE VARCHAR(5) NOT NULL PRIMARY KEY, ITEM_NAME NVARCHAR(30), "
                         "QTY DECIMAL(10,2), UNIT VARCHAR(3) DEFAULT 'KG', NOTE NVARCHAR(40))"},
             {"IX_ST_ITEM_NAME", "CREATE INDEX IX_ST_ITEM_NAME ON ST_ITEM (ITEM_NAME)"},
             {"IX_ST_ITEM_UNIT", "CREATE INDEX IX_ST_ITEM_UNIT ON ST_ITEM (UNIT, ITEM_CODE)"},
             {"V_ST_ITEM", "CREATE VIEW V_ST_ITEM AS SELECT ITEM_CODE, QTY, UNIT FROM ST_ITEM"},
             {"V_ST_ITEM_HELD", "CREATE VIEW V_ST_ITEM_HELD AS SELECT ITEM_CODE FROM V_ST_ITEM WHERE QTY > 0"},
             {"ST_MOVE", "CREATE TABLE ST_MOVE (ITEM_CODE VARCHAR(5) NOT NULL, MOVE_DATE VARCHAR(10), QTY DECIMAL(10,2))"},
             {"TR_ST_MOVE", "CREATE TRIGGER TR_ST_MOVE AFTER INSERT ON ST_MOVE BEGIN "
                            "UPDATE ST_ITEM SET QTY = QTY + NEW.QTY WHERE ITEM_CODE = NEW.ITEM_CODE; END",
              true,
              "CREATE OR REPLACE FUNCTION tr_st_move() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "UPDATE st_item SET qty = qty + NEW.qty WHERE item_code = NEW.item_code; RETURN NEW; END $$; "
              "CREATE TRIGGER tr_st_move AFTER INSERT ON st_move FOR EACH ROW EXECUTE FUNCTION tr_st_move()"}}};
}

// The names of the tables, views, indexes and triggers the database holds, read from its own
// catalogue (on a server without the support objects every database has).
QStringList objectNames(const std::shared_ptr<db::Connection>& c)
{
    std::vector<db::ResultSet> rs;
    if (c->isServer())
        c->server()->query("SELECT upper(relname) FROM pg_class WHERE relnamespace = 'public'::regnamespace "
                           "AND relkind IN ('r', 'v', 'i') AND relname <> 'information_schema_columns' "
                           "UNION ALL SELECT upper(tgname) FROM pg_trigger WHERE NOT tgisinternal",
                           &rs);
    else
        rs = c->run("SELECT UPPER(name) FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'");
    QStringList names;
    for (std::size_t r = 0; r < rs.at(0).rowCount(); ++r) names << rs[0].text(r, 0);
    names.sort();
    return names;
}

class SchemaUpgradeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        saved = db::schemaParts();
        if (db::testsOnServer()) server = std::make_unique<db::TestDatabase>();
    }
    void TearDown() override { db::setSchemaParts(saved); }

    std::shared_ptr<db::Connection> open(bool create = true)
    {
        std::string error;
        auto c = server ? server->open(&error)
                        : db::Connection::open(dir.filePath("stock.db").toStdString(), &error, {}, {}, create);
        EXPECT_TRUE(c) << error;
        return c;
    }
    // A database made by the first layout, with rows.
    std::shared_ptr<db::Connection> olderDatabase()
    {
        db::setSchemaParts({layout1()});
        auto c = open();
        db::applySchema(*c);
        DbSession s(c);
        EXPECT_TRUE(s.ExecuteSql("INSERT INTO ST_ITEM VALUES ('Y01', N'면사 30수', 120.5), ('Y02', N'폴리 75D', 0), "
                                 "('Y03', N'O''Neil 혼방', 7.25)"));
        return c;
    }
    static QStringList rows(const std::shared_ptr<db::Connection>& c, const QString& sql)
    {
        DbSession s(c);
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString();
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) {
            QStringList fields;
            for (int i = 0; i < s.FieldCount(); ++i) fields << s.GData(i);
            out << fields.join('|');
        }
        return out;
    }

    QTemporaryDir dir;
    std::unique_ptr<db::TestDatabase> server;
    std::vector<SchemaPart> saved;
};

TEST_F(SchemaUpgradeTest, AnOlderDatabaseGetsWhatWasAddedAndKeepsEveryRow)
{
    auto c = olderDatabase();
    db::setSchemaParts({layout2()});
    EXPECT_EQ(db::checkSchema(*c).kind, db::SchemaState::Older);
    db::openSchema(*c);
    EXPECT_EQ(db::checkSchema(*c).kind, db::SchemaState::Current);

    EXPECT_EQ(rows(c, "SELECT ITEM_CODE, ITEM_NAME, QTY, UNIT, ISNULL(NOTE, '-') FROM ST_ITEM ORDER BY ITEM_CODE"),
              QStringList({"Y01|면사 30수|120.5|KG|-", "Y02|폴리 75D|0|KG|-", "Y03|O'Neil 혼방|7.25|KG|-"}));
    EXPECT_EQ(rows(c, "SELECT ITEM_CODE FROM ST_ITEM WHERE UNIT = 'kg  ' AND ITEM_CODE = 'y02'"), QStringList({"Y02"}))
        << "an added text column compares as the others do";
    EXPECT_EQ(rows(c, "SELECT ITEM_CODE, UNIT FROM V_ST_ITEM WHERE ITEM_CODE = 'Y01'"), QStringList({"Y01|KG"}))
        << "the changed view is made again";
    EXPECT_EQ(rows(c, "SELECT ITEM_CODE FROM V_ST_ITEM_HELD ORDER BY ITEM_CODE"), QStringList({"Y01", "Y03"}))
        << "a view over the changed one still answers";
    DbSession s(c);
    ASSERT_TRUE(s.ExecuteSql("INSERT INTO ST_MOVE VALUES ('Y02', '2031/03/14', 40)")) << s.ErrorText().toStdString();
    EXPECT_EQ(rows(c, "SELECT QTY FROM ST_ITEM WHERE ITEM_CODE = 'Y02'"), QStringList({"40"})) << "the new trigger runs";
    EXPECT_EQ(objectNames(c).filter("IX_ST_"), QStringList({"IX_ST_ITEM_NAME", "IX_ST_ITEM_UNIT"}));
    EXPECT_EQ(rows(c, "SELECT PART, VERSION FROM KNT_SCHEMA_VERSION ORDER BY PART"), QStringList({"db|1", "stock|2"}));
}

TEST_F(SchemaUpgradeTest, AWidenedColumnKeepsItsRows)
{
    auto c = olderDatabase();
    SchemaPart wider = layout1();
    wider.version = 2;
    wider.objects[0].ddl = "CREATE TABLE ST_ITEM (ITEM_CODE VARCHAR(5) NOT NULL PRIMARY KEY, ITEM_NAME NVARCHAR(40), QTY DECIMAL(14,3))";
    db::setSchemaParts({wider});
    db::openSchema(*c);
    EXPECT_EQ(db::checkSchema(*c).kind, db::SchemaState::Current);
    EXPECT_EQ(rows(c, "SELECT ITEM_CODE, ITEM_NAME, QTY FROM ST_ITEM ORDER BY ITEM_CODE"),
              QStringList({"Y01|면사 30수|120.5", "Y02|폴리 75D|0", "Y03|O'Neil 혼방|7.25"}));
    DbSession s(c);
    ASSERT_TRUE(s.ExecuteSql("UPDATE ST_ITEM SET QTY = 12345678.125 WHERE ITEM_CODE = 'Y02'")) << s.ErrorText().toStdString();
    EXPECT_EQ(rows(c, "SELECT QTY FROM ST_ITEM WHERE ITEM_CODE = 'Y02'"), QStringList({"12345678.125"}));
}

TEST_F(SchemaUpgradeTest, AnUpgradeThatFailsChangesNothing)
{
    auto c = olderDatabase();
    SchemaPart bad = layout2();
    // A column that cannot be added to a table with rows.
    bad.objects.front().ddl = "CREATE TABLE ST_ITEM (ITEM_CODE VARCHAR(5) NOT NULL PRIMARY KEY, ITEM_NAME NVARCHAR(30), "
                              "QTY DECIMAL(10,2), UNIT VARCHAR(3) NOT NULL)";
    db::setSchemaParts({bad});
    EXPECT_THROW(db::openSchema(*c), db::DbError);
    EXPECT_FALSE(c->inTransaction());
    const QStringList names = objectNames(c);
    for (const char* added : {"ST_MOVE", "IX_ST_ITEM_UNIT", "TR_ST_MOVE"}) EXPECT_FALSE(names.contains(added)) << added;
    EXPECT_EQ(rows(c, "SELECT VERSION FROM KNT_SCHEMA_VERSION WHERE PART = 'stock'"), QStringList({"1"}));
    EXPECT_EQ(rows(c, "SELECT COUNT(*) FROM ST_ITEM"), QStringList({"3"}));
}

TEST_F(SchemaUpgradeTest, ANewerOrAnEmptyDatabaseIsRefused)
{
    db::setSchemaParts({layout2()});
    auto c = open();
    db::applySchema(*c);
    db::setSchemaParts({layout1()});
    EXPECT_EQ(db::checkSchema(*c).kind, db::SchemaState::Newer);
    try {
        db::openSchema(*c);
        ADD_FAILURE() << "a newer database was opened";
    } catch (const db::DbError& e) {
        EXPECT_NE(std::string(e.what()).find("newer version"), std::string::npos) << e.what();
    }
    EXPECT_THROW(db::applySchema(*c), db::DbError) << "init does not take a newer database back either";
    c.reset();

    if (server) {
        server = std::make_unique<db::TestDatabase>(); // a new database, empty
    } else {
        QFile::remove(dir.filePath("stock.db"));
        QFile empty(dir.filePath("stock.db"));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        empty.close();
    }
    c = open(false);
    try {
        db::openSchema(*c);
        ADD_FAILURE() << "an empty database was opened";
    } catch (const db::DbError& e) {
        EXPECT_NE(std::string(e.what()).find("no schema"), std::string::npos) << e.what();
    }
    EXPECT_EQ(objectNames(c), QStringList()) << "nothing was made in it";
}

// Another program's database (tables, none of ours) is refused by the start, the upgrade and
// init alike, and left as it was, byte for byte on an SQLite file; one of our own layouts from
// before the versions were recorded is known by its tables and still upgrades.
TEST_F(SchemaUpgradeTest, AnotherProgramsDatabaseIsRefusedAndLeftAsItWas)
{
    db::setSchemaParts({layout2()});
    {
        auto foreign = open();
        foreign->execNative("CREATE TABLE T (A INTEGER)");
        foreign->execNative("INSERT INTO T VALUES (1)");
    }
    const auto bytes = [&] {
        QFile f(dir.filePath("stock.db"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = server ? QByteArray() : bytes();
    auto c = open(false);
    const db::SchemaState state = db::checkSchema(*c);
    EXPECT_EQ(state.kind, db::SchemaState::Foreign);
    EXPECT_NE(state.detail.find("(it holds T)"), std::string::npos) << state.detail;
    for (const auto& [what, run] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"the start", [&] { db::openSchema(*c); }},
             {"the upgrade", [&] { db::openSchema(*c, false); }},
             {"init", [&] { db::applySchema(*c); }},
             {"a command's check", [&] { db::refuseUnusable(db::checkSchema(*c)); }}}) {
        try {
            run();
            ADD_FAILURE() << what << " took another program's database";
        } catch (const db::DbError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("not a KNT database: ", 0), 0u) << what << ": " << e.what();
        }
    }
    EXPECT_EQ(objectNames(c), QStringList{"T"}) << "nothing was made in it";
    c.reset();
    if (!server) {
        EXPECT_EQ(bytes(), before) << "the file is as it was";
        EXPECT_FALSE(QFile::exists(dir.filePath("stock.db-wal"))) << "no log was begun beside it";
    }

    // Our first layout's table alone, without the version table: an older database of ours.
    if (server) server = std::make_unique<db::TestDatabase>();
    else QFile::remove(dir.filePath("stock.db"));
    c = open();
    c->execNative("CREATE TABLE ST_ITEM (ITEM_CODE VARCHAR(5) NOT NULL PRIMARY KEY, ITEM_NAME VARCHAR(30), QTY DECIMAL(10,2))");
    c->execNative("INSERT INTO ST_ITEM VALUES ('Y01', 'cotton', 1.5)");
    EXPECT_EQ(db::checkSchema(*c).kind, db::SchemaState::Older);
    db::openSchema(*c);
    EXPECT_EQ(db::checkSchema(*c).kind, db::SchemaState::Current);
    EXPECT_EQ(rows(c, "SELECT ITEM_CODE, QTY, UNIT FROM ST_ITEM"), QStringList{"Y01|1.5|KG"});
}

// A version row edited into something that is no number stops every opening with a message that
// says so and where, never a bare conversion error, and nothing is changed.
TEST_F(SchemaUpgradeTest, AVersionThatIsNoNumberIsNamed)
{
    if (server) GTEST_SKIP() << "the server's version column holds numbers only";
    for (const char* version : {"x", "", "1.5", "2abc", "99999999999"}) {
        auto c = olderDatabase();
        c->execNative(std::string("UPDATE KNT_SCHEMA_VERSION SET VERSION = '") + version + "' WHERE PART = 'stock'");
        for (const auto& run : std::vector<std::function<void()>>{[&] { db::openSchema(*c); }, [&] { db::applySchema(*c); },
                                                                   [&] { db::checkSchema(*c); }}) {
            try {
                run();
                ADD_FAILURE() << "the version '" << version << "' was taken";
            } catch (const db::DbError& e) {
                const std::string text = e.what();
                EXPECT_NE(text.find("KNT_SCHEMA_VERSION"), std::string::npos) << text;
                EXPECT_NE(text.find("part 'stock' is '" + std::string(version) + "', not a number"), std::string::npos) << text;
            }
        }
        EXPECT_EQ(rows(c, "SELECT COUNT(*) FROM ST_ITEM"), QStringList{"3"});
        c.reset();
        QFile::remove(dir.filePath("stock.db"));
    }
}

TEST_F(SchemaUpgradeTest, ACurrentDatabaseOpensWhileAnotherWorkstationWrites)
{
    db::setSchemaParts({layout2()});
    db::applySchema(*open());
    auto other = open();
    DbSession writer(other);
    ASSERT_TRUE(writer.BeginTrans());
    ASSERT_TRUE(writer.ExecuteSql("INSERT INTO ST_ITEM (ITEM_CODE) VALUES ('Z99')"));
    auto c = open();
    EXPECT_NO_THROW(db::openSchema(*c));
    writer.RollbackTrans();
}

// A start-up takes a database upgraded by the same declared schema as current without comparing;
// a declared text changed since (the version left as it was) is still found and made again.
TEST_F(SchemaUpgradeTest, AStartUpComparesAgainWhenADeclaredTextChanged)
{
    auto c = olderDatabase();
    db::openSchema(*c);
    EXPECT_EQ(db::checkSchema(*c).kind, db::SchemaState::Current);
    SchemaPart changed = layout1();
    changed.objects[2].ddl = "CREATE VIEW V_ST_ITEM AS SELECT ITEM_CODE, QTY, ITEM_NAME FROM ST_ITEM";
    db::setSchemaParts({changed});
    EXPECT_EQ(db::checkSchema(*c).kind, db::SchemaState::Older);
    db::openSchema(*c);
    EXPECT_EQ(db::checkSchema(*c).kind, db::SchemaState::Current);
    EXPECT_EQ(rows(c, "SELECT ITEM_NAME FROM V_ST_ITEM WHERE ITEM_CODE = 'Y02'"), QStringList{"폴리 75D"});
    EXPECT_EQ(rows(c, "SELECT COUNT(*) FROM V_ST_ITEM_HELD"), QStringList{"2"});
}

// An index declared for the server alone (its expression calls a function only the server's
// database holds): an existing server database gets it from the upgrade and has it made again when
// its text changes; an SQLite file is left as it was, byte for byte, and a new one never holds it.
TEST_F(SchemaUpgradeTest, AnIndexForTheServerAloneIsMadeThereAndNeverInAnSQLiteFile)
{
    auto c = olderDatabase();
    db::openSchema(*c);
    const auto withKey = [](const std::string& column) {
        SchemaPart part = layout1();
        part.objects.push_back({"IX_ST_ITEM_KEY", "", false,
                                "CREATE INDEX ix_st_item_key ON st_item ((upper(knt_rtrim(" + column + ")) COLLATE \"C\"))"});
        return part;
    };
    if (!server) {
        const auto image = [this] {
            QFile file(dir.filePath("stock.db"));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            return file.readAll();
        };
        const QByteArray before = image();
        db::setSchemaParts({withKey("item_code")});
        EXPECT_EQ(db::checkSchema(*c).kind, db::SchemaState::Current);
        EXPECT_TRUE(db::schemaRecorded(*c)) << "the file's digest still holds, so a start-up compares nothing";
        db::openSchema(*c);
        db::applySchema(*c);
        EXPECT_EQ(image(), before);
        EXPECT_FALSE(objectNames(c).contains("IX_ST_ITEM_KEY"));
        QFile::remove(dir.filePath("stock.db"));
        auto fresh = open();
        db::applySchema(*fresh);
        EXPECT_EQ(objectNames(fresh).filter("IX_ST_"), QStringList({"IX_ST_ITEM_NAME"})) << "a new file";
        return;
    }
    const auto definition = [&c] {
        std::vector<db::ResultSet> rs;
        c->server()->query("SELECT indexdef FROM pg_indexes WHERE indexname = 'ix_st_item_key'", &rs);
        return rs.at(0).rowCount() == 1 ? rs[0].text(0, 0) : QString();
    };
    for (const char* column : {"item_code", "item_name"}) {
        SCOPED_TRACE(column);
        db::setSchemaParts({withKey(column)});
        const db::SchemaState state = db::checkSchema(*c);
        EXPECT_EQ(state.kind, db::SchemaState::Older);
        EXPECT_EQ(state.detail, "missing IX_ST_ITEM_KEY");
        db::openSchema(*c);
        EXPECT_EQ(db::checkSchema(*c).kind, db::SchemaState::Current);
        EXPECT_TRUE(definition().contains(column)) << definition().toStdString();
    }
    EXPECT_EQ(rows(c, "SELECT COUNT(*) FROM ST_ITEM"), QStringList{"3"});
}

// The program's own schema: a database from before the versions were recorded, lacking a column
// and indexes added since (and on a server a function the statements call), is upgraded with its
// rows.
TEST_F(SchemaUpgradeTest, TheProgramsSchemaUpgradesADatabaseFromBeforeTheVersions)
{
    ASSERT_FALSE(saved.empty()) << "the test program installs the areas";
    auto c = open();
    db::applySchema(*c);
    DbSession s(c);
    ASSERT_TRUE(s.ExecuteSql("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME, CLASS_NAME1) "
                             "VALUES ('30', '17', '1', N'주간', 'Ca ngay')"));
    c->execNative("DROP TABLE KNT_SCHEMA_VERSION");
    c->execNative("DROP INDEX IX_TPD16_HUIL");
    c->execNative("DROP INDEX IX_MK_CHECK_ROOM");
    c->execNative("ALTER TABLE TCF011 DROP COLUMN UP_DATE");
    if (c->isServer()) c->execNative("DROP FUNCTION magam_date");
    EXPECT_EQ(db::checkSchema(*c).kind, db::SchemaState::Older);
    db::openSchema(*c);
    EXPECT_EQ(db::checkSchema(*c).kind, db::SchemaState::Current);
    EXPECT_EQ(rows(c, "SELECT CLASS_NAME, CLASS_NAME1, ISNULL(UP_DATE, '-') FROM TCF011"), QStringList({"주간|Ca ngay|-"}));
    EXPECT_TRUE(objectNames(c).contains("IX_TPD16_HUIL"));
    EXPECT_TRUE(objectNames(c).contains("IX_MK_CHECK_ROOM"));
    EXPECT_EQ(rows(c, "SELECT MAGAM_DATE('2024/02/10', 'C001')"), QStringList({"2024/02/29"}));
    EXPECT_EQ(rows(c, "SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'TCF011' "
                      "AND COLUMN_NAME = 'UP_DATE'"),
              QStringList({"UP_DATE"}))
        << "the added column is in the catalogue the saves read";
}

// On a server the functions that statements call are made from their definitions, and made again
// when a definition changes, its body or a setting it gives the function (the server keeps the
// settings apart from the body); an unchanged one leaves the database current.
TEST_F(SchemaUpgradeTest, AServerFunctionWhoseDefinitionChangedIsMadeAgain)
{
    if (!server) GTEST_SKIP() << "server functions";
    auto define = [](const std::string& unit, const std::string& settings) {
        db::Registry::instance().addScalar(
            "KNT_TEST_UNIT", 0, [](db::Connection&, const std::vector<db::Value>&) { return db::Value(); },
            "CREATE OR REPLACE FUNCTION knt_test_unit() RETURNS text LANGUAGE plpgsql STABLE" + settings + " AS $$ BEGIN RETURN '" + unit +
                "'::text; END $$");
    };
    define("KG", "");
    auto c = olderDatabase();
    EXPECT_EQ(rows(c, "SELECT KNT_TEST_UNIT()"), QStringList{"KG"});
    EXPECT_EQ(db::checkSchema(*c).kind, db::SchemaState::Current);
    struct Change {
        const char* what;
        std::string unit, settings, config;
    };
    for (const Change& change : {Change{"the body", "YD", "", ""},
                                 Change{"a setting added", "YD", " SET plan_cache_mode = auto", "plan_cache_mode=auto"},
                                 Change{"the setting's value", "YD", " SET plan_cache_mode = force_generic_plan", "plan_cache_mode=force_generic_plan"},
                                 Change{"the setting taken away", "YD", "", ""}}) {
        SCOPED_TRACE(change.what);
        define(change.unit, change.settings);
        EXPECT_EQ(db::checkSchema(*c).kind, db::SchemaState::Older);
        db::openSchema(*c);
        EXPECT_EQ(rows(c, "SELECT KNT_TEST_UNIT()"), QStringList{QString::fromStdString(change.unit)});
        std::vector<db::ResultSet> config;
        c->server()->query("SELECT coalesce(array_to_string(proconfig, ','), '') FROM pg_proc WHERE proname = 'knt_test_unit'", &config);
        ASSERT_EQ(config.at(0).rowCount(), 1u);
        EXPECT_EQ(config[0].text(0, 0).toStdString(), change.config);
        EXPECT_EQ(db::checkSchema(*c).kind, db::SchemaState::Current);
    }
}

} // namespace

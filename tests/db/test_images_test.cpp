// The databases the tests start from: the declared schema copied in, not built for every case,
// must be the very schema applySchema makes; a database that already holds something is upgraded,
// never overwritten; an image saved from one database comes back whole in another, and only
// there. On SQLite, and with KNT_TEST_BACKEND=postgres on the test cluster.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>

#include "db/connection.h"
#include "db/schema.h"
#include "db/test_database.h"

namespace {

std::string first(db::Connection& c, const std::string& sql)
{
    const auto rs = c.run(sql);
    return rs.empty() || rs[0].rowCount() == 0 ? std::string() : rs[0].text(0, 0).toStdString();
}

TEST(TestImages, CopiedSchemaIsTheDeclaredOne)
{
    db::TestDatabase database(false, db::TestDatabase::Contents::Schema);
    ASSERT_FALSE(database.name().empty()) << database.error();
    std::string error;
    auto c = database.open(&error);
    ASSERT_TRUE(c) << error;
    db::applyTestSchema(*c);
    EXPECT_TRUE(db::schemaRecorded(*c));
    EXPECT_EQ(db::checkSchema(*c).kind, db::SchemaState::Current) << db::checkSchema(*c).detail;
    // The copy is a database of its own: what one case writes, the next does not see.
    c->run("INSERT INTO KNT_SCHEMA_VERSION (PART, VERSION) VALUES ('zz_case', 1)");
    db::TestDatabase other(false, db::TestDatabase::Contents::Schema);
    auto d = other.open(&error);
    ASSERT_TRUE(d) << error;
    db::applyTestSchema(*d);
    EXPECT_EQ(first(*d, "SELECT COUNT(*) FROM KNT_SCHEMA_VERSION WHERE PART = 'zz_case'"), "0");
    // and it holds the rows applySchema writes into an empty database, no more.
    db::TestDatabase built;
    auto b = built.open(&error);
    ASSERT_TRUE(b) << error;
    db::applySchema(*b);
    EXPECT_EQ(db::rowCounts(*d), db::rowCounts(*b));
}

// The counts an image is chosen by: each table with rows once, in name order, whatever order the
// database answers in; a row more is another count.
TEST(TestImages, RowCountsAreInNameOrderAndFollowTheRows)
{
    db::TestDatabase database(false, db::TestDatabase::Contents::Schema);
    std::string error;
    auto c = database.open(&error);
    ASSERT_TRUE(c) << error;
    db::applyTestSchema(*c);
    for (const char* code : {"ZZB", "ZZA", "ZZC"})
        c->run(std::string("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE) VALUES ('") + code + "', 'ZZ')");
    c->run("INSERT INTO TCFUSER (EMP_CODE, USE_OX) VALUES ('ZZA', '1')");
    const std::string counts = db::rowCounts(*c);
    std::vector<std::string> tables;
    for (std::size_t at = 0; at < counts.size();) {
        const std::size_t end = counts.find(';', at);
        tables.push_back(counts.substr(at, counts.find('=', at) - at));
        at = end + 1;
    }
    EXPECT_TRUE(std::is_sorted(tables.begin(), tables.end())) << counts;
    EXPECT_NE(counts.find("=3;"), std::string::npos) << counts;
    EXPECT_EQ(db::rowCounts(*c), counts);
    c->run("DELETE FROM TCFUSER WHERE EMP_CODE = 'ZZA'");
    EXPECT_NE(db::rowCounts(*c), counts);
}

TEST(TestImages, DatabaseHoldingRowsIsUpgradedNotReplaced)
{
    db::TestDatabase database(true);
    ASSERT_FALSE(database.name().empty()) << database.error();
    std::string error;
    auto c = database.open(&error);
    ASSERT_TRUE(c) << error;
    c->run("CREATE TABLE ZZ_KEPT (ID INT NOT NULL PRIMARY KEY)");
    c->run("INSERT INTO ZZ_KEPT (ID) VALUES (7)");
    db::applyTestSchema(*c);
    EXPECT_EQ(first(*c, "SELECT ID FROM ZZ_KEPT"), "7");
    EXPECT_EQ(db::checkSchema(*c).kind, db::SchemaState::Current) << db::checkSchema(*c).detail;
}

TEST(TestImages, SavedImageComesBackWholeInAnotherDatabase)
{
    std::string error;
    const std::string key = "zz_case_" + std::to_string(::getpid());
    db::TestDatabase source(true, db::TestDatabase::Contents::Schema);
    ASSERT_FALSE(source.name().empty()) << source.error();
    auto c = source.open(&error);
    ASSERT_TRUE(c) << error;
    db::applyTestSchema(*c);
    // A second workstation on the saved database: it still works after the copy is taken.
    auto second = source.open(&error);
    ASSERT_TRUE(second) << error;
    c->run("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE) VALUES ('ZZ', 'ZZSAVED', '3')");
    {
        db::TestImage image(key, *c);
        ASSERT_FALSE(image.exists());
        image.save();
        EXPECT_TRUE(image.exists());
    }
    EXPECT_EQ(first(*second, "SELECT PMS_SAVE FROM TCFPMS WHERE PRG_CODE = 'ZZSAVED'"), "3");
    EXPECT_EQ(first(*c, "SELECT PMS_SAVE FROM TCFPMS WHERE PRG_CODE = 'ZZSAVED'"), "3");

    db::TestDatabase target(true, db::TestDatabase::Contents::Schema);
    ASSERT_FALSE(target.name().empty()) << target.error();
    auto t = target.open(&error);
    ASSERT_TRUE(t) << error;
    db::applyTestSchema(*t);
    auto watcher = target.open(&error); // another connection to the database being replaced
    ASSERT_TRUE(watcher) << error;
    {
        db::TestImage image(key, *t);
        ASSERT_TRUE(image.exists());
        image.copy();
    }
    EXPECT_EQ(db::rowCounts(*t), db::rowCounts(*c));
    EXPECT_EQ(first(*t, "SELECT PMS_SAVE FROM TCFPMS WHERE PRG_CODE = 'ZZSAVED'"), "3");
    EXPECT_EQ(first(*watcher, "SELECT PMS_SAVE FROM TCFPMS WHERE PRG_CODE = 'ZZSAVED'"), "3");
    EXPECT_TRUE(db::schemaRecorded(*t));
    // Later writes stay in their own database.
    t->run("DELETE FROM TCFPMS WHERE PRG_CODE = 'ZZSAVED'");
    EXPECT_EQ(first(*c, "SELECT COUNT(*) FROM TCFPMS WHERE PRG_CODE = 'ZZSAVED'"), "1");
}

} // namespace

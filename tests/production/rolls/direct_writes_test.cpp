// The floor's system writes rolls straight into MK_DAYMAKE, through its own connection that knows
// none of the program's functions. A database the program made must take such a roll: on SQLite no
// index or trigger of the rolls may call a function of ours; the server holds the functions its
// objects call in the database itself.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <string>
#include <vector>

#include "db/connection.h"
#include "db/pg_link.h"
#include "db/schema.h"
#include "db/test_database.h"

namespace productiontest {
namespace {

// The KNT collation as another program defines it for itself: blind to ASCII case and to
// trailing blanks.
int floorCollation(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    const auto fold = [](const void* text, int length) {
        std::string s(static_cast<const char*>(text), static_cast<std::size_t>(length));
        while (!s.empty() && s.back() == ' ') s.pop_back();
        for (char& ch : s)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        return s;
    };
    return fold(a, lengthA).compare(fold(b, lengthB));
}

const char* const kFloorRoll = "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT) "
                               "VALUES ('2026-12-14', '0001', 1, 'D', 'f0000000000001 ', 'L1', 21.5)";

TEST(RollTable, AConnectionWithoutTheProgramsFunctionsWritesARoll)
{
    db::TestDatabase database(true);
    ASSERT_FALSE(database.name().empty()) << database.error();
    std::string error;
    auto c = database.open(&error);
    ASSERT_TRUE(c) << error;
    db::applySchema(*c);
    if (c->isServer()) {
        // The floor's statement as it sends it, not through our translator.
        std::vector<db::ResultSet> results;
        c->server()->query(kFloorRoll, &results);
        c->server()->query("SELECT roll_num, job_date FROM mk_daymake WHERE upper(knt_rtrim(roll_num)) COLLATE \"C\" = 'F0000000000001'",
                           &results);
        ASSERT_EQ(results.size(), 1u);
        ASSERT_EQ(results[0].rowCount(), 1u) << "the roll is found by its normal-form key";
        EXPECT_EQ(results[0].text(0, 1), "2026/12/14");
        return;
    }
    c.reset();
    sqlite3* floor = nullptr;
    ASSERT_EQ(sqlite3_open_v2(database.name().c_str(), &floor, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_create_collation_v2(floor, "KNT", SQLITE_UTF8, nullptr, floorCollation, nullptr), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(floor, kFloorRoll, nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(floor, "SELECT JOB_DATE FROM MK_DAYMAKE WHERE ROLL_NUM = 'F0000000000001'", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW) << "the roll is stored and found by its key";
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "2026/12/14");
    sqlite3_finalize(st);
    sqlite3_close(floor);
}

} // namespace
} // namespace productiontest

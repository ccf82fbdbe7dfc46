// The collation KNT and LIKE, called directly on SQLite.
#include "translator_support.h"

namespace db::sql::testing {
namespace {

// Sends statements straight to the SQLite handle and compares what comes back as text. native()
// turns the outcome of a statement into one string, so a value, a NULL and an error can all be
// checked with a plain comparison. The tests walk through tables of cases for the order and
// equality of KNT and for LIKE, where a comparison that holds reads "1" and one that does not
// reads "0". Both begin with SQLITE_ONLY(), as they depend on the SQLite handle.
class SqliteSide : public SqlDb {
protected:
    std::string native(const std::string& sql)
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return std::string("error: ") + sqlite3_errmsg(db);
        // Takes the first column of the first row. The text belongs to the statement, so it is
        // copied into the string before the statement is finalized. A query that gives no row
        // reads as an error too.
        std::string r = sqlite3_step(st) == SQLITE_ROW ? (sqlite3_column_text(st, 0) ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) : "NULL")
                                                       : std::string("error: ") + sqlite3_errmsg(db);
        sqlite3_finalize(st);
        return r;
    }
};

TEST_F(SqliteSide, KntCollation)
{
    SQLITE_ONLY();
    struct Case {
        const char* a;
        const char* op;
        const char* b;
        bool holds;
    };
    // Trailing blanks are ignored and leading ones count. "a" < "B" holds although the byte of a
    // is the larger (97 against 66), so the order ignores case. ß is not spread out to SS.
    const Case cases[] = {
        {"AB", "=", "ab  ", true},      {"ab", "=", "AB", true},       {"AB ", "=", "AB", true},
        {" AB", "=", "AB", false},      {"A", "<", "b", true},         {"a", "<", "B", true},
        {"Ä", "=", "ä", true},          {"VIỆT", "=", "việt", true},   {"한글", "=", "한글  ", true},
        {"한", "<", "글", false},         {"", "=", "   ", true},        {"abc", "<", "abd", true},
        {"ab", "<", "abc", true},       {"ab ", "<", "abc", true},     {"Straße", "=", "STRASSE", false},
        // A shared beginning, then the difference inside or after a multi-byte character.
        {"가", "<", "각", true},         {"한글A", "<", "한글b", true},   {"샘플ab", "=", "샘플AB", true},
        {"2026/03/1Ä", "=", "2026/03/1ä", true}, {"AAÄx", "<", "aaäY", true}, {"ab한", ">", "AB", true},
    };
    for (const Case& c : cases) {
        std::string sql = std::string("SELECT '") + c.a + "' COLLATE KNT " + c.op + " '" + c.b + "'";
        EXPECT_EQ(native(sql), c.holds ? "1" : "0") << sql;
    }
    ASSERT_EQ(native("SELECT 1"), "1");
    // The UNIQUE index compares by the collation of its column, so 'KEY  ' repeats 'Key' and the
    // second insert is refused.
    sqlite3_exec(db, "CREATE TABLE T (C TEXT COLLATE KNT UNIQUE)", nullptr, nullptr, nullptr);
    EXPECT_EQ(sqlite3_exec(db, "INSERT INTO T VALUES ('Key'); INSERT INTO T VALUES ('KEY  ')", nullptr, nullptr, nullptr), SQLITE_CONSTRAINT);
}

TEST_F(SqliteSide, LikeWithTheSourcePatterns)
{
    SQLITE_ONLY();
    struct Case {
        const char* text;
        const char* pattern;
        bool matches;
    };
    // Blanks at the end of the text are forgiven, those in the pattern are not. Without an ESCAPE
    // clause the ! is an ordinary character. The last case has so many % that trying every split
    // would take very long before it fails.
    const Case cases[] = {
        {"ABC", "a%", true},        {"abc", "A_C", true},        {"abc", "a_", false},       {"샘플01", "샘플%", true},
        {"B12", "[A-C]%", true},    {"D12", "[A-C]%", false},    {"D12", "[^A-C]%", true},   {"a-b", "a[-]b", true},
        {"x", "[xyz]", true},       {"abc  ", "abc", true},      {"abc", "abc ", false},     {"", "%", true},
        {"50%", "50[%]", true},     {"501", "50[%]", false},     {"ViỆt", "VIỆ%", true},     {"a%b", "a!%b", false},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "%a%a%a%a%a%a%a%a%c", false},
    };
    for (const Case& c : cases) {
        std::string sql = std::string("SELECT '") + c.text + "' LIKE '" + c.pattern + "'";
        EXPECT_EQ(native(sql), c.matches ? "1" : "0") << sql;
    }
    EXPECT_EQ(native("SELECT 'a%b' LIKE 'a!%b' ESCAPE '!'"), "1");
    EXPECT_EQ(native("SELECT 'axb' LIKE 'a!%b' ESCAPE '!'"), "0");
    EXPECT_EQ(native("SELECT 'a' NOT LIKE 'b'"), "1");
    EXPECT_EQ(native("SELECT NULL LIKE 'a'"), "NULL");
    EXPECT_EQ(native("SELECT 12 LIKE '1%'"), "1");
}

} // namespace
} // namespace db::sql::testing

// A statement for the server with this client's values: each value a parameter of its own, typed
// as its literal would be, and the same text with the literals written in for a statement that
// cannot be prepared.
#include <gtest/gtest.h>

#include "db/pg_statement.h"

namespace {

using db::Value;

// Runs each row of a table through serverStatement and compares both forms of the result: the text
// with its parameters, and the text with literals written in.
TEST(ServerStatement, ValuesBecomeParametersTypedAsTheirLiterals)
{
    // `generated` numbers its placeholders by position in `params`, while `values` and `types`
    // follow the new numbering in `text`. In the first case $2 comes first, so "a'b" becomes $1
    // and -7 becomes $2.
    struct Case {
        const char* what;
        std::string generated;
        std::vector<Value> params;
        std::string text;                // as prepared
        std::vector<std::string> values; // "NULL" for a null
        std::vector<unsigned> types;
        std::string literal;
        bool preparable;
    };
    // Types are PostgreSQL type OIDs: -7 fits int4 (23), 3000000000 needs int8 (20), and 0 leaves
    // the type to the server. `$~2` drops the trailing blanks of "x  " while plain `$2` keeps
    // them, so one client value becomes two parameters.
    const std::vector<Case> cases = {
        {"every kind, in the order of the text", "SELECT $2, $1, $3, $4 FROM t",
         {Value(std::int64_t{-7}), Value(std::string("a'b")), Value(2.5), Value()},
         "SELECT $1, $2, $3, $4 FROM t", {"a'b", "-7", "2.5", "NULL"}, {0, 23, 1700, 0},
         "SELECT 'a''b', (-7), 2.5, NULL FROM t", true},
        {"a large whole number, a compared text, one value used twice",
         "UPDATE t SET n = $1 WHERE c = $~2 OR d = $2",
         {Value(std::int64_t{3000000000}), Value(std::string("x  "))},
         "UPDATE t SET n = $1 WHERE c = $2 OR d = $3", {"3000000000", "x", "x  "}, {20, 0, 0},
         "UPDATE t SET n = 3000000000 WHERE c = 'x' OR d = 'x  '", true},
        {"quoted text and names are left alone", "SELECT '$1', \"$1\" FROM t WHERE a = $1",
         {Value(std::int64_t{1})}, "SELECT '$1', \"$1\" FROM t WHERE a = $1", {"1"}, {23},
         "SELECT '$1', \"$1\" FROM t WHERE a = 1", true},
        {"the client's row count, the server's clock", "INSERT INTO t VALUES (knt_getdate(), knt_rowcount())", {},
         "INSERT INTO t VALUES (knt_getdate(), $1)", {"4"}, {23}, "INSERT INTO t VALUES (knt_getdate(), 4)", true},
        {"a definition keeps its clock call", "CREATE VIEW v AS SELECT knt_getdate() AS d", {},
         "CREATE VIEW v AS SELECT knt_getdate() AS d", {}, {}, "CREATE VIEW v AS SELECT knt_getdate() AS d", false},
        {"two statements in one text are written out", "DELETE FROM t WHERE a = $1; SELECT $2",
         {Value(std::string("p")), Value(std::int64_t{5})}, "DELETE FROM t WHERE a = 'p'; SELECT 5", {}, {},
         "DELETE FROM t WHERE a = 'p'; SELECT 5", false},
    };
    for (const Case& c : cases) {
        // The 4 is the client's row count; it shows only where the text calls knt_rowcount(), as
        // an extra parameter "4".
        const db::ServerStatement s = db::serverStatement(c.generated, c.params, 4);
        EXPECT_EQ(s.text, c.text) << c.what;
        std::vector<std::string> values;
        // A null is recognised by its flag in `nulls`, not by its text, so the two lists must run
        // in parallel.
        for (std::size_t i = 0; i < s.values.size(); ++i) values.push_back(s.nulls[i] ? "NULL" : s.values[i]);
        EXPECT_EQ(values, c.values) << c.what;
        EXPECT_EQ(s.types, c.types) << c.what;
        // For the two-statement text this equals `text`, since the literals are already in it and
        // no parameters remain.
        EXPECT_EQ(s.literalText(), c.literal) << c.what;
        EXPECT_EQ(s.preparable, c.preparable) << c.what;
    }
}

} // namespace

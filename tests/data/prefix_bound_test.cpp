// The upper bound that closes a prefix's key range: a last 9 carries, so the bound never holds a
// ':' (which the server's collation sorts before the digits and so would empty the range).
#include <gtest/gtest.h>

#include "data/sql_text.h"

TEST(PrefixUpperBound, CarriesOverNines)
{
    const struct {
        const char* prefix;
        const char* bound;
    } cases[] = {
        {"20261217", "20261218"}, {"20261219", "20261220"}, {"202609", "202610"},
        {"2026/12/", "2026/120"}, {"199", "200"},           {"99", "99Z"},
    };
    for (const auto& c : cases) EXPECT_EQ(fnPrefixUpperBound(c.prefix), c.bound) << c.prefix;
}

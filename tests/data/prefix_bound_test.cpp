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

namespace {

// A serial held as text reaches an integer column as the number it is, or as NULL, which matches
// nothing on both backends (a quoted empty text is refused by the server).
TEST(SqlWhole, ANumberOrNothing)
{
    const std::pair<const char*, const char*> cases[] = {{"3", "3"}, {" 12 ", "12"}, {"-4", "-4"}, {"", "NULL"}, {"1.5", "NULL"},
                                                         {"1 OR 1=1", "NULL"}, {"'", "NULL"}};
    for (const auto& [text, sql] : cases) EXPECT_EQ(fnSqlWhole(QString::fromUtf8(text)), QString::fromUtf8(sql)) << text;
}

// Only the digits 0 to 9 count: a sign, a point, a blank or another script's digits make the text
// no serial; the empty text has no character that is not one.
TEST(AllDigits, OnlyTheDigitsZeroToNine)
{
    const std::pair<const char*, bool> cases[] = {{"0123456789", true}, {"", true},       {"12a", false},  {" 12", false},
                                                  {"-1", false},        {"1.5", false},   {"１２", false}, {"١٢", false},
                                                  {"+7", false},        {"0007", true}};
    for (const auto& [text, digits] : cases) EXPECT_EQ(data::fnAllDigits(QString::fromUtf8(text)), digits) << text;
}

} // namespace

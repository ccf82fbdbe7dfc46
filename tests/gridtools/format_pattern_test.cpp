// The number patterns of the query screens, a table of cases: optional and required digits on
// both sides of the point, thousands separators, rounding and signs.
#include <gtest/gtest.h>

#include "gridtools/number_text.h"

namespace {

TEST(FormatPattern, QueryScreenPatterns)
{
    const struct {
        const char* pattern;
        double value;
        const char* expected;
    } cases[] = {
        {"#,###", 0, ""},
        {"#,###", 0.4, ""},
        {"#,###", 1234567, "1,234,567"},
        {"#,###", 999.5, "1,000"},
        {"#,###", -1234, "-1,234"},
        {"#,###.00", 0.5, ".50"},
        {"#,###.00", 0, ".00"},
        {"#,###.00", 1234.005, "1,234.01"},
        {"#,###.00", -0.5, "-.50"},
        {"#,###.00", -0.001, ".00"},
        {"0.00", 0, "0.00"},
        {"0.00", 0.5, "0.50"},
        {"0.00", 12.345, "12.35"},
        {"###,###,##0", 0, "0"},
        {"###,###,##0", 40000, "40,000"},
        {"###,###,##0", 1234567890, "1,234,567,890"},
        {"#,##0.#", 1.25, "1.3"},
        {"#,##0.#", 1, "1"},
        {"#,##0.#", 0.04, "0"},
        {"#,##0.#", 12345.67, "12,345.7"},
        {"#,##0.0#", 2.5, "2.5"},
        {"#,##0.0#", 2.555, "2.56"},
        {"0", 2.5, "3"},
        {"#,##0.0 kg", 3.14, "3.1 kg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fnFormatPattern(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected)) << c.pattern << " " << c.value;
}

} // namespace

// The one strict reader of typed numbers: thousands separators only in groups of three, no
// exponent, no comma as a decimal point, no more decimals than the column keeps.
#include <gtest/gtest.h>

#include "gridtools/number_text.h"

TEST(StrictNumber, TableOfTypedTexts)
{
    struct Case {
        const char* text;
        int scale;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"20.5", 2, 20.5},          {"20,5", 2, std::nullopt},  {"1e1", 0, std::nullopt},     {"1e3", 2, std::nullopt},
        {"1,234", 0, 1234},         {"1,234,567.25", 2, 1234567.25}, {"12,34", 0, std::nullopt}, {"1,2345", 0, std::nullopt},
        {",123", 0, std::nullopt},  {"1234,567", 0, std::nullopt}, {"0.001", 2, std::nullopt}, {"0.01", 2, 0.01},
        {"5.", 2, std::nullopt},    {".5", 2, std::nullopt},    {"5.0", 0, std::nullopt},     {"-3.25", 2, -3.25},
        {"-0", 0, 0},               {" 42 ", 0, 42},            {"4 2", 0, std::nullopt},     {"", 0, std::nullopt},
        {"-", 0, std::nullopt},     {"0x10", 0, std::nullopt},  {"inf", 2, std::nullopt},     {"nan", 2, std::nullopt},
        {"+5", 0, std::nullopt},    {"１２", 0, std::nullopt},  {"99999999999.99", 2, 99999999999.99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> v = fnStrictNumber(QString::fromUtf8(c.text), c.scale);
        ASSERT_EQ(v.has_value(), c.value.has_value());
        if (v) EXPECT_DOUBLE_EQ(*v, *c.value);
    }
}

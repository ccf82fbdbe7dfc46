// The one strict reader of typed numbers: thousands separators only in groups of three, no
// exponent, no comma as a decimal point, no more decimals than the column keeps.
#include <gtest/gtest.h>

#include <cmath>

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
        // a comma where it is the decimal mark, never the digits run together
        {"1396,79", 2, std::nullopt}, {"0,8", 2, std::nullopt},  {"12,345.67", 2, 12345.67},    {"1,23,456", 0, std::nullopt},
        {",5", 2, std::nullopt},      {"1.234,5", 2, std::nullopt}, {"1,234.5,6", 2, std::nullopt}, {"-1,234", 0, -1234},
        {"1,", 0, std::nullopt},      {"1,234,", 0, std::nullopt},  {"1,,234", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> v = fnStrictNumber(QString::fromUtf8(c.text), c.scale);
        ASSERT_EQ(v.has_value(), c.value.has_value());
        if (v) { EXPECT_DOUBLE_EQ(*v, *c.value); }
    }
}

// Every reader of a number text takes a comma as a thousands separator only where it is one: the
// completions the boxes and cells make of an entry cut short, and the lenient reader of shown and
// stored texts (fnNumberValue), agree with the strict one about the comma.
TEST(StrictNumber, EveryReaderRefusesACommaThatIsNoThousandsSeparator)
{
    struct Case {
        const char* text;
        double value; // NAN: refused
    };
    const Case cases[] = {
        {"20,5", NAN}, {"1396,79", NAN}, {"0,8", NAN},  {"1,23,456", NAN}, {",5", NAN},           {"1.234,5", NAN},
        {"20.5", 20.5}, {"1,234", 1234}, {"-1,234.5", -1234.5}, {"12,345.67", 12345.67}, {"1,234,567", 1234567},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString t = QString::fromUtf8(c.text);
        const std::optional<double> entry = fnEntryNumber(t, 2);
        bool ok = false;
        const double lenient = fnNumberValue(t, &ok);
        if (std::isnan(c.value)) {
            EXPECT_FALSE(entry);
            EXPECT_FALSE(ok);
            EXPECT_EQ(lenient, 0.0);
            EXPECT_FALSE(fnWithoutThousands(t));
            continue;
        }
        ASSERT_TRUE(entry);
        EXPECT_DOUBLE_EQ(*entry, c.value);
        EXPECT_TRUE(ok);
        EXPECT_DOUBLE_EQ(lenient, c.value);
    }
    // what the boxes and cells complete of an entry cut short, and what the lenient reader takes
    EXPECT_EQ(fnEntryNumber("5.", 2), 5.0);
    EXPECT_EQ(fnEntryNumber(".5", 2), 0.5);
    EXPECT_EQ(fnEntryNumber("-.5", 2), -0.5);
    EXPECT_FALSE(fnEntryNumber("-", 2));
    EXPECT_FALSE(fnEntryNumber("0.125", 2));
    EXPECT_EQ(fnNumberValue(" 1,234.50 "), 1234.5);
    EXPECT_EQ(fnWithoutThousands(u"$1,234.50"), QStringLiteral("$1234.50"));
}

// A number typed key by key passes through its beginnings: each is no number refused, and reads
// as what it holds so far; a text no digits can make a number of is none.
TEST(StrictNumber, TheBeginningsOfANumberPassWhileItIsTyped)
{
    struct Case {
        const char* text;
        int scale;
        bool prefix;
        std::optional<double> soFar;
    };
    const Case cases[] = {
        {"", 2, true, 0},          {"-", 2, true, 0},        {".", 2, true, 0},        {"-.", 2, true, 0},
        {"24.", 2, true, 24},      {"24.8", 2, true, 24.8},  {"1,", 0, true, std::nullopt}, {"1,2", 0, true, std::nullopt},
        {"1,234", 0, true, 1234},  {"1,234.", 2, true, 1234}, {"-0.", 1, true, 0},     {"0.0", 1, true, 0},
        {"20,5", 2, true, std::nullopt}, // on its way to 20,500: refused only when it is left so
        {"0.00", 1, false, std::nullopt}, {"0.001", 2, false, std::nullopt}, {".", 0, false, std::nullopt},
        {"24..", 2, false, std::nullopt}, {"2-", 2, false, std::nullopt},  {"x", 2, false, std::nullopt},
        {"1,23.", 2, false, std::nullopt}, {"--", 2, false, std::nullopt}, {"1e", 2, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " scale " + std::to_string(c.scale));
        EXPECT_EQ(fnIsNumberPrefix(QString::fromUtf8(c.text), c.scale), c.prefix);
        EXPECT_EQ(fnNumberSoFar(QString::fromUtf8(c.text), c.scale), c.soFar);
    }
}

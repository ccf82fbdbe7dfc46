// The money rule: exact decimals, amounts in minor units, one rounding.
#include <gtest/gtest.h>

#include "qstring_print.h"

#include "data/money.h"

namespace {

using data::Currency;
using data::Decimal;
using data::Money;
using data::Rounding;

// These tests pin down parsing, rounding, exact arithmetic, stored values and overflow. Literals
// enter through dec, are calculated on as Decimal, and become Money through Money::of, which
// rounds to the currency's smallest unit; results are compared as text or as whole units. A
// literal that does not parse is reported by dec as a failure, and the test goes on with a default
// Decimal instead of reading an empty optional.
Decimal dec(const char* text)
{
    const std::optional<Decimal> d = Decimal::parse(QString::fromLatin1(text));
    EXPECT_TRUE(d.has_value()) << text;
    return d.value_or(Decimal());
}

TEST(Money, ParsesWithoutTheLocale)
{
    struct Case {
        const char* text;
        const char* exact; // "" = refused
    };
    // A comma is taken only as a thousands separator with exact groups of three: "1,234.5678"
    // passes, while "20,5" and "1234,567.5" are refused, not reinterpreted. Trailing zeros go, so
    // "3.4550" reads back as "3.455".
    const Case cases[] = {{"1,234.5678", "1234.5678"}, {" -0.35 ", "-0.35"}, {"+12", "12"}, {"3.4550", "3.455"},
                          {"0", "0"}, {"", ""}, {"-", ""}, {"1.2.3", ""}, {"20,5", ""}, {"1,234,5", ""}, {"12.", ""}, {"1234,567.5", ""}, {"12,345,678", "12345678"}, {"1e3", ""},
                          {"1 000", ""}, {",5", ""}, {"0.1234567890123456789", ""}};
    for (const Case& c : cases) {
        const std::optional<Decimal> d = Decimal::parse(QString::fromLatin1(c.text));
        EXPECT_EQ(d ? d->text() : QString(), QString::fromLatin1(c.exact)) << c.text;
    }
}

TEST(Money, RoundsOnceEitherWay)
{
    struct Case {
        const char* value;
        int decimals;
        const char* awayFromZero;
        const char* halfEven;
    };
    // Only exact ties separate the two modes: 3.525 goes to 3.53 or to the even 3.52, while 3.535
    // gives 3.54 both ways because 4 is even. A negative that rounds to zero loses its sign.
    const Case cases[] = {
        {"3.525", 2, "3.53", "3.52"}, {"-2.5", 0, "-3", "-2"},    {"2.5", 0, "3", "2"},
        {"3.535", 2, "3.54", "3.54"}, {"120.925", 2, "120.93", "120.92"}, {"-0.004", 2, "0.00", "0.00"},
        {"7", 2, "7.00", "7.00"},     {"29947076.25", 0, "29947076", "29947076"},
    };
    for (const Case& c : cases) {
        // Without a mode, text() rounds ties away from zero.
        EXPECT_EQ(dec(c.value).text(c.decimals), c.awayFromZero) << c.value;
        EXPECT_EQ(dec(c.value).text(c.decimals, Rounding::HalfEven), c.halfEven) << c.value;
    }
}

TEST(Money, ProductsAndSumsAreExact)
{
    // 0.35 x 0.50 is 0.175: a double holds it as 0.17499.. and rounds it down
    EXPECT_EQ(Money::of(dec("0.35") * dec("0.50"), Currency::USD)->text(), "0.18");
    EXPECT_EQ(QString::number(0.35 * 0.50, 'f', 2), "0.17") << "the fault the rule is there for";
    // a float's 24 bits lose the second unit added to 2^24 + 1
    Decimal kg = dec("16777217.00");
    kg += dec("1.00");
    kg += dec("1.00");
    EXPECT_EQ(kg.text(2), "16777219.00");

    // a month's round: 350.00 kg billed at 3.4550 $/kg, VAT 10 %, the dollar at 24,765 dong
    const Money usd = *Money::of(dec("350.00") * dec("3.4550"), Currency::USD);
    // The tax is taken from the billed amount: 1209.25 x 0.1 = 120.925, a tie that becomes 120.93.
    const Money vat = *Money::of(usd.value() * dec("0.1"), Currency::USD);
    EXPECT_EQ(usd.text(), "1209.25");
    EXPECT_EQ(vat.text(), "120.93");
    EXPECT_EQ(Money::of(usd.value() * dec("24765"), Currency::VND)->text(), "29947076");
    // The rounded tax is what gets converted: 120.93 x 24765 = 2994831.45, whereas the unrounded
    // 120.925 would end at 2994708.
    EXPECT_EQ(Money::of(vat.value() * dec("24765"), Currency::VND)->text(), "2994831");
    EXPECT_EQ(Money::of(dec("350.00") * dec("85000"), Currency::VND)->units, 29750000);
    EXPECT_EQ((usd + vat).text(), "1330.18");
}

TEST(Money, StoredValues)
{
    EXPECT_EQ(Decimal::fromValue(QVariant(0.35))->text(), "0.35") << "a double column reads as written";
    EXPECT_EQ(Decimal::fromValue(QVariant(16777219.0))->text(), "16777219");
    EXPECT_EQ(Decimal::fromValue(QVariant(QStringLiteral("1209.25")))->text(), "1209.25");
    EXPECT_TRUE(Decimal::fromValue(QVariant())->isZero()) << "null is 0";
    EXPECT_FALSE(Decimal::fromValue(QVariant(QStringLiteral("abc"))).has_value());
    EXPECT_EQ(Money::fromStored(QVariant(QStringLiteral("1209.25")), Currency::USD)->units, 120925);
    // fromStored refuses what does not fit the unit, where Money::of would round it.
    EXPECT_FALSE(Money::fromStored(QVariant(QStringLiteral("1209.255")), Currency::USD)) << "finer than a cent";
    EXPECT_FALSE(Money::fromStored(QVariant(QStringLiteral("10.5")), Currency::VND)) << "no part of a dong";
    EXPECT_EQ(Money::fromStored(QVariant(QStringLiteral("10.00")), Currency::VND)->units, 10);
}

TEST(Money, OverflowIsNoNumber)
{
    Decimal big = dec("100000000000000000000");
    const Decimal product = big * big;
    EXPECT_FALSE(product.valid());
    EXPECT_FALSE((product + dec("1")).valid()) << "stays invalid";
    EXPECT_EQ(product.text(2), "");
    // The product is 10^23 dong, while a signed 64-bit count ends near 9.2 x 10^18.
    EXPECT_FALSE(Money::of(big * dec("1000"), Currency::VND).has_value()) << "beyond 64 bits";
}

} // namespace

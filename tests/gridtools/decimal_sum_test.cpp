// Averages of listed columns formed from the query's texts: exact sums, one rounding.
#include <gtest/gtest.h>

#include "data/qstring_print.h"
#include "gridtools/number_text.h"

namespace {

TEST(DecimalSum, AveragesAreExactAndRoundedOnce)
{
    const struct {
        QStringList values;
        int decimals;
        QString average;
    } cases[] = {
        // 19 x 1,350.10 and 1,350.20 is 1,350.105 exactly, where a binary sum falls just below.
        {QStringList(19, "1350.10") + QStringList{"1350.2"}, 2, "1350.11"},
        {{"0.052631", "0.052631", "0.052632"}, 6, "0.052631"},
        {{"25,400", "25,401"}, 0, "25401"},          // a half goes away from zero
        {{"-1.5", "-1"}, 0, "-1"},                   // -1.25
        {{"-2.5"}, 0, "-3"},
        {{"", "3"}, 1, "1.5"},                       // an empty value is 0
        {{"0.0000000004", "0.0000000005"}, 9, "0.000000001"},
        {{"999999999999", "999999999999"}, 0, "999999999999"},
        {{" ,1,234.5 ", ",-0.5"}, 1, "617.0"},       // commas wherever they stand, blanks at the ends
        {{"0.0000000015"}, 9, "0.000000002"},        // the tenth decimal rounds the ninth
        {{"+7.", ".25"}, 3, "3.625"},
    };
    for (const auto& c : cases) {
        DecimalSum sum;
        for (const QString& v : c.values) ASSERT_TRUE(sum.add(v)) << v.toStdString();
        EXPECT_EQ(sum.average(c.values.size(), c.decimals), c.average) << c.values.join(";").toStdString();
    }
}

TEST(DecimalSum, TextThatIsNoNumberIsRefused)
{
    DecimalSum sum;
    for (const QString bad : {"abc", "1.2.3", "1e5", "-", ".", "12a", "1 2", "- 5", "123456789012345678901"}) EXPECT_FALSE(sum.add(bad)) << bad.toStdString();
    EXPECT_EQ(sum.average(1, 2), "0.00") << "nothing was added";
    EXPECT_EQ(sum.average(0, 2), "");
}

// Weighted figures and rates from exact sums: a product rounded at the ninth decimal, one
// rounding of the quotient, nothing over a zero base.
TEST(DecimalSum, ProductsAndRatios)
{
    const struct {
        std::vector<std::pair<QString, QString>> products; // added as a times b
        QStringList base;
        long long scale;
        int decimals;
        QString sum, ratio;
    } cases[] = {
        {{{"100", "3"}, {"300", "5"}}, {"100", "300"}, 1, 2, "1800.00", "4.50"},
        {{{"1,000.5", "0.1"}}, {"3"}, 1, 3, "100.05", "33.350"},
        {{{"-2", "0.25"}}, {"1"}, 100, 0, "-0.50", "-50"},
        {{{"1", "1"}}, {"3"}, 100, 2, "1.00", "33.33"},
        {{{"2", "1"}}, {"3"}, 100, 2, "2.00", "66.67"},
        {{{"0.0000000005", "1"}}, {"1"}, 1, 9, "0.00", "0.000000001"}, // the product keeps its ninth decimal
        {{{"5", "2"}}, {"2", "-2"}, 1, 2, "10.00", ""},                // a base that sums to 0
    };
    for (const auto& c : cases) {
        DecimalSum sum, base;
        for (const auto& [a, b] : c.products) ASSERT_TRUE(sum.addProduct(a, b)) << a.toStdString();
        for (const QString& v : c.base) ASSERT_TRUE(base.add(v));
        EXPECT_EQ(sum.text(2), c.sum) << c.sum.toStdString();
        EXPECT_EQ(sum.ratio(base, c.scale, c.decimals), c.ratio) << c.sum.toStdString();
    }
    DecimalSum sum;
    EXPECT_FALSE(sum.addProduct("2", "x"));
    EXPECT_FALSE(sum.addProduct("99999999999", "1")) << "a factor past the product's range";
    EXPECT_TRUE(sum.isZero());
    DecimalSum a, b;
    a.add("1.25");
    b.add("2.5");
    a += b;
    EXPECT_EQ(a.text(2), "3.75");
}

} // namespace

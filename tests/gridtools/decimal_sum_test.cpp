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
    for (const QString bad : {"abc", "1.2.3", "1e5", "-", ".", "12a"}) EXPECT_FALSE(sum.add(bad)) << bad.toStdString();
    EXPECT_EQ(sum.average(1, 2), "0.00") << "nothing was added";
    EXPECT_EQ(sum.average(0, 2), "");
}

} // namespace

// A period of order-line dates over both forms a line's date may hold ("YYYY/MM/DD", the older
// writers' "YYYY-MM-DD"): as text "-" sorts before "/", so over a year end a range of one form
// takes whole years of the other unless each is held to its own form.
#include "data_fixture.h"

#include "data/order_date.h"

namespace datatest {
namespace {

class OrderDateRange : public DataTest {};

TEST_F(OrderDateRange, HoldsTheDaysOfThePeriodInEitherFormAndNoOther)
{
    ASSERT_TRUE(exec("CREATE TABLE TST_DATE_LINE (ID VARCHAR(4) NOT NULL PRIMARY KEY, ORDER_DATE VARCHAR(10))"));
    ASSERT_TRUE(exec("CREATE INDEX IX_TST_DATE_LINE ON TST_DATE_LINE (ORDER_DATE)"));
    const std::pair<const char*, const char*> lines[] = {
        {"s1", "2025/06/30"}, {"s2", "2025/12/31"}, {"s3", "2026/05/01"}, {"s4", "2026/12/03"}, {"s5", "2026/12/04"},
        {"s6", "2026/12/31"}, {"s7", "2027/01/01"}, {"s8", "2027/01/02"}, {"s9", "2027/01/03"}, {"sa", "2027/05/01"},
        {"d1", "2025-06-30"}, {"d2", "2026-05-01"}, {"d3", "2026-12-31"}, {"d4", "2027-01-01"}, {"d5", "2027-05-01"},
        {"n1", "20261231"},
    };
    for (const auto& [id, date] : lines)
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO TST_DATE_LINE VALUES ('%1', '%2')").arg(QLatin1String(id), QLatin1String(date))));
    // the lines of both forms, and of the slashed form alone (the readers that count a line once)
    const struct {
        const char *from, *to, *both, *slashed;
    } cases[] = {
        // over the year end: none of the first year's lines before the period, nor the second's after
        {"2026/12/04", "2027/01/02", "d3 d4 s5 s6 s7 s8", "s5 s6 s7 s8"},
        // within a year
        {"2026/05/01", "2026/12/04", "d2 s3 s4 s5", "s3 s4 s5"},
        {"2027/01/01", "2027/01/01", "d4 s7", "s7"},
        // over two year ends, a whole year between
        {"2025/12/31", "2027/01/01", "d2 d3 d4 s2 s3 s4 s5 s6 s7", "s2 s3 s4 s5 s6 s7"},
        // from the first day there is, as "up to the day" reads it
        {"0001/01/01", "2026/05/01", "d1 d2 s1 s2 s3", "s1 s2 s3"},
        // from after to: nothing
        {"2027/01/02", "2026/12/04", "", ""},
    };
    using Bound = QString (*)(const QString&, const QString&, const QString&, std::vector<db::Value>&);
    const auto lineIds = [&](Bound bound, const char* from, const char* to) {
        std::vector<db::Value> params;
        const QString where = bound(QStringLiteral("ORDER_DATE"), QLatin1String(from), QLatin1String(to), params);
        db::DbSession s(conn());
        EXPECT_TRUE(s.OpenResult(QStringLiteral("SELECT ID FROM TST_DATE_LINE WHERE ") + where + QStringLiteral(" ORDER BY ID"), params))
            << s.ErrorText().toStdString();
        QStringList ids;
        for (; !s.EOF(); s.MoveNext()) ids << s.GData(0).trimmed();
        s.MClose();
        return ids.join(QLatin1Char(' ')).toStdString();
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lineIds(data::fnOrderDateRangeBound, c.from, c.to), c.both) << c.from << " - " << c.to;
        EXPECT_EQ(lineIds(data::fnSlashedDateRangeBound, c.from, c.to), c.slashed) << c.from << " - " << c.to << ", slashed";
    }
}

} // namespace
} // namespace datatest

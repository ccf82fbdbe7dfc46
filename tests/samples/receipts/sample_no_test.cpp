// The sample number: its composition from the receipt date, the four serials, the customer and
// the fabric group, and the serials read as the highest stored plus one per year, month,
// customer-year and customer-month.
#include "samples/samples_fixture.h"

#include "samples/receipts/sample_no.h"

namespace {

using namespace samples;
using samplestest::SamplesTest;

TEST(SampleNoCompose, ComposedInOrder)
{
    struct Case {
        const char *date, *customer, *group, *expected;
    };
    const Case cases[] = {
        {"2024/05/17", "0123", "HTX00", "SM24.0001.05.001-0123.001.1.001"},
        {"2024/05/17", "0123", "HTX01", "SM24.0001.05.001-0123.001.2.001"},
        {"2024/05/17", "0123", "HTX02", "SM24.0001.05.001-0123.001.2.001"},
        {"2024/05/17", "0123", "", "SM24.0001.05.001-0123.001.1.001"},
        {"2024/05/17", "0123", " HTX02 ", "SM24.0001.05.001-0123.001.2.001"},
    };
    for (const Case& c : cases) {
        const QString no = fnSmpNoCompose(c.date, c.customer, c.group, {"0001", "001", "001", "001"});
        EXPECT_EQ(no, QString(c.expected)) << c.group;
        EXPECT_EQ(no.size(), 31);
    }
}

// The short number users see and the yarn screens match, the same in C++ and in SQL.
TEST_F(SamplesTest, ShortNumberOfASample)
{
    const struct {
        const char *no, *shortNo;
    } cases[] = {{"SM24.0001.05.001-0123.001.2.001", "24-2-0001"}, {"SM31.0412.03.007-0001.002.1.003 ", "31-1-0412"}};
    for (const auto& c : cases) {
        EXPECT_EQ(fnSmpShortNo(c.no), c.shortNo);
        EXPECT_EQ(one(QString("SELECT %1 FROM (SELECT '%2' AS N) X").arg(fnSmpShortNoSql("X.N"), QString(c.no).trimmed())), c.shortNo);
    }
}

class SampleSerialsTest : public SamplesTest {
public:
    QString next(const QString& date, const QString& customer)
    {
        db::DbSession db(gobjConnHolder->Connection());
        const auto s = fnNextSampleSerials(db, date, customer);
        if (!s) return "none";
        return s->year + "/" + s->month + "/" + s->cust + "/" + s->monthCust;
    }
};

TEST_F(SampleSerialsTest, FirstOfYearMonthAndCustomer)
{
    EXPECT_EQ(next("2031/03/14", "0001"), "0001/001/001/001");
    receipt("SM31.0007.03.004-0001.002.1.002", "2031/03/02", "0001");
    receipt("SM31.0006.02.009-0002.005.1.009", "2031/02/20", "0002");
    struct Case {
        const char *date, *customer, *expected;
    };
    const Case cases[] = {
        {"2031/03/14", "0001", "0008/005/003/003"}, // the year, month and customer go on
        {"2031/03/14", "0002", "0008/005/006/001"}, // first of the customer in March
        {"2031/04/01", "0001", "0008/001/003/001"}, // first of April
        {"2030/12/31", "0001", "0001/001/001/001"}, // another year than today's
        {"2031/02/28", "0003", "0008/010/001/001"},
    };
    for (const Case& c : cases) EXPECT_EQ(next(c.date, c.customer), QString(c.expected)) << c.date << " " << c.customer;
}

TEST_F(SampleSerialsTest, UsedUpRangeIsRefused)
{
    receipt("SM31.0100.03.999-0001.002.1.002", "2031/03/02", "0001");
    EXPECT_EQ(next("2031/03/20", "0001"), "none");
    EXPECT_EQ(boxes().size(), 1);
}

} // namespace

// MAKE_SERL: order serials per date, machine and shift, schedule serials per date, machine and
// kind, one above the greater of the counter and the highest serial stored.
#include "data/numbering.h"
#include "production/production_fixture.h"

namespace productiontest {
namespace {

// Runs fnNextSerial against planted counter and table rows and compares the serials it returns.
// Rows are planted before BeginTrans, the serials are taken inside the transaction, and a rollback
// then drops what the calls changed.
class Serials : public ProductionTest {
public:
    int next(const QString& date, const QString& machine, const QString& kind, const QString& fourth)
    {
        QString error;
        const int serial = fnNextSerial(db(), date, machine, kind, fourth, &error);
        // A serial of 0 is the failure result and has to come with an error text, so no call may
        // fail silently.
        EXPECT_TRUE(serial > 0 || !error.isEmpty());
        return serial;
    }
};

TEST_F(Serials, TakenPerSeriesAboveCounterAndStoredRows)
{
    struct Case {
        const char* what;
        QStringList before;
        // The calls of a case run in order in one transaction, so a later one sees what an earlier
        // one took: J gives 1, then 2 with no schedule row stored, while S still starts at 1.
        std::vector<std::tuple<QString, QString, QString, int>> calls; // machine, kind, fourth, expected
    };
    const std::vector<Case> cases = {
        {"none stored", {}, {{"0001", "R", "D", 1}}},
        {"D 1 and 2 stored", {"1", "2"}, {{"0001", "R", "D", 3}, {"0001", "R", "N", 1}}},
        {"two schedule rows of one save", {}, {{"0001", "J", "", 1}, {"0001", "J", "", 2}, {"0001", "S", "", 1}}},
        {"counter 5, table 2", {"1", "2", "counter 5"}, {{"0001", "R", "D", 6}}},
        {"a stored line under the dashed date counts", {"dashed 4"}, {{"0001", "R", "D", 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(exec("DELETE FROM MK_DAY_ORDER"));
        ASSERT_TRUE(exec("DELETE FROM MK_SERL_COUNTER"));
        for (const QString& b : c.before) {
            // The number follows the word and one blank: "counter 5" gives "5" from position 8,
            // "dashed 4" gives 4 from position 7. A bare number is a stored day line.
            if (b.startsWith("counter"))
                ASSERT_TRUE(exec("INSERT INTO MK_SERL_COUNTER (SERL_DATE, MACH_CODE, SERIES, LAST_SERL) VALUES "
                                 "('2026/12/14', '0001', 'D', " + b.mid(8) + ")"));
            else if (b.startsWith("dashed"))
                ASSERT_TRUE(orderRow("2026-12-14", "0001", "D", b.mid(7).toInt()));
            else
                ASSERT_TRUE(orderRow("2026/12/14", "0001", "D", b.toInt()));
        }
        ASSERT_TRUE(db().BeginTrans());
        for (const auto& [machine, kind, fourth, expected] : c.calls) EXPECT_EQ(next("2026/12/14", machine, kind, fourth), expected);
        db().RollbackTrans();
    }
}

TEST_F(Serials, ScheduleRowsStoredWithoutTheCounterAreNotNumberedOver)
{
    ASSERT_TRUE(exec("INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN) VALUES ('2026/12/14', '0001', 7, 'J')"));
    ASSERT_TRUE(db().BeginTrans());
    // The stored 7 counts although no counter row was planted for it, hence 8; R is a series apart
    // and starts at 1.
    EXPECT_EQ(next("2026/12/14", "0001", "J", ""), 8);
    EXPECT_EQ(next("2026/12/14", "0001", "R", ""), 1);
    db().RollbackTrans();
    QString error;
    EXPECT_EQ(fnNextSerial(db(), "2026/12/14", "0001", "", "", &error), 0) << "no kind and no shift";
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
} // namespace productiontest

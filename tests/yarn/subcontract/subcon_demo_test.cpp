// The subcontract lines of the demo year as the shipment entry writes them.
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "masters/masters_fixture.h"

namespace {

class SubcontractDemo : public masterstest::MastersTest {
protected:
    // The demo's year ends on its day: the clock stands there for each case of the fixture.
    demoday::DemoDayClock demoDay_;

    void SetUp() override
    {
        db::DbSession session(gobjConnHolder->Connection());
        QString error;
        ASSERT_TRUE(fnDemoDataCopy(session, &error)) << error.toStdString();
    }
};

// The subcontract lines of the demo mark a yarn-dyed yarn as the shipment entry does: by the
// colour the yarn master gives the yarn, whatever the boxes' own marks.
TEST_F(SubcontractDemo, LinesMarkYarnDyedByTheYarnMaster)
{
    ASSERT_GT(one("SELECT COUNT(*) FROM MK_F2MOVE_SUB S JOIN MK_YARN_CODE Y ON Y.YARN_CODE = S.YARN_CODE "
                  "WHERE ISNULL(Y.COLOR, '') <> ''").toDouble(),
              0);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_F2MOVE_SUB S JOIN MK_YARN_CODE Y ON Y.YARN_CODE = S.YARN_CODE "
                  "WHERE S.SUNYUM <> CASE WHEN ISNULL(Y.COLOR, '') = '' THEN 'N' ELSE 'Y' END").toDouble(),
              0);
}

} // namespace

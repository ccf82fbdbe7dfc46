// The subcontract lines of the demo year as the shipment entry writes them.
#include "masters/demo_copy_fixture.h"

namespace {

using SubcontractDemo = masterstest::DemoCopyTest;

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

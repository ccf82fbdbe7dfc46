#pragma once
// The master fixture over a copy of the demo year (loaded once, then copied from its image), the
// clock on the demo's day for each case: screens and lists read as the demo's clerks meet them.
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "masters/masters_fixture.h"

namespace masterstest {

class DemoCopyTest : public MastersTest {
protected:
    // The demo's year ends on its day: the clock stands there for each case of the fixture, over
    // the master fixture's own day.
    demoday::DemoDayClock demoDay_;

    void SetUp() override
    {
        db::DbSession session(gobjConnHolder->Connection());
        QString error;
        ASSERT_TRUE(fnDemoDataCopy(session, &error)) << error.toStdString();
    }
};

} // namespace masterstest

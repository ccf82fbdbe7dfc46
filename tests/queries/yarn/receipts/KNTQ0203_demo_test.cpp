// KNTQ0203 over the demo's year, every work kind and no other condition: each receipt line and
// each supplier return line of the year counted once in the grand total (the time printed; the
// figure is bench_volume's KNTQ0203-year).
#include <QElapsedTimer>
#include <iostream>

#include "app/demo_day.h"
#include "app/demo_image.h"
#include "app/screen_registry.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/spread.h"
#include "gridtools/number_text.h"
#include "masters/masters_fixture.h"
#include "queries/yarn/receipts/KNTQ0203.h"

namespace {

using masterstest::MastersTest;

TEST_F(MastersTest, ReceiptReturnHistoryOverTheDemoYear)
{
    const demoday::DemoDayClock demoDay; // the demo's year ends on its day
    db::DbSession session(gobjConnHolder->Connection());
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(session, &error)) << error.toStdString();
    const QString from = one("SELECT MIN(IPHA_DATE) FROM MK_YARN_IPHA_MAIN"), to = one("SELECT MAX(IPHA_DATE) FROM MK_YARN_IPHA_MAIN");
    const QString period = "IPHA_DATE BETWEEN '" + from + "' AND '" + to + "'";
    // The demo's year of receipts and supplier returns (some hundreds of headers, a few dozen returns).
    EXPECT_GT(count("MK_YARN_IPHA_MAIN", period), 500);
    EXPECT_GT(count("MK_BANSONG", "BANSONG_DATE BETWEEN '" + from + "' AND '" + to + "'"), 10);
    EXPECT_GT(count("MK_CHARGE_MAN_VIEW"), 0) << "the demo's styles name their contacts";

    auto* s = open<KNTQ0203>("KNTQ0203");
    ASSERT_NE(s, nullptr);
    s->cFromDate->setText(from);
    s->cToDate->setText(to);
    s->TxtCust_CODE->setText({});
    s->OPTR[2]->setValue(true);
    QElapsedTimer timer;
    timer.start();
    s->Data_Query();
    const qint64 ms = timer.elapsed();
    const int last = s->SS->MaxRows();
    std::cout << "KNTQ0203, demo year: " << last << " rows in " << ms << " ms\n";
    ASSERT_EQ(s->SS->GetText(2, last), "총    계");
    const auto sum = [this](const QString& sql, const char* pattern = "#,###.00") {
        return fnFormatPattern(one(sql).toDouble(), pattern);
    };
    EXPECT_EQ(s->SS->GetText(10, last), sum("SELECT SUM(BOX_SUM) FROM MK_YARN_IPHA WHERE " + period, "#,###"));
    EXPECT_EQ(s->SS->GetText(11, last), sum("SELECT SUM(YARN_KG) FROM MK_YARN_IPHA WHERE " + period));
    EXPECT_EQ(s->SS->GetText(16, last),
              sum("SELECT SUM(YARN_KG) FROM MK_BANSONG_SUB WHERE BANSONG_DATE BETWEEN '" + from + "' AND '" + to + "'"));
}

} // namespace

// KNTQ0210_2 over the demo's year with no other condition: every issue line and every box back
// from the floor counted once in the grand total.
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/spread.h"
#include "masters/masters_fixture.h"
#include "queries/yarn/issues/KNTQ0210_2.h"

namespace {

using masterstest::MastersTest;

TEST_F(MastersTest, IssueReturnHistoryOverTheDemoYear)
{
    const demoday::DemoDayClock demoDay; // the demo's year ends on its day
    db::DbSession session(gobjConnHolder->Connection());
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(session, &error)) << error.toStdString();
    const QString from = "2000/01/01", to = "2099/12/31";
    // The demo's year: about a thousand issue papers, 271 boxes back from the floor.
    EXPECT_GT(count("MK_INPUT_PAPER"), 500);
    EXPECT_GT(count("MK_JANSA_CONTENT"), 200);

    auto* s = open<KNTQ0210_2>("KNTQ0210_2");
    ASSERT_NE(s, nullptr);
    s->cFromDate->setText(from);
    s->cToDate->setText(to);
    s->TxtCom_Code->setText({});
    s->Data_Query();
    const int last = s->SS->MaxRows();
    ASSERT_EQ(s->SS->RowLabel(last), "합계");
    const auto number = [](const QString& cell) { return QString(cell).remove(',').toDouble(); };
    EXPECT_DOUBLE_EQ(number(s->SS->GetText(9, last)), one("SELECT SUM(BOX_CNT) FROM MK_YI_CONTENT").toDouble());
    EXPECT_NEAR(number(s->SS->GetText(10, last)), one("SELECT SUM(WEIGHT) FROM MK_YI_CONTENT").toDouble(), 0.005);
    EXPECT_DOUBLE_EQ(number(s->SS->GetText(14, last)), one("SELECT COUNT(*) FROM MK_JANSA_CONTENT").toDouble());
    EXPECT_NEAR(number(s->SS->GetText(15, last)), one("SELECT SUM(YARN_KG) FROM MK_JANSA_CONTENT").toDouble(), 0.005);
}

} // namespace

// The production requirement log over the demo's year as its clerk S1001 (the demo's own rights):
// one customer's last production day shows the demo's round memos, and a tension corrected in the
// first row is saved.
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "gridtools/grid_test_support.h"
#include "masters/masters_fixture.h"
#include "queries/production/KNTQ0107_2.h"

namespace {

using masterstest::MastersTest;

TEST_F(MastersTest, ProductionLogSaveOverTheDemoAsItsClerk)
{
    const demoday::DemoDayClock demoDay; // the demo's year ends on its day
    db::DbSession session(gobjConnHolder->Connection());
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(session, &error)) << error.toStdString();
    const QString day = one("SELECT MAX(JOB_DATE) FROM MK_DAYMAKE_MAIN");
    // A style whose latest round ordered by the day is open and carries a memo.
    const QStringList style = rows("SELECT TOP 1 R.COM_CODE, R.PO_NO FROM MK_WS_STYLE R WHERE COALESCE(R.SOYO_MEMO, '') <> '' "
                                   "AND R.ORDER_DATE <= '" + day + "' AND COALESCE(R.STATUS, 'N') NOT IN ('Y', 'C') AND NOT EXISTS "
                                   "(SELECT 1 FROM MK_WS_STYLE L WHERE L.PO_NO = R.PO_NO AND L.COM_CODE = R.COM_CODE AND "
                                   "L.WS_SERL = R.WS_SERL AND L.STEP > R.STEP AND L.ORDER_DATE <= '" + day + "') "
                                   "ORDER BY R.COM_CODE, R.PO_NO");
    const QString customer = style.value(0).section('|', 0, 0), poNo = style.value(0).section('|', 1, 1);
    ASSERT_FALSE(customer.isEmpty()) << "the demo's round memos";
    const QStringList clerk = rows("SELECT PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT FROM TCFPMS WHERE EMP_CODE = 'S1001' AND PRG_CODE = 'KNTQ0107_2'");
    ASSERT_EQ(clerk.size(), 1);
    auto* s = open<KNTQ0107_2>("KNTQ0107_2", QString(clerk[0]).remove('|'));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(buttonsOn().contains(BTN_SAVE)) << "the clerk's save right";
    s->NOWDate->setText(day);
    s->TxtCust_CODE->setText(customer);
    s->TXTPO_NO->setText(poNo);
    s->Data_Query();
    ASSERT_EQ(s->mode, "조회");
    fpSpread& g = *s->SSNav.SS;
    int memos = 0;
    for (int r = 1; r <= g.MaxRows(); ++r) memos += !g.GetText(30, r).trimmed().isEmpty();
    EXPECT_GT(memos, 0) << "the demo's memos shown";

    const QString po = g.GetText(46, 1), serl = g.GetText(47, 1), nameNo = g.GetText(7, 1);
    g.SetText(22, 1, "9.4");
    std::vector<BoxSeen> seen;
    answerBox(dialogs, 3, &seen);
    answerBox(dialogs, 1, &seen);
    s->Data_Save();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].lines.join(""), "1건의 자료를 저장하였습니다.     ");
    EXPECT_EQ(one("SELECT T_F FROM MK_WS_PATTERN WHERE PO_NO = '" + po + "' AND COM_CODE = '" + customer + "' AND WS_SERL = " + serl
                  + " AND NAME_NO = " + nameNo)
                  .toDouble(),
              9.4);
    EXPECT_EQ(boxes(), QStringList());
}

} // namespace

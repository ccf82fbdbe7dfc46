// KNTQ0214 over the demo's year: the rounds with their statuses and the stock are there, the
// demo's clerk may open the screen, and the lot received most often among those still in stock
// shows its rows, a "원 사 계" row per run of one yarn name and the lot's kilograms in the totals.
#include <QMap>
#include <QSet>

#include "app/demo_day.h"
#include "app/demo_image.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/spread.h"
#include "gridtools/number_text.h"
#include "masters/masters_fixture.h"
#include "queries/yarn/progress/KNTQ0214.h"

namespace {

using masterstest::MastersTest;

TEST_F(MastersTest, YarnProgressOverTheDemoYear)
{
    const demoday::DemoDayClock demoDay; // the demo's year ends on its day
    db::DbSession session(gobjConnHolder->Connection());
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(session, &error)) << error.toStdString();
    EXPECT_GT(count("MK_WS_STYLE_STAT"), 50000) << "the year's round statuses";
    EXPECT_GT(count("MK_BLOCKSTATUS"), 0);
    for (const char* grade : {"1", "2", "3"})
        EXPECT_GT(count("MK_YARN_CODE", QString("YARN_GRADE = '%1' AND COALESCE(MIX_RATIO, '') <> ''").arg(grade)), 0) << grade;
    EXPECT_EQ(one("SELECT PMS_QRY FROM TCFPMS WHERE EMP_CODE = 'S1001' AND PRG_CODE = 'KNTQ0214'"), "1");

    const QString from = one("SELECT MIN(IPHA_DATE) FROM MK_YARN_IPHA"), to = one("SELECT MAX(IPHA_DATE) FROM MK_YARN_IPHA");
    const QString lot = one("SELECT TOP 1 LOT_NO FROM MK_YARN_IPHA WHERE LOT_NO IN (SELECT LOT_NO FROM MK_BLOCKSTATUS) "
                            "GROUP BY LOT_NO ORDER BY COUNT(*) DESC, LOT_NO");
    ASSERT_FALSE(lot.isEmpty());
    auto* s = open<KNTQ0214>("KNTQ0214");
    ASSERT_NE(s, nullptr);
    s->DATNOWDate->setText(from);
    s->DATNOWDate2->setText(to);
    s->TXTLOT_NO->setText(lot);
    s->Data_Query();
    ASSERT_EQ(s->mode, "조회");
    fpSpread& g = *s->SSNav.SS;
    int runs = 0;
    QSet<QString> marks;
    double rowsKg = 0;
    // A style and yarn whose rounds fall into several status groups shows its stock on the row of
    // each group: the boxes of one customer, style, yarn, warehouse and block are counted once here.
    QMap<QString, double> stockKg;
    for (int r = 1; r <= g.MaxRows(); ++r) {
        if (g.GetText(4, r) == "원 사 계") {
            ++runs;
            continue;
        }
        EXPECT_EQ(g.GetText(7, r), lot) << r;
        marks << g.GetText(14, r);
        const double kgOfRow = fnNumberValue(g.GetText(13, r));
        rowsKg += kgOfRow;
        stockKg[QStringList{g.GetText(1, r), g.GetText(5, r), g.GetText(4, r), g.GetText(8, r), g.GetText(10, r)}.join('|')] = kgOfRow;
    }
    EXPECT_GT(runs, 0);
    EXPECT_EQ(g.GetText(4, g.MaxRows()), "원 사 계");
    EXPECT_TRUE((marks - QSet<QString>{"종료", "취소", "진행"}).isEmpty());
    // The lot's boxes of the styles and yarns that received it, each counted once among the rows;
    // the totals add the rows' kilograms.
    const QString kg = one("SELECT SUM(B.YARN_KG) FROM MK_BLOCKSTATUS B WHERE B.LOT_NO = '" + lot + "' AND EXISTS (SELECT 1 FROM "
                           "MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN M ON M.IPHA_NO = L.IPHA_NO AND M.IPHA_DATE = L.IPHA_DATE "
                           "WHERE L.LOT_NO = B.LOT_NO AND M.COM_CODE = B.COM_CODE AND M.PO_NO = B.PO_NO AND L.YARN_CODE = B.YARN_CODE)");
    double boxesKg = 0;
    for (double k : stockKg) boxesKg += k;
    EXPECT_NEAR(boxesKg, kg.toDouble(), 0.005);
    EXPECT_NEAR(fnNumberValue(s->SSNav.SS_SUM->GetText(13, 1)), rowsKg, 0.005);
    EXPECT_GT(rowsKg, 0);
}

} // namespace

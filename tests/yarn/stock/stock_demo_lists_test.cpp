// The stock screens' lists on the demo: the sales-team lists hold the demo's sales teams (a team of
// level 3 under the sales prefix), nothing else; the warehouse list of the count entry comes in
// SORT_SEQ order with "전체" after the warehouses.
#include "app/demo_data.h"
#include "controls/boxes/combo_box.h"
#include "masters/demo_copy_fixture.h"
#include "yarn/stock/KNTI0236.h"
#include "yarn/stock/KNTQ0212.h"
#include "yarn/stock/KNTQ0213.h"

namespace {

class StockDemoLists : public masterstest::DemoCopyTest {
protected:
    static QStringList items(const ComboBox& box)
    {
        QStringList out;
        for (int i = 0; i < box.ListCount(); ++i) out << box.List(i);
        return out;
    }
    QStringList column(const QString& sql)
    {
        QStringList out;
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString();
        for (; !s.EOF(); s.MoveNext()) out << s.GData(0).trimmed();
        return out;
    }
};

TEST_F(StockDemoLists, SalesTeamsAndWarehouses)
{
    const QStringList teams = QStringList{""} + QStringList{"영업1팀", "영업2팀", "영업3팀"};
    auto* q13 = open<KNTQ0213>("KNTQ0213");
    ASSERT_NE(q13, nullptr);
    EXPECT_EQ(items(*q13->CBOTEAM_NAME), teams);
    EXPECT_EQ(items(*q13->CBOTEAM_CODE), QStringList({"", "2021", "2022", "2023"}));
    auto* q12 = open<KNTQ0212>("KNTQ0212");
    ASSERT_NE(q12, nullptr);
    EXPECT_EQ(items(*q12->CBOTEAM_NAME), teams);
    // the departments and floor teams are level 2
    EXPECT_EQ(column("SELECT COUNT(*) FROM THU02 WHERE BUSEO_LEVEL = '2'"), QStringList{"15"});

    auto* count = open<KNTI0236>("KNTI0236");
    ASSERT_NE(count, nullptr);
    const QStringList bySeq = column("SELECT CG_NAME FROM MK_CHANGGO WHERE USE_YN = 'Y' ORDER BY SORT_SEQ");
    ASSERT_EQ(bySeq.size(), 4);
    EXPECT_EQ(items(*count->cboCG_NAME), bySeq + QStringList{"전체"});
    EXPECT_EQ(column("SELECT SORT_SEQ FROM MK_CHANGGO ORDER BY CG_CODE"), QStringList({"1", "2", "3", "4", "5"}));
}

} // namespace

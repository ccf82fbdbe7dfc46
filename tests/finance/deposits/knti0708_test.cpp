// The deposit screens as the accounting office uses them: the conditions, a query per kind with
// its outstanding amounts and totals, marks by click and select-all with their state letters,
// the save and its re-query, a box changed after the query, the kind switch.
#include "app/screen_registry.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "finance/deposits/KNTI0705.h"
#include "finance/deposits/KNTI0708.h"
#include "finance/deposits/deposit_fixture.h"

namespace {

using namespace financetest;

class DepositScreens : public DepositTest {
public:
    DepositEntry* open(const char* id)
    {
        shell().grant(id, "1111");
        auto* s = qobject_cast<DepositEntry*>(fnScreenLoad(id));
        EXPECT_NE(s, nullptr);
        return s;
    }
    void query(DepositEntry* s, int kind = 0)
    {
        if (kind != 0) s->OPTKNIT[std::size_t(kind)]->setValue(true);
        s->TxtCust_CODE->setText("0001");
        s->txtCust_NAME->setText("Alpha");
        if (s->DATASKDATE) s->DATASKDATE->setText("2008/02");
        s->Data_Query();
    }
    QStringList messages()
    {
        QStringList out;
        const QList<platform::ShownDialog>& shown = dialogs.shown();
        for (int i = seen_; i < shown.size(); ++i)
            if (shown[i].kind == platform::DialogKind::MessageBox) out << shown[i].title + "|" + shown[i].text;
        seen_ = shown.size();
        return out;
    }
    static QString cells(DepositEntry* s, int row, std::initializer_list<int> cols)
    {
        QStringList out;
        for (int c : cols) out << s->SSNav.SS->GetText(c, row).trimmed();
        return out.join("|");
    }

private:
    int seen_ = 0;
};

TEST_F(DepositScreens, KnittingFeesMarkedAndSaved)
{
    DepositEntry* s = open("KNTI0708");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->OPTKNIT[0]->Value());
    EXPECT_EQ(s->DATNOWDATE->Text(), "2008/03/14");
    EXPECT_EQ(s->DATASKDATE->Text(), "2008/03");
    EXPECT_FALSE(s->BTNSELECT_ALL->isEnabled());
    s->Data_Query();
    EXPECT_EQ(messages(), QStringList{"거래처 누락|거래처를 입력하십시오."});

    query(s);
    fpSpread& g = *s->SSNav.SS;
    ASSERT_EQ(g.MaxRows(), 2);
    EXPECT_EQ(cells(s, 1, {3, 12, 13, 16, 17}), "ST-100|1,000,000|100,000|0|1,100,000");
    EXPECT_EQ(s->mode, "조회") << "export, find and go-to work after a plain query";
    EXPECT_TRUE(s->mArmed);
    EXPECT_TRUE(s->BTNSELECT_ALL->isEnabled());
    g.Click(24, 1);
    EXPECT_EQ(cells(s, 1, {0, 14, 15, 17, 24}), "I|1,000,000|100,000|0|1");
    EXPECT_EQ(s->SSNav.SS_SUM->GetText(17, 1).trimmed(), "110,000") << "the totals follow the mark";
    g.Click(24, 1);
    EXPECT_EQ(cells(s, 1, {0, 14, 15, 17, 24}), "I|0|0|1,100,000|0") << "unmarked: the date's listed deposits back";
    g.Click(24, 1);
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList{"저장완료|저장하였습니다.     "});
    EXPECT_EQ(one("SELECT INCOME_MONEY, INCOME_TAX FROM MK_INCOME_WS"), "1000000|100000");
    EXPECT_EQ(s->mode, "조회") << "the re-query shows what is stored";
    EXPECT_EQ(cells(s, 1, {0, 14, 17}), "|1,000,000|0");

    // the deposit date changed after the query: refused, nothing written
    g.SetText(14, 2, "5");
    s->sbSS_Keyed(2);
    s->DATNOWDATE->setText("2008/03/15");
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList{"조회조건 변경|조회 후 조회조건이 변경되었습니다. 다시 조회하십시오."});
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_INCOME_WS"), "1");
}

TEST_F(DepositScreens, SelectAllGivesEveryRowItsLetterOnEveryKind)
{
    ASSERT_TRUE(receipt("R1", "2008/02/05", "100000"));
    ASSERT_TRUE(receipt("R2", "2008/02/06", "20000"));
    DepositEntry* s = open("KNTI0708");
    ASSERT_NE(s, nullptr);
    query(s, 2);
    fpSpread& g = *s->SSNav.SS;
    ASSERT_EQ(g.MaxRows(), 2);
    EXPECT_EQ(g.MaxCols(), 17);
    const int passes = s->mSumPasses;
    s->BTNSELECT_ALL->Click();
    EXPECT_EQ(s->mSumPasses, passes + 1) << "one totals pass for every row";
    EXPECT_EQ(s->BTNSELECT_ALL->Caption(), "전체선택해제");
    EXPECT_EQ(cells(s, 1, {0, 7, 8, 10, 15}) + ";" + cells(s, 2, {0, 7, 8, 10}), "I|100,000|10,000|0|0;I|20,000|2,000|0");
    EXPECT_EQ(s->SSNav.SS_SUM->GetText(7, 1).trimmed(), "120,000");
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList{"저장완료|저장하였습니다.     "}) << "the fee rows were saved, not only reported";
    EXPECT_EQ(rows("SELECT PAPER_NO, PAY_AMT, PAY_VAT, PAY_DATE FROM MK_TRUCK_ASK ORDER BY PAPER_NO").join(";"),
              "R1|100000|10000|2008/03/14;R2|20000|2000|2008/03/14");

    // a kind switch over nothing keyed: one blank row, the save disarmed
    s->OPTKNIT[3]->setValue(true);
    EXPECT_EQ(g.MaxRows(), 1);
    EXPECT_EQ(g.MaxCols(), 22);
    EXPECT_FALSE(s->mArmed);
}

TEST_F(DepositScreens, ReceivablesListEveryMonthWithItsMonthFirst)
{
    DepositEntry* s = open("KNTI0705");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->OPTKNIT.size(), 3u);
    query(s, 2);
    fpSpread& g = *s->SSNav.SS;
    ASSERT_EQ(g.MaxRows(), 1);
    EXPECT_EQ(cells(s, 1, {1, 4, 10, 11, 15}), "2008/02|ST-100|100|10|110");
    g.Click(17, 1);
    EXPECT_EQ(cells(s, 1, {0, 12, 13, 15}), "I|100|10|0");
    s->Data_Save();
    EXPECT_EQ(one("SELECT YYYYMM, INCOME_MONEY, INCOME_TAX FROM MK_INCOME_JAEGO"), "2008/02|100|10");

    // a block over the knitting fees toggles each of its rows on its own
    s->OPTKNIT[0]->setValue(true);
    query(s);
    ASSERT_EQ(g.MaxRows(), 3);
    g.Click(25, 2);
    g.BlockSelected(1, 1, 5, -1);
    EXPECT_EQ(cells(s, 1, {0, 25}) + ";" + cells(s, 2, {0, 25}) + ";" + cells(s, 3, {0, 25}), "I|1;I|0;I|1");
}

} // namespace

// The VAT-rate register KNTI0710: the percentage typed and the fraction kept, the inclusive range
// of months, the hidden fraction column, the month defaults and the months that are no month.
#include "settlement/settlement_fixture.h"

#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/grid.h"
#include "controls/boxes/text_box.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_widgets.h"
#include "settlement/rates/KNTI0710.h"

namespace {

using namespace settlementtest;

// Opens the register anew for each test; when it does not open, the failed ASSERT in SetUp keeps
// the test body from running on a null pointer.
class VatRates : public SettlementTest {
public:
    void SetUp() override
    {
        s = open<KNTI0710>("KNTI0710");
        ASSERT_NE(s, nullptr);
    }
    // ColHidden answers for the current column, so Col is set first, and it stays at 3 afterwards.
    bool fractionHidden()
    {
        s->SSNav.SS->Col = 3;
        return s->SSNav.SS->ColHidden();
    }

    KNTI0710* s = nullptr;
};

TEST_F(VatRates, OpensOnTheCurrentMonthAndTheYearSoFar)
{
    EXPECT_EQ(s->TXTYYYYMM->Text(), "2024/03");
    EXPECT_EQ(s->txtFM_DATE->Text(), "2024/01");
    EXPECT_EQ(s->txtTO_DATE->Text(), "2024/03");
    EXPECT_EQ(s->TXTVat->Text(), "0");
    EXPECT_TRUE(s->TXTVat_Rate->isHidden());
    EXPECT_TRUE(fractionHidden());
    // A month other than the default is typed first; otherwise Insert could do nothing and the
    // check would still pass.
    s->TXTYYYYMM->setText("2020/01");
    s->Data_Insert();
    EXPECT_EQ(s->TXTYYYYMM->Text(), "2024/03") << "the same defaults after Insert";
}

TEST_F(VatRates, PercentageIsKeptAsAFraction)
{
    // The typed figure is divided by 100: 7 shows as 0.07, is stored as 0.07 and is listed as 7
    // again. The screen keeps two decimals where the stored value has no trailing zero, 0.10
    // against 0.1. An empty box counts as 0.
    const struct {
        QString typed, fraction, stored, listed;
    } cases[] = {{"10", "0.10", "0.1", "10"}, {"7", "0.07", "0.07", "7"}, {"0", "0.00", "0", "0"}, {"", "0.00", "0", "0"}};
    // Each case saves under a month of its own, 2023/01 to 2023/04, so that every save adds a row
    // and the listing from key to key holds just that one.
    int month = 1;
    for (const auto& c : cases) {
        const QString key = QStringLiteral("2023/%1").arg(month++, 2, 10, QChar('0'));
        s->TXTYYYYMM->setText(key);
        s->TXTVat->setText(c.typed);
        EXPECT_EQ(s->TXTVat_Rate->Text(), c.fraction) << c.typed.toStdString();
        save(s);
        EXPECT_EQ(one("SELECT VAT_RATE FROM VAT_RATE WHERE YYYYMM = '" + key + "'"), c.stored);
        list(s, key, key);
        EXPECT_EQ(listed(s, 2), QStringList{c.listed});
        // The box still holds the typed figure, so it is overwritten with 99: only a click that
        // really loads the row can bring the old one back.
        s->TXTVat->setText("99");
        s->SS_Click(2, 1);
        EXPECT_EQ(s->TXTVat->Text(), c.listed);
        EXPECT_EQ(s->TXTVat_Rate->Text(), c.fraction);
    }
}

TEST_F(VatRates, RangeIsInclusiveAndListedByMonth)
{
    // The rows go in out of order, and 2023/12 and 2024/04 lie one month outside either end, so
    // the listing proves both the sorting and the bounds.
    ASSERT_TRUE(exec("INSERT INTO VAT_RATE (YYYYMM, VAT_RATE, REMARK) VALUES ('2024/04', 0.1, ''), "
                     "('2024/02', 0.08, N'감면'), ('2023/12', 0.1, ''), ('2024/03', 0.1, N'O''Neil'), "
                     "('2024/01', 0.1, '')"));
    list(s, "2024/01", "2024/03");
    EXPECT_EQ(listed(s, 1), (QStringList{"2024/01", "2024/02", "2024/03"}));
    EXPECT_EQ(listed(s, 2), (QStringList{"10", "8", "10"}));
    EXPECT_EQ(listed(s, 4), (QStringList{"", "감면", "O'Neil"}));
    EXPECT_EQ(s->infoText.split("\r\n").first(), "조회기간 : 2024/01 ~ 2024/03");
    EXPECT_TRUE(fractionHidden()) << "after a query";
    s->SSNav.cmdSS_MOVE_REF->Click();
    s->resize(s->width() + 120, s->height());
    EXPECT_TRUE(fractionHidden()) << "after the width button and a resize";

    // The answer is queued before the query because the box opens inside it. A reversed range
    // finds nothing rather than being swapped, and the grid still counts one row, so MaxRows alone
    // does not tell that data was found.
    answer(1);
    list(s, "2024/03", "2024/01");
    EXPECT_EQ(headlines(), QStringList{"조회된 데이타가 없습니다."});
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 1);
}

TEST_F(VatRates, MonthThatIsNoMonthIsRefused)
{
    ASSERT_TRUE(exec("INSERT INTO VAT_RATE (YYYYMM, VAT_RATE) VALUES ('2024/01', 0.1)"));
    // In turn: empty, a thirteenth month, the wrong separator, a month without its zero, and a
    // whole date.
    for (const QString month : {"", "2024/13", "2024-01", "2024/1", "2024/01/01"}) {
        for (int op = 0; op < 3; ++op) {
            seen.clear();
            s->TXTYYYYMM->setText(month);
            // Only the query reads the range, so the bad month goes there for op 2; save and
            // delete get a valid range and must refuse because of the key month.
            s->txtFM_DATE->setText(op == 2 ? month : "2024/01");
            s->txtTO_DATE->setText("2024/12");
            s->TXTVat->setText("5");
            answer(1);
            op == 0 ? s->Data_Save() : op == 1 ? s->Data_del() : s->Data_Query();
            // Exactly one box means the refusal comes before any question about saving or
            // deleting.
            ASSERT_EQ(seen.size(), 1u) << month.toStdString() << op;
            EXPECT_EQ(seen[0].title, "기준년월을 확인하십시오.");
            EXPECT_EQ(seen[0].lines.last(), "※ 형식 : YYYY/MM (예:2000/01)");
        }
    }
    EXPECT_EQ(rows("SELECT YYYYMM, VAT_RATE FROM VAT_RATE"), QStringList{"2024/01|0.1"});
}

TEST_F(VatRates, DeleteAndUpdateByTheMonth)
{
    s->TXTYYYYMM->setText("2024/02");
    s->TXTVat->setText("10");
    save(s);
    // Forgets the boxes of the first save, so the headlines below belong to the second, which
    // finds the month present and updates it.
    seen.clear();
    s->TXTVat->setText("8");
    s->txtREMARK->setText("감면");
    save(s);
    EXPECT_EQ(headlines(), (QStringList{"데이터 수정", "수정하였습니다."}));
    EXPECT_EQ(rows("SELECT VAT_RATE, REMARK FROM VAT_RATE"), QStringList{"0.08|감면"});
    seen.clear();
    s->TXTYYYYMM->setText("2024/05");
    // A month without a row ends in a single box; the delete that succeeds further down is given
    // two answers, used in the order queued.
    answer(1);
    s->Data_del();
    EXPECT_EQ(headlines(), QStringList{"데이타가 없습니다."});
    s->TXTYYYYMM->setText("2024/02");
    answer(3);
    answer(1);
    s->Data_del();
    EXPECT_EQ(one("SELECT COUNT(*) FROM VAT_RATE"), "0");
}

} // namespace

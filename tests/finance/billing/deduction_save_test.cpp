// The deduction writer: its ten rules, amount and VAT by the money rule, the "D" row as the sum of
// the round's deductions of the month, and the whole change undone when any step fails.
#include "finance/billing/deduction_save.h"
#include "finance/billing_rules.h"
#include "finance/finance_fixture.h"

namespace {

using namespace financetest;
using finance::DeductionEntry;
using finance::DeductionOutcome;

// The billing month comes before the deduction month in the parameters but after it in the entry.
// The defaults bill 2008/02 and deduct in 2008/03, since a billing month equal to or past the
// deduction month is refused by rule 8.
DeductionEntry entry(const QString& kg, const QString& price, const QString& askMonth = "2008/02", const QString& month = "2008/03")
{
    return {month, askMonth, "0001", "S1", "1", "1", kg, price, QStringLiteral("비고")};
}

class DeductionSave : public FinanceTest {
public:
    // Reads the stored deduction just before the save and hands it over as what the screen saw, so
    // the writer inserts where nothing was read and updates otherwise. A test of a stale screen
    // has to call the writer directly.
    DeductionOutcome save(const DeductionEntry& e)
    {
        QString error;
        const auto stored = finance::fnDeductionStored(session(), e, &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return finance::fnDeductionSave(session(), e, stored, "TESTER");
    }
    DeductionOutcome remove(const DeductionEntry& e)
    {
        QString error;
        const auto stored = finance::fnDeductionStored(session(), e, &error);
        // Without a stored row the deletion still runs, with empty figures, so that the writer
        // itself answers with a rule or with NotStored.
        if (!stored) return finance::fnDeductionDelete(session(), e, finance::DeductionFigures{}, "TESTER");
        return finance::fnDeductionDelete(session(), e, *stored, "TESTER");
    }
    // No month or customer narrows the query, so it relies on a test keeping at most one D row.
    QString dRow() { return one("SELECT ASK_KG, ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX FROM MK_MONTH_ASK_US WHERE MAKE_GUBN = 'D'"); }
    QString dong() { return rows("SELECT PO_NO, ASK_KG, ASK_MONEY, ASK_TAX FROM MK_MONTH_ASK ORDER BY PO_NO").join(";"); }
    // The dong ledger as the recompute alone makes it.
    QString dongRecomputed()
    {
        QString error;
        // The recompute runs in a transaction that is rolled back once its result is read, so the
        // comparison leaves the ledger as the writer under test made it.
        EXPECT_TRUE(session().BeginTrans());
        EXPECT_TRUE(finance::fnRecomputeDongLedger(session(), "2008/03", "0001", "TESTER", &error)) << error.toStdString();
        const QString d = dong();
        EXPECT_TRUE(session().RollbackTrans());
        return d;
    }
};

TEST_F(DeductionSave, TheTenRulesRefuseAndWriteNothing)
{
    struct Case {
        DeductionEntry e;
        int rule;
        const char* text;
    };
    // These entries have no rule number of their own and expect rule 0: a third decimal in the
    // kilograms, a month 13, a word for a number, an empty step.
    DeductionEntry noCustomer = entry("1", "1"), noStyle = entry("1", "1"), noStep = entry("1", "1"), badKg = entry("1.005", "1"),
                   badMonth = entry("1", "1", "2008/02", "2008/13"), wordKg = entry("abc", "1");
    noCustomer.comCode.clear();
    noStyle.poNo = "  ";
    noStep.step.clear();
    // the ten rules come before the round: a missing round is told only once they pass
    DeductionEntry noStepNoKg = entry("0", "1"), noStepNoRate = entry("1", "1", "2007/01", "2007/02");
    noStepNoKg.step.clear();
    noStepNoRate.step.clear();
    // Amounts are judged after rounding: 0.01 x 0.01 is 0.0001, which becomes 0.00 and meets rule
    // 7. Rule 10 looks for the rate of the deduction month's last day, not of the billing month's.
    const Case cases[] = {
        {entry("1", "1", "2008/02", ""), 1, "공제년월을 선택하십시오."},
        {entry("1", "1", " "), 2, "청구년월을 선택하십시오."},
        {noCustomer, 3, "거래처를 입력하십시오."},
        {noStyle, 4, "스타일을 입력하십시오."},
        {entry("0", "1"), 5, "공제수량을 입력하십시오."},
        {entry("1", ""), 6, "단가를 입력하십시오."},
        {entry("0.01", "0.01"), 7, "공제금액을 입력하십시오."},
        {entry("1", "1", "2008/03"), 8, "공제년월보다 청구년월이 더 클수 없습니다."},
        {entry("1", "1", "2008/04"), 8, "공제년월보다 청구년월이 더 클수 없습니다."},
        {entry("1", "1", "2007/01", "2007/02"), 10, "2007/02/28 환율정보가 동륵되지 않았습니다! "},
        {entry("1", "1", "2008/01", "2008/04"), 10, "2008/04/30 환율정보가 동륵되지 않았습니다! "},
        {badMonth, 0, "공제년월 확인하십시오."},
        {badKg, 0, "자료가 저장되지 않았습니다."},
        {wordKg, 0, "자료가 저장되지 않았습니다."},
        {noStep, 0, "자료가 저장되지 않았습니다."},
        {noStepNoKg, 5, "공제수량을 입력하십시오."},
        {noStepNoRate, 10, "2007/02/28 환율정보가 동륵되지 않았습니다! "},
    };
    ASSERT_TRUE(exec("DELETE FROM EX_RATE WHERE STD_DATE = '2007/02/28'"));
    // The day has a row with its USD rate, so the refusal comes from the missing dong rate and not
    // from a missing day.
    ASSERT_TRUE(exec("INSERT INTO EX_RATE (STD_DATE, USD) VALUES ('2007/02/28', 1)")) << "a day without its dong rate";
    for (const Case& c : cases) {
        const DeductionOutcome o = finance::fnDeductionSave(session(), c.e, std::nullopt, "TESTER");
        EXPECT_EQ(o.rule, c.rule) << c.text;
        EXPECT_EQ(o.text, QString::fromUtf8(c.text));
        EXPECT_NE(o.kind, DeductionOutcome::Done);
        // The figures passed are empty and nothing is stored, yet the rule is what comes back: the
        // rules are checked before the stored row is.
        const DeductionOutcome d = finance::fnDeductionDelete(session(), c.e, {}, "TESTER");
        EXPECT_EQ(d.rule, c.rule) << "the deletion is guarded alike: " << c.text;
    }
    // The month is closed only after the loop, because the cases above share 2008/03 and could
    // meet rule 9 instead of their own.
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2008/03', '0001', 'Y')"));
    const DeductionOutcome closed = finance::fnDeductionSave(session(), entry("1", "1"), std::nullopt, "TESTER");
    EXPECT_EQ(closed.rule, 9);
    EXPECT_EQ(closed.text, "정산 마감된 자료 입니다. ");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DEDUCT"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_MONTH_ASK_US"), "0");
}

TEST_F(DeductionSave, AmountAndVatAreRoundedHalfEvenFromTheExactProduct)
{
    struct Case {
        const char *kg, *price, *vatYn, *amount, *tax;
    };
    // A tie goes to the even digit: 0.125 falls to 0.12 while 0.375 rises to 0.38. In the second
    // case the VAT is 0.0052, so 0.01; taken from the rounded 0.05 it would be 0.005, a tie that
    // falls to 0.00.
    const Case cases[] = {
        {"0.50", "0.25", "Y", "0.12", "0.01"},    // 0.125 and 0.0125
        {"0.02", "2.60", "Y", "0.05", "0.01"},    // VAT from 0.052, not from 0.05
        {"-10", "1.5", "Y", "-15.00", "-1.50"},
        {"3", "1.25", "N", "3.75", "0.00"},
        {"1.50", "0.25", "Y", "0.38", "0.04"},    // 0.375 and 0.0375
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(exec(QStringLiteral("UPDATE MK_JSTYLE SET VAT_YN = '%1'").arg(c.vatYn)));
        // The cases share one key, so a row left by the case before would turn the insert into an
        // update.
        ASSERT_TRUE(exec("DELETE FROM MK_DEDUCT"));
        ASSERT_TRUE(exec("DELETE FROM MK_MONTH_ASK_US"));
        const DeductionOutcome o = save(entry(c.kg, c.price));
        ASSERT_EQ(o.kind, DeductionOutcome::Done) << o.text.toStdString();
        EXPECT_EQ(o.stored->amount.text() + "|" + o.stored->tax.text(), QStringLiteral("%1|%2").arg(c.amount, c.tax)) << c.kg << " x " << c.price;
        const auto stored = rows("SELECT ASK_MONEY, ASK_TAX FROM MK_DEDUCT");
        ASSERT_EQ(stored.size(), 1);
        // Both sides are compared with two decimals, so a stored -15 equals "-15.00".
        EXPECT_EQ(data::Decimal::parse(stored[0].section('|', 0, 0))->text(2), c.amount);
        EXPECT_EQ(data::Decimal::parse(stored[0].section('|', 1, 1))->text(2), c.tax);
    }
}

TEST_F(DeductionSave, TheDRowIsTheSumOfTheRoundsDeductionsOfTheMonth)
{
    // An S row of the same month, style and customer stands beside the D row; its figures are kept
    // here and compared at the end, after the D row has come and gone.
    ASSERT_TRUE(exec("INSERT INTO MK_MONTH_ASK_US (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, CHULGO_KG, ASK_KG, ASK_UNIT_PRICE, "
                     "ASK_MONEY, ASK_TAX) VALUES ('2008/03', 'S1', '0001', 1, 1, 'S', 20, 20, 3, 60, 6)"));
    const QString sRow = one("SELECT ASK_KG, ASK_MONEY, ASK_TAX FROM MK_MONTH_ASK_US WHERE MAKE_GUBN = 'S'");

    ASSERT_EQ(save(entry("-2", "3")).kind, DeductionOutcome::Done);
    EXPECT_EQ(dRow(), "-2|3|-6|0");
    EXPECT_EQ(dong(), dongRecomputed());
    const DeductionOutcome second = save(entry("-1", "1.5", "2008/01"));
    ASSERT_EQ(second.kind, DeductionOutcome::Done) << second.text.toStdString();
    EXPECT_EQ(second.title, "저장하였습니다.");
    // The unit price is derived from the sums: -6 and -1.5 make -7.5, divided by -3 kg gives 2.5.
    EXPECT_EQ(dRow(), "-3|2.5|-7.5|0") << "one row for two billing months";
    const DeductionOutcome update = save(entry("-4", "3"));
    ASSERT_EQ(update.kind, DeductionOutcome::Done);
    EXPECT_EQ(update.title, "수정하였습니다.");
    // The update replaces the first deduction's share: -12 and -1.5 make -13.5 over -5 kg, so 2.7.
    EXPECT_EQ(dRow(), "-5|2.7|-13.5|0");
    EXPECT_EQ(dong(), dongRecomputed());

    // The empty kilograms and price are no part of the key, so the stored row is found and the
    // rules still refuse.
    ASSERT_EQ(remove(entry("", "")).kind, DeductionOutcome::Rule) << "the rules guard the deletion";
    EXPECT_EQ(remove(entry("-4", "3")).title, "삭제 하였습니다.");
    EXPECT_EQ(dRow(), "-1|1.5|-1.5|0") << "the other deduction's row stays";
    EXPECT_EQ(dong(), dongRecomputed());
    EXPECT_EQ(remove(entry("-4", "3")).kind, DeductionOutcome::NotStored);
    EXPECT_EQ(remove(entry("-1", "1.5", "2008/01")).kind, DeductionOutcome::Done);
    EXPECT_EQ(rows("SELECT MAKE_GUBN FROM MK_MONTH_ASK_US"), QStringList{"S"}) << "the D row goes with the last deduction";
    EXPECT_EQ(one("SELECT ASK_KG, ASK_MONEY, ASK_TAX FROM MK_MONTH_ASK_US WHERE MAKE_GUBN = 'S'"), sRow);
    EXPECT_EQ(dong(), dongRecomputed());
}

TEST_F(DeductionSave, AChangeElsewhereOrAFailedRecomputeLeavesNothing)
{
    ASSERT_EQ(save(entry("-2", "3")).kind, DeductionOutcome::Done);
    const QString before = dRow();
    // another workstation stored the deduction after this screen read it as new
    const DeductionOutcome stale = finance::fnDeductionSave(session(), entry("-9", "3"), std::nullopt, "TESTER");
    EXPECT_EQ(stale.kind, DeductionOutcome::Refused);
    QString error;
    auto read = finance::fnDeductionStored(session(), entry("-2", "3"), &error);
    ASSERT_TRUE(read);
    // The figures handed over now differ from the stored -2 kg, as if the row had changed after it
    // was read, and the deletion is refused.
    read->askKg = data::Decimal(-7);
    EXPECT_EQ(finance::fnDeductionDelete(session(), entry("-2", "3"), *read, "TESTER").kind, DeductionOutcome::Refused);
    EXPECT_EQ(dRow(), before);

    // a customer whose rate basis names a column the month end lacks: the recompute refuses
    ASSERT_TRUE(exec("UPDATE TSL151 SET EX_RATE = 5"));
    // Billing month 2008/01 makes this a second deduction. Had any of it stayed, the count would
    // be 2 and the D row would hold -7 kg and -21.
    const DeductionOutcome failed = save(entry("-5", "3", "2008/01"));
    EXPECT_EQ(failed.kind, DeductionOutcome::Failed);
    EXPECT_TRUE(failed.text.startsWith(" 저장중 에러가발생하여 실행하지 못했습니다. ")) << failed.text.toStdString();
    EXPECT_EQ(failed.title, "저장실패");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DEDUCT"), "1");
    EXPECT_EQ(dRow(), before);
}

} // namespace

// The shipment rule: the closing of the customer's month, and the allocation plus 20.0 kg.
#include "fabric/fabric_fixture.h"
#include "app/messages.h"
#include "fabric/invoices/shipment_rule.h"

namespace {

using fabrictest::FabricDb;

// Every test starts with 1000 kg allocated to customer 0101 and 900 kg already shipped on invoice
// S1 000001. With the 20 kg allowance a further invoice can take 1000 + 20 - 900 = 120 kg, and the
// limits tested below follow from that sum.
class ShipmentRule : public FabricDb {
protected:
    void SetUp() override
    {
        FabricDb::SetUp();
        ASSERT_TRUE(exec(fabrictest::allocation("0101", "1000"))) << lastError;
        for (const QString& sql : fabrictest::shippedLine("S1", "000001", "2024/06/03", "900")) ASSERT_TRUE(exec(sql)) << lastError;
    }
    // Asks the rule about one invoice line of 2024/06/15 in book S1. Paper 000002 is not stored,
    // so the 900 kg of 000001 count in full unless a test passes that number itself.
    fabric::RuleOutcome rule(const QString& kg, const QString& customer = "0101", const QString& style = "ST-1", bool isReturn = false,
                             const QString& paper = "000002")
    {
        return fabric::fnBusinessRule(*session, {customer, "2024/06/15", style, "P000000001", "1", "1", "1", "0101", "2024/06", "S1",
                                                 paper, kg.toDouble(), isReturn});
    }
};

TEST_F(ShipmentRule, AllocationPlusTwentyKilograms)
{
    struct Case {
        const char* kg;
        bool passes;
    };
    // 900 + 120.0 = 1020 lands exactly on the limit and passes; one hundredth more is refused.
    for (const Case& c : std::vector<Case>{{"100", true}, {"120.0", true}, {"120.01", false}, {"125.5", false}}) {
        SCOPED_TRACE(c.kg);
        EXPECT_EQ(rule(c.kg).ok(), c.passes) << rule(c.kg).text;
    }
    const fabric::RuleOutcome refused = rule("125.5");
    EXPECT_EQ(refused.title, "에러");
    // The overrun in the text is measured from the allocation, not from the limit: 900 + 125.5 =
    // 1025.5, less 1000, gives 25.5.
    EXPECT_EQ(refused.text, "오더량 : 1000KG, 출고량 : 1025.5KG \n 현재 송장등록시25.5KG 오버 출고 되어 " + gsMsgSaveCancelled());
}

TEST_F(ShipmentRule, ExemptionsOwnLinesAndReturns)
{
    // 500 kg would bring the total to 1400, far over 1020, so only an exemption can let these four
    // through.
    EXPECT_TRUE(rule("500", "0003").ok()) << "the subsidiary";
    EXPECT_TRUE(rule("500", " 0003 ").ok()) << "typed with blanks";
    EXPECT_TRUE(rule("500", "0101", "봄 샘플 2").ok()) << "a sample style";
    EXPECT_TRUE(rule("500", "0101", "ST-1", true).ok()) << "a return";
    // Counting the stored 900 kg would give 1900; without them, 1000 stays within 1020.
    EXPECT_TRUE(rule("1000", "0101", "ST-1", false, "000001").ok()) << "the invoice's own stored line is left out";
    EXPECT_FALSE(rule("1020.01", "0101", "ST-1", false, "000001").ok());
    // No allocation for another ship-to: an order of 0.
    fabric::RuleOutcome other = fabric::fnBusinessRule(*session, {"0101", "2024/06/15", "ST-1", "P000000001", "1", "1", "1", "0202",
                                                                  "2024/06", "S1", "000002", 20.5, false});
    // The allowance holds even with nothing allocated: 20.5 is over 0 + 20, while exactly 20
    // passes below.
    EXPECT_TRUE(other.text.startsWith("오더량 : 0KG, 출고량 : 20.5KG \n")) << other.text;
    EXPECT_TRUE(fabric::fnBusinessRule(*session, {"0101", "2024/06/15", "ST-1", "P000000001", "1", "1", "1", "0202", "2024/06", "S1",
                                                  "000002", 20, false})
                    .ok());
}

TEST_F(ShipmentRule, AHandReturnLowersTheShippedKilograms)
{
    // A hand return stores its total positive; it still takes 100 kg off.
    for (const QString& sql : fabrictest::shippedLine("R1", "000001", "2024/06/05", "100")) ASSERT_TRUE(exec(sql)) << lastError;
    // The return leaves 900 - 100 = 800 kg shipped, so 1020 - 800 = 220 is the most that still
    // passes.
    EXPECT_TRUE(rule("220").ok());
    EXPECT_FALSE(rule("220.01").ok());
    // A scanned return stores it negative: the same.
    ASSERT_TRUE(exec("UPDATE MK_CHULHA_LOT SET TOT_KG = -100 WHERE BOOK_NO = 'R1'"));
    EXPECT_TRUE(rule("220").ok());
    EXPECT_FALSE(rule("220.01").ok());
}

TEST_F(ShipmentRule, AClosedMonthRefusesEveryInvoice)
{
    // The closed month comes from the database function, given the invoice's date and customer,
    // because the closing month need not be the calendar month.
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES (DBO.MAGAM_YYYYMM('2024/06/15', '0101'), '0101', 'Y')"))
        << lastError;
    for (bool isReturn : {false, true})
        for (const char* style : {"ST-1", "샘플"}) {
            // 1 kg is far below the limit, and returns and sample styles escape the weight check,
            // so a refusal here can only come from the closing.
            const fabric::RuleOutcome r = rule("1", "0101", style, isReturn);
            EXPECT_EQ(r.text, "정산 마감된 자료 입니다. ") << style << isReturn;
        }
}

TEST_F(ShipmentRule, ShippedKilogramsPerRoundCombinationShipToAndKnitter)
{
    for (const QString& sql : fabrictest::shippedLine("S1", "000002", "2024/06/04", "50", "0101", "")) ASSERT_TRUE(exec(sql));
    for (const QString& sql : fabrictest::shippedLine("S1", "000003", "2024/06/04", "30", "0101", "0205")) ASSERT_TRUE(exec(sql));
    for (const QString& sql : fabrictest::shippedLine("R1", "000001", "2024/06/05", "100")) ASSERT_TRUE(exec(sql));
    // The line shipped with an empty knitter is added to 0001 and the return is taken off: 900 +
    // 50 - 100 = 850. Knitter 0205 keeps a row of its own.
    EXPECT_EQ(rows("SELECT COM_CODE, PO_NO, WS_SERL, NAME_NO, STEP, CHULHA_COM, SUB_COM, CHUL_KG FROM DBO.FN_CHUL_KG_TAB('P000000001', "
                   "'0101') ORDER BY SUB_COM"),
              QStringList({"0101|P000000001|1|1|1|0101|0001|850", "0101|P000000001|1|1|1|0101|0205|30"}));
    EXPECT_TRUE(rows("SELECT * FROM DBO.FN_CHUL_KG_TAB('P000000001', '0202')").isEmpty());
}

} // namespace

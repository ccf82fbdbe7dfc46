// The finance checks: nothing after saves, a planted line without its slip, an "S" row a cent off,
// an invoice marked billed without its slip and an amount finer than a cent are found.
#include "app/area_checks.h"
#include "finance/billing/deduction_save.h"
#include "finance/finance_fixture.h"

namespace {

using namespace financetest;

class FinanceChecks : public FinanceTest {
public:
    // Runs the finance checks and returns each finding as "check: kind key", the form the tests
    // compare with. A result of 0 or 1 is accepted, because findings are expected here; 2 or more
    // fails the test with the error text.
    QStringList findings()
    {
        std::vector<app::AreaFinding> found;
        QString error;
        EXPECT_LT(app::fnRunAreaChecks(session(), "finance", &found, &error), 2) << error.toStdString();
        QStringList out;
        for (const app::AreaFinding& f : found) out << f.check + ": " + f.finding.kind + " " + f.finding.key;
        return out;
    }
};

TEST_F(FinanceChecks, FindWhatASaveNeverLeaves)
{
    // A real save comes first, and its empty result proves that the findings further down come
    // from the planted changes alone.
    ship("2008/02", "000001", "10.00");
    std::vector<finance::SampleBillingLine> lines = listing("2008/02", "2008/02");
    bill(lines[0], "10.00", "30.00", "3.00");
    ASSERT_EQ(save("2008/02", lines).kind, finance::SampleBillingOutcome::Saved);
    EXPECT_EQ(findings(), QStringList());

    // The only line behind this S row bills 30.00, so one cent is enough to be found.
    ASSERT_TRUE(exec("UPDATE MK_MONTH_ASK_US SET ASK_MONEY = 30.01 WHERE MAKE_GUBN = 'S'"));
    // This one line breaks two rules and so gives two findings: it has no slip X001, and March has
    // no S row for its order.
    ASSERT_TRUE(exec("INSERT INTO MK_TRAN_ASK_AFT (TRAN_DATE, COM_CODE, PAPER_NO, YYYYMM, PO_NO, WS_SERL, STEP, ASK_KG, ASK_MONEY, ASK_TAX) "
                     "VALUES ('2008/03/31', '0001', 'X001', '2008/03', 'S1', 1, 1, 1.00, 3.00, 0.30)"));
    // No condition is needed, as the test shipped a single invoice. It stays marked billed but now
    // names a slip that does not exist.
    ASSERT_TRUE(exec("UPDATE MK_CHULHA_MAIN SET ASK_PAPER_NO = 'LOST001'"));
    const QStringList found = findings();
    EXPECT_TRUE(found.contains("sample-ledger: S row differs from its lines' sums 2008/02 0001 S1 1 1")) << found.join("\n").toStdString();
    EXPECT_TRUE(found.contains("sample-ledger: sample billing lines without their S row 2008/03 0001 S1 1 1")) << found.join("\n").toStdString();
    EXPECT_TRUE(found.contains("slip-lines: sample billing line without its slip 2008/03/31 0001 X001")) << found.join("\n").toStdString();
    EXPECT_TRUE(found.contains("billed-invoices: invoice marked billed without its slip 2008/02 0 000001")) << found.join("\n").toStdString();
    // The searches above ignore order and would pass over extra findings; the count rules those
    // out.
    EXPECT_EQ(found.size(), 4);
}

TEST_F(FinanceChecks, FindADRowUnequalToItsDeductions)
{
    // Deducts 2 kg at 3, so the D row holds -6. It is kept under the first month, 2008/03, which
    // is the month the findings below name, and not under the billing month 2008/02.
    const finance::DeductionEntry e{"2008/03", "2008/02", "0001", "S1", "1", "1", "-2", "3", QString()};
    ASSERT_EQ(finance::fnDeductionSave(session(), e, std::nullopt, "TESTER").kind, finance::DeductionOutcome::Done);
    EXPECT_EQ(findings(), QStringList());

    ASSERT_TRUE(exec("UPDATE MK_MONTH_ASK_US SET ASK_MONEY = -6.01 WHERE MAKE_GUBN = 'D'"));
    // Step 2 has no D row, so this deduction is reported as missing its row, while step 1 is
    // reported for the cent between -6.01 and -6.
    ASSERT_TRUE(exec("INSERT INTO MK_DEDUCT (YYYYMM, ASK_YYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG, ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX) "
                     "VALUES ('2008/03', '2008/01', '0001', 'S1', 1, 2, -1, 1, -1, 0)"));
    const QStringList found = findings();
    // Compares the whole list, so the order of the findings counts here and an additional one
    // fails the test.
    EXPECT_EQ(found, QStringList({"deduction-ledger: D row differs from its deductions' sums 2008/03 0001 S1 1 1",
                                  "deduction-ledger: deductions without their D row 2008/03 0001 S1 1 2"}))
        << found.join("\n").toStdString();
}

} // namespace

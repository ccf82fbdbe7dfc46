// The deposit checks: nothing after the writers and the triggers; a planted deposit without its
// billed item, a fee document without its row, a payment without its date and an all-zero row
// are found.
#include "app/area_checks.h"
#include "finance/deposits/deposit_fixture.h"

namespace {

using namespace financetest;
using finance::DepositKind;

class DepositChecks : public DepositTest {
public:
    // Runs the checks of the finance area and flattens each finding to "check: kind key", so a
    // test can compare whole strings.
    QStringList findings()
    {
        std::vector<app::AreaFinding> found;
        QString error;
        // A result below 2 is accepted both when nothing is found and when findings come back;
        // from 2 up the run itself counts as failed.
        EXPECT_LT(app::fnRunAreaChecks(session(), "finance", &found, &error), 2) << error.toStdString();
        QStringList out;
        for (const app::AreaFinding& f : found) out << f.check + ": " + f.finding.kind + " " + f.finding.key;
        return out;
    }
};

// Works in two stages: real saves must leave no finding, then four rows are damaged by direct SQL,
// each to raise exactly one finding.
TEST_F(DepositChecks, FindWhatTheWritersAndTriggersNeverLeave)
{
    ASSERT_TRUE(receipt("R1", "2008/02/05", "100000"));
    ASSERT_TRUE(receipt("R2", "2008/02/06", "5000"));
    const auto c = conditions(DepositKind::KnitFee);
    auto rows = finance::fnKnitRowsOf(c, listing(c));
    rows[0].money = "500000";
    ASSERT_EQ(finance::fnKnitDepositSave(session(), c, c, rows, "TESTER").kind, finance::DepositOutcome::Done);
    const auto t = conditions(DepositKind::TransportFee);
    auto fees = finance::fnTruckRowsOf(t, listing(t));
    fees[0].payAmt = "100000";
    ASSERT_EQ(finance::fnTruckDepositSave(session(), t, t, fees, "TESTER").kind, finance::DepositOutcome::Done);
    // The row that stays in MK_TRUCK_ASK is needed further down, where its PAY_DATE is cleared.
    ASSERT_TRUE(exec("DELETE FROM MK_YARN_IPHA_MAIN WHERE IPHA_NO = 'R1'")) << "a paid document deleted keeps its row";
    EXPECT_EQ(findings(), QStringList());

    // The key parts come back in the expected text: month 2008/01, customer 0001, P1, the three 1s
    // of WS_SERL, STEP and MAKE_GUBN, and the date.
    ASSERT_TRUE(exec("INSERT INTO MK_INCOME_WS (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, INCOME_DATE, INCOME_MONEY, INCOME_TAX) "
                     "VALUES ('2008/01', 'P1', '0001', 1, 1, '1', '2008/03/01', 10, 0)"));
    ASSERT_TRUE(exec("INSERT INTO MK_INCOME_JAEGO (YYYYMM, PO_NO, COM_CODE, WS_SERL, INCOME_DATE, INCOME_MONEY, INCOME_TAX) "
                     "VALUES ('2008/02', 'P1', '0001', 1, '2008/03/01', 0, 0)"));
    // Here the document R2 stays and its fee row goes, the reverse of the deletion of R1 above.
    ASSERT_TRUE(exec("DELETE FROM MK_TRUCK_ASK WHERE PAPER_NO = 'R2'"));
    ASSERT_TRUE(exec("UPDATE MK_TRUCK_ASK SET PAY_DATE = NULL WHERE PAPER_NO = 'R1'"));
    const QStringList found = findings();
    for (const char* expected : {"deposit-items: deposit without its billed item 2008/01 0001 P1 1 1 1 2008/03/01",
                                 "fee-rows: fee document without its fee row I R2 2008/02/06",
                                 "fee-pay-dates: fee payment date unlike its payment I R1  2008/02/05",
                                 "zero-deposits: deposit of nothing but zeros 2008/02 0001 P1 2008/03/01"})
        EXPECT_TRUE(found.contains(QString::fromUtf8(expected))) << expected << "\n" << found.join("\n").toStdString();
    // The count catches extra findings, which the search for the four expected texts alone would
    // let through.
    EXPECT_EQ(found.size(), 4) << found.join("\n").toStdString();
}

} // namespace

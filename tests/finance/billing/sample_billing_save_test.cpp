// The sample billing save: slips numbered per receipt number, the "S" row summed from its lines,
// removals that take line, slip and marks away, lines billed in another month written under their
// own slip, refusals that leave everything as it was.
#include "finance/finance_fixture.h"

namespace {

using namespace financetest;
using Outcome = finance::SampleBillingOutcome;

class SampleBillingSave : public FinanceTest {
public:
    QStringList slips() { return rows("SELECT TRAN_DATE, PAPER_NO, YYYYMM, ASK_KG, ASK_MONEY, ASK_TAX FROM MK_TRAN_ASK_AFT ORDER BY PAPER_NO, YYYYMM"); }
    QString sampleRow(const QString& month, int step = 1)
    {
        return one(QStringLiteral("SELECT CHULGO_KG, ASK_KG, ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX FROM MK_MONTH_ASK_US WHERE MAKE_GUBN = 'S' "
                                  "AND YYYYMM = '%1' AND STEP = %2")
                       .arg(month)
                       .arg(step));
    }
    QString everything()
    {
        QStringList all;
        for (const char* t : {"MK_TRAN_MST", "MK_TRAN_ASK_AFT", "MK_MONTH_ASK_US", "MK_MONTH_ASK", "MK_ASK_STYLE"})
            all << rows(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(t)));
        all << rows("SELECT SMP_ASK, ASK_PAPER_NO, NOTE FROM MK_CHULHA_MAIN ORDER BY CHUL_YYMM, PAPER_NO");
        return all.join("\n");
    }
};

TEST_F(SampleBillingSave, NewLinesOfOneReceiptNumberTakeTheirSlipsInTurn)
{
    ship("2008/02", "000001", "12.50");
    ship("2008/02", "000002", "10.00");
    ship("2008/02", "000003", "2.00", 2);
    // round 2's billing was ended: a new billing with an amount opens it again
    ASSERT_TRUE(exec("INSERT INTO MK_ASK_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, END_DATE) VALUES ('S1', '0001', 1, 2, '2008/01/31')"));
    std::vector<finance::SampleBillingLine> lines = listing("2008/02", "2008/02");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].receiptNo, "08-1-0001");
    EXPECT_EQ(lines[0].unitPrice, "3.00");
    bill(lines[0], "12.50", "37.50", "3.75");
    bill(lines[1], "10.00", "30.00", "3.00");
    bill(lines[2], "2.00", "6.00", "0.60");
    const Outcome o = save("2008/02", lines);
    ASSERT_EQ(o.kind, Outcome::Saved) << o.text.toStdString();
    EXPECT_EQ(o.text, "저장하였습니다.     ");
    EXPECT_EQ(rows("SELECT TRAN_DATE, PAPER_NO FROM MK_TRAN_MST ORDER BY PAPER_NO"),
              QStringList({"2008/02/29|08-1-0001001", "2008/02/29|08-1-0001002", "2008/02/29|08-1-0001003"}));
    EXPECT_EQ(slips().size(), 3);
    // two lines of one round make its S row: kilograms, cents and VAT summed, the price Σ/Σ
    EXPECT_EQ(sampleRow("2008/02"), "22.5|22.5|3|67.5|6.75");
    EXPECT_EQ(sampleRow("2008/02", 2), "2|2|3|6|0.6");
    EXPECT_EQ(rows("SELECT SMP_ASK, ASK_PAPER_NO, NOTE FROM MK_CHULHA_MAIN ORDER BY PAPER_NO"),
              QStringList({"Y|08-1-0001001|2008/02", "Y|08-1-0001002|2008/02", "Y|08-1-0001003|2008/02"}));
    EXPECT_EQ(rows("SELECT STEP, END_DATE FROM MK_ASK_STYLE ORDER BY STEP"), QStringList({"1|", "2|"}));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_MONTH_ASK WHERE YYYYMM = '2008/02'"), "2") << "the dong rows followed";

    // listed again: billed so far, the slip and its month
    lines = listing("2008/02", "2008/02");
    EXPECT_EQ(lines[0].askKg1, "12.50");
    EXPECT_EQ(lines[0].askVat1, "3.75");
    EXPECT_EQ(lines[0].askPaperNo, "08-1-0001001");
    EXPECT_EQ(lines[0].askMonth, "2008/02");
    EXPECT_EQ(save("2008/02", lines).kind, Outcome::Nothing) << "lines as listed write nothing";

    // one removed: its line and slip go, the S row equals the other line, the invoice is unmarked
    bill(lines[1], "0", "0", "0");
    ASSERT_EQ(save("2008/02", lines).kind, Outcome::Saved);
    EXPECT_EQ(sampleRow("2008/02"), "12.5|12.5|3|37.5|3.75");
    EXPECT_EQ(rows("SELECT PAPER_NO FROM MK_TRAN_MST ORDER BY 1"), QStringList({"08-1-0001001", "08-1-0001003"}));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_TRAN_ASK_AFT WHERE PAPER_NO = '08-1-0001002'"), "0");
    EXPECT_EQ(one("SELECT SMP_ASK, ASK_PAPER_NO FROM MK_CHULHA_MAIN WHERE PAPER_NO = '000002'"), "|");
    // billed again later: numbered after the highest left
    lines = listing("2008/02", "2008/02");
    bill(lines[1], "5.00", "15.00", "1.50");
    ASSERT_EQ(save("2008/02", lines).kind, Outcome::Saved);
    EXPECT_EQ(one("SELECT ASK_PAPER_NO FROM MK_CHULHA_MAIN WHERE PAPER_NO = '000002'"), "08-1-0001004");
}

TEST_F(SampleBillingSave, ALineBilledInAnotherMonthIsWrittenUnderItsOwnSlip)
{
    ship("2008/02", "000001", "10.00");
    std::vector<finance::SampleBillingLine> lines = listing("2008/02", "2008/02");
    bill(lines[0], "10.00", "30.00", "3.00");
    lines[0].note = "first";
    ASSERT_EQ(save("2008/02", lines).kind, Outcome::Saved);
    ship("2008/03", "000001", "4.00");

    // March lists February's line too; untouched, it is not written again
    lines = listing("2008/02", "2008/03");
    ASSERT_EQ(lines.size(), 2u);
    bill(lines[1], "4.00", "12.00", "1.20");
    ASSERT_EQ(save("2008/03", lines).kind, Outcome::Saved);
    EXPECT_EQ(slips(), QStringList({"2008/02/29|08-1-0001001|2008/02|10|30|3", "2008/03/31|08-1-0001001|2008/03|4|12|1.2"}));
    EXPECT_EQ(one("SELECT NOTE FROM MK_TRAN_ASK_AFT WHERE YYYYMM = '2008/02'"), "first") << "not rewritten";
    EXPECT_EQ(sampleRow("2008/02"), "10|10|3|30|3");
    EXPECT_EQ(sampleRow("2008/03"), "4|4|3|12|1.2");
    EXPECT_EQ(one("SELECT NOTE FROM MK_CHULHA_MAIN WHERE CHUL_YYMM = '2008/02'"), "2008/02");

    // changed while March is shown: its February slip, February's S row, the invoice's month stays
    lines = listing("2008/02", "2008/03");
    EXPECT_EQ(lines[0].askMonth, "2008/02");
    EXPECT_EQ(lines[1].askMonth, "2008/03") << "one receipt number numbered in two months: each invoice its own slip";
    bill(lines[0], "8.00", "24.00", "2.40");
    ASSERT_EQ(save("2008/03", lines).kind, Outcome::Saved);
    EXPECT_EQ(slips(), QStringList({"2008/02/29|08-1-0001001|2008/02|8|24|2.4", "2008/03/31|08-1-0001001|2008/03|4|12|1.2"}));
    EXPECT_EQ(sampleRow("2008/02"), "10|8|3|24|2.4");
    EXPECT_EQ(sampleRow("2008/03"), "4|4|3|12|1.2");
    EXPECT_EQ(one("SELECT NOTE FROM MK_CHULHA_MAIN WHERE CHUL_YYMM = '2008/02'"), "2008/02");

    // February closed: a change of its line is refused, whatever month is shown
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2008/02', '0001', 'Y')"));
    const QString before = everything();
    lines = listing("2008/02", "2008/03");
    bill(lines[0], "7.00", "21.00", "2.10");
    const Outcome o = save("2008/03", lines);
    EXPECT_EQ(o.kind, Outcome::ClosedMonth);
    EXPECT_EQ(o.text, "정산 확정 처리가 된 청구년월을 입력하였습니다.     ");
    EXPECT_EQ(o.title, "저장 오류");
    EXPECT_EQ(everything(), before);
}

TEST_F(SampleBillingSave, RefusalsLeaveEverythingAsItWas)
{
    ship("2008/02", "000001", "10.00");
    ship("2008/02", "000002", "5.00");
    {
        std::vector<finance::SampleBillingLine> lines = listing("2008/02", "2008/02");
        bill(lines[0], "10.00", "30.00", "3.00");
        ASSERT_EQ(save("2008/02", lines).kind, Outcome::Saved);
    }
    const QString before = everything();

    struct Bad {
        const char *why, *kg, *money, *tax, *receipt;
    };
    const Bad bad[] = {
        {"kg not a number", "abc", "0", "0", "08-1-0001"},
        {"kg finer than 0.01", "1.234", "3.70", "0.37", "08-1-0001"},
        {"kg out of bounds", "100000000", "0", "0", "08-1-0001"},
        {"VAT finer than 0.01", "1.00", "3.00", "0.305", "08-1-0001"},
        {"VAT not a number", "1.00", "3.00", "x", "08-1-0001"},
        {"0 kg with an amount", "0", "3.00", "0", "08-1-0001"},
        {"0 kg with VAT", "0", "0", "0.30", "08-1-0001"},
        {"no receipt number", "1.00", "3.00", "0.30", ""},
    };
    for (const Bad& b : bad) {
        std::vector<finance::SampleBillingLine> lines = listing("2008/02", "2008/02");
        bill(lines[0], "9.00", "27.00", "2.70"); // a valid change before the bad line is not written either
        bill(lines[1], b.kg, b.money, b.tax);
        lines[1].receiptNo = b.receipt;
        const Outcome o = save("2008/02", lines);
        EXPECT_EQ(o.kind, Outcome::BadInput) << b.why;
        EXPECT_EQ(o.text, "잘못 입력된 데이타가 있습니다.     ") << b.why;
        EXPECT_EQ(o.line, 1) << b.why;
        EXPECT_EQ(everything(), before) << b.why;
    }

    // the recompute refusing (no dong rate on the month's last day): nothing stays
    ASSERT_TRUE(exec("DELETE FROM EX_RATE WHERE STD_DATE = '2008/02/29'"));
    std::vector<finance::SampleBillingLine> lines = listing("2008/02", "2008/02");
    bill(lines[1], "5.00", "15.00", "1.50");
    Outcome o = save("2008/02", lines);
    EXPECT_EQ(o.kind, Outcome::Failed);
    EXPECT_TRUE(o.text.startsWith(" 저장중 에러가발생하여 실행하지 못했습니다. ")) << o.text.toStdString();
    EXPECT_EQ(everything(), before);
    ASSERT_TRUE(exec("INSERT INTO EX_RATE (STD_DATE, USD, VND) VALUES ('2008/02/29', 1, 16000)"));

    // another workstation changed the billed line since the listing
    ASSERT_TRUE(exec("UPDATE MK_TRAN_ASK_AFT SET ASK_KG = 9.50"));
    const QString changed = everything();
    bill(lines[0], "8.00", "24.00", "2.40");
    o = save("2008/02", lines);
    EXPECT_EQ(o.kind, Outcome::Refused);
    EXPECT_EQ(everything(), changed);
    // ... or billed the unbilled invoice
    lines = listing("2008/02", "2008/02");
    ASSERT_TRUE(exec("UPDATE MK_CHULHA_MAIN SET SMP_ASK = 'Y' WHERE PAPER_NO = '000002'"));
    bill(lines[1], "5.00", "15.00", "1.50");
    EXPECT_EQ(save("2008/02", lines).kind, Outcome::Refused);
}

// Two workstations billing invoices of one receipt number: each number is read inside its own
// transaction, so the second save numbers after the first.
class SampleBillingTwoWorkstations : public FinanceTest {
public:
    SampleBillingTwoWorkstations() : FinanceTest(true) {}
};

TEST_F(SampleBillingTwoWorkstations, NumberOneReceiptNumberDistinctly)
{
    ship("2008/02", "000001", "10.00");
    ship("2008/02", "000002", "5.00");
    std::vector<finance::SampleBillingLine> mine = listing("2008/02", "2008/02");
    std::vector<finance::SampleBillingLine> theirs = mine;
    bill(mine[0], "10.00", "30.00", "3.00");
    bill(theirs[1], "5.00", "15.00", "1.50");
    db::DbSession other(shell().openWorkstation());
    const Outcome first = finance::fnSampleBillingSave(other, "2008/02", theirs, QString(), "OTHER");
    ASSERT_EQ(first.kind, Outcome::Saved) << first.text.toStdString();
    const Outcome second = save("2008/02", mine);
    ASSERT_EQ(second.kind, Outcome::Saved) << second.text.toStdString();
    EXPECT_EQ(rows("SELECT PAPER_NO, INS_SCODE FROM MK_TRAN_MST ORDER BY 1"),
              QStringList({"08-1-0001001|OTHER", "08-1-0001002|TESTER"}));
}

} // namespace

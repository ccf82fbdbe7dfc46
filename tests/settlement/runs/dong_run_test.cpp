// The dong billing of a month from its dollar billing: at the basis's rate, at the round's dong
// price, notes and hand VAT kept over a rerun, and the refusals that leave everything as it was.
#include "settlement/settlement_fixture.h"

#include "app/area.h"
#include "settlement/area.h"

namespace {

using namespace settlementtest;

class DongRun : public SettlementTest {
public:
    void SetUp() override
    {
        ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0001', 'A', 'Y', 'Y')"));
        ASSERT_TRUE(exec("INSERT INTO TSL151 (CUST_CODE, EX_RATE) VALUES ('0001', 4)"));
        ASSERT_TRUE(exec("INSERT INTO EX_RATE (STD_DATE, USD, VND) VALUES ('2024/02/29', 1, 24765)"));
        ASSERT_TRUE(exec("INSERT INTO VAT_RATE (YYYYMM, VAT_RATE) VALUES ('2024/01', 0.1)"));
        ASSERT_TRUE(exec("INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_QTY, UNIT_PRICE, VND_PRICE) "
                         "VALUES ('P1', '0001', 1, 1, 1000, 3.4550, 85000)"));
        // the month's round as the fabric run bills it: 350.00 kg at 3.4550 $/kg, VAT 10 %
        ASSERT_TRUE(exec("INSERT INTO MK_MONTH_ASK_US (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, CHULGO_KG, ASK_KG, "
                         "ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX) VALUES ('2024/02', 'P1', '0001', 1, 1, 'M', 400.25, 350.00, 3.46, "
                         "1209.25, 120.93)"));
    }
    bool run(const char* proc = "MAGAM_TRAN_DONG")
    {
        db::DbSession s(gobjConnHolder->Connection());
        return s.ExecuteSql(QStringLiteral("EXEC %1 '2024/02', '0001', 'TESTER'").arg(QLatin1String(proc)));
    }
    QString billed() { return one("SELECT ASK_KG, ASK_MONEY, ASK_TAX, HAND_TAX FROM MK_MONTH_ASK WHERE YYYYMM = '2024/02'"); }
    // The keys the ledger check of the dong rows finds, in capitals.
    QStringList dongFindings()
    {
        db::DbSession s(gobjConnHolder->Connection());
        QStringList out;
        for (const app::AreaCheck& check : settlement::fnSettlementChecks()) {
            if (QLatin1String(check.name) != QLatin1String("dong-billing")) continue;
            std::vector<app::CheckFinding> found;
            QString error;
            EXPECT_TRUE(check.run(s, &found, &error)) << error.toStdString();
            // the month's list names a customer in either of its spellings
            for (const app::CheckFinding& f : found) out << f.key.toUpper();
        }
        return out;
    }
};

TEST_F(DongRun, AtTheBasisRateOrTheDongPrice)
{
    ASSERT_TRUE(run());
    EXPECT_EQ(billed(), "350|29947076|2994708|N") << "1,209.25 dollars at 24,765, VAT 10 % of it";
    ASSERT_TRUE(run("MAGAM_TRAN_DONG_1"));
    EXPECT_EQ(billed(), "350|29750000|2975000|N") << "350 kg at 85,000 dong, VAT 10 %";
    ASSERT_TRUE(exec("UPDATE TSL151 SET EX_RATE = 0"));
    ASSERT_TRUE(run());
    EXPECT_EQ(billed(), "350|29750000|2975000|N") << "basis 0 bills at the dong price too";

    // other kinds are converted at the rate beside it
    ASSERT_TRUE(exec("UPDATE TSL151 SET EX_RATE = 4"));
    ASSERT_TRUE(exec("INSERT INTO MK_MONTH_ASK_US (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, ASK_KG, ASK_MONEY, ASK_TAX) "
                     "VALUES ('2024/02', 'P1', '0001', 1, 1, 'D', -10.00, -34.55, -3.46)"));
    ASSERT_TRUE(run());
    EXPECT_EQ(billed(), "340|29091446|2909145|N") << "(1,209.25 - 34.55) dollars at 24,765, VAT 10 % of it";
}

// The dong VAT is the month's rate on the dong amount of what carries VAT, rounded once; not the
// dollar VAT (rounded to the cent) converted, which strays by up to half a cent's worth of dong.
TEST_F(DongRun, TheVatIsTheMonthsRateOnTheDongAmount)
{
    ASSERT_TRUE(exec("UPDATE EX_RATE SET VND = 25400"));
    const struct {
        const char* what;
        const char* rows; // MK_MONTH_ASK_US rows of round P1 1 1: MAKE_GUBN, ASK_KG, ASK_MONEY, ASK_TAX; ...
        const char* vat;  // the month's VAT rate
        const char* billed;
    } cases[] = {
        {"25.3 kg at 3.50 dollars: 88.55 dollars, VAT 8.855 -> 8.86", "'M', 25.30, 88.55, 8.86", "0.1", "25.3|2249170|224917"},
        {"a sample billing without VAT beside the taxed run", "'M', 25.30, 88.55, 8.86; 'S', 2.00, 7.00, 0", "0.1",
         "27.3|2426970|224917"},
        {"a deduction with its VAT", "'M', 25.30, 88.55, 8.86; 'D', -1.00, -3.50, -0.35", "0.1", "24.3|2160270|216027"},
        {"nothing carries VAT", "'M', 25.30, 88.55, 0", "0.1", "25.3|2249170|0"},
        {"the month's own rate", "'M', 25.30, 88.55, 7.08", "0.08", "25.3|2249170|179934"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(exec("DELETE FROM MK_MONTH_ASK_US"));
        ASSERT_TRUE(exec("DELETE FROM VAT_RATE"));
        ASSERT_TRUE(exec(QString("INSERT INTO VAT_RATE (YYYYMM, VAT_RATE) VALUES ('2024/02', %1)").arg(c.vat)));
        for (const QString& row : QString(c.rows).split(';'))
            ASSERT_TRUE(exec(QString("INSERT INTO MK_MONTH_ASK_US (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, ASK_KG, "
                                     "ASK_MONEY, ASK_TAX) VALUES ('2024/02', 'P1', '0001', 1, 1, %1)").arg(row)));
        ASSERT_TRUE(run());
        EXPECT_EQ(one("SELECT ASK_KG, ASK_MONEY, ASK_TAX FROM MK_MONTH_ASK WHERE YYYYMM = '2024/02'"), c.billed);
    }
}

TEST_F(DongRun, ARerunKeepsNotesAndAHandVatWhileTheAmountStays)
{
    ASSERT_TRUE(run());
    ASSERT_TRUE(exec("UPDATE MK_MONTH_ASK SET NOTE = 'partial', ASK_TAX = 2994000, HAND_TAX = 'Y'"));
    ASSERT_TRUE(run());
    EXPECT_EQ(one("SELECT NOTE, ASK_TAX, HAND_TAX FROM MK_MONTH_ASK"), "partial|2994000|Y");
    ASSERT_TRUE(exec("UPDATE MK_MONTH_ASK_US SET ASK_MONEY = 1300.00"));
    ASSERT_TRUE(run());
    EXPECT_EQ(one("SELECT NOTE, ASK_MONEY, ASK_TAX, HAND_TAX FROM MK_MONTH_ASK"), "partial|32194500|3219450|N")
        << "a new amount takes the VAT as computed again";
}

TEST_F(DongRun, RefusalsLeaveTheLedgerAsItWas)
{
    ASSERT_TRUE(run());
    const QString before = billed();
    ASSERT_TRUE(exec("UPDATE MK_MONTH_ASK_US SET ASK_MONEY = 1300.00"));

    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/02', '0001', 'y')"));
    EXPECT_FALSE(run()) << "a closed month";
    EXPECT_EQ(billed(), before);
    ASSERT_TRUE(exec("DELETE FROM MK_MAGAM_JUNG"));

    ASSERT_TRUE(exec("DELETE FROM EX_RATE"));
    EXPECT_FALSE(run()) << "no rate on the month's last day";
    EXPECT_EQ(billed(), before);

    ASSERT_TRUE(exec("INSERT INTO EX_RATE (STD_DATE, USD, VND) VALUES ('2024/02/29', 1, 24765)"));
    ASSERT_TRUE(exec("UPDATE MK_MONTH_ASK_US SET ASK_TAX = 120.935")); // finer than a cent: refused, not rounded away
    EXPECT_FALSE(run());
    EXPECT_EQ(billed(), before);
}

TEST_F(DongRun, AFailingSecondStepRollsBackTheFirst)
{
    db::DbSession s(gobjConnHolder->Connection());
    ASSERT_TRUE(s.BeginTrans());
    ASSERT_TRUE(s.ExecuteSql("UPDATE MK_MONTH_ASK_US SET ASK_MONEY = 1300.00")); // the first step's change
    ASSERT_TRUE(s.ExecuteSql("DELETE FROM EX_RATE"));
    EXPECT_FALSE(s.ExecuteSql("EXEC MAGAM_TRAN_DONG '2024/02', '0001', 'TESTER'"));
    ASSERT_TRUE(s.RollbackTrans());
    EXPECT_EQ(one("SELECT ASK_MONEY FROM MK_MONTH_ASK_US"), "1209.25");
    EXPECT_EQ(one("SELECT COUNT(*) FROM EX_RATE"), "1");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_MONTH_ASK"), "0");
}

// The ledger check reads a month's rows of every customer at once: each customer is still held at
// its own basis's rate, and a customer whose rows carry its code in other letters is held at all.
TEST_F(DongRun, TheCheckHoldsEachCustomerOfAMonthOnItsOwn)
{
    // 0002 converts at the second rate column; K1's dollar rows carry its code in capitals, its
    // dong rows (the run asked for "k1") in small letters.
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'B', 'Y', 'Y'), ('K1', 'K', 'Y', 'Y')"));
    ASSERT_TRUE(exec("INSERT INTO TSL151 (CUST_CODE, EX_RATE) VALUES ('0002', 5), ('K1', 4)"));
    ASSERT_TRUE(exec("UPDATE EX_RATE SET VND_1 = 25000"));
    ASSERT_TRUE(exec("INSERT INTO MK_MONTH_ASK_US (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, CHULGO_KG, ASK_KG, "
                     "ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX) VALUES ('2024/02', 'P2', '0002', 1, 1, 'M', 40, 40, 2.50, 100.00, 10.00), "
                     "('2024/02', 'PK', 'K1', 1, 1, 'M', 20, 20, 3.00, 60.00, 0)"));
    for (const char* customer : {"0001", "0002", "k1"}) {
        db::DbSession s(gobjConnHolder->Connection());
        ASSERT_TRUE(s.ExecuteSql(QStringLiteral("EXEC MAGAM_TRAN_DONG '2024/02', '%1', 'TESTER'").arg(QLatin1String(customer)))) << customer;
    }
    ASSERT_EQ(one("SELECT ASK_MONEY, EX_RATE FROM MK_MONTH_ASK WHERE COM_CODE = '0002'"), "2500000|25000");
    const auto findings = [&] { return dongFindings(); };
    EXPECT_EQ(findings(), QStringList());
    struct Case {
        const char* what;
        const char* plant;
        QStringList found;
    };
    const Case cases[] = {
        {"0002 converted at the rate of 0001's basis, its amount to match",
         "UPDATE MK_MONTH_ASK SET EX_RATE = 24765, ASK_MONEY = 2476500, ASK_TAX = 247650 WHERE COM_CODE = '0002'", {"2024/02 0002 P2 1 1"}},
        {"k1's dong row altered", "UPDATE MK_MONTH_ASK SET ASK_MONEY = ASK_MONEY + 1 WHERE COM_CODE = 'k1'", {"2024/02 K1 PK 1 1"}},
        {"K1's dollar row altered", "UPDATE MK_MONTH_ASK_US SET ASK_MONEY = 61.00 WHERE COM_CODE = 'K1'", {"2024/02 K1 PK 1 1"}},
        {"0001's dong row gone, the others' kept", "DELETE FROM MK_MONTH_ASK WHERE COM_CODE = '0001'", {"2024/02 0001 P1 1 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db::DbSession s(gobjConnHolder->Connection());
        ASSERT_TRUE(s.BeginTrans());
        ASSERT_TRUE(s.ExecuteSql(QLatin1String(c.plant)));
        EXPECT_EQ(findings(), c.found);
        ASSERT_TRUE(s.RollbackTrans());
    }
    EXPECT_EQ(findings(), QStringList());
}

// A month closed while the VAT was the dollar VAT converted keeps the rows its runs wrote then: its
// VAT stands by that rule or the present one, a VAT by neither is found; an open month, which a
// rerun writes anew, holds to the present rule alone.
TEST_F(DongRun, AClosedMonthsVatStandsByTheRuleItWasWrittenUnder)
{
    ASSERT_TRUE(run());
    ASSERT_EQ(billed(), "350|29947076|2994708|N");
    const struct {
        const char* what;
        bool closed;
        const char* tax;
        QStringList found;
    } cases[] = {
        {"closed, the dollar VAT 120.93 converted at 24,765", true, "2994831", {}},
        {"closed, the rate on the dong amount", true, "2994708", {}},
        {"closed, by neither rule", true, "2994800", {"2024/02 0001 P1 1 1"}},
        {"open, the dollar VAT converted", false, "2994831", {"2024/02 0001 P1 1 1"}},
        {"open, by neither rule", false, "2994800", {"2024/02 0001 P1 1 1"}},
        {"open, the rate on the dong amount", false, "2994708", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db::DbSession s(gobjConnHolder->Connection());
        ASSERT_TRUE(s.BeginTrans());
        if (c.closed) { ASSERT_TRUE(s.ExecuteSql("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/02', '0001', 'y')")); }
        ASSERT_TRUE(s.ExecuteSql(QStringLiteral("UPDATE MK_MONTH_ASK SET ASK_TAX = %1").arg(QLatin1String(c.tax))));
        EXPECT_EQ(dongFindings(), c.found);
        ASSERT_TRUE(s.RollbackTrans());
    }
}

// A finding says what the row holds and what it should: a VAT off by a few dong beside a right
// amount is named by its VAT, or the administrator reads two equal amounts and nothing more.
TEST_F(DongRun, AFindingNamesTheStoredAndTheExpectedVat)
{
    ASSERT_TRUE(run());
    ASSERT_EQ(billed(), "350|29947076|2994708|N");
    ASSERT_TRUE(exec("UPDATE MK_MONTH_ASK SET ASK_TAX = 2994800"));
    db::DbSession s(gobjConnHolder->Connection());
    for (const app::AreaCheck& check : settlement::fnSettlementChecks()) {
        if (QLatin1String(check.name) != QLatin1String("dong-billing")) continue;
        std::vector<app::CheckFinding> found;
        QString error;
        ASSERT_TRUE(check.run(s, &found, &error)) << error.toStdString();
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].detail, "ASK_MONEY=29947076 ASK_TAX=2994800 EX_RATE=24765 expected=29947076 VAT 2994708 at 24765");
    }
}

} // namespace

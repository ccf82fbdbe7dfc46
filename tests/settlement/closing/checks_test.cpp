// The settlement checks find each planted fault and nothing on a sound ledger.
#include "settlement/settlement_fixture.h"

#include "app/area.h"
#include "settlement/area.h"
#include "settlement/closing/month_closing.h"

namespace {

using namespace settlementtest;

class SettlementChecks : public SettlementTest {
public:
    // Only the two named checks run, and each finding becomes "kind: key" in the order the check
    // reports it, so callers compare order as well as content.
    QStringList findings()
    {
        db::DbSession s(gobjConnHolder->Connection());
        QStringList out;
        for (const app::AreaCheck& check : settlement::fnSettlementChecks()) {
            // the lock and unit checks; the run checks have their own ledger (fabric_run_test)
            if (QLatin1String(check.name) != QLatin1String("closing-history") && QLatin1String(check.name) != QLatin1String("amount-units"))
                continue;
            std::vector<app::CheckFinding> found;
            QString error;
            // EXPECT, not ASSERT: a fatal assertion can't be used in a function that returns a
            // value. A failing check is recorded and the loop goes on.
            EXPECT_TRUE(check.run(s, &found, &error)) << check.name << ": " << error.toStdString();
            for (const app::CheckFinding& f : found) out << f.kind + ": " + f.key;
        }
        return out;
    }
};

TEST_F(SettlementChecks, FindEachPlantedFault)
{
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0001', 'A', 'Y', 'Y'), ('0002', 'B', 'Y', 'Y')"));
    db::DbSession s(gobjConnHolder->Connection());
    QString error;
    // Closing through the save gives both locks a matching history row, which the direct updates
    // below leave behind.
    ASSERT_TRUE(settlement::fnSaveMonthClosings(s, "2024/02", {{"0001", "N", true}, {"0002", "N", true}}, "TESTER", &error));
    ASSERT_TRUE(exec("INSERT INTO MK_MONTH_ASK_US (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, ASK_MONEY, ASK_TAX) "
                     "VALUES ('2024/02', 'P1', '0001', 1, 1, 'M', 1209.25, 120.93)"));
    // Whole amounts here, two decimals in the US table: 1209.25 x 24765 = 29947076.25 and 120.93 x
    // 24765 = 2994831.45, each held without its fraction.
    ASSERT_TRUE(exec("INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_MONEY, ASK_TAX) "
                     "VALUES ('2024/02', '0001', 'P1', 1, 1, 29947076, 2994831)"));
    // The sound ledger must be silent first, so that what is found later comes from the planted
    // rows.
    EXPECT_EQ(findings(), QStringList());

    ASSERT_TRUE(exec("UPDATE MK_MAGAM_JUNG SET GUBN = 'N' WHERE COM_CODE = '0002'")); // changed without the screen
    // A closed lock with no history at all counts as differing.
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/03', '0001', 'Y')"));
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/03', '0002', 'N')")); // open, no history: sound
    // Puts back the fraction .45, finer than this table's unit.
    ASSERT_TRUE(exec("UPDATE MK_MONTH_ASK SET ASK_TAX = 2994831.45"));
    EXPECT_EQ(findings(), QStringList({"closing lock differs from its last history row: 2024/02 0002",
                                       "closing lock differs from its last history row: 2024/03 0001",
                                       "amount finer than its unit in MK_MONTH_ASK: 2024/02 0001 P1"}));
}

} // namespace

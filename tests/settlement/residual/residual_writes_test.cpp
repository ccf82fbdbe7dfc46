// The residual write-off save: the write-off row and its loss line, a same-day rewrite, and the
// refusals that leave the database as it was (another date of the month, a closed month, values
// that do not parse or fit).
#include "settlement/settlement_fixture.h"

#include "data/money.h"
#include "settlement/residual/residual_writes.h"

namespace {

using namespace settlementtest;
using settlement::WriteOffRow;

class ResidualWrites : public SettlementTest {
public:
    bool save(const QString& date, const std::vector<WriteOffRow>& rows)
    {
        db::DbSession db(gobjConnHolder->Connection());
        error.clear();
        return settlement::fnSaveWriteOffs(db, date, rows, "TESTER", &error);
    }
    // The rows with the numbers of columns `from` .. `to` written with two decimals, as both
    // backends hand them back differently.
    QStringList kg(const QString& sql, int from, int to)
    {
        QStringList out;
        for (const QString& row : rows(sql)) {
            QStringList f = row.split('|');
            for (int k = from; k <= to && k < f.size(); ++k)
                if (const auto d = data::Decimal::parse(f[k])) f[k] = d->text(2);
            out << f.join('|');
        }
        return out;
    }
    QStringList writeOffs()
    {
        return kg("SELECT YYYYMM, STD_DATE, COM_CODE, PO_NO, YARN_CODE, DONEOFF_KG, NOTE, INS_SCODE FROM MK_JANSA_OFF "
                    "ORDER BY PO_NO, YARN_CODE", 5, 5);
    }
    QStringList lossLines()
    {
        return kg("SELECT YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, YARN_CODE, ORDER_AMT, ORDER_LOSS, IPGO_AMT, CONSUME_KG, LOSS_KG, "
                    "LOSS_RATIO, INS_SCODE FROM MK_MONTH_CONSUME ORDER BY PO_NO, YARN_CODE", 6, 11);
    }
    QStringList findings()
    {
        db::DbSession db(gobjConnHolder->Connection());
        std::vector<app::CheckFinding> found;
        QString err;
        for (const app::AreaCheck& c : settlement::fnResidualChecks()) EXPECT_TRUE(c.run(db, &found, &err)) << err.toStdString();
        QStringList out;
        for (const app::CheckFinding& f : found) out << f.kind + ": " + f.key;
        return out;
    }
    QString error;
};

TEST_F(ResidualWrites, AWriteOffWritesItsLossLineAndTheSameDayReplacesIt)
{
    ASSERT_TRUE(save("2024/03/12", {{"0001", "A", "10001", "12.35", "O'Neil"}, {"0001", "B", "10001", "-2.10", ""}}))
        << error.toStdString();
    EXPECT_EQ(writeOffs(), (QStringList{"2024/03|2024/03/12|0001|A|10001|12.35|O'Neil|TESTER",
                                        "2024/03|2024/03/12|0001|B|10001|-2.10||TESTER"}));
    EXPECT_EQ(lossLines(), (QStringList{"2024/03|0001|A|0|0|10001|0.00|0.00|0.00|0.00|12.35|0.00|TESTER",
                                        "2024/03|0001|B|0|0|10001|0.00|0.00|0.00|0.00|-2.10|0.00|TESTER"}));

    // the same processing date again: kilograms and note replaced, one row each still
    ASSERT_TRUE(save("2024/03/12", {{"0001", "A", "10001", "3", "again"}})) << error.toStdString();
    EXPECT_EQ(writeOffs().first(), "2024/03|2024/03/12|0001|A|10001|3.00|again|TESTER");
    EXPECT_EQ(lossLines().first(), "2024/03|0001|A|0|0|10001|0.00|0.00|0.00|0.00|3.00|0.00|TESTER");
    EXPECT_EQ(lossLines().size(), 2);

    // a loss line left without its write-off is rebuilt from the new one; other consumption lines stay
    ASSERT_TRUE(exec("INSERT INTO MK_MONTH_CONSUME (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, YARN_CODE, CONSUME_KG, LOSS_KG) "
                     "VALUES ('2024/03', 'C', '0001', 0, 0, '10001', 0, 99)"));
    ASSERT_TRUE(exec("INSERT INTO MK_MONTH_CONSUME (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, YARN_CODE, CONSUME_KG, LOSS_KG) "
                     "VALUES ('2024/03', 'C', '0001', 1, 1, '10001', 40, 1)"));
    ASSERT_TRUE(save("2024/03/13", {{"0001", "C", "10001", "7.5", ""}})) << error.toStdString();
    EXPECT_EQ(kg("SELECT WS_SERL, CONSUME_KG, LOSS_KG FROM MK_MONTH_CONSUME WHERE PO_NO = 'C' ORDER BY WS_SERL", 1, 2),
              (QStringList{"0|0.00|7.50", "1|40.00|1.00"}));

    // nothing to write: begun and committed empty
    EXPECT_TRUE(save("2024/03/12", {})) << error.toStdString();
}

TEST_F(ResidualWrites, ARefusedSaveKeepsNothing)
{
    ASSERT_TRUE(save("2024/03/01", {{"0001", "A", "10001", "12.35", "first"}})) << error.toStdString();
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/02', '0002', 'Y')"));
    const QStringList before = writeOffs() + lossLines();
    const WriteOffRow b{"0001", "B", "10001", "1", ""}, c{"0001", "C", "10002", "2", ""};
    const struct {
        const char* what;
        QString date;
        std::vector<WriteOffRow> rows;
        QString reason;
    } cases[] = {
        {"another date of the month, third row", "2024/03/12", {b, c, {"0001", "A", "10001", "1", ""}}, "A / 10001: 2024/03/01에"},
        {"closed month", "2024/02/20", {{"0001", "B", "10001", "1", ""}, {"0002", "B", "10001", "1", ""}}, "정산 마감된 자료 입니다. "},
        {"no date", "", {b}, "처리일자"},
        {"no such day", "2024/02/30", {b}, "처리일자"},
        {"kilograms no number", "2024/03/12", {b, {"0001", "C", "10002", "1.2.3", ""}}, "C / 10002: 중량"},
        {"three decimals", "2024/03/12", {b, {"0001", "C", "10002", "1.234", ""}}, "C / 10002: 중량"},
        {"beyond the column", "2024/03/12", {{"0001", "C", "10002", "12345678901", ""}}, "C / 10002: 중량"},
        {"note too long", "2024/03/12", {{"0001", "C", "10002", "1", QString(101, 'x')}}, "비고는 100자"},
        {"style missing", "2024/03/12", {{"0001", "", "10002", "1", ""}}, "누락된 입력항목"},
        {"the same row twice", "2024/03/12", {b, b}, "B / 10001: 같은 원사"},
    };
    for (const auto& k : cases) {
        EXPECT_FALSE(save(k.date, k.rows)) << k.what;
        EXPECT_TRUE(error.contains(k.reason)) << k.what << ": " << error.toStdString();
        EXPECT_EQ(writeOffs() + lossLines(), before) << k.what;
    }
}

TEST_F(ResidualWrites, TheCheckPairsWriteOffsWithLossLines)
{
    ASSERT_TRUE(save("2024/03/12", {{"0001", "A", "10001", "12.35", ""}, {"0001", "B", "10001", "1", ""}}));
    ASSERT_TRUE(exec("INSERT INTO MK_MONTH_CONSUME (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, YARN_CODE, CONSUME_KG, LOSS_KG) "
                     "VALUES ('2024/03', 'A', '0001', 1, 1, '10001', 40, 1)")); // a consumption line is no loss line
    EXPECT_EQ(findings(), QStringList());
    ASSERT_TRUE(exec("UPDATE MK_MONTH_CONSUME SET LOSS_KG = 12.30 WHERE PO_NO = 'A' AND WS_SERL = 0"));
    ASSERT_TRUE(exec("DELETE FROM MK_JANSA_OFF WHERE PO_NO = 'B'"));
    EXPECT_EQ(findings(), (QStringList{"write-off without its loss line of the same kilograms: 2024/03 0001 A 10001",
                                       "loss line without its write-off: 2024/03 0001 B 10001"}));
}

class Offsets : public ResidualWrites {
public:
    void SetUp() override
    {
        for (const char* sql : {"INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0001', 'Alpha', 'Y', 'Y')",
                                "INSERT INTO TSL151 (CUST_CODE, MAGAM_FGU, EX_RATE) VALUES ('0001', '1', 4)"})
            ASSERT_TRUE(exec(sql)) << sql;
    }
    bool offset(const QString& kg, const QString& date = "2024/05/10")
    {
        db::DbSession db(gobjConnHolder->Connection());
        error.clear();
        return settlement::fnSaveOffset(db, date, "0001", a, b, kg, "TESTER", &error);
    }
    QStringList receipts()
    {
        return kg("SELECT M.PO_NO, M.IPHA_DATE, L.WS_SERL, L.YARN_CODE, L.LOT_NO, L.TRANS_YN, L.NOTE, L.YARN_KG, L.BOX_SUM, "
                  "L.CG_CODE, L.BL_CODE FROM MK_YARN_IPHA_MAIN M JOIN MK_YARN_IPHA L ON L.IPHA_NO = M.IPHA_NO "
                  "AND L.IPHA_DATE = M.IPHA_DATE ORDER BY M.PO_NO",
                  7, 7);
    }
    QStringList setoffs() { return kg("SELECT CHANGE_DATE, P_PO_NO, P_WS_SERL, C_PO_NO, C_WS_SERL, YARN_KG FROM MK_SETOFF", 5, 5); }
    settlement::OffsetSide a{"A", "1", "10001", "ST-A"}, b{"B", "2", "10001", "ST-B"};
};

TEST_F(Offsets, AnOffsetPostsItsTwoReceiptsOnce)
{
    ASSERT_TRUE(offset("10.00")) << error.toStdString();
    EXPECT_EQ(setoffs(), QStringList{"2024/05/10|A|1|B|2|10.00"});
    EXPECT_EQ(receipts(), (QStringList{"A|2024/05/10|1|10001|상계처리|S|ST-B 상계처리|-10.00|0||",
                                       "B|2024/05/10|2|10001|상계처리|S|ST-A 상계처리|10.00|0||"}));
    EXPECT_EQ(one("SELECT COUNT(DISTINCT IPHA_NO) FROM MK_YARN_IPHA_MAIN"), "2");
    // the same two sides that day again, whatever the weight
    EXPECT_FALSE(offset("3"));
    EXPECT_EQ(error, "이미 존재하는 자료 입니다. 전산실로 연락바랍니다.");
    // another day is a new offset; 12.5 kg are one box each way
    ASSERT_TRUE(offset("12.5", "2024/05/11")) << error.toStdString();
    EXPECT_EQ(rows("SELECT BOX_SUM FROM MK_YARN_IPHA WHERE IPHA_DATE = '2024/05/11' ORDER BY YARN_KG"), (QStringList{"-1", "1"}));

    // the checks find nothing on this, then each planted fault
    EXPECT_EQ(findings(), QStringList());
    ASSERT_TRUE(exec("UPDATE MK_YARN_IPHA SET BOX_SUM = 0 WHERE IPHA_DATE = '2024/05/11' AND YARN_KG > 0"));
    ASSERT_TRUE(exec("UPDATE MK_YARN_IPHA SET YARN_KG = -9 WHERE IPHA_DATE = '2024/05/10' AND YARN_KG < 0"));
    const QStringList found = findings();
    ASSERT_EQ(found.size(), 3) << found.join("\n").toStdString();
    EXPECT_TRUE(found[0].startsWith("offset receipt line without its offset, or its kilograms or boxes differ: 2024/05/10 "));
    EXPECT_TRUE(found[1].startsWith("offset receipt line without its offset, or its kilograms or boxes differ: 2024/05/11 "));
    EXPECT_EQ(found[2], "offset without both its receipt lines: 2024/05/10 0001 A B"); // the boxes alone leave it paired
}

TEST_F(Offsets, ARefusedOffsetKeepsNothing)
{
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/06', '0001', 'Y')"));
    const struct {
        const char* kg;
        const char* date;
        const char* reason;
    } cases[] = {
        {"0", "2024/05/10", "중량이 입력되지 않았습니다."},
        {"0.00", "2024/05/10", "중량이 입력되지 않았습니다."},
        {"", "2024/05/10", "중량이 입력되지 않았습니다."},
        {"-5", "2024/05/10", "중량을 0보다 작은 값을 입력할 수 없습니다.\n반품 S/#과 입고 S/#를 바꾸고 0보다 큰값으로 입력하십시오."},
        {"1.234", "2024/05/10", "중량이 올바르지 않습니다."},
        {"5", "2024/05/32", "처리일자가 올바르지 않습니다."},
        {"5", "2024/05/10", "정산 마감된 자료 입니다. "}, // June closed after open May
        {"5", "2024/06/10", "정산 마감된 자료 입니다. "},
    };
    for (const auto& k : cases) {
        EXPECT_FALSE(offset(k.kg, k.date)) << k.kg << " " << k.date;
        EXPECT_EQ(error, k.reason) << k.kg << " " << k.date;
    }
    a.yarnCode.clear();
    EXPECT_FALSE(offset("5"));
    EXPECT_EQ(error, "누락된 입력항목이 있습니다.");
    EXPECT_EQ(setoffs() + receipts(), QStringList());
    // July is later than the closed June: open
    a.yarnCode = "10001";
    EXPECT_TRUE(offset("5", "2024/07/01")) << error.toStdString();
}

} // namespace

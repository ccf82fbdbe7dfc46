// The order-line writer: numbering inside the save, the stored row compared with what was read,
// values held to the strict parsers and the column sizes, the save's scratch rows, work times.
#include "production/orders/order_store.h"
#include "production/production_fixture.h"

namespace productiontest {
namespace {

production::OrderLine newLine(const QString& machine = "0001", const QString& shift = "D")
{
    production::OrderLine l;
    l.orderDate = "2026/12/14";
    l.machCode = machine;
    l.dayGubun = shift;
    l.comCode = "0101";
    l.poNo = "2612000001";
    l.wsSerl = "1";
    l.nameNo = "1";
    l.tgtRpm = "25.0";
    l.chgRate = "90";
    l.unitCount = "1000";
    l.rollKg = "22.40";
    l.lotNo = "L-1";
    return l;
}

class OrderStore : public ProductionTest {
public:
    bool save(std::vector<production::OrderLine>& lines, QString* error)
    {
        EXPECT_TRUE(db().BeginTrans());
        if (!production::fnSaveOrderLines(db(), lines, "TESTER", error)) {
            db().RollbackTrans();
            return false;
        }
        return db().CommitTrans();
    }
};

TEST_F(OrderStore, NewLinesAreNumberedPerShiftAndGetTheirWorkTimes)
{
    std::vector<production::OrderLine> lines{newLine(), newLine(), newLine("0001", "N")};
    QString error;
    ASSERT_TRUE(save(lines, &error)) << error;
    EXPECT_EQ(lines[0].ordSerl, 1);
    EXPECT_EQ(lines[1].ordSerl, 2);
    EXPECT_EQ(lines[2].ordSerl, 1);
    EXPECT_EQ(rows("SELECT DAY_GUBUN, ORD_SERL, WORK_TIME, INS_SCODE FROM MK_DAY_ORDER ORDER BY DAY_GUBUN, ORD_SERL"),
              (QStringList{"D|1|330|TESTER", "D|2|330|TESTER", "N|1|780|TESTER"}));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SCHEDULE_CNT"), "0") << "the save removed its scratch rows";
}

TEST_F(OrderStore, AStoredLineChangedElsewhereIsRefused)
{
    std::vector<production::OrderLine> lines{newLine()};
    QString error;
    ASSERT_TRUE(save(lines, &error)) << error;
    QString stamp;
    ASSERT_TRUE(production::fnOrderLineStamp(db(), "2026/12/14", "0001", "D", 1, &stamp, &error));
    production::OrderLine read = lines[0];
    read.readStamp = stamp;

    // Another workstation saves the line first.
    ASSERT_TRUE(exec("UPDATE MK_DAY_ORDER SET LOT_NO = 'L-9', UP_DATE = '2099-01-01 00:00:00.000'"));
    std::vector<production::OrderLine> mine{read};
    mine[0].lotNo = "L-2";
    EXPECT_FALSE(save(mine, &error));
    EXPECT_TRUE(error.contains("another workstation")) << error;
    EXPECT_EQ(one("SELECT LOT_NO FROM MK_DAY_ORDER"), "L-9");

    ASSERT_TRUE(production::fnOrderLineStamp(db(), "2026/12/14", "0001", "D", 1, &stamp, &error));
    mine[0].readStamp = stamp;
    ASSERT_TRUE(save(mine, &error)) << error;
    EXPECT_EQ(one("SELECT LOT_NO, UP_SCODE FROM MK_DAY_ORDER"), "L-2|TESTER");

    mine[0].ordSerl = 7;
    EXPECT_FALSE(save(mine, &error)) << "an update matching no row fails the save";
    EXPECT_TRUE(error.contains("no longer stored")) << error;
}

TEST_F(OrderStore, BadValuesAreRefusedBeforeAnythingIsWritten)
{
    struct Case {
        const char* what;
        std::function<void(production::OrderLine&)> spoil;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"a date that is no date", [](production::OrderLine& l) { l.orderDate = "2026/02/30"; }, "no date"},
        {"a shift", [](production::OrderLine& l) { l.dayGubun = "X"; }, "neither D nor N"},
        {"an unknown machine", [](production::OrderLine& l) { l.machCode = "9999"; }, "no such machine"},
        {"a number", [](production::OrderLine& l) { l.rollKg = "22,4x"; }, "ROLL_KG"},
        {"a whole number", [](production::OrderLine& l) { l.unitCount = "1000.5"; }, "UNITCOUNT"},
        {"a negative number", [](production::OrderLine& l) { l.tgtRpm = "-1"; }, "TGT_RPM"},
        {"a lot longer than its column", [](production::OrderLine& l) { l.lotNo = QString(31, 'L'); }, "LOT_NO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<production::OrderLine> lines{newLine(), newLine()};
        c.spoil(lines[1]);
        QString error;
        EXPECT_FALSE(save(lines, &error));
        EXPECT_TRUE(error.contains(c.message)) << error;
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAY_ORDER"), "0");
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SERL_COUNTER"), "0");
    }
    std::vector<production::OrderLine> lines{newLine()};
    QString error;
    EXPECT_FALSE(production::fnSaveOrderLines(db(), lines, "TESTER", &error)) << "outside a transaction";

    // No serial to be had: the save fails instead of storing the line under 0.
    ASSERT_TRUE(exec("DROP TABLE MK_SERL_COUNTER"));
    EXPECT_FALSE(save(lines, &error));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAY_ORDER"), "0");
}

} // namespace
} // namespace productiontest

// The order-line writer: numbering inside the save, the stored row compared with what was read,
// values held to the strict parsers and the column sizes, the save's scratch rows, work times.
#include "production/orders/order_store.h"
#include "production/production_fixture.h"

#include <algorithm>

#include "race_support.h"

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
// Three workstations saving new lines at once, each on its own connection and thread: every line
// takes a serial of its own inside its save, dense from 1 per date, machine and shift, and keeps
// its own values (no save lands on another's line). Cases: all on one machine and shift; each
// writer on its own machine, the shifts taking turns.
class OrderLineRace : public ProductionTest {
public:
    OrderLineRace() : ProductionTest(true) {}
};

TEST_F(OrderLineRace, NewLinesTakeSerialsOfTheirOwn)
{
    constexpr int kWriters = 3, kSaves = 8;
    struct Case {
        const char* what;
        bool ownMachine;
        QStringList serials; // per machine and shift: lines, distinct serials, lowest, highest
    };
    const Case cases[] = {
        {"one machine and shift", false, {"0001|D|24|24|1|24"}},
        {"a machine each, shifts by turns", true,
         {"0001|D|4|4|1|4", "0001|N|4|4|1|4", "0002|D|4|4|1|4", "0002|N|4|4|1|4", "0003|D|4|4|1|4", "0003|N|4|4|1|4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh day: no lines and no serials given (the counter never gives one twice).
        ASSERT_TRUE(exec("DELETE FROM MK_DAY_ORDER"));
        ASSERT_TRUE(exec("DELETE FROM MK_SERL_COUNTER"));
        const auto connections = racetest::fnWorkstations(kWriters, [this] { return shell().openWorkstation(); });
        std::vector<QStringList> taken(kWriters);
        const QStringList failures = racetest::fnRace(connections, kSaves, [&](db::DbSession& s, int w, int k) {
            std::vector<production::OrderLine> lines{
                newLine(c.ownMachine ? QStringLiteral("000%1").arg(w + 1) : QStringLiteral("0001"),
                        c.ownMachine && k % 2 ? QStringLiteral("N") : QStringLiteral("D"))};
            lines[0].lotNo = QStringLiteral("W%1-%2").arg(w).arg(k);
            if (!s.BeginTrans()) return QStringLiteral("not begun: ") + s.ErrorText();
            QString error;
            if (!production::fnSaveOrderLines(s, lines, QStringLiteral("W%1").arg(w), &error)) {
                s.RollbackTrans();
                return error;
            }
            if (!s.CommitTrans()) return QStringLiteral("not committed: ") + s.ErrorText();
            taken[std::size_t(w)] << QStringLiteral("%1|%2|%3|%4")
                                         .arg(lines[0].machCode, lines[0].dayGubun)
                                         .arg(lines[0].ordSerl)
                                         .arg(lines[0].lotNo);
            return QString();
        });
        EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
        QStringList saved;
        for (const QStringList& t : taken) saved += t;
        EXPECT_EQ(rows("SELECT MACH_CODE, DAY_GUBUN, COUNT(*), COUNT(DISTINCT ORD_SERL), MIN(ORD_SERL), MAX(ORD_SERL) "
                       "FROM MK_DAY_ORDER GROUP BY MACH_CODE, DAY_GUBUN ORDER BY MACH_CODE, DAY_GUBUN"),
                  c.serials);
        // Each save's line is stored under the serial it was given, with its own lot.
        saved.sort();
        EXPECT_EQ(rows("SELECT MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO FROM MK_DAY_ORDER ORDER BY LOT_NO"), [&] {
            QStringList byLot = saved;
            std::sort(byLot.begin(), byLot.end(), [](const QString& a, const QString& b) {
                return a.section('|', 3) < b.section('|', 3);
            });
            return byLot;
        }());
        EXPECT_EQ(saved.size(), kWriters * kSaves);
    }
}

} // namespace productiontest

// The fabric stock of a date over one combination and lot: the mill's rolls and a knitter's
// delivery in, a shipment out and back (one return stored positive by hand, one negative as a
// scan stores it), a processing slip out; sample fabric and a sample-use slip move nothing.
#include <tuple>

#include "data/money.h"
#include "fabric/fabric_fixture.h"
#include "fabric/stock/fabric_stock.h"

namespace {

class FabricStock : public fabrictest::FabricDb {
protected:
    void SetUp() override
    {
        FabricDb::SetUp();
        if (HasFatalFailure()) return;
        const QStringList setup{
            // a day order of each knitting day, and a sample line whose roll is no stock
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO) VALUES "
            "('2026/06/01', '0001', 'D', 1, '0101', 'P000000001', 1, 1, NULL), ('2026/06/02', '0001', 'D', 1, '0101', 'P000000001', 1, 1, ''), "
            "('2026/06/02', '0001', 'D', 2, '0101', 'P000000001', 1, 1, 'SMP-1')",
            "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, CHK_STATUS, CHULHA_STATUS) VALUES "
            "('2026/06/01', '0001', 1, 'D', '0001260601001', 'L1', 22.5, 'N', 'N'), "
            "('2026/06/02', '0001', 1, 'D', '0001260602001', 'L1', 20, 'N', 'N'), "
            "('2026/06/02', '0001', 2, 'D', '0001260602002', 'L1', 8, 'N', 'N')",
            "INSERT INTO MK_PROD_IPHA (IPHA_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, SUB_COM, PROD_PAPER_NO, LOT_NO, TOT_ROLLS, TOT_KG, SMP_NO) "
            "VALUES ('2026/06/02', '0101', 'P000000001', 1, 1, '0301', 'K1', 'L1', 1, 15, ''), "
            "('2026/06/02', '0101', 'P000000001', 1, 1, '0301', 'K2', 'L1', 1, 9, 'SMP-2')",
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, CHULHA_DATE, LOT_NO, "
            "TOT_ROLLS, TOT_KG, SMP_NO) VALUES ('2026/06', 'S1', '000001', 0, 'P000000001', '0101', 1, 1, 1, '2026/06/02', 'L1', 2, 30, NULL), "
            "('2026/06', 'R1', '000001', 0, 'P000000001', '0101', 1, 1, 1, '2026/06/03', 'L1', -1, 10, NULL), "
            "('2026/06', 'R1', '000002', 0, 'P000000001', '0101', 1, 1, 1, '2026/06/03', 'L1', -1, -5, NULL), "
            "('2026/06', 'S1', '000002', 0, 'P000000001', '0101', 1, 1, 1, '2026/06/03', 'L1', 1, 6, 'SMP-1')",
            "INSERT INTO MK_FAB_SALE_DET (SALE_DATE, PAPER_NO, IPT_CODE, SUB_COM, COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO, ROLL_CNT, TOT_KG) "
            "VALUES ('2026/06/03', '2026060301', '01', '0001', '0101', 'P000000001', 1, 1, 'L1', 1, 4.5)",
        };
        for (const QString& sql : setup) ASSERT_TRUE(exec(sql)) << sql << "\n" << lastError;
    }

    // The stock rows of `day`: key | before | in | returned | processed | shipped | stock, two
    // decimals; per combination the key in capitals (its texts are those of whichever line came first).
    QStringList stock(const QString& day, production::ProductionRows form = production::ProductionRows::PerLot)
    {
        const bool lots = form == production::ProductionRows::PerLot;
        const int keys = lots ? 5 : 4;
        QStringList out;
        const auto rs = connection->run((QStringLiteral("SELECT * FROM (") + fabric::fnFabricStockSql(form) + QStringLiteral(") S ORDER BY ")
                                         + (lots ? QStringLiteral("S.LOT_NO") : QStringLiteral("S.PO_NO")))
                                            .toStdString(),
                                        fabric::fnFabricStockParams(day));
        const db::ResultSet& r = rs.back();
        for (std::size_t i = 0; i < r.rowCount(); ++i) {
            QStringList f;
            for (int c = 0; c < keys; ++c) f << (lots ? r.text(i, c).trimmed() : r.text(i, c).trimmed().toUpper());
            data::Decimal sum(0);
            for (int c = keys; c < keys + 6; ++c) {
                const data::Decimal v = data::Decimal::parse(r.text(i, c)).value_or(data::Decimal(-999));
                f << v.text(2);
                // before + in + returned - processed - shipped
                if (c < keys + 5) sum = c < keys + 3 ? sum + v : sum - v;
            }
            EXPECT_EQ(sum.text(2), f.last()) << "the identity of " << day << ": " << f.join('|');
            out << f.join('|');
        }
        return out;
    }
};

TEST_F(FabricStock, MovesOfEachDayAndTheStockTheyLeave)
{
    const QString key = "0101|P000000001|1|1|L1|";
    const struct {
        const char* what;
        QString day;
        QStringList rows;
    } cases[] = {
        {"before any move", "2026/05/31", {}},
        {"the first roll", "2026/06/01", {key + "0.00|22.50|0.00|0.00|0.00|22.50"}},
        {"a roll and a delivery in, a shipment out; the samples not", "2026/06/02", {key + "22.50|35.00|0.00|0.00|30.00|27.50"}},
        {"both returns back whatever their sign, a slip out", "2026/06/03", {key + "27.50|0.00|15.00|4.50|0.00|38.00"}},
        {"a day without moves", "2026/06/04", {key + "38.00|0.00|0.00|0.00|0.00|38.00"}},
    };
    for (const auto& c : cases) EXPECT_EQ(stock(c.day), c.rows) << c.what;
}

// Per combination one row, each figure the sum of its lots': a second lot, knitted on a line
// whose PO is typed in small letters (its roll's lot in small letters with a trailing blank) and
// shipped under the lot as typed in capitals, is the same combination.
TEST_F(FabricStock, PerCombinationItsLotsAreOneRow)
{
    for (const char* sql : {
        "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO) VALUES "
        "('2026/06/02', '0001', 'D', 3, '0101', 'p000000001', 1, 1, '')",
        "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, CHK_STATUS, CHULHA_STATUS) VALUES "
        "('2026/06/02', '0001', 3, 'D', '0001260602003', 'l2 ', 10, 'N', 'N')",
        "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, CHULHA_DATE, LOT_NO, "
        "TOT_ROLLS, TOT_KG, SMP_NO) VALUES ('2026/06', 'S1', '000003', 0, 'P000000001', '0101', 1, 1, 1, '2026/06/03', 'L2', 1, 4, NULL)"})
        ASSERT_TRUE(exec(sql)) << sql << "\n" << lastError;
    const QString key = "0101|P000000001|1|1|";
    const struct {
        QString day;
        QStringList rows;
    } cases[] = {
        {"2026/06/01", {key + "0.00|22.50|0.00|0.00|0.00|22.50"}},
        // the second lot's 10 kg in
        {"2026/06/02", {key + "22.50|45.00|0.00|0.00|30.00|37.50"}},
        // 4 kg of it shipped
        {"2026/06/03", {key + "37.50|0.00|15.00|4.50|4.00|44.00"}},
    };
    for (const auto& c : cases) EXPECT_EQ(stock(c.day, production::ProductionRows::PerCombination), c.rows) << c.day.toStdString();
}

TEST_F(FabricStock, ASampleUseSlipMovesNothing)
{
    const QStringList before = stock("2026/06/03");
    ASSERT_TRUE(exec("INSERT INTO MK_FAB_CONV (CHANGE_DATE, PAPER_NO, P_COM_CODE, P_PO_NO, P_WS_SERL, P_NAME_NO, P_STEP, P_LOT_NO, "
                     "COM_CODE, PO_NO, SMP_NO, SERL, BODY_GUBUN, IPT_CODE, SUB_COM, ROLL_CNT, TOT_KG) VALUES ('2026/06/03', '2026060301', "
                     "'0101', 'P000000001', 1, 1, 1, 'L1', '0101', 'P000000001', 'SMP-1', 1, 'B', '01', '0001', 1, 7)"))
        << lastError;
    EXPECT_EQ(stock("2026/06/03"), before);
    EXPECT_EQ(stock("2026/06/04"), QStringList{"0101|P000000001|1|1|L1|38.00|0.00|0.00|0.00|0.00|38.00"});
}

} // namespace

namespace {

// The stock as the rooms hold it: ten rolls of 24 kg knitted, six inspected, four shipped and one
// of them back, one processed, one shipped a day later; a roll merged into an inspected one of
// another lot; a knitter's delivery of 50 kg, half of it shipped.
class FabricRoomStock : public fabrictest::FabricDb {
protected:
    void SetUp() override
    {
        FabricDb::SetUp();
        if (HasFatalFailure()) return;
        QStringList setup{
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO) VALUES "
            "('2026/06/01', '0001', 'D', 1, '0101', 'P000000001', 1, 1, '')",
            // M1 went into M2
            "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, CHK_STATUS, CHULHA_STATUS, NOTE, IPT_CODE) VALUES "
            "('2026/06/01', '0001', 1, 'D', 'M1', 'L2', 10, 'M', 'N', NULL, '02'), ('2026/06/01', '0001', 1, 'D', 'M2', 'L2', 15, 'N', 'N', 'M1', '02')",
            "INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, IPT_CODE) VALUES ('M2', '2026/06/02', '02')",
            "INSERT INTO MK_PROD_IPHA (IPHA_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, SUB_COM, PROD_PAPER_NO, LOT_NO, TOT_ROLLS, TOT_KG, SMP_NO) "
            "VALUES ('2026/06/02', '0101', 'P000000001', 1, 1, '0301', 'K1', 'L1', 2, 50, '')",
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUB_COM, IPT_CODE, "
            "CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG) VALUES "
            // the first line names a knitter that delivered nothing of the lot: the mill's rolls went
            "('2026/06', 'S1', '000001', 0, 'P000000001', '0101', 1, 1, 1, '0302', '01', '2026/06/03', 'L1', 4, 96), "
            "('2026/06', 'R1', '000001', 0, 'P000000001', '0101', 1, 1, 1, '0001', '01', '2026/06/04', 'L1', -1, -24), "
            "('2026/06', 'S1', '000002', 0, 'P000000001', '0101', 1, 1, 1, '0001', '01', '2026/06/05', 'L1', 1, 24), "
            "('2026/06', 'S1', '000003', 0, 'P000000001', '0101', 1, 1, 1, '0301', '', '2026/06/05', 'L1', 1, 25)",
            "INSERT INTO MK_FAB_SALE_DET (SALE_DATE, PAPER_NO, IPT_CODE, SUB_COM, COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO, ROLL_CNT, TOT_KG) "
            "VALUES ('2026/06/04', '2026060401', '01', '0001', '0101', 'P000000001', 1, 1, 'L1', 1, 24)",
        };
        // the mill's rolls on the mill's lines; the knitter's line carries none of them
        for (const auto& [book, paper, line, roll] : {std::tuple{"S1", "000001", 1, "R01"}, {"S1", "000001", 2, "R02"}, {"S1", "000001", 3, "R03"},
                                                     {"S1", "000001", 4, "R04"}, {"R1", "000001", 1, "R01"}, {"S1", "000002", 1, "R05"}})
            setup << rollRow("2026/06", book, paper, line, roll, "24");
        for (int i = 1; i <= 10; ++i) {
            const QString number = QString("R%1").arg(i, 2, 10, QChar('0'));
            setup << QString("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, CHK_STATUS, "
                             "CHULHA_STATUS, IPT_CODE) VALUES ('2026/06/01', '0001', 1, 'D', '%1', 'L1', 24, 'N', 'N', '01')")
                         .arg(number);
            // six inspected, one of them again later in another room
            if (i <= 6) setup << QString("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, IPT_CODE) VALUES ('%1', '2026/06/02', '01')").arg(number);
        }
        setup << "INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, IPT_CODE) VALUES ('R06', '2026/06/09', '03')";
        for (const QString& sql : setup) ASSERT_TRUE(exec(sql)) << sql << "\n" << lastError;
    }

    // lot|room|knitter|floor rolls/kg|inspected|received|stock, rows of any stock; the kilograms
    // checked against the plain stock of the same day
    QStringList stock(const QString& day)
    {
        QStringList out;
        const auto rs = connection->run((QStringLiteral("SELECT * FROM (") + fabric::fnFabricRoomStockSql(connection->isServer())
                                         + QStringLiteral(") S WHERE S.STOCK_ROLLS <> 0 OR S.STOCK_KG <> 0"))
                                            .toStdString(),
                                        fabric::fnFabricRoomStockParams(day));
        const db::ResultSet& r = rs.back();
        data::Decimal total(0);
        for (std::size_t i = 0; i < r.rowCount(); ++i) {
            QStringList f{r.text(i, 4).trimmed(), r.text(i, 5).trimmed(), r.text(i, 6).trimmed()};
            for (int c = 7; c < 15; c += 2)
                f << r.text(i, c).trimmed() + "/" + data::Decimal::parse(r.text(i, c + 1)).value_or(data::Decimal(-999)).text(0);
            total = total + data::Decimal::parse(r.text(i, 14)).value_or(data::Decimal(-999));
            out << f.join('|');
        }
        const auto plain = connection->run(("SELECT SUM(S.STOCK_KG) FROM (" + fabric::fnFabricStockSql() + ") S").toStdString(),
                                           fabric::fnFabricStockParams(day));
        EXPECT_EQ(data::Decimal::parse(plain.back().text(0, 0)).value_or(data::Decimal(0)).text(0), total.text(0)) << "the kg total of " << day;
        out.sort();
        return out;
    }
};

TEST_F(FabricRoomStock, RollsAndKilogramsByRoomAndKnitter)
{
    const struct {
        const char* what;
        QString day;
        QStringList rows;
    } cases[] = {
        {"before any roll", "2026/05/31", {}},
        {"all on the floor, the merged roll in the one it went into", "2026/06/01", {"L1||0001|10/240|0/0|0/0|10/240", "L2||0001|1/25|0/0|0/0|1/25"}},
        {"six inspected into room 01, a knitter's delivery", "2026/06/02",
         {"L1||0001|4/96|0/0|0/0|4/96", "L1||0301|0/0|0/0|2/50|2/50", "L1|01|0001|0/0|6/144|0/0|6/144", "L2|02|0001|0/0|1/25|0/0|1/25"}},
        {"four shipped from the room", "2026/06/03",
         {"L1||0001|4/96|0/0|0/0|4/96", "L1||0301|0/0|0/0|2/50|2/50", "L1|01|0001|0/0|2/48|0/0|2/48", "L2|02|0001|0/0|1/25|0/0|1/25"}},
        {"one back whatever its sign, one processed: 6 rolls and 144 kg of the mill's", "2026/06/04",
         {"L1||0001|4/96|0/0|0/0|4/96", "L1||0301|0/0|0/0|2/50|2/50", "L1|01|0001|0/0|2/48|0/0|2/48", "L2|02|0001|0/0|1/25|0/0|1/25"}},
        {"the roll shipped the day after, one of the knitter's", "2026/06/05",
         {"L1||0001|4/96|0/0|0/0|4/96", "L1||0301|0/0|0/0|1/25|1/25", "L1|01|0001|0/0|1/24|0/0|1/24", "L2|02|0001|0/0|1/25|0/0|1/25"}},
        {"a roll inspected again in another room lies in that room, the rest of room 01 gone", "2026/06/09",
         {"L1||0001|4/96|0/0|0/0|4/96", "L1||0301|0/0|0/0|1/25|1/25", "L1|03|0001|0/0|1/24|0/0|1/24", "L2|02|0001|0/0|1/25|0/0|1/25"}},
    };
    for (const auto& c : cases) {
        QStringList want = c.rows;
        want.sort();
        EXPECT_EQ(stock(c.day), want) << c.what;
    }
}

// A roll entered for room 01 but inspected in 02, and inspected again in 03 after the day; the
// roll M2 (holding merged M1) inspected again in 04.
TEST_F(FabricRoomStock, AnInspectedRollLiesInTheRoomOfItsLastInspection)
{
    for (const QString& sql : {QString("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, CHK_STATUS, "
                                       "CHULHA_STATUS, IPT_CODE) VALUES ('2026/06/01', '0001', 1, 'D', 'X01', 'L3', 30, 'N', 'N', '01')"),
                               QString("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, IPT_CODE) VALUES ('X01', '2026/06/02', '02')"),
                               QString("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, IPT_CODE) VALUES ('X01', '2026/06/06', '03')"),
                               QString("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, IPT_CODE) VALUES ('M2', '2026/06/07', '04')")})
        ASSERT_TRUE(exec(sql)) << sql << "\n" << lastError;
    const QStringList rest{"L1||0001|4/96|0/0|0/0|4/96", "L1||0301|0/0|0/0|1/25|1/25", "L1|01|0001|0/0|1/24|0/0|1/24"};
    const struct {
        const char* what;
        QString day;
        QStringList rows;
    } cases[] = {
        {"on the floor before its inspection", "2026/06/01",
         {"L1||0001|10/240|0/0|0/0|10/240", "L2||0001|1/25|0/0|0/0|1/25", "L3||0001|1/30|0/0|0/0|1/30"}},
        {"in the inspection's room, not the one it names", "2026/06/05", rest + QStringList{"L2|02|0001|0/0|1/25|0/0|1/25", "L3|02|0001|0/0|1/30|0/0|1/30"}},
        {"inspected again: in the new room from that day", "2026/06/06", rest + QStringList{"L2|02|0001|0/0|1/25|0/0|1/25", "L3|03|0001|0/0|1/30|0/0|1/30"}},
        {"a roll with a merged one moves with its kilograms", "2026/06/07", rest + QStringList{"L2|04|0001|0/0|1/25|0/0|1/25", "L3|03|0001|0/0|1/30|0/0|1/30"}},
    };
    for (const auto& c : cases) {
        QStringList want = c.rows;
        want.sort();
        EXPECT_EQ(stock(c.day), want) << c.what;
    }
}

// Texts that differ only in case are one lot and one room to the mill's collation, on either
// backend: rolls of lot "L4" and "l4" in room "0A" and "0a" make one row each way (the server
// groups the rolls by their bytes before their lines are joined).
TEST_F(FabricRoomStock, LotsAndRoomsDifferingOnlyInCaseMakeOneRow)
{
    QStringList setup;
    for (const auto& [roll, lot, room] : {std::tuple{"Y01", "L4", ""}, {"Y02", "l4", ""}, {"Y03", "L4", "0A"}, {"Y04", "l4", "0a"}}) {
        setup << QString("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, CHK_STATUS, CHULHA_STATUS) "
                         "VALUES ('2026/06/01', '0001', 1, 'D', '%1', '%2', 20, 'N', 'N')")
                     .arg(roll, lot);
        if (*room) setup << QString("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, IPT_CODE) VALUES ('%1', '2026/06/02', '%2')").arg(roll, room);
    }
    for (const QString& sql : setup) ASSERT_TRUE(exec(sql)) << sql << "\n" << lastError;
    QStringList lot4;
    for (const QString& row : stock("2026/06/02"))
        if (row.startsWith("L4", Qt::CaseInsensitive)) lot4 << row.toUpper();
    QStringList want{"L4||0001|2/40|0/0|0/0|2/40", "L4|0A|0001|0/0|2/40|0/0|2/40"};
    lot4.sort();
    want.sort();
    EXPECT_EQ(lot4, want);
}

// Rolls of one line whose lot or room differ only in case or trailing blanks are summed apart by
// their bytes on the server until the last grouping, which brings them together: one row each.
TEST_F(FabricRoomStock, VariantsOfALotOrRoomMeetInTheLastGrouping)
{
    const struct {
        const char* what;
        const char* lot[2];
        const char* room[2];
        const char* want;
    } cases[] = {
        {"lots in case, on the floor", {"L6", "l6"}, {"", ""}, "L6||0001|2/40|0/0|0/0|2/40"},
        {"lots with a trailing blank, on the floor", {"L6", "L6 "}, {"", ""}, "L6||0001|2/40|0/0|0/0|2/40"},
        {"rooms in case", {"L6", "L6"}, {"0B", "0b"}, "L6|0B|0001|0/0|2/40|0/0|2/40"},
        {"lot and room in case at once", {"l6", "L6"}, {"0b", "0B"}, "L6|0B|0001|0/0|2/40|0/0|2/40"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(exec("DELETE FROM MK_CHECK WHERE ROLL_NUM LIKE 'V%'")) << lastError;
        ASSERT_TRUE(exec("DELETE FROM MK_DAYMAKE WHERE ROLL_NUM LIKE 'V%'")) << lastError;
        for (int i = 0; i < 2; ++i) {
            const QString roll = QString("V%1").arg(i);
            ASSERT_TRUE(exec(QString("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, CHK_STATUS, "
                                     "CHULHA_STATUS) VALUES ('2026/06/01', '0001', 1, 'D', '%1', '%2', 20, 'N', 'N')")
                                 .arg(roll, c.lot[i])))
                << lastError;
            if (*c.room[i]) {
                ASSERT_TRUE(exec(QString("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, IPT_CODE) VALUES ('%1', '2026/06/02', '%2')").arg(roll, c.room[i])))
                    << lastError;
            }
        }
        QStringList lot6;
        for (const QString& row : stock("2026/06/02"))
            if (row.startsWith("L6", Qt::CaseInsensitive)) lot6 << row.toUpper();
        EXPECT_EQ(lot6, QStringList{c.want}) << c.what;
    }
}

// A roll meets its line in the mill's collation whatever the case of the key it was entered
// with (a join of the roll groups to their lines by the keys' bytes, quicker on a server, would
// lose it). Z01 names its line's shift "d", Z02 the line as it stands: one row.
TEST_F(FabricRoomStock, RollsMeetTheirLineWhateverTheCaseOfItsKey)
{
    ASSERT_TRUE(exec("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, CHK_STATUS, CHULHA_STATUS) VALUES "
                     "('2026/06/01', '0001', 1, 'd', 'Z01', 'L5', 20, 'N', 'N'), ('2026/06/01', '0001', 1, 'D', 'Z02', 'L5', 30, 'N', 'N')"))
        << lastError;
    QStringList lot5;
    for (const QString& row : stock("2026/06/01"))
        if (row.startsWith("L5", Qt::CaseInsensitive)) lot5 << row.toUpper();
    EXPECT_EQ(lot5, QStringList{"L5||0001|2/50|0/0|0/0|2/50"});
}

} // namespace

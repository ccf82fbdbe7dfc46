// The yarn on the floors at the end of a day on a small floor: 100 kg of Y1 issued to machine 0001
// (section 01) for P1's combination 1, which takes Y1 at 60 % and Y2 at 40 %; 8 kg back under
// 0001 and 5 kg under 0003 (section 02); a 40 kg roll of the combination and a sample line's 5 kg roll
// on 0002 taking its yarn by the sample's pattern; counts before, on the day before and after the day asked.
#include "production/floor_stock/floor_yarn.h"
#include "production/production_fixture.h"
#include "db/result_set.h"

namespace productiontest {
namespace {

class FloorYarn : public ProductionTest {
protected:
    void SetUp() override
    {
        for (const char* sql : {
                 "INSERT INTO TSL15 (CODE, SNAME) VALUES ('0002', 'AAA')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0002', 'P1', 'ST-1')",
                 "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL) VALUES ('P1', '0002', 1)",
                 "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES "
                 "('P1', '0002', 1, 1, 'Y1', 60), ('P1', '0002', 1, 1, 'Y2', 40), ('P1', '0002', 1, 2, 'Y1', 100)",
                 "INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
                 "('I1', '2026/12/10', 'P1', '0002', '1', 1, '0001')",
                 "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, WEIGHT, CG_CODE, BL_CODE) "
                 "VALUES ('I1', '2026/12/10', 'P1', '0002', '0001', 'Y1', 'L1', 100, '01', 'A01')",
                 "INSERT INTO MK_JANSA (PAPER_NO, IPGO_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
                 "('J1', '2026/12/12', 'P1', '0002', 1, 1, '0001'), ('J2', '2026/12/12', 'P1', '0002', 1, 1, '0003'), "
                 "('J3', '2026/12/15', 'P1', '0002', 1, 1, '0001')",
                 "INSERT INTO MK_JANSA_CONTENT (BARCODE, PAPER_NO, IPGO_DATE, YI_PAPER_NO, MACH_CODE, OUT_DATE, YARN_CODE, LOT_NO, YARN_KG) "
                 "VALUES ('B1', 'J1', '2026/12/12', 'I1', '0001', '2026/12/10', 'Y1', 'L1', 8), "
                 "('B2', 'J2', '2026/12/12', 'I1', '0001', '2026/12/10', 'Y1', 'L1', 5), "
                 "('B3', 'J3', '2026/12/15', 'I1', '0001', '2026/12/10', 'Y1', 'L1', 30)",
                 "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, "
                 "BODY_GUBUN, ORDER_KG, ROLL_CNT) VALUES ('2026/12/11', '0001', 'D', 1, '0002', 'P1', 1, 1, '', '', 100, 5)",
                 "INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, REAL_KG, BAD_KG, MANAGER) "
                 "VALUES ('R1', '2026/12/11', '0001', 'D', 1, 'L1', 40, 40, 0, 'W1')",
                 // a sample line on 0002 takes its yarn by the sample's pattern
                 "INSERT INTO SMP_PATTERN_SUB (SMP_NO, BODY_GUBUN, SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES ('SM1', 'B', 1, 1, 'Y3', 100)",
                 "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, "
                 "BODY_GUBUN, ORDER_KG, ROLL_CNT) VALUES ('2026/12/11', '0002', 'D', 1, '0002', NULL, 1, 1, 'SM1', 'B', 10, 1)",
                 "INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, REAL_KG, BAD_KG, MANAGER) "
                 "VALUES ('R2', '2026/12/11', '0002', 'D', 1, 'L5', 5, 5, 0, 'W1')",
                 "INSERT INTO MK_REAL_FAC (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, SUB_COM, FT_CODE, MAKE_COM, LOT_NO, BRAND, "
                 "JUNG_KG, JUNG_BOX, YARN_KG, YARN_BOX) VALUES "
                 "('2026/12/01', '0002', 'P1', '1', 'Y1', '0001', '01', '0101', 'L1', 'H', 90, 4, 0, 0), "
                 "('2026/12/13', '0002', 'P1', '1', 'Y1', '0001', '01', '0101', 'L1', 'H', 45, 2, 22, 1), "
                 "('2026/12/15', '0002', 'P1', '1', 'Y1', '0001', '01', '0101', 'L1', 'H', 10, 1, 0, 0)",
             })
            ASSERT_TRUE(exec(sql)) << sql;
    }

    // section|yarn|lot|issued|back|knitted|stock|count|count date
    QStringList floor(const char* date, const char* section)
    {
        const production::FloorYarnStatement st = production::fnFloorYarnSql(date, section);
        QStringList out;
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(st.sql.toStdString(), st.params))
            for (std::size_t r = 0; r < rs.rowCount(); ++r) {
                QStringList f;
                for (int c : {0, 4, 5}) f << rs.text(r, c);
                for (int c = 6; c <= 10; ++c) f << QString::number(rs.text(r, c).toDouble(), 'f', 1);
                f << rs.text(r, 11);
                EXPECT_EQ(rs.text(r, 3), "1");
                out << f.join('|');
            }
        return out;
    }
};

TEST_F(FloorYarn, IssuedLessReturnedLessKnittedBesideTheLastCount)
{
    struct Case {
        const char *date, *section;
        QStringList rows;
    };
    const Case cases[] = {
        // the day: 100 - 8 - 40 x 60 %; the 40 % yarn knitted without an issue; the return under 0003
        // counts in section 02; the count of the day before beside it, the later one not
        {"2026/12/14", "",
         {"01|Y3|L5|0.0|0.0|5.0|-5.0|0.0|", "01|Y1|L1|100.0|8.0|24.0|68.0|67.0|2026/12/13", "01|Y2|L1|0.0|0.0|16.0|-16.0|0.0|",
          "02|Y1|L1|0.0|5.0|0.0|-5.0|0.0|"}},
        {"2026/12/14", "01", {"01|Y3|L5|0.0|0.0|5.0|-5.0|0.0|", "01|Y1|L1|100.0|8.0|24.0|68.0|67.0|2026/12/13", "01|Y2|L1|0.0|0.0|16.0|-16.0|0.0|"}},
        {"2026/12/14", "02", {"02|Y1|L1|0.0|5.0|0.0|-5.0|0.0|"}},
        // before the roll and the returns: all still there, the first count beside it
        {"2026/12/10", "01", {"01|Y1|L1|100.0|0.0|0.0|100.0|90.0|2026/12/01"}},
        {"2026/12/09", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(floor(c.date, c.section), c.rows) << c.date << " section " << c.section;
}

// The same combination knitted again the next day and the machine's other combination (Y1 at 100 %)
// on the night shift: each combination's rolls of both days at its own shares.
TEST_F(FloorYarn, KnittedOverDaysAtEachCombinationsShares)
{
    for (const char* sql : {
             "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, "
             "BODY_GUBUN, ORDER_KG, ROLL_CNT) VALUES ('2026/12/12', '0001', 'D', 1, '0002', 'P1', 1, 1, '', '', 100, 5), "
             "('2026/12/12', '0001', 'N', 1, '0002', 'P1', 1, 2, '', '', 100, 5)",
             "INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, REAL_KG, BAD_KG, MANAGER) "
             "VALUES ('R3', '2026/12/12', '0001', 'D', 1, 'L1', 10, 10, 0, 'W1'), ('R4', '2026/12/12', '0001', 'N', 1, 'L1', 12, 12, 0, 'W1'), "
             "('R5', '2026/12/12', '0001', 'N', 1, 'L1', 8, 8, 0, 'W1')",
         })
        ASSERT_TRUE(exec(sql)) << sql;
    // Y1: (40 + 10) x 60 % + 20 x 100 %; Y2: (40 + 10) x 40 %
    EXPECT_EQ(floor("2026/12/14", "01"), (QStringList{"01|Y3|L5|0.0|0.0|5.0|-5.0|0.0|", "01|Y1|L1|100.0|8.0|50.0|42.0|67.0|2026/12/13",
                                                      "01|Y2|L1|0.0|0.0|20.0|-20.0|0.0|"}));
    // the day before the second day's rolls: the first day's only
    EXPECT_EQ(floor("2026/12/11", "01"), (QStringList{"01|Y3|L5|0.0|0.0|5.0|-5.0|0.0|", "01|Y1|L1|100.0|0.0|24.0|76.0|90.0|2026/12/01",
                                                      "01|Y2|L1|0.0|0.0|16.0|-16.0|0.0|"}));
}

} // namespace
} // namespace productiontest

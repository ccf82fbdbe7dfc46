// The sources of the work schedule reports on a small schedule: two machines of section 01 over
// two days, a changeover and a sample run on the first, a maintenance of 120 minutes and a stop of
// 36 in the first machine's night, a stop of 66 in the second's day after.
#include "finance/reports/report_golden.h"
#include "production/production_fixture.h"
#include "reports/production/schedule/schedule_reports.h"

namespace productiontest {
namespace {

// Each test gets a fresh object, so the constructor's schedule is there before the first line of a
// test body, while the knitting is added only by the tests that call knitting(). The queries then
// go through rows(), whose fields are joined by a bar; a value with a bar in it would shift the
// columns the tests split out.
class ScheduleReports : public ProductionTest {
public:
    // The rows are inserted from the constructor, so the base class must have its database ready
    // when its own constructor ends. Section 01 gets department 1 and section 02 department 2,
    // which the department filters rely on. Only machine 0001 is given the group G1; K002
    // therefore comes out with an empty group when machines are listed by group.
    ScheduleReports()
    {
        // SERL counts within a job kind: 0001 has both an R row and a J row numbered 1 on the
        // 14th. JOB_GUBUN R, S and J come back as blocks 1, 2 and 3 of the day's schedule. In the
        // J rows PO_NO1 carries the shift, N or D, and not an order.
        const char* const setup[] = {
            "UPDATE MK_FACTORY SET DEPT_CODE = '1' WHERE FT_CODE = '01'",
            "UPDATE MK_FACTORY SET DEPT_CODE = '2' WHERE FT_CODE = '02'",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('G1', '싱글', 1)",
            "UPDATE MK_MACHINE SET TG_CODE = 'G1' WHERE MACH_CODE = '0001'",
            "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '30', '00', '정비'), ('30', '30', '10', '원사대기')",
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX) VALUES ('E1', '김영업', '0'), ('E2', '박생산', '0')",
            "INSERT INTO MK_WORKSHEET (COM_CODE, PO_NO, WS_SERL, WS_NAME) VALUES ('0101', 'P1', '1', 'CVC 30s'), ('0101', 'P2', '1', 'TC 20s')",
            "INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN, PO_NO1, COM_CODE1, WS_SERL1, LOT_NO1, CHIM_SU1, PO_NO2, "
            "COM_CODE2, WS_SERL2, LOT_NO2, CHIM_SU2, EMP_SALES, EMP_PROD, NOTE2) VALUES "
            "('2026/12/14', '0001', 1, 'R', 'P1', '0101', '1', 'L1', 24, 'P2', '0101', '1', 'L2', 28, 'E1', 'E2', '교체')",
            "INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN, SMP_ORIGINAL, LOT_NO, MAKE_KG) VALUES "
            "('2026/12/14', '0002', 1, 'S', 'SM26.0001', 'SL1', 12.5)",
            "INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN, PO_NO1, STOP_CODE, STOP_TIME, NOTE3) VALUES "
            "('2026/12/14', '0001', 1, 'J', 'N', '00', 120, '월정비'), ('2026/12/14', '0001', 2, 'J', 'N', '10', 36, ''), "
            "('2026/12/15', '0002', 1, 'J', 'D', '10', 66, '원사 없음')",
        };
        // GoogleTest's ASSERT macros return from the function and cannot stand in a constructor,
        // so a failing statement is reported by EXPECT and the remaining ones still run.
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    }
    // The knitting of the two machines: K001's night of the 14th, 24.50 kg in 3 cuts of a fabric
    // without a target of its own (the group's 250 kg and 500,000 dong stand), at 1,000 dong a kg;
    // K002's day of the 15th, 276 kg in 12 cuts against its fabric's day target of 300 kg, no price.
    void knitting()
    {
        // P1's fabric, 01/011 with 24 needles, has no MK_TEXTILE_INFO row, which is what makes its
        // target fall back to the group's 250 kg. P2's fabric has one, with different day and
        // night figures, so a mix-up of shifts would show as 320 in place of 300. P2 has no
        // MK_WS_STYLE row, hence its amount of 0.
        const char* const setup[] = {
            "UPDATE MK_TEXTILE_GROUP SET STD_QTY = 250, STD_AMT = 500000 WHERE TG_CODE = 'G1'",
            "UPDATE MK_WORKSHEET SET TG_CODE = 'G1', TF_CODE = '01', TFS_CODE = '011', YARN_GUBUN = 'CM', CHIM_CNT = 24 WHERE PO_NO = 'P1'",
            "UPDATE MK_WORKSHEET SET TG_CODE = 'G1', TF_CODE = '02', TFS_CODE = '021', YARN_GUBUN = 'CM', CHIM_CNT = 28 WHERE PO_NO = 'P2'",
            "INSERT INTO MK_TEXTILE_INFO (TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, CHIM_CNT, RPM, CNT, ROLL_KG, CHG_RATE, DAY_ORDER_KG, "
            "NIGHT_ORDER_KG) VALUES ('G1', '02', '021', 'CM', 28, 20, 1000, 23, 90, 300, 320)",
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, UNIT_PRICE, VND_PRICE) VALUES ('P1', '0101', 1, 1, 0, 1000)",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, TG_CODE, TGT_RPM, "
            "ROLL_KG) VALUES ('2026/12/14', '0001', 'N', 1, '0101', 'P1', 1, 1, 'G1', 24, 8), "
            "('2026/12/15', '0002', 'D', 1, '0101', 'P2', 1, 1, 'G1', 20, 23)",
        };
        // The order lines must name the same date, machine, shift and serial as the rolls below,
        // since the set cut weight and speed the adjustments report, 8 kg at 24 for K001, stand on
        // those lines.
        for (const char* sql : setup) ASSERT_TRUE(exec(QString::fromUtf8(sql))) << sql;
        // Weight first, then speed. The cuts average 24.5 / 3 = 8.17 kg and (22 + 23 + 24) / 3 =
        // 23 turns, both different from the order line's 8 and 24, so made and set values cannot
        // be confused.
        const char* const k001[][2] = {{"8.10", "22"}, {"8.20", "23"}, {"8.20", "24"}};
        // The pair is swapped in arg() because RPM stands before WEIGHT in the column list. The
        // weights stay text, so the SQL gets 8.10 as written and no floating-point form of it.
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(exec(QString("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, RPM, WEIGHT) "
                                     "VALUES ('2026/12/14', '0001', 1, 'N', 'A%1', 'L1', %2, %3)")
                                 .arg(i)
                                 .arg(k001[i][1], k001[i][0])));
        // Twelve equal rolls of 23 kg give 276 kg, 24 short of the day target of 300, which is 92
        // %. Cut weight and speed match the order line exactly, the counterpart to K001.
        for (int i = 0; i < 12; ++i)
            ASSERT_TRUE(exec(QString("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, RPM, WEIGHT) "
                                     "VALUES ('2026/12/15', '0002', 1, 'D', 'B%1', 'L2', 20, 23)")
                                 .arg(i)));
    }
};

// An empty work kind returns the three blocks, '1' leaves out the sample run and '2' returns the
// sample run alone. Section and department narrow that further, down to no rows for section 02 or
// department 2.
TEST_F(ScheduleReports, TheDaysScheduleByWorkKindAndMachines)
{
    struct Case {
        const char* args; // date, work kind, section, department
        // Needle counts that do not apply arrive as 0, so a sample or a stop reads 0>0, while its
        // missing lots leave a bare > sign. A stop without a note keeps the blank before it at the
        // end of the text.
        QStringList rows; // block|machine|before|after|lots|needles|sign-offs|sample|stop
    };
    const Case cases[] = {
        {"'2026/12/14', '', '', ''",
         {"1|K001|CVC 30s|TC 20s|L1>L2|24>28|김영업,박생산||", "2|K002|||>|0>0||SM26.0001 SL1 12.5|",
          "3|K001|||>|0>0|||정비 N 120 월정비", "3|K001|||>|0>0|||원사대기 N 36 "}},
        {"'2026/12/14', '1', '01', ''",
         {"1|K001|CVC 30s|TC 20s|L1>L2|24>28|김영업,박생산||", "3|K001|||>|0>0|||정비 N 120 월정비",
          "3|K001|||>|0>0|||원사대기 N 36 "}},
        {"'2026/12/14', '2', '', '1'", {"2|K002|||>|0>0||SM26.0001 SL1 12.5|"}},
        {"'2026/12/14', '', '02', ''", {}},
        {"'2026/12/14', '', '', '2'", {}},
        {"'2026/12/15', '1', '', ''", {"3|K002|||>|0>0|||원사대기 D 66 원사 없음"}},
    };
    // The 24 returned columns are reduced to the nine compared here by their position, so a column
    // added or moved in the procedure's result means changing these indexes too.
    for (const Case& c : cases) {
        QStringList got;
        for (const QString& row : rows(QStringLiteral("EXEC KNTQ0930_SCHEDULE_DAY ") + c.args)) {
            const QStringList f = row.split('|');
            // BLOCK FT_CODE FT_NAME MACH_CODE MACH_NAME SERL WS_NAME1 WS_NAME2 LOT_NO1 LOT_NO2 CHIM_SU1 CHIM_SU2 EMP_SALES EMP_PROD
            // EMP_MASTER WORKER_PROD SMP_NO LOT_NO MAKE_KG STOP_CODE STOP_NAME SHIFT STOP_TIME NOTE
            const QString sample = f.value(16).isEmpty() ? QString() : f.mid(16, 3).join(' ');
            // The stop columns are read for block 3 only; whatever a changeover or sample row
            // holds there, its note included, is not compared.
            const QString stop = f.value(0) == "3" ? QStringList{f.value(20), f.value(21), f.value(22), f.value(23)}.join(' ') : QString();
            QStringList signOffs;
            // Empty sign-offs are skipped, so the text shows who signed but not which of the four
            // columns the name came from.
            for (int i = 12; i < 16; ++i)
                if (!f.value(i).isEmpty()) signOffs << f.value(i);
            got << QStringList{f.value(0), f.value(4), f.value(6), f.value(7), f.value(8) + '>' + f.value(9), f.value(10) + '>' + f.value(11),
                               signOffs.join(','), sample, stop}
                       .join('|');
        }
        EXPECT_EQ(got, c.rows) << c.args;
    }
}

// The ratio is the shift's minutes less the stops, over the shift's minutes. K001's night of 780
// with 120 + 36 stopped gives 624 / 780 = 80 %; K002's day of 660 with 66 stopped gives 90 %.
TEST_F(ScheduleReports, StopTimesAndTheOperationRatio)
{
    struct Case {
        const char* args; // date, period, kind, section, item, by item, department
        // Shift minutes and ratio stand on a machine's first row and are 0 on its next ones, so
        // adding up the column counts the shift once. Over a month or a year the 780 is still the
        // single night with a stop, not the nights of the whole period.
        QStringList rows; // GRP_KEY|GRP_NAME|MACH_CODE|MACH_NAME|STOP_CODE|STOP_NAME|STOP_MIN|SHIFT_MIN|RUN_RATE
    };
    // Kind '0' takes the maintenance code 00 alone, (780 - 120) / 780 = 84.6 %, kind '1' the other
    // stops, 744 / 780 = 95.4 %, and '2' both. By item '1' groups by textile group here, '0' by
    // section.
    const Case cases[] = {
        {"'2026/12/14', '0', '2', '', '', '0', ''",
         {"01|편직1과|0001|K001|00|정비|120|780|80", "01|편직1과|0001|K001|10|원사대기|36|0|0"}},
        {"'2026/12/20', '1', '0', '', '', '0', ''", {"01|편직1과|0001|K001|00|정비|120|780|84.6"}},
        {"'2026/12/20', '1', '1', '01', '', '0', ''",
         {"01|편직1과|0001|K001|10|원사대기|36|780|95.4", "01|편직1과|0002|K002|10|원사대기|66|660|90"}},
        {"'2026/06/01', '2', '2', '', 'G1', '1', ''",
         {"G1|싱글|0001|K001|00|정비|120|780|80", "G1|싱글|0001|K001|10|원사대기|36|0|0"}},
        {"'2026/12/15', '0', '2', '', '', '1', '1'", {"||0002|K002|10|원사대기|66|660|90"}},
        {"'2026/12/14', '0', '2', '', '', '0', '2'", {}},
        {"'2026/11/14', '1', '2', '', '', '0', ''", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(rows(QStringLiteral("EXEC KNTQ0930_STOP_TIME ") + c.args), c.rows) << c.args;
}

// Gaps are made less standard, and rates are made over standard: 24.5 kg against 250 is -225.5 and
// 9.8 %, 24,500 against 500,000 is -475,500 and 4.9 %.
TEST_F(ScheduleReports, AdjustmentsAgainstSettingsAndStandards)
{
    knitting();
    struct Case {
        const char* args; // date, group, section, work kind, customer, PO, by item, period, machines, kind, measure
        QStringList rows; // GRP_KEY|GRP_NAME|MACH_CODE|MACH_NAME|CUTS|MADE_KG|CUT_KG|SET_CUT_KG|RUN_RPM|SET_RPM|STD_KG|GAP_KG|QTY_RATE|
                          // MADE_AMT|STD_AMT|GAP_AMT|AMT_RATE
    };
    // By item runs the other way round than in the stop times: '0' groups by textile group, '1' by
    // section. The group is the machine's, so K002 has none although its order is of G1 and is
    // measured against G1's 500,000. Measure RPM drops the standards, leaving a gap equal to the
    // made 24.5 and rates of 0. Machines '0' adds the idle K003 with zeros.
    const Case cases[] = {
        {"'2026/12/14', '', '', '1', '', '', '1', '0', '1', '', 'BOTH'",
         {"01|편직1과|0001|K001|3|24.5|8.17|8|23|24|250|-225.5|9.8|24500|500000|-475500|4.9"}},
        {"'2026/12/15', '', '01', '1', '', '', '1', '0', '1', '', 'QTY'",
         {"01|편직1과|0002|K002|12|276|23|23|20|20|300|-24|92|0|500000|-500000|0"}},
        {"'2026/12/14', '', '', '1', '', '', '1', '0', '1', '', 'RPM'", {"01|편직1과|0001|K001|3|24.5|8.17|8|23|24|0|24.5|0|0|0|0|0"}},
        {"'2026/12/20', '', '', '1', '', '', '0', '1', '0', '', 'BOTH'",
         {"||0002|K002|12|276|23|23|20|20|300|-24|92|0|500000|-500000|0", "||0003|K003|0|0|0|0|0|0|0|0|0|0|0|0|0",
          "G1|싱글|0001|K001|3|24.5|8.17|8|23|24|250|-225.5|9.8|24500|500000|-475500|4.9"}},
        {"'2026/12/20', '', '', '2', '', '', '1', '1', '1', '', 'BOTH'", {}},
        {"'2026/06/01', '', '', '1', '', 'P2', '1', '2', '1', '', 'BOTH'",
         {"01|편직1과|0002|K002|12|276|23|23|20|20|300|-24|92|0|500000|-500000|0"}},
    };
    for (const Case& c : cases) EXPECT_EQ(rows(QStringLiteral("EXEC KNTQ0930_ADJUSTMENT ") + c.args), c.rows) << c.args;
}

// The texts are figures worked out in the tests above, such as 8.17 or 92.0, so a golden page
// renewed with wrong numbers still fails here.
TEST_F(ScheduleReports, GoldenPages)
{
    struct Case {
        const char* id;
        QStringList positions;
        const char* golden;
        QStringList texts; // also on the pages
    };
    const Case cases[] = {
        {"KNTQ0301_SCHEDULE", {"2026/12/14", "", "", ""}, "KNTQ0301_SCHEDULE", {"원단 변경", "샘플 작업", "CVC 30s → TC 20s", "120 분"}},
        {"KNTQ0301_SCHEDULE_6", {"2026/12/14", "0", "2", "", "", "0", ""}, "KNTQ0301_SCHEDULE_6", {"가동률 80.0 %"}},
        {"KNTQ0301_SCHEDULE_15", {"2026/12/14", "", "", "1", "", "", "1", "0", "1"}, "KNTQ0301_SCHEDULE_15", {"8.17", "23.0"}},
        {"KNTQ0301_SCHEDULE_23", {"2026/12/15", "", "", "1", "", "", "1", "0", "1", "15"}, "KNTQ0301_SCHEDULE_23", {"-24.00", "92.0"}},
        {"KNTQ0301_SCHEDULE_27", {"2026/12/14", "", "", "1", "", "", "1", "0", "1", "18"}, "KNTQ0301_SCHEDULE_27", {"24,500", "4.9"}},
        {"KNTQ0301_SCHEDULE_19", {"2026/12/15", "", "", "1", "", "", "0", "0", "0", "21"}, "KNTQ0301_SCHEDULE_19", {"K003", "싱글 계"}},
    };
    // Added once before the loop, as the adjustment pages need it; it writes no schedule or stop
    // rows.
    knitting();
    for (const Case& c : cases) {
        // Report parameters are numbered from 1, so the list index is moved up by one.
        QList<std::pair<int, QString>> values;
        for (int i = 0; i < c.positions.size(); ++i) values.push_back({i + 1, c.positions[i]});
        const QString pages = financetest::fnRenderGolden(c.id, values, {{"USER", "'홍길동'"}, {"STYLE", "''"}},
                                                          QStringLiteral("tests/reports/production/golden/") + c.golden);
        for (const QString& t : c.texts) EXPECT_TRUE(pages.contains(t)) << c.golden << ": " << t.toStdString();
    }
}

// The date is trimmed first; '0' keeps the day, '1' widens it to the first and last day of its
// month, '2' to those of its year.
TEST_F(ScheduleReports, ThePeriodOfADay)
{
    EXPECT_EQ(reports::fnSchedulePeriod(" 2026/12/14 ", "0"), std::pair(QString("2026/12/14"), QString("2026/12/14")));
    EXPECT_EQ(reports::fnSchedulePeriod("2026/12/14", "1"), std::pair(QString("2026/12/01"), QString("2026/12/31")));
    EXPECT_EQ(reports::fnSchedulePeriod("2026/12/14", "2"), std::pair(QString("2026/01/01"), QString("2026/12/31")));
}

// Machines named by numbers come in their number order (2 before 10), before those named with
// letters, which keep their text order: on the day's order sheet and section targets, the day's
// schedule and the stop times.
TEST_F(ScheduleReports, MachinesInNumberOrder)
{
    // Machine codes run against the names: by code the order would be 10, 2, 1, and by plain text
    // 10 would come before 2. The name ' 9' with its leading blank must still count as the number
    // 9.
    for (const char* sql :
         {"INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('0011', '10', '01', 'Y'), ('0012', '2', '01', 'Y'), "
          "('0013', '1', '01', 'Y'), ('0014', 'K01', '01', 'Y'), ('0015', ' 9', '01', 'Y')",
          "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO) VALUES "
          "('2026/12/14', '0011', 'D', 1, '0101', 'P1', 1, 1), ('2026/12/14', '0012', 'D', 1, '0101', 'P1', 1, 1), "
          "('2026/12/14', '0013', 'D', 1, '0101', 'P1', 1, 1), ('2026/12/14', '0014', 'D', 1, '0101', 'P1', 1, 1), "
          "('2026/12/14', '0015', 'D', 1, '0101', 'P1', 1, 1), ('2026/12/14', '0001', 'D', 1, '0101', 'P1', 1, 1), "
          "('2026/12/14', '0002', 'D', 1, '0101', 'P1', 1, 1)",
          "INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN, PO_NO1, STOP_CODE, STOP_TIME) VALUES "
          "('2026/12/14', '0011', 1, 'J', 'D', '10', 10), ('2026/12/14', '0012', 1, 'J', 'D', '10', 10), "
          "('2026/12/14', '0013', 1, 'J', 'D', '10', 10), ('2026/12/14', '0014', 1, 'J', 'D', '10', 10), "
          "('2026/12/14', '0015', 1, 'J', 'D', '10', 10)",
          "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, RPM, WEIGHT) VALUES "
          "('2026/12/14', '0011', 1, 'D', 'C1', 'L1', 20, 20), ('2026/12/14', '0012', 1, 'D', 'C2', 'L1', 20, 20), "
          "('2026/12/14', '0013', 1, 'D', 'C3', 'L1', 20, 20), ('2026/12/14', '0014', 1, 'D', 'C4', 'L1', 20, 20), "
          "('2026/12/14', '0015', 1, 'D', 'C5', 'L1', 20, 20), ('2026/12/14', '0001', 1, 'D', 'C6', 'L1', 20, 20)"})
        ASSERT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    // K002 appears only where it has something to list: it has an order line on the 14th but no
    // stop and no roll, so the stop times and the order progress leave it out.
    const struct {
        const char* call;
        int nameColumn;
        const char* machines; // in the rows' order, each once
    } cases[] = {
        {"EXEC KNTR0305 '2026/12/14', '01', ''", 3, "1,2,9,10,K001,K002,K01"},
        {"EXEC KNTQ0930_TARGETS '2026/12/14', '01', '3'", 3, "1,2,9,10,K001,K002,K01"},
        {"EXEC KNTQ0930_STOP_TIME '2026/12/14', '0', '2', '', '', '0', ''", 3, "1,2,9,10,K001,K01"},
        {"EXEC KNTQ0930_SCHEDULE_DAY '2026/12/14', '1', '01', ''", 4, "K001,1,2,9,10,K001,K01"},
        // sorted by the program: the adjustments of every machine of the section, the order progress
        {"EXEC KNTQ0930_ADJUSTMENT '2026/12/14', '', '01', '1', '', '', '1', '0', '0', '', 'BOTH'", 3, "1,2,9,10,K001,K002,K01"},
        {"EXEC KNTQ0930_ORDER_PROGRESS '2026/12/14', '', '01', '1', '', '', '2', '', '', 'D', ''", 3, "1,2,9,10,K001,K01"},
    };
    for (const auto& c : cases) {
        QStringList names;
        for (const QString& row : rows(QString::fromUtf8(c.call))) {
            const QString name = row.split('|').value(c.nameColumn).trimmed();
            // Only neighbouring repeats are merged, so a machine that returns later stays visible:
            // the day's schedule starts with K001 for its changeover block and names it again
            // among the stops.
            if (names.isEmpty() || names.back() != name) names << name;
        }
        EXPECT_EQ(names.join(','), QString::fromUtf8(c.machines)) << c.call;
    }
}

} // namespace
} // namespace productiontest

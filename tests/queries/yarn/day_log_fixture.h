#pragma once
// A shell over a small mill's day 2031/03/14 (D) for the requirement-log procedures and the day
// figures, in the real tables:
//  - customers "0002" AAA and "0003" BBB, buyers NIKE (B1) and PUMA (B2), the teams' sales people;
//  - style ST-A (P1, AAA, NIKE, made from 2031/03/01): fabrics JERSEY (worksheet 1) and RIB
//    (worksheet 2), both with combination 1. JERSEY's combination: yarns 10001 (60 %) and 10002
//    (40 %), two lots each; rounds ordered 03/01 (100 kg) and 03/20 (after D, 50 kg). RIB's:
//    10001 (70 %) with one lot and 10003 (30 %) never issued; rounds ordered 03/01 (40 kg), 03/02
//    cancelled on 03/10 (10 kg) and 03/02 cancelled on 03/20 (5 kg, so it still counts at D);
//  - style ST-B (P2, BBB, PUMA, ended 03/20, after D): FLEECE, 10002 (100 %), one lot, 10 kg;
//  - style ST-C (P3, AAA, ended 03/10): allocations, never shown at D;
//  - issues on 03/10, on D and on 03/15; floor returns on D and on 03/16;
//  - receipts on 03/05, on D (ST-A's last yarn code 10003 in two lots) and on 03/15; a supplier
//    return on D.
#include "db/registry.h"
#include "masters/masters_fixture.h"
#include "queries/yarn/requirement_logs/requirement_procedures.h"

namespace queriestest {

class DayLogs : public masterstest::MastersTest {
protected:
    void SetUp() override
    {
        // the real procedures, whatever a test of the grid put in their place before
        queries::registerRequirementLogProcedures(db::Registry::instance());
        for (const char* sql : {
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'AAA', 'Y', 'Y'), ('0003', 'BBB', 'Y', 'Y')",
                 "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE'), ('B2', 'PUMA')",
                 "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION, EMP_CODE) VALUES ('B1', 'D1', 'RUN', 'E1'), "
                 "('B2', 'D2', 'GOLF', 'E2')",
                 "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, TEAM_CODE) VALUES ('E1', 'KIM', '2021'), ('E2', 'LEE', '2022')",
                 "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '영업2팀', '3')",
                 "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '32', '1', 'R/W'), "
                 "('30', '32', '2', '선염')",
                 "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK, MILANGE, COLOR, ETC) VALUES "
                 "('10001', '1', 'MEL 30/1', 'MEL', '30', 'M-GREY', 'GREY', 'E-1'), "
                 "('10002', '2', 'CTN 20/1', 'CTN', '20', '', 'O''NAVY', ''), "
                 "('10003', '1', 'PE 75D', 'PE', '75', '', 'WHITE', '')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE, EMP_CODE, CUST_EMP, IS_OVER, OVER_DATE, "
                 "YARN_MEMO, IS_MAKE, MAKE_DATE) VALUES "
                 "('0002', 'P1', 'ST-A', 'B1', 'D1', 'E1', 'MR KIM', 'N', NULL, 'M-A', 'Y', '2031/03/01'), "
                 "('0003', 'P2', 'ST-B', 'B2', 'D2', NULL, 'MS LEE', 'Y', '2031/03/20', 'M-B', 'N', NULL), "
                 "('0002', 'P3', 'ST-C', 'B1', 'D1', 'E1', 'MR KIM', 'Y', '2031/03/10', '', 'N', NULL)",
                 "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('P1', '0002', 1, 'JERSEY'), "
                 "('P1', '0002', 2, 'RIB'), ('P2', '0003', 1, 'FLEECE'), ('P3', '0002', 1, 'PIQUE')",
                 "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('P1', '0002', 1, 1, 'BODY'), "
                 "('P1', '0002', 2, 1, 'CUFF'), ('P2', '0003', 1, 1, 'MAIN'), ('P3', '0002', 1, 1, 'MAIN')",
                 "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES "
                 "('P1', '0002', 1, 1, '10001', 60), ('P1', '0002', 1, 1, '10002', 40), ('P1', '0002', 2, 1, '10001', 70), "
                 "('P1', '0002', 2, 1, '10003', 30), ('P2', '0003', 1, 1, '10002', 100), ('P3', '0002', 1, 1, '10001', 100)",
                 "INSERT INTO MK_YARN (PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOSS_RATIO, LOSS_MAKE) VALUES "
                 "('P1', '0002', 1, '10001', 10, 0), ('P1', '0002', 1, '10002', 0, 0), ('P1', '0002', 2, '10001', 20, 0), "
                 "('P1', '0002', 2, '10003', 0, 0), ('P2', '0003', 1, '10002', 0, 0), ('P3', '0002', 1, '10001', 0, 0)",
                 "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, DELI_DATE, STATUS) VALUES "
                 "('P1', '0002', 1, 1, '2031/03/01', '2031/04/01', 'N'), ('P1', '0002', 1, 2, '2031/03/20', '2031/05/01', 'N'), "
                 "('P1', '0002', 2, 1, '2031/03/01', '2031/04/10', 'N'), ('P1', '0002', 2, 2, '2031/03/02', '2031/04/12', 'N'), "
                 "('P1', '0002', 2, 3, '2031/03/02', '2031/04/15', 'N'), ('P2', '0003', 1, 1, '2031/03/05', '2031/04/20', 'N'), "
                 "('P3', '0002', 1, 1, '2031/02/01', '2031/03/01', 'N')",
                 "INSERT INTO MK_WS_STYLE_STAT (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, STAT_DATE, STATUS) VALUES "
                 "('P1', '0002', 2, 2, 1, '2031/03/10', 'C'), ('P1', '0002', 2, 3, 1, '2031/03/20', 'C')",
                 "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG) VALUES "
                 "('P1', '0002', 1, 1, 1, '0001', 100), ('P1', '0002', 1, 1, 2, '0001', 50), ('P1', '0002', 2, 1, 1, '0001', 40), "
                 "('P1', '0002', 2, 1, 2, '0001', 10), ('P1', '0002', 2, 1, 3, '0001', 5), ('P2', '0003', 1, 1, 1, '0001', 10), "
                 "('P3', '0002', 1, 1, 1, '0001', 30)",
                 // the allocation log at the rounds' days rather than the day the rows were stored
                 "DELETE FROM MK_WS_CHANGE_SUB",
                 "INSERT INTO MK_WS_CHANGE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, DIFF_YARN, INS_DATE, CHANGE_DATE) "
                 "VALUES ('P1', '0002', 1, 1, 1, '0001', 100, '2031-03-01 09:00:00', '2031/03/01'), "
                 "('P1', '0002', 1, 1, 2, '0001', 50, '2031-03-20 09:00:00', '2031/03/20'), "
                 "('P1', '0002', 2, 1, 1, '0001', 40, '2031-03-01 09:00:00', '2031/03/01'), "
                 "('P1', '0002', 2, 1, 2, '0001', 10, '2031-03-02 09:00:00', '2031/03/02'), "
                 "('P1', '0002', 2, 1, 3, '0001', 5, '2031-03-02 09:00:00', '2031/03/02'), "
                 "('P2', '0003', 1, 1, 1, '0001', 10, '2031-03-05 09:00:00', '2031/03/05')",
                 "INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
                 "('I1', '2031/03/10', 'P1', '0002', '1', 1, 'M01'), ('I2', '2031/03/14', 'P1', '0002', '1', 1, 'M01'), "
                 "('I3', '2031/03/15', 'P1', '0002', '1', 1, 'M01'), ('I4', '2031/03/10', 'P1', '0002', '2', 1, 'M02'), "
                 "('I5', '2031/03/12', 'P2', '0003', '1', 1, 'M02')",
                 "INSERT INTO MK_JANSA (PAPER_NO, IPGO_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO) VALUES "
                 "('J1', '2031/03/14', 'P1', '0002', 1, 1), ('J2', '2031/03/16', 'P1', '0002', 1, 1)",
                 "INSERT INTO MK_JANSA_CONTENT (BARCODE, PAPER_NO, IPGO_DATE, YARN_CODE, LOT_NO, BRAND, YARN_KG) VALUES "
                 "('B1', 'J1', '2031/03/14', '10001', 'L1', 'BR', 1), ('B2', 'J2', '2031/03/16', '10002', 'L4', 'BR', 3)",
                 "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('H1', '2031/03/05', 'P1', '0002'), "
                 "('H2', '2031/03/14', 'P1', '0002'), ('H3', '2031/03/15', 'P1', '0002'), ('H4', '2031/03/06', 'P2', '0003')",
                 "INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE) VALUES ('T1', '2031/03/14', 'P1', '0002')",
                 "INSERT INTO MK_BANSONG_SUB (PAPER_NO, BANSONG_DATE, YARN_CODE, WS_SERL, LOT_NO, BRAND, YARN_KG) VALUES "
                 "('T1', '2031/03/14', '10001', 1, 'L1', 'BR', 2)",
             })
            ASSERT_TRUE(exec(sql)) << sql;
        // paper, date, machine, yarn, lot, kilograms
        const char* issues[][6] = {
            {"I1", "2031/03/10", "M01", "10001", "L1", "30"}, {"I1", "2031/03/10", "M01", "10001", "L2", "10"},
            {"I1", "2031/03/10", "M01", "10002", "L3", "20"}, {"I1", "2031/03/10", "M01", "10002", "L4", "5"},
            {"I2", "2031/03/14", "M01", "10001", "L1", "5"},  {"I2", "2031/03/14", "M01", "10002", "L3", "2"},
            {"I3", "2031/03/15", "M01", "10001", "L1", "100"}, {"I4", "2031/03/10", "M02", "10001", "L5", "20"},
            {"I5", "2031/03/12", "M02", "10002", "L6", "6"},
        };
        for (const auto& i : issues)
            ASSERT_TRUE(exec(QString("INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, "
                                     "BRAND, WEIGHT, CG_CODE, BL_CODE) SELECT PAPER_NO, OUT_DATE, PO_NO, COM_CODE, '%3', '%4', '%5', "
                                     "'BR', %6, '01', 'A-01' FROM MK_INPUT_PAPER WHERE PAPER_NO = '%1' AND OUT_DATE = '%2'")
                                 .arg(i[0], i[1], i[2], i[3], i[4], i[5])));
        // receipt, date, yarn, worksheet, lot, kilograms
        const char* receipts[][6] = {
            {"H1", "2031/03/05", "10001", "1", "L1", "50"}, {"H1", "2031/03/05", "10002", "1", "L3", "30"},
            {"H2", "2031/03/14", "10001", "1", "L2", "10"}, {"H2", "2031/03/14", "10003", "2", "R5", "8"},
            {"H2", "2031/03/14", "10003", "2", "R6", "4"},  {"H3", "2031/03/15", "10001", "1", "L1", "99"},
            {"H4", "2031/03/06", "10002", "1", "L6", "12"},
        };
        for (const auto& r : receipts)
            ASSERT_TRUE(exec(QString("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, BRAND, CG_CODE, "
                                     "BL_CODE, YARN_KG) VALUES ('%1', '%2', '%3', %4, '%5', 'BR', '01', 'A-01', %6)")
                                 .arg(r[0], r[1], r[2], r[3], r[4], r[5])));
    }
};

} // namespace queriestest

#pragma once
// A mill's day 2031/03/14 (D) for the production requirement log, in the real tables:
//  - customer "0002" AAA with buyers NIKE (B1, team 2021 by KIM) and PUMA (B2, team 2022 by LEE);
//    customer "0003" BBB;
//  - style ST-A (P1, AAA, NIKE, made from 03/01) with two worksheets: JERSEY (1; group T1,
//    structure F1/F11, yarn kind "CM30/SP", 24 needles, 30 inch, 180 g washed "W") of two
//    combinations, and RIB (2; group T2, 18 needles, 34 inch);
//  - JERSEY has three rounds (03/01 at $2.50, 03/05 at $3.00, 03/20 after D) whose memo has a
//    quote; its combination 1 BODY (loop lengths and tensions set) is the mill's, 60 + 40 kg in
//    the first two rounds, knitted in lots L1 (10 kg on D, 1 kg defects), L2 (20 kg on 03/10) and
//    L3 (30 kg on 03/12, 7 more on 03/15): order 100, remaining 40; its combination 2 COLLAR has
//    two knitters: the mill (30 kg, not knitted yet) and the subcontractor S01 (20 kg; lot R1
//    delivered 3 kg on 03/10, 5 kg on D, 9 kg on 03/16; a sample receipt beside it);
//    combination 3 DONE was closed ("Y") on 03/10;
//  - RIB's combination 1 CUFF (40 kg, 03/02) is on hold ("H") since 03/12;
//  - style ST-B (P2, AAA, PUMA, not made): FLEECE, 10 kg ordered 03/03, cancelled on 03/20
//    (after D, so still open);
//  - style ST-C (P3, BBB, NIKE): PIQUE, 10 kg ordered 03/15 (after D), cancelled on 03/10.
#include "queries/yarn/query_fixture.h"

namespace queriestest {

class ProductionLogDay : public QueryData {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(execEach({
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'AAA', 'Y', 'Y'), ('0003', 'BBB', 'Y', 'Y'), "
            "('S01', 'KNITCO', 'N', 'N')",
            "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE'), ('B2', 'PUMA')",
            "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION, EMP_CODE) VALUES ('B1', 'D1', 'RUN', 'E1'), "
            "('B2', 'D2', 'GOLF', 'E2')",
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, TEAM_CODE) VALUES ('E1', 'KIM', '2021'), ('E2', 'LEE', '2022')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE, EMP_CODE, IS_OVER, IS_MAKE, MAKE_DATE) VALUES "
            "('0002', 'P1', 'ST-A', 'B1', 'D1', 'E1', 'N', 'Y', '2031/03/01'), "
            "('0002', 'P2', 'ST-B', 'B2', 'D2', 'E2', 'N', 'N', NULL), "
            "('0003', 'P3', 'ST-C', 'B1', 'D1', 'E1', 'N', 'N', NULL)",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, CHIM_CNT, "
            "MACH_INCH, M2_WEIGHT, WASHING) VALUES "
            "('P1', '0002', 1, 'JERSEY', 'T1', 'F1', 'F11', 'CM30/SP', 24, 30, 180, 'W'), "
            "('P1', '0002', 2, 'RIB', 'T2', 'F2', 'F21', 'CT20', 18, 34, 220, ''), "
            "('P2', '0002', 1, 'FLEECE', 'T1', 'F1', 'F12', 'TC', 24, 30, NULL, NULL), "
            "('P3', '0003', 1, 'PIQUE', 'T1', 'F1', 'F11', 'CM30', 24, 30, 200, NULL)",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME, LL_STD, LL_F, LL_T, T_F, T_SP) VALUES "
            "('P1', '0002', 1, 1, 'BODY', '28cm', 2.8, 3.1, 3.5, 4.2), ('P1', '0002', 1, 2, 'COLLAR', NULL, NULL, NULL, NULL, NULL), "
            "('P1', '0002', 1, 3, 'DONE', NULL, NULL, NULL, NULL, NULL), ('P1', '0002', 2, 1, 'CUFF', NULL, NULL, NULL, NULL, NULL), "
            "('P2', '0002', 1, 1, 'MAIN', NULL, NULL, NULL, NULL, NULL), ('P3', '0003', 1, 1, 'MAIN', NULL, NULL, NULL, NULL, NULL)",
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, DELI_DATE, UNIT_PRICE, STATUS, SOYO_MEMO) VALUES "
            "('P1', '0002', 1, 1, '2031/03/01', '2031/04/01', 2.5, 'N', 'O''NEIL 전달'), "
            "('P1', '0002', 1, 2, '2031/03/05', '2031/04/10', 3, 'N', 'O''NEIL 전달'), "
            "('P1', '0002', 1, 3, '2031/03/20', '2031/05/01', 3, 'N', 'O''NEIL 전달'), "
            "('P1', '0002', 2, 1, '2031/03/02', '2031/04/05', 2, 'N', ''), "
            "('P2', '0002', 1, 1, '2031/03/03', '2031/04/20', 1.2555, 'N', 'FLEECE MEMO'), "
            "('P3', '0003', 1, 1, '2031/03/15', '2031/04/30', 2, 'N', '')",
            "INSERT INTO MK_WS_STYLE_STAT (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, STAT_DATE, STATUS) VALUES "
            "('P1', '0002', 1, 1, 3, '2031/03/10', 'Y'), ('P1', '0002', 2, 1, 1, '2031/03/12', 'H'), "
            "('P2', '0002', 1, 1, 1, '2031/03/20', 'C'), ('P3', '0003', 1, 1, 1, '2031/03/10', 'C')",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG) VALUES "
            "('P1', '0002', 1, 1, 1, '0001', 60), ('P1', '0002', 1, 1, 2, '0001', 40), ('P1', '0002', 1, 1, 3, '0001', 50), "
            "('P1', '0002', 1, 2, 1, '0001', 30), ('P1', '0002', 1, 2, 1, 'S01', 20), ('P1', '0002', 1, 3, 1, '0001', 15), "
            "('P1', '0002', 2, 1, 1, '0001', 40), ('P2', '0002', 1, 1, 1, '0001', 10), ('P3', '0003', 1, 1, 1, '0001', 10)",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO) VALUES "
            "('2031/03/14', 'M01', 'D', 1, '0002', 'P1', 1, 1, NULL), ('2031/03/10', 'M01', 'D', 1, '0002', 'P1', 1, 1, NULL), "
            "('2031/03/12', 'M02', 'N', 1, '0002', 'P1', 1, 1, NULL), ('2031/03/15', 'M02', 'N', 1, '0002', 'P1', 1, 1, NULL), "
            "('2031/03/14', 'M03', 'D', 1, '0002', 'P1', 1, 1, 'S0001')",
            "INSERT INTO MK_PROD_IPHA (IPHA_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, SUB_COM, PROD_PAPER_NO, LOT_NO, TOT_ROLLS, TOT_KG, "
            "SMP_NO) VALUES ('2031/03/10', '0002', 'P1', 1, 2, 'S01', 'PP1', 'R1', 1, 3, ''), "
            "('2031/03/14', '0002', 'P1', 1, 2, 'S01', 'PP2', 'R1', 1, 5, ''), "
            "('2031/03/16', '0002', 'P1', 1, 2, 'S01', 'PP3', 'R1', 2, 9, ''), "
            "('2031/03/14', '0002', 'P1', 1, 2, 'S01', 'PP4', 'R1', 1, 4, 'S0001')",
        }));
        // roll, day, machine, shift, lot, kg, defect kg
        const char* rolls[][7] = {
            {"R1", "2031/03/14", "M01", "D", "L1", "6", "1"},   {"R2", "2031/03/14", "M01", "D", "L1", "4", "0"},
            {"R3", "2031/03/10", "M01", "D", "L2", "20", "0"},  {"R4", "2031/03/12", "M02", "N", "L3", "30", "0"},
            {"R5", "2031/03/15", "M02", "N", "L3", "7", "0"},   {"R6", "2031/03/14", "M03", "D", "L1", "5", "0"},
        };
        ASSERT_TRUE(insertRows("INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, WEIGHT, BAD_KG) "
                               "VALUES ('%1', '%2', '%3', 1, '%4', '%5', %6, %7)",
                               rolls));
    }
};

} // namespace queriestest

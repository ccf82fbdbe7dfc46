#pragma once
// A small mill for the grouped production and receipt queries: two customers, a day order of
// 1,000 kg produced with 12.5 kg of defects, a sample day order, a day order without rolls, a
// zero-kilogram order line without a style, and a roll pair without a day order (the one roll of
// the period adds itself to its day order's production); rounds priced 3.20 from 2026/03/01 and
// 3.50 from 2026/06/01; two knitters' receipts of main and sample work, one without a style row.
#include "masters/masters_fixture.h"

namespace queriestest {

class GroupedProductionData : public masterstest::MastersTest {
protected:
    void SetUp() override
    {
        for (const char* sql : {
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'AAA', 'Y', 'Y'), ('0005', 'O''NEIL', 'Y', 'Y')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE, EMP_CODE, CUST_EMP) VALUES "
                 "('0002', 'P1', 'ST-1', 'B1', 'D1', 'E1', 'KIM'), ('0005', 'PS', '샘플', NULL, NULL, NULL, NULL)",
                 "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE')",
                 "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION, EMP_CODE) VALUES ('B1', 'D1', 'MEN', 'E1')",
                 "INSERT INTO TCFUSER (EMP_CODE, TEAM_CODE) VALUES ('E1', 'TM1')",
                 "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME) VALUES ('TM1', '영업1팀')",
                 "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME) VALUES ('T1', 'JERSEY'), ('T2', 'RIB')",
                 "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '20', '01', 'BODY'), "
                 "('30', '22', '01', 'A/W 워싱')",
                 "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, YARN_GUBUN, M2_WEIGHT, WASHING, CHIM_CNT) "
                 "VALUES ('P1', '0002', 1, 'WS-A', 'T1', 'CTN', 180, '01', 24)",
                 "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME, LL_F, LL_B, LL_T, LL_SP) VALUES "
                 "('P1', '0002', 1, 1, 'RED', '2.8', '2.9', '1.1', '0.5')",
                 "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, UNIT_PRICE) VALUES "
                 "('P1', '0002', 1, 1, '2026/03/01', 3.20), ('P1', '0002', 1, 2, '2026/06/01', 3.50)",
                 "INSERT INTO SMP_MAIN (SMP_NO, BUY_CODE, DIV_CODE, CHARGE_MAN, STYLE_NO) VALUES ('S1', 'B1', 'D1', 'LEE', 'F-001')",
                 "INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, WS_NAME, TG_CODE, YARN_GUBUN, UNIT_PRICE) VALUES "
                 "('S1', '01', 1, 'SMP-WS', 'T2', 'PE', 4.00)",
                 "INSERT INTO MK_FACTORY (FT_CODE, FT_NAME) VALUES ('F1', '1과'), ('F2', '2과')",
                 "INSERT INTO MK_MACHINE (MACH_CODE, FT_CODE, MACH_NAME) VALUES ('M1', 'F1', 'M-01'), ('M2', 'F1', 'M-02'), "
                 "('M3', 'F2', 'M-03')",
                 "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, "
                 "SMP_NO, BODY_GUBUN, ORDER_KG) VALUES "
                 "('2026/06/10', 'M1', '1', 1, '0002', 'P1', 1, 1, '', '', 1000), "
                 "('2026/06/10', 'M2', '1', 1, '0005', 'PS', 1, 1, 'S1', '01', 100), "
                 "('2026/06/11', 'M1', '1', 1, '0002', 'P1', 1, 1, '', '', 50), "
                 "('2026/06/12', 'M1', '1', 2, '0002', 'P9', 1, 1, '', '', 10)",
                 "INSERT INTO MK_DAYMAKE_MAIN (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, ROLL_CNT, WEIGHT, BAD_KG) VALUES "
                 "('2026/06/10', 'M1', 1, '1', 'L1', 10, 600, 7.5), ('2026/06/10', 'M1', 1, '1', 'L2', 5, 400, 5), "
                 "('2026/06/10', 'M2', 1, '1', '', 2, 80, 0), ('2026/06/12', 'M1', 2, '1', '', 1, 0, 0), "
                 "('2026/06/13', 'M3', 9, '1', '', 3, 30, 3)",
                 "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM) VALUES ('2026/06/10', 'M1', 1, '1', 'R1')",
                 // fabric received from two knitters: main work in June and July, a sample, a PO without a style
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('K1', 'KNIT ONE', 'N', 'N'), ('K2', 'KNIT''S', 'N', 'N')",
                 "INSERT INTO MK_PROD_IPHA (IPHA_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, SUB_COM, PROD_PAPER_NO, LOT_NO, "
                 "TOT_ROLLS, TOT_KG, SMP_NO, BODY_GUBUN) VALUES "
                 "('2026/06/05', '0002', 'P1', 1, 1, 'K1', 'PP1', 'L1', 10, 250.5, '', ''), "
                 "('2026/07/02', '0002', 'P1', 1, 1, 'K2', 'PP2', 'L2', 4, 100.2, '', ''), "
                 "('2026/06/06', '0005', 'PS', 1, 1, 'K1', 'PP3', 'L3', 2, 30, 'S1', '01'), "
                 "('2026/06/07', '0002', 'PX', 1, 1, 'K2', 'PP4', 'L4', 1, 20, '', '')",
             })
            ASSERT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    }
};

} // namespace queriestest

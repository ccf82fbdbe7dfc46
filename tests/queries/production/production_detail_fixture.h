#pragma once
// Rolls of two March days over two knitting departments ("1" with machines M01 "1호" and M02 "2호",
// "2" with M03, which shares the name "2호"); customers "0101" and "0102", both named AAA; the
// buyer B1 with two teams (D1 by KIM of team 2021, D2 by LEE of 2022); worksheets of two fabric
// groups, a structure each; a sample line; day and night shifts; one roll corrected.
#include "queries/yarn/query_fixture.h"

namespace queriestest {

class ProductionRolls : public QueryData {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(execEach({
            "INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, INSIDE_BIT) VALUES ('1', '편직1과', 'Y'), ('2', '편직2과', 'Y'), "
            "('9', '외주', 'N')",
            "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE) VALUES ('M01', '1호', '1'), ('M02', '2호', '1'), "
            "('M03', '2호', '2')",
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0101', 'AAA', 'Y', 'Y'), ('0102', 'AAA', 'Y', 'Y')",
            "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE')",
            "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION, EMP_CODE) VALUES ('B1', 'D1', 'RUN', 'E1'), "
            "('B1', 'D2', 'GOLF', 'E2')",
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, TEAM_CODE) VALUES ('E1', 'KIM', '2021'), ('E2', 'LEE', '2022'), "
            "('K01', '박작업', '3001'), ('U9', '최수정', '3001')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE, EMP_CODE, IS_OVER) VALUES "
            "('0101', 'P000000001', 'ST-1', 'B1', 'D1', 'E1', 'N'), ('0102', 'P000000002', 'ST-2', 'B1', 'D2', NULL, 'N'), "
            "('0101', 'P000000003', '샘플', NULL, NULL, NULL, 'N')",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('TG1', '싱글', 2), ('TG2', '양면', 1)",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN) VALUES "
            "('P000000001', '0101', 1, '싱글 평직', 'TG1', '01', '001', 'CM30/SP'), "
            "('P000000002', '0102', 1, '양면 립', 'TG2', '02', '002', 'CT20')",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('P000000001', '0101', 1, 1, '몸판'), "
            "('P000000002', '0102', 1, 1, 'RIB')",
            "INSERT INTO SMP_MAIN (SMP_NO, COM_CODE, STYLE_NO) VALUES ('S0001', '0101', 'SMP-A')",
            "INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, WS_NAME) VALUES ('S0001', 'B', 1, '샘플 원단')",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, "
            "BODY_GUBUN) VALUES ('2031/03/02', 'M01', 'D', 1, '0101', 'P000000001', 1, 1, NULL, NULL), "
            "('2031/03/02', 'M02', 'N', 1, '0102', 'P000000002', 1, 1, NULL, NULL), "
            "('2031/03/03', 'M03', 'D', 1, '0101', 'P000000001', 1, 1, NULL, NULL), "
            "('2031/03/03', 'M01', 'N', 1, '0101', 'P000000003', 1, 1, 'S0001', 'B')",
        }));
        // roll, day, machine, shift, lot, rpm, count, cuts, kg, defect kg, entered
        const char* rolls[][11] = {
            {"R1", "2031/03/02", "M01", "D", "LA-1", "20.5", "1000", "3", "20.25", "0.5", "2031-03-02 08:15:30.000"},
            {"R2", "2031/03/02", "M01", "D", "LA-2", "21", "1100", "4", "21", "0", "2031-03-02 09:00:00.000"},
            {"R3", "2031/03/02", "M02", "N", "LB", "18", "900", "2", "15.5", "1.2", "2031-03-02 21:05:00.000"},
            {"R4", "2031/03/03", "M03", "D", "LA-3", "19", "950", "5", "18", "0", "2031-03-03 10:00:00.000"},
            {"R5", "2031/03/03", "M01", "N", "LS", "22", "800", "1", "5", "0", "2031-03-03 23:59:00.000"},
        };
        ASSERT_TRUE(insertRows("INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, RPM, THIS_COUNT, "
                               "CUT_CNT, WEIGHT, BAD_KG, MANAGER, INS_SCODE, INS_DATE) VALUES ('%1', '%2', '%3', 1, '%4', '%5', %6, "
                               "%7, %8, %9, %10, 'K01', 'K01', '%11')",
                               rolls));
        ASSERT_TRUE(exec("UPDATE MK_DAYMAKE SET UP_SCODE = 'U9', UP_DATE = '2031-03-02 22:40:10.000' WHERE ROLL_NUM = 'R3'"));
    }
};

} // namespace queriestest

#pragma once
// A shell over a small set of yarn issues to the floor and floor returns of March: customers
// "0002" AAA (style S1 and the sample style "샘플-A" with its sample number) and "0003" BBB (a
// style S1 of its own); two yarns, two lots; issues on the 2nd and the 3rd, returns on the 3rd
// only; nothing in April. One receiver and one requester belong to no team, so the machine's
// department stands for the crew.
#include "queries/yarn/query_fixture.h"

namespace queriestest {

class IssueReturns : public QueryData {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(execEach({
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'AAA', 'Y', 'Y'), ('0003', 'BBB', 'Y', 'Y'), "
                 "('0004', 'CCC', 'Y', 'Y'), ('0201', 'SUPA', 'N', 'N')",
                 "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE'), ('B2', 'PUMA')",
                 "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', 'D1', 'RUN'), ('B2', 'D2', 'GOLF')",
                 "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, TEAM_CODE) VALUES ('E1', 'KIM', '3001'), ('E2', 'LEE', '3002'), "
                 "('E3', 'PARK', NULL), ('S1', 'CHOI', '2021'), ('S2', 'JUNG', '2022')",
                 "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('3001', '편직1반', '2'), ('3002', '편직2반', '2'), "
                 "('2021', '영업1팀', '3'), ('2022', '영업2팀', '3')",
                 "INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, FT_NAME2, INSIDE_BIT) VALUES ('F1', '본공장', '1공장', 'Y')",
                 "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE) VALUES ('M01', '1호', 'F1'), ('M02', '2호', 'F1')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE, EMP_CODE, IS_OVER) VALUES "
                 "('0002', 'P1', 'S1', 'B1', 'D1', 'S1', 'N'), ('0002', 'P2', '샘플-A', 'B1', 'D1', 'S1', 'N'), "
                 "('0003', 'P3', 'S1', 'B2', 'D2', 'S2', 'N')",
                 "INSERT INTO SMP_MAIN (SMP_NO, COM_CODE, BUY_CODE, DIV_CODE, STYLE_NO) VALUES ('SM-1', '0002', 'B1', 'D1', 'SMP-1')",
                 "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK, MILANGE, COLOR, ETC) VALUES "
                 "('10001', '3', 'MEL 30/1', 'MEL', '30', 'M1', 'RED', 'E1'), "
                 "('10002', '2', 'CTN 20/1', 'CTN', '20', 'M2', 'BLUE', 'E''2')",
                 "INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, GOT_ID, SMP_NO) VALUES "
                 "('Y1', '2031/03/02', 'P1', '0002', '1', 'E1', NULL), ('Y2', '2031/03/03', 'P1', '0002', '2', 'E3', NULL), "
                 "('Y3', '2031/03/02', 'P2', '0002', NULL, 'E2', 'SM-1'), ('Y4', '2031/03/03', 'P3', '0003', '70000', 'E1', NULL)",
                 "INSERT INTO MK_JANSA (PAPER_NO, IPGO_DATE, PO_NO, COM_CODE, WS_SERL, MACH_CODE, REQ_MAN) VALUES "
                 "('R1', '2031/03/03', 'P1', '0002', 1, 'M01', 'E2'), ('R2', '2031/03/03', 'P3', '0003', 70000, 'M02', NULL)",
                 // A returned box is a line of its own.
                 "INSERT INTO MK_JANSA_CONTENT (BARCODE, PAPER_NO, IPGO_DATE, YI_PAPER_NO, OUT_DATE, MACH_CODE, YARN_CODE, LOT_NO, "
                 "IPGO_COM, YARN_KG) VALUES ('J1', 'R1', '2031/03/03', 'Y1', '2031/03/02', 'M01', '10001', 'L-1', '0201', 5.5), "
                 "('J2', 'R1', '2031/03/03', 'Y1', '2031/03/02', 'M01', '10001', 'L-1', '0201', 4.5), "
                 "('J3', 'R2', '2031/03/03', 'Y4', '2031/03/03', NULL, '10001', 'L-1', '0201', 7)",
             }));
        // paper, date, PO, customer, machine, yarn, lot, boxes, kilograms
        const char* lines[][9] = {
            {"Y1", "2031/03/02", "P1", "0002", "M01", "10001", "L-1", "2", "50"},
            {"Y1", "2031/03/02", "P1", "0002", "M01", "10001", "L-1", "1", "25"},
            {"Y1", "2031/03/02", "P1", "0002", "M01", "10002", "L-2", "1", "20"},
            {"Y2", "2031/03/03", "P1", "0002", "M02", "10001", "L-1", "3", "75.5"},
            {"Y3", "2031/03/02", "P2", "0002", "M02", "10002", "L-2", "1", "10"},
            {"Y4", "2031/03/03", "P3", "0003", "M01", "10001", "L-1", "2", "40"},
        };
        ASSERT_TRUE(insertRows("INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, "
                               "IPGO_COM, BOX_CNT, WEIGHT, CG_CODE, BL_CODE) VALUES ('%1', '%2', '%3', '%4', '%5', '%6', '%7', "
                               "'0201', %8, %9, '01', 'A-01')", lines));
    }
};

} // namespace queriestest

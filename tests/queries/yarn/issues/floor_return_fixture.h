/*
 * Seeds the rows that tests of yarn returned from the floor read back. The lookup tables and the
 * return documents go in first, then the boxes, which point to them by paper number and date and
 * by yarn, machine and block code. IssueLines builds on the same rows, so a value changed here
 * reaches both the expected rows of the KNTQ0210 test and the issue tests.
 */
#pragma once
// A shell over a small set of floor returns: two customers ("0002" AAA and "0003" BBB) with a
// style each (ST-B closed before March), returns of March by residual and by whole box (one
// document spread over two blocks), one of a sample, and one of February.
#include "queries/yarn/query_fixture.h"

namespace queriestest {

class FloorReturns : public QueryData {
protected:
    // IssueLines calls this before its own inserts, because it updates machines M01 and M02 and
    // yarns 10001 and 10002, which must exist by then. A failed ASSERT_TRUE leaves the function at
    // once, so no boxes are inserted after a failed first step.
    void SetUp() override
    {
        // The sales team is reachable in two ways. Style 3103000001 names its own person E1, so it
        // lists under team 2021 although its division's person E9 is in 2029. Style 3103000002
        // names none and falls to E2 of division B2/D2, team 2022, as does sample S-1 behind R3,
        // whose PO is empty. Division D1 stands under both buyers, so its code alone does not
        // identify it.
        ASSERT_TRUE(execEach({
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'AAA', 'Y', 'Y'), ('0003', 'BBB', 'Y', 'Y'), "
                 "('0004', 'AAB', 'Y', 'Y'), ('0005', 'O''NEIL', 'Y', 'Y'), ('0201', 'PLANT', 'N', 'N')",
                 "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE'), ('B2', 'PUMA')",
                 "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION, EMP_CODE) VALUES ('B1', 'D1', 'RUN', 'E9'), "
                 "('B2', 'D2', 'GOLF', 'E2'), ('B2', 'D1', 'RUN', NULL), ('', 'D0', 'NONE', NULL)",
                 "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, TEAM_CODE) VALUES ('E1', 'KIM', '2021'), ('E2', 'LEE', '2022'), "
                 "('E9', 'PARK', '2029')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE, EMP_CODE, IS_OVER, OVER_DATE) VALUES "
                 "('0002', '3103000001', 'ST-A', 'B1', 'D1', 'E1', 'N', NULL), "
                 "('0003', '3103000002', 'ST-B', 'B2', 'D2', NULL, 'Y', '2031/02/01'), "
                 "('0002', '3103000003', 'ST-A2', 'B1', 'D1', 'E1', 'Y', '2031/03/05')",
                 "INSERT INTO SMP_MAIN (SMP_NO, COM_CODE, BUY_CODE, DIV_CODE, STYLE_NO) VALUES ('S-1', '0002', 'B2', 'D2', 'SMP-1')",
                 "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME, YARN_GROUP_NAME, THICK) VALUES "
                 "('10001', 'MEL 30/1', 'MEL', '30'), ('10002', 'CTN 20/1', 'CTN', '20')",
                 "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '영업2팀', '3'), "
                 "('3001', '편직과', '2'), ('1021', '관리팀', '3')",
                 "INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, USE_YN, SORT_SEQ) VALUES ('01', '원사창고', 'Y', 1), ('02', '외부창고', 'Y', 100), "
                 "('03', '잔사창고', 'Y', 50), ('04', '폐창고', 'N', 2)",
                 "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME) VALUES ('M01', '1호'), ('M02', '2호')",
                 "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'A-01', 'A01'), ('01', 'A-02', 'A02')",
                 "INSERT INTO MK_JANSA (PAPER_NO, IPGO_DATE, PO_NO, COM_CODE, SMP_NO) VALUES "
                 "('R1', '2031/03/02', '3103000001', '0002', NULL), ('R2', '2031/03/05', '3103000002', '0003', NULL), "
                 "('R0', '2031/02/20', '3103000001', '0002', NULL), ('R3', '2031/03/06', '', '0002', 'S-1')",
             }));
        // barcode, document, date, yarn, lot, block, residual, machine, kilograms, brand
        const char* boxes[][10] = {
            {"J1", "R1", "2031/03/02", "10001", "L-1", "A-01", "Y", "M01", "5.5", "BR-1"},
            {"J2", "R1", "2031/03/02", "10001", "L-1", "A-01", "Y", "M01", "4.5", "BR-1"},
            {"J3", "R1", "2031/03/02", "10001", "L-1", "A-01", "N", "M01", "20", "BR-1"},
            {"J4", "R2", "2031/03/05", "10002", "L%2", "A-01", "N", "M02", "21", "XB"},
            {"J5", "R2", "2031/03/05", "10002", "L%2", "A-02", "N", "M02", "22", "XB"},
            {"J6", "R0", "2031/02/20", "10001", "L-1", "A-01", "N", "M01", "19", "BR-1"},
            {"J7", "R3", "2031/03/06", "10001", "L-9", "A-02", "Y", "M01", "3", "BR-2"},
        };
        // Each array column fills the placeholder of its position; kilograms (%9) go in unquoted
        // as a number. Warehouse '01' is fixed, so a box's block must be one of that warehouse. J1
        // and J2 agree in all but barcode and weight and list as one row of 2 boxes, 5.5 + 4.5 =
        // 10 kg; J3 differs from them in the residual flag and gets its own row.
        ASSERT_TRUE(insertRows("INSERT INTO MK_JANSA_CONTENT (BARCODE, PAPER_NO, IPGO_DATE, YARN_CODE, LOT_NO, IPGO_COM, CG_CODE, "
                               "BL_CODE, JANSA_YN, MACH_CODE, YARN_KG, BRAND) VALUES ('%1', '%2', '%3', '%4', '%5', '0201', '01', "
                               "'%6', '%7', '%8', %9, '%10')", boxes));
    }
};

} // namespace queriestest

#pragma once
// A shell over a small set of yarn receipts: three days of 2024, two customers ("0002" AAA and
// "0003" BBB), two styles (ST-A, ST-B; BBB's ST-A closed), two warehouses ("A창고", "B창고").
// 2024/01/02: AAA's ST-A (three boxes, two of 18 kg and one of 18.75) and ST-B in A창고, ST-B in
// B창고 (its box not in the in-log); 2024/01/03: BBB's ST-A (21 and 22 kg); 2024/01/04: a sample
// of AAA, on its sample order P9 (the style "샘플").
#include "queries/yarn/query_fixture.h"

namespace queriestest {

class Receipts : public QueryData {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(execEach({
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'AAA', 'Y', 'Y'), ('0003', 'BBB', 'Y', 'Y'), "
                 "('0004', 'AAB', 'Y', 'Y'), ('0005', 'CCC', 'Y', 'N'), ('0201', 'PLANT', 'N', 'N'), ('0301', 'SPIN', 'N', 'N')",
                 "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE'), ('B2', 'PUMA')",
                 "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION, EMP_CODE) VALUES ('B1', 'D1', 'RUN', 'E9'), "
                 "('B2', 'D2', 'GOLF', 'E2')",
                 "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, TEAM_CODE) VALUES ('E1', 'KIM', '2021'), ('E2', 'LEE', '2022'), "
                 "('E9', 'PARK', '2029')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE, EMP_CODE, IS_OVER, OVER_DATE) VALUES "
                 "('0002', 'P1', 'ST-A', 'B1', 'D1', 'E1', 'N', NULL), ('0002', 'P2', 'ST-B', 'B2', 'D2', NULL, 'N', NULL), "
                 "('0003', 'P3', 'ST-A', 'B1', 'D1', NULL, 'Y', '2024/02/01'), ('0002', 'P9', '샘플', NULL, NULL, NULL, 'N', NULL)",
                 "INSERT INTO SMP_MAIN (SMP_NO, COM_CODE, BUY_CODE, DIV_CODE, STYLE_NO) VALUES ('S-1', '0002', 'B2', 'D2', 'SMP-1')",
                 "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME, YARN_GROUP_NAME, THICK, COLOR) VALUES "
                 "('10001', 'MEL 30/1', 'MEL', '30', 'GREY'), ('10002', 'CTN 20/1', 'CTN', '20', 'RED'), "
                 "('10003', 'CTN 30/1', 'CTN', '30', 'RED2')",
                 "INSERT INTO MK_SYARN (COM_CODE, PO_NO, YARN_CODE) VALUES ('0002', 'P1', '10001'), ('0002', 'P2', '10002')",
                 "INSERT INTO SMP_YARN (SMP_NO, BODY_GUBUN, SERL, YARN_CODE) VALUES ('S-1', '01', 1, '10003')",
                 "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '영업2팀', '3')",
                 "INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, USE_YN, SORT_SEQ) VALUES ('01', 'A창고', 'Y', 1), ('02', 'B창고', 'Y', 100), "
                 "('04', '폐창고', 'N', 2)",
                 "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, SMP_NO) VALUES "
                 "('R1', '2024/01/02', 'P1', '0002', NULL), ('R5', '2024/01/02', 'P2', '0002', ''), "
                 "('R2', '2024/01/02', 'P2', '0002', NULL), ('R3', '2024/01/03', 'P3', '0003', NULL), "
                 "('R4', '2024/01/04', 'P9', '0002', 'S-1')",
             }));
        // receipt, date, yarn, lot, warehouse, block, brand, boxes, kilograms
        const char* lines[][9] = {
            {"R1", "2024/01/02", "10001", "L-1", "01", "A-01", "BR-1", "3", "54.75"},
            {"R5", "2024/01/02", "10002", "C-5", "01", "A-01", "CB", "1", "10"},
            {"R2", "2024/01/02", "10002", "X-1", "02", "B-01", "XB", "1", "20"},
            {"R3", "2024/01/03", "10001", "L-3", "01", "A-01", "BR-1", "2", "43"},
            {"R4", "2024/01/04", "10001", "L-9", "01", "A-02", "BR-2", "1", "3"},
        };
        ASSERT_TRUE(insertRows("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, BRAND, "
                               "IPGO_COM, PASS_COM, BOX_SUM, YARN_KG) VALUES ('%1', '%2', '%3', 1, '%4', '%5', '%6', '%7', '0201', "
                               "'0301', %8, %9)", lines));
        // barcode, receipt, date, yarn, lot, warehouse, block, kilograms (R2's box is not logged)
        const char* boxes[][8] = {
            {"X1", "R1", "2024/01/02", "10001", "L-1", "01", "A-01", "18"},
            {"X2", "R1", "2024/01/02", "10001", "L-1", "01", "A-01", "18.75"},
            {"X3", "R1", "2024/01/02", "10001", "L-1", "01", "A-01", "18"},
            {"X4", "R5", "2024/01/02", "10002", "C-5", "01", "A-01", "10"},
            {"X5", "R3", "2024/01/03", "10001", "L-3", "01", "A-01", "21"},
            {"X6", "R3", "2024/01/03", "10001", "L-3", "01", "A-01", "22"},
            {"X7", "R4", "2024/01/04", "10001", "L-9", "01", "A-02", "3"},
        };
        ASSERT_TRUE(insertRows("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, IPHA_NO, IPGO_DATE, YARN_CODE, WS_SERL, LOT_NO, "
                               "CG_CODE, BL_CODE, BOX_KG) VALUES ('%1', '1', 1, '%2', '%3', '%4', 1, '%5', '%6', '%7', %8)", boxes));
        // A box moved in again later is no second box of its receipt.
        ASSERT_TRUE(exec("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, IPHA_NO, IPGO_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, "
                         "BL_CODE, BOX_KG) VALUES ('X1', '2', 1, 'R1', '2024/01/02', '10001', 1, 'L-1', '01', 'A-01', 18)"));
    }
};

} // namespace queriestest

/*
 * Fills the test tables anew before each test with masters, orders, receipts and returns, so that
 * queries pairing receipts with returns have known rows to find. The masters and the receipt and
 * return headers go in first, then the receipt lines from a table of their own. Lines join their
 * header by number and date, so both must change together. The tests spell out whole result rows,
 * so a changed weight, date or lot here changes their expected lists too.
 */
#pragma once
// A shell over a small set of yarn receipts and supplier returns of March: customers "0002" AAA
// (styles S1 and S2) and "0003" BBB (style S3); a lot of S1 received three times (two lines of
// the first receipt in one block, the second in a block since removed, the third from another
// supplier) and returned once; a sample receipt on AAA's sample order P9 (the style "샘플"); a lot
// of S3 returned in March but received in February.
#include "queries/yarn/query_fixture.h"

namespace queriestest {

// Lot L-1 carries the pairing. Its receipts of 03/02, 03/05 and 03/09 meet one return of 03/04,
// which stands beside the first and leaves the other two alone. In a period of 03/04 only, the
// same return has no receipt beside it. L-7 gives the opposite blank: its receipt of 02/20 lies
// before March, so its return of 03/07 shows an empty receipt side.
class ReceiptReturns : public QueryData {
protected:
    // An ASSERT that fails here ends the setup, and GoogleTest then skips the test body, so no
    // test compares rows against half-loaded tables.
    void SetUp() override
    {
        // Some rows are here for what they must not change. I2 has an empty SMP_NO where the other
        // main receipts have NULL, and both count as main work. P4 repeats style number S1 under
        // customer 0004 without a receipt, a return or a contact. Yarns 10003 and 10004 are on no
        // order, receipt or return. T2 is inserted before T1 though its SORT_SEQ is higher, so
        // insertion order differs from sorted order. R2 goes back to 0202 although its yarn came
        // from 0201, which keeps the two companies apart.
        ASSERT_TRUE(execEach({
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'AAA', 'Y', 'Y'), ('0003', 'BBB', 'Y', 'Y'), "
                 "('0004', 'CCC', 'Y', 'N'), ('0201', 'SUPA', 'N', 'N'), ('0202', 'SUPB', 'N', 'N')",
                 "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE'), ('B2', 'PUMA')",
                 "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', 'D1', 'RUN'), ('B2', 'D2', 'GOLF')",
                 "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, TEAM_CODE) VALUES ('E1', 'KIM', '2021'), ('E2', 'LEE', '2022')",
                 "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '영업2팀', '3')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE, EMP_CODE, CUST_EMP, IS_OVER) VALUES "
                 "('0002', 'P1', 'S1', 'B1', 'D1', 'E1', 'MR KIM', 'N'), ('0002', 'P2', 'S2', 'B1', 'D1', 'E1', 'MS LEE', 'N'), "
                 "('0003', 'P3', 'S3', 'B2', 'D2', 'E2', 'MR KIM', 'N'), ('0004', 'P4', 'S1', 'B1', 'D1', 'E1', NULL, 'N'), "
                 "('0002', 'P9', '샘플', 'B1', 'D1', 'E1', 'MS LEE', 'N')",
                 "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('T2', 'JERSEY', 2), ('T1', 'RIB', 1)",
                 "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, TG_CODE) VALUES ('P1', '0002', 1, 'T1'), ('P1', '0002', 2, 'T1'), "
                 "('P2', '0002', 1, 'T2'), ('P3', '0003', 1, 'T1')",
                 "INSERT INTO SMP_MAIN (SMP_NO, COM_CODE, BUY_CODE, DIV_CODE, STYLE_NO) VALUES ('SM-1', '0002', 'B1', 'D1', 'SMP-1'), "
                 "('SM-2', '0002', 'B1', 'D1', 'SMP-2')",
                 "INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, TG_CODE) VALUES ('SM-1', '01', 1, 'T2'), ('SM-1', '02', 1, 'T2'), "
                 "('SM-2', '01', 1, 'T1')",
                 "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '32', '02', '생지사'), "
                 "('30', '32', '01', '염색사'), ('30', '31', '09', '기타')",
                 "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK, MILANGE, COLOR, ETC) VALUES "
                 "('10001', '01', 'MEL 30/1', 'MEL', '30', 'M1', 'RED', 'E1'), ('10002', '02', 'CTN 20/1', 'CTN', '20', 'M2', 'BLUE', 'E2'), "
                 "('10003', '01', 'MEL 40/1', 'MEL', '40', 'M1', 'BLUE', 'E1'), ('10004', '01', 'CTN 30/1', 'CTN', '30', 'M2', 'GREEN', 'E3')",
                 "INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('P1', '0002', '10001'), ('P2', '0002', '10002'), "
                 "('P3', '0003', '10001'), ('P3', '0003', '10002')",
                 "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'A-01', 'A01  '), ('01', 'A-02', 'A02')",
                 "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, SMP_NO) VALUES "
                 "('I1', '2031/03/02', 'P1', '0002', NULL), ('I2', '2031/03/05', 'P1', '0002', ''), ('I3', '2031/03/09', 'P1', '0002', NULL), "
                 "('I4', '2031/03/03', 'P2', '0002', NULL), ('I5', '2031/03/04', 'P3', '0003', NULL), ('I6', '2031/03/10', 'P9', '0002', 'SM-1'), "
                 "('I0', '2031/02/20', 'P3', '0003', NULL)",
                 "INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE, BANSONG_COM, SMP_NO) VALUES "
                 "('R1', '2031/03/04', 'P1', '0002', '0201', NULL), ('R2', '2031/03/07', 'P3', '0003', '0202', NULL)",
                 "INSERT INTO MK_BANSONG_SUB (PAPER_NO, BANSONG_DATE, YARN_CODE, WS_SERL, IPGO_COM, LOT_NO, CG_CODE, BL_CODE, BOX_CNT, YARN_KG) "
                 "VALUES ('R1', '2031/03/04', '10001', 1, '0201', 'L-1', '01', 'A-01', 1, 24.5), "
                 "('R2', '2031/03/07', '10002', 1, '0201', 'L-7', '01', 'A-02', 2, 30)",
             }));
        // receipt, date, yarn, serial, lot, block, source, boxes, kilograms
        const char* lines[][9] = {
            {"I1", "2031/03/02", "10001", "1", "L-1", "A-01", "0201", "2", "50.5"},
            {"I1", "2031/03/02", "10001", "2", "L-1", "A-01", "0201", "1", "25"},
            {"I2", "2031/03/05", "10001", "1", "L-1", "A-09", "0201", "1", "20"},
            {"I3", "2031/03/09", "10001", "1", "L-1", "A-02", "0202", "4", "100"},
            {"I4", "2031/03/03", "10002", "1", "L-2", "A-02", "0201", "5", "110.25"},
            {"I5", "2031/03/04", "10001", "1", "L%3", "A-01", "0201", "2", "40"},
            {"I6", "2031/03/10", "10002", "1", "L-S", "A-01", "0201", "1", "10"},
            {"I0", "2031/02/20", "10002", "1", "L-7", "A-02", "0201", "3", "45"},
        };
        // The warehouse is fixed at '01', so the nine columns fill %1 to %9 in turn. I1's two
        // lines differ only in serial, boxes and weight and are expected as one row of 3 boxes and
        // 75.5 kg (50.5 + 25). I2's block A-09 has no row in MK_BLOCK, yet the receipt must still
        // be listed. The lot L%3 has to arrive as typed even though %3 is also the yarn's marker
        // here, so filled-in text must not be searched for markers again.
        ASSERT_TRUE(insertRows("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, IPGO_COM, "
                               "BOX_SUM, YARN_KG) VALUES ('%1', '%2', '%3', %4, '%5', '01', '%6', '%7', %8, %9)", lines));
    }
};

} // namespace queriestest

#pragma once
// The yarn progress of three lots over March 2031, in the real tables:
//  - customers "0002" AAA and "0003" BBB; buyers B1 (styles with division D1 and without one) and B2;
//  - yarns 10001 "X 30/1" (group MEL, grade 1, thickness 30, ratio "CT50/PE50", GREY) and 10002
//    "Y 20/1" (group CTN, grade 2, thickness 20, ratio "CT100", O'NAVY);
//  - ST-A (P1, AAA, B1/D1), yarn X: rounds ended (100 kg, "Y" on 03/10), running (50 kg, no
//    status), cancelled (20 kg, "c" on 03/05) and cancelled on 03/02 but ended on 04/02 (30 kg);
//  - ST-B (P2, AAA, B1 without division, closed), yarn Y, no allocation;
//  - ST-C (P3, BBB, B2/D2), yarn X, running (10 kg);
//  - lot L1 received on 03/03 for ST-A, ST-B and ST-C: ST-A's boxes in one block, none left of
//    ST-B, ST-C's in another block; lot L2 received for ST-C and held in three blocks; lot L3
//    received for ST-B (one block) and ST-C (two blocks); L1 received again on 04/03 for ST-C.
#include "masters/masters_fixture.h"

namespace queriestest {

class YarnProgress : public masterstest::MastersTest {
protected:
    void SetUp() override
    {
        for (const char* sql : {
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'AAA', 'Y', 'Y'), ('0003', 'BBB', 'Y', 'Y')",
                 "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE'), ('B2', 'PUMA')",
                 "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', 'D1', 'RUN'), ('B2', 'D2', 'GOLF')",
                 "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK, MIX_RATIO, COLOR) VALUES "
                 "('10001', '1', 'X 30/1', 'MEL', '30', 'CT50/PE50', 'GREY'), "
                 "('10002', '2', 'Y 20/1', 'CTN', '20', 'CT100', 'O''NAVY'), "
                 "('10003', '3', 'Z 40/1', 'MEL', '40 ', 'CT60/PE40', 'GREY')",
                 "INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME) VALUES ('01', '1창고'), ('02', '2창고')",
                 "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'A-01', 'A01'), ('01', 'A-02', 'A02'), "
                 "('02', 'B-01', 'B01')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE, IS_OVER) VALUES "
                 "('0002', 'P1', 'ST-A', 'B1', 'D1', 'N'), ('0002', 'P2', 'ST-B', 'B1', NULL, 'Y'), "
                 "('0003', 'P3', 'ST-C', 'B2', 'D2', NULL)",
                 "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('P1', '0002', 1, 'JERSEY'), "
                 "('P2', '0002', 1, 'RIB'), ('P3', '0003', 1, 'FLEECE')",
                 "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES "
                 "('P1', '0002', 1, 1, '10001', 100), ('P3', '0003', 1, 1, '10001', 100)",
                 "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, ALLOC_KG) VALUES "
                 "('P1', '0002', 1, 1, 1, 100), ('P1', '0002', 1, 1, 2, 50), ('P1', '0002', 1, 1, 3, 20), "
                 "('P1', '0002', 1, 1, 4, 30), ('P3', '0003', 1, 1, 1, 10)",
                 "INSERT INTO MK_WS_STYLE_STAT (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, STAT_DATE, STATUS) VALUES "
                 "('P1', '0002', 1, 1, 1, '2031/03/10', 'Y'), ('P1', '0002', 1, 3, 1, '2031/03/05', 'c'), "
                 "('P1', '0002', 1, 4, 1, '2031/03/02', 'C'), ('P1', '0002', 1, 4, 1, '2031/04/02', 'Y')",
                 "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('H1', '2031/03/03', 'P1', '0002'), "
                 "('H2', '2031/03/03', 'P2', '0002'), ('H3', '2031/03/04', 'P3', '0003'), ('H4', '2031/04/03', 'P3', '0003')",
             })
            ASSERT_TRUE(exec(sql)) << sql;
        // receipt, date, yarn, lot
        const char* lines[][4] = {
            {"H1", "2031/03/03", "10001", "L1"}, {"H1", "2031/03/03", "10001", "L2X"}, {"H2", "2031/03/03", "10002", "L1"},
            {"H3", "2031/03/04", "10001", "L1"}, {"H3", "2031/03/04", "10001", "L2"},  {"H2", "2031/03/03", "10002", "L3"},
            {"H3", "2031/03/04", "10001", "L3"}, {"H4", "2031/04/03", "10001", "L1"},
        };
        for (const auto& l : lines)
            ASSERT_TRUE(exec(QString("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, "
                                     "YARN_KG, BOX_SUM) VALUES ('%1', '%2', '%3', 1, '%4', '01', 'A-01', 100, 5)")
                                 .arg(l[0], l[1], l[2], l[3])));
        // box, customer, style, yarn, lot, warehouse, block, kilograms
        const char* boxes[][8] = {
            {"X1", "0002", "P1", "10001", "L1", "01", "A-01", "10.5"}, {"X2", "0002", "P1", "10001", "L1", "01", "A-01", "9.5"},
            {"X3", "0003", "P3", "10001", "L1", "02", "B-01", "12"},   {"X4", "0003", "P3", "10001", "L2", "01", "A-01", "5"},
            {"X5", "0003", "P3", "10001", "L2", "01", "A-02", "6"},    {"X6", "0003", "P3", "10001", "L2", "02", "B-01", "7"},
            {"X7", "0003", "P3", "10001", "L2", "02", "B-01", "8"},    {"X8", "0002", "P2", "10002", "L3", "01", "A-01", "4"},
            {"X9", "0003", "P3", "10001", "L3", "01", "A-01", "3"},    {"XA", "0003", "P3", "10001", "L3", "01", "A-02", "2"},
            // the lot's boxes of a style that never received it, and another lot of ST-A
            {"XB", "0002", "P9", "10001", "L1", "01", "A-01", "50"},   {"XC", "0002", "P1", "10001", "L9", "01", "A-01", "50"},
        };
        for (const auto& b : boxes)
            ASSERT_TRUE(exec(QString("INSERT INTO MK_BLOCKSTATUS (BARCODE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, LOT_NO, CG_CODE, "
                                     "BL_CODE, YARN_KG) VALUES ('%1', '%2', '%3', 1, '%4', '%5', '%6', '%7', %8)")
                                 .arg(b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7])));
    }
};

} // namespace queriestest

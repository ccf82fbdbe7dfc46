#pragma once
// Sample shipments of early March 2031, in the real tables:
//  - customers "0002" AAA and "0003" BBB (order point 5: listed first on a day), ship-to "0100" DYE;
//  - samples S1 "25-K-0012 (ST1)" (AAA, buyer B1, contact KIM: jersey, width 60~62, weights 180.6
//    and 150, 12 needles), S2 "25-M-0022" (AAA, no style, contact LEE: rib, width 0, after-wash
//    weight 150.4, 18 needles), S3 "25-N-0033" (BBB: no width or weight, 12 needles);
//  - 03/02: invoice 000001 (yarn in, S1) of one lot group in two lines (loops 30/26/28) with two
//    yarn rows (P1 X 5 kg, P2 Y 3 kg); invoice 000006 (yarn not in, S2) of one lot without yarn;
//  - 03/03: invoice 000002 (S1, not in) of two lot groups (30/26/0, 30/0/28) and one yarn row
//    (P1 X 4 kg); invoice 000003 (S2, not in) of two lot groups (0/0/0, 28/0/0) and two yarn rows
//    of two styles, so the order lists the lot groups apart (P1 X 2 kg, P2 Y 6 kg); a lot of S3
//    on invoice 000004 without its header; a main-work lot (no sample) and an S1 lot of April.
#include "queries/yarn/query_fixture.h"

namespace queriestest {

inline const char* const kS1 = "SM25-001200000000000000000K";
inline const char* const kS2 = "SM25-002200000000000000000M";
inline const char* const kS3 = "SM25-003300000000000000000N";

class SampleShipments : public QueryData {
protected:
    void SetUp() override
    {
        QueryData::SetUp();
        ASSERT_TRUE(execEach({
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, ORDER_POINT) VALUES ('0002', 'AAA', 'Y', 'Y', 0), "
            "('0003', 'BBB', 'Y', 'Y', 5), ('0100', 'DYE', 'N', 'Y', 0)",
            "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE')",
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10001', 'X 30/1'), ('10002', 'Y 20/1')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0002', 'P1', 'ST-A'), ('0002', 'P2', 'ST-B')",
        }));
        ASSERT_TRUE(insertRows("INSERT INTO SMP_MAIN (SMP_NO, COM_CODE, BUY_CODE, CHARGE_MAN, STYLE_NO) VALUES ('%1', '%2', %3, %4, %5)",
                               std::vector<std::vector<const char*>>{{kS1, "0002", "'B1'", "'KIM'", "'ST1'"},
                                                                     {kS2, "0002", "NULL", "'LEE'", "''"},
                                                                     {kS3, "0003", "NULL", "NULL", "NULL"}}));
        ASSERT_TRUE(insertRows("INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, WS_NAME, TG_CODE, TF_CODE, TFS_CODE, WIDTH, WIDTH_ETC, "
                               "B_WEIGHT, A_WEIGHT, P_CHIMSU) VALUES ('%1', 'B', 1, '%2', '%3', '%4', '%5', %6, %7, %8, %9, %10)",
                               std::vector<std::vector<const char*>>{
                                   {kS1, "JERSEY CT", "T1", "01", "001", "60", "62", "180.6", "150", "12"},
                                   {kS2, "RIB 50%", "T2", "02", "002", "0", "0", "0", "150.4", "18"},
                                   {kS3, "FLEECE", "T1", "02", "003", "0", "0", "0", "0", "12"}}));
        ASSERT_TRUE(insertRows("INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE, SMP_NO) "
                               "VALUES ('2031/03', 'D1', '%1', '%2', '%3')",
                               std::vector<std::vector<const char*>>{{"000001", "2031/03/02", "Y"},
                                                                     {"000006", "2031/03/02", "N"},
                                                                     {"000002", "2031/03/03", "N"},
                                                                     {"000003", "2031/03/03", "N"}}));
        // invoice, line, sample, customer, day, lot, rolls, kg, loops F, B, T
        ASSERT_TRUE(insertRows("INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, "
                               "CHULHA_COM, CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG, LL_F, LL_B, LL_T, SMP_NO, BODY_GUBUN) VALUES "
                               "('%11', 'D1', '%1', %2, 'SAMPLE', '%4', 1, '0100', '%5', '%6', %7, %8, %9, %10, %12, %3, 'B')",
                               std::vector<std::vector<const char*>>{
                                   {"000001", "1", "'SM25-001200000000000000000K'", "0002", "2031/03/02", "A1", "1", "20", "30", "26", "2031/03", "28"},
                                   {"000001", "2", "'SM25-001200000000000000000K'", "0002", "2031/03/02", "A1", "1", "20.5", "30", "26", "2031/03", "28"},
                                   {"000006", "1", "'SM25-002200000000000000000M'", "0002", "2031/03/02", "F1", "1", "7", "0", "0", "2031/03", "0"},
                                   {"000002", "1", "'SM25-001200000000000000000K'", "0002", "2031/03/03", "B1", "1", "10", "30", "26", "2031/03", "0"},
                                   {"000002", "2", "'SM25-001200000000000000000K'", "0002", "2031/03/03", "B2", "3", "30", "30", "0", "2031/03", "28"},
                                   {"000003", "1", "'SM25-002200000000000000000M'", "0002", "2031/03/03", "C1", "2", "12", "0", "0", "2031/03", "0"},
                                   {"000003", "2", "'SM25-002200000000000000000M'", "0002", "2031/03/03", "C2", "1", "9", "28", "0", "2031/03", "0"},
                                   {"000004", "1", "'SM25-003300000000000000000N'", "0003", "2031/03/03", "E1", "1", "5", "0", "0", "2031/03", "0"},
                                   {"000005", "1", "NULL", "0002", "2031/03/03", "M1", "9", "99", "0", "0", "2031/03", "0"},
                                   {"000001", "1", "'SM25-001200000000000000000K'", "0002", "2031/04/01", "Z1", "1", "1", "0", "0", "2031/04", "0"},
                               }));
        ASSERT_TRUE(insertRows("INSERT INTO MK_SMP_JUNG (CHUL_YYMM, BOOK_NO, PAPER_NO, PO_NO, COM_CODE, YARN_CODE, YARN_KG) "
                               "VALUES ('2031/03', 'D1', '%1', '%2', '0002', '%3', %4)",
                               std::vector<std::vector<const char*>>{{"000001", "P1", "10001", "5"},
                                                                     {"000001", "P2", "10002", "3"},
                                                                     {"000002", "P1", "10001", "4"},
                                                                     {"000003", "P1", "10001", "2"},
                                                                     {"000003", "P2", "10002", "6"}}));
    }
};

} // namespace queriestest

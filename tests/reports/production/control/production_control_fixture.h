#pragma once
// A small set of orders for the daily production control, the day 2031/03/10:
//  - P7 (AAA 0002, 니트본부 / 수출사업부 / 1팀, sales team 영업1팀, WS-7, G1, 24 needles): round 1 open,
//    1,000 kg allocated to the mill's own knitting at 12,345.675 dong, knitted 300 on 03/05 and
//    120 on the day, shipped 250 on 03/06 and 20 returned on 03/09;
//  - P8 (BBB 0005, WS-8, G2, 18 needles): round 1 done ("Y") since 03/05, 100 kg own, all shipped
//    03/06, at 2 dollars without a dong price;
//  - P9 (AAA, WS-9, G1, 24 needles): round 1 open, 200 kg for the knitter KNITCO (0301), which
//    delivered 50 on 03/08 and 30 on the day;
//  - the sample SM1 of AAA (style SS-1) on AAA's sample order P6 (the style "샘플"), knitted in the
//    mill: 10 kg on 03/09 and 15 on the day.
#include "queries/yarn/query_fixture.h"

namespace productioncontroltest {

class ProductionControlData : public queriestest::QueryData {
protected:
    void SetUp() override
    {
        QueryData::SetUp();
        ASSERT_TRUE(execEach({
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'AAA', 'Y', 'Y'), ('0005', 'BBB', 'Y', 'Y'), "
            "('0301', 'KNITCO', 'Y', 'Y')",
            "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '영업2팀', '3')",
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, TEAM_CODE) VALUES ('E1', 'KIM SALES', '2021'), ('E2', 'PARK SALES', '2022')",
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0002', '007', '니트본부')",
            "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0002', '007', '004', '수출사업부')",
            "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0002', '007', '004', '012', '1팀')",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('G1', '싱글', 1), ('G2', '후라이스', 2)",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, EMP_CODE, DEPT_CODE, PART_CODE, TEAM_CODE) VALUES "
            "('0002', 'P7', 'ST-7', 'E1', '007', '004', '012'), ('0005', 'P8', 'ST-8', 'E2', NULL, NULL, NULL), "
            "('0002', 'P9', 'ST-9', 'E1', NULL, NULL, NULL), ('0002', 'P6', '샘플', NULL, NULL, NULL, NULL)",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, CHIM_CNT) VALUES "
            "('P7', '0002', 1, 'WS-7', 'G1', '01', '011', 'CM', 24), ('P8', '0005', 1, 'WS-8', 'G2', '02', '021', 'PE', 18), "
            "('P9', '0002', 1, 'WS-9', 'G1', '01', '012', 'CM', 24)",
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, DELI_DATE, UNIT_PRICE, VND_PRICE, STATUS, SMP_GUBN) VALUES "
            "('P7', '0002', 1, 1, '2031/03/01', '2031/03/20', 0, 12345.675, 'N', 'J'), "
            "('P8', '0005', 1, 1, '2031/03/02', '2031/03/15', 2, 0, 'N', 'J'), "
            "('P9', '0002', 1, 1, '2031/03/03', '2031/03/30', 0, 0, 'N', 'J')",
            "INSERT INTO MK_WS_STYLE_STAT (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, STAT_DATE, STATUS) VALUES "
            "('P8', '0005', 1, 1, 1, '2031/03/05', 'Y')",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, OUT_COM, ALLOC_KG) VALUES "
            "('P7', '0002', 1, 1, 1, '', '', 1000), ('P8', '0005', 1, 1, 1, NULL, '', 100), ('P9', '0002', 1, 1, 1, '0301', '', 200)",
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUB_COM, CHULHA_COM, "
            "CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG) VALUES "
            "('2031/03', 'A1', '000001', 1, 'P7', '0002', 1, 1, 1, '', '', '2031/03/06', 'F1', 10, 250), "
            "('2031/03', 'R1', '000001', 1, 'P7', '0002', 1, 1, 1, '', '', '2031/03/09', 'F1', 1, 20), "
            "('2031/03', 'A1', '000002', 1, 'P8', '0005', 1, 1, 1, '', '', '2031/03/06', 'H1', 4, 100)",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, BODY_GUBUN, "
            "ORDER_KG) VALUES ('2031/03/05', 'M1', '1', 1, '0002', 'P7', 1, 1, '', '', 300), "
            "('2031/03/10', 'M1', '1', 1, '0002', 'P7', 1, 1, '', '', 150), "
            "('2031/03/09', 'M2', '1', 1, '0002', 'P6', 1, 1, 'SM1', 'B', 10), ('2031/03/10', 'M2', '1', 1, '0002', 'P6', 1, 1, 'SM1', 'B', 20)",
            "INSERT INTO MK_DAYMAKE_MAIN (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, ROLL_CNT, WEIGHT, BAD_KG) VALUES "
            "('2031/03/05', 'M1', 1, '1', 'L1', 12, 300, 0), ('2031/03/10', 'M1', 1, '1', 'L1', 5, 120, 0), "
            "('2031/03/09', 'M2', 1, '1', '', 1, 10, 0), ('2031/03/10', 'M2', 1, '1', '', 1, 15, 0)",
            "INSERT INTO SMP_MAIN (SMP_NO, COM_CODE, STYLE_NO) VALUES ('SM1', '0002', 'SS-1')",
            "INSERT INTO MK_PROD_IPHA (IPHA_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, SUB_COM, PROD_PAPER_NO, LOT_NO, TOT_ROLLS, TOT_KG) VALUES "
            "('2031/03/08', '0002', 'P9', 1, 1, '0301', 'S1', 'K1', 2, 50), ('2031/03/10', '0002', 'P9', 1, 1, '0301', 'S2', 'K1', 1, 30)",
        }));
    }
};

} // namespace productioncontroltest

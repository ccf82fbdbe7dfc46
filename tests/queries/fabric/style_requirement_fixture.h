#pragma once
// A small set of orders for the daily style requirement log, the day of the tests 2031/03/10:
// customers AAA (0002) and O'NEIL (0005); buyers NIKE and GAP; three styles:
//  - P1 (AAA, NIKE, made since 03/01): round 1 with combination 1 in three ship lines (the mill
//    to SHIPA: 100 + 20 kg, lots F1 shipped 03/05 with a return 03/08, F2 on the day, F3 after
//    it; the knitter KNITCO to SHIPA: 50 kg, its own lot F1 on the day; the mill to SHIPB: 30 kg,
//    no lot) and combination 2 (40 kg, no ship-to); round 2 without an order day, 60 kg all
//    shipped on 03/04;
//  - P2 (AAA, GAP, not made): round 1 done ("Y") since 03/05, 50 of its 80 kg shipped on the day;
//  - P3 (O'NEIL, GAP, made only on 03/20): round 1 ordered 03/03, held ("H") since 03/08 and
//    cancelled ("C") since 03/12, lots K1 (03/06) and K2 (03/12).
#include "queries/yarn/query_fixture.h"

namespace fabrictest {

class StyleRequirementData : public queriestest::QueryData {
protected:
    void SetUp() override
    {
        QueryData::SetUp();
        ASSERT_TRUE(execEach({
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'AAA', 'Y', 'Y'), ('0005', 'O''NEIL', 'Y', 'Y'), "
            "('0009', 'SHIPA', 'Y', 'Y'), ('0010', 'SHIPB', 'Y', 'Y'), ('0301', 'KNITCO', 'Y', 'Y')",
            "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE'), ('B2', 'GAP')",
            "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', '01', 'M'), ('B2', '01', 'M'), ('B2', '02', 'W')",
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, TEAM_CODE) VALUES ('E1', 'KIM SALES', '2021'), ('E2', 'PARK SALES', '2022')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE, CUST_EMP, EMP_CODE, IS_OVER, IS_MAKE, MAKE_DATE) VALUES "
            "('0002', 'P1', 'ST-1', 'B1', '01', 'KIM', 'E1', 'N', 'Y', '2031/03/01'), "
            "('0002', 'P2', 'ST-2', 'B2', '01', 'LEE', 'E1', 'N', 'N', NULL), "
            "('0005', 'P3', 'ST''3', 'B2', '02', 'O''HARA', 'E2', 'N', 'Y', '2031/03/20')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, CHIM_CNT) VALUES "
            "('P1', '0002', 1, 'WS-A', 'G1', '01', '011', 'CTN%', 24), ('P2', '0002', 1, 'WS-B', 'G2', '02', '021', 'PE', 18), "
            "('P3', '0005', 1, 'WS-C', 'G1', '01', '012', 'CTN', 24)",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('P1', '0002', 1, 1, 'RED'), "
            "('P1', '0002', 1, 2, 'BLUE'), ('P2', '0002', 1, 1, 'O''BLACK'), ('P3', '0005', 1, 1, 'WHITE')",
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, DELI_DATE, UNIT_PRICE, STATUS, SOYO_MEMO) VALUES "
            "('P1', '0002', 1, 1, '2031/03/01', '2031/03/20', 3.125, 'N', 'NOTE 1'), ('P1', '0002', 1, 2, NULL, '2031/03/25', 2, 'N', NULL), "
            "('P2', '0002', 1, 1, '2031/03/02', '2031/03/15', 4.5, 'N', NULL), ('P3', '0005', 1, 1, '2031/03/03', '2031/03/30', 0.0125, 'N', NULL)",
            "INSERT INTO MK_WS_STYLE_STAT (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, STAT_DATE, STATUS) VALUES "
            "('P2', '0002', 1, 1, 1, '2031/03/05', 'Y'), ('P3', '0005', 1, 1, 1, '2031/03/08', 'H'), ('P3', '0005', 1, 1, 1, '2031/03/12', 'C')",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, OUT_COM, ALLOC_KG) VALUES "
            "('P1', '0002', 1, 1, 1, '', '0009', 100), ('P1', '0002', 1, 1, 1, NULL, '0009', 20), ('P1', '0002', 1, 1, 1, '0301', '0009', 50), "
            "('P1', '0002', 1, 1, 1, '', '0010', 30), ('P1', '0002', 1, 2, 1, NULL, NULL, 40), ('P1', '0002', 1, 1, 2, '', '0009', 60), "
            "('P2', '0002', 1, 1, 1, '', '0010', 80), ('P3', '0005', 1, 1, 1, '', '0009', 70)",
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUB_COM, CHULHA_COM, "
            "CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG) VALUES "
            "('2031/03', 'A1', '000001', 1, 'P1', '0002', 1, 1, 1, '', '0009', '2031/03/05', 'F1', 3, 45), "
            "('2031/03', 'R1', '000001', 1, 'P1', '0002', 1, 1, 1, NULL, '0009', '2031/03/08', 'F1', 1, 5), "
            "('2031/03', 'A1', '000002', 1, 'P1', '0002', 1, 1, 1, '0001', '0009', '2031/03/10', 'F2', 2, 30), "
            "('2031/03', 'A1', '000002', 2, 'P1', '0002', 1, 1, 1, '0301', '0009', '2031/03/10', 'F1', 1, 20), "
            "('2031/03', 'A1', '000003', 1, 'P1', '0002', 1, 1, 1, '', '0009', '2031/03/12', 'F3', 1, 10), "
            "('2031/03', 'A1', '000004', 1, 'P1', '0002', 1, 1, 2, '', '0009', '2031/03/04', 'G1', 4, 60), "
            "('2031/03', 'A1', '000002', 3, 'P2', '0002', 1, 1, 1, '', '0010', '2031/03/10', 'H1', 3, 50), "
            "('2031/03', 'A1', '000005', 1, 'P3', '0005', 1, 1, 1, '', '0009', '2031/03/06', 'K1', 1, 10), "
            "('2031/03', 'A1', '000006', 1, 'P3', '0005', 1, 1, 1, '', '0009', '2031/03/12', 'K2', 1, 5)",
        }));
    }
    // AAA's organisation: P1 under 니트본부 (007) / 수출사업부 (004) / 1팀 (012), P2 under 가먼트본부 (002)
    bool customerUnits()
    {
        return execEach({
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0002', '007', '니트본부'), ('0002', '002', '가먼트본부')",
            "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0002', '007', '004', '수출사업부')",
            "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0002', '007', '004', '012', '1팀')",
            "UPDATE MK_JSTYLE SET DEPT_CODE = '007', PART_CODE = '004', TEAM_CODE = '012' WHERE PO_NO = 'P1'",
            "UPDATE MK_JSTYLE SET DEPT_CODE = '002' WHERE PO_NO = 'P2'",
        });
    }
};

} // namespace fabrictest

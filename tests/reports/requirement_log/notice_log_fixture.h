#pragma once
// A small set of orders for the daily requirement notice log, the day of the tests 2031/03/15:
// customers AAA (0002) and O'NEIL (0005), ship-tos SHIPA (0009) and SHIPB (0010); three styles:
//  - P1 (AAA, NIKE / division 01, made since 03/01, WS-A, group G1, 28 needles): round 1 at 3.25,
//    combination RED to SHIPA 500 kg in 40 cuts (120 kg in 6 rolls on 03/10, 80 kg in 4 rolls and
//    a return of 20 kg in one roll on 03/15) and to SHIPB 100 kg, nothing shipped;
//  - P2 (AAA, GAP / 02, not made, group G2, 24 needles): two worksheets of one fabric name "WS-B",
//    round 1 each with the same delivery day; the first's combination BLUE 50 kg to SHIPA and its
//    GREEN 30 kg cancelled since 03/12, the second's BLUE 50 kg held since 03/11;
//  - P3 (O'NEIL, GAP / 03, made only on 03/20, WS-C, G1, 24 needles): round 1 closed ("Y") since
//    03/12 and 10 kg shipped on 03/15, round 2 closed and nothing shipped that day, round 3
//    ordered after the day.
#include "queries/yarn/query_fixture.h"

namespace reportstest {

inline const QString kNoticeDay = QStringLiteral("2031/03/15");

class NoticeLogData : public queriestest::QueryData {
protected:
    void SetUp() override
    {
        QueryData::SetUp();
        ASSERT_TRUE(execEach({
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, OUTGO_COM) VALUES ('0002', 'AAA', 'Y', 'Y', 'N'), "
            "('0005', 'O''NEIL', 'Y', 'Y', 'N'), ('0009', 'SHIPA', 'N', 'Y', 'Y'), ('0010', 'SHIPB', 'N', 'Y', 'Y')",
            "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE'), ('B2', 'GAP')",
            "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', '01', 'M'), ('B2', '02', 'W'), ('B2', '03', 'K')",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME) VALUES ('G1', 'SINGLE'), ('G2', 'RIB')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE, IS_OVER, IS_MAKE, MAKE_DATE) VALUES "
            "('0002', 'P1', 'ST-1', 'B1', '01', 'N', 'Y', '2031/03/01'), ('0002', 'P2', 'ST-2', 'B2', '02', 'N', 'N', NULL), "
            "('0005', 'P3', 'ST''3', 'B2', '03', 'N', 'Y', '2031/03/20')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, CHIM_CNT) VALUES "
            "('P1', '0002', 1, 'WS-A', 'G1', 28), ('P2', '0002', 1, 'WS-B', 'G2', 24), ('P2', '0002', 2, 'WS-B', 'G2', 24), "
            "('P3', '0005', 1, 'WS-C', 'G1', 24)",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('P1', '0002', 1, 1, 'RED'), "
            "('P2', '0002', 1, 1, 'BLUE'), ('P2', '0002', 1, 2, 'GREEN'), ('P2', '0002', 2, 1, 'BLUE'), ('P3', '0005', 1, 1, 'WHITE')",
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, DELI_DATE, UNIT_PRICE, STATUS, SOYO_MEMO) VALUES "
            "('P1', '0002', 1, 1, '2031/03/01', '2031/03/30', 3.25, 'N', 'NOTE 1'), "
            "('P2', '0002', 1, 1, '2031/03/02', '2031/03/20', 4.5, 'N', NULL), ('P2', '0002', 2, 1, '2031/03/02', '2031/03/20', 4.5, 'N', 'SECOND'), "
            "('P3', '0005', 1, 1, '2031/03/03', '2031/03/25', 2, 'N', NULL), ('P3', '0005', 1, 2, '2031/03/03', '2031/03/26', 2, 'N', NULL), "
            "('P3', '0005', 1, 3, '2031/03/20', '2031/04/10', 2, 'N', NULL)",
            "INSERT INTO MK_WS_STYLE_STAT (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, STAT_DATE, STATUS) VALUES "
            "('P2', '0002', 1, 1, 2, '2031/03/12', 'C'), ('P2', '0002', 2, 1, 1, '2031/03/11', 'H'), "
            "('P3', '0005', 1, 1, 1, '2031/03/12', 'Y'), ('P3', '0005', 1, 2, 1, '2031/03/12', 'Y')",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, OUT_COM, ALLOC_KG, CUT_CNT) VALUES "
            "('P1', '0002', 1, 1, 1, '', '0009', 500, 40), ('P1', '0002', 1, 1, 1, '', '0010', 100, 0), "
            "('P2', '0002', 1, 1, 1, '', '0009', 50, 0), ('P2', '0002', 1, 2, 1, '', '0009', 30, 0), "
            "('P2', '0002', 2, 1, 1, '', '0009', 50, 0), ('P3', '0005', 1, 1, 1, '', '0009', 70, 0), "
            "('P3', '0005', 1, 1, 2, '', '0009', 40, 0), ('P3', '0005', 1, 1, 3, '', '0009', 20, 0)",
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUB_COM, CHULHA_COM, "
            "CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG) VALUES "
            "('2031/03', 'A1', '000001', 1, 'P1', '0002', 1, 1, 1, '', '0009', '2031/03/10', 'F1', 6, 120), "
            "('2031/03', 'A1', '000002', 1, 'P1', '0002', 1, 1, 1, '', '0009', '2031/03/15', 'F2', 4, 80), "
            "('2031/03', 'R1', '000001', 1, 'P1', '0002', 1, 1, 1, '', '0009', '2031/03/15', 'F1', 1, 20), "
            "('2031/03', 'A1', '000002', 2, 'P3', '0005', 1, 1, 1, '', '0009', '2031/03/15', 'K1', 1, 10), "
            "('2031/03', 'A1', '000003', 1, 'P3', '0005', 1, 1, 2, '', '0009', '2031/03/12', 'K2', 2, 40)",
        }));
    }
};

} // namespace reportstest

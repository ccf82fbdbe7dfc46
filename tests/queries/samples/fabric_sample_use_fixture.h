#pragma once
// The sample-use slips of main-work fabric in March 2031, in the real tables.
#include "queries/yarn/query_fixture.h"

namespace queriestest {

// Customers X "0011" (order point 5), and "0012" and "0013" both "YY" at order point 0; slips of
// March 2031 (paper number F00n):
//  1 03/01 X SX-1 (B1/D1, person E1 of team T10) worksheet CTN T1/01/001 12 needles, NAVY, room 01, knitter KNT
//  2 03/02 X SX-1, no room or knitter
//  3 03/01 X SX-2 (B2/D1, E2 of T20) worksheet PE T2/02/002 18 needles, no combination, room or knitter
//  4 03/01 0012 SA-1 (B2/D1) worksheet CTN T1/01/003 12 needles, room 01
//  5 03/02 0012 SC-1 (no buyer team), no worksheet
//  6 03/05 0013 SB-1 (B1/D2, person E9 without a user row) worksheet 24 needles
// and a slip of an order without a style, one of April.
class FabricSampleUse : public QueryData {
protected:
    void SetUp() override
    {
        QueryData::SetUp();
        ASSERT_TRUE(execEach({
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, ORDER_POINT) VALUES ('0011', 'XX', 'Y', 'Y', 5), "
            "('0012', 'YY', 'Y', 'Y', 0), ('0013', 'YY', 'Y', 'Y', 0), ('0020', 'KNT', 'N', 'Y', 0)",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE) VALUES ('0011', 'PX1', 'SX-1', 'B1', 'D1'), "
            "('0011', 'PX2', 'SX-2', 'B2', 'D1'), ('0012', 'PY1', 'SA-1', 'B2', 'D1'), ('0012', 'PY2', 'SC-1', NULL, NULL), "
            "('0013', 'PZ1', 'SB-1', 'B1', 'D2')",
            "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION, EMP_CODE) VALUES ('B1', 'D1', 'M', 'E1'), ('B2', 'D1', 'M', 'E2'), "
            "('B1', 'D2', 'W', 'E9')",
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, TEAM_CODE) VALUES ('E1', 'KIM', 'T10'), ('E2', 'LEE', 'T20')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, TF_CODE, TFS_CODE, CHIM_CNT) VALUES "
            "('PX1', '0011', 1, 'CTN JERSEY', 'T1', '01', '001', 12), ('PX2', '0011', 1, 'PE RIB', 'T2', '02', '002', 18), "
            "('PY1', '0012', 1, 'CTN FLEECE', 'T1', '01', '003', 12), ('PZ1', '0013', 1, 'PE PIQUE', 'T2', '01', '001', 24)",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('PX1', '0011', 1, 1, 'NAVY')",
            "INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME) VALUES ('01', 'ROOM A')",
        }));
        // day, paper, customer, order, lot, sample, room, knitter, rolls, kg
        ASSERT_TRUE(insertRows("INSERT INTO MK_FAB_CONV (CHANGE_DATE, PAPER_NO, P_COM_CODE, P_PO_NO, P_WS_SERL, P_NAME_NO, P_LOT_NO, "
                               "SMP_NO, IPT_CODE, SUB_COM, ROLL_CNT, TOT_KG) VALUES ('%1', '%2', '%3', '%4', 1, 1, '%5', '%6', %7, %8, %9, %10)",
                               std::vector<std::vector<const char*>>{
                                   {"2031/03/01", "F001", "0011", "PX1", "L1", "SM25-001200000000000000000K", "'01'", "'0020'", "2", "20.5"},
                                   {"2031/03/02", "F002", "0011", "PX1", "L2", "SM25-001200000000000000000K", "NULL", "NULL", "1", "10"},
                                   {"2031/03/01", "F003", "0011", "PX2", "L3", "SM25-002200000000000000000M", "NULL", "NULL", "3", "30"},
                                   {"2031/03/01", "F004", "0012", "PY1", "L4", "SM25-001200000000000000000K", "'01'", "NULL", "1", "5.25"},
                                   {"2031/03/02", "F005", "0012", "PY2", "L5", "SM25-002200000000000000000M", "NULL", "NULL", "2", "8"},
                                   {"2031/03/05", "F006", "0013", "PZ1", "L6", "SM25-003300000000000000000N", "NULL", "NULL", "1", "7"},
                                   {"2031/03/02", "F007", "0011", "NOPO", "L7", "SM25-003300000000000000000N", "NULL", "NULL", "1", "1"},
                                   {"2031/04/01", "F008", "0011", "PX1", "L8", "SM25-001200000000000000000K", "NULL", "NULL", "1", "1"},
                               }));
    }
};

} // namespace queriestest

#pragma once
// The daily customer log and the rolls per machine over the style log's orders
// (style_requirement_fixture.h), the day of the tests 2031/03/10, with:
//  - the fabric groups G1 (report group 1 "DOUBLE"), G2 (none: a single-knit type, so "SINGLE")
//    and G3 (6 "TERRY"); O'NEIL first by its ORDER_POINT;
//  - a lot line of P3 on 03/09 naming its own group G3, one of P1 to SHIPB in February;
//  - three machines, "M1" (A1), "M2" (A2) and "M1 " (A3, trailing blank), rolls produced 03/10 to
//    03/12: on M1 of P1 R001 (inspected, shipped on 03/10), R002 (shipped 03/11, returned 03/12),
//    R003 (merged); on A3 of P2 R006 (03/12); on M2 a sample line (group G3) R005 (lot O'L1, no
//    defect weight) and R004 (03/11, inspected).
#include "style_requirement_fixture.h"

namespace fabrictest {

class MachineRollData : public StyleRequirementData {
protected:
    void SetUp() override
    {
        StyleRequirementData::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(execEach({
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ, TG_CODE1, RPT_GROUP) VALUES ('G1', 'INTERLOCK', 1, 'D', 1), "
            "('G2', 'JERSEY', 2, 'S', NULL), ('G3', 'TERRY', 3, 'S', 6)",
            "UPDATE TSL15 SET ORDER_POINT = 5 WHERE CODE = '0005'",
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUB_COM, CHULHA_COM, "
            "CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG, TG_CODE) VALUES "
            "('2031/03', 'A1', '000007', 1, 'P3', '0005', 1, 1, 1, '', '0009', '2031/03/09', 'K3', 1, 7, 'G3'), "
            "('2031/02', 'A1', '000008', 1, 'P1', '0002', 1, 1, 1, '', '0010', '2031/02/27', 'E1', 1, 8, NULL)",
            "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME) VALUES ('A1', 'M1'), ('A2', 'M2'), ('A3', 'M1 ')",
            "INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, WS_NAME) VALUES ('S1', 'B', 1, 'SMP-FAB')",
            // the sample's lines stand on the customer's sample order
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0009', 'SP1', '샘플', 'N')",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, BODY_GUBUN, TG_CODE) VALUES "
            "('2031/03/10', 'A1', 'D', 1, '0002', 'P1', 1, 1, NULL, NULL, NULL), ('2031/03/12', 'A3', 'D', 1, '0002', 'P2', 1, 1, '', NULL, NULL), "
            "('2031/03/10', 'A2', 'N', 1, '0009', 'SP1', 1, 1, 'S1', 'B', 'G3'), ('2031/03/11', 'A2', 'N', 1, '0009', 'SP1', 1, 1, 'S1', 'B', 'G3')",
            "INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE) VALUES ('2031/03', 'A1', '000002', '2031/03/10'), "
            "('2031/03', 'A1', '000003', '2031/03/11'), ('2031/03', 'R1', '000001', '2031/03/12')",
            "INSERT INTO MK_CHULHA_SUB (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, Y_NO, ROLL_NUM, CHULHA_KG) VALUES "
            "('2031/03', 'A1', '000002', 1, 1, 'R001', 20.5), ('2031/03', 'R1', '000001', 1, 1, 'R002', 18), "
            "('2031/03', 'A1', '000003', 1, 1, 'R002', 18)",
            "INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, WEIGHT, BAD_KG, CHK_STATUS, NOTE, CHULHA_STATUS) VALUES "
            "('R001', '2031/03/10', 'A1', 1, 'D', 'F1', 20.5, 0.5, 'Y', NULL, 'Y'), "
            "('R002', '2031/03/10', 'A1', 1, 'D', 'F2', 18, 0, 'Y', NULL, 'N'), "
            "('R003', '2031/03/10', 'A1', 1, 'D', 'F3', 19, 0, 'M', NULL, 'N'), "
            "('R006', '2031/03/12', 'A3', 1, 'D', 'G9', 10, 0, 'N', NULL, 'N'), "
            "('R005', '2031/03/10', 'A2', 1, 'N', 'O''L1', 16, NULL, 'N', NULL, 'N'), "
            "('R004', '2031/03/11', 'A2', 1, 'N', 'S2', 15, 0, 'Y', '', 'N')",
        }));
    }
};

} // namespace fabrictest

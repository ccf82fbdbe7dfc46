#pragma once
// The customer shipments over the mill of grouped_fixture.h, a June of lot lines: a main-work
// invoice of two lines (two rounds, two inspection rooms, cuts 10/0 and 0/0), a sample line (cuts
// 0/2), a return typed by hand (book "R1", 20 kg stored positive) and a July line outside the
// period; rolls of 13 characters and one shorter, one of them returned.
#include "queries/production/grouped_fixture.h"

namespace queriestest {

class ShipmentData : public GroupedProductionData {
protected:
    void SetUp() override
    {
        GroupedProductionData::SetUp();
        for (const char* sql : {
                 "INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME, USE_YN) VALUES ('01', 'A실', 'Y'), ('02', 'B실', 'Y')",
                 "INSERT INTO SMP_PATTERN (SMP_NO, BODY_GUBUN, SERL, NAME_NO, GUBUN_NAME) VALUES ('S1', '01', 1, 1, 'BLUE')",
                 "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, "
                 "TG_CODE, IPT_CODE, CHULHA_COM, CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG, CUT_LEFT, CUT_RIGHT, SMP_NO, BODY_GUBUN) "
                 "VALUES "
                 "('2026/06', '01', '0001', 1, 'P1', '0002', 1, 1, 1, 'T1', '01', '0005', '2026/06/10', 'L1', 10, 250.5, 10, 0, NULL, NULL), "
                 "('2026/06', '01', '0001', 2, 'P1', '0002', 1, 1, 2, 'T1', '02', '0002', '2026/06/20', 'L2', 4, 100.2, 0, 0, NULL, NULL), "
                 "('2026/06', '01', '0002', 1, 'PS', '0005', 1, 1, NULL, 'T2', '01', '0002', '2026/06/15', 'L3', 2, 30, 0, 2, 'S1', '01'), "
                 "('2026/06', 'R1', '0003', 1, 'P1', '0002', 1, 1, 1, 'T1', '02', '0002', '2026/06/25', 'L1', 1, 20, NULL, NULL, NULL, NULL), "
                 "('2026/07', '01', '0004', 1, 'P1', '0002', 1, 1, 1, 'T1', '01', '0002', '2026/07/02', 'L9', 9, 999, 0, 0, NULL, NULL)",
                 "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM) VALUES "
                 "('2026/06/09', 'M1', 1, '1', '2606100000001'), ('2026/06/09', 'M1', 1, '1', '2606100000002'), "
                 "('2026/06/09', 'M1', 1, '1', 'R-SHORT')",
                 "INSERT INTO MK_CHULHA_SUB (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, Y_NO, ROLL_NUM, CHULHA_KG) VALUES "
                 "('2026/06', '01', '0001', 1, 1, '2606100000001', 125.5), ('2026/06', '01', '0001', 1, 2, '2606100000002', 125), "
                 "('2026/06', '01', '0001', 1, 3, 'R-SHORT', 0), ('2026/06', 'R1', '0003', 1, 1, '2606100000002', 20)",
             })
            ASSERT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    }

};

} // namespace queriestest

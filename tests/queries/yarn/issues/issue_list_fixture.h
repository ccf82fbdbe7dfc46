#pragma once
// The floor returns' shell with yarn issued over three days of March: customer "0002" AAA with two
// styles (ST-A with its worksheet of fabric group T1, ST-A2 without one) and a sample paper,
// customer "0003" BBB with ST-B (group T2); two knitting departments ("1" with machine M01, "21"
// with M02, so both codes contain "1") and an outside one; lines in two warehouses.
#include "queries/yarn/issues/floor_return_fixture.h"

namespace queriestest {

class IssueLines : public FloorReturns {
protected:
    void SetUp() override
    {
        FloorReturns::SetUp();
        ASSERT_TRUE(execEach({
                 "INSERT INTO MK_FACTORY (FT_CODE, FT_NAME2, INSIDE_BIT) VALUES ('21', '편직2과', 'Y'), ('1', '편직1과', 'Y'), "
                 "('3', '외주', 'N')",
                 "UPDATE MK_MACHINE SET FT_CODE = '1' WHERE MACH_CODE = 'M01'",
                 "UPDATE MK_MACHINE SET FT_CODE = '21' WHERE MACH_CODE = 'M02'",
                 "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE) VALUES ('M03', ' 3호 ', '3')",
                 "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('T1', '싱글', 2), ('T2', '더블', 1)",
                 "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, TG_CODE) VALUES ('3103000001', '0002', 1, 'T1'), "
                 "('3103000002', '0003', 1, 'T2')",
                 "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('3103000001', '0002', 1, 1, '몸판'), "
                 "('3103000002', '0003', 1, 1, 'RIB')",
                 "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '20', '01', '앞판')",
                 "UPDATE MK_YARN_CODE SET YARN_GRADE = '3', COLOR = 'GREY' WHERE YARN_CODE = '10001'",
                 "UPDATE MK_YARN_CODE SET YARN_GRADE = '1', COLOR = 'NAVY' WHERE YARN_CODE = '10002'",
                 "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME, YARN_GROUP_NAME, THICK, YARN_GRADE) VALUES "
                 "('40001', 'SMP 40/1', 'SMP', '40', '2')",
                 "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('02', 'B-01', 'B01')",
                 "INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE, SMP_NO, BODY_GUBUN) VALUES "
                 "('I1', '2031/03/02', '3103000001', '0002', '1', 1, 'M01', '', ''), "
                 "('I2', '2031/03/02', '3103000003', '0002', '1', 1, 'M01', '', ''), "
                 "('I3', '2031/03/02', '3103000002', '0003', '1', 1, 'M02', '', ''), "
                 "('I4', '2031/03/05', '3103000001', '0002', '1', 1, 'M01', '', ''), "
                 "('I5', '2031/03/06', '', '0002', '1', 1, 'M02', 'S-1', '01')",
             }));
        // paper, date, PO, customer, machine, yarn, lot, brand, boxes, kilograms, warehouse, block, registered by
        const char* lines[][13] = {
            {"I1", "2031/03/02", "3103000001", "0002", "M01", "10001", "L-1", "BR-1", "2", "1.25", "01", "A-01", "E1"},
            {"I1", "2031/03/02", "3103000001", "0002", "M01", "10002", "L%2", "XB", "1", "2.5", "02", "B-01", "X9"},
            {"I2", "2031/03/02", "3103000003", "0002", "M01", "10001", "L-1", "BR-1", "1", "20", "01", "A-01", "E1"},
            {"I3", "2031/03/02", "3103000002", "0003", "M02", "10002", "L%2", "XB", "3", "60", "02", "B-01", "E2"},
            {"I4", "2031/03/05", "3103000001", "0002", "M01", "10001", "L-3", "BR-2", "1", "18.5", "01", "A-02", "E1"},
            {"I5", "2031/03/06", "", "0002", "M02", "40001", "L-9", "SP-1", "1", "5", "01", "A-01", "E1"},
        };
        ASSERT_TRUE(insertRows("INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, "
                               "IPGO_COM, BRAND, BOX_CNT, WEIGHT, CG_CODE, BL_CODE, INS_SCODE) VALUES ('%1', '%2', '%3', '%4', "
                               "'%5', '%6', '%7', '0201', '%8', %9, %10, '%11', '%12', '%13')", lines));
    }
};

} // namespace queriestest

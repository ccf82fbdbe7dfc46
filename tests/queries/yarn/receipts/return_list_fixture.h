#pragma once
// Over the floor returns' masters: supplier returns and receipts of three March days for two
// customers with the style number ST-A under both ("0002" AAA, and "0003" BBB through its own PO),
// AAA's second style ST-A2 on the first day, a return line of 2.5 boxes, a line of no boxes and
// no weight, a sample's receipt on AAA's sample order (the style "샘플") and ST-A's again on 03/06.
#include "queries/yarn/issues/floor_return_fixture.h"

namespace queriestest {

class ReturnsAndReceipts : public FloorReturns {
protected:
    void SetUp() override
    {
        FloorReturns::SetUp();
        ASSERT_TRUE(execEach({
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0301', 'SPIN', 'N', 'N')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE, EMP_CODE, IS_OVER, OVER_DATE) VALUES "
                 "('0003', '3103000004', 'ST-A', 'B2', 'D2', NULL, 'N', NULL), ('0002', '3103000009', '샘플', 'B1', 'D1', NULL, 'Y', '2031/03/31')",
                 "INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE, BANSONG_COM, SMP_NO) VALUES "
                 "('B1', '2031/03/02', '3103000001', '0002', '0301', NULL), ('B2', '2031/03/02', '3103000004', '0003', '0201', NULL), "
                 "('B3', '2031/03/04', '3103000001', '0002', '0301', NULL), ('B4', '2031/03/06', '3103000003', '0002', '0301', NULL), "
                 "('B0', '2031/02/27', '3103000001', '0002', '0301', NULL)",
                 "INSERT INTO MK_BANSONG_SUB (PAPER_NO, BANSONG_DATE, YARN_CODE, WS_SERL, IPGO_COM, PASS_COM, LOT_NO, CG_CODE, BL_CODE, "
                 "BRAND, BOX_CNT, YARN_KG) VALUES "
                 "('B1', '2031/03/02', '10001', 1, '0201', '', 'L-1', '01', '', 'BR-1', 2.5, 50.5), "
                 "('B1', '2031/03/02', '10002', 1, '0201', '', 'L-2', '03', '', 'XB', 1, 20), "
                 "('B2', '2031/03/02', '10001', 1, '0201', '', 'L%1', '01', '', 'BR-2', 3, 60), "
                 "('B3', '2031/03/04', '10001', 1, '0201', '', 'L-1', '01', '', 'BR-1', 1, 0.5), "
                 "('B4', '2031/03/06', '10002', 1, '0201', '', 'L-9', '02', '', 'XB', 0, 0), "
                 "('B0', '2031/02/27', '10001', 1, '0201', '', 'L-1', '01', '', 'BR-1', 4, 80)",
                 "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, SMP_NO) VALUES "
                 "('I1', '2031/03/02', '3103000001', '0002', NULL), ('I2', '2031/03/02', '3103000003', '0002', ''), "
                 "('I3', '2031/03/02', '3103000004', '0003', NULL), ('I4', '2031/03/05', '3103000009', '0002', 'S-1'), "
                 "('I5', '2031/03/06', '3103000001', '0002', NULL)",
                 "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, BRAND, CG_CODE, BL_CODE, IPGO_COM, "
                 "BOX_SUM, YARN_KG) VALUES "
                 "('I1', '2031/03/02', '10001', 1, 'L-1', 'BR-1', '01', 'A-01', '0201', 10, 225.5), "
                 "('I2', '2031/03/02', '10002', 1, 'L-2', 'XB', '01', 'A-01', '0201', 0, 0), "
                 "('I3', '2031/03/02', '10001', 1, 'L-3', 'BR-1', '01', 'A-01', '0301', 2, 0.5), "
                 "('I4', '2031/03/05', '10001', 1, 'L-4', 'BR-2', '01', 'A-01', '0201', 1, 1234.5), "
                 "('I5', '2031/03/06', '10001', 1, 'L-5', 'BR-2', '01', 'A-01', '0201', 1, 100)",
             }));
    }
};

} // namespace queriestest

#pragma once
// The production log's day (production_log_fixture.h) with what the knitting data status reads:
// machine orders of 2031/03/10-15 that ran the JERSEY body at R.P.M 25 and 28 (its rounds at
// $2.50 from 03/01 and $3 from 03/05), the RIB cuff (widths 1000/1020) and the INTERLOCK of the
// customer "O'BRIEN" on 03/13, the FLEECE on a line dated "2031-03-13", a style "샘플" and a line
// whose style row is missing on 03/13; the fabric groups T2 "양면" (first) and T1 "싱글" with
// their structure names; JERSEY 72.5/74 wide, washed "워싱".
#include "queries/production/production_log_fixture.h"

namespace queriestest {

class KnittingDataPeriod : public ProductionLogDay {
protected:
    void SetUp() override
    {
        ProductionLogDay::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(execEach({
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('T1', '싱글', 2), ('T2', '양면', 1)",
            "INSERT INTO MK_FORMATION (TG_CODE, TF_CODE, TF_NAME) VALUES ('T1', 'F1', '평직'), ('T2', 'F2', '리브')",
            "INSERT INTO MK_TEXTILE_FORMATION (TG_CODE, TF_CODE, TFS_CODE, TFS_NAME) VALUES ('T1', 'F1', 'F11', '싱글저지'), "
            "('T1', 'F1', 'F12', '후라이스'), ('T2', 'F2', 'F21', '2X2')",
            "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '22', 'W', '워싱')",
            "UPDATE MK_WORKSHEET SET WIDTH = 72.5, WIDTH_ETC = 74 WHERE PO_NO = 'P1' AND WS_SERL = 1",
            "UPDATE MK_WORKSHEET SET WIDTH = 1000, WIDTH_ETC = 1020 WHERE PO_NO = 'P1' AND WS_SERL = 2",
            "UPDATE MK_DAY_ORDER SET RPM = 25, UNITCOUNT = 100",
            "UPDATE MK_DAY_ORDER SET RPM = 28 WHERE ORDER_DATE = '2031/03/12'",
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0004', 'O''BRIEN', 'Y', 'Y')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE, EMP_CODE, IS_OVER, IS_MAKE) VALUES "
            "('0002', 'P4', '샘플', 'B1', 'D1', 'E1', 'N', 'N'), ('0004', 'P5', 'ST-E', 'B2', 'D2', 'E2', 'N', 'N')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, CHIM_CNT, "
            "MACH_INCH, M2_WEIGHT, WASHING) VALUES ('P4', '0002', 1, 'SAMPLE', 'T1', 'F1', 'F11', 'CM30/SP', 24, 30, 180, 'W'), "
            "('P5', '0004', 1, 'INTERLOCK', 'T2', 'F2', 'F21', 'CT20', 28, 30, 250, 'W'), "
            "('P9', '0002', 1, 'LOST', 'T1', 'F1', 'F11', 'CM30/SP', 24, 30, 150, NULL)",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('P4', '0002', 1, 1, 'BODY'), "
            "('P5', '0004', 1, 1, 'MAIN'), ('P9', '0002', 1, 1, 'BODY')",
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, DELI_DATE, UNIT_PRICE, STATUS) VALUES "
            "('P5', '0004', 1, 1, '2031/03/02', '2031/04/02', 4, 'N')",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, RPM, UNITCOUNT) "
            "VALUES ('2031/03/13', 'M04', 'D', 1, '0002', 'P1', 2, 1, 20, 80), ('2031/03/13', 'M05', 'D', 1, '0002', 'P4', 1, 1, 25, 100), "
            "('2031/03/13', 'M06', 'D', 1, '0002', 'P9', 1, 1, 25, 100), ('2031/03/13', 'M07', 'D', 1, '0004', 'P5', 1, 1, 30, 90), "
            "('2031-03-13', 'M08', 'D', 1, '0002', 'P2', 1, 1, 22, 70)",
        }));
    }
};

} // namespace queriestest

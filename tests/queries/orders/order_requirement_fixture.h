#pragma once
// A small set of order rounds: two customers ("0002" AAA and "0005" O'NEIL, a name with a quote),
// each with a worksheet of its own fabric group; AAA's worksheet has two combinations of two yarns
// each (loss 3 % and 5 %, knitting loss 2 %), O'NEIL's one of one yarn. March holds a round of
// each, a cancelled round of AAA and a round of O'NEIL cancelled only in April; February holds a
// round outside the period.
#include "masters/masters_fixture.h"

namespace queriestest {

class OrderRounds : public masterstest::MastersTest {
protected:
    void SetUp() override
    {
        for (const char* sql : {
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'AAA', 'Y', 'Y'), "
                 "('0005', 'O''NEIL', 'Y', 'Y'), ('0006', 'AAA SUPPLY', 'Y', 'Y'), ('0201', 'PLANT', 'N', 'N')",
                 "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('T2', 'RIB', 2), ('T1', 'JERSEY', 1)",
                 "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '20', '01', 'BODY'), "
                 "('30', '21', '01', 'NOT A BODY PART')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0002', 'P1', 'ST-1', 'N'), "
                 "('0005', 'P2', 'ST''2', 'N'), ('0002', 'P3', 'ST-10', 'Y'), ('0002', 'P4', 'ST_1', 'N')",
                 "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, YARN_GUBUN, WIDTH, WIDTH_ETC, BODY_GUBUN) VALUES "
                 "('P1', '0002', 1, 'WS-A', 'T1', 'CTN', 60, 62.5, '01'), ('P2', '0005', 1, 'WS-B', 'T2', 'PE', 70, 70, '')",
                 "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES "
                 "('P1', '0002', 1, 1, 'RED'), ('P1', '0002', 1, 2, 'BLUE'), ('P2', '0005', 1, 1, 'BLACK')",
                 "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME, COLOR) VALUES ('10001', 'CTN 30/1', 'WHITE'), ('10002', 'PE 75D', '')",
                 "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES "
                 "('P1', '0002', 1, 1, '10001', 60), ('P1', '0002', 1, 1, '10002', 40), ('P1', '0002', 1, 2, '10001', 50), "
                 "('P1', '0002', 1, 2, '10002', 50), ('P2', '0005', 1, 1, '10001', 100)",
                 "INSERT INTO MK_YARN (PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOSS_RATIO, LOSS_MAKE) VALUES "
                 "('P1', '0002', 1, '10001', 3, 2), ('P1', '0002', 1, '10002', 5, 2), ('P2', '0005', 1, '10001', 3, 2)",
                 // rounds: AAA's of March, AAA's cancelled, AAA's of February, O'NEIL's of March
                 "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_QTY, ORDER_DATE, STATUS) VALUES "
                 "('P1', '0002', 1, 1, 400, '2031/03/02', 'N'), ('P1', '0002', 1, 2, 100, '2031/03/05', 'C'), "
                 "('P1', '0002', 1, 3, 50, '2031/02/10', 'N'), ('P2', '0005', 1, 1, 200, '2031/03/02', 'N')",
                 "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, ALLOC_KG) VALUES "
                 "('P1', '0002', 1, 1, 1, 150), ('P1', '0002', 1, 1, 1, 50), ('P1', '0002', 1, 2, 1, 200), "
                 "('P1', '0002', 1, 1, 2, 100), ('P1', '0002', 1, 1, 3, 50), ('P2', '0005', 1, 1, 1, 200)",
                 "INSERT INTO MK_WS_STYLE_STAT (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, STAT_DATE, STATUS) VALUES "
                 "('P2', '0005', 1, 1, 1, '2031/04/10', 'C')",
             })
            ASSERT_TRUE(exec(sql)) << sql;
    }
};

// The procedure's rows over the fixture, field by field.
inline const QString kRed1 = "2031/03/02|JERSEY|AAA|ST-1|BODY|CTN WS-A|60/62.5|RED|200.00|50.00|CTN 30/1 WHITE|60.00|120.00|3.00|3.60|123.60|2.00|2.40|122.40";
inline const QString kRed2 = "2031/03/02|JERSEY|AAA|ST-1|BODY|CTN WS-A|60/62.5|RED|200.00|50.00|PE 75D|40.00|80.00|5.00|4.00|84.00|2.00|1.60|81.60";
inline const QString kBlue1 = "2031/03/02|JERSEY|AAA|ST-1|BODY|CTN WS-A|60/62.5|BLUE|200.00|50.00|CTN 30/1 WHITE|50.00|100.00|3.00|3.00|103.00|2.00|2.00|102.00";
inline const QString kBlue2 = "2031/03/02|JERSEY|AAA|ST-1|BODY|CTN WS-A|60/62.5|BLUE|200.00|50.00|PE 75D|50.00|100.00|5.00|5.00|105.00|2.00|2.00|102.00";
inline const QString kBlack = "2031/03/02|RIB|O'NEIL|ST'2||PE WS-B|70/70|BLACK|200.00|100.00|CTN 30/1 WHITE|100.00|200.00|3.00|6.00|206.00|2.00|4.00|204.00";
inline const QString kFeb1 = "2031/02/10|JERSEY|AAA|ST-1|BODY|CTN WS-A|60/62.5|RED|50.00|100.00|CTN 30/1 WHITE|60.00|30.00|3.00|0.90|30.90|2.00|0.60|30.60";
inline const QString kFeb2 = "2031/02/10|JERSEY|AAA|ST-1|BODY|CTN WS-A|60/62.5|RED|50.00|100.00|PE 75D|40.00|20.00|5.00|1.00|21.00|2.00|0.40|20.40";

} // namespace queriestest

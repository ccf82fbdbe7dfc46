#pragma once
// The customers' yarn beside the orders of the daily report's fixture, the day 2031/03/10:
//  - carried from February (MK_MONTH_YARN): AAA P1 Y1 100 kg, AAA's closed P2 Y2 10 kg, O'NEIL P3
//    Y1 40 kg;
//  - AAA P1 Y1 received 200 kg on 03/05 and 50 kg on the day, 5 kg sent back and 1 kg short in
//    weight on the day, 1.5 kg of it on a sample invoice of the day;
//  - P1 (worksheet 1: Y1 60 %, Y2 40 %, Y1's loss 5 %) shipped 100 kg on the day and 20 kg on
//    03/12: the day uses 60 kg of Y1 (3 kg lost) and 40 kg of Y2;
//  - O'NEIL P3 Y1: a processing slip of 2 kg on the day.
#include "daily_report_fixture.h"

namespace dailytest {

class DailyYarnData : public DailyReportData {
protected:
    void SetUp() override
    {
        DailyReportData::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(execEach({
            "INSERT INTO MK_MONTH_YARN (YYYYMM, COM_CODE, PO_NO, YARN_CODE, GUBUN, WOLMAL_KG) VALUES ('2031/02', '0002', 'P1', 'Y1', 1, 100), "
            "('2031/02', '0002', 'P2', 'Y2', 1, 10), ('2031/02', '0005', 'P3', 'Y1', 1, 40)",
            "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('R1', '2031/03/05', 'P1', '0002'), "
            "('R2', '2031/03/10', 'P1', '0002')",
            "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG) VALUES "
            "('R1', '2031/03/05', 'Y1', 1, 'L1', '01', 'B1', 200), ('R2', '2031/03/10', 'Y1', 1, 'L1', '01', 'B1', 50)",
            "INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE) VALUES ('000001', '2031/03/10', 'P1', '0002')",
            "INSERT INTO MK_BANSONG_SUB (PAPER_NO, BANSONG_DATE, YARN_CODE, WS_SERL, LOT_NO, YARN_KG) "
            "VALUES ('000001', '2031/03/10', 'Y1', 1, 'L1', 5)",
            "INSERT INTO MK_YARN_SHORT (IPHA_NO, PO_NO, COM_CODE, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, SEQ, SHORTAGE_KG) "
            "VALUES ('R2', 'P1', '0002', '2031/03/10', 'Y1', 1, 'L1', 1, -1)",
            "INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE) VALUES ('2031/03', '01', 'S1', '2031/03/10')",
            "INSERT INTO MK_SMP_JUNG (CHUL_YYMM, BOOK_NO, PAPER_NO, PO_NO, COM_CODE, YARN_CODE, YARN_KG) "
            "VALUES ('2031/03', '01', 'S1', 'P1', '0002', 'Y1', 1.5)",
            "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) "
            "VALUES ('P1', '0002', 1, 1, 'Y1', 60), ('P1', '0002', 1, 1, 'Y2', 40)",
            "INSERT INTO MK_YARN (PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOSS_RATIO) VALUES ('P1', '0002', 1, 'Y1', 5)",
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, CHULHA_DATE, LOT_NO, "
            "TOT_ROLLS, TOT_KG) VALUES ('2031/03', 'A1', '000001', 1, 'P1', '0002', 1, 1, 1, '2031/03/10', 'F1', 5, 100), "
            "('2031/03', 'A1', '000002', 1, 'P1', '0002', 1, 1, 1, '2031/03/12', 'F2', 1, 20)",
            "INSERT INTO MK_HS_YARN_SUB (PAPER_NO, STD_DATE, PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, BOX_KG, YARN_KG) "
            "VALUES ('H1', '2031/03/10', 'P3', '0005', 1, 'Y1', 'L1', '01', 'B1', 2, 2)",
        }));
    }
};

} // namespace dailytest

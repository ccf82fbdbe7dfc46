/*
 * Builds the database state that the procedures of the style in/out history are tested against.
 * Set-up runs in three steps: the base fixture's own set-up, the registration of the procedures,
 * then one batch of inserts from master data down to orders, allocations, yarn receipts and
 * shipments. A test then calls a procedure by its EXEC text and compares whole rows, so the link
 * between the data here and the expected figures is exact. March 2031 is the period the rows are
 * built around, with February and April rows lying just outside it.
 */
#pragma once
// A small set of orders for the style in/out history: two customers (AAA with a representative
// style P1 grouping P2; O'NEIL, a name with a quote), a style with worksheet parts 1 and 2, two
// styles of one buyer, two contacts of buyers named alike, a yarn received twice (and once after
// the period), a fabric shipped twice, returned once and shipped again after the period; a
// cancelled round and a round of February.
#include "db/registry.h"
#include "queries/orders/style_history.h"
#include "queries/yarn/query_fixture.h"

namespace queriestest {

// In each round the ALLOC_KG of its combinations adds up to the round's ORDER_QTY, as 100 + 50 =
// 150 for worksheet 1 of P1; keep this when rows change. Shipments of P1 to March 31 give 45 + 30
// - 15 = 60 kg and 3 + 2 - 1 = 4 rolls, because the line of book R1 is stored plus but counts
// minus. To April 30 the further 10 kg make 70.
class StyleHistoryData : public QueryData {
protected:
    // Runs before each test, so a test can add orders of its own on top, under a PO number not
    // used here.
    void SetUp() override
    {
        // Comes first because the inserts below need their tables in place, and nothing in this
        // class creates them.
        QueryData::SetUp();
        // The tests reach the procedures only by name in an EXEC text, so they must be in the
        // registry before a test body runs.
        queries::registerStyleHistoryProcedures(db::Registry::instance());
        // Required yarn follows from the allocations, the yarn rates and the loss. For P1
        // worksheet 1, yarn 10001 needs 100 x 60% + 50 x 100% = 110 kg, with 5% loss 115.5; yarn
        // 10002 needs 40, together 155.5. A worksheet without an MK_YARN row has no loss, so
        // worksheet 2 needs just its 40. Received in March are 50 + 20 + 30 = 100 kg. Adjacent
        // literals join into one statement and the comma after a closing quote ends it, so a
        // dropped comma would run two inserts together. A failed insert fails the assertion, and
        // the test body is then skipped.
        ASSERT_TRUE(execEach({
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'AAA', 'Y', 'Y'), ('0005', 'O''NEIL', 'Y', 'Y'), "
            "('0009', 'SHIPTO', 'Y', 'Y')",
            "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE'), ('B2', 'NIKE'), ('B3', 'GAP')",
            "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', '01', 'M'), ('B2', '01', 'M'), ('B3', '01', 'M')",
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, TEAM_CODE) VALUES ('E1', 'KIM SALES', 'T1'), ('E2', 'PARK SALES', 'T2')",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('G1', 'JERSEY', 1), ('G2', 'RIB', 2)",
            "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '20', '01', 'BODY')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE, CUST_EMP, EMP_CODE, IS_OVER) VALUES "
            "('0002', 'P1', 'ST-1', 'B1', '01', 'KIM', 'E1', 'N'), ('0002', 'P2', 'ST-2', 'B1', '01', 'KIM', 'E1', 'N'), "
            "('0002', 'P3', 'XT-3', 'B2', '01', 'LEE', 'E1', 'N'), ('0005', 'P4', 'ST''4', 'B3', '01', 'O''HARA', 'E2', 'N')",
            "INSERT INTO MK_MSTYLE (COM_CODE, MPO_NO, USE_YN) VALUES ('0002', 'P1', 'Y')",
            "INSERT INTO MK_MSTYLE_SUB (COM_CODE, MPO_NO, PO_NO) VALUES ('0002', 'P1', 'P2')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, YARN_GUBUN, WS_PART, CHIM_CNT, WIDTH, YD_WEIGHT, BODY_GUBUN) VALUES "
            "('P1', '0002', 1, 'WS-A', 'G1', 'CTN', '1', 24, 62.5, 180, '01'), ('P1', '0002', 2, 'WS-A', 'G1', 'CTN', '2', 24, 62.5, 180, '01'), "
            "('P2', '0002', 1, 'WS-B', 'G1', 'CTN', '1', NULL, NULL, NULL, ''), ('P3', '0002', 1, 'WS-C', 'G2', 'PE', '1', NULL, NULL, NULL, ''), "
            "('P4', '0005', 1, 'O''KNIT', 'G2', 'PE', '1', NULL, NULL, NULL, '')",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('P1', '0002', 1, 1, 'RED'), "
            "('P1', '0002', 1, 2, 'BLUE'), ('P1', '0002', 2, 1, 'RED'), ('P2', '0002', 1, 1, 'RED'), ('P3', '0002', 1, 1, 'RED'), "
            "('P4', '0005', 1, 1, 'BLACK')",
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME, COLOR) VALUES ('10001', 'CTN 30/1', ''), ('10002', 'PE 75D', '')",
            "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES "
            "('P1', '0002', 1, 1, '10001', 60), ('P1', '0002', 1, 1, '10002', 40), ('P1', '0002', 1, 2, '10001', 100), "
            "('P1', '0002', 2, 1, '10001', 100), ('P2', '0002', 1, 1, '10001', 100), ('P3', '0002', 1, 1, '10002', 100), "
            "('P4', '0005', 1, 1, '10001', 100)",
            "INSERT INTO MK_YARN (PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOSS_RATIO) VALUES ('P1', '0002', 1, '10001', 5), "
            "('P1', '0002', 1, '10002', 0)",
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_QTY, ORDER_DATE, STATUS) VALUES "
            "('P1', '0002', 1, 1, 150, '2031/03/02', 'N'), ('P1', '0002', 2, 1, 40, '2031/03/02', 'N'), "
            "('P2', '0002', 1, 1, 200, '2031/03/02', 'N'), ('P2', '0002', 1, 2, 80, '2031/03/05', 'C'), "
            "('P3', '0002', 1, 1, 30, '2031/03/02', 'N'), ('P3', '0002', 1, 2, 70, '2031/02/10', 'N'), "
            "('P4', '0005', 1, 1, 60, '2031/03/02', 'N')",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, OUT_COM, ALLOC_KG) VALUES "
            "('P1', '0002', 1, 1, 1, '0009', 100), ('P1', '0002', 1, 2, 1, '0009', 50), ('P1', '0002', 2, 1, 1, '0009', 40), "
            "('P2', '0002', 1, 1, 1, '0009', 200), ('P2', '0002', 1, 1, 2, '0009', 80), ('P3', '0002', 1, 1, 1, '0009', 30), "
            "('P3', '0002', 1, 1, 2, '0009', 70), ('P4', '0005', 1, 1, 1, '0009', 60)",
            "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('R1', '2031/03/03', 'P1', '0002'), "
            "('R2', '2031/03/10', 'P1', '0002'), ('R3', '2031/04/02', 'P1', '0002'), ('R4', '2031/03/04', 'P4', '0005')",
            "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, BRAND, CG_CODE, BL_CODE, YARN_KG) VALUES "
            "('R1', '2031/03/03', '10001', 1, 'L1', 'HS', '01', 'A', 50), ('R1', '2031/03/03', '10002', 1, 'L2', 'TK', '01', 'A', 20), "
            "('R2', '2031/03/10', '10001', 1, 'L3', 'HS', '01', 'A', 30), ('R3', '2031/04/02', '10001', 1, 'L4', 'HS', '01', 'A', 7), "
            "('R4', '2031/03/04', '10001', 1, 'L''5', 'HS', '01', 'A', 25), "
            // a yarn that the second worksheet's combination does not use: not its yarn received
            "('R1', '2031/03/03', '10002', 2, 'L9', 'TK', '01', 'A', 9)",
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, CHULHA_COM, "
            "CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG) VALUES "
            "('2031/03', 'A1', '000001', 1, 'P1', '0002', 1, 1, 1, '0009', '2031/03/05', 'F1', 3, 45), "
            "('2031/03', 'A1', '000002', 1, 'P1', '0002', 1, 1, 1, '0009', '2031/03/20', 'F2', 2, 30), "
            "('2031/03', 'R1', '000001', 1, 'P1', '0002', 1, 1, 1, '0009', '2031/03/25', 'F1', 1, 15), "
            "('2031/04', 'A1', '000003', 1, 'P1', '0002', 1, 1, 1, '0009', '2031/04/05', 'F3', 1, 10)",
        }));
    }
};

} // namespace queriestest

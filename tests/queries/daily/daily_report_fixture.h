#pragma once
// A small set of orders for the daily report, the day of the tests 2031/03/10: customers AAA
// (0002, ORDER_POINT 1) and O'NEIL (0005, ORDER_POINT 5, so listed first); fabric groups RIB
// (SORT_SEQ 1) and JERSEY (SORT_SEQ 2); styles P1 (AAA, open, worksheet 1 JERSEY), P2 (AAA,
// closed, RIB) and P3 (O'NEIL, open, worksheet 1 JERSEY, worksheet 2 RIB), P4 (O'NEIL, open, only
// logged in January).
// The quantity log: P1 round 1 first logged on the day at 500 kg and $2.50, raised 100 and cut 50
// on the day; P1 round 2 first logged 03/04 at 300 kg and $2.00; P1 round 3 logged in February at
// 200 kg, raised 40 on 03/02 and cut 10 on 03/11 ($2.00); P2 first logged on the day at 80 kg and
// $4.50; P3 worksheet 1 first logged 03/09 at 70 kg and $1.25, worksheet 2 on the day at 30 kg
// and $3.15; P4 in January only.
#include "queries/yarn/query_fixture.h"

namespace dailytest {

class DailyReportData : public queriestest::QueryData {
protected:
    void SetUp() override
    {
        QueryData::SetUp();
        ASSERT_TRUE(execEach({
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN, ORDER_POINT) VALUES ('0002', 'AAA', 'Y', 'Y', 1), "
            "('0005', 'O''NEIL', 'Y', 'Y', 5), ('0009', 'ZED', 'Y', 'Y', 9)",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('G1', 'JERSEY', 2), ('G2', 'RIB', 1)",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0002', 'P1', 'ST-1', 'N'), ('0002', 'P2', 'ST-2', 'Y'), "
            "('0005', 'P3', 'ST''3', NULL), ('0005', 'P4', 'ST-4', 'N')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE) VALUES ('P1', '0002', 1, 'WS-A', 'G1'), "
            "('P2', '0002', 1, 'WS-B', 'G2'), ('P3', '0005', 1, 'WS-C', 'G1'), ('P3', '0005', 2, 'WS-D', 'G2'), ('P4', '0005', 1, 'WS-E', 'G1')",
            "INSERT INTO MK_WS_CHANGE (PO_NO, COM_CODE, WS_SERL, STEP, INS_DATE, CHANGE_DATE, YARN_KG_AFTER, DIFF_YARN, UNIT_PRICE) VALUES "
            "('P1', '0002', 1, 1, '2031-03-10 09:00:00.000', '2031/03/10', 500, 500, 2.5), "
            "('P1', '0002', 1, 1, '2031-03-10 10:00:00.000', '2031/03/10', 600, 100, 2.5), "
            "('P1', '0002', 1, 1, '2031-03-10 11:00:00.000', '2031/03/10', 550, -50, 2.5), "
            "('P1', '0002', 1, 2, '2031-03-04 09:00:00.000', '2031/03/04', 300, 300, 2), "
            "('P1', '0002', 1, 3, '2031-02-20 09:00:00.000', '2031/02/20', 200, 200, 2), "
            "('P1', '0002', 1, 3, '2031-03-02 09:00:00.000', '2031/03/02', 240, 40, 2), "
            "('P1', '0002', 1, 3, '2031-03-11 09:00:00.000', '2031/03/11', 230, -10, 2), "
            "('P2', '0002', 1, 1, '2031-03-10 08:00:00.000', '2031/03/10', 80, 80, 4.5), "
            "('P3', '0005', 1, 1, '2031-03-09 08:00:00.000', '2031/03/09', 70, 70, 1.25), "
            "('P3', '0005', 2, 1, '2031-03-10 08:00:00.000', '2031/03/10', 30, 30, 3.15), "
            "('P4', '0005', 1, 1, '2031-01-10 08:00:00.000', '2031/01/10', 90, 90, 1)",
        }));
    }
};

// The rows of `sql`, each field as the procedure gives it, joined by "|".
inline QStringList reportRows(const QString& sql, QString* error = nullptr)
{
    db::DbSession s(gobjConnHolder->Connection());
    QStringList out;
    if (!s.OpenResult(sql)) {
        if (error) *error = s.ErrorText();
        return out;
    }
    for (; !s.EOF(); s.MoveNext()) {
        QStringList f;
        for (int i = 0; i < s.FieldCount(); ++i) f << s.GData(i);
        out << f.join('|');
    }
    return out;
}

} // namespace dailytest

namespace dailytest {

// The receivables beside the orders, the day 2031/03/10 (the day before in the same month):
//  - AAA: P1 worksheet 1 billed in February 1,000,000 + VAT 100,000 dong, 660,000 deposited on
//    03/05 and 100,000 + 10,000 with a claim of 5,000 + 500 on the day; P1 round 2 billed in March
//    500,000 + 50,000; the closed P2 billed in February 200,000, 50,000 deposited on 03/09;
//  - O'NEIL: P3 worksheet 2 billed in March 300,000 + 30,000, all deposited on the day;
//  - the dollar ledger of P1: February $40.00 + $4.00 and a sample row of the same round $5.00 +
//    $0.50, March $20.00 + $2.00; the rate of both deposit days 25,000 dong;
//  - shipped in March up to the day: P1 round 1 ($2.50) 100 kg, 40 kg and a return of 10 kg (50 kg
//    after the day, 30 kg in February), P1 round 2 (50,000 dong) 20 kg, P3 ($3.00) 30 kg.
class DailyReceivablesData : public DailyReportData {
protected:
    void SetUp() override
    {
        DailyReportData::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(execEach({
            "INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX) VALUES "
            "('2031/02', '0002', 'P1', 1, 1, 100, 10000, 1000000, 100000), ('2031/03', '0002', 'P1', 1, 2, 50, 10000, 500000, 50000), "
            "('2031/02', '0002', 'P2', 1, 1, 10, 20000, 200000, 0), ('2031/03', '0005', 'P3', 2, 1, 30, 10000, 300000, 30000)",
            "INSERT INTO MK_INCOME_WS (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, INCOME_DATE, INCOME_MONEY, INCOME_TAX, CLAIM_MONEY, "
            "CLAIM_TAX) VALUES ('2031/02', 'P1', '0002', 1, 1, '1', '2031/03/05', 600000, 60000, 0, 0), "
            "('2031/02', 'P1', '0002', 1, 1, '1', '2031/03/10', 100000, 10000, 5000, 500), "
            "('2031/02', 'P2', '0002', 1, 1, '1', '2031/03/09', 50000, 0, 0, 0), "
            "('2031/03', 'P3', '0005', 2, 1, '1', '2031/03/10', 300000, 30000, 0, 0)",
            "INSERT INTO MK_MONTH_ASK_US (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, ASK_MONEY, ASK_TAX) VALUES "
            "('2031/02', 'P1', '0002', 1, 1, 'M', 40, 4), ('2031/02', 'P1', '0002', 1, 1, 'S', 5, 0.5), ('2031/03', 'P1', '0002', 1, 2, 'M', 20, 2)",
            "INSERT INTO EX_RATE (STD_DATE, VND_2) VALUES ('2031/03/05', 25000), ('2031/03/10', 25000)",
            // the shipments of the knitting fees: AAA's rate basis VND_1, O'NEIL's (no terms) VND,
            // both of 03/08, the latest rate day with them
            "INSERT INTO EX_RATE (STD_DATE, VND, VND_1) VALUES ('2031/03/08', 24000, 24500)",
            "INSERT INTO TSL151 (CUST_CODE, EX_RATE) VALUES ('0002', '5')",
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, UNIT_PRICE, VND_PRICE) VALUES ('P1', '0002', 1, 1, 2.5, NULL), "
            "('P1', '0002', 1, 2, 2, 50000), ('P3', '0005', 2, 1, 3, 0)",
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, CHULHA_DATE, LOT_NO, "
            "TOT_ROLLS, TOT_KG) VALUES ('2031/03', 'A1', '000001', 1, 'P1', '0002', 1, 1, 1, '2031/03/02', 'F1', 5, 100), "
            "('2031/03', 'A1', '000002', 1, 'P1', '0002', 1, 1, 1, '2031/03/10', 'F2', 2, 40), "
            "('2031/03', 'R1', '000001', 1, 'P1', '0002', 1, 1, 1, '2031/03/10', 'F1', 1, 10), "
            "('2031/03', 'A1', '000003', 1, 'P1', '0002', 1, 1, 1, '2031/03/11', 'F3', 2, 50), "
            "('2031/02', 'A1', '000009', 1, 'P1', '0002', 1, 1, 1, '2031/02/27', 'F0', 1, 30), "
            "('2031/03', 'A1', '000004', 1, 'P1', '0002', 1, 1, 2, '2031/03/05', 'G1', 1, 20), "
            "('2031/03', 'A1', '000005', 1, 'P3', '0005', 2, 1, 1, '2031/03/10', 'K1', 1, 30)",
        }));
    }
};

} // namespace dailytest

/*
 * Fills the test database with a small mill, settles its February and gives the tests a way to
 * read a query as plain text rows. SetUp runs the base preparation first, then the inserts, and
 * the settlement last, because that works on the February rows already stored. The rows hang
 * together by customer, style, worksheet and yarn codes across many tables, and the expected
 * figures of the statement tests are sums over them, so a changed quantity or date moves totals in
 * several tests. Both methods work on the connection held by gobjConnHolder.
 */
#include "reports/inout/statement_fixture.h"

namespace statementtest {

// A failed ASSERT_TRUE leaves this function but not the SetUp of a derived class that called it,
// so such a class has to ask HasFatalFailure before it adds rows of its own.
void StatementData::SetUp()
{
    QueryData::SetUp();
    // Some rows differ on purpose-bearing details that the tests lean on. P1 has '' and P2 NULL as
    // SUBCON_COM, and both count as the mill's own knitting, while P3 names 0301. P3 has NULL for
    // its three unit codes, so it tests grouping without units. Y2 has an empty MIX_RATIO, so a
    // mix ratio of 100 finds Y1 alone. R0302 and R0303 fall on 03/14 itself, which gives the day's
    // receipts a total of 80.50 + 40.25 = 120.75.
    ASSERT_TRUE(execEach({
        "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0001', 'MILL', 'N', 'N'), ('0002', 'AAA', 'Y', 'Y'), "
        "('0005', 'BBB', 'Y', 'Y'), ('0301', 'KNITCO', 'Y', 'Y')",
        "INSERT INTO TSL151 (CUST_CODE, EX_RATE) VALUES ('0002', 4), ('0005', 4)",
        "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '영업2팀', '3')",
        "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, TEAM_CODE) VALUES ('E1', 'KIM SALES', '2021'), ('E2', 'PARK SALES', '2022')",
        "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0002', '007', '니트본부')",
        "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0002', '007', '004', '수출사업부'), "
        "('0002', '007', '005', '내수사업부')",
        "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0002', '007', '004', '012', '1팀'), "
        "('0002', '007', '005', '013', '2팀')",
        "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NORTH'), ('B2', 'SOUTH')",
        "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', '001', 'KIDS'), ('B2', '002', 'MEN')",
        "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('G1', '싱글', 1)",
        "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, EMP_CODE, BUY_CODE, DIV_CODE, DEPT_CODE, PART_CODE, TEAM_CODE) VALUES "
        "('0002', 'P1', 'ST-1', 'E1', 'B1', '001', '007', '004', '012'), ('0002', 'P2', 'ST-2', 'E2', 'B2', '002', '007', '005', '013'), "
        "('0005', 'P3', 'ST-3', 'E2', 'B1', '001', NULL, NULL, NULL)",
        "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK, MIX_RATIO, COLOR) VALUES "
        "('Y1', '1', 'CM 30 100 WHITE', 'CM', '30', '100', 'WHITE'), ('Y2', '2', 'PE 50 BLACK', 'PE', '50', '', 'BLACK')",
        "INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('P1', '0002', 'Y1'), ('P1', '0002', 'Y2'), ('P2', '0002', 'Y1'), "
        "('P3', '0005', 'Y2')",
        "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, CHIM_CNT) VALUES "
        "('P1', '0002', 1, 'WS-1', 'G1', '01', '011', 'CM', 24), ('P2', '0002', 1, 'WS-2', 'G1', '01', '011', 'CM', 24), "
        "('P3', '0005', 1, 'WS-3', 'G1', '01', '011', 'PE', 18)",
        "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, DELI_DATE, ORDER_QTY, UNIT_PRICE, VND_PRICE, STATUS, SMP_GUBN) "
        "VALUES ('P1', '0002', 1, 1, '2031/01/20', '2031/04/20', 1000, 3, 0, 'N', 'J'), "
        "('P2', '0002', 1, 1, '2031/02/10', '2031/03/20', 300, 3, 0, 'N', 'J'), "
        "('P3', '0005', 1, 1, '2031/01/25', '2031/04/10', 500, 3, 0, 'N', 'J')",
        "INSERT INTO MK_WS_STYLE_STAT (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, STAT_DATE, STATUS) VALUES "
        "('P2', '0002', 1, 1, 1, '2031/03/05', 'Y')",
        "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, OUT_COM, ALLOC_KG) VALUES "
        "('P1', '0002', 1, 1, 1, '', '', 500), ('P2', '0002', 1, 1, 1, NULL, '', 200), ('P3', '0005', 1, 1, 1, '0301', '', 300)",
        "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES "
        "('P1', '0002', 1, 1, 'Y1', 60), ('P1', '0002', 1, 1, 'Y2', 40), ('P2', '0002', 1, 1, 'Y1', 100), ('P3', '0005', 1, 1, 'Y2', 100)",
        "INSERT INTO MK_YARN (PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOSS_RATIO) VALUES ('P1', '0002', 1, 'Y1', 3), "
        "('P1', '0002', 1, 'Y2', 2), ('P2', '0002', 1, 'Y1', 3), ('P3', '0005', 1, 'Y2', 2)",
        // the yarn received and sent back
        "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('R0201', '2031/02/03', 'P1', '0002'), "
        "('R0202', '2031/02/05', 'P3', '0005'), ('R0301', '2031/03/02', 'P1', '0002'), ('R0302', '2031/03/14', 'P2', '0002'), "
        "('R0303', '2031/03/14', 'P3', '0005')",
        "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG, BOX_SUM) VALUES "
        "('R0201', '2031/02/03', 'Y1', 1, 'L1', '01', 'B1', 300.00, 12), ('R0201', '2031/02/03', 'Y2', 1, 'L2', '01', 'B1', 200.00, 8), "
        "('R0202', '2031/02/05', 'Y2', 1, 'L3', '01', 'B1', 150.00, 6), ('R0301', '2031/03/02', 'Y1', 1, 'L4', '01', 'B1', 100.00, 4), "
        "('R0302', '2031/03/14', 'Y1', 1, 'L5', '01', 'B1', 80.50, 3), ('R0303', '2031/03/14', 'Y2', 1, 'L6', '01', 'B1', 40.25, 2)",
        "INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE) VALUES ('B0301', '2031/03/10', 'P1', '0002')",
        "INSERT INTO MK_BANSONG_SUB (PAPER_NO, BANSONG_DATE, YARN_CODE, WS_SERL, LOT_NO, BOX_CNT, YARN_KG) "
        "VALUES ('B0301', '2031/03/10', 'Y1', 1, 'L1', 1, 10.00)",
        // the fabric shipped, a return, the samples shipped and a processing slip
        "INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE) VALUES ('2031/02', '01', 'F0201', '2031/02/20'), "
        "('2031/03', '01', 'F0301', '2031/03/05'), ('2031/03', '01', 'F0302', '2031/03/14'), ('2031/03', 'R1', 'F0303', '2031/03/12'), "
        "('2031/03', '01', 'F0304', '2031/03/14')",
        "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUB_COM, CHULHA_COM, "
        "CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG) VALUES "
        "('2031/02', '01', 'F0201', 1, 'P1', '0002', 1, 1, 1, '', '', '2031/02/20', 'K1', 8, 200.00), "
        "('2031/03', '01', 'F0301', 1, 'P1', '0002', 1, 1, 1, '', '', '2031/03/05', 'K2', 4, 100.00), "
        "('2031/03', '01', 'F0302', 1, 'P3', '0005', 1, 1, 1, '0301', '', '2031/03/14', 'K3', 3, 60.40), "
        "('2031/03', 'R1', 'F0303', 1, 'P1', '0002', 1, 1, 1, '', '', '2031/03/12', 'K2', 1, 5.00), "
        "('2031/03', '01', 'F0304', 1, 'P2', '0002', 1, 1, 1, '', '', '2031/03/14', 'K4', 2, 45.10)",
        "INSERT INTO MK_SMP_JUNG (CHUL_YYMM, BOOK_NO, PAPER_NO, PO_NO, COM_CODE, YARN_CODE, YARN_KG) "
        "VALUES ('2031/03', '01', 'F0301', 'P1', '0002', 'Y1', 2.00)",
        "INSERT INTO MK_HS_YARN_SUB (PAPER_NO, STD_DATE, PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, BOX_KG, YARN_KG) "
        "VALUES ('H0301', '2031/03/11', 'P2', '0002', 1, 'Y1', 'L5', '01', 'B1', 3, 3.00)",
    }));
    // February settled for both customers, as the settlement run stores it
    db::DbSession s(gobjConnHolder->Connection());
    // The settlement is run once per customer, with the code put in place of %1: the first call
    // reads EXEC MAGAM_FAB_NEW_1 '2031/02', '0002', '', 'TESTER'. The first failure ends the
    // set-up and prints the session's error text.
    for (const char* customer : {"0002", "0005"})
        ASSERT_TRUE(s.ExecuteSql(QStringLiteral("EXEC MAGAM_FAB_NEW_1 '2031/02', '%1', '', 'TESTER'").arg(QLatin1String(customer))))
            << s.ErrorText().toStdString();
}

// The rows come back in the order of the query, so a caller that compares lists needs an ORDER BY
// in its SQL.
QStringList StatementData::boundRows(const QString& sql, const std::vector<db::Value>& params)
{
    db::DbSession s(gobjConnHolder->Connection());
    // EXPECT_TRUE is used because the ASSERT macros need a function that returns void. The message
    // carries the SQL, since the text is usually put together by the caller.
    EXPECT_TRUE(s.OpenResult(sql, params)) << s.ErrorText().toStdString() << " in " << sql.toStdString();
    QStringList out;
    for (; !s.EOF(); s.MoveNext()) {
        QStringList row;
        // Trimming lets columns padded with blanks compare equal to short literals. An empty field
        // keeps its place between the bars, so the position of a field in the row stays fixed.
        for (int i = 0; i < s.FieldCount(); ++i) row << s.GData(i).trimmed();
        out << row.join('|');
    }
    // A query that finds nothing gives an empty list, which the tests compare with {}.
    return out;
}

} // namespace statementtest

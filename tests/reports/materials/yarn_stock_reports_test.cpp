// The daily yarn stock reports on a small stock: two warehouses, a box moved by cart, a count one
// box short; their pages as golden descriptions (the book per style, per warehouse by yarn kind,
// per sales team, and the differences in their three kinds of sheet).
#include "reports/panel_test.h"
#include "finance/reports/report_golden.h"

namespace {

using namespace financetest;

// Fills a small yarn stock by SQL and checks the report pages built from it against golden files.
// The constructor runs before the test body, so the tables already hold the receipts, the move of
// one box and the count when the pages are asked for. The test then hands fnExpectGoldenPages the
// shared formula texts and one row per page, with figures that follow from the boxes inserted
// here. A changed weight, lot or warehouse in the setup therefore changes the expected figures and
// the golden pages too.
class YarnStockReports : public PanelTest {
public:
    YarnStockReports()
    {
        // One receipt row per box: %1 is the barcode, %2 the lot and %3 the weight, which stands
        // unquoted and so has to be a number.
        const QString receipt = QStringLiteral(
            "INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, YARN_CODE, WS_SERL, JANSA_YN, "
            "SUNYUM, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, HS_YN, SMP_YN, LONG_YN, WORK_ID, BODY_GUBUN, INS_SCODE, INS_DATE) "
            "VALUES ('%1', '1', 1, '01', 'A01', '2612000100', 'Q1', '0001', 'Y1', 1, 'N', 'N', '0101', '0101', '%2', N'효성', %3, "
            "'2008/03/01', 'N', 'R', 'N', 'W01', '', 'TESTER', GETDATE())");
        // The statements run in this order: B3 is received in warehouse 01 and only then moved to
        // 03.
        const QStringList setup = {
            "INSERT INTO TSL15 (CODE, SNAME, PASS_COM, TRANS_GUBUN) VALUES ('0101', '대한방적', 'Y', 'Y')",
            "INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, USE_YN) VALUES ('01', '원사창고', 'Y'), ('03', '부자재창고', 'Y')",
            "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'A01', 'A-1'), ('03', 'C01', 'C-1')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', 'Q1', 'ALPHA-01', 'N')",
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK, MIX_RATIO) VALUES "
            "('Y1', '1', 'CM 30/1', 'COTTON', '30', '100')",
            receipt.arg("B1", "L-1", "22.5"),
            receipt.arg("B2", "L-1", "22.5"),
            receipt.arg("B3", "L-2", "20"),
            "INSERT INTO MK_BLOCK_CONV (BARCODE, CHANGE_DATE, PO_NO, COM_CODE, WS_SERL, YARN_CODE, P_CG_CODE, P_BL_CODE, C_CG_CODE, "
            "C_BL_CODE, YARN_KG, INS_DATE, INS_SCODE) VALUES ('B3', '2008/03/10', 'Q1', '0001', 1, 'Y1', '01', 'A01', '03', 'C01', 20, "
            "GETDATE(), 'TESTER')",
            "UPDATE MK_BLOCKSTATUS SET CG_CODE = '03', BL_CODE = 'C01' WHERE BARCODE = 'B3'",
            // counted on the 14th: L-1 one box short, L-2 as booked
            "INSERT INTO MK_REAL_YARN (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, CG_CODE, BL_CODE, MAKE_COM, LOT_NO, BRAND, YARN_KG, "
            "BOX_CNT) VALUES ('2008/03/14', '0001', 'Q1', 1, 'Y1', '01', 'A01', '0101', 'L-1', N'효성', 22.5, 1), "
            "('2008/03/14', '0001', 'Q1', 1, 'Y1', '03', 'C01', '0101', 'L-2', N'효성', 20, 1)",
        };
        // EXPECT, because ASSERT returns from its function and does not compile in a constructor.
        for (const QString& sql : setup) EXPECT_TRUE(exec(sql)) << sql.toStdString();
    }
};

TEST_F(YarnStockReports, PagesOfTheBookPerStyleWarehouseAndTeamAndOfTheDifferences)
{
    const QString dir = QStringLiteral("tests/reports/materials/golden/");
    // Eight positions; the warehouse page appends eight more to make sixteen.
    const QStringList open = {"2008/03/14", "3", "1", "", "", "", "", "1"};
    // L-1 holds 2 x 22.5 = 45.00 and L-2 adds 20 for 65.00. One counted box of L-1 gives 22.50 -
    // 45.00 = -22.50.
    fnExpectGoldenPages(dir, {{"TODAY", "'기준일 : 2008년 03월 14일'"}, {"USER", "'보고자 : 홍길동'"}, {"STYLE", "''"}, {"CUSTTEAM", "''"}, {"TEAMNAME", "''"}}, {
        {"KNTQ08H_8_CHK_COM_D", "KNTQ08H_8_CHK_COM_D", {"2008/03/14", "3", "1", "0001", "Q1", "", "", "1"}, "2", {"L-1", "L-2", "45.00", "65.00"}},
        {"KNTQ08H_8_CHK_CG_SJ", "KNTQ08H_8_CHK_CG_SJ", open + QStringList{"", "", "", "", "", "", "", "1"}, "2", {"원사창고", "부자재창고", "COTTON"}},
        {"KNTQ08H_8_CHK_TM", "KNTQ08H_8_CHK_TM", open, "2", {"영업팀"}},
        {"KNTQ08H_8_DIFF_COM", "KNTQ08H_8_DIFF_COM_2", open, "2", {"-22.50"}},
        {"KNTQ08H_8_DIFF_COM", "KNTQ08H_8_DIFF_COM_1", open, "1", {"45.00"}},
        {"KNTQ08H_8_DIFF_COM", "KNTQ08H_8_DIFF_COM_3", open, "3", {"L-1", "-22.50"}},
    });
}

} // namespace

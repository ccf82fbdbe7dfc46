// The pages of the sample settlement, the residual-yarn and offset statements and the overall work
// order over a representative style, on one small fixture worked out by hand:
//
//   customers 0002 "O'Neil Knit" and the subsidiary 0003 "해솔" (its team 007 "1팀" of division
//     012, headquarters 010); styles P1 "ST-1" and P2 "ST-2" of 0002 (P2 of sales team 2021 through
//     its staff), P3 "HS-1" of 0003 in team 007; the representative R1 "REP-1" of P1 and P2 with a
//     worksheet each.
//   sample slips of 0002 billed on 2031/03/31: receipt S1 request 01 10.00 kg at $4.50 ($45.00, VAT
//     $4.50) and 02 5.00 kg at $5.00 ($25.00, VAT $2.50); receipt S2 (staff of 2021) 8.00 kg at
//     $4.00 ($32.00, VAT $3.20); one slip of February that is not the month's. S1/01's invoice
//     carried 3.00 kg of sample yarn; the month's settled sample yarn is 7.25 kg.
//   write-offs of 2031/03: 0002 P1 Y1 12.50 kg (12.50 carried from February), P2 Y2 1.25 kg; 0003
//     P3 Y1 2.00 kg. Offsets: 2031/03/20 0002 P1/1 Y1 to P2/1 Y1 4.00 kg; 2031/03/25 0003 P3/1 Y2
//     to P3/1 Y1 1.50 kg; one of April.
#include "reports/panel_test.h"
#include "finance/reports/report_golden.h"

namespace {

using namespace financetest;

class SampleStatementReports : public PanelTest {
public:
    SampleStatementReports()
    {
        execAll({
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'O''Neil Knit', 'Y', 'Y'), ('0003', '해솔', 'Y', 'Y')",
            "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0003', '010', '012', '007', '1팀')",
            "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3')",
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, TEAM_CODE) VALUES ('E1', '박영업', '2021')",
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('Y1', 'CM30/1 WHITE'), ('Y2', 'CM40/1 BLACK')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE) VALUES ('0002', 'P1', 'ST-1', 'B1'), ('0002', 'R1', 'REP-1', 'B1')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, EMP_CODE) VALUES ('0002', 'P2', 'ST-2', 'B1', 'E1')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, DEPT_CODE, PART_CODE, TEAM_CODE) VALUES ('0003', 'P3', 'HS-1', '010', '012', '007')",
            "INSERT INTO MK_MSTYLE (COM_CODE, MPO_NO, USE_YN) VALUES ('0002', 'R1', 'Y')",
            "INSERT INTO MK_MSTYLE_SUB (COM_CODE, MPO_NO, PO_NO) VALUES ('0002', 'R1', 'P1'), ('0002', 'R1', 'P2')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, YARN_GUBUN) VALUES ('P1', '0002', 1, '싱글 평직', 'CM30'), "
            "('P2', '0002', 1, '인터록 리브', 'CM40')",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('P1', '0002', 1, 1, 'RED'), "
            "('P2', '0002', 1, 1, 'NAVY')",
            "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES "
            "('P1', '0002', 1, 1, 'Y1', 100), ('P2', '0002', 1, 1, 'Y2', 100)",
            "INSERT INTO SMP_MAIN (SMP_NO, COM_CODE, STYLE_NO) VALUES ('S1', '0002', 'SMP-1')",
            "INSERT INTO SMP_MAIN (SMP_NO, COM_CODE, STYLE_NO, EMP_CODE) VALUES ('S2', '0002', 'SMP-2', 'E1')",
            "INSERT INTO MK_TRAN_ASK_AFT (TRAN_DATE, COM_CODE, PAPER_NO, YYYYMM, PO_NO, WS_NAME, STEP, ASK_KG, ASK_UNIT_PRICE, ASK_MONEY, "
            "ASK_TAX, WS_SERL, SMP_NO, BODY_GUBUN, SERL, BUY_CODE) VALUES "
            "('2031/03/31', '0002', 'A1001', '2031/03', 'S', '싱글 평직', 1, 10, 4.5, 45, 4.5, 1, 'S1', '01', 1, 'B1'), "
            "('2031/03/31', '0002', 'A1002', '2031/03', 'S', '인터록', 1, 5, 5, 25, 2.5, 2, 'S1', '02', 1, 'B1'), "
            "('2031/03/31', '0002', 'A2001', '2031/03', 'S', '골지', 1, 8, 4, 32, 3.2, 1, 'S2', '01', 1, 'B1'), "
            "('2031/02/28', '0002', 'A0901', '2031/02', 'S', '평직', 1, 99, 1, 99, 9.9, 1, 'S1', '01', 1, 'B1')",
            "INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE, ASK_PAPER_NO) VALUES ('2031/03', 'S1', '0001', '2031/03/10', 'A1001')",
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, CHULHA_DATE, SMP_NO, BODY_GUBUN) VALUES "
            "('2031/03', 'S1', '0001', 1, 'S', '0002', '2031/03/10', 'S1', '01')",
            "INSERT INTO MK_SMP_JUNG (CHUL_YYMM, BOOK_NO, PAPER_NO, PO_NO, COM_CODE, YARN_CODE, YARN_KG) VALUES "
            "('2031/03', 'S1', '0001', 'P1', '0002', 'Y1', 3)",
            "INSERT INTO MK_MONTH_SAMPLE (YYYYMM, COM_CODE, PO_NO, SAMPLE_KG) VALUES ('2031/03', '0002', 'P1', 7.25)",
            "INSERT INTO MK_MONTH_YARN (YYYYMM, COM_CODE, PO_NO, YARN_CODE, WOLMAL_KG) VALUES ('2031/02', '0002', 'P1', 'Y1', 12.5)",
            "INSERT INTO MK_JANSA_OFF (YYYYMM, STD_DATE, PO_NO, COM_CODE, YARN_CODE, DONEOFF_KG, NOTE) VALUES "
            "('2031/03', '2031/03/31', 'P1', '0002', 'Y1', 12.5, '잔사 폐기'), ('2031/03', '2031/03/31', 'P2', '0002', 'Y2', 1.25, ''), "
            "('2031/03', '2031/03/31', 'P3', '0003', 'Y1', 2, '')",
            "INSERT INTO MK_SETOFF (CHANGE_DATE, COM_CODE, P_PO_NO, P_WS_SERL, P_YARN_CODE, C_PO_NO, C_WS_SERL, C_YARN_CODE, YARN_KG) VALUES "
            "('2031/03/20', '0002', 'P1', 1, 'Y1', 'P2', 1, 'Y1', 4), ('2031/03/25', '0003', 'P3', 1, 'Y2', 'P3', 1, 'Y1', 1.5), "
            "('2031/04/02', '0002', 'P2', 1, 'Y2', 'P1', 1, 'Y2', 9)",
        });
    }
};

TEST_F(SampleStatementReports, PagesOfTheSampleSettlement)
{
    const QString dir = QStringLiteral("tests/reports/inout/golden/");
    const QList<std::pair<QString, QString>> formulas = {{"USER_NAME", "'보고자 : 김 대리'"}, {"TODAY", "'조회기간 : 2031/03'"},
                                                         {"COM_NAME", "'O''Neil Knit'"},      {"STYLE", "''"},
                                                         {"T_SNAME", "'공장명 : 베트남'"}};
    struct Page {
        const char* golden;
        QStringList values;
        QStringList texts, absent;
    } pages[] = {
        // by company: both receipts, the February slip left out; 23.00 kg, $102.00 + $10.20
        {"KNTQ0230_NEW", {"0002", "2031/03", "1", "1", "", "", "", "6", "", "", ""},
         {"O'Neil Knit", "접수번호 : S1", "SMP-2", "15.00", "70.00", "23.00", "102.00", "10.20", "112.20", "3.00", "7.25 kg"},
         {"99.00", "A0901"}},
        // by sales team, limited to 2021: only S2
        {"KNTQ0230_NEW_TEAM", {"0002", "2031/03", "2", "2", "2021", "", "", "6", "", "", ""}, {"영업1팀", "SMP-2", "32.00", "35.20"},
         {"SMP-1"}},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.golden);
        const QString text = fnRenderGolden(QStringLiteral("KNTQ0230_NEW"), p.values, formulas, dir + QLatin1String(p.golden));
        for (const QString& t : p.texts) EXPECT_TRUE(text.contains(t)) << t.toStdString();
        for (const QString& t : p.absent) EXPECT_FALSE(text.contains(t)) << t.toStdString();
    }
}

TEST_F(SampleStatementReports, PagesOfTheResidualAndOffsetStatements)
{
    const QString dir = QStringLiteral("tests/reports/inout/golden/");
    const QList<std::pair<QString, QString>> formulas = {{"USER", "'보고자 : 홍길동'"}, {"STYLE", "''"}, {"T_SNAME", "'공장명 : 베트남'"}};
    const auto values = [](const char* customer, const char* listing, const char* form) {
        return QStringList{"2031/03", customer, "", listing, form, "", "", "", "", "", "", "6"};
    };
    struct Page {
        const char *id, *golden;
        QStringList values, texts, absent;
    } pages[] = {
        {"KNTI0206_1_CUST_NEW", "KNTI0206_1_CUST_NEW", values("", "1", "1"), {"O'Neil Knit", "해솔", "ST-1", "잔사 폐기", "13.75", "15.75"}, {}},
        // the month-end stock before the write-off beside it
        {"KNTI0206_1_COM_NEW", "KNTI0206_1_COM_NEW", values("0002", "", "1"), {"월말재고", "12.50", "CM40/1 BLACK", "13.75"}, {"HS-1"}},
        {"KNTI0206_1_COM_HS_NEW", "KNTI0206_1_COM_HS_NEW", values("0003", "", "3"), {"1팀", "HS-1", "2.00"}, {"ST-1"}},
        // by the styles' sales team: P2's write-off under 영업1팀, P1's (no staff) under a group of its own
        {"KNTI0206_1_CUST_NEW", "KNTI0206_1_CUST_NEW_TEAM", values("0002", "1", "2"), {"영업1팀", "ST-2", "1.25", "(미지정)"}, {"HS-1"}},
        {"KNTI0206_2_CUST_NEW", "KNTI0206_2_CUST_NEW", values("", "1", "1"), {"2031/03/20", "ST-1", "ST-2", "4.00", "1.50", "5.50"}, {"9.00"}},
        {"KNTI0206_2_COM_NEW", "KNTI0206_2_COM_NEW", values("0002", "", "1"), {"상계처리 내역서 (업체별)", "4.00"}, {"HS-1"}},
        {"KNTI0206_2_COM_HS_NEW", "KNTI0206_2_COM_HS_NEW", values("0003", "", "3"), {"1팀", "CM40/1 BLACK", "1.50"}, {"ST-1"}},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.golden);
        const QString text = fnRenderGolden(QLatin1String(p.id), p.values, formulas, dir + QLatin1String(p.golden));
        for (const QString& t : p.texts) EXPECT_TRUE(text.contains(t)) << t.toStdString();
        for (const QString& t : p.absent) EXPECT_FALSE(text.contains(t)) << t.toStdString();
    }
}

TEST_F(SampleStatementReports, PagesOfTheWorkOrderOverTheRepresentativeStyle)
{
    const QString dir = QStringLiteral("tests/reports/inout/golden/");
    const QList<std::pair<QString, QString>> formulas = {{"GUSER_NAME", "'김 대리'"}, {"STYLE", "'REP-1'"}, {"T_SNAME", "'공장명 : 베트남'"}};
    const QStringList values = {"0002", "R1", "2031/03/14", "", "", "", ""};
    const QString union_ =
        fnRenderGolden(QStringLiteral("KNTQ0111_UNION"), values, formulas, dir + QStringLiteral("KNTQ0111_UNION"));
    for (const char* t :
         {"대표 STYLE", "STYLE NO : ST-1  (P1)", "STYLE NO : ST-2  (P2)", "싱글 평직", "인터록 리브", "CM40/1 BLACK", "공장명 : 베트남"})
        EXPECT_TRUE(union_.contains(QString::fromUtf8(t))) << t;
    // the one style alone: its own worksheet only
    const QString one = fnRenderGolden(QStringLiteral("KNTQ0111"), QStringList{"0002", "P1", "2031/03/14", "", "", "", ""}, formulas,
                                       dir + QStringLiteral("KNTQ0111"));
    EXPECT_TRUE(one.contains(QStringLiteral("싱글 평직")));
    EXPECT_FALSE(one.contains(QStringLiteral("인터록 리브")));
}

} // namespace

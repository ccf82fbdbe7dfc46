// The log of the corrections made after shipment (btnCONV_LOG): the report each choice opens with
// its values and formula texts, and the pages of both logs on a small fixture worked out by hand:
//
//   customers 0002 "O'Neil Knit" and 0003 "해솔"; sales teams 2021 "영업1팀" (staff E1, style P1
//     "ST-1" of 0002) and 2022 "영업2팀" (staff E2, style P3 "HS-1" of 0003); P2 "ST-2" of 0002.
//   yarn corrections: 2031/03/10 T0001 P1 Y1 to P2 Y2 with three boxes, lot L1 20.50 + 19.50 kg and
//     lot L2 25.00 kg; 2031/03/20 T0002 P3 Y1 to P3 Y2, one box of lot L3 30.00 kg; one of
//     February (99.00 kg) and one after the day (77.00 kg), both left out of 2031/03/22.
//   fabric corrections: 2031/03/11 P0001 P1 "싱글 평직"/RED to P2 "인터록 리브"/NAVY, 3 rolls 60.50 kg;
//     2031/03/21 P0002 P3 to P3, 1 roll 18.00 kg; one of February (88.00 kg).
#include "reports/panel_test.h"
#include "reports/inout/report_pages.h"
#include "reports/inout/statement_panel.h"

namespace correction_log_test {

QString u8(const char* s) { return QString::fromUtf8(s); }

class CorrectionLogButton : public statement_panel::StatementPanel {};

const char* const kAskDay = "일자별 조회만 가능한 항목입니다.";

TEST_F(CorrectionLogButton, ReportAndValuesByChoice)
{
    const Case cases[] = {
        {"입고.투입 by company", [](P*) {}, "", "TUIP_CONV_LOG", "2009/03/05|0002|P0001|1|2021|B01|D1", ""},
        {"생산", [](P* s) { s->optCONV_LOG[1]->setValue(true); }, "", "MAKE_CONV_LOG", "2009/03/05|0002|P0001|1|2021|B01|D1", ""},
        {"영업팀별 empties position 4", [](P* s) { s->optCONV_LOG_JOB[1]->setValue(true); }, "", "TUIP_CONV_LOG",
         "2009/03/05|0002|P0001||2021|B01|D1", ""},
        {"no customer and no style",
         [](P* s) {
             noCustomer(s);
             s->TXTSTYLE_NO->setText({});
             s->TXTPO_NO->setText({});
         },
         "", "TUIP_CONV_LOG", "2009/03/05|||1|2021|B01|D1", ""},
        {"monthly: asked, Yes prints the month's last day",
         [](P* s) {
             s->Opt_MON->setValue(true);
             s->DATNOWDate->setText("2009/03");
         },
         kAskDay, "TUIP_CONV_LOG", "2009/03/31|0002|P0001|1|2021|B01|D1", ""},
        {"monthly: No opens nothing",
         [](P* s) {
             s->Opt_MON->setValue(true);
             s->DATNOWDate->setText("2009/03");
         },
         "n일자별 조회만 가능한 항목입니다.", "", "", ""},
    };
    runCases(cases, std::size(cases), [](P* s) { return s->fnRdReportRequest(s->fnCorrectionLogButton()); }, [](P* s) {
        const QString d = s->DATNOWDate->Text();
        return u8("TODAY='기준일 : ") + d.left(4) + u8("년 ") + d.mid(5, 2) + u8("월 ") + d.mid(8, 2) + u8("일' USER=' 홍길동' COM_NAME='") +
               s->txtCust_NAME->Text().replace('\'', QStringLiteral("''")) + u8("' STYLE='") + s->TXTSTYLE_NO->Text() +
               u8("' T_SNAME='공장명 : 베트남 (주)해솔섬유'");
    });
}

TEST_F(CorrectionLogButton, ThePrintedLogShowsAtTheViewersZoomWithItsOptions)
{
    P* s = opened();
    ASSERT_TRUE(s);
    const auto r = s->fnRdReportRequest(s->fnCorrectionLogButton());
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->mayPrint);
    EXPECT_TRUE(r->mayExport);
    EXPECT_EQ(s->fnCorrectionLogButton().zoom, 150);
    s->Data_Exit();
}

class CorrectionLogPages : public financetest::PanelTest {
public:
    CorrectionLogPages()
    {
        execAll({
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'O''Neil Knit', 'Y', 'Y'), ('0003', '해솔', 'Y', 'Y')",
            "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '영업2팀', '3')",
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, TEAM_CODE) VALUES ('E1', '박영업', '2021'), ('E2', '최영업', '2022')",
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('Y1', 'CM30/1 WHITE'), ('Y2', 'CM40/1 BLACK')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, EMP_CODE) VALUES ('0002', 'P1', 'ST-1', 'B1', 'E1'), "
            "('0002', 'P2', 'ST-2', 'B1', ''), ('0003', 'P3', 'HS-1', 'B2', 'E2')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, YARN_GUBUN) VALUES ('P1', '0002', 1, '싱글 평직', 'CM30'), "
            "('P2', '0002', 1, '인터록 리브', 'CM40'), ('P3', '0003', 1, '골지', 'CM30')",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('P1', '0002', 1, 1, 'RED'), "
            "('P2', '0002', 1, 1, 'NAVY'), ('P3', '0003', 1, 1, 'GREY')",
            "INSERT INTO MK_STUIP_CONV (CHANGE_DATE, P_PAPER_NO, P_COM_CODE, P_PO_NO, P_WS_SERL, P_NAME_NO, P_YARN_CODE, C_COM_CODE, C_PO_NO, "
            "C_WS_SERL, C_NAME_NO, C_YARN_CODE, TOT_BOX, TOT_KG) VALUES "
            "('2031/03/10', 'T0001', '0002', 'P1', 1, 1, 'Y1', '0002', 'P2', 1, 1, 'Y2', 3, 65), "
            "('2031/03/20', 'T0002', '0003', 'P3', 1, 1, 'Y1', '0003', 'P3', 1, 1, 'Y2', 1, 30), "
            "('2031/02/27', 'T0003', '0002', 'P1', 1, 1, 'Y1', '0002', 'P2', 1, 1, 'Y2', 1, 99), "
            "('2031/03/25', 'T0004', '0002', 'P1', 1, 1, 'Y1', '0002', 'P2', 1, 1, 'Y2', 1, 77)",
            "INSERT INTO MK_SYARN_CONV (BARCODE, CHANGE_DATE, P_PO_NO, P_COM_CODE, P_YARN_CODE, P_WS_SERL, C_PO_NO, C_COM_CODE, C_YARN_CODE, "
            "C_WS_SERL, LOT_NO, BRAND, YARN_KG, C_PAPER_NO) VALUES "
            "('B1', '2031/03/10', 'P1', '0002', 'Y1', 1, 'P2', '0002', 'Y2', 1, 'L1', 'BR', 20.5, 'T0001'), "
            "('B2', '2031/03/10', 'P1', '0002', 'Y1', 1, 'P2', '0002', 'Y2', 1, 'L1', 'BR', 19.5, 'T0001'), "
            "('B3', '2031/03/10', 'P1', '0002', 'Y1', 1, 'P2', '0002', 'Y2', 1, 'L2', 'BR', 25, 'T0001'), "
            "('B4', '2031/03/20', 'P3', '0003', 'Y1', 1, 'P3', '0003', 'Y2', 1, 'L3', 'BR', 30, 'T0002'), "
            "('B5', '2031/02/27', 'P1', '0002', 'Y1', 1, 'P2', '0002', 'Y2', 1, 'L9', 'BR', 99, 'T0003'), "
            "('B6', '2031/03/25', 'P1', '0002', 'Y1', 1, 'P2', '0002', 'Y2', 1, 'L8', 'BR', 77, 'T0004')",
            "INSERT INTO MK_SMAKE_CONV (PAPER_NO, CHANGE_DATE, P_COM_CODE, P_PO_NO, P_WS_SERL, P_NAME_NO, C_COM_CODE, C_PO_NO, C_WS_SERL, "
            "C_NAME_NO, TOT_ROLLS, TOT_KG) VALUES "
            "('P0001', '2031/03/11', '0002', 'P1', 1, 1, '0002', 'P2', 1, 1, 3, 60.5), "
            "('P0002', '2031/03/21', '0003', 'P3', 1, 1, '0003', 'P3', 1, 1, 1, 18), "
            "('P0003', '2031/02/10', '0002', 'P1', 1, 1, '0002', 'P2', 1, 1, 2, 88)",
        });
    }
};

TEST_F(CorrectionLogPages, BothLogsByCompanyAndBySalesTeam)
{
    const auto values = [](const char* customer, const char* listing, const char* team) {
        return QStringList{"2031/03/22", customer, "", listing, team, "", ""};
    };
    report_pages::fnExpectPages({
        // a line per lot: L1's two boxes together; 0002 3 boxes 65.00, in all 4 boxes 95.00
        {"TUIP_CONV_LOG", "TUIP_CONV_LOG", values("", "1", ""),
         {"O'Neil Knit 계", "해솔 계", "ST-1", "ST-2", "CM40/1 BLACK", "40.00", "65.00", "95.00", "보고자 : 홍길동"},
         {"99.00", "77.00", "영업1팀"}},
        // by the source style's sales team: P1 under 영업1팀, P3 under 영업2팀
        {"TUIP_CONV_LOG", "TUIP_CONV_LOG_TEAM", values("", "", ""), {"영업1팀 계", "영업2팀 계", "65.00", "30.00", "95.00"}, {"99.00"}},
        {"TUIP_CONV_LOG", "TUIP_CONV_LOG_CUST", values("0003", "1", ""), {"HS-1", "30.00"}, {"ST-1", "65.00"}},
        {"MAKE_CONV_LOG", "MAKE_CONV_LOG", values("", "1", ""),
         {"출고후 스타일 원단 생산 수정 내역서", "싱글 평직", "RED", "인터록 리브", "NAVY", "60.50", "78.50"}, {"88.00"}},
        {"MAKE_CONV_LOG", "MAKE_CONV_LOG_TEAM", values("", "", "2022"), {"영업2팀 계", "골지", "18.00"}, {"ST-1", "영업1팀"}},
    });
}

} // namespace correction_log_test

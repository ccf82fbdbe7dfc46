#pragma once
// The invoice summary panel's fixture: its lists' masters, a customer with its organisation, a
// style, and the panel opened with the given rights.
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "finance/reports/panel_test.h"
#include "reports/invoice_summary/KNTQ08247.h"

namespace kntq08247_test {

using namespace financetest;

inline QString u8(const char* s) { return QString::fromUtf8(s); }

class Kntq08247 : public PanelTest {
public:
    using P = KNTQ08247;
    Kntq08247()
    {
        execAll({
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'O''Neil Knit', 'Y', 'Y'), ('0003', 'Alpine', 'Y', 'Y')",
            "INSERT INTO TSL15 (CODE, SNAME, OUTGO_COM, TRANS_GUBUN) VALUES ('0100', 'Dock O''Hara', 'Y', 'Y'), ('0101', 'Dock Old', 'Y', 'N')",
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0001', '007', '니트본부'), ('0001', '012', '가먼트본부'), "
            "('0003', '001', '알파인본부')",
            "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0001', '007', '004', '수출사업부')",
            "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0001', '007', '004', '012', '1팀')",
            "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '관리팀', '2'), ('3011', '생산팀', '3')",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('HTX02', ' 양면 ', 2), ('HTX01', '싱글', 1)",
            "INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, INSIDE_BIT, DEPT_CODE, DEPT_NAME) VALUES ('F2', '편직2과  ', 'Y', 'D1', '생산1부'), "
            "('F1', '편직1과', 'Y', 'D1', '생산1부'), ('F9', '외주', 'N', 'D2', '생산2부')",
            "INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, USE_YN) VALUES ('02', '원사창고', 'Y'), ('01', '원단창고', 'Y'), ('09', '폐창고', 'N')",
            "INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME, USE_YN) VALUES ('I2', '검단2실', 'Y'), ('I1', '검단1실', 'Y'), ('I9', '폐검단', 'N')",
            "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE'), ('B3', 'O''BRIEN')",
            "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', 'D1', 'RUN')",
            "UPDATE MK_JSTYLE SET IS_OVER = 'N'",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', 'S2', 'HD26-2322', 'N')",
        });
        gsUserName = QStringLiteral("홍길동");
    }
    P* open(const char* rights = "1111")
    {
        gsUserCode = QStringLiteral("K7");
        return opened<P>("KNTQ08247", rights);
    }
    static QString shown(const std::optional<ReportRequest>& r) { return requestShown(r, {"TODAY", "USER", "COM_NAME", "BEDEPT", "TT_NAME"}); }
};

} // namespace kntq08247_test

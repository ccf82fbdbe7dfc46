#pragma once
// The invoice summary panel's fixture: customers with their organisation, sales teams, item
// classes, sections, warehouses, inspection rooms, buyers and a style; the panel opened with rights.
#include <functional>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/panel_test.h"
#include "reports/invoice_summary/KNTQ08247.h"

namespace kntq08247_test {

using namespace financetest;

inline QString u8(const char* s) { return QString::fromUtf8(s); }

// A correction's box as the run shows it: its title, then the rule, a line of `blanks` blanks and
// what is applied.
inline const QString kChange = u8("조회 조건 변경: ");
inline QString threeLines(const char* rule, int blanks, const char* applied) { return u8(rule) + "\r\n" + QString(blanks, ' ') + "\r\n" + u8(applied); }
// The corrections several buttons show alike.
inline const QString kDetail = threeLines("'S/#세부' 조건으로는 조회 하실수 없습니다. ", 43, "'거래처'로 적용되어 출력 합니다.           ");
inline const QString kTerm = threeLines("'기간별' 조건으로는 조회 하실수 없습니다. ", 42, "'일별'로 적용되어 출력 합니다.            ");
inline const QString kDay = threeLines("'일별' 조건으로만 조회 하실수 있습니다.   ", 42, "'일별'로 적용되어 출력 합니다.            ");
inline const QString kSalesTeam =
    threeLines(" '영업팀별' 선택 시에만 영업팀 조건을 변경 가능합니다.  ", 56, " 영업팀 미선택으로 적용되어 출력 합니다.                ");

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
    // The customer Alpha on entry `level` of the level list, with the headquarters, division and
    // team entries named (nullptr: none chosen; "": the empty first entry).
    void scopeOf(P* s, int level, const char* dept = nullptr, const char* part = nullptr, const char* team = nullptr)
    {
        enter(s->txtCust_NAME, "Alpha");
        s->CBOGUBUN_LIST->setListIndex(level);
        const std::pair<ComboBox*, const char*> lists[] = {{s->cboDEPT01_NAME, dept}, {s->cboPART01_NAME, part}, {s->cboCUST01_NAME, team}};
        for (const auto& [list, text] : lists)
            if (text) pick(list, u8(text));
    }
    static QString shown(const std::optional<ReportRequest>& r) { return requestShown(r, {"TODAY", "USER", "COM_NAME", "BEDEPT", "TT_NAME"}); }

    // A case of a button's run: what `set` chooses on the reset panel, the request as shown, the
    // boxes the run showed ("title: text") and what it left on the panel (`After`, as the test
    // file checks it).
    template <class After>
    struct RunCase {
        const char* what;
        std::function<void()> set;
        const char* expected;
        QStringList boxes;
        After after = {};
    };
    // Each case from the reset (Data_Insert, then `reset`): the request against `expected`, the
    // boxes, `checkAfter` on the case, and a request with a report id against the call entry.
    template <class Case, class CheckAfter>
    void runCases(P* s, const Case* begin, const Case* end, const std::function<void()>& reset,
                  const std::function<std::optional<ReportRequest>()>& request, std::initializer_list<const char*> formulas,
                  CheckAfter checkAfter)
    {
        for (const Case* c = begin; c != end; ++c) {
            s->Data_Insert();
            reset();
            c->set();
            const int set = boxes();
            const auto r = request();
            EXPECT_EQ(requestShown(r, formulas).toStdString(), QString::fromUtf8(c->expected).toStdString()) << c->what;
            QStringList seen;
            for (int i = set; i < boxes(); ++i) seen << dialogs.shown()[std::size_t(i)].title + ": " + dialogs.shown()[std::size_t(i)].text;
            EXPECT_EQ(seen, c->boxes) << c->what;
            checkAfter(*c);
            if (r && !r->reportId.isEmpty()) expectDeclared("KNTQ08247", r);
        }
    }
};

} // namespace kntq08247_test

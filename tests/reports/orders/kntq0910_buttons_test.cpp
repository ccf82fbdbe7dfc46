// The order report panel's weekly item, order notice, sample work order and style report buttons:
// the id each chooses, its formula texts and every position, and its refusals (the box, and no
// report asked for).
#include <QApplication>
#include <functional>

#include "app/globals.h"
#include "app/screen_registry.h"
#include "app/shell/main_window.h"
#include "app/shell/status_bar.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/panel_test.h"
#include "reports/orders/KNTQ0910.h"

namespace {

using namespace financetest;

// Drives the panel's request methods through its controls and compares each request, flattened to
// one line of text, with the line expected. The constructor supplies the names that reappear in
// the formulas, and open loads the panel with its permission granted. Each test gives run a table
// of cases; run resets the panel, applies the case, calls the request method and compares what
// built makes of the result. Refusals come out of built as "none", and their boxes are checked
// apart from the tables.
class Kntq0910Buttons : public PanelTest {
public:
    using P = KNTQ0910;

    Kntq0910Buttons()
    {
        // The fabric groups are emptied first, so that a pick by name finds the codes given here:
        // 인터록 is 10 and 싱글저지 is 1. The SNAME 해솔 comes back in every T_SNAME formula below.
        const char* const setup[] = {
            "DELETE FROM MK_TEXTILE_GROUP",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('10', '인터록', 2), ('1', '싱글저지', 1)",
            "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3')",
            "INSERT INTO TCF03 (SAUP_NO, SAUP_NAME, SNAME) VALUES ('1', '(주)해솔섬유', '해솔')",
        };
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
        // Two different user names on purpose: this one is expected in the USER formulas, the
        // status bar's in USER_NAME and GUSER_NAME, so a mix-up of the two shows.
        gsUserName = QStringLiteral("홍길동");
        if (gfrmMain) gfrmMain->StsBar->setPanelText(3, QStringLiteral("김 대리"));
    }
    P* open()
    {
        // The permission is granted before the screen is loaded.
        shell().grant("KNTQ0910", "1111");
        auto* s = qobject_cast<P*>(fnScreenLoad("KNTQ0910"));
        // EXPECT, since ASSERT cannot be used in a function that returns a value; the tests stop
        // on a null panel with their own ASSERT_TRUE.
        EXPECT_NE(s, nullptr);
        return s;
    }
    // Reads the text back instead of repeating it, so that the expectation also holds without a
    // main window, when the constructor sets nothing and this is empty.
    static QString statusUser() { return gfrmMain ? gfrmMain->StsBar->PanelText(3) : QString(); }
    // "ID formula=text ... | positions joined with '|'"; "none" when refused
    static QString built(const std::optional<ReportRequest>& r)
    {
        // A word instead of a missing value lets refusals stand in the same tables as the
        // requests.
        if (!r) return QStringLiteral("none");
        expectDeclared("KNTQ0910", r);
        QStringList formulas, positions;
        for (const auto& [name, text] : r->formulas) formulas << name + QLatin1Char('=') + text;
        // Positions have to run 1, 2, 3 and so on. The joined text carries only the values, so a
        // request numbered 1, 3 would look right without this check.
        int next = 1;
        for (const auto& [pos, value] : r->parameters) {
            EXPECT_EQ(pos, next++) << "one value per position, in order";
            positions << value;
        }
        return r->reportId + QLatin1Char(' ') + formulas.join(QLatin1Char(' ')) + QStringLiteral(" | ") + positions.join(QLatin1Char('|'));
    }
    // The expected text is a bare pointer: a string built at run time has to be kept in a local
    // that outlives the call to run, as the tests do with their std::string variables.
    struct Case {
        const char* what;
        std::function<void(P*)> set;
        const char* expected;
    };
    // Each case on the panel's defaults (today 2008/03/14).
    void run(P* s, const std::vector<Case>& cases, const std::function<std::optional<ReportRequest>()>& request)
    {
        // The same panel serves every case, so whatever a case sets has to be undone here, by the
        // four lines below or by Data_Insert. A new case that touches a control neither of them
        // resets would leak into the next one.
        for (const Case& c : cases) {
            // what the reset leaves as it stands
            s->CHK_UNION->setValue(0);
            s->chkSaleTeam->setValue(0);
            s->TXTSMP_NO1->setText({});
            s->TXTSMP_NO->setText({});
            s->Data_Insert();
            c.set(s);
            // Counted after the case has set its conditions, so that only boxes raised by the
            // request itself matter.
            const int before = boxes();
            const QString got = built(request());
            EXPECT_EQ(got, QString::fromUtf8(c.expected)) << c.what;
            // A refused request may show its box; a request that is built has to be silent.
            if (got != QLatin1String("none")) { EXPECT_EQ(boxes(), before) << c.what << ": no box before a report"; }
        }
    }
};

// For the cases that test the defaults as the reset leaves them.
const auto none = [](KNTQ0910*) {};

TEST_F(Kntq0910Buttons, TheWeeklyItemReportsFormulasAndTwelvePositions)
{
    P* s = open();
    ASSERT_TRUE(s);
    // %1 is the only marker, and f.arg(' ') fills it with a single blank, giving TITLE_SUB=' '.
    const QString f = QStringLiteral("KNTQ08_WEEK USER='홍길동' TITLE_SUB='%1' T_SNAME='공장명 : 해솔' | ");
    // Read by position: 1 the month, 2 the date, 3 to 9 the empty conditions, 10 "1", 11 the state
    // (3 by default, 1 for OPT2, 2 for OPT3), 12 "0" for weekly or "1" for monthly.
    const std::string blank = (f.arg(' ') + "2008/03|2008/03/14||||||||1|3|0").toStdString();
    const std::string monthly = (f.arg(' ') + "2008/03|2008/03/14||||||||1|3|1").toStdString();
    // TITLE_SUB follows the names before the group: with a class or subclass name it is the two
    // joined by a blank, so 리브 alone gives "리브 " and 1x1 alone gives " 1x1". Only without both
    // does the group's code, such as 10, take its place.
    std::vector<Case> cases = {
        {"nothing chosen: TITLE_SUB a single blank, 12 \"0\"", none, blank.c_str()},
        {"월간: 12 \"1\", the same month and date", [](P* p) { p->Opt_Week[1]->setValue(true); }, monthly.c_str()},
        {"일별 prints", [](P* p) { p->Opt_DAY->setValue(true); }, blank.c_str()},
        {"진행 1, 완료 2", [](P* p) { p->OPT2->setValue(true); }, "KNTQ08_WEEK USER='홍길동' TITLE_SUB=' ' T_SNAME='공장명 : 해솔' | 2008/03|2008/03/14||||||||1|1|0"},
        {"완료", [](P* p) { p->OPT3->setValue(true); }, "KNTQ08_WEEK USER='홍길동' TITLE_SUB=' ' T_SNAME='공장명 : 해솔' | 2008/03|2008/03/14||||||||1|2|0"},
        {"a fabric group alone: TITLE_SUB its code", [](P* p) { pick(p->CBOTG_NAME, "인터록"); },
         "KNTQ08_WEEK USER='홍길동' TITLE_SUB='10' T_SNAME='공장명 : 해솔' | 2008/03|2008/03/14||||10||||1|3|0"},
        {"a class name: the middle name, a blank, the small one",
         [](P* p) {
             // The group is chosen as well, to show that the class name wins in TITLE_SUB while
             // position 6 still carries the code 10.
             pick(p->CBOTG_NAME, "인터록");
             // The blanks around the name are there to be trimmed: the expected title has one
             // blank, the joining one.
             p->TXTTF_NAME->setText(" 리브 ");
             p->TXTTF_CODE->setText("01");
         },
         "KNTQ08_WEEK USER='홍길동' TITLE_SUB='리브 ' T_SNAME='공장명 : 해솔' | 2008/03|2008/03/14||||10|01|||1|3|0"},
        {"a subclass name alone",
         [](P* p) {
             p->TXTTFS_NAME->setText("1x1");
             p->TXTTFS_CODE->setText("003");
         },
         "KNTQ08_WEEK USER='홍길동' TITLE_SUB=' 1x1' T_SNAME='공장명 : 해솔' | 2008/03|2008/03/14||||||003||1|3|0"},
        {"every condition in its place",
         [](P* p) {
             // Every value differs from its neighbours, so two swapped positions would show. The
             // month is February while the date stays in March, which proves that position 1 comes
             // from DATMON.
             p->DATMON->setText("2008/02");
             p->TxtCust_CODE->setText("0001");
             p->TXTPO_NO->setText("P0000123");
             p->TXTBUY_CODE->setText("B1");
             pick(p->CBOTG_NAME, "싱글저지");
             p->TXTTF_NAME->setText("리브");
             p->TXTTF_CODE->setText("01");
             p->TXTTFS_NAME->setText("1x1");
             p->TXTTFS_CODE->setText("003");
             p->TXTYARN_GUBUN->setText("CM30");
         },
         "KNTQ08_WEEK USER='홍길동' TITLE_SUB='리브 1x1' T_SNAME='공장명 : 해솔' | 2008/02|2008/03/14|0001|P0000123|B1|1|01|003|CM30|1|3|0"},
        {"an empty date refused", [](P* p) { p->DATNOWDate->setText({}); }, "none"},
        {"기간별 refused with a valid date", [](P* p) { p->Opt_Term->setValue(true); }, "none"},
    };
    run(s, cases, [s] { return s->fnWeekRequest(); });

    // the two refusals: OK boxes without icon
    s->Data_Insert();
    // Both faults at once, the empty date and the period choice, so that the box shown tells which
    // check runs first. With the date filled in again the second refusal appears.
    s->DATNOWDate->setText({});
    s->Opt_Term->setValue(true);
    EXPECT_FALSE(s->fnWeekRequest());
    EXPECT_EQ(lastBox(), "조회일자 누락: 조회일자를 입력하십시오.") << "the date first";
    // The flags are compared whole, so an added icon would fail here.
    EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK);
    s->DATNOWDate->setText("2008/03/14");
    EXPECT_FALSE(s->fnWeekRequest());
    EXPECT_EQ(lastBox(), "선택오류: 기간별을 선택 하실수 없습니다.");
    EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK);
}

TEST_F(Kntq0910Buttons, TheOrderNoticesSixteenPositions)
{
    P* s = open();
    ASSERT_TRUE(s);
    // The formulas are the same in every case; only the sixteen positions after the bar vary.
    const char* const head = "KNTR0107_1 JOB_GUBUN='1' USER='홍길동' T_SNAME='공장명 : 해솔' | ";
    const auto line = [&](const char* positions) { return std::string(head) + positions; };
    // Position 1 is the date, 2 to 5 are empty, 6 is the needle count, and 7 and 8 are the two
    // flags; eight closing bars leave 9 to 16 empty. The sales team grouping empties 7 and the
    // ticked team box empties 8.
    const std::string blank = line("2008/03/14|||||0|1|1||||||||"), bySales = line("2008/03/14|||||0||1||||||||"),
                      team = line("2008/03/14|||||0|1|||||||||"), needles = line("2008/03/14|||||28|1|1||||||||"),
                      all = line("2008/03/14|0001|10|미진행|P0000123|0|1|1|2021|B1|D1|||||");
    // The needle count is rounded half to even, so 28.5 gives 28 and not 29. Text that is no
    // number yields no request at all.
    std::vector<Case> cases = {
        {"blank conditions: empty texts, 0, \"1\", \"1\", 12 to 16 empty", none, blank.c_str()},
        {"영업팀별: 7 empty", [](P* p) { p->optJOB_GUBUN[4]->setValue(true); }, bySales.c_str()},
        {"품목별 keeps 7", [](P* p) { p->optJOB_GUBUN[1]->setValue(true); }, blank.c_str()},
        {"영업팀 ticked: 8 empty", [](P* p) { p->chkSaleTeam->setValue(1); }, team.c_str()},
        {"needles 28 the number 28", [](P* p) { p->txtCHIM_CNT->setText("28"); }, needles.c_str()},
        {"needles 28.5 to the even 28", [](P* p) { p->txtCHIM_CNT->setText("28.5"); }, needles.c_str()},
        {"needles abc: the error box and no report", [](P* p) { p->txtCHIM_CNT->setText("abc"); }, "none"},
        {"every condition in its place",
         [](P* p) {
             // Chosen lists are sent in different forms: the fabric group as its code 10, the team
             // as its code 2021, but CBOGUBUN as the text 미진행.
             p->TxtCust_CODE->setText("0001");
             pick(p->CBOTG_NAME, "인터록");
             pick(p->CBOGUBUN, "미진행");
             p->TXTPO_NO->setText("P0000123");
             pick(p->cboTEAM_NAME, "영업1팀");
             p->TXTBUY_CODE->setText("B1");
             p->TXTDIV_CODE->setText("D1");
         },
         all.c_str()},
    };
    run(s, cases, [s] { return s->fnOrderNoticeRequest(); });

    s->Data_Insert();
    s->DATNOWDate->setText({});
    const int before = boxes();
    EXPECT_FALSE(s->fnOrderNoticeRequest());
    // ASSERT, because the lines below read the last box and would otherwise judge an older one.
    ASSERT_EQ(boxes(), before + 1);
    // The blanks at the end belong to the message. The weekly button's box for the same fault has
    // neither them nor the exclamation icon.
    EXPECT_EQ(lastBox(), "조회일자 누락: 조회일자를 입력하십시오.     ");
    EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK | platform::MB_EXCLAMATION);
}

TEST_F(Kntq0910Buttons, TheSampleWorkOrderOfOneReceiptOrOfAPeriod)
{
    P* s = open();
    ASSERT_TRUE(s);
    const std::string tail = ("' T_SNAME='공장명 : 해솔' | ");
    // Built from the status bar's text as it stands now, so it is taken after open.
    const std::string user = "USER_NAME='보 고 자 : " + statusUser().toStdString();
    // The month is followed by a blank, 월 and a blank inside the quotes: "03" gives MON='03 월 '
    // and an empty month gives MON=' 월 '.
    const auto line = [&](const char* id, const char* month, const char* positions) {
        return std::string(id) + " MON='" + month + " 월 ' " + user + tail + positions;
    };
    // Two reports share this button. KNTR0205 takes the full sample number and the date; KNTQ0112
    // takes eleven positions, from the two dates to the buyer and its division, with the grouping
    // flag in 7 and the team flag in 8.
    const std::string one = line("KNTR0205", "03", "SM08.0001.03.001-0001.001.1.001|2008/03/14"),
                      period = line("KNTQ0112", "03", "2008/03/14|2008/03/31||||||1|||"),
                      byCustomer = line("KNTQ0112", "03", "2008/03/14|2008/03/31|||||1|1|||"),
                      noDate = line("KNTQ0112", "", "|2008/03/14|||||1|1|||"),
                      team = line("KNTQ0112", "03", "2008/03/14|2008/03/31|||||1||||"),
                      all = line("KNTQ0112", "03", "2008/03/14|2008/03/31|0001|||HS-STYLE 1|1|1|2021|B1|D1");
    // The end date has to be set by hand: the reset leaves it on today, as the noDate case shows
    // with 2008/03/14 in position 2.
    const auto term = [](P* p) {
        p->Opt_Term->setValue(true);
        p->DATNOWDate2->setText("2008/03/31");
    };
    // Position 7 is "1" only for the grouping by customer; the other four groupings all expect the
    // same text as each other.
    std::vector<Case> cases = {
        {"일별 with a receipt chosen: two positions",
         [](P* p) {
             // Both boxes are filled, but the request sends the full number. The next case fills
             // only the shown one and is refused.
             p->TXTSMP_NO1->setText("08-1-0001");
             p->TXTSMP_NO->setText("SM08.0001.03.001-0001.001.1.001");
         },
         one.c_str()},
        {"일별, a number shown but none chosen: refused",
         [](P* p) { p->TXTSMP_NO1->setText("08-1-0001"); }, "none"},
        {"기간별, 거래처별: eleven, 7 \"1\"", term, byCustomer.c_str()},
        {"기간별, 품목별: 7 empty", [&](P* p) { term(p); p->optJOB_GUBUN[1]->setValue(true); }, period.c_str()},
        {"기간별, S/#별", [&](P* p) { term(p); p->optJOB_GUBUN[2]->setValue(true); }, period.c_str()},
        {"기간별, 침수별", [&](P* p) { term(p); p->optJOB_GUBUN[3]->setValue(true); }, period.c_str()},
        {"기간별, 영업팀별", [&](P* p) { term(p); p->optJOB_GUBUN[4]->setValue(true); }, period.c_str()},
        {"기간별, 영업팀 ticked: 8 empty", [&](P* p) { term(p); p->chkSaleTeam->setValue(1); }, team.c_str()},
        {"기간별 needs no date: MON a quote, a blank, 월, a blank, a quote",
         [](P* p) {
             // The end date is still 2008/03/14 here, so the empty MON shows that the month is
             // taken from the start date.
             p->Opt_Term->setValue(true);
             p->DATNOWDate->setText({});
         },
         noDate.c_str()},
        {"기간별, every condition in its place",
         [&](P* p) {
             term(p);
             p->TxtCust_CODE->setText("0001");
             // The blanks around the style are trimmed in position 6, the one inside it stays.
             p->TXTSTYLE_NO->setText(" HS-STYLE 1 ");
             pick(p->cboTEAM_NAME, "영업1팀");
             p->TXTBUY_CODE->setText("B1");
             p->TXTDIV_CODE->setText("D1");
         },
         all.c_str()},
    };
    run(s, cases, [s] { return s->fnSampleOrderRequest(); });

    // the refusal: an OK box without icon, the focus to the shown number
    s->Data_Insert();
    s->show();
    // A widget has the focus only in an active window, so the panel is shown and activated before
    // hasFocus can tell anything.
    QApplication::setActiveWindow(s);
    s->TXTSMP_NO1->setText("08-1-0001");
    // The focus starts on another box, so that finding it on TXTSMP_NO1 afterwards proves the
    // refusal moved it.
    s->DATNOWDate->setFocus();
    EXPECT_FALSE(s->fnSampleOrderRequest());
    EXPECT_EQ(lastBox(), "접수번호 누락: 접수번호를 입력하여주십시오.");
    EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK);
    EXPECT_TRUE(s->TXTSMP_NO1->hasFocus());
    EXPECT_EQ(s->TXTSMP_NO1->Text(), "08-1-0001") << "the conditions stay";
}

TEST_F(Kntq0910Buttons, TheStyleReportsOfAStyleOrARepresentative)
{
    P* s = open();
    ASSERT_TRUE(s);
    // Seven positions: customer, order number, date and four empty ones. The four reports share
    // this text and differ only in their id.
    const std::string formulas = " GUSER_NAME='" + statusUser().toStdString() + "' STYLE='HS-STYLE 1' T_SNAME='공장명 : 해솔' | 0001|P0000123|2008/03/14||||";
    const std::string ord = "KNTQ0111_ORD" + formulas, need = "KNTQ0111_NEED" + formulas, ordUnion = "KNTQ0111_ORD_UNION" + formulas,
                      needUnion = "KNTQ0111_NEED_UNION" + formulas;
    // TXTPO_NO is what counts as a chosen style; the refusals below show that the style number
    // alone is not enough.
    const auto chosen = [](P* p) {
        p->TxtCust_CODE->setText("0001");
        p->TXTSTYLE_NO->setText("HS-STYLE 1");
        p->TXTPO_NO->setText("P0000123");
    };
    // Ticks the box after the same conditions, so only the _UNION in the id may differ.
    const auto representative = [&](P* p) {
        chosen(p);
        p->CHK_UNION->setValue(1);
    };
    struct Refusal {
        const char* what;
        std::function<void(P*)> set;
        const char* box;
    };
    const Refusal refusals[] = {
        {"both blank: only the customer", none, "거래처 누락: 거래처를 선택하여 주십시오.     "},
        {"no style", [](P* p) { p->TxtCust_CODE->setText("0001"); }, "스타일 누락: 스타일을 선택하여 주십시오.     "},
        {"a style number typed, not looked up",
         [](P* p) {
             p->TxtCust_CODE->setText("0001");
             p->TXTSTYLE_NO->setText("HS-STYLE 1");
         },
         "스타일 누락: 스타일을 선택하여 주십시오.     "},
    };
    // The same cases and refusals run for both buttons; needs selects the NEED ids instead of the
    // ORD ones.
    for (bool needs : {false, true}) {
        run(s, {{"a style", chosen, (needs ? need : ord).c_str()}, {"대표: the _UNION id, the same values", representative, (needs ? needUnion : ordUnion).c_str()}},
            [s, needs] { return s->fnStyleReportRequest(needs); });
        for (const Refusal& r : refusals) {
            // The rows rely on this reset emptying TXTPO_NO, which the run above filled. A number
            // left there would count as a chosen style and spoil the style refusals.
            s->Data_Insert();
            r.set(s);
            const int before = boxes();
            EXPECT_FALSE(s->fnStyleReportRequest(needs)) << r.what;
            // Exactly one more: with customer and style both blank, the second message must not
            // follow the first.
            ASSERT_EQ(boxes(), before + 1) << r.what;
            EXPECT_EQ(lastBox(), QString::fromUtf8(r.box)) << r.what;
            EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK | platform::MB_EXCLAMATION) << r.what;
        }
    }
}

} // namespace

// The order report panel: its state after opening and after the reset, the button rules of every
// grouping, period and work kind, the period, detail, daily and weekly rules, the organisation
// lists following the customer, and what the consultation and pre-order button hands its report.
#include <QLayout>
#include <QResizeEvent>

#include "../panel_bands.h"
#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "reports/panel_test.h"
#include "platform/settings.h"
#include "reports/orders/KNTQ0910.h"

namespace {

using namespace financetest;

// Loads the order report panel on a small set of customers, teams and fabric groups, works its
// controls as a clerk would and checks the state, the finders and the request that follow. The
// constructor inserts the rows the lists are filled from, and open grants the permission and loads
// the panel, so each test starts on a fresh one. Tests with tables reuse one panel and reset it by
// Data_Insert or by writing the boxes again before each row. Finder answers are queued in dialogs
// before the key or call that opens the finder, and the boxes counted around it show whether it
// opened.
class Kntq0910 : public PanelTest {
public:
    using P = KNTQ0910;

    Kntq0910()
    {
        // Rows are inserted out of order on purpose: department 007 before 002 and fabric group 10
        // before 1, so that a sorted list can be told from one in insertion order. 관리팀 has another
        // level than 영업1팀 and has to stay out of the team list. Customer 0002 gets no department,
        // and its name holds a quote, doubled here for SQL.
        const char* const setup[] = {
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'O''Neil Knit', 'Y', 'Y')",
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0001', '007', '니트본부'), ('0001', '002', '가먼트본부')",
            "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0001', '007', '004', '수출사업부')",
            "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0001', '007', '004', '012', '1팀')",
            "DELETE FROM MK_TEXTILE_GROUP",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('10', '인터록', 2), ('1', '싱글저지', 1)",
            "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '관리팀', '2')",
        };
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
        gsUserName = QStringLiteral("홍길동");
        // Supplies the 해솔 of the T_SNAME formula.
        EXPECT_TRUE(exec(QStringLiteral("INSERT INTO TCF03 (SAUP_NO, SAUP_NAME, SNAME) VALUES ('1', '(주)해솔섬유', '해솔')")));
    }
    // Setting overrides are shared by the whole process, and one test makes its user the
    // superuser. Left in place, that would change the captions in the tests after it.
    ~Kntq0910() override { platform::Settings::clearOverrides(); }
    P* open()
    {
        // The permission is granted before the screen is loaded.
        shell().grant("KNTQ0910", "1111");
        auto* s = qobject_cast<P*>(fnScreenLoad("KNTQ0910"));
        // EXPECT, since ASSERT cannot be used in a function that returns a value; the tests stop
        // on a null panel themselves.
        EXPECT_NE(s, nullptr);
        return s;
    }
    // Types the name and then calls the look-up that confirms it. The tests of the organisation
    // lists need both steps, because confirming is what refills or empties the lists.
    static void customer(P* s, const QString& name)
    {
        s->txtCust_NAME->setText(name);
        s->sbCustomer_Enter();
    }
    // positions 1.. of the pre-order request, joined with '|'; "none" when refused
    static QString positions(const std::optional<ReportRequest>& r)
    {
        // Refusals become a word, so they can stand in the same table as the requests.
        if (!r) return QStringLiteral("none");
        expectDeclared("KNTQ0910", r);
        QStringList p;
        // Only the values are joined; the position numbers are not compared here.
        for (const auto& [pos, value] : r->parameters) p << value;
        return p.join(QLatin1Char('|'));
    }
};

// The caption with a given number of blanks behind it, so that the expected strings show the width
// they are padded to.
QString pad(const char* caption, int blanks) { return QString::fromUtf8(caption) + QString(blanks, QLatin1Char(' ')); }

TEST_F(Kntq0910, OpensOnTodayWithTheButtonsOfTheDefaultsAndPaddedCaptions)
{
    P* s = open();
    ASSERT_TRUE(s);
    // The tests run with today fixed at 2008/03/14; the other expected dates rest on it.
    EXPECT_EQ(s->DATNOWDate->Text(), "2008/03/14");
    EXPECT_EQ(s->DATNOWDate->DateKind(), "d");
    EXPECT_EQ(s->DATNOWDate2->DateKind(), "d");
    EXPECT_EQ(s->DATMON->Text(), "2008/03");
    EXPECT_TRUE(s->Opt_DAY->Value() && s->OPTR->Value() && s->OPT1->Value() && s->optJOB_GUBUN[0]->Value() && s->Opt_Week[0]->Value());
    // The defaults allow a period but not a month, and the sample work order button is off because
    // the work kind starts on OPTR, not on the samples.
    EXPECT_FALSE(s->Opt_MON->isEnabled());
    EXPECT_TRUE(s->Opt_Term->isEnabled());
    EXPECT_TRUE(s->BTNKNTQ08A56->isEnabled() && s->btnKNTQ08C4_22->isEnabled() && s->btnKNTR0107_1->isEnabled());
    EXPECT_FALSE(s->btnKNTQ0112->isEnabled());
    EXPECT_TRUE(s->CBOGUBUN_LIST->isEnabled());
    EXPECT_EQ(s->CBOGUBUN_LIST->Text(), "S/#세부");
    EXPECT_TRUE(s->DATNOWDate2->isHidden() && s->Lbl_Term->isHidden());
    EXPECT_EQ(entries(s->CBOTG_NAME), QStringList({"=0", "싱글저지=0", "인터록=0"})) << "the empty pair first, then by SORT_SEQ";
    EXPECT_EQ(entries(s->cboTEAM_NAME), QStringList({"=0", "영업1팀=0"})) << "sales teams only";
    EXPECT_EQ(entries(s->CBOGUBUN), QStringList({"=0", "진행=0", "미진행=0"}));
    // The list is filled, but nothing in it is chosen yet, not even its empty first entry.
    EXPECT_EQ(s->CBOGUBUN->ListIndex(), -1);
    EXPECT_TRUE(s->OptStatus[3]->Value() && s->Opt_PrtGu[0]->Value() && s->optAmt_Gu[0]->Value());
    // a Hangul syllable counts two columns: 44 = 16 + 28
    EXPECT_EQ(s->BTNKNTQ08A56->Caption(), pad("일 오더관리 현황", 28));
    // The caption takes 30 columns: 12 Hangul syllables are 24, and S/#, the point and the two
    // inner blanks make up the rest, with 44 - 30 = 14 blanks to fill.
    EXPECT_EQ(s->btnKNTQ0111_ORD->Caption(), pad("S/# 콤보별 오더 수주.캔슬 현황", 44 - 30));
    EXPECT_EQ(s->KNTQ0206->Caption(), "설비 오더 상담 예비 수주 현황") << "never changed";
    // The weekly button's caption follows the choice in both directions, and is padded again each
    // time: 16 columns of text and 28 blanks.
    s->Opt_Week[1]->setValue(true);
    EXPECT_EQ(s->btnKNTQ08_WEEK->Caption(), pad("품목별 월간 현황", 44 - 16));
    s->Opt_Week[0]->setValue(true);
    EXPECT_EQ(s->btnKNTQ08_WEEK->Caption(), pad("품목별 주간 현황", 44 - 16));

    // the superuser keeps the designed captions, which name the reports
    platform::Settings::setOverride(QStringLiteral("system/superuser"), gsUserCode);
    // The captions are read after a reset made under the override; the panel was opened before it
    // was set.
    s->Data_Insert();
    EXPECT_EQ(s->BTNKNTQ08A56->Caption(), "일일 오더관리 현황 : 08A56");
    EXPECT_EQ(s->btnKNTR0107_1->Caption(), "일 오더 소요량 통보일지 : KNTR0107_1");
}

TEST_F(Kntq0910, TheButtonRulesOfEveryGroupingPeriodAndWorkKind)
{
    P* s = open();
    ASSERT_TRUE(s);
    // One row per combination. The expected text packs the four buttons, the list's state and its
    // text into one string, so a failure prints the whole state at once.
    struct Case {
        bool union_;
        int job;       // optJOB_GUBUN index
        bool term;     // "기간별"
        int work;      // 0 본작업, 1 샘플, 2 전체
        const char* expected; // A56 C4_22 R0107 Q0112 (1 on, 0 off), list enabled, list text
    };
    // Reading a row: no 대표, grouping 0, daily, work 0 gives 1110, so all but the sample button are
    // on; with work 1 it is 1101, where the sample button replaces the order notice. Any row with
    // a period ends in 0000. Under 대표 at most the first button stays on, and the list is enabled
    // whatever the grouping; without it, groupings 1, 3 and 4 disable the list.
    const Case cases[] = {
        {true, 0, false, 0, "1000 E S/#세부"},  {true, 1, false, 0, "1000 E S/#세부"},  {true, 0, true, 0, "0000 E S/#세부"},
        {true, 3, false, 0, "0000 E S/#세부"},  {false, 0, false, 0, "1110 E S/#세부"}, {false, 0, false, 1, "1101 E S/#세부"},
        {false, 0, true, 0, "0000 E S/#세부"},  {false, 0, false, 2, "1100 E S/#세부"}, {false, 1, false, 0, "1100 D S/#세부"},
        {false, 1, false, 1, "1000 D S/#세부"}, {false, 3, false, 0, "1000 D S/#세부"}, {false, 3, true, 0, "0000 D S/#세부"},
        {false, 4, false, 1, "1101 D S/#세부"}, {false, 4, true, 0, "0000 D S/#세부"},
    };
    for (const Case& c : cases) {
        // start from the defaults with the list on another level, so that a row that leaves or
        // sets it shows
        s->CHK_UNION->setValue(0);
        // The panel is reused, so each row first returns to the defaults; CHK_UNION is cleared by
        // its own line before that.
        s->Data_Insert();
        s->optJOB_GUBUN[0]->setValue(true);
        s->CBOGUBUN_LIST->setListIndex(5);
        // 대표 comes first, then period, work kind and grouping. Each of these can switch the same
        // buttons, so the text below shows whether the rules agree whatever was set before.
        s->CHK_UNION->setValue(c.union_ ? 1 : 0);
        (c.term ? s->Opt_Term : s->Opt_DAY)->setValue(true);
        (c.work == 0 ? s->OPTR : c.work == 1 ? s->OPTS : s->OPTA)->setValue(true);
        s->optJOB_GUBUN[c.job]->setValue(true);
        // int turns each enabled state into 1 or 0. Every single arg fills the lowest marker left,
        // and the last call fills %5 and %6 together.
        const QString got = QStringLiteral("%1%2%3%4 %5 %6")
                                .arg(int(s->BTNKNTQ08A56->isEnabled()))
                                .arg(int(s->btnKNTQ08C4_22->isEnabled()))
                                .arg(int(s->btnKNTR0107_1->isEnabled()))
                                .arg(int(s->btnKNTQ0112->isEnabled()))
                                .arg(s->CBOGUBUN_LIST->isEnabled() ? "E" : "D", s->CBOGUBUN_LIST->Text());
        EXPECT_EQ(got, QString::fromUtf8(c.expected)) << "대표 " << c.union_ << " job " << c.job << " 기간별 " << c.term << " work " << c.work;
    }
    // "S/#별" leaves every control as the row before left it
    s->CHK_UNION->setValue(0);
    s->Data_Insert();
    // Grouping 1 turns the list and the order notice button off; grouping 2 then has to leave both
    // off. Coming from the defaults instead, they would still be on.
    s->optJOB_GUBUN[1]->setValue(true);
    s->optJOB_GUBUN[2]->setValue(true);
    EXPECT_FALSE(s->CBOGUBUN_LIST->isEnabled());
    EXPECT_FALSE(s->btnKNTR0107_1->isEnabled());
    // These four buttons belong to none of the rules above and stay enabled.
    for (btnButton* b : {s->KNTQ0206, s->btnKNTQ08_WEEK, s->btnKNTQ0111_ORD, s->btnKNTQ0111_NEED}) EXPECT_TRUE(b->isEnabled());
}

TEST_F(Kntq0910, PeriodDetailAndDailyRules)
{
    P* s = open();
    ASSERT_TRUE(s);
    // A period needs its end date, and the sample number boxes give way to the state options, so
    // two titles change with them.
    s->Opt_Term->setValue(true);
    // isVisibleTo is asked because the screen itself is never shown here: isVisible would be false
    // for every child, whatever the panel decided.
    EXPECT_TRUE(s->DATNOWDate2->isVisibleTo(s) && s->Lbl_Term->isVisibleTo(s));
    EXPECT_EQ(s->lTitle_Ord->Caption(), "상  태");
    EXPECT_EQ(s->lTitle_Smp->Caption(), "상담자");
    EXPECT_FALSE(s->TXTSMP_NO1->isVisibleTo(s) || s->TxtSmp_Style->isVisibleTo(s));
    // Back to one day: the titles and the sample boxes return and the end date goes.
    s->Opt_DAY->setValue(true);
    EXPECT_EQ(s->lTitle_Ord->Caption(), "접수번호");
    EXPECT_TRUE(s->TXTSMP_NO1->isVisibleTo(s) && !s->DATNOWDate2->isVisibleTo(s));

    // a level other than the detail checks and disables both detail boxes; "품목별" then
    // "거래처별" leaves them as that choice left them
    s->CBOGUBUN_LIST->setListIndex(0);
    // Checked and locked together: the user cannot clear a box that the chosen level dictates.
    EXPECT_TRUE(s->chkKNTQ08A56_SEBU->Value() == 1 && !s->chkKNTQ08A56_SEBU->isEnabled());
    // The round trip through the grouping that disables the list. It brings back the list and its
    // text, but the boxes remain checked and locked.
    s->optJOB_GUBUN[1]->setValue(true);
    s->optJOB_GUBUN[0]->setValue(true);
    EXPECT_TRUE(s->CBOGUBUN_LIST->isEnabled());
    EXPECT_EQ(s->CBOGUBUN_LIST->Text(), "S/#세부");
    EXPECT_TRUE(s->chkKNTQ08A56_SEBU->Value() == 1 && !s->chkKNTQ08C4_6_SEBU->isEnabled());
    s->CBOGUBUN_LIST->setListIndex(0);
    // The text S/#세부 alone did not release the boxes above; choosing index 5 after another index
    // does, clearing and enabling them.
    s->CBOGUBUN_LIST->setListIndex(5);
    EXPECT_EQ(s->chkKNTQ08A56_SEBU->Value(), 0);
    EXPECT_TRUE(s->chkKNTQ08A56_SEBU->isEnabled());
    EXPECT_TRUE(s->chkKNTQ08C4_6_SEBU->isEnabled());

    // Ticked first, so that the next line has something to clear: ticking the daily box hides the
    // detail box and also unticks it.
    s->chkKNTQ08C4_6_SEBU->setValue(1);
    s->chkKNTQ08C4_6_DAY->setValue(1);
    EXPECT_FALSE(s->chkKNTQ08C4_6_SEBU->isVisibleTo(s));
    EXPECT_EQ(s->chkKNTQ08C4_6_SEBU->Value(), 0);
    // Unticking the daily box shows the detail box again.
    s->chkKNTQ08C4_6_DAY->setValue(0);
    EXPECT_TRUE(s->chkKNTQ08C4_6_SEBU->isVisibleTo(s));
}

TEST_F(Kntq0910, TheOrganisationListsFollowTheCustomer)
{
    P* s = open();
    ASSERT_TRUE(s);
    // The quote in the name tests the look-up as well: it has to reach the query as part of the
    // text.
    customer(s, "O'Neil Knit");
    EXPECT_EQ(entries(s->cboDEPT_NAME), QStringList({"사업본부 전체=999"})) << "a customer without headquarters";
    // 999 is the number behind the entry for all departments. With it chosen there is nothing to
    // narrow, so both lower lists are disabled.
    pick(s->cboDEPT_NAME, "사업본부 전체");
    EXPECT_FALSE(s->cboPART_NAME->isEnabled() || s->CBOCUST_TEAM->isEnabled());

    customer(s, "Alpha");
    // The number after the sign is the code without its zeros, 002 as 2 and 007 as 7. The order
    // follows the code, not the insertion.
    EXPECT_EQ(entries(s->cboDEPT_NAME), QStringList({"사업본부 전체=999", "가먼트본부=2", "니트본부=7"}));
    EXPECT_EQ(entries(s->cboPART_NAME), QStringList()) << "a changed customer empties the lower lists";
    pick(s->cboDEPT_NAME, "니트본부");
    EXPECT_TRUE(s->cboPART_NAME->isEnabled());
    // Each list is filled by the choice above it: department, then division, then team, so the
    // picks have to come in this order.
    pick(s->cboPART_NAME, "수출사업부");
    EXPECT_EQ(entries(s->CBOCUST_TEAM), QStringList({"=999", "1팀=12"})) << "the team list's first entry is empty";
    // Confirming the name again must not throw away a choice already made, so the lists are
    // refilled only for another customer.
    customer(s, "Alpha");
    EXPECT_EQ(s->CBOCUST_TEAM->ListCount(), 2) << "the same customer confirmed keeps the lists";
    // Going back to all departments reduces the division list to its one general entry and
    // disables both lower lists, but only disables the team list without emptying it.
    pick(s->cboDEPT_NAME, "사업본부 전체");
    EXPECT_EQ(entries(s->cboPART_NAME), QStringList({"사업부 전체=999"}));
    EXPECT_FALSE(s->cboPART_NAME->isEnabled() || s->CBOCUST_TEAM->isEnabled());
    EXPECT_EQ(s->CBOCUST_TEAM->ListCount(), 2) << "the team list keeps its former entries";

    // the reset empties the three lists with the customer
    s->Data_Insert();
    EXPECT_TRUE(s->TxtCust_CODE->Text().isEmpty());
    // One sum for three empty lists, since no count can be negative.
    EXPECT_EQ(s->cboDEPT_NAME->ListCount() + s->cboPART_NAME->ListCount() + s->CBOCUST_TEAM->ListCount(), 0);
    // Filled again first, so that the emptied name has lists to clear.
    customer(s, "Alpha");
    customer(s, "");
    EXPECT_EQ(s->cboDEPT_NAME->ListCount(), 0) << "an emptied customer empties them too";

    // a list that cannot be read shows its message and the panel stays
    customer(s, "Alpha");
    // The division list is read from this table, so picking a department now makes its query fail.
    // It stands last because the panel cannot fill that list any more.
    ASSERT_TRUE(exec("DROP TABLE TSL155"));
    pick(s->cboDEPT_NAME, "니트본부");
    EXPECT_TRUE(s->isLoaded());
    EXPECT_FALSE(lastBox().isEmpty());
}

TEST_F(Kntq0910, ThePreOrderButtonsPositions)
{
    P* s = open();
    ASSERT_TRUE(s);
    // Fifteen positions: 1 and 2 the dates, 3 and 4 period and print kind, 5 the state, 6 the
    // fabric group, 7 the customer, 8 and 9 buyer and division, 12 the needles, 13 to 15
    // department, division and team. Positions 10 and 11 stay empty in every case.
    EXPECT_EQ(positions(s->fnPreOrderRequest()), "2008/03/14|2008/03/14|0|0|3|||||||0|||") << "the end date is sent under 일별 too";
    const auto request = s->fnPreOrderRequest();
    // ASSERT before the value is read, since a refused request has none.
    ASSERT_TRUE(request);
    EXPECT_EQ(request->reportId, "KNTI0206_NEW");
    QStringList formulas;
    for (const auto& [name, text] : request->formulas) formulas << name + '=' + text;
    EXPECT_EQ(formulas.join(' '), "USER='홍길동' T_SNAME='공장명 : 해솔'");

    struct Case {
        const char* what;
        std::function<void()> set;
        const char* expected;
    };
    // Position 5 is the index of the chosen OptStatus button, so 통지 is 0, 취소 1, 예비 2 and the
    // default 3.
    const Case cases[] = {
        {"기간별, 품목별, 통지",
         [s] {
             s->Opt_Term->setValue(true);
             s->DATNOWDate2->setText("2008/03/31");
             // Changed together with the period, so this row expects a 1 in both 3 and 4.
             s->Opt_PrtGu[1]->setValue(true);
             s->OptStatus[0]->setValue(true);
         },
         "2008/03/14|2008/03/31|1|1|0|||||||0|||"},
        {"취소", [s] { s->OptStatus[1]->setValue(true); }, "2008/03/14|2008/03/14|0|0|1|||||||0|||"},
        {"예비", [s] { s->OptStatus[2]->setValue(true); }, "2008/03/14|2008/03/14|0|0|2|||||||0|||"},
        {"fabric group, customer, buyer and team",
         [s] {
             pick(s->CBOTG_NAME, "인터록");
             customer(s, "Alpha");
             s->TXTBUY_CODE->setText("B1");
             s->TXTDIV_CODE->setText("D1");
         },
         "2008/03/14|2008/03/14|0|0|3|10|0001|B1|D1|||0|||"},
        {"사업본부 전체: 13 to 15 empty", [s] {
             customer(s, "Alpha");
             pick(s->cboDEPT_NAME, "사업본부 전체");
         },
         "2008/03/14|2008/03/14|0|0|3||0001|||||0|||"},
        {"headquarters 7, 사업부 전체", [s] {
             // The list holds the number 7, but the report gets the code at its full width, 007.
             // The general entry for the divisions is sent as an empty text, not as 999.
             customer(s, "Alpha");
             pick(s->cboDEPT_NAME, "니트본부");
             pick(s->cboPART_NAME, "사업부 전체");
         },
         "2008/03/14|2008/03/14|0|0|3||0001|||||0|007||"},
        {"headquarters, division and team", [s] {
             customer(s, "Alpha");
             pick(s->cboDEPT_NAME, "니트본부");
             pick(s->cboPART_NAME, "수출사업부");
             pick(s->CBOCUST_TEAM, "1팀");
         },
         "2008/03/14|2008/03/14|0|0|3||0001|||||0|007|004|012"},
        {"a cleared headquarters list: 13 empty, 14 and 15 read", [s] {
             customer(s, "Alpha");
             pick(s->cboDEPT_NAME, "니트본부");
             pick(s->cboPART_NAME, "수출사업부");
             pick(s->CBOCUST_TEAM, "1팀");
             // Clearing the top list leaves the two below as they were, so 13 goes empty while 14
             // and 15 still send 004 and 012. This differs from choosing all departments, which
             // empties all three.
             s->cboDEPT_NAME->setListIndex(-1);
         },
         "2008/03/14|2008/03/14|0|0|3||0001|||||0||004|012"},
        {"needles 28", [s] { s->txtCHIM_CNT->setText("28"); }, "2008/03/14|2008/03/14|0|0|3|||||||28|||"},
        {"needles 27.5 to the even 28", [s] { s->txtCHIM_CNT->setText("27.5"); }, "2008/03/14|2008/03/14|0|0|3|||||||28|||"},
        {"needles 28.5 to the even 28", [s] { s->txtCHIM_CNT->setText("28.5"); }, "2008/03/14|2008/03/14|0|0|3|||||||28|||"},
        {"needles abc refused", [s] { s->txtCHIM_CNT->setText("abc"); }, "none"},
        {"needles beyond 16 bits refused", [s] { s->txtCHIM_CNT->setText("40000"); }, "none"},
    };
    // The request is built from the panel's present state, so each row starts from a reset and may
    // set only what it is about.
    for (const Case& c : cases) {
        s->Data_Insert();
        // Set by hand besides the reset, so that the print kind and the state of one row cannot
        // reach the next.
        s->Opt_PrtGu[0]->setValue(true);
        s->OptStatus[3]->setValue(true);
        c.set();
        EXPECT_EQ(positions(s->fnPreOrderRequest()), c.expected) << c.what;
    }
}

TEST_F(Kntq0910, AnEmptyDateIsRefusedBeforeAnythingIsFetched)
{
    P* s = open();
    ASSERT_TRUE(s);
    s->DATNOWDate->setText({});
    // Counted after the date is emptied, so only the request's own box is measured.
    const int before = boxes();
    EXPECT_FALSE(s->fnPreOrderRequest());
    // ASSERT, because the two checks below read the last box and would otherwise judge an older
    // one.
    ASSERT_EQ(boxes(), before + 1);
    EXPECT_EQ(lastBox(), "조회일자 누락: 조회일자를 입력하십시오.");
    EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK) << "OK, no icon";
}

TEST_F(Kntq0910, TheYarnKindOfOneRowIsTakenElseTheFinderOpens)
{
    // Four rows but three yarn kinds: 폴리 stands twice with different needle counts. That makes it
    // ambiguous for the look-up, while the finder has to list it once.
    for (const char* sql : {"INSERT INTO MK_TEXTILE_INFO (TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, CHIM_CNT, RPM, CNT, ROLL_KG, CHG_RATE) VALUES "
                            "('1', '01', '000', '면', 2640, 20, 1, 20, 0), ('1', '01', '000', '폴리', 2640, 20, 1, 20, 0), "
                            "('1', '01', '000', '폴리', 2280, 20, 1, 20, 0), ('1', '01', '000', 'O''Kay', 2280, 20, 1, 20, 0)"})
        ASSERT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    P* s = open();
    ASSERT_TRUE(s);
    pick(s->CBOTG_NAME, "싱글저지");
    // Group, class and subclass together mark out the rows to search; all four inserted rows lie
    // in this one.
    s->TXTTF_CODE->setText("01");
    s->TXTTFS_CODE->setText("000");
    struct Case {
        const char* typed;
        bool finder;        // the finder opens (and is left without a choice)
        const char* after;  // the box afterwards
    };
    const Case cases[] = {
        {"면", false, "면"},
        {"O'Kay", false, "O'Kay"},      // a quote is searched as typed
        {"폴리", true, ""},            // two rows hold it: the finder, no choice, emptied
        {"나일론", true, ""},          // none holds it
    };
    for (const Case& c : cases) {
        const int before = boxes();
        // An answer is queued only where a finder is expected. The empty answer stands for closing
        // it without a choice.
        if (c.finder) dialogs.answerFinder(std::nullopt);
        s->TXTYARN_GUBUN->setText(QString::fromUtf8(c.typed));
        s->sbYarnGubun_Enter();
        // The change in the number of boxes tells whether the finder opened: none for a single
        // match, one for several or no match.
        EXPECT_EQ(boxes() - before, c.finder ? 1 : 0) << c.typed;
        EXPECT_EQ(s->TXTYARN_GUBUN->Text(), QString::fromUtf8(c.after)) << c.typed;
        if (c.finder) {
            EXPECT_EQ(dialogs.shown().back().title, "자료찾기");
            // The finder offers all kinds of the subclass whatever was typed, so 나일론, which
            // matches nothing, gets the same three rows as 폴리.
            EXPECT_EQ(dialogs.shown().back().rows.size(), 3) << "each yarn kind of the subclass once";
        }
    }
}

TEST_F(Kntq0910, TheStructurePairsLookUpWithinTheFabricGroup)
{
    // Group 1 has three classes, two of them named 피케, and group 10 has one of its own. Class 02
    // has two subclasses, and 기본 exists in two classes, so a search that ignored group or class
    // would offer too many rows.
    for (const char* sql : {"INSERT INTO MK_FORMATION (TG_CODE, TF_CODE, TF_NAME) VALUES ('1', '01', '평직'), ('1', '02', '피케'), "
                            "('1', '03', '피케'), ('10', '01', '스무스')",
                            "INSERT INTO MK_TEXTILE_FORMATION (TG_CODE, TF_CODE, TFS_CODE, TFS_NAME) VALUES ('1', '02', '000', '기본'), "
                            "('1', '02', '001', '기모'), ('1', '01', '000', '기본')"})
        ASSERT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    P* s = open();
    ASSERT_TRUE(s);
    pick(s->CBOTG_NAME, "싱글저지");
    struct Case {
        const char* what;
        bool subclass;      // TXTTFS_* (within class 02), else TXTTF_*
        const char* typed;
        bool finder;        // a finder opens, left without a choice
        int rows;           // the rows it offers
        const char* code;   // the code afterwards
        const char* name;
    };
    // An exact name is taken at once, even when two rows share it: 피케 gives 02, the first. 피 is
    // only a beginning, so the finder opens with the two 피케 rows. 스무스 belongs to group 10 and
    // finds nothing in group 1.
    const Case cases[] = {
        {"an exact name", false, "평직", false, 0, "01", "평직"},
        {"two equal names take the first row", false, "피케", false, 0, "02", "피케"},
        {"a beginning of a name: the finder of those", false, "피", true, 2, "", ""},
        {"an empty box: every class of the fabric group", false, "", true, 3, "", ""},
        {"the group's other classes are not offered", false, "스무스", true, 0, "", ""},
        {"a quote is searched as typed", false, "O'K", true, 0, "", ""},
        {"a subclass of the class", true, "기모", false, 0, "001", "기모"},
        {"an empty subclass box: the class's subclasses", true, "", true, 2, "", ""},
    };
    for (const Case& c : cases) {
        // One table serves both pairs; the row decides which pair of boxes it works on.
        cText* code = c.subclass ? s->TXTTFS_CODE : s->TXTTF_CODE;
        cText* name = c.subclass ? s->TXTTFS_NAME : s->TXTTF_NAME;
        // Subclasses are searched within the class in this box, so it has to hold 02 before the
        // key is sent.
        s->TXTTF_CODE->setText(c.subclass ? "02" : "");
        // A stale code, so that every row proves the look-up wrote a new one or emptied the box;
        // an untouched box would still read XX.
        code->setText("XX");
        name->setText(QString::fromUtf8(c.typed));
        const int before = boxes();
        if (c.finder) dialogs.answerFinder(std::nullopt);
        int key = vbKeyReturn;
        name->KeyDown(key, 0);
        EXPECT_EQ(boxes() - before, c.finder ? 1 : 0) << c.what;
        if (c.finder && boxes() > before) { EXPECT_EQ(dialogs.shown().back().rows.size(), c.rows) << c.what; }
        // Closing the finder without a choice empties the name along with the code, so no half of
        // a pair is left behind.
        EXPECT_EQ(code->Text(), QString::fromUtf8(c.code)) << c.what;
        EXPECT_EQ(name->Text(), QString::fromUtf8(c.name)) << c.what;
    }
    // any key empties the code, an arrow too; leaving the box looks the name up as Enter does
    s->TXTTF_CODE->setText("01");
    s->TXTTF_NAME->setText(QString::fromUtf8("평직"));
    int arrow = vbKeyLeft;
    s->TXTTF_NAME->KeyDown(arrow, 0);
    EXPECT_EQ(s->TXTTF_CODE->Text(), "");
    // Checked before it is called, since the box may have no handler for leaving.
    ASSERT_TRUE(s->TXTTF_NAME->LostFocus);
    // The arrow emptied the code but kept the name, so leaving finds 평직 again and restores 01.
    s->TXTTF_NAME->LostFocus();
    EXPECT_EQ(s->TXTTF_CODE->Text(), "01") << "looked up on leaving";
}

TEST_F(Kntq0910, TheSampleFindersOfTheCustomer)
{
    const QString main = QStringLiteral("SM08.0001.02.001-0001.001.1.001"); // shown as 08-1-0001
    // The update has no condition and so reaches every sample present. It runs before the inserts,
    // which keeps their own style numbers.
    for (const char* sql : {"UPDATE SMP_MAIN SET STYLE_NO = 'FILE-77', SMP_FREQUENCY = 1, RECEIPT_DATE = '2008/03/01'",
                            "INSERT INTO SMP_MAIN (SMP_NO, COM_CODE, STYLE_NO) VALUES ('SM08.0002.02.001-0001.001.2.001', '0002', 'OTHER-1'), "
                            "('SM08.0009.02.001-0001.001.3.001', '0001', 'FILE-78')",
                            "INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, TG_CODE, ORDER_KG) VALUES "
                            "('SM08.0001.02.001-0001.001.1.001', 'B', 1, '1', 12.5), ('SM08.0001.02.001-0001.001.1.001', 'R', 2, '10', 3)"})
        ASSERT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    P* s = open();
    ASSERT_TRUE(s);

    // without a customer: the message and the focus to the customer
    s->TXTSMP_NO1->setText("08");
    // No customer has been chosen since opening, so the key brings the message and no finder.
    int enter = vbKeyReturn;
    s->TXTSMP_NO1->KeyDown(enter, 0);
    EXPECT_EQ(lastBox(), "거래처 입력: 거래처를 입력하세요!");

    customer(s, "Alpha");
    struct Case {
        const char* what;
        bool byFile;
        const char* typed;
        int rows;   // offered: a row per fabric request, one for a sample without any
    };
    // Rows are counted per fabric request: the first sample gives 3 and the second, without any,
    // 1. 77 stands only in FILE-77, so 3 rows; LE-7 stands in both file numbers, so 3 + 1 = 4.
    // Sample OTHER-1 belongs to customer 0002 and is never offered.
    const Case cases[] = {
        // the customer's first sample has three requests (one the fixture's), its second none
        {"display numbers starting with the text", false, "08-1", 3},
        {"every sample of the customer", false, "08", 4},
        {"a file number holding the text", true, "77", 3},
        {"a middle part of a file number", true, "LE-7", 4},
        {"a quote searched as typed", true, "O'K", 0},
    };
    for (const Case& c : cases) {
        (c.byFile ? s->TxtSmp_Style : s->TXTSMP_NO1)->setText(QString::fromUtf8(c.typed));
        // The first row is chosen where there is one; an empty finder can only be closed.
        dialogs.answerFinder(c.rows ? std::optional<int>(0) : std::nullopt);
        const int before = boxes();
        int key = vbKeyReturn;
        (c.byFile ? s->TxtSmp_Style : s->TXTSMP_NO1)->KeyDown(key, 0);
        // One finder has to open, even where it has no row to offer.
        ASSERT_EQ(boxes() - before, 1) << c.what;
        EXPECT_EQ(dialogs.shown().back().rows.size(), c.rows) << c.what;
        if (c.rows) {
            // Eight characters, SM08.000, are common to both samples of the customer, so the check
            // does not depend on which of them the finder lists first.
            EXPECT_EQ(s->TXTSMP_NO->Text().left(8), main.left(8)) << c.what << ": the full number written back";
            EXPECT_TRUE(s->TxtSmp_Style->Text().startsWith("FILE-7")) << c.what;
        }
    }
    // the first display number of the customer, with its full number and file number
    s->TXTSMP_NO1->setText("08-1");
    dialogs.answerFinder(0);
    s->TXTSMP_NO1->KeyDown(enter, 0);
    EXPECT_EQ(s->TXTSMP_NO1->Text(), "08-1-0001");
    EXPECT_EQ(s->TXTSMP_NO->Text(), main);
    EXPECT_EQ(s->TxtSmp_Style->Text(), "FILE-77");
    // Enter in an emptied number box empties the full number only
    s->TXTSMP_NO1->setText({});
    // No answer is queued this time, because an emptied box has to open nothing.
    const int before = boxes();
    s->TXTSMP_NO1->KeyDown(enter, 0);
    EXPECT_EQ(boxes(), before);
    EXPECT_EQ(s->TXTSMP_NO->Text(), "");
    EXPECT_EQ(s->TxtSmp_Style->Text(), "FILE-77");
}

TEST_F(Kntq0910, TheFramesNeedleCountAndPaddedCaption)
{
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Halves go to the even neighbour: 27.5 and 28.5 both give 28, 29.5 gives 30 and -3.5 gives
    // -4. Blank text counts as 0, blanks around a number are ignored, and the range is that of 16
    // bits, so 32767 passes and 32768 is refused. A comma makes the text no number.
    const Case cases[] = {{"", 0}, {"  ", 0}, {"28", 28}, {" 28 ", 28}, {"27.5", 28}, {"28.5", 28}, {"29.5", 30}, {"-3.5", -4},
                          {"32767", 32767}, {"-32768", -32768}, {"32768", std::nullopt}, {"abc", std::nullopt}, {"1,2", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(reports::fnNeedleCount(QString::fromUtf8(c.text)), c.value) << c.text;
    // The second argument makes text that is no number read as 0; a number out of range is still
    // refused.
    EXPECT_EQ(reports::fnNeedleCount("abc", true), 0) << "where a report reads a non-number as 0";
    EXPECT_EQ(reports::fnNeedleCount("99999", true), std::nullopt) << "but never an overflow";
    // the two refusals in the clerk's words, not the toolkit's English
    for (const auto& [typed, says] : {std::pair{"abc", "형식이 일치하지 않습니다."}, std::pair{"99999", "숫자가 허용 범위를 넘습니다."}}) {
        // The result is ignored here; what counts is the box the refusal shows.
        reports::fnNeedleCount(QString::fromUtf8(typed));
        EXPECT_EQ(dialogs.shown().back().text, QString::fromUtf8(says)) << typed;
    }
    // Three columns of text are filled up to five. The next caption needs six for its three
    // syllables, more than the four asked for, and comes back uncut.
    EXPECT_EQ(reports::fnPaddedCaption("ABC", 5), "ABC  ");
    EXPECT_EQ(reports::fnPaddedCaption("가나다", 4), "가나다") << "already wider";
}

} // namespace

namespace {

// "title: caption width, caption width" of a finder shown
QString finderLook(const platform::ShownDialog& d)
{
    // Title, captions and widths become one line, so a table row can state a finder's whole look
    // and a failure prints all of it. The title is followed by a colon and a blank; a blank before
    // the colon in an expected text is therefore part of the title itself.
    QStringList columns;
    for (const platform::FinderColumn& c : d.columns) columns << c.caption + QLatin1Char(' ') + QString::number(c.width);
    return d.title + QStringLiteral(": ") + columns.join(QStringLiteral(", "));
}


TEST_F(Kntq0910, EachLookUpOpensItsFinderAsItsTableSays)
{
    // Nike stands twice, so an exact name can be ambiguous, and code D1 exists under both of these
    // buyers.
    ASSERT_TRUE(exec("INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'Nike'), ('B2', 'Nike'), ('B3', 'New Balance')"));
    ASSERT_TRUE(exec("INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', 'D1', 'Golf'), ('B2', 'D1', 'Run')"));
    P* s = open();
    ASSERT_TRUE(s);
    s->TXTBUY_CODE->setText("B1");
    // The three ways to open a finder: the box's button, F9, and Enter on a name that is not
    // found.
    enum How { Button, F9, Enter };
    struct Case {
        const char* what;
        cText* name;
        How how;
        const char* typed;
        const char* look; // the finder as it opened
    };
    // The looks differ by small things that are easily lost when the calls are merged: the
    // button's title for a structure class has no blank at its end while the F9 title has one, the
    // subclass column is 소분류 under F9 but 소분류 명 under Enter, and the buyer column is written 바이어명
    // or 바이어 명.
    const Case cases[] = {
        {"structure class, button", s->TXTTF_NAME, Button, "", "중분류 찾기: 중분류 코드 9, 중분류 명 27"},
        {"structure class, F9", s->TXTTF_NAME, F9, "", "중분류 찾기 : 중분류 코드 9, 중분류 명 27"},
        {"structure class, a name of none", s->TXTTF_NAME, Enter, "zz", "중분류 찾기 : 중분류 코드 9, 중분류 명 27"},
        {"subclass, F9 names its column 소분류", s->TXTTFS_NAME, F9, "", "소분류 찾기 : 소분류 코드 9, 소분류 27"},
        {"subclass, a name of none", s->TXTTFS_NAME, Enter, "zz", "소분류 찾기 : 소분류 코드 9, 소분류 명 27"},
        {"buyer, button", s->TXTBUY_NAME, Button, "", "바이어 찾기: 바이어 코드 10, 바이어명 27"},
        {"buyer, F9 as the button", s->TXTBUY_NAME, F9, "", "바이어 찾기: 바이어 코드 10, 바이어명 27"},
        {"buyer, a name of none", s->TXTBUY_NAME, Enter, "zz", "바이어 찾기 : 바이어 코드 10, 바이어 명 27"},
        {"buyer division, button", s->TXTDIV_NAME, Button, "", "바이어 팀 찾기: 팀 코드 10, 팀 명 27"},
        {"buyer division, a name of none", s->TXTDIV_NAME, Enter, "zz", "바이어 팀 찾기: 팀 코드 10, 팀 명 27"},
        {"customer, button", s->txtCust_NAME, Button, "", "거래처 찾기 : 거래처코드 10, 거래처명 27"},
        {"customer, a name of none", s->txtCust_NAME, Enter, "zz", "거래처 찾기 : 거래처코드 10, 거래처명 27"},
    };
    for (const Case& c : cases) {
        c.name->setText(QString::fromUtf8(c.typed));
        // One answer per row, queued before the finder opens, and always without a choice.
        dialogs.answerFinder(std::nullopt);
        const int before = boxes();
        // Only the two key rows use this; the button goes through FindRequest and sends no key.
        int key = c.how == F9 ? vbKeyF9 : vbKeyReturn;
        if (c.how == Button) c.name->FindRequest();
        else c.name->KeyDown(key, 0);
        ASSERT_EQ(boxes() - before, 1) << c.what;
        EXPECT_EQ(finderLook(dialogs.shown().back()), QString::fromUtf8(c.look)) << c.what;
    }
    // Asked once after the whole table, with the problems printed if there are any.
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();

    // which keys empty the code, and which boxes look up on leaving
    struct Keys {
        cText *name, *code;
        bool arrowEmpties, leaves;
    };
    // The third value says whether an arrow key empties the code. It does for class, subclass and
    // buyer, but not for division and customer; all five boxes look the name up on leaving.
    const Keys keys[] = {{s->TXTTF_NAME, s->TXTTF_CODE, true, true},     {s->TXTTFS_NAME, s->TXTTFS_CODE, true, true},
                         {s->TXTBUY_NAME, s->TXTBUY_CODE, true, true},   {s->TXTDIV_NAME, s->TXTDIV_CODE, false, true},
                         {s->txtCust_NAME, s->TxtCust_CODE, false, true}};
    for (const Keys& k : keys) {
        // Any text will do, as long as the box is not empty before the arrow.
        k.code->setText("X1");
        int arrow = vbKeyLeft;
        k.name->KeyDown(arrow, 0);
        // the customer and the division keep their code until the name is looked up
        EXPECT_EQ(k.code->Text().isEmpty(), k.arrowEmpties) << k.name->objectName().toStdString();
        // Tests only that a handler is set; it is not called here.
        EXPECT_EQ(bool(k.name->LostFocus), k.leaves) << k.name->objectName().toStdString();
    }

    // two equal names take the first row; a quote is searched as typed
    s->TXTBUY_NAME->setText("Nike");
    // B1 and B2 are both named Nike, and the first is taken without a finder.
    s->sbBuyer_Enter();
    EXPECT_EQ(s->TXTBUY_CODE->Text(), "B1");
    s->TXTBUY_NAME->setText("O'Brien");
    dialogs.answerFinder(std::nullopt);
    s->sbBuyer_Enter();
    // The two texts are joined, so a remainder in either box fails the check.
    EXPECT_EQ(s->TXTBUY_NAME->Text() + s->TXTBUY_CODE->Text(), "") << "nothing chosen: both empty";
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(Kntq0910, TheBuyerCodeBoxFindsAndLooksUpByCode)
{
    // Two buyers, of which only B1 has a division, so a division kept under B2 would be a wrong
    // one.
    ASSERT_TRUE(exec("INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'Nike'), ('B2', 'Puma')"));
    ASSERT_TRUE(exec("INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', 'D1', 'Golf')"));
    P* s = open();
    ASSERT_TRUE(s);
    const auto key = [s](int k) { s->TXTBUY_CODE->KeyDown(k, 0); };
    // Puts a division in place, so that each row shows whether the key kept or emptied it.
    const auto division = [s] {
        s->TXTDIV_CODE->setText("D1");
        s->TXTDIV_NAME->setText("Golf");
    };
    // The state before, the code typed and the state afterwards are written as texts split by a
    // bar, an empty part meaning an empty box.
    struct Case {
        const char* what;
        const char* before; // code and name before, "code|name"
        const char* typed;  // the code typed
        int press;
        const char* after;  // "code|name|division code"
    };
    // The division survives only when the buyer is the same as before: B1 over B1 keeps D1, while
    // B2 over nothing empties it. The unknown code B9 stays in its box without a name, so the user
    // can correct it.
    const Case cases[] = {
        {"a code of a buyer: its name", "|", "B2", vbKeyReturn, "B2|Puma|"},
        {"the same buyer again keeps its division", "B1|Nike", "B1", vbKeyReturn, "B1|Nike|D1"},
        {"a code of none: the name emptied, the code stays", "B1|Nike", "B9", vbKeyReturn, "B9||"},
        {"an empty code empties the name", "B1|Nike", "", vbKeyReturn, "||"},
        {"a code with blanks around it, for a buyer of none before", "|", " B1 ", vbKeyReturn, "B1|Nike|"},
    };
    for (const Case& c : cases) {
        // split keeps empty parts, so "|" gives two empty texts and before[1] exists in every row.
        const QStringList before = QString::fromUtf8(c.before).split('|');
        s->TXTBUY_CODE->setText(before[0]);
        s->TXTBUY_NAME->setText(before[1]);
        // Written after the old buyer and before the new code, so that the division belongs to the
        // old buyer when the key is pressed.
        division();
        s->TXTBUY_CODE->setText(QString::fromUtf8(c.typed));
        key(c.press);
        // The code is trimmed only for the comparison, so the row with blanks does not say whether
        // the box itself keeps them.
        EXPECT_EQ(s->TXTBUY_CODE->Text().trimmed() + '|' + s->TXTBUY_NAME->Text() + '|' + s->TXTDIV_CODE->Text(), QString::fromUtf8(c.after))
            << c.what;
    }
    // F9 opens the finder with both boxes as targets; another buyer chosen empties the division
    s->TXTBUY_CODE->setText("B1");
    s->TXTBUY_NAME->setText("Nike");
    division();
    // Chosen by its code, not by its row, so the test does not depend on the finder's order.
    dialogs.answerFinderByCode("B2");
    key(vbKeyF9);
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(finderLook(dialogs.shown().back()), "바이어 찾기 : 바이어 코드 10, 바이어명 27");
    // Code and name of the division are both expected empty, since D1 belongs to B1 and not to the
    // B2 now chosen.
    EXPECT_EQ(s->TXTBUY_CODE->Text() + '|' + s->TXTBUY_NAME->Text() + '|' + s->TXTDIV_CODE->Text() + s->TXTDIV_NAME->Text(), "B2|Puma|");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(Kntq0910, TheBandsFollowTheWindowInTwips)
{
    P* s = open();
    ASSERT_TRUE(s);
    fnExpectPeriodEndAfterDate(*s);
    // The same panel goes through all three sizes, smaller and then larger, so a band that could
    // only grow or only shrink would show.
    for (const QSize size : {QSize(1100, 720), QSize(900, 640), QSize(1400, 900)}) {
        // the screen is not shown: the resize and the bands' layout are sent as showing it would
        const std::string at = fnExpectPanelBandsAt(s, s->xPanel1, {s->SSPanel7, s->SSPanel10, s->SSPanel1, s->SSPanel8}, size);
        using controls::pixelsToTwips, controls::twipsTop, controls::twipsHeight;
        // the report area takes what the bands above leave; the last band ends 135 twips above the bottom
        EXPECT_EQ(twipsTop(s->SSPanel8) + twipsHeight(s->SSPanel8), twipsHeight(s->xPanel1) - 135) << at;
        // The bands above may end before the report area begins but never reach into it, even at
        // the smallest size.
        EXPECT_LE(twipsTop(s->SSPanel1) + twipsHeight(s->SSPanel1), twipsTop(s->SSPanel8)) << at;
        EXPECT_GE(twipsHeight(s->SSPanel8), pixelsToTwips(s->SSPanel8->minimumHeight())) << at << ": its two buttons stay whole";
    }
}

// At the narrowest window the office uses (1024 pixels) the option strip's groups, check and list
// stand side by side: none is drawn over its neighbour.
TEST_F(Kntq0910, TheOptionStripsPartsStandApartAt1024)
{
    P* s = open();
    ASSERT_TRUE(s);
    const QSize size(1024, 720);
    // Built before the resize, while s->size() still gives the old size that the event has to
    // carry.
    QResizeEvent resized(size, s->size());
    s->resize(size);
    // A hidden widget gets its resize event only when it is shown, so the event is sent by hand.
    QCoreApplication::sendEvent(s, &resized);
    // From the outside in: this layout gives SSPanel7 its width, and the strip's own layout on the
    // next line divides that width among its parts.
    s->xPanel1->layout()->setGeometry(s->xPanel1->rect());
    s->SSPanel7->layout()->setGeometry(s->SSPanel7->rect());
    QList<QWidget*> parts;
    // Spacers have no widget and hidden parts take no room, so both are passed over; the rest keep
    // the layout's order from left to right.
    for (int i = 0; i < s->SSPanel7->layout()->count(); ++i)
        if (QWidget* w = s->SSPanel7->layout()->itemAt(i)->widget(); w && !w->isHidden()) parts << w;
    // Keeps the loop below from passing on an empty or nearly empty list.
    ASSERT_GE(parts.size(), 4);
    // Comparing neighbours is enough: if no part reaches beyond the start of the next, the whole
    // row is in order.
    for (int i = 1; i < parts.size(); ++i) {
        EXPECT_LE(parts[i - 1]->geometry().right(), parts[i]->geometry().left())
            << parts[i - 1]->objectName().toStdString() << " over " << parts[i]->objectName().toStdString();
    }
    // Parts that stand apart could still run out of the strip on the right, which the loop does
    // not notice.
    EXPECT_LE(parts.last()->geometry().right(), s->SSPanel7->rect().right()) << "the strip holds its last part";
}

} // namespace

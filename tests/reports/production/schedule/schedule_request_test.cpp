// The work schedule button of the production panel: for each kind and the conditions it reads, the
// report id, the formulas and the positions in their order; the checks of each kind in their order
// (a box, no request, the pointer back); no kind and the refused user do nothing of the kind's.
#include <QApplication>

#include "app/globals.h"
#include "app/messages.h"
#include "app/screen_registry.h"
#include "app/shell/error_box.h"
#include "platform/dialogs.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/panel_test.h"
#include "platform/settings.h"
#include "pointer_at_boxes.h"
#include "reports/production/KNTQ0930.h"

namespace schedulerequesttest {

using namespace financetest;

// The two tests load the KNTQ0930 screen once each and run a table of cases over it: reset brings
// the controls to a fixed start, the case's function changes what it is about, and
// fnScheduleRequest's answer is flattened to one line by described and compared as text. Cases of
// one test share the same screen and the same record of boxes, so reset has to come before each
// case and boxes are judged by the difference from a count taken just before the call. This helper
// turns the UTF-8 literals of the tables into QString for the controls and the comparisons.
QString u8(const char* s) { return QString::fromUtf8(s); }

// gtest builds a new fixture for each TEST_F, so a screen never passes from one test to the other,
// only from case to case within a loop.
class ScheduleRequest : public PanelTest {
public:
    using P = KNTQ0930;

    // Rows, user and grant come before fnScreenLoad, so whatever the screen reads while it loads
    // finds them. A constructor can't use the ASSERT macros, which return a value from the
    // function, so failures here are only recorded and each test opens with its own
    // ASSERT_TRUE(s).
    ScheduleRequest()
    {
        // Tests pick these rows by name and expect the code in the request: 편직1과 gives F1, 생산2부
        // gives 2, 인터록 gives 10.
        const char* const setup[] = {
            "INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, DEPT_CODE, DEPT_NAME) VALUES ('F1', '편직1과', '1', '생산1부'), ('F2', '샘플실', '2', '생산2부')",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ, TG_NAME1) VALUES ('10', '인터록', 1, '환편')",
        };
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
        // The name comes back in the USER formula of each request; the code K7 is the one the
        // refusal at the end of the second test denies.
        gsUserName = QStringLiteral("홍길동");
        gsUserCode = QStringLiteral("K7");
        shell().grant("KNTQ0930", "1111");
        // qobject_cast gives null both when nothing was loaded and when the screen is of another
        // class.
        s = qobject_cast<P*>(fnScreenLoad("KNTQ0930"));
        EXPECT_NE(s, nullptr);
    }
    // Runs also when an ASSERT leaves a test early, so the denied user set there can't reach a
    // later test.
    ~ScheduleRequest() override { platform::Settings::clearOverrides(); }

    P* s = nullptr;

    // "ID / USER STYLE / 1|2|..."
    static QString described(const std::optional<ReportRequest>& r)
    {
        // "none" stands for no request at all, which keeps it apart from a request whose positions
        // are all empty.
        if (!r) return QStringLiteral("none");
        expectDeclared("KNTQ0930", r);
        QStringList formulas, values;
        for (const auto& [name, text] : r->formulas) formulas << name + QLatin1Char('=') + text;
        // Positions must run 1, 2, 3 without gap or repeat, because the joined text shows only
        // their order. An empty value still takes its place: "2031/03/10|1||" is four positions,
        // the last two empty.
        for (const auto& [position, value] : r->parameters) {
            EXPECT_EQ(position, values.size() + 1) << "each position once, in turn";
            values << value;
        }
        return r->reportId + QStringLiteral(" / ") + formulas.join(QLatin1Char(' ')) + QStringLiteral(" / ") + values.join(QLatin1Char('|'));
    }
    // Sets only the dates, the option buttons and the kind. The expectations therefore depend on
    // Data_Insert to empty the combos and text boxes an earlier case filled, such as section, item
    // group, customer, needles, sort and status, and it must run before the lines that follow it.
    void reset(int kind)
    {
        s->Data_Insert();
        s->DATNOWDate->setText("2031/03/10");
        s->DatJan_Chul->setText("2031/03/10");
        s->OPTR->setValue(true);
        s->OPTALL->setValue(true);
        s->OptSched[0]->setValue(true);
        s->Optgu[1]->setValue(true);
        // The kind is the list index of this combo, so the numbers in the case tables are tied to
        // the order of its entries; -1 is the case without a kind.
        s->CboRptGu1->setListIndex(kind);
    }
};

// Both tests use this row. The function receives the fixture as an argument, so the lambdas
// capture nothing; expected holds the flattened request in the first test and "title: text" of the
// box in the second.
struct Case {
    int kind;
    const char* what;
    std::function<void(ScheduleRequest&)> set;
    const char* expected;
};

TEST_F(ScheduleRequest, EachKindItsReportAndPositions)
{
    ASSERT_TRUE(s);
    // Each "~" in the expected texts is replaced by this, so the formulas are written once; the
    // cases that give another style are compared apart, after the loop.
    const char* const who = "USER='홍길동' STYLE=''";
    const Case cases[] = {
        {-1, "no kind: nothing", [](ScheduleRequest&) {}, "none"},
        {0, "the day's schedule on the defaults", [](ScheduleRequest&) {}, "KNTQ0301_SCHEDULE / ~ / 2031/03/10|1||"},
        {0, "a section only: its code at 3", [](ScheduleRequest& t) { t.pick(t.s->cboFT_NAME, u8("편직1과")); },
         "KNTQ0301_SCHEDULE / ~ / 2031/03/10|1|F1|"},
        {0, "a section and a department: neither", [](ScheduleRequest& t) {
             // With both picked the section's code is left out and position 3 stays empty, while
             // the section alone puts F1 there.
             t.pick(t.s->cboFT_NAME, u8("편직1과"));
             t.pick(t.s->cboDEPT_NAME, u8("생산1부"));
         },
         "KNTQ0301_SCHEDULE / ~ / 2031/03/10|1||"},
        {0, "department 2 only, samples", [](ScheduleRequest& t) {
             // Department 2 takes the place of the default 1 at position 2. Samples put 2 at
             // position 4, which this kind leaves empty for main work, where the daily kinds
             // further down send 1.
             t.pick(t.s->cboDEPT_NAME, u8("생산2부"));
             t.s->OPTS->setValue(true);
         },
         "KNTQ0301_SCHEDULE / ~ / 2031/03/10|2||2"},
        {1, "the balance: base date equal to the query date, needles empty, status 전체",
         [](ScheduleRequest& t) { t.pick(t.s->CBOTG_NAME, u8("인터록")); },
         "KNTQ08C4_21_2 / ~ / 2031/03/10|2031/03/10||1|10||||0||1"},
        {1, "needles 12, own mill, status 진행대기, a customer and PO", [](ScheduleRequest& t) {
             // Eleven positions: base date, query date, mill, work kind, item group, section,
             // customer, PO, needles, status, sort. The status is sent as list index plus one
             // here, index 2 giving 3, and the needle count is trimmed to 12.
             t.pick(t.s->CBOTG_NAME, u8("인터록"));
             t.s->txtCHIM_CNT->setText(" 12 ");
             t.s->OPTHAE->setValue(true);
             t.s->CboStaGu->setListIndex(2);
             t.s->TxtCust_CODE->setText("0001");
             t.s->TXTPO_NO->setText("P1");
             t.s->DatJan_Chul->setText("2031/03/01");
         },
         "KNTQ08C4_21_2 / ~ / 2031/03/01|2031/03/10|1|1|10||0001|P1|12|3|1"},
        {1, "needles abc read as 0; 침수별; subcontract", [](ScheduleRequest& t) {
             // Text that is no number gives 0, as an empty box does, and isn't refused. Status
             // index 5 sends an empty position instead of a 6; sort index 2 sends 3 and adds _C to
             // the report id.
             t.pick(t.s->CBOTG_NAME, u8("인터록"));
             t.s->txtCHIM_CNT->setText("abc");
             t.s->OPTSUB->setValue(true);
             t.s->CboSort->setListIndex(2);
             t.s->CboStaGu->setListIndex(5);
         },
         "KNTQ08C4_21_2_C / ~ / 2031/03/10|2031/03/10|2|1|10||||0||3"},
        {1, "호기별: the machine report, its status 진행", [](ScheduleRequest& t) {
             // Sort index 1 sends 2 and changes the report to _H. No status is picked, yet
             // position 10 carries 1, where the other sorts leave it empty.
             t.pick(t.s->CBOTG_NAME, u8("인터록"));
             t.s->CboSort->setListIndex(1);
         },
         "KNTQ08C4_21_2_H / ~ / 2031/03/10|2031/03/10||1|10||||0|1|2"},
        {2, "daily 품목별 without a section: _1, eight positions", [](ScheduleRequest&) {},
         "KNTQ0301_SCHEDULE_1 / ~ / 2031/03/10|||1|||1|2"},
        {2, "daily 품목별 with a section: _3", [](ScheduleRequest& t) { t.pick(t.s->cboFT_NAME, u8("편직1과")); },
         "KNTQ0301_SCHEDULE_3 / ~ / 2031/03/10||F1|1|||1|2"},
        {2, "daily 과별 without an item: _2, all work kinds", [](ScheduleRequest& t) {
             // OptSched[1] turns position 7 from 1 to 2, and OPTA leaves position 4 empty. The
             // report depends on the opposite condition in each order: by item a section leads to
             // _3, by section an item group does.
             t.s->OptSched[1]->setValue(true);
             t.s->OPTA->setValue(true);
         },
         "KNTQ0301_SCHEDULE_2 / ~ / 2031/03/10||||||2|2"},
        {2, "daily 과별 with an item: _3", [](ScheduleRequest& t) {
             t.s->OptSched[1]->setValue(true);
             t.pick(t.s->CBOTG_NAME, u8("인터록"));
         },
         "KNTQ0301_SCHEDULE_3 / ~ / 2031/03/10|10||1|||2|2"},
        {3, "monthly: nine, 8 \"1\" and 9 \"3\"", [](ScheduleRequest&) {}, "KNTQ0301_SCHEDULE_4 / ~ / 2031/03/10|||1|||1|1|3"},
        {4, "yearly under 샘플", [](ScheduleRequest& t) { t.s->OPTS->setValue(true); },
         "KNTQ0301_SCHEDULE_5 / ~ / 2031/03/10|||2|||1|2|4"},
        {5, "per invoice of a section: six", [](ScheduleRequest& t) {
             // This kind has its own layout: the section stands at position 2, not 3 as in the
             // daily kinds, and the customer at 4.
             t.pick(t.s->cboFT_NAME, u8("편직1과"));
             t.s->TxtCust_CODE->setText("0001");
         },
         "KNTQ0301_SCHEDULE_1_1 / ~ / 2031/03/10|F1||0001||1"},
        {9, "daily with maintenance 과별 with an item: _12", [](ScheduleRequest& t) {
             // The maintenance kinds keep the positions of the plain daily, monthly and yearly
             // ones but end in their own kind number, here 9 at position 8.
             t.s->OptSched[1]->setValue(true);
             t.pick(t.s->CBOTG_NAME, u8("인터록"));
         },
         "KNTQ0301_SCHEDULE_12 / ~ / 2031/03/10|10||1|||2|9"},
        {9, "daily with maintenance 품목별: _10", [](ScheduleRequest&) {}, "KNTQ0301_SCHEDULE_10 / ~ / 2031/03/10|||1|||1|9"},
        {10, "monthly with maintenance", [](ScheduleRequest&) {}, "KNTQ0301_SCHEDULE_13 / ~ / 2031/03/10|||1|||1|1|10"},
        {11, "yearly with maintenance 과별", [](ScheduleRequest& t) { t.s->OptSched[1]->setValue(true); },
         "KNTQ0301_SCHEDULE_14 / ~ / 2031/03/10|||1|||2|2|11"},
        {6, "stop times daily 품목별: _7, 정지 as the panel starts, hidden or not", [](ScheduleRequest&) {},
         "KNTQ0301_SCHEDULE_7 / ~ / 2031/03/10|0|1|||1|"},
        {6, "daily 과별 with maintenance, department 1, samples sent as nothing", [](ScheduleRequest& t) {
             // Stop times have seven positions: date, period (0 day, 1 month, 2 year), index of
             // the chosen Optgu, section, item group, order, department. The order is 1 for
             // OptSched[0] and 0 for OptSched[1].
             t.s->OptSched[1]->setValue(true);
             t.s->Optgu[0]->setValue(true);
             t.pick(t.s->cboDEPT_NAME, u8("생산1부"));
             t.s->OPTS->setValue(true);
         },
         "KNTQ0301_SCHEDULE_6 / ~ / 2031/03/10|0|0|||0|1"},
        {7, "monthly, both", [](ScheduleRequest& t) { t.s->Optgu[2]->setValue(true); }, "KNTQ0301_SCHEDULE_8 / ~ / 2031/03/10|1|2|||1|"},
        {8, "yearly of a section and item", [](ScheduleRequest& t) {
             t.pick(t.s->cboFT_NAME, u8("편직1과"));
             t.pick(t.s->CBOTG_NAME, u8("인터록"));
         },
         "KNTQ0301_SCHEDULE_9 / ~ / 2031/03/10|2|1|F1|10|1|"},
        {12, "R.P.M daily: nine positions, 가동 as the panel starts", [](ScheduleRequest&) {},
         "KNTQ0301_SCHEDULE_15 / ~ / 2031/03/10|||1|||0|0|1"},
        {12, "R.P.M daily of a section, 설비, 과별", [](ScheduleRequest& t) {
             // In the R.P.M kinds position 7 is 0 for OptSched[0] and 1 for OptSched[1], the
             // reverse of the stop times and unlike the 1 and 2 of the daily schedule. Position 8
             // is the period, position 9 the Optgu index. The last three kinds of the table send 0
             // at position 9 although reset chose Optgu[1].
             t.pick(t.s->cboFT_NAME, u8("편직1과"));
             t.s->Optgu[0]->setValue(true);
             t.s->OptSched[1]->setValue(true);
         },
         "KNTQ0301_SCHEDULE_16 / ~ / 2031/03/10||F1|1|||1|0|0"},
        {13, "R.P.M monthly", [](ScheduleRequest&) {}, "KNTQ0301_SCHEDULE_17 / ~ / 2031/03/10|||1|||0|1|1"},
        {14, "R.P.M yearly", [](ScheduleRequest&) {}, "KNTQ0301_SCHEDULE_18 / ~ / 2031/03/10|||1|||0|2|1"},
        {15, "production daily: ten, the tenth \"15\"", [](ScheduleRequest&) {}, "KNTQ0301_SCHEDULE_23 / ~ / 2031/03/10|||1|||0|0|1|15"},
        {16, "production monthly", [](ScheduleRequest&) {}, "KNTQ0301_SCHEDULE_25 / ~ / 2031/03/10|||1|||0|1|1|16"},
        {17, "production yearly", [](ScheduleRequest&) {}, "KNTQ0301_SCHEDULE_26 / ~ / 2031/03/10|||1|||0|2|1|17"},
        {18, "unit price daily of a section", [](ScheduleRequest& t) { t.pick(t.s->cboFT_NAME, u8("편직1과")); },
         "KNTQ0301_SCHEDULE_28 / ~ / 2031/03/10||F1|1|||0|0|1|18"},
        {19, "unit price monthly", [](ScheduleRequest&) {}, "KNTQ0301_SCHEDULE_29 / ~ / 2031/03/10|||1|||0|1|1|19"},
        {20, "unit price yearly", [](ScheduleRequest&) {}, "KNTQ0301_SCHEDULE_30 / ~ / 2031/03/10|||1|||0|2|1|20"},
        {21, "both daily: the kind chooses 설비", [](ScheduleRequest&) {}, "KNTQ0301_SCHEDULE_19 / ~ / 2031/03/10|||1|||0|0|0|21"},
        {22, "both monthly", [](ScheduleRequest&) {}, "KNTQ0301_SCHEDULE_21 / ~ / 2031/03/10|||1|||0|1|0|22"},
        {23, "both yearly", [](ScheduleRequest&) {}, "KNTQ0301_SCHEDULE_22 / ~ / 2031/03/10|||1|||0|2|0|23"},
    };
    for (const Case& c : cases) {
        reset(c.kind);
        c.set(*this);
        // A request that goes through must show no box, and neither must the case without a kind.
        const int before = boxes();
        EXPECT_EQ(described(s->fnScheduleRequest()), u8(c.expected).replace(QLatin1Char('~'), u8(who))) << c.kind << " " << c.what;
        EXPECT_EQ(boxes(), before) << c.what;
        // Puts the pointer back between cases, so an hourglass that a successful call may leave
        // set doesn't carry over into the next one.
        sbMousePointer_Default();
    }

    // the style trimmed and quoted
    reset(0);
    s->TXTSTYLE_NO->setText(" ST-1 ");
    EXPECT_EQ(described(s->fnScheduleRequest()), u8("KNTQ0301_SCHEDULE / USER='홍길동' STYLE='ST-1' / 2031/03/10|1||"));
    sbMousePointer_Default();
}

TEST_F(ScheduleRequest, ChecksInTheirOrder)
{
    ASSERT_TRUE(s);
    // Some rows break two rules at once to fix the order. After reset the item group is empty, so
    // the rows with a wrong base date also show that this check comes before the one for the item
    // group.
    const Case cases[] = {
        {0, "an empty date", [](ScheduleRequest& t) { t.s->DATNOWDate->setText({}); }, "조회일자 누락: 조회일자를 입력하여주십시오."},
        {12, "an empty date before the work kind", [](ScheduleRequest& t) {
             // Samples alone would be refused for this kind too; the box about the date shows that
             // the date is looked at first.
             t.s->DATNOWDate->setText({});
             t.s->OPTS->setValue(true);
         },
         "조회일자 누락: 조회일자를 입력하여주십시오."},
        {1, "a base date a day later", [](ScheduleRequest& t) { t.s->DatJan_Chul->setText("2031/03/11"); }, "기준일 오류: 기준일을 확인하여주십시오."},
        {1, "an empty base date", [](ScheduleRequest& t) { t.s->DatJan_Chul->setText({}); }, "기준일 오류: 기준일을 확인하여주십시오."},
        {1, "no item group", [](ScheduleRequest&) {}, "품목구분 누락: 품목구분을 선택하여주십시오."},
        {1, "samples", [](ScheduleRequest& t) {
             // The item group has to be picked here, otherwise its own box would answer before the
             // work kind is reached.
             t.pick(t.s->CBOTG_NAME, u8("인터록"));
             t.s->OPTS->setValue(true);
         },
         "본작업 체크: 본작업만 가능 합니다."},
        {1, "every work kind", [](ScheduleRequest& t) {
             t.pick(t.s->CBOTG_NAME, u8("인터록"));
             t.s->OPTA->setValue(true);
         },
         "본작업 체크: 본작업만 가능 합니다."},
        {5, "per invoice without a section", [](ScheduleRequest&) {}, "과 누락: 생산과를 입력하세요."},
        {12, "R.P.M under 샘플", [](ScheduleRequest& t) { t.s->OPTS->setValue(true); }, "본작업, 샘플 확인: 본작업만 가능 합니다."},
        {23, "adjustments under 전체", [](ScheduleRequest& t) { t.s->OPTA->setValue(true); }, "본작업, 샘플 확인: 본작업만 가능 합니다."},
    };
    for (const Case& c : cases) {
        reset(c.kind);
        c.set(*this);
        const int before = boxes();
        // Has to exist before the call, since it notes the pointer at the moment a box is shown;
        // by the time the call returns the pointer has been put back and would tell nothing.
        pointertest::PointerAtBoxes probe(platform::Dialogs::current());
        EXPECT_EQ(described(s->fnScheduleRequest()), "none") << c.what;
        EXPECT_EQ(probe.boxes.join(' ').section(QLatin1Char('|'), -1), QStringLiteral("arrow")) << "no hourglass over the box: " << c.what;
        // Fatal, because the following lines read the last box: without a new one they would judge
        // the box of the case before, or an empty list.
        ASSERT_EQ(boxes(), before + 1) << c.what;
        EXPECT_EQ(lastBox(), u8(c.expected)) << c.what;
        EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK) << "OK, no icon: " << c.what;
        // Qt returns null here only when no override cursor is left on its stack, so an hourglass
        // set twice and restored once would show.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pointer back: " << c.what;
    }

    // a needle count beyond 16 bits: the error box, no request
    reset(1);
    pick(s->CBOTG_NAME, u8("인터록"));
    // 40000 is above 32767, the largest signed 16-bit number. Unlike "abc", which is read as 0, it
    // stops the request; the item group is picked so that no earlier check answers first.
    s->txtCHIM_CNT->setText("40000");
    const int before = boxes();
    EXPECT_EQ(described(s->fnScheduleRequest()), "none");
    ASSERT_EQ(boxes(), before + 1);
    EXPECT_EQ(dialogs.shown().back().title, gsMsgTitle());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // a refused user: the refusal alone, the pointer untouched, whatever the kind
    reset(1);
    // K7 is the fixture's user code. The item group is empty after this reset, so its box would
    // come last if the checks still ran after the refusal.
    platform::Settings::setOverride(QStringLiteral("reports/deniedUsers"), QStringLiteral("K7"));
    EXPECT_EQ(described(s->fnScheduleRequest()), "none");
    // The refusal has an empty title, hence the text that begins with the colon.
    EXPECT_EQ(lastBox(), u8(": 권한없음"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // no kind: nothing shown
    platform::Settings::clearOverrides();
    // The override is cleared first: were the user still refused, a box could appear and the
    // unchanged count would prove nothing about the missing kind.
    reset(-1);
    const int none = boxes();
    EXPECT_EQ(described(s->fnScheduleRequest()), "none");
    EXPECT_EQ(boxes(), none);
}

} // namespace schedulerequesttest

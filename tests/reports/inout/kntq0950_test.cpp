// The receipts-and-disbursements report panel: its monthly period, its state after opening and
// after the reset, the rights step, the shared checks and parameters with its settings, the
// reactions of its options and the report frame every button runs.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "app/printing/report_view.h"
#include "app/screen_registry.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/labels.h"
#include "reports/panel_test.h"
#include "platform/registry.h"
#include "platform/scoped_env.h"
#include "platform/settings.h"
#include "report/report.h"
#include "reports/inout/KNTQ0950.h"
#include "reports/inout/inout_rules.h"

// a namespace of its own: the program's files are compiled in batches, each batch one unit
namespace kntq0950_test {

using namespace financetest;

// The tables keep Korean texts as narrow literals; decoding them here as UTF-8 gives the QString
// form in which boxes, captions and messages are compared.
QString u8(const char* s) { return QString::fromUtf8(s); }

// Fixture with the rows, settings and user name a panel needs. They are in place before a test
// calls open(), because the panel reads its lists and its user-dependent state while it loads.
class Kntq0950 : public PanelTest {
public:
    using P = KNTQ0950;
    Kntq0950()
    {
        // The rows are chosen to exercise the lists. Of the three teams only 영업1팀 may show up: 관리팀
        // has level 2, and 생산팀 is left out although it has level 3, so the level alone does not
        // decide. The textile groups go in against their SORT_SEQ, so the expected order 싱글, 양면
        // cannot come from the insertion order.
        execAll({
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'O''Neil Knit', 'Y', 'Y')",
            "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '관리팀', '2'), ('3011', '생산팀', '3')",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('HTX02', '양면', 2), ('HTX01', '싱글', 1)",
        });
        platform::Settings::setOverride(QStringLiteral("system/superuser"), QStringLiteral("ADMIN"));
        // The blank after the comma is deliberate: K9 has to match without it. The tests also sign
        // in as "s1001" and "admin", so both settings must be compared without regard to case.
        platform::Settings::setOverride(QStringLiteral("reports/defaultConditionUsers"), QStringLiteral("S1001, K9"));
        gsUserName = QStringLiteral("홍길동");
    }
    // The overrides are set through static calls and do not belong to the fixture object, so
    // without this they would still be in force for a test that runs later.
    ~Kntq0950() override { platform::Settings::clearOverrides(); }
    // Signs the user in and opens the panel. The user code has to be set first, since loading
    // decides by it which controls are shown. With granted false no rights are passed and the
    // caller must expect a null panel, which is why the tests assert the pointer before using it.
    P* open(const QString& user = QStringLiteral("K7"), bool granted = true)
    {
        gsUserCode = user;
        return opened<P>("KNTQ0950", granted ? "1111" : nullptr);
    }
    // Joins the hidden period boxes into one comparable text, for February 2024 "2024/02/01
    // 2024/02/29 29". A wrong first day, last day or day count then fails the same check.
    static QString period(const P* s) { return s->FROMDATE->Text() + ' ' + s->TODATE->Text() + ' ' + s->DATE_CNT->Text(); }
};

// The fill as a rule: the calendar month of the box, with the customer's cut and the failures.
TEST(InoutPeriod, TheCalendarMonthOfTheDateBox)
{
    // A "-" in a row means that the rule returned no value at all. That differs from an empty
    // text, which would clear the box.
    struct Case {
        const char* code;
        const char* date;
        const char* cut;    // the date box after it ("-" unchanged)
        const char* filled; // FROMDATE TODATE DATE_CNT ("-" for a box left alone)
        bool wrong;
    };
    // The day count includes both ends, so March gives 31 and not 30, and February gives 29 in
    // 2024 but 28 in 2023. For the month 13 the first day is still composed as "2024/13/01", while
    // the last day and the count get no value and the date is reported as wrong.
    const Case cases[] = {
        {"", "2024/02", "-", "2024/02/01 2024/02/29 29", false},
        {"", "2023/02", "-", "2023/02/01 2023/02/28 28", false},
        {"", "2024/12", "-", "2024/12/01 2024/12/31 31", false},
        {"0001", "2024/03", "-", "2024/03/01 2024/03/31 31", false},
        // a customer and an empty box: nothing changes, no message
        {"0001", "", "-", "- - -", false},
        // no customer and an empty box: the first day written, then the message
        {"", "", "-", "/01 - -", true},
        // with a customer the box is cut to its month; without one it is only read
        {"0001", "2024/03/15", "2024/03", "2024/03/01 2024/03/31 31", false},
        {"", "2024/03/15", "-", "2024/03/01 2024/03/31 31", false},
        {"0001", "2024/13", "-", "2024/13/01 - -", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.date);
        const reports::inout::PeriodFill f = reports::inout::fnPeriodFill(u8(c.code), u8(c.date));
        // An optional without a value reads as "-" here, so a "-" row fails as soon as the rule
        // writes anything into that box, even an empty text.
        EXPECT_EQ(f.date.value_or("-"), u8(c.cut));
        EXPECT_EQ(f.from.value_or("-") + ' ' + f.to.value_or("-") + ' ' + f.days.value_or("-"), u8(c.filled));
        EXPECT_EQ(f.wrongDate, c.wrong);
    }
}

// Follows one panel from opening through switches between monthly and daily. The steps build on
// each other: each block starts from the option, date and customer code the one before it left.
TEST_F(Kntq0950, OpenedInTheMonthFormWithItsPeriodAndPerUserControls)
{
    // Has to come before the panel opens, because the opening month is taken from the clock. The
    // tenth of a leap February keeps three results apart: the month "2024/02", its last day 29 and
    // today's "2024/02/10".
    platform::Clock::set(QDateTime(QDate(2024, 2, 10), QTime(9, 0)));
    struct Case {
        const char* user;
        bool workOrder; // the overall work order and its sample boxes
    };
    // K7 is in neither setting and must not see the work order. The other three are granted it by
    // the user list or as superuser, in spelling that differs in case for two of them.
    for (const Case& c : {Case{"K7", false}, Case{"s1001", true}, Case{"K9", true}, Case{"admin", true}}) {
        SCOPED_TRACE(c.user);
        P* s = open(u8(c.user));
        ASSERT_TRUE(s);
        // isHidden() reads the widget's own flag, so the result does not depend on whether the
        // parents are on screen, as isVisible() would.
        for (QWidget* w : std::initializer_list<QWidget*>{s->BTNKNTQ0111, s->lTitle_Ord, s->lTitle_Smp, s->TXTSMP_NO1, s->TxtSmp_Style})
            EXPECT_EQ(!w->isHidden(), c.workOrder) << w->objectName().toStdString();
        // The reset puts the defaults back and must not undo what the user's rights decided at
        // loading, so the same rule is checked again after it.
        s->Data_Insert();
        EXPECT_EQ(!s->BTNKNTQ0111->isHidden(), c.workOrder) << "after the reset too";
        // Closes this user's panel, so that the next round loads one under its own user code.
        s->Data_Exit();
    }

    P* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->DATNOWDate->Text(), "2024/02");
    EXPECT_EQ(s->DATNOWDate->DateKind(), "m");
    EXPECT_EQ(period(s), "2024/02/01 2024/02/29 29");
    // Five option groups, each with its own default. All can be on at once only because choosing
    // in one group leaves the others alone.
    EXPECT_TRUE(s->Opt_MON->Value() && s->OPTR->Value() && s->OPT1->Value() && s->OPTALL->Value() && s->optBILL[0]->Value());
    EXPECT_TRUE(s->Opt_MON->isEnabled());
    EXPECT_FALSE(s->Opt_Term->isEnabled());
    EXPECT_EQ(s->CBOGUBUN_LIST->Text(), u8("S/#세부"));
    EXPECT_EQ(s->CBOSJ_LIST->ListIndex(), 0);
    // A list that was read starts with a blank entry. That is how it differs from a list that
    // could not be read, which has no entry at all.
    EXPECT_EQ(entries(s->cboTEAM_NAME), QStringList({"=0", "영업1팀=0"}));
    EXPECT_EQ(entries(s->CBOTG_NAME), QStringList({"=0", "싱글=0", "양면=0"}));
    EXPECT_EQ(entries(s->CBOYNAME), QStringList({"=0", "R/W=0", "선염=0", "멜란지=0", "SP=0"}));
    // never shown in any state
    for (QWidget* w : std::initializer_list<QWidget*>{s->SSFrame1, s->FROMDATE, s->TODATE, s->DATE_CNT, s->OPTSUB->parentWidget(), s->TXTSUB_NAME,
                                                      s->lTitle_Sub, s->TXTCust_TeamN, s->TxtDept_code, s->TxtPart_Code, s->Check2, s->SSPanel15,
                                                      s->Frame12, s->chkSAJONG, s->CBOSJ_LIST, s->SSPanel37, s->TXTSMP_NO, s->CHK1})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_TRUE(s->btnKNTQ08C4_11->isEnabled() && s->btnKNTQ08C4_1415->isEnabled()) << "pressable from code";
    // These labels and frames are found by object name at run time, so renaming one still compiles
    // and only fails here.
    for (const char* name : {"lTitle2", "lTitle13", "lTitle3", "lTitle6", "lTitle7", "lTitle12", "lTitle1", "SSPanel26", "lblBUYER", "lblDIV",
                             "lTitle5", "lTitle8", "lTitle9", "lTitle10", "lTitle11", "SSPanel6", "SSPanel4", "SSPanel3", "SSPanel5", "Frame11"})
        EXPECT_NE(s->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;

    // "일별": the month's last day, the period kept; an empty box takes today
    s->Opt_DAY->setValue(true);
    // The switch goes to the end of the month shown, 2024/02 to 2024/02/29, and not to the clock's
    // tenth. Today is used only when the box is empty.
    EXPECT_EQ(s->DATNOWDate->Text(), "2024/02/29");
    EXPECT_EQ(s->DATNOWDate->DateKind(), "d");
    EXPECT_EQ(period(s), "2024/02/01 2024/02/29 29");
    s->DATNOWDate->setText("2024/04/05");
    EXPECT_EQ(period(s), "2024/02/01 2024/02/29 29") << "no fill while daily";
    // Going back to monthly cuts the date to its month and fills the period again: 2024/04/05
    // becomes 2024/04, and the boxes that stood at February move to April with 30 days.
    s->Opt_MON->setValue(true);
    EXPECT_EQ(s->DATNOWDate->Text(), "2024/04");
    EXPECT_EQ(period(s), "2024/04/01 2024/04/30 30");
    s->DATNOWDate->setText({});
    s->Opt_DAY->setValue(true);
    EXPECT_EQ(s->DATNOWDate->Text(), "2024/02/10");
    // a bad date switched to daily is refused and kept
    for (const char* bad : {"2024/1", "2024/13"}) {
        // Each round returns to monthly first, so that the press below is a real switch. "2024/1"
        // fails by its form, "2024/13" by its month.
        s->Opt_MON->setValue(true);
        s->DATNOWDate->setText(u8(bad));
        // Counted only after the bad text is in the box, because the monthly fill may report a
        // wrong date itself. The check below is about the one box raised by the switch.
        const int before = boxes();
        s->Opt_DAY->setValue(true);
        EXPECT_EQ(boxes(), before + 1) << bad;
        EXPECT_EQ(lastBox(), u8("조회일자 오류: 조회 일자 입력이 잘못되었습니다.     ")) << bad;
        EXPECT_EQ(s->DATNOWDate->Text(), u8(bad));
    }
    // a customer code cuts the box; under "외주" its empty subcontractor code does not
    s->Opt_MON->setValue(true);
    // The order matters: with "외주" chosen before the customer code is typed, the full date
    // survives the code. Choosing OPTALL then makes the customer decide, and that switch alone
    // cuts 2024/03/15 to 2024/03 and fills the period.
    s->OPTSUB->setValue(true);
    s->DATNOWDate->setText("2024/03/15");
    s->TxtCust_CODE->setText("0001");
    EXPECT_EQ(s->DATNOWDate->Text(), "2024/03/15") << "the subcontractor decides";
    s->OPTALL->setValue(true);
    EXPECT_EQ(s->DATNOWDate->Text(), "2024/03");
    EXPECT_EQ(period(s), "2024/03/01 2024/03/31 31");
    EXPECT_EQ(s->DATNOWDate->DateKind(), "m");
}

// A list of the panel that cannot be read is left empty; the panel stays with the other lists and
// its defaults.
TEST_F(Kntq0950, AListThatCannotBeReadLeavesThePanelOpen)
{
    // Dropped before the panel opens, since the lists are read during loading. The failed read
    // must neither stop the loading nor touch the list of textile groups.
    ASSERT_TRUE(exec("DROP TABLE THU02"));
    P* s = open();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isLoaded());
    // Zero entries, so not even the blank first line of a list that was read.
    EXPECT_EQ(s->cboTEAM_NAME->ListCount(), 0);
    EXPECT_EQ(entries(s->CBOTG_NAME), QStringList({"=0", "싱글=0", "양면=0"}));
    // No clock is set in this test, so the month is the one the test base starts with.
    EXPECT_EQ(period(s), "2008/03/01 2008/03/31 31");
}

// Moves the conditions and several row options away from their defaults, then shows that F2 leaves
// them alone and that F3 resets the conditions but not the options of the single report rows.
TEST_F(Kntq0950, RightsToolbarQueryAndTheReset)
{
    EXPECT_EQ(open(QStringLiteral("K8"), false), nullptr) << "refused before it loads";
    EXPECT_EQ(lastBox(), u8("사용권한: 해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요."));

    P* s = open();
    ASSERT_TRUE(s);
    s->Form_Activate();
    EXPECT_EQ(buttonsOn(), (QList<int>{BTN_QUERY, BTN_INSERT, BTN_EXIT}));
    // conditions and row options set, then F2 (nothing) and F3 (the defaults)
    s->txtCust_NAME->setText("Alpha");
    s->TxtCust_CODE->setText("0001");
    s->TXTSTYLE_NO->setText(u8("샘플"));
    s->TXTPO_NO->setText("S1");
    // Choosing the name also moves the code list beside it. The reset is therefore checked on
    // cboTEAM_CODE and CBOTG_CODE too, which are never set directly here.
    pick(s->cboTEAM_NAME, u8("영업1팀"));
    pick(s->CBOTG_NAME, u8("싱글"));
    s->TXTBUY_NAME->setText("NIKE");
    s->Check1->setValue(1);
    s->OPTS->setValue(true);
    s->OPT2->setValue(true);
    s->Opt_DAY->setValue(true);
    s->optBILL[5]->setValue(true);
    s->optKNTQ0404_AMT[3]->setValue(true);
    s->optKNTQ08C4_25[0]->setValue(true);
    s->chkKNTQ08C4_12_SALE->setValue(1);
    const QString before = s->txtCust_NAME->Text() + s->DATNOWDate->Text();
    s->Data_Query();
    EXPECT_EQ(s->txtCust_NAME->Text() + s->DATNOWDate->Text(), before) << "F2 does nothing";
    s->Data_Insert();
    // The box was daily before the reset, so this shows both that the month form is back and that
    // the date is the clock's month again.
    EXPECT_EQ(s->DATNOWDate->Text(), "2008/03");
    EXPECT_EQ(period(s), "2008/03/01 2008/03/31 31");
    // The texts are joined, so the result is empty only if every one of the boxes is.
    EXPECT_EQ(s->txtCust_NAME->Text() + s->TxtCust_CODE->Text() + s->TXTSTYLE_NO->Text() + s->TXTPO_NO->Text() + s->TXTBUY_NAME->Text(), "");
    // An index of -1 means no selection and is the lowest there is, so the sum reaches -3 only if
    // all three lists are without one.
    EXPECT_EQ(s->cboTEAM_NAME->ListIndex() + s->cboTEAM_CODE->ListIndex() + s->CBOTG_CODE->ListIndex(), -3);
    EXPECT_EQ(s->CBOGUBUN_LIST->ListIndex(), -1) << "only the loading chooses S/#세부";
    EXPECT_EQ(s->CBOSJ_LIST->ListIndex(), -1);
    EXPECT_TRUE(s->Opt_MON->Value() && s->OPTR->Value() && s->OPT1->Value() && s->optBILL[0]->Value());
    EXPECT_EQ(s->Check1->Value(), 0);
    // the rows keep their options
    EXPECT_TRUE(s->optKNTQ0404_AMT[3]->Value());
    // Trimmed because captions are padded with blanks to a fixed width. The text still names the
    // sales teams, which shows that caption and kept option agree after the reset.
    EXPECT_EQ(s->btnKNTQ08C4_18->Caption().trimmed(), u8("영업팀별 일 수불 매출 현황"));
    EXPECT_EQ(s->chkKNTQ08C4_12_SALE->Value(), 1);
    EXPECT_EQ(buttonsOn(), (QList<int>{BTN_QUERY, BTN_INSERT, BTN_EXIT}));
}

// Checks the guards a report button relies on: first the required conditions by level, then the
// kind of period, and last the options translated into report parameters.
TEST_F(Kntq0950, TheSharedChecksAndParametersWithThisPanelsSettings)
{
    P* s = open();
    ASSERT_TRUE(s);
    // Missing conditions are told in a plain box, failures of the period check with an exclamation
    // mark. The text for an empty date occurs with both: plain from fnCheckReportInput, as a
    // warning from fnCheckReportPeriod.
    const int plain = platform::MB_OK, warn = platform::MB_OK | platform::MB_EXCLAMATION;
    // The option is set before the date because a switch rewrites the box. The other way round, a
    // row's date would be cut, extended or refused before the check saw it.
    const auto daily = [s](bool day, const char* date) {
        (day ? s->Opt_DAY : s->Opt_MON)->setValue(true);
        s->DATNOWDate->setText(u8(date));
    };

    struct Input {
        const char* what;
        int level;
        const char *date, *custCode, *styleNo, *poNo;
        const char* box; // "" none
        int flags;
    };
    // The levels add up: 1 asks for the date, 2 also for the customer, 3 also for the style.
    // Checking stops at the first gap, so level 3 without a customer reports only the customer.
    // For the style it is TXTPO_NO that counts: "X" in TXTSTYLE_NO alone is not enough. A date of
    // blanks counts as missing.
    const Input inputs[] = {
        {"level 1 with blanks", 1, "   ", "", "", "", "조회일자 누락: 조회일자를 입력하십시오.     ", plain},
        {"level 1 needs no customer", 1, "2024/03", "", "", "", "", 0},
        {"level 2 without customer", 2, "2024/03", "", "", "", "거래처 누락: 거래처를 선택하십시오.     ", plain},
        {"level 3 with a style, no customer", 3, "2024/03", "", "X", "S1", "거래처 누락: 거래처를 선택하십시오.     ", plain},
        {"level 3, a style typed, no TXTPO_NO", 3, "2024/03", "0001", "X", "", "스타일 누락: 스타일을 선택하십시오.     ", plain},
        {"level 3 complete", 3, "2024/03", "0001", "X", "S1", "", 0},
    };
    for (const Input& c : inputs) {
        // Every row starts from a valid month. Its own date is written last, after the customer
        // code, because a change of that code may rewrite the date box.
        daily(false, "2024/03");
        s->TxtCust_CODE->setText(u8(c.custCode));
        s->TXTSTYLE_NO->setText(u8(c.styleNo));
        s->TXTPO_NO->setText(u8(c.poNo));
        s->DATNOWDate->setText(u8(c.date));
        const int before = boxes();
        // A row without a message text expects the check to pass, so the one field gives both the
        // result and whether a box appears.
        EXPECT_EQ(s->fnCheckReportInput(c.level), !*c.box) << c.what;
        EXPECT_EQ(boxes(), before + (*c.box ? 1 : 0)) << c.what;
        if (*c.box) {
            EXPECT_EQ(lastBox(), u8(c.box)) << c.what;
            EXPECT_EQ(dialogs.shown().back().flags, c.flags) << c.what;
        }
    }

    // Besides the result, each row records the date and option afterwards, because the check may
    // change the panel itself when the user agrees to switch.
    struct Period {
        const char* what;
        bool day;
        const char* date;
        int kind;
        int answer; // 0: no question
        bool result;
        const char* after;
        bool dayAfter;
        const char* box; // "" none, else "title: start of the text"
    };
    // Kind 1 accepts daily only, 2 monthly only, 3 a term, and 0 either. On Yes the panel switches
    // and the date follows: 2024/03 becomes 2024/03/31 for kind 1, 2024/03/15 becomes 2024/03 for
    // kind 2. On No everything stays and the check fails. A bad date is refused before any
    // question, and kind 4 fails without a message.
    const Period periods[] = {
        {"kind 1 from monthly, Yes", false, "2024/03", 1, platform::ID_YES, true, "2024/03/31", true, "조회조건 확인: 일자별 조회만 가능한 항목입니다."},
        {"kind 1 from monthly, No", false, "2024/03", 1, platform::ID_NO, false, "2024/03", false, "조회조건 확인: 일자별 조회만 가능한 항목입니다."},
        {"kind 2 from daily, Yes", true, "2024/03/15", 2, platform::ID_YES, true, "2024/03", false, "조회조건 확인: 월별 조회만 가능한 항목입니다."},
        {"kind 3, No", false, "2024/03", 3, platform::ID_NO, false, "2024/03", false, "조회조건 확인: 기간별 조회만 가능한 항목입니다."},
        {"kind 2 already monthly", false, "2024/03", 2, 0, true, "2024/03", false, ""},
        {"kind 0 passes", true, "2024/03/15", 0, 0, true, "2024/03/15", true, ""},
        {"6 characters", true, "2024/3", 1, 0, false, "2024/3", true, "조회일자 오류: 조회 일자 입력이 잘못되었습니다.     "},
        {"11 characters", true, "2024/03/155", 1, 0, false, "2024/03/155", true, "조회일자 오류: 조회 일자 입력이 잘못되었습니다.     "},
        {"no real day", true, "2024/13/45", 2, 0, false, "2024/13/45", true, "조회일자 오류: 조회 일자 입력이 잘못되었습니다.     "},
        {"an empty box: the warning", false, "", 2, 0, false, "", false, "조회일자 누락: 조회일자를 입력하십시오.     "},
        {"a kind outside 0 to 3", false, "2024/03", 4, 0, false, "2024/03", false, ""},
    };
    for (const Period& c : periods) {
        daily(c.day, c.date);
        // The answer has to be ready before the call, because the question is asked and answered
        // inside it.
        if (c.answer) dialogs.answerMessage(c.answer, QStringLiteral("조회조건 확인"));
        const int before = boxes();
        EXPECT_EQ(s->fnCheckReportPeriod(c.kind), c.result) << c.what;
        EXPECT_EQ(s->DATNOWDate->Text(), u8(c.after)) << c.what;
        EXPECT_EQ(s->Opt_DAY->Value(), c.dayAfter) << c.what;
        EXPECT_EQ(boxes(), before + (*c.box ? 1 : 0)) << c.what;
        // Only the beginning is compared, since the rows hold the title and first sentence of a
        // question and not its full text.
        if (*c.box) { EXPECT_TRUE(lastBox().startsWith(u8(c.box))) << c.what << " " << lastBox().toStdString(); }
        if (*c.box && !c.answer) { EXPECT_EQ(dialogs.shown().back().flags, warn) << c.what; }
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();

    struct Param {
        OptionButton* option;
        std::function<QString()> value;
        const char* expected;
    };
    // The progress values do not follow the names: OPT2 gives "1", OPT3 gives "2" and OPT1 gives
    // "3". OPTA gives an empty text instead of a number.
    const Param params[] = {
        {s->OPTALL, [s] { return s->fnScopeParam(); }, "3"},    {s->OPTHAE, [s] { return s->fnScopeParam(); }, "1"},
        {s->OPTSUB, [s] { return s->fnScopeParam(); }, "2"},    {s->OPTR, [s] { return s->fnWorkKindParam(); }, "1"},
        {s->OPTS, [s] { return s->fnWorkKindParam(); }, "2"},   {s->OPTA, [s] { return s->fnWorkKindParam(); }, ""},
        {s->OPT2, [s] { return s->fnProgressParam(); }, "1"},   {s->OPT3, [s] { return s->fnProgressParam(); }, "2"},
        {s->OPT1, [s] { return s->fnProgressParam(); }, "3"},
    };
    for (const Param& p : params) {
        // The option must be set before the value is asked for. That is why the table holds
        // functions: values computed while it was built would all show the opening state.
        p.option->setValue(true);
        EXPECT_EQ(p.value(), u8(p.expected)) << p.option->objectName().toStdString();
    }
}

// One panel is used throughout, so options and ticks left by one block are the starting point of
// the next. Moving a block or a caption row can change what later ones must expect.
TEST_F(Kntq0950, CaptionsAndEnablingFollowTheOptions)
{
    P* s = open();
    ASSERT_TRUE(s);
    // every caption at 44 display columns, the long ones as they stand
    const auto padded = [](const btnButton* b, const char* caption) {
        const QString want = u8(caption);
        int width = 0; // a Hangul syllable two columns
        // U+AC00 to U+D7A3 is the range of composed Hangul syllables. "상계처리 내역서" has seven of them
        // and a blank, so 15 columns, and is padded with 29 blanks.
        for (QChar ch : want) width += ch.unicode() >= 0xAC00 && ch.unicode() <= 0xD7A3 ? 2 : 1;
        // A caption of 44 columns or more is compared as it stands. The long one of btnKNTQ08C4_25
        // therefore keeps the blank at its end in the table, and dropping it would fail the row.
        return b->Caption() == (width >= 44 ? want : want + QString(44 - width, QLatin1Char(' ')));
    };
    struct Caption {
        std::function<void()> act;
        btnButton* button;
        const char* caption;
    };
    // The rows are cumulative. opt_Sort02[1] is chosen first, so the later return to opt_Sort01[0]
    // gives 실물재고 again, and only opt_Sort02[0] turns it into 전산재고. In the same way the amount
    // ticked for btnKNTQ08C4_27 is still there when the grouping changes. Rows with an empty
    // action check the caption as it is at that point.
    const Caption captions[] = {
        {[] {}, s->btnYARN_CONV, "스타일 전환 내역서"},
        {[] {}, s->btnKNTQ08C4_12, "일 입고.투입.생산.출고 잔량 현황"},
        {[] {}, s->btnKNTQ08C4_16, "일 오더 잔량.실물재고량 현황"},
        {[] {}, s->btnKNTQ08C4_13, "일 관리재고량 현황"},
        {[] {}, s->btnKNTQ08C4_17, "일 원사.원단 수불재고량 내역서"},
        {[] {}, s->btnKNTQ08H1, "원사 입출고 및 재고 내역서"},
        {[] {}, s->btnKNTQ08HV_2, "원단 입출고 및 재고 내역서"},
        {[] {}, s->KNTQ08HV_1, "원사원단 입출고 및 재고 내역서"},
        {[] {}, s->BTNKNTQ0230, "SAMPLE 정산내역서"},
        {[] {}, s->BTNKNTQ0111, "S/# 종합작업지시서"},
        {[] {}, s->btnKNTQ08C4_11, "일 창고.현장.검단 재고량 현황"},
        {[] {}, s->btnKNTQ08C4_18, "품목별 일 수불 매출 현황"},
        {[] {}, s->btnKNTQ08C4_25, "업체별 일 원사입고 원단출고 원사사용 수불재고량 현황 "},
        {[s] { s->optCONV_LOG[1]->setValue(true); }, s->btnCONV_LOG, "출고후 스타일 원단 생산 수정 내역서"},
        {[s] { s->optCONV_LOG[0]->setValue(true); }, s->btnCONV_LOG, "출고후 스타일 원사 입고.투입 수정 내역서"},
        {[s] { s->optKNTI0206[1]->setValue(true); }, s->BTNKNTI0206, "상계처리 내역서"},
        {[s] { s->optKNTI0206[0]->setValue(true); }, s->BTNKNTI0206, "잔사처리 내역서"},
        {[s] { s->optKNTQ0404_AMT[0]->setValue(true); }, s->btnKNTQ08C4_18, "업체별 일 수불 매출 현황"},
        {[s] { s->optKNTQ0404_AMT[1]->setValue(true); }, s->btnKNTQ08C4_18, "S/#별 일 수불 매출 현황"},
        {[s] { s->optKNTQ0404_AMT[3]->setValue(true); }, s->btnKNTQ08C4_18, "영업팀별 일 수불 매출 현황"},
        {[s] { s->optKNTQ08C4_1415[1]->setValue(true); }, s->btnKNTQ08C4_1415, "일 원사 사용량 내역서"},
        {[s] { s->optKNTQ08C4_1415[0]->setValue(true); }, s->btnKNTQ08C4_1415, "일 원사 입고량 내역서"},
        {[s] { s->optKNTQ08HV_23[1]->setValue(true); }, s->btnKNTQ08HV_23, "원단 출고 내역서"},
        {[s] { s->optKNTQ08HV_23[0]->setValue(true); }, s->btnKNTQ08HV_23, "원사 입고 내역서"},
        {[s] { s->opt_Sort02[1]->setValue(true); }, s->btnKNTQ08H_8, "일 창고현장원사 검단실원단 실물재고 현황"},
        {[s] { s->opt_Sort01[1]->setValue(true); }, s->btnKNTQ08H_8, "일 창고현장원사 검단실원단 실물 전산 차이 현황"},
        {[s] { s->opt_Sort03[1]->setValue(true); }, s->btnKNTQ08H_8, "일 창고현장원사 검단실원단 전산 수불 차이 현황"},
        {[s] { s->opt_Sort03[2]->setValue(true); }, s->btnKNTQ08H_8, "일 창고현장원사 검단실원단 수불 실물 차이 현황"},
        {[s] { s->opt_Sort01[0]->setValue(true); }, s->btnKNTQ08H_8, "일 창고현장원사 검단실원단 실물재고 현황"},
        {[s] { s->opt_Sort02[0]->setValue(true); }, s->btnKNTQ08H_8, "일 창고현장원사 검단실원단 전산재고 현황"},
        {[s] { s->optKNTQ08C4_25[1]->setValue(true); }, s->btnKNTQ08C4_25, "사종별 일 원사입고 원단출고 원사사용 수불재고량 현황"},
        {[s] { s->optKNTQ08C4_25[2]->setValue(true); }, s->btnKNTQ08C4_25, "번수별 일 원사입고 원단출고 원사사용 수불재고량 현황"},
        {[s] { s->optKNTQ08C4_25[3]->setValue(true); }, s->btnKNTQ08C4_25, "영업팀별 일 원사입고 원단출고 원사사용 수불재고량 현황"},
        {[] {}, s->btnKNTQ08C4_27, "업체별 일 오더재고량 현황"},
        {[s] { s->chkKNTQ08C4_27[1]->setValue(1); }, s->btnKNTQ08C4_27, "업체별 일 오더재고량.재고금 현황"},
        {[s] { s->optKNTQ08C4_27[2]->setValue(true); }, s->btnKNTQ08C4_27, "영업팁별 일 오더재고량.재고금 현황"},
        // unticking "수량" leaves the amount; unticking "금액" then ticks "수량" again
        {[s] { s->chkKNTQ08C4_27[0]->setValue(0); }, s->btnKNTQ08C4_27, "영업팁별 일 오더재고금 현황"},
        {[s] { s->chkKNTQ08C4_27[1]->setValue(0); }, s->btnKNTQ08C4_27, "영업팁별 일 오더재고량 현황"},
        {[s] { s->optKNTQ08C4_27[1]->setValue(true); }, s->btnKNTQ08C4_27, "품목별 일 오더재고량 현황"},
    };
    for (const Caption& c : captions) {
        c.act();
        EXPECT_TRUE(padded(c.button, c.caption)) << c.caption << " | " << c.button->Caption().toStdString();
    }
    EXPECT_EQ(s->chkKNTQ08C4_27[0]->Value() + s->chkKNTQ08C4_27[1]->Value(), 1) << "never both off";
    // the difference view takes the stock kinds' place and shows "사종"
    s->opt_Sort01[1]->setValue(true);
    // The two frames replace each other, so exactly one of them may be shown, and chkSAJONG goes
    // with Frame12.
    EXPECT_TRUE(s->Frame9->isHidden() && !s->Frame12->isHidden() && !s->chkSAJONG->isHidden());
    s->opt_Sort01[0]->setValue(true);
    EXPECT_TRUE(!s->Frame9->isHidden() && s->Frame12->isHidden() && s->chkSAJONG->isHidden());

    // the statement buttons by the work kind and the ticks "현황" and "세부" (세부 free under 업체별)
    s->optBILL[1]->setValue(true);
    struct Row {
        OptionButton* kind;
        int summary, detail;
        const char* buttons; // 08H_8, 08H1, 08HV_2, 08HV_23, 08HV_1
    };
    // The first button needs main work (OPTR). The second and third need main work without 세부. The
    // fourth depends only on 현황 being off. The fifth is off only when 세부 is ticked without 현황. For
    // example, OPTA with 0 and 1 leaves just the fourth on.
    const Row rows[] = {
        {s->OPTR, 0, 0, "on on on on on"},      {s->OPTR, 0, 1, "on off off on off"},  {s->OPTR, 1, 0, "on on on off on"},
        {s->OPTR, 1, 1, "on off off off on"},   {s->OPTS, 0, 0, "off off off on on"},  {s->OPTA, 0, 1, "off off off on off"},
        {s->OPTS, 1, 0, "off off off off on"},  {s->OPTA, 1, 1, "off off off off on"},
    };
    for (const Row& r : rows) {
        r.kind->setValue(true);
        s->chkBILL_1->setValue(r.summary);
        s->chkBILL_2->setValue(r.detail);
        QStringList now;
        for (btnButton* b : {s->btnKNTQ08H_8, s->btnKNTQ08H1, s->btnKNTQ08HV_2, s->btnKNTQ08HV_23, s->KNTQ08HV_1}) now << on(b);
        EXPECT_EQ(now.join(' '), r.buttons) << r.kind->objectName().toStdString() << r.summary << r.detail;
    }
    // not main work: the hidden frame's sales-team grouping goes back to 업체별 and locks
    s->KNTQ08C4_11[1]->setValue(true);
    // The second grouping and its tick are set first; from the default state the fallback would
    // not be visible.
    s->chkKNTQ08C4_11_SALE->setValue(1);
    s->OPTS->setValue(true);
    EXPECT_TRUE(s->KNTQ08C4_11[0]->Value());
    // Locked is not enough: the tick must also be cleared, or a disabled control would go on
    // holding a value of 1.
    EXPECT_EQ(on(s->KNTQ08C4_11[1]) + on(s->chkKNTQ08C4_11_SALE) + QString::number(s->chkKNTQ08C4_11_SALE->Value()), "offoff0");
    s->OPTR->setValue(true);
    EXPECT_EQ(on(s->KNTQ08C4_11[1]) + on(s->chkKNTQ08C4_11_SALE), "onon");

    // the grouping of the statements: BUYER order with 사업부별 only, 세부 with 업체별 and 사종별
    struct Bill {
        int index;
        int detailBefore;
        const char* after; // chkSORT, chkBILL_2 and its tick
    };
    // 세부 is ticked under optBILL[1], where it is free, before the grouping changes. Staying on 1
    // keeps the tick. Going to 5 leaves the box free but clears it, and going to 2 clears and
    // locks it while chkSORT becomes free.
    for (const Bill& b : {Bill{1, 1, "off on1"}, Bill{5, 1, "off on0"}, Bill{2, 1, "on off0"}, Bill{0, 0, "off off0"}}) {
        if (b.detailBefore) {
            s->optBILL[1]->setValue(true);
            s->chkBILL_2->setValue(1);
        }
        s->optBILL[b.index]->setValue(true);
        EXPECT_EQ(on(s->chkSORT) + ' ' + on(s->chkBILL_2) + QString::number(s->chkBILL_2->Value()), b.after) << b.index;
    }

    // the detail rule of the daily balance: free at "S/#세부", locked and ticked at another level
    // and after F3 (the list without a selection); the other groupings free it
    const auto detail = [s] { return on(s->chkKNTQ08C4_25_SEBU) + QString::number(s->chkKNTQ08C4_25_SEBU->Value()); };
    // CBOGUBUN_LIST still has the S/#세부 chosen at loading, so the detail tick starts free and
    // empty.
    s->optKNTQ08C4_25[0]->setValue(true);
    EXPECT_EQ(detail(), "on0");
    pick(s->CBOGUBUN_LIST, u8("거래처"));
    EXPECT_EQ(detail(), "off1");
    s->optKNTQ08C4_25[1]->setValue(true);
    EXPECT_EQ(detail(), "on0");
    // The level is put back while another grouping is active, so the rule is applied by choosing
    // optKNTQ08C4_25[0] again and not by the list alone.
    pick(s->CBOGUBUN_LIST, u8("S/#세부"));
    s->optKNTQ08C4_25[0]->setValue(true);
    EXPECT_EQ(detail(), "on0");
    // The reset keeps the grouping of this row but clears the level list. No selection is not
    // S/#세부, so the tick is forced and locked.
    s->Data_Insert();
    EXPECT_EQ(detail(), "off1");

    // "내부" moves "영업팀별" to "거래처" and locks the two; "요청" frees them, "거래처" kept
    s->optYARN_CONV[2]->setValue(true);
    EXPECT_EQ(on(s->chkYARN_CONV) + on(s->Chk_Team1), "onon");
    s->optYARN_CONV[3]->setValue(true);
    EXPECT_EQ(on(s->chkYARN_CONV) + on(s->Chk_Team1), "offoff");
    // Pressed while optYARN_CONV[3] is chosen. The choice has to move to [0] when [2] and [3] are
    // locked, otherwise a disabled option would remain the selected one.
    s->optYARN_CONV1[1]->setValue(true);
    EXPECT_TRUE(s->optYARN_CONV[0]->Value());
    EXPECT_EQ(on(s->optYARN_CONV[2]) + on(s->optYARN_CONV[3]), "offoff");
    s->optYARN_CONV1[0]->setValue(true);
    EXPECT_TRUE(s->optYARN_CONV[0]->Value());
    EXPECT_EQ(on(s->optYARN_CONV[2]) + on(s->optYARN_CONV[3]), "onon");

    // "사종별" shows the level list and the two ticks, which stay ticked while hidden
    s->optKNTQ08HV_1[2]->setValue(true);
    EXPECT_FALSE(s->CBOSJ_LIST->isHidden() || s->SSPanel37->isHidden());
    s->ChkREAL->setValue(1);
    s->ChkWExcel->setValue(1);
    s->optKNTQ08HV_1[0]->setValue(true);
    EXPECT_TRUE(s->CBOSJ_LIST->isHidden() && s->SSPanel37->isHidden());
    // Whoever reads these ticks cannot take 0 for granted when the panel around them is hidden:
    // both still hold 1 here.
    EXPECT_EQ(s->ChkREAL->Value() + s->ChkWExcel->Value(), 2);

    // the name lists' code twins
    pick(s->cboTEAM_NAME, u8("영업1팀"));
    // The code lists are moved by the name lists and must stay in step with them, entry for entry.
    EXPECT_EQ(s->cboTEAM_CODE->Text(), "2021");
    pick(s->CBOYNAME, u8("멜란지"));
    EXPECT_EQ(s->CBOYCODE->Text(), "3");
}

// The frame on a stub report: the common fields by name in any case, an unknown one kept, the
// values position by position (three to one), the viewer's options and zoom, the use log.
TEST_F(Kntq0950, TheFrameEveryButtonRuns)
{
    P* s = open();
    ASSERT_TRUE(s);
    const StubReportSite site;
    // The stub differs from the names filled below on purpose: "today" is in lower case, KEEP is
    // not among the common fields, and NUMBER has no formula here, so a run must also cope with a
    // field the report does not have.
    site.add(QStringLiteral("STUB0950"), "knt-report 2\n"
                                          "title \"{@today}\"\n"
                                          "parameter 1 A \"A\" default \"\"\n"
                                          "parameter 2 B \"B\" default \"\"\n"
                                          "formula today \"''\"\n"
                                          "formula COM_NAME \"''\"\n"
                                          "formula KIKAN \"''\"\n"
                                          "formula DAY_CNT \"''\"\n"
                                          "formula USER \"''\"\n"
                                          "formula KEEP \"'as stored'\"\n"
                                          "source\n  SELECT 1 AS N\nend source\n"
                                          "column N \"N\" width 10\n"
                                          "end report\n");

    s->DATNOWDate->setText("2009/03");
    // The apostrophe tests the quoting: the name is put into a formula as a quoted literal and
    // would end it early if it were not escaped.
    s->txtCust_NAME->setText("O'Neil Knit");
    s->TxtCust_CODE->setText("0002");
    EXPECT_EQ(period(s), "2009/03/01 2009/03/31 31");
    QString id = QStringLiteral("STUB0950");
    bool viewerOptions = true;
    KNTQ0950::ReportButton b;
    b.period = 2;
    // Reads the local variable at the time of the run, so each row below can name another report
    // without building the button again.
    b.reportId = [&] { return id; };
    b.common = {"TODAY", "COM_NAME", "KIKAN", "DAY_CNT", "USER", "NUMBER"};
    // The first parameter gets the customer code. The second gets three values, the middle one
    // empty, which must neither be dropped nor change the order.
    b.fill = [&](ReportRequest& r) {
        r.parameter(s->TxtCust_CODE->Text());
        for (const char* v : {"a", "", "c"}) r.parameterAt(2, u8(v));
    };
    const auto logged = [&] { return one("SELECT COUNT(*) FROM MK_PRT_USE").toInt(); };

    struct Click {
        const char* what;
        const char* user;
        const char* id;
        bool viewerOptions;
        bool shown;
        int logged; // rows of the use log after it
        const char* box; // "" none
    };
    // The log counts are running totals, not per row. Two runs by K7 give 2, the superuser adds
    // nothing, and an empty report id stops before the log. A report whose file is missing is
    // logged all the same, which makes 3.
    const Click clicks[] = {
        {"an ordinary user", "K7", "STUB0950", true, true, 1, ""},
        {"the viewer options off", "K7", "stub0950", false, true, 2, ""},
        {"the superuser logs nothing", "ADMIN", "STUB0950", true, true, 2, ""},
        {"no report for the options", "K7", "", true, false, 2, "조건 오류: 해당 조건의 레포트 파일을 찾을 수 없습니다.     "},
        {"a missing file", "K7", "NOFILE0950", true, false, 3, "다운로드"},
    };
    for (const Click& c : clicks) {
        gsUserCode = u8(c.user);
        id = u8(c.id);
        b.viewerOptions = viewerOptions = c.viewerOptions;
        // The report is a global. Emptied here, it can only be filled by this row's run, so the
        // checks below cannot pass on the report of the row before.
        gobjReport.reset();
        ViewerSeen seen;
        // Arranged before the run, because the viewer opens inside it, and only for rows that get
        // as far as the viewer.
        if (c.shown) answerViewer(seen);
        const int before = boxes();
        EXPECT_EQ(s->fnRdReportRun(b), c.shown) << c.what;
        EXPECT_EQ(logged(), c.logged) << c.what;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.what << ": the pointer restored";
        // A failed fetch may raise more than one box, so the text is looked for in the last one
        // and in the first one since the count was taken.
        if (*c.box) { EXPECT_TRUE(lastBox().contains(u8(c.box)) || dialogs.shown().value(before).text.contains(u8(c.box))) << c.what; }
        if (!c.shown) continue;
        // The zoom is 150 in any case, while print and pdf both follow the button's setting. arg()
        // replaces both places marked %1, giving "150 1 1" or "150 0 0".
        EXPECT_EQ(QString("%1 %2 %3").arg(seen.zoom).arg(seen.print).arg(seen.pdf), QString("150 %1 %1").arg(int(c.viewerOptions))) << c.what;
        ASSERT_TRUE(gobjReport);
        const report::PrintContext here;
        // The monthly date has no day, so the text keeps 일 with no number before it. The period
        // below it always has full days, as it comes from the filled boxes.
        EXPECT_EQ(report::valueText(gobjReport->evaluateFormula("today", here)), u8("기준일 : 2009년 03월 일")) << "a lower-case name matched";
        EXPECT_EQ(report::valueText(gobjReport->evaluateFormula("COM_NAME", here)), "O'Neil Knit") << "one literal";
        EXPECT_EQ(report::valueText(gobjReport->evaluateFormula("KIKAN", here)), u8("2009년 03월 01일 ~ 2009년 03월 31일"));
        EXPECT_EQ(report::valueText(gobjReport->evaluateFormula("DAY_CNT", here)), u8("(31일간)"));
        EXPECT_EQ(report::valueText(gobjReport->evaluateFormula("USER", here)), u8(" 홍길동"));
        EXPECT_EQ(report::valueText(gobjReport->evaluateFormula("KEEP", here)), "as stored") << "an unknown name kept";
        EXPECT_EQ(gobjReport->parameterValues(1), QStringList({"0002"}));
        EXPECT_EQ(gobjReport->parameterValues(2), QStringList({"a", "", "c"})) << "in order";
    }
    // a refused check fetches and logs nothing and leaves the pointer alone
    gsUserCode = "K7";
    // Back to the report that exists, under a user whose runs are logged. The refusal can then
    // come only from the empty date, and an unchanged count of 3 shows that the check runs before
    // the log.
    id = "STUB0950";
    s->DATNOWDate->setText({});
    EXPECT_FALSE(s->fnRdReportRun(b));
    EXPECT_EQ(lastBox(), u8("조회일자 누락: 조회일자를 입력하십시오.     "));
    EXPECT_EQ(logged(), 3);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

} // namespace kntq0950_test

// The materials report panel: its state after opening and after the reset, the rules of its
// lists, options and check boxes, the shared checks of every report button, the positions the two
// requirement logs send, and the customer, organisation, spinner and buyer look-ups.
#include <QCoreApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QSet>

#include "../panel_bands.h"
#include "app/screen_registry.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "reports/panel_test.h"
#include "platform/settings.h"
#include "reports/common/report_checks.h"
#include "reports/materials/KNTQ0920.h"
#include "reports/materials/yarn_stock_report.h"

namespace {

using namespace financetest;

// Fixture for the panel tests. GoogleTest builds a new object for each TEST_F, so the seed rows
// below are inserted again before every test, and a test may add rows or drop a table without
// regard to the next one. The tests drive the panel through its public controls and read the
// dialogs that the harness recorded.
class Kntq0920 : public PanelTest {
public:
    using P = KNTQ0920;

    // The rows must be in place before open(), because the panel fills its factory, warehouse and
    // team lists while it opens. A test that needs more rows inserts them first and calls open()
    // afterwards.
    Kntq0920()
    {
        // Most rows come in pairs, one that a list must show and one it must leave out: machine M3
        // and warehouse 02 are not in use, mill 0102 does not trade, team 2022 has level 2 and
        // 3011 has another prefix. M1 is named K-02 and M2 K-01, so an order by name differs from
        // one by code. NIKE also begins NIKE KIDS, so an exact match must win over a prefix.
        execAll({
            "UPDATE TSL15 SET IPGO_COM = 'Y'",
            "INSERT INTO TSL15 (CODE, SNAME, IPGO_COM, TRANS_GUBUN) VALUES ('0002', 'O''Neil Knit', 'Y', 'Y'), ('0003', 'Alpine', 'Y', 'Y')",
            "INSERT INTO TSL15 (CODE, SNAME, PASS_COM, TRANS_GUBUN) VALUES ('0101', '대한방적', 'Y', 'Y'), ('0102', '대한방직', 'Y', 'N')",
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0001', '007', '니트본부'), ('0001', '002', '가먼트본부'), "
            "('0003', '001', '알파인본부')",
            "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0001', '007', '004', '수출사업부')",
            "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0001', '007', '004', '012', '1팀')",
            "INSERT INTO MK_FACTORY (FT_CODE, FT_NAME) VALUES ('F1', '1공장'), ('F2', '2공장')",
            "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('M1', 'K-02', 'F1', 'Y'), ('M2', 'K-01', 'F1', 'Y'), "
            "('M3', 'K-09', 'F1', 'N'), ('M4', 'K-03', 'F2', 'Y')",
            "INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, USE_YN) VALUES ('01', '원사창고', 'Y'), ('02', '폐창고', 'N')",
            "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '관리팀', '2'), ('3011', '생산팀', '3')",
            "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE'), ('B2', 'NIKE KIDS')",
            "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', 'D1', 'RUN'), ('B2', 'D2', 'RUN KIDS')",
        });
        // The report formulas carry this name: the requirement logs send it bare, the yarn stock
        // report puts a heading before it.
        gsUserName = QStringLiteral("홍길동");
    }
    // Setting overrides outlive the fixture object. Without this call the superuser set in the
    // opening test would still hold in the next test, and the captions there would differ.
    ~Kntq0920() override { platform::Settings::clearOverrides(); }
    // The rights are a string of flags. The first one governs the reset button: "1111" leaves
    // insert and exit enabled, "0111" leaves the exit alone.
    P* open(const char* rights = "1111") { return opened<P>("KNTQ0920", rights); }
};

// Builds the expected caption with the same helper that the panel's captions are compared by. The
// helper's own width is therefore checked separately, with a literal count of blanks for
// btnKNTQ0107_9.
QString pad(const char* caption) { return reports::fnPaddedCaption(QString::fromUtf8(caption)); }

// Checks the panel in three stages: as first opened, after a reset from several disturbed states,
// and opened again by the superuser. The stages share one screen name, so the first panel is
// closed before the last stage.
TEST_F(Kntq0920, OpensInItsDesignStateAndTheResetsEdgeCases)
{
    P* s = open();
    ASSERT_TRUE(s);
    // the first opening: "일별" was chosen already, so optDAY2 is not; optstyle keeps cborptgu off
    EXPECT_EQ(s->DATNOWDate->Text(), "2008/03/14");
    // Several conditions joined in one expectation: a failure tells that one of them is wrong, not
    // which.
    EXPECT_TRUE(s->Opt_DAY->Value() && s->OPTR->Value() && s->OPT1->Value() && s->OPTALL->Value());
    // isHidden() reads the widget's own flag. isVisible() would be false for every child here,
    // since the panel is not shown on screen, and would prove nothing.
    EXPECT_TRUE(s->DATNOWDate2->isHidden() && s->Lbl_Term->isHidden());
    EXPECT_FALSE(s->optDAY2->Value());
    EXPECT_TRUE(s->optstyle->Value() && s->optMiDal->Value() && s->OPTYMD->Value() && s->optKNTQ08C4_23[0]->Value());
    EXPECT_FALSE(s->cborptgu->isEnabled());
    EXPECT_EQ(s->cborptgu->Text(), "창고별");
    EXPECT_FALSE(s->Opt_MON->isEnabled());
    EXPECT_TRUE(s->Opt_SORT[2]->isHidden());
    EXPECT_EQ(s->BTNKNTQ02281->Caption(), pad("S/#입고원사 중량미달건"));
    // Counts the padding by hand: twelve syllables of two columns and three blanks make 27, and 17
    // more blanks reach 44. The other captions rely on pad(), so this line is what pins the width.
    EXPECT_EQ(s->btnKNTQ0107_9->Caption(), QString::fromUtf8("일 원사입고 소요량 통보일지") + QString(17, ' ')) << "44 columns, a syllable two";
    EXPECT_EQ(s->btnKNTQ08C4_23->Caption(), pad("업체별 일 원사입고관리 현황"));
    EXPECT_EQ(s->lTitle11->Caption(), "COLOR");
    s->Form_Activate();
    // Form_Activate has to run first, because it is the step that sets the shell's buttons for
    // this panel.
    EXPECT_EQ(buttonsOn(), (QList<int>{BTN_INSERT, BTN_EXIT})) << "only the reset and the exit";
    // the lists: the empty row first where the statement adds one; the sales teams of level 3 and 202
    EXPECT_EQ(entries(s->CBOFT_NAME), QStringList({"=0", "1공장=0", "2공장=0"}));
    EXPECT_EQ(entries(s->CBOCG_NAME), QStringList({"=0", "원사창고=0"})) << "warehouses in use";
    // Of the three seeded teams just one passes both conditions: 2022 has the prefix but level 2,
    // and 3011 has level 3 but another prefix.
    EXPECT_EQ(entries(s->cboTEAM_NAME), QStringList({"=0", "영업1팀=0"}));
    EXPECT_EQ(s->CBOYCODE->ListCount(), 5);
    EXPECT_EQ(s->CBOGUBUN_LIST->Text(), "S/#세부");
    EXPECT_EQ(s->CBOGUBUN->ListIndex(), -1);

    // One disturbance and what the reset must make of it. before() moves the panel away from its
    // design state, so that check() cannot pass merely because nothing had changed.
    struct Case {
        const char* what;
        std::function<void()> before;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"under 기간별: the end date hidden, optDAY2 chosen", [s] { s->Opt_Term->setValue(true); },
         [s] {
             // Differs from the first opening, where optDAY2 was not chosen. There "일별" was set
             // already and its rule did not run; here the reset really moves the choice from "기간별"
             // to "일별", the rule runs, and it chooses optDAY2, which in turn lets cborptgu be
             // enabled.
             EXPECT_TRUE(s->Opt_DAY->Value() && s->optDAY2->Value());
             EXPECT_TRUE(s->DATNOWDate2->isHidden() && s->Lbl_Term->isHidden());
             EXPECT_TRUE(s->cborptgu->isEnabled()) << "optMiDal with optDAY2 chosen";
         }},
        {"under 대표: unticked with its rule", [s] { s->CHK_UNION->setValue(1); },
         [s] {
             EXPECT_EQ(s->CHK_UNION->Value(), 0);
             EXPECT_EQ(on(s->btnKNTQ08H_8) + on(s->btnKNTQ08C4_8) + on(s->optDAY2) + on(s->optDeli), "onononon");
         }},
        {"the customer and its organisation lists emptied",
         [s] {
             // The organisation lists must hold something before the reset: the name looks up
             // customer 0001, which reads its headquarters, and choosing one reads its divisions.
             s->txtCust_NAME->setText("Alpha");
             s->sbCustomer_Enter();
             pick(s->cboDEPT_NAME, "니트본부");
         },
         [s] {
             // The three texts are joined and compared with the empty string, so each of them must
             // be empty. The sum of the three list counts below works the same way, since a count
             // cannot be negative.
             EXPECT_EQ(s->TxtCust_CODE->Text() + s->txtCust_NAME->Text() + s->TXTDEPT_NAME->Text(), "");
             EXPECT_EQ(s->cboDEPT_NAME->ListCount() + s->cboPART_NAME->ListCount() + s->CBOCUST_TEAM->ListCount(), 0);
         }},
        {"the colour label back to COLOR", [s] { pick(s->CBOYNAME, "멜란지"); }, [s] { EXPECT_EQ(s->lTitle11->Caption(), "COLOR"); }},
    };
    // The cases run on one panel, one after the other. Each reset has to give a usable starting
    // point for the next case, so the rows also check that nothing of a former state stays behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        s->Data_Insert();
        c.check();
    }

    // the superuser keeps the designed captions but the three the rules set
    platform::Settings::setOverride(QStringLiteral("system/superuser"), gsUserCode);
    // The first panel is closed so that the screen is loaded anew under the override. From here on
    // the checks use su, not s.
    s->Data_Exit();
    auto* su = qobject_cast<P*>(fnScreenLoad("KNTQ0920"));
    ASSERT_TRUE(su);
    // The designed caption ends with the report's number. An ordinary user sees the padded caption
    // without it, as the first stage showed for btnKNTQ0107_9.
    EXPECT_EQ(su->btnKNTQ0107_10->Caption(), "일 원사투입 소요량 통보일지 : KNTQ0107_10");
    EXPECT_EQ(su->btnKNTQ08H_8->Caption(), "일 원사 재고 현황 : 08H_8");
    // These three captions are written by rules that run during opening, after an option or a list
    // takes its value. That is why they are padded and carry no number even for the superuser.
    EXPECT_EQ(su->btnKNTQ08C4_23->Caption(), pad("업체별 일 원사입고관리 현황"));
    EXPECT_EQ(su->btnKNTQ08C4_24->Caption(), pad("업체별 일 원사투입관리 현황"));
    EXPECT_EQ(su->BTNKNTQ02281->Caption(), pad("S/#입고원사 중량미달건"));
}

TEST_F(Kntq0920, AUserWithoutTheSaveRightCannotReset)
{
    P* s = open("0111");
    ASSERT_TRUE(s);
    s->Form_Activate();
    // The first flag is off, so the reset button that "1111" gives is gone, while leaving the
    // panel stays possible.
    EXPECT_EQ(buttonsOn(), (QList<int>{BTN_EXIT}));
}

// Follows the rules that tie one control to another. The list part comes first, then a table of
// steps that run on the same panel without a reset between them, so each step starts from the
// state the one before it left.
TEST_F(Kntq0920, TheRulesOfTheListsOptionsAndCheckBoxes)
{
    P* s = open();
    ASSERT_TRUE(s);
    // the machine list follows the factory at each focus, none chosen
    s->CBOMACH_NAME->GotFocus();
    // The focus fills the list from the factory chosen at that moment; the empty factory matches
    // no machine, so the list ends up empty rather than holding the machines of every factory.
    EXPECT_EQ(s->CBOMACH_NAME->ListCount(), 0) << "no factory: no machine";
    pick(s->CBOFT_NAME, "1공장");
    EXPECT_EQ(s->CBOFT_CODE->Text(), "F1");
    // The focus is given to the code list, yet the next line reads the name list: either of the
    // two fills both, which keeps their rows matched.
    s->CBOMACH_CODE->GotFocus();
    // K-01 stands first although its code is M2. K-09 is not in use and K-03 belongs to factory
    // F2, so both are missing.
    EXPECT_EQ(entries(s->CBOMACH_NAME), QStringList({"K-01=0", "K-02=0"})) << "machines in use, by name, no empty row";
    pick(s->CBOMACH_NAME, "K-02");
    // The code is found through the row number: K-02 is the second name, and the second code must
    // be M1. If the two lists were sorted apart, the name would bring the wrong machine's code.
    EXPECT_EQ(s->CBOMACH_CODE->Text(), "M1");
    s->CBOMACH_NAME->GotFocus();
    EXPECT_EQ(s->CBOMACH_NAME->ListIndex(), -1) << "a choice dropped on the next focus";
    EXPECT_EQ(s->CBOMACH_CODE->ListIndex(), -1);
    pick(s->cboTEAM_NAME, "");
    // Row 0 is a real choice with an empty code, unlike the index -1 of a list where nothing is
    // chosen.
    EXPECT_EQ(s->cboTEAM_CODE->ListIndex(), 0) << "the empty row selects an empty code";
    EXPECT_EQ(s->cboTEAM_CODE->Text(), "");

    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<QString()> got;
        const char* expected;
    };
    // Writes each detail box as its enabled state and its value, the KNTQ08C4_4 box first.
    // "on0off1" thus means the first box is free and unticked, the second locked and ticked.
    const auto sebu = [s] { return on(s->chkKNTQ08C4_4_SEBU) + QString::number(s->chkKNTQ08C4_4_SEBU->Value()) + on(s->chkKNTQ08C4_23_SEBU)
                                   + QString::number(s->chkKNTQ08C4_23_SEBU->Value()); };
    // The captions are padded to a fixed width, so they are trimmed before they are compared as
    // words.
    const auto titles = [s] { return s->btnKNTQ08C4_23->Caption().trimmed() + '|' + s->btnKNTQ08C4_24->Caption().trimmed(); };
    // The order of the rows is part of the test. For example "optMiDal under optDAY2" relies on
    // optDAY2 having been chosen two rows earlier, and "본작업 enables them" relies on the "샘플" row
    // just before it. A new row belongs where its starting state fits, and may change what the
    // rows after it begin with.
    const Case cases[] = {
        {"S/#세부 after the fill", [] {}, sebu, "on0on0"},
        {"팀 on the detail boxes", [s] { pick(s->CBOGUBUN_LIST, "팀"); }, sebu, "off1off1"},
        {"S/#세부 again", [s] { pick(s->CBOGUBUN_LIST, "S/#세부"); }, sebu, "on0on0"},
        {"another member keeps its box",
         [s] {
             // With member 1 of this option group chosen, "팀" no longer reaches the group's detail
             // box, which stays free and unticked. The other group has not moved, so its box is
             // still ticked and locked: "on0off1".
             s->optKNTQ08C4_4[1]->setValue(true);
             pick(s->CBOGUBUN_LIST, "팀");
         },
         sebu, "on0off1"},
        {"품목별 gives the 번수별 titles", [s] { s->optKNTQ08C4_23[4]->setValue(true); }, titles, "번수별 일 원사입고관리 현황|번수별 일 원사투입관리 현황"},
        {"사종별", [s] { s->optKNTQ08C4_23[2]->setValue(true); }, titles, "사종별 일 원사입고관리 현황|사종별 일 원사투입관리 현황"},
        {"영업팀별", [s] { s->optKNTQ08C4_23[1]->setValue(true); }, titles, "영업팀별 일 원사입고관리 현황|영업팀별 일 원사투입관리 현황"},
        {"멜란지 then R/W keeps MELANGE",
         [s] {
             // The title depends on the path, not just on the final choice: "멜란지" sets MELANGE,
             // "R/W" leaves the title as it is, and "선염" in the next row sets COLOR. The code list
             // follows each choice, so it already reads 1 for "R/W".
             pick(s->CBOYNAME, "멜란지");
             pick(s->CBOYNAME, "R/W");
         },
         [s] { return s->lTitle11->Caption() + '|' + s->CBOYCODE->Text(); }, "MELANGE|1"},
        {"선염 gives COLOR", [s] { pick(s->CBOYNAME, "선염"); }, [s] { return s->lTitle11->Caption(); }, "COLOR"},
        {"대표 ticked",
         [s] { s->CHK_UNION->setValue(1); },
         [s] { return on(s->btnKNTQ08H_8) + on(s->btnKNTQ08C4_8) + on(s->BTNKNTQ02281) + on(s->optDAY2) + on(s->optDeli) + on(s->cborptgu); },
         "offoffonoffoffoff"},
        {"대표 unticked: cborptgu stays off, the weight button on",
         [s] { s->CHK_UNION->setValue(0); },
         [s] { return on(s->btnKNTQ08H_8) + on(s->btnKNTQ08C4_8) + on(s->BTNKNTQ02281) + on(s->optDAY2) + on(s->optDeli) + on(s->cborptgu); },
         "onononononoff"},
        {"기간별 shows the end date and chooses optDeli",
         [s] { s->Opt_Term->setValue(true); },
         [s] { return QString::number(s->DATNOWDate2->isVisibleTo(s)) + QString::number(s->optDeli->Value()) + on(s->cborptgu); }, "11on"},
        {"optDAY2 brings 일별 back",
         [s] { s->optDAY2->setValue(true); },
         [s] { return QString::number(s->DATNOWDate2->isVisibleTo(s)) + QString::number(s->Opt_DAY->Value()) + on(s->cborptgu); }, "01on"},
        {"optCheckList",
         [s] {
             // The list is moved off its first entry beforehand, so that reading "창고별" afterwards
             // shows that optCheckList put it back. The list is still enabled at this point, from
             // the row before.
             s->cborptgu->setListIndex(3);
             s->optCheckList->setValue(true);
         },
         [s] { return s->cborptgu->Text() + on(s->cborptgu) + on(s->optstyle) + on(s->optDAY2) + on(s->optDeli) + s->BTNKNTQ02281->Caption().trimmed(); },
         "창고별offoffoffoffS/#입고원사 중량체크표"},
        {"optMiDal under optDAY2",
         [s] { s->optMiDal->setValue(true); },
         [s] { return on(s->cborptgu) + on(s->optstyle) + on(s->optDAY2) + on(s->optDeli) + s->BTNKNTQ02281->Caption().trimmed(); },
         "onononon" "S/#입고원사 중량미달건"},
        {"optstyle then optMiDal",
         [s] {
             // The counterpart of the row above. optMiDal frees the options that optCheckList had
             // locked, but cborptgu comes back just under optDAY2; with optstyle chosen it stays
             // off.
             s->optstyle->setValue(true);
             s->optCheckList->setValue(true);
             s->optMiDal->setValue(true);
         },
         [s] { return on(s->cborptgu); }, "off"},
        {"샘플 moves 영업팀별 to 업체별",
         [s] {
             // Chooses "본작업" first, so that "샘플" at the end is a real change, and sets up both
             // things that "샘플" must undo: the grouping by sales team and the ticked
             // KNTQ08H_8_SALE box.
             s->OPTR->setValue(true);
             s->Opt_SORT_1[2]->setValue(true);
             s->chkKNTQ08H_8_SALE->setValue(1);
             s->OPTS->setValue(true);
         },
         [s] {
             // Read in order: grouping 0 chosen, grouping 2 locked, the box unticked and locked,
             // both KNTQ08C4 buttons locked, which gives "1off0offoffoff".
             return QString::number(s->Opt_SORT_1[0]->Value()) + on(s->Opt_SORT_1[2]) + QString::number(s->chkKNTQ08H_8_SALE->Value())
                 + on(s->chkKNTQ08H_8_SALE) + on(s->btnKNTQ08C4_23) + on(s->btnKNTQ08C4_24);
         },
         "1off0offoffoff"},
        {"본작업 enables them without choosing 영업팀별",
         [s] { s->OPTR->setValue(true); },
         [s] {
             // Going back frees the controls but restores no choice: grouping 0 is still the
             // chosen one, so the user has to pick the sales team grouping again.
             return QString::number(s->Opt_SORT_1[0]->Value()) + on(s->Opt_SORT_1[2]) + on(s->chkKNTQ08H_8_SALE) + on(s->btnKNTQ08C4_23)
                 + on(s->btnKNTQ08C4_24);
         },
         "1onononon"},
    };
    // There is no reset in this loop, unlike in the other tables. When one row fails, the failures
    // after it may be mere consequences.
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(c.got(), QString::fromUtf8(c.expected)) << c.what;
    }
}

// Tests the two checks that guard the report buttons: the input check, whose level adds the
// customer and then the style to the date, and the period check, which depends on the report's
// kind. The option groups' values that go into the report positions follow at the end.
TEST_F(Kntq0920, TheChecksEveryButtonSharesAndTheGroupsValues)
{
    P* s = open();
    ASSERT_TRUE(s);
    struct Case {
        const char* what;
        const char* date;
        bool term;         // "기간별" chosen before
        int check;         // 1..3 the input check at that level, else the period check of that kind (10 + kind)
        // Set just in the rows where the check asks a question; an empty value means that no
        // answer is queued, which the loop also uses to decide whether to look at the period
        // afterwards.
        std::optional<int> answer; // the question's answer
        bool passes;
        const char* box;   // "title: text" of the last box, "" none
        int flags;
        QWidget* focus = nullptr; // the box a refusal puts the focus on; none: it stays where it was
    };
    // The period check warns with an exclamation mark, while the input check's box has a plain OK.
    // The same missing date therefore appears in the table twice, with different flags.
    const int warn = platform::MB_OK | platform::MB_EXCLAMATION;
    // The text must have exactly ten characters and be a real day: "2008/03" and "2008/03/141"
    // fail on length, "2024/02/30" on the calendar, and "2024/02/29" passes. Kind 0 accepts "기간별"
    // without a question; kind 4 is refused without a box.
    const Case cases[] = {
        {"empty date, input", "", false, 1, {}, false, "조회일자 누락: 조회일자를 입력하십시오.     ", platform::MB_OK, s->DATNOWDate},
        {"no customer at level 2", "2008/03/14", false, 2, {}, false, "거래처 누락: 거래처를 선택하십시오.     ", platform::MB_OK, s->txtCust_NAME},
        {"level 3 asks for the customer first", "2008/03/14", false, 3, {}, false, "거래처 누락: 거래처를 선택하십시오.     ", platform::MB_OK,
         s->txtCust_NAME},
        {"level 1 with a date", "2008/03/14", false, 1, {}, true, "", 0},
        {"empty date, period", "", false, 11, {}, false, "조회일자 누락: 조회일자를 입력하십시오.     ", warn},
        {"6 characters", "2008/3", false, 11, {}, false, "조회일자 오류: 조회 일자 입력이 잘못되었습니다.     ", warn},
        {"11 characters", "2008/03/141", false, 11, {}, false, "조회일자 오류: 조회 일자 입력이 잘못되었습니다.     ", warn},
        {"no such day", "2024/02/30", false, 11, {}, false, "조회일자 오류: 조회 일자 입력이 잘못되었습니다.     ", warn},
        {"a month", "2008/03", false, 11, {}, false, "조회일자 오류: 조회 일자 입력이 잘못되었습니다.     ", warn},
        {"a leap day", "2024/02/29", false, 11, {}, true, "", 0},
        {"kind 0", "2008/03/14", true, 10, {}, true, "", 0},
        {"kind 4", "2008/03/14", false, 14, {}, false, "", 0},
        {"기간별 for a daily report, Yes", "2008/03/14", true, 11, platform::ID_YES, true,
         "조회조건 확인: 일자별 조회만 가능한 항목입니다.     \r\n일자별로 조회를 계속 하시겠습니까?     ", platform::MB_YESNO | platform::MB_QUESTION},
        {"기간별 for a daily report, No", "2008/03/14", true, 11, platform::ID_NO, false,
         "조회조건 확인: 일자별 조회만 가능한 항목입니다.     \r\n일자별로 조회를 계속 하시겠습니까?     ", platform::MB_YESNO | platform::MB_QUESTION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset comes first, since it would bring back both the period choice and the date
        // that the next lines set for the case.
        s->Data_Insert();
        if (c.term) s->Opt_Term->setValue(true);
        s->DATNOWDate->setText(QString::fromUtf8(c.date));
        // The answer has to be queued before the check runs, because the question is asked and
        // answered inside that call.
        if (c.answer) dialogs.answerMessage(*c.answer);
        // the focus somewhere no refusal sends it: the panel is never shown, its focus child says where it went
        s->TXTSTYLE_NO->setFocus();
        // Makes sure the starting point is real. If the focus had not moved here, the comparison
        // after the check could not tell a moved focus from one that stayed.
        ASSERT_EQ(s->focusWidget(), s->TXTSTYLE_NO);
        const int before = boxes();
        // Below 10 the number is the level of the input check; from 10 on, 10 is taken off to get
        // the kind, so 11 runs the period check of kind 1 and 14 that of kind 4.
        const bool passed = c.check < 10 ? reports::fnCheckReportInput(*s, c.check) : reports::fnCheckReportPeriod(*s, c.check - 10);
        EXPECT_EQ(passed, c.passes);
        EXPECT_EQ(s->focusWidget(), c.focus ? c.focus : s->TXTSTYLE_NO) << "the box the user types into next";
        // An empty text means silence is expected: the count of boxes must not have moved, whether
        // the check passed, as for the leap day, or refused, as for kind 4.
        if (!*c.box) {
            EXPECT_EQ(boxes(), before);
            continue;
        }
        ASSERT_EQ(boxes(), before + 1);
        EXPECT_EQ(lastBox(), QString::fromUtf8(c.box));
        EXPECT_EQ(dialogs.shown().back().flags, c.flags);
        if (c.answer) {
            // The period is changed by the answer itself: Yes chooses "일별" and lets the report go
            // on, No refuses and leaves "기간별" standing.
            EXPECT_EQ(s->Opt_DAY->Value(), *c.answer == platform::ID_YES) << "a Yes chooses 일별";
        }
    }
    // the style check, its focus; a level outside 1 to 3 checks nothing
    s->Data_Insert();
    // The code alone is enough to get past the customer check; the name stays empty. The focus
    // goes to the customer box first, because the table's usual starting box is the one this
    // refusal should end in.
    s->TxtCust_CODE->setText("0001");
    s->txtCust_NAME->setFocus();
    EXPECT_FALSE(reports::fnCheckReportInput(*s, 3));
    EXPECT_EQ(lastBox(), "스타일 누락: 스타일을 선택하십시오.     ");
    EXPECT_EQ(s->focusWidget(), s->TXTSTYLE_NO) << "the style number, not its hidden code";
    s->DATNOWDate->setText({});
    // The date has just been emptied, which each level from 1 to 3 would refuse, so passing shows
    // that not even the date is looked at.
    EXPECT_TRUE(reports::fnCheckReportInput(*s, 4));

    // the groups' values: "" for 전체 and for none, never "3"; the scope always 전체
    struct Param {
        OptionButton* work;
        OptionButton* progress;
        const char* expected; // work|progress|scope
    };
    // OPTR gives 1 and OPTS 2, OPT2 gives 1 and OPT3 2. OPTA and OPT1 stand for all and give an
    // empty text, as does a group with nothing chosen, while the third value is 3 in each row.
    const Param params[] = {
        {s->OPTR, s->OPT2, "1|1|3"}, {s->OPTS, s->OPT3, "2|2|3"}, {s->OPTA, s->OPT1, "||3"}, {nullptr, nullptr, "||3"},
    };
    for (const Param& p : params) {
        // The last row has no buttons: there every option is switched off, to reach the state
        // where a group has no choice at all.
        if (p.work) p.work->setValue(true);
        else for (OptionButton* o : {s->OPTR, s->OPTS, s->OPTA, s->OPT1, s->OPT2, s->OPT3}) o->setValue(false);
        if (p.progress) p.progress->setValue(true);
        EXPECT_EQ(reports::fnWorkKindParam(*s) + '|' + reports::fnProgressParam(*s) + '|' + reports::fnScopeParam(*s), p.expected);
    }
    // The loop has just left no work kind chosen, so this also shows that the caller's code for
    // all is used for an empty choice.
    EXPECT_EQ(reports::fnWorkKindParam(*s, {.allCode = QStringLiteral("3")}), "3") << "a panel may send its own code for all";
}

// The receipt log and the issue log are built by one function, with the flag telling them apart.
// Both send sixteen values, but from the eighth on they differ in place, so each row lists the two
// results side by side.
TEST_F(Kntq0920, TheRequirementLogsPositions)
{
    P* s = open();
    ASSERT_TRUE(s);
    // Turns a request into one line, an empty value showing as nothing between two bars. A refused
    // request becomes "none", which cannot be mistaken for a request with empty values.
    const auto positions = [](const std::optional<ReportRequest>& r) {
        if (!r) return QStringLiteral("none");
        expectDeclared("KNTQ0920", r);
        QStringList p;
        for (const auto& [pos, value] : r->parameters) p << value;
        return p.join(QLatin1Char('|'));
    };
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* receipt;
        const char* issue;
    };
    const Case cases[] = {
        {"the defaults", [] {}, "2008/03/14|||||||1|1|||||||", "2008/03/14||||||||1|1||||||0"},
        {"every box",
         [s] {
             // The blanks around the code, the colour and the style show which values are trimmed.
             // The issue log has its team in position 11 instead of 10 and ends with 0; RED is
             // found in the receipt log alone, and the style in neither, since it travels as a
             // formula.
             s->TxtCust_CODE->setText(" 0001 ");
             pick(s->CBOYNAME, "멜란지");
             pick(s->CBOGUBUN, "미진행");
             s->TXTPO_NO->setText("S1");
             s->TXTSTYLE_NO->setText(" 샘플 ");
             s->txtYARN_GROUP_CODE->setText("C");
             s->txtTHICK_CODE->setText("30");
             pick(s->cboTEAM_NAME, "영업1팀");
             s->TXTBUY_CODE->setText("B1");
             s->TXTDIV_CODE->setText("D1");
             s->TXTCOLOR->setText(" RED ");
             s->TXTETC->setText("ETC");
         },
         "2008/03/14|0001|3|미진행|S1|C|30|1|1|2021|B1|D1|RED|||ETC", "2008/03/14|0001|3|미진행|S1|C|30||1|1|2021|B1|D1||ETC|0"},
        {"영업팀별 and 영업팀",
         [s] {
             // Together these two empty the pair of 1s in the defaults, at positions 8 and 9 of
             // the receipt log and 9 and 10 of the issue log. The issue log's closing 0 stays.
             s->optKNTQ0107[1]->setValue(true);
             s->chkEmp_GUBUN->setValue(1);
         },
         "2008/03/14|||||||||||||||", "2008/03/14|||||||||||||||0"},
        {"샘플: refused before any other check",
         [s] {
             s->OPTS->setValue(true);
             s->DATNOWDate->setText({});
         },
         "none", "none"},
        {"본작업, empty date", [s] { s->DATNOWDate->setText({}); }, "none", "none"},
        {"기간별 answered No", [s] { s->Opt_Term->setValue(true); }, "none", "none"},
    };
    for (const Case& c : cases) {
        // Both logs are built from the same settings, each after its own reset, so that the first
        // call leaves nothing for the second.
        for (bool issue : {false, true}) {
            s->Data_Insert();
            // These four controls are set by hand after the reset, so that a row which changed
            // them, such as "every box", cannot reach into the next one whatever the reset does
            // with them.
            s->optKNTQ0107[0]->setValue(true);
            s->chkEmp_GUBUN->setValue(0);
            s->CBOGUBUN->setListIndex(-1);
            s->TXTETC->setText({});
            c.set();
            // Just the last row reaches the question. Queuing an answer for the others would leave
            // it waiting for some later question.
            if (s->Opt_Term->Value()) dialogs.answerMessage(platform::ID_NO);
            EXPECT_EQ(positions(s->fnRequirementLogRequest(issue)), QString::fromUtf8(issue ? c.issue : c.receipt)) << c.what << " issue " << issue;
        }
    }
    // the refusals' boxes: 본작업 first, then the date with the focus on it
    s->Data_Insert();
    // Both reasons for a refusal are present at once, the work kind and the empty date, so the box
    // that appears shows which check runs first. "전체" is refused just like "샘플".
    s->OPTA->setValue(true);
    s->DATNOWDate->setText({});
    ASSERT_FALSE(s->fnRequirementLogRequest(false));
    EXPECT_EQ(lastBox(), "조건 확인: 본작업으로만 조회가 가능합니다.     ");
    EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK | platform::MB_EXCLAMATION);
    s->OPTR->setValue(true);
    s->TXTSTYLE_NO->setFocus();
    // With the work kind put right, the same empty date is now what stops the request, and the
    // focus moves from the style box to the date.
    ASSERT_FALSE(s->fnRequirementLogRequest(true));
    EXPECT_EQ(lastBox(), "조회일자 누락: 조회일자를 입력하십시오.     ");
    EXPECT_EQ(s->focusWidget(), s->DATNOWDate);

    // the formulas: the plain user name and the trimmed style
    s->Data_Insert();
    s->TXTSTYLE_NO->setText(" O'K ");
    const auto r = s->fnRequirementLogRequest(true);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->reportId, "KNTQ0107_10");
    QStringList formulas;
    for (const auto& [name, text] : r->formulas) formulas << name + '=' + text;
    // The quote in the style is doubled, because the value stands between single quotes in the
    // formula; undoubled it would end the text after the O. The blanks around it are gone.
    EXPECT_EQ(formulas.join(' '), "USER='홍길동' STYLE='O''K'");
}

// Walks through one long session on a single panel. The steps build on each other: the
// organisation lists, the customer and the seeded finder answers are carried from one block to the
// next, so a block cannot be moved without its predecessors.
TEST_F(Kntq0920, TheLookUpsAndTheOrganisationLists)
{
    P* s = open();
    ASSERT_TRUE(s);
    // exact name: no finder; the headquarters read, none chosen
    int before = boxes();
    enter(s->txtCust_NAME, "Alpha");
    EXPECT_EQ(boxes(), before);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0001");
    // The number behind each entry is the code without its leading zeros: 002 becomes 2 and 007
    // becomes 7. 999 marks the entry for all, which stands before the names in their order.
    EXPECT_EQ(entries(s->cboDEPT_NAME), QStringList({"사업본부 전체=999", "가먼트본부=2", "니트본부=7"}));
    EXPECT_EQ(s->cboDEPT_NAME->ListIndex(), -1);
    EXPECT_EQ(s->TXTSTYLE_NO->MaxLength(), 10) << "the mill's own styles";

    // a headquarters of number 7 written as 007 and queried so
    pick(s->cboDEPT_NAME, "니트본부");
    // The list holds the number 7, but the tables hold the code as three characters. It has to be
    // written as 007, or the division query would find nothing for it.
    EXPECT_EQ(s->TXTDEPT_NAME->Text(), "007");
    EXPECT_EQ(entries(s->cboPART_NAME), QStringList({"사업부 전체=999", "수출사업부=4"}));
    pick(s->cboPART_NAME, "수출사업부");
    // The team list's entry for all has an empty caption but the same number 999, so code that
    // looks for it must go by the number and not by the text.
    EXPECT_EQ(entries(s->CBOCUST_TEAM), QStringList({"=999", "1팀=12"}));
    pick(s->CBOCUST_TEAM, "1팀");

    // leaving the unchanged box reads the headquarters again and drops its choice; the lower lists stay
    s->txtCust_NAME->LostFocus();
    // The three lists now disagree on purpose: no headquarters is chosen, while the division and
    // team below still show the former choice. The next lines hold on to that state.
    EXPECT_EQ(s->cboDEPT_NAME->ListIndex(), -1);
    EXPECT_EQ(s->cboDEPT_NAME->ListCount(), 3);
    EXPECT_EQ(s->CBOCUST_TEAM->Text(), "1팀");
    EXPECT_EQ(s->cboPART_NAME->Text(), "수출사업부");

    // all headquarters: the lower lists off, the division list alone with its all entry, the code kept
    pick(s->cboDEPT_NAME, "사업본부 전체");
    EXPECT_EQ(entries(s->cboPART_NAME), QStringList({"사업부 전체=999"}));
    EXPECT_FALSE(s->cboPART_NAME->isEnabled() || s->CBOCUST_TEAM->isEnabled());
    // Choosing the entry for all does not touch the hidden code, so 007 is still there. Whoever
    // reads it has to look at the list's choice as well.
    EXPECT_EQ(s->TXTDEPT_NAME->Text(), "007");

    // another customer by a prefix: the finder of the names starting with it; a headquarters without divisions
    dialogs.answerFinderByCode(QStringLiteral("0003"));
    enter(s->txtCust_NAME, "Alp");
    EXPECT_EQ(dialogs.shown().back().title, "거래처 찾기 ");
    EXPECT_EQ(dialogs.shown().back().rows.size(), 2) << "Alpha and Alpine";
    // The finder is answered with a code rather than a row number, so the test does not depend on
    // the order in which Alpha and Alpine are listed.
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0003");
    EXPECT_EQ(s->TXTSTYLE_NO->MaxLength(), 8);
    EXPECT_EQ(s->cboPART_NAME->ListCount() + s->CBOCUST_TEAM->ListCount(), 0) << "another customer drops the former one's lower lists";
    pick(s->cboDEPT_NAME, "알파인본부");
    // The entry for all had locked this list for the former customer. Choosing a real headquarters
    // has to unlock it again, even one that has no divisions and so shows the entry for all alone.
    EXPECT_TRUE(s->cboPART_NAME->isEnabled());
    EXPECT_EQ(entries(s->cboPART_NAME), QStringList({"사업부 전체=999"}));

    // a closed finder: the name emptied and focused, the three lists emptied, the headquarters' all entry alone
    dialogs.answerFinder(std::nullopt);
    // No customer begins with Zeta, so the finder opens and is closed. The headquarters are read
    // again for an empty customer, which matches no row and leaves just the entry that is added
    // before the rows.
    enter(s->txtCust_NAME, "Zeta");
    EXPECT_EQ(s->TxtCust_CODE->Text() + s->txtCust_NAME->Text(), "");
    EXPECT_EQ(entries(s->cboDEPT_NAME), QStringList({"사업본부 전체=999"}));
    EXPECT_EQ(s->cboPART_NAME->ListCount() + s->CBOCUST_TEAM->ListCount(), 0);

    // the finder request, closed without a choice: the lists emptied and read again
    enter(s->txtCust_NAME, "Alpha");
    pick(s->cboDEPT_NAME, "니트본부");
    dialogs.answerFinder(std::nullopt);
    // Differs from a closed finder after typing: asked for by the button, the finder leaves the
    // customer 0001 as it was. The headquarters are read again and the choice below them is lost.
    s->sbCustomer_Find();
    EXPECT_EQ(dialogs.shown().back().title, "거래처 찾기 ");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0001");
    EXPECT_EQ(entries(s->cboDEPT_NAME), QStringList({"사업본부 전체=999", "가먼트본부=2", "니트본부=7"}));
    EXPECT_EQ(s->cboPART_NAME->ListCount(), 0);

    // a blank name empties the code and the three lists without reading them
    enter(s->txtCust_NAME, " ");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "");
    // Zero entries, not the single entry for all that a closed finder leaves: here the list was
    // emptied and no query followed.
    EXPECT_EQ(s->cboDEPT_NAME->ListCount(), 0);

    // "0001" with blanks still the mill
    s->TxtCust_CODE->setText(" 0001 ");
    // The length rule runs whenever the code changes, even when it is set directly as here, and
    // compares it without its blanks. The mill's own code 0001 allows ten characters, 0002 eight.
    EXPECT_EQ(s->TXTSTYLE_NO->MaxLength(), 10);
    s->TxtCust_CODE->setText("0002");
    EXPECT_EQ(s->TXTSTYLE_NO->MaxLength(), 8);

    // a quote searched as text, in the exact lookup and in the prefix finder
    enter(s->txtCust_NAME, "O'Neil Knit");
    // An unescaped quote would end the text inside the statement and the lookup would fail. The
    // name goes through two different queries, the exact one here and the prefix one below.
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0002");
    dialogs.answerFinder(0);
    enter(s->txtCust_NAME, "O'N");
    EXPECT_EQ(dialogs.shown().back().rows.size(), 1);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0002");

    // the spinner: the spinning mills that trade; emptied, its code goes
    dialogs.answerFinder(0);
    enter(s->txtpasscom1, "대한");
    EXPECT_EQ(dialogs.shown().back().title, "방직처 찾기");
    // Two seeded names begin with the typed text, but 0102 has N in the trading column, so a
    // single row is left.
    EXPECT_EQ(dialogs.shown().back().rows.size(), 1);
    EXPECT_EQ(s->txtpasscom->Text(), "0101");
    s->txtpasscom1->setText({});
    EXPECT_EQ(s->txtpasscom->Text(), "");

    // the buyer team under its buyer: none without one
    dialogs.answerFinder(std::nullopt);
    enter(s->TXTDIV_NAME, "RUN");
    EXPECT_EQ(s->TXTDIV_CODE->Text(), "");
    // RUN is the exact name of a team, yet nothing is found: the teams are read under the chosen
    // buyer, and with no buyer there is none to read.
    EXPECT_EQ(dialogs.shown().back().rows.size(), 0);
    enter(s->TXTBUY_NAME, "NIKE");
    // NIKE is also the beginning of NIKE KIDS. The exact match is taken first, so no finder opens
    // and the code is B1; that buyer then gives RUN the code D1.
    EXPECT_EQ(s->TXTBUY_CODE->Text(), "B1");
    enter(s->TXTDIV_NAME, "RUN");
    EXPECT_EQ(s->TXTDIV_CODE->Text(), "D1");

    // every finder of the panel: its title, columns and letters
    struct Finder {
        cText* name;
        const char* title;
        const char* headers;
    };
    // The trailing blank in some titles belongs to the expected text, since the titles are
    // compared exactly. Each header is the column's caption and its width.
    const Finder finders[] = {
        {s->txtCust_NAME, "거래처 찾기 ", "거래처코드/9 거래처명/27"},
        {s->txtpasscom1, "방직처 찾기 ", "방직처코드/9 방직처명/27"},
        {s->TXTBUY_NAME, "바이어 찾기", "바이어 코드/9 바이어명/27"},
        {s->TXTDIV_NAME, "바이어 팀 찾기", "팀 코드/9 팀 명/27"},
    };
    for (const Finder& f : finders) {
        dialogs.answerFinder(std::nullopt);
        f.name->FindRequest();
        const auto& shown = dialogs.shown().back();
        EXPECT_EQ(shown.title, QString::fromUtf8(f.title));
        QStringList h;
        for (const auto& col : shown.columns) h << col.caption + '/' + QString::number(col.width);
        EXPECT_EQ(h.join(' '), QString::fromUtf8(f.headers)) << f.title;
        EXPECT_TRUE(f.name->hasFocus() || !s->isVisible()) << "the focus stays";
    }

    // a list that cannot be read shows its message and the panel stays
    enter(s->txtCust_NAME, "Alpha");
    // The headquarters were read before the table is dropped, so the division list is the one read
    // that fails when a headquarters is chosen.
    ASSERT_TRUE(exec("DROP TABLE TSL155"));
    before = boxes();
    pick(s->cboDEPT_NAME, "니트본부");
    EXPECT_TRUE(s->isLoaded());
    // Exactly one more box: the failure is reported once, and the panel stays loaded and usable.
    EXPECT_EQ(boxes(), before + 1);
}

} // namespace

namespace {

// Goes through ten pairs of a name box and its hidden code box, because each of them has to be
// connected to the rule on its own.
TEST_F(Kntq0920, AnErasedNameLeavesNoCodeBehindIt)
{
    // The pairs whose keys leave the code alone until Enter or leaving: erased by the user, the name
    // takes its code with it at once, so the report is never narrowed by a code the panel no longer
    // shows; a name set by the program (the reset, a finder) does not.
    P* s = open();
    ASSERT_TRUE(s);
    const std::pair<const char*, std::pair<cText*, cText*>> pairs[] = {
        {"customer", {s->txtCust_NAME, s->TxtCust_CODE}}, {"spinner", {s->txtpasscom1, s->txtpasscom}},
        {"buyer", {s->TXTBUY_NAME, s->TXTBUY_CODE}},       {"division", {s->TXTDIV_NAME, s->TXTDIV_CODE}},
        {"block", {s->TXTBL_NAME, s->TXTBL_CODE}},         {"yarn", {s->txtserlna1, s->txtserlna}},
        {"receipt source", {s->txtIPGO_NAME, s->TxtIPGO_COM}}, {"yarn kind", {s->txtYARN_GROUP_NAME, s->txtYARN_GROUP_CODE}},
        {"count", {s->txtTHICK_NAME, s->txtTHICK_CODE}},   {"mix ratio", {s->txtYARN_RATIO, s->txtYARN_RATIO1}},
    };
    for (const auto& [what, boxes] : pairs) {
        auto [name, code] = boxes;
        // The code is set before the name, as a lookup might leave them, so that a handler which
        // reacts to any change of the name would be caught emptying it.
        code->setText(QStringLiteral("C1"));
        name->setText(QStringLiteral("Named"));
        EXPECT_EQ(code->Text(), QStringLiteral("C1")) << what << ": a name set by the program keeps its code";
        name->setText({});
        // Qt sends textEdited for the user's typing but not for setText, so the signal is sent by
        // hand to stand for the user erasing the box.
        Q_EMIT name->textEdited(QString());
        EXPECT_EQ(code->Text(), QString()) << what << ": an erased name empties its code";
    }
}

TEST_F(Kntq0920, TheBandsFollowTheWindowInTwips)
{
    P* s = open();
    ASSERT_TRUE(s);
    // Checked once before any resize, since it concerns how the two date boxes stand to each other
    // and not the height of the window.
    fnExpectPeriodEndAfterDate(*s);
    // The two sizes are applied to the same panel in turn. The second one is larger both ways, so
    // bands that had kept their first positions would fail there.
    for (const QSize size : {QSize(1180, 760), QSize(1400, 900)}) {
        // the screen is not shown: the resize and the bands' layout are sent as showing it would
        const std::string at = fnExpectPanelBandsAt(s, s->xPanel1, {s->SSPanel2, s->SSPanel15, s->SSPanel1, s->SSPanel7}, size);
        using controls::pixelsToTwips, controls::twipsTop, controls::twipsHeight;
        // the last band takes what the others leave and ends 135 twips above the bottom
        EXPECT_EQ(twipsTop(s->SSPanel7) + twipsHeight(s->SSPanel7), twipsHeight(s->xPanel1) - 135) << at;
        // minimumHeight() is in pixels and the band's height in twips, so one has to be converted
        // before they can be compared.
        EXPECT_GE(twipsHeight(s->SSPanel2), pixelsToTwips(s->SSPanel2->minimumHeight())) << at << ": the option band whole";
    }
}


// Works on the plain function without a panel or database. View 0 gives CHK and the others DIFF;
// the grouping gives COM, CG or TM, and TM without a team falls back to COM. SJ follows for a yarn
// kind, except under TM. CHK then adds CUST for a customer, or D for a customer with a style. So
// {0, 2, no team, customer, style, yarn kind} gives CHK_COM_SJ_D.
TEST(YarnStockReportId, EveryCombinationOfViewGroupingDetailAndYarnKind)
{
    using reports::YarnStockChoice;
    struct Case {
        // Filled by position in the table, in the order that the comment above the rows gives. Two
        // swapped flags would still compile.
        YarnStockChoice c;
        const char* id;
    };
    // view, grouping, team, customer, style, yarn kind
    const Case cases[] = {
        {{0, 0, false, false, false, false}, "KNTQ08H_8_CHK_COM"},
        {{0, 0, false, true, false, false}, "KNTQ08H_8_CHK_COM_CUST"},
        {{0, 0, false, true, true, false}, "KNTQ08H_8_CHK_COM_D"},
        {{0, 0, false, false, true, false}, "KNTQ08H_8_CHK_COM"}, // a style without a customer's name: no detail
        {{0, 0, false, false, false, true}, "KNTQ08H_8_CHK_COM_SJ"},
        {{0, 0, false, true, false, true}, "KNTQ08H_8_CHK_COM_SJ_CUST"},
        {{0, 0, false, true, true, true}, "KNTQ08H_8_CHK_COM_SJ_D"},
        {{0, 1, true, false, false, false}, "KNTQ08H_8_CHK_CG"},
        {{0, 1, false, true, false, false}, "KNTQ08H_8_CHK_CG_CUST"},
        {{0, 1, false, true, true, false}, "KNTQ08H_8_CHK_CG_D"},
        {{0, 1, false, false, false, true}, "KNTQ08H_8_CHK_CG_SJ"},
        {{0, 1, false, true, false, true}, "KNTQ08H_8_CHK_CG_SJ_CUST"},
        {{0, 1, false, true, true, true}, "KNTQ08H_8_CHK_CG_SJ_D"},
        {{0, 2, true, true, true, false}, "KNTQ08H_8_CHK_TM"},
        {{0, 2, true, true, true, true}, "KNTQ08H_8_CHK_TM"},
        {{0, 2, false, true, false, false}, "KNTQ08H_8_CHK_COM_CUST"}, // no team: per customer, with its variants
        {{0, 2, false, true, true, true}, "KNTQ08H_8_CHK_COM_SJ_D"},
        {{1, 0, false, true, true, false}, "KNTQ08H_8_DIFF_COM"}, // the differences have no detail variants
        {{3, 0, false, false, false, false}, "KNTQ08H_8_DIFF_COM"},
        {{2, 0, false, false, false, true}, "KNTQ08H_8_DIFF_COM_SJ"},
        {{1, 1, false, true, false, false}, "KNTQ08H_8_DIFF_CG"},
        {{3, 1, false, false, false, true}, "KNTQ08H_8_DIFF_CG_SJ"},
        {{1, 2, true, false, false, false}, "KNTQ08H_8_DIFF_TM"},
        {{1, 2, true, false, false, true}, "KNTQ08H_8_DIFF_TM"},
        {{3, 2, false, true, true, true}, "KNTQ08H_8_DIFF_COM_SJ"},
    };
    QSet<QString> ids;
    for (const Case& c : cases) {
        const QString id = reports::fnYarnStockReportId(c.c);
        EXPECT_EQ(id, c.id) << c.c.view << c.c.grouping << c.c.team << c.c.customer << c.c.style << c.c.yarnKind;
        ids << id;
    }
    // CHK has two groupings, each with or without SJ and with three levels of detail, which makes
    // 12, and TM makes 13. DIFF has the same two with or without SJ, which makes 4, and TM makes
    // 5. A new variant of a file name changes this number.
    EXPECT_EQ(ids.size(), 18) << "every file of the two families reached";

    // The blanks around the date must be dropped first, because the heading is built from the
    // year, month and day inside the text.
    EXPECT_EQ(reports::fnYarnStockDayHeading(" 2024/03/05 "), "기준일 : 2024년 03월 05일");
    // The sheet kind is not the option's number: 0 and 3 both give 2, 1 gives 3 and 2 gives 1.
    EXPECT_EQ(QStringList({reports::fnYarnStockJobKind(0), reports::fnYarnStockJobKind(1), reports::fnYarnStockJobKind(2),
                           reports::fnYarnStockJobKind(3)}),
              QStringList({"2", "3", "1", "2"}));
}

// Checks which report file is chosen, which of the 23 positions are filled and what the formulas
// say. The choice of file itself is tested above; here it is the path from the controls to that
// choice.
TEST_F(Kntq0920, TheDailyYarnStockFileFormulasAndPositions)
{
    P* s = open();
    ASSERT_TRUE(s);
    // the positions 1 to 23 with a value ("n=value"), and those not given ("n~"); an empty value is left out
    const auto positions = [](const std::optional<ReportRequest>& r) {
        if (!r) return QStringLiteral("none");
        expectDeclared("KNTQ0920", r);
        QStringList given(23), out{r->reportId};
        // Kept apart from the values, because a position sent empty and one not sent at all are
        // different things: the first is left out of the line, the second is written with a "~".
        QList<bool> set(23, false);
        for (const auto& [pos, value] : r->parameters) {
            EXPECT_TRUE(pos >= 1 && pos <= 23) << pos;
            // Guards the two lists below: a position outside 1 to 23 has been reported by the line
            // before and must not be used as an index.
            if (pos < 1 || pos > 23) continue;
            given[pos - 1] = value;
            set[pos - 1] = true;
        }
        for (int i = 0; i < 23; ++i)
            if (!set[i]) out << QString::number(i + 1) + '~';
            else if (!given[i].isEmpty()) out << QString::number(i + 1) + '=' + given[i];
        return out.join(QLatin1Char(' '));
    };
    // The order matters, since each choice fills the list the next one picks from: customer,
    // headquarters, division, team.
    const auto organisation = [s] {
        enter(s->txtCust_NAME, "Alpha");
        pick(s->cboDEPT_NAME, "니트본부");
        pick(s->cboPART_NAME, "수출사업부");
        pick(s->CBOCUST_TEAM, "1팀");
    };
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* expected;
    };
    const Case cases[] = {
        {"the defaults", [] {}, "KNTQ08H_8_CHK_COM 1=2008/03/14 2=3 3=1 8=1 17=1 21=0"},
        {"실물재고 per customer: the differences' file, 21 to 23 not given",
         [s] { s->Opt_SORT[3]->setValue(true); }, "KNTQ08H_8_DIFF_COM 1=2008/03/14 2=3 3=1 8=1 17=1 21~ 22~ 23~"},
        {"a customer's name without a style; its code sent",
         [s] { enter(s->txtCust_NAME, "Alpha"); }, "KNTQ08H_8_CHK_COM_CUST 1=2008/03/14 2=3 3=1 4=0001 8=1 17=1 21=0"},
        {"customer and style, per warehouse",
         [s] {
             // The typed name looks up the code for position 4, and name and style together bring
             // the D file. The style's own text is not sent as a position; what goes into position
             // 5 is the number P1. Grouping 1 is sent as 2 in position 8.
             enter(s->txtCust_NAME, "Alpha");
             s->TXTSTYLE_NO->setText(" S-1 ");
             s->TXTPO_NO->setText("P1");
             s->Opt_SORT_1[1]->setValue(true);
         },
         "KNTQ08H_8_CHK_CG_D 1=2008/03/14 2=3 3=1 4=0001 5=P1 8=2 17=1 21=0"},
        {"영업팀별 without a team: per customer with its variant, 8 empty",
         [s] {
             enter(s->txtCust_NAME, "Alpha");
             // No team is chosen, so the file falls back to the one per customer. Position 8 is
             // nevertheless empty, as it follows the option and not the file.
             s->Opt_SORT_1[2]->setValue(true);
         },
         "KNTQ08H_8_CHK_COM_CUST 1=2008/03/14 2=3 3=1 4=0001 17=1 21=0"},
        {"영업팀별 with a team and 사종: the team's file, 16 still 1",
         [s] {
             // The TM file has no SJ variant, so the ticked yarn kind does not change the name but
             // still goes out as 1 in position 16. The ticked KNTQ08H_8_SALE box is what empties
             // position 17, which is 1 in the other rows.
             s->Opt_SORT_1[2]->setValue(true);
             pick(s->cboTEAM_NAME, "영업1팀");
             s->chkSAJONG->setValue(1);
             s->chkKNTQ08H_8_SALE->setValue(1);
         },
         "KNTQ08H_8_CHK_TM 1=2008/03/14 2=3 3=1 16=1 18=2021 21=0"},
        {"차이현황 with a team and 사종",
         [s] {
             // Option 1 leads to the DIFF files, for which positions 21 to 23 are not sent at all.
             // The KNTQ08H_8_SALE box is not ticked here, so position 17 is 1 again.
             s->Opt_SORT[1]->setValue(true);
             s->Opt_SORT_1[2]->setValue(true);
             pick(s->cboTEAM_NAME, "영업1팀");
             s->chkSAJONG->setValue(1);
         },
         "KNTQ08H_8_DIFF_TM 1=2008/03/14 2=3 3=1 16=1 17=1 18=2021 21~ 22~ 23~"},
        {"the third level entry, the division and team codes in three digits",
         [s, organisation] {
             organisation();
             // Position 21 is the list's index plus one: index 2 gives 3, and no choice, index -1,
             // gives 0. The division 4 and the team 12 are written with three digits, as the
             // tables hold them.
             s->CBOGUBUN_LIST->setListIndex(2);
         },
         "KNTQ08H_8_CHK_COM_CUST 1=2008/03/14 2=3 3=1 4=0001 8=1 17=1 21=3 22=004 23=012"},
        {"the division's all entry empties both codes",
         [s, organisation] {
             organisation();
             // A team had been chosen under the division, yet position 23 goes out empty along
             // with 22: a team has no meaning once its division is no longer named.
             s->cboPART_NAME->setListIndex(0);
         },
         "KNTQ08H_8_CHK_COM_CUST 1=2008/03/14 2=3 3=1 4=0001 8=1 17=1 21=0"},
        {"전체 work kind and progress: 3 and 7 empty",
         [s] {
             s->OPTA->setValue(true);
             s->OPT1->setValue(true);
         },
         "KNTQ08H_8_CHK_COM 1=2008/03/14 2=3 8=1 17=1 21=0"},
        {"the conditions 9 to 15, 19 and 20 trimmed",
         [s] {
             pick(s->CBOCG_NAME, "원사창고");
             s->TxtIPGO_COM->setText(" 0101 ");
             s->TXTLOT_NO1->setText(" L-7 ");
             pick(s->CBOYNAME, "선염");
             // Sets the hidden codes directly, so the row tests what is sent and not the lookups
             // that usually fill them.
             s->txtYARN_GROUP_CODE->setText("C");
             s->txtTHICK_CODE->setText("30");
             s->TXTCOLOR->setText(" RED ");
             s->TXTBUY_CODE->setText("B1");
             s->TXTDIV_CODE->setText("D1");
         },
         "KNTQ08H_8_CHK_COM 1=2008/03/14 2=3 3=1 8=1 9=01 10=0101 11=L-7 12=2 13=C 14=30 15=RED 17=1 19=B1 20=D1 21=0"},
        {"empty date: refused", [s] { s->DATNOWDate->setText({}); }, "none"},
        {"기간별 answered No: refused", [s] { s->Opt_Term->setValue(true); }, "none"},
    };
    for (const Case& c : cases) {
        s->Data_Insert();
        // Put back by hand after the reset, so that each row starts from the first view, the first
        // grouping, no ticked box and no detail level. The -1 below is why position 21 is 0 in
        // most rows.
        s->Opt_SORT[0]->setValue(true);
        s->Opt_SORT_1[0]->setValue(true);
        s->chkSAJONG->setValue(0);
        s->chkKNTQ08H_8_SALE->setValue(0);
        s->CBOGUBUN_LIST->setListIndex(-1);
        c.set();
        if (s->Opt_Term->Value()) dialogs.answerMessage(platform::ID_NO);
        EXPECT_EQ(positions(s->fnYarnStockRequest()), QString::fromUtf8(c.expected)) << c.what;
    }
    // Tells the two refusals apart: "none" alone would also fit a refusal for a missing date.
    EXPECT_EQ(dialogs.shown().back().title, "조회조건 확인") << "the last refusal asked first";

    // the six formulas: the heading of the day, the reporter, the sheet kind and three texts
    s->Data_Insert();
    // View 2 gives the sheet kind 1, which is seen in JOB_GUBUN below.
    s->Opt_SORT[2]->setValue(true);
    s->TXTSTYLE_NO->setText(" O'K ");
    pick(s->cboTEAM_NAME, "영업1팀");
    const auto r = s->fnYarnStockRequest();
    ASSERT_TRUE(r);
    QStringList formulas;
    for (const auto& [name, text] : r->formulas) formulas << name + '=' + text;
    // The formulas are compared with their order. CUSTTEAM is present although it is empty, and
    // the quote in the style is doubled as in the requirement logs.
    EXPECT_EQ(formulas.join(' '), "TODAY='기준일 : 2008년 03월 14일' USER='보고자 : 홍길동' JOB_GUBUN='1' STYLE='O''K' CUSTTEAM='' TEAMNAME='영업1팀'");
}

// The yarn kind is the lead of the three: it is looked up by customer, style and dyeing class,
// while the count and the mix ratio need a kind and are looked up under it.
TEST_F(Kntq0920, TheYarnKindCountAndMixRatioLookUps)
{
    // Y1 and Y2 share the kind COTTON but differ in class, count and ratio, so the class can be
    // seen to narrow each finder. Customer 0001 has Y3 through S1 and Y1 through R1, and no row at
    // all for the kind O'K.
    const char* const yarns[] = {
        "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK, MIX_RATIO) VALUES "
        "('Y1', '1', 'CM 30', 'COTTON', '30', '100'), ('Y2', '2', 'CM 40 T', 'COTTON', '40', '60/40'), "
        "('Y3', '1', 'PE 30', 'POLY', '30', '100'), ('Y4', '1', 'OK 20', 'O''K', '20', '50/50')",
        // S1 a style of 0001, R1 the number of a representative style of 0001
        "INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('S1', '0001', 'Y3'), ('R1', '0001', 'Y1')",
    };
    for (const char* sql : yarns) ASSERT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    P* s = open();
    ASSERT_TRUE(s);
    // the distinct values the last finder offered, in order
    const auto offered = [this] {
        QStringList v;
        // Two yarns of one kind may give two rows, so repeated values are dropped before they are
        // joined. Sorting then makes the result independent of the finder's order.
        for (const QStringList& row : dialogs.shown().back().rows)
            if (!v.contains(row.value(0).trimmed())) v << row.value(0).trimmed();
        v.sort();
        return v.join(',');
    };
    const auto both = [](cText* name, cText* code) { return name->Text() + '/' + code->Text(); };

    // the yarn kinds' finder by customer, style and dyeing class
    struct Finder {
        const char* what;
        const char* customer;
        const char* po;
        bool representative;
        const char* grade;
        const char* kinds;
    };
    // "선염" is class 2, which just Y2 has, so COTTON alone is left. "R/W" is class 1, held by both
    // of the customer's yarns, so nothing drops out.
    const Finder finders[] = {
        {"no customer, no style: every kind", "", "", false, "", "COTTON,O'K,POLY"},
        {"no customer, no style: narrowed by the class only", "", "", false, "선염", "COTTON"},
        {"the customer's yarns", "0001", "", false, "", "COTTON,POLY"},
        {"the style's yarns", "", "S1", false, "", "POLY"},
        {"the representative's own number", "0001", "R1", true, "", "COTTON"},
        {"customer and class", "0001", "", false, "R/W", "COTTON,POLY"},
    };
    for (const Finder& f : finders) {
        s->Data_Insert();
        s->TxtCust_CODE->setText(QString::fromUtf8(f.customer));
        s->TXTPO_NO->setText(QString::fromUtf8(f.po));
        // Set for each row, ticked or not, after the style number, so the finder meets the row's
        // own combination.
        s->CHK_UNION->setValue(f.representative ? 1 : 0);
        if (*f.grade) pick(s->CBOYNAME, QString::fromUtf8(f.grade));
        dialogs.answerFinder(std::nullopt);
        s->txtYARN_GROUP_NAME->FindRequest();
        EXPECT_EQ(dialogs.shown().back().title, "사종 찾기") << f.what;
        EXPECT_EQ(offered(), QString::fromUtf8(f.kinds)) << f.what;
    }

    // Enter: the whole value without a finder fills both boxes; a beginning opens the finder on it;
    // a quote is the value's own
    s->Data_Insert();
    int before = boxes();
    enter(s->txtYARN_GROUP_NAME, "POLY");
    // No box at all has opened: the whole value was recognised without the finder. For a yarn kind
    // the value is its own code, so both boxes hold the same text.
    EXPECT_EQ(boxes(), before);
    EXPECT_EQ(both(s->txtYARN_GROUP_NAME, s->txtYARN_GROUP_CODE), "POLY/POLY");
    enter(s->txtYARN_GROUP_NAME, "O'K");
    EXPECT_EQ(both(s->txtYARN_GROUP_NAME, s->txtYARN_GROUP_CODE), "O'K/O'K");
    dialogs.answerFinderByCode(QStringLiteral("COTTON"));
    enter(s->txtYARN_GROUP_NAME, "CO");
    EXPECT_EQ(offered(), "COTTON");
    EXPECT_EQ(both(s->txtYARN_GROUP_NAME, s->txtYARN_GROUP_CODE), "COTTON/COTTON");

    // the count and the ratio refuse every key and the finder until a yarn kind stands
    struct Refusal {
        const char* what;
        std::function<void(cText*)> act;
        bool message;
    };
    // Each way of reaching a lookup is tried, including an ordinary letter, because the refusal
    // comes at the key and not at the search. Leaving the box is the exception: a message there
    // would stop a user who is just passing through.
    const Refusal refusals[] = {
        {"a letter", [](cText* b) { int k = 'A'; b->KeyDown(k, 0); }, true},
        {"F9", [](cText* b) { int k = vbKeyF9; b->KeyDown(k, 0); }, true},
        {"Enter", [](cText* b) { int k = vbKeyReturn; b->KeyDown(k, 0); }, true},
        {"the find button", [](cText* b) { b->FindRequest(); }, true},
        {"leaving: silent, nothing changed", [](cText* b) { b->LostFocus(); }, false},
    };
    for (const auto& [name, code] : {std::pair{s->txtTHICK_NAME, s->txtTHICK_CODE}, std::pair{s->txtYARN_RATIO, s->txtYARN_RATIO1}}) {
        for (const Refusal& r : refusals) {
            // The reset takes away the yarn kind, which is the condition under test. The two boxes
            // are then filled so that emptying them can be seen.
            s->Data_Insert();
            name->setText(QStringLiteral("30"));
            code->setText(QStringLiteral("30"));
            before = boxes();
            r.act(name);
            if (r.message) {
                EXPECT_EQ(lastBox(), "사종 누락: 사종을 선택하여주십시오.     ") << r.what;
                EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK | platform::MB_INFORMATION) << r.what;
                EXPECT_EQ(both(name, code), "/") << r.what;
            } else {
                EXPECT_EQ(boxes(), before) << r.what;
                EXPECT_EQ(both(name, code), "30/30") << r.what;
            }
        }
    }

    // under a kind: the count's finder ignores customer and style, follows the class
    s->Data_Insert();
    enter(s->txtYARN_GROUP_NAME, "COTTON");
    // Neither setting fits COTTON: customer 0003 has no yarns and S1 has a POLY one. If either
    // took part in the count's search, the finder would be empty instead of offering 30 and 40.
    s->TxtCust_CODE->setText(QStringLiteral("0003"));
    s->TXTPO_NO->setText(QStringLiteral("S1"));
    dialogs.answerFinder(std::nullopt);
    s->txtTHICK_NAME->FindRequest();
    EXPECT_EQ(dialogs.shown().back().title, "번수 찾기 ");
    EXPECT_EQ(offered(), "30,40");
    pick(s->CBOYNAME, "R/W");
    dialogs.answerFinder(std::nullopt);
    s->txtYARN_RATIO->FindRequest();
    EXPECT_EQ(dialogs.shown().back().title, "혼합율 찾기");
    // Under "R/W" the class is 1, which leaves Y1 of the two COTTON yarns, and so the ratio 100
    // without 60/40.
    EXPECT_EQ(offered(), "100");
    enter(s->txtTHICK_NAME, "30");
    EXPECT_EQ(both(s->txtTHICK_NAME, s->txtTHICK_CODE), "30/30");
    // an emptied count left without Enter keeps its code; Enter on the empty box empties it
    s->txtTHICK_NAME->setText({});
    s->txtTHICK_NAME->LostFocus();
    // The hidden code stays behind because the text was emptied by the program, without the user's
    // edit signal, and leaving the box does not look it up again. Enter on the empty box does.
    EXPECT_EQ(both(s->txtTHICK_NAME, s->txtTHICK_CODE), "/30");
    enter(s->txtTHICK_NAME, "");
    EXPECT_EQ(both(s->txtTHICK_NAME, s->txtTHICK_CODE), "/");
    // a beginning of the ratio: the finder of the ratios that start with it, under the kind and class
    dialogs.answerFinderByCode(QStringLiteral("100"));
    enter(s->txtYARN_RATIO, "1");
    EXPECT_EQ(dialogs.shown().back().title, "혼합율 찾기");
    EXPECT_EQ(both(s->txtYARN_RATIO, s->txtYARN_RATIO1), "100/100");
    // a changed kind leaves the chosen ratio in place
    enter(s->txtYARN_GROUP_NAME, "POLY");
    // POLY happens to have this ratio too, but nothing was checked: the ratio is simply not
    // touched when the kind changes.
    EXPECT_EQ(both(s->txtYARN_RATIO, s->txtYARN_RATIO1), "100/100");
}

// Covers the lookups that depend on another control: the block on the warehouse, the style on the
// customer and two check boxes, the yarn on customer and style, and the lot on the period.
TEST_F(Kntq0920, TheBlockStyleYarnReceiptAndLotLookUps)
{
    // Q2 is closed, Q9 belongs to another customer and QR is the one representative style. P1 and
    // P2 are the same yarn and machine on two following days, so just the date can tell their lots
    // apart.
    const char* const setup[] = {
        "INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, USE_YN) VALUES ('03', '부자재창고', 'Y')",
        "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'A01', 'A-1'), ('01', 'A02', 'A-2'), ('03', 'C01', 'C-1')",
        "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0009', 'Q1', 'ALPHA-01', 'N'), ('0009', 'Q2', 'ALPHA-02', 'Y'), "
        "('0009', 'QR', 'BETA-R', 'N'), ('0008', 'Q9', 'ALPHA-09', 'N')",
        "INSERT INTO MK_MSTYLE (COM_CODE, MPO_NO, USE_YN) VALUES ('0009', 'QR', 'Y')",
        "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME) VALUES ('Y1', '1', 'CM 30', 'COTTON'), "
        "('Y3', '1', 'PE 30', 'POLY'), ('Y5', '1', 'PE_40', 'POLY')",
        "INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('Q1', '0009', 'Y3'), ('Q1', '0009', 'Y5'), ('Q2', '0009', 'Y1')",
        "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE) VALUES "
        "('P1', '2008/03/14', 'Q1', '0009', 'M1', 'Y3', 'L-1', '01', 'A01'), ('P2', '2008/03/13', 'Q1', '0009', 'M1', 'Y3', 'L-2', '01', 'A01')",
    };
    for (const char* sql : setup) ASSERT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    P* s = open();
    ASSERT_TRUE(s);
    const auto both = [](cText* name, cText* code) { return name->Text() + '/' + code->Text(); };
    // the first column of the last finder's rows, its title and its two widths
    const auto finder = [this] {
        // Reads the last dialog shown, so it has to be called right after the lookup it describes.
        // The two widths are included because the same search opens with different ones by key and
        // by button.
        const platform::ShownDialog& d = dialogs.shown().back();
        QStringList v;
        for (const QStringList& row : d.rows) v << row.value(0).trimmed();
        v.sort();
        return d.title + '|' + v.join(',') + '|' + QString::number(d.columns.value(0).width) + '/' + QString::number(d.columns.value(1).width);
    };
    const auto key = [](cText* box, int k) { box->KeyDown(k, 0); };

    // the block: any key and the finder without a warehouse refused; leaving silent
    for (int k : {int(vbKeyTab), int('A'), int(vbKeyF9), int(vbKeyReturn)}) {
        s->Data_Insert();
        s->TXTBL_NAME->setText(QStringLiteral("A-1"));
        // The boxes are filled without a warehouse so that the refusal has something to empty.
        // Even the Tab key is refused here, before the focus can leave.
        s->TXTBL_CODE->setText(QStringLiteral("A01"));
        key(s->TXTBL_NAME, k);
        EXPECT_EQ(lastBox(), "창고 누락: 창고를 선택하십시오     ") << k;
        EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK | platform::MB_INFORMATION);
        EXPECT_EQ(both(s->TXTBL_NAME, s->TXTBL_CODE), "/") << k;
    }
    s->TXTBL_NAME->setText(QStringLiteral("A-1"));
    int before = boxes();
    s->TXTBL_NAME->LostFocus();
    // The name typed in stays without a message, unlike at a key press: leaving the box with no
    // warehouse chosen does nothing.
    EXPECT_EQ(boxes(), before) << "leaving without a warehouse";
    pick(s->CBOCG_NAME, "원사창고");
    // The exact name within the chosen warehouse needs no finder. C-1 below exists too, but in
    // warehouse 03, so the finder for 01 opens without rows and closing it empties both boxes.
    enter(s->TXTBL_NAME, "A-2");
    EXPECT_EQ(both(s->TXTBL_NAME, s->TXTBL_CODE), "A-2/A02");
    dialogs.answerFinder(std::nullopt);
    enter(s->TXTBL_NAME, "C-1");
    EXPECT_EQ(finder(), "블럭 찾기 ||9/27") << "a block of another warehouse: none of this one's begins so";
    EXPECT_EQ(both(s->TXTBL_NAME, s->TXTBL_CODE), "/");

    // the style: the mode and "전체" read at each event; F9 9/27, Enter 10/30 on a middle part
    struct Style {
        const char* what;
        const char* customer;
        bool all, representative;
        bool enterPath;
        const char* typed;
        const char* expected;
    };
    // The finder shows the style's number, while the typed part is looked for in the style's name:
    // PHA is in the middle of ALPHA-01 and ALPHA-02, which are Q1 and Q2. Q9 matches as well but
    // belongs to customer 0008.
    const Style styles[] = {
        {"no customer: an empty finder", "", true, false, false, "", "STYLE 코드 찾기||9/27"},
        {"open styles only", "0009", false, false, false, "", "STYLE 코드 찾기|Q1,QR|9/27"},
        {"전체: the closed one too", "0009", true, false, false, "", "STYLE 코드 찾기|Q1,Q2,QR|9/27"},
        {"a middle part on Enter", "0009", true, false, true, "PHA", "STYLE 코드 찾기|Q1,Q2|10/30"},
        {"대표: the representative styles", "0009", false, true, false, "", "대표 STYLE 코드 찾기|QR|9/27"},
        {"대표 on Enter", "0009", false, true, true, "ET", "대표 STYLE 코드 찾기|QR|10/30"},
    };
    for (const Style& c : styles) {
        s->Data_Insert();
        s->TxtCust_CODE->setText(QString::fromUtf8(c.customer));
        s->chkSTYLE_ALL->setValue(c.all ? 1 : 0);
        s->CHK_UNION->setValue(c.representative ? 1 : 0);
        dialogs.answerFinder(std::nullopt);
        // The two paths are tested apart: Enter searches by the typed part, the button ignores the
        // box's text and lists what the customer has.
        if (c.enterPath) enter(s->TXTSTYLE_NO, QString::fromUtf8(c.typed));
        else s->TXTSTYLE_NO->FindRequest();
        EXPECT_EQ(finder(), QString::fromUtf8(c.expected)) << c.what;
        if (c.enterPath) { EXPECT_EQ(s->TXTSTYLE_NO->Text(), "") << c.what << ": nothing chosen, the box emptied"; }
    }
    // 대표 switched between two look-ups: the chosen key stays
    s->Data_Insert();
    s->TxtCust_CODE->setText(QStringLiteral("0009"));
    dialogs.answerFinderByCode(QStringLiteral("Q1"));
    s->TXTSTYLE_NO->FindRequest();
    EXPECT_EQ(both(s->TXTSTYLE_NO, s->TXTPO_NO), "ALPHA-01/Q1");
    s->CHK_UNION->setValue(1);
    // The representative mode takes effect at the next lookup. Until then the style found in the
    // other mode stays, name and number.
    EXPECT_EQ(s->TXTPO_NO->Text(), "Q1");
    dialogs.answerFinder(std::nullopt);
    s->TXTSTYLE_NO->FindRequest();
    EXPECT_EQ(dialogs.shown().back().title, "대표 STYLE 코드 찾기");
    s->CHK_UNION->setValue(0);

    // the yarn name under the chosen customer and style, its pattern as typed
    s->Data_Insert();
    dialogs.answerFinder(std::nullopt);
    s->txtserlna1->FindRequest();
    EXPECT_EQ(finder(), "원사명 찾기 ||9/27") << "no style chosen";
    s->TxtCust_CODE->setText(QStringLiteral("0009"));
    s->TXTPO_NO->setText(QStringLiteral("Q1"));
    dialogs.answerFinder(std::nullopt);
    // The text is used as the pattern just as it was typed, with nothing added. PE% therefore
    // finds both yarns, while PE alone finds none.
    enter(s->txtserlna1, "PE%");
    EXPECT_EQ(finder(), "원사명 찾기|Y3,Y5|9/27") << "the user's own %";
    dialogs.answerFinder(std::nullopt);
    // The underscore stands for any one character, so the pattern asks for a 4 in fourth place:
    // PE_40 has it, PE 30 has a 3 there.
    enter(s->txtserlna1, "PE_4%");
    EXPECT_EQ(finder(), "원사명 찾기|Y5|9/27") << "the user's own _";
    dialogs.answerFinder(std::nullopt);
    enter(s->txtserlna1, "PE");
    EXPECT_EQ(finder(), "원사명 찾기||9/27") << "no wildcard, no exact name: an empty finder";
    EXPECT_EQ(both(s->txtserlna1, s->txtserlna), "/");
    enter(s->txtserlna1, "PE 30");
    EXPECT_EQ(both(s->txtserlna1, s->txtserlna), "PE 30/Y3");
    s->txtserlna1->setText({});
    EXPECT_EQ(s->txtserlna->Text(), "") << "a deleted name empties the code at once";

    // the receipt source among receipt sources and spinners
    dialogs.answerFinder(std::nullopt);
    s->txtIPGO_NAME->FindRequest();
    // 0101 was seeded as a spinner and not as a receipt source, so finding it shows that both
    // groups are searched.
    EXPECT_TRUE(finder().contains(QStringLiteral("0101"))) << finder().toStdString();
    EXPECT_FALSE(finder().contains(QStringLiteral("0102"))) << "not trading";
    enter(s->txtIPGO_NAME, "대한방적");
    EXPECT_EQ(both(s->txtIPGO_NAME, s->TxtIPGO_COM), "대한방적/0101");
    dialogs.answerFinderByCode(QStringLiteral("0101"));
    enter(s->txtIPGO_NAME, "대한");
    EXPECT_EQ(finder(), "입고처 찾기|0101|9/27");
    EXPECT_EQ(both(s->txtIPGO_NAME, s->TxtIPGO_COM), "대한방적/0101");

    // the lot as free text: the condition lags one key until the box is left
    s->Data_Insert();
    EXPECT_FALSE(s->TXTLOT_NO->isdicbtn());
    s->TXTLOT_NO->setText(QStringLiteral("L-"));
    // The key event comes before the character reaches the box, so the condition takes the text as
    // it stood, "L-". Setting "L-9" afterwards plays the part of the character arriving, and
    // leaving the box brings the condition up to date.
    key(s->TXTLOT_NO, '9');
    s->TXTLOT_NO->setText(QStringLiteral("L-9"));
    EXPECT_EQ(s->TXTLOT_NO1->Text(), "L-");
    s->TXTLOT_NO->LostFocus();
    EXPECT_EQ(s->TXTLOT_NO1->Text(), "L-9");
    // "투입기준" either way empties both and switches the finder button
    s->chkTUIP_LOT->setValue(1);
    // With the box ticked, the lot is no longer free text but a value to be looked up, which is
    // why it gets the finder button and loses what was typed.
    EXPECT_TRUE(s->TXTLOT_NO->isdicbtn());
    EXPECT_EQ(both(s->TXTLOT_NO, s->TXTLOT_NO1), "/");
    // the lots issued on the day (or in the period, both ends in), of the customer and style
    struct Lot {
        const char* what;
        bool term;
        const char* from;
        const char* customer;
        const char* typed;
        const char* expected;
    };
    // L-1 was issued on the 14th and L-2 on the 13th. By day, just the 14th counts and L-2 is
    // refused; from the 13th to the 14th it is accepted, so the first day belongs to the period.
    const Lot lots[] = {
        {"issued that day", false, "2008/03/14", "", "L-1", "L-1/L-1"},
        {"issued another day: refused", false, "2008/03/14", "", "L-2", "/"},
        {"a period from the day before", true, "2008/03/13", "", "L-2", "L-2/L-2"},
        {"another customer's: refused", false, "2008/03/14", "0008", "L-1", "/"},
    };
    for (const Lot& c : lots) {
        s->Data_Insert();
        // Ticked before the lot is typed, because switching it empties both lot boxes. The period
        // is likewise chosen before the dates are set.
        s->chkTUIP_LOT->setValue(1);
        if (c.term) s->Opt_Term->setValue(true);
        s->DATNOWDate->setText(QString::fromUtf8(c.from));
        s->DATNOWDate2->setText(QStringLiteral("2008/03/14"));
        s->TxtCust_CODE->setText(QString::fromUtf8(c.customer));
        // A lot that is not found opens the finder, which needs an answer; a lot that is found
        // opens none, and an answer queued for it would be left over.
        if (QString::fromUtf8(c.expected) == QLatin1String("/")) dialogs.answerFinder(std::nullopt);
        s->TXTLOT_NO->setText(QString::fromUtf8(c.typed));
        key(s->TXTLOT_NO, vbKeyReturn);
        EXPECT_EQ(both(s->TXTLOT_NO, s->TXTLOT_NO1), QString::fromUtf8(c.expected)) << c.what;
        if (QString::fromUtf8(c.expected) == QLatin1String("/")) { EXPECT_EQ(dialogs.shown().back().columns.value(0).caption, "LOT ") << c.what; }
    }
    s->chkTUIP_LOT->setValue(0);
    // Switching back clears the lot in the same way, so a looked-up lot cannot remain as free
    // text.
    EXPECT_EQ(both(s->TXTLOT_NO, s->TXTLOT_NO1), "/");
    EXPECT_FALSE(s->TXTLOT_NO->isdicbtn());
    s->Opt_DAY->setValue(true);
}

} // namespace

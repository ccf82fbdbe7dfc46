// The summary panel of receipts and disbursements: its lists, defaults and reset, the rights, the
// condition functions, the grouping-level rule of the detail boxes, the look-ups with the
// customer's organisation lists, and the scope run of the yarn receipt and input buttons.
#include <functional>

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QTemporaryDir>
#include <QUrl>

#include "app/printing/report_view.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "../panel_bands.h"
#include "reports/panel_test.h"
#include "platform/registry.h"
#include "platform/scoped_env.h"
#include "platform/settings.h"
#include "reports/summary/KNTQ08248.h"

namespace kntq08248_test {

using namespace financetest;

// Drives the summary panel of receipts and disbursements through its controls and compares what it
// leaves in them, the boxes it shows and the print requests it builds. The tests share a fixture
// that seeds customers, their organisation units, buyers and styles, and opens the panel as a
// fixed user. Most tables of cases run on one open panel, so a row either resets it first or
// relies on what the row above left. Answers to dialogs are queued before the action that opens
// them. The final test clicks real print buttons and looks at the use log.
QString u8(const char* s) { return QString::fromUtf8(s); }

// Opens the panel with chosen rights over seeded look-up tables, and offers short readers for the
// last finder shown and for a request as text.
class Kntq08248 : public PanelTest {
public:
    using P = KNTQ08248;
    Kntq08248()
    {
        // Several rows are there to be left out or to strain a look-up. 관리팀, 생산팀 and the factory
        // 외주 must not reach their lists, and Alpha Old must not reach the finder. Two customers
        // share the name Alpine, some names carry outer blanks that the lists trim, and others
        // hold a quote, which breaks any SQL that does not double it.
        execAll({
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'O''Neil Knit', 'Y', 'Y'), ('0003', 'Alpine', 'Y', 'Y'), "
            "('0004', 'Alpha Old', 'Y', 'N'), ('0005', 'Alpine', 'Y', 'Y')",
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0001', '007', '니트본부'), ('0001', '005', '가먼트본부'), "
            "('0003', '001', '알파인본부')",
            "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0001', '007', '004', '수출사업부')",
            "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0001', '007', '004', '012', '1팀')",
            "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '관리팀', '2'), ('3011', '생산팀', '3')",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('HTX02', ' 양면 ', 2), ('HTX01', '싱글', 1)",
            "INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, INSIDE_BIT) VALUES ('F2', '편직2과  ', 'Y'), ('F1', '편직1과', 'Y'), ('F9', '외주', 'N')",
            "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE'), ('B2', 'NIKE KIDS'), ('B3', 'O''BRIEN')",
            "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', 'D1', 'RUN'), ('B2', 'D2', 'RUN KIDS')",
            "UPDATE MK_JSTYLE SET IS_OVER = 'N'",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', 'S2', 'HD26-2322', 'N'), ('0001', 'S3', 'XHD26-9', 'Y'), "
            "('0001', 'M1', 'UNI-26', 'N')",
            "INSERT INTO MK_MSTYLE (COM_CODE, MPO_NO, USE_YN) VALUES ('0001', 'M1', 'Y')",
        });
        platform::Settings::setOverride(QStringLiteral("system/superuser"), QStringLiteral("ADMIN"));
        gsUserName = QStringLiteral("홍길동");
    }
    // The setting overrides are static and would otherwise carry over into the next test.
    ~Kntq08248() override { platform::Settings::clearOverrides(); }
    // Rights of nullptr stand for a user without any; the panel is then refused and the result is
    // null, so callers check the pointer before using it.
    P* open(const char* rights = "1111")
    {
        gsUserCode = QStringLiteral("K7");
        return opened<P>("KNTQ08248", rights);
    }
    // Reads the latest dialog of any kind, so it must be called right after the finder is expected
    // and never before a dialog has been shown.
    QString finderTitle() const { return dialogs.shown().back().title; }
    // Counts the rows the latest dialog offered, under the same condition as the title above.
    int finderRows() const { return int(dialogs.shown().back().rows.size()); }
    // Shows the title formula first and the customer name second; the expected texts of the scope
    // runs quote them in that order.
    static QString shown(const std::optional<ReportRequest>& r) { return requestShown(r, {"TT_NAME", "COM_NAME"}); }
};

TEST_F(Kntq08248, ListsDefaultsAndTheReset)
{
    // The stages below share one panel: the choices made while the lists are checked are the ones
    // the reset at the end must keep.
    P* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Caption(), u8("종합관리 - 수불관리"));
    // the empty row united with the table's rows, each list's code twin at the same index
    EXPECT_EQ(entries(s->cboTEAM_NAME), QStringList({"=0", "영업1팀=0"}));
    EXPECT_EQ(entries(s->CBOTG_NAME), QStringList({"=0", "싱글=0", "양면=0"}));
    EXPECT_EQ(entries(s->CBOTEAM_NAME1), QStringList({"=0", "편직1과=0", "편직2과=0"}));
    EXPECT_EQ(entries(s->CBOGUBUN_LIST), QStringList({"거래처=0", "업체=0", "사업본부=0", "사업부=0", "팀=0", "S/#세부=0"}));
    struct Pick {
        ComboBox *name, *code;
        const char* text;
        const char* expected;
    };
    // The second row goes back to the empty entry, which must empty the code as well and not leave
    // the 2 of 선염 behind.
    const Pick picks[] = {
        {s->CBOYNAME, s->CBOYCODE, "선염", "2"},
        {s->CBOYNAME, s->CBOYCODE, "", ""},
        {s->CBOTG_NAME, s->CBOTG_CODE, "양면", "HTX02"},
        {s->cboTEAM_NAME, s->cboTEAM_CODE, "영업1팀", "2021"},
        {s->CBOTEAM_NAME1, s->CBOTEAM_CODE1, "편직2과", "F2"},
    };
    for (const Pick& p : picks) {
        pick(p.name, u8(p.text));
        EXPECT_EQ(p.code->Text(), p.expected) << p.text;
    }
    s->CBOTG_CODE->setListIndex(1);
    EXPECT_EQ(s->CBOTG_NAME->Text(), u8("싱글")) << "the item class's code list leads its name too";
    // never shown: the code twins, the end of the period, the own/subcontract group
    for (QWidget* w : std::initializer_list<QWidget*>{s->TxtCust_CODE, s->TXTPO_NO, s->TXTBUY_CODE, s->TXTDIV_CODE, s->cboTEAM_CODE, s->CBOTG_CODE,
                                                      s->CBOYCODE, s->CBOTEAM_CODE1, s->DATNOWDate2, s->Lbl_Term, s->OPTALL})
        EXPECT_FALSE(w->isVisibleTo(s)) << w->objectName().toStdString();
    // The month choice can never be taken, which leaves the single day and the period.
    EXPECT_FALSE(s->Opt_MON->isEnabled());
    EXPECT_TRUE(s->Opt_DAY->Value() && s->OPTR->Value() && s->OPT1->Value() && s->OPTALL->Value());
    // Both dates are read as one string, so the hidden end of the period must hold the same day as
    // its start.
    EXPECT_EQ(s->DATNOWDate->Text() + s->DATNOWDate2->Text(), "2008/03/142008/03/14");
    EXPECT_EQ(s->CBOGUBUN_LIST->ListIndex(), 5);
    // the report rows' design state
    EXPECT_TRUE(s->optKNTQ08C4_4[0]->Value() && s->optKNTQ08C4_5[0]->Value() && s->optKNTQ08C4_26[1]->Value() && s->optKNTQ08B_3[0]->Value()
                && s->btnKNTI0115_4_Opt_Gubn1[1]->Value() && s->Opt_hoki_amt->Value());
    EXPECT_TRUE(s->chkKNTQ08C4_1[0]->Value() && s->chkKNTQ08C4_1[1]->Value() && s->chkKNTQ0304_CHUL[1]->Value());
    EXPECT_TRUE(s->chkKNTQ08C4_1_SEBU->isEnabled()) << "the level's rule at load: 업체별 at S/#세부";
    EXPECT_EQ(s->btnKNTQ08C4_26->Caption(), u8("일 입금 청구 현황 "));
    // resized: the bands 270 twips narrower than the main panel, the report area down to 135 above its bottom
    for (QSize size : {QSize(1300, 900), QSize(1600, 1000)}) {
        const std::string at = fnExpectPanelBandsAt(s, s->xPanel1, {s->SSPanel2, s->SSPanel10, s->SSPanel1}, size);
        using controls::twipsHeight, controls::twipsTop;
        // The report area must reach from its own top to 135 twips above the main panel's bottom.
        // The tolerance of 15 twips is one pixel at 96 dpi.
        EXPECT_NEAR(twipsHeight(s->SSPanel1), twipsHeight(s->xPanel1) - twipsTop(s->SSPanel1) - 135, 15) << at;
    }

    // "기간별" shows the end; F3 while it is chosen: back to the day, the conditions emptied, the
    // level, item class, department, CHK_UNION and the report options kept
    s->Opt_Term->setValue(true);
    EXPECT_TRUE(s->DATNOWDate2->isVisibleTo(s) && s->Lbl_Term->isVisibleTo(s));
    // From here each condition gets a value that differs from its default, so that the checks
    // after the reset cannot pass on a field that was never touched.
    s->DATNOWDate->setText("2009/01/02");
    s->txtCust_NAME->setText("Alpha");
    s->TxtCust_CODE->setText("0001");
    s->TXTSTYLE_NO->setText("X");
    s->TXTPO_NO->setText("S1");
    s->TXTBUY_NAME->setText("NIKE");
    s->TXTDIV_CODE->setText("D1");
    s->Check1->setValue(1);
    s->CHK_UNION->setValue(1);
    s->OPTS->setValue(true);
    s->OPT2->setValue(true);
    s->CBOGUBUN_LIST->setListIndex(2);
    s->optKNTQ08C4_4[1]->setValue(true);
    // The reset is called directly; the rights test shows that F3 leads to it.
    s->Data_Insert();
    EXPECT_TRUE(s->Opt_DAY->Value());
    EXPECT_FALSE(s->DATNOWDate2->isVisibleTo(s) || s->Lbl_Term->isVisibleTo(s));
    EXPECT_EQ(s->DATNOWDate->Text(), "2008/03/14");
    EXPECT_EQ(s->txtCust_NAME->Text() + s->TxtCust_CODE->Text() + s->TXTSTYLE_NO->Text() + s->TXTPO_NO->Text() + s->TXTBUY_NAME->Text()
                  + s->TXTDIV_CODE->Text(),
              "");
    EXPECT_EQ(s->Check1->Value(), 0);
    EXPECT_TRUE(s->OPTR->Value() && s->OPT1->Value());
    // An unchosen list has index -1 and none lies below it, so the four add up to -4 only when
    // each of them is unchosen.
    EXPECT_EQ(s->cboTEAM_NAME->ListIndex() + s->cboTEAM_CODE->ListIndex() + s->CBOYNAME->ListIndex() + s->CBOYCODE->ListIndex(), -4);
    EXPECT_EQ(s->CBOGUBUN_LIST->ListIndex(), 2);
    // Index 1 is 싱글, chosen above through the code list.
    EXPECT_EQ(s->CBOTG_NAME->ListIndex(), 1);
    // Index 2 is 편직2과, left by the last of the picks above.
    EXPECT_EQ(s->CBOTEAM_NAME1->ListIndex(), 2);
    EXPECT_EQ(s->CHK_UNION->Value(), 1);
    EXPECT_TRUE(s->optKNTQ08C4_4[1]->Value());
}

// A user without rights is told so and the panel closes; with rights only New and Exit act.
TEST_F(Kntq08248, Rights)
{
    // Tried before the panel is opened with rights; the null result and the message are both
    // needed to show that the refusal came from the rights check.
    EXPECT_EQ(open(nullptr), nullptr) << "refused before it loads";
    EXPECT_EQ(lastBox(), u8("사용권한: 해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요."));

    P* s = open();
    ASSERT_TRUE(s);
    s->Form_Activate();
    // Though all four rights are granted, activation switches on New and Exit alone, as the panel
    // has nothing to save or delete.
    EXPECT_EQ(buttonsOn(), (QList<int>{BTN_INSERT, BTN_EXIT}));
    s->txtCust_NAME->setText("Alpha");
    // The two keys must leave the typed customer alone, since an emptied name would mean that they
    // had run the reset too.
    for (int k : {vbKeyF2, vbKeyF5}) {
        int code = k;
        s->Form_KeyDown(code, 0);
        EXPECT_EQ(s->txtCust_NAME->Text(), "Alpha") << k;
    }
    int f3 = vbKeyF3;
    s->Form_KeyDown(f3, 0);
    EXPECT_EQ(s->txtCust_NAME->Text(), "") << "F3 is New";
}

TEST_F(Kntq08248, TheConditionFunctions)
{
    P* s = open();
    ASSERT_TRUE(s);
    struct Param {
        OptionButton *work, *progress;
        const char *workKind, *progressValue;
    };
    // Each row sets both groups to check two functions at once. The progress options are shifted
    // by one against their values: OPT1 sends an empty value, OPT2 sends 1 and OPT3 sends 2.
    const Param params[] = {
        {s->OPTR, s->OPT2, "1", "1"},
        {s->OPTS, s->OPT3, "2", "2"},
        {s->OPTA, s->OPT1, "", ""},
    };
    for (const Param& p : params) {
        p.work->setValue(true);
        p.progress->setValue(true);
        EXPECT_EQ(s->fnWorkKindParam(), p.workKind);
        EXPECT_EQ(s->fnProgressParam(), p.progressValue);
        // The own/subcontract group is never shown and stays on OPTALL, so this value is 3
        // whatever the other two groups say.
        EXPECT_EQ(s->fnScopeParam(), "3");
    }

    struct Check {
        const char* what;
        const char* date;
        bool term;           // "기간별" chosen before
        int answer;          // the question's answer (0 none asked)
        bool passes;
        const char* box;     // the last box, "" none
        int icon;
    };
    // The date must be a complete day that exists: February 2008 had 29 days, so the 30th is
    // refused, and so is a month without a day. The period rows use a good date, which leaves
    // their outcome to the answer alone.
    const Check checks[] = {
        {"a real day", "2008/03/14", false, 0, true, "", 0},
        {"an empty date", "", false, 0, false, "조회일자 누락: 조회일자를 입력하십시오.     ", platform::MB_EXCLAMATION},
        {"no real day", "2008/02/30", false, 0, false, "조회일자 오류: 조회 일자 입력이 잘못되었습니다.     ", platform::MB_EXCLAMATION},
        {"a month only", "2008/03", false, 0, false, "조회일자 오류: 조회 일자 입력이 잘못되었습니다.     ", platform::MB_EXCLAMATION},
        {"기간별, answered No", "2008/03/14", true, platform::ID_NO, false, "", 0},
        {"기간별, answered Yes", "2008/03/14", true, platform::ID_YES, true, "", 0},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.what);
        s->DATNOWDate->setText(u8(c.date));
        // One of the two is set in each row, because the row before may have left the other
        // chosen, and an answer of Yes switches the choice itself.
        if (c.term) s->Opt_Term->setValue(true);
        else s->Opt_DAY->setValue(true);
        // The answer must be waiting before the check runs, since the question is asked inside it.
        if (c.answer) dialogs.answerMessage(c.answer);
        const int before = boxes();
        EXPECT_EQ(s->fnCheckReportPeriod(1), c.passes);
        if (*c.box) {
            EXPECT_EQ(lastBox(), u8(c.box));
            EXPECT_EQ(dialogs.shown().back().flags & platform::MB_ICON_MASK, c.icon);
        }
        if (c.answer) {
            EXPECT_EQ(dialogs.shown().back().title, u8("조회조건 확인"));
            // Yes gives up the period: the check passes, the single day is chosen again and the
            // end date is hidden. No refuses the run and leaves the period as it was.
            EXPECT_EQ(s->Opt_Term->Value(), c.answer == platform::ID_NO) << "No keeps 기간별";
            EXPECT_EQ(s->DATNOWDate2->isVisibleTo(s), c.answer == platform::ID_NO);
        }
        // Only the plain good date must show nothing at all; the two question rows have no text to
        // compare, but the question itself counts as a box.
        if (!*c.box && !c.answer) { EXPECT_EQ(boxes(), before); }
    }
    // the input check: no icon, the focus to the date
    s->DATNOWDate->setText({});
    EXPECT_FALSE(s->fnCheckReportInput(1));
    EXPECT_EQ(lastBox(), u8("조회일자 누락: 조회일자를 입력하십시오.     "));
    // The text is the one the period check shows for an empty date, but that check adds an
    // exclamation icon; the icon is what tells the two apart.
    EXPECT_EQ(dialogs.shown().back().flags & platform::MB_ICON_MASK, 0);
}

TEST_F(Kntq08248, TheGroupingLevelRuleOfTheDetailBoxes)
{
    P* s = open();
    ASSERT_TRUE(s);
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* level;
        CheckBox* box;
        bool enabled;
        int ticked;
    };
    // The rows build on one another. Under 업체별 a level above S/#세부 locks the box and ticks it, and
    // S/#세부 frees and clears it; under 영업팀별 the level no longer touches it. Each button has a
    // grouping of its own, so 영업팀별 chosen in the third row does not reach the input row after it.
    // For the order intake box the tick also depends on the order kind being 오더수주.
    const Case cases[] = {
        {"팀 with 업체별: off and ticked", [&] {}, "팀", s->chkKNTQ08C4_4_SEBU, false, 1},
        {"back to S/#세부: on and clear", [&] {}, "S/#세부", s->chkKNTQ08C4_4_SEBU, true, 0},
        {"영업팀별 keeps the box", [&] { s->optKNTQ08C4_4[1]->setValue(true); }, "팀", s->chkKNTQ08C4_4_SEBU, true, 0},
        {"the input row alike", [&] {}, "사업부", s->chkKNTQ08C4_5_SEBU, false, 1},
        {"거래처 with 오더수주: ticked", [&] { s->optKNTQ08C4_1[4]->setValue(true); }, "거래처", s->chkKNTQ08C4_1_SEBU, false, 1},
        {"another order kind: clear", [&] { s->optKNTQ08C4_1[0]->setValue(true); }, "업체", s->chkKNTQ08C4_1_SEBU, false, 0},
        {"billing goes by its 업체별, the second", [&] {}, "팀", s->chkKNTQ08C4_26_SEBU, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        // The level is picked after the row's own setting, because changing the level is what runs
        // the rule, and the rule reads the options as they stand then.
        pick(s->CBOGUBUN_LIST, u8(c.level));
        EXPECT_EQ(c.box->isEnabled(), c.enabled);
        EXPECT_EQ(c.box->Value(), c.ticked);
    }
}

TEST_F(Kntq08248, TheCascade)
{
    P* s = open();
    ASSERT_TRUE(s);
    // A row acts on the customer boxes and then states the pair, the headquarters list and the
    // size of the two lists below it.
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* codeAndName; // TxtCust_CODE/txtCust_NAME
        QStringList depts;
        int lower; // the division and team lists' entries
    };
    // The rows form one session at the same panel. Entries are shown with their number: the code
    // 007 becomes 7, and 999 marks the entry for all. The headquarters come by name, so 가먼트본부 with
    // 5 stands before 니트본부 with 7 although it was stored second.
    const Case cases[] = {
        {"the exact name: the code, the headquarters by name, none chosen", [&] { enter(s->txtCust_NAME, "alpha"); }, "0001/Alpha",
         {"사업본부 전체=999", "가먼트본부=5", "니트본부=7"}, 0},
        {"the same customer again keeps its division list",
         [&] {
             // Choosing 니트본부 fills the division list with 사업부 전체 and 수출사업부, hence the 2 expected
             // after the same customer is entered again; the team list is still empty.
             pick(s->cboDEPT01_NAME, u8("니트본부"));
             enter(s->txtCust_NAME, "Alpha");
         },
         "0001/Alpha", {"사업본부 전체=999", "가먼트본부=5", "니트본부=7"}, 2},
        {"first letters, the finder chosen: another customer empties the lower lists",
         [&] {
             // The typed beginning fits more than one customer, so the finder opens and its answer
             // has to be queued first.
             dialogs.answerFinderByCode(QStringLiteral("0003"));
             enter(s->txtCust_NAME, "Alpi");
             EXPECT_EQ(finderTitle(), u8("거래처 찾기 "));
         },
         "0003/Alpine", {"사업본부 전체=999", "알파인본부=1"}, 0},
        {"two customers of one name: the one chosen stands when the box is left",
         [&] {
             dialogs.answerFinderByCode(QStringLiteral("0005"));
             s->txtCust_NAME->FindRequest();
             // Leaving the box must not look the name up again: Alpine belongs to both 0003 and
             // 0005, and a second search by name could replace the chosen 0005.
             s->txtCust_NAME->LostFocus();
         },
         "0005/Alpine", {"사업본부 전체=999"}, 0},
        {"first letters, cancelled: both boxes emptied, the all entry alone",
         [&] {
             dialogs.answerFinder(std::nullopt);
             enter(s->txtCust_NAME, "Alp");
             // The beginning Alp fits Alpha and both Alpines; Alpha Old fits too but is marked N
             // in TRANS_GUBUN.
             EXPECT_EQ(finderRows(), 3) << "not the customer out of trade";
         },
         "/", {"사업본부 전체=999"}, 0},
        {"a quote in the name", [&] { enter(s->txtCust_NAME, "O'Neil Knit"); }, "0002/O'Neil Knit", {"사업본부 전체=999"}, 0},
        {"F9 then cancel: the boxes kept, the lists read again",
         [&] {
             // Unlike a cancelled search for a typed beginning, a cancelled F9 keeps the customer.
             dialogs.answerFinder(std::nullopt);
             key(s->txtCust_NAME, vbKeyF9);
         },
         "0002/O'Neil Knit", {"사업본부 전체=999"}, 0},
        {"the name emptied: no list at all", [&] { enter(s->txtCust_NAME, " "); }, "/ ", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(s->TxtCust_CODE->Text() + '/' + s->txtCust_NAME->Text(), u8(c.codeAndName));
        EXPECT_EQ(entries(s->cboDEPT01_NAME), c.depts);
        EXPECT_EQ(s->cboPART01_NAME->ListCount() + s->cboCUST01_NAME->ListCount(), c.lower);
    }

    // the "all" entries
    enter(s->txtCust_NAME, "Alpha");
    pick(s->cboDEPT01_NAME, u8("니트본부"));
    pick(s->cboPART01_NAME, u8("수출사업부"));
    // The team code 012 is held as the number 12, and the blank entry of this list carries the 999
    // that the other two give to a named one.
    EXPECT_EQ(entries(s->cboCUST01_NAME), QStringList({"=999", "1팀=12"}));
    // Teams belong to one division, so choosing all divisions leaves just the blank entry and
    // locks the list; choosing all headquarters does the same to both lists below.
    pick(s->cboPART01_NAME, u8("사업부 전체"));
    EXPECT_EQ(entries(s->cboCUST01_NAME), QStringList({"=999"}));
    EXPECT_FALSE(s->cboCUST01_NAME->isEnabled());
    pick(s->cboDEPT01_NAME, u8("사업본부 전체"));
    EXPECT_EQ(entries(s->cboPART01_NAME), QStringList({"사업부 전체=999"}));
    EXPECT_FALSE(s->cboPART01_NAME->isEnabled() || s->cboCUST01_NAME->isEnabled());

    // the style: its customer's open ones; representative mode by CHK_UNION at the moment
    enter(s->TXTSTYLE_NO, "HD26-2322");
    EXPECT_EQ(s->TXTPO_NO->Text(), "S2");
    s->CHK_UNION->setValue(1);
    EXPECT_EQ(s->TXTPO_NO->Text(), "S2") << "ticking looks nothing up";
    key(s->TXTSTYLE_NO, vbKeyBack);
    enter(s->TXTSTYLE_NO, "UNI-26");
    // The order number now comes from the representative styles, among which the fixture has put
    // M1 for this customer.
    EXPECT_EQ(s->TXTPO_NO->Text(), "M1");
    s->CHK_UNION->setValue(0);
    // a changed customer empties the style pair
    enter(s->txtCust_NAME, "Alpine");
    EXPECT_EQ(s->TXTSTYLE_NO->Text() + s->TXTPO_NO->Text(), "");
    // no customer: no style matches, the box emptied
    enter(s->txtCust_NAME, " ");
    dialogs.answerFinder(std::nullopt);
    key(s->TXTSTYLE_NO, vbKeyBack);
    enter(s->TXTSTYLE_NO, "HD26");
    EXPECT_EQ(s->TXTSTYLE_NO->Text() + s->TXTPO_NO->Text(), "");

    // the buyer: any key in its name empties its code; its code box by code; a changed buyer
    // empties its team
    enter(s->TXTBUY_NAME, "NIKE");
    EXPECT_EQ(s->TXTBUY_CODE->Text(), "B1");
    enter(s->TXTDIV_NAME, "RUN");
    EXPECT_EQ(s->TXTDIV_CODE->Text(), "D1");
    // An arrow key changes no letter, yet the code must go, because the name counts as being
    // edited from the first key on.
    key(s->TXTBUY_NAME, vbKeyLeft);
    EXPECT_EQ(s->TXTBUY_CODE->Text(), "");
    s->TXTBUY_CODE->setText("B2");
    key(s->TXTBUY_CODE, vbKeyReturn);
    EXPECT_EQ(s->TXTBUY_NAME->Text(), "NIKE KIDS");
    s->TXTBUY_CODE->setText("ZZ");
    key(s->TXTBUY_CODE, vbKeyReturn);
    // An unknown code empties the name but stays in its own box, where the clerk can correct it.
    EXPECT_EQ(s->TXTBUY_NAME->Text() + '/' + s->TXTBUY_CODE->Text(), "/ZZ");
    // The quote in the name must reach the query doubled, or the look-up fails.
    enter(s->TXTBUY_NAME, "O'BRIEN");
    EXPECT_EQ(s->TXTBUY_CODE->Text(), "B3");
    EXPECT_EQ(s->TXTDIV_CODE->Text() + s->TXTDIV_NAME->Text(), "") << "a former buyer's team prints nothing";
    dialogs.answerFinder(std::nullopt);
    key(s->TXTBUY_CODE, vbKeyF9);
    EXPECT_EQ(finderTitle(), u8("바이어 찾기 "));
}

// The customer's organisation lists as the clerk's keys leave them, typed into the shown panel:
// another customer found empties the division and team lists it no longer owns; a finder of the
// typed beginning closed without a choice leaves "사업본부 전체" alone, the emptied name box keeping
// the focus (the Enter spent in it, so nothing leaves the box and empties the lists).
TEST_F(Kntq08248, TheOrganisationListsUnderTheKeys)
{
    // The cascade test sends its events to the boxes directly; here they pass through the window,
    // so the order of key, focus and finder is the real one.
    P* s = open();
    ASSERT_TRUE(s);
    s->window()->show();
    QApplication::setActiveWindow(s->window());
    s->txtCust_NAME->setFocus();
    // Without an active window the focus would not be where the keys are sent, and the focus check
    // at the end would mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(s->window()));
    QTest::keyClicks(s->txtCust_NAME, "Alpha");
    QTest::keyClick(s->txtCust_NAME, Qt::Key_Return);
    pick(s->cboDEPT01_NAME, u8("니트본부"));
    pick(s->cboPART01_NAME, u8("수출사업부"));
    // Two divisions, 사업부 전체 and 수출사업부, and two teams, the blank one and 1팀, make 4.
    ASSERT_EQ(s->cboPART01_NAME->ListCount() + s->cboCUST01_NAME->ListCount(), 4);
    s->txtCust_NAME->setFocus();
    // Selects the old name so that the typed letters replace it; without this they would be added
    // to it.
    s->txtCust_NAME->selectAll();
    dialogs.answerFinderByCode(QStringLiteral("0003"));
    QTest::keyClicks(s->txtCust_NAME, "Alpi");
    QTest::keyClick(s->txtCust_NAME, Qt::Key_Return);
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0003");
    EXPECT_EQ(entries(s->cboDEPT01_NAME), QStringList({"사업본부 전체=999", "알파인본부=1"}));
    // Alpine has a headquarters of its own but none is chosen yet, so both lists below must be
    // empty and not still show Alpha's units.
    EXPECT_EQ(s->cboPART01_NAME->ListCount() + s->cboCUST01_NAME->ListCount(), 0);
    s->txtCust_NAME->setFocus();
    s->txtCust_NAME->selectAll();
    dialogs.answerFinder(std::nullopt);
    QTest::keyClicks(s->txtCust_NAME, "Alp");
    QTest::keyClick(s->txtCust_NAME, Qt::Key_Return);
    EXPECT_EQ(s->txtCust_NAME->Text(), "");
    EXPECT_EQ(QApplication::focusWidget(), s->txtCust_NAME);
    EXPECT_EQ(entries(s->cboDEPT01_NAME), QStringList({"사업본부 전체=999"}));
    EXPECT_EQ(s->cboPART01_NAME->ListCount() + s->cboCUST01_NAME->ListCount(), 0);
}

// The scope run of the two yarn buttons: the file, the title and every position's values in order.
TEST_F(Kntq08248, TheScopeRun)
{
    P* s = open();
    ASSERT_TRUE(s);
    const auto level = [&](int n) { s->CBOGUBUN_LIST->setListIndex(n); };
    const auto alpha = [&] { enter(s->txtCust_NAME, "Alpha"); };
    // A row names the button, input or the other one, and gives the whole request as text, or
    // "none" when the run is refused.
    struct Case {
        const char* what;
        bool input;
        std::function<void()> set;
        const char* expected;
        const char* box; // the last box shown, "" none new
    };
    // A position may be given several values, which the text parts with slashes in the order sent:
    // 15=0/6 is 0 and then 6. The level's index plus 1 becomes the id's suffix and the last value
    // at 15, so 사업본부 (index 2) gives _3 and 0/3. Position 9 is the grouping's index plus 1.
    const Case cases[] = {
        {"영업팀별 at 사업본부: the box once, the style detail", true,
         [&] {
             // 영업팀별 is allowed at S/#세부 only, so the run moves the level there and prints _6
             // although 사업본부 was set.
             level(2);
             s->optKNTQ08C4_5[1]->setValue(true);
         },
         "KNTQ08C4_5_6 | ' S/#.' '' | 1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8= 9=2 10=1 11= 12= 13= 14= 15=0/6 16= 17= 18=",
         "조회 조건 변경"},
        {"거래처 with a customer: the customer cleared after its code", false,
         [&] {
             alpha();
             level(0);
         },
         "KNTQ08C4_4_1 | '거래처' 'Alpha' | 1=2008/03/14 2=3 3=1 4=0001/0/ 5=/0/ 6= 7= 8= 9=1 10=1 11= 12= 13= 14= 15=0/1 16=/0/ 17=/0/ 18=/0/", ""},
        {"업체 with a code and no name: message A", false,
         [&] {
             level(1);
             // The name is what counts: with a code present but only a blank as the name, the run
             // still stops for want of a customer.
             s->TxtCust_CODE->setText("0001");
             s->txtCust_NAME->setText(" ");
         },
         "none", "거래처 누락: 거래처를 선택하십시오.     "},
        {"사업본부 전체: _3, the units empty, then cleared below", false,
         [&] {
             alpha();
             level(2);
             pick(s->cboDEPT01_NAME, u8("사업본부 전체"));
         },
         "KNTQ08C4_4_3 | 'Alpha 사업본부' 'Alpha' | 1=2008/03/14 2=3 3=1 4=0001 5=/0/ 6= 7= 8= 9=1 10=1 11= 12= 13= 14= 15=0/3 16= 17=/0/ 18=/0/",
         ""},
        {"사업부 under both all entries: _4, both texts in the title, the units empty", false,
         [&] {
             alpha();
             level(3);
             pick(s->cboDEPT01_NAME, u8("사업본부 전체"));
             // Index 0 is 사업부 전체, the one entry the list has under 사업본부 전체.
             s->cboPART01_NAME->setListIndex(0);
         },
         "KNTQ08C4_4_4 | 'Alpha 사업본부 전체 사업부' 'Alpha' | 1=2008/03/14 2=3 3=1 4=0001 5=/0/ 6= 7= 8= 9=1 10=1 11= 12= 13= 14= 15=0/4 16= 17= "
         "18=/0/",
         ""},
        {"사업부 with no division chosen: message D", false,
         [&] {
             alpha();
             level(3);
             pick(s->cboDEPT01_NAME, u8("니트본부"));
         },
         "none", "사업부 누락: 사업부를 선택하십시오.     "},
        {"사업본부 with none chosen: message C", false,
         [&] {
             alpha();
             level(2);
         },
         "none", "사업본부 누락: 사업본부를 선택하십시오.     "},
        {"팀 with the blank team: _4 and \" 팀\"; code 5 sent as 005", false,
         [&] {
             alpha();
             level(4);
             pick(s->cboDEPT01_NAME, u8("니트본부"));
             pick(s->cboPART01_NAME, u8("수출사업부"));
             // The blank team counts as chosen, but the report is the one a level higher, _4, with
             // the team position empty. The list holds 7 for the headquarters, and the request
             // pads it back to 007.
             s->cboCUST01_NAME->setListIndex(0);
         },
         "KNTQ08C4_4_4 | 'Alpha 니트본부 수출사업부 팀' 'Alpha' | 1=2008/03/14 2=3 3=1 4=0001 5=/0/ 6= 7= 8= 9=1 10=1 11= 12= 13= 14= 15=0/4 "
         "16=007 17=004 18=",
         ""},
        {"팀 with a team: _5 and its name", false,
         [&] {
             alpha();
             // The row above already left the level at 팀, so setting it again does not run the
             // level's rule. The detail box stays as the loop cleared it and 8 is 1, where the row
             // above, coming from another level, has it ticked and 8 empty.
             level(4);
             pick(s->cboDEPT01_NAME, u8("가먼트본부"));
             s->cboDEPT01_NAME->setListIndex(1);
             pick(s->cboDEPT01_NAME, u8("니트본부"));
             pick(s->cboPART01_NAME, u8("수출사업부"));
             pick(s->cboCUST01_NAME, u8("1팀"));
         },
         "KNTQ08C4_4_5 | 'Alpha 니트본부 수출사업부 1팀' 'Alpha' | 1=2008/03/14 2=3 3=1 4=0001 5=/0/ 6= 7= 8=1 9=1 10=1 11= 12= 13= 14= 15=0/5 "
         "16=007 17=004 18=012",
         ""},
        {"가먼트본부 (code 5) at 사업본부", false,
         [&] {
             alpha();
             level(2);
             // The list's number 5 has to be sent as the three digits stored in the table, 005.
             pick(s->cboDEPT01_NAME, u8("가먼트본부"));
         },
         "KNTQ08C4_4_3 | 'Alpha 가먼트본부' 'Alpha' | 1=2008/03/14 2=3 3=1 4=0001 5=/0/ 6= 7= 8= 9=1 10=1 11= 12= 13= 14= 15=0/3 16=005 17=/0/ 18=/0/",
         ""},
        {"S/#세부 with a style, the boxes ticked and the conditions", false,
         [&] {
             alpha();
             level(5);
             enter(s->TXTSTYLE_NO, "HD26-2322");
             // A ticked box empties its position and a clear one sends 1, so these two ticks empty
             // 8 and 10.
             s->chkKNTQ08C4_4_SEBU->setValue(1);
             s->chkKNTQ08C4_4_TEAM->setValue(1);
             // OPTA empties 3 and OPT3 puts a 2 at 7, the values the condition functions give.
             s->OPTA->setValue(true);
             s->OPT3->setValue(true);
             pick(s->cboTEAM_NAME, u8("영업1팀"));
             pick(s->CBOTG_NAME, u8("싱글"));
             enter(s->TXTBUY_NAME, "NIKE");
             enter(s->TXTDIV_NAME, "RUN");
         },
         "KNTQ08C4_4_6 | 'Alpha' 'Alpha' | 1=2008/03/14 2=3 3= 4=0001 5=S2 6= 7=2 8= 9=1 10= 11=2021 12=B1 13=D1 14=HTX01 15=0/6 16= 17= 18=", ""},
        {"S/#세부 without a style: the mark", false,
         [&] {
             // The item class chosen in the row above survives the reset, which is why HTX01 still
             // stands at 14. The quote in the name is doubled inside the quoted formulas.
             s->txtCust_NAME->setText("O'Neil");
             s->TxtCust_CODE->setText("0002");
             level(5);
         },
         "KNTQ08C4_4_6 | 'O''Neil S/#.' 'O''Neil' | 1=2008/03/14 2=3 3=1 4=0002 5= 6= 7= 8=1 9=1 10=1 11= 12= 13= 14=HTX01 15=0/6 16= 17= 18=", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset keeps the level and the report options, so the groupings and the detail boxes
        // are put back by hand after it.
        s->Data_Insert();
        for (OptionButton* o : {s->optKNTQ08C4_4[0], s->optKNTQ08C4_5[0]}) o->setValue(true);
        for (CheckBox* b : {s->chkKNTQ08C4_4_SEBU, s->chkKNTQ08C4_4_TEAM, s->chkKNTQ08C4_5_SEBU, s->chkKNTQ08C4_5_TEAM}) b->setValue(0);
        c.set();
        // Taken after the set-up, so that only boxes raised by the request itself are counted.
        const int before = boxes();
        const auto r = s->fnYarnDayRequest(c.input);
        EXPECT_EQ(shown(r), u8(c.expected));
        if (*c.box) {
            EXPECT_EQ(boxes(), before + 1);
            EXPECT_TRUE(lastBox().startsWith(u8(c.box))) << lastBox().toStdString();
        } else {
            EXPECT_EQ(boxes(), before);
        }
        if (r) {
            // The digit must be the last value sent of all, and it must agree with the report
            // chosen: an id ending in _3 goes with a final 3 at 15.
            EXPECT_EQ(r->parameters.back(), (std::pair{15, r->reportId.right(1)})) << "15 ends on the suffix";
            expectDeclared("KNTQ08248", r);
        }
    }
    EXPECT_EQ(s->CBOGUBUN_LIST->ListIndex(), 5);
    // the level reset's box: its three lines, information icon
    s->Data_Insert();
    level(3);
    // The third grouping needs S/#세부 just as 영업팀별 does, and 사업부 is set here so that the box must
    // appear.
    s->optKNTQ08C4_4[2]->setValue(true);
    ASSERT_TRUE(s->fnYarnDayRequest(false));
    EXPECT_EQ(dialogs.shown().back().text, QStringLiteral(" '업체별' 선택 시에만 구분자 선택 하실 수 있습니다.  \r\n") + QString(55, ' ')
                                                + QStringLiteral("\r\n 'S/#세부'로 적용되어 출력 합니다.               "));
    EXPECT_EQ(dialogs.shown().back().flags & platform::MB_ICON_MASK, platform::MB_INFORMATION);
    EXPECT_EQ(s->CBOGUBUN_LIST->Text(), u8("S/#세부"));
}

// The fabric buttons' run: the yarn buttons' positions with the quantity or amount at 15, the
// level digit and the unit codes one position on.
TEST_F(Kntq08248, TheFabricScopeRun)
{
    P* s = open();
    ASSERT_TRUE(s);
    const auto level = [&](int n) { s->CBOGUBUN_LIST->setListIndex(n); };
    const auto alpha = [&] { enter(s->txtCust_NAME, "Alpha"); };
    struct Case {
        const char* what;
        bool shipped;
        std::function<void()> set;
        const char* expected;
        bool levelBox;
    };
    // Against the yarn runs 15 now says quantity (1) or amount (2), and everything from the old 15
    // on moves up by one: the level's values stand at 16 and the codes of headquarters, division
    // and team at 17, 18 and 19.
    const Case cases[] = {
        {"거래처, 수량: 15 \"1\", the level's 0 and digit at 16", false, [&] { level(0); },
         "KNTQ08C4_6_1 | '거래처' '' | 1=2008/03/14 2=3 3=1 4=/0/ 5=/0/ 6= 7= 8= 9=1 10=1 11= 12= 13= 14= 15=1 16=0/1 17=/0/ 18=/0/ 19=/0/",
         false},
        {"금액: 15 \"2\", nothing else moves", false,
         [&] {
             level(0);
             s->btnKNTQ08C4_6_optAmt_Gu[1]->setValue(true);
         },
         "KNTQ08C4_6_1 | '거래처' '' | 1=2008/03/14 2=3 3=1 4=/0/ 5=/0/ 6= 7= 8= 9=1 10=1 11= 12= 13= 14= 15=2 16=0/1 17=/0/ 18=/0/ 19=/0/",
         false},
        {"품목별 at 사업본부: the box, the style detail, 9 \"3\"", false,
         [&] {
             level(2);
             // The third grouping sends 3 at 9. It is also refused at 사업본부, so the level goes to
             // S/#세부 and the id ends in _6.
             s->optKNTQ08C4_6[2]->setValue(true);
         },
         "KNTQ08C4_6_6 | ' S/#.' '' | 1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8= 9=3 10=1 11= 12= 13= 14= 15=1 16=0/6 17= 18= 19=", true},
        {"shipped, 영업팀별 with the team box, 금액", true,
         [&] {
             level(5);
             s->optKNTQ08C4_7[1]->setValue(true);
             // The ticked team box empties 10; the detail box is untouched and clear, so 8 stays
             // 1.
             s->chkKNTQ08C4_7_SALE->setValue(1);
             s->btnKNTQ08C4_7_optAmt_Gu[1]->setValue(true);
         },
         "KNTQ08C4_7_6 | ' S/#.' '' | 1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9=2 10= 11= 12= 13= 14= 15=2 16=0/6 17= 18= 19=", false},
        {"사업본부 전체: _3, 17-19 empty, pairs at 18, 19 and 5", true,
         [&] {
             alpha();
             level(2);
             pick(s->cboDEPT01_NAME, u8("사업본부 전체"));
         },
         "KNTQ08C4_7_3 | 'Alpha 사업본부' 'Alpha' | 1=2008/03/14 2=3 3=1 4=0001 5=/0/ 6= 7= 8= 9=1 10=1 11= 12= 13= 14= 15=1 16=0/3 17= 18=/0/ "
         "19=/0/",
         false},
        {"가먼트본부 (code 5): 005 at 17", false,
         [&] {
             alpha();
             level(2);
             pick(s->cboDEPT01_NAME, u8("가먼트본부"));
         },
         "KNTQ08C4_6_3 | 'Alpha 가먼트본부' 'Alpha' | 1=2008/03/14 2=3 3=1 4=0001 5=/0/ 6= 7= 8= 9=1 10=1 11= 12= 13= 14= 15=1 16=0/3 17=005 "
         "18=/0/ 19=/0/",
         false},
        {"팀 with a team: the three codes at 17-19", true,
         [&] {
             alpha();
             level(4);
             pick(s->cboDEPT01_NAME, u8("니트본부"));
             pick(s->cboPART01_NAME, u8("수출사업부"));
             pick(s->cboCUST01_NAME, u8("1팀"));
         },
         "KNTQ08C4_7_5 | 'Alpha 니트본부 수출사업부 1팀' 'Alpha' | 1=2008/03/14 2=3 3=1 4=0001 5=/0/ 6= 7= 8= 9=1 10=1 11= 12= 13= 14= 15=1 "
         "16=0/5 17=007 18=004 19=012",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->Data_Insert();
        level(5); // each case's level then runs the level's rule of the detail boxes
        for (OptionButton* o : {s->optKNTQ08C4_6[0], s->optKNTQ08C4_7[0], s->btnKNTQ08C4_6_optAmt_Gu[0], s->btnKNTQ08C4_7_optAmt_Gu[0]})
            o->setValue(true);
        // The boxes are cleared last, so a tick made by the level rule in one row cannot show up
        // at 8 or 10 in the next.
        for (CheckBox* b : {s->chkKNTQ08C4_6_SEBU, s->chkKNTQ08C4_6_SALE, s->chkKNTQ08C4_7_SEBU, s->chkKNTQ08C4_7_SALE}) b->setValue(0);
        c.set();
        const int before = boxes();
        const auto r = s->fnFabricDayRequest(c.shipped);
        EXPECT_EQ(shown(r), u8(c.expected));
        EXPECT_EQ(boxes(), before + (c.levelBox ? 1 : 0));
        if (c.levelBox) {
            EXPECT_EQ(dialogs.shown().back().title, u8("조회 조건 변경"));
        }
        if (r) {
            EXPECT_EQ(r->parameters.back(), (std::pair{16, r->reportId.right(1)})) << "16 ends on the suffix";
        }
    }
    // a requirement refused: message A, nothing to print
    s->Data_Insert();
    // The reset has just emptied the customer, which 업체 requires, so no request may come back.
    level(1);
    EXPECT_FALSE(s->fnFabricDayRequest(true));
    EXPECT_EQ(lastBox(), u8("거래처 누락: 거래처를 선택하십시오.     "));
}

// The order intake button: the report chosen by the grouping, the measures and the order kind,
// the two consistency boxes, the figures' formula and the twelve or seventeen positions.
TEST_F(Kntq08248, TheOrderIntakeRun)
{
    P* s = open();
    ASSERT_TRUE(s);
    const auto level = [&](int n) { s->CBOGUBUN_LIST->setListIndex(n); };
    const auto alpha = [&] { enter(s->txtCust_NAME, "Alpha"); };
    const auto kind = [&](int k) { s->optKNTQ08C4_1[k]->setValue(true); };
    // Goes from both ticked to the wanted pair without ever unticking the last ticked box, which
    // would make the panel tick the other one.
    const auto measures = [&](int q, int a) {
        s->chkKNTQ08C4_1[0]->setValue(q);
        s->chkKNTQ08C4_1[1]->setValue(a);
    };
    // Adds two formulas to the usual text. A request that does not send RPT_GUBUN is shown as
    // "kept", which sets it apart from one sending an empty value.
    const auto shownOf = [](const std::optional<ReportRequest>& r) {
        if (!r) return QStringLiteral("none");
        QMap<QString, QString> f;
        for (const auto& [name, text] : r->formulas) f[name] = text;
        return requestShown(r, {"TT_NAME"}) + " | RPT_GUBUN=" + f.value("RPT_GUBUN", "kept") + " RPT_GUBUN01=" + f.value("RPT_GUBUN01");
    };
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* expected;
        const char* box; // the first line of the consistency box shown, "" none
    };
    // 팀 by order with the "all" entries of headquarters and division and the team list's blank
    const auto teamUnderAll = [&] {
        alpha();
        level(4);
        pick(s->cboDEPT01_NAME, u8("사업본부 전체"));
        s->cboPART01_NAME->setListIndex(0);
        s->cboCUST01_NAME->setListIndex(0);
        // Chosen last, because 오더수주 by company at this level ticks the detail box, and the
        // expected texts have 8 empty for that reason.
        kind(4);
    };
    const char* const byCompany = " '업체별' 선택 시에만 구분자 선택 하실 수 있습니다.  ";
    const char* const byOrder = " '오더수주' 선택 시에만 구분자 선택 하실 수 있습니다.  ";
    // Two things decide the report: the measures and whether the kind is 오더수주. Both measures give
    // the _ALL family; one measure gives the _NEW family for 오더수주 and the KNTQ08C4_1 reports, with
    // twelve positions, for the other kinds. The _1 to _6 digits of the level appear with 오더수주
    // only.
    const Case cases[] = {
        {"as it opens at 사업본부: the kind's box, _ALL_DET_NEW, the figures kept, 8 \"1\", 14 ends 6", [&] { level(2); },
         "KNTQ08C4_2_ALL_DET_NEW | '' | 1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9=1 10=1 11= 12= 13= 14=0/6 15= 16= 17= | RPT_GUBUN=kept "
         "RPT_GUBUN01='0'",
         byOrder},
        {"영업팀별, both, 오더수주 at 사업본부: the grouping's box only, _ALL_6, \" S/#.\", 9 \"\"",
         [&] {
             level(2);
             s->optJOB_GUBUN[4]->setValue(true);
             kind(4);
         },
         "KNTQ08C4_2_ALL_6 | ' S/#.' | 1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9= 10=1 11= 12= 13= 14=0/6 15= 16= 17= | RPT_GUBUN=kept "
         "RPT_GUBUN01='0'",
         byCompany},
        {"영업팀별, 수량, 오더수주: _NEW, no title, 17 positions",
         [&] {
             s->optJOB_GUBUN[4]->setValue(true);
             measures(1, 0);
             kind(4);
         },
         "KNTQ08C4_2_NEW | '' | 1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9= 10=1 11= 12= 13= 14=0/6 15= 16= 17= | RPT_GUBUN='1' RPT_GUBUN01='0'", ""},
        {"품목별, both, 수주: _ALL_DET_TG_NEW, '4', 9 \"2\"",
         [&] {
             s->optJOB_GUBUN[1]->setValue(true);
             kind(0);
         },
         "KNTQ08C4_2_ALL_DET_TG_NEW | '' | 1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9=2 10=1 11= 12= 13= 14=0/6 15= 16= 17= | RPT_GUBUN='4' "
         "RPT_GUBUN01='0'",
         ""},
        {"업체별, 수량, 작지 at 거래처: the kind's box, _DET, '1', twelve positions",
         [&] {
             level(0);
             measures(1, 0);
             kind(1);
         },
         "KNTQ08C4_1_DET | '' | 1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9=1 10= 11= 12= | RPT_GUBUN='1' RPT_GUBUN01='0'", byOrder},
        {"품목별, 금액, 캔슬 with the team box: _DET_TG, '6', 8 \"2\", 9 \"\"",
         [&] {
             s->optJOB_GUBUN[1]->setValue(true);
             measures(0, 1);
             kind(3);
             // The ticked team box empties 9 here, where the neighbouring twelve-position rows
             // send 1.
             s->chkSaleTeam->setValue(1);
         },
         "KNTQ08C4_1_DET_TG | '' | 1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=2 9= 10= 11= 12= | RPT_GUBUN='6' RPT_GUBUN01='0'", ""},
        {"영업팀별, 금액, 수주: KNTQ08C4_1, '2', 8 \"\"",
         [&] {
             s->optJOB_GUBUN[4]->setValue(true);
             measures(0, 1);
             kind(0);
         },
         "KNTQ08C4_1 | '' | 1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8= 9=1 10= 11= 12= | RPT_GUBUN='2' RPT_GUBUN01='0'", ""},
        {"금액, 오더수주, 사업본부 전체: _3_NEW, \" 사업본부\", '2', 15-17 empty, 8 \"\" (the box stands ticked)",
         [&] {
             alpha();
             level(2);
             pick(s->cboDEPT01_NAME, u8("사업본부 전체"));
             measures(0, 1);
             kind(4);
         },
         "KNTQ08C4_2_3_NEW | 'Alpha 사업본부' | 1=2008/03/14 2=3 3=1 4=0001 5= 6= 7= 8= 9=1 10=1 11= 12= 13= 14=0/3 15= 16=/0/ 17=/0/ | "
         "RPT_GUBUN='2' RPT_GUBUN01='0'",
         ""},
        {"both, 오더수주, 사업본부 전체: _ALL_3",
         [&] {
             alpha();
             level(2);
             pick(s->cboDEPT01_NAME, u8("사업본부 전체"));
             kind(4);
         },
         "KNTQ08C4_2_ALL_3 | 'Alpha 사업본부' | 1=2008/03/14 2=3 3=1 4=0001 5= 6= 7= 8= 9=1 10=1 11= 12= 13= 14=0/3 15= 16=/0/ 17=/0/ | "
         "RPT_GUBUN=kept RPT_GUBUN01='0'",
         ""},
        {"팀 under both all entries, both: _ALL_4 names them", teamUnderAll,
         "KNTQ08C4_2_ALL_4 | 'Alpha 사업본부 전체 사업부 전체 팀' | 1=2008/03/14 2=3 3=1 4=0001 5= 6= 7= 8= 9=1 10=1 11= 12= 13= 14=0/4 15= 16= 17= | "
         "RPT_GUBUN=kept RPT_GUBUN01='0'",
         ""},
        {"the same in one measure: _4_NEW leaves them out",
         [&] {
             measures(1, 0);
             // The two measure settings around this set-up show that the title differs: in one
             // measure the names of the "all" entries are left out of it.
             teamUnderAll();
         },
         "KNTQ08C4_2_4_NEW | 'Alpha 팀' | 1=2008/03/14 2=3 3=1 4=0001 5= 6= 7= 8= 9=1 10=1 11= 12= 13= 14=0/4 15= 16= 17= | RPT_GUBUN='1' "
         "RPT_GUBUN01='0'",
         ""},
        {"S/#세부 with a style, one measure: the style after the mark; the detail box ticked",
         [&] {
             alpha();
             enter(s->TXTSTYLE_NO, "HD26-2322");
             measures(1, 0);
             kind(4);
             // Ticked after the kind, since choosing a kind at S/#세부 leaves the box clear. The
             // tick empties 8, which the next row, without it, has as 1.
             s->chkKNTQ08C4_1_SEBU->setValue(1);
         },
         "KNTQ08C4_2_6_NEW | 'Alpha S/#.HD26-2322' | 1=2008/03/14 2=3 3=1 4=0001 5=S2 6= 7= 8= 9=1 10=1 11= 12= 13= 14=0/6 15= 16= 17= | "
         "RPT_GUBUN='1' RPT_GUBUN01='0'",
         ""},
        {"S/#세부 with a style, both: the combined family never names it",
         [&] {
             alpha();
             enter(s->TXTSTYLE_NO, "HD26-2322");
             kind(4);
         },
         "KNTQ08C4_2_ALL_6 | 'Alpha S/#.' | 1=2008/03/14 2=3 3=1 4=0001 5=S2 6= 7= 8=1 9=1 10=1 11= 12= 13= 14=0/6 15= 16= 17= | "
         "RPT_GUBUN=kept RPT_GUBUN01='0'",
         ""},
        {"거래처: 4 the code then cleared, 14 ends 1",
         [&] {
             alpha();
             level(0);
             kind(4);
         },
         "KNTQ08C4_2_ALL_1 | '거래처' | 1=2008/03/14 2=3 3=1 4=0001/0/ 5= 6= 7= 8= 9=1 10=1 11= 12= 13= 14=0/1 15=/0/ 16=/0/ 17=/0/ | "
         "RPT_GUBUN=kept RPT_GUBUN01='0'",
         ""},
        {"업체 without a customer: message A", [&] {
             // This row has to stay last: its message is checked after the loop as the latest box.
             level(1);
             kind(4);
         },
         "none", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->Data_Insert();
        level(5);
        s->optJOB_GUBUN[0]->setValue(true);
        // Clearing the whole group gives the state in which the panel opens, with no order kind
        // chosen; the first row depends on it.
        for (OptionButton* o : s->optKNTQ08C4_1) o->setValue(false);
        measures(1, 1);
        s->chkSaleTeam->setValue(0);
        s->chkKNTQ08C4_1_SEBU->setValue(0);
        c.set();
        const int before = boxes();
        const auto r = s->fnOrderIntakeRequest();
        EXPECT_EQ(shownOf(r), u8(c.expected));
        if (*c.box) {
            ASSERT_EQ(boxes(), before + 1);
            EXPECT_EQ(dialogs.shown().back().title, u8("조회 조건 변경"));
            EXPECT_TRUE(dialogs.shown().back().text.startsWith(u8(c.box) + "\r\n")) << dialogs.shown().back().text.toStdString();
            // After either consistency box the level must have been moved to S/#세부, whatever the
            // row had set.
            EXPECT_EQ(s->CBOGUBUN_LIST->ListIndex(), 5);
        } else if (r) {
            EXPECT_EQ(boxes(), before);
        }
        if (r) {
            // 14 ends on the family's digit, 6 for a fixed report (the level is the style detail then)
            QString last14;
            // Position 14 is sent twice, first 0 and then the digit, so the loop keeps the later
            // value.
            for (const auto& [position, value] : r->parameters)
                if (position == 14) last14 = value;
            // Takes the digit out of ids such as KNTQ08C4_2_3_NEW (3) or KNTQ08C4_2_ALL_4 (4).
            // KNTQ08C4_2_NEW and KNTQ08C4_2_ALL_DET_NEW have none and do not match, and then 6 is
            // expected.
            const auto digit = QRegularExpression("^KNTQ08C4_2_(?:ALL_)?(\\d)(?:_NEW)?$").match(r->reportId);
            // The KNTQ08C4_1 reports have twelve positions, so there is no 14 to compare.
            if (!r->reportId.startsWith("KNTQ08C4_1")) {
                EXPECT_EQ(last14, digit.hasMatch() ? digit.captured(1) : QStringLiteral("6"));
            }
            expectDeclared("KNTQ08248", r);
        }
    }
    EXPECT_EQ(lastBox(), u8("거래처 누락: 거래처를 선택하십시오.     "));
    // a blank date: its box, nothing else read
    s->Data_Insert();
    // A level that the consistency check would change is set on purpose: finding it still at 2
    // proves that the run ended at the date.
    level(2);
    s->DATNOWDate->setText({});
    const int before = boxes();
    EXPECT_FALSE(s->fnOrderIntakeRequest());
    EXPECT_EQ(boxes(), before + 1);
    EXPECT_EQ(lastBox(), u8("조회일자 누락: 조회일자를 입력하십시오.     "));
    EXPECT_EQ(dialogs.shown().back().flags & platform::MB_ICON_MASK, platform::MB_EXCLAMATION);
    EXPECT_EQ(s->CBOGUBUN_LIST->ListIndex(), 2) << "no consistency check after it";
}

// The order kinds and the measure boxes: the caption of the 3 x 5 table, the detail box, and the
// box that keeps one measure ticked.
TEST_F(Kntq08248, TheOrderIntakeCaptionsAndBoxes)
{
    P* s = open();
    ASSERT_TRUE(s);
    const auto caption = [&] { return s->btnKNTQ08C4_1->Caption(); };
    EXPECT_EQ(caption(), u8("일 오더 수주 현황"));
    EXPECT_TRUE(s->chkKNTQ08C4_1_SEBU->isEnabled()) << "the load's level rule (S/#세부 by company) enables it";
    // a measure box before any kind: the captions of 수주, the detail box off
    s->chkKNTQ08C4_1[1]->setValue(0);
    EXPECT_EQ(caption(), u8("일 수주량 현황"));
    EXPECT_FALSE(s->chkKNTQ08C4_1_SEBU->isEnabled());
    EXPECT_EQ(s->chkKNTQ08C4_1_SEBU->Value(), 0);
    // unticking the last ticked box ticks the other and recaptions
    s->chkKNTQ08C4_1[0]->setValue(0);
    EXPECT_EQ(s->chkKNTQ08C4_1[1]->Value(), 1);
    EXPECT_EQ(caption(), u8("일 수주금 현황"));
    s->chkKNTQ08C4_1[1]->setValue(0);
    EXPECT_EQ(s->chkKNTQ08C4_1[0]->Value(), 1);
    EXPECT_EQ(caption(), u8("일 수주량 현황"));
    struct Case {
        int q, a, kind;
        const char* caption;
    };
    // Holds 14 of the 15 pairings; the last, quantity alone with 수주, has the caption already
    // checked above.
    const Case cases[] = {
        {1, 0, 1, "일 작지량 현황"}, {1, 0, 2, "일 추가량 현황"}, {1, 0, 3, "일 캔슬량 현황"}, {1, 0, 4, "일 오더 수주 현황"},
        {0, 1, 0, "일 수주금 현황"}, {0, 1, 1, "일 작지금 현황"}, {0, 1, 2, "일 추가금 현황"}, {0, 1, 3, "일 캔슬금 현황"},
        {0, 1, 4, "일 오더 수주금 현황"}, {1, 1, 0, "일 수주량.수주금 현황"}, {1, 1, 1, "일 작지량.작지금 현황"},
        {1, 1, 2, "일 추가량.추가금 현황"}, {1, 1, 3, "일 캔슬량.캔슬금 현황"}, {1, 1, 4, "일 오더 수주 현황.오더 수주금 현황"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The quantity box is ticked first and gets its own value last, so the two boxes are never
        // both clear on the way and the panel has no cause to tick one itself.
        s->chkKNTQ08C4_1[0]->setValue(1);
        s->chkKNTQ08C4_1[1]->setValue(c.a);
        s->chkKNTQ08C4_1[0]->setValue(c.q);
        s->optKNTQ08C4_1[c.kind]->setValue(true);
        EXPECT_EQ(caption(), u8(c.caption));
        // at S/#세부 by company the box is the user's for 오더수주 only
        EXPECT_EQ(s->chkKNTQ08C4_1_SEBU->isEnabled(), c.kind == 4);
        EXPECT_EQ(s->chkKNTQ08C4_1_SEBU->Value(), 0);
    }
    // a measure box recaptions with the first chosen kind
    s->chkKNTQ08C4_1[1]->setValue(0);
    EXPECT_EQ(caption(), u8("일 오더 수주 현황"));
    // 오더수주 at another level by company: off and ticked; 영업팀별 leaves the level's part alone
    s->CBOGUBUN_LIST->setListIndex(3);
    s->optKNTQ08C4_1[4]->setValue(true);
    EXPECT_FALSE(s->chkKNTQ08C4_1_SEBU->isEnabled());
    EXPECT_EQ(s->chkKNTQ08C4_1_SEBU->Value(), 1);
    // Under 영업팀별 the level plays no part: another kind switches the box off and clears it, and
    // 오더수주 gives it back although the level is still 사업부.
    s->optJOB_GUBUN[4]->setValue(true);
    s->optKNTQ08C4_1[2]->setValue(true);
    EXPECT_FALSE(s->chkKNTQ08C4_1_SEBU->isEnabled());
    EXPECT_EQ(s->chkKNTQ08C4_1_SEBU->Value(), 0);
    s->optKNTQ08C4_1[4]->setValue(true);
    EXPECT_TRUE(s->chkKNTQ08C4_1_SEBU->isEnabled());
}

// A refusal fetches and logs nothing; a report file missing from the web location shows the
// fetch's error after the use-log row, and no viewer opens.
TEST_F(Kntq08248, ARefusalLogsNothingAMissingFileIsReported)
{
    const StubReportSite site; // holding no report file
    P* s = open();
    ASSERT_TRUE(s);
    // Counts the rows of the use log, where a print run leaves one before it fetches the report.
    const auto logged = [&] { return one("SELECT COUNT(*) FROM MK_PRT_USE").toInt(); };
    // 업체 without a customer is refused, so the click must end before the log is written.
    s->CBOGUBUN_LIST->setListIndex(1);
    s->btnKNTQ08C4_4->Click();
    EXPECT_EQ(lastBox(), u8("거래처 누락: 거래처를 선택하십시오.     "));
    EXPECT_EQ(logged(), 0);
    // 거래처 needs no customer, so this run passes its checks and goes on to the log and the fetch.
    s->CBOGUBUN_LIST->setListIndex(0);
    const int before = boxes();
    s->btnKNTQ08C4_5->Click();
    EXPECT_EQ(logged(), 1);
    EXPECT_EQ(one("SELECT PGM_ID FROM MK_PRT_USE"), "KNTQ08C4_5_1");
    EXPECT_GT(boxes(), before) << "the fetch's error shown";
    // A wait cursor set for the fetch must be gone again even though the fetch failed.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace kntq08248_test

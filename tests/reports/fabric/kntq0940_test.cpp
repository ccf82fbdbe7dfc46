// The fabric report panel: its captions per user, its state after opening and after the reset, the
// reactions of its options, the shared checks with its settings, the look-ups with the customer's
// organisation lists, and the requirement log button's request.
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
#include "reports/fabric/KNTQ0940.h"

// a namespace of its own: the program's files are compiled in batches, each batch one unit
namespace kntq0940_test {

using namespace financetest;

// Turns a UTF-8 literal into a QString. The tables below hold their Korean texts as plain char
// pointers, so an expected text passes through here before it is joined or compared with a panel's
// text.
QString u8(const char* s) { return QString::fromUtf8(s); }
// The trailing blanks are part of a button's caption and are compared too. The count stands apart
// from the text, so blanks("일 원단 재고 현황", 30) means that text followed by 30 spaces.
QString blanks(const char* s, int n) { return u8(s) + QString(n, QLatin1Char(' ')); }

// Each test gets a database seeded by the constructor and opens the panel itself through open(),
// so rows can still be changed or a table dropped before or after the load.
class Kntq0940 : public PanelTest {
public:
    using P = KNTQ0940;
    // Customer 0001, "Alpha", is not inserted here although the rows below hang on it and the
    // tests look it up by name, so it has to exist before this constructor runs.
    Kntq0940()
    {
        // Many rows come in pairs, one to be found and one to be filtered out, such as room 09
        // with USE_YN 'N' or "Alpha Old" with TRANS_GUBUN 'N'. Others go in against their sort
        // order (007 before 002, room 02 before 01, HTX02 before HTX01), so a list that merely
        // kept the insertion order would fail. A new row can change the finder counts in several
        // tests.
        execAll({
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'O''Neil Knit', 'Y', 'Y'), ('0003', 'Alpine', 'Y', 'Y'), "
            "('0004', 'Alpha Old', 'Y', 'N')",
            "INSERT INTO TSL15 (CODE, SNAME, OUTGO_COM, IPGO_COM, TRANS_GUBUN) VALUES ('0201', '하노이물류', 'Y', 'N', 'Y'), ('0202', '호치민염색', 'N', 'Y', 'Y')",
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0001', '007', '니트본부'), ('0001', '002', '가먼트본부'), "
            "('0003', '001', '알파인본부')",
            "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0001', '007', '004', '수출사업부'), "
            "('0003', '001', '004', '알파인사업부')",
            "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0001', '007', '004', '012', '1팀')",
            "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '관리팀', '2'), ('3011', '생산팀', '3')",
            "INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME, USE_YN) VALUES ('02', '2검단실', 'Y'), ('01', '1검단실', 'Y'), ('09', '폐검단실', 'N')",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('HTX02', '양면', 2), ('HTX01', '싱글', 1)",
            "INSERT INTO MK_FORMATION (TG_CODE, TF_CODE, TF_NAME) VALUES ('HTX01', '01', '저지'), ('HTX01', '02', '저지 스판'), ('HTX02', '03', '인터록')",
            "INSERT INTO MK_TEXTILE_FORMATION (TG_CODE, TF_CODE, TFS_CODE, TFS_NAME) VALUES ('HTX01', '01', '001', '싱글저지'), "
            "('HTX01', '01', '002', '싱글저지 라이크라')",
            "INSERT INTO MK_TEXTILE_INFO (TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, CHIM_CNT, RPM, CNT, ROLL_KG, CHG_RATE) VALUES "
            "('HTX01', '01', '001', 'CM30', 24, 25, 1, 20, 0), ('HTX01', '01', '001', 'CM30/SP', 24, 25, 1, 20, 0)",
            "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'NIKE'), ('B2', 'NIKE KIDS')",
            "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', 'D1', 'RUN'), ('B2', 'D2', 'RUN KIDS')",
            "UPDATE MK_JSTYLE SET IS_OVER = 'N'",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', 'S2', 'HD26-2322', 'N'), ('0001', 'S3', 'XHD26-9', 'Y'), "
            "('0001', 'M1', 'UNI-26', 'N'), ('0001', 'M2', 'UNI-OLD', 'N')",
            "INSERT INTO MK_MSTYLE (COM_CODE, MPO_NO, USE_YN) VALUES ('0001', 'M1', 'Y'), ('0001', 'M2', 'N')",
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG) VALUES "
            "('2008/03', '0', '1', 0, 'S2', '0001', '2008/03/14', 'L0314A', 1, 10), ('2008/03', '0', '1', 1, 'S2', '0001', '2008/03/14', 'L0314B', 1, 10), "
            "('2008/03', '0', '2', 0, 'S2', '0001', '2008/03/13', 'L0313A', 1, 10)",
        });
        // The caption test logs in as "admin" in small letters and still expects the second set of
        // captions, so the case difference from this value is part of what is tested.
        platform::Settings::setOverride(QStringLiteral("system/superuser"), QStringLiteral("ADMIN"));
        // The reporter's name in the report formulas comes from this global; the expected texts
        // USER='홍길동' and USER='보고자 : 홍길동' depend on it.
        gsUserName = QStringLiteral("홍길동");
    }
    // The overrides are set through a static call and do not belong to the fixture object, so they
    // have to be taken back here to keep them from reaching the next test.
    ~Kntq0940() override { platform::Settings::clearOverrides(); }
    // The default K7 is an ordinary user, whose captions carry no report id. The result may be
    // null, which is why the tests assert it before the first use.
    P* open(const QString& user = QStringLiteral("K7"))
    {
        // Has to be set before the panel is created, because the captions checked right after
        // opening already differ by user.
        gsUserCode = user;
        return opened<P>("KNTQ0940");
    }
    // the rows and the filter of the last finder shown
    int finderRows() const { return int(dialogs.shown().back().rows.size()); }
    // Message boxes and finders are recorded in the same list, so this reads whatever was shown
    // last. Call it only after something was shown, since back() on an empty list is undefined,
    // and before a further box covers the finder.
    QString finderTitle() const { return dialogs.shown().back().title; }
};

// First the captions for two users, then the state of a freshly opened panel, then the band sizes
// at two window sizes.
TEST_F(Kntq0940, CaptionsPerUserListsAndTheDesignState)
{
    // One row per user. A caption and its count of trailing blanks form one expected value, and
    // the count is 0 where the caption ends in the report's id.
    struct Case {
        const char* user;
        const char* sales;    // btnKNTQ0404_AMT
        int salesBlanks;
        const char* shipment; // BTNKNTQ08C4_20
        int shipmentBlanks;
        const char* stock;    // BTNKNTQ08H_9
        int stockBlanks;
    };
    const Case cases[] = {
        // the plain captions win over the grouping handlers' "업체별" shipment caption
        {"K7", "업체별 일 출고 매출 현황", 23, "침수별 일 출고관리 현황", 24, "일 원단 재고 현황", 30},
        {"admin", "업체별 일 출고 매출 현황", 23, "업체별 일 출고관리 현황", 24, "일 원단 재고 현황 :08H_9", 0},
    };
    // The panel is opened anew for each user, since the user code is read while it opens.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        P* s = open(u8(c.user));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->btnKNTQ0404_AMT->Caption(), blanks(c.sales, c.salesBlanks));
        EXPECT_EQ(s->BTNKNTQ08C4_20->Caption(), blanks(c.shipment, c.shipmentBlanks));
        EXPECT_EQ(s->BTNKNTQ08H_9->Caption(), blanks(c.stock, c.stockBlanks));
        // Both groupings start on their first option, and for K7 that option's shipment caption is
        // "침수별", not "업체별".
        EXPECT_TRUE(s->optKNTQ0404_AMT[0]->Value() && s->optKNTQ08C4_20[0]->Value());
        // The captions below are checked for one user each: blanks at the end for K7, the report
        // id after a colon for the other user.
        if (QString::fromUtf8(c.user) == "K7") {
            EXPECT_EQ(s->BTNKNTQ0303->Caption(), blanks("S/# 콤보별 원단출고.반입 현황", 18));
            EXPECT_EQ(s->btnKNTR0107_1->Caption(), blanks("일 출고 소요량 통보일지", 24));
            EXPECT_EQ(s->BTNKNTQ08A2->Caption(), blanks("일 원단 출고.반입 현황", 25));
        } else {
            EXPECT_EQ(s->btnKNTR0107_1->Caption(), u8("일 출고 소요량 통보일지 : KNTR0107_1"));
            EXPECT_EQ(s->btnJAEGO_FAB->Caption(), u8("검단 원단 재고금 현황 : JAEGO_FAB"));
        }
        // Closes this user's panel before the next one is opened under another user code.
        s->Data_Exit();
    }

    // Opened again as K7, so the design state below is that of an ordinary user.
    P* s = open();
    ASSERT_TRUE(s);
    // never shown: the period's end, the subcontractor, the sales person, the hidden boxes and group
    for (QWidget* w : std::initializer_list<QWidget*>{s->DATNOWDate2, s->Lbl_Term, s->TXTSUB_NAME, s->lTitle_Sub, s->TxtSale_Name, s->chkSUB_JOB,
                                                      s->CHK1, s->SSPanel24, s->SSPanel17, s->Opt_SORT_1[2]})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    // EXPECT_FALSE on an "or" demands that both are disabled. Code can still choose them: the
    // period check test sets Opt_MON although a user could not click it.
    EXPECT_FALSE(s->Opt_MON->isEnabled() || s->Opt_Term->isEnabled());
    // Five option groups, one default each. The request tests below build their expected default
    // parameters on these choices.
    EXPECT_TRUE(s->Opt_DAY->Value() && s->OPTR->Value() && s->OPT1->Value() && s->OPTALL->Value() && s->OPTYMD->Value());
    // The tests' current day. The reset puts the same date back, and the lots dated 2008/03/14 in
    // the seed rows are found through it.
    EXPECT_EQ(s->DATNOWDate->Text(), "2008/03/14");
    EXPECT_EQ(s->SSPanel17->parentWidget(), s) << "outside the main panel";
    // the lists: sales teams of level 3 under 202, rooms in use by code, item groups by their order
    EXPECT_EQ(entries(s->cboTEAM_NAME), QStringList({"=0", "영업1팀=0"}));
    // An entry reads "text=item data". The blank first entry lets a user take a choice back, and
    // room 09 is missing because its USE_YN is 'N'.
    EXPECT_EQ(entries(s->CBOIPT_NAME), QStringList({"=0", "1검단실=0", "2검단실=0"}));
    // HTX02 was inserted first but has SORT_SEQ 2, so "싱글" with SORT_SEQ 1 comes before "양면".
    EXPECT_EQ(entries(s->CBOTG_NAME), QStringList({"=0", "싱글=0", "양면=0"}));
    EXPECT_EQ(entries(s->CBOGUBUN), QStringList({"=0", "진행=0", "미진행=0"}));
    // -1 means that nothing is chosen, which is not the same as the blank entry at index 0.
    EXPECT_EQ(s->CBOGUBUN->ListIndex(), -1);
    EXPECT_EQ(s->CBOGUBUN_LIST->Text(), "S/#세부");
    EXPECT_EQ(s->mYarnCount, 1);
    EXPECT_EQ(s->mSubCount, 2);
    // The shell's buttons are set when the panel becomes active, so they can only be read after
    // this call.
    s->Form_Activate();
    // The query key is on although pressing it changes nothing on this panel, as the next test
    // shows.
    EXPECT_EQ(buttonsOn(), (QList<int>{BTN_QUERY, BTN_INSERT, BTN_EXIT}));

    // the resize rule: the bands 270 twips narrower than xPanel1, SSPanel7 down to 135 above its bottom
    for (const QSize size : {QSize(1180, 780), QSize(1400, 900)}) {
        // Brings the panel to the size, compares the bands, and returns a label naming that size
        // for the message of the check below.
        const std::string at = fnExpectPanelBandsAt(s, s->xPanel1, {s->SSPanel2, s->SSPanel16, s->SSPanel1, s->SSPanel7}, size);
        using controls::twipsHeight, controls::twipsTop;
        // One pixel is 15 twips at 96 dpi, so the tolerance is a single pixel of rounding and the
        // 135 twips are 9 pixels. With xPanel1 at 9000 twips and SSPanel7 starting at 3000, the
        // expected height is 5865.
        EXPECT_NEAR(twipsHeight(s->SSPanel7), twipsHeight(s->xPanel1) - twipsTop(s->SSPanel7) - 135, 15) << at;
    }
}

// One panel is carried through the whole test: the option reactions leave a state behind, more is
// set on top of it, and then the reset is checked for what it clears and what it keeps.
TEST_F(Kntq0940, ReactionsQueryAndTheReset)
{
    P* s = open();
    ASSERT_TRUE(s);
    // Packs the enabled state and the tick of both detail boxes into one text: "off1 on0" would be
    // the first locked and ticked, the second free and unticked.
    const auto detail = [&] {
        return on(s->chkKNTQ08C4_7_SEBU) + QString::number(s->chkKNTQ08C4_7_SEBU->Value()) + ' ' + on(s->chkKNTQ08C4_20_SEBU)
               + QString::number(s->chkKNTQ08C4_20_SEBU->Value());
    };
    // the detail boxes: free at "S/#세부"; another level ticks and locks those beside "업체별"
    EXPECT_EQ(detail(), "on0 on0");
    // Both groupings still stand on their first option here, so the change of level reaches both
    // boxes at once.
    PanelTest::pick(s->CBOGUBUN_LIST, u8("거래처"));
    EXPECT_EQ(detail(), "off1 off1");
    // The box is unticked as well as freed. A test that wants it ticked has to choose the grouping
    // first and tick the box afterwards.
    s->optKNTQ08C4_7[2]->setValue(true);
    EXPECT_EQ(detail(), "on0 off1") << "품목별 frees its own box whatever the level";
    s->optKNTQ08C4_20[3]->setValue(true);
    // "영업팀별" is one syllable longer than "침수별" and has 22 blanks instead of 24: one Korean
    // syllable takes the place of two blanks.
    EXPECT_EQ(s->BTNKNTQ08C4_20->Caption(), blanks("영업팀별 일 출고관리 현황", 22));
    EXPECT_EQ(detail(), "on0 on0");
    s->optKNTQ0404_AMT[1]->setValue(true);
    // The same trade of two blanks for a syllable: 23 blanks after "업체별", 21 after "검단실별".
    EXPECT_EQ(s->btnKNTQ0404_AMT->Caption(), blanks("검단실별 일 출고 매출 현황", 21));

    // the stock button under "본작업" only; "대표" leaves the combination report alone, and unticked
    // enables every button although "샘플" stays chosen (the last rule run wins)
    const auto buttons = [&] {
        // The order of this list fixes the meaning of the strings in the steps: the stock button
        // comes first and the combination report, BTNKNTQ0303, last.
        QStringList out;
        for (btnButton* b : {s->BTNKNTQ08H_9, s->btnKNTQ08C4_10, s->btnKNTQ0404_AMT, s->BTNKNTQ08C4_20, s->btnKNTR0107_1, s->BTNKNTQ0303})
            out << on(b);
        return out.join(' ');
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* buttons;
    };
    // The steps run on the same panel and build on one another, so their order matters. "샘플" is
    // still chosen when "대표" is unticked and all six buttons come on; ticking "품목" then applies
    // the work kind's rule again and turns the stock button off.
    const Step steps[] = {
        {"전체", [s] { s->OPTA->setValue(true); }, "off on on on on on"},
        {"샘플", [s] { s->OPTS->setValue(true); }, "off on on on on on"},
        {"대표", [s] { s->CHK_UNION->setValue(1); }, "off off off off off on"},
        {"대표 unticked", [s] { s->CHK_UNION->setValue(0); }, "on on on on on on"},
        {"품목 ticked", [s] { s->chkTG_CODE->setValue(1); }, "off on on on on on"},
        {"본작업", [s] { s->OPTR->setValue(true); }, "on on on on on on"},
    };
    for (const Step& st : steps) {
        st.act();
        EXPECT_EQ(buttons(), st.buttons) << st.what;
    }
    // These three take no part in the rules above and are still enabled after the last step.
    for (btnButton* b : {s->BTNKNTQ08A2, s->btnKNTQ08C4_7, s->btnJAEGO_FAB}) EXPECT_TRUE(b->isEnabled());

    // conditions and kept choices set, then F2 (nothing) and F3 (the reset)
    s->Form_Activate();
    // Enter runs the customer look-up, which fills the headquarters list. The pick of "니트본부" below
    // would find no such entry without it.
    enter(s->txtCust_NAME, "Alpha");
    PanelTest::pick(s->cboDEPT_NAME, u8("니트본부"));
    PanelTest::pick(s->cboTEAM_NAME, u8("영업1팀"));
    PanelTest::pick(s->CBOTG_NAME, u8("싱글"));
    PanelTest::pick(s->CBOGUBUN, u8("미진행"));
    // These texts are set directly, without a key, so no look-up runs and no finder has to be
    // answered.
    for (auto [box, text] : {std::pair{s->TXTBUY_NAME, "NIKE"}, std::pair{s->TXTBUY_CODE, "B1"}, std::pair{s->TXTTF_NAME, "저지"},
                             std::pair{s->TXTTF_CODE, "01"}, std::pair{s->TXTYARN_GUBUN, "CM30"}, std::pair{s->txtCHIM_CNT, "24"},
                             std::pair{s->TXTLOT_NO, "L1"}, std::pair{s->TXTCHULHA_NAME, "하노이물류"}, std::pair{s->txtIPGO_NAME, "호치민염색"}})
        box->setText(u8(text));
    s->OPTMON->setValue(true);
    s->optKNTQ08C4_7[1]->setValue(true);
    s->optKNTR0107_1[1]->setValue(true);
    s->Opt_SORT_2[2]->setValue(true);
    for (CheckBox* c : {s->chkKNTQ08H_9_SALE, s->chkKNTR0107_1_SALE, s->chkKNTQ08C4_20_SALE}) c->setValue(1);
    // This disables the stock button, which gives the last check of the test its meaning: the
    // reset has to enable it again.
    s->CHK_UNION->setValue(1);
    s->Check1->setValue(1);
    s->DATNOWDate->setText("2008/03/01");
    // The customer and the date stand for the page's contents; the text is compared again after
    // the query key.
    const QString before = s->txtCust_NAME->Text() + s->DATNOWDate->Text();
    s->Data_Query();
    EXPECT_EQ(s->txtCust_NAME->Text() + s->DATNOWDate->Text(), before) << "F2 does nothing";
    s->Data_Insert();
    EXPECT_EQ(s->DATNOWDate->Text(), "2008/03/14");
    // The texts are joined and compared with an empty one, so a single box left filled fails the
    // check, though the message will not say which.
    EXPECT_EQ(s->TxtCust_CODE->Text() + s->txtCust_NAME->Text() + s->TXTBUY_NAME->Text() + s->TXTBUY_CODE->Text() + s->txtCHIM_CNT->Text()
                  + s->TXTLOT_NO->Text() + s->TXTCHULHA_NAME->Text() + s->txtIPGO_NAME->Text(),
              "");
    // An index is never below -1, so the sum -3 is reached only when all three lists have nothing
    // chosen.
    EXPECT_EQ(s->cboTEAM_NAME->ListIndex() + s->CBOTG_NAME->ListIndex() + s->CBOTG_CODE->ListIndex(), -3);
    EXPECT_EQ(s->CHK_UNION->Value() + s->Check1->Value(), 0);
    // The options of these two rows were moved to 1 and 3 further up, so this shows the reset at
    // work and not merely the opening state.
    EXPECT_TRUE(s->optKNTQ0404_AMT[0]->Value() && s->optKNTQ08C4_20[0]->Value()) << "rows 3 and 4 go back";
    // The caption follows its option back, down to the 24 blanks it had when the panel opened.
    EXPECT_EQ(s->BTNKNTQ08C4_20->Caption(), blanks("침수별 일 출고관리 현황", 24));
    // kept: the level, the period start, the groupings of rows 1, 2 and 5 with their boxes, the
    // progress list, the organisation lists, the structure and yarn-kind boxes
    EXPECT_EQ(s->CBOGUBUN_LIST->Text(), u8("거래처"));
    EXPECT_TRUE(s->OPTMON->Value() && s->optKNTQ08C4_7[1]->Value() && s->optKNTR0107_1[1]->Value() && s->Opt_SORT_2[2]->Value());
    // Four boxes with one tick each: the sum 4 means that all of them stayed ticked. chkTG_CODE
    // was ticked in the steps above.
    EXPECT_EQ(s->chkKNTQ08H_9_SALE->Value() + s->chkKNTR0107_1_SALE->Value() + s->chkKNTQ08C4_20_SALE->Value() + s->chkTG_CODE->Value(), 4);
    EXPECT_EQ(s->CBOGUBUN->Text(), u8("미진행"));
    // The all entry and the two headquarters of Alpha are still listed although the customer
    // itself was emptied. To empty the lists too, a test has to press Enter on a blank customer.
    EXPECT_EQ(s->cboDEPT_NAME->ListCount(), 3);
    EXPECT_EQ(s->cboPART_NAME->ListCount(), 2);
    EXPECT_EQ(s->TXTTF_NAME->Text() + s->TXTTF_CODE->Text() + s->TXTYARN_GUBUN->Text(), u8("저지01CM30"));
    // "대표" had turned it off. With that box unticked and "본작업" chosen, the rule enables it again.
    EXPECT_TRUE(s->BTNKNTQ08H_9->isEnabled());
}

// The period and input checks are shared between panels; KNTQ0940::kChecks passes this panel's
// choices to them. Called directly here, they can be given kinds and dates that the panel's own
// buttons would not pass.
TEST_F(Kntq0940, TheSharedChecksWithThisPanelsSettings)
{
    P* s = open();
    ASSERT_TRUE(s);
    const int warn = platform::MB_OK | platform::MB_EXCLAMATION;
    // lastBox() gives the title and the text joined by ": ". The blanks at the end of the lines
    // belong to the message.
    const char* const dayQuestion = "조회조건 확인: 일자별 조회만 가능한 항목입니다.     \r\n일자별로 조회를 계속 하시겠습니까?     ";
    struct Case {
        const char* what;
        const char* date;
        bool monthly; // the period kind left on "월별" by a monthly report
        int kind;
        // The button to press in a question. Without a value no answer is queued, as those rows
        // expect either a warning or no box at all.
        std::optional<int> answer;
        bool passes;
        // An empty text stands for no box at all, whether the check passes or fails.
        const char* box;
        int flags;
    };
    // Both a month of 7 characters and a day of 10 pass when they exist in the calendar. "2008/3"
    // has 6 characters and is refused as wrong; "2008/13" has the right length and fails because
    // there is no month 13.
    const Case cases[] = {
        {"empty", "", false, 1, {}, false, "조회일자 누락: 조회일자를 입력하십시오.     ", warn},
        {"6 characters", "2008/3", false, 1, {}, false, "조회일자 오류: 조회 일자 입력이 잘못되었습니다.     ", warn},
        {"a real month", "2008/03", false, 1, {}, true, "", 0},
        {"no real month", "2008/13", false, 1, {}, false, "조회일자 오류: 조회 일자 입력이 잘못되었습니다.     ", warn},
        {"a real day", "2008/03/14", false, 1, {}, true, "", 0},
        {"no real day", "2024/13/45", false, 1, {}, false, "조회일자 오류: 조회 일자 입력이 잘못되었습니다.     ", warn},
        {"월별 left, Yes", "2008/03/14", true, 1, platform::ID_YES, true, dayQuestion, platform::MB_YESNO | platform::MB_QUESTION},
        {"월별 left, No", "2008/03/14", true, 1, platform::ID_NO, false, dayQuestion, platform::MB_YESNO | platform::MB_QUESTION},
        {"a kind beyond 3", "2008/03/14", false, 4, {}, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset comes before the row's own date is set, so the boxes it clears carry nothing
        // over from the row before.
        s->Data_Insert();
        s->DATNOWDate->setText(u8(c.date));
        if (c.monthly) {
            // The option is disabled for the user, so it is set by code, and the next line makes
            // sure the choice was really taken.
            s->Opt_MON->setValue(true);
            EXPECT_TRUE(s->Opt_MON->Value());
        }
        // The answer has to be queued before the check runs, because the question is answered
        // inside that call.
        if (c.answer) dialogs.answerMessage(*c.answer);
        const int before = boxes();
        EXPECT_EQ(reports::fnCheckReportPeriod(*s, c.kind, KNTQ0940::kChecks), c.passes);
        // A kind beyond 3 fails without telling the user, so the count of boxes has to stay the
        // same while the result is false.
        if (!*c.box) {
            EXPECT_EQ(boxes(), before);
            continue;
        }
        // An ASSERT, because the lines below read the last box and would look at an older one if
        // none had been shown.
        ASSERT_EQ(boxes(), before + 1);
        EXPECT_EQ(lastBox(), u8(c.box));
        EXPECT_EQ(dialogs.shown().back().flags, c.flags);
        if (c.answer) {
            EXPECT_EQ(s->Opt_DAY->Value(), *c.answer == platform::ID_YES) << "Yes chooses 일별 although it came from 월별";
        }
    }
    // the input check: plain boxes, the focus to the box to fill
    s->Data_Insert();
    s->DATNOWDate->setText({});
    // The focus is put on another box first; otherwise the check below could pass without the
    // focus having moved.
    s->TXTSTYLE_NO->setFocus();
    EXPECT_FALSE(reports::fnCheckReportInput(*s, 1, KNTQ0940::kChecks));
    // Without an icon, unlike the period check, whose warnings carry the exclamation mark.
    EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK);
    EXPECT_EQ(s->focusWidget(), s->DATNOWDate);
    // the parameters: progress "" for "전체", the scope "3"
    EXPECT_EQ(reports::fnProgressParam(*s, KNTQ0940::kChecks), "");
    EXPECT_EQ(reports::fnWorkKindParam(*s, KNTQ0940::kChecks), "1");
    EXPECT_EQ(reports::fnScopeParam(*s), "3");
    // OPT1 is the default and gives an empty progress value; OPT3 gives "2".
    s->OPT3->setValue(true);
    EXPECT_EQ(reports::fnProgressParam(*s, KNTQ0940::kChecks), "2");
}

// The customer fills the headquarters list, a headquarters the division list, and a division the
// team list. The test follows this chain down, then changes each upper level and looks at what is
// left below it.
TEST_F(Kntq0940, TheCustomerAndItsOrganisationLists)
{
    P* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->cboDEPT_NAME->ListCount() + s->cboPART_NAME->ListCount() + s->CBOCUST_TEAM->ListCount(), 0) << "no customer at load";
    int before = boxes();
    enter(s->txtCust_NAME, "Alpha");
    EXPECT_EQ(boxes(), before) << "an exact name opens no finder";
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0001");
    // The item data is the code as a number: '002' becomes 2 and '007' becomes 7, while 999 marks
    // the all entry. The requests send the code with its zeros again, as in "17=007".
    EXPECT_EQ(entries(s->cboDEPT_NAME), QStringList({"사업본부 전체=999", "가먼트본부=2", "니트본부=7"}));
    // The list is filled but nothing is chosen, so the user has to pick a headquarters or the all
    // entry.
    EXPECT_EQ(s->cboDEPT_NAME->ListIndex(), -1);
    PanelTest::pick(s->cboDEPT_NAME, u8("니트본부"));
    EXPECT_EQ(entries(s->cboPART_NAME), QStringList({"사업부 전체=999", "수출사업부=4"}));
    PanelTest::pick(s->cboPART_NAME, u8("수출사업부"));
    // The team list starts with a blank entry that carries 999, where the two lists above it start
    // with a worded all entry.
    EXPECT_EQ(entries(s->CBOCUST_TEAM), QStringList({"=999", "1팀=12"}));
    PanelTest::pick(s->CBOCUST_TEAM, u8("1팀"));

    // the same customer again: the headquarters read anew, its division and team kept
    enter(s->txtCust_NAME, "Alpha");
    // The entry chosen before is dropped because the list was read anew, while the two lower lists
    // keep their choices.
    EXPECT_EQ(s->cboDEPT_NAME->ListIndex(), -1);
    EXPECT_EQ(s->cboPART_NAME->Text() + s->CBOCUST_TEAM->Text(), u8("수출사업부1팀"));
    // "사업본부 전체": the lower lists off, the team list keeping its entries
    PanelTest::pick(s->cboDEPT_NAME, u8("사업본부 전체"));
    EXPECT_EQ(entries(s->cboPART_NAME), QStringList({"사업부 전체=999"}));
    EXPECT_EQ(on(s->cboPART_NAME) + on(s->CBOCUST_TEAM), "offoff");
    // Disabled but not emptied: the blank entry and "1팀" are still there.
    EXPECT_EQ(s->CBOCUST_TEAM->ListCount(), 2);

    // a second customer by Enter leaves no division or team of the first
    PanelTest::pick(s->cboDEPT_NAME, u8("니트본부"));
    PanelTest::pick(s->cboPART_NAME, u8("수출사업부"));
    // A full chain of choices for Alpha stands before this, so entries left over from it would
    // show in the counts below.
    enter(s->txtCust_NAME, "Alpine");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0003");
    EXPECT_EQ(entries(s->cboDEPT_NAME), QStringList({"사업본부 전체=999", "알파인본부=1"}));
    EXPECT_EQ(s->cboPART_NAME->ListCount() + s->CBOCUST_TEAM->ListCount(), 0);

    struct Case {
        const char* what;
        std::function<void()> act;
        const char* code;
        QStringList depts;
        int lower; // the entries of the division and team lists
    };
    // The rows continue from the state the one before left, starting with Alpine and its lists, so
    // they cannot be reordered. Alpine has the headquarters 001; O'Neil Knit has none and its name
    // holds a quote, which the look-up has to pass to the database correctly.
    const Case cases[] = {
        {"the finder closed without a choice keeps the customer, the lower lists emptied",
         [&] {
             PanelTest::pick(s->cboDEPT_NAME, u8("알파인본부"));
             // An empty answer closes the next finder without a choice. It is queued before the
             // key, since the finder opens and closes while the key is handled.
             dialogs.answerFinder(std::nullopt);
             key(s->txtCust_NAME, vbKeyF9);
             EXPECT_EQ(finderTitle(), u8("거래처 찾기 "));
         },
         "0003", {"사업본부 전체=999", "알파인본부=1"}, 0},
        {"an emptied customer empties all three lists", [&] { enter(s->txtCust_NAME, " "); }, "", {}, 0},
        {"a customer without headquarters: the all entry alone", [&] { enter(s->txtCust_NAME, "O'Neil Knit"); }, "0002", {"사업본부 전체=999"}, 0},
        {"a name found nowhere: the finder of those starting with it, closed",
         [&] {
             dialogs.answerFinder(std::nullopt);
             enter(s->txtCust_NAME, "Alp");
             EXPECT_EQ(finderRows(), 2) << "Alpha and Alpine; not the customer out of trade";
             EXPECT_EQ(s->txtCust_NAME->Text(), "");
         },
         "", {"사업본부 전체=999"}, 0},
    };
    // All three lists are checked after every row, because a change of customer has to reach each
    // of them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(s->TxtCust_CODE->Text(), c.code);
        EXPECT_EQ(entries(s->cboDEPT_NAME), c.depts);
        EXPECT_EQ(s->cboPART_NAME->ListCount() + s->CBOCUST_TEAM->ListCount(), c.lower);
    }

    // a list that cannot be read shows its message and the panel stays
    enter(s->txtCust_NAME, "Alpha");
    // Dropped only after Alpha's headquarters were read, so the pick of a headquarters below is
    // the first read that needs the table.
    ASSERT_TRUE(exec("DROP TABLE TSL155"));
    before = boxes();
    PanelTest::pick(s->cboDEPT_NAME, u8("니트본부"));
    EXPECT_TRUE(s->isLoaded());
    // Exactly one message for the failed read.
    EXPECT_EQ(boxes(), before + 1);
}

// Each pair is a name box with a code box beside it: Enter looks the typed name up, F9 or the
// button opens the finder. First come the titles and columns of the finders, then the single
// reactions, then the yarn kind.
TEST_F(Kntq0940, TheLookUpPairs)
{
    P* s = open();
    ASSERT_TRUE(s);
    // every finder of the pairs: its title and columns
    struct Finder {
        cText* name;
        // The two ways in can differ: for the middle class the button's title is "중분류 찾기", while
        // F9 shows the same words with a blank at the end.
        int how; // 0 the find button, 1 F9
        const char* title;
        const char* headers;
    };
    // The middle and small classes belong to an item class, so one is chosen before their finders
    // are opened.
    PanelTest::pick(s->CBOTG_NAME, u8("싱글"));
    const Finder finders[] = {
        {s->TXTBUY_NAME, 0, "바이어 찾기", "바이어 코드/9 바이어명/27"},
        {s->TXTDIV_NAME, 1, "바이어 팀 찾기", "팀 코드/9 팀 명/27"},
        {s->TXTCHULHA_NAME, 0, "출고처 찾기 ", "출고처코드/9 출고처명/27"},
        {s->txtIPGO_NAME, 1, "입고처 찾기 ", "입고처코드/9 입고처명/27"},
        {s->TXTTF_NAME, 0, "중분류 찾기", "중분류 코드/9 중분류 명/27"},
        {s->TXTTF_NAME, 1, "중분류 찾기 ", "중분류 코드/9 중분류 명/27"},
        {s->TXTTFS_NAME, 1, "소분류 찾기 ", "소분류 코드/9 소분류/27"},
    };
    for (const Finder& f : finders) {
        SCOPED_TRACE(f.title);
        dialogs.answerFinder(std::nullopt);
        if (f.how == 0) f.name->FindRequest();
        else key(f.name, vbKeyF9);
        EXPECT_EQ(finderTitle(), u8(f.title));
        QStringList h;
        // A column is written as "caption/width", so a changed width fails the check just as a
        // changed heading does.
        for (const auto& col : dialogs.shown().back().columns) h << col.caption + '/' + QString::number(col.width);
        EXPECT_EQ(h.join(' '), u8(f.headers));
    }
    // the two companies: only those that ship or receive, and trade
    dialogs.answerFinder(std::nullopt);
    s->TXTCHULHA_NAME->FindRequest();
    // Only "하노이물류" is left: "호치민염색" has OUTGO_COM 'N' and counts as a receiver only.
    EXPECT_EQ(finderRows(), 1);

    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<void()> check;
    };
    // Shared by the rows: act notes the count just before its key, and check compares against it
    // after act has returned.
    int before = 0;
    // The rows share one panel. The typed middle class of one row, for example, is what the small
    // class row after it is looked up under, so keep their order.
    const Case cases[] = {
        {"an empty buyer Enter: no finder, the code emptied",
         [&] {
             // A code that fits no buyer is put in first, to show that an empty name clears the
             // code too.
             s->TXTBUY_CODE->setText("B9");
             before = boxes();
             enter(s->TXTBUY_NAME, " ");
         },
         [&] {
             EXPECT_EQ(boxes(), before);
             EXPECT_EQ(s->TXTBUY_CODE->Text(), "");
         }},
        {"an exact buyer, no finder",
         [&] {
             before = boxes();
             enter(s->TXTBUY_NAME, "NIKE");
         },
         [&] {
             EXPECT_EQ(boxes(), before);
             EXPECT_EQ(s->TXTBUY_CODE->Text(), "B1");
         }},
        {"a division without a buyer: the finder shows nothing",
         [&] {
             // The row before left NIKE and B1 in the boxes. Both go, so that "RUN", which exists
             // under B1, has no buyer to be found with.
             s->TXTBUY_NAME->setText({});
             s->TXTBUY_CODE->setText({});
             dialogs.answerFinder(std::nullopt);
             enter(s->TXTDIV_NAME, "RUN");
         },
         [&] {
             EXPECT_EQ(finderRows(), 0);
             EXPECT_EQ(s->TXTDIV_CODE->Text() + s->TXTDIV_NAME->Text(), "");
         }},
        {"an empty middle class Enter: every class of the item class, closed: both empty, focus back",
         [&] {
             s->TXTTF_CODE->setText("01");
             dialogs.answerFinder(std::nullopt);
             enter(s->TXTTF_NAME, "");
         },
         [&] {
             EXPECT_EQ(finderTitle(), u8("중분류 찾기 "));
             // "저지" and "저지 스판" of HTX01; "인터록" belongs to HTX02 and does not appear.
             EXPECT_EQ(finderRows(), 2);
             EXPECT_EQ(s->TXTTF_CODE->Text() + s->TXTTF_NAME->Text(), "");
             EXPECT_EQ(s->focusWidget(), s->TXTTF_NAME);
         }},
        {"a middle class typed exactly", [&] { enter(s->TXTTF_NAME, u8("저지")); },
         [&] { EXPECT_EQ(s->TXTTF_CODE->Text(), "01"); }},
        {"typing in the small class empties its code, leaving looks the name up again",
         [&] {
             enter(s->TXTTFS_NAME, u8("싱글저지"));
             EXPECT_EQ(s->TXTTFS_CODE->Text(), "001");
             // Even a key that changes no text empties the code. The name therefore stays as it
             // was, and leaving the box has to find the code again.
             key(s->TXTTFS_NAME, vbKeyEnd);
             EXPECT_EQ(s->TXTTFS_CODE->Text(), "");
             // LostFocus is a handler that can be called but may be unset, so it is tested before
             // the call.
             if (s->TXTTFS_NAME->LostFocus) s->TXTTFS_NAME->LostFocus();
         },
         [&] {
             EXPECT_EQ(s->TXTTFS_NAME->Text(), u8("싱글저지"));
             EXPECT_EQ(s->TXTTFS_CODE->Text(), "001");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        c.check();
    }

    // the yarn kind: one exact row of the classes on F9 takes it; else the finder over them
    enter(s->TXTTFS_NAME, u8("싱글저지"));
    before = boxes();
    // The small class above holds "CM30" and "CM30/SP". Only the first equals the typed text, so
    // it is taken at once although both begin with it.
    s->TXTYARN_GUBUN->setText("CM30");
    key(s->TXTYARN_GUBUN, vbKeyF9);
    EXPECT_EQ(boxes(), before) << "found once";
    EXPECT_EQ(s->TXTYARN_GUBUN->Text(), "CM30");
    dialogs.answerFinder(std::nullopt);
    s->TXTYARN_GUBUN->setText("CM");
    key(s->TXTYARN_GUBUN, vbKeyReturn);
    EXPECT_EQ(finderTitle(), u8("자료찾기"));
    // "CM" equals neither row, so both are offered.
    EXPECT_EQ(finderRows(), 2);
    EXPECT_EQ(s->TXTYARN_GUBUN->Text(), "") << "closed without a choice";
    dialogs.answerFinder(std::nullopt);
    s->TXTYARN_GUBUN->setText("CM30");
    // The text is the one F9 accepted without a finder a few lines up; the button opens it all the
    // same.
    s->TXTYARN_GUBUN->FindRequest();
    EXPECT_EQ(finderTitle(), u8("자료찾기")) << "the button always opens the finder";
}

// The style look-up has four variants from two tick boxes. The lot box works in two ways: a plain
// text that is copied to a second box, or, with chkCHUL_LOT ticked, a look-up among the shipped
// lots.
TEST_F(Kntq0940, TheStyleAndTheLot)
{
    P* s = open();
    ASSERT_TRUE(s);
    // The style finder is limited to the customer, so without this the expected row counts would
    // not hold.
    enter(s->txtCust_NAME, "Alpha");
    struct Case {
        const char* what;
        // The first value ticks CHK_UNION ("대표"), the second Check1 ("전체").
        bool representative, all;
        const char* typed;
        const char* title;
        int rows; // the finder's rows, -1 no finder
        const char* code;
    };
    // "D26" occurs inside both HD26-2322 and XHD26-9, but the second has IS_OVER 'Y', so it counts
    // only with "전체": 1 row, then 2. "UNI" works alike through USE_YN: M1 is in use, and M2 joins
    // it with "전체".
    const Case cases[] = {
        {"an exact style", false, false, "HD26-2322", nullptr, -1, "S2"},
        {"the contains match of open styles", false, false, "D26", "STYLE 코드 찾기", 1, ""},
        {"the contains match with 전체", false, true, "D26", "STYLE 코드 찾기", 2, ""},
        {"representative styles in use", true, false, "UNI", "대표 STYLE 코드 찾기", 1, ""},
        {"every representative style with 전체", true, true, "UNI", "대표 STYLE 코드 찾기", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->CHK_UNION->setValue(c.representative ? 1 : 0);
        s->Check1->setValue(c.all ? 1 : 0);
        // Emptied first, so that S2 from the first row cannot pass for a result of a later one.
        s->TXTPO_NO->setText({});
        // An answer is queued only where a finder is expected.
        if (c.rows >= 0) dialogs.answerFinder(std::nullopt);
        const int before = boxes();
        enter(s->TXTSTYLE_NO, u8(c.typed));
        if (c.rows < 0) {
            EXPECT_EQ(boxes(), before);
        } else {
            EXPECT_EQ(finderTitle(), u8(c.title));
            EXPECT_EQ(finderRows(), c.rows);
        }
        EXPECT_EQ(s->TXTPO_NO->Text(), c.code);
    }
    // The last row left "대표" and "전체" ticked, and with these the customer is the only condition.
    EXPECT_EQ(s->fnStyleFindWhere(), "a.COM_CODE = '0001'");

    // the lot without "출고기준": every key copies the text, F9 opens nothing, leaving copies again
    s->CHK_UNION->setValue(0);
    const int before = boxes();
    s->TXTLOT_NO->setText("L0314");
    // Without chkCHUL_LOT, F9 is a key like any other: it copies the text and opens no finder.
    key(s->TXTLOT_NO, vbKeyF9);
    EXPECT_EQ(boxes(), before);
    EXPECT_EQ(s->TXTLOT_NO1->Text(), "L0314");
    // Text set by code sends no key, so the second box still holds "L0314" until the focus handler
    // copies it.
    s->TXTLOT_NO->setText("L0314A");
    s->TXTLOT_NO->LostFocus();
    EXPECT_EQ(s->TXTLOT_NO1->Text(), "L0314A");
    // ticking it after typing empties both boxes
    s->chkCHUL_LOT->setValue(1);
    EXPECT_EQ(s->TXTLOT_NO->Text() + s->TXTLOT_NO1->Text(), "");
    EXPECT_TRUE(s->TXTLOT_NO->isdicbtn());
    // with it: the lots shipped on the day to the customer; a beginning opens the finder on it
    dialogs.answerFinder(std::nullopt);
    key(s->TXTLOT_NO, vbKeyF9);
    EXPECT_EQ(finderTitle(), u8("LOT NO 찾기"));
    // L0314A and L0314B are dated 2008/03/14, the date on the page; L0313A is dated the 13th.
    EXPECT_EQ(finderRows(), 2) << "not the lot of the day before";
    enter(s->TXTLOT_NO, "L0314B");
    EXPECT_EQ(s->TXTLOT_NO1->Text(), "L0314B");
    // Chooses a row by its code this time, so both boxes have to take the full lot number instead
    // of the typed "L03".
    dialogs.answerFinderByCode(QStringLiteral("L0314A"));
    enter(s->TXTLOT_NO, "L03");
    EXPECT_EQ(s->TXTLOT_NO->Text() + '|' + s->TXTLOT_NO1->Text(), "L0314A|L0314A");
    dialogs.answerFinder(std::nullopt);
    // The lot exists in the table but is dated one day earlier, so the finder opens, is closed,
    // and both boxes end up empty.
    enter(s->TXTLOT_NO, "L0313A");
    EXPECT_EQ(s->TXTLOT_NO->Text() + s->TXTLOT_NO1->Text(), "") << "shipped on another day";
}

// Three refusals, three sets of parameters, the formulas, and a value that cannot be sent.
TEST_F(Kntq0940, TheRequirementLogRequest)
{
    P* s = open();
    ASSERT_TRUE(s);
    // the refusals: the work kind before the date, warnings, the focus where it was
    struct Refusal {
        const char* what;
        OptionButton* kind;
        const char* date;
        const char* box;
    };
    // The first row breaks both rules at once, and only the work kind's box may appear, which
    // fixes the order of the checks. The last row holds a single blank, which counts as no date.
    const Refusal refusals[] = {
        {"샘플 with an empty date", s->OPTS, "", "조건 확인: 본작업으로만 조회가 가능합니다.     "},
        {"전체", s->OPTA, "2008/03/14", "조건 확인: 본작업으로만 조회가 가능합니다.     "},
        {"본작업, no date", s->OPTR, " ", "조회일자 누락: 조회일자를 입력하십시오.     "},
    };
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(c.what);
        c.kind->setValue(true);
        s->DATNOWDate->setText(u8(c.date));
        // The refusals of this button leave the focus alone, so it is placed here and has to be
        // here again afterwards.
        s->TXTSTYLE_NO->setFocus();
        const int before = boxes();
        EXPECT_FALSE(s->fnRequirementLogRequest());
        ASSERT_EQ(boxes(), before + 1) << "one box only";
        EXPECT_EQ(lastBox(), u8(c.box));
        EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK | platform::MB_EXCLAMATION);
        EXPECT_EQ(s->focusWidget(), s->TXTSTYLE_NO);
    }

    struct Case {
        const char* what;
        std::function<void()> set;
        // The expected values in order; the entry at index 0 belongs to position 1.
        QStringList positions;
    };
    // An empty needle count is sent as "0" in position 6, and " 24 " is sent trimmed. Positions 7
    // and 8 turn from "1" to empty when the second grouping is chosen and the box is ticked.
    const Case cases[] = {
        {"the defaults", [] {}, {"2008/03/14", "", "", "", "", "0", "1", "1", "", "", "", "", "", ""}},
        {"the page's values",
         [&] {
             s->TxtCust_CODE->setText(" 0001 ");
             PanelTest::pick(s->CBOTG_NAME, u8("싱글"));
             PanelTest::pick(s->CBOGUBUN, u8("미진행"));
             s->TXTPO_NO->setText("S2");
             s->txtCHIM_CNT->setText(" 24 ");
             s->optKNTR0107_1[1]->setValue(true);
             s->chkKNTR0107_1_SALE->setValue(1);
             // The list entry's item data is 0, yet the request carries the team's code 2021 in
             // position 9.
             PanelTest::pick(s->cboTEAM_NAME, u8("영업1팀"));
             s->TXTBUY_CODE->setText("B1");
             s->TXTDIV_CODE->setText("D1");
         },
         {"2008/03/14", "0001", "HTX01", "미진행", "S2", "24", "", "", "2021", "B1", "D1", "", "", ""}},
        {"the blank progress entry and the organisation and scope changing nothing",
         [&] {
             // The reset keeps the progress list, this row's grouping and its box, so the choices
             // of the row before are undone here by hand.
             PanelTest::pick(s->CBOGUBUN, "");
             s->optKNTR0107_1[0]->setValue(true);
             s->chkKNTR0107_1_SALE->setValue(0);
             PanelTest::pick(s->CBOGUBUN_LIST, u8("거래처"));
             enter(s->txtCust_NAME, "Alpha");
             PanelTest::pick(s->cboDEPT_NAME, u8("니트본부"));
             s->OPT2->setValue(true);
             s->OPTSUB->setValue(true);
         },
         {"2008/03/14", "0001", "", "", "", "0", "1", "1", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->Data_Insert();
        c.set();
        const auto r = s->fnRequirementLogRequest();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->reportId, "KNTR0107_1");
        QStringList got;
        for (int i = 0; i < r->parameters.size(); ++i) {
            // Positions run from 1 without a gap and in order, so the values can be compared as a
            // plain list.
            EXPECT_EQ(r->parameters[i].first, i + 1);
            got << r->parameters[i].second;
        }
        EXPECT_EQ(got, c.positions);
        // The built request also has to agree with what is declared for the panel's report calls.
        expectDeclared("KNTQ0940", r);
    }
    // the formulas: the job kind as it stands, the user and the style as text constants
    s->Data_Insert();
    // The blanks around the style are cut and the quote inside is doubled, which gives 'O''K' as a
    // text constant.
    s->TXTSTYLE_NO->setText(" O'K ");
    const auto r = s->fnRequirementLogRequest();
    ASSERT_TRUE(r);
    QStringList formulas;
    for (const auto& [name, text] : r->formulas) formulas << name + '=' + text;
    EXPECT_EQ(formulas.join(' '), "JOB_GUBUN='4' USER='홍길동' STYLE='O''K'");
    // a needle count beyond 16 bits: the error box, no request
    s->txtCHIM_CNT->setText("40000");
    const int before = boxes();
    EXPECT_FALSE(s->fnRequirementLogRequest());
    EXPECT_EQ(boxes(), before + 1);
}

// The three shipment buttons through the page: the refusals in their order, the box kind and the
// focus, then the requests the page's boxes build (each within the panel's declared calls).
TEST_F(Kntq0940, TheShipmentButtonsRequests)
{
    P* s = open();
    ASSERT_TRUE(s);
    // A null box text means that only the number of boxes, the flags and the focus are checked.
    struct Refusal {
        const char* what;
        std::function<void()> set;
        std::function<std::optional<ReportRequest>()> press;
        const char* box;
        int flags;
        QWidget* focus;
    };
    // The checks differ in their box: some show a plain one, the level checks and the conversion
    // error one with an exclamation mark.
    const int plain = platform::MB_OK, warning = platform::MB_OK | platform::MB_EXCLAMATION;
    const auto sales = [s] { return s->fnShipSalesRequest(); };
    const auto control = [s] { return s->fnShipControlRequest(); };
    const auto style = [s] { return s->fnStyleShipRequest(); };
    const Refusal refusals[] = {
        {"매출: an empty date, no period check", [&] { s->DATNOWDate->setText(""); }, sales, "조회일자 누락: 조회일자를 입력하십시오.", plain, s->TXTSTYLE_NO},
        {"출고관리: the date before the level's checks",
         [&] {
             s->DATNOWDate->setText("");
             PanelTest::pick(s->CBOGUBUN_LIST, u8("업체"));
         },
         control, "조회일자 누락: 조회일자를 입력하십시오.", plain, s->TXTSTYLE_NO},
        {"출고관리: 업체 with a name and no code",
         [&] {
             // Name and code are set directly, since Enter would have looked Alpha up and filled
             // in the code.
             PanelTest::pick(s->CBOGUBUN_LIST, u8("업체"));
             s->txtCust_NAME->setText("Alpha");
             s->TxtCust_CODE->setText("");
         },
         control, "거래처 누락: 거래처를 선택하십시오.     ", warning, s->txtCust_NAME},
        {"출고관리: 사업부 under 사업본부 전체, the division list off",
         [&] {
             // Enter fills the headquarters list, and its all entry disables the division list. A
             // disabled list cannot take the focus, so the focus stays on the style box.
             enter(s->txtCust_NAME, "Alpha");
             PanelTest::pick(s->cboDEPT_NAME, u8("사업본부 전체"));
             PanelTest::pick(s->CBOGUBUN_LIST, u8("사업부"));
         },
         control, "사업부 누락: 사업부를 선택하십시오.     ", warning, s->TXTSTYLE_NO},
        {"출고관리: 품목별 runs no level check",
         [&] {
             // The level "업체" without a customer would be refused under the default grouping. With
             // "품목별" that check is passed over, and the box comes from "1.5x", which is no needle
             // count.
             PanelTest::pick(s->CBOGUBUN_LIST, u8("업체"));
             s->optKNTQ08C4_20[1]->setValue(true);
             s->txtCHIM_CNT->setText("1.5x");
         },
         control, nullptr, warning, s->TXTSTYLE_NO},
        {"콤보별: a customer without a style", [&] { s->TxtCust_CODE->setText("0001"); }, style, "스타일누락: 스타일을 선택하여 주십시오.", plain,
         s->TXTSTYLE_NO},
        {"콤보별: the date after the customer and the style",
         [&] {
             s->TxtCust_CODE->setText("0001");
             s->TXTPO_NO->setText("S2");
             s->DATNOWDate->setText("");
         },
         style, "조회일자 누락: 조회일자를 입력하십시오.     ", plain, s->TXTSTYLE_NO},
    };
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(c.what);
        // The reset keeps the level list, so a row that depends on the level picks its own.
        s->Data_Insert();
        c.set();
        c.focus->setFocus();
        // The focus starts on the style box whatever the row expects, so another expected widget
        // proves that the call moved it.
        s->TXTSTYLE_NO->setFocus();
        const int before = boxes();
        EXPECT_FALSE(c.press());
        ASSERT_EQ(boxes(), before + 1) << "one box only";
        if (c.box) { EXPECT_EQ(lastBox(), u8(c.box)); }
        EXPECT_EQ(dialogs.shown().back().flags, c.flags);
        EXPECT_EQ(s->focusWidget(), c.focus);
    }

    // the requests of the page's values
    s->Data_Insert();
    s->DATNOWDate->setText("2008/03/14");
    // Enter is used so that the code 0001 and the headquarters list are filled as a user would
    // fill them.
    enter(s->txtCust_NAME, "Alpha");
    PanelTest::pick(s->cboDEPT_NAME, u8("니트본부"));
    PanelTest::pick(s->CBOIPT_NAME, u8("2검단실"));
    s->optKNTQ0404_AMT[2]->setValue(true);
    auto r = s->fnShipSalesRequest();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->reportId, "KNTQ0404_AMT_TG");
    // These indexes count the parameters in the order they were added, from 0. "02" is the code of
    // "2검단실", which the list itself carries only as a text.
    EXPECT_EQ(r->parameters[5].second + '|' + r->parameters[8].second + '|' + r->parameters[9].second, "02|3|3");
    expectDeclared("KNTQ0940", r);

    PanelTest::pick(s->CBOGUBUN_LIST, u8("사업본부"));
    s->txtCHIM_CNT->setText("12");
    r = s->fnShipControlRequest();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->reportId, "KNTQ08C4_20_COM_3");
    // Position 16 is sent twice, first "0" and then the level "3", and the headquarters 7 goes out
    // as "007". The order of the values counts as much as the values.
    QStringList levelValues;
    for (const auto& [p, v] : r->parameters)
        if (p == 7 || p == 16 || p == 17) levelValues << QString::number(p) + '=' + v;
    EXPECT_EQ(levelValues.join(' '), "7=12 17=007 16=0 16=3");
    expectDeclared("KNTQ0940", r);

    // This button demands a style once a customer is set; without the PO number it would stop at
    // its refusal.
    s->TXTPO_NO->setText("S2");
    s->CHK_UNION->setValue(1);
    s->OPTMON->setValue(true);
    r = s->fnStyleShipRequest();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->reportId, "KNTQ0303_UNION");
    // "월" as the period start turns 2008/03/14 into the range from 2008/03/01 to that day.
    EXPECT_EQ(r->parameters[0].second + '|' + r->parameters[1].second, "2008/03/01|2008/03/14");
    expectDeclared("KNTQ0940", r);
}

// The values of a request in the order added, "position=value", and a position's values in turn.
QStringList sent(const ReportRequest& r)
{
    QStringList out;
    for (const auto& [position, value] : r.parameters) out << QString::number(position) + '=' + value;
    return out;
}
// A position can be sent more than once; the values come back in the order added, and a position
// that was not sent gives an empty list.
QStringList at(const ReportRequest& r, int position)
{
    QStringList out;
    for (const auto& [p, value] : r.parameters)
        if (p == position) out << value;
    return out;
}
// Joins "name=text" with single blanks. The texts may hold blanks themselves, so compare the whole
// string or search it, but do not split it.
QString formulas(const ReportRequest& r)
{
    QStringList out;
    for (const auto& [name, text] : r.formulas) out << name + '=' + text;
    return out.join(' ');
}

// The report id depends on three choices: the stock kind (Opt_SORT_1), the grouping (Opt_SORT_2)
// and the item-class box. Each row changes a few of them and lists only the positions that then
// differ.
TEST_F(Kntq0940, TheFabricStockRequest)
{
    P* s = open();
    ASSERT_TRUE(s);
    // an empty date stops at the first check: one box, no request
    s->DATNOWDate->setText("");
    int before = boxes();
    EXPECT_FALSE(s->fnFabricStockRequest());
    EXPECT_EQ(boxes(), before + 1);

    // All 18 positions with the page untouched. The entry at index 0 is position 1.
    const QStringList defaults{"2008/03/14", "3", "1", "", "", "", "", "1", "", "", "", "", "", "", "1", "", "", ""};
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* id;
        const char* job;
        QList<std::pair<int, QString>> changed; // positions that differ from the defaults
    };
    // The item-class box adds "_TG" to the id and sends "1" in position 14. Grouping by team
    // without a team falls back to the customer report, though position 8 is already empty; with a
    // team the id ends in "_TM", even when the item-class box is ticked.
    const Case cases[] = {
        {"전산재고 per customer", [] {}, "KNTQ08H_9_CHK_COM", "'2'", {}},
        {"with 품목", [&] { s->chkTG_CODE->setValue(1); }, "KNTQ08H_9_CHK_COM_TG", "'2'", {{14, "1"}}},
        {"차이현황", [&] { s->Opt_SORT_1[1]->setValue(true); }, "KNTQ08H_9_DIFF_COM", "'3'", {}},
        {"실물재고", [&] { s->Opt_SORT_1[3]->setValue(true); }, "KNTQ08H_9_DIFF_COM", "'2'", {}},
        {"재고조사, out of the user's reach", [&] { s->Opt_SORT_1[2]->setValue(true); }, "KNTQ08H_9_DIFF_COM", "'1'", {}},
        {"per room with 품목", [&] { s->Opt_SORT_2[1]->setValue(true); s->chkTG_CODE->setValue(1); }, "KNTQ08H_9_CHK_IPT_TG", "'2'",
         {{8, "2"}, {14, "1"}}},
        {"영업팀별 without a team", [&] { s->Opt_SORT_2[2]->setValue(true); }, "KNTQ08H_9_CHK_COM", "'2'", {{8, ""}}},
        {"영업팀별 without a team, 품목", [&] { s->Opt_SORT_2[2]->setValue(true); s->chkTG_CODE->setValue(1); }, "KNTQ08H_9_CHK_COM_TG", "'2'",
         {{8, ""}, {14, "1"}}},
        {"영업팀별 with a team, 품목: no item-class twin",
         [&] {
             s->Opt_SORT_2[2]->setValue(true);
             s->chkTG_CODE->setValue(1);
             PanelTest::pick(s->cboTEAM_NAME, u8("영업1팀"));
         },
         "KNTQ08H_9_CHK_TM", "'2'", {{8, ""}, {14, "1"}, {16, "2021"}}},
        {"차이현황 per team", [&] { s->Opt_SORT_1[1]->setValue(true); s->Opt_SORT_2[2]->setValue(true); PanelTest::pick(s->cboTEAM_NAME, u8("영업1팀")); },
         "KNTQ08H_9_DIFF_TM", "'3'", {{8, ""}, {16, "2021"}}},
        {"the 영업팀 box ticked", [&] { s->chkKNTQ08H_9_SALE->setValue(1); }, "KNTQ08H_9_CHK_COM", "'2'", {{15, ""}}},
        {"the page's boxes, trimmed",
         [&] {
             s->TxtCust_CODE->setText(" 0001 ");
             s->TXTPO_NO->setText(" S2 ");
             PanelTest::pick(s->CBOIPT_NAME, u8("1검단실"));
             s->TXTSUB_CODE->setText(" 0301 ");
             s->TxtIPGO_COM->setText(" 0202 ");
             // The request reads the second lot box, TXTLOT_NO1, which typing normally fills from
             // the first.
             s->TXTLOT_NO1->setText(" L0314A ");
             PanelTest::pick(s->CBOTG_NAME, u8("싱글"));
             s->TXTBUY_CODE->setText(" B1 ");
             s->TXTDIV_CODE->setText(" D1 ");
             s->OPT2->setValue(true);
             s->OPTS->setValue(true);
         },
         "KNTQ08H_9_CHK_COM", "'2'",
         {{3, "2"}, {4, "0001"}, {5, "S2"}, {7, "1"}, {9, "01"}, {10, "0301"}, {11, "0202"}, {12, "L0314A"}, {13, "HTX01"}, {17, "B1"}, {18, "D1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // the reset leaves the report rows' own options as they were
        s->Data_Insert();
        // These four are set back by hand; the team chosen in a row before is cleared by the reset
        // itself.
        s->Opt_SORT_1[0]->setValue(true);
        s->Opt_SORT_2[0]->setValue(true);
        s->chkTG_CODE->setValue(0);
        s->chkKNTQ08H_9_SALE->setValue(0);
        c.set();
        const auto r = s->fnFabricStockRequest();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->reportId, u8(c.id));
        QStringList want;
        for (int i = 0; i < defaults.size(); ++i) want << QString::number(i + 1) + '=' + defaults[i];
        // Positions count from 1 and the list from 0: {14, "1"} replaces entry 13 with "14=1".
        for (const auto& [position, value] : c.changed) want[position - 1] = QString::number(position) + '=' + value;
        // The whole list is compared, so an extra, missing or misplaced parameter fails as well as
        // a wrong value.
        EXPECT_EQ(sent(*r), want);
        EXPECT_TRUE(formulas(*r).contains(QStringLiteral("JOB_GUBUN=") + c.job)) << formulas(*r).toStdString();
        expectDeclared("KNTQ0940", r);
    }
    // the heading, the reporter and the style number without its blanks
    s->Data_Insert();
    s->TXTSTYLE_NO->setText(" HD26-2322 ");
    s->TXTPO_NO->setText("S2");
    const auto r = s->fnFabricStockRequest();
    ASSERT_TRUE(r);
    // The date 2008/03/14 is written out in the heading. The style number appears only here, while
    // position 5 carries the PO number.
    EXPECT_EQ(formulas(*r), "TODAY='기준일 : 2008년 03월 14일' USER='보고자 : 홍길동' JOB_GUBUN='2' STYLE='HD26-2322'");
    EXPECT_EQ(at(*r, 5), QStringList{"S2"});
}

// The level list decides which checks run, which report id is used, and which of the repeated
// positions 4, 5 and 16 to 19 carry a value.
TEST_F(Kntq0940, TheRoomStockRequestOfEachLevel)
{
    P* s = open();
    ASSERT_TRUE(s);
    // Picking a level also sets the detail box, so a test that needs its own tick there has to set
    // it after this call.
    const auto level = [&](const char* name) { PanelTest::pick(s->CBOGUBUN_LIST, u8(name)); };
    // the refusals in their order, warnings, the focus to the box named unless it is disabled
    struct Refusal {
        const char* what;
        std::function<void()> set;
        const char* box;
        QWidget* focus;
    };
    const Refusal refusals[] = {
        {"업체 without a customer", [&] { level("업체"); }, "거래처 누락: 거래처를 선택하십시오.     ", s->txtCust_NAME},
        {"사업본부 without a customer", [&] { level("사업본부"); }, "업체 누락: 업체를 선택하십시오.     ", s->txtCust_NAME},
        {"팀 without a customer", [&] { level("팀"); }, "업체 누락: 업체를 선택하십시오.     ", s->txtCust_NAME},
        {"사업본부 with no headquarters chosen", [&] { level("사업본부"); enter(s->txtCust_NAME, "Alpha"); }, "사업본부 누락: 사업본부를 선택하십시오.     ",
         s->cboDEPT_NAME},
        {"사업부 under 사업본부 전체: the division list is off, the focus stays",
         [&] {
             level("사업부");
             enter(s->txtCust_NAME, "Alpha");
             PanelTest::pick(s->cboDEPT_NAME, u8("사업본부 전체"));
             // No division may be chosen here, not even the all entry, for the refusal to appear.
             s->cboPART_NAME->setListIndex(-1);
             // Comes last in the row, because Enter and the picks before it may move the focus.
             s->TXTSTYLE_NO->setFocus();
         },
         "사업부 누락: 사업부를 선택하십시오.     ", s->TXTSTYLE_NO},
    };
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(c.what);
        s->Data_Insert();
        // The reset keeps the organisation lists; Enter on a blank customer empties them, so each
        // row starts without a headquarters.
        enter(s->txtCust_NAME, " ");
        c.set();
        const int before = boxes();
        EXPECT_FALSE(s->fnRoomStockRequest());
        ASSERT_EQ(boxes(), before + 1);
        EXPECT_EQ(lastBox(), u8(c.box));
        EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK | platform::MB_EXCLAMATION);
        EXPECT_EQ(s->focusWidget(), c.focus);
    }

    // level 0: every value of every position in order
    s->Data_Insert();
    enter(s->txtCust_NAME, "Alpha");
    s->TXTPO_NO->setText("S2");
    level("거래처");
    // The level "거래처" ticks this box by itself, so it is unticked after the pick to get "1" in
    // position 8.
    s->chkKNTQ08C4_7_SEBU->setValue(0);
    auto r = s->fnRoomStockRequest();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->reportId, "KNTQ08C4_10_1");
    // Positions 4, 5 and 16 to 19 are sent again after the first pass, so the list is compared in
    // its full order. Position 17, for example, is sent as "", then "0", then "".
    EXPECT_EQ(sent(*r), QStringList({"1=2008/03/14", "2=", "3=1", "4=0001", "5=S2", "6=", "7=3", "8=1", "9=1", "10=1", "11=", "12=", "13=", "14=",
                                     "15=1", "17=", "18=", "19=", "16=0", "17=0", "17=", "18=0", "18=", "19=0", "19=", "5=0", "5=", "4=0", "4=",
                                     "16=1"}));
    // USER holds the bare name here, without the "보고자 : " that the fabric stock report puts before
    // it.
    EXPECT_EQ(formulas(*r), "TODAY='기준일 : 2008년 03월 14일' USER='홍길동' COM_NAME='Alpha' STYLE='' TT_NAME='거래처'");
    expectDeclared("KNTQ0940", r);

    struct Case {
        const char* what;
        std::function<void()> set;
        const char* id;
        const char* title;
        // Only the positions that show the level's effect are listed; for each one, all its values
        // are compared in turn.
        QList<std::pair<int, QStringList>> positions;
    };
    // A chosen headquarters, division or team replaces the empty value of its position: 007 in 17,
    // 004 in 18, 012 in 19. The all entry leaves 17 as a single empty value. The level "팀" gives
    // report 4 with the blank team and report 5 with a team.
    const Case cases[] = {
        {"사업본부 on 사업본부 전체", [&] { level("사업본부"); PanelTest::pick(s->cboDEPT_NAME, u8("사업본부 전체")); }, "KNTQ08C4_10_3", "Alpha 사업본부",
         {{16, {"0", "3"}}, {17, {""}}, {18, {"", "0", ""}}, {19, {"", "0", ""}}, {5, {"S2", "0", ""}}, {4, {"0001"}}}},
        {"사업본부 with its headquarters", [&] { level("사업본부"); PanelTest::pick(s->cboDEPT_NAME, u8("니트본부")); }, "KNTQ08C4_10_3", "Alpha 니트본부",
         {{16, {"0", "3"}}, {17, {"007"}}, {18, {"", "0", ""}}}},
        {"팀 with the blank team",
         [&] {
             level("팀");
             // Each pick fills the next list, so the headquarters has to come before the division,
             // and the division before the team.
             PanelTest::pick(s->cboDEPT_NAME, u8("니트본부"));
             PanelTest::pick(s->cboPART_NAME, u8("수출사업부"));
         },
         "KNTQ08C4_10_4", "Alpha 니트본부 수출사업부 팀", {{16, {"0", "4"}}, {17, {"007"}}, {18, {"004"}}, {19, {""}}, {5, {"S2", "0", ""}}}},
        {"팀 with a team",
         [&] {
             level("팀");
             PanelTest::pick(s->cboDEPT_NAME, u8("니트본부"));
             PanelTest::pick(s->cboPART_NAME, u8("수출사업부"));
             PanelTest::pick(s->CBOCUST_TEAM, u8("1팀"));
         },
         "KNTQ08C4_10_5", "Alpha 니트본부 수출사업부 1팀", {{16, {"0", "5"}}, {19, {"012"}}}},
        {"S/#세부 without a style", [&] { level("S/#세부"); s->TXTPO_NO->setText(""); }, "KNTQ08C4_10_6", "Alpha S/#.", {{16, {"0", "6"}}, {5, {""}}}},
        {"S/#세부 with a style: its PO alone", [&] { level("S/#세부"); }, "KNTQ08C4_10_6", "Alpha", {{5, {"S2"}}}},
        {"업체, the boxes ticked, 품목별 and 금액",
         [&] {
             level("업체");
             // The grouping comes before the tick below, because choosing "품목별" unticks the detail
             // box.
             s->optKNTQ08C4_7[2]->setValue(true);
             s->chkKNTQ08C4_7_SEBU->setValue(1);
             s->chkKNTQ08C4_7_SALE->setValue(1);
             s->optAmt_Gu[1]->setValue(true);
             s->OPT3->setValue(true);
         },
         "KNTQ08C4_10_2", "Alpha", {{7, {"2"}}, {8, {""}}, {9, {"3"}}, {10, {""}}, {15, {"2"}}, {16, {"0", "2"}}, {17, {"", "0", ""}}}},
        {"업체 by sales team", [&] { level("업체"); s->optKNTQ08C4_7[1]->setValue(true); }, "KNTQ08C4_10_2", "Alpha", {{9, {"2"}}, {10, {"1"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->Data_Insert();
        // The grouping, the amount option and the sales box are put back by hand, so that a row's
        // choices do not reach the next one.
        s->optKNTQ08C4_7[0]->setValue(true);
        s->optAmt_Gu[0]->setValue(true);
        s->chkKNTQ08C4_7_SALE->setValue(0);
        enter(s->txtCust_NAME, "Alpha");
        s->TXTPO_NO->setText("S2");
        c.set();
        r = s->fnRoomStockRequest();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->reportId, u8(c.id));
        // TT_NAME is the last formula, so comparing the end of the text also shows that nothing
        // follows the title.
        EXPECT_TRUE(formulas(*r).endsWith(QStringLiteral("TT_NAME='") + u8(c.title) + '\'')) << formulas(*r).toStdString();
        for (const auto& [position, values] : c.positions) EXPECT_EQ(at(*r, position), values) << position;
        expectDeclared("KNTQ0940", r);
    }
}

} // namespace kntq0940_test

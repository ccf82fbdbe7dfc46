// The invoice summary panel: its lists and defaults, the reactions of the grouping options, the
// reset, the rights, the look-ups, and the order receipt and cancellation button's run (its
// corrections, report ids, formula fields and positions) with what a refused run leaves undone.
#include <functional>

#include <QApplication>

#include "controls/keycodes.h"
#include "controls/labels.h"
#include "reports/invoice_summary/kntq08247_fixture.h"

namespace kntq08247_test {

// Most later expectations lean on this opening state: the date 2008/03/14, 일별 and the 업체별 rows. A
// changed default therefore shows here first and then in the report texts the other tests compare.
TEST_F(Kntq08247, ListsAndTheStateItOpensIn)
{
    // open() gives a null pointer when the panel refuses to load, as RightsAndKeys shows, so the
    // assertion ends the test before the pointer is used.
    P* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Caption(), u8("종합현황 - 송장관리"));
    // each list with the entry that sets no condition first, its code twin at the same index
    struct List {
        // A name list and its code list are tied by index alone: entry i of one belongs to entry i
        // of the other. Adding, removing or sorting entries in one list without the other would
        // pair names with wrong codes.
        ComboBox *name, *code;
        QStringList names;
        const char* pick;
        const char* code_;
    };
    // Five of the lists begin with an empty entry. The department list begins with 생산1,2부 instead.
    // The codes in the last column are what picking the named entry must put in the twin, for
    // example 편직2과 gives F2.
    const List lists[] = {
        {s->CBOTG_NAME, s->CBOTG_CODE, {"", "싱글", "양면"}, "양면", "HTX02"},
        {s->cboTEAM_NAME, s->cboTEAM_CODE, {"", "영업1팀"}, "영업1팀", "2021"},
        {s->CBOCG_NAME, s->CBOCG_CODE, {"", "원단창고", "원사창고"}, "원사창고", "02"},
        {s->CBOFT_NAME, s->CBOFT_CODE, {"", "편직1과", "편직2과", "외주"}, "편직2과", "F2"},
        {s->CBOIPT_NAME, s->CBOIPT_CODE, {"", "검단1실", "검단2실"}, "검단2실", "I2"},
        {s->cboDEPT_NAME, s->cboDEPT_CODE, {"생산1,2부", "생산1부", "생산2부"}, "생산2부", "D2"},
    };
    for (const List& l : lists) {
        // The entries are gathered in list order and compared as a whole, so a missing, extra or
        // swapped entry fails. Index -1 means nothing is chosen yet, which differs from choosing
        // the empty entry at index 0.
        QStringList names;
        for (int i = 0; i < l.name->ListCount(); ++i) names << l.name->List(i);
        EXPECT_EQ(names, l.names) << l.pick;
        EXPECT_EQ(l.name->ListIndex(), -1) << l.pick;
        EXPECT_EQ(l.code->ListCount(), l.name->ListCount()) << l.pick;
    }
    EXPECT_EQ(s->CBOGUBUN_LIST->Text(), u8("거래처"));
    // Division, section and team depend on the customer, so they hold no entries until a customer
    // has been resolved.
    for (ComboBox* c : {s->cboDEPT01_NAME, s->cboPART01_NAME, s->cboCUST01_NAME}) EXPECT_EQ(c->ListCount(), 0);
    // the defaults
    EXPECT_EQ(s->DATNOWDate->Text(), "2008/03/14");
    EXPECT_TRUE(s->Opt_DAY->Value() && s->OPTR->Value() && s->OPTALL->Value() && s->OPT1->Value());
    EXPECT_TRUE(s->Opt_MON->isEnabled() && s->Opt_Term->isEnabled());
    // The default is not index 0 in every row: the yarn back row starts on 3 (업체별) and OptDN2 on 2
    // (전체).
    for (OptionButton* o : {s->BTNKNTQ08C4_opt_GUBUN[0], s->BTNKNTQ0201_opt_GUBUN[0], s->BTNKNTQ08A77_opt_GUBUN[3], s->Opt_SORT[0], s->optKNTQ08A2[0],
                            s->optKNTQ08H8_2[0], s->optKNTQ08H8[0], s->OptDN2[2]})
        EXPECT_TRUE(o->Value()) << o->objectName().toStdString();
    // The array has a gap at index 1, while 0, 2 and 3 hold buttons. A loop over it must test for
    // null before using an element.
    EXPECT_EQ(s->optKNTQ08A2[1], nullptr);
    // The shift options are disabled although OptDN2[2] is chosen. They come on with 생산처별, as the
    // next test shows.
    for (OptionButton* o : s->OptDN2) EXPECT_EQ(on(o), "off");
    EXPECT_EQ(on(s->chkCUST) + on(s->chkKNTQ08A77_SALE), "offoff");
    EXPECT_FALSE(s->chk_AMT_gub->isVisibleTo(s) || s->chk_AMT_gub->isEnabled());
    // isVisibleTo(s) asks whether the widget would show if the panel were shown, so the check does
    // not depend on the window being on screen. The code fields are among the hidden ones: the
    // user sees names while the codes travel unseen.
    for (QWidget* w : std::initializer_list<QWidget*>{s->TxtCust_CODE, s->TXTPO_NO, s->TXTCHULHA_COM, s->CBOCG_CODE, s->cboDEPT_CODE, s->DATNOWDate2,
                                                      s->Lbl_Term, s->OPTALL})
        EXPECT_FALSE(w->isVisibleTo(s)) << w->objectName().toStdString();
    // a name picked: its code; the warehouse's and section's code lists lead their names too
    for (const List& l : lists) {
        // Picking by name must move the code list as well, for example 양면 to HTX02. The two
        // assignments after the loop go the other way, from the code list to the name, for
        // warehouse and section.
        pick(l.name, u8(l.pick));
        EXPECT_EQ(l.code->Text(), l.code_) << l.pick;
    }
    s->CBOCG_CODE->setListIndex(1);
    EXPECT_EQ(s->CBOCG_NAME->Text(), u8("원단창고"));
    s->CBOFT_CODE->setListIndex(1);
    EXPECT_EQ(s->CBOFT_NAME->Text(), u8("편직1과"));
}

TEST_F(Kntq08247, TheReactionsOfTheGroupingOptions)
{
    P* s = open();
    ASSERT_TRUE(s);
    struct Case {
        const char* what;
        std::function<void()> act;
        // The expected index of CBOGUBUN_LIST: 0 is 거래처 and 5 is S/#세부. In these rows 업체별 sets 0
        // and each other grouping sets 5.
        int level;
        const char* state; // chkCUST chkKNTQ08A77_SALE, OptDN2 on and chosen, the deposit boxes (on and ticked)
    };
    // The whole state becomes one string, so a reaction that touches a box it should leave alone
    // fails too. "off off offoffoff2 on0 on0" reads: both yarn back boxes disabled, the three
    // shifts disabled with index 2 chosen, both deposit boxes enabled and not ticked.
    const auto state = [&] {
        QString dn;
        for (OptionButton* o : s->OptDN2) dn += on(o);
        return on(s->chkCUST) + ' ' + on(s->chkKNTQ08A77_SALE) + ' ' + dn + QString::number(reports::reading::chosen(s->OptDN2, 3)) + ' '
            + on(s->chkKNTQ08H8_2_SALE) + QString::number(s->chkKNTQ08H8_2_SALE->Value()) + ' ' + on(s->chkKNTQ08H8_SALE)
            + QString::number(s->chkKNTQ08H8_SALE->Value());
    };
    // The rows run in order on one panel without a reset between them, so each expected state
    // includes what earlier rows left. Moving or removing a row can change what the following ones
    // must expect.
    const Case cases[] = {
        {"품목별 of the order row", [&] { s->BTNKNTQ08C4_opt_GUBUN[1]->setValue(true); }, 5, "off off offoffoff2 on0 on0"},
        {"its 업체별 again", [&] { s->BTNKNTQ08C4_opt_GUBUN[0]->setValue(true); }, 0, "off off offoffoff2 on0 on0"},
        {"창고별 of the yarn receipts", [&] { s->BTNKNTQ0201_opt_GUBUN[1]->setValue(true); }, 5, "off off offoffoff2 on0 on0"},
        {"투입처별 of the yarn returns", [&] { s->BTNKNTQ08A77_opt_GUBUN[0]->setValue(true); }, 5, "off on offoffoff2 on0 on0"},
        {"창고별: both boxes", [&] { s->BTNKNTQ08A77_opt_GUBUN[1]->setValue(true); }, 5, "on on offoffoff2 on0 on0"},
        {"업체별 ticked box kept while disabled",
         [&] {
             // The box can be ticked by a user here because the previous row, 창고별, enabled it.
             // Going to 업체별 disables it but keeps its value at 1, so code that reads the value
             // alone still sees a tick.
             s->chkCUST->setValue(1);
             s->BTNKNTQ08A77_opt_GUBUN[3]->setValue(true);
             EXPECT_EQ(s->chkCUST->Value(), 1);
         },
         0, "off off offoffoff2 on0 on0"},
        {"생산처별 enables the shifts",
         [&] {
             // 생산처별 has to come first, since it enables the shifts. With 주간 then chosen the digit
             // is 0, giving "ononon0". The next row leaves 생산처별, which disables the shifts and
             // moves the choice back to index 2.
             s->Opt_SORT[1]->setValue(true);
             s->OptDN2[0]->setValue(true);
         },
         5, "off off ononon0 on0 on0"},
        {"then 주간 stays, 출고지별 puts 전체 back", [&] { s->Opt_SORT[2]->setValue(true); }, 5, "off off offoffoff2 on0 on0"},
        {"검단실별 of the fabric shipments", [&] { s->optKNTQ08A2[2]->setValue(true); }, 5, "off off offoffoff2 on0 on0"},
        {"영업팀 ticked, then 영업팀별: unticked and disabled",
         [&] {
             // Unlike the yarn back boxes, this one loses its tick when the grouping makes it
             // pointless: "on1" becomes "off0". Returning to 업체별 enables it again but does not
             // bring the tick back, hence "on0" in the next row.
             s->chkKNTQ08H8_2_SALE->setValue(1);
             s->optKNTQ08H8_2[1]->setValue(true);
         },
         5, "off off offoffoff2 off0 on0"},
        {"back to 업체별: enabled", [&] { s->optKNTQ08H8_2[0]->setValue(true); }, 0, "off off offoffoff2 on0 on0"},
        {"the payments' 영업팀별", [&] {
             s->chkKNTQ08H8_SALE->setValue(1);
             s->optKNTQ08H8[1]->setValue(true);
         },
         5, "off off offoffoff2 on0 off0"},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(s->CBOGUBUN_LIST->ListIndex(), c.level) << c.what;
        EXPECT_EQ(state(), c.state) << c.what;
    }
    // the period kinds: the end shown under 기간별 only, keeping the last one typed
    s->Opt_Term->setValue(true);
    EXPECT_TRUE(s->DATNOWDate2->isVisibleTo(s) && s->Lbl_Term->isVisibleTo(s));
    // The end date is typed while 기간별 shows it. Hiding the field through 월별 must not clear or
    // overwrite it, so the same text is there when 기간별 is chosen again.
    s->DATNOWDate2->setText("2008/03/20");
    s->Opt_MON->setValue(true);
    EXPECT_FALSE(s->DATNOWDate2->isVisibleTo(s));
    s->Opt_Term->setValue(true);
    EXPECT_EQ(s->DATNOWDate2->Text(), "2008/03/20");
}

TEST_F(Kntq08247, TheResetAndWhatItLeaves)
{
    P* s = open();
    ASSERT_TRUE(s);
    s->Form_Activate();
    // The customer has to be resolved before the division is picked, because that list is empty
    // until then. The fields set from here on are mixed on purpose: some the reset must clear,
    // others it must leave.
    enter(s->txtCust_NAME, "Alpha");
    pick(s->cboDEPT01_NAME, u8("니트본부"));
    s->DATNOWDate->setText("2009/01/02");
    s->Opt_Term->setValue(true);
    s->TXTSTYLE_NO->setText("X");
    s->TXTPO_NO->setText("S1");
    s->TXTBUY_NAME->setText("NIKE");
    s->TXTBUY_CODE->setText("B1");
    s->Check1->setValue(1);
    s->CHK_UNION->setValue(1);
    pick(s->CBOTG_NAME, u8("싱글"));
    pick(s->CBOCG_NAME, u8("원단창고"));
    pick(s->cboTEAM_NAME, u8("영업1팀"));
    pick(s->CBOFT_NAME, u8("편직1과"));
    pick(s->CBOIPT_NAME, u8("검단1실"));
    pick(s->cboDEPT_NAME, u8("생산1부"));
    enter(s->TXTCHULHA_NAME, "Dock O'Hara");
    s->BTNKNTQ08C4_opt_GUBUN[2]->setValue(true);
    s->Opt_SORT[1]->setValue(true);
    s->optKNTQ08A2[3]->setValue(true);
    s->chkKNTQ0201_SALE->setValue(1);
    s->OPTS->setValue(true);
    int f3 = vbKeyF3;
    s->Form_KeyDown(f3, 0);
    // reset
    EXPECT_EQ(s->DATNOWDate->Text() + s->DATNOWDate2->Text(), "2008/03/142008/03/14");
    EXPECT_TRUE(s->Opt_DAY->Value() && s->OPTR->Value() && s->BTNKNTQ08C4_opt_GUBUN[0]->Value());
    EXPECT_FALSE(s->DATNOWDate2->isVisibleTo(s) || s->Lbl_Term->isVisibleTo(s));
    // Choosing the order row's 업체별 fires that option's reaction, which sets the level to 0. The
    // level therefore returns to 거래처 even though Opt_SORT[1], which had moved it to 5, is still
    // chosen after the reset.
    EXPECT_EQ(s->CBOGUBUN_LIST->ListIndex(), 0) << "through the order row's 업체별";
    // Six texts are joined and compared with the empty string, so one leftover character in a name
    // or a code field is enough to fail.
    EXPECT_EQ(s->txtCust_NAME->Text() + s->TxtCust_CODE->Text() + s->TXTSTYLE_NO->Text() + s->TXTPO_NO->Text() + s->TXTBUY_NAME->Text()
                  + s->TXTBUY_CODE->Text(),
              "");
    EXPECT_EQ(s->Check1->Value(), 0);
    for (ComboBox* c : {s->CBOTG_NAME, s->CBOTG_CODE, s->CBOCG_NAME, s->CBOCG_CODE, s->cboTEAM_NAME, s->cboTEAM_CODE})
        EXPECT_EQ(c->ListIndex(), -1) << c->objectName().toStdString();
    // left
    EXPECT_EQ(s->CHK_UNION->Value(), 1);
    // The division stays although the customer it belongs to has just been emptied. Code that
    // reads the division after a reset cannot take it as proof that a customer is set.
    EXPECT_EQ(s->cboDEPT01_NAME->Text(), u8("니트본부"));
    EXPECT_EQ(s->CBOFT_NAME->Text() + s->CBOIPT_NAME->Text() + s->cboDEPT_NAME->Text(), u8("편직1과검단1실생산1부"));
    EXPECT_EQ(s->TXTCHULHA_NAME->Text() + s->TXTCHULHA_COM->Text(), "Dock O'Hara0100");
    EXPECT_TRUE(s->Opt_SORT[1]->Value() && s->optKNTQ08A2[3]->Value());
    EXPECT_EQ(s->chkKNTQ0201_SALE->Value(), 1);
}

TEST_F(Kntq08247, RightsAndKeys)
{
    // The refusal comes while opening, so there is no panel to work with, only a message box.
    // Losing the rights later, at the end of this test, leaves the panel loaded instead.
    EXPECT_EQ(open(nullptr), nullptr) << "refused before it loads";
    EXPECT_EQ(lastBox(), u8("사용권한: 해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요."));

    P* s = open();
    ASSERT_TRUE(s);
    s->Form_Activate();
    EXPECT_EQ(buttonsOn(), (QList<int>{BTN_INSERT, BTN_EXIT}));
    s->txtCust_NAME->setText("Alpha");
    // F2 and F5 must leave the typed name alone, whereas F3 runs the reset in the test above. Each
    // turn passes its own int, so the key list is unaffected by whatever the handler does with its
    // argument.
    for (int k : {vbKeyF2, vbKeyF5}) {
        int code = k;
        s->Form_KeyDown(code, 0);
        EXPECT_EQ(s->txtCust_NAME->Text(), "Alpha") << k;
    }
    // New with the rights taken away meanwhile: the reset, the refusal, the panel left open
    execAll({"UPDATE TCFPMS SET PMS_SAVE = '0', PMS_DEL = '0', PMS_QRY = '0', PMS_PRINT = '0' WHERE PRG_CODE = 'KNTQ08247'"});
    s->Data_Insert();
    // The name was "Alpha" before the call, so an empty field shows that the reset is carried out
    // even though the user no longer has any of the four rights.
    EXPECT_EQ(s->txtCust_NAME->Text(), "");
    EXPECT_EQ(lastBox(), u8("사용권한: 해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요."));
    EXPECT_TRUE(s->isLoaded());
}

TEST_F(Kntq08247, TheLookups)
{
    P* s = open();
    ASSERT_TRUE(s);
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* expected; // code/name of the pair looked at
        cText *code, *name;
    };
    // The rows share one panel and build on each other: the key row needs the NIKE code left by
    // the row before it. Names with a quote must give their own code, such as B3 for O'BRIEN,
    // which fails if the quote ends the SQL text early.
    const Case cases[] = {
        {"a customer with a quote in its name", [&] { enter(s->txtCust_NAME, "O'Neil Knit"); }, "0002/O'Neil Knit", s->TxtCust_CODE, s->txtCust_NAME},
        {"the ship-to by its exact name", [&] { enter(s->TXTCHULHA_NAME, "Dock O'Hara"); }, "0100/Dock O'Hara", s->TXTCHULHA_COM, s->TXTCHULHA_NAME},
        {"a ship-to no longer traded: the finder, closed empty",
         [&] {
             // The answer is set up before the name is entered because the finder opens during
             // enter(). An empty answer stands for closing it without a choice, and then both code
             // and name are emptied, so no typed name stays behind without its code.
             dialogs.answerFinder(std::nullopt);
             enter(s->TXTCHULHA_NAME, "Dock Old");
             EXPECT_EQ(finder(), u8("출고처 찾기 |"));
         },
         "/", s->TXTCHULHA_COM, s->TXTCHULHA_NAME},
        {"the buyer resolved", [&] { enter(s->TXTBUY_NAME, "NIKE"); }, "B1/NIKE", s->TXTBUY_CODE, s->TXTBUY_NAME},
        {"any key empties the buyer code", [&] { key(s->TXTBUY_NAME, vbKeyLeft); }, "/NIKE", s->TXTBUY_CODE, s->TXTBUY_NAME},
        {"a buyer with a quote", [&] { enter(s->TXTBUY_NAME, "O'BRIEN"); }, "B3/O'BRIEN", s->TXTBUY_CODE, s->TXTBUY_NAME},
        {"a style without a customer finds nothing",
         [&] {
             // The customer from the first row is still on the panel, so it is emptied first.
             // Otherwise the style would be searched with a customer and the row would not test
             // what it says.
             enter(s->txtCust_NAME, "");
             dialogs.answerFinder(std::nullopt);
             enter(s->TXTSTYLE_NO, "HD26");
             EXPECT_EQ(finder(), u8("STYLE 코드 찾기|"));
         },
         "/", s->TXTPO_NO, s->TXTSTYLE_NO},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(c.code->Text() + '/' + c.name->Text(), c.expected) << c.what;
    }
    // a new customer empties the division and team lists of the former one
    enter(s->txtCust_NAME, "Alpha");
    // Each pick fills the list below it: the division fills the sections and the section fills the
    // teams. The two team entries are the empty one and 1팀.
    pick(s->cboDEPT01_NAME, u8("니트본부"));
    pick(s->cboPART01_NAME, u8("수출사업부"));
    EXPECT_EQ(s->cboCUST01_NAME->ListCount(), 2);
    // "Alpi" goes through the finder, which is answered with customer 0003. The division list is
    // then refilled for that customer, written as name=number, and the two lists under it must be
    // empty because they belonged to Alpha.
    dialogs.answerFinderByCode(QStringLiteral("0003"));
    enter(s->txtCust_NAME, "Alpi");
    EXPECT_EQ(entries(s->cboDEPT01_NAME), QStringList({"사업본부 전체=999", "알파인본부=1"}));
    EXPECT_EQ(s->cboPART01_NAME->ListCount() + s->cboCUST01_NAME->ListCount(), 0);
}

TEST_F(Kntq08247, TheOrderReceiptAndCancellationRun)
{
    P* s = open();
    ASSERT_TRUE(s);
    const auto alpha = [&] { enter(s->txtCust_NAME, "Alpha"); };
    // The index stands for 0 거래처, 1 업체, 2 사업본부, 3 사업부, 4 팀 and 5 S/#세부. Choosing a grouping
    // overwrites it, so a case that needs both must set the grouping first.
    const auto level = [&](int n) { s->CBOGUBUN_LIST->setListIndex(n); };
    struct Case {
        const char* what;
        std::function<void()> set;
        // "none" for a refused run, otherwise the report id, the formula values in quotes and the
        // numbered positions, parted by " | ". An empty position is still listed, so a value that
        // slips to a neighbouring number is noticed.
        const char* expected;
        QStringList boxes; // the boxes shown by the run, "title: text"
    };
    // The middle line of the box consists of blanks alone, 55 here and 40 to 43 in the others. The
    // texts are compared exactly, so trimming or re-spacing a message breaks these cases.
    const QString team1 = u8(" '영업팀별' 선택 시에만 영업팀 선택 하실 수 있습니다.  \r\n") + QString(55, ' ')
        + u8("\r\n 영업팀 미선택으로 적용되어 출력 합니다.               ");
    const QString sale = u8(" '영업팀별'로 적용되어 출력 합니다.  ");
    const QString daily = u8("'일별' 조건으로만 조회 하실수 있습니다. \r\n") + QString(40, ' ') + u8("\r\n'일별'로 적용되어 출력 합니다.          ");
    const QString term = u8("'기간별' 조건으로는 조회 하실수 없습니다. \r\n") + QString(42, ' ') + u8("\r\n'일별'로 적용되어 출력 합니다.            ");
    const QString detail = u8("'S/#세부' 조건으로만 조회 하실수 없습니다. \r\n") + QString(43, ' ') + u8("\r\n'거래처'로 적용되어 출력 합니다.          ");
    const QString change = u8("조회 조건 변경: ");
    // Position 12 is the level index plus one: 거래처 gives 1, S/#세부 gives 6. Under 업체별 the same
    // number ends the report id, so 사업본부 at index 2 gives KNTQ08C4_ALL_NEW_3 and 12=3. Position 16
    // is 1 for a month report, whose id gains _MON.
    const Case cases[] = {
        {"an empty date: its box, nothing else", [&] { s->DATNOWDate->setText(""); }, "none", {u8("조회일자 누락: 조회일자를 입력하십시오.")}},
        {"every customer of the day", [&] {},
         "KNTQ08C4_ALL_NEW_1 | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' '거래처' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7=1 8=1 9= 10= 11= 12=1 13= 14= 15= 16=0",
         {}},
        {"월별 from the 1st",
         [&] {
             // For a month the heading runs from the 1st to the typed day, here 2012년 05월 01일 to
             // 17일, while position 1 keeps the typed date 2012/05/17. The report learns of the
             // month from the 1 at position 16.
             s->DATNOWDate->setText("2012/05/17");
             s->Opt_MON->setValue(true);
         },
         "KNTQ08C4_ALL_NEW_1_MON | '기준일 : 2012년 05월 01일 ~ 2012년 05월 17일' '보고자 : 홍길동' '' '1' '거래처' | "
         "1=2012/05/17 2=3 3=1 4= 5= 6= 7=1 8=1 9= 10= 11= 12=1 13= 14= 15= 16=1",
         {}},
        {"a team under 업체별: correction 1, no team", [&] { pick(s->cboTEAM_NAME, u8("영업1팀")); },
         "KNTQ08C4_ALL_NEW_1 | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' '거래처' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7=1 8=1 9= 10= 11= 12=1 13= 14= 15= 16=0",
         {change + team1}},
        {"영업팀 under 업체별: correction 2, by sales team", [&] { s->BTNKNTQ08C4_SALE->setValue(1); },
         "KNTQ08C4_ALL_NEW | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8= 9= 10= 11= 12=6 13= 14= 15= 16=0",
         {change + sale}},
        {"both: 1 then 2",
         [&] {
             // The corrections run in a fixed order. The team is dropped first because the
             // grouping is still 업체별, and only then does the tick turn the run to 영업팀별. The team's
             // code 2021 therefore appears nowhere, and both boxes are shown.
             pick(s->cboTEAM_NAME, u8("영업1팀"));
             s->BTNKNTQ08C4_SALE->setValue(1);
         },
         "KNTQ08C4_ALL_NEW | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8= 9= 10= 11= 12=6 13= 14= 15= 16=0",
         {change + team1, change + sale}},
        {"품목별 with 월별: correction 5",
         [&] {
             s->BTNKNTQ08C4_opt_GUBUN[1]->setValue(true);
             s->Opt_MON->setValue(true);
         },
         "KNTQ08C4_ALL_TG_NEW | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7=2 8=1 9= 10= 11= 12=6 13= 14= 15= 16=0",
         {change + daily}},
        {"기간별: correction 3", [&] { s->Opt_Term->setValue(true); },
         "KNTQ08C4_ALL_NEW_1 | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' '거래처' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7=1 8=1 9= 10= 11= 12=1 13= 14= 15= 16=0",
         {change + term}},
        {"업체별 at S/#세부: correction 6", [&] { level(5); },
         "KNTQ08C4_ALL_NEW_1 | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' '거래처' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7=1 8=1 9= 10= 11= 12=1 13= 14= 15= 16=0",
         {change + detail}},
        {"업체 with a code and no name: message A",
         [&] {
             level(1);
             // The code is written straight into its field, so no look-up fills the name. The
             // refusal shows that a code alone does not count as a chosen customer.
             s->TxtCust_CODE->setText("0001");
         },
         "none", {u8("거래처 누락: 거래처를 선택하십시오.     ")}},
        {"사업본부 without one chosen", [&] {
             alpha();
             level(2);
         },
         "none", {u8("사업본부 누락: 사업본부를 선택하십시오.     ")}},
        {"사업본부 with 사업본부 전체: level 3, HQ empty",
         [&] {
             alpha();
             level(2);
             // The entry for the whole carries the number 999, as the look-up test lists for
             // another customer, but it is not sent: position 13 stays empty and the heading ends
             // in the plain word 사업본부.
             pick(s->cboDEPT01_NAME, u8("사업본부 전체"));
         },
         "KNTQ08C4_ALL_NEW_3 | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' 'Alpha' '1' 'Alpha 사업본부' | "
         "1=2008/03/14 2=3 3=1 4=0001 5= 6= 7=1 8=1 9= 10= 11= 12=3 13= 14= 15= 16=0",
         {}},
        {"a headquarters of the code 12 sent as 012",
         [&] {
             alpha();
             level(2);
             // Division numbers are padded to three digits: 12 is sent as 012, and 니트본부 as 007 in
             // the cases below.
             pick(s->cboDEPT01_NAME, u8("가먼트본부"));
         },
         "KNTQ08C4_ALL_NEW_3 | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' 'Alpha' '1' 'Alpha 가먼트본부' | "
         "1=2008/03/14 2=3 3=1 4=0001 5= 6= 7=1 8=1 9= 10= 11= 12=3 13=012 14= 15= 16=0",
         {}},
        {"사업부 with 사업부 전체 and 월별",
         [&] {
             alpha();
             level(3);
             pick(s->cboDEPT01_NAME, u8("니트본부"));
             pick(s->cboPART01_NAME, u8("사업부 전체"));
             s->Opt_MON->setValue(true);
         },
         "KNTQ08C4_ALL_NEW_4_MON | '기준일 : 2008년 03월 01일 ~ 2008년 03월 14일' '보고자 : 홍길동' 'Alpha' '1' 'Alpha 니트본부 사업부' | "
         "1=2008/03/14 2=3 3=1 4=0001 5= 6= 7=1 8=1 9= 10= 11= 12=4 13=007 14= 15= 16=1",
         {}},
        {"팀 with the empty team entry",
         [&] {
             alpha();
             level(4);
             pick(s->cboDEPT01_NAME, u8("니트본부"));
             pick(s->cboPART01_NAME, u8("수출사업부"));
             // The empty team entry is the one place where the level drops: index 4 would give 5,
             // but without a team the run uses report 4 and 12=4, with division and section still
             // sent as 007 and 004.
             s->cboCUST01_NAME->setListIndex(0);
         },
         "KNTQ08C4_ALL_NEW_4 | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' 'Alpha' '1' 'Alpha 니트본부 수출사업부 팀' | "
         "1=2008/03/14 2=3 3=1 4=0001 5= 6= 7=1 8=1 9= 10= 11= 12=4 13=007 14=004 15= 16=0",
         {}},
        {"팀 with a team",
         [&] {
             alpha();
             level(4);
             pick(s->cboDEPT01_NAME, u8("니트본부"));
             pick(s->cboPART01_NAME, u8("수출사업부"));
             pick(s->cboCUST01_NAME, u8("1팀"));
         },
         "KNTQ08C4_ALL_NEW_5 | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' 'Alpha' '1' 'Alpha 니트본부 수출사업부 1팀' | "
         "1=2008/03/14 2=3 3=1 4=0001 5= 6= 7=1 8=1 9= 10= 11= 12=5 13=007 14=004 15=012 16=0",
         {}},
    };
    for (const Case& c : cases) {
        s->Data_Insert();
        // The tick is cleared by hand besides the reset, because one left from an earlier case
        // would turn the next 업체별 case into a 영업팀별 run with an extra box.
        s->BTNKNTQ08C4_SALE->setValue(0);
        const int before = boxes();
        c.set();
        // The count is taken after the case has set up the panel, so only boxes shown by the run
        // itself are compared, in the order they appeared.
        const int set = boxes();
        const auto r = s->fnOrderCancelRequest();
        EXPECT_EQ(shown(r).toStdString(), QString::fromUtf8(c.expected).toStdString()) << c.what;
        QStringList seen;
        for (int i = set; i < boxes(); ++i) seen << dialogs.shown()[std::size_t(i)].title + ": " + dialogs.shown()[std::size_t(i)].text;
        EXPECT_EQ(seen, c.boxes) << c.what;
        (void)before;
        expectDeclared("KNTQ08247", r);
    }
    // the corrections stay on the panel
    EXPECT_TRUE(s->BTNKNTQ08C4_opt_GUBUN[0]->Value());
    // A correction changes the options on the panel and not just the request: after the run 일별 is
    // the chosen period, so the user sees what was really printed.
    s->Opt_Term->setValue(true);
    s->fnOrderCancelRequest();
    EXPECT_TRUE(s->Opt_DAY->Value());
}

TEST_F(Kntq08247, ARefusalLogsNothingAFailedFetchStops)
{
    // The stub is a local declared before the panel, so it stays in place until the test ends and
    // both clicks fetch from it.
    const StubReportSite site; // holding no report file
    P* s = open();
    ASSERT_TRUE(s);
    const auto logged = [&] { return one("SELECT COUNT(*) FROM MK_PRT_USE").toInt(); };
    s->DATNOWDate->setText("");
    s->BTNKNTQ08C4->Click();
    EXPECT_EQ(lastBox(), u8("조회일자 누락: 조회일자를 입력하십시오."));
    EXPECT_EQ(logged(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    s->DATNOWDate->setText("2008/03/14");
    const int before = boxes();
    s->BTNKNTQ08C4->Click();
    // The row is in the log although the fetch fails, so it counts runs that passed the checks and
    // not reports that were shown.
    EXPECT_EQ(logged(), 1);
    EXPECT_EQ(one("SELECT PGM_ID FROM MK_PRT_USE"), "KNTQ08C4_ALL_NEW_1");
    EXPECT_GT(boxes(), before) << "the fetch's error shown";
    // Qt keeps override cursors on a stack for the whole application. A wait cursor not taken off
    // after the failed fetch would stay over every window, so null is expected on the refusal and
    // on the failure path alike.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace kntq08247_test

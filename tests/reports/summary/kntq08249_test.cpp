// The subcontract summary panel: its defaults and the month's period, the reset, the rights and
// keys, the scope rule of the subcontractor box, the look-ups, and the request of its four buttons
// (formula fields and positions) with what a refused run leaves undone.
#include <functional>

#include <QApplication>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "reports/panel_test.h"
#include "report/report.h"
#include "reports/summary/KNTQ08249.h"

namespace kntq08249_test {

using namespace financetest;

// The expected texts are Korean literals, so they are decoded as UTF-8 before they are compared
// with the QStrings read from the panel.
QString u8(const char* s) { return QString::fromUtf8(s); }

// gtest builds a new fixture object for each test, so the rows below are inserted before each body
// runs. A test then opens the panel with open(), writes to its boxes directly or through the enter
// and key helpers, and compares the box texts, the last message box or the built request as one
// joined string.
class Kntq08249 : public PanelTest {
public:
    using P = KNTQ08249;
    Kntq08249()
    {
        // The order of the statements matters: the UPDATE opens the styles already in the table,
        // and run after the INSERT it would also reopen S3, which has to stay closed for the
        // finder cases. Customer 0002 has a quote in its name, to test the quoting, and 0300
        // differs from the other subcontractors in TRANS_GUBUN 'N', which keeps it out of the
        // finder.
        execAll({
            "INSERT INTO TCF03 (SAUP_NO, SAUP_NAME, SNAME, TEL_NO, FAX_NO, MAIL) VALUES ('123-45', '(주)해솔섬유', '베트남', 'T', 'F', 'M')",
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'O''Neil Knit', 'Y', 'Y'), ('0003', 'Alpine', 'Y', 'Y')",
            "INSERT INTO TSL15 (CODE, SNAME, SUB_COM, TRANS_GUBUN) VALUES ('0100', 'Knitter', 'Y', 'Y'), ('0200', 'Knit Two', 'Y', 'Y'), "
            "('0300', 'Knit Old', 'Y', 'N'), ('0012', 'X', 'Y', 'Y')",
            "UPDATE MK_JSTYLE SET IS_OVER = 'N'",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', 'S2', 'HD26-2322', 'N'), ('0001', 'S3', 'HD26-9', 'Y'), "
            "('0001', 'M1', 'UNI-26', 'N')",
            "INSERT INTO MK_MSTYLE (COM_CODE, MPO_NO, USE_YN) VALUES ('0001', 'M1', 'Y')",
        });
        // The request takes this global as its USER formula, which the request test expects as
        // '홍길동'.
        gsUserName = QStringLiteral("홍길동");
    }
    // Gives null when the panel refuses to open, so callers assert the pointer before using it. A
    // null rights text stands for a user without rights, and the default grants all four.
    P* open(const char* rights = "1111")
    {
        gsUserCode = QStringLiteral("K7");
        return opened<P>("KNTQ08249", rights);
    }
    // Puts a request into one line of three parts: the report's id, the four named formulas in the
    // order listed here, and the numbered positions. In "'' 'X' '0'" the values after TODAY are
    // therefore COM_NAME, TT_NAME and T_VAT_CHK.
    static QString shown(const std::optional<ReportRequest>& r)
    {
        return requestShown(r, {"TODAY", "COM_NAME", "TT_NAME", "T_VAT_CHK"});
    }
    static QString period(P* s) { return s->FROMDATE->Text() + ' ' + s->TODATE->Text() + ' ' + s->DATE_CNT->Text(); }
    // Needs at least one dialog shown before, since back() on an empty list is undefined. A finder
    // without rows gives its title and a bare "|", which is how an empty offer is told from no
    // finder at all.
    QString finderRowsOf() const
    {
        QStringList first;
        for (const QStringList& r : dialogs.shown().back().rows) first << (r.isEmpty() ? QString() : r.first().trimmed());
        return dialogs.shown().back().title + '|' + first.join(',');
    }
};

TEST_F(Kntq08249, DefaultsAndTheMonthsPeriod)
{
    // The clock is set before the panel opens because the defaults are taken from it. On 17 May
    // the period ends on 2012/05/17, the clock's day and not the month's last.
    platform::Clock::set(QDateTime(QDate(2012, 5, 17), QTime(9, 0)));
    P* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Caption(), u8("종합 현황 - 외주관리"));
    EXPECT_EQ(s->DATNOWDate->DateKind(), "m");
    EXPECT_EQ(s->DATNOWDate->Text() + ' ' + s->FROMDATE->Text() + ' ' + s->TODATE->Text(), "2012/05 2012/05/01 2012/05/17");
    // Both entries show the same number 0, so they can be told apart by their place in the list
    // alone; the tests below therefore choose by list index.
    EXPECT_EQ(entries(s->CBOGUBUN_LIST), QStringList({"거래처=0", "업체=0"}));
    EXPECT_EQ(s->CBOGUBUN_LIST->ListIndex(), 0);
    // the options as the form holds them: chosen, and the members that cannot be chosen
    for (OptionButton* o : {s->Opt_MON, s->OPT1, s->OPTR, s->OPTSUB, s->Opt_Sales}) EXPECT_TRUE(o->Value()) << o->objectName().toStdString();
    // OPTR and Opt_Sales stand in this list and in the one above: they are chosen and disabled at
    // once, so the user can't move away from them.
    for (OptionButton* o : {s->Opt_DAY, s->Opt_Term, s->OPTR, s->OPTS, s->OPTA, s->OPTHAE, s->OPTALL, s->Opt_Sales, s->Opt_Buy})
        EXPECT_FALSE(o->isEnabled()) << o->objectName().toStdString();
    for (OptionButton* o : {s->Opt_MON, s->OPT1, s->OPT2, s->OPT3}) EXPECT_TRUE(o->isEnabled()) << o->objectName().toStdString();
    // isVisibleTo asks whether the widget would show if the panel did, so the check doesn't depend
    // on the panel being on screen. The list needs its type spelled out because the boxes are of
    // different classes.
    for (QWidget* w : std::initializer_list<QWidget*>{s->FROMDATE, s->TODATE, s->DATE_CNT, s->TxtCust_CODE, s->TXTPO_NO, s->TXTSUB_CODE, s->OPTSUB})
        EXPECT_FALSE(w->isVisibleTo(s)) << w->objectName().toStdString();
    EXPECT_TRUE(s->TXTSUB_NAME->isEnabled());
    EXPECT_EQ(s->TXTSUB_NAME->palette().color(QPalette::Base), QColor(255, 255, 255));
    for (CheckBox* c : {s->chkSTYLE_ALL, s->CHK_UNION, s->chkKNTQ08HB_3_SUB_ORD, s->chkKNTQ08HB_3_SUB_GJC}) EXPECT_EQ(c->Value(), 0);
    EXPECT_TRUE(s->btnKNTQ08HB_3_SUB_ORD_Amt_Gu[0]->Value() && s->btnKNTQ08HB_3_SUB_JIGUB_Amt_Gu[0]->Value());
    EXPECT_EQ(s->btnKNTQ08HB_3_SUB_GJC->Caption(), u8("외주처 월 지급 결제금 차이 현황"));

    struct Month {
        const char* month;
        const char* period;
    };
    // A leap and a plain February, a December whose end must not slip into the next year, and a
    // month of 30 days. The last row has a second use: its 2012/04/30 and 30 are what the invalid
    // month below must leave standing.
    const Month months[] = {
        {"2024/02", "2024/02/01 2024/02/29 29"},
        {"2023/02", "2023/02/01 2023/02/28 28"},
        {"2023/12", "2023/12/01 2023/12/31 31"},
        {"2012/04", "2012/04/01 2012/04/30 30"},
    };
    for (const Month& m : months) {
        // Writing the month is enough to recompute the period; sbMonthPeriod_Set isn't called
        // here.
        s->DATNOWDate->setText(m.month);
        EXPECT_EQ(period(s), m.period) << m.month;
    }
    // a month that is no date: the box, what was written stays
    const int before = boxes();
    s->DATNOWDate->setText("2024/13");
    // The count of boxes was taken before the month was written, so the writing and this direct
    // call together may raise one box. FROMDATE has already become 2024/13/01 by then, while
    // TODATE and DATE_CNT keep the values of April 2012.
    s->sbMonthPeriod_Set();
    EXPECT_EQ(boxes(), before + 1);
    EXPECT_EQ(lastBox(), u8("조회일자 오류: 조회 일자 입력이 잘못되었습니다.     "));
    EXPECT_EQ(period(s), "2024/13/01 2012/04/30 30");
    // only while "월별" is chosen
    s->Opt_DAY->setValue(true);
    // Opt_DAY is disabled for the user but can still be set from code. Once it is chosen, a valid
    // month no longer moves TODATE.
    s->DATNOWDate->setText("2024/02");
    EXPECT_EQ(s->TODATE->Text(), "2012/04/30");
}

TEST_F(Kntq08249, TheResetKeepsTheCustomerStyleAndList)
{
    P* s = open();
    ASSERT_TRUE(s);
    s->Form_Activate();
    // This gives DATE_CNT the value 29, the days of February 2024. The reset must not touch that
    // number, so it still shows beside the March 2008 dates further down.
    s->DATNOWDate->setText("2024/02");
    s->txtCust_NAME->setText("Alpha");
    s->TxtCust_CODE->setText("0001");
    s->TXTSTYLE_NO->setText("HD26-2322");
    s->TXTPO_NO->setText("S2");
    s->CHK_UNION->setValue(1);
    s->chkSTYLE_ALL->setValue(1);
    s->CBOGUBUN_LIST->setListIndex(1);
    s->TXTSUB_NAME->setText("Knitter");
    s->TXTSUB_CODE->setText("0100");
    // The progress option is moved off its default OPT1 so that its return after F3 proves the
    // reset, while the boxes filled above and below mostly prove what the reset leaves alone.
    s->OPT3->setValue(true);
    s->btnKNTQ08HB_3_SUB_ORD_Amt_Gu[1]->setValue(true);
    s->chkKNTQ08HB_3_SUB_GJ->setValue(1);
    int f3 = vbKeyF3;
    s->Form_KeyDown(f3, 0);
    // This test sets no clock of its own, so the month and the end day 2008/03/14 come from the
    // day the test base supplies. The 29 is the count left from February 2024.
    EXPECT_EQ(s->DATNOWDate->Text() + ' ' + period(s), "2008/03 2008/03/01 2008/03/14 29") << "DATE_CNT is left as it was";
    EXPECT_EQ(s->TXTSUB_NAME->Text() + s->TXTSUB_CODE->Text(), "");
    EXPECT_TRUE(s->TXTSUB_NAME->isEnabled() && s->lTitle_Sub->isEnabled());
    EXPECT_TRUE(s->OPT1->Value() && s->OPTSUB->Value() && s->OPTR->Value() && s->Opt_MON->Value() && s->Opt_Sales->Value());
    EXPECT_EQ(s->txtCust_NAME->Text() + s->TxtCust_CODE->Text() + s->TXTSTYLE_NO->Text() + s->TXTPO_NO->Text(), "Alpha0001HD26-2322S2");
    // Three check boxes of value 1 add up to 3, so a single one cleared by the reset would fail
    // the sum.
    EXPECT_EQ(s->CHK_UNION->Value() + s->chkSTYLE_ALL->Value() + s->chkKNTQ08HB_3_SUB_GJ->Value(), 3);
    EXPECT_EQ(s->CBOGUBUN_LIST->ListIndex(), 1);
    EXPECT_TRUE(s->btnKNTQ08HB_3_SUB_ORD_Amt_Gu[1]->Value());
}

TEST_F(Kntq08249, RightsAndKeys)
{
    EXPECT_EQ(open(nullptr), nullptr) << "refused before it loads";
    EXPECT_EQ(lastBox(), u8("사용권한: 해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요."));

    // A second opening in the same test shows that the earlier refusal leaves nothing behind that
    // stops a user with rights.
    P* s = open();
    ASSERT_TRUE(s);
    s->Form_Activate();
    // Even with all four rights granted, the panel switches on no toolbar buttons but these two.
    EXPECT_EQ(buttonsOn(), (QList<int>{BTN_INSERT, BTN_EXIT}));
    s->TXTSUB_NAME->setText("Knitter");
    // The subcontractor's name serves as a marker: the reset would empty it, so its survival shows
    // that none of these keys leads there. The key is copied into code, so k still names the key
    // sent in a failure message, whatever the handler does with its argument.
    for (int k : {vbKeyF2, vbKeyF5, vbKeyF4, vbKeyF10}) {
        int code = k;
        s->Form_KeyDown(code, 0);
        EXPECT_EQ(s->TXTSUB_NAME->Text(), "Knitter") << k;
    }
    // New with the rights taken away meanwhile: the reset, the refusal, the panel left open
    execAll({"UPDATE TCFPMS SET PMS_SAVE = '0', PMS_DEL = '0', PMS_QRY = '0', PMS_PRINT = '0' WHERE PRG_CODE = 'KNTQ08249'"});
    // The rights were changed in the table after the panel had opened, so the refusal proves that
    // they are read again on this call and not kept from the opening. The emptied name shows that
    // the reset isn't held back by the refusal.
    s->Data_Insert();
    EXPECT_EQ(s->TXTSUB_NAME->Text(), "");
    EXPECT_EQ(lastBox(), u8("사용권한: 해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요."));
    EXPECT_TRUE(s->isLoaded());
}

TEST_F(Kntq08249, TheScopeRule)
{
    P* s = open();
    ASSERT_TRUE(s);
    struct Case {
        OptionButton* P::*option;
        bool enabled;
    };
    // OPTSUB comes between the two options that disable the box, so each row is a real change of
    // option: on to off, off to on, off again and on again.
    const Case cases[] = {{&P::OPTHAE, false}, {&P::OPTSUB, true}, {&P::OPTALL, false}, {&P::OPTSUB, true}};
    for (const Case& c : cases) {
        // Both texts are written anew in each round because a disabling option empties them. In
        // the OPTSUB rounds they are written while the box is still disabled, and switching it on
        // must keep them.
        s->TXTSUB_NAME->setText("Knitter");
        s->TXTSUB_CODE->setText("0100");
        (s->*c.option)->setValue(true);
        const std::string what = (s->*c.option)->objectName().toStdString();
        EXPECT_EQ(s->TXTSUB_NAME->isEnabled(), c.enabled) << what;
        EXPECT_EQ(s->lTitle_Sub->isEnabled(), c.enabled) << what;
        EXPECT_EQ(s->TXTSUB_NAME->palette().color(QPalette::Base), c.enabled ? QColor(255, 255, 255) : QColor(224, 224, 224)) << what;
        EXPECT_EQ(s->TXTSUB_NAME->Text() + s->TXTSUB_CODE->Text(), c.enabled ? "Knitter0100" : "") << what;
    }
}

TEST_F(Kntq08249, TheLookups)
{
    P* s = open();
    ASSERT_TRUE(s);
    // no customer: every style filter compares with the empty code
    EXPECT_EQ(s->fnStyleFindWhere(), "a.COM_CODE = '' AND IS_OVER = 'N' ");
    struct Case {
        const char* what;
        std::function<void()> act;
        cText* P::*code;
        const char* value;
        const char* finder; // "title|codes offered" of the last finder, nullptr when none opened
    };
    // The rows run in order on one panel and build on each other. The customer goes from 0001 to
    // empty to 0003, and "back to Alpha" restores 0001 because the style rows after it search
    // within that customer. Moving or removing a row changes the results of those below.
    const Case cases[] = {
        {"the exact customer", [&] { enter(s->txtCust_NAME, "Alpha"); }, &P::TxtCust_CODE, "0001", nullptr},
        {"an empty name clears the code", [&] { enter(s->txtCust_NAME, " "); }, &P::TxtCust_CODE, "", nullptr},
        {"a name without a match: the narrowed finder, cancelled, the box emptied",
         [&] {
             // The answer has to be queued before Enter is sent, since the finder opens and takes
             // it inside that call. An empty answer cancels the finder. "Alp" fits both Alpha and
             // Alpine, hence the two codes offered.
             answerFinder("");
             enter(s->txtCust_NAME, "Alp");
             EXPECT_EQ(s->txtCust_NAME->Text(), "");
         },
         &P::TxtCust_CODE, "", "거래처 찾기 |0001,0003"},
        {"the narrowed finder chosen", [&] {
             // "Alpi" leaves Alpine as the one match, yet the finder still opens: a single
             // candidate isn't taken without being chosen.
             answerFinder("0003");
             enter(s->txtCust_NAME, "Alpi");
         },
         &P::TxtCust_CODE, "0003", "거래처 찾기 |0003"},
        {"back to Alpha", [&] { enter(s->txtCust_NAME, "Alpha"); }, &P::TxtCust_CODE, "0001", nullptr},
        {"the exact style", [&] { enter(s->TXTSTYLE_NO, "HD26-2322"); }, &P::TXTPO_NO, "S2", nullptr},
        {"a style's first letters: only the open ones offered",
         [&] {
             // HD26 begins both HD26-2322 (S2) and HD26-9 (S3), but S3 is closed, so S2 alone is
             // offered. The cancel must also leave no order number, although the row before had
             // found S2.
             answerFinder("");
             key(s->TXTSTYLE_NO, vbKeyBack);
             enter(s->TXTSTYLE_NO, "HD26");
         },
         &P::TXTPO_NO, "", "STYLE 코드 찾기|S2"},
        {"전체: the finder offers the closed ones too",
         [&] {
             // F9 opens the finder without a name typed, and with chkSTYLE_ALL on it offers the
             // closed S3, which is then chosen.
             s->chkSTYLE_ALL->setValue(1);
             answerFinder("S3");
             key(s->TXTSTYLE_NO, vbKeyF9);
         },
         &P::TXTPO_NO, "S3", "STYLE 코드 찾기|S2,S3,M1,S1"},
        {"전체: Enter's finder still keeps to the open styles",
         [&] {
             // chkSTYLE_ALL is still on from the row above, yet the list that Enter opens holds S2
             // and not S3. The option widens the F9 finder and leaves this one as it was.
             answerFinder("");
             key(s->TXTSTYLE_NO, vbKeyBack);
             enter(s->TXTSTYLE_NO, "HD26");
         },
         &P::TXTPO_NO, "", "STYLE 코드 찾기|S2"},
        {"대표: the representative's order number",
         [&] {
             // CHK_UNION stays on after this row until it is switched off near the end of the
             // test, before the style filter is checked again.
             s->chkSTYLE_ALL->setValue(0);
             s->CHK_UNION->setValue(1);
             enter(s->TXTSTYLE_NO, "UNI-26");
         },
         &P::TXTPO_NO, "M1", nullptr},
        {"the exact subcontractor", [&] { enter(s->TXTSUB_NAME, "Knit Two"); }, &P::TXTSUB_CODE, "0200", nullptr},
        {"a subcontractor's first letters: those in trade",
         [&] {
             // Three names begin with "Knit", and 0300, Knit Old, drops out through its
             // TRANS_GUBUN 'N'. The codes come in the order of the names, "Knit Two" before
             // "Knitter", and not in their own.
             answerFinder("0100");
             enter(s->TXTSUB_NAME, "Knit");
         },
         &P::TXTSUB_CODE, "0100", "외주처 찾기 |0200,0100"},
        {"a customer is no subcontractor",
         [&] {
             // Alpha exists but isn't marked as a subcontractor, so the finder opens with no rows
             // and the code left by the row above is cleared.
             answerFinder("");
             enter(s->TXTSUB_NAME, "Alpha");
         },
         &P::TXTSUB_CODE, "", "외주처 찾기 |"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = boxes();
        c.act();
        // The codes are in boxes the user doesn't see, so each row names its box by a member
        // pointer and the loop reads it there.
        EXPECT_EQ((s->*c.code)->Text(), c.value);
        if (c.finder) EXPECT_EQ(finderRowsOf().split('|').first() + '|' + finderRowsOf().split('|').last(), u8(c.finder));
        else EXPECT_EQ(boxes(), before) << "no finder";
    }
    // a changed customer empties the style
    s->TXTSTYLE_NO->setText("HD26-2322");
    s->TXTPO_NO->setText("S2");
    // The name holds a quote, so finding 0002 also shows that the look-up copes with one. The
    // style and order number written just before belong to the old customer and must go.
    enter(s->txtCust_NAME, "O'Neil Knit");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0002");
    EXPECT_EQ(s->TXTSTYLE_NO->Text() + s->TXTPO_NO->Text(), "");
    s->CHK_UNION->setValue(0);
    EXPECT_EQ(s->fnStyleFindWhere(), "a.COM_CODE = '0002' AND IS_OVER = 'N' ") << "the quote-free code as a literal";
}

TEST_F(Kntq08249, TheFourButtonsRequests)
{
    P* s = open();
    ASSERT_TRUE(s);
    s->DATNOWDate->setText("2009/05");
    using M = P::Member;
    // The members double as indexes into ids and kinds, so both arrays must follow the numbering
    // of P::Member.
    const M all[] = {P::Order, P::Billed, P::Settled, P::Difference};
    // every button: the month text, no customer, every subcontractor, the work kind "1"
    const char* const ids[] = {"KNTQ08HB_3_SUB_CUST_ORD", "KNTQ08HB_3_SUB_CUST_JIGUB", "KNTQ08HB_3_SUB_CUST_GJ", "KNTQ08HB_3_SUB_CUST_GJC"};
    // The numbers missing here, 2 and 4, are the quantity choices of the first two buttons, as the
    // later rows for 작지량 and 청구량 show.
    const char* const kinds[] = {"1", "3", "5", "6"};
    // With the first list entry chosen, a subcontractor entered is ignored: position 5 stays empty
    // and TT_NAME is the general '외주처' instead of 'Knitter'.
    s->TXTSUB_NAME->setText("Knitter");
    s->TXTSUB_CODE->setText("0100");
    for (M m : all) {
        const auto r = s->fnSubconMonthRequest(m);
        EXPECT_EQ(shown(r), QStringLiteral("%1 | '기준월 : 2009년 05월' '' '외주처' '0' | 1=2009/05/31 2=1 3= 4= 5= 6= 7=%2")
                                .arg(QLatin1String(ids[m]), QLatin1String(kinds[m])));
        expectDeclared("KNTQ08249", r);
    }
    // the company header, the user, the mail under any case of the name
    const auto r = s->fnSubconMonthRequest(P::Order);
    ASSERT_TRUE(r);
    // The section call keeps the middle part, the formulas. T_SNAME is the one that isn't the bare
    // column value: the stored 베트남 gets "공장명 : " put before it.
    EXPECT_EQ(requestShown(r, {"USER", "T_SAUP_NO", "T_SAUP_NAME", "T_SNAME", "T_TEL_NO", "T_FAX_NO", "T_MAIL"}).section(" | ", 1, 1),
              u8("'홍길동' '123-45' '(주)해솔섬유' '공장명 : 베트남' 'T' 'F' 'M'"));
    {
        QTemporaryDir tmp;
        QFile f(tmp.filePath("T.RPT"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("knt-report 2\nformula t_mail \"''\"\nsource\n  SELECT 1 AS N\nend source\ncolumn N \"N\"\nend report\n");
        // Closed before the report is opened from the same path, so that the buffered text is on
        // disk when it is read.
        f.close();
        auto rpt = report::Report::open(tmp.filePath("T.RPT"));
        ASSERT_TRUE(rpt);
        // The small report declares one formula, in lower case, so the request is cut down to
        // T_MAIL; index 0 is then the field that must receive 'M'.
        ReportRequest mailOnly{"T"};
        for (const auto& [name, text] : r->formulas)
            if (name == "T_MAIL") mailOnly.formulaText(name, text);
        fnReport_Fill(*rpt, mailOnly);
        EXPECT_EQ(rpt->formulaText(0), "'M'") << "a field named t_mail receives the mail";
    }

    struct Case {
        const char* what;
        std::function<void()> act;
        M member;
        const char* expected;
    };
    // These rows also share one panel. The subcontractor 0012 and the second list entry last until
    // the row that picks a customer, and an amount choice lasts until it is switched back.
    const Case cases[] = {
        {"업체 and 0012 named X", [&] {
             // The second entry turns CUST in the report's id into COM, puts the name into TT_NAME
             // and sends the code at position 5 as text, so 0012 keeps its leading zeros.
             s->CBOGUBUN_LIST->setListIndex(1);
             s->TXTSUB_NAME->setText("X");
             s->TXTSUB_CODE->setText("0012");
         },
         P::Order, "KNTQ08HB_3_SUB_COM_ORD | '기준월 : 2009년 05월' '' 'X' '0' | 1=2009/05/31 2=1 3= 4= 5=0012 6= 7=1"},
        {"작지량", [&] { s->btnKNTQ08HB_3_SUB_ORD_Amt_Gu[1]->setValue(true); }, P::Order,
         "KNTQ08HB_3_SUB_COM_ORD | '기준월 : 2009년 05월' '' 'X' '0' | 1=2009/05/31 2=1 3= 4= 5=0012 6= 7=2"},
        {"작지금 again", [&] { s->btnKNTQ08HB_3_SUB_ORD_Amt_Gu[0]->setValue(true); }, P::Order,
         "KNTQ08HB_3_SUB_COM_ORD | '기준월 : 2009년 05월' '' 'X' '0' | 1=2009/05/31 2=1 3= 4= 5=0012 6= 7=1"},
        {"청구량", [&] { s->btnKNTQ08HB_3_SUB_JIGUB_Amt_Gu[1]->setValue(true); }, P::Billed,
         "KNTQ08HB_3_SUB_COM_JIGUB | '기준월 : 2009년 05월' '' 'X' '0' | 1=2009/05/31 2=1 3= 4= 5=0012 6= 7=4"},
        {"a VAT box for its own button", [&] { s->chkKNTQ08HB_3_SUB_GJ->setValue(1); }, P::Settled,
         "KNTQ08HB_3_SUB_COM_GJ | '기준월 : 2009년 05월' '' 'X' '1' | 1=2009/05/31 2=1 3= 4= 5=0012 6= 7=5"},
        {"... and not for another", [] {}, P::Difference,
         "KNTQ08HB_3_SUB_COM_GJC | '기준월 : 2009년 05월' '' 'X' '0' | 1=2009/05/31 2=1 3= 4= 5=0012 6= 7=6"},
        {"a customer, a style, the progress 완료; the period after the reset", [&] {
             s->txtCust_NAME->setText("O'Neil Knit");
             s->TxtCust_CODE->setText("0002");
             s->TXTPO_NO->setText("S2");
             // OPT3 is chosen before the reset, which puts OPT1 back, so position 6 is empty in
             // the expected text. The customer and the order number survive the reset and go out
             // at 3 and 4.
             s->OPT3->setValue(true);
             s->CBOGUBUN_LIST->setListIndex(0);
             s->Data_Insert();
             s->DATNOWDate->setText("2009/05");
             // Must follow the month, because writing 2009/05 sets TODATE to 2009/05/31. Position
             // 1 then shows 2009/05/17, so the request reads the box and doesn't work out the
             // month's end again.
             s->TODATE->setText("2009/05/17");
         },
         P::Order, "KNTQ08HB_3_SUB_CUST_ORD | '기준월 : 2009년 05월' 'O''Neil Knit' '외주처' '0' | 1=2009/05/17 2=1 3=0002 4=S2 5= 6= 7=1"},
        {"진행", [&] { s->OPT2->setValue(true); }, P::Difference,
         "KNTQ08HB_3_SUB_CUST_GJC | '기준월 : 2009년 05월' 'O''Neil Knit' '외주처' '0' | 1=2009/05/17 2=1 3=0002 4=S2 5= 6=1 7=6"},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(shown(s->fnSubconMonthRequest(c.member)), u8(c.expected)) << c.what;
    }
    EXPECT_EQ(s->btnKNTQ08HB_3_SUB_ORD->Caption(), u8("외주처 월 오더 작지금 현황"));
    s->btnKNTQ08HB_3_SUB_ORD_Amt_Gu[1]->setValue(true);
    EXPECT_EQ(s->btnKNTQ08HB_3_SUB_ORD->Caption(), u8("외주처 월 오더 작지량 현황"));
    // The billed quantity was chosen in the table above, and the reset in between has left it on,
    // so the caption still reads 청구량.
    EXPECT_EQ(s->btnKNTQ08HB_3_SUB_JIGUB->Caption(), u8("외주처 월 지급 청구량 현황"));
    s->btnKNTQ08HB_3_SUB_JIGUB_Amt_Gu[0]->setValue(true);
    EXPECT_EQ(s->btnKNTQ08HB_3_SUB_JIGUB->Caption(), u8("외주처 월 지급 청구금 현황"));
}

TEST_F(Kntq08249, ARefusedRunFetchesAndLogsNothing)
{
    // No report is added to this site, so a run that gets past the checks fails at the fetch,
    // which the last part of the test relies on.
    StubReportSite site;
    P* s = open();
    ASSERT_TRUE(s);
    const auto logged = [&] { return one("SELECT COUNT(*) FROM MK_PRT_USE").toInt(); };
    btnButton* P::*const buttons[] = {&P::btnKNTQ08HB_3_SUB_ORD, &P::btnKNTQ08HB_3_SUB_JIGUB, &P::btnKNTQ08HB_3_SUB_GJ, &P::btnKNTQ08HB_3_SUB_GJC};
    // An empty month is refused before the subcontractor is looked at, and by all four buttons.
    s->DATNOWDate->setText("");
    for (auto b : buttons) {
        (s->*b)->Click();
        EXPECT_EQ(lastBox(), u8("조회일자 누락: 조회일자를 입력하십시오."));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "no hourglass";
    }
    s->DATNOWDate->setText("2009/05");
    s->CBOGUBUN_LIST->setListIndex(1);
    for (auto b : buttons) {
        // The pair is left incomplete in three ways: the order button gets a code without a name,
        // the settlement button a name without a code, and the other two get neither. All are
        // refused, so both the name and the code are required.
        s->TXTSUB_NAME->setText(b == &P::btnKNTQ08HB_3_SUB_GJ ? "Knitter" : "");
        s->TXTSUB_CODE->setText(b == &P::btnKNTQ08HB_3_SUB_ORD ? "0100" : "");
        (s->*b)->Click();
        EXPECT_EQ(lastBox(), u8("외주처 누락: 외주처를 선택하십시오.     "));
        EXPECT_EQ(s->focusWidget(), s->TXTSUB_NAME);
    }
    EXPECT_EQ(logged(), 0);
    // with "거래처" a subcontractor entered is ignored; the file missing on the site is reported
    s->CBOGUBUN_LIST->setListIndex(0);
    const int before = boxes();
    s->btnKNTQ08HB_3_SUB_GJC->Click();
    // The use is logged although the fetch then fails, so a row in MK_PRT_USE means a run that
    // passed the checks and not a report that was shown.
    EXPECT_EQ(logged(), 1);
    EXPECT_EQ(one("SELECT PGM_ID FROM MK_PRT_USE"), "KNTQ08HB_3_SUB_CUST_GJC");
    EXPECT_GT(boxes(), before) << "the fetch's error shown";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A run that goes through: the file and its base fetched, the use logged, the report read on the
// panel's conditions and shown at the viewer's own zoom, the pointer restored.
TEST_F(Kntq08249, ARunShowsTheReportAtTheViewersOwnZoom)
{
    StubReportSite site;
    // The difference report is the one run, but the order report has to be on the site as well,
    // being the base that is fetched with it.
    for (const char* id : {"KNTQ08HB_3_SUB_CUST_ORD", "KNTQ08HB_3_SUB_CUST_GJC"}) {
        QFile f(QStringLiteral(KNT_SOURCE_DIR "/reports/") + QLatin1String(id) + QStringLiteral(".RPT"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        site.add(QLatin1String(id), f.readAll());
    }
    P* s = open();
    ASSERT_TRUE(s);
    s->DATNOWDate->setText("2008/02");
    ViewerSeen seen;
    // Set up before the click, because the viewer opens inside it and what it was given is
    // recorded in seen.
    answerViewer(seen);
    s->btnKNTQ08HB_3_SUB_GJC->Click();
    EXPECT_EQ(QString("%1 %2 %3").arg(seen.zoom).arg(seen.print).arg(seen.pdf), "100 1 1") << "the viewer's own zoom, printing and PDF offered";
    EXPECT_EQ(one("SELECT PGM_ID FROM MK_PRT_USE"), "KNTQ08HB_3_SUB_CUST_GJC");
    ASSERT_TRUE(gobjReport);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace kntq08249_test

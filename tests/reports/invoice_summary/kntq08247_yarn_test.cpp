// The invoice summary panel's yarn buttons: the receipts and returns (BTNKNTQ0201) and the yarn
// back (BTNKNTQ08A77): their corrections in order, report ids, formula fields and positions, the
// state the corrections leave on the panel, and a refusal that fetches and logs nothing.
#include <functional>

#include <QApplication>

#include "reports/common/report_panel.h"
#include "reports/invoice_summary/kntq08247_fixture.h"

namespace kntq08247_yarn_test {

using namespace kntq08247_test;

class Kntq08247Yarn : public Kntq08247 {
protected:
    // after: the panel after the run (the button's own state text), when told
    using Case = RunCase<const char*>;
    // Each case from the reset panel with the button's row on "업체별" and its boxes cleared.
    void run(P* s, const Case* begin, const Case* end, std::function<void()> reset, std::function<std::optional<ReportRequest>()> request,
             std::initializer_list<const char*> formulas, std::function<QString()> state)
    {
        runCases(s, begin, end, reset, request, formulas, [&](const Case& c) {
            // Cases that give no state text leave this pointer null, and then only the request and
            // the boxes are compared.
            if (c.after) {
                EXPECT_EQ(state(), QString::fromUtf8(c.after)) << c.what;
            }
        });
    }
    // 일별 is tested first, then 월별, and 기간별 is what remains. It reads the options after the run, so
    // it gives the corrected period and not the one the case set.
    static QString period(P* s) { return s->Opt_DAY->Value() ? "일별" : s->Opt_MON->Value() ? "월별" : "기간별"; }
    const QString toDaily = u8("'일별'로 적용되어 출력 합니다.            ");
    const QString noDate = u8("조회일자 누락: 조회일자를 입력하십시오.");
};

TEST_F(Kntq08247Yarn, TheYarnReceiptAndReturnRun)
{
    P* s = open();
    ASSERT_TRUE(s);
    // Index 0 is 업체별, 1 창고별 and 2 영업팀별. The same numbers stand first in the state texts below.
    OptionButton* const* g = s->BTNKNTQ0201_opt_GUBUN;
    const auto level = [&](int n) { s->CBOGUBUN_LIST->setListIndex(n); };
    const QString team = kChange + threeLines(" '영업팀별' 선택 시에만 영업팀 조건을 변경 가능합니다.   ", 57, " 영업팀 미선택으로 적용되어 출력 합니다.                       ");
    const QString sale = kChange + u8(" '영업팀별'로 적용되어 출력 합니다.                      ");
    // This box and the next are opposites. Groupings other than 업체별 need S/#세부 and are moved to
    // it, while 업체별 cannot use S/#세부 and is moved to 거래처.
    const QString detail = kChange + threeLines(" '업체별' 선택 시에만 조건을 변경 가능합니다.   ", 48, " 'S/#세부'로 적용되어 출력 합니다.              ");
    const QString customers = kChange + threeLines("'S/#세부' 조건으로는 조회 하실수 없습니다. ", 43, "'거래처'로 적용되어 출력 합니다.           ");
    const QString term = kChange + u8("'기간별' 조건으로는 조회 하실수 없습니다. \r\n") + QString(42, ' ') + "\r\n" + toDaily;
    const QString month = kChange + u8("'월별' 조건으로는 조회 하실수 없습니다.   \r\n") + QString(42, ' ') + "\r\n" + toDaily;
    // The last column is the panel after the run: grouping index, tick of the 영업팀 box, level
    // index, period and team. "1 0 5 일별 " means 창고별, not ticked, S/#세부, by day and no team.
    // Compared with the order button, the positions gain a 17th, the end date, which equals
    // position 1 unless a period is printed.
    const Case cases[] = {
        {"an empty date is refused as on the other buttons", [&] { s->DATNOWDate->setText(""); }, "none", {noDate}},
        {"창고별, 월별 and 거래처: the level box, then the month box",
         [&] {
             // Choosing 창고별 sets the level to 5 by itself, so level(0) must come after it to
             // create the conflict. The run then puts the level back to 5 and the month back to
             // the day, in that order, as the two boxes show.
             g[1]->setValue(true);
             level(0);
             s->Opt_MON->setValue(true);
         },
         "KNTQ08A11_ALL_NEW | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' '' '' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7=2 8=1 9= 10= 11= 12=6 13= 14= 15= 16=0 17=2008/03/14",
         {detail, month}, "1 0 5 일별 "},
        {"영업팀별 over a period: no correction, the end date at 17 and in the text",
         [&] {
             // 영업팀별 accepts a period: position 1 takes the start 2012/05/01 and 17 the end
             // 2012/05/17, while the heading names the end date alone. The same period under 업체별
             // is corrected to a day in the next case.
             g[2]->setValue(true);
             s->DATNOWDate->setText("2012/05/01");
             s->Opt_Term->setValue(true);
             s->DATNOWDate2->setText("2012/05/17");
         },
         "KNTQ08A11_ALL_NEW | '기준일 : 2012년 05월 17일' '보고자 : 홍길동' '' '1' '' '' '' '' | "
         "1=2012/05/01 2=3 3=1 4= 5= 6= 7= 8=1 9= 10= 11= 12=6 13= 14= 15= 16=0 17=2012/05/17",
         {}, "2 0 5 기간별 "},
        {"업체별 over a period: the period box, a day report", [&] { s->Opt_Term->setValue(true); },
         "KNTQ08A11_ALL_NEW_1 | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' '' '' '' '거래처' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7=1 8=1 9= 10= 11= 12=1 13= 14= 15= 16=0 17=2008/03/14",
         {term}, "0 0 0 일별 "},
        {"업체별 at S/#세부 in the month: 거래처, the month kept", [&] {
             // The level and the period are corrected separately. S/#세부 falls back to 거래처, but 업체별
             // has a month report, so 월별 survives and gives the _MON id with 16=1.
             level(5);
             s->Opt_MON->setValue(true);
         },
         "KNTQ08A11_ALL_NEW_1_MON | '기준일 : 2008년 03월 01일 ~ 2008년 03월 14일' '보고자 : 홍길동' '' '1' '' '' '' '거래처' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7=1 8=1 9= 10= 11= 12=1 13= 14= 15= 16=1 17=2008/03/14",
         {customers}, "0 0 0 월별 "},
        {"the box ticked under 업체별 in the month: the single line, then the other branch's month box",
         [&] {
             // The first correction moves 업체별 to 영업팀별, clears the tick and sets the level to 5.
             // The period is checked afterwards against the new grouping, which has no month
             // report, so 월별 becomes 일별. Checking the period first would have let the month
             // through.
             s->chkKNTQ0201_SALE->setValue(1);
             s->Opt_MON->setValue(true);
         },
         "KNTQ08A11_ALL_NEW | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' '' '' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9= 10= 11= 12=6 13= 14= 15= 16=0 17=2008/03/14",
         {sale, month}, "2 0 5 일별 "},
        {"the box ticked under 창고별 stays: 8 empty, a warehouse and a style",
         [&] {
             // Under 창고별 the tick is a valid choice and stays. It empties position 8, which is
             // otherwise 1. The warehouse goes to 6 as 02, and the quote in the style is doubled
             // to HD''26 because the formula value is itself enclosed in single quotes.
             g[1]->setValue(true);
             s->chkKNTQ0201_SALE->setValue(1);
             pick(s->CBOCG_NAME, u8("원사창고"));
             s->TXTSTYLE_NO->setText("HD'26");
         },
         "KNTQ08A11_ALL_NEW | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' 'HD''26' '' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6=02 7=2 8= 9= 10= 11= 12=6 13= 14= 15= 16=0 17=2008/03/14",
         {}, "1 1 5 일별 "},
        {"a sales team under 업체별: the three-line box, both lists emptied", [&] { pick(s->cboTEAM_NAME, u8("영업1팀")); },
         "KNTQ08A11_ALL_NEW_1 | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' '' '' '' '거래처' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7=1 8=1 9= 10= 11= 12=1 13= 14= 15= 16=0 17=2008/03/14",
         {team}, "0 0 0 일별 /"},
        {"the team kept under 영업팀별", [&] {
             // Under 영업팀별 the team is allowed: its code 2021 goes to position 9, its name to the
             // TEAMNAME formula, and it is still chosen after the run. Under 업체별 the case above
             // shows it removed.
             g[2]->setValue(true);
             pick(s->cboTEAM_NAME, u8("영업1팀"));
         },
         "KNTQ08A11_ALL_NEW | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' '' '' '영업1팀' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9=2021 10= 11= 12=6 13= 14= 15= 16=0 17=2008/03/14",
         {}, "2 0 5 일별 영업1팀/2021"},
        {"업체 without a customer: refused", [&] { level(1); }, "none", {u8("거래처 누락: 거래처를 선택하십시오.     ")}},
        {"사업본부 with 사업본부 전체: level 3, no codes",
         [&] { scopeOf(s, 2, "사업본부 전체"); },
         "KNTQ08A11_ALL_NEW_3 | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' 'Alpha' '1' '' '' '' 'Alpha 사업본부' | "
         "1=2008/03/14 2=3 3=1 4=0001 5= 6= 7=1 8=1 9= 10= 11= 12=3 13= 14= 15= 16=0 17=2008/03/14",
         {}},
        {"팀 with the empty team entry: level 4",
         [&] { scopeOf(s, 4, "니트본부", "수출사업부", ""); },
         "KNTQ08A11_ALL_NEW_4 | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' 'Alpha' '1' '' '' '' 'Alpha 니트본부 수출사업부 팀' | "
         "1=2008/03/14 2=3 3=1 4=0001 5= 6= 7=1 8=1 9= 10= 11= 12=4 13=007 14=004 15= 16=0 17=2008/03/14",
         {}},
        {"팀 with a team: level 5, the team in CUSTTEAM",
         [&] { scopeOf(s, 4, "니트본부", "수출사업부", "1팀"); },
         "KNTQ08A11_ALL_NEW_5 | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' 'Alpha' '1' '' '1팀' '' 'Alpha 니트본부 수출사업부 1팀' | "
         "1=2008/03/14 2=3 3=1 4=0001 5= 6= 7=1 8=1 9= 10= 11= 12=5 13=007 14=004 15=012 16=0 17=2008/03/14",
         {}},
    };
    run(
        s, std::begin(cases), std::end(cases),
        [&] {
            // Both are put back before each case. A tick left over would send the next 업체별 case to
            // 영업팀별 with a box it does not expect.
            reports::sbChooseAgain(*g[0]);
            s->chkKNTQ0201_SALE->setValue(0);
        },
        [&] { return s->fnYarnReceiptReturnRequest(); }, {"TODAY", "USER", "COM_NAME", "BEDEPT", "STYLE", "CUSTTEAM", "TEAMNAME", "TT_NAME"},
        [&] {
            // Three outcomes are told apart. "/" means the correction emptied the lists by
            // choosing their entry 0, an empty text means no team was there for other reasons,
            // such as index -1 after the reset, and otherwise it is name/code, for example
            // 영업1팀/2021.
            const QString teamText = s->cboTEAM_NAME->Text().isEmpty() && s->cboTEAM_CODE->Text().isEmpty() && s->cboTEAM_NAME->ListIndex() == 0
                ? QStringLiteral("/")
                : s->cboTEAM_NAME->Text().isEmpty() ? QString() : s->cboTEAM_NAME->Text() + '/' + s->cboTEAM_CODE->Text();
            return QString::number(reports::reading::chosen(g, 3)) + ' ' + QString::number(s->chkKNTQ0201_SALE->Value()) + ' '
                + QString::number(s->CBOGUBUN_LIST->ListIndex()) + ' ' + period(s) + ' ' + teamText;
        });
}

TEST_F(Kntq08247Yarn, TheYarnBackRun)
{
    P* s = open();
    ASSERT_TRUE(s);
    // This row is ordered differently from the receipts' one: 0 투입처별, 1 창고별, 2 영업팀별 and 3 업체별, so
    // index 0 is not the customer grouping here.
    OptionButton* const* g = s->BTNKNTQ08A77_opt_GUBUN;
    const auto level = [&](int n) { s->CBOGUBUN_LIST->setListIndex(n); };
    const QString onlyDetail = kChange + threeLines("'S/#세부' 조건으로만 조회 하실수 있습니다. ", 43, "'S/#세부'로 적용되어 출력 합니다.           ");
    const QString onlyDaily = kChange + u8("'일별' 조건으로만 조회 하실수 있습니다.   \r\n") + QString(42, ' ') + "\r\n" + toDaily;
    const QString sale = kChange + u8(" '영업팀별'로 적용되어 출력 합니다.  ");
    const QString customers = kChange + threeLines("'S/#세부' 조건으로는 조회 하실수 없습니다. ", 43, "'거래처'로 적용되어 출력 합니다.           ");
    const QString term = kChange + u8("'기간별' 조건으로는 조회 하실수 없습니다. \r\n") + QString(42, ' ') + "\r\n" + toDaily;
    // The numbering differs from the receipts: the level is at 13 and the month flag at 17.
    // Position 8 is the grouping with its own numbers, not the option index: 창고별 1, 투입처별 2, 영업팀별
    // 3, 업체별 4. Position 9 tells of the two boxes.
    const Case cases[] = {
        {"an empty date", [&] { s->DATNOWDate->setText(""); }, "none", {noDate}},
        {"창고별, 업체 and 월별: corrections 1 and 2",
         [&] {
             // The level is set after the grouping, whose reaction would overwrite it. Level 1
             // without a customer does not end in a refusal here, because the first correction has
             // already moved it to S/#세부.
             g[1]->setValue(true);
             level(1);
             s->Opt_MON->setValue(true);
         },
         "KNTQ08A77_ALL_NEW | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '' '' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9= 10= 11= 12= 13=6 14= 15= 16= 17=0",
         {onlyDetail, onlyDaily}, "1 00 5 일별"},
        {"영업팀별 with 영업팀 ticked: correction 3, both cleared",
         [&] {
             // The tick repeats what the grouping already says, so it is cleared and position 9
             // stays empty. The next case has the same request without the tick and shows no box.
             g[2]->setValue(true);
             s->chkKNTQ08A77_SALE->setValue(1);
         },
         "KNTQ08A77_ALL_NEW | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '' '' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=3 9= 10= 11= 12= 13=6 14= 15= 16= 17=0",
         {sale}, "2 00 5 일별"},
        {"영업팀별 with neither box: no box", [&] { g[2]->setValue(true); },
         "KNTQ08A77_ALL_NEW | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '' '' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=3 9= 10= 11= 12= 13=6 14= 15= 16= 17=0",
         {}},
        {"투입처별 with both boxes (the customer's ticked before, kept while disabled), a section and warehouse",
         [&] {
             // The customer box is enabled under 창고별, so it is ticked there before moving to 투입처별,
             // which disables it but keeps the tick. The run still counts it: both ticks give 9=3,
             // whereas the customer box alone gives 9=1 in the next case.
             g[1]->setValue(true);
             s->chkCUST->setValue(1);
             g[0]->setValue(true);
             s->chkKNTQ08A77_SALE->setValue(1);
             pick(s->CBOFT_NAME, u8("편직2과"));
             pick(s->CBOCG_NAME, u8("원사창고"));
         },
         "KNTQ08A77_ALL_NEW | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '' '' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6=F2 7=02 8=2 9=3 10= 11= 12= 13=6 14= 15= 16= 17=0",
         {}, "0 11 5 일별"},
        {"창고별 with the customer's box alone", [&] {
             g[1]->setValue(true);
             s->chkCUST->setValue(1);
         },
         "KNTQ08A77_ALL_NEW | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '' '' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9=1 10= 11= 12= 13=6 14= 15= 16= 17=0",
         {}},
        {"업체별, S/#세부 and 기간별: corrections 4 and 5",
         [&] {
             // 업체별 is already chosen by the reset, so only the level and period conflict with it.
             // The level is corrected first and the period second, which leaves 거래처 by day: 13=1
             // and 17=0.
             level(5);
             s->Opt_Term->setValue(true);
         },
         "KNTQ08A77_ALL_NEW_1 | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '' '' '' '거래처' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=4 9= 10= 11= 12= 13=1 14= 15= 16= 17=0",
         {customers, term}, "3 00 0 일별"},
        {"업체별, 월별 and 업체 with a customer",
         [&] {
             // With a customer chosen at 업체, the id takes both endings, _2 for the level and _MON
             // for the month. The heading runs from the 1st, with 13=2 and 17=1.
             scopeOf(s, 1);
             s->Opt_MON->setValue(true);
         },
         "KNTQ08A77_ALL_NEW_2_MON | '기준일 : 2008년 03월 01일 ~ 2008년 03월 14일' '보고자 : 홍길동' 'Alpha' '' '' '' 'Alpha' | "
         "1=2008/03/14 2=3 3=1 4=0001 5= 6= 7= 8=4 9= 10= 11= 12= 13=2 14= 15= 16= 17=1",
         {}},
        {"업체별, 사업부 with 사업부 전체",
         [&] { scopeOf(s, 3, "니트본부", "사업부 전체"); },
         "KNTQ08A77_ALL_NEW_4 | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' 'Alpha' '' '' '' 'Alpha 니트본부 사업부' | "
         "1=2008/03/14 2=3 3=1 4=0001 5= 6= 7= 8=4 9= 10= 11= 12= 13=4 14=007 15= 16= 17=0",
         {}},
        {"사업부 unchosen: refused", [&] { scopeOf(s, 3, "니트본부"); },
         "none", {u8("사업부 누락: 사업부를 선택하십시오.     ")}},
    };
    run(
        s, std::begin(cases), std::end(cases),
        [&] {
            // Choosing 업체별 disables these boxes without clearing them, so their ticks have to be
            // removed one by one or they would reach the next case and fill position 9.
            s->chkCUST->setValue(0);
            s->chkKNTQ08A77_SALE->setValue(0);
            reports::sbChooseAgain(*g[3]);
            // the reset leaves the production section
            pick(s->CBOFT_NAME, "");
        },
        [&] { return s->fnYarnBackRequest(); }, {"TODAY", "USER", "COM_NAME", "STYLE", "CUSTTEAM", "TEAMNAME", "TT_NAME"},
        [&] {
            // The two ticks are written together, customer first: "0 11 5 일별" is 투입처별 with both
            // ticked, at S/#세부, by day.
            return QString::number(reports::reading::chosen(g, 4)) + ' ' + QString::number(s->chkCUST->Value()) + QString::number(s->chkKNTQ08A77_SALE->Value())
                + ' ' + QString::number(s->CBOGUBUN_LIST->ListIndex()) + ' ' + period(s);
        });
}

// A refusal fetches nothing and writes no use-log row; a run logs its report's id once.
TEST_F(Kntq08247Yarn, ARefusalLogsNothing)
{
    const StubReportSite site; // holding no report file
    P* s = open();
    ASSERT_TRUE(s);
    const auto logged = [&] { return one("SELECT COUNT(*) FROM MK_PRT_USE").toInt(); };
    const struct {
        btnButton* button;
        const char* id;
    } buttons[] = {{s->BTNKNTQ0201, "KNTQ08A11_ALL_NEW_1"}, {s->BTNKNTQ08A77, "KNTQ08A77_ALL_NEW_1"}};
    for (const auto& b : buttons) {
        // The log is emptied for each button, so the counts start from 0 and the id read further
        // down can only come from this button's run.
        execAll({"DELETE FROM MK_PRT_USE"});
        s->DATNOWDate->setText("");
        b.button->Click();
        EXPECT_EQ(lastBox(), noDate) << b.id;
        EXPECT_EQ(logged(), 0) << b.id;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // The refused click leaves the date empty, so it is filled in again before the second
        // click. The panel still has its opening 업체별 and 거래처, hence the ids ending in _1.
        s->DATNOWDate->setText("2008/03/14");
        b.button->Click();
        EXPECT_EQ(one("SELECT PGM_ID FROM MK_PRT_USE"), b.id);
        EXPECT_EQ(logged(), 1) << b.id;
        // Checked after the refusal and again after the run, whose fetch finds no report file:
        // neither way out may leave a wait cursor set for the application.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

} // namespace kntq08247_yarn_test

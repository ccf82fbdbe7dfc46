// The invoice summary panel's two fabric buttons: the defects and returns (BTNKNTQ08C5) and the
// shipments and returns (BTNKNTQ08A2): their corrections, report ids, formula fields and
// positions, and what the defects' "영업팀별" (no report of its own) and a refusal leave undone.
#include <functional>

#include <QApplication>

#include "reports/invoice_summary/kntq08247_fixture.h"

namespace kntq08247_test {

namespace {

// The leading blank in each text is part of the box, and the whole string is compared.
const QString kTeamLevel = threeLines(" '업체별' 선택 시에만 조건을 변경 가능합니다.  ", 47, " 'S/#세부'로 적용되어 출력 합니다.             ");
// A single line without the blank middle row, so it doesn't go through threeLines.
const QString kBySalesTeam = u8(" '영업팀별'로 적용되어 출력 합니다.  ");

} // namespace

// Serves both fabric buttons with one reset; the request function and the formula list are passed
// in, because only the defects also send BEDEPT.
class Kntq08247Fabric : public Kntq08247 {
protected:
    // after: what the corrections left on the panel
    using Case = RunCase<std::function<void()>>;
    // Each case from the reset, its grouping chosen by `set`: the request as shown and the boxes.
    void run(P* s, const Case* begin, const Case* end, std::function<std::optional<ReportRequest>()> request,
             std::initializer_list<const char*> formulas)
    {
        // Neither grouping is reset here, so a row whose result depends on the grouping has to
        // choose it in `set`.
        const auto reset = [s] {
            s->chkKNTQ08C5_SALE->setValue(0);
            s->chkKNTQ08A2_SALE->setValue(0);
            // what the reset leaves: the place lists, the ship-to and the style
            for (ComboBox* b : {s->CBOFT_NAME, s->CBOFT_CODE, s->CBOIPT_NAME, s->CBOIPT_CODE, s->cboDEPT_NAME, s->cboDEPT_CODE}) b->setListIndex(0);
            // The shipments send this field in position 7 under 출고처별, so a leftover 0100 would
            // show up there.
            s->TXTCHULHA_COM->setText("");
            s->TXTSTYLE_NO->setText("");
            // Index 2 is neither shift: position 14 of the defects is then empty, while index 0
            // gives D and index 1 gives N.
            s->OptDN2[2]->setValue(true);
        };
        runCases(s, begin, end, reset, request, formulas, [](const Case& c) {
            // Skipped when empty, since calling an empty std::function throws.
            if (c.after) c.after();
        });
    }
};

TEST_F(Kntq08247Fabric, TheDefectAndReturnRun)
{
    P* s = open();
    ASSERT_TRUE(s);
    const auto alpha = [&] { enter(s->txtCust_NAME, "Alpha"); };
    const auto level = [&](int n) { s->CBOGUBUN_LIST->setListIndex(n); };
    // Position 8 follows the index: 0 gives 1, 1 gives 2, 2 gives 3, and 3 (영업팀별) leaves it empty.
    const auto grouping = [&](int n) { s->Opt_SORT[n]->setValue(true); };
    // Six quoted values precede the positions, the fourth being BEDEPT. In the positions, 15
    // carries the level, 16 the headquarters and 19 the month flag.
    const Case cases[] = {
        {"every customer of the day", [&] { grouping(0); },
         "KNTQ08C5_ALL_NEW_1 | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' '' '거래처' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9=1 10= 11= 12= 13= 14= 15=1 16= 17= 18= 19=0",
         {}},
        {"생산처별, 월별, 주간, a department, S/#세부: correction 3 only",
         [&] {
             // Every filter is set at once to show where each one lands: 외주 gives 6=F9, 검단2실 7=I2,
             // 생산2부 13=D2 and the day shift 14=D. The month falls back to the day, so 19 is 0.
             grouping(1);
             s->Opt_MON->setValue(true);
             s->OptDN2[0]->setValue(true);
             pick(s->cboDEPT_NAME, u8("생산2부"));
             pick(s->CBOFT_NAME, u8("외주"));
             pick(s->CBOIPT_NAME, u8("검단2실"));
         },
         "KNTQ08C5_ALL_1_NEW | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6=F9 7=I2 8=2 9=1 10= 11= 12= 13=D2 14=D 15=6 16= 17= 18= 19=0",
         {kChange + kDay}, [&] { EXPECT_TRUE(s->Opt_DAY->Value()); }},
        {"생산처별 at night", [&] {
             // With no department or section chosen, only 14 tells this request from a plain 생산처별
             // one.
             grouping(1);
             s->OptDN2[1]->setValue(true);
         },
         "KNTQ08C5_ALL_1_NEW | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=2 9=1 10= 11= 12= 13= 14=N 15=6 16= 17= 18= 19=0",
         {}},
        {"출고지별 with a ship-to: not read, no department or shift",
         [&] {
             // Neither 0100 nor D2 appears in the positions: this grouping ignores both choices
             // without showing a box.
             grouping(2);
             s->TXTCHULHA_COM->setText("0100");
             pick(s->cboDEPT_NAME, u8("생산2부"));
         },
         "KNTQ08C5_CHUL_NEW | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=3 9=1 10= 11= 12= 13= 14= 15=6 16= 17= 18= 19=0",
         {}},
        {"출고지별 at 사업부, the box clear: no box, the list kept",
         [&] {
             // The list stays at 3, yet 15 is sent as 6. The level sent is therefore not read
             // straight from the list under this grouping.
             grouping(2);
             level(3);
         },
         "KNTQ08C5_CHUL_NEW | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=3 9=1 10= 11= 12= 13= 14= 15=6 16= 17= 18= 19=0",
         {}, [&] { EXPECT_EQ(s->CBOGUBUN_LIST->ListIndex(), 3); }},
        {"생산처별 at 팀: correction 4 only",
         [&] {
             // Unlike 출고지별 above, this grouping corrects the list itself, from 4 to 5, and tells
             // the user.
             grouping(1);
             level(4);
         },
         "KNTQ08C5_ALL_1_NEW | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=2 9=1 10= 11= 12= 13= 14= 15=6 16= 17= 18= 19=0",
         {kChange + kTeamLevel}, [&] { EXPECT_EQ(s->CBOGUBUN_LIST->ListIndex(), 5); }},
        {"출고지별 at 사업부 with the box: the detail without a box",
         [&] {
             // Same as the 사업부 row above but with the box ticked: now the list does move to 5,
             // still silently, and 9 turns empty.
             grouping(2);
             level(3);
             s->chkKNTQ08C5_SALE->setValue(1);
         },
         "KNTQ08C5_CHUL_NEW | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=3 9= 10= 11= 12= 13= 14= 15=6 16= 17= 18= 19=0",
         {}, [&] { EXPECT_EQ(s->CBOGUBUN_LIST->ListIndex(), 5); }},
        {"a sales team under 생산처별: correction 5, no team",
         [&] {
             // 영업1팀 is code 2021; clearing it leaves both position 10 and the code list empty.
             grouping(1);
             pick(s->cboTEAM_NAME, u8("영업1팀"));
         },
         "KNTQ08C5_ALL_1_NEW | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=2 9=1 10= 11= 12= 13= 14= 15=6 16= 17= 18= 19=0",
         {kChange + kSalesTeam}, [&] { EXPECT_EQ(s->cboTEAM_CODE->Text(), ""); }},
        {"영업팀별 with a team and the box: correction 6 only, no report",
         [&] {
             // The request exists but its report id is empty, so runCases skips the declaration
             // check. The team stays (10=2021), while the box is cleared before the positions are
             // built, hence 9=1.
             grouping(3);
             pick(s->cboTEAM_NAME, u8("영업1팀"));
             s->chkKNTQ08C5_SALE->setValue(1);
         },
         " | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8= 9=1 10=2021 11= 12= 13= 14= 15=6 16= 17= 18= 19=0",
         {kChange + kBySalesTeam},
         [&] {
             EXPECT_TRUE(s->Opt_SORT[3]->Value());
             EXPECT_EQ(s->chkKNTQ08C5_SALE->Value(), 0);
             EXPECT_EQ(s->CBOGUBUN_LIST->ListIndex(), 5);
         }},
        {"업체별 with the box and a team: no box",
         [&] {
             // Here the box and a team are accepted together: 9 is empty and 10 is 2021. The file
             // is still the customers' one, whereas the deposits switch to a sales teams' file.
             grouping(0);
             pick(s->cboTEAM_NAME, u8("영업1팀"));
             s->chkKNTQ08C5_SALE->setValue(1);
             s->TXTSTYLE_NO->setText(" HD26-2322 ");
         },
         "KNTQ08C5_ALL_NEW_1 | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' 'HD26-2322' '거래처' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9= 10=2021 11= 12= 13= 14= 15=1 16= 17= 18= 19=0",
         {}},
        {"업체별, 기간별, S/#세부: corrections 1 and 2",
         [&] {
             // The level is corrected before the period, and the boxes must appear in that order.
             grouping(0);
             s->Opt_Term->setValue(true);
             level(5);
         },
         "KNTQ08C5_ALL_NEW_1 | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '1' '' '거래처' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9=1 10= 11= 12= 13= 14= 15=1 16= 17= 18= 19=0",
         {kChange + kDetail, kChange + kTerm}},
        {"업체별, 월별, a headquarters",
         [&] {
             // Level 2 gives 15=3 and the _3_MON file, 니트본부 gives 16=007, and the kept month gives
             // the range and 19=1.
             grouping(0);
             alpha();
             level(2);
             pick(s->cboDEPT01_NAME, u8("니트본부"));
             s->Opt_MON->setValue(true);
         },
         "KNTQ08C5_ALL_NEW_3_MON | '기준일 : 2008년 03월 01일 ~ 2008년 03월 14일' '보고자 : 홍길동' 'Alpha' '1' '' 'Alpha 니트본부' | "
         "1=2008/03/14 2=3 3=1 4=0001 5= 6= 7= 8=1 9=1 10= 11= 12= 13= 14= 15=3 16=007 17= 18= 19=1",
         {}},
        {"팀 without a division",
         [&] {
             // The headquarters is chosen, so the check gets as far as the division and names that
             // in its box. "none" means no request came back.
             grouping(0);
             alpha();
             level(4);
             pick(s->cboDEPT01_NAME, u8("니트본부"));
         },
         "none", {u8("사업부 누락: 사업부를 선택하십시오.     ")}},
        {"an empty date", [&] { s->DATNOWDate->setText(""); }, "none", {u8("조회일자 누락: 조회일자를 입력하십시오.")}},
    };
    // This list must match the order of the quoted values in the cases; BEDEPT sits between the
    // customer and the style.
    run(s, std::begin(cases), std::end(cases), [&] { return s->fnFabricDefectRequest(); }, {"TODAY", "USER", "COM_NAME", "BEDEPT", "STYLE", "TT_NAME"});
}

TEST_F(Kntq08247Fabric, TheShipmentAndReturnRun)
{
    P* s = open();
    ASSERT_TRUE(s);
    const auto alpha = [&] { enter(s->txtCust_NAME, "Alpha"); };
    const auto level = [&](int n) { s->CBOGUBUN_LIST->setListIndex(n); };
    // Position 8 doesn't simply follow the index here: 0 gives 1, 2 gives 2, 3 gives 3 and 4
    // leaves it empty.
    const auto grouping = [&](int n) { s->optKNTQ08A2[n]->setValue(true); };
    // The positions differ from the defects' ones: 14 carries the level, 18 the month flag, and 7
    // the ship-to instead of the inspection room.
    const Case cases[] = {
        {"every customer of the day", [&] { grouping(0); },
         "KNTQ08A2_ALL_NEW_1 | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '' '거래처' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9=1 10= 11= 12= 13= 14=1 15= 16= 17= 18=0",
         {}},
        {"검단실별, 월별, 팀: 1 then 2",
         [&] {
             // The period is corrected first and the level second, the reverse of the 업체별 row
             // below. 검단1실 arrives as 6=I1.
             grouping(2);
             level(4);
             s->Opt_MON->setValue(true);
             pick(s->CBOIPT_NAME, u8("검단1실"));
         },
         "KNTQ08A2_ALL_NEW | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6=I1 7= 8=2 9=1 10= 11= 12= 13= 14=6 15= 16= 17= 18=0",
         {kChange + kDay, kChange + kTeamLevel},
         [&] {
             EXPECT_TRUE(s->Opt_DAY->Value());
             EXPECT_EQ(s->CBOGUBUN_LIST->ListIndex(), 5);
         }},
        {"검단실별 at 거래처 with the box: the detail without a box",
         [&] {
             // The ticked box moves the list from 0 to 5 without a message; with it clear, the
             // 검단실별 row above is told about its correction.
             grouping(2);
             level(0);
             s->chkKNTQ08A2_SALE->setValue(1);
         },
         "KNTQ08A2_ALL_NEW | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=2 9= 10= 11= 12= 13= 14=6 15= 16= 17= 18=0",
         {}, [&] { EXPECT_EQ(s->CBOGUBUN_LIST->ListIndex(), 5); }},
        {"출고처별 with a team: correction 3, the ship-to sent",
         [&] {
             // The ship-to is trimmed to 7=0100, while the team is dropped and 10 stays empty.
             grouping(3);
             s->TXTCHULHA_COM->setText(" 0100 ");
             pick(s->cboTEAM_NAME, u8("영업1팀"));
         },
         "KNTQ08A2_CHUL_NEW | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7=0100 8=3 9=1 10= 11= 12= 13= 14=6 15= 16= 17= 18=0",
         {kChange + kSalesTeam}},
        {"영업팀별 with the box and a team: correction 4 only",
         [&] {
             // The ship-to is typed but not sent, since only 출고처별 among these rows fills 7. Unlike
             // the defects, 영업팀별 has a report id here, so the declaration check runs too.
             grouping(4);
             pick(s->cboTEAM_NAME, u8("영업1팀"));
             s->chkKNTQ08A2_SALE->setValue(1);
             s->TXTCHULHA_COM->setText("0100");
         },
         "KNTQ08A2_ALL_NEW | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8= 9=1 10=2021 11= 12= 13= 14=6 15= 16= 17= 18=0",
         {kChange + kBySalesTeam}, [&] { EXPECT_EQ(s->chkKNTQ08A2_SALE->Value(), 0); }},
        {"업체별, 기간별, S/#세부: 5 then 6",
         [&] {
             grouping(0);
             s->Opt_Term->setValue(true);
             level(5);
         },
         "KNTQ08A2_ALL_NEW_1 | '기준일 : 2008년 03월 14일' '보고자 : 홍길동' '' '' '거래처' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9=1 10= 11= 12= 13= 14=1 15= 16= 17= 18=0",
         {kChange + kDetail, kChange + kTerm}},
        {"월별, 사업본부 전체",
         [&] {
             // "사업본부 전체" counts as a choice, so nothing is refused. It has no code to send,
             // leaving 15 empty, and the title reads 'Alpha 사업본부'.
             grouping(0);
             alpha();
             level(2);
             pick(s->cboDEPT01_NAME, u8("사업본부 전체"));
             s->Opt_MON->setValue(true);
         },
         "KNTQ08A2_ALL_NEW_3_MON | '기준일 : 2008년 03월 01일 ~ 2008년 03월 14일' '보고자 : 홍길동' 'Alpha' '' 'Alpha 사업본부' | "
         "1=2008/03/14 2=3 3=1 4=0001 5= 6= 7= 8=1 9=1 10= 11= 12= 13= 14=3 15= 16= 17= 18=1",
         {}},
        {"사업본부 without one chosen",
         [&] {
             // The same scope without a pick from the headquarters list is refused, which sets it
             // apart from the entry for all of them above.
             grouping(0);
             alpha();
             level(2);
         },
         "none", {u8("사업본부 누락: 사업본부를 선택하십시오.     ")}},
    };
    run(s, std::begin(cases), std::end(cases), [&] { return s->fnFabricShipmentRequest(); }, {"TODAY", "USER", "COM_NAME", "STYLE", "TT_NAME"});
    // the amount basis is never shown nor enabled
    EXPECT_FALSE(s->chk_AMT_gub->isEnabled());
}

// "영업팀별" of the defects has no report: the frame refuses the empty id after the corrections,
// nothing fetched or logged; a scope refusal logs nothing either; a run logs its report once and a
// failed fetch stops it.
TEST_F(Kntq08247Fabric, TheRefusalsLogNothing)
{
    // A named object rather than a temporary, so that it lives through all three clicks.
    const StubReportSite site; // holding no report file
    P* s = open();
    ASSERT_TRUE(s);
    const auto logged = [&] { return one("SELECT COUNT(*) FROM MK_PRT_USE").toInt(); };
    s->Opt_SORT[3]->setValue(true);
    // The ticked box makes the correction show first; lastBox then has to be the refusal that
    // follows it.
    s->chkKNTQ08C5_SALE->setValue(1);
    // Clicks drive the whole run, including the report open and the log, which the request
    // functions used above don't reach.
    s->BTNKNTQ08C5->Click();
    EXPECT_EQ(lastBox(), u8("조건 오류: 해당 조건의 레포트 파일을 찾을 수 없습니다.     "));
    EXPECT_EQ(logged(), 0);
    // fnReport_Open leaves the hourglass on when it refuses, so this checks that the button's run
    // puts it back.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    s->optKNTQ08A2[0]->setValue(true);
    enter(s->txtCust_NAME, "Alpha");
    // Level 3 needs a headquarters and a division; with neither chosen, the headquarters is the
    // one reported.
    s->CBOGUBUN_LIST->setListIndex(3);
    s->BTNKNTQ08A2->Click();
    EXPECT_EQ(lastBox(), u8("사업본부 누락: 사업본부를 선택하십시오.     "));
    EXPECT_EQ(logged(), 0);
    // Back at 거래처 no scope is needed, so this click gets past the checks.
    s->CBOGUBUN_LIST->setListIndex(0);
    const int before = boxes();
    s->BTNKNTQ08A2->Click();
    // The use is logged although the fetch fails, so a logged row doesn't mean that a report was
    // shown.
    EXPECT_EQ(logged(), 1);
    EXPECT_EQ(one("SELECT PGM_ID FROM MK_PRT_USE"), "KNTQ08A2_ALL_NEW_1");
    EXPECT_GT(boxes(), before) << "the failed fetch told, the run stopped";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace kntq08247_test

// The invoice summary panel's two deposit buttons: the deposits against billing (btnKNTQ08H8_2)
// and the deposits by payment (BTNKNTQ08H8): their corrections, report ids, formula fields and
// positions, and the payment button's refusal of a blank report id.
#include <functional>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "app/shell/error_box.h"
#include "report/report.h"

#include "reports/invoice_summary/kntq08247_fixture.h"

namespace kntq08247_test {

namespace {

// The trailing blanks count: runCases compares whole strings, so trimming them here would fail
// every case that shows this box.
const QString kToDetail = threeLines("'S/#세부' 조건으로만 조회 하실수 있습니다. ", 43, "'S/#세부'로 적용되어 출력 합니다.           ");

} // namespace

// Binds the fixture's generic case runner to the deposit request. A case's `after` takes no
// argument, so its lambda reaches the panel by capture.
class Kntq08247Deposit : public Kntq08247 {
protected:
    using Case = RunCase<std::function<void()>>;
    // Data_Insert and `reset` come before each case's `set`, so rows don't build on one another.
    // `kind` only selects the request; the reset covers both buttons' controls whichever kind
    // runs.
    void run(P* s, const Case* begin, const Case* end, P::DepositKind kind)
    {
        // the rows' "업체별" as the panel opens (the boxes enabled, not ticked), no style
        const auto reset = [s] {
            // Rows such as "진행" choose no grouping and count on this one: they expect 8=1.
            s->optKNTQ08H8_2[0]->setValue(true);
            s->optKNTQ08H8[0]->setValue(true);
            // Position 9 depends on these boxes: 1 when clear, empty when ticked.
            s->chkKNTQ08H8_2_SALE->setValue(0);
            s->chkKNTQ08H8_SALE->setValue(0);
            s->TXTSTYLE_NO->setText("");
        };
        // The list fixes the order of the quoted values in `expected`: date, user, customer,
        // style, title. The numbered positions follow after the bar.
        runCases(
            s, begin, end, reset, [s, kind] { return s->fnDepositRequest(kind); }, {"TODAY", "USER", "COM_NAME", "STYLE", "TT_NAME"},
            [](const Case& c) {
                // Many rows leave `after` empty, and calling an empty std::function throws.
                if (c.after) c.after();
            });
    }
};

TEST_F(Kntq08247Deposit, TheBillingRun)
{
    P* s = open();
    // Fatal on purpose: the lambdas below dereference `s`.
    ASSERT_TRUE(s);
    // The indexes used below run from 0 for 거래처 through 3 for 사업부 and 4 for 팀 to 5 for S/#세부.
    const auto level = [&](int n) { s->CBOGUBUN_LIST->setListIndex(n); };
    // Index 0 is 업체별 and gives 8=1; index 1 is 영업팀별 and leaves 8 empty.
    const auto grouping = [&](int n) { s->optKNTQ08H8_2[n]->setValue(true); };
    // Position 13 is one more than the list index when grouped by 업체별 with the box clear: index 0
    // gives 1, index 3 gives 4. Rows with 영업팀별 or the box ticked show 6. The lambdas capture
    // locals by reference, so the cases must run inside this test.
    const Case cases[] = {
        {"영업팀별, 팀, 월별: the detail, then the day",
         [&] {
             // Two corrections, in this order: the list moves from 4 to 5, then the month becomes
             // the day. The boxes are compared as an ordered list, so swapping them fails.
             grouping(1);
             level(4);
             s->Opt_MON->setValue(true);
         },
         "KNTQ08H8_2_NEW | '기준일 : 2008년 03월 14일' '홍길동' '' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8= 9=1 10= 11= 12= 13=6 14= 15=",
         {kChange + kToDetail, kChange + kDay},
         [&] {
             // Checks the panel itself, since a correction must move the controls as well as the
             // request.
             EXPECT_EQ(s->CBOGUBUN_LIST->ListIndex(), 5);
             EXPECT_TRUE(s->Opt_DAY->Value());
         }},
        {"업체별, S/#세부, 기간별: the customers, the day",
         [&] {
             // The opposite correction to the first row: under 업체별 the detail is what is not
             // allowed, so index 5 falls to 0, 13 becomes 1 and the id ends in _1.
             grouping(0);
             level(5);
             s->Opt_Term->setValue(true);
         },
         "KNTQ08H8_2_NEW_1 | '기준일 : 2008년 03월 14일' '홍길동' '' '' '거래처' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9=1 10= 11= 12= 13=1 14= 15=",
         {kChange + kDetail, kChange + kTerm},
         [&] {
             EXPECT_EQ(s->CBOGUBUN_LIST->ListIndex(), 0);
             EXPECT_TRUE(s->Opt_DAY->Value());
         }},
        {"업체별 with the box at 업체 and no customer: no check, the sales teams' file",
         [&] {
             // The ticked box decides the file here: 13 is 6 although the list was set to 1, and
             // no missing customer is reported.
             grouping(0);
             level(1);
             s->chkKNTQ08H8_2_SALE->setValue(1);
         },
         "KNTQ08H8_2_TEAM_NEW | '기준일 : 2008년 03월 14일' '홍길동' '' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9= 10= 11= 12= 13=6 14= 15=",
         {}},
        {"영업팀별 with the box",
         [&] {
             // Same file as the row above; only position 8 differs, empty here and 1 there.
             grouping(1);
             s->chkKNTQ08H8_2_SALE->setValue(1);
         },
         "KNTQ08H8_2_TEAM_NEW | '기준일 : 2008년 03월 14일' '홍길동' '' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8= 9= 10= 11= 12= 13=6 14= 15=",
         {}},
        {"업체별 with a sales team: cleared, 10 empty",
         [&] {
             // The name picked here belongs to code 2021. The correction must empty the code list
             // too, or 10 would still carry 2021.
             grouping(0);
             pick(s->cboTEAM_NAME, u8("영업1팀"));
         },
         "KNTQ08H8_2_NEW_1 | '기준일 : 2008년 03월 14일' '홍길동' '' '' '거래처' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9=1 10= 11= 12= 13=1 14= 15=",
         {kChange + kSalesTeam}, [&] { EXPECT_EQ(s->cboTEAM_CODE->Text(), ""); }},
        {"영업팀별 with a sales team: kept",
         [&] {
             grouping(1);
             pick(s->cboTEAM_NAME, u8("영업1팀"));
         },
         "KNTQ08H8_2_NEW | '기준일 : 2008년 03월 14일' '홍길동' '' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8= 9=1 10=2021 11= 12= 13=6 14= 15=",
         {}},
        {"진행: progress 1", [&] { s->OPT2->setValue(true); },
         "KNTQ08H8_2_NEW_1 | '기준일 : 2008년 03월 14일' '홍길동' '' '' '거래처' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7=1 8=1 9=1 10= 11= 12= 13=1 14= 15=",
         {}},
        {"완료: progress 2", [&] { s->OPT3->setValue(true); },
         "KNTQ08H8_2_NEW_1 | '기준일 : 2008년 03월 14일' '홍길동' '' '' '거래처' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7=2 8=1 9=1 10= 11= 12= 13=1 14= 15=",
         {}},
        {"업체별, 월별, 사업부 with a division: the month's file dated as of the day",
         [&] {
             // The fixture's rows give the codes: Alpha is 0001, 니트본부 007 and 수출사업부 004, sent in
             // 4, 6 and 14. The month stays selected and picks the _MON file, yet the date line
             // names a single day.
             grouping(0);
             scopeOf(s, 3, "니트본부", "수출사업부");
             s->Opt_MON->setValue(true);
             // The blanks around the style check that it is trimmed before it reaches the STYLE
             // formula.
             s->TXTSTYLE_NO->setText(" HD26-2322 ");
         },
         "KNTQ08H8_2_NEW_4_MON | '기준일 : 2008년 03월 14일' '홍길동' 'Alpha' 'HD26-2322' 'Alpha 니트본부 수출사업부' | "
         "1=2008/03/14 2=3 3=1 4=0001 5= 6=007 7= 8=1 9=1 10= 11= 12= 13=4 14=004 15=",
         {}, [&] { EXPECT_TRUE(s->Opt_MON->Value()); }},
        {"업체별 at 팀 without a division: refused", [&] { scopeOf(s, 4, "니트본부"); }, "none", {u8("사업부 누락: 사업부를 선택하십시오.     ")}},
        {"an empty date", [&] { s->DATNOWDate->setText(""); }, "none", {u8("조회일자 누락: 조회일자를 입력하십시오.")}},
    };
    run(s, std::begin(cases), std::end(cases), P::DepositKind::Billing);
}

TEST_F(Kntq08247Deposit, ThePaymentRun)
{
    P* s = open();
    ASSERT_TRUE(s);
    const auto grouping = [&](int n) { s->optKNTQ08H8[n]->setValue(true); };
    // Position 16, which the billing rows lack, is 1 when the month is still selected after the
    // corrections and 0 otherwise.
    const Case cases[] = {
        {"업체별, 월별, 거래처: the month to the day, flag 1, no progress",
         [&] {
             // From 2012/05/17 the date line runs from the 1st to the 17th, while position 1 keeps
             // the 17th. OPT2 is chosen but 7 stays empty; the billing run sends 1 there.
             grouping(0);
             // `reset` doesn't restore the date. The next row expects 2008/03/14 again, so that
             // comes from Data_Insert.
             s->DATNOWDate->setText("2012/05/17");
             s->Opt_MON->setValue(true);
             s->OPT2->setValue(true);
         },
         "KNTQ08H8_NEW_1_MON | '기준일 : 2012년 05월 01일 ~ 2012년 05월 17일' '홍길동' '' '' '거래처' | "
         "1=2012/05/17 2=3 3=1 4= 5= 6= 7= 8=1 9=1 10= 11= 12= 13=1 14= 15= 16=1",
         {}},
        {"업체별, 일별: the day, flag 0", [&] { grouping(0); },
         "KNTQ08H8_NEW_1 | '기준일 : 2008년 03월 14일' '홍길동' '' '' '거래처' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9=1 10= 11= 12= 13=1 14= 15= 16=0",
         {}},
        {"영업팀별, 월별: corrected to the day",
         [&] {
             grouping(1);
             s->Opt_MON->setValue(true);
         },
         "KNTQ08H8_NEW | '기준일 : 2008년 03월 14일' '홍길동' '' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8= 9=1 10= 11= 12= 13=6 14= 15= 16=0",
         {kChange + kDay}},
        {"영업팀별, 월별 with the box",
         [&] {
             // The box changes the file but doesn't lift the correction: 영업팀별 still falls back to
             // the day, so 16 is 0.
             grouping(1);
             s->Opt_MON->setValue(true);
             s->chkKNTQ08H8_SALE->setValue(1);
         },
         "KNTQ08H8_TEAM_NEW | '기준일 : 2008년 03월 14일' '홍길동' '' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8= 9= 10= 11= 12= 13=6 14= 15= 16=0",
         {kChange + kDay}},
        {"업체별, 월별 with the box: the month range, the sales teams' file",
         [&] {
             // Under 업체별 the month survives the box, so the sales teams' file gets the range and
             // 16=1.
             grouping(0);
             s->Opt_MON->setValue(true);
             s->chkKNTQ08H8_SALE->setValue(1);
         },
         "KNTQ08H8_TEAM_NEW | '기준일 : 2008년 03월 01일 ~ 2008년 03월 14일' '홍길동' '' '' '' | "
         "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9= 10= 11= 12= 13=6 14= 15= 16=1",
         {}},
        {"an empty date", [&] { s->DATNOWDate->setText(""); }, "none", {u8("조회일자 누락: 조회일자를 입력하십시오.")}},
    };
    run(s, std::begin(cases), std::end(cases), P::DepositKind::Payment);
}

// The payment report's caption line is emptied as a formula of its own; the billing report keeps
// its file's text. A file with the field gets the empty text, one without it takes the rest.
TEST_F(Kntq08247Deposit, OnlyThePaymentRequestEmptiesTheCaption)
{
    P* s = open();
    ASSERT_TRUE(s);
    // The brackets tell a formula sent empty ("[]") from one not sent at all (""). Without them
    // both would read as an empty string.
    const auto subName = [](const std::optional<ReportRequest>& r) {
        QStringList texts;
        for (const auto& [name, text] : r->formulas)
            if (name == "SUB_NAME") texts << "[" + text + "]";
        return texts.join(',');
    };
    const auto payment = s->fnDepositRequest(P::DepositKind::Payment);
    ASSERT_TRUE(payment);
    EXPECT_EQ(subName(payment), "[]");
    const auto billing = s->fnDepositRequest(P::DepositKind::Billing);
    ASSERT_TRUE(billing);
    EXPECT_EQ(subName(billing), "");

    QTemporaryDir tmp;
    // Writes a minimal report with one column and the given formula lines, then opens it.
    const auto file = [&](const char* name, const char* formulas) {
        QFile f(tmp.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // Starting from a QByteArray makes the + legal; two plain char pointers can't be added.
        f.write(QByteArray("knt-report 2\n") + formulas + "source\n  SELECT 1 AS N\nend source\ncolumn N \"N\"\nend report\n");
        // Closing flushes the buffered text, so the open below reads the whole file.
        f.close();
        return report::Report::open(tmp.filePath(name));
    };
    // The field is declared in lower case while the request says SUB_NAME, so the fill must match
    // names without regard to case.
    const auto with = file("WITH.RPT", "formula TODAY \"''\"\nformula sub_name \"'입금 결제'\"\n");
    const auto without = file("WITHOUT.RPT", "formula TODAY \"''\"\n");
    ASSERT_TRUE(with && without);
    // the formula fields alone: the small files declare no positions
    ReportRequest formulas{payment->reportId};
    // Copying only the formulas leaves the request's positions empty.
    formulas.formulas = payment->formulas;
    fnReport_Fill(*with, formulas);
    fnReport_Fill(*without, formulas);
    // Indexes follow the declaration order: TODAY is 0, sub_name is 1.
    EXPECT_EQ(with->formulaText(1), "");
    EXPECT_EQ(with->formulaText(0), without->formulaText(0));
    EXPECT_EQ(without->formulaText(0), u8("'기준일 : 2008년 03월 14일'"));
    // The unmatched SUB_NAME is skipped, not added as a new field.
    EXPECT_EQ(without->formulaFieldCount(), 1);
}

// A blank id: the "조건 오류" box and false, nothing logged; an id: no box. The hourglass stays on
// for the caller to put back.
TEST_F(Kntq08247Deposit, TheReportOpenRefusesABlankId)
{
    P* s = open();
    ASSERT_TRUE(s);
    const auto logged = [&] { return one("SELECT COUNT(*) FROM MK_PRT_USE").toInt(); };
    const int before = logged();
    // The second id holds only blanks, so a plain test for an empty string would not be enough.
    for (const char* blank : {"", "   "}) {
        const int shown = boxes();
        EXPECT_FALSE(s->fnReport_Open(QString::fromUtf8(blank)));
        EXPECT_EQ(boxes(), shown + 1);
        EXPECT_EQ(lastBox(), u8("조건 오류: 해당 조건의 레포트 파일을 찾을 수 없습니다.     "));
        EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK | platform::MB_EXCLAMATION);
    }
    const int shown = boxes();
    EXPECT_TRUE(s->fnReport_Open("KNTQ08H8_NEW_1"));
    EXPECT_EQ(boxes(), shown);
    EXPECT_EQ(logged(), before);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    // The override cursor belongs to the application, so leaving it set would carry the hourglass
    // into later tests.
    sbMousePointer_Default();
}

} // namespace kntq08247_test

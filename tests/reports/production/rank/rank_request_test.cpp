// The production panel's ranking buttons: the print's id, formulas and seven positions for the
// period, shift, report kind, ranking, measure and language chosen; the empty date refused; the
// build's statement, its answer "생성완료" and a refusal of the server in the standard error box.
#include "app/globals.h"
#include "app/messages.h"
#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/panel_test.h"
#include "platform/settings.h"
#include "reports/production/KNTQ0930.h"

namespace rankrequesttest {

using namespace financetest;

class RankRequest : public PanelTest {
public:
    // The name comes back in the expected texts with a blank before it, as the USER formula and as
    // position 7 of the ranking. The code K7 is the one the tests below put in the denied and
    // entitled lists.
    RankRequest()
    {
        gsUserName = QStringLiteral("홍길동");
        gsUserCode = QStringLiteral("K7");
        // a user the other report buttons refuse: these two never ask
        shell().grant("KNTQ0930", "1111");
        s = qobject_cast<KNTQ0930*>(fnScreenLoad("KNTQ0930"));
        // A constructor cannot use ASSERT, which returns from the function, so a failed load is
        // only recorded here and each test that uses s asserts it first.
        EXPECT_NE(s, nullptr);
    }
    KNTQ0930* s = nullptr;

    // "ID / USER|CHK_LANG|STYLE / 1|2|...|7"
    static QString described(const std::optional<ReportRequest>& r)
    {
        // A refused request reads "none", so a case that expected a print fails on the text
        // instead of reading an empty optional.
        if (!r) return QStringLiteral("none");
        expectDeclared("KNTQ0930", r);
        QStringList formulas, values;
        for (const auto& [name, text] : r->formulas) formulas << text;
        for (const auto& [position, value] : r->parameters) {
            EXPECT_EQ(position, values.size() + 1) << "each position once, in turn";
            values << value;
        }
        // The parts are joined by " / " with blanks, which keeps them apart from the slashes in
        // the date. An empty value leaves two bars together: "2031/03/10|0||1" has an empty
        // position 3, both shifts.
        return r->reportId + " / " + formulas.join('|') + " / " + values.join('|');
    }
};

TEST_F(RankRequest, EachChoiceOfThePrint)
{
    ASSERT_TRUE(s);
    // The positions are the date, the period's index, the shift (D, N or empty), the measure, the
    // ranking's index plus 1, the report kind's index plus 1, and the user's name. With nothing
    // chosen, index -1, positions 5 and 6 therefore become 0.
    const struct {
        const char* what;
        std::function<void(KNTQ0930&)> set;
        const char* expected;
    } cases[] = {
        {"the defaults: day, both shifts, 생산량 by production in quantity", [](KNTQ0930&) {},
         "KNTQ0304_NEW_RANK / ' 홍길동'|'0'|'' / 2031/03/10|0||1|1|1| 홍길동"},
        {"년별, 주간: 2 and D", [](KNTQ0930& p) { p.CboMonthGu->setListIndex(2), p.CboDayGu->setListIndex(0); },
         "KNTQ0304_NEW_RANK / ' 홍길동'|'0'|'' / 2031/03/10|2|D|1|1|1| 홍길동"},
        {"월별, 야간", [](KNTQ0930& p) { p.CboMonthGu->setListIndex(1), p.CboDayGu->setListIndex(1); },
         "KNTQ0304_NEW_RANK / ' 홍길동'|'0'|'' / 2031/03/10|1|N|1|1|1| 홍길동"},
        {"금액: 생산금 3, told apart by 6 = 2", [](KNTQ0930& p) { p.CboRptGu->setListIndex(1); },
         "KNTQ0304_NEW_RANK / ' 홍길동'|'0'|'' / 2031/03/10|0||3|1|2| 홍길동"},
        {"수량.금액: the other file", [](KNTQ0930& p) { p.CboRptGu->setListIndex(2); },
         "KNTQ0304_NEW_RANK_1 / ' 홍길동'|'0'|'' / 2031/03/10|0||1|1|3| 홍길동"},
        {"불량순위 in quantity: 불량률(수량) 5", [](KNTQ0930& p) { p.CboRank->setListIndex(1); },
         "KNTQ0304_NEW_RANK / ' 홍길동'|'0'|'' / 2031/03/10|0||5|2|1| 홍길동"},
        {"불량순위 in amount: 불량금(수량) 6", [](KNTQ0930& p) { p.CboRank->setListIndex(1), p.CboRptGu->setListIndex(1); },
         "KNTQ0304_NEW_RANK / ' 홍길동'|'0'|'' / 2031/03/10|0||6|2|2| 홍길동"},
        {"불량순위 in both, 불량률(금액) chosen: 6",
         [](KNTQ0930& p) {
             // The ranking and the report kind decide what cboshot offers, so both are set before
             // the measure is picked. Measure 6 also stands for 불량금(수량) in the case above;
             // position 6, here 3 and there 2, tells them apart.
             p.CboRank->setListIndex(1), p.CboRptGu->setListIndex(2);
             pick(p.cboshot, QStringLiteral("불량률(금액)"));
         },
         "KNTQ0304_NEW_RANK_1 / ' 홍길동'|'0'|'' / 2031/03/10|0||6|2|3| 홍길동"},
        {"미달순위: 미달량 2, 미달금 4", [](KNTQ0930& p) { p.CboRank->setListIndex(2); },
         "KNTQ0304_NEW_RANK / ' 홍길동'|'0'|'' / 2031/03/10|0||2|3|1| 홍길동"},
        {"미달금", [](KNTQ0930& p) { p.CboRank->setListIndex(2), p.CboRptGu->setListIndex(1); },
         "KNTQ0304_NEW_RANK / ' 홍길동'|'0'|'' / 2031/03/10|0||4|3|2| 홍길동"},
        {"no ranking chosen: 5 is 0 (the list then offers 미달량)", [](KNTQ0930& p) { p.CboRank->setListIndex(-1); },
         "KNTQ0304_NEW_RANK / ' 홍길동'|'0'|'' / 2031/03/10|0||2|0|1| 홍길동"},
        {"no report kind: the other file, 6 is 0, no measure 6", [](KNTQ0930& p) { p.CboRptGu->setListIndex(-1); },
         "KNTQ0304_NEW_RANK_1 / ' 홍길동'|'0'|'' / 2031/03/10|0||6|1|0| 홍길동"},
        {"베트남어 and a style", [](KNTQ0930& p) { p.chk_lang->setValue(1), p.TXTSTYLE_NO->setText(" ST-7 "); },
         "KNTQ0304_NEW_RANK / ' 홍길동'|'1'|'ST-7' / 2031/03/10|0||1|1|1| 홍길동"},
    };
    for (const auto& c : cases) {
        // Every case starts from the same state, so the cases do not depend on their order. The
        // lists, the language and the style are put back by hand before the case makes its own
        // change.
        s->Data_Insert();
        s->DATNOWDate->setText("2031/03/10");
        s->chk_lang->setValue(0);
        s->TXTSTYLE_NO->setText("");
        // the lists as the panel starts
        s->CboMonthGu->setListIndex(0), s->CboDayGu->setListIndex(2), s->CboRptGu->setListIndex(0), s->CboRank->setListIndex(0);
        c.set(*s);
        // Not const, since replace edits the text in place. Quotes are dropped on both sides, so
        // "'0'" and "0" compare equal and this table does not check the quoting.
        QString got = described(s->fnRankRequest());
        // the formulas as the report's text constants show them
        EXPECT_EQ(got.replace("'", ""), QString(c.expected).replace("'", "")) << c.what;
    }

    s->DATNOWDate->setText("");
    // The boxes add up over the whole test, so only the difference shows that this call raised
    // exactly one.
    const int before = boxes();
    EXPECT_FALSE(s->fnRankRequest());
    EXPECT_EQ(boxes(), before + 1);
    EXPECT_EQ(lastBox(), "생산일 누락: 생산일을 입력하십시오.");
}

TEST_F(RankRequest, TheBuildSendsEveryValueQuotedAndTellsItsAnswer)
{
    ASSERT_TRUE(s);
    // The builder is called without the page. The arguments are the date, the period's index and
    // the user, each in quotes, and the statement ends with CR LF. An empty date becomes '' and a
    // quote inside a value is doubled: O'K is sent as 'O''K'.
    const struct {
        const char *date, *user;
        int period;
        const char* sql;
    } statements[] = {
        {"2031/03/10", "K7", 0, "EXEC KNTQ0304_NEW_WORK_RANK '2031/03/10', '0', 'K7'\r\n"},
        {"", "K7", 2, "EXEC KNTQ0304_NEW_WORK_RANK '', '2', 'K7'\r\n"},
        {"2031/03/10", "O'K", 1, "EXEC KNTQ0304_NEW_WORK_RANK '2031/03/10', '1', 'O''K'\r\n"},
    };
    for (const auto& c : statements) {
        reports::RankReportInput in;
        in.date = c.date;
        in.period = c.period;
        EXPECT_EQ(reports::fnWorkRankBuildSql(in, c.user), QString(c.sql));
    }

    s->Data_Insert();
    s->CboMonthGu->setListIndex(2);
    s->DATNOWDate->setText("2031/03/10");
    int before = boxes();
    EXPECT_TRUE(s->fnRankBuild());
    // ASSERT and not EXPECT: without a box, back() on the empty list below would be undefined.
    ASSERT_EQ(boxes(), before + 1);
    EXPECT_EQ(dialogs.shown().back().text, "생성완료");

    // an empty date is sent all the same; the server's refusal shows, no "생성완료"
    s->DATNOWDate->setText("");
    before = boxes();
    // The build does not stop at the empty date as the print does: the one box here carries the
    // standard title and names the procedure, so it comes from the failed statement.
    EXPECT_FALSE(s->fnRankBuild());
    ASSERT_EQ(boxes(), before + 1);
    EXPECT_EQ(dialogs.shown().back().title, gsMsgTitle());
    EXPECT_TRUE(dialogs.shown().back().text.contains("KNTQ0304_NEW_WORK_RANK")) << dialogs.shown().back().text.toStdString();
}

// A report-refused user: the targets refuse them ("권한없음"), the ranking's build and print do not;
// the targets' work kind from the page ("전체" is "3"), the section's name and code.
TEST_F(RankRequest, TheRefusedUserAndTheTargetsWorkKind)
{
    ASSERT_TRUE(s);
    // Set after the page was loaded: the refusal is looked up when the button's request is made,
    // not at the opening.
    platform::Settings::setOverride("reports/deniedUsers", "K7");
    s->Data_Insert();
    s->DATNOWDate->setText("2031/03/10");
    int before = boxes();
    EXPECT_FALSE(s->fnTargetsRequest());
    EXPECT_EQ(boxes(), before + 1);
    EXPECT_EQ(dialogs.shown().back().text, "권한없음");
    EXPECT_TRUE(s->fnRankRequest());
    EXPECT_TRUE(s->fnRankBuild());
    EXPECT_TRUE(s->fnWorkRequest());
    // The loop below expects requests from the same user, so the denial has to go first.
    platform::Settings::clearOverrides();

    // The targets send "3" for 전체, while the work print in the next test leaves that value empty.
    // The two codings of the same option must not be merged.
    const struct {
        OptionButton* KNTQ0930::*option;
        const char* kind;
    } kinds[] = {{&KNTQ0930::OPTA, "3"}, {&KNTQ0930::OPTR, "1"}, {&KNTQ0930::OPTS, "2"}};
    s->cboFT_CODE->AddItem("10");
    s->cboFT_CODE->setListIndex(s->cboFT_CODE->ListCount() - 1);
    for (const auto& k : kinds) {
        (s->*k.option)->setValue(true);
        const auto r = s->fnTargetsRequest();
        ASSERT_TRUE(r) << k.kind;
        expectDeclared("KNTQ0930", r);
        // The index counts from 0, so value(2) is the third parameter and value(1) the second. On
        // a list that is too short, value gives an empty pair and the comparison fails without a
        // crash.
        EXPECT_EQ(r->parameters.value(2).second, QString(k.kind));
        EXPECT_EQ(r->parameters.value(1).second, "10");
    }
    // no section: its box, the focus to the section's name
    s->cboFT_CODE->setListIndex(-1);
    before = boxes();
    EXPECT_FALSE(s->fnTargetsRequest());
    EXPECT_EQ(lastBox(), "생산과누락: 생산과를 선택하십시오.");
}

// "일 과별 가동 생산 수량 현황" read from the page: "전체" an empty work kind, 개인별 without a worker
// and "년별" the box and "월별" chosen on the page, a worker and "년별" the worker's years.
TEST_F(RankRequest, TheSectionAndWorkerPrintFromThePage)
{
    ASSERT_TRUE(s);
    s->Data_Insert();
    s->DATNOWDate->setText("2031/03/10");
    s->OPTA->setValue(true);
    s->OptDN->setValue(true);
    // Reads r without a check, so each call needs an ASSERT_TRUE(r) before it.
    const auto values = [](const std::optional<ReportRequest>& r) {
        QStringList v;
        for (const auto& [position, value] : r->parameters) v << value;
        return r->reportId + " " + v.join('|');
    };
    s->Opt_HOKI->setValue(true);
    auto r = s->fnWorkRequest();
    ASSERT_TRUE(r);
    expectDeclared("KNTQ0930", r);
    EXPECT_EQ(values(r), "KNTQ0304_NEW_ALL 2031/03/10|||||||");

    s->Opt_MAN->setValue(true);
    s->cboDEPT_NAME->setListIndex(-1);
    s->OptDay_Gubn2->setValue(true);
    const int before = boxes();
    // The request is still made after the box, but with 월별 in place of 년별: the id is
    // KNTQ0304_MAN_ALL and the last value 1.
    r = s->fnWorkRequest();
    ASSERT_TRUE(r);
    expectDeclared("KNTQ0930", r);
    EXPECT_EQ(boxes(), before + 1);
    EXPECT_TRUE(lastBox().startsWith("조회 조건 변경: "));
    EXPECT_TRUE(s->OptDay_Gubn1->Value()) << "the page shows the period the box names";
    EXPECT_EQ(values(r), "KNTQ0304_MAN_ALL 2031/03/10||||||1");

    s->TXTDWORK_ID->setText("W2");
    // Chosen again because the request above moved the page to 월별. With worker W2 in position 6 년별
    // is accepted: the id ends in _2 and the count of boxes stays where it was.
    s->OptDay_Gubn2->setValue(true);
    r = s->fnWorkRequest();
    ASSERT_TRUE(r);
    expectDeclared("KNTQ0930", r);
    EXPECT_EQ(boxes(), before + 1);
    EXPECT_EQ(values(r), "KNTQ0304_MAN_EMP_2 2031/03/10|||||W2|");
}

// "과별 일 가동 생산수량 생산금액 현황" read from the page: the id by the grouping, its condition and
// the two boxes; the positions of each grouping; TEAM_NAME always '0'; a user both refused and
// entitled sees the button and is refused.
TEST_F(RankRequest, TheAmountPrintFromThePage)
{
    ASSERT_TRUE(s);
    s->Data_Insert();
    s->DATNOWDate->setText("2031/03/10");
    s->OPTA->setValue(true);
    // An empty text clears the choice. Any other text is appended and the last entry chosen, so
    // the case does not depend on what the list was loaded with.
    const auto choose = [](ComboBox* box, const char* text) {
        if (!*text) return box->setListIndex(-1);
        box->AddItem(text);
        box->setListIndex(box->ListCount() - 1);
    };
    // Chosen once for all cases, yet it appears only under 영업팀별, as position 8. The other
    // groupings must leave it out.
    s->cboTEAM_CODE->AddItem("2021");
    s->cboTEAM_CODE->setListIndex(s->cboTEAM_CODE->ListCount() - 1);
    // Hides the fixture's function of the same name. This one also writes the formula names and
    // does not check the numbering of the positions.
    const auto described = [](const std::optional<ReportRequest>& r) {
        if (!r) return QStringLiteral("none");
        expectDeclared("KNTQ0930", r);
        QStringList formulas, values;
        for (const auto& [name, text] : r->formulas) formulas << name + "=" + text;
        for (const auto& [position, value] : r->parameters) values << value;
        return r->reportId + " / " + formulas.join(' ') + " / " + values.join('|');
    };
    // Shared by all cases: TEAM_NAME stays '0' even with team 2021 chosen.
    const QString heading = "TODAY='기준일 : 2031년 03월 10일' USER=' 홍길동' T_SNAME='공장명 : 베트남 (주)해솔섬유' TEAM_NAME='0' STYLE=''";
    // Choosing a section name on the page also moves the code box, so the code is chosen after the
    // name.
    const auto section = [&](KNTQ0930& p, bool on) {
        choose(p.cboFT_NAME, on ? "1과" : "");
        choose(p.cboFT_CODE, on ? "F1" : "");
    };
    // Nothing is reset between these cases: each one changes the page the previous one left, so
    // their order matters. In the ids _01 is 수량 alone, _02 금액 alone and _03 both, and _ALL marks a
    // grouping without its own condition.
    const struct {
        const char* what;
        std::function<void(KNTQ0930&)> set;
        QString expected;
    } cases[] = {
        {"과별, both boxes (the start)", [&](KNTQ0930& p) { section(p, false); }, "KNTQ0304_AMT_FT_ALL_03 / " + heading + " / 2031/03/10||||" "|1"},
        {"과별 with a section", [&](KNTQ0930& p) { section(p, true); }, "KNTQ0304_AMT_FT_03 / " + heading + " / 2031/03/10||F1|||1"},
        {"과별, 수량 only", [&](KNTQ0930& p) { section(p, false), p.chkKNTQ0304_MACH[1]->setValue(0); },
         "KNTQ0304_AMT_FT_ALL_01 / " + heading + " / 2031/03/10|||||1"},
        {"품목별, 금액 only, an item", [&](KNTQ0930& p) {
             // 금액 is ticked before 수량 is cleared. The other way round both boxes would be empty
             // for a moment, the page would tick 수량 again, and the id would end in _03 instead of
             // _02.
             p.chkKNTQ0304_MACH[1]->setValue(1), p.chkKNTQ0304_MACH[0]->setValue(0), p.Opt_tg_amt->setValue(true);
             choose(p.CBOTG_CODE, "HTX");
         }, "KNTQ0304_AMT_TG_02 / " + heading + " / 2031/03/10|||HTX||2"},
        {"업체별: five values, the scope third, the boxes ignored", [&](KNTQ0930& p) {
             // The item is cleared, but the boxes stay at 금액 alone from the case before. That the
             // id has no _02 shows they are not read here. OPTHAE gives 1 in the third position,
             // and OPTSUB in the next case gives 2.
             choose(p.CBOTG_CODE, ""), p.Opt_man_amt->setValue(true), p.OPTHAE->setValue(true), p.OPTR->setValue(true);
         }, "KNTQ0304_AMT_COM_ALL / " + heading + " / 2031/03/10||1||1"},
        {"업체별, a customer, 외주", [&](KNTQ0930& p) { p.TxtCust_CODE->setText("0002"), p.OPTSUB->setValue(true); },
         "KNTQ0304_AMT_COM / " + heading + " / 2031/03/10|0002|2||1"},
        {"영업팀별: twelve, 11 the department without a section name", [&](KNTQ0930& p) {
             // The customer of the case before is emptied first, and the work kind returns to 전체,
             // which leaves position 12 empty.
             p.TxtCust_CODE->setText(""), p.Opt_team_amt->setValue(true), p.OPTA->setValue(true);
             choose(p.cboDEPT_CODE, "2");
         }, "KNTQ0304_AMT_TEAM / " + heading + " / 2031/03/10|||||||2021|||2|"},
        {"영업팀별 with a section name: 11 empty", [&](KNTQ0930& p) { section(p, true); },
         "KNTQ0304_AMT_TEAM / " + heading + " / 2031/03/10|||F1||||2021||||"},
    };
    for (const auto& c : cases) {
        c.set(*s);
        EXPECT_EQ(described(s->fnAmountRequest()), c.expected) << c.what;
    }
    // an empty date: its box, nothing asked
    s->DATNOWDate->setText("");
    EXPECT_FALSE(s->fnAmountRequest());
    EXPECT_EQ(lastBox(), "생산일 누락: 생산일을 입력하십시오.");
}

// A user both refused and entitled to amounts sees the button and gets "권한없음".
TEST_F(RankRequest, TheAmountButtonOfARefusedEntitledUser)
{
    // Both lists are set before a second load, because the page decides at its opening whether the
    // amount button shows. The page in s was opened without the entitlement.
    platform::Settings::setOverride("reports/deniedUsers", "K7");
    platform::Settings::setOverride("reports/amountViewUsers", "K7");
    auto* p = qobject_cast<KNTQ0930*>(fnScreenLoad("KNTQ0930"));
    ASSERT_TRUE(p);
    p->Data_Insert();
    EXPECT_FALSE(p->BTNKNTQ0304_AMT->isHidden());
    p->DATNOWDate->setText("2031/03/10");
    // The denial outranks the entitlement: the date is filled, so the refusal can only come from
    // the user.
    EXPECT_FALSE(p->fnAmountRequest());
    EXPECT_EQ(dialogs.shown().back().text, "권한없음");
    platform::Settings::clearOverrides();
}

} // namespace rankrequesttest

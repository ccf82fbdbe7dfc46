// The production panel's style and yarn stock buttons from the page: the requirement log's needle
// count and grouping, the style report's period and refusals, the ten yarn stock files and their
// kind of sheet, the floor yarn's levels and its own scope and progress codes.
#include <QString>

#include "app/globals.h"
#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/panel_test.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "reports/production/KNTQ0930.h"

namespace styleyarntest {
namespace {

using namespace financetest;

// The Korean texts in the case tables are plain char literals, so they are read as UTF-8 before
// any comparison with what the page holds.
QString u8(const char* s) { return QString::fromUtf8(s); }

// The fixture loads the real page KNTQ0930 for a user with rights to it. A test calls reset, sets
// the controls as a user would, asks the page for a report request and reads its report id,
// numbered parameters and formulas as text. A refusal is an empty request, mostly checked together
// with the message box it leaves.
class StyleYarnButtons : public PanelTest {
public:
    using P = KNTQ0930;
    // The user K7 is not the superuser ADMIN, and the grant comes before the page is loaded. A
    // constructor cannot hold an ASSERT, so a failed load is only recorded here and each test
    // starts by checking s before using it.
    StyleYarnButtons()
    {
        platform::Settings::setOverride(QStringLiteral("system/superuser"), QStringLiteral("ADMIN"));
        gsUserName = u8("홍길동");
        gsUserCode = QStringLiteral("K7");
        shell().grant("KNTQ0930", "1111");
        s = qobject_cast<P*>(fnScreenLoad("KNTQ0930"));
        EXPECT_NE(s, nullptr);
    }
    // The overrides outlive the fixture object, including the denied user list that one test sets,
    // and would otherwise carry over into the next test.
    ~StyleYarnButtons() override { platform::Settings::clearOverrides(); }

    // the page as it opens, on a date
    void reset(const char* date = "2024/05/17")
    {
        // The date goes in after Data_Insert, so the test's date is the one that stands and not
        // the page's opening value.
        s->Data_Insert();
        s->DATNOWDate->setText(u8(date));
    }
    // "id|1=…|2=…|…" of positions from..to (each by its last value)
    static QString placed(const std::optional<ReportRequest>& r, int from, int to)
    {
        // A refused request reads as "none", so a comparison fails with a clear text instead of
        // reading an empty optional.
        if (!r) return QStringLiteral("none");
        QStringList out{r->reportId};
        for (int p = from; p <= to; ++p) {
            // A question mark means that the position was never set, which differs from a position
            // set to empty: "6=?" against "6=".
            QString v = QStringLiteral("?");
            // The search runs on after a match, so when a position is set twice the later value is
            // the one shown.
            for (const auto& [at, value] : r->parameters)
                if (at == p) v = value;
            out << QString::number(p) + QLatin1Char('=') + v;
        }
        return out.join(QLatin1Char('|'));
    }
    static QString formula(const std::optional<ReportRequest>& r, const char* name)
    {
        // Unlike the positions, a formula is read by its first entry of that name. A missing
        // formula and a missing request both give the question mark.
        if (r)
            for (const auto& [n, v] : r->formulas)
                if (n == QLatin1String(name)) return v;
        return QStringLiteral("?");
    }

    // Null when the load fails or gives a page of another type; the fixture does not delete it.
    P* s = nullptr;
};

TEST_F(StyleYarnButtons, TheRequirementLogOfTheDay)
{
    ASSERT_TRUE(s);
    struct Case {
        const char* what;
        const char* needles;
        bool team, saleTicked;
        const char* placed; // positions 6 to 8
    };
    // An empty needle box is sent as 0, not as empty. The last case changes the option and the
    // tick together, and positions 7 and 8 both turn from 1 to empty.
    const Case cases[] = {
        {"empty needle box", "", false, false, "KNTQ0107_5|6=0|7=1|8=1"},
        {"twelve needles", "12", false, false, "KNTQ0107_5|6=12|7=1|8=1"},
        {"per sales team, the box ticked", "", true, true, "KNTQ0107_5|6=0|7=|8="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        s->txtCHIM_CNT->setText(u8(c.needles));
        s->optKNTQ0107_5[c.team ? 1 : 0]->setValue(true);
        s->chkKNTQ0107_5_SALE->setValue(c.saleTicked ? 1 : 0);
        const auto r = s->fnDailyLogRequest();
        expectDeclared("KNTQ0930", r);
        EXPECT_EQ(placed(r, 6, 8), u8(c.placed));
        EXPECT_EQ(placed(r, 1, 1), "KNTQ0107_5|1=2024/05/17");
        EXPECT_EQ(formula(r, "USER"), u8("'홍길동'"));
    }
    // not main work: its own box first, even for a refused user; nothing else
    platform::Settings::setOverride(QStringLiteral("reports/deniedUsers"), QStringLiteral("K7"));
    // The user is already on the denied list here, yet the box about main work is the one
    // expected, which fixes the order of the two checks.
    for (OptionButton* P::*kind : {&P::OPTS, &P::OPTA}) {
        reset();
        (s->*kind)->setValue(true);
        const int before = boxes();
        EXPECT_FALSE(s->fnDailyLogRequest());
        EXPECT_EQ(lastBox(), u8("조건 확인: 본작업으로만 조회가 가능합니다.     "));
        // Comparing with the constant itself asks for all of its bits, where a test against zero
        // would pass on a single shared one.
        EXPECT_EQ(dialogs.shown().back().flags & platform::MB_EXCLAMATION, platform::MB_EXCLAMATION);
        // Exactly one more box: the denial must not follow the first message.
        EXPECT_EQ(boxes(), before + 1);
    }
    // The reset puts the page back on main work, so the request gets past the first check and
    // meets the denial.
    reset();
    EXPECT_FALSE(s->fnDailyLogRequest());
    EXPECT_EQ(lastBox(), u8(": 권한없음"));
}

TEST_F(StyleYarnButtons, TheStyleProductionPeriodAndRefusals)
{
    ASSERT_TRUE(s);
    struct Case {
        OptionButton* P::*period;
        bool representative;
        const char* placed; // positions 1 to 7
    };
    // From 2024/05/17 the month starts at 05/01, the year at 01/01, the whole period at 2000/01/01
    // and the day at itself, all ending on the date. The representative tick shows in the report
    // id, not in positions 1 to 7.
    const Case cases[] = {
        {&P::OPTMON, false, "KNTQ0303_MAKE|1=2024/05/01|2=2024/05/17|3=0001|4=Q1|5=|6=|7="},
        {&P::OPTYEAR, false, "KNTQ0303_MAKE|1=2024/01/01|2=2024/05/17|3=0001|4=Q1|5=|6=|7="},
        {&P::OPTYMD, true, "KNTQ0303_UNION_MAKE|1=2000/01/01|2=2024/05/17|3=0001|4=Q1|5=|6=|7="},
        {&P::OPTDAY, false, "KNTQ0303_MAKE|1=2024/05/17|2=2024/05/17|3=0001|4=Q1|5=|6=|7="},
    };
    for (const Case& c : cases) {
        reset();
        // The blanks around the code are deliberate: position 3 must arrive as 0001.
        s->TxtCust_CODE->setText(QStringLiteral(" 0001 "));
        s->TXTPO_NO->setText(QStringLiteral("Q1"));
        s->TXTSTYLE_NO->setText(QStringLiteral("ALPHA-01"));
        s->CHK_UNION->setValue(c.representative ? 1 : 0);
        (s->*c.period)->setValue(true);
        const auto r = s->fnStyleMakeRequest();
        expectDeclared("KNTQ0930", r);
        EXPECT_EQ(placed(r, 1, 7), u8(c.placed));
        // The blank before the closing quote is part of the text, and the yarn stock request
        // further down has none. The user formula differs between the reports as well, so these
        // strings cannot be shared.
        EXPECT_EQ(formula(r, "TODAY"), u8("'기준일 : 2024년 05월 17일 '"));
        EXPECT_EQ(formula(r, "USER"), u8("' 홍길동'"));
        EXPECT_EQ(formula(r, "STYLE"), u8("'ALPHA-01'"));
    }
    // the refusals in order: the date, then the customer even without a style, then the style
    struct Refusal {
        const char *date, *customer, *po, *box;
    };
    // The second row lacks both customer and style and expects the customer's box, which proves
    // that the customer is checked first.
    const Refusal refusals[] = {
        {"", "0001", "Q1", "조회일자 누락: 조회일자를 입력하십시오.     "},
        {"2024/05/17", "", "", "거래처 누락: 거래처를 선택하여주십시오."},
        {"2024/05/17", "0001", "", "스타일누락: 스타일을 선택하여 주십시오."},
    };
    for (const Refusal& c : refusals) {
        reset(c.date);
        s->TxtCust_CODE->setText(u8(c.customer));
        s->TXTPO_NO->setText(u8(c.po));
        // The focus is put on the style box beforehand, so a refusal over the date or the customer
        // that jumped to its own field would be seen.
        s->TXTSTYLE_NO->setFocus();
        EXPECT_FALSE(s->fnStyleMakeRequest());
        EXPECT_EQ(lastBox(), u8(c.box));
        EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK) << "no icon";
        EXPECT_EQ(s->focusWidget(), s->TXTSTYLE_NO) << "the focus stays";
    }
}

TEST_F(StyleYarnButtons, TheYarnStockFileAndItsSheet)
{
    ASSERT_TRUE(s);
    struct Case {
        const char* what;
        int view, grouping;
        const char* team;
        bool yarnKind;
        const char* job;
        const char* placed; // positions 2, 3, 6, 8, 17, 18, 19 below
    };
    // View 0 takes a CHK file and the other three a DIFF file, with the kind of sheet in
    // JOB_GUBUN: views 0 and 3 both send 2, view 2 sends 1 and view 1 sends 3. The grouping sets
    // position 8 to 1, 2 or empty. Grouping by team takes a TM file only when a team is chosen and
    // otherwise falls back to the COM file.
    const Case cases[] = {
        {"as the panel opens", 0, 0, "", false, "'2'", "KNTQ08H_2_CHK_COM|2=3|3=1|6=|8=1|17=|18=1|19="},
        {"실물재고", 3, 0, "", false, "'2'", "KNTQ08H_2_DIFF_COM|2=3|3=1|6=|8=1|17=|18=1|19="},
        {"재고조사", 2, 0, "", false, "'1'", "KNTQ08H_2_DIFF_COM|2=3|3=1|6=|8=1|17=|18=1|19="},
        {"차이현황", 1, 0, "", false, "'3'", "KNTQ08H_2_DIFF_COM|2=3|3=1|6=|8=1|17=|18=1|19="},
        {"생산과별 under 사종", 0, 1, "", true, "'2'", "KNTQ08H_2_CHK_FT_SJ|2=3|3=1|6=|8=2|17=1|18=1|19="},
        {"영업팀별 without a team", 0, 2, "", false, "'2'", "KNTQ08H_2_CHK_COM|2=3|3=1|6=|8=|17=|18=1|19="},
        {"영업팀별 with a team", 0, 2, "T1", false, "'2'", "KNTQ08H_2_CHK_TM|2=3|3=1|6=|8=|17=|18=1|19=T1"},
        {"영업팀별 with a team under 사종", 1, 2, "T1", true, "'3'", "KNTQ08H_2_DIFF_TM|2=3|3=1|6=|8=|17=1|18=1|19=T1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        s->Opt_SORT_1[c.view]->setValue(true);
        s->Opt_SORT_2[c.grouping]->setValue(true);
        s->chkSAJONG->setValue(c.yarnKind ? 1 : 0);
        if (*c.team) {
            s->cboTEAM_CODE->AddItem(u8(c.team));
            // NewIndex points at the entry just added, so the choice holds whatever the list
            // already contained.
            s->cboTEAM_CODE->setListIndex(s->cboTEAM_CODE->NewIndex());
        }
        const auto r = s->fnShopYarnRequest();
        // The request is read directly below, so a refusal must end the test here.
        ASSERT_TRUE(r);
        expectDeclared("KNTQ0930", r);
        QStringList got{r->reportId};
        // Each call returns the report id and one position; the id is cut off, as it already
        // stands once at the front of the list.
        for (int p : {2, 3, 6, 8, 17, 18, 19}) got << placed(r, p, p).section(QLatin1Char('|'), 1);
        EXPECT_EQ(got.join(QLatin1Char('|')), u8(c.placed));
        EXPECT_EQ(formula(r, "JOB_GUBUN"), u8(c.job));
        // This counts entries, so a position set twice would show up here although the text above
        // reads only its last value.
        EXPECT_EQ(r->parameters.size(), 21);
        EXPECT_EQ(formula(r, "USER"), u8("'보고자 : 홍길동'"));
        EXPECT_EQ(formula(r, "TODAY"), u8("'기준일 : 2024년 05월 17일'"));
    }
    reset("");
    EXPECT_FALSE(s->fnShopYarnRequest()) << "the panel's date check";
}

TEST_F(StyleYarnButtons, TheFloorYarnLevels)
{
    ASSERT_TRUE(s);
    struct Case {
        const char* what;
        int level;
        int dept; // the headquarters entry chosen (-1 none)
        const char* title;
        const char* placed; // positions 2, 4, 5, 7, 15 to 18
    };
    // The level index plus one gives both the number at the end of the report id and position 15:
    // level 5 gives 6. Level 0 leaves position 4 empty although the customer is filled in, since
    // it reports every customer.
    const Case cases[] = {
        {"S/#세부 without a style", 5, -1, "가나상사 S/#.", "KNTQ08C4_9_6|2=|4=0001|5=|7=3|15=6|16=|17=|18="},
        {"every customer", 0, -1, "거래처", "KNTQ08C4_9_1|2=|4=|5=|7=3|15=1|16=|17=|18="},
        {"a headquarters numbered 7", 2, 1, "가나상사 본부7", "KNTQ08C4_9_3|2=|4=0001|5=|7=3|15=3|16=007|17=|18="},
        {"every headquarters", 2, 0, "가나상사 사업본부", "KNTQ08C4_9_3|2=|4=0001|5=|7=3|15=3|16=|17=|18="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        s->TxtCust_CODE->setText(QStringLiteral("0001"));
        s->txtCust_NAME->setText(u8("가나상사"));
        // The list is emptied first so that indexes 0 and 1 are surely the two entries added
        // below.
        s->CBOCUST_DEPT->Clear();
        s->CBOCUST_DEPT->AddItem(u8("사업본부 전체"));
        // The entry for all headquarters carries 999, which must not be sent: position 16 stays
        // empty and the title ends in the plain word. The entry with 7 is sent padded to three
        // digits, 007, and puts its own text in the title.
        s->CBOCUST_DEPT->setItemData(0, 999);
        s->CBOCUST_DEPT->AddItem(u8("본부7"));
        s->CBOCUST_DEPT->setItemData(1, 7);
        s->CBOCUST_DEPT->setListIndex(c.dept);
        s->CBOGUBUN_LIST->setListIndex(c.level);
        const auto r = s->fnFloorYarnRequest();
        ASSERT_TRUE(r);
        expectDeclared("KNTQ0930", r);
        QStringList got{r->reportId};
        for (int p : {2, 4, 5, 7, 15, 16, 17, 18}) got << placed(r, p, p).section(QLatin1Char('|'), 1);
        EXPECT_EQ(got.join(QLatin1Char('|')), u8(c.placed));
        EXPECT_EQ(formula(r, "TT_NAME"), QLatin1Char('\'') + u8(c.title) + QLatin1Char('\''));
        EXPECT_EQ(formula(r, "USER"), u8("'홍길동'"));
    }
    // 자체 and 진행 send their codes; a customer without its name refused at 업체
    reset();
    s->OPTHAE->setValue(true);
    s->OPT2->setValue(true);
    // Level 0 needs no customer, so the request goes through on a freshly reset page and its codes
    // can be read.
    s->CBOGUBUN_LIST->setListIndex(0);
    EXPECT_EQ(placed(s->fnFloorYarnRequest(), 2, 2).section('|', 1), "2=1");
    EXPECT_EQ(placed(s->fnFloorYarnRequest(), 7, 7).section('|', 1), "7=1");
    reset();
    // Only the code is filled; the name from the cases above has gone with the reset. Level 1 then
    // refuses, where level 0 was let through without a customer.
    s->TxtCust_CODE->setText(QStringLiteral("0001"));
    s->CBOGUBUN_LIST->setListIndex(1);
    EXPECT_FALSE(s->fnFloorYarnRequest());
    EXPECT_EQ(lastBox(), u8("거래처 누락: 거래처를 선택하십시오.     "));
}

} // namespace
} // namespace styleyarntest

// The level buttons of the order report panel, "일 오더관리 현황" and "일 콤보별 필요량 현황": for each
// grouping, level and organisation chosen, the report id, the heading, the formula texts and every
// value of every position in the order the button adds them; and the refusals, in their order,
// after which nothing is built.
#include <QApplication>

#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/panel_test.h"
#include "number_refusal.h"
#include "reports/orders/KNTQ0910.h"

namespace levelbuttonstest {

using namespace financetest;

// Fixture of the three tests: it seeds the organisation, fabric group and factory rows, loads the
// screen and drives its controls through short helpers. described() flattens a built request into
// one string, so a table row holds the whole expected result and one comparison covers the report
// id, the heading, the values and their order.
class LevelButtons : public PanelTest {
public:
    using P = KNTQ0910;

    // The data the expected texts quote is in place before the screen is loaded: 007, 004 and 012
    // come back as the organisation codes, 10 as the fabric group, 해솔 in T_SNAME and 홍길동 in USER.
    LevelButtons()
    {
        // The fabric group table is emptied before its insert, which leaves 인터록 with code 10 as
        // its one row.
        const char* const setup[] = {
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0001', '007', '니트본부')",
            "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0001', '007', '004', '수출사업부')",
            "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0001', '007', '004', '012', '1팀')",
            "DELETE FROM MK_TEXTILE_GROUP",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('10', '인터록', 1)",
            "INSERT INTO TCF03 (SAUP_NO, SAUP_NAME, SNAME) VALUES ('1', '(주)해솔섬유', '해솔')",
        };
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
        gsUserName = QStringLiteral("홍길동");
        shell().grant("KNTQ0910", "1111");
        s = qobject_cast<P*>(fnScreenLoad("KNTQ0910"));
        // ASSERT_* returns from the enclosing function and cannot be used in a constructor, so a
        // failed load is only recorded here. That is why each test opens with ASSERT_TRUE(s)
        // before using the pointer.
        EXPECT_NE(s, nullptr);
    }

    P* s = nullptr;

    // Puts in the name and calls the Enter handler directly, with no key event. For Alpha the
    // requests then carry 0001 at position 4.
    void customer(const QString& name)
    {
        s->txtCust_NAME->setText(name);
        s->sbCustomer_Enter();
    }
    // Alpha with the headquarters, division and team named ("" leaves a list unchosen).
    void units(const char* dept, const char* part = "", const char* team = nullptr)
    {
        // The lists are picked from the top of the organisation down, because the division list
        // depends on the headquarters: under 사업본부 전체 it is disabled.
        customer(QStringLiteral("Alpha"));
        if (*dept) pick(s->cboDEPT_NAME, QString::fromUtf8(dept));
        if (*part) pick(s->cboPART_NAME, QString::fromUtf8(part));
        // For the team, nullptr leaves the list untouched while "" picks its empty entry. The
        // tests use both: each leads to the division report at level 4.
        if (team) pick(s->CBOCUST_TEAM, QString::fromUtf8(team));
    }
    // Index 0 to 5. The level value a request ends with is normally index + 1, so index 2 ends in
    // 3; level 4 without a team ends in 4 instead of 5.
    void level(int index) { s->CBOGUBUN_LIST->setListIndex(index); }

    // "ID / heading / positions": the values of positions 1, 2, 3 ... while they come in turn, then
    // "position:value" for each further value (a position given several values in a row).
    static QString described(const std::optional<ReportRequest>& r)
    {
        // A refused request becomes "none", so a table row fails on the comparison and the empty
        // optional is never dereferenced.
        if (!r) return QStringLiteral("none");
        expectDeclared("KNTQ0910", r);
        QString heading;
        // The formula text keeps its own quotes: a heading of '' means TT_NAME is there with an
        // empty text, while nothing between the slashes would mean no TT_NAME at all.
        for (const auto& [name, text] : r->formulas)
            if (name == QLatin1String("TT_NAME")) heading = text;
        QStringList values;
        int next = 1;
        bool inTurn = true;
        for (const auto& [position, value] : r->parameters) {
            // Once false, inTurn stays false. With values for 1 to 15 followed by position 17, the
            // 17 is printed as "17:", and a later 16 is printed as "16:0" although next is still
            // 16. Repeated settings of one position thus stay visible in order.
            inTurn = inTurn && position == next;
            if (inTurn) {
                values << value;
                ++next;
            } else {
                values << QString::number(position) + QLatin1Char(':') + value;
            }
        }
        return r->reportId + QStringLiteral(" / ") + heading + QStringLiteral(" / ") + values.join(QLatin1Char('|'));
    }
};

// One table row: what labels a failure, set changes the controls after the loop has reset them,
// and expected is the UTF-8 text that described() must return.
struct Case {
    const char* what;
    std::function<void(LevelButtons&)> set;
    const char* expected;
};

// Runs fnOrderDayRequest() over groupings and levels. In the level layout the codes sit at 17 to
// 19 and the level at 16. In the other layout the codes sit at 16 to 18, and position 15 is given
// the quantity, then 0, then 6. With 대표 there are only eight positions.
TEST_F(LevelButtons, TheOrderManagementReportOfEachGroupingAndLevel)
{
    ASSERT_TRUE(s);
    // 1-6 date, scope, work kind, customer, PO, fabric group; 7-15 needles, progress, detail,
    // grouping, sales team, team, buyer, division, quantity; then the organisation block
    const Case cases[] = {
        {"거래처별 level 0 without customer: block A, 4 and 5 cleared",
         [](LevelButtons& t) { t.level(0); },
         "KNTQ08C4_19_COM_1 / '거래처' / 2008/03/14||1||||0|||1|1||||1|17:|18:|19:|16:0|17:0|17:|18:0|18:|19:0|19:|5:0|5:|4:0|4:|16:1"},
        {"level 1 one customer",
         [](LevelButtons& t) {
             // A position is cleared by two entries, "0" and then empty, as in "5:0|5:". Level 0
             // clears 17, 18, 19, 5 and 4; with a customer 4 keeps 0001 and is no longer cleared.
             t.customer("Alpha");
             t.level(1);
         },
         "KNTQ08C4_19_COM_2 / 'Alpha' / 2008/03/14||1|0001|||0|||1|1||||1|17:|18:|19:|16:0|17:0|17:|18:0|18:|19:0|19:|5:0|5:|16:2"},
        {"level 2 사업본부 전체: the headquarters report, its code empty",
         [](LevelButtons& t) {
             t.units("사업본부 전체");
             t.level(2);
         },
         "KNTQ08C4_19_COM_3 / 'Alpha 사업본부' / 2008/03/14||1|0001|||0|||1|1||||1|17:|18:|19:|16:0|18:0|18:|19:0|19:|5:0|5:|16:3"},
        {"level 3 사업부 전체 under a headquarters",
         [](LevelButtons& t) {
             // Ends with the same report and level value 4 as the next row, but here the team
             // position 19 is cleared by "19:0|19:"; with the division named it is only set empty
             // once.
             t.units("니트본부", "사업부 전체");
             t.level(3);
         },
         "KNTQ08C4_19_COM_4 / 'Alpha 니트본부 사업부' / 2008/03/14||1|0001|||0|||1|1||||1|17:007|18:|19:|16:0|19:0|19:|5:0|5:|16:4"},
        {"level 4 with the empty team: the division report ending in 팀",
         [](LevelButtons& t) {
             t.units("니트본부", "수출사업부", "");
             t.level(4);
         },
         "KNTQ08C4_19_COM_4 / 'Alpha 니트본부 수출사업부 팀' / 2008/03/14||1|0001|||0|||1|1||||1|17:007|18:004|19:|16:0|5:0|5:|16:4"},
        {"level 4 with a team",
         [](LevelButtons& t) {
             t.units("니트본부", "수출사업부", "1팀");
             t.level(4);
         },
         "KNTQ08C4_19_COM_5 / 'Alpha 니트본부 수출사업부 1팀' / 2008/03/14||1|0001|||0|||1|1||||1|17:007|18:004|19:012|16:0|5:0|5:|16:5"},
        {"level 5 without PO: style by style, detail unticked",
         [](LevelButtons& t) { t.units("니트본부"); },
         "KNTQ08C4_19_COM_6 / 'Alpha 니트본부 S/#.' / 2008/03/14||1|0001|||0||1|1|1||||1|17:007|18:|19:|16:0|16:6"},
        {"영업팀별: the level held at S/#세부, block B, 금액, 샘플, 진행, needles 25",
         [](LevelButtons& t) {
             // No level is chosen here, so the loop's level 5 holds. The options land at fixed
             // positions: 샘플 gives 2 at 3, the needles 25 at 7, 진행 1 at 8 and 금액 2 at 15, before
             // 15 is set again to 0 and 6.
             t.s->optJOB_GUBUN[4]->setValue(true);
             t.s->optAmt_Gu[1]->setValue(true);
             t.s->OPTS->setValue(true);
             t.s->OPT2->setValue(true);
             t.s->txtCHIM_CNT->setText("25");
         },
         "KNTQ08C4_19_COM_6 / ' S/#.' / 2008/03/14||2||||25|1|1||1||||2||||15:0|15:6"},
        {"품목별 without 대표: one report, no heading, position 15 quantity, 0, 6; the codes",
         [](LevelButtons& t) {
             t.units("니트본부", "수출사업부", "1팀");
             t.s->optJOB_GUBUN[1]->setValue(true);
         },
         "KNTQ08C4_19_NEW / '' / 2008/03/14||1|0001|||0||1|2|1||||1|007|004|012|15:0|15:6"},
        {"침수별, 전체 work, 완료, the sales team ticked",
         [](LevelButtons& t) {
             // 전체 leaves position 3 empty, 완료 gives 2 at position 8 and 침수별 gives 3 at position
             // 10. Ticking the sales team empties position 11, which is 1 otherwise.
             t.s->optJOB_GUBUN[3]->setValue(true);
             t.s->OPTA->setValue(true);
             t.s->OPT3->setValue(true);
             t.s->chkSaleTeam->setValue(1);
         },
         "KNTQ08C4_19_NEW / '' / 2008/03/14||||||0|2|1|3|||||1||||15:0|15:6"},
        {"대표 without customer: eight positions, no organisation",
         [](LevelButtons& t) { t.s->CHK_UNION->setValue(1); },
         "KNTQ08A56_3_UNION / '' / 2008/03/14||1|||||1"},
        {"대표 with a customer, a bad needle count not read",
         [](LevelButtons& t) {
             // None of the eight positions carries the needle count, so "abc" must neither refuse
             // the request nor change it. The customer alone turns the _3_UNION report into
             // _2_UNION.
             t.customer("Alpha");
             t.s->CHK_UNION->setValue(1);
             t.s->txtCHIM_CNT->setText("abc");
         },
         "KNTQ08A56_2_UNION / '' / 2008/03/14||1|0001||||1"},
        {"품목별 with 대표: all groups, then one",
         [](LevelButtons& t) {
             t.s->CHK_UNION->setValue(1);
             t.s->optJOB_GUBUN[1]->setValue(true);
         },
         "KNTQ08A56_1_UNION / '' / 2008/03/14||1|||||0"},
        {"품목별 with 대표 and a fabric group",
         [](LevelButtons& t) {
             // The fabric group decides the report as well as position 6: empty gives
             // KNTQ08A56_1_UNION, code 10 gives KNTQ08A56_UNION. Position 8 is 0 for 품목별 and 1 for
             // the 대표 rows without it.
             t.s->CHK_UNION->setValue(1);
             t.s->optJOB_GUBUN[1]->setValue(true);
             pick(t.s->CBOTG_NAME, "인터록");
         },
         "KNTQ08A56_UNION / '' / 2008/03/14||1|||10||0"},
    };
    for (const Case& c : cases) {
        // All rows share one screen, so each must start from the same state or it would inherit
        // the customer, units and options of the row before. The resets come before c.set, which
        // may then override any of them, the level included.
        s->CHK_UNION->setValue(0);
        s->Data_Insert();
        s->optAmt_Gu[0]->setValue(true);
        s->chkSaleTeam->setValue(0);
        level(5);
        c.set(*this);
        EXPECT_EQ(described(s->fnOrderDayRequest()), QString::fromUtf8(c.expected)) << c.what;
    }

    // the formula fields of one request, each a quoted text
    s->CHK_UNION->setValue(0);
    // The whole formula list is joined and compared, so a missing, extra or reordered formula
    // fails too. The PO is filled in as well, yet no formula carries it.
    s->Data_Insert();
    level(5);
    units("니트본부");
    s->TXTSTYLE_NO->setText("ST-1");
    s->TXTPO_NO->setText("P1");
    const auto r = s->fnOrderDayRequest();
    ASSERT_TRUE(r);
    QStringList formulas;
    for (const auto& [name, text] : r->formulas) formulas << name + '=' + text;
    EXPECT_EQ(formulas.join(' '), "TODAY='기준일 : 2008년 03월 14일' USER='홍길동' COM_NAME='Alpha' TG_NAME='' STYLE='ST-1' "
                                  "TT_NAME='Alpha 니트본부' T_SNAME='공장명 : 해솔'")
        << "a chosen style drops the S/#. of the heading";

    // "S/#별" has no report of this button: it goes off, with 대표 or without
    s->Data_Insert();
    for (int u : {0, 1}) {
        s->CHK_UNION->setValue(u);
        // Moves to another grouping first, so that choosing S/#별 is a real change in the second
        // pass too and not a repeat of the state the first pass ended in.
        s->optJOB_GUBUN[1]->setValue(true);
        s->optJOB_GUBUN[2]->setValue(true);
        EXPECT_FALSE(s->BTNKNTQ08A56->isEnabled()) << "대표 " << u;
    }
}

// Runs fnComboNeedRequest() over the levels. The codes sit at 16 to 18 and the level at 15, one
// lower than in the order management report's level layout. Fourteen values come in turn, and the
// next entry is 16, so everything after them is printed with its position.
TEST_F(LevelButtons, TheCombinationRequirementReportOfEachLevel)
{
    ASSERT_TRUE(s);
    // 1-14 date, scope, work kind, customer, PO, (empty), progress, detail, grouping, sales team,
    // team, buyer, division, fabric group; then 16-18 the codes, 15 "0", the clears and the level
    const Case cases[] = {
        {"level 0 without customer: 4 cleared",
         [](LevelButtons& t) { t.level(0); },
         "KNTQ08C4_22_1 / '거래처' / 2008/03/14||1||||3||1|1|||||16:|17:|18:|15:0|16:0|16:|17:0|17:|18:0|18:|5:0|5:|4:0|4:|15:1"},
        {"level 2 사업본부 전체",
         [](LevelButtons& t) {
             t.units("사업본부 전체");
             t.level(2);
         },
         "KNTQ08C4_22_3 / 'Alpha 사업본부' / 2008/03/14||1|0001|||3||1|1|||||16:|17:|18:|15:0|17:0|17:|18:0|18:|5:0|5:|15:3"},
        {"level 3 사업부 전체: code 7 as 007",
         [](LevelButtons& t) {
             t.units("니트본부", "사업부 전체");
             t.level(3);
         },
         "KNTQ08C4_22_4 / 'Alpha 니트본부 사업부' / 2008/03/14||1|0001|||3||1|1|||||16:007|17:|18:|15:0|18:0|18:|5:0|5:|15:4"},
        {"level 4 with no team chosen: the division report",
         [](LevelButtons& t) {
             // The team list is left alone here, where the order management test picks its empty
             // entry. Position 18 stays empty, so the division report is built with level value 4
             // and a heading ending in 팀.
             t.units("니트본부", "수출사업부");
             t.level(4);
         },
         "KNTQ08C4_22_4 / 'Alpha 니트본부 수출사업부 팀' / 2008/03/14||1|0001|||3||1|1|||||16:007|17:004|18:|15:0|5:0|5:|15:4"},
        {"level 4 with a team",
         [](LevelButtons& t) {
             t.units("니트본부", "수출사업부", "1팀");
             t.level(4);
         },
         "KNTQ08C4_22_5 / 'Alpha 니트본부 수출사업부 1팀' / 2008/03/14||1|0001|||3||1|1|||||16:007|17:004|18:012|15:0|5:0|5:|15:5"},
        {"level 5 without customer and style", [](LevelButtons&) {},
         "KNTQ08C4_22_6 / ' S/#.' / 2008/03/14||1||||3|1|1|1|||||16:|17:|18:|15:0|15:6"},
        {"일일, 진행, 샘플, the sales team, buyer, division and a fabric group",
         [](LevelButtons& t) {
             // Position 8 holds the detail: 2 for 일일, 1 when neither box is ticked at level 5, and
             // empty when 세부 is ticked. The fabric group code goes to position 14, and position 6
             // stays empty.
             t.s->chkKNTQ08C4_6_DAY->setValue(1);
             t.s->OPT2->setValue(true);
             t.s->OPTS->setValue(true);
             t.s->chkSaleTeam->setValue(1);
             t.s->TXTBUY_CODE->setText("B1");
             t.s->TXTDIV_CODE->setText("D1");
             pick(t.s->CBOTG_NAME, "인터록");
         },
         "KNTQ08C4_22_6 / ' S/#.' / 2008/03/14||2||||1|2|1|||B1|D1|10|16:|17:|18:|15:0|15:6"},
        {"세부 ticked, 완료, 품목별",
         [](LevelButtons& t) {
             // 품목별 is 3 at position 9 here, while the order management report sends 2 for it at
             // its position 10. 완료 is 2 in both, but with no progress option chosen this report
             // sends 3 and the other an empty value.
             t.s->chkKNTQ08C4_6_SEBU->setValue(1);
             t.s->OPT3->setValue(true);
             t.s->optJOB_GUBUN[1]->setValue(true);
         },
         "KNTQ08C4_22_6 / ' S/#.' / 2008/03/14||1||||2||3|1|||||16:|17:|18:|15:0|15:6"},
    };
    for (const Case& c : cases) {
        // The same reset as in the order management test, with the 일일 and 세부 boxes unticked too,
        // since a tick left from an earlier row would change position 8.
        s->Data_Insert();
        s->chkSaleTeam->setValue(0);
        level(5);
        s->chkKNTQ08C4_6_DAY->setValue(0);
        s->chkKNTQ08C4_6_SEBU->setValue(0);
        c.set(*this);
        EXPECT_EQ(described(s->fnComboNeedRequest()), QString::fromUtf8(c.expected)) << c.what;
    }
    s->Data_Insert();
    units("니트본부");
    // Unlike the order management report, this one has no TG_NAME or STYLE formula. No style is
    // entered, so the heading keeps its S/#. ending.
    const auto r = s->fnComboNeedRequest();
    ASSERT_TRUE(r);
    QStringList formulas;
    for (const auto& [name, text] : r->formulas) formulas << name + '=' + text;
    EXPECT_EQ(formulas.join(' '), "TODAY='기준일 : 2008년 03월 14일' USER='홍길동' COM_NAME='Alpha' TT_NAME='Alpha 니트본부 S/#.' "
                                  "T_SNAME='공장명 : 해솔'");
}

// Puts both request builders through the same bad inputs and expects one message box from each,
// with the same text, flags and focus, and an empty result. The checks run from the date to the
// customer, the headquarters and the division.
TEST_F(LevelButtons, TheChecksRefuseInTheirOrderAndBuildNothing)
{
    ASSERT_TRUE(s);
    // Qt reports no focus widget while no window of the application is active, so the focus is
    // checked only if the main window is.
    const bool active = numbertest::fnMainWindowActive();
    struct Refusal {
        const char* what;
        std::function<void(LevelButtons&)> set;
        const char* box; // "title: text"
        // A plain function pointer, so the lambdas capture nothing and spell out -> QWidget*;
        // otherwise they would return the control's own type and not convert.
        QWidget* (*focus)(P*); // where the focus goes, nullptr: where it was
    };
    const Refusal cases[] = {
        {"an empty date before anything else",
         [](LevelButtons& t) {
             t.s->DATNOWDate->setText({});
             // Level 2 without a customer would be refused by itself, as a later row shows. With
             // both faults present the date message must win, which proves the order.
             t.level(2);
         },
         "조회일자 누락: 조회일자를 입력하십시오.", nullptr},
        {"level 1, a code without its name",
         [](LevelButtons& t) {
             // Level 1 needs both the name and the code. This row empties the name after the
             // lookup, and the next one empties the code; both must give the same message.
             t.customer("Alpha");
             t.s->txtCust_NAME->setText({});
             t.level(1);
         },
         "거래처 누락: 거래처를 선택하십시오.     ", [](P* p) -> QWidget* { return p->txtCust_NAME; }},
        {"level 1, a name without its code",
         [](LevelButtons& t) {
             t.s->txtCust_NAME->setText("Alpha");
             t.s->TxtCust_CODE->setText({});
             t.level(1);
         },
         "거래처 누락: 거래처를 선택하십시오.     ", [](P* p) -> QWidget* { return p->txtCust_NAME; }},
        {"level 2 without customer", [](LevelButtons& t) { t.level(2); }, "업체 누락: 업체를 선택하십시오.     ",
         [](P* p) -> QWidget* { return p->txtCust_NAME; }},
        {"level 4 without headquarters",
         [](LevelButtons& t) {
             // Division and team are unchosen as well, but the headquarters is asked for first.
             t.customer("Alpha");
             t.level(4);
         },
         "사업본부 누락: 사업본부를 선택하십시오.     ", [](P* p) -> QWidget* { return p->cboDEPT_NAME; }},
        {"level 3 under 사업본부 전체: no division can be chosen",
         [](LevelButtons& t) {
             t.units("사업본부 전체");
             t.level(3);
         },
         "사업부 누락: 사업부를 선택하십시오.     ", [](P* p) -> QWidget* { return p->cboPART_NAME; }},
        {"level 4 under 사업본부 전체",
         [](LevelButtons& t) {
             // 사업본부 전체 satisfies the headquarters check, so the refusal moves on to the division,
             // even though level 4 is about the team.
             t.units("사업본부 전체");
             t.level(4);
         },
         "사업부 누락: 사업부를 선택하십시오.     ", [](P* p) -> QWidget* { return p->cboPART_NAME; }},
    };
    for (const Refusal& c : cases) {
        for (bool combo : {false, true}) {
            s->CHK_UNION->setValue(0);
            s->Data_Insert();
            level(5);
            c.set(*this);
            // Counted after c.set, so a box raised while the controls were being set would not be
            // taken for the refusal.
            const int before = boxes();
            EXPECT_FALSE(combo ? s->fnComboNeedRequest() : s->fnOrderDayRequest()) << c.what;
            // ASSERT and not EXPECT, because lastBox() and back() below need a box to read; on
            // failure the whole test ends, not just this row.
            ASSERT_EQ(boxes(), before + 1) << c.what;
            EXPECT_EQ(lastBox(), QString::fromUtf8(c.box)) << c.what << " combo " << combo;
            // Rows that name a focus control expect the exclamation icon too; the date row expects
            // plain MB_OK, and its focus is not checked.
            EXPECT_EQ(dialogs.shown().back().flags, c.focus ? platform::MB_OK | platform::MB_EXCLAMATION : platform::MB_OK) << c.what;
            // the division list is off under 사업본부 전체 and cannot take the focus then
            if (active && c.focus && c.focus(s)->isEnabled()) {
                // Lets pending events, focus changes among them, be handled before the focus
                // widget is read.
                QCoreApplication::processEvents();
                EXPECT_EQ(QApplication::focusWidget(), c.focus(s)) << c.what;
            }
        }
    }
}

} // namespace levelbuttonstest

// The deposit report panel: its defaults and reset, the organisation lists following the customer,
// the date and input checks of every button, and each button's report id, formula texts and the
// values it gives each parameter position, in order.
#include "app/printing/report_call.h"
#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/panel_test.h"
#include "reports/deposits_payments/KNTQ0976.h"

namespace {

using namespace financetest;

// Common ground for the panel's tests. The constructor seeds the lookup tables, open() loads the
// screen, customer() stands for leaving the customer box, and describe() and params() flatten a
// request into one line of text, so that a single comparison covers the report id, every formula
// text, every value and their order. The tests ask the panel's request functions directly and
// compare what comes back.
class Kntq0976 : public PanelTest {
public:
    using P = KNTQ0976; // the panel under test

    Kntq0976()
    {
        // Each of the two headquarters has a division of its own, so a division list that ignored
        // the chosen headquarters would show a row too many. Only 007/004 has a team. The codes
        // are three-digit texts here, become the numbers 7, 4 and 12 in the lists and go out as
        // 007, 004 and 012 again. The doubled quote is SQL's way to store the one quote of O'Neil.
        const char* const setup[] = {
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'O''Neil Knit', 'Y', 'Y')",
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0001', '007', '니트본부')",
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0001', '002', '가먼트본부')",
            "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0001', '007', '004', '수출사업부')",
            "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0001', '002', '001', '내수사업부')",
            "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0001', '007', '004', '012', '1팀')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', 'P1', 'ST-100', 'N')",
            "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'Nike')",
            "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', 'D1', 'Golf')",
        };
        // EXPECT and not ASSERT, because ASSERT returns from the function and a constructor cannot
        // take that. A failed insert is recorded with its SQL and the rest still run.
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
        // A global the panel reads for the USER formula, so the expected texts below depend on it.
        gsUserName = QStringLiteral("홍길동");
    }
    P* open()
    {
        // The right to the screen is granted before the load, for the walk over two panels below
        // as well.
        shell().grant("KNTQ0976", "1111");
        auto* s = qobject_cast<P*>(fnScreenLoad("KNTQ0976"));
        // The cast gives null both for a failed load and for a screen of another class. This only
        // records the failure, so each test asserts the pointer again before using it.
        EXPECT_NE(s, nullptr);
        return s;
    }
    // Setting the name alone looks nothing up: the Enter handler finds the code and fills the
    // headquarters list. An empty name clears the code and all three lists. The same customer
    // again leaves no headquarters chosen but keeps the division and team lists, so a test that
    // needs all lists fresh passes through the empty name first.
    static void customer(P* s, const QString& name)
    {
        s->txtCust_NAME->setText(name);
        s->sbCustomer_Enter();
    }
    // "ID | NAME=text ... | position=value ..." in the order given
    static QString describe(const std::optional<ReportRequest>& r)
    {
        // A refused request is an empty optional. It reads as "none", which no report line can
        // equal because those hold separators.
        if (!r) return QStringLiteral("none");
        expectDeclared("KNTQ0976", r);
        QStringList f, p;
        // Formulas and parameters are lists, not maps: nothing is sorted or merged, so a position
        // sent twice appears twice and a changed order fails the comparison.
        for (const auto& [name, text] : r->formulas) f << name + QLatin1Char('=') + text;
        for (const auto& [pos, value] : r->parameters) p << QString::number(pos) + QLatin1Char('=') + value;
        return r->reportId + QStringLiteral(" | ") + f.join(QLatin1Char(' ')) + QStringLiteral(" | ") + p.join(QLatin1Char(' '));
    }
    // the parameters only, position=value in the order given
    static QString params(const std::optional<ReportRequest>& r)
    {
        const QString d = describe(r);
        // Field 0 is the id, 1 the formulas, 2 and onward the parameters. A refused request has
        // field 0 only and gives an empty text. The separator must not occur inside a formula
        // text, or the fields would shift.
        return d.section(QStringLiteral(" | "), 2);
    }
};

TEST_F(Kntq0976, OpensOnTheMonthsLastDayAndTheResetEmptiesTheOrganisationWithTheCustomer)
{
    P* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->DATNOWDate->Text(), "2008/03/31");
    EXPECT_EQ(s->DATNOWDate->DateKind(), "d");
    EXPECT_EQ(s->CBOGUBUN_LIST->Text(), "S/#세부");
    EXPECT_TRUE(s->Opt_DAY->Value() && !s->Opt_MON->isEnabled() && !s->Opt_Term->isEnabled());
    EXPECT_TRUE(s->OPTR->Value() && s->OPT1->Value() && s->OPTALL->Value() && s->OPTYMD->Value() && s->optBILL[0]->Value());
    EXPECT_EQ(s->BTNKNTQ08H8_3_MISU->Caption(), "전체 미수금 관리 현황" + QString(45, ' '));
    // 12 characters of title and 45 blanks make 57. The blanks belong to the caption and are
    // compared too.
    EXPECT_EQ(s->BTNKNTQ08H8_3_MISU->Caption().size(), 57);
    EXPECT_EQ(entries(s->cboTG_NAME).size(), 1) << "the blank fabric group only";
    EXPECT_TRUE(s->cboDEPT_NAME->ListCount() == 0);

    // The panel is moved away from its opening state first, since a reset of an untouched panel
    // would prove nothing.
    customer(s, "Alpha");
    pick(s->cboDEPT_NAME, "니트본부");
    s->DATNOWDate->setText("2008/02/10");
    s->OPTS->setValue(true);
    s->CHK_UNION->setValue(1);
    s->Data_Insert();
    EXPECT_EQ(s->DATNOWDate->Text(), "2008/03/31") << "the reset gives the month's last day as the opening does";
    // Joining the texts checks three boxes at once: the result is empty only if each of them is.
    // The sums of list counts work the same way, as no count is negative.
    EXPECT_EQ(s->TxtCust_CODE->Text() + s->txtCust_NAME->Text() + s->TXTPO_NO->Text(), "");
    EXPECT_TRUE(s->OPTR->Value());
    // The representative-style check is not part of the reset and keeps its value, unlike the date
    // and the OPTR choice.
    EXPECT_EQ(s->CHK_UNION->Value(), 1);
    // the lists belong to the customer the reset emptied: a headquarters kept would send its code
    // with no customer beside it
    EXPECT_EQ(s->cboDEPT_NAME->ListCount() + s->cboPART_NAME->ListCount() + s->CBOCUST_TEAM->ListCount(), 0);
}

TEST_F(Kntq0976, TheOrganisationListsFollowTheCustomer)
{
    P* s = open();
    ASSERT_TRUE(s);
    customer(s, "Alpha");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0001");
    // Entries read as text=number. The row of 007 was inserted first, so the list is sorted and
    // not in insertion order; code order and name order both give this result. 999 is the number
    // of the "all" entry.
    EXPECT_EQ(entries(s->cboDEPT_NAME), QStringList({"사업본부 전체=999", "가먼트본부=2", "니트본부=7"}));
    EXPECT_EQ(s->cboDEPT_NAME->ListIndex(), -1) << "no headquarters chosen after a lookup";
    pick(s->cboDEPT_NAME, "니트본부");
    EXPECT_EQ(entries(s->cboPART_NAME), QStringList({"사업부 전체=999", "수출사업부=4"}));
    pick(s->cboPART_NAME, "수출사업부");
    // The "all" entry of the team list has a blank text, unlike those of the two lists above it,
    // but the same 999.
    EXPECT_EQ(entries(s->CBOCUST_TEAM), QStringList({"=999", "1팀=12"}));
    pick(s->CBOCUST_TEAM, "1팀");

    // all headquarters: division and team off, the division list back to its one entry
    s->cboDEPT_NAME->setListIndex(0);
    EXPECT_FALSE(s->cboPART_NAME->isEnabled());
    EXPECT_FALSE(s->CBOCUST_TEAM->isEnabled());
    EXPECT_EQ(entries(s->cboPART_NAME), QStringList({"사업부 전체=999"}));
    EXPECT_EQ(s->CBOCUST_TEAM->ListCount(), 2) << "the teams stay while disabled";

    // a customer without headquarters, then none
    customer(s, "O'Neil Knit");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0002") << "a quote in the name is looked up as text";
    EXPECT_EQ(entries(s->cboDEPT_NAME), QStringList({"사업본부 전체=999"}));
    customer(s, "");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "");
    EXPECT_EQ(s->cboDEPT_NAME->ListCount() + s->cboPART_NAME->ListCount() + s->CBOCUST_TEAM->ListCount(), 0);

    // a style belongs to its customer: a new customer empties it
    customer(s, "Alpha");
    s->TXTSTYLE_NO->setText("ST-100");
    s->sbStyle_Enter();
    EXPECT_EQ(s->TXTPO_NO->Text(), "P1");
    customer(s, "O'Neil Knit");
    EXPECT_EQ(s->TXTSTYLE_NO->Text() + s->TXTPO_NO->Text(), "");
}

TEST_F(Kntq0976, StyleLookupsOfStylesAndRepresentativeStylesAndTheBuyersDivision)
{
    // M1 needs both rows to count as a representative style: the style itself and its MK_MSTYLE
    // entry under the same number. P9 differs from the open styles by IS_OVER alone, and the
    // second buyer has no division.
    const char* const setup[] = {
        "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', 'M1', 'REP-1', 'N')",
        "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', 'P9', 'OLD-9', 'Y')",
        "INSERT INTO MK_MSTYLE (COM_CODE, MPO_NO, USE_YN) VALUES ('0001', 'M1', 'Y')",
        "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B2', 'Puma')",
    };
    for (const char* sql : setup) ASSERT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    P* s = open();
    ASSERT_TRUE(s);
    customer(s, "Alpha");
    struct Case {
        const char* what;
        int all, representative;
        const char* typed;
        const char* po;
    };
    // Each refused style does exist in MK_JSTYLE, so an empty result comes from the filter and not
    // from a missing row: OLD-9 is closed, and ST-100 has no MK_MSTYLE entry.
    const Case cases[] = {
        {"an open style", 0, 0, "ST-100", "P1"},
        {"a closed style needs 전체", 0, 0, "OLD-9", ""},
        {"a closed style with 전체", 1, 0, "OLD-9", "P9"},
        {"a representative style", 0, 1, "REP-1", "M1"},
        {"a style that is no representative one", 0, 1, "ST-100", ""},
    };
    for (const Case& c : cases) {
        s->Check1->setValue(c.all);
        s->CHK_UNION->setValue(c.representative);
        // Emptied by hand so that a code left by the case before cannot pass for a result: without
        // it the P1 of the first case could still stand in the second.
        s->TXTPO_NO->setText({});
        s->TXTSTYLE_NO->setText(c.typed);
        // The answer is queued before the lookup because the finder opens inside sbStyle_Enter.
        if (!*c.po) dialogs.answerFinder(std::nullopt); // the finder of near names, left without a choice
        s->sbStyle_Enter();
        EXPECT_EQ(s->TXTPO_NO->Text(), c.po) << c.what;
        if (!*c.po) { EXPECT_TRUE(dialogs.shown().back().rows.isEmpty()) << c.what << ": the finder offers none either"; }
    }

    // The buyer is looked up before the division, whose row is keyed by the buyer's code as well
    // as its own.
    s->TXTBUY_NAME->setText("Nike");
    s->sbBuyer_Enter();
    s->TXTDIV_NAME->setText("Golf");
    s->sbDivision_Enter();
    EXPECT_EQ(s->TXTDIV_CODE->Text(), "D1");
    s->TXTBUY_NAME->setText("Puma");
    s->sbBuyer_Enter();
    EXPECT_EQ(s->TXTBUY_CODE->Text(), "B2");
    EXPECT_EQ(s->TXTDIV_CODE->Text() + s->TXTDIV_NAME->Text(), "") << "a division belongs to its buyer";
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems().toStdString();
}

TEST_F(Kntq0976, AFailedOrganisationReadKeepsThePanelOpen)
{
    P* s = open();
    ASSERT_TRUE(s);
    // Dropped only once the panel is open. The customer and headquarters tables remain, so the
    // failure comes when a headquarters is picked and its divisions are read.
    ASSERT_TRUE(exec("DROP TABLE TSL155"));
    customer(s, "Alpha");
    pick(s->cboDEPT_NAME, "니트본부");
    EXPECT_TRUE(s->isLoaded());
    EXPECT_FALSE(lastBox().isEmpty()) << "the failure is shown";
    // The "all" entry is there although the read failed, so the list is not left empty.
    EXPECT_EQ(entries(s->cboPART_NAME), QStringList({"사업부 전체=999"}));
}

TEST_F(Kntq0976, EveryButtonRefusesAMissingOrUnrealDate)
{
    struct Case {
        const char* date;
        const char* box;
    };
    // Three ways to be wrong besides the empty date: 2008/03 lacks its day, 2008/02/30 has the
    // right shape but is no calendar day, and 2008/3/1 is a real day without the leading zeros.
    // The trailing blanks are part of the box's text.
    const Case cases[] = {
        {"", "조회일자 누락: 조회일자를 입력하십시오.     "},
        {"2008/13/45", "조회일자 오류: 조회 일자 입력이 잘못되었습니다.     "},
        {"2008/03", "조회일자 오류: 조회 일자 입력이 잘못되었습니다.     "},
        {"2008/02/30", "조회일자 오류: 조회 일자 입력이 잘못되었습니다.     "},
        {"2008/3/1", "조회일자 오류: 조회 일자 입력이 잘못되었습니다.     "},
    };
    P* s = open();
    ASSERT_TRUE(s);
    // Customer and style are looked up first so that the date is the only thing wrong. The income
    // button also asks for both and could otherwise refuse for another reason.
    customer(s, "Alpha");
    s->TXTSTYLE_NO->setText("ST-100");
    s->sbStyle_Enter();
    using Run = std::optional<ReportRequest> (*)(P*);
    // Lambdas without captures convert to plain function pointers, so one table can hold calls of
    // different shape. Billing and deposits are the same function with its flag off and on.
    const std::pair<const char*, Run> buttons[] = {
        {"income", [](P* p) { return p->fnIncomeRequest(); }},
        {"billing", [](P* p) { return p->fnBillingRequest(false); }},
        {"deposits", [](P* p) { return p->fnBillingRequest(true); }},
        {"statement", [](P* p) { return p->fnStatementRequest(); }},
        {"receivables", [](P* p) { return p->fnReceivablesRequest(); }},
    };
    for (const Case& c : cases)
        for (const auto& [what, run] : buttons) {
            s->DATNOWDate->setText(c.date);
            const int before = boxes();
            EXPECT_EQ(describe(run(s)), "none") << what << " " << c.date;
            // The count matters because the buttons share their messages: the text alone could be
            // the box left by the button before.
            EXPECT_EQ(boxes(), before + 1) << what << " " << c.date;
            EXPECT_EQ(lastBox(), QString::fromUtf8(c.box)) << what << " " << c.date;
        }
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_PRT_USE"), "0") << "nothing fetched, nothing logged";
}

TEST_F(Kntq0976, InputChecksSayWhatIsMissing)
{
    P* s = open();
    ASSERT_TRUE(s);
    // With both customer and style missing, the customer is named first. The style check then goes
    // by the looked-up code, so a typed number without a lookup still counts as missing.
    EXPECT_EQ(describe(s->fnIncomeRequest()), "none");
    EXPECT_EQ(lastBox(), "거래처 누락: 거래처를 선택하십시오.     ");
    customer(s, "Alpha");
    s->TXTSTYLE_NO->setText("ST-100"); // typed, not looked up
    EXPECT_EQ(describe(s->fnIncomeRequest()), "none");
    EXPECT_EQ(lastBox(), "스타일 누락: 스타일을 선택하십시오.     ");

    s->txtCust_NAME->setText({});
    s->TxtCust_CODE->setText({});
    // This choice of statement needs a customer. With the panel's opening choice, optBILL[0], the
    // statement runs without one, as the next test shows.
    s->optBILL[1]->setValue(true);
    EXPECT_EQ(describe(s->fnStatementRequest()), "none");
    EXPECT_EQ(lastBox(), "거래처 누락: 거래처를 선택하십시오.     ");

    struct Case {
        int grouping;
        const char* box;
    };
    // The wording changes with the grouping: 1 asks for the 거래처, 2 and 4 for the 업체, though the
    // same customer is missing.
    const Case cases[] = {
        {1, "거래처 누락: 거래처를 선택하십시오.     "},
        {2, "업체 누락: 업체를 선택하십시오.     "},
        {4, "업체 누락: 업체를 선택하십시오.     "},
    };
    for (const Case& c : cases) {
        s->CBOGUBUN_LIST->setListIndex(c.grouping);
        EXPECT_EQ(describe(s->fnReceivablesRequest()), "none") << c.grouping;
        EXPECT_EQ(lastBox(), QString::fromUtf8(c.box)) << c.grouping;
    }
    customer(s, "Alpha");
    s->CBOGUBUN_LIST->setListIndex(2);
    EXPECT_EQ(describe(s->fnReceivablesRequest()), "none");
    EXPECT_EQ(lastBox(), "사업본부 누락: 사업본부를 선택하십시오.     ");
    // Entry 0, all headquarters, is enough for grouping 2 but switches the division list off with
    // nothing chosen, so grouping 3 is refused one level further down.
    s->cboDEPT_NAME->setListIndex(0);
    s->CBOGUBUN_LIST->setListIndex(3);
    EXPECT_EQ(describe(s->fnReceivablesRequest()), "none") << "all headquarters leave no division chosen";
    EXPECT_EQ(lastBox(), "사업부 누락: 사업부를 선택하십시오.     ");
}

TEST_F(Kntq0976, TheSettlementBillingAndStatementButtonsFillTheirReports)
{
    P* s = open();
    ASSERT_TRUE(s);
    s->DATNOWDate->setText("2008/03/31");
    // without a customer: the billing reports run for the date alone
    EXPECT_EQ(describe(s->fnBillingRequest(false)),
              "KNTQ08HB_3 | TODAY='기준일 : 2008년 03월 31일' USER='홍길동' COM_NAME='' STYLE='' TT_NAME='거래처' "
              "T_SNAME='공장명 : 베트남 (주)해솔섬유' | 1=2008/03 2=1 3= 4= 5=3 6= 7= 8= 9= 10= 11=");
    // The formula texts differ slightly by button: the statement and income reports put a blank
    // before the user's name, the billing reports do not. Position 1 is the whole day here, but
    // only the month in the billing request above.
    EXPECT_EQ(describe(s->fnStatementRequest()),
              "KNTQ08HJ1_1_CUST | TODAY='기준일 : 2008년 03월 31일' USER=' 홍길동' COM_NAME='' STYLE='' | 1=2008/03/31 2= 3=1 4= 5= 6=");

    customer(s, "Alpha");
    s->TXTSTYLE_NO->setText("ST-100");
    s->sbStyle_Enter();
    s->TXTBUY_NAME->setText("Nike");
    s->sbBuyer_Enter();
    s->TXTDIV_NAME->setText("Golf");
    s->sbDivision_Enter();
    pick(s->cboDEPT_NAME, "니트본부");
    pick(s->cboPART_NAME, "수출사업부");
    pick(s->CBOCUST_TEAM, "1팀");
    s->OPTA->setValue(true);
    s->OPT2->setValue(true);
    EXPECT_EQ(describe(s->fnBillingRequest(true)),
              "KNTQ08HB_3_NEW_2 | TODAY='기준일 : 2008년 03월 31일' USER='홍길동' COM_NAME='Alpha' STYLE='ST-100' TT_NAME='Alpha' "
              "T_SNAME='공장명 : 베트남 (주)해솔섬유' | 1=2008/03/31 2= 3=0001 4=P1 5=1 6=B1 7=D1 8= 9=007 10=004 11=012");
    // all divisions: the division and team positions empty, the headquarters kept
    s->cboPART_NAME->setListIndex(0);
    EXPECT_EQ(params(s->fnBillingRequest(false)), "1=2008/03 2= 3=0001 4=P1 5=1 6=B1 7=D1 8= 9=007 10= 11=");
    // leaving the customer box refills the headquarters with none chosen: its position empty, the
    // division and team still read from the lists they keep
    s->cboPART_NAME->setListIndex(1);
    // Division and team both hold a choice again before the customer box is left, so that the
    // lists kept afterwards have something to send.
    pick(s->CBOCUST_TEAM, "1팀");
    customer(s, "Alpha");
    EXPECT_EQ(s->cboDEPT_NAME->ListIndex(), -1);
    // Cutting at blanks and skipping eight fields leaves positions 9 to 11. This works because no
    // value sent here contains a blank.
    EXPECT_EQ(params(s->fnBillingRequest(false)).section(' ', 8), "9= 10=004 11=012");

    struct Start {
        OptionButton* P::*option;
        const char* first;
    };
    // The option sets only the first day of the range; the last is the panel's date. For
    // 2008/03/31 that gives the day itself, the 1st of its month, the 1st of January, or the fixed
    // 2000/01/01.
    const Start starts[] = {{&P::OPTDAY, "2008/03/31"}, {&P::OPTMON, "2008/03/01"}, {&P::OPTYEAR, "2008/01/01"}, {&P::OPTYMD, "2000/01/01"}};
    for (const Start& c : starts) {
        (s->*c.option)->setValue(true);
        EXPECT_EQ(describe(s->fnIncomeRequest()),
                  QStringLiteral("KNTQ0303_1_INCOME | TODAY='기준일 : 2008년 03월 31일 ' USER=' 홍길동' STYLE='ST-100' | 1=%1 2=2008/03/31 "
                                 "3=0001 4=P1")
                      .arg(c.first));
    }
    s->optBILL[1]->setValue(true);
    s->OPTS->setValue(true);
    s->OPT1->setValue(true);
    // Position 3 is 2 for OPTS, where OPTR gave 1. Position 4 is empty for OPT1 and becomes 2 with
    // OPT3 below.
    EXPECT_EQ(params(s->fnStatementRequest()), "1=2008/03/31 2= 3=2 4= 5=0001 6=");
    EXPECT_EQ(s->fnStatementRequest()->reportId, "KNTQ08HJ1_1_COM");
    s->optBILL[2]->setValue(true);
    s->OPT3->setValue(true);
    // The third statement choice has a seventh position, which the other two do not send.
    EXPECT_EQ(params(s->fnStatementRequest()), "1=2008/03/31 2= 3=2 4=2 5=0001 6= 7=1");
    EXPECT_EQ(s->fnStatementRequest()->reportId, "KNTQ08HJ1_1_DEPT");

    // a quote in a name stays inside its text constant
    customer(s, "O'Neil Knit");
    // The name goes into a quoted formula constant, where a single quote would end the text early,
    // so it is doubled.
    EXPECT_TRUE(describe(s->fnBillingRequest(false)).contains("COM_NAME='O''Neil Knit'"));
}

TEST_F(Kntq0976, TheReceivablesButtonPicksItsReportAndFillsSixteenPositions)
{
    P* s = open();
    ASSERT_TRUE(s);
    customer(s, "Alpha");
    s->TXTSTYLE_NO->setText("ST-100");
    s->sbStyle_Enter();
    // A null dept, part or team leaves that list alone. An empty team is a real pick of the blank
    // "all" entry, so "" and nullptr are different cases.
    struct Case {
        const char* what;
        int grouping;
        int cls;        // optSORT_GUBN2 entry
        bool byGroup;   // "품목별"
        const char* dept;
        const char* part;
        const char* team;
        const char* id;
        const char* title;
        const char* changing; // positions 3, 4, 12, 14, 15, 16 with every value given
    };
    // "3=0001,0," means position 3 is sent three times: 0001, 0 and empty. Position 12 gets 0 and
    // then the level, which also ends the report id: grouping 4 with a team gives 5 and ..._SUB_5,
    // with the blank team 4 and ..._SUB_4. SUB appears for any class but the first, TG for the
    // fabric group.
    const Case cases[] = {
        {"customers, all classes", 0, 0, false, nullptr, nullptr, nullptr, "KNTQ08HB_3_MISU_1", "거래처",
         "3=0001,0,|4=P1,0,|12=0,1|14=,0,|15=,0,|16=,0,"},
        {"customers, normal", 0, 1, false, nullptr, nullptr, nullptr, "KNTQ08HB_3_MISU_SUB_1", "거래처",
         "3=0001,0,|4=P1,0,|12=0,1|14=,0,|15=,0,|16=,0,"},
        {"company", 1, 0, false, nullptr, nullptr, nullptr, "KNTQ08HB_3_MISU_2", "Alpha", "3=0001|4=P1,0,|12=0,2|14=,0,|15=,0,|16=,0,"},
        {"headquarters all", 2, 0, false, "사업본부 전체", nullptr, nullptr, "KNTQ08HB_3_MISU_3", "Alpha 사업본부",
         "3=0001|4=P1,0,|12=0,3|14=|15=,0,|16=,0,"},
        {"division all under headquarters 7", 3, 0, false, "니트본부", "사업부 전체", nullptr, "KNTQ08HB_3_MISU_4", "Alpha 니트본부 사업부",
         "3=0001|4=P1,0,|12=0,4|14=007|15=|16=,0,"},
        {"team blank", 4, 3, false, "니트본부", "수출사업부", "", "KNTQ08HB_3_MISU_SUB_4", "Alpha 니트본부 수출사업부 팀",
         "3=0001|4=P1,0,|12=0,4|14=007|15=004|16="},
        {"team chosen", 4, 4, false, "니트본부", "수출사업부", "1팀", "KNTQ08HB_3_MISU_SUB_5", "Alpha 니트본부 수출사업부 1팀",
         "3=0001|4=P1,0,|12=0,5|14=007|15=004|16=012"},
        {"style detail", 5, 0, false, "니트본부", "수출사업부", "1팀", "KNTQ08HB_3_MISU_6", "Alpha 니트본부 수출사업부 1팀 S/#.ST-100",
         "3=0001|4=P1|12=0,6|14=007|15=004|16=012"},
        {"fabric group forces the style detail", 1, 2, true, nullptr, nullptr, nullptr, "KNTQ08HB_3_MISU_SUB_6_TG", "Alpha S/#.ST-100",
         "3=0001|4=P1|12=0,6|14=|15=|16="},
    };
    for (const Case& c : cases) {
        s->optSORT_GUBN2[c.cls]->setValue(true);
        s->optKNTQ08HB_3[c.byGroup ? 2 : 0]->setValue(true);
        // Without the empty name in between, the division and team chosen by the case before would
        // stay in their lists and be sent with this one.
        customer(s, "");
        customer(s, "Alpha"); // the organisation lists afresh
        s->TXTSTYLE_NO->setText("ST-100");
        s->sbStyle_Enter();
        // From the top down, since each choice fills the list of the next.
        if (c.dept) pick(s->cboDEPT_NAME, QString::fromUtf8(c.dept));
        if (c.part) pick(s->cboPART_NAME, QString::fromUtf8(c.part));
        if (c.team) pick(s->CBOCUST_TEAM, QString::fromUtf8(c.team));
        // Set in every case, because the fabric group case moves the grouping to 5 by itself.
        s->CBOGUBUN_LIST->setListIndex(c.grouping);
        const int before = boxes();
        const auto r = s->fnReceivablesRequest();
        ASSERT_TRUE(r) << c.what << " " << lastBox().toStdString();
        EXPECT_EQ(r->reportId, c.id) << c.what;
        QString title;
        for (const auto& [name, text] : r->formulas)
            if (name == "TT_NAME") title = text;
        EXPECT_EQ(title, "'" + QString::fromUtf8(c.title) + "'") << c.what;
        QMap<int, QStringList> values;
        // Repeated values are gathered under their position in the order sent, so the map holds
        // each position once.
        for (const auto& [pos, value] : r->parameters) values[pos] << value;
        QStringList changing;
        for (int pos : {3, 4, 12, 14, 15, 16}) changing << QString::number(pos) + "=" + values[pos].join(',');
        EXPECT_EQ(changing.join('|'), c.changing) << c.what;
        EXPECT_EQ(values[6].join(','), c.byGroup ? "2" : "1") << c.what;
        // The class options count from 0 and the report from 1, so entry 4 is sent as 5.
        EXPECT_EQ(values[13].join(','), QString::number(c.cls + 1)) << c.what;
        EXPECT_EQ(values.size(), 16) << c.what;
        // Only the fabric group case shows a box: it asks for grouping 1, is moved to the style
        // detail and says so. Any other box would be a refusal or a stray message.
        EXPECT_EQ(boxes(), before + (c.byGroup ? 1 : 0)) << c.what;
        if (c.byGroup) {
            EXPECT_EQ(dialogs.shown().back().title, "조회 조건 변경");
            EXPECT_EQ(s->CBOGUBUN_LIST->ListIndex(), 5) << "the grouping stays on the style detail";
        }
    }
    // the fixed positions
    s->optKNTQ08HB_3[0]->setValue(true);
    // Not the group set one line above, despite the similar name: this one feeds position 10,
    // optKNTQ08HB_3 feeds position 6.
    s->optKNTQ08B_3[3]->setValue(true);
    s->OPTS->setValue(true);
    s->OPT3->setValue(true);
    const QString p = params(s->fnReceivablesRequest());
    // The grouping is still 5 from the last case, so customer and style are each sent once.
    // Positions 7 to 9 are empty, as no buyer or division was entered. Position 13 comes straight
    // after 11 because the repeated level values of 12 follow later.
    EXPECT_TRUE(p.startsWith("1=2008/03/31 2=2 3=0001 4=P1 5=2 6=1 7= 8= 9= 10=3 11=1 13=")) << p.toStdString();
}

// A report entry names the button that opens it, as the panel names it: the walk of the reports
// presses the button of that name, so an entry named otherwise is never pressed.
TEST_F(Kntq0976, EachReportEntryOfTheDepositAndPaymentPanelsNamesOneOfItsButtons)
{
    for (const char* id : {"KNTQ0976", "KNTQ0980"}) {
        SCOPED_TRACE(id);
        shell().grant(id, "1111");
        // Held as the base Screen, since the two panels are different classes and only their child
        // buttons matter here.
        Screen* s = fnScreenLoad(QLatin1String(id));
        ASSERT_TRUE(s);
        QStringList buttons;
        for (const controls::CaptionButton* b : s->findChildren<controls::CaptionButton*>()) buttons << b->objectName();
        int entries = 0;
        for (const app::ReportCall& call : app::fnReportCalls()) {
            if (call.screen != QLatin1String(id)) continue;
            ++entries;
            // Checked one way only: an entry must name an existing button, while a button without
            // an entry passes.
            EXPECT_TRUE(buttons.contains(call.button)) << call.button.toStdString();
        }
        // Without this, a panel with no entries at all would pass, as the loop would check
        // nothing.
        EXPECT_GT(entries, 0);
        s->Unload();
    }
}

TEST_F(Kntq0976, TheLastClickedOptionNamesTheReceivablesButton)
{
    P* s = open();
    ASSERT_TRUE(s);
    const QString pad(45, ' ');
    // Two option groups write the same caption and the later click wins. The choice in the other
    // group stays on but no longer shows: entry 0 of this group replaces the title although
    // optSORT_GUBN2[4] is still set.
    s->optKNTQ08B_3[3]->setValue(true);
    s->optSORT_GUBN2[4]->setValue(true);
    EXPECT_EQ(s->BTNKNTQ08H8_3_MISU->Caption(), "악성 미수금 관리 현황" + pad);
    s->optKNTQ08B_3[0]->setValue(true);
    EXPECT_EQ(s->BTNKNTQ08H8_3_MISU->Caption(), "편직 미수금 관리 현황" + pad);
    s->optSORT_GUBN2[2]->setValue(true);
    EXPECT_EQ(s->BTNKNTQ08H8_3_MISU->Caption(), "당월 미수금 관리 현황" + pad);
}

} // namespace

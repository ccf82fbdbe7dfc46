// The payment report panel: its defaults and reset, the organisation lists following the customer,
// the style and subcontractor lookups, the date and input checks of its button, and for each basis
// and grouping the report id, the formula texts and the value of each parameter position.
#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/panel_test.h"
#include "reports/deposits_payments/KNTQ0976.h"
#include "reports/deposits_payments/KNTQ0980.h"

namespace {

using namespace financetest;

// Runs each test against a panel loaded through the screen registry over freshly seeded rows. The
// tests type into its controls, call its lookups and ask for a report request. Either that request
// is turned into one comparable string by the helpers, or the message boxes tell why there is
// none. A customer has to be looked up before a headquarters can be picked, because the lists are
// filled by that lookup.
class Kntq0980 : public PanelTest {
public:
    using P = KNTQ0980; // the panel under test

    Kntq0980()
    {
        // The rows are chosen to tell similar lookups apart. Style P1 belongs to customer 0001 and
        // Q1 to 0002, and each order has a different outside subcontractor. The second round of P1
        // names 0001 itself, which the subcontractor condition leaves out. Two headquarters make
        // the order of the list visible, and the doubled quote stores the name O'Neil Knit.
        const char* const setup[] = {
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'O''Neil Knit', 'Y', 'Y')",
            "INSERT INTO TSL15 (CODE, SNAME, SUB_COM, TRANS_GUBUN) VALUES ('0100', 'Knitter', 'Y', 'Y')",
            "INSERT INTO TSL15 (CODE, SNAME, SUB_COM, TRANS_GUBUN) VALUES ('0200', 'Second', 'Y', 'N')",
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0001', '007', '니트본부')",
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0001', '002', '가먼트본부')",
            "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0001', '007', '004', '수출사업부')",
            "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0001', '007', '004', '012', '1팀')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', 'P1', 'ST-100', 'N')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0002', 'Q1', 'ST-200', 'N')",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM) VALUES ('P1', '0001', 1, 1, 1, '0100')",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM) VALUES ('P1', '0001', 1, 1, 2, '0001')",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM) VALUES ('Q1', '0002', 1, 1, 1, '0200')",
            "INSERT INTO TCF03 (SAUP_NO, SAUP_NAME, SNAME, TEL_NO, FAX_NO, MAIL) VALUES ('123-45', '(주)해솔섬유', '베트남', 'T', 'F', 'M')",
        };
        // A constructor cannot use the ASSERT macros, which return from the function, so a failing
        // insert is recorded with its SQL and the rest still run.
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
        // The USER formula is built from this global, so it must be set before a request is made.
        gsUserName = QStringLiteral("홍길동");
    }
    // Grants the screen first and then loads it. The cast gives null when the load fails or yields
    // another class, so callers stop with ASSERT_TRUE before using the pointer.
    P* open()
    {
        shell().grant("KNTQ0980", "1111");
        auto* s = qobject_cast<P*>(fnScreenLoad("KNTQ0980"));
        EXPECT_NE(s, nullptr);
        return s;
    }
    // Types a name and then runs the lookup as the Enter key would. The text alone leaves the
    // customer code empty, and it is the code that the requests need.
    static void customer(P* s, const QString& name)
    {
        s->txtCust_NAME->setText(name);
        s->sbCustomer_Enter();
    }
    // Empties the code before the lookup, so a code found afterwards comes from this name and not
    // from an earlier call.
    static void subcon(P* s, const QString& name)
    {
        s->TXTSUB_CODE->setText({});
        s->TXTSUB_NAME->setText(name);
        s->sbSubcon_Enter();
    }
    // Checks the request against the screen's declared reports, then joins its formulas as
    // name=text in the order they are sent. One string comparison therefore covers names, texts
    // and order.
    static QString formulas(const std::optional<ReportRequest>& r)
    {
        expectDeclared("KNTQ0980", r);
        QStringList f;
        for (const auto& [name, text] : r->formulas) f << name + QLatin1Char('=') + text;
        return f.join(QLatin1Char(' '));
    }
    // Keeps the position number in front of each value, so a blank one still shows: "4= 5=0001"
    // says that position 4 is sent empty.
    static QString params(const std::optional<ReportRequest>& r)
    {
        expectDeclared("KNTQ0980", r);
        QStringList p;
        for (const auto& [pos, value] : r->parameters) p << QString::number(pos) + QLatin1Char('=') + value;
        return p.join(QLatin1Char(' '));
    }
};

TEST_F(Kntq0980, OpensOnTheMonthsLastDayAndTheResetTooAndEmptiesTheOrganisationWithTheCustomer)
{
    P* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->DATNOWDate->Text(), "2008/03/31");
    EXPECT_EQ(s->DATNOWDate->DateKind(), "d");
    EXPECT_TRUE(s->Opt_DAY->Value() && !s->Opt_MON->isEnabled() && !s->Opt_Term->isEnabled());
    EXPECT_TRUE(s->OPTR->Value() && s->OPT1->Value() && s->OPTSUB->Value() && !s->OPTHAE->isEnabled() && !s->OPTALL->isEnabled());
    EXPECT_TRUE(s->optBILL[0]->Value() && !s->chkSORT->isEnabled() && s->ChkSub->Value() == 0);
    EXPECT_TRUE(s->TXTSUB_NAME->isEnabled() && s->chkSUB_JOB->isEnabled());
    EXPECT_EQ(s->btnKNTQ08HJ1_1->Caption(), "지급금내역서" + QString(40, ' '));
    EXPECT_EQ(s->cboDEPT01_NAME->ListCount(), 0);

    // Everything the reset should undo is first moved off its default, and so is what it should
    // keep. The customer comes before the pick because the headquarters list is empty until then.
    customer(s, "Alpha");
    pick(s->cboDEPT01_NAME, "니트본부");
    subcon(s, "Knitter");
    s->DATNOWDate->setText("2008/02/10");
    s->OPTS->setValue(true);
    s->OPT2->setValue(true);
    s->CHK_UNION->setValue(1);
    s->Check1->setValue(1);
    s->Data_Insert();
    EXPECT_EQ(s->DATNOWDate->Text(), "2008/03/31") << "the reset gives the month's last day, not the month";
    // The four texts are joined, so a leftover in any one of them fails the check.
    EXPECT_EQ(s->TxtCust_CODE->Text() + s->txtCust_NAME->Text() + s->TXTSTYLE_NO->Text() + s->TXTPO_NO->Text(), "");
    EXPECT_TRUE(s->OPTR->Value() && s->OPT1->Value());
    EXPECT_EQ(s->Check1->Value(), 0);
    EXPECT_EQ(s->CHK_UNION->Value(), 1) << "kept";
    EXPECT_EQ(s->TXTSUB_CODE->Text(), "0100") << "kept";
    // the lists belong to the customer the reset emptied: a headquarters kept would send its code
    // with no customer beside it
    EXPECT_EQ(s->cboDEPT01_NAME->ListCount() + s->cboPART01_NAME->ListCount() + s->cboCUST01_TEAM->ListCount(), 0);
}

TEST_F(Kntq0980, TheOrganisationListsFollowTheCustomerAndAFailedReadKeepsThePanel)
{
    P* s = open();
    ASSERT_TRUE(s);
    customer(s, "Alpha");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0001");
    // The entries read as text=item number, so code 007 appears as 7 and the leading zeros are
    // lost. The entry for all carries 999, a number that is not among the seeded codes.
    EXPECT_EQ(entries(s->cboDEPT01_NAME), QStringList({"사업본부 전체=999", "가먼트본부=2", "니트본부=7"}));
    // Filling the list chooses nothing, so a test has to pick a headquarters before the next list
    // is filled.
    EXPECT_EQ(s->cboDEPT01_NAME->ListIndex(), -1);
    pick(s->cboDEPT01_NAME, "니트본부");
    EXPECT_EQ(entries(s->cboPART01_NAME), QStringList({"사업부 전체=999", "수출사업부=4"}));
    pick(s->cboPART01_NAME, "수출사업부");
    EXPECT_EQ(entries(s->cboCUST01_TEAM), QStringList({"=999", "1팀=12"}));
    // Entry 0 is the one for all headquarters. Below it no single division or team makes sense, so
    // both lower lists are disabled.
    s->cboDEPT01_NAME->setListIndex(0);
    EXPECT_FALSE(s->cboPART01_NAME->isEnabled());
    EXPECT_FALSE(s->cboCUST01_TEAM->isEnabled());

    customer(s, "O'Neil Knit");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0002") << "a quote in the name is looked up as text";
    // Customer 0002 has no headquarters rows, which leaves only the entry for all.
    EXPECT_EQ(entries(s->cboDEPT01_NAME), QStringList({"사업본부 전체=999"}));
    EXPECT_EQ(s->cboPART01_NAME->ListCount() + s->cboCUST01_TEAM->ListCount(), 0) << "the lower lists emptied";
    // A blank name goes further than a customer without headquarters: even the entry for all is
    // gone.
    customer(s, "");
    EXPECT_EQ(s->cboDEPT01_NAME->ListCount(), 0);

    // The customer is looked up again before the table is dropped, so the headquarters list is
    // filled and the one read that fails is that of the divisions.
    customer(s, "Alpha");
    ASSERT_TRUE(exec("DROP TABLE TSL155"));
    const int before = boxes();
    pick(s->cboDEPT01_NAME, "니트본부");
    EXPECT_TRUE(s->isLoaded());
    EXPECT_EQ(boxes(), before + 1) << "the failure is shown";
    // The entry for all is still in the list after the failed read, and only the rows from the
    // table are absent.
    EXPECT_EQ(entries(s->cboPART01_NAME), QStringList({"사업부 전체=999"}));
}

TEST_F(Kntq0980, TheCustomerFinderListsByNameWhereTheDepositPanelListsByCode)
{
    // Without this row both orders would be 0001, 0002. Aardvark has the highest code and the
    // first name, so sorting by name gives 0009, 0001, 0002 and sorting by code gives 0001, 0002,
    // 0009.
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0009', 'Aardvark', 'Y', 'Y')")));
    // Reads the codes of the dialog shown last, so it has to be called right after the finder it
    // is meant for.
    const auto firstColumn = [&] {
        QStringList codes;
        for (const QStringList& row : dialogs.shown().back().rows) codes << row.value(0);
        return codes;
    };
    P* s = open();
    ASSERT_TRUE(s);
    // The answer is set before the finder is opened. An empty answer stands for closing it without
    // a choice.
    dialogs.answerFinder(std::nullopt);
    s->sbCustomer_Find();
    EXPECT_EQ(firstColumn(), QStringList({"0009", "0001", "0002"}));
    EXPECT_EQ(dialogs.shown().back().columns.value(0).width, 9);

    shell().grant("KNTQ0976", "1111");
    auto* d = qobject_cast<KNTQ0976*>(fnScreenLoad("KNTQ0976"));
    ASSERT_TRUE(d);
    dialogs.answerFinder(std::nullopt);
    d->sbCustomer_Find();
    EXPECT_EQ(firstColumn(), QStringList({"0001", "0002", "0009"}));
}

TEST_F(Kntq0980, TheStyleEnterLooksAmongTheCustomersStylesOnly)
{
    P* s = open();
    ASSERT_TRUE(s);
    customer(s, "Alpha");
    s->TXTSTYLE_NO->setText("ST-100");
    // One exact match among the customer's styles fills in the PO without a choice from the
    // finder.
    s->sbStyle_Enter();
    EXPECT_EQ(s->TXTPO_NO->Text(), "P1");
    // another customer's style by its exact number is not taken
    s->TXTPO_NO->setText({});
    s->TXTSTYLE_NO->setText("ST-200");
    // The failed lookup falls through to the finder, so its answer must be ready before Enter.
    // Closing it without a choice also clears the style number that was typed.
    dialogs.answerFinder(std::nullopt);
    s->sbStyle_Enter();
    EXPECT_EQ(s->TXTPO_NO->Text() + s->TXTSTYLE_NO->Text(), "");
    EXPECT_TRUE(dialogs.shown().back().rows.isEmpty()) << "the finder offers none of it either";
}

// The style finders, by the button and on Enter, plain and representative, show the PO 9 wide and
// the style number 27, as the customer finder beside them does.
TEST_F(Kntq0980, TheStyleFindersColumnWidths)
{
    P* s = open();
    ASSERT_TRUE(s);
    customer(s, "Alpha");
    for (const int representative : {0, 1}) {
        s->CHK_UNION->setValue(representative);
        for (const bool onEnter : {false, true}) {
            s->TXTPO_NO->setText({});
            // Enter opens the finder only when the typed style is not found, hence a number that
            // matches nothing. The button starts from an empty field.
            s->TXTSTYLE_NO->setText(onEnter ? "ZZ-NONE" : "");
            dialogs.answerFinder(std::nullopt);
            if (onEnter) s->sbStyle_Enter();
            else s->sbStyle_Find(false);
            const auto& columns = dialogs.shown().back().columns;
            EXPECT_EQ(QString::number(columns.value(0).width) + "/" + QString::number(columns.value(1).width), "9/27")
                << representative << onEnter;
        }
    }
}

TEST_F(Kntq0980, SubcontractorsFromTheMasterOrFromTheOrderRounds)
{
    P* s = open();
    ASSERT_TRUE(s);
    // The box for order rounds is still unticked, so the name is searched in the master, with no
    // customer needed.
    subcon(s, "Second");
    EXPECT_EQ(s->TXTSUB_CODE->Text(), "0200") << "Enter takes any subcontractor of the master";
    s->chkSUB_JOB->setValue(1);
    customer(s, "Alpha");
    dialogs.answerFinder(std::nullopt);
    // 0200 works only on Q1, an order of customer 0002, so the same name that was found in the
    // master is now refused for Alpha.
    subcon(s, "Second");
    EXPECT_EQ(s->TXTSUB_CODE->Text() + s->TXTSUB_NAME->Text(), "") << "not a subcontractor of the customer's rounds";
    subcon(s, "Knitter");
    EXPECT_EQ(s->TXTSUB_CODE->Text(), "0100");
    // A round without a subcontractor is read as 0001 and dropped together with the rounds 0001
    // does itself. With no style chosen the condition stops at the customer.
    EXPECT_EQ(s->fnSubconJobSql(2), " ISNULL(A.SUBCON_COM, '0001') <> '0001' \r\n AND A.COM_CODE = '0001' \r\n");
    customer(s, "O'Neil Knit");
    s->TXTSTYLE_NO->setText("ST-200");
    // The style lookup fills in PO Q1, and this adds the PO to the condition.
    s->sbStyle_Enter();
    EXPECT_EQ(s->fnSubconJobSql(2),
              " ISNULL(A.SUBCON_COM, '0001') <> '0001' \r\n AND A.COM_CODE = '0002' \r\n AND A.PO_NO = 'Q1' \r\n");
    // With the representative style ticked, Q1 is taken as the representative number, and the
    // condition covers each PO listed under it instead of Q1 alone.
    s->CHK_UNION->setValue(1);
    EXPECT_TRUE(s->fnSubconJobSql(2).contains("AND A.PO_NO IN ( \r\n SELECT PO_NO FROM MK_MSTYLE_SUB \r\n WHERE COM_CODE = '0002' \r\n AND MPO_NO = 'Q1' )"));
}

TEST_F(Kntq0980, TheButtonRefusesAMissingOrUnrealDateAndMissingChoices)
{
    P* s = open();
    ASSERT_TRUE(s);
    struct Case {
        const char* what;
        const char* date;
        int basis, grouping;
        const char* box;
    };
    // No customer is chosen in any row, so the rows also show the order of the checks: 30 February
    // with the company grouping complains about the date, and the same grouping with a real date
    // complains about the customer.
    const Case cases[] = {
        {"empty date", "", 0, 0, "조회일자 누락: 조회일자를 입력하십시오.     "},
        {"a month", "2008/03", 0, 0, "조회일자 오류: 조회 일자 입력이 잘못되었습니다.     "},
        {"no such day", "2008/13/45", 1, 0, "조회일자 오류: 조회 일자 입력이 잘못되었습니다.     "},
        {"30 February", "2008/02/30", 0, 1, "조회일자 오류: 조회 일자 입력이 잘못되었습니다.     "},
        {"company without customer", "2008/03/31", 0, 1, "거래처 누락: 거래처를 선택하십시오.     "},
        {"divisions without customer", "2008/03/31", 0, 2, "거래처 누락: 거래처를 선택하십시오.     "},
        {"subcontractor company without one", "2008/03/31", 1, 1, "거래처 누락: 외주처를 선택하십시오.     "},
    };
    for (const Case& c : cases) {
        s->DATNOWDate->setText(c.date);
        s->ChkSub->setValue(c.basis);
        s->optBILL[c.grouping]->setValue(true);
        // The count is taken before each request, so a refusal must show exactly one box, not a
        // second one for the next missing choice.
        const int before = boxes();
        EXPECT_FALSE(s->fnPayStatementRequest()) << c.what;
        EXPECT_EQ(boxes(), before + 1) << c.what;
        EXPECT_EQ(lastBox(), QString::fromUtf8(c.box)) << c.what;
    }
    // a name typed without its lookup has no code
    s->ChkSub->setValue(0);
    // The last case left the company grouping chosen, so a customer is still required here.
    s->txtCust_NAME->setText("Alpha");
    EXPECT_FALSE(s->fnPayStatementRequest());
    EXPECT_EQ(lastBox(), "거래처 누락: 거래처를 선택하십시오.     ");
    // no grouping chosen
    customer(s, "Alpha");
    // Switching off the chosen option leaves none on. The customer was looked up first, so the
    // request gets past that check and reaches the one for the grouping.
    s->optBILL[1]->setValue(false);
    EXPECT_FALSE(s->fnPayStatementRequest());
    EXPECT_EQ(lastBox(), "조건 오류: 해당 조건의 레포트 파일을 찾을 수 없습니다.     ");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_PRT_USE"), "0") << "nothing fetched, nothing logged";
}

TEST_F(Kntq0980, EachBasisAndGroupingPicksItsStatementAndFillsItsPositions)
{
    P* s = open();
    ASSERT_TRUE(s);
    // Nothing has been chosen yet, and the customer and style formulas are still sent, as empty
    // text constants. The T_ texts come from the seeded TCF03 row, the factory name with a label
    // in front.
    EXPECT_EQ(formulas(s->fnPayStatementRequest()),
              "TODAY='기준일 : 2008년 03월 31일' USER=' 홍길동' COM_NAME='' STYLE='' T_SAUP_NO='123-45' T_SAUP_NAME='(주)해솔섬유' "
              "T_SNAME='공장명 : 베트남' T_TEL_NO='T' T_FAX_NO='F' T_MAIL='M'");
    struct Case {
        const char* what;
        bool customer, subcontractor;
        const char* dept;
        int basis, grouping, work, progress; // work 0 본작업 1 샘플 2 전체; progress 0 진행 1 완료 2 전체
        bool sort;
        const char* id;
        const char* params;
    };
    // On the customer basis position 4 is the progress, 5 the customer and 6 the headquarters. On
    // the subcontractor basis 4 is the customer, 5 the headquarters, 6 the subcontractor and 7 the
    // progress. Choosing everything sends a blank, as does the headquarters entry for all, while
    // item 7 goes out as 007. A chosen customer is still sent with the every-customer grouping,
    // but left out with the every-subcontractor one.
    const Case cases[] = {
        {"every customer", false, false, nullptr, 0, 0, 0, 2, false, "KNTQ08HK_1_CUST", "1=2008/03/31 2=2 3=1 4= 5= 6="},
        {"every customer, one chosen anyway", true, false, "니트본부", 0, 0, 1, 0, false, "KNTQ08HK_1_CUST",
         "1=2008/03/31 2=2 3=2 4=1 5=0001 6=007"},
        {"one customer", true, false, "사업본부 전체", 0, 1, 2, 1, false, "KNTQ08HK_1_COM", "1=2008/03/31 2=2 3= 4=2 5=0001 6="},
        {"its divisions by buyer", true, false, "니트본부", 0, 2, 0, 2, true, "KNTQ08HK_1_DEPT",
         "1=2008/03/31 2=2 3=1 4= 5=0001 6=007 7=1"},
        {"its divisions", true, false, nullptr, 0, 2, 0, 2, false, "KNTQ08HK_1_DEPT", "1=2008/03/31 2=2 3=1 4= 5=0001 6= 7="},
        {"every subcontractor, customer left out", true, true, "니트본부", 1, 0, 0, 0, false, "KNTQ08HK_1_CUST_SUB",
         "1=2008/03/31 2=2 3=1 4= 5= 6=0100 7=1"},
        {"one subcontractor", true, true, "니트본부", 1, 1, 2, 1, false, "KNTQ08HK_1_COM_SUB",
         "1=2008/03/31 2=2 3= 4=0001 5=007 6=0100 7=2"},
        {"사업부별 ticked 외주처기준", false, true, nullptr, 1, 2, 0, 2, false, "KNTQ08HK_1_COM_SUB",
         "1=2008/03/31 2=2 3=1 4= 5= 6=0100 7="},
    };
    // The arrays turn the table's numbers into option buttons. The progress order differs from the
    // control names: 2, for everything, is OPT1.
    OptionButton* P::*const work[] = {&P::OPTR, &P::OPTS, &P::OPTA};
    OptionButton* P::*const progress[] = {&P::OPT2, &P::OPT3, &P::OPT1};
    for (const Case& c : cases) {
        // Goes back to the customer basis first, since the third grouping is disabled on the other
        // one.
        s->ChkSub->setValue(0);
        s->optBILL[c.grouping]->setValue(true); // chosen before the basis: 사업부별 stays chosen when disabled
        s->ChkSub->setValue(c.basis);
        // Both lookups run for each case, with an empty name where none is wanted, so no code is
        // carried over. The pick has to follow, because the customer lookup refills the
        // headquarters list with nothing chosen.
        customer(s, c.customer ? "Alpha" : "");
        subcon(s, c.subcontractor ? "Knitter" : "");
        if (c.dept) pick(s->cboDEPT01_NAME, QString::fromUtf8(c.dept));
        (s->*work[c.work])->setValue(true);
        (s->*progress[c.progress])->setValue(true);
        s->chkSORT->setValue(c.sort ? 1 : 0);
        const int before = boxes();
        const auto r = s->fnPayStatementRequest();
        // Stops the test when there is no request, since the lines below read from it. The text of
        // the last box tells why it was refused.
        ASSERT_TRUE(r) << c.what << " " << lastBox().toStdString();
        EXPECT_EQ(boxes(), before) << c.what;
        EXPECT_EQ(r->reportId, c.id) << c.what;
        EXPECT_EQ(params(r), c.params) << c.what;
        // The customer's name is printed whenever one is chosen, even on the subcontractor
        // statement that leaves its code out of the parameters.
        EXPECT_TRUE(formulas(r).contains(c.customer ? "COM_NAME='Alpha'" : "COM_NAME=''")) << c.what;
    }
    // The last case left this grouping chosen under the subcontractor basis. It stays on though
    // disabled, and the request treated it like the company grouping.
    EXPECT_TRUE(s->optBILL[2]->Value() && !s->optBILL[2]->isEnabled());
    EXPECT_EQ(s->btnKNTQ08HJ1_1->Caption(), "외주처 지급금내역서" + QString(33, ' '));
    s->ChkSub->setValue(0);
    EXPECT_TRUE(s->optBILL[2]->isEnabled());
    EXPECT_EQ(s->btnKNTQ08HJ1_1->Caption(), "지급금내역서" + QString(40, ' '));
    // BUYER정렬 follows 사업부별 and keeps its tick while disabled
    s->chkSORT->setValue(1);
    s->optBILL[1]->setValue(true);
    EXPECT_FALSE(s->chkSORT->isEnabled());
    EXPECT_EQ(s->chkSORT->Value(), 1);
    s->optBILL[2]->setValue(true);
    EXPECT_TRUE(s->chkSORT->isEnabled());
    // a quote in a name stays inside its text constant
    customer(s, "O'Neil Knit");
    EXPECT_TRUE(formulas(s->fnPayStatementRequest()).contains("COM_NAME='O''Neil Knit'"));
}

} // namespace

// The statement's period from the customer's terms, the checks before a run and the runs in one
// transaction.
#include "settlement/statement/statement_fixture.h"

#include "settlement/statement/statement_writes.h"

#include <QApplication>
#include <QTest>

namespace {

using namespace settlementtest;

using StatementRules = StatementTest;

// The stored terms are replaced for each case and the customer is chosen anew, so the expected
// period comes from that case's terms and month.
TEST_F(StatementRules, ThePeriodFollowsTheCustomersTerms)
{
    struct Case {
        const char* terms; // "" for no TSL151 row
        const char* month;
        const char* period;
    };
    // With flag '0' the period runs from the closing day in the month before to the day before it
    // in the chosen month: day 26 for January gives 12/26 to 01/25. A day the earlier month lacks
    // falls back to its last one, so 31 for March starts on 02/29. A NULL flag follows the closing
    // day like '0', and a customer without terms gets the calendar month.
    const Case cases[] = {
        {"'1', NULL", "2024/02", "2024/02/01-2024/02/29"},
        {"'1', NULL", "2023/02", "2023/02/01-2023/02/28"},
        {"'0', 26", "2024/01", "2023/12/26-2024/01/25"},
        {"'0', 31", "2024/03", "2024/02/29-2024/03/30"},
        {"'0', 5", "2024/03", "2024/02/05-2024/03/04"},
        {"'0', 1", "2024/03", "2024/02/01-2024/02/29"}, // closing day 1: the previous calendar month
        {"NULL, 26", "2024/01", "2023/12/26-2024/01/25"},
        {"", "2024/02", "2024/02/01-2024/02/29"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.terms) + " " + c.month);
        ASSERT_TRUE(exec("DELETE FROM TSL151"));
        // The terms go in as raw SQL values, so a NULL stays a NULL and is not stored as text.
        if (*c.terms) { ASSERT_TRUE(exec(QStringLiteral("INSERT INTO TSL151 (CUST_CODE, MAGAM_FGU, MAGAM_FD) VALUES ('0001', %1)").arg(c.terms))); }
        // The code is emptied first, so that choosing 0001 again is a change of customer and the
        // terms just stored take effect.
        s->TxtCust_CODE->setText(QString());
        choose(c.month);
        EXPECT_EQ(period(), c.period);
        EXPECT_EQ(s->txtCust_NAME->Text(), "Alpha");
    }
    // a month box that is no month keeps the period; so does a month chosen without a customer
    s->DATMONTH->setText("2024/13");
    // The period expected here is the one left by the last case, a customer without terms in
    // February 2024.
    EXPECT_EQ(period(), "2024/02/01-2024/02/29");
    s->TxtCust_CODE->setText(QString());
    s->DATMONTH->setText("2024/05");
    EXPECT_EQ(period(), "2024/02/01-2024/02/29");
}

// The fixture stores basis 4, so the button starts hidden. Changing the stored basis does not
// reach the open screen by itself; the customer is cleared and entered again before the button is
// looked for.
TEST_F(StatementRules, TheDongRunButtonShowsForBasisZeroOnly)
{
    choose("2024/02");
    EXPECT_FALSE(s->BTNPRO_VND->isVisibleTo(s));
    ASSERT_TRUE(exec("UPDATE TSL151 SET EX_RATE = 0"));
    s->TxtCust_CODE->setText(QString());
    s->TxtCust_CODE->setText("0001");
    EXPECT_TRUE(s->BTNPRO_VND->isVisibleTo(s));
}

TEST_F(StatementRules, TheChecksBeforeARun)
{
    // combinations: 60 + 39 on a style ordered in 2006 or later, 60 + 40 on the other
    for (const char* sql : {
             "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE) VALUES ('2402000001', '0001', 1, 1, '2006/03/01')",
             "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE) VALUES ('2402000002', '0001', 1, 1, '2024/01/05')",
             "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES ('2402000001', '0001', 1, 1, 'Y1', 60)",
             "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES ('2402000001', '0001', 1, 1, 'Y2', 39)",
             "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES ('2402000002', '0001', 1, 1, 'Y1', 60)",
             "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES ('2402000002', '0001', 1, 1, 'Y2', 40)",
         })
        ASSERT_TRUE(exec(sql)) << sql;
    struct Case {
        const char* setup;
        const char* month;
        const char* po;
        const char* refusal;
    };
    // The cases build on each other, because no setup is undone: the closing row is inserted, then
    // set to 'N', then to NULL, then deleted, and only 'Y' refuses. The January rate is dated the
    // 25th, which does not serve for the 31st. An empty style number checks the customer's styles
    // together and finds the 60 + 39 of ST-1, which the cases naming 2402000002 pass over. An
    // order date in 2005 exempts ST-1.
    const Case cases[] = {
        {"", "", "2402000002", "정산년월 누락|정산년월을 선택하십시오."},
        {"INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/02', '0001', 'Y')", "2024/02", "2402000002",
         "에러|정산 마감된 자료 입니다. "},
        {"UPDATE MK_MAGAM_JUNG SET GUBN = 'N'", "2024/02", "2402000002", ""},
        {"UPDATE MK_MAGAM_JUNG SET GUBN = NULL", "2024/02", "2402000002", ""},
        {"DELETE FROM MK_MAGAM_JUNG", "2024/02", "2402000002", ""},
        {"INSERT INTO EX_RATE (STD_DATE, USD, VND) VALUES ('2024/01/25', 1, 24000)", "2024/01", "2402000002",
         "에러|2024/01/31 환율정보가 동륵되지 않았습니다! "},
        {"", "2024/02", "", "에러|S/# ST-1 혼합율 정보가 잘못 등록되었습니다. "},
        {"UPDATE MK_WS_STYLE SET ORDER_DATE = '2005/12/01' WHERE PO_NO = '2402000001'", "2024/02", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setup) + " " + c.month + " " + c.po);
        if (*c.setup) { ASSERT_TRUE(exec(c.setup)); }
        db::DbSession db(gobjConnHolder->Connection());
        settlement::RunRefusal refusal;
        QString error;
        // The return value says whether the check could be carried out, not whether the run is
        // allowed. A refusal still returns true and is told by its text, which is empty when the
        // run may go ahead.
        ASSERT_TRUE(settlement::fnSettlementRunCheck(db, c.month, "0001", c.po, refusal, &error)) << error.toStdString();
        EXPECT_EQ(refusal.text.isEmpty() ? QString() : refusal.title + "|" + refusal.text, c.refusal);
    }
    // the screen shows the refusal and runs nothing
    ASSERT_TRUE(exec("UPDATE MK_WS_STYLE SET ORDER_DATE = '2006/03/01'"));
    // With the order date back in 2006, ST-1 is refused again. The refusal is the only box, so the
    // check comes before the question whether to run.
    choose("2024/02");
    s->sbRun(0);
    EXPECT_EQ(messages(), QStringList({"에러|S/# ST-1 혼합율 정보가 잘못 등록되었습니다. "}));
    s->TxtCust_CODE->setText(QString());
    s->sbRun(2);
    EXPECT_EQ(messages(), QStringList({"거래처 누락|거래처를 선택하십시오."}));
}

// A combination's shares are summed exactly: shares that make 100 pass however they are split,
// one that misses it by a tenth or a hundredth is refused.
TEST_F(StatementRules, TheSharesOfACombinationMake100Exactly)
{
    ASSERT_TRUE(exec("INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE) VALUES ('2402000002', '0001', 1, 1, '2024/01/05')"));
    struct Case {
        std::vector<const char*> shares;
        bool refused;
    };
    // The nine shares are 83.6 for the first eight plus 16.4. Tenths have no exact binary form, so
    // such a sum could drift off 100 in floating point. 99.999 shows that nothing is rounded
    // first, since at two places it would become 100.00, and 100.01 shows that a surplus is
    // refused like a shortfall.
    const Case cases[] = {
        {{"33.4", "33.3", "33.3"}, false},
        {{"50", "50"}, false},
        {{"33.333", "33.333", "33.334"}, false},
        {{"10.1", "10.2", "10.3", "10.4", "10.5", "10.6", "10.7", "10.8", "16.4"}, false},
        {{"33.3", "33.3", "33.3"}, true},
        {{"100.01"}, true},
        {{"99.999"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringList(c.shares.begin(), c.shares.end()).join(" + ").toStdString());
        ASSERT_TRUE(exec("DELETE FROM MK_WS_PATTERN_SUB"));
        // The index makes a yarn code of its own for each share, Y0, Y1 and so on, so equal shares
        // stay separate rows of one combination.
        for (std::size_t i = 0; i < c.shares.size(); ++i)
            ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) "
                                            "VALUES ('2402000002', '0001', 1, 1, 'Y%1', %2)")
                                 .arg(i)
                                 .arg(QLatin1String(c.shares[i]))));
        // The same combination is checked by its style number and again over the customer's
        // styles, and both ways must agree.
        for (const char* po : {"2402000002", ""}) {
            db::DbSession db(gobjConnHolder->Connection());
            settlement::RunRefusal refusal;
            QString error;
            ASSERT_TRUE(settlement::fnSettlementRunCheck(db, "2024/02", "0001", po, refusal, &error)) << error.toStdString();
            EXPECT_EQ(refusal.text, QString(c.refused ? "S/# ST-2 혼합율 정보가 잘못 등록되었습니다. " : "")) << "PO_NO '" << po << "'";
        }
    }
}

// Needs a run that fails after its first step has already written. One shipped lot gives the
// fabric step something to store, and removing the rates makes the dong step fail.
TEST_F(StatementRules, ARunIsOneTransaction)
{
    for (const char* sql : {
             "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_QTY, UNIT_PRICE, VND_PRICE, ORDER_DATE) "
             "VALUES ('2402000001', '0001', 1, 1, 1000, 3.4550, 85000, '2024/01/05')",
             "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, CHULHA_DATE, "
             "TOT_KG) VALUES ('2024/02', '01', 'F1', 1, '2402000001', '0001', 1, 1, 1, '2024/02/05', 250.35)",
         })
        ASSERT_TRUE(exec(sql)) << sql;
    // the dong step fails without a rate: nothing of the fabric step stays
    ASSERT_TRUE(exec("DELETE FROM EX_RATE"));
    int step = 0;
    QString error;
    {
        db::DbSession db(gobjConnHolder->Connection());
        EXPECT_FALSE(settlement::fnRunStatement(db, settlement::StatementRun::Settlement, "2024/02", "0001", "", "TESTER", &step, &error));
    }
    // The step number tells the caller where the run stopped; 2 is the dong step, so the fabric
    // step before it had been passed.
    EXPECT_EQ(step, 2);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_MONTH_ASK_US"), "0");

    // with the rate, run from the screen without a style: saved, and no query follows
    ASSERT_TRUE(exec("INSERT INTO EX_RATE (STD_DATE, USD, VND) VALUES ('2024/02/29', 1, 24765)"));
    choose("2024/02");
    // The answer has to be waiting before sbRun, which asks its question and goes on within the
    // same call.
    dialogs.answerMessage(platform::ID_YES);
    s->sbRun(0);
    EXPECT_EQ(messages(), QStringList({"정산실행|정산을 실행하시겠습니까?", "실행완료|실행이 완료되었습니다. "}));
    // 250.35 is the weight of the one lot shipped on 5 February, so the billed quantity comes from
    // the shipments and not from the order of 1000.
    EXPECT_EQ(one("SELECT ASK_KG, GUBUN FROM MK_MONTH_ASK"), "250.35|1");
    EXPECT_EQ(s->SS->MaxRows(), 1) << "no style: the grids are not filled";

    // with a style the grids show the run's rows; No to the question runs nothing
    s->TXTPO_NO->setText("2402000001");
    dialogs.answerMessage(platform::ID_YES);
    s->sbRun(0);
    messages();
    EXPECT_EQ(s->SS->MaxRows(), 2) << "the round and the total row";
    // The billing table is emptied so that a row found in it afterwards could only come from the
    // run that was answered No.
    ASSERT_TRUE(exec("DELETE FROM MK_MONTH_ASK"));
    dialogs.answerMessage(platform::ID_NO);
    s->sbRun(2);
    EXPECT_EQ(messages(), QStringList({"원사수불|원사수불처리를 실행하시겠습니까?"}));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_MONTH_ASK"), "0");
}

// Each click flips the box first and asks afterwards, so a No or a failed save has to set it back.
// The steps depend on each other: tick and store, try to untick and refuse, untick and store, then
// fail on a missing row.
TEST_F(StatementRules, TheStyleEndWritesOneStyleOrSaysItFailed)
{
    choose("2024/02");
    s->TXTPO_NO->setText("2402000001");
    dialogs.answerMessage(platform::ID_YES);
    s->CHKM_STYLE->click();
    EXPECT_EQ(one("SELECT M_GUBUN, M_YYMM, UP_SCODE FROM MK_JSTYLE WHERE PO_NO = '2402000001'"), "Y|2024/02|TESTER");
    EXPECT_EQ(messages(), QStringList({"정산 종료|선택하신 STYLE을 정산 종료 시키시겠습니까?", "저장 완료|" + gsMsgSaved()}));

    dialogs.answerMessage(platform::ID_NO); // No: the box goes back, nothing written
    s->CHKM_STYLE->click();
    // The click had unticked the box; 1 shows that the No ticked it again, in line with the stored
    // 'Y'.
    EXPECT_EQ(s->CHKM_STYLE->Value(), 1);
    EXPECT_EQ(one("SELECT M_GUBUN, M_YYMM FROM MK_JSTYLE WHERE PO_NO = '2402000001'"), "Y|2024/02");

    dialogs.answerMessage(platform::ID_YES);
    s->CHKM_STYLE->click();
    // Unticking clears the closing month as well as the flag. COALESCE turns the NULL into a word,
    // so it cannot be mistaken for an empty text.
    EXPECT_EQ(one("SELECT M_GUBUN, COALESCE(M_YYMM, 'null') FROM MK_JSTYLE WHERE PO_NO = '2402000001'"), "N|null");
    messages();

    // a style deleted meanwhile: the failure, and the box shows what is stored
    ASSERT_TRUE(exec("DELETE FROM MK_JSTYLE WHERE PO_NO = '2402000001'"));
    // The box is unticked at this point, so the click ticks it and asks the usual question. The
    // save then finds no style to update, which must be told as a failure and not taken for
    // success.
    dialogs.answerMessage(platform::ID_YES);
    s->CHKM_STYLE->click();
    EXPECT_EQ(messages(), QStringList({"정산 종료|선택하신 STYLE을 정산 종료 시키시겠습니까?", "저장 실패| 자료 저장에 실패하였습니다."}));
    EXPECT_EQ(s->CHKM_STYLE->Value(), 0);
}

// A month the calendar does not have, left for the style-end box: the month's refusal is the one
// box, the click does not act (no question beside it), and the tick and the style stay as they were.
TEST_F(StatementRules, AMonthRefusedOnLeavingIsTheOneBoxOfTheStyleEndClick)
{
    choose("2024/02");
    s->TXTPO_NO->setText("2402000001");
    gfrmMain->resize(1200, 800);
    // The check under test hangs on the focus leaving the month box, and Qt moves the focus only
    // in a shown, active window. The test therefore stops if the window does not become active.
    gfrmMain->show();
    QApplication::setActiveWindow(gfrmMain);
    ASSERT_TRUE(QTest::qWaitForWindowActive(gfrmMain));
    messages();
    s->DATMONTH->setFocus();
    s->DATMONTH->selectAll();
    // Six digits are typed and the box itself sets the slash, which gives 2024/13.
    QTest::keyClicks(s->DATMONTH, "202413");
    ASSERT_EQ(s->DATMONTH->Text(), "2024/13");
    QTest::mouseClick(s->CHKM_STYLE, Qt::LeftButton);
    // Lets events still queued by the click run before the boxes are counted, so that a late
    // second box would be seen.
    QCoreApplication::processEvents();
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(s->CHKM_STYLE->Value(), 0);
    EXPECT_EQ(s->DATMONTH->Text(), "2024/02");
    EXPECT_EQ(one("SELECT COALESCE(M_GUBUN, 'null') FROM MK_JSTYLE WHERE PO_NO = '2402000001'"), "null");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

} // namespace

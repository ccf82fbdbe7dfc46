// KNTI01074: the representative record of a customer.
#include "customers/customers_fixture.h"

#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "customers/terms/KNTI01074.h"
#include "masters/keys_at_focus.h"
#include "number_refusal.h"

namespace {

using customerstest::ID_OK;

// Adds nothing to CustomersTest. It only names the suite, and set-up and helpers come from outside
// it.
class Representative : public customerstest::CustomersTest {};

TEST_F(Representative, NewRecordIsInsertedAndShowsItsCodeNames)
{
    auto* s = handOver<KNTI01074>("KNTI01074", "0101", "한빛");
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_EQ(s->txtcust_name->Text(), "한빛");
    // The proposal is made on entering the box, so the handler is called directly. The second call
    // below finds text in the box and must leave it alone.
    s->txtname->GotFocus();
    EXPECT_EQ(s->txtname->Text(), "김한빛") << "the customer master's representative is proposed";
    s->txtname->setText("김대표");
    s->txtname->GotFocus();
    EXPECT_EQ(s->txtname->Text(), "김대표") << "a typed name is never replaced";
    s->datbirth_date->setText("1968/07/12");
    s->datiryuk_ym[0]->setText("2015/10");
    s->txtiryuk_name[0]->setText("설립");
    s->txtlhak_code->setText("003");
    s->txtgwan_code[0]->setText("001");
    s->fltjabon_amt->setValue(50);
    // The answer is queued first because the save opens its question box before it returns.
    dialogs.answerMessage(ID_OK);
    s->Data_Save();
    // 32 and 04 are typed nowhere here. An insert into TSL153 that names only CUST_CODE gives the
    // same pair, so they are column defaults that the save must leave in place.
    EXPECT_EQ(rows("SELECT NAME, BIRTH_DATE, IRYUK_YM1, JABON_AMT, LHAK_BULRU, GWAN_BULRU FROM TSL153"),
              QStringList{"김대표|1968/07/12|2015/10|50|32|04"});
    EXPECT_EQ(s->ModeText(), "조회");
    // Only the codes 003 and 001 were set, with no focus event on their boxes, so both names must
    // have been filled in by the end of the save.
    EXPECT_EQ(s->txtlhak_name->Text(), "대졸");
    EXPECT_EQ(s->txtgwan_name[0]->Text(), "부");
}

TEST_F(Representative, DatesOfTheWrongShapeAreRefusedAndNothingStored)
{
    struct Case {
        int box; // -1 the birth date, otherwise the career row
        const char* text;
        const char* message;
    };
    // The first date has the right shape but names a day that does not exist, and the second lacks
    // its day. Box is a zero-based index while the message counts from one, so 5 gives "6번째".
    const Case cases[] = {
        {-1, "1968/02/30", "생년월일(1968/02/30)은 1968/07/12 처럼 입력하십시오."},
        {-1, "1968/07", "생년월일(1968/07)은 1968/07/12 처럼 입력하십시오."},
        {0, "2015/13", "1번째 경력의 년월(2015/13)은 2015/10 처럼 입력하십시오."},
        {5, "2015/00", "6번째 경력의 년월(2015/00)은 2015/10 처럼 입력하십시오."},
    };
    auto* s = handOver<KNTI01074>("KNTI01074", "0101", "한빛");
    for (const Case& c : cases) {
        // Every date box is emptied first. Otherwise the bad birth date of the second case would
        // still be there in the third and could be refused in place of the career month.
        s->datbirth_date->setText({});
        for (dDate* d : s->datiryuk_ym) d->setText({});
        (c.box < 0 ? s->datbirth_date : s->datiryuk_ym[std::size_t(c.box)])->setText(c.text);
        s->Data_Save();
        // Exactly one box per round means that no save question followed the refusal, and that
        // reading the boxes also empties the list for the next round.
        EXPECT_EQ(boxes(), QStringList{QStringLiteral("입력오류|") + c.message}) << c.text;
    }
    EXPECT_EQ(count("TSL153"), 0);
}

// A customer without a record, handed over while another's record is shown, must not end in an
// update of a row that does not exist.
TEST_F(Representative, HandOverOfACustomerWithoutRecordOverAShownRecordInserts)
{
    ASSERT_TRUE(exec("INSERT INTO TSL153 (CUST_CODE, NAME, TEL) VALUES ('0101', '김한빛', '111')"));
    auto* s = handOver<KNTI01074>("KNTI01074", "0101", "한빛");
    EXPECT_EQ(s->ModeText(), "조회");
    EXPECT_EQ(s->txttel->Text(), "111");
    // The customer is handed over through these two globals, so they must be set before
    // Form_Activate reads them.
    gsCustCode = "0102";
    gsCustName = "MINH AN";
    s->Form_Activate();
    boxes();
    EXPECT_EQ(s->ModeText(), "추가");
    EXPECT_EQ(gfrmMain->StsBar->PanelText(1), gsMsg(18)) << "the customer has no record: the status line says so";
    EXPECT_EQ(s->txtcust_code->Text(), "0102");
    EXPECT_EQ(s->txttel->Text(), "") << "nothing of the other customer's record stays";
    s->txtname->setText("NGUYEN");
    dialogs.answerMessage(ID_OK);
    s->Data_Save();
    // An update for 0102 would have matched no row and lost the input. Two rows show that it was
    // inserted, and that 0101 kept its name.
    EXPECT_EQ(rows("SELECT CUST_CODE, NAME FROM TSL153 ORDER BY CUST_CODE"), (QStringList{"0101|김한빛", "0102|NGUYEN"}));
}

TEST_F(Representative, DeleteNeedsAShownRecordAndMovesOn)
{
    ASSERT_TRUE(exec("INSERT INTO TSL153 (CUST_CODE, NAME) VALUES ('0101', 'a'), ('0102', 'b')"));
    // With the handed-over customer emptied, the screen opens with no record shown, which the
    // first delete needs.
    gsCustCode.clear();
    gsCustName.clear();
    auto* s = open<KNTI01074>("KNTI01074");
    s->Data_del();
    EXPECT_EQ(boxes(), QStringList{"자료삭제|삭제할 자료가 없습니다."});
    s->txtcust_code->setText("0101");
    // Setting the code by itself does not count as a shown record. The query loads it, and only
    // then can the delete go ahead.
    s->Data_Query();
    dialogs.answerMessage(ID_OK);
    s->Data_del();
    EXPECT_EQ(rows("SELECT CUST_CODE FROM TSL153"), QStringList{"0102"});
    EXPECT_EQ(s->txtcust_code->Text(), "0102") << "the next record";
}

// The record finder: a choice loads the record and moves the focus on by one Tab from the box the
// clerk was in, as the screen's code finders do.
TEST_F(Representative, FindLoadsTheChosenRecordAndMovesOn)
{
    ASSERT_TRUE(exec("INSERT INTO TSL153 (CUST_CODE, NAME) VALUES ('0101', 'a'), ('0102', 'b')"));
    gsCustCode.clear();
    gsCustName.clear();
    // Qt reports hasFocus only for a widget in the active window, so the main window is activated
    // before any focus is checked.
    keystest::showActive(*gfrmMain);
    auto* s = open<KNTI01074>("KNTI01074");
    s->txtbonjuk->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(s->txtbonjuk->hasFocus());
    // Choice 1 is the second record, 0102, since choices count from zero.
    dialogs.answerFinder(1);
    s->Data_Find();
    QCoreApplication::processEvents();
    EXPECT_EQ(s->txtcust_code->Text(), "0102");
    EXPECT_EQ(s->txtname->Text(), "b");
    // This checks only that the focus left the box, not which box received it.
    EXPECT_FALSE(s->txtbonjuk->hasFocus()) << "the choice moves on by one Tab";
}

// Dates of the wrong shape: the refusals, whole, in each work language.
TEST_F(Representative, TheDateRefusalsSpeakTheWorkLanguage)
{
    auto* s = handOver<KNTI01074>("KNTI01074", "0101", "한빛");
    const struct {
        const char* what;
        int box; // -1 the birth date, otherwise the career row
        const char* text;
        const char* korean;
        const char* vietnamese;
    } cases[] = {
        {"the birth date", -1, "1968/02/30", "입력오류|생년월일(1968/02/30)은 1968/07/12 처럼 입력하십시오.",
         "입력오류|Ngày sinh (1968/02/30): hãy nhập theo dạng 1968/07/12."},
        {"a career month", 1, "2015/13", "입력오류|2번째 경력의 년월(2015/13)은 2015/10 처럼 입력하십시오.",
         "입력오류|Năm tháng của kinh nghiệm thứ 2 (2015/13): hãy nhập theo dạng 2015/10."},
    };
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            // The body runs once per language for each case, so it clears the dates left by the
            // run before.
            s->datbirth_date->setText({});
            for (dDate* d : s->datiryuk_ym) d->setText({});
            (c.box < 0 ? s->datbirth_date : s->datiryuk_ym[std::size_t(c.box)])->setText(c.text);
            s->Data_Save();
            EXPECT_EQ(boxes(), QStringList{QString::fromUtf8(expected)});
        });
    // No refused save, in either language, may have left a row behind.
    EXPECT_EQ(count("TSL153"), 0);
}

} // namespace

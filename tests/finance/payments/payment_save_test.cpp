// The payment writer: insert, update and delete at six zeros under the query's conditions; a zero
// new line stores nothing; boxes changed since the query, a line paid meanwhile on another
// workstation and a failing third line refuse the whole save; bad input stores nothing; the pay
// date's window for an ordinary and an exempt user; a stored amount that is no number named by its line.
#include "finance/payments/payment_fixture.h"

#include "platform/settings.h"

namespace {

using namespace financetest;
using finance::PaymentOutcome;

class PaymentSave : public PaymentTest {
public:
    PaymentSave() : PaymentTest(true) {}
    PaymentOutcome save(const finance::PaymentConditions& c, const std::vector<finance::PaymentRow>& r, db::DbSession* s = nullptr)
    {
        return finance::fnPaymentSave(s ? *s : session(), c, c, r, "TESTER");
    }
};

TEST_F(PaymentSave, InsertUpdateAndDeleteAtSixZeros)
{
    const auto c = month();
    auto rows = finance::fnPaymentRowsOf(c, listing(c));
    ASSERT_EQ(rows.size(), 2u);
    rows[0].payMoney = "2,000";
    rows[0].payTax = "200";
    rows[0].claimNote = "it's torn";
    rows[1].truckFee = "5000";
    EXPECT_EQ(save(c, rows).kind, PaymentOutcome::Done);
    EXPECT_EQ(payments(), "2008/02|0100|1|2008/03/14|2000|200|0|0|0|it's torn|0;2008/02|0100|2|2008/03/14|0|0|0|0|0||5000");
    EXPECT_EQ(one("SELECT INS_SCODE, UP_SCODE FROM MK_PAY_WS WHERE WS_SERL = 1"), "TESTER|");

    rows = finance::fnPaymentRowsOf(c, listing(c));
    rows[0].payMoney = "1500";
    rows[0].claimKg = "1.25";
    rows[1].truckFee = "0"; // the freight alone was stored: six zeros now
    EXPECT_EQ(save(c, rows).kind, PaymentOutcome::Done);
    EXPECT_EQ(payments(), "2008/02|0100|1|2008/03/14|1500|200|125|0|0|it's torn|0");
    EXPECT_EQ(one("SELECT UP_SCODE FROM MK_PAY_WS"), "TESTER");

    const auto all = open("0100", "2008/03/15");
    auto payable = finance::fnPaymentRowsOf(all, listing(all));
    ASSERT_EQ(payable.size(), 3u);
    EXPECT_EQ(save(all, payable).kind, PaymentOutcome::Done);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_PAY_WS WHERE PAY_DATE = '2008/03/15'"), "0") << "no all-zero line is stored";
    payable[0].payMoney = "1000"; // the 2008/01 line, under its own month
    payable[0].payTax = "100";
    EXPECT_EQ(save(all, payable).kind, PaymentOutcome::Done);
    EXPECT_EQ(one("SELECT YYYYMM, PAY_MONEY FROM MK_PAY_WS WHERE PAY_DATE = '2008/03/15'"), "2008/01|1000");
}

TEST_F(PaymentSave, ChangedConditionsBadInputAndAFailingThirdLineStoreNothing)
{
    const auto all = open();
    auto listed = finance::fnPaymentRowsOf(all, listing(all));
    ASSERT_EQ(listed.size(), 3u);
    for (auto& r : listed) r.payMoney = "10";
    auto gone = listed;
    gone[2].wsSerl = "9"; // the third line is no billing line (deleted since the query)
    auto changedDate = all, changedMonth = month(), badDate = all;
    changedDate.date = "2008/03/15";
    changedMonth.month = "2008/01";
    badDate.date = "2008/02/30";
    auto fraction = listed, word = listed, longNote = listed, tooBig = listed;
    fraction[0].payTax = "10.5";
    word[1].claimMoney = "ten";
    longNote[2].claimNote = "12345678901";
    tooBig[0].truckFee = "10000000000";
    struct Case {
        finance::PaymentConditions queried, boxes;
        std::vector<finance::PaymentRow> rows;
        PaymentOutcome::Kind kind;
        const char* text;
    };
    const Case cases[] = {
        {all, changedDate, listed, PaymentOutcome::Refused, "조회 후 조회조건이 변경되었습니다. 다시 조회하십시오."},
        {month(), changedMonth, listed, PaymentOutcome::Refused, "조회 후 조회조건이 변경되었습니다. 다시 조회하십시오."},
        {month(""), month(""), listed, PaymentOutcome::BadInput, "청구년월을 입력하십시오."},
        {month("2008/02", ""), month("2008/02", ""), listed, PaymentOutcome::BadInput, "외주처를 입력하십시오."},
        {open("0100", ""), open("0100", ""), listed, PaymentOutcome::BadInput, "지급일자를 입력하십시오."},
        {badDate, badDate, listed, PaymentOutcome::BadInput, "지급일자를 확인하십시오."},
        {all, all, fraction, PaymentOutcome::BadInput, "잘못 입력된 데이타가 있습니다."},
        {all, all, word, PaymentOutcome::BadInput, "잘못 입력된 데이타가 있습니다."},
        {all, all, longNote, PaymentOutcome::BadInput, "잘못 입력된 데이타가 있습니다."},
        {all, all, tooBig, PaymentOutcome::BadInput, "잘못 입력된 데이타가 있습니다."},
        {all, all, gone, PaymentOutcome::Refused, "다른 사용자가 변경하였습니다. 다시 조회하십시오."},
    };
    for (const Case& k : cases) {
        const PaymentOutcome o = finance::fnPaymentSave(session(), k.queried, k.boxes, k.rows, "TESTER");
        EXPECT_EQ(o.kind, k.kind) << k.text;
        EXPECT_TRUE(o.text.startsWith(QString::fromUtf8(k.text))) << o.text.toStdString();
        EXPECT_EQ(payments(), "") << k.text;
    }
    EXPECT_EQ(finance::fnPaymentSave(session(), all, all, gone, "TESTER").row, 2);
}

TEST_F(PaymentSave, ALinePaidMeanwhileOnAnotherWorkstationRefusesTheSave)
{
    const auto c = month();
    auto mine = finance::fnPaymentRowsOf(c, listing(c));
    db::DbSession other(shell().openWorkstation());
    auto theirs = finance::fnPaymentRowsOf(c, listing(c, &other));
    theirs.resize(1);
    theirs[0].payMoney = "2000"; // their tick
    theirs[0].payTax = "200";
    ASSERT_EQ(save(c, theirs, &other).kind, PaymentOutcome::Done);
    mine[0].payMoney = "2000";
    mine[0].payTax = "200";
    const PaymentOutcome o = save(c, mine);
    EXPECT_EQ(o.kind, PaymentOutcome::Refused);
    EXPECT_EQ(o.text, "다른 사용자가 변경하였습니다. 다시 조회하십시오.\n2008/02 ST-100 1") << "names the line";
    EXPECT_EQ(o.row, 0);
    EXPECT_EQ(payments(), "2008/02|0100|1|2008/03/14|2000|200|0|0|0||0");

    // a payment of an earlier date made meanwhile changes what was paid before
    auto again = finance::fnPaymentRowsOf(c, listing(c));
    ASSERT_TRUE(other.ExecuteSql("INSERT INTO MK_PAY_WS (YYYYMM, PO_NO, COM_CODE, WS_SERL, SUB_COM, PAPER_NO, PAY_DATE, PAY_MONEY, PAY_TAX) "
                                 "VALUES ('2008/02', 'P1', '0001', 2, '0100', '', '2008/03/01', 1, 0)"));
    again[1].payMoney = "9";
    EXPECT_EQ(save(c, again).kind, PaymentOutcome::Refused);
}

// A stored payment the writer cannot read as a number fails the save under the line's name, in the
// clerk's words: no table name reaches the box. (Only a file database stores text in the column.)
TEST_F(PaymentSave, AStoredAmountThatIsNoNumberNamesTheLine)
{
    if (gobjConnHolder->Connection()->isServer()) GTEST_SKIP() << "the server's numeric column takes no text";
    const auto c = month();
    auto rows = finance::fnPaymentRowsOf(c, listing(c));
    ASSERT_TRUE(exec("INSERT INTO MK_PAY_WS (YYYYMM, PO_NO, COM_CODE, WS_SERL, SUB_COM, PAPER_NO, PAY_DATE, PAY_MONEY, PAY_TAX) "
                     "VALUES ('2008/02', 'P1', '0001', 1, '0100', '', '2008/03/01', 'x', 0)"));
    rows.resize(1);
    rows[0].payMoney = "5";
    const PaymentOutcome o = save(c, rows);
    EXPECT_EQ(o.kind, PaymentOutcome::Failed);
    EXPECT_EQ(o.text, "지급액 저장중 에러가발생하였습니다.\n2008/02 ST-100 1");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_PAY_WS"), "1");
}

TEST_F(PaymentSave, ThePayDateMustBeTheServersUnlessTheUserIsExempt)
{
    EXPECT_TRUE(finance::fnPaymentDateAllowed("2008/03/14"));
    EXPECT_FALSE(finance::fnPaymentDateAllowed("2008/03/13"));
    EXPECT_FALSE(finance::fnPaymentDateAllowed("2008/03/15"));
    EXPECT_FALSE(finance::fnPaymentDateAllowed("2008/3/14"));
    platform::Settings::setOverride("system/superuser", "tester");
    EXPECT_TRUE(finance::fnPaymentDateAllowed("2008/03/13")) << "the superuser is exempt";
    platform::Settings::clearOverrides();
}

} // namespace

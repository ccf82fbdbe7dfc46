// The pre-order writer: refusals before anything is written, numbering in the month of the day
// each is saved on (here its consultation's) after the highest stored number, all or none; and
// the bench-volume family over a fortnight of the fixture's masters (decided, open and cancelled,
// styles of the customer).
#include "preorders/preorder_writer.h"
#include "preorders/preorders_fixture.h"

#include "db/db_session.h"

namespace {

using namespace preorderstest;

class PreOrderWriter : public PreordersTest {
public:
    static preorders::PreOrderRecord record(const char* counsel, const char* status = "2", const char* decided = "")
    {
        preorders::PreOrderRecord r;
        r.customer = "0101";
        r.counselDate = counsel;
        r.talkMan = "E1";
        r.group = "1", r.structure = "01", r.subclass = "000";
        r.quantity = 1200, r.price = 3.45, r.needles = 28, r.width = 64, r.widthEtc = 66, r.ydWeight = 180;
        r.status = status;
        r.decisionDate = decided;
        r.savedOn = QDate::fromString(QLatin1String(counsel), QStringLiteral("yyyy/MM/dd"));
        return r;
    }
    bool write(std::vector<preorders::PreOrderRecord>& records, QString* why)
    {
        db::DbSession s(gobjConnHolder->Connection());
        return preorders::fnWritePreOrders(s, records, "TESTER", why);
    }
};

TEST_F(PreOrderWriter, RefusesWhatItMayNotWriteAndWritesNothingThen)
{
    struct Case {
        const char* what;
        std::function<void(preorders::PreOrderRecord&)> spoil;
        const char* refusal; // a part of the reason
    };
    const Case cases[] = {
        {"a consultation date that is no day", [](auto& r) { r.counselDate = "2026/02/30"; }, "상담일자 '2026/02/30'"},
        {"no consultation date", [](auto& r) { r.counselDate = ""; }, "상담일자"},
        {"a status the status codes lack", [](auto& r) { r.status = "9"; }, "상태 '9'"},
        {"no status", [](auto& r) { r.status = ""; }, "상태 ''"},
        {"a decision without its date", [](auto& r) { r.status = "1"; }, "통지일자가"},
        {"a decision date that is no day", [](auto& r) { r.status = "3", r.decisionDate = "2026/13/01"; }, "통지일자 '2026/13/01'"},
        {"an open one's decision date that is no day", [](auto& r) { r.decisionDate = "2026/02/31"; }, "통지일자 '2026/02/31'"},
        {"a customer code longer than its column", [](auto& r) { r.customer = "01010"; }, "COM_CODE"},
        {"a consultant longer than its column", [](auto& r) { r.talkMan = "E12345678"; }, "TALK_MAN"},
    };
    for (const Case& c : cases) {
        std::vector<preorders::PreOrderRecord> records{record("2026/02/10"), record("2026/02/11")};
        c.spoil(records[1]);
        QString why;
        EXPECT_FALSE(write(records, &why)) << c.what;
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.refusal))) << c.what << ": " << why.toStdString();
        EXPECT_EQ(count("MK_PRE_ORDER"), 0) << c.what;
        EXPECT_EQ(records[0].receiptNo, "") << c.what;
    }
}

TEST_F(PreOrderWriter, AnOpenOneMayCarryADecisionDate)
{
    // the queries count an open pre-order from its consultation on, whatever its decision date
    std::vector<preorders::PreOrderRecord> records{record("2026/02/10", "2", "2026/03/01")};
    QString why;
    ASSERT_TRUE(write(records, &why)) << why.toStdString();
    EXPECT_EQ(count("MK_PRE_ORDER", "STATUS = '2'"), 1);
}

TEST_F(PreOrderWriter, NumbersInTheMonthOfTheDayItIsSavedOn)
{
    // saved on 2026/03/02, a February consultation takes a March number
    std::vector<preorders::PreOrderRecord> records{record("2026/02/27")};
    records[0].savedOn = QDate(2026, 3, 2);
    QString why;
    ASSERT_TRUE(write(records, &why)) << why.toStdString();
    EXPECT_EQ(records[0].receiptNo, "202603001");
}

TEST_F(PreOrderWriter, NumbersInTheMonthOfEachSaveAfterTheHighest)
{
    ASSERT_TRUE(preOrder("202602007", {{"COUNSEL_DATE", "'2026/02/01'"}, {"COM_CODE", "'0101'"}, {"STATUS", "'2'"}}));
    std::vector<preorders::PreOrderRecord> records{record("2026/02/10", "1", "2026/02/20"), record("2026/03/02", "3", "2026/03/05"),
                                                   record("2026/02/11")};
    records[0].poNo = "P000000002";
    records[1].cancelNote = "단가 불일치";
    records[2].chargeMan = "O'Neil";
    QString why;
    ASSERT_TRUE(write(records, &why)) << why.toStdString();
    EXPECT_EQ(records[0].receiptNo, "202602008");
    EXPECT_EQ(records[1].receiptNo, "202603001");
    EXPECT_EQ(records[2].receiptNo, "202602009");
    EXPECT_EQ(rows("SELECT RECEIPT_NO, STATUS, DECISION_DATE, DECISION_MMDD, PO_NO, CANCEL_NOTE, CHARGE_MAN, ORDER_QTY, UNIT_PRICE1, "
                   "CHIM_CNT1, INS_SCODE FROM MK_PRE_ORDER WHERE INS_SCODE = 'TESTER' ORDER BY RECEIPT_NO"),
              (QStringList{"202602008|1|2026/02/20|02/20|P000000002|||1200|3.45|28|TESTER",
                           "202602009|2|||||O'Neil|1200|3.45|28|TESTER",
                           "202603001|3|2026/03/05|03/05||단가 불일치||1200|3.45|28|TESTER"}));
}

TEST_F(PreOrderWriter, AMonthWithoutNumbersLeftWritesNoneOfTheDay)
{
    ASSERT_TRUE(preOrder("202604999", {{"COUNSEL_DATE", "'2026/04/01'"}, {"STATUS", "'2'"}}));
    std::vector<preorders::PreOrderRecord> records{record("2026/03/31"), record("2026/04/02")};
    QString why;
    EXPECT_FALSE(write(records, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(count("MK_PRE_ORDER", "INS_SCODE = 'TESTER'"), 0) << "the March one is rolled back with it";
    EXPECT_EQ(records[0].receiptNo, "");
}

TEST_F(PreOrderWriter, TheVolumeFamilyMakesDecidedOpenAndCancelledOnes)
{
    db::DbSession s(gobjConnHolder->Connection());
    QString why;
    // 2026/03/01 is a Sunday
    ASSERT_TRUE(preorders::fnPreOrderVolume(s, QDate(2026, 3, 1), QDate(2026, 4, 30), 6, &why)) << why.toStdString();
    EXPECT_EQ(count("MK_PRE_ORDER", "COUNSEL_DATE = '2026/03/01'"), 0) << "no consultations on Sunday";
    EXPECT_EQ(count("MK_PRE_ORDER"), 6 * (61 - 9));
    for (const char* status : {"1", "2", "3"}) EXPECT_GT(count("MK_PRE_ORDER", QStringLiteral("STATUS = '%1'").arg(status)), 0) << status;
    EXPECT_EQ(count("MK_PRE_ORDER", "STATUS = '2' AND DECISION_DATE IS NOT NULL"), 0);
    EXPECT_EQ(count("MK_PRE_ORDER", "STATUS <> '2' AND DECISION_DATE > '2026/04/30'"), 0) << "no decision after the last day";
    EXPECT_EQ(count("MK_PRE_ORDER", "STATUS = '3' AND CANCEL_NOTE IS NULL"), 0);
    // a decided one names a style of its own customer, when the customer has styles
    EXPECT_GT(count("MK_PRE_ORDER", "STATUS = '1' AND PO_NO IS NOT NULL"), 0);
    EXPECT_EQ(count("MK_PRE_ORDER A", "PO_NO IS NOT NULL AND NOT EXISTS (SELECT * FROM MK_JSTYLE J WHERE J.COM_CODE = A.COM_CODE "
                                      "AND J.PO_NO = A.PO_NO)"),
              0);
    EXPECT_EQ(count("MK_PRE_ORDER", "COM_CODE NOT IN ('0101', '0102')"), 0) << "only the customers that sell and trade";
}

} // namespace

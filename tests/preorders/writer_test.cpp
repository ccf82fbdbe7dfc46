// The pre-order writer: refusals before anything is written, numbering in the month of the day
// each is saved on (here its consultation's) after the highest stored number, all or none; and
// the bench-volume family over a fortnight of the fixture's masters (decided, open and cancelled,
// styles of the customer).
#include "preorders/preorder_writer.h"
#include "preorders/preorders_fixture.h"

#include <sqlite3.h>

#include "db/db_session.h"
#include "db/test_database.h"
#include "number_refusal.h"

namespace {

using namespace preorderstest;

// Puts small batches of in-memory records through fnWritePreOrders, then checks the result, the
// reason text and the rows of MK_PRE_ORDER. record() gives an open pre-order that the writer
// accepts, a test changes one or more fields, and write() sends the batch through a session on the
// fixture's connection. The writer puts each number into receiptNo of the caller's record, so the
// tests read the same vector again after the call. The lock test works on two connections of its
// own, and the volume test runs the generator fnPreOrderVolume instead.
class PreOrderWriter : public PreordersTest {
public:
    // The defaults make an open pre-order: status "2" needs no decision date, while "1" and "3"
    // are refused without one.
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
        // savedOn is fixed here from the consultation date. A test that changes counselDate
        // afterwards leaves savedOn a valid day, so a bad date such as 2026/02/30 is tested on its
        // own.
        r.savedOn = QDate::fromString(QLatin1String(counsel), QStringLiteral("yyyy/MM/dd"));
        return r;
    }
    // Rows are written under the user TESTER. Tests that plant rows of their own filter on
    // INS_SCODE = 'TESTER' to count only what the writer added.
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
    // An open pre-order may go without a decision date, but one that is given must still be a real
    // day. The width cases go one character over: five for COM_CODE, nine for TALK_MAN, which
    // holds eight.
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
        // The good record comes first and the spoiled one second. A writer that checked and
        // inserted one record at a time would leave a row behind and a number in records[0], which
        // the last two checks would show.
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
    // Only savedOn moves to March; counselDate stays 2026/02/27. The expected 202603001 therefore
    // shows that the month comes from the day of saving, and 001 that March had no numbers yet.
    records[0].savedOn = QDate(2026, 3, 2);
    QString why;
    ASSERT_TRUE(write(records, &why)) << why.toStdString();
    EXPECT_EQ(records[0].receiptNo, "202603001");
}

TEST_F(PreOrderWriter, NumbersInTheMonthOfEachSaveAfterTheHighest)
{
    // February starts with 007 as its only number. The next one must be 008: numbering goes on
    // from the highest and does not fill the gap from 001 to 006.
    ASSERT_TRUE(preOrder("202602007", {{"COUNSEL_DATE", "'2026/02/01'"}, {"COM_CODE", "'0101'"}, {"STATUS", "'2'"}}));
    // The months alternate on purpose. February and March each keep their own count within one
    // batch, so the records get 202602008, 202603001 and 202602009 in the order given.
    std::vector<preorders::PreOrderRecord> records{record("2026/02/10", "1", "2026/02/20"), record("2026/03/02", "3", "2026/03/05"),
                                                   record("2026/02/11")};
    records[0].poNo = "P000000002";
    records[1].cancelNote = "단가 불일치";
    // The apostrophe must reach the table unchanged, so the value has to be quoted or bound
    // properly on its way into the SQL.
    records[2].chargeMan = "O'Neil";
    QString why;
    ASSERT_TRUE(write(records, &why)) << why.toStdString();
    EXPECT_EQ(records[0].receiptNo, "202602008");
    EXPECT_EQ(records[1].receiptNo, "202603001");
    EXPECT_EQ(records[2].receiptNo, "202602009");
    // Columns are joined with '|' and an unset one shows as nothing between two bars.
    // DECISION_MMDD is derived from the decision date: 2026/02/20 gives 02/20. Sorting by number
    // puts the third record second.
    EXPECT_EQ(rows("SELECT RECEIPT_NO, STATUS, DECISION_DATE, DECISION_MMDD, PO_NO, CANCEL_NOTE, CHARGE_MAN, ORDER_QTY, UNIT_PRICE1, "
                   "CHIM_CNT1, INS_SCODE FROM MK_PRE_ORDER WHERE INS_SCODE = 'TESTER' ORDER BY RECEIPT_NO"),
              (QStringList{"202602008|1|2026/02/20|02/20|P000000002|||1200|3.45|28|TESTER",
                           "202602009|2|||||O'Neil|1200|3.45|28|TESTER",
                           "202603001|3|2026/03/05|03/05||단가 불일치||1200|3.45|28|TESTER"}));
}

TEST_F(PreOrderWriter, AMonthWithoutNumbersLeftWritesNoneOfTheDay)
{
    // 999 is the last three-digit number, so this one row uses up April.
    ASSERT_TRUE(preOrder("202604999", {{"COUNSEL_DATE", "'2026/04/01'"}, {"STATUS", "'2'"}}));
    // The March record comes first and could be numbered by itself. It is the April one that
    // fails, so the test shows that an earlier success in the batch is undone too.
    std::vector<preorders::PreOrderRecord> records{record("2026/03/31"), record("2026/04/02")};
    QString why;
    EXPECT_FALSE(write(records, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(count("MK_PRE_ORDER", "INS_SCODE = 'TESTER'"), 0) << "the March one is rolled back with it";
    EXPECT_EQ(records[0].receiptNo, "");
}

// Another workstation's save holds the writers' turn past the lock wait: the writer's transaction
// does not begin, and it writes nothing rather than each pre-order on its own, outside the turn
// that keeps the numbers unique.
TEST_F(PreOrderWriter, ASaveWhoseTransactionCannotBeginWritesNothing)
{
    db::TestDatabase database(true, db::TestDatabase::Contents::Schema);
    ASSERT_TRUE(database.error().empty()) << database.error();
    std::string error;
    // Two connections to one database are needed, one for the writer and one to hold the lock
    // against it.
    const auto ours = database.open(&error);
    ASSERT_TRUE(ours) << error;
    db::applyTestSchema(*ours);
    const auto theirs = database.open(&error);
    ASSERT_TRUE(theirs) << error;
    db::DbSession s(ours);
    // The writer refuses a status that the codes lack, so code '2' must exist here or the refusal
    // could be about the status instead of the lock. The insert also has to come before the other
    // connection begins its transaction, or it would wait for the same turn.
    ASSERT_TRUE(s.ExecuteSql("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '24', '2', '예비')"));
    // The wait is cut to 20 ms so that the writer gives up quickly. The server takes it as a
    // session setting, SQLite as a busy timeout in milliseconds.
    if (ours->isServer()) ours->execNative("SET lock_timeout = '20ms'");
    else sqlite3_busy_timeout(ours->handle(), 20);
    theirs->beginTransaction();
    std::vector<preorders::PreOrderRecord> records{record("2026/02/10"), record("2026/02/11")};
    QString why;
    EXPECT_FALSE(preorders::fnWritePreOrders(s, records, "TESTER", &why));
    EXPECT_EQ(why, "다른 사용자가 같은 자료를 쓰고 있어 처리하지 못했습니다. 잠시 후 다시 하십시오.");
    EXPECT_EQ(records[0].receiptNo, "");
    // The other transaction wrote no rows, so the count that follows speaks only of what the
    // writer may have left.
    theirs->rollbackTransaction();
    ASSERT_TRUE(s.OpenResult("SELECT COUNT(*) FROM MK_PRE_ORDER")) << s.ErrorText().toStdString();
    EXPECT_EQ(s.GData(0).toInt(), 0);
    s.MClose();
}

TEST_F(PreOrderWriter, TheVolumeFamilyMakesDecidedOpenAndCancelledOnes)
{
    db::DbSession s(gobjConnHolder->Connection());
    QString why;
    // 2026/03/01 is a Sunday
    ASSERT_TRUE(preorders::fnPreOrderVolume(s, QDate(2026, 3, 1), QDate(2026, 4, 30), 6, &why)) << why.toStdString();
    EXPECT_EQ(count("MK_PRE_ORDER", "COUNSEL_DATE = '2026/03/01'"), 0) << "no consultations on Sunday";
    // 1 March to 30 April is 31 + 30 = 61 days, with nine Sundays: 1, 8, 15, 22 and 29 March, 5,
    // 12, 19 and 26 April. Six pre-orders on each of the other 52 days make 312.
    EXPECT_EQ(count("MK_PRE_ORDER"), 6 * (61 - 9));
    // Each status must occur at least once, or the zero counts below would hold without testing
    // anything.
    for (const char* status : {"1", "2", "3"}) EXPECT_GT(count("MK_PRE_ORDER", QStringLiteral("STATUS = '%1'").arg(status)), 0) << status;
    EXPECT_EQ(count("MK_PRE_ORDER", "STATUS = '2' AND DECISION_DATE IS NOT NULL"), 0);
    // The dates are stored as yyyy/MM/dd text, so comparing them as strings puts them in calendar
    // order.
    EXPECT_EQ(count("MK_PRE_ORDER", "STATUS <> '2' AND DECISION_DATE > '2026/04/30'"), 0) << "no decision after the last day";
    EXPECT_EQ(count("MK_PRE_ORDER", "STATUS = '3' AND CANCEL_NOTE IS NULL"), 0);
    // a decided one names a style of its own customer, when the customer has styles
    EXPECT_GT(count("MK_PRE_ORDER", "STATUS = '1' AND PO_NO IS NOT NULL"), 0);
    // Both customer and style number must match in MK_JSTYLE; a style that exists only under
    // another customer counts as an error.
    EXPECT_EQ(count("MK_PRE_ORDER A", "PO_NO IS NOT NULL AND NOT EXISTS (SELECT * FROM MK_JSTYLE J WHERE J.COM_CODE = A.COM_CODE "
                                      "AND J.PO_NO = A.PO_NO)"),
              0);
    EXPECT_EQ(count("MK_PRE_ORDER", "COM_CODE NOT IN ('0101', '0102')"), 0) << "only the customers that sell and trade";
}

// The writer's and the numbering's own refusals, whole, in each work language: Korean, and
// Vietnamese when the work language is "1". Nothing refused is written.
TEST_F(PreOrderWriter, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    // Returns a function that makes the refusal when called, not while the table is built. It
    // captures spoil and highest by copy because the parameters are gone by the time it runs.
    const auto refused = [this](std::function<void(preorders::PreOrderRecord&)> spoil, const char* highest = nullptr) {
        return [=, this] {
            if (highest) {
                // EXPECT is used in this lambda because ASSERT returns without a value, which does
                // not compile in a function that returns a QString.
                EXPECT_TRUE(preOrder(highest, {{"COUNSEL_DATE", "'2026/02/01'"}, {"STATUS", "'2'"}}));
            }
            std::vector<preorders::PreOrderRecord> records{record("2026/02/10")};
            spoil(records[0]);
            QString why;
            EXPECT_FALSE(write(records, &why));
            EXPECT_EQ(count("MK_PRE_ORDER", "INS_SCODE = 'TESTER'"), 0);
            // The planted number is removed after each run, so that the next language can plant
            // the same one again and later cases find February empty.
            if (highest) {
                EXPECT_TRUE(exec(QStringLiteral("DELETE FROM MK_PRE_ORDER WHERE RECEIPT_NO = '%1'").arg(highest)));
            }
            return why;
        };
    };
    // The texts are compared whole. 20260299 begins with the month 202602 but has two digits after
    // it instead of three, so no next number can be derived from it; 202602999 has the right shape
    // but is the last of its month.
    const struct {
        const char* what;
        std::function<QString()> refusal;
        const char* korean;
        const char* vietnamese;
    } cases[] = {
        {"a consultation date that is no day", refused([](auto& r) { r.counselDate = "2026/02/30"; }),
         "상담일자 '2026/02/30' 은(는) 달력에 있는 날이 아닙니다.", "Ngày tư vấn '2026/02/30' không phải là ngày có trên lịch."},
        {"a status the status codes lack", refused([](auto& r) { r.status = "9"; }),
         "본작업 통지 상태 '9' 은(는) 예비오더 상태코드에 없습니다.",
         "Trạng thái thông báo sản xuất chính thức '9' không có trong mã trạng thái của đơn hàng sơ bộ."},
        {"a decision without its date", refused([](auto& r) { r.status = "1"; }),
         "본작업 통지(예비가 아닌 상태)에는 통지일자가 있어야 합니다.",
         "Thông báo sản xuất chính thức (trạng thái không phải sơ bộ) phải có ngày thông báo."},
        {"a decision date that is no day", refused([](auto& r) { r.status = "3", r.decisionDate = "2026/13/01"; }),
         "본작업 통지일자 '2026/13/01' 은(는) 달력에 있는 날이 아닙니다.",
         "Ngày thông báo sản xuất chính thức '2026/13/01' không phải là ngày có trên lịch."},
        {"a consultant longer than its column", refused([](auto& r) { r.talkMan = "E12345678"; }), "TALK_MAN은(는) 8자까지입니다.",
         "TALK_MAN tối đa 8 ký tự."},
        {"a highest number of the month of another shape", refused([](auto&) {}, "20260299"),
         "접수번호 20260299 은(는) 이 달의 번호 형식(202602###)이 아니어서 다음 번호를 매길 수 없습니다.",
         "Số tiếp nhận 20260299 không theo dạng số của tháng này (202602###) nên không thể cấp số tiếp theo."},
        {"the month's numbers used up", refused([](auto&) {}, "202602999"),
         "2026년 2월의 접수번호 999개를 모두 썼습니다. 더 이상 예비오더를 등록할 수 없습니다.",
         "Đã dùng hết 999 số tiếp nhận của tháng 2 năm 2026. Không thể đăng ký thêm đơn hàng sơ bộ."},
    };
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            // The refusal is made inside the callback, so its text is produced in the language
            // whose expected text is being compared.
            EXPECT_EQ(c.refusal(), QString::fromUtf8(expected));
        });
}

} // namespace

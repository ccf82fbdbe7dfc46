// The conversions of boxes in stock and the cart moves, through their writers: what a save books,
// what each refusal leaves (nothing), and round trips back to the store as it was. The stock check
// finds nothing after any of them.
#include "app/demo_data.h"
#include "app/demo_day.h"
#include "app/demo_image.h"
#include <QElapsedTimer>

#include <functional>
#include <iostream>

#include "number_refusal.h"
#include "platform/clock.h"
#include "yarn/conversions/cart_move_list.h"
#include "yarn/conversions/cart_move_store.h"
#include "yarn/conversions/conv_lookups.h"
#include "yarn/conversions/conversion_list.h"
#include "yarn/conversions/conversion_store.h"
#include "yarn/stock/stock_check.h"
#include "yarn/yarn_fixture.h"

namespace {

using yarn::ConvTarget;
using yarn::ListedBox;
using yarn::ListedConv;
using yarn::Outcome;

// The day of most saves here. It lies after the receipt date 2026/12/01 that SetUp gives the
// boxes, because a conversion dated on a box's receipt date is refused.
const QString kToday = "2026/12/17";
// The first two orders are used with customer 0101 and the third with 0001, the mill's own
// account. The internal conversions accept or refuse a save by that account.
const QString kPoA = "2612000001", kPoB = "2612000002", kPoOwn = "2612000009";
// Date and user under which a save books. Cases that need an earlier conversion or move of the
// same box pass a stamp of their own, dated 2026/12/15 or 2026/12/16.
const yarn::Stamp kStamp{kToday, "TESTER"};

using yarntest::box;

// A customer 0101 with styles A and B, the mill's own style, six boxes: 1-3 in block A-01 and 4-5
// in B-02 on style A, 6 in A-01 on the mill's account; box 3 was converted from A to B before.
class Conversions : public yarntest::YarnDb {
protected:
    void SetUp() override
    {
        YarnDb::SetUp();
        // The receipt lines have to agree with the boxes inserted further down, or the stock check
        // in TearDown would have something to report: three boxes of 22.68 in A-01 make 68.04, two
        // in B-02 make 45.36, and the mill's single box 22.68.
        QStringList s = {
            "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE) VALUES ('01', 'A-01')",
            "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE) VALUES ('01', 'B-02')",
            "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE) VALUES ('02', 'C-03')",
            "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('2612000100', '2026/12/01', '" + kPoA
                + "', '0101')",
            "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('2612000200', '2026/12/01', '" + kPoOwn
                + "', '0001')",
            "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG, BOX_SUM) "
            "VALUES ('2612000100', '2026/12/01', '10001', 1, 'L-77', '01', 'A-01', 68.04, 3)",
            "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG, BOX_SUM) "
            "VALUES ('2612000100', '2026/12/01', '10001', 1, 'L-77', '01', 'B-02', 45.36, 2)",
            "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG, BOX_SUM) "
            "VALUES ('2612000200', '2026/12/01', '10001', 1, 'L-77', '01', 'A-01', 22.68, 1)",
        };
        for (int n = 1; n <= 5; ++n) s << receipt(box(n), "2026/12/01", "22.68", n <= 3 ? "A-01" : "B-02", kPoA);
        // The receipt statement is built for customer 0101 and receipt 2612000100, so the mill's
        // box is made by replacing both literals. The quotes are part of the search text, so
        // digits inside a longer value are not touched.
        s << receipt(box(6), "2026/12/01", "22.68", "A-01", kPoOwn).replace("'0101'", "'0001'").replace("'2612000100'", "'2612000200'");
        // The earlier conversion of box 3 takes log counts 1 and 2, a minus row and a plus row. A
        // later conversion of the same box therefore continues with 3 and 4.
        s << inMove(box(3), "4", 1, "", "-22.68") << inMove(box(3), "4", 2, kPoB, "22.68");
        // A fatal assertion, since later statements and the tests themselves build on the earlier
        // rows. The statement is printed with the database's error.
        for (const QString& sql : s) ASSERT_TRUE(exec(sql)) << lastError << "\n" << sql;
    }
    // Runs after each test of this fixture, so a test that leaves stock, receipts and logs out of
    // step fails here even when its own expectations held. The check needs the session and so
    // comes before the base class's teardown; without a session, after a failed set-up, it is
    // skipped.
    void TearDown() override
    {
        if (session) {
            EXPECT_EQ(findings(), QStringList());
        }
        YarnDb::TearDown();
    }

    // Gives one line of text per finding, so a comparison with an empty list prints what was
    // found. A check that could not run is a failure of its own and cannot pass for a stock
    // without findings.
    QStringList findings()
    {
        std::vector<yarn::StockFinding> found;
        QString error;
        EXPECT_TRUE(yarn::fnCheckStock(*session, &found, &error)) << error;
        QStringList out;
        for (const auto& f : found) out << f.kind + " " + f.key + " " + f.detail;
        return out;
    }
    // Every table the writers touch, row by row, without the time stamps.
    QStringList snapshot()
    {
        // Two snapshots are compared as plain lists, so each query has a fixed order. The last six
        // words of each statement go in front of its rows as a heading, which keeps the rows of
        // one table from being taken for those of the next.
        QStringList out;
        for (const char* sql :
             {"SELECT BARCODE, CG_CODE, BL_CODE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, IPGO_DATE, YARN_KG, IPHA_NO, BODY_GUBUN "
              "FROM MK_BLOCKSTATUS ORDER BY BARCODE",
              "SELECT BARCODE, GUBUN, LOG_CNT, IPHA_NO, PO_NO, COM_CODE, YARN_CODE, WS_SERL, BOX_KG, IPGO_DATE, BODY_GUBUN "
              "FROM MK_IPGO_LOG ORDER BY BARCODE, GUBUN, LOG_CNT",
              "SELECT IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, SMP_NO FROM MK_YARN_IPHA_MAIN ORDER BY IPHA_NO, IPHA_DATE",
              "SELECT IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG, BOX_SUM, TRANS_YN, BODY_GUBUN "
              "FROM MK_YARN_IPHA ORDER BY IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, CG_CODE, BL_CODE",
              "SELECT BARCODE, CHANGE_DATE, C_PO_NO, C_WS_SERL FROM MK_SYARN_CONV ORDER BY BARCODE, CHANGE_DATE",
              "SELECT BARCODE, CHANGE_DATE, C_PO_NO, C_COM_CODE, P_BODY_GUBUN FROM MK_SCONVERSION_LOG ORDER BY BARCODE, CHANGE_DATE",
              "SELECT BARCODE, CHANGE_DATE, P_BL_CODE, C_BL_CODE FROM MK_BLOCK_CONV ORDER BY BARCODE, CHANGE_DATE"})
            out << QString(sql).section(' ', -6, -1) << rows(sql);
        return out;
    }
    // Where a box stands now, as customer|order|yarn|serial|body part|block, for example
    // 0101|2612000002|10002|2||A-01 with an empty body part. The cart move tests cut out section
    // 5, the block.
    QString order(int n)
    {
        return one("SELECT COM_CODE, PO_NO, YARN_CODE, WS_SERL, BODY_GUBUN, BL_CODE FROM MK_BLOCKSTATUS WHERE BARCODE = '" + box(n) + "'");
    }
    // A box as the list showed it to the clerk. The defaults fit boxes 1, 2, 4 and 5 as SetUp
    // leaves them; for box 3, which stands under the second order, they are out of date, and the
    // refusal tests use that.
    static ListedBox listed(int n, const QString& po = kPoA, const QString& com = "0101")
    {
        return {box(n), {com, po, "10001", "1", ""}};
    }
    // A conversion target. Its yarn is 10002 while the boxes are received as 10001, so a converted
    // box differs from its source in the yarn as well as in the order. The sample numbers stay
    // empty unless a test fills them.
    static ConvTarget to(const QString& po, const QString& com = "0101", const QString& ws = "2", const QString& body = "")
    {
        return {{com, po, "10002", ws, body}, "ST-" + po, "", ""};
    }
};

// Not fatal, so a test goes on after a refused save. A failure is reported at this line and not at
// the caller's, which is why the outcome's title and text are printed.
void expectOk(const Outcome& o) { EXPECT_TRUE(o.ok) << o.title << ": " << o.text; }

// Follows the bookings of several saves of one day through headers, lines, in-log and stock. A
// conversion writes a minus on the receipt of the order the box leaves and a plus on the receipt
// of the order it enters.
TEST_F(Conversions, CustomerSaveBooksBothSides)
{
    expectOk(yarn::fnCustomerConvSave(*session, kStamp, to(kPoB), {listed(1), listed(2)}));
    // Box 3 (converted before) back from B to A: the day's receipts of A (k) and B (k + 1) take it.
    expectOk(yarn::fnCustomerConvSave(*session, kStamp, to(kPoA), {ListedBox{box(3), {"0101", kPoB, "", "2", ""}}}));
    // Two saves in opposite directions leave two headers. The first save made 2026120001 for the
    // source order and 2026120002 for the target; the second found both and used them the other
    // way round.
    EXPECT_EQ(rows("SELECT IPHA_NO, PO_NO, COM_CODE, COALESCE(SMP_NO, '') FROM MK_YARN_IPHA_MAIN WHERE IPHA_DATE = '2026/12/17' "
                   "ORDER BY IPHA_NO"),
              QStringList({"2026120001|" + kPoA + "|0101|", "2026120002|" + kPoB + "|0101|"}));
    // The lines are kept apart by yarn, serial and block. Boxes 1 and 2 give -2 and -45.36 on the
    // source's receipt and +2 and +45.36 on the target's; box 3 adds one box less on the second
    // receipt, under serial 2, and one more on the first.
    EXPECT_EQ(rows("SELECT IPHA_NO, YARN_CODE, WS_SERL, BL_CODE, BOX_SUM, YARN_KG, TRANS_YN FROM MK_YARN_IPHA WHERE IPHA_DATE = "
                   "'2026/12/17' ORDER BY IPHA_NO, YARN_CODE, WS_SERL"),
              QStringList({"2026120001|10001|1|A-01|-2|-45.36|Y", "2026120001|10002|2|A-01|1|22.68|Y",
                           "2026120002|10001|2|A-01|-1|-22.68|Y", "2026120002|10002|2|A-01|2|45.36|Y"}));
    // Each converted box gets two in-log rows, the minus before the plus, each with the receipt it
    // is booked on. Boxes 1 and 2 start at count 1; box 3 already has two rows and goes on with 3
    // and 4.
    EXPECT_EQ(rows("SELECT BARCODE, LOG_CNT, IPHA_NO, PO_NO, BOX_KG FROM MK_IPGO_LOG WHERE GUBUN = '4' AND IPGO_DATE = "
                   "'2026/12/17' ORDER BY BARCODE, LOG_CNT"),
              QStringList({box(1) + "|1|2026120001|" + kPoA + "|-22.68", box(1) + "|2|2026120002|" + kPoB + "|22.68",
                           box(2) + "|1|2026120001|" + kPoA + "|-22.68", box(2) + "|2|2026120002|" + kPoB + "|22.68",
                           box(3) + "|3|2026120002|" + kPoB + "|-22.68", box(3) + "|4|2026120001|" + kPoA + "|22.68"}));
    EXPECT_EQ(order(1), "0101|" + kPoB + "|10002|2||A-01");
    EXPECT_EQ(order(3), "0101|" + kPoA + "|10002|2||A-01");
    // One conversion record per converted box: 1, 2 and 3. The earlier conversion that SetUp gives
    // box 3 exists in the in-log and has no record here.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SYARN_CONV"), "3");
    // Another save of the day adds to the same receipts; a sample target has a receipt of its own.
    expectOk(yarn::fnCustomerConvSave(*session, kStamp, to(kPoB), {listed(4)}));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN_IPHA_MAIN WHERE IPHA_DATE = '2026/12/17'"), "2");
    // The same customer and order as the saves before, but a sample worksheet with a body part.
    // The receipt is looked up by sample number too, so this target cannot share 2026120002 and
    // gets 2026120003.
    ConvTarget sample = to(kPoB, "0101", "1", "B");
    sample.styleNo = "샘플";
    sample.smpNo = "0001";
    sample.smpNoFull = "SM26.0001.12.001-0101.001.1.001"; // as the sample area numbers, 31 characters
    expectOk(yarn::fnCustomerConvSave(*session, kStamp, sample, {listed(5)}));
    EXPECT_EQ(one("SELECT IPHA_NO, SMP_NO FROM MK_YARN_IPHA_MAIN WHERE IPHA_DATE = '2026/12/17' AND SMP_NO <> ''"),
              "2026120003|" + sample.smpNoFull);
    EXPECT_EQ(order(5), "0101|" + kPoB + "|10002|1|B|B-02");
    // A conversion is named by box, date and target order. The cancel returns the box to its
    // former yarn, serial and empty body part, and the block it lies in is not changed.
    expectOk(yarn::fnCustomerConvCancel(*session, {{box(5), kToday, kPoB}}));
    EXPECT_EQ(order(5), "0101|" + kPoA + "|10001|1||B-02");
    // The sample's receipt is gone again, since box 5 was the one box on it. The two others stay,
    // as they still carry boxes 1 to 4.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN_IPHA_MAIN WHERE IPHA_DATE = '2026/12/17'"), "2");
}

// The boxes a conversion books into one line, one at a time, leave its kilograms to the
// hundredth, as the boxes weigh them.
TEST_F(Conversions, ALineBookedBoxByBoxKeepsItsKilogramsToTheHundredth)
{
    // A fourth box in A-01, with its receipt line raised to match: 4 x 22.68 = 90.72. Without the
    // update the line and the boxes would disagree when TearDown checks the stock.
    ASSERT_TRUE(exec(receipt(box(7), "2026/12/01", "22.68", "A-01", kPoA))) << lastError;
    ASSERT_TRUE(exec("UPDATE MK_YARN_IPHA SET YARN_KG = 90.72, BOX_SUM = 4 WHERE IPHA_NO = '2612000100' AND BL_CODE = 'A-01'"))
        << lastError;
    expectOk(yarn::fnCustomerConvSave(*session, kStamp, to(kPoB), {listed(1), listed(2), listed(7)}));
    // The comparison is made by the database on the stored number, so a sum that had drifted from
    // 68.04 by a trace would give a count of 0. Three additions of 22.68 have to arrive at it
    // exactly.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN_IPHA WHERE IPHA_DATE = '2026/12/17' AND YARN_CODE = '10002' AND BOX_SUM = 3 "
                  "AND YARN_KG = 68.04"),
              "1");
    // The source's line goes the same way below zero: three subtractions of 22.68 have to end at
    // exactly -68.04.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN_IPHA WHERE IPHA_DATE = '2026/12/17' AND YARN_CODE = '10001' AND BOX_SUM = -3 "
                  "AND YARN_KG = -68.04"),
              "1");
}

TEST_F(Conversions, RefusalsWriteNothing)
{
    // The style name and the sample number mark this target as a sample, while its full sample
    // number stays empty, which is what the refusal is about.
    ConvTarget sample = to(kPoB);
    sample.styleNo = "ST 샘플 2";
    sample.smpNo = "S-1";
    ConvTarget noCustomer = to(kPoB), noStyle = to(""), noYarn = to(kPoB), noSerial = to(kPoB, "0101", "");
    // A customer code of blanks counts as none chosen.
    noCustomer.order.comCode = " ";
    noYarn.order.yarnCode = "";
    // Each case departs from a valid save in one point. A text that begins with a blank is meant
    // so: the blank belongs to the message, and startsWith compares it too.
    const struct {
        const char* name;
        yarn::Stamp stamp;
        ConvTarget target;
        QList<ListedBox> boxes;
        QString text; // the start of the refusal
    } cases[] = {
        {"no customer", kStamp, noCustomer, {listed(1)}, "거래처를 선택하지"},
        {"no style", kStamp, noStyle, {listed(1)}, "스타일번호를 선택하지"},
        {"no yarn", kStamp, noYarn, {listed(1)}, "원사를 선택하지"},
        {"no worksheet serial", kStamp, noSerial, {listed(1)}, "작지(순번)를 선택하지"},
        {"sample without its full number", kStamp, sample, {listed(1)}, "샘플 접수 번호가"},
        {"nothing ticked", kStamp, to(kPoB), {}, "선택된 원사가 없습니다"},
        {"received on the conversion date", {"2026/12/01", "TESTER"}, to(kPoB), {listed(1)}, " 당일 입고된"},
        {"into its own style, another worksheet", kStamp, to(kPoA), {listed(1)}, " 같은 스타일로는"},
        {"the third of three no longer under its listed order", kStamp, to(kPoB), {listed(1), listed(2), listed(3)},
         "창고재고가 존재하지"},
        {"a box issued since the list", kStamp, to(kPoB), {listed(4), listed(5)}, "창고재고가 존재하지"},
    };
    // Box 5 leaves the stock before the snapshot is taken, so the last case meets a box that was
    // still listed but has since been issued.
    ASSERT_TRUE(exec(outMove(box(5), "0", "1205000001")));
    for (const QString& sql : issueDocuments()) ASSERT_TRUE(exec(sql)) << lastError;
    const QStringList before = snapshot();
    // In the two cases with several boxes the bad one comes last, after boxes that could be
    // converted. The unchanged snapshot shows that those were not booked either.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = yarn::fnCustomerConvSave(*session, c.stamp, c.target, c.boxes);
        EXPECT_FALSE(o.ok);
        EXPECT_TRUE(o.text.startsWith(c.text)) << o.text;
        EXPECT_EQ(snapshot(), before);
    }
}

// A conversion receipt number is year and month followed by four digits, one above the highest
// taken. SetUp's receipts 2612000100 and 2612000200 are dated in December too, yet the first case
// still gets 2026120001, so the date alone does not make a number count.
TEST_F(Conversions, ConversionReceiptNumbers)
{
    const struct {
        const char* name;
        QStringList headers; // IPHA_NO|IPHA_DATE
        QString expected;    // the number, or the start of the refusal
    } cases[] = {
        {"first of the month", {}, "2026120001"},
        {"after the month's highest", {"2026120041|2026/12/03"}, "2026120042"},
        {"an ordinary number of another month's date is not counted", {"2026120077|2026/11/30"}, "2026120001"},
        {"a full month", {"2026129999|2026/12/02"}, "2026/12월의 전환 입고번호를 모두"},
    };
    // Each case plants its headers in a transaction that is rolled back, so the next one starts
    // from SetUp's headers again and the stock check never sees a header without lines.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(session->BeginTrans());
        for (const QString& h : c.headers)
            ASSERT_TRUE(exec(QString("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE) VALUES ('%1', '%2')")
                                 .arg(h.section('|', 0, 0), h.section('|', 1))));
        // After 2026120041 the next number is 2026120042. After 2026129999 the four digits are
        // used up, and an error comes back in place of a number.
        const yarn::Numbered n = yarn::fnConvReceiptNo(*session, kToday);
        // Number and refusal share one expected text: the value is compared when there is one, the
        // error otherwise.
        EXPECT_TRUE((n.ok() ? n.value : n.error).startsWith(c.expected)) << n.value << n.error;
        session->RollbackTrans();
    }
}

// The box's minus line goes on the day's receipt of its order and of the sample number the box
// list shows beside it: its receipt's latest header on or before its receipt date, of its order.
TEST_F(Conversions, CustomerSourceReceiptTakesTheListedSampleNumber)
{
    const struct {
        const char* name;
        QStringList setUp;
        ListedBox box;
        QString sample; // the source receipt's sample number
    } cases[] = {
        {"a box of its receipt's day", {}, listed(1), "S-1"},
        {"a box back from the floor after its receipt's day",
         {receipt(box(7), "2026/12/05", "22.68", "A-01", kPoA, "3")}, listed(7), "S-1"},
        {"a box booked to another order than its receipt's",
         {"UPDATE MK_BLOCKSTATUS SET PO_NO = '" + kPoOwn + "', COM_CODE = '0001' WHERE BARCODE = '" + box(2) + "'"},
         listed(2, kPoOwn, "0001"), ""},
    };
    // The three cases differ in how the box relates to the header of its receipt 2612000100, which
    // gets sample number S-1 in each. Box 7 is dated 2026/12/05, where no header exists, so the
    // one of 2026/12/01 serves. Box 2 is moved to another order than the header's, so S-1 does not
    // apply to it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(session->BeginTrans());
        ASSERT_TRUE(exec("UPDATE MK_YARN_IPHA_MAIN SET SMP_NO = 'S-1' WHERE IPHA_NO = '2612000100'")) << lastError;
        for (const QString& sql : c.setUp) ASSERT_TRUE(exec(sql)) << lastError << "\n" << sql;
        // The booking step is called directly within the test's transaction. The rows changed by
        // hand above need not balance, because the rollback removes them before the stock check.
        expectOk(yarn::fnCustomerConvBoxes(*session, kStamp, to(kPoB), {c.box}, {}));
        // Selecting by the box's own order picks the receipt that takes the minus line. The
        // target's receipt of the same day is under another order and stays out of the result.
        EXPECT_EQ(rows("SELECT COALESCE(SMP_NO, '') FROM MK_YARN_IPHA_MAIN WHERE IPHA_DATE = '" + kToday + "' AND PO_NO = '"
                       + c.box.order.poNo + "'"),
                  QStringList({c.sample}));
        session->RollbackTrans();
    }
}

TEST_F(Conversions, CustomerRoundTrips)
{
    const QStringList before = snapshot();
    // What the cancel and modify screens hand over: box, conversion date and the target order as
    // listed. All three have to match the stored conversion.
    const ListedConv conv1{box(1), kToday, kPoB}, conv2{box(2), kToday, kPoB};

    // Convert, cancel: everything as it was, headers and zero lines gone.
    expectOk(yarn::fnCustomerConvSave(*session, kStamp, to(kPoB), {listed(1), listed(2)}));
    expectOk(yarn::fnCustomerConvCancel(*session, {conv1, conv2}));
    EXPECT_EQ(snapshot(), before);

    // Convert, modify, cancel: the new target's receipt is found or made with its order, and the
    // in-log row follows it.
    expectOk(yarn::fnCustomerConvSave(*session, kStamp, to(kPoB), {listed(1), listed(2)}));
    expectOk(yarn::fnCustomerConvModify(*session, kStamp, to(kPoOwn, "0001", "5"), {conv1}));
    // The modified target needs a receipt of its own. 2026120001 belongs to the source and
    // 2026120002 to the first target, which box 2 still uses, so the next number is 2026120003.
    EXPECT_EQ(one("SELECT IPHA_NO, PO_NO, COM_CODE FROM MK_YARN_IPHA_MAIN WHERE IPHA_DATE = '2026/12/17' AND PO_NO = '" + kPoOwn + "'"),
              "2026120003|" + kPoOwn + "|0001");
    // Log count 2 is the plus row. The modify rewrites this row in place with the new receipt,
    // order and serial, and adds no further pair.
    EXPECT_EQ(one("SELECT IPHA_NO, PO_NO, WS_SERL FROM MK_IPGO_LOG WHERE BARCODE = '" + box(1) + "' AND LOG_CNT = 2"),
              "2026120003|" + kPoOwn + "|5");
    EXPECT_EQ(order(1), "0001|" + kPoOwn + "|10002|5||A-01");
    // Box 1 has left the first target's receipt and box 2 remains on it, so its sum falls from 2
    // to 1.
    EXPECT_EQ(one("SELECT BOX_SUM FROM MK_YARN_IPHA WHERE IPHA_NO = '2026120002'"), "1");
    const ListedConv moved{box(1), kToday, kPoOwn};
    // Box and date are right here, but the target order is the one from before the modify. A stale
    // list must not cancel a conversion that has since become another one.
    EXPECT_FALSE(yarn::fnCustomerConvCancel(*session, {conv1}).ok) << "the list shows the target before the modify";
    expectOk(yarn::fnCustomerConvCancel(*session, {moved, conv2}));
    // Cancelling a modified conversion leads back to the original source, not to the first target,
    // and the three receipts of the day disappear with it.
    EXPECT_EQ(snapshot(), before);

    // Twice converted: the earlier conversion is refused while the later stands.
    expectOk(yarn::fnCustomerConvSave(*session, {"2026/12/16", "TESTER"}, to(kPoB), {listed(1)}));
    // The source here is the first conversion's target. The listed order has no yarn code, and the
    // save takes the box all the same.
    expectOk(yarn::fnCustomerConvSave(*session, kStamp, to(kPoOwn, "0001"), {ListedBox{box(1), {"0101", kPoB, "", "2", ""}}}));
    const QStringList twice = snapshot();
    const ListedConv first{box(1), "2026/12/16", kPoB}, second{box(1), kToday, kPoOwn};
    // Taking back the first conversion would return the box to an order while the second still
    // starts from the first one's target. The refusal has to leave both as they are.
    const Outcome refused = yarn::fnCustomerConvCancel(*session, {first});
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.text.contains("다시 전환되었습니다")) << refused.text;
    EXPECT_EQ(snapshot(), twice);
    // Latest first: the second cancel succeeds because the first has made the earlier conversion
    // the box's latest again.
    expectOk(yarn::fnCustomerConvCancel(*session, {second}));
    expectOk(yarn::fnCustomerConvCancel(*session, {first}));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(Conversions, CustomerModifyAndCancelRefusals)
{
    expectOk(yarn::fnCustomerConvSave(*session, kStamp, to(kPoB), {listed(1), listed(2)}));
    const QStringList before = snapshot();
    // The expected text is looked for anywhere in the message. Where it is a barcode, the refusal
    // has to name the box at fault and not the good one that is sent in front of it.
    const struct {
        const char* name;
        bool cancel;
        ConvTarget target;
        ListedConv conv;
        QString text;
    } cases[] = {
        {"modify to the same target", false, to(kPoB), {box(1), kToday, kPoB}, "변경 후 스타일번호와"},
        {"modify back to the source style", false, to(kPoA), {box(1), kToday, kPoB}, " 같은 스타일로는"},
        {"modify of a conversion not stored", false, to(kPoOwn, "0001"), {box(4), kToday, kPoB}, box(4)},
        {"cancel of a conversion listed with another target", true, {}, {box(1), kToday, kPoA}, box(1)},
        {"cancel of a conversion of another date", true, {}, {box(1), "2026/12/16", kPoB}, box(1)},
    };
    // Box 2's conversion is valid and stands first in each call, so for the cases that fail on the
    // second conversion the unchanged snapshot also shows that nothing was done for the first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = c.cancel ? yarn::fnCustomerConvCancel(*session, {{box(2), kToday, kPoB}, c.conv})
                                   : yarn::fnCustomerConvModify(*session, kStamp, c.target, {{box(2), kToday, kPoB}, c.conv});
        EXPECT_FALSE(o.ok);
        EXPECT_TRUE(o.text.contains(c.text)) << o.text;
        EXPECT_EQ(snapshot(), before);
    }
    // A box that weighs otherwise than when it was converted is neither moved on nor taken back.
    ASSERT_TRUE(exec("UPDATE MK_BLOCKSTATUS SET YARN_KG = 20.5 WHERE BARCODE = '" + box(1) + "'"));
    const QStringList lighter = snapshot();
    const struct {
        const char* name;
        bool cancel;
        QString text;
    } weights[] = {
        {"modify", false, "수정하고자 하는 중량과 창고재고 중량이 일치하지 않습니다. "},
        {"cancel", true, "취소하고자 하는 중량과 창고재고 중량이 일치하지 않습니다. 자료가 취소되지 않았습니다."},
    };
    for (const auto& w : weights) {
        SCOPED_TRACE(w.name);
        const ListedConv conv{box(1), kToday, kPoB};
        const Outcome o = w.cancel ? yarn::fnCustomerConvCancel(*session, {conv})
                                   : yarn::fnCustomerConvModify(*session, kStamp, to(kPoOwn, "0001"), {conv});
        // The mismatch has a title of its own, and modify and cancel each have their own wording.
        // Nothing is changed, including the weight that was altered by hand.
        EXPECT_EQ(o.title, "중량 불일치");
        EXPECT_TRUE(o.text.startsWith(w.text)) << o.text;
        EXPECT_EQ(snapshot(), lighter);
    }
    // The stock weight goes back to the 22.68 of the box's bookings before TearDown checks the
    // stock.
    ASSERT_TRUE(exec("UPDATE MK_BLOCKSTATUS SET YARN_KG = 22.68 WHERE BARCODE = '" + box(1) + "'"));
    // A box issued since the conversion cannot be taken back.
    ASSERT_TRUE(exec(outMove(box(2), "0", "1217000001", kToday)));
    for (const QString& sql : issueDocuments()) ASSERT_TRUE(exec(sql)) << lastError;
    const Outcome gone = yarn::fnCustomerConvCancel(*session, {{box(2), kToday, kPoB}});
    EXPECT_EQ(gone.title, "재고 누락");
}

// An internal conversion needs the mill's account, 0001, on one side: from customer 0101 to 0001
// or back is accepted, from 0101 to 0101 is refused. The last case passes that rule with its
// listed customer and is refused because box 6 does not stand under the listed order.
TEST_F(Conversions, InternalSaveOwnAccountRule)
{
    const struct {
        const char* name;
        ListedBox box;
        ConvTarget target;
        bool ok;
    } cases[] = {
        {"customer to customer", listed(1), to(kPoB), false},
        {"customer to the mill", listed(1), to(kPoOwn, "0001"), true},
        {"the mill to a customer", listed(6, kPoOwn, "0001"), to(kPoB), true},
        {"the mill's box listed under another order", listed(6, kPoA, "0001"), to(kPoB), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = snapshot();
        // Each case runs in a transaction of the test's own, so an accepted save does not change
        // where the next case starts.
        ASSERT_TRUE(session->BeginTrans());
        const Outcome o = yarn::fnInternalConvSave(*session, kStamp, c.target, {c.box});
        EXPECT_EQ(o.ok, c.ok) << o.text;
        if (!c.ok) {
            EXPECT_EQ(snapshot(), before);
        }
        // Checked before the rollback, while the accepted conversion is still booked; afterwards
        // there would be nothing of it left to check.
        EXPECT_EQ(findings(), QStringList());
        session->RollbackTrans();
    }
}

TEST_F(Conversions, InternalModifyAndCancel)
{
    const QStringList before = snapshot();
    const QString one4 = order(4);
    // Into a sample worksheet with its body part; the cancel gives the box its own body part back.
    expectOk(yarn::fnInternalConvSave(*session, {"2026/12/16", "TESTER"}, to(kPoOwn, "0001", "3", "B"), {listed(4)}));
    EXPECT_EQ(order(4), "0001|" + kPoOwn + "|10002|3|B|B-02");
    const ListedConv conv{box(4), "2026/12/16", kPoOwn};

    // The second case gives the source's order with the mill's account, so it gets past the
    // account rule and is refused for the style. The third names the right box and date with a
    // target order the conversion never had.
    const struct {
        const char* name;
        ConvTarget target;
        ListedConv conv;
        QString text;
    } refusals[] = {
        {"neither side the mill's", to(kPoB), conv, " 내부 스타일 전환에"},
        {"back to the source style", to(kPoA, "0001"), conv, " 같은 스타일로는"},
        {"listed with another target", to(kPoOwn, "0001"), {box(4), "2026/12/16", kPoB}, box(4)},
    };
    const QStringList converted = snapshot();
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.name);
        const Outcome o = yarn::fnInternalConvModify(*session, kStamp, c.target, {c.conv});
        EXPECT_FALSE(o.ok);
        EXPECT_TRUE(o.text.contains(c.text)) << o.text;
        EXPECT_EQ(snapshot(), converted);
    }
    // The modify moves the conversion to its own date: made on 2026/12/16, it is listed under
    // 2026/12/17 from here on. The body part of the first target goes too, as the new target has
    // none.
    expectOk(yarn::fnInternalConvModify(*session, kStamp, to("2612000008", "0001", "4"), {conv}));
    EXPECT_EQ(order(4), "0001|2612000008|10002|4||B-02");
    const ListedConv modified{box(4), kToday, "2612000008"};
    // Both the date and the target order in this key are from before the modify, so it no longer
    // names a stored conversion.
    EXPECT_FALSE(yarn::fnInternalConvCancel(*session, {conv}).ok) << "listed before the modify";
    expectOk(yarn::fnInternalConvCancel(*session, {modified}));
    // The cancel goes past the modified target to where the box stood before the conversion, and
    // the snapshot shows that the receipts of both dates are gone.
    EXPECT_EQ(order(4), one4);
    EXPECT_EQ(snapshot(), before);
}

// Boxes converted alike on one day tie on every column the list is ordered by: they come in
// barcode order, whichever was converted first, on either database.
TEST_F(Conversions, InternalListTakesTyingBoxesByBarcode)
{
    // Box 5 is converted before box 4, so a list in order of entry would come out the wrong way
    // round and fail.
    for (int n : {5, 4})
        expectOk(yarn::fnInternalConvSave(*session, {"2026/12/16", "TESTER"}, to(kPoOwn, "0001", "3"), {listed(n)}));
    // The first two values are the range of dates; the five empty ones leave the list unfiltered.
    const yarn::BoundSql list = yarn::fnInternalConvListSql({"2026/12/01", "2026/12/31", {}, {}, {}, {}, {}});
    ASSERT_TRUE(session->OpenResult(list.sql, list.params)) << session->ErrorText();
    QStringList barcodes;
    // Column 0 of this list is the barcode; in the cart move list it is column 1.
    for (; !session->EOF(); session->MoveNext()) barcodes << session->GData(0);
    session->MClose();
    EXPECT_EQ(barcodes, QStringList({box(4), box(5)}));
}

TEST_F(Conversions, InternalSurvivesLaterCustomerConversion)
{
    // Three dates apart in meaning: the internal conversion is on 2026/12/15, the customer
    // conversion on 2026/12/17, both of box 4, and each writer keeps its own kind of record.
    expectOk(yarn::fnInternalConvSave(*session, {"2026/12/15", "TESTER"}, to(kPoOwn, "0001", "3"), {listed(4)}));
    const QString internal = order(4);
    const ListedConv own{box(4), "2026/12/15", kPoOwn};
    // The mill's order, reached by the internal conversion, is the source now, with serial 3 as
    // that conversion set it.
    expectOk(yarn::fnCustomerConvSave(*session, kStamp, to("2612000008", "0001"), {ListedBox{box(4), {"0001", kPoOwn, "", "3", ""}}}));
    // The internal conversion is no longer the box's latest: neither changed nor cancelled.
    EXPECT_FALSE(yarn::fnInternalConvCancel(*session, {own}).ok);
    EXPECT_FALSE(yarn::fnInternalConvModify(*session, kStamp, to(kPoB), {own}).ok);
    // With the customer conversion taken back, the box stands exactly where the internal one had
    // put it, and the cancel refused above goes through.
    expectOk(yarn::fnCustomerConvCancel(*session, {{box(4), kToday, "2612000008"}}));
    EXPECT_EQ(order(4), internal);
    expectOk(yarn::fnInternalConvCancel(*session, {own}));
}

// Moves change a box's block and leave its order alone. The test goes through the refusals, moves
// on two days, the list of a day, and cancels from the latest move backwards.
TEST_F(Conversions, CartMoves)
{
    const QStringList before = snapshot();
    ASSERT_TRUE(exec(outMove(box(5), "0", "1217000001")));
    for (const QString& sql : issueDocuments()) ASSERT_TRUE(exec(sql)) << lastError;
    // The state to return to is taken after box 5 is issued, since the cancels below undo the
    // moves and not the issue.
    const QStringList issued = snapshot();
    const struct {
        const char* name;
        QString block;
        QStringList boxes;
        QString text;
    } refusals[] = {
        {"no block", "", {box(1)}, "블럭을 선택하지"},
        {"into its own block", "A-01", {box(4), box(1)}, box(1)},
        {"a box issued since the list", "C-03", {box(1), box(5)}, box(5)},
        {"nothing ticked", "C-03", {}, "원사를 선택하지"},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.name);
        // The warehouse code has to belong to the block, as SetUp pairs them: C-03 is in 02, A-01
        // and B-02 in 01.
        const Outcome o = yarn::fnCartMoveSave(*session, kStamp, c.block.isEmpty() ? "" : (c.block == "C-03" ? "02" : "01"),
                                               c.block, c.boxes);
        EXPECT_FALSE(o.ok);
        EXPECT_TRUE(o.text.contains(c.text)) << o.text;
        EXPECT_EQ(snapshot(), issued);
    }
    expectOk(yarn::fnCartMoveSave(*session, {"2026/12/16", "TESTER"}, "02", "C-03", {box(1), box(2)}));
    EXPECT_EQ(order(1).section('|', 5), "C-03");
    // A move is identified by box and date, so a box can be moved once a day. The same move is
    // accepted on the next day.
    EXPECT_FALSE(yarn::fnCartMoveSave(*session, {"2026/12/16", "TESTER"}, "01", "B-02", {box(1)}).ok) << "twice a day";
    expectOk(yarn::fnCartMoveSave(*session, kStamp, "01", "B-02", {box(1)}));
    // Empty customer and order do not restrict the list. Box 1 is listed under 2026/12/16 although
    // it has moved on since, because the list shows the moves of a day and not where the boxes are
    // now.
    const struct {
        QString com, po;
        QStringList boxes;
    } lists[] = {{"", "", {box(1), box(2)}}, {"0101", kPoA, {box(1), box(2)}}, {"0102", "", {}}, {"", kPoB, {}}};
    for (const auto& l : lists) {
        // The blanks around the date are deliberate: the list has to find the day in spite of
        // them.
        const yarn::BoundSql q = yarn::fnCartMoveListSql(" 2026/12/16 ", l.com, l.po);
        ASSERT_TRUE(session->OpenResult(q.sql, q.params)) << session->ErrorText();
        QStringList listed;
        for (; !session->EOF(); session->MoveNext()) listed << session->GData(1);
        session->MClose();
        EXPECT_EQ(listed, l.boxes) << l.com << " " << l.po;
    }

    // Only a box's latest move is cancelled, each by its own date.
    const Outcome older = yarn::fnCartMoveCancel(*session, {{box(2), "2026/12/16"}, {box(1), "2026/12/16"}});
    EXPECT_FALSE(older.ok);
    EXPECT_TRUE(older.text.contains(box(1))) << older.text;
    expectOk(yarn::fnCartMoveCancel(*session, {{box(1), kToday}, {box(2), "2026/12/16"}}));
    // Each cancel goes back one step: box 1 went from A-01 to C-03 and then to B-02, so it is in
    // C-03 again and needs a second cancel to reach A-01.
    EXPECT_EQ(order(1).section('|', 5), "C-03");
    expectOk(yarn::fnCartMoveCancel(*session, {{box(1), "2026/12/16"}}));
    EXPECT_EQ(snapshot(), issued);

    // A moved box issued since: its move stays.
    expectOk(yarn::fnCartMoveSave(*session, kStamp, "02", "C-03", {box(3)}));
    ASSERT_TRUE(exec(outMove(box(3), "0", "1217000002", kToday)));
    for (const QString& sql : issueDocuments()) ASSERT_TRUE(exec(sql)) << lastError;
    // The box is no longer in stock, so there is nothing to put back into its former block.
    EXPECT_FALSE(yarn::fnCartMoveCancel(*session, {{box(3), kToday}}).ok);
    (void)before;
}

// A statement on the conversion record the database refuses (a trigger stands in for a full disk)
// rolls the whole change back and says so in the words the clerk knows: a modify asks him to save
// again, a cancel to cancel again; the database's reason follows on the line after.
TEST_F(Conversions, ARefusedConversionRecordIsToldInItsOwnWords)
{
    expectOk(yarn::fnCustomerConvSave(*session, kStamp, to(kPoB), {listed(1)}));
    const QStringList before = snapshot();
    // The event is the statement the trigger refuses: a modify updates the conversion record and a
    // cancel deletes it.
    const struct {
        const char* name;
        const char* event;
        bool cancel;
        QString title, text;
    } cases[] = {
        {"modify", "UPDATE", false, "저장실패", gsMsgNotSaved() + " 다시 저장하여 주시기바랍니다. "},
        {"cancel", "DELETE", true, "취소실패", " 취소에 실패하였습니다. 다시 취소하여주시기바랍니다. "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string ev = c.event;
        // The server's trigger needs a function to call, while the other database takes the body
        // within the trigger itself. Both raise the same words, so the expectations below hold for
        // either.
        if (connection->isServer())
            connection->execNative("CREATE FUNCTION knt_test_refuse_conv() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                   "RAISE EXCEPTION 'planted: conversion record refused'; END $$; "
                                   "CREATE TRIGGER knt_test_refuse BEFORE " + ev
                                   + " ON MK_SYARN_CONV FOR EACH ROW EXECUTE FUNCTION knt_test_refuse_conv()");
        else
            connection->execNative("CREATE TRIGGER KNT_TEST_REFUSE BEFORE " + ev
                                   + " ON MK_SYARN_CONV BEGIN SELECT RAISE(ABORT, 'planted: conversion record refused'); END");
        const ListedConv conv{box(1), kToday, kPoB};
        const Outcome o = c.cancel ? yarn::fnCustomerConvCancel(*session, {conv})
                                   : yarn::fnCustomerConvModify(*session, kStamp, to(kPoOwn, "0001"), {conv});
        // The trigger goes before the expectations, and the next case can then plant its own under
        // the same name. On the server the function has to be dropped with it.
        if (connection->isServer())
            connection->execNative("DROP TRIGGER knt_test_refuse ON MK_SYARN_CONV; DROP FUNCTION knt_test_refuse_conv()");
        else
            connection->execNative("DROP TRIGGER KNT_TEST_REFUSE");
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.title, c.title);
        // The line break is compared too: it separates the clerk's sentence from the database's
        // reason, which follows it.
        EXPECT_TRUE(o.text.startsWith(c.text + "\n")) << o.text;
        EXPECT_TRUE(o.text.contains("planted: conversion record refused")) << o.text;
        // The snapshot covers receipts, lines, in-log and stock as well as the refused record, so
        // a booking that had outlived the rollback would show.
        EXPECT_EQ(snapshot(), before);
    }
}

// The conversions' and cart moves' own refusals, title and text whole, in the work language; none
// of them writes anything. Box 1 is converted twice, box 4 converted and issued since, box 5
// issued; box 3 moved twice and box 2 moved and issued since.
TEST_F(Conversions, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    // The earlier of two days. Boxes 1 and 3 get one conversion or move on it and another under
    // kStamp, so that the first is no longer the latest.
    const yarn::Stamp before{"2026/12/16", "TESTER"};
    expectOk(yarn::fnCustomerConvSave(*session, before, to(kPoB), {listed(1)}));
    expectOk(yarn::fnCustomerConvSave(*session, kStamp, to(kPoOwn, "0001"), {ListedBox{box(1), {"0101", kPoB, "", "2", ""}}}));
    expectOk(yarn::fnCustomerConvSave(*session, kStamp, to(kPoB), {listed(4)}));
    expectOk(yarn::fnCartMoveSave(*session, before, "02", "C-03", {box(3)}));
    expectOk(yarn::fnCartMoveSave(*session, kStamp, "01", "B-02", {box(3)}));
    expectOk(yarn::fnCartMoveSave(*session, kStamp, "02", "C-03", {box(2)}));
    // The issues come after the conversions and moves, since a box that has left the stock can be
    // neither converted nor moved.
    ASSERT_TRUE(exec(outMove(box(4), "0", "1217000001", kToday)));
    ASSERT_TRUE(exec(outMove(box(5), "0", "1217000002", kToday)));
    ASSERT_TRUE(exec(outMove(box(2), "0", "1217000003", kToday)));
    for (const QString& sql : issueDocuments()) ASSERT_TRUE(exec(sql)) << lastError;
    // Taken once, after the whole set-up. Each refusal in both languages is compared with it, so
    // the cases may run in any order.
    const QStringList stored = snapshot();

    const QString b1 = box(1), b2 = box(2), b3 = box(3), b5 = box(5);
    // The refusal is kept as a function and not as a finished outcome, because its message depends
    // on the work language at the time of the call and each case is called once per language.
    struct Case {
        const char* what;
        std::function<Outcome()> refusal;
        QString koreanTitle, korean, vietnameseTitle, vietnamese; // the standard "not saved" text follows where %0 stands
    };
    // Where both title columns hold the same Korean words, the title is expected to stay
    // untranslated. Box 2 has been moved but never converted, and box 1 converted but never moved,
    // which serves the two "not stored" cases.
    const std::vector<Case> cases = {
        {"no worksheet serial", [&] { return yarn::fnCustomerConvSave(*session, kStamp, to(kPoB, "0101", ""), {listed(2)}); },
         "작지 선택", "작지(순번)를 선택하지 않았습니다. %0", "Chọn lệnh sản xuất", "Chưa chọn lệnh sản xuất (số thứ tự). %0"},
        {"no box ticked", [&] { return yarn::fnCustomerConvSave(*session, kStamp, to(kPoB), {}); }, "원사 선택",
         "선택된 원사가 없습니다. %0", "원사 선택", "Chưa chọn sợi nào. %0"},
        {"no conversion ticked for a modify", [&] { return yarn::fnCustomerConvModify(*session, kStamp, to(kPoB), {}); },
         "전환 선택", "선택된 전환이 없습니다. %0", "Chọn chuyển đổi", "Chưa chọn chuyển đổi nào. %0"},
        {"no conversion ticked for an internal cancel", [&] { return yarn::fnInternalConvCancel(*session, {}); }, "전환 선택",
         "선택된 전환이 없습니다. %0", "Chọn chuyển đổi", "Chưa chọn chuyển đổi nào. %0"},
        {"a conversion not stored", [&] { return yarn::fnCustomerConvCancel(*session, {{box(2), kToday, kPoB}}); }, "저장실패",
         b2 + " (2026/12/17)의 전환 자료가 조회 후 바뀌었거나 없습니다. 다시 조회하여 주십시오.\n%0", "저장실패",
         "Dữ liệu chuyển đổi của " + b2 + " (2026/12/17) đã thay đổi sau khi tra cứu hoặc không còn. Vui lòng tra cứu lại.\n%0"},
        {"an earlier conversion", [&] { return yarn::fnCustomerConvCancel(*session, {{box(1), "2026/12/16", kPoB}}); }, "저장실패",
         b1 + " 박스는 2026/12/16 이후에 다시 전환되었습니다. 나중의 전환부터 취소하여 주십시오.\n%0", "저장실패",
         "Thùng " + b1 + " đã được chuyển đổi lại sau 2026/12/16. Vui lòng hủy từ lần chuyển đổi sau trước.\n%0"},
        {"a converted box issued since", [&] { return yarn::fnCustomerConvCancel(*session, {{box(4), kToday, kPoB}}); }, "재고 누락",
         "취소하고자 하는 원사의 재고 데이터가 존재하지 않습니다. 관리자에게 문의 바랍니다.", "재고 누락",
         "Không có dữ liệu tồn kho của sợi cần hủy. Vui lòng liên hệ người quản lý."},
        // the entry saves' failure box says why, once the save is rolled back; the text stays Korean
        {"a box issued since the list, converted for a customer",
         [&] { return yarn::fnCustomerConvSave(*session, kStamp, to(kPoB), {listed(5)}); }, "저장실패",
         "창고재고가 존재하지 않습니다.\n%0", "저장실패", "창고재고가 존재하지 않습니다.\n%0"},
        {"a box issued since the list, converted to the mill's own style",
         [&] { return yarn::fnInternalConvSave(*session, kStamp, to(kPoOwn, "0001"), {listed(5)}); }, "저장실패",
         "창고재고가 존재하지 않습니다.\n%0", "저장실패", "창고재고가 존재하지 않습니다.\n%0"},
        {"a move of a box issued", [&] { return yarn::fnCartMoveSave(*session, kStamp, "02", "C-03", {box(5)}); }, "저장실패",
         b5 + " 박스는 창고재고에 없습니다.\n%0", "저장실패", "Thùng " + b5 + " không có trong tồn kho.\n%0"},
        {"a move into the box's own block", [&] { return yarn::fnCartMoveSave(*session, kStamp, "01", "A-01", {box(1)}); },
         "저장실패", b1 + " 박스는 이미 그 블럭에 있습니다.\n%0", "저장실패", "Thùng " + b1 + " đã ở trong block đó.\n%0"},
        {"a move not stored", [&] { return yarn::fnCartMoveCancel(*session, {{box(1), kToday}}); }, "저장실패",
         b1 + " 박스의 2026/12/17 이동 기록이 없습니다. 다시 조회하여 주십시오.\n%0", "저장실패",
         "Không có bản ghi di chuyển ngày 2026/12/17 của thùng " + b1 + ". Vui lòng tra cứu lại.\n%0"},
        {"an earlier move", [&] { return yarn::fnCartMoveCancel(*session, {{box(3), "2026/12/16"}}); }, "저장실패",
         b3 + " 박스는 2026/12/17에 다시 이동되었습니다. 나중의 이동부터 취소하여 주십시오.\n%0", "저장실패",
         "Thùng " + b3 + " đã được di chuyển lại vào ngày 2026/12/17. Vui lòng hủy từ lần di chuyển sau trước.\n%0"},
        {"a moved box issued since", [&] { return yarn::fnCartMoveCancel(*session, {{box(2), kToday}}); }, "저장실패",
         b2 + " 박스는 창고재고에 없거나 이동된 블럭에 있지 않습니다.\n%0", "저장실패",
         "Thùng " + b2 + " không có trong tồn kho hoặc không nằm ở block đã chuyển đến.\n%0"},
    };
    // Language "" stands for Korean and "1" for Vietnamese. Title and text are compared whole, so
    // a message translated in part fails.
    for (const Case& c : cases)
        for (const auto& [language, title, text] :
             {std::tuple{"", c.koreanTitle, c.korean}, std::tuple{"1", c.vietnameseTitle, c.vietnamese}}) {
            SCOPED_TRACE(std::string(c.what) + (*language ? " (Vietnamese)" : " (Korean)"));
            // The language holds for the rest of the loop body, so the call and the standard text
            // below are made in the same one.
            numbertest::WorkLanguage work(language);
            const Outcome o = c.refusal();
            EXPECT_FALSE(o.ok);
            EXPECT_EQ(o.title, title);
            // The standard text is fetched under the current language and put where %0 stands; an
            // expected text without %0 is compared as it is.
            EXPECT_EQ(o.text, QString(text).replace("%0", gsMsgNotSaved()));
            EXPECT_EQ(snapshot(), stored);
        }
    // A month of receipt numbers used up.
    for (const auto& [language, text] : {std::pair{"", "2026/12월의 전환 입고번호를 모두 사용하였습니다."},
                                         {"1", "Đã dùng hết số nhập kho chuyển đổi của tháng 2026/12."}}) {
        numbertest::WorkLanguage work(language);
        // The planted header is rolled back after each language. The second round inserts the same
        // number again, and the stock check must not meet it.
        ASSERT_TRUE(session->BeginTrans());
        ASSERT_TRUE(exec("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE) VALUES ('2026129999', '2026/12/02')"));
        EXPECT_EQ(yarn::fnConvReceiptNo(*session, kToday).error, QString::fromUtf8(text));
        session->RollbackTrans();
    }
}

} // namespace

namespace {

// Without the rows of the Conversions fixture, as the demo data fills the database itself. There
// is no stock check at teardown here either, so the test makes its own at the end.
class DemoConversions : public yarntest::YarnDb {};

// The demo's year holds internal conversions and cart moves; the latest of each is cancelled by
// its writer and the stock check still finds nothing.
TEST_F(DemoConversions, LatestOnesCancel)
{
    const demoday::DemoDayClock demoDay; // the demo's year ends on its day
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(*session, &error)) << error;
    const int boxes = one("SELECT COUNT(*) FROM MK_BLOCKSTATUS").toInt();
    const int internal = one("SELECT COUNT(*) FROM MK_SCONVERSION_LOG").toInt();
    // The share of internal conversions has to lie between one and four boxes in a hundred: with
    // 10000 boxes, more than 100 and fewer than 400.
    EXPECT_GT(internal, boxes / 100);
    EXPECT_LT(internal, boxes / 25);
    const QStringList conv = one("SELECT TOP 1 BARCODE, CHANGE_DATE, C_PO_NO FROM MK_SCONVERSION_LOG ORDER BY BARCODE").split('|');
    // Stops the test when no conversion came back, before the parts are used by index.
    ASSERT_EQ(conv.size(), 3);
    // The month's list, as the modify/cancel screen reads it: every conversion (the times here are
    // printed; their figures are bench_yarn's BM_Demo...).
    QElapsedTimer month;
    month.start();
    // The first eight characters of the date, such as 2026/12/, with 01 and 31 added give the
    // month of the chosen conversion. 31 is used whatever the month's length.
    const yarn::BoundSql monthList = yarn::fnInternalConvListSql({conv[1].left(8) + "01", conv[1].left(8) + "31", {}, {}, {}, {}, {}});
    ASSERT_TRUE(session->OpenResult(monthList.sql, monthList.params)) << session->ErrorText();
    // The list of this one month has to return as many rows as the whole log holds, so the demo's
    // internal conversions all fall into it.
    EXPECT_EQ(session->RecordCount(), internal);
    EXPECT_EQ(session->FieldCount(), 33);
    session->MClose();
    std::cout << "internal conversion list of a month: " << internal << " rows, " << month.elapsed() << " ms\n";
    // The customer conversions of the last day: about one box in fifty, each listed by its
    // customer's month, and the first of them cancelled by its writer.
    // (the post-shipment corrections of the settlement year convert boxes too, under their document,
    // and the year's Fridays a few boxes each)
    const QString lastDay = "'" + platform::Clock::today().toString("yyyy/MM/dd") + "'";
    const int customer = one("SELECT COUNT(*) FROM MK_SYARN_CONV WHERE C_PAPER_NO IS NULL AND CHANGE_DATE = " + lastDay).toInt();
    EXPECT_GT(customer, boxes / 100);
    EXPECT_LT(customer, boxes / 25);
    const QStringList cc = one("SELECT TOP 1 BARCODE, CHANGE_DATE, C_PO_NO, P_COM_CODE FROM MK_SYARN_CONV WHERE C_PAPER_NO IS NULL "
                               "AND CHANGE_DATE = " + lastDay + " ORDER BY BARCODE").split('|');
    ASSERT_EQ(cc.size(), 4);
    QElapsedTimer customerMonth;
    customerMonth.start();
    // The third filter is the customer the box was converted from, read above as the fourth
    // column.
    const yarn::BoundSql customerList = yarn::fnCustomerConvListSql({cc[1].left(8) + "01", cc[1].left(8) + "31", cc[3], {}, {}, {}, {}});
    ASSERT_TRUE(session->OpenResult(customerList.sql, customerList.params)) << session->ErrorText();
    // The count is taken while the result is open; it is still needed after the close.
    const int customerRows = session->RecordCount();
    EXPECT_EQ(session->FieldCount(), 35);
    session->MClose();
    std::cout << "customer conversion list of a month: " << customerRows << " rows, " << customerMonth.elapsed() << " ms\n";
    EXPECT_GT(customerRows, 0);
    expectOk(yarn::fnCustomerConvCancel(*session, {{cc[0], cc[1], cc[2]}}));
    // Read after the customer cancel and right before the internal one, so that a difference can
    // come from the internal cancel alone.
    const QString before = one("SELECT PO_NO, COM_CODE FROM MK_BLOCKSTATUS WHERE BARCODE = '" + conv[0] + "'");
    expectOk(yarn::fnInternalConvCancel(*session, {{conv[0], conv[1], conv[2]}}));
    EXPECT_NE(one("SELECT PO_NO, COM_CODE FROM MK_BLOCKSTATUS WHERE BARCODE = '" + conv[0] + "'"), before);
    // Picks a move that can be cancelled: the box is in stock in the block the move took it to,
    // and it has no later move. Of these the newest date is taken, then the lowest barcode, so the
    // choice is the same on each run.
    const QStringList move = one("SELECT TOP 1 M.BARCODE, M.CHANGE_DATE FROM MK_BLOCK_CONV M JOIN MK_BLOCKSTATUS S ON "
                                 "S.BARCODE = M.BARCODE AND S.CG_CODE = M.C_CG_CODE AND S.BL_CODE = M.C_BL_CODE WHERE NOT "
                                 "EXISTS (SELECT 1 FROM MK_BLOCK_CONV L WHERE L.BARCODE = M.BARCODE AND L.CHANGE_DATE > "
                                 "M.CHANGE_DATE) ORDER BY M.CHANGE_DATE DESC, M.BARCODE")
                                 .split('|');
    ASSERT_EQ(move.size(), 2);
    // The list of the move's date, as the cancel screen reads it: the move is there.
    QElapsedTimer timer;
    timer.start();
    const yarn::BoundSql list = yarn::fnCartMoveListSql(move[1], "", "");
    ASSERT_TRUE(session->OpenResult(list.sql, list.params)) << session->ErrorText();
    const int listed = session->RecordCount();
    session->MClose();
    std::cout << "cart move list of a day: " << listed << " rows, " << timer.elapsed() << " ms\n";
    EXPECT_GT(listed, 0);
    expectOk(yarn::fnCartMoveCancel(*session, {{move[0], move[1]}}));
    // One check after the three cancels, of a customer conversion, an internal conversion and a
    // move. The first finding is printed if there is one.
    std::vector<yarn::StockFinding> found;
    ASSERT_TRUE(yarn::fnCheckStock(*session, &found, &error)) << error;
    EXPECT_EQ(found.size(), 0u) << (found.empty() ? "" : (found[0].kind + " " + found[0].key).toStdString());
}

} // namespace

// The three deposit writers: insert, update and delete at 0 under the query's conditions; boxes
// changed since the query, a row paid meanwhile on another workstation and a failing row refuse
// the whole save; bad input stores nothing.
#include "finance/deposits/deposit_fixture.h"

namespace {

using namespace financetest;
using finance::DepositKind;
using finance::DepositOutcome;

// Each test follows the screen's path: list, turn the listed rows into save rows with the kind's
// RowsOf function, key amounts, save. The rows remember what was listed, and the writer compares
// that with the tables before it stores. A test that saves again after a write therefore lists
// again first, unless the refusal is what it wants.
class DepositSave : public DepositTest {
public:
    // The shared flag goes on to FinanceTest. Tests here open a second session with
    // openWorkstation(), and both sessions must work on the same tables.
    DepositSave() : DepositTest(true) {}

    // The whole table in a fixed order, so one comparison shows a wrong amount, a row too many and
    // a row missing; "" means nothing is stored.
    QString deposits() { return rows("SELECT YYYYMM, PO_NO, STEP, MAKE_GUBN, INCOME_DATE, INCOME_MONEY, INCOME_TAX, CLAIM_MONEY FROM MK_INCOME_WS "
                                     "ORDER BY PO_NO, STEP, INCOME_DATE").join(";"); }
    // The same conditions serve as those queried and those in the boxes, so the refusal for
    // changed boxes cannot occur here. The last argument lets another workstation's session do the
    // save.
    DepositOutcome knit(const finance::DepositConditions& c, const std::vector<finance::KnitDepositRow>& r, db::DbSession* s = nullptr)
    {
        return finance::fnKnitDepositSave(s ? *s : session(), c, c, r, "TESTER");
    }
    // The payment of the fabric invoice 7 of a book.
    QString rows_(const QString& book)
    {
        // The paper number is not in the condition; the query relies on one invoice per book.
        return one(QStringLiteral("SELECT PAY_AMT, PAY_VAT, PAY_DATE, UP_SCODE FROM MK_TRUCK_ASK WHERE FEE_GUBUN = 'C' AND BOOK_NO = '%1'").arg(book));
    }
};

TEST_F(DepositSave, KnittingFeesInsertUpdateAndDeleteAtZero)
{
    const auto c = conditions(DepositKind::KnitFee);
    auto rows = finance::fnKnitRowsOf(c, listing(c));
    ASSERT_EQ(rows.size(), 2u);
    // The amount is keyed as the grid shows it, with thousands separators, and must be stored as
    // 1000000.
    rows[0].money = "1,000,000";
    rows[0].tax = "100000";
    rows[1].money = "5";
    EXPECT_EQ(knit(c, rows).kind, DepositOutcome::Done);
    EXPECT_EQ(deposits(), "2008/02|P1|1|1|2008/03/14|1000000|100000|0;2008/02|P1|2|1|2008/03/14|5|0|0");
    EXPECT_EQ(one("SELECT TRAN_YN, INS_SCODE, UP_SCODE FROM MK_INCOME_WS WHERE STEP = 1"), "N|TESTER|");

    // The rows of the first save still hold the empty deposits they were listed with. Without a
    // new listing the next save would be refused as changed by someone else.
    rows = finance::fnKnitRowsOf(c, listing(c));
    rows[0].money = "900000";
    // The apostrophe must reach the table as text.
    rows[0].note = "it's partial";
    // Round 2 has 5 stored and no tax, so a 0 here makes the row all zero and the save deletes it.
    rows[1].money = "0";
    EXPECT_EQ(knit(c, rows).kind, DepositOutcome::Done);
    EXPECT_EQ(deposits(), "2008/02|P1|1|1|2008/03/14|900000|100000|0");
    EXPECT_EQ(one("SELECT NOTE, UP_SCODE FROM MK_INCOME_WS"), "it's partial|TESTER");

    const auto open = conditions(DepositKind::KnitFee, true, "2008/03/15");
    auto receivable = finance::fnKnitRowsOf(open, listing(open));
    ASSERT_EQ(receivable.size(), 3u) << "P1/1 still owes 100,000, P1/2 and the advance all";
    // None of these three has a deposit on 03/15, so zero must mean "insert nothing" here, not
    // "delete".
    for (auto& r : receivable) r.money = r.tax = "0";
    EXPECT_EQ(knit(open, receivable).kind, DepositOutcome::Done);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_INCOME_WS WHERE INCOME_DATE = '2008/03/15'"), "0") << "no all-zero row is stored";
}

TEST_F(DepositSave, ChangedConditionsBadInputAndAFailingRowStoreNothing)
{
    // A third round gives the failing row two good rows ahead of it.
    ASSERT_TRUE(exec("INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_MONEY, ASK_TAX) "
                     "VALUES ('2008/02', '0001', 'P1', 1, 3, 500, 50)"));
    const auto c = conditions(DepositKind::KnitFee);
    const auto listed = finance::fnKnitRowsOf(c, listing(c));
    ASSERT_EQ(listed.size(), 3u);
    auto boxes = c;
    // Just the deposit date differs between the query and the boxes, and that is enough to refuse
    // the save.
    boxes.date = "2008/03/15";
    auto rows = listed;
    rows[0].money = "10";
    struct Case {
        finance::DepositConditions queried, boxes;
        std::vector<finance::KnitDepositRow> rows;
        DepositOutcome::Kind kind;
        const char* text;
    };
    auto fraction = rows, word = rows, longNote = listed;
    fraction[0].money = "10.5";
    word[0].tax = "ten";
    // All three rows are keyed. The first two could be stored, so an empty table afterwards shows
    // that the third row's failure took them back.
    for (auto& r : longNote) r.money = "7";
    longNote[2].note = QString(101, QLatin1Char('x')); // the third row's note does not fit
    auto noMonth = c, badDate = c;
    noMonth.month.clear();
    // The form is right but February has no 30th, so the check must look at the calendar and not
    // just at the pattern.
    badDate.date = "2008/02/30";
    // After the first case both conditions are the same, so that the save gets past the comparison
    // of the boxes and reaches the check under test.
    const Case cases[] = {
        {c, boxes, rows, DepositOutcome::Refused, "조회 후 조회조건이 변경되었습니다. 다시 조회하십시오."},
        {noMonth, noMonth, rows, DepositOutcome::BadInput, "청구년월을 입력하십시오."},
        {badDate, badDate, rows, DepositOutcome::BadInput, "입금일자를 확인하십시오."},
        {c, c, fraction, DepositOutcome::BadInput, "잘못 입력된 데이타가 있습니다."},
        {c, c, word, DepositOutcome::BadInput, "잘못 입력된 데이타가 있습니다."},
        {c, c, longNote, DepositOutcome::Failed, "입금액 저장중 에러가발생하였습니다."},
    };
    for (const Case& k : cases) {
        const DepositOutcome o = finance::fnKnitDepositSave(session(), k.queried, k.boxes, k.rows, "TESTER");
        EXPECT_EQ(o.kind, k.kind) << k.text;
        EXPECT_TRUE(o.text.startsWith(QString::fromUtf8(k.text))) << o.text.toStdString();
        // This also keeps the cases apart: each starts with no deposit stored.
        EXPECT_EQ(deposits(), "") << k.text;
    }
}

TEST_F(DepositSave, ARowPaidMeanwhileOnAnotherWorkstationRefusesTheSave)
{
    const auto c = conditions(DepositKind::KnitFee);
    // Listed before the other workstation saves, so this copy still says that round 1 has no
    // deposit.
    auto mine = finance::fnKnitRowsOf(c, listing(c));
    db::DbSession other(shell().openWorkstation());
    QString error;
    auto theirs = finance::fnKnitRowsOf(c, *finance::fnDepositListing(other, c, &error));
    theirs.resize(1);
    theirs[0].money = "300000";
    ASSERT_EQ(knit(c, theirs, &other).kind, DepositOutcome::Done);
    mine[0].money = "700000";
    const DepositOutcome o = knit(c, mine);
    EXPECT_EQ(o.kind, DepositOutcome::Refused);
    EXPECT_EQ(o.text, "다른 사용자가 변경하였습니다. 다시 조회하십시오.");
    // The row is counted from 0 and names the entry of the list handed to the save.
    EXPECT_EQ(o.row, 0);
    EXPECT_EQ(deposits(), "2008/02|P1|1|1|2008/03/14|300000|0|0");

    // a deposit of an earlier date made meanwhile changes what is left to apply too
    auto again = finance::fnKnitRowsOf(c, listing(c));
    ASSERT_TRUE(other.ExecuteSql("INSERT INTO MK_INCOME_WS (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, INCOME_DATE, INCOME_MONEY, "
                                 "INCOME_TAX) VALUES ('2008/02', 'P1', '0001', 1, 2, '1', '2008/03/01', 1, 0)"));
    // Round 2 still has no deposit on 03/14. What changed is the amount left to apply, 100000 at
    // the listing and 99999 now, so the comparison must cover more than the date's own row.
    again[1].money = "9";
    EXPECT_EQ(knit(c, again).kind, DepositOutcome::Refused);
}

// The notes of a stored deposit another workstation saved after this one listed it: a save of the
// row's amount is refused, the other's note kept; listed again, it saves over it.
TEST_F(DepositSave, ANoteSavedMeanwhileOnAnotherWorkstationRefusesTheSaveAndStays)
{
    const auto c = conditions(DepositKind::KnitFee);
    const struct {
        const char* name;
        // Changes the one field the case is about. A lambda without captures converts to this
        // plain function pointer.
        void (*type)(finance::KnitDepositRow&);
        const char* column;
    } cases[] = {
        {"the note", [](finance::KnitDepositRow& r) { r.note = "theirs"; }, "NOTE"},
        {"the claim's note", [](finance::KnitDepositRow& r) { r.claimNote = "theirs"; }, "CLAIM_NOTE"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_TRUE(exec("DELETE FROM MK_INCOME_WS"));
        auto first = finance::fnKnitRowsOf(c, listing(c));
        first.resize(1);
        first[0].money = "300000";
        // The deposit has to exist before both sides list it, so that each later save is an update
        // of a stored row.
        ASSERT_EQ(knit(c, first).kind, DepositOutcome::Done);
        auto mine = finance::fnKnitRowsOf(c, listing(c));
        mine.resize(1);
        {
            db::DbSession other(shell().openWorkstation());
            QString error;
            auto theirs = finance::fnKnitRowsOf(c, *finance::fnDepositListing(other, c, &error));
            theirs.resize(1);
            // The other's amounts stay as listed, 300000. A check that compared amounts alone
            // would let the next save through and put the old note back.
            k.type(theirs[0]);
            ASSERT_EQ(knit(c, theirs, &other).kind, DepositOutcome::Done);
        }
        const QString note = QString("SELECT %1, INCOME_MONEY FROM MK_INCOME_WS").arg(k.column);
        mine[0].money = "700000";
        const DepositOutcome o = knit(c, mine);
        EXPECT_EQ(o.kind, DepositOutcome::Refused);
        EXPECT_EQ(o.text, "다른 사용자가 변경하였습니다. 다시 조회하십시오.");
        EXPECT_EQ(one(note), "theirs|300000");
        // The new listing brings in "theirs", so the save that follows writes the note back
        // unchanged beside the new amount.
        mine = finance::fnKnitRowsOf(c, listing(c));
        mine.resize(1);
        mine[0].money = "700000";
        EXPECT_EQ(knit(c, mine).kind, DepositOutcome::Done);
        EXPECT_EQ(one(note), "theirs|700000");
    }
}

// Both invoices have number 7 and the same date; the book alone tells their fees apart. A payment
// matched without it would land on both rows.
TEST_F(DepositSave, TransportFeesPayTheOneFeeOfTheirBook)
{
    for (const char* book : {"0", "1"})
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE, TRUCK_FEE, FEE_GUBUN, TAX_GUBUN) "
                                        "VALUES ('2008/02', '%1', '7', '2008/02/20', 30000, 'Y', 'Y')")
                             .arg(book)));
    // A fee takes its customer from the invoice lines. Without them the listing for customer 0001
    // would not find the two fees.
    for (const char* book : {"0", "1"})
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, STEP, "
                                        "CHULHA_DATE, TOT_ROLLS, TOT_KG) VALUES ('2008/02', '%1', '7', 0, 'P1', '0001', 1, 1, '2008/02/20', 1, 10)")
                             .arg(book)));
    const auto c = conditions(DepositKind::TransportFee);
    auto rows = finance::fnTruckRowsOf(c, listing(c));
    ASSERT_EQ(rows.size(), 2u);
    rows.resize(1);
    rows[0].payAmt = "30000";
    ASSERT_EQ(finance::fnTruckDepositSave(session(), c, c, rows, "TESTER").kind, DepositOutcome::Done);
    // Fee and VAT are paid separately: the VAT was not keyed and stays 0.
    EXPECT_EQ(rows_("0"), "30000|0|2008/03/14|TESTER");
    EXPECT_EQ(rows_("1"), "0|0||");

    rows = finance::fnTruckRowsOf(c, listing(c));
    rows.resize(1);
    // Unlike a knitting deposit the row is not deleted at 0, since it is also the bill. The
    // payment date is emptied and the user of the change stays on it.
    rows[0].payAmt = rows[0].payVat = "0";
    ASSERT_EQ(finance::fnTruckDepositSave(session(), c, c, rows, "TESTER").kind, DepositOutcome::Done);
    EXPECT_EQ(rows_("0"), "0|0||TESTER") << "a payment cancelled";

    rows = finance::fnTruckRowsOf(c, listing(c));
    // The second fee is unpaid, so its row goes with the invoice, after the listing was taken.
    ASSERT_TRUE(exec("DELETE FROM MK_CHULHA_MAIN WHERE BOOK_NO = '1'"));
    rows[0].payAmt = "1";
    rows[1].payVat = "3000";
    const DepositOutcome o = finance::fnTruckDepositSave(session(), c, c, rows, "TESTER");
    EXPECT_EQ(o.kind, DepositOutcome::Refused) << "the fee is gone";
    // Row 0 is good and row 1 finds no fee to pay. The refusal names row 1, and the 1 dong keyed
    // into row 0 must not stay either.
    EXPECT_EQ(o.row, 1);
    EXPECT_EQ(rows_("0"), "0|0||TESTER");
}

TEST_F(DepositSave, AFeePaidMeanwhileOnAnotherWorkstationRefusesTheSave)
{
    ASSERT_TRUE(receipt("R1", "2008/02/05", "100000"));
    const auto c = conditions(DepositKind::TransportFee);
    auto mine = finance::fnTruckRowsOf(c, listing(c));
    db::DbSession other(shell().openWorkstation());
    QString error;
    auto theirs = finance::fnTruckRowsOf(c, *finance::fnDepositListing(other, c, &error));
    theirs[0].payAmt = "100000";
    ASSERT_EQ(finance::fnTruckDepositSave(other, c, c, theirs, "OTHER").kind, DepositOutcome::Done);
    // This listing still shows nothing paid, while the other workstation has stored 100000. Saving
    // would overwrite a payment the clerk has not seen.
    mine[0].payAmt = "50000";
    EXPECT_EQ(finance::fnTruckDepositSave(session(), c, c, mine, "TESTER").kind, DepositOutcome::Refused);
    EXPECT_EQ(one("SELECT PAY_AMT, UP_SCODE FROM MK_TRUCK_ASK"), "100000|OTHER");
}

TEST_F(DepositSave, StockMoneyInsertUpdateAndDelete)
{
    const auto c = conditions(DepositKind::StockMoney);
    auto rows = finance::fnStockRowsOf(c, listing(c));
    ASSERT_EQ(rows.size(), 1u);
    const auto stored = [&] { return one("SELECT INCOME_DATE, INCOME_MONEY, INCOME_TAX, INS_SCODE, UP_SCODE FROM MK_INCOME_JAEGO"); };
    rows[0].money = rows[0].tax = "0";
    ASSERT_EQ(finance::fnStockDepositSave(session(), c, c, rows, "TESTER").kind, DepositOutcome::Done);
    EXPECT_EQ(stored(), "") << "a new all-zero row writes nothing";
    // The same rows can be used again without a new listing, because the save before wrote nothing
    // and they still match the table.
    rows[0].money = "100";
    rows[0].tax = "10";
    ASSERT_EQ(finance::fnStockDepositSave(session(), c, c, rows, "TESTER").kind, DepositOutcome::Done);
    EXPECT_EQ(stored(), "2008/03/14|100|10|TESTER|");
    rows = finance::fnStockRowsOf(c, listing(c));
    // Money of 100 remains, so this is an update and not a delete; both amounts have to be 0 for
    // the row to go. The insert's user stays, the second user goes into UP_SCODE.
    rows[0].tax = "0";
    ASSERT_EQ(finance::fnStockDepositSave(session(), c, c, rows, "CLERK").kind, DepositOutcome::Done);
    EXPECT_EQ(stored(), "2008/03/14|100|0|TESTER|CLERK");
    // Kept from the listing with 100 and 10, this copy is older than the update above and the
    // delete below.
    const auto stale = rows;
    rows = finance::fnStockRowsOf(c, listing(c));
    rows[0].money = "0";
    ASSERT_EQ(finance::fnStockDepositSave(session(), c, c, rows, "TESTER").kind, DepositOutcome::Done);
    EXPECT_EQ(stored(), "");
    // The refusal also means that the save does not quietly insert the deleted deposit again.
    EXPECT_EQ(finance::fnStockDepositSave(session(), c, c, stale, "TESTER").kind, DepositOutcome::Refused) << "listed before the delete";
}

} // namespace

namespace {

using namespace financetest;
using finance::DepositKind;
using finance::DepositOutcome;

class DepositSaveTexts : public DepositTest {
public:
    DepositSaveTexts() : DepositTest(true) {}
};

// A stored deposit the writer cannot read as a number fails the save in the clerk's words alone:
// no table name reaches the box. (Only a file database stores text in the column.)
TEST_F(DepositSaveTexts, AStoredAmountThatIsNoNumberFailsWithoutATableName)
{
    // The garbled row depends on a column that accepts 'x' for a number, so on a server the test
    // could not be set up.
    if (gobjConnHolder->Connection()->isServer()) GTEST_SKIP() << "the server's numeric column takes no text";
    struct Case {
        const char* what;
        DepositKind kind;
        const char* garbled;
        // lists the item and keys 5 into its first row; the save of those rows is returned
        std::function<std::function<DepositOutcome()>(const finance::DepositConditions&)> listed;
    };
    const Case cases[] = {
        {"knitting fee", DepositKind::KnitFee,
         "INSERT INTO MK_INCOME_WS (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, INCOME_DATE, INCOME_MONEY, INCOME_TAX) "
         "SELECT YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, '2008/03/01', 'x', 0 FROM MK_INCOME_WS",
         [&](const finance::DepositConditions& c) {
             auto rows = finance::fnKnitRowsOf(c, listing(c));
             rows.resize(1);
             rows[0].money = "5";
             // The rows are captured by value, because the local list is gone by the time the
             // returned function runs.
             return [this, c, rows] { return finance::fnKnitDepositSave(session(), c, c, rows, "TESTER"); };
         }},
        {"stock money", DepositKind::StockMoney,
         "INSERT INTO MK_INCOME_JAEGO (YYYYMM, PO_NO, COM_CODE, WS_SERL, INCOME_DATE, INCOME_MONEY, INCOME_TAX) "
         "SELECT YYYYMM, PO_NO, COM_CODE, WS_SERL, '2008/03/01', 'x', 0 FROM MK_INCOME_JAEGO",
         [&](const finance::DepositConditions& c) {
             auto rows = finance::fnStockRowsOf(c, listing(c));
             rows[0].money = "5";
             return [this, c, rows] { return finance::fnStockDepositSave(session(), c, c, rows, "TESTER"); };
         }},
    };
    for (const Case& k : cases) {
        const auto c = conditions(k.kind);
        // a deposit stored first, then one of the item's earlier deposits garbled beside it
        ASSERT_EQ(k.listed(c)().kind, DepositOutcome::Done) << k.what;
        const auto again = k.listed(c);
        ASSERT_TRUE(exec(k.garbled)) << k.what;
        const DepositOutcome o = again();
        EXPECT_EQ(o.kind, DepositOutcome::Failed) << k.what;
        // Compared in full, not by its start, so a database message added to the text would fail
        // here.
        EXPECT_EQ(o.text, "입금액 저장중 에러가발생하였습니다.") << k.what;
        EXPECT_EQ(o.row, 0) << k.what;
    }
}

} // namespace

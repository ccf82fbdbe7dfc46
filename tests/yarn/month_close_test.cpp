// A closed month keeps its boxes: every writer of the yarn store that changes stock on a date
// refuses when the settlement month of that date is closed for a customer it books, names the
// date and customer, and leaves every ledger as it was. The same writes go through once the month
// is open again.
#include <functional>

#include "yarn/conversions/cart_move_store.h"
#include "yarn/conversions/conversion_store.h"
#include "yarn/floor_returns/floor_return.h"
#include "yarn/floor_returns/floor_return_correction.h"
#include "yarn/issues/issue_correction.h"
#include "yarn/issues/issue_save.h"
#include "yarn/receipts/receipt_modify.h"
#include "yarn/returns/return_correction.h"
#include "yarn/returns/return_save.h"
#include "yarn/stock/stocktaking.h"
#include "yarn/subcontract/subcon_correction.h"
#include "yarn/subcontract/subcon_rereceipt_save.h"
#include "yarn/subcontract/subcon_ship_save.h"
#include "yarn/yarn_fixture.h"

namespace {

// The day of the conversions, issues and returns below. The receipt itself is dated 2026/12/01, so
// the receipt correction case counts on both dates falling in the same settlement month of
// customer 0101.
const QString kDay = "2026/12/10";
const QString kClosingPoA = "2612000001", kClosingPoB = "2612000002", kClosingPoC = "2612000003", kClosingPoOwn = "2612000009";
// The conversion and cart saves take their date and user from this stamp, so it is the stamp's
// date that their closing test has to look at.
const yarn::Stamp kClosingStamp{kDay, "TESTER"};

using yarntest::box;

// What a writer answered, whatever its outcome type.
struct Answer {
    bool ok;
    // The text is what the cases check. The title is printed beside it when a check fails, to show
    // which message came instead.
    QString title, text;
};
// One overload per outcome type, so that writers with different results fit the same table of
// cases. The types differ in small ways: ok is a member here but a function on the receipt
// outcome, and the message is called text or message.
Answer of(const yarn::Outcome& o) { return {o.ok, o.title, o.text}; }
Answer of(const yarn::SubconOutcome& o) { return {o.ok, o.title, o.message}; }
Answer of(const yarn::ReceiptModifyOutcome& o) { return {o.ok(), o.title, o.text}; }
Answer of(const yarn::CountSaveResult& o) { return {o.ok, o.title, o.message}; }

// Customer 0101 (style A, B and C) received boxes 1-8 on 1 December into A-01; the mill's own
// account 0001 has style "own". Before the month closes, box 3 went from A to B (a customer
// conversion), box 5 to the mill's own style (an internal one) and box 6 to block B-02.
class MonthClose : public yarntest::YarnDb {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since exec and session are used right after it. All three
        // preparing saves must run while no month is closed: they leave the converted and moved
        // boxes that the modify and cancel cases work on.
        YarnDb::SetUp();
        QStringList s = {
            "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE) VALUES ('01', 'A-01')",
            "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE) VALUES ('01', 'B-02')",
            "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME) VALUES ('0007', '7')",
            "INSERT INTO TSL15 (CODE, SNAME) VALUES ('0101', 'AAA')",
            "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('2612000100', '2026/12/01', '" + kClosingPoA
                + "', '0101')",
            "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG, BOX_SUM) "
            "VALUES ('2612000100', '2026/12/01', '10001', 1, 'L-77', '01', 'A-01', 181.44, 8)",
            // A floor return of one box, for its correction and delete.
            "INSERT INTO MK_JANSA (PAPER_NO, IPGO_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES ('FR0001', '" + kDay
                + "', '" + kClosingPoA + "', '0101', 1, 1, '0007')",
        };
        // Eight boxes of 22.68 kg make the 181.44 kg and BOX_SUM 8 of the receipt line above.
        // Change the weight or the number of boxes in both places.
        for (int n = 1; n <= 8; ++n) s << receipt(box(n), "2026/12/01", "22.68", "A-01", kClosingPoA);
        for (const QString& sql : s) ASSERT_TRUE(exec(sql)) << lastError << "\n" << sql;
        // The preparing saves use boxes 3, 5 and 6. The cases that save something new take others:
        // box 1 for the issue, 2 for the customer conversion, 4 for the internal one and 7 for the
        // cart move. Keep them apart, or a refusal could come from a box already moved instead of
        // from the closed month.
        ASSERT_TRUE(yarn::fnCustomerConvSave(*session, kClosingStamp, to(kClosingPoB), {listed(3)}).ok);
        ASSERT_TRUE(yarn::fnInternalConvSave(*session, kClosingStamp, to(kClosingPoOwn, "0001"), {listed(5)}).ok);
        ASSERT_TRUE(yarn::fnCartMoveSave(*session, kClosingStamp, "01", "B-02", {box(6)}).ok);
    }

    // A box together with the booking it is listed under, that is style A of customer 0101. It
    // suits boxes that have not been converted, which is why the modify and cancel cases name box,
    // day and current style instead.
    static yarn::ListedBox listed(int n) { return {box(n), {"0101", kClosingPoA, "10001", "1", ""}}; }
    // By default the target belongs to customer 0101, as the box does, which is what a customer
    // conversion needs. The internal conversions pass 0001 to reach the mill's own account.
    static yarn::ConvTarget to(const QString& po, const QString& com = "0101")
    {
        return {{com, po, "10001", "2", ""}, "ST-" + po, "", ""};
    }

    void close(const QString& customer, const QString& date = kDay)
    {
        // The month is worked out by the database function from the customer's own terms, not cut
        // from the date, so the row hits the month that belongs to that customer and day. A failed
        // insert ends this helper but not the test, which then goes on to its write.
        ASSERT_TRUE(exec(QString("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) SELECT DBO.MAGAM_YYYYMM('%1', '%2'), '%2', 'Y'")
                             .arg(date, customer)))
            << lastError;
    }

    // Every ledger the writers touch, row by row.
    QStringList ledgers()
    {
        // The table of closed months is left out on purpose of the comparison: a snapshot taken
        // before a month is closed can then be compared with one taken after.
        QStringList out;
        // The table's name goes in ahead of its rows, so a row that turns up in another table
        // makes a difference. Whole rows are read, which shows a changed value as well as an added
        // or deleted row, and the sort keeps two snapshots comparable.
        for (const char* table : {"MK_BLOCKSTATUS", "MK_IPGO_LOG", "MK_CHULGO_LOG", "MK_YARN_IPHA_MAIN", "MK_YARN_IPHA",
                                  "MK_SYARN_CONV", "MK_SCONVERSION_LOG", "MK_BLOCK_CONV", "MK_INPUT_PAPER", "MK_YI_CONTENT",
                                  "MK_JANSA", "MK_JANSA_CONTENT", "MK_BANSONG", "MK_BANSONG_SUB", "MK_F2MOVE", "MK_F2MOVE_SUB",
                                  "MK_REAL_YARN"})
            out << table << rows(QString("SELECT * FROM %1 ORDER BY 1, 2, 3").arg(table));
        return out;
    }
};

// Two passes over one table of cases. The first closes a month, tries the write, compares the
// answer and the ledgers, and opens the month again. The second repeats six of the writes with
// nothing closed, which shows that the closed month was what stopped them and not faulty input.
TEST_F(MonthClose, EveryStockWriterRefusesAClosedMonth)
{
    const QString yarnCode = "10001", lot = "L-77", mill = "0201", spinner = "0301", brand = "효성";
    // Builds a new input at each call, because the issue is written twice in this test, once
    // refused and once accepted, and both runs must start from the same values.
    const auto issueInput = [&] {
        yarn::IssueInput in{.date = kDay, .paperTyped = "1", .user = "TESTER",
                            .order = {"0007", "ST-A", "0101", kClosingPoA, "1", "1", "", ""}};
        // Box 1 still lies in A-01 under style A, where the set-up received it, so the issue can
        // go through once the month is open.
        in.groups.push_back({"0101", kClosingPoA, yarnCode, lot, mill, brand, "01", "A-01", spinner, {box(1)}});
        return in;
    };
    const auto floorReturn = [&] {
        // The line refers to an issue paper that the set-up above does not write. The closing
        // refusal must therefore begin the answer whatever else the save might find wrong with the
        // line, and the case is not among those repeated with the month open.
        yarn::ReturnLine l{.yiPaperNo = "1210000001", .outDate = kDay, .yarnCode = yarnCode, .ipgoCom = mill, .passCom = spinner,
                           .brand = brand, .lotNo = lot, .cgCode = "01", .blCode = "A-01", .box = "1", .kg = "20"};
        return std::vector<yarn::ReturnLine>{l};
    };
    // Style, customer, worksheet, machine and day are those of the stored paper FR0001.
    const yarn::FloorReturnHeader floorHeader{.date = kDay, .poNo = kClosingPoA, .comCode = "0101", .wsSerl = "1", .nameNo = "1",
                                              .machCode = "0007"};
    // Shared by the two subcontract corrections. Each case copies it and sets the stored count, 1
    // for the shipment and -1 for the re-receipt, with 0 as the new count.
    const yarn::SubconCorrectionRow subconRow{.state = "U", .cancel = true, .comCode = "0101", .yarnCode = yarnCode, .lotNo = lot,
                                              .cgCode = "01", .blCode = "A-01", .ipgoCom = mill, .paperNo = "000001",
                                              .moveDate = kDay, .poNo = kClosingPoA, .boxKg = "22.68"};
    // The customer code is filled in per case: closing.arg("0001") gives a text that starts with
    // "2026/12/10 0001:". The date is fixed here and has to stay equal to kDay.
    const QString closing = "2026/12/10 %1: 정산 마감된 자료 입니다. ";
    // The subcontract corrections word their refusal differently: it gives no date and names the
    // customer by the short name AAA, which comes from the TSL15 row of the set-up.
    const QString subconClosing = "(AAA)거래처별 정산확정이 완료되어 수정(또는 취소)할 수 없습니다.";

    const struct {
        const char* writer;
        // An internal conversion books two customers, the box's and the target's. The same save of
        // box 4 therefore appears twice, closed once for 0101 and once for 0001, and the refusal
        // must name the one that is closed.
        const char* closedFor; // the customer whose month is closed
        QString refusal;       // how the refusal begins
        // The lambdas hold references to the locals above and run later, in the loops at the end
        // of the test, so those locals must stay in this scope.
        std::function<Answer()> write;
    } cases[] = {
        {"KNTI0222 receipt correction", "0101", "2026/12/01 0101: 정산 마감된 자료 입니다. ", [&] {
             // The refusal names the receipt's date, 2026/12/01, although the month is closed by
             // way of 2026/12/10. This correction raises the count from 7 to 8 and leaves the
             // kilograms per box alone.
             return of(yarn::fnReceiptModifySave(
                 *session,
                 {{.comCode = "0101", .poNo = kClosingPoA, .yarnCode = yarnCode, .wsSerl = "1", .lotNo = lot, .brand = brand, .cgCode = "01",
                   .blCode = "A-01", .ipgoCom = mill, .iphaNo = "2612000100", .ipgoDate = "2026/12/01", .sunyum = "N",
                   .passCom = spinner, .oldCnt = "7", .newCnt = "8", .oldKg = "22.68", .newKg = "22.68"}},
                 "TESTER"));
         }},
        {"KNTI0211 issue", "0101", closing.arg("0101"), [&] {
             yarn::IssueInput in = issueInput();
             return of(yarn::fnIssueSave(*session, in));
         }},
        {"KNTI0221 issue correction", "0101", closing.arg("0101"), [&] {
             // Machine and box equal the stored ones, so the cancel mark is the one change asked
             // for.
             return of(yarn::fnSaveIssueEdits(*session,
                                              {{.paperNo = "1210000001", .outDate = kDay, .comCode = "0101", .poNo = kClosingPoA,
                                                .wsSerl = "1", .yarnCode = yarnCode, .lotNo = lot, .cgCode = "01", .blCode = "A-01",
                                                .storedMachine = "0007", .storedBox = "1", .machine = "0007", .box = "1",
                                                .cancel = true}},
                                              "TESTER"));
         }},
        {"KNTI0218 floor return", "0101", closing.arg("0101"), [&] {
             QString paper;
             // The paper number comes back through the last argument. It is of no interest here,
             // since the save is to be refused.
             return of(yarn::fnSaveFloorReturn(*session, floorHeader, floorReturn(), false, kDay, "TESTER", &paper));
         }},
        {"KNTI0218 floor return delete", "0101", closing.arg("0101"),
         [&] { return of(yarn::fnDeleteFloorReturn(*session, "FR0001", kDay)); }},
        {"KNTI0234 floor return correction", "0101", closing.arg("0101"), [&] {
             yarn::FloorReturnEdit e{.comCode = "0101", .poNo = kClosingPoA, .yarnCode = yarnCode, .machCode = "0007", .lotNo = lot,
                                     .brand = brand, .cgCode = "01", .blCode = "A-01", .ipgoCom = mill, .paperNo = "FR0001",
                                     .date = kDay, .boxKg = "20", .wsSerl = "1", .outCnt = 1, .cancel = true};
             return of(yarn::fnSaveFloorReturnEdits(*session, {e}));
         }},
        {"KNTI0208 supplier return", "0101", closing.arg("0101"), [&] {
             const yarn::ReturnHeader h{.paperNo = "1", .date = kDay, .comCode = "0101", .poNo = kClosingPoA, .styleNo = "ST-A",
                                        .bansongCom = mill};
             return of(yarn::fnReturnSave(*session, h, {{yarnCode, "1", mill, spinner, brand, lot, "01", "A-01", 22.68, 4, "1"}},
                                          "TESTER"));
         }},
        {"KNTI0235 supplier return correction", "0101", closing.arg("0101"), [&] {
             // The stored return is given with minus signs, -1 box and -22.68 kg, unlike the
             // supplier return above, which is entered with positive figures.
             const yarn::ReturnChange c{.comCode = "0101", .poNo = kClosingPoA, .wsSerl = "1", .yarnCode = yarnCode, .lotNo = lot,
                                        .cgCode = "01", .blCode = "A-01", .ipgoCom = mill, .passCom = spinner, .paperNo = "000001",
                                        .date = kDay, .boxKg = 22.68, .oldCnt = -1, .oldKg = -22.68, .newCnt = "0", .cancel = true};
             return of(yarn::fnReturnCorrectionSave(*session, {c}, "TESTER"));
         }},
        {"KNTI0209 subcontract shipment", "0101", closing.arg("0101"), [&] {
             yarn::ShipmentInput in{.paperNo = "1", .moveDate = kDay, .poNo = kClosingPoA, .comCode = "0101", .wsSerl = "1",
                                    .nameNo = "1", .subCom = "0501", .truckFee = "0", .user = "TESTER"};
             in.rows.push_back({yarnCode, mill, brand, lot, "01", "A-01", "22.68", "1", "", spinner});
             return of(yarn::fnShipmentSave(*session, in));
         }},
        {"KNTI0223 subcontract re-receipt", "0101", closing.arg("0101"), [&] {
             yarn::RereceiptInput in{.date = kDay, .truckFee = "0",
                                     .source = {lot, kDay, "000001", "0101", yarnCode, mill, brand, "N", spinner, "1", kClosingPoA},
                                     .rows = {{"I", "01", "A-01", "1", "22.68", "", ""}}, .user = "TESTER"};
             return of(yarn::fnRereceiptSave(*session, in));
         }},
        {"KNTI0232 subcontract shipment correction", "0101", subconClosing, [&] {
             yarn::SubconCorrectionRow r = subconRow;
             r.outCnt = "1";
             r.newCnt = "0";
             // The shipment and the re-receipt correction are two objects of the same class, got
             // from shipment() and rereceipt(), so both run through the same save call.
             return of(yarn::SubconCorrection::shipment().save(*session, {r}, "TESTER"));
         }},
        {"KNTI0233 re-receipt correction", "0101", subconClosing, [&] {
             yarn::SubconCorrectionRow r = subconRow;
             r.outCnt = "-1";
             r.newCnt = "0";
             return of(yarn::SubconCorrection::rereceipt().save(*session, {r}, "TESTER"));
         }},
        {"KNTI0215 customer conversion", "0101", closing.arg("0101"),
         [&] { return of(yarn::fnCustomerConvSave(*session, kClosingStamp, to(kClosingPoB), {listed(2)})); }},
        {"KNTI0215_1 customer conversion modify", "0101", closing.arg("0101"),
         [&] { return of(yarn::fnCustomerConvModify(*session, kClosingStamp, to(kClosingPoC), {{box(3), kDay, kClosingPoB}})); }},
        {"KNTI0215_1 customer conversion cancel", "0101", closing.arg("0101"),
         [&] { return of(yarn::fnCustomerConvCancel(*session, {{box(3), kDay, kClosingPoB}})); }},
        {"KNTI0214 internal conversion, the box's customer", "0101", closing.arg("0101"),
         [&] { return of(yarn::fnInternalConvSave(*session, kClosingStamp, to(kClosingPoOwn, "0001"), {listed(4)})); }},
        {"KNTI0214 internal conversion, the target's customer", "0001", closing.arg("0001"),
         [&] { return of(yarn::fnInternalConvSave(*session, kClosingStamp, to(kClosingPoOwn, "0001"), {listed(4)})); }},
        {"KNTI0214_1 internal conversion modify", "0101", closing.arg("0101"),
         [&] { return of(yarn::fnInternalConvModify(*session, kClosingStamp, to(kClosingPoB), {{box(5), kDay, kClosingPoOwn}})); }},
        {"KNTI0214_1 internal conversion cancel", "0001", closing.arg("0001"),
         [&] { return of(yarn::fnInternalConvCancel(*session, {{box(5), kDay, kClosingPoOwn}})); }},
        {"KNTI0216 cart move", "0101", closing.arg("0101"),
         [&] { return of(yarn::fnCartMoveSave(*session, kClosingStamp, "01", "B-02", {box(7)})); }},
        {"KNTI0216_1 cart move cancel", "0101", closing.arg("0101"),
         [&] { return of(yarn::fnCartMoveCancel(*session, {{box(6), kDay}})); }},
        {"KNTI0236 stocktaking", "0101", closing.arg("0101"), [&] {
             // Three boxes of 22.68 kg are 68.04 kg, so count and weight agree.
             const yarn::CountRow row{.comCode = "0101", .poNo = kClosingPoA, .wsSerl = "1", .yarnCode = yarnCode, .makeCom = spinner,
                                      .lotNo = lot, .brand = brand, .cgCode = "01", .blCode = "A-01", .boxes = "3",
                                      .kg = "68.04", .state = "I"};
             return of(yarn::fnSaveCounts(*session, kDay, {row}, "TESTER"));
         }},
    };
    // Taken once, after the set-up. Each refused write is compared with this same state, so a
    // change that slips through one case also fails the cases after it.
    const QStringList before = ledgers();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writer);
        close(c.closedFor);
        const Answer a = c.write();
        EXPECT_FALSE(a.ok);
        // Compares the beginning, so a writer may add more after the date, customer and reason.
        EXPECT_TRUE(a.text.startsWith(c.refusal)) << a.title << ": " << a.text;
        EXPECT_EQ(ledgers(), before);
        // Opens the month before the next case, which must meet no closed customer but its own. If
        // the delete fails the test stops, because the leftover row would decide the later
        // answers.
        ASSERT_TRUE(exec("DELETE FROM MK_MAGAM_JUNG"));
    }
    // Open again, the writes the stock allows go through.
    for (const char* writer : {"KNTI0222 receipt correction", "KNTI0211 issue", "KNTI0215 customer conversion",
                               "KNTI0214_1 internal conversion cancel", "KNTI0216 cart move", "KNTI0236 stocktaking"})
        for (const auto& c : cases)
            if (QLatin1String(c.writer) == QLatin1String(writer)) {
                // The case is found by its name, so a name changed in the table has to be changed
                // in the list above too, or that write is not repeated.
                SCOPED_TRACE(c.writer);
                const Answer a = c.write();
                // These writes are not undone in between: each meets the stock as the previous
                // ones left it, in the order of the list of names.
                EXPECT_TRUE(a.ok) << a.title << ": " << a.text;
            }
    // Shows that the snapshot does notice a successful write. Without this, a ledgers() that read
    // nothing would let the comparisons of the first loop pass.
    EXPECT_NE(ledgers(), before);
}

} // namespace

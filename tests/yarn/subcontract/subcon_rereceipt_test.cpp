// The re-receipt save: new lines, raising, lowering, re-weighing and zeroing a line of the day,
// the same-day netting into the shipment's own line, and what it refuses; after each save the
// lines equal their boxes and every box is in stock or away, never both.
#include "subcon_fixture.h"
#include "yarn/subcontract/subcon_rereceipt_save.h"
#include "number_refusal.h"

namespace {

using yarntest::box;
using yarntest::SubconDb;

// Sends seven of ten boxes to the subcontractor in SetUp, then saves re-receipts against that one
// shipment and reads the results back from the tables. The input goes through input() and save();
// line() shows a day's line, back() the boxes taken back, and expectConsistent() compares lines
// with boxes. A re-receipt line holds negative boxes and kilograms. Most expected figures rest on
// seven boxes away and three in stock, so a change to SetUp reaches nearly every test below.
class RereceiptSave : public SubconDb {
protected:
    void SetUp() override
    {
        SubconDb::SetUp();
        // Boxes 1-3 from A-01 and 7-10 from A-02 go to the subcontractor on 2026/12/05.
        auto in = shipment("123", {row("A-01", "22.68", "3"), row("A-02", "22.68", "4")});
        // Differs from the name input() gives the re-receipt, so a test can tell whose header a
        // row of MK_F2MOVE carries.
        in.truckMan = "김운송";
        const auto out = yarn::fnShipmentSave(*session, in);
        ASSERT_TRUE(out.ok) << out.message;
    }
    // The source is fixed to shipment 000123 of 2026/12/05, the one SetUp writes; callers vary
    // only the date and the rows. In a row, the fourth and fifth values are the boxes and weight
    // wanted, the sixth and seventh those the line had when it was loaded, empty for an added row.
    // Rows loaded from the list can add two more values, the place they were loaded from.
    static yarn::RereceiptInput input(const QString& date, std::vector<yarn::RereceiptRow> rows)
    {
        yarn::RereceiptInput in;
        in.date = date;
        in.truckMan = "박반입";
        in.truckFee = "30,000";
        in.feeGubun = "N";
        in.subProdNo = "S-77";
        in.source = {"L-77", "2026/12/05", "000123", "0101", "10001", "0201", "효성", "N", "0301", "1", "2612000001"};
        in.rows = std::move(rows);
        in.user = "TESTER";
        return in;
    }
    yarn::SubconOutcome save(const QString& date, std::vector<yarn::RereceiptRow> rows)
    {
        auto in = input(date, std::move(rows));
        return yarn::fnRereceiptSave(*session, in);
    }
    // The kind 5 rows: barcode, block and weight, in barcode order.
    QStringList back()
    {
        return rows("SELECT BARCODE, BL_CODE, BOX_KG FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '5' ORDER BY BARCODE");
    }
    // Reads one line by date and block as "kind|boxes|kilograms", such as "I|-4|-98" for four
    // boxes of 24.5 taken back.
    QString line(const QString& date, const QString& block)
    {
        return one(QString("SELECT GUBUN, BOX_CNT, YARN_KG FROM MK_F2MOVE_SUB WHERE MOVE_DATE = '%1' AND BL_CODE = '%2'")
                       .arg(date, block));
    }
};

// Three days after the shipment, so a re-receipt of this date gets a line of kind "I" instead of
// netting into the shipment's line of kind "O".
const QString D = "2026/12/08";

TEST_F(RereceiptSave, NewLineTakesTheLatestBoxesAway)
{
    ASSERT_TRUE(save(D, {{"I", "01", "B-01", "4", "24.5", "", ""}}).ok);
    // 4 x 24.5 = 98, stored negative. The boxes come from the end of what is away, 7 to 10 of
    // A-02, and take the block and weight typed here in place of their shipped 22.68.
    EXPECT_EQ(line(D, "B-01"), "I|-4|-98");
    EXPECT_EQ(back(), QStringList({box(7) + "|B-01|24.5", box(8) + "|B-01|24.5", box(9) + "|B-01|24.5", box(10) + "|B-01|24.5"}));
    // Customer, subcontractor and order come from the source, while the freight "30,000" is stored
    // as the number 30000.
    EXPECT_EQ(one("SELECT PO_NO, COM_CODE, SUB_COM, TRUCK_MAN, TRUCK_FEE, SUB_PROD_NO, FEE_GUBUN, BIGO FROM MK_F2MOVE "
                  "WHERE MOVE_DATE = '2026/12/08'"),
              "2612000001|0101|0901|박반입|30000|S-77|N|");
    EXPECT_EQ(one("SELECT TRUCK_MAN FROM MK_F2MOVE WHERE MOVE_DATE = '2026/12/05'"), "김운송");
    EXPECT_EQ(one("SELECT YARN_KG, BL_CODE FROM MK_BLOCKSTATUS WHERE BARCODE = '" + box(10) + "'"), "24.5|B-01");
    expectConsistent();
}

// A line of the day raised box by box keeps its kilograms to the hundredth, as the boxes weigh them.
TEST_F(RereceiptSave, ALineRaisedKeepsItsKilogramsToTheHundredth)
{
    ASSERT_TRUE(save(D, {{"I", "01", "B-01", "1", "22.68", "", ""}}).ok);
    // Each pass raises the saved line by one box, giving the count before it as the loaded one: 1
    // to 2, then 2 to 3.
    for (const char* boxes : {"2", "3"}) {
        const QString old = QString::number(QString(boxes).toInt() - 1);
        const auto out = save(D, {{"", "01", "B-01", boxes, "22.68", old, "22.68"}});
        ASSERT_TRUE(out.ok) << boxes << out.message;
    }
    // The kilograms are compared inside the query, so the stored number itself must be 3 x 22.68 =
    // 68.04; a sum rounded to 68 on the way would count 0 lines.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_F2MOVE_SUB WHERE BL_CODE = 'B-01' AND BOX_CNT = -3 AND YARN_KG = -68.04"), "1");
    expectConsistent();
}

TEST_F(RereceiptSave, ChangesOfTheDaysLine)
{
    struct Case {
        const char* name;
        yarn::RereceiptRow change;
        const char* line;
        QStringList back;
    };
    // Each change starts from four boxes, 7 to 10, at 24.5. Raising to 6 goes on downwards to
    // boxes 3 and 2; lowering to 3 gives up the latest, box 10. A new weight reaches the boxes
    // already taken back too, so 6 at 24 makes 144. Zero keeps the line at 0|0 but leaves none of
    // its boxes.
    const std::vector<Case> cases = {
        {"raise", {"", "01", "B-01", "6", "24.5", "4", "24.5"}, "I|-6|-147",
         {box(3) + "|B-01|24.5", box(7) + "|B-01|24.5", box(8) + "|B-01|24.5", box(9) + "|B-01|24.5", box(10) + "|B-01|24.5",
          box(2) + "|B-01|24.5"}},
        {"lower", {"", "01", "B-01", "3", "24.5", "4", "24.5"}, "I|-3|-73.5",
         {box(7) + "|B-01|24.5", box(8) + "|B-01|24.5", box(9) + "|B-01|24.5"}},
        {"re-weigh", {"", "01", "B-01", "4", "24", "4", "24.5"}, "I|-4|-96",
         {box(7) + "|B-01|24", box(8) + "|B-01|24", box(9) + "|B-01|24", box(10) + "|B-01|24"}},
        {"count and weight together", {"", "01", "B-01", "6", "24", "4", "24.5"}, "I|-6|-144",
         {box(2) + "|B-01|24", box(3) + "|B-01|24", box(7) + "|B-01|24", box(8) + "|B-01|24", box(9) + "|B-01|24",
          box(10) + "|B-01|24"}},
        {"to zero", {"", "01", "B-01", "0", "24.5", "4", "24.5"}, "I|0|0", {}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(save(D, {{"I", "01", "B-01", "4", "24.5", "", ""}}).ok) << c.name;
        const auto out = save(D, {c.change});
        ASSERT_TRUE(out.ok) << c.name << out.message;
        EXPECT_EQ(line(D, "B-01"), QString(c.line)) << c.name;
        QStringList expected = c.back;
        // back() answers in barcode order, and the raise case lists its boxes in another order.
        expected.sort();
        EXPECT_EQ(back(), expected) << c.name;
        expectConsistent();
        // Takes the re-receipt out again so that the next case finds all seven boxes away. The
        // header's date is D written out; the two have to change together.
        ASSERT_TRUE(exec("DELETE FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '5'; DELETE FROM MK_F2MOVE_SUB WHERE GUBUN = 'I'; "
                         "DELETE FROM MK_F2MOVE WHERE MOVE_DATE = '2026/12/08'"))
            << lastError;
    }
}

TEST_F(RereceiptSave, SameDayIntoTheBlockLeftNetsIntoTheShipmentLine)
{
    // A-02 left with 4 boxes and 90.72 kg. The rows bring back 2 x 22.68 + 22 = 67.36 kg in 3
    // boxes, which leaves 1 box and 23.36 kg on the shipment's line.
    ASSERT_TRUE(save("2026/12/05", {{"I", "01", "A-02", "2", "22.68", "", ""}, {"I", "", "", "1", "22", "", ""}}).ok);
    // Both rows land in A-02 (the second took the block from the first): no line of kind "I".
    EXPECT_EQ(line("2026/12/05", "A-02"), "O|1|23.36");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_F2MOVE_SUB WHERE GUBUN = 'I'"), "0");
    // Shipment and re-receipt of one day share a single header, which now carries the values typed
    // for the re-receipt.
    EXPECT_EQ(one("SELECT COUNT(*), MAX(TRUCK_MAN), MAX(SUB_PROD_NO) FROM MK_F2MOVE"), "1|박반입|S-77");
    expectConsistent();
}

TEST_F(RereceiptSave, RefusalsLeaveNothing)
{
    struct Case {
        const char* name;
        std::vector<yarn::RereceiptRow> rows;
        const char* title;
    };
    // Seven boxes are away. In the second case each row alone would fit, but 5 + 3 = 8 does not,
    // so rows are counted together and the first must not stay behind. A row without a block at
    // the top has none above to take. The last case names a loaded line that was never saved on
    // this date.
    const std::vector<Case> cases = {
        {"more than is away", {{"I", "01", "B-01", "8", "24.5", "", ""}}, "출고정보부족"},
        {"second row beyond what is away", {{"I", "01", "B-01", "5", "24.5", "", ""}, {"I", "01", "B-02", "3", "24", "", ""}},
         "출고정보부족"},
        {"first added row without a block", {{"I", "", "", "1", "24.5", "", ""}, {"I", "01", "B-01", "1", "24.5", "", ""}},
         "BLOCK 누락"},
        {"nothing typed", {{"I", "", "", "", "", "", ""}}, "자료없음"},
        {"boxes not whole", {{"I", "01", "B-01", "1.5", "24.5", "", ""}}, "입력값 확인"},
        {"boxes negative", {{"I", "01", "B-01", "-1", "24.5", "", ""}}, "입력값 확인"},
        {"weight not a number", {{"I", "01", "B-01", "1", "kg", "", ""}}, "입력값 확인"},
        {"a loaded line gone meanwhile", {{"", "01", "B-01", "1", "24.5", "3", "24.5"}}, "저장에러"},
    };
    for (const Case& c : cases) {
        const auto out = save(D, c.rows);
        EXPECT_FALSE(out.ok) << c.name;
        EXPECT_EQ(out.title, QString(c.title)) << c.name << " " << out.message;
        // The one header is the shipment's own, and the three boxes in stock are those SetUp never
        // sent.
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_F2MOVE"), "1") << c.name;
        EXPECT_EQ(back(), QStringList()) << c.name;
        EXPECT_EQ(inStock(), "3") << c.name;
    }
    auto in = input(D, {{"I", "01", "B-01", "1", "24.5", "", ""}});
    // Without the paper number the source names no shipment, and the save refuses though its row
    // is valid.
    in.source.paperNo = "";
    EXPECT_EQ(yarn::fnRereceiptSave(*session, in).title, "원사 정보 누락");
}

// The save's own refusals, whole, in the work language.
TEST_F(RereceiptSave, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    const struct {
        const char* what;
        std::vector<yarn::RereceiptRow> rows;
        const char *title, *korean, *vietnamese;
    } cases[] = {
        {"more than is away", {{"I", "01", "B-01", "8", "24.5", "", ""}}, "출고정보부족",
         "반입가능한 출고정보가 모자랍니다. \r\n반입 가능 7 BOX, 입력 8 BOX",
         "Không đủ thông tin xuất để nhập lại. \r\nCó thể nhập lại 7 BOX, đã nhập 8 BOX"},
        {"boxes not whole", {{"I", "01", "B-01", "1.5", "24.5", "", ""}}, "입력값 확인", "BOX 수는 0 이상의 정수로 입력하십시오: 1.5",
         "Hãy nhập số BOX là số nguyên từ 0 trở lên: 1.5"},
        {"a weight no number", {{"I", "01", "B-01", "1", "kg", "", ""}}, "입력값 확인", "중량이 숫자가 아닙니다: kg",
         "Trọng lượng không phải là số: kg"},
        {"a weight below 0", {{"I", "01", "B-01", "1", "-24.5", "", ""}}, "입력값 확인", "중량은 0 이상의 숫자로 입력하십시오: -24.5",
         "Hãy nhập trọng lượng là số từ 0 trở lên: -24.5"},
        {"a loaded line moved to another block", {{"", "01", "B-02", "1", "24.5", "1", "24.5", "01", "B-01"}}, "입력값 확인",
         "반입된 BLOCK은 바꿀 수 없습니다. 외주원사 반입 수정.취소 등록에서 취소한 뒤 다시 반입하십시오: B-01",
         "Không thể đổi BLOCK đã nhập lại. Hãy hủy ở màn hình điều chỉnh, hủy bỏ soi gia công tái nhập rồi nhập lại: B-01"},
    };
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& text) {
            // The save runs anew inside the callback, so its message is made in the language being
            // tested. The title is compared with the same Korean text each time; only the message
            // changes.
            const auto out = save(D, c.rows);
            EXPECT_EQ(out.title, QString::fromUtf8(c.title));
            EXPECT_EQ(out.message, QString::fromUtf8(text));
        });
    EXPECT_EQ(back(), QStringList());
    EXPECT_EQ(inStock(), "3");
}

TEST_F(RereceiptSave, AddedRowsTakeTheBlockFromAbove)

{
    // The first row is a loaded line, yet it supplies the block. The third row gets B-01 although
    // the row directly above it came without one as well.
    std::vector<yarn::RereceiptRow> rows = {
        {"", "01", "B-01", "1", "1", "1", "1"}, {"I", "", "", "", "", "", ""}, {"I", "", "", "", "", "", ""}, {"", "", "", "", "", "", ""}};
    yarn::sbRereceiptFillDown(rows);
    EXPECT_EQ(rows[2].blCode, "B-01");
    EXPECT_EQ(rows[3].blCode, ""); // not an added row
}

TEST_F(RereceiptSave, LoweringRefusesABoxIssuedAgain)
{
    ASSERT_TRUE(save(D, {{"I", "01", "B-01", "2", "24.5", "", ""}}).ok);
    // Box 10 is the latest of the two taken back, so lowering from 2 to 1 would have to send it
    // away again, but it has since been issued from stock. The save refuses, names the box and
    // leaves the line at two boxes.
    ASSERT_TRUE(exec(outMove(box(10), "0", "ISSUE-1", "2026/12/09"))) << lastError;
    const auto out = save(D, {{"", "01", "B-01", "1", "24.5", "2", "24.5"}});
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.message.contains(box(10))) << out.message;
    EXPECT_EQ(line(D, "B-01"), "I|-2|-49");
}

} // namespace

namespace {

// A re-receipt loaded from the list and saved under another date is a re-receipt of that date:
// its lines are written as typed lines of the new date, taking boxes still away, while the
// re-receipt loaded stays as it was.
TEST_F(RereceiptSave, ALoadedReReceiptSavedUnderAnotherDateIsANewOne)
{
    const QString later = "2026/12/09";
    struct Case {
        const char* name;
        yarn::RereceiptRow row; // as loaded from the re-receipt of D, then typed over
        bool ok;
        const char* line; // the line of the later date (its title when refused)
        int back;         // kind 5 rows in all afterwards
    };
    // Two of the seven boxes are already back on D, so five are still away. The loaded count is
    // not subtracted: 2 typed over 2 takes two further boxes, 4 in all, and a changed block is
    // accepted here. Asking for 6 exceeds the five left and is refused, leaving the first 2.
    const std::vector<Case> cases = {
        {"the same block", {"", "01", "B-01", "2", "24.5", "2", "24.5", "01", "B-01"}, true, "I|-2|-49", 4},
        {"another block", {"", "01", "B-02", "1", "24", "2", "24.5", "01", "B-01"}, true, "I|-1|-24", 3},
        {"more than is still away", {"", "01", "B-01", "6", "24.5", "2", "24.5", "01", "B-01"}, false, "출고정보부족", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(save(D, {{"I", "01", "B-01", "2", "24.5", "", ""}}).ok);
        auto in = input(later, {c.row});
        // Both dates tell the save that the row was loaded from D, while the input's own date is
        // the later one.
        in.source.rowDate = D;
        in.linesDate = D;
        const auto out = yarn::fnRereceiptSave(*session, in);
        EXPECT_EQ(out.ok, c.ok) << out.title << " " << out.message;
        if (c.ok) {
            EXPECT_EQ(line(later, c.row.blCode), QString(c.line));
            EXPECT_EQ(one("SELECT COUNT(*) FROM MK_F2MOVE WHERE MOVE_DATE = '" + later + "'"), "1");
        } else {
            EXPECT_EQ(out.title, QString(c.line));
            EXPECT_EQ(one("SELECT COUNT(*) FROM MK_F2MOVE_SUB WHERE MOVE_DATE = '" + later + "'"), "0");
        }
        // Holds whether the save was accepted or refused: the loaded re-receipt keeps its two
        // boxes and 49 kg.
        EXPECT_EQ(line(D, "B-01"), "I|-2|-49");
        EXPECT_EQ(back().size(), c.back);
        expectConsistent();
        // Clears the headers of both D and the later date; only the shipment's own stays for the
        // next case.
        ASSERT_TRUE(exec("DELETE FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '5'; DELETE FROM MK_F2MOVE_SUB WHERE GUBUN = 'I'; "
                         "DELETE FROM MK_F2MOVE WHERE MOVE_DATE <> '2026/12/05'"))
            << lastError;
    }
}

} // namespace

// The corrections of shipments and re-receipts: lowering, raising within and beyond the stock,
// cancelling, two weights on one line, a closed month and a line changed meanwhile; each save
// commits whole or leaves everything as it was.
#include "subcon_fixture.h"
#include "number_refusal.h"
#include "yarn/subcontract/subcon_correction.h"
#include "yarn/subcontract/subcon_rereceipt_save.h"

namespace {

using yarn::SubconCorrection;
using yarn::SubconCorrectionRow;
using yarntest::box;
using yarntest::SubconDb;

class Correction : public SubconDb {
protected:
    void SetUp() override
    {
        SubconDb::SetUp();
        // Boxes 1-3 from A-01 and 7-10 from A-02 go away on 2026/12/05; 4 (22.68) and 5, 6 (20.00) stay in A-01.
        const auto out = ship(shipment("123", {row("A-01", "22.68", "3"), row("A-02", "22.68", "4")}));
        ASSERT_TRUE(out.ok) << out.message;
    }
    static SubconCorrectionRow shipRow(const QString& block, const QString& kg, const QString& out, const QString& now,
                                       bool cancel = false, const QString& date = "2026/12/05", const QString& paper = "000123")
    {
        return {"U", cancel, "0101", "10001", "L-77", "01", block, "0201", paper, date, "2612000001", kg, out, now};
    }
    yarn::SubconOutcome correct(const SubconCorrection& kind, std::vector<SubconCorrectionRow> rows)
    {
        return kind.save(*session, rows, "FIXER");
    }
    QString lines() { return rows("SELECT GUBUN, BL_CODE, BOX_CNT, YARN_KG FROM MK_F2MOVE_SUB ORDER BY GUBUN, BL_CODE, MOVE_DATE").join(" "); }
    QString shippedBoxes()
    {
        return rows("SELECT BARCODE FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '1' ORDER BY BARCODE").replaceInStrings("20261201001-", "").join(",");
    }
};

TEST_F(Correction, ShipmentLinesChangeWithTheirBoxes)
{
    struct Case {
        const char* name;
        std::vector<SubconCorrectionRow> rows;
        const char* title; // "" when it commits
        const char* lines;
        const char* shipped;
    };
    const std::vector<Case> cases = {
        {"lower gives back the latest", {shipRow("A-01", "22.68", "3", "1")}, "", "O|A-01|1|22.68 O|A-02|4|90.72", "0001,0007,0008,0009,0010"},
        {"raise within stock", {shipRow("A-01", "22.68", "3", "4")}, "", "O|A-01|4|90.72 O|A-02|4|90.72",
         "0001,0002,0003,0004,0007,0008,0009,0010"},
        {"raise beyond stock", {shipRow("A-01", "22.68", "3", "5")}, "재고누락", "O|A-01|3|68.04 O|A-02|4|90.72",
         "0001,0002,0003,0007,0008,0009,0010"},
        {"cancel", {shipRow("A-01", "22.68", "3", "3", true)}, "", "O|A-02|4|90.72", "0007,0008,0009,0010"},
        {"a later row changed meanwhile rolls back the first",
         {shipRow("A-02", "22.68", "4", "2"), shipRow("A-01", "22.68", "5", "0")}, "저장에러", "O|A-01|3|68.04 O|A-02|4|90.72",
         "0001,0002,0003,0007,0008,0009,0010"},
        {"a row with no change is not written", {{"", false, "0101", "10001", "L-77", "01", "A-01", "0201", "000123", "2026/12/05",
                                                  "2612000001", "22.68", "3", "0"}},
         "확인", "O|A-01|3|68.04 O|A-02|4|90.72", "0001,0002,0003,0007,0008,0009,0010"},
    };
    for (const Case& c : cases) {
        const auto out = correct(SubconCorrection::shipment(), c.rows);
        EXPECT_EQ(out.ok, QString(c.title).isEmpty()) << c.name << " " << out.message;
        EXPECT_EQ(out.title, QString(c.title)) << c.name;
        EXPECT_EQ(lines(), QString(c.lines)) << c.name;
        EXPECT_EQ(shippedBoxes(), QString(c.shipped)) << c.name;
        expectConsistent();
        // Back to the fixture's shipment.
        ASSERT_TRUE(exec("DELETE FROM MK_CHULGO_LOG; DELETE FROM MK_F2MOVE_SUB; DELETE FROM MK_F2MOVE")) << lastError;
        ASSERT_TRUE(ship(shipment("123", {row("A-01", "22.68", "3"), row("A-02", "22.68", "4")})).ok);
    }
}

// A raise the stock cannot hold keeps the screen's sentence as it stands in either work language;
// only the counts under it, the program's own line, follow the work language.
TEST_F(Correction, ARaiseBeyondTheStockKeepsItsSentenceInEitherLanguage)
{
    numbertest::sbInEachWorkLanguage("raise beyond stock", QString("재고 1 BOX, 추가 2 BOX"), QString("Tồn 1 BOX, thêm 2 BOX"),
                                     [&](const QString& counts) {
                                         const auto out = correct(SubconCorrection::shipment(), {shipRow("A-01", "22.68", "3", "5")});
                                         EXPECT_EQ(out.title, "재고누락");
                                         EXPECT_EQ(out.message, "수정하려는 원사 재고가 부족합니다. 저장되지 않았습니다. \r\n" + counts);
                                     });
    EXPECT_EQ(lines(), "O|A-01|3|68.04 O|A-02|4|90.72");
}

TEST_F(Correction, RaisedBoxesAreWrittenAsTheEntryWritesThem)
{
    ASSERT_TRUE(correct(SubconCorrection::shipment(), {shipRow("A-01", "22.68", "3", "4")}).ok);
    EXPECT_EQ(one("SELECT WS_SERL, IPGO_WS_SERL, CHULGO_DATE, INS_SCODE FROM MK_CHULGO_LOG WHERE BARCODE = '" + box(4) + "'"),
              "1|2|2026/12/05|FIXER");
    EXPECT_EQ(one("SELECT UP_SCODE FROM MK_F2MOVE_SUB WHERE BL_CODE = 'A-01'"), "FIXER");
}

TEST_F(Correction, TwoWeightsOnOneLine)
{
    ASSERT_TRUE(ship(shipment("123", {row("A-01", "20.00", "2")})).ok);
    EXPECT_EQ(lines(), "O|A-01|5|108.04 O|A-02|4|90.72");
    ASSERT_TRUE(correct(SubconCorrection::shipment(), {shipRow("A-01", "20.00", "2", "2", true)}).ok);
    EXPECT_EQ(lines(), "O|A-01|3|68.04 O|A-02|4|90.72");
    ASSERT_TRUE(correct(SubconCorrection::shipment(), {shipRow("A-01", "22.68", "3", "1")}).ok);
    EXPECT_EQ(lines(), "O|A-01|1|22.68 O|A-02|4|90.72");
    expectConsistent();
}

TEST_F(Correction, CancellingEveryLineRemovesTheHeaderUnlessReReceiptLinesShareIt)
{
    const std::vector<SubconCorrectionRow> all{shipRow("A-01", "22.68", "3", "3", true), shipRow("A-02", "22.68", "4", "4", true)};
    ASSERT_TRUE(correct(SubconCorrection::shipment(), {all[0]}).ok);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_F2MOVE"), "1");
    ASSERT_TRUE(correct(SubconCorrection::shipment(), {all[1]}).ok);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_F2MOVE"), "0");
    expectConsistent();

    // Again, with a same-day re-receipt into another block under the shipment's header.
    ASSERT_TRUE(ship(shipment("123", {row("A-01", "22.68", "3"), row("A-02", "22.68", "4")})).ok);
    yarn::RereceiptInput back;
    back.date = "2026/12/05";
    back.source = {"L-77", "2026/12/05", "000123", "0101", "10001", "0201", "효성", "N", "0301", "1", "2612000001"};
    back.rows = {{"I", "01", "B-01", "1", "22.68", "", ""}};
    back.user = "TESTER";
    ASSERT_TRUE(yarn::fnRereceiptSave(*session, back).ok);
    // The box that came back (10) is the re-receipt's: the shipment's cancel takes the three still away.
    ASSERT_TRUE(correct(SubconCorrection::shipment(), {all[0], shipRow("A-02", "22.68", "3", "3", true)}).ok);
    EXPECT_EQ(lines(), "I|B-01|-1|-22.68 O|A-02|1|22.68");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_F2MOVE"), "1");
}

TEST_F(Correction, AClosedMonthRefusesNamingTheCustomer)
{
    // Shipped while November was still open; the settlement closed it since.
    ASSERT_TRUE(exec("UPDATE MK_MAGAM_JUNG SET GUBN = 'N'"));
    ASSERT_TRUE(ship(shipment("9", {row("A-01", "20.00", "1")}, "2026/11/28")).ok);
    ASSERT_TRUE(exec("UPDATE MK_MAGAM_JUNG SET GUBN = 'y '"));
    const auto out = correct(SubconCorrection::shipment(),
                             {shipRow("A-01", "22.68", "3", "2"), shipRow("A-01", "20.00", "1", "0", false, "2026/11/28", "000009")});
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.title, "저장에러");
    EXPECT_TRUE(out.message.startsWith("(한빛섬유)거래처별 정산확정이 완료되어")) << out.message;
    EXPECT_EQ(lines(), "O|A-01|1|20 O|A-01|3|68.04 O|A-02|4|90.72");
}

TEST_F(Correction, AClosedMonthNamesTheCustomerAsStored)
{
    // The short name loses its trailing blanks only: a name stored with a leading blank reads so.
    ASSERT_TRUE(exec("UPDATE TSL15 SET SNAME = N' 한빛섬유  ' WHERE CODE = '0101'"));
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2026/12', '0101', 'Y')"));
    const auto out = correct(SubconCorrection::shipment(), {shipRow("A-01", "22.68", "3", "2")});
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.message.startsWith("( 한빛섬유)거래처별 정산확정이 완료되어")) << out.message;
}

TEST_F(Correction, ReReceiptsOnlyGoDown)
{
    yarn::RereceiptInput back;
    back.date = "2026/12/08";
    back.source = {"L-77", "2026/12/05", "000123", "0101", "10001", "0201", "효성", "N", "0301", "1", "2612000001"};
    back.rows = {{"I", "01", "B-01", "4", "24.5", "", ""}};
    back.user = "TESTER";
    ASSERT_TRUE(yarn::fnRereceiptSave(*session, back).ok);
    const auto rr = [](const QString& now, bool cancel = false) {
        return SubconCorrectionRow{"U", cancel, "0101", "10001", "L-77", "01", "B-01", "0201", "000123", "2026/12/08",
                                   "2612000001", "24.5", "-4", now};
    };
    EXPECT_EQ(correct(SubconCorrection::rereceipt(), {rr("-5")}).message,
              "기존 반입량 이상으로 수정할 수 없습니다. 자료가 저장되지 않았습니다. ");
    EXPECT_EQ(correct(SubconCorrection::rereceipt(), {rr("2")}).title, "입력값 확인");

    // A box issued again since it came back: three of the four boxes are in stock, so a count the
    // stock cannot hold after the boxes given back is refused by the save's own stock check, and
    // the count kept as it is too; nothing is written either way.
    ASSERT_TRUE(exec(outMove(box(10), "0", "ISSUE-1", "2026/12/09"))) << lastError;
    const QString before = lines(), backBefore = rows("SELECT BARCODE FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '5' ORDER BY BARCODE").join(",");
    for (const char* now : {"-3", "-2", "-4"}) {
        const auto out = correct(SubconCorrection::rereceipt(), {rr(now)});
        EXPECT_EQ(out.title, "재고누락") << now;
        EXPECT_EQ(out.message, "수정하려는 원사 재고가 부족합니다. 저장되지 않았습니다. ") << now;
        EXPECT_EQ(lines(), before) << now;
        EXPECT_EQ(rows("SELECT BARCODE FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '5' ORDER BY BARCODE").join(","), backBefore) << now;
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_BLOCKSTATUS WHERE BL_CODE = 'B-01'"), "3") << now;
    }
    ASSERT_TRUE(exec("DELETE FROM MK_CHULGO_LOG WHERE PAPER_NO = 'ISSUE-1'")) << lastError;

    ASSERT_TRUE(correct(SubconCorrection::rereceipt(), {rr("-1")}).ok);
    EXPECT_EQ(lines(), "I|B-01|-1|-24.5 O|A-01|3|68.04 O|A-02|4|90.72");
    EXPECT_EQ(rows("SELECT BARCODE FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '5'"), QStringList({box(7)}));
    expectConsistent();
    ASSERT_TRUE(correct(SubconCorrection::rereceipt(),
                        {{"", true, "0101", "10001", "L-77", "01", "B-01", "0201", "000123", "2026/12/08", "2612000001", "24.5", "-1", "-1"}})
                    .ok);
    EXPECT_EQ(lines(), "O|A-01|3|68.04 O|A-02|4|90.72");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_F2MOVE WHERE MOVE_DATE = '2026/12/08'"), "0");
    expectConsistent();
}

TEST_F(Correction, ACountOfTheOtherSignIsRefusedInItsOwnWords)
{
    // Boxes back are shown negative and boxes out positive: a whole count of the other sign is
    // refused before the question by the words for it, not as a number that is not whole.
    const auto rr = [](const QString& now) {
        return SubconCorrectionRow{"U", false, "0101", "10001", "L-77", "01", "B-01", "0201", "000123", "2026/12/08",
                                   "2612000001", "24.5", "-4", now};
    };
    struct Case {
        const char* name;
        const SubconCorrection& kind;
        SubconCorrectionRow row;
        const char* message;
    };
    const Case cases[] = {
        {"boxes back above 0", SubconCorrection::rereceipt(), rr("2"), "반입 BOX는 0 이하의 정수로 입력하십시오: 2"},
        {"boxes back not whole", SubconCorrection::rereceipt(), rr("-1.5"), "BOX 수는 정수로, 중량은 숫자로 입력하십시오: -1.5"},
        {"boxes out below 0", SubconCorrection::shipment(), shipRow("A-01", "22.68", "3", "-1"), "출고 BOX는 0 이상의 정수로 입력하십시오: -1"},
    };
    const QString before = lines();
    for (const Case& c : cases) {
        const auto out = correct(c.kind, {c.row});
        EXPECT_EQ(out.title, "입력값 확인") << c.name;
        EXPECT_EQ(out.message, QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(lines(), before) << c.name;
    }
}

} // namespace

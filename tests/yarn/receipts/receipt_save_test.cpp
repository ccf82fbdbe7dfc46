// The receipt save: boxes numbered over the rows with each row's weight, lines that add up, a
// header found by its number and date, refusals that write nothing, a failed box that rolls the
// whole save back; the stock check finds nothing after each save.
#include "number_refusal.h"
#include "yarn/receipts/receipt_entry.h"
#include "yarn/receipts/receipt_grids.h"
#include "yarn/receipts/receipt_save.h"
#include "yarn/stock/stock_check.h"
#include "yarn/yarn_fixture.h"

namespace {

using yarntest::YarnDb;

class ReceiptSave : public YarnDb {
protected:
    void SetUp() override
    {
        YarnDb::SetUp();
        for (const char* block : {"A-01", "A-02", "A-03"})
            ASSERT_TRUE(exec(QString("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', '%1', '%1')").arg(block)))
                << lastError;
    }

    static yarn::ReceiptInput input(const QString& no = "2612000100", const QString& date = "2026/12/01")
    {
        yarn::ReceiptInput in;
        in.header = {.iphaNo = no, .iphaDate = date, .poNo = "2612000001", .comCode = "0101", .smpNo = {},
                     .ipgoCom = "0201", .passCom = "0301", .orderGubun = "R", .workId = "W01", .arrivalTime = "08:10",
                     .leavingTime = "09:00", .startTime = {}, .endTime = {}, .truck = "01", .truckNo = {},
                     .custPaperNo = "DN-1", .truckFee = "150000", .rcpCnt = "1", .feeGubun = "Y", .taxGubun = "N"};
        in.yarn = {.yarnCode = "10001", .wsSerl = "1", .colorName = "", .bodyGubun = "", .brand = "BR", .lotNo = "L-77"};
        in.rows = {{"01", "A-01", "3", "20.5"}, {"01", "A-02", "2", "22"}};
        in.user = "TESTER";
        return in;
    }

    QString count(const QString& table) { return one("SELECT COUNT(*) FROM " + table); }

    void expectStockClean()
    {
        std::vector<yarn::StockFinding> findings;
        QString error;
        ASSERT_TRUE(yarn::fnCheckStock(*session, &findings, &error)) << error;
        for (const yarn::StockFinding& f : findings) ADD_FAILURE() << f.kind << " " << f.key << " " << f.detail;
    }
};

TEST_F(ReceiptSave, NumbersTheBoxesOverTheRowsWithEachRowsWeight)
{
    const yarn::ReceiptOutcome out = yarn::fnIphaSave(*session, input());
    ASSERT_TRUE(out.ok()) << out.text;
    EXPECT_EQ(rows("SELECT BARCODE, BL_CODE, BOX_KG, SMP_YN, SUNYUM FROM MK_IPGO_LOG ORDER BY BARCODE"),
              QStringList({"20261201001-0001|A-01|20.5|R|N", "20261201001-0002|A-01|20.5|R|N", "20261201001-0003|A-01|20.5|R|N",
                           "20261201001-0004|A-02|22|R|N", "20261201001-0005|A-02|22|R|N"}));
    EXPECT_EQ(rows("SELECT BL_CODE, BOX_SUM, YARN_KG, TRANS_YN FROM MK_YARN_IPHA ORDER BY BL_CODE"),
              QStringList({"A-01|3|61.5|N", "A-02|2|44|N"}));
    EXPECT_EQ(one("SELECT PO_NO, COM_CODE, TRUCK_FEE, RCP_CNT, START_TIME FROM MK_YARN_IPHA_MAIN"), "2612000001|0101|150000|1|");
    EXPECT_EQ(count("MK_BLOCKSTATUS"), "5");
    expectStockClean();
}

// Each box tells main work ("R") from sample work ("S") by the receipt's work kind: the first of
// the work kinds is main work, whatever its code, as the receipt screen's work-kind list reads it.
TEST_F(ReceiptSave, EachBoxCarriesTheWorkKindOfItsReceipt)
{
    ASSERT_TRUE(exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '15', '001', 'main'), "
                     "('30', '15', '002', 'sample')"))
        << lastError;
    const struct {
        const char* orderGubun;
        const char* smpYn;
    } cases[] = {{"001", "R"}, {"002", "S"}, {"R", "R"}, {"", "S"}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orderGubun);
        yarn::ReceiptInput in = input(QString("26120001%1").arg(++n, 2, 10, QChar('0')));
        in.header.orderGubun = c.orderGubun;
        in.yarn.lotNo = QString("L-%1").arg(n);
        ASSERT_TRUE(yarn::fnIphaSave(*session, in).ok());
        EXPECT_EQ(rows("SELECT DISTINCT SMP_YN FROM MK_IPGO_LOG WHERE LOT_NO = '" + in.yarn.lotNo + "'"), QStringList({c.smpYn}));
    }
}

TEST_F(ReceiptSave, AnExistingLineAddsUpUnderANewPrefix)
{
    ASSERT_TRUE(yarn::fnIphaSave(*session, input()).ok());
    yarn::ReceiptInput more = input();
    more.rows = {{"01", "A-02", "4", "22"}, {"01", "A-03", "1", "19.99"}};
    more.header.truckFee = "";
    const yarn::ReceiptOutcome out = yarn::fnIphaSave(*session, more);
    ASSERT_TRUE(out.ok()) << out.text;
    EXPECT_EQ(rows("SELECT BL_CODE, BOX_SUM, YARN_KG FROM MK_YARN_IPHA ORDER BY BL_CODE"),
              QStringList({"A-01|3|61.5", "A-02|6|132", "A-03|1|19.99"}));
    EXPECT_EQ(one("SELECT MIN(BARCODE), MAX(BARCODE) FROM MK_IPGO_LOG WHERE BARCODE LIKE '20261201002%'"),
              "20261201002-0001|20261201002-0005");
    EXPECT_EQ(one("SELECT COUNT(*), MAX(TRUCK_FEE), MAX(UP_SCODE) FROM MK_YARN_IPHA_MAIN"), "1|0|TESTER");
    expectStockClean();
}

// Rows the entry fills down from the one above name its block: boxes of two weights in one block
// are one line of both rows' boxes and kilograms, each box with its row's weight.
TEST_F(ReceiptSave, RowsOfOneBlockAddUpToOneLine)
{
    std::vector<yarn::EntryBlockRow> grid = {{"I", "01", "A-01", "A-01", "3", "20"},
                                             {"I", "", "", "", "2", "21"},
                                             {"I", "01", "A-01 ", "A-01", "1", "20"}};
    yarn::ReceiptInput in = input();
    in.rows = yarn::fnNewBlockRows(grid);
    const yarn::ReceiptOutcome out = yarn::fnIphaSave(*session, in);
    ASSERT_TRUE(out.ok()) << out.title.toStdString() << " " << out.text.toStdString();
    EXPECT_EQ(rows("SELECT BL_CODE, BOX_SUM, YARN_KG FROM MK_YARN_IPHA"), QStringList({"A-01|6|122"}));
    EXPECT_EQ(rows("SELECT BOX_KG, COUNT(*) FROM MK_IPGO_LOG GROUP BY BOX_KG ORDER BY BOX_KG"), QStringList({"20|4", "21|2"}));
    expectStockClean();
}

// Boxes added to a stored line leave its kilograms to the hundredth, as the boxes weigh them: a
// reader matching a line by its weight finds the sum typed.
TEST_F(ReceiptSave, ALineAddedToKeepsItsKilogramsToTheHundredth)
{
    yarn::ReceiptInput in = input();
    in.rows = {{"01", "A-01", "1", "22.68"}};
    for (int n = 1; n <= 3; ++n) ASSERT_TRUE(yarn::fnIphaSave(*session, in).ok()) << n;
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN_IPHA WHERE BOX_SUM = 3 AND YARN_KG = 68.04"), "1");
    expectStockClean();
}

// The header's identity is its number and date: the same number on another date is a receipt
// of its own; on the same date it must be the same style and customer.
TEST_F(ReceiptSave, FindsTheHeaderByNumberAndDate)
{
    ASSERT_TRUE(yarn::fnIphaSave(*session, input()).ok());
    const yarn::ReceiptOutcome later = yarn::fnIphaSave(*session, input("2612000100", "2026/12/02"));
    ASSERT_TRUE(later.ok()) << later.text;
    EXPECT_EQ(rows("SELECT IPHA_DATE, COUNT(*) FROM MK_YARN_IPHA GROUP BY IPHA_DATE ORDER BY IPHA_DATE"),
              QStringList({"2026/12/01|2", "2026/12/02|2"}));
    EXPECT_EQ(count("MK_YARN_IPHA_MAIN"), "2");

    // A fee save changes only the header of its number and date.
    yarn::ReceiptHeader fee = input().header;
    fee.truckFee = "99";
    ASSERT_TRUE(yarn::fnTruckFeeSave(*session, fee, "TESTER").ok());
    EXPECT_EQ(rows("SELECT IPHA_DATE, TRUCK_FEE FROM MK_YARN_IPHA_MAIN ORDER BY IPHA_DATE"),
              QStringList({"2026/12/01|99", "2026/12/02|150000"}));

    for (const auto& [po, com] : {std::pair{"2612000002", "0101"}, std::pair{"2612000001", "0102"}}) {
        yarn::ReceiptInput other = input();
        other.header.poNo = po;
        other.header.comCode = com;
        const yarn::ReceiptOutcome out = yarn::fnIphaSave(*session, other);
        EXPECT_EQ(out.title, "저장오류");
        EXPECT_TRUE(out.text.contains("다른 스타일(2612000001) 또는 거래처(0101)")) << out.text;
    }
    EXPECT_EQ(count("MK_IPGO_LOG"), "10");
    expectStockClean();
}

// After a save the screen shows the receipt's lots of the yarn and the lot's boxes in stock.
TEST_F(ReceiptSave, TheSavedLotAndItsBlocks)
{
    yarn::ReceiptInput in = input();
    in.rows.push_back({"01", "A-03", "1", "22"});
    ASSERT_TRUE(yarn::fnIphaSave(*session, in).ok());
    std::vector<yarn::ReceiptLot> lots;
    ASSERT_TRUE(yarn::fnReceiptLots(*session, "2612000100", "2612000001", "0101", "10001", "1", &lots)) << session->ErrorText();
    ASSERT_EQ(lots.size(), 1u);
    EXPECT_EQ(lots[0].lotNo + "|" + lots[0].boxSum + "|" + lots[0].yarnKg, "L-77|6|127.5");
    yarn::ReceiptLotKey key{"2612000100", "2612000001", "0101", "10001", "1", "0201", "L-77", "", "2026/12/01"};
    std::vector<yarn::ReceiptBlock> blocks;
    ASSERT_TRUE(yarn::fnReceiptBlocks(*session, key, &blocks)) << session->ErrorText();
    QStringList shown;
    for (const auto& b : blocks) shown << b.blCode + "|" + b.blName + "|" + b.boxCount + "|" + b.boxKg + "|" + b.sumKg;
    EXPECT_EQ(shown, QStringList({"A-01|A-01|3|20.5|61.5", "A-02|A-02|2|22|44", "A-03|A-03|1|22|22"}));
    key.brand = "OTHER";
    ASSERT_TRUE(yarn::fnReceiptBlocks(*session, key, &blocks));
    EXPECT_TRUE(blocks.empty());
}

TEST_F(ReceiptSave, AFeeSaveWithoutAStoredHeaderSaysSo)
{
    const yarn::ReceiptOutcome out = yarn::fnTruckFeeSave(*session, input().header, "TESTER");
    EXPECT_EQ(out.text, "운송료가 저장되지 않았습니다. 저장된 입고 헤더가 없습니다. 입고를 먼저 저장하십시오. ");
}

// A save over the header reads the stamp it leaves, and the next save over the header goes
// through only while the header still carries it: a fee another workstation saved in between is
// not written over, by the fee save nor by a save of block rows.
TEST_F(ReceiptSave, AHeaderAnotherWorkstationChangedIsNotWrittenOver)
{
    const yarn::ReceiptOutcome first = yarn::fnIphaSave(*session, input());
    ASSERT_TRUE(first.ok()) << first.text;
    ASSERT_FALSE(first.stamp.isEmpty());
    EXPECT_EQ(first.stamp, one("SELECT ISNULL(UP_DATE, INS_DATE) FROM MK_YARN_IPHA_MAIN"));

    // Our own saves, one after the other, each with the stamp the one before gave.
    yarn::ReceiptHeader fee = input().header;
    fee.readStamp = first.stamp;
    fee.truckFee = "99";
    const yarn::ReceiptOutcome ours = yarn::fnTruckFeeSave(*session, fee, "TESTER");
    ASSERT_TRUE(ours.ok()) << ours.text;
    EXPECT_EQ(ours.stamp, one("SELECT ISNULL(UP_DATE, INS_DATE) FROM MK_YARN_IPHA_MAIN"));

    // Another workstation saves the fee: its clock moves the stamp on.
    auto other = openWorkstation();
    db::DbSession s2(other);
    ASSERT_TRUE(s2.ExecuteSql("UPDATE MK_YARN_IPHA_MAIN SET TRUCK_FEE = 777, UP_DATE = '2030-01-01 10:00:00', UP_SCODE = 'OTHER'"))
        << s2.ErrorText();

    const QString changed = "다른 사용자가 입고 헤더를 변경하였습니다. 다시 조회하십시오. ";
    yarn::ReceiptHeader stale = fee;
    stale.readStamp = ours.stamp;
    stale.truckFee = "5";
    yarn::ReceiptInput staleRows = input();
    staleRows.header.readStamp = ours.stamp;
    staleRows.rows = {{"01", "A-03", "1", "20"}};
    const struct {
        const char* what;
        yarn::ReceiptOutcome out;
    } cases[] = {
        {"the fee save", yarn::fnTruckFeeSave(*session, stale, "TESTER")},
        {"a save of block rows", yarn::fnIphaSave(*session, staleRows)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.out.ok()) << c.what;
        EXPECT_TRUE(c.out.text.endsWith(changed)) << c.what << ": " << c.out.text.toStdString();
    }
    EXPECT_EQ(one("SELECT TRUCK_FEE, UP_SCODE FROM MK_YARN_IPHA_MAIN"), "777|OTHER");
    EXPECT_EQ(count("MK_IPGO_LOG"), "5") << "the refused rows wrote no box";

    // Read again, the save goes through.
    stale.readStamp = one("SELECT ISNULL(UP_DATE, INS_DATE) FROM MK_YARN_IPHA_MAIN");
    ASSERT_TRUE(yarn::fnTruckFeeSave(*session, stale, "TESTER").ok());
    EXPECT_EQ(one("SELECT TRUCK_FEE FROM MK_YARN_IPHA_MAIN"), "5");
    expectStockClean();
}

// Every refusal comes before the transaction: nothing is written.
TEST_F(ReceiptSave, RefusesBadInputAndWritesNothing)
{
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2026/11', '0101', 'Y')")) << lastError;
    using Rows = std::vector<yarn::ReceiptBlockRow>;
    struct Case {
        const char* name;
        std::function<void(yarn::ReceiptInput&)> change;
        QString title;
    };
    const auto rows = [](Rows r) { return [r](yarn::ReceiptInput& in) { in.rows = r; }; };
    const std::vector<Case> cases = {
        {"box count empty", rows({{"01", "A-01", "", "20"}}), "박스수 오류"},
        {"box count not a number", rows({{"01", "A-01", "3개", "20"}}), "박스수 오류"},
        {"box count zero", rows({{"01", "A-01", "0", "20"}}), "박스수 오류"},
        {"box count negative", rows({{"01", "A-01", "-2", "20"}}), "박스수 오류"},
        {"box count a fraction", rows({{"01", "A-01", "1.5", "20"}}), "박스수 오류"},
        {"past the box serials", rows({{"01", "A-01", "9000", "20"}, {"01", "A-02", "1000", "20"}}), "박스수 오류"},
        {"weight empty", rows({{"01", "A-01", "3", ""}}), "중량 오류"},
        {"weight not a number", rows({{"01", "A-01", "3", "20kg"}}), "중량 오류"},
        {"weight zero", rows({{"01", "A-01", "3", "0.001"}}), "중량 오류"},
        {"weight negative", rows({{"01", "A-01", "3", "-20"}}), "중량 오류"},
        {"a later row without its block", rows({{"01", "A-01", "3", "20"}, {"01", "", "2", "20"}}), "BLOCK 누락"},
        {"no rows", rows({}), "BLOCK 누락"},
        {"no spinning mill", [](yarn::ReceiptInput& in) { in.header.passCom = " "; }, "방직처 누락"},
        {"a nine-character number", [](yarn::ReceiptInput& in) { in.header.iphaNo = "261200010"; }, "에러"},
        {"a closed month", [](yarn::ReceiptInput& in) { in.header.iphaDate = "2026/11/30"; }, "에러"},
        {"no lot", [](yarn::ReceiptInput& in) { in.yarn.lotNo = ""; }, "LOT_NO 누락"},
        {"fee not a number", [](yarn::ReceiptInput& in) { in.header.truckFee = "abc"; }, "운송료 오류"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        yarn::ReceiptInput in = input();
        c.change(in);
        EXPECT_EQ(yarn::fnIphaSave(*session, in).title, c.title);
    }
    for (const char* table : {"MK_YARN_IPHA_MAIN", "MK_YARN_IPHA", "MK_IPGO_LOG", "MK_BLOCKSTATUS"}) EXPECT_EQ(count(table), "0") << table;
    yarn::ReceiptInput closed = input();
    closed.header.iphaDate = "2026/11/30";
    const yarn::ReceiptOutcome refused = yarn::fnIphaSave(*session, closed);
    EXPECT_EQ(refused.text, "정산 마감된 자료 입니다. ");
    // A closed month is told in a plain OK box, as the screen's own test before the save tells it.
    EXPECT_TRUE(refused.plain);
}

// The save's own refusals, title and whole text, in the work language.
TEST_F(ReceiptSave, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    using Rows = std::vector<yarn::ReceiptBlockRow>;
    const auto rows = [](Rows r) { return [r](yarn::ReceiptInput& in) { in.rows = r; }; };
    struct Case {
        const char* what;
        std::function<void(yarn::ReceiptInput&)> change;
        const char *koreanTitle, *korean, *vietnameseTitle, *vietnamese;
    };
    const std::vector<Case> cases = {
        {"a box count of 0", rows({{"01", "A-01", "3", "20"}, {"01", "A-02", "0", "20"}}), "박스수 오류",
         "박스수는 1 이상의 정수로 입력하십시오.  (2번째 행)", "Lỗi số thùng", "Hãy nhập số thùng là số nguyên từ 1 trở lên.  (dòng 2)"},
        {"a weight of 0", rows({{"01", "A-01", "3", "0.001"}}), "중량 오류", "박스 중량은 0보다 큰 숫자로 입력하십시오.  (1번째 행)",
         "Lỗi trọng lượng", "Hãy nhập trọng lượng thùng là số lớn hơn 0.  (dòng 1)"},
        {"past the box serials", rows({{"01", "A-01", "9000", "20"}, {"01", "A-02", "1000", "20"}}), "박스수 오류",
         "한 묶음의 박스 번호는 9999까지입니다 (1번부터 10000박스).", "Lỗi số thùng",
         "Số thùng của một lô tối đa là 9999 (từ số 1, 10000 thùng)."},
        {"a fee that is no number", [](yarn::ReceiptInput& in) { in.header.truckFee = "abc"; }, "운송료 오류",
         "운송료와 영수증개수는 0 이상의 숫자로 입력하십시오. ", "Lỗi phí vận chuyển",
         "Hãy nhập phí vận chuyển và số biên nhận là số từ 0 trở lên. "},
    };
    for (const Case& c : cases)
        for (const auto& [language, title, text] :
             {std::tuple{"", c.koreanTitle, c.korean}, std::tuple{"1", c.vietnameseTitle, c.vietnamese}}) {
            SCOPED_TRACE(std::string(c.what) + (*language ? " (Vietnamese)" : " (Korean)"));
            numbertest::WorkLanguage work(language);
            yarn::ReceiptInput in = input();
            c.change(in);
            const yarn::ReceiptOutcome out = yarn::fnIphaSave(*session, in);
            EXPECT_EQ(out.title, QString::fromUtf8(title));
            EXPECT_EQ(out.text, QString::fromUtf8(text));
        }
    for (const auto& [language, text] :
         {std::pair{"", "운송료가 저장되지 않았습니다. 저장된 입고 헤더가 없습니다. 입고를 먼저 저장하십시오. "},
          {"1", "Phí vận chuyển chưa được lưu. Chưa có phần đầu phiếu nhập đã lưu. Hãy lưu phiếu nhập trước. "}}) {
        numbertest::WorkLanguage work(language);
        EXPECT_EQ(yarn::fnTruckFeeSave(*session, input().header, "TESTER").text, QString::fromUtf8(text));
    }
    for (const char* table : {"MK_YARN_IPHA_MAIN", "MK_YARN_IPHA", "MK_IPGO_LOG", "MK_BLOCKSTATUS"}) EXPECT_EQ(count(table), "0") << table;
}

// A box whose barcode is taken fails its insert: the header, the lines and the boxes before it

// are all rolled back, and the message says which box and why.
TEST_F(ReceiptSave, ATakenBarcodeRollsEverythingBack)
{
    ASSERT_TRUE(exec("INSERT INTO MK_BLOCKSTATUS_OUT (BARCODE, OUT_LOG, OUT_GUBUN) VALUES ('20261201001-0004', 'O', '1')"))
        << lastError;
    const yarn::ReceiptOutcome out = yarn::fnIphaSave(*session, input());
    EXPECT_EQ(out.title, "저장오류");
    EXPECT_TRUE(out.text.startsWith("자료가 저장되지 않았습니다. 박스 20261201001-0004을(를) 입고하지 못하였습니다: ")) << out.text;
    for (const char* table : {"MK_YARN_IPHA_MAIN", "MK_YARN_IPHA", "MK_IPGO_LOG", "MK_BLOCKSTATUS"}) EXPECT_EQ(count(table), "0") << table;
    // The standard "not saved" ahead of the reason is the work language's.
    numbertest::sbInEachWorkLanguage("a taken barcode", QStringLiteral("자료가 저장되지 않았습니다. "), QStringLiteral("Du lieu chua duoc luu. "),
                                      [&](const QString& notSaved) { EXPECT_TRUE(yarn::fnIphaSave(*session, input()).text.startsWith(notSaved)); });
    ASSERT_TRUE(exec("DELETE FROM MK_BLOCKSTATUS_OUT"));
    expectStockClean();
}

} // namespace

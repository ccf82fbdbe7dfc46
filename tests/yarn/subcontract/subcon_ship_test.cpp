// The shipment save: checks before any statement, the header and lines it writes, the boxes it
// takes (oldest first, the worksheet line first) and a save that rolls back whole.
#include "number_refusal.h"
#include "subcon_fixture.h"

namespace {

using yarntest::box;
using yarntest::SubconDb;

class ShipmentSave : public SubconDb {};

// Numbers typed into the subcontract and return screens, for a two-decimal weight or fee, a
// whole-VND fee and a box count: blank is 0, and nothing is read loosely.
TEST(SubconTypedNumbers, KeepTheColumnsScale)
{
    const struct {
        const char* text;
        std::optional<double> kg;      // BOX_KG, MK_BANSONG.TRUCK_FEE: scale 2
        std::optional<double> fee;     // MK_F2MOVE.TRUCK_FEE: scale 0
        std::optional<long long> boxes;
    } cases[] = {
        {"1e3", std::nullopt, std::nullopt, std::nullopt},
        {"20,5", std::nullopt, std::nullopt, std::nullopt},
        {"1.234", std::nullopt, std::nullopt, std::nullopt},
        {"22.68", 22.68, std::nullopt, std::nullopt},
        {" 12 ", 12.0, 12.0, 12},
        {"1,234.50", 1234.5, std::nullopt, std::nullopt},
        {"1,234", 1234.0, 1234.0, 1234},
        {"", 0.0, 0.0, 0},
        {"-2", -2.0, -2.0, std::nullopt},
    };
    for (const auto& c : cases) {
        const QString t = QString::fromLatin1(c.text);
        EXPECT_EQ(yarn::fnTypedAmount(t, 2), c.kg) << c.text;
        EXPECT_EQ(yarn::fnTypedAmount(t, 0), c.fee) << c.text;
        EXPECT_EQ(yarn::fnTypedBoxCount(t), c.boxes) << c.text;
    }
}

TEST_F(ShipmentSave, RefusesBadInputBeforeAnyStatement)
{
    struct Case {
        const char* name;
        std::function<void(yarn::ShipmentInput&)> change;
        const char* title;
    };
    const std::vector<Case> cases = {
        {"paper number empty", [](auto& in) { in.paperNo = " "; }, "송장번호 누락"},
        {"paper number of 7 characters", [](auto& in) { in.paperNo = "1234567"; }, "송장번호 오류"},
        {"boxes not whole", [](auto& in) { in.rows[0].boxes = "1.5"; }, "입력값 확인"},
        {"boxes negative", [](auto& in) { in.rows[0].boxes = "-2"; }, "입력값 확인"},
        {"boxes not a number", [](auto& in) { in.rows[0].boxes = "two"; }, "입력값 확인"},
        {"weight not a number", [](auto& in) { in.rows[0].boxKg = "22,6x"; }, "입력값 확인"},
        {"fee not a number", [](auto& in) { in.truckFee = "abc"; }, "입력값 확인"},
        {"boxes as an exponent", [](auto& in) { in.rows[0].boxes = "1e1"; }, "입력값 확인"},
        {"weight with a comma for the point", [](auto& in) { in.rows[0].boxKg = "22,68"; }, "입력값 확인"},
        {"weight with three decimals", [](auto& in) { in.rows[0].boxKg = "22.681"; }, "입력값 확인"},
        {"fee with decimals the whole-VND column cannot keep", [](auto& in) { in.truckFee = "5000.5"; }, "입력값 확인"},
        {"no style", [](auto& in) { in.poNo = ""; }, "스타일번호 누락"},
        {"no customer", [](auto& in) { in.comCode = ""; }, "거래처 누락"},
        {"no combination", [](auto& in) { in.nameNo = ""; }, "콤보 누락"},
        {"no subcontractor", [](auto& in) { in.subCom = ""; }, "외주처 누락"},
    };
    for (const Case& c : cases) {
        auto in = shipment("123", {row("A-01", "22.68", "2")});
        c.change(in);
        const auto out = yarn::fnShipmentSave(*session, in);
        EXPECT_FALSE(out.ok) << c.name;
        EXPECT_EQ(out.title, QString(c.title)) << c.name;
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_F2MOVE"), "0");
    EXPECT_EQ(inStock(), "10");
}

// The invoice number box shows the padded number once the save has padded it, also when a later
// check refuses; a refusal before that (a row's count, the number itself) leaves it as typed.
TEST_F(ShipmentSave, TheInvoiceNumberIsPaddedOnlyOnceItsChecksPassed)
{
    struct Case {
        const char* name;
        const char* typed;
        std::function<void(yarn::ShipmentInput&)> change;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"number of 7 characters", " 1234567 ", [](auto&) {}, " 1234567 "},
        {"boxes not whole", " 12 ", [](auto& in) { in.rows[0].boxes = "1.5"; }, " 12 "},
        {"no style", " 12 ", [](auto& in) { in.poNo = ""; }, "000012"},
    };
    for (const Case& c : cases) {
        auto in = shipment(c.typed, {row("A-01", "22.68", "2")});
        c.change(in);
        EXPECT_FALSE(yarn::fnShipmentSave(*session, in).ok) << c.name;
        EXPECT_EQ(in.paperNo, QString(c.shown)) << c.name;
    }
}

// The save's own refusals, whole, in the work language.
TEST_F(ShipmentSave, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    struct Case {
        const char* what;
        yarn::ShipmentInput in;
        const char *title, *korean, *vietnamese;
    };
    const auto with = [this](std::function<void(yarn::ShipmentInput&)> change) {
        auto in = shipment("123", {row("A-01", "22.68", "2")});
        change(in);
        return in;
    };
    const std::vector<Case> cases = {
        {"boxes not whole", with([](auto& in) { in.rows[0].boxes = "1.5"; }), "입력값 확인",
         "출고 BOX 수는 0 이상의 정수로 입력하십시오: 1.5", "Hãy nhập số BOX xuất là số nguyên từ 0 trở lên: 1.5"},
        {"a weight no number", with([](auto& in) { in.rows[0].boxKg = "22,6x"; }), "입력값 확인",
         "BOX 중량이 숫자가 아닙니다: 22,6x", "Trọng lượng BOX không phải là số: 22,6x"},
        {"a fee not whole", with([](auto& in) { in.truckFee = "5000.5"; }), "입력값 확인", "운송료는 정수로 입력하십시오: 5000.5",
         "Hãy nhập phí vận chuyển là số nguyên: 5000.5"},
        {"too little stock", shipment("123", {row("A-02", "22.68", "5")}), "저장실패",
         "저장중 에러가발생하여 저장되지 않았습니다. \r\n재고가 부족합니다: 10001 LOT L-77 01-A-02 22.68kg 재고 4 BOX, 출고 5 BOX",
         "저장중 에러가발생하여 저장되지 않았습니다. \r\nKhông đủ tồn kho: 10001 LOT L-77 01-A-02 22.68kg tồn 4 BOX, xuất 5 BOX"},
    };
    for (const Case& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& text) {
            yarn::ShipmentInput in = c.in;
            const auto out = yarn::fnShipmentSave(*session, in);
            EXPECT_EQ(out.title, QString::fromUtf8(c.title));

            EXPECT_EQ(out.message, QString::fromUtf8(text));
        });
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_F2MOVE"), "0");
    EXPECT_EQ(inStock(), "10");
}

TEST_F(ShipmentSave, NothingToShipEndsQuietly)

{
    const auto out = ship(shipment("123", {row("A-01", "22.68", "0"), row("A-02", "22.68", "")}));
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.message, "");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_F2MOVE"), "0");
}

TEST_F(ShipmentSave, WritesHeaderLinesAndOneOutRowPerBoxOldestFirst)
{
    auto in = shipment("123", {row("A-01", "22.68", "2"), row("A-02", "22.68", "3")});
    in.truckMan = "O'Neil";
    ASSERT_TRUE(yarn::fnShipmentSave(*session, in).ok);
    EXPECT_EQ(in.paperNo, "000123");
    EXPECT_EQ(one("SELECT PAPER_NO, MOVE_DATE, SUB_COM, TRUCK_MAN, TRUCK_FEE, GOT_NAME, FEE_GUBUN FROM MK_F2MOVE"),
              "000123|2026/12/05|0901|O'Neil|150000||Y");
    EXPECT_EQ(rows("SELECT BL_CODE, BOX_CNT, YARN_KG, GUBUN, SUNYUM, BRAND, IPGO_COM FROM MK_F2MOVE_SUB ORDER BY BL_CODE"),
              QStringList({"A-01|2|45.36|O|N|효성|0201", "A-02|3|68.04|O|N|효성|0201"}));
    EXPECT_EQ(rows("SELECT BARCODE, WS_SERL, IPGO_WS_SERL FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '1' ORDER BY BARCODE"),
              QStringList({box(1) + "|1|1", box(2) + "|1|1", box(7) + "|1|1", box(8) + "|1|1", box(9) + "|1|1"}));
    expectConsistent();
}

TEST_F(ShipmentSave, HeaderBoxesAreWrittenWithoutTheirSurroundingBlanks)
{
    // Every header box goes in as the clerk sees it, the hidden sample keys too: the out-log rows
    // carry the sample number the sample's own readers look the boxes up by.
    auto in = shipment("123", {row("A-01", "22.68", "1")});
    in.truckMan = " O'Neil ";
    in.smpNo = " SM26.0001.01.001-0001.001.1.001 ";
    in.bodyGubun = " 1 ";
    ASSERT_TRUE(yarn::fnShipmentSave(*session, in).ok);
    EXPECT_EQ(one("SELECT TRUCK_MAN, SMP_NO, BODY_GUBUN FROM MK_F2MOVE"), "O'Neil|SM26.0001.01.001-0001.001.1.001|1");
    EXPECT_EQ(one("SELECT SMP_NO, BODY_GUBUN FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '1'"), "SM26.0001.01.001-0001.001.1.001|1");
}

TEST_F(ShipmentSave, LettersArePaddedLikeDigits)
{
    auto in = shipment("AB1", {row("A-01", "22.68", "1")});
    ASSERT_TRUE(yarn::fnShipmentSave(*session, in).ok);
    EXPECT_EQ(one("SELECT PAPER_NO FROM MK_F2MOVE"), "000AB1");
}

TEST_F(ShipmentSave, TooLittleStockLeavesNothing)
{
    // The first row fits, the second asks for five of four boxes.
    const auto out = ship(shipment("123", {row("A-01", "22.68", "2"), row("A-02", "22.68", "5")}));
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.title, "저장실패");
    EXPECT_TRUE(out.message.contains("재고 4 BOX")) << out.message;
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_F2MOVE"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_F2MOVE_SUB"), "0");
    EXPECT_EQ(inStock(), "10");
}

TEST_F(ShipmentSave, SameNumberAndDateAddsToTheDocument)
{
    ASSERT_TRUE(ship(shipment("123", {row("A-01", "22.68", "1")})).ok);
    auto second = shipment("000123", {row("A-01", "22.68", "2"), row("A-02", "22.68", "1")});
    second.truckFee = "99";
    second.feeGubun = "N";
    ASSERT_TRUE(ship(second).ok);
    EXPECT_EQ(one("SELECT COUNT(*), MAX(TRUCK_FEE), MAX(FEE_GUBUN) FROM MK_F2MOVE"), "1|99|N");
    EXPECT_EQ(rows("SELECT BL_CODE, BOX_CNT, YARN_KG FROM MK_F2MOVE_SUB ORDER BY BL_CODE"),
              QStringList({"A-01|3|68.04", "A-02|1|22.68"}));
    // Two weights of one block share the line and take their boxes each from its own weight.
    ASSERT_TRUE(ship(shipment("123", {row("A-01", "20.00", "1")})).ok);
    EXPECT_EQ(one("SELECT BOX_CNT, YARN_KG FROM MK_F2MOVE_SUB WHERE BL_CODE = 'A-01'"), "4|88.04");
    expectConsistent();
}

// Boxes added to a stored line leave its kilograms to the hundredth, as the boxes weigh them.
TEST_F(ShipmentSave, ALineAddedToKeepsItsKilogramsToTheHundredth)
{
    for (int n = 1; n <= 3; ++n) ASSERT_TRUE(ship(shipment("123", {row("A-01", "22.68", "1")})).ok) << n;
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_F2MOVE_SUB WHERE BOX_CNT = 3 AND YARN_KG = 68.04"), "1");
    expectConsistent();
}

TEST_F(ShipmentSave, AStoredNumberOfAnotherCustomerStyleOrSubcontractorIsRefused)
{
    // The header a second shipment adds to keeps its customer, style and subcontractor: the
    // boxes of another one would go out under a document that does not name them.
    ASSERT_TRUE(ship(shipment("123", {row("A-01", "22.68", "1")})).ok);
    ASSERT_TRUE(exec("INSERT INTO TSL15 (CODE, SNAME) VALUES ('0902', N'다른외주')")) << lastError;
    const struct {
        const char* what;
        std::function<void(yarn::ShipmentInput&)> change;
    } cases[] = {
        {"another subcontractor", [](auto& in) { in.subCom = "0902"; }},
        {"another style", [](auto& in) { in.poNo = "2612000002"; }},
        {"another customer", [](auto& in) { in.comCode = "0102"; }},
    };
    for (const auto& c : cases) {
        auto in = shipment("123", {row("A-01", "22.68", "1")});
        c.change(in);
        const auto out = ship(in);
        EXPECT_FALSE(out.ok) << c.what;
        EXPECT_EQ(out.title, "송장번호 오류") << c.what;
        EXPECT_TRUE(out.message.contains("000123")) << c.what << out.message;
        EXPECT_EQ(one("SELECT PO_NO, COM_CODE, SUB_COM FROM MK_F2MOVE"), "2612000001|0101|0901") << c.what;
        EXPECT_EQ(one("SELECT SUM(BOX_CNT) FROM MK_F2MOVE_SUB"), "1") << c.what;
        EXPECT_EQ(inStock(), "9") << c.what;
    }
    // The same number on another day is another document.
    auto other = shipment("123", {row("A-01", "22.68", "1")}, "2026/12/06");
    other.subCom = "0902";
    EXPECT_TRUE(ship(other).ok);
    expectConsistent();
}

TEST_F(ShipmentSave, TakesTheWorksheetLinesBoxesFirstThenOthers)
{
    struct Case {
        const char* ws;
        const char* kg;
        const char* boxes;
        QStringList taken;
    };
    const std::vector<Case> cases = {
        {"2", "22.68", "1", {box(4)}},
        {"2", "22.68", "2", {box(1), box(4)}},
        {"1", "22.68", "2", {box(1), box(2)}},
        {"3", "22.68", "1", {box(1)}},
        {"2", "20.00", "2", {box(5), box(6)}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ship(shipment("7", {row("A-01", c.kg, c.boxes)}, "2026/12/05", c.ws)).ok) << c.ws << c.boxes;
        EXPECT_EQ(rows("SELECT BARCODE FROM MK_CHULGO_LOG ORDER BY BARCODE"), c.taken) << c.ws << c.boxes;
        EXPECT_EQ(one("SELECT BOX_CNT FROM MK_F2MOVE_SUB"), QString(c.boxes));
        // Deleting the out-log rows puts the boxes back for the next case.
        ASSERT_TRUE(exec("DELETE FROM MK_CHULGO_LOG; DELETE FROM MK_F2MOVE_SUB; DELETE FROM MK_F2MOVE")) << lastError;
    }
}

TEST_F(ShipmentSave, AnOpenedShipmentWritesTheHeaderOnly)
{
    ASSERT_TRUE(ship(shipment("123", {row("A-01", "22.68", "1")})).ok);
    auto in = shipment("123", {row("A-01", "22.68", "3")});
    in.opened = true;
    in.truckFee = "5";
    ASSERT_TRUE(yarn::fnShipmentSave(*session, in).ok);
    EXPECT_EQ(one("SELECT TRUCK_FEE FROM MK_F2MOVE"), "5");
    EXPECT_EQ(one("SELECT SUM(BOX_CNT) FROM MK_F2MOVE_SUB"), "1");
    EXPECT_EQ(inStock(), "9");
}

} // namespace

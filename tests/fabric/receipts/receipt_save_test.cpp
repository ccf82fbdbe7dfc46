// The subcontract fabric receipt writer: the invoice number rule and the sample numbering inside
// the save, the lots written as the grid marks them, a receipt changed by another workstation,
// the month closing, and input refused before anything is written.
#include "fabric/fabric_fixture.h"
#include "fabric/receipts/receipt_save.h"
#include "number_refusal.h"

namespace {

using fabric::ReceiptInput;
using fabric::ReceiptLot;

class ReceiptSave : public fabrictest::FabricDb {
protected:
    // A main-work receipt of customer 0101, style P000000001, worksheet 1, combination 1 from
    // knitter 0201.
    static ReceiptInput receipt(const QString& date, const QString& paperNo, const std::vector<ReceiptLot>& lots,
                                const QString& subCom = "0201", const QString& nameNo = "1")
    {
        ReceiptInput in;
        in.key = {date, "0101", "P000000001", "1", nameNo, subCom, paperNo};
        in.styleNo = "ST-1";
        in.lots = lots;
        in.user = "TESTER";
        in.dateWindow = false;
        return in;
    }
    // A sample receipt: a "샘플" style, the request's serial in WS_SERL, combination 0.
    static ReceiptInput sample(const QString& date, const QString& paperNo, const QString& lot = "S-1")
    {
        ReceiptInput in = receipt(date, paperNo, {{"I", lot, "1", "5"}}, "0201", "0");
        in.key.poNo = "P000000009";
        in.styleNo = "샘플-A";
        in.smpNo = "2026SP-0001-00000000000000000B1";
        in.bodyGubun = "B";
        return in;
    }
    fabric::ReceiptOutcome save(const ReceiptInput& in) { return fabric::fnSaveFabricReceipt(*session, in); }
    QString count() { return one("SELECT COUNT(*) FROM MK_PROD_IPHA"); }
};

TEST_F(ReceiptSave, InvoiceNumberRule)
{
    ASSERT_TRUE(save(receipt("2026/06/10", "INV-1", {{"I", "L1", "3", "61.5"}})).ok());
    struct Case {
        const char* what;
        ReceiptInput in;
        bool taken;
    };
    ReceiptInput sampleBox = receipt("2026/06/12", "INV-1", {{"I", "L9", "1", "1"}}, "0201", "2");
    sampleBox.sampleBox = true;
    const Case cases[] = {
        {"12 characters", receipt("2026/06/10", "ABCDEFGHIJKL", {{"I", "L1", "1", "1"}}), true},
        {"13 characters", receipt("2026/06/10", "ABCDEFGHIJKLM", {{"I", "L1", "1", "1"}}), false},
        {"the same receipt again, one lot more", receipt("2026/06/10", "INV-1", {{"I", "L2", "1", "2"}}), true},
        {"another line of the month", receipt("2026/06/20", "INV-1", {{"I", "L1", "1", "1"}}, "0201", "2"), false},
        {"another date of the month", receipt("2026/06/11", "INV-1", {{"I", "L1", "1", "1"}}), false},
        {"the next month", receipt("2026/07/01", "INV-1", {{"I", "L1", "1", "1"}}), true},
        {"another knitter", receipt("2026/06/20", "INV-1", {{"I", "L1", "1", "1"}}, "0202"), true},
        {"the sample box ticked", sampleBox, true},
        {"a sample style typed number", sample("2026/06/13", "INV-1"), true},
    };
    for (const Case& c : cases) {
        const QString before = count();
        const fabric::ReceiptOutcome out = save(c.in);
        EXPECT_EQ(out.ok(), c.taken) << c.what << ": " << out.text;
        if (!c.taken) {
            EXPECT_EQ(count(), before) << c.what;
            EXPECT_EQ(out.field, fabric::ReceiptField::PaperNo) << c.what;
        }
    }
    EXPECT_EQ(save(receipt("2026/06/10", "ABCDEFGHIJKLM", {{"I", "L1", "1", "1"}})).text, "송장번호는 12자리까지 입력 가능합니다.");
    EXPECT_EQ(save(receipt("2026/06/11", "INV-1", {{"I", "L1", "1", "1"}})).text, "이미 저장되어있는 송장번호를 입력하였습니다.");
    EXPECT_EQ(save(receipt("2026/06/11", " ", {{"I", "L1", "1", "1"}})).text, "송장번호를 입력하십시오.");
}

TEST_F(ReceiptSave, SampleNumbersContinueTheYear)
{
    // The first sample receipt of a year has no number to continue: it must be typed.
    fabric::ReceiptOutcome out = save(sample("2026/03/02", ""));
    EXPECT_EQ(out.text, "송장번호를 입력하십시오.");
    EXPECT_EQ(count(), "0");
    ASSERT_TRUE(save(sample("2026/03/02", "SP0007")).ok());
    // A main-work receipt's number and one not ending in four digits are no sample numbers.
    ASSERT_TRUE(save(receipt("2026/03/02", "ZZ9000", {{"I", "L1", "1", "1"}})).ok());
    ASSERT_TRUE(save(sample("2026/03/03", "SPX-12AB")).ok());
    ASSERT_TRUE(save(sample("2025/12/30", "SQ0500")).ok()); // another year
    out = save(sample("2026/04/01", "", "S-2"));
    ASSERT_TRUE(out.ok()) << out.text;
    EXPECT_EQ(out.paperNo, "SP0008");
    EXPECT_EQ(one("SELECT SMP_NO, BODY_GUBUN, NAME_NO FROM MK_PROD_IPHA WHERE PROD_PAPER_NO = 'SP0008'"),
              "2026SP-0001-00000000000000000B1|B|0");

    // The last serial of a prefix is refused, never wrapped to 0000.
    ASSERT_TRUE(save(sample("2026/04/02", "SP9999", "S-3")).ok());
    out = save(sample("2026/04/03", "", "S-4"));
    EXPECT_FALSE(out.ok());
    EXPECT_TRUE(out.text.contains("9999")) << out.text;
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_PROD_IPHA WHERE PROD_PAPER_NO = 'SP0000'"), "0");
}

TEST_F(ReceiptSave, LotsFollowTheirMarks)
{
    ReceiptInput in = receipt("2026/06/10", "INV-7", {{"I", "L1", "3", "61.5"}, {"I", "L2", "2", "40"}, {"I", "", "", ""}});
    in.subProdNo = "K-778";
    in.truckFee = "150000";
    in.feeGubun = "Y";
    fabric::ReceiptOutcome out = save(in);
    ASSERT_TRUE(out.ok()) << out.text;
    EXPECT_EQ(out.written, 2); // the empty last line is passed over
    EXPECT_EQ(rows("SELECT LOT_NO, TOT_ROLLS, TOT_KG, SUB_PROD_NO, FEE_GUBUN, TRUCK_FEE, SMP_NO FROM MK_PROD_IPHA ORDER BY LOT_NO"),
              QStringList({"L1|3|61.5|K-778|Y|150000|", "L2|2|40|K-778|Y|150000|"}));

    // Loaded again: L1 changed, L2 deleted, L3 added, the fee no longer charged. Every lot left
    // carries the receipt's columns.
    in.image.take(*data::fnReadImage(*session, {fabric::fnReceiptImageQuery(in.key)}));
    in.lots = {{"U", "L1", "4", "80.25"}, {"D", "L2", "2", "40"}, {"I", "L3", "", ""}};
    in.feeGubun = "N";
    in.truckFee = "";
    out = save(in);
    ASSERT_TRUE(out.ok()) << out.text;
    EXPECT_EQ(rows("SELECT LOT_NO, TOT_ROLLS, TOT_KG, FEE_GUBUN, ISNULL(TRUCK_FEE, -1) FROM MK_PROD_IPHA ORDER BY LOT_NO"),
              QStringList({"L1|4|80.25|N|-1", "L3|0|0|N|-1"}));

    // Saved again with what was read before that save: another workstation's change, refused.
    out = save(in);
    EXPECT_FALSE(out.ok());
    EXPECT_EQ(out.text, data::fnChangedElsewhereText());

    // The delete removes every lot of the receipt, also those the screen no longer shows.
    data::KeptImage image;
    image.take(*data::fnReadImage(*session, {fabric::fnReceiptImageQuery(in.key)}));
    out = fabric::fnDeleteFabricReceipt(*session, in.key, image, false);
    ASSERT_TRUE(out.ok()) << out.text;
    EXPECT_EQ(out.written, 2);
    EXPECT_EQ(count(), "0");
    EXPECT_EQ(fabric::fnDeleteFabricReceipt(*session, in.key, {}, false).text, "삭제할 자료가 없습니다.");
}

TEST_F(ReceiptSave, InputRefusedBeforeAnythingIsWritten)
{
    struct Case {
        const char* what;
        ReceiptInput in;
        fabric::ReceiptField field;
    };
    auto with = [](ReceiptInput in, auto change) {
        change(in);
        return in;
    };
    const ReceiptInput good = receipt("2026/06/10", "INV-9", {{"I", "L1", "3", "61.5"}});
    const Case cases[] = {
        {"no customer", with(good, [](ReceiptInput& i) { i.key.comCode = ""; }), fabric::ReceiptField::Customer},
        {"no knitter", with(good, [](ReceiptInput& i) { i.key.subCom = " "; }), fabric::ReceiptField::Knitter},
        {"no style", with(good, [](ReceiptInput& i) { i.key.poNo = ""; }), fabric::ReceiptField::Style},
        {"no worksheet", with(good, [](ReceiptInput& i) { i.key.wsSerl = ""; }), fabric::ReceiptField::Worksheet},
        {"no date", with(good, [](ReceiptInput& i) { i.key.ipthaDate = ""; }), fabric::ReceiptField::Date},
        {"no real date", with(good, [](ReceiptInput& i) { i.key.ipthaDate = "2026/02/30"; }), fabric::ReceiptField::Date},
        {"rolls no number", with(good, [](ReceiptInput& i) { i.lots[0].rolls = "3x"; }), fabric::ReceiptField::Lots},
        {"rolls with decimals", with(good, [](ReceiptInput& i) { i.lots[0].rolls = "2.5"; }), fabric::ReceiptField::Lots},
        {"kg no number", with(good, [](ReceiptInput& i) { i.lots[0].kg = "61,5"; }), fabric::ReceiptField::Lots},
        {"kg three decimals", with(good, [](ReceiptInput& i) { i.lots[0].kg = "1.005"; }), fabric::ReceiptField::Lots},
        {"quantities without a lot", with(good, [](ReceiptInput& i) { i.lots.push_back({"I", "", "1", "2"}); }),
         fabric::ReceiptField::Lots},
        {"a lot twice", with(good, [](ReceiptInput& i) { i.lots.push_back({"I", "l1", "1", "2"}); }), fabric::ReceiptField::Lots},
        {"no lot at all", with(good, [](ReceiptInput& i) { i.lots = {{"I", "", "", ""}}; }), fabric::ReceiptField::Lots},
        {"fee no number", with(good, [](ReceiptInput& i) { i.truckFee = "abc"; }), fabric::ReceiptField::None},
        {"fee flag", with(good, [](ReceiptInput& i) { i.feeGubun = "X"; }), fabric::ReceiptField::None},
    };
    for (const Case& c : cases) {
        const fabric::ReceiptOutcome out = save(c.in);
        EXPECT_FALSE(out.ok()) << c.what;
        EXPECT_FALSE(out.text.isEmpty()) << c.what;
        EXPECT_EQ(out.field, c.field) << c.what << ": " << out.text;
    }
    EXPECT_EQ(count(), "0");
    EXPECT_EQ(save(with(good, [](ReceiptInput& i) { i.key.subCom = ""; })).text, "외주처를 확인 하세요!     ");
}

// The writer's own refusals, title and whole text, in the work language.
TEST_F(ReceiptSave, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    auto with = [](ReceiptInput in, auto change) {
        change(in);
        return in;
    };
    const ReceiptInput good = receipt("2026/06/10", "INV-9", {{"I", "L1", "3", "61.5"}});
    struct Case {
        const char* what;
        ReceiptInput in;
        const char *koreanTitle, *korean, *vietnameseTitle, *vietnamese;
    };
    const Case cases[] = {
        {"a date that is no day", with(good, [](ReceiptInput& i) { i.key.ipthaDate = "2026/02/30"; }), "입고일자 확인",
         "입고일자가 날짜가 아닙니다: 2026/02/30", "입고일자 확인", "Ngày nhập kho không phải là ngày hợp lệ: 2026/02/30"},
        {"a worksheet that is no number", with(good, [](ReceiptInput& i) { i.key.wsSerl = "1.5"; }), "자료에러",
         "원단명(차수)은 0 이상의 정수입니다: 1.5", "자료에러", "Tên vải (lần) phải là số nguyên từ 0 trở lên: 1.5"},
        {"no combination", with(good, [](ReceiptInput& i) { i.key.nameNo = ""; }), "콤보 확인", "콤보를 확인 하세요!     ",
         "Kiểm tra combo", "Hãy kiểm tra combo!     "},
        {"a knitter's invoice too long", with(good, [](ReceiptInput& i) { i.subProdNo = QString(31, 'x'); }), "자료에러",
         "거래처송장은(는) 30자까지입니다.", "자료에러", "거래처송장 tối đa 30 ký tự."},
        {"a control character in the invoice number", with(good, [](ReceiptInput& i) { i.key.paperNo = "INV\t9"; }),
         "송장번호 오류", "송장번호에 쓸 수 없는 문자가 있습니다.", "송장번호 오류", "송장번호 có ký tự không dùng được."},
        {"the fee flag", with(good, [](ReceiptInput& i) { i.feeGubun = "X"; }), "자료에러", "운송비청구는 Y 또는 N 입니다.",
         "자료에러", "Tính phí vận chuyển chỉ nhận Y hoặc N."},
        {"rolls with decimals", with(good, [](ReceiptInput& i) { i.lots[0].rolls = "2.5"; }), "자료에러",
         "절수는 0부터 99999999까지의 정수입니다: 2.5 (1라인)", "자료에러", "Số cuộn phải là số nguyên từ 0 đến 99999999: 2.5 (dòng 1)"},
        {"kg with a comma", with(good, [](ReceiptInput& i) { i.lots[0].kg = "61,5"; }), "자료에러",
         "중량은 0 이상의 숫자로 소수 두 자리까지 입력하십시오: 61,5 (1라인)", "자료에러",
         "Hãy nhập trọng lượng là số từ 0 trở lên, tối đa hai chữ số thập phân: 61,5 (dòng 1)"},
        {"quantities without a lot", with(good, [](ReceiptInput& i) { i.lots.push_back({"I", "", "1", "2"}); }), "자료에러",
         "LOT NO 항목이 비어 있어 저장할 수 없습니다. (2라인)", "자료에러", "Mục LOT NO đang trống nên không lưu được. (dòng 2)"},
        {"a lot twice", with(good, [](ReceiptInput& i) { i.lots.push_back({"I", "l1", "1", "2"}); }), "자료에러",
         "같은 LOT NO가 두 번 입력되었습니다: l1 (2라인)", "자료에러", "Cùng một LOT NO được nhập hai lần: l1 (dòng 2)"},
        {"no lot at all", with(good, [](ReceiptInput& i) { i.lots = {{"I", "", "", ""}}; }), "LOT NO 누락",
         "입고된 LOT를 입력하십시오.", "LOT NO 누락", "Hãy nhập LOT đã nhập kho."},
    };
    for (const Case& c : cases)
        for (const auto& [language, title, text] :
             {std::tuple{"", c.koreanTitle, c.korean}, std::tuple{"1", c.vietnameseTitle, c.vietnamese}}) {
            SCOPED_TRACE(std::string(c.what) + (*language ? " (Vietnamese)" : " (Korean)"));
            numbertest::WorkLanguage work(language);
            const fabric::ReceiptOutcome out = save(c.in);
            EXPECT_EQ(out.title, QString::fromUtf8(title));
            EXPECT_EQ(out.text, QString::fromUtf8(text));
        }
    EXPECT_EQ(count(), "0");
}

TEST_F(ReceiptSave, AClosedMonthIsRefused)

{
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2026/05', '0101', 'Y')")) << lastError;
    const fabric::ReceiptOutcome out = save(receipt("2026/05/20", "INV-5", {{"I", "L1", "1", "1"}}));
    EXPECT_FALSE(out.ok());
    EXPECT_TRUE(out.text.contains("정산 마감된 자료 입니다.")) << out.text;
    EXPECT_EQ(count(), "0");
    EXPECT_TRUE(save(receipt("2026/06/01", "INV-5", {{"I", "L1", "1", "1"}})).ok());
}

} // namespace

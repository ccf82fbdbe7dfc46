// The refusals the settlement writers compose of their own, whole, in each work language: Korean,
// and Vietnamese when the work language is "1"; the texts the screens were given stay as they are.
#include "number_refusal.h"
#include "settlement/residual/residual_edits.h"
#include "settlement/residual/residual_fixture.h"
#include "settlement/settlement_rules.h"
#include "settlement/statement/statement_writes.h"
#include "settlement/statement/subcon_edits.h"

namespace {

using namespace residualtest;
using settlement::WriteOffRow;

TEST_F(Offsets, TheSettlementWritersOwnRefusalsSpeakTheWorkLanguage)
{
    const WriteOffRow one{"0001", "B", "10001", "1", ""};
    struct Case {
        const char* what;
        std::function<QString(Offsets&)> refusal; // runs the writer, which must refuse
        const char* korean;
        const char* vietnamese;
    };
    auto writeOff = [](QString date, std::vector<WriteOffRow> rows) {
        return [=](Offsets& t) {
            EXPECT_FALSE(t.save(date, rows));
            return t.error;
        };
    };
    auto offsetOf = [](QString kg, QString date) {
        return [=](Offsets& t) {
            EXPECT_FALSE(t.offset(kg, date));
            return t.error;
        };
    };
    auto session = [](std::function<bool(db::DbSession&, QString*)> run) {
        return [=](Offsets&) {
            db::DbSession s(gobjConnHolder->Connection());
            QString error;
            EXPECT_FALSE(run(s, &error));
            return error;
        };
    };
    const std::vector<Case> cases = {
        {"a write-off's weight", writeOff("2024/03/12", {{"0001", "C", "10002", "1.234", ""}}),
         "C / 10002: 중량이 올바르지 않습니다.", "C / 10002: Trọng lượng không hợp lệ."},
        {"a write-off's code too long", writeOff("2024/03/12", {{"00012", "C", "10002", "1", ""}}),
         "C / 10002: 코드가 너무 깁니다.", "C / 10002: Mã quá dài."},
        {"a write-off's date", writeOff("2024/02/30", {one}), "처리일자가 올바르지 않습니다.", "Ngày xử lý không hợp lệ."},
        {"the same yarn twice", writeOff("2024/03/12", {one, one}), "B / 10001: 같은 원사가 두 번 선택되었습니다.",
         "B / 10001: cùng một loại sợi được chọn hai lần."},
        {"written off under another date",
         [](Offsets& t) {
             EXPECT_TRUE(t.save("2024/03/01", {{"0001", "A", "10001", "2", ""}}));
             EXPECT_FALSE(t.save("2024/03/12", {{"0001", "A", "10001", "1", ""}}));
             return t.error;
         },
         "A / 10001: 2024/03/01에 이미 잔사처리된 자료입니다. 수정.삭제 화면에서 처리하십시오.",
         "A / 10001: dữ liệu đã được xử lý sợi tồn vào ngày 2024/03/01. Hãy xử lý ở màn hình sửa/xóa."},
        {"an offset's weight", offsetOf("1.234", "2024/05/10"), "중량이 올바르지 않습니다.", "Trọng lượng không hợp lệ."},
        {"an offset's date", offsetOf("5", "2024/05/32"), "처리일자가 올바르지 않습니다.", "Ngày xử lý không hợp lệ."},
        {"an edit of a write-off gone",
         session([](db::DbSession& s, QString* error) {
             settlement::EditOutcome outcome;
             settlement::ResidualEdit e;
             e.month = "2024/03", e.customer = "0001", e.po = "Z", e.yarnCode = "10001", e.note = "x";
             return settlement::fnSaveResidualEdits(s, {e}, "TESTER", &outcome, error);
         }),
         "2024/03 Z / 10001: 잔사처리 자료가 없습니다.", "2024/03 Z / 10001: Không có dữ liệu xử lý sợi tồn."},
        {"a statement's VAT",
         session([](db::DbSession& s, QString* error) {
             return settlement::fnSaveBillingRow(s, {"2024/03", "0001", "A", 1, 1}, "x", "", "0", "", "TESTER", error);
         }),
         "부가세를 확인하십시오.", "Hãy kiểm tra thuế VAT."},
        {"a statement's row gone",
         session([](db::DbSession& s, QString* error) {
             return settlement::fnSaveBillingRow(s, {"2024/03", "0001", "A", 1, 1}, "0", "", "0", "", "TESTER", error);
         }),
         "청구 자료가 없습니다.", "Không có dữ liệu yêu cầu thanh toán."},
        {"a knitter's billing without its knitter",
         session([](db::DbSession& s, QString* error) {
             return settlement::fnConfirmSubconBilling(s, {"2024/03", "", "A", "0001", 1}, {"1", "0", "0", ""},
                                                       {"1", "0", "0", ""}, "TESTER", error);
         }),
         "정산년월과 외주처를 확인하십시오.", "Hãy kiểm tra năm tháng quyết toán và đơn vị gia công."},
        {"a knitter's stock that is no number",
         session([](db::DbSession& s, QString* error) {
             return settlement::fnConfirmSubconYarn(s, {"2024/03", "S01", "A", "0001", "10001"}, {"0", "x", ""},
                                                    {"0", "0", ""}, "TESTER", error);
         }),
         "당월재고를 확인하십시오.", "Hãy kiểm tra tồn kho tháng này."},
        {"a month's dong rate not registered",
         session([](db::DbSession& s, QString* error) { return settlement::fnDongRateOf(s, "2024/03", "4", error).has_value(); }),
         "2024/03/31 의 환율(VND)이 등록되지 않았습니다.", "Chưa đăng ký tỷ giá (VND) của ngày 2024/03/31."},
        {"a day's dong rate not registered",
         session([](db::DbSession& s, QString* error) { return settlement::fnDongRateOn(s, "2024/03/14", "5", error).has_value(); }),
         "2024/03/14 이전의 환율(VND_1)이 등록되지 않았습니다.", "Chưa đăng ký tỷ giá (VND_1) từ ngày 2024/03/14 trở về trước."},
        {"a month that is none",
         session([](db::DbSession& s, QString* error) { return settlement::fnDongRateOf(s, "2024/13", "4", error).has_value(); }),
         "정산월을 확인하십시오: 2024/13", "Hãy kiểm tra tháng quyết toán: 2024/13"},
    };
    for (const Case& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            EXPECT_EQ(c.refusal(*this), QString::fromUtf8(expected));
        });
    EXPECT_EQ(setoffs() + receipts(), QStringList());
}

} // namespace

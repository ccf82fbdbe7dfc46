// The refusals the finance writers and queries compose of their own, whole with their titles, in
// each work language: Korean, and Vietnamese when the work language is "1"; the texts the screens
// were given (a box's "누락" title, the rule texts) stay as they are.
#include "finance/deposit_queries/deposit_status.h"
#include "finance/deposit_queries/subsidiary_deposits.h"
#include "finance/deposits/deposit_save.h"
#include "finance/finance_fixture.h"
#include "finance/payments/payment_save.h"
#include "finance/unbilled/subcon_invoice_save.h"
#include "finance/unbilled/unbilled_save.h"
#include "number_refusal.h"

namespace {

using namespace financetest;

// Runs on the setup FinanceTest already inserts and adds no rows of its own; the refusals tested
// here come from the conditions and lines passed in.
class FinanceTexts : public FinanceTest {
public:
    // The true goes through as sharedDatabase to the ShellHarness; FinanceTest by itself defaults
    // to false.
    FinanceTexts() : FinanceTest(true) {}
};

TEST_F(FinanceTexts, TheWritersOwnRefusalsSpeakTheWorkLanguage)
{
    // Valid conditions that serve as the base for the cases below: each deposit or payment case
    // alters one field, so the refusal it gets can only come from that field.
    const finance::DepositConditions deposit{false, finance::DepositKind::KnitFee, "2008/02", "0001", "2008/03/14"};
    const finance::PaymentConditions payment{false, "2008/02", "0100", "2008/03/14"};
    // Takes the conditions by value, edits that copy and returns it, so the const base stays
    // untouched for the next case. Both parameters are auto, so one helper serves deposits and
    // payments.
    const auto with = [](auto c, auto edit) {
        edit(c);
        return c;
    };
    // Takes the queried conditions and the ones now in the boxes separately. Passing two different
    // sets brings out the "conditions changed" refusal; passing the same set twice gets past that
    // to the checks of date and month. The list of lines is empty, so these refusals must not
    // depend on having a line.
    const auto knit = [&](const finance::DepositConditions& queried, const finance::DepositConditions& boxes) {
        const finance::DepositOutcome o = finance::fnKnitDepositSave(session(), queried, boxes, {}, "TESTER");
        return o.text + "|" + o.title;
    };
    const auto pay = [&](const finance::PaymentConditions& queried, const finance::PaymentConditions& boxes) {
        const finance::PaymentOutcome o = finance::fnPaymentSave(session(), queried, boxes, {}, "TESTER");
        return o.text + "|" + o.title;
    };
    const auto invoice = [&](const QString& date, const finance::SubconInvoiceLine& line) {
        const finance::SubconInvoiceOutcome o =
            finance::fnSubconInvoiceSave(session(), {date, "0001", "0100", "", {line}}, "TESTER");
        // Text and title are compared as one string. The blank before the "|" in the expected
        // invoice texts is the end of the text itself and has to stay.
        return o.text + "|" + o.title;
    };
    const auto unbilled = [&](const QString& cutOff, const std::vector<finance::UnbilledRow>& rows) {
        const finance::UnbilledOutcome o = finance::fnUnbilledSave(session(), cutOff, "0001", rows, "TESTER");
        return o.text + "|" + o.title;
    };
    finance::UnbilledRow typed{"P1", "1", "2", "ST-1", "100", "50", "1.234", "2", "0", "", "0", {}};
    // The text is a function, not a string, because a refusal has to be composed while the
    // language under test is in force; calling it as the table is built would fix it too early.
    struct Case {
        const char* what;
        std::function<QString()> text;
        const char* korean;
        const char* vietnamese;
    };
    // The lambdas capture the helpers and base conditions by reference, which holds because the
    // table is used up inside this test body. In the unbilled quantity case only the part after
    // the line break changes with the language. The last two cases call functions that return a
    // bare text, so they expect no "|" and title.
    const std::vector<Case> cases = {
        {"a deposit's conditions changed since the query",
         [&] { return knit(deposit, with(deposit, [](auto& c) { c.date = "2008/03/15"; })); },
         "조회 후 조회조건이 변경되었습니다. 다시 조회하십시오.|조회조건 변경",
         "Điều kiện tra cứu đã thay đổi sau khi tra cứu. Vui lòng tra cứu lại.|Điều kiện tra cứu đã thay đổi"},
        {"a deposit's date",
         [&] {
             // 2008 is a leap year, so February ends on the 29th: the 30th has the right shape but
             // is no real day. The same c goes in twice, otherwise the changed-conditions refusal
             // would come instead.
             const auto c = with(deposit, [](auto& c) { c.date = "2008/02/30"; });
             return knit(c, c);
         },
         "입금일자를 확인하십시오.|입금일자 확인", "Hãy kiểm tra ngày nhận tiền.|Kiểm tra ngày nhận tiền"},
        {"a deposit's billing month",
         [&] {
             // Month 13 has the right shape but is out of range; the date stays at the valid
             // 2008/03/14.
             const auto c = with(deposit, [](auto& c) { c.month = "2008/13"; });
             return knit(c, c);
         },
         "청구년월을 확인하십시오.|청구년월 확인",
         "Hãy kiểm tra năm tháng yêu cầu thanh toán.|Kiểm tra năm tháng yêu cầu thanh toán"},
        {"a payment's conditions changed since the query",
         [&] { return pay(payment, with(payment, [](auto& c) { c.subcon = "0101"; })); },
         "조회 후 조회조건이 변경되었습니다. 다시 조회하십시오.|조회조건 변경",
         "Điều kiện tra cứu đã thay đổi sau khi tra cứu. Vui lòng tra cứu lại.|Điều kiện tra cứu đã thay đổi"},
        {"a payment's date",
         [&] {
             // A real day, refused for its form: the month must have two digits, as in 2008/03/14.
             const auto c = with(payment, [](auto& c) { c.date = "2008/3/14"; });
             return pay(c, c);
         },
         "지급일자를 확인하십시오.|지급일자 확인", "Hãy kiểm tra ngày thanh toán.|Kiểm tra ngày thanh toán"},
        {"an invoice's date", [&] { return invoice("2008/02/30", {"S2", "Rib", "1", "100"}); },
         "청구일자를 확인하십시오. 저장되지 않았습니다. |청구일자누락",
         "Hãy kiểm tra ngày yêu cầu thanh toán. Chưa được lưu. |청구일자누락"},
        {"an invoice line's amount", [&] { return invoice("2008/01/15", {"S2", "Rib", "1", "100.5"}); },
         "1번째 줄: 청구수량은 소수 둘째 자리까지, 청구금액과 부가세는 ±99,999,999 이내의 정수로 입력하십시오. 저장되지 않았습니다. |저장실패",
         "Dòng 1: Hãy nhập số lượng yêu cầu thanh toán có tối đa hai chữ số thập phân, số tiền yêu cầu thanh toán và thuế VAT "
         "là số nguyên trong khoảng ±99,999,999. Chưa được lưu. |저장실패"},
        {"an invoice line without its style", [&] { return invoice("2008/01/15", {"", "Rib", "1", "100"}); },
         "1번째 줄: 스타일을 선택하십시오. 저장되지 않았습니다. |스타일누락", "Dòng 1: Hãy chọn style. Chưa được lưu. |스타일누락"},
        {"an unbilled cut-off date", [&] { return unbilled("2008/02/30", {}); }, "미청구일자를 확인하십시오.|일자 오류",
         "Hãy kiểm tra ngày chưa yêu cầu thanh toán.|일자 오류"},
        {"an unbilled quantity of three decimals", [&] { return unbilled("2008/02/14", {typed}); },
         "저장중 오류가발생하였습니다. 저장되지 않았습니다. \n1번째 줄 (ST-1 2차): 미청구 수량은 소수 둘째 자리까지의 숫자로 입력하십시오.|저장실패",
         "저장중 오류가발생하였습니다. 저장되지 않았습니다. \nDòng 1 (ST-1 đợt 2): Hãy nhập số lượng chưa yêu cầu thanh toán là số có tối đa hai chữ số thập phân.|저장실패"},
        {"the deposit status's month", [] { return finance::fnDepositStatusRefusal({"2008/13", "", "", "", ""}); },
         "청구년월을 확인하십시오.", "Hãy kiểm tra năm tháng yêu cầu thanh toán."},
        {"the subsidiary deposits' date",
         [] {
             // The month is valid, so the refusal must be about the date; the other fields keep
             // their defaults.
             finance::SubsidiaryConditions c;
             c.month = "2008/02";
             c.date = "2008/02/30";
             return finance::fnSubsidiaryRefusal(c);
         },
         "입금일자를 확인하십시오.", "Hãy kiểm tra ngày nhận tiền."},
    };
    // Each case runs through the helper with both expected texts, and the callback gets the one
    // for the language in force.
    for (const Case& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            // c.text() is called here, inside the callback, so every language gets a freshly
            // composed refusal. The match is exact, blanks and line break included.
            EXPECT_EQ(c.text(), QString::fromUtf8(expected));
        });
}

} // namespace

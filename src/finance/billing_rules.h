#pragma once
// What the billing screens share beside the settlement's own rules (settlement_rules.h: the
// closing test and the VAT rate of a month): the line figures by the money rule, the slip date of
// a billing month, the writers' own kinds of the dollar ledger MK_MONTH_ASK_US ("S" sample
// billing, "D" deductions; "M" is the settlement run's) and the dong recompute that follows every
// change of that ledger. Each runs in the caller's session, inside its transaction; a failure
// leaves the caller to roll the whole change back.
#include <QString>
#include <optional>

#include "app/language.h"
#include "data/money.h"

namespace db {
class DbSession;
}

namespace finance {

// The refusals several finance writers and queries compose of their own, each written once here
// and shown through fnWorkText in the work language; the titles go with them.
inline constexpr TextPair kCheckAskMonthText{"청구년월을 확인하십시오.", "Hãy kiểm tra năm tháng yêu cầu thanh toán."};
inline constexpr TextPair kCheckAskMonthTitle{"청구년월 확인", "Kiểm tra năm tháng yêu cầu thanh toán"};
inline constexpr TextPair kCheckDepositDateText{"입금일자를 확인하십시오.", "Hãy kiểm tra ngày nhận tiền."};
inline constexpr TextPair kConditionsChangedText{"조회 후 조회조건이 변경되었습니다. 다시 조회하십시오.",
                                                 "Điều kiện tra cứu đã thay đổi sau khi tra cứu. Vui lòng tra cứu lại."};
inline constexpr TextPair kConditionsChangedTitle{"조회조건 변경", "Điều kiện tra cứu đã thay đổi"};
inline constexpr TextPair kClaimsUnreadText{"청구 내역을 읽지 못하였습니다: ", "Không đọc được chi tiết yêu cầu thanh toán: "};
inline constexpr TextPair kDeductionsUnreadText{"공제 내역을 읽지 못하였습니다: ", "Không đọc được chi tiết khấu trừ: "};
inline constexpr TextPair kCheckUnbilledDateText{"미청구일자를 확인하십시오.", "Hãy kiểm tra ngày chưa yêu cầu thanh toán."};

// A ledger row's key: the ledger month "YYYY/MM" and the order round of a customer's style.
struct LedgerKey {
    QString month;
    QString poNo;
    QString comCode;
    long long wsSerl = 0;
    long long step = 0;
};

// The slip date of a billing month "YYYY/MM": its last day "YYYY/MM/DD" ("" for no month).
QString fnBillingSlipDate(const QString& month);

// A line's amount: kilograms x unit price, rounded once to the cent.
std::optional<data::Money> fnBilledAmount(const data::Decimal& kg, const data::Decimal& unitPrice);
// The unit price of an amount over kilograms (to the cent): amount / kilograms rounded half away
// from zero to the cent; 0 at 0 kg.
data::Decimal fnAveragePrice(const data::Money& amount, const data::Decimal& kg);
// The VAT of an amount at a rate, rounded once to the cent.
std::optional<data::Money> fnBilledVat(const data::Money& amount, const data::Decimal& rate);

// The figures of one ledger row; `chulgoKg` is empty on the rows of kind "D".
struct LedgerFigures {
    std::optional<data::Decimal> chulgoKg;
    data::Decimal askKg;
    data::Decimal unitPrice;
    data::Money amount{0, data::Currency::USD};
    data::Money tax{0, data::Currency::USD};
};

// Replaces the row of `kind` under `key` with `figures` (stamped with the server time and the user).
bool fnPutLedgerRow(db::DbSession& db, const LedgerKey& key, const QString& kind, const LedgerFigures& figures,
                    const QString& userCode, QString* error);
// Deletes the row of `kind` under `key`; rows of the other kinds stay.
bool fnDeleteLedgerRow(db::DbSession& db, const LedgerKey& key, const QString& kind, QString* error);

// The sums of the sample billing slip lines (MK_TRAN_ASK_AFT) of an order round and month, as
// their "S" row holds them: kilograms and cents summed, the unit price = amount / billed kilograms
// to the cent (0 when nothing is billed). nullopt with `lines` 0 when the round has no line that
// month; nullopt with `error` when the lines cannot be read or hold an amount finer than a cent.
struct SampleSums {
    int lines = 0;
    LedgerFigures figures;
};
std::optional<SampleSums> fnSampleLineSums(db::DbSession& db, const LedgerKey& key, QString* error);
// The "S" row rebuilt from the round's lines of the month: written while any line is left,
// deleted when none is.
bool fnRebuildSampleLedgerRow(db::DbSession& db, const LedgerKey& key, const QString& userCode, QString* error);

// The "D" row of an order round and deduction month: the sum of the round's deductions (MK_DEDUCT)
// of that month, whatever their billing months: kilograms and cents summed, the unit price the
// deduction's own when there is one, else amount / kilograms to the cent (0 at 0 kg). `lines` 0
// when there is none; nullopt with `error` when they cannot be read or hold a figure finer than a cent.
std::optional<SampleSums> fnDeductionLedgerSums(db::DbSession& db, const LedgerKey& key, QString* error);
// The "D" row rebuilt from the round's deductions of the month: written while any is left,
// deleted with the last one.
bool fnRebuildDeductionLedgerRow(db::DbSession& db, const LedgerKey& key, const QString& userCode, QString* error);

// The dong ledger brought in line with the dollar ledger of `month` and `customer`: the
// settlement's MAGAM_TRAN_DONG with bound values. False with its reason when it refuses.
bool fnRecomputeDongLedger(db::DbSession& db, const QString& month, const QString& customer, const QString& userCode,
                           QString* error);

} // namespace finance

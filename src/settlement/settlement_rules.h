#pragma once
// The rules every settlement run, billing and closing shares, each read once in the caller's
// session (and so inside its transaction): whether a month is closed for a customer, the VAT
// rate of a month and the dong rate a customer's basis names for a month. Amounts follow the
// money rule (data/money.h).
#include <QString>
#include <QStringList>
#include <optional>
#include <set>

#include "app/language.h"
#include "data/money.h"
#include "data/settlement_period.h"

namespace db {
class DbSession;
}

namespace settlement {

// The month "YYYY/MM" is closed for `customer` exactly when its MK_MAGAM_JUNG row says "Y", as the
// server compares text: blind to case and trailing blanks ("y" is closed; "", "N", NULL and no
// row are open). nullopt, with the reason in `error`, when the lock cannot be read.
std::optional<bool> fnIsMonthClosedFor(db::DbSession& db, const QString& month, const QString& customer,
                                       QString* error);

// Whether a stored GUBN closes its month, as fnIsMonthClosedFor reads it.
bool fnIsClosingFlag(const QString& gubn);

// The customers month "YYYY/MM" is closed for, each held as fnIsMonthClosedFor holds it, by its
// code trimmed and in capitals: for the runs of many customers of a month, one read.
std::optional<std::set<QString>> fnMonthClosedCustomers(db::DbSession& db, const QString& month, QString* error);

// The VAT rate of month "YYYY/MM": the latest VAT_RATE row not after it; `beforeMonth` takes the
// latest row before it instead (the unbilled items of a month are taxed at the rate they were
// carried at). 0 when there is none. nullopt when the table cannot be read.
std::optional<data::Decimal> fnVatRateOf(db::DbSession& db, const QString& month, bool beforeMonth,
                                         QString* error);

// The EX_RATE column a customer's rate basis names: the basis is the column's position, 4 to 9
// for VND .. VND_5; any other basis (999 for none, blank) names VND.
QString fnBasisRateColumn(const QString& basis);
// The customer's rate basis (TSL151.EX_RATE), "" when it has no terms.
std::optional<QString> fnCustomerRateBasis(db::DbSession& db, const QString& customer, QString* error);
// The dong per dollar of the basis's column on the last day of month "YYYY/MM". A month whose
// last day has no rate, or a rate of 0, has none: nullopt with the day named in `error`.
std::optional<data::Decimal> fnDongRateOf(db::DbSession& db, const QString& month, const QString& basis,
                                          QString* error);

// What a run of one customer's month reads of the rules, in one statement (a run called for
// each customer in turn spent a round trip on each of them): the month's closing for the
// customer, its closing terms and rate basis, the month's VAT rate and the month-end rates. Each
// is held as the reader of its own above gives it, its refusal given only when it is asked for.
struct MonthRules {
    bool closed = false;       // as fnIsMonthClosedFor
    data::ClosingTerms terms;  // as data::fnReadClosingTerms: the calendar month without terms
    QString basis;             // as fnCustomerRateBasis
    // as fnVatRateOf(month, false) and fnDongRateOf(month, basis)
    std::optional<data::Decimal> vat(QString* error) const;
    std::optional<data::Decimal> dongRate(const QString& basis, QString* error) const;

    QString month, vatText, rateDay;
    bool hasVat = false, hasRates = false;
    QStringList rates; // VND, VND_1 .. VND_5 of the month's last day
};
std::optional<MonthRules> fnReadMonthRules(db::DbSession& db, const QString& month, const QString& customer, QString* error);

// The dong per dollar of the basis's column on the latest rate day on or before `day`
// ("YYYY/MM/DD") that has one: the rate of a day the daily reports use. None: nullopt with the
// reason in `error`.
std::optional<data::Decimal> fnDongRateOn(db::DbSession& db, const QString& day, const QString& basis, QString* error);

// The statement of fnDongRateOn: the basis's rate and its day, the latest day on or before the
// one `?` that has a rate above 0 (at most one row).
QString fnDongRateOnSql(const QString& basis);

// The amounts of order kilograms on a day, each formed once per line (the money rule): dollars are
// the kilograms times the round's UNIT_PRICE, to the cent; dong the kilograms times its VND_PRICE,
// else the dollars at `dollarRate` (the customer's basis rate of the day, fnDongRateOn), whole dong.
// A line with neither price is not priced: it is counted in kilograms and marked kNoPrice. A line
// priced in dollars alone without a rate has no dong amount (`dong` nullopt).
struct OrderAmount {
    bool priced = false;
    data::Decimal dollars;
    std::optional<data::Decimal> dong;
};
OrderAmount fnOrderAmount(const data::Decimal& kg, const data::Decimal& unitPrice, const data::Decimal& vndPrice,
                          const std::optional<data::Decimal>& dollarRate);
inline const QString kNoPrice = QStringLiteral("단가없음");

// The texts several run and statement writers compose of their own, each written once here and
// shown through fnWorkText in the work language.
inline constexpr TextPair kTooLargeText{": 금액이 너무 큽니다.", ": số tiền quá lớn."};
inline constexpr TextPair kRateUnreadText{"환율을 읽지 못하였습니다: ", "Không đọc được tỷ giá: "};
inline constexpr TextPair kRateBasisUnreadText{"거래처 환율기준을 읽지 못하였습니다: ",
                                               "Không đọc được tiêu chuẩn tỷ giá của khách hàng: "};
inline constexpr TextPair kSubconTermsUnreadText{"외주처 마감조건을 읽지 못하였습니다: ",
                                                 "Không đọc được điều kiện khóa sổ của đơn vị gia công: "};
inline constexpr TextPair kTargetsUnreadText{"정산 대상을 읽지 못하였습니다: ", "Không đọc được đối tượng quyết toán: "};
inline constexpr TextPair kMonthAndSubconText{"정산년월과 외주처를 확인하십시오.",
                                              "Hãy kiểm tra năm tháng quyết toán và đơn vị gia công."};
inline constexpr TextPair kUnbilledNotNumberText{": 미청구량이 숫자가 아닙니다.", ": lượng chưa yêu cầu thanh toán không phải là số."};
inline constexpr TextPair kCheckVatText{"부가세를 확인하십시오.", "Hãy kiểm tra thuế VAT."};
inline constexpr TextPair kMonthlyNotNumberText{": 월별 자료에 숫자가 아닌 값이 있습니다.",
                                                ": dữ liệu theo tháng có giá trị không phải là số."};
inline constexpr TextPair kYarnLedgerNotNumberText{": 원사 수불 자료에 숫자가 아닌 값이 있습니다.",
                                                   ": dữ liệu nhập xuất sợi có giá trị không phải là số."};

// "" when a note fits `size` characters (trimmed) and holds no control character, else the
// refusal in the work language: the notes of the statements, the write-offs and their edits.
QString fnNoteRefusal(const QString& note, int size);

} // namespace settlement

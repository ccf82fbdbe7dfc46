#pragma once
// The billing period of the billing report panel: the days its reports count over, from the
// reference day, month or pair of days of the period kind chosen.
#include <QString>
#include <optional>

namespace reports::billing {

// 0 "일별", 1 "월별", 2 "기간별"
enum class PeriodKind { Day = 0, Month = 1, Term = 2 };

struct BillingPeriod {
    QString from, to; // "YYYY/MM/DD"
    QString days;     // both ends included; "0" for a period that ends before it begins
};

// 일별: the first of the day's month to the day; 월별: the calendar month of `month` ("YYYY/MM");
// 기간별: `day` to `dayEnd`. Nothing (the period stays as it is) when the reference box, the month
// box in 월별 and the day box otherwise, is empty, or when a box read is no real date.
std::optional<BillingPeriod> fnBillingPeriod(PeriodKind kind, const QString& month, const QString& day, const QString& dayEnd);

} // namespace reports::billing

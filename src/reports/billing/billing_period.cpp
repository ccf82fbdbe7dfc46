/*
 * Turns the chosen period kind and the text of its boxes into a first day, a last day and a day
 * count, giving a result only when both ends parse as real dates.
 */
#include "reports/billing/billing_period.h"

#include <QDate>
#include <algorithm>

namespace reports::billing {

namespace {

const QString kDay = QStringLiteral("yyyy/MM/dd");

QDate fnDay(const QString& text) { return QDate::fromString(text.trimmed(), kDay); }

} // namespace

std::optional<BillingPeriod> fnBillingPeriod(PeriodKind kind, const QString& month, const QString& day, const QString& dayEnd)
{
    const QString reference = (kind == PeriodKind::Month ? month : day).trimmed();
    if (reference.isEmpty()) return std::nullopt;
    QDate from, to;
    switch (kind) {
    case PeriodKind::Day:
        from = fnDay(reference.left(7) + QStringLiteral("/01"));
        to = fnDay(reference);
        break;
    case PeriodKind::Month:
        from = fnDay(reference.left(7) + QStringLiteral("/01"));
        to = from.isValid() ? from.addMonths(1).addDays(-1) : QDate();
        break;
    case PeriodKind::Term:
        from = fnDay(reference);
        to = fnDay(dayEnd);
        break;
    }
    if (!from.isValid() || !to.isValid()) return std::nullopt;
    // Both ends count: 2024/03/01 to 2024/03/15 is 14 + 1 = 15 days. An end two days before the
    // start gives -2 + 1 = -1, held at 0.
    return BillingPeriod{from.toString(kDay), to.toString(kDay), QString::number(std::max<qint64>(0, from.daysTo(to) + 1))};
}

} // namespace reports::billing

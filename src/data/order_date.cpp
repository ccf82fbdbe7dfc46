#include "data/order_date.h"

#include "data/sql_text.h"

#include <QStringList>

namespace data {

QString fnOrderDateDashed(const QString& date)
{
    const QString d = date.trimmed();
    return d.mid(0, 4) + QLatin1Char('-') + d.mid(5, 2) + QLatin1Char('-') + d.mid(8, 2);
}

QString fnOrderDateIn(const QString& column, const QString& date)
{
    return QStringLiteral("(%1 = %2 OR %1 = %3)").arg(column, fnSqlStr(date.trimmed()), fnSqlStr(fnOrderDateDashed(date)));
}

QString fnOrderDateBound(const QString& column, const QString& date, std::vector<db::Value>& params)
{
    params.emplace_back(date.trimmed().toStdString());
    params.emplace_back(fnOrderDateDashed(date).toStdString());
    return QStringLiteral("(%1 = ? OR %1 = ?)").arg(column);
}

namespace {

// The ranges of a period in one form ('/' or '-'), each "column BETWEEN ? AND ?" with its values
// appended in the order of the text. Within one year a range holds that year's dates of its form
// only; over a year end the first and last years are ranges of their own (each of one year's
// prefix, so no other form lies inside), and the whole years between, if any, one range held to
// the form by its fifth character.
void orderDateRanges(const QString& column, const QString& from, const QString& to, QChar form, std::vector<db::Value>& params,
                     QStringList& ranges)
{
    const auto inForm = [&](const QString& date) { return form == QLatin1Char('/') ? date : fnOrderDateDashed(date); };
    const auto day = [&](int year, const char* month, const char* dayOfMonth) {
        return QStringLiteral("%1%2%3%2%4").arg(year, 4, 10, QLatin1Char('0')).arg(form).arg(QLatin1String(month), QLatin1String(dayOfMonth));
    };
    const auto range = [&](const QString& low, const QString& high) {
        params.emplace_back(low.toStdString());
        params.emplace_back(high.toStdString());
        ranges << QStringLiteral("%1 BETWEEN ? AND ?").arg(column);
    };
    const int firstYear = from.left(4).toInt(), lastYear = to.left(4).toInt();
    if (firstYear >= lastYear) return range(inForm(from), inForm(to));
    range(inForm(from), day(firstYear, "12", "31"));
    range(day(lastYear, "01", "01"), inForm(to));
    if (lastYear - firstYear < 2) return;
    range(day(firstYear + 1, "01", "01"), day(lastYear - 1, "12", "31"));
    ranges.last() = QStringLiteral("(%1 AND SUBSTRING(%2, 5, 1) = '%3')").arg(ranges.last(), column, form);
}

} // namespace

QString fnOrderDateRangeBound(const QString& column, const QString& from, const QString& to, std::vector<db::Value>& params)
{
    QStringList ranges;
    orderDateRanges(column, from.trimmed(), to.trimmed(), QLatin1Char('/'), params, ranges);
    orderDateRanges(column, from.trimmed(), to.trimmed(), QLatin1Char('-'), params, ranges);
    return QLatin1Char('(') + ranges.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QString fnSlashedDateRangeBound(const QString& column, const QString& from, const QString& to, std::vector<db::Value>& params)
{
    QStringList ranges;
    orderDateRanges(column, from.trimmed(), to.trimmed(), QLatin1Char('/'), params, ranges);
    return QLatin1Char('(') + ranges.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QString fnOrderDateJoin(const QString& orderColumn, const QString& slashedColumn)
{
    return QStringLiteral("%1 = %2").arg(orderColumn, slashedColumn);
}

QString fnOrderDateProbe(const QString& slashedColumn, const QString& orderColumn)
{
    return QStringLiteral("%1 = %2").arg(slashedColumn, orderColumn);
}

} // namespace data

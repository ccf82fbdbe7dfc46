#include "data/order_date.h"

#include "data/sql_text.h"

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

QString fnOrderDateRangeBound(const QString& column, const QString& from, const QString& to, std::vector<db::Value>& params)
{
    params.emplace_back(from.trimmed().toStdString());
    params.emplace_back(to.trimmed().toStdString());
    params.emplace_back(fnOrderDateDashed(from).toStdString());
    params.emplace_back(fnOrderDateDashed(to).toStdString());
    return QStringLiteral("(%1 BETWEEN ? AND ? OR %1 BETWEEN ? AND ?)").arg(column);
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

#pragma once
// What the summary panel's source tests share: the values of a source call and the positions a
// scope button sends.
#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "reports/common/org_level.h"

namespace summarytest {

// `n` values: the kind, `day` as both ends of the period, then `set` by index.
inline QStringList fnSourceValues(int n, const char* kind, const QString& day, std::initializer_list<std::pair<int, const char*>> set)
{
    QStringList v(n);
    v[0] = QString::fromLatin1(kind);
    v[1] = v[2] = day;
    for (const auto& [i, value] : set) v[i] = QString::fromUtf8(value);
    return v;
}

// The procedure's call with every value quoted (none holds a quote).
inline QString fnSourceCall(const char* procedure, const QStringList& v)
{
    QStringList quoted;
    for (const QString& s : v) quoted << QLatin1Char('\'') + s + QLatin1Char('\'');
    return QLatin1String(procedure) + QLatin1Char(' ') + quoted.join(QStringLiteral(", "));
}

// A scope button's positions: `first` from 1 with `set` by position in place, then the
// organisation block of `levels` for `in`.
inline QList<std::pair<int, QString>> fnScopePositions(QStringList first, std::initializer_list<std::pair<int, const char*>> set,
                                                       const reports::OrgLevelTable& levels, const reports::OrgLevelInput& in)
{
    for (const auto& [p, value] : set) first[p - 1] = QString::fromUtf8(value);
    QList<std::pair<int, QString>> v;
    for (int i = 0; i < first.size(); ++i) v << std::pair{i + 1, first[i]};
    v << reports::fnOrgLevelBlock(levels, in);
    return v;
}

} // namespace summarytest

#pragma once
// How the masters' demo data writes its statements: quoted texts, value lists and multi-row
// inserts.
#include <QStringList>

#include "app/messages.h"

namespace masters::demo {

inline QString q(const QString& text) { return QStringLiteral("N'") + fnReplaceAll(text, "'", "''") + QLatin1Char('\''); }
inline QString q(const char* text) { return q(QString::fromUtf8(text)); }

inline QString values(std::initializer_list<QString> items) { return QStringList(items).join(QStringLiteral(", ")); }
inline QString row(std::initializer_list<QString> items) { return QLatin1Char('(') + values(items) + QLatin1Char(')'); }

// The rows of one table as multi-row inserts of up to 100 rows: a mill's worth loads in moments.
inline void insertRows(QStringList& sql, const QString& head, const QStringList& rows)
{
    for (qsizetype i = 0; i < rows.size(); i += 100)
        sql << head + QStringLiteral(" VALUES ") + rows.mid(i, 100).join(QStringLiteral(",\n"));
}

} // namespace masters::demo

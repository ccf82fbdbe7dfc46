// The periods a volume benchmark measures, from the last day of its rows: the last whole month
// before that day's month, and the year up to that day.
#pragma once

#include <QDate>
#include <QString>

#include "db/db_session.h"

struct BenchPeriods {
    QString monthFrom, monthTo, yearFrom, yearTo;
};

// `lastDay` selects the last day ("YYYY/MM/DD") of the rows measured.
inline BenchPeriods fnBenchPeriods(db::DbSession& db, const QString& lastDay)
{
    db.OpenResult(lastDay);
    const QDate last = QDate::fromString(db.GData(0).trimmed(), QStringLiteral("yyyy/MM/dd"));
    db.MClose();
    const QDate first(last.year(), last.month(), 1);
    const auto d = [](const QDate& day) { return day.toString(QStringLiteral("yyyy/MM/dd")); };
    return BenchPeriods{d(first.addMonths(-1)), d(first.addDays(-1)), d(last.addDays(-364)), d(last)};
}

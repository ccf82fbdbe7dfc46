#pragma once
// The production targets of a knitting set-up and the yarn kind of a standard: the arithmetic
// of the targets screen, kept apart from its controls.
#include <optional>

#include <QString>
#include <QStringList>

struct ShiftTargets {
    double daily = 0; // 1440 minutes
    double day = 0;   // the day shift's 660 minutes
    double night = 0; // the night shift's 780 minutes
};

// The expected output at `rate` percent: the revolutions of the minutes, divided by the
// revolutions per roll, times the roll weight; each rounded to two decimals. Nothing when RPM,
// count or roll weight is 0 or the rate is missing or outside 0..100.
std::optional<ShiftTargets> fnOrderKg(double rpm, double count, double rollKg, std::optional<double> rate);

// The yarn kind of up to four yarn descriptions: the trimmed, non-empty ones joined by "*".
QString fnYarnCompose(const QStringList& parts);
// The four yarn boxes of a stored yarn kind: each "*" ends a piece; pieces beyond the fourth are
// dropped.
QStringList fnYarnSplit(const QString& yarnKind);

/*
 * Computes production targets from a machine set-up and joins or splits the yarn kind text; plain
 * functions that keep no state.
 */
#include "masters/plant/target_calc.h"

#include <cmath>

namespace {

double target(double rpm, double count, double rollKg, double rate, double minutes)
{
    const double kg = (rate / 100) * (rollKg * ((rpm * minutes) / count));
    return std::round(kg * 100) / 100;
}

} // namespace

std::optional<ShiftTargets> fnOrderKg(double rpm, double count, double rollKg, std::optional<double> rate)
{
    if (rpm == 0 || count == 0 || rollKg == 0 || !rate || *rate < 0 || *rate > 100) return std::nullopt;
    // Minutes of the whole day, then its two parts (660 + 780 = 1440). At 20 rpm, count 1000, 25
    // kg and 80 % they give 576, 264 and 312; each is rounded separately, so the parts can miss
    // the total by a hundredth.
    return ShiftTargets{target(rpm, count, rollKg, *rate, 1440), target(rpm, count, rollKg, *rate, 660),
                        target(rpm, count, rollKg, *rate, 780)};
}

QString fnYarnCompose(const QStringList& parts)
{
    QStringList kept;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty()) kept << p.trimmed();
    return kept.join(QLatin1Char('*'));
}

QStringList fnYarnSplit(const QString& yarnKind)
{
    QStringList boxes(4);
    int box = 0;
    QString piece;
    for (const QChar c : yarnKind) {
        // Only the separator fnYarnCompose writes: an "x" belongs to names ("TEXTURED 40D").
        if (c == QLatin1Char('*')) {
            // A fifth piece and later ones are dropped.
            if (box < 4) boxes[box++] = piece;
            piece.clear();
        } else {
            piece += c;
        }
    }
    // The last piece has no "*" after it.
    if (box < 4) boxes[box] = piece;
    return boxes;
}

/*
 * Turns the weights typed into roll cells into whole hundredths of a kilogram and back into text,
 * so that sums are made on integers and pick up no floating-point drift. Confirming a cell,
 * summing a line and totalling the header all read text through fnWeightCents, and two formatters
 * write the sums out again. A separate rule picks the cell the cursor goes to next. Nothing here
 * keeps state between calls.
 */
#include "fabric/invoices/roll_grid.h"

#include <cmath>
#include <cstdlib>

#include "gridtools/number_text.h"

namespace fabric {

namespace {

// In hundredths of a kilogram: 60.00 kg is still accepted, 60.01 is not.
constexpr long long kMaxRollCents = 6000;

bool digitsOnly(const QString& s)
{
    // Without this a lone "-" would pass as a number in fnConfirmWeight, which strips the sign
    // first.
    if (s.isEmpty()) return false;
    for (const QChar c : s)
        if (!c.isDigit()) return false;
    return true;
}

} // namespace

std::optional<long long> fnWeightCents(const QString& cell)
{
    const QString t = cell.trimmed();
    if (fnIsBlankWeight(t)) return std::nullopt;
    // As every number entry reads one: a weight below one kilogram keeps no leading zero (".5"),
    // one cut short at its point ("24.") is the whole kilograms.
    const std::optional<double> v = fnEntryNumber(t, 2);
    if (!v) return std::nullopt;
    // Rounded, not truncated: 0.29 * 100 is slightly under 29 in binary and would lose a
    // hundredth.
    return std::llround(*v * 100.0);
}

QString fnWeightForSave(const QString& cell)
{
    QString t = cell.trimmed();
    if (t.startsWith(QLatin1Char('.'))) t.prepend(QLatin1Char('0'));
    else if (t.startsWith(QLatin1String("-."))) t.insert(1, QLatin1Char('0'));
    if (t.endsWith(QLatin1Char('.')) && fnEntryNumber(t, 2)) t.chop(1);
    return t;
}

// Digits typed without a point take their last digit as the tenth: "245" becomes "24.5", "5"
// becomes ".5".
WeightEntry fnConfirmWeight(const QString& cell)
{
    QString t = cell.trimmed();
    if (t.isEmpty()) return {cell, false};
    if (!t.contains(QLatin1Char('.'))) {
        const bool negative = t.startsWith(QLatin1Char('-'));
        // Only a number gets its point: "-" or a stray letter is left to the line total's check.
        if (!digitsOnly(negative ? t.mid(1) : t)) return {cell, false};
        t = t.left(t.size() - 1) + QLatin1Char('.') + t.right(1);
    }
    const std::optional<long long> cents = fnWeightCents(t);
    // "601" becomes "60.1", or 6010, so the cell is emptied and flagged. Only the upper side is
    // limited; a negative weight passes at any size.
    if (cents && *cents > kMaxRollCents) return {QString(), true};
    return {t, false};
}

// Keeps two decimals and no leading zero: 2450 gives "24.50", 50 gives ".50", 0 gives ".00".
QString fnLineTotalText(long long cents)
{
    const bool negative = cents < 0;
    const long long a = std::llabs(cents);
    const QString whole = a / 100 == 0 ? QString() : QString::number(a / 100);
    return (negative ? QStringLiteral("-") : QString()) + whole + QLatin1Char('.')
        + QString::number(a % 100).rightJustified(2, QLatin1Char('0'));
}

// Drops trailing zeros: 2450 gives "24.5", 2405 "24.05", 2400 "24".
QString fnPlainKg(long long cents)
{
    const bool negative = cents < 0;
    const long long a = std::llabs(cents);
    QString s = QString::number(a / 100);
    if (a % 100) {
        QString frac = QString::number(a % 100).rightJustified(2, QLatin1Char('0'));
        if (frac.endsWith(QLatin1Char('0'))) frac.chop(1);
        s += QLatin1Char('.') + frac;
    }
    return (negative ? QStringLiteral("-") : QString()) + s;
}

LineSum fnLineSum(const QStringList& rolls, bool typing)
{
    LineSum sum;
    for (int i = 0; i < rolls.size() && i < kRollRows; ++i) {
        if (fnIsBlankWeight(rolls[i])) continue;
        std::optional<long long> c = fnWeightCents(rolls[i]);
        if (!c && typing && fnIsNumberPrefix(rolls[i], 2)) {
            // A weight being typed counts what it holds so far ("." nothing yet).
            const std::optional<double> soFar = fnNumberSoFar(rolls[i], 2);
            c = soFar ? std::llround(*soFar * 100.0) : 0;
        }
        if (!c) {
            // Rows count from 1; cents then holds only the rows above the bad one.
            sum.badRow = i + 1;
            return sum;
        }
        sum.cents += *c;
    }
    return sum;
}

// The weight comes from the line totals, the roll count from the cells; unreadable text and zero
// weights are not counted.
HeaderTotals fnHeaderTotals(const std::vector<QStringList>& rollsPerLine, const QStringList& lineTotals)
{
    HeaderTotals t;
    for (const QStringList& rolls : rollsPerLine)
        for (int i = 0; i < rolls.size() && i < kRollRows; ++i) {
            if (rolls[i].trimmed().isEmpty()) continue;
            const std::optional<long long> c = fnWeightCents(rolls[i]);
            if (c && *c != 0) ++t.rolls;
        }
    for (const QString& total : lineTotals)
        if (!total.trimmed().isEmpty())
            if (const std::optional<long long> c = fnWeightCents(total)) t.cents += *c;
    // The count takes the sign of the weight: three rolls totalling -7350 give -3.
    if (t.cents < 0) t.rolls = -t.rolls;
    return t;
}

std::pair<int, int> fnNextRollCell(int col, int row, int maxCols, int maxRows, bool normalMode)
{
    if (row == kRollRows) {
        // From the last row the cursor goes to the top of the next weight column, or stays put
        // when that lies beyond maxCols.
        const int next = col + (normalMode ? kColsPerLine : 1);
        return next <= maxCols ? std::pair{next, 1} : std::pair{col, row};
    }
    return row < maxRows ? std::pair{col, row + 1} : std::pair{col, row};
}

} // namespace fabric

/*
 * Splits a pattern into prefix, digit rules, suffix and the text for zero, and writes numbers by
 * them. parse() does all the checking, so format() has no error of its own and relies on the
 * decimal limits being in order. The number is rounded first, and the zero test, padding, grouping
 * and sign all work on the rounded digits.
 */
#include "report/number_format.h"

#include <cmath>

#include "report/report_definition.h"

namespace report {

namespace {

bool isDigitPlaceholder(QChar c)
{
    return c == QLatin1Char('0') || c == QLatin1Char('#');
}

} // namespace

NumberFormat NumberFormat::parse(const QString& pattern)
{
    NumberFormat f;
    QString body = pattern;
    // The first semicolon splits, so the zero text may hold others. The flag tells an empty zero
    // text, which blanks the cell, from none at all.
    if (const qsizetype semi = pattern.indexOf(QLatin1Char(';')); semi >= 0) {
        f.hasZeroText_ = true;
        f.zeroText_ = pattern.mid(semi + 1);
        body = pattern.left(semi);
    }
    qsizetype first = 0;
    while (first < body.size() && !isDigitPlaceholder(body[first])) ++first;
    if (first == body.size())
        throw ReportError(QStringLiteral("number format \"%1\" has no digit (0 or #)").arg(pattern));
    qsizetype end = first;
    // The run of digits ends at the first other character; whatever follows, digits included, is
    // suffix.
    while (end < body.size() && (isDigitPlaceholder(body[end]) || body[end] == QLatin1Char(',') || body[end] == QLatin1Char('.')))
        ++end;
    f.prefix_ = body.left(first);
    f.suffix_ = body.mid(end);
    const QString digits = body.mid(first, end - first);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const QString integer = point < 0 ? digits : digits.left(point);
    const QString decimals = point < 0 ? QString() : digits.mid(point + 1);
    if (decimals.contains(QLatin1Char('.')) || decimals.contains(QLatin1Char(',')))
        throw ReportError(QStringLiteral("number format \"%1\" has a second point or a comma after the point").arg(pattern));
    f.grouping_ = integer.contains(QLatin1Char(','));
    f.minIntegerDigits_ = static_cast<int>(integer.count(QLatin1Char('0')));
    f.minDecimals_ = static_cast<int>(decimals.count(QLatin1Char('0')));
    f.maxDecimals_ = static_cast<int>(decimals.size());
    // The zeros must come first because format() trims from the right down to their number: "0.0#"
    // means one to two decimals.
    if (decimals.indexOf(QLatin1Char('#')) >= 0 && decimals.lastIndexOf(QLatin1Char('0')) > decimals.indexOf(QLatin1Char('#')))
        throw ReportError(QStringLiteral("number format \"%1\": a \"0\" after a \"#\" in the decimals").arg(pattern));
    return f;
}

QString NumberFormat::format(double value) const
{
    QString digits = QString::number(std::fabs(value), 'f', maxDecimals_);
    qsizetype point = digits.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        // With "0.0##", 1.5 is first "1.500" and is cut back to "1.5".
        qsizetype keep = digits.size();
        while (keep - point - 1 > minDecimals_ && digits[keep - 1] == QLatin1Char('0')) --keep;
        if (keep == point + 1) keep = point; // no decimals left: no point either
        digits.truncate(keep);
    }
    // Tested after rounding, so -0.004 under "0.00" counts as zero and gets no minus sign.
    const bool zero = std::all_of(digits.begin(), digits.end(), [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('.'); });
    if (zero && hasZeroText_) return zeroText_;

    point = digits.indexOf(QLatin1Char('.'));
    QString integer = point < 0 ? digits : digits.left(point);
    const QString fraction = point < 0 ? QString() : digits.mid(point);
    // "#.00" shows 0.5 as ".50", but a 0 without decimals stays, or nothing would be shown.
    if (integer == QLatin1String("0") && minIntegerDigits_ == 0 && !fraction.isEmpty()) integer.clear();
    while (integer.size() < minIntegerDigits_) integer.prepend(QLatin1Char('0'));
    // Going from right to left keeps the remaining positions valid: 1234567 gets its commas at 4,
    // then at 1. Padding zeros are grouped too, so "0,000" shows 5 as "0,005".
    if (grouping_)
        for (qsizetype i = integer.size() - 3; i > 0; i -= 3) integer.insert(i, QLatin1Char(','));
    // The sign goes before the prefix: -5 under "$0" is "-$5".
    const QString sign = value < 0 && !zero ? QStringLiteral("-") : QString();
    return sign + prefix_ + integer + fraction + suffix_;
}

} // namespace report

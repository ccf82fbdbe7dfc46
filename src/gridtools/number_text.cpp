#include "gridtools/number_text.h"

#include <algorithm>
#include <cmath>

QString fnNumberText(double v, int decimals, bool grouped)
{
    QString digits = QString::number(std::fabs(v), 'f', decimals);
    // a negative that rounds to zero shows no sign
    const bool negative = v < 0 && std::any_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    if (grouped) {
        const qsizetype point = digits.indexOf(QLatin1Char('.'));
        for (qsizetype i = (point < 0 ? digits.size() : point) - 3; i > 0; i -= 3)
            digits.insert(i, QLatin1Char(','));
    }
    return negative ? QLatin1Char('-') + digits : digits;
}

double fnNumberValue(const QString& text, bool* ok)
{
    bool good = false;
    const double v = QString(text).remove(QLatin1Char(',')).trimmed().toDouble(&good);
    if (ok)
        *ok = good && std::isfinite(v);
    return good && std::isfinite(v) ? v : 0.0;
}

std::optional<double> fnStrictNumber(const QString& text, int scale)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && t[i] == QLatin1Char('-'))
        ++i;
    const qsizetype intStart = i;
    QString digits = t.left(i);
    int run = 0, groups = 0;
    bool grouped = false;
    for (; i < t.size() && t[i] != QLatin1Char('.'); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char(',')) {
            // a separator after one to three digits first, then after exactly three each time
            if (run == 0 || run > 3 || (groups > 0 && run != 3))
                return std::nullopt;
            grouped = true;
            ++groups;
            run = 0;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        digits += c;
        ++run;
    }
    if (i == intStart || run == 0 || (grouped && run != 3))
        return std::nullopt;
    if (i < t.size()) {
        const QString decimals = t.mid(i + 1);
        if (decimals.isEmpty() || decimals.size() > std::max(scale, 0))
            return std::nullopt;
        for (const QChar c : decimals)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        digits += QLatin1Char('.') + decimals;
    }
    bool ok = false;
    const double v = digits.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v == 0 ? 0.0 : v; // no "-0"
}

long long fnNearest(double x)
{
    return std::llrint(x); // the default rounding mode sends halves to the even neighbour
}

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

long long fnNearest(double x)
{
    return std::llrint(x); // the default rounding mode sends halves to the even neighbour
}

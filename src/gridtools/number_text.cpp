#include "gridtools/number_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
    const std::optional<QString> plain = fnWithoutThousands(text);
    const double v = plain ? plain->trimmed().toDouble(&good) : 0.0;
    if (ok)
        *ok = good && std::isfinite(v);
    return good && std::isfinite(v) ? v : 0.0;
}

long long fnNearest(double x)
{
    return std::llrint(x); // the default rounding mode sends halves to the even neighbour
}

namespace {

constexpr int kSumDecimals = 9;
using Int128 = DecimalSum::Int128;

Int128 power10(int n)
{
    Int128 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// a / b rounded half away from zero (b > 0).
Int128 roundedDiv(Int128 a, Int128 b)
{
    const Int128 q = a / b, r = a % b;
    if (2 * (r < 0 ? -r : r) >= b) return a < 0 ? q - 1 : q + 1;
    return q;
}

// The value of a number text in units of 10^-9 (rounded half away from zero at the ninth
// decimal); none when the text is no number. An empty text is 0. Commas are left out wherever
// they stand, then blanks at either end. Read in place: a query's column is thousands of texts,
// each read once per figure made of it.
std::optional<Int128> nanoOf(const QString& given)
{
    const QChar* p = given.constData();
    const QChar* end = p + given.size();
    const auto skip = [&](const QChar* at) {
        while (at < end && (*at == u',' || at->isSpace())) ++at;
        return at;
    };
    // blanks before the first character that is no comma, and after the last
    p = skip(p);
    while (end > p && (end[-1] == u',' || end[-1].isSpace())) --end;
    if (p == end) return Int128(0);
    bool negative = false;
    if (*p == u'-' || *p == u'+') {
        negative = *p == u'-';
        ++p;
    }
    Int128 v = 0;
    int whole = 0, fraction = 0;
    bool point = false, roundUp = false;
    for (; p < end; ++p) {
        const char16_t c = p->unicode();
        if (c == u',') continue;
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (c < u'0' || c > u'9') return std::nullopt;
        if (!point) {
            if (++whole > 20) return std::nullopt;
            v = v * 10 + (c - u'0');
        } else if (fraction < kSumDecimals) {
            ++fraction;
            v = v * 10 + (c - u'0');
        } else if (fraction++ == kSumDecimals) {
            roundUp = c >= u'5';
        }
    }
    if (whole == 0 && fraction == 0) return std::nullopt;
    for (int i = std::min(fraction, kSumDecimals); i < kSumDecimals; ++i) v *= 10;
    if (roundUp) ++v;
    return negative ? -v : v;
}

// `scaled` units of 10^-decimals as plain digits with a point.
QString digitsOf(Int128 scaled, int decimals)
{
    Int128 magnitude = scaled < 0 ? -scaled : scaled;
    char16_t out[64];
    int at = 64;
    for (int i = 0; i < decimals; ++i, magnitude /= 10) out[--at] = char16_t(u'0' + int(magnitude % 10));
    if (decimals > 0) out[--at] = u'.';
    do {
        out[--at] = char16_t(u'0' + int(magnitude % 10));
        magnitude /= 10;
    } while (magnitude > 0);
    if (scaled < 0) out[--at] = u'-';
    return QString(reinterpret_cast<const QChar*>(out + at), 64 - at);
}

} // namespace

bool DecimalSum::add(const QString& given)
{
    const std::optional<Int128> v = nanoOf(given);
    if (!v) return false;
    nano_ += *v;
    return true;
}

bool DecimalSum::addProduct(const QString& a, const QString& b)
{
    const std::optional<Int128> x = nanoOf(a), y = nanoOf(b);
    if (!x || !y) return false;
    // Each factor below 10^19 units keeps the product inside 128 bits.
    const Int128 limit = power10(19);
    if (*x >= limit || *x <= -limit || *y >= limit || *y <= -limit) return false;
    nano_ += roundedDiv(*x * *y, power10(kSumDecimals));
    return true;
}

QString DecimalSum::average(long long count, int decimals) const
{
    if (count <= 0) return {};
    decimals = std::clamp(decimals, 0, kSumDecimals);
    return digitsOf(roundedDiv(nano_, Int128(count) * power10(kSumDecimals - decimals)), decimals);
}

QString DecimalSum::ratio(const DecimalSum& base, long long scale, int decimals) const
{
    if (base.nano_ == 0) return {};
    decimals = std::clamp(decimals, 0, kSumDecimals);
    Int128 num = nano_ * Int128(scale) * power10(decimals), den = base.nano_;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return digitsOf(roundedDiv(num, den), decimals);
}

QString fnFormatPattern(double v, const QString& pattern)
{
    // The digit part is the run from the first to the last of "#", "0", "," and ".".
    const auto isDigitChar = [](QChar c) { return c == u'#' || c == u'0' || c == u',' || c == u'.'; };
    qsizetype first = 0;
    while (first < pattern.size() && !isDigitChar(pattern[first])) ++first;
    qsizetype last = pattern.size();
    while (last > first && !isDigitChar(pattern[last - 1])) --last;
    if (first >= last) return fnNumberText(v, 0, false);
    const QString digits = pattern.mid(first, last - first);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? digits : digits.left(point);
    const QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    const bool grouped = whole.contains(QLatin1Char(','));
    const int minWhole = int(whole.count(QLatin1Char('0')));
    const int maxDecimals = int(fraction.count(QLatin1Char('0')) + fraction.count(QLatin1Char('#')));
    // "0" places count from the point, "#" ones after them are optional
    int minDecimals = 0;
    for (QChar c : fraction) {
        if (c == u'0') ++minDecimals;
        else if (c == u'#') break;
    }
    // half away from zero at the last decimal, read at the 15 digits a double holds (1234.005
    // is 1234.01, not the 1234.00 of its binary value)
    const double scale = std::pow(10.0, maxDecimals);
    const double scaled = QString::number(std::fabs(v) * scale, 'g', 15).toDouble();
    const double rounded = std::round(scaled) / scale;
    QString text = QString::number(rounded, 'f', maxDecimals);
    qsizetype dot = text.indexOf(QLatin1Char('.'));
    QString intPart = dot < 0 ? text : text.left(dot);
    QString decPart = dot < 0 ? QString() : text.mid(dot + 1);
    while (decPart.size() > minDecimals && decPart.endsWith(QLatin1Char('0'))) decPart.chop(1);
    if (intPart == QLatin1String("0")) intPart.clear();
    while (intPart.size() < minWhole) intPart.prepend(QLatin1Char('0'));
    if (grouped)
        for (qsizetype i = intPart.size() - 3; i > 0; i -= 3) intPart.insert(i, QLatin1Char(','));
    const bool negative = v < 0 && (rounded != 0);
    QString out = intPart;
    if (!decPart.isEmpty()) out += QLatin1Char('.') + decPart;
    if (negative && !out.isEmpty()) out.prepend(QLatin1Char('-'));
    return pattern.left(first) + out + pattern.mid(last);
}

QString fnFormatPatternText(const QString& text, const QString& pattern)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    return ok ? fnFormatPattern(d, pattern) : text;
}

/*
 * Turns cell texts into their stored form and back into what is shown, following the settings of
 * the cell's type. Writing goes through normalize, which tries a quick path for plain decimal
 * numbers first and falls back on parsing, rounding and a range check; dates, check boxes and edit
 * texts have branches of their own. Reading goes through display, which formats the stored number
 * again, or through value, which leaves it without separators. The functions keep no state: what
 * they need comes in with the settings. An empty optional means that the text is refused, while an
 * empty string is a valid blank cell.
 */
#include "controls/grid/grid_format.h"
#include "controls/user_edit.h"

#include <QRegularExpression>

#include "controls/typed_number.h"

#include <algorithm>
#include <cmath>

namespace controls {

// A width of 0 or less gives 0 pixels; others are rounded to the nearest pixel, so converting back
// may differ slightly from the units given.
int colUnitsToPixels(double units) { return units <= 0 ? 0 : int(std::lround(units * kPixelsPerColUnit)); }
double pixelsToColUnits(int pixels) { return pixels / kPixelsPerColUnit; }
int rowUnitsToPixels(double units) { return units <= 0 ? 0 : int(std::lround(units / kRowUnitsPerPixel)); }
double pixelsToRowUnits(int pixels) { return pixels * kRowUnitsPerPixel; }

} // namespace controls

namespace controls::cellfmt {

namespace {

// An integer type has no decimals whatever its setting says; other types are held to 0 to 9.
int effectiveDecimals(const CellTypeSettings& settings)
{
    return settings.type == ss::CellTypeInteger ? 0 : qBound(0, settings.decimals, 9);
}

// Halves round away from zero: with no decimals 2.5 gives 3 and -2.5 gives -3.
double roundTo(double v, int decimals)
{
    const double f = std::pow(10.0, decimals);
    return std::round(v * f) / f;
}

// The stored form is what QString::number writes with the type's decimals; a text already in
// that form is kept as it is, which spares the bulk fills a conversion per cell.
bool isCanonicalNumber(const QString& t, int decimals)
{
    const int n = int(t.size());
    int i = 0;
    if (i < n && t[i] == QLatin1Char('-'))
        ++i;
    const int intStart = i;
    while (i < n && t[i].isDigit() && t[i].unicode() < 128)
        ++i;
    const int intDigits = i - intStart;
    // At least one whole digit is needed and no leading zero may stand before others: "0" passes,
    // ".5" and "007" do not.
    if (intDigits == 0 || (intDigits > 1 && t[intStart] == QLatin1Char('0')))
        return false;
    // Without decimals "-0" is turned down here. With decimals "-0.00" still passes, so normalize
    // tests for a negative zero itself.
    if (decimals == 0)
        return i == n && !(intDigits == 1 && t[intStart] == QLatin1Char('0') && intStart == 1);
    if (i >= n || t[i] != QLatin1Char('.'))
        return false;
    ++i;
    int frac = 0;
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
        ++i;
        ++frac;
    }
    return i == n && frac == decimals;
}

// Rounding comes first, so the sign is judged on the result: -0.001 with two decimals becomes
// "-0.00" and then "0.00".
QString canonicalNumber(double v, int decimals)
{
    QString s = QString::number(roundTo(v, decimals), 'f', decimals);
    if (s.startsWith(QLatin1Char('-'))) { // no "-0.00"
        bool nonZero = false;
        for (QChar c : s)
            nonZero = nonZero || (c.isDigit() && c != QLatin1Char('0'));
        if (!nonZero)
            s.remove(0, 1);
    }
    return s;
}

// Plain decimal notation ("-1234.5"), the form in which result sets hand numbers over, with no
// more decimals than the type keeps and at most 15 significant digits stored: the stored form is
// the text's own digits, padded, with no round trip through a double's formatting (which gives
// the same digits, at many times the cost). False when the text needs the general path.
bool storePlainNumber(QString& text, int decimals, const CellTypeSettings& settings, std::optional<QString>& stored)
{
    // The return value says whether the text was dealt with, not whether it was accepted: true
    // with an empty `stored` is a refusal. On false the text is untouched, so that the caller can
    // go on with it.
    constexpr qsizetype kMaxLength = 40;
    const qsizetype n = text.size();
    // Where the point separates thousands or is not the decimal mark, "1.234" may mean another
    // number, so such types take the general path.
    if (n == 0 || n > kMaxLength || settings.decimalChar != QLatin1Char('.') || settings.sepChar == QLatin1Char('.'))
        return false;
    const char16_t* const p = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = p + n;
    // The subtraction is unsigned, so characters below '0' wrap round to huge values and one
    // comparison covers both sides.
    auto digitAt = [](const char16_t* c) { return unsigned(*c) - u'0'; }; // > 9: no digit
    const bool negative = *p == u'-';
    const char16_t* q = negative ? p + 1 : p;
    const char16_t* const intStart = q;
    unsigned nonZero = 0; // any digit but 0
    for (; q < end && digitAt(q) <= 9; ++q)
        nonZero |= digitAt(q);
    const char16_t* const intEnd = q;
    if (intEnd == intStart)
        return false;
    qsizetype fracLen = 0;
    const char16_t* fracStart = q;
    if (q < end && *q == u'.') {
        fracStart = ++q;
        for (; q < end && digitAt(q) <= 9; ++q)
            nonZero |= digitAt(q);
        fracLen = q - fracStart;
        if (fracLen == 0)
            return false;
    }
    // Surplus decimals need rounding, which copying digits cannot do: "1.239" for two decimals
    // goes to the general path.
    if (q != end || fracLen > decimals)
        return false;
    const char16_t* first = intStart; // leading zeros go, one stays
    while (first + 1 < intEnd && *first == u'0')
        ++first;
    const qsizetype intLen = intEnd - first;
    const bool intIsZero = intLen == 1 && *first == u'0';
    // The decimals counted are those of the type, not of the text, because the padding zeros are
    // stored too. A lone 0 before the point is not significant: "0.5" with two decimals counts 2.
    if ((intIsZero ? 0 : intLen) + decimals > 15)
        return false;

    // A number with fewer whole digits than the bounds of the range have lies inside it, and
    // most do. Else: at most 15 digits, so the whole number and the power of ten are exact
    // doubles and their quotient is the double nearest the text, as a full conversion would give.
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // "123" has three whole digits, so its size is below 1000. With a range of -9999 to 9999 that
    // settles it; with 999.99 as the most, 1000 exceeds the bound and the value itself has to be
    // compared.
    const double bound = kPowers[intIsZero ? 0 : intLen];
    if (bound > settings.max || -bound < settings.min) {
        std::uint64_t digits = 0;
        for (const char16_t* c = first; c < intEnd; ++c)
            digits = digits * 10 + digitAt(c);
        for (const char16_t* c = fracStart; c < fracStart + fracLen; ++c)
            digits = digits * 10 + digitAt(c);
        const double magnitude = double(digits) / kPowers[fracLen];
        const double v = negative ? -magnitude : magnitude;
        if (v < settings.min || v > settings.max) {
            // Out of range: the number is understood but refused, so the general path must not try
            // it again.
            stored.reset();
            return true;
        }
    }
    const bool sign = negative && nonZero != 0; // no "-0.00"
    const qsizetype length = (sign ? 1 : 0) + intLen + (decimals > 0 ? 1 + decimals : 0);
    // Equal length alone proves nothing: with two decimals "-0.5" and "00.5" both have the four
    // characters of their stored form "0.50". Hence the tests of the sign and of the first digit.
    if (length == n && sign == negative && first == intStart) {
        stored = std::move(text); // already in its stored form
        return true;
    }
    QString s(length, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(s.data());
    if (sign)
        *out++ = u'-';
    out = std::copy(first, intEnd, out);
    if (decimals > 0) {
        *out++ = u'.';
        // The text's own decimals are copied and zeros fill the rest: "1234.5" with two decimals
        // becomes "1234.50".
        out = std::copy(fracStart, fracStart + fracLen, out);
        std::fill_n(out, decimals - fracLen, u'0');
    }
    stored = std::move(s);
    return true;
}

QString applyCase(QString text, int charCase)
{
    if (charCase == ss::CaseUpper)
        return std::move(text).toUpper();
    if (charCase == ss::CaseLower)
        return std::move(text).toLower();
    return text;
}

// Reads month, day and year, so "01312024" is 31 January 2024. Any other length gives an invalid
// date, which parseDate takes as no limit.
QDate mdyDate(const QString& mmddyyyy)
{
    if (mmddyyyy.size() != 8)
        return {};
    return QDate(mmddyyyy.mid(4, 4).toInt(), mmddyyyy.left(2).toInt(), mmddyyyy.mid(2, 2).toInt());
}

// One or two digits are placed between 1950 and 2049: 49 is 2049, 50 is 1950. Longer years stand
// as written.
int fullYear(int y, int digits)
{
    if (digits > 2)
        return y;
    return y < 50 ? 2000 + y : 1900 + y;
}

} // namespace

bool isExactStoredNumber(const QString& stored, const CellTypeSettings& settings)
{
    if (!isCanonicalNumber(stored, effectiveDecimals(settings)))
        return false;
    // a double keeps 15 significant decimal digits through the formatting
    int significant = 0;
    // Zeros before the first other digit carry no precision and are skipped, also after the point:
    // "0.0012" has 2 significant digits, while "100.00" has 5.
    bool leading = true;
    for (QChar c : stored) {
        if (!c.isDigit() || (leading && c == QLatin1Char('0')))
            continue;
        leading = false;
        ++significant;
    }
    return significant <= 15;
}

bool isTicked(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    // Text that is neither "true" nor a number counts as not ticked, and so does any zero, such as
    // "0.00".
    const double v = t.toDouble(&ok);
    return ok && v != 0;
}

std::optional<double> parseNumber(const QString& text, const CellTypeSettings& settings)
{
    // a separator stands between groups of three digits, or the text is no number ("20,5")
    std::optional<QString> grouped;
    // The grouping can be checked only when the separator is a visible character distinct from the
    // decimal mark. A blank separator is simply dropped below with the other blanks.
    if (!settings.sepChar.isSpace() && settings.sepChar != settings.decimalChar) {
        grouped = fnWithoutThousands(text, settings.sepChar, settings.decimalChar);
        if (!grouped)
            return std::nullopt;
    }
    QString t;
    t.reserve(text.size());
    for (QChar c : grouped ? *grouped : text) {
        // Signs are dropped without changing the number: "12%" reads as 12, not 0.12.
        if (c.isSpace() || c == settings.sepChar || (settings.money && c == settings.currencyChar)
            || c == QLatin1Char('%'))
            continue;
        t.append(c == settings.decimalChar ? QLatin1Char('.') : c);
    }
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<RefusalReason> typedNumberRefusal(const QString& text, const CellTypeSettings& settings)
{
    QString t;
    t.reserve(text.size());
    for (QChar c : text) {
        if (c.isSpace() || (settings.money && c == settings.currencyChar) || c == QLatin1Char('%'))
            continue;
        // The shared reader expects a point for decimals and a comma for thousands, so the type's
        // own marks are translated: "1.234,5" in a type with the marks swapped is passed as
        // "1,234.5". Separators stay in, because their places are part of what is judged.
        t.append(c == settings.decimalChar ? QChar(u'.') : c == settings.sepChar ? QChar(u',') : c);
    }
    return fnTypedNumberRefusal(t, effectiveDecimals(settings), settings.min, settings.max);
}

QString formatNumber(double v, const CellTypeSettings& settings)
{
    const int decimals = effectiveDecimals(settings);
    QString digits = canonicalNumber(v, decimals);
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative)
        digits.remove(0, 1);
    QString intPart = digits.section(QLatin1Char('.'), 0, 0);
    const QString fracPart = decimals > 0 ? digits.section(QLatin1Char('.'), 1, 1) : QString();
    if (settings.separator) {
        // Working from the right keeps the remaining positions valid: "1234567" takes a separator
        // at 4, then at 1, and becomes "1,234,567".
        for (int i = int(intPart.size()) - 3; i > 0; i -= 3)
            intPart.insert(i, settings.sepChar);
    }
    QString out;
    // The minus sign was taken off before grouping, so that it comes ahead of the currency sign
    // and is not counted as a digit.
    if (negative)
        out += QLatin1Char('-');
    if (settings.money || settings.type == ss::CellTypeCurrency)
        out += settings.currencyChar;
    out += intPart;
    if (decimals > 0)
        out += settings.decimalChar + fracPart;
    if (settings.type == ss::CellTypePercent)
        out += QLatin1Char('%');
    return out;
}

std::optional<QDate> parseDate(const QString& text, const CellTypeSettings& settings)
{
    const QString t = text.trimmed();
    int a = 0, b = 0, c = 0, firstDigits = 0, lastDigits = 0;
    // Anything but digits separates the parts, so "2024/1/31" and "2024-01-31" read alike. A text
    // in one piece must have 6 or 8 characters and is cut by position.
    const QStringList parts = t.split(QRegularExpression(QStringLiteral("[^0-9]+")), Qt::SkipEmptyParts);
    if (parts.size() == 3) {
        a = parts[0].toInt();
        b = parts[1].toInt();
        c = parts[2].toInt();
        firstDigits = int(parts[0].size());
        lastDigits = int(parts[2].size());
    } else if (parts.size() == 1 && (t.size() == 8 || t.size() == 6)) {
        const bool ymd = settings.dateFormat == ss::DateFormatYYMMDD;
        const int yLen = t.size() == 8 ? 4 : 2;
        if (ymd) {
            a = t.left(yLen).toInt();
            b = t.mid(yLen, 2).toInt();
            c = t.mid(yLen + 2, 2).toInt();
        } else {
            a = t.left(2).toInt();
            b = t.mid(2, 2).toInt();
            c = t.mid(4).toInt();
        }
        // The digit counts go along with the values because fullYear needs them: for a year-first
        // type "240131" gives 24 with two digits, hence 2024, whereas a year of four digits is
        // left alone.
        firstDigits = ymd ? yLen : 2;
        lastDigits = ymd ? 2 : yLen;
    } else {
        return std::nullopt;
    }
    QDate d;
    switch (settings.dateFormat) {
    case ss::DateFormatYYMMDD: d = QDate(fullYear(a, firstDigits), b, c); break;
    case ss::DateFormatMMDDYY: d = QDate(fullYear(c, lastDigits), a, b); break;
    default: d = QDate(fullYear(c, lastDigits), b, a); break;
    }
    // QDate does the calendar check, so 30 February is refused here.
    if (!d.isValid())
        return std::nullopt;
    const QDate lo = mdyDate(settings.dateMin), hi = mdyDate(settings.dateMax);
    // Each limit applies by itself; one that is not a valid date leaves that side open.
    if ((lo.isValid() && d < lo) || (hi.isValid() && d > hi))
        return std::nullopt;
    return d;
}

QString formatDate(const QDate& d, const CellTypeSettings& settings)
{
    const QString y = settings.dateCentury ? QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'))
                                       : QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0'));
    const QString m = QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'));
    const QString dd = QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
    const QChar s = settings.dateSeparator;
    switch (settings.dateFormat) {
    case ss::DateFormatYYMMDD: return y + s + m + s + dd;
    case ss::DateFormatMMDDYY: return m + s + dd + s + y;
    default: return dd + s + m + s + y;
    }
}

// This must agree with normalize: a type that starts to change or refuse texts there has to return
// false here, or bulk fills would store them unchecked.
bool storesAsWritten(const CellTypeSettings& settings)
{
    switch (settings.type) {
    case ss::CellTypeCheckBox:
    case ss::CellTypeDate: return false;
    case ss::CellTypeEdit:
        return settings.editCharCase != ss::CaseUpper && settings.editCharCase != ss::CaseLower
            && settings.editLen <= 0;
    default: return !settings.isNumber();
    }
}

std::optional<QString> normalize(QString text, const CellTypeSettings& settings)
{
    if (settings.isNumber()) {
        const int decimals = effectiveDecimals(settings);
        // A text settled here returns at once, also when the result is a refusal.
        if (std::optional<QString> stored; storePlainNumber(text, decimals, settings, stored))
            return stored;
        if (text.trimmed().isEmpty())
            return QString();
        if (isCanonicalNumber(text, decimals)) { // more digits than a double keeps: kept as written
            const double v = text.toDouble();
            if (v < settings.min || v > settings.max)
                return std::nullopt;
            // A zero with a minus sign is not kept as written; it goes on to the general path,
            // which drops the sign.
            if (v != 0 || !text.startsWith(QLatin1Char('-')))
                return text;
        }
        const auto v = parseNumber(text, settings);
        if (!v)
            return std::nullopt;
        // The range is tested on the rounded number, the one that is stored: with two decimals and
        // a maximum of 999.99, 999.994 is accepted as 999.99 and 999.996 is refused as 1000.
        const double r = roundTo(*v, decimals);
        if (r < settings.min || r > settings.max)
            return std::nullopt;
        return canonicalNumber(r, decimals);
    }
    switch (settings.type) {
    case ss::CellTypeCheckBox:
        return isTicked(text) ? QStringLiteral("1") : QString();
    case ss::CellTypeDate: {
        if (text.trimmed().isEmpty())
            return QString();
        const auto d = parseDate(text, settings);
        if (!d)
            return std::nullopt;
        return formatDate(*d, settings);
    }
    case ss::CellTypeEdit: {
        // The letter case is applied before the cut, since upper case can lengthen a text ("ß"
        // becomes "SS") and the result must still fit the limit.
        QString t = applyCase(std::move(text), settings.editCharCase);
        if (settings.editLen > 0 && t.size() > settings.editLen)
            t.truncate(settings.editLen);
        return t;
    }
    default:
        return text;
    }
}

QString display(const QString& stored, const CellTypeSettings& settings)
{
    if (settings.type == ss::CellTypeCheckBox)
        return stored == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
    // A blank number cell shows nothing rather than 0.
    if (!settings.isNumber() || stored.isEmpty())
        return stored;
    bool ok = false;
    const double v = stored.toDouble(&ok);
    // A stored text that does not read as a number is shown as it stands.
    return ok ? formatNumber(v, settings) : stored;
}

QString value(const QString& stored, const CellTypeSettings& settings)
{
    if (settings.type == ss::CellTypeCheckBox)
        return stored == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
    return stored;
}

} // namespace controls::cellfmt

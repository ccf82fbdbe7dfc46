/*
 * Reads typed numbers in layers: fnEntryNumber completes a bare point, fnStrictNumber checks the
 * shape and converts, and fnWithoutThousands takes out well-placed separators for it. A failure in
 * a lower layer comes up as nullopt. The two functions for half-typed text hold no grammar of
 * their own but try fnEntryNumber, so a change to what it accepts changes them too.
 */
#include "controls/typed_number.h"

#include <algorithm>
#include <cmath>

namespace {

// ASCII digits only; QChar::isDigit would also let in the digits of other scripts.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

std::optional<QString> fnWithoutThousands(QStringView text, QChar separator, QChar point)
{
    if (!text.contains(separator))
        return text.toString();
    QString out;
    out.reserve(text.size());
    int run = 0;         // digits just before
    bool grouped = false; // a separator came in this run of digits and separators
    bool afterPoint = false;
    // a group a separator opened must close with exactly three digits
    const auto groupClosed = [&] { return !grouped || run == 3; };
    for (const QChar c : text) {
        if (isDigit(c)) {
            ++run;
            out += c;
            continue;
        }
        if (c == separator) {
            // "1234,567" fails here with a run of 4, "1,23,456" at its second comma with a run of
            // 2.
            if (afterPoint || run == 0 || run > 3 || (grouped && run != 3))
                return std::nullopt;
            grouped = true;
            run = 0;
            continue;
        }
        if (!groupClosed())
            return std::nullopt;
        if (c == point)
            afterPoint = true;
        // Ends the grouping, so the two decimals of "1,234.56" are not measured as a group of
        // three.
        grouped = false;
        run = 0;
        out += c;
    }
    if (!groupClosed())
        return std::nullopt;
    return out;
}

std::optional<double> fnStrictNumber(const QString& text, int scale)
{
    const std::optional<QString> plain = fnWithoutThousands(QStringView(text).trimmed());
    if (!plain)
        return std::nullopt;
    const QString& t = *plain;
    qsizetype i = 0;
    if (i < t.size() && t[i] == u'-')
        ++i;
    const qsizetype intStart = i;
    while (i < t.size() && isDigit(t[i]))
        ++i;
    // A digit must stand before the point; ".5" passes only through fnEntryNumber, which puts the
    // 0 in.
    if (i == intStart)
        return std::nullopt;
    if (i < t.size()) {
        if (t[i] != u'.')
            return std::nullopt;
        const qsizetype decimals = t.size() - i - 1;
        // Counts the decimals as written, so "1.50" is refused at scale 1 although its last digit
        // is zero.
        if (decimals == 0 || decimals > std::max(scale, 0))
            return std::nullopt;
        if (!std::all_of(t.begin() + i + 1, t.end(), isDigit))
            return std::nullopt;
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v == 0 ? 0.0 : v; // no "-0"
}

std::optional<double> fnEntryNumber(const QString& text, int scale)
{
    QString t = text.trimmed();
    // "5." becomes "5" and "-.5" becomes "-0.5"; a lone "." is left empty and is refused below.
    if (t.endsWith(u'.'))
        t.chop(1);
    const qsizetype sign = t.startsWith(u'-') ? 1 : 0;
    if (t.size() > sign && t[sign] == u'.')
        t.insert(sign, u'0');
    return fnStrictNumber(t, scale);
}

bool fnIsNumberPrefix(const QString& text, int scale)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return true;
    // A beginning is what some digits more make a number of: a sign ("-0"), a thousands group
    // begun ("1,2" -> "1,200"), a point ("24." is read as 24, "." -> ".0").
    for (const char* more : {"", "0", "00", "000"})
        if (fnEntryNumber(t + QLatin1String(more), scale))
            return true;
    return false;
}

std::optional<double> fnNumberSoFar(const QString& text, int scale)
{
    const QString t = text.trimmed();
    // The scale counts even here: at scale 0 no ending makes a number of ".", so it gives nullopt
    // and not 0.
    if (t.isEmpty() || t == u"-" || t == u"." || t == u"-.")
        return fnIsNumberPrefix(t, scale) ? std::optional<double>(0.0) : std::nullopt;
    return fnEntryNumber(t, scale);
}

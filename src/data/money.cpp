/*
 * Does exact decimal arithmetic on a 128-bit count of 10^-scale and turns the results into whole
 * currency units. Texts and database values enter through parse and fromValue, the operators
 * combine them without rounding, and units, text and Money::of round through rounded and
 * roundedDiv. An operator that cannot hold its result returns invalid(), whose flag the later
 * operators pass on until units gives nullopt or text gives an empty string. Money::quotient
 * divides raw counts itself, because Decimal has no division.
 */
#include "data/money.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace data {

namespace {

using Int128 = Decimal::Int128;

constexpr Int128 kLimit = Int128(1) << 120; // headroom kept so a sum of two valid values fits

// Callers ask for 10^20 at most (scale 18 plus the dollar's 2 decimals), well inside 128 bits; n
// of 0 gives 1.
Int128 power10(int n)
{
    Int128 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

Int128 magnitude(Int128 v) { return v < 0 ? -v : v; }

// a / b rounded by `mode` (b > 0).
Int128 roundedDiv(Int128 a, Int128 b, Rounding mode)
{
    // Division truncates toward zero, so the remainder's size alone decides whether to step
    // outward. For -5 / 2, q is -2 and twice equals b: HalfAwayFromZero gives -3, HalfEven keeps
    // the even -2.
    const Int128 q = a / b, r = magnitude(a % b);
    const Int128 twice = 2 * r;
    bool away = twice > b;
    if (twice == b) away = mode == Rounding::HalfAwayFromZero || (q % 2 != 0);
    if (!away) return q;
    // The sign comes from a, since q may be 0: -3 / 4 truncates to 0 but must round to -1.
    return a < 0 ? q - 1 : q + 1;
}

} // namespace

Decimal Decimal::invalid()
{
    Decimal d;
    d.valid_ = false;
    return d;
}

Decimal Decimal::fromUnits(long long units, int scale)
{
    Decimal d;
    d.units_ = units;
    d.scale_ = std::clamp(scale, 0, kMaxScale);
    return d;
}

std::optional<Decimal> Decimal::parse(QStringView given)
{
    const QStringView t = given.trimmed();
    qsizetype i = 0;
    bool negative = false;
    // One sign at most is taken here; a second one fails the digit test below.
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) negative = t[i++] == u'-';
    Int128 v = 0;
    int scale = 0, digits = 0, run = 0, groups = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        // "1,234.56" passes with runs of 1 and 3 digits and becomes 123456 at scale 2. After the
        // point a comma is no longer accepted and falls through to the digit test, as does a
        // second point.
        if (c == u',' && !point) {
            // thousands only: "20,5" is no number here, as a Vietnamese reader would take it for 20.5
            if (run == 0 || run > 3 || (groups > 0 && run != 3)) return std::nullopt;
            ++groups;
            run = 0;
            continue;
        }
        if (c == u'.' && !point) {
            if (groups > 0 && run != 3) return std::nullopt;
            point = true;
            continue;
        }
        if (!point) ++run;
        if (c < u'0' || c > u'9') return std::nullopt;
        if (point && ++scale > kMaxScale) return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
        // Tested at each digit, so v stays below 2^120 and the next v * 10 + 9 cannot overflow.
        if (v >= kLimit) return std::nullopt;
        ++digits;
    }
    // The last group has no comma after it, so its length is checked here: "20,5" ends with a run
    // of 1 and is refused. "5." is refused too, while ".5" is accepted.
    if (digits == 0 || (groups > 0 && !point && run != 3) || (point && scale == 0)) return std::nullopt;
    Decimal d;
    d.units_ = negative ? -v : v;
    d.scale_ = scale;
    return d;
}

std::optional<Decimal> Decimal::fromValue(const QVariant& value)
{
    if (value.isNull()) return Decimal();
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return Decimal(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        // fifteen significant digits give back the decimal that was stored, not its binary
        // neighbour (0.35, not 0.34999999999999998)
        {
        const double v = value.toDouble();
        // Digits before the point are counted so that both sides add up to fifteen: 1234.5 has 4
        // and is printed with 11 decimals. Values below 1 count as one digit.
        const int wholeDigits = 1 + int(std::floor(std::log10(std::max(1.0, std::fabs(v)))));
        return parse(QString::number(v, 'f', std::max(0, 15 - wholeDigits)));
    }
    default: {
        const QString s = value.toString().trimmed();
        if (s.isEmpty()) return Decimal();
        return parse(s);
    }
    }
}

Decimal Decimal::operator+(const Decimal& o) const
{
    if (!valid_ || !o.valid_) return invalid();
    // Both counts are brought to the finer scale before adding: 1.5 + 0.25 becomes 150 + 25 at
    // scale 2.
    const int s = std::max(scale_, o.scale_);
    Decimal d;
    d.scale_ = s;
    d.units_ = units_ * power10(s - scale_) + o.units_ * power10(s - o.scale_);
    if (magnitude(d.units_) >= kLimit) return invalid();
    return d;
}

Decimal Decimal::operator-() const
{
    // Copying the whole value keeps valid_, so a negated invalid value stays invalid.
    Decimal d = *this;
    d.units_ = -d.units_;
    return d;
}

Decimal Decimal::operator-(const Decimal& o) const { return *this + (-o); }

Decimal Decimal::operator*(const Decimal& o) const
{
    if (!valid_ || !o.valid_) return invalid();
    Int128 a = units_, b = o.units_;
    // The scale is shared by both factors, so a zero dropped from either one lowers it: 2.50 * 4
    // starts at scale 2, trims 250 to 25 at scale 1, and gives 100, which is 10.0.
    int s = scale_ + o.scale_;
    // trailing zeros carry nothing: drop them before they crowd the product
    auto trim = [&s](Int128& x) {
        while (s > 0 && x != 0 && x % 10 == 0) { x /= 10; --s; }
    };
    trim(a);
    trim(b);
    Int128 p = 0;
    if (__builtin_mul_overflow(a, b, &p) || magnitude(p) >= kLimit) return invalid();
    while (s > kMaxScale) {
        if (p % 10 != 0) return invalid(); // an exact product finer than 10^-18: none in this trade
        p /= 10;
        --s;
    }
    Decimal d;
    d.units_ = p;
    d.scale_ = s;
    return d;
}

int Decimal::compare(const Decimal& o) const
{
    // Two invalid values are equal, and an invalid one sorts below a valid one.
    if (!valid_ || !o.valid_) return valid_ == o.valid_ ? 0 : valid_ ? 1 : -1;
    const Decimal diff = *this - o;
    return diff.valid_ ? diff.sign() : 0;
}

Decimal Decimal::rounded(int decimals, Rounding mode) const
{
    if (!valid_) return invalid();
    decimals = std::clamp(decimals, 0, kMaxScale);
    Decimal d;
    d.scale_ = decimals;
    // Going to more decimals only appends zeros; only the other branch can round. 2.345 to 2
    // decimals divides 2345 by 10, a tie: 235 half away from zero, 234 half to even.
    if (decimals >= scale_) d.units_ = units_ * power10(decimals - scale_);
    else d.units_ = roundedDiv(units_, power10(scale_ - decimals), mode);
    return d;
}

std::optional<long long> Decimal::units(int decimals, Rounding mode) const
{
    const Decimal r = rounded(decimals, mode);
    // The range is checked on the 128-bit count, before the cast could cut it.
    if (!r.valid_ || r.units_ > std::numeric_limits<long long>::max() || r.units_ < std::numeric_limits<long long>::min())
        return std::nullopt;
    return static_cast<long long>(r.units_);
}

QString Decimal::text(int decimals, Rounding mode) const
{
    if (!valid_) return {};
    decimals = std::clamp(decimals, 0, kMaxScale);
    const Decimal r = rounded(decimals, mode);
    // the digits of the units from the last, at least one before the point; a report writes
    // thousands of figures, so the 128-bit division is kept to the magnitudes that need it
    char digits[64];
    // A 128-bit magnitude has at most 39 digits and the zero padding reaches at most 19, so the
    // buffer holds either.
    int n = 0;
    Int128 m = magnitude(r.units_);
    for (; m > Int128(UINT64_MAX); m /= 10) digits[n++] = char('0' + int(m % 10));
    for (unsigned long long w = static_cast<unsigned long long>(m); w > 0; w /= 10) digits[n++] = char('0' + int(w % 10));
    while (n < decimals + 1) digits[n++] = '0';
    QString out;
    out.reserve(n + 2);
    // The sign is taken after rounding, so -0.001 at two decimals is written "0.00" without a
    // minus.
    if (r.units_ < 0) out += QLatin1Char('-');
    for (int k = n - 1; k >= 0; --k) {
        out += QLatin1Char(digits[k]);
        if (k == decimals && decimals > 0) out += QLatin1Char('.');
    }
    return out;
}

QString Decimal::text() const
{
    if (!valid_) return {};
    Int128 u = units_;
    int s = scale_;
    // Only zeros are dropped, so the rounding inside text(s) changes nothing: 1.500 gives "1.5",
    // and zero ends at scale 0 as "0".
    while (s > 0 && u % 10 == 0) { u /= 10; --s; }
    return text(s);
}

int fnCurrencyDecimals(Currency c)
{
    return c == Currency::USD ? 2 : 0;
}

std::optional<Money> Money::of(const Decimal& exact, Currency c, Rounding mode)
{
    const std::optional<long long> u = exact.units(fnCurrencyDecimals(c), mode);
    if (!u) return std::nullopt;
    return Money{*u, c};
}

std::optional<Money> Money::fromStored(const QVariant& value, Currency c)
{
    const std::optional<Decimal> d = Decimal::fromValue(value);
    if (!d) return std::nullopt;
    // The comparison is by value, not by scale: 12.300 dollars passes, 12.345 does not.
    if (d->rounded(fnCurrencyDecimals(c)) != *d) return std::nullopt; // finer than the unit
    return of(*d, c);
}

std::optional<Money> Money::quotient(const Decimal& dividend, const Decimal& divisor, Currency c, Rounding mode)
{
    if (!dividend.valid() || !divisor.valid() || divisor.isZero()) return std::nullopt;
    // a / 10^sa over b / 10^sb in units of 10^-d: a * 10^(sb + d) / (b * 10^sa)
    const int d = fnCurrencyDecimals(c);
    Int128 a = dividend.rawUnits(), b = divisor.rawUnits();
    // roundedDiv needs a positive divisor, so the sign moves to the dividend.
    if (b < 0) {
        a = -a;
        b = -b;
    }
    Int128 num = 0, den = 0;
    if (__builtin_mul_overflow(a, power10(divisor.scale() + d), &num)
        || __builtin_mul_overflow(b, power10(dividend.scale()), &den))
        return std::nullopt;
    // 1000.5 / 4 in dollars gives num 1000500 and den 40, hence 25012.5 cents, rounded to 25013 by
    // default and to 25012 with HalfEven.
    const Int128 q = roundedDiv(num, den, mode);
    if (q > std::numeric_limits<long long>::max() || q < std::numeric_limits<long long>::min()) return std::nullopt;
    return Money{static_cast<long long>(q), c};
}

} // namespace data

#pragma once
// The money rule of every settlement, billing, deposit and payment: an amount is a whole number of
// its currency's minor unit (the dollar's cent, the whole dong, the whole won); quantities and rates
// are exact decimals read from their texts without the locale; a product is formed exactly, sums
// are sums of integers, and a figure is rounded once, where it becomes an amount or a stored
// quantity: half away from zero, or half to even where a rule says so. No money passes a double.
#include <QString>
#include <QStringView>
#include <QVariant>
#include <optional>

namespace data {

enum class Rounding { HalfAwayFromZero, HalfEven };

// An exact decimal: an integer count of 10^-scale. Texts and database values are read as written
// ("1,234.5678", "-0.35"); arithmetic never loses a digit. A result that no longer fits (far
// beyond any mill's figures) is invalid, and stays invalid through every further step.
class Decimal {
public:
    __extension__ typedef __int128 Int128;
    static constexpr int kMaxScale = 18;

    Decimal() = default;
    Decimal(long long whole) : units_(whole) {} // NOLINT: a whole number is a decimal
    static Decimal fromUnits(long long units, int scale);

    // A number text: optional sign, digits (thousands separators allowed, ignored), an optional
    // point with up to 18 decimals; blanks around. nullopt for anything else, an empty text too.
    static std::optional<Decimal> parse(QStringView text);
    // A database value: a number column arrives as text or as a number; a double is read through
    // its shortest text, so 0.35 stays 0.35. Null and empty are 0.
    static std::optional<Decimal> fromValue(const QVariant& value);

    bool valid() const { return valid_; }
    int scale() const { return scale_; }
    int sign() const { return units_ < 0 ? -1 : units_ > 0 ? 1 : 0; }
    bool isZero() const { return units_ == 0; }
    // The raw count of 10^-scale (for exact arithmetic beside this class).
    Int128 rawUnits() const { return units_; }

    Decimal operator+(const Decimal& o) const;
    Decimal operator-(const Decimal& o) const;
    Decimal operator-() const;
    Decimal operator*(const Decimal& o) const;
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    bool operator==(const Decimal& o) const { return compare(o) == 0; }
    bool operator!=(const Decimal& o) const { return compare(o) != 0; }
    bool operator<(const Decimal& o) const { return compare(o) < 0; }
    // -1, 0, 1; invalid values compare as equal to nothing but each other.
    int compare(const Decimal& o) const;

    // Rounded once to `decimals` decimals (0..18).
    Decimal rounded(int decimals, Rounding mode = Rounding::HalfAwayFromZero) const;
    // The rounded value as a whole count of 10^-decimals (an amount in minor units); nullopt when
    // invalid or beyond 64 bits.
    std::optional<long long> units(int decimals, Rounding mode = Rounding::HalfAwayFromZero) const;
    // Plain digits with a point, exactly `decimals` decimals after rounding; "" when invalid.
    QString text(int decimals, Rounding mode = Rounding::HalfAwayFromZero) const;
    // Plain digits with as many decimals as the value has (trailing zeros dropped).
    QString text() const;

private:
    static Decimal invalid();
    Int128 units_ = 0;
    int scale_ = 0;
    bool valid_ = true;
};

// The currencies the mill keeps money in, with their minor units' decimals: USD 2, VND and KRW 0.
enum class Currency { USD, VND, KRW };
int fnCurrencyDecimals(Currency c);

// An amount of money: a whole number of the currency's minor unit.
struct Money {
    long long units = 0;
    Currency currency = Currency::USD;

    // `exact` rounded once to the currency's unit; nullopt when it cannot be an amount.
    static std::optional<Money> of(const Decimal& exact, Currency c, Rounding mode = Rounding::HalfAwayFromZero);
    // A stored amount as the database gives it; refused (nullopt) when finer than the unit.
    static std::optional<Money> fromStored(const QVariant& value, Currency c);
    // `dividend` / `divisor` formed exactly and rounded once to the currency's unit (a dong sum
    // converted at a rate); nullopt when the divisor is 0 or the quotient cannot be an amount.
    static std::optional<Money> quotient(const Decimal& dividend, const Decimal& divisor, Currency c,
                                         Rounding mode = Rounding::HalfAwayFromZero);

    Decimal value() const { return Decimal::fromUnits(units, fnCurrencyDecimals(currency)); }
    // As stored and bound: plain digits with the unit's decimals ("1209.25", "29947076").
    QString text() const { return value().text(fnCurrencyDecimals(currency)); }
    Money operator+(const Money& o) const { return {units + o.units, currency}; }
    Money operator-(const Money& o) const { return {units - o.units, currency}; }
    bool operator==(const Money& o) const { return units == o.units && currency == o.currency; }
};

} // namespace data

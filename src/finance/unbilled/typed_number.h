#pragma once
// A number as the clerk typed it into a grid cell of `scale` decimals, read strictly
// (fnStrictNumber: no exponent, no comma for a point, no more decimals than the cell keeps) and
// within ±limitUnits x 10^-scale; a blank cell is 0. nullopt for anything else.
#include <QString>
#include <optional>

#include "data/money.h"
#include "gridtools/number_text.h"

namespace finance {

inline std::optional<data::Decimal> fnTypedDecimal(const QString& typed, int scale, long long limitUnits)
{
    const QString t = typed.trimmed();
    if (t.isEmpty()) return data::Decimal();
    if (!fnStrictNumber(t, scale)) return std::nullopt;
    const std::optional<data::Decimal> d = data::Decimal::parse(t);
    const data::Decimal limit = data::Decimal::fromUnits(limitUnits, scale);
    if (!d || !d->valid() || limit < *d || *d < -limit) return std::nullopt;
    return d;
}

} // namespace finance

#include "db/value.h"

#include <charconv>
#include <cmath>

namespace db {

std::string realToText(double d)
{
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    // 15 significant digits, as many as a double carries through text without noise
    // (0.1 + 0.2 reads "0.3"); trailing zeros are not written.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
    std::string s(buf, ec == std::errc() ? end : buf);
    if (s == "-0") s = "0";
    return s;
}

std::string valueToText(const Value& v)
{
    switch (v.index()) {
    case 1: return std::to_string(std::get<std::int64_t>(v));
    case 2: return realToText(std::get<double>(v));
    case 3: return std::get<std::string>(v);
    default: return {};
    }
}

} // namespace db

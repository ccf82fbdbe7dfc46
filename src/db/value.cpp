#include "db/value.h"

#include <cmath>
#include <cstdio>

namespace db {

std::string realToText(double d)
{
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    if (std::fabs(d) >= 1e15 || (d != 0 && std::fabs(d) < 1e-9)) {
        std::snprintf(buf, sizeof buf, "%.15g", d);
        return buf;
    }
    // 15 significant digits, the precision of a double that survives a round trip through text.
    int intDigits = d == 0 ? 1 : std::max(1, static_cast<int>(std::floor(std::log10(std::fabs(d)))) + 1);
    int decimals = std::max(0, 15 - intDigits);
    std::snprintf(buf, sizeof buf, "%.*f", decimals, d);
    std::string s(buf);
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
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

#include "db/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace db {

std::string realToText(double d)
{
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    // 15 significant digits, as many as a double carries through text without noise
    // (0.1 + 0.2 reads "0.3"); trailing zeros are not written.
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
    std::string s(buf, ec == std::errc() ? end : buf);
    if (s.find('e') != std::string::npos) {
        // Decimal columns read as plain digits, also for very small rates and very large sums:
        // the same 15 significant digits, written without an exponent.
        const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(d))));
        auto fixed = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, std::max(0, 14 - exponent));
        s.assign(buf, fixed.ec == std::errc() ? fixed.ptr : buf);
        if (s.find('.') != std::string::npos) {
            s.erase(s.find_last_not_of('0') + 1);
            if (s.back() == '.') s.pop_back();
        }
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

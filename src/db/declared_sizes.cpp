#include "db/declared_sizes.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace db {

namespace {

std::string lower(std::string s)
{
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A number a text holds entirely ("12.5", " -3 "); false for anything else.
bool numberOf(const std::string& text, double& out)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    out = std::strtod(begin, &end);
    if (end == begin) return false;
    while (*end == ' ') ++end;
    return *end == '\0' && std::isfinite(out);
}

// 10^n as std::pow gives it, looked up: a write checks every decimal value it stores, and the
// power of a long double was most of a settlement run's own time on a server.
long double powerOfTen(int n)
{
    static const std::array<long double, 39> powers = [] {
        std::array<long double, 39> out{};
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = std::pow(10.0L, (long double)i);
        return out;
    }();
    return n >= 0 && std::size_t(n) < powers.size() ? powers[std::size_t(n)] : std::pow(10.0L, (long double)n);
}

constexpr std::string_view kUnfitBegins = "The value for ";
constexpr std::string_view kUnfitColumn = " does not fit the column (";
constexpr std::string_view kUnfitEnds = ") and was not stored.";

std::mutex unfitLock;
UnfitRefusal& installedUnfit()
{
    static UnfitRefusal refusal;
    return refusal;
}

} // namespace

DeclaredSize declaredSize(const std::string& dataType, std::int64_t maxLength, std::int64_t precision,
                          std::int64_t scale)
{
    const std::string type = lower(dataType);
    DeclaredSize size;
    if (type == "char" || type == "varchar" || type == "nchar" || type == "nvarchar" || type == "character"
        || type == "character varying") {
        // -1: (MAX); a TEXT column has no size to keep.
        if (maxLength <= 0 || maxLength >= 2147483647) return size;
        size.kind = DeclaredSize::Text;
        size.length = int(maxLength);
        size.wide = type.front() == 'n';
    } else if ((type == "decimal" || type == "numeric") && precision > 0 && precision <= 38) {
        size.kind = DeclaredSize::Decimal;
        size.precision = int(precision);
        size.scale = int(scale < 0 ? 0 : scale);
    }
    return size;
}

int codePageLength(std::string_view utf8)
{
    int length = 0;
    for (const char ch : utf8) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            length += 1;
        else if (b >= 0xC0) // a lead byte; continuation bytes add nothing
            length += 2;
    }
    return length;
}

std::string sizeRefusal(const DeclaredSize& size, const Value& value)
{
    if (size.kind == DeclaredSize::Text) {
        const auto* text = std::get_if<std::string>(&value);
        if (!text) return {};
        // Blanks past the end are what a CHAR column pads with: they are not the value's.
        std::string_view kept(*text);
        while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
        // Characters, as the server's columns count them, so that both backends hold the same
        // texts; the screens' own check (ColumnLimits) counts the code page's bytes besides.
        int length = 0;
        for (const char ch : kept)
            if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++length;
        if (length <= size.length) return {};
        return "at most " + std::to_string(size.length) + " characters, " + std::to_string(length) + " given";
    }
    if (size.kind == DeclaredSize::Decimal) {
        double v = 0;
        if (const auto* i = std::get_if<std::int64_t>(&value))
            v = double(*i);
        else if (const auto* d = std::get_if<double>(&value))
            v = *d;
        else if (const auto* t = std::get_if<std::string>(&value); !t || !numberOf(*t, v))
            return {};
        // The value as the column rounds it, in units of its last place, against the places it has.
        const long double units = std::round(std::fabs((long double)v) * powerOfTen(size.scale));
        if (units < powerOfTen(size.precision)) return {};
        return "DECIMAL(" + std::to_string(size.precision) + "," + std::to_string(size.scale) + ") cannot hold "
               + realToText(v);
    }
    return {};
}

std::string unfitText(const std::string& table, const std::string& column, const std::string& why)
{
    return std::string(kUnfitBegins) + table + "." + column + std::string(kUnfitColumn) + why + std::string(kUnfitEnds);
}

std::optional<UnfitValue> unfitValue(std::string_view message)
{
    const std::size_t begins = message.find(kUnfitBegins);
    if (begins == std::string_view::npos) return std::nullopt;
    const std::size_t named = begins + kUnfitBegins.size();
    const std::size_t column = message.find(kUnfitColumn, named);
    const std::size_t ends = message.rfind(kUnfitEnds);
    if (column == std::string_view::npos || ends == std::string_view::npos || ends < column) return std::nullopt;
    const std::string_view name = message.substr(named, column - named);
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    UnfitValue unfit;
    unfit.table = std::string(name.substr(0, dot));
    unfit.column = std::string(name.substr(dot + 1));
    const std::string why(message.substr(column + kUnfitColumn.size(), ends - column - kUnfitColumn.size()));
    // the two reasons sizeRefusal gives
    int held = 0;
    if (std::sscanf(why.c_str(), "at most %d characters, %d given", &unfit.size.length, &unfit.given) == 2) {
        unfit.size.kind = DeclaredSize::Text;
        return unfit;
    }
    if (std::sscanf(why.c_str(), "DECIMAL(%d,%d) cannot hold %n", &unfit.size.precision, &unfit.size.scale, &held) == 2
        && held > 0) {
        unfit.size.kind = DeclaredSize::Decimal;
        unfit.number = why.substr(std::size_t(held));
        return unfit;
    }
    return std::nullopt;
}

void setUnfitRefusal(UnfitRefusal refusal)
{
    const std::lock_guard<std::mutex> lock(unfitLock);
    installedUnfit() = std::move(refusal);
}

QString unfitRefusal(std::string_view message)
{
    UnfitRefusal refusal;
    {
        const std::lock_guard<std::mutex> lock(unfitLock);
        refusal = installedUnfit();
    }
    if (!refusal) return {};
    const std::optional<UnfitValue> unfit = unfitValue(message);
    return unfit ? refusal(*unfit) : QString();
}

} // namespace db

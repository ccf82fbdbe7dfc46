// knt_add (the source dialect's `+`) and knt_convert (CONVERT and CAST).
#include <cctype>
#include <cmath>
#include <limits>

#include "db/ascii_case.h"
#include "db/sql/sqlfunc_util.h"
#include "db/value.h"

namespace db::sql::fn {

namespace {

void resultNumber(sqlite3_context* ctx, const Number& n)
{
    if (n.isInteger) sqlite3_result_int64(ctx, n.i);
    else sqlite3_result_double(ctx, n.d);
}

Number add(const Number& a, const Number& b)
{
    Number r;
    if (a.isInteger && b.isInteger && !__builtin_add_overflow(a.i, b.i, &r.i)) {
        r.isInteger = true;
        r.d = static_cast<double>(r.i);
        return r;
    }
    r.d = a.d + b.d;
    return r;
}

// An operand or an intermediate sum of knt_add.
struct Operand {
    bool null = false;
    std::optional<Number> number; // set for numbers
    std::string text;             // otherwise
};

Operand operand(sqlite3_value* v)
{
    Operand o;
    if (isNull(v)) o.null = true;
    else if (isNumber(v)) o.number = numberArg(v);
    else o.text = std::string(textView(v));
    return o;
}

// Text + number: the text becomes a number (blank text is 0); a point in time moves by days.
std::optional<Operand> addTextAndNumber(sqlite3_context* ctx, const std::string& t, const Number& n)
{
    Operand r;
    if (t.find_first_not_of(" \t") == std::string::npos) {
        r.number = n;
        return r;
    }
    if (std::optional<Number> m = parseNumber(t)) {
        r.number = add(*m, n);
        return r;
    }
    if (std::optional<DateTime> d = parseDateTime(t, false)) {
        auto ms = static_cast<std::int64_t>(std::llround(n.d * 86'400'000.0));
        r.text = canonicalText(addToDate(*d, DatePartKind::Millisecond, ms));
        return r;
    }
    resultError(ctx, "Conversion failed when converting the varchar value '" + t + "' to a number.");
    return std::nullopt;
}

// knt_add(a, b, ...) = ((a + b) + ...): joins two texts, adds two numbers, and turns text into
// a number when it meets one. One call for a whole chain keeps SQLite's parser stack shallow.
void kntAdd(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc == 0) return sqlite3_result_null(ctx);
    Operand sum = operand(argv[0]);
    for (int k = 1; k < argc && !sum.null; ++k) {
        Operand b = operand(argv[k]);
        if (b.null) {
            sum.null = true;
        } else if (sum.number && b.number) {
            sum.number = add(*sum.number, *b.number);
        } else if (sum.number || b.number) {
            std::optional<Operand> r = sum.number ? addTextAndNumber(ctx, b.text, *sum.number)
                                                  : addTextAndNumber(ctx, sum.text, *b.number);
            if (!r) return;
            sum = std::move(*r);
        } else {
            sum.text += b.text;
        }
    }
    if (sum.null) sqlite3_result_null(ctx);
    else if (sum.number) resultNumber(ctx, *sum.number);
    else resultText(ctx, sum.text);
}

// The text of a value under CONVERT(CHAR/VARCHAR(n), value, style); nullopt after an error.
std::optional<std::string> convertedText(sqlite3_context* ctx, sqlite3_value* v, std::optional<int> style, int size)
{
    int type = sqlite3_value_type(v);
    if (style && isDateStyle(*style)) {
        std::optional<DateTime> d;
        if (type == SQLITE_TEXT) d = parseDateTime(textView(v), false);
        else if (type == SQLITE_INTEGER && sqlite3_value_int64(v) >= 10000101) d = dateArg(v);
        if (d) return formatStyle(*d, *style);
    } else if (style && *style != 0 && type == SQLITE_TEXT && parseDateTime(textView(v), false)) {
        resultError(ctx, "Style " + std::to_string(*style) + " is not supported for dates.");
        return std::nullopt;
    }
    std::string s = text(v);
    if (size >= 0 && type == SQLITE_INTEGER && static_cast<int>(s.size()) > size) return std::string("*");
    if (size >= 0 && type == SQLITE_FLOAT && static_cast<int>(s.size()) > size) {
        resultError(ctx, "Arithmetic overflow error converting numeric to data type varchar.");
        return std::nullopt;
    }
    return s;
}

void toText(sqlite3_context* ctx, sqlite3_value* v, std::optional<int> style, int size, bool pad)
{
    std::optional<std::string> s = convertedText(ctx, v, style, size);
    if (!s) return;
    if (size >= 0) {
        s->resize(byteOffset(*s, static_cast<std::size_t>(size)));
        if (pad) {
            std::size_t n = charCount(*s);
            if (n < static_cast<std::size_t>(size)) s->append(static_cast<std::size_t>(size) - n, ' ');
        }
    }
    resultText(ctx, *s);
}

void toInteger(sqlite3_context* ctx, sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: sqlite3_result_int64(ctx, sqlite3_value_int64(v)); return;
    case SQLITE_FLOAT: {
        double d = std::trunc(sqlite3_value_double(v));
        if (!(std::fabs(d) < 9.2e18)) break;
        sqlite3_result_int64(ctx, static_cast<std::int64_t>(d));
        return;
    }
    default: {
        std::optional<Number> n = numberArg(v);
        if (n && n->isInteger) {
            sqlite3_result_int64(ctx, n->i);
            return;
        }
        break;
    }
    }
    resultError(ctx, "Conversion failed when converting the value '" + text(v) + "' to data type int.");
}

void toDecimal(sqlite3_context* ctx, sqlite3_value* v, int scale)
{
    std::optional<Number> n;
    if (isNumber(v) || textView(v).find_first_not_of(" \t") != std::string_view::npos) n = numberArg(v);
    if (!n) {
        resultError(ctx, "Error converting data type varchar to numeric: '" + text(v) + "'.");
        return;
    }
    // A whole number stays an integer only without decimals: with them it is a real, so that a
    // division that follows keeps its fraction as the source dialect's decimals do.
    if (n->isInteger && scale == 0) {
        sqlite3_result_int64(ctx, n->i);
        return;
    }
    if (n->isInteger) {
        sqlite3_result_double(ctx, static_cast<double>(n->i));
        return;
    }
    double r = roundHalfAway(n->d, scale);
    if (scale == 0 && std::fabs(r) < 9.2e18) sqlite3_result_int64(ctx, static_cast<std::int64_t>(r));
    else sqlite3_result_double(ctx, r);
}

void toFloat(sqlite3_context* ctx, sqlite3_value* v)
{
    std::optional<Number> n = numberArg(v);
    if (!n) resultError(ctx, "Error converting data type varchar to float: '" + text(v) + "'.");
    else sqlite3_result_double(ctx, n->d);
}

void toBit(sqlite3_context* ctx, sqlite3_value* v)
{
    const std::string t = upperAscii(text(v));
    if (t == "TRUE" || t == "FALSE") {
        sqlite3_result_int(ctx, t == "TRUE");
        return;
    }
    std::optional<Number> n = numberArg(v);
    if (!n) resultError(ctx, "Conversion failed when converting the value '" + text(v) + "' to data type bit.");
    else sqlite3_result_int(ctx, n->d != 0);
}

void toDateTime(sqlite3_context* ctx, sqlite3_value* v, bool dateOnly)
{
    std::optional<DateTime> d = dateArg(v);
    if (!d) {
        resultError(ctx, "Conversion failed when converting date and/or time from '" + text(v) + "'.");
        return;
    }
    if (dateOnly) resultText(ctx, *formatStyle(*d, 23));
    else resultText(ctx, canonicalText(*d));
}

// knt_convert(kind, size, value[, style]); see Generator::convert for kind and size.
void kntConvert(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    sqlite3_value* v = argv[2];
    if (isNull(v)) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string_view kind = textView(argv[0]);
    int size = sqlite3_value_int(argv[1]);
    std::optional<int> style;
    if (argc > 3 && !isNull(argv[3])) style = sqlite3_value_int(argv[3]);
    if (kind == "CHAR" || kind == "VARCHAR") toText(ctx, v, style, size, kind == "CHAR");
    else if (kind == "INT") toInteger(ctx, v);
    else if (kind == "DECIMAL") toDecimal(ctx, v, size);
    else if (kind == "FLOAT") toFloat(ctx, v);
    else if (kind == "BIT") toBit(ctx, v);
    else if (kind == "DATETIME" || kind == "DATE") toDateTime(ctx, v, kind == "DATE");
    else resultError(ctx, "knt_convert: unknown type " + std::string(kind));
}

} // namespace

void registerConversionFunctions(sqlite3* db)
{
    define(db, "knt_add", -1, kntAdd);
    define(db, "knt_convert", 3, kntConvert);
    define(db, "knt_convert", 4, kntConvert);
}

} // namespace db::sql::fn

#pragma once
// Shared pieces of the knt_* SQLite functions: values as text, UTF-8 characters, case folding
// and number parsing, each as the source database treats them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sqlite3.h>

#include "db/sql/datetime_text.h"

namespace db::sql::fn {

// Registration of each family (sqlfunc_*.cpp).
void registerTextFunctions(sqlite3* db);
void registerNumberFunctions(sqlite3* db);
void registerDateFunctions(sqlite3* db);
void registerLikeAndCollation(sqlite3* db);
void registerConversionFunctions(sqlite3* db);

// Flags of a pure function: same result for the same arguments, harmless in views and triggers.
constexpr int kPure = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;

using Function = void (*)(sqlite3_context*, int, sqlite3_value**);
void define(sqlite3* db, const char* name, int args, Function f, int flags = kPure);

bool isNull(sqlite3_value* v);
bool isNumber(sqlite3_value* v);
// The value as text; numbers are written as the source database writes them ("12", "12.5").
std::string text(sqlite3_value* v);
std::string_view textView(sqlite3_value* v); // TEXT values only; valid until the value changes
void resultText(sqlite3_context* ctx, std::string_view s);
void resultError(sqlite3_context* ctx, const std::string& message);

// UTF-8, decoded one character at a time; a byte that is not valid UTF-8 stands for itself.
char32_t decode(std::string_view s, std::size_t& i);
void encode(std::string& out, char32_t c);
char32_t fold(char32_t c);
std::size_t charCount(std::string_view s);
std::size_t byteOffset(std::string_view s, std::size_t chars); // after `chars` characters, at most size
std::string_view trimRightBlanks(std::string_view s);
// Folded characters of `s` with the byte offset where each starts (one extra entry at the end).
void foldedChars(std::string_view s, std::vector<char32_t>& chars, std::vector<std::size_t>* offsets);

struct Number {
    bool isInteger = false;
    std::int64_t i = 0;
    double d = 0;
};
// The whole text (blanks around it allowed) as a number; nullopt when it is none.
std::optional<Number> parseNumber(std::string_view s);
// A numeric argument: numbers as they are, text parsed (blank text is 0); nullopt otherwise.
std::optional<Number> numberArg(sqlite3_value* v);
// Rounds half away from zero at `digits` decimals (negative: tens, hundreds, ...), forgiving the
// binary representation of the decimal values this system stores as reals (2.675 rounds up).
double roundHalfAway(double x, int digits);

// A date argument: text in the usual forms, or a number (YYYYMMDD or days since 1900-01-01).
std::optional<DateTime> dateArg(sqlite3_value* v);

} // namespace db::sql::fn

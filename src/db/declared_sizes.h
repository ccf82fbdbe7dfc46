#pragma once
// The declared size of a column (VARCHAR(30), DECIMAL(10,2)) and whether a value fits it. Every
// value an INSERT or UPDATE stores as it stands is checked here before the statement runs, on
// either backend: SQLite would keep 20,000 characters in a VARCHAR(30) column, and the two
// backends must hold the same truth.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include "db/value.h"

namespace db {

struct DeclaredSize {
    enum Kind { None, Text, Decimal } kind = None;
    int length = 0;     // Text: characters
    bool wide = false;  // Text: NCHAR, NVARCHAR
    int precision = 0;  // Decimal
    int scale = 0;      // Decimal
};

// The size a catalogue row gives (INFORMATION_SCHEMA.COLUMNS: DATA_TYPE, CHARACTER_MAXIMUM_LENGTH,
// NUMERIC_PRECISION, NUMERIC_SCALE); None for a column without one (a date, an integer, TEXT).
DeclaredSize declaredSize(const std::string& dataType, std::int64_t maxLength, std::int64_t precision,
                          std::int64_t scale);

// The length of UTF-8 text as a CHAR or VARCHAR column of the code page counts it: one place for
// an ASCII character, two for any other.
int codePageLength(std::string_view utf8);

// "" when `value` fits `size`, else why it does not ("at most 30 characters, 20000 given"). A text
// counts its characters, as the server's columns do (blanks past the end are padding).
std::string sizeRefusal(const DeclaredSize& size, const Value& value);

// The layer's text of a value refused before its batch ran ("The value for T.C does not fit the
// column (<why>) and was not stored."), English for the tools' own runs; unfitValue reads it back.
std::string unfitText(const std::string& table, const std::string& column, const std::string& why);

// A refused value as its text tells it, anywhere in a failure's text (a list of batches puts the
// failed batch's place before it): the column, and its size against what was given.
struct UnfitValue {
    std::string table, column;
    DeclaredSize size;      // Text: length; Decimal: precision and scale
    int given = 0;          // Text: the characters given
    std::string number;     // Decimal: the number given, as the text has it
};
std::optional<UnfitValue> unfitValue(std::string_view message);

// The clerk's text of a refused value, in the work language; installed by the program with its
// messages, "" when none is installed (a tool's own run keeps the layer's text).
using UnfitRefusal = std::function<QString(const UnfitValue&)>;
void setUnfitRefusal(UnfitRefusal refusal);
QString unfitRefusal(std::string_view message);

} // namespace db

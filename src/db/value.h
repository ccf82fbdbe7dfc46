#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include <QString>

namespace db {

// One SQL value as the database layer passes it around: NULL, integer, real or UTF-8 text.
using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

inline bool isNull(const Value& v) { return std::holds_alternative<std::monostate>(v); }

// Text of a real number as the screens expect to read it: no exponent for ordinary magnitudes,
// no trailing zeros ("665", "280.5", "0.125").
std::string realToText(double d);

// The value as text, as DbSession::GData gives it (NULL reads as an empty text).
std::string valueToText(const Value& v);
inline QString valueToQString(const Value& v) { return QString::fromStdString(valueToText(v)); }

// Typed text without the blanks around it, as UTF-8 and as a bound value (how the screens store
// and look up what was typed).
inline std::string trimmedUtf8(const QString& s) { return s.trimmed().toStdString(); }
inline Value trimmedValue(const QString& s) { return trimmedUtf8(s); }

// Typed text without its blanks, or NULL where nothing but blanks was typed (an optional column).
inline Value trimmedOrNull(const QString& s) { return s.trimmed().isEmpty() ? Value() : trimmedValue(s); }

// A whole number typed or held as text (a serial, a count), 0 where it is none: the key columns it
// fills were checked as numbers before.
inline Value wholeValue(const QString& s) { return static_cast<std::int64_t>(s.trimmed().toLongLong()); }

// Text as it stands (blanks kept) as a bound value.
inline Value textValue(const QString& s) { return s.toStdString(); }
// A text as the database's collation KNT compares it (blind to case and to trailing blanks), for
// grouping or matching in the program what a statement groups or joins.
inline QString collationKey(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
    return s.left(n).toCaseFolded();
}

} // namespace db

#include "db/result_set.h"

#include <sqlite3.h>

#include <charconv>
#include <cstring>
#include <stdexcept>

namespace db {

ResultSet::ResultSet(std::vector<std::string> columnNames) : names_(std::move(columnNames)) {}

ResultSet::Cell& ResultSet::newCell()
{
    if (cellCount_ % kCellsPerBlock == 0) cellBlocks_.push_back(std::make_unique_for_overwrite<Cell[]>(kCellsPerBlock));
    Cell& c = cellBlocks_.back()[cellCount_ % kCellsPerBlock];
    ++cellCount_;
    return c;
}

Value ResultSet::value(std::size_t row, int col) const
{
    const Cell& c = cell(row, col);
    switch (c.type) {
    case Integer: return c.i;
    case Real: return c.r;
    case Text: return std::string(c.text, c.length);
    case IntegerText: {
        std::int64_t i = 0;
        std::from_chars(c.text, c.text + c.length, i);
        return i;
    }
    case RealText: {
        double d = 0;
        std::from_chars(c.text, c.text + c.length, d);
        return d;
    }
    default: return std::monostate{};
    }
}

QString ResultSet::text(std::size_t row, int col) const
{
    const Cell& c = cell(row, col);
    switch (c.type) {
    case Integer: return QString::number(c.i);
    case Real: return QString::fromStdString(realToText(c.r));
    case Text: return QString::fromUtf8(c.text, static_cast<qsizetype>(c.length));
    case IntegerText:
    case RealText: return QString::fromLatin1(c.text, static_cast<qsizetype>(c.length));
    default: return {};
    }
}

void ResultSet::appendText(const char* data, std::size_t length, Type type)
{
    if (length > UINT32_MAX) throw std::length_error("text too long for a result set");
    char* place;
    if (length > kTextBlockSize / 4) {
        // A long text gets a block of its own, kept before the block being filled.
        auto own = std::make_unique_for_overwrite<char[]>(length);
        place = own.get();
        textBlocks_.insert(textBlocks_.empty() ? textBlocks_.end() : textBlocks_.end() - 1, std::move(own));
    } else {
        if (textBlocks_.empty() || textUsed_ + length > kTextBlockSize) {
            textBlocks_.push_back(std::make_unique_for_overwrite<char[]>(kTextBlockSize));
            textUsed_ = 0;
        }
        place = textBlocks_.back().get() + textUsed_;
        textUsed_ += length;
    }
    std::memcpy(place, data, length);
    Cell& c = newCell();
    c.type = type;
    c.text = place;
    c.length = static_cast<std::uint32_t>(length);
}

void ResultSet::appendRow(const std::vector<Value>& values)
{
    for (int col = 0; col < columnCount(); ++col) {
        const Value& v = col < static_cast<int>(values.size()) ? values[col] : Value{};
        if (const auto* s = std::get_if<std::string>(&v)) {
            appendText(s->data(), s->size());
            continue;
        }
        Cell& c = newCell();
        switch (v.index()) {
        case 1: c.type = Integer; c.i = std::get<std::int64_t>(v); break;
        case 2: c.type = Real; c.r = std::get<double>(v); break;
        default: c.type = Null; c.i = 0; break;
        }
    }
}

void ResultSet::appendRow(sqlite3_stmt* stmt)
{
    const int n = columnCount();
    for (int col = 0; col < n; ++col) {
        const int type = sqlite3_column_type(stmt, col);
        if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
            appendText(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)));
            continue;
        }
        Cell& c = newCell();
        switch (type) {
        case SQLITE_INTEGER: c.type = Integer; c.i = sqlite3_column_int64(stmt, col); break;
        case SQLITE_FLOAT: c.type = Real; c.r = sqlite3_column_double(stmt, col); break;
        default: c.type = Null; c.i = 0; break;
        }
    }
}

void ResultSet::appendIntegerText(const char* data, std::size_t length)
{
    std::int64_t i = 0;
    const auto [end, ec] = std::from_chars(data, data + length, i);
    // The server writes integers as QString::number does, with no sign for zero.
    if (ec == std::errc() && end == data + length && length > 0 && length <= 20) appendText(data, length, IntegerText);
    else appendIntegerCell(i);
}

void ResultSet::appendRealText(const char* data, std::size_t length)
{
    // The server writes the shortest digits that read back as the same double. When they are at
    // most 15 significant digits without an exponent, they are exactly what realToText writes for
    // that double (15 significant digits, trailing zeros dropped), so the text can stand.
    bool plain = length > 0 && length <= 24;
    int digits = 0;
    bool leading = true;
    for (std::size_t k = 0; plain && k < length; ++k) {
        const char ch = data[k];
        if (ch >= '0' && ch <= '9') {
            if (ch != '0') leading = false;
            if (!leading) ++digits;
        } else if (!(ch == '.' || (ch == '-' && k == 0))) {
            plain = false;
        }
    }
    // "-0" is written "0"; "1.50" does not come from the server but would not be realToText's.
    if (plain && digits > 0 && digits <= 15 && data[length - 1] != '.' &&
        !(std::memchr(data, '.', length) && data[length - 1] == '0')) {
        appendText(data, length, RealText);
        return;
    }
    double d = 0;
    if (std::from_chars(data, data + length, d).ec != std::errc()) d = std::strtod(std::string(data, length).c_str(), nullptr);
    appendRealCell(d);
}

void ResultSet::appendNullCell()
{
    Cell& c = newCell();
    c.type = Null;
    c.i = 0;
}

void ResultSet::appendIntegerCell(std::int64_t v)
{
    Cell& c = newCell();
    c.type = Integer;
    c.i = v;
}

void ResultSet::setReal(std::size_t row, int col, double v)
{
    const std::size_t n = row * names_.size() + static_cast<std::size_t>(col);
    Cell& c = cellBlocks_[n / kCellsPerBlock][n % kCellsPerBlock];
    c.type = Real;
    c.r = v;
}

void ResultSet::appendRealCell(double v)
{
    Cell& c = newCell();
    c.type = Real;
    c.r = v;
}

} // namespace db

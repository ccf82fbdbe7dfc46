#include "db/result_set.h"

#include <sqlite3.h>

#include <stdexcept>

namespace db {

ResultSet::ResultSet(std::vector<std::string> columnNames) : names_(std::move(columnNames)) {}

Value ResultSet::value(std::size_t row, int col) const
{
    const Cell& c = cell(row, col);
    switch (c.type) {
    case Integer: return c.i;
    case Real: return c.r;
    case Text: return std::string(arena_.data() + c.t.offset, c.t.length);
    default: return std::monostate{};
    }
}

QString ResultSet::text(std::size_t row, int col) const
{
    const Cell& c = cell(row, col);
    switch (c.type) {
    case Integer: return QString::number(c.i);
    case Real: return QString::fromStdString(realToText(c.r));
    case Text: return QString::fromUtf8(arena_.data() + c.t.offset, static_cast<qsizetype>(c.t.length));
    default: return {};
    }
}

void ResultSet::appendText(const char* data, std::size_t length)
{
    if (arena_.size() + length > UINT32_MAX) throw std::length_error("result set too large");
    Cell c;
    c.type = Text;
    c.t.offset = static_cast<std::uint32_t>(arena_.size());
    c.t.length = static_cast<std::uint32_t>(length);
    arena_.append(data, length);
    cells_.push_back(c);
}

void ResultSet::appendRow(const std::vector<Value>& values)
{
    for (int col = 0; col < columnCount(); ++col) {
        const Value& v = col < static_cast<int>(values.size()) ? values[col] : Value{};
        Cell c;
        switch (v.index()) {
        case 1: c.type = Integer; c.i = std::get<std::int64_t>(v); cells_.push_back(c); break;
        case 2: c.type = Real; c.r = std::get<double>(v); cells_.push_back(c); break;
        case 3: {
            const std::string& s = std::get<std::string>(v);
            appendText(s.data(), s.size());
            break;
        }
        default: c.type = Null; c.i = 0; cells_.push_back(c); break;
        }
    }
}

void ResultSet::appendRow(sqlite3_stmt* stmt)
{
    const int n = columnCount();
    for (int col = 0; col < n; ++col) {
        Cell c;
        switch (sqlite3_column_type(stmt, col)) {
        case SQLITE_INTEGER: c.type = Integer; c.i = sqlite3_column_int64(stmt, col); cells_.push_back(c); break;
        case SQLITE_FLOAT: c.type = Real; c.r = sqlite3_column_double(stmt, col); cells_.push_back(c); break;
        case SQLITE_NULL: c.type = Null; c.i = 0; cells_.push_back(c); break;
        default: {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
            appendText(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)));
            break;
        }
        }
    }
}

} // namespace db

#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <QString>

#include "db/value.h"

struct sqlite3_stmt;

namespace db {

// A fully read result set. Rows are read at once so that the row count is exact as soon as a
// query has run, and so that several sessions on one connection can each keep a result open
// while the others write.
class ResultSet {
public:
    ResultSet() = default;
    explicit ResultSet(std::vector<std::string> columnNames);

    int columnCount() const { return static_cast<int>(names_.size()); }
    std::size_t rowCount() const { return columnCount() == 0 ? 0 : cells_.size() / columnCount(); }
    const std::string& columnName(int col) const { return names_[col]; }
    const std::vector<std::string>& columnNames() const { return names_; }

    Value value(std::size_t row, int col) const;
    QString text(std::size_t row, int col) const;
    bool isNull(std::size_t row, int col) const { return cell(row, col).type == Null; }

    void appendRow(const std::vector<Value>& values);
    // Copies the current row of a stepped statement (its column count must match).
    void appendRow(sqlite3_stmt* stmt);

private:
    enum Type : std::uint8_t { Null, Integer, Real, Text };
    struct Cell {
        union {
            std::int64_t i;
            double r;
            struct {
                std::uint32_t offset;
                std::uint32_t length;
            } t;
        };
        Type type;
    };
    const Cell& cell(std::size_t row, int col) const { return cells_[row * names_.size() + col]; }
    void appendText(const char* data, std::size_t length);

    std::vector<std::string> names_;
    std::vector<Cell> cells_;
    std::string arena_; // UTF-8 text of every text cell, back to back
};

} // namespace db

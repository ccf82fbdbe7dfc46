#pragma once
#include <cstdint>
#include <memory>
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
    // Results are large and handed on, never shared: moved, not copied.
    ResultSet(ResultSet&&) = default;
    ResultSet& operator=(ResultSet&&) = default;

    int columnCount() const { return static_cast<int>(names_.size()); }
    std::size_t rowCount() const { return columnCount() == 0 ? 0 : cellCount_ / names_.size(); }
    const std::string& columnName(int col) const { return names_[col]; }
    const std::vector<std::string>& columnNames() const { return names_; }

    Value value(std::size_t row, int col) const;
    QString text(std::size_t row, int col) const;
    bool isNull(std::size_t row, int col) const { return cell(row, col).type == Null; }

    void appendRow(const std::vector<Value>& values);
    // Copies the current row of a stepped statement (its column count must match).
    void appendRow(sqlite3_stmt* stmt);
    // One cell at a time, row after row (a server's rows as they are read).
    void appendNullCell();
    void appendIntegerCell(std::int64_t v);
    void appendRealCell(double v);
    void appendTextCell(const char* data, std::size_t length) { appendText(data, length); }
    // A number as the server wrote it: kept as that text when it is the text this result would
    // give for the number anyway (read as text far more often than as a number), else as the number.
    void appendIntegerText(const char* data, std::size_t length);
    void appendRealText(const char* data, std::size_t length);
    // Puts a number in place of a cell's value (a column a procedure computes after its query).
    void setReal(std::size_t row, int col, double v);

private:
    enum Type : std::uint8_t { Null, Integer, Real, Text, IntegerText, RealText };
    struct Cell {
        union {
            std::int64_t i;
            double r;
            const char* text;
        };
        std::uint32_t length;
        Type type;
    };
    // Cells and texts live in fixed-size blocks: a large result grows without copying what it
    // already holds, and the blocks stay small enough to be reused from the heap by the next query.
    static constexpr std::size_t kCellsPerBlock = 4096;
    static constexpr std::size_t kTextBlockSize = 64 * 1024;

    const Cell& cell(std::size_t row, int col) const
    {
        const std::size_t n = row * names_.size() + static_cast<std::size_t>(col);
        return cellBlocks_[n / kCellsPerBlock][n % kCellsPerBlock];
    }
    Cell& newCell();
    void appendText(const char* data, std::size_t length, Type type = Text);

    std::vector<std::string> names_;
    std::vector<std::unique_ptr<Cell[]>> cellBlocks_;
    std::size_t cellCount_ = 0;
    std::vector<std::unique_ptr<char[]>> textBlocks_;
    std::size_t textUsed_ = 0; // in the last text block
};

} // namespace db

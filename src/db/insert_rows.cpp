/*
 * Grows the caller's last statement in place, row text and bound values in step, up to the limit.
 */
#include "db/insert_rows.h"

namespace db {

InsertRows::InsertRows(QString head, QString row, int most) : head_(std::move(head)), row_(std::move(row)), most_(most) {}

bool InsertRows::add(std::vector<Statement>& statements, const std::vector<Value>& values)
{
    if (rows_ > 0 && rows_ < most_ && !statements.empty()) {
        statements.back().first += QStringLiteral(", ") + row_;
        statements.back().second.insert(statements.back().second.end(), values.begin(), values.end());
        ++rows_;
        return false;
    }
    // With most_ at 2, the third row lands here and restarts the count.
    statements.push_back({head_ + row_, values});
    rows_ = 1;
    return true;
}

} // namespace db

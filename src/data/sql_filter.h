#pragma once
// The optional conditions of a query or procedure: each is added to the text only when its value
// is given, and its values are bound, never spliced into the text.
#include <string>
#include <vector>

#include <QString>

#include "db/value.h"

namespace data {

struct SqlFilter {
    QString sql;
    std::vector<db::Value> params;

    // An open condition is left out of the text rather than written "(? = '' OR col = ?)": the
    // planners cannot use the column's index through the OR, and a server plan made once for
    // the text would have to serve both the open and the given value.
    void equal(const QString& column, const std::string& value)
    {
        if (value.empty()) return;
        sql += QStringLiteral(" AND %1 = ?").arg(column);
        params.emplace_back(value);
    }
    // The column begins with the typed text (LIKE would take "%" and "_" typed as patterns).
    void prefix(const QString& column, const std::string& value)
    {
        if (value.empty()) return;
        sql += QStringLiteral(" AND SUBSTRING(COALESCE(%1, ''), 1, LEN(?)) = ?").arg(column);
        params.insert(params.end(), {value, value});
    }
    // A condition of the caller's own with its values, added only when `when` holds.
    void add(bool when, const QString& condition, const std::vector<db::Value>& values = {})
    {
        if (!when) return;
        sql += QStringLiteral(" AND ") + condition;
        params.insert(params.end(), values.begin(), values.end());
    }
};

} // namespace data

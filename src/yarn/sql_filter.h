#pragma once
// Conditions of the yarn procedures that an empty value leaves open; values are bound, never
// spliced into the text.
#include <string>
#include <vector>

#include <QString>

#include "db/value.h"

namespace yarn {

struct SqlFilter {
    QString sql;
    std::vector<db::Value> params;

    void equal(const QString& column, const std::string& value)
    {
        sql += QStringLiteral(" AND (? = '' OR %1 = ?)").arg(column);
        params.insert(params.end(), {value, value});
    }
    // The column begins with the typed text (LIKE would take "%" and "_" typed as patterns).
    void prefix(const QString& column, const std::string& value)
    {
        sql += QStringLiteral(" AND (? = '' OR SUBSTRING(COALESCE(%1, ''), 1, LEN(?)) = ?)").arg(column);
        params.insert(params.end(), {value, value, value});
    }
    // A condition of the caller's own with its values, added only when `when` holds.
    void add(bool when, const QString& condition, const std::vector<db::Value>& values = {})
    {
        if (!when) return;
        sql += QStringLiteral(" AND ") + condition;
        params.insert(params.end(), values.begin(), values.end());
    }
};

} // namespace yarn

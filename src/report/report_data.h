#pragma once
#include <QStringList>
#include <memory>
#include <vector>

#include "db/value.h"

namespace db {
class Connection;
}

namespace report {

// The rows of a report's source: every result set it returned, one after the other, with the
// columns of all of them (a column a set lacks is null in its rows).
struct ReportData {
    QStringList columns;
    std::vector<std::vector<db::Value>> rows;

    // Index of the column named `name` (any case), -1 when none.
    int column(const QString& name) const;
};

// Runs `sql` through a DbSession on `connection`; throws ReportError with the database's message.
// A source that returns no result set gives no columns and no rows.
ReportData fetchReportData(const std::shared_ptr<db::Connection>& connection, const QString& sql);

} // namespace report

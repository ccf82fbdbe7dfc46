/*
 * Runs a query through a DbSession and merges all its result sets into one table, matching columns
 * by name in any case. Each set first maps its fields to merged columns, widening earlier rows as
 * needed, and then appends its rows.
 */
#include "report/report_data.h"

#include "db/db_session.h"
#include "report/report_definition.h"

namespace report {

int ReportData::column(const QString& name) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

ReportData fetchReportData(const std::shared_ptr<db::Connection>& connection, const QString& sql)
{
    if (!connection) throw ReportError(QStringLiteral("the report has no database connection"));
    db::DbSession session(connection);
    if (!session.OpenResult(sql)) throw ReportError(QStringLiteral("the report's source failed: %1").arg(session.ErrorText()));
    // Every result set, one after the other; a column is found by its name in each.
    ReportData data;
    do {
        // Merged column index of each field in this set. After a set with A, B, a set with B, C
        // gets {1, 2}: B reuses column 1, C becomes column 2.
        std::vector<int> place;
        for (int i = 0; i < session.FieldCount(); ++i) {
            int at = data.column(session.FieldName(i));
            if (at < 0) {
                at = static_cast<int>(data.columns.size());
                data.columns << session.FieldName(i);
                // Rows already stored get an empty cell, so every row stays as long as the column
                // list.
                for (auto& row : data.rows) row.emplace_back();
            }
            place.push_back(at);
        }
        for (; !session.EOF(); session.MoveNext()) {
            std::vector<db::Value> row(static_cast<std::size_t>(data.columns.size()));
            // Two fields of the same name in one set share a cell, and the later one's value
            // stays.
            for (int i = 0; i < static_cast<int>(place.size()); ++i) row[static_cast<std::size_t>(place[static_cast<std::size_t>(i)])] = session.Fields(i);
            data.rows.push_back(std::move(row));
        }
    } while (session.NextResult());
    session.MClose();
    return data;
}

} // namespace report

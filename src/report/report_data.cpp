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
    ReportData data;
    for (int i = 0; i < session.FieldCount(); ++i) data.columns << session.FieldName(i);
    for (; !session.EOF(); session.MoveNext()) {
        std::vector<db::Value> row;
        row.reserve(static_cast<std::size_t>(data.columns.size()));
        for (int i = 0; i < data.columns.size(); ++i) row.push_back(session.Fields(i));
        data.rows.push_back(std::move(row));
    }
    session.MClose();
    return data;
}

} // namespace report

#include "queries/production/log_names.h"

#include "db/db_session.h"

namespace queries {
namespace {

// The first field of the first row, the values bound; empty when none.
QString first(db::DbSession& db, const QString& sql, const std::vector<db::Value>& values)
{
    for (const db::Value& v : values)
        if (std::get<std::string>(v).empty()) return {};
    QString out;
    if (db.OpenResult(sql, values) && !db.EOF()) out = db.GData(0).trimmed();
    db.MClose();
    return out;
}

std::string textLogNames(const QString& s) { return s.trimmed().toStdString(); }

} // namespace

LogCodes fnLogCodesOfNames(db::DbSession& db, const LogNames& n)
{
    LogCodes c;
    c.customer = first(db, QStringLiteral("SELECT CODE FROM TSL15 WHERE SNAME = ? ORDER BY CODE"), {textLogNames(n.customer)});
    c.po = first(db, QStringLiteral("SELECT PO_NO FROM MK_JSTYLE WHERE COM_CODE = ? AND STYLE_NO = ? ORDER BY PO_NO"),
                 {textLogNames(c.customer), textLogNames(n.style)});
    c.structure = first(db, QStringLiteral("SELECT TF_CODE FROM MK_FORMATION WHERE TG_CODE = ? AND TF_NAME = ? ORDER BY TF_CODE"),
                        {textLogNames(n.groupCode), textLogNames(n.structure)});
    c.subStructure = first(db,
                           QStringLiteral("SELECT TFS_CODE FROM MK_TEXTILE_FORMATION WHERE TG_CODE = ? AND TF_CODE = ? AND TFS_NAME = ? "
                                          "ORDER BY TFS_CODE"),
                           {textLogNames(n.groupCode), textLogNames(c.structure), textLogNames(n.subStructure)});
    return c;
}

} // namespace queries

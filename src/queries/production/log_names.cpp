/*
 * Looks up codes one after another, where the customer's code feeds the style search and the
 * structure's code the sub-structure search, so the calls must keep their order.
 */
#include "queries/production/log_names.h"

#include "db/db_session.h"
#include "db/value.h"

namespace queries {
namespace {

// The first field of the first row, the values bound; empty when none.
QString first(db::DbSession& db, const QString& sql, const std::vector<db::Value>& values)
{
    // An empty value ends here without a query, so an unknown customer leaves the PO empty too.
    // The values must hold text, or std::get throws.
    for (const db::Value& v : values)
        if (std::get<std::string>(v).empty()) return {};
    QString out;
    // Where a name occurs twice, the ORDER BY of the statement makes the lowest code win.
    if (db.OpenResult(sql, values) && !db.EOF()) out = db.GData(0).trimmed();
    db.MClose();
    return out;
}

} // namespace

LogCodes fnLogCodesOfNames(db::DbSession& db, const LogNames& n)
{
    LogCodes c;
    c.customer = first(db, QStringLiteral("SELECT CODE FROM TSL15 WHERE SNAME = ? ORDER BY CODE"), {db::trimmedUtf8(n.customer)});
    c.po = first(db, QStringLiteral("SELECT PO_NO FROM MK_JSTYLE WHERE COM_CODE = ? AND STYLE_NO = ? ORDER BY PO_NO"),
                 {db::trimmedUtf8(c.customer), db::trimmedUtf8(n.style)});
    c.structure = first(db, QStringLiteral("SELECT TF_CODE FROM MK_FORMATION WHERE TG_CODE = ? AND TF_NAME = ? ORDER BY TF_CODE"),
                        {db::trimmedUtf8(n.groupCode), db::trimmedUtf8(n.structure)});
    c.subStructure = first(db,
                           QStringLiteral("SELECT TFS_CODE FROM MK_TEXTILE_FORMATION WHERE TG_CODE = ? AND TF_CODE = ? AND TFS_NAME = ? "
                                          "ORDER BY TFS_CODE"),
                           {db::trimmedUtf8(n.groupCode), db::trimmedUtf8(c.structure), db::trimmedUtf8(n.subStructure)});
    return c;
}

} // namespace queries

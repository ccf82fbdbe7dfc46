// FN_CHUL_KG_TAB (PO_NO, customer): one row per order round, combination, ship-to and knitter of
// the style that has shipments, with COM_CODE, PO_NO, WS_SERL, NAME_NO, STEP, CHULHA_COM, SUB_COM
// (the mill itself "0001" for a line without a knitter) and CHUL_KG, the signed kilograms of its
// lot lines.
#include "fabric/shipped_kg.h"

#include "db/connection.h"
#include "db/registry.h"
#include "fabric/area.h"

namespace fabric {

QString fnSignedLineKg(const QString& alias)
{
    return QStringLiteral("CASE WHEN RTRIM(%1.BOOK_NO) = 'R1' THEN -ABS(ISNULL(%1.TOT_KG, 0)) ELSE ISNULL(%1.TOT_KG, 0) END").arg(alias);
}

void registerShippedKg(db::Registry& registry)
{
    registry.addTable("FN_CHUL_KG_TAB", [](db::Connection& c, const std::vector<db::Value>& a) {
        static const std::string sql =
            (QStringLiteral("SELECT L.COM_CODE, L.PO_NO, L.WS_SERL, L.NAME_NO, L.STEP, L.CHULHA_COM, "
                            "ISNULL(NULLIF(RTRIM(L.SUB_COM), ''), '0001') AS SUB_COM, SUM(")
             + fnSignedLineKg(QStringLiteral("L"))
             + QStringLiteral(") AS CHUL_KG FROM MK_CHULHA_LOT L WHERE L.PO_NO = ? AND L.COM_CODE = ? "
                              "GROUP BY L.COM_CODE, L.PO_NO, L.WS_SERL, L.NAME_NO, L.STEP, L.CHULHA_COM, "
                              "ISNULL(NULLIF(RTRIM(L.SUB_COM), ''), '0001')"))
                .toStdString();
        const auto text = [&](std::size_t i) -> db::Value {
            return i < a.size() ? db::Value(QString::fromStdString(db::valueToText(a[i])).trimmed().toStdString()) : db::Value();
        };
        std::vector<db::ResultSet> rs = c.run(sql, {text(0), text(1)});
        return std::move(rs.front());
    });
}

} // namespace fabric

namespace fabric {

ShippedToDate fnShippedToDate(const QString& line, const QString& lot)
{
    ShippedToDate s;
    // The day compared through ISNULL: a bare column let SQLite read the lot lines by the date index
    // (every line up to the day, again for each order line: 10 s over a year of ship lines) rather
    // than by the order's.
    s.join = QStringLiteral(" LEFT JOIN MK_CHULHA_LOT %2 ON %2.COM_CODE = %1.COM_CODE AND %2.PO_NO = %1.PO_NO AND %2.WS_SERL = %1.WS_SERL"
                            " AND %2.NAME_NO = %1.NAME_NO AND %2.STEP = %1.STEP AND ISNULL(%2.CHULHA_DATE, '') <= ?")
                 .arg(line, lot);
    s.rolls = QStringLiteral("CASE WHEN RTRIM(%1.BOOK_NO) = 'R1' THEN -ABS(ISNULL(%1.TOT_ROLLS, 0)) ELSE ISNULL(%1.TOT_ROLLS, 0) END").arg(lot);
    s.kg = fnSignedLineKg(lot);
    return s;
}

} // namespace fabric

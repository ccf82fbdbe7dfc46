#include "yarn/box_pick.h"

#include "db/db_session.h"

namespace yarn {

BoxPick fnPickBoxes(db::DbSession& db, const std::vector<GroupColumn>& group, long long n, PickOrder order)
{
    BoxPick pick;
    QString where;
    std::vector<db::Value> params;
    for (const GroupColumn& c : group) {
        if (!where.isEmpty()) where += QStringLiteral(" AND ");
        const auto* text = std::get_if<std::string>(&c.value);
        if (db::isNull(c.value) || (text && QString::fromStdString(*text).trimmed().isEmpty())) {
            where += QStringLiteral("ISNULL(%1, '') = ''").arg(c.column);
        } else {
            where += QStringLiteral("%1 = ?").arg(c.column);
            params.push_back(c.value);
        }
    }
    const QString sql = QStringLiteral("SELECT BARCODE FROM MK_BLOCKSTATUS") + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where)
        + (order == PickOrder::LowestFirst ? QStringLiteral(" ORDER BY BARCODE") : QStringLiteral(" ORDER BY BARCODE DESC"));
    if (!db.OpenResult(sql, params)) {
        pick.error = db.ErrorText();
        return pick;
    }
    QStringList all;
    for (; !db.EOF(); db.MoveNext()) all << db.GData(0);
    db.MClose();
    pick.inStock = all.size();
    if (n < 1 || n > pick.inStock) return pick;
    pick.barcodes = all.mid(0, static_cast<int>(n));
    pick.ok = true;
    return pick;
}

} // namespace yarn

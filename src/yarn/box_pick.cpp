/*
 * Reads the barcodes of one stock group and picks from them, either a number of boxes from one end
 * or exactly the boxes listed. Both ways first read the whole group through readGroup, so inStock
 * is known even when the pick is refused. A pick is all or nothing: barcodes is filled only when
 * ok becomes true. Nothing is written or reserved here; the caller's transaction has to cover both
 * the read and the later removal.
 */
#include "yarn/box_pick.h"

#include <QSet>

#include "db/db_session.h"

namespace yarn {

namespace {

// The group's boxes in stock in barcode order; false (with `error` set) when the read failed.
bool readGroup(db::DbSession& db, const std::vector<GroupColumn>& group, PickOrder order, QStringList* all, QString* error)
{
    QString where;
    std::vector<db::Value> params;
    for (const GroupColumn& c : group) {
        if (!where.isEmpty()) where += QStringLiteral(" AND ");
        // In SQL a NULL never equals a parameter, so an empty value becomes an ISNULL test without
        // a marker.
        const auto* text = std::get_if<std::string>(&c.value);
        if (db::isNull(c.value) || (text && QString::fromStdString(*text).trimmed().isEmpty())) {
            where += QStringLiteral("ISNULL(%1, '') = ''").arg(c.column);
        } else {
            where += QStringLiteral("%1 = ?").arg(c.column);
            // Pushed only beside a "?", which keeps markers and values in the same order.
            params.push_back(c.value);
        }
    }
    // An empty group yields no WHERE and so reads the entire table.
    const QString sql = QStringLiteral("SELECT BARCODE FROM MK_BLOCKSTATUS") + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where)
        + (order == PickOrder::LowestFirst ? QStringLiteral(" ORDER BY BARCODE") : QStringLiteral(" ORDER BY BARCODE DESC"));
    if (!db.OpenResult(sql, params)) {
        *error = db.ErrorText();
        return false;
    }
    for (; !db.EOF(); db.MoveNext()) *all << db.GData(0);
    db.MClose();
    return true;
}

} // namespace

BoxPick fnPickBoxes(db::DbSession& db, const std::vector<GroupColumn>& group, long long n, PickOrder order)
{
    BoxPick pick;
    QStringList all;
    if (!readGroup(db, group, order, &all, &pick.error)) return pick;
    pick.inStock = all.size();
    if (n < 1 || n > pick.inStock) return pick;
    pick.barcodes = all.mid(0, static_cast<int>(n));
    pick.ok = true;
    return pick;
}

BoxPick fnPickListedBoxes(db::DbSession& db, const std::vector<GroupColumn>& group, const QStringList& listed)
{
    BoxPick pick;
    QStringList all;
    if (!readGroup(db, group, PickOrder::LowestFirst, &all, &pick.error)) return pick;
    pick.inStock = all.size();
    const QSet<QString> held(all.begin(), all.end());
    QSet<QString> wanted;
    for (const QString& b : listed) {
        const QString barcode = b.trimmed();
        if (held.contains(barcode)) wanted.insert(barcode);
        else if (!pick.missing.contains(barcode)) pick.missing << barcode;
    }
    // One missing box refuses the whole list.
    if (listed.isEmpty() || !pick.missing.isEmpty()) return pick;
    // Walking the stock gives barcode order and drops repeats: ticking B, A, B picks A, B.
    for (const QString& b : all)
        if (wanted.contains(b)) pick.barcodes << b;
    pick.ok = true;
    return pick;
}

} // namespace yarn

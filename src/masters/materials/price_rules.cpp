/*
 * Turns typed loss prices into numbers, decides what a save does with a price row and finds the
 * box price that applies on a sale date. The row rules look only at whether a row is stored and
 * whether its values are positive, so they need no database. The lookup is the one part that
 * reads, and it reports a failed read apart from a missing price.
 */
#include "masters/materials/price_rules.h"

#include <cmath>

#include "data/sql_text.h"
#include "db/db_session.h"
#include "gridtools/number_text.h"

namespace masters {

std::optional<double> fnNonNegative(const QString& text, int scale)
{
    if (text.trimmed().isEmpty()) return 0.0;
    const auto v = fnStrictNumber(text, scale);
    if (!v || *v < 0) return std::nullopt;
    return v;
}

RowWrite fnPriceRowWrite(bool stored, double price)
{
    if (price > 0) return stored ? RowWrite::Update : RowWrite::Insert;
    return stored ? RowWrite::Delete : RowWrite::None;
}

RowWrite fnBoxRowWrite(bool stored, double unitPrice, double boxKg)
{
    if (unitPrice > 0 && boxKg > 0) return stored ? RowWrite::Update : RowWrite::Insert;
    return stored ? RowWrite::Delete : RowWrite::None;
}

double fnBoxUnitPrice(double kgPrice, double boxKg) { return std::round(kgPrice * boxKg); }

BoxPriceInForce fnBoxPriceInForce(db::DbSession& db, const QString& kind, const QString& saleDate)
{
    BoxPriceInForce out;
    const QString k = kind.trimmed();
    const QString d = saleDate.trimmed();
    if (k.isEmpty() || d.isEmpty()) return out;
    // The inner query names the kind again; without that, the newest date might belong to another
    // kind and the outer query would find no row.
    const QString sql = QStringLiteral("SELECT STD_PRICE, STD_DATE FROM MK_BOX_PRICE WHERE SALE_CODE = ") + fnSqlStr(k)
        + QStringLiteral(" AND STD_DATE = (SELECT MAX(STD_DATE) FROM MK_BOX_PRICE WHERE SALE_CODE = ") + fnSqlStr(k)
        + QStringLiteral(" AND STD_DATE <= ") + fnSqlStr(d) + QStringLiteral(")");
    if (!db.OpenResult(sql, 1, 3)) {
        out.outcome = BoxPriceInForce::Failed;
        out.error = db.ErrorText();
        return out;
    }
    if (!db.EOF()) {
        out.outcome = BoxPriceInForce::Found;
        out.price = std::llround(db.GData(0).toDouble());
        out.stdDate = db.GData(1);
    }
    db.MClose();
    return out;
}

} // namespace masters

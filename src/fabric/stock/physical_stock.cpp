/*
 * Reads the day's three kinds of count with one UNION ALL, each row tagged with its place number,
 * and adds their kilograms up in a map before turning the map into the result. A place gets a
 * value only once a row for it is met, so "not counted" and "counted as zero" stay apart until
 * total() adds them.
 */
#include "fabric/stock/physical_stock.h"

#include <map>
#include <tuple>

#include "data/dates.h"
#include "db/db_session.h"

namespace fabric {

using data::Decimal;

Decimal PhysicalStock::total() const
{
    Decimal sum;
    for (const std::optional<Decimal>& v : {warehouse, floor, rooms})
        if (v) sum += *v;
    return sum;
}

std::optional<std::vector<PhysicalStock>> fnPhysicalStockOfDay(db::DbSession& db, const QString& date, QString* error)
{
    const auto failed = [&](const QString& why) -> std::optional<std::vector<PhysicalStock>> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!data::fnIsStrictDate(date)) return failed(QStringLiteral("the count date is no date: ") + date);
    // place 0 the warehouse, 1 the floor, 2 the rooms; a line per stored count (the rooms' per
    // count and yarn of its combination), the kilograms and the yarn's share in percent
    const QString sql = QStringLiteral(
        "SELECT 0, R.COM_CODE, R.PO_NO, R.YARN_CODE, R.YARN_KG, 100 FROM MK_REAL_YARN R WHERE R.STD_DATE = ? "
        "UNION ALL SELECT 1, C.COM_CODE, C.PO_NO, C.YARN_CODE, C.JUNG_KG + C.YARN_KG, 100 FROM MK_REAL_FAC C WHERE C.STD_DATE = ? "
        "UNION ALL SELECT 2, F.COM_CODE, F.PO_NO, W.YARN_CODE, F.IPGO_KG, W.YARN_CODE_RATE FROM MK_REAL_FAB F "
        "INNER JOIN MK_WS_PATTERN_SUB W ON W.PO_NO = F.PO_NO AND W.COM_CODE = F.COM_CODE AND W.WS_SERL = F.WS_SERL "
        "AND W.NAME_NO = F.NAME_NO WHERE F.STD_DATE = ?");
    const db::Value day{date.toStdString()};
    if (!db.OpenResult(sql, {day, day, day})) return failed(db.ErrorText());
    using Key = std::tuple<QString, QString, QString>;
    struct Found {
        QString customer;
        std::optional<Decimal> place[3];
    };
    // The map's order is the order of the result, and the capitals in the key bring together
    // customers that differ only in case.
    std::map<Key, Found> found;
    const Decimal percent = Decimal::fromUnits(1, 2);
    for (; !db.EOF(); db.MoveNext()) {
        const int place = db.GData(0).trimmed().toInt();
        const QString customer = db.GData(1).trimmed(), po = db.GData(2).trimmed(), yarn = db.GData(3).trimmed();
        // A fabric count of 250 kg with a yarn rate of 60 gives 250 * 60 * 0.01 = 150 kg; the
        // other places carry a share of 100 and keep their weight.
        const std::optional<Decimal> kg = Decimal::parse(db.GData(4).trimmed()), share = Decimal::parse(db.GData(5).trimmed());
        if (place < 0 || place > 2) continue;
        Found& f = found[{customer.toUpper(), po, yarn}];
        f.customer = customer;
        // a stored count without kilograms (or a share without its rate) is a count of nothing
        const Decimal part = kg && share ? *kg * *share * percent : Decimal(0);
        f.place[place] = f.place[place].value_or(Decimal(0)) + part;
    }
    db.MClose();
    std::vector<PhysicalStock> out;
    out.reserve(found.size());
    for (const auto& [key, f] : found) {
        PhysicalStock s{f.customer, std::get<1>(key), std::get<2>(key), {}, {}, {}};
        std::optional<Decimal>* places[] = {&s.warehouse, &s.floor, &s.rooms};
        for (int i = 0; i < 3; ++i)
            if (f.place[i]) *places[i] = f.place[i]->rounded(2);
        out.push_back(std::move(s));
    }
    return out;
}

} // namespace fabric

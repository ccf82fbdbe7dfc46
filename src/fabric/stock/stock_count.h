#pragma once
// A count of the fabric in the inspection rooms written at once (the demo's month-end counts): each
// row stored under its ten keys, updated when the date already holds it. One transaction; the
// screen saves its one row through the form save instead.
#include <QString>
#include <vector>

namespace db {
class DbSession;
}

namespace fabric {

struct StockCountRow {
    QString stdDate, comCode, poNo, wsSerl, nameNo, lotNo, iptCode, subCom, makeCom, brand;
    long long rolls = 0;
    double kg = 0;
};

// False with `error` (nothing written) when a row is incomplete or a statement fails.
bool fnSaveStockCount(db::DbSession& db, const std::vector<StockCountRow>& rows, const QString& user, QString* error);

// The demo's counts: at each month's end from `from` to `to` ("YYYY/MM/DD"), the mill's inspected
// rolls the rooms hold by the stock rule (fnFabricRoomStockSql), grouped as the screen keys them (the yarn's maker and brand of the
// style), a few rows off by a roll as counts are.
bool fnStockCountFlow(db::DbSession& db, const QString& from, const QString& to, const QString& user, QString* error);

} // namespace fabric

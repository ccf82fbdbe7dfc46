#pragma once
// The lookups that the machine-order screens share (the order screen, the shop-floor change screen
// and the work schedule): the yarn lots in stock for an order's fabric, the two-stage lot pick, and
// the workers of the knitting teams.
#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace db {
class DbSession;
}

namespace production {

// The fabric whose yarn lots are meant: a worksheet combination, or in sample mode the yarn
// received for the sample file (`sampleFileNo`, the receipt headers' TRUCK_NO).
struct LotScope {
    QString comCode, poNo, wsSerl, nameNo;
    bool sample = false;
    QString sampleFileNo;
};

// Boxes in stock of the style with one of the fabric's yarns and lot `lot` (trimmed); -1 when the
// statement fails (`error` says why).
int fnLotStockCount(db::DbSession& db, const LotScope& scope, const QString& lot, QString* error = nullptr);

// The from-and-where text of the stage-one lot finder: a row per yarn of the fabric with a lot and
// brand in the box stock of the style, its kilograms and boxes (YARN_GROUP_NAME, YARN_NAME, LOT_NO,
// BRAND, STOCK_KG, BOX_CNT).
QString fnLotFinderFrom(const LotScope& scope);

// The second stage of the lot pick (regular mode): the candidate lots of CHK_LOT_NO_IPHA_MULTI_1
// for the date and the stage-one lot, through `pick` (fnFindLot when none). The lot picked, or the
// stage-one lot when the list was closed without a pick; sample mode has no second stage.
QString fnPickLot(const LotScope& scope, const QString& date, const QString& stageOneLot,
                  const std::function<std::optional<QString>(const QString& statement)>& pick = {});

// The condition of the worker lookups: employees in service of the knitting teams (setting
// production/workerTeams, "3010-3031").
QString fnWorkerCondition();
// The worker whose name is `name` (trimmed, compared whole; the lowest code when two share it), as
// trimmed code and name; none when nobody has that name or it is blank.
std::optional<std::pair<QString, QString>> fnWorkerByName(db::DbSession& db, const QString& name);
// True when `code` is a worker the lookups offer.
bool fnIsOrderWorker(db::DbSession& db, const QString& code);

// The condition of the style lookups: the customer's open styles.
QString fnOrderStyleCondition(const QString& comCode);
// The from-and-where text of the sample-fabric finder: the customer's samples of status 01/02
// whose file number holds `fileNo` (all of them when blank).
QString fnSampleFinderFrom(const QString& comCode, const QString& fileNo);

} // namespace production

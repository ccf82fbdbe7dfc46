#pragma once
// The hand-over of a saved barcode shipment invoice to the partner firm (customer "0002", target
// "QV") and to the subsidiary (ship-to "0003" or "0034", target "HS"). The procedures
// QV_CHUL_INSERT and HS_CHUL_INSERT take an invoice key and queue the invoice as it is stored
// (header, lot lines, roll rows) in the transfer outbox (data/outbox.h), inside the caller's
// transaction, under the key the daily transfer gives that invoice: a save again replaces the
// copy, and the receiving side books it once.
#include <QString>
#include <QStringList>

namespace db {
class DbSession;
class Registry;
}

namespace fabric {

// "9316", the shipment letter "O", the month without its slash, the book and the number.
QString fnShipmentTransferKey(const QString& yymm, const QString& book, const QString& paper);

// The copy of the stored invoice queued for `target` ("QV" or "HS").
bool fnQueueShipmentCopy(db::DbSession& db, const QString& target, const QString& yymm, const QString& book, const QString& paper,
                         const QString& user, QString* error);

// The save's hand-over: QV_CHUL_INSERT for customer "0002", then HS_CHUL_INSERT for ship-to "0003"
// or "0034". The empty text when done; otherwise the message of the transfer that failed.
QString fnRunShipmentTransfers(db::DbSession& db, const QString& yymm, const QString& book, const QString& paper,
                               const QString& customer, const QString& shipTo);

// The partner firm's tables of our shipments (MILL_CHULHA_MAIN, _LOT, _SUB under `prefix`: "" in
// the partner's own file, "QV_DATA.DBO." from the mill's database), every value as text under the
// transfer key and its place in the copy.
QStringList fnShipmentReceiverTables(const QString& prefix);

// The two procedures, and the partner's receiver of their copies (target "QV", kind "CHULHA").
void registerShipmentTransfers(db::Registry& registry);

} // namespace fabric

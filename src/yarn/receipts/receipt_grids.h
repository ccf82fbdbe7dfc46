#pragma once
// The receipt screen's lot and block grids: the lots a receipt holds of one yarn and worksheet
// line (one row per brand, lot and body part), and the boxes of one lot still in stock, one row
// per warehouse, block and box weight.
#include <QString>
#include <vector>

namespace db {
class DbSession;
}

namespace yarn {

struct ReceiptLot {
    QString brand, lotNo, boxSum, yarnKg;
};
bool fnReceiptLots(db::DbSession& db, const QString& iphaNo, const QString& poNo, const QString& comCode,
                   const QString& yarnCode, const QString& wsSerl, std::vector<ReceiptLot>* lots);

// The lot's key as the receipt screen holds it; an empty brand matches any brand.
struct ReceiptLotKey {
    QString iphaNo, poNo, comCode, yarnCode, wsSerl, ipgoCom, lotNo, brand, iphaDate;
};
struct ReceiptBlock {
    QString cgCode, blCode, blName, boxCount, boxKg, sumKg;
};
bool fnReceiptBlocks(db::DbSession& db, const ReceiptLotKey& key, std::vector<ReceiptBlock>* blocks);

} // namespace yarn

#pragma once
// The fabric received from subcontract knitters (`MK_PROD_IPHA`), grouped by the levels chosen on
// the receipt query: its catalogue, the receipt count of the period, the grouped statement with
// its value lists and the rows with the total row.
#include "queries/common/grouped_levels.h"

namespace db {
class DbSession;
}

namespace queries {

// 15 choices; the first level offers the first 14. Korean captions only.
const std::vector<GroupedDimension>& fnSubcontractReceiptCatalogue();
inline constexpr int kSubcontractReceiptFirstLevelCount = 14;

struct SubcontractReceiptConditions {
    QString from, to;  // receipt dates "YYYY/MM/DD"
    int scope = 0;     // 0 main work, 1 samples, 2 both
};

GroupedStatement fnReceiptCountStatement(const QString& from, const QString& to);
GroupedStatement fnSubcontractReceiptStatement(const SubcontractReceiptConditions& c, const GroupedPieces& pieces,
                                               const std::vector<GroupedFilter>& filters = {});
GroupedStatement fnSubcontractReceiptList(const SubcontractReceiptConditions& c, int level, int choice);
// The rows as the screen reads them, and all at once: 8 texts a row, the total row with the rolls and the kilograms (one decimal).
GroupedReading fnSubcontractReceiptReading();
bool fnSubcontractReceiptRows(db::DbSession& db, const GroupedStatement& st, std::vector<QStringList>& rows);

} // namespace queries

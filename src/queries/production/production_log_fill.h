#pragma once
// The fill of the production requirement log: the procedure's records (33 fields) as grid rows of
// 47 columns (the settings' old copies in 32-45, PO_NO and WS_SERL last), the subtotal rows of
// the shared subtotal engine ("계" per worksheet, "소계" per PO, "바이어계", "거래처계", captions in
// columns 5, 4, 3, 2), the order and the remaining counted once per combination, the joined cells
// of a worksheet (columns 28-30, its rows max(20.45, H / n) high, H its last row's height) and of a
// combination (columns 14-27), and the grand total in the sum grid.
#include <QStringList>
#include <vector>

#include "gridtools/subtotals.h"

class fpSpread;

namespace queries {

// Grid columns of the log.
inline constexpr int kLogCols = 47;
// the keys of a row, which the prints and the save both read
inline constexpr int kLogCustomer = 1, kLogStyle = 4, kLogFabric = 5, kLogNameNo = 7, kLogPo = 46;
inline constexpr int kLogRemaining = 14;  // the last column of a combination's joined cells
inline constexpr int kLogMemo = 30;       // the memo ("전달사항"), its copy as read in 45
inline constexpr int kLogOldFirst = 32;   // the settings as read: 32-44 of 15-27, 45 of 30
inline constexpr double kLogGroupRowHeight = 20.45;

// A record as its grid row, field k into column k + 1.
QStringList fnProductionLogRow(const QStringList& record);
gridtools::SubtotalShape fnProductionLogShape();

// A group of data rows whose cells are joined: rows `first` .. `first` + `rows` - 1 of the table
// (0-based), a worksheet's (columns 28-30) or a combination's (columns 14-27).
struct LogSpan {
    int first = 0;
    int rows = 0;
    bool worksheet = false;
};
struct ProductionLogPlan {
    gridtools::SubtotalTable table;
    std::vector<LogSpan> spans; // in the order the groups close: a worksheet's before its last combination's
};
ProductionLogPlan fnProductionLogPlan(const std::vector<QStringList>& records);

// The height of each row of a worksheet group of `rows` rows whose last row is `last` high.
double fnLogGroupRowHeight(double last, int rows);

// The plan into the grid (from row 1) and the grand total into the sum grid's row.
void sbFillProductionLog(fpSpread& ss, fpSpread& sum, const ProductionLogPlan& plan);

} // namespace queries

#pragma once
// The save of one stage grid of the sample tracking (KNTI0205_1): every row marked "I" or "U"
// writes the stage's columns of its sample fabric, all rows in one transaction.
//
//   stage 0 analysis   SMP_REQ          LL_STD, LL_F, LL_T, LL_B, LL_SP, WORKER_ORD, CHK_WEIGHT, CHK_ETC
//   stage 1 yarns      SMP_PATTERN_SUB  WORKER_YARN (every combination row of the yarn)
//   stage 2 production MK_NEW_SCHEDULE  WORKER_PROD (every sample run of the fabric)
//   stage 3 shipment   SMP_REQ          WORKER_CHUL
//   stage 4 finishing  SMP_REQ          FINISH_DATE, FINISH_WIDTH, FINISH_WEIGHT, WORKER_FINISH, FINISH_ETC
//
// The fabric is columns 2 (SMP_NO), 12 (BODY_GUBUN) and 20 (SERL) of every grid, the yarn column
// 21 of the yarn grid. Values are bound; an empty cell is stored as null, a number cell as its
// number without separators.
#include <QString>

class Spread;
namespace db {
class DbSession;
}

namespace samples {

inline constexpr int kStageCount = 5;
// The worker-name column of each stage grid; the worker's code is the hidden column before it.
inline constexpr int kStageWorkerNameCol[kStageCount] = {28, 29, 32, 26, 25};

struct StageSaveResult {
    bool ok = true;    // false: rolled back (error holds the database's text)
    int saved = 0;     // marked rows whose statement found its row(s)
    int unmatched = 0; // marked rows whose statement found none (deleted elsewhere)
    QString error;
    int changedRow = 0; // a row another workstation changed since it was read: nothing written
};

// Saves the marked rows of grid `stage` (0..4); nothing marked writes nothing. A row that keeps
// what the fill read (its row image) is refused, with nothing written, when the values it would
// overwrite are no longer stored as read (another workstation saved them since).
StageSaveResult fnSaveTrackingStage(db::DbSession& db, int stage, Spread& grid);

} // namespace samples

#pragma once
// The combination grid of a sample fabric (SS2 of KNTI0205), laid out as the worksheet grid of the
// orders area so that its share check serves both: row 1 each combination's NAME_NO and row 2 its
// name from column 6 on; rows 3 to the one before the last the yarns (column 1 the sequence, 2
// YARN_CODE, 3 the yarn's name, 4 LOSS_RATIO, 5 LOSS_MAKE) with their shares; the last row the
// totals. Six combination columns and seventeen yarn rows at least; a share of 0 shows empty.
#include <QString>
#include <vector>

#include "data/row_image.h"

class Spread;
namespace db {
class DbSession;
}

namespace samples {

inline constexpr int kComboFirstCol = 6;
inline constexpr int kComboYarnFirstRow = 3;
inline constexpr int kComboMinCols = 6;
inline constexpr int kComboMinYarns = 17;
inline constexpr int kComboYarnCodeCol = 2, kComboYarnNameCol = 3, kComboLossCol = 4, kComboLossMakeCol = 5;

struct FabricKey {
    QString smpNo, body, serial;
};

// Back to the empty grid: the minimum of columns and yarn rows, headers, colours and number cells.
void sbComboGrid_Reset(Spread& ss, int combos = kComboMinCols, int yarns = kComboMinYarns);
// One more combination column at the right, or one more yarn row above the totals.
void sbComboGrid_AddCombo(Spread& ss);
void sbComboGrid_AddYarn(Spread& ss);
// The totals row of every combination column, from its yarn rows' shares.
void sbComboGrid_Totals(Spread& ss);
// The total of one combination column.
double fnComboGrid_ColumnTotal(Spread& ss, int col);

// Fills the grid with the fabric's combinations, yarns and shares (plain rows, set into the cross
// table here). False after a message when a read fails; the grid is then reset.
// With `read`, the image of what was read (fnComboGridImage) is kept there, cleared when a read
// failed.
bool fnComboGrid_Load(db::DbSession& db, const FabricKey& key, Spread& ss, data::KeptImage* read = nullptr);

// The fabric's combinations, yarns and shares as the load reads them and the save and the fabric
// delete compare them, with who wrote each last.
std::vector<data::ImageQuery> fnComboGridImage(const FabricKey& key);

// Everything the save would write checked before anything is: a combination number that is not
// a whole number from 1 to 9999 or is given twice, a combination with a number but no name or
// with shares but no number, a share that is no number from 0 to 100 or stands on a row without a
// yarn, and every combination holding shares must total 100 (within 0.001). The first refusal is
// told in a box; false then.
bool fnComboGrid_Check(Spread& ss);

// Writes the combinations, yarns and shares under `key` inside the caller's transaction (no
// checks: fnComboGrid_Check first). An emptied share deletes its row; combinations and yarns are
// deleted only by the deletes below. False when a statement failed (the caller rolls back).
bool fnComboGrid_Write(db::DbSession& db, const FabricKey& key, Spread& ss);

// The deletes of the grid's buttons, each in one transaction of its own: a combination with its
// shares, a yarn with its shares. False after a message when a delete failed (nothing deleted).
// With `read` (the image fnComboGrid_Load kept), a grid another workstation changed since is
// refused ("다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오."), nothing deleted.
bool fnComboGrid_DeleteCombo(db::DbSession& db, const FabricKey& key, int nameNo, const data::KeptImage* read = nullptr);
bool fnComboGrid_DeleteYarn(db::DbSession& db, const FabricKey& key, const QString& yarnCode,
                            const data::KeptImage* read = nullptr);

// The fabric's shares, combinations and yarns, inside the caller's transaction.
bool fnComboGrid_DeleteAll(db::DbSession& db, const FabricKey& key);

} // namespace samples

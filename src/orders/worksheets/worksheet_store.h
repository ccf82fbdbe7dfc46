#pragma once
// A worksheet as the worksheet page shows it, read from and written to its four tables: the header
// (MK_WORKSHEET), its yarns with their loss rates (MK_YARN), its combinations (MK_WS_PATTERN) and
// each yarn's share of each combination (MK_WS_PATTERN_SUB).
//
// The grid: row 1 holds each combination's NAME_NO and row 2 its name, from column 6 on; rows 3 to
// the one before the last hold the yarns (column 2 YARN_CODE, 3 the yarn's name, 4 LOSS_RATIO, 5
// LOSS_MAKE) and their shares; the last row the totals. At least six combination columns and
// eighteen yarn rows are shown; a share of 0 shows empty.
#include <functional>
#include <memory>

#include <QMap>
#include <QString>

#include "data/row_image.h"

class Spread;
namespace db {
class DbSession;
}

namespace orders {

inline constexpr int kMinComboCols = 6;
inline constexpr int kMinYarnRows = 18;
inline constexpr int kWsYarnCodeCol = 2, kWsYarnNameCol = 3, kWsLossRatioCol = 4, kWsLossMakeCol = 5;

struct WorksheetKey {
    QString com, po, serial;
    // The customer and PO number the shown worksheet was read with: a serial shown under another
    // customer or style is not that style's worksheet, so the save adds a new one.
    QString loadedCom, loadedPo;
    // The worksheet as the screen read it (fnReadWorksheetImage), shared by every copy of the key:
    // a write refuses a worksheet another workstation changed since, and leaves here what it wrote.
    std::shared_ptr<data::KeptImage> read;
};

// Takes the image of the stored worksheet of `key` (its shown columns, yarns, combinations and
// shares) into `key.read`, before the screen reads it; a worksheet not stored leaves none. False
// when the read fails.
bool fnReadWorksheetImage(db::DbSession& db, const WorksheetKey& key);

// The header as typed: text columns and number columns by column name (numbers as typed).
struct WorksheetHeader {
    QMap<QString, QString> texts;
    QMap<QString, QString> numbers;
};

// Fills the grid from the worksheet's yarns, combinations and shares (one plain query for the
// shares, pivoted here). False after a message when a read fails.
bool fnLoadWorksheetGrid(db::DbSession& db, const WorksheetKey& key, Spread& ss);
// Sets up an empty grid of the minimum size.
void sbWsGrid_Reset(Spread& ss, int combos = kMinComboCols, int yarns = kMinYarnRows);
// Recomputes the totals row of every combination column.
void sbWsGrid_Totals(Spread& ss);
// Recomputes the total of one combination column, the others left as they stand; returns it as
// the totals row shows it (at the shares' three decimals, no floating remainder).
double sbWsGrid_ColumnTotal(Spread& ss, int col);

// Saves header and grid in one transaction: a new worksheet (empty serial) takes the style's next
// serial inside it; a stored one is updated. Every input is checked first (numbers, shares, the
// share band, a combination with a number but no name); a refusal or failure shows its message and
// leaves the database as it was. True when committed; `key.serial` then holds the serial.
// `confirm`, when given, is asked after the checks and before the transaction (so no question is
// answered while the database is locked) whether to go on; its argument tells a stored worksheet
// (an update) from a new one. False from it cancels the save, which then writes nothing.
bool fnSaveWorksheet(db::DbSession& db, WorksheetKey& key, const WorksheetHeader& header, Spread& ss,
                     const std::function<bool(bool stored)>& confirm = {});

// Copies the worksheet `source` as a new worksheet of the style `target` (customer and PO number;
// its serial is taken inside the transaction and set on success), with the header and grid on
// screen, the source's other yarn columns and status, and the source style's yarns the target
// style lacks; all of it in one transaction, with the new rows' own audit values.
bool fnCopyWorksheet(db::DbSession& db, const WorksheetKey& source, WorksheetKey& target, const WorksheetHeader& header,
                     Spread& ss);

// Deletes the worksheet with its shares, combinations and yarns in one transaction; an empty serial
// deletes nothing. True when the worksheet was deleted.
bool fnDeleteWorksheet(db::DbSession& db, const WorksheetKey& key);

// The grid's shape: one more combination column at the right, one more yarn row above the totals.
void sbWsGrid_AddCombo(Spread& ss);
void sbWsGrid_AddYarnRow(Spread& ss);

// The grid alone (yarns with their loss rates, combinations, shares) of the worksheet the grid was
// read for, in one transaction after the grid's input was checked. A worksheet not stored, or
// shown under another customer or style than it was read with, is refused ("저장실패").
bool fnSaveWorksheetGrid(db::DbSession& db, const WorksheetKey& key, Spread& ss);

// The grid as the saves check it (figures, combination numbers and names, the totals), its first
// refusal shown: false when a save of this grid would be refused.
bool fnCheckWorksheetGrid(Spread& ss);

// Deletes the combination of grid column `col` (its shares and its row) in one transaction and
// takes the column out of the grid; the other columns stay as typed. A column without a stored
// worksheet behind it only leaves the grid. False when nothing was deleted.
bool fnDeleteCombination(db::DbSession& db, const WorksheetKey& key, Spread& ss, int col);

// Deletes the yarn of grid row `row`: refused unless every combination still totals 100 without it;
// then, in one transaction, its shares and its loss rates go and the rest of the grid (where the
// other yarns were raised) is saved, and the row leaves the grid. False when nothing was deleted.
bool fnDeleteYarn(db::DbSession& db, const WorksheetKey& key, Spread& ss, int row);

// Deletes every share, combination and yarn of the shown worksheet (not the worksheet itself) in
// one transaction.
bool fnDeleteWorksheetYarns(db::DbSession& db, const WorksheetKey& key);
// With no stored worksheet read under the keys shown, says "삭제할 작업지시서를 먼저 조회하십시오."
// and answers true: a delete then has nothing to ask about.
bool fnRefuseDeleteUnread(const WorksheetKey& key);
// When another document names the worksheet (boxes, rounds, slips), says so under "자료삭제" and
// answers true, as the delete itself would refuse; a count that cannot be read is told as the
// delete failing. Asked before the delete's question, so no Yes is asked for a delete refused.
bool fnRefuseDeleteInUse(db::DbSession& db, const WorksheetKey& key);

} // namespace orders

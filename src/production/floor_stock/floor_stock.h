#pragma once
// The yarn counted on the shop floor (KNTI0226): MK_REAL_FAC, one row per count date and item
// (customer, style, worksheet, yarn, place, spinning mill, lot and brand) with the full boxes and
// the remnant yarn in boxes and kilograms, and the query KNTI0226_DAY_1 that lists the items a
// place may hold on a date together with what was counted.
//
// The place is SUB_COM and FT_CODE together: an own department is "0001" and its FT_CODE, a
// subcontractor its partner code and "99". Every stored row has a count above zero.
#include <QString>
#include <vector>

#include "db/schema.h"

namespace db {
class DbSession;
class Registry;
}

namespace production {

std::vector<db::SchemaObject> fnFloorStockSchema();

// One marked row of the yarn grid, its cells as texts.
struct FloorStockRow {
    int row = 0;
    QString state; // "I" or "U"; other rows are passed over
    QString stdDate, comCode, ftCode, poNo, wsSerl, yarnCode, subCom, makeCom, lotNo, brand;
    QString jungBox, jungKg, yarnBox, yarnKg;             // typed (16..19)
    QString jungBoxOld, jungKgOld, yarnBoxOld, yarnKgOld; // as the query returned them (21..24)
};

// The place chosen on the screen, for a row whose own place columns are empty.
struct FloorStockPlace {
    bool subcontractor = false;
    QString ftCode;  // "자체"
    QString subCode; // "외주"
    bool dateWindow = true; // the entry date window of the count date (the demo counts past months)
};

struct FloorStockResult {
    int inserted = 0, updated = 0, deleted = 0;
};

// The message the count date's check shows.
QString fnFloorStockDateMessage();

// Saves the marked rows in one transaction, once the count date passed the date window (one day
// each side, its message shown before anything opens): a new item with a count inserted (its place from the
// row, else the screen's), a stored one deleted when all four counts are 0, else only its changed
// counts updated. Refused before anything is written: a date that is no date, a count not a
// number or negative (boxes whole, kilograms two decimals); inside, an item whose stored counts
// are no longer those the query showed (another workstation counted it meanwhile) or a failing
// statement: the error names the row, nothing stays.
bool fnSaveFloorStock(db::DbSession& db, const FloorStockPlace& place, const std::vector<FloorStockRow>& rows,
                      const QString& user, FloorStockResult* result, QString* error);

// The summary box's text of a save that wrote something ("" when nothing).
QString fnFloorStockSummary(const FloorStockResult& result);

// KNTI0226_DAY_1 (date, customer, department, subcontractor, goods "1"/"2", place "1"/"2", work
// kind "1"/"2", lot).
void fnRegisterFloorStockProcedures(db::Registry& registry);

} // namespace production

#pragma once
// The physical stock count of a standard date (MK_REAL_YARN): the save behind KNTI0236 and the
// procedure KNTI0236_DAY_2 that lists the book stock of the date beside the stored counts.
//
// A count never writes the stock; a difference found is corrected by a processing slip "재고조정".
#include <optional>
#include <vector>

#include <QString>

#include "db/schema.h"

namespace db {
class DbSession;
class Registry;
} // namespace db

namespace yarn {

std::vector<db::SchemaObject> fnStocktakingSchema();

// KNTI0236_DAY_2 (date, customer, warehouse, PO, work kind "1" main / "2" sample, yarn group,
// thickness, lot, brand; empty = any): per stock key of the date's book stock (customer, style,
// worksheet, yarn, supplier, lot, brand, warehouse, block) its boxes and kilograms as state "I",
// unless a count of the date is stored under exactly that key; every stored count of the date
// under the conditions as state "U" with its own place, brand, boxes and kilograms. 19 fields.
void registerStocktakingProcedures(db::Registry& registry);

// One grid row of the count screen, every value as the grid shows it.
struct CountRow {
    QString comCode, poNo, wsSerl, yarnCode, makeCom, lotNo;
    QString brand, cgCode, blCode;                   // as edited
    QString loadedBrand, loadedCg, loadedBl;         // as loaded
    QString boxes, kg, loadedBoxes, loadedKg;        // "1,234" reads 1234; empty is 0
    QString state;                                   // "U" stored for the date, "I" not
};

// A typed count for a column of `scale` decimals (boxes 0, kilograms 2), read by fnStrictNumber;
// empty is 0; nothing for a text that is refused or is negative.
std::optional<double> fnCountValue(const QString& text, int scale);

// The row's save code: "PASS" (nothing to write), "OK", or the first refusal: "ERR_NUMBER" (a count
// that is no number or negative), "ERR_YARN" (exactly one count 0), "ERR_BRAND", "ERR_CHANGGO",
// "ERR_BLOCK" (in that order of precedence).
QString fnCountRowCode(const CountRow& row);
// The message of a refusal code.
QString fnCountCodeReason(const QString& code);

struct CountSaveResult {
    bool ok = false;
    int inserted = 0, updated = 0, deleted = 0;
    int errorRow = 0; // 1-based grid row of a refusal, 0 otherwise
    QString title, message;
};

// Checks every row (the first refusal stops with its reason and row number, nothing written),
// then writes inside one transaction: an "OK" row without a stored row is inserted, a stored one
// with both counts 0 deleted, otherwise updated (place and brand only where changed). The stored
// row is found by the loaded place and brand. A row another workstation changed since it was read
// (a count stored under a book row's key, a count changed or deleted) is refused with its row
// number before anything is written. Any failure rolls the whole save back and says so.
CountSaveResult fnSaveCounts(db::DbSession& db, const QString& date, const std::vector<CountRow>& rows, const QString& user);

// The message of a finished save ("저장할 내용이 없습니다." when nothing was written).
QString fnCountSaveSummary(const CountSaveResult& r);

} // namespace yarn

#pragma once
// The save of the roll correction (KNTI0302): one transaction over the rows the grid changed.
// Nothing here shows a window, except the date window's own message before the transaction
// opens; the screen runs the date window and fnCheckRolls first, then asks its questions (missing
// items, the save itself), then calls the save.
//
// - A new row ("I") is numbered inside the transaction over every stored roll of its machine and
//   day (rolls/roll_numbers.h; the 100th refused) and inserted on its order line, REAL_KG = WEIGHT
//   and the creation stamp.
// - The order line a row is written to, by its shift and serial, must be the line the row shows
//   (customer, PO, worksheet, combination, sample): a shift and serial that name another
//   customer's line, or none, refuse the save. A move goes to the line the list shows selected.
// - A changed stored row ("U") is read again: gone, or saved by another workstation since it was
//   listed (its ISNULL(UP_DATE, INS_DATE) differs), refuses; each change is judged by the status
//   rules (roll_rules.h) against the statuses stored now. REAL_KG follows the weight only when it
//   changed as a number (20.5 → 20.50 is none); the move takes the line given; the roll's new
//   line must exist.
// - A delete-marked row is copied into MK_DAYMAKE_DEL (workstation address, user, time, the
//   roll's creation stamp kept) and deleted, whatever its weight.
// Every statement must touch its one row, or the save fails naming the roll, and nothing stays.
#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class DbSession;
}

namespace production {

// The fabric of an order line, as the grids show it: what makes it this customer's order.
struct RollLine {
    QString comCode; // roll grid 7, list 4
    QString poNo;    // 24, list 11
    QString wsSerl;  // 25, list 12
    QString nameNo;  // 9, list 7
    QString smpNo;   // 26, list 13
};

// One roll row of the grid, its cells as texts (column numbers of the grid).
struct RollRow {
    int row = 0;             // grid row, for the messages
    QString state;           // 0: "I" new, "U" changed
    bool deleteMark = false; // 20
    bool moveMark = false;   // 21
    QString dayGubun;        // 2
    QString machCode;        // 5
    QString ordSerl;         // 11: the line as loaded (a new row: its line)
    QString weight;          // 12
    QString lotNo;           // 14
    QString rpm;             // 15
    QString thisCount;       // 16
    QString workId;          // 18
    QString storedRollNum;   // 22
    QString storedDayGubun;  // 28
    QString iptCode;         // 29
    QString readStamp;       // 35: ISNULL(UP_DATE, INS_DATE) as loaded
    RollLine line;           // the order line the row shows
    QString rollNum;         // out: the number a new row was given
};

struct RollSaveInput {
    QString jobDate;       // the production date "YYYY/MM/DD"
    QString moveToSerl;    // the order line (ORD_SERL) a move-marked roll goes to
    QString user;          // INS_SCODE / UP_SCODE
    QString ip;            // the workstation's address, for the audit copies
    bool dateWindow = true; // the entry date window (the demo writes past dates; the screen has run it)
    RollLine moveToLine;    // the fabric of the line a move-marked roll goes to
};

// A row's completeness: weight not empty nor 0 in any form, lot, RPM and room not empty.
bool fnRollRowComplete(const RollRow& row);
// The refusal when no changed row is complete, naming what the changed rows lack (by the grid's
// captions: 중량, LOT NO, RPM, 검단실): "저장할 내용이 없거나 중량 또는 LOT NO가 입력되지
// 않았습니다." while nothing else is missing, the fields missing in the same words otherwise.
QString fnRollIncompleteText(const std::vector<RollRow>& changedRows);

// True when the user may save rolls of any production date (setting production/rollDateExempt,
// user codes separated by commas; empty as delivered).
bool fnRollDateExempt(const QString& user);

// The date window of a save of `input` (one day each side, the word "수정"), passed by a user
// the setting exempts; a refusal shows the window's message.
bool fnRollDateWindowOpen(const RollSaveInput& input);

// The checks of a save that need no transaction, run by the screen before its questions: every
// written value, and the order line each new, moved or shifted row would be written to. False
// with `error` naming the row and the reason; nothing is shown and nothing written.
bool fnCheckRolls(db::DbSession& db, const RollSaveInput& input, const std::vector<RollRow>& rows, QString* error);

struct RollSaveResult {
    int inserted = 0, updated = 0, deleted = 0;
    bool deleteFailed = false; // the failure was a deleted roll's audit copy or its delete
};

// Writes the complete "I" and "U" rows and every delete-marked "U" row of `rows` (the others are
// passed over). False with `error` (the roll named) and nothing written. New rows get their number
// in `rollNum`.
bool fnSaveRolls(db::DbSession& db, const RollSaveInput& input, std::vector<RollRow>& rows, RollSaveResult* result,
                 QString* error);

} // namespace production

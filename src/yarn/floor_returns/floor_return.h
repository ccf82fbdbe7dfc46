#pragma once
// Floor returns (KNTI0218): yarn that comes back from the knitting floor as new boxes. A return
// (MK_JANSA) holds one row per box (MK_JANSA_CONTENT) and each box its in-log row of kind "3",
// through which it is in stock again. A return line is a number of boxes of one weight out of
// one issue line into one block.
#include <QString>
#include <QStringList>
#include <vector>

#include "data/row_image.h"
#include "yarn/conversions/conversion_store.h"

namespace db {
class DbSession;
}

namespace yarn {

struct FloorReturnHeader {
    QString paperNo; // empty for a new return: numbered by the save
    QString date;    // return date "YYYY/MM/DD"
    QString poNo, comCode, wsSerl, nameNo, machCode;
    QString smpNo, bodyGubun;
    QString reqMan, gotMan, note;
};

struct ReturnLine {
    // The issue line the boxes come out of.
    QString yiPaperNo, outDate, yarnCode, ipgoCom, passCom, brand, lotNo;
    QString poNo, comCode; // the issue line's style and customer (the header's when empty)
    // Where they go and what they are.
    QString cgCode, blCode;
    QString box, kg;   // count and weight of each box, as typed
    bool residual = false;
    // A stored return's line as queried; `storedKg` empty for a line added since.
    QString storedKg;
    bool storedResidual = false;
};

// The floor return paper number of `date`: the numbering day (`today`, "YYYY/MM/DD") as yyyymmdd
// and the serial after the highest of that return date's headers ("0001" for the first). Read
// inside the save's transaction; an error when it cannot be read or the serials are used up.
QString fnFloorReturnPaperNo(db::DbSession& db, const QString& date, const QString& today, QString* error);

// Refusals of bad input before anything is written: missing header values (in the order date,
// style, customer, worksheet, combination, machine), a machine not in MK_MACHINE, a line whose
// issue is dated after the return (in the work language), a box count that is no whole number of
// 0 or more, a weight that is no number above 0, a stored return without its number, a new
// return of no box. The screen runs it before its question, the save
// again inside.
Outcome fnFloorReturnRefusal(db::DbSession& db, const FloorReturnHeader& header, const std::vector<ReturnLine>& lines, bool stored);

// Saves a return in one transaction. A new return (`stored` false) is numbered inside it (the
// number goes to `paperNo`) and inserts its header, never touching another; its lines write one
// content and one in-log row per box under barcodes that continue the line's daily serial of the
// date or take a new one shared with the receipts. A stored return updates its header and brings
// each line's stored boxes in line: a new weight or residual flag rewrites them (all in stock), a
// higher count adds boxes, a lower one removes the line's highest boxes still in stock.
// A stored return another workstation changed or deleted since `read` was taken (its header or
// any of its boxes) is refused ("저장실패" and the standard refusal), nothing written.
Outcome fnSaveFloorReturn(db::DbSession& db, const FloorReturnHeader& header, const std::vector<ReturnLine>& lines,
                          bool stored, const QString& today, const QString& user, QString* paperNo,
                          const data::KeptImage& read = {});

// Deletes a stored return whole: every box (in-log rows, then its content row) and the header;
// refused, with nothing removed, when any of its boxes has left the stock, or when the return no
// longer reads as `read`.
Outcome fnDeleteFloorReturn(db::DbSession& db, const QString& paperNo, const QString& date, const data::KeptImage& read = {});

// A stored return as the screen reads it and its save and delete compare it: the header with who
// wrote it last, each box with its weight, flag, machine, block and issue line, and each box's
// weight in the receipt log.
std::vector<data::ImageQuery> fnFloorReturnImage(const QString& paperNo, const QString& date);
// The delete's refusals (a closed month, a box that left the stock), read without writing: the
// screen tells them before its question, the delete again inside its transaction.
Outcome fnFloorReturnDeleteRefusal(db::DbSession& db, const QString& paperNo, const QString& date);

// The statements of a stored return's two grids (issue lines, return lines), values bound. The
// issued box count of an issue line is summed over its blocks first, so its returned boxes
// count once however many blocks it was issued from.
QString fnFloorReturnIssueLinesSql();
QString fnFloorReturnLinesSql();

// The condition on MK_BLOCK of a return line's block lookup: the blocks whose name contains
// `typed` (every block for a blank one), but none that `usedNames` holds (the names of the other
// return lines, for the finder). Values quoted, the pattern's own characters taken literally.
QString fnReturnBlockWhere(const QString& typed, const QStringList& usedNames);

} // namespace yarn

#pragma once
// Yarn returned to a supplier: the return entry's save (KNTI0208) and its freight save.
//
// A return document is a header (MK_BANSONG, by paper number and date), its lines
// (MK_BANSONG_SUB, by yarn, worksheet, supplier, spinner, lot and block) and one in-log row of
// kind "5" per box, its weight negative; the stock triggers set the box aside when that row is
// written. The boxes are chosen inside the save's transaction, so a line records exactly the boxes
// it took; fewer left than typed refuses the save.
#include <QString>
#include <vector>

#include "data/row_image.h"
#include "yarn/subcontract/subcon_common.h"

namespace db {
class DbSession;
}

namespace yarn {

// The header boxes of the entry screen, as typed.
struct ReturnHeader {
    QString paperNo, date, comCode, poNo, styleNo, bansongCom;
    QString reqMan, ordMan, note, truckMan, truckFee, gotName, bigo, feeGubun, rcpCnt, taxGubun;
    QString wsStyle, smpNo, bodyGubun; // the sample work sheet, for a sample style
};

// One row of the entry's stock grid: a stock group of the style, its boxes in stock as listed and
// the count typed to return.
struct ReturnRow {
    QString yarnCode, wsSerl, ipgoCom, passCom, brand, lotNo, cgCode, blCode;
    double boxKg = 0;
    long long stock = 0;
    QString count;
};

// A style the return screens treat as a sample placeholder.
bool fnIsReturnSampleStyle(const QString& styleNo);
// The refusals of a row's worksheet serial and box weight, for the return and its correction, in
// the work language.
QString fnReturnWsSerlRefusal(const QString& wsSerl);
QString fnReturnBoxKgRefusal();


// Refusals of the header before anything is read ("" message when it may be saved).
SubconOutcome fnReturnHeaderRefusal(const ReturnHeader& h);

// Saves a new return, or adds to the stored one of that paper number and date: header (inserted,
// or its freight, receipt count, flags, partner and sample receipt rewritten), each row with a
// count as a line (inserted or added to) and one in-log row per box taken, lowest barcodes of the
// group first. All or nothing.
SubconOutcome fnReturnSave(db::DbSession& db, const ReturnHeader& header, const std::vector<ReturnRow>& rows,
                           const QString& user);

// The stored header of a return as the screen reads it and the freight save compares it: the
// columns shown and who wrote it last.
data::ImageQuery fnReturnHeaderImage(const QString& paperNo, const QString& date);

// Rewrites the header of a saved return (as the save does), lines and boxes untouched. With
// `read` (the header's image as the screen read it) a header another workstation changed or
// deleted since is refused ("저장실패" and the standard refusal), nothing written; after the save
// `read` holds the header as this save left it.
SubconOutcome fnReturnFeeSave(db::DbSession& db, const ReturnHeader& header, const QString& user,
                              data::KeptImage* read = nullptr);

} // namespace yarn

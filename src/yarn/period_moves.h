#pragma once
// The yarn moves of a period, one line per document line: what every report of receipts, supplier
// returns, issues to knitting and yarn back from the floor over a span of days reads. The lines are
// those the day figures (day_figures.h) read, so summed to a day they give those figures: received
// less returned is fnReceivedToDateSql's TO_DATE, issued less brought back fnIssuedToDateSql's.
#include <QString>

namespace yarn {

// Which moves a text reads: the receipt side (receipt lines and supplier returns), the issue side
// (issue lines and floor returns) or both; or, on their own, the boxes brought back from the
// subcontractors (no part of Both: a shipment's lines are not read here).
enum class YarnMoveSide { Receipt, Issue, Both, Rereceipt };

// The kinds of move, as the box logs name them: in-log "1" a receipt, "5" a return to the
// supplier, "3" yarn back from the floor; out-log "0" an issue to knitting.
inline constexpr const char* kMoveReceipt = "1";
inline constexpr const char* kMoveSupplierReturn = "5";
inline constexpr const char* kMoveIssue = "0";
inline constexpr const char* kMoveFloorReturn = "3";
// The out-log's "5", a box back from a subcontractor, under its own name beside the in-log's "5".
inline constexpr const char* kMoveRereceipt = "O5";

// KIND (above), MOVE_DATE, PO_NO, COM_CODE, WS_SERL (as text, as the issue paper keeps it),
// NAME_NO (the combination; NULL on the receipt side), YARN_CODE, LOT_NO, BRAND, CG_CODE (the
// warehouse), BOX_CNT and YARN_KG, both as the document states them (never negative: the caller
// subtracts returns), DOC_NO, the document's number (receipt, return or issue paper), IPGO_COM (the
// line's supplier), MACH_CODE (the machine the yarn went to or came back from; NULL on the receipt
// side) and SMP_NO (the header's sample, NULL or empty for a style's work). Each part takes two `?`, the first and the last day of the period (inclusive;
// an empty first day reads from the beginning), and then `narrow`'s own values: `narrow` (alias A
// for the document's header, B for its line; every header carries PO_NO and COM_CODE) is added to
// each part as it stands. Both sides: the receipt part, the return part, the issue part, the floor
// part, in that order. A re-receipt line is one box of the out-log (kind "5", its date the day it
// came back, its block the one it came back into); IPGO_COM is then the shipment's subcontractor.
QString fnYarnMovesSql(YarnMoveSide side = YarnMoveSide::Both, const QString& narrow = {});

// The moves of one kind alone (kMoveReceipt, kMoveSupplierReturn, kMoveIssue, kMoveFloorReturn or
// kMoveRereceipt): the one part of fnYarnMovesSql that holds them, with its columns and values
// (one part's); empty for another kind. A filter on KIND over a side instead still leaves the
// side's other part to be read (a server plans it before it knows the kind).
QString fnYarnMovesOfKindSql(const char* kind, const QString& narrow = {});

// How many parts fnYarnMovesSql(side) joins, each binding the period and narrow's values once.
int fnYarnMovesParts(YarnMoveSide side);

// Each style's latest yarn move of any kind on or before a day, the last day its yarn moved:
// PO_NO, COM_CODE, LAST_DATE. Its values, fnYarnMovesParts(Both) times: an empty text, the day,
// then `narrow`'s own (as fnYarnMovesSql's).
QString fnYarnLastMoveSql(const QString& narrow = {});

} // namespace yarn

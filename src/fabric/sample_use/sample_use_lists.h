#pragma once
// What the sample-use screen reads: its three finder lists as data (each column naming the box a
// choice fills), the sources of the main-work line and sample line finders and of the slip
// search, and the slip query that reads a stored slip into the boxes. Every value taken from a
// box reaches SQL as a quoted literal (fnSqlStr) or, in a LIKE, through fnSqlLikeText.
#include <QString>
#include <vector>

#include "fabric/invoices/shipment_lists.h"

namespace fabric {

// The main-work line: worksheet name, combination, combination name, round, worksheet serial.
const std::vector<FinderColumnDef>& fnDicMainLine();
// The sample line: receipt number, short number, body part code and name, request serial.
const std::vector<FinderColumnDef>& fnDicSampleLine();
// The slip search: paper number and date.
const std::vector<FinderColumnDef>& fnDicSlipSearch();

// The main-work line finder's source: each combination allocated in the style's rounds whose
// status on `date` is not cancelled, once (several knitters or ship-to partners of one
// combination give one row). Nothing without a style.
QString fnMainLineFrom(const QString& customer, const QString& poNo, const QString& date);
// The sample line finder's source: the customer's receipts received up to `date`, one row per
// request line (a receipt without lines once). `openOnly` keeps status "01"/"02"; `prefix`, when
// not empty, keeps the short numbers beginning with it.
QString fnSampleLineFrom(const QString& customer, const QString& date, bool openOnly, const QString& prefix);
// The slip search's source: the slips of the date and number given (either may be empty).
QString fnSlipSearchFrom(const QString& date, const QString& paperNo);
// The slip query: the 27 fields of the screen's descriptors of one slip, in their order, its key
// bound (date, paper number). A slip whose styles, worksheet or names are gone is read with those
// names empty; the mill as knitter reads "H.S.Tx.".
QString fnSlipQuerySql();

} // namespace fabric

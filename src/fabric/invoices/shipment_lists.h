#pragma once
// What the two shipment screens (hand entry and barcode) share of their order line: the four
// finder lists as data (each column names the box it fills by the screens' common control name),
// the finders' sources, the allocation test and exact ship-to query of the ship-to and knitter
// boxes, the lot list (CHK_LOT_NO_PROD), the line memo and note composers, the flag boxes and the
// sample-yarn list and quantities. Every value reaches SQL as a quoted literal (fnSqlStr) or, in
// a LIKE, through fnSqlLikeText; the statements the screens run themselves take bound values.
#include <QString>
#include <optional>
#include <vector>

#include "data/binding/descriptors.h"

class QWidget;

namespace db {
class Registry;
}

namespace fabric {

// One column of a finder list; `box` is the object name of the control a choice fills ("" none).
struct FinderColumnDef {
    QString field, expr, caption, kind;
    int width = 0, decimals = 0;
    QString box;
    bool key = false;
    int sort = 0;
};

// The combination finder (21 columns), the sample finder (23), the invoice finder (32) and the
// allocation finder of the ship-to and knitter boxes (11).
const std::vector<FinderColumnDef>& fnDicCombination();
const std::vector<FinderColumnDef>& fnDicSample();
const std::vector<FinderColumnDef>& fnDicInvoice();
const std::vector<FinderColumnDef>& fnDicAllocation();
// The barcode screen's lists: the same, with the worksheet's or request's fabric class into
// Txt_TF and Txt_TFS, without the SP loop length, the loops front, tuck, back. Its sample list
// also puts "샘플" into the lot box (the lot list, filled after the choice, then shows it) and
// leaves the ship-to name to the ship-to code box; the
// allocation list is the one above. Order line 22 columns, sample 25, invoice 33.
const std::vector<FinderColumnDef>& fnDicOrderLine();
const std::vector<FinderColumnDef>& fnDicSampleReq();
const std::vector<FinderColumnDef>& fnDicInvoiceBarcode();
// The list as the finder takes it, each box found among `screen`'s children by its name; a
// column fills its box when it is a key column and the box exists.
std::vector<LookupColumnDef> fnDicBuild(const std::vector<FinderColumnDef>& list, QWidget* screen);

// The finders' sources begin with FROM.
// The combination finder's source: the allocations above 0 of the style whose round combination
// is not cancelled on `date`, with the shipped kilograms of FN_CHUL_KG_TAB.
QString fnCombinationFrom(const QString& customer, const QString& poNo, const QString& date);
// The sample finder's source: the requests of the customer's receipts in status "01" or "02"
// received up to `date`.
QString fnSampleFrom(const QString& customer, const QString& date);

// The order line the ship-to and knitter boxes choose another allocation of.
struct AllocationKey {
    QString customer, poNo, wsSerl, nameNo, date;
};
// The allocations of the line's combination whose round is not cancelled on the date (allocation
// 0 included). `shipToPrefix` / `knitterPrefix` narrow them by the names beginning with the text
// (the knitter "H.S.Tx." for the mill itself).
QString fnAllocationFrom(const AllocationKey& key, const QString& shipToPrefix = {}, const QString& knitterPrefix = {});
// The ship-to search's: the same allocations of rounds whose style stands in MK_JSTYLE.
QString fnShipToAllocationFrom(const AllocationKey& key, const QString& shipToPrefix);
// The allocation test: a row when the combination has an allocation in a round open on the date.
QString fnAllocationTestSql(const AllocationKey& key);
// The allocations whose ship-to name is exactly `name`: knitter code and name, ship-to code and
// name, round.
QString fnAllocationByShipToSql(const AllocationKey& key, const QString& name);

// The lot list: CHK_LOT_NO_PROD (customer, PO_NO, WS_SERL, NAME_NO, date) answers the distinct
// lots of the rolls produced for the order line's machine orders up to the date, in lot order.
void registerLotList(db::Registry& registry);
// Its call, the five values quoted.
QString fnLotListCall(const QString& customer, const QString& poNo, const QString& wsSerl, const QString& nameNo, const QString& date);

// "Y" or "N" as a flag box holds it: trimmed "Y" is "Y", anything else "N".
QString fnFlagValue(const QString& text);

// The line memo: the colour (0 to 4 or -1) and the marking (0 to 4 or -1).
QString fnLineMemo(int colour, int marking);
// The note: the chosen option of each of the seven arrays (-1 none), four lines.
QString fnNoteMemo(const std::vector<int>& chosen);
// The captions of the note panel's seven arrays.
const std::vector<std::vector<QString>>& fnNoteOptions();
// The line memo panel's options: control name, caption, the text it adds to the memo.
struct LineMemoOption {
    const char* name;
    QString caption, text;
};
const std::vector<LineMemoOption>& fnLineColours();
const std::vector<LineMemoOption>& fnLineMarkings();

// The yarn issued to the customer's style (PO_NO) up to the date: style number, yarn code, yarn
// name, PO_NO; three bound values (customer, PO_NO, date).
QString fnYarnListSql();
// Boxes and kilograms typed in the yarn list, taken only as a whole number of boxes above 0 and
// kilograms above 0 (two decimals at most); nothing otherwise.
struct YarnQuantity {
    int boxes = 0;
    QString kg;
};
std::optional<YarnQuantity> fnYarnQuantity(const QString& boxes, const QString& kg);

} // namespace fabric

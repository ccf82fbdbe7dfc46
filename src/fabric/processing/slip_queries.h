#pragma once
// The reads of the processing slip screens, as pure builders (the screens' boxes in, the finder's
// source or the statement out; values reach the text only through the quoting helpers or as
// bound values): the entry's slip search, the modify/cancel screen's slip finder and line query,
// and its condition lookups over the masters or over the slip lines of the period ("기간적용").
#include <QString>
#include <vector>

#include "db/value.h"
#include "yarn/processing/processing_lookups.h"

namespace fabric {

// The finders' sources begin with FROM.

// The entry screen's slip search: the stored slips of the date and number when given, never a
// stock adjustment. Aliases: B partner, C instructor.
QString fnEntrySlipSearchSource(const QString& date, const QString& paperNo);

// The modify/cancel screen's slip finder over the period (each slip once), never a stock
// adjustment, narrowed to the partner when one is chosen. Aliases: A slip, B partner,
// C instructor, E kind.
QString fnCorrectionSlipSource(const QString& from, const QString& to, const QString& saleCom);

// The lines of one slip under the conditions, in the modify/cancel grid's 19 columns.
struct SaleLinesFilter {
    QString date, paperNo;
    QString saleCom, iptCode, comCode, poNo, subCom, lotNo;
};
struct SaleQuery {
    QString sql;
    std::vector<db::Value> params;
};
SaleQuery fnCorrectionLinesQuery(const SaleLinesFilter& filter);

// The entry screen's style lookup: the distinct worksheets and combinations of the customer's
// order rounds, styles containing `styleText` ("" for all). Columns STYLE_NO, WS_NAME, NAME_NO,
// GUBUN_NAME, PO_NO, WS_SERL.
QString fnEntryStyleSource(const QString& comCode);
SaleQuery fnEntryStyleQuery(const QString& comCode, const QString& styleText);

// The condition lookups of the modify/cancel screen.
enum class SaleLookup { Customer, Style, Lot, Knitter, SaleTo, Instructor };
struct SalePanel {
    bool period = true; // "기간적용"
    QString from, to, iptCode, comCode, poNo;
};
// The slip lines of the period as the derived table A (stock adjustments included).
QString fnSalePeriodSource(const SalePanel& panel);
// The lookup's source; `offered` false for the lot outside the period mode.
yarn::LookupSource fnSaleLookup(SaleLookup lookup, const SalePanel& panel);

} // namespace fabric

#pragma once
// The day's production order sheet the knitting floor works from (report KNTR0305): its source, a
// server procedure in C++ (both backends),
//
//   EXEC KNTR0305 date, section, work kind
//
// the date's order lines (either stored date form) of the section's machines (every section when
// empty), "1" main-work lines only, "2" sample lines only, "" both. It reads the line statement of
// the shop floor's change screen (production/orders/shop_floor.h), so the sheet and KNTI0303 show
// the same lines; one row per line under names, by section, machine name, day before night.
//
// And the request of the panel's button: the section's name, the day with its weekday and the
// style as formulas; the date, the section code and the work kind by position.
#include <QString>
#include <optional>

#include "app/printing/report_run.h"

#include "db/result_set.h"

namespace db {
class Registry;
class Connection;
} // namespace db

namespace reports {

void sbRegisterOrderSheetReport(db::Registry& registry);

// The sheet's rows: the lines of `date` of `section` (every section when empty) and work kind.
db::ResultSet fnOrderSheetRows(db::Connection& c, const QString& date, const QString& section, const QString& workKind);

// "생산일 : 2024년 05월 16일(목)" for "2024/05/16", the weekday's first letter; no value for a text
// that is no date (the 29th of February of 2023, the empty text).
std::optional<QString> fnOrderSheetDayText(const QString& date);

struct OrderSheetInput {
    QString date;        // the base date, yyyy/mm/dd
    QString sectionName; // the section chosen (empty for none)
    QString sectionCode;
    QString style;
    QString workKind;    // "1" main work, "2" sample, "" all
};

// No value for a date that is no date: the button then shows the standard error box and fetches
// nothing. Nothing else is checked: an empty section or style gives its field the empty text.
std::optional<ReportRequest> fnOrderSheetRequest(const OrderSheetInput& in);

// What the button previews for the user `userCode`: nothing for a refused user (the "권한없음" box
// only) and for a date that is no date (the standard error box); nothing fetched or logged then,
// and the pointer is not touched.
std::optional<ReportRequest> fnOrderSheetButtonRequest(const OrderSheetInput& in, const QString& userCode);

} // namespace reports

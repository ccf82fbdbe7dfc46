#pragma once
// Main work against sample work, told one way by every report and screen that splits by it: by
// the row's style. A customer's sample order is its style numbered "샘플" (the style entry keeps one
// a customer); whatever is booked to it (yarn, machine lines, rolls, shipments, rounds, bills) is
// sample work, and whatever is booked to any other style, or to a style that is not found, main
// work. Neither the round (whose kind the round entry always writes as main work) nor the row's own
// sample number is asked: a style that has no round yet, a box moved from one style to another and
// a main-work line that names no sample then count alike on every report of a day.
//
// The work kinds as the panels and screens send them: "1" main work, "2" sample work, any other
// text (the empty one of "전체") both.
#include <QString>
#include <string>

namespace orders {

inline const QString kSampleStyleNo = QStringLiteral("샘플");

// The condition, without a leading AND, on rows whose style `styleAlias` (MK_JSTYLE) is joined by
// LEFT JOIN on the row's customer and PO; empty for both kinds.
QString fnWorkKindOnStyleSql(const std::string& workKind, const QString& styleAlias);

// The same for rows that do not join their style: by the row's customer and PO columns.
QString fnWorkKindOfRowSql(const std::string& workKind, const QString& comCode, const QString& poNo);

// The row's work kind as a column: '2' on the customer's sample order, else '1', by the row's
// customer and PO columns (the same rule as the two conditions above).
QString fnWorkKindColumnSql(const QString& comCode, const QString& poNo);

} // namespace orders

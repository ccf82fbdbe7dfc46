#pragma once
// The month-end and production documents of the receipts-and-disbursements panel as plain rules:
// the residual-yarn or offset statement's report (BTNKNTI0206) and the overall work order's
// (BTNKNTQ0111). The panel reads its boxes into these; the tests read them with or without a
// window.
#include <QString>

namespace reports::inout {

// BTNKNTI0206: residual yarn ("잔사처리") or offsets ("상계처리"), by customer ("거래처") or by company
// ("업체별"). The subsidiary ("0003", compared as the box holds it) has a form of its own: for the
// offsets always, for the residual yarn only while no customer-team entry is chosen (teamIndex -1).
QString fnResidualReportId(bool offsets, bool byCustomer, const QString& customerCode, int teamIndex);
// Position 5 of that statement: "2" with "영업팀" ticked, else "3" for the subsidiary, "1" for any
// other customer (none included).
QString fnResidualForm(bool salesTeam, const QString& trimmedCustomer);
inline const QString kSubsidiary = QStringLiteral("0003");

// BTNKNTQ0111: the sample work order, or the style's main-work order, over its representative
// style with "대표".
QString fnWorkOrderReportId(bool sample, bool overRepresentative);

} // namespace reports::inout

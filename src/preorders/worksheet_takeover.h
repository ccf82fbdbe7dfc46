#pragma once
// What a pre-order takes over from the worksheet of its main-work style: fabric class, yarn kind,
// the style's buyer, buyer team and person in charge, washing, widths, weights and needle count.
#include <vector>

#include <QString>
#include <QStringList>

namespace db {
class DbSession;
}

namespace preorders {

// The twenty values in this order (the columns of the worksheet query).
inline constexpr int kTakeoverFields = 20;

// " from MK_WORKSHEET" with the joins of the names and the style, under the style's own worksheets:
// the style's join first (the finder's text), or after the fabric group's and structure's.
QString fnWorksheetFromWhere(const QString& customer, const QString& poNo, bool styleFirst = true);

// The style's worksheets, twenty values each (a missing value as ""); false when the query cannot
// run. No customer or no PO number reads nothing.
bool fnStyleWorksheets(db::DbSession& db, const QString& customer, const QString& poNo, std::vector<QStringList>& out);

} // namespace preorders

#pragma once
// The listings of the subcontract settlement statement, as server procedures on both backends.
// Each takes the month ("YYYY/MM"), the knitter, the customer ('' for any) and the style (PO_NO);
// every row has exactly the fields the grids read by position; numbers are plain digits.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class DbSession;
class Registry;
}

namespace settlement {

using SubconRows = std::vector<QStringList>;

// KNTQ0713_2: the month's yarn at the knitter, one row per MK_SUBCON_YARN row of the style in yarn
// name order, 13 fields: 0 COM_CODE, 1 PO_NO, 2 YARN_CODE, 3 yarn name, 4 carried (last month's
// JAEGO_KG, as the run stored it), 5 received, 6 returned (minus), 7 used, 8 loss, 9 loss per hundred
// used, 10 samples, 11 NOTE, 12 DONEOFF_KG. The run nets what went out and came back; the returns
// are the period's lines back from the knitter and received the rest, so 4 + 5 + 6 - 7 - 8 - 10 - 12
// is the stored JAEGO_KG. The subcontract run books no samples at the knitter: 10 is 0.
std::optional<SubconRows> fnSubconYarnListing(db::DbSession& db, const QString& month, const QString& subcon,
                                              const QString& customer, const QString& po, QString* error);

void sbRegisterSubconQueries(db::Registry& registry);

} // namespace settlement

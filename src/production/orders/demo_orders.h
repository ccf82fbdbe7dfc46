#pragma once
// The demo's standing orders (some ended) and shop-floor corrections (machine states, notes), made
// through the machine-order save and the shop-floor save on lines the production demo stored.
#include <QString>
#include <vector>

namespace db {
class DbSession;
}

namespace production {

struct OrderLine;

bool fnDemoOrderChanges(db::DbSession& db, const std::vector<OrderLine>& lines, const QString& user, QString* error);

} // namespace production

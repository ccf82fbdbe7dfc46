#pragma once
// The three listings of the customer settlement statement, as server procedures on both backends.
// Each takes the period's first and last day, the customer and the style (PO_NO); the month is the
// first seven characters of the period's last day. Every row has exactly the fields the grids read
// by position (KNTQ0703_1 20, KNTQ0703_2 15, KNTQ0703_3 19); numbers are plain digits with a point.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class DbSession;
class Registry;
}

namespace settlement {

using StatementRows = std::vector<QStringList>;

// KNTQ0703_1: the month's dong billing of the style, one row per order round (WS_SERL, STEP).
std::optional<StatementRows> fnStatementBilling(db::DbSession& db, const QString& from, const QString& to,
                                                const QString& customer, const QString& po, QString* error);
// KNTQ0703_2: the month's yarn balance of the style, one row per yarn in yarn name order.
std::optional<StatementRows> fnStatementYarn(db::DbSession& db, const QString& from, const QString& to,
                                             const QString& customer, const QString& po, QString* error);
// KNTQ0703_3: the style's months up to the month, one row each.
std::optional<StatementRows> fnStatementHistory(db::DbSession& db, const QString& from, const QString& to,
                                                const QString& customer, const QString& po, QString* error);

void sbRegisterStatementQueries(db::Registry& registry);

} // namespace settlement

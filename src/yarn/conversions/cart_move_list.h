#pragma once
// The cart moves of one date whose boxes are still in stock, as the cart move modify/cancel list
// shows them (18 fields, the last the tick "0"), narrowed to a customer and a style when given.
#include <vector>

#include <QString>

#include "db/value.h"

namespace yarn {

struct BoundSql {
    QString sql;
    std::vector<db::Value> params;
};

BoundSql fnCartMoveListSql(const QString& date, const QString& comCode, const QString& poNo);

} // namespace yarn

#pragma once
// The procedure KNTQ0113 (the order requirement per item): for the order rounds ordered in a
// period, one row per yarn of each combination of each round, with the yarn it needs, the
// supplier's loss and the knitting loss. Every value is bound; an open condition is left out of
// the text.
#include <QString>
#include <QStringList>
#include <vector>

#include "db/value.h"

namespace db {
class Registry;
}

namespace queries {

struct OrderRequirementQuery {
    QString sql;
    std::vector<db::Value> params;
};

// Five texts (empty = open): from and to order date ("YYYY/MM/DD", MK_WS_STYLE.ORDER_DATE), the
// customer code, the style's PO number and the fabric group code, each compared equal. A
// combination that FN_STATUS_CHK1 reads as cancelled ('C') on the to date counts nothing. The
// statement's rows are the raw figures; fnOrderRequirementRow makes the procedure's row of one.
OrderRequirementQuery fnOrderRequirementQuery(const QStringList& inputs);

// The statement's row (its 17 fields as text) as the procedure's 19 fields: order date, fabric
// group name, customer's short name, style, body part name, yarn kind and worksheet name,
// "WIDTH/WIDTH_ETC", combination name, its kilograms in the round, their share of the round's
// order quantity, yarn name and colour, mixing ratio, yarn quantity (kilograms x ratio / 100),
// loss rate, loss (quantity x rate / 100), required (quantity + loss), knitting loss rate,
// knitting loss, production order quantity (quantity + knitting loss). Every figure is an exact
// decimal with two places; each one derived from another takes it as shown, so a row adds up as
// it reads. An empty or missing figure counts 0; a share over no order quantity is 0.00.
QStringList fnOrderRequirementRow(const QStringList& raw);

void registerOrderRequirementProcedures(db::Registry& registry);

} // namespace queries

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

// The procedure's fields in the order it answers them, which is the order of KNTQ0113's grid
// (field f in column f + 1). Declared here once: the procedure's row is written by these names,
// and the screen's heads, formats and subtotals are one record per name, checked against this
// order when it compiles, so a field added in the middle moves everything after it together.
enum class RequirementField : int {
    OrderDate,
    ItemName,         // the worksheet's fabric group
    FirmName,         // the customer's short name
    StyleNo,
    BodyPart,
    YarnKindAndSheet, // yarn kind and worksheet name
    Width,            // "WIDTH/WIDTH_ETC"
    Combination,
    Kg,               // the combination's kilograms in the round
    Share,            // their share of the round's order quantity
    YarnAndColour,
    MixRatio,
    Qty,              // kilograms x ratio / 100
    LossRate,
    Loss,
    Required,         // quantity + loss
    KnitLossRate,
    KnitLoss,
    ProductionOrder,  // quantity + knitting loss
    Count
};
inline constexpr int kRequirementFields = static_cast<int>(RequirementField::Count);

struct OrderRequirementQuery {
    QString sql;
    std::vector<db::Value> params;
};

// Five texts (empty = open): from and to order date ("YYYY/MM/DD", MK_WS_STYLE.ORDER_DATE), the
// customer code, the style's PO number and the fabric group code, each compared equal. A
// combination that FN_STATUS_CHK1 reads as cancelled ('C') on the to date counts nothing. The
// statement's rows are the raw figures; fnOrderRequirementRow makes the procedure's row of one.
OrderRequirementQuery fnOrderRequirementQuery(const QStringList& inputs);

// The statement's row (its 17 fields as text) as the procedure's fields (RequirementField): the
// yarn quantity is kilograms x ratio / 100, the loss quantity x rate / 100, the knitting loss
// likewise at its own rate. Every figure is an exact decimal with two places; each one derived
// from another takes it as shown, so a row adds up as it reads. An empty or missing figure
// counts 0; a share over no order quantity is 0.00.
QStringList fnOrderRequirementRow(const QStringList& raw);

void registerOrderRequirementProcedures(db::Registry& registry);

} // namespace queries

#pragma once
// The main-work fabric taken for samples in a period (KNTQ02251): each sample-use slip of
// MK_FAB_CONV with its source order's customer, style, fabric, combination and lot, the inspection
// room, the sample receipt and the knitter, its rolls and kilograms. One statement in the screens'
// dialect, every typed value a quoted literal (fnSqlStr, fnSqlLikeText; the needle count a parsed
// whole number); the customer rows are the subtotal engine's.
#include <QString>

#include "gridtools/subtotals.h"

namespace queries {

// The conditions as the screen's boxes hold them; a text whose trimmed value is empty is no
// condition, the needle count "0" neither. `styleText` only decides whether the style counts: the
// slip's order is compared with `po`, the order the style finder kept (empty when it found none).
struct FabricSampleUseConditions {
    QString from, to;
    QString group, room, customer, buyer, team, styleText, po, structure, subStructure, yarnKind, salesTeam;
    QString needles = QStringLiteral("0");
};

// Rows of 12 shown fields: 0 slip number, 1 customer's short name, 2 style, 3 day, 4 fabric, 5
// combination, 6 lot, 7 inspection room, 8 short sample receipt number, 9 knitter, 10 rolls, 11
// kg; then, not shown, 12 the customer's code. Ordered by the customer's order point (descending),
// its code, style and day, so each customer's slips stand together even where two customers share
// an order point or a short name.
QString fnFabricSampleUseStatement(const FabricSampleUseConditions& c);

enum FabricSampleUseField {
    kFuCustomer = 1,
    kFuRolls = 10,
    kFuKg = 11,
    kFuShown = 12,
    kFuCustomerCode = 12,
};

// "거래처계" in field 1 after each customer (broken on its code), RGB(0, 0, 250) on RGB(210, 210,
// 210) from the label on; rolls and kg summed, the grand totals for the summary grid.
gridtools::SubtotalShape fnFabricSampleUseSubtotals();

} // namespace queries

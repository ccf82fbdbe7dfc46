#pragma once
// The order balance of a day, as every order report of the panels reads it, from the areas' day
// figures and never a formula of its own:
//  - the allocations (MK_WS_STYLE_SUB) of the rounds ordered on or before the day, grouped into
//    ship lines (fabric/ship_lines.h) and their lots shipped on the day and up to it (a return
//    counting minus);
//  - per combination of a round (kOrderBalanceCombos: PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO,
//    ORDER_KG, DAY_KG shipped on the day, SHIP_KG shipped up to it, STATUS at the day): only
//    those whose status (FN_STATUS_CHK1) is not "C", and with progress "1" only the open ones
//    ("N", "H"), with "2" only the done ones ("M", "Y");
//  - per combination (kOrderBalanceMade: PO_NO, COM_CODE, WS_SERL, NAME_NO, MADE_KG, DAY_MADE_KG,
//    STEP): what the mill knitted of it up to the day and on the day
//    (production/rolls/line_production.h), with STEP the first of its rounds listed, on which a
//    report counts it, since the floor knits a combination for all its rounds at once.
// Conditions, an empty one open: work kind "1" the main work, "2" the sample work, by the style
// (orders/work_kind.h); customer, PO, the worksheet's fabric group, a needle count other than 0, the sales team
// by the style chain (orders/style_chain.h), the style's buyer and division, and the style's
// customer headquarters, division and team; the knitting scope "1" the allocations the mill knits
// itself (no knitter or "0001"), "2" those of the subcontract knitters. Every value is bound.
#include <QString>
#include <map>
#include <optional>
#include <string>

#include "data/money.h"
#include "queries/yarn/requirement_logs/requirement_procedures.h"

namespace reports {

struct OrderBalanceConditions {
    std::string day, workKind, customer, poNo, fabricGroup, needles, progress, salesTeam, buyer, division, dept, part, unitTeam;
    std::string scope;
    // false: kOrderBalanceMade is not made, for a report that shows nothing knitted
    bool knitted = true;
    // false: DAY_KG and SHIP_KG are 0, the lots shipped not read, for a report that shows no shipment
    bool shipped = true;
};

inline const QString kOrderBalanceCombos = QStringLiteral("#KNT_OB_COMBO");
// The ship lines the balance was read from (fabric::fnShipLinesSql's columns, keyed by combination),
// for a caller that reads their lots at another day.
inline const QString kOrderBalanceLines = QStringLiteral("#KNT_OB_LINE");
inline const QString kOrderBalanceMade = QStringLiteral("#KNT_OB_MADE");

// The steps that fill the two work tables (and drop them after); the caller adds its statement.
queries::RequirementLogQuery fnOrderBalanceSteps(const OrderBalanceConditions& c);

// The dollar rate an order report turns a customer's dollars into dong with: that of the
// customer's basis (TSL151.EX_RATE) on the latest rate day on or before `day`, read once per
// customer; nullopt where there is none. Customers share few bases: each basis's rate is read once.
class OrderDongRates {
public:
    OrderDongRates(db::Connection& c, std::string day) : c_(c), day_(std::move(day)) {}
    std::optional<data::Decimal> of(const QString& customer);

private:
    db::Connection& c_;
    std::string day_;
    std::map<QString, std::optional<data::Decimal>> rates_, basisRates_;
};

} // namespace reports

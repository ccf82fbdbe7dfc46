#pragma once
// The shipment lines of a period, beside the shipped figure of an order line (shipped_kg.h):
// every report of shipments and returns over days reads its lines here, so that what it lists
// per invoice adds up, per order line, to what the order balances show as shipped.
//
// One row per invoice lot line (MK_CHULHA_LOT) dated from `from` to `to`: the invoice (CHUL_YYMM,
// BOOK_NO, PAPER_NO, LINE_NUM, CHULHA_DATE), the order line it ships against (COM_CODE, PO_NO,
// WS_SERL, NAME_NO, STEP: the round), the knitter SUB_COM ("0001" the mill for none, as a ship
// line names it), the ship-to CHULHA_COM ('' none), the inspection room IPT_CODE ('' none), the
// item class TG_CODE (the line's, else its worksheet's), RETURNED 1 for a line of book "R1", the
// rolls ROLLS and kilograms KG signed as fnSignedLineKg signs them (a return minus), and the style
// chain's (orders/style_chain.h) STYLE_NO, TEAM_CODE, BUY_CODE and DIV_CODE, and the LOT_NO. MPO_NO is the
// representative asked for (`members`) or the line's own PO. Summed over 2000/01/01 to a day per
// order line the kilograms and rolls are fnShippedToDate's: one count.
#include <QString>
#include <string>
#include <vector>

#include "db/value.h"

namespace fabric {

struct ShipPeriodConditions {
    std::string from, to;
    std::string customer, poNo;
    // the PO names a representative style: the lines of its member styles (MK_MSTYLE_SUB)
    bool members = false;
    // "1" the mill's knitting (knitter "0001"), "2" the knitters', empty both
    std::string scope;
    std::string knitter, room, itemClass;
    std::string salesTeam, buyer, division;
    // false: STYLE_NO, TEAM_CODE, BUY_CODE and DIV_CODE '', the style chain not joined, unless a
    // sales team, buyer or division is asked for (a caller that reads the style's chain itself)
    bool styleChain = true;
};

struct ShipPeriodStatement {
    QString sql;
    std::vector<db::Value> params;
};

// Every value bound; an empty condition leaves its column open.
ShipPeriodStatement fnShipPeriodLinesSql(const ShipPeriodConditions& c);

} // namespace fabric

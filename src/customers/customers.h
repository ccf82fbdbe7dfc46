#pragma once
// The customers area: the business partners (TSL15), their master KNTI01071 and the partner query
// KNTQ0102.
#include <QStringList>
#include <vector>

#include "app/area.h"
#include "db/schema.h"

const app::Area& fnCustomersArea();

namespace customers {

std::vector<db::SchemaObject> fnCustomersSchema();
// The partners every database holds: the mill itself "0001", the partner firm "0002", the group's
// Vietnamese subsidiary "0003" and its ship-to "0034"; each written only where it is missing.
QStringList fnFixedPartners();
QStringList fnCustomersDemo();
std::vector<app::CodeReference> fnCustomerReferences();

// The six role flags of a partner, in the order of the screens' check boxes.
struct PartnerRole {
    const char* column;
    const char* caption;
};
inline constexpr PartnerRole kPartnerRoles[] = {
    {"SELL_COM", "거래처"}, {"IPGO_COM", "원사입고처"}, {"JOUT_COM", "반송처"},
    {"OUTGO_COM", "원단출고처"}, {"PASS_COM", "방직처"}, {"SUB_COM", "외주처"},
};

} // namespace customers

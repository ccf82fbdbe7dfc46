/*
 * Copies each request text, trimmed, into the condition paired with it in a table of member
 * pointers, so a new text field needs only one more row there; the names can differ, as item fills
 * fabricGroup and team fills salesTeam.
 */
#include "reports/production/production_conditions.h"

namespace reports {

production::ProductionFactsConditions fnProductionReportConditions(const ProductionReportValues& v)
{
    using V = ProductionReportValues;
    using C = production::ProductionFactsConditions;
    // each request value and the condition it fills
    static const std::pair<QString V::*, std::string C::*> kFields[] = {
        {&V::from, &C::from},         {&V::to, &C::to},         {&V::customer, &C::customer},     {&V::poNo, &C::poNo},
        {&V::section, &C::section},   {&V::item, &C::fabricGroup}, {&V::workKind, &C::workKind}, {&V::shift, &C::shift},
        {&V::department, &C::department}, {&V::worker, &C::worker}, {&V::team, &C::salesTeam},   {&V::buyer, &C::buyer},
        {&V::division, &C::division},
    };
    C c;
    // Set apart from the table, which pairs texts only.
    c.inspections = false;
    for (const auto& [value, condition] : kFields) c.*condition = (v.*value).trimmed().toStdString();
    return c;
}

} // namespace reports

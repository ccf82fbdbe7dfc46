#include "reports/production/production_conditions.h"

namespace reports {

production::ProductionFactsConditions fnProductionReportConditions(const ProductionReportValues& v)
{
    const auto text = [](const QString& s) { return s.trimmed().toStdString(); };
    production::ProductionFactsConditions c;
    c.inspections = false;
    c.from = text(v.from);
    c.to = text(v.to);
    c.customer = text(v.customer);
    c.poNo = text(v.poNo);
    c.section = text(v.section);
    c.fabricGroup = text(v.item);
    c.workKind = text(v.workKind);
    c.shift = text(v.shift);
    c.department = text(v.department);
    c.worker = text(v.worker);
    c.salesTeam = text(v.team);
    c.buyer = text(v.buyer);
    c.division = text(v.division);
    return c;
}

} // namespace reports

#pragma once
// The production figures' conditions (production/rolls/production_facts.h) from what a production
// report's request carries: each value trimmed, an empty one leaving its condition open, and the
// inspections left unread (these reports show the rolls' own kilograms and defects only). The
// reader's own options (per worker, the rolls' run, the period in the text) are set by the
// reader on what this gives.
#include <QString>

#include "production/rolls/production_facts.h"

namespace reports {

struct ProductionReportValues {
    QString from, to; // the period, "YYYY/MM/DD"; `from` empty: from the first roll
    QString customer, poNo, section, item, workKind; // item: the fabric group
    QString shift, department, worker, team, buyer, division; // team: the sales team
};

production::ProductionFactsConditions fnProductionReportConditions(const ProductionReportValues& v);

} // namespace reports

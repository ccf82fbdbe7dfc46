// The production reports' conditions from their request values: each value, padded as a box gives
// it, lands trimmed in its own condition and leaves every other open; the inspections are never
// read; an empty first day reads from the first roll.
#include <gtest/gtest.h>

#include "reports/production/production_conditions.h"

namespace {

using reports::ProductionReportValues;
using Conditions = production::ProductionFactsConditions;

// Thirteen rounds, each with a single member filled, so a value landing in a wrong condition shows
// up both as a missing "V1" and as a stray one.
TEST(ProductionReportConditions, EachValueFillsItsOwnConditionOnly)
{
    using Text = std::string Conditions::*;
    // The conditions compared in every round. The last three, lot, machine and structure, have no
    // case below and so must stay empty throughout. A text condition left out of this list would
    // not be noticed when a value strayed into it.
    const Text texts[] = {&Conditions::from,     &Conditions::to,     &Conditions::customer,   &Conditions::poNo,
                          &Conditions::section,  &Conditions::fabricGroup, &Conditions::workKind, &Conditions::shift,
                          &Conditions::department, &Conditions::worker, &Conditions::salesTeam, &Conditions::buyer,
                          &Conditions::division, &Conditions::lot,    &Conditions::machine,    &Conditions::structure};
    // The names match except twice: item fills fabricGroup and team fills salesTeam.
    const struct {
        QString ProductionReportValues::*value;
        Text condition;
    } cases[] = {
        {&ProductionReportValues::from, &Conditions::from},           {&ProductionReportValues::to, &Conditions::to},
        {&ProductionReportValues::customer, &Conditions::customer},   {&ProductionReportValues::poNo, &Conditions::poNo},
        {&ProductionReportValues::section, &Conditions::section},     {&ProductionReportValues::item, &Conditions::fabricGroup},
        {&ProductionReportValues::workKind, &Conditions::workKind},   {&ProductionReportValues::shift, &Conditions::shift},
        {&ProductionReportValues::department, &Conditions::department}, {&ProductionReportValues::worker, &Conditions::worker},
        {&ProductionReportValues::team, &Conditions::salesTeam},      {&ProductionReportValues::buyer, &Conditions::buyer},
        {&ProductionReportValues::division, &Conditions::division},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        ProductionReportValues v;
        // The dates take the same text as the rest, so from and to are expected to pass through
        // trimmed, with no check of their form.
        v.*c.value = QStringLiteral("  V1 ");
        const Conditions got = reports::fnProductionReportConditions(v);
        // Round 5 sets item: only texts[5], fabricGroup, may read "V1", and the other fifteen must
        // be "".
        for (std::size_t t = 0; t < std::size(texts); ++t)
            EXPECT_EQ(got.*texts[t], texts[t] == c.condition ? "V1" : "") << "value " << i << ", condition " << t;
        // These are not texts, so the loop above cannot cover them. perWorker stays false even in
        // the round that names a worker.
        EXPECT_FALSE(got.inspections);
        EXPECT_FALSE(got.perWorker);
        EXPECT_EQ(got.needles, 0);
    }
}

} // namespace

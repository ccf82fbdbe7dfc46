#pragma once
// The nine condition lookups of the processing modify/cancel screen, each in two modes: over the
// processing slip lines of the period (narrowed by the warehouse and by the customer and style
// already chosen) or over its master table. Pure builders: the panel's state in, the finder's
// source, condition and columns out; values reach the text only through the quoting helpers.
#include <QString>

namespace yarn {

enum class ProcessingLookup { Customer, Style, YarnGroup, Thick, Lot, Brand, SaleTo, Paper, Color };

// What the lookups read of the condition panel (trimmed texts).
struct LookupPanel {
    bool period = true; // "기간적용"
    QString from, to;   // the period, "YYYY/MM/DD"
    QString comCode, poNo, cgCode;
    QString gradeCode;  // "" or "1" to "4"
    QString yarnGroup;  // the chosen yarn kind
};

struct LookupSource {
    bool offered = false;    // the lot, paper-number and colour boxes offer nothing in master mode,
                             // the colour box nothing without the grade 선염 or 멜란지
    QString table;           // a table with its alias, or the derived table of the period and its joins
    QString condition;       // begins " 1 = 1 "
    QString codeColumn, nameColumn;
    QString prefixColumn;    // the column a typed beginning is looked for in
};

// The period's processing lines as the derived table A.
QString fnPeriodSource(const LookupPanel& panel);

LookupSource fnProcessingLookup(ProcessingLookup lookup, const LookupPanel& panel);

// The condition narrowed to names beginning with `typed` (its wildcards standing for themselves).
QString fnLookupPrefixCondition(const LookupSource& source, const QString& typed);

} // namespace yarn

#pragma once
// The condition lookups of the correction history queries (KNTQ0242, KNTQ0241), without widgets:
// with "기간적용" ticked each draws on the period correction table (the period's distinct
// corrections with both styles' sales person, buyer and division), otherwise on its master.
// Values reach the text only through the quoting helpers.
#include <QString>

namespace settlement {

enum class HistoryLookup { Customer, Buyer, Division, SourceStyle, TargetStyle, Lot };

struct HistoryPanel {
    bool yarn = true;   // KNTQ0242; else KNTQ0241
    bool period = true; // "기간적용"
    QString from, to;
    QString comCode, buyCode, poNo; // poNo: the source style (the lot lookup's narrowing)
};

struct HistoryLookupDef {
    bool offered = true; // the lot lookup only with "기간적용"
    QString table;       // part 1: the table expression
    QString where;       // part 2: begins " 1 = 1 "
    QString codeColumn;  // part 11
    QString nameColumn;  // part 12
    // The finder's own where clause (the lookup button and F9), where it differs from the one Enter
    // and leaving look a typed name up by ("" = the same).
    QString finderWhere;
};

// The period correction table as the derived table A.
QString fnConvPeriodTable(const HistoryPanel& panel);

HistoryLookupDef fnHistoryLookup(HistoryLookup lookup, const HistoryPanel& panel);

// The lookup's definition as one derived table X of CODE and NAME, read when the lookup runs. A
// finder of a where clause of its own gets every row of the table once, marked by what each
// clause takes; the condition over X is then the finder's or that of Enter and leaving (a typed
// name), else empty.
QString fnHistoryLookupSource(const HistoryLookupDef& def);
QString fnHistoryLookupCondition(const HistoryLookupDef& def, bool finder);

// The where clause narrowed to names beginning with `typed` (its wildcards standing for
// themselves), as Enter's second try opens the finder.
QString fnHistoryPrefixWhere(HistoryLookup lookup, const HistoryLookupDef& def, const QString& typed);

} // namespace settlement

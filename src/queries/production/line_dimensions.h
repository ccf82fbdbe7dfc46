#pragma once
// The grouping dimensions that the production and receipt queries share: each reads its order
// line (customer, PO, worksheet serial, combination, sample number and body part) through the
// correlation name `line` of the table it groups ("Y" the day orders, "A" the fabric receipts).
#include "queries/common/grouped_levels.h"

namespace queries::lines {

GroupedDimension expression(const char* ko, const char* vi, const QString& select, const QString& group,
                            const QString& join, const QString& list, const QString& order, const char* first,
                            const QString& filter);
GroupedDimension column(const char* ko, const char* vi, const QString& col, const QString& join, const char* first);
QString combinationJoin(const QString& line);

GroupedDimension customer(const QString& line);
GroupedDimension fabricGroup(const QString& line);
GroupedDimension style(const QString& line);
GroupedDimension yarnKind(const QString& line);
GroupedDimension structure(const QString& line);
GroupedDimension combination(const QString& line);
GroupedDimension buyer(const QString& line);
GroupedDimension targetWeight(const QString& line);
GroupedDimension needles(const QString& line);
GroupedDimension bodyPart(const QString& line);

} // namespace queries::lines

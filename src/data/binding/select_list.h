#pragma once
// The column list of a query, built from a screen's descriptors: one item per descriptor, in
// descriptor order, so that field i of the result belongs to descriptor i.
#include <vector>

#include "data/binding/descriptors.h"

// "select   " and the items: an expression "as" its name, an aliased column ("a.SName") as it
// stands, any other column qualified by the table.
QString fnSelectList_Fields(const QString& table, const std::vector<FieldControlInfo>& fields);
// "select " and the items, with " as " between an expression and its name.
QString fnSelectList_Columns(const QString& table, const std::vector<GridColumnInfo>& columns);

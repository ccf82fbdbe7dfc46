#pragma once
// The view that stands in for INFORMATION_SCHEMA.COLUMNS (the translator names it
// INFORMATION_SCHEMA_COLUMNS): one row per column of every table and view, with the data type,
// length, precision and scale read from the declared type ("VARCHAR(10)", "DECIMAL(12,2)").
#include <string>

namespace db::sql {

std::string informationSchemaColumnsViewSql();

} // namespace db::sql

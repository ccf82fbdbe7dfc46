#pragma once
// Parses a batch of the source dialect into statements (see ast.h); throws TranslateError.
#include <string_view>
#include <vector>

#include "db/sql/ast.h"

namespace db::sql {

std::vector<ast::Statement> parseBatch(std::string_view text);

} // namespace db::sql

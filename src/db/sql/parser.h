#pragma once
// Parses a batch of the source dialect into statements (see ast.h); throws TranslateError.
#include <string_view>
#include <vector>

#include "db/sql/ast.h"

namespace db::sql {

// `parameters`, when given, receives the number of `?` placeholders.
std::vector<ast::Statement> parseBatch(std::string_view text, int* parameters = nullptr);

} // namespace db::sql

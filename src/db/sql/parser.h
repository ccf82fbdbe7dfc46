#pragma once
// Parses a batch of the source dialect into statements (see ast.h); throws TranslateError.
#include <functional>
#include <string_view>
#include <vector>

#include "db/sql/ast.h"

namespace db::sql {

// `parameters`, when given, receives the number of `?` placeholders.
std::vector<ast::Statement> parseBatch(std::string_view text, int* parameters = nullptr);
// Hands each statement of the batch to `each` as soon as it is parsed, so that a long batch
// never holds the trees of all its statements at once.
void parseBatch(std::string_view text, const std::function<void(ast::Statement&)>& each, int* parameters = nullptr);

} // namespace db::sql

#pragma once
// Parses a batch of the source dialect into statements (see ast.h); throws TranslateError.
#include <functional>
#include <string_view>
#include <vector>

#include "db/sql/ast.h"

namespace db::sql {

std::vector<ast::Statement> parseBatch(std::string_view text);
// Hands each statement of the batch to `each` as soon as it is parsed, so that a long batch
// never holds the trees of all its statements at once.
void parseBatch(std::string_view text, const std::function<void(ast::Statement&)>& each);

} // namespace db::sql

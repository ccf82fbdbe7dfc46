#pragma once
// Names in the source dialect (tables, procedures, functions, types, keywords) ignore ASCII case;
// the translator and the registry compare and key them in upper case, whatever the C locale.
#include <string>
#include <string_view>

namespace db {

std::string upperAscii(std::string_view s);
bool iequalsAscii(std::string_view a, std::string_view b);

} // namespace db

#pragma once
// The launcher's values, addressed by index as the program has always read them.
#include <QString>

// Indexes of the values the program reads.
inline constexpr int REG_USERID_INDEX = 0;
inline constexpr int REG_USERNAME_INDEX = 1;
inline constexpr int REG_APPLOC_INDEX = 3;
inline constexpr int REG_HTTPLOC_INDEX = 4;
inline constexpr int REG_WORK_GUBN_INDEX = 6;

// The value name of index 0 to 12 ("REG_USERID", ...); "" for any other index.
QString fnRegValueName(int index);
// The launcher's value of that index; "" when the file or the value is missing.
QString fnRegGetValue(int index);

// Whether the program runs under its development environment: never in a built program, so a
// bare start is always refused.
constexpr bool fnInIDE() { return false; }

// The computer's network name; "" when it cannot be found.
QString fnGetComputerName();

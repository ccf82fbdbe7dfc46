#pragma once
// An order of texts that are mostly numbers, for the statements' ORDER BY.
#include <QString>

// The ORDER BY keys (joined by ", ") that put the values of `column` written in digits alone
// first, in their number order ("2" before "10", blanks around them not counted), then the
// others in their text order: machine names are numbers on most floors and words or codes on
// some ("K01").
QString fnNumberFirstOrder(const QString& column);

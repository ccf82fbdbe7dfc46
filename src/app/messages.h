#pragma once
#include <QString>

// The 31 standard messages, numbered 1 to 31, in the work language: Vietnamese when the work
// language flag is exactly "1", Korean otherwise (30 and 31 are Korean in both).
void sbMessages_Init(const QString& workGubn);
// Standard message n (1..31) in the current language; "" for any other n.
const QString& gsMsg(int n);
// Standard message 23: the title of every box that shows an unexpected error.
inline const QString& gsMsgTitle() { return gsMsg(23); }

// Every occurrence of `search` replaced; the inserted text is never searched again.
QString fnReplaceAll(const QString& text, const QString& search, const QString& replacement);

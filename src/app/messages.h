#pragma once
#include <QString>

// The 31 standard messages, numbered 1 to 31, in the work language: Vietnamese when the work
// language flag is exactly "1", Korean otherwise (30 and 31 are Korean in both).
void sbMessages_Init(const QString& workGubn);
// Standard message n (1..31) in the current language; "" for any other n.
const QString& gsMsg(int n);
// Standard message 23: the title of every box that shows an unexpected error.
inline const QString& gsMsgTitle() { return gsMsg(23); }
// The save messages under the names the save screens use (docs/names.md lists the other names).
inline const QString& gsMsgSaveAsk() { return gsMsg(10); }       // "자료를 저장하시겠습니까?"
inline const QString& gsMsgSaved() { return gsMsg(11); }         // "자료가 저장되었습니다."
inline const QString& gsMsgNotSaved() { return gsMsg(12); }      // "자료가 저장되지 않았습니다."
inline const QString& gsMsgSaveCancelled() { return gsMsg(13); } // "자료 저장이 취소되었습니다."
inline const QString& gsMsgSaveWord() { return gsMsg(29); }      // "저장", the date check's action word
inline const QString& gsMsgSavedTitle() { return gsMsg(30); }    // "저장완료" in both languages
inline const QString& gsMsgSaveFailTitle() { return gsMsg(31); } // "저장실패" in both languages

// Every occurrence of `search` replaced; the inserted text is never searched again.
QString fnReplaceAll(const QString& text, const QString& search, const QString& replacement);

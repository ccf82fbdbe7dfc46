#pragma once

class QApplication;

namespace controls {

// The family the program writes Hangul in.
inline constexpr const char* kKoreanFontFamily = "Noto Sans CJK KR";

// Makes the Korean-capable family the application's font and the stand-in for the Windows
// families that screens and reports name, so that Hangul renders everywhere.
void installDefaultFont(QApplication& app);

} // namespace controls

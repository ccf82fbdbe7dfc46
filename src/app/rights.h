#pragma once
// Each user's rights per screen (save, delete, query, print) from TCFPMS. A screen without any
// right is refused; the buttons of a missing right go off with their keys. The superuser passes.
#include <QString>

class Screen;

inline constexpr const char* kRefusalText = "해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요.";
inline constexpr const char* kRefusalTitle = "사용권한";

// The check every activation runs; true = the screen may stay. Mode 0 switches buttons 0 to 9 on
// and checks the screen's rights; mode 1 is the print check of the print screen.
bool fnForm_AuthInit(const Screen& screen, int mode);
// The screen check on the main window's toolbar.
bool fnCheckProgramAuth(const QString& screenName);
// The print check: refused only when the print right is "0" or there is no row.
bool fnCheckActionAuth(const QString& screenName, int mode);

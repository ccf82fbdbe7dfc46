#pragma once
// Each user's rights per screen (save, delete, query, print) from TCFPMS. A screen without any
// right is refused; the buttons of a missing right go off with their keys. The superuser passes.
#include <QList>
#include <QString>

class Screen;
class sSpread;

inline constexpr const char* kRefusalText = "해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요.";
inline constexpr const char* kRefusalTitle = "사용권한";

// The check every activation runs; true = the screen may stay. Mode 0 switches buttons 0 to 9 on
// and checks the screen's rights, handing its editable grids on; mode 1 is the print check of the
// print screen, mode 2 the save check of a screen's own save buttons.
bool fnForm_AuthInit(const Screen& screen, int mode, const QList<sSpread*>& grids = {});
// The screen check on the main window's toolbar. Without the save right the grids add no rows,
// without the delete right they mark none deleted.
bool fnCheckProgramAuth(const QString& screenName, const QList<sSpread*>& grids = {});
// The action check: mode 1 is refused when the print right is "0", mode 2 when the save right is
// "0"; both when there is no row.
bool fnCheckActionAuth(const QString& screenName, int mode);

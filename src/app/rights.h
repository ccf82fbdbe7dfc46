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
// and checks the screen's rights, handing its editable grids on (a refusal switches 0 to 9 off
// again); mode 1 is the print check of the print screen, mode 2 the save check of a screen's own
// save buttons.
bool fnForm_AuthInit(const Screen& screen, int mode, const QList<sSpread*>& grids = {});
// The screen check on the main window's toolbar. Without the save right the grids add no rows,
// without the delete right they mark none deleted.
bool fnCheckProgramAuth(const QString& screenName, const QList<sSpread*>& grids = {});
// The action check: mode 1 is refused when the print right is "0", mode 2 when the save right is
// "0"; both when there is no row.
bool fnCheckActionAuth(const QString& screenName, int mode);

// The four rights, for the checks made where the work is done rather than on the toolbar.
enum class ScreenRight { Save, Delete, Query, Print };
// Whether the user holds `right` on the screen, read afresh, without a box: the superuser holds
// every right; anyone else holds a right whose value is "1", as the toolbar grants it, except the
// print right of a print screen (`mode` 1), held unless it is "0". No row: nothing is held.
bool fnHoldsRight(const QString& screenName, ScreenRight right, int mode = 0);
// The gate of every save, delete and print, whatever started it: true when the right is held,
// otherwise the refusal box and false.
bool fnRightGate(const QString& screenName, ScreenRight right, int mode = 0);
// Whether the user may open the screen at all, before it reads anything: mode 0 a row with any
// right not "0", mode 1 (a print screen) a print right not "0". A refusal shows the refusal box.
bool fnMayOpenScreen(const QString& screenName, int mode);

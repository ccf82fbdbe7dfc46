#include "app/rights.h"

#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/messages.h"
#include "app/screen.h"
#include "controls/grid/spread_inhouse.h"
#include "db/db_session.h"
#include "db/like_text.h"
#include "platform/dialogs.h"

namespace {

QString rightsQuery(const QString& columns, const QString& screenName)
{
    return QStringLiteral("SELECT %1 FROM TCFPMS WHERE EMP_CODE = %2 AND PRG_CODE = %3")
        .arg(columns, db::quotedText(gsUserCode), db::quotedText(screenName.trimmed().toUpper()));
}

// Opens the rights row; a failure is shown like any unexpected error before the refusal.
bool openRights(db::DbSession& rs, const QString& sql)
{
    if (gobjConnHolder) rs.SetConnection(gobjConnHolder->Connection());
    if (rs.OpenResult(sql)) return true;
    sbMousePointer_Default(); // the menu's hourglass of a screen's load stands over no box
    sbErrorBox(rs.ErrorText());
    return false;
}

bool refuse()
{
    // Refused, nothing loads: the hourglass of the menu entry that asked goes before the box.
    sbMousePointer_Default();
    platform::Dialogs::current().msgBox(QString::fromUtf8(kRefusalText), platform::MB_OK,
                                        QString::fromUtf8(kRefusalTitle));
    return false;
}

} // namespace

bool fnForm_AuthInit(const Screen& screen, int mode, const QList<sSpread*>& grids)
{
    bool allowed = false;
    if (mode != 0) {
        fnTrapped([&] { allowed = fnCheckActionAuth(screen.Name(), mode); });
        return allowed;
    }
    fnTrapped([] { sbToolBar_EnableAll(); });
    fnTrapped([&] { allowed = fnCheckProgramAuth(screen.Name(), grids); });
    // A refused user holds no right: none of the buttons just switched on may stay on (a screen
    // that runs the check again at its reset stays open after the refusal).
    if (!allowed) fnTrapped([] { sbToolBar_SetEnabled(BTN_QUERY, BTN_PRINT, false); });
    return allowed;
}

namespace {

struct RightsRow {
    bool found = false;
    QString values[4]; // save, delete, query, print
};

// The user's row for the screen; a failed read shows the error and counts as no row.
RightsRow readRights(const QString& screenName)
{
    RightsRow row;
    db::DbSession rs;
    if (!openRights(rs, rightsQuery("PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT", screenName)) || rs.EOF()) return row;
    row.found = true;
    for (int i = 0; i < 4; ++i) row.values[i] = rs.GData(i);
    return row;
}

} // namespace

bool fnHoldsRight(const QString& screenName, ScreenRight right, int mode)
{
    if (fnIsSuperUser()) return true;
    const RightsRow row = readRights(screenName);
    if (!row.found) return false;
    const QString& value = row.values[int(right)];
    if (right == ScreenRight::Print && mode == 1) return value != QLatin1String("0");
    return value == QLatin1String("1");
}

bool fnRightGate(const QString& screenName, ScreenRight right, int mode)
{
    bool held = false;
    fnTrapped([&] { held = fnHoldsRight(screenName, right, mode); });
    return held || refuse();
}

bool fnMayOpenScreen(const QString& screenName, int mode)
{
    if (fnIsSuperUser()) return true;
    bool allowed = false;
    fnTrapped([&] {
        const RightsRow row = readRights(screenName);
        const QString zero = QStringLiteral("0");
        if (!row.found)
            allowed = false;
        else if (mode == 1)
            allowed = row.values[3] != zero;
        else
            allowed = !(row.values[0] == zero && row.values[1] == zero && row.values[2] == zero && row.values[3] == zero);
    });
    return allowed || refuse();
}

bool fnCheckProgramAuth(const QString& screenName, const QList<sSpread*>& grids)
{
    if (fnIsSuperUser()) return true;
    db::DbSession rs;
    if (!openRights(rs, rightsQuery("PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT", screenName)) || rs.EOF()) return refuse();
    const QString save = rs.GData(0), del = rs.GData(1), query = rs.GData(2), print = rs.GData(3);
    const QString zero = QStringLiteral("0"), one = QStringLiteral("1");
    if (save == zero && del == zero && query == zero && print == zero) return refuse();
    if (save != one) sbToolBar_SetEnabled(BTN_INSERT, BTN_SAVE, false);
    if (del != one) sbToolBar_SetEnabled(BTN_DELETE, BTN_DELETE, false);
    if (query != one) sbToolBar_SetEnabled(BTN_QUERY, BTN_BOTTOM, false);
    if (print != one) sbToolBar_SetEnabled(BTN_PRINT, BTN_PRINT, false);
    for (sSpread* grid : grids) {
        if (!grid) continue;
        if (save != one) {
            grid->setInsButton_Enabled(false);
            grid->setEnterMaxRowsAdd(false);
            grid->setInsertRowsAdd(false);
        }
        if (del != one) grid->setDelButton_Enabled(false);
    }
    return true;
}

bool fnCheckActionAuth(const QString& screenName, int mode)
{
    if (fnIsSuperUser()) return true;
    db::DbSession rs;
    if (!openRights(rs, rightsQuery("PMS_SAVE, PMS_PRINT", screenName)) || rs.EOF()) return refuse();
    if (rs.GData(mode == 2 ? 0 : 1) == QLatin1String("0")) return refuse();
    return true;
}

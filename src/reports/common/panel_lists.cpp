/*
 * Supplies panel list contents: two queries returned as text for the caller to run, and the yarn
 * grades written straight into two boxes.
 */
#include "reports/common/panel_lists.h"

#include "controls/boxes/combo_box.h"

namespace reports {

QString fnProductGroupListSql()
{
    // the blank row's sort key is a text on both backends and sorts before the groups' numbers
    return QStringLiteral("SELECT '' AS TG_CODE, '' AS TG_NAME, '' AS SORT_SEQ\r\nUNION\r\n"
                          "SELECT RTRIM(tg_code) AS TG_CODE, RTRIM(tg_name) AS TG_NAME, SORT_SEQ\r\nFROM mk_textile_group\r\nORDER BY SORT_SEQ, TG_CODE");
}

QString fnSalesTeamListSql()
{
    // An empty name sorts first, which keeps the blank row on top; the code orders teams of equal
    // name.
    return QStringLiteral("SELECT '' AS TEAM_CODE, '' AS TEAM_NAME\r\nUNION\r\nSELECT TEAM_CODE AS TEAM_CODE, TEAM_NAME AS TEAM_NAME\r\n"
                          "FROM THU02\r\nWHERE BUSEO_LEVEL = '3' AND TEAM_CODE LIKE '202%'\r\nORDER BY TEAM_NAME, TEAM_CODE");
}

void sbYarnGradeLists(ComboBox& names, ComboBox& codes)
{
    names.Clear();
    codes.Clear();
    const char* const grades[][2] = {{"", ""}, {"R/W", "1"}, {"선염", "2"}, {"멜란지", "3"}, {"SP", "4"}};
    // Both lists grow together, so one index serves both: index 2 is "선염" and code "2".
    for (const auto& g : grades) {
        names.AddItem(QString::fromUtf8(g[0]));
        codes.AddItem(QString::fromUtf8(g[1]));
    }
    // Index 0 is the blank grade, so no choice needs -1.
    names.setListIndex(-1);
    codes.setListIndex(-1);
}

} // namespace reports

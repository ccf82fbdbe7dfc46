#include "reports/production/production_lists.h"
#include "masters/plant/machine_code.h"

#include "data/sql_text.h"

namespace reports {

const std::vector<PanelPairList>& fnProductionPanelPairs()
{
    static const std::vector<PanelPairList> lists = {
        {"cboFT_CODE", "cboFT_NAME",
         QStringLiteral("SELECT '' AS FT_CODE, '' AS FT_NAME\r\nUNION\r\nSELECT RTRIM(FT_code), RTRIM(FT_name)\r\nFROM mk_FACTORY\r\n"
                        "ORDER BY FT_code")},
        // A section under no department would add an empty entry of its own, which the backends
        // would sort to either end.
        {"cboDEPT_CODE", "cboDEPT_NAME",
         QStringLiteral("SELECT '' AS DEPT_CODE, '생산1,2부' AS DEPT_NAME\r\nUNION\r\nSELECT RTRIM(DEPT_CODE), RTRIM(DEPT_NAME)\r\n"
                        "FROM mk_FACTORY\r\nWHERE ISNULL(DEPT_CODE, '') <> ''\r\nORDER BY DEPT_CODE")},
        {"CBOTG_CODE", "CBOTG_NAME",
         QStringLiteral("SELECT '' AS TG_CODE, '' AS TG_NAME, 0 AS SORT_SEQ\r\nUNION\r\nSELECT RTRIM(TG_code), RTRIM(TG_name), SORT_SEQ\r\n"
                        "FROM MK_TEXTILE_GROUP\r\nORDER BY SORT_SEQ, TG_CODE")},
        {"cboTEAM_CODE", "cboTEAM_NAME",
         QStringLiteral("SELECT '' AS TEAM_CODE, '' AS TEAM_NAME\r\nUNION\r\nSELECT TEAM_CODE AS TEAM_CODE, TEAM_NAME AS TEAM_NAME\r\n"
                        "FROM THU02\r\nWHERE BUSEO_LEVEL = '3' AND TEAM_CODE LIKE '202%'\r\nORDER BY TEAM_NAME, TEAM_CODE")},
        {"CBOIPT_CODE", "CBOIPT_NAME",
         QStringLiteral("SELECT '' AS IPT_CODE, '' AS IPT_NAME\r\nUNION\r\nselect rtrim(IPT_code) AS IPT_CODE, rtrim(IPT_name) AS IPT_NAME\r\n"
                        "from mk_INSPECT WHERE USE_YN = 'Y' order by IPT_code")},
        // by name, so that both backends offer the same order
        {"cbo_TG_NAME1_C", "cbo_TG_NAME1",
         QStringLiteral("SELECT '' AS TG_NAME1, '' AS TG_NAME2\r\nUNION\r\nSELECT DISTINCT TG_NAME1, TG_NAME1\r\nFROM MK_TEXTILE_GROUP\r\n"
                        "WHERE TG_NAME1 <> '아일렛.JQD'\r\nORDER BY 1")},
    };
    return lists;
}

QString fnSectionMachinesSql(const QString& section)
{
    // the blank choice first, then the machines in their order (a union is ordered from outside)
    return QStringLiteral(" SELECT X.MACH_CODE, X.MACH_NAME FROM (SELECT '' AS MACH_CODE, '' AS MACH_NAME \r\n UNION \r\n select MACH_CODE, MACH_NAME from MK_MACHINE WHERE FT_CODE = ")
        + fnSqlStr(section.trimmed()) + QStringLiteral(" AND USE_YN = 'Y') X order by CASE WHEN LTRIM(RTRIM(ISNULL(X.MACH_CODE, ''))) = '' THEN 0 ELSE 1 END, ")
        + fnMachineOrderSql(QStringLiteral("X.MACH_NAME"), QStringLiteral("X.MACH_CODE"));
}

} // namespace reports

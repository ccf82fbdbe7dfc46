/*
 * Builds one parameterised query that lists the internal conversion log for a span of change
 * dates. The fixed text joins the names and the sample receipt to each log row, then the filters
 * that hold a value are appended together with their parameters. Nothing is run here: the caller
 * gets a BoundSql whose params stand in the same order as the question marks in its text.
 */
#include "yarn/conversions/conversion_list.h"

namespace yarn {

BoundSql fnInternalConvListSql(const InternalConvConditions& c)
{
    // This condition replaces %1 in three CASE expressions, so the fabric name, the sample number
    // and the BODY_GUBUN switch together: a sample row takes them from the sample request and
    // receipt joins, another row from the worksheet, with the last two blank.
    const QString sample = QStringLiteral("c.STYLE_NO = N'샘플'");
    BoundSql q;
    q.sql = QStringLiteral(
                "SELECT a.BARCODE, a.IPGO_DATE, a.CG_CODE, COALESCE(z0.CG_NAME, ''), a.BL_CODE, COALESCE(z1.BL_NAME, ''), "
                "a.C_COM_CODE, COALESCE(z2.SNAME, ''), c.STYLE_NO, CASE WHEN %1 THEN f.WS_NAME ELSE e.WS_NAME END AS WS_NAME, "
                "a.C_YARN_CODE, d.YARN_NAME, a.LOT_NO, a.IPGO_COM, COALESCE(z3.SNAME, ''), a.BRAND, a.YARN_KG, "
                "COALESCE(b.HS_YN, ''), a.JANSA_YN, COALESCE(b.LONG_YN, ''), a.CHANGE_DATE, 0 AS CHK, COALESCE(b.SMP_YN, ''), "
                "COALESCE(b.IPHA_NO, ''), a.PASS_COM, a.P_COM_CODE, a.P_PO_NO, a.P_WS_SERL, a.P_YARN_CODE, "
                "CASE WHEN %1 THEN f2.SMP_NO ELSE '' END, CASE WHEN %1 THEN f1.BODY_GUBUN ELSE '' END, a.C_PO_NO, a.C_WS_SERL "
                "FROM MK_SCONVERSION_LOG a "
                "LEFT JOIN MK_CHANGGO z0 ON z0.CG_CODE = a.CG_CODE "
                "LEFT JOIN MK_BLOCK z1 ON z1.CG_CODE = a.CG_CODE AND z1.BL_CODE = a.BL_CODE "
                "LEFT JOIN TSL15 z2 ON z2.CODE = a.C_COM_CODE "
                "LEFT JOIN TSL15 z3 ON z3.CODE = a.IPGO_COM "
                "LEFT JOIN MK_BLOCKSTATUS b ON b.BARCODE = a.BARCODE "
                "LEFT JOIN MK_JSTYLE c ON c.COM_CODE = a.C_COM_CODE AND c.PO_NO = a.C_PO_NO "
                "LEFT JOIN MK_YARN_CODE d ON d.YARN_CODE = a.C_YARN_CODE "
                "LEFT JOIN MK_WORKSHEET e ON e.COM_CODE = a.C_COM_CODE AND e.PO_NO = a.C_PO_NO AND e.WS_SERL = a.C_WS_SERL "
                "LEFT JOIN MK_YARN_IPHA_MAIN f2 ON f2.IPHA_NO = b.IPHA_NO AND f2.IPHA_DATE = a.IPGO_DATE "
                "LEFT JOIN MK_YARN_IPHA f1 ON f1.IPHA_NO = b.IPHA_NO AND f1.IPHA_DATE = a.IPGO_DATE AND f1.WS_SERL = a.P_WS_SERL "
                "AND f1.LOT_NO = b.LOT_NO AND f1.CG_CODE = b.CG_CODE AND f1.BL_CODE = b.BL_CODE AND f1.YARN_CODE = a.P_YARN_CODE "
                "LEFT JOIN SMP_REQ f ON f.SMP_NO = f2.SMP_NO AND f.BODY_GUBUN = b.BODY_GUBUN AND f.SERL = a.P_WS_SERL "
                "WHERE a.CHANGE_DATE >= ? AND a.CHANGE_DATE <= ?")
                .arg(sample);
    // The two dates fill the first two question marks and are bound even when blank; both ends of
    // the period are included.
    q.params = {c.fromDate.trimmed().toStdString(), c.toDate.trimmed().toStdString()};
    const std::pair<const char*, QString> optional[] = {{"a.P_COM_CODE", c.comCode}, {"a.P_PO_NO", c.poNo},
                                                       {"a.C_PO_NO", c.targetPoNo}, {"a.C_YARN_CODE", c.yarnCode},
                                                       {"a.LOT_NO", c.lotNo}};
    // Text and parameter are added in the same pass, which keeps them aligned. With just a lot of
    // " A7 " given, the query gains " AND a.LOT_NO = ?" and "A7" becomes the third parameter.
    for (const auto& [column, value] : optional) {
        if (value.trimmed().isEmpty()) continue;
        q.sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
        q.params.push_back(value.trimmed().toStdString());
    }
    // Boxes alike in all these come by their barcode and day, the log row's key.
    q.sql += QStringLiteral(" ORDER BY a.C_COM_CODE, WS_NAME, c.STYLE_NO, d.YARN_NAME, a.LOT_NO, a.IPGO_COM, a.BARCODE, a.CHANGE_DATE");
    return q;
}

} // namespace yarn

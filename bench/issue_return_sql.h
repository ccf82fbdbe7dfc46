// KNTQ0210_2's statement as the screen sends it with every condition open, and plain SQL written
// by hand for the same rows, for the benchmarks that set them side by side.
#pragma once

#include <QString>

// The issues to the floor beside the floor returns of a period by hand (KNTQ0210_2's rows): each
// side summed per lot, source, day, machine and person and numbered in date order, the k-th of
// both sides on one row, the names and crews joined to the pairs.
inline QString issueReturnByHand(const QString& from, const QString& to)
{
    const QString side = QStringLiteral(
        "SELECT D.COM_CODE, COALESCE(D.PO_NO, '') AS PO_NO, L.YARN_CODE, L.LOT_NO, COALESCE(L.IPGO_COM, '') AS SRC, %1 AS DAY, "
        "%2 AS MACH, COALESCE(%3, '') AS MAN, SUM(%4) AS BOX, SUM(%5) AS KG, ROW_NUMBER() OVER (PARTITION BY D.COM_CODE, "
        "COALESCE(D.PO_NO, ''), L.YARN_CODE, L.LOT_NO, COALESCE(L.IPGO_COM, '') ORDER BY %1, %2, COALESCE(%3, '')) AS K "
        "FROM %6 D JOIN %7 L ON %8 WHERE %1 BETWEEN '%9' AND '%10' GROUP BY D.COM_CODE, COALESCE(D.PO_NO, ''), L.YARN_CODE, "
        "L.LOT_NO, COALESCE(L.IPGO_COM, ''), %1, %2, COALESCE(%3, '')");
    const QString issues = side.arg(QStringLiteral("D.OUT_DATE"), QStringLiteral("L.MACH_CODE"), QStringLiteral("D.GOT_ID"),
                                    QStringLiteral("L.BOX_CNT"), QStringLiteral("L.WEIGHT"), QStringLiteral("MK_INPUT_PAPER"),
                                    QStringLiteral("MK_YI_CONTENT"), QStringLiteral("L.PAPER_NO = D.PAPER_NO AND L.OUT_DATE = D.OUT_DATE"),
                                    from, to);
    const QString returns = side.arg(QStringLiteral("D.IPGO_DATE"), QStringLiteral("COALESCE(L.MACH_CODE, D.MACH_CODE, '')"),
                                     QStringLiteral("D.REQ_MAN"), QStringLiteral("1"), QStringLiteral("L.YARN_KG"), QStringLiteral("MK_JANSA"),
                                     QStringLiteral("MK_JANSA_CONTENT"),
                                     QStringLiteral("L.PAPER_NO = D.PAPER_NO AND L.IPGO_DATE = D.IPGO_DATE"), from, to);
    const QString crew = QStringLiteral("CASE WHEN P.%1_DAY IS NULL THEN NULL ELSE COALESCE(%2T.TEAM_NAME, %2F.FT_NAME2, '') END");
    const QString joins = QStringLiteral(" LEFT JOIN TCFUSER %1U ON %1U.EMP_CODE = P.%2_MAN LEFT JOIN THU02 %1T ON %1T.TEAM_CODE = %1U.TEAM_CODE"
                                         " LEFT JOIN MK_MACHINE %1M ON %1M.MACH_CODE = P.%2_MACH"
                                         " LEFT JOIN MK_FACTORY %1F ON %1F.FT_CODE = %1M.FT_CODE");
    return QStringLiteral("SELECT C.SNAME, COALESCE(S.STYLE_NO, ''), Y.YARN_NAME, P.LOT_NO, I.SNAME, P.R_DAY, ") + crew.arg("R", "O")
        + QStringLiteral(", OM.MACH_NAME, P.R_BOX, P.R_KG, P.T_DAY, ") + crew.arg("T", "B")
        + QStringLiteral(", BM.MACH_NAME, P.T_BOX, P.T_KG FROM (SELECT COALESCE(R.COM_CODE, T.COM_CODE) AS COM_CODE, "
                         "COALESCE(R.PO_NO, T.PO_NO) AS PO_NO, COALESCE(R.YARN_CODE, T.YARN_CODE) AS YARN_CODE, "
                         "COALESCE(R.LOT_NO, T.LOT_NO) AS LOT_NO, COALESCE(R.SRC, T.SRC) AS SRC, COALESCE(R.K, T.K) AS K, "
                         "R.DAY AS R_DAY, R.MACH AS R_MACH, R.MAN AS R_MAN, R.BOX AS R_BOX, R.KG AS R_KG, T.DAY AS T_DAY, "
                         "T.MACH AS T_MACH, T.MAN AS T_MAN, T.BOX AS T_BOX, T.KG AS T_KG FROM (")
        + issues + QStringLiteral(") R FULL OUTER JOIN (") + returns
        + QStringLiteral(") T ON T.COM_CODE = R.COM_CODE AND T.PO_NO = R.PO_NO AND T.YARN_CODE = R.YARN_CODE AND T.LOT_NO = R.LOT_NO "
                         "AND T.SRC = R.SRC AND T.K = R.K) P LEFT JOIN TSL15 C ON C.CODE = P.COM_CODE "
                         "LEFT JOIN MK_JSTYLE S ON S.PO_NO = P.PO_NO AND S.COM_CODE = P.COM_CODE "
                         "LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = P.YARN_CODE LEFT JOIN TSL15 I ON I.CODE = P.SRC")
        + QString(joins).arg("O", "R") + QString(joins).arg("B", "T")
        + QStringLiteral(" ORDER BY P.COM_CODE, COALESCE(S.STYLE_NO, ''), P.PO_NO, COALESCE(Y.YARN_NAME, ''), P.YARN_CODE, P.LOT_NO, "
                         "P.SRC, P.K");
}

inline QString issueReturnExec(const QString& from, const QString& to)
{
    return QStringLiteral("EXEC KNTQ0210_2\r\n'%1','%2','','','','','','','','','','','','','','0'\r\n").arg(from, to);
}

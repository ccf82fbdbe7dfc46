// KNTQ0203's statement as the screen sends it with every condition open (by style, every work
// kind), and plain SQL written by hand for the same rows, for the benchmarks that set them side by
// side.
#pragma once

#include <QString>

// The receipts beside the supplier returns of a period by hand (KNTQ0203's rows, every work kind,
// by style): each side summed per lot, party and day and numbered in date order, the k-th of both
// sides on one row, the names joined to the pairs.
inline QString historyByHand(const QString& from, const QString& to)
{
    const QString side = QStringLiteral(
        "SELECT D.COM_CODE, COALESCE(D.PO_NO, '') AS PO_NO, L.YARN_CODE, L.LOT_NO, COALESCE(%1, '') AS PARTY, %2 AS DAY, "
        "SUM(L.%3) AS BOX, SUM(L.YARN_KG) AS KG, ROW_NUMBER() OVER (PARTITION BY D.COM_CODE, COALESCE(D.PO_NO, ''), L.YARN_CODE, "
        "L.LOT_NO ORDER BY %2, COALESCE(%1, '')) AS K FROM %4 D JOIN %5 L ON %6 WHERE %2 BETWEEN '%7' AND '%8' "
        "GROUP BY D.COM_CODE, COALESCE(D.PO_NO, ''), L.YARN_CODE, L.LOT_NO, COALESCE(%1, ''), %2");
    const QString receipts = side.arg(QStringLiteral("L.IPGO_COM"), QStringLiteral("D.IPHA_DATE"), QStringLiteral("BOX_SUM"),
                                      QStringLiteral("MK_YARN_IPHA_MAIN"), QStringLiteral("MK_YARN_IPHA"),
                                      QStringLiteral("L.IPHA_NO = D.IPHA_NO AND L.IPHA_DATE = D.IPHA_DATE"), from, to);
    const QString returns = side.arg(QStringLiteral("D.BANSONG_COM"), QStringLiteral("D.BANSONG_DATE"), QStringLiteral("BOX_CNT"),
                                     QStringLiteral("MK_BANSONG"), QStringLiteral("MK_BANSONG_SUB"),
                                     QStringLiteral("L.PAPER_NO = D.PAPER_NO AND L.BANSONG_DATE = D.BANSONG_DATE"), from, to);
    return QStringLiteral(
               "SELECT P.COM_CODE, C.SNAME, COALESCE(S.STYLE_NO, ''), P.YARN_CODE, COALESCE(Y.YARN_NAME, ''), P.LOT_NO, R_PARTY, "
               "I.SNAME, R_DAY, R_BOX, R_KG, T_PARTY, B.SNAME, T_DAY, T_BOX, T_KG, P.PO_NO FROM (SELECT COALESCE(R.COM_CODE, "
               "T.COM_CODE) AS COM_CODE, COALESCE(R.PO_NO, T.PO_NO) AS PO_NO, COALESCE(R.YARN_CODE, T.YARN_CODE) AS YARN_CODE, "
               "COALESCE(R.LOT_NO, T.LOT_NO) AS LOT_NO, COALESCE(R.K, T.K) AS K, R.PARTY AS R_PARTY, R.DAY AS R_DAY, R.BOX AS R_BOX, "
               "R.KG AS R_KG, T.PARTY AS T_PARTY, T.DAY AS T_DAY, T.BOX AS T_BOX, T.KG AS T_KG FROM (%1) R FULL OUTER JOIN (%2) T "
               "ON T.COM_CODE = R.COM_CODE AND T.PO_NO = R.PO_NO AND T.YARN_CODE = R.YARN_CODE AND T.LOT_NO = R.LOT_NO AND T.K = R.K) P "
               "LEFT JOIN TSL15 C ON C.CODE = P.COM_CODE LEFT JOIN MK_JSTYLE S ON S.PO_NO = P.PO_NO AND S.COM_CODE = P.COM_CODE "
               "LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = P.YARN_CODE LEFT JOIN TSL15 I ON I.CODE = P.R_PARTY "
               "LEFT JOIN TSL15 B ON B.CODE = P.T_PARTY ORDER BY P.COM_CODE, COALESCE(S.STYLE_NO, ''), COALESCE(Y.YARN_NAME, ''), "
               "P.PO_NO, P.YARN_CODE, P.LOT_NO, P.K")
        .arg(receipts, returns);
}

inline QString historyExec(const QString& from, const QString& to)
{
    return QStringLiteral(" EXEC KNTQ0203\r\n'%1', '%2', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '1', ''\r\n").arg(from, to);
}


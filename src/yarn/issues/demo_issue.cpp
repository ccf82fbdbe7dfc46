// The issue documents of the demo year's issues to the machines: each paper of issue rows holds one
// style (the movement generator splits a day's boxes by style), so each paper becomes a document of
// that style, each of its stock groups a line summed from its rows, and each document a day order of a machine
// of the first knitting department (the style's last digits choose the machine) for its
// worksheet's first combination holding the yarn. A few floor-stock checks mid-month.
#include "yarn/yarn.h"

QStringList fnDemoIssueStatements()
{
    const QString papers = QStringLiteral("(SELECT PAPER_NO, CHULGO_DATE, PO_NO, COM_CODE, MIN(WS_SERL) AS WS_SERL "
                                          "FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '0' GROUP BY PAPER_NO, CHULGO_DATE, PO_NO, COM_CODE)");
    return {
        QStringLiteral("INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE, SMP_NO, "
                       "BODY_GUBUN, INS_DATE, INS_SCODE) "
                       "SELECT X.PAPER_NO, X.CHULGO_DATE, X.PO_NO, X.COM_CODE, CAST(X.WS_SERL AS VARCHAR(10)), "
                       "ISNULL((SELECT MIN(P.NAME_NO) FROM MK_WS_PATTERN_SUB P WHERE P.PO_NO = X.PO_NO AND P.COM_CODE = X.COM_CODE "
                       "AND P.WS_SERL = X.WS_SERL), 1), "
                       "RIGHT('0000' + CAST(1 + CAST(RIGHT(X.PO_NO, 4) AS INT) % 36 AS VARCHAR(4)), 4), '', '', X.CHULGO_DATE, 'ADMIN' "
                       "FROM ")
            + papers + QStringLiteral(" X"),
        QStringLiteral("INSERT INTO MK_YI_CONTENT (PAPER_NO, PO_NO, COM_CODE, MACH_CODE, OUT_DATE, YARN_CODE, LOT_NO, IPGO_COM, "
                       "PASS_COM, BRAND, BOX_CNT, WEIGHT, SUNYUM, CG_CODE, BL_CODE, SMP, INS_DATE, INS_SCODE) "
                       "SELECT L.PAPER_NO, L.PO_NO, L.COM_CODE, H.MACH_CODE, L.CHULGO_DATE, L.YARN_CODE, L.LOT_NO, L.IPGO_COM, "
                       "MAX(L.PASS_COM), L.BRAND, COUNT(*), SUM(L.BOX_KG), "
                       "CASE WHEN ISNULL(MAX(Y.COLOR), '') = '' THEN 'N' ELSE 'Y' END, L.CG_CODE, L.BL_CODE, 'N', L.CHULGO_DATE, 'ADMIN' "
                       "FROM MK_CHULGO_LOG L INNER JOIN MK_INPUT_PAPER H ON H.PAPER_NO = L.PAPER_NO AND H.OUT_DATE = L.CHULGO_DATE "
                       "AND H.PO_NO = L.PO_NO AND H.COM_CODE = L.COM_CODE LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = L.YARN_CODE "
                       "WHERE L.OUT_GUBUN = '0' GROUP BY L.PAPER_NO, L.PO_NO, L.COM_CODE, H.MACH_CODE, L.CHULGO_DATE, L.YARN_CODE, "
                       "L.LOT_NO, L.IPGO_COM, L.BRAND, L.CG_CODE, L.BL_CODE"),
        QStringLiteral("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, "
                       "SMP_NO, BODY_GUBUN) SELECT DISTINCT OUT_DATE, MACH_CODE, 'D', '1', COM_CODE, PO_NO, CAST(WS_SERL AS INT), "
                       "NAME_NO, '', '' FROM MK_INPUT_PAPER"),
        QStringLiteral("INSERT INTO MK_FAC_CHK (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_KG, CHK_DATE) "
                       "SELECT DISTINCT H.PO_NO, H.COM_CODE, CAST(H.WS_SERL AS INT), H.NAME_NO, L.YARN_CODE, 0.5, H.OUT_DATE "
                       "FROM MK_INPUT_PAPER H INNER JOIN MK_YI_CONTENT L ON L.PAPER_NO = H.PAPER_NO AND L.OUT_DATE = H.OUT_DATE "
                       "WHERE SUBSTRING(H.PAPER_NO, 3, 2) = '15' AND RIGHT(H.PAPER_NO, 6) = '000001'"),
    };
}

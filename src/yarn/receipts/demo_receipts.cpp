// The receipt screens' part of the demo, written after the year of movements: weight checks of
// every receipt whose serial ends in 3 or 7 (its first eight boxes, a few grams short), and the
// corrections of each month's fifth receipt (boxes still in stock and never moved since: every
// tenth box re-weighed, every box whose serial ends in 2 cancelled), its lines re-summed from the
// receipt rows and lines and headers left empty removed.
#include "yarn/yarn.h"

QStringList fnDemoReceiptStatements()
{
    // Boxes of the corrected receipts that the correction screen could still act on.
    const QString untouched = QStringLiteral(
        "GUBUN = '1' AND LOG_CNT = 1 AND SUBSTRING(IPHA_NO, 5, 4) = '0005' "
        "AND BARCODE IN (SELECT BARCODE FROM MK_BLOCKSTATUS) "
        "AND NOT EXISTS (SELECT 1 FROM MK_CHULGO_LOG C WHERE C.BARCODE = MK_IPGO_LOG.BARCODE) "
        "AND NOT EXISTS (SELECT 1 FROM MK_IPGO_LOG O WHERE O.BARCODE = MK_IPGO_LOG.BARCODE AND O.GUBUN <> '1') "
        "AND NOT EXISTS (SELECT 1 FROM MK_BLOCK_CONV V WHERE V.BARCODE = MK_IPGO_LOG.BARCODE) "
        "AND NOT EXISTS (SELECT 1 FROM MK_SCONVERSION_LOG S WHERE S.BARCODE = MK_IPGO_LOG.BARCODE)");
    const QString lineRows = QStringLiteral(
        "FROM MK_IPGO_LOG L WHERE L.GUBUN = '1' AND L.LOG_CNT = 1 AND L.IPHA_NO = MK_YARN_IPHA.IPHA_NO "
        "AND L.IPGO_DATE = MK_YARN_IPHA.IPHA_DATE AND L.YARN_CODE = MK_YARN_IPHA.YARN_CODE AND L.WS_SERL = MK_YARN_IPHA.WS_SERL "
        "AND L.LOT_NO = MK_YARN_IPHA.LOT_NO AND L.CG_CODE = MK_YARN_IPHA.CG_CODE AND L.BL_CODE = MK_YARN_IPHA.BL_CODE");
    return {
        QStringLiteral("INSERT INTO MK_YARN_SHORT (IPHA_NO, PO_NO, COM_CODE, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, SEQ, BOX_KG, "
                       "REAL_KG, SHORTAGE_KG, INS_SCODE, INS_DATE) SELECT IPHA_NO, PO_NO, COM_CODE, IPGO_DATE, YARN_CODE, WS_SERL, "
                       "LOT_NO, CAST(SUBSTRING(BARCODE, 13, 4) AS INT), BOX_KG, BOX_KG - (CAST(SUBSTRING(BARCODE, 16, 1) AS INT) % 4) "
                       "* 0.05, -(CAST(SUBSTRING(BARCODE, 16, 1) AS INT) % 4) * 0.05, 'ADMIN', GETDATE() FROM MK_IPGO_LOG "
                       "WHERE GUBUN = '1' AND LOG_CNT = 1 AND SUBSTRING(IPHA_NO, 8, 1) IN ('3', '7') "
                       "AND SUBSTRING(BARCODE, 13, 4) <= '0008'"),
        QStringLiteral("UPDATE MK_IPGO_LOG SET BOX_KG = BOX_KG - 0.35 WHERE SUBSTRING(BARCODE, 16, 1) = '0' AND ") + untouched,
        QStringLiteral("DELETE FROM MK_IPGO_LOG WHERE SUBSTRING(BARCODE, 16, 1) = '2' AND ") + untouched,
        QStringLiteral("UPDATE MK_YARN_IPHA SET BOX_SUM = (SELECT COUNT(*) %1), YARN_KG = (SELECT ISNULL(SUM(L.BOX_KG), 0) %1), "
                       "UP_SCODE = 'ADMIN', UP_DATE = GETDATE() WHERE SUBSTRING(IPHA_NO, 5, 4) = '0005'")
            .arg(lineRows),
        QStringLiteral("DELETE FROM MK_YARN_IPHA WHERE BOX_SUM = 0 AND SUBSTRING(IPHA_NO, 5, 4) = '0005'"),
        QStringLiteral("DELETE FROM MK_YARN_IPHA_MAIN WHERE SUBSTRING(IPHA_NO, 5, 4) = '0005' AND NOT EXISTS (SELECT 1 FROM "
                       "MK_YARN_IPHA L WHERE L.IPHA_NO = MK_YARN_IPHA_MAIN.IPHA_NO AND L.IPHA_DATE = MK_YARN_IPHA_MAIN.IPHA_DATE)"),
    };
}

// The supplier return documents of the demo's year, summed from the return rows (in-log kind "5")
// that the movement generator wrote: a header per paper number and date, returned to the box's
// supplier when it takes returns (else to the first partner that does), and a line per yarn line.
#include "yarn/yarn.h"

QStringList fnDemoReturnStatements()
{
    return {
        QStringLiteral(
            "INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE, BANSONG_COM, TRUCK_MAN, TRUCK_FEE, GOT_NAME, NOTE, "
            "REQ_MAN, ORD_MAN, BIGO, FEE_GUBUN, RCP_CNT, TAX_GUBUN, SMP_NO, INS_DATE, INS_SCODE) "
            "SELECT R.PAPER_NO, R.IPGO_DATE, R.PO_NO, R.COM_CODE, COALESCE(S.CODE, (SELECT MIN(CODE) FROM TSL15 WHERE JOUT_COM = 'Y'), "
            "R.IPGO_COM), N'Nguyễn Văn Tài', 80000, N'Lê Thị Hoa', N'중량 미달 반품', N'원사관리팀', 'ADMIN', NULL, "
            "CASE WHEN CAST(R.PAPER_NO AS INT) % 3 = 0 THEN 'Y' ELSE 'N' END, 1, 'N', NULL, GETDATE(), 'ADMIN' "
            "FROM (SELECT PAPER_NO, IPGO_DATE, MIN(PO_NO) AS PO_NO, MIN(COM_CODE) AS COM_CODE, MIN(IPGO_COM) AS IPGO_COM "
            "FROM MK_IPGO_LOG WHERE GUBUN = '5' AND LOG_CNT = 1 GROUP BY PAPER_NO, IPGO_DATE) R "
            "LEFT OUTER JOIN TSL15 S ON S.CODE = R.IPGO_COM AND S.JOUT_COM = 'Y'"),
        QStringLiteral(
            "INSERT INTO MK_BANSONG_SUB (PAPER_NO, BANSONG_DATE, YARN_CODE, WS_SERL, IPGO_COM, PASS_COM, LOT_NO, CG_CODE, BL_CODE, "
            "BRAND, BOX_CNT, YARN_KG, BODY_GUBUN, INS_DATE, INS_SCODE) SELECT PAPER_NO, IPGO_DATE, YARN_CODE, WS_SERL, "
            "ISNULL(IPGO_COM, ''), ISNULL(PASS_COM, ''), ISNULL(LOT_NO, ''), CG_CODE, BL_CODE, MIN(ISNULL(BRAND, '')), COUNT(*), "
            "ROUND(-SUM(BOX_KG), 2), ISNULL(MIN(BODY_GUBUN), ''), GETDATE(), 'ADMIN' FROM MK_IPGO_LOG "
            "WHERE GUBUN = '5' AND LOG_CNT = 1 GROUP BY PAPER_NO, IPGO_DATE, YARN_CODE, WS_SERL, ISNULL(IPGO_COM, ''), "
            "ISNULL(PASS_COM, ''), ISNULL(LOT_NO, ''), CG_CODE, BL_CODE"),
    };
}

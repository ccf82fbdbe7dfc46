// The subcontract documents of the demo's year, made from the shipments and re-receipts that the
// movement generator wrote into the out-log: a header per shipment and per re-receipt day, lines
// summed from the boxes; every fifth shipment was corrected by one box afterwards (the box came
// back to stock before the documents were summed). A shipment of a worksheet with a combination
// given to a subcontract knitter goes to that knitter for that combination (the yarn goes where it
// is knitted, so its fabric comes back on a receipt of the combination); the others go to the first
// four subcontractors in turn, for the worksheet's first combination.
#include "yarn/yarn.h"

QStringList fnDemoSubconMoveStatements()
{
    return {
        // The correction: the latest box still away of every fifth shipment goes back to stock.
        QStringLiteral("DELETE FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '1' AND CAST(PAPER_NO AS INT) % 5 = 0 AND BARCODE = "
                       "(SELECT MAX(C.BARCODE) FROM MK_CHULGO_LOG C WHERE C.PAPER_NO = MK_CHULGO_LOG.PAPER_NO AND C.OUT_GUBUN = '1' "
                       "AND NOT EXISTS (SELECT 1 FROM MK_CHULGO_LOG F WHERE F.PAPER_NO = C.PAPER_NO AND F.OUT_GUBUN = '5' "
                       "AND F.BARCODE = C.BARCODE))"),
        QStringLiteral("INSERT INTO MK_F2MOVE (PAPER_NO, MOVE_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, SUB_COM, TRUCK_MAN, TRUCK_FEE, "
                       "GOT_NAME, NOTE, REQ_MAN, ORD_MAN, BIGO, FEE_GUBUN, SMP_NO, BODY_GUBUN, INS_DATE, INS_SCODE) "
                       "SELECT X.PAPER_NO, X.CHULGO_DATE, X.PO_NO, X.COM_CODE, X.WS_SERL, COALESCE(X.ALLOC_NAME, 1), "
                       "COALESCE((SELECT MIN(S.SUBCON_COM) FROM MK_WS_STYLE_SUB S WHERE S.PO_NO = X.PO_NO AND S.COM_CODE = X.COM_CODE "
                       "AND S.WS_SERL = X.WS_SERL AND S.NAME_NO = X.ALLOC_NAME AND S.SUBCON_COM <> '0001' AND S.ALLOC_KG > 0), R.CODE), "
                       "N'Nguyễn Văn Tài', 150000, N'Trần Thị Lan', N'편직 물량 초과 외주', N'생산팀', 'ADMIN', NULL, 'Y', '', '', "
                       "GETDATE(), 'ADMIN' FROM (SELECT PAPER_NO, CHULGO_DATE, PO_NO, COM_CODE, WS_SERL, "
                       // the worksheet's first combination given to a subcontract knitter, if any
                       "(SELECT MIN(S.NAME_NO) FROM MK_WS_STYLE_SUB S WHERE S.PO_NO = C.PO_NO AND S.COM_CODE = C.COM_CODE AND "
                       "S.WS_SERL = C.WS_SERL AND S.SUBCON_COM <> '0001' AND S.ALLOC_KG > 0) AS ALLOC_NAME FROM MK_CHULGO_LOG C "
                       // the worksheet of the paper's first box, its three keys together
                       "WHERE OUT_GUBUN = '1' AND BARCODE = (SELECT MIN(F.BARCODE) FROM MK_CHULGO_LOG F WHERE "
                       "F.PAPER_NO = C.PAPER_NO AND F.CHULGO_DATE = C.CHULGO_DATE AND F.OUT_GUBUN = '1')) X "
                             // the first four subcontractors by code, numbered 0 to 3
                             "JOIN (SELECT T.CODE, (SELECT COUNT(*) FROM TSL15 U WHERE U.SUB_COM = 'Y' AND U.CODE < T.CODE) AS N "
                             "FROM TSL15 T WHERE T.SUB_COM = 'Y') R ON R.N = CAST(X.PAPER_NO AS INT) % (SELECT CASE WHEN "
                             "COUNT(*) < 4 THEN COUNT(*) ELSE 4 END FROM TSL15 V WHERE V.SUB_COM = 'Y')"),
        // Re-receipt headers, copied from their shipment's.
        QStringLiteral("INSERT INTO MK_F2MOVE (PAPER_NO, MOVE_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, SUB_COM, TRUCK_MAN, TRUCK_FEE, "
                       "GOT_NAME, NOTE, REQ_MAN, ORD_MAN, FEE_GUBUN, SMP_NO, BODY_GUBUN, SUB_PROD_NO, INS_DATE, INS_SCODE) "
                       "SELECT H.PAPER_NO, R.CHULGO_DATE, H.PO_NO, H.COM_CODE, H.WS_SERL, H.NAME_NO, H.SUB_COM, N'Lê Văn Hùng', "
                       "100000, N'Phạm Minh', N'잔사 반입', H.REQ_MAN, H.ORD_MAN, 'N', H.SMP_NO, H.BODY_GUBUN, 'R' + H.PAPER_NO, "
                       "GETDATE(), 'ADMIN' FROM (SELECT DISTINCT PAPER_NO, CHULGO_DATE FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '5') R "
                       "JOIN MK_F2MOVE H ON H.PAPER_NO = R.PAPER_NO AND H.MOVE_DATE < R.CHULGO_DATE"),
        QStringLiteral("INSERT INTO MK_F2MOVE_SUB (PAPER_NO, MOVE_DATE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, BRAND, IPGO_COM, PASS_COM, "
                       "BOX_CNT, YARN_KG, GUBUN, SUNYUM, INS_DATE, INS_SCODE) SELECT PAPER_NO, CHULGO_DATE, YARN_CODE, LOT_NO, "
                       "CG_CODE, BL_CODE, BRAND, IPGO_COM, MIN(PASS_COM), CASE WHEN OUT_GUBUN = '1' THEN COUNT(*) ELSE -COUNT(*) END, "
                       "ROUND(CASE WHEN OUT_GUBUN = '1' THEN SUM(BOX_KG) ELSE -SUM(BOX_KG) END, 2), "
                       "CASE WHEN OUT_GUBUN = '1' THEN 'O' ELSE 'I' END, "
                       // yarn-dyed when the yarn master gives the yarn a colour, as the entry writes it
                       "CASE WHEN EXISTS (SELECT 1 FROM MK_YARN_CODE Y WHERE Y.YARN_CODE = MK_CHULGO_LOG.YARN_CODE "
                       "AND ISNULL(Y.COLOR, '') <> '') THEN 'Y' ELSE 'N' END, GETDATE(), 'ADMIN' FROM MK_CHULGO_LOG "
                       "WHERE OUT_GUBUN IN ('1', '5') GROUP BY PAPER_NO, CHULGO_DATE, OUT_GUBUN, YARN_CODE, LOT_NO, CG_CODE, "
                       "BL_CODE, BRAND, IPGO_COM"),
        QStringLiteral("UPDATE MK_F2MOVE_SUB SET UP_DATE = INS_DATE, UP_SCODE = 'ADMIN' WHERE GUBUN = 'O' AND CAST(PAPER_NO AS INT) % 5 = 0"),
    };
}

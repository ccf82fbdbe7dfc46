// Demo internal conversions: on the last day of the demo year about one box in thirty of the stock
// (not received that day) moves to the mill's own stock style, as the internal conversion save
// writes it: the log row from the stock row, then the stock row's order.
#include "yarn/demo.h"

#include <QDate>

namespace yarn {

QStringList fnDemoConversionStatements(const QDate& day)
{
    const QString d = day.toString(QStringLiteral("yyyy/MM/dd"));
    const QString picked = QStringLiteral("RIGHT(BARCODE, 2) = '07' AND SUBSTRING(BARCODE, 8, 1) IN ('1', '3', '5', '7', '9') AND IPGO_DATE < '%1' AND COM_CODE <> '0001'").arg(d);
    return {
        QStringLiteral("INSERT INTO MK_SCONVERSION_LOG (BARCODE, CHANGE_DATE, P_PO_NO, P_COM_CODE, P_YARN_CODE, P_WS_SERL, "
                       "C_PO_NO, C_COM_CODE, C_YARN_CODE, C_WS_SERL, CG_CODE, BL_CODE, IPGO_COM, PASS_COM, LOT_NO, BRAND, "
                       "IPGO_DATE, YARN_KG, JANSA_YN, SAMPLE_YN, P_BODY_GUBUN, INS_DATE, INS_SCODE) SELECT BARCODE, '%1', PO_NO, "
                       "COM_CODE, YARN_CODE, WS_SERL, '%3', '0001', YARN_CODE, 1, CG_CODE, BL_CODE, IPGO_COM, PASS_COM, LOT_NO, "
                       "BRAND, IPGO_DATE, YARN_KG, JANSA_YN, SMP_YN, BODY_GUBUN, GETDATE(), 'ADMIN' FROM MK_BLOCKSTATUS WHERE %2")
            .arg(d, picked, kDemoOwnStyle),
        QStringLiteral("UPDATE MK_BLOCKSTATUS SET PO_NO = '%2', COM_CODE = '0001', WS_SERL = 1, BODY_GUBUN = '' WHERE BARCODE IN "
                       "(SELECT BARCODE FROM MK_SCONVERSION_LOG WHERE CHANGE_DATE = '%1')")
            .arg(d, kDemoOwnStyle),
    };
}

} // namespace yarn

/*
 * Splices the caller's column expressions unquoted into the join text, in an order where each ON
 * clause names a chain alias only once it is joined.
 */
#include "orders/style_chain.h"

namespace orders {

QString fnStyleChainJoins(const StyleChainKeys& keys)
{
    const bool sample = !keys.sampleNo.isEmpty();
    QString sql = QStringLiteral(" LEFT JOIN MK_JSTYLE Z ON Z.PO_NO = %1 AND Z.COM_CODE = %2").arg(keys.poNo, keys.comCode);
    if (sample) sql += QStringLiteral(" LEFT JOIN SMP_MAIN H ON H.SMP_NO = %1").arg(keys.sampleNo);
    // Buyer and division fall back separately: a style with BUY_CODE set but DIV_CODE NULL takes
    // the sample's DIV_CODE.
    sql += sample ? QStringLiteral(" LEFT JOIN MK_DIVISION W ON W.BUY_CODE = COALESCE(Z.BUY_CODE, H.BUY_CODE) "
                                   "AND W.DIV_CODE = COALESCE(Z.DIV_CODE, H.DIV_CODE)")
                  : QStringLiteral(" LEFT JOIN MK_DIVISION W ON W.BUY_CODE = Z.BUY_CODE AND W.DIV_CODE = Z.DIV_CODE");
    sql += QStringLiteral(" LEFT JOIN TCFUSER X ON X.EMP_CODE = COALESCE(Z.EMP_CODE, W.EMP_CODE)");
    return sql;
}

} // namespace orders

/*
 * Builds the SELECT behind the cart move list, its text and its bound values growing side by side.
 * Each optional filter adds one "?" and one value together, so the values stay in the order of
 * their marks: date, customer, style order number.
 */
#include "yarn/conversions/cart_move_list.h"

namespace yarn {

BoundSql fnCartMoveListSql(const QString& date, const QString& comCode, const QString& poNo)
{
    BoundSql q;
    // The inner join drops a move whose barcode has no stock row, while the outer joins keep a
    // move whose customer, block, yarn or style has no match and leave that name null.
    q.sql = QStringLiteral(
        "SELECT A.CHANGE_DATE, A.BARCODE, A.COM_CODE, B.SNAME, Z.STYLE_NO, A.PO_NO, E.YARN_NAME, A.YARN_CODE, A.P_CG_CODE, "
        "A.P_BL_CODE, C.BL_NAME, A.C_CG_CODE, A.C_BL_CODE, D.BL_NAME, A.LOT_NO, A.BRAND, A.YARN_KG, '0' AS CHK "
        "FROM MK_BLOCK_CONV A INNER JOIN MK_BLOCKSTATUS F ON A.BARCODE = F.BARCODE "
        "LEFT OUTER JOIN TSL15 B ON A.COM_CODE = B.CODE "
        "LEFT OUTER JOIN MK_BLOCK C ON A.P_CG_CODE = C.CG_CODE AND A.P_BL_CODE = C.BL_CODE "
        "LEFT OUTER JOIN MK_BLOCK D ON A.C_CG_CODE = D.CG_CODE AND A.C_BL_CODE = D.BL_CODE "
        "LEFT OUTER JOIN MK_YARN_CODE E ON A.YARN_CODE = E.YARN_CODE "
        "LEFT OUTER JOIN MK_JSTYLE Z ON A.COM_CODE = Z.COM_CODE AND A.PO_NO = Z.PO_NO WHERE A.CHANGE_DATE = ?");
    q.params.push_back(date.trimmed().toStdString());
    // A blank or all-space filter adds nothing, so it lists every customer rather than matching an
    // empty code.
    if (!comCode.trimmed().isEmpty()) {
        q.sql += QStringLiteral(" AND A.COM_CODE = ?");
        q.params.push_back(comCode.trimmed().toStdString());
    }
    if (!poNo.trimmed().isEmpty()) {
        q.sql += QStringLiteral(" AND A.PO_NO = ?");
        q.params.push_back(poNo.trimmed().toStdString());
    }
    q.sql += QStringLiteral(" ORDER BY A.BARCODE");
    return q;
}

} // namespace yarn

#pragma once
// The columns of a box as it lies in stock: one list for the stock table, the rows set aside while
// a box is out, and every statement that copies a box between them.
#include <QStringList>

namespace yarn {

// In the stock table's declared order.
inline const QStringList& fnBoxColumns()
{
    static const QStringList columns = {
        QStringLiteral("BARCODE"), QStringLiteral("CG_CODE"), QStringLiteral("BL_CODE"), QStringLiteral("COM_CODE"),
        QStringLiteral("PO_NO"), QStringLiteral("WS_SERL"), QStringLiteral("YARN_CODE"), QStringLiteral("LOT_NO"),
        QStringLiteral("IPGO_DATE"), QStringLiteral("YARN_KG"), QStringLiteral("IPHA_NO"), QStringLiteral("JANSA_YN"),
        QStringLiteral("SUNYUM"), QStringLiteral("IPGO_COM"), QStringLiteral("PASS_COM"), QStringLiteral("BRAND"),
        QStringLiteral("HS_YN"), QStringLiteral("SMP_YN"), QStringLiteral("LONG_YN"), QStringLiteral("WORK_ID"),
        QStringLiteral("BODY_GUBUN"),
    };
    return columns;
}

} // namespace yarn

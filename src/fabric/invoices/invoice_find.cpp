/*
 * Builds the FROM and WHERE text the invoice finder selects from, and tells whether the boxes
 * would narrow it. Both functions read the same five fields, so a condition added to one belongs
 * in the other as well.
 */
#include "fabric/invoices/invoice_find.h"

#include "data/sql_text.h"

namespace fabric {

QString fnInvoiceFindFrom(const InvoiceFindConditions& c)
{
    // MK_JSTYLE is joined inner on the lot line's PO_NO and COM_CODE, so a header without a
    // matching line gives no row; the outer joins after it drop nothing. WHERE 1 = 1 lets each
    // condition begin with AND.
    QString from = QStringLiteral(
        "FROM MK_CHULHA_MAIN  J  LEFT OUTER JOIN MK_CHULHA_LOT G \n"
        "   ON J.CHUL_YYMM = G.CHUL_YYMM AND J.BOOK_NO = G.BOOK_NO AND J.PAPER_NO = G.PAPER_NO \n"
        " INNER JOIN MK_JSTYLE Z ON G.PO_NO = Z.PO_NO AND G.COM_CODE = Z.COM_CODE \n"
        " LEFT OUTER JOIN SMP_MAIN Z1 ON G.SMP_NO = Z1.SMP_NO \n"
        " LEFT OUTER JOIN MK_WORKSHEET Y ON G.PO_NO = Y.PO_NO AND G.COM_CODE = Y.COM_CODE AND G.WS_SERL = Y.WS_SERL \n"
        " LEFT OUTER JOIN SMP_REQ Y1 ON G.SMP_NO = Y1.SMP_NO AND G.BODY_GUBUN = Y1.BODY_GUBUN AND G.WS_SERL = Y1.SERL \n"
        " LEFT OUTER JOIN TCFUSER A ON J.INPUT_ID = A.EMP_CODE \n"
        " LEFT OUTER JOIN TSL15 B ON G.COM_CODE = B.CODE \n"
        " LEFT OUTER JOIN MK_WS_PATTERN C ON G.PO_NO = C.PO_NO AND G.COM_CODE = C.COM_CODE AND G.WS_SERL = C.WS_SERL "
        "AND G.NAME_NO = C.NAME_NO \n"
        " LEFT OUTER JOIN SMP_PATTERN C1 ON G.SMP_NO = C1.SMP_NO AND G.BODY_GUBUN = C1.BODY_GUBUN AND G.WS_SERL = C1.SERL "
        "AND G.NAME_NO = C1.NAME_NO \n"
        " LEFT OUTER JOIN MK_TEXTILE_GROUP D ON G.TG_CODE = D.TG_CODE \n"
        " LEFT OUTER JOIN TSL15 E ON G.SUB_COM = E.CODE \n"
        " LEFT OUTER JOIN TSL15 F ON G.CHULHA_COM = F.CODE \n"
        " LEFT OUTER JOIN MK_INSPECT H ON G.IPT_CODE = H.IPT_CODE \n"
        " WHERE 1 = 1");
    const std::pair<const char*, const QString*> conditions[] = {
        {"J.CHULHA_DATE", &c.date}, {"G.PO_NO", &c.poNo}, {"G.IPT_CODE", &c.iptCode}, {"G.COM_CODE", &c.customer},
        {"J.PAPER_NO", &c.paperNo},
    };
    // A poNo of A100 adds AND G.PO_NO = 'A100'. Both arguments go into one arg call, so a %1
    // inside a value is not replaced.
    for (const auto& [column, value] : conditions)
        if (!value->trimmed().isEmpty())
            from += QStringLiteral("\n AND %1 = %2").arg(QLatin1String(column), fnSqlStr(value->trimmed()));
    return from;
}

bool fnInvoiceFindNarrowed(const InvoiceFindConditions& c)
{
    for (const QString* value : {&c.date, &c.poNo, &c.iptCode, &c.customer, &c.paperNo})
        if (!value->trimmed().isEmpty()) return true;
    return false;
}

} // namespace fabric

/*
 * Builds SQL text that splits rows into sample and main work by whether their style carries the
 * sample number; it runs no query, and the caller places the text in its own statement.
 */
#include "orders/work_kind.h"

#include "data/sql_text.h"

namespace orders {

namespace {

QString sampleStyle(const QString& styleNo) { return styleNo + QStringLiteral(" = ") + fnSqlStr(kSampleStyleNo); }

} // namespace

QString fnWorkKindOnStyleSql(const std::string& workKind, const QString& styleAlias)
{
    const QString styleNo = styleAlias + QStringLiteral(".STYLE_NO");
    // A row whose style is not found joins as NULL, and NULL <> '샘플' is not true in SQL; COALESCE
    // keeps such a row in main work.
    if (workKind == "1") return QStringLiteral("COALESCE(%1, '') <> ").arg(styleNo) + fnSqlStr(kSampleStyleNo);
    if (workKind == "2") return sampleStyle(styleNo);
    return {};
}

QString fnWorkKindOfRowSql(const std::string& workKind, const QString& comCode, const QString& poNo)
{
    if (workKind != "1" && workKind != "2") return {};
    // an alias of its own, so that the test nests in any statement
    return (workKind == "1" ? QStringLiteral("NOT EXISTS") : QStringLiteral("EXISTS"))
        + QStringLiteral(" (SELECT 1 FROM MK_JSTYLE WKS WHERE WKS.COM_CODE = %1 AND WKS.PO_NO = %2 AND ").arg(comCode, poNo)
        + sampleStyle(QStringLiteral("WKS.STYLE_NO")) + QStringLiteral(")");
}

QString fnWorkKindColumnSql(const QString& comCode, const QString& poNo)
{
    // Kind "2" gives a full condition and not the empty text, so the CASE stays well formed.
    return QStringLiteral("CASE WHEN ") + fnWorkKindOfRowSql("2", comCode, poNo) + QStringLiteral(" THEN '2' ELSE '1' END");
}

} // namespace orders

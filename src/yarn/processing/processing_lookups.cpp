/*
 * Turns the state of the condition panel into the pieces of a finder's query. A is the main
 * source, either the period's derived table or a master table, and B is a master joined to the
 * period. Conditions are text fragments that each begin with AND, so they can be strung after the
 * opening 1 = 1. A finished source can then be narrowed further by typed text.
 */
#include "yarn/processing/processing_lookups.h"

#include "data/sql_text.h"

namespace yarn {

// BETWEEN includes both ends of the period. The inner aliases end at the closing bracket, so a
// caller can join its own B to the result. Repeats stay in: a customer with several slip lines
// appears several times.
QString fnPeriodSource(const LookupPanel& p)
{
    return QStringLiteral(
               " ( SELECT A.PAPER_NO, A.STD_DATE, A.PO_NO, M.STYLE_NO, A.COM_CODE, A.YARN_CODE, A.LOT_NO, A.BRAND, "
               "A.IPGO_COM, A.PASS_COM, A.CG_CODE, B.SALE_COM \r\n FROM MK_HS_YARN_SUB A \r\n INNER JOIN MK_HS_YARN B \r\n"
               " ON A.PAPER_NO = B.PAPER_NO AND A.STD_DATE = B.STD_DATE \r\n"
               " LEFT JOIN MK_JSTYLE M ON M.COM_CODE = A.COM_CODE AND M.PO_NO = A.PO_NO\r\n WHERE A.STD_DATE BETWEEN ")
        + fnSqlStr(p.from.trimmed()) + QStringLiteral(" AND ") + fnSqlStr(p.to.trimmed()) + QStringLiteral(" ) A \r\n");
}

namespace {

// A blank value gives an empty fragment, so an unfilled box drops out instead of being compared
// with blank columns. The value " 12 " is compared as 12.
QString part(const QString& column, const QString& value)
{
    return value.trimmed().isEmpty() ? QString()
                                     : QStringLiteral(" AND ") + column + QStringLiteral(" = ") + fnSqlStr(value.trimmed())
            + QStringLiteral(" \r\n");
}

} // namespace

LookupSource fnProcessingLookup(ProcessingLookup lookup, const LookupPanel& p)
{
    const bool period = p.period;
    const QString yarnTable = QStringLiteral(" LEFT OUTER JOIN MK_YARN_CODE B \r\n ON A.YARN_CODE=B.YARN_CODE");
    const QString customer = part(QStringLiteral("A.COM_CODE"), p.comCode);
    const QString style = part(QStringLiteral("A.PO_NO"), p.poNo);
    const QString warehouse = part(QStringLiteral("A.CG_CODE"), p.cgCode);
    // The yarn columns belong to MK_YARN_CODE, which is joined as B in period mode and is A itself
    // in master mode.
    const QString prefix = period ? QStringLiteral("B.") : QStringLiteral("A.");
    // No grade chosen means no grade condition.
    const QString grade = part(prefix + QStringLiteral("YARN_GRADE"), p.gradeCode);
    LookupSource s;
    s.offered = true;
    s.condition = QStringLiteral(" 1 = 1 \r\n");
    switch (lookup) {
    case ProcessingLookup::Customer:
        s.table = period ? fnPeriodSource(p) + QStringLiteral(" LEFT OUTER JOIN TSL15 B ON A.COM_CODE = B.CODE") : QStringLiteral("TSL15 A");
        // The customer and style already chosen do not narrow this list, so another customer can
        // still be picked.
        s.condition += period ? warehouse : QStringLiteral(" AND A.SELL_COM = 'Y' AND A.TRANS_GUBUN = 'Y' ");
        s.codeColumn = period ? QStringLiteral("A.COM_CODE") : QStringLiteral("A.CODE");
        s.nameColumn = period ? QStringLiteral("B.SNAME") : QStringLiteral("A.SNAME");
        s.prefixColumn = s.nameColumn;
        break;
    case ProcessingLookup::Style:
        s.table = period ? fnPeriodSource(p) : QStringLiteral("MK_JSTYLE A");
        s.condition += period ? customer + warehouse : customer + QStringLiteral(" AND A.IS_OVER = 'N' ");
        s.codeColumn = QStringLiteral("A.PO_NO");
        s.nameColumn = s.prefixColumn = QStringLiteral("A.STYLE_NO");
        break;
    case ProcessingLookup::YarnGroup:
    case ProcessingLookup::Thick: {
        const bool thick = lookup == ProcessingLookup::Thick;
        s.table = period ? fnPeriodSource(p) + yarnTable : QStringLiteral("MK_YARN_CODE A");
        // The chosen group narrows the THICK list but not the group list, which would otherwise
        // shrink to that one group. In master mode, grade 2 and group X give A.YARN_GRADE = 2 and
        // A.YARN_GROUP_NAME = X.
        const QString kind = thick ? part(prefix + QStringLiteral("YARN_GROUP_NAME"), p.yarnGroup) : QString();
        s.condition += period ? customer + style + grade + kind + warehouse : grade + kind;
        s.codeColumn = s.nameColumn = s.prefixColumn = prefix + (thick ? QStringLiteral("THICK") : QStringLiteral("YARN_GROUP_NAME"));
        break;
    }
    case ProcessingLookup::Lot:
    case ProcessingLookup::Paper:
        s.offered = period;
        s.table = fnPeriodSource(p);
        s.condition += warehouse + customer + style;
        s.codeColumn = s.nameColumn = s.prefixColumn =
            lookup == ProcessingLookup::Lot ? QStringLiteral("A.LOT_NO") : QStringLiteral("A.PAPER_NO");
        break;
    case ProcessingLookup::Brand:
        s.table = period ? fnPeriodSource(p) : QStringLiteral("MK_BRAND A");
        if (period) s.condition += warehouse + customer + style;
        s.codeColumn = s.nameColumn = s.prefixColumn = QStringLiteral("A.BRAND");
        break;
    case ProcessingLookup::SaleTo:
        s.table = period ? fnPeriodSource(p) + QStringLiteral(" LEFT OUTER JOIN TSL15 B ON A.SALE_COM = B.CODE") : QStringLiteral("TSL15 A");
        s.condition += period ? warehouse + customer + style : QStringLiteral(" AND A.TRANS_GUBUN = 'Y' ");
        s.codeColumn = period ? QStringLiteral("A.SALE_COM") : QStringLiteral("A.CODE");
        s.nameColumn = s.prefixColumn = period ? QStringLiteral("B.SNAME") : QStringLiteral("A.SNAME");
        break;
    case ProcessingLookup::Color: {
        const QString g = p.gradeCode.trimmed();
        // The grade opens this lookup and picks its column: 2 reads B.COLOR and 3 reads B.MILANGE.
        // It is not added to the condition.
        s.offered = period && (g == QLatin1String("2") || g == QLatin1String("3"));
        s.table = fnPeriodSource(p) + yarnTable;
        s.condition += warehouse + customer + style;
        s.codeColumn = s.nameColumn = s.prefixColumn = g == QLatin1String("3") ? QStringLiteral("B.MILANGE") : QStringLiteral("B.COLOR");
        break;
    }
    }
    // Table and columns were filled in above regardless of the mode; a lookup not offered hands
    // none of them out.
    if (!s.offered) return LookupSource{};
    return s;
}

// Needs an offered source, since an empty one has no column to put before LIKE. Blank typed text
// leaves the pattern as % alone, which still leaves out rows whose name is NULL.
QString fnLookupPrefixCondition(const LookupSource& source, const QString& typed)
{
    return source.condition + QStringLiteral(" AND ") + source.prefixColumn + QStringLiteral(" LIKE '")
        + fnSqlLikeText(typed.trimmed()) + QStringLiteral("%'");
}

} // namespace yarn

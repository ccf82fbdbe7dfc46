/*
 * Builds the SQL text and parameters behind the slip searches, the correction lines, the entry
 * style list and the code lookups; nothing here runs a statement. The source functions return a
 * fragment that the caller completes, with values written in through fnSqlStr, while the two
 * SaleQuery builders return a whole SELECT that binds its filter values to question marks, apart
 * from the customer in the style list. Filters are chained as " AND ..." pieces, so each fragment
 * they join must already have a condition to follow. Table aliases are part of the contract, since
 * callers and lookups name columns through them.
 */
#include "fabric/processing/slip_queries.h"

#include "data/sql_text.h"
#include "db/value.h"
#include "fabric/processing/fabric_slip.h"

namespace fabric {

namespace {

// An empty or blank value yields no text at all, so the filter drops out instead of matching empty
// codes. The column is spliced in as it stands and must come from code, never from input.
QString part(const QString& column, const QString& value)
{
    return value.trimmed().isEmpty() ? QString()
                                     : QStringLiteral(" AND ") + column + QStringLiteral(" = ") + fnSqlStr(value.trimmed());
}

// The alias includes its dot, as in "A.". ISNULL matters because NULL <> 'x' is not true in SQL:
// without it, slips that have no note would vanish from the searches.
QString notAdjustment(const QString& alias)
{
    return QStringLiteral(" AND ISNULL(") + alias + QStringLiteral("NOTE, '') <> ") + fnSqlStr(fnStockAdjustmentNote());
}

} // namespace

// Starts at FROM, so the caller puts its select list in front. WHERE 1 = 1 gives the optional
// filters something to follow; with date and number both blank, every slip but the adjustments
// qualifies.
QString fnEntrySlipSearchSource(const QString& date, const QString& paperNo)
{
    return QStringLiteral(" FROM MK_FAB_SALE LEFT OUTER JOIN TSL15 B ON MK_FAB_SALE.SALE_COM = B.CODE "
                          "LEFT OUTER JOIN TCFUSER C ON MK_FAB_SALE.SALE_MAN = C.EMP_CODE WHERE 1 = 1")
        + part(QStringLiteral("MK_FAB_SALE.SALE_DATE"), date) + part(QStringLiteral("MK_FAB_SALE.PAPER_NO"), paperNo)
        + notAdjustment(QStringLiteral("MK_FAB_SALE."));
}

// Unlike saleCom, both dates are always written into the BETWEEN, even when blank.
QString fnCorrectionSlipSource(const QString& from, const QString& to, const QString& saleCom)
{
    // The 30/42 tests stand in the ON clause of the outer join; in WHERE they would drop slips
    // whose kind has no row in TCF011.
    return QStringLiteral(" FROM MK_FAB_SALE A LEFT OUTER JOIN TSL15 B ON A.SALE_COM = B.CODE "
                          "LEFT OUTER JOIN TCFUSER C ON A.SALE_MAN = C.EMP_CODE "
                          "LEFT OUTER JOIN TCF011 E ON E.UPMUGU_CODE = '30' AND E.BULRU_CODE = '42' AND A.SALE_CODE = E.CLASS_CODE "
                          "WHERE A.SALE_DATE BETWEEN ")
        + fnSqlStr(from.trimmed()) + QStringLiteral(" AND ") + fnSqlStr(to.trimmed()) + notAdjustment(QStringLiteral("A."))
        + part(QStringLiteral("A.SALE_COM"), saleCom);
}

SaleQuery fnCorrectionLinesQuery(const SaleLinesFilter& f)
{
    SaleQuery q;
    // Rolls, kilograms and defect flag are selected twice, as columns 12 to 14 and again as 15 to
    // 17, matching the two value sets a SaleLine holds (now and read). Readers that go by position
    // depend on this order.
    q.sql = QStringLiteral(
        "SELECT B.SUB_COM, G.SNAME, B.IPT_CODE, D.IPT_NAME, B.COM_CODE, E.SNAME, Z.STYLE_NO, Y.WS_NAME, B.NAME_NO, "
        "F.GUBUN_NAME, B.LOT_NO, B.ROLL_CNT, B.TOT_KG, B.BAD_CHECK, B.ROLL_CNT, B.TOT_KG, B.BAD_CHECK, B.PO_NO, B.WS_SERL "
        "FROM MK_FAB_SALE A INNER JOIN MK_FAB_SALE_DET B ON A.SALE_DATE = B.SALE_DATE AND A.PAPER_NO = B.PAPER_NO "
        "LEFT OUTER JOIN MK_INSPECT D ON B.IPT_CODE = D.IPT_CODE "
        "LEFT OUTER JOIN TSL15 E ON B.COM_CODE = E.CODE "
        "LEFT OUTER JOIN MK_WS_PATTERN F ON B.COM_CODE = F.COM_CODE AND B.PO_NO = F.PO_NO AND B.WS_SERL = F.WS_SERL "
        "AND B.NAME_NO = F.NAME_NO "
        "LEFT OUTER JOIN TSL15 G ON B.SUB_COM = G.CODE "
        "LEFT OUTER JOIN MK_JSTYLE Z ON B.COM_CODE = Z.COM_CODE AND B.PO_NO = Z.PO_NO "
        "LEFT OUTER JOIN MK_WORKSHEET Y ON B.COM_CODE = Y.COM_CODE AND B.PO_NO = Y.PO_NO AND B.WS_SERL = Y.WS_SERL "
        "WHERE A.SALE_DATE = ? AND A.PAPER_NO = ?");
    q.params = {db::trimmedValue(f.date), db::trimmedValue(f.paperNo)};
    // The clause and its parameter are appended in the same pass, which keeps the question marks
    // and values aligned. With only customer and lot filled in, params holds date, paper number,
    // customer, lot.
    const std::pair<const char*, const QString*> optional[] = {
        {"A.SALE_COM", &f.saleCom}, {"B.IPT_CODE", &f.iptCode}, {"B.COM_CODE", &f.comCode}, {"B.PO_NO", &f.poNo},
        {"B.SUB_COM", &f.subCom},   {"B.LOT_NO", &f.lotNo}};
    for (const auto& [column, value] : optional) {
        if (value->trimmed().isEmpty()) continue;
        q.sql += QStringLiteral(" AND ") + QLatin1String(column) + QStringLiteral(" = ?");
        q.params.push_back(db::trimmedValue(*value));
    }
    // These are positions in the select list: 8, 9 and 10 are WS_NAME, NAME_NO and GUBUN_NAME.
    // Adding or moving a column there changes the sort.
    q.sql += QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 8, 9, 10");
    return q;
}

// The outer joins keep a worksheet that has no pattern rows, with NAME_NO and GUBUN_NAME null. The
// derived table is again called A, so conditions added by the caller see only its seven columns,
// not the inner tables.
QString fnEntryStyleSource(const QString& comCode)
{
    return QStringLiteral(
               " FROM (SELECT DISTINCT I.STYLE_NO, Y.WS_NAME, B.NAME_NO, B.GUBUN_NAME, A.PO_NO, A.WS_SERL, A.COM_CODE "
               "FROM MK_WS_STYLE A INNER JOIN MK_JSTYLE I ON A.COM_CODE = I.COM_CODE AND A.PO_NO = I.PO_NO "
               "LEFT OUTER JOIN MK_WORKSHEET Y ON A.COM_CODE = Y.COM_CODE AND A.PO_NO = Y.PO_NO AND A.WS_SERL = Y.WS_SERL "
               "LEFT OUTER JOIN MK_WS_PATTERN B ON A.COM_CODE = B.COM_CODE AND A.PO_NO = B.PO_NO AND A.WS_SERL = B.WS_SERL "
               "WHERE A.COM_CODE = ")
        + fnSqlStr(comCode.trimmed()) + QStringLiteral(") A");
}

SaleQuery fnEntryStyleQuery(const QString& comCode, const QString& styleText)
{
    // The percent signs are added after fnSqlLikeValue has treated the typed text, so they stay
    // wildcards: AB is searched as %AB%, anywhere in the style number.
    return {QStringLiteral("SELECT A.STYLE_NO, A.WS_NAME, A.NAME_NO, A.GUBUN_NAME, A.PO_NO, A.WS_SERL")
                + fnEntryStyleSource(comCode) + QStringLiteral(" WHERE A.STYLE_NO LIKE ? ORDER BY A.STYLE_NO, A.WS_SERL, A.NAME_NO"),
            {db::Value((QStringLiteral("%") + fnSqlLikeValue(styleText.trimmed()) + QStringLiteral("%")).toStdString())}};
}

// A derived table named A, without a leading FROM. DISTINCT covers all nine columns, so a customer
// sold to on two dates still gives two rows. Lines whose style is not in MK_JSTYLE are left out by
// the inner join.
QString fnSalePeriodSource(const SalePanel& p)
{
    // A period with an end missing holds no lines.
    const QString open = p.from.trimmed().isEmpty() || p.to.trimmed().isEmpty() ? QStringLiteral(" AND 1 = 0") : QString();
    return QStringLiteral(
               " (SELECT DISTINCT H.SALE_DATE, H.SALE_COM, H.SALE_MAN, D.IPT_CODE, D.COM_CODE, D.PO_NO, D.LOT_NO, D.SUB_COM, "
               "S.STYLE_NO FROM MK_FAB_SALE_DET D INNER JOIN MK_FAB_SALE H ON D.SALE_DATE = H.SALE_DATE AND D.PAPER_NO = H.PAPER_NO "
               "INNER JOIN MK_JSTYLE S ON D.COM_CODE = S.COM_CODE AND D.PO_NO = S.PO_NO WHERE D.SALE_DATE BETWEEN ")
        + fnSqlStr(p.from.trimmed()) + QStringLiteral(" AND ") + fnSqlStr(p.to.trimmed()) + open + QStringLiteral(") A");
}

// Each lookup draws either on the master tables or, when p.period is set, on what the slips of the
// period hold. Alias A is the main table in both modes, so the same A. filters can serve either
// one.
yarn::LookupSource fnSaleLookup(SaleLookup lookup, const SalePanel& p)
{
    const bool period = p.period;
    // The room filter is added only in period mode, where A carries IPT_CODE.
    const QString room = part(QStringLiteral("A.IPT_CODE"), p.iptCode);
    const QString customer = part(QStringLiteral("A.COM_CODE"), p.comCode);
    const QString style = part(QStringLiteral("A.PO_NO"), p.poNo);
    yarn::LookupSource s;
    s.offered = true;
    s.condition = QStringLiteral(" 1 = 1 ");
    // A lookup of a code of TSL15: the master's partners, or those the period's lines name in `column`.
    const auto partner = [&](const QString& column, const QString& master) {
        // In period mode A is the slip lines and TSL15 becomes B, joined only for the name; a code
        // missing from TSL15 stays in the list with a null name. In master mode A is TSL15 itself,
        // narrowed by the flags in master.
        s.table = period ? fnSalePeriodSource(p) + QStringLiteral(" LEFT OUTER JOIN TSL15 B ON A.") + column + QStringLiteral(" = B.CODE")
                         : QStringLiteral("TSL15 A");
        s.condition += period ? room : master;
        s.codeColumn = period ? QStringLiteral("A.") + column : QStringLiteral("A.CODE");
        s.nameColumn = s.prefixColumn = period ? QStringLiteral("B.SNAME") : QStringLiteral("A.SNAME");
    };
    switch (lookup) {
    case SaleLookup::Customer:
        partner(QStringLiteral("COM_CODE"), QStringLiteral(" AND A.SELL_COM = 'Y' AND A.TRANS_GUBUN = 'Y'"));
        break;
    case SaleLookup::Knitter:
        partner(QStringLiteral("SUB_COM"), QStringLiteral(" AND A.SUB_COM = 'Y' AND A.TRANS_GUBUN = 'Y'"));
        break;
    case SaleLookup::SaleTo:
        partner(QStringLiteral("SALE_COM"), QStringLiteral(" AND A.TRANS_GUBUN = 'Y'"));
        break;
    case SaleLookup::Style:
        s.table = period ? fnSalePeriodSource(p) : QStringLiteral("MK_JSTYLE A");
        // The IS_OVER test applies to the master list only, so a style used in the period can be
        // found whatever its IS_OVER value.
        s.condition += period ? customer + room : customer + QStringLiteral(" AND A.IS_OVER = 'N'");
        s.codeColumn = QStringLiteral("A.PO_NO");
        s.nameColumn = s.prefixColumn = QStringLiteral("A.STYLE_NO");
        break;
    case SaleLookup::Lot:
        // Lots are looked up only among the period's lines. Otherwise a default LookupSource is
        // returned, without the offered flag set above.
        if (!period) return {};
        s.table = fnSalePeriodSource(p);
        s.condition += room + customer + style;
        s.codeColumn = s.nameColumn = s.prefixColumn = QStringLiteral("A.LOT_NO");
        break;
    case SaleLookup::Instructor:
        // The one lookup that ignores the period switch and the panel's filters.
        s.table = QStringLiteral("TCFUSER A");
        s.condition += QStringLiteral(" AND A.USE_OX = '0'");
        s.codeColumn = QStringLiteral("A.EMP_CODE");
        s.nameColumn = s.prefixColumn = QStringLiteral("A.EMP_KNAME");
        break;
    }
    return s;
}

} // namespace fabric

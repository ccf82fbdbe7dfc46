/*
 * Builds the SQL text of order balances per ship line; nothing is run or bound here.
 * fnShipLinesSql turns allocations into ship lines, and that text, or a table holding its rows,
 * goes as `lines` into one of the two lot queries. Both wrap lotSums, which joins the lot lines
 * through fnShippedToDate and groups them per lot. fnShipLineKnitter is applied to the allocation
 * and to the lot line, so that the two meet on the same knitter code.
 */
#include "fabric/ship_lines.h"

#include "fabric/shipped_kg.h"

namespace fabric {

QString fnShipLineKnitter(const QString& column)
{
    // NULL, '' and blanks all end as '0001': '  ' trims to '', NULLIF turns that into NULL and
    // ISNULL replaces it.
    return QStringLiteral("ISNULL(NULLIF(RTRIM(%1), ''), '0001')").arg(column);
}

QString fnShipLinesSql(const QString& joins, const QString& narrow)
{
    const QString knitter = fnShipLineKnitter(QStringLiteral("A.SUBCON_COM"));
    // The knitter expression selected here is repeated in GROUP BY; the two must stay identical or
    // the server refuses the query.
    return QStringLiteral("SELECT A.PO_NO, A.COM_CODE, A.WS_SERL, A.STEP, A.NAME_NO, ") + knitter
        + QStringLiteral(" AS SUB_COM, ISNULL(RTRIM(A.OUT_COM), '') AS OUT_COM, SUM(ISNULL(A.ALLOC_KG, 0)) AS ORDER_KG, "
                          "SUM(ISNULL(A.CUT_CNT, 0)) AS CUT_CNT FROM MK_WS_STYLE_SUB A")
        + joins + QStringLiteral(" WHERE 1 = 1") + narrow + QStringLiteral(" GROUP BY A.PO_NO, A.COM_CODE, A.WS_SERL, A.STEP, A.NAME_NO, ")
        + knitter + QStringLiteral(", ISNULL(RTRIM(A.OUT_COM), '')");
}

namespace {

// The lot lines of each ship line in `lines` (alias S) summed per `columns` and lot: `columns`,
// LOT_NO, DAY_KG, TO_DATE_KG, DAY_ROLLS, TO_DATE_ROLLS. Values: the day twice, the day.
QString lotSums(const QString& lines, const QString& columns, const QString& group)
{
    // The shipment join is a LEFT JOIN, so a ship line without lot lines still gives one row, with
    // lot '' and sums of 0.
    const ShippedToDate shipped = fnShippedToDate(QStringLiteral("S"), QStringLiteral("L"));
    return QStringLiteral("SELECT ") + columns + QStringLiteral(", ISNULL(L.LOT_NO, '') AS LOT_NO, SUM(CASE WHEN L.CHULHA_DATE = ? THEN ")
        + shipped.kg + QStringLiteral(" ELSE 0 END) AS DAY_KG, SUM(") + shipped.kg + QStringLiteral(") AS TO_DATE_KG, SUM(CASE WHEN L.CHULHA_DATE = ? THEN ")
        + shipped.rolls + QStringLiteral(" ELSE 0 END) AS DAY_ROLLS, SUM(") + shipped.rolls + QStringLiteral(") AS TO_DATE_ROLLS FROM ") + lines
        + QStringLiteral(" S") + shipped.join + QStringLiteral(" AND ") + fnShipLineKnitter(QStringLiteral("L.SUB_COM"))
        + QStringLiteral(" = S.SUB_COM AND ISNULL(RTRIM(L.CHULHA_COM), '') = S.OUT_COM GROUP BY ") + group + QStringLiteral(", ISNULL(L.LOT_NO, '')");
}

const char* const kFigures = "ISNULL(G.DAY_KG, 0) AS DAY_KG, ISNULL(G.TO_DATE_KG, 0) AS TO_DATE_KG, "
                             "ISNULL(G.DAY_ROLLS, 0) AS DAY_ROLLS, ISNULL(G.TO_DATE_ROLLS, 0) AS TO_DATE_ROLLS, ";

} // namespace

QString fnShipLineLotsSql(const QString& lines)
{
    // The lots of a ship line summed by themselves first: a lot shipped in several lines is one row.
    const QString line = QStringLiteral("S.PO_NO, S.COM_CODE, S.WS_SERL, S.STEP, S.NAME_NO, S.SUB_COM, S.OUT_COM, S.ORDER_KG");
    // The window adds up the lots of the line: 100 kg ordered with lots of 30 and 20 shows a
    // BALANCE of 50 on both rows.
    return QStringLiteral("SELECT G.PO_NO, G.COM_CODE, G.WS_SERL, G.STEP, G.NAME_NO, G.SUB_COM, G.OUT_COM, G.ORDER_KG, G.LOT_NO, ")
        + QLatin1String(kFigures)
        + QStringLiteral("G.ORDER_KG - ISNULL(SUM(G.TO_DATE_KG) OVER (PARTITION BY G.PO_NO, G.COM_CODE, G.WS_SERL, G.STEP, G.NAME_NO, "
                         "G.SUB_COM, G.OUT_COM), 0) AS BALANCE FROM (")
        + lotSums(lines, line, line) + QStringLiteral(") G");
}

QString fnShipLineLotsByNumberSql(const QString& lines, const QString& number, const QStringList& carried)
{
    QString more;
    for (const QString& c : carried) more += QStringLiteral(", S.") + c;
    // `lines` stands twice in this text, in the sums and in the join back, so value markers inside
    // it would need binding twice. A number repeated in the table would multiply the rows.
    return QStringLiteral("SELECT S.PO_NO, S.COM_CODE, S.WS_SERL, S.STEP, S.NAME_NO, S.SUB_COM, S.OUT_COM, S.ORDER_KG, G.LOT_NO, ")
        + QLatin1String(kFigures) + QStringLiteral("S.ORDER_KG - ISNULL(SUM(G.TO_DATE_KG) OVER (PARTITION BY G.LINE_NUMBER), 0) AS BALANCE") + more
        + QStringLiteral(" FROM (") + lotSums(lines, QStringLiteral("S.") + number + QStringLiteral(" AS LINE_NUMBER"), QStringLiteral("S.") + number)
        + QStringLiteral(") G INNER JOIN ") + lines + QStringLiteral(" S ON S.") + number + QStringLiteral(" = G.LINE_NUMBER");
}

} // namespace fabric

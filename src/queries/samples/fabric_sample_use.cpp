/*
 * Builds the SELECT for the sample-use slips and the shape of the customer totals laid over its
 * rows. The two are tied by field position: the order of the selected columns has to match
 * FabricSampleUseField, because the totals find the customer code, rolls and kilograms by number.
 * The caller runs the statement and hands its rows, still in their sorted order, to the subtotal
 * engine together with the shape.
 */
#include "queries/samples/fabric_sample_use.h"

#include "data/sql_text.h"
#include "queries/samples/sample_shipments.h"

namespace queries {

QString fnFabricSampleUseStatement(const FabricSampleUseConditions& c)
{
    QStringList s;
    // A slip without a matching MK_JSTYLE row is not listed, while the other joins only leave
    // their fields empty. A condition on a left-joined table changes that: once a fabric group is
    // asked for, slips without a worksheet drop out too.
    s << QStringLiteral(" SELECT A.PAPER_NO, ISNULL(C.SNAME, ''), Z.STYLE_NO AS P_STYLE_NO, A.CHANGE_DATE, B.WS_NAME AS P_WS_NAME,")
      << QStringLiteral("        ISNULL(E.GUBUN_NAME, ''), A.P_LOT_NO, ISNULL(F.IPT_NAME, ''), ")
             + fnSampleNumberText(QStringLiteral("A.SMP_NO")) + QStringLiteral(",")
      << QStringLiteral("        ISNULL(D.SNAME, ''), ISNULL(A.ROLL_CNT, 0), ISNULL(A.TOT_KG, 0), A.P_COM_CODE")
      << QStringLiteral("   FROM MK_FAB_CONV A")
      << QStringLiteral("  INNER JOIN MK_JSTYLE Z ON Z.COM_CODE = A.P_COM_CODE AND Z.PO_NO = A.P_PO_NO")
      << QStringLiteral("   LEFT JOIN MK_WORKSHEET B ON B.COM_CODE = A.P_COM_CODE AND B.PO_NO = A.P_PO_NO AND B.WS_SERL = A.P_WS_SERL")
      << QStringLiteral("   LEFT JOIN TSL15 C ON C.CODE = A.P_COM_CODE")
      << QStringLiteral("   LEFT JOIN TSL15 D ON D.CODE = A.SUB_COM")
      << QStringLiteral("   LEFT JOIN MK_WS_PATTERN E ON E.COM_CODE = A.P_COM_CODE AND E.PO_NO = A.P_PO_NO AND E.WS_SERL = A.P_WS_SERL"
                        " AND E.NAME_NO = A.P_NAME_NO")
      << QStringLiteral("   LEFT JOIN MK_INSPECT F ON F.IPT_CODE = A.IPT_CODE")
      << QStringLiteral("   LEFT JOIN MK_DIVISION G ON G.BUY_CODE = Z.BUY_CODE AND G.DIV_CODE = Z.DIV_CODE")
      << QStringLiteral("   LEFT JOIN TCFUSER H ON H.EMP_CODE = G.EMP_CODE")
      << QStringLiteral("  WHERE ''=''")
      << QStringLiteral("       AND A.CHANGE_DATE BETWEEN ") + fnSqlStr(c.from) + QStringLiteral(" AND ") + fnSqlStr(c.to);
    // The blank test trims, but the value is passed on as typed. Both parts go into one arg call,
    // which fills them in a single pass, so a "%1" or "%2" inside a value stays as it is.
    const auto equal = [&](const char* column, const QString& value) {
        if (!value.trimmed().isEmpty()) s << QStringLiteral("       AND %1 = %2").arg(QLatin1String(column), fnSqlStr(value));
    };
    equal("B.TG_CODE", c.group);
    equal("A.IPT_CODE", c.room);
    if (c.needles.trimmed() != QLatin1String("0")) {
        // A number box's text: rounded to a whole number, written as a number.
        bool ok = false;
        // Thousands commas are removed first: "1,024" gives 1024 and "23.6" gives 24. Text that is
        // no number, an empty one included, asks for 0 and does not lift the condition; only "0"
        // does that.
        const double needles = QString(c.needles).remove(QLatin1Char(',')).trimmed().toDouble(&ok);
        s << QStringLiteral("       AND B.CHIM_CNT = %1").arg(ok ? qRound64(needles) : 0);
    }
    equal("A.P_COM_CODE", c.customer);
    equal("Z.BUY_CODE", c.buyer);
    equal("Z.DIV_CODE", c.team);
    if (!c.styleText.trimmed().isEmpty()) s << QStringLiteral("       AND A.P_PO_NO = ") + fnSqlStr(c.po);
    equal("B.TF_CODE", c.structure);
    equal("B.TFS_CODE", c.subStructure);
    if (!c.yarnKind.trimmed().isEmpty())
        s << QStringLiteral("       AND B.WS_NAME LIKE '%") + fnSqlLikeText(c.yarnKind) + QStringLiteral("%'");
    equal("H.TEAM_CODE", c.salesTeam);
    s << QStringLiteral("  ORDER BY ISNULL(C.ORDER_POINT, 0) DESC, A.P_COM_CODE, Z.STYLE_NO, A.CHANGE_DATE, A.PAPER_NO");
    return s.join(QStringLiteral("\r\n"));
}

gridtools::SubtotalShape fnFabricSampleUseSubtotals()
{
    gridtools::SubtotalLevel customer;
    // The key is field 12, just past the 12 shown fields, while the label goes into field 1.
    customer.keys = {kFuCustomerCode};
    customer.label = QStringLiteral("거래처계");
    customer.labelField = kFuCustomer;
    customer.back = QColor(210, 210, 210);
    customer.fore = QColor(0, 0, 250);
    gridtools::SubtotalMeasure rolls;
    rolls.field = kFuRolls;
    rolls.whole = true;
    gridtools::SubtotalMeasure kg;
    kg.field = kFuKg;
    gridtools::SubtotalShape shape;
    shape.levels = {customer};
    shape.measures = {rolls, kg};
    shape.width = kFuShown;
    return shape;
}

} // namespace queries

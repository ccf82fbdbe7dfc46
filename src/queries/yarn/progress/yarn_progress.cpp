#include "queries/yarn/progress/yarn_progress.h"

#include "data/sql_filter.h"

namespace queries {

YarnProgressQuery fnYarnProgressQuery(const YarnProgressConditions& c)
{
    const std::string from = c.from.toStdString(), to = c.to.toStdString(), lot = c.lot.toStdString();
    YarnProgressQuery q;
    std::vector<db::Value>& p = q.params;
    // The lot's receipt lines of the period by customer, style and yarn: the requirement and the
    // stock are narrowed to them before they group, so that a lot reads only its own orders and
    // boxes, not a year of every order's.
    const auto received = [&] {
        p.insert(p.end(), {lot, from, to});
        return QStringLiteral("SELECT DISTINCT M.COM_CODE, M.PO_NO, L.YARN_CODE FROM MK_YARN_IPHA L"
                              " JOIN MK_YARN_IPHA_MAIN M ON M.IPHA_NO = L.IPHA_NO AND M.IPHA_DATE = L.IPHA_DATE"
                              " WHERE L.LOT_NO = ? AND L.IPHA_DATE BETWEEN ? AND ?");
    };

    QString sql = QStringLiteral(
        "SELECT R.COM_CODE AS com_code, COALESCE(C.SNAME, '') AS com_name, '' AS yarn_code_shown, Y.YARN_NAME AS yarn_name,\r\n"
        " J.STYLE_NO AS style_no, COALESCE(R.need_kg, 0) AS need_kg, R.LOT_NO AS lot_no, COALESCE(B.CG_CODE, '') AS cg_code,\r\n"
        " COALESCE(G.CG_NAME, '') AS cg_name, COALESCE(B.BL_CODE, '') AS bl_code, COALESCE(K.BL_NAME, '') AS bl_name,\r\n"
        " COALESCE(B.box_cnt, 0) AS box_cnt, COALESCE(B.jego, 0) AS jego,\r\n"
        " CASE WHEN UPPER(R.status) = 'Y' THEN '종료' WHEN UPPER(R.status) = 'C' THEN '취소' ELSE '진행' END AS chul_gu,\r\n"
        " CASE WHEN J.IS_OVER = 'Y' THEN '완료' ELSE '진행' END AS subul_gu,\r\n"
        " R.PO_NO AS po_no, R.YARN_CODE AS yarn_code, COALESCE(R.status, '') AS status\r\n"
        "FROM (\r\n"
        // One row per received customer, style, yarn and lot and each status group of its
        // requirement (a round without a status on or before the last day is a group of its own;
        // a cancelled round requires nothing; "c" and "C" are one letter).
        " SELECT DISTINCT M.COM_CODE, M.PO_NO, L.YARN_CODE, L.LOT_NO, Q.need_kg, Q.status\r\n"
        " FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN M ON M.IPHA_NO = L.IPHA_NO AND M.IPHA_DATE = L.IPHA_DATE\r\n"
        " LEFT JOIN (\r\n"
        "  SELECT S.COM_CODE, S.PO_NO, P.YARN_CODE, UPPER(T.STATUS) AS status,\r\n"
        "   CASE WHEN UPPER(T.STATUS) = 'C' THEN 0 ELSE SUM(S.ALLOC_KG * P.YARN_CODE_RATE * 0.01) END AS need_kg\r\n"
        "  FROM (");
    sql += received();
    sql += QStringLiteral(
        ") RK\r\n"
        "  JOIN MK_WS_STYLE_SUB S ON S.PO_NO = RK.PO_NO AND S.COM_CODE = RK.COM_CODE\r\n"
        "  JOIN MK_WS_PATTERN_SUB P ON P.PO_NO = S.PO_NO AND P.COM_CODE = S.COM_CODE AND P.WS_SERL = S.WS_SERL\r\n"
        "   AND P.NAME_NO = S.NAME_NO AND P.YARN_CODE = RK.YARN_CODE\r\n"
        "  LEFT JOIN MK_WS_STYLE_STAT T ON T.PO_NO = S.PO_NO AND T.COM_CODE = S.COM_CODE AND T.WS_SERL = S.WS_SERL\r\n"
        "   AND T.STEP = S.STEP AND T.NAME_NO = S.NAME_NO AND T.STAT_DATE = (SELECT MAX(T2.STAT_DATE) FROM MK_WS_STYLE_STAT T2\r\n"
        "    WHERE T2.PO_NO = S.PO_NO AND T2.COM_CODE = S.COM_CODE AND T2.WS_SERL = S.WS_SERL AND T2.STEP = S.STEP\r\n"
        "     AND T2.NAME_NO = S.NAME_NO AND T2.STAT_DATE <= ?)\r\n"
        "  GROUP BY S.COM_CODE, S.PO_NO, P.YARN_CODE, UPPER(T.STATUS)\r\n"
        " ) Q ON Q.PO_NO = M.PO_NO AND Q.COM_CODE = M.COM_CODE AND Q.YARN_CODE = L.YARN_CODE\r\n"
        " WHERE L.LOT_NO = ? AND L.IPHA_DATE BETWEEN ? AND ?\r\n"
        ") R\r\n"
        // The lot's present stock per warehouse and block, of the received styles and yarns only.
        "LEFT JOIN (\r\n"
        " SELECT S.COM_CODE, S.PO_NO, S.YARN_CODE, S.CG_CODE, S.BL_CODE, S.LOT_NO, SUM(S.YARN_KG) AS jego, COUNT(*) AS box_cnt\r\n"
        " FROM (");
    p.emplace_back(to);
    p.insert(p.end(), {lot, from, to});
    sql += received();
    sql += QStringLiteral(
        ") SK JOIN MK_BLOCKSTATUS S ON S.COM_CODE = SK.COM_CODE AND S.PO_NO = SK.PO_NO AND S.YARN_CODE = SK.YARN_CODE\r\n"
        " WHERE S.LOT_NO = ?\r\n"
        " GROUP BY S.COM_CODE, S.PO_NO, S.YARN_CODE, S.CG_CODE, S.BL_CODE, S.LOT_NO\r\n"
        ") B ON B.COM_CODE = R.COM_CODE AND B.PO_NO = R.PO_NO AND B.YARN_CODE = R.YARN_CODE AND B.LOT_NO = R.LOT_NO\r\n"
        "LEFT JOIN MK_JSTYLE J ON J.COM_CODE = R.COM_CODE AND J.PO_NO = R.PO_NO\r\n"
        "LEFT JOIN MK_CHANGGO G ON G.CG_CODE = B.CG_CODE\r\n"
        "LEFT JOIN MK_BLOCK K ON K.CG_CODE = B.CG_CODE AND K.BL_CODE = B.BL_CODE\r\n"
        "LEFT JOIN TSL15 C ON C.CODE = R.COM_CODE\r\n"
        "LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = R.YARN_CODE\r\n"
        "WHERE ''=''");
    p.emplace_back(lot);

    data::SqlFilter f;
    const auto open = [](const QString& s) { return s.trimmed().toStdString(); };
    f.equal(QStringLiteral("R.COM_CODE"), open(c.customer));
    f.equal(QStringLiteral("Y.YARN_GRADE"), open(c.grade));
    f.equal(QStringLiteral("Y.YARN_GROUP_NAME"), open(c.group));
    f.equal(QStringLiteral("Y.MIX_RATIO"), open(c.ratio));
    f.equal(QStringLiteral("Y.THICK"), open(c.thick));
    // Buyer and division as one text: with a buyer alone only the styles without a division.
    const std::string buyerDivision = open(c.buyer) + open(c.division);
    f.add(!buyerDivision.empty(),
          QStringLiteral("R.PO_NO IN (SELECT W.PO_NO FROM MK_WORKSHEET W JOIN MK_JSTYLE WZ ON WZ.PO_NO = W.PO_NO"
                         " AND WZ.COM_CODE = W.COM_CODE WHERE COALESCE(WZ.BUY_CODE, '') + COALESCE(WZ.DIV_CODE, '') = ?)"),
          {buyerDivision});
    f.equal(QStringLiteral("Y.COLOR"), open(c.colour));
    f.equal(QStringLiteral("R.LOT_NO"), open(c.lot));
    sql += f.sql;
    p.insert(p.end(), f.params.begin(), f.params.end());

    // NULLs placed alike on both backends: a missing name or style as "", a missing requirement
    // first; the keys after the shown ones only make the order of equal rows the same each time.
    sql += QStringLiteral(
        "\r\nORDER BY COALESCE(C.SNAME, ''), COALESCE(Y.YARN_NAME, ''), COALESCE(J.STYLE_NO, ''),\r\n"
        " CASE WHEN R.need_kg IS NULL THEN 0 ELSE 1 END, R.need_kg, R.LOT_NO, COALESCE(G.CG_NAME, ''), COALESCE(K.BL_NAME, ''),\r\n"
        " COALESCE(B.box_cnt, 0), COALESCE(B.jego, 0), R.COM_CODE, R.PO_NO, R.YARN_CODE, COALESCE(R.status, ''),\r\n"
        " COALESCE(B.CG_CODE, ''), COALESCE(B.BL_CODE, '')");
    q.sql = sql;
    return q;
}

gridtools::SubtotalShape fnYarnProgressSubtotals()
{
    gridtools::SubtotalShape shape;
    gridtools::SubtotalLevel run;
    run.keys = {kYpYarnName};
    run.label = QStringLiteral("원 사 계");
    run.labelField = kYpYarnName;
    run.back = QColor(240, 240, 240);
    run.fore = QColor(80, 80, 250);
    // Centred up to the label: the cells before it are empty, so the label alone shows it.
    shape.levels = {run};
    shape.measures = {
        {.field = kYpNeed, .decimals = 2, .onceKeys = {0, kYpPo, kYpYarnCode, kYpStatus}, .onceAnywhere = true},
        {.field = kYpBoxes, .whole = true},
        {.field = kYpKg, .decimals = 2},
    };
    shape.width = kYpShown;
    return shape;
}

} // namespace queries

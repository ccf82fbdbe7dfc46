/*
 * Builds one SELECT for the knitter's notice, text and bound values side by side. The yarn lines
 * of the combination form the base; the knitter's open order, the yarn given and returned, and the
 * names are joined to it. The placeholders are positional, so the values must be added in the
 * order in which their question marks appear in the finished text, including those inside the
 * fragments taken from the orders and yarn helpers.
 */
#include "queries/yarn/requirement_logs/knitter_notice.h"

#include "orders/day_figures.h"
#include "orders/worksheets/round_store.h"
#include "yarn/day_figures.h"
#include "yarn/receipts/yarn_need.h"

namespace queries {

RequirementLogStatement fnKnitterNoticeStatement(const KnitterNoticeKey& key)
{
    RequirementLogStatement st;
    const std::string po = key.po.trimmed().toStdString(), com = key.customer.trimmed().toStdString();
    const std::string day = key.day.trimmed().toStdString(), knitter = key.knitter.trimmed().toStdString();
    const db::Value ws(std::int64_t(key.worksheet)), combo(std::int64_t(key.combination));
    bool lineOk = true;
    // An empty line leaves lineOk true and means every yarn line; text such as "2a" sets it to
    // false and ends in a condition that matches nothing.
    const bool oneLine = !key.line.trimmed().isEmpty();
    const long long line = oneLine ? key.line.trimmed().toLongLong(&lineOk) : 0;
    // Appends a piece of text together with its values, which keeps the two in step; an empty text
    // adds values for placeholders already written.
    const auto add = [&](const QString& text, std::initializer_list<db::Value> values = {}) {
        st.sql += text;
        st.params.insert(st.params.end(), values.begin(), values.end());
    };
    // Used twice in the text, for NEED_KG and inside REMAIN_KG. It is built from column names and
    // takes no bound value, so repeating it does not shift the parameters.
    const QString need = yarn::fnYarnNeedKgExpr(QStringLiteral("ISNULL(O.ORDER_KG, 0)"), QStringLiteral("P.YARN_CODE_RATE"),
                                                QStringLiteral("YL.LOSS_RATIO"));
    // The brackets matter because this is subtracted from the need: with 100 needed, 60 given and
    // 5 returned, 100 - (60 - 5) leaves 45, while without them it would be 35.
    const QString given = QStringLiteral("(ISNULL(G.OUT_KG, 0) - ISNULL(G.BACK_KG, 0))");
    // The inner joins drop the notice when the style or worksheet is absent; the left joins keep a
    // yarn line whose name, loss rate or movements are missing, with blanks or zeros. The order
    // subquery sums without grouping, so it yields exactly one row and ON 1 = 1 gives each yarn
    // line the same ORDER_KG. The allocation fragment takes the day twice before the five
    // narrowing values, which is why the day stands doubled in the list.
    add(QStringLiteral("SELECT J.COM_CODE, ISNULL(C.SNAME, '') AS SNAME, ISNULL(BU.BUY_NAME, '') AS BUY_NAME, "
                       "ISNULL(J.STYLE_NO, '') AS STYLE_NO, ISNULL(WS.WS_NAME, '') AS WS_NAME, P.WS_SERL, P.NAME_NO, "
                       "ISNULL(PT.GUBUN_NAME, '') AS GUBUN_NAME, ? AS SUB_COM, ISNULL(KN.SNAME, '') AS SUB_NAME, P.SERL, P.YARN_CODE, "
                       "ISNULL(Y.YARN_NAME, '') AS YARN_NAME, ISNULL(P.YARN_CODE_RATE, 0) AS YARN_CODE_RATE, "
                       "ISNULL(O.ORDER_KG, 0) AS ORDER_KG, ISNULL(YL.LOSS_RATIO, 0) AS LOSS_RATIO, ")
            + need + QStringLiteral(" AS NEED_KG, ISNULL(G.OUT_KG, 0) AS OUT_KG, ISNULL(G.BACK_KG, 0) AS BACK_KG, ") + need
            + QStringLiteral(" - ") + given
            + QStringLiteral(" AS REMAIN_KG, ISNULL(J.YARN_MEMO, '') AS YARN_MEMO, ? AS PRT_DATE, J.PO_NO FROM "
                             // the yarn lines, numbered in their combination by yarn code
                             "(SELECT Q.PO_NO, Q.COM_CODE, Q.WS_SERL, Q.NAME_NO, Q.YARN_CODE, Q.YARN_CODE_RATE, ROW_NUMBER() OVER ("
                             "PARTITION BY Q.PO_NO, Q.COM_CODE, Q.WS_SERL, Q.NAME_NO ORDER BY Q.YARN_CODE) AS SERL FROM MK_WS_PATTERN_SUB Q"
                             " WHERE Q.PO_NO = ? AND Q.COM_CODE = ? AND Q.WS_SERL = ? AND Q.NAME_NO = ?) P"
                             " INNER JOIN MK_JSTYLE J ON J.PO_NO = P.PO_NO AND J.COM_CODE = P.COM_CODE"
                             " INNER JOIN MK_WORKSHEET WS ON WS.PO_NO = P.PO_NO AND WS.COM_CODE = P.COM_CODE AND WS.WS_SERL = P.WS_SERL"
                             " LEFT JOIN MK_WS_PATTERN PT ON PT.PO_NO = P.PO_NO AND PT.COM_CODE = P.COM_CODE AND PT.WS_SERL = P.WS_SERL"
                             " AND PT.NAME_NO = P.NAME_NO"
                             " LEFT JOIN MK_YARN YL ON YL.PO_NO = P.PO_NO AND YL.COM_CODE = P.COM_CODE AND YL.WS_SERL = P.WS_SERL"
                             " AND YL.YARN_CODE = P.YARN_CODE"
                             " LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = P.YARN_CODE"
                             // the knitter's ordered kilograms of its open rounds as of the day
                             " LEFT JOIN (SELECT SUM(L.ALLOC_KG) AS ORDER_KG FROM (")
            + orders::fnAllocationsOnSql(QStringLiteral(" AND A.PO_NO = ? AND A.COM_CODE = ? AND A.WS_SERL = ? AND A.NAME_NO = ?"
                                                        " AND ISNULL(A.SUBCON_COM, '') = ?"))
            + QStringLiteral(") L WHERE ") + orders::fnAllocationOpen(QStringLiteral("L.STATUS")) + QStringLiteral(") O ON 1 = 1"),
        {db::Value(knitter), db::Value(day), db::Value(po), db::Value(com), ws, combo, db::Value(day), db::Value(day), db::Value(po),
         db::Value(com), ws, combo, db::Value(knitter)});
    // what the knitter was given of each yarn and gave back, up to the day
    const bool mill = knitter == orders::kMillCode;
    // The worksheet serial is compared as text here, so it is bound through wsText and not through
    // the numeric ws used above.
    const QString narrow = QStringLiteral(" AND A.PO_NO = ? AND A.COM_CODE = ? AND CAST(A.WS_SERL AS VARCHAR(10)) = ? AND A.NAME_NO = ?");
    const db::Value wsText(std::to_string(key.worksheet));
    // Grouping by yarn code leaves at most one row per yarn, so this join cannot multiply the yarn
    // lines.
    add(QStringLiteral(" LEFT JOIN (SELECT U.YARN_CODE, SUM(U.OUT_KG) AS OUT_KG, SUM(U.BACK_KG) AS BACK_KG FROM (")
        + yarn::fnKnitterYarnToDateSql(mill, narrow) + QStringLiteral(") U GROUP BY U.YARN_CODE) G ON G.YARN_CODE = P.YARN_CODE"));
    // The mill's fragment has two parts, each taking the day and the four narrowing values, ten in
    // all; the subcontractor's takes the knitter first and then one such set, six in all. These
    // must be added before the next piece of text, which brings its own placeholder.
    if (mill) {
        add({}, {db::Value(day), db::Value(po), db::Value(com), wsText, combo, db::Value(day), db::Value(po), db::Value(com), wsText, combo});
    } else {
        add({}, {db::Value(knitter), db::Value(day), db::Value(po), db::Value(com), wsText, combo});
    }
    // WHERE 1 = 1 lets the line conditions below be appended with a plain AND, or left out.
    add(QStringLiteral(" LEFT JOIN TSL15 C ON C.CODE = J.COM_CODE LEFT JOIN MK_BUYER BU ON BU.BUY_CODE = J.BUY_CODE"
                       " LEFT JOIN TSL15 KN ON KN.CODE = ? WHERE 1 = 1"),
        {db::Value(knitter)});
    if (!lineOk)
        add(QStringLiteral(" AND 1 = 0")); // a line that is no number is no line
    else if (oneLine)
        add(QStringLiteral(" AND P.SERL = ?"), {db::Value(std::int64_t(line))});
    add(QStringLiteral(" ORDER BY P.SERL"));
    return st;
}

} // namespace queries

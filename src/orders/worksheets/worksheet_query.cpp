/*
 * Answers the worksheet search: it builds one SELECT from fourteen optional arguments, then fills
 * in two kilogram columns from a second, grouped read of the allocations. The two reads are
 * matched in memory by text keys made of customer, PO number, worksheet and combination. The
 * result columns are addressed by position, so the column list and the loop at the end must change
 * together.
 */
#include "orders/worksheets/worksheet_query.h"

#include <QString>
#include <QStringList>

#include "data/sql_text.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "db/result_set.h"

namespace orders {

namespace {

// Positions 0, 8, 15 and 17 form the key and 19 and 20 receive the kilograms; a column added
// before them shifts all of these. The inner joins drop orders without a worksheet or pattern,
// while the left joins keep rows whose names are missing. The closing 1 = 1 lets every filter
// begin with AND.
const char* const kSelect = R"(SELECT J.COM_CODE, C.SNAME, J.EMP_CODE, U.EMP_KNAME, J.CUST_EMP, J.BUY_CODE, J.DIV_CODE,
       B.BUY_NAME, J.PO_NO, J.STYLE_NO, W.WS_PART, W.WS_NAME, W.TG_CODE, G.TG_NAME, W.YARN_GUBUN, W.WS_SERL,
       LTRIM(ISNULL(F.TF_NAME, '') + ' ' + ISNULL(FS.TFS_NAME, '')) AS STRUCTURE, P.NAME_NO, P.GUBUN_NAME,
       0 AS ORDER_KG, 0 AS TOTAL_KG, W.CHIM_CNT,
       CASE WHEN W.WIDTH_ETC IS NULL THEN CONVERT(VARCHAR(12), W.WIDTH)
            ELSE ISNULL(CONVERT(VARCHAR(12), W.WIDTH), '') + ' / ' + CONVERT(VARCHAR(12), W.WIDTH_ETC) END AS WIDTHS,
       CONVERT(VARCHAR(12), W.M2_WEIGHT) AS M2_WEIGHT, P.LL_STD, P.LL_F, P.LL_B, P.LL_T, P.LL_SP
  FROM MK_JSTYLE J
  JOIN MK_WORKSHEET W ON W.COM_CODE = J.COM_CODE AND W.PO_NO = J.PO_NO
  JOIN MK_WS_PATTERN P ON P.COM_CODE = W.COM_CODE AND P.PO_NO = W.PO_NO AND P.WS_SERL = W.WS_SERL
  LEFT JOIN TSL15 C ON C.CODE = J.COM_CODE
  LEFT JOIN TCFUSER U ON U.EMP_CODE = J.EMP_CODE
  LEFT JOIN MK_BUYER B ON B.BUY_CODE = J.BUY_CODE
  LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = W.TG_CODE
  LEFT JOIN MK_FORMATION F ON F.TG_CODE = W.TG_CODE AND F.TF_CODE = W.TF_CODE
  LEFT JOIN MK_TEXTILE_FORMATION FS ON FS.TG_CODE = W.TG_CODE AND FS.TF_CODE = W.TF_CODE AND FS.TFS_CODE = W.TFS_CODE
 WHERE 1 = 1)";

// The quotes are written here around the LIKE text, whereas fnSqlStr's result is put into the
// statement as it comes.
QString contains(const QString& text) { return QStringLiteral("'%") + fnSqlLikeText(text) + QStringLiteral("%'"); }

void worksheetList(db::ProcedureContext& ctx)
{
    // Numbers the arguments from 1, so arg(1) reads ctx.arg(0); blanks alone count as empty.
    const auto arg = [&](int n) { return QString::fromStdString(ctx.arg(std::size_t(n - 1))).trimmed(); };
    QString sql = QString::fromUtf8(kSelect);
    const auto equal = [&](int n, const char* column) {
        if (!arg(n).isEmpty()) sql += QStringLiteral("\n   AND %1 = %2").arg(QLatin1String(column), fnSqlStr(arg(n)));
    };
    // Style 111 gives "YYYY/MM/DD" without the time, so text comparison follows the calendar and
    // the closing day is included whole.
    const QString day = QStringLiteral("CONVERT(CHAR(10), J.INS_DATE, 111)");
    if (!arg(1).isEmpty()) sql += QStringLiteral("\n   AND ") + day + QStringLiteral(" >= ") + fnSqlStr(arg(1));
    if (!arg(2).isEmpty()) sql += QStringLiteral("\n   AND ") + day + QStringLiteral(" <= ") + fnSqlStr(arg(2));
    equal(3, "J.TEAM_CODE");
    equal(4, "J.EMP_CODE");
    equal(5, "J.COM_CODE");
    if (!arg(6).isEmpty())
        sql += QStringLiteral("\n   AND J.STYLE_NO LIKE '") + fnSqlLikeText(arg(6)) + QStringLiteral("%'");
    equal(7, "J.BUY_CODE");
    equal(8, "J.DIV_CODE");
    equal(9, "J.CUST_EMP");
    equal(10, "W.TG_CODE");
    equal(11, "W.TF_CODE");
    equal(12, "W.TFS_CODE");
    // One arg call fills all three %1 places. The two names come from left joins and may be NULL;
    // such a comparison does not match, but the other two still can.
    if (!arg(13).isEmpty())
        sql += QStringLiteral("\n   AND (W.YARN_GUBUN LIKE %1 OR F.TF_NAME LIKE %1 OR FS.TFS_NAME LIKE %1)")
                   .arg(contains(arg(13)));
    if (!arg(14).isEmpty()) sql += QStringLiteral("\n   AND P.GUBUN_NAME LIKE ") + contains(arg(14));
    sql += QStringLiteral("\n ORDER BY C.SNAME, J.STYLE_NO, J.PO_NO, W.WS_SERL, P.NAME_NO");

    // The query's own result set is handed on, its two kilogram columns written in place: a
    // year of combinations is held once, not copied into a second set (and read before the
    // allocations, so that the server's answer is not held beside them).
    db::DbSession s(ctx.connection().shared_from_this());
    if (!s.OpenResult(sql)) throw db::ProcedureError(s.ErrorText().toStdString());
    // Takes the rows out of the session, which then runs the second query.
    std::vector<db::ResultSet> sets = s.TakeResults();
    if (sets.empty()) throw db::ProcedureError("KNTQ0110: the query gave no result");
    // The kilograms come from one grouped read of the allocations, joined here: a grouped derived
    // table in the join above costs the server a scan per row.
    if (!s.OpenResult(QStringLiteral("SELECT COM_CODE, PO_NO, WS_SERL, NAME_NO, STEP, SUM(ISNULL(ALLOC_KG, 0)) "
                                     "FROM MK_WS_STYLE_SUB GROUP BY COM_CODE, PO_NO, WS_SERL, NAME_NO, STEP")))
        throw db::ProcedureError(s.ErrorText().toStdString());
    // The latest round belongs to the whole worksheet, not to one combination, and a round whose
    // allocations are all zero still counts.
    QHash<QString, int> lastStep;                     // worksheet -> its latest round
    QHash<QString, QList<std::pair<int, double>>> kg; // combination -> (round, kilograms)
    for (; !s.EOF(); s.MoveNext()) {
        // Must be built from the same three columns, in the same order, as the key in the loop
        // over the result rows.
        const QString sheet = s.GData(0) + QLatin1Char('|') + s.GData(1) + QLatin1Char('|') + s.GData(2);
        const int step = s.GData(4).toInt();
        lastStep[sheet] = qMax(lastStep.value(sheet), step);
        kg[sheet + QLatin1Char('|') + s.GData(3)].append({step, s.GData(5).toDouble()});
    }
    db::ResultSet& out = sets.front();
    for (std::size_t r = 0; r < out.rowCount(); ++r) {
        const QString sheet = out.text(r, 0) + QLatin1Char('|') + out.text(r, 8) + QLatin1Char('|') + out.text(r, 15);
        // With 120 kg in round 1 and 80 in round 2, the total is 200 and the last is 80. If
        // another combination of the worksheet has reached round 3, the last becomes 0 and the
        // total stays 200. A combination without allocations gets 0 for both.
        double last = 0, total = 0;
        for (const auto& [step, amount] : kg.value(sheet + QLatin1Char('|') + out.text(r, 17))) {
            total += amount;
            if (step == lastStep.value(sheet)) last += amount;
        }
        // Overwrites the constant zeros the SELECT put there to reserve the two columns.
        out.setReal(r, 19, last);
        out.setReal(r, 20, total);
    }
    ctx.addResult(std::move(out));
}

} // namespace

void fnRegisterWorksheetQuery(db::Registry& registry) { registry.addProcedure("KNTQ0110", worksheetList); }

} // namespace orders

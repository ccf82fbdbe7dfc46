/*
 * Builds and runs the statement that sets the kilograms a style or sample needs of each yarn
 * against those received, then turns the rows into grid lines with subtotals. fnYarnNeedQuery
 * takes its text from fnYarnNeedSql, binds the values in the order of the question marks and reads
 * the columns by position, so select list, markers and reader have to change together.
 * fnYarnNeedGrid works on rows already read and relies on the statement's ORDER BY to keep equal
 * yarn names next to each other.
 */
#include "yarn/receipts/yarn_need.h"

#include "db/db_session.h"

namespace yarn {
namespace {

// The receipt lines of the group less its supplier returns; `header` and `lines` pick the
// group's documents (header aliases R1 and T1, line aliases R and T).
QString received(const QString& headerMatch, const QString& lineMatch)
{
    // One pair of conditions serves both halves: "@H.PO_NO" becomes R1.PO_NO for receipts and
    // T1.PO_NO for returns. Each sum has its own ISNULL because a SUM over no rows is null and
    // would turn the whole difference null. As subqueries, not joins, the receipt lines cannot
    // multiply the rows under the need's SUM.
    return QStringLiteral("ISNULL((SELECT SUM(ISNULL(R.YARN_KG, 0)) FROM MK_YARN_IPHA_MAIN R1 JOIN MK_YARN_IPHA R "
                          "ON R.IPHA_NO = R1.IPHA_NO AND R.IPHA_DATE = R1.IPHA_DATE WHERE %1 AND %2), 0) - "
                          "ISNULL((SELECT SUM(ISNULL(T.YARN_KG, 0)) FROM MK_BANSONG T1 JOIN MK_BANSONG_SUB T "
                          "ON T.PAPER_NO = T1.PAPER_NO AND T.BANSONG_DATE = T1.BANSONG_DATE WHERE %3 AND %4), 0)")
        .arg(QString(headerMatch).replace(QStringLiteral("@H"), QStringLiteral("R1")),
             QString(lineMatch).replace(QStringLiteral("@L"), QStringLiteral("R")),
             QString(headerMatch).replace(QStringLiteral("@H"), QStringLiteral("T1")),
             QString(lineMatch).replace(QStringLiteral("@L"), QStringLiteral("T")));
}

// The yarn's name as the grid shows it: group and count, then the mix, the melange and the other
// remark, each left out when missing. The colour has a column of its own and stays out, so the
// colours of one yarn make one run and one subtotal (the master's stored name carries the colour).
QString yarnName(const QString& y)
{
    return QStringLiteral("%1.YARN_GROUP_NAME + %1.THICK + ISNULL('(' + %1.MIX_RATIO + ')', '') + ISNULL(' (' + %1.MILANGE + ')', '') "
                          "+ ISNULL(' ' + %1.ETC, '')")
        .arg(y);
}

} // namespace

// The arguments are pieces of SQL, not values. `kg` is pasted in without brackets, so it has to be
// a single column or a bracketed term.
QString fnYarnNeedKgExpr(const QString& kg, const QString& share, const QString& loss)
{
    // With 200 kg, a share of 60 and a loss of 5 this gives 120 + 120 * 0.05 = 126. Share and loss
    // fall back to 0, but a null `kg` leaves the result null, which SUM skips.
    return QStringLiteral("(%1 * ISNULL(%2, 0) * 0.01) + (%1 * ISNULL(%2, 0) * 0.01) * (ISNULL(%3, 0) * 0.01)").arg(kg, share, loss);
}

// Both branches return the same nine columns in the same order, so one reader serves main work and
// samples.
QString fnYarnNeedSql(bool sample, bool withReceipt)
{
    if (!sample) {
        // Without a receipt the flag is a constant and its question mark disappears, leaving only
        // the key's markers.
        const QString flag = withReceipt
            ? QStringLiteral("CASE WHEN (SELECT COUNT(*) FROM MK_YARN_IPHA S JOIN MK_YARN_IPHA_MAIN S1 ON S1.IPHA_NO = S.IPHA_NO "
                             "AND S1.IPHA_DATE = S.IPHA_DATE WHERE S.IPHA_NO = ? AND S1.PO_NO = A.PO_NO AND S1.COM_CODE = A.COM_CODE "
                             "AND S.YARN_CODE = D.YARN_CODE AND S.WS_SERL = A.WS_SERL) > 0 THEN '1' ELSE '0' END")
            : QStringLiteral("'0'");
        // The received subqueries refer to the group's PO_NO, COM_CODE, WS_SERL and YARN_CODE, so
        // these must stay in the GROUP BY. NAME_NO is not in it, so the allocations of one
        // worksheet line add up into one row per yarn.
        return QStringLiteral("SELECT ") + flag
            + QStringLiteral(" AS FLAG, ISNULL(") + yarnName(QStringLiteral("E"))
            + QStringLiteral(", '') AS YARN_NAME, ISNULL(D.YARN_CODE, '') AS YARN_CODE, "
                             "ISNULL(RTRIM(E.COLOR), '') AS COLORNAME, A.WS_SERL AS WS_SERL, ISNULL(F.WS_NAME, '') AS WS_NAME, "
                             "SUM(") + fnYarnNeedKgExpr(QStringLiteral("A.ALLOC_KG"), QStringLiteral("B.YARN_CODE_RATE"), QStringLiteral("C.LOSS_RATIO"))
            + QStringLiteral(") AS NEED_KG, ")
            + received(QStringLiteral("@H.PO_NO = A.PO_NO AND @H.COM_CODE = A.COM_CODE"),
                       QStringLiteral("@L.WS_SERL = A.WS_SERL AND @L.YARN_CODE = D.YARN_CODE"))
            + QStringLiteral(" AS SUM_KG1, '' AS BODY_GUBUN FROM MK_WS_STYLE_SUB A "
                             "LEFT JOIN MK_WS_PATTERN_SUB B ON A.PO_NO = B.PO_NO AND A.COM_CODE = B.COM_CODE "
                             "AND A.WS_SERL = B.WS_SERL AND A.NAME_NO = B.NAME_NO "
                             "LEFT JOIN MK_YARN C ON A.PO_NO = C.PO_NO AND A.COM_CODE = C.COM_CODE AND A.WS_SERL = C.WS_SERL "
                             "AND B.YARN_CODE = C.YARN_CODE "
                             "LEFT JOIN MK_SYARN D ON A.PO_NO = D.PO_NO AND A.COM_CODE = D.COM_CODE AND B.YARN_CODE = D.YARN_CODE "
                             "LEFT JOIN MK_YARN_CODE E ON E.YARN_CODE = D.YARN_CODE "
                             "LEFT JOIN MK_WORKSHEET F ON F.PO_NO = A.PO_NO AND F.COM_CODE = A.COM_CODE AND F.WS_SERL = A.WS_SERL "
                             "WHERE A.PO_NO = ? AND A.COM_CODE = ? "
                             "GROUP BY A.PO_NO, A.COM_CODE, D.YARN_CODE, ")
            + yarnName(QStringLiteral("E"))
            + QStringLiteral(", A.WS_SERL, F.WS_NAME, ISNULL(RTRIM(E.COLOR), '') ORDER BY YARN_NAME, COLORNAME, WS_SERL");
    }
    // Here S is the receipt header and C the line, while in the main work flag S is the line and
    // S1 the header.
    const QString flag = withReceipt
        ? QStringLiteral("CASE WHEN (SELECT COUNT(*) FROM MK_YARN_IPHA C JOIN MK_YARN_IPHA_MAIN S ON S.IPHA_NO = C.IPHA_NO "
                         "AND S.IPHA_DATE = C.IPHA_DATE WHERE C.IPHA_NO = ? AND S.SMP_NO = A.SMP_NO AND C.WS_SERL = B.SERL "
                         "AND C.BODY_GUBUN = B.BODY_GUBUN AND C.YARN_CODE = D.YARN_CODE) > 0 THEN '1' ELSE '0' END")
        : QStringLiteral("'0'");
    // The need formula is written out here with B.ORDER_KG, so a change in fnYarnNeedKgExpr has to
    // be repeated here for both kinds to agree.
    return QStringLiteral("SELECT ") + flag
        + QStringLiteral(" AS FLAG, ISNULL(") + yarnName(QStringLiteral("G"))
        + QStringLiteral(", '') AS YARN_NAME, ISNULL(D.YARN_CODE, '') AS YARN_CODE, "
                         "ISNULL(RTRIM(G.COLOR), '') AS COLORNAME, ISNULL(B.SERL, 0) AS WS_SERL, ISNULL(B.WS_NAME, '') AS WS_NAME, "
                         "SUM((B.ORDER_KG * ISNULL(J.YARN_CODE_RATE, 0) * 0.01) + (B.ORDER_KG * ISNULL(J.YARN_CODE_RATE, 0) * 0.01) "
                         "* (ISNULL(D.LOSS_RATIO, 0) * 0.01)) AS NEED_KG, ")
        + received(QStringLiteral("@H.SMP_NO = A.SMP_NO"),
                   QStringLiteral("@L.WS_SERL = B.SERL AND @L.BODY_GUBUN = B.BODY_GUBUN AND @L.YARN_CODE = D.YARN_CODE"))
        + QStringLiteral(" AS SUM_KG1, ISNULL(B.BODY_GUBUN, '') AS BODY_GUBUN FROM SMP_MAIN A "
                         "LEFT JOIN SMP_REQ B ON B.SMP_NO = A.SMP_NO "
                         "LEFT JOIN SMP_PATTERN_SUB J ON J.SMP_NO = A.SMP_NO AND J.SERL = B.SERL AND J.BODY_GUBUN = B.BODY_GUBUN "
                         "LEFT JOIN SMP_YARN D ON D.SMP_NO = A.SMP_NO AND D.BODY_GUBUN = B.BODY_GUBUN AND D.SERL = B.SERL "
                         "AND D.YARN_CODE = J.YARN_CODE "
                         "LEFT JOIN MK_YARN_CODE G ON G.YARN_CODE = D.YARN_CODE "
                         "WHERE A.SMP_NO = ? "
                         "GROUP BY A.SMP_NO, B.BODY_GUBUN, B.SERL, B.WS_NAME, D.YARN_CODE, ")
        + yarnName(QStringLiteral("G")) + QStringLiteral(", G.COLOR ORDER BY YARN_NAME, COLORNAME, WS_SERL");
}

bool fnYarnNeedQuery(db::DbSession& db, bool sample, const QStringList& key, const QString& iphaNo,
                     std::vector<YarnNeedRow>* rows)
{
    const bool withReceipt = !iphaNo.trimmed().isEmpty();
    std::vector<db::Value> params;
    // The flag's marker stands in the select list, ahead of those in the WHERE, so the receipt
    // number is bound before the key.
    if (withReceipt) params.emplace_back(iphaNo.trimmed().toStdString());
    for (const QString& k : key) params.emplace_back(k.toStdString());
    if (!db.OpenResult(fnYarnNeedSql(sample, withReceipt), params)) return false;
    // Emptied only once the statement has opened, so a failed query leaves the caller's earlier
    // rows as they were.
    rows->clear();
    for (; !db.EOF(); db.MoveNext()) {
        YarnNeedRow r;
        r.flag = db.GData(0);
        r.yarnName = db.GData(1);
        r.yarnCode = db.GData(2);
        r.colorName = db.GData(3);
        r.wsSerl = db.GData(4);
        r.wsName = db.GData(5);
        // An empty text and a real zero both convert to 0, so this mark is what tells them apart.
        r.needEmpty = db.GData(6).trimmed().isEmpty();
        r.needKg = db.GData(6).toDouble();
        r.receivedKg = db.GData(7).toDouble();
        r.bodyGubun = db.GData(8);
        rows->push_back(r);
    }
    db.MClose();
    return true;
}

// Needs of 10 and 5 for one name, then 7 for another, give five rows: 10, 5, subtotal 15, 7,
// subtotal 7. No rows in gives no rows out.
std::vector<YarnNeedRow> fnYarnNeedGrid(const std::vector<YarnNeedRow>& rows)
{
    std::vector<YarnNeedRow> grid;
    YarnNeedRow sum;
    sum.subtotal = true;
    for (size_t i = 0; i < rows.size(); ++i) {
        grid.push_back(rows[i]);
        sum.needKg += rows[i].needKg;
        sum.receivedKg += rows[i].receivedKg;
        // The end of the list is tested first, so the last run is closed without reading past the
        // final row.
        if (i + 1 == rows.size() || rows[i + 1].yarnName != rows[i].yarnName) {
            grid.push_back(sum);
            // Only the kilograms restart; the subtotal mark stays set for the next run.
            sum.needKg = sum.receivedKg = 0;
        }
    }
    return grid;
}

} // namespace yarn

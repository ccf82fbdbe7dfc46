#include "scm/reconciliation/scm_reconcile.h"

#include "data/dates.h"
#include "data/money.h"
#include "db/db_session.h"
#include "scm/scm_gateway.h"

namespace scm {

namespace {

db::Value v(const QString& text) { return text.trimmed().toStdString(); }

QString jdateOf(const QString& date) { return date.mid(0, 4) + '-' + date.mid(5, 2) + '-' + date.mid(8, 2); }

// The customer's styles that carry an order number of the subsidiary (no samples), one row per
// order number: what a subsidiary row is listed under when no mill row meets it.
QString stylesOfOrders(const ReconConditions& c, std::vector<db::Value>* values)
{
    QString sql = QStringLiteral(" (SELECT COM_CODE, PONO, MIN(PO_NO) AS PO_NO, MIN(STYLE_NO) AS STYLE_NO FROM MK_JSTYLE\r\n"
                                 "  WHERE COM_CODE = ? AND STYLE_NO NOT LIKE '샘플%' AND ISNULL(PONO, '') <> ''\r\n");
    values->push_back(v(c.customer));
    if (!c.po.trimmed().isEmpty()) {
        sql += QStringLiteral("  AND PO_NO = ?\r\n");
        values->push_back(v(c.po));
    }
    return sql + QStringLiteral("  GROUP BY COM_CODE, PONO) Z\r\n");
}

QString onePo(const ReconConditions& c, std::vector<db::Value>* values)
{
    if (c.po.trimmed().isEmpty()) return {};
    values->push_back(v(c.po));
    return QStringLiteral("   AND A.PO_NO = ?\r\n");
}

ReconStatement yarnStatement(const ReconConditions& c)
{
    ReconStatement s;
    const QString date = c.date.trimmed();
    s.values = {v(date), v(c.customer), v(date), v(c.customer)};
    // A mill yarn without the subsidiary's code keeps its own row; mapped ones meet per key.
    QString sql = QStringLiteral(
        " SELECT ISNULL(A.COM_CODE, B.COM_CODE) AS COM_CODE, D.SNAME\r\n"
        " , ISNULL(A.STYLE_NO, B.STYLE_NO) AS STYLE_NO, ISNULL(A.YARN_CODE, ISNULL(B.YARN_CODE, '')) AS YARN_CODE\r\n"
        " , ISNULL(A.YARN_NAME, ISNULL(B.YARN_NAME, '')) AS YARN_NAME\r\n"
        " , ISNULL(A.LOT_NO, ISNULL(B.LOTNO, '')) AS LOT_NO, ISNULL(A.BRAND, ISNULL(B.BRAND, '')) AS BRAND\r\n"
        " , ISNULL(B.KG, 0) AS SCM_KG\r\n"
        " , ISNULL(A.YARN_KG, 0) AS YARN_KG\r\n"
        " , ISNULL(A.YARN_KG, 0) - ISNULL(B.KG, 0) AS CHAI_KG\r\n"
        " FROM (\r\n"
        "  SELECT A.COM_CODE, A.PO_NO, Z.PONO, C.VINA_CODE, C.VINA_COLOR, A.LOT_NO, A.BRAND\r\n"
        "   , MIN(Z.STYLE_NO) AS STYLE_NO, MIN(A.YARN_CODE) AS YARN_CODE, MIN(F.YARN_NAME) AS YARN_NAME, SUM(A.YARN_KG) AS YARN_KG\r\n"
        "  FROM (\r\n"
        "   SELECT A.COM_CODE, A.PO_NO, B.YARN_CODE, ISNULL(B.LOT_NO, '') AS LOT_NO, ISNULL(B.BRAND, '') AS BRAND, B.YARN_KG\r\n"
        "   FROM MK_YARN_IPHA_MAIN A\r\n"
        "   INNER JOIN MK_YARN_IPHA B ON A.IPHA_NO = B.IPHA_NO AND A.IPHA_DATE = B.IPHA_DATE\r\n"
        "   WHERE A.IPHA_DATE = ? AND A.COM_CODE = ?\r\n"
        "   UNION ALL\r\n"
        "   SELECT A.COM_CODE, A.PO_NO, B.YARN_CODE, ISNULL(B.LOT_NO, ''), ISNULL(B.BRAND, ''), B.YARN_KG * -1\r\n"
        "   FROM MK_BANSONG A\r\n"
        "   INNER JOIN MK_BANSONG_SUB B ON A.PAPER_NO = B.PAPER_NO AND A.BANSONG_DATE = B.BANSONG_DATE\r\n"
        "   WHERE A.BANSONG_DATE = ? AND A.COM_CODE = ?\r\n"
        "  ) A\r\n"
        "  INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE\r\n"
        "  LEFT OUTER JOIN MK_SYARN C ON A.PO_NO = C.PO_NO AND A.COM_CODE = C.COM_CODE AND A.YARN_CODE = C.YARN_CODE\r\n"
        "  INNER JOIN MK_YARN_CODE F ON A.YARN_CODE = F.YARN_CODE\r\n"
        "  WHERE Z.STYLE_NO NOT LIKE '샘플%'\r\n");
    sql += onePo(c, &s.values);
    sql += QStringLiteral(
        "  GROUP BY A.COM_CODE, A.PO_NO, Z.PONO, C.VINA_CODE, C.VINA_COLOR, A.LOT_NO, A.BRAND\r\n"
        "   , CASE WHEN ISNULL(Z.PONO, '') <> '' AND ISNULL(C.VINA_CODE, '') <> '' AND ISNULL(C.VINA_COLOR, '') <> '' THEN '' ELSE A.YARN_CODE END\r\n"
        " ) A\r\n"
        " FULL OUTER JOIN (\r\n"
        "  SELECT Z.COM_CODE, Z.STYLE_NO, B.PONO, B.YCODE, B.COLOR, B.BRAND, B.LOTNO, B.KG\r\n"
        "   , (SELECT MIN(C.YARN_CODE) FROM MK_SYARN C WHERE C.PO_NO = Z.PO_NO AND C.COM_CODE = Z.COM_CODE\r\n"
        "      AND C.VINA_CODE = B.YCODE AND C.VINA_COLOR = B.COLOR) AS YARN_CODE\r\n"
        "   , (SELECT MIN(F.YARN_NAME) FROM MK_SYARN C INNER JOIN MK_YARN_CODE F ON F.YARN_CODE = C.YARN_CODE\r\n"
        "      WHERE C.PO_NO = Z.PO_NO AND C.COM_CODE = Z.COM_CODE AND C.VINA_CODE = B.YCODE AND C.VINA_COLOR = B.COLOR) AS YARN_NAME\r\n"
        "  FROM (\r\n");
    sql += fnScmDaySideSql(ScmDaySide::Yarn);
    s.values.push_back(v(jdateOf(date)));
    sql += QStringLiteral("\r\n  ) B\r\n  INNER JOIN");
    sql += stylesOfOrders(c, &s.values);
    sql += QStringLiteral(
        "  ON Z.PONO = B.PONO\r\n"
        " ) B\r\n"
        " ON A.PONO = B.PONO AND A.VINA_CODE = B.YCODE AND A.VINA_COLOR = B.COLOR AND A.LOT_NO = B.LOTNO AND A.BRAND = B.BRAND\r\n"
        " LEFT OUTER JOIN TSL15 D ON D.CODE = ISNULL(A.COM_CODE, B.COM_CODE)\r\n"
        " ORDER BY STYLE_NO, YARN_NAME, LOT_NO, BRAND, YARN_CODE, SCM_KG, YARN_KG");
    s.sql = sql;
    return s;
}

// Production and shipment share their shape: the mill's side per worksheet and combination,
// summed to order, fabric number, colour and lot (and ship-to), against the subsidiary's.
ReconStatement fabricStatement(const ReconConditions& c, bool shipment)
{
    ReconStatement s;
    const QString date = c.date.trimmed();
    s.values = {v(date), v(c.customer)};
    const QString mapped = QStringLiteral("ISNULL(Z.PONO, '') <> '' AND ISNULL(Y.FABNO, '') <> '' AND ISNULL(X.VINA_COLOR, '') <> ''");
    QString sql;
    if (shipment)
        sql = QStringLiteral(
            " SELECT ISNULL(A.COM_CODE, B.COM_CODE) AS COM_CODE, D.SNAME AS COM_NAME\r\n"
            " , ISNULL(A.STYLE_NO, B.STYLE_NO) AS STYLE_NO, ISNULL(A.WS_NAME, B.WS_NAME) AS WS_NAME, ISNULL(A.NAME_NO, B.NAME_NO) AS NAME_NO\r\n"
            " , ISNULL(A.GUBUN_NAME, B.GUBUN_NAME) AS GUBUN_NAME, ISNULL(A.LOT_NO, ISNULL(B.LOTNO, '')) AS LOT_NO\r\n"
            " , ISNULL(A.CHULHA_COM, B.CODE) AS CHULHA_COM, F.SNAME AS CHULHA_NAME\r\n"
            " , ISNULL(B.WGT, 0) AS WGT\r\n"
            " , ISNULL(A.TOT_KG, 0) AS TOT_KG\r\n"
            " , ISNULL(B.WGT, 0) - ISNULL(A.TOT_KG, 0) AS CHAI_KG\r\n"
            " FROM (\r\n"
            "  SELECT A.COM_CODE, A.PO_NO, Z.PONO, Y.FABNO, X.VINA_COLOR, A.LOT_NO, A.CHULHA_COM\r\n"
            "   , MIN(Z.STYLE_NO) AS STYLE_NO, MIN(Y.WS_NAME) AS WS_NAME, MIN(A.NAME_NO) AS NAME_NO, MIN(X.GUBUN_NAME) AS GUBUN_NAME\r\n"
            "   , SUM(A.TOT_KG) AS TOT_KG\r\n"
            "  FROM (\r\n"
            "   SELECT COM_CODE, PO_NO, WS_SERL, NAME_NO, ISNULL(LOT_NO, '') AS LOT_NO, CHULHA_COM, SUM(ISNULL(TOT_KG, 0)) AS TOT_KG\r\n"
            "   FROM MK_CHULHA_LOT\r\n"
            "   WHERE CHULHA_DATE = ? AND COM_CODE = ?\r\n"
            "   GROUP BY COM_CODE, PO_NO, WS_SERL, NAME_NO, ISNULL(LOT_NO, ''), CHULHA_COM\r\n"
            "  ) A\r\n");
    else
        sql = QStringLiteral(
            " SELECT ISNULL(A.COM_CODE, B.COM_CODE) AS COM_CODE, D.SNAME, ISNULL(A.STYLE_NO, B.STYLE_NO) AS STYLE_NO\r\n"
            " , ISNULL(A.WS_NAME, B.WS_NAME) AS WS_NAME, ISNULL(A.GUBUN_NAME, B.GUBUN_NAME) AS GUBUN_NAME\r\n"
            " , ISNULL(A.LOT_NO, ISNULL(B.LOTNO, '')) AS LOT_NO\r\n"
            " , ISNULL(B.WGT, 0) AS WGT, ISNULL(A.MAKE_KG, 0) AS MAKE_KG, ISNULL(A.MAKE_KG, 0) - ISNULL(B.WGT, 0) AS CHAI_KG\r\n"
            " FROM (\r\n"
            "  SELECT A.COM_CODE, A.PO_NO, Z.PONO, Y.FABNO, X.VINA_COLOR, A.LOT_NO\r\n"
            "   , MIN(Z.STYLE_NO) AS STYLE_NO, MIN(Y.WS_NAME) AS WS_NAME, MIN(X.GUBUN_NAME) AS GUBUN_NAME, SUM(A.MAKE_KG) AS MAKE_KG\r\n"
            "  FROM (\r\n"
            "   SELECT COM_CODE, PO_NO, WS_SERL, NAME_NO, ISNULL(LOT_NO, '') AS LOT_NO, SUM(WEIGHT) AS MAKE_KG\r\n"
            "   FROM MAKE_VIEW_NAME_NO_KG_LOT\r\n"
            "   WHERE JOB_DATE = ? AND COM_CODE = ?\r\n"
            "   GROUP BY COM_CODE, PO_NO, WS_SERL, NAME_NO, ISNULL(LOT_NO, '')\r\n"
            "  ) A\r\n");
    sql += QStringLiteral(
        "  INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE\r\n"
        "  LEFT OUTER JOIN MK_WORKSHEET Y ON A.PO_NO = Y.PO_NO AND A.COM_CODE = Y.COM_CODE AND A.WS_SERL = Y.WS_SERL\r\n"
        "  LEFT OUTER JOIN MK_WS_PATTERN X ON A.PO_NO = X.PO_NO AND A.COM_CODE = X.COM_CODE AND A.WS_SERL = X.WS_SERL\r\n"
        "   AND A.NAME_NO = X.NAME_NO\r\n"
        "  WHERE Z.STYLE_NO NOT LIKE '샘플%'\r\n");
    sql += onePo(c, &s.values);
    sql += QStringLiteral("  GROUP BY A.COM_CODE, A.PO_NO, Z.PONO, Y.FABNO, X.VINA_COLOR, A.LOT_NO");
    if (shipment) sql += QStringLiteral(", A.CHULHA_COM");
    // A worksheet or combination without the subsidiary's codes keeps its own row.
    sql += QStringLiteral("\r\n   , CASE WHEN %1 THEN 0 ELSE A.WS_SERL END, CASE WHEN %1 THEN 0 ELSE A.NAME_NO END\r\n ) A\r\n").arg(mapped);
    // The names of a subsidiary row that meets no mill row, from the style's own codes.
    const QString names = QStringLiteral(
        "   , (SELECT MIN(Y.WS_NAME) FROM MK_WORKSHEET Y WHERE Y.PO_NO = Z.PO_NO AND Y.COM_CODE = Z.COM_CODE AND Y.FABNO = B.FABNO) AS WS_NAME\r\n"
        "   , (SELECT MIN(X.GUBUN_NAME) FROM MK_WORKSHEET Y INNER JOIN MK_WS_PATTERN X ON X.PO_NO = Y.PO_NO AND X.COM_CODE = Y.COM_CODE\r\n"
        "      AND X.WS_SERL = Y.WS_SERL WHERE Y.PO_NO = Z.PO_NO AND Y.COM_CODE = Z.COM_CODE AND Y.FABNO = B.FABNO\r\n"
        "      AND X.VINA_COLOR = B.COLOR) AS GUBUN_NAME\r\n");
    sql += QStringLiteral(" FULL OUTER JOIN (\r\n  SELECT Z.COM_CODE, Z.STYLE_NO, B.PONO, B.FABNO, B.COLOR, B.LOTNO, B.WGT\r\n") + names;
    if (shipment)
        sql += QStringLiteral(
            "   , (SELECT MIN(X.NAME_NO) FROM MK_WORKSHEET Y INNER JOIN MK_WS_PATTERN X ON X.PO_NO = Y.PO_NO AND X.COM_CODE = Y.COM_CODE\r\n"
            "      AND X.WS_SERL = Y.WS_SERL WHERE Y.PO_NO = Z.PO_NO AND Y.COM_CODE = Z.COM_CODE AND Y.FABNO = B.FABNO\r\n"
            "      AND X.VINA_COLOR = B.COLOR) AS NAME_NO\r\n"
            "   , (SELECT MIN(E.CODE) FROM TSL15 E WHERE E.VINA_CODE = B.OGCODE) AS CODE\r\n");
    sql += QStringLiteral("  FROM (\r\n");
    sql += fnScmDaySideSql(shipment ? ScmDaySide::Shipment : ScmDaySide::Production);
    s.values.push_back(v(jdateOf(date)));
    sql += QStringLiteral("\r\n  ) B\r\n  INNER JOIN");
    sql += stylesOfOrders(c, &s.values);
    sql += QStringLiteral("  ON Z.PONO = B.PONO\r\n ) B\r\n ON A.PONO = B.PONO AND A.FABNO = B.FABNO AND A.VINA_COLOR = B.COLOR AND A.LOT_NO = B.LOTNO");
    if (shipment) sql += QStringLiteral(" AND A.CHULHA_COM = B.CODE");
    sql += QStringLiteral("\r\n LEFT OUTER JOIN TSL15 D ON D.CODE = ISNULL(A.COM_CODE, B.COM_CODE)\r\n");
    if (shipment)
        sql += QStringLiteral(" LEFT OUTER JOIN TSL15 F ON F.CODE = ISNULL(A.CHULHA_COM, B.CODE)\r\n"
                              " ORDER BY STYLE_NO, WS_NAME, GUBUN_NAME, LOT_NO, CHULHA_COM, WGT, TOT_KG");
    else
        sql += QStringLiteral(" ORDER BY COM_CODE, STYLE_NO, WS_NAME, GUBUN_NAME, LOT_NO, WGT, MAKE_KG");
    s.sql = sql;
    return s;
}

} // namespace

ReconStatement fnReconStatement(int tab, const ReconConditions& c)
{
    switch (tab) {
    case kReconYarn: return yarnStatement(c);
    case kReconProduction: return fabricStatement(c, false);
    case kReconShipment: return fabricStatement(c, true);
    }
    return {};
}

int fnReconColumnCount(int tab) { return tab == kReconYarn ? 10 : tab == kReconProduction ? 9 : 12; }

const std::vector<int>& fnReconMergeColumns(int tab)
{
    static const std::vector<int> columns[kReconTabs] = {{1, 2, 3, 4, 5, 6, 7}, {1, 2}, {1, 2, 3, 4, 6, 7, 9}};
    return columns[tab];
}

const std::vector<int>& fnReconWeightColumns(int tab)
{
    static const std::vector<int> columns[kReconTabs] = {{8, 9, 10}, {7, 8, 9}, {10, 11, 12}};
    return columns[tab];
}

bool fnReconRead(db::DbSession& db, int tab, const ReconConditions& c, std::vector<QStringList>* rows, QString* error)
{
    rows->clear();
    const ReconStatement s = fnReconStatement(tab, c);
    if (!db.OpenResult(s.sql, s.values)) {
        if (error) *error = db.ErrorText();
        return false;
    }
    const std::vector<int>& weights = fnReconWeightColumns(tab);
    const int columns = fnReconColumnCount(tab);
    for (; !db.EOF(); db.MoveNext()) {
        QStringList row;
        for (int i = 0; i < columns; ++i) {
            QString text = db.GData(i).trimmed();
            if (std::find(weights.begin(), weights.end(), i + 1) != weights.end()) {
                const std::optional<data::Decimal> kg = data::Decimal::parse(text.isEmpty() ? QStringLiteral("0") : text);
                text = kg ? kg->text(2) : text;
            }
            row << text;
        }
        rows->push_back(row);
    }
    db.MClose();
    return true;
}

std::vector<ReconSpan> fnReconMerges(const std::vector<QStringList>& rows, const std::vector<int>& mergeColumns)
{
    std::vector<ReconSpan> spans;
    const int m = int(mergeColumns.size());
    std::vector<int> counter(m, 0);
    const auto cell = [&](int row, int k) { return rows[row].value(mergeColumns[k] - 1); };
    const int n = int(rows.size());
    for (int i = 2; i <= n; ++i) {
        int k = 0;
        while (k < m && cell(i - 1, k) == cell(i - 2, k)) ++counter[k++];
        // The first differing column ends its run and the runs of every column after it.
        for (int j = k; j < m; ++j)
            if (counter[j] > 0) {
                spans.push_back({mergeColumns[j], i - counter[j] - 1, counter[j] + 1});
                counter[j] = 0;
            }
    }
    for (int j = 0; j < m; ++j)
        if (counter[j] > 0) spans.push_back({mergeColumns[j], n - counter[j], counter[j] + 1});
    return spans;
}

ReconTotals fnReconTotals(const std::vector<QStringList>& rows, int tab)
{
    const std::vector<int>& weights = fnReconWeightColumns(tab);
    data::Decimal sums[3];
    for (const QStringList& row : rows)
        for (int k = 0; k < 3; ++k) {
            const std::optional<data::Decimal> kg = data::Decimal::parse(row.value(weights[k] - 1));
            if (kg) sums[k] += kg->rounded(2);
        }
    return {sums[0].text(2), sums[1].text(2), sums[2].text(2)};
}

ReconRefusal fnReconRefusal(const ReconConditions& c)
{
    if (!data::fnIsStrictDate(c.date.trimmed()))
        return {QStringLiteral("조회일자 입력이 잘못되었습니다.     "), QStringLiteral("조회일자 누락")};
    if (c.customer.trimmed() != QLatin1String(kReconCustomer))
        return {QStringLiteral("거래처 입력이 잘못되었습니다.     "), QStringLiteral("거래처누락")};
    return {};
}

} // namespace scm

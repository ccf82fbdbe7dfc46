/*
 * Compares one day of a customer's yarn, production or shipment weights in the mill's tables with
 * the subsidiary's, giving a row per match key plus the rows only one side has. Two paths lead to
 * the same row layout: fnReconRead runs one full outer join in the database, while
 * fnReconReadApart reads both sides over separate connections and joins, names and sorts them
 * here. Both use the same mill-side SQL and style list, but the client path reads columns by
 * position, so a change to a statement's columns, key, sign or order has to be made there too.
 * Merging and totalling work on the finished text rows. SQL text and its values are built side by
 * side because values bind by position.
 */
#include "scm/reconciliation/scm_reconcile.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "data/dates.h"
#include "data/money.h"
#include "db/db_session.h"
#include "db/value.h"
#include "scm/scm_gateway.h"

namespace scm {

namespace {

// Cuts by position, so the text must already be trimmed; whatever separators stand at positions 4
// and 7 become dashes: "2024/03/05" gives "2024-03-05". The mill's statements take the date as
// entered, only the subsidiary's side takes this form.
QString jdateOf(const QString& date) { return date.mid(0, 4) + '-' + date.mid(5, 2) + '-' + date.mid(8, 2); }

// A weight the database summed: its text, or where a binary floating-point sum left noise beyond
// any decimal column (628.8 - 628.8000000000001 reads "-0.000000000000113686837721616") the
// number that text is, to nine decimals. Empty is 0; nullopt for what is no number.
std::optional<data::Decimal> weightOf(const QString& text)
{
    if (text.trimmed().isEmpty()) return data::Decimal();
    // The exact parse goes first, so an ordinary decimal never passes through a double.
    if (std::optional<data::Decimal> kg = data::Decimal::parse(text)) return kg;
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    // Fixed notation keeps an exponent out of the text handed back to the decimal parser; a
    // remainder such as -0.000000000000113 is cut to nine zeros after the point.
    return data::Decimal::parse(QString::number(d, 'f', 9));
}

// The customer's styles that carry an order number of the subsidiary (no samples), one row per
// order number: what a subsidiary row is listed under when no mill row meets it.
QString stylesOfOrdersSql(const ReconConditions& c, std::vector<db::Value>* values)
{
    // Grouping to one row per PONO matters: with two rows for an order number, each subsidiary row
    // of that order would be joined twice and its kilograms doubled.
    QString sql = QStringLiteral("SELECT COM_CODE, PONO, MIN(PO_NO) AS PO_NO, MIN(STYLE_NO) AS STYLE_NO FROM MK_JSTYLE\r\n"
                                 "  WHERE COM_CODE = ? AND STYLE_NO NOT LIKE '샘플%' AND ISNULL(PONO, '') <> ''\r\n");
    // Values are appended in the order of the question marks, customer first and then the optional
    // order, after whatever the caller has already pushed.
    values->push_back(db::trimmedValue(c.customer));
    if (!c.po.trimmed().isEmpty()) {
        sql += QStringLiteral("  AND PO_NO = ?\r\n");
        values->push_back(db::trimmedValue(c.po));
    }
    return sql + QStringLiteral("  GROUP BY COM_CODE, PONO");
}

// The same list wrapped as derived table Z, for use straight after an INNER JOIN; the ON clause
// that follows has to refer to it by that alias.
QString stylesOfOrders(const ReconConditions& c, std::vector<db::Value>* values)
{
    return QStringLiteral(" (") + stylesOfOrdersSql(c, values) + QStringLiteral(") Z\r\n");
}

// Adds text and value together or neither, so marks and values stay equal in number. The condition
// names alias A, which both mill-side statements give to their table of the day's documents.
QString onePo(const ReconConditions& c, std::vector<db::Value>* values)
{
    if (c.po.trimmed().isEmpty()) return {};
    values->push_back(db::trimmedValue(c.po));
    return QStringLiteral("   AND A.PO_NO = ?\r\n");
}

// The mill's side of the yarn tab, summed to the match key: COM_CODE, PO_NO, PONO, VINA_CODE,
// VINA_COLOR, LOT_NO, BRAND, STYLE_NO, YARN_CODE, YARN_NAME, YARN_KG.
QString yarnMillSql(const ReconConditions& c, std::vector<db::Value>* values)
{
    // The value list is replaced here, not extended, so this side must be built before a caller
    // pushes values of its own. Its four values serve the two halves of the union, date then
    // customer in each. Returns enter with a negative sign: 500 kg received and 20 kg returned
    // under one key sum to 480. UNION ALL is needed because UNION would fold two identical
    // receipts into one.
    const QString date = c.date.trimmed();
    *values = {db::trimmedValue(date), db::trimmedValue(c.customer), db::trimmedValue(date), db::trimmedValue(c.customer)};
    // A mill yarn without the subsidiary's code keeps its own row; mapped ones meet per key.
    QString sql = QStringLiteral(
        "  SELECT A.COM_CODE, A.PO_NO, Z.PONO, C.VINA_CODE, C.VINA_COLOR, A.LOT_NO, A.BRAND\r\n"
        "   , MIN(Z.STYLE_NO) AS STYLE_NO, MIN(A.YARN_CODE) AS YARN_CODE, MIN(F.YARN_NAME) AS YARN_NAME, SUM(A.YARN_KG) AS YARN_KG\r\n"
        "  FROM (\r\n"
        "   SELECT A.COM_CODE, A.PO_NO, B.YARN_CODE, ISNULL(B.LOT_NO, '') COLLATE Korean_Wansung_CI_AS AS LOT_NO, ISNULL(B.BRAND, '') COLLATE Korean_Wansung_CI_AS AS BRAND, B.YARN_KG\r\n"
        "   FROM MK_YARN_IPHA_MAIN A\r\n"
        "   INNER JOIN MK_YARN_IPHA B ON A.IPHA_NO = B.IPHA_NO AND A.IPHA_DATE = B.IPHA_DATE\r\n"
        "   WHERE A.IPHA_DATE = ? AND A.COM_CODE = ?\r\n"
        "   UNION ALL\r\n"
        "   SELECT A.COM_CODE, A.PO_NO, B.YARN_CODE, ISNULL(B.LOT_NO, '') COLLATE Korean_Wansung_CI_AS, ISNULL(B.BRAND, '') COLLATE Korean_Wansung_CI_AS, B.YARN_KG * -1\r\n"
        "   FROM MK_BANSONG A\r\n"
        "   INNER JOIN MK_BANSONG_SUB B ON A.PAPER_NO = B.PAPER_NO AND A.BANSONG_DATE = B.BANSONG_DATE\r\n"
        "   WHERE A.BANSONG_DATE = ? AND A.COM_CODE = ?\r\n"
        "  ) A\r\n"
        "  INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE\r\n"
        "  LEFT OUTER JOIN MK_SYARN C ON A.PO_NO = C.PO_NO AND A.COM_CODE = C.COM_CODE AND A.YARN_CODE = C.YARN_CODE\r\n"
        "  INNER JOIN MK_YARN_CODE F ON A.YARN_CODE = F.YARN_CODE\r\n"
        "  WHERE Z.STYLE_NO NOT LIKE '샘플%'\r\n");
    // This mark stands after the four in the union, which is why its value is pushed after them.
    sql += onePo(c, values);
    // The CASE gives every fully mapped yarn the same empty group value, so two mill yarns of 100
    // and 50 kg with the same subsidiary code, colour, lot and brand become one row of 150. Left
    // as two rows, both would meet the same subsidiary row and its weight would be listed twice.
    // Unmapped yarns are still split by YARN_CODE.
    return sql + QStringLiteral(
        "  GROUP BY A.COM_CODE, A.PO_NO, Z.PONO, C.VINA_CODE, C.VINA_COLOR, A.LOT_NO, A.BRAND\r\n"
        "   , CASE WHEN ISNULL(Z.PONO, '') <> '' AND ISNULL(C.VINA_CODE, '') <> '' AND ISNULL(C.VINA_COLOR, '') <> '' THEN '' ELSE A.YARN_CODE END\r\n");
}

// The texts the rows are ordered by carry the case-blind collation their columns have: an
// ISNULL of two columns would otherwise order by code on SQLite and case-blind on a server.
ReconStatement yarnStatement(const ReconConditions& c)
{
    ReconStatement s;
    const QString date = c.date.trimmed();
    // Each text comes from the mill's row if there is one, otherwise from the subsidiary's, and a
    // missing side weighs 0. The difference is mill minus subsidiary: 120 kg at the mill with no
    // subsidiary row reads 0, 120, 120.
    QString sql = QStringLiteral(
        " SELECT ISNULL(A.COM_CODE, B.COM_CODE) AS COM_CODE, D.SNAME\r\n"
        " , ISNULL(A.STYLE_NO, B.STYLE_NO) COLLATE Korean_Wansung_CI_AS AS STYLE_NO, ISNULL(A.YARN_CODE, ISNULL(B.YARN_CODE, '')) COLLATE Korean_Wansung_CI_AS AS YARN_CODE\r\n"
        " , ISNULL(A.YARN_NAME, ISNULL(B.YARN_NAME, '')) COLLATE Korean_Wansung_CI_AS AS YARN_NAME\r\n"
        " , ISNULL(A.LOT_NO, ISNULL(B.LOTNO, '')) COLLATE Korean_Wansung_CI_AS AS LOT_NO, ISNULL(A.BRAND, ISNULL(B.BRAND, '')) COLLATE Korean_Wansung_CI_AS AS BRAND\r\n"
        " , ISNULL(B.KG, 0) AS SCM_KG\r\n"
        " , ISNULL(A.YARN_KG, 0) AS YARN_KG\r\n"
        " , ISNULL(A.YARN_KG, 0) - ISNULL(B.KG, 0) AS CHAI_KG\r\n"
        " FROM (\r\n");
    sql += yarnMillSql(c, &s.values);
    // The two sub-selects name a subsidiary row through the style's own yarn mapping. They are
    // scalar MINs rather than joins, so several yarns with one code and colour cannot multiply the
    // row.
    sql += QStringLiteral(
        " ) A\r\n"
        " FULL OUTER JOIN (\r\n"
        "  SELECT Z.COM_CODE, Z.STYLE_NO, B.PONO, B.YCODE, B.COLOR, B.BRAND, B.LOTNO, B.KG\r\n"
        "   , (SELECT MIN(C.YARN_CODE) FROM MK_SYARN C WHERE C.PO_NO = Z.PO_NO AND C.COM_CODE = Z.COM_CODE\r\n"
        "      AND C.VINA_CODE = B.YCODE AND C.VINA_COLOR = B.COLOR) AS YARN_CODE\r\n"
        "   , (SELECT MIN(F.YARN_NAME) FROM MK_SYARN C INNER JOIN MK_YARN_CODE F ON F.YARN_CODE = C.YARN_CODE\r\n"
        "      WHERE C.PO_NO = Z.PO_NO AND C.COM_CODE = Z.COM_CODE AND C.VINA_CODE = B.YCODE AND C.VINA_COLOR = B.COLOR) AS YARN_NAME\r\n"
        "  FROM (\r\n");
    sql += fnScmDaySideSql(ScmDaySide::Yarn);
    // Pushed between the mill's values and the style list's, because the day's SQL stands between
    // them in the text.
    s.values.push_back(db::trimmedValue(jdateOf(date)));
    sql += QStringLiteral("\r\n  ) B\r\n  INNER JOIN");
    sql += stylesOfOrders(c, &s.values);
    // NULL equals nothing, so a mill row without VINA_CODE or VINA_COLOR stays unmatched and is
    // listed with 0 on the subsidiary's side. The inner join on PONO drops subsidiary rows whose
    // order belongs to none of the customer's styles. fnReconReadApart repeats this key and this
    // ORDER BY by column position.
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
// The mill's side of the production or shipment tab, summed to the match key: COM_CODE, PO_NO,
// PONO, FABNO, VINA_COLOR, LOT_NO, (CHULHA_COM,) STYLE_NO, WS_NAME, (NAME_NO,) GUBUN_NAME, the kilograms.
QString fabricMillSql(const ReconConditions& c, bool shipment, std::vector<db::Value>* values)
{
    // As in yarnMillSql, the list is replaced rather than extended, so this must run before other
    // values are pushed.
    const QString date = c.date.trimmed();
    *values = {db::trimmedValue(date), db::trimmedValue(c.customer)};
    // Goes into both CASE expressions of the GROUP BY below; a row counts as mapped only when
    // order, fabric number and colour are all filled.
    const QString mapped = QStringLiteral("ISNULL(Z.PONO, '') <> '' AND ISNULL(Y.FABNO, '') <> '' AND ISNULL(X.VINA_COLOR, '') <> ''");
    QString sql;
    // Date and customer are filtered and the lots summed before the joins, one row per worksheet,
    // combination and lot. The shipment form has CHULHA_COM and NAME_NO in addition, which moves
    // the kilograms from the tenth column to the twelfth; fnReconReadApart picks them by those
    // positions.
    if (shipment)
        sql = QStringLiteral(
            "  SELECT A.COM_CODE, A.PO_NO, Z.PONO, Y.FABNO, X.VINA_COLOR, A.LOT_NO, A.CHULHA_COM\r\n"
            "   , MIN(Z.STYLE_NO) AS STYLE_NO, MIN(Y.WS_NAME) AS WS_NAME, MIN(A.NAME_NO) AS NAME_NO, MIN(X.GUBUN_NAME) AS GUBUN_NAME\r\n"
            "   , SUM(A.TOT_KG) AS TOT_KG\r\n"
            "  FROM (\r\n"
            "   SELECT COM_CODE, PO_NO, WS_SERL, NAME_NO, ISNULL(LOT_NO, '') COLLATE Korean_Wansung_CI_AS AS LOT_NO, CHULHA_COM, SUM(ISNULL(TOT_KG, 0)) AS TOT_KG\r\n"
            "   FROM MK_CHULHA_LOT\r\n"
            "   WHERE CHULHA_DATE = ? AND COM_CODE = ?\r\n"
            "   GROUP BY COM_CODE, PO_NO, WS_SERL, NAME_NO, ISNULL(LOT_NO, '') COLLATE Korean_Wansung_CI_AS, CHULHA_COM\r\n"
            "  ) A\r\n");
    else
        sql = QStringLiteral(
            "  SELECT A.COM_CODE, A.PO_NO, Z.PONO, Y.FABNO, X.VINA_COLOR, A.LOT_NO\r\n"
            "   , MIN(Z.STYLE_NO) AS STYLE_NO, MIN(Y.WS_NAME) AS WS_NAME, MIN(X.GUBUN_NAME) AS GUBUN_NAME, SUM(A.MAKE_KG) AS MAKE_KG\r\n"
            "  FROM (\r\n"
            "   SELECT COM_CODE, PO_NO, WS_SERL, NAME_NO, ISNULL(LOT_NO, '') COLLATE Korean_Wansung_CI_AS AS LOT_NO, SUM(WEIGHT) AS MAKE_KG\r\n"
            "   FROM MAKE_VIEW_NAME_NO_KG_LOT\r\n"
            "   WHERE JOB_DATE = ? AND COM_CODE = ?\r\n"
            "   GROUP BY COM_CODE, PO_NO, WS_SERL, NAME_NO, ISNULL(LOT_NO, '') COLLATE Korean_Wansung_CI_AS\r\n"
            "  ) A\r\n");
    // Worksheet and pattern are left joins so that kilograms without either are still listed;
    // their FABNO or VINA_COLOR is then NULL and they fall under the unmapped case. Kilograms
    // whose order has no style row are dropped by the inner join.
    sql += QStringLiteral(
        "  INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE\r\n"
        "  LEFT OUTER JOIN MK_WORKSHEET Y ON A.PO_NO = Y.PO_NO AND A.COM_CODE = Y.COM_CODE AND A.WS_SERL = Y.WS_SERL\r\n"
        "  LEFT OUTER JOIN MK_WS_PATTERN X ON A.PO_NO = X.PO_NO AND A.COM_CODE = X.COM_CODE AND A.WS_SERL = X.WS_SERL\r\n"
        "   AND A.NAME_NO = X.NAME_NO\r\n"
        "  WHERE Z.STYLE_NO NOT LIKE '샘플%'\r\n");
    sql += onePo(c, values);
    // Two mapped worksheets of 30 and 20 kg with the same fabric number, colour and lot come out
    // as a single row of 50, to be set against the subsidiary's figure for that key.
    sql += QStringLiteral("  GROUP BY A.COM_CODE, A.PO_NO, Z.PONO, Y.FABNO, X.VINA_COLOR, A.LOT_NO");
    if (shipment) sql += QStringLiteral(", A.CHULHA_COM");
    // A worksheet or combination without the subsidiary's codes keeps its own row.
    return sql + QStringLiteral("\r\n   , CASE WHEN %1 THEN 0 ELSE A.WS_SERL END, CASE WHEN %1 THEN 0 ELSE A.NAME_NO END\r\n").arg(mapped);
}

ReconStatement fabricStatement(const ReconConditions& c, bool shipment)
{
    ReconStatement s;
    const QString date = c.date.trimmed();
    QString sql;
    // The sign depends on the tab: shipment shows subsidiary minus mill, production mill minus
    // subsidiary. With 100 kg at the mill and 90 at the subsidiary, production reads 10 and
    // shipment -10.
    if (shipment)
        sql = QStringLiteral(
            " SELECT ISNULL(A.COM_CODE, B.COM_CODE) AS COM_CODE, D.SNAME AS COM_NAME\r\n"
            " , ISNULL(A.STYLE_NO, B.STYLE_NO) COLLATE Korean_Wansung_CI_AS AS STYLE_NO, ISNULL(A.WS_NAME, B.WS_NAME) COLLATE Korean_Wansung_CI_AS AS WS_NAME, ISNULL(A.NAME_NO, B.NAME_NO) AS NAME_NO\r\n"
            " , ISNULL(A.GUBUN_NAME, B.GUBUN_NAME) COLLATE Korean_Wansung_CI_AS AS GUBUN_NAME, ISNULL(A.LOT_NO, ISNULL(B.LOTNO, '')) COLLATE Korean_Wansung_CI_AS AS LOT_NO\r\n"
            " , ISNULL(A.CHULHA_COM, B.CODE) COLLATE Korean_Wansung_CI_AS AS CHULHA_COM, F.SNAME AS CHULHA_NAME\r\n"
            " , ISNULL(B.WGT, 0) AS WGT\r\n"
            " , ISNULL(A.TOT_KG, 0) AS TOT_KG\r\n"
            " , ISNULL(B.WGT, 0) - ISNULL(A.TOT_KG, 0) AS CHAI_KG\r\n"
            " FROM (\r\n");
    else
        sql = QStringLiteral(
            " SELECT ISNULL(A.COM_CODE, B.COM_CODE) COLLATE Korean_Wansung_CI_AS AS COM_CODE, D.SNAME, ISNULL(A.STYLE_NO, B.STYLE_NO) COLLATE Korean_Wansung_CI_AS AS STYLE_NO\r\n"
            " , ISNULL(A.WS_NAME, B.WS_NAME) COLLATE Korean_Wansung_CI_AS AS WS_NAME, ISNULL(A.GUBUN_NAME, B.GUBUN_NAME) COLLATE Korean_Wansung_CI_AS AS GUBUN_NAME\r\n"
            " , ISNULL(A.LOT_NO, ISNULL(B.LOTNO, '')) COLLATE Korean_Wansung_CI_AS AS LOT_NO\r\n"
            " , ISNULL(B.WGT, 0) AS WGT, ISNULL(A.MAKE_KG, 0) AS MAKE_KG, ISNULL(A.MAKE_KG, 0) - ISNULL(B.WGT, 0) AS CHAI_KG\r\n"
            " FROM (\r\n");
    // Has to come before the other values are added, since it overwrites the list.
    sql += fabricMillSql(c, shipment, &s.values);
    sql += QStringLiteral(" ) A\r\n");
    // The names of a subsidiary row that meets no mill row, from the style's own codes.
    const QString names = QStringLiteral(
        "   , (SELECT MIN(Y.WS_NAME) FROM MK_WORKSHEET Y WHERE Y.PO_NO = Z.PO_NO AND Y.COM_CODE = Z.COM_CODE AND Y.FABNO = B.FABNO) AS WS_NAME\r\n"
        "   , (SELECT MIN(X.GUBUN_NAME) FROM MK_WORKSHEET Y INNER JOIN MK_WS_PATTERN X ON X.PO_NO = Y.PO_NO AND X.COM_CODE = Y.COM_CODE\r\n"
        "      AND X.WS_SERL = Y.WS_SERL WHERE Y.PO_NO = Z.PO_NO AND Y.COM_CODE = Z.COM_CODE AND Y.FABNO = B.FABNO\r\n"
        "      AND X.VINA_COLOR = B.COLOR) AS GUBUN_NAME\r\n");
    sql += QStringLiteral(" FULL OUTER JOIN (\r\n  SELECT Z.COM_CODE, Z.STYLE_NO, B.PONO, B.FABNO, B.COLOR, B.LOTNO, B.WGT\r\n") + names;
    // The ship-to is translated from the subsidiary's OGCODE into the mill's partner code, because
    // CODE is compared with CHULHA_COM in the join. Where no partner carries that VINA_CODE it is
    // NULL, and the row meets no mill row.
    if (shipment)
        sql += QStringLiteral(
            "   , (SELECT MIN(X.NAME_NO) FROM MK_WORKSHEET Y INNER JOIN MK_WS_PATTERN X ON X.PO_NO = Y.PO_NO AND X.COM_CODE = Y.COM_CODE\r\n"
            "      AND X.WS_SERL = Y.WS_SERL WHERE Y.PO_NO = Z.PO_NO AND Y.COM_CODE = Z.COM_CODE AND Y.FABNO = B.FABNO\r\n"
            "      AND X.VINA_COLOR = B.COLOR) AS NAME_NO\r\n"
            "   , (SELECT MIN(E.CODE) FROM TSL15 E WHERE E.VINA_CODE = B.OGCODE) AS CODE\r\n");
    sql += QStringLiteral("  FROM (\r\n");
    sql += fnScmDaySideSql(shipment ? ScmDaySide::Shipment : ScmDaySide::Production);
    // The date's mark lies after the mill's side and before the style list, and its value keeps
    // that place.
    s.values.push_back(db::trimmedValue(jdateOf(date)));
    sql += QStringLiteral("\r\n  ) B\r\n  INNER JOIN");
    sql += stylesOfOrders(c, &s.values);
    sql += QStringLiteral("  ON Z.PONO = B.PONO\r\n ) B\r\n ON A.PONO = B.PONO AND A.FABNO = B.FABNO AND A.VINA_COLOR = B.COLOR AND A.LOT_NO = B.LOTNO");
    // With the ship-to in the key, one lot sent to two destinations is compared separately for
    // each.
    if (shipment) sql += QStringLiteral(" AND A.CHULHA_COM = B.CODE");
    sql += QStringLiteral("\r\n LEFT OUTER JOIN TSL15 D ON D.CODE = ISNULL(A.COM_CODE, B.COM_CODE)\r\n");
    // TSL15 is joined a second time for the name of the ship-to. The weights at the end of the
    // ORDER BY settle the order of rows whose texts are all equal.
    if (shipment)
        sql += QStringLiteral(" LEFT OUTER JOIN TSL15 F ON F.CODE = ISNULL(A.CHULHA_COM, B.CODE)\r\n"
                              " ORDER BY STYLE_NO, WS_NAME, GUBUN_NAME, LOT_NO, CHULHA_COM, WGT, TOT_KG");
    else
        sql += QStringLiteral(" ORDER BY COM_CODE, STYLE_NO, WS_NAME, GUBUN_NAME, LOT_NO, WGT, MAKE_KG");
    s.sql = sql;
    return s;
}

} // namespace

// A tab number outside the three yields an empty statement with no values.
ReconStatement fnReconStatement(int tab, const ReconConditions& c)
{
    switch (tab) {
    case kReconYarn: return yarnStatement(c);
    case kReconProduction: return fabricStatement(c, false);
    case kReconShipment: return fabricStatement(c, true);
    }
    return {};
}

// Must equal the length of the tab's SELECT list, as fnReconRead takes exactly this many fields
// from each record. Any number other than the yarn or production tab gets the shipment count.
int fnReconColumnCount(int tab) { return tab == kReconYarn ? 10 : tab == kReconProduction ? 9 : 12; }

// Columns count from 1, and their order matters because fnReconMerges lets a later column merge
// only within a run of the earlier ones. The tab indexes the array directly and has to be a valid
// one.
const std::vector<int>& fnReconMergeColumns(int tab)
{
    static const std::vector<int> columns[kReconTabs] = {{1, 2, 3, 4, 5, 6, 7}, {1, 2}, {1, 2, 3, 4, 6, 7, 9}};
    return columns[tab];
}

// Columns count from 1 and stand as subsidiary, mill, difference on every tab; fnReconTotals
// returns its three sums in that order and relies on there being three.
const std::vector<int>& fnReconWeightColumns(int tab)
{
    static const std::vector<int> columns[kReconTabs] = {{8, 9, 10}, {7, 8, 9}, {10, 11, 12}};
    return columns[tab];
}

// The rows are cleared first, so a statement that fails to open leaves an empty list and its
// message in error, if one was asked for.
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
            // The loop counts fields from 0 and the weight list from 1, hence i + 1.
            if (std::find(weights.begin(), weights.end(), i + 1) != weights.end()) {
                const std::optional<data::Decimal> kg = weightOf(text);
                // A weight that cannot be read as a number is passed on as it stands instead of
                // turning into 0.
                text = kg ? kg->text(2) : text;
            }
            row << text;
        }
        rows->push_back(row);
    }
    db.MClose();
    return true;
}

// Finds runs of equal cells as column, first row (from 1) and row count; a run of one row gives no
// span. Take columns 1 and 2 over the rows A x, A x, A y, B y: row 3 closes {2, 1, 2}, row 4
// closes {1, 1, 3}. The two y cells stay apart because column 1 changes between them. Only
// neighbouring rows are compared, so the rows must come sorted.
std::vector<ReconSpan> fnReconMerges(const std::vector<QStringList>& rows, const std::vector<int>& mergeColumns)
{
    std::vector<ReconSpan> spans;
    const int m = int(mergeColumns.size());
    // Per column, how many rows beyond its first the current run has; 0 means nothing to merge
    // yet.
    std::vector<int> counter(m, 0);
    const auto cell = [&](int row, int k) { return rows[row].value(mergeColumns[k] - 1); };
    const int n = int(rows.size());
    // Here i is a row number from 1, so cell(i - 1) reads row i itself and cell(i - 2) the row
    // above it.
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
    // Runs still open at the last row were closed by no difference, so they are written out here;
    // their first row is n minus the counter.
    for (int j = 0; j < m; ++j)
        if (counter[j] > 0) spans.push_back({mergeColumns[j], n - counter[j], counter[j] + 1});
    return spans;
}

// Each cell is rounded to two decimals before it is added, so a total is the sum of the figures as
// displayed, not of hidden further digits. Cells that are no number are left out.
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

// An empty refusal means the query may run. The date is tested first, so when both entries are
// wrong the date's message is returned.
ReconRefusal fnReconRefusal(const ReconConditions& c)
{
    if (!data::fnIsStrictDate(c.date.trimmed()))
        return {QStringLiteral("조회일자 입력이 잘못되었습니다.     "), QStringLiteral("조회일자 누락")};
    if (c.customer.trimmed() != QLatin1String(kReconCustomer))
        return {QStringLiteral("거래처 입력이 잘못되었습니다.     "), QStringLiteral("거래처누락")};
    return {};
}

// ---- The same rule in the client, for a subsidiary reached apart from the mill's database ----

namespace {

using Cell = std::optional<QString>; // NULL kept apart from an empty text
using Row = std::vector<Cell>;

Cell cellOf(const db::Value& value)
{
    if (db::isNull(value)) return std::nullopt;
    return db::valueToQString(value);
}


// SQL equality: NULL meets nothing.
bool same(const Cell& a, const Cell& b) { return a && b && db::collationKey(*a) == db::collationKey(*b); }

// Returns -1, 0 or 1. Two NULLs compare as equal, which sortRows needs in order to move on to the
// next column.
int compareText(const Cell& a, const Cell& b)
{
    if (!a || !b) return a ? 1 : b ? -1 : 0; // NULL first, as both backends order it
    const int c = db::collationKey(*a).compare(db::collationKey(*b));
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// NULL counts as 0, as ISNULL(..., 0) does in the statements; here a text that is no number does
// so too.
data::Decimal number(const Cell& c) { return c ? weightOf(*c).value_or(data::Decimal()) : data::Decimal(); }

// Tests for NULL only: an empty text on the mill's side is a value and is kept over the
// subsidiary's.
Cell coalesce(const Cell& a, const Cell& b) { return a ? a : b; }

// MIN of a text column: NULLs passed over.
void keepLeast(Cell* least, const Cell& candidate)
{
    // NULL has to be excluded before comparing, because compareText ranks it lowest and it would
    // otherwise win.
    if (candidate && (!*least || compareText(candidate, *least) < 0)) *least = candidate;
}
// Compares by value, since as text "10" would come before "9".
void keepLeastNumber(Cell* least, const Cell& candidate)
{
    if (candidate && (!*least || number(candidate) < number(*least))) *least = candidate;
}

// Reads a whole result into memory with every field and its NULLs. The result is closed before
// returning, so the next statement can be opened on the same session.
bool readRows(db::DbSession& db, const QString& sql, const std::vector<db::Value>& values, std::vector<Row>* rows, QString* error)
{
    rows->clear();
    if (!db.OpenResult(sql, values)) {
        if (error) *error = db.ErrorText();
        return false;
    }
    for (; !db.EOF(); db.MoveNext()) {
        Row row;
        for (int i = 0; i < db.FieldCount(); ++i) row.push_back(cellOf(db.Fields(i)));
        rows->push_back(std::move(row));
    }
    db.MClose();
    return true;
}

// The mill's tables a subsidiary row is named from when no mill row meets it, read per style
// once: the style's yarns, worksheets and combinations, and the partners (customer, ship-to).
class MillNames {
public:
    // Keeps a reference to the session and the error pointer, so both must outlive this object.
    MillNames(db::DbSession& mill, QString* error) : mill_(mill), error_(error) {}

    // TSL15.SNAME of a code (the customer's, a ship-to's).
    bool name(const Cell& code, Cell* name)
    {
        return lookUp(QStringLiteral("SELECT SNAME FROM TSL15 WHERE CODE = ?"), code, &names_, name);
    }
    // The least partner code whose VINA_CODE is the subsidiary's ship-to code.
    bool codeOfVina(const Cell& vina, Cell* code)
    {
        // MIN yields a row even when nothing matches; its NULL is cached like any other answer.
        return lookUp(QStringLiteral("SELECT MIN(CODE) FROM TSL15 WHERE VINA_CODE = ?"), vina, &codesOfVina_, code);
    }

    struct Style {
        std::vector<Row> yarns;        // VINA_CODE, VINA_COLOR, YARN_CODE, YARN_NAME
        std::vector<Row> worksheets;   // FABNO, WS_NAME
        std::vector<Row> combinations; // FABNO, VINA_COLOR, GUBUN_NAME, NAME_NO
    };
    // Returns nullptr only when a read failed, with the reason in error; a style without yarns or
    // worksheets gives empty lists. The pointer stays valid while later styles are added, because
    // std::map does not move its entries.
    const Style* style(const Cell& com, const Cell& po)
    {
        // The zero character keeps the two parts apart: "A" with "BC" and "AB" with "C" would
        // otherwise share a key.
        const QString key = db::collationKey(com.value_or(QString())) + QChar(0) + db::collationKey(po.value_or(QString()));
        auto it = styles_.find(key);
        if (it != styles_.end()) return &it->second;
        Style s;
        // Order number first, then company, matching the marks of all three statements below.
        const std::vector<db::Value> values{db::trimmedValue(po.value_or(QString())), db::trimmedValue(com.value_or(QString()))};
        // The first failing read ends the chain and nothing is stored, so a half-read style never
        // gets into the cache.
        if (!readRows(mill_,
                      QStringLiteral("SELECT C.VINA_CODE, C.VINA_COLOR, C.YARN_CODE, F.YARN_NAME FROM MK_SYARN C "
                                     "LEFT OUTER JOIN MK_YARN_CODE F ON F.YARN_CODE = C.YARN_CODE WHERE C.PO_NO = ? AND C.COM_CODE = ?"),
                      values, &s.yarns, error_)
            || !readRows(mill_, QStringLiteral("SELECT FABNO, WS_NAME FROM MK_WORKSHEET WHERE PO_NO = ? AND COM_CODE = ?"), values,
                         &s.worksheets, error_)
            || !readRows(mill_,
                         QStringLiteral("SELECT Y.FABNO, X.VINA_COLOR, X.GUBUN_NAME, X.NAME_NO FROM MK_WORKSHEET Y "
                                        "INNER JOIN MK_WS_PATTERN X ON X.PO_NO = Y.PO_NO AND X.COM_CODE = Y.COM_CODE AND X.WS_SERL = Y.WS_SERL "
                                        "WHERE Y.PO_NO = ? AND Y.COM_CODE = ?"),
                         values, &s.combinations, error_))
            return nullptr;
        return &styles_.emplace(key, std::move(s)).first->second;
    }

private:
    // One value of a one-row look-up, asked once per key; NULL for a NULL key or no row.
    bool lookUp(const QString& sql, const Cell& key, std::map<QString, Cell>* cache, Cell* out)
    {
        *out = std::nullopt;
        // Without a key no statement is sent, and NULL is the answer, as in a join on NULL.
        if (!key) return true;
        const QString k = db::collationKey(*key);
        const auto it = cache->find(k);
        if (it != cache->end()) {
            *out = it->second;
            return true;
        }
        std::vector<Row> rows;
        // A failed read returns before the cache is filled, so a failure is not remembered as a
        // missing name.
        if (!readRows(mill_, sql, {db::trimmedValue(*key)}, &rows, error_)) return false;
        if (!rows.empty() && !rows[0].empty()) *out = rows[0][0];
        // Misses are stored as well, so an unknown code costs one query and not one per row.
        cache->emplace(k, *out);
        return true;
    }

    db::DbSession& mill_;
    QString* error_;
    // Two caches, because the same text can be a partner code in one look-up and a VINA_CODE in
    // the other.
    std::map<QString, Cell> names_, codesOfVina_;
    std::map<QString, Style> styles_;
};

// One tab's shape for the join: where the match key sits in the mill's and the subsidiary's rows.
struct TabShape {
    // Both lists must be equally long and name matching columns at the same place, since the keys
    // are compared as joined text.
    std::vector<int> millKey, scmKey;
};

// The full outer join on the key: every pair that meets, then each side's rows that met none.
std::vector<std::pair<const Row*, const Row*>> outerJoin(const std::vector<Row>& mill, const std::vector<Row>& scm, const TabShape& shape)
{
    // Builds one text from the key columns, or returns false if any is NULL, so that such a row
    // meets nothing, as in SQL. The zero character after each part keeps neighbouring values from
    // running together.
    const auto keyOf = [](const Row& r, const std::vector<int>& at, QString* key) {
        key->clear();
        for (int i : at) {
            if (!r[i]) return false;
            *key += db::collationKey(*r[i]) + QChar(0);
        }
        return true;
    };
    // A multimap, because several subsidiary rows may carry one key and each makes its own pair
    // with a mill row. The pairs point into the two vectors passed in, which must stay unchanged
    // while the result is used.
    std::multimap<QString, const Row*> bySubsidiaryKey;
    QString key;
    for (const Row& b : scm)
        if (keyOf(b, shape.scmKey, &key)) bySubsidiaryKey.emplace(key, &b);
    // Rows are remembered by address, so two subsidiary rows with identical contents remain two
    // rows.
    std::set<const Row*> met;
    std::vector<std::pair<const Row*, const Row*>> pairs;
    for (const Row& a : mill) {
        bool any = false;
        if (keyOf(a, shape.millKey, &key))
            for (auto [it, end] = bySubsidiaryKey.equal_range(key); it != end; ++it) {
                pairs.push_back({&a, it->second});
                met.insert(it->second);
                any = true;
            }
        if (!any) pairs.push_back({&a, nullptr});
    }
    for (const Row& b : scm)
        if (!met.count(&b)) pairs.push_back({nullptr, &b});
    return pairs;
}

// The statement's ORDER BY: the columns (from 0) in their order, numbers by value, text collated.
void sortRows(std::vector<Row>* rows, const std::vector<int>& order, const std::vector<int>& numbers)
{
    // A stable sort leaves rows that tie on every listed column in the order the join produced
    // them.
    std::stable_sort(rows->begin(), rows->end(), [&](const Row& x, const Row& y) {
        for (int i : order) {
            const bool numeric = std::find(numbers.begin(), numbers.end(), i) != numbers.end();
            // Weights are held as text, and "100" would sort before "20" if they were compared
            // that way.
            const int c = numeric ? number(x[i]).compare(number(y[i])) : compareText(x[i], y[i]);
            if (c) return c < 0;
        }
        return false;
    });
}

// Two-decimal text is made only when the rows are written out, after sorting.
Cell kgText(const data::Decimal& d) { return d.text(); }

} // namespace

// Builds the rows of fnReconRead without a cross-database statement: mill side and style list from
// one session, the subsidiary's day from the other, then join, naming, sort and formatting here.
// The output list is filled only after every read has succeeded, so a failure leaves it empty.
bool fnReconReadApart(db::DbSession& mill, db::DbSession& subsidiary, int tab, const ReconConditions& c, std::vector<QStringList>* rows,
                      QString* error)
{
    rows->clear();
    // An unknown tab counts as a query without rows; the column tables further down are indexed by
    // the tab without a check.
    if (tab < 0 || tab >= kReconTabs) return true;
    const bool shipment = tab == kReconShipment;
    // The mill's side, summed to the key by the statement's own derived table.
    std::vector<db::Value> values;
    const QString millSql = tab == kReconYarn ? yarnMillSql(c, &values) : fabricMillSql(c, shipment, &values);
    std::vector<Row> millRows, styles, day;
    if (!readRows(mill, millSql, values, &millRows, error)) return false;
    // stylesOfOrdersSql appends, unlike the mill-side builders, so the values of the previous
    // statement have to go first.
    values.clear();
    // readRows takes the values by reference, so it sees what stylesOfOrdersSql pushes, whichever
    // argument is evaluated first.
    if (!readRows(mill, stylesOfOrdersSql(c, &values), values, &styles, error)) return false;
    // The subsidiary's day, kept only where its order is a PONO of the customer's styles.
    std::vector<std::vector<db::Value>> dayValues;
    const ScmDaySide side = tab == kReconYarn ? ScmDaySide::Yarn : shipment ? ScmDaySide::Shipment : ScmDaySide::Production;
    if (!fnScmDirectDaySide(subsidiary, side, jdateOf(c.date.trimmed()), &dayValues, error)) return false;
    // Holds pointers into styles, which must not change from here on.
    std::map<QString, const Row*> styleOfOrder; // PONO -> COM_CODE, PONO, PO_NO, STYLE_NO
    for (const Row& z : styles)
        if (z[1]) styleOfOrder.emplace(db::collationKey(*z[1]), &z);
    MillNames names(mill, error);
    // Each subsidiary row takes its style (COM_CODE, PO_NO, STYLE_NO after its own columns) and, on
    // the shipment tab, the ship-to's code.
    const int own = tab == kReconYarn ? 7 : shipment ? 7 : 6;
    for (const std::vector<db::Value>& raw : dayValues) {
        Row b;
        for (const db::Value& x : raw) b.push_back(cellOf(x));
        // Pads with NULL or cuts to a fixed width, so that the style columns appended next always
        // start at position own.
        b.resize(own);
        // This and the look-up below stand in for the statement's INNER JOIN on PONO: a row
        // without an order, or with one not in the style list, is left out.
        if (!b[0]) continue;
        const auto z = styleOfOrder.find(db::collationKey(*b[0]));
        if (z == styleOfOrder.end()) continue;
        // Company, order and style are taken from positions 0, 2 and 3; position 1 is the PONO,
        // which the row already has in its first column.
        b.push_back((*z->second)[0]);
        b.push_back((*z->second)[2]);
        b.push_back((*z->second)[3]);
        if (shipment) {
            Cell code;
            // The mill's partner code has to be known before the join, since it is the last part
            // of the shipment key. With no such partner it stays NULL and the row meets no mill
            // row.
            if (!names.codeOfVina(b[4], &code)) return false;
            b.push_back(code);
        }
        day.push_back(std::move(b));
    }
    // Positions of the appended columns: 7, 8 and 9 on the yarn tab, 6, 7 and 8 on production.
    // bCode exists only in shipment rows, at 10.
    const int bCom = own, bPo = own + 1, bStyle = own + 2, bCode = own + 3;

    // Positions pair up one to one. The yarn tab's subsidiary list ends in 4, 3 because those rows
    // hold brand before lot, while the mill's hold lot before brand.
    TabShape shape;
    if (tab == kReconYarn) shape = {{2, 3, 4, 5, 6}, {0, 1, 2, 4, 3}};
    else if (shipment) shape = {{2, 3, 4, 5, 6}, {0, 1, 2, 3, bCode}};
    else shape = {{2, 3, 4, 5}, {0, 1, 2, 3}};

    std::vector<Row> out;
    for (const auto& [a, b] : outerJoin(millRows, day, shape)) {
        // Reads NULL from the side that is absent, so coalesce and number below need no separate
        // case for unmatched rows.
        const auto at = [](const Row* r, int i) { return r ? (*r)[i] : Cell(); };
        const MillNames::Style* style = nullptr;
        if (b) {
            style = names.style(at(b, bCom), at(b, bPo));
            if (!style) return false;
        }
        // An empty text, not NULL: it plays the part of the '' in the statements' ISNULL. The
        // worksheet and combination names have no such fallback and may stay NULL, which sorts
        // first.
        const Cell empty = QString();
        Row r;
        if (tab == kReconYarn) {
            // The subsidiary row's yarn: the least of the style's yarns with its code and colour.
            Cell yarnCode, yarnName;
            if (style)
                for (const Row& y : style->yarns)
                    if (same(y[0], at(b, 1)) && same(y[1], at(b, 2))) {
                        // Code and name are each the least on their own, as in the statement's two
                        // separate sub-selects.
                        keepLeast(&yarnCode, y[2]);
                        keepLeast(&yarnName, y[3]);
                    }
            // Kilograms sit at position 6 of the subsidiary's row and 10 of the mill's. An absent
            // side gives 0, so the difference is then the whole weight of the other, with its
            // sign.
            const data::Decimal scmKg = number(at(b, 6)), millKg = number(at(a, 10));
            const Cell com = coalesce(at(a, 0), at(b, bCom));
            Cell comName;
            if (!names.name(com, &comName)) return false;
            r = {com,
                 comName,
                 coalesce(at(a, 7), at(b, bStyle)),
                 coalesce(at(a, 8), coalesce(yarnCode, empty)),
                 coalesce(at(a, 9), coalesce(yarnName, empty)),
                 coalesce(at(a, 5), coalesce(at(b, 4), empty)),
                 coalesce(at(a, 6), coalesce(at(b, 3), empty)),
                 kgText(scmKg),
                 kgText(millKg),
                 kgText(millKg - scmKg)};
        } else {
            // The subsidiary row's worksheet and combination names, by its fabric number and colour.
            Cell wsName, gubunName, nameNo;
            if (style) {
                for (const Row& y : style->worksheets)
                    if (same(y[0], at(b, 1))) keepLeast(&wsName, y[1]);
                for (const Row& x : style->combinations)
                    if (same(x[0], at(b, 1)) && same(x[1], at(b, 2))) {
                        // These serve rows without a mill side; where a mill row exists, its own
                        // texts take precedence in the coalesce calls below.
                        keepLeast(&gubunName, x[2]);
                        keepLeastNumber(&nameNo, x[3]);
                    }
            }
            const Cell com = coalesce(at(a, 0), at(b, bCom));
            Cell comName;
            if (!names.name(com, &comName)) return false;
            const Cell lot = coalesce(at(a, 5), coalesce(at(b, 3), empty));
            if (shipment) {
                // The difference further down is subsidiary minus mill on this tab, the reverse of
                // the other two, as in the SQL.
                const data::Decimal scmKg = number(at(b, 6)), millKg = number(at(a, 11));
                const Cell shipTo = coalesce(at(a, 6), at(b, bCode));
                Cell shipToName;
                if (!names.name(shipTo, &shipToName)) return false;
                r = {com,
                     comName,
                     coalesce(at(a, 7), at(b, bStyle)),
                     coalesce(at(a, 8), wsName),
                     coalesce(at(a, 9), nameNo),
                     coalesce(at(a, 10), gubunName),
                     lot,
                     shipTo,
                     shipToName,
                     kgText(scmKg),
                     kgText(millKg),
                     kgText(scmKg - millKg)};
            } else {
                // The production row has no ship-to or NAME_NO, so its kilograms lie at 5 and 9
                // instead of 6 and 11.
                const data::Decimal scmKg = number(at(b, 5)), millKg = number(at(a, 9));
                r = {com,
                     comName,
                     coalesce(at(a, 6), at(b, bStyle)),
                     coalesce(at(a, 7), wsName),
                     coalesce(at(a, 8), gubunName),
                     lot,
                     kgText(scmKg),
                     kgText(millKg),
                     kgText(millKg - scmKg)};
            }
        }
        out.push_back(std::move(r));
    }
    // The statements' ORDER BY.
    if (tab == kReconYarn) sortRows(&out, {2, 4, 5, 6, 3, 7, 8}, {7, 8});
    else if (shipment) sortRows(&out, {2, 3, 5, 6, 7, 9, 10}, {9, 10});
    else sortRows(&out, {0, 2, 3, 4, 5, 6, 7}, {6, 7});
    // Formatting comes after the sort, so rows are ordered by their unrounded weights; the sort
    // lists above count columns from 0, this one from 1.
    const std::vector<int>& weights = fnReconWeightColumns(tab);
    for (const Row& r : out) {
        QStringList row;
        for (int i = 0; i < int(r.size()); ++i) {
            QString text = r[i].value_or(QString()).trimmed();
            if (std::find(weights.begin(), weights.end(), i + 1) != weights.end()) text = number(r[i]).text(2);
            row << text;
        }
        rows->push_back(row);
    }
    return true;
}

} // namespace scm

/*
 * Builds the SELECT texts of the conversion screens and does the arithmetic for their tick columns
 * and pager; it runs no query itself. Statements come in two kinds: a QString with its values
 * quoted in place, for combo fills and finders, and a BoundSql whose values travel in `params` in
 * the order of the question marks. An optional condition left blank drops out of the statement
 * instead of matching blanks. Grids and paired combos depend on the column order, so a column
 * cannot be moved here alone. The tick functions work directly on a grid and skip rows whose key
 * cell is blank.
 */
#include "yarn/conversions/conv_lookups.h"

#include <algorithm>
#include <cmath>

#include "controls/grid/cell_helpers.h"
#include "controls/grid/spread.h"
#include "data/sql_text.h"
#include "db/value.h"
#include "samples/receipts/sample_no.h"

namespace yarn {
namespace {

const QString kSample = QStringLiteral("샘플");

QString q(const QString& value) { return fnSqlStr(value.trimmed()); }

// The column name goes into the text as it is, so it has to be a literal, while the value is
// bound. Text and parameter are appended together, which keeps the nth question mark matched to
// the nth parameter; call this after the fixed parameters are set.
void addCondition(BoundSql& s, const char* column, const QString& value)
{
    if (value.trimmed().isEmpty()) return;
    s.sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
    s.params.push_back(db::trimmedValue(value));
}

// The receipt header a box's receipt number names: the latest of that number on or before the
// box's receipt date (a number is unique only within its date).
const char* const kBoxReceiptJoin =
    "LEFT OUTER JOIN MK_YARN_IPHA_MAIN F ON F.IPHA_NO = A.IPHA_NO AND F.IPHA_DATE = (SELECT MAX(F2.IPHA_DATE) "
    "FROM MK_YARN_IPHA_MAIN F2 WHERE F2.IPHA_NO = A.IPHA_NO AND F2.IPHA_DATE <= A.IPGO_DATE) ";

} // namespace

// This test and the exact one below can disagree: "샘플 2" is sample mode without being the sample
// style, so the receipt box shows while the lists still come from the order's own worksheets and
// yarns.
bool fnConvSampleMode(const QString& styleText) { return styleText.trimmed().contains(kSample); }
bool fnConvSampleStyle(const QString& styleText) { return styleText == kSample; }

QString fnConvStyleCondition(const QString& comCode, bool closedToo)
{
    if (closedToo) return QStringLiteral("COM_CODE = %1").arg(q(comCode));
    return QStringLiteral("COM_CODE = %1 AND IS_OVER = 'N'").arg(q(comCode));
}

QString fnConvStyleLikeCondition(const QString& comCode, const QString& typed, bool beginning, bool closedToo)
{
    // The quotes and percent signs stand in the literals here, so fnSqlLikeText has to hand back
    // bare pattern text. Typing 12 gives LIKE '%12%', or LIKE '12%' with `beginning`.
    return fnConvStyleCondition(comCode, closedToo) + (beginning ? QStringLiteral(" AND STYLE_NO LIKE '") : QStringLiteral(" AND STYLE_NO LIKE '%"))
         + fnSqlLikeText(typed.trimmed()) + QStringLiteral("%' ");
}

QString fnConvCustomerLikeCondition(const QString& typed)
{
    return kConvCustomerCondition + QStringLiteral(" AND SNAME LIKE '") + fnSqlLikeText(typed.trimmed())
         + QStringLiteral("%'");
}

QString fnWarehouseListSql()
{
    // In the warehouses' display order, the one the store keeps its lists in; the code parts a tie.
    return QStringLiteral("SELECT RTRIM(CG_CODE) AS CG_CODE, RTRIM(CG_NAME) AS CG_NAME FROM MK_CHANGGO WHERE USE_YN = 'Y' "
                          "ORDER BY SORT_SEQ, CG_CODE");
}

QString fnWarehouseAllListSql()
{
    // K is 0 for the warehouses and 1 for the added entry, which puts "전체" last whatever the
    // SORT_SEQ values are. The outer SELECT lets the rows be sorted by K and SORT_SEQ while
    // returning just the code and name pair.
    return QStringLiteral("SELECT CG_CODE, CG_NAME FROM (SELECT '' AS CG_CODE, N'전체' AS CG_NAME, 1 AS K, 0 AS SORT_SEQ "
                          "UNION ALL SELECT RTRIM(CG_CODE), RTRIM(CG_NAME), 0, SORT_SEQ FROM MK_CHANGGO WHERE USE_YN = 'Y') W "
                          "ORDER BY K, SORT_SEQ, CG_CODE");
}

BoundSql fnStockBlockListSql(const QString& cgCode, const QString& comCode, bool byCode)
{
    BoundSql s;
    // WHERE 1 = 1 gives the optional conditions something to follow, as addCondition starts each
    // with AND. The outer join keeps stock whose block has no row in MK_BLOCK; its name is then
    // null.
    s.sql = QStringLiteral("SELECT A.CG_CODE, A.BL_CODE, RTRIM(B.BL_NAME) AS CGBL_NAME, COUNT(A.BARCODE) AS BOX_CNT, "
                           "SUM(A.YARN_KG) AS YARN_KG FROM MK_BLOCKSTATUS A LEFT OUTER JOIN MK_BLOCK B ON "
                           "A.CG_CODE = B.CG_CODE AND A.BL_CODE = B.BL_CODE WHERE 1 = 1");
    addCondition(s, "A.CG_CODE", cgCode);
    addCondition(s, "A.COM_CODE", comCode);
    s.sql += QStringLiteral(" GROUP BY A.CG_CODE, A.BL_CODE, RTRIM(B.BL_NAME)");
    s.sql += byCode ? QStringLiteral(" ORDER BY A.CG_CODE, A.BL_CODE") : QStringLiteral(" ORDER BY RTRIM(B.BL_NAME), A.CG_CODE, A.BL_CODE");
    return s;
}

QString fnStockStyleListSql(const QString& cgCode, const QString& blCode, const QString& comCode)
{
    // The ORDER BY added at the end sorts the whole union, so the blank pair comes ahead of the
    // numbered styles. Stock whose order has no MK_JSTYLE row stays in, with a null style number.
    QString sql = QStringLiteral("SELECT '' AS PO_NO, '' AS STYLE_NO UNION SELECT DISTINCT RTRIM(A.PO_NO) AS PO_NO, "
                                 "RTRIM(B.STYLE_NO) AS STYLE_NO FROM MK_BLOCKSTATUS A LEFT JOIN MK_JSTYLE B ON "
                                 "B.PO_NO = A.PO_NO AND B.COM_CODE = A.COM_CODE WHERE A.CG_CODE = %1 AND A.BL_CODE = %2")
                      .arg(q(cgCode), q(blCode));
    if (!comCode.trimmed().isEmpty()) sql += QStringLiteral(" AND A.COM_CODE = %1").arg(q(comCode));
    return sql + QStringLiteral(" ORDER BY STYLE_NO");
}

BoundSql fnBlockBoxListSql(const BoxListConditions& c, bool wide)
{
    // For the sample style the fabric name comes from the sample request H, reached through the
    // receipt header's SMP_NO; other styles take it from the worksheet J. Both joins are outer, so
    // a box without a match is still listed.
    const QString fabric = QStringLiteral("CASE WHEN G.STYLE_NO = N'샘플' THEN H.WS_NAME ELSE J.WS_NAME END AS WS_NAME");
    QString select = QStringLiteral(
                         "SELECT A.BARCODE, A.CG_CODE, A.BL_CODE, RTRIM(B.BL_NAME) AS CGBL_CODE, A.COM_CODE, C.SNAME, "
                         "G.STYLE_NO, A.YARN_CODE, D.YARN_NAME, %1, A.LOT_NO, A.IPGO_COM, E.SNAME AS IPGO_NAME, A.BRAND, "
                         "A.YARN_KG, A.HS_YN, A.JANSA_YN, A.LONG_YN, A.IPGO_DATE, 0 AS CHK, A.SMP_YN, A.IPHA_NO, ")
                         .arg(fabric);
    // The 22 columns before this point are common to both forms, which is why the tick and weight
    // columns hold for either. Kind and count are separate maxima over the box's log rows of kinds
    // '1' to '4'; a box without such rows reads as '1' and 1.
    if (wide)
        select += QStringLiteral(
            "COALESCE((SELECT MAX(L.GUBUN) FROM MK_IPGO_LOG L WHERE L.BARCODE = A.BARCODE AND L.GUBUN IN ('1', '2', '3', '4')), "
            "'1') AS GUBUN, COALESCE((SELECT MAX(L.LOG_CNT) FROM MK_IPGO_LOG L WHERE L.BARCODE = A.BARCODE AND L.GUBUN IN "
            "('1', '2', '3', '4')), 1) AS LOG_CNT, A.PASS_COM, F.SMP_NO, A.PO_NO, A.WS_SERL, A.BODY_GUBUN, A.IPHA_NO AS IPHA_NO2 ");
    else
        select += QStringLiteral("A.PASS_COM, A.PO_NO, A.WS_SERL ");
    BoundSql s;
    s.sql = select
          + QStringLiteral("FROM MK_BLOCKSTATUS A LEFT OUTER JOIN MK_BLOCK B ON A.CG_CODE = B.CG_CODE AND A.BL_CODE = B.BL_CODE "
                           "LEFT OUTER JOIN TSL15 C ON A.COM_CODE = C.CODE "
                           "LEFT OUTER JOIN MK_YARN_CODE D ON A.YARN_CODE = D.YARN_CODE "
                           "LEFT OUTER JOIN TSL15 E ON A.IPGO_COM = E.CODE ")
          + QLatin1String(kBoxReceiptJoin)
          // The customer conversion reads a header of the box's own order only: a box moved to
          // another order since its receipt shows no sample receipt of the order it left.
          + (wide ? QStringLiteral("AND F.COM_CODE = A.COM_CODE AND F.PO_NO = A.PO_NO ") : QString())
          + QStringLiteral("LEFT OUTER JOIN MK_JSTYLE G ON G.COM_CODE = A.COM_CODE AND G.PO_NO = A.PO_NO "
                           "LEFT OUTER JOIN SMP_REQ H ON H.SMP_NO = F.SMP_NO AND H.SERL = A.WS_SERL AND H.BODY_GUBUN = A.BODY_GUBUN "
                           "LEFT OUTER JOIN MK_WORKSHEET J ON J.COM_CODE = A.COM_CODE AND J.PO_NO = A.PO_NO AND J.WS_SERL = A.WS_SERL "
                           "WHERE A.CG_CODE = ? AND A.BL_CODE = ?");
    // Warehouse and block answer the two fixed question marks, so they must be the first
    // parameters. They stay conditions even when empty, unlike the three added next.
    s.params = {db::trimmedValue(c.cgCode), db::trimmedValue(c.blCode)};
    addCondition(s, "A.COM_CODE", c.comCode);
    addCondition(s, "A.PO_NO", c.poNo);
    addCondition(s, "A.LOT_NO", c.lotNo);
    s.sql += c.byNames ? QStringLiteral(" ORDER BY C.SNAME, G.STYLE_NO, D.YARN_NAME, A.LOT_NO, A.IPGO_COM, A.BARCODE")
                       : QStringLiteral(" ORDER BY A.COM_CODE, A.PO_NO, A.YARN_CODE, A.LOT_NO, A.IPGO_COM, A.BARCODE");
    return s;
}

QString fnTargetWorksheetSql(const QString& styleText, const QString& comCode, const QString& poNo, const QString& smpNoFull)
{
    // Customer and order are required for the sample style too, although its statement uses just
    // the receipt number.
    if (comCode.trimmed().isEmpty() || poNo.trimmed().isEmpty()) return {};
    if (fnConvSampleStyle(styleText))
        return QStringLiteral("SELECT A.SERL, A.WS_NAME FROM SMP_REQ A WHERE A.SMP_NO = %1 ORDER BY A.WS_NAME, A.SERL").arg(q(smpNoFull));
    return QStringLiteral("SELECT A.WS_SERL, A.WS_NAME FROM MK_WORKSHEET A WHERE A.COM_CODE = %1 AND A.PO_NO = %2 "
                          "ORDER BY A.WS_NAME, A.WS_SERL")
        .arg(q(comCode), q(poNo));
}

// The sample style wins over a given `wsSerl`. A non-null `wsSerl` selects by worksheet even if
// its text is blank: toLongLong turns blank or non-numeric text into 0, so the condition becomes
// WS_SERL = 0.
QString fnTargetYarnSql(const QString& styleText, const QString& comCode, const QString& poNo, const QString* wsSerl,
                        const QString& smpNoFull)
{
    if (comCode.trimmed().isEmpty() || poNo.trimmed().isEmpty()) return {};
    QString from;
    if (fnConvSampleStyle(styleText))
        from = QStringLiteral("(SELECT DISTINCT YARN_CODE FROM SMP_YARN WHERE SMP_NO = %1) A").arg(q(smpNoFull));
    else if (wsSerl)
        from = QStringLiteral("(SELECT DISTINCT YARN_CODE FROM MK_YARN WHERE COM_CODE = %1 AND PO_NO = %2 AND WS_SERL = %3) A")
                   .arg(q(comCode), q(poNo), QString::number(wsSerl->trimmed().toLongLong()));
    else
        from = QStringLiteral("(SELECT DISTINCT YARN_CODE FROM MK_SYARN WHERE COM_CODE = %1 AND PO_NO = %2) A").arg(q(comCode), q(poNo));
    // DISTINCT works inside the derived table, before the name is joined, so a yarn recorded on
    // several rows enters the join once.
    return QStringLiteral("SELECT A.YARN_CODE, B.YARN_NAME FROM %1 LEFT JOIN MK_YARN_CODE B ON B.YARN_CODE = A.YARN_CODE "
                          "ORDER BY B.YARN_NAME, A.YARN_CODE")
        .arg(from);
}

QString fnSampleFinderFromWhere(const QString& comCode, const QString& today, const QString& typedShort)
{
    // The text starts at FROM because the finder brings its own column list, and that list uses
    // the aliases A, B and D set here. Renaming one means changing the finder columns in
    // ConvTargetPanel too. A receipt without requests still appears, through the outer join.
    QString sql = QStringLiteral(
                      " FROM SMP_MAIN LEFT JOIN SMP_REQ A ON A.SMP_NO = SMP_MAIN.SMP_NO "
                      "LEFT JOIN MK_TEXTILE_GROUP B ON A.TG_CODE = B.TG_CODE "
                      "LEFT JOIN TSL15 C ON C.CODE = COALESCE(SMP_MAIN.SUB_COM, '0001') "
                      "LEFT JOIN TCF011 D ON D.UPMUGU_CODE = '30' AND D.BULRU_CODE = '20' AND D.CLASS_CODE = A.BODY_GUBUN "
                      "LEFT JOIN SMP_PATTERN E ON E.SMP_NO = A.SMP_NO AND E.SERL = A.SERL AND E.BODY_GUBUN = A.BODY_GUBUN "
                      "WHERE SMP_MAIN.RECEIPT_DATE <= %1 AND SMP_MAIN.SMP_STATUS IN ('01', '02') AND SMP_MAIN.COM_CODE = %2")
                      .arg(q(today), q(comCode));
    // One arg call fills both places, so a percent sign and digit in the typed text are not taken
    // for a place marker.
    if (!typedShort.trimmed().isEmpty())
        sql += QStringLiteral(" AND %1 LIKE '%2%'").arg(samples::fnSmpShortNoSql(QStringLiteral("SMP_MAIN.SMP_NO")),
                                                       fnSqlLikeText(typedShort.trimmed()));
    return sql;
}

BoundSql fnCustomerConvListSql(const CustomerConvConditions& c)
{
    BoundSql s;
    // Several COALESCE columns have no name, so fields are told apart by position; a column put in
    // ahead of the weight, change date or tick shifts what ConvListScreen reads as 17, 21 and 22.
    // A conversion whose box has no MK_BLOCKSTATUS row stays listed. The receipt header c joins
    // only when its date is the conversion date and its order the one converted to.
    s.sql = QStringLiteral(
        "SELECT a.BARCODE, a.IPGO_DATE, a.CG_CODE, COALESCE(z0.CG_NAME, ''), a.BL_CODE, COALESCE(z1.BL_NAME, ''), a.C_COM_CODE, "
        "COALESCE(z2.SNAME, ''), d.STYLE_NO, CASE WHEN d.STYLE_NO = N'샘플' THEN h.WS_NAME ELSE e.WS_NAME END AS WS_NAME, "
        "a.C_YARN_CODE, y.YARN_NAME, a.LOT_NO, a.IPGO_COM, COALESCE(z3.SNAME, ''), a.BRAND, a.YARN_KG, COALESCE(b.HS_YN, ''), "
        "COALESCE(b.JANSA_YN, ''), COALESCE(b.LONG_YN, ''), a.CHANGE_DATE, 0 AS CHK, COALESCE(b.SMP_YN, ''), "
        "COALESCE(b.IPHA_NO, ''), '4', COALESCE((SELECT MAX(L.LOG_CNT) FROM MK_IPGO_LOG L WHERE L.BARCODE = a.BARCODE AND "
        "L.GUBUN = '4'), 1), a.PASS_COM, COALESCE(c.SMP_NO, ''), a.P_PO_NO, a.P_WS_SERL, a.P_YARN_CODE, b.BODY_GUBUN, "
        "a.C_PO_NO, a.C_WS_SERL, a.P_IPHA_NO "
        "FROM MK_SYARN_CONV a "
        "LEFT JOIN MK_CHANGGO z0 ON z0.CG_CODE = a.CG_CODE "
        "LEFT JOIN MK_BLOCK z1 ON z1.CG_CODE = a.CG_CODE AND z1.BL_CODE = a.BL_CODE "
        "LEFT JOIN TSL15 z2 ON z2.CODE = a.C_COM_CODE "
        "LEFT JOIN TSL15 z3 ON z3.CODE = a.IPGO_COM "
        "LEFT JOIN MK_BLOCKSTATUS b ON b.BARCODE = a.BARCODE "
        "LEFT JOIN MK_YARN_IPHA_MAIN c ON c.IPHA_NO = b.IPHA_NO AND c.IPHA_DATE = a.CHANGE_DATE AND c.COM_CODE = a.C_COM_CODE "
        "AND c.PO_NO = a.C_PO_NO "
        "LEFT JOIN MK_JSTYLE d ON d.PO_NO = a.C_PO_NO AND d.COM_CODE = a.C_COM_CODE "
        "LEFT JOIN MK_WORKSHEET e ON e.PO_NO = a.C_PO_NO AND e.COM_CODE = a.C_COM_CODE AND e.WS_SERL = a.C_WS_SERL "
        "LEFT JOIN SMP_REQ h ON h.SMP_NO = c.SMP_NO AND h.BODY_GUBUN = b.BODY_GUBUN AND h.SERL = a.C_WS_SERL "
        "LEFT JOIN MK_YARN_CODE y ON y.YARN_CODE = a.C_YARN_CODE "
        "WHERE a.CHANGE_DATE >= ? AND a.CHANGE_DATE <= ? AND a.P_COM_CODE = ?");
    s.params = {db::trimmedValue(c.fromDate), db::trimmedValue(c.toDate), db::trimmedValue(c.comCode)};
    addCondition(s, "a.P_PO_NO", c.poNo);
    // The worksheet join above needs customer, order and serial together, so a serial alone names
    // no worksheet; without a target order, serial and yarn are ignored even when filled.
    if (!c.targetPoNo.trimmed().isEmpty()) {
        addCondition(s, "a.C_PO_NO", c.targetPoNo);
        addCondition(s, "a.C_WS_SERL", c.wsSerl);
        addCondition(s, "a.C_YARN_CODE", c.yarnCode);
    }
    s.sql += QStringLiteral(" ORDER BY a.C_COM_CODE, WS_NAME, d.STYLE_NO, y.YARN_NAME, a.LOT_NO, a.IPGO_COM, a.BARCODE");
    return s;
}

TickTotals fnTickTotals(Spread& grid, int tickCol, int kgCol, int keyCol)
{
    TickTotals t;
    qint64 cents = 0;
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        // An empty or non-numeric tick cell converts to 0 and counts as not ticked.
        if (grid.GetText(keyCol, r).trimmed().isEmpty() || grid.GetText(tickCol, r).trimmed().toDouble() != 1) continue;
        ++t.boxes;
        const QString kg = grid.GetText(kgCol, r).remove(QLatin1Char(',')).trimmed();
        // Weights are added as whole hundredths so that fractions do not drift: "1,234.56" loses
        // its comma and adds 123456. A ticked box without a weight still counts as a box.
        if (!kg.isEmpty()) cents += std::llround(kg.toDouble() * 100);
    }
    t.kg = double(cents) / 100;
    return t;
}

void sbTickRows(Spread& grid, int tickCol, int keyCol, int first, int last, bool on)
{
    // The loop cuts the range back to rows 1 to MaxRows, so a caller may pass a `last` beyond the
    // end.
    bool ticked = false;
    for (int r = std::max(1, first); r <= std::min(last, grid.MaxRows()); ++r)
        if (!grid.GetText(keyCol, r).trimmed().isEmpty()) {
            grid.SetText(tickCol, r, on ? QStringLiteral("1") : QStringLiteral("0"));
            ticked = true;
        }
    // Ticks set at the user's word are the screen's unsaved input; a press over a grid holding
    // no row ticks nothing, and closing the screen then has nothing to ask about.
    if (on && ticked) grid.noteUserEdit();
}

PagerState fnPagerState(int rows, int top, int page)
{
    // With a page of 30, 30 rows need no pager. 31 rows at top 1 allow down, since 31 >= 1 + 30;
    // at top 2 the last row is in view and just up remains.
    if (rows <= page) return {};
    return {top > 1, rows >= top + page};
}

int fnPagerTop(int button, int top, int rows, int page)
{
    // The last top that still fills the page: 65 rows with a page of 30 give 36, and a list
    // shorter than a page gives 1. Page down goes from 1 to 31 because 65 >= 61, then to 36
    // because 65 < 91. Page up from 20 stops at 1.
    const int last = std::max(1, rows + 1 - page);
    switch (button) {
    case 0: return 1;
    case 1: return std::max(1, top - page);
    case 2: return top > 1 ? top - 1 : top;
    case 3: return rows >= top + page + 1 ? top + 1 : last;
    case 4: return rows >= top + 2 * page ? top + page : last;
    case 5: return last;
    default: return top;
    }
}

} // namespace yarn

/*
 * Builds the SQL text and column lists for three finders (main-work line, sample line, stored
 * slip) and the statement that reads one slip back. Nothing here runs a query. Each column list
 * names table aliases that the matching FROM text must define, so the two have to change together.
 * The FROM builders put their values into the text as literals, while the slip read leaves two
 * markers to bind.
 */
#include "fabric/sample_use/sample_use_lists.h"

#include "data/sql_text.h"
#include "fabric/name_pairs.h"
#include "samples/receipts/sample_no.h"

namespace fabric {

namespace {

// An empty `expr` marks a plain column; only a computed one, such as the short sample number,
// passes SQL here.
FinderColumnDef col(const char* field, const QString& expr, const char* caption, const char* kind, int width,
                    const char* box, int sort)
{
    const QString target = QString::fromUtf8(box);
    // The flag before `sort` follows from the box name: D.CLASS_NAME passes "" and gets false,
    // while R.SERL names TXTSERL and gets true.
    return {QString::fromUtf8(field), expr, QString::fromUtf8(caption), QString::fromUtf8(kind), width, 0, target,
            !target.isEmpty(), sort};
}

} // namespace

// Every field is read from the derived table L of fnMainLineFrom. NAME_NO and WS_SERL have width 0
// yet still name a box, so they must stay in the list.
const std::vector<FinderColumnDef>& fnDicMainLine()
{
    static const std::vector<FinderColumnDef> list{
        col("L.WS_NAME", {}, "원단명", "C", 25, "txtWS_NAME", 1),
        col("L.NAME_NO", {}, "콤보코드", "C", 0, "TXTNAME_NO", 0),
        col("L.GUBUN_NAME", {}, "콤보명", "C", 15, "TXTGUBUN_NAME", 2),
        col("L.STEP", {}, "차수", "F", 3, "TXTSTEP", 0),
        col("L.WS_SERL", {}, "원단명", "C", 0, "TXTWS_SERL", 0),
    };
    return list;
}

// WS_STYLE uses the same expression that fnSampleLineFrom filters on, so the number listed and the
// number matched agree.
const std::vector<FinderColumnDef>& fnDicSampleLine()
{
    static const std::vector<FinderColumnDef> list{
        col("Z.SMP_NO", {}, "샘플번호", "C", 0, "TXTSMP_NO", 1),
        col("WS_STYLE", samples::fnSmpShortNoSql(QStringLiteral("Z.SMP_NO")), "샘플 번호", "C", 20, "TXTWS_STYLES", 2),
        col("R.BODY_GUBUN", {}, "BODY_GUBUN", "C", 0, "CBOBODY_GUBUN", 3),
        col("D.CLASS_NAME", {}, "부위 구분", "C", 20, "", 4),
        col("R.SERL", {}, "순번", "F", 6, "TXTSERL", 5),
    };
    return list;
}

const std::vector<FinderColumnDef>& fnDicSlipSearch()
{
    static const std::vector<FinderColumnDef> list{
        col("MK_FAB_CONV.PAPER_NO", {}, "송장번호", "C", 10, "TXTPAPER_NO", 1),
        col("MK_FAB_CONV.CHANGE_DATE", {}, "전환일자", "C", 10, "DATCHANGE_DATE", 2),
    };
    return list;
}

// The worksheet and pattern are left-joined, so a line lacking either is still offered, with a
// null name. A null status drops the line just as 'C' does, because NULL <> 'C' is not true in
// SQL.
QString fnMainLineFrom(const QString& customer, const QString& poNo, const QString& date)
{
    return QStringLiteral(
               " FROM (SELECT DISTINCT R.WS_SERL, R.STEP, A.NAME_NO, Y.WS_NAME, P.GUBUN_NAME\n"
               "   FROM MK_WS_STYLE R\n"
               "   INNER JOIN MK_JSTYLE Z ON Z.PO_NO = R.PO_NO AND Z.COM_CODE = R.COM_CODE\n"
               "   INNER JOIN MK_WS_STYLE_SUB A ON A.COM_CODE = R.COM_CODE AND A.PO_NO = R.PO_NO AND A.WS_SERL = R.WS_SERL\n"
               "     AND A.STEP = R.STEP\n"
               "   LEFT JOIN MK_WORKSHEET Y ON Y.PO_NO = R.PO_NO AND Y.COM_CODE = R.COM_CODE AND Y.WS_SERL = R.WS_SERL\n"
               "   LEFT JOIN MK_WS_PATTERN P ON P.PO_NO = A.PO_NO AND P.COM_CODE = A.COM_CODE AND P.WS_SERL = A.WS_SERL\n"
               "     AND P.NAME_NO = A.NAME_NO\n"
               "  WHERE R.PO_NO = %1 AND R.COM_CODE = %2\n"
               "    AND DBO.FN_STATUS_CHK1(A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.STEP, %3) <> 'C') L")
        .arg(fnSqlStr(poNo.trimmed()), fnSqlStr(customer.trimmed()), fnSqlStr(date.trimmed()));
}

// A receipt without requests still gives one row, with body part and serial null. Dates compare as
// text, which follows the calendar only while both sides are written yyyy/MM/dd.
QString fnSampleLineFrom(const QString& customer, const QString& date, bool openOnly, const QString& prefix)
{
    QString sql = QStringLiteral(
                      " FROM SMP_MAIN Z\n"
                      " LEFT JOIN SMP_REQ R ON R.SMP_NO = Z.SMP_NO\n"
                      " LEFT JOIN TCF011 D ON D.UPMUGU_CODE = '30' AND D.BULRU_CODE = '20' AND D.CLASS_CODE = R.BODY_GUBUN\n"
                      " WHERE Z.RECEIPT_DATE <= %1 AND Z.COM_CODE = %2")
                      .arg(fnSqlStr(date.trimmed()), fnSqlStr(customer.trimmed()));
    // Without `openOnly`, receipts of any status are listed.
    if (openOnly) sql += QStringLiteral("\n   AND Z.SMP_STATUS IN ('01', '02')");
    // The match is on the start of the short number: a prefix of 12 gives LIKE '12%'. A blank
    // prefix adds no condition.
    if (!prefix.trimmed().isEmpty())
        sql += QStringLiteral("\n   AND ") + samples::fnSmpShortNoSql(QStringLiteral("Z.SMP_NO"))
            + QStringLiteral(" LIKE '%1%'").arg(fnSqlLikeText(prefix.trimmed()));
    return sql;
}

// WHERE 1 = 1 lets either filter be appended with AND. With both blank, every slip is listed.
QString fnSlipSearchFrom(const QString& date, const QString& paperNo)
{
    QString sql = QStringLiteral(" FROM MK_FAB_CONV\n LEFT JOIN TSL15 A ON MK_FAB_CONV.P_COM_CODE = A.CODE\n WHERE 1 = 1");
    if (!date.trimmed().isEmpty()) sql += QStringLiteral(" AND MK_FAB_CONV.CHANGE_DATE = %1").arg(fnSqlStr(date.trimmed()));
    if (!paperNo.trimmed().isEmpty()) sql += QStringLiteral(" AND MK_FAB_CONV.PAPER_NO = %1").arg(fnSqlStr(paperNo.trimmed()));
    return sql;
}

// Bind the change date first, then the paper number. SNAME and similar columns occur for both the
// main and the sample side, so column order matters to a reader going by position. The left joins
// keep the slip when a style or name row is gone, and the CASE gives kMillName for kMillCode
// whatever TSL15 holds.
QString fnSlipQuerySql()
{
    return QStringLiteral(
               "SELECT C0.PAPER_NO, C0.CHANGE_DATE, C0.P_PO_NO, Z.STYLE_NO AS P_STYLE_NO, C0.P_COM_CODE, A.SNAME,\n"
               "       C0.P_WS_SERL, Y.WS_NAME AS WS_NAME, C0.P_NAME_NO, B.GUBUN_NAME, C0.P_STEP, C0.P_LOT_NO,\n"
               "       C0.PO_NO, Z1.STYLE_NO, C0.COM_CODE, C.SNAME,\n"
               "       %1 AS SSMP_NO,\n"
               "       C0.SMP_NO, C0.SERL, C0.BODY_GUBUN, D.CLASS_NAME, C0.IPT_CODE, F.IPT_NAME, C0.SUB_COM,\n"
               "       CASE WHEN C0.SUB_COM = '%2' THEN '%3' ELSE G.SNAME END AS SUB_NAME, C0.ROLL_CNT, C0.TOT_KG\n"
               "  FROM MK_FAB_CONV C0\n"
               "  LEFT JOIN MK_JSTYLE Z ON C0.P_PO_NO = Z.PO_NO AND C0.P_COM_CODE = Z.COM_CODE\n"
               "  LEFT JOIN MK_WORKSHEET Y ON C0.P_PO_NO = Y.PO_NO AND C0.P_COM_CODE = Y.COM_CODE AND C0.P_WS_SERL = Y.WS_SERL\n"
               "  LEFT JOIN MK_JSTYLE Z1 ON C0.PO_NO = Z1.PO_NO AND C0.COM_CODE = Z1.COM_CODE\n"
               "  LEFT JOIN TSL15 A ON C0.P_COM_CODE = A.CODE\n"
               "  LEFT JOIN MK_WS_PATTERN B ON C0.P_PO_NO = B.PO_NO AND C0.P_COM_CODE = B.COM_CODE AND C0.P_WS_SERL = B.WS_SERL\n"
               "   AND C0.P_NAME_NO = B.NAME_NO\n"
               "  LEFT JOIN TSL15 C ON C0.COM_CODE = C.CODE\n"
               "  LEFT JOIN TCF011 D ON C0.BODY_GUBUN = D.CLASS_CODE AND D.UPMUGU_CODE = '30' AND D.BULRU_CODE = '20'\n"
               "  LEFT JOIN MK_INSPECT F ON C0.IPT_CODE = F.IPT_CODE\n"
               "  LEFT JOIN TSL15 G ON C0.SUB_COM = G.CODE\n"
               " WHERE C0.CHANGE_DATE = ? AND C0.PAPER_NO = ?")
        .arg(samples::fnSmpShortNoSql(QStringLiteral("C0.SMP_NO")), kMillCode, kMillName);
}

} // namespace fabric

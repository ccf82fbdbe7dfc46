/*
 * Builds the SQL pieces for grouping order lines by one attribute: the joins that reach it and its
 * text for the select, group, order and filter positions. The dimension builders put the
 * correlation name of the line's table into their joins, so one dimension can hang on different
 * tables. Where {a} stands, a correlation name must still be filled in before the text can run.
 * The fixed names differ from one dimension to the next, so different dimensions can share a
 * statement.
 */
#include "queries/production/line_dimensions.h"

namespace queries::lines {

namespace {

QString worksheet(const QString& l, const char* alias)
{
    // %1 is the joined table's name and %2 the line's: "Y" and "U419" give Y.PO_NO = U419.PO_NO.
    // Without the serial a line could match other worksheets of its PO and be counted more than
    // once.
    return QStringLiteral(" LEFT OUTER JOIN MK_WORKSHEET AS %1 ON %2.PO_NO = %1.PO_NO  AND %2.COM_CODE = %1.COM_CODE "
                          " AND %2.WS_SERL = %1.WS_SERL \n")
        .arg(QLatin1String(alias), l);
}

QString sampleRequest(const QString& l, const char* alias)
{
    return QStringLiteral(" LEFT OUTER JOIN SMP_REQ %1 ON %2.SMP_NO = %1.SMP_NO AND %2.BODY_GUBUN = %1.BODY_GUBUN "
                          "AND %2.WS_SERL = %1.SERL \n")
        .arg(QLatin1String(alias), l);
}

} // namespace

GroupedDimension expression(const char* ko, const char* vi, const QString& select, const QString& group,
                            const QString& join, const QString& list, const QString& order, const char* first,
                            const QString& filter)
{
    // The members are filled by position, so this order must stay that of GroupedDimension.
    return {QString::fromUtf8(ko), QString::fromUtf8(vi), select, group, join, list, order, QString::fromUtf8(first), filter};
}

GroupedDimension column(const char* ko, const char* vi, const QString& col, const QString& join, const char* first)
{
    // SNAME becomes "{a}.SNAME, " for select and group, ending in a comma so that more can follow,
    // and "{a}.SNAME" for list and order.
    const QString e = QStringLiteral("{a}.") + col;
    return {QString::fromUtf8(ko), QString::fromUtf8(vi), e + ", ", e + ", ", join, e, e, QString::fromUtf8(first), e + " "};
}

QString combinationJoin(const QString& l)
{
    // NAME_NO picks the line's own combination; without it a line could repeat for other patterns
    // of its worksheet.
    return QStringLiteral(" LEFT OUTER JOIN MK_WS_PATTERN AS {a} ON %1.PO_NO = {a}.PO_NO  AND %1.COM_CODE = {a}.COM_CODE "
                          " AND %1.WS_SERL = {a}.WS_SERL  AND %1.NAME_NO = {a}.NAME_NO \n")
        .arg(l);
}

GroupedDimension customer(const QString& l)
{
    return column("거래처", "khach hang", "SNAME", QStringLiteral(" LEFT OUTER JOIN TSL15 AS {a} ON %1.COM_CODE = {a}.CODE \n").arg(l),
                  "거래처");
}

// The worksheet's group, else the sample request's.
GroupedDimension fabricGroup(const QString& l)
{
    // ISNULL takes the first code present: a NULL on the worksheet and K1 on the request join
    // group K1. With neither, the name is NULL and the line stays.
    return expression("원단종류", "loai vai", "M.TG_NAME, ", "M.TG_NAME, ",
                      worksheet(l, "{a}") + sampleRequest(l, "B21")
                          + " LEFT OUTER JOIN MK_TEXTILE_GROUP AS M  ON M.TG_CODE = ISNULL({a}.TG_CODE, B21.TG_CODE) \n",
                      "M.TG_NAME", "M.TG_NAME", "원단 종류", "M.TG_NAME ");
}

GroupedDimension style(const QString& l)
{
    return expression("STYLE_NO", "STYLE_NO", "U30.STYLE_NO, ", "U30.STYLE_NO, ",
                      QStringLiteral(" LEFT OUTER JOIN MK_JSTYLE U30 ON %1.COM_CODE = U30.COM_CODE AND %1.PO_NO = U30.PO_NO \n").arg(l),
                      "U30.STYLE_NO", "U30.STYLE_NO", "스타일 번호", "U30.STYLE_NO ");
}

GroupedDimension yarnKind(const QString& l)
{
    // The final empty text puts lines without a kind in one group with those whose kind is empty.
    // Group and filter repeat the expression because SQL Server does not know a select alias
    // there; the order can use it.
    const QString e = QStringLiteral("ISNULL(U41.YARN_GUBUN, ISNULL(B42.YARN_GUBUN, ''))");
    return expression("사종", "loai soi", e + " AS YARN_GUBUN, ", e + " , ", worksheet(l, "U41") + sampleRequest(l, "B42"),
                      e + " AS YARN_GUBUN", "YARN_GUBUN", "사종", e + " ");
}

GroupedDimension structure(const QString& l)
{
    // With no name in either source this stays NULL, unlike the yarn kind.
    const QString e = QStringLiteral("ISNULL(U51.WS_NAME, B52.WS_NAME)");
    return expression("조직", "kieu det", " " + e + "  AS WS_NAME, ", " " + e + ", ", worksheet(l, "U51") + sampleRequest(l, "B52"),
                      e + " AS WS_NAME", "WS_NAME", "조직", " " + e + " ");
}

GroupedDimension combination(const QString& l) { return column("콤보명", "mau sac", "GUBUN_NAME", combinationJoin(l), "콤보명"); }

// The style's buyer, else the sample receipt's; the inner join leaves out lines without a style.
GroupedDimension buyer(const QString& l)
{
    // By default SQL Server gives NULL when a text is joined to NULL, so a missing buyer or
    // division leaves no caption at all.
    const QString e = QStringLiteral("S.BUY_NAME + '(' + T.DIVISION + ')'");
    return expression("BUYER", "BUYER", " " + e + " , ", "  " + e + " , ",
                      QStringLiteral(" INNER JOIN MK_JSTYLE Q ON %1.COM_CODE = Q.COM_CODE AND %1.PO_NO = Q.PO_NO \n"
                                     " LEFT OUTER JOIN SMP_MAIN R ON %1.SMP_NO = R.SMP_NO  \n"
                                     " LEFT OUTER JOIN MK_BUYER S ON ISNULL(Q.BUY_CODE, R.BUY_CODE) = S.BUY_CODE \n"
                                     " LEFT OUTER JOIN MK_DIVISION T ON ISNULL(Q.BUY_CODE, R.BUY_CODE) = T.BUY_CODE "
                                     "AND ISNULL(Q.DIV_CODE, R.DIV_CODE) = T.DIV_CODE \n")
                          .arg(l),
                      e + "  AS BUYER", "BUYER", "BUYER", e);
}

GroupedDimension targetWeight(const QString& l)
{
    // The number is converted first, as + between a number and '(' would try to add. 180 with
    // class W reads "180(W)"; the order goes by this text.
    const QString e = QStringLiteral("CONVERT(VARCHAR(10), U418.M2_WEIGHT) + '(' + G.CLASS_NAME + ')'");
    return expression("타겟중량", "trong luong muc tieu", e + " AS M2_WEIGHT, ", e + ", ",
                      worksheet(l, "U418")
                          + " LEFT OUTER JOIN TCF011 G ON G.UPMUGU_CODE = '30' AND G.BULRU_CODE = '22' AND U418.WASHING = G.CLASS_CODE \n",
                      e + " AS M2_WEIGHT", e, "타겟 중량", e + " ");
}

GroupedDimension needles(const QString& l)
{
    return expression("침수", "so kim", "U419.CHIM_CNT AS CHIM_CNT, ", "U419.CHIM_CNT, ", worksheet(l, "U419"),
                      "U419.CHIM_CNT AS CHIM_CNT", "U419.CHIM_CNT", "침수", "U419.CHIM_CNT ");
}

GroupedDimension bodyPart(const QString& l)
{
    // The two fixed codes pick one code list of TCF011: '20' here, '22' for the washing class.
    // They stand in ON, so a line without a match is kept.
    return column("샘플부위", "loai mau", "CLASS_NAME",
                  QStringLiteral(" LEFT OUTER JOIN TCF011 AS {a} ON {a}.UPMUGU_CODE = '30' AND {a}.BULRU_CODE = '20' "
                                 "AND %1.BODY_GUBUN = {a}.CLASS_CODE \n")
                      .arg(l),
                  "샘플부위");
}

} // namespace queries::lines

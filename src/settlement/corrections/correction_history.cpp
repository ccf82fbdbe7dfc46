// The statements of the history queries KNTQ0242 (yarn) and KNTQ0241 (fabric): one row per
// document (and, for yarn, per lot and brand of its boxes), the customer's short name and the
// correction date as the first two columns in the order asked for, every value bound.
#include "settlement/corrections/corrections.h"

#include "yarn/store_steps.h"

namespace settlement {

namespace {

using yarn::steps::txt;

// Adds optional conditions to a statement whose WHERE already stands. Each call appends text and
// value together, so the nth ? keeps matching the nth entry of params; use it after the period is
// bound and before GROUP BY or ORDER BY is appended. Column names enter the text unbound and must
// therefore be literals.
struct Filter {
    BoundQuery& q;
    // `column` = the value, when the value is given.
    void equal(const QString& value, const char* column)
    {
        if (value.trimmed().isEmpty()) return;
        q.sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
        q.params.push_back(txt(value));
    }
    // A worksheet or combination: "0", the list's blank first entry, leaves it open too.
    void number(const QString& value, const char* column)
    {
        if (value.trimmed().isEmpty() || value.trimmed() == QLatin1String("0")) return;
        q.sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
        // Text that is no whole number converts to 0 and is bound as 0, whereas a given "0" adds
        // no condition.
        q.params.push_back(static_cast<std::int64_t>(value.trimmed().toLongLong()));
    }
    // Either side's style carries the value.
    void eitherSide(const QString& value, const char* column)
    {
        if (value.trimmed().isEmpty()) return;
        // The parentheses keep the OR inside the AND chain; the two placeholders are why the value
        // is pushed twice.
        q.sql += QStringLiteral(" AND (PJ.%1 = ? OR CJ.%1 = ?)").arg(QLatin1String(column));
        q.params.push_back(txt(value));
        q.params.push_back(txt(value));
    }
};

// "1" puts the customer first; anything else, empty included, puts the date first. A customer
// without a short name shows and sorts by its code. The yarn query repeats this text in SELECT,
// GROUP BY and ORDER BY, which must agree.
QString keys(const QString& order)
{
    return order.trimmed() == QLatin1String("1") ? QStringLiteral("ISNULL(T.SNAME, S.P_COM_CODE), S.CHANGE_DATE")
                                                 : QStringLiteral("S.CHANGE_DATE, ISNULL(T.SNAME, S.P_COM_CODE)");
}

// Left joins keep a document whose customer or style row is missing. The team comes from the
// employee of the source style (PJ), so a team filter drops documents whose source style has none.
const char* const kStyles = " LEFT JOIN TSL15 T ON T.CODE = S.P_COM_CODE "
                            "LEFT JOIN MK_JSTYLE PJ ON PJ.COM_CODE = S.P_COM_CODE AND PJ.PO_NO = S.P_PO_NO "
                            "LEFT JOIN MK_JSTYLE CJ ON CJ.COM_CODE = S.C_COM_CODE AND CJ.PO_NO = S.C_PO_NO "
                            "LEFT JOIN TCFUSER U ON U.EMP_CODE = PJ.EMP_CODE ";

} // namespace

// The inner join to the box conversions leaves out a document without any. With only the period
// and lot "A12" given, the text gains " AND B.LOT_NO = ?" and params holds three values.
BoundQuery fnYarnHistoryQuery(const QStringList& values)
{
    auto in = [&](int i) { return i < values.size() ? values[i].trimmed() : QString(); };
    const QString k = keys(in(11));
    BoundQuery q;
    q.sql = QStringLiteral("SELECT %1, PJ.STYLE_NO, PY.YARN_NAME, CJ.STYLE_NO, CY.YARN_NAME, B.LOT_NO, B.BRAND, COUNT(*) AS BOX_CNT, "
                           "SUM(B.YARN_KG) AS YARN_KG FROM MK_STUIP_CONV S INNER JOIN MK_SYARN_CONV B ON B.CHANGE_DATE = "
                           "S.CHANGE_DATE AND B.C_PAPER_NO = S.P_PAPER_NO")
                .arg(k)
        + QLatin1String(kStyles)
        + QStringLiteral("LEFT JOIN MK_YARN_CODE PY ON PY.YARN_CODE = S.P_YARN_CODE LEFT JOIN MK_YARN_CODE CY ON CY.YARN_CODE = "
                         "S.C_YARN_CODE WHERE S.CHANGE_DATE >= ? AND S.CHANGE_DATE <= ?");
    // Both period ends are inclusive and come first because their placeholders do.
    q.params = {txt(in(0)), txt(in(1))};
    Filter f{q};
    f.equal(in(2), "S.P_COM_CODE");
    f.equal(in(3), "S.P_PO_NO");
    f.equal(in(4), "S.P_YARN_CODE");
    f.equal(in(5), "S.C_PO_NO");
    f.equal(in(6), "S.C_YARN_CODE");
    f.equal(in(7), "B.LOT_NO");
    f.equal(in(8), "U.TEAM_CODE");
    f.eitherSide(in(9), "BUY_CODE");
    f.eitherSide(in(10), "DIV_CODE");
    // The paper number is grouped although it is not selected: two documents of one day with equal
    // styles, yarns, lot and brand stay two rows.
    q.sql += QStringLiteral(" GROUP BY %1, S.P_PAPER_NO, PJ.STYLE_NO, PY.YARN_NAME, CJ.STYLE_NO, CY.YARN_NAME, B.LOT_NO, B.BRAND "
                            "ORDER BY %1, S.P_PAPER_NO, B.LOT_NO, B.BRAND")
                 .arg(k);
    return q;
}

// Nothing is grouped here, since MK_SMAKE_CONV already stores the rolls and kilograms of each
// document.
BoundQuery fnFabricHistoryQuery(const QStringList& values)
{
    auto in = [&](int i) { return i < values.size() ? values[i].trimmed() : QString(); };
    const QString k = keys(in(12));
    // A subquery with MAX yields one name per side, so several pattern rows for a combination
    // cannot multiply the document's row as a join would.
    auto combo = [](const char* side) {
        return QStringLiteral("(SELECT MAX(P.GUBUN_NAME) FROM MK_WS_PATTERN P WHERE P.COM_CODE = S.%1COM_CODE AND P.PO_NO = "
                              "S.%1PO_NO AND P.WS_SERL = S.%1WS_SERL AND P.NAME_NO = S.%1NAME_NO)")
            .arg(QLatin1String(side));
    };
    BoundQuery q;
    q.sql = QStringLiteral("SELECT %1, PJ.STYLE_NO, PW.WS_NAME, %2, CJ.STYLE_NO, CW.WS_NAME, %3, S.TOT_ROLLS, S.TOT_KG "
                           "FROM MK_SMAKE_CONV S")
                .arg(k, combo("P_"), combo("C_"))
        + QLatin1String(kStyles)
        + QStringLiteral("LEFT JOIN MK_WORKSHEET PW ON PW.COM_CODE = S.P_COM_CODE AND PW.PO_NO = S.P_PO_NO AND PW.WS_SERL = "
                         "S.P_WS_SERL LEFT JOIN MK_WORKSHEET CW ON CW.COM_CODE = S.C_COM_CODE AND CW.PO_NO = S.C_PO_NO AND "
                         "CW.WS_SERL = S.C_WS_SERL WHERE S.CHANGE_DATE >= ? AND S.CHANGE_DATE <= ?");
    q.params = {txt(in(0)), txt(in(1))};
    Filter f{q};
    f.equal(in(2), "S.P_COM_CODE");
    f.equal(in(3), "S.P_PO_NO");
    f.number(in(4), "S.P_WS_SERL");
    f.number(in(5), "S.P_NAME_NO");
    f.equal(in(6), "S.C_PO_NO");
    f.number(in(7), "S.C_WS_SERL");
    f.number(in(8), "S.C_NAME_NO");
    f.equal(in(9), "U.TEAM_CODE");
    f.eitherSide(in(10), "BUY_CODE");
    f.eitherSide(in(11), "DIV_CODE");
    q.sql += QStringLiteral(" ORDER BY %1, S.PAPER_NO").arg(k);
    return q;
}

} // namespace settlement

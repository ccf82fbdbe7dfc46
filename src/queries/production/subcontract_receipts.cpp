/*
 * Builds the SQL and the reading rules for fabric receipts in MK_PROD_IPHA, grouped by chosen
 * levels. The catalogue gives the choices their SQL texts, and a choice is an index into it.
 * Statements carry the period as bound parameters, and a finished statement is read back with the
 * column layout set here for its two sums.
 */
#include "queries/production/subcontract_receipts.h"

#include "db/value.h"
#include "queries/production/line_dimensions.h"

namespace queries {

namespace {

using namespace lines;

// The position in the list is the choice number, so entries cannot be moved freely. Entry 0 is
// only a caption, and body part stands last because the first level offers entries 0 to 13.
std::vector<GroupedDimension> catalogue()
{
    const QString a = QStringLiteral("A");
    auto plain = [](const char* ko, const QString& e, const char* first) {
        return expression(ko, ko, e + ", ", e + ", ", {}, e, e, first, e + " ");
    };
    // Receipt dates are "YYYY/MM/DD" text, so the first 7 characters are the month: "2024/03/15"
    // groups under "2024/03".
    GroupedDimension month = expression("월별", "월별", "LEFT(A.IPHA_DATE, 7) AS YYYYMM, ", "LEFT(A.IPHA_DATE, 7), ", {},
                                        "LEFT(A.IPHA_DATE, 7) AS YYYYMM", "LEFT(A.IPHA_DATE, 7)", "월별", "LEFT(A.IPHA_DATE, 7) ");
    std::vector<GroupedDimension> c = {
        {QString::fromUtf8("차 분류"), QString::fromUtf8("차 분류")},
        customer(a),
        fabricGroup(a),
        style(a),
        yarnKind(a),
        structure(a),
        combination(a),
        plain("LOT_NO", "A.LOT_NO", "롯트번호"),
        plain("입고일", "A.IPHA_DATE", "입고일자"),
        expression("입고처", "입고처", "V9.SNAME, ", "V9.SNAME, ", " LEFT OUTER JOIN TSL15 V9 ON A.SUB_COM = V9.CODE \n",
                   "V9.SNAME", "V9.SNAME", "입고처", "V9.SNAME "),
        buyer(a),
        targetWeight(a),
        needles(a),
        month,
        bodyPart(a),
    };
    for (GroupedDimension& d : c) d.vietnamese = d.korean; // the receipt query has no Vietnamese set
    return c;
}

} // namespace

const std::vector<GroupedDimension>& fnSubcontractReceiptCatalogue()
{
    static const std::vector<GroupedDimension> c = catalogue();
    return c;
}

GroupedStatement fnReceiptCountStatement(const QString& from, const QString& to)
{
    return {QStringLiteral(" select count(*) from MK_PROD_IPHA where IPHA_DATE BETWEEN ? AND ?\n"), {db::trimmedValue(from), db::trimmedValue(to)}};
}

GroupedStatement fnSubcontractReceiptStatement(const SubcontractReceiptConditions& c, const GroupedPieces& pieces,
                                               const std::vector<GroupedFilter>& filters)
{
    GroupedStatement st;
    st.sql = QStringLiteral(" SELECT ") + pieces.select + "\n" + QStringLiteral(" SUM(A.TOT_ROLLS), SUM(A.TOT_KG) ")
        + QStringLiteral(" From MK_PROD_IPHA A")
        + QStringLiteral(" LEFT OUTER JOIN MK_JSTYLE Z ON A.COM_CODE = Z.COM_CODE AND A.PO_NO = Z.PO_NO ");
    st.sql += fnGroupedJoins(pieces);
    st.sql += QStringLiteral("WHERE A.IPHA_DATE BETWEEN ? AND ?\n");
    // The values fill the two markers above in this order. The assignment replaces the whole list,
    // so it must come before fnGroupedFinish, which receives st with the filters.
    st.params = {db::trimmedValue(c.from), db::trimmedValue(c.to)};
    st.sql += fnGroupedScope(c.scope);
    fnGroupedFinish(pieces, filters, st);
    return st;
}

GroupedStatement fnSubcontractReceiptList(const SubcontractReceiptConditions& c, int level, int choice)
{
    const auto& cat = fnSubcontractReceiptCatalogue();
    // Entry 0 has no SQL, so of 15 entries the choices 1 to 14 pass; others give an empty
    // statement.
    if (choice <= 0 || choice >= int(cat.size())) return {};
    const GroupedDimension& d = cat[choice];
    return fnGroupedList(d, level, QStringLiteral(" FROM MK_PROD_IPHA A "), QStringLiteral(" WHERE a.IPHA_DATE between ? and ?\n"),
                         {db::trimmedValue(c.from), db::trimmedValue(c.to)});
}

// Counted from 0, texts 6 and 7 are the last of the eight: rolls without decimals, then kilograms
// with one, in the order of the SUMs.
GroupedReading fnSubcontractReceiptReading() { return {8, {{6, 0}, {7, 1}}, {}}; }

bool fnSubcontractReceiptRows(db::DbSession& db, const GroupedStatement& st, std::vector<QStringList>& rows)
{
    return fnGroupedRows(db, st, fnSubcontractReceiptReading(), rows);
}

} // namespace queries

/*
 * Builds the SQL text and bound values for shipped fabric grouped by up to five chosen levels, and
 * supplies the price function behind the sales column. A choice is an index into one catalogue,
 * whose entries hold the select, join, list and filter fragments of a level. Choices become pieces
 * in fnShipmentLevels, pieces become a statement in fnShipmentStatement, and fnShipmentRows runs
 * it, relying on the column positions that statement lays down. Parameters are positional, so a
 * helper that writes a question mark pushes its value at that same moment, and the order of the
 * calls is the order of the binding.
 */
#include "queries/fabric/customer_shipments.h"

#include "db/value.h"
#include "fabric/shipped_kg.h"

#include "db/db_session.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "db/connection.h"

#include <QRegularExpression>

namespace queries {

namespace {

// One SQL term is stored in the several shapes the statements need: with its alias and a trailing
// comma for the select, bare with a comma for the grouping, without a comma for the value list,
// and bare again for filters. An empty `as` means no alias; it is tested by its first character,
// so it must be "" and not null.
GroupedDimension level(const char* ko, const char* vi, const QString& term, const char* as, const QString& join,
                       const char* heading)
{
    const QString named = as[0] ? term + QStringLiteral(" AS ") + QLatin1String(as) : term;
    return {QString::fromUtf8(ko), QString::fromUtf8(vi), named + ", ", term + ", ", join, named,
            as[0] ? QString::fromLatin1(as) : term, QString::fromUtf8(heading), term};
}

std::vector<GroupedDimension> catalogue()
{
    const QString jstyleL = QStringLiteral(" INNER JOIN MK_JSTYLE L ON A.COM_CODE = L.COM_CODE AND A.PO_NO = L.PO_NO \n"
                                           " LEFT OUTER JOIN SMP_MAIN M ON A.SMP_NO = M.SMP_NO \n");
    // The select text has to end in a comma and a space like the other levels', and
    // fnShipmentStatement cuts exactly that ending off when it reuses the sum. The price depends
    // on the worksheet serial and the round, so it is multiplied in line by line, before any
    // summing.
    GroupedDimension sales{QString::fromUtf8("출고매출"), QStringLiteral("doanh thu xuat hang"),
                           QStringLiteral("SUM(") + fabric::fnSignedLineKg(QStringLiteral("A"))
                               + QStringLiteral(" *  DBO.FN_UNIT_PRICE5_STEP(A.COM_CODE, A.PO_NO, A.WS_SERL, A.STEP)), "),
                           {}, {}, {}, {}, QString::fromUtf8("출고매출"), {}, true};
    // A lot line joins to as many rows here as it has rolls, which would count the line's own
    // TOT_KG once per roll. That is why this dimension is flagged and gets a statement of its own
    // that weighs by CHULHA_KG.
    GroupedDimension roll = level("단번", "Cuon so", "{a}.ROLL_NUM", "",
                                  " LEFT OUTER JOIN MK_CHULHA_SUB AS {a} ON A.CHUL_YYMM = {a}.CHUL_YYMM AND A.BOOK_NO = "
                                  "{a}.BOOK_NO AND A.PAPER_NO = {a}.PAPER_NO AND A.LINE_NUM = {a}.LINE_NUM \n",
                                  "출고단번");
    roll.roll = true;
    // The positions are the choice numbers, so the order is fixed by other code: 0 is the
    // placeholder, 4 to 7 read the style joined as Z, 13 is the sales (kSalesChoice), and the
    // first level offers 0 to 16. Inserting or moving an entry means changing those numbers too.
    return {
        {QString::fromUtf8("차 분류"), QStringLiteral("phan theo dot")},
        level("거래처", "khach hang", "{a}.SNAME", "", " LEFT OUTER JOIN TSL15 AS {a} ON A.COM_CODE = {a}.CODE \n", "거래처"),
        level("출고처", "noi xuat", "{a}.SNAME", "", " LEFT OUTER JOIN TSL15 AS {a} ON A.CHULHA_COM = {a}.CODE \n", "출고처"),
        level("원단종류", "loai vai", "{a}.TG_NAME", "",
              " LEFT OUTER JOIN MK_TEXTILE_GROUP AS {a} ON A.TG_CODE = {a}.TG_CODE \n", "원단 종류"),
        level("STYLE_NO", "STYLE_NO", "Z.STYLE_NO", "", {}, "스타일 번호"),
        level("사종", "loai soi", "CASE WHEN Z.STYLE_NO = '샘플' THEN B.YARN_GUBUN ELSE {a}.YARN_GUBUN END", "YARN_GUBUN",
              " LEFT OUTER JOIN MK_WORKSHEET AS {a} ON A.PO_NO = {a}.PO_NO AND A.COM_CODE = {a}.COM_CODE AND A.WS_SERL = "
              "{a}.WS_SERL \n"
              " LEFT OUTER JOIN SMP_REQ B ON A.SMP_NO = B.SMP_NO AND A.BODY_GUBUN = B.BODY_GUBUN AND A.WS_SERL = B.SERL \n",
              "사종"),
        level("조직", "kieu det", "CASE WHEN Z.STYLE_NO = '샘플' THEN Y1.WS_NAME ELSE Y.WS_NAME END", "WS_NAME",
              " LEFT OUTER JOIN SMP_REQ Y1 ON A.SMP_NO=Y1.SMP_NO AND A.BODY_GUBUN=Y1.BODY_GUBUN AND A.WS_SERL=Y1.SERL \n"
              " LEFT OUTER JOIN MK_WORKSHEET Y ON A.PO_NO=Y.PO_NO AND A.COM_CODE=Y.COM_CODE and a.ws_serl = y.ws_serl \n",
              "조직"),
        level("콤보명", "mau sac", "CASE WHEN Z.STYLE_NO = '샘플' THEN A31.GUBUN_NAME ELSE {a}.GUBUN_NAME END", "GUBUN_NAME",
              " LEFT OUTER JOIN SMP_PATTERN A31 ON A.SMP_NO=A31.SMP_NO AND A.BODY_GUBUN=A31.BODY_GUBUN AND A.WS_SERL=A31.SERL "
              "AND A.NAME_NO = A31.NAME_NO \n"
              " LEFT OUTER JOIN MK_WS_PATTERN AS {a} ON A.PO_NO = {a}.PO_NO AND A.COM_CODE = {a}.COM_CODE AND A.WS_SERL = "
              "{a}.WS_SERL AND A.NAME_NO = {a}.NAME_NO \n",
              "콤보명"),
        level("LOT_NO", "LOT_NO", "A.LOT_NO", "", {}, "롯트번호"),
        level("출고일", "ngay xuat", "A.CHULHA_DATE", "", {}, "출고일자"),
        level("검단실", "KCS", "{a}.IPT_NAME", "", " LEFT OUTER JOIN MK_INSPECT AS {a} ON A.IPT_CODE = {a}.IPT_CODE \n", "검단실"),
        // The style's sales team, else through the sample's buyer division; the inner join leaves
        // out lot lines without a style.
        level("영업팀", "PKD", "P.TEAM_NAME", "TEAM_NAME",
              jstyleL
                  + " LEFT OUTER JOIN MK_DIVISION N ON ISNULL(L.BUY_CODE, M.BUY_CODE) = N.BUY_CODE AND ISNULL(L.DIV_CODE, "
                    "M.DIV_CODE) = N.DIV_CODE \n"
                    " LEFT OUTER JOIN TCFUSER O ON ISNULL(L.EMP_CODE, N.EMP_CODE) = O.EMP_CODE \n"
                    " LEFT OUTER JOIN THU02 P ON O.TEAM_CODE = P.TEAM_CODE \n",
              "영업팀"),
        level("BUYER", "BUYER", "S.BUY_NAME + '(' + T.DIVISION + ')'", "BUYER",
              " INNER JOIN MK_JSTYLE Q ON A.COM_CODE = Q.COM_CODE AND A.PO_NO = Q.PO_NO \n"
              " LEFT OUTER JOIN SMP_MAIN R ON A.SMP_NO = R.SMP_NO \n"
              " LEFT OUTER JOIN MK_BUYER S ON ISNULL(Q.BUY_CODE, R.BUY_CODE) = S.BUY_CODE \n"
              " LEFT OUTER JOIN MK_DIVISION T ON ISNULL(Q.BUY_CODE, R.BUY_CODE) = T.BUY_CODE AND ISNULL(Q.DIV_CODE, "
              "R.DIV_CODE) = T.DIV_CODE \n",
              "BUYER"),
        sales,
        level("담당자", "nguoi phu trach", "CASE WHEN L.STYLE_NO = '샘플' THEN M.CHARGE_MAN ELSE L.CUST_EMP END", "CUST_EMP",
              jstyleL, "담당자"),
        level("송장번호", "So phieu xuat kho", "RTRIM(A.BOOK_NO) + '-' + RTRIM(A.PAPER_NO)", "", {}, "출고송장번호"),
        roll,
        level("샘플FILE NO", "so file hang mau", "{a}.style_no", "", " LEFT OUTER JOIN smp_main AS {a} ON A.SMP_NO = {a}.smp_no \n",
              "샘플FILE NO"),
        level("샘플부위", "loai mau", "{a}.CLASS_NAME", "",
              " LEFT OUTER JOIN TCF011 AS {a} ON {a}.UPMUGU_CODE = '30' AND {a}.BULRU_CODE = '20' AND A.BODY_GUBUN = "
              "{a}.CLASS_CODE \n",
              "샘플부위"),
    };
}

// The period and the customer, bound into `st`.
void period(const ShipmentConditions& c, GroupedStatement& st, const char* alias)
{
    // Opens the WHERE, so it must come before any " AND ..." condition, and at the point in the
    // text where its question marks belong. Both days are included. `alias` carries its own dot,
    // "A." or nothing.
    st.sql += QStringLiteral(" WHERE %1CHULHA_DATE BETWEEN ? AND ? \n").arg(QLatin1String(alias));
    st.params.push_back(db::trimmedValue(c.from));
    st.params.push_back(db::trimmedValue(c.to));
    if (!c.customer.trimmed().isEmpty()) {
        st.sql += QStringLiteral(" AND %1COM_CODE = ? \n").arg(QLatin1String(alias));
        st.params.push_back(db::trimmedValue(c.customer));
    }
}

// An inner join: lot lines without a style drop out of whatever statement uses it.
const char* const kStyleJoin = " INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE \n";

const int kSalesChoice = 13;

// The catalogue as the statement summed per codes reads it: the sales already summed per group of
// codes, where the lines were priced.
const std::vector<GroupedDimension>& summedCatalogue()
{
    static const std::vector<GroupedDimension> c = [] {
        std::vector<GroupedDimension> out = catalogue();
        // SALES is the column the inner select of fnShipmentStatement adds when a sales level is
        // shown. Only this copy is changed; fnShipmentCatalogue keeps the sum that prices the
        // lines.
        out[kSalesChoice].select = QStringLiteral("SUM(A.SALES), ");
        return out;
    }();
    return c;
}

// The lot line's columns that the shown levels read (their values, joins and filters), beside the
// customer and the order that reach the style: the codes the lines are summed by.
QStringList summedKeys(const GroupedPieces& pieces)
{
    // The word boundary and the dot keep aliases such as A31 from matching, and case is ignored
    // because one join writes a.ws_serl. The colour level (7), for example, adds SMP_NO,
    // BODY_GUBUN, WS_SERL and NAME_NO to the two starting keys.
    static const QRegularExpression column(QStringLiteral("\\bA\\.([A-Z_][A-Z0-9_]*)"), QRegularExpression::CaseInsensitiveOption);
    QStringList keys{QStringLiteral("COM_CODE"), QStringLiteral("PO_NO")};
    for (int level = 0; level < kGroupedLevelCount; ++level) {
        const int choice = pieces.shown[std::size_t(level)];
        // The sales level adds no keys: its columns are read inside the inner sum, and grouping by
        // them would only split the groups further.
        if (choice <= 0 || choice == kSalesChoice) continue;
        const GroupedDimension& d = fnShipmentCatalogue()[std::size_t(choice)];
        for (const QString& text : {d.select, d.join, d.filter})
            for (const QRegularExpressionMatch& m : column.globalMatch(fnGroupedText(text, level))) {
                // One spelling per column, since a key listed twice would give the derived table
                // two columns of the same name.
                const QString key = m.captured(1).toUpper();
                if (!keys.contains(key)) keys << key;
            }
    }
    return keys;
}

} // namespace

const std::vector<GroupedDimension>& fnShipmentCatalogue()
{
    static const std::vector<GroupedDimension> c = catalogue();
    return c;
}

GroupedPieces fnShipmentLevels(const GroupedChoices& choices)
{
    return fnGroupedLevels(fnShipmentCatalogue(), choices, kShipmentLevelCount);
}

// Counts lot lines by period and customer alone. The style join and the scope play no part, so a
// count above 0 does not promise that the main statement returns rows.
GroupedStatement fnShipmentCountStatement(const ShipmentConditions& c)
{
    GroupedStatement st{QStringLiteral("SELECT COUNT(*) FROM MK_CHULHA_LOT"), {}};
    period(c, st, "");
    return st;
}

// Takes one of two shapes, by whether a roll level is shown. Both give the level columns first,
// then rolls, kilograms and cuts, the order fnShipmentReading counts on.
GroupedStatement fnShipmentStatement(const ShipmentConditions& c, const GroupedPieces& pieces,
                                     const std::vector<GroupedFilter>& filters)
{
    // Cuts are counts: shown whole, "left-right", nothing when both are 0.
    const QString left = QStringLiteral("CONVERT(INT, ISNULL(SUM(A.CUT_LEFT), 0))");
    const QString right = QStringLiteral("CONVERT(INT, ISNULL(SUM(A.CUT_RIGHT), 0))");
    // Left 12 and right 0 read "12-0". The ISNULL in both parts matters, as a null sum would turn
    // the whole concatenation null.
    const QString cuts = QStringLiteral("CASE WHEN %1 = 0 AND %2 = 0 THEN '' ELSE CONVERT(VARCHAR(10), %1) + '-' + "
                                        "CONVERT(VARCHAR(10), %2) END \n")
                             .arg(left, right);
    GroupedStatement st;
    if (pieces.rollLevel < 0) {
        // The period's lines summed per the codes the levels read before the names are joined:
        // a year's lines joined to the names and grouped by them cost twice as long. The names
        // group the sums again, since two codes may bear the same name; the scope and the values
        // chosen narrow the groups of codes, which is the same as narrowing their lines.
        GroupedChoices shown{};
        for (int level = 0; level < kGroupedLevelCount; ++level) shown[std::size_t(level)] = pieces.shown[std::size_t(level)];
        // The same choices are rendered a second time, against the catalogue whose sales read
        // SALES, because the outer select no longer sees single lines to price.
        const GroupedPieces summed = fnGroupedLevels(summedCatalogue(), shown, kShipmentLevelCount);
        // Joined so that a leading "A." completes the list: "A.COM_CODE, A.PO_NO, A.LOT_NO". The
        // same string serves the inner select and its GROUP BY, which must agree.
        const QString keys = summedKeys(pieces).join(QStringLiteral(", A."));
        // The derived table is named A like the lot lines it replaces, so the levels' joins and
        // the cuts text work on it unchanged. The kilograms are signed inside, while the line's
        // own columns are still there to tell the sign.
        st.sql = QStringLiteral("SELECT ") + summed.select + QStringLiteral(" SUM(A.TOT_ROLLS), SUM(A.TOT_KG), ") + cuts
                 + QStringLiteral(" FROM (SELECT A.") + keys + QStringLiteral(", SUM(A.TOT_ROLLS) AS TOT_ROLLS, SUM(")
                 + fabric::fnSignedLineKg(QStringLiteral("A"))
                 + QStringLiteral(") AS TOT_KG, SUM(A.CUT_LEFT) AS CUT_LEFT, SUM(A.CUT_RIGHT) AS CUT_RIGHT");
        if (pieces.salesLevel >= 0) {
            QString sales = fnShipmentCatalogue()[kSalesChoice].select.trimmed();
            // Drops the comma left after trimming, so that "SUM(...)," can take the alias SALES.
            sales.chop(1);
            st.sql += QStringLiteral(", ") + sales + QStringLiteral(" AS SALES");
        }
        st.sql += QStringLiteral(" \n FROM MK_CHULHA_LOT A");
        // The period narrows the lines inside the derived table, and its values are bound before
        // those of the filters, whose question marks come later in the text.
        period(c, st, "A.");
        st.sql += QStringLiteral(" GROUP BY A.") + keys + QStringLiteral(") A") + QLatin1String(kStyleJoin) + fnGroupedJoins(summed);
        // the scope's and the values' conditions, each " AND ...": the first one opens the WHERE
        const QString where = fnGroupedScope(c.scope) + fnGroupedFilterTerms(filters, st.params);
        // Cutting four characters removes the leading " AND" and keeps the space after it: " AND X
        // = ?" becomes " WHERE X = ?".
        if (!where.isEmpty()) st.sql += QStringLiteral(" WHERE") + where.mid(4);
        // The filters are passed empty because their terms and values were already added above.
        fnGroupedFinish(summed, {}, st);
        return st;
    }
    // One row a roll: the lines' rolls joined, a roll of a return weighing minus as its line does.
    const QString r = fnGroupedAlias(pieces.rollLevel);
    st.sql = QStringLiteral("SELECT ") + pieces.select + " \n";
    // A roll of book R1 stored as 20.5 or as -20.5 counts as -20.5 either way, and a missing
    // weight counts as 0.
    st.sql += QStringLiteral(" 1 AS ROLL, SUM(CASE WHEN RTRIM(A.BOOK_NO) = 'R1' THEN -ABS(ISNULL(%1.CHULHA_KG, 0)) "
                             "ELSE ISNULL(%1.CHULHA_KG, 0) END), ")
                  .arg(r)
              + cuts;
    st.sql += QStringLiteral(" FROM MK_CHULHA_LOT A") + QLatin1String(kStyleJoin) + fnGroupedJoins(pieces);
    period(c, st, "A.");
    st.sql += fnGroupedScope(c.scope);
    // Keeps roll numbers of exactly 13 characters. Lot lines that joined to no roll go as well,
    // since their null number fails the comparison.
    st.sql += QStringLiteral(" AND LEN(RTRIM(%1.ROLL_NUM)) = 13 \n").arg(r);
    fnGroupedFinish(pieces, filters, st);
    return st;
}

GroupedStatement fnShipmentList(const ShipmentConditions& c, int level, int choice)
{
    const auto& cat = fnShipmentCatalogue();
    // The placeholder, the sales and a number outside the catalogue have no value list and give an
    // empty statement.
    if (choice <= 0 || choice >= int(cat.size()) || cat[choice].sales) return {};
    const GroupedDimension& d = cat[choice];
    GroupedStatement st;
    st.sql = QStringLiteral("SELECT DISTINCT ") + fnGroupedText(d.list, level) + QStringLiteral(" FROM MK_CHULHA_LOT A");
    // These four choices name Z.STYLE_NO in their terms without joining Z themselves. The other
    // lists do without this join.
    if (choice >= 4 && choice <= 7) st.sql += QLatin1String(kStyleJoin);
    st.sql += fnGroupedText(d.join, level);
    period(c, st, "A.");
    // With DISTINCT the server orders only by what is selected, hence the alias where the term has
    // one.
    st.sql += QStringLiteral(" ORDER BY ") + fnGroupedText(d.order, level);
    return st;
}

GroupedReading fnShipmentReading(int salesLevel)
{
    // Pairs of column and decimals: five level columns fill 0 to 4, so rolls stand at 5 and
    // kilograms at 6. Cuts at 7 are text and are not summed. A sales level adds its own column
    // with two decimals.
    GroupedReading r{kShipmentFields, {{5, 0}, {6, 1}}, {}};
    if (salesLevel >= 0) r.sums.push_back({salesLevel, 2});
    return r;
}

bool fnShipmentRows(db::DbSession& db, const GroupedStatement& st, int salesLevel, std::vector<QStringList>& rows)
{
    return fnGroupedRows(db, st, fnShipmentReading(salesLevel), rows);
}

namespace {

// The serial and the round arrive as text, pass through a double and lose any fraction, so "2.0"
// finds round 2; text that is no number becomes 0.
db::Value roundPrice(db::Connection& connection, const std::vector<db::Value>& a)
{
    auto arg = [&](std::size_t i) { return QString::fromStdString(db::valueToText(a[i])).trimmed(); };
    std::vector<db::ResultSet> rs = connection.run(
        "SELECT UNIT_PRICE FROM MK_WS_STYLE WHERE COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? AND STEP = ?",
        {db::trimmedValue(arg(0)), db::trimmedValue(arg(1)), db::Value(std::int64_t(arg(2).toDouble())), db::Value(std::int64_t(arg(3).toDouble()))});
    // No row and an empty price both give 0, so an unpriced line adds nothing to the sales sum.
    if (rs.empty() || rs.front().rowCount() == 0 || db::valueToText(rs.front().value(0, 0)).empty())
        return db::Value(std::int64_t(0));
    return rs.front().value(0, 0);
}

// Keeps to the same rules as roundPrice: codes trimmed, serial and round truncated, 0 without a
// price. A change to one has to be made in the other, or the two backends price differently.
const char* kRoundPricePg = R"(CREATE OR REPLACE FUNCTION fn_unit_price5_step(p_com text, p_po text, p_serl double precision,
  p_step double precision) RETURNS numeric LANGUAGE plpgsql STABLE  SET plan_cache_mode = auto AS $$
DECLARE
  v numeric;
BEGIN
  SELECT s.unit_price INTO v FROM mk_ws_style s
   WHERE s.po_no = btrim(p_po)::bpchar AND s.com_code = btrim(p_com)::bpchar AND s.ws_serl = trunc(p_serl)::integer
     AND s.step = trunc(p_step)::integer;
  RETURN coalesce(v, 0);
END $$)";

} // namespace

void registerShipmentPriceFunction(db::Registry& registry)
{
    // The name and the four arguments must match the call written in the catalogue's sales entry.
    registry.addScalar("FN_UNIT_PRICE5_STEP", 4, roundPrice, kRoundPricePg);
}

} // namespace queries

#include "production/floor_stock/floor_yarn.h"

#include "production/rolls/production_facts.h"

namespace production {

namespace {

void append(std::vector<db::Value>& to, const std::vector<db::Value>& from) { to.insert(to.end(), from.begin(), from.end()); }

// The knitted part: the rolls' kilograms times the yarn's share of the combination, a main line's
// in MK_WS_PATTERN_SUB, a sample's in SMP_PATTERN_SUB; the rolls are read once for both. A year's
// rolls are summed per section, combination and lot first, and only those sums are matched with
// the combinations' yarns and summed per yarn: fewer than half the rows reach the patterns, and the
// worksheet number is made text (for the union with the issue lines) per yarn and lot, not per roll.
// Both sums group by the lot and the PO first: the server sorts the rows by the collated texts, and
// a leading key that tells most rows apart by its first characters settles most comparisons there.
QString knitted(const ProductionFactsStatement& facts)
{
    // a line matches in one of the two only (by its sample number), so no roll is counted twice
    return QStringLiteral("SELECT K.FT_CODE, K.COM_CODE, K.PO_NO, CAST(K.WS_SERL AS VARCHAR(10)) AS WS_SERL, K.YARN_CODE, K.LOT_NO, "
                          "0 AS OUT_KG, 0 AS BACK_KG, K.KNIT_KG FROM (SELECT F.FT_CODE, F.COM_CODE, F.PO_NO, F.WS_SERL, "
                          "COALESCE(W.YARN_CODE, P.YARN_CODE) AS YARN_CODE, F.LOT_NO, "
                          "SUM(F.WEIGHT * COALESCE(W.YARN_CODE_RATE, P.YARN_CODE_RATE, 0) / 100) AS KNIT_KG FROM ("
                          "SELECT L.FT_CODE, L.COM_CODE, L.PO_NO, L.WS_SERL, L.NAME_NO, L.SMP_NO, L.BODY_GUBUN, L.LOT_NO, "
                          "SUM(L.WEIGHT) AS WEIGHT FROM (")
           + facts.sql
           + QStringLiteral(") L GROUP BY L.LOT_NO, L.PO_NO, L.WS_SERL, L.NAME_NO, L.COM_CODE, L.SMP_NO, L.BODY_GUBUN, L.FT_CODE) F "
                            "LEFT JOIN MK_WS_PATTERN_SUB W ON F.SMP_NO = '' AND W.PO_NO = F.PO_NO AND W.COM_CODE = F.COM_CODE "
                            "AND W.WS_SERL = F.WS_SERL AND W.NAME_NO = F.NAME_NO "
                            "LEFT JOIN SMP_PATTERN_SUB P ON F.SMP_NO <> '' AND P.SMP_NO = F.SMP_NO AND P.BODY_GUBUN = F.BODY_GUBUN "
                            "AND P.SERL = F.WS_SERL AND P.NAME_NO = F.NAME_NO "
                            "WHERE COALESCE(W.YARN_CODE, P.YARN_CODE) IS NOT NULL "
                            "GROUP BY F.LOT_NO, F.PO_NO, F.WS_SERL, COALESCE(W.YARN_CODE, P.YARN_CODE), F.COM_CODE, F.FT_CODE) K");
}

} // namespace

FloorYarnStatement fnFloorYarnSql(const std::string& date, const std::string& section)
{
    FloorYarnStatement st;
    ProductionFactsConditions rolls;
    rolls.to = date;
    rolls.section = section;
    // the knitted part reads the rolls' weight only: the inspections' defects are not read
    rolls.inspections = false;
    // nor the style chain: the line's keys are all it takes
    rolls.styleChain = false;
    // and the kept totals of each line and lot as they stand
    rolls.keptTotals = true;
    const ProductionFactsStatement facts = fnProductionFactsSql(rolls);
    const QString place = section.empty() ? QString() : QStringLiteral(" AND M.FT_CODE = ?");

    const QString flows =
        QStringLiteral("SELECT M.FT_CODE, ISNULL(A.COM_CODE, '') AS COM_CODE, ISNULL(A.PO_NO, '') AS PO_NO, ISNULL(A.WS_SERL, '') AS WS_SERL, "
                       "B.YARN_CODE, ISNULL(B.LOT_NO, '') AS LOT_NO, ISNULL(B.WEIGHT, 0) AS OUT_KG, 0 AS BACK_KG, 0 AS KNIT_KG "
                       "FROM MK_INPUT_PAPER A INNER JOIN MK_YI_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.OUT_DATE = A.OUT_DATE "
                       "INNER JOIN MK_MACHINE M ON M.MACH_CODE = B.MACH_CODE WHERE A.OUT_DATE <= ?")
        + place
        + QStringLiteral(
            " UNION ALL "
            "SELECT M.FT_CODE, ISNULL(A.COM_CODE, ''), ISNULL(A.PO_NO, ''), ISNULL(CAST(A.WS_SERL AS VARCHAR(10)), ''), B.YARN_CODE, "
            "ISNULL(B.LOT_NO, ''), 0, ISNULL(B.YARN_KG, 0), 0 "
            "FROM MK_JANSA A INNER JOIN MK_JANSA_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.IPGO_DATE = A.IPGO_DATE "
            "INNER JOIN MK_MACHINE M ON M.MACH_CODE = ISNULL(NULLIF(A.MACH_CODE, ''), B.MACH_CODE) WHERE A.IPGO_DATE <= ?")
        + place + QStringLiteral(" UNION ALL ") + knitted(facts);

    const QString counted = QStringLiteral(
        "SELECT R.FT_CODE, R.COM_CODE, R.PO_NO, R.WS_SERL, R.YARN_CODE, R.LOT_NO, R.STD_DATE, SUM(R.JUNG_KG + R.YARN_KG) AS KG "
        "FROM MK_REAL_FAC R WHERE R.SUB_COM = '0001' AND R.STD_DATE = (SELECT MAX(X.STD_DATE) FROM MK_REAL_FAC X "
        "WHERE X.SUB_COM = '0001' AND X.FT_CODE = R.FT_CODE AND X.COM_CODE = R.COM_CODE AND X.PO_NO = R.PO_NO "
        "AND X.WS_SERL = R.WS_SERL AND X.YARN_CODE = R.YARN_CODE AND X.LOT_NO = R.LOT_NO AND X.STD_DATE <= ?) "
        "GROUP BY R.FT_CODE, R.COM_CODE, R.PO_NO, R.WS_SERL, R.YARN_CODE, R.LOT_NO, R.STD_DATE");

    st.sql = QStringLiteral("SELECT G.FT_CODE, G.COM_CODE, G.PO_NO, G.WS_SERL, G.YARN_CODE, G.LOT_NO, G.ISSUED_KG, G.BACK_KG, G.KNIT_KG, "
                            "G.ISSUED_KG - G.BACK_KG - G.KNIT_KG AS STOCK_KG, ISNULL(C.KG, 0) AS COUNT_KG, ISNULL(C.STD_DATE, '') AS COUNT_DATE "
                            "FROM (SELECT U.FT_CODE, U.COM_CODE, U.PO_NO, U.WS_SERL, U.YARN_CODE, U.LOT_NO, SUM(U.OUT_KG) AS ISSUED_KG, "
                            "SUM(U.BACK_KG) AS BACK_KG, SUM(U.KNIT_KG) AS KNIT_KG FROM (")
             + flows
             + QStringLiteral(") U GROUP BY U.FT_CODE, U.COM_CODE, U.PO_NO, U.WS_SERL, U.YARN_CODE, U.LOT_NO) G LEFT JOIN (") + counted
             + QStringLiteral(") C ON C.FT_CODE = G.FT_CODE AND C.COM_CODE = G.COM_CODE AND C.PO_NO = G.PO_NO AND C.WS_SERL = G.WS_SERL "
                              "AND C.YARN_CODE = G.YARN_CODE AND C.LOT_NO = G.LOT_NO "
                              "ORDER BY G.FT_CODE, G.COM_CODE, G.PO_NO, G.WS_SERL, G.YARN_CODE, G.LOT_NO");
    const db::Value day{date};
    st.params.push_back(day);
    if (!section.empty()) st.params.emplace_back(section);
    st.params.push_back(day);
    if (!section.empty()) st.params.emplace_back(section);
    append(st.params, facts.params);
    st.params.push_back(day);
    return st;
}

} // namespace production

// The checks of the correction logs (knt-admin check DB settlement).
#include "settlement/corrections/corrections.h"

#include "app/area_checks.h"

namespace settlement {

namespace {

// A yarn document's totals are its boxes' conversions.
std::vector<app::FindingQuery> yarnDocuments()
{
    // The left join keeps a document that has no box rows: it counts 0 boxes and 0 kg, so a
    // TOT_BOX of 3 is reported. Weights are compared at two decimals, so smaller differences left
    // by summing do not count.
    return {
        {QStringLiteral("yarn correction totals differ from its box conversions"),
         QStringLiteral("SELECT S.CHANGE_DATE + ' ' + S.P_PAPER_NO AS DOC, S.TOT_BOX, S.TOT_KG, COUNT(B.BARCODE) AS BOXES, "
                        "ISNULL(SUM(B.YARN_KG), 0) AS KG FROM MK_STUIP_CONV S LEFT JOIN MK_SYARN_CONV B ON B.CHANGE_DATE = "
                        "S.CHANGE_DATE AND B.C_PAPER_NO = S.P_PAPER_NO GROUP BY S.CHANGE_DATE, S.P_PAPER_NO, S.TOT_BOX, S.TOT_KG "
                        "HAVING ISNULL(S.TOT_BOX, 0) <> COUNT(B.BARCODE) OR ROUND(ISNULL(S.TOT_KG, 0), 2) <> ROUND(ISNULL(SUM(B.YARN_KG), 0), 2) "
                        "ORDER BY 1")},
    };
}

std::vector<app::FindingQuery> fabricDocuments()
{
    // Goes by the stored total alone, a missing one counting as zero; the roll rows themselves are
    // not counted.
    return {
        {QStringLiteral("fabric correction without rolls"),
         QStringLiteral("SELECT CHANGE_DATE + ' ' + PAPER_NO AS DOC, TOT_ROLLS, TOT_KG FROM MK_SMAKE_CONV "
                        "WHERE ISNULL(TOT_ROLLS, 0) <= 0 ORDER BY 1")},
    };
}

} // namespace

std::vector<app::AreaCheck> fnCorrectionChecks()
{
    // Yarn and fabric documents form two separately named checks.
    return {app::fnQueryCheck("correction-yarn", yarnDocuments()), app::fnQueryCheck("correction-fabric", fabricDocuments())};
}

} // namespace settlement

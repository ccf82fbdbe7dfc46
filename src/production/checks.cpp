// Production's ledger checks (knt-admin check DB production). They only read.
#include "app/area_checks.h"
#include "db/db_session.h"
#include "production/area.h"

namespace production {

namespace {

const QString kLineKey = QStringLiteral("%1.JOB_DATE + ' ' + %1.MACH_CODE + ' ' + %1.DAY_GUBUN + ' ' + CAST(%1.ORD_SERL AS VARCHAR(10)) "
                                        "+ ' ' + %1.LOT_NO");

// The rolls per order line and lot: grouped first in the order of the line index, then the few
// groups of a line without a lot joined to the '' under which its production row counts them.
const QString kRollTotals = QStringLiteral(
    "(SELECT JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ISNULL(LOT_NO, '') AS LOT_NO, SUM(CNT) AS ROLL_CNT, "
    "ROUND(SUM(KG), 2) AS WEIGHT, ROUND(SUM(BAD), 2) AS BAD_KG FROM (SELECT JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, "
    "COUNT(*) AS CNT, SUM(ISNULL(WEIGHT, 0)) AS KG, SUM(ISNULL(BAD_KG, 0)) AS BAD FROM MK_DAYMAKE "
    "GROUP BY JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO) G "
    "GROUP BY JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ISNULL(LOT_NO, ''))");

// The rolls' totals per line and lot against the production rows, both sides in one read (a full
// join on the key): a row of totals without its production row, or differing from it, and a
// production row without totals (no roll of its line and lot) come from the same pass over the
// rolls. Looking for the production rows without rolls apart, each row probed the rolls' line
// index again: a second read of the rolls' key for every row, on top of the pass.
bool mainRows(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    const QString sql =
        QStringLiteral("SELECT ") + kLineKey.arg(QStringLiteral("R")) + QStringLiteral(", ") + kLineKey.arg(QStringLiteral("M"))
        + QStringLiteral(", R.ROLL_CNT, M.ROLL_CNT, R.WEIGHT, M.WEIGHT, R.BAD_KG, M.BAD_KG, CASE WHEN R.JOB_DATE IS NULL THEN 1 ELSE 0 END FROM ")
        + kRollTotals
        + QStringLiteral(" R FULL OUTER JOIN MK_DAYMAKE_MAIN M ON M.JOB_DATE = R.JOB_DATE AND M.MACH_CODE = R.MACH_CODE "
                         "AND M.ORD_SERL = R.ORD_SERL AND M.DAY_GUBUN = R.DAY_GUBUN AND M.LOT_NO = R.LOT_NO "
                         "WHERE M.JOB_DATE IS NULL OR R.JOB_DATE IS NULL OR M.ROLL_CNT <> R.ROLL_CNT "
                         "OR ABS(M.WEIGHT - R.WEIGHT) > 0.005 OR ABS(M.BAD_KG - R.BAD_KG) > 0.005");
    std::vector<app::CheckFinding> differing, withoutRolls;
    const bool ran = app::fnWithoutHashing(db, [&] {
        return app::fnCheckRows(
            db, sql, {},
            [&](db::DbSession& r) {
                const auto field = [&](const char* name, int i) { return QLatin1String(name) + QLatin1Char('=') + r.GData(i); };
                if (r.GData(8).toInt() == 1)
                    withoutRolls.push_back({QStringLiteral("production row without rolls"), r.GData(1),
                                            QStringList{field("MAIN_ROLLS", 3), field("MAIN_KG", 5)}.join(QLatin1Char(' '))});
                else
                    differing.push_back({QStringLiteral("production row differs from its rolls"), r.GData(0),
                                         QStringList{field("ROLLS", 2), field("MAIN_ROLLS", 3), field("KG", 4), field("MAIN_KG", 5),
                                                     field("BAD", 6), field("MAIN_BAD", 7)}
                                             .join(QLatin1Char(' '))});
            },
            error);
    });
    if (!ran) return false;
    for (auto* kind : {&differing, &withoutRolls}) findings->insert(findings->end(), kind->begin(), kind->end());
    return true;
}

std::vector<app::FindingQuery> rollsWithoutLine()
{
    // Per order line, from the production rows (which the check above holds to the rolls).
    return {
        {QStringLiteral("rolls without their order line"),
         QStringLiteral("SELECT M.JOB_DATE + ' ' + M.MACH_CODE + ' ' + M.DAY_GUBUN + ' ' + CAST(M.ORD_SERL AS VARCHAR(10)), "
                        "SUM(M.ROLL_CNT) AS ROLLS FROM MK_DAYMAKE_MAIN M WHERE NOT EXISTS (SELECT 1 FROM MK_DAY_ORDER O "
                        "WHERE O.MACH_CODE = M.MACH_CODE AND O.DAY_GUBUN = M.DAY_GUBUN AND O.ORD_SERL = M.ORD_SERL "
                        "AND O.ORDER_DATE = M.JOB_DATE) "
                        "GROUP BY M.JOB_DATE, M.MACH_CODE, M.DAY_GUBUN, M.ORD_SERL")},
    };
}

std::vector<app::FindingQuery> madeStyles()
{
    return {{QStringLiteral("style with rolls not marked made"),
             QStringLiteral("SELECT U.COM_CODE + ' ' + U.PO_NO, U.FIRST_DAY AS FIRST_DAY, ISNULL(U.IS_MAKE, '') AS IS_MAKE, "
                            "ISNULL(U.MAKE_DATE, '') AS MAKE_DATE FROM (")
                 + QString::fromStdString(fnUnmarkedMadeStylesSql()) + QStringLiteral(") U")}};
}

std::vector<app::FindingQuery> merges()
{
    return {
        {QStringLiteral("merged roll that no roll names"),
         QStringLiteral("SELECT R.ROLL_NUM, R.JOB_DATE AS JOB_DATE FROM MK_DAYMAKE R WHERE R.CHK_STATUS = 'M' "
                        "AND NOT EXISTS (SELECT 1 FROM MK_DAYMAKE A WHERE A.NOTE = R.ROLL_NUM)")},
        {QStringLiteral("roll names a roll that is not merged"),
         QStringLiteral("SELECT A.ROLL_NUM, A.NOTE AS NOTE, ISNULL(R.CHK_STATUS, '(none)') AS ITS_STATUS FROM MK_DAYMAKE A "
                        "LEFT JOIN MK_DAYMAKE R ON R.ROLL_NUM = A.NOTE WHERE A.NOTE > '' "
                        "AND (R.ROLL_NUM IS NULL OR R.CHK_STATUS <> 'M')")},
    };
}

std::vector<app::FindingQuery> serials()
{
    return {
        {QStringLiteral("order serial above its counter"),
         QStringLiteral("SELECT O.ORDER_DATE + ' ' + O.MACH_CODE + ' ' + O.DAY_GUBUN, MAX(O.ORD_SERL) AS HIGHEST, "
                        "MAX(ISNULL(C.LAST_SERL, 0)) AS COUNTER FROM MK_DAY_ORDER O LEFT JOIN MK_SERL_COUNTER C "
                        "ON C.SERL_DATE = REPLACE(O.ORDER_DATE, '-', '/') AND C.MACH_CODE = O.MACH_CODE "
                        "AND C.SERIES = O.DAY_GUBUN GROUP BY O.ORDER_DATE, O.MACH_CODE, O.DAY_GUBUN "
                        "HAVING MAX(O.ORD_SERL) > MAX(ISNULL(C.LAST_SERL, 0))")},
        {QStringLiteral("schedule serial above its counter"),
         QStringLiteral("SELECT S.SC_DATE + ' ' + S.MACH_CODE + ' ' + S.JOB_GUBUN, MAX(S.SERL) AS HIGHEST, "
                        "MAX(ISNULL(C.LAST_SERL, 0)) AS COUNTER FROM MK_NEW_SCHEDULE S LEFT JOIN MK_SERL_COUNTER C "
                        "ON C.SERL_DATE = S.SC_DATE AND C.MACH_CODE = S.MACH_CODE AND C.SERIES = S.JOB_GUBUN "
                        "GROUP BY S.SC_DATE, S.MACH_CODE, S.JOB_GUBUN HAVING MAX(S.SERL) > MAX(ISNULL(C.LAST_SERL, 0))")},
    };
}

std::vector<app::FindingQuery> scratch()
{
    return {
        {QStringLiteral("scratch rows left by a save"),
         QStringLiteral("SELECT SAVE_TAG, COUNT(*) AS ROWS_LEFT, MIN(SC_DATE) AS SC_DATE FROM MK_SCHEDULE_CNT GROUP BY SAVE_TAG")},
    };
}

// Floor counts: every stored item holds a count, none negative, and its place is whole (an own
// department's "0001", a subcontractor's "99").
std::vector<app::FindingQuery> floorStock()
{
    return {
        {QStringLiteral("floor count without a count, negative or of no place"),
         QStringLiteral("SELECT STD_DATE + ' ' + SUB_COM + ' ' + FT_CODE + ' ' + PO_NO + ' ' + YARN_CODE + ' ' + LOT_NO, "
                        "JUNG_BOX, JUNG_KG, YARN_BOX, YARN_KG FROM MK_REAL_FAC "
                        "WHERE (JUNG_BOX = 0 AND JUNG_KG = 0 AND YARN_BOX = 0 AND YARN_KG = 0) "
                        "OR JUNG_BOX < 0 OR JUNG_KG < 0 OR YARN_BOX < 0 OR YARN_KG < 0 "
                        "OR (SUB_COM = '0001' AND FT_CODE = '99') OR (SUB_COM <> '0001' AND FT_CODE <> '99') "
                        "OR FT_CODE = ''")},
    };
}

} // namespace

std::vector<app::AreaCheck> fnProductionChecks()
{
    // production-rows reads every roll; the weights are AreaCheck's.
    return {app::fnWeighed({"production-rows", mainRows}, 2),
            app::fnQueryCheck("rolls-order-lines", rollsWithoutLine()),
            app::fnWeighed(app::fnQueryCheck("merges", merges()), 1),
            app::fnWeighed(app::fnQueryCheck("serials", serials()), 1),
            app::fnQueryCheck("scratch-list", scratch()),
            app::fnQueryCheck("floor-stock", floorStock()),
            app::fnWeighed(app::fnQueryCheck("made-styles", madeStyles()), 1)};
}

} // namespace production

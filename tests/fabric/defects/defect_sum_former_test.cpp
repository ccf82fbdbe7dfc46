// The defect query's statement against the text it replaced: the former statement joined every
// inspection of the period to its order and the order's names; the statement now looks the
// order's names up once per order where the scope allows. The rows must be the same for every
// grouping, scope and condition, on both backends.
#include <gtest/gtest.h>

#include <QStringList>

#include "db/connection.h"
#include "fabric/defects/defect_fixture.h"
#include "fabric/defects/defect_sum.h"
#include "fabric/defects/work_shifts.h"

namespace defecttest {
namespace {

// The former statement, as it stood.
struct Derived {
    // The alias the cause gets in the inner select; the outer select sums it again under the same
    // name.
    const char* name;
    // One or more columns parted by exactly " + ", because formerSql splits on that text to wrap
    // every column in ISNULL.
    const char* sum; // over MK_CHECK A
};
// The order is part of the result: rows are compared field by field as joined text, so moving an
// entry shifts columns against the other statement. Several older columns fold into one cause; the
// fixture's first roll has BF_HN 0.50 and BF_BG 0.20, which come out as a BF_HN of 0.70, and the
// third roll's BY_IY of 0.22 comes out under BF_YKD.
const Derived kCauses[] = {
    {"BF_OTHER", "A.BF_OTHER"},
    {"BY_IP", "A.BY_IP"},
    {"BP_YARN", "A.BP_YARN"},
    {"BF_FLO", "A.BF_FLO"},
    {"BF_ND", "A.BF_ND"},
    {"BF_HN", "A.BF_HN + A.BF_BG"},
    {"BF_ODP", "A.BF_ODP"},
    {"BF_CJ", "A.BF_CJ"},
    {"BF_YKD", "A.BY_IY + A.BY_YB + A.BF_YKD + A.BF_TGMURA + A.BF_TAPEMURA"},
    {"BY_SSTS", "A.BY_SSTS + A.BY_OTHER"},
    {"BY_MGG", "A.BY_MGG"},
    {"BY_SSBS", "A.BY_SSBS"},
    {"BY_SP", "A.BY_SP"},
    {"BP_OTHER", "A.BP_REPEAT + A.BP_CUT + A.BP_OTHER"},
    {"BP_OL", "A.BP_OL"},
    {"BP_MS", "A.BP_MS"},
};
// Counts pass through under their own names, after BAD_TOT in the inner select and after BAD_RATE
// in the outer one. Their order matters in the same way as that of the causes.
const char* const kCounts[] = {"G_HN", "G_SJ", "G_CJ", "G_SS", "G_MG", "G_YD", "G_BS", "G_SP", "G_SB", "G_OL"};

// Yarn, then formation detail, then formation, with the second blank written only when there is a
// detail. The yarn comes from the worksheet (Y) or, failing that, from the sample request (Y1).
// The fixture's second order has no detail and gives "CT20 립"; its sample order has no worksheet
// and gives "SP40 라이크라 평직". Without an order the result is a single blank, not NULL. G and H exist
// only with the joins of grouping 9.
const QString kFabricName = QStringLiteral(
    "ISNULL(Y.YARN_GUBUN, ISNULL(Y1.YARN_GUBUN, '')) + ' ' + ISNULL(G.TFS_NAME, '') + "
    "CASE WHEN ISNULL(G.TFS_NAME, '') = '' THEN '' ELSE ' ' END + ISNULL(H.TF_NAME, '')");

// SQL fragments that formerSql splices in as they stand. A non-empty joins must begin with a
// blank, as it is appended straight to the end of the MK_FACTORY join.
struct Grouping {
    QString value, joins, groupBy, orderBy;
};

Grouping groupingOf(int index)
{
    switch (index) {
    case 1: return {QStringLiteral("A.SNAME"), QStringLiteral(" LEFT OUTER JOIN TSL15 A ON C.COM_CODE = A.CODE"), QStringLiteral("A.SNAME"), QStringLiteral("1")};
    case 2: return {QStringLiteral("Z.STYLE_NO"), {}, QStringLiteral("Z.STYLE_NO"), QStringLiteral("1")};
    // SORT_SEQ has to be grouped as well, since the sort uses it without an aggregate. In the
    // fixture 양면 (1) comes before 싱글 (2), whatever the names' own order.
    case 3: return {QStringLiteral("D.TG_NAME"), {}, QStringLiteral("D.TG_NAME, D.SORT_SEQ"), QStringLiteral("D.SORT_SEQ")};
    case 4: return {QStringLiteral("F.FT_NAME"), {}, QStringLiteral("F.FT_NAME"), QStringLiteral("1")};
    case 5: return {QStringLiteral("E.MACH_NAME"), {}, QStringLiteral("E.MACH_NAME"), QStringLiteral("1")};
    // People are grouped by name and not by code, so two knitters of the same name would share a
    // row.
    case 6:
        return {QStringLiteral("H.EMP_KNAME"), QStringLiteral(" LEFT OUTER JOIN TCFUSER H ON B.MANAGER = H.EMP_CODE"),
                QStringLiteral("H.EMP_KNAME"), QStringLiteral("H.EMP_KNAME")};
    case 7:
        return {QStringLiteral("I.IPT_NAME"), QStringLiteral(" LEFT OUTER JOIN MK_INSPECT I ON B.IPT_CODE = I.IPT_CODE"),
                QStringLiteral("I.IPT_NAME"), QStringLiteral("1")};
    case 8:
        return {QStringLiteral("G.EMP_KNAME"), QStringLiteral(" LEFT OUTER JOIN TCFUSER G ON B.CHECKER = G.EMP_CODE"),
                QStringLiteral("G.EMP_KNAME"), QStringLiteral("G.EMP_KNAME")};
    // The joins fall back from worksheet to sample request code by code, in step with the yarn in
    // kFabricName, so that a sample order finds its formation names too.
    case 9:
        return {kFabricName,
                QStringLiteral(" LEFT OUTER JOIN MK_TEXTILE_FORMATION G ON G.TG_CODE = ISNULL(Y.TG_CODE, Y1.TG_CODE) "
                               "AND G.TF_CODE = ISNULL(Y.TF_CODE, Y1.TF_CODE) AND G.TFS_CODE = ISNULL(Y.TFS_CODE, Y1.TFS_CODE)"
                               " LEFT OUTER JOIN MK_FORMATION H ON H.TG_CODE = ISNULL(Y.TG_CODE, Y1.TG_CODE) "
                               "AND H.TF_CODE = ISNULL(Y.TF_CODE, Y1.TF_CODE)"),
                kFabricName, QStringLiteral("1")};
    // The note is part of the key: a roll inspected twice with different notes gives two rows, as
    // the first roll does with '' and 'again'.
    case 10:
        return {QStringLiteral("B.ROLL_NUM"), {}, QStringLiteral("B.ROLL_NUM, E.MACH_NAME, B.ROLL_NOTE"),
                QStringLiteral("E.MACH_NAME, B.ROLL_NUM, B.ROLL_NOTE")};
    // Takes 0 and also -1, the value the test's loop starts from.
    default: return {QStringLiteral("B.CHECK_DATE"), {}, QStringLiteral("B.CHECK_DATE"), QStringLiteral("1")};
    }
}


// Fills params in the order of the question marks in the text: the period and the shifts belong to
// the inner select, which stands before the outer conditions. A new condition must be bound at the
// same point at which its text is added.
QString formerSql(const fabric::DefectSumConditions& c, std::vector<db::Value>* params)
{
    params->clear();
    const auto bind = [&](const QString& value) { params->emplace_back(value.trimmed().toStdString()); };
    const bool byRoll = c.grouping == 10;
    // One row per inspection: an inspection is keyed by its roll and date and meets at most the
    // one production row of its roll number, so the per-inspection aggregate needs no grouping
    // (a year's million inspections are not sorted for nothing).
    QStringList inner;
    // Machine, order serial, shift and weight come from the production row (B), not from the
    // inspection. An inspection that meets no production row therefore stays, but with ROLL_CNT 0,
    // no weight and no way to its order: the fixture's fifth roll still adds its 0.30 to BF_ODP.
    inner << QStringLiteral("SELECT A.CHECK_DATE, A.JOB_DATE, B.MACH_CODE, B.ORD_SERL, B.DAY_GUBUN, ISNULL(A.CHECKER, '') AS CHECKER, "
                            "A.ROLL_NUM, ISNULL(B.MANAGER, '') AS MANAGER, ISNULL(A.IPT_CODE, '') AS IPT_CODE, "
                            "B.WEIGHT AS WEIGHT, CASE WHEN B.ROLL_NUM IS NULL THEN 0 ELSE 1 END AS ROLL_CNT");
    QString sums;
    for (const Derived& d : kCauses) {
        // Each column on its own: an empty older column counts 0 without emptying the rest.
        QStringList terms;
        // "A.BF_HN + A.BF_BG" becomes "ISNULL(A.BF_HN, 0) + ISNULL(A.BF_BG, 0)".
        for (const QString& column : QString::fromLatin1(d.sum).split(QStringLiteral(" + ")))
            terms << QStringLiteral("ISNULL(%1, 0)").arg(column);
        sums += QStringLiteral(", %1 AS %2").arg(terms.join(QStringLiteral(" + ")), QLatin1String(d.name));
    }
    sums += QStringLiteral(", ISNULL(A.BAD_TOT, 0) AS BAD_TOT");
    for (const char* n : kCounts) sums += QStringLiteral(", ISNULL(A.%1, 0) AS %1").arg(QLatin1String(n));
    inner << sums + (byRoll ? QStringLiteral(", ISNULL(A.ROLL_NOTE, '') AS ROLL_NOTE") : QStringLiteral(", '' AS ROLL_NOTE"));
    inner << QStringLiteral("FROM MK_CHECK A LEFT OUTER JOIN MK_DAYMAKE B ON A.JOB_DATE = B.JOB_DATE AND A.MACH_CODE = B.MACH_CODE "
                            "AND A.ORD_SERL = B.ORD_SERL AND A.DAY_GUBUN = B.DAY_GUBUN AND A.LOT_NO = B.LOT_NO AND A.ROLL_NUM = B.ROLL_NUM");
    // Both ends are included. Dates are text, and the zero-padded year/month/day form makes text
    // order the same as date order.
    inner << QStringLiteral("WHERE A.CHECK_DATE BETWEEN ? AND ?");
    bind(c.from);
    bind(c.to);
    const QString checkerShift = c.checkerShift.trimmed(), rollShift = c.rollShift.trimmed();
    // This shift is looked up for the checker on the inspection's date; it is independent of the
    // shift the roll was knitted in, which the next condition tests.
    if (!checkerShift.isEmpty()) {
        inner << QStringLiteral("  AND ") + fabric::fnShiftOfSql(QStringLiteral("A.CHECKER"), QStringLiteral("A.CHECK_DATE")) + QStringLiteral(" = ?");
        bind(checkerShift);
    }
    // An inspection without a production row counts as day. The fifth roll was knitted at night,
    // but having lost its production row it is found under "D" and not under "N".
    if (!rollShift.isEmpty()) {
        inner << QStringLiteral("  AND ISNULL(B.DAY_GUBUN, 'D') = ?");
        bind(rollShift);
    }
    if (c.badOnly)
        inner << QStringLiteral("  AND A.BAD_TOT + A.G_HN + A.G_SJ + A.G_CJ + A.G_YD + A.G_SS + A.G_MG + A.G_BS + A.G_SP + A.G_SB + A.G_OL <> 0");

    const Grouping g = groupingOf(c.grouping);
    QStringList sql;
    // The rate is the group's bad total over the group's weight, not a mean of the rolls' rates:
    // 1.5 bad on a weight of 30 gives 5. A group in which no inspection met its production row has
    // a NULL weight sum, so the CASE gives 0 and avoids the division.
    QString outer = g.value + QStringLiteral(" AS GRP_NAME, '' AS JOB_DATE1, '' AS MACH_CODE, 0 AS ORD_SERL, '' AS DAY_GUBUN, "
                                             "ISNULL(SUM(B.ROLL_CNT), 0) AS ROLL_CNT, ISNULL(SUM(B.WEIGHT), 0) AS WEIGHT, "
                                             "ISNULL(SUM(B.BAD_TOT), 0) AS BAD_TOT, "
                                             "CASE WHEN ISNULL(SUM(B.WEIGHT), 0) <> 0 THEN ISNULL(SUM(B.BAD_TOT), 0) * 100.0 / SUM(B.WEIGHT) "
                                             "ELSE 0 END AS BAD_RATE");
    for (const Derived& d : kCauses) outer += QStringLiteral(", ISNULL(SUM(B.%1), 0) AS %1").arg(QLatin1String(d.name));
    for (const char* n : kCounts) outer += QStringLiteral(", ISNULL(SUM(B.%1), 0) AS %1").arg(QLatin1String(n));
    // The note is selected without an aggregate, which is possible only because grouping 10 has it
    // in its GROUP BY; the other groupings select a constant to keep the number of columns.
    outer += byRoll ? QStringLiteral(", B.ROLL_NOTE AS ROLL_NOTE") : QStringLiteral(", '' AS ROLL_NOTE");
    sql << QStringLiteral("SELECT ") + outer;
    // From here on B names this subquery, while inside it B is MK_DAYMAKE.
    sql << QStringLiteral("FROM (") + inner.join(QStringLiteral("\r\n")) + QStringLiteral(") B");
    sql << QStringLiteral("LEFT OUTER JOIN MK_DAY_ORDER C ON B.JOB_DATE = C.ORDER_DATE AND B.MACH_CODE = C.MACH_CODE "
                          "AND B.ORD_SERL = C.ORD_SERL AND B.DAY_GUBUN = C.DAY_GUBUN");
    sql << QStringLiteral("LEFT OUTER JOIN MK_JSTYLE Z ON C.COM_CODE = Z.COM_CODE AND C.PO_NO = Z.PO_NO");
    sql << QStringLiteral("LEFT OUTER JOIN MK_WORKSHEET Y ON C.COM_CODE = Y.COM_CODE AND C.PO_NO = Y.PO_NO AND C.WS_SERL = Y.WS_SERL");
    // The order's WS_SERL serves twice, as the worksheet's serial above and as the sample
    // request's serial here.
    sql << QStringLiteral("LEFT OUTER JOIN SMP_REQ Y1 ON C.SMP_NO = Y1.SMP_NO AND C.BODY_GUBUN = Y1.BODY_GUBUN AND C.WS_SERL = Y1.SERL");
    sql << QStringLiteral("LEFT OUTER JOIN MK_TEXTILE_GROUP D ON Y.TG_CODE = D.TG_CODE");
    sql << QStringLiteral("LEFT OUTER JOIN MK_MACHINE E ON B.MACH_CODE = E.MACH_CODE");
    // The grouping's joins come last because they refer to B, C, Y and Y1, which must already be
    // joined.
    sql << QStringLiteral("LEFT OUTER JOIN MK_FACTORY F ON E.FT_CODE = F.FT_CODE") + g.joins;
    // Always true, so that every condition below can start with AND.
    sql << QStringLiteral("WHERE 1 = 1");
    const QString scope = c.scope.trimmed();
    // An inspection without an order has a NULL style, for which neither <> nor = holds, so both
    // scopes drop it. Any other scope value adds no condition.
    if (scope == QLatin1String("1")) sql << QStringLiteral("  AND Z.STYLE_NO <> N'샘플'");
    if (scope == QLatin1String("2")) sql << QStringLiteral("  AND Z.STYLE_NO = N'샘플'");
    // Adds the text and its value together, or neither when the value is blank, so the question
    // marks and params stay in step.
    const auto equal = [&](const char* column, const QString& value) {
        if (value.trimmed().isEmpty()) return;
        sql << QStringLiteral("  AND %1 = ?").arg(QLatin1String(column));
        bind(value);
    };
    equal("B.CHECKER", c.checker);
    equal("B.IPT_CODE", c.iptCode);
    equal("C.COM_CODE", c.customer);
    equal("C.PO_NO", c.poNo);
    equal("B.MANAGER", c.manager);
    equal("E.FT_CODE", c.ftCode);
    equal("B.MACH_CODE", c.machCode);
    // Tests the worksheet's group only: the fixture's sample roll, whose TG1 stands in SMP_REQ
    // alone, is not found by it.
    equal("Y.TG_CODE", c.tgCode);
    sql << QStringLiteral("GROUP BY ") + g.groupBy;
    sql << QStringLiteral("ORDER BY ") + g.orderBy;
    return sql.join(QStringLiteral("\r\n"));
}


class DefectSumFormer : public DefectTest {
protected:
    // Runs a statement and brings its numbers to six decimals, so that 0.5 and 0.50 compare equal.
    // A failed statement comes back as one row beginning with "<error>". The parameters must stay
    // a reference: callers build the statement and fill the vector in the same call, and a copy
    // could be taken before it is filled.
    QStringList run(const QString& sql, const std::vector<db::Value>& params)
    {
        QStringList out = rows(sql, params);
        for (QString& r : out) r = steady(r);
        return out;
    }
};

// Every condition is tried in every scope and grouping. The former statement runs once for each
// case and gives the expected rows, in order; the statement under test then runs in both forms
// against them.
TEST_F(DefectSumFormer, SameRowsAsTheFormerStatement)
{
    // A roll inspected a second time (its weight counts twice, as before) and a roll knitted
    // without an order row (it meets no order: only both scopes show it).
    ASSERT_TRUE(shell->exec("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, CHECKER, IPT_CODE, "
                            "ROLL_NOTE, BF_ODP) SELECT ROLL_NUM, '2026/06/05', JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, 'E02', '02', "
                            "'again', 0.15 FROM MK_DAYMAKE WHERE ROLL_NUM = 'R0000000000001'"));
    ASSERT_TRUE(shell->exec("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, MANAGER, CHK_STATUS, "
                            "CHULHA_STATUS) VALUES ('2026/06/04', 'M03', 1, 'N', 'R0000000000006', 'L6', 9.25, 'K02', 'N', 'N')"));
    // Copies its keys from the production row, which therefore has to be inserted first.
    ASSERT_TRUE(shell->exec("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, CHECKER, IPT_CODE, "
                            "BY_SP) SELECT ROLL_NUM, '2026/06/04', JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, 'E01', '01', 0.40 "
                            "FROM MK_DAYMAKE WHERE ROLL_NUM = 'R0000000000006'"));
    // Roll keys the inspection wrote otherwise than the roll: in lower case with a trailing blank,
    // and a roll whose own key is in lower case. The case-blind columns meet them; so must the
    // statement, which meets them by the rolls' upper-cased key.
    ASSERT_TRUE(shell->exec("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, MANAGER, CHK_STATUS, "
                            "CHULHA_STATUS) VALUES ('2026/06/01', 'M01', 1, 'D', 'R0000000000007', 'L1', 7.50, 'K01', 'N', 'N'), "
                            "('2026/06/01', 'M02', 1, 'N', 'r0000000000008', 'L2', 8.25, 'K02', 'N', 'N')"));
    // Written out with VALUES, since a SELECT from MK_DAYMAKE would copy the rolls' own spelling.
    // The second row also has its lot as 'l2' against the production row's 'L2'.
    ASSERT_TRUE(shell->exec("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, CHECKER, IPT_CODE, "
                            "BF_CJ) VALUES ('r0000000000007 ', '2026/06/03', '2026/06/01', 'M01', 1, 'D', 'L1', 'E01', '01', 0.35), "
                            "('R0000000000008', '2026/06/02', '2026/06/01', 'M02', 1, 'N', 'l2', 'E02', '02', 0.45)"));
    // Each entry changes a fresh set of June conditions, so "one day" can overwrite the period.
    // "several" still finds rows in every scope: the second roll and the first roll's second
    // inspection among the regular styles, the fourth roll among the samples.
    const struct {
        const char* what;
        void (*set)(fabric::DefectSumConditions&);
    } conditions[] = {
        {"nothing", [](fabric::DefectSumConditions&) {}},
        {"checker at night", [](fabric::DefectSumConditions& c) { c.checkerShift = "N"; }},
        {"rolls of the day", [](fabric::DefectSumConditions& c) { c.rollShift = "D"; }},
        {"defective only", [](fabric::DefectSumConditions& c) { c.badOnly = true; }},
        {"customer", [](fabric::DefectSumConditions& c) { c.customer = "0101"; }},
        {"style", [](fabric::DefectSumConditions& c) { c.poNo = "P000000002"; }},
        {"fabric group", [](fabric::DefectSumConditions& c) { c.tgCode = "TG1"; }},
        {"department", [](fabric::DefectSumConditions& c) { c.ftCode = "F1"; }},
        {"machine", [](fabric::DefectSumConditions& c) { c.machCode = "M02"; }},
        {"knitter", [](fabric::DefectSumConditions& c) { c.manager = "K01"; }},
        {"room", [](fabric::DefectSumConditions& c) { c.iptCode = "02"; }},
        {"checker", [](fabric::DefectSumConditions& c) { c.checker = "E01"; }},
        {"several", [](fabric::DefectSumConditions& c) { c.customer = "0101"; c.checker = "E02"; c.machCode = "M01"; c.rollShift = "D"; }},
        {"one day", [](fabric::DefectSumConditions& c) { c.from = c.to = "2026/06/03"; }},
    };
    const bool server = shell->session().connection()->isServer();
    int compared = 0, nonEmpty = 0;
    for (const auto& k : conditions)
        for (const QString& scope : {QString(), QString("1"), QString("2")})
            for (int grouping = -1; grouping <= 10; ++grouping) {
                fabric::DefectSumConditions c = defecttest::juneConditions(scope, grouping);
                k.set(c);
                std::vector<db::Value> formerParams, params;
                const QStringList former = run(formerSql(c, &formerParams), formerParams);
                // Without this stop an error text would be taken as the expected rows and counted
                // as a non-empty case.
                ASSERT_FALSE(!former.isEmpty() && former[0].startsWith("<error>")) << former[0].toStdString();
                // This backend's form, and the other backend's, which must give the same rows too
                // (SQLite's over the inspections themselves on a server, which keeps no sums).
                for (const bool form : {server, !server}) {
                    // A copy, so that fromInspections does not carry over to the other form.
                    fabric::DefectSumConditions f = c;
                    f.fromInspections = server && !form;
                    EXPECT_EQ(run(fabric::fnDefectSumSql(f, form, &params), params), former)
                        << k.what << ", scope '" << scope.toStdString() << "', grouping " << grouping << (form ? ", server's form" : "");
                }
                ++compared;
                nonEmpty += !former.isEmpty();
            }
    // The cases are not all empty: most find rows.
    EXPECT_EQ(compared, 14 * 3 * 12);
    // Two empty lists compare equal and prove little, so at least 253 of the 504 cases must find
    // rows.
    EXPECT_GT(nonEmpty, compared / 2);
}

} // namespace
} // namespace defecttest

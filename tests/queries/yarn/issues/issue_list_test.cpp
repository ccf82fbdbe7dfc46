// The procedure KNTQ0211 over the yarn issued in March: its rows per condition (each of the
// eighteen), the combination's name (a sample paper's body part), the registering user's name or
// code, the order by day, customer name, style, machine and paper, and values that hold a quote or a
// wildcard.
#include "queries/yarn/issues/issue_list_fixture.h"

namespace {

using queriestest::IssueLines;

// The statement as the screen sends it: the eighteen values quoted, an empty one open.
QString exec0211(QStringList values)
{
    while (values.size() < 18) values << QString();
    return "EXEC KNTQ0211 " + queriestest::quoted(values).join(", ");
}

// The rows, as "date|customer|style|machine|combination|yarn|lot|source|brand|boxes|kg|block|by".
QStringList run0211(const QStringList& values)
{
    return queriestest::procedureRows(exec0211(values), 13, {9, 10});
}

const QString kI1a = "2031/03/02|AAA|ST-A|1호|몸판|MEL 30/1|L-1|PLANT|BR-1|2|1.25|A01|KIM";
const QString kI1b = "2031/03/02|AAA|ST-A|1호|몸판|CTN 20/1|L%2|PLANT|XB|1|2.5|B01|X9";
const QString kI2 = "2031/03/02|AAA|ST-A2|1호||MEL 30/1|L-1|PLANT|BR-1|1|20|A01|KIM";
const QString kI3 = "2031/03/02|BBB|ST-B|2호|RIB|CTN 20/1|L%2|PLANT|XB|3|60|B01|LEE";
const QString kI4 = "2031/03/05|AAA|ST-A|1호|몸판|MEL 30/1|L-3|PLANT|BR-2|1|18.5|A02|KIM";
const QString kI5 = "2031/03/06|AAA||2호|앞판|SMP 40/1|L-9|PLANT|SP-1|1|5|A01|KIM";

TEST_F(IssueLines, ProcedureRowsPerCondition)
{
    const QString f = "2031/03/01", t = "2031/03/31";
    const QStringList all = {kI1a, kI1b, kI2, kI3, kI4, kI5};
    const QStringList machine1 = {kI1a, kI1b, kI2, kI4};
    // value n (1-based) set, the others open
    const auto at = [&](int n, const QString& v) {
        QStringList values = {f, t};
        while (values.size() < 18) values << QString();
        values[n - 1] = v;
        return values;
    };
    const struct {
        const char* what;
        QStringList values;
        QStringList rows;
    } cases[] = {
        {"every condition open", {f, t}, all},
        {"one day", {"2031/03/05", "2031/03/05"}, {kI4}},
        {"an open end takes every later day", {"2031/03/05", ""}, {kI4, kI5}},
        {"customer", at(3, "0003"), {kI3}},
        {"department: the machine's own, not one whose code contains it", at(4, "1"), machine1},
        {"department 21", at(4, "21"), {kI3, kI5}},
        {"machine", at(5, "M02"), {kI3, kI5}},
        {"fabric group of the paper's worksheet", at(6, "T1"), {kI1a, kI1b, kI4}},
        {"PO", at(7, "3103000003"), {kI2}},
        {"paper", at(8, "I4"), {kI4}},
        {"lot exactly", at(9, "L%2"), {kI1b, kI3}},
        {"a lot in part is no lot", at(9, "L"), {}},
        {"grade R/W", at(10, "R/W"), {kI1b, kI3}},
        {"grade MELANGE", at(10, "MELANGE"), {kI1a, kI2, kI4}},
        {"grade 선염", at(10, "선염"), {kI5}},
        {"grade 전체", at(10, "전체"), all},
        {"a grade typed otherwise leaves it open", at(10, "melange"), all},
        {"yarn group", at(11, "CTN"), {kI1b, kI3}},
        {"thickness", at(12, "30"), {kI1a, kI2, kI4}},
        {"colour from its beginning", at(13, "GR"), {kI1a, kI2, kI4}},
        {"warehouse", at(14, "02"), {kI1b, kI3}},
        {"sales team of the style's person", at(15, "2021"), machine1},
        {"sales team of the buyer team's person, a sample's too", at(15, "2022"), {kI3, kI5}},
        {"buyer", at(16, "B1"), machine1},
        {"a sample's buyer", at(16, "B2"), {kI3, kI5}},
        {"division", at(17, "D1"), machine1},
        {"brand from its beginning", at(18, "BR"), {kI1a, kI2, kI4}},
        {"a typed % is itself", at(18, "%"), {}},
        {"a quote reaches the procedure as typed", at(3, "0'02"), {}},
        {"nothing in the period", {"2031/04/01", "2031/04/30"}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(run0211(c.values), c.rows) << c.what;
}

} // namespace

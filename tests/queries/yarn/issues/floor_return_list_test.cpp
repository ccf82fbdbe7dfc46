// The procedure KNTQ0210 over the small set of floor returns: its rows per condition, the box
// groups (a residual and a whole box of one document apart, one document over two blocks as two
// rows), the style chain's team, buyer and division, and values that hold a quote or a wildcard.
#include "queries/yarn/issues/floor_return_fixture.h"

namespace {

using queriestest::FloorReturns;

// The statement as the screen sends it: the twelve values quoted, an empty one open.
QString exec0210(QStringList values)
{
    while (values.size() < 12) values << QString();
    return "EXEC KNTQ0210 " + queriestest::quoted(values).join(", ");
}

// The rows, as "document|customer|style|yarn|lot|place|boxes|kg|machine|date|kind|block".
QStringList run0210(const QStringList& values)
{
    return queriestest::procedureRows(exec0210(values), 12, {7});
}

const QString kR1Residual = "R1|AAA|ST-A|MEL 30/1|L-1|PLANT|2|10|1호|2031/03/02|잔사|A01";
const QString kR1Box = "R1|AAA|ST-A|MEL 30/1|L-1|PLANT|1|20|1호|2031/03/02|BOX|A01";
const QString kR2A01 = "R2|BBB|ST-B|CTN 20/1|L%2|PLANT|1|21|2호|2031/03/05|BOX|A01";
const QString kR2A02 = "R2|BBB|ST-B|CTN 20/1|L%2|PLANT|1|22|2호|2031/03/05|BOX|A02";
const QString kR3 = "R3|AAA||MEL 30/1|L-9|PLANT|1|3|1호|2031/03/06|잔사|A02";
const QString kR0 = "R0|AAA|ST-A|MEL 30/1|L-1|PLANT|1|19|1호|2031/02/20|BOX|A01";

TEST_F(FloorReturns, ProcedureRowsPerCondition)
{
    const QString from = "2031/03/01", to = "2031/03/31";
    const struct {
        const char* what;
        QStringList values;
        QStringList rows;
    } cases[] = {
        {"every condition open", {from, to}, {kR1Box, kR1Residual, kR2A01, kR2A02, kR3}},
        {"the period takes February", {"2031/02/01", to}, {kR0, kR1Box, kR1Residual, kR2A01, kR2A02, kR3}},
        {"one day", {"2031/03/05", "2031/03/05"}, {kR2A01, kR2A02}},
        {"customer", {from, to, "0003"}, {kR2A01, kR2A02}},
        {"PO", {from, to, "", "3103000001"}, {kR1Box, kR1Residual}},
        {"return document", {from, to, "", "", "R3"}, {kR3}},
        {"lot from its beginning", {from, to, "", "", "", "L-"}, {kR1Box, kR1Residual, kR3}},
        {"a typed % matches itself", {from, to, "", "", "", "L%"}, {kR2A01, kR2A02}},
        {"sales team of the style's own person", {from, to, "", "", "", "", "2021"}, {kR1Box, kR1Residual}},
        {"sales team of the buyer team's person", {from, to, "", "", "", "", "2022"}, {kR2A01, kR2A02, kR3}},
        {"buyer", {from, to, "", "", "", "", "", "B1"}, {kR1Box, kR1Residual}},
        {"a sample's buyer and division", {from, to, "", "", "", "", "", "B2", "D2"}, {kR2A01, kR2A02, kR3}},
        {"division under no buyer", {from, to, "", "", "", "", "", "", "D1"}, {kR1Box, kR1Residual}},
        {"yarn group", {from, to, "", "", "", "", "", "", "", "CTN"}, {kR2A01, kR2A02}},
        {"thickness", {from, to, "", "", "", "", "", "", "", "", "30"}, {kR1Box, kR1Residual, kR3}},
        {"brand from its beginning", {from, to, "", "", "", "", "", "", "", "", "", "BR"}, {kR1Box, kR1Residual, kR3}},
        {"a quote reaches the procedure as typed", {from, to, "0'02"}, {}},
        {"nothing in the period", {"2031/04/01", "2031/04/30"}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(run0210(c.values), c.rows) << c.what;
}

} // namespace

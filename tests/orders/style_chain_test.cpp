// The style chain on a small fixture: the team of a style's own sales person, else of its
// division's person; a row that names only a sample takes the sample's buyer and division; a
// style's own division comes before its sample's; a row without style or sample keeps its row.
#include "orders/orders_fixture.h"
#include "orders/style_chain.h"

namespace {

class StyleChain : public orderstest::OrdersTest {
protected:
    void SetUp() override
    {
        for (const char* sql : {
                 "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, TEAM_CODE) VALUES ('E1', 'KIM', '201'), ('E2', 'LEE', '202'), "
                 "('E3', 'PARK', '203')",
                 "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION, EMP_CODE) VALUES ('B1', 'D1', 'TEAM 1', 'E2'), "
                 "('B2', 'D2', 'TEAM 2', 'E3')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE, EMP_CODE, IS_OVER) VALUES "
                 "('0101', 'OWN', 'ST-1', 'B1', 'D1', 'E1', 'N'), ('0101', 'TEAM', 'ST-2', 'B1', 'D1', NULL, 'N')",
                 "INSERT INTO SMP_MAIN (SMP_NO, BUY_CODE, DIV_CODE) VALUES ('S1', 'B2', 'D2')",
             })
            ASSERT_TRUE(exec(sql)) << sql;
    }
    // "PO|team|buyer|division" per row of the driving rows (customer 0101), in PO order, where
    // `where` holds.
    QStringList rows(const QString& where = {})
    {
        const QString sql = "SELECT A.PO_NO, X.TEAM_CODE, W.BUY_CODE, W.DIV_CODE FROM ("
                            "SELECT '0101' AS COM_CODE, 'OWN' AS PO_NO, '' AS SMP_NO UNION ALL "
                            "SELECT '0101', 'TEAM', 'S1' UNION ALL "
                            "SELECT '0101', 'SAMPLE', 'S1' UNION ALL "
                            "SELECT '0101', 'NONE', '') A"
            + orders::fnStyleChainJoins({"A.COM_CODE", "A.PO_NO", "A.SMP_NO"}) + (where.isEmpty() ? QString() : " WHERE " + where)
            + " ORDER BY A.PO_NO";
        QStringList out;
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString() << "\n" << sql.toStdString();
        for (; !s.EOF(); s.MoveNext()) out << QStringList{s.GData(0), s.GData(1), s.GData(2), s.GData(3)}.join('|');
        return out;
    }
};

TEST_F(StyleChain, TeamBuyerAndDivisionOfEachRow)
{
    EXPECT_EQ(rows(), QStringList({
                          "NONE|||",          // no style, no sample: kept, without organisation
                          "OWN|201|B1|D1",    // the style's own sales person
                          "SAMPLE|203|B2|D2", // only a sample: its buyer and division, their person
                          "TEAM|202|B1|D1",   // no person on the style: its division's; the style's division before its sample's
                      }));
}

TEST_F(StyleChain, ConditionsOnTheChainsColumns)
{
    const struct {
        QString column, value;
        QStringList pos;
    } cases[] = {
        {orders::kChainTeam, "201", {"OWN"}},
        {orders::kChainTeam, "202", {"TEAM"}},
        {orders::kChainBuyer, "B2", {"SAMPLE"}},
        {orders::kChainDivision, "D1", {"OWN", "TEAM"}},
    };
    for (const auto& c : cases) {
        QStringList pos;
        for (const QString& r : rows(c.column + " = '" + c.value + "'")) pos << r.section('|', 0, 0);
        EXPECT_EQ(pos, c.pos) << c.column.toStdString() << " " << c.value.toStdString();
    }
}

// Rows that name no sample get no sample table: a style's division only.
TEST_F(StyleChain, WithoutSamples)
{
    const QString joins = orders::fnStyleChainJoins({"A.COM_CODE", "A.PO_NO", {}});
    EXPECT_FALSE(joins.contains("SMP_MAIN"));
    EXPECT_TRUE(joins.contains("LEFT JOIN TCFUSER X"));
}

} // namespace

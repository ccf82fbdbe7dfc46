// The history queries: the group rows the grid shows, the totals' format, the procedures over
// saved corrections and the period's lookups.
#include "correction_fixture.h"
#include "settlement/corrections/correction_frame.h"
#include "settlement/corrections/history_lookups.h"
#include "settlement/corrections/history_rows.h"

namespace correctiontest {
namespace {

using settlement::HistoryRowKind;

QStringList row(const QString& a, const QString& b, const QString& n, const QString& kg)
{
    return {a, b, "S", "Y", "S2", "Y2", "L", "B", n, kg};
}

// kind letter and cells 1, 2, 9, 10 of each shown row
QStringList shape(const std::vector<settlement::HistoryRow>& rows)
{
    QStringList out;
    for (const auto& r : rows) {
        const char* k = r.kind == HistoryRowKind::Data ? "row" : r.kind == HistoryRowKind::Blank ? "blank"
                      : r.kind == HistoryRowKind::Group ? "계" : r.kind == HistoryRowKind::Subtotal ? "소계" : "합계";
        out << QString("%1:%2|%3|%4|%5").arg(QString::fromUtf8(k), r.cells[0], r.cells[1], r.cells[8], r.cells[9]);
    }
    return out;
}

TEST(HistoryRows, GroupsAsTheGridShowsThem)
{
    const struct {
        const char* name;
        std::vector<QStringList> rows;
        QStringList expected;
    } cases[] = {
        {"none", {}, {"blank:|||", "계:|계|0|0.00", "소계:소계||0|0.00", "합계:||0|0.00"}},
        {"one customer, two days",
         {row("A", "d1", "1", "0.10"), row("A", "d2", "2", "0.20")},
         {"row:A|d1|1|0.10", "계:A|계|1|0.10", "row:A|d2|2|0.20", "계:A|계|2|0.20", "소계:소계||3|0.30", "합계:||3|0.30"}},
        {"two customers",
         {row("A", "d1", "1", "12.5"), row("B", "d1", "3", "10")},
         {"row:A|d1|1|12.5", "계:A|계|1|12.50", "소계:소계||1|12.50", "row:B|d1|3|10", "계:B|계|3|10.00", "소계:소계||3|10.00",
          "합계:||4|22.50"}},
    };
    for (const auto& c : cases) EXPECT_EQ(shape(settlement::fnHistoryRows(c.rows)), c.expected) << c.name;
}

TEST(HistoryRows, TotalsBoxFormat)
{
    const std::pair<double, const char*> cases[] = {{22.5, "22.50"}, {0.5, ".50"}, {0, ".00"}, {1234.567, "1234.57"}};
    for (const auto& [v, text] : cases) EXPECT_EQ(settlement::fnHashFormat2(v), QString(text)) << v;
}

class HistoryTest : public CorrectionDb {
protected:
    void SetUp() override
    {
        CorrectionDb::SetUp();
        const QString paper = issue("2024/05/02", "1", {1, 2, 3});
        settlement::YarnCorrection c;
        c.periodFrom = "2024/05/01";
        c.newDate = "2024/05/10";
        c.machCode = "M001";
        c.from = {"0101", kPoA, "1", "1", "10001"};
        c.to = {"0101", kPoB, "2", "1", "10002"};
        c.user = "TESTER";
        for (int s : {1, 2, 3}) c.boxes.push_back({paper, box(s)});
        const yarn::Outcome o = settlement::fnYarnCorrectionSave(*session, c);
        ASSERT_TRUE(o.ok) << o.text;
    }
    QStringList query(const QString& sql) { return rows(sql); }
};

TEST_F(HistoryTest, YarnHistoryListsTheCorrection)
{
    EXPECT_EQ(query(" EXEC KNTQ0242 '2024/05/01', '2024/05/31', '0101', '', '', '', '', '', '', '', '', '1'"),
              QStringList({"ALPHA|2024/05/10|ST-A|COTTON 30|ST-B|COTTON 40|L-77|효성|3|33.75"}));
    EXPECT_EQ(query(" EXEC KNTQ0242 '2024/05/01', '2024/05/31', '', '', '', '', '', '', '20201', '', '', ''").value(0).left(17),
              "2024/05/10|ALPHA|");
    EXPECT_TRUE(query(" EXEC KNTQ0242 '2024/05/11', '2024/05/31', '', '', '', '', '', '', '', '', '', '1'").isEmpty());
    EXPECT_TRUE(query(" EXEC KNTQ0242 '2024/05/01', '2024/05/31', '', '', '', '', '', 'NO-LOT', '', '', '', '1'").isEmpty());
}

TEST_F(HistoryTest, PeriodLookupsOfferThePeriodsCorrectionsOnly)
{
    settlement::HistoryPanel p;
    p.from = "2024/05/01";
    p.to = "2024/05/31";
    const auto customers = [&] {
        const settlement::HistoryLookupDef d = settlement::fnHistoryLookup(settlement::HistoryLookup::Customer, p);
        return rows(QString("SELECT DISTINCT %1, %2 FROM %3 WHERE %4 ORDER BY 1").arg(d.codeColumn, d.nameColumn, d.table, d.where));
    };
    EXPECT_EQ(customers(), QStringList({"0101|ALPHA"}));
    p.from = "2024/06/01";
    EXPECT_TRUE(customers().isEmpty());
    p.period = false;
    EXPECT_EQ(customers(), QStringList({"0003|GAMMA", "0101|ALPHA"}));
    p.period = true;
    p.from = "2024/05/01";
    const settlement::HistoryLookupDef lots = settlement::fnHistoryLookup(settlement::HistoryLookup::Lot, p);
    EXPECT_EQ(rows(QString("SELECT DISTINCT %1 FROM %2 WHERE %3").arg(lots.codeColumn, lots.table, lots.where)), QStringList({"L-77"}));
    const settlement::HistoryLookupDef styles = settlement::fnHistoryLookup(settlement::HistoryLookup::TargetStyle, p);
    EXPECT_EQ(rows(QString("SELECT DISTINCT %1, %2 FROM %3 WHERE %4").arg(styles.codeColumn, styles.nameColumn, styles.table, styles.where)),
              QStringList({kPoB + "|ST-B"}));
}

TEST_F(HistoryTest, DivisionFinderOffersTheChosenBuyersDivisionsOnly)
{
    // The correction moves a style of buyer BX to one of buyer BY: a division of BY typed under BX
    // is taken, the finder offers BX's own divisions.
    ASSERT_TRUE(exec("UPDATE MK_JSTYLE SET BUY_CODE = 'BX' WHERE PO_NO = '" + kPoA + "'")) << lastError;
    ASSERT_TRUE(exec("UPDATE MK_JSTYLE SET BUY_CODE = 'BY' WHERE PO_NO = '" + kPoB + "'")) << lastError;
    ASSERT_TRUE(exec("INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('BX', 'D1', 'DIV-X')")) << lastError;
    ASSERT_TRUE(exec("INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('BY', 'D2', 'DIV-Y')")) << lastError;
    settlement::HistoryPanel p;
    p.from = "2024/05/01";
    p.to = "2024/05/31";
    p.buyCode = "BX";
    const struct {
        bool period, finder;
        QStringList offered;
    } cases[] = {
        {true, true, {"D1|DIV-X"}},
        {true, false, {"D1|DIV-X", "D2|DIV-Y"}},
        {false, true, {"D1|DIV-X"}},
        {false, false, {"D1|DIV-X"}},
    };
    for (const auto& c : cases) {
        p.period = c.period;
        const settlement::HistoryLookupDef d = settlement::fnHistoryLookup(settlement::HistoryLookup::Division, p);
        const QString condition = settlement::fnHistoryLookupCondition(d, c.finder);
        EXPECT_EQ(rows(QString("SELECT CODE, NAME FROM %1 WHERE %2 ORDER BY 1")
                           .arg(settlement::fnHistoryLookupSource(d), condition.isEmpty() ? QString("1 = 1") : condition)),
                  c.offered)
            << c.period << c.finder;
    }
}

} // namespace
} // namespace correctiontest

// The daily fabric production and shipment sources on a small fixture, figures worked out by hand,
// and the twelve reports of the family rendered on it.
#include "app/globals.h"
#include "db/connection.h"
#include "db/result_set.h"
#include "finance/reports/report_golden.h"
#include "reports/common/scope_run.h"
#include "reports/production/production_control_fixture.h"
#include "reports/source_rows.h"
#include "reports/summary/summary_test_values.h"

namespace fabricdaytest {

const QString kDay = "2031/03/10";

// The production control's orders (P7 of AAA at 12,345.675 dong a kilogram, knitted 120 kg in 5
// rolls on the day and 300 on 03/05, shipped 250 on 03/06, 20 returned on 03/09; P8 of BBB at 2
// dollars without a dong price and no dollar rate, shipped 100 on 03/06; the sample SM1 15 kg on
// the day), and on the day P7 ships 30 kg in 2 rolls to the ship-to 0009 and 5 kg in 1 roll come
// back.
class FabricDay : public productioncontroltest::ProductionControlData {
protected:
    void SetUp() override
    {
        ProductionControlData::SetUp();
        ASSERT_TRUE(execEach({
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUB_COM, CHULHA_COM, "
            "CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG) VALUES "
            "('2031/03', 'A1', '000003', 1, 'P7', '0002', 1, 1, 1, '', '0009', '2031/03/10', 'F2', 2, 30), "
            "('2031/03', 'R1', '000002', 1, 'P7', '0002', 1, 1, 1, '', '', '2031/03/10', 'F2', 1, 5)",
        }));
    }
    // the 20 values: kind, the day as the period, then `set` by index
    static QStringList values(const char* kind, std::initializer_list<std::pair<int, const char*>> set = {})
    {
        return summarytest::fnSourceValues(20, kind, kDay, set);
    }
    static QString exec(const QStringList& v) { return summarytest::fnSourceCall("EXEC KNTQ08_FABRIC_DAY", v); }
    QStringList rows(const QStringList& v)
    {
        const QStringList columns = {"KIND", "MOVE_DATE", "PO_NO", "SUB_COM", "CHULHA_COM", "ROLL_CNT", "FAB_KG", "USD_AMT", "VND_AMT"};
        QStringList out;
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(exec(v).toStdString(), {}))
            out << reportstest::fnSourceRows(rs, columns, Qt::CaseInsensitive, [](const QString& c, const QString& x) {
                       return c.endsWith(QLatin1String("_CNT")) || c.endsWith(QLatin1String("_KG")) || c.endsWith(QLatin1String("_AMT"))
                           ? QString::number(x.toDouble(), 'f', 2)
                           : x;
                   });
        return out;
    }
};

TEST_F(FabricDay, TheRowsOfAPeriod)
{
    // indexes: 3 scope, 4 work kind, 5 customer, 6 PO, 8 sales team, 12 headquarters, 15 section,
    // 16 room, 17 department, 18 shift, 19 ship-to
    // 120 kg at 12,345.675: 1,481,481 dong
    const QString knitted = "P|2031/03/10|P7|0001||5.00|120.00|0.00|1481481.00";
    // 30 kg: 370,370.25 → 370,370; the return 5 kg: −61,728.375 → −61,728
    const QString shipped = "S|2031/03/10|P7|0001|0009|2.00|30.00|0.00|370370.00", returned = "S|2031/03/10|P7|0001||-1.00|-5.00|0.00|-61728.00";
    const struct {
        const char* what;
        QStringList v;
        QStringList expected;
    } cases[] = {
        {"knitted on the day, the styles' work", values("P", {{4, "1"}}), {knitted}},
        {"a period: each day its own row", values("P", {{1, "2031/03/05"}, {4, "1"}}),
         {"P|2031/03/05|P7|0001||12.00|300.00|0.00|3703703.00", knitted}},
        {"one headquarters", values("P", {{4, "1"}, {12, "007"}}), {knitted}},
        {"a sales team and customer", values("P", {{4, "1"}, {5, "0002"}, {8, "2021"}}), {knitted}},
        {"subcontract: the rolls are the mill's", values("P", {{3, "2"}}), {}},
        {"shipped on the day, the return minus", values("S"), {returned, shipped}},
        {"one ship-to", values("S", {{19, "0009"}}), {shipped}},
        {"samples ship no order line", values("S", {{4, "2"}}), {}},
        {"a shipment and its return three days apart", values("S", {{1, "2031/03/06"}, {2, "2031/03/09"}, {5, "0002"}}),
         {"S|2031/03/06|P7|0001||10.00|250.00|0.00|3086419.00", "S|2031/03/09|P7|0001||-1.00|-20.00|0.00|-246914.00"}},
    };
    for (const auto& c : cases) EXPECT_EQ(rows(c.v), c.expected) << c.what;
    // the sample knitted on the day: no round, no price
    const QStringList samples = rows(values("P", {{4, "2"}}));
    ASSERT_EQ(samples.size(), 1);
    EXPECT_TRUE(samples[0].endsWith("|1.00|15.00|0.00|0.00")) << samples[0].toStdString();
    // a dollar price without a rate of the customer fails, naming it; a kind the source lacks too
    EXPECT_ANY_THROW(rows(values("S", {{1, "2031/03/06"}, {5, "0005"}})));
    EXPECT_ANY_THROW(rows(values("X")));
}

// The report lines of each level sum the same day; the amounts are the sums of the rows' own.
TEST_F(FabricDay, TheReportLinesAndTheTwelvePages)
{
    const auto positions = [](reports::OrgLevelInput in, std::initializer_list<std::pair<int, const char*>> set) {
        return summarytest::fnScopePositions({kDay, "3", "1", in.customerCode, in.poNo, "", "", "1", "1", "1", "", "", "", "", "1"}, set,
                                             reports::fnScopeForm("KNTQ08C4_6")->levels, in);
    };
    const summarytest::ScopeLevels l;
    const auto &all = l.all, &one = l.one, &hq = l.hq, &part = l.part, &team = l.team, &styles = l.styles;
    summarytest::sbCheckGoldenPages({
        {"KNTQ08C4_6_1", positions(all, {}), {"일 원단 생산 현황", "AAA", "120.00", "합      계"}},
        {"KNTQ08C4_6_2", positions(one, {{15, "2"}}), {"AAA 계", "니트본부", "1,481,481"}},
        {"KNTQ08C4_6_3", positions(hq, {{8, ""}}), {"수출사업부", "ST-7 / 1 / 1", "수출사업부 소계", "120.00"}},
        {"KNTQ08C4_6_4", positions(part, {}), {"1팀", "120.00"}},
        {"KNTQ08C4_6_5", positions(team, {{10, ""}}), {"영업팀 : 영업1팀", "ST-7", "120.00"}},
        {"KNTQ08C4_6_6", positions(styles, {{9, "3"}, {3, ""}}), {"싱글", "ST-7", "135.00"}},
        {"KNTQ08C4_7_1", positions(all, {}), {"일 원단 출고 현황", "AAA", "25.00"}},
        {"KNTQ08C4_7_2", positions(one, {{15, "2"}}), {"니트본부", "308,642"}},
        {"KNTQ08C4_7_3", positions(hq, {}), {"수출사업부", "25.00"}},
        {"KNTQ08C4_7_4", positions(part, {}), {"1팀", "25.00"}},
        {"KNTQ08C4_7_5", positions(team, {{8, ""}}), {"ST-7 / 1 / 1", "25.00"}},
        {"KNTQ08C4_7_6", positions(styles, {{9, "2"}}), {"영업1팀", "ST-7", "25.00"}},
        }, "'기준일 : 2031년 03월 10일'");
}

// The equipment shipment source: the day's shipment rows summed per item class and style (the
// return minus), narrowed by customer, item class, scope and work kind; its two pages.
TEST_F(FabricDay, TheShipmentsByItemClassAndTheirPages)
{
    const auto lines = [](std::initializer_list<const char*> p) {
        QStringList v(p.begin(), p.end());
        QStringList out;
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(summarytest::fnSourceCall("EXEC KNTQ0304_CHUL_DAY", v).toStdString(), {}))
            out << reportstest::fnSourceRows(rs, {"TG_NAME", "STYLE_NO", "ROLL_CNT", "FAB_KG", "USD_AMT"}, Qt::CaseInsensitive,
                                             [](const QString& c, const QString& x) {
                                                 return c == QLatin1String("TG_NAME") || c == QLatin1String("STYLE_NO") ? x : QString::number(x.toDouble(), 'f', 2);
                                             });
        return out;
    };
    // 2 rolls 30 kg out, 1 roll 5 kg back: 1 roll 25 kg; a dong price, no dollars
    const QString p7 = QString::fromUtf8("싱글|ST-7|1.00|25.00|0.00");
    const struct {
        const char* what;
        std::initializer_list<const char*> positions;
        QStringList expected;
    } cases[] = {
        {"every customer and item class, 전체", {"2031/03/10", "", "", "3", ""}, {p7}},
        {"the customer", {"2031/03/10", "0002", "", "3", "1"}, {p7}},
        {"another customer", {"2031/03/10", "0009", "", "3", ""}, {}},
        {"the item class", {"2031/03/10", "", "G1", "3", ""}, {p7}},
        {"another item class", {"2031/03/10", "", "G2", "3", ""}, {}},
        {"samples ship no order line", {"2031/03/10", "", "", "3", "2"}, {}},
        {"a day without shipments", {"2031/03/11", "", "", "3", ""}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(lines(c.positions), c.expected) << c.what;
    const QList<std::pair<int, QString>> day = {{1, kDay}, {2, ""}, {3, ""}, {4, "3"}, {5, ""}};
    for (const char* id : {"KNTQ0304_CHUL_00", "KNTQ0304_CHUL_01"}) {
        const QString pages = financetest::fnRenderGolden(
            id, day,
            {{"TODAY", "'기준일 : 2031년 03월 10일'"}, {"USER", "' 김영업'"}, {"TEAM_NAME", "'영업1팀'"}, {"T_SNAME", "'공장명 : 베트남 (주)해솔섬유'"},
             {"T_GUBUN01", QString(id).endsWith('0') ? "' '" : "'1'"}},
            QStringLiteral("tests/reports/summary/golden/") + id);
        for (const char* t : {"싱글", "ST-7", "25.0", "싱글 소계", "합      계", "공장명 : 베트남 (주)해솔섬유", "영업1팀"})
            EXPECT_TRUE(pages.contains(QString::fromUtf8(t))) << id << ": " << t;
    }
}

} // namespace fabricdaytest

// The source of the daily production control reports over the small set of orders of
// production_control_fixture.h, by hand.
#include "db/result_set.h"
#include "finance/reports/report_golden.h"
#include "reports/production/control/production_control.h"
#include "reports/production/control/production_control_fixture.h"
#include "reports/source_rows.h"

namespace productioncontroltest {
namespace {

// The 22 values: the day 2031/03/10, combinations (detail on), per customer, quantities, level 6,
// unless `set` gives others (position: value).
QStringList values(std::initializer_list<std::pair<int, const char*>> set)
{
    // The values are kept from index 0, while the positions in the comments and in `set` count
    // from 1. A position that nothing sets stays an empty string.
    QStringList v(22);
    // Each index is one less than its position: v[6] is position 7, the needle count, where "0"
    // takes in every count, and v[15] is position 16, the level.
    v[0] = "2031/03/10";
    v[6] = "0";
    v[9] = "1";
    v[10] = "1";
    v[14] = "1";
    v[15] = "6";
    // An override replaces the default at its position, so {7, "24"} writes v[6]. Positions must
    // lie between 1 and 22, as the list does not grow.
    for (const auto& [position, value] : set) v[position - 1] = QString::fromUtf8(value);
    return v;
}

class ProductionControl : public ProductionControlData {
protected:
    // Runs the source with the 22 values and returns each row as one text, the named columns
    // joined by "|" in the order asked. Comparing whole lists therefore checks the order of the
    // rows as well as their figures.
    QStringList rows(const QStringList& inputs, const QStringList& columns)
    {
        const db::ResultSet rs = reports::fnProductionControl(*gobjConnHolder->Connection(), inputs);
        return reportstest::fnSourceRows(rs, columns);
    }
};

// The remaining kilograms are the ordered less the made, and the rate is the made in percent of
// the ordered.
const QStringList kLine = {"COM_CODE", "PO_NO", "NAME_NO", "ORDER_KG", "DAY_KG", "MADE_KG", "REMAIN_KG", "SHIP_KG", "RATE"};

TEST_F(ProductionControl, EachScopeProgressAndConditionByHand)
{
    // P7 has 1000 ordered and 420 made, so 580 remain and the rate is 42.0; P9 gives 80 / 200 =
    // 40.0. SM1 has nothing ordered, so its rate is 0.0 instead of a division by zero, and its
    // remaining stays 0.00 although 25 were made.
    const QString p7 = "0002|P7|1|1000.00|120.00|420.00|580.00|230.00|42.0", p8 = "0005|P8|1|100.00|0.00|0.00|100.00|100.00|0.0",
                  p9 = "0002|P9|1|200.00|30.00|80.00|120.00|0.00|40.0", sm1 = "0002|SM1|0|0.00|15.00|25.00|0.00|0.00|0.0";
    // Each case starts again from the defaults, so a condition never carries over to the next. The
    // expected rows stand in the source's own order: P9 and SM1, which have no headquarters, come
    // before P7, and customer 0005 comes last.
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, const char*>> set;
        QStringList expected;
    } cases[] = {
        {"all: the order combinations and the sample line, by customer, the style's units and style", {}, {p9, sm1, p7, p8}},
        {"own knitting: the mill's allocations, its production", {{2, "1"}}, {sm1, p7, p8}},
        {"subcontract: the knitter's allocation, what it delivered", {{2, "2"}}, {p9}},
        {"main work: no sample line", {{3, "1"}}, {p9, p7, p8}},
        {"samples: the sample lines' production alone", {{3, "2"}}, {sm1}},
        {"in progress: the done round and the sample line left out", {{8, "1"}}, {p9, p7}},
        {"done: only the done round", {{8, "2"}}, {p8}},
        {"one customer", {{4, "0005"}}, {p8}},
        {"one PO: no sample line", {{5, "P9"}}, {p9}},
        {"a fabric group", {{6, "G2"}}, {p8}},
        {"a needle count", {{7, "24"}}, {p9, p7}},
        {"a sales team", {{12, "2022"}}, {p8}},
        {"a headquarters, division and team of the customer", {{17, "007"}, {18, "004"}, {19, "012"}}, {p7}},
        {"a structure, a sub-structure, a yarn kind", {{20, "01"}, {21, "012"}, {22, "CM"}}, {p9}},
        {"a day before everything", {{1, "2031/02/28"}}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(rows(values(c.set), kLine), c.expected) << c.what;

    // The last of these has digits only but is larger than a 32-bit integer can hold
    // (2,147,483,647), so it has to be refused like the other two.
    for (const char* needles : {"24.5", "x", "99999999999"})
        EXPECT_THROW(rows(values({{7, needles}}), kLine), std::exception) << needles << ": no whole number, refused rather than every count";
    // The empty text gives the same row as the default "0" does in the "one customer" case above.
    EXPECT_EQ(rows(values({{7, ""}, {4, "0005"}}), kLine), QStringList({p8})) << "empty: any count";

    // the day before: knitted 300 by then, nothing of it that day, the return not yet made
    EXPECT_EQ(rows(values({{1, "2031/03/08"}, {4, "0002"}, {5, "P7"}}), kLine), QStringList({"0002|P7|1|1000.00|0.00|300.00|700.00|250.00|30.0"}));
}

TEST_F(ProductionControl, RowsPerCustomerStyleGroupAndTeam)
{
    const QStringList figures = {"ORDER_KG", "DAY_KG", "MADE_KG", "REMAIN_KG", "SHIP_KG", "RATE"};
    // The customer line adds up its rows: 1000 + 200 + 0 = 1200 ordered and 420 + 80 + 25 = 525
    // made. The remaining is the sum 580 + 120 + 0 = 700, not 1200 - 525 = 675, because the
    // sample's production fills no order. The rate comes from the sums: 525 / 1200 = 43.75, shown
    // as 43.8.
    EXPECT_EQ(rows(values({{16, "1"}}), QStringList{"COM_CODE", "SNAME", "PO_NO"} + figures),
              QStringList({"0002|AAA||1200.00|165.00|525.00|700.00|230.00|43.8", "0005|BBB||100.00|0.00|0.00|100.00|100.00|0.0"}))
        << "one line per customer";
    // Position 9 at "1" merges the combinations of a style, so WS_SERL and NAME_NO come back as 0.
    EXPECT_EQ(rows(values({{9, "1"}, {4, "0002"}}), QStringList{"PO_NO", "STYLE_NO", "WS_SERL", "NAME_NO", "DEPT_NAME", "PART_NAME",
                                                                 "UNIT_TEAM_NAME"}),
              QStringList({"P9|ST-9|0|0|||", "SM1|샘플|0|0|||", "P7|ST-7|0|0|니트본부|수출사업부|1팀"}))
        << "style totals";
    // The group leads the sort and the row without one comes first; inside G1 the order P9, P7 is
    // that of the ungrouped list.
    EXPECT_EQ(rows(values({{10, "2"}}), {"GRP_KEY", "GRP_NAME", "PO_NO"}), QStringList({"||SM1", "G1|싱글|P9", "G1|싱글|P7", "G2|후라이스|P8"}))
        << "per fabric group; the sample request has none";
    EXPECT_EQ(rows(values({{10, "3"}, {3, "1"}}), {"GRP_KEY", "PO_NO"}), QStringList({"18|P8", "24|P9", "24|P7"})) << "per needle count";
    // Position 11 left empty puts the sales team before the customer. Customer 0002 then splits
    // into two lines, the sample's with no team and P7 and P9 under 영업1팀.
    EXPECT_EQ(rows(values({{11, ""}, {16, "1"}}), {"TEAM_NAME", "COM_CODE"}), QStringList({"|0002", "영업1팀|0002", "영업2팀|0005"}))
        << "sales team first, the sample of no sales person apart";
    EXPECT_EQ(rows(values({{16, "1"}}), {"TEAM_NAME"}), QStringList({"", ""})) << "no team unless first";
}

TEST_F(ProductionControl, AmountsInWholeDongAtTheRoundsPrices)
{
    // Customer 0005 needs this row before the last query below. ASSERT stops the test if it is not
    // stored, since the failure expected there depends on it.
    ASSERT_TRUE(execEach({"INSERT INTO TSL151 (CUST_CODE, EX_RATE) VALUES ('0005', '1')"}));
    // A line without a price keeps its kilograms as whole numbers and carries 단가없음. For P7 the
    // remaining is 12,345,675 - 5,185,184 = 7,160,491; pricing 580 kg by itself gives 7,160,491.5,
    // which would round to 7,160,492 and no longer add up to the ordered amount.
    const QStringList columns = {"PO_NO", "ORDER_KG", "DAY_KG", "MADE_KG", "REMAIN_KG", "SHIP_KG", "RATE", "NO_PRICE"};
    // 12,345.675 dong a kilogram: 420 kg 5,185,183.5 -> 5,185,184; the remaining the ordered less it
    EXPECT_EQ(rows(values({{15, "2"}, {4, "0002"}}), columns),
              QStringList({"P9|200|30|80|120|0|40.0|단가없음", "SM1|0|15|25|0|0|0.0|단가없음",
                           "P7|12345675|1481481|5185184|7160491|2839505|42.0|"}));
    // a dollar price with no rate of the customer's basis up to the day fails, naming the customer
    try {
        rows(values({{15, "2"}, {4, "0005"}}), columns);
        // Reached only when the source returned rows instead of throwing.
        ADD_FAILURE() << "no rate, yet amounts";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("0005"), std::string::npos) << e.what();
    }
}

// The pages of the seven reports of the family on the set of orders, each at the level and
// grouping its button sends it: every customer, one customer's styles, per headquarters, division
// and team, style detail, per fabric group; and the base in dong.
TEST_F(ProductionControl, GoldenPages)
{
    const struct {
        const char* id;
        // Kept apart from the report id because KNTQ08C4_21_COM_1 is rendered twice, once in
        // kilograms and once in dong, and each needs its own stored pages.
        const char* golden;
        std::initializer_list<std::pair<int, const char*>> set;
        const char* heading;
        // The total line's 40.4 % is 525 / 1300. In the dong case P9 adds its unpriced 200 and 120
        // to P7's amounts: 12,345,675 + 200 = 12,345,875 and 7,160,491 + 120 = 7,160,611. That
        // case asks for work in progress only, which leaves out P8, whose dollar price has no
        // rate.
        QStringList texts;
    } cases[] = {
        {"KNTQ08C4_21_COM_1", "KNTQ08C4_21_COM_1", {{16, "1"}}, "거래처",
         {"AAA", "BBB", "1,300.0", "165.0", "525.0", "800.0", "330.0", "43.8", "합      계    진행률 40.4 %"}},
        {"KNTQ08C4_21_COM_1", "KNTQ08C4_21_COM_1-amounts", {{16, "1"}, {15, "2"}, {8, "1"}}, "거래처",
         {"AAA  (단가없음)", "12,345,875", "7,160,611"}},
        {"KNTQ08C4_21_COM_2", "KNTQ08C4_21_COM_2", {{4, "0002"}, {16, "2"}, {9, "1"}}, "AAA", {"거래처 : AAA", "ST-7 소계", "샘플", "AAA 계"}},
        {"KNTQ08C4_21_COM_3", "KNTQ08C4_21_COM_3", {{4, "0002"}, {16, "3"}, {17, "007"}}, "AAA 니트본부",
         {"사업본부 : 니트본부", "WS-7", "니트본부 계    진행률 42.0 %"}},
        {"KNTQ08C4_21_COM_4", "KNTQ08C4_21_COM_4", {{4, "0002"}, {16, "4"}, {17, "007"}, {18, "004"}}, "AAA 니트본부 수출사업부",
         {"사업부 : 수출사업부", "수출사업부 계"}},
        {"KNTQ08C4_21_COM_5", "KNTQ08C4_21_COM_5", {{4, "0002"}, {16, "5"}, {17, "007"}, {18, "004"}, {19, "012"}},
         "AAA 니트본부 수출사업부 1팀", {"팀 : 1팀", "1팀 계"}},
        {"KNTQ08C4_21_COM_6", "KNTQ08C4_21_COM_6", {{16, "6"}, {11, ""}}, "",
         {"영업팀 : 영업1팀", "영업팀 : 영업2팀", "WS-9", "ST-9 소계", "580.0", "(영업팀 : 영업2팀)", "ST-7 소계    진행률 42.0 %"}},
        {"KNTQ08C4_21_NEW", "KNTQ08C4_21_NEW", {{10, "2"}, {9, "1"}}, "", {"품목 : 싱글", "품목 : 후라이스", "싱글 계", "ST-8"}},
    };
    for (const auto& c : cases) {
        QList<std::pair<int, QString>> positions;
        const QStringList v = values(c.set);
        // Numbers the values from 1 again, as the report takes them by position; the empty ones
        // are sent too.
        for (int i = 0; i < v.size(); ++i) positions << std::pair{i + 1, v[i]};
        // The formulas are text literals, so each value carries its own single quotes, and an
        // empty heading becomes ''.
        const QString pages = financetest::fnRenderGolden(c.id, positions,
                                                          {{"TODAY", "'기준일 : 2031년 03월 10일'"}, {"USER", "'김생산'"},
                                                           {"TT_NAME", "'" + QString::fromUtf8(c.heading) + "'"}, {"COM_NAME", "'AAA'"},
                                                           {"T_SNAME", "'공장명 : 해솔'"}},
                                                          QStringLiteral("tests/reports/production/golden/") + c.golden);
        for (const QString& t : c.texts) EXPECT_TRUE(pages.contains(t)) << c.golden << ": " << t.toStdString();
    }
}

} // namespace
} // namespace productioncontroltest

// The sources of the fabric panel's shipment reports on the daily production control's orders
// (reports/production/control/production_control_fixture.h), taken to the day 2031/03/12:
//  - P7's 1,000 kg: 300 shipped before the day (250, a return of 20, 70 on 03/11), 120 on the day
//    from room 01 and a return of 20 stored positive; knitted as 13 rolls of 40 kg, so that 120
//    kg lie in the rooms;
//  - P10 (AAA, round at 38,500 dong, 100 kg allocated to the mill) ships 100 kg on the day;
//  - P9 (the knitter's, a round without a price) ships 10 kg on the day;
//  - the representative M1 of P7 and P10.
#include "db/connection.h"
#include "db/result_set.h"
#include "fabric/ship_period_lines.h"
#include "fabric/shipped_kg.h"
#include "finance/reports/report_golden.h"
#include "reports/fabric/ship_reports.h"
#include "reports/production/control/production_control_fixture.h"
#include "reports/source_rows.h"

namespace shipreportstest {

using productioncontroltest::ProductionControlData;

// Turns the Korean texts of the expected rows into QStrings. The parentheses at the call matter:
// u8"..." without them is the language's own UTF-8 literal and not a call of this function.
QString u8(const char* s) { return QString::fromUtf8(s); }

// Adds rooms, styles, the representative with its two members, P10's round, shipment lines and
// P7's rolls to the base data. The figures expected below are sums over these rows, so a changed
// weight, date or room moves the results of several tests at once. M1 serves both as the
// representative's number and as a machine code; the two have nothing to do with each other.
class ShipReports : public ProductionControlData {
protected:
    void SetUp() override
    {
        // The base has to run first: the statements below add to its orders and delete from its
        // production rows.
        ProductionControlData::SetUp();
        // Paper 000005 carries two lines, P10 on the first and P9 on the second, so each of these
        // orders counts it as one invoice. The 250 kg shipment, the first return of 20 and P8's
        // shipment are not inserted here but come with the base data.
        ASSERT_TRUE(execEach({
            "INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME, USE_YN) VALUES ('01', '1검단실', 'Y'), ('02', '2검단실', 'Y')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, EMP_CODE) VALUES ('0002', 'P10', 'ST-10', 'E1'), ('0002', 'M1', 'REP-1', 'E1')",
            "INSERT INTO MK_MSTYLE (COM_CODE, MPO_NO, USE_YN) VALUES ('0002', 'M1', 'Y')",
            "INSERT INTO MK_MSTYLE_SUB (COM_CODE, MPO_NO, PO_NO) VALUES ('0002', 'M1', 'P7'), ('0002', 'M1', 'P10')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, CHIM_CNT) VALUES ('P10', '0002', 1, 'WS-10', 'G2', 18)",
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, DELI_DATE, UNIT_PRICE, VND_PRICE, STATUS, SMP_GUBN) VALUES "
            "('P10', '0002', 1, 1, '2031/03/04', '2031/03/20', 0, 38500, 'N', 'J')",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, OUT_COM, ALLOC_KG) VALUES "
            "('P10', '0002', 1, 1, 1, '', '', 100)",
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUB_COM, CHULHA_COM, "
            "IPT_CODE, CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG) VALUES "
            "('2031/03', 'A1', '000003', 1, 'P7', '0002', 1, 1, 1, '', '', '01', '2031/03/11', 'F1', 3, 70), "
            "('2031/03', 'A1', '000004', 1, 'P7', '0002', 1, 1, 1, '', '', '01', '2031/03/12', 'F2', 5, 120), "
            "('2031/03', 'R1', '000002', 1, 'P7', '0002', 1, 1, 1, '', '', '01', '2031/03/12', 'F2', 1, 20), "
            "('2031/03', 'A1', '000005', 1, 'P10', '0002', 1, 1, 1, '', '', '02', '2031/03/12', 'T1', 4, 100), "
            "('2031/03', 'A1', '000005', 2, 'P9', '0002', 1, 1, 1, '0301', '', '02', '2031/03/12', 'K1', 1, 10)",
            // P7 knitted as rolls alone, so that the rooms hold what was knitted and not shipped
            "DELETE FROM MK_DAYMAKE_MAIN WHERE MACH_CODE = 'M1'",
        }));
        // 13 rolls of 40 kg make the 520 kg expected as MADE_KG; less the 400 kg shipped net of
        // returns, 120 kg remain as STOCK_KG.
        for (int i = 1; i <= 13; ++i)
            ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, "
                                            "CHK_STATUS, CHULHA_STATUS) VALUES ('2031/03/05', 'M1', 1, '1', 'R%1', 'F1', 40, 'N', 'N')")
                                 .arg(i)));
    }

    // `numbers` are compared as numbers (a server gives 250.00 where SQLite gives 250)
    static QStringList rows(const db::ResultSet& rs, const QStringList& columns, const QStringList& numbers = {})
    {
        // The cells of a row are joined with a bar, so an empty last column leaves the expected
        // text ending in one. QString::number keeps six significant digits: 250.00 becomes 250,
        // but 3850000 would become 3.85e+06. Name a column in `numbers` only if its values are
        // short; the others are compared as text, decimals included.
        return reportstest::fnSourceRows(rs, columns, Qt::CaseSensitive, [&numbers](const QString& c, const QString& v) {
            return numbers.contains(c) ? QString::number(v.toDouble()) : v.trimmed();
        });
    }
    // Builds the positional inputs of a report: `count` strings, empty except those in `set`.
    // Positions count from 1 here while the tests index the list from 0, so {9, "3"} fills in[8].
    // A position must lie within 1 and `count`, as nothing checks it.
    static QStringList inputs(int count, std::initializer_list<std::pair<int, const char*>> set)
    {
        QStringList v;
        for (int i = 0; i < count; ++i) v << QString();
        for (const auto& [p, value] : set) v[p - 1] = QString::fromUtf8(value);
        return v;
    }
    static db::Connection& c() { return *gobjConnHolder->Connection(); }
};

TEST_F(ShipReports, PeriodLinesAddUpToTheShippedFigure)
{
    // per order line the lines of the whole period up to the day are what an order balance shows
    const fabric::ShipPeriodStatement st = fabric::fnShipPeriodLinesSql({"2000/01/01", "2031/03/12"});
    // The aliases handed over must match the statement built below: O is the grouped subquery
    // there.
    const fabric::ShippedToDate shipped = fabric::fnShippedToDate(QStringLiteral("O"), QStringLiteral("L"));
    // The inner grouping gives one row per order line before the join. O.KG is therefore grouped
    // by and not summed, since a join with several shipment rows would count it once for each of
    // them.
    const QString sql = QStringLiteral("SELECT O.PO_NO, O.KG, SUM(") + shipped.kg
        + QStringLiteral(") FROM (SELECT COM_CODE, PO_NO, WS_SERL, NAME_NO, STEP, SUM(KG) AS KG FROM (") + st.sql
        + QStringLiteral(") S GROUP BY COM_CODE, PO_NO, WS_SERL, NAME_NO, STEP) O") + shipped.join
        + QStringLiteral(" GROUP BY O.PO_NO, O.KG ORDER BY O.PO_NO");
    std::vector<db::Value> params = st.params;
    // Parameters bind in the order of their placeholders in the text. The subquery stands before
    // the join, so its parameters go first and the day of the join comes last.
    params.emplace_back(std::string("2031/03/12"));
    QStringList got;
    for (db::ResultSet& rs : c().run(sql.toStdString(), params))
        for (std::size_t r = 0; r < rs.rowCount(); ++r)
            got << rs.text(r, 0) + '|' + QString::number(rs.text(r, 1).toDouble()) + '|' + QString::number(rs.text(r, 2).toDouble());
    // P7 is 250 - 20 + 70 + 120 - 20 = 400 on both sides. The orders sort as text, which puts P10
    // before P7.
    EXPECT_EQ(got, (QStringList{"P10|100|100", "P7|400|400", "P8|100|100", "P9|10|10"}));
}

TEST_F(ShipReports, SalesOfTheDay)
{
    // P7's amount shows why rounding goes line by line: 120 kg give 1,481,481 and the return
    // 246,913.5, rounded to 246,914, which leaves 1,234,567. Rounding the net 100 kg instead would
    // give 1,234,568. Its rolls are 5 - 1 = 4, and the return counts as a second invoice. P9 has
    // no price, so its 10 kg stand as the amount and the last column says so.
    const QStringList cols = {"COM_CODE", "PO_NO", "IPT_CODE", "TG_CODE", "INVOICES", "ROLLS", "KG", "AMOUNT", "NO_PRICE"};
    // P7: 120 kg and the return of 20 at 12,345.675 dong, each line in whole dong
    const QString p10 = "0002|P10|02|G2|1|4|100.00|3850000|", p7 = "0002|P7|01|G1|2|4|100.00|1234567|",
                  p9 = u8("0002|P9|02|G1|1|1|10.00|10|단가없음");
    // The array behind `set` lives as long as the `cases` array it is written in. A Case copied to
    // somewhere that outlives the array would keep a dangling list.
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, const char*>> set;
        QStringList expected;
    };
    // Position 2 chooses the mill or the knitters, 5 the style, 6 the room, 9 the state of the
    // rounds and 10 the grouping. The groupings are told apart by row order alone: by room P7
    // leads with 01, by item class P7 and P9 (G1) come before P10 (G2).
    const Case cases[] = {
        {"every line of the day, per customer and style", {{9, "3"}, {10, "1"}}, {p10, p7, p9}},
        {"the mill's knitting", {{2, "1"}, {9, "3"}}, {p10, p7}},
        {"the knitters'", {{2, "2"}, {9, "3"}}, {p9}},
        {"one room", {{6, "01"}, {9, "3"}}, {p7}},
        {"per room first", {{9, "3"}, {10, "2"}}, {p7, p10, p9}},
        {"per item class first", {{9, "3"}, {10, "3"}}, {p7, p9, p10}},
        {"complete rounds: none on the day", {{9, "2"}}, {}},
        {"open rounds", {{9, "1"}}, {p10, p7, p9}},
        {"one style", {{5, "P10"}, {9, "3"}}, {p10}},
        {"sample rounds: none", {{3, "2"}, {9, "3"}}, {}},
    };
    for (const Case& k : cases) {
        QStringList in = inputs(13, k.set);
        // The day is the first input and the same for each case, so it is set here and not in the
        // table.
        in[0] = "2031/03/12";
        EXPECT_EQ(rows(reports::fnShipSales(c(), in), cols), k.expected) << k.what;
    }
    EXPECT_TRUE(rows(reports::fnShipSales(c(), inputs(13, {})), cols).isEmpty()) << "no day, no rows";
}

TEST_F(ShipReports, ShipmentManagementAgainstTheOrders)
{
    // No column is compared as a number here, so the expected texts also fix the format: two
    // decimals for kilograms, none for dong.
    const QStringList cols = {"PO_NO", "NAME_NO", "ORDER_KG", "MADE_KG", "DAY_SHIP_KG", "SHIP_KG", "SHIP_REMAIN_KG", "STOCK_KG", "CHIM_CNT", "NO_PRICE"};
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, const char*>> set;
        QStringList expected;
    };
    // Of the 1,000 kg ordered, 300 were shipped before the day and 100 net on it, so 600 remain to
    // ship. The stock is made less shipped: 520 - 400 = 120.
    const QString p7 = "P7|1|1000.00|520.00|100.00|400.00|600.00|120.00|24|";
    // Position 15 chooses kilograms or dong and 16 the level of the rows. The stock may go
    // negative: P10 shipped 100 kg with nothing knitted and shows -100. Without a price the dong
    // figures fall back to the kilograms, as P9 shows.
    const Case cases[] = {
        {"the combinations of the mill's knitting", {{2, "1"}, {16, "6"}, {15, "1"}},
         {"P10|1|100.00|0.00|100.00|100.00|0.00|-100.00|18|", p7, "P8|1|100.00|0.00|0.00|100.00|0.00|-100.00|18|"}},
        {"one customer's style, the knitter's round with its receipts", {{5, "0002"}, {6, "P9"}, {16, "6"}, {15, "1"}},
         {"P9|1|200.00|80.00|10.00|10.00|190.00|70.00|24|"}},
        {"in dong: 100 kg at 38,500", {{6, "P10"}, {16, "6"}, {15, "2"}}, {"P10|1|3850000|0|3850000|3850000|0|-3850000|18|"}},
        {"in dong without a price", {{6, "P9"}, {16, "6"}, {15, "2"}}, {u8("P9|1|200|80|10|10|190|70|24|단가없음")}},
        {"per item group G1, needle count 24", {{4, "G1"}, {7, "24"}, {2, "1"}, {16, "6"}, {15, "1"}}, {p7}},
    };
    for (const Case& k : cases) {
        QStringList in = inputs(22, k.set);
        in[0] = "2031/03/12";
        EXPECT_EQ(rows(reports::fnShipControl(c(), in), cols), k.expected) << k.what;
    }
    // per customer: the remaining to ship of each combination summed
    QStringList in = inputs(22, {{16, "1"}, {15, "1"}, {9, "1"}});
    in[0] = "2031/03/12";
    // Customer 0002 sums P7, P9 and P10: 1000 + 200 + 100 ordered, 400 + 10 + 100 shipped, 600 +
    // 190 + 0 remaining. Customer 0005 has P8 alone.
    EXPECT_EQ(rows(reports::fnShipControl(c(), in), {"COM_CODE", "ORDER_KG", "SHIP_KG", "SHIP_REMAIN_KG"}),
              (QStringList{"0002|1300.00|510.00|790.00", "0005|100.00|100.00|0.00"}));
}

TEST_F(ShipReports, StyleShipmentsAndReturns)
{
    const QStringList cols = {"MPO_NO", "PO_NO", "CHULHA_DATE", "BOOK_NO", "PAPER_NO", "IPT_CODE", "SHIP_ROLLS", "SHIP_KG", "RET_ROLLS", "RET_KG", "NET_KG"};
    const QStringList numbers = {"SHIP_ROLLS", "SHIP_KG", "RET_ROLLS", "RET_KG", "NET_KG"};
    // Shipments and returns fill separate columns, both positive, and only the net carries the
    // sign. The names follow book and paper number; a1 and r1 have no room, which is why the case
    // of room 01 leaves them out.
    const QString a1 = "P7|P7|2031/03/06|A1|000001||10|250|0|0|250", r1 = "P7|P7|2031/03/09|R1|000001||0|0|1|20|-20",
                  a3 = "P7|P7|2031/03/11|A1|000003|01|3|70|0|0|70", a4 = "P7|P7|2031/03/12|A1|000004|01|5|120|0|0|120",
                  r2 = "P7|P7|2031/03/12|R1|000002|01|0|0|1|20|-20";
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, const char*>> set;
        QStringList expected;
    };
    const Case cases[] = {
        {"the whole period", {{1, "2000/01/01"}}, {a1, r1, a3, a4, r2}},
        {"the day", {{1, "2031/03/12"}}, {a4, r2}},
        {"one room of the mill", {{1, "2000/01/01"}, {5, "1"}, {6, "01"}}, {a3, a4, r2}},
        {"the knitters: none", {{1, "2000/01/01"}, {5, "2"}}, {}},
    };
    for (const Case& k : cases) {
        QStringList in = inputs(8, k.set);
        // Set after the case's inputs, so a case cannot choose its own end of period, customer or
        // style.
        in[1] = "2031/03/12", in[2] = "0002", in[3] = "P7";
        EXPECT_EQ(rows(reports::fnStyleShip(c(), in), cols, numbers), k.expected) << k.what;
    }
    // the representative: its members listed under it
    QStringList in = inputs(8, {{1, "2031/03/12"}, {2, "2031/03/12"}, {3, "0002"}, {4, "M1"}, {8, "1"}});
    // Position 8 asks for M1 as a representative. P7 appears twice because its shipment and its
    // return stay separate rows, +120 and -20.
    EXPECT_EQ(rows(reports::fnStyleShip(c(), in), {"MPO_NO", "PO_NO", "STYLE_NO", "NET_KG"}, numbers),
              (QStringList{"M1|P10|ST-10|100", "M1|P7|ST-7|120", "M1|P7|ST-7|-20"}));
    // With the switch off, M1 is looked up as an ordinary style, and no shipment line is booked on
    // it.
    in[7] = "";
    EXPECT_TRUE(rows(reports::fnStyleShip(c(), in), cols).isEmpty()) << "the representative asked as a style";
    in[1] = "";
    EXPECT_TRUE(rows(reports::fnStyleShip(c(), in), cols).isEmpty()) << "no end of period";
}

// The pages of the fixture: the sales per customer and per room, the management of every customer,
// style by style and per item group, one style's and the representative's shipments.
TEST_F(ShipReports, GoldenPages)
{
    // Each formula value carries its own single quotes as part of the text, so an empty one is ''
    // and spaces inside the quotes belong to the printed text.
    const QList<std::pair<QString, QString>> sales = {{"TODAY", "'기준일 : 2031년 03월 12일'"}, {"USER", "'홍길동'"}, {"COM_NAME", "''"},
                                                      {"IPT_NAME", "'1검단실'"}, {"SUB_NAME", "''"}, {"STYLE", "''"}};
    const QList<std::pair<QString, QString>> control = {{"TODAY", "'기준일 : 2031년 03월 12일'"}, {"USER", "'홍길동'"}, {"COM_NAME", "''"},
                                                        {"TG_NAME", "''"}, {"STYLE", "''"}, {"TT_NAME", "'거래처'"}, {"T_SNAME", "'공장명 : 해솔'"}};
    const QList<std::pair<QString, QString>> style = {{"TODAY", "'기준일 : 2031년 03월 12일 '"}, {"USER", "' 홍길동'"},
                                                      {"USER_NAME", "'보고자 : 홍길동'"}, {"STYLE", "'ST-7'"}};
    // The 22 inputs of the shipment management in the order fnShipControl takes them, with
    // grouping at position 10 and level at 16. The "0" at position 7 does not restrict the needle
    // count: the page per item group shows both 24 and 18.
    const auto controlValues = [](const char* grouping, const char* level) {
        return QStringList{"2031/03/12", "", "", "", "", "", "0", "", "", grouping, "1", "", "", "", "1", level, "", "", "", "", "", ""};
    };
    struct Page {
        const char* id;
        QStringList values;
        QList<std::pair<QString, QString>> formulas;
        QStringList texts;
    };
    // The total of 210.00 is 100 + 100 + 10 kg over P10, P7 and P9. A period starting at
    // 2000/01/01 is printed as the whole period, while one from 2031/03/01 shows its two dates.
    // The representative's page passes seven values, without the eighth input that the test above
    // sets for it.
    const Page pages[] = {
        {"KNTQ0404_AMT_COM", {"2031/03/12", "", "", "", "", "", "", "", "3", "1", "", "", ""}, sales, {"3,850,000", "AAA 계", "210.00"}},
        {"KNTQ0404_AMT_IPT", {"2031/03/12", "", "", "", "", "", "", "", "3", "2", "", "", ""}, sales, {"검단실 : 1검단실", "2검단실 계"}},
        {"KNTQ08C4_20_COM_1", controlValues("1", "1"), control, {"출고잔량", "790.0"}},
        {"KNTQ08C4_20_COM_6", controlValues("1", "6"), control, {"ST-7", "600.0", "120.0"}},
        {"KNTQ08C4_20_NEW", controlValues("3", "6"), control, {"침수 : 24", "침수 : 18"}},
        {"KNTQ0303", {"2000/01/01", "2031/03/12", "0002", "P7", "", "", ""}, style, {"전기간", "000004", "400.00"}},
        {"KNTQ0303_UNION", {"2031/03/01", "2031/03/12", "0002", "M1", "", "", ""}, style, {"ST-10", "대표 합계", "2031/03/01 ~ 2031/03/12"}},
    };
    for (const Page& p : pages) {
        const QString text = financetest::fnRenderGolden(QLatin1String(p.id), p.values, p.formulas,
                                                         QStringLiteral("tests/reports/fabric/golden/") + QLatin1String(p.id));
        for (const QString& t : p.texts) EXPECT_TRUE(text.contains(t)) << p.id << ": " << t.toStdString();
    }
}

} // namespace shipreportstest

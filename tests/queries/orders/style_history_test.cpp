// The procedures of the style in/out history over the small set of orders of
// style_history_fixture.h: their rows per condition, the shipped figure to a day and the details.
#include "db/db_session.h"
#include "queries/orders/style_history_fixture.h"
#include "queries/status_lookups.h"

namespace {

using StyleHistory = queriestest::StyleHistoryData;

QString quoted(const QString& v) { return "'" + QString(v).replace("'", "''") + "'"; }

QStringList run(const char* name, QStringList values, int fields)
{
    QStringList q;
    for (const QString& v : values) q << quoted(v);
    db::DbSession s(gobjConnHolder->Connection());
    const QString sql = QStringLiteral("EXEC %1 %2").arg(QLatin1String(name), q.join(", "));
    EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString() << " in " << sql.toStdString();
    QStringList out;
    for (; !s.EOF(); s.MoveNext()) {
        EXPECT_EQ(s.FieldCount(), fields) << name;
        QStringList f;
        for (int i = 0; i < fields; ++i) f << s.GData(i);
        out << f.join('|');
    }
    return out;
}

const QString kFrom = "2031/03/01", kTo = "2031/03/31";

// from, to, customer, style, flag, buyer, contact, team, fabric group [, PO [, worksheet]]
QStringList keys(QStringList rest) { return QStringList{kFrom, kTo} + rest; }

const QString kP1a = "0002|P1|1|1|AAA|KIM|NIKE|ST-1|BODY|JERSEY|WS-A|24|62.5|180|150.00|155.50|100.00|55.50|4|60.00|90.00|B1";
const QString kP1b = "0002|P1|2|2|AAA|KIM|NIKE|ST-1|BODY|JERSEY|WS-A|24|62.5|180|40.00|40.00|0.00|40.00|0|0.00|40.00|B1";
const QString kP2 = "0002|P2|1|1|AAA|KIM|NIKE|ST-2||JERSEY|WS-B||||200.00|200.00|0.00|200.00|0|0.00|200.00|B1";
const QString kP3 = "0002|P3|1|1|AAA|LEE|NIKE|XT-3||RIB|WS-C||||30.00|30.00|0.00|30.00|0|0.00|30.00|B2";
const QString kP4 = "0005|P4|1|1|O'NEIL|O'HARA|GAP|ST'4||RIB|O'KNIT||||60.00|60.00|25.00|35.00|0|0.00|60.00|B3";

TEST_F(StyleHistory, OrderListPerCondition)
{
    const QStringList all = {kP1a, kP1b, kP2, kP3, kP4};
    const struct {
        const char* what;
        QStringList values;
        QStringList rows;
    } cases[] = {
        {"every condition open: the cancelled round left out, ordered by customer, contact, buyer, style", keys({}), all},
        {"a day without a round", {"2031/03/03", "2031/03/03"}, {}},
        {"the customer", keys({"0005"}), {kP4}},
        {"the style number from its beginning", keys({"", "ST-"}), {kP1a, kP1b, kP2}},
        {"a style number holding a quote", keys({"", "ST'"}), {kP4}},
        {"a typed % is no pattern", keys({"", "%"}), {}},
        {"the representative's group: itself and its member", keys({"0002", "P1", "1"}), {kP1a, kP1b, kP2}},
        {"a member named as representative is no group", keys({"0002", "P2", "1"}), {kP2}},
        {"the buyer by code, not by name", keys({"", "", "", "B2"}), {kP3}},
        {"the contact, a quote in it", keys({"", "", "", "", "O'HARA"}), {kP4}},
        {"the sales team by the style chain", keys({"", "", "", "", "", "T2"}), {kP4}},
        {"the fabric group", keys({"", "", "", "", "", "", "G2"}), {kP3, kP4}},
        {"blanks around the values", {" 2031/03/01 ", " 2031/03/31 ", " 0005 "}, {kP4}},
    };
    for (const auto& c : cases) EXPECT_EQ(run("KNTQ0118", c.values, 22), c.rows) << c.what;
}

TEST_F(StyleHistory, ShippedToTheDayAndReceivedInThePeriod)
{
    // February's round of P3 joins the period; the April shipment and receipt count once the
    // period reaches them; a return counts minus.
    const struct {
        const char* what;
        QStringList values;
        QString p1a;
    } cases[] = {
        {"to March 20: the return not yet, the receipt of the 10th in", {kFrom, "2031/03/20", "", "ST-1"},
         "0002|P1|1|1|AAA|KIM|NIKE|ST-1|BODY|JERSEY|WS-A|24|62.5|180|150.00|155.50|100.00|55.50|5|75.00|75.00|B1"},
        {"to April 30: the shipment and the receipt of April in", {kFrom, "2031/04/30", "", "ST-1"},
         "0002|P1|1|1|AAA|KIM|NIKE|ST-1|BODY|JERSEY|WS-A|24|62.5|180|150.00|155.50|107.00|48.50|5|70.00|80.00|B1"},
    };
    for (const auto& c : cases) EXPECT_EQ(run("KNTQ0118", c.values, 22).value(0), c.p1a) << c.what;
    // The shipped figure is the count that the balances of the shipped kilograms keep.
    db::DbSession s(gobjConnHolder->Connection());
    ASSERT_TRUE(s.OpenResult("SELECT WS_SERL, CHUL_KG FROM DBO.FN_CHUL_KG_TAB('P1', '0002')")) << s.ErrorText().toStdString();
    double counted = 0;
    for (; !s.EOF(); s.MoveNext())
        if (s.GData(0).toInt() == 1) counted += s.GData(1).toDouble();
    EXPECT_DOUBLE_EQ(counted, 70.0);
    EXPECT_EQ(run("KNTQ0118", {"2031/02/01", kTo, "", "XT"}, 22),
              QStringList({"0002|P3|1|1|AAA|LEE|NIKE|XT-3||RIB|WS-C||||100.00|100.00|0.00|100.00|0|0.00|100.00|B2"}));
}

TEST_F(StyleHistory, Details)
{
    // the shared ten values: query period, customer, style, flag, buyer, contact, team, group, PO
    const struct {
        const char* what;
        const char* procedure;
        int fields;
        QStringList values;
        QStringList rows;
    } cases[] = {
        {"yarns of a worksheet's style, received in the period", "KNTQ0118_1", 10, keys({"0002", "", "", "", "", "", "", "P1"}),
         {"0002|P1|10001|CTN|CTN 30/1|150.00|5.00|155.50|80.00|75.50", "0002|P1|10002|CTN|PE 75D|40.00|0.00|40.00|20.00|20.00"}},
        {"yarns of a customer", "KNTQ0118_1", 10, keys({"0005"}), {"0005|P4|10001|PE|CTN 30/1|60.00|0.00|60.00|25.00|35.00"}},
        {"yarns of the representative group", "KNTQ0118_1", 10, keys({"0002", "P1", "1", "", "", "", "", ""}),
         {"0002|P1|10001|CTN|CTN 30/1|150.00|5.00|155.50|80.00|75.50", "0002|P1|10002|CTN|PE 75D|40.00|0.00|40.00|20.00|20.00",
          "0002|P2|10001|CTN|CTN 30/1|200.00|0.00|200.00|0.00|200.00"}},
        {"a yarn's receipts within the dates of the click", "KNTQ0118_2", 5,
         keys({"0002", "", "", "", "", "", "", "P1", "10001", "2031/03/01", "2031/04/30"}),
         {"CTN 30/1|2031/03/03|L1|HS|50.00", "CTN 30/1|2031/03/10|L3|HS|30.00", "CTN 30/1|2031/04/02|L4|HS|7.00"}},
        {"a lot holding a quote", "KNTQ0118_2", 5, keys({"0005", "", "", "", "", "", "", "", "10001", kFrom, kTo}),
         {"CTN 30/1|2031/03/04|L'5|HS|25.00"}},
        {"no yarn code: no receipt", "KNTQ0118_2", 5, keys({"0002", "", "", "", "", "", "", "", "", kFrom, kTo}), {}},
        {"combinations of a style", "KNTQ0118_3", 10, keys({"0002", "", "", "", "", "", "", "P1"}),
         {"0002|P1|1|1|WS-A|RED|100.00|4|60.00|40.00", "0002|P1|1|2|WS-A|BLUE|50.00|0|0.00|50.00",
          "0002|P1|2|1|WS-A|RED|40.00|0|0.00|40.00"}},
        {"combinations of one worksheet", "KNTQ0118_3", 10, keys({"0002", "", "", "", "", "", "", "P1", "2"}),
         {"0002|P1|2|1|WS-A|RED|40.00|0|0.00|40.00"}},
        {"shipment lots of a fabric and combination, a return minus", "KNTQ0118_4", 7,
         keys({"0002", "", "", "", "", "", "", "P1", "WS-A", "RED", kFrom, "2031/04/30"}),
         {"RED|2031/03/05|F1|A1-000001|3|45.00|SHIPTO", "RED|2031/03/20|F2|A1-000002|2|30.00|SHIPTO",
          "RED|2031/03/25|F1|R1-000001|-1|-15.00|SHIPTO", "RED|2031/04/05|F3|A1-000003|1|10.00|SHIPTO"}},
        {"the total row's combination \"계\" finds nothing", "KNTQ0118_4", 7,
         keys({"0002", "", "", "", "", "", "", "P1", "", "계", kFrom, kTo}), {}},
        {"a fabric name holding a quote", "KNTQ0118_4", 7, keys({"0005", "", "", "", "", "", "", "", "O'KNIT", "BLACK", kFrom, kTo}), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.procedure, c.values, c.fields), c.rows) << c.what;
}

// A worksheet's required yarn in the order list is the sum of its yarns' figures as the yarn list
// shows them, each to the hundredth: summed unrounded, 3.1815 and 7.5649 made 10.75 beside the
// yarn list's 3.18 and 7.56 (10.74 under it).
TEST_F(StyleHistory, OrderListRequiredAddsUpToTheYarnsShown)
{
    ASSERT_TRUE(execEach({
        "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE, CUST_EMP, EMP_CODE, IS_OVER) VALUES "
        "('0005', 'P5', 'ZZ-5', 'B3', '01', 'O''HARA', 'E2', 'N')",
        "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, YARN_GUBUN, WS_PART) VALUES "
        "('P5', '0005', 1, 'WS-Z', 'G2', 'PE', '1')",
        "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('P5', '0005', 1, 1, 'GREY')",
        "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES "
        "('P5', '0005', 1, 1, '10001', 30), ('P5', '0005', 1, 1, '10002', 70)",
        "INSERT INTO MK_YARN (PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOSS_RATIO) VALUES ('P5', '0005', 1, '10001', 5), "
        "('P5', '0005', 1, '10002', 7)",
        "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_QTY, ORDER_DATE, STATUS) VALUES "
        "('P5', '0005', 1, 1, 10.1, '2031/03/02', 'N')",
        "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, OUT_COM, ALLOC_KG) VALUES "
        "('P5', '0005', 1, 1, 1, '0009', 10.1)",
    }));
    EXPECT_EQ(run("KNTQ0118_1", keys({"0005", "", "", "", "", "", "", "P5"}), 10),
              QStringList({"0005|P5|10001|PE|CTN 30/1|3.03|5.00|3.18|0.00|3.18", "0005|P5|10002|PE|PE 75D|7.07|7.00|7.56|0.00|7.56"}));
    EXPECT_EQ(run("KNTQ0118", keys({"", "ZZ"}), 22),
              QStringList({"0005|P5|1|1|O'NEIL|O'HARA|GAP|ZZ-5||RIB|WS-Z||||10.10|10.74|0.00|10.74|0|0.00|10.10|B3"}));
}

// A statement that reads the period's selection more than once (the order list: the allocations,
// their shipments and their yarns; a worksheet's combinations) reads each allocation line's status
// from its history by the line's key in the statement itself: the status function, whose own
// statements a server runs per call, is not called once per line, nor once per reading.
TEST_F(StyleHistory, EachAllocationLinesStatusLookedUpOnce)
{
    const struct {
        const char* what;
        const char* procedure;
        int fields;
        QStringList values;
    } cases[] = {
        {"the order list", "KNTQ0118", 22, keys({})},
        {"the combinations", "KNTQ0118_3", 10, keys({})},
    };
    // every condition open: the fixture's eight allocation lines
    for (const auto& c : cases) {
        QStringList rows;
        const long calls = queriestest::fnStatusLookups([&] { rows = run(c.procedure, c.values, c.fields); });
        EXPECT_FALSE(rows.isEmpty()) << c.what;
        EXPECT_EQ(calls, 0) << c.what;
    }
}

} // namespace

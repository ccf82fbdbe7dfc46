// The yarn stock of a date in each place, and the floor yarn per level unit, on a small stock: three
// boxes of Y1 received; one issued to machine 0001 (section 01), whose combination knitted a 10 kg
// roll of it; another set aside only after the date; a fourth shipped to knitter 0201, which has
// delivered 10 kg of fabric of the combination so far; counted on the date one box short in the
// warehouse and 12 kg on the floor.
#include "finance/reports/report_golden.h"
#include "production/production_fixture.h"

namespace productiontest {
namespace {

class FloorYarnReports : public ProductionTest {
protected:
    void SetUp() override
    {
        const QString receipt = QStringLiteral(
            "INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, YARN_CODE, WS_SERL, JANSA_YN, "
            "SUNYUM, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, HS_YN, SMP_YN, LONG_YN, WORK_ID, BODY_GUBUN, INS_SCODE, INS_DATE) "
            "VALUES ('%1', '1', 1, '01', 'A01', '2612000100', 'P1', '0002', 'Y1', 1, 'N', 'N', '0101', '0101', 'L1', 'H', 22.5, "
            "'2026/12/01', 'N', 'R', 'N', 'W01', '', 'TESTER', GETDATE())");
        const QString out = QStringLiteral(
            "INSERT INTO MK_CHULGO_LOG (PAPER_NO, OUT_GUBUN, BARCODE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, BRAND, IPGO_COM, BOX_KG, "
            "CHULGO_DATE, CG_CODE, BL_CODE, WS_SERL) VALUES ('%1', '1', '%2', 'P1', '0002', 'Y1', 'L1', 'H', '0101', 22.5, '%3', '01', "
            "'A01', 1)");
        QStringList setup = fnOneStyleStock();
        setup += QStringList{
            receipt.arg("B1"), receipt.arg("B2"), receipt.arg("B3"), receipt.arg("B4"),
            out.arg("O1", "B3", "2026/12/10"),
            out.arg("O2", "B2", "2026/12/20"),
            out.arg("M1", "B4", "2026/12/12"),
            "INSERT INTO MK_F2MOVE (PAPER_NO, MOVE_DATE, PO_NO, COM_CODE, WS_SERL, SUB_COM, TRUCK_FEE) "
            "VALUES ('M1', '2026/12/12', 'P1', '0002', 1, '0201', 0)",
            "INSERT INTO MK_F2MOVE_SUB (PAPER_NO, MOVE_DATE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, BOX_CNT, YARN_KG, GUBUN) "
            "VALUES ('M1', '2026/12/12', 'Y1', 'L1', '01', 'A01', 1, 22.5, 'O')",
            "INSERT INTO MK_PROD_IPHA (IPHA_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, SUB_COM, PROD_PAPER_NO, LOT_NO, TOT_KG) "
            "VALUES ('2026/12/13', '0002', 'P1', 1, 1, '0201', 'D1', 'LOT1', 10)",
            "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES ('P1', '0002', 1, 1, 'Y1', 100)",
            "INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
            "('O1', '2026/12/10', 'P1', '0002', '1', 1, '0001')",
            "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, WEIGHT, CG_CODE, BL_CODE) "
            "VALUES ('O1', '2026/12/10', 'P1', '0002', '0001', 'Y1', 'L1', 22.5, '01', 'A01')",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, BODY_GUBUN, "
            "ORDER_KG, ROLL_CNT) VALUES ('2026/12/11', '0001', 'D', 1, '0002', 'P1', 1, 1, '', '', 100, 5)",
            "INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, REAL_KG, BAD_KG, MANAGER) "
            "VALUES ('R1', '2026/12/11', '0001', 'D', 1, 'L1', 10, 10, 0, 'W1')",
            "INSERT INTO MK_REAL_YARN (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, CG_CODE, BL_CODE, MAKE_COM, LOT_NO, BRAND, YARN_KG, "
            "BOX_CNT) VALUES ('2026/12/14', '0002', 'P1', 1, 'Y1', '01', 'A01', '0101', 'L1', 'H', 22.5, 1)",
            "INSERT INTO MK_REAL_FAC (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, SUB_COM, FT_CODE, MAKE_COM, LOT_NO, BRAND, JUNG_KG, "
            "JUNG_BOX, YARN_KG, YARN_BOX) VALUES ('2026/12/14', '0002', 'P1', '1', 'Y1', '0001', '01', '0101', 'L1', 'H', 0, 0, 12, 1)",
        };
        for (const QString& sql : setup) ASSERT_TRUE(exec(sql)) << sql;
    }

    // place|code|name|customer|style|yarn|lot|boxes|kg|counted boxes|counted kg|difference
    QStringList stock(const QStringList& values, const char* kind)
    {
        QStringList args;
        for (int i = 0; i < 21; ++i) args << "'" + values.value(i) + "'";
        args << QStringLiteral("'%1'").arg(kind);
        QStringList out;
        for (const QString& row : rows("EXEC KNTQ0930_YARN_STOCK " + args.join(", "))) {
            const QStringList f = row.split('|');
            const auto kg = [&](int i) { return f.value(i).isEmpty() ? QStringLiteral("-") : QString::number(f.value(i).toDouble(), 'f', 1); };
            out << QStringList{f.value(0), f.value(1), f.value(2), f.value(3), f.value(6), f.value(8), f.value(14),
                               QString::number(f.value(17).toDouble()), kg(18), f.value(19).isEmpty() ? "-" : QString::number(f.value(19).toDouble()),
                               kg(20), kg(21)}
                       .join('|');
        }
        return out;
    }
};

TEST_F(FloorYarnReports, TheYarnOfTheDateInEachPlace)
{
    const QStringList open = {"2026/12/14", "3", "1", "", "", "", "", "1"};
    const QString wh = "1|01|WH|0002|ST-1|Y1|L1|2|45.0", floor = "2|01|편직1과|0002|ST-1|Y1|L1|0|12.5",
                  knitter = "3|0201|KNIT|0002|ST-1|Y1||0|12.5";
    struct Case {
        const char* what;
        QStringList values;
        const char* kind;
        QStringList rows;
    };
    const Case cases[] = {
        // the issued box on the floor less the roll; the shipped box at the knitter less its fabric
        // (the knitter's yarn has no lot: its line first); the box set aside after the date still in stock
        {"the book", open, "CHK", {knitter + "|-|-|-", wh + "|-|-|-", floor + "|-|-|-"}},
        {"the counts of the date: one box short, the floor 0.5 kg short, the knitter uncounted", open, "DIFF",
         {knitter + "|-|-|-12.5", wh + "|1|22.5|-22.5", floor + "|-|12.0|-0.5"}},
        {"one section", open + QStringList{"01"}, "CHK", {knitter + "|-|-|-", wh + "|-|-|-", floor + "|-|-|-"}},
        {"another section leaves the warehouse and the knitter", open + QStringList{"02"}, "CHK", {knitter + "|-|-|-", wh + "|-|-|-"}},
        {"the warehouse and floors", {"2026/12/14", "1"}, "CHK", {wh + "|-|-|-", floor + "|-|-|-"}},
        {"the subcontractors only", {"2026/12/14", "2"}, "CHK", {knitter + "|-|-|-"}},
        {"before the shipment", {"2026/12/11", "2"}, "CHK", {}},
        {"shipped, nothing delivered yet", {"2026/12/12", "2"}, "CHK", {"3|0201|KNIT|0002|ST-1|Y1||0|22.5|-|-|-"}},
        {"samples only", {"2026/12/14", "3", "2"}, "CHK", {}},
        {"closed styles only", {"2026/12/14", "3", "", "", "", "2"}, "CHK", {}},
        {"another yarn group", {"2026/12/14", "3", "", "", "", "", "", "", "", "", "", "", "", "WOOL"}, "CHK", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(stock(c.values, c.kind), c.rows) << c.what;
    // the session's table of the knitters' yarn: one of another shape left by a read cut short
    // gives way, and none is left after a read
    ASSERT_TRUE(exec("CREATE TABLE #KNT_SUBCON_HELD (X INT)"));
    EXPECT_EQ(stock({"2026/12/14", "2"}, "CHK"), QStringList{knitter + "|-|-|-"}) << "over a table left behind";
    EXPECT_TRUE(exec("CREATE TABLE #KNT_SUBCON_HELD (X INT)")) << "dropped after the read";
}

TEST_F(FloorYarnReports, TheFloorYarnPerLevelUnit)
{
    struct Case {
        const char* what;
        const char* args;
        QStringList rows; // group|section|customer|style|issued|back|knitted|stock|count|count date|line kind
    };
    const Case cases[] = {
        // the knitter's yarn has no lot and no worksheet: its line comes first
        {"every customer, floors and knitters", "'2026/12/14', '', '1', '', '', '', '3', '', '1'",
         {"0002|0201|0002|ST-1|22.5|0.0|10.0|12.5|0.0||1", "0002|01|0002|ST-1|22.5|0.0|10.0|12.5|12.0|2026/12/14|1"}},
        {"every customer, the floors", "'2026/12/14', '1', '1', '', '', '', '3', '', '1'", {"0002|01|0002|ST-1|22.5|0.0|10.0|12.5|12.0|2026/12/14|1"}},
        {"per item group", "'2026/12/14', '1', '', '0002', '', '', '3', '', '3'", {"G1|01|0002|ST-1|22.5|0.0|10.0|12.5|12.0|2026/12/14|1"}},
        {"before the roll", "'2026/12/10', '', '', '', '', '', '3', '', '1'", {"0002|01|0002|ST-1|22.5|0.0|0.0|22.5|0.0||1"}},
        // a line per customer (a unit line, its keys in the unit's columns), or with "세부" (8 empty)
        // its detail lines
        {"a line per customer", "'2026/12/14', '', '1', '', '', '', '3', '1', '1', '', '', '', '', '', '1'",
         {"0002|0002|||45.0|0.0|20.0|25.0|12.0|2026/12/14|0"}},
        {"a line per customer, 세부", "'2026/12/14', '', '1', '', '', '', '3', '', '1', '', '', '', '', '', '1'",
         {"0002|0201|0002|ST-1|22.5|0.0|10.0|12.5|0.0||1", "0002|01|0002|ST-1|22.5|0.0|10.0|12.5|12.0|2026/12/14|1"}},
        {"a line per style of the floors", "'2026/12/14', '1', '1', '', '', '', '3', '1', '1', '', '', '', '', '', '2'",
         {"0002|0002|||22.5|0.0|10.0|12.5|12.0|2026/12/14|0"}},
        {"another customer", "'2026/12/14', '', '', '0009', '', '', '3', '', '1'", {}},
        {"the subcontractors' yarn", "'2026/12/14', '2', '', '', '', '', '3', '', '1'", {"0002|0201|0002|ST-1|22.5|0.0|10.0|12.5|0.0||1"}},
    };
    for (const Case& c : cases) {
        QStringList got;
        for (const QString& row : rows(QStringLiteral("EXEC KNTQ0930_FLOOR_YARN ") + c.args)) {
            const QStringList f = row.split('|');
            QStringList g{f.value(0), f.value(1), f.value(3), f.value(9)};
            for (int i = 14; i <= 18; ++i) g << QString::number(f.value(i).toDouble(), 'f', 1);
            g << f.value(19) << f.value(20);
            got << g.join('|');
        }
        EXPECT_EQ(got, c.rows) << c.what;
    }
}

// The pages of the book per customer and per place by yarn kind, the differences under their three
// kinds of sheet, and the floor yarn per customer and style by style.
TEST_F(FloorYarnReports, PagesOfTheStockAndFloorReports)
{
    const QString dir = QStringLiteral("tests/reports/production/golden/");
    const QStringList open = {"2026/12/14", "3", "1", "", "", "", "", "1", "", "", "", "", "", "", "", "", "", "1", "", "", ""};
    QStringList perPlace = open;
    perPlace[7] = "2";
    perPlace[16] = "1";
    financetest::fnExpectGoldenPages(dir, {{"TODAY", "'기준일 : 2026년 12월 14일'"}, {"USER", "'보고자 : 홍길동'"}, {"STYLE", "''"}}, {
        {"KNTQ08H_2_CHK_COM", "KNTQ08H_2_CHK_COM", open, "2", {"45.00", "12.50", "70.00"}},
        {"KNTQ08H_2_CHK_FT_SJ", "KNTQ08H_2_CHK_FT_SJ", perPlace, "2", {"COTTON", "편직1과", "WH", "KNIT"}},
        {"KNTQ08H_2_DIFF_COM", "KNTQ08H_2_DIFF_COM_1", open, "1", {"45.00"}},
        {"KNTQ08H_2_DIFF_COM", "KNTQ08H_2_DIFF_COM_2", open, "2", {"-22.50", "-0.50"}},
        {"KNTQ08H_2_DIFF_COM", "KNTQ08H_2_DIFF_COM_3", open, "3", {"-22.50"}},
    });
    // the floor yarn: every customer a line, and style by style (each position by its last value)
    struct Level {
        const char* id;
        QStringList values;
        const char* title;
        QStringList texts;
    };
    const Level levels[] = {
        {"KNTQ08C4_9_1", {"2026/12/14", "", "1", "", "", "", "3", "1", "1", "1", "", "", "", "", "1", "", "", ""}, "거래처", {"AAA", "25.00"}},
        {"KNTQ08C4_9_6", {"2026/12/14", "", "1", "0002", "P1", "", "3", "1", "1", "1", "", "", "", "", "6", "", "", ""}, "AAA", {"ST-1", "L1", "2026/12/14", "KNIT"}},
        // "세부": the places' lines under the customer, its line their footer
        {"KNTQ08C4_9_1", {"2026/12/14", "", "1", "", "", "", "3", "", "1", "1", "", "", "", "", "1", "", "", ""}, "거래처", {"편직1과", "KNIT", "AAA 계", "25.00"}},
    };
    for (const Level& l : levels) {
        const QString text = financetest::fnRenderGolden(
            QLatin1String(l.id), l.values,
            {{"TODAY", "'기준일 : 2026년 12월 14일'"}, {"USER", "'홍길동'"}, {"COM_NAME", "'AAA'"}, {"STYLE", "''"},
             {"TT_NAME", QStringLiteral("'%1'").arg(QString::fromUtf8(l.title))}},
            dir + QLatin1String(l.id) + QLatin1String(l.values.value(7).isEmpty() ? "-detail" : ""));
        for (const QString& t : l.texts) EXPECT_TRUE(text.contains(t)) << l.id << ": " << t.toStdString();
    }
}

} // namespace
} // namespace productiontest

// The book stock of a day by place and its differences (KNTQ0950_BOOK_STOCK) on two boxes received
// on 12/01 (22.50 kg each): B1 issued to machine 0001 of section 01 on 12/10, half of it (11.25 kg)
// back in the warehouse on 12/11, when the machine knitted a 10.00 kg roll of it that went to room
// 01, the roll shipped on 12/12; B2 shipped to the knitter 0201 on 12/12. Counted on 12/11 as the
// books hold it, but the floor 0.25 kg short.
#include "finance/reports/report_golden.h"
#include "production/production_fixture.h"
#include "reports/inout/report_pages.h"

namespace book_stock_test {
namespace {

class BookStock : public productiontest::ProductionTest {
protected:
    void SetUp() override
    {
        QStringList setup = fnOneStyleStock();
        setup += QStringList{
            "INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, YARN_CODE, WS_SERL, JANSA_YN, "
            "SUNYUM, IPGO_COM, PASS_COM, LOT_NO, BRAND, BOX_KG, IPGO_DATE, HS_YN, SMP_YN, LONG_YN, WORK_ID, BODY_GUBUN, INS_SCODE, INS_DATE) "
            "VALUES ('B1', '1', 1, '01', 'A01', '2612000100', 'P1', '0002', 'Y1', 1, 'N', 'N', '0101', '0101', 'L1', 'H', 22.5, "
            "'2026/12/01', 'N', 'R', 'N', 'W01', '', 'TESTER', GETDATE()), "
            "('B2', '1', 1, '01', 'A01', '2612000100', 'P1', '0002', 'Y1', 1, 'N', 'N', '0101', '0101', 'L1', 'H', 22.5, "
            "'2026/12/01', 'N', 'R', 'N', 'W01', '', 'TESTER', GETDATE())",
            // B2 to the knitter
            "INSERT INTO MK_CHULGO_LOG (PAPER_NO, OUT_GUBUN, BARCODE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, BRAND, IPGO_COM, BOX_KG, "
            "CHULGO_DATE, CG_CODE, BL_CODE, WS_SERL) VALUES ('M1', '1', 'B2', 'P1', '0002', 'Y1', 'L1', 'H', '0101', 22.5, '2026/12/12', '01', "
            "'A01', 1)",
            "INSERT INTO MK_F2MOVE (PAPER_NO, MOVE_DATE, PO_NO, COM_CODE, WS_SERL, SUB_COM, TRUCK_FEE) "
            "VALUES ('M1', '2026/12/12', 'P1', '0002', 1, '0201', 0)",
            "INSERT INTO MK_F2MOVE_SUB (PAPER_NO, MOVE_DATE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, BOX_CNT, YARN_KG, GUBUN) "
            "VALUES ('M1', '2026/12/12', 'Y1', 'L1', '01', 'A01', 1, 22.5, 'O')",
            // the receipt's slip, as the ledger reads receipts
            "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('2612000100', '2026/12/01', 'P1', '0002')",
            "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG, BOX_SUM) VALUES "
            "('2612000100', '2026/12/01', 'Y1', 1, 'L1', '01', 'A01', 45, 2)",
            // out to the floor, and its half back in as a box of the floor's return
            "INSERT INTO MK_CHULGO_LOG (PAPER_NO, OUT_GUBUN, BARCODE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, BRAND, IPGO_COM, BOX_KG, "
            "CHULGO_DATE, CG_CODE, BL_CODE, WS_SERL) VALUES ('O1', '1', 'B1', 'P1', '0002', 'Y1', 'L1', 'H', '0101', 22.5, '2026/12/10', '01', "
            "'A01', 1), ('O1', '5', 'B1', 'P1', '0002', 'Y1', 'L1', 'H', '0101', 11.25, '2026/12/11', '01', 'A01', 1)",
            "INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
            "('O1', '2026/12/10', 'P1', '0002', '1', 1, '0001')",
            "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, WEIGHT, CG_CODE, BL_CODE) "
            "VALUES ('O1', '2026/12/10', 'P1', '0002', '0001', 'Y1', 'L1', 22.5, '01', 'A01')",
            "INSERT INTO MK_JANSA (PAPER_NO, IPGO_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
            "('J1', '2026/12/11', 'P1', '0002', 1, 1, '0001')",
            "INSERT INTO MK_JANSA_CONTENT (BARCODE, PAPER_NO, IPGO_DATE, YI_PAPER_NO, MACH_CODE, OUT_DATE, YARN_CODE, LOT_NO, YARN_KG) "
            "VALUES ('B1', 'J1', '2026/12/11', 'O1', '0001', '2026/12/10', 'Y1', 'L1', 11.25)",
            "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES ('P1', '0002', 1, 1, 'Y1', 100)",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, BODY_GUBUN, "
            "ORDER_KG, ROLL_CNT) VALUES ('2026/12/11', '0001', 'D', 1, '0002', 'P1', 1, 1, '', '', 100, 5)",
            "INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, REAL_KG, BAD_KG, MANAGER, CHK_STATUS, "
            "CHULHA_STATUS, IPT_CODE) VALUES ('R1', '2026/12/11', '0001', 'D', 1, 'L1', 10, 10, 0, 'W1', 'Y', 'N', '01')",
            "INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, IPT_CODE) VALUES ('R1', '2026/12/11', '01')",
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUB_COM, IPT_CODE, "
            "CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG) VALUES ('2026/12', 'S1', '000001', 0, 'P1', '0002', 1, 1, 1, '0001', '01', '2026/12/12', "
            "'L1', 1, 10)",
            "INSERT INTO MK_CHULHA_SUB (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, Y_NO, ROLL_NUM, CHULHA_KG, CHIMJUL) "
            "VALUES ('2026/12', 'S1', '000001', 0, 1, 'R1', 10, 0)",
            "UPDATE MK_DAYMAKE SET CHULHA_STATUS = 'Y' WHERE ROLL_NUM = 'R1'",
            // the counts of 12/11
            "INSERT INTO MK_REAL_YARN (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, CG_CODE, BL_CODE, MAKE_COM, LOT_NO, BRAND, YARN_KG, "
            "BOX_CNT) VALUES ('2026/12/11', '0002', 'P1', 1, 'Y1', '01', 'A01', '0101', 'L1', 'H', 33.75, 2)",
            "INSERT INTO MK_REAL_FAC (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, SUB_COM, FT_CODE, MAKE_COM, LOT_NO, BRAND, JUNG_KG, "
            "JUNG_BOX, YARN_KG, YARN_BOX) VALUES ('2026/12/11', '0002', 'P1', '1', 'Y1', '0001', '01', '0101', 'L1', 'H', 0, 0, 1, 0)",
            "INSERT INTO MK_REAL_FAB (STD_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO, IPT_CODE, SUB_COM, MAKE_COM, BRAND, IPGO_ROLLS, IPGO_KG) "
            "VALUES ('2026/12/11', '0002', 'P1', 1, 1, 'L1', '01', '0001', '0101', 'H', 1, 10)",
        };
        for (const QString& sql : setup) ASSERT_TRUE(exec(sql)) << sql.toStdString();
    }

    // The procedure's lines on `day`: the named columns joined by "|", kilograms with two places.
    QStringList lines(const QString& day, const char* family, const char* form, const char* grain, const QStringList& columns,
                      const QString& customer = {})
    {
        QStringList args{"'" + day + "'", "''", "''", "'" + customer + "'"};
        while (args.size() < 17) args << "''";
        args << QStringLiteral("'%1'").arg(family) << QStringLiteral("'%1'").arg(form) << QStringLiteral("'%1'").arg(grain);
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult("EXEC KNTQ0950_BOOK_STOCK " + args.join(", "))) << s.ErrorText().toStdString();
        QStringList out;
        const auto field = [&s](const QString& name) {
            for (int i = 0; i < s.FieldCount(); ++i)
                if (s.FieldName(i).compare(name, Qt::CaseInsensitive) == 0) return i;
            ADD_FAILURE() << "no column " << name.toStdString();
            return 0;
        };
        for (; !s.EOF(); s.MoveNext()) {
            QStringList f;
            for (const QString& c : columns) {
                const QString v = s.GData(field(c)).trimmed();
                bool number = false;
                const double d = v.toDouble(&number);
                f << (c.endsWith("KG") || c.startsWith("A_") || c.startsWith("B_") || c.startsWith("D_") ? (number ? QString::number(d, 'f', 2) : "-") : v);
            }
            out << f.join('|');
        }
        return out;
    }
};

TEST_F(BookStock, TheStockOfEachDayByPlace)
{
    const QStringList columns{"PLACE_KIND", "PLACE_CODE", "PLACE_NAME", "YARN_CODE", "WH_KG", "FLOOR_KG", "FAB_KG", "ROOM_KG", "TOTAL_KG", "COUNT_DATE"};
    struct Case {
        const char* day;
        QStringList rows;
    };
    const Case cases[] = {
        {"2026/11/30", {}},
        {"2026/12/01", {"1|01|WH|Y1|45.00|0.00|0.00|0.00|45.00|"}},
        // B1 on the floor
        {"2026/12/10", {"1|01|WH|Y1|22.50|0.00|0.00|0.00|22.50|", "2|01|편직1과|Y1|0.00|22.50|0.00|0.00|22.50|"}},
        // half back, the roll in the room: as fabric on a line of its own, and as yarn
        {"2026/12/11",
         {"1|01|WH|Y1|33.75|0.00|0.00|0.00|33.75|", "2|01|편직1과|Y1|0.00|1.25|0.00|0.00|1.25|", "3|01|검사1실|Y1|0.00|0.00|0.00|10.00|10.00|",
          "3|01|검사1실||0.00|0.00|10.00|0.00|0.00|"}},
        // the roll shipped, B2 at the knitter
        {"2026/12/12",
         {"1|01|WH|Y1|11.25|0.00|0.00|0.00|11.25|", "2|01|편직1과|Y1|0.00|1.25|0.00|0.00|1.25|", "2|0201|KNIT|Y1|0.00|22.50|0.00|0.00|22.50|"}},
    };
    for (const Case& c : cases) EXPECT_EQ(lines(c.day, "S", "", "", columns), c.rows) << c.day;

    // a line per customer and per style; another customer has none
    const QStringList sums{"COM_CODE", "COM_NAME", "STYLE_NO", "WH_KG", "FLOOR_KG", "FAB_KG", "ROOM_KG", "TOTAL_KG"};
    EXPECT_EQ(lines("2026/12/11", "S", "", "C", sums), QStringList{"0002|AAA||33.75|1.25|10.00|10.00|45.00"});
    EXPECT_EQ(lines("2026/12/11", "S", "", "S", sums), QStringList{"0002|AAA|ST-1|33.75|1.25|10.00|10.00|45.00"});
    EXPECT_EQ(lines("2026/12/11", "S", "", "S", sums, "0009"), QStringList{});
    // the physical form: the counts of the day by kind of place, with their date
    EXPECT_EQ(lines("2026/12/11", "S", "1", "S", sums + QStringList{"COUNT_DATE"}),
              QStringList{"0002|AAA|ST-1|33.75|1.00|0.00|10.00|44.75|2026/12/11"});
    EXPECT_EQ(lines("2026/12/12", "S", "1", "S", sums), QStringList{}) << "no count that day";
}

TEST_F(BookStock, TheThreeDifferences)
{
    const QStringList columns{"STYLE_NO", "YARN_CODE", "A_WH", "A_FLOOR", "A_ROOM", "A_KG", "B_WH", "B_FLOOR", "B_ROOM", "B_KG",
                              "D_WH",     "D_FLOOR",   "D_ROOM", "D_KG"};
    struct Case {
        const char* what;
        const char* day;
        const char* form;
        QStringList rows;
    };
    const Case cases[] = {
        // physical − book: the floor's 0.25 short
        {"실물 전산 on the count day", "2026/12/11", "1", {"ST-1|Y1|33.75|1.00|10.00|44.75|33.75|1.25|10.00|45.00|0.00|-0.25|0.00|-0.25"}},
        // book − ledger: nothing lost, they agree, before and after the shipment
        {"전산 수불 on the count day", "2026/12/11", "2", {"ST-1|Y1|33.75|1.25|10.00|45.00|-|-|-|45.00|-|-|-|0.00"}},
        {"전산 수불 after the shipment", "2026/12/12", "2", {"ST-1|Y1|11.25|23.75|0.00|35.00|-|-|-|35.00|-|-|-|0.00"}},
        // ledger − physical
        {"수불 실물 on the count day", "2026/12/11", "3", {"ST-1|Y1|-|-|-|45.00|33.75|1.00|10.00|44.75|-|-|-|0.25"}},
        // no count after the day: the whole ledger stands against nothing
        {"수불 실물 without a count", "2026/12/12", "3", {"ST-1|Y1|-|-|-|35.00|0.00|0.00|0.00|0.00|-|-|-|35.00"}},
    };
    for (const Case& c : cases) EXPECT_EQ(lines(c.day, "D", c.form, "", columns), c.rows) << c.what;
    // by yarn kind and count over every customer
    EXPECT_EQ(lines("2026/12/11", "D", "1", "K", {"COM_CODE", "YARN_KIND", "YARN_COUNT", "D_KG"}), QStringList{"|COTTON|30|-0.25"});
}

// Every report of both families on the count day, its golden page and the texts it must print.
TEST_F(BookStock, TheReportsOfBothFamilies)
{
    const QList<std::pair<QString, QString>> formulas = {{"TODAY", "'기준일 : 2026년 12월 11일'"},
                                                         {"USER", "'보고자 : 홍길동'"},
                                                         {"COM_NAME", "'AAA'"},
                                                         {"TT_NAME", "'AAA'"},
                                                         {"T_SNAME", "'공장명 : 베트남'"}};
    // positions 1 to 15 as the button leaves them for the customer 0002 (each its last value: the
    // difference family's 6 ends on the headquarters' code after its "1")
    const auto stock = [](const char* digit, const char* real) {
        return QStringList{"2026/12/11", "1", "0002", "", "1", "", "3", "1", "", "", "", digit, "", "", real};
    };
    const auto diff = [](const char* customer, const char* level, const char* sajong, const char* kind) {
        return QStringList{"2026/12/11", "", "1", customer, "", "", "3", "", "", "", level, "", "", sajong, kind};
    };
    struct Page {
        const char *id, *golden;
        QStringList values, texts;
    };
    const Page pages[] = {
        {"KNTQ08H_8_JAEGO_1", "KNTQ08H_8_JAEGO_1", stock("1", ""), {"AAA", "33.75", "1.25", "10.00", "45.00", "총  계", "보고자 : 홍길동", "(전산재고)"}},
        {"KNTQ08H_8_JAEGO_2", "KNTQ08H_8_JAEGO_2", stock("2", ""), {"ST-1", "AAA 계", "45.00"}},
        {"KNTQ08H_8_JAEGO_3", "KNTQ08H_8_JAEGO_3", stock("3", ""), {"ST-1", "45.00"}},
        {"KNTQ08H_8_JAEGO_4", "KNTQ08H_8_JAEGO_4", stock("4", ""), {"ST-1", "45.00"}},
        {"KNTQ08H_8_JAEGO_5", "KNTQ08H_8_JAEGO_5", stock("5", ""), {"ST-1", "45.00"}},
        {"KNTQ08H_8_JAEGO_6", "KNTQ08H_8_JAEGO_6", stock("6", ""), {"CM 30/1", "WH", "편직1과", "검사1실", "ST-1 소계", "45.00"}},
        {"KNTQ08H_8_JAEGO_6", "KNTQ08H_8_JAEGO_6_REAL", stock("6", "1"), {"(실물재고)", "2026/12/11", "창고", "현장", "44.75"}},
        {"KNTQ08H_8_1_NEW", "KNTQ08H_8_1_NEW", diff("", "1", "", "1"), {"실물 전산", "-0.25", "44.75", "45.00"}},
        {"KNTQ08H_8_2_NEW", "KNTQ08H_8_2_NEW", diff("0002", "2", "", "2"), {"전산 수불", "ST-1", "45.00"}},
        {"KNTQ08H_8_3_NEW", "KNTQ08H_8_3_NEW", diff("0002", "3", "", "3"), {"수불 실물", "0.25"}},
        {"KNTQ08H_8_4_NEW", "KNTQ08H_8_4_NEW", diff("0002", "4", "", "1"), {"-0.25"}},
        {"KNTQ08H_8_5_NEW", "KNTQ08H_8_5_NEW", diff("0002", "5", "", "1"), {"-0.25"}},
        {"KNTQ08H_8_6_NEW", "KNTQ08H_8_6_NEW", diff("0002", "6", "", "1"), {"CM 30/1", "ST-1 소계", "-0.25"}},
        {"KNTQ08H_8_0", "KNTQ08H_8_0", diff("0002", "6", "1", "1"), {"COTTON", "30", "-0.25"}},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.golden);
        const QString text = financetest::fnRenderGolden(QLatin1String(p.id), p.values, formulas,
                                                         QStringLiteral("tests/reports/inout/golden/") + QLatin1String(p.golden));
        for (const QString& t : p.texts) EXPECT_TRUE(text.contains(t)) << t.toStdString();
    }
}

// The day's stock by place of the daily balance buttons (KNTQ08C4_11_NEW), from the values its button
// sends: a line per style, or with "세부" per yarn and place; level 1 every customer, the sales team
// read only with its box ticked.
TEST_F(BookStock, TheDailyBalanceStockByPlace)
{
    const QList<std::pair<QString, QString>> formulas = {
        {"TODAY", "'기준일 : 2026년 12월 11일'"}, {"USER", "'홍길동'"}, {"COM_NAME", "'AAA'"}, {"STYLE", "''"}, {"T_SNAME", "'공장명 : 베트남'"}};
    const auto values = [](const char* customer, const char* detail, const char* saleFlag, const char* saleTeam, const char* level) {
        return QStringList{"2026/12/11", "3", "1", customer, "", "", "3", detail, "1", saleFlag, saleTeam, "", "", level, "", "", ""};
    };
    report_pages::fnExpectPages(formulas, {
        {"KNTQ08C4_11_NEW", "KNTQ08C4_11_NEW", values("0002", "1", "1", "", "6"),
         {"AAA", "ST-1", "33.75", "1.25", "10.00", "45.00", "AAA 계", "총  계", "보고자 : 홍길동"}, {"CM 30/1", "STYLE : ST-1"}},
        {"KNTQ08C4_11_NEW", "KNTQ08C4_11_NEW_SEBU", values("0002", "", "1", "", "6"),
         {"STYLE : ST-1", "CM 30/1", "WH", "편직1과", "검사1실", "ST-1 소계", "45.00"}, {}},
        // a customer that is not there, at level 1 every customer
        {"KNTQ08C4_11_NEW", "KNTQ08C4_11_NEW_ALL", values("0999", "1", "1", "", "1"), {"AAA", "45.00"}, {}},
        // a sales team no style belongs to: the box unticked, not read; ticked, nothing left
        {"KNTQ08C4_11_NEW", "KNTQ08C4_11_NEW_TEAM_OFF", values("0002", "1", "1", "9999", "6"), {"45.00"}, {}},
        {"KNTQ08C4_11_NEW", "KNTQ08C4_11_NEW_TEAM", values("0002", "1", "", "9999", "6"), {"총  계"}, {"45.00", "ST-1"}},
    });
}

// The rooms' yarn is each combination's fabric times its share, summed exactly: 25 rolls of 11.0 kg
// in lots of their own, a third of them (33.3 %) yarn Y2, are 91.575 kg, which rounds up; added up
// line by line as floating point the 25 products make 91.57499999999995 and rounded down.
TEST_F(BookStock, TheRoomsYarnIsSummedExactly)
{
    QStringList rows{
        "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, BODY_GUBUN, "
        "ORDER_KG, ROLL_CNT) VALUES ('2026/12/11', '0001', 'D', 2, '0002', 'P1', 1, 2, '', '', 300, 25)",
        "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES ('P1', '0002', 1, 2, 'Y2', 33.3)"};
    for (int k = 10; k < 35; ++k) {
        rows << QStringLiteral("INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, REAL_KG, BAD_KG, "
                               "MANAGER, CHK_STATUS, CHULHA_STATUS, IPT_CODE) VALUES ('R%1', '2026/12/11', '0001', 'D', 2, 'L%1', 11, 11, 0, "
                               "'W1', 'Y', 'N', '01')")
                    .arg(k)
             << QStringLiteral("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, IPT_CODE) VALUES ('R%1', '2026/12/11', '01')").arg(k);
    }
    for (const QString& sql : rows) ASSERT_TRUE(exec(sql)) << sql.toStdString();
    const QStringList columns{"PLACE_KIND", "PLACE_CODE", "YARN_CODE", "FAB_KG", "ROOM_KG"};
    QStringList rooms = lines("2026/12/11", "S", "", "", columns).filter(QRegularExpression("^3\\|"));
    // Y2 has no master line, so no kind to sort by: it comes first
    EXPECT_EQ(rooms, (QStringList{"3|01|Y2|0.00|91.58", "3|01|Y1|0.00|10.00", "3|01||285.00|0.00"}));
}

TEST_F(BookStock, ADayThatIsNoDateIsRefused)
{
    db::DbSession s(gobjConnHolder->Connection());
    EXPECT_FALSE(s.OpenResult("EXEC KNTQ0950_BOOK_STOCK '2026/13/01', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', 'S', '', ''"));
}

} // namespace
} // namespace book_stock_test

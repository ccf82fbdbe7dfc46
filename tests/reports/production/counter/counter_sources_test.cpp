// The counter and structure sources on a small day of two styles: the lines' settings beside what
// their rolls ran, the conditions and groupings, and the structures with their standards and the
// day's knitting.
#include "finance/reports/report_golden.h"
#include "production/production_fixture.h"
#include "production/rolls/production_facts.h"
#include "reports/production/counter/counter_reports.h"

namespace productiontest {
namespace {

// Sets up the same small day afresh for each test, since the framework builds a new fixture object
// every time, and offers the counter source as short comparable rows.
class CounterSources : public ProductionTest {
public:
    CounterSources()
    {
        // Two styles with one worksheet each, in different fabric groups, and a third order,
        // 2612000009, that has no worksheet and serves the sample. SORT_SEQ puts HTX00 before
        // HTX01, which the order of the expected rows relies on.
        const char* const setup[] = {
            "INSERT INTO TSL15 (CODE, SNAME) VALUES ('0101', '가나'), ('0102', '다라')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE, IS_OVER) VALUES "
            "('0101', '2612000001', 'ST-1', 'B1', 'D1', 'N'), ('0102', '2612000002', 'ST-2', 'B2', 'D1', 'N'), "
            "('0101', '2612000009', '샘플', 'B1', 'D1', 'N')",
            "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION) VALUES ('B1', 'D1', 'Men'), ('B2', 'D1', 'Kids')",
            "INSERT INTO MK_WORKSHEET (COM_CODE, PO_NO, WS_SERL, WS_NAME, TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, CHIM_CNT) VALUES "
            "('0101', '2612000001', 1, 'CVC 30s', 'HTX01', '01', '000', '30/1 CM', 1980), "
            "('0102', '2612000002', 1, 'TC 40s', 'HTX00', '01', '000', '40/1 CM', 2640)",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ, TG_NAME1) VALUES ('HTX00', '싱글저지', 1, '싱글기'), "
            "('HTX01', '인터록', 2, '더블기')",
            "INSERT INTO MK_FORMATION (TG_CODE, TF_CODE, TF_NAME) VALUES ('HTX00', '01', '평직'), ('HTX01', '01', '스무스')",
            "INSERT INTO MK_TEXTILE_FORMATION (TG_CODE, TF_CODE, TFS_CODE, TFS_NAME) VALUES ('HTX00', '01', '000', '기본'), "
            "('HTX01', '01', '000', '기본')",
            // the standard knitted on two machines, one not knitted; HTX00 knits without a standard
            "INSERT INTO MK_TEXTILE_INFO (TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, CHIM_CNT, RPM, CNT, ROLL_KG, CHG_RATE, TOT_ORDER_KG, "
            "DAY_ORDER_KG, NIGHT_ORDER_KG) VALUES ('HTX01', '01', '000', '30/1 CM', 1980, 25, 1200, 20, 90, 1000, 460, 540), "
            "('HTX01', '01', '000', '40/1 CM', 1980, 24, 1200, 20, 85, 900, 414, 486)",
        };
        // EXPECT and not ASSERT, because ASSERT returns from the function, which a constructor
        // does not allow.
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
        // The last placeholder stands without quotes so that it can take NULL as well as a quoted
        // sample number. All lines share the settings 25.0, 1200 and 8.20, so any difference in
        // the results comes from the rolls.
        const QString line = "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, "
                             "RPM, UNITCOUNT, ROLL_KG) VALUES ('%1', '%2', '%3', 1, '%4', '%5', 1, 2, %6, 25.0, 1200, 8.20)";
        // Machine 0003 has two lines with the same serial, the style at night and the sample by
        // day; only the shift and the order tell them apart.
        for (const auto& l : {QStringList{"2026/12/14", "0001", "D", "0101", "2612000001", "NULL"},
                              QStringList{"2026/12/14", "0002", "N", "0101", "2612000001", "NULL"},
                              QStringList{"2026/12/14", "0003", "N", "0102", "2612000002", "NULL"},
                              QStringList{"2026/12/14", "0003", "D", "0101", "2612000009", "'SM26.0001'"}, // a sample, on the sample order
                              QStringList{"2026/12/15", "0001", "D", "0101", "2612000001", "NULL"}})      // the next day
            EXPECT_TRUE(exec(line.arg(l[0], l[1], l[2], l[3], l[4], l[5])));
        // Takes nine values: the first eight are filled in together and the cut count by a second
        // arg(), which replaces the one placeholder left.
        const QString roll = "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, RPM, THIS_COUNT, WEIGHT, "
                             "CUT_CNT) VALUES ('%1', '%2', 1, '%3', '%4', '%5', %6, %7, %8, %9)";
        // Machine 0001 ran two rolls of different lots on one line: its mean rpm is (24.0 + 24.4)
        // / 2 = 24.2, its cuts 1 + 2 = 3 and its kilograms 12.00 + 12.50 = 24.5. The roll of the
        // 15th must stay out of every result for the 14th.
        for (const auto& r : {QStringList{"2026/12/14", "0001", "D", "R1", "L1", "24.0", "1190", "12.00", "1"},
                              QStringList{"2026/12/14", "0001", "D", "R2", "L2", "24.4", "1210", "12.50", "2"},
                              QStringList{"2026/12/14", "0002", "N", "R3", "L1", "25.0", "1200", "20.00", "2"},
                              QStringList{"2026/12/14", "0003", "N", "R4", "", "23.0", "1000", "18.00", "2"},
                              QStringList{"2026/12/14", "0003", "D", "R5", "", "20.0", "900", "9.00", "1"},
                              QStringList{"2026/12/15", "0001", "D", "R6", "", "24.0", "1200", "11.00", "1"}})
            EXPECT_TRUE(exec(roll.arg(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]).arg(r[8])));
    }
    // The counter source with the twelve positions, its rows as "machine|shift|style|set rpm|run
    // rpm|rolls|cuts|kg|kg per cut".
    QStringList counter(const QStringList& p)
    {
        // Each position is wrapped in quotes as it is, so the values passed must hold no single
        // quote themselves.
        QStringList args;
        for (const QString& v : p) args << "'" + v + "'";
        QStringList out;
        for (const QString& row : rows("EXEC KNTQ0930_COUNTER " + args.join(", "))) {
            // value() gives an empty text for a column that is not there, so a row that is too
            // short shows up as a failed comparison and not as a crash.
            const QStringList f = row.split('|');
            out << QStringList{f.value(1), f.value(3), f.value(7), f.value(21), f.value(24), f.value(27), f.value(28), f.value(29), f.value(30)}.join('|');
        }
        return out;
    }
};

TEST_F(CounterSources, TheLinesOfTheDayWithTheirRolls)
{
    struct Case {
        const char* what;
        QStringList positions; // 2-12 after the date
        QStringList lines;
    };
    const QString night = QString::fromUtf8("야간"), day = QString::fromUtf8("주간");
    // The last figure is the kilograms per cut: 24.5 / 3 = 8.17 for K001, 20 / 2 = 10 for K002 and
    // 18 / 2 = 9 for K003.
    const QString k001 = "K001|" + day + "|ST-1|25|24.2|2|3|24.5|8.17", k002 = "K002|" + night + "|ST-1|25|25|1|2|20|10",
                  k003 = "K003|" + night + "|ST-2|25|23|1|2|18|9";
    // The positions run customer, order, main work or samples, class, group, structure,
    // sub-structure, yarn kind, buyer and the two groupings. With the last one "0" the shift comes
    // back empty. By structure K003 leads, as its group sorts first, and the sample on the same
    // machine appears only when samples are asked for.
    const Case cases[] = {
        {"one style by combination", {"0101", "2612000001", "1", "", "", "", "", "", "", "1", "1"}, {k001, k002}},
        {"every style by structure", {"", "", "1", "", "", "", "", "", "", "2", "1"}, {k003, k001, k002}},
        {"a class", {"", "", "1", QString::fromUtf8("더블기"), "", "", "", "", "", "3", "0"},
         {"K001||ST-1|25|24.2|2|3|24.5|8.17", "K002||ST-1|25|25|1|2|20|10"}},
        {"a group", {"", "", "1", "", "HTX00", "", "", "", "", "2", "0"}, {"K003||ST-2|25|23|1|2|18|9"}},
        {"structure and sub-structure", {"", "", "1", "", "HTX01", "01", "000", "", "", "2", "1"}, {k001, k002}},
        {"a yarn kind", {"", "", "1", "", "", "", "", "40/1 CM", "", "2", "1"}, {k003}},
        {"a buyer", {"", "", "1", "", "", "", "", "", "B2", "2", "1"}, {k003}},
        {"samples", {"", "", "2", "", "", "", "", "", "", "2", "1"}, {"K003|" + day + "|샘플|25|20|1|1|9|9"}},
        {"a class no group has", {"", "", "1", "X", "", "", "", "", "", "3", "0"}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(counter(QStringList{"2026/12/14"} + c.positions), c.lines) << c.what;
    // the settings and the means of the first line in full: needles, counter and kilograms per roll
    const QStringList f = rows("EXEC KNTQ0930_COUNTER '2026/12/14', '0101', '2612000001', '1', '', '', '', '', '', '', '1', '1'").value(0).split('|');
    // The checks below pick columns by number, so the count is settled first.
    ASSERT_EQ(f.size(), 31);
    EXPECT_EQ(f.mid(10, 10), (QStringList{"CVC 30s", "HTX01", QString::fromUtf8("인터록"), QString::fromUtf8("더블기"), "01",
                                          QString::fromUtf8("스무스"), "000", QString::fromUtf8("기본"), "HTX01/01/000", "30/1 CM"}));
    // The set values 25, 1200 and 8.2 stand before what was run: rpm 24.2, counter (1190 + 1210) /
    // 2 = 1200 and 24.5 / 2 = 12.25 kilograms per roll, which differs from the 8.17 per cut.
    EXPECT_EQ(f.mid(20, 7), (QStringList{"1980", "25", "1200", "8.2", "24.2", "1200", "12.25"}));
    // the kilograms are the production of the order line: summed over its lots
    EXPECT_EQ(one("SELECT SUM(WEIGHT) FROM MK_DAYMAKE_MAIN WHERE JOB_DATE = '2026/12/14' AND MACH_CODE = '0001'"), "24.5");
}

TEST_F(CounterSources, TheStructuresWithTheirStandardsAndTheDaysKnitting)
{
    // group|structure|sub|yarn|needles|rpm|counter|roll kg|rate|day|night|machines|kg
    QStringList got;
    for (const QString& row : rows("EXEC KNTQ0930_STRUCTURE '2026/12/14'")) {
        QStringList f = row.split('|');
        // Removed from the highest index down, so that one removal does not shift the columns
        // still to go.
        f.removeAt(5);
        f.removeAt(3);
        f.removeAt(1);
        got << f.join('|');
    }
    // HTX00 was knitted without a standard, so its standard columns are empty while its machine
    // and 18 kg are listed. The first HTX01 standard ran on two machines, 24.5 + 20 = 44.5 kg, and
    // the other shows zeros. The sample's 9 kg count under none of them.
    EXPECT_EQ(got, (QStringList{"HTX00|01|000|40/1 CM|2640|||||||1|18", "HTX01|01|000|30/1 CM|1980|25|1200|20|90|460|540|2|44.5",
                                "HTX01|01|000|40/1 CM|1980|24|1200|20|85|414|486|0|0"}));
    // The last two columns are the machines and the kilograms. Taking the second row also proves
    // that it is there, since a missing row would give an empty list.
    EXPECT_EQ(rows("EXEC KNTQ0930_STRUCTURE '2026/12/16'").value(1).split('|').mid(14), (QStringList{"0", "0"}))
        << "a day without knitting still lists the standards";
}


// The counter source reads the figures without the inspections: the same lines and kilograms, no
// defects, and an inspection adds no line of its own.
TEST_F(CounterSources, TheFiguresWithoutTheInspections)
{
    // Roll R1 alone is inspected, with 1.5 defects, so lot L2 shows what a lot without an
    // inspection gives.
    ASSERT_TRUE(exec("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, BF_CJ) VALUES "
                     "('R1', '2026/12/14', '2026/12/14', '0001', 1, 'D', 'L1', 1.5)"));
    const QStringList before = rows("EXEC KNTQ0930_COUNTER '2026/12/14', '', '', '1', '', '', '', '', '', '', '2', '1'");
    // Index 0 holds the figures read with the inspections, index 1 those without.
    QStringList got[2];
    for (bool inspections : {true, false}) {
        // Built anew on each pass, so that only the inspections switch differs between the two
        // statements.
        production::ProductionFactsConditions c;
        c.from = c.to = "2026/12/14";
        c.machine = "0001";
        c.inspections = inspections;
        const production::ProductionFactsStatement f = production::fnProductionFactsSql(c);
        db::DbSession s(gobjConnHolder->Connection());
        ASSERT_TRUE(s.OpenResult(f.sql, f.params)) << s.ErrorText();
        // Keeps the lot, the kilograms and the defects of each row.
        for (; !s.EOF(); s.MoveNext()) got[inspections ? 0 : 1] << s.GData(4) + "|" + s.GData(7) + "|" + s.GData(9);
    }
    EXPECT_EQ(got[0], (QStringList{"L1|12|1.5", "L2|12.5|0"}));
    // Leaving the inspections out changes the defects of L1 from 1.5 to 0 and nothing else: the
    // rows and kilograms are the same.
    EXPECT_EQ(got[1], (QStringList{"L1|12|0", "L2|12.5|0"}));
    // One line each for machines 0001, 0002 and 0003; the inspected roll brings no fourth.
    EXPECT_EQ(before.size(), 3);
    EXPECT_EQ(rows("EXEC KNTQ0930_COUNTER '2026/12/14', '', '', '1', '', '', '', '', '', '', '2', '1'"), before);
}

// The style detail and the structure tree on the fixture, as the buttons ask for them: headings
// with the date, the reporter and the style, subtotals per worksheet and a total.
TEST_F(CounterSources, TheStyleDetailAndTheStructureTreePages)
{
    // The reporter in the heading comes from this global, so it is set before the requests are
    // built.
    gsUserName = QString::fromUtf8("김민수");
    reports::CounterInput in;
    in.header = {"2026/12/14", QString::fromUtf8("가나"), "ST-1"};
    in.custCode = "0101";
    in.poNo = "2612000001";
    // The style detail, which is refused without an order number, hence poNo above. The main work
    // flag keeps its default.
    in.grouping = 0;
    const reports::CounterOutcome detail = reports::fnCounterRequest(in);
    // The request is dereferenced next, so a refusal has to end the test here.
    ASSERT_TRUE(detail.request);
    // The pages are rendered from the very positions and formulas the button would send, so this
    // checks the request and the report together.
    const QString pages = financetest::fnRenderGolden("KNTQ0305_NEW_1", detail.request->parameters, detail.request->formulas,
                                                      "tests/reports/production/golden/KNTQ0305_NEW_1");
    // 24.2 and 8.17 are the run rpm and the kilograms per cut of machine 0001, worked out from its
    // two rolls.
    for (const char* t : {"일 COUNTER. 절당 중량 관리현황", "기준일 : 2026년 12월 14일", "STYLE : ST-1", "보고자 : 김민수", "CVC 30s 소계", "합      계",
                          "8.17", "24.2"})
        EXPECT_TRUE(pages.contains(QString::fromUtf8(t))) << t;
    // The tree covers every style of the day, so customer and style stay empty.
    const ReportRequest tree = reports::fnStructureRequest({"2026/12/14", "", ""});
    const QString treePages = financetest::fnRenderGolden("KNTQ0305_NEW_4", tree.parameters, tree.formulas,
                                                          "tests/reports/production/golden/KNTQ0305_NEW_4");
    // 44.50 is the knitting of the 30/1 CM standard on both its machines, printed with two
    // decimals.
    for (const char* t : {"품목별 조직현황", "품목 : 인터록", "조직 : 01  스무스", "44.50", "인터록 계"})
        EXPECT_TRUE(treePages.contains(QString::fromUtf8(t))) << t;
    gsUserName.clear();
}

} // namespace
} // namespace productiontest

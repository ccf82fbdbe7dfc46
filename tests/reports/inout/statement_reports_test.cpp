// The pages of the yarn-receipt and fabric-shipment statements on the small mill, with the values
// their button sends at each grouping.
#include "reports/inout/statement_fixture.h"

#include "finance/reports/report_golden.h"
#include "reports/inout/report_pages.h"

namespace {

using namespace statementtest;

// Adds nothing to the mill; it gives these tests a suite name of their own, and each test starts
// from a fresh SetUp.
class StatementReports : public StatementData {};

TEST_F(StatementReports, PagesOfTheReceiptAndShipmentStatements)
{
    const QString dir = QStringLiteral("tests/reports/inout/golden/");
    // One set of formula texts serves all the pages below, so the pages differ by their values
    // alone. Each text carries its own single quotes.
    const QList<std::pair<QString, QString>> formulas = {{"TODAY", "'기준일 : 2031년 03월 14일'"}, {"USER", "'보고자 : 홍길동'"},
                                                         {"COM_NAME", "'AAA'"},                   {"NUMBER", "'1'"},
                                                         {"STYLE", "''"},                         {"T_SNAME", "'공장명 : 베트남'"}};
    // The golden name is kept apart from the report id because one report is rendered at several
    // groupings, each with a golden file of its own. Rows that have no forbidden text leave
    // `absent` out.
    struct Page {
        const char* id;
        const char* golden;
        const char* customer;
        const char* codeA; // position 7
        const char* codeB; // position 9
        QStringList texts;
        QStringList absent = {};
    };
    // The figures follow from the fixture. AAA's March receipts are 100.00 + 80.50 - 10.00 sent
    // back = 170.50; BBB's 40.25 makes 210.75. AAA's shipments are 100.00 + 45.10 - 5.00 returned
    // = 140.10; P3's 60.40 makes 200.50, and 45.10 + 60.40 = 105.50 is the 14th alone. Texts with
    // quotation marks inside match a whole printed text from its start, so "\" 소계\"" finds a
    // subtotal whose group name is empty.
    const Page pages[] = {
        {"KNTQ08HV_2_CUST_YARN_NEW", "KNTQ08HV_2_CUST_YARN_NEW", "", "", "1", {"AAA", "BBB", "170.50", "210.75", "120.75"}},
        {"KNTQ08HV_2_DEPT_YARN_NEW", "KNTQ08HV_2_DEPT_YARN_NEW", "0002", "5", "3", {"니트본부", "수출사업부", "내수사업부", "ST-1", "90.00"}},
        // every customer: BBB, without units, its own group under its name, no nameless subtotal
        {"KNTQ08HV_2_DEPT_YARN_NEW", "KNTQ08HV_2_DEPT_YARN_NEW_UNITS", "", "1", "3", {"\"BBB\"", "BBB 계", "수출사업부 소계"}, {"\" 소계\"", "\" 계\""}},
        {"KNTQ08HV_2_DEPT_YARN_NEW", "KNTQ08HV_2_DEPT_YARN_NEW_TEAM", "", "4", "4", {"영업팀별", "영업1팀", "영업2팀", "BBB"}},
        {"KNTQ08HV_2_COM_YARN_NEW", "KNTQ08HV_2_COM_YARN_NEW", "0002", "1", "2", {"업체별 : AAA", "CM 30 100 WHITE", "170.50"}},
        {"KNTQ08HV_2_COM_YARN_DET_NEW", "KNTQ08HV_2_COM_YARN_DET_NEW", "0002", "1", "3", {"R0301", "B0301", "-10.00", "L5"}},
        {"KNTQ08HV_3_CUST_NEW", "KNTQ08HV_3_CUST_NEW", "", "", "1", {"원단 출고", "140.10", "200.50", "105.50"}},
        {"KNTQ08HV_3_DEPT_NEW", "KNTQ08HV_3_DEPT_NEW", "0002", "2", "3", {"NORTH", "SOUTH", "95.00"}},
        {"KNTQ08HV_3_DEPT_NEW", "KNTQ08HV_3_DEPT_NEW_UNITS", "", "1", "3", {"\"BBB\"", "BBB 계", "수출사업부 소계"}, {"\" 소계\"", "\" 계\""}},
        {"KNTQ08HV_3_DEPT_NEW", "KNTQ08HV_3_DEPT_NEW_TEAM", "", "4", "4", {"영업2팀", "60.40"}},
        {"KNTQ08HV_3_COM_NEW", "KNTQ08HV_3_COM_NEW", "0002", "1", "2", {"ST-1", "ST-2", "140.10"}},
        {"KNTQ08HV_3_COM_DET_NEW", "KNTQ08HV_3_COM_DET_NEW", "0002", "1", "3", {"F0303", "K2", "-5.00", "45.10"}},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.golden);
        // Fifteen values, counted from 1: the day at 1, the customer at 4, the two codes at 7 and
        // 9 and a fixed "0" at 13. An empty customer means all of them.
        const QStringList values = {"2031/03/14", "", "", QString::fromUtf8(p.customer), "", "", QString::fromUtf8(p.codeA), "",
                                    QString::fromUtf8(p.codeB), "", "", "", "0", "", ""};
        const QString text = financetest::fnRenderGolden(QLatin1String(p.id), values, formulas, dir + QLatin1String(p.golden));
        // These checks name the figures that matter on each page, besides the golden file, and a
        // miss reports both the page and the text.
        for (const QString& t : p.texts) EXPECT_TRUE(text.contains(t)) << p.golden << ": " << t.toStdString();
        for (const QString& t : p.absent) EXPECT_FALSE(text.contains(t)) << p.golden << ": " << t.toStdString();
    }
}

// The daily balance button's yarn and fabric ledgers of the month to the day, per style (and yarn),
// by customer or sales team, from the values the button sends.
TEST_F(StatementReports, TheDailyYarnAndFabricLedgersPerStyle)
{
    // This report takes eighteen values, and the customer stands at position 5, not 4 as in the
    // test above. The arguments fill positions 5, 9, 10 and 15; the rest is the same for both
    // pages.
    const auto values = [](const char* customer, const char* detail, const char* byFirm, const char* level) {
        return QStringList{"2031/03/14", "", "", "", customer, "", "", "3", detail, byFirm, "1", "", "", "", level, "", "", ""};
    };
    // Both pages come from one report id. The first, for customer 0002, must show its styles
    // without BBB and without any yarn line such as "CM 30"; the second, for every customer, is
    // grouped by sales team and brings in BBB's ST-3.
    report_pages::fnExpectPages({{"TODAY", "'기준일 : 2031년 03월 14일'"},
                                 {"USER", "'홍길동'"},
                                 {"COM_NAME", "'AAA'"},
                                 {"STYLE", "''"},
                                 {"T_SNAME", "'공장명 : 베트남'"}},
                                {
                                    {"KNTQ08C4_17_NEW", "KNTQ08C4_17_NEW", values("0002", "1", "1", "6"),
                                     {"일 원사.원단 수불재고량 내역서", "거래처 : AAA", "ST-1", "ST-2", "AAA 계", "총  계", "공장명 : 베트남"},
                                     {"BBB", "CM 30"}},
                                    {"KNTQ08C4_17_NEW", "KNTQ08C4_17_NEW_SEBU_TEAM", values("", "", "", "1"),
                                     {"영업팀 : 영업1팀", "영업팀 : 영업2팀", "ST-1 소계", "ST-3", "BBB"},
                                     {}},
                                });
}

} // namespace

// The consultation and pre-order status report: its source KNTQ0910_PREORDER over a fixture of
// decided, open and cancelled pre-orders, each of the fifteen positions, and the report's pages per
// customer and per fabric group (golden page descriptions).
#include "finance/reports/report_golden.h"
#include "preorders/preorders_fixture.h"

namespace {

using namespace preorderstest;

// Adds five pre-orders to what PreordersTest provides. R1 and R3 point to a style through PO_NO,
// R2 and R4 to none, which is what the tests on headquarters, division and team turn on.
class PreOrderReport : public PreordersTest {
public:
    void SetUp() override
    {
        // The base goes first: the UPDATEs below change style rows that this fixture doesn't
        // insert itself, and an UPDATE that meets no row succeeds silently, so a wrong order would
        // surface much later as missing report rows.
        PreordersTest::SetUp();
        for (const char* sql : {
                 "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0101', '007', '니트본부'), ('0101', '008', '수출본부')",
                 "UPDATE MK_JSTYLE SET DEPT_CODE = '007', PART_CODE = '001', TEAM_CODE = '002' WHERE PO_NO = 'P000000002'",
                 "UPDATE MK_JSTYLE SET DEPT_CODE = '008' WHERE PO_NO = 'P000000003'",
             })
            ASSERT_TRUE(exec(sql)) << sql;
        // R1 decided (통지) on a style, R2 and R4 still pre-orders, R3 cancelled on a style, R5 a
        // day before the period
        const QMap<QString, QString> rows[] = {
            {{"COUNSEL_DATE", "'2026/12/01'"}, {"COM_CODE", "'0101'"}, {"STATUS", "'1'"}, {"PO_NO", "'P000000002'"},
             {"TG_CODE", "'1'"}, {"TF_CODE", "'01'"}, {"TFS_CODE", "'000'"}, {"CHIM_CNT1", "28"}, {"CHIM_CNT2", "0"},
             {"ORDER_QTY", "1000"}, {"UNIT_PRICE1", "3.5"}, {"DECISION_DATE", "'2026/12/05'"}, {"BUY_CODE", "'AD01'"},
             {"DIV_CODE", "'002'"}, {"TALK_MAN", "'E1'"}, {"YARN_GUBUN", "'면'"}},
            {{"COUNSEL_DATE", "'2026/12/01'"}, {"COM_CODE", "'0102'"}, {"STATUS", "'2'"}, {"TG_CODE", "'10'"},
             {"CHIM_CNT1", "24"}, {"CHIM_CNT2", "28"}, {"ORDER_QTY", "500"}, {"BUY_CODE", "'NK01'"}, {"TALK_MAN", "'E2'"}},
            {{"COUNSEL_DATE", "'2026/12/02'"}, {"COM_CODE", "'0101'"}, {"STATUS", "'3'"}, {"PO_NO", "'P000000003'"},
             {"TG_CODE", "'4'"}, {"CHIM_CNT1", "20"}, {"ORDER_QTY", "300"}, {"BUY_CODE", "'NK01'"}, {"DIV_CODE", "'001'"},
             {"CANCEL_NOTE", "'단가 불일치'"}, {"DECISION_DATE", "'2026/12/04'"}},
            {{"COUNSEL_DATE", "'2026/12/03'"}, {"COM_CODE", "'0102'"}, {"STATUS", "'2'"}, {"TG_CODE", "'1'"},
             {"CHIM_CNT1", "28"}, {"ORDER_QTY", "200"}, {"BUY_CODE", "'AD01'"}, {"DIV_CODE", "'001'"}},
            {{"COUNSEL_DATE", "'2026/11/30'"}, {"COM_CODE", "'0101'"}, {"STATUS", "'1'"}, {"TG_CODE", "'1'"}, {"ORDER_QTY", "50"}},
        };
        int n = 0;
        // The numbers follow the order of the array, so a row put in between renames the ones
        // after it and every expectation with them. The map values are SQL text: strings bring
        // their own quotes, numbers stand bare.
        for (const auto& r : rows) ASSERT_TRUE(preOrder(QStringLiteral("R%1").arg(++n), r));
    }

    // The receipt numbers (and the group code before each) of the procedure's rows for the
    // positions given; the positions not given are empty.
    QStringList call(const QStringList& positions, bool withGroups = false)
    {
        QStringList args;
        // value(i) gives an empty string beyond the end of the list, so a caller may pass the
        // first five positions and the procedure still gets all fifteen.
        for (int i = 0; i < 15; ++i) args << fnSqlStrText(positions.value(i));
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(QStringLiteral("EXEC KNTQ0910_PREORDER ") + args.join(", "))) << s.ErrorText().toStdString();
        QStringList out;
        // Columns are read by place here: 0 is the code grouped by, 2 the receipt number. A column
        // put in front of them in the procedure would shift both.
        for (; !s.EOF(); s.MoveNext())
            out << (withGroups ? s.GData(0).trimmed() + QLatin1Char(':') : QString()) + s.GData(2).trimmed();
        return out;
    }
    static QString fnSqlStrText(const QString& v) { return QLatin1Char('\'') + QString(v).replace('\'', "''") + QLatin1Char('\''); }
};

// R4 is dated on the last day and R5 on the day before the first, so the two ends of the period
// are both tested: the end date belongs to it, and 11/30 does not.
const QString kFrom = QStringLiteral("2026/12/01"), kTo = QStringLiteral("2026/12/03");

TEST_F(PreOrderReport, PeriodGroupingAndStatus)
{
    struct Case {
        const char* what;
        QStringList positions;
        QStringList rows;
    };
    // The third position turns the end date on, the fourth groups by customer ("0") or fabric
    // group ("1"), the fifth is the status. The status values aren't the stored ones: "0" finds
    // the stored 1 (decided), "1" the stored 3 (cancelled), "2" the stored 2 (open), and "3" takes
    // all. Group codes sort as text, so 10 comes before 4.
    const Case cases[] = {
        {"the day alone, the end date sent but not read", {kFrom, kTo, "0", "0", "3"}, {"0101:R1", "0102:R2"}},
        {"the period, per customer", {kFrom, kTo, "1", "0", "3"}, {"0101:R1", "0101:R3", "0102:R2", "0102:R4"}},
        {"the period, per fabric group", {kFrom, kTo, "1", "1", "3"}, {"1:R1", "1:R4", "10:R2", "4:R3"}},
        {"통지: decided", {kFrom, kTo, "1", "0", "0"}, {"0101:R1"}},
        {"취소: cancelled", {kFrom, kTo, "1", "0", "1"}, {"0101:R3"}},
        {"예비: still pre-orders", {kFrom, kTo, "1", "0", "2"}, {"0102:R2", "0102:R4"}},
        {"a period of one day", {kFrom, kFrom, "1", "0", "3"}, {"0101:R1", "0102:R2"}},
    };
    for (const Case& c : cases) EXPECT_EQ(call(c.positions, true), c.rows) << c.what;
}

TEST_F(PreOrderReport, CodesNeedlesAndTheCustomersUnits)
{
    struct Case {
        const char* what;
        QMap<int, QString> at; // position (1-based) -> value, over the period in all statuses
        QStringList rows;
    };
    // R2 has 28 in its second needle column and 24 in the first, so it shows that both are
    // searched. R2 also has buyer NK01 but no buyer team, which leaves R3 alone for NK01 with 001.
    // The units are those of the linked style, so any of them drops R2 and R4.
    const Case cases[] = {
        {"fabric group exact ('1' is not '10')", {{6, "1"}}, {"R1", "R4"}},
        {"customer", {{7, "0102"}}, {"R2", "R4"}},
        {"buyer", {{8, "AD01"}}, {"R1", "R4"}},
        {"buyer and buyer team", {{8, "NK01"}, {9, "001"}}, {"R3"}},
        {"needle count in either column", {{12, "28"}}, {"R1", "R2", "R4"}},
        {"needle count 0: all", {{12, "0"}}, {"R1", "R3", "R2", "R4"}},
        {"headquarters of the decided style; open pre-orders left out", {{13, "007"}}, {"R1"}},
        {"the cancelled pre-order's style", {{13, "008"}}, {"R3"}},
        {"headquarters, division and team", {{13, "007"}, {14, "001"}, {15, "002"}}, {"R1"}},
        {"a team the style lacks", {{13, "007"}, {14, "001"}, {15, "003"}}, {}},
        {"a division alone, the headquarters list cleared", {{14, "001"}}, {"R1"}},
        {"a quote in a code matches nothing and breaks nothing", {{7, "01'01"}}, {}},
    };
    for (const Case& c : cases) {
        // The list is filled up to fifteen before the values go in, because p[...] needs an
        // existing entry. Keys count from 1 as in the procedure: key 12, the needle count, lands
        // at index 11.
        QStringList p{kFrom, kTo, "1", "0", "3"};
        while (p.size() < 15) p << QString();
        for (auto it = c.at.begin(); it != c.at.end(); ++it) p[it.key() - 1] = it.value();
        EXPECT_EQ(call(p), c.rows) << c.what;
    }
}

TEST_F(PreOrderReport, ANeedleCountThatIsNoWholeNumberFails)
{
    // Written out instead of using call, which expects success. The count is the twelfth position;
    // both values must give an error, neither an empty result nor 27.5 rounded to a count.
    for (const char* n : {"abc", "27.5"}) {
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_FALSE(s.OpenResult(QStringLiteral("EXEC KNTQ0910_PREORDER '2026/12/01', '', '0', '0', '3', '', '', '', '', '', '', '")
                                  + QLatin1String(n) + QStringLiteral("', '', '', ''")))
            << n;
    }
}

TEST_F(PreOrderReport, PagesPerCustomerAndPerFabricGroup)
{
    const QList<std::pair<QString, QString>> formulas = {{"USER", "'김영업'"}, {"T_SNAME", "'공장명 : 해솔'"}};
    struct Case {
        const char* golden;
        QString grouping;
        QStringList texts;
    };
    // The subtotals come from the order quantities: per customer 1000 + 300 = 1,300 for R1 and R3
    // and 500 + 200 = 700 for R2 and R4; per group 1000 + 200 = 1,200 for R1 and R4. Both
    // groupings must add up to the same 2,000, without R5's 50.
    const Case cases[] = {
        {"KNTI0206_NEW-customer", "0", {"거래처별 : 한빛", "한빛 계 (2건)", "MINH AN 계 (2건)", "1,300", "700", "합      계 (4건)"}},
        {"KNTI0206_NEW-group", "1", {"품목별 : 싱글저지", "싱글저지 계 (2건)", "인터록 계 (1건)", "쭈리 계 (1건)", "1,200", "2,000"}},
    };
    for (const Case& c : cases) {
        // The needle count is sent as "0", which the procedure takes as no restriction, just like
        // the empty text in the other tests.
        const QString pages = financetest::fnRenderGolden("KNTI0206_NEW", {kFrom, kTo, "1", c.grouping, "3", "", "", "", "", "", "", "0", "", "", ""},
                                                          formulas, QStringLiteral("tests/reports/orders/golden/") + c.golden);
        for (const char* t : {"설비 오더 상담 예비 수주 현황", "상담일자 : 2026/12/01 ~ 2026/12/03", "상태 : 전체", "출력자 : 김영업", "공장명 : 해솔",
                              "단가 불일치", "ONE-2", "2,000"})
            EXPECT_TRUE(pages.contains(QString::fromUtf8(t))) << c.golden << ": " << t;
        // The whole description is printed on a failure, since a missing subtotal is hard to place
        // without the page around it.
        for (const QString& t : c.texts) EXPECT_TRUE(pages.contains(t)) << c.golden << ": " << t.toStdString() << "\n" << pages.toStdString();
    }
}

} // namespace

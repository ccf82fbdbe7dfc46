// The sources of the daily order management and combination requirement reports over the small
// set of orders of the daily style requirement log (queries/fabric/style_requirement_fixture.h),
// with the customer's units, a round marked as sample work, a representative style, production and yarn issues
// added, the day 2031/03/10. By hand, up to the day:
//  - P1 (AAA, 니트본부 / 수출사업부 / 1팀, sales team 2021, WS-A, G1): round 1 (main work) ordered
//    240 kg (combination 1: 120 + 50 + 30, combination 2: 40), shipped 50 on the day (F2 30 and
//    the knitter's F1 20) and 90 to date (F1 45 less its 5 returned, F2, F1); round 2 (marked "S",
//    ordered 03/02, main work all the same: P1 is no sample order) 60 kg all shipped 03/04; combination 1 knitted 40 (03/05) + 15 (on the
//    day), counted on round 1; combination 1 needs 200 kg of yarn, issued 30 (03/09) + 12 (on the day);
//  - P2 (AAA, 가먼트본부 / 내수사업부 / 3팀, team 2021, WS-B, G2, 18 needles): done since 03/05, 80 kg,
//    50 shipped on the day;
//  - P3 (O'NEIL, team 2022, WS-C, G1): held since 03/08 (cancelled only 03/12), 70 kg, 10 shipped.
#include "app/globals.h"
#include "db/connection.h"
#include "db/result_set.h"
#include "queries/fabric/style_requirement_fixture.h"
#include "finance/reports/report_golden.h"
#include "reports/common/org_level.h"
#include "reports/orders/combo_need_report.h"
#include "reports/orders/order_day_report.h"
#include "reports/orders/order_union_report.h"
#include "reports/source_rows.h"
#include "db/registry.h"
#include "report/report.h"
#include "report/report_layout.h"
#include "db/db_session.h"
#include "settlement/runs/fabric_run.h"

namespace orderbalancetest {

const QString kDay = "2031/03/10";

class OrderBalanceReports : public fabrictest::StyleRequirementData {
protected:
    void SetUp() override
    {
        StyleRequirementData::SetUp();
        ASSERT_TRUE(execEach({
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0002', '007', '니트본부'), ('0002', '002', '가먼트본부')",
            "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0002', '007', '004', '수출사업부'), "
            "('0002', '002', '001', '내수사업부')",
            "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0002', '007', '004', '012', '1팀'), "
            "('0002', '002', '001', '003', '3팀')",
            "UPDATE MK_JSTYLE SET DEPT_CODE = '007', PART_CODE = '004', TEAM_CODE = '012' WHERE PO_NO = 'P1'",
            "UPDATE MK_JSTYLE SET DEPT_CODE = '002', PART_CODE = '001', TEAM_CODE = '003' WHERE PO_NO = 'P2'",
            "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '영업2팀', '3')",
            "UPDATE MK_WS_STYLE SET SMP_GUBN = 'J'",
            "UPDATE MK_WS_STYLE SET SMP_GUBN = 'S', ORDER_DATE = '2031/03/02' WHERE PO_NO = 'P1' AND STEP = 2",
            "INSERT INTO MK_MSTYLE (COM_CODE, MPO_NO, USE_YN) VALUES ('0002', 'P1', 'Y')",
            "INSERT INTO MK_MSTYLE_SUB (COM_CODE, MPO_NO, PO_NO) VALUES ('0002', 'P1', 'P1'), ('0002', 'P1', 'P2')",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, BODY_GUBUN, "
            "ORDER_KG) VALUES ('2031/03/05', 'M1', '1', 1, '0002', 'P1', 1, 1, '', '', 100), "
            "('2031/03/10', 'M1', '1', 1, '0002', 'P1', 1, 1, '', '', 100), ('2031/03/12', 'M1', '1', 1, '0002', 'P1', 1, 1, '', '', 100)",
            "INSERT INTO MK_DAYMAKE_MAIN (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, ROLL_CNT, WEIGHT, BAD_KG) VALUES "
            "('2031/03/05', 'M1', 1, '1', 'L1', 2, 40, 0), ('2031/03/10', 'M1', 1, '1', 'L1', 1, 15, 0), "
            "('2031/03/12', 'M1', 1, '1', 'L1', 1, 7, 0)",
            // the allocation log the fixture's inserts wrote is stamped with each backend's own clock
            "DELETE FROM MK_WS_CHANGE_SUB",
            "INSERT INTO MK_WS_CHANGE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, DIFF_YARN, INS_DATE, CHANGE_DATE) VALUES "
            "('P1', '0002', 1, 1, 1, '0001', 200, GETDATE(), '2031/03/01')",
            "INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
            "('I1', '2031/03/09', 'P1', '0002', '1', 1, 'M1'), ('I2', '2031/03/10', 'P1', '0002', '1', 1, 'M1')",
            "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, WEIGHT, CG_CODE, BL_CODE) VALUES "
            "('I1', '2031/03/09', 'P1', '0002', 'M1', '10001', 'Y1', 30, '01', 'B1'), "
            "('I2', '2031/03/10', 'P1', '0002', 'M1', '10001', 'Y1', 12, '01', 'B1')",
        }));
    }
};

const QStringList kNumbers = {"BALANCE", "STEP", "NAME_NO", "MEMBERS", "TO_KNIT", "TO_ISSUE", "WS_SERL", "LINE_NO"};

// The rows of `q`, each the named columns joined by '|', numbers as numbers.
QStringList lines(const queries::RequirementLogQuery& q, const QStringList& columns)
{
    QStringList out;
    queries::fnRunWorkSteps(*gobjConnHolder->Connection(), q, [&](db::ResultSet& rs) {
        out << reportstest::fnSourceRows(rs, columns, Qt::CaseInsensitive, [](const QString& c, const QString& v) {
            // figures as numbers whatever the backend's decimal text; codes as they stand
            return (c.endsWith(QLatin1String("_KG")) || kNumbers.contains(c)) && !v.isEmpty() ? QString::number(v.toDouble()) : v;
        });
    });
    return out;
}

// The page description of report `id` with `values` at positions 1, 2, ...
QString pagesOf(const QString& id, const QStringList& values)
{
    auto r = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/") + id + QStringLiteral(".RPT"));
    EXPECT_TRUE(r) << id.toStdString();
    if (!r) return {};
    for (int i = 0; i < values.size(); ++i) r->addParameterValue(i + 1, values[i]);
    r->refresh(gobjConnHolder->Connection());
    return report::describePages(*r, r->layout());
}

// The nineteen values of the order management source: the day, level 6 and detail per round
// unless `set` gives others (position: value).
QStringList orderDayValues(std::initializer_list<std::pair<int, const char*>> set, const QString& day = kDay)
{
    QStringList v(19);
    v[0] = day;
    v[6] = "0";
    v[9] = "1";
    v[10] = "1";
    v[14] = "1";
    v[15] = "6";
    for (const auto& [position, value] : set) v[position - 1] = QString::fromUtf8(value);
    return v;
}

const QStringList kFigures = {"ORDER_KG", "MADE_KG", "DAY_KG", "SHIP_KG", "BALANCE"};
const QStringList kLine = QStringList{"COM_CODE", "PO_NO", "STEP"} + kFigures;

TEST_F(OrderBalanceReports, TheOrderManagementSourceByHandForEachCondition)
{
    const QString p1r1 = "0002|P1|1|240|55|50|90|150", p1r2 = "0002|P1|2|60|0|0|60|0", p2 = "0002|P2|1|80|0|50|50|30",
                  p3 = "0005|P3|1|70|0|0|10|60";
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, const char*>> set;
        QStringList expected;
    } cases[] = {
        {"every round ordered by the day, P3 held but not yet cancelled; a customer's units in their order", {}, {p2, p1r1, p1r2, p3}},
        {"main work: every style but a customer's sample order, whatever its rounds are marked", {{3, "1"}}, {p2, p1r1, p1r2, p3}},
        {"sample work: no sample order", {{3, "2"}}, {}},
        {"open (N or H)", {{8, "1"}}, {p1r1, p1r2, p3}},
        {"done (M or Y)", {{8, "2"}}, {p2}},
        {"one customer", {{4, "0005"}}, {p3}},
        {"one PO", {{5, "P2"}}, {p2}},
        {"a fabric group", {{6, "G1"}}, {p1r1, p1r2, p3}},
        {"a needle count", {{7, "18"}}, {p2}},
        {"a sales team by the style chain", {{12, "2022"}}, {p3}},
        {"a buyer and its division", {{13, "B2"}, {14, "02"}}, {p3}},
        {"a headquarters", {{17, "007"}}, {p1r1, p1r2}},
        {"a division", {{17, "002"}, {18, "001"}}, {p2}},
        {"a team", {{19, "012"}}, {p1r1, p1r2}},
        {"a headquarters the style is not in", {{17, "002"}, {19, "012"}}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(lines(reports::fnOrderDayQuery(orderDayValues(c.set)), kLine), c.expected) << c.what;

    // after the cancellation P3 counts nothing; the later shipment, return-free, and knitting count
    EXPECT_EQ(lines(reports::fnOrderDayQuery(orderDayValues({}, "2031/03/12")), kLine),
              QStringList({"0002|P2|1|80|0|0|50|30", "0002|P1|1|240|62|10|100|140", p1r2}));
}

TEST_F(OrderBalanceReports, EveryLevelOfTheFamilyHasTheSameTotals)
{
    const QStringList perCustomer = lines(reports::fnOrderDayQuery(orderDayValues({{16, "1"}})), QStringList{"COM_CODE", "SNAME"} + kFigures);
    EXPECT_EQ(perCustomer, QStringList({"0002|AAA|380|55|100|200|180", "0005|O'NEIL|70|0|0|10|60"}));
    EXPECT_EQ(lines(reports::fnOrderDayQuery(orderDayValues({{9, "1"}})), QStringList{"PO_NO", "STYLE_NO", "STEP"} + kFigures),
              QStringList({"P2|ST-2|0|80|0|50|50|30", "P1|ST-1|0|300|55|50|150|150", "P3|ST'3|0|70|0|0|10|60"}))
        << "detail off: one line per style";
    EXPECT_EQ(lines(reports::fnOrderDayQuery(orderDayValues({{17, "007"}})), {"DEPT_NAME", "PART_NAME", "UNIT_TEAM_NAME"}),
              QStringList({"니트본부|수출사업부|1팀", "니트본부|수출사업부|1팀"}));

    const auto totals = [](const QStringList& lines) {
        double sum[5] = {};
        for (const QString& line : lines) {
            const QStringList f = line.split('|');
            for (int i = 0; i < 5; ++i) sum[i] += f[f.size() - 5 + i].toDouble();
        }
        return QStringLiteral("%1|%2|%3|%4|%5").arg(sum[0]).arg(sum[1]).arg(sum[2]).arg(sum[3]).arg(sum[4]);
    };
    const QString all = "450|55|100|210|240";
    for (const auto& set : {std::initializer_list<std::pair<int, const char*>>{{16, "1"}},
                            {{16, "2"}},
                            {{16, "6"}, {9, "1"}},
                            {{10, "2"}},
                            {{10, "3"}},
                            {{11, ""}}})
        EXPECT_EQ(totals(lines(reports::fnOrderDayQuery(orderDayValues(set)), kFigures)), all);

    // per fabric group, then per sales team first
    EXPECT_EQ(lines(reports::fnOrderDayQuery(orderDayValues({{10, "2"}})), {"GRP_KEY", "GRP_NAME", "PO_NO", "STEP"}),
              QStringList({"G1||P1|1", "G1||P1|2", "G1||P3|1", "G2||P2|1"}));
    EXPECT_EQ(lines(reports::fnOrderDayQuery(orderDayValues({{11, ""}, {16, "1"}})), {"TEAM_NAME", "COM_CODE"}),
              QStringList({"영업1팀|0002", "영업2팀|0005"}));
}

// A settled month ships per round what the month run bills as shipped: the order balance's
// shipped to date at the period's last day less at the day before its first. AAA closes on the
// 9th, so that each period cuts the fixture's shipments, the return of 03/08 inside the first.
TEST_F(OrderBalanceReports, ASettledMonthShipsPerRoundWhatTheMonthRunShips)
{
    ASSERT_TRUE(exec("INSERT INTO TSL151 (CUST_CODE, MAGAM_FGU, MAGAM_FD) VALUES ('0002', '2', 9)"));
    const auto shippedTo = [](const QDate& day) {
        std::map<QString, double> out;
        for (const QString& line : lines(reports::fnOrderDayQuery(orderDayValues({{4, "0002"}}, day.toString("yyyy/MM/dd"))),
                                         {"PO_NO", "WS_SERL", "STEP", "SHIP_KG"}))
            out[line.section('|', 0, 2)] += line.section('|', 3).toDouble();
        return out;
    };
    const struct {
        const char* month;
        QDate from, to;
        QStringList expected; // by hand, round: shipped
    } cases[] = {
        {"2031/03", {2031, 2, 9}, {2031, 3, 8}, {"P1|1|1: 40", "P1|1|2: 60"}},
        {"2031/04", {2031, 3, 9}, {2031, 4, 8}, {"P1|1|1: 60", "P2|1|1: 50"}},
    };
    db::DbSession s(gobjConnHolder->Connection());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        QString error;
        const std::optional<settlement::FabricMonth> run = settlement::fnComputeFabricMonth(s, c.month, "0002", "", &error);
        ASSERT_TRUE(run) << error.toStdString();
        QStringList billed, balance;
        for (const auto& [round, figures] : run->rounds)
            if (!figures[0].isZero()) billed << round + ": " + QString::number(figures[0].text().toDouble());
        const std::map<QString, double> before = shippedTo(c.from.addDays(-1)), after = shippedTo(c.to);
        for (const auto& [round, kg] : after) {
            const double month = kg - (before.count(round) ? before.at(round) : 0.0);
            if (qAbs(month) > 0.005) balance << round + ": " + QString::number(month);
        }
        EXPECT_EQ(billed, c.expected) << "the month run";
        EXPECT_EQ(balance, billed) << "the order balance";
    }
}

TEST_F(OrderBalanceReports, TheRepresentativeSumsItsMembers)
{
    const QStringList columns = QStringList{"GRP_KEY", "MPO_NO", "STYLE_NO", "MEMBERS"} + kFigures;
    const auto union_ = [&](const char* grouping, const char* po = "") {
        return lines(reports::fnOrderUnionQuery({kDay, "", "", "", po, "", "", grouping}), columns);
    };
    EXPECT_EQ(union_("1"), QStringList({"0002|P1|ST-1|2|380|55|100|200|180"})) << "per customer";
    EXPECT_EQ(union_("0"), QStringList({"G1|P1|ST-1|2|300|55|50|150|150", "G2|P1|ST-1|2|80|0|50|50|30"})) << "per fabric group";
    EXPECT_EQ(union_("1", "P9"), QStringList()) << "another representative";
}

// A combination's knitted kilograms count on the first of its rounds listed: with round 1 of P1's
// first combination cancelled, on round 2.
TEST_F(OrderBalanceReports, TheKnittedKilogramsMoveToTheFirstRoundListed)
{
    ASSERT_TRUE(execEach({"INSERT INTO MK_WS_STYLE_STAT (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, STAT_DATE, STATUS) VALUES "
                          "('P1', '0002', 1, 1, 1, '2031/03/09', 'C')"}));
    const QStringList p1 = lines(reports::fnOrderDayQuery(orderDayValues({{5, "P1"}})), kLine);
    EXPECT_EQ(p1.filter(QStringLiteral("0002|P1|2|")), QStringList({"0002|P1|2|60|55|0|60|0"})) << p1.join('\n').toStdString();
    QStringList v(18);
    v[0] = kDay;
    v[4] = "P1";
    v[6] = "3";
    v[7] = "1";
    v[8] = "1";
    v[9] = "1";
    v[14] = "6";
    const QStringList combos = lines(reports::fnComboNeedQuery(v), {"PO_NO", "NAME_NO", "ORDER_KG", "NEED_KG", "ISSUE_KG", "MADE_KG", "TO_KNIT", "TO_ISSUE"});
    // round 2 ordered 60 and needs nothing of the mill's: the combination's 42 issued and 55 knitted stand on it
    EXPECT_EQ(combos.filter(QStringLiteral("P1|1|")), QStringList({"P1|1|60|0|42|55|5|-42"})) << combos.join('\n').toStdString();
}

TEST_F(OrderBalanceReports, TheCombinationRequirementSource)
{
    const QStringList columns = {"PO_NO", "NAME_NO", "ORDER_KG", "NEED_KG", "ISSUE_KG", "MADE_KG", "TO_KNIT", "TO_ISSUE"};
    const auto combos = [&](std::initializer_list<std::pair<int, const char*>> set) {
        QStringList v(18);
        v[0] = kDay;
        v[6] = "3";
        v[7] = "1";
        v[8] = "1";
        v[9] = "1";
        v[14] = "6";
        for (const auto& [position, value] : set) v[position - 1] = QString::fromUtf8(value);
        return lines(reports::fnComboNeedQuery(v), columns);
    };
    const QString c1 = "P1|1|260|200|42|55|205|158", c2 = "P1|2|40|0|0|0|40|0", p2 = "P2|1|80|0|0|0|80|0", p3 = "P3|1|70|0|0|0|70|0";
    EXPECT_EQ(combos({}), QStringList({p2, c1, c2, p3}));
    EXPECT_EQ(combos({{8, "2"}}), QStringList({p2, c1})) << "daily: knitted, issued or shipped on the day";
    EXPECT_EQ(combos({{7, "2"}}), QStringList({p2})) << "done";
    EXPECT_EQ(combos({{3, "1"}}), QStringList({p2, c1, c2, p3})) << "main work: the round marked as sample too";
    EXPECT_EQ(combos({{3, "2"}}), QStringList()) << "no sample order";
    EXPECT_EQ(combos({{15, "1"}}).size(), 2) << "level 1: a line per customer";
}

// "세부" (position 8 empty): the yarn lines under each combination, the combination's figures on
// its own line and the yarn's on the yarn's, so that a sum over the lines counts each once; an
// issued yarn the combination does not list keeps a line of its own.
TEST_F(OrderBalanceReports, TheYarnLinesUnderEachCombination)
{
    ASSERT_TRUE(execEach({
        "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10001', 'CTN 30S'), ('10002', 'PE 75D'), ('10003', 'SP 40D')",
        "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES "
        "('P1', '0002', 1, 1, '10001', 60), ('P1', '0002', 1, 1, '10002', 40)",
        "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, WEIGHT, CG_CODE, BL_CODE) VALUES "
        "('I2', '2031/03/10', 'P1', '0002', 'M1', '10003', 'Y3', 3, '01', 'B1')",
    }));
    const QStringList figures = {"ORDER_KG", "NEED_KG", "ISSUE_KG", "MADE_KG", "TO_KNIT", "TO_ISSUE"};
    const auto combos = [&](const char* detail, const char* level, const QStringList& columns) {
        QStringList v(18);
        v[0] = kDay;
        v[4] = "P1";
        v[6] = "3";
        v[7] = QString::fromUtf8(detail);
        v[8] = "1";
        v[9] = "1";
        v[14] = QString::fromUtf8(level);
        return lines(reports::fnComboNeedQuery(v), columns);
    };
    const QStringList columns = QStringList{"NAME_NO", "LINE_NO", "COMBO_NAME", "YARN_NAME"} + figures;
    EXPECT_EQ(combos("", "6", columns), QStringList({"1|0|RED||260|||55|205|", "1|1|RED|CTN 30S||120|42|||78", "1|1|RED|PE 75D||80|0|||80",
                                                     "1|1|RED|SP 40D||0|3|||-3", "2|0|BLUE||40|||0|40|"}));
    const auto sums = [&](const QStringList& rows) {
        QStringList out;
        for (int i = 0; i < figures.size(); ++i) {
            double sum = 0;
            for (const QString& row : rows) sum += row.section('|', i, i).toDouble();
            out << QString::number(sum);
        }
        return out.join('|');
    };
    EXPECT_EQ(sums(combos("", "6", figures)), sums(combos("1", "6", figures))) << "each figure counted once";
    EXPECT_EQ(combos("", "1", QStringList{"LINE_NO", "YARN_NAME"} + figures), QStringList({"0||300|200|45|55|245|155"}))
        << "a line per customer";
    EXPECT_EQ(combos("2", "6", {"NAME_NO", "LINE_NO"}), QStringList({"1|0"})) << "daily: no yarn lines";

    reports::sbRegisterComboNeedReport(db::Registry::instance());
    const QString pages = pagesOf("KNTQ08C4_22_6", {kDay, "", "", "", "P1", "", "3", "", "1", "1", "", "", "", "", "6"});
    for (const char* t : {"\"RED\"", "\"    CTN 30S\"", "\"    PE 75D\"", "\"120.0\"", "\"260.0\"", "\"155.0\""})
        EXPECT_TRUE(pages.contains(QString::fromUtf8(t))) << t;
}

// "금액": the dong of each round's kilograms at its price (the amounts rule of the settlement
// area), summed per row; a customer whose round has no price counts kilograms, marked.
TEST_F(OrderBalanceReports, AmountsAreTheDongOfEachRound)
{
    reports::sbRegisterOrderDayReport(db::Registry::instance());
    ASSERT_TRUE(exec("INSERT INTO EX_RATE (STD_DATE, USD, VND) VALUES ('2031/03/09', 1, 25000), ('2031/03/11', 1, 30000)"));
    const auto amounts = [&] {
        QStringList v = orderDayValues({{15, "2"}, {16, "1"}});
        QStringList out;
        for (const QString& row : queriestest::procedureRows("EXEC KNTQ0910_ORDER_DAY " + queriestest::quoted(v).join(", "), 23, {})) {
            // the amounts are whole dong written by the rule, the same text on both backends
            const QStringList f = row.split('|');
            out << (QStringList{f[3]} + f.mid(17)).join('|');
        }
        return out;
    };
    // P1: 240 kg at $3.125 = $750.00, 55 knitted = $171.88, 50 shipped on the day = $156.25, 90
    // = $281.25; round 2 60 kg at $2; P2 80 kg at $4.5, 50 shipped; P3 70 kg at $0.0125 = $0.88,
    // 10 shipped = $0.13; all at the rate of 03/09
    EXPECT_EQ(amounts(), QStringList({"0002|30750000|4297000|9531250|15656250|15093750|", "0005|22000|0|0|3250|18750|"}));
    // a customer on another basis (VND_1) has that basis's rate, read once for the run; the other
    // keeps its own
    ASSERT_TRUE(exec("UPDATE EX_RATE SET VND_1 = 20000 WHERE STD_DATE = '2031/03/09'"));
    ASSERT_TRUE(exec("INSERT INTO TSL151 (CUST_CODE, EX_RATE) VALUES ('0005', '5')"));
    EXPECT_EQ(amounts(), QStringList({"0002|30750000|4297000|9531250|15656250|15093750|", "0005|17600|0|0|2600|15000|"}));
    ASSERT_TRUE(exec("DELETE FROM TSL151 WHERE CUST_CODE = '0005'"));
    ASSERT_TRUE(exec("UPDATE MK_WS_STYLE SET UNIT_PRICE = 0 WHERE PO_NO = 'P3'"));
    ASSERT_TRUE(exec("UPDATE MK_WS_STYLE SET VND_PRICE = 60000 WHERE PO_NO = 'P2'"));
    EXPECT_EQ(amounts(), QStringList({"0002|26550000|4297000|6906250|13031250|13518750|", "0005|70|0|0|10|60|단가없음"}))
        << "a dong price before the rate; no price: kilograms";

    // the report prints the dong whole and marks the line counted in kilograms
    const QString pages = pagesOf("KNTQ08C4_19_COM_1", orderDayValues({{15, "2"}, {16, "1"}}));
    for (const char* t : {"\"26,550,000\"", "\"O'NEIL  (단가없음)\"", "\"70\""}) EXPECT_TRUE(pages.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(pages.contains("26,550,000.0"));
    EXPECT_TRUE(pagesOf("KNTQ08C4_19_COM_1", orderDayValues({{16, "1"}})).contains("\"70.0\"")) << "kilograms as before";
}

// The pages of four reports of the families on the set of orders: style by style with the units
// above, per fabric group, one customer's representatives, and the combinations of a headquarters.
TEST_F(OrderBalanceReports, GoldenPages)
{
    const auto positions = [](const QStringList& first, const reports::OrgLevelTable* table, const reports::OrgLevelInput& in) {
        QList<std::pair<int, QString>> out;
        for (const QString& v : first) out << std::pair{int(out.size()) + 1, v};
        if (table) out += reports::fnOrgLevelBlock(*table, in);
        return out;
    };
    reports::OrgLevelInput hq;
    hq.level = 2;
    hq.customerCode = "0002";
    hq.customerName = "AAA";
    hq.deptIndex = 2;
    hq.deptCode = 7;
    hq.deptText = "니트본부";
    const struct {
        const char* id;
        QList<std::pair<int, QString>> values;
        const char* heading;
        QStringList texts;
    } cases[] = {
        {"KNTQ08C4_19_COM_6",
         positions({kDay, "", "", "", "", "", "0", "", "", "1", "1", "", "", "", "1"}, &reports::kOrderDayBlockA, {}),
         " S/#.",
         {"거래처 : AAA", "사업본부 : 니트본부", "팀 : 1팀", "WS-A", "ST-1 소계", "O'NEIL 계", "합      계", "450.0", "240.0"}},
        {"KNTQ08C4_19_NEW",
         positions({kDay, "", "", "", "", "", "0", "", "1", "2", "1", "", "", "", "1"}, &reports::kOrderDayBlockB, {}),
         "",
         {"품목 : ", "ST-2", "300.0", "합      계"}},
        {"KNTQ08A56_2_UNION", positions({kDay, "", "", "0002", "", "", "", "1"}, nullptr, {}), "", {"ST-1", "380.0", "180.0"}},
        {"KNTQ08C4_22_3",
         positions({kDay, "", "", "0002", "", "", "3", "1", "1", "1", "", "", "", ""}, &reports::kComboNeedLevels, hq),
         "AAA 니트본부",
         {"사업본부 : 니트본부", "RED", "BLUE", "260.0", "200.0", "158.0", "ST-1 소계"}},
    };
    for (const auto& c : cases) {
        const QString heading = QString::fromUtf8(c.heading);
        const QString pages = financetest::fnRenderGolden(
            c.id, c.values,
            {{"TODAY", "'기준일 : 2031년 03월 10일'"}, {"USER", "'김영업'"}, {"TT_NAME", "'" + heading + "'"}, {"COM_NAME", "'AAA'"},
             {"T_SNAME", "'공장명 : 해솔'"}},
            QStringLiteral("tests/reports/orders/golden/") + c.id);
        for (const QString& t : c.texts) EXPECT_TRUE(pages.contains(t)) << c.id << ": " << t.toStdString();
    }
}

} // namespace orderbalancetest

// The production figures of a period on a small floor: two combinations of P1 (AAA) knitted on
// machines 0001 (section 01, department D1) and 0002, P2 (BBB) on 0003 (section 02), a sample line
// on AAA's sample order P9 (the style "샘플"),
// rolls of three workers, two inspections; the period 2026/12/10 to 2026/12/14, one roll after it.
#include "production/production_fixture.h"
#include "production/rolls/line_production.h"
#include "production/rolls/production_facts.h"
#include "db/result_set.h"

namespace productiontest {
namespace {

const QStringList kNumbers = {"WEIGHT", "BAD_KG", "BAD_TOT", "ROLL_CNT", "TGT_KG", "TGT_ROLLS", "CHIM_CNT", "WS_SERL", "NAME_NO", "KG", "BAD",
                               "RPM_SUM", "RPM_N", "CNT_SUM", "CNT_N", "CUT_CNT"};

// SetUp stores a small floor whose figures can be added up by hand; facts() has the production
// code build a statement from conditions and run() turns its rows into sorted text. A test then
// compares the lines of text with sums over the rolls R1 to R8, so changing a roll here changes
// expected strings in several tests.
class ProductionFacts : public ProductionTest {
protected:
    // A failed ASSERT ends SetUp at once, and the test body does not run on a half-filled floor.
    void SetUp() override
    {
        // P9 has a style but no worksheet, so its fabric codes can come from nowhere but the
        // sample request SM1/B. The codes differ between the three sources (G1, G2, G3), which
        // lets a test tell which one a row was read from.
        for (const char* sql : {
                 "UPDATE MK_FACTORY SET DEPT_CODE = 'D1' WHERE FT_CODE = '01'",
                 "UPDATE MK_FACTORY SET DEPT_CODE = 'D2' WHERE FT_CODE = '02'",
                 "INSERT INTO TSL15 (CODE, SNAME) VALUES ('0002', 'AAA'), ('0005', 'BBB')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE, DEPT_CODE, PART_CODE, TEAM_CODE) VALUES "
                 "('0002', 'P1', 'ST-1', 'B1', '01', '007', '004', '012'), ('0005', 'P2', 'ST-2', 'B2', '02', '', '', ''), "
                 "('0002', 'P9', '샘플', '', '', '', '', '')",
                 "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE) VALUES ('B1', '01'), ('B2', '02')",
                 "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, CHIM_CNT) VALUES "
                 "('P1', '0002', 1, 'G1', 'T1', 'S01', 'CM', 18), ('P2', '0005', 1, 'G2', 'T2', 'S02', 'PE', 24)",
                 "INSERT INTO SMP_MAIN (SMP_NO, STYLE_NO) VALUES ('SM1', 'SS-1')",
                 "INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN) VALUES "
                 "('SM1', 'B', 1, 'G3', 'T3', 'S03', 'NY')",
             })
            ASSERT_TRUE(exec(sql)) << sql;
        // The order serial is fixed at 1, so a line is told apart by its date, machine and shift.
        // The rolls below name the same serial.
        const QString line = "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, "
                             "SMP_NO, BODY_GUBUN, ORDER_KG, ROLL_CNT) VALUES ('%1', '%2', '%3', 1, %4)";
        // `rest` begins with a comma and a blank; mid(2) cuts both, as the template already has
        // the comma before %4.
        const auto orderRow = [&](const char* day, const char* machine, const char* shift, int, const QString&, const char* rest) {
            return exec(line.arg(day, machine, shift, QString(rest).mid(2)));
        };
        const QString more;
        // The two lines of combination 1 on machine 0001, on the first and last day of the period,
        // have different targets (100 kg and 5 rolls, 120 kg and 6 rolls), so a row that took the
        // target of the wrong day would show.
        ASSERT_TRUE(orderRow("2026/12/10", "0001", "D", 1, more, ", '0002', 'P1', 1, 1, '', '', 100, 5"));
        ASSERT_TRUE(orderRow("2026/12/14", "0001", "D", 1, more, ", '0002', 'P1', 1, 1, '', '', 120, 6"));
        ASSERT_TRUE(orderRow("2026/12/14", "0002", "N", 1, more, ", '0002', 'P1', 1, 2, '', '', 60, 3"));
        ASSERT_TRUE(orderRow("2026/12/14", "0003", "D", 1, more, ", '0005', 'P2', 1, 1, '', '', 80, 4"));
        // SM1 and B are the key under which the sample request was stored above; they make this a
        // line of sample work.
        ASSERT_TRUE(orderRow("2026/12/12", "0002", "D", 1, more, ", '0002', 'P9', 1, 1, 'SM1', 'B', 15, 1"));
        // This line and its roll R8 lie one day after the period. They catch an end date that is
        // not applied.
        ASSERT_TRUE(orderRow("2026/12/15", "0001", "D", 1, more, ", '0002', 'P1', 1, 1, '', '', 100, 5"));
        // %6 stands twice, so the weight and the real weight of a roll are equal. %5 has no quotes
        // around it, which lets a roll pass NULL as its lot.
        const QString roll = "INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, REAL_KG, "
                             "BAD_KG, MANAGER) VALUES ('%1', '%2', '%3', '%4', 1, %5, %6, %6, %7, '%8')";
        // The fields are pieces of SQL text. `lot` brings its own quotes ('A') or is the bare word
        // NULL, while the others are quoted by the template.
        struct Roll {
            const char *num, *day, *machine, *shift, *lot, *kg, *bad, *worker;
        };
        // R1 and R2 share line and lot and differ in the worker: one row of 42 kg per lot, two
        // rows of 20 and 22 per worker. R3 and R4 share the line but not the lot, so they stay two
        // rows. R7 has no lot at all and must still give a row.
        for (const Roll& r : {Roll{"R1", "2026/12/10", "0001", "D", "'A'", "20", "0", "W1"},
                              Roll{"R2", "2026/12/10", "0001", "D", "'A'", "22", "1", "W2"},
                              Roll{"R3", "2026/12/14", "0001", "D", "'A'", "25", "0", "W1"},
                              Roll{"R4", "2026/12/14", "0001", "D", "'B'", "18", "0", "W1"},
                              Roll{"R5", "2026/12/14", "0002", "N", "'C'", "30", "0", "W2"},
                              Roll{"R6", "2026/12/14", "0003", "D", "'D'", "40", "0", "W3"},
                              Roll{"R7", "2026/12/12", "0002", "D", "NULL", "10", "0", "W1"},
                              Roll{"R8", "2026/12/15", "0001", "D", "'A'", "19", "0", "W1"}})
            ASSERT_TRUE(exec(roll.arg(r.num, r.day, r.machine, r.shift, r.lot, r.kg, r.bad, r.worker))) << r.num;
        // Both inspections were made a day after the roll was knitted. That of R3 is dated
        // 2026/12/15, outside the period, yet its 0.5 is expected on the row of 2026/12/14: an
        // inspection belongs to the day of its roll, not to the day it was made.
        for (const char* sql : {"INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, BF_CJ) "
                                "VALUES ('R2', '2026/12/11', '2026/12/10', '0001', 1, 'D', 'A', 1.5)",
                                "INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, BF_CJ) "
                                "VALUES ('R3', '2026/12/15', '2026/12/14', '0001', 1, 'D', 'A', 0.5)"})
            ASSERT_TRUE(exec(sql)) << sql;
    }

    // The rows of `sql` with `params`, the named columns joined by '|', sorted; numbers as numbers.
    QStringList run(const QString& sql, const std::vector<db::Value>& params, const QStringList& columns)
    {
        QStringList out;
        // The connection answers with a list of result sets; their rows are gathered into one
        // list.
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(sql.toStdString(), params))
            for (std::size_t r = 0; r < rs.rowCount(); ++r) {
                QStringList f;
                for (const QString& name : columns) {
                    int i = -1;
                    // Names are compared without regard to case, because databases differ in the
                    // case they return for unquoted column names.
                    for (int k = 0; k < rs.columnCount(); ++k)
                        if (QString::fromStdString(rs.columnName(k)).compare(name, Qt::CaseInsensitive) == 0) i = k;
                    EXPECT_GE(i, 0) << name;
                    const QString v = rs.text(r, i);
                    // An empty number stays empty instead of becoming 0, so a missing value and a
                    // real zero remain different in the expected text.
                    f << (kNumbers.contains(name) && !v.isEmpty() ? QString::number(v.toDouble()) : v);
                }
                out << f.join('|');
            }
        // The rows are compared as a set, so the statement's own order is not tested here.
        // Expected lists have to be in this same text order, which is why the tests sort theirs
        // too.
        out.sort();
        return out;
    }
    QStringList facts(const production::ProductionFactsConditions& c, const QStringList& columns)
    {
        // The text and its parameters come from one call and are run together, as the conditions
        // decide how many values are bound.
        const production::ProductionFactsStatement s = production::fnProductionFactsSql(c);
        return run(s.sql, s.params, columns);
    }
};

// The conditions not named here keep their defaults. An empty `from` opens the period at the first
// roll.
production::ProductionFactsConditions period(const char* from = "2026/12/10", const char* to = "2026/12/14")
{
    production::ProductionFactsConditions c;
    c.from = from;
    c.to = to;
    return c;
}

// The cases start from a fresh period() one by one, so no condition leaks from one into the next.
// The expected rows are picked from the same six named ones, which shows at a glance what a
// condition leaves out.
TEST_F(ProductionFacts, EachConditionNarrowsTheRollsOfThePeriod)
{
    using C = production::ProductionFactsConditions;
    // The weight is part of the key so that a lost or doubled roll shows: R1 and R2 make 42, and a
    // join that repeated them would make 84.
    const QStringList key = {"JOB_DATE", "MACH_CODE", "LOT_NO", "WEIGHT"};
    const QString r12 = "2026/12/10|0001|A|42", r3 = "2026/12/14|0001|A|25", r4 = "2026/12/14|0001|B|18", r5 = "2026/12/14|0002|C|30",
                  r6 = "2026/12/14|0003|D|40", r7 = "2026/12/12|0002||10";
    // A case is a function over the conditions, so it can set several at once or replace the
    // period. In the cases with a quote, the end date is longer than 2026/12/14 but still sorts
    // before 2026/12/15, so the rows are those of the plain period. Were the quote to close the
    // literal, the OR would let the roll of 2026/12/15 in. As both start and end, the same text
    // lies above the stored 2026/12/14 and finds nothing.
    const struct {
        const char* what;
        std::function<void(C&)> set;
        QStringList expected;
    } cases[] = {
        {"the period, the roll after it left out", [](C&) {}, {r12, r7, r3, r4, r5, r6}},
        {"one day", [](C& c) { c.from = "2026/12/14"; }, {r3, r4, r5, r6}},
        {"from the first roll", [](C& c) { c.from.clear(); c.to = "2026/12/12"; }, {r12, r7}},
        {"a customer", [](C& c) { c.customer = "0005"; }, {r6}},
        {"a PO", [](C& c) { c.poNo = "P1"; }, {r12, r3, r4, r5}},
        {"a lot", [](C& c) { c.lot = "B"; }, {r4}},
        {"a machine", [](C& c) { c.machine = "0002"; }, {r7, r5}},
        {"a section", [](C& c) { c.section = "02"; }, {r6}},
        {"a department", [](C& c) { c.department = "D1"; }, {r12, r7, r3, r4, r5}},
        {"a shift", [](C& c) { c.shift = "N"; }, {r5}},
        {"the worksheet's fabric group", [](C& c) { c.fabricGroup = "G1"; }, {r12, r3, r4, r5}},
        {"the sample request's fabric group", [](C& c) { c.fabricGroup = "G3"; }, {r7}},
        {"a structure, a sub-structure, a yarn kind", [](C& c) { c.structure = "T2"; c.subStructure = "S02"; c.yarnKind = "PE"; }, {r6}},
        {"a needle count", [](C& c) { c.needles = 18; }, {r12, r3, r4, r5}},
        {"a buyer and its division", [](C& c) { c.buyer = "B2"; c.division = "02"; }, {r6}},
        {"the style's headquarters, division and team", [](C& c) { c.dept = "007"; c.part = "004"; c.unitTeam = "012"; }, {r12, r3, r4, r5}},
        {"main work", [](C& c) { c.workKind = "1"; }, {r12, r3, r4, r5, r6}},
        {"samples", [](C& c) { c.workKind = "2"; }, {r7}},
        {"a customer with nothing in the period", [](C& c) { c.customer = "0009"; }, {}},
        // a reader of the keys only: the same rolls without the chain, its conditions still joining it
        {"without the style chain", [](C& c) { c.styleChain = false; }, {r12, r7, r3, r4, r5, r6}},
        {"without the style chain, a buyer asked", [](C& c) { c.styleChain = false; c.buyer = "B2"; c.division = "02"; }, {r6}},
        // the period written into the text: the same rolls as bound
        {"the period in the text", [](C& c) { c.periodInText = true; }, {r12, r7, r3, r4, r5, r6}},
        {"one day in the text", [](C& c) { c.periodInText = true; c.from = "2026/12/14"; }, {r3, r4, r5, r6}},
        {"from the first roll, in the text", [](C& c) { c.periodInText = true; c.from.clear(); c.to = "2026/12/12"; }, {r12, r7}},
        {"in the text, a quote in the end stays inside it", [](C& c) { c.periodInText = true; c.to = "2026/12/14' OR '1' = '1"; }, {r12, r7, r3, r4, r5, r6}},
        {"in the text, one such day finds none", [](C& c) { c.periodInText = true; c.from = c.to = "2026/12/14' OR '1' = '1"; }, {}},
    };
    for (const auto& k : cases) {
        C c = period();
        k.set(c);
        QStringList expected = k.expected;
        expected.sort();
        EXPECT_EQ(facts(c, key), expected) << k.what;
        // With the period in the text the parameter list must be empty, since a value left over
        // would have no placeholder to go to.
        if (c.periodInText) { EXPECT_TRUE(production::fnProductionFactsSql(c).params.empty()) << k.what << ": nothing bound"; }
    }
}

// Every line of the period, knitting or not: a line without rolls (one stored with the dashed
// date among them) is a row of zeros with no roll date, the lines with rolls are the figures'
// own rows, the conditions narrow both, and a line after the period stays out.
TEST_F(ProductionFacts, EveryLineOfThePeriodWithItsRollsOrZeros)
{
    // Two lines of P2 that no roll stands on. The first shares its machine with rolls of another
    // shift; the second has its date written with dashes and must still count as 2026/12/14.
    for (const char* sql : {"INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, "
                            "BODY_GUBUN, ORDER_KG, ROLL_CNT) VALUES ('2026/12/14', '0002', 'D', 1, '0005', 'P2', 1, 1, '', '', 50, 2)",
                            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, "
                            "BODY_GUBUN, ORDER_KG, ROLL_CNT) VALUES ('2026-12-14', '0003', 'N', 1, '0005', 'P2', 1, 1, '', '', 50, 2)"})
        ASSERT_TRUE(exec(sql)) << sql;
    using C = production::ProductionFactsConditions;
    // JOB_DATE is the date of the rolls, so it is what tells an idle line from a knitting one: the
    // idle line leaves it empty.
    const QStringList key = {"JOB_DATE", "MACH_CODE", "DAY_GUBUN", "LOT_NO", "ROLL_CNT", "WEIGHT", "BAD_TOT", "COM_CODE"};
    // The idle rows begin with an empty date and have an empty lot, but still carry the machine,
    // shift and customer of their line. In the section case idleDay drops out although it is an
    // order of P2: the section follows the machine, and 0002 is not in section 02.
    const QString a = "2026/12/14|0001|D|A|1|25|0.5|0002", b = "2026/12/14|0001|D|B|1|18|0|0002", n = "2026/12/14|0002|N|C|1|30|0|0002",
                  d = "2026/12/14|0003|D|D|1|40|0|0005", idleDay = "|0002|D||0|0|0|0005", idleDashed = "|0003|N||0|0|0|0005",
                  first = "2026/12/10|0001|D|A|2|42|1.5|0002", sample = "2026/12/12|0002|D||1|10|0|0002";
    // The last case shows that the zero rows come from stored lines and not from the calendar:
    // 2026/12/13 has no line, so it gives no row.
    const struct {
        const char* what;
        std::function<void(C&)> set;
        QStringList expected;
    } cases[] = {
        {"one day", [](C&) {}, {a, b, n, d, idleDay, idleDashed}},
        // without the inspections the first lot carries no BAD_TOT
        {"one day, the kept totals", [](C& c) { c.keptTotals = true, c.inspections = false; },
         {"2026/12/14|0001|D|A|1|25|0|0002", b, n, d, idleDay, idleDashed}},
        {"a customer", [](C& c) { c.customer = "0005"; }, {d, idleDay, idleDashed}},
        {"a machine", [](C& c) { c.machine = "0002"; }, {n, idleDay}},
        {"a shift", [](C& c) { c.shift = "N"; }, {n, idleDashed}},
        {"a section", [](C& c) { c.section = "02"; }, {d, idleDashed}},
        {"the period, the line after it left out", [](C& c) { c.from = "2026/12/10"; }, {first, sample, a, b, n, d, idleDay, idleDashed}},
        {"a day without lines", [](C& c) { c.from = c.to = "2026/12/13"; }, {}},
    };
    for (const auto& k : cases) {
        // The cases start from one day; those that need a longer or another period set it
        // themselves.
        C c = period("2026/12/14", "2026/12/14");
        c.everyLine = true;
        k.set(c);
        QStringList expected = k.expected;
        expected.sort();
        EXPECT_EQ(facts(c, key), expected) << k.what;
    }
    // without the option the lines without rolls are not rows
    EXPECT_EQ(facts(period("2026/12/14", "2026/12/14"), key), QStringList({a, b, n, d})) << "rolls only";
}

TEST_F(ProductionFacts, ARowCarriesItsLineMachineDefectsAndStyleChain)
{
    // On this day the floor has one line with one lot, so a single row is expected and its columns
    // can be read side by side.
    production::ProductionFactsConditions c = period("2026/12/10", "2026/12/10");
    // TGT_KG and TGT_ROLLS are the order line's 100 kg and 5 rolls, while ROLL_CNT is the 2 rolls
    // made. BAD_KG is the 1 kg noted on R2 and BAD_TOT the 1.5 of its inspection; the two are not
    // added together. DEPT_CODE is the department of the floor (D1), CUST_DEPT that of the style
    // (007).
    EXPECT_EQ(facts(c, {"ORDER_DATE", "COM_CODE", "PO_NO", "WS_SERL", "NAME_NO", "TGT_KG", "TGT_ROLLS", "MACH_NAME", "FT_CODE", "DEPT_CODE",
                        "DAY_GUBUN", "ROLL_CNT", "BAD_KG", "BAD_TOT", "SNAME", "STYLE_NO", "TG_CODE", "TF_CODE", "TFS_CODE",
                        "YARN_GUBUN", "CHIM_CNT", "BUY_CODE", "DIV_CODE", "CUST_DEPT", "CUST_PART", "CUST_TEAM", "WORK_KIND"}),
              QStringList({"2026/12/10|0002|P1|1|1|100|5|K001|01|D1|D|2|1|1.5|AAA|ST-1|G1|T1|S01|CM|18|B1|01|007|004|012|1"}));
    // Leaving the chain out must not change the shape of the row: its columns remain, empty as
    // text and 0 for the needles, while the section, the roll count and the kind of work are still
    // filled.
    c.styleChain = false;
    EXPECT_EQ(facts(c, {"COM_CODE", "PO_NO", "FT_CODE", "ROLL_CNT", "SNAME", "STYLE_NO", "TG_CODE", "CHIM_CNT", "SALE_TEAM", "WORK_KIND"}),
              QStringList({"0002|P1|01|2||||0||1"}))
        << "without the chain its columns are empty";
    // The style number is that of the order P9, not the SS-1 stored with the sample itself. The
    // needles are 0, as P9 has no worksheet to take them from.
    c = period("2026/12/12", "2026/12/12");
    EXPECT_EQ(facts(c, {"SMP_NO", "BODY_GUBUN", "STYLE_NO", "TG_CODE", "TF_CODE", "CHIM_CNT", "WORK_KIND"}),
              QStringList({"SM1|B|샘플|G3|T3|0|2"}))
        << "a sample line reads its request (the number of the sample order it stands on)";

    // per worker: the rolls of each, an inspection counted on the worker of its roll
    c = period();
    // The lot of 42 kg splits into W1 with 20 and W2 with 22. The 1.5 of the inspection falls on
    // W2, who knitted R2; put on both rows it would count twice in a sum.
    c.perWorker = true;
    c.poNo = "P1";
    EXPECT_EQ(facts(c, {"JOB_DATE", "LOT_NO", "MANAGER", "ROLL_CNT", "WEIGHT", "BAD_KG", "BAD_TOT"}),
              QStringList({"2026/12/10|A|W1|1|20|0|0", "2026/12/10|A|W2|1|22|1|1.5", "2026/12/14|A|W1|1|25|0|0.5",
                           "2026/12/14|B|W1|1|18|0|0", "2026/12/14|C|W2|1|30|0|0"}));
    // The split per worker and the PO set above still hold, so this narrows the five rows to the
    // two of W2.
    c.worker = "W2";
    EXPECT_EQ(facts(c, {"MANAGER", "WEIGHT", "BAD_TOT"}), QStringList({"W2|22|1.5", "W2|30|0"}));
}

// What the rolls ran, beside the kept totals: a roll without an R.P.M or a counter is not counted
// for its mean, a line's inspections and runs fall on its one row, and the lines, kilograms and
// inspections are those of the figures without it.
TEST_F(ProductionFacts, WhatTheRollsRanBesideTheirTotals)
{
    // R2 has no counter and R3 no cut count, and the other rolls get none of the three values. The
    // missing values thus meet both a lot where another roll has one and lots where none has.
    for (const char* sql : {"UPDATE MK_DAYMAKE SET RPM = 25, THIS_COUNT = 1200, CUT_CNT = 2 WHERE ROLL_NUM = 'R1'",
                            "UPDATE MK_DAYMAKE SET RPM = 23, THIS_COUNT = NULL, CUT_CNT = 1 WHERE ROLL_NUM = 'R2'",
                            "UPDATE MK_DAYMAKE SET RPM = 24, THIS_COUNT = 1100, CUT_CNT = NULL WHERE ROLL_NUM = 'R3'"})
        ASSERT_TRUE(exec(sql)) << sql;
    using C = production::ProductionFactsConditions;
    // These are the columns that must be equal with and without the runs. MANAGER is empty in the
    // rows per lot and filled in those per worker.
    const QStringList totals = {"JOB_DATE", "MACH_CODE", "LOT_NO", "MANAGER", "ROLL_CNT", "WEIGHT", "BAD_TOT"};
    const QStringList columns = totals + QStringList{"RPM_SUM", "RPM_N", "CNT_SUM", "CNT_N", "CUT_CNT"};
    // date|machine|lot|worker|rolls|kg|inspections|rpm sum|rpm rolls|counter sum|counter rolls|cuts
    const QString a10 = "2026/12/10|0001|A||2|42|1.5|48|2|1200|1|3", a14 = "2026/12/14|0001|A||1|25|0.5|24|1|1100|1|0",
                  b14 = "2026/12/14|0001|B||1|18|0|0|0|0|0|0", c14 = "2026/12/14|0002|C||1|30|0|0|0|0|0|0",
                  d14 = "2026/12/14|0003|D||1|40|0|0|0|0|0|0", n12 = "2026/12/12|0002|||1|10|0|0|0|0|0|0";
    const struct {
        const char* what;
        std::function<void(C&)> set;
        QStringList expected;
    } cases[] = {
        {"the period per lot", [](C&) {}, {a10, n12, a14, b14, c14, d14}},
        {"one day", [](C& c) { c.from = "2026/12/14"; }, {a14, b14, c14, d14}},
        {"a lot", [](C& c) { c.lot = "A"; }, {a10, a14}},
        // a style's rolls, inspections and runs narrowed to its lines alike
        {"a PO", [](C& c) { c.poNo = "P1"; }, {a10, a14, b14, c14}},
        {"a customer", [](C& c) { c.customer = "0005"; }, {d14}},
        {"without the inspections", [](C& c) { c.inspections = false; c.lot = "A"; },
         {"2026/12/10|0001|A||2|42|0|48|2|1200|1|3", "2026/12/14|0001|A||1|25|0|24|1|1100|1|0"}},
        {"per worker",
         [](C& c) {
             c.perWorker = true;
             c.poNo = "P1";
         },
         {"2026/12/10|0001|A|W1|1|20|0|25|1|1200|1|2", "2026/12/10|0001|A|W2|1|22|1.5|23|1|0|0|1", "2026/12/14|0001|A|W1|1|25|0.5|24|1|1100|1|0",
          "2026/12/14|0001|B|W1|1|18|0|0|0|0|0|0", "2026/12/14|0002|C|W2|1|30|0|0|0|0|0|0"}},
    };
    for (const auto& k : cases) {
        C c = period();
        k.set(c);
        // Read before `runs` is switched on, with the same conditions, so the comparison below can
        // differ through that option alone.
        const QStringList without = facts(c, totals);
        c.runs = true;
        QStringList expected = k.expected;
        expected.sort();
        EXPECT_EQ(facts(c, columns), expected) << k.what;
        EXPECT_EQ(facts(c, totals), without) << k.what << ": the same lines and totals";
    }
    // the columns of every other caller stay as they are
    C c = period();
    const production::ProductionFactsStatement plain = production::fnProductionFactsSql(c);
    c.runs = true;
    const production::ProductionFactsStatement runs = production::fnProductionFactsSql(c);
    // The names come from the result set itself, so they are listed in the order the statement
    // returns them. Upper case evens out the databases.
    const auto names = [](const production::ProductionFactsStatement& s) {
        QStringList out;
        for (const db::ResultSet& rs : gobjConnHolder->Connection()->run(s.sql.toStdString(), s.params))
            for (int k = 0; k < rs.columnCount(); ++k) out << QString::fromStdString(rs.columnName(k)).toUpper();
        return out;
    };
    const QStringList added = {"RPM_SUM", "RPM_N", "CNT_SUM", "CNT_N", "CUT_CNT"};
    // The five columns must come last and in this order; a column put among the others would move
    // the positions that readers by index rely on.
    EXPECT_EQ(names(runs), names(plain) + added);
}

// Summed per combination up to a day, the figures are the mill's production of the order line,
// whatever day and however they are split (per lot or per worker).
TEST_F(ProductionFacts, ALinesKilogramsToADayAreTheProductionOfTheOrderLine)
{
    // The first day, a day on which nothing was knitted, the last day of the period and the day
    // after it. For combination 1 of P1 the sum grows from 42 to 85 kg on 2026/12/14 and to 104 on
    // 2026/12/15.
    for (const char* day : {"2026/12/10", "2026/12/13", "2026/12/14", "2026/12/15"}) {
        const QString d = day;
        // The production statement takes the same day three times, so the day is bound three
        // times.
        const QStringList made = run("SELECT COM_CODE, PO_NO, WS_SERL, NAME_NO, SUM(TO_DATE_KG) AS KG, SUM(BAD_KG) AS BAD FROM ("
                                         + production::fnMillProductionSql() + ") P GROUP BY COM_CODE, PO_NO, WS_SERL, NAME_NO",
                                     {d.toStdString(), d.toStdString(), d.toStdString()}, {"COM_CODE", "PO_NO", "WS_SERL", "NAME_NO", "KG", "BAD"});
        // Two empty lists would be equal and prove nothing.
        ASSERT_FALSE(made.isEmpty()) << day;
        for (bool perWorker : {false, true}) {
            // The period is open at its start, as the production is a total up to the day. Main
            // work alone is asked for: the 10 kg of the sample roll would otherwise add a row for
            // P9 from 2026/12/12 on.
            production::ProductionFactsConditions c = period("", day);
            c.workKind = "1";
            c.perWorker = perWorker;
            const production::ProductionFactsStatement s = production::fnProductionFactsSql(c);
            // The statement is used as a subquery with its own parameters unchanged. Grouping by
            // combination takes away the split by day, lot and worker, so both ways of splitting
            // must end in the same sums.
            EXPECT_EQ(run("SELECT COM_CODE, PO_NO, WS_SERL, NAME_NO, SUM(WEIGHT) AS KG, SUM(BAD_KG) AS BAD FROM (" + s.sql
                              + ") F GROUP BY COM_CODE, PO_NO, WS_SERL, NAME_NO",
                          s.params, {"COM_CODE", "PO_NO", "WS_SERL", "NAME_NO", "KG", "BAD"}),
                      made)
                << day << (perWorker ? " per worker" : " per lot");
        }
    }
}

} // namespace
} // namespace productiontest

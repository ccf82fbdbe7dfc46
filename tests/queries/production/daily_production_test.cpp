// The day's production procedures over the fixture's 2031/03/02: KNTQ0304_SCR's lines per
// condition and their figures, KNTQ0304_1's shifts, KNTQ0306's rows per customer and style with
// the style's day and the customer's month, per condition.
#include "queries/production/daily_production_fixture.h"

#include "queries/production/daily_production.h"

namespace {

using queriestest::DailyProduction;
using queriestest::procedureRows;
using queriestest::quoted;

// The slashed text form matches how the fixture writes ORDER_DATE and JOB_DATE, so it can be
// compared with them as it stands.
const QString kLinesDay = "2031/03/02";

// Fills the list up to `count` with null strings, which stand for open conditions, and leaves the
// quoting to quoted(), so a value such as 01'01 is passed in raw. A list longer than `count` is
// not cut: callers that hold 14 values shorten it with mid(0, 13) first.
QString callText(const char* procedure, QStringList values, int count)
{
    while (values.size() < count) values << QString();
    return QString::fromLatin1(procedure) + " " + quoted(values).join(", ");
}

// Value n (1-based) set, the others open, on the fixture's day.
QStringList at(int n, const QString& v)
{
    QStringList values = {kLinesDay};
    while (values.size() < 14) values << QString();
    // n is the procedure's parameter number, so at(2, "0102") writes index 1, the customer. It
    // must lie between 1 and 14, and n = 1 would overwrite the day.
    values[n - 1] = v;
    return values;
}

// The lines as machine code, shift and style.
QStringList lines(const QStringList& values)
{
    QStringList out;
    // Each row arrives as fields joined by '|'. Fields 0, 7 and 3 are put together without a
    // separator, so M01|1호|AAA|ST-1|...|주|... becomes "M01주ST-1".
    for (const QString& row : procedureRows(callText("EXEC KNTQ0304_SCR", values.mid(0, 13), 13), 15, {8, 9, 10, 11, 12, 13, 14}))
        out << row.section('|', 0, 0) + row.section('|', 7, 7) + row.section('|', 3, 3);
    return out;
}

// Conditions that divide the day are checked from both sides: main work gives four lines and
// samples the fifth. The sample line turns up under neither sales team and neither structure case.
TEST_F(DailyProduction, LinesPerCondition)
{
    // Whole lists are compared, so the order is checked too. M02 and M03 share the name 2호, so the
    // code decides between them, and then the shift.
    const QStringList all = {"M01주ST-1", "M01주ST-2", "M02야ST-2", "M03주샘플", "M03야ST-1"};
    const struct {
        const char* what;
        QStringList values;
        QStringList lines;
    } cases[] = {
        {"every condition open: by machine name and code, shift, serial; a line that made nothing too", {kLinesDay}, all},
        {"the next day's lines", {"2031/03/03"}, {"M01야샘플", "M03주ST-1"}},
        {"no day", {""}, {}},
        {"customer", at(2, "0102"), {"M01주ST-2", "M02야ST-2"}},
        {"department of the machine", at(3, "2"), {"M03주샘플", "M03야ST-1"}},
        {"fabric group of the worksheet", at(4, "TG2"), {"M01주ST-2", "M02야ST-2"}},
        {"main work", at(5, "1"), {"M01주ST-1", "M01주ST-2", "M02야ST-2", "M03야ST-1"}},
        {"samples", at(5, "2"), {"M03주샘플"}},
        {"PO", at(6, "P000000001"), {"M01주ST-1", "M03야ST-1"}},
        {"sales team of the style's person", at(7, "2021"), {"M01주ST-1", "M03야ST-1"}},
        {"sales team of the buyer team's person", at(7, "2022"), {"M01주ST-2", "M02야ST-2"}},
        {"buyer by the style chain", at(8, "B1"), {"M01주ST-1", "M01주ST-2", "M02야ST-2", "M03야ST-1"}},
        {"buyer team", at(9, "D2"), {"M01주ST-2", "M02야ST-2"}},
        {"night shift", at(10, "N"), {"M02야ST-2", "M03야ST-1"}},
        {"structure", at(11, "02"), {"M01주ST-2", "M02야ST-2"}},
        {"sub-structure", at(12, "001"), {"M01주ST-1", "M03야ST-1"}},
        {"yarn kind contained", at(13, "SP"), {"M01주ST-1", "M03야ST-1"}},
        {"a typed % is itself", at(13, "%"), {}},
        {"a quote reaches the procedure as typed", at(2, "01'01"), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(lines(c.values), c.lines) << c.what;
}

// The shortfall is the target less the kilograms made, cut off at 0. The first line lacks 60 -
// 41.25 = 18.75; M02 at night made 15.5 against a target of 10, so it lacks 0; the line that made
// nothing lacks its whole 40.
TEST_F(DailyProduction, LineFigures)
{
    const QStringList rows = procedureRows(callText("EXEC KNTQ0304_SCR", {kLinesDay}, 13), 15, {6, 8, 9, 10, 11, 12, 13, 14});
    // The cases below pick rows by index, and value() returns an empty string for an index out of
    // range, so a wrong row count has to stop the test here.
    ASSERT_EQ(rows.size(), 5);
    const struct {
        const char* what;
        int row;
        QString fields;
    } cases[] = {
        {"two lots summed, the shortfall what the target lacks",
         0, "M01|1호|AAA|ST-1|싱글 평직 CM30/SP|몸판|2640|주|2|20.5|1000|60|41.25|18.75|0.5"},
        {"the machine's second line", 1, "M01|1호|BBB|ST-2|양면 립 CT20|RIB|2640|주|1|21|1100|50|30|20|1"},
        {"more than the target: no shortfall below 0", 2, "M02|2호|BBB|ST-2|양면 립 CT20|RIB|1800|야|1|18|900|10|15.5|0|1.2"},
        {"a sample line: its request's fabric", 3, "M03|2호|AAA|샘플|샘플 원단||1800|주|1|19|950|8|8|0|0"},
        {"a line that made nothing", 4, "M03|2호|AAA|ST-1|싱글 평직 CM30/SP|몸판|2640|야|0|22|800|40|0|40|0"},
    };
    for (const auto& c : cases) EXPECT_EQ(rows.value(c.row), c.fields) << c.what;
}

TEST_F(DailyProduction, ShiftsPerCondition)
{
    const auto shifts = [](const QStringList& values) {
        return procedureRows(callText("EXEC KNTQ0304_1", values.mid(0, 13), 13), 10, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    };
    // Day: M01's two lines and M03's one count as 2 machines, while the averages divide by 3
    // lines: 60.5 / 3 = 20.17 and 3050 / 3 = 1016.67. The shortfall is summed line by line, which
    // the night shows: 0 for M02 plus 40 for M03 gives 40, where target less production of the
    // whole shift would be 50 - 15.5 = 34.5.
    const QString day = "주|2|20.17|1016.67|4150|118|4|79.25|38.75|1.5", night = "야|2|20|850|900|50|1|15.5|40|1.2";
    const struct {
        const char* what;
        QStringList values;
        QStringList rows;
    } cases[] = {
        {"both shifts, machines counted once, averages over the lines", {kLinesDay}, {day, night}},
        {"the conditions of the lines", at(3, "1"), {"주|1|20.75|1050|3200|110|3|71.25|38.75|1.5", "야|1|18|900|900|10|1|15.5|0|1.2"}},
        {"a shift", at(10, "D"), {day}},
        {"nothing", at(2, "9999"), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(shifts(c.values), c.rows) << c.what;
}

// The shift totals read no name of a line: their statement joins only the style and the worksheet,
// and those only for a condition that reads them (each join cost the day's every line a lookup).
TEST(DailyShiftTotals, JoinOnlyTheTablesTheirConditionsRead)
{
    // Matches are gathered in this order, so the expected lists have to follow it.
    const QStringList names = {"TSL15", "MK_JSTYLE", "MK_WORKSHEET", "MK_WS_PATTERN", "SMP_MAIN", "SMP_REQ"};
    const struct {
        const char* what;
        QStringList values;
        QStringList joined;
    } cases[] = {
        {"no condition", {kLinesDay}, {}},
        {"a customer and a department", at(3, "1"), {}},
        {"main work only", at(5, "1"), {"MK_JSTYLE"}},
        {"a team", at(4, "T1"), {"MK_WORKSHEET"}},
        {"a yarn kind", at(13, "C"), {"MK_WORKSHEET"}},
    };
    for (const auto& c : cases) {
        // The statement is built and read as text without running it, so this test needs neither
        // the fixture nor a database.
        const QString sql = queries::fnDailyShiftsQuery(c.values).sql;
        QStringList joined;
        // The space after the name in the search keeps a longer table name with the same beginning
        // from counting as a match.
        for (const QString& n : names)
            if (sql.contains("JOIN " + n + " ")) joined << n;
        EXPECT_EQ(joined, c.joined) << c.what;
    }
    // The counterpart: the line list shows names from all six tables, so it joins them even with
    // no condition set.
    const QString lines = queries::fnDailyLinesQuery({kLinesDay}).sql;
    for (const QString& n : names) EXPECT_TRUE(lines.contains("JOIN " + n + " ")) << "the lines show the names: " << n.toStdString();
}

TEST_F(DailyProduction, LogRowsPerCondition)
{
    const auto log = [](const QStringList& values) {
        QStringList v = values;
        // the number boxes as the screen sends them: unquoted
        while (v.size() < 14) v << QString();
        // Every value is quoted first, then needles (index 3) and inch (index 13) are put back
        // bare. An empty one becomes 0, which leaves that condition open.
        QStringList q = quoted(v);
        q[3] = v[3].isEmpty() ? "0" : v[3];
        q[13] = v[13].isEmpty() ? "0" : v[13];
        return procedureRows("EXEC KNTQ0306 " + q.join(", "), 13, {7, 8, 9, 10});
    };
    // The month figure belongs to the customer, not the style: 0101 made 41.25 of ST-1 and 8 of
    // the sample, so both rows carry 49.25. M03's night line of ST-1 made nothing, so 2호 is
    // missing from the machines here.
    const QString st1 = "AAA|AAA|ST-1|싱글 평직 CM30/SP|몸판|싱글|1호|2|41.25|41.25|49.25|0101|P000000001";
    const QString smp = "AAA|AAA|샘플|샘플 원단|||2호|1|8|8|49.25|0101|P000000003";
    // ST-2 ran on M01 (30 kg) and M02 (15.5 kg), one cut each: 2 cuts and 45.5 kg.
    const QString st2 = "BBB|BBB|ST-2|양면 립 CT20|RIB|양면|1호,2호|2|45.5|45.5|45.5|0102|P000000002";
    QStringList day = {kLinesDay};
    const auto with = [&](int n, const QString& v) {
        QStringList values = {kLinesDay};
        while (values.size() < 14) values << QString();
        values[n - 1] = v;
        return values;
    };
    // The month runs up to the day asked for and obeys the same conditions as the rows. On
    // 2031/03/03 customer 0101 has 49.25 + 18 + 5 = 72.25; with main work alone on 2031/03/02 the
    // sample's 8 drops out and 41.25 is left.
    const struct {
        const char* what;
        QStringList values;
        QStringList rows;
    } cases[] = {
        {"by customer and style, the machines that ran joined", day, {st1, smp, st2}},
        {"the month to the day: the earlier day counts, the line that made nothing none",
         {"2031/03/03"},
         {"AAA|AAA|ST-1|싱글 평직 CM30/SP|몸판|싱글|2호|1|18|18|72.25|0101|P000000001",
          "AAA|AAA|샘플|샘플 원단|||1호|1|5|5|72.25|0101|P000000003"}},
        {"main work; the month of the same conditions", with(2, "1"),
         {"AAA|AAA|ST-1|싱글 평직 CM30/SP|몸판|싱글|1호|2|41.25|41.25|41.25|0101|P000000001", st2}},
        {"samples", with(2, "2"), {"AAA|AAA|샘플|샘플 원단|||2호|1|8|8|8|0101|P000000003"}},
        {"fabric group", with(3, "TG2"), {st2}},
        {"needles", with(4, "1800"), {"AAA|AAA|샘플|샘플 원단|||2호|1|8|8|8|0101|P000000003",
                                      "BBB|BBB|ST-2|양면 립 CT20|RIB|양면|2호|1|15.5|15.5|15.5|0102|P000000002"}},
        {"customer", with(5, "0102"), {st2}},
        {"PO", with(6, "P000000003"), {"AAA|AAA|샘플|샘플 원단|||2호|1|8|8|8|0101|P000000003"}},
        {"sales team", with(7, "2022"), {st2}},
        {"buyer", with(8, "B1"), {"AAA|AAA|ST-1|싱글 평직 CM30/SP|몸판|싱글|1호|2|41.25|41.25|41.25|0101|P000000001", st2}},
        {"buyer team", with(9, "D1"), {"AAA|AAA|ST-1|싱글 평직 CM30/SP|몸판|싱글|1호|2|41.25|41.25|41.25|0101|P000000001"}},
        {"structure", with(10, "02"), {st2}},
        {"sub-structure", with(11, "002"), {st2}},
        {"yarn kind contained", with(12, "CT"), {st2}},
        {"combination contained in its name", with(13, "I"), {st2}},
        {"a typed % in the combination is itself", with(13, "%"), {}},
        {"machine inch", with(14, "30"), {"AAA|AAA|ST-1|싱글 평직 CM30/SP|몸판|싱글|1호|2|41.25|41.25|41.25|0101|P000000001",
                                          "BBB|BBB|ST-2|양면 립 CT20|RIB|양면|1호|1|30|30|30|0102|P000000002"}},
        {"a quote reaches the procedure as typed", with(5, "01'01"), {}},
        {"no day", {""}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(log(c.values), c.rows) << c.what;
}

} // namespace

// The procedure KNTQ0305 over the rolls of two March days: its rows per condition (each of the
// sixteen), the work-order caption of a worksheet's line and of a sample's, the worker and the
// corrector with their times, machines of one name kept apart, and values that hold a quote or
// a wildcard.
#include "queries/production/production_detail.h"
#include "queries/production/production_detail_fixture.h"

namespace {

using queriestest::ProductionRolls;

// The statement as the screen sends it: the sixteen values quoted, an empty one open.
QString exec0305(QStringList values)
{
    while (values.size() < 16) values << QString();
    // The list is taken by value, so the padding never reaches the caller's table. Two dates alone
    // become sixteen arguments, the last fourteen of them empty.
    return "EXEC KNTQ0305 " + queriestest::quoted(values).join(", ");
}

// The roll numbers of the rows, in their order.
QStringList rolls0305(const QStringList& values)
{
    QStringList out;
    // Section 3 counts from zero: in "1호|caption|2031/03/02|R1|LA-1|..." it is R1. Positions 5 to
    // 9 are the row's five figures, 20.5, 1000, 3, 20.25 and 0.5 for that roll, out of 14 fields.
    for (const QString& row : queriestest::procedureRows(exec0305(values), 14, {5, 6, 7, 8, 9})) out << row.section('|', 3, 3);
    return out;
}

TEST_F(ProductionRolls, ProcedureRowsPerCondition)
{
    const QString f = "2031/03/01", t = "2031/03/31";
    // Machine comes before day in this order, so R5 of 03/03 on 1호 stands ahead of R3 of 03/02 on
    // 2호.
    const QStringList all = {"R1", "R2", "R5", "R3", "R4"};
    // value n (1-based) set, the others open
    const auto at = [&](int n, const QString& v) {
        // Each single condition is tried within the whole month. The list must be padded before
        // the assignment below, since at(13, "LA") writes index 12 of a list that starts with two
        // entries.
        QStringList values = {f, t};
        while (values.size() < 16) values << QString();
        values[n - 1] = v;
        return values;
    };
    // The lists are compared whole, so a missing, extra or misplaced roll fails its case. R5 is
    // the sample's roll: it answers to the machine's department and to shift N, but to none of the
    // values tried for conditions 8 to 16.
    const struct {
        const char* what;
        QStringList values;
        QStringList rolls;
    } cases[] = {
        {"every condition open: by machine name, a machine's rolls together, then day, shift", {f, t}, all},
        {"one day", {"2031/03/03", "2031/03/03"}, {"R5", "R4"}},
        {"an open end takes every later day", {"2031/03/03", ""}, {"R5", "R4"}},
        {"customer: not the other one of the same name", at(3, "0102"), {"R3"}},
        {"machine: not the other one of the same name", at(4, "M03"), {"R4"}},
        {"shift D", at(5, "D"), {"R1", "R2", "R4"}},
        {"shift N", at(5, "N"), {"R5", "R3"}},
        {"department of the machine", at(6, "1"), {"R1", "R2", "R5", "R3"}},
        {"department 2", at(6, "2"), {"R4"}},
        {"main work: styles other than the sample's", at(7, "1"), {"R1", "R2", "R3", "R4"}},
        {"samples", at(7, "2"), {"R5"}},
        {"fabric group of the worksheet", at(8, "TG2"), {"R3"}},
        {"PO", at(9, "P000000001"), {"R1", "R2", "R4"}},
        {"sales team of the style's person", at(10, "2021"), {"R1", "R2", "R4"}},
        {"sales team of the buyer team's person", at(10, "2022"), {"R3"}},
        {"buyer of the style", at(11, "B1"), {"R1", "R2", "R3", "R4"}},
        {"buyer team of the style", at(12, "D2"), {"R3"}},
        {"lot from its beginning", at(13, "LA"), {"R1", "R2", "R4"}},
        {"lot in full", at(13, "LA-1"), {"R1"}},
        {"a lot's middle is no beginning", at(13, "A-"), {}},
        {"a typed % is itself", at(13, "%"), {}},
        {"structure", at(14, "02"), {"R3"}},
        {"sub-structure", at(15, "001"), {"R1", "R2", "R4"}},
        {"yarn kind contained in the worksheet's", at(16, "SP"), {"R1", "R2", "R4"}},
        {"yarn kind in full", at(16, "CT20"), {"R3"}},
        {"a typed % in the yarn kind is itself", at(16, "%"), {}},
        {"a yarn kind the worksheets do not hold", at(16, "SP40"), {}},
        {"a quote reaches the procedure as typed", at(3, "01'01"), {}},
        {"nothing in the range", {"2031/04/01", "2031/04/30"}, {}},
    };
    // The check is not fatal, so one wrong condition does not hide the others; the text names the
    // case that failed.
    for (const auto& c : cases) EXPECT_EQ(rolls0305(c.values), c.rolls) << c.what;
}

TEST_F(ProductionRolls, ProcedureFieldsOfARoll)
{
    const QStringList rows = queriestest::procedureRows(exec0305({"2031/03/01", "2031/03/31"}), 14, {5, 6, 7, 8, 9});
    // The cases index rows up to 3, so a short result has to stop the test here.
    ASSERT_EQ(rows.size(), 5);
    const struct {
        const char* what;
        // A zero-based place in the order R1, R2, R5, R3, R4: 0 is R1, 2 is R5 and 3 is R3.
        int row;
        // A worksheet's caption ends in the combination's number and name, as in "1)몸판"; the
        // sample's has neither. A roll never corrected keeps its two last fields empty, hence the
        // closing "||".
        QString fields;
    } cases[] = {
        {"a worksheet's line, entered and never corrected", 0,
         "1호|AAAㆍ[ST-1]ㆍ싱글 평직 - 1)몸판|2031/03/02|R1|LA-1|20.5|1000|3|20.25|0.5|박작업|2031/03/02 08:15||"},
        {"a sample's line: the sample's number and the request's fabric", 2,
         "1호|AAAㆍ[샘플SMP-A]ㆍ샘플 원단|2031/03/03|R5|LS|22|800|1|5|0|박작업|2031/03/03 23:59||"},
        {"a corrected roll: the corrector's name and time", 3,
         "2호|AAAㆍ[ST-2]ㆍ양면 립 - 1)RIB|2031/03/02|R3|LB|18|900|2|15.5|1.2|박작업|2031/03/02 21:05|최수정|2031/03/02 22:40"},
    };
    for (const auto& c : cases) EXPECT_EQ(rows[c.row], c.fields) << c.what;
}

// Needs no database, so it stands outside the fixture. Dashes turn into slashes and everything
// after the minutes is cut, not rounded: 08:15:30 gives 08:15. A date without a time gains none,
// and an empty stamp stays empty.
TEST(StampMinutes, StoredTimesAsShown)
{
    const struct {
        QString stored, shown;
    } cases[] = {
        {"2031-03-02 08:15:30.000", "2031/03/02 08:15"},
        {"2031-03-02 08:15:30", "2031/03/02 08:15"},
        {"", ""},
        {"2031-03-02", "2031/03/02"},
    };
    for (const auto& c : cases) EXPECT_EQ(queries::fnStampMinutes(c.stored), c.shown) << c.stored.toStdString();
}

} // namespace

// The sixteen conditions of the statements: read after a procedure's leading values, and one
// filter over the rows of a style's yarn (the yarn named) and of its combinations (no yarn).
#include "reports/inout/statement_fixture.h"

#include <map>

#include "reports/inout/statement_conditions.h"

namespace {

using namespace statementtest;

// The offset 2 skips the two leading values, so the third value is condition 1. Each condition
// goes in with a blank on either side, as " v1 ", and is expected as "v1", so the reader has to
// trim. Numbering the values makes a swapped pair of fields show up by position.
TEST(StatementConditionsRead, SixteenValuesAfterTheLeadingOnes)
{
    std::vector<std::string> values = {"2031/03/14", "1"};
    for (int i = 1; i <= 16; ++i) values.push_back(" v" + std::to_string(i) + " ");
    const reports::StatementConditions c = reports::fnStatementConditions(values, 2);
    // The fields stand in position order, scope at 1 to colour at 16. The position maps of the
    // filter tests below depend on the same numbers: {{13, "CM"}} sets yarnKind.
    const std::vector<std::string> got = {c.scope, c.workKind, c.customer, c.poNo,  c.progress, c.salesTeam, c.buyer,    c.buyerDivision,
                                          c.dept,  c.part,     c.team,     c.yarnGrade, c.yarnKind, c.mixRatio, c.count, c.colour};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(got[std::size_t(i)], "v" + std::to_string(i + 1)) << "condition " << i + 1;
    // a short list leaves the rest open
    const reports::StatementConditions shortList = reports::fnStatementConditions({"2031/03/01", "2031/03/31", "", "1"}, 2);
    // Past the offset the list holds only "" and "1", which fall to scope and workKind. Position
    // 16 lies beyond its end and has to come out empty rather than fail.
    EXPECT_EQ(shortList.workKind, "1");
    EXPECT_EQ(shortList.colour, "");
}

// Runs the generated filter on the database instead of comparing SQL text, so a case depends on
// which rows come back and not on how the condition is worded.
class StatementConditionsFilter : public StatementData {
protected:
    // The rows that pass, by the conditions given at their positions (1 to 16).
    QStringList yarnRows(const std::map<int, std::string>& given)
    {
        // With the row's yarn column among the keys, a yarn condition is tested on that yarn:
        // grade 2 keeps P1|Y2 and drops P1|Y1.
        return passing(given, QStringLiteral("SELECT R.PO_NO, R.YARN_CODE FROM MK_SYARN R"),
                       {QStringLiteral("R.COM_CODE"), QStringLiteral("R.PO_NO"), {}, {}, QStringLiteral("R.YARN_CODE"), {}},
                       QStringLiteral(" ORDER BY R.PO_NO, R.YARN_CODE"));
    }
    QStringList comboRows(const std::map<int, std::string>& given)
    {
        // Without a yarn column, a yarn condition is met through the yarns of the row's style:
        // grade 2 keeps P1 because Y2 is one of its two yarns.
        return passing(given, QStringLiteral("SELECT R.PO_NO FROM MK_WS_STYLE_SUB R"),
                       {QStringLiteral("R.COM_CODE"), QStringLiteral("R.PO_NO"), QStringLiteral("R.WS_SERL"), QStringLiteral("R.NAME_NO"), {}, {}},
                       QStringLiteral(" ORDER BY R.PO_NO"));
    }

private:
    QStringList passing(const std::map<int, std::string>& given, const QString& select, const reports::StatementRowKeys& keys,
                        const QString& order)
    {
        std::vector<std::string> values(16);
        // Positions count from 1 and the vector from 0. A position must lie within 1 to 16, since
        // the index is not checked.
        for (const auto& [position, value] : given) values[std::size_t(position - 1)] = value;
        const reports::StatementConditions c = reports::fnStatementConditions(values, 0);
        // The day decides the progress condition: P2's round was done on 03/05, so on 03/14 it
        // counts as no longer open, while P1 and P3 still do.
        const data::SqlFilter f = reports::fnStatementFilter(c, keys, "2031/03/14");
        // The joins and the filter get the same keys, so both refer to the row R. "WHERE 1 = 1"
        // keeps the statement valid when no condition is given and f.sql adds nothing. The values
        // travel apart from the text in f.params.
        return boundRows(select + reports::fnStatementJoins(keys) + QStringLiteral(" WHERE 1 = 1") + f.sql + order, f.params);
    }
};

TEST_F(StatementConditionsFilter, EachConditionNarrowsAsTheStatementsRead)
{
    struct Case {
        const char* what;
        std::map<int, std::string> given;
        QStringList yarns;  // style|yarn rows
        QStringList combos; // the styles' combinations
    };
    const QStringList all = {"P1|Y1", "P1|Y2", "P2|Y1", "P3|Y2"};
    const QStringList allStyles = {"P1", "P2", "P3"};
    // Each case gives its yarn rows first, then its combinations. The last one shows why both are
    // needed: P1 uses Y1 (CM, count 30) and Y2 (PE, count 50), so CM with count 50 is found on the
    // style but on no single yarn, and both lists stay empty.
    const Case cases[] = {
        {"nothing given", {}, all, allStyles},
        {"scope: the mill's knitting", {{1, "1"}}, {"P1|Y1", "P1|Y2", "P2|Y1"}, {"P1", "P2"}},
        {"scope: the knitters'", {{1, "2"}}, {"P3|Y2"}, {"P3"}},
        {"scope 3 is all", {{1, "3"}}, all, allStyles},
        {"work kind: samples", {{2, "2"}}, {}, {}},
        {"work kind: main work", {{2, "1"}}, all, allStyles},
        {"customer, trimmed", {{3, " 0005 "}}, {"P3|Y2"}, {"P3"}},
        {"style", {{4, "P1"}}, {"P1|Y1", "P1|Y2"}, {"P1"}},
        {"progress: open on the day", {{5, "1"}}, {"P1|Y1", "P1|Y2", "P3|Y2"}, {"P1", "P3"}},
        {"progress: none open", {{5, "2"}}, {"P2|Y1"}, {"P2"}},
        {"progress 3 is all", {{5, "3"}}, all, allStyles},
        {"sales team by the style's sales person", {{6, "2022"}}, {"P2|Y1", "P3|Y2"}, {"P2", "P3"}},
        {"buyer", {{7, "B1"}}, {"P1|Y1", "P1|Y2", "P3|Y2"}, {"P1", "P3"}},
        {"buyer division", {{8, "002"}}, {"P2|Y1"}, {"P2"}},
        {"a buyer with a quote is a value, not text", {{7, "B1' OR '1' = '1"}}, {}, {}},
        {"headquarters", {{9, "007"}}, {"P1|Y1", "P1|Y2", "P2|Y1"}, {"P1", "P2"}},
        {"the all entry's 999", {{9, "999"}, {10, "999"}, {11, "999"}}, all, allStyles},
        {"a division without its headquarters", {{10, "005"}}, {"P2|Y1"}, {"P2"}},
        {"a team", {{10, "004"}, {11, "012"}}, {"P1|Y1", "P1|Y2"}, {"P1"}},
        {"yarn grade: a fabric row by its style's yarns", {{12, "2"}}, {"P1|Y2", "P3|Y2"}, {"P1", "P3"}},
        {"yarn kind", {{13, "CM"}}, {"P1|Y1", "P2|Y1"}, {"P1", "P2"}},
        {"mix ratio", {{14, "100"}}, {"P1|Y1", "P2|Y1"}, {"P1", "P2"}},
        {"count", {{15, "50"}}, {"P1|Y2", "P3|Y2"}, {"P1", "P3"}},
        {"colour of one customer", {{3, "0002"}, {16, "BLACK"}}, {"P1|Y2"}, {"P1"}},
        {"two yarn conditions hold on one yarn", {{13, "CM"}, {15, "50"}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(yarnRows(c.given), c.yarns);
        EXPECT_EQ(comboRows(c.given), c.combos);
    }
}

} // namespace

namespace {

// The statements send no headquarters code: a division code matches under every headquarters of
// the customer that has one of that code.
TEST_F(StatementConditionsFilter, ADivisionMatchesUnderEveryHeadquarters)
{
    // P4 sits under a second headquarters, 008, whose division has the same code 004 as P1's
    // division under 007.
    ASSERT_TRUE(execEach({
        "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0002', '008', '우븐본부')",
        "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0002', '008', '004', '수출사업부')",
        "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, DEPT_CODE, PART_CODE, TEAM_CODE) VALUES ('0002', 'P4', 'ST-4', '008', '004', '')",
        "INSERT INTO MK_SYARN (PO_NO, COM_CODE, YARN_CODE) VALUES ('P4', '0002', 'Y2')",
    }));
    // Code 004 alone reaches P1 under 007 and P4 under 008; adding headquarters 008 leaves just
    // P4.
    EXPECT_EQ(yarnRows({{10, "004"}}), QStringList({"P1|Y1", "P1|Y2", "P4|Y2"}));
    EXPECT_EQ(yarnRows({{9, "008"}, {10, "004"}}), QStringList({"P4|Y2"})) << "with its headquarters, one";
}

} // namespace

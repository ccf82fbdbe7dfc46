// The formula language as report files use it: operators, conditions, text, date and number
// functions, aggregates per group level and running totals; parameters with several values.
#include <gtest/gtest.h>

#include "report/report.h"
#include "report/report_format.h"
#include "report_fixture.h"

using namespace report;

namespace {

// Fields A = "가나다라마", N = 4, E = "", D = "2024/02/28"; nothing else.
class FieldsResolver : public ReferenceResolver {
public:
    // N is the one value handed over as a number; the rest are texts. That makes the cases below
    // exercise conversion, such as the empty E counting as 0 in a product.
    FormulaValue value(const Reference& ref) const override
    {
        if (ref.kind == Reference::Kind::Field && ref.name == "A") return QStringLiteral("가나다라마");
        if (ref.kind == Reference::Kind::Field && ref.name == "N") return 4.0;
        if (ref.kind == Reference::Kind::Field && ref.name == "E") return QString();
        if (ref.kind == Reference::Kind::Field && ref.name == "D") return QStringLiteral("2024/02/28");
        // Throwing on anything else turns a mistyped reference in a case into a failure, where an
        // empty value might pass unnoticed.
        throw ReportError("no value for " + ref.name);
    }
};

QString evalOnFields(const QString& text)
{
    // Results are compared as printed text, so the cases also fix how numbers appear: 10 / 4 - 1
    // must read 1.5, and a whole result carries no decimals.
    return valueText(Formula::parse(text).evaluate(FieldsResolver()));
}

TEST(FormulaLanguage, Evaluates)
{
    // Addition binds tighter than &, so 'x' & 1 + 2 gives x3. In the long condition, "not" covers
    // the whole comparison: not 4 > 3 is 0, 4 = 4 and 1 is 1, and 0 or 1 is 1. Two texts compare
    // as texts, so '10' stands before '9', while a number against '4' compares as numbers. Adding
    // a month to January 31 stops at the last day of February, the 29th in 2024.
    const QList<std::pair<QString, QString>> cases = {
        // arithmetic and precedence
        {"1 + 2 * 3", "7"},
        {"(1 + 2) * 3", "9"},
        {"10 / 4 - 1", "1.5"},
        {"-{N} + 1", "-3"},
        {"'x' & 1 + 2", "x3"},
        {"{E} * 3", "0"},
        {"'2.5' * 2", "5"},
        // comparisons give 1 or 0; numbers compare as numbers, texts as texts
        {"{N} > 3", "1"},
        {"{N} = '4'", "1"},
        {"10 < 9", "0"},
        {"'10' < '9'", "1"},
        {"'abc' <> 'abd'", "1"},
        {"{E} = ''", "1"},
        {"not {N} > 3 or {N} = 4 and 1", "1"},
        // conditions
        {"if {N} > 3 then 'big' else 'small'", "big"},
        {"if {E} then 'set' else 'empty'", "empty"},
        {"if 0 then 'x'", ""},
        {"'[' & if {N} = 4 then 'four' else 'other'", "[four"},
        {"if {N} > 5 then 'a' else if {N} > 3 then 'b' else 'c'", "b"},
        // text functions
        {"left({A}, 2)", "가나"},
        {"right({A}, 2)", "라마"},
        {"mid({A}, 2, 2)", "나다"},
        {"mid({A}, 4)", "라마"},
        {"trim('  a b  ')", "a b"},
        {"length({A})", "5"},
        {"upper('ab') & lower('CD')", "ABcd"},
        {"replace('a-b-c', '-', ' / ')", "a / b / c"},
        {"format(1234.5, '#,##0.00')", "1,234.50"},
        {"format({E}, '#,##0')", ""},
        {"tonumber(' 12 ') + 1", "13"},
        {"round(2.345, 2) & ' ' & round(2.5) & ' ' & abs(-3)", "2.35 3 3"},
        // dates
        {"date('20240105')", "2024/01/05"},
        {"date('2024-01-05 10:00:00')", "2024/01/05"},
        {"year({D}) & '-' & month({D}) & '-' & day({D})", "2024-2-28"},
        {"adddays({D}, 2)", "2024/03/01"},
        {"addmonths('2024/01/31', 1)", "2024/02/29"},
        {"daysbetween('2024/02/28', '2024/03/01')", "2"},
        {"weekday('2024/05/06')", "1"},
        {"formatdate({D}, 'yyyy년 M월 d일')", "2024년 2월 28일"},
        {"formatdate({E}, 'yyyy')", ""},
        {"TRUE + False", "1"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(evalOnFields(text), expected);
    }
}

TEST(FormulaLanguage, FaultsNameTheirPlace)
{
    // Places count characters from 1 and point at the offending token: in "if {N} 'x'" the text
    // found where "then" belongs starts at character 8.
    const QList<std::pair<QString, QString>> parseFaults = {
        {"left({A})", "left takes 2 values, not 1 at character 1"},
        {"mid({A}, 1, 2, 3)", "mid takes 2 to 3 values, not 4 at character 1"},
        {"lenght({A})", "unknown function \"lenght\" at character 1"},
        {"if {N} 'x'", "\"if\" without \"then\" at character 8"},
        {"sum(sum({N}))", "an aggregate inside an aggregate at character 5"},
        {"sum({N}, 'x')", "is a level number or a group field in braces at character 10"},
        {"{?1.middle}", "first, last, all, count or a number"},
        {"{?1.0}", "first, last, all, count or a number"},
        {"1 ! 2", "unexpected \"!\" at character 3"},
    };
    report_fixture::expectParseFaults(parseFaults);
    // An operator's fault points at the operator, so the division is at 9, and a function's fault
    // points at its name, so left is at 7 even though its second value is wrong. The resolver
    // offers fields but no rows, hence the fault for sum.
    const QList<std::pair<QString, QString>> evaluationFaults = {
        {"1 + {N} / ({N} - 4)", "division by zero at character 9"},
        {"{A} * 2", "\"*\" needs numbers, not \"가나다라마\" at character 5"},
        {"'x' & left({A}, 'two')", "left: value 2 must be a number, not \"two\" at character 7"},
        {"year({A})", "year: value 1 must be a date, not \"가나다라마\" at character 1"},
        {"format(1, 'abc')", "has no digit (0 or #) at character 1"},
        {"sum({N})", "no rows to aggregate here at character 1"},
    };
    for (const auto& [text, message] : evaluationFaults) {
        SCOPED_TRACE(text.toStdString());
        try {
            evalOnFields(text);
            ADD_FAILURE() << "evaluated";
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.message().contains(message)) << e.what();
        }
    }
}

std::shared_ptr<Report> reportFromBody(const QString& text)
{
    return std::make_shared<Report>(parseReport("knt-report 2\n" + text + "\nend report\n"));
}

class ReportLanguage : public ::testing::Test {
protected:
    void SetUp() override { db_ = report_fixture::openDatabase(); }
    std::shared_ptr<db::Connection> db_;
};

TEST_F(ReportLanguage, ParametersWithSeveralValues)
{
    // The parameter is addressed both by name and by number. The query uses the same references as
    // the formula, so one set of values shows both how they print and how they enter SQL.
    auto r = reportFromBody("parameter 1 CODES\nparameter 2 LEVEL default \"0\"\n"
                            "formula F \"{?CODES.first} & '|' & {?1} & '|' & {?1.all} & '|' & {?1.count} & '|' & {?1.2} & '|' & {?2.count} & '|' & {?2.all}\"\n"
                            "source\n  SELECT CUST_CODE, COUNT(*) AS N FROM SAMPLE_SHIPMENT WHERE CUST_CODE IN ({?CODES.all})\n"
                            "   AND {?LEVEL.count} = 0 GROUP BY CUST_CODE ORDER BY CUST_CODE\nend source\n"
                            "section detail height 5\n  field 0 0 50 5 \"{CUST_CODE}\"\nend section");
    for (const QString v : {"C001", "C'003", "C003"}) r->addParameterValue(1, v);
    // A plain {?1} reads the last value given, C003, while .first reads C001 and .2 the second.
    // LEVEL was given nothing, so its count is 0 although .all still yields its default.
    EXPECT_EQ(valueText(r->evaluateFormula("F", PrintContext{})), "C001|C003|C001, C'003, C003|3|C'003|0|0");
    // In the query each value becomes its own quoted literal with apostrophes doubled, and a count
    // goes in as a bare number. The block loses its common two spaces, so the AND line keeps one
    // of its three.
    EXPECT_EQ(r->sourceText(), "SELECT CUST_CODE, COUNT(*) AS N FROM SAMPLE_SHIPMENT WHERE CUST_CODE IN ('C001', 'C''003', 'C003')\n"
                               " AND 0 = 0 GROUP BY CUST_CODE ORDER BY CUST_CODE");
    r->refresh(db_);
    // Stops the test on a wrong count, because the next line reads the second row.
    ASSERT_EQ(r->data().rows.size(), 2u) << "the quoted value matches nothing and breaks nothing";
    EXPECT_EQ(r->data().rows[1][1], db::Value(std::int64_t{10}));

    // A position given "0" and then "" (a cleared level, as the report panels send it).
    auto levels = reportFromBody("parameter 1 L\nformula F \"if {?L.count} > 1 and {?L} = '' then 'all levels' else 'level ' & {?L.first}\"\n"
                                 "source\n  SELECT 1 AS A\nend source\nsection detail height 5\nend section");
    levels->addParameterValue(1, "3");
    EXPECT_EQ(valueText(levels->evaluateFormula("F", PrintContext{})), "level 3");
    // Values are added, not replaced: after these two calls the position holds "3", "0" and "".
    // The count is 3 and the last value is empty, which meets both parts of the condition.
    levels->addParameterValue(1, "0");
    levels->addParameterValue(1, "");
    EXPECT_EQ(valueText(levels->evaluateFormula("F", PrintContext{})), "all levels");
}

TEST_F(ReportLanguage, AggregatesPerLevelAndRunningTotals)
{
    // The session uses the same connection the report is refreshed with, so the table created here
    // is there for its query.
    db::DbSession s(db_);
    report_fixture::exec(s, "CREATE TABLE AG (K1 VARCHAR(2), K2 VARCHAR(2), Q DECIMAL(8,2), T VARCHAR(4))");
    // The quantities are powers of two, so a sum tells which rows went into it: 7 is the first
    // three and 24 the two of B. The NULL and the empty text in T, and the NULL quantity that is
    // all C has, cover missing values.
    report_fixture::exec(s, "INSERT INTO AG VALUES ('A','x',1,'a'), ('A','x',2,NULL), ('A','y',4,'c'), ('B','y',8,'d'), ('B','z',16,''), ('C','z',NULL,'f')");
    auto r = reportFromBody("group K1\ngroup K2\nsource\n  SELECT K1, K2, Q, T FROM AG ORDER BY K1, K2, Q\nend source\n"
                            "section detail height 5\nend section");
    // Aggregates are taken over the fetched rows, so the refresh comes before any evaluation.
    r->refresh(db_);
    struct Case {
        // Counted from 0, whereas {#ROW} prints from 1: row 3 shows 4.
        int row;
        // The scope of an aggregate that names none: 0 is the whole report, 1 the current K1
        // group, 2 the current K2 group. A level or group field given as second value overrides
        // it.
        int level; // of the section
        const char* formula;
        const char* expected;
    };
    // Missing values are skipped: runningcount({T}) at row 4 passes a, NULL, c, d and an empty
    // text and gives 3. Where a group has no quantity at all, as at row 5, avg, min and max are
    // empty, leaving just the two bars. runningsum({Q}, 1) restarts with each customer group K1,
    // so row 3, the first of B, gives 8 and not 15.
    const QList<Case> cases = {
        {0, 0, "sum({Q})", "31"},
        {0, 1, "sum({Q})", "7"},
        {3, 1, "sum({Q})", "24"},
        {1, 2, "sum({Q})", "3"},
        {1, 2, "sum({Q}, 1) & '/' & sum({Q}, {K1}) & '/' & sum({Q}, 0)", "7/7/31"},
        {4, 0, "sum({Q}, {K2})", "16"},
        {0, 1, "count({T})", "2"},
        {0, 0, "count({T})", "4"},
        {0, 1, "avg({Q})", "2.33333333333333"},
        {5, 1, "avg({Q}) & '|' & min({Q}) & '|' & max({Q})", "||"},
        {0, 0, "min({Q}) & '|' & max({Q})", "1|16"},
        {3, 0, "runningsum({Q})", "15"},
        {3, 0, "runningsum({Q}, 1)", "8"},
        {4, 0, "runningcount({K1}, {K1}) & '/' & runningcount({T})", "2/3"},
        {2, 0, "sum({Q} * 2, 1) - sum({Q}, 1)", "7"},
        {3, 0, "{#ROW}", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        PrintContext at{c.row, 1, 1, 0, c.level};
        EXPECT_EQ(valueText(r->evaluate(c.formula, at)), c.expected);
    }
}

} // namespace

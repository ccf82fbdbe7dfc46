// The formula language: text constants that carry any value unchanged, evaluation, templates,
// and number formats.
#include <gtest/gtest.h>

#include "report/formula.h"
#include "report/number_format.h"
#include "report/report_definition.h"
#include "report_fixture.h"

using namespace report;

namespace {

// Fields A = "가" and N = 4, parameter 1 = "p1", formula G = "g", PAGE = 3; nothing else.
class FixedResolver : public ReferenceResolver {
public:
    // Kind and name must both match exactly, so {G} and {@G} are different references. Anything
    // not listed throws instead of giving an empty text, so a formula that asks for something
    // unexpected cannot pass unnoticed.
    FormulaValue value(const Reference& ref) const override
    {
        using K = Reference::Kind;
        if (ref.kind == K::Field && ref.name == "A") return QStringLiteral("가");
        // A number, not a text, so that + can add to it: {N} + 0.5 gives 4.5.
        if (ref.kind == K::Field && ref.name == "N") return 4.0;
        if (ref.kind == K::Parameter && ref.name == "1") return QStringLiteral("p1");
        if (ref.kind == K::Formula && ref.name == "G") return QStringLiteral("g");
        // The comparison is case-sensitive, so {#page} in the cases below finds its value only
        // because parsing turns the name into upper case.
        if (ref.kind == K::Special && ref.name == "PAGE") return 3.0;
        throw ReportError("no value for " + ref.name);
    }
};

// Parsing and evaluation both happen in this one call, so an expected ReportError may come from
// either step.
QString eval(const QString& text)
{
    return valueText(Formula::parse(text).evaluate(FixedResolver()));
}

TEST(Formula, TextConstantsCarryAnyValue)
{
    // Besides plain text, these are values that would end the constant early, break it over lines
    // or read as references if they were not carried as text.
    const QStringList values = {"",
                                "plain",
                                "O'Brien",
                                "''",
                                "'",
                                "two\nlines\r\nand a tab\t",
                                "(주)한빛섬유 \"대표\"",
                                "{@G} & {?1} stay text",
                                "back\\slash",
                                "베트남 동나이 가먼트 Co., Ltd."};
    for (const QString& value : values) {
        SCOPED_TRACE(value.toStdString());
        const QString constant = textConstant(value);
        EXPECT_TRUE(constant.startsWith('\'') && constant.endsWith('\''));
        const Formula f = Formula::parse(constant);
        // The value with {@G} and {?1} would list two references here if braces counted inside a
        // constant.
        EXPECT_TRUE(f.references().isEmpty());
        EXPECT_EQ(valueText(f.evaluate(FixedResolver())), value);
    }
    // Wrapping a value in quotes without doubling its own quote is the fault this guards against.
    EXPECT_THROW(Formula::parse("'" + QStringLiteral("O'Brien") + "'"), ReportError);
}

TEST(Formula, Evaluates)
{
    // & joins its operands as text, so 1 & 2 gives 12. + adds two numbers but joins as soon as one
    // side is text, so '1' + 2 gives 12 as well. In {N} + 2 & 'kg' the sum 4 + 2 is made first,
    // then joined to 6kg.
    const QList<std::pair<QString, QString>> cases = {
        {"'a' & 'b'", "ab"},
        {"\"dq \"\"x\"\"\" & 'sq'", "dq \"x\"sq"},
        {"1 + 2", "3"},
        {"1 & 2", "12"},
        {"'1' + 2", "12"},
        {"{N} + 0.5", "4.5"},
        {"{N} + 2 & 'kg'", "6kg"},
        {"'x' & ({N} + 2)", "x6"},
        {"{A} & {?1} & {@G} & {#PAGE}", "가p1g3"},
        {"  (  'spaced'\n&\t'out' )  ", "spacedout"},
        {"{ @G }", "g"},
        {"{#page}", "3"},
        // An empty or blank text is the empty text (a caller empties a caption so).
        {"", ""},
        {" \t\n ", ""},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(eval(text), expected);
    }
    // {#DATE} has no value in FixedResolver, so this formula is parsed but not evaluated. The
    // references come in the order of the text, their names without the leading ?, @ or #.
    const Formula f = Formula::parse("{A} & {?1} & {@G} & {#DATE}");
    EXPECT_EQ(f.references(), (QList<Reference>{{Reference::Kind::Field, "A"},
                                                {Reference::Kind::Parameter, "1"},
                                                {Reference::Kind::Formula, "G"},
                                                {Reference::Kind::Special, "DATE"}}));
}

TEST(Formula, FaultsNameTheirPlace)
{
    // Places count from 1. A missing value is reported one past the end ('a' & has five
    // characters, hence 6), an unclosed parenthesis or brace at its opening character.
    const QList<std::pair<QString, QString>> cases = {
        {"'a' &", "a value is missing at character 6"},
        {"'a' 'b'", "unexpected \"'\" at character 5"},
        {"abc", "unexpected \"abc\" (not a function, a keyword or a reference) at character 1"},
        {"('a'", "unclosed parenthesis at character 1"},
        {"'a' & {A", "reference without closing brace at character 7"},
        {"{}", "empty reference {} at character 1"},
        {"{@}", "has no name"},
        {"{A{B}}", "brace inside a reference"},
        {"{#NOW}", "unknown special field {#NOW}"},
        {"1.2.3", "malformed number at character 1"},
    };
    report_fixture::expectParseFaults(cases);
    // {B} is a well-formed field reference, so it parses; the error arises only when the resolver
    // is asked for it.
    EXPECT_THROW(eval("{B}"), ReportError) << "the resolver's refusal comes through";
}

// A formula goes no deeper than a statement may: past that it is refused with its place, where
// the parse (and the evaluation after it) used to run out of stack.
TEST(Formula, NestingPastTheLimitIsRefused)
{
    // Prefix operators pass an empty close: "-" three times around "1" gives ---1.
    const auto wrapped = [](const QString& open, int times, const QString& inner, const QString& close) {
        return open.repeated(times) + inner + close.repeated(times);
    };
    // No parentheses at all, yet a long run of operators counts against the limit just as brackets
    // do.
    const QString chain = "1" + QString(" + 1").repeated(20000);
    // The last case mixes 700 parentheses, 700 additions and 700 multiplications: no kind reaches
    // 1000 alone, so it is refused only if the levels of different kinds add up.
    const QList<std::pair<QString, QString>> refused = {
        {wrapped("(", 5000, "1", ")"), "nested too deeply (more than 1000 levels) at character 1001"},
        {wrapped("-", 20000, "1", ""), "nested too deeply (more than 1000 levels) at character 1000"},
        {wrapped("not ", 20000, "1", ""), "nested too deeply (more than 1000 levels)"},
        {wrapped("if 1 then ", 5000, "1", ""), "nested too deeply (more than 1000 levels)"},
        {wrapped("abs(", 5000, "1", ")"), "nested too deeply (more than 1000 levels)"},
        {chain, "nested too deeply (more than 1000 levels)"},
        {"'a'" + QString(" & 'a'").repeated(5000), "nested too deeply (more than 1000 levels)"},
        {wrapped("(1 + ", 700, "1", ")") + QString(" * 2").repeated(700), "nested too deeply (more than 1000 levels)"},
    };
    report_fixture::expectParseFaults(refused);

    // The repeat count of 900 stays below the limit and is even, so the minus signs cancel out to
    // 7 and the nots lead back to 0. An odd count would change both expected values.
    const QList<std::pair<QString, QString>> kept = {
        {wrapped("(", 900, "7", ")"), "7"},
        {wrapped("-", 900, "7", ""), "7"},
        {wrapped("not ", 900, "0", ""), "0"},
        {wrapped("abs(", 900, "-7", ")"), "7"},
        {"1" + QString(" + 1").repeated(900), "901"},
    };
    for (const auto& [text, value] : kept) {
        // The texts run to thousands of characters, so the trace shows only their start.
        SCOPED_TRACE(text.left(40).toStdString());
        EXPECT_EQ(eval(text), value);
    }
}

TEST(TextTemplate, ExpandsReferencesAndBraces)
{
    // Doubled braces give one literal brace and what stands between them is plain text, which
    // leaves four references, not five.
    const TextTemplate t = TextTemplate::parse("{{literal}} {A}-{N}kg p.{#PAGE} {?1}");
    EXPECT_EQ(t.expand(FixedResolver()), "{literal} 가-4kg p.3 p1");
    EXPECT_EQ(t.references().size(), 4);
    EXPECT_EQ(TextTemplate::parse("").expand(FixedResolver()), "");
    // A single brace without its partner is refused in either direction, not printed as it stands.
    EXPECT_THROW(TextTemplate::parse("a } b"), ReportError);
    EXPECT_THROW(TextTemplate::parse("a { b"), ReportError);
}

TEST(NumberFormat, Patterns)
{
    struct Case {
        const char* pattern;
        double value;
        const char* expected;
    };
    // 0 prints a digit even when there is none to show, # only when there is one: #,##0.0# gives
    // 2.1 but rounds 2.126 to 2.13. What follows the semicolon replaces a zero, judged after
    // rounding, so 0.001 with two decimals prints "-". A negative value that rounds to zero loses
    // its sign, and otherwise the sign goes before the currency mark.
    const QList<Case> cases = {
        {"#,##0", 1234567.4, "1,234,567"},
        {"#,##0", 999.6, "1,000"},
        {"#,##0", -1234.4, "-1,234"},
        {"#,##0", -0.4, "0"},
        {"#,##0.00", 1234.5, "1,234.50"},
        {"#,##0.0#", 2.126, "2.13"},
        {"#,##0.0#", 2.1, "2.1"},
        {"0.###", 3, "3"},
        {"000", 7, "007"},
        {"0", 58.6, "59"},
        {"$#,##0.00", 1234.5, "$1,234.50"},
        {"#,##0 kg", 12, "12 kg"},
        {"#,##0;", 0, ""},
        {"$#,##0.00;-", 0.001, "-"},
        {"$#,##0.00;-", -5, "-$5.00"},
        {"#.##", 0.5, ".5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
        EXPECT_EQ(NumberFormat::parse(c.pattern).format(c.value), QString::fromUtf8(c.expected));
    }
    // Refused are a pattern without a digit place, a required decimal after an optional one, and a
    // second decimal point.
    EXPECT_THROW(NumberFormat::parse("abc"), ReportError);
    EXPECT_THROW(NumberFormat::parse("#.#0"), ReportError);
    EXPECT_THROW(NumberFormat::parse("0.0.0"), ReportError);
}

} // namespace

// An opened report at work: parameter slots in its source, formula texts replaced by name, its
// data read through the database layer, and its groups, subtotals and totals.
#include <gtest/gtest.h>

#include "db/registry.h"
#include "report/report.h"
#include "report/report_format.h"
#include "report/report_layout.h"
#include "report_fixture.h"

using namespace report;

namespace {

// A report of `text`, which the end marker completes.
std::shared_ptr<Report> reportFrom(const QString& text)
{
    return std::make_shared<Report>(parseReport(text + "end report\n"));
}

const char* kSlots = R"(knt-report 2
parameter 1 CODE
parameter 2 NAME "name" default "기본값"
formula F "'f'"
source
  SELECT CUST_CODE, CUST_NAME FROM SAMPLE_SHIPMENT -- not a slot: {?9}
   WHERE CUST_NAME = {?NAME} OR CUST_CODE = {?1} OR '{?1}' = [{?1}] /* {?1} */
end source
column CUST_CODE "Code"
)";

TEST(ReportParameters, SlotsTakeValuesAsSqlLiterals)
{
    auto r = reportFrom(kSlots);
    EXPECT_EQ(r->parameterFieldCount(), 2);
    EXPECT_EQ(r->parameterValue(1), "");
    EXPECT_EQ(r->parameterValue(2), "기본값") << "a parameter without a value has its default";
    r->addParameterValue(1, "first");
    r->addParameterValue(1, "C'001");
    r->addParameterValue(2, "O'Neil Knit Co.");
    EXPECT_EQ(r->parameterValue(1), "C'001") << "the last value given counts";
    EXPECT_EQ(r->sourceText(),
              "SELECT CUST_CODE, CUST_NAME FROM SAMPLE_SHIPMENT -- not a slot: {?9}\n"
              " WHERE CUST_NAME = 'O''Neil Knit Co.' OR CUST_CODE = 'C''001' OR '{?1}' = [{?1}] /* {?1} */");
    for (const int position : {0, 3, -1}) {
        SCOPED_TRACE(position);
        try {
            r->addParameterValue(position, "x");
            ADD_FAILURE();
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("no parameter field %1 (it has 2)").arg(position))) << e.what();
        }
    }
}

TEST(ReportParameters, ValueCannotChangeTheStatement)
{
    auto db = report_fixture::openDatabase();
    auto r = reportFrom("knt-report 2\nparameter 1 CODE\nparameter 2 NAME\nsource\n"
                        "  SELECT CUST_CODE FROM SAMPLE_SHIPMENT WHERE CUST_NAME = {?2} OR CUST_CODE = {?1}\nend source\n"
                        "column CUST_CODE Code\n");
    r->addParameterValue(1, "x' OR 1=1; DELETE FROM SAMPLE_SHIPMENT; --");
    r->addParameterValue(2, "O'Neil Knit Co.");
    r->refresh(db);
    EXPECT_EQ(r->data().rows.size(), 9u) << "only the rows of the named customer";
    db::DbSession s(db);
    ASSERT_TRUE(s.OpenResult("SELECT COUNT(*) FROM SAMPLE_SHIPMENT"));
    EXPECT_EQ(s.GData(0), "41");
}

TEST(ReportSource, ExecOfAProcedureWithSlots)
{
    db::Registry::instance().addProcedure("SP_REPORT_TEST_SHIPMENTS", [](db::ProcedureContext& ctx) {
        ctx.addQuery("SELECT DOC_NO, QTY FROM SAMPLE_SHIPMENT WHERE CUST_CODE = '" + ctx.arg(0) + "' AND STYLE_NO LIKE '" + ctx.arg(1) +
                     "%' ORDER BY DOC_NO");
    });
    auto db = report_fixture::openDatabase();
    auto r = reportFrom(R"(knt-report 2
parameter 1 CUST
parameter 2 STYLE
source
  EXEC SP_REPORT_TEST_SHIPMENTS {?1}, {?2}
end source
column DOC_NO "No"
column QTY "Qty" format "#,##0.0"
total QTY sum
grandtotal "합계"
)");
    r->addParameterValue(1, "C001");
    r->addParameterValue(2, "HB-2405");
    r->refresh(db);
    ASSERT_EQ(r->data().rows.size(), 7u);
    EXPECT_EQ(r->data().columns, (QStringList{"DOC_NO", "QTY"}));
    EXPECT_EQ(r->columnText(r->definition().columns[0], r->columnValue(r->definition().columns[0], 0)), "S24-0010");
}

TEST(ReportSource, FailuresSayWhat)
{
    auto db = report_fixture::openDatabase();
    const QList<std::pair<QString, QString>> cases = {
        {"SELECT NOPE FROM SAMPLE_SHIPMENT", "the report's source failed"},
        {"SELECT DOC_NO AS OTHER FROM SAMPLE_SHIPMENT", "field DOC_NO is not in the report's data (its source gives: OTHER)"},
    };
    for (const auto& [sql, message] : cases) {
        SCOPED_TRACE(sql.toStdString());
        auto r = reportFrom("knt-report 2\nsource\n" + sql + "\nend source\ncolumn DOC_NO \"No\"\n");
        try {
            r->refresh(db);
            ADD_FAILURE();
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.message().contains(message)) << e.what();
        }
        EXPECT_FALSE(r->hasData());
    }
    auto r = reportFrom("knt-report 2\nsource\nSELECT 1 AS A\nend source\ncolumn A A\n");
    EXPECT_THROW(r->refresh(nullptr), ReportError);
}

TEST(ReportFormulas, TextsReplacedByNameAndChecked)
{
    auto r = reportFrom(R"(knt-report 2
formula TODAY "'stored'"
formula Label "'[' & {@today} & ']'"
source
  SELECT 1 AS A
end source
column A A
)");
    ASSERT_EQ(r->formulaFieldCount(), 2);
    EXPECT_EQ(r->formulaFieldName(1), "Label");
    const PrintContext here;
    EXPECT_EQ(valueText(r->evaluateFormula("LABEL", here)), "[stored]");
    r->setFormulaText(0, textConstant("기준일 : 2024년 05월 01일 O'Neil"));
    EXPECT_EQ(valueText(r->evaluateFormula("label", here)), "[기준일 : 2024년 05월 01일 O'Neil]");

    const QList<std::pair<QString, QString>> refused = {
        {"'unclosed", "formula TODAY: text constant without closing quote"},
        {"{@NOPE}", "formula TODAY: unknown formula {@NOPE}"},
        {"{@LABEL}", "formula TODAY would refer to itself: TODAY -> Label -> TODAY"},
    };
    for (const auto& [text, message] : refused) {
        SCOPED_TRACE(text.toStdString());
        try {
            r->setFormulaText(0, text);
            ADD_FAILURE();
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.message().contains(message)) << e.what();
        }
        EXPECT_EQ(r->formulaText(0), textConstant("기준일 : 2024년 05월 01일 O'Neil")) << "a refused text changes nothing";
    }
}

// Bands of a laid-out report as short words: H0 (group heading of level 0), D (detail),
// F1 (subtotal of level 1), G (grand total), "|" between pages.
QString bandWords(const ReportLayout& layout)
{
    QStringList words;
    for (const PageLayout& page : layout.pages()) {
        if (!words.isEmpty()) words << "|";
        for (const Band& b : page.bands) {
            switch (b.kind) {
            case Band::Kind::GroupHeader: words << QStringLiteral("H%1").arg(b.level); break;
            case Band::Kind::Detail: words << "D"; break;
            case Band::Kind::GroupFooter: words << QStringLiteral("F%1").arg(b.level); break;
            case Band::Kind::GrandTotal: words << "G"; break;
            case Band::Kind::ReportHeader: words << "RH"; break;
            case Band::Kind::Summary: words << "S"; break;
            case Band::Kind::Subreport: words << "SUB"; break;
            }
        }
    }
    return words.join(' ');
}

class ReportGroups : public ::testing::Test {
protected:
    void SetUp() override
    {
        db_ = report_fixture::openDatabase();
        db::DbSession s(db_);
        report_fixture::exec(s, "CREATE TABLE GT (K1 VARCHAR(2), K2 VARCHAR(2), N INT, Q DECIMAL(8,2), T VARCHAR(8))");
        report_fixture::exec(s, "INSERT INTO GT VALUES ('A', 'x', 1, 1.5, 'a'), ('A', 'x', 2, 2.25, NULL), ('A', 'y', 3, NULL, 'c'),"
                                " ('B', 'y', 4, 10, 'd'), ('B', 'y', 5, -2, 'e'), ('C', 'x', 6, 0, '')");
    }
    std::shared_ptr<Report> groups(const QString& options, const QString& totals = "total N sum\ntotal Q avg\ntotal T count")
    {
        auto r = reportFrom("knt-report 2\nsource\n  SELECT K1, K2, N, Q, T FROM GT ORDER BY N\nend source\n"
                            "column K1 K1\ncolumn N N format \"#,##0\"\ncolumn Q Q format \"#,##0.00\"\ncolumn T T\n" +
                            options + "\n" + totals + "\ngrandtotal \"합계 {#COUNT}\"\n");
        r->refresh(db_);
        return r;
    }
    std::shared_ptr<db::Connection> db_;
};

TEST_F(ReportGroups, BandsInOrder)
{
    auto r = groups("group K1 header \"[{K1}]\" footer \"{K1} 소계 {#COUNT}\"\ngroup K2 header \"({K2})\" footer \"sub\"");
    const ReportLayout layout(*r);
    EXPECT_EQ(bandWords(layout), "H0 H1 D D F1 H1 D F1 F0 H0 H1 D D F1 F0 H0 H1 D F1 F0 G");
    // An inner group also ends where the outer one does, though its value stays ("y" of A, then "y" of B).
}

TEST_F(ReportGroups, AHeadingOrFooterThatComesOutBlankIsLeftOut)
{
    // a level shown for some groups only: B's heading and subtotal (with its totals) are left out
    auto r = groups("formula H \"if {K1} = 'B' then '' else '[' & {K1} & ']'\"\n"
                    "formula F \"if {K1} = 'B' then ' ' else {K1} & ' 소계'\"\n"
                    "group K1 header \"{@H}\" footer \"{@F}\"");
    const ReportLayout layout(*r);
    EXPECT_EQ(bandWords(layout), "H0 D D D F0 D D H0 D F0 G");
}

TEST_F(ReportGroups, SubtotalsAndTotals)
{
    auto r = groups("group K1 footer \"{K1} 소계 {#COUNT}건\"");
    const ReportLayout layout(*r);
    ASSERT_EQ(layout.pages().size(), 1);
    QStringList lines;
    for (const Band& b : layout.pages()[0].bands) {
        if (b.kind == Band::Kind::Detail) continue;
        const PrintContext context{b.lastRow, 1, 1, b.lastRow - b.firstRow + 1};
        QStringList cells{r->expand(b.kind == Band::Kind::GrandTotal ? r->definition().grandTotal : r->definition().groups[0].footer, context)};
        for (const TotalDef& t : r->definition().totals) cells << r->totalText(t, b.firstRow, b.lastRow);
        lines << cells.join(" | ");
    }
    EXPECT_EQ(lines, (QStringList{
                         "A 소계 3건 | 6 | 1.88 | 2",     // avg over the two numbers; count of the non-empty texts
                         "B 소계 2건 | 9 | 4.00 | 2",
                         "C 소계 1건 | 6 | 0.00 | 0",
                         "합계 6 | 21 | 2.35 | 4",
                     }));
    const TotalDef minimum{"Q", Aggregate::Minimum};
    const TotalDef maximum{"N", Aggregate::Maximum};
    EXPECT_EQ(r->totalText(minimum, 0, 5), "-2.00");
    EXPECT_EQ(r->totalText(maximum, 0, 5), "6");
    EXPECT_EQ(r->totalText(minimum, 2, 2), "") << "no number, no minimum";
}

// A rate column's total is the rate of the totals (sum of the numerators over sum of the
// denominators), not a sum or a mean of the lines' rates; it rounds as the lines do (the column's
// format), and a zero denominator prints as such a line prints (the source's 0, blank in "#,##0.00;").
TEST_F(ReportGroups, ARatioTotalIsTheRateOfTheSums)
{
    {
        db::DbSession s(db_);
        report_fixture::exec(s, "CREATE TABLE RT (K VARCHAR(2), SEQ INT, BAD DECIMAL(8,2), WT DECIMAL(8,2))");
        report_fixture::exec(s, "INSERT INTO RT VALUES ('A', 1, 1, 4), ('A', 2, 2, 2), ('B', 3, 0.5, 0), ('B', 4, 0, 0), ('C', 5, 1, 7)");
    }
    auto r = reportFrom("knt-report 2\nsource\n  SELECT K, BAD, WT, CASE WHEN WT <> 0 THEN BAD * 100.0 / WT ELSE 0 END AS RATE FROM RT ORDER BY SEQ\n"
                        "end source\ncolumn K K\ncolumn BAD BAD format \"#,##0.00;\"\ncolumn WT WT format \"#,##0.00;\"\n"
                        "column RATE RATE format \"#,##0.00;\"\ngroup K footer \"{K}\"\n"
                        "total BAD sum\ntotal WT sum\ntotal RATE ratio BAD WT 100\ngrandtotal \"합계\"\n");
    r->refresh(db_);
    const TotalDef& rate = r->definition().totals[2];
    ASSERT_EQ(rate.aggregate, Aggregate::Ratio);
    const struct {
        int first, last;
        const char* expected;
    } cases[] = {
        {0, 1, "50.00"},  // 3 / 6; the lines' rates 25 and 100 would sum to 125 and average 62.50
        {2, 3, ""},       // no weight: blank, as the lines of B print
        {4, 4, "14.29"},  // 14.2857…, rounded as the line's own rate
        {0, 4, "34.62"},  // 4.5 / 13
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(r->totalText(rate, c.first, c.last), QString::fromUtf8(c.expected));
    }
    const ColumnDef& rateColumn = r->definition().columns[3];
    EXPECT_EQ(r->columnText(rateColumn, r->columnValue(rateColumn, 2)), r->totalText(rate, 2, 3)) << "a line of B and B's total print alike";
    EXPECT_EQ(r->columnText(rateColumn, r->columnValue(rateColumn, 4)), r->totalText(rate, 4, 4));
}

TEST_F(ReportGroups, PagesBreakWhereGroupsAskAndHeadingsKeepTheirFirstRow)
{
    EXPECT_EQ(bandWords(ReportLayout(*groups("group K1 header \"{K1}\" newpage"))), "H0 D D D | H0 D D | H0 D G");

    // A page whose body holds 4.5 rows: the bottom margin is worked out from the frame.
    const QString page = "paper A5\norientation landscape\nfont \"Noto Sans CJK KR\" 22\n";
    auto probe = groups(page + "margins 10 10 10 10\ngroup K1 header \"{K1}\"", "");
    const ReportLayout probeLayout(*probe);
    const PageFrame& f = probeLayout.frame();
    const double bottomMargin = probeLayout.pageSize().height() - f.bodyTop - 4.5 * f.rowHeight;
    ASSERT_GT(bottomMargin, 0);
    auto tight = groups(page + QStringLiteral("margins 10 10 %1 10\ngroup K1 header \"{K1}\"").arg(bottomMargin), "");
    // A heading is 1.15 rows. Page 2 has room for "H0 D D" and one more heading, but not for the
    // heading with its first row: the heading goes to page 3 with it.
    EXPECT_EQ(bandWords(ReportLayout(*tight)), "H0 D D D | H0 D D | H0 D G");
}

// A total goes with the lines it sums: on pages of every height, a group's footer, the grand
// total or a summary never starts a page (under the headings it repeats); the line before it goes
// over with it. Table reports and section reports alike.
TEST_F(ReportGroups, ATotalNeverStartsAPageAlone)
{
    const auto closes = [](const Band& b) {
        return b.kind == Band::Kind::GroupFooter || b.kind == Band::Kind::GrandTotal || b.kind == Band::Kind::Summary;
    };
    // The first band of each page after the first that is not a repeated heading.
    const auto alone = [&](const ReportLayout& layout) {
        QStringList found;
        for (int p = 1; p < layout.pages().size(); ++p)
            for (const Band& b : layout.pages()[p].bands) {
                if (b.continued) continue;
                if (closes(b)) found << QStringLiteral("page %1").arg(p + 1);
                break;
            }
        return found;
    };
    const QString page = "paper A5\norientation landscape\nfont \"Noto Sans CJK KR\" 16\n";
    auto probe = groups(page + "margins 10 10 10 10", "");
    const ReportLayout probeLayout(*probe);
    const PageFrame& f = probeLayout.frame();
    int checked = 0, moved = 0;
    // Bodies of 5.75 to 10.5 rows by quarters of a row, each room for the last row with the
    // three totals that close it under a repeated heading; the margins take the rest of the
    // page, half above and half below.
    for (double rows = 5.75; rows <= 10.5; rows += 0.25) {
        SCOPED_TRACE(rows);
        const double margins = probeLayout.pageSize().height() - (f.bodyTop - 10) - rows * f.rowHeight;
        auto r = groups(page + QStringLiteral("margins %1 10 %1 10\ngroup K1 header \"[{K1}]\" footer \"{K1} 소계\"\ngroup K2 footer \"sub\"").arg(margins / 2));
        const ReportLayout layout(*r);
        EXPECT_EQ(alone(layout).join(", ").toStdString(), "") << bandWords(layout).toStdString();
        // Every row and total is printed once, in order.
        QStringList once;
        for (const PageLayout& p : layout.pages())
            for (const Band& b : p.bands)
                if (!b.continued)
                    once << (b.kind == Band::Kind::Detail ? QStringLiteral("D") : b.kind == Band::Kind::GrandTotal ? QStringLiteral("G")
                                                                                     : QStringLiteral("%1%2").arg(closes(b) ? 'F' : 'H').arg(b.level));
        EXPECT_EQ(once.join(' '), "H0 D D F1 D F1 F0 H0 D D F1 F0 H0 D F1 F0 G") << bandWords(layout).toStdString();
        ++checked;
        moved += layout.pages().size() > 1;
    }
    EXPECT_EQ(checked, 20);
    EXPECT_EQ(moved, checked) << "every layout has pages to break";

    // A section report: a group footer and the summary of 12 mm under rows of 12 mm, on pages of
    // 6.5 to 9.8 rows.
    for (double bottomMargin = 20; bottomMargin <= 60; bottomMargin += 1) {
        SCOPED_TRACE(bottomMargin);
        auto r = reportFrom(QStringLiteral("knt-report 2\npaper A5\norientation landscape\nmargins 10 10 %1 10\n"
                                           "source\n  SELECT K1, N FROM GT ORDER BY N\nend source\ngroup K1\n"
                                           "section groupheader 1 height 12 repeat\n  field 0 0 60 8 \"{K1}\"\nend section\n"
                                           "section detail height 12\n  field 0 0 60 8 \"{N}\"\nend section\n"
                                           "section groupfooter 1 height 12\n  field 0 0 60 8 \"sum({N})\"\nend section\n"
                                           "section summary height 12\n  field 0 0 60 8 \"sum({N}, 0)\"\nend section\n")
                                .arg(bottomMargin));
        r->refresh(db_);
        const ReportLayout layout(*r);
        EXPECT_EQ(alone(layout).join(", ").toStdString(), "") << bandWords(layout).toStdString();
    }
}

TEST_F(ReportGroups, NoRowsStillGivesOnePage)
{
    auto r = reportFrom("knt-report 2\nsource\n  SELECT N FROM GT WHERE 1 = 0\nend source\ncolumn N N\ntotal N sum\ngrandtotal \"합계\"\n");
    r->refresh(db_);
    const ReportLayout layout(*r);
    EXPECT_EQ(bandWords(layout), "G");
    EXPECT_EQ(r->totalText(r->definition().totals[0], 0, -1), "0");
}

} // namespace

// The report file format: the shipped files read, writing and reading give the same definition,
// and a faulty file is refused with the line of its fault.
#include <gtest/gtest.h>

#include <QFile>

#include "report/report_format.h"
#include "report_fixture.h"

using namespace report;

namespace {

// The smallest file that reads, with `extra` statements after its header.
QString minimal(const QString& extra = {})
{
    return QStringLiteral("knt-report 2\n") + extra + QStringLiteral("\nsource\n  SELECT 1 AS A\nend source\ncolumn A \"A\"\nend report\n");
}

TEST(ReportFormat, ShippedFilesReadAndRoundTrip)
{
    for (const QString id : {"SAMPLE01", "RHU01021", "SAMPLE02", "SAMPLE03"}) {
        SCOPED_TRACE(id.toStdString());
        const ReportDefinition read = loadReportFile(report_fixture::reportPath(id));
        const QString written = formatReport(read);
        // Comparing definitions rather than texts lets the shipped file differ from the written
        // form in layout, while any value lost or altered in writing still fails.
        EXPECT_EQ(parseReport(written), read);
        // The definitions were just found equal, so a difference here points to something the
        // writer uses and the comparison leaves out, or to output whose order is not fixed.
        EXPECT_EQ(formatReport(parseReport(written)), written) << "the written form is stable";
    }
    const ReportDefinition sample = loadReportFile(report_fixture::reportPath("SAMPLE01"));
    EXPECT_EQ(sample.orientation, Orientation::Landscape);
    // The sizes are checked with EXPECT, which does not stop the test, so the lookups below rely
    // on the file really holding that many entries.
    EXPECT_EQ(sample.parameters.size(), 3);
    EXPECT_EQ(sample.parameters[0], (ParameterDef{1, "FROM_DATE", "출고일 from", "2000/01/01"}));
    EXPECT_EQ(sample.groups.size(), 2);
    EXPECT_TRUE(sample.groups[0].newPage);
    EXPECT_EQ(sample.columns[2].field, "@SPEC");
    EXPECT_EQ(sample.formulas[6].text, "{FABRIC} & ' (' & ({WIDTH} + 2) & '\" 가공폭)'");
    EXPECT_TRUE(sample.source.startsWith("SELECT S.CUST_CODE")) << "the block loses its indentation";
    EXPECT_TRUE(sample.source.contains("\n  FROM SAMPLE_SHIPMENT S")) << "but keeps the indentation inside it";
}

TEST(ReportFormat, DocumentedExamplesRead)
{
    QFile doc(report_fixture::reportsDir() + "/../docs/reports.md");
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(doc.readAll());
    QList<ReportDefinition> examples;
    // The match begins at the opening fence. Searching again from start + 3 passes its backticks,
    // so the same example is not found twice.
    for (qsizetype start = text.indexOf("```\nknt-report 2\n"); start >= 0; start = text.indexOf("```\nknt-report 2\n", start + 3)) {
        const qsizetype end = text.indexOf("```", start + 3);
        try {
            // The text starts after three backticks and a line break and stops before the closing
            // fence: with a fence at 100 and the closing one at 180, it is the 76 characters from
            // 104. The loader lets an example that builds on another report find that file.
            examples << parseReport(text.mid(start + 4, end - start - 4), folderLoader(report_fixture::reportsDir()));
        } catch (const ReportError& e) {
            // This failure does not end the loop, so the remaining examples are still read and
            // reported. The faulty one is not appended, which also makes the count below fail.
            ADD_FAILURE() << "the example at character " << start << " does not read: " << e.what();
        }
    }
    // This has to stop the test, because the checks after it index the list up to 2.
    ASSERT_EQ(examples.size(), 3);
    EXPECT_EQ(examples[0].columns.size(), 2);
    EXPECT_EQ(examples[0].groups.size(), 1);
    EXPECT_EQ(examples[1].sections.size(), 3);
    EXPECT_EQ(examples[1].sources.size(), 1);
    // The variant of the families' section is the shipped file, resolved from reports/.
    EXPECT_EQ(examples[2], loadReportFile(report_fixture::reportPath("KNTQ08HB_3_MISU_2")));
}

TEST(ReportFormat, AwkwardTextsRoundTrip)
{
    // Starting from a parsed file gives every property not set below the value that reading would
    // give it. A definition built from nothing could differ from its round trip for that reason
    // alone.
    ReportDefinition d = parseReport(minimal());
    d.title = "He said \"너무 좋아\" \\ back\\slash";
    // A leading # starts a comment where a statement is expected, so inside a quoted text it must
    // stay an ordinary character.
    d.subtitle = "#not a comment\ttab";
    // Statements end with their line, so these breaks must be written in an escaped form, and CR
    // LF must not come back as a plain LF.
    d.header.right = "two\nlines\r\n";
    d.footer.center = " leading and trailing ";
    // The word "default" is once a value and once a label, so the reader must tell the keyword
    // from a text that happens to spell it.
    d.parameters << ParameterDef{1, "P", "", "default"} << ParameterDef{2, "Q", "default", ""};
    d.formulas << FormulaDef{"F", "'O''Brien\n(주) \"한빛\"'"};
    d.columns[0].format = "#,##0;-";
    d.columns[0].align = Align::Right;
    d.columns[0].width = 12.75;
    // A single closing brace is refused in such texts, so literal braces are doubled. The
    // definition holds them doubled too, and nothing may reduce them on the way.
    d.groups << GroupDef{"A", "", "sub {{total}}", true};
    d.totals << TotalDef{"A", Aggregate::Average};
    // The column must exist for the ratio total and the heading below: reading refuses a total
    // whose field no column shows and a heading that ends at an unknown column. It also has to
    // stand after A, where the heading starts.
    d.columns << ColumnDef{"R", "율"};
    d.totals << TotalDef{"R", Aggregate::Ratio, "A", "@F", 100};
    d.headings << HeadingDef{"A", "R", "묶음 \"A~R\""};
    d.grandTotal = "합계";
    d.margins = {0, 5.5, 60, 1};
    d.fontFamily = "Noto Serif CJK KR";
    d.fontSize = 10.5;
    d.paper = "B4";
    // The first line has no indentation, so the two spaces before the comma belong to the query
    // and must survive the block's own indentation being removed, as must the blank line. Both
    // slots, even the one in the SQL comment, refer to parameters added above.
    d.source = "SELECT 1 AS A -- {?1} in a comment\n\n  , 'x' AS B\nWHERE {?Q} = ''";
    EXPECT_EQ(parseReport(formatReport(d)), d) << formatReport(d).toStdString();

    // The parts of a document, every option set once.
    ReportDefinition doc = parseReport(R"(knt-report 2
units twips
parameter 1 P default ""
source
  SELECT 1 AS A
end source
source H link A = B
  SELECT 1 AS B
end source
group A newpage
section groupheader 1 height 300 suppress "{A} = 2" newpagebefore newpageafter repeat
  label 0 0 1000 300 "a \"quoted\" {label}" align right valign bottom font 12 bold italic border 0.3 padding 1 color #102030 fill #fafafa shrink
  field 0 0 1000 300 "{H.B} & '\n'" format "#,##0;-" suppress "{A} > 1"
  line 0 300 1000 300 width 0.5 color #ff0000
  box 0 0 1000 300 border 0 fill #eeeeee
  image 0 0 100 100 "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=="
  subreport 0 200 1000 S
end section
subreport S source H
  section header height 10
  end section
  section detail height 5
    field 0 0 10 5 "{#ROW}"
  end section
end subreport
end report
)");
    EXPECT_EQ(doc.parameters[0].defaultValue, "");
    // An empty default looks the same as none when only the value is read, so the flag is checked
    // as well.
    EXPECT_TRUE(doc.parameters[0].defaulted());
    // The six are the label, field, line, box, image and the placed subreport. The field inside
    // subreport S belongs to that subreport's own section.
    EXPECT_EQ(doc.sections[0].items.size(), 6);
    EXPECT_EQ(parseReport(formatReport(doc)), doc) << formatReport(doc).toStdString();
    EXPECT_EQ(formatReport(parseReport(formatReport(doc))), formatReport(doc));
}

TEST(ReportFormat, FaultsNameTheirLine)
{
    struct Case {
        QString text;
        int line;
        const char* message;
    };
    const QList<Case> cases = {
        {"", 1, "it is empty"},
        {"report 2\n", 1, "first line must be \"knt-report 2\""},
        {"# comment\n\nknt-report 1\n", 3, "version 1 is not supported"},
        {minimal("colum A \"A\""), 2, "unknown statement \"colum\""},
        {minimal("title \"unclosed"), 2, "without closing quote"},
        {minimal("title \"bad \\q escape\""), 2, "unknown escape"},
        {minimal("title \"a\"b"), 2, "right after a closing quote"},
        {minimal("title a\ntitle b"), 3, "given twice (first on line 2)"},
        {minimal("paper A6"), 2, "unknown paper \"A6\""},
        {minimal("orientation sideways"), 2, "portrait or landscape"},
        {minimal("margins 1 2 3"), 2, "usage: margins"},
        {minimal("margins 1 2 x 4"), 2, "a margin must be a number"},
        {minimal("font \"X\" 0"), 2, "the font size must be a number from 4"},
        {minimal("parameter 2 B"), 2, "expected 1, not \"2\""},
        {minimal("parameter 1 A\nparameter 2 a"), 3, "used twice"},
        {minimal("parameter 1 12"), 2, "is a number"},
        {minimal("parameter 1 A \"p\" defualt x"), 2, "usage: parameter"},
        {minimal("formula F"), 2, "usage: formula"},
        {minimal("formula F '1'\nformula f '2'"), 3, "defined twice (first on line 2)"},
        {minimal("formula F \"'unclosed\""), 2, "formula F: text constant without closing quote at character 1"},
        {minimal("formula F \"'a' & {@G}\""), 2, "formula F: unknown formula {@G}"},
        {minimal("formula F \"{?3}\""), 2, "unknown parameter {?3}"},
        {minimal("formula F \"{#PAGENO}\""), 2, "unknown special field {#PAGENO}"},
        {minimal("formula F {@G}\nformula G \"'x' & {@H}\"\nformula H {@F}"), 2, "formula F refers to itself: F -> G -> H -> F"},
        {minimal("title \"{@NOPE}\""), 2, "unknown formula {@NOPE}"},
        {minimal("title \"a } b\""), 2, "single \"}\""},
        {minimal("group A footer"), 2, "unexpected \"footer\""},
        {minimal("group A header \"{?X}\""), 2, "unknown parameter {?X}"},
        {minimal("column B \"B\" width"), 2, "usage: column"},
        {minimal("column B \"B\" colour red"), 2, "unknown column option"},
        {minimal("column B \"B\" format \"abc\""), 2, "has no digit"},
        {minimal("column B \"B\" align middle"), 2, "left, center or right"},
        {minimal("column @F \"F\""), 2, "column @F: unknown formula"},
        {minimal("column B \"B\" format @F"), 2, "column B: unknown format formula @F"},
        {minimal("total B sum"), 2, "no column shows that field"},
        {minimal("total A sum\ntotal A count"), 3, "second total"},
        {minimal("total A median"), 2, "unknown total \"median\""},
        {minimal("total A ratio A"), 2, "usage: total FIELD ratio"},
        {minimal("total A sum A"), 2, "usage: total FIELD sum"},
        {minimal("total A ratio A A x"), 2, "ratio scale \"x\" is not a number"},
        {minimal("total A ratio @N A"), 2, "total of A: unknown formula @N"},
        {minimal("heading A"), 2, "usage: heading FIRST_FIELD LAST_FIELD"},
        {minimal("heading A B \"x\""), 2, "heading \"x\": no column shows B"},
        {"knt-report 2\nsource\n SELECT 1 AS A, 2 AS B\nend source\ncolumn A A\ncolumn B B\nheading B A x\nend report\n", 7,
         "heading \"x\": its first column B stands after its last A"},
        {"knt-report 2\nsource\n SELECT 1 AS A, 2 AS B\nend source\ncolumn A A\ncolumn B B\nheading A B x\nheading B B y\nend report\n", 8,
         "heading \"y\" overlaps the heading before it"},
        {"knt-report 2\nsource\n SELECT 1 AS A, 2 AS B\nend source\ncolumn A A\ncolumn B B\nheading B B x\nheading A A y\nend report\n", 8,
         "heading \"y\" overlaps the heading before it, or stands before it"},
        {"knt-report 2\ncolumn A \"A\"\nend report\n", 3, "the report has no source"},
        {"knt-report 2\nsource\n SELECT 1\nend source\nend report\n", 5, "the report has no column"},
        {"knt-report 2\nsource\n SELECT 1\n", 2, "source without \"end source\""},
        {"knt-report 2\nsource\n\nend source\nend report\n", 2, "the source is empty"},
        {"knt-report 2\nparameter 1 A\nsource\n\n  SELECT 1\n  WHERE x = {?1}\n    AND y = {?B}\nend source\ncolumn A A\nend report\n", 7,
         "unknown parameter {?B}"},
        {"knt-report 2\nsource\n  SELECT {?\nend source\ncolumn A A\nend report\n", 2, "slot without closing brace"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        try {
            parseReport(c.text);
            // Reached only when parseReport returns normally; the loop then goes on with the next
            // case.
            ADD_FAILURE() << "read without a fault";
        } catch (const ReportError& e) {
            const QString expected = QStringLiteral("line %1: ").arg(c.line);
            EXPECT_TRUE(e.message().startsWith(expected)) << e.what();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << e.what();
        }
    }
}

TEST(ReportFormat, MissingFileNamesThePath)
{
    try {
        // There is no text to count lines in, so the path is what tells the user which file
        // failed.
        loadReportFile("/nonexistent/folder/X.RPT");
        ADD_FAILURE();
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.message().contains("/nonexistent/folder/X.RPT")) << e.what();
    }
}

} // namespace

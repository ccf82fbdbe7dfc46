// Report families and source arguments: a variant is its base with the statements it gives in
// place of the base's; a source may take a formula's value as an SQL text literal.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "report/report.h"
#include "report/report_check.h"
#include "report/report_format.h"
#include "report_fixture.h"

using namespace report;

namespace {

// A table base with a level argument in its main source, a named source and two groups.
const char* kTableBase = R"(knt-report 2
title "Receivables"
subtitle "{@PERIOD}"
parameter 1 STD_DATE "date" default "2024/01/31"
parameter 2 CUST "customer" default ""
formula PERIOD "'as of ' & {?STD_DATE}"
formula LEVEL "'1'"
source
  SELECT CUST_CODE, CUST_NAME, STYLE_NO, QTY FROM SAMPLE_SHIPMENT
   WHERE {@LEVEL} = '1' OR CUST_CODE = {?CUST}
   ORDER BY CUST_CODE, STYLE_NO
end source
source HEAD
  SELECT 'Mill' AS NAME
end source
column CUST_NAME "customer" width 40
column QTY "kg" width 20 align right format "#,##0.0"
group CUST_CODE header "{CUST_NAME}" footer "subtotal"
group STYLE_NO
total QTY sum
grandtotal "total"
end report
)";

// A document base with a page header, a group header and two detail sections.
const char* kDocumentBase = R"(knt-report 2
source
  SELECT CUST_CODE, QTY FROM SAMPLE_SHIPMENT ORDER BY CUST_CODE
end source
group CUST_CODE
section pageheader height 10
  label 0 0 100 8 "Shipments"
end section
section groupheader 1 height 6
  field 0 0 100 6 "{CUST_CODE}"
end section
section detail height 6
  field 0 0 40 6 "{QTY}"
end section
section detail height 6
  label 0 0 40 6 "--"
end section
end report
)";

// Report files by id, as a folder would give them.
ReportLoader filesLoader(const QMap<QString, QString>& files)
{
    // The map is captured by value, because the loader outlives this call and callers pass
    // temporary maps. An unknown id gives nullopt, which the parser reports as a missing base.
    return [files](const QString& id) -> std::optional<ReportSource> {
        if (!files.contains(id)) return std::nullopt;
        return ReportSource{id + QStringLiteral(".RPT"), files[id]};
    };
}

QString variantOf(const QString& base, const QString& body)
{
    return QStringLiteral("knt-report 2\nbase %1\n%2\nend report\n").arg(base, body);
}

// Each case writes a small variant and makes the same change by hand on the parsed base. The two
// definitions must then be equal as a whole, so a part that changes without being asked for fails
// the test as well.
TEST(ReportFamily, VariantIsItsBaseWithWhatItGivesReplaced)
{
    const ReportDefinition table = parseReport(kTableBase);
    const ReportDefinition document = parseReport(kDocumentBase);
    const ReportLoader loader = filesLoader({{"TBASE", kTableBase}, {"DBASE", kDocumentBase}});
    struct Case {
        const char* what;
        QString base;
        QString body;
        // Edits a copy of the parsed base into what the variant should resolve to.
        std::function<void(ReportDefinition&)> expect;
    };
    // The cases fix the unit of replacement. Formulas and named sources are replaced by name and
    // parameters by position, while columns, groups, totals and headings are replaced as whole
    // lists. A variant that wants to change one column therefore has to repeat the others it
    // keeps.
    const QList<Case> cases = {
        {"title", "TBASE", "title \"By style\"", [](ReportDefinition& d) { d.title = "By style"; }},
        {"one formula, in its place", "TBASE", "formula PERIOD \"'today'\"", [](ReportDefinition& d) { d.formulas[0].text = "'today'"; }},
        {"the source's level argument", "TBASE", "formula LEVEL \"'2'\"", [](ReportDefinition& d) { d.formulas[1].text = "'2'"; }},
        {"a new formula is added", "TBASE", "formula EXTRA \"'x'\"", [](ReportDefinition& d) { d.formulas << FormulaDef{"EXTRA", "'x'"}; }},
        {"columns as a whole list", "TBASE", "column STYLE_NO \"style\" width 30\ncolumn QTY \"weight\"",
         [](ReportDefinition& d) { d.columns = {ColumnDef{"STYLE_NO", "style", 30}, ColumnDef{"QTY", "weight"}}; }},
        {"groups as a whole list", "TBASE", "group STYLE_NO header \"{STYLE_NO}\"",
         [](ReportDefinition& d) { d.groups = {GroupDef{"STYLE_NO", "{STYLE_NO}"}}; }},
        {"totals as a whole list", "TBASE", "total QTY max", [](ReportDefinition& d) { d.totals = {TotalDef{"QTY", Aggregate::Maximum}}; }},
        {"headings as a whole list", "TBASE", "heading CUST_NAME QTY \"shipped\"",
         [](ReportDefinition& d) { d.headings = {HeadingDef{"CUST_NAME", "QTY", "shipped"}}; }},
        {"a parameter by position, and a new one", "TBASE", "parameter 2 CUST \"거래처\" default \"C001\"\nparameter 3 EXTRA default \"\"",
         [](ReportDefinition& d) {
             // Position 2 is index 1 of the list. The closing true records that a default was
             // given, which an empty default text, as in the new parameter 3, could not show by
             // itself.
             d.parameters[1] = ParameterDef{2, "CUST", "거래처", "C001", true};
             d.parameters << ParameterDef{3, "EXTRA", {}, {}, true};
         }},
        {"a named source by name", "TBASE", "source HEAD\n  SELECT 'Other' AS NAME\nend source",
         [](ReportDefinition& d) { d.sources[0].sql = "SELECT 'Other' AS NAME"; }},
        {"the main source", "TBASE", "source\n  SELECT CUST_CODE, CUST_NAME, STYLE_NO, QTY FROM SAMPLE_SHIPMENT\nend source",
         [](ReportDefinition& d) { d.source = "SELECT CUST_CODE, CUST_NAME, STYLE_NO, QTY FROM SAMPLE_SHIPMENT"; }},
        {"page set-up, header and footer slots", "TBASE", "paper A3\norientation landscape\nheader right \"{#DATE}\"\nfooter center \"{#PAGE}\"",
         [](ReportDefinition& d) {
             // Each header or footer slot is set alone: giving the right header must leave the
             // left and center ones as the base has them.
             d.paper = "A3";
             d.orientation = Orientation::Landscape;
             d.header.right = "{#DATE}";
             d.footer.center = "{#PAGE}";
         }},
        {"title, one formula, the columns, the groups and the level argument together", "TBASE",
         "title \"By style\"\nformula PERIOD \"'today'\"\nformula LEVEL \"'2'\"\ncolumn STYLE_NO \"style\"\ncolumn QTY \"kg\"\ngroup STYLE_NO",
         [](ReportDefinition& d) {
             // Formula 0 is PERIOD and formula 1 is LEVEL, in the order of the base. The new
             // column list still holds QTY, which the base's total and its check for a shown
             // column depend on.
             d.title = "By style";
             d.formulas[0].text = "'today'";
             d.formulas[1].text = "'2'";
             d.columns = {ColumnDef{"STYLE_NO", "style"}, ColumnDef{"QTY", "kg"}};
             d.groups = {GroupDef{"STYLE_NO"}};
         }},
        {"sections by kind and level: both details replaced in their place", "DBASE", "section detail height 8\n  field 0 0 60 8 \"{QTY} & ' kg'\"\nend section",
         [&](ReportDefinition& d) {
             // The base has four sections: page header, group header and two details. One detail
             // section in the variant replaces both details, so three sections remain, with the
             // new one in the place of the first detail.
             SectionDef s{SectionDef::Kind::Detail, 0, 8};
             s.items = {ItemDef{ItemDef::Kind::Field, 0, 0, 60, 8, 0, 0, "{QTY} & ' kg'"}};
             d.sections = {d.sections[0], d.sections[1], s};
         }},
        {"a section of a kind the base lacks is added", "DBASE", "section summary height 6\n  label 0 0 40 6 \"end\"\nend section",
         [&](ReportDefinition& d) {
             // The base has no summary, so nothing is replaced and the section goes after the four
             // existing ones.
             SectionDef s{SectionDef::Kind::Summary, 0, 6};
             s.items = {ItemDef{ItemDef::Kind::Label, 0, 0, 40, 6, 0, 0, "end"}};
             d.sections << s;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps one case's edits out of the next.
        ReportDefinition expected = c.base == QLatin1String("TBASE") ? table : document;
        c.expect(expected);
        const ReportDefinition resolved = parseReport(variantOf(c.base, c.body), loader, "VARIANT");
        EXPECT_EQ(resolved, expected);
        // The text is read back without a loader. A base statement left in it would be refused, so
        // this shows that the written report stands on its own.
        EXPECT_EQ(parseReport(formatReport(resolved)), resolved) << "the resolved variant writes as a whole report";
    }
}

// Three levels deep, the nearest statement wins: LEVEL goes from '1' in the base to '5' in the
// middle and '6' in the leaf. The title comes from the middle report, and the leaf's single group
// replaces both groups of the base.
TEST(ReportFamily, VariantOfAVariantResolvesInTurn)
{
    const QString middle = variantOf("TBASE", "title \"By style\"\nformula LEVEL \"'5'\"");
    const QString leaf = variantOf("MIDDLE", "formula LEVEL \"'6'\"\ngroup CUST_CODE");
    // The leaf is not in the loader, because its text is handed to the parser directly; only the
    // bases are looked up.
    const ReportLoader loader = filesLoader({{"TBASE", kTableBase}, {"MIDDLE", middle}});
    ReportDefinition expected = parseReport(kTableBase);
    expected.title = "By style";
    expected.formulas[1].text = "'6'";
    expected.groups = {GroupDef{"CUST_CODE"}};
    EXPECT_EQ(parseReport(leaf, loader, "LEAF"), expected);

    // Through a folder, and the report opened from it: the source takes the leaf's level.
    QTemporaryDir dir;
    // The same three reports are written as files. Each QFile is closed when its loop pass ends,
    // so the text is on disk before the leaf is opened.
    for (const auto& [id, text] : {std::pair{"TBASE", QString(kTableBase)}, {"MIDDLE", middle}, {"LEAF", leaf}}) {
        QFile f(dir.filePath(QString(id) + ".RPT"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    const auto report = Report::open(dir.filePath("LEAF.RPT"));
    // The base's condition {@LEVEL} = '1' is expected to read '6' = '1', which shows that the
    // value used in the SQL is taken after the whole chain is resolved.
    EXPECT_TRUE(report->sourceText().contains("WHERE '6' = '1'")) << report->sourceText().toStdString();
}

// Walks the real report folder, so a broken or redundant variant among the shipped files is caught
// without a test of its own.
TEST(ReportFamily, ShippedVariantsResolveAndWriteAsWholeReports)
{
    int variants = 0;
    for (const QString& name : QDir(report_fixture::reportsDir()).entryList({"*.RPT"}, QDir::Files)) {
        QFile f(report_fixture::reportsDir() + '/' + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // An empty base id marks a report that is not a variant; such files are skipped and not
        // counted.
        const QString base = reportBaseId(QString::fromUtf8(f.readAll()));
        if (base.isEmpty()) continue;
        SCOPED_TRACE(name.toStdString());
        ++variants;
        const ReportDefinition resolved = loadReportFile(f.fileName());
        EXPECT_EQ(parseReport(formatReport(resolved)), resolved);
        // A variant equal to its base would be a needless copy, or a sign that its statements were
        // lost on the way.
        EXPECT_NE(resolved, loadReportFile(report_fixture::reportPath(base))) << "a variant gives something of its own";
    }
    // The exact count guards the loop above, which would pass without checking anything if the
    // folder gave no variants. Each term is one family, so adding or removing a shipped variant
    // means changing its term here.
    EXPECT_EQ(variants, 57 + 6 + 3 + 19 + 15 + 17 + 1 + 29 + 7 + 14 + 13 + 9 + 5 + 7 + 5 + 5 + 5 + 8 + 6 + 6 + 6 + 11 + 1 + 3 + 6 + 11 + 5 + 7 + 1 + 7 + 5 + 4 + 3 + 5 + 6 + 3 + 3 + 1 + 1 + 1 + 1 + 11 + 20 + 11 + 10 + 10 + 7 + 5 + 5 + 2 + 5 + 1 + 3 + 1 + 2 + 3 + 7 + 11 + 11 + 11 + 11)
        << "the receivables, payment, statement, requirement-log, notice, style-log, style-report, order-management, "
           "combination-requirement, daily yarn stock, production control, counter, yarn receipt, input and warehouse "
           "stock, style-colour yarn, weight check, style production, yarn stock, ranking, work schedule, section "
           "output and production amount families, the shipment sales, management and style shipment families, and "
           "the daily fabric stock and inspection-room stock, the yarn-receipt and fabric-shipment statements, the "
           "yarn in/out/stock statements and the fabric in/out/stock, the yarn-kind in/out/stock statement, its status and customer families "
           "and its statement beside the physical stock, the residual-yarn and offset statements with the work order over a "
           "representative style, the summary panel's daily yarn receipt and input family, its daily fabric production "
           "and shipment family and its order-balance, machine and yarn stock families, the fabric correction log, the "
           "style conversion family, the billing panel's billing instruction, billing sales, billing stock, unbilled and "
           "billing quantity families, the subcontract summary panel's monthly subcontractor family, the summary panel's "
           "three order intake families (both measures by level, the fixed reports of both measures or by order, the "
           "twelve-position rounds) and its equipment shipment family, the day's warehouse, floor and room stock family "
           "with its differences family, the daily yarn receipt and usage family of the daily balance buttons, the "
           "invoice summary panel's order receipt and cancellation family, its yarn receipt and return and yarn back "
           "families and its fabric defect and return and fabric shipment and return families, the billing panel's truck "
           "fee statements (paid in a month, billed in a month, paid in a day or a period), its one-item, every-item and "
           "transport statement families, its debit note and a style's billed and unbilled status, the summary panel's "
           "equipment production family and its daily billing and daily deposit families, and the receipts-and-disbursements "
           "panel's daily order balance family, daily receipt, shipment and sales family, daily order stock family and daily "
           "yarn receipt, shipment and balance family, and the invoice summary panel's deposit billing and deposit "
           "payment families";

    // A variant of the receivables family is its base with what it gives in place.
    const ReportDefinition variant = loadReportFile(report_fixture::reportPath("KNTQ08HB_3_MISU_2"));
    // The expected definition starts from the base and takes just the edits below, so any other
    // difference between the two shipped files fails the comparison.
    ReportDefinition expected = loadReportFile(report_fixture::reportPath("KNTQ08HB_3_MISU_1"));
    expected.title = "미수금 관리 현황 (업체 사업본부별)";
    // The formula is looked up by name, so the test does not depend on its position in the file.
    expected.formulas[formulaIndex(expected.formulas, "SUM_LEVEL")].text = "'2'";
    // Columns are replaced as a whole list, so the variant file has to repeat the remaining
    // columns exactly as the base has them; only the first may differ.
    expected.columns[0] = ColumnDef{"DEPT_NAME", "사업본부", 40, Align::Left};
    expected.groups = {GroupDef{"COM_CODE", "거래처 : {SNAME}", "{SNAME} 계"}};
    EXPECT_EQ(variant, expected);
    // A report can be built from a definition alone, and its source text is complete without a
    // database or a refresh. The second literal, '2', is the SUM_LEVEL value the variant gives.
    Report opened(variant);
    EXPECT_TRUE(opened.sourceText().endsWith("'1', '2', '1', '1'"))
        << "the class, the level, the VAT and the order as text literals: " << opened.sourceText().toStdString();
}

// A fault in a family can lie in the variant, in its base, or in how the two fit together. The
// messages have to name the right file and line for each.
TEST(ReportFamily, BadFamiliesNameTheFileAndTheLine)
{
    // Kept in a variable because the same text serves both as the file the loader finds and as the
    // text being parsed.
    const QString selfish = variantOf("SELF", "title \"x\"");
    const QMap<QString, QString> files = {
        {"TBASE", kTableBase},
        {"DBASE", kDocumentBase},
        {"SELF", selfish},
        {"RING_A", variantOf("RING_B", "title \"a\"")},
        {"RING_B", variantOf("RING_A", "title \"b\"")},
        {"BROKEN", "knt-report 2\nsource\n  SELECT 1 AS A\nend source\ncolumn A \"A\"\ntotal B sum\nend report\n"},
    };
    const ReportLoader loader = filesLoader(files);
    struct Case {
        const char* what;
        // The id the text is read under. It lets the parser recognise a report that names itself
        // or comes round again in a cycle; it is empty where the text has no id.
        QString id;
        QString text;
        QString message;
        // When true, the text is parsed with an empty loader, as if no folder were known.
        bool withoutFolder = false;
    };
    const QList<Case> cases = {
        {"a base that is missing", "V", variantOf("NOWHERE", "title \"x\""), "line 2: base NOWHERE: there is no report file NOWHERE.RPT"},
        {"a report its own base", "SELF", selfish, "line 2: base SELF: a report cannot be its own base"},
        {"bases in a cycle", "RING_A", files["RING_A"], "line 2: base RING_B: RING_B.RPT: line 2: base RING_A: the bases make a cycle (RING_A -> RING_B -> RING_A)"},
        {"a base that is no second statement", "V", "knt-report 2\ntitle \"x\"\nbase TBASE\nend report\n",
         "line 3: \"base\" must be the second statement"},
        {"a fault inside the base", "V", variantOf("BROKEN", "title \"x\""), "line 2: base BROKEN: BROKEN.RPT: line 6: total of B: no column shows that field"},
        {"columns over a document base", "V", variantOf("DBASE", "title \"x\"\ncolumn QTY \"kg\""),
         "line 4: columns over a document base: DBASE.RPT has sections (line 6 of its base DBASE.RPT)"},
        {"sections over a table base", "V", variantOf("TBASE", "section detail height 5\nend section"),
         "line 3: sections over a table base: TBASE.RPT has columns (line 16 of its base TBASE.RPT)"},
        {"a base's part the variant breaks names the base's line", "V", variantOf("TBASE", "column CUST_NAME \"customer\""),
         "line 20 of its base TBASE.RPT: total of QTY: no column shows that field"},
        {"a parameter name the base gives another position", "V", variantOf("TBASE", "parameter 1 CUST"),
         "line 5 of its base TBASE.RPT: parameter name CUST is used twice (position 1 of line 3)"},
        {"a formula given twice in the variant", "V", variantOf("TBASE", "formula LEVEL \"'2'\"\nformula LEVEL \"'3'\""),
         "line 4: formula LEVEL is defined twice (first on line 3)"},
        {"a source argument reading a data field", "V", variantOf("TBASE", "formula LEVEL \"{QTY}\""),
         "line 10 of its base TBASE.RPT: source argument {@LEVEL}: formula LEVEL reads the data field {QTY}, which has no value before the data is read (formula LEVEL: line 3)"},
        {"a source argument reading an aggregate through another formula", "V", variantOf("TBASE", "formula LEVEL \"{@SUM}\"\nformula SUM \"sum({QTY})\""),
         "source argument {@LEVEL}: formula SUM reads an aggregate"},
        {"a source argument reading a page reference", "V", variantOf("TBASE", "formula LEVEL \"{#PAGE}\""),
         "source argument {@LEVEL}: formula LEVEL reads {#PAGE}"},
        {"a source argument naming no formula", "", "knt-report 2\nsource\n  SELECT {@NONE} AS A\nend source\ncolumn A \"A\"\nend report\n",
         "line 3: unknown formula {@NONE}"},
        {"a variant read without a folder", "", variantOf("TBASE", "title \"x\""), "line 2: base TBASE: there is no report file", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            parseReport(c.text, c.withoutFolder ? ReportLoader{} : loader, c.id);
            ADD_FAILURE() << "read";
        } catch (const ReportError& e) {
            // A fragment is enough, since some cases leave out the line prefix and check only the
            // reason.
            EXPECT_TRUE(e.message().contains(c.message)) << e.what();
        }
    }
}

// A report whose source takes formula KIND (and NAME) as source arguments.
std::shared_ptr<Report> argumentReport()
{
    // LABEL reads KIND, so the source depends on one formula through another. The quoted '{@NAME}'
    // is compared with itself, which is true whatever it holds, so it tests the handling of quotes
    // without affecting the rows.
    return std::make_shared<Report>(parseReport(R"RPT(knt-report 2
formula KIND "'SAME'"
formula NAME "'nobody'"
formula LABEL "upper({@KIND})"
source
  SELECT {@KIND} AS KIND, {@LABEL} AS LABEL, CUST_CODE, QTY FROM SAMPLE_SHIPMENT
   WHERE CUST_NAME = {@NAME} AND '{@NAME}' = '{@NAME}'
end source
column KIND "kind"
column LABEL "label"
column QTY "kg"
end report
)RPT"));
}

// Sets formulas as a caller would, checks the exact SQL, and then runs it, so both the quoting and
// the resulting rows are covered.
TEST(ReportSourceArguments, FormulaValuesEnterAsTextLiterals)
{
    auto db = report_fixture::openDatabase();
    auto r = argumentReport();
    // textConstant turns a plain value into formula text for that constant, so an apostrophe in
    // the value does not end the literal early.
    const auto set = [&](const char* name, const QString& value) {
        r->setFormulaText(formulaIndex(r->definition().formulas, name), textConstant(value));
    };
    set("KIND", "DIFF");
    set("NAME", "O'Neil Knit Co.");
    // The apostrophe in the customer name must arrive doubled in the SQL. LABEL changes along with
    // KIND although only KIND was set.
    EXPECT_EQ(r->sourceText(), "SELECT 'DIFF' AS KIND, 'DIFF' AS LABEL, CUST_CODE, QTY FROM SAMPLE_SHIPMENT\n"
                               " WHERE CUST_NAME = 'O''Neil Knit Co.' AND '{@NAME}' = '{@NAME}'")
        << "quotes doubled; a brace inside a quoted literal is no slot";
    r->refresh(db);
    // ASSERT stops the test here on a wrong count, because the lines below read row 0 and would go
    // out of range on an empty result.
    ASSERT_EQ(r->data().rows.size(), 9u) << "only the rows of the named customer";
    // Values are read by their order in the SELECT: 0 is KIND and 1 is LABEL.
    EXPECT_EQ(db::valueToQString(r->data().rows[0][0]), "DIFF");
    EXPECT_EQ(db::valueToQString(r->data().rows[0][1]), "DIFF") << "{@LABEL} = upper({@KIND}) reaches the source as 'DIFF'";

    // A caller's text that reads what has no value before the data is read is refused, and the
    // report keeps its text.
    for (const char* text : {"{QTY}", "sum({QTY})", "{#PAGES}", "{#ROW} & ''"}) {
        SCOPED_TRACE(text);
        // The check is made when the text is set, not at the next refresh. The last text shows
        // that a page or row reference is also found inside a longer expression.
        EXPECT_THROW(r->setFormulaText(formulaIndex(r->definition().formulas, "KIND"), text), ReportError);
    }
    // After four refused texts the formula still holds the value set earlier, so a refusal changes
    // nothing.
    EXPECT_EQ(r->formulaText(formulaIndex(r->definition().formulas, "KIND")), "'DIFF'");
    // The date the data is read is known before.
    EXPECT_NO_THROW(r->setFormulaText(formulaIndex(r->definition().formulas, "KIND"), "{#DATE}"));
}

// An empty formula and one of blanks only are both valid and give an empty text, not a syntax
// error for a missing value.
TEST(ReportFormulas, EmptyTextIsTheEmptyText)
{
    auto r = std::make_shared<Report>(parseReport(
        "knt-report 2\nformula SUB_NAME \"\"\nformula BLANK \"   \"\nsource\n  SELECT 1 AS A\nend source\ncolumn @SUB_NAME \"name\"\nend report\n"));
    // A default context is enough: the report is not refreshed, and these formulas read no data.
    const PrintContext at;
    EXPECT_EQ(valueText(r->evaluateFormula("SUB_NAME", at)), "");
    EXPECT_EQ(valueText(r->evaluateFormula("BLANK", at)), "");
    // Index 1 is BLANK, the second formula in the file. It is first set to 'x' so that emptying it
    // is a real change and not a repeat of the blank text it started with.
    r->setFormulaText(1, "'x'");
    r->setFormulaText(1, "");
    EXPECT_EQ(valueText(r->evaluateFormula("BLANK", at)), "") << "a caller empties a formula with an empty text";
    // Empty formulas must also survive being written and read back; dropping them would leave the
    // column @SUB_NAME without its formula.
    EXPECT_EQ(parseReport(formatReport(r->definition())), r->definition());
}

} // namespace

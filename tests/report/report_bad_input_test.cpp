// Bad report files and bad runs: a file cut short anywhere is refused; syntax errors, unknown
// fields, missing parameters and failing sources are refused with the report and the line.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "report/report.h"
#include "report/report_format.h"
#include "report_fixture.h"

using namespace report;

namespace {

// A file that cannot be opened records a test failure and gives empty bytes. EXPECT is used
// because ASSERT macros return without a value, which a function returning bytes does not allow.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

TEST(ReportBadInput, EveryCutPointOfTheShippedFilesIsRefused)
{
    for (const QString id : {"SAMPLE01", "RHU01021", "SAMPLE02", "SAMPLE03"}) {
        SCOPED_TRACE(id.toStdString());
        const QByteArray whole = fileBytes(report_fixture::reportPath(id));
        // The uncut file has to parse first; otherwise the refusals below could come from a fault
        // in the file itself and would prove nothing about cutting.
        EXPECT_NO_THROW(parseReport(QString::fromUtf8(whole)));
        // Only the end marker completes a file: every shorter copy that lacks it is refused.
        const qsizetype complete = whole.lastIndexOf("end report") + qsizetype(strlen("end report"));
        int refused = 0;
        // The cut counts bytes, not characters, so it may split a multi-byte UTF-8 character;
        // fromUtf8 puts a replacement character there and the parser still has to refuse the text.
        // Cut 0 is the empty file.
        for (qsizetype cut = 0; cut < complete; ++cut) {
            try {
                parseReport(QString::fromUtf8(whole.left(cut)));
                ADD_FAILURE() << "a copy cut after " << cut << " bytes was read";
            } catch (const ReportError& e) {
                ++refused;
            }
        }
        // Cuts run from 0 to complete - 1, so their number equals complete: a marker ending at
        // byte 500 gives cuts 0 to 499 and 500 refusals.
        EXPECT_EQ(refused, complete);
        // From the end of the marker up to the full size, only what follows "end report" gets
        // shorter, such as a final line break, and losing it must not matter.
        for (qsizetype cut = complete; cut <= whole.size(); ++cut) EXPECT_NO_THROW(parseReport(QString::fromUtf8(whole.left(cut))));
    }
    // A cut past the last statement is named as one.
    const QByteArray sample = fileBytes(report_fixture::reportPath("SAMPLE01"));
    // Refusal alone is not enough here: the message has to tell the user that the end marker is
    // missing, so the text is checked too.
    try {
        parseReport(QString::fromUtf8(sample.left(sample.indexOf("grandtotal"))));
        ADD_FAILURE();
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.message().contains("the file ends without \"end report\": it was cut short")) << e.what();
    }
}

TEST(ReportBadInput, SyntaxFaultsNameTheirLine)
{
    const QString head = "knt-report 2\nsource\n  SELECT 1 AS A\nend source\n";
    struct Case {
        QString text;
        // Counted from 1 over the whole text, head included.
        int line;
        // A fragment of the message, without the line prefix, which is checked on its own.
        const char* message;
    };
    // Character positions in the messages count from 1 inside the quoted expression, not in the
    // file's line. In "{A} >" the operator is character 5, so the missing value is reported at 6,
    // one past the end. With 5000 opening brackets the limit of 1000 levels is passed at the
    // 1001st, hence character 1001; the deep cases expect an ordinary ReportError in place of a
    // stack overflow.
    const QList<Case> cases = {
        {head + "section detail height 5\n  field 0 0 10 5 \"{A}\"\n", 6, "cut short (the section of line 5 is still open)"},
        {head + "section detail height 5\nend section\nend report\nsection detail\n", 8, "a statement after \"end report\" (line 7)"},
        {head + "section detail height 5\n  fild 0 0 10 5 \"{A}\"\nend section\nend report\n", 6, "unknown statement \"fild\" in a section"},
        {head + "section detail height 5\n  field 0 0 10 5 \"left({A})\"\nend section\nend report\n", 6, "field: left takes 2 values, not 1 at character 1"},
        {head + "section detail height 5 suppress \"{A} >\"\nend section\nend report\n", 5, "suppress: a value is missing at character 6"},
        {head + "section detail height 5\n  field 0 0 10 5 \"{X.A}\"\nend section\nend report\n", 6, "unknown source in {X.A}"},
        {head + "section groupheader 1 height 5\nend section\nend report\n", 5, "groupheader 1: the report has 0 group(s)"},
        {head + "section detail height 5\n  subreport 0 0 10 NOPE\nend section\nend report\n", 6, "unknown subreport NOPE"},
        {head + "section middle\nend section\nend report\n", 5, "unknown section \"middle\""},
        {head + "section detail height 5\n  line 0 0 10 10\nend section\nend report\n", 6, "not aslant"},
        {head + "section detail height 5\n  box 0 0 10 5 fill red\nend section\nend report\n", 6, "a colour is written #rrggbb"},
        {head + "section detail height 5\n  label 0 0 10 5 \"x\" format \"0\"\nend section\nend report\n", 6, "unexpected \"format\""},
        {head + "column A A\nsection detail height 5\nend section\nend report\n", 6, "columns or sections, not both (the first column is on line 5)"},
        {head + "subreport S source Y\n  section detail height 5\n  end section\nend subreport\nsection detail\nend section\nend report\n", 5,
         "subreport S: unknown source Y"},
        {head + "source Y link A = B = C\n  SELECT 1\nend source\nsection detail\nend section\nend report\n", 5, "usage: source"},
        {head + "units inch\nsection detail\nend section\nend report\n", 5, "units are mm or twips"},
        {head + "section detail height 5\n  field 0 0 10 5 \"sum({A}, {NOTGROUP})\"\nend section\nend report\n", 6, "{NOTGROUP} names no group"},
        {head + "formula F \"" + QString("(").repeated(5000) + "1" + QString(")").repeated(5000) + "\"\nsection detail height 5\nend section\nend report\n", 5,
         "formula F: nested too deeply (more than 1000 levels) at character 1001"},
        {head + "section detail height 5\n  field 0 0 10 5 \"" + QString("-").repeated(20000) + "{A}\"\nend section\nend report\n", 6,
         "field: nested too deeply (more than 1000 levels)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        try {
            parseReport(c.text);
            ADD_FAILURE() << "read without a fault";
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("line %1: ").arg(c.line))) << e.what();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << e.what();
        }
    }
}

// Gives a run test an open database and a temporary folder for BAD.RPT. The folder and the file in
// it go away with the fixture.
class ReportBadRun : public ::testing::Test {
protected:
    void SetUp() override { db_ = report_fixture::openDatabase(); }

    // Writes `body` as the report file BAD.RPT and opens it.
    std::shared_ptr<Report> file(const QString& body)
    {
        QFile f(dir_.filePath("BAD.RPT"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("knt-report 2\n" + body + "\nend report\n").toUtf8());
        // Closing flushes the buffered text; without it Report::open could read an incomplete file
        // while f is still in scope.
        f.close();
        return Report::open(f.fileName());
    }

    // Checks faults that show when the data is read. The report is already open when it is passed
    // in, so a fault found while opening escapes this helper and fails the test. The message must
    // match in full, file name and line included.
    void expectRefused(const std::shared_ptr<Report>& r, const QString& message)
    {
        try {
            r->refresh(db_);
            ADD_FAILURE() << "refreshed";
        } catch (const ReportError& e) {
            EXPECT_EQ(e.message(), message);
        }
        // A refused refresh must not leave the report looking as if it had rows to print.
        EXPECT_FALSE(r->hasData());
    }

    std::shared_ptr<db::Connection> db_;
    QTemporaryDir dir_;
};

TEST_F(ReportBadRun, FaultsNameTheReportAndTheLine)
{
    const QString source = "source\n  SELECT DOC_NO, QTY FROM SAMPLE_SHIPMENT\nend source\n";
    expectRefused(file(source + "section detail height 5\n  field 0 0 10 5 \"{DOC_NO} & {QTTY}\"\nend section"),
                  "BAD.RPT: line 6: field QTTY is not in the report's data (its source gives: DOC_NO, QTY)");
    expectRefused(file("parameter 1 FROM\nparameter 2 TO default \"\"\n" + source + "section detail height 5\nend section"),
                  "BAD.RPT: line 2: parameter 1 FROM has no value: the caller gave none and the report has no default");
    auto failing = file("\n\nsource\n  SELECT NOPE FROM SAMPLE_SHIPMENT\nend source\nsection detail height 5\nend section");
    try {
        failing->refresh(db_);
        ADD_FAILURE();
    } catch (const ReportError& e) {
        // Only the start is compared, because the rest is the database's own error text.
        EXPECT_TRUE(e.message().startsWith("BAD.RPT: line 4: the report's source failed: ")) << e.what();
    }
    // The main rows do have DOC_NO, but source H gives just X, so the NO side of the link finds
    // nothing.
    expectRefused(file(source + "source H link DOC_NO = NO\n  SELECT 1 AS X\nend source\nsection detail height 5\nend section"),
                  "BAD.RPT: line 5: source H is linked by a field its rows or the main rows lack (DOC_NO = NO)");
    expectRefused(file("formula F \"100 / ({QTY} - {QTY})\"\n" + source + "section detail height 5\n  field 0 0 10 5 \"{@F}\"\nend section"),
                  "BAD.RPT: line 2: formula F: division by zero at character 5");
    expectRefused(file(source + "group NOPE\nsection detail height 5\nend section"),
                  "BAD.RPT: line 5: group field NOPE is not in the report's data (its source gives: DOC_NO, QTY)");

    // The report still works once the caller gives what was missing.
    auto r = file("parameter 1 FROM\n" + source + "section detail height 5\n  field 0 0 30 5 \"{DOC_NO}\"\nend section");
    // The value goes in by position: 1 is FROM, the same missing parameter that was refused above.
    r->addParameterValue(1, "x");
    EXPECT_NO_THROW(r->refresh(db_));
    EXPECT_TRUE(r->hasData());
}

TEST(ReportBadInput, ImagesMustBeThere)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("IMG.RPT"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("knt-report 2\nsource\n SELECT 1 AS A\nend source\nsection detail height 20\n  image 0 0 20 20 \"logo.png\"\nend section\nend report\n");
    f.close();
    try {
        Report::open(f.fileName());
        ADD_FAILURE();
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.message().contains("IMG.RPT: line 6: image logo.png is not beside the report file")) << e.what();
    }
    // The picture is now saved in the report's folder and the unchanged file is opened again,
    // which shows that the missing file was the sole reason for the refusal.
    QImage logo(8, 4, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    ASSERT_TRUE(logo.save(dir.filePath("logo.png")));
    EXPECT_FALSE(Report::open(f.fileName())->image("logo.png").isNull());
}

} // namespace

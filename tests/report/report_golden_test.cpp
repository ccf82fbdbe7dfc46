// Golden pages: a report renders to a plain-text description of its pages (every placed item
// with its place, size and text), compared with the stored reference tests/report/golden/NAME.txt.
// After a deliberate change, regenerate the references with one command:
//   KNT_REPORT_GOLDEN_UPDATE=1 build/tests/test_report --gtest_filter='ReportGolden*'
// and read the difference before committing it. With KNT_REPORT_PREVIEW_DIR set, the pages are
// also written there as PDF and PNG files to look at.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/clock.h"
#include "report/report.h"
#include "report/report_format.h"
#include "report/report_layout.h"
#include "report/report_renderer.h"
#include "report_fixture.h"

using namespace report;

namespace {

QString goldenPath(const QString& name)
{
    return QStringLiteral(KNT_SOURCE_DIR "/tests/report/golden/") + name + QStringLiteral(".txt");
}

// Compares the pages of `report` with the reference `name` (or writes it when asked to).
void expectGolden(const Report& report, const QString& name)
{
    const QString actual = describePages(report, report.layout());
    const QString path = goldenPath(name);
    if (qEnvironmentVariableIsSet("KNT_REPORT_GOLDEN_UPDATE")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        out.write(actual.toUtf8());
    }
    const QString preview = qEnvironmentVariable("KNT_REPORT_PREVIEW_DIR");
    if (!preview.isEmpty()) {
        const ReportRenderer renderer(report);
        renderer.writePdf(preview + '/' + name + ".pdf");
        for (int p = 0; p < renderer.pageCount(); ++p) renderer.pageImage(p, 110).save(QStringLiteral("%1/%2-%3.png").arg(preview, name).arg(p + 1));
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "no reference " << path.toStdString() << " (regenerate it, see the top of this file)";
    const QString expected = QString::fromUtf8(in.readAll());
    if (expected == actual) return;
    // Name the first line that differs rather than printing two whole documents.
    const QStringList a = actual.split('\n');
    const QStringList e = expected.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i)
        if (a.value(i) != e.value(i)) {
            ADD_FAILURE() << name.toStdString() << ": line " << i + 1 << " differs\n  expected: " << e.value(i).toStdString()
                          << "\n  actual:   " << a.value(i).toStdString();
            return;
        }
}

class ReportGolden : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Clock::set(QDateTime(QDate(2024, 5, 2), QTime(9, 30, 15)));
        db_ = report_fixture::openDatabase();
    }
    void TearDown() override { platform::Clock::reset(); }

    std::shared_ptr<Report> shipped(const QString& id, const QStringList& parameters)
    {
        auto r = Report::open(report_fixture::reportPath(id));
        for (int i = 0; i < parameters.size(); ++i) r->addParameterValue(i + 1, parameters[i]);
        return r;
    }

    // A report of a few statements after a header (A5 landscape, margins 10) and before the end marker.
    std::shared_ptr<Report> small(const QString& body)
    {
        return std::make_shared<Report>(parseReport("knt-report 2\npaper A5\norientation landscape\nmargins 10 10 10 10\n" + body + "\nend report\n"));
    }

    std::shared_ptr<db::Connection> db_;
};

TEST_F(ReportGolden, ShippedTableReports)
{
    auto sample = shipped("SAMPLE01", {"2024/01/01", "2024/12/31", ""});
    sample->setFormulaText(1, textConstant("김 대리"));
    sample->refresh(db_);
    expectGolden(*sample, "SAMPLE01");

    auto codes = shipped("RHU01021", {"30", " ", "99"});
    codes->refresh(db_);
    expectGolden(*codes, "RHU01021");
}

TEST_F(ReportGolden, WorksheetDocument)
{
    // Three worksheet numbers in one position; the report prints them all, one page each.
    auto r = shipped("SAMPLE02", {});
    for (const QString ws : {"WS24-0101", "WS24-0102", "WS24-0103"}) r->addParameterValue(1, ws);
    r->addParameterValue(2, "김 대리");
    r->refresh(db_);
    EXPECT_EQ(r->layout().pages().size(), 3);
    expectGolden(*r, "SAMPLE02");
}

TEST_F(ReportGolden, PackingListDocument)
{
    auto r = shipped("SAMPLE03", {"2024/05/02", "7", "15", "3"});
    r->refresh(db_);
    expectGolden(*r, "SAMPLE03");
}

TEST_F(ReportGolden, LayoutFeatures)
{
    struct Case {
        const char* name;
        QString body;
    };
    const QString rows = "source\n  SELECT CUST_CODE, CUST_NAME, STYLE_NO, DOC_NO, QTY, ROLLS FROM SAMPLE_SHIPMENT WHERE CUST_CODE <> 'C001'"
                         " ORDER BY CUST_CODE, STYLE_NO, DOC_NO\nend source\n";
    const QList<Case> cases = {
        // A field wider than its box wraps and grows; the frame around it stretches, the line below moves.
        {"grow",
         "source\n  SELECT 'Lô 12, KCN Nhơn Trạch 2, Đồng Nai, Việt Nam — a ship-to address long enough to need three lines in a box "
         "this narrow, with a second paragraph' || char(10) || '(주)한빛섬유 베트남 지사' AS ADDR\nend source\n"
         "section detail height 30\n  box 0 0 80 12 border 0.3\n  field 2 2 76 8 \"{ADDR}\"\n  line 0 14 80 14 width 0.5\n"
         "  label 82 2 40 8 \"beside\" border 0.2\n  field 82 20 80 6 \"{ADDR}\" shrink\n"
         "  label 130 2 28 6 \"베트남 동나이 가먼트 Co., Ltd.\" shrink border 0.2\n"
         "  image 165 0 20 10 \"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAIAAAB7QOjdAAAAD0lEQVR4nGOQ8up6kKAAAAe9Ak+fJFMUAAAAAElFTkSuQmCC\"\n"
         "end section"},
        // Group sections per level with their own aggregates, a running total, a suppressed
        // footer and a page break after each customer.
        {"groups",
         "group CUST_CODE\ngroup STYLE_NO\n" + rows +
             "section reportheader height 8\n  label 0 0 190 8 \"Shipments\" font 14 bold\nend section\n"
             "section groupheader 1 height 6 repeat\n  field 0 0 190 6 \"{CUST_CODE} & ' ' & {CUST_NAME}\" bold fill #eef3f8\nend section\n"
             "section groupheader 2 height 5\n  field 4 0 100 5 \"'style ' & {STYLE_NO}\"\nend section\n"
             "section detail height 5\n  field 8 0 40 5 \"{DOC_NO}\"\n  field 50 0 30 5 \"{QTY}\" format \"#,##0.0\" align right\n"
             "  field 82 0 30 5 \"runningsum({QTY}, 1)\" format \"#,##0.0\" align right\n  field 114 0 20 5 \"{#ROW}\"\nend section\n"
             "section groupfooter 2 height 5 suppress \"count({DOC_NO}) < 5\"\n  field 50 0 30 5 \"max({QTY})\" format \"#,##0.0\" align right\nend section\n"
             "section groupfooter 1 height 6 newpageafter\n  field 0 0 80 6 \"'sum ' & format(sum({QTY}), '#,##0.0') & ' / avg ' & "
             "format(avg({QTY}), '0.00') & ' / of all ' & format(sum({QTY}, 0), '#,##0.0')\"\nend section\n"
             "section summary height 6\n  field 0 0 100 6 \"'rows ' & count({DOC_NO}) & ', customers ' & {#COUNT}\"\nend section\n"
             "section pagefooter height 5\n  field 0 0 190 5 \"{#PAGE} & ' / ' & {#PAGES}\" align center\nend section"},
        // Captions and figures that fit their columns, a row of cells that fits its line: laid
        // out as they always were (narrower, a figure shrinks and the captions' row grows).
        {"fits",
         "column DOC_NO \"전표 번호\" width 30\ncolumn CUST_NAME \"거래처\" width 60\ncolumn QTY \"수량 (kg)\" width 25 align right format \"#,##0.0\"\n"
         "column ROLLS \"ROLL 수\" width 20 align right\n" + rows +
             "group CUST_CODE header \"거래처 : {CUST_NAME}\" footer \"{CUST_NAME} 계\"\ntotal QTY sum\ntotal ROLLS sum\ngrandtotal \"합  계\""},
        // A text taller than a page goes on over the next page, between its lines.
        {"tall",
         "source\n  SELECT 'x' AS A\nend source\nformula LONG \"'first line' & replace('" + QString(70, 'n') +
             "', 'n', '\\n a line of a long remark') & '\\nlast line'\"\n"
             "section pageheader height 6\n  label 0 0 190 6 \"page header\"\nend section\n"
             "section detail height 10\n  field 0 0 190 10 \"{@LONG}\" border 0.2\nend section"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = small(c.body);
        r->refresh(db_);
        expectGolden(*r, c.name);
    }
}

} // namespace

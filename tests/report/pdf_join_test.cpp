// PDF documents joined into one, and a long report written in page ranges at once and joined:
// the pages in their order, each page's content as its own part painted it, each part's fonts
// kept, a document a reader can walk through its cross-reference table.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include "platform/clock.h"
#include "report/pdf_join.h"
#include "report/report.h"
#include "report/report_renderer.h"
#include "file_size_limit.h"
#include "report_fixture.h"

using namespace report;

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An object's bytes as the cross-reference table places them (from "N 0 obj" to the next
// object or the table), as a reader finds them.
QByteArray objectAt(const QByteArray& pdf, int number)
{
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    const qsizetype xref = pdf.mid(startxref + 9, 24).trimmed().split('\n').value(0).toLongLong();
    const QList<QByteArray> head = pdf.mid(xref, 40).split('\n');
    const int count = head.value(1).split(' ').value(1).toInt();
    const qsizetype table = xref + head.value(0).size() + head.value(1).size() + 2;
    if (number <= 0 || number >= count) return {};
    const qsizetype at = pdf.mid(table + 20 * number, 10).toLongLong();
    qsizetype end = xref;
    for (int n = 1; n < count; ++n) {
        const qsizetype other = pdf.mid(table + 20 * n, 10).toLongLong();
        if (other > at && other < end) end = other;
    }
    const QByteArray object = pdf.mid(at, end - at);
    return object.startsWith(QByteArray::number(number) + " 0 obj") ? object : QByteArray();
}

int reference(const QByteArray& object, const char* key)
{
    const QRegularExpression r(QStringLiteral("%1\\s+(\\d+)\\s+0\\s+R").arg(QRegularExpression::escape(QString::fromLatin1(key))));
    const qsizetype stream = object.indexOf("stream");
    const auto m = r.match(QString::fromLatin1(stream < 0 ? object : object.left(stream)));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Each page's content stream, as it is stored, in the page tree's order.
QList<QByteArray> pageContents(const QByteArray& pdf)
{
    QList<QByteArray> out;
    for (int page : pdfPageObjects(pdf)) {
        const QByteArray object = objectAt(pdf, reference(objectAt(pdf, page), "/Contents"));
        const qsizetype from = object.indexOf("stream\n") + 7;
        out << object.mid(from, object.lastIndexOf("endstream") - from);
    }
    return out;
}

// A document of one page per text, painted as a report's text is.
QByteArray paintedPdf(const QTemporaryDir& dir, const QStringList& pages)
{
    const QString path = dir.filePath(QStringLiteral("part-%1.pdf").arg(pages.join(QLatin1Char('-'))));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QPainter painter(&printer);
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0) printer.newPage();
        painter.setFont(QFont(QStringLiteral("Noto Sans CJK KR"), i % 2 ? 14 : 9, i % 3 ? QFont::Normal : QFont::Bold));
        painter.drawText(QPointF(600, 900), QStringLiteral("쪽 ") + pages[i]);
        painter.drawLine(QPointF(0, 1000), QPointF(3000, 1000 + 100 * i));
    }
    painter.end();
    return readFile(path);
}

void expectWellFormed(const QByteArray& pdf)
{
    // every object where the table says; the catalog's tree is every page's parent
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    const qsizetype xref = pdf.mid(startxref + 9, 24).trimmed().split('\n').value(0).toLongLong();
    const int count = pdf.mid(xref, 40).split('\n').value(1).split(' ').value(1).toInt();
    ASSERT_GT(count, 1);
    for (int n = 1; n < count; ++n) EXPECT_FALSE(objectAt(pdf, n).isEmpty()) << "object " << n;
    const int root = reference(pdf.mid(pdf.lastIndexOf("trailer")), "/Root");
    const int tree = reference(objectAt(pdf, root), "/Pages");
    ASSERT_GT(tree, 0);
    for (int page : pdfPageObjects(pdf)) EXPECT_EQ(reference(objectAt(pdf, page), "/Parent"), tree) << "page " << page;
}

TEST(PdfJoin, PagesInTheirPartsOrderEachPartKeepingItsFonts)
{
    QTemporaryDir dir;
    const QList<QList<QStringList>> cases = {
        {{"1"}, {"2"}},
        {{"1", "2"}, {"3", "4", "5"}, {"6"}},
        {{"1"}, {"2", "3", "4", "5"}, {"6", "7"}, {"8", "9", "10"}},
    };
    for (const QList<QStringList>& parts : cases) {
        SCOPED_TRACE(parts.size());
        QList<QByteArray> documents;
        QList<QByteArray> contents;
        qsizetype fonts = 0;
        for (const QStringList& pages : parts) {
            documents << paintedPdf(dir, pages);
            contents << pageContents(documents.back());
            fonts += documents.back().count("/FontFile2");
        }
        const QByteArray joined = joinPdfDocuments(documents);
        ASSERT_TRUE(joined.startsWith("%PDF-1.4")) << "the first part's header";
        expectWellFormed(joined);
        EXPECT_EQ(pageContents(joined), contents) << "every page's own content, in the parts' order";
        EXPECT_EQ(joined.count("/FontFile2"), fonts) << "each part's fonts travel with it";
        EXPECT_EQ(joined.count("/Type /Catalog"), 1);
        EXPECT_EQ(joined.count("/Type /Pages"), 1);
    }
}

TEST(PdfJoin, OnePartStandsAsItIs)
{
    QTemporaryDir dir;
    const QByteArray one = paintedPdf(dir, {"1"});
    EXPECT_EQ(joinPdfDocuments({one}), one);
    EXPECT_EQ(pdfPageObjects(one).size(), 1);
}

TEST(PdfJoin, RefusesWhatItCannotReadWhole)
{
    QTemporaryDir dir;
    const QByteArray good = paintedPdf(dir, {"1", "2"});
    QByteArray sections = good;
    const qsizetype xref = sections.lastIndexOf("xref\n0 ");
    sections.replace(xref, 7, "xref\n1 ");
    QByteArray updated = good;
    updated.replace(updated.lastIndexOf("/Root"), 5, "/Prev 9 0 R\n/Root");
    QByteArray moved = good;
    moved.replace(moved.indexOf("\n2 0 obj"), 8, "\n7 0 obj");
    const QList<std::pair<const char*, QByteArray>> bad = {
        {"not a PDF", QByteArray("hello")},
        {"cut short", good.left(good.size() / 2)},
        {"table in sections", sections},
        {"a later update", updated},
        {"an object not where the table says", moved},
    };
    for (const auto& [what, document] : bad) {
        SCOPED_TRACE(what);
        EXPECT_THROW(joinPdfDocuments({good, document}), ReportError);
    }
    EXPECT_THROW(joinPdfDocuments({}), ReportError);
}

class LongReportPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Clock::set(QDateTime(QDate(2024, 5, 2), QTime(9, 30, 15)));
        db_ = report_fixture::openDatabase();
    }
    void TearDown() override { platform::Clock::reset(); }

    // Every pair of the fixture's shipments, seven to a page (over two hundred pages), with the
    // page number, a picture on each page and right-aligned numbers (measured again as painted).
    std::shared_ptr<Report> pairs(const QString& where)
    {
        QFile f(dir_.filePath("PAIRS.RPT"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral(R"(knt-report 2
source
  SELECT A.DOC_NO AS A_DOC, B.DOC_NO AS B_DOC, A.QTY + B.QTY AS QTY, B.CUST_NAME AS NAME
  FROM SAMPLE_SHIPMENT A, SAMPLE_SHIPMENT B %1 ORDER BY A.DOC_NO, B.DOC_NO
end source
section pageheader height 12
  image 0 0 10 10 "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAEElEQVR4nGM4IQcEJxggFAAcfgQRs56ClAAAAABJRU5ErkJggg=="
  field 20 0 100 6 "'쪽 ' & {#PAGE} & ' / ' & {#PAGES}"
end section
section detail height 40
  field 0 0 40 6 "{A_DOC}"
  field 40 0 40 6 "{B_DOC}"
  field 80 0 40 6 "{QTY}" format "#,##0.0" align right border 0.2
  field 120 0 60 6 "{NAME}" bold
end section
end report
)")
                    .arg(where)
                    .toUtf8());
        f.close();
        auto r = Report::open(f.fileName());
        r->refresh(db_);
        return r;
    }

    std::shared_ptr<db::Connection> db_;
    QTemporaryDir dir_;
};

TEST_F(LongReportPdf, RangesCoverEveryPageOnceInOrder)
{
    const QList<std::pair<int, QList<std::pair<int, int>>>> cases = {
        {0, {{1, 0}}},
        {1, {{1, 1}}},
        {119, {{1, 119}}},
    };
    for (const auto& [pages, ranges] : cases) EXPECT_EQ(ReportRenderer::pdfPageRanges(pages), ranges) << pages;
    for (const int pages : {120, 239, 673, 5000}) {
        const auto ranges = ReportRenderer::pdfPageRanges(pages);
        EXPECT_LE(ranges.size(), 8);
        EXPECT_EQ(ranges.size() > 1, QThread::idealThreadCount() > 1) << pages;
        int next = 1;
        for (const auto& [from, to] : ranges) {
            EXPECT_EQ(from, next);
            EXPECT_GE(to - from + 1, ranges.size() > 1 ? 60 : 1);
            next = to + 1;
        }
        EXPECT_EQ(next, pages + 1);
    }
}

// The joined file holds, page for page, what one pass over each range writes.
TEST_F(LongReportPdf, PartsJoinedAsEachRangePrintedAlone)
{
    auto r = pairs({});
    const ReportRenderer renderer(*r);
    ASSERT_GE(renderer.pageCount(), 200);
    const QString path = dir_.filePath("pairs.pdf");
    renderer.writePdf(path);
    const QByteArray joined = readFile(path);
    expectWellFormed(joined);
    ASSERT_EQ(pdfPageObjects(joined).size(), renderer.pageCount());

    QList<QByteArray> alone;
    qsizetype images = 0;
    const auto ranges = ReportRenderer::pdfPageRanges(renderer.pageCount());
    for (const auto& [from, to] : ranges) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir_.filePath(QStringLiteral("range-%1.pdf").arg(from)));
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(from, to);
        renderer.print(printer);
        const QByteArray part = readFile(printer.outputFileName());
        alone << pageContents(part);
        images += part.count("/Subtype /Image");
    }
    EXPECT_EQ(pageContents(joined), alone);
    EXPECT_EQ(joined.count("/Subtype /Image"), images);
    EXPECT_GT(images, 0);
}

// Where the parts cannot be written (no temporary folder), the one pass writes the pages;
// a file that cannot be written at all is refused as before.
TEST_F(LongReportPdf, WithoutPartsInOnePass)
{
    auto r = pairs({});
    const ReportRenderer renderer(*r);
    const QByteArray kept = qgetenv("TMPDIR");
    // a file where the temporary folder should be: no folder can be made in it
    QFile notAFolder(dir_.filePath("tmp-is-a-file"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    qputenv("TMPDIR", notAFolder.fileName().toUtf8());
    const QString path = dir_.filePath("one-pass.pdf");
    renderer.writePdf(path);
    EXPECT_THROW(renderer.writePdf("/nonexistent/folder/x.pdf"), ReportError);
    kept.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", kept);
    const QByteArray pdf = readFile(path);
    expectWellFormed(pdf);
    EXPECT_EQ(pdfPageObjects(pdf).size(), renderer.pageCount());
    EXPECT_EQ(pdf.count("/FontFile2"), 2) << "one pass: each font once";
}

// A path the user names that is there and is no regular file (a pipe, a folder) is refused with
// the reason and stays what it was: the file is put in place by a rename, which would replace it.
TEST_F(LongReportPdf, APathThatIsNoRegularFileIsRefusedAndKept)
{
    auto r = pairs({});
    const ReportRenderer renderer(*r);
    const QString pipe = dir_.filePath("pipe.pdf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = dir_.filePath("folder.pdf");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& path : {pipe, folder}) {
        SCOPED_TRACE(path.toStdString());
        try {
            renderer.writePdf(path);
            ADD_FAILURE() << "written";
        } catch (const ReportError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(path)) << e.what();
        }
    }
    EXPECT_FALSE(QFileInfo(pipe).isFile()) << "the pipe is still a pipe";
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// A disk that fills up under the write, in one pass or in parts: refused with the system's reason,
// an old file at the place as it was (or none), nothing left beside it. A file replaced keeps its
// permissions.
TEST_F(LongReportPdf, AFailedWriteLeavesTheTargetAsItWas)
{
    struct Case {
        const char* what;
        QString where;
        bool existing;
    };
    const QList<Case> cases = {
        {"one pass, a new file", "WHERE A.DOC_NO = 'S24-0001' AND B.DOC_NO = 'S24-0002'", false},
        {"one pass, over an old file", "WHERE A.DOC_NO = 'S24-0001' AND B.DOC_NO = 'S24-0002'", true},
        {"in parts, a new file", "", false},
        {"in parts, over an old file", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = pairs(c.where);
        const ReportRenderer renderer(*r);
        QTemporaryDir folder;
        const QString path = folder.filePath("out.pdf");
        if (c.existing) {
            ASSERT_TRUE(disktest::plantOldFile(path));
        }
        const QFileDevice::Permissions before = QFile::permissions(path);
        {
            const disktest::FileSizeLimit full(4096);
            ASSERT_TRUE(full.set());
            try {
                renderer.writePdf(path);
                ADD_FAILURE() << "written";
            } catch (const ReportError& e) {
                EXPECT_EQ(e.message().toStdString(), QStringLiteral("cannot write \"%1\": File too large").arg(path).toStdString());
            }
        }
        if (c.existing) {
            EXPECT_EQ(readFile(path), "the old file");
            EXPECT_EQ(QFile::permissions(path), before);
        } else {
            EXPECT_FALSE(QFile::exists(path));
        }
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), c.existing ? QStringList{"out.pdf"} : QStringList{});

        // With room, the old file is replaced and keeps what it allowed.
        renderer.writePdf(path);
        expectWellFormed(readFile(path));
        if (c.existing) {
            EXPECT_EQ(QFile::permissions(path), before);
        }
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"out.pdf"});
    }
}

TEST_F(LongReportPdf, EmptyAndOnePageReportsInOnePass)
{
    for (const QString& where : {QStringLiteral("WHERE 1 = 0"), QStringLiteral("WHERE A.DOC_NO = 'S24-0001' AND B.DOC_NO = 'S24-0002'")}) {
        SCOPED_TRACE(where.toStdString());
        auto r = pairs(where);
        const ReportRenderer renderer(*r);
        const QString path = dir_.filePath("small.pdf");
        renderer.writePdf(path);
        const QByteArray pdf = readFile(path);
        expectWellFormed(pdf);
        EXPECT_EQ(pdfPageObjects(pdf).size(), std::max(1, renderer.pageCount()));
    }
}

} // namespace

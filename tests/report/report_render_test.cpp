// Rendering: the shipped reports filled from the fixture, as PDF files and as page images.
// With KNT_REPORT_PREVIEW_DIR set, the page images are also written there as PNG files to look at.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtMath>

#include "platform/clock.h"
#include "report/report.h"
#include "report/report_layout.h"
#include "report/report_renderer.h"
#include "report/report_text.h"
#include "report_fixture.h"

using namespace report;

namespace {

int pdfPageCount(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray data = f.readAll();
    if (!data.startsWith("%PDF")) return -1;
    return static_cast<int>(QString::fromLatin1(data).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

// The text a PDF written by Qt's engine shows, as a viewer's search and copy read it: each glyph
// its text operators paint, read back through its font's ToUnicode map. A glyph the map does not
// name reads as U+FFFD.
QString pdfText(const QByteArray& pdf)
{
    const auto inflate = [](const QByteArray& z) {
        QByteArray sized(4, '\0');
        qToBigEndian<quint32>(quint32(z.size() * 20 + 4096), sized.data());
        return qUncompress(sized + z);
    };
    // Every object's dictionary and its stream's data, decoded.
    QHash<int, std::pair<QByteArray, QByteArray>> objects;
    const QRegularExpression start(R"((\d+)\s+0\s+obj\b)");
    for (auto it = start.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype from = m.capturedEnd();
        const qsizetype end = pdf.indexOf("endobj", from);
        const qsizetype stream = pdf.indexOf("stream", from);
        QByteArray dict = pdf.mid(from, (stream >= 0 && stream < end ? stream : end) - from);
        QByteArray data;
        if (stream >= 0 && stream < end) {
            qsizetype begin = stream + 6;
            if (pdf[begin] == '\r') ++begin;
            if (pdf[begin] == '\n') ++begin;
            data = pdf.mid(begin, pdf.lastIndexOf("endstream", end) - begin);
            if (dict.contains("/FlateDecode")) data = inflate(data);
        }
        objects.insert(m.captured(1).toInt(), {dict, data});
    }
    // The fonts' names in the pages' resources, and each font's map of codes to characters.
    QHash<QString, QHash<uint, QString>> maps;
    const QRegularExpression fontRef(R"(/(\w+)\s+(\d+)\s+0\s+R)");
    const QRegularExpression fontBlock(R"(/Font\s*<<([^>]*)>>)");
    const QRegularExpression toUnicode(R"(/ToUnicode\s+(\d+)\s+0\s+R)");
    const QRegularExpression hexes(R"(<([0-9A-Fa-f]+)>)");
    const auto unicode = [](const QString& hex) {
        QString out;
        for (int i = 0; i + 4 <= hex.size(); i += 4) out += QChar(char16_t(hex.mid(i, 4).toUInt(nullptr, 16)));
        return out;
    };
    for (const auto& [dict, data] : objects) {
        for (auto blocks = fontBlock.globalMatch(QString::fromLatin1(dict)); blocks.hasNext();)
            for (auto refs = fontRef.globalMatch(blocks.next().captured(1)); refs.hasNext();) {
                const QRegularExpressionMatch ref = refs.next();
                const QRegularExpressionMatch map = toUnicode.match(QString::fromLatin1(objects.value(ref.captured(2).toInt()).first));
                if (!map.hasMatch() || maps.contains(ref.captured(1))) continue;
                QHash<uint, QString>& codes = maps[ref.captured(1)];
                const QString cmap = QString::fromLatin1(objects.value(map.captured(1).toInt()).second);
                // "<code> <text>" pairs; "<first> <last> <text>" ranges counting up, or with a list
                // of texts "[<text> ...]". A glyph mapped to nothing (0000) is one the map cannot name.
                const auto put = [&](uint code, const QString& hex) {
                    if (hex.toUInt(nullptr, 16) != 0) codes.insert(code, unicode(hex));
                };
                const QRegularExpression chars(R"(beginbfchar(.*?)endbfchar)", QRegularExpression::DotMatchesEverythingOption);
                const QRegularExpression ranges(R"(beginbfrange(.*?)endbfrange)", QRegularExpression::DotMatchesEverythingOption);
                const QRegularExpression range(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*(?:<([0-9A-Fa-f]+)>|\[([^\]]*)\]))");
                for (auto b = chars.globalMatch(cmap); b.hasNext();) {
                    QStringList v;
                    for (auto h = hexes.globalMatch(b.next().captured(1)); h.hasNext();) v << h.next().captured(1);
                    for (int i = 0; i + 1 < v.size(); i += 2) put(v[i].toUInt(nullptr, 16), v[i + 1]);
                }
                for (auto b = ranges.globalMatch(cmap); b.hasNext();)
                    for (auto e = range.globalMatch(b.next().captured(1)); e.hasNext();) {
                        const QRegularExpressionMatch m = e.next();
                        uint code = m.captured(1).toUInt(nullptr, 16);
                        const uint last = m.captured(2).toUInt(nullptr, 16);
                        if (!m.captured(3).isEmpty()) {
                            for (uint u = m.captured(3).toUInt(nullptr, 16); code <= last; ++code, ++u) put(code, QStringLiteral("%1").arg(u, 4, 16, QLatin1Char('0')));
                            continue;
                        }
                        for (auto h = hexes.globalMatch(m.captured(4)); h.hasNext() && code <= last; ++code) put(code, h.next().captured(1));
                    }
            }
    }
    // The pages' text operators in their order.
    QString text;
    const QRegularExpression ops(R"(/(\w+)\s+[-\d.]+\s+Tf|<([0-9A-Fa-f]*)>\s*Tj|\[([^\]]*)\]\s*TJ)");
    for (const auto& [dict, data] : objects) {
        if (!data.contains("BT")) continue;
        const QHash<uint, QString>* font = nullptr;
        for (auto it = ops.globalMatch(QString::fromLatin1(data)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (!m.captured(1).isEmpty()) {
                font = maps.contains(m.captured(1)) ? &maps[m.captured(1)] : nullptr;
                continue;
            }
            QStringList strings{m.captured(2)};
            if (!m.captured(3).isEmpty()) {
                strings.clear();
                for (auto h = hexes.globalMatch(m.captured(3)); h.hasNext();) strings << h.next().captured(1);
            }
            for (const QString& hex : strings)
                for (int i = 0; i + 4 <= hex.size(); i += 4) {
                    const uint code = hex.mid(i, 4).toUInt(nullptr, 16);
                    text += font && font->contains(code) ? font->value(code) : QString(QChar(0xFFFD));
                }
        }
    }
    return text;
}

// Share of pixels that are not white.
double inkShare(const QImage& image)
{
    qint64 ink = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ++ink;
    return 4.0 * ink / (static_cast<double>(image.width()) * image.height());
}

void keepPreview(const QImage& image, const QString& name)
{
    const QString dir = qEnvironmentVariable("KNT_REPORT_PREVIEW_DIR");
    if (!dir.isEmpty()) image.save(dir + '/' + name + ".png");
}

class ReportRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Clock::set(QDateTime(QDate(2024, 5, 2), QTime(9, 30, 15)));
        db_ = report_fixture::openDatabase();
    }
    void TearDown() override { platform::Clock::reset(); }

    std::shared_ptr<Report> sample()
    {
        auto r = Report::open(report_fixture::reportPath("SAMPLE01"));
        r->setFormulaText(1, textConstant("김 대리"));
        r->addParameterValue(1, "2024/01/01");
        r->addParameterValue(2, "2024/12/31");
        r->addParameterValue(3, "");
        r->refresh(db_);
        return r;
    }

    // A report written into the test's folder as NAME.RPT, opened and read.
    std::shared_ptr<Report> written(const QString& name, const char* text)
    {
        QFile f(dir_.filePath(name + ".RPT"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        auto r = Report::open(f.fileName());
        r->refresh(db_);
        return r;
    }

    // A report of one row and one detail section of `height` holding `items`.
    std::shared_ptr<Report> oneSection(const QString& name, int height, const char* items)
    {
        const QByteArray text = QByteArray("knt-report 2\nsource\n  SELECT 1 AS A\nend source\nsection detail height ") + QByteArray::number(height)
            + "\n" + items + "end section\nend report\n";
        return written(name, text.constData());
    }

    std::shared_ptr<db::Connection> db_;
    QTemporaryDir dir_;
};

// Page `index` painted at `dpi` on white, from its top left corner to just past `area` (mm).
QImage paintedPage(const ReportRenderer& renderer, int index, const QRectF& area, double dpi)
{
    const double px = dpi / 25.4;
    QImage image(qCeil(area.right() * px) + 4, qCeil(area.bottom() * px) + 4, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.paintPage(painter, index);
    return image;
}

TEST_F(ReportRender, KoreanFontIsThere)
{
    const QRawFont font = QRawFont::fromFont(QFont(kDefaultFontFamily));
    ASSERT_TRUE(font.isValid());
    for (const char32_t c : {U'각', U'종', U'코', U'드', U'합', U'계'}) EXPECT_TRUE(font.supportsCharacter(c));
}

TEST_F(ReportRender, SampleToPdfAndImages)
{
    auto r = sample();
    EXPECT_EQ(r->name(), "SAMPLE01");
    EXPECT_EQ(r->data().rows.size(), 41u);
    const ReportRenderer renderer(*r);
    // Each of the three customers starts a page; the first one needs two.
    ASSERT_EQ(renderer.pageCount(), 4);
    // Page 2 continues the first customer and its last style: their headings come again on top.
    const QList<Band>& top = renderer.layout().pages()[1].bands;
    ASSERT_GE(top.size(), 3);
    EXPECT_TRUE(top[0].kind == Band::Kind::GroupHeader && top[0].level == 0 && top[0].continued);
    EXPECT_TRUE(top[1].kind == Band::Kind::GroupHeader && top[1].level == 1 && top[1].continued);
    EXPECT_EQ(r->groupKey(1, top[1].firstRow), "HB-2410");
    EXPECT_FALSE(renderer.layout().pages()[2].bands[0].continued) << "page 3 starts the next customer";

    const QString pdf = dir_.filePath("SAMPLE01.pdf");
    renderer.writePdf(pdf);
    EXPECT_EQ(pdfPageCount(pdf), 4);
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.contains("/FontFile") && bytes.contains("NotoSansCJK")) << "the Korean font travels inside the PDF";

    for (int page = 0; page < renderer.pageCount(); ++page) {
        const QImage image = renderer.pageImage(page, 100);
        EXPECT_EQ(image.size(), QSize(1169, 827)) << "A4 landscape at 100 dpi";
        EXPECT_GT(inkShare(image), 0.02);
        EXPECT_LT(inkShare(image), 0.6);
        keepPreview(renderer.pageImage(page, 150), QStringLiteral("SAMPLE01-%1").arg(page + 1));
    }
}

TEST_F(ReportRender, PagesOfAPrinterRange)
{
    auto r = sample();
    const ReportRenderer renderer(*r);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir_.filePath("range.pdf"));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    renderer.print(printer);
    EXPECT_EQ(pdfPageCount(dir_.filePath("range.pdf")), 2);

    printer.setOutputFileName("/nonexistent/folder/x.pdf");
    printer.setFromTo(0, 0);
    EXPECT_THROW(renderer.print(printer), ReportError);
}

TEST_F(ReportRender, CommonCodeList)
{
    auto r = Report::open(report_fixture::reportPath("RHU01021"));
    r->setFormulaText(0, textConstant("베트남 해솔섬유"));
    r->setFormulaText(1, textConstant("홍길동"));
    r->addParameterValue(1, "30");
    r->addParameterValue(2, " ");
    r->addParameterValue(3, "99");
    r->refresh(db_);
    EXPECT_EQ(r->data().rows.size(), 10u) << "area 30 only";
    const ReportRenderer renderer(*r);
    EXPECT_EQ(renderer.pageCount(), 1);
    const QImage image = renderer.pageImage(0, 100);
    EXPECT_EQ(image.size(), QSize(827, 1169)) << "A4 portrait at 100 dpi";
    keepPreview(renderer.pageImage(0, 150), "RHU01021-1");
    renderer.writePdf(dir_.filePath("RHU01021.pdf"));
    EXPECT_EQ(pdfPageCount(dir_.filePath("RHU01021.pdf")), 1);

    const PrintContext page{0, 1, 1, 10};
    EXPECT_EQ(r->expand(r->definition().header.right, page), "출력일자 : 2024/05/02 09:30:15");
    EXPECT_EQ(r->expand(r->definition().footer.right, page), "KNTR0001") << "a formula the caller left keeps its stored text";
}

TEST_F(ReportRender, SamePagesOnA4AndLetterPrinters)
{
    // The pages are laid out once, for the report's paper; a printer that holds Letter gets the
    // same pages, scaled to fit, never broken differently.
    auto r = Report::open(report_fixture::reportPath("SAMPLE03"));
    const QStringList values = {"2024/05/02", "7", "15", "3"};
    for (int i = 0; i < values.size(); ++i) r->addParameterValue(i + 1, values[i]);
    r->refresh(db_);
    const ReportRenderer renderer(*r);
    const QString pages = describePages(*r, renderer.layout());
    for (const auto id : {QPageSize::A4, QPageSize::Letter}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(id));
        const QString path = dir_.filePath(QStringLiteral("paper%1.pdf").arg(int(id)));
        printer.setOutputFileName(path);
        renderer.print(printer, ReportRenderer::Paper::Printer);
        EXPECT_EQ(pdfPageCount(path), renderer.pageCount());
        EXPECT_EQ(printer.pageLayout().pageSize().id(), id) << "the printer keeps its paper";
    }
    EXPECT_EQ(describePages(*r, r->layout()), pages);
}

TEST_F(ReportRender, SameImageOnEveryDevice)
{
    // The layout is in millimetres: a page painted at two resolutions differs only in scale.
    auto r = sample();
    const ReportRenderer renderer(*r);
    const QImage small = renderer.pageImage(1, 50);
    const QImage large = renderer.pageImage(1, 200).scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_NEAR(inkShare(small), inkShare(large), 0.05);
}

// What a page paints over what: an item placed later covers the one before it where they meet,
// and a right-aligned text ends at its padding, the spaces that trail it keeping their room; on a screen's
// resolution and on the one texts are measured at (as a PDF printer's).
TEST_F(ReportRender, LaterItemsCoverEarlierOnesAndAlignedTextsEndAtTheirPadding)
{
    auto r = oneSection("COVER", 40, R"(  line 0 5 60 5 width 1 color #ff0000
  box 20 0 10 10 border 0 fill #0000ff
  label 35 0 10 10 "" fill #00ff00
  label 0 12 60 8 "MMMMMMMMMMMMMM"
  line 0 16 60 16 width 0.6 color #ff00ff
  label 0 22 40 7 "8888   " align right
  label 0 30 40 7 "8888" align right
)");
    const ReportRenderer renderer(*r);
    QList<PlacedItem> lines, boxes, texts;
    for (const PlacedItem& item : renderer.layout().pages()[0].items)
        (item.kind == PlacedItem::Kind::Line ? lines : item.kind == PlacedItem::Kind::Box ? boxes : texts) << item;
    ASSERT_EQ(lines.size(), 2);
    ASSERT_EQ(boxes.size(), 1);
    ASSERT_EQ(texts.size(), 4);

    for (const double dpi : {100.0, 1200.0}) {
        SCOPED_TRACE(dpi);
        const double px = dpi / 25.4;
        const QImage image = paintedPage(renderer, 0, texts[3].rect.united(lines[0].rect), dpi);
        const auto at = [&](double x, double y) { return image.pixel(qFloor(x * px), qFloor(y * px)); };
        const QRectF red = lines[0].rect;
        EXPECT_EQ(at(red.left() + 5, red.top()), qRgb(255, 0, 0)) << "the rule where nothing covers it";
        EXPECT_EQ(at(boxes[0].rect.center().x(), red.top()), qRgb(0, 0, 255)) << "a fill placed after the rule covers it";
        EXPECT_EQ(at(texts[0].rect.center().x(), red.top()), qRgb(0, 255, 0)) << "a text's fill placed after the rule covers it";
        const QRectF crossing = lines[1].rect;
        int crossed = 0;
        for (double x = texts[1].rect.left() + 2; x < texts[1].rect.left() + 30; x += 0.25) crossed += at(x, crossing.top()) == qRgb(255, 0, 255);
        EXPECT_EQ(crossed, 112) << "a rule placed after a text crosses its letters";

        // The last inked column of each right-aligned text.
        const auto inkEnd = [&](const PlacedItem& text) {
            int last = -1;
            for (int y = qFloor(text.rect.top() * px); y < qCeil(text.rect.bottom() * px); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < 128) last = std::max(last, x);
            return last;
        };
        const int padded = inkEnd(texts[2]);
        const int plain = inkEnd(texts[3]);
        EXPECT_GT(plain, 0);
        const double spaces = textWidth(TextStyle{r->definition().fontFamily, texts[2].fontSize}, "   ") * px;
        EXPECT_NEAR(plain - padded, spaces, 1.5) << "spaces after a text keep their room";
        EXPECT_LE(plain, qCeil((texts[3].rect.right() - texts[3].padX) * px)) << "it ends inside its padding";
        EXPECT_GE(plain, qFloor((texts[3].rect.right() - texts[3].padX - 1) * px)) << "and right at it";
    }
}

// Texts are shaped once and kept: one text in two sizes, and a field whose text changes from one
// row to the next, still print each their own glyphs, as wide as the layout measured them; on a
// screen's resolution and on the one texts are measured at (as a PDF printer's), each page painted
// after the one before it.
TEST_F(ReportRender, EachTextPrintsItsOwnGlyphsInItsOwnSize)
{
    auto r = written("SHAPES", R"(knt-report 2
source
  SELECT 1 AS N, '가나' AS NAME UNION ALL SELECT 2, '가나다라마바사아' UNION ALL SELECT 3, '1,234.5' ORDER BY N
end source
section detail height 40 newpageafter
  label 0 0 120 8 "같은 글 ABC"
  label 0 10 120 12 "같은 글 ABC" font 16 bold
  field 0 24 120 8 "{NAME}"
end section
end report
)");
    const ReportRenderer renderer(*r);
    ASSERT_EQ(renderer.pageCount(), 3);
    for (const double dpi : {100.0, 1200.0}) {
        SCOPED_TRACE(dpi);
        const double px = dpi / 25.4;
        for (int page = 0; page < renderer.pageCount(); ++page) {
            SCOPED_TRACE(page + 1);
            QList<PlacedItem> texts;
            for (const PlacedItem& item : renderer.layout().pages()[page].items)
                if (item.kind == PlacedItem::Kind::Text) texts << item;
            ASSERT_EQ(texts.size(), 3);
            const QImage image = paintedPage(renderer, page, texts[0].rect.united(texts[2].rect), dpi);
            for (const PlacedItem& text : texts) {
                SCOPED_TRACE(text.lines.join(' ').toStdString());
                int first = image.width(), last = -1;
                for (int y = qFloor(text.rect.top() * px); y < std::min(image.height(), qCeil(text.rect.bottom() * px)); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (qGray(image.pixel(x, y)) < 160) {
                            first = std::min(first, x);
                            last = std::max(last, x);
                        }
                ASSERT_GE(last, first) << "the text is painted";
                const double measured = textWidth(TextStyle{r->definition().fontFamily, text.fontSize, text.bold, text.italic}, text.lines.join(QString()));
                // The ink stops short of the advances by the side bearings of the first and last glyph.
                EXPECT_NEAR((last - first + 1) / px, measured, 0.06 * measured + 2 / px);
            }
        }
    }
}

// Rules that wait together are stroked together where their pen is one: each keeps its own
// colour and width, whatever pen the rule before it had.
TEST_F(ReportRender, RulesDrawnTogetherKeepTheirOwnPen)
{
    auto r = oneSection("RULES", 60, R"(  line 0 5 80 5 width 0.2 color #ff0000
  line 0 10 80 10 width 0.2 color #ff0000
  line 0 20 80 20 width 2 color #ff0000
  line 0 30 80 30 width 2 color #0000ff
  line 0 40 80 40 width 0.2 color #0000ff
  line 0 50 80 50 width 2 color #ff0000
)");
    const ReportRenderer renderer(*r);
    QList<PlacedItem> lines;
    for (const PlacedItem& item : renderer.layout().pages()[0].items)
        if (item.kind == PlacedItem::Kind::Line) lines << item;
    ASSERT_EQ(lines.size(), 6);
    const double dpi = 300;
    const double px = dpi / 25.4;
    QRectF area;
    for (const PlacedItem& line : lines) area = area.united(line.rect.adjusted(0, -2, 0, 2));
    const QImage image = paintedPage(renderer, 0, area, dpi);
    for (const PlacedItem& line : lines) {
        SCOPED_TRACE(line.rect.top());
        // The rows of the rule's colour across its middle, with the rows its smoothed edges shade.
        const int x = qFloor((line.rect.left() + line.rect.width() / 2) * px);
        int rows = 0;
        for (int y = qFloor((line.rect.top() - 2) * px); y < qCeil((line.rect.top() + 2) * px); ++y) {
            const QRgb c = image.pixel(x, y);
            const bool red = qRed(c) > 200 && qGreen(c) < 120 && qBlue(c) < 120;
            const bool blue = qBlue(c) > 200 && qGreen(c) < 120 && qRed(c) < 120;
            if (c != qRgb(255, 255, 255)) { EXPECT_EQ(line.color == QColor(Qt::red) ? blue : red, false) << "the other rule's colour at row " << y; }
            rows += red || blue;
        }
        EXPECT_NEAR(rows, line.lineWidth * px, 1.5);
    }
}

// A saved report's text layer gives back every character printed, style numbers and yarn names
// with digits between letters included: a clerk searches and copies them in the PDF.
TEST_F(ReportRender, EveryPrintedCharacterReadsBackFromThePdf)
{
    const QStringList texts = {"HD26-1882", "SP40D", "CVC32/1(60/40)", "TS26-1736-R", "1882", "Office fi-ffl", "면 폰티롱통편 IVORY",
                               "Nguyễn Văn Đức 30/12", "원사 N70D/24F ①"};
    QByteArray items;
    for (int i = 0; i < texts.size(); ++i) items += QStringLiteral("  label 0 %1 150 6 \"%2\"\n").arg(i * 7).arg(texts[i]).toUtf8();
    auto r = oneSection("TEXTLAYER", 70, items.constData());
    const ReportRenderer renderer(*r);
    const QString path = dir_.filePath("TEXTLAYER.pdf");
    renderer.writePdf(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString read = pdfText(f.readAll());
    EXPECT_FALSE(read.contains(QChar(0xFFFD))) << "a glyph the text layer cannot name: " << read.toStdString();
    EXPECT_FALSE(read.contains('\t')) << "a space that reads back as a tab: " << read.toStdString();
    read.remove(' ');
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        QString printed = text;
        printed.remove(' ');
        EXPECT_TRUE(read.contains(printed)) << "read back: " << read.toStdString();
    }
}

} // namespace

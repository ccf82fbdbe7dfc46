#include "report/report_renderer.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QVarLengthArray>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "report/pdf_join.h"
#include "report/report.h"
#include "report/report_text.h"
#include "platform/output_path.h"

namespace report {

namespace {

// A text's glyphs as the painter would shape them, with their places from the start of its
// baseline. A long report prints the same dates, names and figures thousands of times, and
// QPainter::drawText itemizes and shapes every one of them again.
struct ShapedText {
    QList<QGlyphRun> runs;
};

// The shapes of one font on one resolution (each thread keeps its own: the parts of a long PDF
// are painted on several at once).
struct Shapes {
    TextStyle style;
    int dpiX = 0, dpiY = 0;
    QFont font; // resolved for the device
    QHash<QString, ShapedText> texts;
};

// Kept per font before they are dropped, so that a long session does not grow.
constexpr qsizetype kShapesKept = 100000;

Shapes& shapesFor(const TextStyle& style, QPaintDevice* device)
{
    thread_local std::vector<std::unique_ptr<Shapes>> list;
    thread_local Shapes* last = nullptr;
    const int dpiX = device->logicalDpiX(), dpiY = device->logicalDpiY();
    const auto matches = [&](const Shapes& s) { return s.dpiX == dpiX && s.dpiY == dpiY && s.style == style; };
    if (last && matches(*last)) return *last;
    for (const auto& s : list)
        if (matches(*s)) return *(last = s.get());
    list.push_back(std::make_unique<Shapes>(Shapes{style, dpiX, dpiY, QFont(reportFont(style), device), {}}));
    return *(last = list.back().get());
}

const ShapedText& shaped(Shapes& shapes, QPaintDevice* device, const QString& text)
{
    auto it = shapes.texts.constFind(text);
    if (it != shapes.texts.constEnd()) return *it;
    if (shapes.texts.size() >= kShapesKept) shapes.texts.clear();
    QTextLayout layout(text, shapes.font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(std::numeric_limits<float>::max() / 4);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    ShapedText out;
    if (line.isValid()) {
        const double baseline = line.ascent();
        for (QGlyphRun run : line.glyphRuns()) {
            // Spaces paint nothing and are left out: the PDF's text layer names a glyph by the
            // first character the font maps to it, and the space's glyph is also the tab's, so a
            // space painted would read back as a tab (a viewer still reads the gap as a space).
            const QList<quint32> spaces = run.rawFont().glyphIndexesForString(QStringLiteral(" \u00a0"));
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> places = run.positions();
            QList<quint32> kept;
            QList<QPointF> positions;
            for (qsizetype i = 0; i < glyphs.size() && i < places.size(); ++i) {
                if (spaces.contains(glyphs[i])) continue;
                kept << glyphs[i];
                positions << places[i] - QPointF(0, baseline);
            }
            if (kept.isEmpty()) continue;
            run.setGlyphIndexes(kept);
            run.setPositions(positions);
            out.runs << run;
        }
    }
    return *shapes.texts.insert(text, std::move(out));
}

} // namespace

ReportRenderer::ReportRenderer(const Report& report) : report_(report), layout_(report.sharedLayout()) {}

QPageLayout ReportRenderer::pageLayout() const
{
    const ReportDefinition& d = report_.definition();
    const QSizeF portrait = paperSize(d.paper);
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter), d.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void ReportRenderer::paintPage(QPainter& painter, int index) const
{
    paintPage(painter, index, nullptr);
}

void ReportRenderer::paintPage(QPainter& painter, int index, const Images* images) const
{
    const ReportDefinition& d = report_.definition();
    const PageLayout& page = layout_->pages().at(index);
    QPaintDevice* device = painter.device();
    const double scale = device->logicalDpiX() / 25.4;
    const auto rect = [&](const QRectF& mm) { return QRectF(mm.x() * scale, mm.y() * scale, mm.width() * scale, mm.height() * scale); };
    // Texts are measured where the layout measured them when the device has its resolution:
    // the widths it kept then serve the alignment here.
    const bool referenceResolution = textsMeasuredAt(device->logicalDpiX(), device->logicalDpiY());
    // Around anything painted, what its smoothed edges may touch.
    const double pixel = 1.0;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The font and pen change only where an item differs from the one before it.
    std::optional<TextStyle> fontStyle;
    std::optional<QFontMetricsF> fontMetrics;
    std::optional<std::tuple<QRgb, double, int>> pen;
    const auto usePen = [&](const QColor& color, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join) {
        const std::tuple<QRgb, double, int> wanted{color.rgba(), width, int(cap) | int(join) << 8};
        if (pen == wanted) return;
        pen = wanted;
        painter.setPen(QPen(QBrush(color), width, Qt::SolidLine, cap, join));
    };
    // Rules wait until something they would touch comes, and are then drawn in their order: a
    // table's cells and its column rules alternate, and a pen changed at each of them was a
    // good part of a long report's file. What touches nothing looks the same in either order.
    struct Rule {
        const PlacedItem* item;
        QRectF ink;
    };
    std::vector<Rule> rules;
    // Rules of one pen in a row go out as one path: flat ends and no joins between them, so each
    // looks as it would alone, and the PDF writer strokes one path instead of one per rule.
    QVarLengthArray<QLineF, 64> strokes;
    const auto drawRules = [&] {
        for (std::size_t i = 0; i < rules.size();) {
            const PlacedItem& first = *rules[i].item;
            usePen(first.color, first.lineWidth * scale, Qt::FlatCap, Qt::BevelJoin);
            strokes.clear();
            for (; i < rules.size() && rules[i].item->color == first.color && rules[i].item->lineWidth == first.lineWidth; ++i) {
                const QRectF& r = rules[i].item->rect;
                strokes.append(QLineF(QPointF(r.left() * scale, r.top() * scale), QPointF(r.right() * scale, r.bottom() * scale)));
            }
            painter.drawLines(strokes.constData(), int(strokes.size()));
        }
        rules.clear();
    };
    const auto before = [&](const QRectF& ink) {
        for (const Rule& r : rules)
            if (r.ink.intersects(ink)) {
                drawRules();
                return;
            }
    };
    struct Placed {
        QPointF at;
        const QString* line;
    };
    std::vector<Placed> placed;
    for (const PlacedItem& item : page.items) {
        switch (item.kind) {
        case PlacedItem::Kind::Line: {
            const double half = item.lineWidth * scale / 2 + pixel;
            rules.push_back({&item, rect(item.rect).normalized().adjusted(-half, -half, half, half)});
            break;
        }
        case PlacedItem::Kind::Box:
        case PlacedItem::Kind::Text: {
            const QRectF box = rect(item.rect);
            QRectF ink;
            if (item.fill.isValid() || item.lineWidth > 0) {
                const double half = std::max(0.0, item.lineWidth) * scale / 2 + pixel;
                ink = box.adjusted(-half, -half, half, half);
            }
            const bool text = item.kind == PlacedItem::Kind::Text && !item.lines.isEmpty();
            const TextStyle style{d.fontFamily, item.fontSize, item.bold, item.italic};
            placed.clear();
            if (text) {
                if (!fontStyle || !(*fontStyle == style)) {
                    fontStyle = style;
                    painter.setFont(reportFont(style));
                    fontMetrics.emplace(painter.font(), device);
                }
                const double textHeight = static_cast<double>(item.lines.size()) * item.lineHeight;
                const double room = item.rect.height() - 2 * item.padY;
                double y = item.rect.top() + item.padY;
                if (item.valign == VAlign::Middle) y += (room - textHeight) / 2;
                if (item.valign == VAlign::Bottom) y += room - textHeight;
                const double x = item.rect.left() + item.padX;
                const double w = std::max(0.0, item.rect.width() - 2 * item.padX);
                double inkLeft = x * scale;
                double inkRight = (x + w) * scale;
                // Each line stands on its own baseline, centred in its line's height; the lines
                // were broken at a fixed resolution, so a device that draws them a hair wider
                // never breaks them again.
                const double ascent = fontMetrics->ascent();
                const double glyphs = ascent + fontMetrics->descent();
                for (const QString& line : item.lines) {
                    // A line of spaces paints nothing.
                    if (!std::all_of(line.begin(), line.end(), [](QChar c) { return c.isSpace(); })) {
                        double left = x * scale;
                        if (item.align != Align::Left) {
                            // Spaces after a text keep their room, as a laid-out line's do.
                            const double width = referenceResolution ? textWidth(style, line) * scale : fontMetrics->horizontalAdvance(line);
                            const double spare = w * scale - width;
                            left += item.align == Align::Right ? spare : spare / 2;
                            inkLeft = std::min(inkLeft, left);
                            inkRight = std::max(inkRight, left + width);
                        }
                        const double top = y * scale + (item.lineHeight * scale - glyphs) / 2;
                        placed.push_back({QPointF(left, top + ascent), &line});
                    }
                    y += item.lineHeight;
                }
                // Glyphs reach a little past their advances (slanted and wide letters).
                const double slack = 0.5 * scale + pixel;
                const double top = (item.rect.top() + item.padY) * scale;
                const QRectF glyphInk(QPointF(inkLeft - slack, std::min(top, (y - textHeight) * scale) - slack),
                                      QPointF(inkRight + slack, std::max(y * scale, top + textHeight * scale) + slack));
                ink = ink.isNull() ? glyphInk : ink.united(glyphInk);
            }
            if (ink.isNull()) break;
            before(ink);
            if (item.fill.isValid()) painter.fillRect(box, item.fill);
            if (item.lineWidth > 0) {
                usePen(item.color, item.lineWidth * scale, Qt::SquareCap, Qt::MiterJoin);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(box);
            }
            if (placed.empty()) break;
            usePen(item.color, 1, Qt::SquareCap, Qt::BevelJoin);
            Shapes& shapes = shapesFor(style, device);
            for (const Placed& p : placed)
                for (const QGlyphRun& run : shaped(shapes, device, *p.line).runs) painter.drawGlyphRun(p.at, run);
            break;
        }
        case PlacedItem::Kind::Image: {
            const QImage image = images ? images->value(item.image) : report_.image(item.image);
            if (image.isNull()) break;
            const QRectF box = rect(item.rect);
            QSizeF size = image.size();
            size.scale(box.size(), Qt::KeepAspectRatio);
            before(box.adjusted(-pixel, -pixel, pixel, pixel));
            painter.drawImage(QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size), image);
            break;
        }
        }
    }
    drawRules();
    painter.restore();
}

QImage ReportRenderer::pageImage(int index, double dpi) const
{
    const QSizeF mm = pageSize();
    QImage image(qRound(mm.width() * dpi / 25.4), qRound(mm.height() * dpi / 25.4), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, index);
    return image;
}

void ReportRenderer::print(QPrinter& printer, Paper paper) const
{
    const int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
    const int to = printer.toPage() > 0 ? std::min(printer.toPage(), pageCount()) : pageCount();
    print(printer, paper, from, to, nullptr);
}

void ReportRenderer::print(QPrinter& printer, Paper paper, int from, int to, const Images* images) const
{
    printer.setFullPage(true);
    if (paper == Paper::Report) {
        printer.setPageLayout(pageLayout());
    } else {
        printer.setPageOrientation(pageLayout().orientation());
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }
    paint(printer, printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName(), from, to, images);
}

void ReportRenderer::paint(QPagedPaintDevice& device, const QString& target, int from, int to, const Images* images) const
{
    QPainter painter;
    if (!painter.begin(&device)) throw ReportError(QStringLiteral("cannot print to \"%1\"").arg(target));
    // The same pages on any paper: scaled down to fit and centred where the paper differs.
    const QSizeF sheet = device.pageLayout().fullRect(QPageLayout::Millimeter).size();
    const double factor = std::min(1.0, std::min(sheet.width() / pageSize().width(), sheet.height() / pageSize().height()));
    const double dotsPerMm = device.logicalDpiX() / 25.4;
    const QPointF offset((sheet.width() - pageSize().width() * factor) / 2 * dotsPerMm, (sheet.height() - pageSize().height() * factor) / 2 * dotsPerMm);
    for (int page = from; page <= to; ++page) {
        // A printer that gives up (its spool refused, the job cancelled) says so here or at the end.
        if (page > from && !device.newPage()) {
            painter.end();
            throw ReportError(QStringLiteral("cannot print to \"%1\"").arg(target));
        }
        painter.save();
        if (factor < 1.0 - 1e-9) {
            painter.translate(offset);
            painter.scale(factor, factor);
        }
        paintPage(painter, page - 1, images);
        painter.restore();
    }
    if (!painter.end()) throw ReportError(QStringLiteral("cannot print to \"%1\"").arg(target));
}

namespace {

// A short report is written in one pass (threads would cost more than they save), a long one
// in up to eight parts of at least kPagesPerPart pages (eight wrote the 673 pages of a year's stock
// report in 0.55 s, four in 0.75 s, one in 1.75 s).
constexpr int kPagesPerPart = 60;
constexpr int kMostParts = 8;
// The resolution a high-resolution printer gives a PDF.
constexpr int kPdfResolution = 1200;

QString writeFault(const QString& path, const QString& reason)
{
    return QStringLiteral("cannot write \"%1\": %2").arg(path, reason);
}

// Writes `bytes` whole into the open file, or gives the system's reason ("No space left on
// device"): Qt's own write loses it where the disk fills part way through a write.
std::optional<QString> writeWhole(QFileDevice& file, const QByteArray& bytes)
{
    const int fd = file.handle();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return QString::fromLocal8Bit(std::strerror(errno));
        done += n;
    }
    return std::nullopt;
}

} // namespace

QList<std::pair<int, int>> ReportRenderer::pdfPageRanges(int pages)
{
    const int parts = std::max(1, std::min({kMostParts, QThread::idealThreadCount(), pages / kPagesPerPart}));
    QList<std::pair<int, int>> ranges;
    for (int k = 0; k < parts; ++k) ranges.append({pages * k / parts + 1, pages * (k + 1) / parts});
    return ranges;
}

void ReportRenderer::paintPdf(QIODevice& out, const QString& target, const QString& title, int from, int to, const Images* images) const
{
    QPdfWriter writer(&out);
    writer.setResolution(kPdfResolution);
    writer.setTitle(title);
    writer.setPageLayout(pageLayout());
    paint(writer, target, from, to, images);
}

std::optional<QByteArray> ReportRenderer::pdfInParts(const QString& title, const QList<std::pair<int, int>>& ranges) const
{
    const int parts = int(ranges.size());
    // A long report's page ranges are painted side by side, each into a document of its own
    // (painting PDF documents and rendering text off the GUI thread are sound in Qt; each thread
    // measures texts with its own widths), and joined in their order.
    QTemporaryDir dir;
    if (!dir.isValid()) return std::nullopt;
    // Images are read once here: the report's own store is not for threads.
    Images images;
    for (const PageLayout& page : layout_->pages())
        for (const PlacedItem& item : page.items)
            if (item.kind == PlacedItem::Kind::Image && !images.contains(item.image)) images.insert(item.image, report_.image(item.image));
    std::vector<QString> errors(parts);
    std::vector<std::thread> threads;
    for (int k = 0; k < parts; ++k) {
        threads.emplace_back([&, k, from = ranges[k].first, to = ranges[k].second] {
            try {
                // A part the disk cut short is not joined: the file sees every failed write.
                QFile part(dir.filePath(QStringLiteral("%1.pdf").arg(k)));
                if (!part.open(QIODevice::WriteOnly)) throw ReportError(writeFault(part.fileName(), part.errorString()));
                paintPdf(part, part.fileName(), title, from, to, &images);
                if (!part.flush() || part.error() != QFileDevice::NoError) throw ReportError(writeFault(part.fileName(), part.errorString()));
            } catch (const std::exception& e) {
                errors[k] = QString::fromUtf8(e.what());
            }
        });
    }
    for (std::thread& t : threads) t.join();
    // Whatever stops the parts (a part that could not be written, or read back, or joined) leaves
    // the one pass, which writes the same pages or says why it cannot.
    for (const QString& e : errors)
        if (!e.isEmpty()) return std::nullopt;
    QList<QByteArray> documents;
    for (int k = 0; k < parts; ++k) {
        QFile part(dir.filePath(QStringLiteral("%1.pdf").arg(k)));
        if (!part.open(QIODevice::ReadOnly)) return std::nullopt;
        documents << part.readAll();
    }
    try {
        return joinPdfDocuments(documents);
    } catch (const ReportError&) {
        return std::nullopt;
    }
}

void ReportRenderer::writePdf(const QString& path) const
{
    if (const auto refusal = platform::fnOutputPathRefusal(path)) throw ReportError(writeFault(path, *refusal));
    const QString title = QFileInfo(path).completeBaseName();
    const QList<std::pair<int, int>> ranges = pdfPageRanges(pageCount());
    std::optional<QByteArray> document = ranges.size() > 1 ? pdfInParts(title, ranges) : std::nullopt;
    if (!document) {
        // The document is painted into memory and written by the renderer itself: a PDF printer
        // writing its own file says nothing of a write that failed, and left a cut file behind.
        document.emplace();
        QBuffer buffer(&*document);
        buffer.open(QIODevice::WriteOnly);
        paintPdf(buffer, path, title, 1, pageCount(), nullptr);
    }
    // The file takes the old one's place whole (with its permissions) or not at all: a write that
    // fails leaves the target as it was and nothing beside it.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) throw ReportError(writeFault(path, out.errorString()));
    if (const auto fault = writeWhole(out, *document)) throw ReportError(writeFault(path, *fault));
    if (!out.commit()) throw ReportError(writeFault(path, out.errorString()));
}

} // namespace report

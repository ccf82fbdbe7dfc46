#include "report/report_renderer.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>

#include "report/report.h"

namespace report {

namespace {

const QColor kInk(0x1a, 0x1a, 0x1a);
const QColor kSoftInk(0x45, 0x4b, 0x52);
const QColor kRule(0x2b, 0x3a, 0x4a);
const QColor kHairline(0xc8, 0xce, 0xd6);
const QColor kHeadingFill(0xdd, 0xe5, 0xee);
const QColor kGroupFill(0xee, 0xf3, 0xf8);
const QColor kSubtotalFill(0xf4, 0xf5, 0xf6);
constexpr double kPadding = 1.5; // millimetres inside a cell

Qt::Alignment qtAlign(Align align)
{
    switch (align) {
    case Align::Center: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

// Draws in millimetres on a device of any resolution.
class PagePainter {
public:
    PagePainter(QPainter& painter, const ReportDefinition& d)
        : p_(painter), scale_(painter.device()->logicalDpiX() / 25.4), family_(d.fontFamily), size_(d.fontSize)
    {
    }

    QRectF rect(double x, double y, double w, double h) const { return {x * scale_, y * scale_, w * scale_, h * scale_}; }

    void font(double factor, bool bold)
    {
        QFont f(family_);
        f.setPointSizeF(size_ * factor);
        f.setBold(bold);
        p_.setFont(f);
        p_.setPen(kInk);
    }

    void fill(double x, double y, double w, double h, const QColor& color) { p_.fillRect(rect(x, y, w, h), color); }

    void hline(double x1, double x2, double y, double width, const QColor& color)
    {
        p_.setPen(QPen(color, width * scale_, Qt::SolidLine, Qt::FlatCap));
        p_.drawLine(QPointF(x1 * scale_, y * scale_), QPointF(x2 * scale_, y * scale_));
    }

    void vline(double x, double y1, double y2, double width, const QColor& color)
    {
        p_.setPen(QPen(color, width * scale_, Qt::SolidLine, Qt::FlatCap));
        p_.drawLine(QPointF(x * scale_, y1 * scale_), QPointF(x * scale_, y2 * scale_));
    }

    // Text in a box, vertically centred, cut with an ellipsis when it does not fit.
    void text(double x, double y, double w, double h, Qt::Alignment align, const QString& text, const QColor& color = kInk)
    {
        if (text.isEmpty()) return;
        const QRectF box = rect(x + kPadding, y, std::max(0.0, w - 2 * kPadding), h);
        const QFontMetricsF metrics(p_.font(), p_.device());
        const QString shown = metrics.elidedText(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')), Qt::ElideRight, box.width());
        p_.setPen(color);
        p_.drawText(box, static_cast<int>(align | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
    }

    double textWidth(const QString& text) const { return QFontMetricsF(p_.font(), p_.device()).horizontalAdvance(text) / scale_; }

private:
    QPainter& p_;
    double scale_;
    QString family_;
    double size_;
};

} // namespace

ReportRenderer::ReportRenderer(const Report& report) : report_(report), layout_(report) {}

QPageLayout ReportRenderer::pageLayout() const
{
    const ReportDefinition& d = report_.definition();
    const QSizeF portrait = paperSize(d.paper);
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter), d.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void ReportRenderer::paintPage(QPainter& painter, int index) const
{
    const ReportDefinition& d = report_.definition();
    const PageFrame& fr = layout_.frame();
    const PageLayout& page = layout_.pages().at(index);
    const QList<double>& lefts = layout_.columnLefts();
    const QList<double>& widths = layout_.columnWidths();
    const double left = d.margins.left;
    const double width = layout_.pageSize().width() - d.margins.left - d.margins.right;
    const double right = left + width;
    const int rowCount = static_cast<int>(report_.data().rows.size());
    const PrintContext pageContext{page.firstRow, index + 1, pageCount(), rowCount};

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PagePainter pp(painter, d);

    // Page header: the left, centre and right texts, the title with its double rule, the subtitle.
    if (fr.headerHeight > 0) {
        pp.font(0.9, false);
        pp.text(left, fr.headerTop, width, fr.headerHeight, Qt::AlignLeft, report_.expand(d.header.left, pageContext), kSoftInk);
        pp.text(left, fr.headerTop, width, fr.headerHeight, Qt::AlignHCenter, report_.expand(d.header.center, pageContext), kSoftInk);
        pp.text(left, fr.headerTop, width, fr.headerHeight, Qt::AlignRight, report_.expand(d.header.right, pageContext), kSoftInk);
    }
    if (fr.titleHeight > 0) {
        pp.font(2.0, true);
        const QString title = report_.expand(d.title, pageContext);
        pp.text(left, fr.titleTop, width, fr.titleHeight * 0.92, Qt::AlignHCenter, title);
        const double half = std::min(width, pp.textWidth(title) + 12) / 2;
        const double middle = left + width / 2;
        const double ruleY = fr.titleTop + fr.titleHeight * 0.88;
        pp.hline(middle - half, middle + half, ruleY, 0.35, kRule);
        pp.hline(middle - half, middle + half, ruleY + 0.9, 0.35, kRule);
    }
    if (fr.subtitleHeight > 0) {
        pp.font(1.0, false);
        pp.text(left, fr.subtitleTop, width, fr.subtitleHeight, Qt::AlignHCenter, report_.expand(d.subtitle, pageContext), kSoftInk);
    }

    // Column captions.
    pp.fill(left, fr.headingTop, width, fr.headingHeight, kHeadingFill);
    pp.font(1.0, true);
    for (int c = 0; c < d.columns.size(); ++c) {
        pp.text(lefts[c], fr.headingTop, widths[c], fr.headingHeight, Qt::AlignHCenter, d.columns[c].caption);
        if (c > 0) pp.vline(lefts[c], fr.headingTop, fr.headingTop + fr.headingHeight, 0.15, kHairline.darker(115));
    }
    pp.hline(left, right, fr.headingTop, 0.5, kRule);
    pp.hline(left, right, fr.headingTop + fr.headingHeight, 0.3, kRule);

    // Which column the subtotal and grand total texts end before: the first one with a total.
    int labelColumns = static_cast<int>(d.columns.size());
    for (int c = 0; c < d.columns.size(); ++c)
        if (std::any_of(d.totals.begin(), d.totals.end(), [&](const TotalDef& t) { return t.field.compare(d.columns[c].field, Qt::CaseInsensitive) == 0; })) {
            labelColumns = std::max(1, c);
            break;
        }
    // A total stands as its column's values do; under a left-aligned column, to the right.
    const auto totals = [&](const Band& band, double top, double height) {
        for (const TotalDef& t : d.totals)
            for (int c = 0; c < d.columns.size(); ++c)
                if (t.field.compare(d.columns[c].field, Qt::CaseInsensitive) == 0)
                    pp.text(lefts[c], top, widths[c], height, d.columns[c].align == Align::Center ? Qt::AlignHCenter : Qt::AlignRight,
                            report_.totalText(t, band.firstRow, band.lastRow));
    };

    double bottom = fr.bodyTop;
    for (const Band& band : page.bands) {
        const double top = band.top;
        const double h = band.height;
        bottom = top + h;
        switch (band.kind) {
        case Band::Kind::Detail:
            pp.font(1.0, false);
            for (int c = 0; c < d.columns.size(); ++c) {
                const ColumnDef& column = d.columns[c];
                pp.text(lefts[c], top, widths[c], h, qtAlign(column.align), report_.columnText(column, report_.columnValue(column, band.firstRow)));
                if (c > 0) pp.vline(lefts[c], top, bottom, 0.1, kHairline);
            }
            pp.hline(left, right, bottom, 0.1, kHairline);
            break;
        case Band::Kind::GroupHeader: {
            const PrintContext context{band.firstRow, index + 1, pageCount(), 0};
            pp.fill(left, top, width, h, kGroupFill);
            pp.font(1.0, true);
            QString heading = report_.expand(d.groups[band.level].header, context);
            if (band.continued) heading += QStringLiteral("  (계속)");
            pp.text(left, top, width, h, Qt::AlignLeft, heading, kRule);
            pp.hline(left, right, bottom, 0.15, kHairline.darker(120));
            break;
        }
        case Band::Kind::GroupFooter: {
            const PrintContext context{band.lastRow, index + 1, pageCount(), band.lastRow - band.firstRow + 1};
            pp.fill(left, top, width, h, kSubtotalFill);
            pp.hline(left, right, top, 0.2, kSoftInk);
            pp.font(1.0, true);
            pp.text(left, top, lefts[labelColumns - 1] + widths[labelColumns - 1] - left, h, Qt::AlignRight,
                    report_.expand(d.groups[band.level].footer, context));
            totals(band, top, h);
            pp.hline(left, right, bottom, 0.2, kHairline.darker(120));
            break;
        }
        case Band::Kind::GrandTotal: {
            const PrintContext context{band.lastRow, index + 1, pageCount(), rowCount};
            pp.fill(left, top, width, h, kHeadingFill);
            pp.hline(left, right, top, 0.3, kRule);
            pp.hline(left, right, top + 0.8, 0.3, kRule);
            pp.font(1.05, true);
            pp.text(left, top, lefts[labelColumns - 1] + widths[labelColumns - 1] - left, h, Qt::AlignHCenter,
                    report_.expand(d.grandTotal, context));
            totals(band, top, h);
            break;
        }
        }
    }
    // The table closes with a rule under its last line on every page.
    pp.hline(left, right, bottom, 0.5, kRule);

    if (fr.footerHeight > 0) {
        pp.hline(left, right, fr.footerTop, 0.15, kSoftInk);
        pp.font(0.9, false);
        pp.text(left, fr.footerTop, width, fr.footerHeight, Qt::AlignLeft, report_.expand(d.footer.left, pageContext), kSoftInk);
        pp.text(left, fr.footerTop, width, fr.footerHeight, Qt::AlignHCenter, report_.expand(d.footer.center, pageContext), kSoftInk);
        pp.text(left, fr.footerTop, width, fr.footerHeight, Qt::AlignRight, report_.expand(d.footer.right, pageContext), kSoftInk);
    }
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

void ReportRenderer::print(QPrinter& printer) const
{
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout());
    int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
    int to = printer.toPage() > 0 ? std::min(printer.toPage(), pageCount()) : pageCount();
    QPainter painter;
    if (!painter.begin(&printer)) {
        const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        throw ReportError(QStringLiteral("cannot print to \"%1\"").arg(target));
    }
    for (int page = from; page <= to; ++page) {
        if (page > from) printer.newPage();
        paintPage(painter, page - 1);
    }
    painter.end();
}

void ReportRenderer::writePdf(const QString& path) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(QFileInfo(path).completeBaseName());
    print(printer);
}

} // namespace report

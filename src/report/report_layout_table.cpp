// Table reports (columns, groups, totals): their page frame and bands as placed items.
#include "report/report_layout_parts.h"

namespace report {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr double kGap = 2.0;     // between the page header and the column captions, and above the footer
constexpr double kPadding = 1.5; // millimetres inside a cell
constexpr double kGrandTotalScale = 1.05; // the grand total's type against the body's
constexpr double kFigureEpsilon = 1e-6;

const QColor kSoftInk(0x45, 0x4b, 0x52);
const QColor kRule(0x2b, 0x3a, 0x4a);
const QColor kHairline(0xc8, 0xce, 0xd6);
const QColor kHeadingFill(0xdd, 0xe5, 0xee);
const QColor kGroupFill(0xee, 0xf3, 0xf8);
const QColor kSubtotalFill(0xf4, 0xf5, 0xf6);
const QColor kInk(0x1a, 0x1a, 0x1a);

double lineHeightOf(double points, double factor)
{
    return points * kMmPerPoint * factor;
}

PreItem line(double x1, double y1, double x2, double y2, double width, const QColor& color)
{
    PreItem p;
    p.item.kind = PlacedItem::Kind::Line;
    p.item.rect = QRectF(QPointF(x1, y1), QPointF(x2, y2));
    p.item.lineWidth = width;
    p.item.color = color;
    return p;
}

PreItem fill(double x, double y, double w, double h, const QColor& color)
{
    PreItem p;
    p.item.kind = PlacedItem::Kind::Box;
    p.item.rect = QRectF(x, y, w, h);
    p.item.fill = color;
    return p;
}

// A text centred vertically in a row of `height`; it grows when it wraps (a figure shrinks instead).
PreItem cell(const TextStyle& style, const QString& text, double x, double y, double w, double height, Align align, const QColor& color = kInk,
             TextFit fit = TextFit::Wrap)
{
    const double padY = std::max(0.0, (height - lineHeight(style)) / 2);
    PreItem p = textItem(style, text, QRectF(x, y, w, height), kPadding, padY, fit);
    p.item.align = align;
    p.item.valign = VAlign::Middle;
    p.item.color = color;
    return p;
}

// The columns each heading stands over, first and last index, in the columns' order (the reader
// made sure they stand so).
QList<std::pair<int, int>> headedColumns(const ReportDefinition& d)
{
    const auto columnOf = [&](const QString& field) {
        for (int c = 0; c < d.columns.size(); ++c)
            if (d.columns[c].field.compare(field, Qt::CaseInsensitive) == 0) return c;
        return -1;
    };
    QList<std::pair<int, int>> out;
    for (const HeadingDef& h : d.headings) out << std::pair{columnOf(h.first), columnOf(h.last)};
    return out;
}

// The height of a row of captions: the caption of most lines whole, with the room above and below
// a caption of one line has.
double captionsRowHeight(qsizetype lines, double oneLine, double lineHeight)
{
    return lines > 1 ? std::max(oneLine, static_cast<double>(lines) * lineHeight + oneLine - lineHeight) : oneLine;
}

} // namespace

void LayoutBuilder::tableFrame()
{
    const ReportDefinition& d = report_.definition();
    const double f = d.fontSize;
    PageFrame& fr = layout_.frame_;
    fr.rowHeight = lineHeightOf(f, 1.8);
    double y = d.margins.top;
    fr.headerTop = y;
    fr.headerHeight = d.header.isEmpty() ? 0 : lineHeightOf(f * 0.9, 1.7);
    y += fr.headerHeight;
    fr.titleTop = y;
    fr.titleHeight = d.title.isEmpty() ? 0 : lineHeightOf(f * 2.0, 1.8);
    y += fr.titleHeight;
    fr.subtitleTop = y;
    fr.subtitleHeight = d.subtitle.isEmpty() ? 0 : lineHeightOf(f, 1.7);
    y += fr.subtitleHeight + kGap;
    const double width = layout_.pageSize_.width() - d.margins.left - d.margins.right;
    double total = 0;
    for (const ColumnDef& c : d.columns) total += c.width;
    double x = d.margins.left;
    for (const ColumnDef& c : d.columns) {
        layout_.columnLefts_ << x;
        layout_.columnWidths_ << c.width * width / total;
        x += layout_.columnWidths_.back();
    }

    // The captions' row holds the caption of most lines whole, with the room above and below a
    // caption of one line has; every caption, fill and rule of the row takes its height. The
    // headings' row above it is made so for the headings, each as wide as its columns; a column
    // under no heading has its caption over both rows.
    fr.headingTop = y;
    const double oneLine = fr.rowHeight * 1.25;
    const TextStyle caption = style(0, true);
    const auto linesOf = [&](const QString& text, double w) {
        return textItem(caption, text, QRectF(0, 0, w, oneLine), kPadding, 0, TextFit::Wrap).item.lines.size();
    };
    qsizetype lines = 1;
    for (int c = 0; c < d.columns.size(); ++c) lines = std::max(lines, linesOf(d.columns[c].caption, layout_.columnWidths_[c]));
    fr.headingHeight = captionsRowHeight(lines, oneLine, lineHeight(caption));
    fr.headingsRowHeight = 0;
    if (!d.headings.isEmpty()) {
        const QList<std::pair<int, int>> headed = headedColumns(d);
        qsizetype headingLines = 1;
        for (int h = 0; h < headed.size(); ++h) {
            const auto [first, last] = headed[h];
            const double w = layout_.columnLefts_[last] + layout_.columnWidths_[last] - layout_.columnLefts_[first];
            headingLines = std::max(headingLines, linesOf(d.headings[h].caption, w));
        }
        fr.headingsRowHeight = captionsRowHeight(headingLines, oneLine, lineHeight(caption));
        fr.headingHeight += fr.headingsRowHeight;
    }
    fr.bodyTop = y + fr.headingHeight;
    fr.footerHeight = d.footer.isEmpty() ? 0 : lineHeightOf(f * 0.9, 1.7);
    fr.footerTop = layout_.pageSize_.height() - d.margins.bottom - fr.footerHeight;
    fr.bodyBottom = fr.footerTop - (fr.footerHeight > 0 ? kGap : 0);
}

std::optional<LaidBand> LayoutBuilder::tableBand(Band band, int page) const
{
    const ReportDefinition& d = report_.definition();
    const PageFrame& fr = layout_.frame_;
    const QList<double>& lefts = layout_.columnLefts_;
    const QList<double>& widths = layout_.columnWidths_;
    const double left = d.margins.left;
    const double width = layout_.pageSize_.width() - d.margins.left - d.margins.right;
    const double right = left + width;
    const int rowCount = static_cast<int>(report_.data().rows.size());

    // Which column the subtotal and grand total texts end before: the first one with a total.
    int labelColumns = static_cast<int>(d.columns.size());
    for (int c = 0; c < d.columns.size(); ++c)
        if (std::any_of(d.totals.begin(), d.totals.end(), [&](const TotalDef& t) { return t.field.compare(d.columns[c].field, Qt::CaseInsensitive) == 0; })) {
            labelColumns = std::max(1, c);
            break;
        }
    const double labelWidth = lefts[labelColumns - 1] + widths[labelColumns - 1] - left;
    // A total stands as its column's values do; under a left-aligned column, to the right.
    const auto totals = [&](QList<PreItem>& items, double height, const TextStyle& st) {
        for (const TotalDef& t : d.totals)
            for (int c = 0; c < d.columns.size(); ++c)
                if (t.field.compare(d.columns[c].field, Qt::CaseInsensitive) == 0)
                    items << cell(st, report_.totalText(t, band.firstRow, band.lastRow), lefts[c], 0, widths[c], height,
                                  d.columns[c].align == Align::Center ? Align::Center : Align::Right, kInk, TextFit::Whole);
    };

    QList<PreItem> items;
    double height = 0;
    std::shared_ptr<LaidBand> continued;
    const auto evaluated = [&](const auto& text, const FileLine& line) {
        try {
            return text();
        } catch (const ReportError& e) {
            if (namesLine(e.message())) throw;
            throw ReportError(QStringLiteral("%1: %2").arg(linePlace(line), e.message()));
        }
    };
    switch (band.kind) {
    case Band::Kind::Detail: {
        height = fr.rowHeight;
        for (int c = 0; c < d.columns.size(); ++c) {
            const ColumnDef& column = d.columns[c];
            const FormulaValue value = evaluated([&] { return report_.columnValue(column, band.firstRow); }, FileLine{});
            const QString text = evaluated([&] { return report_.columnText(column, value); }, FileLine{});
            items << cell(style(), text, lefts[c], 0, widths[c], height, column.align, kInk,
                          isFigure(value) ? TextFit::Whole : TextFit::Wrap);
            if (c > 0) items << line(lefts[c], 0, lefts[c], height, 0.1, kHairline);
        }
        items << line(left, height, right, height, 0.1, kHairline);
        break;
    }
    case Band::Kind::GroupHeader: {
        const GroupDef& g = d.groups[band.level];
        if (g.header.isEmpty()) return std::nullopt;
        height = fr.rowHeight * 1.15;
        const PrintContext context{band.firstRow, page, pages_, 0};
        const QString heading = evaluated([&] { return report_.expand(g.header, context); }, g.line);
        // a heading that comes out blank is left out: a level shown only under some conditions
        if (heading.trimmed().isEmpty()) return std::nullopt;
        const auto build = [&](const QString& text) {
            QList<PreItem> list{fill(left, 0, width, height, kGroupFill), cell(style(0, true), text, left, 0, width, height, Align::Left, kRule),
                                line(left, height, right, height, 0.15, kHairline.darker(120))};
            list[0].item.rect.setHeight(height);
            return list;
        };
        items = build(heading);
        LaidBand repeat = arrange(build(heading + QStringLiteral("  (계속)")), height);
        repeat.band = band;
        continued = std::make_shared<LaidBand>(repeat);
        break;
    }
    case Band::Kind::GroupFooter: {
        const GroupDef& g = d.groups[band.level];
        if (g.footer.isEmpty()) return std::nullopt;
        height = fr.rowHeight * 1.15;
        const PrintContext context{band.lastRow, page, pages_, band.lastRow - band.firstRow + 1};
        const QString label = evaluated([&] { return report_.expand(g.footer, context); }, g.line);
        if (label.trimmed().isEmpty()) return std::nullopt;
        items << fill(left, 0, width, height, kSubtotalFill) << line(left, 0, right, 0, 0.2, kSoftInk)
              << cell(style(0, true), label, left, 0, labelWidth, height, Align::Right);
        totals(items, height, style(0, true));
        items << line(left, height, right, height, 0.2, kHairline.darker(120));
        break;
    }
    case Band::Kind::GrandTotal: {
        if (d.grandTotal.isEmpty()) return std::nullopt;
        height = fr.rowHeight * 1.3;
        const PrintContext context{band.lastRow, page, pages_, rowCount};
        const QString label = evaluated([&] { return report_.expand(d.grandTotal, context); }, FileLine{});
        items << fill(left, 0, width, height, kHeadingFill) << line(left, 0, right, 0, 0.3, kRule) << line(left, 0.8, right, 0.8, 0.3, kRule)
              << cell(style(d.fontSize * kGrandTotalScale, true), label, left, 0, labelWidth, height, Align::Center);
        totals(items, height, style(d.fontSize * kGrandTotalScale, true));
        break;
    }
    case Band::Kind::ReportHeader:
    case Band::Kind::Summary:
    case Band::Kind::Subreport: return std::nullopt;
    }
    // Fills cover the whole band, however far it grew.
    for (PreItem& p : items)
        if (p.item.kind == PlacedItem::Kind::Box) p.item.rect.setHeight(height);
    LaidBand laid = arrange(std::move(items), height);
    laid.band = band;
    laid.continued = continued;
    laid.heading = band.kind == Band::Kind::GroupHeader;
    laid.keepWithNext = band.kind == Band::Kind::GroupHeader;
    return laid;
}

void LayoutBuilder::evenTableFigures(QList<LaidBand>& bands) const
{
    // A figure too wide for its column took a smaller type to stand whole. One such cell among
    // full-sized ones reads as a misprint: every figure of that column (its rows, subtotals and
    // grand total) takes the same share of its own type, so the column stays one size.
    const ReportDefinition& d = report_.definition();
    const QList<double>& lefts = layout_.columnLefts_;
    const QList<double>& widths = layout_.columnWidths_;
    const auto designed = [&](Band::Kind kind) { return kind == Band::Kind::GrandTotal ? d.fontSize * kGrandTotalScale : d.fontSize; };
    const auto columnOf = [&](const PlacedItem& item) {
        for (int c = 0; c < lefts.size(); ++c)
            if (std::abs(item.rect.left() - lefts[c]) < kFigureEpsilon && std::abs(item.rect.width() - widths[c]) < kFigureEpsilon) return c;
        return -1;
    };
    // `wanted` (the item, its designed size) passes over the texts that cannot matter before they
    // are read as numbers: a year's report has some 200,000 cells.
    const auto figures = [&](const LaidBand& b, const auto& wanted, const auto& each) {
        const Band::Kind k = b.band.kind;
        if (k != Band::Kind::Detail && k != Band::Kind::GroupFooter && k != Band::Kind::GrandTotal) return;
        const double size = designed(k);
        for (int i = 0; i < b.items.size(); ++i) {
            const PlacedItem& item = b.items[i];
            if (item.kind != PlacedItem::Kind::Text || item.lines.size() != 1 || !wanted(item, size) || !isFigure(FormulaValue(item.lines.front())))
                continue;
            if (const int c = columnOf(item); c >= 0) each(c, i, size);
        }
    };
    QList<double> share(lefts.size(), 1.0);
    // Only a figure that took a smaller type sets its column's share.
    const auto smaller = [](const PlacedItem& item, double size) { return item.fontSize / size < 1 - kFigureEpsilon; };
    const auto any = [](const PlacedItem&, double) { return true; };
    for (const LaidBand& b : bands)
        figures(b, smaller, [&](int c, int i, double size) { share[c] = std::min(share[c], b.items[i].fontSize / size); });
    if (std::all_of(share.begin(), share.end(), [](double s) { return s >= 1 - kFigureEpsilon; })) return;
    for (LaidBand& b : bands)
        figures(b, any, [&](int c, int i, double size) {
            PlacedItem& item = b.items[i];
            if (share[c] >= 1 - kFigureEpsilon || item.fontSize <= size * share[c] + kFigureEpsilon) return;
            item.fontSize = size * share[c];
            item.lineHeight = lineHeight(TextStyle{d.fontFamily, item.fontSize, item.bold, item.italic});
        });
}

LaidBand LayoutBuilder::tablePageHeader(const PrintContext& context) const
{
    const ReportDefinition& d = report_.definition();
    const PageFrame& fr = layout_.frame_;
    const double left = d.margins.left;
    const double width = layout_.pageSize_.width() - d.margins.left - d.margins.right;
    const double right = left + width;
    QList<PreItem> items;
    if (fr.headerHeight > 0) {
        const TextStyle st = style(d.fontSize * 0.9);
        items << cell(st, report_.expand(d.header.left, context), left, fr.headerTop, width, fr.headerHeight, Align::Left, kSoftInk)
              << cell(st, report_.expand(d.header.center, context), left, fr.headerTop, width, fr.headerHeight, Align::Center, kSoftInk)
              << cell(st, report_.expand(d.header.right, context), left, fr.headerTop, width, fr.headerHeight, Align::Right, kSoftInk);
    }
    if (fr.titleHeight > 0) {
        const TextStyle st = style(d.fontSize * 2.0, true);
        const QString title = report_.expand(d.title, context);
        items << cell(st, title, left, fr.titleTop, width, fr.titleHeight * 0.92, Align::Center);
        const double half = std::min(width, textWidth(st, title) + 12) / 2;
        const double middle = left + width / 2;
        const double ruleY = fr.titleTop + fr.titleHeight * 0.88;
        items << line(middle - half, ruleY, middle + half, ruleY, 0.35, kRule) << line(middle - half, ruleY + 0.9, middle + half, ruleY + 0.9, 0.35, kRule);
    }
    if (fr.subtitleHeight > 0)
        items << cell(style(), report_.expand(d.subtitle, context), left, fr.subtitleTop, width, fr.subtitleHeight, Align::Center, kSoftInk);
    items << fill(left, fr.headingTop, width, fr.headingHeight, kHeadingFill);
    // a caption centred in its place, which the frame made tall enough for it
    const auto centred = [&](const QString& text, double x, double y, double w, double h) {
        PreItem caption = cell(style(0, true), text, x, y, w, h, Align::Center);
        const double lines = static_cast<double>(caption.item.lines.size()) * caption.item.lineHeight;
        caption.item.padY = std::max(0.0, (h - lines) / 2);
        caption.needed = lines + 2 * caption.item.padY;
        return caption;
    };
    const QList<std::pair<int, int>> headed = headedColumns(d);
    const auto headingOf = [&](int c) {
        for (int h = 0; h < headed.size(); ++h)
            if (c >= headed[h].first && c <= headed[h].second) return h;
        return -1;
    };
    const double captionsTop = fr.headingTop + fr.headingsRowHeight;
    const double bottom = fr.headingTop + fr.headingHeight;
    for (int h = 0; h < headed.size(); ++h) {
        const auto [first, last] = headed[h];
        const double x = layout_.columnLefts_[first];
        const double w = layout_.columnLefts_[last] + layout_.columnWidths_[last] - x;
        items << centred(d.headings[h].caption, x, fr.headingTop, w, fr.headingsRowHeight)
              << line(x, captionsTop, x + w, captionsTop, 0.15, kHairline.darker(115));
    }
    for (int c = 0; c < d.columns.size(); ++c) {
        const double x = layout_.columnLefts_[c];
        const int h = headingOf(c);
        const double top = h >= 0 ? captionsTop : fr.headingTop;
        items << centred(d.columns[c].caption, x, top, layout_.columnWidths_[c], bottom - top);
        // the rule before a column under a heading stops at the heading, but before its first
        if (c > 0) items << line(x, h >= 0 && headed[h].first < c ? captionsTop : fr.headingTop, x, bottom, 0.15, kHairline.darker(115));
    }
    items << line(left, fr.headingTop, right, fr.headingTop, 0.5, kRule)
          << line(left, fr.headingTop + fr.headingHeight, right, fr.headingTop + fr.headingHeight, 0.3, kRule);
    // The frame is fixed (the captions' row was made tall enough for them): what grows here
    // overlaps nothing below it but the body's top.
    LaidBand band;
    for (const PreItem& p : items) {
        PlacedItem item = p.item;
        if (item.kind == PlacedItem::Kind::Text) item.rect.setHeight(std::max(item.rect.height(), p.needed));
        band.items << item;
    }
    band.height = fr.bodyTop;
    return band;
}

LaidBand LayoutBuilder::tablePageFooter(const PrintContext& context) const
{
    const ReportDefinition& d = report_.definition();
    const PageFrame& fr = layout_.frame_;
    LaidBand band;
    if (fr.footerHeight <= 0) return band;
    const double left = d.margins.left;
    const double width = layout_.pageSize_.width() - d.margins.left - d.margins.right;
    const TextStyle st = style(d.fontSize * 0.9);
    const QList<PreItem> items = {line(left, fr.footerTop, left + width, fr.footerTop, 0.15, kSoftInk),
                                  cell(st, report_.expand(d.footer.left, context), left, fr.footerTop, width, fr.footerHeight, Align::Left, kSoftInk),
                                  cell(st, report_.expand(d.footer.center, context), left, fr.footerTop, width, fr.footerHeight, Align::Center, kSoftInk),
                                  cell(st, report_.expand(d.footer.right, context), left, fr.footerTop, width, fr.footerHeight, Align::Right, kSoftInk)};
    for (const PreItem& p : items) {
        PlacedItem item = p.item;
        if (item.kind == PlacedItem::Kind::Text) item.rect.setHeight(std::max(item.rect.height(), p.needed));
        band.items << item;
    }
    band.height = fr.footerHeight;
    return band;
}

} // namespace report

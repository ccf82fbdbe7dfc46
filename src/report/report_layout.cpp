#include "report/report_layout.h"

#include <QPageSize>
#include <optional>

#include "report/report.h"

namespace report {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr double kGap = 2.0; // between the page header and the column captions, and above the footer

double lineHeight(double points, double factor)
{
    return points * kMmPerPoint * factor;
}

} // namespace

QSizeF paperSize(const QString& paper)
{
    // Korean offices mean the JIS sizes by B4 and B5.
    static const QList<std::pair<QString, QPageSize::PageSizeId>> ids = {
        {QStringLiteral("A3"), QPageSize::A3},         {QStringLiteral("A4"), QPageSize::A4},
        {QStringLiteral("A5"), QPageSize::A5},         {QStringLiteral("B4"), QPageSize::JisB4},
        {QStringLiteral("B5"), QPageSize::JisB5},      {QStringLiteral("Letter"), QPageSize::Letter},
        {QStringLiteral("Legal"), QPageSize::Legal}};
    for (const auto& [name, id] : ids)
        if (name.compare(paper, Qt::CaseInsensitive) == 0) return QPageSize(id).size(QPageSize::Millimeter);
    return QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
}

ReportLayout::ReportLayout(const Report& report)
{
    const ReportDefinition& d = report.definition();
    pageSize_ = paperSize(d.paper);
    if (d.orientation == Orientation::Landscape) pageSize_.transpose();

    const double f = d.fontSize;
    PageFrame& fr = frame_;
    fr.rowHeight = lineHeight(f, 1.8);
    double y = d.margins.top;
    fr.headerTop = y;
    fr.headerHeight = d.header.isEmpty() ? 0 : lineHeight(f * 0.9, 1.7);
    y += fr.headerHeight;
    fr.titleTop = y;
    fr.titleHeight = d.title.isEmpty() ? 0 : lineHeight(f * 2.0, 1.8);
    y += fr.titleHeight;
    fr.subtitleTop = y;
    fr.subtitleHeight = d.subtitle.isEmpty() ? 0 : lineHeight(f, 1.7);
    y += fr.subtitleHeight + kGap;
    fr.headingTop = y;
    fr.headingHeight = fr.rowHeight * 1.25;
    fr.bodyTop = y + fr.headingHeight;
    fr.footerHeight = d.footer.isEmpty() ? 0 : lineHeight(f * 0.9, 1.7);
    fr.footerTop = pageSize_.height() - d.margins.bottom - fr.footerHeight;
    fr.bodyBottom = fr.footerTop - (fr.footerHeight > 0 ? kGap : 0);

    const double width = pageSize_.width() - d.margins.left - d.margins.right;
    double total = 0;
    for (const ColumnDef& c : d.columns) total += c.width;
    double x = d.margins.left;
    for (const ColumnDef& c : d.columns) {
        columnLefts_ << x;
        columnWidths_ << c.width * width / total;
        x += columnWidths_.back();
    }
    paginate(bands(report));
}

QList<Band> ReportLayout::bands(const Report& report) const
{
    const ReportDefinition& d = report.definition();
    const int rows = static_cast<int>(report.data().rows.size());
    const int levels = static_cast<int>(d.groups.size());
    const double groupHeight = frame_.rowHeight * 1.15;
    QList<Band> out;
    QList<int> starts(levels, 0);

    const auto closeGroups = [&](int fromLevel, int lastRow) {
        for (int level = levels - 1; level >= fromLevel; --level)
            if (!d.groups[level].footer.isEmpty())
                out << Band{Band::Kind::GroupFooter, level, starts[level], lastRow, 0, groupHeight};
    };
    for (int row = 0; row < rows; ++row) {
        // The outermost level whose value changes here; everything inside it changes with it.
        int changed = row == 0 ? 0 : levels;
        for (int level = 0; row > 0 && level < levels; ++level)
            if (report.groupKey(level, row) != report.groupKey(level, row - 1)) {
                changed = level;
                break;
            }
        if (row > 0) closeGroups(changed, row - 1);
        bool newPage = false;
        for (int level = changed; level < levels; ++level) {
            starts[level] = row;
            newPage = newPage || (row > 0 && d.groups[level].newPage);
        }
        for (int level = changed; level < levels; ++level)
            if (!d.groups[level].header.isEmpty()) {
                out << Band{Band::Kind::GroupHeader, level, row, row, 0, groupHeight, newPage};
                newPage = false;
            }
        out << Band{Band::Kind::Detail, -1, row, row, 0, frame_.rowHeight, newPage};
    }
    if (rows > 0) closeGroups(0, rows - 1);
    if (!d.grandTotal.isEmpty()) out << Band{Band::Kind::GrandTotal, -1, 0, rows - 1, 0, frame_.rowHeight * 1.3};
    return out;
}

void ReportLayout::paginate(const QList<Band>& bands)
{
    // The headings of the groups open at each level, repeated on a page that continues them.
    QList<std::optional<Band>> open;
    pages_ << PageLayout{};
    double y = frame_.bodyTop;
    const auto place = [&](Band band) {
        band.top = y;
        y += band.height;
        PageLayout& page = pages_.back();
        if (page.firstRow < 0 && band.kind != Band::Kind::GrandTotal)
            page.firstRow = band.kind == Band::Kind::GroupFooter ? band.lastRow : band.firstRow;
        page.bands << band;
    };
    for (int i = 0; i < bands.size(); ++i) {
        const Band& band = bands[i];
        // Levels whose heading is still in force for this band.
        qsizetype keep = open.size();
        if (band.kind == Band::Kind::GroupHeader) keep = std::min<qsizetype>(keep, band.level);
        if (band.kind == Band::Kind::GroupFooter) keep = std::min<qsizetype>(keep, band.level + 1);
        if (band.kind == Band::Kind::GrandTotal) keep = 0;
        open.resize(keep);

        // A group heading does not stay alone at the foot of a page: it needs its first row below it.
        double needed = band.height;
        if (band.kind == Band::Kind::GroupHeader && i + 1 < bands.size()) needed += bands[i + 1].height;
        const bool full = y + needed > frame_.bodyBottom + 1e-6;
        if (!pages_.back().bands.isEmpty() && (band.newPage || full)) {
            pages_ << PageLayout{};
            y = frame_.bodyTop;
            for (const std::optional<Band>& heading : open)
                if (heading) {
                    Band repeated = *heading;
                    repeated.continued = true;
                    repeated.newPage = false;
                    place(repeated);
                }
        }
        place(band);
        if (band.kind == Band::Kind::GroupHeader) {
            open.resize(band.level + 1);
            open[band.level] = band;
        }
    }
}

} // namespace report

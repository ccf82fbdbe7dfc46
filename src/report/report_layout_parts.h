#pragma once
// The pieces the layout is built from (inside the engine only): bands laid out on their own,
// before pagination puts them on pages.
#include <memory>
#include <optional>

#include "report/report.h"
#include "report/report_layout.h"
#include "report/report_text.h"

namespace report {

// A band with its items, at its own top (items' places are relative to the band's top).
struct LaidBand {
    Band band;
    QList<PlacedItem> items;
    double height = 0;
    bool keepWithNext = false;  // a heading never stays alone at the foot of a page
    bool newPageAfter = false;
    int keepHeadings = -1;      // repeated headings still in force before this band; -1 all
    bool heading = false;       // repeated on top of a page that continues it
    std::shared_ptr<LaidBand> continued; // what a repeat prints (null: the band itself)
};

// An item before the band's growth is settled: its place as designed, and for a text, the
// height its lines need.
struct PreItem {
    PlacedItem item;
    double needed = 0;
};

// Settles a band: texts that need more room than designed grow downwards; what lies below a
// grown text moves down, and what reaches below its designed bottom (frames, column lines)
// stretches with it.
LaidBand arrange(QList<PreItem> items, double designedHeight);

// How a text too wide for its line is fitted.
enum class TextFit {
    Wrap,            // onto more lines, the item growing downwards
    ShrinkThenWrap,  // a smaller font first, down to half the size; then it wraps
    Whole,           // a figure: a smaller font until it stands whole on its line, however small
};

// Whether a value prints as a figure: a number, or a text that reads as one (sources that send
// their number columns as text, with or without grouping commas). A figure is never broken.
bool isFigure(const FormulaValue& value);

// A text item's lines and the height they need in `width`.
PreItem textItem(const TextStyle& style, const QString& text, const QRectF& rect, double padX, double padY, TextFit fit);

class LayoutBuilder {
public:
    LayoutBuilder(const Report& report, ReportLayout& layout) : report_(report), layout_(layout) {}
    void build();

private:
    struct PageState;

    // Table reports (columns).
    void tableFrame();
    std::optional<LaidBand> tableBand(Band band, int page) const;
    LaidBand tablePageHeader(const PrintContext& context) const;
    LaidBand tablePageFooter(const PrintContext& context) const;
    void evenTableFigures(QList<LaidBand>& bands) const;

    // Section reports.
    QList<LaidBand> sectionBands(const SectionDef& section, const PrintContext& context, Band band, double left) const;
    std::optional<LaidBand> sectionPiece(const SectionDef& section, const QList<const ItemDef*>& items, double from, double to,
                                         const PrintContext& context, Band band, double left) const;
    QList<LaidBand> subreportBands(const ItemDef& item, int mainRow, double left) const;
    QList<LaidBand> pageSections(SectionDef::Kind kind, const PrintContext& context) const;

    QList<LaidBand> bodyBands() const;
    void paginate(const QList<LaidBand>& bands);
    void pageFurniture(bool final);

    double mm(double length) const { return toMillimetres(length, report_.definition().units); }
    TextStyle style(double size = 0, bool bold = false, bool italic = false) const;

    const Report& report_;
    ReportLayout& layout_;
    int pages_ = 0; // the page count {#PAGES} shows while laying out (0 before it is known)
    QList<double> headerHeights_; // per page: the height of its page header
};

} // namespace report

/*
 * Turns a report and its rows into pages of placed items, measured in millimetres. The builder
 * first makes one long list of bands from the rows, without regard to pages: texts are measured
 * and wrapped, then arranged so that a grown text pushes down what stands under it. The list is
 * then dealt out over pages, repeating group headings and cutting bands too tall for a page. Page
 * headers and footers come last, since they may print the page count. That count is shared through
 * pages_, which formula contexts carry, so a body that prints it is laid out twice.
 */
#include "report/report_layout.h"

#include <QPageSize>
#include <functional>
#include <numeric>

#include "report/report_check.h"
#include "report/report_layout_parts.h"

namespace report {

namespace {

// Slack for comparing lengths and type sizes that are sums of doubles. Without it a band that
// exactly fills the page could be sent to the next one by a rounding error.
constexpr double kEpsilon = 1e-6;

// Called from catch blocks to say which statement of the report file failed. A message that
// already names a line passes unchanged, so an error coming up through nested sections keeps its
// innermost place and gets no second prefix.
[[noreturn]] void rethrowAt(const FileLine& line, const QString& what, const ReportError& e)
{
    if (namesLine(e.message())) throw e;
    throw ReportError(QStringLiteral("%1: %2: %3").arg(linePlace(line), what, e.message()));
}

// An empty text stands for "not given" and takes the default: an invalid colour for fills, which
// means no fill, and black for ink.
QColor color(const QString& text, const QColor& otherwise)
{
    return text.isEmpty() ? otherwise : QColor(text);
}

// Whether a formula text shows the page count, itself or through the formulas it names.
bool showsPageCount(const ReportDefinition& d, const QList<Reference>& references, int depth = 0)
{
    for (const Reference& ref : references) {
        if (ref.kind == Reference::Kind::Special && ref.name == QLatin1String("PAGES")) return true;
        // The depth limit ends the search where formulas name one another in a circle. A name with
        // no formula behind it counts as not showing the page count.
        if (ref.kind == Reference::Kind::Formula && depth < 64)
            if (const int i = formulaIndex(d.formulas, ref.name); i >= 0)
                if (showsPageCount(d, Formula::parse(d.formulas[i].text).references(), depth + 1)) return true;
    }
    return false;
}

// Decides whether build has to lay the body out a second time. It looks at whatever can print or
// hide something in the body: suppress conditions, fields, group texts, columns and the grand
// total.
bool bodyShowsPageCount(const ReportDefinition& d)
{
    const auto formula = [&](const QString& text) { return !text.isEmpty() && showsPageCount(d, Formula::parse(text).references()); };
    const auto templ = [&](const QString& text) { return showsPageCount(d, TextTemplate::parse(text).references()); };
    const auto sections = [&](const QList<SectionDef>& list) {
        for (const SectionDef& s : list) {
            // Page headers and footers do not count here: pageFurniture evaluates them for
            // printing after the pages are known, so they need no second pass over the body.
            if (s.kind == SectionDef::Kind::PageHeader || s.kind == SectionDef::Kind::PageFooter) continue;
            if (formula(s.suppress)) return true;
            // The text of a field is a formula and is searched; the text of a label prints as it
            // stands.
            for (const ItemDef& i : s.items)
                if (formula(i.suppress) || (i.kind == ItemDef::Kind::Field && formula(i.text))) return true;
        }
        return false;
    };
    if (sections(d.sections)) return true;
    for (const SubreportDef& sub : d.subreports)
        if (sections(sub.sections)) return true;
    for (const GroupDef& g : d.groups)
        if (templ(g.header) || templ(g.footer)) return true;
    // A column holds a bare name, not a formula text, so a reference is made by hand: "@TOTAL" is
    // searched as the formula TOTAL.
    for (const ColumnDef& c : d.columns)
        if (c.field.startsWith(QLatin1Char('@')) && showsPageCount(d, {Reference{Reference::Kind::Formula, c.field.mid(1)}})) return true;
    return templ(d.grandTotal);
}

// The part of a band above `cut`, leaving the rest in `band` (its items moved up). Texts split
// between their lines; frames and lines are cut in two.
LaidBand splitBand(LaidBand& band, double cut)
{
    // The upper part starts as a copy, so it keeps the band's kind, rows and a page break before
    // it. The break after the band belongs to the lower part and is cleared here.
    LaidBand first = band;
    first.items.clear();
    first.height = cut;
    first.newPageAfter = false;
    QList<PlacedItem> rest;
    for (const PlacedItem& item : band.items) {
        const QRectF r = item.rect;
        if (r.bottom() <= cut + kEpsilon) {
            first.items << item;
            continue;
        }
        // Items wholly below the cut keep their size and are only measured from the new top: one
        // at 35 with a cut at 30 goes to 5.
        if (r.top() >= cut - kEpsilon) {
            PlacedItem moved = item;
            moved.rect.translate(0, -cut);
            rest << moved;
            continue;
        }
        PlacedItem above = item;
        PlacedItem below = item;
        above.rect.setBottom(cut);
        // An item across the cut becomes two: one from 10 to 50 cut at 30 gives 10 to 30 above and
        // 0 to 20 below.
        below.rect = QRectF(r.left(), 0, r.width(), r.bottom() - cut);
        if (item.kind == PlacedItem::Kind::Text) {
            const double room = cut - r.top() - item.padY;
            const qsizetype fit = std::clamp<qsizetype>(static_cast<qsizetype>(std::floor((room + kEpsilon) / item.lineHeight)), 0, item.lines.size());
            above.lines = item.lines.mid(0, fit);
            below.lines = item.lines.mid(fit);
            // Both parts hang from their top, so that the text reads on across the page break
            // instead of being centred or sunk in each part.
            below.valign = VAlign::Top;
            above.valign = VAlign::Top;
        }
        // A text part left without lines is dropped together with its frame and fill; the other
        // kinds keep both parts.
        if (item.kind != PlacedItem::Kind::Text || !above.lines.isEmpty()) first.items << above;
        if (item.kind != PlacedItem::Kind::Text || !below.lines.isEmpty()) rest << below;
    }
    band.items = rest;
    band.height -= cut;
    // The break before the band was used by the upper part. What is left in the band can be cut
    // again by the same call, which is how paginate spreads one band over several pages.
    band.band.newPage = false;
    return first;
}

} // namespace

// Gives the upright size; build swaps the sides for landscape. Names match in any case, and an
// unknown name gets A4.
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

// The builder writes straight into this object, so the pages are complete when the constructor
// returns.
ReportLayout::ReportLayout(const Report& report)
{
    forgetTextWidths();
    LayoutBuilder(report, *this).build();
}

// Tells whether a value must print unbroken. Besides numbers this takes texts that read as one:
// "1,234.50" and "1e5" are figures, a name is not.
bool isFigure(const FormulaValue& value)
{
    if (std::holds_alternative<double>(value)) return true;
    const QString& given = std::get<QString>(value);
    // Most texts are names and codes: a letter settles it without copying them.
    for (const QChar c : given)
        if (!c.isDigit() && !c.isSpace() && c != QLatin1Char(',') && c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('+') &&
            c != QLatin1Char('e') && c != QLatin1Char('E'))
            return false;
    QString text = given.trimmed();
    if (text.isEmpty()) return false;
    text.remove(QLatin1Char(','));
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

// Measures a text and breaks it into lines without moving anything: the rectangle stays as
// designed, and the height the lines want goes into needed, which arrange compares with it.
PreItem textItem(const TextStyle& given, const QString& text, const QRectF& rect, double padX, double padY, TextFit fit)
{
    PreItem pre;
    TextStyle style = given;
    // Padding wider than the rectangle would leave a negative width that nothing fits; a tenth of
    // a millimetre is the least.
    const double width = std::max(0.1, rect.width() - 2 * padX);
    QStringList lines;
    // Half points down to 4 points, then tenths, until the text stands as it must.
    const auto shrinkUntil = [&](const auto& fits) {
        while (style.size > 4 + kEpsilon && !fits()) style.size -= 0.5;
        while (style.size > 0.1 + kEpsilon && !fits()) style.size = std::max(0.1, std::floor(style.size * 10 - 1 + kEpsilon) / 10);
    };
    const bool tooWide = textWidth(style, text) > width;
    // From 10 points the sizes tried are 9.5, 9 and so on to 4, then 3.9, 3.8 and down to 0.1,
    // where the search stops even if the text is still too wide. The size found stays in style and
    // is used for everything below.
    if (fit == TextFit::Whole && tooWide) {
        // A figure broken over two lines, or cut, would print another number, so no size is too
        // small for it.
        shrinkUntil([&] { return textWidth(style, text) <= width; });
        lines = QStringList{text};
    } else {
        // A word or a code broken inside ("CR26-1238-" over "R", "Formos" over "a") reads as two
        // others: the text takes a smaller type until its widest word fits, and wraps only
        // between its words.
        if (tooWide) shrinkUntil([&] { return widestWord(style, text) <= width; });
        lines = wrapText(style, text, width);
    }
    // A text with its own line breaks cannot stand on one line, so it is not tried.
    if (fit == TextFit::ShrinkThenWrap && lines.size() > 1 && !text.contains(QLatin1Char('\n'))) {
        // Smaller steps until the text stands on one line, down to half the size; then it wraps.
        for (TextStyle smaller = style; smaller.size > std::max(4.0, given.size / 2);) {
            // The limit is taken from the given size, not from one already reduced: a 10 point
            // text is tried down to 5, a 6 point text down to 4. If no size fits, style and the
            // wrapped lines stay as they were.
            smaller.size = std::max(4.0, smaller.size - 0.5);
            if (textWidth(smaller, text) <= width) {
                style = smaller;
                lines = QStringList{text};
                break;
            }
        }
    }
    PlacedItem& item = pre.item;
    item.kind = PlacedItem::Kind::Text;
    item.rect = rect;
    item.lines = lines;
    item.fontSize = style.size;
    item.bold = style.bold;
    item.italic = style.italic;
    item.padX = padX;
    item.padY = padY;
    // Taken after the last change of size, since the height of the lines depends on it.
    item.lineHeight = lineHeight(style);
    pre.needed = static_cast<double>(lines.size()) * item.lineHeight + 2 * padY;
    return pre;
}

// Works in three passes: texts of one row agree on a height, then the growth and its effect on
// lower items is recorded as events, then the items are placed. Events hold designed positions, so
// they can be looked up by an item's original rectangle. Positions count from the top of the band.
LaidBand arrange(QList<PreItem> items, double designedHeight)
{
    // A grown text moves what starts below it and stands under it (shares some of its width),
    // and whatever moves, moves in turn what stands under it: a row of a grid moves whole with
    // the line above it, while a block beside the grown text stays where it is.
    struct Event {
        double at; // the designed bottom of what moved or grew
        double left, right;
        double shift; // how far what lies below it moves
    };
    // Texts side by side on the same designed line, each touching the next (the captions of a
    // header row, the cells of a grid's row), grow together where one of them wraps: a caption
    // of two lines takes its whole row down with it, and their frames stay one row. (A text that
    // only wants a hair more room for its padding grows alone, as it always did.)
    if (std::any_of(items.begin(), items.end(), [](const PreItem& p) { return p.item.kind == PlacedItem::Kind::Text && p.item.lines.size() > 1; })) {
        // This part is skipped when no text wraps, as a row can only be evened because of a
        // wrapped text.
        QList<int> texts;
        for (int i = 0; i < items.size(); ++i)
            if (items[i].item.kind == PlacedItem::Kind::Text) texts << i;
        const auto rectOf = [&](int i) -> const QRectF& { return items[i].item.rect; };
        // Sorting by top, then height, then left edge puts the texts of one row side by side in
        // the list, so a single sweep finds the runs.
        std::stable_sort(texts.begin(), texts.end(), [&](int a, int b) {
            const QRectF &x = rectOf(a), &y = rectOf(b);
            if (std::abs(x.top() - y.top()) > kEpsilon) return x.top() < y.top();
            if (std::abs(x.height() - y.height()) > kEpsilon) return x.height() < y.height();
            return x.left() < y.left();
        });
        // A run covers from up to, but not including, to. With texts spanning 0 to 20, 20 to 50
        // and 60 to 80 on one line, the first two form a run; the third starts beyond the reach of
        // 50 and opens its own.
        for (qsizetype from = 0; from < texts.size();) {
            qsizetype to = from + 1;
            double reach = rectOf(texts[from]).right();
            double needed = items[texts[from]].needed;
            bool wraps = items[texts[from]].item.lines.size() > 1;
            while (to < texts.size()) {
                const QRectF& r = rectOf(texts[to]);
                const QRectF& first = rectOf(texts[from]);
                if (std::abs(r.top() - first.top()) > kEpsilon || std::abs(r.height() - first.height()) > kEpsilon || r.left() > reach + kEpsilon) break;
                reach = std::max(reach, r.right());
                needed = std::max(needed, items[texts[to]].needed);
                wraps = wraps || items[texts[to]].item.lines.size() > 1;
                ++to;
            }
            // One wrapped text raises its neighbours too: in a row 6 high where the texts need 12
            // and 5, both go on with 12. A single text keeps its own need.
            if (to - from > 1 && wraps && needed > rectOf(texts[from]).height() + kEpsilon)
                for (qsizetype k = from; k < to; ++k) items[texts[k]].needed = std::max(items[texts[k]].needed, needed);
            from = to;
        }
    }
    QList<Event> events;
    // How far something at designed height y moves: the largest shift among the events above it
    // that share its width. The largest and not the sum, because an event's shift already includes
    // what moved that item itself.
    const auto shiftAt = [&](double y, double left, double right) {
        double s = 0;
        for (const Event& e : events)
            if (e.at <= y + kEpsilon && e.left < right + kEpsilon && left < e.right + kEpsilon) s = std::max(s, e.shift);
        return s;
    };
    // Texts shrink their span a hair so that a neighbour that only touches them is not under them.
    const auto span = [&](const PlacedItem& item) {
        const QRectF& r = item.rect;
        // The inset is twice the slack because the width test in shiftAt widens both sides by one.
        // Without it, texts that merely touch would push each other. Very narrow texts keep their
        // full span, which the inset could turn inside out.
        const double inset = item.kind == PlacedItem::Kind::Text && r.width() > 4 * kEpsilon ? 2 * kEpsilon : 0;
        return std::pair{r.left() + inset, r.right() - inset};
    };
    QList<int> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    // Items go from top to bottom, so that the events above an item exist before it asks for its
    // shift. At the same top the lower ones go first, since a flat item there ends where its
    // neighbour begins.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QRectF& x = items[a].item.rect;
        const QRectF& y = items[b].item.rect;
        return x.top() < y.top() - kEpsilon || (std::abs(x.top() - y.top()) <= kEpsilon && x.height() < y.height());
    });
    double growth = 0;
    for (int i : order) {
        const PreItem& pre = items[i];
        const QRectF& r = pre.item.rect;
        const auto [left, right] = span(pre.item);
        // An item passes on its own move plus its own growth. A text from 10 to 16 that needs 11
        // and is moved by 4 records a shift of 9 at 16.
        double shift = shiftAt(r.top(), left, right);
        if (pre.item.kind == PlacedItem::Kind::Text && pre.needed > r.height() + kEpsilon) shift += pre.needed - r.height();
        if (shift > kEpsilon) {
            events << Event{r.bottom(), left, right, shift};
            // The room designed below an item is kept: in a band of 20, an item ending at 18 and
            // shifted by 9 makes the band 29. What already hung over the designed bottom is taken
            // off the growth.
            growth = std::max(growth, shift - std::max(0.0, r.bottom() - designedHeight));
        }
    }
    LaidBand band;
    band.height = designedHeight + growth;
    band.items.reserve(items.size());
    // Each item is taken once: the caller hands its list over.
    for (PreItem& pre : items) {
        // An empty text without frame or fill prints nothing.
        if (pre.item.kind == PlacedItem::Kind::Text && !pre.item.fill.isValid() && pre.item.lineWidth <= 0
            && std::all_of(pre.item.lines.cbegin(), pre.item.lines.cend(), [](const QString& line) { return line.trimmed().isEmpty(); }))
            continue;
        // Only the item is moved out; needed is still read from pre below.
        PlacedItem item = std::move(pre.item);
        const QRectF r = item.rect;
        const auto [left, right] = span(item);
        // Top and bottom are looked up apart, which lets a frame stretch around its contents. A
        // box from 0 to 30 around a text from 5 to 11 that grows by 5 keeps its top at 0 and ends
        // at 35.
        double top = r.top() + shiftAt(r.top(), left, right);
        double bottom = r.bottom() + shiftAt(r.bottom(), left, right);
        // What reaches the section's bottom (cells of a row, column lines, a fill) reaches the band's.
        const bool atBottom = r.bottom() >= designedHeight - kEpsilon && designedHeight > 0;
        if (atBottom) bottom = std::max(bottom, band.height);
        if (item.kind == PlacedItem::Kind::Text) bottom = std::max(bottom, top + pre.needed);
        // A level line must stay level, so its two edges are set equal: at the band's bottom if it
        // was designed there, otherwise at its moved top.
        if (item.kind == PlacedItem::Kind::Line && r.height() == 0) {
            if (atBottom) top = bottom;
            bottom = top;
        }
        item.rect = QRectF(r.left(), top, r.width(), bottom - top);
        // Covers items that were designed to hang below the section.
        band.height = std::max(band.height, bottom);
        band.items << std::move(item);
    }
    return band;
}

// A size of zero or less means none was given and takes the report's own.
TextStyle LayoutBuilder::style(double size, bool bold, bool italic) const
{
    const ReportDefinition& d = report_.definition();
    return TextStyle{d.fontFamily, size > 0 ? size : d.fontSize, bold, italic};
}

void LayoutBuilder::build()
{
    const ReportDefinition& d = report_.definition();
    layout_.pageSize_ = paperSize(d.paper);
    if (d.orientation == Orientation::Landscape) layout_.pageSize_.transpose();
    // paginate reads the top and bottom of the table's body from layout_.frame_, so this has to
    // come before it.
    if (!d.columns.isEmpty()) tableFrame();
    paginate(bodyBands());
    const int count = static_cast<int>(layout_.pages_.size());
    if (bodyShowsPageCount(d)) {
        // The body shows the page count: lay it out again knowing it.
        pages_ = count;
        // paginate appends to both lists; without clearing them the second pass would add its
        // pages after those of the first.
        layout_.pages_.clear();
        headerHeights_.clear();
        paginate(bodyBands());
    }
    // The count is read again from the pages that now stand, for the headers and footers added
    // next.
    pages_ = static_cast<int>(layout_.pages_.size());
    pageFurniture(true);
}

// Walks the rows once and gives the bands in printing order: report header, then per row the
// footers of groups that ended, the headers of groups that begin and the detail, and at the end
// the remaining footers and the total. The page number in the contexts is 0, as no page exists
// yet.
QList<LaidBand> LayoutBuilder::bodyBands() const
{
    const ReportDefinition& d = report_.definition();
    const int rows = static_cast<int>(report_.data().rows.size());
    const int levels = static_cast<int>(d.groups.size());
    QList<LaidBand> out;
    const bool table = !d.columns.isEmpty();
    const double left = d.margins.left;

    // Section reports: the sections of one kind (and group) in their order, for one place.
    const auto emitSections = [&](SectionDef::Kind kind, int level, const PrintContext& context, Band band, int keepHeadings, bool newPage) {
        // The page break asked for goes to the first band that comes out. The result is false when
        // nothing was printed, so the caller can hand the break on to the next header or the
        // detail.
        bool first = true;
        for (const SectionDef& s : d.sections) {
            if (s.kind != kind || (level > 0 && s.level != level)) continue;
            QList<LaidBand> bands = sectionBands(s, context, band, left);
            for (int i = 0; i < bands.size(); ++i) {
                LaidBand& b = bands[i];
                if (first && i == 0) {
                    b.band.newPage = b.band.newPage || newPage;
                    first = false;
                }
                // The number of group headings that stay in force from this band on; -1 leaves
                // them alone. Later bands of the section have nothing more to close.
                b.keepHeadings = i == 0 ? keepHeadings : -1;
                if (kind == SectionDef::Kind::GroupHeader) {
                    b.keepWithNext = true;
                    // Only a header that came out as a single band can be repeated on later pages;
                    // one divided by a subreport is not.
                    b.heading = s.repeat && bands.size() == 1;
                }
                out << b;
            }
        }
        return !first;
    };
    // Ranges include both ends, so rows 3 to 7 count as 5.
    const auto count = [&](int level, int row) {
        if (rows == 0) return 0;
        const auto [a, b] = report_.groupRange(level, row);
        return b - a + 1;
    };
    const auto groupBand = [&](Band::Kind kind, int level, int first, int last) {
        Band b;
        b.kind = kind;
        b.level = level;
        b.firstRow = first;
        b.lastRow = last;
        return b;
    };

    if (!table) {
        PrintContext context{rows > 0 ? 0 : -1, 0, pages_, rows, 0};
        emitSections(SectionDef::Kind::ReportHeader, 0, context, groupBand(Band::Kind::ReportHeader, -1, 0, rows - 1), 0, false);
    }
    const auto closeGroups = [&](int fromLevel, int lastRow) {
        // Inner groups close before the outer ones around them. lastRow is the last row of the
        // ended groups, so their ranges and totals are looked up from it and not from the row that
        // follows.
        for (int level = levels - 1; level >= fromLevel; --level) {
            const auto [first, last] = report_.groupRange(level + 1, lastRow);
            const Band band = groupBand(Band::Kind::GroupFooter, level, first, last);
            if (table) {
                if (auto b = tableBand(band, 0)) {
                    // A footer keeps its own group's heading in force, so that the heading is
                    // repeated if the footer runs to a new page. A header keeps just those outside
                    // it, which drops the heading of the previous group.
                    b->keepHeadings = level + 1;
                    out << *b;
                }
            } else {
                const PrintContext context{lastRow, 0, pages_, last - first + 1, level + 1};
                emitSections(SectionDef::Kind::GroupFooter, level + 1, context, band, level + 1, false);
            }
        }
    };
    for (int row = 0; row < rows; ++row) {
        // The outermost level whose group starts here; everything inside it starts with it.
        int changed = row == 0 ? 0 : levels;
        // With two group levels and a row where only the inner one begins, changed becomes 1: one
        // footer closes and one header opens. Where no group begins it stays at levels and both
        // loops below do nothing.
        for (int level = 0; row > 0 && level < levels; ++level)
            if (report_.groupRange(level + 1, row).first == row) {
                changed = level;
                break;
            }
        if (row > 0) closeGroups(changed, row - 1);
        bool newPage = false;
        // One group asking for a new page is enough. The first row is left out, so the report
        // header is not parted from the first group by a break.
        for (int level = changed; level < levels; ++level) newPage = newPage || (row > 0 && d.groups[level].newPage);
        for (int level = changed; level < levels; ++level) {
            const Band band = groupBand(Band::Kind::GroupHeader, level, row, report_.groupRange(level + 1, row).second);
            bool emitted = false;
            if (table) {
                if (auto b = tableBand(band, 0)) {
                    b->band.newPage = newPage;
                    b->keepHeadings = level;
                    out << *b;
                    emitted = true;
                }
            } else {
                const PrintContext context{row, 0, pages_, count(level + 1, row), level + 1};
                emitted = emitSections(SectionDef::Kind::GroupHeader, level + 1, context, band, level, newPage);
            }
            // The break is spent on the first header that prints; the inner headers follow on the
            // same page. If no header prints, the detail takes it.
            if (emitted) newPage = false;
        }
        const Band detail = groupBand(Band::Kind::Detail, -1, row, row);
        if (table) {
            auto b = tableBand(detail, 0);
            b->band.newPage = newPage;
            out << *b;
        } else {
            const PrintContext context{row, 0, pages_, rows, 0};
            emitSections(SectionDef::Kind::Detail, 0, context, detail, -1, newPage);
        }
    }
    // No later row is left to close the last groups, so they are closed here, from the innermost
    // out.
    if (rows > 0) closeGroups(0, rows - 1);
    const Band total = groupBand(Band::Kind::GrandTotal, -1, 0, rows - 1);
    if (table) {
        if (auto b = tableBand(total, 0)) {
            // The total belongs to no group, so no group heading is repeated above it.
            b->keepHeadings = 0;
            out << *b;
        }
        evenTableFigures(out);
    } else {
        // Without rows the current row is -1, as it is for the report header.
        const PrintContext context{rows - 1, 0, pages_, rows, 0};
        emitSections(SectionDef::Kind::Summary, 0, context, groupBand(Band::Kind::Summary, -1, 0, rows - 1), 0, false);
    }
    return out;
}

// Divides a section at its subreports, whose length is known only from the data. A section 40 high
// with a subreport at 15 gives a piece from 0 to 15, the subreport's bands, then a piece from 15
// to 40, so what lies below is pushed down by however many rows print.
QList<LaidBand> LayoutBuilder::sectionBands(const SectionDef& section, const PrintContext& context, Band band, double left) const
{
    if (!section.suppress.isEmpty()) {
        try {
            // A suppressed section gives no bands at all, so its page breaks before and after do
            // not happen either.
            if (valueTruth(report_.evaluate(section.suppress, context))) return {};
        } catch (const ReportError& e) {
            rethrowAt(section.line, QStringLiteral("suppress"), e);
        }
    }
    QList<const ItemDef*> subreports, others;
    for (const ItemDef& item : section.items) (item.kind == ItemDef::Kind::Subreport ? subreports : others) << &item;
    std::stable_sort(subreports.begin(), subreports.end(), [](const ItemDef* a, const ItemDef* b) { return a->y < b->y; });
    const double height = mm(section.height);
    QList<LaidBand> out;
    double from = 0;
    for (qsizetype k = 0; k <= subreports.size(); ++k) {
        const bool last = k == subreports.size();
        // The lower edge never lies above the upper one, also when a subreport is placed below the
        // section's own height; the last piece then has no height.
        const double to = last ? std::max(height, from) : std::max(from, mm(subreports[k]->y));
        QList<const ItemDef*> piece;
        for (const ItemDef* item : others) {
            // A line may be drawn upwards, so its higher end decides which piece it belongs to.
            const double y = mm(std::min(item->y, item->kind == ItemDef::Kind::Line ? item->y2 : item->y));
            // An item level with the subreport goes to the piece below it. The last piece has no
            // lower limit and takes whatever hangs over the section's end.
            if (y >= from - kEpsilon && (last || y < to - kEpsilon)) piece << item;
        }
        // A piece without items still prints as empty space if it has height; otherwise the
        // designed gaps would vanish.
        if (!piece.isEmpty() || to > from + kEpsilon)
            if (auto b = sectionPiece(section, piece, from, to, context, band, left)) out << *b;
        // Inside a subreport the context's row counts that subreport's rows, so the main report's
        // row is taken from the row set.
        if (!last) out << subreportBands(*subreports[k], context.rows ? context.rows->parentRow : context.row, left);
        from = to;
    }
    // The section may have come out as several bands: the break after it goes on the last, the
    // break before it on the first.
    if (!out.isEmpty()) out.back().newPageAfter = section.newPageAfter;
    if (!out.isEmpty()) out.front().band.newPage = section.newPageBefore;
    return out;
}

std::optional<LaidBand> LayoutBuilder::sectionPiece(const SectionDef& section, const QList<const ItemDef*>& items, double from, double to,
                                                    const PrintContext& context, Band band, double left) const
{
    (void)section;
    QList<PreItem> pre;
    for (const ItemDef* def : items) {
        const ItemDef& item = *def;
        try {
            // Suppressed items are left out before arrange sees them, so they neither print nor
            // push others down.
            if (!item.suppress.isEmpty() && valueTruth(report_.evaluate(item.suppress, context))) continue;
        } catch (const ReportError& e) {
            rethrowAt(item.line, QStringLiteral("suppress"), e);
        }
        // Heights count from the top of the piece: an item at 20 in a piece starting at 15 lies at
        // 5.
        const QRectF rect(left + mm(item.x), mm(item.y) - from, mm(item.width), mm(item.height));
        PreItem p;
        switch (item.kind) {
        case ItemDef::Kind::Label:
        case ItemDef::Kind::Field: {
            QString text = item.text;
            TextFit fit = item.shrink ? TextFit::ShrinkThenWrap : TextFit::Wrap;
            if (item.kind == ItemDef::Kind::Field) {
                try {
                    const FormulaValue value = report_.evaluate(item.text, context);
                    text = report_.formatted(value, item.format);
                    // Judged by the value and not by its formatted text. This overrides the item's
                    // own shrink setting, since a figure may not wrap at all.
                    if (isFigure(value)) fit = TextFit::Whole;
                } catch (const ReportError& e) {
                    rethrowAt(item.line, QStringLiteral("field"), e);
                }
            }
            // A framed text without padding of its own gets 0.8 at the sides and half of that
            // above and below, to keep the letters off the frame.
            const double pad = item.padding > 0 ? item.padding : (item.border > 0 ? 0.8 : 0);
            p = textItem(style(item.fontSize, item.bold, item.italic), text, rect, pad, item.padding > 0 ? item.padding : pad / 2, fit);
            p.item.align = item.align;
            p.item.valign = item.valign;
            p.item.lineWidth = item.border;
            p.item.fill = color(item.fill, QColor());
            p.item.color = color(item.color, Qt::black);
            break;
        }
        case ItemDef::Kind::Line:
            p.item.kind = PlacedItem::Kind::Line;
            p.item.rect = QRectF(QPointF(left + mm(std::min(item.x, item.x2)), mm(std::min(item.y, item.y2)) - from),
                                 QPointF(left + mm(std::max(item.x, item.x2)), mm(std::max(item.y, item.y2)) - from));
            p.item.lineWidth = item.lineWidth > 0 ? item.lineWidth : 0.2;
            p.item.color = color(item.color, Qt::black);
            break;
        case ItemDef::Kind::Box:
            p.item.kind = PlacedItem::Kind::Box;
            p.item.rect = rect;
            p.item.lineWidth = item.border;
            p.item.fill = color(item.fill, QColor());
            p.item.color = color(item.color, Qt::black);
            break;
        case ItemDef::Kind::Image:
            p.item.kind = PlacedItem::Kind::Image;
            p.item.rect = rect;
            p.item.image = item.text;
            break;
        // sectionBands has taken these out and lays them out itself.
        case ItemDef::Kind::Subreport: continue;
        }
        pre << p;
    }
    LaidBand laid = arrange(std::move(pre), to - from);
    laid.band = band;
    return laid;
}

// Prints the subreport's sections over the rows linked to one row of the main report. With no
// linked rows the header and summary sections still run, with row -1, while the details are left
// out.
QList<LaidBand> LayoutBuilder::subreportBands(const ItemDef& item, int mainRow, double left) const
{
    const ReportDefinition& d = report_.definition();
    const SubreportDef& sub = d.subreports[subreportIndex(d, item.text)];
    const RowSet set = report_.linkedRows(sourceIndex(d, sub.source), mainRow);
    const int rows = static_cast<int>(set.rows.size());
    const double x = left + mm(item.x);
    Band band;
    band.kind = Band::Kind::Subreport;
    // The bands carry the main report's row, not the subreport's, because paginate works out the
    // rows of a page from them.
    band.firstRow = mainRow;
    band.lastRow = mainRow;
    QList<LaidBand> out;
    const auto sections = [&](SectionDef::Kind kind, int row) {
        // The context points at the local row set; that holds because the bands are finished
        // before this function returns.
        const PrintContext context{row, 0, pages_, rows, 0, &set};
        for (const SectionDef& s : sub.sections)
            if (s.kind == kind) out << sectionBands(s, context, band, x);
    };
    sections(SectionDef::Kind::ReportHeader, rows > 0 ? 0 : -1);
    for (int row = 0; row < rows; ++row) sections(SectionDef::Kind::Detail, row);
    sections(SectionDef::Kind::Summary, rows - 1);
    if (!out.isEmpty()) out.front().keepWithNext = true; // the header stays with the first row
    return out;
}

// Serves both to measure the room in paginate and to place the items in pageFurniture. The empty
// Band will do, as these bands never enter a page's band list.
QList<LaidBand> LayoutBuilder::pageSections(SectionDef::Kind kind, const PrintContext& context) const
{
    QList<LaidBand> out;
    for (const SectionDef& s : report_.definition().sections)
        if (s.kind == kind) out << sectionBands(s, context, Band{}, report_.definition().margins.left);
    return out;
}

// Deals the bands out from top to bottom, with y as the next free height and bottom as the limit
// for the body. The headings in open are placed again at the top of each new page.
void LayoutBuilder::paginate(const QList<LaidBand>& bands)
{
    const ReportDefinition& d = report_.definition();
    const bool table = !d.columns.isEmpty();
    const int rows = static_cast<int>(report_.data().rows.size());
    double bottom = layout_.frame_.bodyBottom;
    if (!table) {
        // The room the page footer takes: as it prints on a first page.
        double footer = 0;
        for (const LaidBand& b : pageSections(SectionDef::Kind::PageFooter, PrintContext{rows > 0 ? 0 : -1, 1, pages_, rows, 0})) footer += b.height;
        bottom = layout_.pageSize_.height() - d.margins.bottom - footer;
    }
    QList<std::optional<LaidBand>> open; // headings in force, by group level
    double y = 0;
    double pageTop = 0; // where the current page's body starts, under its repeated headings
    const auto place = [&](const LaidBand& b) {
        PageLayout& page = layout_.pages_.back();
        Band band = b.band;
        band.top = y;
        band.height = b.height;
        // each item copied once, straight into the page (a year's report places some 400,000);
        // the page's list grows by doubling, not by each band's items (a copy of the whole page
        // at every band, some 25 a page)
        const qsizetype needed = page.items.size() + b.items.size();
        if (needed > page.items.capacity()) page.items.reserve(std::max(needed, 2 * page.items.capacity()));
        for (const PlacedItem& item : b.items) {
            page.items << item;
            page.items.back().rect.translate(0, y);
        }
        y += b.height;
        // A group footer at the top of a page closes rows printed before it, so the page starts at
        // the group's last row: for rows 3 to 7 that is 7.
        if (page.firstRow < 0 && band.kind != Band::Kind::GrandTotal)
            page.firstRow = band.kind == Band::Kind::GroupFooter ? band.lastRow : band.firstRow;
        // The report header spans all rows and would set the last row to the report's end straight
        // away.
        if (band.kind != Band::Kind::ReportHeader) page.lastRow = std::max(page.lastRow, band.kind == Band::Kind::Detail ? band.firstRow : band.lastRow);
        page.bands << band;
    };
    const auto startPage = [&](int firstRow) {
        layout_.pages_ << PageLayout{};
        const int page = static_cast<int>(layout_.pages_.size());
        if (table) {
            y = layout_.frame_.bodyTop;
        } else {
            double header = 0;
            // The context needs the new page's number, so the page is added before its header is
            // measured. Without rows the minimum gives -1.
            const PrintContext context{std::min(firstRow, rows - 1), page, pages_, rows, 0};
            for (const LaidBand& b : pageSections(SectionDef::Kind::PageHeader, context)) header += b.height;
            headerHeights_ << header;
            y = d.margins.top + header;
        }
        for (const std::optional<LaidBand>& heading : open)
            if (heading) {
                // A heading may bring its own form for later pages; if not, it is repeated as it
                // first stood.
                LaidBand repeated = heading->continued ? *heading->continued : *heading;
                repeated.band.continued = true;
                repeated.band.newPage = false;
                place(repeated);
            }
        // The room from here to bottom is what a fresh page offers, against which together() is
        // weighed.
        pageTop = y;
    };
    // A total (a group's footer, the grand total, the summary) goes with the lines it sums: it
    // never starts a page alone, and the line before it goes over with it. What must stand
    // together from band i on: a heading with what follows it, and the last line of a run with
    // the totals that close it.
    const auto closes = [](const LaidBand& b) {
        return b.band.kind == Band::Kind::GroupFooter || b.band.kind == Band::Kind::GrandTotal || b.band.kind == Band::Kind::Summary;
    };
    // Adds up what should not be parted from band i. A heading of 8, a detail of 6 and a footer of
    // 7 give 21. The sum stops at a forced page break, as bands on either side of one cannot stand
    // together.
    const auto together = [&](int i) {
        double height = bands[i].height;
        int last = i;
        while (bands[last].keepWithNext && last + 1 < bands.size() && !bands[last].newPageAfter && !bands[last + 1].band.newPage)
            height += bands[++last].height;
        if (!closes(bands[last]))
            for (int k = last + 1; k < bands.size() && closes(bands[k]) && !bands[k].band.newPage && !bands[k - 1].newPageAfter; ++k)
                height += bands[k].height;
        return height;
    };
    bool pendingBreak = false;
    for (int i = 0; i < bands.size(); ++i) {
        // The band as laid out; a copy only of one that goes on over the next pages.
        const LaidBand* current = &bands[i];
        std::optional<LaidBand> rest;
        const LaidBand& band = bands[i];
        qsizetype keep = open.size();
        if (band.keepHeadings >= 0) keep = std::min<qsizetype>(keep, band.keepHeadings);
        // Done before a page can start, so headings of groups that have ended are not repeated on
        // it.
        open.resize(keep);
        if (layout_.pages_.isEmpty()) startPage(band.band.firstRow);

        double needed = band.height;
        if (band.keepWithNext && i + 1 < bands.size()) needed += bands[i + 1].height;
        // Kept together only where they fit on a page: more than that breaks where it must.
        if (const double all = together(i); all > needed + kEpsilon && all <= bottom - pageTop + kEpsilon) needed = all;
        const bool breakBefore = band.band.newPage || pendingBreak;
        // A page that has no bands yet takes the band as it is; a break there would leave an empty
        // page behind.
        if (!layout_.pages_.back().bands.isEmpty() && (breakBefore || y + needed > bottom + kEpsilon)) startPage(band.band.firstRow);
        // A band taller than the room of a whole page goes on over the next pages.
        while (y + current->height > bottom + kEpsilon && bottom - y > 1) {
            // The copy is made at the first cut and then shortened in place; bands that fit are
            // never copied.
            if (!rest) current = &rest.emplace(band);
            place(splitBand(*rest, bottom - y));
            startPage(band.band.firstRow);
        }
        place(*current);
        pendingBreak = band.newPageAfter;
        // Entered after the band is placed, so a heading does not repeat itself on the page it
        // opens. Levels without a repeated heading stay empty in the list.
        if (band.heading) {
            const int level = std::max(0, band.band.level);
            if (open.size() <= level) open.resize(level + 1);
            open[level] = *current;
        }
    }
    // A report without bands still gets one page, which carries its headers and footers.
    if (layout_.pages_.isEmpty()) startPage(0);
}

// Adds what surrounds the body once all pages stand. Headers are evaluated on the first row of the
// page and footers on its last, both with the final page count.
void LayoutBuilder::pageFurniture(bool)
{
    const ReportDefinition& d = report_.definition();
    const int rows = static_cast<int>(report_.data().rows.size());
    const bool table = !d.columns.isEmpty();
    for (int p = 0; p < layout_.pages_.size(); ++p) {
        PageLayout& page = layout_.pages_[p];
        // Pages on which no band set a row fall back to the first row, or to -1 when there are no
        // rows.
        const int first = page.firstRow >= 0 ? std::min(page.firstRow, rows - 1) : (rows > 0 ? 0 : -1);
        const int last = page.lastRow >= 0 ? std::min(page.lastRow, rows - 1) : first;
        const PrintContext top{first, p + 1, pages_, rows, 0};
        const PrintContext foot{last, p + 1, pages_, rows, 0};
        QList<PlacedItem> head;
        QList<PlacedItem> feet;
        if (table) {
            head = tablePageHeader(top).items;
            feet = tablePageFooter(foot).items;
            // The table closes with a rule under its last line on every page.
            double bottom = layout_.frame_.bodyTop;
            // On a page without bands the rule goes to the top of the body.
            if (!page.bands.isEmpty()) bottom = page.bands.back().top + page.bands.back().height;
            PlacedItem rule;
            rule.kind = PlacedItem::Kind::Line;
            rule.rect = QRectF(d.margins.left, bottom, layout_.pageSize_.width() - d.margins.left - d.margins.right, 0);
            rule.lineWidth = 0.5;
            rule.color = QColor(0x2b, 0x3a, 0x4a);
            feet.prepend(rule);
        } else {
            double y = d.margins.top;
            for (const LaidBand& b : pageSections(SectionDef::Kind::PageHeader, top)) {
                for (PlacedItem item : b.items) {
                    item.rect.translate(0, y);
                    head << item;
                }
                y += b.height;
            }
            const QList<LaidBand> footers = pageSections(SectionDef::Kind::PageFooter, foot);
            double height = 0;
            for (const LaidBand& b : footers) height += b.height;
            // Footers are set from the bottom margin upwards: on a page 297 high with a margin of
            // 10 and footers of 12 they start at 275.
            y = layout_.pageSize_.height() - d.margins.bottom - height;
            for (const LaidBand& b : footers) {
                for (PlacedItem item : b.items) {
                    item.rect.translate(0, y);
                    feet << item;
                }
                y += b.height;
            }
        }
        // The order in the list is header, body, footer, and describePages writes the items in
        // this order.
        page.items = head + page.items + feet;
    }
}

} // namespace report

// Writing a definition in the report file format, in one canonical order.
#include "report/report_format.h"

namespace report {

namespace {

// A bare word when it reads back as itself, else a quoted text with escapes.
QString word(const QString& text, bool mayBeBare = true)
{
    // Quotes and # matter only at the start, white space and backslashes anywhere: a#b stays bare,
    // while #b, a text with a space and the empty text are quoted. Passing false for mayBeBare
    // forces the quotes.
    const bool bare = mayBeBare && !text.isEmpty() && !text.startsWith(QLatin1Char('"')) && !text.startsWith(QLatin1Char('#')) &&
                      std::none_of(text.begin(), text.end(), [](QChar c) { return c.isSpace() || c == QLatin1Char('\\'); });
    if (bare) return text;
    QString out = QStringLiteral("\"");
    // Line breaks must be escaped because the file is built line by line; a raw one would cut the
    // entry in two.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default: out += c;
        }
    }
    return out + QLatin1Char('"');
}

// Fifteen significant digits keep short decimals short: 0.1 stays 0.1, where seventeen would give
// 0.10000000000000001. Digits beyond the fifteenth are lost. The decimal point does not depend on
// the locale.
QString number(double d)
{
    return QString::number(d, 'g', 15);
}

// Writes a line for each filled slot only, so a header or footer with three empty slots leaves no
// trace.
void slotLines(QStringList& out, const QString& key, const LineSlots& slot)
{
    if (!slot.left.isEmpty()) out << key + QStringLiteral(" left ") + word(slot.left);
    if (!slot.center.isEmpty()) out << key + QStringLiteral(" center ") + word(slot.center);
    if (!slot.right.isEmpty()) out << key + QStringLiteral(" right ") + word(slot.right);
}

// The SQL goes out unescaped, line for line, between the head and the closing line. An empty text
// still gives both, with one blank line between them.
void sourceLines(QStringList& out, const QString& head, const QString& sql)
{
    out << QString() << head;
    // Blank lines get no indent, which avoids trailing spaces.
    for (const QString& line : sql.split(QLatin1Char('\n'))) out << (line.isEmpty() ? QString() : QStringLiteral("  ") + line);
    out << QStringLiteral("end source");
}

// Builds the line as keyword, position, text where the kind has one, then the options in a fixed
// order. An option is written only when it differs from the value taken for granted without it.
QString itemLine(const ItemDef& i)
{
    QString line;
    // Appends to the line, so each case must set its keyword first; assigning it afterwards would
    // wipe the numbers.
    const auto place = [&](std::initializer_list<double> numbers) {
        for (double d : numbers) line += QLatin1Char(' ') + number(d);
    };
    switch (i.kind) {
    case ItemDef::Kind::Label:
    case ItemDef::Kind::Field:
        line = i.kind == ItemDef::Kind::Label ? QStringLiteral("label") : QStringLiteral("field");
        place({i.x, i.y, i.width, i.height});
        line += QLatin1Char(' ') + word(i.text, false);
        break;
    case ItemDef::Kind::Line:
        line = QStringLiteral("line");
        // A line is stored by its two end points, not by a width and height.
        place({i.x, i.y, i.x2, i.y2});
        break;
    case ItemDef::Kind::Box:
        line = QStringLiteral("box");
        place({i.x, i.y, i.width, i.height});
        break;
    case ItemDef::Kind::Image:
        line = QStringLiteral("image");
        place({i.x, i.y, i.width, i.height});
        line += QLatin1Char(' ') + word(i.text, false);
        break;
    case ItemDef::Kind::Subreport:
        line = QStringLiteral("subreport");
        place({i.x, i.y, i.width});
        // Returns early: a subreport item has no height here and takes none of the options below.
        return line + QLatin1Char(' ') + word(i.text);
    }
    const bool text = i.kind == ItemDef::Kind::Label || i.kind == ItemDef::Kind::Field;
    if (i.align != Align::Left) line += QStringLiteral(" align ") + alignName(i.align);
    if (i.valign == VAlign::Middle) line += QStringLiteral(" valign middle");
    if (i.valign == VAlign::Bottom) line += QStringLiteral(" valign bottom");
    if (i.fontSize > 0) line += QStringLiteral(" font ") + number(i.fontSize);
    if (i.bold) line += QStringLiteral(" bold");
    if (i.italic) line += QStringLiteral(" italic");
    if (!i.format.isEmpty()) line += QStringLiteral(" format ") + word(i.format);
    if (i.shrink) line += QStringLiteral(" shrink");
    // A box leaves out 0.2 and writes everything else, so 0 becomes "border 0". Labels and fields
    // do the opposite with these two: 0 is left out and 0.2 is written. Lines and images never get
    // a border.
    if (i.kind == ItemDef::Kind::Box ? i.border != 0.2 : (text && i.border > 0)) line += QStringLiteral(" border ") + number(i.border);
    if (i.lineWidth > 0) line += QStringLiteral(" width ") + number(i.lineWidth);
    if (i.padding > 0) line += QStringLiteral(" padding ") + number(i.padding);
    // Color and fill are written without quotes or escapes, unlike the format and suppress texts,
    // so each has to be a single word.
    if (!i.color.isEmpty()) line += QStringLiteral(" color ") + i.color;
    if (!i.fill.isEmpty()) line += QStringLiteral(" fill ") + i.fill;
    if (!i.suppress.isEmpty()) line += QStringLiteral(" suppress ") + word(i.suppress, false);
    return line;
}

// Writes the section's head, its items two spaces deeper and the closing line, all behind the
// given indent.
void sectionLines(QStringList& out, const SectionDef& s, bool inSubreport, const QString& indent)
{
    QString kind = sectionKindName(s.kind);
    // Inside a subreport, the report header and the summary go by the names header and footer;
    // other kinds keep their usual name.
    if (inSubreport) kind = s.kind == SectionDef::Kind::ReportHeader ? QStringLiteral("header") : s.kind == SectionDef::Kind::Summary ? QStringLiteral("footer") : kind;
    QString line = indent + QStringLiteral("section ") + kind;
    // The level is written for group sections alone, as it tells which group they belong to.
    if (s.kind == SectionDef::Kind::GroupHeader || s.kind == SectionDef::Kind::GroupFooter) line += QLatin1Char(' ') + QString::number(s.level);
    line += QStringLiteral(" height ") + number(s.height);
    if (!s.suppress.isEmpty()) line += QStringLiteral(" suppress ") + word(s.suppress, false);
    if (s.newPageBefore) line += QStringLiteral(" newpagebefore");
    if (s.newPageAfter) line += QStringLiteral(" newpageafter");
    if (s.repeat) line += QStringLiteral(" repeat");
    out << line;
    for (const ItemDef& item : s.items) out << indent + QStringLiteral("  ") + itemLine(item);
    out << indent + QStringLiteral("end section");
}

} // namespace

// Collects the file as a list of lines and joins them at the end, so the helpers only append.
// Settings at their defaults and empty lists are mostly left out, while paper, orientation,
// margins, font and the main source are always written.
QString formatReport(const ReportDefinition& d)
{
    QStringList out;
    out << QStringLiteral("knt-report %1").arg(kFormatVersion);
    out << QString();
    out << QStringLiteral("paper ") + d.paper;
    out << QStringLiteral("orientation ") + (d.orientation == Orientation::Portrait ? QStringLiteral("portrait") : QStringLiteral("landscape"));
    out << QStringLiteral("margins %1 %2 %3 %4").arg(number(d.margins.top), number(d.margins.right), number(d.margins.bottom), number(d.margins.left));
    out << QStringLiteral("font ") + word(d.fontFamily) + QLatin1Char(' ') + number(d.fontSize);
    if (d.units == Units::Twips) out << QStringLiteral("units twips");

    out << QString();
    if (!d.title.isEmpty()) out << QStringLiteral("title ") + word(d.title);
    if (!d.subtitle.isEmpty()) out << QStringLiteral("subtitle ") + word(d.subtitle);
    slotLines(out, QStringLiteral("header"), d.header);
    slotLines(out, QStringLiteral("footer"), d.footer);

    // The separating blank line is added only if entries follow; the other optional lists do
    // likewise.
    if (!d.parameters.isEmpty()) out << QString();
    for (const ParameterDef& p : d.parameters) {
        QString line = QStringLiteral("parameter %1 %2").arg(p.position).arg(p.name);
        // A bare "default" would read as the keyword.
        if (!p.prompt.isEmpty()) line += QLatin1Char(' ') + word(p.prompt, p.prompt != QLatin1String("default"));
        // Asks defaulted() and not whether the value is empty: a parameter whose default is the
        // empty text must still be written, as default "".
        if (p.defaulted()) line += QStringLiteral(" default ") + word(p.defaultValue, !p.defaultValue.isEmpty());
        out << line;
    }
    if (!d.formulas.isEmpty()) out << QString();
    for (const FormulaDef& f : d.formulas) out << QStringLiteral("formula %1 %2").arg(f.name, word(f.text));

    // The main source carries no name after its keyword, which sets it apart from the named ones
    // below.
    sourceLines(out, QStringLiteral("source"), d.source);
    for (const SourceDef& s : d.sources) {
        QString head = QStringLiteral("source ") + s.name;
        // A link between fields of the same name is written once: A to A gives "link A", A to B
        // gives "link A = B".
        if (!s.link.isEmpty()) head += QStringLiteral(" link ") + word(s.link) + (s.linkTo == s.link ? QString() : QStringLiteral(" = ") + word(s.linkTo));
        sourceLines(out, head, s.sql);
    }
    out << QString();

    for (const ColumnDef& c : d.columns) {
        // All values go into one arg() call, which replaces the markers in a single pass. In
        // chained calls, a caption containing %3 would itself be filled in with the width.
        QString line = QStringLiteral("column %1 %2 width %3").arg(word(c.field), word(c.caption), number(c.width));
        if (c.align != Align::Left) line += QStringLiteral(" align ") + alignName(c.align);
        if (!c.format.isEmpty()) line += QStringLiteral(" format ") + word(c.format);
        out << line;
    }
    for (const HeadingDef& h : d.headings) out << QStringLiteral("heading %1 %2 %3").arg(word(h.first), word(h.last), word(h.caption));
    if (!d.groups.isEmpty()) out << QString();
    for (const GroupDef& g : d.groups) {
        QString line = QStringLiteral("group ") + word(g.field);
        if (!g.header.isEmpty()) line += QStringLiteral(" header ") + word(g.header);
        if (!g.footer.isEmpty()) line += QStringLiteral(" footer ") + word(g.footer);
        if (g.newPage) line += QStringLiteral(" newpage");
        out << line;
    }
    if (!d.totals.isEmpty() || !d.grandTotal.isEmpty()) out << QString();
    for (const TotalDef& t : d.totals) {
        QString line = QStringLiteral("total %1 %2").arg(word(t.field), aggregateName(t.aggregate));
        // Only a ratio names two more fields. Its scale follows them unless it is 1: fields A and
        // B with scale 100 end the line in "A B 100".
        if (t.aggregate == Aggregate::Ratio) {
            line += QStringLiteral(" %1 %2").arg(word(t.numerator), word(t.denominator));
            if (t.scale != 1) line += QLatin1Char(' ') + QString::number(t.scale, 'g', 15);
        }
        out << line;
    }
    if (!d.grandTotal.isEmpty()) out << QStringLiteral("grandtotal ") + word(d.grandTotal);
    for (const SectionDef& s : d.sections) {
        out << QString();
        sectionLines(out, s, false, QString());
    }
    for (const SubreportDef& sub : d.subreports) {
        out << QString() << QStringLiteral("subreport %1 source %2").arg(sub.name, sub.source);
        // Sections of a subreport are indented by two spaces, so their items stand at four.
        for (const SectionDef& s : sub.sections) sectionLines(out, s, true, QStringLiteral("  "));
        out << QStringLiteral("end subreport");
    }
    out << QString() << QStringLiteral("end report");
    // The join puts breaks only between lines, so the last line gets its own here.
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace report

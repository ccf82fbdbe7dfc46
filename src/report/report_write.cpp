// Writing a definition in the report file format, in one canonical order.
#include "report/report_format.h"

namespace report {

namespace {

// A bare word when it reads back as itself, else a quoted text with escapes.
QString word(const QString& text, bool mayBeBare = true)
{
    const bool bare = mayBeBare && !text.isEmpty() && !text.startsWith(QLatin1Char('"')) && !text.startsWith(QLatin1Char('#')) &&
                      std::none_of(text.begin(), text.end(), [](QChar c) { return c.isSpace() || c == QLatin1Char('\\'); });
    if (bare) return text;
    QString out = QStringLiteral("\"");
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

QString number(double d)
{
    return QString::number(d, 'g', 15);
}

void slotLines(QStringList& out, const QString& key, const LineSlots& slot)
{
    if (!slot.left.isEmpty()) out << key + QStringLiteral(" left ") + word(slot.left);
    if (!slot.center.isEmpty()) out << key + QStringLiteral(" center ") + word(slot.center);
    if (!slot.right.isEmpty()) out << key + QStringLiteral(" right ") + word(slot.right);
}

} // namespace

QString formatReport(const ReportDefinition& d)
{
    QStringList out;
    out << QStringLiteral("knt-report %1").arg(kFormatVersion);
    out << QString();
    out << QStringLiteral("paper ") + d.paper;
    out << QStringLiteral("orientation ") + (d.orientation == Orientation::Portrait ? QStringLiteral("portrait") : QStringLiteral("landscape"));
    out << QStringLiteral("margins %1 %2 %3 %4").arg(number(d.margins.top), number(d.margins.right), number(d.margins.bottom), number(d.margins.left));
    out << QStringLiteral("font ") + word(d.fontFamily) + QLatin1Char(' ') + number(d.fontSize);

    out << QString();
    if (!d.title.isEmpty()) out << QStringLiteral("title ") + word(d.title);
    if (!d.subtitle.isEmpty()) out << QStringLiteral("subtitle ") + word(d.subtitle);
    slotLines(out, QStringLiteral("header"), d.header);
    slotLines(out, QStringLiteral("footer"), d.footer);

    if (!d.parameters.isEmpty()) out << QString();
    for (const ParameterDef& p : d.parameters) {
        QString line = QStringLiteral("parameter %1 %2").arg(p.position).arg(p.name);
        // A bare "default" would read as the keyword.
        if (!p.prompt.isEmpty()) line += QLatin1Char(' ') + word(p.prompt, p.prompt != QLatin1String("default"));
        if (!p.defaultValue.isEmpty()) line += QStringLiteral(" default ") + word(p.defaultValue);
        out << line;
    }
    if (!d.formulas.isEmpty()) out << QString();
    for (const FormulaDef& f : d.formulas) out << QStringLiteral("formula %1 %2").arg(f.name, word(f.text));

    out << QString() << QStringLiteral("source");
    for (const QString& line : d.source.split(QLatin1Char('\n'))) out << (line.isEmpty() ? QString() : QStringLiteral("  ") + line);
    out << QStringLiteral("end source") << QString();

    for (const ColumnDef& c : d.columns) {
        QString line = QStringLiteral("column %1 %2 width %3").arg(word(c.field), word(c.caption), number(c.width));
        if (c.align != Align::Left) line += QStringLiteral(" align ") + alignName(c.align);
        if (!c.format.isEmpty()) line += QStringLiteral(" format ") + word(c.format);
        out << line;
    }
    if (!d.groups.isEmpty()) out << QString();
    for (const GroupDef& g : d.groups) {
        QString line = QStringLiteral("group ") + word(g.field);
        if (!g.header.isEmpty()) line += QStringLiteral(" header ") + word(g.header);
        if (!g.footer.isEmpty()) line += QStringLiteral(" footer ") + word(g.footer);
        if (g.newPage) line += QStringLiteral(" newpage");
        out << line;
    }
    if (!d.totals.isEmpty() || !d.grandTotal.isEmpty()) out << QString();
    for (const TotalDef& t : d.totals) out << QStringLiteral("total %1 %2").arg(word(t.field), aggregateName(t.aggregate));
    if (!d.grandTotal.isEmpty()) out << QStringLiteral("grandtotal ") + word(d.grandTotal);
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace report

// The pages as plain text, one placed item a line, for references that tests compare with.
#include "report/report.h"
#include "report/report_layout.h"

namespace report {

namespace {

// One decimal in fixed notation, so 210 gives "210.0" and shifts well below a tenth of a
// millimetre mostly leave a reference unchanged.
QString mm(double d)
{
    return QString::number(d, 'f', 1);
}

QString quoted(const QString& text)
{
    QString out = text;
    // Backslashes are doubled before quotes are escaped; in the other order the backslash added
    // for a quote would itself be doubled. The text a"b comes out as "a\"b".
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString colour(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

} // namespace

// Reads the finished layout and measures nothing, so it can run any number of times with the same
// result. Every line ends in a newline, the last one too.
QString describePages(const Report& report, const ReportLayout& layout)
{
    QStringList out;
    const ReportDefinition& d = report.definition();
    for (int p = 0; p < layout.pages().size(); ++p) {
        // The size comes from the layout, after the page was turned: a landscape A4 shows
        // 297.0x210.0 beside the unchanged paper name.
        out << QStringLiteral("page %1/%2 %3 %4x%5").arg(p + 1).arg(layout.pages().size()).arg(d.paper, mm(layout.pageSize().width()), mm(layout.pageSize().height()));
        for (const PlacedItem& item : layout.pages()[p].items) {
            const QRectF& r = item.rect;
            QString line;
            switch (item.kind) {
            case PlacedItem::Kind::Line:
                // A line is given by its two corners, where the other kinds give corner and size.
                // Its width is not rounded to a tenth.
                line = QStringLiteral("  line %1,%2 - %3,%4 w%5").arg(mm(r.left()), mm(r.top()), mm(r.right()), mm(r.bottom()), QString::number(item.lineWidth));
                if (item.color != Qt::black) line += QLatin1Char(' ') + colour(item.color);
                break;
            case PlacedItem::Kind::Box:
            case PlacedItem::Kind::Text:
                line = QStringLiteral("  %1 %2,%3 %4x%5").arg(item.kind == PlacedItem::Kind::Box ? "box" : "text", mm(r.left()), mm(r.top()), mm(r.width()), mm(r.height()));
                if (item.kind == PlacedItem::Kind::Text) {
                    line += QStringLiteral(" %1pt").arg(item.fontSize);
                    if (item.bold) line += QStringLiteral(" bold");
                    if (item.italic) line += QStringLiteral(" italic");
                    // Defaults are left out: left alignment here, black further down.
                    if (item.align != Align::Left) line += QLatin1Char(' ') + alignName(item.align);
                }
                if (item.lineWidth > 0) line += QStringLiteral(" border%1").arg(item.lineWidth);
                if (item.fill.isValid()) line += QStringLiteral(" fill") + colour(item.fill);
                if (item.kind == PlacedItem::Kind::Text) {
                    if (item.color != Qt::black) line += QLatin1Char(' ') + colour(item.color);
                    // Each laid out line is quoted apart, so a change in wrapping shows in the
                    // comparison.
                    for (const QString& l : item.lines) line += QLatin1Char(' ') + quoted(l);
                }
                break;
            case PlacedItem::Kind::Image:
                // An embedded image would put its whole data on the line, so only a marker stands
                // for it.
                line = QStringLiteral("  image %1,%2 %3x%4 %5")
                           .arg(mm(r.left()), mm(r.top()), mm(r.width()), mm(r.height()),
                                item.image.startsWith(QLatin1String("data:")) ? QStringLiteral("(data)") : item.image);
                break;
            }
            out << line;
        }
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace report

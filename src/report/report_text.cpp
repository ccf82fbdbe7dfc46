#include "report/report_text.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QTextLayout>

namespace report {

namespace {

constexpr double kDpi = 1200;
constexpr double kPixelsPerMm = kDpi / 25.4;

// The device every text is measured on.
QImage& referenceDevice()
{
    static QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(kDpi / 0.0254));
        i.setDotsPerMeterY(qRound(kDpi / 0.0254));
        return i;
    }();
    return image;
}

QString key(const TextStyle& s)
{
    return QStringLiteral("%1|%2|%3|%4").arg(s.family).arg(s.size).arg(s.bold).arg(s.italic);
}

const QFontMetricsF& metrics(const TextStyle& style)
{
    static QHash<QString, QFontMetricsF> cache;
    const QString k = key(style);
    auto it = cache.find(k);
    if (it == cache.end()) it = cache.insert(k, QFontMetricsF(reportFont(style), &referenceDevice()));
    return *it;
}

} // namespace

QFont reportFont(const TextStyle& style)
{
    QFont f(style.family);
    f.setPointSizeF(style.size);
    f.setBold(style.bold);
    f.setItalic(style.italic);
    // Hinting fits glyphs to a device's pixels: without it a text is as wide on every device.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

double lineHeight(const TextStyle& style)
{
    return metrics(style).height() / kPixelsPerMm;
}

double textWidth(const TextStyle& style, const QString& text)
{
    return metrics(style).horizontalAdvance(text) / kPixelsPerMm;
}

QStringList wrapText(const TextStyle& style, const QString& text, double width)
{
    const double pixels = std::max(1.0, width * kPixelsPerMm);
    QStringList out;
    const QFontMetricsF& m = metrics(style);
    QString all = text;
    all.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n')).replace(QLatin1Char('\t'), QLatin1Char(' '));
    for (const QString& paragraph : all.split(QLatin1Char('\n'))) {
        if (m.horizontalAdvance(paragraph) <= pixels) {
            out << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, reportFont(style), &referenceDevice());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(pixels);
            QString piece = paragraph.mid(line.textStart(), line.textLength());
            while (piece.endsWith(QLatin1Char(' '))) piece.chop(1);
            out << piece;
        }
        layout.endLayout();
    }
    return out;
}

} // namespace report

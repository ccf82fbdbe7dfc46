#include "report/report_text.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <vector>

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

// What is known of one style: its font, metrics and line height, and the widths of the texts
// measured with it (a year's report measures the same dates, names and numbers thousands of
// times; shaping each again was most of its layout).
struct Measures {
    TextStyle style;
    QFont font;
    QFontMetricsF metrics;
    double lineHeight;
    QHash<QString, double> widths; // pixels at the reference resolution
};

// The widths kept for one style before they are dropped, so a long session does not grow.
constexpr qsizetype kWidthsKept = 200000;

// Each thread keeps its own (a long report's pages are painted on several at once).
std::vector<std::unique_ptr<Measures>>& measuresList()
{
    thread_local std::vector<std::unique_ptr<Measures>> list;
    return list;
}

Measures& measures(const TextStyle& style)
{
    thread_local Measures* last = nullptr;
    if (last && last->style == style) return *last;
    auto& list = measuresList();
    for (const auto& m : list)
        if (m->style == style) return *(last = m.get());
    const QFont font = reportFont(style);
    const QFontMetricsF metrics(font, &referenceDevice());
    list.push_back(std::make_unique<Measures>(Measures{style, font, metrics, metrics.height() / kPixelsPerMm, {}}));
    return *(last = list.back().get());
}

double advance(Measures& m, const QString& text)
{
    auto it = m.widths.constFind(text);
    if (it != m.widths.constEnd()) return *it;
    if (m.widths.size() >= kWidthsKept) m.widths.clear();
    const double width = m.metrics.horizontalAdvance(text);
    m.widths.insert(text, width);
    return width;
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
    // Each character prints as the glyph the font's character map gives it. Shaped, the report
    // typeface swaps the digits of a run of Latin letters for alternates of its own ("HD26-1882",
    // "SP40D": its Latin 'locl' feature) and "ffi" for a ligature: glyphs that no character maps
    // to, which the PDF's text layer cannot name, so a style number copied or searched in a saved
    // report lost its digits. Hangul, Latin and Vietnamese need no shaping; scripts that cannot
    // do without it are still shaped.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

bool textsMeasuredAt(int dpiX, int dpiY)
{
    return dpiX == qRound(kDpi) && dpiY == qRound(kDpi);
}

void forgetTextWidths()
{
    for (const auto& m : measuresList()) m->widths.clear();
}

double lineHeight(const TextStyle& style)
{
    return measures(style).lineHeight;
}

double textWidth(const TextStyle& style, const QString& text)
{
    return advance(measures(style), text) / kPixelsPerMm;
}

double widestWord(const TextStyle& style, const QString& text)
{
    Measures& m = measures(style);
    double widest = 0;
    qsizetype at = 0;
    const qsizetype length = text.size();
    while (at < length) {
        while (at < length && text.at(at).isSpace()) ++at;
        qsizetype end = at;
        while (end < length && !text.at(end).isSpace()) ++end;
        if (end > at) widest = std::max(widest, advance(m, text.mid(at, end - at)));
        at = end;
    }
    return widest / kPixelsPerMm;
}

namespace {

// A word alone wider than the line: broken where the line-breaking rules allow (between Hangul
// syllables, after a hyphen), else anywhere.
void breakWord(Measures& m, const QString& word, double pixels, QStringList& out)
{
    QTextLayout layout(word, m.font, &referenceDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(pixels);
        out << word.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
}

// One paragraph wider than the line, broken between its words (the runs between spaces): a line
// takes whole words while they fit, so a word is broken only when it alone is wider than a line.
// The spaces where a line breaks end it and are dropped; the others stand as written.
void wrapParagraph(Measures& m, const QString& paragraph, double pixels, QStringList& out)
{
    const auto fits = [&](const QString& text) { return m.metrics.horizontalAdvance(text) <= pixels; };
    QString line;
    qsizetype at = 0;
    const qsizetype length = paragraph.size();
    while (at < length) {
        qsizetype wordStart = at;
        while (wordStart < length && paragraph.at(wordStart) == QLatin1Char(' ')) ++wordStart;
        qsizetype wordEnd = wordStart;
        while (wordEnd < length && paragraph.at(wordEnd) != QLatin1Char(' ')) ++wordEnd;
        const QString spaces = paragraph.mid(at, wordStart - at);
        const QString word = paragraph.mid(wordStart, wordEnd - wordStart);
        at = wordEnd;
        if (word.isEmpty()) break; // spaces at the paragraph's end
        if (fits(line + spaces + word)) {
            line += spaces + word;
            continue;
        }
        if (!line.isEmpty()) {
            out << line;
            line.clear();
        } else if (!spaces.isEmpty() && fits(spaces + word)) {
            line = spaces + word; // leading spaces of the paragraph
            continue;
        }
        if (fits(word)) {
            line = word;
            continue;
        }
        QStringList pieces;
        breakWord(m, word, pixels, pieces);
        if (pieces.isEmpty()) continue;
        line = pieces.takeLast();
        out << pieces;
    }
    if (!line.isEmpty() || out.isEmpty()) out << line;
}

} // namespace

QStringList wrapText(const TextStyle& style, const QString& text, double width)
{
    const double pixels = std::max(1.0, width * kPixelsPerMm);
    Measures& m = measures(style);
    // The common case: one line with no breaks or tabs, standing as it is.
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\t')) && advance(m, text) <= pixels)
        return QStringList{text};
    QStringList out;
    QString all = text;
    all.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n')).replace(QLatin1Char('\t'), QLatin1Char(' '));
    for (const QString& paragraph : all.split(QLatin1Char('\n'))) {
        if (advance(m, paragraph) <= pixels) {
            out << paragraph;
            continue;
        }
        wrapParagraph(m, paragraph, pixels, out);
    }
    return out;
}

} // namespace report

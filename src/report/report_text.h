#pragma once
// Measuring and wrapping texts in millimetres, at one fixed resolution, so that the line breaks
// of a report never depend on the device it is shown or printed on.
#include <QFont>
#include <QStringList>

namespace report {

struct TextStyle {
    QString family;
    double size = 9; // points
    bool bold = false;
    bool italic = false;
    bool operator==(const TextStyle&) const = default;
};

// The font a report prints a style with (also used to paint it).
QFont reportFont(const TextStyle& style);

// Height of one printed line of the style, in millimetres.
double lineHeight(const TextStyle& style);
double textWidth(const TextStyle& style, const QString& text);
// The width of the text's widest word (the runs between spaces and line breaks), in millimetres.
double widestWord(const TextStyle& style, const QString& text);
// The text's lines within `width` millimetres: broken at its line breaks, then between words,
// and inside a word only where a word alone is wider than the line.
QStringList wrapText(const TextStyle& style, const QString& text, double width);
// Whether a device of that resolution measures texts as they were measured here.
bool textsMeasuredAt(int dpiX, int dpiY);
// Drops the widths kept from earlier measuring (each layout starts afresh); each thread keeps
// its own.
void forgetTextWidths();

} // namespace report

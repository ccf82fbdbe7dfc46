/*
 * Loads a workbook once, in the constructor, and then answers from memory by cell reference such
 * as "B3". Each part is unpacked by its own process and walked as an XML stream: first the shared
 * strings, then the cell formats, then the sheet. The strings have to come before the sheet, whose
 * cells are turned from string indexes into text as they are met. Formats are joined to cells
 * later, when a style is asked for. Unknown references give default values and no error, so check
 * ok() first.
 */
#pragma once
// Reads back what a workbook holds in its first sheet: cell values, merged ranges and each cell's
// fill colour, font colour, horizontal alignment and number format. The parts are taken out with
// unzip.
#include <QColor>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <tuple>
#include <vector>

class XlsxReader {
public:
    struct Style {
        QColor fill; // invalid: no fill
        QColor font; // invalid: the default
        QString hAlign;
        QString numberFormat; // "General" unless the cell has a format of its own
        bool border = false;  // any border line
        QString vAlign;
    };

    explicit XlsxReader(const QString& path)
    {
        readStrings(part(path, "xl/sharedStrings.xml"));
        readStyles(part(path, "xl/styles.xml"));
        readSheet(part(path, "xl/worksheets/sheet1.xml"));
    }

    // True once the sheet part came out with any bytes; it says nothing about whether the XML was
    // well formed.
    bool ok() const { return ok_; }
    // The cell's text, or its number as the file writes it; "" for an empty cell.
    QString cell(const QString& ref) const { return cells_.value(ref).value; }
    bool isNumber(const QString& ref) const { return cells_.value(ref).number; }
    // The references of the cells the sheet writes, in no order.
    QStringList refs() const { return cells_.keys(); }
    // A cell the sheet does not write has style index 0, so it gets the workbook's first cell
    // format, not a blank Style.
    Style style(const QString& ref) const { return styles_.value(cells_.value(ref).style); }
    const QStringList& merges() const { return merges_; }
    // Counts cells that are written with a format but no value; 0 when the sheet writes no cell.
    int lastRow() const { return lastRow_; }
    // The width set for column `col` (1 = A), 0 when none is set.
    double width(int col) const
    {
        // One entry can span several columns, both ends included: min 2, max 4 answers for B, C
        // and D.
        for (const auto& [first, last, w] : widths_)
            if (col >= first && col <= last) return w;
        return 0;
    }

    // Column letters have no zero digit, hence the c - 1 in both steps: 28 gives 27 % 26 = 1, "B",
    // then 27 / 26 = 1, "A", so "AB"; 26 stays "Z".
    static QString ref(int col, int row)
    {
        QString letters;
        for (int c = col; c > 0; c = (c - 1) / 26) letters.prepend(QChar('A' + (c - 1) % 26));
        return letters + QString::number(row);
    }

private:
    struct Cell {
        QString value;
        bool number = false;
        int style = 0;
    };

    // Blocks until unzip ends, at most 30 seconds. When the part is absent or unzip cannot start,
    // the result is empty and the reader given it stores nothing.
    static QByteArray part(const QString& path, const char* name)
    {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QString::fromLatin1(name)});
        unzip.waitForFinished(30000);
        return unzip.readAllStandardOutput();
    }

    // The file writes alpha first, which is dropped: "FFC80000" becomes "#C80000". A colour given
    // by theme or index has no rgb attribute and comes back invalid.
    static QColor argb(const QXmlStreamReader& x)
    {
        const QString rgb = x.attributes().value(QLatin1String("rgb")).toString();
        return rgb.size() == 8 ? QColor(QLatin1Char('#') + rgb.mid(2)) : QColor();
    }

    void readStrings(const QByteArray& xml)
    {
        QXmlStreamReader x(xml);
        QString current;
        bool inSi = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si")) {
                inSi = true;
                current.clear();
            } else if (x.isStartElement() && x.name() == QLatin1String("t") && inSi) {
                // Text with mixed formatting is split into several runs, which are joined here.
                current += x.readElementText();
            } else if (x.isEndElement() && x.name() == QLatin1String("si")) {
                // Added even when empty, because cells refer to strings by position.
                strings_ << current;
                inSi = false;
            }
        }
    }

    void readStyles(const QByteArray& xml)
    {
        QXmlStreamReader x(xml);
        // Formats name fonts and fills by position, so each element adds an invalid colour at
        // once, which a colour element inside it may replace.
        QList<QColor> fonts, fills;
        QHash<int, QString> numberFormats{{0, QStringLiteral("General")}};
        // The listed container opened last; it is not cleared at its end. It keeps the xf entries
        // of cellStyleXfs out of the cells' numbering, and the colours of borders away from the
        // last font.
        QString section;
        while (!x.atEnd()) {
            x.readNext();
            if (!x.isStartElement())
                continue;
            const auto name = x.name();
            if (name == QLatin1String("fonts") || name == QLatin1String("fills") || name == QLatin1String("cellXfs")
                || name == QLatin1String("cellStyleXfs"))
                section = name.toString();
            else if (name == QLatin1String("font") && section == QLatin1String("fonts"))
                fonts << QColor();
            else if (name == QLatin1String("color") && section == QLatin1String("fonts") && !fonts.isEmpty())
                fonts.last() = argb(x);
            else if (name == QLatin1String("numFmt"))
                numberFormats.insert(x.attributes().value(QLatin1String("numFmtId")).toInt(),
                                     x.attributes().value(QLatin1String("formatCode")).toString());
            else if (name == QLatin1String("fill"))
                fills << QColor();
            else if (name == QLatin1String("fgColor") && !fills.isEmpty())
                fills.last() = argb(x);
            else if (name == QLatin1String("xf") && section == QLatin1String("cellXfs")) {
                Style s;
                s.font = fonts.value(x.attributes().value(QLatin1String("fontId")).toInt());
                s.fill = fills.value(x.attributes().value(QLatin1String("fillId")).toInt());
                s.numberFormat = numberFormats.value(x.attributes().value(QLatin1String("numFmtId")).toInt());
                // Border 0 is taken as none and any other id as a border; the lines themselves are
                // not read.
                s.border = x.attributes().value(QLatin1String("borderId")).toInt() != 0;
                // The size before the insert is the key, so entries are numbered 0, 1, 2 in file
                // order, as the cells' "s" attribute counts them.
                styles_.insert(int(styles_.size()), s);
            } else if (name == QLatin1String("alignment") && section == QLatin1String("cellXfs") && !styles_.isEmpty()) {
                // An alignment is nested in its xf, which has already been stored, so the newest
                // entry is amended.
                styles_[int(styles_.size()) - 1].hAlign = x.attributes().value(QLatin1String("horizontal")).toString();
                styles_[int(styles_.size()) - 1].vAlign = x.attributes().value(QLatin1String("vertical")).toString();
            }
        }
    }

    void readSheet(const QByteArray& xml)
    {
        ok_ = !xml.isEmpty();
        QXmlStreamReader x(xml);
        QString ref;
        Cell cell;
        QString type;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("c")) {
                ref = x.attributes().value(QLatin1String("r")).toString();
                type = x.attributes().value(QLatin1String("t")).toString();
                // Without the reset a cell with no value would keep the text of the one before it.
                cell = Cell{};
                cell.style = x.attributes().value(QLatin1String("s")).toInt();
                int row = 0; // the digits after the column's letters
                for (const QChar ch : ref)
                    if (ch.isDigit()) row = row * 10 + ch.digitValue();
                lastRow_ = std::max(lastRow_, row);
            } else if (x.isStartElement() && (x.name() == QLatin1String("v") || x.name() == QLatin1String("t"))) {
                const QString v = x.readElementText();
                // For type "s" the value is an index into the shared strings; an index out of
                // range gives an empty text.
                if (type == QLatin1String("s"))
                    cell.value = strings_.value(v.toInt());
                else {
                    cell.value = v;
                    // Only a cell without a type attribute counts as a number; inline strings, for
                    // example, do not.
                    cell.number = type.isEmpty();
                }
            } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
                // Stored at the closing tag, with or without a value, so an empty cell's format
                // can still be asked for.
                cells_.insert(ref, cell);
            } else if (x.isStartElement() && x.name() == QLatin1String("col")) {
                widths_.push_back({x.attributes().value(QLatin1String("min")).toInt(), x.attributes().value(QLatin1String("max")).toInt(),
                                   x.attributes().value(QLatin1String("width")).toDouble()});
            } else if (x.isStartElement() && x.name() == QLatin1String("mergeCell")) {
                merges_ << x.attributes().value(QLatin1String("ref")).toString();
            }
        }
    }

    bool ok_ = false;
    QStringList strings_;
    QHash<int, Style> styles_;
    QHash<QString, Cell> cells_;
    QStringList merges_;
    std::vector<std::tuple<int, int, double>> widths_;
    int lastRow_ = 0;
};

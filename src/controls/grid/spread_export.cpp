// The grid written into a workbook.
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "controls/grid/grid_format.h"
#include "controls/grid/spread.h"
#include "controls/grid/xlsx_library.h"

using controls::Attr;
using controls::GridModel;
using controls::XlsxLibrary;
using controls::xlsxLibrary;

namespace {

const QRgb kWhite = QColor(Qt::white).rgb();
const QRgb kBlack = QColor(Qt::black).rgb();
const QRgb kDeletedFore = QColor(128, 128, 128).rgb();

// What decides a cell's format: its settings as the grid stores them, and whether its row is
// marked deleted. Most cells of a column share one, so formats are looked up by it cheaply.
struct LookKey {
    std::uint32_t type = 0;
    std::uint32_t back = 0;
    std::uint32_t fore = 0;
    std::uint32_t font = 0;
    std::uint32_t hAlign = 0;
    std::uint32_t vAlign = 0;
    bool deleted = false;
    // a text cell that holds a number: 1 + its decimals x 2 + 1 with thousands separators; else 0
    std::uint32_t textNumber = 0;
    bool operator==(const LookKey&) const = default;
};

struct LookKeyHash {
    std::size_t operator()(const LookKey& k) const
    {
        std::size_t h = k.deleted;
        for (std::uint32_t v : {k.type, k.back, k.fore, k.font, k.hAlign, k.vAlign, k.textNumber})
            h = h * 1000003u ^ v;
        return h;
    }
};

LookKey lookOf(const GridModel& m, int col, int row, bool deleted)
{
    return {m.attr(col, row, Attr::Type),   m.attr(col, row, Attr::BackColor), m.attr(col, row, Attr::ForeColor),
            m.attr(col, row, Attr::Font),   m.attr(col, row, Attr::HAlign),    m.attr(col, row, Attr::VAlign),
            deleted};
}

// A number that a text cell holds, written as the screens write numbers: a minus or none, the
// whole part without a leading zero (a lone 0 before the point), thousands groups of three where
// it has separators, and decimals after a point; blanks around it do not count. A code of digits
// with a leading zero ("0002") or more digits than a double keeps exactly stays a text.
struct TextNumber {
    double value = 0;
    int decimals = 0;
    bool separator = false;
};

std::optional<TextNumber> textNumber(QStringView text)
{
    const QStringView s = text.trimmed();
    qsizetype i = s.startsWith(u'-') ? 1 : 0;
    std::string plain = i ? "-" : "";
    int digits = 0, group = 0;
    TextNumber out;
    const qsizetype wholeFrom = i;
    for (; i < s.size() && s[i] != u'.'; ++i) {
        const QChar c = s[i];
        if (c == u',') {
            // a separator follows one to three digits, then stands every three
            if ((out.separator ? group != 3 : group < 1 || group > 3))
                return std::nullopt;
            out.separator = true;
            group = 0;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        plain += char(c.unicode());
        ++digits;
        ++group;
    }
    if (digits == 0 || (out.separator && group != 3) || (s[wholeFrom] == u'0' && digits > 1))
        return std::nullopt;
    if (i < s.size()) {
        plain += '.';
        for (++i; i < s.size(); ++i) {
            const QChar c = s[i];
            if (c < u'0' || c > u'9')
                return std::nullopt;
            plain += char(c.unicode());
            ++out.decimals;
        }
        if (out.decimals == 0)
            return std::nullopt;
    }
    if (digits + out.decimals > 15)
        return std::nullopt;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), out.value);
    if (error != std::errc() || end != plain.data() + plain.size())
        return std::nullopt;
    return out;
}

bool holdsText(int type) { return type == ss::CellTypeEdit || type == ss::CellTypeStaticText; }

// The decimals a number cell shows (an integer cell none).
int shownDecimals(const controls::CellTypeSettings& settings)
{
    return settings.type == ss::CellTypeInteger ? 0 : std::clamp(settings.decimals, 0, 9);
}

// A number cell's value as the cell shows it: rounded to its decimals, so that the workbook holds
// 89.9 where the grid shows 89.90, not the float noise of a sum or the decimals the cell does not
// show that its stored text may keep (the text was written before the cell became a number cell
// or lost decimals). A stored text that is no plain number is read as the cell's notation reads
// it; nothing when it is no number at all.
std::optional<double> shownNumber(const QString& stored, const controls::CellTypeSettings& settings)
{
    bool ok = false;
    double v = stored.toDouble(&ok);
    if (!ok) {
        const std::optional<double> parsed = controls::cellfmt::parseNumber(stored, settings);
        if (!parsed)
            return std::nullopt;
        v = *parsed;
    }
    if (!std::isfinite(v))
        return std::nullopt;
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const double f = kPowers[shownDecimals(settings)];
    const double r = std::round(v * f) / f;
    return std::isfinite(r) ? r : v;
}

std::string numberFormatOf(const controls::CellTypeSettings& settings)
{
    if (!settings.isNumber())
        return {};
    const int decimals = shownDecimals(settings);
    std::string f = settings.separator ? "#,##0" : "0";
    if (decimals > 0)
        f += '.' + std::string(std::size_t(decimals), '0');
    if (settings.type == ss::CellTypePercent)
        f += '%';
    return f;
}

std::uint32_t textNumberKey(const TextNumber& n) { return 1 + std::uint32_t(n.decimals) * 2 + (n.separator ? 1 : 0); }

// The format of a text cell's number: its own decimals, its separators if it has them.
std::string textNumberFormat(std::uint32_t key)
{
    const auto decimals = std::size_t((key - 1) / 2);
    std::string f = (key - 1) % 2 ? "#,##0" : "0";
    if (decimals > 0)
        f += '.' + std::string(decimals, '0');
    return f;
}

// Cell formats of the workbook, one per distinct look.
class Formats {
public:
    Formats(const XlsxLibrary* library, lxw_workbook* wb, const GridModel& m) : xl(library), wb_(wb), model_(m) {}

    lxw_format* get(const LookKey& key)
    {
        auto it = formats_.find(key);
        if (it != formats_.end())
            return it->second;
        const controls::CellTypeSettings& type = model_.typeSettings(key.type);
        const controls::FontSettings& font = model_.fontSettings(key.font);
        lxw_format* f = xl->workbook_add_format(wb_);
        if (key.back != kWhite)
            xl->format_set_bg_color(f, lxw_color_t(key.back & 0xFFFFFF));
        const QRgb fore = key.deleted ? kDeletedFore : key.fore;
        if (fore != kBlack)
            xl->format_set_font_color(f, lxw_color_t(fore & 0xFFFFFF));
        if (font.bold)
            xl->format_set_bold(f);
        if (font.italic)
            xl->format_set_italic(f);
        if (key.deleted || font.strikeOut)
            xl->format_set_font_strikeout(f);
        xl->format_set_align(f, key.hAlign == ss::HAlignRight    ? LXW_ALIGN_RIGHT
                            : key.hAlign == ss::HAlignCenter ? LXW_ALIGN_CENTER
                                                             : LXW_ALIGN_LEFT);
        xl->format_set_align(f, key.vAlign == ss::VAlignTop      ? LXW_ALIGN_VERTICAL_TOP
                            : key.vAlign == ss::VAlignBottom ? LXW_ALIGN_VERTICAL_BOTTOM
                                                             : LXW_ALIGN_VERTICAL_CENTER);
        const std::string numberFormat = key.textNumber ? textNumberFormat(key.textNumber) : numberFormatOf(type);
        if (!numberFormat.empty())
            xl->format_set_num_format(f, numberFormat.c_str());
        if (type.wrapsText())
            xl->format_set_text_wrap(f);
        xl->format_set_border(f, LXW_BORDER_THIN);
        xl->format_set_border_color(f, 0xC0C0C0);
        formats_.emplace(key, f);
        return f;
    }

private:
    const XlsxLibrary* xl;
    lxw_workbook* wb_;
    const GridModel& model_;
    std::unordered_map<LookKey, lxw_format*, LookKeyHash> formats_;
};

// UTF-8 of a text into a buffer kept between cells, so that writing a string allocates nothing.
const char* utf8(std::string& out, QStringView s)
{
    out.clear();
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t c = s[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode()))
            c = QChar::surrogateToUcs4(char16_t(c), s[++i].unicode());
        else if (QChar::isSurrogate(c))
            c = 0xFFFD;
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out.c_str();
}

} // namespace

bool Spread::ExportToExcel(const QString& file, const QString& sheet, const QString& logFile)
{
    commitEditors();
    const XlsxLibrary* xl = xlsxLibrary();
    if (!xl) return false;
    const QByteArray path = QFile::encodeName(file);
    lxw_workbook* wb = xl->workbook_new(path.constData());
    if (!wb)
        return false;
    const QByteArray sheetName = sheet.toUtf8();
    lxw_worksheet* ws = xl->workbook_add_worksheet(wb, sheetName.isEmpty() ? nullptr : sheetName.constData());
    if (!ws) {
        xl->workbook_close(wb);
        return false;
    }
    const GridModel& m = *model_;
    Formats formats(xl, wb, m);
    const int cols = MaxCols();

    // Only the columns the grid shows go into the sheet, side by side: a hidden column holds codes
    // and keys the screen works with, not what the user reads.
    std::vector<int> sheetCol(std::size_t(cols) + 1, -1);
    int shown = 0;
    for (int c = 1; c <= cols; ++c) {
        if (m.column(c).hidden)
            continue;
        sheetCol[std::size_t(c)] = shown;
        // a column unit is eight pixels, an Excel character about seven
        xl->worksheet_set_column_opt(ws, lxw_col_t(shown), lxw_col_t(shown), m.column(c).width * 8.0 / 7.0, nullptr,
                                     nullptr);
        ++shown;
    }
    // What a cell puts into the sheet: a number cell the number it shows (the text it shows when
    // its text is no number), a text cell holding a number that number at the text's decimals,
    // any other text as it is stored; the cell's look with the number's format.
    struct SheetValue {
        LookKey key;
        std::optional<double> number;
        const QString* text = nullptr;
        QString shown; // a number cell's text that is no number
    };
    const auto valueOf = [&m](const controls::GridRow& gr, int c, int r, bool deleted) {
        SheetValue v{lookOf(m, c, r, deleted), std::nullopt, &GridModel::text(gr, c), {}};
        const controls::CellTypeSettings& type = m.typeSettings(v.key.type);
        if (type.type == ss::CellTypeCheckBox)
            v.number = *v.text == QLatin1String("1") ? 1 : 0;
        else if (v.text->isEmpty())
            ;
        else if (type.isNumber()) {
            v.number = shownNumber(*v.text, type);
            if (!v.number)
                v.shown = controls::cellfmt::display(*v.text, type);
        } else if (holdsText(type.type)) {
            if (const std::optional<TextNumber> n = textNumber(*v.text)) {
                v.number = n->value;
                v.key.textNumber = textNumberKey(*n);
            }
        }
        return v;
    };
    // the format last used in each column, the common case being a column of one look
    std::vector<std::pair<LookKey, lxw_format*>> lastOfColumn(std::size_t(cols) + 1, {LookKey{}, nullptr});
    std::string text;
    for (int r = 1; r <= MaxRows(); ++r) {
        const controls::GridRow& gr = m.row(r);
        if (gr.height >= 0 || gr.hidden) {
            lxw_row_col_options options{};
            options.hidden = gr.hidden ? 1 : 0;
            xl->worksheet_set_row_opt(ws, lxw_row_t(r - 1), controls::rowUnitsToPixels(RowHeight(r)) * 0.75, nullptr,
                                  &options);
        }
        const bool deleted = GridModel::text(gr, 0) == QLatin1String("D");
        const auto row = lxw_row_t(r - 1);
        for (int c = 1; c <= cols; ++c) {
            if (sheetCol[std::size_t(c)] < 0)
                continue;
            const SheetValue v = valueOf(gr, c, r, deleted);
            auto& [lastKey, lastFormat] = lastOfColumn[std::size_t(c)];
            if (!lastFormat || !(lastKey == v.key)) {
                lastKey = v.key;
                lastFormat = formats.get(v.key);
            }
            const auto col = lxw_col_t(sheetCol[std::size_t(c)]);
            if (v.number)
                xl->worksheet_write_number(ws, row, col, *v.number, lastFormat);
            else if (!v.shown.isEmpty())
                xl->worksheet_write_string(ws, row, col, utf8(text, v.shown), lastFormat);
            else if (!v.text->isEmpty())
                xl->worksheet_write_string(ws, row, col, utf8(text, *v.text), lastFormat);
            else if (v.key.back != kWhite)
                xl->worksheet_write_blank(ws, row, col, lastFormat);
        }
    }
    for (const controls::CellSpan& s : m.dataSpans()) {
        if (s.col < 1 || (s.cols == 1 && s.rows == 1))
            continue;
        // the span over the columns of it that the sheet holds
        int first = -1, last = -1;
        for (int c = s.col; c < s.col + s.cols && c <= cols; ++c)
            if (const int sc = sheetCol[std::size_t(c)]; sc >= 0) {
                if (first < 0)
                    first = sc;
                last = sc;
            }
        if (first < 0)
            continue;
        const controls::GridRow& gr = m.row(s.row);
        const SheetValue v = valueOf(gr, s.col, s.row, GridModel::text(gr, 0) == QLatin1String("D"));
        lxw_format* format = formats.get(v.key);
        const auto row = lxw_row_t(s.row - 1);
        // the merged cell holds the anchor's value: its number (written over the range's first
        // cell, which the merge leaves a text), else its text as it is shown
        const QString shownText = v.number ? QString() : m.displayText(s.col, s.row);
        if (first != last || s.rows != 1)
            xl->worksheet_merge_range(ws, row, lxw_col_t(first), lxw_row_t(s.row + s.rows - 2), lxw_col_t(last),
                                      utf8(text, shownText), format);
        if (v.number)
            xl->worksheet_write_number(ws, row, lxw_col_t(first), *v.number, format);
        else if (first == last && s.rows == 1)
            xl->worksheet_write_string(ws, row, lxw_col_t(first), utf8(text, shownText), format);
    }
    const bool ok = controls::fnWorkbookClose(*xl, wb, file) == LXW_NO_ERROR;
    if (!logFile.isEmpty()) {
        QFile log(logFile);
        if (log.open(QIODevice::Append | QIODevice::Text))
            QTextStream(&log) << (ok ? "exported " : "failed ") << MaxRows() << " rows to " << file << '\n';
    }
    return ok;
}

// The grid written into a workbook.
#include <map>
#include <tuple>

#include <QFile>
#include <QTextStream>

#include <xlsxwriter.h>

#include "controls/grid_format.h"
#include "controls/spread.h"
#include "controls/spread_delegate.h"

using controls::Attr;
using controls::GridModel;

namespace {

// Cell formats of the workbook, one per distinct look.
class Formats {
public:
    explicit Formats(lxw_workbook* wb) : wb_(wb) {}

    // Returns the workbook format for a look, making it on first use and sharing it afterwards, so
    // a large grid of like cells adds only a few formats. The key must hold whatever the code
    // below reads from the look; a property set here but left out of the key would leak from one
    // cell to another.
    lxw_format* get(const controls::CellLook& look, const QString& numberFormat)
    {
        const auto key = std::make_tuple(look.back.rgb(), look.fore.rgb(), look.font.bold(), look.font.italic(),
                                         look.hAlign, look.vAlign, numberFormat,
                                         bool(look.type->editMultiLine || look.type->textWordWrap));
        auto it = formats_.find(key);
        if (it != formats_.end())
            return it->second;
        lxw_format* f = workbook_add_format(wb_);
        // White and black count as the defaults and are left unset; the mask drops the alpha byte,
        // which the library's colours do not have.
        if (look.back != QColor(Qt::white))
            format_set_bg_color(f, lxw_color_t(look.back.rgb() & 0xFFFFFF));
        if (look.fore != QColor(Qt::black))
            format_set_font_color(f, lxw_color_t(look.fore.rgb() & 0xFFFFFF));
        if (look.font.bold())
            format_set_bold(f);
        if (look.font.italic())
            format_set_italic(f);
        format_set_align(f, look.hAlign == ss::HAlignRight    ? LXW_ALIGN_RIGHT
                            : look.hAlign == ss::HAlignCenter ? LXW_ALIGN_CENTER
                                                              : LXW_ALIGN_LEFT);
        format_set_align(f, look.vAlign == ss::VAlignTop      ? LXW_ALIGN_VERTICAL_TOP
                            : look.vAlign == ss::VAlignBottom ? LXW_ALIGN_VERTICAL_BOTTOM
                                                              : LXW_ALIGN_VERTICAL_CENTER);
        if (!numberFormat.isEmpty())
            format_set_num_format(f, numberFormat.toUtf8().constData());
        if (look.type->editMultiLine || look.type->textWordWrap)
            format_set_text_wrap(f);
        format_set_border(f, LXW_BORDER_THIN);
        format_set_border_color(f, 0xC0C0C0);
        formats_.emplace(key, f);
        return f;
    }

private:
    lxw_workbook* wb_;
    // The formats belong to the workbook, which frees them in workbook_close, so these pointers
    // must not be used after it.
    std::map<std::tuple<QRgb, QRgb, bool, bool, int, int, QString, bool>, lxw_format*> formats_;
};

// Builds the number format from the cell type: two decimals with separator give "#,##0.00", a
// percent without decimals or separator "0%". A type that is no number gives an empty string,
// which Formats::get takes as no number format.
QString numberFormatOf(const controls::CellTypeSettings& settings)
{
    if (!settings.isNumber())
        return {};
    const int decimals = settings.type == ss::CellTypeInteger ? 0 : settings.decimals;
    QString f = settings.separator ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0)
        f += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    if (settings.type == ss::CellTypePercent)
        f += QLatin1Char('%');
    return f;
}

} // namespace

// Writes columns, then rows with their cells, then the merged spans, and closes the workbook. The
// grid counts from 1 and the library from 0, hence the "- 1" on each index.
bool Spread::ExportToExcel(const QString& file, const QString& sheet, const QString& logFile)
{
    // Comes before any cell is read, so that an edit still open can reach the file.
    commitEditors();
    const QByteArray path = QFile::encodeName(file);
    lxw_workbook* wb = workbook_new(path.constData());
    if (!wb)
        return false;
    const QByteArray sheetName = sheet.toUtf8();
    // With a null name the library picks its own default sheet name.
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheetName.isEmpty() ? nullptr : sheetName.constData());
    if (!ws) {
        // Closing is also what frees the workbook, so this early return needs it too.
        workbook_close(wb);
        return false;
    }
    Formats formats(wb);
    const QFont base = font();

    for (int c = 1; c <= MaxCols(); ++c) {
        lxw_row_col_options options{};
        options.hidden = model_->column(c).hidden ? 1 : 0;
        // a column unit is eight pixels, an Excel character about seven
        worksheet_set_column_opt(ws, lxw_col_t(c - 1), lxw_col_t(c - 1), model_->column(c).width * 8.0 / 7.0, nullptr,
                                 &options);
    }
    for (int r = 1; r <= MaxRows(); ++r) {
        const controls::GridRow& gr = model_->row(r);
        // A visible row with a negative height has none of its own and keeps the sheet's default.
        if (gr.height >= 0 || gr.hidden) {
            lxw_row_col_options options{};
            options.hidden = gr.hidden ? 1 : 0;
            // Row heights are in points, 0.75 to a pixel at 96 dpi: 20 pixels become 15 points.
            worksheet_set_row_opt(ws, lxw_row_t(r - 1), controls::rowUnitsToPixels(RowHeight(r)) * 0.75, nullptr,
                                  &options);
        }
        for (int c = 1; c <= MaxCols(); ++c) {
            const controls::CellLook look = controls::cellLook(*model_, c, r, base);
            const QString& stored = GridModel::text(gr, c);
            const QString numberFormat = numberFormatOf(*look.type);
            lxw_format* f = formats.get(look, numberFormat);
            const auto row = lxw_row_t(r - 1);
            const auto col = lxw_col_t(c - 1);
            bool ok = false;
            const double number = stored.toDouble(&ok);
            // The order matters. A number cell whose text does not parse, an empty one included,
            // falls through to be written as text or as a coloured blank. A check box is 1 only
            // for "1" and otherwise 0, even when empty. An empty white cell is not written at all,
            // so it gets no border either.
            if (look.type->isNumber() && ok)
                worksheet_write_number(ws, row, col, number, f);
            else if (look.type->type == ss::CellTypeCheckBox)
                worksheet_write_number(ws, row, col, stored == QLatin1String("1") ? 1 : 0, f);
            else if (!stored.isEmpty())
                worksheet_write_string(ws, row, col, controls::cellfmt::display(stored, *look.type).toUtf8().constData(), f);
            else if (look.back != QColor(Qt::white))
                worksheet_write_blank(ws, row, col, f);
        }
    }
    // Runs after the cells because merging writes the range anew: the text goes into its first
    // cell and blanks into the rest. The merged cell holds display text even for a number, so its
    // format carries no number format.
    for (const controls::CellSpan& s : model_->dataSpans()) {
        // Spans starting left of the first data column have no place in the sheet, and the library
        // refuses to merge a single cell.
        if (s.col < 1 || (s.cols == 1 && s.rows == 1))
            continue;
        const controls::CellLook look = controls::cellLook(*model_, s.col, s.row, base);
        const QString text = model_->displayText(s.col, s.row);
        // The last index is inclusive: a span from row 2 over 3 rows covers 0-based rows 1 to 3,
        // and 2 + 3 - 2 = 3.
        worksheet_merge_range(ws, lxw_row_t(s.row - 1), lxw_col_t(s.col - 1), lxw_row_t(s.row + s.rows - 2),
                              lxw_col_t(s.col + s.cols - 2), text.toUtf8().constData(),
                              formats.get(look, QString()));
    }
    // The library writes the file only here, so a path that cannot be written shows up in this
    // result.
    const bool ok = workbook_close(wb) == LXW_NO_ERROR;
    if (!logFile.isEmpty()) {
        QFile log(logFile);
        // A log that cannot be opened is passed over and does not change the result.
        if (log.open(QIODevice::Append | QIODevice::Text))
            QTextStream(&log) << (ok ? "exported " : "failed ") << MaxRows() << " rows to " << file << '\n';
    }
    return ok;
}

#pragma once
// The workbook writer (libxlsxwriter), opened the first time a workbook is written rather than with
// the program (it brings a zip and a crypto library that no start needs); the build needs its
// headers only. One table of its functions for every workbook the program writes: the grid's
// export and the statements' own workbooks.
#include <QString>
#include <xlsxwriter.h>

namespace controls {

struct XlsxLibrary {
#define KNT_XLSX_FUNCTIONS(X)                                                                                     \
    X(format_set_align) X(format_set_bg_color) X(format_set_bold) X(format_set_border)                           \
    X(format_set_border_color) X(format_set_font_color) X(format_set_font_strikeout) X(format_set_italic)       \
    X(format_set_num_format) X(format_set_text_wrap) X(workbook_add_format) X(workbook_add_worksheet)           \
    X(workbook_close) X(workbook_new) X(worksheet_merge_range) X(worksheet_set_column_opt)                      \
    X(worksheet_set_row_opt) X(worksheet_write_blank) X(worksheet_write_number) X(worksheet_write_string)
#define KNT_XLSX_MEMBER(name) decltype(&::name) name = nullptr;
    KNT_XLSX_FUNCTIONS(KNT_XLSX_MEMBER)
#undef KNT_XLSX_MEMBER
};

// The table, or null when the library or one of its functions cannot be had (said once, with why).
const XlsxLibrary* xlsxLibrary();

// Closes (writes) the workbook that the table's workbook_new opened at `path`, then spells its
// numbers as the values they are rather than in the writer's 16 digits (xlsx_numbers.h); the
// writer's result. Every workbook the program writes is closed through this.
lxw_error fnWorkbookClose(const XlsxLibrary& xl, lxw_workbook* wb, const QString& path);

} // namespace controls

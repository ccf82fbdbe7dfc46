#pragma once
// Export of a navigator grid to a workbook: its column-header rows, its rows and the rows of its
// totals grid (the first shown column of the totals one cell spanning them), written as a real
// .xlsx file by the grid's own writer after the user has chosen the file: the shown columns only,
// numbers as numbers at their column's format (the totals' too), texts as texts. The workbook is written to a
// temporary file in the chosen folder and only then takes the chosen name, so a failed export
// never leaves a half-written file there (nor removes the file it was to replace). Every outcome
// is told in a box of fnProgressBox.
#include <QString>

#include "gridtools/navigator/nav_info.h"

// The folder offered by the next save dialog, with its trailing separator: empty at start, then
// the user's documents folder, then the folder of the file chosen last (for the program's run).
inline QString gsExcelDir;

void fnSSExportExcel(GridNavInfo& nav, const QString& title, bool withHeaders);

// `text` with every "\", "/", ":", "<", ">" and "|" replaced by `replacement`.
QString fnFileNameClean(const QString& text, const QString& replacement);

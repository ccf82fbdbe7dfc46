#pragma once
// The numbers of a written workbook spelled as the shortest decimal that reads back as the same
// double. The workbook writer spells every number in 16 significant digits, so the 89.9 of a cell
// that shows 89.90 stands in the file as 89.90000000000001: the same double to a spreadsheet, but
// float noise to whoever reads the file's text, and no longer the value the cell shows.
#include <QByteArray>
#include <QString>

namespace controls {

// A worksheet part with the value of every number cell respelled; every other byte as it was.
QByteArray fnSheetShortNumbers(const QByteArray& xml);

// The workbook file at `path` with its worksheet parts respelled, its other parts copied as they
// were (compressed as they are). False, the file left as it was, when it is no workbook of the
// kind the writer makes (a zip of one disk, without zip64 records) or a part does not read back.
bool fnWorkbookShortNumbers(const QString& path);

} // namespace controls

#pragma once
// The report file (<report id>.RPT): a readable text format, described in docs/reports.md.
#include "report/report_definition.h"

namespace report {

inline constexpr int kFormatVersion = 2;

// Reads a report file's text and checks it whole; throws ReportError "line N: ...".
ReportDefinition parseReport(const QString& text);

// The text of `definition` in the file format; parseReport gives the same definition back.
QString formatReport(const ReportDefinition& definition);

// Reads and parses a file (UTF-8); throws ReportError "<file name>: line N: ..." or a read error.
ReportDefinition loadReportFile(const QString& path);

} // namespace report

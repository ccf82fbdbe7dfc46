#pragma once
// The report file (<report id>.RPT): a readable text format, described in docs/reports.md.
#include <functional>
#include <optional>

#include "report/report_definition.h"

namespace report {

inline constexpr int kFormatVersion = 2;

// The text of a report file a variant names as its base, and the file's name ("<ID>.RPT").
struct ReportSource {
    QString fileName;
    QString text;
};
// Finds the file of a report id (in capitals); nullopt when there is none.
using ReportLoader = std::function<std::optional<ReportSource>(const QString& id)>;
// The report files of a folder, found whatever the case of their names.
ReportLoader folderLoader(const QString& folder);

// Reads a report file's text and checks it whole; throws ReportError "line N: ...". A variant
// ("base ID" as its second statement) is resolved through `loader`: the result is its base with
// the variant's statements in place of the base's. `id` is the report's own id (a base naming it
// makes a cycle); without a loader a variant is refused.
ReportDefinition parseReport(const QString& text, const ReportLoader& loader = {}, const QString& id = {});

// The id a variant names in its "base ID" line (in capitals), empty for a whole report; reads no
// further than that line.
QString reportBaseId(const QString& text);

// The text of `definition` in the file format; parseReport gives the same definition back.
QString formatReport(const ReportDefinition& definition);

// Reads and parses a file (UTF-8), a variant resolved through the other files of its folder: the
// one way every caller opens a report file (Report::open reads through it). Throws ReportError
// "<file name>: line N: ..." or a read error.
ReportDefinition loadReportFile(const QString& path);

} // namespace report

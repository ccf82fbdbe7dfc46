#pragma once
// Report files: the local report folder, the fetch from the report web location, and the
// report-use log.
#include <QString>

// The folder report files are fetched into and opened from: the application folder (REG_APPLOC)
// followed by "/SORPT_VIET/".
QString fnReportFolder();

// The web folder the report files are fetched from: REG_HTTPLOC, "/" unless it ends with one,
// and "SORPT_VIET".
QString fnReportWebFolder();

// How long a fetch may wait for the web location, in milliseconds (setting report/timeout_ms).
int fnReportFetchTimeout();

// A report id as the fetch, the open and the use log take it: trimmed and in capitals, without the
// extension ".RPT" that some callers write (in any case: ".rpt").
QString fnReportId(const QString& reportId);

// The local copy of report `reportId` in `folder`: "<ID>.RPT", else the file there whose name
// differs from that only in case (a copy stored "Kntq0111.rpt"); "<ID>.RPT" when there is none.
QString fnReportFile(const QString& folder, const QString& reportId);

// Fetches "<ID>.RPT" from the web folder into the local folder, and the bases a variant names in
// turn, showing nothing: a failure removes every local copy of that id (whatever the case of its
// name) and gives the reason in `error`.
bool fnReport_Fetch(const QString& reportId, QString* error);

// Copies the report file `fileName` (id and extension) from the web folder into the local folder.
// A failed fetch shows the download error and removes the local copy, so that an old report is
// never opened in place of the current one. True when the file arrived.
bool sbReport_Download(const QString& fileName);

// Fetches the report file of `reportId` (any case; a variant with its bases, in turn) and, unless
// the user is the superuser, writes one row to MK_PRT_USE for this opening, the id in capitals
// (also when the fetch failed). True when the files arrived.
bool sbReport_UseLog(const QString& reportId);

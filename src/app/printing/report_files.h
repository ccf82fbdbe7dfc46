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

// Copies the report file `fileName` (id and extension) from the web folder into the local folder.
// A failed fetch shows the download error and removes the local copy, so that an old report is
// never opened in place of the current one. True when the file arrived.
bool sbReport_Download(const QString& fileName);

// Fetches the report file of `reportId` (and the bases of a variant, in turn) and, unless the user is the superuser, writes one row to
// MK_PRT_USE for this opening (also when the fetch failed). True when the file arrived.
bool sbReport_UseLog(const QString& reportId);

#pragma once
// The file downloader: copies one file from a web folder (http:, https: or file: URL, or a plain
// local path) into a local folder, waiting at most a time-out.
#include <QString>

// Copies `webFolder`/`fileName` to `localFolder`/`fileName`, replacing the old copy only once the
// whole file has arrived. False, with the reason in `error`, when it could not.
bool fnDownloadFile(const QString& webFolder, const QString& localFolder, const QString& fileName, int timeoutMs, QString* error);

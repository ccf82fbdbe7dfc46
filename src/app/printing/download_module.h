#pragma once
// What the downloader module offers the program: one function, looked up by its name. It stands
// beside the program's side that opens it; the module (modules/download/) includes it from here.
#include <QString>

// Copies `webFolder`/`fileName` to `localFolder`/`fileName` (see app/printing/report_download.h).
extern "C" __attribute__((visibility("default"))) bool kntDownloadFile(const QString& webFolder, const QString& localFolder,
                                                                       const QString& fileName, int timeoutMs, QString* error);
using KntDownloadFile = bool (*)(const QString&, const QString&, const QString&, int, QString*);
inline constexpr const char* kDownloadModuleFile = "libknt_download.so";
inline constexpr const char* kDownloadFunction = "kntDownloadFile";

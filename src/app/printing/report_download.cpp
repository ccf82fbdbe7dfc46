/*
 * Passes a download on to a module whose function is looked up by name at each call, and reports a
 * failed lookup through `error`, which must not be null.
 */
#include "app/printing/report_download.h"

#include "app/printing/download_module.h"
#include "platform/modules.h"

bool fnDownloadFile(const QString& webFolder, const QString& localFolder, const QString& fileName, int timeoutMs, QString* error)
{
    QString failure;
    auto download = reinterpret_cast<KntDownloadFile>(platform::moduleFunction(kDownloadModuleFile, kDownloadFunction, &failure));
    if (!download) {
        *error = QStringLiteral("the downloader: ") + failure;
        return false;
    }
    return download(webFolder, localFolder, fileName, timeoutMs, error);
}

#include "app/printing/report_download.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "modules/download/download_module.h"
#include "platform/shared_library.h"

namespace {

// The module beside the program, or in the build's folder of programs (the tests run elsewhere).
QString modulePath()
{
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kDownloadModuleFile));
    if (QFileInfo::exists(besideProgram)) return besideProgram;
    return QDir(QStringLiteral(KNT_MODULE_DIR)).filePath(QLatin1String(kDownloadModuleFile));
}

struct Downloader {
    KntDownloadFile download = nullptr;
    QString failure;
};

// Opened once and kept open for the rest of the program.
const Downloader& downloader()
{
    static const Downloader loaded = [] {
        Downloader d;
        const QString path = modulePath();
        platform::SharedLibrary library(QFile::encodeName(path).constData());
        if (!library.ok())
            d.failure = QStringLiteral("the downloader cannot be loaded: %1").arg(QString::fromStdString(library.error()));
        else {
            library.resolve(d.download, kDownloadFunction);
            if (!d.download) d.failure = QStringLiteral("the downloader %1 lacks %2").arg(path, QLatin1String(kDownloadFunction));
        }
        return d;
    }();
    return loaded;
}

} // namespace

bool fnDownloadFile(const QString& webFolder, const QString& localFolder, const QString& fileName, int timeoutMs, QString* error)
{
    const Downloader& d = downloader();
    if (!d.download) {
        *error = d.failure;
        return false;
    }
    return d.download(webFolder, localFolder, fileName, timeoutMs, error);
}

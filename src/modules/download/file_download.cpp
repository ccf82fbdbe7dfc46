// The downloader module: the one part of the program that needs the network library, built as a
// module of its own (app/printing/download_module.h) that the program opens at its first
// download, so that a start does not load the network library and what it brings.
#include "app/printing/download_module.h"

#include <QDir>
#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

namespace {

// The URL of a file in a web folder; a folder without a scheme is a local path.
QUrl fileUrl(const QString& webFolder, const QString& fileName)
{
    const QString text = webFolder + QLatin1Char('/') + fileName;
    const QUrl url(text);
    return url.scheme().isEmpty() ? QUrl::fromLocalFile(text) : url;
}

} // namespace

extern "C" bool kntDownloadFile(const QString& webFolder, const QString& localFolder, const QString& fileName, int timeoutMs,
                                QString* error)
{
    const QUrl url = fileUrl(webFolder, fileName);
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("file")) {
        *error = QStringLiteral("unsupported location %1").arg(url.toString());
        return false;
    }
    if (!QDir().mkpath(localFolder)) {
        *error = QStringLiteral("cannot create the folder %1").arg(localFolder);
        return false;
    }

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager.get(request);
    QTimer deadline;
    deadline.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&deadline, &QTimer::timeout, reply, [&] {
        timedOut = true;
        reply->abort();
    });
    deadline.start(timeoutMs);
    // Events are handled here rather than in a nested event loop, which returns at once while the
    // program is ending; abort() finishes the reply, so the wait always ends.
    while (!reply->isFinished()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    deadline.stop();

    const bool failed = reply->error() != QNetworkReply::NoError;
    if (timedOut || reply->error() == QNetworkReply::TimeoutError || reply->error() == QNetworkReply::OperationCanceledError)
        *error = QStringLiteral("%1 did not answer within %2 ms").arg(url.toString()).arg(timeoutMs);
    else if (failed)
        *error = QStringLiteral("%1: %2").arg(url.toString(), reply->errorString());
    const QByteArray content = failed ? QByteArray() : reply->readAll();
    if (failed) return false;

    QSaveFile file(QDir(localFolder).filePath(fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    return true;
}

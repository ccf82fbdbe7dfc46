#include "app/printing/report_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/globals.h"
#include "app/messages.h"
#include "app/registry_values.h"
#include "app/printing/report_download.h"
#include "app/shell/error_box.h"
#include "db/db_session.h"
#include "db/like_text.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "report/report_format.h"

namespace {

const QString kReportFolderName = QStringLiteral("SORPT_VIET");

const QString kReportExtension = QStringLiteral(".RPT");

// Every file of `folder` whose name is `fileName` but for case.
QStringList sameNameFiles(const QString& folder, const QString& fileName)
{
    QStringList found;
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden))
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0) found << dir.filePath(entry);
    return found;
}

} // namespace

QString fnReportId(const QString& reportId)
{
    QString id = reportId.trimmed().toUpper();
    if (id.endsWith(kReportExtension)) id.chop(kReportExtension.size());
    return id.trimmed();
}

QString fnReportFile(const QString& folder, const QString& reportId)
{
    const QString fileName = fnReportId(reportId) + kReportExtension;
    const QString exact = QDir(folder).filePath(fileName);
    if (QFileInfo::exists(exact)) return exact;
    const QStringList found = sameNameFiles(folder, fileName);
    return found.isEmpty() ? exact : found.front();
}

namespace {

bool fetchOne(const QString& id, QString* error)
{
    const QString fileName = id + kReportExtension;
    if (fnDownloadFile(fnReportWebFolder(), fnReportFolder(), fileName, fnReportFetchTimeout(), error)) return true;
    // The open finds a copy whatever the case of its name: none may stay behind in place of the
    // current report.
    for (const QString& path : sameNameFiles(fnReportFolder(), fileName)) QFile::remove(path);
    return false;
}

} // namespace

bool fnReport_Fetch(const QString& reportId, QString* error)
{
    // A variant is opened with its bases, resolved from the local folder: each is fetched after
    // the file that names it. A cycle stops the fetch; the open names it.
    QString id = fnReportId(reportId);
    QStringList seen;
    while (!id.isEmpty() && !seen.contains(id)) {
        if (!fetchOne(id, error)) return false;
        seen << id;
        QFile file(fnReportFile(fnReportFolder(), id));
        id = file.open(QIODevice::ReadOnly) ? fnReportId(report::reportBaseId(QString::fromUtf8(file.readAll()))) : QString();
    }
    return true;
}

QString fnReportFolder()
{
    return fnRegGetValue(REG_APPLOC_INDEX).trimmed() + QLatin1Char('/') + kReportFolderName + QLatin1Char('/');
}

QString fnReportWebFolder()
{
    const QString location = fnRegGetValue(REG_HTTPLOC_INDEX).trimmed();
    return location.endsWith(QLatin1Char('/')) ? location + kReportFolderName : location + QLatin1Char('/') + kReportFolderName;
}

int fnReportFetchTimeout()
{
    return platform::Settings::integer(QStringLiteral("report/timeout_ms"), 20000);
}

bool sbReport_Download(const QString& fileName)
{
    QString error;
    if (fnReport_Fetch(fileName, &error)) return true;
    qWarning("report fetch failed: %s", qUtf8Printable(error));
    // The report's run set the hourglass; no box stands under it, and the run ends here.
    sbMousePointer_Default();
    platform::Dialogs::current().msgBox(QStringLiteral("프로그램 다운로드중 에러가 발생하였습니다.\r\n프로그램 종료후 다시 시도해 주십시요."),
                                        platform::MB_EXCLAMATION, gsMsgTitle());
    return false;
}

bool sbReport_UseLog(const QString& reportId)
{
    const QString id = fnReportId(reportId);
    const bool fetched = sbReport_Download(id + kReportExtension);
    if (fnIsSuperUser(gsUserCode) || !gobjConnHolder) return fetched;
    db::DbSession session;
    session.SetConnection(gobjConnHolder->Connection());
    session.ExecuteSql(QStringLiteral("insert into MK_PRT_USE (PGM_ID, COM_NAME, INS_SCODE, INS_DATE)\n"
                                      "values (%1, %2, %3, GETDATE())")
                           .arg(db::quotedText(id), db::quotedText(fnGetComputerName()), db::quotedText(gsUserCode)));
    return fetched;
}

#include "app/printing/report_files.h"

#include <QDir>
#include <QFile>

#include "app/globals.h"
#include "app/messages.h"
#include "app/registry_values.h"
#include "app/printing/report_download.h"
#include "db/db_session.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "report/report_format.h"

namespace {

const QString kReportFolderName = QStringLiteral("SORPT_VIET");

QString quoted(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

// Fetches the bases a variant names, in turn, after the variant itself: the open resolves them
// from the local folder. A cycle stops the fetch; the open names it.
bool fetchBases(const QString& reportId)
{
    QStringList seen{reportId.toUpper()};
    QString id = reportId;
    while (true) {
        QFile file(QDir(fnReportFolder()).filePath(id + QStringLiteral(".RPT")));
        const QString base = file.open(QIODevice::ReadOnly) ? report::reportBaseId(QString::fromUtf8(file.readAll())) : QString();
        if (base.isEmpty() || seen.contains(base)) return true;
        if (!sbReport_Download(base + QStringLiteral(".RPT"))) return false;
        seen << base;
        id = base;
    }
}

} // namespace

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
    if (fnDownloadFile(fnReportWebFolder(), fnReportFolder(), fileName, fnReportFetchTimeout(), &error)) return true;
    qWarning("report fetch failed: %s", qUtf8Printable(error));
    QFile::remove(QDir(fnReportFolder()).filePath(fileName));
    platform::Dialogs::current().msgBox(QStringLiteral("프로그램 다운로드중 에러가 발생하였습니다.\r\n프로그램 종료후 다시 시도해 주십시요."),
                                        platform::MB_EXCLAMATION, gsMsgTitle());
    return false;
}

bool sbReport_UseLog(const QString& reportId)
{
    const bool fetched = sbReport_Download(reportId.trimmed() + QStringLiteral(".RPT")) && fetchBases(reportId.trimmed());
    if (fnIsSuperUser(gsUserCode) || !gobjConnHolder) return fetched;
    db::DbSession session;
    session.SetConnection(gobjConnHolder->Connection());
    session.ExecuteSql(QStringLiteral("insert into MK_PRT_USE (PGM_ID, COM_NAME, INS_SCODE, INS_DATE)\n"
                                      "values (%1, %2, %3, GETDATE())")
                           .arg(quoted(reportId.trimmed()), quoted(fnGetComputerName()), quoted(gsUserCode)));
    return fetched;
}

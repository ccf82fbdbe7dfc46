#include "app/shell/startup.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QScreen>
#include <QStandardPaths>
#include <memory>
#include <utility>

#include "app/config.h"
#include "app/shell/error_box.h"
#include "app/shell/form_title.h"
#include "app/shell/function_keys.h"
#include "app/shell/main_window.h"
#include "app/messages.h"
#include "app/registry_values.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "platform/dialogs.h"
#include "platform/settings.h"

namespace {

std::unique_ptr<QLockFile>& instanceLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

// One running program per user and database: a lock file in the runtime folder (a setting may
// move it), named by the user and the configured server and database, so that where the runtime
// folder is shared (no XDG_RUNTIME_DIR) another user, or the same user on another database, is not
// turned away. A lock left by a program that died is taken over.
QString instanceLockPathOf()
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) user = QDir::home().dirName();
    for (QChar& c : user)
        if (!c.isLetterOrNumber() && c != QLatin1Char('.') && c != QLatin1Char('_') && c != QLatin1Char('-')) c = QLatin1Char('_');
    const QByteArray database = (fnDatGetField(1) + QLatin1Char('\n') + fnDatGetField(4)).toUtf8();
    const QString tag = QString::fromLatin1(QCryptographicHash::hash(database, QCryptographicHash::Sha1).toHex().left(12));
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/knt-") + user
           + QLatin1Char('-') + tag + QStringLiteral(".lock");
}

bool acquireInstanceLock()
{
    const QString fallback = instanceLockPathOf();
    auto lock = std::make_unique<QLockFile>(platform::Settings::text(QStringLiteral("system/instanceLock"), fallback));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return false;
    instanceLock() = std::move(lock);
    return true;
}

void box(const char* text, int flags, const char* title)
{
    platform::Dialogs::current().msgBox(QString::fromUtf8(text), flags, QString::fromUtf8(title));
}

std::vector<db::AttachedDatabase> attachedDatabases()
{
    std::vector<db::AttachedDatabase> attached;
    for (const QString& name : platform::Settings::attachedDatabaseNames())
        attached.push_back({name.toStdString(),
                            db::ConnectionHolder::databasePath(platform::Settings::attachedDatabase(name)).toStdString()});
    return attached;
}

// Why the shared connection cannot be made, or "" when it was made. The password is never part of it.
QString connect(db::ConnectionHolder& holder)
{
    bool readable = false;
    holder.LoginId = fnDatGetField(2, &readable);
    if (!readable) return QStringLiteral("cannot read the configuration file ") + fnConfigPath();
    holder.Password = fnDatGetField(3);
    holder.Database = fnDatGetField(4);
    holder.Server = fnDatGetField(1);
    if (holder.Database.isEmpty()) return QStringLiteral("the configuration names no database");
    holder.Attached = attachedDatabases();
    if (!holder.Connect()) return holder.ErrorText();
    try {
        db::openSchema(*holder.Connection());
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace

QString fnInstanceLockPath() { return instanceLockPathOf(); }

bool sbGlobal_Init()
{
    auto holder = std::make_unique<db::ConnectionHolder>();
    const QString failure = connect(*holder);
    if (!failure.isEmpty()) {
        qWarning().noquote() << "knt: start-up failed:" << failure;
        box(kInitFailedText, platform::MB_EXCLAMATION, kStartTitle);
        return false;
    }
    gobjConnHolder = holder.release();
    gsUserCode = fnRegGetValue(REG_USERID_INDEX);
    gsUserName = fnRegGetValue(REG_USERNAME_INDEX);
    gsWorkGubn = fnRegGetValue(REG_WORK_GUBN_INDEX);
    sbMessages_Init(gsWorkGubn);
    return true;
}

bool sbStartUp(const QStringList& arguments)
{
    if (arguments.mid(1).join(QLatin1Char(' ')).trimmed().isEmpty() && !fnInIDE()) {
        box(kBareStartText, platform::MB_CRITICAL, kStartTitle);
        return false;
    }
    if (!acquireInstanceLock()) {
        box(kSecondInstanceText, platform::MB_INFORMATION, kSecondInstanceTitle);
        return false;
    }
    gfrmMain = new KNTMAIN;
    if (!sbGlobal_Init()) {
        sbShutDown();
        return false;
    }
    fnTrapped([] { sbFuncKey_Init(); });
    fnTrapped([] {
        const QString picture = fnRegGetValue(REG_APPLOC_INDEX) + QLatin1Char('/') + QLatin1String(kBackgroundFile);
        QPixmap pixmap;
        if (QFileInfo::exists(picture) && pixmap.load(picture)) gfrmMain->setBackgroundPicture(pixmap);
    });
    fnTrapped([] {
        gfrmMain->MDIForm_Load();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) gfrmMain->setGeometry(screen->availableGeometry());
        gfrmMain->showMaximized();
    });
    return true;
}

void sbShutDown()
{
    delete std::exchange(gfrmMain, nullptr);
    delete std::exchange(gobjConnHolder, nullptr);
    giOpenFormCount = 0;
    instanceLock().reset();
}

int Main(QApplication& app)
{
    if (!sbStartUp(app.arguments())) return 1;
    const int status = app.exec();
    sbShutDown();
    return status;
}

#include "app/shell/startup.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <memory>
#include <functional>
#include <future>
#include <thread>
#include <utility>

#include <pwd.h>
#include <unistd.h>

#include "app/config.h"
#include "app/shell/error_box.h"
#include "app/shell/form_title.h"
#include "app/shell/function_keys.h"
#include "app/shell/main_window.h"
#include "app/key_refusal.h"
#include "app/language.h"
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

// One running program per user and database: a lock file (a setting may move it), named by the
// user and by the database the configuration opens, so that another user, or the same user on
// another database, is not turned away. An embedded database is its file, whatever the
// configuration calls it: a bare name is looked up in the data folder, so two data folders give
// two files of one name, and a name, a relative path and a path through a link can all reach the
// same file. A server database is the server and the database on it. A lock left by a program that
// died is taken over.
QString instanceDatabaseKey()
{
    const QString server = fnDatGetField(1).trimmed(), database = fnDatGetField(4).trimmed();
    if (db::ConnectionHolder::isServerDatabase(server, database))
        return QStringLiteral("server\n") + server + QLatin1Char('\n') + database;
    const QString path = db::ConnectionHolder::databasePath(database);
    if (path == QLatin1String(":memory:")) return QStringLiteral("memory\n") + database;
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath(); // empty while the file does not exist
    return QStringLiteral("file\n") + (canonical.isEmpty() ? QDir::cleanPath(file.absoluteFilePath()) : canonical);
}

// The folder of the locks: one that every start of this OS user on this machine finds, whatever
// its session gave it. The runtime folder is not: su, runuser and cron start without one, where Qt
// makes one of its own, and the demo names one per demo folder, so a start by hand beside the demo
// met no lock. The temporary folder's "knt-<uid>", kept the user's own; one another user made
// first is not used (its locks could be forged), the runtime folder serving instead.
QString instanceLockFolder()
{
    const uint uid = geteuid();
    const QString folder = QDir::tempPath() + QStringLiteral("/knt-") + QString::number(uid);
    QDir().mkpath(folder);
    const QFileInfo info(folder);
    if (info.isDir() && !info.isSymLink() && info.ownerId() == uid) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return folder;
    }
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString instanceLockPathOf()
{
    // The account's own name, not $USER, which su and runuser may leave as the caller's.
    const passwd* account = getpwuid(geteuid());
    QString user = account ? QString::fromLocal8Bit(account->pw_name) : qEnvironmentVariable("USER");
    if (user.isEmpty()) user = QDir::home().dirName();
    for (QChar& c : user)
        if (!c.isLetterOrNumber() && c != QLatin1Char('.') && c != QLatin1Char('_') && c != QLatin1Char('-')) c = QLatin1Char('_');
    const QByteArray database = instanceDatabaseKey().toUtf8();
    const QString tag = QString::fromLatin1(QCryptographicHash::hash(database, QCryptographicHash::Sha1).toHex().left(12));
    return instanceLockFolder() + QStringLiteral("/knt-") + user + QLatin1Char('-') + tag + QStringLiteral(".lock");
}

// Taken; held by another program; or not made at all (its folder missing or not writable), where
// no other program need be running: that is a start that failed, not a second instance.
enum class InstanceLock { Taken, Held, NotMade };

InstanceLock acquireInstanceLock(QString* path)
{
    const QString fallback = instanceLockPathOf();
    *path = platform::Settings::text(QStringLiteral("system/instanceLock"), fallback);
    auto lock = std::make_unique<QLockFile>(*path);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return lock->error() == QLockFile::LockFailedError ? InstanceLock::Held : InstanceLock::NotMade;
    instanceLock() = std::move(lock);
    return InstanceLock::Taken;
}

void box(const QString& text, int flags, const char* title)
{
    platform::Dialogs::current().msgBox(text, flags, QString::fromUtf8(title));
}
void box(const char* text, int flags, const char* title) { box(QString::fromUtf8(text), flags, title); }

// The settings' attachments and, for an SQLite file, those kept beside it for it alone.
std::vector<db::AttachedDatabase> attachedDatabases(const QString& server, const QString& database)
{
    const QString file = db::ConnectionHolder::isServerDatabase(server, database)
        ? QString()
        : db::ConnectionHolder::databasePath(database.trimmed());
    std::vector<db::AttachedDatabase> attached;
    for (const auto& [name, path] : platform::Settings::attachmentsOf(file))
        attached.push_back({name.toStdString(), db::ConnectionHolder::databasePath(path).toStdString()});
    return attached;
}

} // namespace

// The shared connection from the configuration: the configuration read, then connected and
// brought up to the schema (SQLite reading the database's schema, or the server's answer).
class PendingConnection {
public:
    PendingConnection() : holder_(std::make_unique<db::ConnectionHolder>())
    {
        bool readable = false;
        holder_->LoginId = fnDatGetField(2, &readable);
        if (!readable) {
            failure_ = QStringLiteral("cannot read the configuration file ") + fnConfigPath();
            return;
        }
        holder_->Password = fnDatGetField(3);
        holder_->Database = fnDatGetField(4);
        holder_->Server = fnDatGetField(1);
        if (holder_->Database.isEmpty()) {
            failure_ = QStringLiteral("the configuration names no database");
            return;
        }
        holder_->Attached = attachedDatabases(holder_->Server, holder_->Database);
        holder_->InstallSupport = false; // openSchema adopts the database once it is found to be ours
    }
    // A start that failed before the configuration was read.
    explicit PendingConnection(QString failure) : failure_(std::move(failure)) {}

    void connect()
    {
        if (!failure_.isEmpty()) return;
        if (!holder_->Connect()) {
            failure_ = holder_->ErrorText(); // never the password
            return;
        }
        try {
            db::openSchema(*holder_->Connection());
        } catch (const std::exception& e) {
            failure_ = QString::fromUtf8(e.what());
        }
    }

    // The connected holder, or null with why() saying why it was not made.
    std::unique_ptr<db::ConnectionHolder> take()
    {
        if (!failure_.isEmpty()) return nullptr;
        return std::move(holder_);
    }
    const QString& why() const { return failure_; }

private:
    std::unique_ptr<db::ConnectionHolder> holder_;
    QString failure_;
};

namespace {

bool globalInit(PendingConnection& pending)
{
    std::unique_ptr<db::ConnectionHolder> holder = pending.take();
    if (!holder) {
        qWarning().noquote() << "knt: start-up failed:" << pending.why();
        // A database that failed for want of itself (its file, its server, the login) is named
        // under the box's words in the launcher's work language: the standard messages are not
        // read yet. Any other failure's words are the layer's own, kept to the log.
        QString text = QString::fromUtf8(kInitFailedText);
        const bool vietnamese = fnIsVietnamese(fnRegGetValue(REG_WORK_GUBN_INDEX));
        if (const QString cause = app::fnTroubleCauseText(db::serverTrouble(pending.why().toStdString()), vietnamese);
            !cause.isEmpty())
            text += QStringLiteral("\n\n") + cause;
        box(text, platform::MB_EXCLAMATION, kStartTitle);
        return false;
    }
    gobjConnHolder = holder.release();
    gsUserCode = fnRegGetValue(REG_USERID_INDEX);
    gsUserName = fnRegGetValue(REG_USERNAME_INDEX);
    gsWorkGubn = fnRegGetValue(REG_WORK_GUBN_INDEX);
    sbMessages_Init(gsWorkGubn);
    return true;
}

} // namespace

QString fnInstanceLockPath() { return instanceLockPathOf(); }

bool sbGlobal_Init()
{
    PendingConnection pending;
    pending.connect();
    return globalInit(pending);
}

namespace {

bool isBareStart(const QStringList& arguments)
{
    return arguments.mid(1).join(QLatin1Char(' ')).trimmed().isEmpty() && !fnInIDE();
}

} // namespace

StartupHead::StartupHead(const QStringList& arguments, std::function<void()> first)
{
    if (isBareStart(arguments)) return;
    // Qt takes the first thread that asks for its thread data as its main thread. The steps read
    // the settings (a QSettings is a QObject) and may come before the application object, which
    // would then be made on a thread Qt does not take for the main one: this thread asks first.
    QThread::currentThread();
    std::promise<void> decided;
    decided_ = decided.get_future();
    steps_ = std::thread([this, first = std::move(first), decided = std::move(decided)]() mutable {
        if (first) first();
        QString lockPath;
        switch (acquireInstanceLock(&lockPath)) {
        case InstanceLock::Held:
            secondInstance_ = true;
            decided.set_value();
            return;
        case InstanceLock::NotMade:
            connection_ = std::make_unique<PendingConnection>(QStringLiteral("cannot make the lock file ") + lockPath);
            decided.set_value();
            return;
        case InstanceLock::Taken:
            break;
        }
        connection_ = std::make_unique<PendingConnection>();
        decided.set_value();
        connection_->connect();
    });
}

StartupHead::~StartupHead() { dropConnection(); }

bool StartupHead::begun()
{
    if (decided_.valid()) decided_.wait();
    return connection_ != nullptr;
}

PendingConnection& StartupHead::connection()
{
    if (steps_.joinable()) steps_.join();
    return *connection_;
}

void StartupHead::dropConnection()
{
    if (steps_.joinable()) steps_.join();
    connection_.reset();
}

bool sbStartUp(const QStringList& arguments)
{
    StartupHead head(arguments);
    return sbStartUp(arguments, head);
}

bool sbStartUp(const QStringList& arguments, StartupHead& head)
{
    // The application object takes its own options off the command line, which the first steps
    // saw: they may have begun a start that is bare after all.
    const bool begun = head.begun();
    if (isBareStart(arguments) || (!begun && !head.secondInstance())) {
        head.dropConnection();
        sbShutDown();
        box(kBareStartText, platform::MB_CRITICAL, kStartTitle);
        return false;
    }
    if (!begun) {
        box(kSecondInstanceText, platform::MB_INFORMATION, kSecondInstanceTitle);
        return false;
    }
    gfrmMain = new KNTMAIN;
    if (!globalInit(head.connection())) {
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

int Main(QApplication& app, StartupHead& head)
{
    if (!sbStartUp(app.arguments(), head)) return 1;
    const int status = app.exec();
    sbShutDown();
    return status;
}

#include "scm/scm_connection.h"

#include <QFileInfo>
#include <QUrl>

#include "app/config.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/pg_link.h"
#include "platform/settings.h"

namespace scm {

namespace {

std::function<std::shared_ptr<db::Connection>(QString*)>& connector()
{
    static std::function<std::shared_ptr<db::Connection>(QString*)> c;
    return c;
}

} // namespace

QString fnScmLoginPath() { return fnSystemDir() + QStringLiteral("/HSCONF_SCM.DAT"); }

void fnScmLoginRead(QString* user, QString* password)
{
    bool ok = false;
    *user = fnConfigFileField(fnScmLoginPath(), 2, &ok);
    *password = ok ? fnConfigFileField(fnScmLoginPath(), 3) : QString();
    if (user->isEmpty()) *user = QLatin1String(kScmDefaultUser);
}

bool fnScmLoginWrite(const QString& user, const QString& password, QString* error)
{
    return fnConfigWriteAt(fnScmLoginPath(), {}, user, password, {}, error);
}

std::shared_ptr<db::Connection> fnScmConnect(QString* error)
{
    if (connector()) return connector()(error);
    bool ok = false;
    const QString server = fnDatGetField(1, &ok);
    const QString database = fnDatGetField(4);
    if (!ok) {
        if (error) *error = QStringLiteral("the configuration file cannot be read: ") + fnConfigPath();
        return nullptr;
    }
    db::ConnectionHolder holder;
    holder.Server = server;
    holder.Database = database;
    fnScmLoginRead(&holder.LoginId, &holder.Password);
    if (db::isServerUri(database.trimmed().toStdString())) {
        // A configuration naming its database by URI: the same server and database, the SCM login.
        QUrl url(database.trimmed());
        url.setUserName(holder.LoginId);
        url.setPassword({});
        holder.Database = url.toString();
    }
    for (const QString& n : platform::Settings::attachedDatabaseNames())
        holder.Attached.push_back({n.toStdString(), platform::Settings::attachedDatabase(n).toStdString()});
    if (!holder.Connect()) {
        if (error) *error = holder.ErrorText();
        return nullptr;
    }
    return holder.Connection();
}

void fnScmSetConnector(std::function<std::shared_ptr<db::Connection>(QString*)> c) { connector() = std::move(c); }

} // namespace scm

#include "scm/scm_connection.h"

#include <QFileInfo>
#include <QUrl>

#include "app/config.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/pg_link.h"
#include "db/sql/identifiers.h"
#include "platform/settings.h"

namespace scm {

namespace {

const char* const kScmLinkedSchema = "LINKSCM";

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

void fnScmGrantRole(db::Connection& c, const QString& role)
{
    if (!c.isServer()) return;
    const std::string r = db::sql::pgIdentifier(role.trimmed().toStdString());
    // The role's name as a literal for the catalogue, its quotes doubled.
    const std::string literal = "'" + QString(role.trimmed()).replace(QLatin1Char('\''), QStringLiteral("''")).toStdString() + "'";
    c.execNative("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = " + literal + ") THEN CREATE ROLE " + r
                 + " LOGIN; END IF; END $$");
    const std::string linkscm = db::sql::pgIdentifier(kScmLinkedSchema);
    c.execNative("GRANT USAGE ON SCHEMA public, " + linkscm + " TO " + r);
    c.execNative("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA " + linkscm + " TO " + r);
    c.execNative("GRANT SELECT ON ALL TABLES IN SCHEMA public TO " + r);
    std::string own;
    for (const char* table : {"MK_SCM_TRANSFER", "MK_SCM_TRANSFER_DOC", "MK_OUTBOX", "MK_OUTBOX_ROW"})
        own += std::string(own.empty() ? "" : ", ") + db::sql::pgIdentifier(table);
    c.execNative("GRANT INSERT, UPDATE, DELETE ON " + own + " TO " + r);
}

void fnScmSetConnector(std::function<std::shared_ptr<db::Connection>(QString*)> c) { connector() = std::move(c); }

} // namespace scm

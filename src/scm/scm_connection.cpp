/*
 * Opens two connections for the supply-chain code and grants the database role that one of them
 * logs on with. The SCM connection reuses the main configuration's server and database but
 * replaces the login with one from its own file; the direct connection takes address, port and
 * catalogue from the settings and its login from another file. Both openers return nullptr on
 * failure, log the detailed reason and hand the caller only a general message. Each can be
 * replaced by a connector function held in a process-wide static, which is asked before any
 * configuration is read.
 */
#include "scm/scm_connection.h"

#include <QDebug>
#include <QFileInfo>
#include <QUrl>

#include "app/config.h"
#include "app/language.h"
#include "data/sql_text.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/pg_link.h"
#include "db/sql/identifiers.h"
#include "platform/settings.h"

namespace scm {

namespace {

const char* const kScmLinkedSchema = "LINKSCM";
const TextPair kScmLoginRefused{"해솔비나 SCM 연결을 열 수 없습니다. 서버 설정과 SCM 로그인을 확인하십시오.",
                                "Không mở được kết nối SCM của Haesol Vina. Hãy kiểm tra cấu hình máy chủ và tài khoản SCM."};
const TextPair kScmDirectUnreachable{"해솔비나 SCM 데이터베이스에 연결할 수 없습니다. 해솔비나 데이터베이스 설정을 확인하십시오.",
                                     "Không kết nối được cơ sở dữ liệu SCM của Haesol Vina. Hãy kiểm tra cấu hình cơ sở dữ liệu Haesol Vina."};

// The static inside the function is built on first use, so a setter called early never meets an
// unconstructed object. An empty function means that nothing replaces the real way of opening.
std::function<std::shared_ptr<db::Connection>(QString*)>& connector()
{
    static std::function<std::shared_ptr<db::Connection>(QString*)> c;
    return c;
}

// What the clerk reads when a connection to the subsidiary will not open: the reason, in the
// driver's or the program's own words and never with the password, goes to the log.
QString fnUnreachable(const char* which, const QString& reason, const TextPair& text)
{
    qWarning().noquote() << "knt:" << which << "connection not opened:" << reason;
    return fnWorkText(text);
}

std::function<std::shared_ptr<db::Connection>(QString*)>& directConnector()
{
    static std::function<std::shared_ptr<db::Connection>(QString*)> c;
    return c;
}

} // namespace

QString fnScmLoginPath() { return fnSystemDir() + QStringLiteral("/HSCONF_SCM.DAT"); }

// Both pointers must be valid. The password is read only when the user field could be read, so an
// unreadable file gives the default user with an empty password.
void fnScmLoginRead(QString* user, QString* password)
{
    bool ok = false;
    *user = fnConfigFileField(fnScmLoginPath(), 2, &ok);
    *password = ok ? fnConfigFileField(fnScmLoginPath(), 3) : QString();
    if (user->isEmpty()) *user = QLatin1String(kScmDefaultUser);
}

bool fnScmLoginWrite(const QString& user, const QString& password, QString* error)
{
    // User and password go into the positions that fnScmLoginRead takes back as fields 2 and 3;
    // the places around them stay empty.
    return fnConfigWriteAt(fnScmLoginPath(), {}, user, password, {}, error);
}

std::shared_ptr<db::Connection> fnScmConnect(QString* error)
{
    if (connector()) return connector()(error);
    bool ok = false;
    const QString server = fnDatGetField(1, &ok);
    const QString database = fnDatGetField(4);
    if (!ok) {
        if (error) *error = fnUnreachable("SCM", QStringLiteral("the configuration file cannot be read: ") + fnConfigPath(), kScmLoginRefused);
        return nullptr;
    }
    db::ConnectionHolder holder;
    holder.Server = server;
    holder.Database = database;
    fnScmLoginRead(&holder.LoginId, &holder.Password);
    if (db::isServerUri(database.trimmed().toStdString())) {
        // A configuration naming its database by URI: the same server and database, the SCM login.
        QUrl url(database.trimmed());
        // The URI may carry a login of its own, so its user is overwritten and its password
        // removed. The SCM password travels separately in the holder and does not appear in the
        // URI text.
        url.setUserName(holder.LoginId);
        url.setPassword({});
        holder.Database = url.toString();
    }
    // A server database has no file, so the path stays empty there; otherwise it is the key under
    // which the settings' attachments are looked up.
    const QString file = db::ConnectionHolder::isServerDatabase(holder.Server, holder.Database)
        ? QString()
        : db::ConnectionHolder::databasePath(holder.Database.trimmed());
    for (const auto& [n, path] : platform::Settings::attachmentsOf(file))
        holder.Attached.push_back({n.toStdString(), path.toStdString()});
    if (!holder.Connect()) {
        if (error) *error = fnUnreachable("SCM", holder.ErrorText(), kScmLoginRefused);
        return nullptr;
    }
    return holder.Connection();
}

QString fnScmDirectLoginPath() { return fnSystemDir() + QStringLiteral("/HSCONF_SCMDB.DAT"); }

bool fnScmDirectLoginWrite(const QString& user, const QString& password, QString* error)
{
    return fnConfigWriteAt(fnScmDirectLoginPath(), {}, user, password, {}, error);
}

// Unlike fnScmLoginRead, this puts in no default user: a missing login file leaves the password
// empty and the failure shows when connecting.
ScmDirectSettings fnScmDirectSettings()
{
    ScmDirectSettings s;
    s.address = platform::Settings::text(QStringLiteral("scm/direct/address")).trimmed();
    s.port = platform::Settings::integer(QStringLiteral("scm/direct/port"), 5432);
    s.catalogue = platform::Settings::text(QStringLiteral("scm/direct/catalogue")).trimmed();
    s.timeoutSeconds = platform::Settings::integer(QStringLiteral("scm/direct/timeout"), 15);
    bool ok = false;
    s.user = fnConfigFileField(fnScmDirectLoginPath(), 2, &ok);
    if (ok) s.password = fnConfigFileField(fnScmDirectLoginPath(), 3);
    return s;
}

namespace {

// A value of a libpq connection string: quoted, its quotes and backslashes escaped.
std::string conninfoValue(const QString& value)
{
    QString v = value;
    // Backslashes must be doubled first; otherwise those added before quotes would be doubled too
    // and the quote would end the value early. For example, a'b\c becomes 'a\'b\\c'.
    v.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return "'" + v.toStdString() + "'";
}

} // namespace

std::shared_ptr<db::Connection> fnScmDirectConnect(const ScmDirectSettings& s, QString* error)
{
    std::string text;
    std::shared_ptr<db::Connection> c;
    // The address alone chooses the branch: empty means a SQLite file named by the catalogue,
    // anything else a PostgreSQL server.
    if (s.address.isEmpty()) {
        if (s.catalogue.isEmpty()) {
            if (error) *error = fnUnreachable("subsidiary's database", QStringLiteral("no database of the subsidiary is set (scm/direct/catalogue)"), kScmDirectUnreachable);
            return nullptr;
        }
        // The stand-in's file, read only; a missing file is not made.
        const QString path = db::ConnectionHolder::databasePath(s.catalogue);
        // A file URI needs an absolute path, and full encoding keeps a ? or # in a file name from
        // being read as the start of the query or fragment.
        const QString uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro");
        c = db::Connection::open(uri.toStdString(), &text, {}, {}, false);
    } else {
        // libpq waits without limit on a zero or negative connect_timeout, so such a setting falls
        // back to 15 seconds.
        const int timeout = s.timeoutSeconds > 0 ? s.timeoutSeconds : 15;
        // The password is passed apart from this string. The options apply to the whole session:
        // unqualified tables are looked for in linkscm first, and transactions start read only.
        const std::string conninfo = "host=" + conninfoValue(s.address) + " port=" + std::to_string(s.port > 0 ? s.port : 5432)
                                     + " dbname=" + conninfoValue(s.catalogue) + " user=" + conninfoValue(s.user)
                                     + " connect_timeout=" + std::to_string(timeout)
                                     + " options='-c search_path=linkscm,public -c default_transaction_read_only=on'";
        c = db::Connection::openServer(conninfo, s.password.toStdString(), &text);
    }
    if (!c) {
        QString reason = QString::fromStdString(text);
        // The driver's text may quote the password, so it is masked before logging. The emptiness
        // check matters: replacing an empty string would insert the mask around every character.
        if (!s.password.isEmpty()) reason.replace(s.password, QStringLiteral("****"));
        if (error) *error = fnUnreachable("subsidiary's database", reason, kScmDirectUnreachable);
        return nullptr;
    }
    return c;
}

std::shared_ptr<db::Connection> fnScmDirectConnect(QString* error)
{
    // Only this overload asks the replacement connector; a call with explicit settings goes
    // straight to the database.
    if (directConnector()) return directConnector()(error);
    return fnScmDirectConnect(fnScmDirectSettings(), error);
}

void fnScmGrantRole(db::Connection& c, const QString& role)
{
    // SQLite has no roles, so there is nothing to grant.
    if (!c.isServer()) return;
    const std::string r = db::sql::pgIdentifier(role.trimmed().toStdString());
    // The role's name as a literal for the catalogue, its quotes doubled.
    const std::string literal = fnSqlStr(role.trimmed()).toStdString();
    // PostgreSQL has no IF NOT EXISTS for CREATE ROLE, hence the catalogue check in a DO block. It
    // lets the function run again for an existing role, and repeated grants do no harm.
    c.execNative("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = " + literal + ") THEN CREATE ROLE " + r
                 + " LOGIN; END IF; END $$");
    const std::string linkscm = db::sql::pgIdentifier(kScmLinkedSchema);
    c.execNative("GRANT USAGE ON SCHEMA public, " + linkscm + " TO " + r);
    // ALL TABLES covers the tables that exist at this moment; after new ones are added, the grants
    // have to be run again.
    c.execNative("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA " + linkscm + " TO " + r);
    c.execNative("GRANT SELECT ON ALL TABLES IN SCHEMA public TO " + r);
    std::string own;
    // Builds a comma-separated list, with no comma before the first name. SELECT is left out of
    // the grant below because reading is granted above.
    for (const char* table : {"MK_SCM_TRANSFER", "MK_SCM_TRANSFER_DOC", "MK_OUTBOX", "MK_OUTBOX_ROW"})
        own += std::string(own.empty() ? "" : ", ") + db::sql::pgIdentifier(table);
    c.execNative("GRANT INSERT, UPDATE, DELETE ON " + own + " TO " + r);
}

void fnScmSetConnector(std::function<std::shared_ptr<db::Connection>(QString*)> c) { connector() = std::move(c); }
void fnScmSetDirectConnector(std::function<std::shared_ptr<db::Connection>(QString*)> c) { directConnector() = std::move(c); }

} // namespace scm

#pragma once
// The SCM connection: a second connection of a supply-chain screen to the mill's database, under
// the SCM login, on which every statement that reaches the subsidiary's tables and the four
// transfer procedures run. It reaches the server and database of configuration fields 1 and 4;
// on a server it logs on as the SCM login (a role with its rights on the schema linkscm), on
// SQLite it opens the same file with the settings' attachments (LINKSCM among them).
//
// The SCM login (user, by default "scm", and password) is kept like the database password:
// scrambled in HSCONF_SCM.DAT in the system directory (knt-admin config --scm-login), never
// shown, logged or put into a message; a refused logon's text is the server's, without it.
#include <QString>
#include <functional>
#include <memory>

namespace db {
class Connection;
}

namespace scm {

inline constexpr const char* kScmDefaultUser = "scm";

QString fnScmLoginPath();
// The SCM login; the default user and an empty password when none is written.
void fnScmLoginRead(QString* user, QString* password);
bool fnScmLoginWrite(const QString& user, const QString& password, QString* error);

// Opens the SCM connection; nullptr with the reason in `error` when it cannot.
std::shared_ptr<db::Connection> fnScmConnect(QString* error);

// On a server: the SCM login's role (made when missing, able to log on; its password is the
// administrator's to set) with the rights a run takes: the subsidiary's schema linkscm whole, the
// mill's tables to read, the transfer's log and the outbox to write. Throws db::DbError.
void fnScmGrantRole(db::Connection& c, const QString& role);

// The direct connection of the order mapping: the subsidiary's own database, read only, opened
// for one load and released after it. Five settings: address (scm/direct/address), port
// (scm/direct/port, default 5432), catalogue (scm/direct/catalogue), user and password (kept
// scrambled in HSCONF_SCMDB.DAT like the SCM login, never shown or logged), and the connect
// time-out in seconds (scm/direct/timeout, default 15). An empty address names the stand-in's
// SQLite file by the catalogue; else a PostgreSQL database on that server, the subsidiary's schema
// linkscm (where the stand-in keeps it) searched before public.
struct ScmDirectSettings {
    QString address;
    int port = 5432;
    QString catalogue;
    QString user;
    QString password;
    int timeoutSeconds = 15;
};
QString fnScmDirectLoginPath();
bool fnScmDirectLoginWrite(const QString& user, const QString& password, QString* error);
ScmDirectSettings fnScmDirectSettings();
// Opens the direct connection; nullptr with the reason (never the password) when it cannot.
std::shared_ptr<db::Connection> fnScmDirectConnect(const ScmDirectSettings& settings, QString* error);
std::shared_ptr<db::Connection> fnScmDirectConnect(QString* error);

// Tests: how the connection is opened instead (an empty function: the real way again).
void fnScmSetConnector(std::function<std::shared_ptr<db::Connection>(QString*)> connector);
void fnScmSetDirectConnector(std::function<std::shared_ptr<db::Connection>(QString*)> connector);

} // namespace scm

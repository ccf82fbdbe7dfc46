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

// Tests: how the connection is opened instead (an empty function: the real way again).
void fnScmSetConnector(std::function<std::shared_ptr<db::Connection>(QString*)> connector);

} // namespace scm

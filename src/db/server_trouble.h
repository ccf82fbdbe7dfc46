#pragma once
// A failure that is no fault of the work a clerk asked for: the link to the server lost, the
// server short of one of its resources (its disk, its memory and lock table, its connections), a
// connection the server did not make (the server not reached, the login refused, the database
// not on it), or
// an SQLite file that cannot be written (its disk full, opened for reading only, a disk that
// fails, a damaged file, one that does not open, the computer out of memory). The database layer
// words each in one text of its own (the server's or SQLite's words in brackets after it), known
// again here by that text, as a lock that could not be had reads "database is
// locked"; the program installs its refusal in the work language, which the screens' sessions
// (DbSession::ErrorText) and the standard error box show in the driver's place.
#include <functional>
#include <string>
#include <string_view>

#include <QString>

namespace db {

enum class ServerTrouble {
    None,
    // the server's
    Lost, DiskFull, Memory, Connections, Limits,
    // a connection the server did not make
    Unreachable, LoginRefused, NoDatabase,
    // an SQLite file's
    FileDiskFull, FileReadOnly, FileDiskTrouble, FileDamaged, FileCannotOpen, OutOfMemory,
    // another database the work reads (the partner's, attached by its file) is not at hand
    DatabaseAbsent,
};

// The text a lost link's failure begins with.
inline constexpr std::string_view kServerLost = "the connection to the server was lost";

// The text a statement's failure begins with when it reads another database (three- or four-part
// names) that the connection does not hold: its file missing or no database when the shell
// connected. The translator's own words follow in brackets.
inline constexpr std::string_view kDatabaseAbsent = "another database the statement reads is not at hand";

// The layer's text for a failure of the server's resources, by its SQLSTATE of class 53 (an
// empty text for any other state): the trouble's own words, then the server's.
std::string serverShortText(const char* sqlstate, const std::string& serverWords);

// The layer's text for a connection that failed, `words` being libpq's (the server's among them,
// when it answered): by the server's SQLSTATE, when it gave one (`sqlstate` null when not), the
// login refused (class 28), the database not on the server (3D000) or the server short of its
// connections or memory (class 53); a password asked for and not had (`passwordWanted`) is the
// login refused; no answer at all is the server not reached. The trouble's own words, then the
// first line of libpq's.
std::string serverConnectText(const char* sqlstate, bool passwordWanted, const std::string& words);

// The layer's text for a failure SQLite gave with its result code `code` (primary or extended):
// the trouble's own words, then SQLite's, for the codes above; SQLite's words as they stand for
// any other (a key met, "database is locked", a statement that does not read).
std::string sqliteFailureText(int code, const std::string& sqliteWords);

// Which trouble a failure's text tells (None for any other failure).
ServerTrouble serverTrouble(std::string_view message);

// The clerk's text of a trouble, in the work language; installed by the program with its
// messages, "" when none is installed (a tool's own run keeps the layer's text).
using TroubleRefusal = std::function<QString(ServerTrouble)>;
void setTroubleRefusal(TroubleRefusal refusal);
QString troubleRefusal(ServerTrouble trouble);

} // namespace db

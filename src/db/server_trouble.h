#pragma once
// A failure that is no fault of the work a clerk asked for: the link to the server lost, or the
// server short of one of its resources (its disk, its memory and lock table, its connections).
// The database layer words each in one text of its own (the server's words in brackets after
// it), known again here by that text, as a lock that could not be had reads "database is
// locked"; the program installs its refusal in the work language, which the screens' sessions
// (DbSession::ErrorText) and the standard error box show in the driver's place.
#include <functional>
#include <string>
#include <string_view>

#include <QString>

namespace db {

enum class ServerTrouble { None, Lost, DiskFull, Memory, Connections, Limits };

// The text a lost link's failure begins with.
inline constexpr std::string_view kServerLost = "the connection to the server was lost";

// The layer's text for a failure of the server's resources, by its SQLSTATE of class 53 (an
// empty text for any other state): the trouble's own words, then the server's.
std::string serverShortText(const char* sqlstate, const std::string& serverWords);

// Which trouble a failure's text tells (None for any other failure).
ServerTrouble serverTrouble(std::string_view message);

// The clerk's text of a trouble, in the work language; installed by the program with its
// messages, "" when none is installed (a tool's own run keeps the layer's text).
using TroubleRefusal = std::function<QString(ServerTrouble)>;
void setTroubleRefusal(TroubleRefusal refusal);
QString troubleRefusal(ServerTrouble trouble);

} // namespace db

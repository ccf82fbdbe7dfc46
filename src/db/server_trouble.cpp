/*
 * Three tables pair an error code with a trouble and a fixed wording, and they are read in both
 * directions. The text builders go from code to wording and append the driver's words in brackets;
 * serverTrouble later searches a message for that same wording and returns the trouble, so the
 * message string is the only thing carried between the two steps. The refusal callback is separate
 * state, shared by all threads under one mutex.
 */
#include "db/server_trouble.h"

#include <cstring>
#include <mutex>

#include <sqlite3.h>

namespace db {

namespace {

struct ShortOf {
    const char* state; // SQLSTATE, or a class ("53") for the rest of it
    ServerTrouble trouble;
    std::string_view words;
};

// The first row whose state is a prefix of the SQLSTATE wins, so the bare class must stay last:
// 53400 falls through to "53", while 53100 would too if that row came first.
constexpr ShortOf kShortages[] = {
    {"53100", ServerTrouble::DiskFull, "the server's disk is full"},
    {"53200", ServerTrouble::Memory, "the server is out of memory or of room in its lock table"},
    {"53300", ServerTrouble::Connections, "the server has no free connection"},
    {"53", ServerTrouble::Limits, "the work is beyond a limit the server is set to"},
};

struct RefusedBy {
    const char* state; // SQLSTATE, or its class
    ServerTrouble trouble;
    std::string_view words;
};

// The login row must stay first, because serverConnectText takes its words by index 0 when a
// password was wanted.
constexpr RefusedBy kRefusals[] = {
    {"28", ServerTrouble::LoginRefused, "the server refused the login"},
    {"3D000", ServerTrouble::NoDatabase, "the database is not on the server"},
};
constexpr std::string_view kUnreachable = "the server could not be reached";

struct FileTrouble {
    int code; // SQLite's primary result code
    ServerTrouble trouble;
    std::string_view words;
};

constexpr FileTrouble kFileTroubles[] = {
    {SQLITE_FULL, ServerTrouble::FileDiskFull, "the disk of the database file is full"},
    {SQLITE_READONLY, ServerTrouble::FileReadOnly, "the database file may be read but not written"},
    {SQLITE_IOERR, ServerTrouble::FileDiskTrouble, "the database file could not be read or written on its disk"},
    {SQLITE_CORRUPT, ServerTrouble::FileDamaged, "the database file is damaged"},
    {SQLITE_NOTADB, ServerTrouble::FileDamaged, "the database file is damaged"},
    {SQLITE_CANTOPEN, ServerTrouble::FileCannotOpen, "the database file could not be opened"},
    {SQLITE_NOMEM, ServerTrouble::OutOfMemory, "the computer is out of memory"},
};

std::mutex troubleLock;
// Call it only with troubleLock held: it hands out a reference to the shared callback itself.
TroubleRefusal& installedTrouble()
{
    static TroubleRefusal refusal;
    return refusal;
}

} // namespace

std::string serverShortText(const char* sqlstate, const std::string& serverWords)
{
    if (!sqlstate || std::strncmp(sqlstate, "53", 2) != 0) return {};
    for (const ShortOf& s : kShortages)
        if (std::strncmp(sqlstate, s.state, std::strlen(s.state)) == 0) return std::string(s.words) + " (" + serverWords + ")";
    return {};
}

// The checks run from the most specific answer to none. With no SQLSTATE and no password wanted,
// the text becomes kUnreachable with the first line of `words` in brackets.
std::string serverConnectText(const char* sqlstate, bool passwordWanted, const std::string& words)
{
    // libpq puts the host it tried before the server's words, and a hint on lines of its own
    std::string why = words.substr(0, words.find('\n'));
    while (!why.empty() && (why.back() == ' ' || why.back() == '\r')) why.pop_back();
    if (std::string shortOf = serverShortText(sqlstate, why); !shortOf.empty()) return shortOf;
    for (const RefusedBy& r : kRefusals)
        if (sqlstate && std::strncmp(sqlstate, r.state, std::strlen(r.state)) == 0) return std::string(r.words) + " (" + why + ")";
    if (passwordWanted) return std::string(kRefusals[0].words) + " (" + why + ")";
    if (sqlstate) return why; // the server answered with another refusal: its words
    return std::string(kUnreachable) + " (" + why + ")";
}

std::string sqliteFailureText(int code, const std::string& sqliteWords)
{
    // An extended result code keeps its primary code in the low byte: SQLITE_IOERR_READ is 266,
    // and 266 & 0xFF gives 10, SQLITE_IOERR.
    for (const FileTrouble& f : kFileTroubles)
        if ((code & 0xFF) == f.code) return std::string(f.words) + " (" + sqliteWords + ")";
    return sqliteWords;
}

ServerTrouble serverTrouble(std::string_view message)
{
    // anywhere in the text: a list of batches puts the failed batch's place before it
    if (message.find(kServerLost) != std::string_view::npos) return ServerTrouble::Lost;
    // The " (" is part of the match, so the wording alone, without the bracket the builders add,
    // is not recognised.
    for (const ShortOf& s : kShortages)
        if (message.find(std::string(s.words) + " (") != std::string_view::npos) return s.trouble;
    for (const RefusedBy& r : kRefusals)
        if (message.find(std::string(r.words) + " (") != std::string_view::npos) return r.trouble;
    if (message.find(std::string(kUnreachable) + " (") != std::string_view::npos) return ServerTrouble::Unreachable;
    if (message.find(std::string(kDatabaseAbsent) + " (") != std::string_view::npos) return ServerTrouble::DatabaseAbsent;
    for (const FileTrouble& f : kFileTroubles)
        if (message.find(std::string(f.words) + " (") != std::string_view::npos) return f.trouble;
    return ServerTrouble::None;
}

void setTroubleRefusal(TroubleRefusal refusal)
{
    const std::lock_guard<std::mutex> lock(troubleLock);
    installedTrouble() = std::move(refusal);
}

QString troubleRefusal(ServerTrouble trouble)
{
    // The callback is copied under the lock and called after it is released, so one that itself
    // calls setTroubleRefusal does not deadlock.
    TroubleRefusal refusal;
    {
        const std::lock_guard<std::mutex> lock(troubleLock);
        refusal = installedTrouble();
    }
    // Calling an empty std::function would throw, hence the test before the call.
    return refusal && trouble != ServerTrouble::None ? refusal(trouble) : QString();
}

} // namespace db

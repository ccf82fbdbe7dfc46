#pragma once
// A write that the database refused because a row with the same key is stored already: a
// table's primary key or one of its unique indexes (a box converted twice on one day, a document
// number taken twice, two workstations saving the same record). Recognised from the backend's
// own codes where it gives them, never from the wording alone: SQLite's extended result code
// (SQLITE_CONSTRAINT_UNIQUE or SQLITE_CONSTRAINT_PRIMARYKEY, its message naming the table and
// columns), PostgreSQL's SQLSTATE 23505 with the table and constraint fields of the error.
//
// The driver's text is not for the clerk: the program installs one wording (keyRefusal), which
// the screens' sessions (DbSession::ErrorText) and the standard error box show in its place; the
// driver's text goes to the program's log.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

namespace db {

struct KeyViolation {
    bool met = false;                 // the failure was a key violation at all
    std::string table;                // as the schema names it, in capitals; "" when not known
    std::vector<std::string> columns; // the key's columns in capitals, in the key's order; empty when not known
    std::string constraint;           // the key's or index's name in capitals, where the backend names it
    bool primaryKey = false;          // SQLite: the table's primary key (the server does not tell)

    bool known() const { return met; }
};

// The key violation of an SQLite failure: its extended result code and message; an unknown one
// for any other failure.
KeyViolation sqliteKeyViolation(int extendedCode, std::string_view message);

// The key violation of a PostgreSQL failure from the error's fields (SQLSTATE, table, constraint,
// detail; a missing field null); an unknown one unless the SQLSTATE is 23505 (unique_violation).
// The key's columns are read from the detail ("Key (a, b)=(…) already exists.").
KeyViolation serverKeyViolation(const char* sqlstate, const char* table, const char* constraint, const char* detail);

// The text the clerk is shown for a key violation, in the work language. Installed by the
// program with its messages; "" when none is installed (a tool's own run), which leaves the
// driver's text.
using KeyRefusal = std::function<QString(const KeyViolation&)>;
void setKeyRefusal(KeyRefusal refusal);
QString keyRefusal(const KeyViolation& violation);

// A lock another transaction held past the lock wait (10 s), or a deadlock, is said in one text
// on both backends: SQLite's own words for SQLITE_BUSY, which the server's link gives for the
// SQLSTATEs of a lock not had (pg_link.cpp). Like a key violation it is no text for the clerk: the
// program installs its wording (setBusyRefusal), "" leaving the driver's text (a tool's run).
inline constexpr std::string_view kBusyText = "database is locked";
bool isBusy(const std::exception& e);
void setBusyRefusal(QString refusal);

// The text of a failure for a message box: the installed refusal for a key violation, a lock not
// had or a trouble of the server (server_trouble.h; the driver's text then written to the program's
// log), else the failure's whole text.
QString failureText(const std::exception& e);

} // namespace db

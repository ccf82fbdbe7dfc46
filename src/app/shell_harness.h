#pragma once
// A running shell without a person or a display, for the tests of the shell and of every screen:
// an in-memory database (or one on the test cluster, see db/test_database.h) with the schema as the shared connection, a user, the standard messages
// of the work language, the function-key table and a loaded main window. The globals it set are
// cleared again when it goes.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "db/test_database.h"

namespace db {
class Connection;
class DbSession;
}

class ShellHarness {
public:
    // `sharedDatabase`: on SQLite a file instead of memory, which openWorkstation() reaches too.
    explicit ShellHarness(const QString& userCode = QStringLiteral("TESTER"), const QString& workGubn = {},
                          bool sharedDatabase = false);
    ~ShellHarness();
    ShellHarness(const ShellHarness&) = delete;
    ShellHarness& operator=(const ShellHarness&) = delete;

    // A session on the shared connection, for fixtures and for reading back.
    db::DbSession& session() { return *session_; }
    // Another connection to the same database, as another workstation has (a shared database, or
    // the test cluster's).
    // `attached`: SQLite files it reaches under their names (on the server, schemas of the database).
    std::shared_ptr<db::Connection> openWorkstation(const std::vector<db::AttachedDatabase>& attached = {});
    // Runs a statement in the screens' dialect; false (with the reason on the test log) on failure.
    bool exec(const QString& sql);
    // The same on a connection of its own, committed when it returns: another workstation's write
    // between a screen's read and its save.
    bool execElsewhere(const QString& sql);
    // Another workstation's change in the instant of a save: `statements` run on a connection of
    // its own in a transaction held open (outside the program's turn of writers, as psql or the
    // floor's system writes) while `save` runs on this thread. `Commits`: committed once the save
    // waits for its lock (on a server seen among the server's lock waits; on SQLite, whose save
    // waits for the write lock at its begin, after a short while, with the same outcome either way).
    // `OutwaitsTheSave`: held until the save has given up (its lock wait cut to 0.2 s meanwhile),
    // then rolled back. False (the reason on the test log) when the other side failed.
    enum class Held { Commits, OutwaitsTheSave };
    bool execElsewhereDuring(const QStringList& statements, const std::function<void()>& save, Held held = Held::Commits);
    // A TCFPMS row for the harness user: `rights` is save, delete, query, print ("1111").
    bool grant(const QString& screen, const QString& rights = QStringLiteral("1111"));

private:
    // Declared first so that it goes last: a server database is dropped once nothing uses it.
    std::unique_ptr<db::TestDatabase> database_;
    std::unique_ptr<db::DbSession> session_;
};

#pragma once
// The database a test works on. By default an SQLite database in memory; with
// KNT_TEST_BACKEND=postgres, a new database on the test cluster whose URI the file named by
// KNT_TEST_PG_FILE holds (scripts/pg-cluster writes it), dropped again when the test ends.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/connection.h"

class QLockFile;

namespace db {

// True when the tests of this run work on the PostgreSQL cluster.
bool testsOnServer();

class TestDatabase {
public:
    // What a new database holds: nothing, or the declared schema as applySchema makes it.
    enum class Contents { Empty, Schema };

    TestDatabase(); // creates the database; name() is empty when that failed (error() says why)
    // With `sharedFile` an SQLite database is a file in a temporary folder instead, so that
    // open() reaches the same database again, as another workstation does. With
    // Contents::Schema a server database is copied from a template that holds the schema (made
    // once per cluster); on SQLite applyTestSchema copies it in.
    explicit TestDatabase(bool sharedFile, Contents contents = Contents::Empty);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    // ":memory:" or the URI of the new server database.
    const std::string& name() const { return name_; }
    const std::string& error() const { return error_; }
    // A new connection to it (each call a new one on the server or the shared file; SQLite in
    // memory: a new empty database).
    // `attached`: SQLite files reached under their names (a server holds them as schemas).
    std::shared_ptr<Connection> open(std::string* error, const std::vector<AttachedDatabase>& attached = {}) const;

private:
    std::string name_;
    std::string database_;
    std::string error_;
    std::string folder_; // the temporary folder of a shared file
};

// The declared schema in the database of `connection`, the same objects, versions and digest as
// applySchema makes in an empty one, without building and comparing them for every case: an empty
// SQLite database gets a copy of one made once per program; a server database made with
// Contents::Schema already holds it. Any other database goes through applySchema.
void applyTestSchema(Connection& connection);

// Another session's change in the instant of a write of `mine`: `statements` (the screens'
// dialect) run on `other` in a transaction held open (outside the program's turn of writers, as
// psql or the floor's system writes) while `during` runs on this thread. `Commits`: committed once
// `mine` waits for its lock (on a server seen among the server's lock waits; on SQLite, where
// `mine` waits for the write lock at its begin, after a short while: the outcome is the same
// either way). `OutwaitsTheWriter`: held until `during` has returned (the lock wait of `mine` cut
// to 0.2 s meanwhile), then rolled back. "" or what failed on the other side.
enum class HeldChange { Commits, OutwaitsTheWriter };
std::string holdChangeDuring(Connection& other, Connection& mine, const std::vector<std::string>& statements,
                             const std::function<void()>& during, HeldChange held = HeldChange::Commits);

// What a database holds, in short: every table that has rows with its count, in name order.
std::string rowCounts(Connection& connection);

// A database image the cases of a run share: the first case that needs it makes it in its own
// database and saves it, the next ones get a copy of it in theirs. SQLite keeps it in memory for
// the program and, where KNT_TEST_IMAGES names a folder (ctest gives each run one, emptied as the
// run starts), in a file there for the run's other programs; a server keeps it as a database of
// the cluster. The image's name is locked across the programs from construction to destruction, so
// one makes it while the others wait. Throws DbError.
class TestImage {
public:
    // `key`: lower-case letters, digits and '_'; everything the image's contents depend on.
    TestImage(const std::string& key, Connection& connection);
    ~TestImage();
    TestImage(const TestImage&) = delete;
    TestImage& operator=(const TestImage&) = delete;

    bool exists() const;
    // The connection's database becomes the image (on a server its connections are cut for the
    // copy and connect again at their next statement).
    void save();
    // The connection's database replaced by a copy of the image: the other connections to it
    // find the copy at their next statement on a server, at once on SQLite.
    void copy();

private:
    std::string name_;
    Connection& connection_;
    std::unique_ptr<PgLink> admin_;
    std::string lockKey_;
    std::string file_;
    std::unique_ptr<QLockFile> fileLock_;
};

} // namespace db

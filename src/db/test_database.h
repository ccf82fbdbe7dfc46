#pragma once
// The database a test works on. By default an SQLite database in memory; with
// KNT_TEST_BACKEND=postgres, a new database on the test cluster whose URI the file named by
// KNT_TEST_PG_FILE holds (scripts/pg-cluster writes it), dropped again when the test ends.
#include <memory>
#include <string>
#include <vector>

#include "db/connection.h"

namespace db {

// True when the tests of this run work on the PostgreSQL cluster.
bool testsOnServer();

// How long the demo's mill year may take to load in a test: about a minute on SQLite, where the
// demo command makes it; on the server every statement is a round trip, so three. The bound
// catches a load gone wrong, not a busy machine.
inline long long demoLoadBoundMs() { return testsOnServer() ? 180000 : 60000; }

class TestDatabase {
public:
    TestDatabase(); // creates the database; name() is empty when that failed (error() says why)
    // With `sharedFile` an SQLite database is a file in a temporary folder instead, so that
    // open() reaches the same database again, as another workstation does.
    explicit TestDatabase(bool sharedFile);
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

} // namespace db

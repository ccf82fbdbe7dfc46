#pragma once
// Reads of one moment on several connections of a server at once. The caller's connection
// exports the snapshot its transaction sees (a read-only one begun for it when none is open);
// each connection opened here begins a transaction of repeatable reads on that snapshot, so that
// every read sees the database as it stood then, whatever other workstations write meanwhile,
// and the reads run on the server side by side. On an embedded database, in a transaction of the
// caller's that has written (what it wrote and has not committed is in no snapshot another
// connection can import), or where the server refuses a connection, there is none and the reads
// run one after another on the caller's connection, as they would without this. The
// transactions end (they wrote nothing) as the object goes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace db {

class Connection;

class SnapshotReads {
public:
    // Up to `more` connections beside `main`.
    SnapshotReads(Connection& main, int more);
    ~SnapshotReads();
    SnapshotReads(const SnapshotReads&) = delete;
    SnapshotReads& operator=(const SnapshotReads&) = delete;

    // The connections opened on the caller's snapshot; empty when the reads run on the caller's
    // connection alone.
    const std::vector<std::shared_ptr<Connection>>& more() const { return more_; }

    // Runs each read and returns when all have ended: on the connections opened here, each on a
    // thread of its own taking the next read not taken, or else one after another on the
    // caller's. A read that throws ends its own part only; the first failure, in the order the
    // reads were given, is thrown again once all have ended.
    void run(const std::vector<std::function<void(Connection&)>>& reads);

private:
    Connection& main_;
    std::vector<std::shared_ptr<Connection>> more_;
};

} // namespace db
